// Host hooks of the option tables: the check counters by application number
// and the layout switch.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "concrete/materials/bemop_host.h"

#include "anwendung.h"

namespace kuvo {
namespace {


int Wand() { return Count_Checks_DIN() + Count_Checks_DIN_B() + Count_Checks_EC2() + Count_Checks_EC2_B(); }
int Stab() {
  return Count_Host_Nachweise_30() + Count_Host_Nachweise_40() + Count_Host_Nachweise_60() +
         Count_Host_Nachweise_90();
}

TEST(Hostzaehler, ThisSystemCountsOneOfEach) {
  EXPECT_EQ(Get_Host_Object_Count(31), 0);
  EXPECT_EQ(Wand(), 4);
  EXPECT_EQ(Stab(), 4);
}

TEST(Hostzaehler, OtherApplicationsAskTheHostObjects) {
  for (int a : {889, 206, 947}) {
    Anwendung app(a);
    EXPECT_EQ(Wand(), 0) << a;
    EXPECT_EQ(Stab(), 4) << a;
  }
  for (int a : {103, 115, 242}) {
    Anwendung app(a);
    EXPECT_EQ(Stab(), 0) << a;
    EXPECT_EQ(Wand(), 4) << a;
  }
}

// The layout that the table writers get unless their caller chooses the bare
// heads (0): the full heads with title and explanation lines.
TEST(Dokumodus, InitiallyOne) { EXPECT_EQ(kDoku_Modus_Standard, 1); }

}  // namespace
}  // namespace kuvo
