// Drawings and page make-up in print: the wall plan's label ellipses stand
// on a white ground, so that the wall number inside them stays readable,
// and the column colour (record 51) fills the column only; indices follow
// their letters; headings and titles stay with what follows them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/files/kfile.h"
#include "common/qdl/qdl_block.h"
#include "tamrel/tamrel_test_util.h"

namespace kuvo::tamrel {
namespace {

namespace fs = std::filesystem;

using test::Run_Program;

// A page rendered to a binary PPM (P6) and read back.
struct Raster {
  int w = 0, h = 0;
  std::vector<unsigned char> rgb;
  const unsigned char* At(int x, int y) const { return &rgb[(static_cast<std::size_t>(y) * w + x) * 3]; }
};

Raster Read_Ppm(const fs::path& p) {
  Raster r;
  std::ifstream in(p, std::ios::binary);
  std::string magic;
  int maxval = 0;
  in >> magic >> r.w >> r.h >> maxval;
  in.get();
  r.rgb.resize(static_cast<std::size_t>(r.w) * r.h * 3);
  in.read(reinterpret_cast<char*>(r.rgb.data()), static_cast<std::streamsize>(r.rgb.size()));
  EXPECT_EQ(magic, "P6");
  return r;
}

bool Is(const unsigned char* p, int r, int g, int b) {
  return std::abs(p[0] - r) < 40 && std::abs(p[1] - g) < 40 && std::abs(p[2] - b) < 40;
}

// Prints DIR/STEM_DOC.QDL and reads its first page back at 254 dpi (100
// pixels per centimetre).
Raster Print_First_Page(const fs::path& dir, const std::string& stem) {
  const std::string tool = std::string(KUVO_BINARY_DIR) + "/tamrel";
  EXPECT_EQ(Run_Program({tool, (dir / stem).string()}), 0);
  EXPECT_EQ(Run_Program({"pdftoppm", "-r", "254", "-f", "1", "-l", "1", (dir / (stem + "_DOC.pdf")).string(),
                         (dir / "page").string()}),
            0);
  fs::path ppm;
  for (const auto& e : fs::directory_iterator(dir))
    if (e.path().extension() == ".ppm") ppm = e.path();
  if (ppm.empty()) {
    ADD_FAILURE() << "no page printed in " << dir;
    return {};
  }
  return Read_Ppm(ppm);
}

// Pixel box of a colour on the page; x2 < x1 when the colour is absent.
struct Box {
  int x1 = 0, x2 = -1, y1 = 0, y2 = -1;
};

Box Box_Of(const Raster& page, int r, int g, int b) {
  Box box{page.w, -1, page.h, -1};
  for (int y = 0; y < page.h; ++y)
    for (int x = 0; x < page.w; ++x)
      if (Is(page.At(x, y), r, g, b)) {
        box.x1 = std::min(box.x1, x);
        box.x2 = std::max(box.x2, x);
        box.y1 = std::min(box.y1, y);
        box.y2 = std::max(box.y2, y);
      }
  return box;
}

// The plan's wall record as the walls chapter writes it: the wall polygon
// in its colour, black outline, the direction arrow, then "20 0", "4 1",
// the label ellipse (0.3 × 0.18 around the midpoint) and the number; a
// column in its colour (record 51) with its number.
TEST(DrawingColours, LabelEllipseOnWhiteGroundAndColumnColourOnlyFills) {
  const fs::path dir = test::Fresh_Dir("drawings_and_pages_test", "plan");
  {
    FILE* doc = KFile_Open((dir / "P_DOC.QDL").string(), "w");
    ASSERT_NE(doc, nullptr);
    qdl::Write_File_Head(doc);
    qdl::Begin_Grafic_Block(doc, nullptr, {}, nullptr, {}, -1, "0 10.0 4.0 0");
    qdl::Write_Raw(doc, " 61\n 50 0 160 0\n 20 10\n 59\n 20 11\n 60\n 21 1\n 4 2\n");
    qdl::Grafic_Polygon(doc, {1, 1.7, 9, 1.7, 9, 2.3, 1, 2.3});
    qdl::Write_Raw(doc, " 61\n 50 0 0 0\n 60\n 20 10\n");
    qdl::Grafic_Polygon(doc, {5.7, 2, 5.55, 1.94, 5.55, 2.06});
    qdl::Grafic_Line(doc, 5.7, 2, 4.3, 2);
    qdl::Write_Raw(doc, " 20 0\n 4 1\n");
    std::vector<double> ellipse;
    for (int k = 0; k < 16; ++k) {
      ellipse.push_back(5 + 0.3 * std::cos(k * M_PI / 8));
      ellipse.push_back(2 + 0.18 * std::sin(k * M_PI / 8));
    }
    qdl::Grafic_Polygon(doc, ellipse);
    qdl::Write_Raw(doc, " 7 3\n 9 5 2 5 2 210 «1»\n");
    qdl::Write_Raw(doc, " 61\n 51 220 0 0\n 20 10\n 60\n 34 2 3.2 STUETZE\n 7 3\n");
    qdl::Grafic_Text(doc, 2.4, 3.3, "14");
    qdl::End_Grafic_Block(doc);
    ASSERT_EQ(std::fclose(doc), 0);
  }
  const Raster page = Print_First_Page(dir, "P");
  ASSERT_GT(page.w, 0);
  // The green wall: its bounding box gives the window's place on the page.
  const Box wall = Box_Of(page, 0, 160, 0);
  const int x1 = wall.x1, x2 = wall.x2, y1 = wall.y1, y2 = wall.y2;
  ASSERT_GT(x2, x1);
  const int cx = (x1 + x2) / 2, cy = (y1 + y2) / 2;
  const double px_per_unit = (x2 - x1) / 8.0;
  // Inside the ellipse, left of the number and above the arrow's shaft:
  // white ground (it was filled black, the number unreadable).
  const int ex = cx - static_cast<int>(0.18 * px_per_unit), ey = cy - static_cast<int>(0.08 * px_per_unit);
  EXPECT_TRUE(Is(page.At(ex, ey), 255, 255, 255))
      << int(page.At(ex, ey)[0]) << " " << int(page.At(ex, ey)[1]) << " " << int(page.At(ex, ey)[2]);
  // Outside the ellipse the wall's green.
  const int gx = cx - static_cast<int>(0.6 * px_per_unit);
  EXPECT_TRUE(Is(page.At(gx, ey), 0, 160, 0));
  // The number inside is black: dark pixels within its cell.
  int dark = 0;
  for (int y = cy - static_cast<int>(0.1 * px_per_unit); y <= cy + static_cast<int>(0.1 * px_per_unit); ++y)
    for (int x = cx - static_cast<int>(0.05 * px_per_unit); x <= cx + static_cast<int>(0.05 * px_per_unit); ++x)
      dark += Is(page.At(x, y), 0, 0, 0) ? 1 : 0;
  EXPECT_GT(dark, 5);
  // The column: red fill, its number "14" in black, nowhere red text.
  int red = 0, black_near_label = 0;
  const int lx = x1 + static_cast<int>((2.4 - 1.0) * px_per_unit);
  const int ly = y1 + static_cast<int>((3.3 - 1.7) * px_per_unit);
  for (int y = ly - static_cast<int>(0.25 * px_per_unit); y <= ly + 2; ++y)
    for (int x = lx; x <= lx + static_cast<int>(0.3 * px_per_unit); ++x) {
      red += Is(page.At(x, y), 220, 0, 0) ? 1 : 0;
      black_near_label += Is(page.At(x, y), 0, 0, 0) ? 1 : 0;
    }
  EXPECT_EQ(red, 0);
  EXPECT_GT(black_near_label, 5);
}


// A window in the drawing's own units (a positive coordinate mode, as the
// thin-walled section drawing writes it): the picture takes a box of
// mode / 1710 cm² with the window's aspect. Hand values: mode 13680 =
// 8 × 1710, so W × H = 8 cm²; the window "100 -100 50 -50" is 200 × 100
// units, W / H = 2, so W = 4 cm and H = 2 cm (0.02 cm per unit). x runs
// from 100 at the left edge to -100 at the right one, y from -50 at the top
// to 50 at the bottom. A green rectangle fills the window; a red one from
// x 100 to 50 and y -50 to 0 lies in its left top corner, 1 × 1 cm.
TEST(DrawingColours, WindowInOwnUnitsTakesTheBoxOfItsMode) {
  const fs::path dir = test::Fresh_Dir("drawings_and_pages_test", "own_units");
  {
    FILE* doc = KFile_Open((dir / "U_DOC.QDL").string(), "w");
    ASSERT_NE(doc, nullptr);
    qdl::Write_File_Head(doc);
    qdl::Begin_Grafic_Block(doc, nullptr, {}, nullptr, {}, 13680, "100 -100 50 -50");
    qdl::Write_Raw(doc, " 61\n 50 0 160 0\n 59\n 20 11\n 60\n 24 100 -50 -100 50\n");
    qdl::Write_Raw(doc, " 61\n 50 220 0 0\n 59\n 20 11\n 60\n 24 100 -50 50 0\n");
    qdl::Write_Raw(doc, " 61\n 50 0 0 0\n 60\n");
    qdl::End_Grafic_Block(doc);
    ASSERT_EQ(std::fclose(doc), 0);
  }
  const Raster page = Print_First_Page(dir, "U");
  ASSERT_GT(page.w, 0);
  // 100 pixels per centimetre; a pixel either way for the edges.
  const Box green = Box_Of(page, 0, 160, 0), red = Box_Of(page, 220, 0, 0);
  EXPECT_NEAR(green.x2 - green.x1 + 1, 400, 2);
  EXPECT_NEAR(green.y2 - green.y1 + 1, 200, 2);
  EXPECT_NEAR(red.x2 - red.x1 + 1, 100, 2);
  EXPECT_NEAR(red.y2 - red.y1 + 1, 100, 2);
  EXPECT_NEAR(red.x1, green.x1, 2);
  EXPECT_NEAR(red.y1, green.y1, 2);
}

// The wind plan's dimension values, each written centred on its own
// dimension line (record 9, one point, 210): after "23 1 15" a text stands
// on an opaque ground of the paper's white and covers the line; after
// "23 0 0" the next one is drawn over the line again. A green line 0.05 cm
// thick from x 1 to 9 cm at y 1 cm; "10.00" centred at x 3 with the ground,
// "12.00" centred at x 7 without. At 6 pt "10.00" is 5 × 0.556 × 6 = 16.7 pt
// = 0.59 cm wide: the middle 0.4 cm around x 3 lie inside the text's box.
// At 100 pixels per centimetre the line's green shows in none of the 40
// columns around x 3 and in all 40 around x 7.
TEST(DrawingColours, TextOnOpaqueGroundCoversItsDimensionLine) {
  const fs::path dir = test::Fresh_Dir("drawings_and_pages_test", "ground");
  {
    FILE* doc = KFile_Open((dir / "D_DOC.QDL").string(), "w");
    ASSERT_NE(doc, nullptr);
    qdl::Write_File_Head(doc);
    qdl::Begin_Grafic_Block(doc, nullptr, {}, nullptr, {}, -1, "0 10.0 2.0 0");
    qdl::Write_Raw(doc, " 61\n 50 0 160 0\n 60\n 6 0.05\n 1 1 1 9 1\n 61\n 50 0 0 0\n 60\n");
    qdl::Write_Raw(doc, " 20 0\n  7 3\n 23 1 15\n9 3 1 3 1 210 «10.00»\n");
    qdl::Write_Raw(doc, " 23 0 0\n9 7 1 7 1 210 «12.00»\n");
    qdl::End_Grafic_Block(doc);
    ASSERT_EQ(std::fclose(doc), 0);
  }
  const Raster page = Print_First_Page(dir, "D");
  ASSERT_GT(page.w, 0);
  const Box line = Box_Of(page, 0, 160, 0);
  ASSERT_GT(line.x2, line.x1);
  const int left = line.x1 - 100;  // x 0 of the window
  auto green_columns = [&](int cx) {
    int n = 0;
    for (int x = cx - 20; x < cx + 20; ++x) {
      bool green = false;
      for (int y = line.y1; y <= line.y2; ++y) green = green || Is(page.At(x, y), 0, 160, 0);
      n += green ? 1 : 0;
    }
    return n;
  };
  EXPECT_EQ(green_columns(left + 300), 0);
  EXPECT_EQ(green_columns(left + 700), 40);
}

// The wind chapter's formula: the text "= (h  - h  ) R" with its indices
// "0", "W" and "Gesamt" as smaller texts 0.05 below, at the x where the
// letter ends in the writer's face (h at 0.32, the second h at 0.70, R at
// 1.15 from the text's start). Each index follows its letter in print.
TEST(DrawingColours, IndicesFollowTheLetterTheyBelongTo) {
  const fs::path dir = test::Fresh_Dir("drawings_and_pages_test", "formula");
  {
    FILE* doc = KFile_Open((dir / "F_DOC.QDL").string(), "w");
    ASSERT_NE(doc, nullptr);
    qdl::Write_File_Head(doc);
    qdl::Begin_Grafic_Block(doc, nullptr, {}, nullptr, {}, -1, "0 15.0 1.0 0");
    auto index = [&](double x, const char* t) {
      qdl::Write_Raw(doc, " 7 2\n");
      qdl::Grafic_Text(doc, x, 0.45, t);
      qdl::Write_Raw(doc, " 7 4\n");
    };
    qdl::Write_Raw(doc, " 7 4\n");
    qdl::Grafic_Text(doc, 1.91, 0.4, "wirksames Moment:");
    qdl::Grafic_Text(doc, 6.91, 0.4, "M");
    index(7.06, "Gesamt");
    qdl::Grafic_Text(doc, 7.81, 0.4, "= (h  - h  ) R");
    index(8.13, "0");
    index(8.51, "W");
    index(8.96, "Gesamt");
    qdl::Grafic_Text(doc, 10.41, 0.4, "=");
    qdl::End_Grafic_Block(doc);
    ASSERT_EQ(std::fclose(doc), 0);
  }
  const std::string tool = std::string(KUVO_BINARY_DIR) + "/tamrel";
  ASSERT_EQ(Run_Program({tool, (dir / "F").string()}), 0);
  ASSERT_EQ(Run_Program({"pdftotext", "-layout", (dir / "F_DOC.pdf").string(), (dir / "F.txt").string()}), 0);
  std::string text = test::Read_All(dir / "F.txt");
  // Blanks do not matter, the order of letters and indices does.
  text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
  EXPECT_NE(text.find("MGesamt=(h0-hW)RGesamt="), std::string::npos) << text;
}


// Chapters of a heading, a drawing 7 cm high with its title and a table
// with its title, repeated so that page ends fall at many places: a page
// that shows a heading or a title also shows the start of what it heads.
TEST(PageMakeUp, HeadingsAndTitlesStayWithWhatFollows) {
  const fs::path dir = test::Fresh_Dir("drawings_and_pages_test", "makeup");
  constexpr int kChapters = 9;
  {
    FILE* doc = KFile_Open((dir / "M_DOC.QDL").string(), "w");
    ASSERT_NE(doc, nullptr);
    qdl::Write_File_Head(doc);
    for (int k = 1; k <= kChapters; ++k) {
      std::vector<std::string> text;
      for (int l = 0; l < 3 + 2 * k; ++l) text.push_back("Fließtext des Kapitels, Zeile " + std::to_string(l));
      qdl::Write_Simple_Paragraph(doc, 4, text);
      qdl::Write_Simple_Paragraph(doc, 5, {"Kapitel" + std::to_string(k)});
      const int counts[3] = {1, 0, 0};
      qdl::Begin_Grafic_Block(doc, counts, {"Bild" + std::to_string(k)}, nullptr, {}, -1, "0 10.0 7.0 0");
      qdl::Grafic_Text(doc, 1, 1, "Inhalt" + std::to_string(k));
      qdl::End_Grafic_Block(doc);
      qdl::Begin_Table_Block(doc, counts, {"Tabelle" + std::to_string(k)});
      qdl::Write_Table_Layout(doc, 1, 0, 0);
      qdl::Write_Text_Line(doc, " Kopf");
      for (int r = 0; r < 4; ++r) qdl::Write_Text_Line(doc, " Zeile" + std::to_string(k));
      qdl::Write_End_Of_Text(doc);
    }
    ASSERT_EQ(std::fclose(doc), 0);
  }
  const std::string tool = std::string(KUVO_BINARY_DIR) + "/tamrel";
  ASSERT_EQ(Run_Program({tool, (dir / "M").string()}), 0);
  ASSERT_EQ(Run_Program({"pdftotext", (dir / "M_DOC.pdf").string(), (dir / "M.txt").string()}), 0);
  const std::string text = test::Read_All(dir / "M.txt");
  std::vector<std::string> pages;
  std::size_t from = 0;
  for (std::size_t ff; (ff = text.find('\f', from)) != std::string::npos; from = ff + 1)
    pages.push_back(text.substr(from, ff - from));
  ASSERT_GE(pages.size(), 3u);
  auto has = [](const std::string& page, const std::string& word) {
    std::size_t at = 0;
    while ((at = page.find(word, at)) != std::string::npos) {
      const std::size_t end = at + word.size();
      if (end >= page.size() || !std::isdigit(static_cast<unsigned char>(page[end]))) return true;
      at = end;
    }
    return false;
  };
  for (int k = 1; k <= kChapters; ++k) {
    const std::string n = std::to_string(k);
    for (std::size_t p = 0; p < pages.size(); ++p) {
      if (has(pages[p], "Kapitel" + n)) {
        EXPECT_TRUE(has(pages[p], "Bild" + n)) << "Kapitel" << n << ", Seite " << p + 1;
      }
      if (has(pages[p], "Bild" + n)) {
        EXPECT_TRUE(has(pages[p], "Inhalt" + n)) << "Bild" << n << ", Seite " << p + 1;
      }
      if (has(pages[p], "Tabelle" + n)) {
        EXPECT_TRUE(has(pages[p], "Zeile" + n)) << "Tabelle" << n << ", Seite " << p + 1;
      }
    }
  }
}


// A table block with neither head nor rows ("0 0 -1 -1" and at once
// "#END_OF_TEXT", as the annex printouts write their group titles) prints
// exactly as the block of title lines only: the title, no frame under it.
TEST(PageMakeUp, TableWithoutHeadAndRowsPrintsAsTitlesOnly) {
  const std::string tool = std::string(KUVO_BINARY_DIR) + "/tamrel";
  std::vector<Raster> pages;
  for (const bool empty_table : {true, false}) {
    // The same file name in two folders: the page foot names the file.
    const fs::path dir = test::Fresh_Dir("drawings_and_pages_test", empty_table ? "empty_table" : "titles");
    FILE* doc = KFile_Open((dir / "T_DOC.QDL").string(), "w");
    ASSERT_NE(doc, nullptr);
    qdl::Write_File_Head(doc);
    const int counts[3] = {0, 0, 1};
    qdl::Begin_Table_Block(doc, counts, {"EN 1992-1-2 (EC 2, Brandfall, 12.10)"});
    if (empty_table) {
      qdl::Write_Raw(doc, "0 0 -1 -1\n");
      qdl::Write_End_Of_Text(doc);
    } else {
      qdl::End_Title_Only_Table(doc);
    }
    ASSERT_EQ(std::fclose(doc), 0);
    ASSERT_EQ(Run_Program({tool, (dir / "T").string()}), 0);
    ASSERT_EQ(Run_Program({"pdftoppm", "-r", "100", (dir / "T_DOC.pdf").string(), (dir / "page").string()}), 0);
    for (const auto& e : fs::directory_iterator(dir))
      if (e.path().extension() == ".ppm") pages.push_back(Read_Ppm(e.path()));
  }
  ASSERT_EQ(pages.size(), 2u);
  ASSERT_EQ(pages[0].rgb.size(), pages[1].rgb.size());
  EXPECT_TRUE(pages[0].rgb == pages[1].rgb);
}

}  // namespace
}  // namespace kuvo::tamrel
