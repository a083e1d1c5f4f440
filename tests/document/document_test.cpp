#include "document/document.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/files/kfile.h"
#include "common/qdl/qdl_comment.h"
#include "common/qdl/qdl_test_util.h"
#include "common/widgets/viewarea.h"
#include "common/qdl/qdl_text.h"
#include "common/textwidth.h"
#include "model/paths.h"
#include "document/label_placer.h"
#include "document/printprops.h"
#include "model/project.h"
#include "common/usermsg.h"

namespace kuvo {
namespace {

std::vector<std::string> g_calls;
std::vector<std::string> g_messages;
int g_calc_error = 0;
int g_design_code = 1;
int g_concrete_walls = 0;

bool Record_Message(const std::string& title, const std::vector<std::string>& lines, bool) {
  for (const auto& l : lines) g_messages.push_back(title + ": " + l);
  return false;
}

void Heading(FILE* doc, const char* title, int comment) {
  Print_Chapter_Heading(doc, title, 1);
  Print_Chapter_UserComment(doc, comment);
}

class DocumentWriter : public ::testing::Test {
 protected:
  void SetUp() override {
    Reset_Doc_Text_Stream_For_Test();
    Reset_PrintProps();
    for (auto& k : Kapitel_Kommentare()) k = Kapitel_Kommentar{};
    g_calls.clear();
    g_messages.clear();
    g_calc_error = 0;
    g_design_code = 1;
    g_concrete_walls = 0;
    Set_User_Message_Hook(Record_Message);
    Document_Chapter_Writers w;
    w.print_system = [](FILE* d) { g_calls.push_back("system"); Heading(d, "Gebäudemodell", 1); };
    w.print_windloads = [](FILE* d) {
      g_calls.push_back("wind");
      if (Get_Print_Switch(DS_WINDLASTEN)) Heading(d, "Windlasten", 2);
    };
    w.print_other_hloads = [](FILE* d) {
      g_calls.push_back("other");
      Heading(d, "Sonstige horizontale Belastungen", 3);
    };
    w.print_tafeln = [](FILE* d) { g_calls.push_back("tafeln"); Heading(d, "Wandscheiben", 4); };
    w.print_load_distribution = [](FILE*) { g_calls.push_back("distribution"); };
    w.print_plateshemes = [](FILE*) { g_calls.push_back("plates"); };
    w.print_einwirkungen = [](FILE*) { g_calls.push_back("einwirkungen"); };
    w.print_total_vloads = [](FILE*) { g_calls.push_back("vloads"); };
    w.print_lagervalues = [](FILE*) { g_calls.push_back("lager"); };
    w.print_extremes_of_einwirk = [](FILE*) { g_calls.push_back("extremes_einwirk"); };
    w.print_extremes = [](FILE*) { g_calls.push_back("extremes"); };
    w.print_deformations = [](FILE*) { g_calls.push_back("deformations"); };
    w.print_lability_values = [](FILE*) { g_calls.push_back("lability"); };
    w.print_nachweis_results = [](FILE*) { g_calls.push_back("nachweise"); };
    w.print_deckentafelpositionen = [](FILE*) { g_calls.push_back("deckentafeln"); };
    w.print_nad_ec2 = [](FILE*) { g_calls.push_back("nad_ec2"); };
    w.print_nad_ec6 = [](FILE*) { g_calls.push_back("nad_ec6"); };
    w.calc_error_code = [] { return g_calc_error; };
    w.design_code = [] { return g_design_code; };
    w.count_objects_of_material = [](int material, int column) {
      return material == 2 && column == 0 ? g_concrete_walls : 0;
    };
    Document_Chapters() = w;
  }
  void TearDown() override {
    Set_User_Message_Hook(nullptr);
    Document_Chapters() = Document_Chapter_Writers{};
  }

  std::string Write(const std::string& name) {
    const std::string path = test::Scratch_Path(name);
    EXPECT_EQ(Write_Document_To(path), 1);
    std::string text;
    EXPECT_TRUE(Read_Text_File(path, text));
    return text;
  }
};

TEST_F(DocumentWriter, HeadingsWithNumbersAndBookmarksGolden) {
  test::Expect_Golden("document/document/headings.qdl", [](FILE* f) {
    Print_Chapter_Heading(f, nullptr, 0);
    Print_Chapter_Heading(f, "Gebäudemodell", 1);
    Print_Chapter_Heading(f, "Geometrie", 2);
    Print_Chapter_Heading(f, "Wände", 3);
    EXPECT_EQ(Get_Chapter_Number(3), "╬@1.1.1.");
    Print_Chapter_Heading(f, "Windlasten", 1);  // closes the levels 1 to 3
    Print_Chapter_Heading(f, "Basisdaten", 2);
    Print_Chapter_Heading(f, "Zusammenstellung", 2);  // closes its sibling
    EXPECT_EQ(Get_Chapter_Number(2), "╬@2.2.");
    EXPECT_EQ(Get_Chapter_Number(1), "╬@2.");
  });
}

TEST_F(DocumentWriter, AfterACalculationErrorOnlyTheFirstFourChaptersGolden) {
  g_calc_error = 3;
  const std::string path = test::Scratch_Path("after_calc_error.qdl");
  ASSERT_EQ(Write_Document_To(path), 1);
  std::string actual, expected;
  ASSERT_TRUE(Read_File_Bytes(path, actual));
  ASSERT_TRUE(Read_File_Bytes(test::Golden_Path("document/document/after_calc_error.qdl"), expected));
  EXPECT_EQ(actual, expected);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"system", "wind", "other", "tafeln"}));
}

TEST_F(DocumentWriter, ChapterOrderAfterASuccessfulCalculation) {
  g_concrete_walls = 2;
  Write("order.qdl");
  EXPECT_EQ(g_calls,
            (std::vector<std::string>{"system", "wind", "other", "tafeln", "distribution",
                                      "plates", "einwirkungen", "vloads", "lager",
                                      "extremes_einwirk", "extremes", "deformations",
                                      "lability", "nachweise", "nad_ec2", "deckentafeln"}));
}

TEST_F(DocumentWriter, NumbersCountOnlyWrittenHeadings) {
  Set_Print_Switch(DS_WINDLASTEN, 0);
  const std::string text = Write("no_wind.qdl");
  EXPECT_EQ(text.find("Windlasten"), std::string::npos);
  EXPECT_NE(text.find(" ╬@2. Sonstige horizontale Belastungen\n"), std::string::npos);
  EXPECT_NE(text.find(" ╬@3. Wandscheiben\n"), std::string::npos);
}

TEST_F(DocumentWriter, NationalAnnexChapter) {
  struct Case {
    int design_code, switch86, concrete;
    bool chapter;
  } cases[] = {
      {1, 1, 2, true},
      {0, 1, 2, false},  // DIN: never, whatever switch 86 says
      {1, 0, 2, false},
      {1, 1, 0, true},   // heading, but no concrete block
  };
  for (const auto& c : cases) {
    g_calls.clear();
    g_design_code = c.design_code;
    g_concrete_walls = c.concrete;
    Set_Print_Switch(DS_NAD_PARAMETER, c.switch86);
    const std::string text = Write("nad.qdl");
    EXPECT_EQ(text.find("Parameter der nationalen Anhänge") != std::string::npos, c.chapter)
        << c.design_code << c.switch86 << c.concrete;
    const bool ec2 = std::find(g_calls.begin(), g_calls.end(), "nad_ec2") != g_calls.end();
    EXPECT_EQ(ec2, c.chapter && c.concrete > 0);
  }
}

TEST_F(DocumentWriter, UserCommentsOfFiveCharactersStayAndArePrinted) {
  Set_Edited_Chapter_UserComment(1, "Vier");
  EXPECT_EQ(Kapitel_Kommentare()[0].Text, "");
  Set_Edited_Chapter_UserComment(1, "Fünf!");  // five characters, six bytes
  EXPECT_EQ(Kapitel_Kommentare()[0].Text, "Fünf!");
  Set_Edited_Chapter_UserComment(16, "ausserhalb");  // ignored
  Set_Edited_Chapter_UserComment(0, "ausserhalb");
  std::string text = Write("comment.qdl");
  const auto heading = text.find(" ╬@1. Gebäudemodell\n");
  const auto comment = text.find(" Fünf!\n");
  ASSERT_NE(heading, std::string::npos);
  ASSERT_NE(comment, std::string::npos);
  EXPECT_LT(heading, comment);
  EXPECT_LT(comment, text.find(" ╬@2. Windlasten\n"));
  Kapitel_Kommentare()[0].Drucken = 0;
  text = Write("comment_off.qdl");
  EXPECT_EQ(text.find("Fünf!"), std::string::npos);
  EXPECT_EQ(Chapter_UserComment_Name(3), "zu den sonstigen horizontalen Belastungen");
  EXPECT_EQ(Chapter_UserComment_Name(15), "zu den Deckentafeln");
  EXPECT_EQ(Chapter_UserComment_Name(16), "");
}

TEST_F(DocumentWriter, PrintToolThatIsNotThereIsAFailure) {
  // The EXEC folder of the tests holds no TAMREL: the start fails, and says
  // so with the path it looked for (it failed without a word).
  EXPECT_EQ(Print_Document(), -1);
  ASSERT_EQ(g_messages.size(), 4u);
  EXPECT_EQ(g_messages[0], "Fehler: Das Programm TAMREL (Druckprogramm) kann nicht gestartet werden:");
  EXPECT_EQ(g_messages[1], "Fehler: " + Native_Path(Get_EXEC_Folder() + "\\TAMREL"));
  EXPECT_EQ(g_messages[2], "Fehler: Die Datei ist nicht vorhanden.");
}

TEST(DocumentText, ControlCharactersBecomeBlanks) {
  struct Case {
    const char* text;
    const char* want;
    int first_line;
  };
  const Case cases[] = {
      {"kg/m\r\n", "kg/m \n", 1},
      {"x\n\ty\x01z\n", "x\n\ty z\n", 2},
      {"a\n\nb\x1B\x7F\n", "a\n\nb  \n", 3},
      {"Wand\tä³ ■\n", "Wand\tä³ ■\n", 0},  // tab and characters beyond ASCII stay
      // Eight bytes at a time: at every place of a word, after text beyond
      // ASCII and blanks, the last bytes on their own.
      {"0123456\x1f" "89abcdef\n", "0123456 89abcdef\n", 1},
      {"ÄÖÜäöü\x01ß€ÄÖÜ\n\n", "ÄÖÜäöü ß€ÄÖÜ\n\n", 1},
      {"\n\n\n\n\n\n\n\n\n  \x7f", "\n\n\n\n\n\n\n\n\n   ", 10},
      {"        \x7e\x7f\x80        \x05", "        \x7e \x80         ", 1},
      {"\xff\xfe\xfd\xfc\xfb\xfa\xf9\xf8\n !~", "\xff\xfe\xfd\xfc\xfb\xfa\xf9\xf8\n !~", 0},
      {"Zeile 1\nZeile 2\nZeile 3\tmit Tab\nZeile 4\x1b\nZeile 5\x7f",
       "Zeile 1\nZeile 2\nZeile 3\tmit Tab\nZeile 4 \nZeile 5 ", 4},
  };
  for (const Case& c : cases) {
    std::string t = c.text;
    EXPECT_EQ(Blank_Control_Characters(t), c.first_line) << c.want;
    EXPECT_EQ(t, c.want);
  }
}

// A text that brought a control character along (a name read as "kg/m" and
// a carriage return) never reaches the print tool: its block would be
// refused whole. The character becomes a blank and the document says where.
TEST_F(DocumentWriter, AControlCharacterOfATextNeverReachesTheFile) {
  Document_Chapters().print_tafeln = [](FILE* d) {
    g_calls.push_back("tafeln");
    std::fputs("#SHOWPARA\n0x0\nRohdichte in kg/m\r\n#END_OF_TEXT\n", d);
  };
  const std::string text = Write("control.qdl");
  for (const char ch : text) {
    const auto u = static_cast<unsigned char>(ch);
    EXPECT_FALSE((u < 0x20 && u != '\t' && u != '\n') || u == 0x7F) << int(u);
  }
  const std::size_t at = text.find("Rohdichte in kg/m \n");
  ASSERT_NE(at, std::string::npos);
  const long line = 1 + std::count(text.begin(), text.begin() + static_cast<long>(at), '\n');
  EXPECT_EQ(g_messages, (std::vector<std::string>{
                            "Hinweis: Die Druckliste enthielt Steuerzeichen (zuerst in Zeile " +
                                std::to_string(line) + ")",
                            "Hinweis: sie wurden durch Leerzeichen ersetzt"}));
}

// A drawing whose label finds no clear place prints it where it covers
// least, and the writer names the drawing and the label after the document
// is written (the user reads the drawing before signing it).
TEST_F(DocumentWriter, ADrawingWithALabelWithoutRoomIsNamed) {
  Document_Chapters().print_tafeln = [](FILE*) {
    doc::Label_Placer placer({0.0, 0.0, 2.0, 1.0}, "Grafische Darstellung");
    placer.Add_Box({0.0, 0.0, 2.0, 1.0});
    placer.Place({doc::Box_Candidate({0.2, 0.2, 0.5, 0.4}, 0.0)}, doc::Label_Rules{}, "Wand 5");
    doc::Label_Placer clear({0.0, 0.0, 2.0, 1.0}, "Lasteinflussflächen");
    clear.Place({doc::Box_Candidate({0.2, 0.2, 0.5, 0.4}, 0.0)}, doc::Label_Rules{}, "Wand 5");
  };
  Write("labels.qdl");
  EXPECT_EQ(g_messages, (std::vector<std::string>{
                            "Hinweis: In diesen Grafiken fand nicht jede Beschriftung einen freien Platz:",
                            "Hinweis: „Grafische Darstellung“: Wand 5",
                            "Hinweis: Diese Beschriftungen stehen dort, wo sie am wenigsten verdecken."}));
}

TEST_F(DocumentWriter, UnwritableDocumentIsReportedNotWritten) {
  EXPECT_EQ(Write_Document_To(test::Scratch_Path("no-such-folder/x_DOC.QDL")), 0);
  EXPECT_EQ(g_messages,
            (std::vector<std::string>{"Fehler: Die Drucklistendatei kann nicht geöffnet werden"}));
}

}  // namespace
}  // namespace kuvo

#include "host/velkwin.h"

namespace kuvo {
namespace {

TEST(ChapterCommentEditor, CancelKeepsAFiveCharacterTextAndDropsAShortOne) {
  struct Case {
    const char* before;
    const char* after;
  } cases[] = {{"Fünf!", "Fünf!"}, {"Vier", ""}};
  for (const auto& c : cases) {
    host::Reset_Host(1280, 1024);
    host::Set_Event_Script_Text("key Esc\n");  // cancelled
    Kapitel_Kommentare()[1].Text = c.before;
    Edit_Chapter_UserComment(2);
    EXPECT_EQ(Kapitel_Kommentare()[1].Text, c.after) << c.before;
  }
  Kapitel_Kommentare()[1].Text.clear();
  Edit_Chapter_UserComment(0);  // outside 1 to 15: no sheet, no wait
  Edit_Chapter_UserComment(16);
}

}  // namespace
}  // namespace kuvo

namespace kuvo {
namespace {

TEST(PrintSwitches, StartValuesAndAllOrNone) {
  Reset_PrintProps();
  EXPECT_EQ(Get_Print_Switch(1), 1);
  EXPECT_EQ(Get_Print_Switch(92), 1);
  EXPECT_EQ(Get_Print_Switch(DS_DETAILSTUFE), 2);  // "mittel"
  EXPECT_EQ(Get_Erddruck_Print_Switch(), 1);
  EXPECT_EQ(Get_Print_Switch(0), 0);                // outside: 0
  EXPECT_EQ(Get_Print_Switch(93), 0);
  Set_Print_Switch(93, 1);                          // ignored
  Set_All_PrintProps(0);                            // "keine"
  for (int no = 1; no <= ANZAHL_DRUCKSCHALTER; ++no) {
    EXPECT_EQ(Get_Print_Switch(no), no == DS_DETAILSTUFE ? 2 : 0) << no;
  }
  EXPECT_EQ(Get_Erddruck_Print_Switch(), 1);        // not touched
  Set_All_PrintProps(1);                            // "alle"
  EXPECT_EQ(Get_Print_Switch(86), 1);
  EXPECT_EQ(Get_Print_Switch(DS_DETAILSTUFE), 2);
  Reset_PrintProps();
}

}  // namespace
}  // namespace kuvo

namespace kuvo {
namespace {

// The comment line of a chapter in the print options sheet: the label
// "benutzerdef. Anmerkungen" stands on its base line y, its letters and
// check mark from 10 pixels above it (the mark is drawn at y - 10), its
// descenders 3 below. Rows follow 17 pixels apart. The edit button (15
// pixels high) stands level with its own label: not below the previous
// row's descenders (y - 17 + 3) and above the next row's letters
// (y + 17 - 10), so it never covers the next row's label.
TEST(ChapterCommentLine, EditButtonStandsInItsOwnRow) {
  host::Reset_Host(1280, 1024);
  Define_Prop_Sheet_(0, 0, 1279, 1023, 1, 0, "Test", 0);
  const int area = Create_Scrollable_Area(0, 0, 600, 400, 0, 1);
  ASSERT_GE(area, 0);
  int target = 0;
  int y = 40;
  for (int n = 1; n <= 3; ++n) Add_Chapter_UserComment_Item(area, &y, n, &target);
  EXPECT_EQ(y, 40 + 3 * 17);
  std::vector<int> labels;
  std::vector<const View_Area_Item*> buttons;
  for (const auto& it : View_Area_Record(area)->items) {
    if (it->kind == Item_Kind::Check_Box) labels.push_back(it->y1);
    if (it->kind == Item_Kind::Button) buttons.push_back(it.get());
  }
  ASSERT_EQ(labels.size(), 3u);
  ASSERT_EQ(buttons.size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) {
    const int base = labels[i];
    EXPECT_EQ(buttons[i]->y2 - buttons[i]->y1, 15);
    EXPECT_GT(buttons[i]->y1, base - 17 + 3) << i;  // clear of the row above
    EXPECT_LT(buttons[i]->y2, base + 17 - 10) << i;  // clear of the row below
    EXPECT_LE(buttons[i]->y1, base - 10) << i;      // level with its own label
  }
  Release_Scrollable_Area(area);
}

// Across the row the button stands right of its label: the label's text
// begins at x 60 (its check mark 20 pixels before) and runs 24 characters
// of 7 pixels, to x 60 + 168 = 228; the button (32 wide) must begin after
// that, and the mark "*" of a kept text after the button. At x 220 the
// button lay over the label's last letter "n".
TEST(ChapterCommentLine, EditButtonStandsRightOfItsLabel) {
  host::Reset_Host(1280, 1024);
  Define_Prop_Sheet_(0, 0, 1279, 1023, 1, 0, "Test", 0);
  const int area = Create_Scrollable_Area(0, 0, 600, 400, 0, 1);
  ASSERT_GE(area, 0);
  Kapitel_Kommentare()[0].Text = "eine Anmerkung zum Gebäudemodell";
  int target = 0;
  int y = 40;
  Add_Chapter_UserComment_Item(area, &y, 1, &target);
  Kapitel_Kommentare()[0].Text.clear();
  const View_Area_Item* label = nullptr;
  const View_Area_Item* button = nullptr;
  const View_Area_Item* mark = nullptr;
  for (const auto& it : View_Area_Record(area)->items) {
    if (it->kind == Item_Kind::Check_Box) label = it.get();
    if (it->kind == Item_Kind::Button) button = it.get();
    if (it->kind == Item_Kind::Text && it->text == "*") mark = it.get();
  }
  ASSERT_NE(label, nullptr);
  ASSERT_NE(button, nullptr);
  ASSERT_NE(mark, nullptr);
  const int label_end = label->x1 + Get_Font_Text_Width(label->text.c_str(), label->font);
  EXPECT_EQ(label_end, 228);
  EXPECT_GT(button->x1, label_end);
  EXPECT_GT(mark->x1, button->x2);
  Release_Scrollable_Area(area);
}

}  // namespace
}  // namespace kuvo
