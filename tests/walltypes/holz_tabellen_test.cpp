// Document tables of the timber columns: the values handed to the table
// writer, the rows taken, the verdict line and the dispatch by extent.
#include "walltypes/timber/holz_tabellen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "capture.h"
#include "codes/nad.h"
#include "common/qdl/qdl_table.h"
#include "model/project.h"
#include "walltypes/timber/holz_nachweis.h"
#include "walltypes/timber/holz_result.h"
#include "walltypes/nachweis_kontext.h"
#include "walltypes/timber/holz_verbindungen.h"

using namespace kuvo;
using kuvo::test::Capture;

namespace {

bool Contains(const std::string& s, const std::string& part) { return s.find(part) != std::string::npos; }

// A column 120/120 mm, C24, h 2750 mm, F_c,d 50 kN (compression: the
// check keeps the force and the stress tension positive, -50000 N and
// -3.472 N/mm²; the tables print them compression positive).
// f_c,0,d = k_mod · f_c,0,k / γ_M = 0.9 · 21 / 1.3 = 14.538 N/mm² -> "14.5"
// σ_c,d = 50000 / 14400 = 3.472 N/mm² -> "3.47"
Holz_Daten Column(int x_on, int y_on, double eta_x, double eta_y) {
  Holz_Daten d;
  Holz_Check_Stuetze& c = d.Check_Stuetze;
  c.Knicken_x = x_on;
  c.Knicken_y = y_on;
  c.f_c_k = 21.0;
  c.f_c_d = 14.538;
  c.l_Knick = 2750.0;
  c.A = 14400.0;
  c.beta_c = 0.2;
  c.N_d = -50000.0;
  c.sigma = -3.472;
  for (int a = 0; a < 2; ++a) {
    c.i[a] = 34.64;  // 120 / √12
    c.k[a] = 1.2;
    c.kc[a] = 0.6;
    c.lambda_rel[a] = 1.2;
    c.lambda[a] = 79.39;
  }
  c.eta_x = eta_x;
  c.eta_y = eta_y;
  c.eta = std::max(eta_x, eta_y);
  return d;
}

std::string Print_Columns(int extent, int table, const std::vector<std::pair<int, Holz_Daten>>& rows) {
  Capture cap;
  Init_HolzResult_Tab(nullptr, nullptr, 0, static_cast<int>(rows.size()), extent);
  Print_HolzResult_Tab(cap.file(), 1, table, 0, 0, 0.0, 0.0, nullptr, extent, nullptr);
  for (const auto& [nr, d] : rows) Print_HolzResult_Tab(cap.file(), 1, table, 1, nr, 2.75, 3.0, &d, extent, nullptr);
  Print_HolzResult_Tab(cap.file(), 1, table, 2, 0, 0.0, 0.0, nullptr, extent, nullptr);
  return cap.text();
}

// Extent 1, combined table, two columns: no. 3 with only the x check
// (U_x 0.41), no. 5 with only the y check (U_y 0.80). Cells as the writer
// builds them: " " + the number right-aligned in the width, widths
// Nr 4, f_c0d/h/A/F_c,d/σ_c,d 7, U 6:
//   Nr "   3", f_c,0,d 14.538 (1 dec.) "   14.5", h 2750 mm / 1000 "   2.75",
//   A "  14400", F_c,d "  50000", σ_c,d "   3.47"; an axis switched off
//   shows "---"; the largest U of each U column is written bold.
TEST(HolzTabellen, ColumnRowsShowOnlyTheAxesChecked) {
  const std::string out =
      Print_Columns(1, 1, {{3, Column(1, 0, 0.41, 0.0)}, {5, Column(0, 1, 0.0, 0.8)}});
  EXPECT_TRUE(Contains(out, " 1 1 0\n Holzstützen\n Knicken\n")) << out;
  EXPECT_TRUE(Contains(out, "\n    3    14.5    2.75   14400   50000    3.47 ╬b  0.41╬r    ---   0.41\n")) << out;
  EXPECT_TRUE(Contains(out, "\n    5    14.5    2.75   14400   50000    3.47    --- ╬b  0.80╬r ╬b  0.80╬r\n"))
      << out;
  // The column that counts for the verdict is no. 5 through U (y only).
  EXPECT_TRUE(Contains(out, " => Ausnutzung: ╬bU = 0.80 Nachweis erfüllt ╬r\n")) << out;
}

// F_c,d and σ_c,d as the frame wall tables print their compressive forces:
// compression positive, a column in tension negative, and in fixed point
// whatever their size (the column of F_c,d is 7 wide without decimals; a
// force of 1 240 kN in tension, -1240000, takes 8 characters and widens it
// instead of being set as "-1.24E6"). Column 120/120 mm: A = 14400 mm²,
// σ = 1240000 / 14400 = 86.11 N/mm².
TEST(HolzTabellen, ColumnForcesCompressionPositiveInFixedPoint) {
  struct Case {
    double N_d, sigma;  // as the check stores them: tension positive
    const char* cells;  // F_c,d and σ_c,d as printed
  };
  const Case cases[] = {
      {-50000.0, -3.472, "   50000    3.47"},
      {-1240000.0, -86.111, " 1240000   86.11"},
      {1240000.0, 86.111, " -1240000  -86.11"},
  };
  for (const Case& c : cases) {
    Holz_Daten d = Column(1, 1, 0.3, 0.2);
    d.Check_Stuetze.N_d = c.N_d;
    d.Check_Stuetze.sigma = c.sigma;
    const std::string out = Print_Columns(3, 1, {{6, d}});
    EXPECT_TRUE(Contains(out, c.cells)) << c.cells << "\n" << out;
    EXPECT_FALSE(Contains(out, "E6")) << out;
  }
}

TEST(HolzTabellen, ColumnWithoutChecksTakesNoRowAndNoTable) {
  EXPECT_EQ(Print_Columns(1, 1, {{2, Column(0, 0, 0.5, 0.5)}}), "");
  EXPECT_EQ(Print_Columns(3, 2, {{2, Column(0, 0, 0.5, 0.5)}}), "");
  EXPECT_EQ(Print_Columns(3, 1, {}), "");
  // A row between two without checks keeps its own object number.
  const std::string out = Print_Columns(
      3, 1, {{1, Column(0, 0, 0.1, 0.1)}, {7, Column(1, 1, 0.3, 0.2)}, {8, Column(0, 0, 0.1, 0.1)}});
  EXPECT_TRUE(Contains(out, "\n    7 ")) << out;
  EXPECT_FALSE(Contains(out, "\n    1 ")) << out;
  EXPECT_FALSE(Contains(out, "\n    8 ")) << out;
}

// The verdict compares the greatest U with 1.001: equal still fulfilled.
TEST(HolzTabellen, VerdictLine) {
  struct Case {
    double U;
    const char* line;
  };
  const Case cases[] = {
      {0.0, "=> Ausnutzung: ╬bU = 0.00 Nachweis erfüllt ╬r"},
      {1.0, "=> Ausnutzung: ╬bU = 1.00 Nachweis erfüllt ╬r"},
      {1.001, "=> Ausnutzung: ╬bU = 1.00 Nachweis erfüllt ╬r"},
      {1.0011, "=> Ausnutzung: ╬bU = 1.00 Nachweis nicht erfüllt !!!╬r"},
      {1.5, "=> Ausnutzung: ╬bU = 1.50 Nachweis nicht erfüllt !!!╬r"},
  };
  for (const Case& c : cases) EXPECT_EQ(Holz_Urteil_Text(c.U), c.line) << c.U;
  const std::string out = Print_Columns(2, 1, {{4, Column(1, 1, 1.0011, 0.2)}});
  EXPECT_TRUE(Contains(out, " => Ausnutzung: ╬bU = 1.00 Nachweis nicht erfüllt !!!╬r\n")) << out;
}

// Extent 3: system data without verdict, then the buckling table with
// both axes; table 3 is not printed at extent 3, table 2 not at 1 and 2.
TEST(HolzTabellen, ExtentChoosesTheTables) {
  int walls = 0, columns = 0;
  Init_HolzResult_Tab(&walls, &columns, 4, 2, 1);
  EXPECT_EQ(walls, 6);
  EXPECT_EQ(columns, 1);
  Init_HolzResult_Tab(&walls, &columns, 4, 2, 2);
  EXPECT_EQ(walls, 6);
  EXPECT_EQ(columns, 1);
  Init_HolzResult_Tab(&walls, &columns, 4, 2, 3);
  EXPECT_EQ(walls, 12);
  EXPECT_EQ(columns, 2);
  EXPECT_EQ(Holz_Tab_State().Anzahl_Waende, 4);
  EXPECT_EQ(Holz_Tab_State().Anzahl_Stuetzen, 2);

  const auto rows = std::vector<std::pair<int, Holz_Daten>>{{6, Column(1, 1, 0.3, 0.2)}};
  // System data: f_c,0,k "   21.0", β_c 0.2 with 3 decimals in 6 " 0.200".
  const std::string sys = Print_Columns(3, 1, rows);
  EXPECT_TRUE(Contains(sys, " 1 1 0\n Holzstützen\n Systemdaten\n")) << sys;
  EXPECT_TRUE(Contains(sys, "\n    6    21.0    14.5    2.75   14400  0.200   50000    3.47\n")) << sys;
  EXPECT_FALSE(Contains(sys, "Ausnutzung")) << sys;
  // Buckling: i 34.64 (w 5, 1 dec.) " 34.6", k 1.2 " 1.200", k_c " 0.600",
  // λ_rel 1.2 (w 7, 4 dec.) " 1.2000", λ 79.39 " 79.39", U_x 0.30 bold.
  const std::string kn = Print_Columns(3, 2, rows);
  EXPECT_TRUE(Contains(kn, " 0 1 0\n Knicken\n")) << kn;
  EXPECT_TRUE(Contains(kn, "\n    6  34.6  1.200  0.600  1.2000  79.39 ╬b  0.30╬r  34.6  1.200  0.600  1.2000  79.39 "
                           "╬b  0.20╬r ╬b  0.30╬r\n"))
      << kn;
  EXPECT_TRUE(Contains(kn, "Nachweis erfüllt")) << kn;
  EXPECT_EQ(Print_Columns(3, 3, rows), "");
  EXPECT_EQ(Print_Columns(1, 2, rows), "");
  EXPECT_EQ(Print_Columns(4, 1, rows), "");
}

// Extent 2 adds i and λ of each axis before its utilisation: 13 columns,
// extent 1 has 9; headings, units, widths, decimals and markings as handed
// to the writer.
TEST(HolzTabellen, CombinedTableColumns) {
  struct Col {
    const char* heading;
    const char* unit;
    int width, decimals, mark;
  };
  const Col extent2[] = {
      {"Nr.", "-", 4, 0, 0},          {"f╬\\c0d╬r", "N/mm╬/2╬r", 7, 1, 0}, {"h", "m", 7, 2, 0},
      {"A", "mm╬/2╬r", 7, 0, 0},      {"F╬\\c,d", "N", 7, 0, 0},          {"╠╬\\c,d╬r", "N/mm╬/2╬r", 7, 2, 0},
      {"i╬\\rx╬r", "mm", 5, 1, 0},    {"┼╬\\x╬r", "-", 6, 2, 0},           {"U╬\\x╬r", "-", 6, 2, 2},
      {"i╬\\ry╬r", "mm", 5, 1, 0},    {"┼╬\\y╬r", "-", 6, 2, 0},           {"U╬\\y╬r", "-", 6, 2, 2},
      {"U", "-", 6, 2, 2},
  };
  const Holz_Tab_Spalte* keys = Holz_Stuetze_Spalten();
  const Holz_Tab_Def d2 = Holz_Stuetze_Tab_Def(3, 2);
  ASSERT_EQ(d2.Spalten.size(), std::size(extent2));
  for (std::size_t c = 0; c < d2.Spalten.size(); ++c) {
    const Holz_Tab_Spalte& k = keys[d2.Spalten[c]];
    EXPECT_STREQ(k.Titel, extent2[c].heading) << c;
    EXPECT_STREQ(k.Einheit, extent2[c].unit) << c;
    EXPECT_EQ(k.Breite, extent2[c].width) << c;
    EXPECT_EQ(k.Nachkomma, extent2[c].decimals) << c;
    EXPECT_EQ(k.Markierung, extent2[c].mark) << c;
  }
  const char* extent1[] = {"Nr.", "f╬\\c0d╬r", "h", "A", "F╬\\c,d", "╠╬\\c,d╬r", "U╬\\x╬r", "U╬\\y╬r", "U"};
  const Holz_Tab_Def d1 = Holz_Stuetze_Tab_Def(3, 1);
  ASSERT_EQ(d1.Spalten.size(), std::size(extent1));
  for (std::size_t c = 0; c < d1.Spalten.size(); ++c) EXPECT_STREQ(keys[d1.Spalten[c]].Titel, extent1[c]) << c;
  // β_c, λ_rel,c and the heading of the system table's β column.
  const Holz_Tab_Def t1 = Holz_Stuetze_Tab_Def(1, 3);
  EXPECT_STREQ(keys[t1.Spalten[5]].Titel, "╗╬\\c");
  EXPECT_STREQ(keys[Holz_Stuetze_Tab_Def(2, 3).Spalten[4]].Titel, "┼╬\\rel,cx╬r");
}

// ---- The row holds the governing call ---------------------------------------
//
// Column 16 of the example made 12 × 20 cm (b × d; and 20 × 12), C24, under
// the Eurocode, storey height H = 2.75 m, in two calls of one calculation:
//   A load group 2 (medium-term, k_mod 0.8), N = 30.000 kN
//   B load group 5 (very short-term, k_mod 1.1), N = 30.794 kN
// EN 1995-1-1 6.3.2: f_c,0,k = 21 N/mm², E_0,05 = 2/3 · E_0,mean = 2/3 ·
// 11 000 = 7333.3 N/mm², β_c = 0.2 (solid timber), γ_M = 1.3;
// A = 120 · 200 = 24 000 mm².
//   the axis of i = 0.289 · 120 = 34.68 mm (x of 12/20, y of 20/12):
//     λ = 2750 / 34.68 = 79.296, λ_rel = 79.296 / π · √(21/7333.3) = 1.35071,
//     k = 0.5 · (1 + 0.2 · (1.35071 − 0.3) + 1.35071²) = 1.51728,
//     k_c = 1 / (1.51728 + √(1.51728² − 1.35071²)) = 0.45280
//   the axis of i = 0.289 · 200 = 57.80 mm:
//     λ = 47.578, λ_rel = 0.81043, k = 0.5 · (1 + 0.2 · 0.51043 + 0.81043²)
//     = 0.87944, k_c = 1 / (0.87944 + √(0.87944² − 0.81043²)) = 0.81904
//   A: f_c,0,d = 0.8 · 21 / 1.3 = 12.923, σ_c,0,d = 30 000 / 24 000 = 1.25000,
//     η = 1.25 / (0.45280 · 12.923) = 0.21362 and 1.25 / (0.81904 · 12.923) = 0.11810
//   B: f_c,0,d = 1.1 · 21 / 1.3 = 17.769, σ_c,0,d = 30 794 / 24 000 = 1.28308,
//     η = 1.28308 / (0.45280 · 17.769) = 0.15947 and 1.28308 / (0.81904 · 17.769) = 0.08816
// Only the axes switched on choose the call. A leads about either axis
// (0.21362 > 0.15947, 0.11810 > 0.08816), so every row shows A: f_c,0,d
// 12.9, F_c,d 30 000 N, σ_c,d 1.25 (compression positive, as the frame wall
// tables print it; the check keeps −30 000 N, −1.25), the k_c and U of A. (Before, the
// slender axis switched off still chose: B's 0.15947 about it beat A's
// 0.11810, and the row showed B's 17.8 and −30 794 beside A's U 0.12.)
//
// Column_Checked: the column b × d cm, number 16, checked in call A and
// then in call B with N = N_B kN (tension negative).
Holz_Daten Column_Checked(double b, double d, int x, int y, double N_B, Holzstuetze_Result& r) {
  NAD_EC5_Params ec5;
  const Nachweis_Kontext eurocode{1, 0, *Get_NAD_EC2_Params(), *Get_NAD_EC3_Params(), ec5, *Get_NAD_EC6_Params(), 1};
  Holz_Daten c;
  c.Stuetze_b = b;
  c.Stuetze_d = d;
  c.Check_Stuetze.Knicken_x = x;
  c.Check_Stuetze.Knicken_y = y;
  Check_Holzstuetze(&c, 2.75, -1, 0.0, &r, eurocode);
  Check_Holzstuetze(&c, 2.75, 2, 30.0, &r, eurocode);
  Check_Holzstuetze(&c, 2.75, 5, N_B, &r, eurocode);
  return c;
}

TEST(HolzTabellen, ColumnRowHoldsTheCallOfItsUtilisation) {
  struct Fall {
    double b, d;
    int x, y;
    double kc_x, kc_y, U_x, U_y, U;  // −1: axis switched off
    const char* zeile;               // the row of the combined table, extent 1
  };
  const Fall faelle[] = {
      {12.0, 20.0, 0, 1, -1.0, 0.81904, -1.0, 0.11810, 0.11810,
       "\n   16    12.9    2.75   24000   30000    1.25    --- ╬b  0.12╬r ╬b  0.12╬r\n"},
      {20.0, 12.0, 1, 0, 0.81904, -1.0, 0.11810, -1.0, 0.11810,
       "\n   16    12.9    2.75   24000   30000    1.25 ╬b  0.12╬r    --- ╬b  0.12╬r\n"},
      {12.0, 20.0, 1, 1, 0.45280, 0.81904, 0.21362, 0.11810, 0.21362,
       "\n   16    12.9    2.75   24000   30000    1.25 ╬b  0.21╬r ╬b  0.12╬r ╬b  0.21╬r\n"},
      {20.0, 12.0, 1, 1, 0.81904, 0.45280, 0.11810, 0.21362, 0.21362,
       "\n   16    12.9    2.75   24000   30000    1.25 ╬b  0.12╬r ╬b  0.21╬r ╬b  0.21╬r\n"},
  };
  for (const Fall& f : faelle) {
    const std::string fall = std::to_string(f.b) + " x " + std::to_string(f.d) + " x " + std::to_string(f.x) +
                             " y " + std::to_string(f.y);
    Holzstuetze_Result r;
    const Holz_Daten d = Column_Checked(f.b, f.d, f.x, f.y, 30.794, r);
    ASSERT_EQ(r.Zustand, 0) << fall;
    const Holz_Check_Stuetze& c = d.Check_Stuetze;
    EXPECT_NEAR(c.f_c_d, 12.923077, 1e-6) << fall;
    EXPECT_NEAR(c.N_d, -30000.0, 1e-9) << fall;
    EXPECT_NEAR(c.sigma, -1.25, 1e-12) << fall;
    const double kc[2] = {f.kc_x, f.kc_y};
    const double U[2] = {f.U_x, f.U_y};
    const double eta[2] = {c.eta_x, c.eta_y};
    const double eta_res[2] = {r.eta_x, r.eta_y};
    for (int a = 0; a < 2; ++a) {
      if (U[a] < 0.0) {
        EXPECT_EQ(eta_res[a], -1.0) << fall << " axis " << a;
        continue;
      }
      EXPECT_NEAR(c.kc[a], kc[a], 5e-5) << fall << " axis " << a;
      EXPECT_NEAR(eta[a], U[a], 5e-5) << fall << " axis " << a;
      EXPECT_NEAR(eta_res[a], U[a], 5e-5) << fall << " axis " << a;
    }
    EXPECT_NEAR(c.eta, f.U, 5e-5) << fall;
    EXPECT_NEAR(r.eta_max, f.U, 5e-5) << fall;
    const std::string out = Print_Columns(1, 1, {{16, d}});
    EXPECT_TRUE(Contains(out, f.zeile)) << fall << "\n" << out;
  }
}

// The column 12 × 20 cm above with both axes on, call A and then a tension
// call B: load group 5 (k_mod 1.1), N = −42 kN:
//   σ_t,0,d = 42 000 / 24 000 = 1.75, f_t,0,d = 1.1 · 14.5 / 1.3 = 12.269
//   (C24 f_t,0,k = 14.5 N/mm² after EN 338), η = 1.75 / 12.269 = 0.14263
//   about both axes (EN 1995-1-1 (6.1)).
// A governs (0.21362 > 0.14263): its row shows A's U about y, 0.11810,
// which its σ_c,d and k_c give (1.25 / (0.81904 · 12.923)); B's 0.14263 is
// larger about y but belongs to another call (before: the row showed it,
// 0.14). The result keeps the largest about each axis for the panel.
TEST(HolzTabellen, ColumnRowTakesNoUtilisationOfAnotherCall) {
  Holzstuetze_Result r;
  const Holz_Daten d = Column_Checked(12.0, 20.0, 1, 1, -42.0, r);
  const Holz_Check_Stuetze& c = d.Check_Stuetze;
  EXPECT_NEAR(c.N_d, -30000.0, 1e-9);
  EXPECT_NEAR(c.eta_x, 0.21362, 5e-5);
  EXPECT_NEAR(c.eta_y, 0.11810, 5e-5);
  EXPECT_NEAR(c.eta, 0.21362, 5e-5);
  EXPECT_NEAR(r.eta_x, 0.21362, 5e-5);
  EXPECT_NEAR(r.eta_y, 0.14263, 5e-5);
  EXPECT_NEAR(r.eta_max, 0.21362, 5e-5);
  const std::string out = Print_Columns(1, 1, {{16, d}});
  EXPECT_TRUE(Contains(out, "\n   16    12.9    2.75   24000   30000    1.25 ╬b  0.21╬r ╬b  0.12╬r ╬b  0.21╬r\n"))
      << out;
}

// Walls are dispatched, but a wall row without arrays or a null document
// writes nothing and does not crash.
TEST(HolzTabellen, NullDocumentAndMissingRecord) {
  Init_HolzResult_Tab(nullptr, nullptr, 0, 1, 1);
  Print_HolzResult_Tab(nullptr, 1, 1, 0, 0, 0, 0, nullptr, 1, nullptr);
  Print_HolzResult_Tab(nullptr, 1, 1, 1, 3, 0, 0, nullptr, 1, nullptr);
  Print_HolzResult_Tab(nullptr, 1, 1, 2, 0, 0, 0, nullptr, 1, nullptr);
  // More rows than announced: the extra row is left out.
  const Holz_Daten d = Column(1, 1, 0.2, 0.2);
  Capture cap;
  Init_HolzResult_Tab(nullptr, nullptr, 0, 1, 1);
  Print_HolzResult_Tab(cap.file(), 1, 1, 0, 0, 0, 0, nullptr, 1, nullptr);
  Print_HolzResult_Tab(cap.file(), 1, 1, 1, 1, 0, 0, &d, 1, nullptr);
  Print_HolzResult_Tab(cap.file(), 1, 1, 1, 2, 0, 0, &d, 1, nullptr);
  Print_HolzResult_Tab(cap.file(), 1, 1, 2, 0, 0, 0, nullptr, 1, nullptr);
  const std::string out = cap.text();
  EXPECT_TRUE(Contains(out, "\n    1 ")) << out;
  EXPECT_FALSE(Contains(out, "\n    2 ")) << out;
}

Holz_Daten Anchored_Wall(int on, double links, double rechts, int situation, int edge_only) {
  Holz_Daten d;
  d.Check_Anker.Schalter = on;
  d.Check_Anker.A_min_links = links;
  d.Check_Anker.A_min_rechts = rechts;
  d.Check_Anker.Lastgruppe = situation;
  d.Check_Anker.Nur_Randfeld = edge_only;
  return d;
}

std::string Print_Walls(int extent, int table, const std::vector<std::pair<int, Holz_Daten>>& rows) {
  Capture cap;
  Init_HolzResult_Tab(nullptr, nullptr, static_cast<int>(rows.size()), 0, extent);
  Print_HolzResult_Tab(cap.file(), 0, table, 0, 0, 0.0, 0.0, nullptr, extent, nullptr);
  for (const auto& [nr, d] : rows) Print_HolzResult_Tab(cap.file(), 0, table, 1, nr, 4.0, 3.0, &d, extent, nullptr);
  Print_HolzResult_Tab(cap.file(), 0, table, 2, 0, 0.0, 0.0, nullptr, extent, nullptr);
  return cap.text();
}

TEST(HolzTabellen, AnchorMark) {
  struct Case {
    int situation, edge_only;
    const char* mark;
  };
  const Case cases[] = {{7, 1, "EB *"}, {7, 0, "EB  "}, {11, 0, "EQU "}, {11, 1, "EQU*"}, {3, 0, "    "}, {0, 1, "   *"}};
  for (const Case& c : cases) EXPECT_EQ(Holz_Anker_Kombination(c.situation, c.edge_only), c.mark) << c.situation;
}

// Walls 2 and 4 anchored, wall 3 without anchor check (no row).
// Widths: "A╬\d,links╬r" measures 8 characters less ⌊0.2·7⌋ = 7, + 1 = 8;
// "A╬\d,rechts╬r" 9 less ⌊0.2·8⌋ = 8, + 1 = 9; "Komb" text cells 5.
//   wall 2: −12.345 in 8 " -12.345", 3.5 in 9 "    3.500", "EB *"
//   wall 4:   1.0   in 8 "   1.000", −0.25 in 9 "   -0.250", "EQU "
// Each force column marks its smallest value bold (the largest tension).
TEST(HolzTabellen, AnchorTableWithFootnote) {
  const std::vector<std::pair<int, Holz_Daten>> rows = {{2, Anchored_Wall(1, -12.345, 3.5, 7, 1)},
                                                        {3, Anchored_Wall(0, -99.0, -99.0, 7, 1)},
                                                        {4, Anchored_Wall(1, 1.0, -0.25, 11, 0)}};
  for (const auto& [extent, table] : std::vector<std::pair<int, int>>{{1, 6}, {2, 6}, {3, 12}}) {
    const std::string out = Print_Walls(extent, table, rows);
    EXPECT_TRUE(Contains(out, " 1 2 0\n Wandtafel minimale Auflagerkräfte (Bemessungslasten)\n"
                              " negative Auflagerkräfte bedeuten Zuganker\n"
                              " * = Von Linienlasten wird nur der Anteil des Randfeldes berücksichtigt\n"))
        << out;
    EXPECT_TRUE(Contains(out, "\n    2 ╬b -12.345╬r     3.500  EB *\n")) << out;
    EXPECT_TRUE(Contains(out, "\n    4    1.000 ╬b   -0.250╬r  EQU \n")) << out;
    EXPECT_FALSE(Contains(out, "\n    3 ")) << out;
    EXPECT_FALSE(Contains(out, "Ausnutzung")) << out;
  }
  // Without an edge-field wall the footnote line is gone, even after a
  // table that had it.
  const std::string plain = Print_Walls(1, 6, {{4, Anchored_Wall(1, 1.0, -0.25, 11, 0)}});
  EXPECT_TRUE(Contains(plain, " 1 1 0\n Wandtafel minimale")) << plain;
  EXPECT_FALSE(Contains(plain, "Randfeldes")) << plain;
  // No anchored wall, or a table number outside the extent: nothing.
  EXPECT_EQ(Print_Walls(1, 6, {{3, Anchored_Wall(0, -1.0, -1.0, 7, 0)}}), "");
  EXPECT_EQ(Print_Walls(3, 13, rows), "");
  EXPECT_EQ(Print_Walls(1, 12, rows), "");
}

Holz_Daten Deformed_Wall(int on) {
  Holz_Daten d;
  Holz_Verformung& f = d.Check_Verformung;
  f.Schalter = on;
  f.u_k = 1.234;
  f.u_G = 2.0;
  f.u_E = 0.5;
  f.u_v = 0.3;
  f.u = 4.034;       // 1.234 + 2.0 + 0.5 + 0.3
  f.u_zul = 25.0;    // H/100 with H = 2500 mm
  f.Ausnutzung = 0.16136;  // 4.034 / 25
  f.K_Schlupf = 812.5;
  f.kc90 = 1.25;
  f.A_mittel = 9600.0;
  f.a_lichte = 545.0;
  f.G_mittel = 423.08;
  f.E_mittel = 8461.5;
  f.f_Lager = 2.5;
  f.sigma_c90 = 1.87;
  f.Steifigkeit = 2479.4;
  return d;
}

// Extent 1: wall 1 with the check, wall 2 without (no row). Widths 4, the
// terms 7 with 2 decimals, u_zul 5 with 1, U 6 with 2:
//   "   1", "   1.23" "   2.00" "   0.50" "   0.30", Σu 4.034 "   4.03",
//   u_zul " 25.0", U 0.16136 "  0.16" (largest U, bold); verdict 0.16.
TEST(HolzTabellen, DeformationTables) {
  const std::vector<std::pair<int, Holz_Daten>> rows = {{1, Deformed_Wall(1)}, {2, Deformed_Wall(0)}};
  const std::string kurz = Print_Walls(1, 5, rows);
  EXPECT_TRUE(Contains(kurz, " 1 0 0\n Wandtafel Verformung im Grenzzustand der Tragfähigkeit\n")) << kurz;
  EXPECT_TRUE(Contains(kurz, "\n    1    1.23    2.00    0.50    0.30    4.03  25.0 ╬b  0.16╬r\n")) << kurz;
  EXPECT_TRUE(Contains(kurz, " => Ausnutzung: ╬bU = 0.16 Nachweis erfüllt ╬r\n")) << kurz;
  EXPECT_FALSE(Contains(kurz, "\n    2 ")) << kurz;
  // Extent 2 adds K_ser 812.5 (7, 1 dec.) "  812.5", f_c,90 "   2.50",
  // σ_c,90 "   1.87", K_d 2479.4 (8, 2 dec.) " 2479.40" after the number.
  const std::string mittel = Print_Walls(2, 5, rows);
  EXPECT_TRUE(Contains(mittel, "\n    1   812.5    2.50    1.87  2479.40    1.23    2.00    0.50    0.30    4.03  25.0 "
                               "╬b  0.16╬r\n"))
      << mittel;
  // Extent 3: the system data (no verdict), then the deformations.
  // k_c,90 1.25 (5, 2) " 1.25", A_r "  9600", l_1 "  545", G 423.08 "  423.1",
  // E 8461.5 " 8461.5", f_c,90 "   2.50", u_zul " 25.0".
  const std::string sys = Print_Walls(3, 10, rows);
  EXPECT_TRUE(Contains(sys, " 1 1 0\n Wandtafel Verformung im Grenzzustand der Tragfähigkeit\n Systemdaten\n")) << sys;
  EXPECT_TRUE(Contains(sys, "\n    1   812.5  1.25   9600   545   423.1  8461.5    2.50  25.0\n")) << sys;
  EXPECT_FALSE(Contains(sys, "Ausnutzung")) << sys;
  const std::string def = Print_Walls(3, 11, rows);
  EXPECT_TRUE(Contains(def, " 0 1 0\n Verformungen\n")) << def;
  EXPECT_TRUE(Contains(def, "\n    1    1.87  2479.40    1.23    2.00    0.50    0.30    4.03 ╬b  0.16╬r\n")) << def;
  EXPECT_TRUE(Contains(def, "Nachweis erfüllt")) << def;
  EXPECT_EQ(Print_Walls(1, 5, {{2, Deformed_Wall(0)}}), "");
}

// Units of the deformation tables: the slip modulus K_ser of the fastener
// lines (EN 1995-1-1, 7.1, Table 7.1) and the panel's stiffness K_d = F/u
// are forces per displacement, N/mm; the moduli and stresses N/mm².
TEST(HolzTabellen, DeformationUnits) {
  const Holz_Tab_Spalte* spalten = Holz_Verformung_Spalten();
  const struct {
    const char* titel;
    const char* einheit;
  } cases[] = {{"K╬\\ser╬r", "N/mm"},          {"K╬\\d╬r", "N/mm"},
               {"G╬\\mean╬r", "N/mm╬/2╬r"},    {"E╬\\0,mean╬r", "N/mm╬/2╬r"},
               {"f╬\\c90╬r", "N/mm╬/2╬r"},     {"╠╬\\c90╬r", "N/mm╬/2╬r"}};
  for (const auto& c : cases) {
    const Holz_Tab_Spalte* found = nullptr;
    for (int i = 0; i < 17 && found == nullptr; ++i)
      if (std::string(spalten[i].Titel) == c.titel) found = &spalten[i];
    ASSERT_NE(found, nullptr) << c.titel;
    EXPECT_STREQ(found->Einheit, c.einheit) << c.titel;
  }
  // The extent-2 table's unit line: K_ser and K_d in N/mm.
  const std::string mittel = Print_Walls(2, 5, {{1, Deformed_Wall(1)}});
  EXPECT_TRUE(Contains(mittel, "╬rN/mm   ╬rN/mm╬/2╬r   ╬rN/mm╬/2╬r    ╬rN/mm      ╬rmm")) << mittel;
}

Holz_Daten Stud_Wall(int on) {
  Holz_Daten d;
  Holz_Check_Rippen& r = d.Check_Rippen;
  r.Schalter = on;
  r.Fh_N = 8000.0;
  r.F_aussen = 12000.0;
  r.sigma_aussen = 1.5625;  // 12000 / 7680 (60/128 mm)
  r.eta_aussen = 0.2;
  r.lambda_rel = 0.9178;
  r.lambda = 54.13;
  r.f_c0_d = 14.54;
  r.Innen.F_innen = 20000.0;
  r.Innen.sigma_innen = 2.604;
  r.Innen.eta_innen = 0.45;
  r.Innen.lambda_rel = 1.1;
  r.Innen.lambda = 64.95;
  r.Innen.f_c0_d = 13.0;
  return d;
}

// Wall 1 with the stud check, wall 2 without (no row in any table).
// Combined table, extent 1: F_V 8000 (6, 0) "  8000", F_c,d R "  12000",
// σ_c,d R 1.5625 -> "1.56" in 7, F_c,d I "  20000", σ_c,d I 2.604 -> "2.60",
// U_R 0.20 and U_I 0.45 (each the largest of its column, bold); the verdict
// takes U_I 0.45.
TEST(HolzTabellen, StudTables) {
  const std::vector<std::pair<int, Holz_Daten>> rows = {{1, Stud_Wall(1)}, {2, Stud_Wall(0)}};
  const std::string kurz = Print_Walls(1, 4, rows);
  EXPECT_TRUE(Contains(kurz, " 1 0 0\n Wandtafel vertikale Rippen\n")) << kurz;
  EXPECT_TRUE(Contains(kurz, "\n    1   8000   12000    1.56   20000    2.60 ╬b  0.20╬r ╬b  0.45╬r\n")) << kurz;
  EXPECT_TRUE(Contains(kurz, " => Ausnutzung: ╬bU = 0.45 Nachweis erfüllt ╬r\n")) << kurz;
  EXPECT_FALSE(Contains(kurz, "\n    2 ")) << kurz;
  // Extent 2 adds λ R 54.13, λ I 64.95 (6, 2) and f_c0d R 14.54 -> " 14.5",
  // f_c0d I 13.0 -> " 13.0" (6, 1) after F_V.
  const std::string mittel = Print_Walls(2, 4, rows);
  EXPECT_TRUE(Contains(mittel, "\n    1   8000  54.13  64.95   14.5   13.0   12000    1.56   20000    2.60 ╬b  0.20╬r "
                               "╬b  0.45╬r\n"))
      << mittel;
  // Extent 3, stresses: the outer table with F_V, the inner without, one
  // verdict after both. λ_rel 0.9178 (7, 4) " 0.9178", λ 54.13 "  54.13".
  const std::string st = Print_Walls(3, 9, rows);
  EXPECT_TRUE(Contains(st, " 0 1 0\n Beanspruchungen Rippen außen\n")) << st;
  EXPECT_TRUE(Contains(st, " 0 1 0\n Beanspruchungen Rippen innen\n")) << st;
  EXPECT_TRUE(Contains(st, "\n    1  0.9178   54.13    8000   12000    1.56 ╬b  0.20╬r\n")) << st;
  EXPECT_TRUE(Contains(st, "\n    1  1.1000   64.95   20000    2.60 ╬b  0.45╬r\n")) << st;
  EXPECT_LT(st.find("Rippen außen"), st.find("Rippen innen"));
  const std::size_t verdict = st.find("Ausnutzung");
  ASSERT_NE(verdict, std::string::npos) << st;
  EXPECT_GT(verdict, st.find("Rippen innen"));
  EXPECT_EQ(st.find("Ausnutzung", verdict + 1), std::string::npos) << st;
  EXPECT_TRUE(Contains(st, "╬bU = 0.45 Nachweis erfüllt")) << st;
  // System data: two tables, the inner one under an empty heading line.
  const std::string sys = Print_Walls(3, 8, rows);
  EXPECT_TRUE(Contains(sys, " 1 1 0\n Wandtafel Rippen\n Systemdaten Rippen außen\n")) << sys;
  EXPECT_TRUE(Contains(sys, " 1 1 0\n \n Systemdaten Rippen innen\n")) << sys;
  EXPECT_FALSE(Contains(sys, "Ausnutzung")) << sys;
  for (int table : {4, 8, 9}) EXPECT_EQ(Print_Walls(table == 4 ? 1 : 3, table, {{2, Stud_Wall(0)}}), "") << table;
}

Holz_Daten Chord_Wall(int on) {
  Holz_Daten d;
  Holz_Check_Druckgurt& g = d.Check_Druckgurt;
  g.Schalter = on;
  g.Fh_N = -8000.0;  // signed chord force
  g.N_Gurt = 8000.0;
  g.A_Gurt = 9600.0;  // 60/160 mm
  g.sigma_c = 0.8333;  // 8000 / 9600
  g.f_c0_k = 21.0;
  g.f_c0_d = 14.54;
  g.kc = 0.4;
  g.k_Knick = 1.5;
  g.beta_c = 0.2;
  g.i_Knick = 46.24;  // 0.289 · 160
  g.E_Knick = 7400.0;
  g.L_mm = 2750.0;
  g.lambda = 59.47;
  g.lambda_rel = 1.0085;
  g.eta_Block = 0.1433;  // 0.8333 / 0.4 / 14.54
  return d;
}

// Wall 2 with the chord check, wall 3 without. Extent 1 (cells of 6 for E,
// l, A, F_V, f_c0d, σ): E 7400 "  7400", l 2750 mm -> "  2.75" m, A "  9600",
// F_V with its sign " -8000", F_c,d its absolute value (7) "   8000",
// f_c0d " 14.5", σ 0.8333 "  0.83", U 0.1433 "  0.14" bold.
TEST(HolzTabellen, ChordTables) {
  const std::vector<std::pair<int, Holz_Daten>> rows = {{2, Chord_Wall(1)}, {3, Chord_Wall(0)}};
  const std::string kurz = Print_Walls(1, 3, rows);
  EXPECT_TRUE(Contains(kurz, " 1 0 0\n Wandtafel Druckgurt\n")) << kurz;
  EXPECT_TRUE(Contains(kurz, "\n    2   7400   2.75   9600  -8000    8000   14.5   0.83 ╬b  0.14╬r\n")) << kurz;
  EXPECT_TRUE(Contains(kurz, "╬bU = 0.14 Nachweis erfüllt")) << kurz;
  EXPECT_FALSE(Contains(kurz, "\n    3 ")) << kurz;
  // Extent 2 adds i 46.24 (5, 1) " 46.2", k " 1.500", k_c " 0.400",
  // λ 59.47 (6, 2) " 59.47" after A.
  const std::string mittel = Print_Walls(2, 3, rows);
  EXPECT_TRUE(Contains(mittel, "\n    2   7400   2.75   9600  46.2  1.500  0.400  59.47  -8000    8000   14.5   0.83 "
                               "╬b  0.14╬r\n"))
      << mittel;
  // Extent 3: system data (cells of 7), no verdict; then the stresses.
  const std::string sys = Print_Walls(3, 6, rows);
  EXPECT_TRUE(Contains(sys, " 1 1 0\n Wandtafel Druckgurt\n Systemdaten\n")) << sys;
  EXPECT_TRUE(Contains(sys, "\n    2    7400    21.0    2.75    9600  46.2  1.500  0.400  0.200\n")) << sys;
  EXPECT_FALSE(Contains(sys, "Ausnutzung")) << sys;
  // λ_rel 1.0085 (7, 4) " 1.0085", λ "  59.47", F_V "  -8000", F_c,d, f_c0d
  // "   14.5", σ "   0.83".
  const std::string st = Print_Walls(3, 7, rows);
  EXPECT_TRUE(Contains(st, " 0 1 0\n Beanspruchungen\n")) << st;
  EXPECT_TRUE(Contains(st, "\n    2  1.0085   59.47   -8000    8000    14.5    0.83 ╬b  0.14╬r\n")) << st;
  EXPECT_TRUE(Contains(st, "╬bU = 0.14 Nachweis erfüllt")) << st;
  EXPECT_EQ(Print_Walls(1, 3, {{3, Chord_Wall(0)}}), "");
}

Holz_Daten Sill_Wall(int on) {
  Holz_Daten d;
  Holz_Check_Schwelle& b = d.Check_Schwelle;
  b.Schalter = on;
  b.A_links = 4800.0;
  b.A_rechts = 6000.0;
  b.A_innen = 0.0;  // two studs: no inner stud
  b.Abminderung = 1.0;
  b.kc90 = 1.25;
  b.R_B = 3.2;
  b.f_c90_d = 1.54;
  b.Lastanteil = 1.0;
  b.F_Rand = 7500.0;
  b.F_Innen = 0.0;
  b.sigma_links = 1.5625;  // 7500 / 4800
  b.sigma_rechts = 1.25;   // 7500 / 6000
  b.sigma_innen = 0.0;
  b.eta_Block = 0.8117;    // 1.5625 / (1.25 · 1.54)
  return d;
}

// Wall 1 with two studs (inner force and stress 0), wall 2 without the
// check. Extent 1: f_v90d 3.2 (6, 2) "  3.20", f_c90d "  1.54",
// σ li 1.5625 (7, 3) "  1.563" (half away from zero), σ in "  0.000",
// σ re "  1.250", U 0.8117 "  0.81" bold.
// Extent 3, stresses: "F╬\c,d Rand ╬r" measures 10 characters (its blank
// counts) less ⌊0.2·9⌋ = 9, + 1 = 10 > 7, so the force cells are 10 wide;
// "F╬\c,d Innen╬r" likewise.
TEST(HolzTabellen, SillTables) {
  const std::vector<std::pair<int, Holz_Daten>> rows = {{1, Sill_Wall(1)}, {2, Sill_Wall(0)}};
  const std::string kurz = Print_Walls(1, 2, rows);
  EXPECT_TRUE(Contains(kurz, " 1 0 0\n Wandtafel Schwellenpressung\n")) << kurz;
  EXPECT_TRUE(Contains(kurz, "\n    1   3.20   1.54   1.563   0.000   1.250 ╬b  0.81╬r\n")) << kurz;
  EXPECT_TRUE(Contains(kurz, "╬bU = 0.81 Nachweis erfüllt")) << kurz;
  EXPECT_FALSE(Contains(kurz, "\n    2 ")) << kurz;
  // Extent 2: x_1 " 1.00", k_c90 " 1.25", f_Rippe " 1.000", F Ra "   7500",
  // F In "      0" (abbreviated headings fit in 7).
  const std::string mittel = Print_Walls(2, 2, rows);
  EXPECT_TRUE(Contains(mittel, "\n    1  1.00  1.25   3.20   1.54  1.000    7500       0   1.563   0.000   1.250 "
                               "╬b  0.81╬r\n"))
      << mittel;
  const std::string st = Print_Walls(3, 5, rows);
  EXPECT_TRUE(Contains(st, " 0 1 0\n Beanspruchungen\n")) << st;
  EXPECT_TRUE(Contains(st, "╬rF╬\\c,d Rand ╬r")) << st;
  EXPECT_TRUE(Contains(st, "\n    1       7500          0   1.563   0.000   1.250 ╬b  0.81╬r\n")) << st;
  EXPECT_TRUE(Contains(st, "Nachweis erfüllt")) << st;
  // System data: A_ef li/re/in (7, 0), x_1, k_c90, f_v90d, f_c90d, f_Rippe.
  const std::string sys = Print_Walls(3, 4, rows);
  EXPECT_TRUE(Contains(sys, " 1 1 0\n Wandtafel Schwellenpressung\n Systemdaten\n")) << sys;
  EXPECT_TRUE(Contains(sys, "\n    1    4800    6000       0  1.00  1.25   3.20   1.54  1.000\n")) << sys;
  EXPECT_FALSE(Contains(sys, "Ausnutzung")) << sys;
  EXPECT_EQ(Print_Walls(1, 2, {{2, Sill_Wall(0)}}), "");
}

// f_v90d of the sill tables is the sheathing's shear flow capacity: the
// sheathing's share of a stud force is R / (L · f_v90d + R) with L in mm and
// R in N, so L · f_v90d is a force and f_v90d a force per length, N/mm
// (3.2 N/mm = 3.2 kN/m). f_c90d beside it is a stress, N/mm².
TEST(HolzTabellen, SillTableStatesTheShearFlowCapacityPerLength) {
  const std::vector<std::pair<int, Holz_Daten>> rows = {{1, Sill_Wall(1)}};
  const std::string kurz = Print_Walls(1, 2, rows);
  EXPECT_TRUE(Contains(kurz, "   ╬r-   ╬rN/mm   ╬rN/mm╬/2╬r  ╬rN/mm╬/2╬r")) << kurz;
  EXPECT_TRUE(Contains(kurz, "\n    1   3.20   1.54 ")) << kurz;
  const std::string sys = Print_Walls(3, 4, rows);
  EXPECT_TRUE(Contains(sys, "╬rN/mm   ╬rN/mm╬/2╬r")) << sys;
}

Holz_Daten Diaphragm_Wall(int on) {
  Holz_Daten d;
  Holz_Check_Scheibe& b = d.Check_Scheibe;
  b.Schalter = on;
  b.R_A = 4.0;           // f_v,0,d of the panel, N/mm
  b.R_B = 3.2;           // f_v,90,d
  b.Schubfluss = 2.5;    // s_v,0,d
  b.q_Beplankung = 1.0;  // s_v,90,d
  b.eta_A = 0.625;       // 2.5 / 4.0
  b.eta_B = -1.0;        // not determined
  b.eta_Block = 0.625;
  d.Schubfluss_Faktor = 1.0;  // k_v1, panel edges shear-stiff
  d.Seiten_Faktor = 0.33;     // k_v2, one side sheathed
  return d;
}

// Wall 3 with the diaphragm check, wall 4 without. Extent 1: f_v0d 4.0
// (6, 2) "  4.00", f_v90d "  3.20", s_v0d "  2.50", s_v90d "  1.00",
// U 0.625 -> "0.63" (half away from zero), bold. Extent 3 adds k_v1 1.0
// (4, 2) "1.00", k_v2 "0.33", u_0 (5, 2) " 0.63" and u_90 −1.0 shown as
// " 0.00", under the sub-heading.
TEST(HolzTabellen, DiaphragmTable) {
  const std::vector<std::pair<int, Holz_Daten>> rows = {{3, Diaphragm_Wall(1)}, {4, Diaphragm_Wall(0)}};
  const std::string kurz = Print_Walls(1, 1, rows);
  EXPECT_TRUE(Contains(kurz, " 1 0 0\n Wandtafel Scheibenbeanspruchung\n")) << kurz;
  EXPECT_TRUE(Contains(kurz, "\n    3   4.00   3.20   2.50   1.00 ╬b  0.63╬r\n")) << kurz;
  // The verdict is printf's "%.2lf": 0.625 is exact in binary and rounds to
  // even, "0.62", while the table writer rounds half away from zero.
  EXPECT_TRUE(Contains(kurz, "╬bU = 0.62 Nachweis erfüllt")) << kurz;
  EXPECT_FALSE(Contains(kurz, "\n    4 ")) << kurz;
  const std::string aus = Print_Walls(3, 3, rows);
  EXPECT_TRUE(Contains(aus, " 0 1 0\n Wandtafel Scheibenbeanspruchung\n")) << aus;
  EXPECT_TRUE(Contains(aus, "\n    3  1.00  0.33   4.00   3.20   2.50   1.00  0.63  0.00 ╬b  0.63╬r\n")) << aus;
  // Extent 2: the fastener capacities headed R_k / R_d under DIN and
  // F_v,Rk / F_v,Rd under the Eurocodes.
  const int norm = Basics().Norm;
  Basics().Norm = 0;
  const std::string din = Print_Walls(2, 1, rows);
  for (const char* h : {"╬rR╬\\k,hi╬r", "╬rR╬\\k,vo╬r", "╬rR╬\\d,hi╬r", "╬rR╬\\d,vo╬r"}) EXPECT_TRUE(Contains(din, h)) << h;
  Basics().Norm = 1;
  const std::string ec = Print_Walls(2, 1, rows);
  Basics().Norm = norm;
  for (const char* h : {"╬rF╬\\v,Rk,hi╬r", "╬rF╬\\v,Rd,vo╬r"}) EXPECT_TRUE(Contains(ec, h)) << h;
  EXPECT_EQ(Print_Walls(1, 1, {{4, Diaphragm_Wall(0)}}), "");
}

// A wall whose diaphragm check lacked its resistance, or whose checks its
// fastener's finding stopped, is never "erfüllt" in the table. A check
// made without its resistance: the row shows its values with "---" for U,
// it takes no part in the verdict, and a line under the table names it. A
// wall whose checks were not made: the row shows no values (its blocks
// hold nothing of it), only "nicht nachgewiesen: <finding>" (before: the
// values the blocks held and "---"). Walls of the diaphragm table
// (extent 1):
//   3 proved, U 0.625 (verdict "%.2lf": 0.62)
//   5 not proved, its board's f_v,d = 0
//   6 not proved, its fastener as the page refuses it (a_v below a1)
// The verdict of wall 3 then reads as that of the others; a table of walls
// not proved only has no "Ausnutzung" line.
TEST(HolzTabellen, UnprovedWallsAreNamedNotFulfilled) {
  Holztafel_Result gut, ohne, fehler;
  ohne.Zustand = kHolz_Nicht_nachgewiesen;
  ohne.Grund[kHT_Scheibe] = "Schubfestigkeit der Beplankung hinten f_v,d = 0";
  fehler.Zustand = kHolz_Nicht_nachgewiesen;
  fehler.Befund = "Verbindungsmittel hinten: Mindestabstand a1 unterschritten";
  const Holz_Daten w = Diaphragm_Wall(1);
  const auto drucke = [&](const std::vector<std::pair<int, const Holztafel_Result*>>& zeilen) {
    Capture cap;
    Init_HolzResult_Tab(nullptr, nullptr, static_cast<int>(zeilen.size()), 0, 1);
    Print_HolzResult_Tab(cap.file(), 0, 1, 0, 0, 0.0, 0.0, nullptr, 1, nullptr);
    for (const auto& [nr, r] : zeilen) Print_HolzResult_Tab(cap.file(), 0, 1, 1, nr, 4.0, 3.0, &w, 1, r);
    Print_HolzResult_Tab(cap.file(), 0, 1, 2, 0, 0.0, 0.0, nullptr, 1, nullptr);
    return cap.text();
  };
  const std::string out = drucke({{3, &gut}, {5, &ohne}, {6, &fehler}});
  EXPECT_TRUE(Contains(out, "\n    3   4.00   3.20   2.50   1.00 ╬b  0.63╬r\n")) << out;
  EXPECT_TRUE(Contains(out, "\n    5   4.00   3.20   2.50   1.00    ---\n")) << out;
  EXPECT_TRUE(Contains(out, "\n    6 ╬{╬Z}nicht nachgewiesen: " + fehler.Befund + "\n")) << out;
  EXPECT_FALSE(Contains(out, "\n    6   4.00")) << out;
  EXPECT_TRUE(Contains(out, " => Nr. 5: ╬bnicht nachgewiesen: Schubfestigkeit der Beplankung hinten f_v,d = 0╬r\n"))
      << out;
  EXPECT_TRUE(Contains(out, " => Ausnutzung der übrigen: ╬bU = 0.62 Nachweis erfüllt ╬r\n")) << out;
  EXPECT_FALSE(Contains(out, " => Ausnutzung: ")) << out;

  const std::string allein = drucke({{5, &ohne}});
  EXPECT_TRUE(Contains(allein, " => Nr. 5: ╬bnicht nachgewiesen: ")) << allein;
  EXPECT_FALSE(Contains(allein, "Ausnutzung")) << allein;
  EXPECT_FALSE(Contains(allein, "erfüllt")) << allein;
  // A wall whose other checks lack their resistance keeps this table's U.
  Holztafel_Result andere;
  andere.Zustand = kHolz_Nicht_nachgewiesen;
  andere.Grund[kHT_Schwelle] = "Querdruckbeiwert k_c,90 = 0";
  const std::string eigene = drucke({{7, &andere}});
  EXPECT_TRUE(Contains(eigene, "\n    7   4.00   3.20   2.50   1.00 ╬b  0.63╬r\n")) << eigene;
  EXPECT_TRUE(Contains(eigene, " => Ausnutzung: ╬bU = 0.62 Nachweis erfüllt ╬r\n")) << eigene;
}

// A wall none of whose checks was made (its fastener as the page refuses
// it) shows no value in any of its tables, short or full: its row is its
// number and "nicht nachgewiesen: <finding>" (before: the sides' fastener
// values, the blocks' values with "---" and the support forces as held).
TEST(HolzTabellen, WallWithoutChecksShowsNoValuesInAnyTable) {
  Holz_Daten w;
  Init_Holz_Defaults(w);
  w.Check_Anker.Schalter = 1;
  Holztafel_Result r;
  r.Zustand = kHolz_Nicht_nachgewiesen;
  r.Befund = "Verbindungsmittel hinten: Mindestabstand a1 unterschritten";
  const std::string zeile = "\n    6 ╬{╬Z}nicht nachgewiesen: " + r.Befund + "\n";
  for (const int extent : {1, 3}) {
    int tafeln = 0;
    Init_HolzResult_Tab(&tafeln, nullptr, 1, 0, extent);
    for (int table = 1; table <= tafeln; ++table) {
      Capture cap;
      Init_HolzResult_Tab(nullptr, nullptr, 1, 0, extent);
      Print_HolzResult_Tab(cap.file(), 0, table, 0, 0, 0.0, 0.0, nullptr, extent, nullptr);
      Print_HolzResult_Tab(cap.file(), 0, table, 1, 6, 4.0, 3.0, &w, extent, &r);
      Print_HolzResult_Tab(cap.file(), 0, table, 2, 0, 0.0, 0.0, nullptr, extent, nullptr);
      const std::string out = cap.text();
      EXPECT_TRUE(Contains(out, zeile)) << extent << " " << table << "\n" << out;
      std::size_t zeilen = 0;
      for (std::size_t at = out.find("\n    6 "); at != std::string::npos; at = out.find("\n    6 ", at + 1)) ++zeilen;
      std::size_t ohne = 0;
      for (std::size_t at = out.find(zeile); at != std::string::npos; at = out.find(zeile, at + 1)) ++ohne;
      EXPECT_EQ(zeilen, ohne) << extent << " " << table << "\n" << out;
      EXPECT_FALSE(Contains(out, "erfüllt")) << extent << " " << table << "\n" << out;
    }
  }
}

TEST(HolzTabellen, FailureLetter) {
  struct Case {
    int index;
    const char* text;
  };
  const Case cases[] = {{0, "V"}, {1, "S"}, {2, "B"}, {3, "unbekannt"}, {-1, "unbekannt"}};
  for (const Case& c : cases) EXPECT_STREQ(Get_Versagensart_Text(c.index), c.text) << c.index;
  // An answer stays its letter when a later call answers another one.
  const char* verbindungsmittel = Get_Versagensart_Text(0);
  const char* beulen = Get_Versagensart_Text(2);
  EXPECT_STREQ(verbindungsmittel, "V");
  EXPECT_STREQ(beulen, "B");
}

// "%5.2lf %s" in a cell of 8 characters: the number keeps at least five
// characters; a longer one gives up decimals so that the letter stays.
TEST(HolzTabellen, CapacityCell) {
  struct Case {
    double f;
    int index;
    const char* cell;
  };
  const Case cases[] = {
      {12.346, 2, "12.35 B"},     {7.5, 0, " 7.50 V"},     {1234.5, 1, "1234.5 S"},
      {123456.0, 0, "123456 V"},  {1.0e7, 1, "****** S"},  {3.0, 5, " 3.00 ?"},
  };
  for (const Case& c : cases) EXPECT_EQ(Holz_Kapazitaet_Zelle(c.f, c.index), c.cell) << c.f;
}

// Wall 5 sheathed on the front only: a row in the front table, none in the
// back table. Capacity cells (9 wide, text left-aligned in 8 after two
// blanks): 12.346 buckling "12.35 B", 7.5 fasteners " 7.50 V".
TEST(HolzTabellen, SheathingSideTables) {
  Holz_Daten d = Diaphragm_Wall(1);
  d.Beplankung_Art[0] = 15;  // no back sheathing
  d.Check_Scheibe.R_A_Seite[1] = 12.346;
  d.Check_Scheibe.Index_A[1] = 2;
  d.Check_Scheibe.R_B_Seite[1] = 7.5;
  d.Check_Scheibe.Index_B[1] = 0;
  const std::vector<std::pair<int, Holz_Daten>> rows = {{5, d}};
  EXPECT_EQ(Print_Walls(3, 1, rows), "");
  const std::string vorne = Print_Walls(3, 2, rows);
  EXPECT_TRUE(Contains(vorne, " 0 1 1\n Beplankung vorne\n Versagen durch: V = Verbindungsmittel,  S = Schub,  B = Beulen\n"))
      << vorne;
  EXPECT_TRUE(Contains(vorne, "  12.35 B    7.50 V \n")) << vorne;
  EXPECT_TRUE(Contains(vorne, "\n    5 ")) << vorne;
  EXPECT_FALSE(Contains(vorne, "Ausnutzung")) << vorne;
  // Both sides sheathed: the back table carries the main heading.
  Holz_Daten both = Diaphragm_Wall(1);
  const std::string hinten = Print_Walls(3, 1, {{6, both}});
  EXPECT_TRUE(Contains(hinten, " 1 1 1\n Wandtafel Scheibenbeanspruchung\n Beplankung hinten\n Versagen durch:")) << hinten;
}

}  // namespace
