// The screens of the example building as a person sees them: the program
// runs headless on examples/haus1 (as scripts/run-example does), takes a
// screenshot of tabs 1 to 4 and the pixels are checked where the faults
// were seen: unreadable indices on tab 1, numbers touching their oval on
// tab 2, the exponent of the compliance table on tab 3 and the empty band
// under the tabs on tab 4. The same run presses F1 and "Hilfe" on the main
// sheet: with no help file installed both say so.
//
// Positions are those of the 1280 x 1024 screen of the example: the model
// page, the plan and the info panel are centred in the graphic area, so
// they stand at the same pixels in every run.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/headless_run.h"
#include "tests/png_picture.h"

namespace fs = std::filesystem;

namespace {

// A screenshot with the test of a text's ink.
struct Picture : kuvo_test::Png_Picture {
  // Dark enough to be ink of a text (the sum of the channels below 600).
  bool Ink(int x, int y) const {
    const std::uint32_t c = At(x, y);
    return ((c >> 16) & 0xFF) + ((c >> 8) & 0xFF) + (c & 0xFF) < 600;
  }
};


std::string Read_Text(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

class Example_Screens : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    char templ[] = "/tmp/kuvo_screens_XXXXXX";
    ASSERT_NE(mkdtemp(templ), nullptr);
    root_ = templ;
    const std::string src = KUVO_SOURCE_DIR;
    fs::create_directories(root_ + "/exec/7R-KUVO");
    fs::create_directories(root_ + "/dram");
    fs::create_directories(root_ + "/temp");
    fs::create_directory_symlink(src + "/data", root_ + "/exec/7R-KUVO/DATA");
    fs::copy(src + "/examples/haus1", root_ + "/work", fs::copy_options::recursive);
    std::ofstream(root_ + "/work/run.script")
        << "screenshot tab1.png\n"
           "tab 2\n"
           "screenshot tab2.png\n"
           "tab 3\n"
           "screenshot tab3.png\n"
           "tab 4\n"
           "screenshot tab4.png\n"
           "tab 1\n"
           "key F1\n"
           "expect-message \"Siehe Benutzerhandbuch\"\n"
           "click \"Hilfe\"\n"
           "expect-message \"Siehe Benutzerhandbuch\"\n"
           "close\n"
           "answer yes\n";
    exit_code_ = kuvo::test::Run_Kuvo_Headless(
        root_, "HAUS1",
        {{"JZT_DATA", src + "/data"}, {"JZT_HOME", root_ + "/work"}, {"JZT_ROOT", root_ + "/work"}});
  }
  static void TearDownTestSuite() {
    std::error_code ec;
    fs::remove_all(root_, ec);
  }
  static Picture Screen(const char* name) { return {kuvo_test::Read_Png(root_ + "/work/" + name)}; }

  static std::string root_;
  static int exit_code_;
};

std::string Example_Screens::root_;
int Example_Screens::exit_code_ = -1;

TEST_F(Example_Screens, TheRunEndsNormally) { EXPECT_EQ(exit_code_, 0); }

// Tab 1: the index of ho, hu and hF is set as an index letter of its own,
// at least 5 pixel rows high (the Unicode index letters were 3 to 4 rows,
// unreadable). The box holds the index only, right of the "h".
TEST_F(Example_Screens, Tab1IndicesOfTheHeightsAreReadable) {
  const Picture p = Screen("tab1.png");
  ASSERT_EQ(p.w, 1280);
  const struct {
    const char* what;
    int x1, x2, y1, y2;
  } kIndex[] = {{"ho", 456, 462, 386, 399}, {"hu", 456, 462, 490, 502}, {"hF", 869, 872, 689, 697}};
  for (const auto& c : kIndex) {
    int rows = 0;
    for (int y = c.y1; y <= c.y2; ++y) {
      bool ink = false;
      for (int x = c.x1; x <= c.x2; ++x) ink = ink || p.Ink(x, y);
      rows += ink ? 1 : 0;
    }
    EXPECT_GE(rows, 5) << c.what;
  }
}

// Tab 1: the foundation height is labelled as what it is, "Höhe OK
// Fundament – Gelände h_F [m]" (it was "Geschosshöhe h4", which invited the
// storey height). The longer label stands between the field of the storey
// count (its dotted frame ends at x 684) and its own field (frame from x
// 903) on the row y 676 to 702, at least 8 pixels clear of both frames, and
// fills most of that room (the old label was 119 pixels wide).
TEST_F(Example_Screens, Tab1FoundationHeightLabelFitsBetweenTheFields) {
  const Picture p = Screen("tab1.png");
  ASSERT_EQ(p.w, 1280);
  int first = -1, last = -1;
  for (int x = 685; x <= 902; ++x)
    for (int y = 676; y <= 702; ++y)
      if (p.Ink(x, y)) {
        if (first < 0) first = x;
        last = x;
      }
  ASSERT_GE(first, 0);
  EXPECT_GE(first, 684 + 8);
  EXPECT_LE(last, 903 - 8);
  EXPECT_GE(last - first, 170);
}

// Tab 2: in every pixel row of the number, between the digits and the oval's
// frame stand at least two pixels of the oval's fill, on both sides; the
// walk from the digits outwards meets the frame colour, nothing else (the
// oval is opaque: no arrow shows through it). Centres of the example's
// walls 17, 18, 19 and 21; fill and frame are the material's label colours.
TEST_F(Example_Screens, Tab2NumbersStandClearOfTheirOval) {
  const Picture p = Screen("tab2.png");
  ASSERT_EQ(p.w, 1280);
  const struct {
    int wall, cx, cy;
    std::uint32_t fill, frame;
  } kLabels[] = {{17, 407, 348, 0xF8DEC7, 0x9A6216},
                 {18, 919, 265, 0xF8DEC7, 0x9A6216},
                 {19, 1077, 367, 0xE8EFF7, 0x3F75AB},
                 {21, 466, 682, 0xE6E6E6, 0x828282}};
  for (const auto& l : kLabels) {
    int digit_rows = 0;
    for (int y = l.cy - 5; y <= l.cy + 5; ++y) {
      int left = -1, right = -1;
      for (int x = l.cx - 10; x <= l.cx + 10; ++x)
        if (p.At(x, y) == 0x000000) {
          if (left < 0) left = x;
          right = x;
        }
      if (left < 0) continue;
      ++digit_rows;
      for (const auto& [start, step] : {std::pair{left, -1}, std::pair{right, 1}}) {
        int x = start + step, gap = 0;
        while (p.At(x, y) == l.fill) {
          x += step;
          ++gap;
        }
        EXPECT_GE(gap, 2) << "wall " << l.wall << " row " << y << (step < 0 ? " left" : " right");
        EXPECT_EQ(p.At(x, y), l.frame) << "wall " << l.wall << " row " << y << " x " << x;
      }
    }
    EXPECT_GE(digit_rows, 7) << "wall " << l.wall;
  }
}

// Tab 3: "Tabellenwerte × 10⁻⁴": the exponent right of "10" stands raised,
// its ink wholly above the base line of "10" (y 642 its lowest row) less 4;
// the rows from there down to the base line are empty where the exponent
// stands (the old line "× 10 (Exponent: -4 )" filled them).
TEST_F(Example_Screens, Tab3ExponentIsRaised) {
  const Picture p = Screen("tab3.png");
  ASSERT_EQ(p.w, 1280);
  int raised = 0, on_line = 0;
  for (int x = 636; x <= 650; ++x) {
    for (int y = 629; y <= 637; ++y) raised += p.At(x, y) == 0x000000 ? 1 : 0;
    for (int y = 639; y <= 643; ++y) on_line += p.Ink(x, y) ? 1 : 0;
  }
  EXPECT_GE(raised, 10);
  EXPECT_EQ(on_line, 0);
}

// Tab 4: the load structure starts right under the tabs: the band from y 50
// to 95 (the empty top strip before) holds the first rows of the tree.
TEST_F(Example_Screens, Tab4TreeStartsUnderTheTabs) {
  const Picture p = Screen("tab4.png");
  ASSERT_EQ(p.w, 1280);
  int ink = 0;
  for (int y = 50; y <= 95; ++y)
    for (int x = 190; x <= 500; ++x) ink += p.Ink(x, y) ? 1 : 0;
  EXPECT_GT(ink, 100);
}

// F1 and "Hilfe" on the main sheet open the help topic of tab 1; the
// program is delivered without a help file but with its user guide in the
// data folder, so each names the guide's section of the page in a message.
TEST_F(Example_Screens, HelpNamesTheSectionOfTheGuide) {
  const std::string t = Read_Text(root_ + "/work/transcript.txt");
  const std::string block =
      "HELP MODELL\n"
      "MESSAGE Hilfe\n"
      "| Siehe Benutzerhandbuch, Abschnitt „3.1 Page Gebäudemodell: dimensions, roof and design code“:\n"
      "| " + root_ + "/exec/7R-KUVO/DATA/user-guide.md\n"
      "END\n";
  const std::size_t first = t.find(block);
  ASSERT_NE(first, std::string::npos) << t;
  EXPECT_NE(t.find(block, first + 1), std::string::npos) << t;
}

}  // namespace
