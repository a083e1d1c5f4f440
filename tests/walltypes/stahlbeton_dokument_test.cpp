// Result panels and document tables of reinforced-concrete walls and
// columns: panel texts, table cells, result tables by print option, the
// summary with each element's own limit, the anchor block.
#include <gtest/gtest.h>

#include <initializer_list>
#include <cstring>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "model/model_fixture.h"
#include "tests/distribution/chapter_golden.h"
#include "tests/capture.h"
#include "tests/walltypes/stahlbeton_test_satz.h"
#include "model/project.h"
#include "walltypes/concrete/stahlbeton.h"
#include "walltypes/concrete/stahlbeton_result.h"

using namespace kuvo;
using kuvo_test::Model_Test;
using kuvo_test::Stahlbeton_Record;

namespace {

using kuvo::test::Capture;

bool Contains(const std::string& s, const std::string& part) { return s.find(part) != std::string::npos; }

std::string Alle_Texte(const Sb_Panel& p) {
  std::string s;
  for (const Sb_Panel_Text& t : p.Texte) s += t.text + "|";
  return s;
}

const Sb_Panel_Text* Text(const Sb_Panel& p, const std::string& text) {
  for (const Sb_Panel_Text& t : p.Texte)
    if (t.text == text) return &t;
  return nullptr;
}

// One result table as the chapter drives it: head, a row per element, end.
struct Zeile {
  int nummer;
  const Stahlbeton_Daten* rec;
  const Objekt_Result* result;
};
std::string Tabelle(int kind, int table, int option, std::initializer_list<Zeile> zeilen) {
  Capture cap;
  Print_Stahlbeton_Ergebnisse(cap.file(), kind, table, 0, 0, 0, 0, nullptr, option, nullptr);
  for (const Zeile& z : zeilen)
    Print_Stahlbeton_Ergebnisse(cap.file(), kind, table, 1, z.nummer, 4.0, 3.0, z.rec, option, z.result);
  Print_Stahlbeton_Ergebnisse(cap.file(), kind, table, 2, 0, 0, 0, nullptr, option, nullptr);
  return cap.text();
}

Stahlbetonwand_Result Wall_Result() {
  Stahlbetonwand_Result r;
  r.Zustand = 0;
  r.ash_end[2][1] = 3.75;
  r.asv_end[0][2] = 11.25;
  r.sig1d[2][1] = 0.38;
  r.U_sig[2][1] = 0.04;
  r.ash_end_max = 3.75;
  r.asv_end_max = 11.25;
  r.sig1d_max = 0.38;
  r.Umax = 0.04;
  r.Pos_ash_end_max = {2, 1};
  r.Pos_asv_end_max = {0, 2};
  r.Pos_sig1d_max = {2, 1};
  return r;
}

// A column: design N_d -500 kN with A_s 10 cm², crack check N_d -200 kN with
// 10 cm², final 10 cm².
Stahlbetonstuetze_Result Column_Result() {
  Stahlbetonstuetze_Result c;
  c.Zustand = 0;
  c.Nd_bem = -500.0;
  c.As_bem = 10.0;
  c.Nd_riss = -200.0;
  c.As_riss = 10.0;
  c.As_end = 10.0;
  return c;
}

class Stahlbeton_Dokument : public Model_Test {
 protected:
  void SetUp() override {
    Model_Test::SetUp();
    Basics().Norm = 0;
  }
};

}  // namespace

// The grid stands whole on its picture: the picture is drawn from x 10 to
// Bild_x2 (293) of the panel; a value is written centred at its column in
// the normal raster font, 7 pixels a character. The widest value of the
// fifth column, "99.99" (5 characters, 35 pixels), centred at the fifth
// column's x must end before the picture's right edge:
//   old places: 91 + 4 · 47 = 279, 279 + 35 / 2 = 296.5 > 293 (cut);
//   new places: 87 + 4 · 44 = 263, 263 + 17.5 = 280.5 ≤ 293.
// The first column's values must begin right of the row labels (picture x
// 0 to 30, panel 10 to 40): 87 − 17.5 = 69.5.
TEST_F(Stahlbeton_Dokument, WallPanelGridStandsOnItsPicture) {
  const Stahlbeton_Daten rec = Stahlbeton_Record();
  Stahlbetonwand_Result r = Wall_Result();
  for (int i = 0; i < kSb_Punkte_L; ++i)
    for (int j = 0; j < kSb_Punkte_H; ++j) r.ash_end[i][j] = 99.99;
  const Sb_Panel p = Stahlbetonwand_Panel(&rec, &r);
  ASSERT_FALSE(p.Texte.empty());
  for (const Sb_Panel_Text& t : p.Texte) {
    if (t.breite == 0) continue;  // the anchor block's rows
    const double half = 7.0 * static_cast<double>(t.text.size()) / 2.0;
    EXPECT_LE(t.x + half, p.Bild_x2) << t.text << " at " << t.x;
    EXPECT_GE(t.x - half, 40.0) << t.text << " at " << t.x;
  }
}

TEST_F(Stahlbeton_Dokument, WallPanelGridAndAnchor) {
  Stahlbeton_Daten rec = Stahlbeton_Record();
  rec.Ankerkraft_berechnen = 1;
  Stahlbetonwand_Result r = Wall_Result();
  r.Z_links = 112.5;
  r.lz_links = 2.0;
  r.Asz_links = 2.5875;
  r.Situation_Z_links = 1;  // the anchor of an accidental load set
  r.Punkt_Status[0][2] = kSb_Bit_Max_Bewehrung;
  const Sb_Panel p = Stahlbetonwand_Panel(&rec, &r);
  ASSERT_NE(p.Bild, nullptr);
  EXPECT_STREQ(p.Bild, "Beton-Results.bmp");
  // The grid: four lines per point at (87 + 44 i, 49 + 22 (4 j + line)).
  const Sb_Panel_Text* ash = Text(p, "3.75");
  ASSERT_NE(ash, nullptr);
  EXPECT_EQ(ash->x, 87 + 44 * 2);
  EXPECT_EQ(ash->y, 49 + 22 * 4);
  EXPECT_TRUE(ash->unterstrichen);  // the wall's largest a_sh
  const Sb_Panel_Text* asv = Text(p, "11.25");
  ASSERT_NE(asv, nullptr);
  EXPECT_EQ(asv->y, 49 + 22 * 9);
  EXPECT_TRUE(asv->rot);  // maximum reinforcement ratio exceeded at that point
  EXPECT_NE(Text(p, "4"), nullptr);  // U = 4 %
  const std::string s = Alle_Texte(p);
  // The side shows the governing anchor (the load set of the largest
  // A_s,z) and says so, with its design situation.
  EXPECT_TRUE(Contains(s, "maßg. Zugverankerung am Wandfuß (GZT):|Ankerkraft links:|112.50 kN|Situation:|"
                          "außergewöhnlich|Zugkeillänge:|2.00 m|erf. Bewehrung:|2.59 cm²|"));
  EXPECT_FALSE(Contains(s, "rechts"));
  const Sb_Panel_Text* kopf = Text(p, "maßg. Zugverankerung am Wandfuß (GZT):");
  ASSERT_NE(kopf, nullptr);
  EXPECT_EQ(kopf->x, 20);
  EXPECT_EQ(kopf->y, 578);
}

TEST_F(Stahlbeton_Dokument, WallPanelAnchorCases) {
  Stahlbeton_Daten rec = Stahlbeton_Record();
  Stahlbetonwand_Result r = Wall_Result();
  rec.Ankerkraft_berechnen = 0;
  EXPECT_FALSE(Contains(Alle_Texte(Stahlbetonwand_Panel(&rec, &r)), "Zugverankerung"));
  rec.Ankerkraft_berechnen = 1;
  std::string s = Alle_Texte(Stahlbetonwand_Panel(&rec, &r));
  EXPECT_TRUE(Contains(s, "Ankerkraft = 0  (Wand überdrückt)|Ankerkraft = 0|"));
  r.Z_links = -1.0;
  r.Z_rechts = -1.0;
  const Sb_Panel p = Stahlbetonwand_Panel(&rec, &r);
  const Sb_Panel_Text* f = Text(p, "*** Fehler *** nicht ermittelbar !");
  ASSERT_NE(f, nullptr);
  EXPECT_TRUE(f->rot);
  r.Z_rechts = 10.0;
  s = Alle_Texte(Stahlbetonwand_Panel(&rec, &r));
  EXPECT_TRUE(Contains(s, "Zugkeil links nicht ermittelbar !|Ankerkraft rechts:|10.00 kN|"));
}

TEST_F(Stahlbeton_Dokument, PanelsWithoutDesign) {
  Stahlbeton_Daten rec = Stahlbeton_Record();
  Stahlbetonwand_Result r;
  r.Status_Gesamt = kSb_Bit_Max_Bewehrung;  // Fehler 1 as allocated
  Sb_Panel p = Stahlbetonwand_Panel(&rec, &r);
  EXPECT_EQ(p.Bild, nullptr);  // no grid
  ASSERT_EQ(p.Texte.size(), 1u);
  EXPECT_EQ(p.Texte[0].text, "Fehler: maximaler Bewehrungsgrad überschritten");
  EXPECT_EQ(p.Texte[0].x, 10);
  EXPECT_EQ(p.Texte[0].y, 40);
  r.Status_Gesamt = 0;
  EXPECT_EQ(Stahlbetonwand_Panel(&rec, &r).Texte[0].text, "Fehler bei der Bemessung der Wand");
  // Unusable input shows the input check's message instead of the status.
  rec.Dicke = 0.0;
  r.Status_Gesamt = kSb_Bit_Max_Bewehrung;
  p = Stahlbetonwand_Panel(&rec, &r);
  ASSERT_EQ(p.Texte.size(), 1u);
  EXPECT_TRUE(Contains(p.Texte[0].text, "Wand: Eingabedaten überprüfen"));
  EXPECT_NE(p.Texte[0].text.back(), '\n');

  Stahlbeton_Daten col = Stahlbeton_Record();
  Stahlbetonstuetze_Result c;
  c.Status = kSb_Bit_Schlankheit | kSb_Bit_Riss_Mindest;
  EXPECT_EQ(Stahlbetonstuetze_Panel(&col, &c).Texte[0].text,
            "Fehler Knicknachweis: maximale Schlankheit überschritten");
  c.Status = 0;
  EXPECT_EQ(Stahlbetonstuetze_Panel(&col, &c).Texte[0].text, "Fehler bei der Bemessung der Stütze");
  c.Zustand = 0;
  c.As_end = 12.34;
  p = Stahlbetonstuetze_Panel(&col, &c);
  EXPECT_STREQ(p.Bild, "Beton-Stb-Results.bmp");
  ASSERT_EQ(p.Texte.size(), 1u);
  EXPECT_EQ(p.Texte[0].text, "12.3");
  EXPECT_EQ(p.Texte[0].x, 189);
  EXPECT_EQ(p.Texte[0].y, 106);
  EXPECT_TRUE(Stahlbetonstuetze_Panel(nullptr, &c).Texte.empty());
}

// Cells: reinforcement width 6 with 2 decimals, utilisation in whole per
// cent of the stored fraction (12.5 = 1250 % prints " ‗1000").
TEST(Stahlbeton_Zellen, Formats) {
  const struct {
    double v;
    const char *bew, *aus, *kraft, *spannung;
  } cases[] = {
      {2.5875, "  2.59", "  259 ", "     2.6", "    2.59"},
      {0.0, "  --- ", "  --- ", "    --- ", "    --- "},
      {-1.0, "  *** ", "  *** ", "    -1.0", "    *** "},  // a stress not determinable is no -1.00
      {12.5, " 12.50", " ‗1000", "    12.5", "   12.50"},
      {0.126, "  0.13", "   13 ", "     0.1", "    0.13"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Sb_Zelle_Bewehrung(c.v), c.bew) << c.v;
    EXPECT_EQ(Sb_Zelle_Ausnutzung(c.v), c.aus) << c.v;
    EXPECT_EQ(Sb_Zelle_Kraft(c.v), c.kraft) << c.v;
    EXPECT_EQ(Sb_Zelle_Spannung(c.v), c.spannung) << c.v;
  }
  EXPECT_EQ(Sb_Zelle_Bewehrung(1.0, true), "      ");
  EXPECT_EQ(Sb_Zelle_Kraft(1.0, true), "        ");
}

TEST(Stahlbeton_Tabellen, TableCounts) {
  int w = 0, c = 0;
  Get_Stahlbeton_Protocol_TableCounts(&w, &c);
  EXPECT_EQ(w, 4);
  EXPECT_EQ(c, 5);
  const int expected[4][2] = {{0, 2}, {1, 1}, {2, 3}, {3, 2}};
  for (const auto& e : expected) {
    Get_Stahlbeton_Result_TableCounts(&w, &c, e[0]);
    EXPECT_EQ(w, e[1]) << e[0];
    EXPECT_EQ(c, 1);
  }
}

TEST_F(Stahlbeton_Dokument, PrintOptionZeroWritesNoWallTable) {
  Stahlbeton_Daten rec = Stahlbeton_Record();
  Stahlbetonwand_Result r = Wall_Result();
  for (int t = 1; t <= 2; ++t) EXPECT_EQ(Tabelle(0, t, 0, {{1, &rec, &r}}), "");
}

TEST_F(Stahlbeton_Dokument, ShortWallTableWithSummary) {
  Stahlbeton_Daten rec = Stahlbeton_Record();
  rec.Ankerkraft_berechnen = 1;
  Stahlbetonwand_Result r = Wall_Result();
  r.Z_links = 112.5;
  r.lz_links = 2.0;
  r.Asz_links = 2.5875;
  const std::string t = Tabelle(0, 1, 1, {{7, &rec, &r}});
  EXPECT_TRUE(Contains(t, "#SHOWTABLE\n 1 1 3\n Stahlbetonwandergebnisse\n\n"));
  EXPECT_TRUE(Contains(t, "1 1 -1 -1 4\n5.5 19.0 32.4 32.6\n"));
  EXPECT_TRUE(Contains(t, "    7    3.75 11.25    0.38    4     112.5  2.00  2.59     0.0  0.00  0.00\n"));
  EXPECT_TRUE(Contains(t, "#END_OF_TEXT\n#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n  maximale Bewehrung:  ╬Hmax a╬\\sh╬r╬H = "
                          "3.75 cm²/m╬r╬H  max a╬\\sv╬r╬H = 11.25 cm²/m╬r  ╬HA╬\\s,z╬r╬H = 2.59 cm²\n"));
  EXPECT_FALSE(Contains(t, "Hauptdruckspannung:"));  // option 1 has no stress line
}

// Option 2: three lines per wall at the points of the largest a_sh, a_sv
// and σ1d; the stress cells stay empty without the stress check (bit 256).
TEST_F(Stahlbeton_Dokument, MediumWallTableLines) {
  Stahlbeton_Daten rec = Stahlbeton_Record();
  Stahlbetonwand_Result r = Wall_Result();
  r.ash_bem[2][1] = 3.75;
  r.nxy_ash_bem[2][1] = -37.5;
  r.Pos_ash_bem_max = {2, 1};
  r.Pos_asv_bem_max = {0, 2};
  r.asv_bem[0][2] = 11.25;
  r.nyy_asv_bem[0][2] = 112.5;
  r.Pos_sig1d_max = {2, 1};
  r.Punkt_Status[2][1] = kSb_Bit_Hauptdruck;
  const std::string t = Tabelle(0, 1, 2, {{3, &rec, &r}});
  EXPECT_TRUE(Contains(t, " ╬{╬L}   3    2.00  1.50    ---    -37.5  3.75  ---     0.38    4   max a╬\\sh╬r "));
  EXPECT_TRUE(Contains(t, "         0.00  3.00   112.5    ---   ---  11.25                max a╬\\sv╬r "));
  EXPECT_TRUE(Contains(t, "  rechts\n ╬{╬L 0 -1 -1 1 1}        2.00  1.50"));
  EXPECT_TRUE(Contains(t, "  maßgebende Hauptdruckspannung (ständig/vorübergehend):  ╬H╠╬\\1d╬r╬H = 0.38 N/mm²╬r  "
                          "(U╬\\╠╬r = 4%╬r  ¾ 100%)  ê  Nachweis erfüllt\n"));
  EXPECT_TRUE(Contains(t, "  maßg. ╠╬\\1d╬r\n"));
}

// Option 2, tables 2 and 3: the crack check and the final reinforcement,
// which the overview of the results shows (Get_Stahlbetonwand_MaxAusnutzung).
// A wall of 4 m × 3 m whose design needs the wall minimum only (vertical
// 0.0015·24·100/2 = 1.80, horizontal 20 % of it 0.36 cm²/m) and whose crack
// check needs 5.4245 vertical and 4.7465 horizontal at the foot point
// (1, 2), that is at 1/4 of the length (1.00 m) and 3.00 m below the top
// (values of the example's wall 21, worked by hand in the shell test). The
// final values there are the crack check's: 4.75 and 5.42 on paper. A wall
// without the crack check says so.
TEST_F(Stahlbeton_Dokument, MediumWallCrackCheckAndFinalTables) {
  Stahlbeton_Daten rec = Stahlbeton_Record();
  Stahlbeton_Wandoptionen(rec).Rissnachweis_DIN = 1;
  Stahlbeton_Daten ohne = Stahlbeton_Record();
  Stahlbeton_Wandoptionen(ohne).Rissnachweis_DIN = 0;
  Stahlbetonwand_Result r;
  r.Zustand = 0;
  for (int i = 0; i < kSb_Punkte_L; ++i)
    for (int j = 0; j < kSb_Punkte_H; ++j) {
      r.ash_bem[i][j] = r.ash_end[i][j] = 0.36;
      r.asv_bem[i][j] = r.asv_end[i][j] = 1.80;
    }
  r.ash_bem_max = 0.36;
  r.asv_bem_max = 1.80;
  r.Pos_ash_bem_max = r.Pos_asv_bem_max = {0, 0};
  r.ash_riss[1][2] = r.ash_zu_asv_riss[1][2] = r.ash_end[1][2] = r.ash_riss_max = r.ash_end_max = 4.7465;
  r.asv_riss[1][2] = r.asv_zu_ash_riss[1][2] = r.asv_end[1][2] = r.asv_riss_max = r.asv_end_max = 5.4245;
  r.nyy_ash_riss[1][2] = r.nyy_asv_riss[1][2] = -25.88;
  r.Pos_ash_riss_max = r.Pos_asv_riss_max = r.Pos_ash_end_max = r.Pos_asv_end_max = {1, 2};
  r.sig1d_max = 0.52;
  r.Umax = 0.061;
  r.Pos_sig1d_max = {0, 2};
  Stahlbetonwand_Result leer;
  leer.Zustand = 0;

  const std::string riss = Tabelle(0, 2, 2, {{21, &rec, &r}, {22, &ohne, &leer}});
  EXPECT_TRUE(Contains(riss, "#SHOWTABLE\n 1 1 3\n Stahlbetonwandergebnisse (Rissnachweis)\n\n"));
  EXPECT_TRUE(Contains(riss, "1 1 -1 -1 4\n5.5 18.4 18.6 46.5\n"));
  EXPECT_TRUE(Contains(riss, " ╬{╬L}  21    1.00  3.00   -25.9    ---   4.75  5.42  max a╬\\sh╬r\n"
                             "         1.00  3.00   -25.9    ---   4.75  5.42  max a╬\\sv╬r\n"));
  EXPECT_TRUE(Contains(riss, " ╬{╬L}  22    0.00  0.00    ---     ---   ---   ---   kein Rissnachweis\n"));
  EXPECT_TRUE(Contains(riss, "  maximale Bewehrung:  ╬Hmax a╬\\sh╬r╬H = 4.75 cm²/m╬r╬H  max a╬\\sv╬r╬H = 5.42 cm²/m╬r\n"));
  EXPECT_FALSE(Contains(riss, "Hauptdruckspannung:"));  // the stress belongs to the design table

  const std::string ende = Tabelle(0, 3, 2, {{21, &rec, &r}});
  EXPECT_TRUE(Contains(ende, "#SHOWTABLE\n 1 1 3\n Stahlbetonwandergebnisse (Endergebnis)\n\n"));
  EXPECT_TRUE(Contains(ende, " Die endgültige Bewehrung enthält Bewehrungsanteile aus Bemessung, Rissnachweis und "
                             "Grundbewehrung.\n"));
  EXPECT_TRUE(Contains(ende, " ╬{╬L}  21    1.00  3.00  4.75  5.42  max a╬\\sh╬r\n"
                             "         1.00  3.00  4.75  5.42  max a╬\\sv╬r\n"));
  EXPECT_TRUE(Contains(ende, "  maximale Bewehrung:  ╬Hmax a╬\\sh╬r╬H = 4.75 cm²/m╬r╬H  max a╬\\sv╬r╬H = 5.42 cm²/m╬r\n"
                             "  maßgebende Hauptdruckspannung (ständig/vorübergehend):  ╬H╠╬\\1d╬r╬H = 0.52 N/mm²╬r  "
                             "(U╬\\╠╬r = 6%╬r"));
  double ash = 0, asv = 0, asz = 0;
  EXPECT_NEAR(Get_Stahlbetonwand_MaxAusnutzung(&r, &ash, &asv, &asz), 0.061, 1e-12);
  EXPECT_DOUBLE_EQ(ash, 4.7465);
  EXPECT_DOUBLE_EQ(asv, 5.4245);
  // The design table keeps its own values and summary.
  const std::string bem = Tabelle(0, 1, 2, {{21, &rec, &r}});
  EXPECT_TRUE(Contains(bem, "max a╬\\sh╬r╬H = 0.36 cm²/m╬r╬H  max a╬\\sv╬r╬H = 1.80 cm²/m╬r"));
  // No fourth table.
  EXPECT_EQ(Tabelle(0, 4, 2, {{21, &rec, &r}}), "");
}

TEST_F(Stahlbeton_Dokument, AnchorBlockOnlyWithAnchorForce) {
  Stahlbetonwand_Result r = Wall_Result();
  {
    Capture cap;
    Print_Stahlbeton_Ankerblock(cap.file(), r);
    EXPECT_EQ(cap.text(), "");
  }
  r.Z_links = 112.5;
  r.Asz_links = 2.5875;
  r.lz_links = 2.0;
  r.Situation_Z_links = 2;
  r.Z_rechts = -1.0;
  Capture cap;
  Print_Stahlbeton_Ankerblock(cap.file(), r);
  EXPECT_EQ(cap.text(),
            "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n  maßgebende Ankerkraft am Wandfuß (GZT):\n"
            "  links:  Z = 112.50 kN  ê  A╬\\s,z╬r = 2.6 cm²,  Zugkeillänge l╬\\z╬r = 2.00 m\n"
            "          Bemessungssituation: Erdbeben\n"
            " ╬{╬L} Fehler *** Zugkeil rechts nicht ermittelbar !\n#END_OF_TEXT\n");
}

// The anchor block keeps a side's lines together: its anchor and its design
// situation. The second side written opens the group of its lines with a
// rule at the top of its first line ("╬{╬L}"), which the print keeps on one
// page and ends a page only before; the first side stays with the title
// (on its line when it is the only side). A side of 112.5 kN has two lines,
// a side not found ("Fehler") one.
TEST_F(Stahlbeton_Dokument, AnchorBlockKeepsASidesLinesTogether) {
  const struct {
    double links, rechts;
    std::vector<int> lines;  // the lines before the first group, then those of each group
  } cases[] = {
      {112.5, 112.5, {3, 2}},  // title, left side; right side
      {112.5, -1.0, {3, 1}},   // title, left side; right side not found
      {-1.0, 112.5, {2, 2}},   // title, left side not found; right side
      {112.5, 0.0, {2}},       // the left side on the title's line, its situation
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(std::to_string(k.links) + " / " + std::to_string(k.rechts));
    Stahlbetonwand_Result r = Wall_Result();
    r.Z_links = k.links;
    r.Z_rechts = k.rechts;
    r.Asz_links = r.Asz_rechts = 2.5875;
    r.lz_links = r.lz_rechts = 2.0;
    Capture cap;
    Print_Stahlbeton_Ankerblock(cap.file(), r);
    const std::string t = cap.text();
    const std::string kopf = "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n";
    ASSERT_EQ(t.rfind(kopf, 0), 0u) << t;
    std::istringstream in(t.substr(kopf.size()));
    std::vector<int> lines = {0};
    for (std::string line; std::getline(in, line) && line != "#END_OF_TEXT";) {
      if (line.rfind(" ╬{╬L}", 0) == 0) {
        EXPECT_TRUE(line.find("rechts") != std::string::npos) << line;
        lines.push_back(0);
      }
      ++lines.back();
    }
    EXPECT_EQ(lines, k.lines) << t;
  }
}

TEST_F(Stahlbeton_Dokument, ColumnRowsAndRemarks) {
  Stahlbeton_Daten rec = Stahlbeton_Record();
  Stahlbetonstuetze_Result c = Column_Result();
  c.Status = kSb_Bit_Max_Bewehrung | kSb_Bit_Knicken;
  Stahlbetonstuetze_Result knick = c;
  knick.Status = kSb_Bit_Knicken;
  const std::string t = Tabelle(1, 1, 3, {{5, &rec, &c}, {6, &rec, &knick}});
  EXPECT_TRUE(Contains(t, "    5    -500.0 10.00  -200.0 10.00 10.00 max ╦ !\n"));
  EXPECT_TRUE(Contains(t, "    6    -500.0 10.00  -200.0 10.00 10.00 Knicknw.\n"));
  EXPECT_TRUE(Contains(t, "  maximale Bewehrung:  ╬Hmax A╬\\s╬r╬H = 10.00 cm²╬r\n"));
}

// Options 2 and 3: every unit ends where its column's cells end. The row
// " %4d" + "%8.1f"-cells after two blanks + "%6.2f"-cells, for column 5 with
// N = -500.0 kN, A_s = 10.00 cm², written as it stands in the document (the
// unit line as a text line with its leading blank, the row without one):
//   "    5    -500.0 10.00  -200.0 10.00 10.00"
//    number ends after 5 characters, N_bd after 5+2+8 = 15, A_sb after 21,
//    N_rd after 21+8 = 29, A_sr after 35, A_s after 41;
// the units "-", "kN", "cm²", "kN", "cm²", "cm²" end at the same places.
TEST_F(Stahlbeton_Dokument, ColumnUnitsStandUnderTheirCells) {
  // Words of a line with the place after their last character (characters,
  // not bytes: "²" is one place in the document).
  auto words = [](const std::string& line) {
    std::vector<std::pair<std::string, int>> out;
    int at = 0;
    std::string word;
    for (std::size_t i = 0; i <= line.size(); ++i) {
      const unsigned char c = i < line.size() ? static_cast<unsigned char>(line[i]) : ' ';
      if (c == ' ') {
        if (!word.empty()) out.emplace_back(word, at);
        word.clear();
      } else {
        word += static_cast<char>(c);
      }
      if ((c & 0xC0) != 0x80) ++at;
    }
    return out;
  };
  const std::vector<std::pair<std::string, int>> kEinheiten = {{"-", 5},  {"kN", 15},  {"cm²", 21},
                                                               {"kN", 29}, {"cm²", 35}, {"cm²", 41}};
  const std::vector<std::pair<std::string, int>> kZeile = {{"5", 5},      {"-500.0", 15}, {"10.00", 21},
                                                           {"-200.0", 29}, {"10.00", 35},  {"10.00", 41}};
  Stahlbeton_Daten rec = Stahlbeton_Record();
  Stahlbetonstuetze_Result c = Column_Result();
  for (int option : {2, 3}) {
    SCOPED_TRACE(option);
    const std::string t = Tabelle(1, 1, option, {{5, &rec, &c}});
    const std::size_t row = t.find("\n    5 ");
    ASSERT_NE(row, std::string::npos);
    const std::size_t units = t.rfind('\n', row - 1);
    ASSERT_NE(units, std::string::npos);
    EXPECT_EQ(words(t.substr(units + 1, row - units - 1)), kEinheiten);
    const std::size_t end = t.find('\n', row + 1);
    EXPECT_EQ(words(t.substr(row + 1, end - row - 1)), kZeile);
  }
}

// The summary compares every element with its own A_s,max (ρ_max · section)
// and names the worst. Column 1: 40 × 40 cm, ρ 8 %: A_s,max = 128 cm²,
// A_s = 100 cm² passes. Column 2: 20 × 20 cm: A_s,max = 32 cm², A_s = 40 cm²
// exceeds it (125 %). The largest A_s (100) against the last limit (32)
// would be the wrong finding.
TEST_F(Stahlbeton_Dokument, SummaryComparesEachElementWithItsOwnLimit) {
  Stahlbeton_Daten gross = Stahlbeton_Record();
  gross.Stuetze_b = gross.Stuetze_d = 40.0;
  Stahlbeton_Daten klein = Stahlbeton_Record();
  klein.Stuetze_b = klein.Stuetze_d = 20.0;
  Stahlbetonstuetze_Result a, b;
  a.Zustand = b.Zustand = 0;
  a.As_end = 100.0;
  b.As_end = 40.0;
  const std::string t = Tabelle(1, 1, 1, {{1, &gross, &a}, {2, &klein, &b}});
  EXPECT_TRUE(Contains(t, "╬Hmax A╬\\s╬r╬H = 100.00 cm²╬r  ╬H(Stütze 2: A╬\\s╬r╬H = 40.00 cm²╬r╬H)╬r  > 32.00 cm²  ê  "
                          "maximaler Bewehrungsgrad überschritten\n"));

  // The large reinforcement in the small column: 100 > 32 cm², named with
  // that column's own limit although the large column comes last.
  EXPECT_TRUE(Contains(Tabelle(1, 1, 1, {{2, &klein, &a}, {1, &gross, &b}}),
                       "(Stütze 2: A╬\\s╬r╬H = 100.00 cm²╬r╬H)╬r  > 32.00 cm²"));
}

TEST_F(Stahlbeton_Dokument, SummaryOfFailedDesigns) {
  Sb_Zusammenfassung z;
  z.ash = -1.0;
  Capture cap;
  Print_Stahlbeton_Zusammenfassung(cap.file(), z);
  EXPECT_EQ(cap.text(), "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n  ╬HFehler bei der Bemessung\n  maximale Bewehrung nicht "
                        "ermittelbar  ê  Nachweis ╬Hnicht╬r erfüllt\n#END_OF_TEXT\n");
  z.ash = 1.0;
  z.U = 1.2;
  Capture cap2;
  Print_Stahlbeton_Zusammenfassung(cap2.file(), z);
  EXPECT_TRUE(Contains(cap2.text(), "  maximale Hauptdruckspannung überschritten  ê  Nachweis ╬Hnicht╬r erfüllt\n"));
}

// The principal stress of a table's summary is the governing one: the
// stress of the largest utilisation, with that utilisation and its design
// situation, never the largest stress beside another wall's utilisation.
// Wall 1: σ1d 1.05 N/mm² in an accidental load set, U = 80 %; wall 2:
// σ1d 0.97 N/mm² in a persistent one, U = 95 %: the summary names 0.97
// with 95 % (before: "max σ1d = 1.05" with U 95 %).
// A wall whose stress exceeds its limit (U = 0.97275/0.906667 = 107 %, the
// issue's wall 21 with fak 0.08) is designed: its row prints the stress
// and its utilisation, and every table that carries the wall's verdict
// names the exceeded stress, the short table (no stress line) too; the
// crack-check table does not.
TEST_F(Stahlbeton_Dokument, SummaryNamesTheGoverningPrincipalStress) {
  Stahlbeton_Daten rec = Stahlbeton_Record();
  Stahlbetonwand_Result a = Wall_Result(), b = Wall_Result();
  a.sig1d_max = a.sig1d[2][1] = 1.05;
  a.Umax = a.U_sig[2][1] = 0.80;
  a.Situation_sig1d_max = a.Situation_sig[2][1] = 1;
  b.sig1d_max = b.sig1d[2][1] = 0.97;
  b.Umax = b.U_sig[2][1] = 0.95;
  for (const auto& reihe : {std::vector<Zeile>{{1, &rec, &a}, {2, &rec, &b}}, {{2, &rec, &b}, {1, &rec, &a}}}) {
    Capture cap;
    Print_Stahlbeton_Ergebnisse(cap.file(), 0, 1, 0, 0, 0, 0, nullptr, 2, nullptr);
    for (const Zeile& z : reihe)
      Print_Stahlbeton_Ergebnisse(cap.file(), 0, 1, 1, z.nummer, 4.0, 3.0, z.rec, 2, z.result);
    Print_Stahlbeton_Ergebnisse(cap.file(), 0, 1, 2, 0, 0, 0, nullptr, 2, nullptr);
    EXPECT_TRUE(Contains(cap.text(), "  maßgebende Hauptdruckspannung (ständig/vorübergehend):  ╬H╠╬\\1d╬r╬H = 0.97 "
                                     "N/mm²╬r  (U╬\\╠╬r = 95%╬r  ¾ 100%)  ê  Nachweis erfüllt\n"))
        << cap.text();
  }
  a.Situation_sig1d_max = 1;
  a.Umax = 0.96;
  EXPECT_TRUE(Contains(Tabelle(0, 1, 2, {{1, &rec, &a}, {2, &rec, &b}}),
                       "  maßgebende Hauptdruckspannung (außergewöhnlich):  ╬H╠╬\\1d╬r╬H = 1.05 N/mm²╬r  "
                       "(U╬\\╠╬r = 96%╬r  ¾ 100%)  ê  Nachweis erfüllt\n"));

  Stahlbetonwand_Result ueber = Wall_Result();
  ueber.Punkt_Status[2][1] = kSb_Bit_Hauptdruck;
  ueber.sig1d_max = ueber.sig1d[2][1] = 233.46 / 240.0;
  ueber.Umax = ueber.U_sig[2][1] = 233.46 / 240.0 / (0.08 * 0.85 * 20.0 / 1.5);
  const std::string ueberschritten =
      "  ╬HFehler bei der Bemessung\n  maximale Hauptdruckspannung überschritten  ê  Nachweis ╬Hnicht╬r erfüllt\n";
  const std::string kurz = Tabelle(0, 1, 1, {{21, &rec, &ueber}});
  EXPECT_TRUE(Contains(kurz, "   21    3.75 11.25    0.97  107 ")) << kurz;
  EXPECT_TRUE(Contains(kurz, ueberschritten)) << kurz;
  for (int table : {1, 3}) {
    const std::string t = Tabelle(0, table, 2, {{21, &rec, &ueber}});
    EXPECT_TRUE(Contains(t, ueberschritten)) << t;
  }
  EXPECT_TRUE(Contains(Tabelle(0, 1, 2, {{21, &rec, &ueber}}), "    0.97  107   maßg. ╠╬\\1d╬r\n"));
  EXPECT_FALSE(Contains(Tabelle(0, 2, 2, {{21, &rec, &ueber}}), "überschritten"));
}

// Option 3: per wall the table of its 15 points (two lines each, a third
// with the stress check) with its summary, and the table of the foot points
// with the segment tensions between them, followed by the anchor block.
TEST_F(Stahlbeton_Dokument, DetailedWallTables) {
  Stahlbeton_Daten rec = Stahlbeton_Record();
  Stahlbetonwand_Result r = Wall_Result();
  r.Punkt_Status[2][1] = kSb_Bit_Hauptdruck;
  r.Z_links = 112.5;
  r.lz_links = 2.0;
  r.Asz_links = 2.5875;
  r.Z_Anteile_links[0] = 84.375;
  r.Z_Anteile_links[1] = 28.125;
  r.nyy_asv_bem[0][2] = 112.5;
  const std::string t = Tabelle(0, 1, 3, {{4, &rec, &r}}) + Tabelle(0, 2, 3, {{4, &rec, &r}});
  EXPECT_TRUE(Contains(t, "#SHOWTABLE\n1 1 4\n Stahlbetonwandergebnisse (Wand 4)\n"));
  // The head announces three heading lines and a unit line and writes
  // them: two group lines, the headings, the units; the first point's row
  // follows, opening its group of lines (it was taken into the head when
  // only one group line stood there). Each group stands between the rules of its columns (characters
  // 12.6 … 40.5 design, 40.5 … 54.5 stress, 54.5 … 82.4 crack check,
  // 82.6 … 94.5 final values), so none is narrowed over a rule.
  const std::size_t kopf = t.find("3 1 -1 -1 7\n12.4 12.6 40.5 54.5 82.4 82.6 94.5\n");
  ASSERT_NE(kopf, std::string::npos) << t;
  std::vector<std::string> zeilen;
  // The lines after the layout line without their leading blank: the
  // rules, two group lines, the headings, the units, the first row.
  for (std::size_t a = t.find('\n', kopf), k = 0; k < 6; ++k) {
    const std::size_t b = t.find('\n', a + 1);
    zeilen.push_back(t.substr(a + 2, b - a - 2));
    a = b;
  }
  EXPECT_EQ(zeilen[3].rfind("   Ð     ┴", 0), 0u) << t;
  EXPECT_EQ(zeilen[4].rfind("   m     m ", 0), 0u) << t;
  EXPECT_EQ(zeilen[5].rfind("╬{╬L}  0.00  0.00", 0), 0u) << t;
  const struct {
    int line;
    const char* group;
    double from, to;
  } gruppen[] = {{1, "Bemessung", 12.6, 40.5},
                 {1, "Hauptdruck-", 40.5, 54.5},
                 {2, "spannungen", 40.5, 54.5},
                 {1, "Rissnachweis", 54.5, 82.4},
                 {1, "Endergebnis", 82.6, 94.5}};
  for (const auto& g : gruppen) {
    const std::size_t at = zeilen[g.line].find(g.group);
    ASSERT_NE(at, std::string::npos) << g.group << "\n" << t;
    EXPECT_GE(at, g.from + 0.4) << g.group;
    EXPECT_LE(at + std::strlen(g.group), g.to - 0.4) << g.group;
  }
  // Point (2, 1): η·L = 2.00 m, ξ·h = 1.50 m; the final a_sh 3.75 is the wall's largest.
  EXPECT_TRUE(Contains(t, " ╬{╬L}  2.00  1.50    ---     ---   ---   ---     0.38    4     ---     ---   ---   ---   3.75"
                          "  ---  a╬\\sh╬r = max\n"));
  EXPECT_TRUE(Contains(t, "    0.38    4                                          ╠╬\\1d╬r = maßg.\n"));
  EXPECT_TRUE(Contains(t, "╬Hmax a╬\\sh╬r╬H = 3.75 cm²/m╬r╬H  max a╬\\sv╬r╬H = 11.25 cm²/m╬r"));
  EXPECT_TRUE(Contains(t, " Stahlbetonwandergebnisse (Ankerzugkraft, Wand 4)\n"));
  // " %28s" and " %s%s": 30 blanks before the segment's cells.
  EXPECT_TRUE(Contains(t, " ╬{╬L}  0.00  3.00   112.5    --- \n" + std::string(30, ' ') +
                              "    84.4    --- \n ╬{╬L}  1.00  3.00    ---     --- \n"));
  EXPECT_TRUE(Contains(t, "  links:  Z = 112.50 kN  ê  A╬\\s,z╬r = 2.6 cm²,  Zugkeillänge l╬\\z╬r = 2.00 m\n"
                          "          Bemessungssituation: ständig/vorübergehend"));
}

// Option 3 keeps each point's lines together: the print keeps a group of
// rows on one page when a rule at the top of its first row ("╬{╬L}") opens
// it, and ends a page only before such a group. A wall 4.0 m long and
// 3.0 m high has its points at ξ·L = i/4 · 4.0 = 0, 1, 2, 3, 4 m and
// η·h = j/2 · 3.0 = 0, 1.5, 3.0 m, i outer, j inner: 15 groups, each of the
// a_sh and the a_sv line, the point (2.00, 1.50) with its stress line as a
// third. The anchor table's foot points (η·h = 3.00 m) each open the group
// of their line and, for the first four, their segment's line.
TEST_F(Stahlbeton_Dokument, DetailedWallTableKeepsAPointsLinesTogether) {
  Stahlbeton_Daten rec = Stahlbeton_Record();
  Stahlbetonwand_Result r = Wall_Result();
  r.Punkt_Status[2][1] = kSb_Bit_Hauptdruck;
  const struct {
    int table;
    std::vector<std::string> points;  // the coordinates each group opens with
    std::vector<int> lines;           // the lines of each group
  } tables[] = {
      {1,
       {"  0.00  0.00", "  0.00  1.50", "  0.00  3.00", "  1.00  0.00", "  1.00  1.50", "  1.00  3.00", "  2.00  0.00",
        "  2.00  1.50", "  2.00  3.00", "  3.00  0.00", "  3.00  1.50", "  3.00  3.00", "  4.00  0.00", "  4.00  1.50",
        "  4.00  3.00"},
       {2, 2, 2, 2, 2, 2, 2, 3, 2, 2, 2, 2, 2, 2, 2}},
      {2, {"  0.00  3.00", "  1.00  3.00", "  2.00  3.00", "  3.00  3.00", "  4.00  3.00"}, {2, 2, 2, 2, 1}}};
  for (const auto& tab : tables) {
    SCOPED_TRACE(tab.table);
    const std::string t = Tabelle(0, tab.table, 3, {{4, &rec, &r}});
    // The body: the lines after the unit line (the one that starts with
    // "   m     m") up to the table's end.
    std::istringstream in(t.substr(t.find("\n", t.find("   m     m")) + 1));
    std::vector<std::string> body;
    for (std::string line; std::getline(in, line) && line != "#END_OF_TEXT";) body.push_back(line);
    std::vector<std::string> opened;
    std::vector<int> lines;
    for (const std::string& line : body) {
      if (line.rfind(" ╬{╬L}", 0) == 0) {
        opened.push_back(line.substr(std::string(" ╬{╬L}").size(), 12));
        lines.push_back(1);
      } else {
        ASSERT_FALSE(lines.empty()) << "a line before the first group: " << line;
        EXPECT_EQ(line.find("╬{"), std::string::npos) << line;
        ++lines.back();
      }
    }
    EXPECT_EQ(opened, tab.points) << t;
    EXPECT_EQ(lines, tab.lines) << t;
  }
}

// Option 2 keeps each wall's lines together in its three tables: the
// wall's number opens the group of its lines with a rule at the top of its
// first line ("╬{╬L}", which the print keeps on one page and ends a page
// only before). Walls 3 and 21 are checked for cracks, wall 22 not. Design:
// a_sh, a_sv and the governing stress, 3 lines a wall; the third line's
// rule across its foot ("╬{╬L 0 -1 -1 1 1}") opens no group. Crack check:
// a_sh and a_sv, 2 lines; a wall without the check has the one line
// "kein Rissnachweis". Final values: a_sh and a_sv, 2 lines a wall.
TEST_F(Stahlbeton_Dokument, MediumWallTablesKeepAWallsLinesTogether) {
  Stahlbeton_Daten rec = Stahlbeton_Record();
  Stahlbeton_Wandoptionen(rec).Rissnachweis_DIN = 1;
  Stahlbeton_Daten ohne = Stahlbeton_Record();
  Stahlbeton_Wandoptionen(ohne).Rissnachweis_DIN = 0;
  Stahlbetonwand_Result r = Wall_Result();
  const struct {
    int table;
    std::vector<int> lines;  // the lines of the groups of walls 3, 21 and 22
  } tables[] = {{1, {3, 3, 3}}, {2, {2, 2, 1}}, {3, {2, 2, 2}}};
  for (const auto& tab : tables) {
    SCOPED_TRACE(tab.table);
    const std::string t = Tabelle(0, tab.table, 2, {{3, &rec, &r}, {21, &rec, &r}, {22, &ohne, &r}});
    // The body: the lines after the unit line (the one that starts with
    // "   -     m     m") up to the table's end.
    std::istringstream in(t.substr(t.find("\n", t.find("   -     m     m")) + 1));
    std::vector<std::string> opened;
    std::vector<int> lines;
    for (std::string line; std::getline(in, line) && line != "#END_OF_TEXT";) {
      if (line.rfind(" ╬{╬L}", 0) == 0) {
        opened.push_back(line.substr(std::string(" ╬{╬L}").size(), 4));
        lines.push_back(1);
      } else {
        ASSERT_FALSE(lines.empty()) << "a line before the first group: " << line;
        // A further line of the wall, its number's place blank (the rule
        // across the foot of the design table's third line left out).
        const std::string quer = " ╬{╬L 0 -1 -1 1 1}";
        const std::string rest = line.rfind(quer, 0) == 0 ? " " + line.substr(quer.size()) : line;
        EXPECT_EQ(rest.rfind("       ", 0), 0u) << line;
        ++lines.back();
      }
    }
    EXPECT_EQ(opened, (std::vector<std::string>{"   3", "  21", "  22"})) << t;
    EXPECT_EQ(lines, tab.lines) << t;
  }
}

// Every result table of walls and columns at the three print levels, both
// codes, as one golden file: a wall with design, crack and final values and
// an anchor on each side (the right one failed), a failed wall, and columns
// with and without the remarks.
TEST_F(Stahlbeton_Dokument, ResultTablesMatchGoldenFile) {
  Stahlbeton_Daten rec = Stahlbeton_Record();
  rec.Ankerkraft_berechnen = 1;
  Stahlbetonwand_Result r = Wall_Result();
  r.Punkt_Status[2][1] = kSb_Bit_Hauptdruck;
  r.Punkt_Status[0][2] = kSb_Bit_Hauptdruck;
  r.ash_bem[2][1] = 2.5;
  r.asv_bem[0][2] = 9.0;
  r.ash_bem_max = 2.5;
  r.asv_bem_max = 9.0;
  r.Pos_ash_bem_max = {2, 1};
  r.Pos_asv_bem_max = {0, 2};
  r.nyy_ash_bem[2][1] = -120.0;
  r.nxy_ash_bem[2][1] = 35.5;
  r.nyy_sig[2][1] = -140.0;
  r.ash_riss[1][2] = r.ash_riss_max = 1.25;
  r.asv_riss[1][2] = r.asv_riss_max = 2.5;
  r.Pos_ash_riss_max = r.Pos_asv_riss_max = {1, 2};
  r.Z_links = 112.5;
  r.lz_links = 2.0;
  r.Asz_links = 2.5875;
  r.Z_rechts = -1.0;
  r.Z_Anteile_links[0] = 84.375;
  r.Z_Anteile_links[1] = 28.125;
  r.nyy_asv_bem[0][2] = 112.5;
  Stahlbetonwand_Result fehler;
  fehler.Zustand = 1;
  Stahlbetonstuetze_Result c = Column_Result();
  c.As_riss = 8.0;
  c.Status = kSb_Bit_Max_Bewehrung;
  Stahlbetonstuetze_Result knick = c;
  knick.Status = kSb_Bit_Knicken;
  std::string text;
  for (int norm : {0, 1}) {
    Basics().Norm = norm;
    for (int option = 1; option <= 3; ++option) {
      for (int table = 1; table <= 3; ++table) {
        text += Tabelle(0, table, option, {{3, &rec, &r}, {4, &rec, &fehler}});
        text += Tabelle(1, table, option, {{5, &rec, &c}, {6, &rec, &knick}});
      }
    }
  }
  kuvo_test::Expect_Golden(text, "walltypes/stahlbeton_results.qdl");
}
