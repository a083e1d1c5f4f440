// The two sheets of the openings driven by event scripts on the headless
// host, the places of the number fields over the shape previews, the shape
// icons of the list, and the slab view surviving a repaint of its area.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <regex>
#include <string>
#include <vector>

#include "common/widgets/viewarea.h"
#include "host/backend.h"
#include "host/velkwin.h"
#include "lastschema_fixture.h"
#include "tests/headless_run.h"

namespace {

namespace fs = std::filesystem;
using namespace kuvo;
using lastschema_test::Lastschema_Test;

// Where the sheets stand on a 1280 × 1024 screen (both are centred the
// first time): "Fehlflächen definieren" 560 × 420, "Fehlfläche erzeugen"
// 240 × 155.
constexpr int kEdit_X1 = 640 - 280, kEdit_Y1 = 512 - 210;
constexpr int kSel_X1 = 640 - 120, kSel_Y1 = 512 - 77;
// Content origin of the preview area (sheet x1 + 228, y1 + 30, inside its
// one-pixel frame).
constexpr int kProps_X = kEdit_X1 + 228, kProps_Y = kEdit_Y1 + 30;
// The middle of the delete button's red cross (cell pixel 14, 11).
constexpr int kDelete_X = kEdit_X1 + 10 + 30 + 14, kDelete_Y = kEdit_Y1 + 30 + 11;

std::vector<std::uint32_t> g_delete_pixels;  // at every wait of the host
void Capture(const std::uint32_t* pixels, int width, int) {
  g_delete_pixels.push_back(pixels[kDelete_Y * width + kDelete_X]);
}

class Blaetter : public Lastschema_Test {
 protected:
  void SetUp() override {
    Lastschema_Test::SetUp();
    for (int i = 0; i < kMaxViewAreas; ++i) Release_Scrollable_Area(i);
    kuvo::host::Reset_Host(1280, 1024);
    // The program's pictures come from EXEC/7R-KUVO/DATA.
    exec_ = fs::temp_directory_path() / ("kuvo_blaetter_" + std::to_string(getpid()));
    fs::remove_all(exec_);
    fs::create_directories(exec_ / "7R-KUVO");
    fs::create_directory_symlink(fs::path(KUVO_SOURCE_DIR) / "data", exec_ / "7R-KUVO" / "DATA");
    const char* old = std::getenv("JZT_EXEC");
    had_exec_ = old != nullptr;
    if (had_exec_) old_exec_ = old;
    setenv("JZT_EXEC", exec_.c_str(), 1);
    g_delete_pixels.clear();
  }
  void TearDown() override {
    kuvo::host::Set_Frame_Presenter(nullptr);
    for (int i = 0; i < kMaxViewAreas; ++i) Release_Scrollable_Area(i);
    if (had_exec_) {
      setenv("JZT_EXEC", old_exec_.c_str(), 1);
    } else {
      unsetenv("JZT_EXEC");
    }
    fs::remove_all(exec_);
    Lastschema_Test::TearDown();
  }
  // A click on a number field of the preview at its place (x, base line y).
  static std::string Field(int x, int y, const char* value) {
    const int sx = kProps_X + x + 15, sy = kProps_Y + y - 5;
    return "mouse " + std::to_string(sx) + " " + std::to_string(sy) + " move\nmouse " + std::to_string(sx) +
           " " + std::to_string(sy) + " down\nmouse " + std::to_string(sx) + " " + std::to_string(sy) +
           " up\ntype \"" + value + "\"\nkey Enter\n";
  }
  // "Fehlfläche erzeugen": opens the picture choice, moves down to the
  // shape and confirms with OK.
  static std::string Choose_Shape(int form) {
    const int sx = kSel_X1 + 140 + 4 + 30, sy = kSel_Y1 + 35 + 4 + 25;
    std::string s = "mouse " + std::to_string(sx) + " " + std::to_string(sy) + " move\nmouse " +
                    std::to_string(sx) + " " + std::to_string(sy) + " down\nmouse " + std::to_string(sx) + " " +
                    std::to_string(sy) + " up\n";
    for (int i = 0; i < form; ++i) s += "key Down\n";
    return s + "key Enter\nclick \"OK\"\n";
  }
  fs::path exec_;
  bool had_exec_ = false;
  std::string old_exec_;
};

TEST_F(Blaetter, OpeningMadeThroughBothSheetsTakesItsShapeAndNumbers) {
  // Slab 10 × 8 m. Shape 12 "Rechteck innen" with x0 = 2, b = 3, y0 = 3,
  // h = 4: x0 + b = 5 ≤ 9.9 and y0 + h = 7 ≤ 7.9, so it stays active, and
  // its polygon runs from (2, 3) to (5, 7).
  Sync_Current_Lastschema();
  int x0x, x0y, bx, by, y0x, y0y, hx, hy;
  ASSERT_TRUE(Fehlflaeche_Feldlage(FF_INNEN, 0, &x0x, &x0y));
  ASSERT_TRUE(Fehlflaeche_Feldlage(FF_INNEN, 1, &bx, &by));
  ASSERT_TRUE(Fehlflaeche_Feldlage(FF_INNEN, 2, &y0x, &y0y));
  ASSERT_TRUE(Fehlflaeche_Feldlage(FF_INNEN, 3, &hx, &hy));
  kuvo::host::Set_Event_Script_Text("click \"neue Fehlfläche erzeugen\"\n" + Choose_Shape(FF_INNEN) +
                                    Field(x0x, x0y, "2") + Field(bx, by, "3") + Field(y0x, y0y, "3") +
                                    Field(hx, hy, "4") + "click \"bestätigen\"\n");
  Edit_Fehlflaechen();
  const Lastschema_Arbeitskopie& w = Lastschema_Working();
  ASSERT_EQ(w.Anzahl_Fehlflaechen, 1);
  const Fehlflaeche* f = w.Erste_Fehlflaeche;
  EXPECT_EQ(w.Aktuelle_Fehlflaeche, f);
  EXPECT_EQ(f->Form, FF_INNEN);
  EXPECT_EQ(f->Aktiv, 1);
  EXPECT_DOUBLE_EQ(f->x0, 2.0);
  EXPECT_DOUBLE_EQ(f->b, 3.0);
  EXPECT_DOUBLE_EQ(f->y0, 3.0);
  EXPECT_DOUBLE_EQ(f->h, 4.0);
  ASSERT_EQ(f->Eckenzahl, 4);  // validated when the sheet ended
  EXPECT_DOUBLE_EQ(f->Ecke_x[0], 2.0);
  EXPECT_DOUBLE_EQ(f->Ecke_y[0], 3.0);
  EXPECT_DOUBLE_EQ(f->Ecke_x[2], 5.0);
  EXPECT_DOUBLE_EQ(f->Ecke_y[2], 7.0);
  EXPECT_TRUE(lastschema_test::Nachrichten().empty());
}

TEST_F(Blaetter, NumbersOfAnInvalidOpeningAreSwitchedOffWhenTheSheetEnds) {
  // Shape 9 "Rechteck am Rand rechts" with b = 10 on a slab 10 m wide:
  // b > W − 0.1 = 9.9, so the validation switches it off with its message.
  Sync_Current_Lastschema();
  int bx, by, y0x, y0y, hx, hy;
  ASSERT_TRUE(Fehlflaeche_Feldlage(FF_RAND_RECHTS, 1, &bx, &by));
  ASSERT_TRUE(Fehlflaeche_Feldlage(FF_RAND_RECHTS, 2, &y0x, &y0y));
  ASSERT_TRUE(Fehlflaeche_Feldlage(FF_RAND_RECHTS, 3, &hx, &hy));
  kuvo::host::Set_Event_Script_Text("click \"neue Fehlfläche erzeugen\"\n" + Choose_Shape(FF_RAND_RECHTS) +
                                    Field(bx, by, "10") + Field(y0x, y0y, "1") + Field(hx, hy, "2") +
                                    "key Enter\n");
  Edit_Fehlflaechen();
  const Fehlflaeche* f = Lastschema_Working().Erste_Fehlflaeche;
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->Form, FF_RAND_RECHTS);
  EXPECT_DOUBLE_EQ(f->b, 10.0);
  EXPECT_EQ(f->Aktiv, 0);
  ASSERT_EQ(lastschema_test::Nachrichten().size(), 1u);
  EXPECT_EQ(lastschema_test::Nachrichten()[0].lines[1], "wegen unzulässiger Werte deaktiviert!");
}

TEST_F(Blaetter, DeleteButtonIsGreyWithoutCurrentOpening) {
  // The cross of the delete button is red (200, 40, 40) while it is active,
  // grey (150, 150, 150) while it is not: grey before the first opening,
  // red once it exists, grey again after it was deleted.
  Sync_Current_Lastschema();
  kuvo::host::Set_Frame_Presenter(Capture);
  kuvo::host::Set_Event_Script_Text("click \"neue Fehlfläche erzeugen\"\n" +
                                    Choose_Shape(0) + "click \"ausgewählte Fehlfläche löschen\"\n" +
                                    "click \"bestätigen\"\n");
  Edit_Fehlflaechen();
  EXPECT_EQ(Lastschema_Working().Anzahl_Fehlflaechen, 0);
  EXPECT_EQ(Lastschema_Working().Aktuelle_Fehlflaeche, nullptr);
  const std::uint32_t grey = 0x969696, red = 0xC82828;
  ASSERT_FALSE(g_delete_pixels.empty());
  EXPECT_EQ(g_delete_pixels.front(), grey);
  bool was_red = false;
  for (std::uint32_t p : g_delete_pixels) was_red |= p == red;
  EXPECT_TRUE(was_red);
  // The last wait is the one on "bestätigen", after the deletion.
  EXPECT_EQ(g_delete_pixels.back(), grey);
}

TEST_F(Blaetter, InactiveDeleteButtonCannotBeClicked) {
  Sync_Current_Lastschema();
  EXPECT_EXIT(
      {
        kuvo::host::Set_Event_Script_Text("click \"ausgewählte Fehlfläche löschen\"\n");
        Edit_Fehlflaechen();
        std::exit(0);
      },
      ::testing::ExitedWithCode(4), "");
}

TEST_F(Blaetter, CalculatorIsStartedFromTheExecFolder) {
  // Without the tool a message says so; with an executable JZTCALC in the
  // EXEC folder it is started (it writes a mark file) and nothing is said.
  Start_JZT_Taschenrechner();
  ASSERT_EQ(lastschema_test::Nachrichten().size(), 1u);
  EXPECT_EQ(lastschema_test::Nachrichten()[0].title, "Fehler");
  EXPECT_EQ(lastschema_test::Nachrichten()[0].lines,
            (std::vector<std::string>{"Das Programm JZTCALC (Taschenrechner) kann nicht gestartet werden:",
                                      (exec_ / "JZTCALC").string(), "Die Datei ist nicht vorhanden.",
                                      "Bitte prüfen Sie die Installation."}));
  lastschema_test::Nachrichten().clear();

  const fs::path mark = exec_ / "gestartet";
  const fs::path tool = exec_ / "JZTCALC";
  {
    std::ofstream t(tool);
    t << "#!/bin/sh\ntouch '" << mark.string() << "'\n";
  }
  fs::permissions(tool, fs::perms::owner_all);
  kuvo::host::Set_Event_Script_Text("click \"JZT-Taschenrechner\"\nclick \"bestätigen\"\n");
  Sync_Current_Lastschema();
  Edit_Fehlflaechen();
  EXPECT_TRUE(lastschema_test::Nachrichten().empty());
  for (int i = 0; i < 200 && !fs::exists(mark); ++i) usleep(10000);
  EXPECT_TRUE(fs::exists(mark));
}

TEST(Fehlflaeche_Felder, EveryUsedParameterHasItsOwnFieldInsideThePreview) {
  // Parameters of the shapes: 0–7 x0 and y0 (width and depth from the
  // corner), 8 and 10 x0, b, h, 9 and 11 y0, b, h, 12 all four.
  const bool uses[13][4] = {{1, 0, 1, 0}, {1, 0, 1, 0}, {1, 0, 1, 0}, {1, 0, 1, 0}, {1, 0, 1, 0},
                            {1, 0, 1, 0}, {1, 0, 1, 0}, {1, 0, 1, 0}, {1, 1, 0, 1}, {0, 1, 1, 1},
                            {1, 1, 0, 1}, {0, 1, 1, 1}, {1, 1, 1, 1}};
  for (int form = 0; form < ANZAHL_FEHLFLAECHEN_FORMEN; ++form) {
    struct Box {
      int x1, y1, x2, y2;
    };
    std::vector<Box> boxes;
    for (int p = 0; p < 4; ++p) {
      int x = -1, y = -1;
      ASSERT_EQ(Fehlflaeche_Feldlage(form, p, &x, &y), uses[form][p]) << form << " " << p;
      ASSERT_EQ(Fehlflaeche_Uses_Parameter(form, p), uses[form][p]);
      if (!uses[form][p]) continue;
      // A field "%5.2f" of 5 characters of 7 pixels with its frame
      // (7 pixels beside, 13 above and 5 below the base line).
      const Box b{x - 7, y - 13, x + 35 + 7, y + 5};
      EXPECT_GE(b.x1, 0) << form << " " << p;
      EXPECT_GE(b.y1, 0) << form << " " << p;
      EXPECT_LE(b.x2, 302) << form << " " << p;
      EXPECT_LE(b.y2, 301) << form << " " << p;
      for (const Box& o : boxes) {
        const bool apart = b.x2 < o.x1 || o.x2 < b.x1 || b.y2 < o.y1 || o.y2 < b.y1;
        EXPECT_TRUE(apart) << "fields overlap in shape " << form;
      }
      boxes.push_back(b);
    }
  }
  int x = 0, y = 0;
  EXPECT_FALSE(Fehlflaeche_Feldlage(13, 0, &x, &y));
  EXPECT_FALSE(Fehlflaeche_Feldlage(-1, 0, &x, &y));
}

bool Bit(const TreeView_Layer& l, int x, int y) {
  return (l.bits[y * l.bytes_per_row + x / 8] & (0x80 >> (x % 8))) != 0;
}

TEST(Fehlflaeche_Icons, LayersFollowTheShape) {
  kuvo::host::Reset_Host(1280, 1024);
  // Shape 12 (inside): black outline and light blue opening, no border
  // edge, so no grey layer.
  const TreeView_Image* innen = Init_Fehlflaeche_Icon(FF_INNEN);
  ASSERT_NE(innen, nullptr);
  EXPECT_EQ(innen->layers, 2);
  EXPECT_EQ(innen->colours[0], Nearest_Color_Index_(0, 0, 0));
  EXPECT_EQ(innen->colours[1], Nearest_Color_Index_(166, 202, 240));
  EXPECT_EQ(innen->layer[0].width, 15);
  EXPECT_EQ(innen->layer[0].height, 11);
  EXPECT_TRUE(Bit(innen->layer[1], 7, 5));   // the opening in the middle
  EXPECT_FALSE(Bit(innen->layer[1], 1, 1));  // the slab around it
  EXPECT_TRUE(Bit(innen->layer[0], 0, 0));   // the slab's outline
  EXPECT_EQ(Init_Fehlflaeche_Icon(FF_INNEN), innen);  // made once

  // Shape 4 (rectangle at the top left corner, 7 × 6 pixels): grey where its
  // edges lie on the border, black along the slab's remaining outline.
  const TreeView_Image* ecke = Init_Fehlflaeche_Icon(FF_RECHTECK_OBEN_LINKS);
  ASSERT_NE(ecke, nullptr);
  EXPECT_EQ(ecke->layers, 3);
  EXPECT_EQ(ecke->colours[1], Nearest_Color_Index_(192, 192, 192));
  EXPECT_TRUE(Bit(ecke->layer[2], 2, 2));    // inside the opening
  EXPECT_FALSE(Bit(ecke->layer[2], 12, 8));  // the loaded slab
  EXPECT_TRUE(Bit(ecke->layer[1], 3, 0));    // top border beside the corner
  EXPECT_FALSE(Bit(ecke->layer[0], 3, 0));
  EXPECT_TRUE(Bit(ecke->layer[0], 12, 0));   // outline beyond the opening
  EXPECT_EQ(Init_Fehlflaeche_Icon(13), nullptr);
}

TEST_F(Blaetter, SlabViewIsPaintedAgainWhenTheAreaIsRepainted) {
  // Slab 10 × 8 in an area of 740 × 620 pixels: S = min(600 / 10, 480 / 8)
  // = 60 px/m, the plan centre (5, 4) at the middle of the inner frame.
  // The wall along "oben" lies on the pixel row of y = 0.
  Define_Prop_Sheet_(0, 0, 1279, 1023, 1, 0, "Test", 0);
  const int area = Create_Scrollable_Area(100, 100, 840, 720, 0, 0);
  ASSERT_GE(area, 0);
  Wall(1, 0, 0, 10, 0);
  Wall(2, 0, 8, 10, 8);
  Sync_Current_Lastschema();
  Clear_Area_Items(area);
  Draw_Deckenplatte(area);
  Update_Scrollable_Area(area);
  ASSERT_EQ(Calc_Lasteinflussflaechen(1), 1);
  const Deckenplatte_Transform& t = Deckenplatte_View_Transform();
  ASSERT_DOUBLE_EQ(t.S, 60.0);
  const int wall_x = static_cast<int>((5.0 - t.X0) * t.S + t.PX0);
  const int wall_y = static_cast<int>((0.0 - t.Y0) * t.S + t.PY0);
  // The border between the two walls runs at y = 4 m (dark red).
  const int border_y = static_cast<int>((4.0 - t.Y0) * t.S + t.PY0);
  EXPECT_EQ(kuvo::host::Frame_Pixel(wall_x, wall_y), 0x000000);
  // Wipe the screen and let the host paint the area from its items.
  pxFgc_(Nearest_RGB_Color_(255, 255, 255));
  pxRect_(0, 0, 1279, 1023);
  Redraw_Scrollable_Area(area);
  EXPECT_EQ(kuvo::host::Frame_Pixel(wall_x, wall_y), 0x000000);
  bool border = false;
  for (int dy = -1; dy <= 1; ++dy) border |= kuvo::host::Frame_Pixel(wall_x + 3, border_y + dy) == 0xD20000;
  EXPECT_TRUE(border);
  // Drawing again does not add a second painting item.
  Draw_Deckenplatte(area);
  int items = 0;
  for (const auto& it : View_Area_Record(area)->items) items += it->kind == Item_Kind::Custom;
  EXPECT_EQ(items, 1);
}

TEST_F(Blaetter, OpeningAlongTheBorderShowsNoLineOnTheBorderSide) {
  // Slab 10 × 8 at 60 px/m; shape 8 "Rechteck am Rand oben" with x0 = 2,
  // b = 3, h = 2: its edge on the slab's "oben" side is not drawn (the fill
  // covers the slab's outline there), its inner edge at y = 2 m is black.
  Define_Prop_Sheet_(0, 0, 1279, 1023, 1, 0, "Test", 0);
  const int area = Create_Scrollable_Area(100, 100, 840, 720, 0, 0);
  ASSERT_GE(area, 0);
  Sync_Current_Lastschema();
  Fehlflaeche* f = New_Fehlflaeche();
  f->Form = FF_RAND_OBEN;
  f->Aktiv = 1;
  f->x0 = 2;
  f->b = 3;
  f->h = 2;
  Clear_Area_Items(area);
  Draw_Deckenplatte(area);
  const Deckenplatte_Transform& t = Deckenplatte_View_Transform();
  auto px = [&](double x) { return static_cast<int>((x - t.X0) * t.S + t.PX0); };
  auto py = [&](double y) { return static_cast<int>((y - t.Y0) * t.S + t.PY0); };
  EXPECT_EQ(kuvo::host::Frame_Pixel(px(3.5), py(2.0)), 0x000000);  // inner edge
  EXPECT_NE(kuvo::host::Frame_Pixel(px(3.5), py(0.0)), 0x000000);  // border side
  EXPECT_EQ(kuvo::host::Frame_Pixel(px(7.0), py(0.0)), 0x000000);  // slab outline beside it
}

// ---- the program itself: the slab page of the walls tab -----------------

std::string Read_All(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

TEST(Programm_Deckenplatte, OpeningEnteredThroughTheSlabViewIsSaved) {
  // The example building (skin 12 × 10 m) on the slab page of tab 2: the
  // button "Aussparungen" opens "Fehlflächen definieren", a new opening of
  // shape 12 gets x0 = 2, b = 3, y0 = 3, h = 4 and is confirmed; the project
  // is saved. The screenshots stay in the build folder for a look.
  const fs::path exe = fs::path(KUVO_BINARY_DIR) / "kuvo";
  if (!fs::exists(exe)) GTEST_SKIP() << "the program is not built";
  const fs::path dir = fs::path(KUVO_BINARY_DIR) / "lastschema_screens";
  fs::remove_all(dir);
  for (const char* d : {"exec/7R-KUVO", "dram", "temp", "work"}) fs::create_directories(dir / d);
  fs::create_directory_symlink(fs::path(KUVO_SOURCE_DIR) / "data", dir / "exec/7R-KUVO/DATA");
  fs::copy_file(fs::path(KUVO_SOURCE_DIR) / "tests/shell/haus1/HAUS1.INP", dir / "work/HAUS1.INP");

  auto click = [](int x, int y) {
    const std::string p = std::to_string(x) + " " + std::to_string(y);
    return "mouse " + p + " move\nmouse " + p + " down\nmouse " + p + " up\n";
  };
  auto field = [&](int param, const char* value) {
    int x = 0, y = 0;
    Fehlflaeche_Feldlage(FF_INNEN, param, &x, &y);
    return click(kProps_X + x + 15, kProps_Y + y - 5) + "type \"" + value + "\"\nkey Enter\n";
  };
  std::string script = "tab 2\n" + click(78, 133) +  // tree entry "Deckenplatte"
                       "screenshot slab-view.png\n" + click(91, 369) +  // "Aussparungen"
                       "screenshot openings-empty.png\nclick \"neue Fehlfläche erzeugen\"\n" +
                       click(kSel_X1 + 174, kSel_Y1 + 64) + "screenshot shape-popup.png\n";
  for (int i = 0; i < FF_INNEN; ++i) script += "key Down\n";
  script += "key Enter\nscreenshot shape-chosen.png\nclick \"OK\"\n" + field(0, "2") + field(1, "3") +
            field(2, "3") + field(3, "4") + "screenshot openings-filled.png\nclick \"bestätigen\"\n" +
            "screenshot slab-with-opening.png\n" + click(26, 467) +  // "tabellarisch"
            "screenshot ordinates-panel.png\n" + click(26, 211) +    // "direkte Eingabe"
            "screenshot direct-panel.png\nclick \"speichern\"\n" +
            "expect-message \"Der aktuelle Datenzustand wurde gesichert.\"\nclose\nanswer yes\n";
  std::ofstream(dir / "work/run.script") << script;

  const int exit_code = kuvo::test::Run_Kuvo_Headless(
      dir.string(), "HAUS1",
      {{"JZT_DATA", KUVO_SOURCE_DIR "/data"}, {"JZT_HOME", (dir / "work").string()},
       {"JZT_ROOT", (dir / "work").string()}});
  EXPECT_EQ(exit_code, 0) << Read_All(dir / "work/transcript.txt");
  for (const char* png : {"slab-view.png", "openings-empty.png", "shape-popup.png", "openings-filled.png",
                          "slab-with-opening.png", "ordinates-panel.png", "direct-panel.png"})
    EXPECT_TRUE(fs::exists(dir / "work" / png)) << png;
  // The saved scheme: one opening, shape 12, active, x0 b y0 h.
  const std::string inp = Read_All(dir / "work/HAUS1.INP");
  const std::size_t sec = inp.find("#PLATESHEMES");
  ASSERT_NE(sec, std::string::npos);
  EXPECT_NE(inp.find(" 12 1 2.000000 3.000000 3.000000 4.000000 0\n", sec), std::string::npos)
      << inp.substr(sec, 400);
  // "direkte Eingabe" was ticked: the scheme is saved with its direct flag
  // and a direct array (one opening, edge distances, 1, flag 1, array 1),
  // followed by one entry per wall and column of the example (11).
  const std::regex head(R"( 1 -?[0-9.]+ -?[0-9.]+ -?[0-9.]+ -?[0-9.]+ 1 1 1\n((    [0-9]+ -?[0-9.]+ -?[0-9.]+\n){11}) 0\n)");
  EXPECT_TRUE(std::regex_search(inp.substr(sec), head)) << inp.substr(sec, 800);
}

}  // namespace
