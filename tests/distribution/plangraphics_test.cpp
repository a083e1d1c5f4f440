// The plan graphic of the rigid-slab forces (modes 1 to 3), the perspective
// of the rigid-slab reactions (modes 4 to 6) with their legends, and the
// error panel drawn instead when the splitting fails. The graphic is drawn
// into the headless frame buffer; a text counts as shown where its pixels
// stand in the frame exactly as the same text drawn alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <string>
#include <vector>

#include "calc_fixture.h"
#include "common/widgets/viewarea.h"
#include "distribution/pages.h"
#include "distribution/plangraphics.h"
#include "host/velkwin.h"

using namespace kuvo;

namespace {

constexpr int kNormal = 4096, kSub = 4098;
constexpr int kScreenW = 1280, kScreenH = 1024;
constexpr int kLegendGrey = 0x787878;  // RGB 120, 120, 120
constexpr int kBlack = 0x000000, kRed = 0xFF0000, kBlue = 0x0000FF;

// One text of a drawing as the graphic writes it: at (dx, dy) from the
// line's origin, in a font.
struct Text_Piece {
  int dx, dy, font;
  std::string text;
};
using Text_Line = std::vector<Text_Piece>;

// A legend line: the text and its subscript 8 pixels right and 2 down.
Text_Line Legend(const std::string& text, const std::string& sub) {
  return {{0, 0, kNormal, text}, {8, 2, kSub, sub}};
}
// A heading: the text twice, one pixel apart.
Text_Line Heading(const std::string& text) { return {{0, 0, kNormal, text}, {1, 0, kNormal, text}}; }
Text_Line Plain(const std::string& text) { return {{0, 0, kNormal, text}}; }

// The pixels of a line of text in one colour, as offsets from the corner of
// its bounding box, which is one pixel wider than the ink on every side:
// where the text stands, the ink pixels have the colour and the others in
// the box have not.
struct Text_Mask {
  int w = 0, h = 0;
  std::vector<std::pair<int, int>> ink, blank;
};

class Plan_Graphic : public kuvo_test::Calc_Test {
 protected:
  void SetUp() override {
    Calc_Test::SetUp();
    for (int i = 0; i < kMaxViewAreas; ++i) Release_Scrollable_Area(i);
    host::Reset_Host(kScreenW, kScreenH);
    Define_Prop_Sheet_(0, 0, kScreenW - 1, kScreenH - 1, 1, 0, "Test", 0);
    page_ = Create_Scrollable_Area(180, 0, 1200, 900, 0, 0);
    Set_Result_Page_Area(page_);
  }
  void TearDown() override {
    Set_Result_Page_Area(-1);
    for (int i = 0; i < kMaxViewAreas; ++i) Release_Scrollable_Area(i);
    Calc_Test::TearDown();
  }

  // Draws the graphic of the mode into the frame and keeps the frame.
  void Draw(int mode) {
    Draw_Results_Graphic(mode);
    Redraw_Scrollable_Area(page_);
    frame_.assign(static_cast<std::size_t>(kScreenW) * kScreenH, 0);
    for (int y = 0; y < kScreenH; ++y)
      for (int x = 0; x < kScreenW; ++x) frame_[Index(x, y)] = host::Frame_Pixel(x, y);
  }

  // Where the line stands in the kept frame in the colour: the corners of
  // its boxes (one pixel outside the ink).
  std::vector<std::pair<int, int>> Find_Text(const Text_Line& line, int colour) {
    const Text_Mask m = Mask_Of(line, colour);
    std::vector<std::pair<int, int>> found;
    if (m.w == 0) return found;
    for (int y = 0; y + m.h <= kScreenH; ++y)
      for (int x = 0; x + m.w <= kScreenW; ++x)
        if (Matches(m, x, y, colour)) found.emplace_back(x, y);
    return found;
  }
  int Count_Text(const Text_Line& line, int colour) { return static_cast<int>(Find_Text(line, colour).size()); }
  // A label of the perspective stands in blue or red by its sign.
  int Count_Label(const std::string& text) {
    return Count_Text(Plain(text), kRed) + Count_Text(Plain(text), kBlue);
  }
  int Pixel(int x, int y) const { return frame_[Index(x, y)]; }

  // Whether any pixel of the kept frame has the colour.
  bool Has_Colour(int colour) const {
    for (int p : frame_)
      if (p == colour) return true;
    return false;
  }

  // The hand storey with the walls' outlines, as the plan editor sets them.
  void Hand_Storey_With_Outlines() {
    Hand_Storey();
    for (Objekt* o = Objekt_List().Kopf; o != nullptr; o = o->next) Calc_Objekt_Outline(o);
  }

  int page_ = -1;

 private:
  static std::size_t Index(int x, int y) { return static_cast<std::size_t>(y) * kScreenW + x; }

  // The line drawn alone on a white screen (cleared again afterwards).
  static Text_Mask Mask_Of(const Text_Line& line, int colour) {
    const int white = Nearest_RGB_Color_(255, 255, 255);
    pxView_(0, 0, kScreenW - 1, kScreenH - 1);
    pxFgc_(white);
    pxRect_(0, 0, kScreenW - 1, kScreenH - 1);
    pxFgc_(Nearest_RGB_Color_((colour >> 16) & 255, (colour >> 8) & 255, colour & 255));
    const int ox = 100, oy = 100;
    for (const Text_Piece& p : line) {
      Set_RFont_(p.font);
      pxText_(ox + p.dx, oy + p.dy, p.text.c_str(), -1);
    }
    int x1 = kScreenW, y1 = kScreenH, x2 = -1, y2 = -1;
    for (int y = 0; y < 300; ++y)
      for (int x = 0; x < kScreenW; ++x)
        if (host::Frame_Pixel(x, y) == colour) {
          x1 = std::min(x1, x), x2 = std::max(x2, x);
          y1 = std::min(y1, y), y2 = std::max(y2, y);
        }
    Text_Mask m;
    if (x2 >= 0) {
      m.w = x2 - x1 + 3;
      m.h = y2 - y1 + 3;
      for (int y = 0; y < m.h; ++y)
        for (int x = 0; x < m.w; ++x)
          (host::Frame_Pixel(x1 - 1 + x, y1 - 1 + y) == colour ? m.ink : m.blank).emplace_back(x, y);
    }
    pxFgc_(white);
    pxRect_(0, 0, kScreenW - 1, kScreenH - 1);
    Set_RFont_(kNormal);
    return m;
  }

  bool Matches(const Text_Mask& m, int x0, int y0, int colour) const {
    for (const auto& [x, y] : m.ink)
      if (frame_[Index(x0 + x, y0 + y)] != colour) return false;
    for (const auto& [x, y] : m.blank)
      if (frame_[Index(x0 + x, y0 + y)] == colour) return false;
    return true;
  }

  std::vector<int> frame_;
};

// The hand storey (Calc_Test::Hand_Storey): W1 (0,0)-(4,0) C 1000,
// W2 (0,6)-(4,6) C 3000, W3 (8,0)-(8,4) C 2000, a column at (8,4).
// M = (8, 4.5), S = (5, 3); a11 = 1/4000, a22 = 1/2000, a12 = a21 = 0,
// τ = 1/27000 per kNm; g11 = 2/4e5, g22 = 2/2.2e5, g12 = g21 = 0; ν = 2/4e4.
//
// Hx = 1 kN: W1 1000/4000 = 0.25 kN, W2 0.75 kN, together 1 kN; W3 none.
// Hy = 1 kN: W3 takes all of it.
// Mz = 1 kNm: W1 1/6 kN at 4.5 m from M, W2 −1/6 kN at −1.5 m:
//   4.5/6 + 1.5/6 = 1 kNm; shown as 1000/6 = 166.7 → "167 N" each.
// The wall with the largest force is filled pure red; W1 under Hx with a
// third of it gets c = 220 − 220/3 = 146.67 → RGB 255, 146, 146. A wall
// without force is only outlined in RGB 200, 200, 200 and has no label.
// The zero shifts (a12, a21, which the splitting gives as −0) read "0".
TEST_F(Plan_Graphic, RigidSlabForcesAddUpAndTheLegendShowsTheSlab) {
  struct Label {
    const char* text;
    int count;
    int fill;       // of the wall around the label
    bool vertical;  // a wall along y, narrower than its label
  };
  const struct {
    int mode;
    std::vector<Label> labels;
    const char* shift_x;
    const char* sub_x;
    const char* shift_y;  // nullptr: a single deformation line
    const char* sub_y;
  } kCases[] = {
      {1, {{"250 N", 1, 0xFF9292, false}, {"750 N", 1, 0xFF0000, false}, {"1000 N", 0, 0, false}},
       "u    =     0.25 mm", "x", "u    =        0 mm", "y"},
      {2, {{"1000 N", 1, 0xFF0000, true}, {"250 N", 0, 0, false}, {"750 N", 0, 0, false}}, "u    =        0 mm", "x",
       "u    =      0.5 mm", "y"},
      {3, {{"167 N", 2, 0xFF0000, false}, {"0 N", 0, 0, false}}, "░    =    0.037 ë", "z", nullptr,
       nullptr},
  };
  Hand_Storey_With_Outlines();
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.mode);
    Draw(c.mode);
    EXPECT_TRUE(Has_Colour(0xC8C8C8));  // the walls without force
    for (const Label& l : c.labels) {
      const auto at = Find_Text(Plain(l.text), kBlack);
      EXPECT_EQ(static_cast<int>(at.size()), l.count) << l.text;
      // Beside the label's box (above it on a wall along y), inside the wall.
      for (const auto& [x, y] : at) EXPECT_EQ(l.vertical ? Pixel(x + 4, y - 8) : Pixel(x - 6, y + 4), l.fill) << l.text;
    }
    EXPECT_EQ(Count_Text(Heading("Schubmittelpunkt"), kLegendGrey), 1);
    EXPECT_EQ(Count_Text(Legend("x    =    8.000 m", "M"), kLegendGrey), 1);
    EXPECT_EQ(Count_Text(Legend("y    =    4.500 m", "M"), kLegendGrey), 1);
    EXPECT_EQ(Count_Text(Heading("Plattenverformungen"), kLegendGrey), 1);
    EXPECT_EQ(Count_Text(Legend(c.shift_x, c.sub_x), kLegendGrey), 1);
    if (c.shift_y != nullptr) {
      EXPECT_EQ(Count_Text(Legend(c.shift_y, c.sub_y), kLegendGrey), 1);
    }
  }
}

// The perspective of the rigid-slab reactions: the legend at the centre S
// with the slab's rotations (Mx, My) or its settlement (Vz).
//   Mx: g22·1000 = 2/220 = 0.00909 ‰ about x, g12 = 0 about y;
//   My: g21 = 0 about x, g11·1000 = 2/400 = 0.005 ‰ about y;
//   Vz: ν·1000 = 0.05 mm.
// Every line stands whole: the axis symbol, which reaches into the legend's
// square, lies below it.
TEST_F(Plan_Graphic, PerspectiveLegendAtTheCentreOfGravity) {
  const struct {
    int mode;
    Text_Line first;
    Text_Line second;  // empty: a single line
  } kCases[] = {
      {4, Legend("░    =  0.00909 ë", "x"), Legend("░    =        0 ë", "y")},
      {5, Legend("░    =        0 ë", "x"), Legend("░    =    0.005 ë", "y")},
      {6, Legend("u    =     0.05 mm", "z"), {}},
  };
  Hand_Storey_With_Outlines();
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.mode);
    Draw(c.mode);
    EXPECT_EQ(Count_Text(Heading("Schwerpunkt"), kLegendGrey), 1);
    EXPECT_EQ(Count_Text(Legend("x    =    5.000 m", "S"), kLegendGrey), 1);
    EXPECT_EQ(Count_Text(Legend("y    =    3.000 m", "S"), kLegendGrey), 1);
    EXPECT_EQ(Count_Text(Heading("Plattenverformungen"), kLegendGrey), 1);
    EXPECT_EQ(Count_Text(c.first, kLegendGrey), 1);
    if (!c.second.empty()) {
      EXPECT_EQ(Count_Text(c.second, kLegendGrey), 1);
    }
    EXPECT_EQ(Count_Text(Plain("Alle Ordinaten = 0"), kBlack), 0);
  }
}

// The reactions of the walls and the column add up to the unit load.
// Mx = 1 kNm about S (EA = 1e4 kN, Byy = 2.2e5 kNm², h = 2 m):
//   W1, W2: N = EA·dy/Byy = ∓0.136364 kN over 4 m: 0.0340909 kN/m, "34 N/m"
//     at both ends of both walls;
//   W3: N = −0.0454545 kN, M = −EI/Byy = −0.0909091 kNm: start
//     N/4 + 6M/16 → 0.0454545 "45 N/m", end 0.0227273 "23 N/m";
//   column: N = 0.0454545 kN, "45 N".
//   Σ N·dy + M = 0.409091 + 0.409091 + 0.045455 + 0.090909 + 0.045455 = 1.
// Vz = 1 kN: the column ν·EA/h = 5e-5·1e4/2 = 0.25 kN, "250 N"; each wall
//   0.0625 kN/m over 4 m: 3 × 0.25 + 0.25 = 1 kN.
TEST_F(Plan_Graphic, PerspectiveReactionsAddUpToTheUnitLoad) {
  const struct {
    int mode;
    const char* text;
    int count;
  } kCases[] = {{4, "34 N/m", 4}, {4, "45 N/m", 1}, {4, "23 N/m", 1}, {6, "250 N", 1}};
  Hand_Storey_With_Outlines();
  for (const auto& c : kCases) {
    Draw(c.mode);
    EXPECT_EQ(Count_Label(c.text), c.count) << c.mode << " " << c.text;
  }
  // The column's "45 N" (the ink of "45 N" also stands inside the wall's "45 N/m").
  Draw(4);
  EXPECT_EQ(Count_Label("45 N") - Count_Label("45 N/m"), 1);
}

// Fewer than three walls: no splitting, the error panel with its heading
// and explanation takes the place of the plan and of the perspective.
TEST_F(Plan_Graphic, FailedSplittingShowsTheErrorPanel) {
  Wall(1, 0, 0, 4, 0);
  Wall(2, 0, 6, 4, 6);
  for (int mode : {1, 2, 3, 4, 5, 6}) {
    SCOPED_TRACE(mode);
    Draw_Results_Graphic(mode);
    const Scrollable_View_Area* a = View_Area_Record(page_);
    ASSERT_NE(a, nullptr);
    bool heading = false, picture = false, custom = false;
    for (const auto& it : a->items) {
      heading |= it->kind == Item_Kind::Text && it->text == "Die Anzahl der definierten Wandscheiben ist kleiner als 3";
      picture |= it->kind == Item_Kind::Picture && it->text == "Error.bmp";
      custom |= it->kind == Item_Kind::Custom;
    }
    EXPECT_TRUE(heading);
    EXPECT_TRUE(picture);
    EXPECT_FALSE(custom);
  }
}

}  // namespace

namespace {

// The labels of the perspective view at the corners where walls meet. A
// label's box reaches from x − 2 to x + w + 2 and from y − h + 2 to y + 3
// (inclusive); with the normal font's line height h = 14 that is the rows
// y − 12 … y + 3, 16 rows, and a move is h + 3 = 17 rows, one row between
// two boxes. For labels at (100, 200), 35 pixels wide ("12 N/m" at 7 pixels a
// character), the box is 98 … 137 × 188 … 203:
//   - a second label at the same place moves one height down: 217
//     (box 205 … 220, a row free after 203);
//   - a third moves one height up: 183 (box 171 … 186);
//   - a label at (100, 215) shares the row 203 (box 203 … 218) and moves
//     down to 232; one at (140, 200) begins at 138, clear of 137, and stays.
struct Label_Case {
  const char* name;
  std::vector<Plan_Label> labels;
  std::vector<int> ys;
};

class Plan_Labels : public ::testing::TestWithParam<Label_Case> {};

TEST_P(Plan_Labels, StandOneBelowTheOther) {
  EXPECT_EQ(Place_Plan_Labels(GetParam().labels, 14), GetParam().ys);
}

INSTANTIATE_TEST_SUITE_P(
    Corners, Plan_Labels,
    ::testing::Values(Label_Case{"Alone", {{100, 200, 35}}, {200}},
                      Label_Case{"TwoAtOnePlace", {{100, 200, 35}, {100, 200, 35}}, {200, 217}},
                      Label_Case{"ThreeAtOnePlace", {{100, 200, 35}, {100, 200, 35}, {100, 200, 35}}, {200, 217, 183}},
                      Label_Case{"SharingARow", {{100, 200, 35}, {100, 215, 35}}, {200, 232}},
                      Label_Case{"SideBySide", {{100, 200, 35}, {140, 200, 35}}, {200, 200}}),
    [](const auto& info) { return std::string(info.param.name); });

// Many labels crowded round one corner end with no two boxes sharing a pixel.
TEST(Plan_Labels_Crowd, NoTwoBoxesShareAPixel) {
  std::vector<Plan_Label> labels;
  for (int i = 0; i < 8; ++i) labels.push_back({300 + 6 * (i % 3), 400 + 5 * (i % 4), 42});
  const std::vector<int> ys = Place_Plan_Labels(labels, 14);
  ASSERT_EQ(ys.size(), labels.size());
  for (std::size_t i = 0; i < labels.size(); ++i)
    for (std::size_t j = i + 1; j < labels.size(); ++j) {
      const bool x_apart = labels[i].x + labels[i].w + 2 < labels[j].x - 2 ||
                           labels[j].x + labels[j].w + 2 < labels[i].x - 2;
      const bool y_apart = ys[i] + 3 < ys[j] - 12 || ys[j] + 3 < ys[i] - 12;
      EXPECT_TRUE(x_apart || y_apart) << i << " and " << j;
    }
}

}  // namespace
