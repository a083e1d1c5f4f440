// The position editor: properties, new and deleted positions, the list.
// Sheets are driven by event scripts on a 1280 x 1024 screen, where a sheet
// opened the first time is centred on (640, 512).
#include <algorithm>
#include <string>
#include <vector>

#include "common/textwidth.h"
#include "common/usermsg.h"
#include "common/widgets/viewarea.h"
#include "exchange/kwex_editor.h"
#include "exchange/kwex_plan.h"
#include "host/backend.h"
#include "host/velkwin.h"
#include "kwex_fixture.h"

namespace kwex_test {
namespace {

using namespace kuvo;

bool g_answer_yes = false;
std::vector<std::string> g_questions, g_titles;
bool Answer(const std::string& title, const std::vector<std::string>& lines, bool) {
  g_questions.push_back(lines.empty() ? "" : lines[0]);
  g_titles.push_back(title);
  return g_answer_yes;
}

// Properties sheet 380 x 145 around (640, 512): corner (450, 440), bottom
// 584; cancel at (464, 557), OK at (790, 557), buttons 26 x 24.
const std::string kPress_OK = "mouse 800 565 down\nmouse 800 565 up\n";
const std::string kPress_Cancel = "mouse 474 565 down\nmouse 474 565 up\n";

class Kwex_Editor_Test : public Kwex_Test {
 protected:
  void SetUp() override {
    Kwex_Test::SetUp();
    for (int i = 0; i < kMaxViewAreas; ++i) Release_Scrollable_Area(i);
    host::Reset_Host(1280, 1024);
    g_questions.clear();
    g_titles.clear();
    Set_User_Message_Hook(&Answer);
  }
  void TearDown() override {
    Set_User_Message_Hook(nullptr);
    for (int i = 0; i < kMaxViewAreas; ++i) Release_Scrollable_Area(i);
    Kwex_Test::TearDown();
  }
};

TEST_F(Kwex_Editor_Test, PropertiesTruncateTheNumberAndTrimTheName) {
  struct Case {
    double number;
    const char* name;
    int stored;
    const char* stored_name;
  } cases[] = {{9.7, "Decke", 9, "Decke"}, {-2.5, "  OG  ", -2, "OG"}, {4.0, "     ", 4, ""},
               // A number no int holds leaves the old one (it was cast to
               // -2147483648, a cast the sanitized build stops at).
               {1e10, "Decke", 3, "Decke"}, {-1e10, "Decke", 3, "Decke"}};
  for (const Case& c : cases) {
    Deckentafelposition p;
    p.number = 3;
    p.name = "alt";
    Apply_Deckentafelposition_Properties(p, c.number, c.name);
    EXPECT_EQ(p.number, c.stored) << c.number;
    EXPECT_EQ(p.name, c.stored_name) << c.number;
  }
}

TEST_F(Kwex_Editor_Test, ConfirmedNewPositionIsCurrentWithTheNextFileNumber) {
  Deckentafel_List().next_file_number = 7;
  host::Set_Event_Script_Text(kPress_OK);
  ASSERT_EQ(New_Deckentafelposition(), 1);
  Deckentafelposition* a = Deckentafel_List().current;
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->file_number, 7);
  EXPECT_EQ(a->number, 1);
  EXPECT_EQ(a->expanded, 1);
  EXPECT_EQ(Deckentafel_List().next_file_number, 8);
  // A cancelled one takes no file number and leaves the list alone.
  host::Set_Event_Script_Text(kPress_Cancel);
  EXPECT_EQ(New_Deckentafelposition(), 0);
  EXPECT_EQ(Get_Anzahl_Deckentafelpositionen(), 1);
  EXPECT_EQ(Deckentafel_List().current, a);
  EXPECT_EQ(Deckentafel_List().next_file_number, 8);
  host::Set_Event_Script_Text(kPress_OK);
  ASSERT_EQ(New_Deckentafelposition(), 1);
  EXPECT_EQ(Deckentafel_List().current->file_number, 8);
}

TEST_F(Kwex_Editor_Test, PropertiesCancelChangesNothing) {
  Deckentafelposition* p = Create_Deckentafelposition();
  p->name = "Decke";
  host::Set_Event_Script_Text(kPress_Cancel);
  EXPECT_EQ(Edit_Deckentafelposition_Properties(p, "Positionsbezeichnung"), 0);
  EXPECT_EQ(p->name, "Decke");
  host::Set_Event_Script_Text(kPress_OK);
  EXPECT_EQ(Edit_Deckentafelposition_Properties(p, "Positionsbezeichnung"), 1);
  EXPECT_EQ(p->name, "Decke");
  EXPECT_EQ(p->number, 1);
}

TEST_F(Kwex_Editor_Test, DeletionAsksAndHandsCurrentOn) {
  EXPECT_EQ(Delete_Deckentafelposition(), 0);  // none current: no question
  EXPECT_TRUE(g_questions.empty());
  Deckentafelposition* a = Create_Deckentafelposition();
  Deckentafelposition* b = Create_Deckentafelposition();
  Deckentafel_List().current = a;
  g_answer_yes = false;
  EXPECT_EQ(Delete_Deckentafelposition(), 0);
  ASSERT_EQ(g_questions.size(), 1u);
  EXPECT_EQ(g_questions[0], "ausgewählte Position löschen?");
  // The question says in its title that it asks (it had none).
  EXPECT_EQ(g_titles[0], "Nachfrage");
  EXPECT_EQ(Get_Anzahl_Deckentafelpositionen(), 2);
  g_answer_yes = true;
  EXPECT_EQ(Delete_Deckentafelposition(), 1);
  EXPECT_EQ(Deckentafel_List().current, b);
  EXPECT_EQ(Delete_Deckentafelposition(), 1);
  EXPECT_EQ(Deckentafel_List().current, nullptr);
  g_answer_yes = false;
}

class Kwex_List_Test : public Kwex_Editor_Test {
 protected:
  void SetUp() override {
    Kwex_Editor_Test::SetUp();
    Define_Prop_Sheet_(0, 0, 1279, 1023, 1, 0, "Test", 0);
    area_ = Create_Scrollable_Area(0, 0, 230, 480, 0, 1);
  }
  std::vector<std::string> Texts() const {
    std::vector<std::string> out;
    for (const auto& item : View_Area_Record(area_)->items)
      if (item->kind == Item_Kind::Text) out.push_back(item->text);
    return out;
  }
  const View_Area_Item* Text_Item(const std::string& text) const {
    for (const auto& item : View_Area_Record(area_)->items)
      if (item->kind == Item_Kind::Text && item->text == text) return item.get();
    return nullptr;
  }
  int area_ = -1;
};

// U x 100 with %.0f; red above 1.005.
TEST_F(Kwex_List_Test, StatusLineOfOpenPositions) {
  const int red = Nearest_RGB_Color_(255, 80, 80);
  struct Case {
    int status;
    double u;
    const char* message;
    const char* text;
    bool is_red;
  } cases[] = {
      {1, 1.004, "", "Ausnutzung: U = 100 %", false}, {1, 1.006, "", "Ausnutzung: U = 101 %", true},
      {1, 1.005, "", "Ausnutzung: U = 100 %", false}, {1, 0.9949, "", "Ausnutzung: U = 99 %", false},
      {1, -1.0, "Wand fehlt", "Wand fehlt", true},    {1, -1.0, "", "unbekannter Fehler", true},
      {-1, 0.5, "", "Status: Fehler/Abbruch", true},
  };
  for (const Case& c : cases) {
    Reset_Deckentafel_Data();
    Deckentafelposition* p = Create_Deckentafelposition();
    p->status = c.status;
    p->utilisation = c.u;
    p->message = c.message;
    Fill_KWEX_Positions_Page(area_);
    const View_Area_Item* item = Text_Item(c.text);
    ASSERT_NE(item, nullptr) << c.u;
    EXPECT_EQ(item->colour == red, c.is_red) << c.u;
  }
}

TEST_F(Kwex_List_Test, ClosedPositionShowsOnlyItsLineAndPromptReplacesTheRest) {
  Deckentafelposition* a = Create_Deckentafelposition();
  a->name = "   ";
  a->name.clear();
  Deckentafelposition* b = Create_Deckentafelposition();
  b->name = "Decke OG";
  b->expanded = 0;
  Deckentafel_List().current = a;
  Fill_KWEX_Positions_Page(area_);
  std::vector<std::string> t = Texts();
  ASSERT_EQ(t.size(), 1u + 1u + 4u * 2u + 1u);
  EXPECT_EQ(t[0], "Position 1");
  EXPECT_EQ(t[1], "Status: noch nicht bearbeitet");
  EXPECT_EQ(t[2], "xa");
  EXPECT_EQ(t[3], "m");
  EXPECT_EQ(t[10], "Position 2");
  Frame_Input_Active() = 1;
  Fill_KWEX_Positions_Page(area_);
  Frame_Input_Active() = 0;
  t = Texts();
  ASSERT_EQ(t.size(), 1u + 4u + 1u);
  EXPECT_EQ(t[1], "Bitte spannen Sie im Grafik-");
  // A click on the second position's line makes it current.
  List_Clicked_Place() = 2;
  b->expanded = 1;
  Fill_KWEX_Positions_Page(area_);
  EXPECT_EQ(Deckentafel_List().current, b);
  EXPECT_NE(Text_Item("Decke OG"), nullptr);
}

// Every text of an open position, the coordinates' names and units among
// them, ends within the list's width (the view less its slider), so that
// none is cut: the unit "m" stood after 32 blanks and ran off the list
// ("xa…").
TEST_F(Kwex_List_Test, EveryTextOfTheListEndsWithinItsWidth) {
  Deckentafelposition* p = Create_Deckentafelposition();
  p->name = "Decke über EG";
  p->xa = -1234.5;
  p->ye = 12345.67;
  Deckentafel_List().current = p;
  Fill_KWEX_Positions_Page(area_);
  int view_w = 0, view_h = 0;
  Get_Area_View_Size(area_, &view_w, &view_h);
  int texts = 0;
  for (const auto& item : View_Area_Record(area_)->items) {
    if (item->kind != Item_Kind::Text) continue;
    ++texts;
    EXPECT_LE(item->x1 + Get_Font_Text_Width(item->text.c_str(), item->font), view_w) << item->text;
  }
  EXPECT_EQ(texts, 1 + 1 + 1 + 8);
}

// A frame dragged beside the slab keeps the old frame; the list shows the
// position's values again (it kept "Bitte spannen Sie …") and the user is
// told. At 10 px per m the slab of 15 m × 12 m lies at x 0…150 of the
// screen; the plan area from x 300 on holds nothing of it.
TEST_F(Kwex_List_Test, AFrameBesideTheSlabLeavesNoPromptAndIsNamed) {
  Basics().ox = Basics().oy = 0.0;
  Basics().Lx = 15.0;
  Basics().Ly = 12.0;
  Positionsplan_Transform() = Positionsplan_Transform_Werte{10.0, 0.0, 0.0, 0, 0};
  const int plan = Create_Scrollable_Area(300, 0, 900, 400, 0, 0);
  Deckentafelposition* p = Create_Deckentafelposition();
  p->xa = 1.0, p->ya = 1.0, p->xe = 4.0, p->ye = 3.0;
  Deckentafel_List().current = p;
  host::Set_Event_Script_Text("mouse 400 100 down\nmouse 450 150 move\nmouse 500 200 move\nmouse 500 200 up\n");
  Span_Position_Frame(area_, plan);
  for (const std::string& t : Texts()) EXPECT_EQ(t.find("Bitte spannen Sie"), std::string::npos) << t;
  EXPECT_NE(std::find(Texts().begin(), Texts().end(), "xa"), Texts().end());
  EXPECT_DOUBLE_EQ(p->xa, 1.0);
  EXPECT_DOUBLE_EQ(p->xe, 4.0);
  ASSERT_EQ(g_questions.size(), 1u);
  EXPECT_EQ(g_questions[0],
            "Der Rahmen liegt nicht auf der Deckenplatte oder hat keine Fläche; der bisherige Rand von Position 1 "
            "bleibt.");
  Release_Scrollable_Area(plan);
  Basics() = Basics_Daten{};
}

// Editor 780 x 560 around (640, 512): Enter ends it.
TEST_F(Kwex_Editor_Test, EditorEndsWithEnterAndKeepsThePositions) {
  Create_Deckentafelposition();
  host::Set_Event_Script_Text("key Enter\n");
  kwex::Edit_KWEX_Positions_Sheet();
  EXPECT_EQ(Get_Anzahl_Deckentafelpositionen(), 1);
  EXPECT_EQ(View_Area_Record(0), nullptr);
}

// Without positions the five buttons that act on the current position
// (delete, name, frame, walls, run: events 12, 13, 14, 19, 16) are inactive:
// the script's click on one of them is refused by the host as a click on an
// inactive element. With a current position the name button opens its sheet.
TEST_F(Kwex_Editor_Test, PositionButtonsAreInactiveWithoutPositions) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  for (int event : {12, 13, 14, 19, 16}) {
    EXPECT_EXIT(
        {
          host::Set_Event_Script_Text("click " + std::to_string(event) + "\nkey Enter\n");
          kwex::Edit_KWEX_Positions_Sheet();
          std::exit(0);
        },
        ::testing::ExitedWithCode(4), "inaktiv")
        << "event " << event;
  }
  Deckentafel_List().current = Create_Deckentafelposition();
  host::Set_Event_Script_Text("click 13\nclick 2\nkey Enter\n");
  kwex::Edit_KWEX_Positions_Sheet();
  EXPECT_EQ(Get_Anzahl_Deckentafelpositionen(), 1);
}

}  // namespace
}  // namespace kwex_test
