// The selection and warning sheets, driven by the event script.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

#include "codes/nad.h"
#include "common/widgets/progress.h"
#include "common/widgets/viewarea.h"
#include "host/velkwin.h"
#include "nad_fixture.h"
#include "tests/sheet_keys.h"
#include "common/textwidth.h"

namespace kuvo {
namespace {

using test::NadTest;
namespace fs = std::filesystem;

// The sheets open at the screen centre (640, 512) of a 1280 × 1024 screen:
// the selection sheet's list area starts at (495 + 12, 367 + 60).
constexpr int kListX = 507, kListY = 427;

class NadSheetTest : public NadTest {
 protected:
  void SetUp() override {
    NadTest::SetUp();
    host::Reset_Host(1280, 1024);
    Write_User_Set(1, 5, "Bayern");
    Write_User_Set(2, 6, "Sachsen");
  }
  // Script lines of a click on list row i.
  static std::string Click_Row(int i) {
    const std::string at = std::to_string(kListX + 100) + " " + std::to_string(kListY + 5 + 25 * i + 10);
    return "mouse " + at + " down\nmouse " + at + " up\n";
  }
};

TEST_F(NadSheetTest, ClickedRowBecomesActiveAndIsLoadedOnOk) {
  Set_Activ_NAD("Deutschland");
  host::Set_Event_Script_Text(Click_Row(3) + "click 2\n");
  Edit_NAD_Selection();
  EXPECT_STREQ(Get_Activ_NADName(), "Sachsen");
  EXPECT_EQ(NAD_Process_Record().Name, "Sachsen");
  EXPECT_EQ(Activ_NAD_Number(), 6);
}

TEST_F(NadSheetTest, CancelRestoresTheNameAtOpeningAndLoadsItsSet) {
  Set_Activ_NAD("Bayern");
  host::Set_Event_Script_Text(Click_Row(0) + "click 3\n");
  Edit_NAD_Selection();
  EXPECT_STREQ(Get_Activ_NADName(), "Bayern");
  EXPECT_EQ(NAD_Process_Record().Name, "Bayern");
}

// Esc cancels and Enter confirms, as the sheet's two buttons do, also after
// a row was clicked: Esc brings back the annex of the opening, Enter keeps
// the row clicked. The click after the key, on the other button, is left
// unread. (Before, the sheet bound neither key: both were dropped, the
// sheet went on waiting, and the click after them decided.) The warning
// sheet closes on either key.
TEST_F(NadSheetTest, EscCancelsAndEnterConfirms) {
  struct Fall {
    const char* key;
    const char* otherwise;  // the other button
    const char* active;     // the annex afterwards
  };
  const Fall faelle[] = {{"Esc", "click 2\n", "Bayern"}, {"Enter", "click 3\n", "Sachsen"}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.key);
    host::Reset_Host(1280, 1024);
    Set_Activ_NAD("Bayern");
    host::Set_Event_Script_Text(Click_Row(3) + test::Key_Then(f.key, f.otherwise));
    Edit_NAD_Selection();
    EXPECT_TRUE(test::Key_Closed_It());
    EXPECT_STREQ(Get_Activ_NADName(), f.active);
    EXPECT_EQ(NAD_Process_Record().Name, f.active);

    Set_NAD_Message_Sink(nullptr);
    host::Set_Event_Script_Text(test::Key_Then(f.key, "key Enter\n"));
    Show_NAD_Missing_Warning("Thüringen", "Deutschland");
    EXPECT_TRUE(test::Key_Closed_It());
    EXPECT_TRUE(host::Sheets_Without_Keys().empty()) << ::testing::PrintToString(host::Sheets_Without_Keys());
  }
}

// The list: the two built-in entries in blue, user sets in black, the
// active row on a white box; a long name is cut with "..." to 180 pixels.
TEST_F(NadSheetTest, ListRowsAndNameFitting) {
  Write_User_Set(3, 7, "Ein sehr langer Name für ein Anwendungsdokument");
  Set_Activ_NAD("Bayern");
  const int area = Create_Scrollable_Area(10, 10, 300, 300, 0, 1);
  ASSERT_GE(area, 0);
  Draw_NAD_List(area);
  const Scrollable_View_Area* a = View_Area_Record(area);
  ASSERT_NE(a, nullptr);
  const int blue = Nearest_RGB_Color_(0, 100, 150);
  std::vector<std::pair<std::string, int>> texts;
  int white_boxes = 0, box_top = -1;
  for (const auto& it : a->items) {
    if (it->kind == Item_Kind::Text) texts.emplace_back(it->text, it->colour);
    if (it->kind == Item_Kind::Box && it->colour == Nearest_RGB_Color_(255, 255, 255)) {
      ++white_boxes;
      box_top = it->y1;
    }
  }
  ASSERT_EQ(texts.size(), 5u);
  EXPECT_EQ(texts[0], (std::pair<std::string, int>{"EC-Standardparameter", blue}));
  EXPECT_EQ(texts[1].second, blue);
  EXPECT_EQ(texts[2], (std::pair<std::string, int>{"Bayern", _BLACK_CI}));
  EXPECT_EQ(white_boxes, 1);
  EXPECT_EQ(box_top, 5 + 2 * 25 - 1);  // row 2, "Bayern"
  const std::string& fitted = texts[4].first;
  ASSERT_GE(fitted.size(), 3u);
  EXPECT_EQ(fitted.substr(fitted.size() - 3), "...");
  EXPECT_LE(Get_Font_Text_Width(fitted.c_str(), 0x1000), 180);
  EXPECT_EQ(NAD_List()[4].Name, "Ein sehr langer Name für ein Anwendungsdokument");
  Release_Scrollable_Area(area);
}

// Without a message receiver the warning is its own sheet; its button opens
// the selection.
TEST_F(NadSheetTest, WarningSheetOffersTheSelection) {
  Set_NAD_Message_Sink(nullptr);
  host::Set_Event_Script_Text("key 13\n");  // the window's OK key
  Show_NAD_Missing_Warning("Thüringen", "Deutschland");

  // The button at (173, 124) of the area that starts at (520, 440).
  Set_Activ_NAD("Deutschland");
  host::Set_Event_Script_Text("mouse 713 584 down\nmouse 713 584 up\n" + Click_Row(2) + "click 2\n");
  Show_NAD_Missing_Warning(nullptr, nullptr);
  EXPECT_STREQ(Get_Activ_NADName(), "Bayern");
}

}  // namespace
}  // namespace kuvo

namespace kuvo {
namespace {

// The flag of the active annex fills 24 × 18 pixels from (x, y): the German
// flag black over red over gold.
TEST_F(NadSheetTest, ActiveFlagIsDrawnFromTheStrip) {
  Set_Activ_NAD("Deutschland");
  Draw_Activ_NAD_Flag(100, 200);
  EXPECT_EQ(host::Frame_Pixel(110, 202), 0x000000);
  EXPECT_EQ(host::Frame_Pixel(110, 209), 0xDD0000);
  EXPECT_EQ(host::Frame_Pixel(110, 216), 0xFFCE00);
}

}  // namespace
}  // namespace kuvo

namespace kuvo {
namespace {

// The head's edit button starts the annex editor, and the list is read
// again after it ended: a set the editor made can be chosen at once.
TEST_F(NadSheetTest, EditButtonStartsTheEditorAndRereadsTheList) {
  const std::string exec = root_ + "/EXEC";
  setenv("JZT_EXEC", exec.c_str(), 1);
  // The editor writes a complete set file.
  Write(root_ + "/Neu.NAD", "NAD/Version 1\n\n 8 «Neu» 0\n" + Complete_Sections());
  Write(exec + "/Falbo", "#!/bin/sh\ncp '" + root_ + "/Neu.NAD' '" + dram_ + "/NADS/3.NAD'\n");
  chmod((exec + "/Falbo").c_str(), 0755);
  Set_Activ_NAD("Deutschland");
  // Head area from (507, 402); the edit button at (251, 7) in it.
  host::Set_Event_Script_Text("mouse 768 412 down\nmouse 768 412 up\n" + Click_Row(4) + "click 2\n");
  Edit_NAD_Selection();
  EXPECT_TRUE(test::Messages().empty());
  EXPECT_STREQ(Get_Activ_NADName(), "Neu");
  EXPECT_EQ(Activ_NAD_Number(), 8);
}

}  // namespace
}  // namespace kuvo

namespace kuvo {
namespace {

// Ten annex sets in the user's folder: with the two built-in entries the
// list has 12 rows of 25 pixels, its view (y 427…619) shows 7 whole; the
// rows from the eighth on come into sight only by scrolling. Every set is
// reached and chosen by its name (a set below the seventh row after the
// wheel over the list, PgDn or End, which scroll the sheet's only list)
// and becomes the active annex on OK.
TEST_F(NadSheetTest, EveryOneOfTenUserSetsIsReachedAndChosen) {
  for (int n = 3; n <= 10; ++n) Write_User_Set(n, 4 + n, "Land " + std::to_string(n));
  Build_NAD_List();
  ASSERT_EQ(NAD_List().size(), 12u);
  const char* const ways[] = {"mouse 600 500 move\nwheel -6\n", "key PgDn\n", "key End\n"};
  for (std::size_t row = 2; row < 12; ++row) {
    const std::string name = NAD_List()[row].Name;
    for (const char* way : ways) {
      if (row < 7 && way != ways[0]) break;  // in sight without scrolling: once
      SCOPED_TRACE(name + ": " + way);
      host::Reset_Host(1280, 1024);
      Set_Activ_NAD("Deutschland");
      host::Set_Event_Script_Text(std::string(row >= 7 ? way : "") + "click \"" + name + "\"\nclick 2\n");
      Edit_NAD_Selection();
      EXPECT_STREQ(Get_Activ_NADName(), name.c_str());
    }
  }
}

}  // namespace
}  // namespace kuvo
