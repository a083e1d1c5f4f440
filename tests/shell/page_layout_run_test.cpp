// Every page of the example building that a user can open, held to the
// look at the waiting sheet (`check-layout`): each item whole inside its
// area, none over another, no rule through an item, no item half on a band
// (tests/shell/page_layout_fixture.h opens them).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/page_layout_fixture.h"

namespace {

using kuvo_test::kRows;
using Page_Layout_Run = kuvo_test::Page_Layout_Run;

// The pages that stand whole: every page of the user-defined walls and
// columns, every "Lasten" page, the timber column and the main sheet's tabs.
TEST_F(Page_Layout_Run, PagesStandWhole) {
  Look_At_Every_Page();
  std::vector<std::string> whole;
  for (const std::string& row : kRows) whole.push_back(row + " Lasten");
  for (const char* row : {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "16"})
    for (const char* page : {"Material", "Nachweis"}) whole.push_back(std::string(row) + " " + page);
  for (int t = 1; t <= 5; ++t) whole.push_back("Tab " + std::to_string(t));
  for (const std::string& page : whole) {
    const std::string look = Look(page);
    EXPECT_NE(look.find(": 0 Befunde\n"), std::string::npos) << page << ":\n" << look;
  }
}

}  // namespace
