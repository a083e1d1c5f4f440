// The printed document as it is handed in: every picture a drawing names is
// drawn, and the words of the pages neither overlap nor leave the paper's
// margins. The PDFs of the golden chapters and of the example building are
// read back with poppler's "pdftotext -bbox-layout".
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "common/cp850.h"
#include "headless_run.h"
#include "tools/tamrel/pdf_render.h"
#include "tools/tamrel/pictures.h"
#include "tools/tamrel/qdl_reader.h"
#include "tools/tamrel/tamrel.h"
#include "tamrel/tamrel_test_util.h"


namespace kuvo::tamrel {
namespace {

namespace fs = std::filesystem;

const std::string kPictures = std::string(KUVO_SOURCE_DIR) + "/data/font";
constexpr double kPointsPerCm = 72.0 / 2.54;

using test::Read_All;

fs::path Fresh_Dir(const std::string& name) { return test::Fresh_Dir("tamrel_layout", name); }

int Run(const std::vector<std::string>& args) { return test::Run_Program(args); }

// --- words of the PDF ---------------------------------------------------

struct Word {
  int page = 0;
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // points from the top left corner
  std::string text;
};

std::vector<Word> Pdf_Words(const fs::path& pdf) {
  const fs::path html = fs::path(pdf).replace_extension(".bbox.html");
  EXPECT_EQ(Run({"pdftotext", "-enc", "UTF-8", "-bbox-layout", pdf.string(), html.string()}), 0);
  const std::string text = Read_All(html);
  std::vector<Word> words;
  static const std::regex item(
      R"re(<page |<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
  int page = 0;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), item); it != std::sregex_iterator();
       ++it) {
    if ((*it)[1].length() == 0) {
      ++page;
      continue;
    }
    Word w;
    w.page = page;
    w.x1 = std::stod((*it)[1]);
    w.y1 = std::stod((*it)[2]);
    w.x2 = std::stod((*it)[3]);
    w.y2 = std::stod((*it)[4]);
    w.text = (*it)[5];
    words.push_back(w);
  }
  return words;
}

std::string Describe(const Word& w) {
  char buf[160];
  std::snprintf(buf, sizeof buf, "Seite %d, x %.1f…%.1f cm, y %.2f…%.2f cm", w.page,
                w.x1 / kPointsPerCm, w.x2 / kPointsPerCm, w.y1 / kPointsPerCm, w.y2 / kPointsPerCm);
  return "„" + w.text + "“ (" + buf + ")";
}

// Two words overlap when their boxes share more than a hair in both
// directions (a subscript set right after its letter only touches it).
// Text must stay between the side margins (2.0 cm and 19.5 cm) and on the
// paper between head and foot band.
std::vector<std::string> Layout_Faults(const std::vector<Word>& words) {
  constexpr double kHair = 1.0;  // points, a third of a millimetre
  const double left = 2.0 * kPointsPerCm - 1.0, right = 19.5 * kPointsPerCm + 1.0;
  const double top = 0.9 * kPointsPerCm, bottom = 29.5 * kPointsPerCm;
  std::vector<std::string> faults;
  for (std::size_t i = 0; i < words.size(); ++i) {
    const Word& a = words[i];
    if (a.x1 < left || a.x2 > right || a.y1 < top || a.y2 > bottom)
      faults.push_back("außerhalb der Ränder: " + Describe(a));
    for (std::size_t j = i + 1; j < words.size() && words[j].page == a.page; ++j) {
      const Word& b = words[j];
      const double w = std::min(a.x2, b.x2) - std::max(a.x1, b.x1);
      const double h = std::min(a.y2, b.y2) - std::max(a.y1, b.y1);
      if (w > kHair && h > kHair)
        faults.push_back("überdeckt: " + Describe(a) + " und " + Describe(b));
    }
  }
  return faults;
}

// A word of a table stands between two rules: no vertical rule of its page
// that reaches the word's height passes through its box or comes nearer to
// it than kClear (a value or unit whose last character ends on the rule,
// "24.0│", or whose first begins on it, "│500.0", touches it in print).
// The word boxes of a monospaced line are its characters' cells, whose
// glyphs keep a little side room within them; kClear is about a third of
// a millimetre beyond the cell.
constexpr double kClear = 1.0;  // points

std::vector<std::string> Rule_Crossings(const std::vector<Word>& words,
                                        const std::vector<Table_Rule>& rules) {
  constexpr double kHair = 0.5;  // points of height the word and rule share
  std::vector<std::string> faults;
  for (const Word& w : words) {
    for (const Table_Rule& r : rules) {
      if (r.page != w.page || std::min(w.y2, r.bottom) - std::max(w.y1, r.top) <= kHair) continue;
      if (w.x1 - kClear < r.x && r.x < w.x2 + kClear) {
        char buf[64];
        std::snprintf(buf, sizeof buf, " an der Linie bei x %.1f cm", r.x / kPointsPerCm);
        faults.push_back(Describe(w) + buf);
      }
    }
  }
  return faults;
}

// A reason in place of an element's values ("nicht nachgewiesen: …",
// "nicht berechnet: …") reads as one line: no vertical rule of its page
// passes between its first word and the line's last word at its height.
// The words of a line are those of one page whose boxes share their top
// (pdftotext gives the words of a line one box height).
std::vector<std::string> Reason_Crossings(const std::vector<Word>& words,
                                          const std::vector<Table_Rule>& rules) {
  constexpr double kHair = 0.5;  // points of height the line and rule share
  std::vector<std::string> faults;
  for (const Word& w : words) {
    if (w.text != "nicht") continue;
    const Word* next = nullptr;
    double right = w.x2;
    for (const Word& v : words) {
      if (v.page != w.page || std::fabs(v.y1 - w.y1) >= kHair || v.x1 <= w.x1) continue;
      right = std::max(right, v.x2);
      if (next == nullptr || v.x1 < next->x1) next = &v;
    }
    if (next == nullptr || (next->text != "nachgewiesen:" && next->text != "berechnet:")) continue;
    for (const Table_Rule& r : rules) {
      if (r.page != w.page || std::min(w.y2, r.bottom) - std::max(w.y1, r.top) <= kHair) continue;
      if (w.x1 - kClear < r.x && r.x < right + kClear) {
        char buf[96];
        std::snprintf(buf, sizeof buf, " bis x %.1f cm: Linie bei x %.1f cm", right / kPointsPerCm,
                      r.x / kPointsPerCm);
        faults.push_back(Describe(w) + buf);
      }
    }
  }
  return faults;
}

// No word touches the top rule of a table: a caption set directly above a
// table keeps its descenders off the rule, and the head below it keeps its
// distance. A word box (pdftotext's: from the font's ascent to its descent)
// must stay kClear away from every top rule that shares a stretch of its
// width.
std::vector<std::string> Hrule_Touches(const std::vector<Word>& words,
                                       const std::vector<Table_Hrule>& rules) {
  std::vector<std::string> faults;
  for (const Word& w : words) {
    for (const Table_Hrule& r : rules) {
      if (r.page != w.page || std::min(w.x2, r.right) - std::max(w.x1, r.left) <= kClear) continue;
      if (w.y1 - kClear < r.y && r.y < w.y2 + kClear) {
        char buf[64];
        std::snprintf(buf, sizeof buf, " an der Linie bei y %.2f cm", r.y / kPointsPerCm);
        faults.push_back(Describe(w) + buf);
      }
    }
  }
  return faults;
}

// --- documents ------------------------------------------------------------

struct Printed {
  int pictures_named = 0;
  int pictures_drawn = 0;
  std::vector<std::string> problems;
  std::vector<std::string> box_faults;  // pictures and lines reaching out of their graphic
  std::vector<Table_Rule> rules;         // vertical rules of the tables
  std::vector<Table_Hrule> top_rules;    // top rules of the tables
  fs::path pdf;
};

int Count_Pictures(const std::vector<Qdl_Record>& records) {
  return int(std::count_if(records.begin(), records.end(),
                           [](const Qdl_Record& r) { return r.type == 27; }));
}

// A picture's box placed at its point must lie inside the window of its
// graphic (a tenth of a unit of slack for the writers' rounding).
void Check_Boxes(const std::vector<Qdl_Record>& records, const Qdl_Window& w,
                 const Picture_Library& lib, std::vector<std::string>& faults) {
  const double xl = std::min(w.x_left, w.x_right), xr = std::max(w.x_left, w.x_right);
  const double yl = std::min(w.y_bottom, w.y_top), yh = std::max(w.y_bottom, w.y_top);
  const double slack = 0.02 * std::max(xr - xl, yh - yl);
  for (const Qdl_Record& r : records) {
    // A line or filled shape reaching out of its window lies on what the
    // page prints next to the graphic (the block after it, the text beside
    // it): lines and filled rectangles (two points), polygons and polylines
    // (a count, then the points), discs (centre and radius).
    std::vector<std::pair<double, double>> punkte;
    const std::vector<double>& v = r.values;
    if ((r.type == 1 || r.type == 24) && v.size() >= 4) {
      punkte = {{v[0], v[1]}, {v[2], v[3]}};
    } else if ((r.type == 18 || r.type == 71) && !v.empty()) {
      for (std::size_t i = 1; i + 1 < v.size() && int(i / 2) < int(v[0]); i += 2) punkte.emplace_back(v[i], v[i + 1]);
    } else if (r.type == 72 && v.size() >= 3) {
      punkte = {{v[0] - v[2], v[1] - v[2]}, {v[0] + v[2], v[1] + v[2]}};
    }
    if (!punkte.empty()) {
      for (const auto& [x, y] : punkte)
        if (x < xl - slack || x > xr + slack || y < yl - slack || y > yh + slack) {
          faults.push_back("Zeile " + std::to_string(r.line_no) + ": Linie oder Fläche ragt aus ihrer Grafik");
          break;
        }
      continue;
    }
    if (r.type != 27) continue;
    const Ocm_Picture* p = lib.Picture(r.text);
    if (p == nullptr) continue;
    const double x = r.values[0], y = r.values[1];
    if (x + p->x1 < xl - slack || x + p->x2 > xr + slack || y + p->y1 < yl - slack ||
        y + p->y2 > yh + slack)
      faults.push_back("Zeile " + std::to_string(r.line_no) + ": " + r.text +
                       " ragt aus seiner Grafik");
  }
}

Printed Print(const fs::path& qdl, const fs::path& out_dir) {
  Printed result;
  Qdl_Document doc;
  EXPECT_TRUE(Read_Qdl_File(qdl.string(), doc)) << qdl;
  result.problems = doc.problems;
  Picture_Library lib;
  Load_Pictures(doc, kPictures, lib, result.problems);
  for (const Qdl_Block& b : doc.blocks) {
    if (const auto* g = std::get_if<Qdl_Grafic>(&b.body)) {
      result.pictures_named += Count_Pictures(g->records);
      Check_Boxes(g->records, g->window, lib, result.box_faults);
    } else if (const auto* s = std::get_if<Qdl_Stripe_Grafic>(&b.body)) {
      result.pictures_named += Count_Pictures(s->head);
      Check_Boxes(s->head, s->window, lib, result.box_faults);
      for (const auto& stripe : s->stripes) {
        result.pictures_named += Count_Pictures(stripe.records);
        Check_Boxes(stripe.records, Qdl_Window{s->window.x_left, s->window.x_right, 0,
                                                double(stripe.type)},
                    lib, result.box_faults);
      }
    }
  }
  Render_Options options;
  options.title = qdl.filename().string();
  options.pictures = &lib;
  std::string bytes;
  const Render_Result r = Render_Pdf(doc, options, bytes);
  EXPECT_TRUE(r.ok) << r.error;
  result.pictures_drawn = r.pictures_drawn;
  result.rules = r.table_rules;
  result.top_rules = r.table_top_rules;
  result.pdf = out_dir / (qdl.stem().string() + ".pdf");
  std::ofstream(result.pdf, std::ios::binary) << bytes;
  return result;
}

void Expect_Clean(const Printed& p, const std::string& name) {
  EXPECT_TRUE(p.problems.empty()) << name << ": " << ::testing::PrintToString(p.problems);
  EXPECT_EQ(p.pictures_drawn, p.pictures_named) << name;
  EXPECT_TRUE(p.box_faults.empty()) << name << ": " << ::testing::PrintToString(p.box_faults);
  const std::vector<Word> words = Pdf_Words(p.pdf);
  const std::vector<std::string> faults = Layout_Faults(words);
  EXPECT_TRUE(faults.empty()) << name << ": " << faults.size() << " Fehler\n"
                              << ::testing::PrintToString(faults);
  const std::vector<std::string> crossings = Rule_Crossings(words, p.rules);
  EXPECT_TRUE(crossings.empty()) << name << ": " << crossings.size() << " Wörter auf Linien\n"
                                 << ::testing::PrintToString(crossings);
  const std::vector<std::string> reasons = Reason_Crossings(words, p.rules);
  EXPECT_TRUE(reasons.empty()) << name << ": " << reasons.size() << " Gründe mit Linien\n"
                               << ::testing::PrintToString(reasons);
  const std::vector<std::string> touches = Hrule_Touches(words, p.top_rules);
  EXPECT_TRUE(touches.empty()) << name << ": " << touches.size() << " Wörter an Querlinien\n"
                               << ::testing::PrintToString(touches);
}

std::vector<fs::path> Golden_Documents() {
  std::vector<fs::path> out;
  for (const char* dir : {"tests/distribution/chapters", "tests/loads", "tests/common/qdl",
                          "tests/shell/document", "tests/tamrel/sample"}) {
    const fs::path root = fs::path(KUVO_SOURCE_DIR) / dir;
    if (!fs::exists(root)) continue;
    for (const auto& e : fs::recursive_directory_iterator(root)) {
      std::string ext = e.path().extension().string();
      std::transform(ext.begin(), ext.end(), ext.begin(), ::tolower);
      if (e.is_regular_file() && ext == ".qdl") out.push_back(e.path());
    }
  }
  std::sort(out.begin(), out.end());
  return out;
}

// --- the checks themselves ---------------------------------------------

TEST(LayoutCheck, FindsOverlapsAndTextOutsideTheMargins) {
  const double cm = kPointsPerCm;
  std::vector<Word> words = {
      {1, 3 * cm, 5 * cm, 4 * cm, 5.3 * cm, "R"},
      {1, 4 * cm, 5.1 * cm, 5 * cm, 5.3 * cm, "Gesamt"},     // touches R: fine
      {1, 4.5 * cm, 5.0 * cm, 6 * cm, 5.3 * cm, "=R"},       // over "Gesamt"
      {1, 1.5 * cm, 8 * cm, 2.5 * cm, 8.3 * cm, "links"},    // left of the margin
      {2, 4.5 * cm, 5.0 * cm, 6 * cm, 5.3 * cm, "Seite2"},   // another page
  };
  const std::vector<std::string> faults = Layout_Faults(words);
  ASSERT_EQ(faults.size(), 2u) << ::testing::PrintToString(faults);
  EXPECT_NE(faults[0].find("„Gesamt“"), std::string::npos);
  EXPECT_NE(faults[0].find("„=R“"), std::string::npos);
  EXPECT_NE(faults[1].find("außerhalb"), std::string::npos);
}

// A word touching a rule: a value ending on a vertical rule (its box ends
// where the rule stands) or beginning a third of a point right of it, a
// caption whose box ends half a point above a table's top rule. A word a
// cell's width clear of the rule and a caption 3 points above it pass.
TEST(LayoutCheck, FindsWordsTouchingRules) {
  const std::vector<Table_Rule> rules = {{1, 100.0, 50.0, 80.0}};
  const std::vector<Word> words = {
      {1, 80.0, 60.0, 100.0, 70.0, "24.0"},    // ends on the rule
      {1, 100.3, 60.0, 120.0, 70.0, "500.0"},  // begins 0.3 pt right of it
      {1, 105.0, 70.0, 120.0, 79.0, "kN"},     // a cell clear of it
      {1, 80.0, 90.0, 100.0, 99.0, "tief"},    // below the rule's end
  };
  const std::vector<std::string> v = Rule_Crossings(words, rules);
  ASSERT_EQ(v.size(), 2u) << ::testing::PrintToString(v);
  EXPECT_NE(v[0].find("„24.0“"), std::string::npos);
  EXPECT_NE(v[1].find("„500.0“"), std::string::npos);

  const std::vector<Table_Hrule> tops = {{1, 50.0, 56.7, 300.0}};
  const std::vector<Word> captions = {
      {1, 60.0, 39.0, 90.0, 49.5, "Rohdichte"},  // 0.5 pt above the rule
      {1, 100.0, 36.0, 130.0, 47.0, "Wichte"},   // 3 pt above it
      {1, 10.0, 39.0, 50.0, 49.5, "links"},      // beside the rule's start
  };
  const std::vector<std::string> h = Hrule_Touches(captions, tops);
  ASSERT_EQ(h.size(), 1u) << ::testing::PrintToString(h);
  EXPECT_NE(h[0].find("„Rohdichte“"), std::string::npos);
}

// A captioned table as the writers set it: the caption line with
// descenders ("Wichte g, Ziegelgruppe gp") right above the table; a value
// "24.0" and a unit "kN/m" right-aligned so that their last character ends
// at the rule at 12 (the writer's column occupies characters 5 to 11, the
// rule stands at its right edge); the column from 12 on starts with its
// separating blank; and a last rule at 20 right of which no line has a
// word (the empty last column the writers give a rule of its own). In
// print the caption keeps clear of the top rule, the value and the unit
// of the rule, and the empty column's rule is left out: 2 rules, at 5 and
// 12 cells (2 cm + 5 × 5.117 pt = 82.28 pt, 2 cm + 12 × 5.117 = 118.1 pt).
TEST(TableColumns, CaptionsValuesAndUnitsKeepClearOfTheRules) {
  const fs::path dir = Fresh_Dir("clear");
  const fs::path qdl = dir / "K_DOC.QDL";
  std::ofstream(qdl, std::ios::binary)
      << "#SHOWTABLE\n 0 1 0\n Wichte g, Ziegelgruppe gp\n 1 1 -1 -1 3\n 5 12 20\n"
         "  Nr. Wichte Stein\n"
         "    -   kN/m\n"
         "    1   24.0 Ziegel\n"
         "#END_OF_TEXT\n";
  const Printed p = Print(qdl, dir);
  EXPECT_TRUE(p.problems.empty()) << ::testing::PrintToString(p.problems);
  ASSERT_EQ(p.rules.size(), 2u);
  EXPECT_NEAR(p.rules[0].x, 82.28, 0.05);
  EXPECT_NEAR(p.rules[1].x, 118.10, 0.05);
  const std::vector<Word> words = Pdf_Words(p.pdf);
  EXPECT_TRUE(Rule_Crossings(words, p.rules).empty())
      << ::testing::PrintToString(Rule_Crossings(words, p.rules));
  ASSERT_EQ(p.top_rules.size(), 1u);
  EXPECT_TRUE(Hrule_Touches(words, p.top_rules).empty())
      << ::testing::PrintToString(Hrule_Touches(words, p.top_rules));
}

TEST(Pictures, EveryGoldenChapterPrintsWithItsPicturesAndWithoutOverlaps) {
  const fs::path out = Fresh_Dir("golden");
  const std::vector<fs::path> docs = Golden_Documents();
  ASSERT_FALSE(docs.empty());
  int named = 0;
  for (const fs::path& qdl : docs) {
    const Printed p = Print(qdl, out);
    named += p.pictures_named;
    Expect_Clean(p, fs::relative(qdl, KUVO_SOURCE_DIR).string());
  }
  EXPECT_GT(named, 0);
}

// Every picture of the folder reads and draws on its own.
TEST(Pictures, EveryPictureOfTheFolderReads) {
  int count = 0;
  for (const auto& e : fs::directory_iterator(kPictures)) {
    std::string ext = e.path().extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(), ::tolower);
    if (ext != ".ocm") continue;
    ++count;
    std::string text;
    {
      std::ifstream in(e.path(), std::ios::binary);
      std::stringstream s;
      s << in.rdbuf();
      text = Cp850_To_Utf8(s.str());
    }
    Ocm_Picture p;
    std::string error;
    EXPECT_TRUE(Read_Ocm_Text(text, p, error)) << e.path() << ": " << error;
    EXPECT_FALSE(p.records.empty()) << e.path();
  }
  // The pictures the chapters name: 11 building sketches, 11 roofs, 2
  // flags, wall geometry, bracing, 2 member explanations, other loads, 2
  // wind formulas, 6 profiles, 3 lability, slab, 4 earthquake, 2 icons, logo.
  EXPECT_EQ(count, 48);
}

TEST(Pictures, MissingPictureIsAnErrorWithItsLine) {
  const fs::path dir = Fresh_Dir("missing");
  const fs::path qdl = dir / "M_DOC.QDL";
  std::ofstream(qdl, std::ios::binary)
      << "\n#LIBMASK\n%FONT%\\MASKEN.QDL\n\n#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0 10 2 0\n"
         "27 0 0 %FONT%\\UserCommentLogo.ocm\n27 2 0 %FONT%\\Gibtsnicht.ocm\n34 5 1 QDLDOT\n"
         "34 6 1 UNBEKANNT\n-1\n";
  std::ostringstream out, err;
  EXPECT_EQ(Run_Tamrel({"tamrel", qdl.string(), "-f", kPictures}, out, err), 1);
  EXPECT_NE(err.str().find("Zeile 11: Bild „%FONT%\\Gibtsnicht.ocm“ fehlt im Bildordner"),
            std::string::npos)
      << err.str();
  EXPECT_NE(err.str().find("Zeile 13: Maske „UNBEKANNT“ fehlt"), std::string::npos) << err.str();
  EXPECT_EQ(err.str().find("UserCommentLogo"), std::string::npos) << err.str();
  EXPECT_TRUE(fs::exists(dir / "M_DOC.pdf"));
}

TEST(Pictures, PictureFileFormat) {
  Ocm_Picture p;
  std::string error;
  EXPECT_TRUE(Read_Ocm_Text("10 5\r\n1 0 0 10 5\r\n70 5 2 1 0 90\r\n-1\r\n", p, error)) << error;
  EXPECT_EQ(p.x2, 10);
  EXPECT_EQ(p.y2, 5);
  EXPECT_EQ(p.records.size(), 2u);
  EXPECT_TRUE(Read_Ocm_Text("0 -34 50 4\n2 1 -3 «x»\n-1\n", p, error)) << error;
  EXPECT_EQ(p.y1, -34);
  // A damaged size, a record without its "-1", a picture in a picture.
  EXPECT_FALSE(Read_Ocm_Text("zehn 5\n-1\n", p, error));
  EXPECT_NE(error.find("Zeile 1"), std::string::npos);
  EXPECT_FALSE(Read_Ocm_Text("10 5\n1 0 0 1 1\n", p, error));
  EXPECT_FALSE(Read_Ocm_Text("10 5\n27 0 0 %FONT%\\X.ocm\n-1\n", p, error));
  EXPECT_NE(error.find("Zeile 2"), std::string::npos);
  EXPECT_FALSE(Read_Ocm_Text("-1 5\n-1\n", p, error));
  // Names: the placeholder, no folders, no way out of the folder.
  EXPECT_EQ(Picture_Key("%FONT%\\Dach1.ocm"), "DACH1.OCM");
  EXPECT_EQ(Picture_Key("%FONT%\\..\\x.ocm"), "");
  EXPECT_EQ(Picture_Key("C:\\x.ocm"), "");
}

// Runs the example building through its script (every tab, the print
// menu) once per test program (in a folder named after the first test that
// asks, as CTest runs the tests side by side); answers its folder.
const fs::path& Example_Run() {
  static fs::path root;
  if (!root.empty()) return root;
  root = Fresh_Dir(std::string("example-") +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
  fs::create_directories(root / "exec" / "7R-KUVO");
  fs::create_directories(root / "dram");
  fs::create_directories(root / "temp");
  fs::create_directories(root / "work");
  fs::create_directory_symlink(fs::path(KUVO_SOURCE_DIR) / "data", root / "exec" / "7R-KUVO" / "DATA");
  for (const auto& e : fs::directory_iterator(fs::path(KUVO_SOURCE_DIR) / "examples" / "haus1"))
    fs::copy(e.path(), root / "work" / e.path().filename());
  const int status = kuvo::test::Run_Kuvo_Headless(
      root.string(), "HAUS1",
      {{"JZT_DATA", std::string(KUVO_SOURCE_DIR) + "/data"},
       {"JZT_HOME", (root / "work").string()},
       {"JZT_ROOT", (root / "work").string()}});
  EXPECT_EQ(status, 0);
  return root;
}

// The example building: the document the program writes through its print
// menu names only pictures that exist, all are drawn, nothing overlaps.
TEST(Pictures, ExampleDocumentPrintsClean) {
  const fs::path& root = Example_Run();
  const fs::path qdl = root / "work" / "HAUS1_DOC.QDL";
  ASSERT_TRUE(fs::exists(qdl));
  const Printed p = Print(qdl, root);
  EXPECT_GT(p.pictures_named, 5);
  Expect_Clean(p, "HAUS1_DOC.QDL");
  // Its text as an engineer reads it: no number that rounds to zero with a
  // sign, no exponent notation (printf's "2.47904e-05" nor the table
  // formatter's "1.140E8"), no ASCII comparison signs, no misspelt text.
  const fs::path text = root / "HAUS1_DOC.txt";
  ASSERT_EQ(test::Run_Program({"pdftotext", "-enc", "UTF-8", "-layout", p.pdf.string(), text.string()}), 0);
  const std::string words = Read_All(text);
  const std::regex negative_zero("-0\\.0+(?![0-9])"), exponent("[0-9][eE][-+][0-9]|[0-9]\\.[0-9]+E[0-9]"),
      comparison("<=|>="), misspelt("erfogreich|gekennzeichent|benutzdef|benutzerdefniert");
  for (const std::regex* r : {&negative_zero, &exponent, &comparison, &misspelt}) {
    std::smatch m;
    if (std::regex_search(words, m, *r))
      ADD_FAILURE() << "\"" << m.str() << "\" in: " << words.substr(m.position() > 60 ? m.position() - 60 : 0, 120);
  }
}

// Every picture in the graphic its chapter places it in, with the texts the
// chapter writes around it where they stand close (the chapter's records in
// code page 850 bytes): the box lies in the graphic and no word covers
// another.
TEST(Pictures, EveryPictureFitsTheGraphicOfItsChapter) {
  struct Placement {
    const char* window;   // mode and window
    const char* records;  // the record 27 and the chapter's texts
  };
  std::vector<Placement> cases;
  std::vector<std::string> keep;  // storage of the generated records
  const std::string sketch_texts =
      " 7 3\n 2   0  375 \xae  6.50 m\xaf\n 2   0  650 \xae  2.75 m\xaf\n"
      " 2   0  790 \xae  3.00 m\xaf\n 2 250 1030 \xae  0.00 m\xaf\n"
      " 2   0 1150 \xae  0.00 m\xaf\n 2 720 1250 \xae 10.00 m\xaf\n"
      " 2 385 1480 \xae 12.00 m\xaf\n 7 4\n 2 960 300 \xae" "Dachform: Satteldach\xaf\n"
      " 27 960 600 %FONT%\\OK-Flag.ocm\n 2 1030 600 \xae" "Schubbeanspruchung\xaf\n"
      " 27 960 650 %FONT%\\NO-Flag.ocm\n 2 1030 650 \xae" "Querdruck\xaf\n";
  for (int form = 0; form <= 10; ++form) {
    const std::string n = form == 10 ? "X" : std::to_string(form);
    keep.push_back("27 50 0 %FONT%\\System" + n + ".ocm\n27 960 0 %FONT%\\Dach" + n +
                   ".ocm\n" + sketch_texts);
  }
  for (const std::string& k : keep) cases.push_back({"-2\n0 2150 1500 0", k.c_str()});
  const Placement fixed[] = {
      {"-2\n0 897 320 0", "27 0 0 %FONT%\\WandGeo.ocm\n"},
      {"-2\n0 1099 391 0", "27 0 0 %FONT%\\Stahlverband.ocm\n"},
      {"-1\n0 18.0 3.3 0", "27 0.2 0.4 %FONT%\\BEAM_BEM.OCM\n"},
      {"-1\n0 18.0 3.3 0", "27 0.2 0.4 %FONT%\\BEAM_BEM_P.OCM\n"},
      {"-2\n0 1124 523 0", "27 50 0 %FONT%\\OtherHLoads.ocm\n"},
      {"-2\n0 1800 188 0",
       "27 0 0 %FONT%\\Ausmitte-Formel.ocm\n 7 4\n 2 620 138 \xae \x88 ex = 0.89 m,  ey = 0.74 m\xaf\n"},
      {"-2\n0 1837 364 0", "27 0 0 %FONT%\\ECWindRedFac0.ocm\n"},
      {"-2\n0 1800 305 0",
       "27 0 0 %FONT%\\Labil1.ocm\n7 4\n2 440 47 \xae" "4.94473\xfa" "10\xce/-5\xcer 1/MNm *)\xaf\n"
       "2 440 141 \xae" "46346 MNm\xfd\xaf\n2 440 255 \xae" "12.345  >  1.67\xaf\n"
       "7 3\n2 440 295 \xaeNachweis erbracht\xaf\n"},
      {"-2\n0 1800 305 0",
       "27 0 0 %FONT%\\Labil1_EC.ocm\n7 4\n2 440 255 \xae" "12345.67 MN  \xf2  F\xce\\ED\xcer = 123.456 MN\xaf\n"
       "2 1380 255 \xae" "99999.99 MN  \xf2  F\xce\\ED\xcer = 999.999 MN\xaf\n"},
      {"-2\n0 1020 140 0", "27 0 0 %FONT%\\Labil2.ocm\n7 4\n2 750  70  \xae" "12.34  >  1.67\xaf\n"
                            "7 3\n2 750  120  \xaeNachweis erbracht\xaf\n"},
      {"-2\n0 1300 140 0", "27 0 0 %FONT%\\Labil2.ocm\n7 4\n2 750  70  \xae" "12.34  >  1.67\xaf\n"},
      {"-2\n0 1317 506 0",
       "27 0 0 %FONT%\\Vbiegesteif.ocm\n7 3\n2 625  44 \xae" "120.00 m\xfd\xaf\n"
       "2 625 272 \xae" "5.04 m\xaf\n2 237 496 \xae" "1.00\xaf\n2 544 496 \xae" "0.00\xaf\n"},
      {"-1\n0 17.5 4.0 0",
       "27 0 1.5 %FONT%\\Earthquake.ocm\n7 4\n2 2.8 1.30 \xae" "Einmassenschwinger\xaf\n"
       "7 3\n2 2.8 1.73 \xae" "Ermittlung der Ersatzlasten\xaf\n"
       "7 4\n2 7.0 3.00 \xae" "Begriffe und Formeln der nachfolgenden Tabelle:\xaf\n"
       "27 7.0 3.30 %FONT%\\EQ-Formeln.ocm\n"},
      {"-1\n0 17.5 4.0 0", "27 7.0 3.30 %FONT%\\EQ-Formeln_ec.ocm\n"},
      {"-1\n0 17.5 2.9 0",
       "7 4\n66 0.01 0.30 \xae" "Bauwerksstandort:\xaf\n27 7.0 0.1 %FONT%\\EQ_Mess.ocm\n"
       "66 7.7 0.93 \xae" "1.000\xaf\n66 7.7 1.30 \xae" "1.200\xaf\n66 10.5 1.85 \xae" "0.288\xaf\n"},
      {"-1\n0.0 1.2 1.2 0.0", "27 0.0 0.0 %FONT%\\UserCommentLogo.ocm\n"},
  };
  for (const Placement& f : fixed) cases.push_back(f);
  for (int profile = 0; profile < 6; ++profile) {
    keep.push_back("27 0.1 2.2 %FONT%\\W_Formeln" + std::to_string(profile) +
                   ".ocm\n 2 8.3 3.25 \xae\x88\xaf\n 2 9.0 3.25 \xaeq(0) = 0.58 kN/m\xfd\xaf\n"
                   " 2 9.0 3.75 \xaeq(h) = 0.71 kN/m\xfd\xaf\n 2 3.9 1.8 \xae" "Binnenland\xaf\n");
    cases.push_back({"-1\n0 12 4.5 0", keep.back().c_str()});
  }
  const fs::path dir = Fresh_Dir("placed");
  int i = 0;
  for (const Placement& c : cases) {
    const fs::path qdl = dir / ("P" + std::to_string(++i) + "_DOC.QDL");
    std::ofstream(qdl, std::ios::binary)
        << "\n#LIBMASK\n%FONT%\\MASKEN.QDL\n\n#SHOWGRAFIC\n0 0 0\n0 0 0\n" << c.window << "\n"
        << c.records << "-1\n";
    const Printed p = Print(qdl, dir);
    EXPECT_GE(p.pictures_named, 1) << c.records;
    Expect_Clean(p, c.records);
  }
}

// A formula line written piece by piece as the wind chapter writes it: the
// letter in font 4, its index in font 2 at x + 0.15, the rest at x + 0.9
// (hand measure in Liberation Sans, 7 pt: "R" 0.72 em = 0.18 cm reaches
// past 0.15; "= R" 1.58 em = 0.39 cm reaches past the next index at
// x + 1.25). Every piece stands clear of the one before, in writing order;
// a text printed twice 0.015 cm apart prints once, in bold.
Ocm_Picture Read_Picture(const std::string& name) {
  Ocm_Picture p;
  std::string error;
  EXPECT_TRUE(Read_Ocm_Text(Cp850_To_Utf8(Read_All(fs::path(kPictures) / name)), p, error))
      << name << ": " << error;
  return p;
}

// Labels stand beside what they label. Both drawings are in picture pixels
// ("-2") and narrowed to the text width of 17.5 cm from x = 2 cm.
// - The building sketch ("0 2150 1500 0", 17.5 / 2150 cm a unit) with
//   System1.ocm at (50, 0): the chapter writes the three heights "%6.2f m"
//   at x = 0; the height chain is the picture's longest vertical line.
//   Each label's "m" ends 0.5 to 3 mm left of the chain (it stood 11 mm
//   away: chain at 230, "  6.50 m" ending at about 95 units).
// - The wall geometry over the wall protocol ("0 897 320 0", 17.5 / 897 cm
//   a unit) with WandGeo.ocm at (0, 0): the label "(xa; ya)" lies within
//   3 mm of the start point, the picture's first disc (it stood 9 mm away,
//   its box ending 38 units left of and beginning 22 units below the point).
//   The frame's top comes from the legend's "Nr." at (500, 40), 7 pt, whose
//   word box ends 0.212 em (the face's descent) below its base line.
TEST(Pictures, LabelsStandCloseToWhatTheyLabel) {
  const fs::path dir = Fresh_Dir("labels");
  {
    const Ocm_Picture sketch = Read_Picture("System1.ocm");
    double chain = 0, longest = 0;
    for (const Qdl_Record& r : sketch.records)
      if (r.type == 1 && r.values[0] == r.values[2] && std::fabs(r.values[3] - r.values[1]) > longest) {
        longest = std::fabs(r.values[3] - r.values[1]);
        chain = r.values[0];
      }
    const double s = 17.5 / 2150 * kPointsPerCm;  // points per unit
    const double chain_pt = 2.0 * kPointsPerCm + (50 + chain) * s;
    const fs::path qdl = dir / "S_DOC.QDL";
    std::ofstream(qdl, std::ios::binary)
        << "\n#SHOWGRAFIC\n0 0 0\n0 0 0\n-2\n0 2150 1500 0\n27 50 0 %FONT%\\System1.ocm\n"
           " 7 3\n 2   0  375 \xae  6.50 m\xaf\n 2   0  650 \xae  2.75 m\xaf\n"
           " 2   0  790 \xae 12.00 m\xaf\n-1\n";
    const Printed p = Print(qdl, dir);
    std::vector<Word> units;
    for (const Word& w : Pdf_Words(p.pdf))
      if (w.text == "m") units.push_back(w);
    ASSERT_EQ(units.size(), 3u);
    for (const Word& m : units) {
      const double gap_mm = (chain_pt - m.x2) / kPointsPerCm * 10;
      EXPECT_GE(gap_mm, 0.5) << Describe(m);
      EXPECT_LE(gap_mm, 3.0) << Describe(m);
    }
  }
  {
    const Ocm_Picture geo = Read_Picture("WandGeo.ocm");
    const auto disc = std::find_if(geo.records.begin(), geo.records.end(),
                                   [](const Qdl_Record& r) { return r.type == 72; });
    ASSERT_NE(disc, geo.records.end());
    const double s = 17.5 / 897 * kPointsPerCm;
    const fs::path qdl = dir / "W_DOC.QDL";
    std::ofstream(qdl, std::ios::binary)
        << "\n#SHOWGRAFIC\n0 0 0\n0 0 0\n-2\n0 897 320 0\n27 0 0 %FONT%\\WandGeo.ocm\n-1\n";
    const Printed p = Print(qdl, dir);
    const std::vector<Word> words = Pdf_Words(p.pdf);
    const auto nr = std::find_if(words.begin(), words.end(), [](const Word& w) { return w.text == "Nr."; });
    // "(x" opens both point labels (the index is a word of its own); the
    // start point's is the upper one (y runs downwards, as in the plan).
    auto label = words.end();
    for (auto w = words.begin(); w != words.end(); ++w)
      if (w->text == "(x" && (label == words.end() || w->y1 < label->y1)) label = w;
    ASSERT_NE(nr, words.end());
    ASSERT_NE(label, words.end());
    const double y0 = nr->y2 - 0.212 * 7.0 - 40 * s;
    const double px = 2.0 * kPointsPerCm + disc->values[0] * s, py = y0 + disc->values[1] * s;
    // The label's box: its words on the same line, from "(x" to ")".
    double x1 = label->x1, x2 = label->x2, y1 = label->y1, y2 = label->y2;
    for (const Word& w : words)
      if (w.page == label->page && std::fabs(w.y1 - label->y1) < 4 && w.x1 >= label->x1 &&
          w.x1 < label->x1 + 30) {
        x2 = std::max(x2, w.x2);
        y1 = std::min(y1, w.y1);
        y2 = std::max(y2, w.y2);
      }
    const double dx = std::max({x1 - px, 0.0, px - x2}), dy = std::max({y1 - py, 0.0, py - y2});
    EXPECT_LE(std::hypot(dx, dy) / kPointsPerCm * 10, 3.0)
        << Describe(*label) << ", Punkt bei x " << px / kPointsPerCm << " cm, y " << py / kPointsPerCm << " cm";
  }
}

// The wall geometry over the wall protocol draws its axes as the plan above
// it and the input picture do: x to the right, y downwards (the picture's
// y runs downwards as well). The vertical axis is drawn from the origin
// downwards and its label "y" stands at its lower end; the wall runs from
// its start point (the first disc) towards +x and +y, and the angle's arc
// turns from the x axis (0°) towards +y (a positive end angle).
TEST(Pictures, WallGeometryDrawsYDownwards) {
  const Ocm_Picture p = Read_Picture("WandGeo.ocm");
  const Qdl_Record* vertical = nullptr;
  std::vector<const Qdl_Record*> discs;
  const Qdl_Record* arc = nullptr;
  for (const Qdl_Record& r : p.records) {
    if (r.type == 1 && r.values[0] == r.values[2] && vertical == nullptr) vertical = &r;
    if (r.type == 72) discs.push_back(&r);
    if (r.type == 70) arc = &r;
  }
  ASSERT_NE(vertical, nullptr);
  ASSERT_EQ(discs.size(), 2u);
  ASSERT_NE(arc, nullptr);
  EXPECT_GT(vertical->values[3], vertical->values[1] + 200);  // drawn downwards
  EXPECT_GT(discs[1]->values[0], discs[0]->values[0]);
  EXPECT_GT(discs[1]->values[1], discs[0]->values[1]);
  EXPECT_EQ(arc->values[0], discs[0]->values[0]);
  EXPECT_EQ(arc->values[1], discs[0]->values[1]);
  EXPECT_EQ(arc->values[3], 0.0);
  const double alpha = std::atan2(discs[1]->values[1] - discs[0]->values[1], discs[1]->values[0] - discs[0]->values[0]);
  EXPECT_NEAR(arc->values[4], alpha * 180 / M_PI, 1e-3);
  const std::string text = Cp850_To_Utf8(Read_All(fs::path(kPictures) / "WandGeo.ocm"));
  const std::size_t y = text.find(" «y»");
  ASSERT_NE(y, std::string::npos);
  // "2 52 300 «y»": at the lower end of the axis.
  const std::size_t line = text.rfind('\n', y) + 1;
  double lx = 0, ly = 0;
  ASSERT_EQ(std::sscanf(text.c_str() + line, "2 %lf %lf", &lx, &ly), 2);
  EXPECT_GE(ly, vertical->values[3] - 20);
}

// The template beside the slab chapter's vertical loads is the same for
// every building: it draws no slab in plan and no point symbols (a disc
// "S" and a diamond "C" stood in a legend, drawn nowhere in the plan above
// it, and "S" named the slab's centroid while the load distribution calls
// its centre S). Its rows name the points as the chapters that compute
// them: the centroid of the slab area (6.00 / 5.00 in the example) and
// "Schwerpunkt (S)" of the elastic splitting (5.54 / 5.49); no point is
// called "Steifigkeitsmittelpunkt".
TEST(Pictures, SlabTemplateClaimsNoPlan) {
  const Ocm_Picture p = Read_Picture("Vbiegesteif.ocm");
  for (const Qdl_Record& r : p.records) {
    EXPECT_NE(r.type, 72) << "disc";
    EXPECT_NE(r.type, 71) << "polyline";
    EXPECT_NE(r.type, 18) << "filled polygon";
  }
  const std::string text = Cp850_To_Utf8(Read_All(fs::path(kPictures) / "Vbiegesteif.ocm"));
  for (const char* row : {"2 330 113 «Schwerpunkt der Deckenfläche x =»", "2 330 161 «Schwerpunkt der Deckenfläche y =»",
                          "2 330 223 «Schwerpunkt (S) x╬\\S╬r =»", "2 330 272 «Schwerpunkt (S) y╬\\S╬r =»"})
    EXPECT_NE(text.find(row), std::string::npos) << row;
  EXPECT_EQ(text.find("Steifigkeitsmittelpunkt"), std::string::npos);
}

TEST(Pictures, FormulaPiecesAreSetApartAndOverprintBecomesBold) {
  const fs::path dir = Fresh_Dir("formula");
  const fs::path qdl = dir / "F_DOC.QDL";
  std::ofstream(qdl, std::ios::binary)
      << "#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0 15 2.5 0\n"
         " 7 4\n 2 6.91 0.35 \xae" "R\xaf\n 7 2\n 2 7.06 0.4 \xae" "Gesamt\xaf\n"
         " 7 4\n 2 7.81 0.35 \xae= R\xaf\n 7 2\n 2 8.16 0.4 \xae" "W\x84" "nde\xaf\n"
         " 7 4\n 2 8.91 0.35 \xae+ R\xaf\n 7 2\n 2 9.26 0.4 \xae" "Dachfl\x84" "che\xaf\n"
         " 7 4\n 2 10.41 0.35 \xae=\xaf\n"
         " 2 0.01 1.35 \xae" "Summe\xaf\n 2 0.03 1.35 \xae" "Summe\xaf\n-1\n";
  const Printed p = Print(qdl, dir);
  EXPECT_TRUE(p.problems.empty());
  std::vector<Word> words = Pdf_Words(p.pdf);
  EXPECT_TRUE(Layout_Faults(words).empty()) << ::testing::PrintToString(Layout_Faults(words));
  std::string line;
  double last_x = 0;
  int summe = 0;
  for (const Word& w : words) {
    if (w.text == "Summe") ++summe;
    if (w.y1 > 3 * kPointsPerCm) continue;  // the formula line only
    EXPECT_GE(w.x1, last_x) << w.text;
    last_x = w.x1;
    line += w.text + " ";
  }
  EXPECT_EQ(line, "R Gesamt = R Wände + R Dachfläche = ");
  EXPECT_EQ(summe, 1);
}

// Two tables whose headings and units carry indices and exponents, each as
// its writer places them (code page 850: 0xCE the markup sign, 0xCC σ):
// - the table writer's head lines open every text with "r" and count a text
//   one character shorter per five index characters: "Fv,Rk,hi" (8
//   characters, 7 in the index) counts 7, "σc,d in" 7, "fv0d" 4; columns of
//   w = 4, 8, 6, 8 characters give the rules at 5, 14, 21 and the headings
//   start at 1, 6, 15 and 22;
// - a writer that counts every character as one: "cmin,dur" from 7 to 15,
//   "Ecm" at 21, rules at 6.5 and 20.5 (counted the other way "Ecm" would
//   start at 20, left of its rule; with the indices set narrower and the
//   line run on, at 19.6).
// Every word lies strictly between the rules of its own column. A rule
// stands at 2 cm + p cells of 8.5 pt DejaVu Sans Mono (0.602 × 8.5 =
// 5.117 pt): 56.69 + 5 × 5.117 = 82.28 pt, 14 → 128.33, 21 → 164.15,
// 6.5 → 89.95 and 20.5 → 161.59 pt.
TEST(TableColumns, HeadingsUnitsAndCellsStayBetweenTheirRules) {
  const fs::path dir = Fresh_Dir("columns");
  const fs::path qdl = dir / "C_DOC.QDL";
  std::ofstream(qdl, std::ios::binary)
      << "#SHOWTABLE\n 0 0 0\n 1 1 -1 -1 3\n 5.000000 14.000000 21.000000\n"
         "  \xcerNr.  \xcerF\xce\\v,Rk,hi\xcer  \xcerf\xce\\v0d\xcer   \xcer\xcc\xce\\c,d in\xcer \n"
         "   \xcer-     \xcerkN     \xcerN/mm\xce/2\xcer   \xcerN/mm\xce/2\xcer  \n"
         "     1    671.6  10.33     0.37\n"
         "#END_OF_TEXT\n"
         "#SHOWTABLE\n 0 0 0\n 1 1 -1 -1 2\n 6.5 20.5\n"
         "   Nr.  c\xce\\min,dur\xcer      E\xce\\cm\xcer\n"
         "    -     cm          MPa\n"
         "    1     2.50        31000\n"
         "#END_OF_TEXT\n";
  const Printed p = Print(qdl, dir);
  EXPECT_TRUE(p.problems.empty()) << ::testing::PrintToString(p.problems);
  ASSERT_EQ(p.rules.size(), 5u);
  const double expected_x[] = {82.28, 128.33, 164.15, 89.95, 161.59};
  for (std::size_t i = 0; i < 5; ++i) EXPECT_NEAR(p.rules[i].x, expected_x[i], 0.05) << i;

  const std::vector<Word> words = Pdf_Words(p.pdf);
  EXPECT_TRUE(Rule_Crossings(words, p.rules).empty())
      << ::testing::PrintToString(Rule_Crossings(words, p.rules));
  // The column of a word: the number of its table's rules left of it.
  auto column = [&](const Word& w) {
    int n = 0;
    for (const Table_Rule& r : p.rules)
      if (w.y1 < r.bottom && w.y2 > r.top && r.x < w.x1) ++n;
    return n;
  };
  struct Expected {
    const char* part;  // a word containing this
    int column;
  };
  const Expected expected[] = {{"Rk,hi", 1}, {"kN", 1},  {"671.6", 1},  {"v0d", 2},
                               {"10.33", 2}, {"c,d", 3}, {"0.37", 3},   {"min,dur", 1},
                               {"2.50", 1},  {"MPa", 2}, {"31000", 2},  {"Nr.", 0}};
  for (const Expected& e : expected) {
    int found = 0;
    for (const Word& w : words) {
      if (w.text.find(e.part) == std::string::npos) continue;
      ++found;
      EXPECT_EQ(column(w), e.column) << Describe(w);
    }
    EXPECT_GT(found, 0) << e.part;
  }
}

// A reason in place of a row's values, written after "╬{╬Z}" (byte 0xCE,
// "{", 0xCE, "Z}"), is one line over the value columns: no rule through it,
// its words unsqueezed at the places their writer gave them. The rows as
// read (leading blank dropped): "  18    1.20   12.50    40" and
// "  19   nicht nachgewiesen: c/t über grenz (c/t), c/t 125 %", rules at
// 5.5, 13 and 20. The grid is 8.5 pt DejaVu Sans Mono, one cell
// 8.5 × 0.602 = 5.117 pt, from the margin at 2 cm = 56.69 pt:
//   rule 5.5   56.69 +  5.5 × 5.117 =  84.84 pt (left of the reason at 7: stays)
//   rule 13    56.69 + 13.0 × 5.117 = 123.21 pt (right of it: stops over row 19)
//   rule 20    56.69 + 20.0 × 5.117 = 159.03 pt (stops too)
//   "nicht" at 7: 56.69 + 7 × 5.117 = 92.51 pt, "nachgewiesen:" at 13: 123.21 pt,
//   "grenz" at 36: 240.89 pt, "125" at 53: 327.89 pt.
// In the first table the reason row stands between two rows of values: the
// rules at 13 and 20 are drawn above and below it (two pieces each), the
// rule at 5.5 whole. In the second it is the only row: the rules at 13 and
// 20 end at the rule under the head (one piece each, none below it).
TEST(TableColumns, ReasonOverTheValueColumnsReadsAsOneLine) {
  const fs::path dir = Fresh_Dir("reason");
  const fs::path qdl = dir / "R_DOC.QDL";
  const std::string head =
      "#SHOWTABLE\n 0 0 0\n 1 1 -1 -1 3\n 5.5 13.0 20.0\n"
      "  Nr.     x     max M    c/t\n"
      "   -      m      kNm      %\n";
  const std::string reason = "   19   \xce{\xceZ}nicht nachgewiesen: c/t \x81" "ber grenz (c/t), c/t 125 %\n";
  std::ofstream(qdl, std::ios::binary) << head << "   18    1.20   12.50    40\n" << reason
                                       << "   20    1.40   11.00    35\n#END_OF_TEXT\n"
                                       << head << reason << "#END_OF_TEXT\n";
  const Printed p = Print(qdl, dir);
  EXPECT_TRUE(p.problems.empty()) << ::testing::PrintToString(p.problems);
  const std::vector<Word> words = Pdf_Words(p.pdf);
  EXPECT_TRUE(Rule_Crossings(words, p.rules).empty()) << ::testing::PrintToString(Rule_Crossings(words, p.rules));
  EXPECT_TRUE(Reason_Crossings(words, p.rules).empty())
      << ::testing::PrintToString(Reason_Crossings(words, p.rules));

  // The reason's words where their writer put them, in both tables.
  const std::pair<const char*, double> places[] = {
      {"nicht", 92.51}, {"nachgewiesen:", 123.21}, {"grenz", 240.89}, {"125", 327.89}};
  std::vector<const Word*> nicht;
  for (const auto& [text, x] : places) {
    int found = 0;
    for (const Word& w : words) {
      if (w.text != text) continue;
      ++found;
      EXPECT_NEAR(w.x1, x, 0.3) << Describe(w);
      if (w.text == std::string("nicht")) nicht.push_back(&w);
    }
    EXPECT_EQ(found, 2) << text;
  }
  ASSERT_EQ(nicht.size(), 2u);
  std::sort(nicht.begin(), nicht.end(), [](const Word* a, const Word* b) { return a->y1 < b->y1; });

  // The pieces of each rule, table by table (the second table starts below
  // the first reason row's table).
  auto pieces = [&](double x, double from, double to) {
    std::vector<Table_Rule> out;
    for (const Table_Rule& r : p.rules)
      if (std::fabs(r.x - x) < 0.05 && r.top >= from && r.top < to) out.push_back(r);
    return out;
  };
  const double second = nicht[0]->y2 + 20.0;  // below the first table's reason row and the row under it
  for (const auto& [from, to, expected] : {std::tuple{0.0, second, 2u}, std::tuple{second, 2000.0, 1u}}) {
    const Word& row = from == 0.0 ? *nicht[0] : *nicht[1];
    ASSERT_EQ(pieces(84.84, from, to).size(), 1u);
    EXPECT_LT(pieces(84.84, from, to)[0].top, row.y1);
    EXPECT_GT(pieces(84.84, from, to)[0].bottom, row.y2);
    for (double x : {123.21, 159.03}) {
      const std::vector<Table_Rule> v = pieces(x, from, to);
      ASSERT_EQ(v.size(), expected) << x;
      EXPECT_LT(v[0].bottom, row.y1) << x;
      if (expected == 2) {
        EXPECT_GT(v[1].top, row.y2) << x;
      }
    }
  }
}

// A reason in place of a row's values leaves its table as wide as the
// table's own columns, in the table's own size; the reason runs on to the
// right up to the end of the text width. Three tables of walls, each with
// rules at 5.5 and 12 (the one at 12 closes an empty last column and is
// left out), head "  Nr.    U  ", a row "   2     50 " and a row "   3  "
// whose reason begins at character 6 (rows as read, leading blank
// dropped). Grid: one cell 8.5 pt × 0.602 = 5.117 pt, from the margin at
// 2 cm = 56.69 pt; text width 17.5 cm = 496.06 pt = 96.94 cells, its end
// at 552.76 pt.
//   Table: the last word "50" ends at 11, the table a cell after it: 12
//   cells, top rule from 56.69 to 56.69 + 12 × 5.117 = 118.10 pt (the
//   table ended half a cell after its last word; the old tool widened it to the
//   reason: 96.5 cells, 550.48 pt, and beyond the text width narrowed its
//   type).
//   1. The masonry reason of 90 characters ends at 96 ≤ 96.94: at full size,
//      "nicht" at 6: 87.39 pt, "Wände)" at 90: 517.22 pt.
//   2. "nicht nachgewiesen: Wort01 … Wort11", 96 characters, room 96.94 − 6
//      = 90.94 cells: up to 1.125 times the room (102.31) it stays one line,
//      set narrower by 90.94 / 96 = 0.9473: "Wort11" (at 6 + 90) at
//      6 + 90 × 0.9473 = 91.26 cells: 523.67 pt, the line ends at the
//      text width's end.
//   3. The same with Wort12 … Wort19 after it, 152 characters: more than
//      102.31, broken at the blank after "Wort11" (which ends 96 cells after
//      the start; "Wort12" would end at 103): the first line as in 2, the
//      second from the same place at full size, "Wort12" at 87.39 pt,
//      "Wort19" (at 6 + 49) at 338.13 pt. Nothing is cut.
TEST(TableColumns, ReasonLeavesItsTableAsWideAsItsColumns) {
  const fs::path dir = Fresh_Dir("reason_width");
  const fs::path qdl = dir / "W_DOC.QDL";
  std::string words;
  for (int i = 1; i <= 19; ++i) words += (i == 1 ? "" : " ") + std::string(i < 10 ? "Wort0" : "Wort") + std::to_string(i);
  const std::string eleven = words.substr(0, 11 * 7 - 1);
  const std::string table =
      "#SHOWTABLE\n 0 0 0\n 1 1 -1 -1 2\n5.5 12.0\n   Nr.    U  \n    -     %  \n    2     50 \n"
      "    3  \xce{\xceZ}nicht nachgewiesen: ";
  std::ofstream(qdl, std::ios::binary)
      << table << "Querschnitt A = 360 cm\xfd < 400 cm\xfd (Mindestquerschnitt tragender W\x84nde)\n#END_OF_TEXT\n"
      << table << eleven << "\n#END_OF_TEXT\n" << table << words << "\n#END_OF_TEXT\n";
  const Printed p = Print(qdl, dir);
  EXPECT_TRUE(p.problems.empty()) << ::testing::PrintToString(p.problems);
  ASSERT_EQ(p.top_rules.size(), 3u);
  for (const Table_Hrule& r : p.top_rules) {
    EXPECT_NEAR(r.left, 56.69, 0.05);
    EXPECT_NEAR(r.right, 118.10, 0.05);
  }
  const std::vector<Word> printed = Pdf_Words(p.pdf);
  EXPECT_TRUE(Rule_Crossings(printed, p.rules).empty()) << ::testing::PrintToString(Rule_Crossings(printed, p.rules));
  EXPECT_TRUE(Reason_Crossings(printed, p.rules).empty())
      << ::testing::PrintToString(Reason_Crossings(printed, p.rules));
  EXPECT_TRUE(Layout_Faults(printed).empty()) << ::testing::PrintToString(Layout_Faults(printed));
  auto found = [&](const std::string& text) {
    std::vector<Word> out;
    for (const Word& w : printed)
      if (w.text == text) out.push_back(w);
    std::sort(out.begin(), out.end(), [](const Word& a, const Word& b) { return a.y1 < b.y1; });
    return out;
  };
  const std::vector<Word> nicht = found("nicht"), wort11 = found("Wort11"), wort12 = found("Wort12"),
                          wort19 = found("Wort19"), waende = found("W\u00e4nde)");
  ASSERT_EQ(nicht.size(), 3u);
  for (const Word& w : nicht) EXPECT_NEAR(w.x1, 87.39, 0.3) << Describe(w);
  ASSERT_EQ(waende.size(), 1u);
  EXPECT_NEAR(waende[0].x1, 517.22, 0.3);
  EXPECT_NEAR(waende[0].x2 - waende[0].x1, 6 * 5.117, 0.5);  // full size
  ASSERT_EQ(wort11.size(), 2u);
  for (const Word& w : wort11) {
    EXPECT_NEAR(w.x1, 523.67, 0.3) << Describe(w);
    EXPECT_NEAR(w.x2, 552.76, 0.5) << Describe(w);
    EXPECT_NEAR(w.y1, nicht[&w == &wort11[0] ? 1 : 2].y1, 0.5) << Describe(w);
  }
  ASSERT_EQ(wort12.size(), 1u);
  ASSERT_EQ(wort19.size(), 1u);
  EXPECT_NEAR(wort12[0].x1, 87.39, 0.3);
  EXPECT_NEAR(wort19[0].x1, 338.13, 0.3);
  EXPECT_NEAR(wort19[0].x2 - wort19[0].x1, 6 * 5.117, 0.5);  // full size
  EXPECT_GT(wort12[0].y1, nicht[2].y2 - 0.5);                  // the line below
  EXPECT_NEAR(wort19[0].y1, wort12[0].y1, 0.5);
}

// The golden chapters with reasons in their rows print every table as wide
// as it prints without those rows: the same widths of the top rules and the
// same places of the vertical rules (so the same type size). The old tool
// widened a table to its widest reason (masonry option 1 from 11.5 to 96.5
// cells, the user-defined columns from 27.5 to 48.5, a steel columns' table
// with a long reason to the text width in smaller type). A block of free
// text lines without a head is as wide as its lines: the steel level-3
// block of a bracing not proved (its number and reason only) is left out
// of both.
TEST(TableColumns, ReasonRowsLeaveEveryGoldenTableAsWideAsItsColumns) {
  const std::string marker = "\u256c{\u256cZ}";
  auto has_reason = [&](const std::string& row) { return row.find(marker) != std::string::npos; };
  struct Measured {
    std::set<long> widths, places;  // hundredths of a point
  };
  auto measure = [](const Qdl_Document& doc) {
    Render_Options options;
    options.title = "R_DOC.QDL";
    std::string bytes;
    const Render_Result r = Render_Pdf(doc, options, bytes);
    EXPECT_TRUE(r.ok) << r.error;
    Measured m;
    for (const Table_Hrule& h : r.table_top_rules) m.widths.insert(std::lround((h.right - h.left) * 100));
    for (const Table_Rule& v : r.table_rules) m.places.insert(std::lround(v.x * 100));
    return m;
  };
  int with_reasons = 0;
  for (const fs::path& qdl : Golden_Documents()) {
    Qdl_Document with;
    ASSERT_TRUE(Read_Qdl_File(qdl.string(), with)) << qdl;
    std::erase_if(with.blocks, [&](const Qdl_Block& b) {
      const auto* t = std::get_if<Qdl_Table>(&b.body);
      return t != nullptr && t->head.empty() && std::any_of(t->rows.begin(), t->rows.end(), has_reason);
    });
    Qdl_Document without = with;
    int reasons = 0;
    for (Qdl_Block& b : without.blocks)
      if (auto* t = std::get_if<Qdl_Table>(&b.body)) reasons += int(std::erase_if(t->rows, has_reason));
    if (reasons == 0) continue;
    ++with_reasons;
    const Measured a = measure(with), b = measure(without);
    const std::string name = fs::relative(qdl, KUVO_SOURCE_DIR).string();
    EXPECT_EQ(a.widths, b.widths) << name;
    EXPECT_EQ(a.places, b.places) << name;
  }
  EXPECT_GE(with_reasons, 4);
}

// Lines a little wider than the text width stay one line each, but a block
// of them is not set narrower line by line (three squeezed lines over a
// fourth in the normal face): the whole block takes the size at which its
// widest line fits. At 9 pt a line of 16 words "mmmm" is 517.3 pt, 1.043
// times the 496.1 pt of the text width (see above); the block is set at
// 9 / 1.043 = 8.63 pt, every "mmmm" 4 × 0.833 × 8.63 = 28.8 pt wide in all
// four lines (the fourth has 10 words), and the long lines end within the
// margin; the lines keep the pitch of 9 pt (11.7 pt).
TEST(PageMakeUp, WideLinesOfABlockShareOneSize) {
  const fs::path dir = Fresh_Dir("block");
  const fs::path qdl = dir / "B_DOC.QDL";
  std::string full, short_line;
  for (int i = 0; i < 16; ++i) full += i ? " mmmm" : "mmmm";
  for (int i = 0; i < 10; ++i) short_line += i ? " mmmm" : "mmmm";
  std::ofstream(qdl, std::ios::binary) << "#SHOWPARA\n0x0\n4\n-1\n " << full << "\n " << full << "\n "
                                       << full << "\n " << short_line
                                       << "\n#END_OF_TEXT\n0x0\n-1\n";
  const Printed p = Print(qdl, dir);
  EXPECT_TRUE(p.problems.empty());
  const std::vector<Word> words = Pdf_Words(p.pdf);
  std::map<long, std::vector<Word>> lines;
  for (const Word& w : words)
    if (w.text == "mmmm") lines[std::lround(w.y1 * 10)].push_back(w);
  ASSERT_EQ(lines.size(), 4u);
  double prev_y = -1;
  for (const auto& [y, line] : lines) {
    for (const Word& w : line) EXPECT_NEAR(w.x2 - w.x1, 28.8, 0.3) << Describe(w);
    EXPECT_LE(line.back().x2, 19.5 * kPointsPerCm + 0.5);
    if (prev_y >= 0) {
      EXPECT_NEAR(line.front().y1 - prev_y, 11.7, 0.1);
    }
    prev_y = line.front().y1;
  }
}

// An element's rows stay on one page. The writers open the rows of one
// wall (its number in the first row, then further rows and a blank row)
// with a rule at the top of the first row ("╬{╬L}"). A table of 25 such
// groups of 3 rows (0.39 cm a row: 8.5 pt × 1.3) is 29 cm long and goes on
// to a second page; moved down by 0, 1/3 and 2/3 of a row, the page ends
// once after each row of a group in turn. Every group's rows "Ennx" and
// "Enny" print on one page, and the continuation's first row is a group's
// first (it carries the element's number).
TEST(PageMakeUp, RowsOfAnElementStayOnOnePage) {
  const fs::path dir = Fresh_Dir("groups");
  for (const double shift : {0.0, 0.13, 0.26}) {
    const fs::path qdl = dir / "G_DOC.QDL";
    {
      std::ofstream out(qdl, std::ios::binary);
      out << "#MOVEYPOS\n1 " << shift << "\n#SHOWTABLE\n 0 0 0\n 1 1 -1 -1 1\n 8\n"
          << "  Wand   Wert\n    -     kN\n";
      for (int g = 1; g <= 25; ++g) {
        char row[80];
        std::snprintf(row, sizeof row, "%sE%02dx   1.00\n         E%02dy   2.00\n          \n",
                      g > 1 ? " \xce{\xceL}  " : "   ", g, g);
        out << row;
      }
      out << "#END_OF_TEXT\n";
    }
    const Printed p = Print(qdl, dir);
    EXPECT_TRUE(p.problems.empty()) << ::testing::PrintToString(p.problems);
    const std::vector<Word> words = Pdf_Words(p.pdf);
    std::map<std::string, int> page;
    for (const Word& w : words)
      if (w.text.size() == 4 && w.text[0] == 'E') page[w.text] = w.page;
    ASSERT_EQ(page.size(), 50u) << shift;
    int last_page = 1;
    for (int g = 1; g <= 25; ++g) {
      char x[8], y[8];
      std::snprintf(x, sizeof x, "E%02dx", g);
      std::snprintf(y, sizeof y, "E%02dy", g);
      EXPECT_EQ(page[x], page[y]) << "Gruppe " << g << ", verschoben um " << shift << " cm";
      last_page = std::max(last_page, page[y]);
    }
    EXPECT_EQ(last_page, 2) << shift;
  }
}

// A group opened by a rule of its own begins with the title above that
// rule: the load chapter writes each group as its title ("aus Wänden"), a
// row of the rule alone ("╬{╬L}") that underlines it, the group's lines
// and a blank row. A table of 14 such groups of 7 rows (0.39 cm a row, the
// rule row none: 6 × 0.39 = 2.34 cm a group) is about 33 cm long and goes
// on to a second page; moved down by 0 to 2 cm in steps of a fifth of a
// row, the page's end meets every row of a group. Every title "Tnn" prints
// on the page of its group's lines "Anny" … "Dnny".
TEST(PageMakeUp, TitleAboveItsGroupsRuleStaysWithTheGroup) {
  const fs::path dir = Fresh_Dir("titled_groups");
  for (int step = 0; step <= 26; ++step) {
    const double shift = step * 0.078;
    const fs::path qdl = dir / "T_DOC.QDL";
    {
      std::ofstream out(qdl, std::ios::binary);
      out << "#MOVEYPOS\n1 " << shift << "\n#SHOWTABLE\n 0 1 0\n Zusammenstellung\n 0 0 -1 -1 1\n44\n";
      for (int g = 1; g <= 14; ++g) {
        char rows[200];
        std::snprintf(rows, sizeof rows,
                      " T%02d\n \xce{\xceL}\n A%02dy  1.00\n  B%02dy  2.00\n  C%02dy  3.00\n  D%02dy  4.00\n \n", g, g,
                      g, g, g);
        out << rows;
      }
      out << "#END_OF_TEXT\n";
    }
    const Printed p = Print(qdl, dir);
    EXPECT_TRUE(p.problems.empty()) << ::testing::PrintToString(p.problems);
    std::map<std::string, int> page;
    for (const Word& w : Pdf_Words(p.pdf)) page[w.text] = w.page;
    int last_page = 1;
    for (int g = 1; g <= 14; ++g) {
      char title[8];
      std::snprintf(title, sizeof title, "T%02d", g);
      ASSERT_EQ(page.count(title), 1u) << title;
      for (const char first : {'A', 'B', 'C', 'D'}) {
        char line[8];
        std::snprintf(line, sizeof line, "%c%02dy", first, g);
        ASSERT_EQ(page.count(line), 1u) << line;
        EXPECT_EQ(page[line], page[title]) << line << ", verschoben um " << shift << " cm";
        last_page = std::max(last_page, page[line]);
      }
    }
    EXPECT_EQ(last_page, 2) << shift;
  }
}

// The closing rows after a table's last blank row (the sums under the wind
// table) do not stand alone under a repeated head: they go on with the
// last row before the blank row. Tables of 55 to 70 rows without element
// groups, then a blank row and two sum rows: whatever the length, "SUMA",
// "SUMB" and the last row print on one page, and for some lengths that is
// the second page.
TEST(PageMakeUp, ClosingRowsGoOnWithTheLastRow) {
  const fs::path dir = Fresh_Dir("closing");
  int broken = 0;
  for (int n = 55; n <= 70; ++n) {
    const fs::path qdl = dir / "S_DOC.QDL";
    {
      std::ofstream out(qdl, std::ios::binary);
      out << "#SHOWTABLE\n 0 0 0\n 1 1 -1 -1 1\n 8\n  Nr.    Wert\n    -     kN\n";
      for (int i = 1; i <= n; ++i) {
        char row[40];
        std::snprintf(row, sizeof row, "   Z%02d   1.00\n", i);
        out << row;
      }
      out << " \n            SUMA\n            SUMB\n#END_OF_TEXT\n";
    }
    const Printed p = Print(qdl, dir);
    const std::vector<Word> words = Pdf_Words(p.pdf);
    char last[8];
    std::snprintf(last, sizeof last, "Z%02d", n);
    int page_last = 0, page_a = 0, page_b = 0;
    for (const Word& w : words) {
      if (w.text == last) page_last = w.page;
      if (w.text == "SUMA") page_a = w.page;
      if (w.text == "SUMB") page_b = w.page;
    }
    EXPECT_GT(page_last, 0) << n;
    EXPECT_EQ(page_a, page_last) << n << " Zeilen";
    EXPECT_EQ(page_b, page_last) << n << " Zeilen";
    if (page_a == 2) ++broken;
  }
  EXPECT_GT(broken, 0);
}

// A table continued on a new page repeats its head there, and its last row
// never stands alone under that head. Tables of 55 to 70 plain rows: for
// every length the last row prints on the page of the row before it, and
// wherever the table goes on to a second page, that page opens with the
// head ("Wert", "kN") again.
TEST(PageMakeUp, LastRowNeverStandsAloneUnderARepeatedHead) {
  const fs::path dir = Fresh_Dir("last_row");
  int broken = 0;
  for (int n = 55; n <= 70; ++n) {
    const fs::path qdl = dir / "L_DOC.QDL";
    {
      std::ofstream out(qdl, std::ios::binary);
      out << "#SHOWTABLE\n 0 0 0\n 1 1 -1 -1 1\n 8\n  Nr.    Wert\n    -     kN\n";
      for (int i = 1; i <= n; ++i) {
        char row[40];
        std::snprintf(row, sizeof row, "   Z%02d   1.00\n", i);
        out << row;
      }
      out << "#END_OF_TEXT\n";
    }
    const Printed p = Print(qdl, dir);
    EXPECT_TRUE(p.problems.empty()) << ::testing::PrintToString(p.problems);
    const std::vector<Word> words = Pdf_Words(p.pdf);
    char last[16], before[16];
    std::snprintf(last, sizeof last, "Z%02d", n);
    std::snprintf(before, sizeof before, "Z%02d", n - 1);
    int page_last = 0, page_before = 0;
    std::map<int, int> heads;  // page → head words "Wert"
    for (const Word& w : words) {
      if (w.text == last) page_last = w.page;
      if (w.text == before) page_before = w.page;
      if (w.text == "Wert") ++heads[w.page];
    }
    ASSERT_GT(page_last, 0) << n;
    EXPECT_EQ(page_last, page_before) << n << " Zeilen";
    if (page_last == 2) {
      ++broken;
      EXPECT_EQ(heads[2], 1) << n << " Zeilen";
    }
  }
  EXPECT_GT(broken, 0);
}

// The lines of a paragraph end where the writer ended them. Liberation Sans
// advances "m" 1706/2048 em and the blank 569/2048 em: at 9 pt a line of 16
// words "mmmm" is 16 × 4 × 0.833 + 15 × 0.278 = 57.48 em = 517.3 pt, 1.043
// times the text width of 17.5 cm (496.1 pt): it stays one line, set
// narrower within the margins, and the writer's next line "Ende." follows
// on the next line. A line of 60 words "MMMM" ("M" as wide as "m") is
// running text, 3.9 times the width: a word and its blank take 3.61 em, 15
// of them 54.2 em fit the 55.1 em of the line, 16 do not: 4 lines of 15.
TEST(PageMakeUp, ParagraphLinesEndWhereTheirWriterEndedThem) {
  const fs::path dir = Fresh_Dir("paragraph");
  const fs::path qdl = dir / "P_DOC.QDL";
  std::string full, running;
  for (int i = 0; i < 16; ++i) full += i ? " mmmm" : "mmmm";
  for (int i = 0; i < 60; ++i) running += i ? " MMMM" : "MMMM";
  std::ofstream(qdl, std::ios::binary) << "#SHOWPARA\n0x0\n4\n-1\n " << full << "\n Ende.\n \n "
                                       << running << "\n#END_OF_TEXT\n0x0\n-1\n";
  const Printed p = Print(qdl, dir);
  EXPECT_TRUE(p.problems.empty());
  const std::vector<Word> words = Pdf_Words(p.pdf);
  EXPECT_TRUE(Layout_Faults(words).empty()) << ::testing::PrintToString(Layout_Faults(words));
  std::set<long> full_lines, running_lines;
  int m_words = 0, n_words = 0;
  double ende_y = 0, last_m_y = 0;
  for (const Word& w : words) {
    const long y = std::lround(w.y1 * 10);
    if (w.text == "mmmm") {
      ++m_words;
      full_lines.insert(y);
      last_m_y = w.y1;
    } else if (w.text == "MMMM") {
      ++n_words;
      running_lines.insert(y);
    } else if (w.text == "Ende.") {
      ende_y = w.y1;
    }
  }
  EXPECT_EQ(m_words, 16);
  EXPECT_EQ(full_lines.size(), 1u);
  // 9 pt lines 1.3 × 9 = 11.7 pt apart.
  EXPECT_NEAR(ende_y - last_m_y, 11.7, 0.1);
  EXPECT_EQ(n_words, 60);
  EXPECT_EQ(running_lines.size(), 4u);
}

// The stand-in bytes of the document font print as their signs; the
// diameter sign, which the text face lacks, comes from the fallback face.
TEST(Pictures, StandInSignsPrintAsTheirSigns) {
  const fs::path dir = Fresh_Dir("signs");
  const fs::path qdl = dir / "S_DOC.QDL";
  // ╠ σ, ¥ ε, ë ‰, ▓ Σ, î ⌀, ý ∞, ê →  (code page 850 bytes)
  std::ofstream(qdl, std::ios::binary)
      << "#SHOWPARA\n0x0\n4\n-1\n \xcc \xbe \x89 \xb2 \x8c" "12 \xec \x88" "\n#END_OF_TEXT\n0x0\n-1\n";
  const Printed p = Print(qdl, dir);
  std::string text;
  for (const Word& w : Pdf_Words(p.pdf)) text += w.text + " ";
  EXPECT_EQ(text.substr(0, text.find("S_DOC")), "σ ε ‰ Σ ⌀12 ∞ → ");
}

// --- blocks beside each other ------------------------------------------

// The timber annex page of the example (tests/tamrel/side_by_side): the
// safety factors at the left; "#RESTOREYPOS 1" and "#SETMARGINSCM 1 11 0"
// (line 38) set three tables in a column beside them, indented 11 cm;
// "#SETMARGINSCM 1 0 0" (line 73) and "#MOVEYPOS 1 -6.2" (line 75) bring
// the "Rissfaktor" table back up to the left, under the safety factors.
// A variant replaces the value line `line` by `value`.
fs::path Side_By_Side(const fs::path& dir, int line, const std::string& value) {
  const std::string text = Read_All(fs::path(KUVO_SOURCE_DIR) / "tests/tamrel/side_by_side/EC5_DOC.QDL");
  std::vector<std::string> lines = Split_Qdl_Lines(text);
  lines.at(std::size_t(line - 1)) = value;
  const fs::path qdl = dir / "EC5_DOC.QDL";
  std::ofstream out(qdl, std::ios::binary);
  for (const std::string& l : lines) out << l << "\n";
  return qdl;
}

const Word* Find_Word(const std::vector<Word>& words, const std::string& text) {
  for (const Word& w : words)
    if (w.text == text) return &w;
  return nullptr;
}

// What a table prints reaches as far as its reasons run on to the right:
// a block that its writer puts back up beside the table ("#RESTOREYPOS",
// indented 8 cm) would fall on the reason of wall 3 (from 2 cm + 6 × 5.117
// pt = 3.08 cm to 2 cm + 96 × 5.117 pt = 19.33 cm across), though it
// stands clear of the table's columns (2.0 to 4.08 cm): it goes down below
// the table. Nothing is set over the reason.
TEST(TableColumns, BlockBesideATableStandsClearOfItsReason) {
  const fs::path dir = Fresh_Dir("reason_beside");
  const fs::path qdl = dir / "B_DOC.QDL";
  std::ofstream(qdl, std::ios::binary)
      << "#STOREYPOS\n1\n"
         "#SHOWTABLE\n 0 0 0\n 1 1 -1 -1 2\n5.5 12.0\n   Nr.    U  \n    -     %  \n    2     50 \n"
         "    3  \xce{\xceZ}nicht nachgewiesen: Querschnitt A = 360 cm\xfd < 400 cm\xfd (Mindestquerschnitt "
         "tragender W\x84nde)\n#END_OF_TEXT\n"
         "#RESTOREYPOS\n1\n#SETMARGINSCM\n1 8.0000 0.0000\n"
         "#SHOWTABLE\n 0 0 0\n 1 1 -1 -1 1\n5.5\n   Nr.     x\n    -      m\n    1   1.00\n    2   2.00\n"
         "    3   3.00\n    4   4.00\n    5   5.00\n    6   6.00\n#END_OF_TEXT\n";
  const Printed p = Print(qdl, dir);
  EXPECT_TRUE(p.problems.empty()) << ::testing::PrintToString(p.problems);
  const std::vector<Word> words = Pdf_Words(p.pdf);
  EXPECT_TRUE(Layout_Faults(words).empty()) << ::testing::PrintToString(Layout_Faults(words));
  const Word* reason = Find_Word(words, "tragender");
  const Word* first = Find_Word(words, "1.00");
  ASSERT_TRUE(reason != nullptr && first != nullptr);
  EXPECT_GT(first->y1, reason->y2);
  EXPECT_GT(first->x1, 8.0 * kPointsPerCm + 56.69);
}

// Every margin and move the page can hold leaves the texts readable: a
// block placed back up the page that would fall on what is printed there
// goes down until it stands clear. With an indent of 14 cm in line 38 the
// right column is narrower and shorter, and the step up of 6.2 cm put
// "Rissfaktor" onto the last row of the safety factors ("Brandschutz");
// with 14 cm in line 73 the "Rissfaktor" table fell on the right column;
// a step up of 25.5 cm put it onto the page's first lines.
TEST(SideBySide, NoMarginOrMoveThePageHoldsSetsTextOverText) {
  const struct {
    int line;
    const char* value;
  } cases[] = {
      {38, "1 11.0000 0.0000"},  // as the program writes it
      {38, "1 14.0000 0.0000"},  {38, "1 15.5000 0.0000"}, {38, "1 11.0000 4.5000"},
      {73, "1 14.0000 0.0000"},  {73, "1 1.0000 0.0000"},  {73, "1 7.7500 7.7500"},
      {75, "1 -25.5000"},        {75, "1 -12.0000"},
  };
  int k = 0;
  for (const auto& c : cases) {
    const std::string name = "Zeile " + std::to_string(c.line) + " „" + c.value + "“";
    const fs::path dir = Fresh_Dir("side" + std::to_string(++k));
    const Printed p = Print(Side_By_Side(dir, c.line, c.value), dir);
    EXPECT_TRUE(p.problems.empty()) << name << ": " << ::testing::PrintToString(p.problems);
    const std::vector<std::string> faults = Layout_Faults(Pdf_Words(p.pdf));
    EXPECT_TRUE(faults.empty()) << name << ": " << ::testing::PrintToString(faults);
  }
}

// A block that stands clear where its writer put it stays there: as the
// program writes the page, "Rissfaktor" stands under the safety factors and
// beside the right column (above its last table's last row).
TEST(SideBySide, BlocksThatStandClearKeepTheirPlace) {
  const fs::path dir = Fresh_Dir("side_as_written");
  const Printed p = Print(Side_By_Side(dir, 38, "1 11.0000 0.0000"), dir);
  const std::vector<Word> words = Pdf_Words(p.pdf);
  const Word* riss = Find_Word(words, "Rissfaktor");
  const Word* brand = Find_Word(words, "Brandschutz");
  const Word* right = Find_Word(words, "Verformungsgrenzwerte");
  std::vector<const Word*> last_row;
  for (const Word& w : words)
    if (w.text == "l/150") last_row.push_back(&w);
  ASSERT_TRUE(riss && brand && right && last_row.size() == 2u);
  EXPECT_GT(riss->y1, brand->y2);
  EXPECT_LT(riss->y1, last_row.back()->y1);
  EXPECT_LT(riss->x2, right->x1);
}

// A margin the page cannot hold is refused like any damaged record: the
// document and the line are named, the rest is printed and marked
// incomplete, exit code 1. 25 cm was taken as 14 cm without a word, and the
// "Rissfaktor" table was set over the right column.
TEST(SideBySide, MarginThePageCannotHoldIsRefusedWithDocumentAndLine) {
  const fs::path dir = Fresh_Dir("side_refused");
  const fs::path qdl = Side_By_Side(dir, 73, "1 25.0000 0.0000");
  std::ostringstream out, err;
  EXPECT_EQ(Run_Tamrel({"tamrel", qdl.string(), "-f", kPictures}, out, err), 1);
  EXPECT_NE(err.str().find("EC5_DOC.QDL, Zeile 72: Block „#SETMARGINSCM“ beschädigt und "
                           "übersprungen (Zeile 73: Einzüge links 25 cm und rechts 0 cm lassen von "
                           "der Textbreite der Seite (17.5 cm) weniger als 2 cm für den Text)"),
            std::string::npos)
      << err.str();
  const std::vector<Word> words = Pdf_Words(dir / "EC5_DOC.pdf");
  EXPECT_TRUE(Layout_Faults(words).empty()) << ::testing::PrintToString(Layout_Faults(words));
  EXPECT_NE(Find_Word(words, "UNVOLLSTÄNDIG:"), nullptr);
}

// A stripe graphic in centimetres whose head window is 0.5 cm high: a
// stripe "65 …" is a band of 65 window units, 65 cm, which no page holds.
// Like the window of a graphic, the bands are narrowed to the page height:
// the band of 65 units becomes 25 cm high (the text height 25.5 cm less
// the 0.5 cm a drawing keeps free), the scale 25 / 65 = 0.3846 cm per
// unit, and the text at 30 units stands 30 × 0.3846 = 11.54 cm below the
// band's top (y runs downwards: "0 1 0.5 0"). Under the head band
// (0.5 × 0.3846 = 0.19 cm) the page has 25.5 − 0.19 ≥ 25 cm left. The text
// was set 30 cm below the band's top, off the page, and cut.
TEST(Stripes, BandTallerThanThePageIsNarrowedToIt) {
  const fs::path dir = Fresh_Dir("tall_band");
  const fs::path qdl = dir / "T_DOC.QDL";
  std::ofstream(qdl, std::ios::binary)
      << "#STRIPEGRAFIC\n0 0 0\n0 0 0\n-1\n0 1 0.5 0\n0\n65 260\n2 0 30 \xaeStreifen\xaf\n0\n";
  std::ostringstream out, err;
  EXPECT_EQ(Run_Tamrel({"tamrel", qdl.string(), "-f", kPictures}, out, err), 0) << err.str();
  const std::vector<Word> words = Pdf_Words(dir / "T_DOC.pdf");
  const Word* w = Find_Word(words, "Streifen");
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->page, 1);
  // Base line: the text top 2.2 cm + the head band 0.19 cm + 11.54 cm.
  const double base = 2.2 + 0.5 * 25.0 / 65.0 + 30.0 * 25.0 / 65.0;
  EXPECT_LT(w->y1 / kPointsPerCm, base);
  EXPECT_GT(w->y2 / kPointsPerCm, base);
}

// The example's script through every tab and page: no text of the screen
// is cut by its area (an entry too long for its list is shortened with "…"
// and keeps the whole text as its tool tip).
TEST(Pictures, ExampleScriptCutsNoScreenText) {
  const fs::path& root = Example_Run();
  const std::string transcript = Read_All(root / "work" / "transcript.txt");
  ASSERT_NE(transcript.find("VIEW HAUS1_DOC.QDL"), std::string::npos) << transcript;
  EXPECT_EQ(transcript.find("abgeschnitten"), std::string::npos) << transcript;
}

// The notes below a drawing are its footnotes: a table's title that
// follows the drawing keeps the room the writers leave before a block
// (0.4 cm, 11.3 pt), as after the drawing of the non-sway check the title
// "Verdrehung um die z-Achse" did not: it stood right under the footnote
// line. The footnote itself stays right under its drawing.
TEST(Footnotes, ATitleAfterAFootnoteKeepsItsRoom) {
  const fs::path dir = Fresh_Dir("footnote_room");
  const fs::path qdl = dir / "F_DOC.QDL";
  std::ofstream(qdl, std::ios::binary)
      << "#SHOWGRAFIC\n0 0 0\n0 0 1\n *) vgl. Fussnote\n-1\n0 10 2 0\n1 0 1 10 1\n-1\n"
         "#SHOWTABLE\n 1 0 0\n Verdrehung\n 1 1 -1 -1 1\n5.5\n Wand   E\n  -     m\n    1   2.0\n#END_OF_TEXT\n";
  const Printed p = Print(qdl, dir);
  EXPECT_TRUE(p.problems.empty()) << ::testing::PrintToString(p.problems);
  const std::vector<Word> words = Pdf_Words(p.pdf);
  const Word* note = nullptr;
  const Word* title = nullptr;
  for (const Word& w : words) {
    if (w.text == "Fussnote") note = &w;
    if (w.text == "Verdrehung") title = &w;
  }
  ASSERT_NE(note, nullptr);
  ASSERT_NE(title, nullptr);
  // The note's line is 8 pt × 1.3 high, the title's ink begins a little
  // below its line's top: the gap between the two inks is the room and
  // some 3 pt more.
  EXPECT_GT(title->y1 - note->y2, 11.3) << note->y2 << " " << title->y1;
  EXPECT_LT(title->y1 - note->y2, 11.3 + 6.0) << note->y2 << " " << title->y1;
}

}  // namespace
}  // namespace kuvo::tamrel
