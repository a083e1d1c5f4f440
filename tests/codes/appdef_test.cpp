// Application definitions "APP*.DEF" below EXEC.
#include "codes/appdef.h"

#include <gtest/gtest.h>

#include <string>

#include "nad_fixture.h"

namespace kuvo {
namespace {

using test::NadTest;
namespace fs = std::filesystem;

class AppDefTest : public NadTest {
 protected:
  void SetUp() override {
    NadTest::SetUp();
    exec_ = root_ + "/EXEC";
    Write(exec_ + "/7R-KUVO/APP0851.DEF",
          "#NAME\n«Aussteifung»\n#SERVICE\n«Tragwerk»\n#NADS -1\n 0 1 11 0 0 10 0 0 0 0\n");
    Write(exec_ + "/7R-KUVO/APP0623.DEF", "#NADS 623\n#NAME\n«positiv»\n");
    Write(exec_ + "/7R-KUVO/APPX.DEF", "#NADS 5\n");
    Write(exec_ + "/7R-KUVO/APP0.DEF", "#NADS 5\n");
    Write(exec_ + "/7R-KUVO/APP0077.DEF", "#NAME\n«ohne NADS»\n");
    // A second definition of 851 in a later folder; and one without #NAME.
    Write(exec_ + "/Zweiter/APP0851.DEF", "#NADS 1\n#NAME\n«zweite»\n");
    Write(exec_ + "/Zweiter/APP42.DEF", "#NADS 4\n#SERVICE\n«Dienst»\n#GROUP\nStatik\n«Gruppe»\n");
  }
  void Load_For(int application) {
    setenv("JZT_EXEC", exec_.c_str(), 1);
    setenv("JZT_APPLICATION", std::to_string(application).c_str(), 1);
    Reset_Application_Definitions();
    Load_Application_Definitions();
  }
  std::string exec_;
};

TEST_F(AppDefTest, PrintItemsOfTheCurrentApplication) {
  Load_For(851);
  EXPECT_EQ(Get_Current_Application(), 851);
  EXPECT_EQ(App_Unknown(), 0);
  EXPECT_EQ(App_Has_Print_Items(), 1);
  struct Case { int eurocode, item, answer; };
  const Case cases[] = {
      {1, 0, 1}, {1, 1, 0},              // EC1 "1": item 0 printed, item 1 beyond the string
      {2, 0, 1}, {2, 1, 1}, {2, 5, 0},   // EC2 "11"
      {5, 0, 1}, {5, 1, 0},              // EC5 "10"
      {3, 0, 1}, {3, 7, 1},              // EC3 token 0: no string, everything printed
      {0, 2, 1}, {-1, 0, 1}, {10, 0, 1}, // outside 0 to 9
  };
  for (const Case& c : cases)
    EXPECT_EQ(App_Prints_Item(c.eurocode, c.item), c.answer) << c.eurocode << "/" << c.item;

  // The first definition found wins; names are upper case.
  const App_Definition* def = nullptr;
  for (const App_Definition& d : App_Definitions())
    if (d.Application_Number == 851) { def = &d; break; }
  ASSERT_NE(def, nullptr);
  EXPECT_EQ(def->Name, "AUSSTEIFUNG");
  EXPECT_EQ(def->Service, "Tragwerk");
  EXPECT_EQ(def->Eurocode_Mask, (1 << 1) | (1 << 2) | (1 << 5));
}

TEST_F(AppDefTest, PositiveMaskAndNamesAfterTheFolder) {
  Load_For(623);
  EXPECT_EQ(Get_Current_Application(), 623);
  EXPECT_EQ(App_Has_Print_Items(), 0);

  // Files APPX.DEF, APP0.DEF and one without "#NADS" are not read.
  int numbers[5] = {};
  for (const App_Definition& d : App_Definitions()) {
    EXPECT_GT(d.Application_Number, 0);
    EXPECT_NE(d.Application_Number, 77);
    if (d.Application_Number == 623) {
      EXPECT_EQ(d.Eurocode_Mask, 623);
    }
    if (d.Application_Number == 42) {
      EXPECT_EQ(d.Name, "ZWEITER");
      EXPECT_EQ(d.Service, "Gruppe");
    }
    ++numbers[0];
  }
  EXPECT_EQ(numbers[0], 4);  // 623, 851 (7R-KUVO), 42, 851 (Zweiter)
}

TEST_F(AppDefTest, UnknownApplicationPrintsEverything) {
  for (int application : {0, 7}) {
    Load_For(application);
    EXPECT_EQ(Get_Current_Application(), 0);
    EXPECT_EQ(App_Unknown(), 1);
    EXPECT_EQ(App_Has_Print_Items(), 1);
    EXPECT_EQ(App_Prints_Item(2, 3), 1);
  }
}

// The table holds at most 300 definitions.
TEST_F(AppDefTest, TableStopsAtItsCapacity) {
  for (int n = 1000; n < 1310; ++n)
    Write(exec_ + "/Viele/APP" + std::to_string(n) + ".DEF", "#NADS 1\n");
  Load_For(851);
  EXPECT_EQ(App_Definitions().size(), 300u);
  // The folder "7R-KUVO" comes first, so 851 is still found.
  EXPECT_EQ(Get_Current_Application(), 851);
}

// The definitions are looked for once: without EXEC at the first getter the
// search is not repeated on every later call.
TEST_F(AppDefTest, LoadedOnceEvenWithoutDefinitions) {
  unsetenv("JZT_EXEC");
  setenv("JZT_APPLICATION", "851", 1);
  Load_Application_Definitions();
  EXPECT_TRUE(App_Definitions().empty());
  setenv("JZT_EXEC", exec_.c_str(), 1);
  Get_NAD_EC0_Params();
  Load_Application_Definitions();
  EXPECT_TRUE(App_Definitions().empty());
  EXPECT_EQ(Get_Current_Application(), 0);
}

}  // namespace
}  // namespace kuvo
