// Snap raster of dimension lines: snap rule, dialog normalisation and the
// project file section "MAS-RASTER".
#include <gtest/gtest.h>

#include <cstdio>

#include "common/files/kfile.h"
#include "host/velkwin.h"
#include "plan_fixture.h"
#include "shell/planraster.h"

using namespace kuvo;
using kuvo_test::Plan_Test;
using kuvo_test::Read_Bytes;
using kuvo_test::Write_Bytes;

namespace {

// Lines at x = 1, 3, 6 and y = 0.5, 4.5.
Mas_Raster Raster_136() {
  Mas_Raster r;
  r.Eingeblendet = 1;
  r.Anziehung = 1;
  r.nx = 3;
  r.x[0] = 1.0;
  r.x[1] = 2.0;
  r.x[2] = 3.0;
  r.ny = 2;
  r.y[0] = 0.5;
  r.y[1] = 4.0;
  Normalize_Mas_Raster(r);
  return r;
}

TEST_F(Plan_Test, RasterSnapsToTheNearestCrossing) {
  struct Case {
    int shown, attraction;
    double x, y;
    int answer;
    double sx, sy;
  } cases[] = {
      {1, 1, 5.0, 4.0, 1, 6.0, 4.5},
      {1, 1, -3.0, 100.0, 1, 1.0, 4.5},   // no distance limit of its own
      {1, 1, 2.0, 2.5, 1, 1.0, 0.5},      // midway: the earlier line wins
      {0, 1, 5.0, 4.0, 0, 5.0, 4.0},      // hidden: no snapping
      {1, 0, 5.0, 4.0, 0, 5.0, 4.0},      // no attraction
  };
  for (const Case& c : cases) {
    Mas_Raster r = Raster_136();
    r.Eingeblendet = c.shown;
    r.Anziehung = c.attraction;
    Mas_Raster_Records()[2] = r;
    Current_Mas_Raster() = 2;
    double x = c.x, y = c.y;
    EXPECT_EQ(Snap_to_Mas_Raster(&x, &y), c.answer) << c.x << " " << c.y;
    EXPECT_DOUBLE_EQ(x, c.sx);
    EXPECT_DOUBLE_EQ(y, c.sy);
  }
}

TEST_F(Plan_Test, RasterOfOneLineEachWay) {
  Mas_Raster r;
  r.Eingeblendet = r.Anziehung = 1;
  r.nx = r.ny = 1;
  r.x[0] = 2.5;
  r.y[0] = 3.5;
  Mas_Raster_Records()[0] = r;
  double x = 9.0, y = -1.0;
  EXPECT_EQ(Snap_to_Mas_Raster(&x, &y), 1);
  EXPECT_DOUBLE_EQ(x, 2.5);
  EXPECT_DOUBLE_EQ(y, 3.5);
  // Without y lines nothing snaps.
  Mas_Raster_Records()[0].ny = 0;
  EXPECT_EQ(Snap_to_Mas_Raster(&x, &y), 0);
}

TEST(PlanRaster, DialogNormalisation) {
  Mas_Raster r;
  r.nx = 3;
  r.x[0] = 1.5;
  r.x[1] = -2.0;
  r.x[2] = 3.0;
  r.ny = 50;
  Normalize_Mas_Raster(r);
  EXPECT_DOUBLE_EQ(r.x[1], 2.0);
  EXPECT_DOUBLE_EQ(r.x_Ende, 6.5);
  EXPECT_DOUBLE_EQ(r.ny, 44.0);
  double lines[MAS_RASTER_MAX_VALUES];
  ASSERT_EQ(Mas_Raster_Lines(r, false, lines), 3);
  EXPECT_DOUBLE_EQ(lines[0], 1.5);
  EXPECT_DOUBLE_EQ(lines[1], 3.5);
  EXPECT_DOUBLE_EQ(lines[2], 6.5);
  r.nx = -4;
  Normalize_Mas_Raster(r);
  EXPECT_DOUBLE_EQ(r.nx, 0.0);
}

TEST_F(Plan_Test, RasterSectionRoundTrip) {
  Mas_Raster_Records()[4] = Raster_136();
  Current_Mas_Raster() = 4;
  const std::string path = dir_ + "/r.txt";
  FILE* f = KFile_Open(path, "w");
  ASSERT_NE(f, nullptr);
  Write_Mas_Raster(f);
  std::fclose(f);
  const std::string text = Read_Bytes(path);
  EXPECT_EQ(text.rfind("\nMAS-RASTER 1\n 4\n", 0), 0u) << text;
  EXPECT_NE(text.find(" 1 1 3 2 6.000000 4.500000\n 1.000000 2.000000 3.000000\n 0.500000 4.000000\n"),
            std::string::npos)
      << text;
  Reset_Mas_Raster();
  f = KFile_Open(path, "r");
  Read_Mas_Raster(f);
  std::fclose(f);
  EXPECT_EQ(Current_Mas_Raster(), 4);
  const Mas_Raster& r = Mas_Raster_Records()[4];
  EXPECT_DOUBLE_EQ(r.nx, 3);
  EXPECT_DOUBLE_EQ(r.x[2], 3.0);
  EXPECT_DOUBLE_EQ(r.y[1], 4.0);
  EXPECT_DOUBLE_EQ(r.y_Ende, 4.5);
}

TEST_F(Plan_Test, RasterReaderBoundsIndexAndCounts) {
  // Index 7 selects the first raster. The first record announces 46 x
  // values: 44 are kept, the other two are skipped so that its y value and
  // the next record are still read right.
  std::string text = "MAS-RASTER 1\n 7\n 1 1 46 1 0 0\n";
  for (int i = 1; i <= 46; ++i) text += " " + std::to_string(i);
  text += "\n 9.5\n 1 0 1 1 2 3\n 2\n 3\n";
  for (int i = 2; i < 6; ++i) text += " 0 0 0 0 0 0\n";
  const std::string path = dir_ + "/r.txt";
  Write_Bytes(path, text);
  Current_Mas_Raster() = 3;
  FILE* f = KFile_Open(path, "r");
  Read_Mas_Raster(f);
  std::fclose(f);
  EXPECT_EQ(Current_Mas_Raster(), 0);
  const Mas_Raster& a = Mas_Raster_Records()[0];
  EXPECT_DOUBLE_EQ(a.nx, 44);
  EXPECT_DOUBLE_EQ(a.x[43], 44.0);
  EXPECT_DOUBLE_EQ(a.y[0], 9.5);
  const Mas_Raster& b = Mas_Raster_Records()[1];
  EXPECT_EQ(b.Eingeblendet, 1);
  EXPECT_DOUBLE_EQ(b.x[0], 2.0);
  EXPECT_DOUBLE_EQ(b.y[0], 3.0);
}

TEST_F(Plan_Test, MissingRasterSectionLeavesTheRecords) {
  Mas_Raster_Records()[1] = Raster_136();
  const std::string path = dir_ + "/r.txt";
  Write_Bytes(path, "#BASICS\n 1 2 3\n");
  FILE* f = KFile_Open(path, "r");
  Read_Mas_Raster(f);
  std::fclose(f);
  EXPECT_DOUBLE_EQ(Mas_Raster_Records()[1].nx, 3);
}

}  // namespace

namespace {

TEST_F(Plan_Test, PlanAidsTravelWithTheProjectFile) {
  Register_Plan_Aid_Sections();
  Mas_Raster_Records()[5] = Raster_136();
  Current_Mas_Raster() = 5;
  DXF_Sample* s = New_DXF_Sample();
  s->Nummer = 3;
  s->Name = "Übersicht.DXF";
  DXF_Sample_Settings().Aktuell = 3;
  const std::string path = dir_ + "/p.inp";
  FILE* f = KFile_Open(path, "w");
  ASSERT_NE(f, nullptr);
  Write_Project_Sections(f);
  std::fclose(f);
  const std::string bytes = Read_Bytes(path);
  const std::size_t dxf = bytes.find("\nDXF-SAMPLES\n"), mas = bytes.find("\nMAS-RASTER 1\n");
  ASSERT_NE(dxf, std::string::npos);
  ASSERT_NE(mas, std::string::npos);
  EXPECT_LT(dxf, mas);
  EXPECT_NE(bytes.find("\xAE\x9A" "bersicht.DXF\xAF"), std::string::npos) << bytes.substr(dxf, 60);  // code page 850
  Reset_Mas_Raster();
  Reset_DXF_Samples();
  f = KFile_Open(path, "r");
  Read_Project_Sections(f);
  std::fclose(f);
  EXPECT_EQ(Current_Mas_Raster(), 5);
  EXPECT_DOUBLE_EQ(Mas_Raster_Records()[5].y[1], 4.0);
  ASSERT_EQ(DXF_Sample_List().size(), 1u);
  EXPECT_EQ(DXF_Sample_List().front().Name, "Übersicht.DXF");
  EXPECT_EQ(DXF_Sample_Settings().Aktuell, 3);
  Register_Project_Section("DXF-SAMPLES", nullptr, nullptr);
  Register_Project_Section("MAS-RASTER", nullptr, nullptr);
}

}  // namespace

namespace {

// The raster sheet driven by the script: nx = 3 makes the fields x0, dx1,
// dx2 appear; x0 = 1.5, dx1 = -2 (taken as 2), dx2 = 3 give the lines at
// 1.5, 3.5 and 6.5 and x end 6.5; ny = 1 with y0 = 0.5; "Raster
// einblenden" and "Rasterpunktanziehung" switched on. The point (4.9, 2.0)
// then snaps to (3.5, 0.5): the line x = 3.5 lies 1.4 away, x = 6.5 lies
// 1.6 away. Sheet centred on 1280 x 1024: area from (365, 277).
TEST_F(Plan_Test, RasterSheetEditsTheCurrentRaster) {
  host::Reset_Host(1280, 1024);
  auto field = [](int x, int y, const char* value) {
    const std::string at = std::to_string(365 + x + 10) + " " + std::to_string(277 + y - 5);
    return "mouse " + at + " down\nmouse " + at + " up\ntype \"" + value + "\"\nkey Enter\n";
  };
  auto box = [](int x, int y) {
    const std::string at = std::to_string(365 + x + 20) + " " + std::to_string(277 + y - 4);
    return "mouse " + at + " down\nmouse " + at + " up\n";
  };
  // x list at 80, y list at 270 (field x); lines at 90, 110, 130, ...
  host::Set_Event_Script_Text(field(80, 90, "3") + field(80, 110, "1.5") + field(80, 130, "-2") +
                              field(80, 150, "3") + field(270, 90, "1") + field(270, 110, "0.5") +
                              box(250, 32) + box(250, 54) + "key Enter\n");
  Edit_Raster_Sheet();
  const Mas_Raster& r = Mas_Raster_Records()[Current_Mas_Raster()];
  EXPECT_DOUBLE_EQ(r.nx, 3.0);
  EXPECT_DOUBLE_EQ(r.x[0], 1.5);
  EXPECT_DOUBLE_EQ(r.x[1], 2.0);
  EXPECT_DOUBLE_EQ(r.x[2], 3.0);
  EXPECT_DOUBLE_EQ(r.x_Ende, 6.5);
  EXPECT_DOUBLE_EQ(r.ny, 1.0);
  EXPECT_DOUBLE_EQ(r.y[0], 0.5);
  EXPECT_EQ(r.Eingeblendet, 1);
  EXPECT_EQ(r.Anziehung, 1);
  double x = 4.9, y = 2.0;
  ASSERT_EQ(Snap_to_Mas_Raster(&x, &y), 1);
  EXPECT_DOUBLE_EQ(x, 3.5);
  EXPECT_DOUBLE_EQ(y, 0.5);
}

}  // namespace

namespace {

// The raster sheet with 20 lines each way: its lists (x and y, a field
// every 20 pixels from y 110, the last at 490) reach 500 pixels below the
// area's top, 49 more than it shows (y 277…727; its slider x 898…914). The
// last field dx19 is edited after scrolling: by a press on the slider right
// after the mouse moved onto it (the press jumps to y 720: 49 · 443 / 450 =
// 48 pixels), by the wheel over the lists or by PgDn (both to the end: 49).
TEST_F(Plan_Test, LastFieldOfTwentyLinesIsReachedByTheSliderWheelAndKeys) {
  struct Way {
    const char* name;
    const char* script;
    int offset;
  } ways[] = {
      {"slider", "mouse 906 500 move\nmouse 906 720 down\nmouse 906 720 up\n", 48},
      {"wheel", "mouse 600 500 move\nwheel -3\n", 49},
      {"PgDn", "mouse 600 500 move\nkey PgDn\n", 49},
  };
  for (const Way& w : ways) {
    host::Reset_Host(1280, 1024);
    Mas_Raster& r = Mas_Raster_Records()[Current_Mas_Raster()];
    r.nx = r.ny = 20;
    for (int i = 0; i < 20; ++i) r.x[i] = r.y[i] = 1.0;
    const std::string at = std::to_string(365 + 80 + 10) + " " + std::to_string(277 + 490 - w.offset - 5);
    host::Set_Event_Script_Text(std::string(w.script) + "mouse " + at + " down\nmouse " + at +
                                " up\ntype \"2.5\"\nkey Enter\nkey Enter\n");
    Edit_Raster_Sheet();
    EXPECT_DOUBLE_EQ(Mas_Raster_Records()[Current_Mas_Raster()].x[19], 2.5) << w.name;
    EXPECT_DOUBLE_EQ(Mas_Raster_Records()[Current_Mas_Raster()].x[18], 1.0) << w.name;
  }
}

}  // namespace
