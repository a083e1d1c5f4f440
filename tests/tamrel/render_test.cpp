// The drawing loop of the print tool: the pages are counted before the
// final pass without painting, and lines of one pen are stroked together;
// both must leave the printed page as it was. The PDF is read back with
// poppler's pdftotext and pdftoppm.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "common/files/kfile.h"
#include "tools/tamrel/pdf_render.h"
#include "tools/tamrel/qdl_reader.h"
#include "tamrel/tamrel_test_util.h"

namespace kuvo::tamrel {
namespace {

namespace fs = std::filesystem;

using test::Read_All;
using test::Run_Program;

fs::path Render_To(const std::string& name, const std::string& text) {
  const fs::path dir = test::Fresh_Dir("tamrel_render", name);
  const Qdl_Document doc = Read_Qdl_Text(text);
  EXPECT_TRUE(doc.problems.empty()) << (doc.problems.empty() ? "" : doc.problems[0]);
  Render_Options options;
  options.title = name;
  std::string pdf;
  const Render_Result r = Render_Pdf(doc, options, pdf);
  EXPECT_TRUE(r.ok) << r.error;
  const fs::path file = dir / (name + ".pdf");
  EXPECT_TRUE(Write_File_Atomic(file.string(), pdf));
  return file;
}

// The pages of the PDF as text (pdftotext ends every page with a form feed).
std::vector<std::string> Page_Texts(const fs::path& pdf) {
  const fs::path txt = fs::path(pdf).replace_extension(".txt");
  EXPECT_EQ(Run_Program({"pdftotext", "-enc", "UTF-8", pdf.string(), txt.string()}), 0);
  const std::string all = Read_All(txt);
  std::vector<std::string> pages;
  std::size_t start = 0;
  for (std::size_t ff = all.find('\f'); ff != std::string::npos; ff = all.find('\f', start)) {
    pages.push_back(all.substr(start, ff - start));
    start = ff + 1;
  }
  return pages;
}

struct Rgb {
  int r, g, b;
};

// Page 1 as pixels at `dpi`.
struct Image {
  int width = 0, height = 0;
  std::string bytes;
  Rgb At_Cm(double x_cm, double y_cm, int dpi) const {
    const int x = int(x_cm / 2.54 * dpi), y = int(y_cm / 2.54 * dpi);
    const std::size_t i = (std::size_t(y) * std::size_t(width) + std::size_t(x)) * 3;
    return {static_cast<unsigned char>(bytes[i]), static_cast<unsigned char>(bytes[i + 1]),
            static_cast<unsigned char>(bytes[i + 2])};
  }
};

Image First_Page(const fs::path& pdf, int dpi) {
  const fs::path prefix = fs::path(pdf).replace_extension("");
  EXPECT_EQ(Run_Program({"pdftoppm", "-r", std::to_string(dpi), "-f", "1", "-l", "1",
                         "-singlefile", "-aa", "no", "-aaVector", "no", pdf.string(),
                         prefix.string()}),
            0);
  Image img;
  std::istringstream in(Read_All(prefix.string() + ".ppm"));
  std::string magic;
  int max = 0;
  in >> magic >> img.width >> img.height >> max;
  in.get();
  img.bytes.assign(std::istreambuf_iterator<char>(in), {});
  EXPECT_EQ(magic, "P6");
  EXPECT_EQ(img.bytes.size(), std::size_t(img.width) * std::size_t(img.height) * 3);
  return img;
}

bool Is(const Rgb& c, int r, int g, int b) {
  return std::abs(c.r - r) < 60 && std::abs(c.g - g) < 60 && std::abs(c.b - b) < 60;
}

TEST(TamrelRender, LinesKeepTheirPenWhenStrokedTogether) {
  // A drawing in centimetres as the first block: its window (0 10 4 0)
  // stands at the left margin, 2.0 cm, and the top of the content, 2.2 cm,
  // so the window point (x, y) lies at (2.0 + x, 2.2 + y) cm on the page.
  //   two red lines 0.05 cm wide at y = 1 and 2 (page 3.2 and 4.2 cm),
  //   a blue one at y = 3 (page 5.2 cm),
  //   two blue dashed lines (0.3 cm ink, 0.3 cm gap) at y = 3.5 from
  //   x = 1 and at y = 3.7 from x = 3; each line starts its own dashes:
  //   the second one is inked from page x 5.0 to 5.3 cm and open from 5.3
  //   to 5.6 cm (were the dashes carried on from the first line, 8 cm =
  //   13 periods and 0.2 cm, it would be open from 5.1 to 5.4 cm).
  const std::string text =
      "#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0 10 4 0\n"
      "50 255 0 0\n6 0.05\n1 1 1 9 1\n1 1 2 9 2\n"
      "50 0 0 255\n1 1 3 9 3\n"
      "38 2 0.3 0.3 0\n1 1 3.5 9 3.5\n1 3 3.7 9 3.7\n-1\n";
  const Image img = First_Page(Render_To("pens", text), 200);
  ASSERT_GT(img.width, 0);
  EXPECT_TRUE(Is(img.At_Cm(6.0, 3.2, 200), 255, 0, 0));
  EXPECT_TRUE(Is(img.At_Cm(6.0, 4.2, 200), 255, 0, 0));
  EXPECT_TRUE(Is(img.At_Cm(6.0, 5.2, 200), 0, 0, 255));
  EXPECT_TRUE(Is(img.At_Cm(6.0, 4.7, 200), 255, 255, 255));  // between the lines
  EXPECT_TRUE(Is(img.At_Cm(3.15, 5.7, 200), 0, 0, 255));     // first dash
  EXPECT_TRUE(Is(img.At_Cm(3.45, 5.7, 200), 255, 255, 255));  // first gap
  EXPECT_TRUE(Is(img.At_Cm(5.2, 5.9, 200), 0, 0, 255));
  EXPECT_TRUE(Is(img.At_Cm(5.45, 5.9, 200), 255, 255, 255));
}

TEST(TamrelRender, EveryPageCountsTheWholeDocument) {
  // Tables of 90 rows (0.4 cm each: more than a page) with drawings of many
  // lines between them: the pages are counted without painting, and every
  // page's footer must name the number of pages the PDF holds.
  std::string text = "#LIBMASK\n%FONT%\\MASKEN.QDL\n\n";
  for (int t = 1; t <= 4; ++t) {
    text += "#SHOWTABLE\n 1 0 0\n Tabelle " + std::to_string(t) + "\n 1 0 -1 -1 1\n 10\n Nr   Wert\n";
    for (int r = 1; r <= 90; ++r) text += "  " + std::to_string(r) + "   " + std::to_string(r * t) + ".50\n";
    text += "#END_OF_TEXT\n#SHOWGRAFIC\n0 1 0\n Bild " + std::to_string(t) + "\n0 0 0\n-1\n0 10 8 0\n";
    for (int i = 0; i < 400; ++i)
      text += "1 " + std::to_string(i % 10) + " " + std::to_string(i % 8) + " " +
              std::to_string(10 - i % 10) + " " + std::to_string(8 - i % 8) + "\n";
    text += "-1\n";
  }
  const std::vector<std::string> pages = Page_Texts(Render_To("count", text));
  ASSERT_GE(pages.size(), 8u);
  const std::string total = " von " + std::to_string(pages.size());
  for (std::size_t p = 0; p < pages.size(); ++p)
    EXPECT_NE(pages[p].find("Seite " + std::to_string(p + 1) + total), std::string::npos)
        << "page " << p + 1;
  std::string all;
  for (const auto& p : pages) all += p;
  EXPECT_NE(all.find("360.50"), std::string::npos);  // the last row of the last table
}

}  // namespace
}  // namespace kuvo::tamrel
