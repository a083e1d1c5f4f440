// The printed document as it is handed in: every picture a drawing names is
// drawn, and the words of the pages neither overlap nor leave the paper's
// margins. The PDFs of the golden chapters and of the example building are
// read back with poppler's "pdftotext -bbox-layout".
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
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
// that reaches the word's height passes through its box or touches it.
std::vector<std::string> Rule_Crossings(const std::vector<Word>& words,
                                        const std::vector<Table_Rule>& rules) {
  constexpr double kHair = 0.5;  // points of height the word and rule share
  std::vector<std::string> faults;
  for (const Word& w : words) {
    for (const Table_Rule& r : rules) {
      if (r.page != w.page || std::min(w.y2, r.bottom) - std::max(w.y1, r.top) <= kHair) continue;
      if (w.x1 <= r.x && r.x <= w.x2) {
        char buf[64];
        std::snprintf(buf, sizeof buf, " auf der Linie bei x %.1f cm", r.x / kPointsPerCm);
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
  std::vector<std::string> box_faults;  // pictures reaching out of their graphic
  std::vector<Table_Rule> rules;         // vertical rules of the tables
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
  // sign, no printf exponent, no ASCII comparison signs, no misspelt text.
  const fs::path text = root / "HAUS1_DOC.txt";
  ASSERT_EQ(test::Run_Program({"pdftotext", "-enc", "UTF-8", "-layout", p.pdf.string(), text.string()}), 0);
  const std::string words = Read_All(text);
  const std::regex negative_zero("-0\\.0+(?![0-9])"), exponent("[0-9][eE][-+][0-9]"),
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
      " 2  60 1150 \xae  0.00 m\xaf\n 2 720 1250 \xae 10.00 m\xaf\n"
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

// The example's script through every tab and page: no text of the screen
// is cut by its area (an entry too long for its list is shortened with "…"
// and keeps the whole text as its tool tip).
TEST(Pictures, ExampleScriptCutsNoScreenText) {
  const fs::path& root = Example_Run();
  const std::string transcript = Read_All(root / "work" / "transcript.txt");
  ASSERT_NE(transcript.find("VIEW HAUS1_DOC.QDL"), std::string::npos) << transcript;
  EXPECT_EQ(transcript.find("abgeschnitten"), std::string::npos) << transcript;
}

}  // namespace
}  // namespace kuvo::tamrel
