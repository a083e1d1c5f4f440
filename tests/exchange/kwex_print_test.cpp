// Floor diaphragm positions in the document chapter and on the result page.
// In memory the document's markup byte 0xCE reads "╬".
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "common/files/kfile.h"
#include "common/widgets/viewarea.h"
#include "document/printprops.h"
#include "exchange/kwex_print.h"
#include "host/backend.h"
#include "host/velkwin.h"
#include "kwex_fixture.h"
#include "tests/document_check.h"

namespace kwex_test {
namespace {

using namespace kuvo;

// Checks the two places where floor diaphragm positions are shown: the printed document chapter
// and the result page on screen. The print tests set three switches, write the chapter to a file
// and search the text read back; the string helper, the protocol copy and the state texts are also
// tested directly. The page tests fill a scrollable area and inspect the items created in it by
// index. Switches, view areas, page button and editor function are global, so the fixtures set
// what they need before each test.
class Kwex_Print_Test : public Kwex_Test {
 protected:
  void SetUp() override {
    Kwex_Test::SetUp();
    Set_Print_Switch(kDruck_Deckentafel_Positionen, 1);
    Set_Print_Switch(kDruck_Deckentafel_Nachweise, 1);
    Set_Print_Switch(kDruck_Deckentafel_Anhang, 1);
  }
  // The chapter as text in memory (UTF-8).
  std::string Chapter() {
    const std::string p = Path("doc.qdl");
    FILE* f = KFile_Open(p, "w");
    EXPECT_NE(f, nullptr);
    Print_Deckentafelpositionen(f);
    // The file has to be closed before the check and the reading, since printed text may still sit
    // in the stream's buffer.
    std::fclose(f);
    kuvo::test::Expect_Readable_Document_File(p);
    std::string text;
    Read_Text_File(p, text);
    return text;
  }
  // Two positions: 1 "Decke EG" over walls 2 and 3 with U = 0.734, 2 without
  // name never processed.
  void Two_Positions() {
    Make_Walls(3);
    Deckentafelposition* a = Create_Deckentafelposition();
    a->name = "Decke EG";
    a->file_number = 1;
    a->status = 1;
    a->utilisation = 0.734;
    a->xe = 10.0;
    a->ye = 6.0;
    // Places 1 and 2 are the walls with Nummer 2 and 3; the printed table shows the numbers, not
    // the places.
    a->walls[1].selected = a->walls[2].selected = 1;
    Deckentafelposition* b = Create_Deckentafelposition();
    b->file_number = 2;
  }
};

// The part from the position on, with its terminator, is copied count bytes further, and the gap
// keeps its old bytes for the caller to overwrite. In the first case cdef moves from index 2 to 5
// and cde stays in between, giving abcdecdef. It needs 6 + 3 + 1 = 10 bytes, exactly the capacity.
// A refused call leaves the text unchanged.
TEST_F(Kwex_Print_Test, MakeRoomMovesTheTailAndRefusesAnOverrun) {
  struct Case {
    const char* text;
    std::size_t capacity, position, count;
    int answer;
    const char* after;
  } cases[] = {
      {"abcdef", 10, 2, 3, 1, "abcdecdef"},
      {"abcdef", 10, 6, 3, 1, "abcdef"},   // at the end: only the terminator moves
      {"abcdef", 9, 2, 3, 0, "abcdef"},    // 6 + 3 + 1 bytes do not fit in 9
      {"abcdef", 20, 7, 1, 0, "abcdef"},   // beyond the end
  };
  for (const Case& c : cases) {
    char buffer[32] = {};
    std::strcpy(buffer, c.text);
    EXPECT_EQ(Make_Room_in_String(buffer, c.capacity, c.position, c.count), c.answer);
    EXPECT_STREQ(buffer, c.after) << c.position << " " << c.capacity;
  }
}

TEST_F(Kwex_Print_Test, ProtocolCopyReplacesContentsAndNumbersTheFirstPair) {
  // On disk: markup pair 0xCE '@'.
  const std::string long_line = std::string(5000, 'x') + "\xCE@ende\n";
  // Covers the special lines of a protocol: a contents line that is replaced whole, a line with
  // two pairs, one without any, one of over 5000 bytes whose pair comes late, and a last line
  // without line end.
  Write_File_Atomic(Path("prot.qdl"),
                    "#CONTENTS beliebig weiter\n\xCE@Titel \xCE@zwei\nohne Markierung\n" + long_line +
                        "letzte Zeile ohne Ende");
  const std::string doc_path = Path("doc.qdl");
  FILE* doc = KFile_Open(doc_path, "w");
  Copy_KWEX_Protokoll(Path("prot.qdl"), "╬@16.2.", doc);
  // A protocol that does not exist adds nothing to the document.
  Copy_KWEX_Protokoll(Path("fehlt.qdl"), "╬@16.2.", doc);
  std::fclose(doc);
  std::string bytes;
  Read_File_Bytes(doc_path, bytes);
  // The number text goes in behind the first pair of each line that has one; the pair itself
  // stays, as does a second pair. The ╬ of the argument arrives as byte 0xCE, and no line end is
  // added after the last line.
  EXPECT_EQ(bytes, "#ACTIONSTRING\n\xCE@\xCE@16.2.Titel \xCE@zwei\nohne Markierung\n" +
                       std::string(5000, 'x') + "\xCE@\xCE@16.2.ende\nletzte Zeile ohne Ende");
}

// Hand values: U × 100 with %.0f; above 10.0 the text for U > 1000 %.
TEST_F(Kwex_Print_Test, StateTextsOfDocumentAndPage) {
  // Status 0 and -1 decide before the utilisation is looked at. With status 1 a utilisation of -1
  // stands for an error, shown by its message or, if that is empty, by a general text. Page and
  // document must agree in rounding: 1.004 prints as 100 % and is ok, 1.006 prints as 101 % and is
  // not. 1.005 has no exact double and lies just below, so it still gives 100. Comparisons with
  // NaN are false, so a plain test against a limit could not catch it.
  struct Case {
    int status;
    double u;
    const char* message;
    const char* document;
    const char* page;
  } cases[] = {
      {0, 0.5, "", "  noch nicht bearbeitet\n", "noch nicht bearbeitet"},
      {-1, 0.5, "", "  Fehler / Abbruch\n", "Fehler/Abbruch"},
      {1, -1.0, "Wand zu kurz", "  Wand zu kurz\n", "Wand zu kurz"},
      {1, -1.0, "", "  unbekannter Fehler\n", "unbekannter Fehler"},
      {1, 1.004, "", "  Ausnutzung: U = 100 %\n", "ok \x06"},
      {1, 1.005, "", "  Ausnutzung: U = 100 %\n", "ok \x06"},
      {1, 1.006, "", "  Ausnutzung: U = 101 %\n", "Nachweis nicht erbracht"},
      {1, 10.0, "", "  Ausnutzung: U = 1000 %\n", "Nachweis nicht erbracht"},
      {1, 12.5, "", "  Ausnutzung: U > 1000 %\n", "Nachweis nicht erbracht"},
      // No finite number: not proved, never "ok" or "U = nan %".
      {1, std::nan(""), "", "  nicht nachgewiesen: Ausnutzung ungültig\n",
       "nicht nachgewiesen: Ausnutzung ungültig"},
      {1, HUGE_VAL, "", "  nicht nachgewiesen: Ausnutzung ungültig\n",
       "nicht nachgewiesen: Ausnutzung ungültig"},
  };
  for (const Case& c : cases) {
    Deckentafelposition p;
    p.status = c.status;
    p.utilisation = c.u;
    p.message = c.message;
    EXPECT_EQ(Deckentafel_Document_State(p), c.document) << c.u;
    EXPECT_EQ(Deckentafel_Page_State(p), c.page) << c.u;
  }
}

TEST_F(Kwex_Print_Test, ChapterTablesAndProtocols) {
  Two_Positions();
  // The protocol belongs to number 1, written with two digits in the file name. Position 2 gets no
  // such file, which the last check relies on.
  Write_File_Atomic(component_ + "_01.QDL", "#CONTENTS x\nProtokoll\n");
  const std::string text = Chapter();
  EXPECT_NE(text.find("Deckentafelpositionen"), std::string::npos);
  EXPECT_NE(text.find("Beschreibung der Deckentafelpositionen"), std::string::npos);
  // Compared with all blanks, because the columns are aligned by spaces alone. An empty wall list
  // still leaves its two blanks at the end of the line.
  EXPECT_NE(text.find("#SHOWTABLE\n 0 0 0\n 1 1 -1 -1 2\n8 40\n"
                      " Pos-Nr.    xa      ya      xe      ye     beteiligte Wände ...\n"
                      "     -      m       m       m       m \n"
                      "     1     0.00    0.00   10.00    6.00    2  3\n"
                      "     2     0.00    0.00    0.00    0.00  \n"
                      "#END_OF_TEXT\n"),
            std::string::npos)
      << text;
  // A position without a name is listed with a substitute text, and 0.734 appears as 73 %.
  EXPECT_NE(text.find(" Pos-Nr.   Bezeichnung                           Status\n"
                      "     1     Decke EG                          Ausnutzung: U = 73 %\n"
                      "     2     ohne Bezeichnung                  noch nicht bearbeitet\n"
                      "#END_OF_TEXT\n"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("#SHOWTABLE\n 0 1 0\n Es folgen die Ausgabeprotokolle von 7R-KWEX\n 0 0 0 0\n"),
            std::string::npos);
  EXPECT_NE(text.find("Nachweis der Deckentafelposition 1: Decke EG"), std::string::npos);
  EXPECT_NE(text.find("#ACTIONSTRING\nProtokoll\n"), std::string::npos);
  // Position 2 has no protocol: no heading.
  EXPECT_EQ(text.find("Nachweis der Deckentafelposition 2"), std::string::npos);
}

// Switches 87 tables, 88 protocols, 89 the chapter as a whole.
TEST_F(Kwex_Print_Test, EachSwitchCombination) {
  Two_Positions();
  // The chapter switch rules over the other two, but alone it prints nothing: the heading needs it
  // together with tables or protocols. No protocol file is written here, so has_protocols looks
  // for the introducing line, which depends on the switches only.
  struct Case {
    int tables, protocols, chapter;
    bool heading, has_tables, has_protocols;
  } cases[] = {
      {0, 0, 0, false, false, false}, {0, 0, 1, false, false, false},
      {1, 0, 0, false, false, false}, {0, 1, 0, false, false, false},
      {1, 1, 0, false, false, false}, {1, 0, 1, true, true, false},
      {0, 1, 1, true, false, true},   {1, 1, 1, true, true, true},
  };
  for (const Case& c : cases) {
    Set_Print_Switch(kDruck_Deckentafel_Positionen, c.tables);
    Set_Print_Switch(kDruck_Deckentafel_Nachweise, c.protocols);
    Set_Print_Switch(kDruck_Deckentafel_Anhang, c.chapter);
    const std::string text = Chapter();
    const std::string tag = std::to_string(c.tables) + std::to_string(c.protocols) + std::to_string(c.chapter);
    EXPECT_EQ(text.find("Beschreibung der Deckentafelpositionen") != std::string::npos, c.heading) << tag;
    EXPECT_EQ(text.find("Bezeichnungen und Status") != std::string::npos, c.has_tables) << tag;
    EXPECT_EQ(text.find("Ausgabeprotokolle") != std::string::npos, c.has_protocols) << tag;
    if (!c.heading) {
      EXPECT_TRUE(text.empty()) << tag;
    }
  }
}

// All three switches are on from SetUp, so the empty text comes from the empty list.
TEST_F(Kwex_Print_Test, NoPositionsNoChapter) { EXPECT_TRUE(Chapter().empty()); }

// Gives each test an empty scrollable area on a sheet of a freshly reset host, with no page button
// pending. TearDown releases the areas and removes the editor function, which would otherwise stay
// set for later tests.
class Kwex_Page_Test : public Kwex_Test {
 protected:
  void SetUp() override {
    Kwex_Test::SetUp();
    for (int i = 0; i < kMaxViewAreas; ++i) Release_Scrollable_Area(i);
    host::Reset_Host(1280, 1024);
    Define_Prop_Sheet_(0, 0, 1279, 1023, 1, 0, "Test", 0);
    area_ = Create_Scrollable_Area(180, 0, 1200, 900, 0, 0);
    Deckentafel_Page_Button() = 0;
  }
  void TearDown() override {
    for (int i = 0; i < kMaxViewAreas; ++i) Release_Scrollable_Area(i);
    Set_KWEX_Editor_Fct(nullptr);
    Kwex_Test::TearDown();
  }
  // The reference points into the area's record, so it must not be used once the area has been
  // released.
  const std::vector<std::unique_ptr<View_Area_Item>>& Items() const {
    return View_Area_Record(area_)->items;
  }
  int area_ = -1;
};

// These five items come first on every page, so the lines of the positions start at index 5.
TEST_F(Kwex_Page_Test, WithoutPositionsOnlyTitleButtonsHeadsAndRule) {
  Fill_Deckentafel_Result_Page(area_);
  const auto& items = Items();
  ASSERT_EQ(items.size(), 5u);
  EXPECT_EQ(items[0]->kind, Item_Kind::Text);
  EXPECT_EQ(items[1]->kind, Item_Kind::Button);
  EXPECT_EQ(items[2]->kind, Item_Kind::Button);
  EXPECT_EQ(items[3]->kind, Item_Kind::Text);
  EXPECT_EQ(items[4]->kind, Item_Kind::Line);
}

// The editor function is set as a plain function pointer that carries no data of its own, hence
// the global counter, which the test sets to 0 before use.
int g_editor_calls = 0;
void Count_Editor() { ++g_editor_calls; }

TEST_F(Kwex_Page_Test, OneLinePerPositionWithLocksAndState) {
  Deckentafelposition* a = Create_Deckentafelposition();
  a->status = 1;
  a->utilisation = 1.006;
  a->lock_1 = 1;
  a->lock_2 = 0;
  Create_Deckentafelposition();
  g_editor_calls = 0;
  Set_KWEX_Editor_Fct(&Count_Editor);
  // A pending button 2 makes the filling of the page call the editor once and is then cleared, so
  // that the next filling does not open it again.
  Deckentafel_Page_Button() = 2;
  Fill_Deckentafel_Result_Page(area_);
  EXPECT_EQ(g_editor_calls, 1);
  EXPECT_EQ(Deckentafel_Page_Button(), 0);
  const auto& items = Items();
  // Five fixed items and six per position make 17. The first position has indices 5 to 10, the
  // second 11 to 16; the assertion also guards the index accesses below.
  ASSERT_EQ(items.size(), 5u + 2u * 6u);
  // First line at y = 115: symbol, name, bar, two locks, state.
  EXPECT_EQ(items[5]->kind, Item_Kind::Custom);
  EXPECT_EQ(items[6]->text, "Position 1");
  EXPECT_EQ(items[6]->y1, 115);
  EXPECT_EQ(items[7]->user_data, a);
  EXPECT_EQ(items[8]->kind, Item_Kind::Mask);
  EXPECT_EQ(items[8]->mask->height, 12);  // closed padlock
  EXPECT_EQ(items[8]->y1, 105);
  // The open padlock is one pixel taller and starts one pixel higher: 104 + 13 and 105 + 12 both
  // give 117, so the two symbols end at the same height.
  EXPECT_EQ(items[9]->mask->height, 13);  // open padlock
  EXPECT_EQ(items[9]->x1, 295);
  EXPECT_EQ(items[9]->y1, 104);
  EXPECT_EQ(items[10]->text, "Nachweis nicht erbracht");
  // Second line 19 pixels lower.
  EXPECT_EQ(items[12]->y1, 134);
  EXPECT_EQ(items[16]->text, "noch nicht bearbeitet");
}

}  // namespace
}  // namespace kwex_test
