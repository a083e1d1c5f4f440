// Document output of steel bracings and columns.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>

#include "codes/nad.h"
#include "model/project.h"
#include "steel_text.h"
#include "tests/distribution/chapter_golden.h"
#include "walltypes/check_context.h"
#include "walltypes/steel/stahl.h"
#include "walltypes/steel/stahl_druck.h"
#include "walltypes/steel/stahl_result.h"

namespace kuvo {
namespace {

class SteelPrintTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Reset_QList();
    Basics().Norm = 0;
    doc_ = std::tmpfile();
    ASSERT_NE(doc_, nullptr);
  }
  void TearDown() override {
    if (doc_ != nullptr) std::fclose(doc_);
  }
  std::string Text() {
    const std::string s = test::Read_Whole(doc_);
    std::fclose(doc_);
    doc_ = std::tmpfile();
    return s;
  }
  FILE* doc_ = nullptr;
};

// A bracing: posts 25 % (right post N -20/-36 kN), diagonals 50 % (diagonal 2
// N 25.61 kN), beam 40 % at station 3 (M 12.5 kNm), maximum 50 %.
Stahlverband_Result Bracing_Result() {
  Stahlverband_Result r;
  r.U_Stiel_links = r.U_Stiel_rechts = 0.25;
  r.N_Stiel_rechts_max = -20;
  r.N_Stiel_rechts_min = -36;
  r.U_Diagonale_1 = r.U_Diagonale_2 = 0.5;
  r.N_Diagonale_2_max = 25.61;
  r.U_Riegel[3] = 0.4;
  r.M_max[3] = 12.5;
  r.U_max = 0.5;
  return r;
}

// The EC3 block of the Eurocode tests: γM0 1.0, γM1 1.1; accidental 1.0 and 1.0.
void Set_EC3_Gamma() {
  NAD_EC3_Params& b = *Get_NAD_EC3_Params();
  b.Teil1.GammaM[0] = 1.0;
  b.Teil1.GammaM[1] = 1.1;
  b.Teil1.GammaM_Acc[0] = 1.0;
  b.Teil1.GammaM_Acc[1] = 1.0;
}

TEST_F(SteelPrintTest, TableCountsByLevel) {
  struct Fall {
    int level, bracings, columns;
  };
  const Fall cases[] = {{0, 0, 0}, {1, 2, 1}, {2, 3, 1}, {3, 2, 1}, {4, 0, 0}};
  for (const Fall& c : cases) {
    int b = -1, k = -1;
    Get_Stahlverband_Result_TableCounts(&b, &k, c.level);
    EXPECT_EQ(b, c.bracings) << c.level;
    EXPECT_EQ(k, c.columns) << c.level;
  }
  int b = 0, k = 0;
  Get_Stahlverband_Protocol_TableCounts(&b, &k);
  EXPECT_EQ(b, 3);
  EXPECT_EQ(k, 1);
}

// Rows of the result tables: the larger post (the right one on a tie), the
// larger diagonal (diagonal 2 on a tie), utilisations in per cent.
TEST_F(SteelPrintTest, ResultRows) {
  Stahl_Daten rec;
  rec.Biegeknicken = 0;  // χ = 1
  Stahlverband_Result r = Bracing_Result();
  r.U_Riegel[7] = 0.4;
  // The c/t results beside the utilisations: posts 23 %, beam 14 %, the
  // round-bar diagonals none ("-").
  r.ct_Stiele = {0.231, 3, 1};
  r.ct_Riegel = {0.138, 3, 1};
  Print_Stahlverband_Ergebnisse(doc_, 0, 2, 1, 7, 4.0, 2.8, &rec, 2, &r);
  EXPECT_EQ(Text(),
            "    7   rechts     -20.00     -36.00   1.0000 ╬H     25╬r       23        25.61  ╬H     50╬r        -\n");
  Print_Stahlverband_Ergebnisse(doc_, 0, 1, 1, 7, 4.0, 2.8, &rec, 2, &r);
  // The first station of the largest beam utilisation: 3, x = 0.3 · 4 = 1.2 m.
  EXPECT_EQ(Text(),
            "    7    1.20      12.50       0.00       0.00       0.00       0.00       0.00 ╬H     40╬r       14\n");
  Print_Stahlverband_Ergebnisse(doc_, 0, 1, 1, 7, 4.0, 2.8, &rec, 1, &r);
  EXPECT_EQ(Text(), "    7        25            25           40           50      ╬H      50╬r       23\n");
  // A c/t above its limit: the row names it with the member, one line over
  // the value columns ("╬{╬Z}").
  Stahlverband_Result ct = r;
  ct.Zustand = kStahl_Fehler_Grenz_ct;
  ct.ct_Riegel = {1.5, 2, 1};
  Print_Stahlverband_Ergebnisse(doc_, 0, 1, 1, 7, 4.0, 2.8, &rec, 2, &ct);
  EXPECT_EQ(Text(), "    7   ╬{╬Z}nicht nachgewiesen: c/t über grenz (c/t) der Klasse 2 (plastische Reserve nicht nutzbar), "
                    "c/t 150 % (Riegel)\n");
  // Level 0 and 4 write nothing.
  Print_Stahlverband_Ergebnisse(doc_, 0, 1, 0, 7, 4.0, 2.8, &rec, 0, &r);
  Print_Stahlverband_Ergebnisse(doc_, 1, 1, 0, 7, 4.0, 2.8, &rec, 4, &r);
  EXPECT_EQ(Text(), "");
  // Column: N_max −100, N_min −250, 63 %.
  Stahlstuetze_Result c;
  c.N_max = -100;
  c.N_min = -250;
  c.U_max = 0.634;
  Print_Stahlverband_Ergebnisse(doc_, 1, 1, 1, 12, 0.0, 2.8, &rec, 3, &c);
  EXPECT_EQ(Text(), "   12    -100.00    -250.00   1.0000 ╬H     63╬r        -\n");
  c.ct = {0.214, 3, 1};
  Print_Stahlverband_Ergebnisse(doc_, 1, 1, 1, 12, 0.0, 2.8, &rec, 3, &c);
  EXPECT_EQ(Text(), "   12    -100.00    -250.00   1.0000 ╬H     63╬r       21\n");
  // A failed check names its error.
  c.Zustand = kStahl_Fehler_Nachweis;
  Print_Stahlverband_Ergebnisse(doc_, 1, 1, 1, 12, 0.0, 2.8, &rec, 3, &c);
  EXPECT_EQ(Text(), std::string("   12   ╬{╬Z}") + Get_Stahl_Fehlertext(kStahl_Fehler_Nachweis) + "\n");
}

TEST_F(SteelPrintTest, DescriptionRows) {
  // The diagonal "Rundstahl î 30.0 mm" has 19 characters (î one byte of the
  // document's code page): 11 blanks before it in its field of 30.
  Stahl_Daten rec;
  rec.Stiel_Guete = 0;
  rec.Biegeknicken = 0;
  Print_Stahlverband_Beschreibung(doc_, 0, 1, 1, 4, 4.0, 2.8, &rec, kuvo_test::Test_Kontext());
  EXPECT_EQ(Text(), "    4                     IPE400        S450                     IPE400 S235 (St37)"
                    "           Rundstahl î 30.0 mm        S450\n");
  Print_Stahlverband_Beschreibung(doc_, 0, 2, 1, 4, 4.0, 2.8, &rec, kuvo_test::Test_Kontext());
  EXPECT_EQ(Text(), "    4     4.00    3.20\n");
  Print_Stahlverband_Beschreibung(doc_, 0, 3, 1, 4, 4.0, 2.8, &rec, kuvo_test::Test_Kontext());
  EXPECT_EQ(Text(), "    4    plastisch     --    --    --     --    --    --     ja     ja     1.1   1.0000\n");
  rec.Nachweise = 0;
  Print_Stahlverband_Beschreibung(doc_, 0, 3, 1, 4, 4.0, 2.8, &rec, kuvo_test::Test_Kontext());
  EXPECT_EQ(Text(), "    4     - kein -\n");
  rec.Nachweise = 1;
  rec.Nachweistyp = 2;
  rec.Plastizierung_El749 = 0;
  Print_Stahlverband_Beschreibung(doc_, 0, 3, 1, 4, 4.0, 2.8, &rec, kuvo_test::Test_Kontext());
  EXPECT_EQ(Text(), "    4    elastisch     ja    ja    ja     ja   nein  nein    --     ja     1.1   1.0000\n");
  Print_Stahlverband_Beschreibung(doc_, 1, 1, 1, 9, 0.0, 2.8, &rec, kuvo_test::Test_Kontext());
  EXPECT_EQ(Text(), "    9                     IPE400 S235 (St37)    ja    ja    1.10   1.0000\n");
}

// The head of the description table stands over its columns as printed
// (the reader drops the first blank of each line): "Profil" and "Material"
// end where their values of the row end, each "-" stands under its head, and
// the group heads "Riegel", "Stiele", "Diagonale" stand in the middle between
// the rules 5.5, 44.5 and 83.5 (the last group up to the row's end 123):
// middles (6 + 44)/2 = 25, (45 + 83)/2 = 64, (84 + 123)/2 = 103.5.
TEST_F(SteelPrintTest, DescriptionHeadOverItsColumns) {
  Stahl_Daten rec;
  rec.Stiel_Guete = 0;  // "S235 (St37)"
  Print_Stahlverband_Beschreibung(doc_, 0, 1, 0, 0, 0.0, 0.0, nullptr, kuvo_test::Test_Kontext());
  const std::string head = Text();
  Print_Stahlverband_Beschreibung(doc_, 0, 1, 1, 4, 4.0, 2.8, &rec, kuvo_test::Test_Kontext());
  std::string row = Text().substr(1);  // as printed
  // "î" (the diameter sign) is one byte of the document's code page, two here.
  const std::size_t sign = row.find("î");
  ASSERT_NE(sign, std::string::npos);
  row.replace(sign, std::strlen("î"), "d");
  auto line_of = [&](const char* word) {
    const std::size_t at = head.find(word);
    const std::size_t start = head.rfind('\n', at) + 2;  // after "\n" and the leading blank
    return head.substr(start, head.find('\n', at) - start);
  };
  const std::string groups = line_of("Riegel"), heads = line_of("Profil"), units = line_of("  -  ");
  // Ends of the values: IPE400 / S450 of the beam, IPE400 / S235 of the
  // posts, the diagonal and its S450.
  const std::size_t ends[6] = {row.find("IPE400") + 5, row.find("S450") + 3,
                               row.find("IPE400", row.find("S450")) + 5, row.find("(St37)") + 5,
                               row.find("30.0 mm") + 6, row.rfind("S450") + 3};
  std::size_t from = 0;
  for (int i = 0; i < 6; ++i) {
    const char* word = i % 2 == 0 ? "Profil" : "Material";
    const std::size_t at = heads.find(word, from);
    ASSERT_NE(at, std::string::npos) << i;
    EXPECT_EQ(at + std::strlen(word) - 1, ends[i]) << word << " " << i;
    // The dash under the middle of its head.
    const std::size_t middle = at + std::strlen(word) / 2;
    ASSERT_LT(middle, units.size());
    EXPECT_EQ(units[middle], '-') << i;
    from = at + 1;
  }
  EXPECT_EQ(std::count(units.begin(), units.end(), '-'), 7);
  const struct {
    const char* word;
    double middle;
  } group_heads[] = {{"Riegel", 25.0}, {"Stiele", 64.0}, {"Diagonale", 103.5}};
  for (const auto& g : group_heads) {
    const std::size_t at = groups.find(g.word);
    ASSERT_NE(at, std::string::npos) << g.word;
    EXPECT_NEAR(double(at) + (double(std::strlen(g.word)) - 1.0) / 2.0, g.middle, 0.5) << g.word;
  }
}

// Eurocodes (EC3 block γM0 1.0, γM1 1.1; accidental 1.0 and 1.0): the
// bracketed partial factors of the posts are γM0 while χ = 1 (no buckling
// check) and γM1 when χ < 1 (IPE400 S235, L 3.2: χ 0.6854).
TEST_F(SteelPrintTest, EurocodeOptionRowsBracketThePostsFactor) {
  Basics().Norm = 1;
  Set_EC3_Gamma();
  Stahl_Daten rec;
  rec.Stiel_Guete = 0;
  rec.Biegeknicken = 0;
  Print_Stahlverband_Beschreibung(doc_, 0, 3, 1, 4, 4.0, 2.8, &rec, kuvo_test::Test_Kontext());
  EXPECT_EQ(Text(), "    4    plastisch     ja    1.00(1.00)  1.00(1.00)  1.0000\n");
  rec.Biegeknicken = 1;
  Print_Stahlverband_Beschreibung(doc_, 0, 3, 1, 4, 4.0, 2.8, &rec, kuvo_test::Test_Kontext());
  EXPECT_EQ(Text(), "    4    plastisch     ja    1.00(1.10)  1.00(1.00)  0.6854\n");
  Basics().Norm = 0;
}

// The option tables say which partial factors the earthquake situation
// takes, where the calculation forms it (an earthquake action) under the
// Eurocodes: the values (suv), one note line more below the others. Without
// an earthquake action, and after DIN 18800 (the record's γM in every
// situation), the heads are as before.
TEST_F(SteelPrintTest, EurocodeOptionHeadsNameTheEarthquakeFactors) {
  const std::string hinweis =
      " In der Erdbeben-Bemessungssituation gelten nach EN 1998-1, 5.2.4(2) und 6.1.3(1) die Werte (suv).\n";
  struct Fall {
    int norm, erdbeben;
    bool hinweis;
  };
  for (const Fall& f : {Fall{1, 1, true}, Fall{1, 0, false}, Fall{0, 1, false}}) {
    Basics().Norm = f.norm;
    Nachweis_Kontext k = kuvo_test::Test_Kontext();
    k.Erdbeben = f.erdbeben;
    for (const auto& [kind, table] : {std::pair{0, 3}, std::pair{1, 1}}) {
      Print_Stahlverband_Beschreibung(doc_, kind, table, 0, 0, 0.0, 0.0, nullptr, k);
      const std::string head = Text();
      EXPECT_EQ(head.find(hinweis) != std::string::npos, f.hinweis) << f.norm << f.erdbeben << kind << head;
      // The note lines counted in the head: the empty line after the title
      // and four lines of text (bracings and columns alike), one more with
      // the earthquake line.
      if (f.norm == 1) {
        EXPECT_EQ(head.rfind(f.hinweis ? "#SHOWTABLE\n 1 0 6\n" : "#SHOWTABLE\n 1 0 5\n", 0), 0u) << head;
        // The note stands last, right before the layout line.
        if (f.hinweis) {
          EXPECT_NE(head.find(hinweis + " 1 "), std::string::npos) << head;
        }
      }
    }
  }
  Basics().Norm = 0;
}

// Bracing L 2, H 3.2, results all 0: c = (15.8 − 10.45)/2 = 2.675 cm/m,
// h = 8.56 cm, height 0.2 + 2.5 + 2.5 + 8.56 + 0.3 = 14.06 > 10.2; each pass
// scales c by 10.2/total; after the ten passes h = 4.7044, total 10.2044.
TEST_F(SteelPrintTest, DrawingFitsItsHeight) {
  Stahl_Daten rec;
  Stahlverband_Result r;
  Print_Stahlverband_Zeichnung(doc_, 5, 2.0, &rec, &r);
  const std::string s = Text();
  EXPECT_EQ(s.rfind("#SHOWGRAFIC\n0 1 0\n ╬H╬_Stahlverband 5╬r\n0 0 0\n-1\n0 17.500000 10.204408 0\n", 0), 0u);
  EXPECT_NE(s.find("« max U = 0% »"), std::string::npos);
  EXPECT_EQ(s.substr(s.size() - 5), " -1\n\n");
}


// The diagonals' normal-force bands hang below the lower nodes; the window
// of the drawing holds them. Bracing L 4, H 3.2 of the tables' golden file:
// N scale 1.3 / 36 (the right post's −36 kN), diagonal 2 25.61 kN → band
// 0.92481 cm, its downward part L / √(L² + H²) = 4 / 5.12250 = 0.78087:
// 0.72215 cm below the lower nodes. Before, the window was 0.2 + 2.5 + 2.5 +
// h + 0.3 = 9.78 cm (h = 5.35 / 4 · 3.2 = 4.28) and the band reached 5.2 +
// 4.28 + 0.72 = 10.20 cm: the block after it was printed over its lowest
// 0.42 cm. Now the window takes 0.72215 + 0.1 below the nodes and the
// drawing is scaled to the 10.2 cm as before.
TEST_F(SteelPrintTest, DrawingWindowHoldsTheDiagonalsBands) {
  Stahl_Daten rec;
  rec.Hoehe = 3.2;
  const Stahlverband_Result r = Bracing_Result();
  Print_Stahlverband_Zeichnung(doc_, 7, 4.0, &rec, &r);
  const std::string s = Text();
  double breite = 0, hoehe = 0;
  const std::size_t w = s.find("\n0 17.5");
  ASSERT_NE(w, std::string::npos) << s;
  ASSERT_EQ(std::sscanf(s.c_str() + w + 1, "0 %lf %lf 0", &breite, &hoehe), 2) << s;
  EXPECT_LE(hoehe, 10.2 + 0.06);
  double tiefste = 0;
  int linien = 0;
  for (std::size_t at = s.find("\n1 "); at != std::string::npos; at = s.find("\n1 ", at + 1)) {
    double x1, y1, x2, y2;
    ASSERT_EQ(std::sscanf(s.c_str() + at + 1, "1 %lf %lf %lf %lf", &x1, &y1, &x2, &y2), 4);
    tiefste = std::max({tiefste, y1, y2});
    ++linien;
  }
  ASSERT_GT(linien, 0);
  // The lowest hatch line ends 0.1 cm above the window's end.
  EXPECT_NEAR(hoehe - tiefste, 0.1, 0.002) << s;
}


// Every description and result table of bracings and columns, both codes and
// all print levels, as one golden file: a bracing with results, a failed
// bracing, a column with results and a failed column.
TEST_F(SteelPrintTest, TablesMatchGoldenFile) {
  Set_EC3_Gamma();
  Stahl_Daten rec;
  rec.Stiel_Guete = 0;
  rec.Biegeknicken = 1;
  Stahl_Daten ohne = rec;
  ohne.Nachweise = 0;
  Stahlverband_Result r = Bracing_Result();
  r.ct_Stiele = {0.231, 3, 1};
  r.ct_Riegel = {0.138, 3, 1};
  Stahlverband_Result fehler = r;
  fehler.Zustand = kStahl_Fehler_Nachweis;
  Stahlstuetze_Result c;
  c.N_max = -100;
  c.N_min = -250;
  c.U_max = 0.634;
  c.ct = {0.214, 3, 1};
  Stahlstuetze_Result c_fehler = c;
  c_fehler.Zustand = kStahl_Fehler_Grenz_ct;
  c_fehler.ct = {1.998, 3, 1};
  std::string text;
  for (int norm : {0, 1}) {
    Basics().Norm = norm;
    c_fehler.ct.Norm = norm;
    for (int kind : {0, 1}) {
      for (int table = 1; table <= 3; ++table) {
        Print_Stahlverband_Beschreibung(doc_, kind, table, 0, 0, 0.0, 0.0, nullptr, kuvo_test::Test_Kontext());
        Print_Stahlverband_Beschreibung(doc_, kind, table, 1, 4, 4.0, 2.8, &rec, kuvo_test::Test_Kontext());
        Print_Stahlverband_Beschreibung(doc_, kind, table, 1, 5, 4.0, 2.8, &ohne, kuvo_test::Test_Kontext());
        Print_Stahlverband_Beschreibung(doc_, kind, table, 2, 0, 0.0, 0.0, nullptr, kuvo_test::Test_Kontext());
        text += Text();
      }
      for (int level = 1; level <= 3; ++level) {
        for (int table = 1; table <= 3; ++table) {
          const Objekt_Result* gut = kind == 0 ? static_cast<const Objekt_Result*>(&r) : &c;
          const Objekt_Result* schlecht = kind == 0 ? static_cast<const Objekt_Result*>(&fehler) : &c_fehler;
          Print_Stahlverband_Ergebnisse(doc_, kind, table, 0, 0, 0.0, 0.0, nullptr, level, nullptr);
          Print_Stahlverband_Ergebnisse(doc_, kind, table, 1, 7, 4.0, 2.8, &rec, level, gut);
          Print_Stahlverband_Ergebnisse(doc_, kind, table, 1, 8, 4.0, 2.8, &rec, level, schlecht);
          Print_Stahlverband_Ergebnisse(doc_, kind, table, 2, 0, 0.0, 0.0, nullptr, level, nullptr);
          text += Text();
        }
      }
    }
  }
  Basics().Norm = 0;
  kuvo_test::Expect_Golden(text, "walltypes/steel_tables.qdl");
}

}  // namespace
}  // namespace kuvo
