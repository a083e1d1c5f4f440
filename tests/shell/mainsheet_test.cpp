// The main loop driven by event scripts: calculations on tab changes and
// resizes, "Ende" with and without a document, the close question, and the
// Import/Export sheet. Calculations are counted through the first step of
// the calculation; the exchange sheets are replaced by counting stand-ins.
#include "shell/mainsheet.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "host/velkwin.h"
#include "model/model_fixture.h"
#include "distribution/calc.h"
#include "distribution/ergebnisstand.h"
#include "shell/modules.h"
#include "shell/options.h"
#include "document/printprops.h"
#include "model/project.h"
#include "model/undo.h"
#include "shell/wallstab.h"
#include "tests/headless_run.h"

namespace fs = std::filesystem;

// ---- counting stand-ins of the calculation and the exchange sheets ------------

namespace {
int g_calculations = 0;
int g_imports = 0;
int g_exports = 0;
int g_import_answer = 0;
}  // namespace

int Count_Import() {
  ++g_imports;
  return g_import_answer;
}
void Count_Export() { ++g_exports; }

namespace {

using kuvo_test::Messages;

// The first step of every calculation.
int Count_Calculation(kuvo::Wind_Daten&, const kuvo::Wind_Gebaeude&, const kuvo::Wind_Anhang&) {
  ++g_calculations;
  return 0;
}

class MainSheet : public kuvo_test::Model_Test {
 protected:
  void SetUp() override {
    Model_Test::SetUp();
    g_calculations = g_imports = g_exports = g_import_answer = 0;
    kuvo::Get_Shell_Modules().Edit_ESKO_Import_Sheet = &Count_Import;
    kuvo::Get_Shell_Modules().Edit_ESKO_Export_Sheet = &Count_Export;
    wind_step_ = kuvo::Get_Calc_Hooks().Calc_All_Wind_Resultant;
    kuvo::Get_Calc_Hooks().Calc_All_Wind_Resultant = &Count_Calculation;
    Reset_Host();
    kuvo::Set_Current_Tab(1);
    kuvo::Walls_Page_Number() = kuvo::WALLS_PAGE_WAENDE;
  }
  void TearDown() override {
    kuvo::Get_Calc_Hooks().Calc_All_Wind_Resultant = wind_step_;
    kuvo::Get_Shell_Modules() = kuvo::Shell_Modules{};
    Model_Test::TearDown();
  }
  decltype(kuvo::Calc_Hooks::Calc_All_Wind_Resultant) wind_step_ = nullptr;
  // A fresh host with the frame callbacks of start-up.
  void Reset_Host() {
    kuvo::host::Reset_Host(1280, 1024);
    JZTSetCloseFct_(&kuvo::Main_Close_Fct);
    JZTSetSizeFct_(&kuvo::Main_Size_Fct);
  }
  void Three_Walls() {
    Add_Wall(1, 0, 0, 5, 0);
    Add_Wall(2, 5, 0, 5, 4);
    Add_Wall(3, 0, 4, 0, 0);
  }
  // Runs the main loop as start-up does until the program ends.
  void Run(const std::string& script) {
    kuvo::host::Set_Event_Script_Text(script);
    kuvo::Run_Main_Sheet();
    while (kuvo::Is_Main_Rebuild_Pending()) kuvo::Run_Main_Sheet();
  }
  bool Exists(const char* suffix) const { return fs::exists(component_ + suffix); }
};

// A switch into tabs 3 to 5 and "Ende" calculate only when the results are
// not current: once in a run in which nothing is changed.
TEST_F(MainSheet, TabChangesCalculateForTabsThreeToFiveOnlyWhenTheResultsAreNotCurrent) {
  struct Case {
    const char* script;
    int calculations;  // with the one of "Ende" when none ran before
    int tab_at_end;
  } cases[] = {
      {"click \"Ende\"\n", 1, 1},
      {"tab 1\ntab 2\nclick \"Ende\"\n", 1, 2},
      {"tab 3\ntab 4\nclick \"Ende\"\n", 1, 4},           // 3 -> 4: nothing changed
      {"tab 3\ntab 3\ntab 3\nclick \"Ende\"\n", 1, 3},    // the shown tab: nothing
      {"tab 5\ntab 2\ntab 5\nclick \"Ende\"\n", 1, 5},
  };
  Three_Walls();
  for (const Case& c : cases) {
    g_calculations = 0;
    kuvo::Ergebnisse_veraltet();  // a new run of the program
    kuvo::Set_Current_Tab(1);
    Reset_Host();
    Run(c.script);
    EXPECT_EQ(g_calculations, c.calculations) << c.script;
    EXPECT_EQ(kuvo::Get_Current_Tab(), c.tab_at_end) << c.script;
  }
}

TEST_F(MainSheet, ResizeRebuildsTheSheetKeepsTheTabAndCalculatesAgainOnResultTabs) {
  struct Case {
    const char* script;
    int calculations;
    int tab;
  } cases[] = {
      // tab 3 shown, rebuilt after the resize: once for the tab; the
      // rebuild and "Ende" find the results current.
      {"tab 3\nresize 1100 900\nclick \"Ende\"\n", 1, 3},
      {"tab 2\nresize 1100 900\nclick \"Ende\"\n", 1, 2},
  };
  Three_Walls();
  for (const Case& c : cases) {
    g_calculations = 0;
    kuvo::Ergebnisse_veraltet();
    kuvo::Set_Current_Tab(1);
    Reset_Host();
    Run(c.script);
    EXPECT_EQ(g_calculations, c.calculations) << c.script;
    EXPECT_EQ(kuvo::Get_Current_Tab(), c.tab) << c.script;
    EXPECT_EQ(_NPIXEL_X, 1100);
    EXPECT_EQ(_NPIXEL_Y, 900);
    // The graphic area was laid out for the new size: W - 211 by H - 76.
    int x = 0, y = 0, w = 0, h = 0;
    kuvo::Get_Graphic_Area_Rect(&x, &y, &w, &h);
    EXPECT_EQ(x, 181);
    EXPECT_EQ(y, 47);
    EXPECT_EQ(w, 889) << c.script;
    EXPECT_EQ(h, 824) << c.script;
  }
}

// "Ende" saves, and writes the document only after a successful
// calculation; after a failed one it says why instead of ending silently.
TEST_F(MainSheet, EndeSavesAndWritesTheDocumentOnlyAfterASuccessfulCalculation) {
  struct Case {
    int walls;
    int error;  // -1: whatever the calculation found
  } cases[] = {{0, 1}, {2, 1}, {3, -1}};
  for (const Case& c : cases) {
    kuvo::Delete_All_Objects();
    fs::remove(component_ + ".INP");
    fs::remove(component_ + "_DOC.QDL");
    for (int i = 0; i < c.walls; ++i) Add_Wall(i + 1, i, 0, i, 3);
    Reset_Host();
    Messages().clear();
    Run("click \"Ende\"\n");
    EXPECT_TRUE(Exists(".INP")) << c.walls;
    if (c.error >= 0) {
      EXPECT_EQ(kuvo::Get_Calc_Error_Code(), c.error) << c.walls;
    }
    EXPECT_EQ(Exists("_DOC.QDL"), kuvo::Get_Calc_Error_Code() == 0) << c.walls;
    bool told = false;
    for (const auto& m : Messages())
      told = told || (m.title == "Fehler" && !m.lines.empty() &&
                      m.lines.back() == "Die Berechnung ist nicht möglich; es wurde kein Dokument geschrieben.");
    EXPECT_EQ(told, kuvo::Get_Calc_Error_Code() != 0) << c.walls;
    EXPECT_EQ(kuvo::Get_Undo_Count(), 0) << c.walls;
  }
}

TEST_F(MainSheet, PrintingAfterAFailedCalculationSaysSoAndWritesTheDocumentAllTheSame) {
  Add_Wall(1, 0, 0, 5, 0);  // one wall: not calculable
  Reset_Host();
  kuvo::Run_Print_Event(2);  // "im Viewer einsehen"
  EXPECT_EQ(g_calculations, 1);
  ASSERT_FALSE(Messages().empty());
  EXPECT_EQ(Messages()[0].title, "Fehler bei der Berechnung");
  ASSERT_EQ(Messages()[0].lines.size(), 1u);
  EXPECT_EQ(Messages()[0].lines[0], "Es konnten keine Ergebnisse ermittelt werden!");
  EXPECT_TRUE(Exists("_DOC.QDL"));
}

TEST_F(MainSheet, PrintMenuOpensTheOptionsAndWaitsAgain) {
  Three_Walls();
  kuvo::Set_Print_Switch(1, 1);
  // "keine" in the options sheet, confirmed, then the viewer.
  Run("click \"drucken\"\nclick \"optionale Einstellungen\"\nclick \"keine\"\n"
      "click \"bestätigen\"\nclick \"im Viewer einsehen\"\nclick \"Ende\"\n");
  EXPECT_EQ(kuvo::Get_Print_Switch(1), 0);
  EXPECT_EQ(kuvo::Get_Print_Switch(76), 2);
  EXPECT_TRUE(Exists("_DOC.QDL"));
  kuvo::Reset_PrintProps();
}

TEST_F(MainSheet, CloseAnsweredNoLeavesTheProgramRunning) {
  Three_Walls();
  kuvo_test::Answer_Yes() = false;
  Run("close\nclick \"Ende\"\n");
  ASSERT_FALSE(Messages().empty());
  EXPECT_EQ(Messages()[0].title, "Nachfrage");
  EXPECT_TRUE(Messages()[0].question);
  ASSERT_EQ(Messages()[0].lines.size(), 3u);
  EXPECT_EQ(Messages()[0].lines[0], "Soll die Bearbeitung wirklich");
  EXPECT_EQ(Messages()[0].lines[1], "ohne Speicherung des aktuellen");
  EXPECT_EQ(Messages()[0].lines[2], "Zustandes abgebrochen werden?");
  // The program went on to "Ende": saved.
  EXPECT_TRUE(Exists(".INP"));
}

TEST_F(MainSheet, SwitchingTheWallsToTabularStoresOneUndoSnapshotInGraphicMode) {
  Three_Walls();
  // Tab 2, then a click on the option "tabellarisch" of the left list
  // (content (28, 65), list at (12, 47)).
  Run("tab 2\nmouse 35 108 move\nmouse 35 108 down\nmouse 35 108 up\n"
      "mouse 35 300 move\nclick \"Ende\"\n");
  EXPECT_EQ(kuvo::Basics().Wand_Bearbeitung, 2);
  // "Ende" deleted the snapshots after saving; the saved file holds the
  // tabular mode.
  EXPECT_TRUE(Exists(".INP"));
  EXPECT_FALSE(Exists("_000.INP"));
}

TEST_F(MainSheet, TheTabularSnapshotHoldsTheGraphicModeSoThatUndoReturnsToThePlan) {
  Three_Walls();
  Run("tab 2\nclick \"Ende\"\n");  // the walls list has seen "grafisch"
  kuvo::Basics().Wand_Bearbeitung = 2;
  kuvo::Fill_Walls_Tab(-1);
  EXPECT_EQ(kuvo::Get_Undo_Count(), 1);
  EXPECT_EQ(kuvo::Basics().Wand_Bearbeitung, 2);
  kuvo::Fill_Walls_Tab(-1);  // no second snapshot while the mode stays
  EXPECT_EQ(kuvo::Get_Undo_Count(), 1);
  ASSERT_EQ(kuvo::Undo_Redo(1), 1);
  EXPECT_EQ(kuvo::Basics().Wand_Bearbeitung, 1);
  EXPECT_EQ(kuvo::Is_Walls_Graphic(), 1);
}

TEST_F(MainSheet, ANewElementLengthOrWidthOfZeroIsRepairedWhenTheListIsFilled) {
  struct Case {
    double length, width, length_after, width_after;
  } cases[] = {{0.0, 0.0, 0.35, 0.05}, {-1.0, 0.24, 0.35, 0.24}, {3.75, -0.1, 3.75, 0.05}};
  for (const Case& c : cases) {
    kuvo::Basics().Neue_Wand_Laenge = c.length;
    kuvo::Basics().Neue_Wand_Breite = c.width;
    kuvo::Fill_Walls_Tab(-1);
    EXPECT_DOUBLE_EQ(kuvo::Basics().Neue_Wand_Laenge, c.length_after);
    EXPECT_DOUBLE_EQ(kuvo::Basics().Neue_Wand_Breite, c.width_after);
  }
}

TEST_F(MainSheet, ImportOfWallsShowsTheWallsTabAnew) {
  Three_Walls();
  struct Case {
    int answer;
    int tab;
  } cases[] = {{1, 2}, {0, 1}};
  for (const Case& c : cases) {
    g_import_answer = c.answer;
    g_imports = 0;
    kuvo::Set_Current_Tab(1);
    Reset_Host();
    // The import button is the second picture button of the sheet.
    Run("click \"Import/Export\"\nmouse 905 110 move\nmouse 905 110 down\nmouse 905 110 up\n"
        "click \"Ende\"\n");
    EXPECT_EQ(g_imports, 1) << c.answer;
    EXPECT_EQ(kuvo::Get_Current_Tab(), c.tab) << c.answer;
    EXPECT_EQ(kuvo::Get_Last_Dispatched_Tab(), c.tab) << c.answer;
  }
}

// The export calculates first when the results are not current; "Ende"
// then finds them current.
TEST_F(MainSheet, ExportCalculatesFirstUnlessTheResultsAreCurrent) {
  Three_Walls();
  struct Case {
    const char* tab_line;
    int calculations;
  } cases[] = {{"tab 1\n", 1}, {"tab 5\n", 1}, {"tab 4\n", 1}};
  for (const Case& c : cases) {
    g_calculations = g_exports = 0;
    kuvo::Ergebnisse_veraltet();
    kuvo::Set_Current_Tab(1);
    Reset_Host();
    Run(std::string(c.tab_line) +
        "click \"Import/Export\"\nmouse 1005 110 move\nmouse 1005 110 down\nmouse 1005 110 up\n"
        "click \"Ende\"\n");
    EXPECT_EQ(g_exports, 1) << c.tab_line;
    EXPECT_EQ(g_calculations, c.calculations) << c.tab_line;
  }
}

// ---- the program itself ---------------------------------------------------

struct Program_Run {
  int exit_code = -1;
  std::string transcript;
};

class MainProgram : public kuvo_test::Model_Test {
 protected:
  Program_Run Run_Program(const std::string& script) {
    for (const char* d : {"exec", "dram", "temp", "work"}) fs::create_directories(fs::path(dir_) / d);
    kuvo_test::Write_Bytes(dir_ + "/work/run.script", script);
    Program_Run r;
    r.exit_code = kuvo::test::Run_Kuvo_Headless(dir_, "HAUS1");
    r.transcript = kuvo_test::Read_Bytes(dir_ + "/work/transcript.txt");
    return r;
  }
};

TEST_F(MainProgram, CloseAnsweredYesEndsWithoutSavingAndLeavesNoSnapshot) {
  const std::string project = "#BASICS\n";
  fs::create_directories(fs::path(dir_) / "work");
  kuvo_test::Write_Bytes(dir_ + "/work/HAUS1.INP", project);
  // A snapshot is stored by switching the walls to the tabular mode, then
  // the frame is closed.
  const Program_Run r = Run_Program(
      "tab 2\nmouse 35 108 move\nmouse 35 108 down\nmouse 35 108 up\nmouse 35 300 move\n"
      "close\nanswer yes\n");
  EXPECT_EQ(r.exit_code, 0);
  EXPECT_NE(r.transcript.find("QUESTION Nachfrage"), std::string::npos) << r.transcript;
  EXPECT_EQ(kuvo_test::Read_Bytes(dir_ + "/work/HAUS1.INP"), project);  // not written
  for (const auto& e : fs::directory_iterator(dir_ + "/work")) {
    const std::string name = e.path().filename().string();
    EXPECT_EQ(name.find("HAUS1_0"), std::string::npos) << name;
    EXPECT_NE(name, "HAUS1_RDO.INP");
    EXPECT_NE(name, "HAUS1_DOC.QDL");
  }
  const std::string history = kuvo_test::Read_Bytes(dir_ + "/work/HAUS1.HIS");
  EXPECT_NE(history.find("Bearbeitung abgebrochen"), std::string::npos) << history;
  EXPECT_EQ(history.find("Bearbeitung beendet"), std::string::npos) << history;
}

TEST_F(MainProgram, EndeWithoutWallsSavesTheProjectAndWritesNoDocument) {
  const Program_Run r = Run_Program("click \"Ende\"\n");
  EXPECT_EQ(r.exit_code, 0);
  EXPECT_TRUE(fs::exists(dir_ + "/work/HAUS1.INP"));
  EXPECT_FALSE(fs::exists(dir_ + "/work/HAUS1_DOC.QDL"));
  const std::string history = kuvo_test::Read_Bytes(dir_ + "/work/HAUS1.HIS");
  EXPECT_NE(history.find("Start der Bearbeitung"), std::string::npos);
  EXPECT_NE(history.find("Bearbeitung beendet"), std::string::npos);
}

}  // namespace
