// Print switches: the "#PRINTPROPS" section, the desk-global options file,
// the named print-option sets and the list of the options sheet.
#include "shell/options.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "common/files/kfile.h"
#include "model/model_fixture.h"
#include "host/velkwin.h"
#include "document/printprops.h"

namespace {

using kuvo_test::Messages;
using namespace kuvo;

// " 1" repeated n times.
std::string Ones(int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += " 1";
  return s;
}

std::string Write_Section_Text() {
  FILE* f = std::tmpfile();
  Write_PrintProps(f);
  std::rewind(f);
  std::string text;
  int c;
  while ((c = std::fgetc(f)) != EOF) text += static_cast<char>(c);
  std::fclose(f);
  return text;
}

void Read_Section_Text(const std::string& text) {
  FILE* f = std::tmpfile();
  std::fputs(text.c_str(), f);
  std::rewind(f);
  Read_PrintProps(f);
  std::fclose(f);
}

class PrintOptions : public kuvo_test::Model_Test {
 protected:
  void SetUp() override {
    Model_Test::SetUp();
    Reset_PrintProps();
    Set_Desk_Options_Folder(dir_);
    Druckoptionen_Sets().clear();
  }
  void TearDown() override {
    Reset_PrintProps();
    Druckoptionen_Sets().clear();
    Model_Test::TearDown();
  }
};

TEST_F(PrintOptions, SectionIsWrittenInThreeLinesWithItsContinuationMarks) {
  // Start-up values: every switch 1, the detail level (76) 2.
  const std::string expected = "\n#PRINTPROPS\n" + Ones(50) + "\n" +
                               Ones(20) + " 1" + " 1 1 1 1 1 2 1 1" + " 1" + " 1\n" +
                               Ones(6) + " 1 1 1 1 1 1 1 1 1 1 1 1 0\n";
  EXPECT_EQ(Write_Section_Text(), expected);

  // Single switches land where the format puts them.
  Set_Print_Switch(50, 0);   // last of line 1
  Set_Print_Switch(79, 0);   // last of line 2, after its mark
  Set_Print_Switch(86, 0);   // after the mark behind 85
  Set_Print_Switch(92, 0);   // before the end mark
  const std::string changed = "\n#PRINTPROPS\n" + Ones(49) + " 0\n" +
                              Ones(20) + " 1" + " 1 1 1 1 1 2 1 1" + " 1" + " 0\n" +
                              Ones(6) + " 1 0 1 1 1 1 1 1 1 1 1 0 0\n";
  EXPECT_EQ(Write_Section_Text(), changed);
}

TEST_F(PrintOptions, ReaderStopsAtTheEndMarkAndKeepsTheLaterSwitches) {
  struct Case {
    const char* name;
    std::string text;
    int no;
    int expected;
  };
  // All zeros with the detail level 3; an old file ends after switch 85.
  std::string zeros70;
  for (int i = 0; i < 70; ++i) zeros70 += " 0";
  const std::string old_file = "#PRINTPROPS\n" + zeros70 + " 1 0 0 0 0 0 3 0 0 1 0 0 0 0 0 0 0 0\n";
  const std::string full = "#PRINTPROPS\n" + zeros70 +
                           " 1 0 0 0 0 0 3 0 0 1 0 0 0 0 0 0 0 1 0 1 0 0 1 0 1 0 1 0 0 0\n";
  const Case cases[] = {
      {"old: switch 1", old_file, 1, 0},
      {"old: switch 70", old_file, 70, 0},
      {"old: detail level", old_file, 76, 3},
      {"old: switch 85", old_file, 85, 0},
      {"old: switch 86 kept", old_file, 86, 1},
      {"old: switch 92 kept", old_file, 92, 1},
      {"full: switch 86", full, 86, 0},
      {"full: switch 90", full, 90, 0},
      {"full: switch 92", full, 92, 0},
      {"CRLF and no leading line", "#PRINTPROPS\r\n" + zeros70 + " 0\r\n", 70, 0},
      {"without the keyword nothing changes", "#BASICS\n 0 0 0\n", 1, 1},
      {"a detail level outside 1 to 3 becomes 2",
       "#PRINTPROPS\n" + zeros70 + " 1 0 0 0 0 0 7 0 0 0\n", 76, 2},
  };
  for (const Case& c : cases) {
    Reset_PrintProps();
    Read_Section_Text(c.text);
    EXPECT_EQ(Get_Print_Switch(c.no), c.expected) << c.name;
  }
}

TEST_F(PrintOptions, DeskOptionsRoundTripAndConfirm) {
  Set_Print_Switch(3, 0);
  Set_Print_Switch(76, 1);
  Set_Print_Switch(91, 0);
  Set_Erddruck_Print_Switch(0);
  ASSERT_TRUE(Write_Desk_Options());
  ASSERT_EQ(Messages().size(), 1u);
  ASSERT_EQ(Messages()[0].lines.size(), 5u);
  EXPECT_EQ(Messages()[0].lines[0], "Die aktuell festgelegten Optionen");
  EXPECT_EQ(Messages()[0].lines[1], "wurden schreibtischglobal gespeichert.");
  EXPECT_EQ(Messages()[0].lines[4], "als Voreinstellung übernommen.");
  // The file holds the section and nothing else.
  const std::string bytes = kuvo_test::Read_Bytes(dir_ + "/7R-KUVO.DEF");
  EXPECT_EQ(bytes.rfind("\n#PRINTPROPS\n", 0), 0u);

  Reset_PrintProps();
  ASSERT_TRUE(Read_Desk_Options());
  EXPECT_EQ(Get_Print_Switch(3), 0);
  EXPECT_EQ(Get_Print_Switch(76), 1);
  EXPECT_EQ(Get_Print_Switch(91), 0);
  EXPECT_EQ(Get_Print_Switch(92), 1);
  EXPECT_EQ(Get_Erddruck_Print_Switch(), 1);  // not stored
}

TEST_F(PrintOptions, MissingFolderOrFileReadsAndWritesNothing) {
  Set_Desk_Options_Folder(dir_ + "/missing");
  EXPECT_FALSE(Read_Desk_Options());
  EXPECT_FALSE(Write_Desk_Options());
  Set_Desk_Options_Folder("");
  EXPECT_FALSE(Read_Desk_Options());
  EXPECT_FALSE(Write_Desk_Options());
  EXPECT_TRUE(Messages().empty());  // no confirmation for a file not written
  Load_Druckoptionen_Sets();
  EXPECT_TRUE(Druckoptionen_Sets().empty());
}

TEST_F(PrintOptions, AlleAndKeineLeaveTheDetailLevelAndTheEarthPressureProtocol) {
  Set_Print_Switch(76, 3);
  Set_Erddruck_Print_Switch(1);
  Set_All_PrintProps(0);
  EXPECT_EQ(Get_Print_Switch(1), 0);
  EXPECT_EQ(Get_Print_Switch(92), 0);
  EXPECT_EQ(Get_Print_Switch(76), 3);
  EXPECT_EQ(Get_Erddruck_Print_Switch(), 1);
}

TEST_F(PrintOptions, NamedSetsFileFormat) {
  std::array<int, DRUCKOPTIONEN_WORTE> a{};
  a.fill(1);
  a[75] = 2;  // word 76, the detail level
  for (int i = 92; i < 100; ++i) a[i] = 0;
  Store_Druckoptionen_Set("Statik kurz", a, false);
  ASSERT_TRUE(Save_Druckoptionen_Sets());
  std::string expected = "\n#ENTRY\n «Statik kurz»\n";
  for (int i = 0; i < 100; ++i) {
    expected += " " + std::to_string(a[i]);
    if ((i + 1) % 20 == 0) expected += "\n";
  }
  std::string text;
  ASSERT_TRUE(Read_Text_File(dir_ + "/7R-KUVO.DAT", text));
  EXPECT_EQ(text, expected);
  // On disk « and » are the code page 850 bytes 0xAE and 0xAF.
  const std::string bytes = kuvo_test::Read_Bytes(dir_ + "/7R-KUVO.DAT");
  EXPECT_NE(bytes.find("\xAEStatik kurz\xAF"), std::string::npos);
}

TEST_F(PrintOptions, NamedSetsRoundTripInFileOrder) {
  std::array<int, DRUCKOPTIONEN_WORTE> a{}, b{};
  a.fill(0);
  b.fill(1);
  b[92] = 0;
  EXPECT_EQ(Store_Druckoptionen_Set("  Prüfung  ", a, false), 1);  // trimmed
  EXPECT_EQ(Store_Druckoptionen_Set("Ausführlich", b, false), 1);
  // The file's quotes in a name: » stands doubled in the file.
  EXPECT_EQ(Store_Druckoptionen_Set("Statik »kurz«", b, false), 1);
  ASSERT_TRUE(Save_Druckoptionen_Sets());
  EXPECT_NE(kuvo_test::Read_Bytes(dir_ + "/7R-KUVO.DAT").find(" \xAEStatik \xAF\xAFkurz\xAE\xAF\n"), std::string::npos);
  Druckoptionen_Sets().clear();
  Load_Druckoptionen_Sets();
  ASSERT_EQ(Druckoptionen_Sets().size(), 3u);
  EXPECT_EQ(Druckoptionen_Sets()[0].Name, "Prüfung");
  EXPECT_EQ(Druckoptionen_Sets()[1].Name, "Ausführlich");
  EXPECT_EQ(Druckoptionen_Sets()[2].Name, "Statik »kurz«");
  EXPECT_EQ(Druckoptionen_Sets()[0].Worte, a);
  EXPECT_EQ(Druckoptionen_Sets()[1].Worte, b);
  EXPECT_EQ(Druckoptionen_Sets()[2].Worte, b);
}

TEST_F(PrintOptions, StoringUnderAnExistingNameNeedsTheOverwriteAnswer) {
  std::array<int, DRUCKOPTIONEN_WORTE> a{}, b{};
  b.fill(1);
  Store_Druckoptionen_Set("Standard", a, false);
  Store_Druckoptionen_Set("Kurz", a, false);
  struct Case {
    const char* name;
    bool overwrite;
    int answer;
    std::size_t count;
    int standard_word1;
  } cases[] = {
      {"Standard", false, 0, 2, 0},   // answered no: unchanged
      {"standard", false, 1, 3, 0},   // names compare case-sensitively: a new set
      {"Standard", true, 1, 3, 1},    // answered yes: replaced in place
      {"   ", false, 0, 3, 1},        // an empty name is refused
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Store_Druckoptionen_Set(c.name, b, c.overwrite), c.answer) << c.name;
    EXPECT_EQ(Druckoptionen_Sets().size(), c.count) << c.name;
    EXPECT_EQ(Druckoptionen_Sets()[0].Name, "Standard");
    EXPECT_EQ(Druckoptionen_Sets()[0].Worte[0], c.standard_word1) << c.name;
  }
  EXPECT_EQ(Druckoptionen_Sets()[2].Name, "standard");  // new sets come last
}

TEST_F(PrintOptions, NamesAreCutToFortyEightCharacters) {
  std::array<int, DRUCKOPTIONEN_WORTE> a{};
  const std::string long_name(60, 'x');
  Store_Druckoptionen_Set(long_name, a, false);
  EXPECT_EQ(Druckoptionen_Sets()[0].Name, std::string(48, 'x'));
}

TEST_F(PrintOptions, SwitchesAndWordsConvertBothWays) {
  Set_Print_Switch(1, 0);
  Set_Print_Switch(76, 3);
  const auto words = PrintProps_to_Words();
  EXPECT_EQ(words[0], 0);
  EXPECT_EQ(words[75], 3);
  EXPECT_EQ(words[91], 1);
  EXPECT_EQ(words[92], 0);  // words 93 to 100 are 0
  EXPECT_EQ(words[99], 0);
  Reset_PrintProps();
  Words_to_PrintProps(words);
  EXPECT_EQ(Get_Print_Switch(1), 0);
  EXPECT_EQ(Get_Print_Switch(76), 3);
}

TEST_F(PrintOptions, SavingUnderAnExistingNameAnsweredNoKeepsTheFileAndTheSheet) {
  std::array<int, DRUCKOPTIONEN_WORTE> a{};
  Store_Druckoptionen_Set("Standard", a, false);
  ASSERT_TRUE(Save_Druckoptionen_Sets());
  const std::string before = kuvo_test::Read_Bytes(dir_ + "/7R-KUVO.DAT");
  Druckoptionen_Sets().clear();
  Druckoptionen_Sets_Loaded() = false;
  kuvo_test::Answer_Yes() = false;
  host::Reset_Host(1280, 1024);
  // The sheet (440 x 420) is centred: the name field at (440, 647), the
  // button "speichern" at (739, 677)-(839, 703). After the answer no the
  // sheet is still open and Esc closes it.
  host::Set_Event_Script_Text(
      "mouse 445 654 down\ntype \"Standard\"\nkey Enter\n"
      "mouse 789 690 move\nmouse 789 690 down\nmouse 789 690 up\nkey Esc\n");
  std::array<int, DRUCKOPTIONEN_WORTE> words{};
  words.fill(1);
  EXPECT_EQ(Edit_Druckoptionen_Sets(words), 0);
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_TRUE(Messages()[0].question);
  EXPECT_EQ(Messages()[0].title, "Nachfrage");
  EXPECT_EQ(kuvo_test::Read_Bytes(dir_ + "/7R-KUVO.DAT"), before);
  ASSERT_EQ(Druckoptionen_Sets().size(), 1u);  // read from the file at the first opening
  EXPECT_EQ(Druckoptionen_Sets()[0].Worte[0], 0);
}

// "Druckoptionen speichern und laden" with 20 saved sets: on the tab
// "laden" (sheet 440 x 420, centred on 1280 x 1024) the list (x 440…839,
// y 384…661) shows 17 of them; each set is reached (sets 18 to 20 after PgDn,
// which pages the sheet's only list) and chosen by its row, and Enter loads
// it. Set i holds 0 in word i and 1 elsewhere.
TEST_F(PrintOptions, EveryOneOfTwentySavedSetsIsReachedAndLoaded) {
  for (int i = 1; i <= 20; ++i) {
    std::array<int, DRUCKOPTIONEN_WORTE> w{};
    w.fill(1);
    w[static_cast<std::size_t>(i)] = 0;
    Store_Druckoptionen_Set(std::string(i < 10 ? "Satz 0" : "Satz ") + std::to_string(i), w, false);
  }
  Druckoptionen_Sets_Loaded() = true;
  for (int i = 1; i <= 20; ++i) {
    host::Reset_Host(1280, 1024);
    const std::string name = std::string(i < 10 ? "Satz 0" : "Satz ") + std::to_string(i);
    host::Set_Event_Script_Text(std::string("click \"laden\"\n") + (i > 17 ? "key PgDn\n" : "") + "click \"" +
                                name + "\"\nkey Enter\n");
    std::array<int, DRUCKOPTIONEN_WORTE> words{};
    ASSERT_EQ(Edit_Druckoptionen_Sets(words), 1) << name;
    for (int k = 0; k < 20; ++k) EXPECT_EQ(words[static_cast<std::size_t>(k)], k == i ? 0 : 1) << name << " word " << k;
  }
}

// The switches of the options sheet (500 x 760, centred on 1280 x 1024:
// x 390…889, y 132…891) stand in an area (x 400…845, y 208…881) whose
// slider (x 846…862) the sheet added after its escape area over both. The
// switches at its end ("Zusammenfassung", the detail level, chapter 15)
// are out of sight at first; each way of scrolling reaches them: a press on
// the thumb dragged to the end of the track, the wheel over the list, PgDn
// over it, End. "Zusammenfassung" and "Anhang: Deckentafeln" are switched
// off, the detail level set to "ausführlich"; the saved section holds it.
TEST_F(PrintOptions, SwitchesAtTheEndOfTheOptionsSheetAreReachedAndSwitched) {
  struct Way {
    const char* name;
    const char* script;
  } ways[] = {
      {"drag", "mouse 854 300 move\nmouse 854 230 down\nmouse 854 600 move\nmouse 854 880 move\nmouse 854 880 up\n"},
      {"wheel", "mouse 600 500 move\nwheel -40\n"},
      {"PgDn", "mouse 600 500 move\nkey PgDn\nkey PgDn\nkey PgDn\n"},
      {"End", "key End\n"},
  };
  for (const Way& w : ways) {
    Reset_PrintProps();
    host::Reset_Host(1280, 1024);
    host::Set_Event_Script_Text(std::string(w.script) +
                                "click \"Zusammenfassung\"\nclick \"ausführlich\"\n"
                                "click \"Anhang: Deckentafeln\"\nkey Enter\n");
    Edit_Print_Options();
    // The section as saved, read back.
    const std::string text = Write_Section_Text();
    Reset_PrintProps();
    Read_Section_Text(text);
    EXPECT_EQ(Get_Print_Switch(77), 0) << w.name;
    EXPECT_EQ(Get_Print_Switch(76), 3) << w.name;
    EXPECT_EQ(Get_Print_Switch(89), 0) << w.name;
    EXPECT_EQ(Get_Print_Switch(78), 1) << w.name;
    EXPECT_EQ(Get_Print_Switch(75), 1) << w.name;
  }
  // Without scrolling the script cannot click it: it is out of sight.
  auto unscrolled = [] {
    host::Reset_Host(1280, 1024);
    host::Set_Event_Script_Text("click \"Zusammenfassung\"\n");
    Edit_Print_Options();
  };
  EXPECT_EXIT(unscrolled(), testing::ExitedWithCode(4), "weggescrollt");
}

TEST(PrintSwitchTable, LabelsAndParentsAsListed) {
  struct Case {
    int no;
    const char* label;
    int parent;
  } cases[] = {
      {1, "Gebäudemodell", 0},
      {2, "Gebäudegeometrie, allgemeine Informationen", 1},
      {9, "Zusammenstellung", 3},
      {13, "Protokoll der Imperfektions-Ersatzlasten", 10},
      {20, "... der Wandscheiben", 19},
      {21, "... der Pendelstützen", 19},
      {30, "Wandscheibenlasten", 24},
      {41, "Stützenlasten", 29},
      {48, "Überlagerungsfaktoren der Einwirkungen", 46},
      {61, "Wandlasten (außergewöhnlich)", 58},
      {66, "Stützenlasten (Gebrauch - quasiständig)", 58},
      {78, "Protokoll der geführten Nachweise", 75},
      {82, "für die ständige und vorübergehende Bemessungssituation", 80},
      {85, "Nachweis über Labilitätszahlen", 0},
      {86, "Parameter der nationalen Anhänge (nur Eurocode)", 75},
      {87, "Positionen der Deckentafeln", 89},
      {89, "Anhang: Deckentafeln", 0},
      {90, "Eckpunktverschiebungen (Erdbeben)", 71},
      {91, "Wandlasten (Lagesicherheit)", 58},
      {92, "Stützenlasten (Lagesicherheit)", 58},
  };
  const auto& table = Druckschalter_Tabelle();
  for (const Case& c : cases) {
    const auto& e = table[static_cast<std::size_t>(c.no - 1)];
    EXPECT_EQ(e.no, c.no);
    EXPECT_STREQ(e.label, c.label) << c.no;
    EXPECT_EQ(e.parent, c.parent) << c.no;
  }
  // The chapters are exactly the switches listed in the sheet's order.
  for (const auto& e : table) {
    bool listed = false;
    for (int ch : Druckoption_Kapitel()) listed = listed || ch == e.no;
    EXPECT_EQ(e.parent == 0, listed) << e.no;
  }
}

class OptionsList : public PrintOptions {};

std::vector<int> Numbers(int chapter) {
  std::vector<int> out;
  for (const auto& z : Druckoption_Kapitel_Zeilen(chapter)) out.push_back(z.no);
  return out;
}

TEST_F(OptionsList, ItemsStandInTheSheetsOrder) {
  struct Case {
    int chapter;
    std::vector<int> numbers;  // 0 a bracket text, -1 the earth-pressure protocol, -76 detail
  } cases[] = {
      {10, {10, 0, 0, 11, -1, 12, 13}},
      {58, {58, 59, 60, 61, 62, 63, 64, 91, 92, 65, 66, 67, 68, 69, 70}},
      {71, {71, 72, 73, 74, 90}},
      {75, {75, 78, -76, 77, 86}},
      {46, {46, 47, 48, 49, 0, 0, 50, 51, 52}},
      {89, {89, 87, 88}},
  };
  for (const Case& c : cases) EXPECT_EQ(Numbers(c.chapter), c.numbers) << c.chapter;
  // A chapter that is off lists only itself; a protocol that is off hides
  // the detail level.
  Set_Print_Switch(10, 0);
  EXPECT_EQ(Numbers(10), std::vector<int>{10});
  Set_Print_Switch(78, 0);
  EXPECT_EQ(Numbers(75), (std::vector<int>{75, 78, 77, 86}));
}

TEST_F(OptionsList, ColumnItemsAndAbsentDesignSituationsAreGrey) {
  // Without a calculation no design situation is present.
  struct Case {
    int chapter;
    int no;
    bool grey;
  } cases[] = {{58, 59, false}, {58, 60, true}, {58, 61, true},
               {58, 63, true},  {58, 91, true}, {80, 81, false}, {80, 84, true}};
  for (const Case& c : cases) {
    bool found = false;
    for (const auto& z : Druckoption_Kapitel_Zeilen(c.chapter)) {
      if (z.no != c.no) continue;
      found = true;
      EXPECT_EQ(z.grey, c.grey) << c.no;
    }
    EXPECT_TRUE(found) << c.no;
  }
}

}  // namespace
