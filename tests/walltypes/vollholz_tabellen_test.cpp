// Document tables of the solid timber walls: the result tables of both wall
// kinds by extent, the system tables, the fastener texts and the cut of a
// text to its cell.
#include "walltypes/check_context.h"
#include "walltypes/solidtimber/vollholz_tabellen.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "capture.h"
#include "common/ttool.h"
#include "clt/bsp_katalog.h"
#include "model/project.h"
#include "walltypes/solidtimber/vollholz.h"
#include "walltypes/timber/holz_tabellen.h"
#include "tests/walltypes/holz_projekt_regeln.h"

using namespace kuvo;

// The project's timber rules, asked at each use.
constexpr Holz_Projekt_Regeln regeln{};
using kuvo::test::Capture;

namespace {

bool Contains(const std::string& s, const std::string& part) { return s.find(part) != std::string::npos; }

using Waende = std::vector<std::pair<int, Vollholz_Daten>>;

// A record with every check switched off, of the wall kind given.
Vollholz_Daten Wand(int wandtyp) {
  Vollholz_Daten d;
  d.Wandtyp = wandtyp;
  d.BSPH_Normalspannung.Schalter = 0;
  d.BSPH_Schub.Schalter = 0;
  d.BSPH_Torsion.Schalter = 0;
  d.BSPH_Verformung.Schalter = 0;
  d.BSPH_Anker.Schalter = 0;
  d.BSTH_Normalspannung.Schalter = 0;
  d.BSTH_Schubfluss.Schalter = 0;
  d.BSTH_Verformung.Schalter = 0;
  d.BSTH_Anker.Schalter = 0;
  return d;
}

// A table with each wall's result record, as the chapter hands it (null:
// a table test of the blocks alone).
struct Mit_Ergebnis {
  int nr;
  Vollholz_Daten d;
  const Vollholzwand_Result* r;
};
std::string Ergebnis_mit(int extent, int table, const std::vector<Mit_Ergebnis>& rows) {
  Capture cap;
  Init_VollHolzResult_Tab(nullptr, nullptr, static_cast<int>(rows.size()), extent);
  Print_VollHolzResult_Tab(cap.file(), 0, table, 0, 0, 0.0, 0.0, nullptr, extent, nullptr);
  for (const Mit_Ergebnis& z : rows)
    Print_VollHolzResult_Tab(cap.file(), 0, table, 1, z.nr, 4.0, 2.75, &z.d, extent, z.r);
  Print_VollHolzResult_Tab(cap.file(), 0, table, 2, 0, 0.0, 0.0, nullptr, extent, nullptr);
  return cap.text();
}

std::string Ergebnis(int extent, int table, const Waende& rows) {
  std::vector<Mit_Ergebnis> mit;
  for (const auto& [nr, d] : rows) mit.push_back({nr, d, nullptr});
  return Ergebnis_mit(extent, table, mit);
}

std::string System(int table, const Waende& rows) {
  Capture cap;
  Init_VollHolzSystem_Tab(nullptr, nullptr, static_cast<int>(rows.size()));
  Print_VollHolzSystem_Tab(cap.file(), 0, table, 0, 0, 0.0, 0.0, nullptr);
  for (const auto& [nr, d] : rows) Print_VollHolzSystem_Tab(cap.file(), 0, table, 1, nr, 4.0, 2.75, &d);
  Print_VollHolzSystem_Tab(cap.file(), 0, table, 2, 0, 0.0, 0.0, nullptr);
  return cap.text();
}

// ------------------------------------------------------------ cell cut

// The shared cell cut of the timber tables, Holz_Zellentext, counts the
// characters of the document (code page 850: markup codes are two
// characters, an umlaut one); a cell of n holds n - 1. The solid timber
// tables count visible characters instead (TextCutByVisibleCharacters).
TEST(VollholzTabellen, TextCutToItsCell) {
  struct Case {
    const char* text;
    int cell;
    const char* cut;
  };
  const Case cases[] = {
      {"EQU", 4, "EQU"},
      {"nicht definierter Hersteller", 22, "nicht definierter Her"},  // 21 characters
      {"Größenänderung", 6, "Größe"},                                // umlauts are one character
      // "Schraube 1A, f╬\\uk╬r=800 N/mm²": 14 + 2 + 2 + 2 + 10 = 30
      // characters, 27 stay.
      {"Schraube 1A, f╬\\uk╬r=800 N/mm²", 28, "Schraube 1A, f╬\\uk╬r=800 N/"},
      // The cut would leave the markup sign without its code: cut before it.
      {"abc╬bdef╬r", 5, "abc"},
      // Cut inside bold: the text ends with "╬r" within the cell
      // ("╬b40.0╬r-╬b" would split; "╬b40" + "╬r" are 6 characters).
      {"╬b40.0╬r-20.0", 7, "╬b40╬r"},
      {"╬b40.0╬r-20.0", 9, "╬b40.0╬r"},
      {"xy╬\\ef", 5, "xy"},  // subscript open, no room to close it
      {"", 4, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(Holz_Zellentext(c.text, c.cell), c.cut) << c.text << " / " << c.cell;
  EXPECT_EQ(Holz_Zellentext(nullptr, 4), "");
}

// ------------------------------------------------------------ dispatch

TEST(VollholzTabellen, InitAnswersTheTablesByExtent) {
  for (const auto& [extent, tables] : std::vector<std::pair<int, int>>{{1, 11}, {2, 12}, {3, 12}}) {
    int walls = -1, columns = -1;
    Init_VollHolzResult_Tab(&walls, &columns, 3, extent);
    EXPECT_EQ(walls, tables) << extent;
    EXPECT_EQ(columns, 0);
    EXPECT_EQ(VollHolz_Tab_Status().Anzahl_Waende, 3);
  }
  int tables = -1, columns = -1;
  VollHolz_Tab_Status().Zeilen_BSPH = 5;
  VollHolz_Tab_Status().Zeilen_BSTH = 6;
  Init_VollHolzSystem_Tab(&tables, &columns, 2);
  EXPECT_EQ(tables, 4);
  EXPECT_EQ(columns, 0);
  EXPECT_EQ(VollHolz_Tab_Status().Zeilen_BSPH, 0);
  EXPECT_EQ(VollHolz_Tab_Status().Zeilen_BSTH, 0);
}

// A wall of each kind with every check on: each table number prints the
// table of the dispatch, the cross-laminated tables first.
TEST(VollholzTabellen, DispatchByExtent) {
  Vollholz_Daten bsph;
  bsph.Wandtyp = 0;
  Vollholz_Daten bsth;
  bsth.Wandtyp = 1;
  bsth.BSTH_Normalspannung.Knicken_senkrecht = 1;
  bsth.BSTH_Normalspannung.Knicken_in_Ebene = 1;
  const Waende rows = {{1, bsph}, {2, bsth}};
  const char* const kurz[11] = {
      "Brettsperrholzwand Drucknormalspannungen in vertikaler Richtung\n Systemdaten",
      "Brettsperrholzwand Schubspannungen",
      "Brettsperrholzwand Torsionsschubspannungen im Kreuzungspunkt",
      "Brettsperrholzwand Verformung",
      "Brettsperrholzwand minimale Auflagerkräfte",
      "Brettstapelholzwand knicken \n senkrecht zur Wandebene",
      "Brettstapelholzwand knicken \n in Wandebene",
      "Brettstapelholzwand Drucknormalspannungen",
      "Brettstapelholzwand Schubfluss (Verbindungsmittel)",
      "Brettstapelholzwand Verformung",
      "Brettstapelholzwand minimale Auflagerkräfte",
  };
  for (int t = 1; t <= 11; ++t) {
    const std::string out = Ergebnis(1, t, rows);
    EXPECT_TRUE(Contains(out, kurz[t - 1])) << t << out;
  }
  EXPECT_EQ(Ergebnis(1, 12, rows), "");
  for (int extent : {2, 3}) {
    const std::string t1 = Ergebnis(extent, 1, rows);
    EXPECT_TRUE(Contains(t1, " 1 1 0\n Brettsperrholzwand Drucknormalspannungen in vertikaler Richtung\n Systemdaten\n"))
        << t1;
    const std::string t2 = Ergebnis(extent, 2, rows);
    EXPECT_TRUE(Contains(t2, " 0 1 1\n Brettsperrholzwand Beanspruchungen\n NA.9.3.3 = Gleichung (NA.150) gem. DIN EN "
                             "1995-1-1/NA, der Wert muss ¾ 1 sein, *) Es wird empfohlen, dass h/d > 20 ist\n"))
        << t2;
    for (int t = 3; t <= 12; ++t) {
      const std::string out = Ergebnis(extent, t, rows);
      EXPECT_TRUE(Contains(out, kurz[t - 2])) << extent << " " << t << out;
    }
    EXPECT_EQ(Ergebnis(extent, 13, rows), "");
  }
  // Columns, another extent, a missing table number: nothing.
  Capture cap;
  Init_VollHolzResult_Tab(nullptr, nullptr, 1, 3);
  for (int step = 0; step < 3; ++step)
    Print_VollHolzResult_Tab(cap.file(), 1, 1, step, 1, 0.0, 0.0, step == 1 ? &bsph : nullptr, 3, nullptr);
  EXPECT_EQ(cap.text(), "");
  EXPECT_EQ(Ergebnis(4, 1, rows), "");
  EXPECT_EQ(Ergebnis(0, 1, rows), "");
}

// Only cross-laminated walls: the nail/dowel-laminated tables have no rows
// and print nothing, not even their titles.
TEST(VollholzTabellen, OnlyOneWallKind) {
  Vollholz_Daten bsph;
  bsph.Wandtyp = 0;
  const Waende rows = {{1, bsph}};
  for (int t = 6; t <= 11; ++t) EXPECT_EQ(Ergebnis(1, t, rows), "") << t;
  for (int t = 7; t <= 12; ++t) EXPECT_EQ(Ergebnis(3, t, rows), "") << t;
  for (int t = 1; t <= 5; ++t) EXPECT_NE(Ergebnis(1, t, rows), "") << t;
}

// ------------------------------------------------------ anchor forces

Vollholz_Daten Verankert(int wandtyp, int on, double links, double rechts, int situation, double b) {
  Vollholz_Daten d = Wand(wandtyp);
  Vollholz_Anker_Block& a = wandtyp == 0 ? d.BSPH_Anker : d.BSTH_Anker;
  a.Schalter = on;
  a.minA_links = links;
  a.minA_rechts = rechts;
  a.Gruppe = situation;
  a.b = b;
  return d;
}

// The whole block of the cross-laminated anchor table, worked from the
// columns: Nr width 4; A_d,links 7 with 3 decimals, widened to 8 by its
// heading (visible "A" + "d,links" = 8 characters less one fifth of the 7
// subscript ones = 7, plus 1); A_d,rechts likewise 9; Komb a 4-character
// text cell, widened to 5 by its heading ("Komb" + 1). A number cell is a
// blank and the number right-aligned; a text cell two blanks, the text and
// blanks up to w - 1. The smallest value of both force columns is bold.
//   wall 3: "   3", -5.5 -> "  -5.500" (smallest, bold), 2.25 -> "    2.250", "EQU"
//   wall 5: "   5", 1.0 -> "   1.000", -0.75 -> "   -0.750" (bold), "EB "
// Wall 4 has its switch off (no row), wall 6 is nail-laminated. The
// sub-heading has b of wall 5, the later wall: 0.30.
TEST(VollholzTabellen, CrossLaminatedAnchorBlock) {
  const Waende rows = {{3, Verankert(0, 1, -5.5, 2.25, 11, 0.25)},
                       {4, Verankert(0, 0, -50.0, -50.0, 11, 0.5)},
                       {5, Verankert(0, 1, 1.0, -0.75, 7, 0.3)},
                       {6, Verankert(1, 1, -9.0, -9.0, 7, 0.7)}};
  for (int extent : {1, 2, 3}) {
    const std::string out = Ergebnis(extent, extent == 1 ? 5 : 6, rows);
    EXPECT_EQ(out,
              "#MOVEYPOS\n1 0.1000\n#SHOWTABLE\n 1 1 0\n"
              " Brettsperrholzwand minimale Auflagerkräfte\n"
              " negative Auflagerkräfte bedeuten Zuganker, konstante Pressung in der Druckfläche mit b = 0.30 l\n"
              " 1 1 -1 -1 3\n 5.000000 14.000000 24.000000\n"
              "  ╬rNr.  ╬rA╬\\d,links╬r  ╬rA╬\\d,rechts╬r  ╬rKomb \n"
              "   ╬r-     ╬rkN        ╬rkN          \n"
              "    3 ╬b  -5.500╬r     2.250  EQU \n"
              "    5    1.000 ╬b   -0.750╬r  EB  \n"
              "#END_OF_TEXT\n#MOVEYPOS\n1 -0.4000\n")
        << extent;
  }
}

// The nail-laminated twin: its "Komb" cell holds 30 characters; an
// unknown situation shows three blanks; rows and sub-heading of its own kind.
TEST(VollholzTabellen, NailLaminatedAnchorTable) {
  const Waende rows = {{1, Verankert(1, 1, -12.345, 3.5, 7, 0.25)},
                       {2, Verankert(1, 1, 0.5, 0.25, 3, 0.4)},
                       {3, Verankert(0, 1, -99.0, -99.0, 11, 0.9)}};
  const std::string out = Ergebnis(3, 12, rows);
  EXPECT_TRUE(Contains(out, " Brettstapelholzwand minimale Auflagerkräfte\n negative Auflagerkräfte bedeuten "
                            "Zuganker, konstante Pressung in der Druckfläche mit b = 0.40 l\n"))
      << out;
  EXPECT_TRUE(Contains(out, "\n    1 ╬b -12.345╬r     3.500  EB " + std::string(26, ' ') + "\n")) << out;
  EXPECT_TRUE(Contains(out, "\n    2    0.500 ╬b    0.250╬r     " + std::string(26, ' ') + "\n")) << out;
  EXPECT_FALSE(Contains(out, "-99.000")) << out;
  EXPECT_EQ(Ergebnis(1, 11, rows), Ergebnis(2, 12, rows));
  EXPECT_EQ(VollHolz_Anker_Kombination(11), "EQU");
  EXPECT_EQ(VollHolz_Anker_Kombination(7), "EB ");
  EXPECT_EQ(VollHolz_Anker_Kombination(4), "   ");
}

// --------------------------------------------------------- deformation

// A nail-laminated wall 4.0 m long, 2.75 m high, F_v,d 10 kN:
// t_d = 10 / 4.0 = 2.5 kN/m; u_zul = h / 300 = 2750 / 300 = 9.17 mm;
// u_vorh 3.2 mm, u = 3.2 / 9.1667 = 0.349.
Vollholz_Daten BSTH_Verformt() {
  Vollholz_Daten d = Wand(1);
  BSTH_Verformung_Block& b = d.BSTH_Verformung;
  b.Schalter = 1;
  b.H = 10.0;
  b.l = 4.0;
  b.t_d = 2.5;
  b.h = 2.75;
  b.n = 300.0;
  b.u_zul = 9.1667;
  b.u = 3.2;
  b.eta = 0.34909;
  b.G_xy = 50.0;
  b.E = 11000.0;
  return d;
}

// Cross-laminated, same wall: A = 0.09 m · 4.0 m = 0.36 m²,
// I = 4.0² · 0.36 / 12 = 0.48 m⁴, D_xy 12000 N/mm,
// u_schub = 10 / 4.0 / 12000 · 2.75 = 0.573 mm, u_bieg 0.1 mm,
// u_vorh 0.673, u_zul 9.1667, u = 0.0734.
Vollholz_Daten BSPH_Verformt() {
  Vollholz_Daten d = Wand(0);
  BSPH_Verformung_Block& b = d.BSPH_Verformung;
  b.Schalter = 1;
  b.H = 10.0;
  b.l = 4.0;
  b.h = 2.75;
  b.A = 0.36;
  b.I = 0.48;
  b.E = 11000.0;
  b.G = 690.0;
  b.D_xy = 12000.0;
  b.u_M = 0.1;
  b.u_G = 0.573;
  b.u = 0.673;
  b.u_zul = 9.1667;
  b.eta = 0.07342;
  return d;
}

// Rows by extent (cells: blank + right-aligned number; widths from the
// headings: "E╬\\mean╬r" 1 + 4 - 0 = 5 visible -> stays 7 (BSTH), 6 (BSPH)):
//   BSTH 1: "    1" "   10.00" "   2.500" "  50.000" "    3.2" "    9.2" "   0.349"
//   BSTH 2: + E_mean " 11000" before u_vorh
//   BSTH 3: + h "   2.75", l "   4.00" after G_xy
TEST(VollholzTabellen, NailLaminatedDeformationByExtent) {
  const Waende rows = {{1, BSTH_Verformt()}, {2, Wand(1)}};
  EXPECT_TRUE(Contains(Ergebnis(1, 10, rows), "\n    1   10.00   2.500  50.000     3.2     9.2   0.349\n"));
  EXPECT_TRUE(Contains(Ergebnis(2, 11, rows), "\n    1   10.00   2.500  50.000   11000     3.2     9.2   0.349\n"));
  EXPECT_TRUE(
      Contains(Ergebnis(3, 11, rows), "\n    1   10.00   2.500  50.000    2.75    4.00   11000     3.2     9.2   0.349\n"));
  EXPECT_FALSE(Contains(Ergebnis(3, 11, rows), "\n    2 "));
  EXPECT_TRUE(Contains(Ergebnis(3, 11, rows), " 1 1 0\n Brettstapelholzwand Verformung\n Beanspruchungen\n"));
}

//   BSPH 1: "    1" "   10.00", D_xy 12000 with 3 decimals needs 9
//   characters: the column takes them and a blank beside the separating
//   one (10), "12000.000" (it gave up decimals until the value filled 7,
//   "12000.0", against the rule before it); u_vorh "    0.7", u_zul
//   "    9.2", u "  0.073" (widths 6).
//   BSPH 2: + E_mean " 11000", G_mean "   690", u_bieg "    0.1", u_schub
//   0.573 "    0.6" before u_vorh; BSPH 3: + h, l (5), A, I (7, 4 decimals).
TEST(VollholzTabellen, CrossLaminatedDeformationByExtent) {
  const Waende rows = {{1, BSPH_Verformt()}};
  EXPECT_TRUE(Contains(Ergebnis(1, 4, rows), "\n    1   10.00  12000.000    0.7    9.2  0.073\n")) << Ergebnis(1, 4, rows);
  EXPECT_TRUE(Contains(Ergebnis(2, 5, rows),
                       "\n    1   10.00  12000.000  11000    690    0.1    0.6    0.7    9.2  0.073\n"))
      << Ergebnis(2, 5, rows);
  EXPECT_TRUE(Contains(Ergebnis(3, 5, rows),
                       "\n    1   10.00  12000.000  2.75  4.00  0.3600  0.4800  11000    690    0.1    0.6    0.7    9.2  0.073\n"))
      << Ergebnis(3, 5, rows);
}

// The check stores the shear stiffness it used as D_xy.
TEST(VollholzTabellen, DeformationCheckKeepsDxy) {
  Vollholz_Daten d;
  Init_Vollholz_Defaults(d);
  d.Wandtyp = 0;
  Set_Vollholz_GammaM(regeln, d);
  clt::BSP_Produkt p{};
  ASSERT_TRUE(Get_Vollholz_Aufbau(regeln, d, p));
  ASSERT_EQ(Check_BSPH_Verformung(regeln, d, p, 4.0, 2.75, 10.0), 0);
  EXPECT_DOUBLE_EQ(d.BSPH_Verformung.D_xy, p.Scheibenschubsteifigkeit);
}

// ------------------------------------------------ nail/dowel-laminated

// Shear flow: F_v,d 10 kN over l 4.0 m: t_d = 2.5 kN/m; fasteners at
// e_vbm = 0.125 m in two rows carry t_d · e = 0.3125 kN against
// R_d = 0.9 · 1.2 / 1.1 = 0.9818 kN (R_k 1.2): u = 0.3125 / 0.9818 = 0.318.
// Cells: "   10.00" "    2.50" R_k "  1.2000" R_d "  0.9818" e "  125.00" u "   0.318".
TEST(VollholzTabellen, ShearFlowTable) {
  Vollholz_Daten d = Wand(1);
  BSTH_Schubfluss_Block& s = d.BSTH_Schubfluss;
  s.Schalter = 1;
  s.H = 10.0;
  s.l = 4.0;
  s.t_d = 2.5;
  s.R_k = 1.2;
  s.R_d = 0.98182;
  s.e_vbm = 0.125;
  s.eta = 0.3183;
  const Waende rows = {{7, d}};
  EXPECT_TRUE(Contains(Ergebnis(1, 9, rows), "\n    7   10.00    2.50  0.9818  125.00   0.318\n")) << Ergebnis(1, 9, rows);
  EXPECT_EQ(Ergebnis(1, 9, rows), Ergebnis(2, 10, rows));
  EXPECT_TRUE(Contains(Ergebnis(3, 10, rows), "\n    7   10.00    2.50  1.2000  0.9818  125.00   0.318\n"));
}

// Normal stress and the two buckling tables: a wall with the normal-stress
// switch on and only the in-plane buckling switch is a row of the
// normal-stress and the in-plane table, not of the perpendicular one.
TEST(VollholzTabellen, NailLaminatedNormalStressRows) {
  Vollholz_Daten d = Wand(1);
  d.Wandhoehe = 2.75;
  BSTH_Normalspannung_Block& b = d.BSTH_Normalspannung;
  b.Schalter = 1;
  b.Knicken_in_Ebene = 1;
  // C24 lamellas: f_c,0,d = 0.9 · 21 / 1.3 = 14.54, f_m,d = 0.9 · 24 / 1.3 = 16.62;
  // q = 50 kN/m on d = 100 mm: σ_c,d = 50 / 100 = 0.50 N/mm²; e = 10 mm:
  // m_x,d = 50 · 0.010 = 0.500 kNm/m, σ_m,d = 0.5e6 / (100² · 1000 / 6) = 0.30;
  // u = 0.50 / 14.54 + 0.30 / 16.62 = 0.0524.
  b.f_c0k = 21.0;
  b.f_mk = 24.0;
  b.f_c0d = 14.538;
  b.f_md = 16.615;
  b.m_xd = 0.5;
  b.sigma_md = 0.3;
  b.sigma_N = 0.5;
  b.eta = 0.05245;
  b.G_xz = 690.0;
  b.G_xy = 50.0;
  b.n_L = 25.0;
  b.P_ki = 1234.5;
  b.P_di = 987.65;
  b.F_cd = 200.0;
  b.eta_2 = 0.2025;
  const Waende rows = {{2, d}};
  // Widths: f_c,k heading "f" + "c,k" -> 4 - 0 + 1 = 5 -> 7; m_x,d unit "kNm/m╬r" 5 + 1 -> 7.
  EXPECT_TRUE(Contains(Ergebnis(1, 8, rows), "\n    2    2.75   14.54   16.62   0.500    0.30    0.50   0.052\n"))
      << Ergebnis(1, 8, rows);
  EXPECT_TRUE(Contains(Ergebnis(3, 9, rows),
                       "\n    2    2.75   21.00   24.00   14.54   16.62   0.500    0.30    0.50   0.052\n"));
  // In-plane buckling; "n╬\\Lamellen" (no closing code) widens its column
  // to 1 + 8 - 1 + 1 = 9.
  const std::string ebene = Ergebnis(1, 7, rows);
  EXPECT_TRUE(Contains(ebene, "\n    2  690.00   50.00        25     987.65     200.00   0.203\n")) << ebene;
  EXPECT_TRUE(Contains(Ergebnis(3, 8, rows), "\n    2  690.00   50.00        25    1234.50     987.65     200.00   0.203\n"))
      << Ergebnis(3, 8, rows);
  EXPECT_EQ(Ergebnis(1, 6, rows), "");
  EXPECT_EQ(Ergebnis(3, 7, rows), "");
  // Only the normal-stress switch: no buckling table.
  b.Knicken_in_Ebene = 0;
  EXPECT_EQ(Ergebnis(1, 7, {{2, d}}), "");
  EXPECT_NE(Ergebnis(1, 8, {{2, d}}), "");
}

// Buckling perpendicular to the wall, the hand case of a C24 lamella
// wall, d = 100 mm, h = 2.75 m: i = 100 / √12 = 28.87 mm,
// λ = 2750 / 28.87 = 95.26, λ_rel = 95.26 / π · √(21 / 7400) = 1.6153,
// k = 0.5 (1 + 0.2 (1.6153 - 0.3) + 1.6153²) = 1.9361,
// k_c = 1 / (1.9361 + √(1.9361² - 1.6153²)) = 0.3321.
TEST(VollholzTabellen, NailLaminatedBucklingPerpendicular) {
  Vollholz_Daten d = Wand(1);
  BSTH_Normalspannung_Block& b = d.BSTH_Normalspannung;
  b.Schalter = 1;
  b.Knicken_senkrecht = 1;
  b.E_005 = 7400.0;
  b.E_d = 11000.0;
  b.i = 28.868;
  b.lambda = 95.26;
  b.lambda_rel = 1.6153;
  b.beta_c = 0.2;
  b.k = 1.9361;
  b.k_c = 0.3321;
  b.eta_1 = 0.1578;
  const Waende rows = {{1, d}};
  // Extent 1: Nr, k_c, λ, u.
  EXPECT_TRUE(Contains(Ergebnis(1, 6, rows), "\n    1  0.332   95.26   0.158\n")) << Ergebnis(1, 6, rows);
  EXPECT_TRUE(Contains(Ergebnis(3, 7, rows),
                       "\n    1    7400   11000  28.9  1.936  0.332  0.200  1.6153   95.26   0.158\n"))
      << Ergebnis(3, 7, rows);
}

// ----------------------------------------------------- cross-laminated

// A wall of 3 × 30 mm vertical layers (t_v = 90 mm per mm of length:
// A_eff = 90000 mm²/m) with q_c,d = 120 kN/m: σ_c,d = 120 / 90 = 1.33 N/mm²,
// f_c,d = 0.9 · 21 / 1.25 = 15.1; I = 4.05e5 mm⁴/mm -> 4.05e8 mm⁴/m.
Vollholz_Daten BSPH_Gedrueckt(int knicken, double U, double hd_kriterium) {
  Vollholz_Daten d = Wand(0);
  d.Wandhoehe = 2.75;
  BSPH_Normalspannung_Block& b = d.BSPH_Normalspannung;
  b.Schalter = 1;
  b.Knicken = knicken;
  b.t_v = 90.0;
  b.N = 120.0;
  b.sigma_c = 1.3333;
  b.f_ck = 21.0;
  b.f_cd = 15.12;
  b.E_d = 9230.8;
  b.E_005 = 7692.3;
  b.I = 405000.0;
  b.i = 67.08;
  b.h_d = 18.33;
  b.beta_c = 0.1;
  b.Knicklaengenfaktor = 1.0123;
  b.lambda = 41.50;
  b.lambda_rel = 0.6878;
  b.k = 0.7561;
  b.k_c = 0.9205;
  b.NA_933 = 0.412;
  b.eta = U;
  b.h_d_Empfehlung = hd_kriterium;
  return d;
}

// Short table (extent 1): h "   2.75", AI_eff "  90000", q "    120",
// k_c " 0.921", f_c,d "   15.1", σ "   1.33", NA "    0.412" (widened to 9
// by its heading), U " 0.10" (the largest, first of equals, bold), remark.
// Buckling off: "---" in k_c and NA, remark "-".
TEST(VollholzTabellen, CrossLaminatedShortNormalStress) {
  const Waende rows = {{1, BSPH_Gedrueckt(1, 0.0958, 1.0101)},
                       {2, BSPH_Gedrueckt(0, 0.0958, 1.5)},
                       {3, BSPH_Gedrueckt(1, 0.05, 1.01)}};
  const std::string out = Ergebnis(1, 1, rows);
  EXPECT_TRUE(Contains(out, "\n    1    2.75   90000     120  0.921    15.1    1.33     0.412 ╬b  0.10╬r  h/d < 20"))
      << out;
  EXPECT_TRUE(Contains(out, "\n    2    2.75   90000     120    ---    15.1    1.33       ---   0.10  -  ")) << out;
  EXPECT_TRUE(Contains(out, "\n    3    2.75   90000     120  0.921    15.1    1.33     0.412   0.05  -  ")) << out;
  EXPECT_FALSE(Contains(out, "Ausnutzung")) << out;
}

// Extent 2 and 3: the system table, then the stress table with its verdict
// at 1.001 ("erfüllt") and above ("nicht erfüllt").
TEST(VollholzTabellen, CrossLaminatedNormalStressTablesAndVerdict) {
  const Waende rows = {{1, BSPH_Gedrueckt(1, 1.001, 1.0101)}, {2, BSPH_Gedrueckt(0, 0.5, 2.0)}};
  // System table, extent 2: Nr, AI_eff, l_ef/d, I_eff, λ. I_eff by hand:
  // 405000 mm⁴/mm · 1000 mm/m = 4.05·10⁸ mm⁴/m = 405.0 · 10⁶ mm⁴/m, written
  // "405.0" in its unit 10⁶ mm⁴/m, not in the exponent form "4.050E8".
  // The column is widened by its unit to 10 characters.
  // l_ef/d is the buckling length over the thickness, not h/d: with
  // h/d = 18.33 and k_cs = 1.0123, l_ef/d = 18.33 · 1.0123 = 18.555 -> "18.6"
  // (h/d alone, "18.3", is the ratio of the recommendation h/d > 20).
  EXPECT_TRUE(Contains(Ergebnis(2, 1, rows), "\n    1   90000   18.6      405.0   41.50\n")) << Ergebnis(2, 1, rows);
  EXPECT_TRUE(Contains(Ergebnis(2, 1, rows), "╬r10╬/6╬r mm╬/4╬r/m")) << Ergebnis(2, 1, rows);
  EXPECT_TRUE(Contains(Ergebnis(2, 1, rows), "\n    2   90000    ---        ---     ---\n")) << Ergebnis(2, 1, rows);
  // The units of AI_eff and I_eff: only the exponent is raised, "mm²/m" and
  // "mm⁴/m" (not "mm^(2/m)").
  EXPECT_TRUE(Contains(Ergebnis(2, 1, rows), "mm╬/2╬r/m")) << Ergebnis(2, 1, rows);
  EXPECT_TRUE(Contains(Ergebnis(2, 1, rows), "mm╬/4╬r/m")) << Ergebnis(2, 1, rows);
  EXPECT_FALSE(Contains(Ergebnis(3, 1, rows), "/m╬r")) << Ergebnis(3, 1, rows);
  // Extent 3: AI_eff, h, E_0,05, E_mean, i_r, l_ef/d, I_eff, β_c, k_cs, λ_rel, λ.
  EXPECT_TRUE(Contains(Ergebnis(3, 1, rows),
                       "\n    1   90000    2.75    7692    9231  67.1   18.6      405.0  0.100  1.0123  0.6878   41.50\n"))
      << Ergebnis(3, 1, rows);
  const std::string t2 = Ergebnis(2, 2, rows);
  EXPECT_TRUE(Contains(t2, "  *) n. erfüllt")) << t2;
  EXPECT_TRUE(Contains(t2, "=> Ausnutzung: ╬bU = 1.00 Nachweis erfüllt ╬r")) << t2;
  const Waende over = {{1, BSPH_Gedrueckt(1, 1.0011, 1.0)}};
  EXPECT_TRUE(Contains(Ergebnis(3, 2, over), "=> Ausnutzung: ╬bU = 1.00 Nachweis nicht erfüllt !!!╬r"))
      << Ergebnis(3, 2, over);
  // Extent 3 adds k and f_c,k.
  EXPECT_TRUE(Contains(Ergebnis(3, 2, over), "\n    1  0.756  0.921     120    21.0    15.1    1.33     0.412 "))
      << Ergebnis(3, 2, over);
}

// The catalogue wall "KLH 5s 160 DL" (d = 160 mm, bearing layers 120 mm)
// under EC with the German annex, storey height 3.00 m, permanent 150 kN/m
// and wind ±20 kN/m, checked through the driver and printed (extent 2).
// By hand (EN 1995-1-1 6.3.2; the worked k_c in solidtimber_check_test):
// the permanent set governs (k_mod 0.6): q_c,d = 1.35 · 150 = 202.5 → "203";
// k_c = 0.643876 → "0.644"; f_c,d = 0.6 · 21 / 1.3 = 9.692 → "9.7";
// σ_c,d = 202.5 / 120 = 1.6875 → "1.69"; NA.9.3.3 of that set
// 3000 · √(202.5 · 1.3 / (8461.5 · 304 000)) = 0.960, shown as the
// criterion it is; U = 1.6875 / (0.643876 · 9.692) = 0.27 → "erfüllt".
// h/d = 3000 / 160 = 18.75 < 20: "*) n. erfüllt" in the remark.
// (The wind set 232.5 kN/m has the NA.9.3.3 value 1.028 and once printed
// q 233, f 14.5, σ 1.94, U 1.03 "nicht erfüllt".)
TEST(VollholzTabellen, CrossLaminatedCompressionThroughTheCheck) {
  struct Norm_zurueck {
    int alt = Basics().Norm;
    ~Norm_zurueck() { Basics().Norm = alt; }
  } zurueck;
  Basics().Norm = 1;  // Eurocodes with the German annex
  clt::Init_BSP_Katalog(regeln, g_vollholz_bsp_katalog);
  Vollholz_Daten d;
  Init_Vollholz_Defaults(d);
  d.Wandtyp = 0;
  d.Hersteller = 6;
  d.Produkt = -1;
  const clt::BSP_Hersteller* klh = clt::Get_BSP_Hersteller(regeln, g_vollholz_bsp_katalog, 6);
  ASSERT_NE(klh, nullptr);
  for (int i = 0; i < klh->Anzahl_Produkte; ++i)
    if (std::string(klh->Produkte[i].Name) == "KLH 5s 160 DL") d.Produkt = i;
  ASSERT_GE(d.Produkt, 0);
  d.Wanddicke = 160.0;
  Vollholzwand_Result res;
  Check_Vollholzwand(&d, 4.0, 3.0, -1, 0, 0, 0, &res, kuvo_test::Test_Kontext());
  Check_Vollholzwand(&d, 4.0, 3.0, 3, 232.5, 232.5, 0, &res, kuvo_test::Test_Kontext());
  Check_Vollholzwand(&d, 4.0, 3.0, 0, 202.5, 202.5, 0, &res, kuvo_test::Test_Kontext());
  Check_Vollholzwand(&d, 4.0, 3.0, 3, 120.0, 120.0, 0, &res, kuvo_test::Test_Kontext());
  const std::string t2 = Ergebnis(2, 2, {{17, d}});
  EXPECT_TRUE(Contains(t2, "\n   17  0.644     203     9.7    1.69     0.960 ╬b  0.27╬r  *) n. erfüllt")) << t2;
  EXPECT_TRUE(Contains(t2, "=> Ausnutzung: ╬bU = 0.27 Nachweis erfüllt ╬r")) << t2;
  EXPECT_NEAR(Get_Vollholzwand_MaxAusnutzung(&res), 0.2704, 1e-4);  // 27 %
}

// Shear and torsion of a cross-laminated wall: F_v,d 20 kN over l 4.0 m,
// n_xy,d = 20 / 4.0 = 5.0 kN/m; boards b = e = 150 mm, t_h 60, t_v 90 mm:
// τ_xy = 5.0 · 150 / 150 / 60 = 0.083, τ_yx = 5.0 / 90 = 0.056 N/mm²;
// f_v,d = 0.9 · 2.5 / 1.25 = 1.80; u = 0.083 / 1.8 = 0.046.
TEST(VollholzTabellen, CrossLaminatedShearAndTorsion) {
  Vollholz_Daten d = Wand(0);
  BSPH_Schub_Block& s = d.BSPH_Schub;
  s.Schalter = 1;
  s.n_xyd = 5.0;
  s.tau_xyd = 0.08333;
  s.tau_yxd = 0.05556;
  s.f_vk = 2.5;
  s.f_vd = 1.8;
  s.eta_xy = 0.0463;
  s.eta_yx = 0.0309;
  s.eta = 0.0463;
  // Torsion: M = n · e² = 5.0 · 150² = 112500 N·mm, I_p = 2 · 150⁴ / 12
  // = 84375000 mm⁴, a = 150, 4 joints: τ = 112500 / 84375000 · 150 / 2 / 4
  // = 0.025 N/mm², f_tor,d = 0.9 · 2.5 / 1.25 = 1.8, u = 0.014.
  BSPH_Torsion_Block& t = d.BSPH_Torsion;
  t.Schalter = 1;
  t.n_xyd = 5.0;
  t.M_Td = 112500.0;
  t.I_p = 84375000.0;
  t.a = 150.0;
  t.tau_tord = 0.025;
  t.f_tork = 2.5;
  t.f_tord = 1.8;
  t.eta = 0.01389;
  const Waende rows = {{4, d}};
  EXPECT_TRUE(Contains(Ergebnis(1, 2, rows), "\n    4    5.00    0.08    0.06    1.80   0.046\n")) << Ergebnis(1, 2, rows);
  EXPECT_TRUE(Contains(Ergebnis(2, 3, rows), "\n    4    5.00    0.08    0.06    2.50    1.80   0.046\n"));
  EXPECT_TRUE(
      Contains(Ergebnis(3, 3, rows), "\n    4    5.00    0.08    0.06    2.50    1.80  0.046   0.031   0.046\n"))
      << Ergebnis(3, 3, rows);
  // The note of the torsion table is there at every extent.
  for (int extent : {1, 2, 3}) {
    const std::string out = Ergebnis(extent, extent == 1 ? 3 : 4, rows);
    EXPECT_TRUE(Contains(out, " 1 1 1\n Brettsperrholzwand Torsionsschubspannungen im Kreuzungspunkt\n Beanspruchungen\n"
                              " a: max (b╬\\x╬r, b╬\\y╬r)\n"))
        << out;
  }
  // Extent 1: n, M "    112500" (9, widened by nothing), τ, f_tor,d, u.
  EXPECT_TRUE(Contains(Ergebnis(1, 3, rows), "\n    4    5.00    112500   0.025  1.800   0.014\n"))
      << Ergebnis(1, 3, rows);
  EXPECT_TRUE(Contains(Ergebnis(3, 4, rows), "   150.0    84375000 ")) << Ergebnis(3, 4, rows);
}

// ------------------------------------------------- checks not made

namespace {

// A nail-laminated wall with every check on and values in its blocks (the
// normal stress of the example's wall 18: f_c,d 9.69, σ_c,d 0.25, u 0.026;
// its deformation u 0.001; its support forces 19.090 and 11.738 kN).
Vollholz_Daten BSTH_Alle() {
  Vollholz_Daten d = Wand(1);
  d.Wandhoehe = 2.75;
  BSTH_Normalspannung_Block& n = d.BSTH_Normalspannung;
  n.Schalter = 1;
  n.f_c0d = 9.69;
  n.f_md = 11.08;
  n.sigma_N = 0.25;
  n.eta = 0.026;
  d.BSTH_Schubfluss.Schalter = 1;  // its block holds nothing: the check was not made
  BSTH_Verformung_Block& v = d.BSTH_Verformung;
  v.Schalter = 1;
  v.H = 0.13;
  v.u_zul = 27.5;
  v.eta = 0.001;
  d.BSTH_Anker.Schalter = 1;
  d.BSTH_Anker.minA_links = 19.09;
  d.BSTH_Anker.minA_rechts = 11.738;
  return d;
}

}  // namespace

// A check that was not made has no values: its table shows the wall's
// number and the reason over the columns ("nicht nachgewiesen: <reason>"),
// never the zeros or "---" of an empty block as if they were results. The
// checks that were made show their values and utilisations. Every reason a
// solid timber wall can end in, for every table it concerns:
// - the finding of the lamella joint's connection (EN 1995-1-1 (8.19):
//   a nail of d = 5 mm needs t ≥ max(14·5, (13·5 − 30)·350/200) = 70 mm,
//   the lamella has 60): the shear-flow table only;
// - a rule between two fields that kept the wall from every check: every
//   table of its kind, the support forces too;
// - a resistance a check lacks (the cross-laminated product not in the
//   catalogue, for all four checks; a torsional strength 0 for one).
TEST(VollholzTabellen, ChecksNotMadeNameTheirReasonInPlaceOfTheirValues) {
  const std::string spalt = "Seitenholz 2 zu dünn, Spaltgefahr gem. Gl. (8.19)";
  Vollholzwand_Result verbindung;
  verbindung.Zustand = 15;
  verbindung.Grund[kVH_BSTH_Schubfluss] = spalt;
  Vollholzwand_Result regel;
  regel.Zustand = kVollholz_Eingabefehler;
  regel.Eingabefehler = "Lastausmitte e = 70 mm darf dem Betrag nach höchstens die halbe Wanddicke sein";
  Vollholzwand_Result produkt;
  produkt.Zustand = kVollholz_Nicht_nachgewiesen;
  for (int p = kVH_BSPH_Normalspannung; p <= kVH_BSPH_Verformung; ++p)
    produkt.Grund[p] = "Querschnitt nicht bestimmbar: Brettsperrholz-Produkt nicht im Katalog";
  Vollholzwand_Result torsion;
  torsion.Zustand = kVollholz_Nicht_nachgewiesen;
  torsion.Grund[kVH_BSPH_Torsion] = "Torsionsfestigkeit f_tor,d = 0";

  Vollholz_Daten bsph = BSPH_Gedrueckt(1, 0.0958, 1.0);
  bsph.BSPH_Schub.Schalter = 1;
  bsph.BSPH_Schub.n_xyd = 5.0;
  bsph.BSPH_Schub.f_vd = 1.8;
  bsph.BSPH_Schub.eta = 0.0463;
  bsph.BSPH_Torsion.Schalter = 1;
  bsph.BSPH_Verformung.Schalter = 1;
  bsph.BSPH_Anker.Schalter = 1;
  bsph.BSPH_Anker.minA_links = 15.212;
  bsph.BSPH_Anker.minA_rechts = 20.716;

  const auto zeile = [](int nr, const std::string& grund) {
    return Format_String("\n   %2d ", nr) + "╬{╬Z}nicht nachgewiesen: " + grund + "\n";
  };
  const struct {
    const char* name;
    Mit_Ergebnis wand;
    std::string grund;
    std::vector<int> ohne;  // tables (extent 2) with the reason in place of the row
    std::vector<std::pair<int, const char*>> mit;  // tables with the row of values
  } faelle[] = {
      {"the connection's finding", {18, BSTH_Alle(), &verbindung}, spalt, {10},
       {{9, "\n   18    2.75    9.69   11.08   0.000    0.00    0.25   0.026\n"},
        {11, "\n   18    0.13   0.000   0.000       0     0.0    27.5   0.001\n"},
        {12, "\n   18 ╬b  19.090╬r ╬b   11.738╬r"}}},
      {"a rule between two fields", {18, BSTH_Alle(), &regel}, regel.Eingabefehler, {9, 10, 11, 12}, {}},
      {"no cross-laminated product", {17, bsph, &produkt}, produkt.Grund[kVH_BSPH_Schub], {1, 2, 3, 4, 5},
       {{6, "\n   17 ╬b  15.212╬r ╬b   20.716╬r"}}},
      {"no torsional strength", {17, bsph, &torsion}, torsion.Grund[kVH_BSPH_Torsion], {4},
       {{3, "\n   17    5.00    0.00    0.00    0.00    1.80   0.046\n"}}},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    for (int table : f.ohne) {
      const std::string out = Ergebnis_mit(2, table, {f.wand});
      EXPECT_TRUE(Contains(out, zeile(f.wand.nr, f.grund))) << table << "\n" << out;
      // No stand-in number and no "---" in the wall's row.
      const std::size_t at = out.find(Format_String("\n   %2d ", f.wand.nr));
      ASSERT_NE(at, std::string::npos) << table;
      const std::string row = out.substr(at + 1, out.find('\n', at + 1) - at - 1);
      for (const char* stand_in : {"0.00", "---"}) EXPECT_FALSE(Contains(row, stand_in)) << table << ": " << row;
    }
    for (const auto& [table, row] : f.mit) {
      const std::string out = Ergebnis_mit(2, table, {f.wand});
      EXPECT_TRUE(Contains(out, row)) << table << "\n" << out;
      EXPECT_FALSE(Contains(out, "nicht nachgewiesen")) << table << "\n" << out;
    }
  }
  // The verdict of the cross-laminated stress table speaks of the other
  // walls; a table whose only wall was not proved has no verdict.
  const std::string beide = Ergebnis_mit(2, 2, {{17, bsph, &produkt}, {3, BSPH_Gedrueckt(1, 0.5, 1.0), nullptr}});
  EXPECT_TRUE(Contains(beide, "=> Ausnutzung der übrigen: ╬bU = 0.50 Nachweis erfüllt ╬r")) << beide;
  EXPECT_FALSE(Contains(Ergebnis_mit(2, 2, {{17, bsph, &produkt}}), "=> Ausnutzung"));
}

// -------------------------------------------------------- system print

Vollholz_Daten BSPH_System(int frei) {
  Vollholz_Daten d = Wand(0);
  d.Freies_Material = frei;
  d.Nutzungsklasse = 2;
  d.Wanddicke = 100.0;
  d.Brett_b = 150.0;
  d.Brett_e = 160.0;
  d.BSPH_Anker.a = 50.0;
  d.Decklagen_vertikal = 1;
  clt::BSP_Produkt p{};
  std::strcpy(p.Name, "Eigenaufbau");
  p.Anzahl_Lagen = 3;
  const double dicken[3] = {40.0, 20.0, 40.0};
  for (int i = 0; i < 3; ++i) {
    p.Lagen[i].Dicke = dicken[i];
    p.Lagen[i].Ausrichtung = i % 2;
  }
  p.Schubfestigkeit = 2.5;
  p.Torsionsschubfestigkeit = 2.0;
  p.Rollschubfestigkeit = 1.1;
  p.Abbrandgeschwindigkeit = 0.65;
  Set_Freier_Aufbau(d, p);
  return d;
}

// The build-up 40-20-40 with the top layers vertical: the layer that runs
// in the wall's x direction is the middle one (orientation 1), in bold;
// then "╬r" and blanks to 35 visible characters (the markup takes no room,
// as in the table writer).
TEST(VollholzTabellen, BuildUpText) {
  Vollholz_Daten d = BSPH_System(1);
  const std::string text = "40.0-╬b20.0╬r-40.0╬r";  // 14 visible characters
  EXPECT_EQ(VollHolz_Aufbau_Text(regeln, d), text + std::string(21, ' '));
  d.Decklagen_vertikal = 0;
  EXPECT_EQ(VollHolz_Aufbau_Text(regeln, d), "╬b40.0╬r-20.0-╬b40.0╬r╬r" + std::string(21, ' '));
  // Seven layers of 30 mm, x z x z x z x, the x layers in bold:
  // "30.0" seven times and six "-" are 34 visible characters; the markup
  // takes no room, so all seven stay, then "╬r" and one blank.
  clt::BSP_Produkt p = Get_Freier_Aufbau(d);
  p.Anzahl_Lagen = 7;
  for (int i = 0; i < 7; ++i) {
    p.Lagen[i].Dicke = 30.0;
    p.Lagen[i].Ausrichtung = i % 2;
  }
  Set_Freier_Aufbau(d, p);
  EXPECT_EQ(VollHolz_Aufbau_Text(regeln, d), "╬b30.0╬r-30.0-╬b30.0╬r-30.0-╬b30.0╬r-30.0-╬b30.0╬r╬r ");
  // No product: the text of the catalogue for none.
  Vollholz_Daten k = Wand(0);
  k.Hersteller = 99;
  EXPECT_EQ(VollHolz_Aufbau_Text(regeln, k), "nicht definierter Typ╬r" + std::string(14, ' '));
}

// The build-up cell counts what the document shows: markup codes take no
// room (the table writer lays a cell out by its visible characters), no
// layer is dropped while the visible text fits the 35 characters of the
// cell, and a build-up that truly does not fit ends visibly with "-...".
// Expected cells built by hand:
// a) 30-(20)-40-(20)-30 with the x layers bold: "30.0-20.0-40.0-20.0-30.0"
//    is 24 visible characters (with the markup 38 code points, which once
//    dropped the last layer): the text, "╬r", 11 blanks.
// b) The same with the top layers vertical: the z layers (20.0) in bold.
// c) Nine layers of 34.3 mm: 9 · 4 + 8 = 44 visible characters > 35. Six
//    whole layers are 6 · 4 + 5 = 29, with "-..." 33 ≤ 35; a seventh would
//    give 34 + 4 = 38: six layers, "-...", "╬r", 2 blanks.
// d) Eight layers of 40.0: 8 · 4 + 7 = 39 > 35: six layers (29) and "-...".
TEST(VollholzTabellen, BuildUpKeepsEveryLayer) {
  struct Fall {
    std::vector<double> dicken;
    std::vector<int> ausrichtung;
    int decklagen_vertikal;
    std::string zelle;
  };
  const std::string b = "╬b", r = "╬r";
  const Fall faelle[] = {
      {{30, 20, 40, 20, 30}, {0, 1, 0, 1, 0}, 0,
       b + "30.0" + r + "-20.0-" + b + "40.0" + r + "-20.0-" + b + "30.0" + r + r + std::string(11, ' ')},
      {{30, 20, 40, 20, 30}, {0, 1, 0, 1, 0}, 1,
       "30.0-" + b + "20.0" + r + "-40.0-" + b + "20.0" + r + "-30.0" + r + std::string(11, ' ')},
      {{34.3, 34.3, 34.3, 34.3, 34.3, 34.3, 34.3, 34.3, 34.3}, {0, 0, 1, 0, 1, 0, 1, 0, 0}, 0,
       b + "34.3" + r + "-" + b + "34.3" + r + "-34.3-" + b + "34.3" + r + "-34.3-" + b + "34.3" + r + "-..." + r +
           "  "},
      {{40, 40, 40, 40, 40, 40, 40, 40}, {0, 1, 0, 1, 0, 1, 0, 1}, 1,
       "40.0-" + b + "40.0" + r + "-40.0-" + b + "40.0" + r + "-40.0-" + b + "40.0" + r + "-..." + r + "  "},
  };
  for (const Fall& f : faelle) {
    Vollholz_Daten d = BSPH_System(1);
    d.Decklagen_vertikal = f.decklagen_vertikal;
    clt::BSP_Produkt p = Get_Freier_Aufbau(d);
    p.Anzahl_Lagen = static_cast<int>(f.dicken.size());
    for (std::size_t i = 0; i < f.dicken.size(); ++i) {
      p.Lagen[i].Dicke = f.dicken[i];
      p.Lagen[i].Ausrichtung = f.ausrichtung[i];
    }
    Set_Freier_Aufbau(d, p);
    EXPECT_EQ(VollHolz_Aufbau_Text(regeln, d), f.zelle) << f.dicken.size() << " layers";
    // The table takes the cell as it is: "  " before the 35 characters of
    // the cell, then NKL 2.
    const std::string t1 = System(1, {{1, d}});
    EXPECT_TRUE(Contains(t1, "  " + f.zelle + "    2   100")) << t1;
  }
  // The catalogue's seven layers "KLH 7s 240 DL": 30-(40)-30-(40)-30-(40)-30,
  // 34 visible characters, all seven in the system table.
  Vollholz_Daten k = BSPH_System(0);
  k.Decklagen_vertikal = 0;
  k.Hersteller = 6;
  k.Produkt = -1;
  const clt::BSP_Hersteller* klh = clt::Get_BSP_Hersteller(regeln, g_vollholz_bsp_katalog, 6);
  ASSERT_NE(klh, nullptr);
  for (int i = 0; i < klh->Anzahl_Produkte; ++i)
    if (std::string(klh->Produkte[i].Name) == "KLH 7s 240 DL") k.Produkt = i;
  ASSERT_GE(k.Produkt, 0);
  const std::string sieben = b + "30.0" + r + "-40.0-" + b + "30.0" + r + "-40.0-" + b + "30.0" + r + "-40.0-" + b +
                             "30.0" + r + r + " ";
  EXPECT_EQ(VollHolz_Aufbau_Text(regeln, k), sieben);
  EXPECT_TRUE(Contains(System(1, {{3, k}}), "  " + sieben + "    2   100")) << System(1, {{3, k}});
}

// The solid timber cells are cut by their visible characters: markup codes
// take no room; a cut inside bold or script closes it; the bytes of the
// cell's buffer are never exceeded (a closing "╬r" included).
TEST(VollholzTabellen, TextCutByVisibleCharacters) {
  struct Case {
    const char* text;
    int cell;
    std::size_t bytes;
    const char* cut;
  };
  const Case cases[] = {
      {"abcdef", 4, 100, "abc"},
      {"╬bABCDEF╬r", 4, 100, "╬bABC╬r"},
      {"abc╬bdef╬r", 4, 100, "abc"},  // no empty bold left at the end
      // 26 visible characters: the whole text in a cell of 28.
      {"Schraube 1A, f╬\\uk╬r=800 N/mm²", 28, 100, "Schraube 1A, f╬\\uk╬r=800 N/mm²"},
      {"mit u╬\\zul╬r = h / 1000", 23, 100, "mit u╬\\zul╬r = h / 1000"},  // 19 visible
      {"Größe", 4, 100, "Grö"},
      // "╬b" 4 bytes, "╬r" 4 bytes: 12 bytes leave 4 letters.
      {"╬bABCDEF╬r", 10, 12, "╬bABCD╬r"},
      {"", 4, 100, ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Holz_Zellentext_sichtbar(c.text, c.cell, c.bytes), c.cut) << c.text << " / " << c.cell;
  EXPECT_EQ(Holz_Zellentext_sichtbar(nullptr, 4, 100), "");
  EXPECT_EQ(Holz_Sichtbare_Zeichen("╬b30.0╬r-20.0"), 9);
}

// A deformation limit h/1000 is 19 visible characters; counted with its
// markup it once lost its last digit and read "h / 100".
TEST(VollholzTabellen, DeformationLimitTextWhole) {
  Vollholz_Daten d = Wand(0);
  d.BSPH_Verformung.Schalter = 1;
  d.BSPH_Verformung.n = 1000.0;
  const std::string t3 = System(3, {{1, d}});
  EXPECT_TRUE(Contains(t3, "mit u╬\\zul╬r = h / 1000  ")) << t3;
}

TEST(VollholzTabellen, CrossLaminatedSystemTables) {
  Vollholz_Daten frei = BSPH_System(1);
  Vollholz_Daten katalog = BSPH_System(0);
  katalog.Hersteller = 0;
  katalog.Produkt = 0;
  const Waende rows = {{1, frei}, {2, katalog}};
  const std::string t1 = System(1, rows);
  EXPECT_TRUE(Contains(t1, " 1 0 2\n Brettsperrholzwände\n Spalte Aufbau: Fettgedruckt = Faser in x-Richtung\n"
                           " b: Einzelbrettbreite, e: Einzelbrettachsabstand, a: Abstand der Achse des Zugankers vom "
                           "Rand der Wand\n"))
      << t1;
  // Wall 1: "Benutzerdef." in its 22-character cell (two blanks, the text,
  // blanks to 21), the name padded to 19, the build-up, NKL "  2",
  // d "  100", b " 150", e " 160", a "  50".
  EXPECT_TRUE(Contains(t1, "\n    1  Benutzerdef.           Eigenaufbau          40.0-╬b20.0╬r-40.0╬r") &&
              Contains(t1, "   2   100  150  160   50\n"))
      << t1;
  EXPECT_TRUE(Contains(t1, std::string("\n    2  ") + clt::Get_BSP_Herstellername(regeln, g_vollholz_bsp_katalog, 0))) << t1;
  // Table 2: only the wall with the user-defined product.
  const std::string t2 = System(2, rows);
  EXPECT_TRUE(Contains(t2, " 0 1 0\n Parameter für benutzerdefinierte Wände\n")) << t2;
  // Widths: f_v,k 5, widened to 6 by its unit "N/mm²"; β_n 5 -> 7 by "mm/min".
  EXPECT_TRUE(Contains(t2, "\n    1   2.50   2.00   1.10    0.65\n")) << t2;
  EXPECT_FALSE(Contains(t2, "\n    2 ")) << t2;
  EXPECT_EQ(System(2, {{2, katalog}}), "");
  // Table 3 and table 4.
  const std::string t3 = System(3, rows);
  EXPECT_TRUE(Contains(t3, " 0 1 1\n Nachweise Brettsperrholz\n ╠╬\\c╬r = Drucknormalspannungen in vertikaler Richtung\n"))
      << t3;
  EXPECT_EQ(System(4, rows), "");
}

// The user-defined name is cut at 19 characters or padded to 19.
TEST(VollholzTabellen, UserProductName) {
  Vollholz_Daten d = BSPH_System(1);
  clt::BSP_Produkt p = Get_Freier_Aufbau(d);
  std::strcpy(p.Name, "Sehr langer Produktname XY");
  Set_Freier_Aufbau(d, p);
  const std::string out = System(1, {{1, d}});
  EXPECT_TRUE(Contains(out, "  Sehr langer Produkt  40.0-")) << out;
  EXPECT_FALSE(Contains(out, "Produktname")) << out;
  EXPECT_STREQ(Get_Freier_Aufbau(d).Name, "Sehr langer Produktname XY");
}

TEST(VollholzTabellen, CrossLaminatedChecksText) {
  struct Case {
    int normal, knicken, schub, torsion;
    const char* text;
  };
  const Case cases[] = {
      {1, 1, 1, 1, " ╠╬\\c╬r  mit Knicknachw. Schubspannungen Torsionsschubspannungen"},
      {0, 1, 0, 0, " kein Knicknachw.  "},
      {1, 0, 1, 0, " ╠╬\\c╬r  kein Knicknachw. Schubspannungen "},
      {0, 0, 0, 1, " kein Knicknachw.  Torsionsschubspannungen"},
  };
  for (const Case& c : cases) {
    Vollholz_Daten d = Wand(0);
    d.BSPH_Normalspannung.Schalter = c.normal;
    d.BSPH_Normalspannung.Knicken = c.knicken;
    d.BSPH_Schub.Schalter = c.schub;
    d.BSPH_Torsion.Schalter = c.torsion;
    EXPECT_EQ(VollHolz_BSPH_Nachweise_Text(d), c.text);
  }
  EXPECT_EQ(VollHolz_Verformung_Text(1, 300.0), "mit u╬\\zul╬r = h / 300");
  EXPECT_EQ(VollHolz_Verformung_Text(0, 300.0), "---");
}

// ------------------------------------------- nail/dowel-laminated system

TEST(VollholzTabellen, NailLaminatedChecksText) {
  struct Case {
    int on, senkrecht, ebene;
    const char* text;
  };
  const Case cases[] = {
      {1, 1, 1, "Knicken ç und å zur Wandebene"}, {1, 1, 0, "Knicken ç zur Wandebene"},
      {1, 0, 1, "Knicken å Wandebene"},          {1, 0, 0, "ohne Knicken"},
      {0, 1, 1, "---"},
  };
  for (const Case& c : cases) {
    Vollholz_Daten d = Wand(1);
    d.BSTH_Normalspannung.Schalter = c.on;
    d.BSTH_Normalspannung.Knicken_senkrecht = c.senkrecht;
    d.BSTH_Normalspannung.Knicken_in_Ebene = c.ebene;
    EXPECT_EQ(VollHolz_BSTH_Normalspannung_Text(d), c.text);
  }
}

TEST(VollholzTabellen, FastenerTypeText) {
  struct Case {
    int typ;
    double fu;
    const char* text;
  };
  const Case cases[] = {
      {-2, 0.0, "ohne Verbund"},
      {-1, 0.0, "Klebeverbindung"},
      {0, 600.0, "Nagel"},
      {1, 800.0, "Klammer, f╬\\uk╬r=800 N/mm²"},
      {2, 800.0, "Schraube 1A, f╬\\uk╬r=800 N/mm²"},
      {10, 1000.4, "Schraube 3C, f╬\\uk╬r=1000 N/mm²"},
      {15, 0.0, "ASSY-plus VG Senkfräst.kopf"},
      {16, 600.0, "Sondernagel 1A, f╬\\uk╬r=600 N/mm²"},
      {24, 600.0, "Sondernagel 3C, f╬\\uk╬r=600 N/mm²"},
      {34, 600.0, "Sondernagel 1D, f╬\\uk╬r=600 N/mm²"},
      {42, 600.0, "Sondernagel 3F, f╬\\uk╬r=600 N/mm²"},
      {29, 0.0, "Stabdübel"},
      {33, 0.0, "Scheibendübel C11"},
      {43, 0.0, "nicht definiert"},
      {-3, 0.0, "nicht definiert"},
  };
  for (const Case& c : cases) EXPECT_EQ(Get_VM_Typ_Text(c.typ, c.fu), c.text) << c.typ;
}

Vollholz_Daten Befestigt(int typ) {
  Vollholz_Daten d = Wand(1);
  d.VM_Einstellungen.VM_Typ[0] = typ;
  return d;
}

TEST(VollholzTabellen, FastenerOptionsText) {
  struct Case {
    int typ, vorgebohrt, kern, harz, scheibe, art;
    double D, winkel;
    const char* text;
  };
  const Case cases[] = {
      {0, 0, 0, 0, 0, 0, 0.0, 0.0, ""},
      {0, 1, 0, 0, 0, 0, 0.0, 0.0, "vorgebohrt"},
      {16, 1, 1, 0, 0, 0, 0.0, 0.0, "vorgebohrt mit î ¾ Kern-î"},
      {16, 1, 0, 0, 0, 0, 0.0, 0.0, "vorgebohrt"},
      {11, 0, 0, 0, 1, 0, 1.0, 0.0, ""},
      {11, 0, 0, 0, 1, 0, 12.0, 0.0, ", U-Scheibe î 12 mm"},
      {15, 1, 0, 0, 1, 2, 40.0, 0.0, "vorgebohrt, gedrehte U-Scheibe î 40 mm"},
      {15, 0, 0, 0, 1, 1, 40.0, 0.0, ", gepresste U-Scheibe î 40 mm"},
      {14, 0, 0, 0, 0, 0, 30.0, 0.0, ""},
      {43, 1, 0, 0, 1, 0, 30.0, 0.0, "vorgebohrt"},
      {1, 0, 0, 1, 0, 0, 0.0, 30.0, "╗╬\\R╬r=30°, geharzt"},
      {1, 0, 0, 0, 0, 0, 0.0, 35.0, "╗╬\\R╬r=35°"},
      {2, 1, 0, 0, 1, 0, 8.0, 0.0, "vorgebohrt, U-Scheibe î 8 mm"},
      {-1, 1, 0, 0, 0, 0, 0.0, 0.0, ""},
  };
  for (const Case& c : cases) {
    Vollholz_Daten d = Befestigt(c.typ);
    Vollholz_VM_Einstellungen& e = d.VM_Einstellungen;
    e.VM_Option2[0] = c.vorgebohrt;
    e.VM_Option5[0] = c.kern;
    e.VM_Option6[0] = c.harz;
    e.VM_Option8[0] = c.scheibe;
    e.VM_Option9[0] = c.art;
    e.VM_Wert1[0] = c.D;
    e.VM_Wert3[0] = c.winkel;
    EXPECT_EQ(Get_VollHolz_VM_Optionen_Text(d, 0), c.text) << c.typ;
  }
}

TEST(VollholzTabellen, NailLaminatedSystemTables) {
  Vollholz_Daten d = Wand(1);
  d.Nutzungsklasse = 1;
  d.Wanddicke = 120.0;
  d.BSTH_Holzart = 0;
  d.BSTH_Guete = 5;
  d.BSTH_Lamellendicke = 40.0;
  d.BSTH_Anker.a = 50.0;
  d.BSTH_Ausmitte = 12.5;
  d.BSTH_Normalspannung.Schalter = 1;
  d.BSTH_Schubfluss.Schalter = 1;
  d.BSTH_Verformung.Schalter = 1;
  d.BSTH_Verformung.n = 300.0;
  Vollholz_VM_Einstellungen& e = d.VM_Einstellungen;
  e.VM_Typ[0] = 2;
  e.VM_fu[0] = 800.0;
  e.VM_Option2[0] = 1;
  e.VM_d[0] = 6.0;
  e.VM_l[0] = 160.0;
  e.VM_Wert5[0] = 100.0;
  e.VM_Wert4[0] = 12.0;
  e.VM_Abstand[0] = 125.0;
  const Waende rows = {{8, d}, {9, Wand(0)}};
  const std::string t1 = System(1, rows);
  EXPECT_TRUE(Contains(t1, " 1 0 1\n Brettstapelholzwände\n d: Wanddicke, b: Lamellendicke\n")) << t1;
  EXPECT_TRUE(Contains(t1, "   1   120    40   50\n")) << t1;
  const std::string t2 = System(2, rows);
  // Lastausmitte 12.5 in 5 with 1 decimal, widened by the heading to 13.
  EXPECT_TRUE(Contains(t2, "\n    8          12.5  ohne Knicken") && Contains(t2, "  ja ") &&
              Contains(t2, "  mit u╬\\zul╬r = h / 300"))
      << t2;
  const std::string t3 = System(3, rows);
  EXPECT_TRUE(Contains(t3, " 0 1 0\n Verbindungsmittel 2-reihig\n")) << t3;
  // "Schraube 1A, f_uk=800 N/mm²" shows 26 characters (the markup takes no
  // room): whole in the 27 of its 28-character cell, one blank fills it.
  // d 6.0 (w 5), l 160.0, l_ef 100.0 (6), d_k 12.0 (6), a_v 125.0 (6).
  EXPECT_TRUE(Contains(t3, "\n    8  Schraube 1A, f╬\\uk╬r=800 N/mm²   vorgebohrt                    6.0  160.0  100.0   "
                           "12.0  125.0\n"))
      << t3;
  // Wall 9 is cross-laminated: a row of that kind's table 3 only.
  EXPECT_TRUE(Contains(t3, "\n    9   kein Knicknachw.")) << t3;
  EXPECT_FALSE(Contains(t3, "\n    9  Nagel")) << t3;
  EXPECT_EQ(System(4, rows), "");
}

}  // namespace

namespace {

// A nail-laminated wall joined by staples (code 1, f_u,k 800 N/mm², back
// angle 30°, resin-coated), d 1.53, l 50, l_ef 40, b_r 11.2, a_v 50 mm.
// The type text "Klammer, f╬\\uk╬r=800 N/mm²" (26 characters) fits its
// 28-character cell; the options "╗╬\\R╬r=30°, geharzt" (19) too. The
// writer pads a text cell to 27 visible characters (markup codes are not
// visible): 22 + 5 and 15 + 12 blanks; d 1.53 with 1 decimal "  1.5".
TEST(VollholzTabellen, StapledWallFastenerBlock) {
  Vollholz_Daten d = Wand(1);
  Vollholz_VM_Einstellungen& e = d.VM_Einstellungen;
  e.VM_Typ[0] = 1;
  e.VM_fu[0] = 800.0;
  e.VM_Wert3[0] = 30.0;
  e.VM_Option6[0] = 1;
  e.VM_d[0] = 1.53;
  e.VM_l[0] = 50.0;
  e.VM_Wert5[0] = 40.0;
  e.VM_Wert4[0] = 11.2;
  e.VM_Abstand[0] = 50.0;
  const std::string out = System(3, {{5, d}});
  EXPECT_EQ(out,
            "#MOVEYPOS\n1 0.1000\n#SHOWTABLE\n 0 1 0\n Verbindungsmittel 2-reihig\n 1 1 -1 -1 7\n"
            " 5.000000 34.000000 63.000000 69.000000 76.000000 83.000000 90.000000\n"
            "  ╬rNr.       ╬rVerbindungsmittel                ╬rOptionen              ╬rd      ╬rl    ╬rl╬\\ef╬r   "
            "╬rd╬\\k╬r/b╬\\r╬r    ╬ra╬\\v╬r  \n"
            "   ╬r-                                                              ╬rmm     ╬rmm     ╬rmm     ╬rmm     "
            "╬rmm  \n"
            "    5  Klammer, f╬\\uk╬r=800 N/mm²       ╗╬\\R╬r=30°, geharzt               1.5   50.0   40.0   11.2   50.0\n"
            "#END_OF_TEXT\n#MOVEYPOS\n1 -0.4000\n");
}

// l_ef of a plain nail (code 0) without rope effect is no input: its dialog
// shows l_ef = l. The table shows that value, l = 120, also where a record
// that never went through the dialog holds 0. With rope effect the nail's
// own l_ef 80 is shown. Nail d 4.2, l 120, d_k 8.4, a_v 50 mm (wall 18 of
// the example).
TEST(VollholzTabellen, PlainNailShowsNoEffectiveLength) {
  struct Case {
    int seilwirkung;
    double l_ef;
    const char* zelle;  // l_ef in its 7-character cell
  };
  const Case cases[] = {{0, 0.0, "  120.0"}, {0, 120.0, "  120.0"}, {1, 80.0, "   80.0"}};
  for (const Case& c : cases) {
    Vollholz_Daten d = Wand(1);
    Vollholz_VM_Einstellungen& e = d.VM_Einstellungen;
    e.VM_Typ[0] = 0;
    e.VM_Option4[0] = c.seilwirkung;
    e.VM_d[0] = 4.2;
    e.VM_l[0] = 120.0;
    e.VM_Wert5[0] = c.l_ef;
    e.VM_Wert4[0] = 8.4;
    e.VM_Abstand[0] = 50.0;
    const std::string out = System(3, {{18, d}});
    EXPECT_TRUE(Contains(out, std::string("   4.2  120.0") + c.zelle + "    8.4   50.0\n"))
        << c.seilwirkung << " " << c.l_ef << "\n" << out;
  }
}

// The system print does nothing for columns; the row counters follow the
// rows of their own wall kind.
TEST(VollholzTabellen, SystemPrintStateAndColumns) {
  Capture cap;
  Vollholz_Daten bsth = Wand(1);
  Init_VollHolzSystem_Tab(nullptr, nullptr, 3);
  for (int step = 0; step < 3; ++step)
    Print_VollHolzSystem_Tab(cap.file(), 1, 1, step, 1, 0.0, 0.0, step == 1 ? &bsth : nullptr);
  EXPECT_EQ(cap.text(), "");
  Print_VollHolzSystem_Tab(cap.file(), 0, 1, 0, 0, 0.0, 0.0, nullptr);
  Print_VollHolzSystem_Tab(cap.file(), 0, 1, 1, 1, 0.0, 0.0, &bsth);
  Print_VollHolzSystem_Tab(cap.file(), 0, 1, 1, 2, 0.0, 0.0, &bsth);
  Print_VollHolzSystem_Tab(cap.file(), 0, 1, 1, 3, 0.0, 0.0, nullptr);
  EXPECT_EQ(VollHolz_Tab_Status().Zeilen_BSTH, 2);
  EXPECT_EQ(VollHolz_Tab_Status().Zeilen_BSPH, 0);
  Print_VollHolzSystem_Tab(cap.file(), 0, 1, 2, 0, 0.0, 0.0, nullptr);
  EXPECT_TRUE(Contains(cap.text(), " Brettstapelholzwände\n")) << cap.text();
  EXPECT_FALSE(Contains(cap.text(), " Brettsperrholzwände\n")) << cap.text();
}

}  // namespace

// The shear and torsion tables of a cross-laminated wall state each
// quantity in its own unit, and the value printed is in that unit. A wall
// l = 3.5 m long taking H = 17.5 kN; boards b = e = 150 mm, 5 layers (4
// glued joints), f_v,k = 2.5, f_tor,k = 2.0 N/mm², k_mod = 0.9, γ_M = 1.25:
//   n_xy,d = H / l = 17.5 kN / 3.5 m = 5.0 kN/m = 5.0 N/mm (a shear flow)
//   M_φ,d  = n_xy,d · e² = 5.0 N/mm · 150² mm² = 112500 Nmm
//   I_p    = 2 · 150⁴ / 12 = 84375000 mm⁴
//   τ_tor,d = 112500 / 84375000 · 150 / 2 / 4 = 0.025 N/mm²
//   f_tor,d = 0.9 · 2.0 / 1.25 = 1.44 N/mm² (a strength, not a ratio)
TEST(VollholzTabellen, CrossLaminatedShearFlowAndTorsionUnits) {
  Vollholz_Daten d = Wand(0);
  d.BSPH_Schub.Schalter = 1;
  d.BSPH_Torsion.Schalter = 1;
  d.Brett_b = 150.0;
  d.Brett_e = 150.0;
  d.GammaM = 1.25;
  clt::BSP_Produkt p{};
  p.Anzahl_Lagen = 5;
  for (int i = 0; i < 5; ++i) {
    p.Lagen[i].Dicke = 20.0;
    p.Lagen[i].Ausrichtung = i % 2;
  }
  p.Schubfestigkeit = 2.5;
  p.Torsionsschubfestigkeit = 2.0;
  Check_BSPH_Torsion(d, p, 0.9, 3.5, 2.75, 17.5);
  EXPECT_NEAR(d.BSPH_Torsion.n_xyd, 5.0, 1e-12);
  EXPECT_NEAR(d.BSPH_Torsion.M_Td, 112500.0, 1e-6);
  EXPECT_NEAR(d.BSPH_Torsion.tau_tord, 0.025, 1e-12);
  EXPECT_NEAR(d.BSPH_Torsion.f_tord, 1.44, 1e-12);
  const Waende rows = {{4, d}};
  // Torsion, extent 3: n_xy,d N/mm, a mm, I_p mm⁴, M_φ,d Nmm, τ_tor,d,
  // f_tor,k and f_tor,d N/mm², u.
  const std::string torsion = Ergebnis(3, 4, rows);
  EXPECT_TRUE(Contains(torsion, "   ╬r-    ╬rN/mm      ╬rmm      ╬rmm╬/4╬r        ╬rNmm     ╬rN/mm╬/2╬r   ╬rN/mm╬/2╬r  "
                                "╬rN/mm╬/2╬r    ╬r-    \n"))
      << torsion;
  EXPECT_TRUE(Contains(torsion, "\n    4    5.00   150.0    84375000    112500   0.025   2.00  1.440 ")) << torsion;
  // Shear, extent 3: the same shear flow n_xy,d in N/mm, the stresses and
  // strengths in N/mm².
  const std::string schub = Ergebnis(3, 3, rows);
  EXPECT_TRUE(Contains(schub, "   ╬r-    ╬rN/mm   ╬rN/mm╬/2╬r   ╬rN/mm╬/2╬r   ╬rN/mm╬/2╬r   ╬rN/mm╬/2╬r     ╬r-"))
      << schub;
}
