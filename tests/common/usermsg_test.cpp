// Questions to the user: a question always has a title.
#include "common/usermsg.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kuvo {
namespace {

std::string g_title;
bool Record(const std::string& title, const std::vector<std::string>&, bool) {
  g_title = title;
  return true;
}

// A question asked without a title says "Nachfrage" in its title (the
// position editor's "ausgewählte Position löschen?" had none); a title
// given stays.
TEST(UserMessages, AQuestionWithoutATitleIsTitledNachfrage) {
  Set_User_Message_Hook(&Record);
  EXPECT_TRUE(Ask_User_Yes_No("", {"Frage?"}));
  EXPECT_EQ(g_title, "Nachfrage");
  Ask_User_Yes_No("Warnung", {"Frage?"});
  EXPECT_EQ(g_title, "Warnung");
  Set_User_Message_Hook(nullptr);
}

}  // namespace
}  // namespace kuvo
