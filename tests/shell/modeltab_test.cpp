// Building model tab: roof orientation, the roof-shape picker, the wind
// sub-entries of the tree; the zone program start of the Import/Export
// sheet.
#include "shell/modeltab.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "host/env.h"
#include "host/velkwin.h"
#include "model/model_fixture.h"
#include "shell/importexport.h"
#include "model/project.h"

namespace {

using namespace kuvo;

TEST(RoofShape, OrientationFollowsTheLongerSideOfThePlan) {
  struct Case {
    int shape;
    double Lx, Ly;
    int expected;
  } cases[] = {
      {5, 12.0, 10.0, 6},  // hipped roof, plan longer in x
      {5, 10.0, 12.0, 5},
      {6, 10.0, 12.0, 5},
      {6, 12.0, 10.0, 6},
      {5, 10.0, 10.0, 5},  // square: as chosen
      {6, 10.0, 10.0, 6},
      {1, 12.0, 10.0, 1},  // other shapes are not turned
      {11, 12.0, 10.0, 10},
      {-3, 12.0, 10.0, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Oriented_Roof_Shape(c.shape, c.Lx, c.Ly), c.expected) << c.shape << " " << c.Lx;
}

TEST(RoofShape, ClickAreasOfThePicture) {
  struct Case {
    int x, y;
    int shape;
  } cases[] = {{23, 47, 0},   {114, 105, 0}, {180, 70, 1},  {180, 150, 2}, {290, 70, 3},
               {290, 150, 4}, {400, 80, 5},  {400, 150, 6}, {70, 245, 7},  {176, 244, 8},
               {287, 250, 9}, {394, 245, 10}, {10, 10, -1}, {130, 110, -1}, {440, 112, -1}};
  for (const Case& c : cases) EXPECT_EQ(Roof_Shape_at(c.x, c.y), c.shape) << c.x << "," << c.y;
}

TEST(RoofShape, PickerStoresTheOrientedShapeAndCloseKeepsIt) {
  // The picker is centred on the screen: 492 x 354 pixels, the picture at
  // (+10, +30) from its corner (394, 335).
  struct Case {
    const char* script;
    double Lx, Ly;
    int before, after;
  } cases[] = {
      {"mouse 802 446 down\nmouse 802 446 up\n", 12.0, 10.0, 1, 6},  // shape 5, Lx > Ly
      {"mouse 802 446 down\nmouse 802 446 up\n", 10.0, 12.0, 1, 5},
      {"mouse 472 441 down\nmouse 472 441 up\n", 12.0, 10.0, 3, 0},  // flat roof
      {"key Esc\n", 12.0, 10.0, 3, 3},
  };
  for (const Case& c : cases) {
    host::Reset_Host(1280, 1024);
    host::Set_Event_Script_Text(c.script);
    Basics().Lx = c.Lx;
    Basics().Ly = c.Ly;
    Basics().Dachform = c.before;
    Edit_Roof_Shape();
    EXPECT_EQ(Basics().Dachform, c.after) << c.script;
  }
  Reset_Project_Data();
}

TEST(ModelTree, WindSubEntriesFollowTheDirectionSwitches) {
  struct Case {
    std::array<int, 4> switches;  // links, rechts, vorne, hinten
    std::vector<int> entries;     // 1 links, 2 rechts, 3 vorne, 4 hinten, 5 summary
  } cases[] = {
      {{1, 1, 1, 1}, {1, 2, 3, 4, 5}},
      {{1, 1, 0, 1}, {1, 2, 4, 5}},  // "vorne" off
      {{1, 1, 1, 0}, {1, 2, 3, 5}},  // "hinten" off
      {{0, 0, 0, 0}, {5}},
  };
  for (const Case& c : cases) {
    for (int k = 0; k < 4; ++k) Basics().Wind.Windrichtung_aktiv[k] = c.switches[static_cast<std::size_t>(k)];
    int out[5] = {0, 0, 0, 0, 0};
    const int n = Visible_Wind_Sub_Entries(out);
    EXPECT_EQ(std::vector<int>(out, out + n), c.entries);
  }
  Reset_Project_Data();
}

TEST(ModelTree, PalettesAreTheListedColours) {
  const int* a = Page_Colors();
  const int* b = Page_Colors_B();
  const int* c = Page_Colors_C();
  EXPECT_EQ(a[1], Nearest_Color_Index_(0, 64, 128));
  EXPECT_EQ(a[4], Nearest_Color_Index_(113, 175, 229));
  EXPECT_EQ(b[1], Nearest_Color_Index_(64, 192, 64));
  EXPECT_EQ(c[2], Nearest_Color_Index_(229, 175, 113));
  EXPECT_EQ(c[4], Nearest_Color_Index_(255, 255, 255));
}

class ZoneProgram : public kuvo_test::Model_Test {};

TEST_F(ZoneProgram, MissingProgramIsReportedAndPathIsUnderExec) {
  host::Reset_Host(1280, 1024);
  setenv("JZT_EXEC", dir_.c_str(), 1);
  EXPECT_EQ(ZIMP_Program_Path(), dir_ + "/7R-ZIMP/ZIMP.EXE");
  Start_ZIMP();
  ASSERT_EQ(kuvo_test::Messages().size(), 1u);
  EXPECT_EQ(kuvo_test::Messages()[0].title, "Fehler");
  EXPECT_EQ(kuvo_test::Messages()[0].lines,
            (std::vector<std::string>{"Das Programm 7R-ZIMP (Wind- und Schneelastzonen) kann nicht gestartet werden:",
                                      dir_ + "/7R-ZIMP/ZIMP.EXE", "Die Datei ist nicht vorhanden.",
                                      "Bitte prüfen Sie die Installation."}));
  unsetenv("JZT_EXEC");
  EXPECT_EQ(ZIMP_Program_Path(), "");
}

// A second start while the zone program runs does not start a second
// instance: the running program is found by the window title it was
// started with, and its window is brought forward; headless that cannot be
// done, and a message says so. The stand-in counts its starts and runs
// until its "go" file exists.
TEST_F(ZoneProgram, ASecondStartFindsTheRunningProgram) {
  const std::string transcript = dir_ + "/transcript.txt";
  host::Reset_Host(1280, 1024);
  host::Set_Transcript_File(transcript);
  setenv("JZT_EXEC", dir_.c_str(), 1);
  std::filesystem::create_directories(dir_ + "/7R-ZIMP");
  const std::string zimp = dir_ + "/7R-ZIMP/ZIMP.EXE";
  std::ofstream(zimp) << "#!/bin/sh\nd=$(dirname \"$0\")\necho start >> \"$d/starts\"\n"
                         "while [ ! -f \"$d/go\" ]; do sleep 0.02; done\n";
  std::filesystem::permissions(zimp, std::filesystem::perms::owner_all);
  Start_ZIMP();
  const int pid = JZTFindStartedTool_("ZIMP.EXE");
  ASSERT_GT(pid, 0);
  Start_ZIMP();
  EXPECT_EQ(JZTFindStartedTool_("ZIMP.EXE"), pid);
  std::ofstream(dir_ + "/7R-ZIMP/go") << "go";
  for (int i = 0; i < 500 && CheckJZTProcess_(pid) != 0; ++i) JZTSleep_(20);
  host::Set_Transcript_File("");
  unsetenv("JZT_EXEC");
  EXPECT_EQ(kuvo_test::Read_Bytes(dir_ + "/7R-ZIMP/starts"), "start\n");
  const std::string text = kuvo_test::Read_Bytes(transcript);
  EXPECT_EQ(text,
            "MESSAGE Warnung\n"
            "| ZIMP.EXE läuft bereits; sein Fenster lässt sich hier nicht nach vorn holen.\n"
            "END\n");
}

}  // namespace
