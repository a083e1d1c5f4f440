// Document tables, result panels and property pages of masonry walls and
// piers.
#include <gtest/gtest.h>

#include "tests/capture.h"
#include "tests/distribution/chapter_golden.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "codes/annex_folders.h"
#include "codes/nad.h"
#include "common/ttool.h"
#include "common/widgets/viewarea.h"
#include "host/velkwin.h"
#include "masonry/calc_100.h"
#include "masonry/mwkmat.h"
#include "model/model_fixture.h"
#include "model/project.h"
#include "walltypes/masonry/mauerwerk.h"
#include "walltypes/requests.h"
#include "walltypes/check_context.h"
#include "walltypes/widerstand.h"

using namespace kuvo;
using kuvo_test::Model_Test;

namespace {

// Output of one printer run (UTF-8 as the document holds it in memory); a
// document text it holds is read by the print tool's reader. A table's head
// and rows without the end the chapter writes are taken with piece().
using kuvo::test::Capture;

bool Contains(const std::string& s, const std::string& part) { return s.find(part) != std::string::npos; }

Mauerwerk_Daten Typed_Record() {
  Mauerwerk_Daten r;
  Init_Mauerwerk_Defaults(&r);
  Check_Mauerwerk_Eingabe(r, 0, 1, nullptr);
  return r;
}

Mauerwerk_Daten Free_Record() {
  Mauerwerk_Daten r = Typed_Record();
  Stab_MwkOps ops = Get_Mauerwerk_Optionen(r);
  ops.Freie_Parameter = 1;
  ops.fk = 5.0;
  ops.E = 5000.0;
  ops.fb = 12.0;
  ops.fbt = 0.4;
  ops.fvk0 = 0.22;
  ops.Stossfuge_unvermoertelt = 0;
  Set_Mauerwerk_Optionen(r, ops);
  r.G_Modul = 2000.0;
  r.Wichte = 18.0;
  return r;
}

Mauerwerkswand_Result Wall_With_Umax(double umax) {
  Mauerwerkswand_Result w;
  w.Umax = umax;
  if (umax < -0.1) w.Zustand = 1;
  return w;
}

// The elements of the tests of reason rows: the typed record, a wall of
// 50 % and a wall below the minimum section, a pier of 60 % and a pier below
// the minimum section.
struct Reason_Elements {
  Mauerwerk_Daten rec;
  Mauerwerkswand_Result ok, wall;
  Mauerwerkspfeiler_Result good, pier;
};
Reason_Elements Elements_With_Reasons() {
  Reason_Elements e{Typed_Record(), Wall_With_Umax(0.5), Wall_With_Umax(-1.0), {}, {}};
  e.wall.Querschnitt_unzulaessig = Mauerwerk_Mindestquerschnitt_Grund(0, 360.0);
  e.good.N = -120.0, e.good.U = 0.6, e.good.Flags = 0x10;
  e.pier.Zustand = 1, e.pier.U = -1.0, e.pier.N = -90.0, e.pier.Flags = 0x1000 | 0x8;
  e.pier.Querschnitt_unzulaessig = Mauerwerk_Mindestquerschnitt_Grund(1, 360.0);
  return e;
}

const char* const kMaxBlockHead = "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n  maximale Ausnutzung: ";

}  // namespace

class MasonryDocTest : public Model_Test {
 protected:
  void SetUp() override {
    Model_Test::SetUp();
    Basics().Norm = 0;
    Basics().Mauerwerk_Wandmittelachse = 1;
  }
  void TearDown() override {
    Basics().Mauerwerk_Wandmittelachse = 1;
    Basics().Norm = 0;
    Model_Test::TearDown();
  }
};

// Percentage cells: u·100 rounded to whole per cent from 4/9 up (the
// tables' rounding): 0.1244 → 12.44 + 0.556 = 12.996 → 12; 0.1245 → 13.006
// → 13; 0.5 → 50; 12.5 (1250 %) is above 9.999 and shows the cap.
TEST(MasonryCells, PercentAndNumberCells) {
  struct Case {
    double u;
    bool hidden;
    const char* expected;
  } cases[] = {
      {-1.0, false, "  *** "}, {0.0, false, "  --- "},   {0.0005, false, "  --- "}, {0.1244, false, "   12 "},
      {0.1245, false, "   13 "}, {0.5, false, "   50 "}, {12.5, false, " ‗1000"},  {0.5, true, "      "},
  };
  for (const Case& c : cases) EXPECT_EQ(Mwk_Prozent_Zelle(c.u, c.hidden), c.expected) << c.u;
  struct Zahl {
    double v;
    bool hidden;
    const char* expected;
  } zahlen[] = {{0.0, false, "    --- "}, {-30.0, false, "   -30.0"}, {-16.84, false, "   -16.8"}, {5.0, true, "        "}};
  for (const Zahl& z : zahlen) EXPECT_EQ(Mwk_Zahl_Zelle(z.v, z.hidden), z.expected) << z.v;
}

// Option 1: one row per wall with U; the maximum block with the largest U.
TEST_F(MasonryDocTest, WallOption1RowsAndMaximumBlock) {
  const Mauerwerk_Daten rec = Typed_Record();
  const Mauerwerkswand_Result a = Wall_With_Umax(0.5), b = Wall_With_Umax(0.25);
  Capture c;
  Print_Mauerwerk_Ergebnisse(c.file(), 0, 1, 0, 0, 0, 0, nullptr, 1, nullptr, kuvo_test::Test_Kontext());
  Print_Mauerwerk_Ergebnisse(c.file(), 0, 1, 1, 3, 5.0, 2.75, &rec, 1, &a, kuvo_test::Test_Kontext());
  Print_Mauerwerk_Ergebnisse(c.file(), 0, 1, 1, 12, 4.0, 2.75, &rec, 1, &b, kuvo_test::Test_Kontext());
  Print_Mauerwerk_Ergebnisse_Ende(c.file(), 0, 1, 1, {&a, &b});
  const std::string t = c.text();
  EXPECT_TRUE(Contains(t, "   Nr.    U  \n    -     %  \n    3     50 \n   12     25 \n#END_OF_TEXT\n")) << t;
  EXPECT_TRUE(Contains(t, std::string(kMaxBlockHead) +
                              "╬Hmax U = 50 %╬r  ¾ 100 %  ê  Nachweis erfüllt\n#END_OF_TEXT\n"))
      << t;
}

// One failed wall (Umax −1.0) pins the running maximum: no maximum block,
// whatever the other walls give; its row shows "***".
TEST_F(MasonryDocTest, FailedWallRemovesMaximumBlock) {
  const Mauerwerk_Daten rec = Typed_Record();
  const Mauerwerkswand_Result ok = Wall_With_Umax(1.2), failed = Wall_With_Umax(-1.0);
  for (int option : {1, 2}) {
    Capture c;
    Print_Mauerwerk_Ergebnisse(c.file(), 0, 1, 0, 0, 0, 0, nullptr, option, nullptr, kuvo_test::Test_Kontext());
    Print_Mauerwerk_Ergebnisse(c.file(), 0, 1, 1, 1, 5.0, 2.75, &rec, option, &failed, kuvo_test::Test_Kontext());
    Print_Mauerwerk_Ergebnisse(c.file(), 0, 1, 1, 2, 5.0, 2.75, &rec, option, &ok, kuvo_test::Test_Kontext());
    Print_Mauerwerk_Ergebnisse_Ende(c.file(), 0, 1, option, {&failed, &ok});
    const std::string t = c.text();
    EXPECT_FALSE(Contains(t, "maximale Ausnutzung")) << option;
    if (option == 1) {
      EXPECT_TRUE(Contains(t, "    1    *** \n")) << t;
    }
  }
  // Alone, the wall of 120 % is reported as not fulfilled.
  Capture c;
  Print_Mauerwerk_Ergebnisse(c.file(), 0, 1, 0, 0, 0, 0, nullptr, 1, nullptr, kuvo_test::Test_Kontext());
  Print_Mauerwerk_Ergebnisse(c.file(), 0, 1, 1, 2, 5.0, 2.75, &rec, 1, &ok, kuvo_test::Test_Kontext());
  Print_Mauerwerk_Ergebnisse_Ende(c.file(), 0, 1, 1, {&ok});
  EXPECT_TRUE(Contains(c.text(), "╬Hmax U = 120 %╬r  > 100 %  ê  Nachweis ╬Hnicht╬r erfüllt\n"));
}

// A wall without a design call keeps the location indices −1: its rows of
// option 2 show "---" and never read the arrays (axis and elastic mode).
TEST_F(MasonryDocTest, Option2RowsOfAWallWithoutDesignCall) {
  const Mauerwerk_Daten rec = Typed_Record();
  Mauerwerkswand_Result fresh;
  fresh.Flags_Achse[0] = fresh.Flags[0][0] = 0x40;  // would be read through index −1
  ASSERT_EQ(fresh.UD_j, -1);
  {
    Capture c;
    Print_Mauerwerk_Ergebnisse(c.file(), 0, 1, 1, 4, 5.0, 2.75, &rec, 2, &fresh, kuvo_test::Test_Kontext());
    EXPECT_EQ(c.text(), "    4    ---   ---    0.0  --- \n");
  }
  Basics().Mauerwerk_Wandmittelachse = 0;
  Capture c;
  Print_Mauerwerk_Ergebnisse(c.file(), 0, 1, 1, 4, 5.0, 2.75, &rec, 2, &fresh, kuvo_test::Test_Kontext());
  // Coordinates "   ---   ---", two number cells, three percentage cells.
  const std::string none = std::string("   ---   ---") + "    --- " + "    --- " + "  --- " + "  --- " + "  --- ";
  EXPECT_EQ(c.text(), " ╬{╬L}   4  " + none + "  max U╬\\D╬r " + "   0.0" + "  --- " + "\n" +
                          " ╬{╬L 0 -1 -1 1 1}      " + none + "  max U╬\\S╬r\n");
}

// A wall whose eccentricity check is switched off has no e and no U_E: its
// option 2 cells show the dash (as for a check not made under EC 6), never
// the zeros of a result that was not computed; with the check on, the
// computed e = 5.2 cm and U_E = 10 % stand there.
TEST_F(MasonryDocTest, Option2WithoutEccentricityCheckShowsDashes) {
  Mauerwerk_Daten rec = Typed_Record();
  Stab_MwkOps ops = Get_Mauerwerk_Optionen(rec);
  ops.Nw_Exzentrizitaet = 0;
  Set_Mauerwerk_Optionen(rec, ops);
  Mauerwerkswand_Result w;
  w.e_E = 0.052;
  w.U_E = 0.10;
  for (int achse : {1, 0}) {
    Basics().Mauerwerk_Wandmittelachse = achse;
    Capture c;
    Print_Mauerwerk_Ergebnisse(c.file(), 0, 1, 1, 4, 5.0, 2.75, &rec, 2, &w, kuvo_test::Test_Kontext());
    const std::string t = c.text();
    EXPECT_FALSE(Contains(t, "   5.2")) << t;
    EXPECT_TRUE(Contains(t, std::string("     -") + "    - ")) << t;
    Mauerwerk_Daten mit = Typed_Record();
    Stab_MwkOps ein = Get_Mauerwerk_Optionen(mit);
    ein.Nw_Exzentrizitaet = 1;
    Set_Mauerwerk_Optionen(mit, ein);
    Capture d;
    Print_Mauerwerk_Ergebnisse(d.file(), 0, 1, 1, 4, 5.0, 2.75, &mit, 2, &w, kuvo_test::Test_Kontext());
    EXPECT_TRUE(Contains(d.text(), "   5.2   10 ")) << d.text();
  }
  Basics().Mauerwerk_Wandmittelachse = 1;
}

// Option 2, elastic mode, governing points (i, j) = (2, 0) for U_D and
// (0, 2) for U_S of a wall 5 m × 2.75 m: x = i/4 · 5 = 2.50 m, z = 0;
// x = 0, z = 2/2 · 2.75 = 2.75 m. The shear cell of a point without bit
// 0x40 (no shear check made) stays blank.
TEST_F(MasonryDocTest, Option2ElasticRowsShowTheGoverningPoints) {
  Basics().Mauerwerk_Wandmittelachse = 0;
  const Mauerwerk_Daten rec = Typed_Record();
  Mauerwerkswand_Result w;
  w.UD_i = 2, w.UD_j = 0, w.US_i = 0, w.US_j = 2;
  w.ny_D[2][0] = -40.0, w.nxy_D[2][0] = -12.0, w.U_D[2][0] = 0.4, w.U[2][0] = 0.4;
  w.ny_S[0][2] = -3.6, w.U_S[0][2] = 0.3, w.U[0][2] = 0.3, w.Flags[0][2] = 0x40;
  w.Umax = 0.4;
  Capture c;
  Print_Mauerwerk_Ergebnisse(c.file(), 0, 1, 1, 7, 5.0, 2.75, &rec, 2, &w, kuvo_test::Test_Kontext());
  // Row 1: number, x z, n_yy n_xy, U_D, U_S (blank: no bit 0x40 at (2, 0)), U, e, U_E.
  // Row 2: x z, n_yy n_xy, U_D, U_S, U of (0, 2).
  EXPECT_EQ(c.text(), std::string(" ╬{╬L}   7  ") + "  2.50  0.00" + "   -40.0" + "   -12.0" + "   40 " + "      " +
                          "   40 " + "  max U╬\\D╬r " + "   0.0" + "  --- " + "\n" + " ╬{╬L 0 -1 -1 1 1}      " +
                          "  0.00  2.75" + "    -3.6" + "    --- " + "  --- " + "   30 " + "   30 " +
                          "  max U╬\\S╬r\n");
}

// Piers: the maximum block shows the largest pier; a failed pier removes it
// (as a failed wall does), whatever the order.
TEST_F(MasonryDocTest, PierTableMaximumAndFailedPier) {
  const Mauerwerk_Daten rec = Typed_Record();
  Mauerwerkspfeiler_Result a, b, failed;
  a.N = -120.0, a.U = 0.6, a.Flags = 0x10;
  b.N = -80.0, b.U = 0.3, b.Flags = 0x1000;
  failed.Zustand = 1, failed.U = -1.0, failed.N = -90.0;
  const auto run = [&](const std::vector<const Mauerwerkspfeiler_Result*>& piers, int option) {
    Capture c;
    Print_Mauerwerk_Ergebnisse(c.file(), 1, 1, 0, 0, 0, 0, nullptr, option, nullptr, kuvo_test::Test_Kontext());
    int n = 20;
    for (const auto* p : piers) Print_Mauerwerk_Ergebnisse(c.file(), 1, 1, 1, n++, 0, 2.75, &rec, option, p, kuvo_test::Test_Kontext());
    Print_Mauerwerk_Ergebnisse_Ende(c.file(), 1, 1, option, {piers.begin(), piers.end()});
    return c.text();
  };
  const std::string t = run({&b, &a}, 3);
  EXPECT_TRUE(Contains(t, "   20     -80.0   30  Knicknw.\n   21    -120.0   60  Drucknw.\n")) << t;
  EXPECT_TRUE(Contains(t, "╬Hmax U = 60 %╬r  ¾ 100 %  ê  Nachweis erfüllt\n"));
  for (const auto& order : {std::vector<const Mauerwerkspfeiler_Result*>{&failed, &a},
                            std::vector<const Mauerwerkspfeiler_Result*>{&a, &failed}}) {
    const std::string f = run(order, 1);
    EXPECT_FALSE(Contains(f, "maximale Ausnutzung")) << f;
    EXPECT_TRUE(Contains(f, "   -90.0  *** \n")) << f;
  }
}

// Axis mode, option 3: the detail block of a height with its heading by the
// status bits, the forces line, the eccentricity block and the maximum.
namespace {

// A wall whose head passed the compression (25 %) and the shear check (50 %)
// under N -200 kN, M -41.667 kNm, V 40 kN (q_a 30, q_e 50 kN/m, H 40 kN).
Mauerwerkswand_Result Wall_With_Head_Checks() {
  Mauerwerkswand_Result w;
  w.Flags_Achse[0] = 0x10 | 0x40;
  w.U_D_Achse[0] = 0.25, w.U_S_Achse[0] = 0.5, w.U_Achse[0] = 0.5;
  w.N_D[0] = -200.0, w.M_D[0] = -41.667, w.qa_D[0] = 30.0, w.qe_D[0] = 50.0, w.H_D[0] = 40.0;
  w.N_S[0] = -200.0, w.M_S[0] = -41.667, w.V_S[0] = 40.0, w.qa_S[0] = 30.0, w.qe_S[0] = 50.0, w.H_S[0] = 40.0;
  return w;
}

}  // namespace

TEST_F(MasonryDocTest, Option3AxisDetailBlocks) {
  const Mauerwerk_Daten rec = Typed_Record();  // eccentricity check on
  Mauerwerkswand_Result w = Wall_With_Head_Checks();
  w.Flags_Achse[1] = 0x100;  // mid-height failed, no heading bit
  w.U_D_Achse[1] = -1.0, w.U_S_Achse[1] = -1.0, w.U_Achse[1] = -1.0;
  w.N_D[1] = -200.0, w.M_D[1] = -96.667;
  w.U_E = 0.1, w.e_E = 0.052, w.N_E = -200.0, w.M_Exz = -151.667;
  w.Zustand = 1, w.Umax = -1.0;
  Capture c;
  Print_Mauerwerk_Ergebnisse(c.file(), 0, 1, 1, 5, 5.0, 2.75, &rec, 3, &w, kuvo_test::Test_Kontext());
  const std::string t = c.text();
  const std::string blanks29(29, ' ');
  EXPECT_TRUE(Contains(t, " Mauerwerkswandergebnisse (Wand 5)\n")) << t;
  EXPECT_TRUE(Contains(t, " ╬{╬L} Drucknachweis am Wandkopf:   U╬\\D╬r =  25%  aus  N = -200.0 kN  M = -41.7 kNm\n" +
                              blanks29 + "  für  q╬\\a╬r = 30.0 kN/m  q╬\\e╬r = 50.0 kN/m  H = 40.0 kN\n"))
      << t;
  EXPECT_TRUE(Contains(t, " ╬{╬L} Schubnachweis am Wandkopf:   U╬\\S╬r =  50%  aus  N = -200.0 kN  M = -41.7 kNm  "
                          "V = 40.0 kN\n"));
  EXPECT_TRUE(Contains(t, " ╬{╬L} Ausnutzung    am Wandkopf:   U  =  50%\n"));
  // Mid-height without a heading bit: the values without a heading, the
  // check's lines a group all the same.
  EXPECT_TRUE(Contains(t, "0 0 -1 -1\n ╬{╬L} Fehler *** nicht ermittelbar *** Ausmitte zu groß, Beiwert Ñ ¾ 0 !\n" +
                              std::string(32, ' ') + "    aus  N = -200.0 kN  M = -96.7 kNm\n"))
      << t;
  EXPECT_FALSE(Contains(t, "Drucknachweis am Wandfuß")) << t;  // nothing at the foot
  EXPECT_FALSE(Contains(t, "Schubnachweis am Wandfuß")) << t;
  EXPECT_TRUE(Contains(t, "  planmäßige Exzentrizität am Wandfuß:  e = 5.2 cm (U = 10%)  aus  N = -200.0 kN  "
                          "M = -151.7 kNm\n"));
  EXPECT_FALSE(Contains(t, "maximale Ausnutzung"));  // failed wall
}

// Protocol tables: the description row of a wall and of a pier, the
// options row with "Wind" for a shear wall under wind.
TEST_F(MasonryDocTest, DescriptionAndOptionsRows) {
  Mauerwerk_Daten rec = Typed_Record();  // Mauerziegel, Vollstein, class "16", IIIa
  Stab_MwkOps ops = Get_Mauerwerk_Optionen(rec);
  ops.Windscheibe = -1.0;
  Set_Mauerwerk_Optionen(rec, ops);
  const std::string dichte = Mwk_Rohdichte_Name(ops.Rohdichteklasse);
  Capture c;
  Print_Mauerwerk_Beschreibung(c.file(), 0, 1, 1, 3, 5.0, 2.75, &rec, kuvo_test::Test_Kontext());
  Print_Mauerwerk_Beschreibung(c.file(), 0, 2, 0, 0, 0.0, 0.0, nullptr, kuvo_test::Test_Kontext());
  Print_Mauerwerk_Beschreibung(c.file(), 0, 2, 1, 3, 5.0, 2.75, &rec, kuvo_test::Test_Kontext());
  Print_Mauerwerk_Beschreibung(c.file(), 1, 1, 1, 9, 0.0, 2.75, &rec, kuvo_test::Test_Kontext());
  char row[200];
  std::snprintf(row, sizeof row, "    3   5.000 2.750  24.0 Mauerziegel      Vollstein      %-3s     16     IIIa   "
                                 "vermörtelt \n", dichte.c_str());
  const std::string t = c.text();
  EXPECT_TRUE(Contains(t, row)) << t;
  // " %4d " and "  %4s  %4s  %4s   %4s       %4s    " (pressure, buckling, shear, combined, eccentricity)
  EXPECT_TRUE(Contains(t, std::string("    3 ") + "   ja " + "   ja " + "  Wind" + "    ja " + "        ja " +
                              "    \n"))
      << t;
  EXPECT_TRUE(Contains(t, "    9   36.0  36.0 2.750 Mauerziegel")) << t;
  // The options table's note, spelt right.
  EXPECT_TRUE(Contains(t, " Schubnachweis: 'Wind'belastete Außenwände sind entsprechend gekennzeichnet.\n")) << t;
  const Mauerwerk_Daten frei = Free_Record();
  Capture f;
  Print_Mauerwerk_Beschreibung(f.file(), 0, 1, 1, 4, 5.0, 2.75, &frei, kuvo_test::Test_Kontext());
  EXPECT_EQ(f.text(), "    4   5.000 2.750  24.0 ------ frei, s. Materialparameter ------\n");
}

// Table 6, the partial safety factors: γ_M of the three situations each
// after its fixed blanks ("%5.2f" in 5 places; a wider value gives up a
// decimal and keeps its place, as every number cell does: before, it
// pushed the rest); the layout line carries the eight further numbers of
// the material tables.
TEST(MasonrySafetyFactorTable, BlockAsWritten) {
  const std::string kopf =
      "#SHOWTABLE\n"
      " 1 0 2\n"
      " Materialsicherheitsbeiwerte für Mauerwerk\n"
      " \n"
      " ╬HErläuterungen╬r: └╬\\M╬r: Sicherheitsbeiwert für Mauerwerk\n"
      " 2 0 -1 -1 2 0 0 0 0 0 0 0 1\n"
      " 20.5 36.5\n"
      " ständig+veränderlich außergewöhnlich    Erdbeben   \n"
      "          └╬\\M╬r               └╬\\M╬r               └╬\\M╬r      \n";
  struct Fall {
    double g[3];
    const char* zeile;
  } faelle[] = {
      {{1.5, 1.3, 1.2}, "         1.50             1.30             1.20     \n"},
      {{100.0, 1.3, 12.25}, "        100.0             1.30            12.25     \n"},
  };
  for (const Fall& f : faelle) {
    Capture c;
    Print_Mauerwerk_Sicherheitsbeiwerte(c.file(), f.g);
    EXPECT_EQ(c.text(), kopf + f.zeile + "#END_OF_TEXT\n") << f.g[0];
  }
}

// The walls chapter's printers take the code, the EC 6 block and the
// all-walls option from the context the chapter hands them; the project
// says the opposite of each context. The EC 6 block is set by hand:
// recommended values (variant 0), γ_M = 1.7, 1.4, 1.1.
//   DIN 1053-100: γ_M = 1.5, 1.3, 1.2 (fixed), no annex notes.
//   EC 6: γ_M of the block; with the recommended values the material
//   table's note that typed masonry follows EC 6/NA-DE, and the options
//   table's note that the two checks of the German annex only are not made.
//   Option 0 (elastic) adds the column "Zugkräfte ignorieren" to the options
//   table, option 1 (wall axis) has none.
TEST_F(MasonryDocTest, PrintersFollowTheContextHandedDinOrEc6) {
  NAD_EC6_Params ec6;
  Init_NAD_EC6_Params(&ec6);
  ec6.Variant = 0;
  ec6.GammaM_PT = 1.7, ec6.GammaM_Acc = 1.4, ec6.GammaM_EQ = 1.1;
  struct Fall {
    int norm, achse;
    const char* gamma_zeile;
    bool na_de;
  };
  const Fall faelle[] = {
      {0, 1, "         1.50             1.30             1.20     \n", false},
      {1, 0, "         1.70             1.40             1.10     \n", true},
  };
  const Mauerwerk_Daten rec = Typed_Record();
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.norm);
    Basics().Norm = 1 - f.norm;
    Basics().Mauerwerk_Wandmittelachse = 1 - f.achse;
    const Nachweis_Kontext k{f.norm,  851, *Get_NAD_EC2_Params(), *Get_NAD_EC3_Params(), *Get_NAD_EC5_Params(),
                             ec6,     f.achse};
    Capture c;
    Print_Mauerwerk_Beschreibung(c.file(), -1, 6, 0, 0, 0.0, 0.0, nullptr, k);
    Print_Mauerwerk_Beschreibung(c.file(), -1, 7, 0, 0, 0.0, 0.0, nullptr, k);
    Print_Mauerwerk_Beschreibung(c.file(), -1, 7, 1, 5, 5.0, 2.75, &rec, k);
    Print_Mauerwerk_Materialtafel_Ende(c.file(), {&rec}, k);
    Print_Mauerwerk_Beschreibung(c.file(), 0, 2, 0, 0, 0.0, 0.0, nullptr, k);
    const std::string t = c.piece();
    EXPECT_TRUE(Contains(t, f.gamma_zeile)) << t;
    EXPECT_EQ(Contains(t, "Die Materialparameter für typisiertes Mauerwerk sind nach EC 6/NA-DE (Deutschland) "
                          "ermittelt worden."),
              f.na_de)
        << t;
    EXPECT_EQ(Contains(t, "Druck/Knicken, planmäßige Exzentrizität: kein Nachweis nach EC 6, nur NA-DE"), f.na_de)
        << t;
    EXPECT_EQ(Contains(t, "Zugkräfte"), f.achse == 0) << t;
  }
}

// The check chapter ends a result table through the module's entry: the
// maximum block comes from the results of the project's masonry elements of
// the table's kind. Walls of 40 % and 70 % give "max U = 70 %" (the failed
// pier is no row of the walls' table); the piers' table, whose only row
// failed, has no block.
TEST_F(MasonryDocTest, ChapterEndTakesTheMaximumFromTheResults) {
  Objekt* w1 = Add_Wall(1, 0, 0, 5, 0, MAT_MAUERWERK, 0.24);
  Objekt* w2 = Add_Wall(2, 0, 3, 5, 3, MAT_MAUERWERK, 0.24);
  Objekt* p = Add_Column(3, 3, 4, MAT_MAUERWERK);
  w1->Eigenschaften.Result = std::make_unique<Mauerwerkswand_Result>(Wall_With_Umax(0.4));
  w2->Eigenschaften.Result = std::make_unique<Mauerwerkswand_Result>(Wall_With_Umax(0.7));
  auto failed = std::make_unique<Mauerwerkspfeiler_Result>();
  failed->Zustand = 1;
  failed->U = -1.0;
  p->Eigenschaften.Result = std::move(failed);
  const Walltype_Module* m = Get_Walltype_Module(MAT_MAUERWERK);
  ASSERT_NE(m, nullptr);
  ASSERT_NE(m->Ergebnisse.Tabelle, nullptr);
  Capture walls;
  m->Ergebnisse.Tabelle(kuvo_test::Test_Kontext(), walls.file(), 0, 1, 2, nullptr, 2.75, 1);
  EXPECT_TRUE(Contains(walls.piece(), std::string(kMaxBlockHead) +
                                         "╬Hmax U = 70 %╬r  ¾ 100 %  ê  Nachweis erfüllt\n#END_OF_TEXT\n"))
      << walls.piece();
  Capture piers;
  m->Ergebnisse.Tabelle(kuvo_test::Test_Kontext(), piers.file(), 1, 1, 2, nullptr, 2.75, 1);
  EXPECT_FALSE(Contains(piers.piece(), "maximale Ausnutzung")) << piers.piece();
}

// The options tables show what the checks do, also for records whose lines
// in the project file carry the switches of the other kind: a wall stored
// with "Druck/Knicken" 0 and "zweiachs." 1 (as a pier's record) and a pier
// stored the other way round. Right after reading, the wall's row says " ja "
// under "Druck/Knicken" and the pier's " ja " under "zweiachs."; the pier
// keeps the combined check off. The wall's check keeps that state.
TEST_F(MasonryDocTest, OptionsTablesShowTheSwitchesOfTheKindAfterReading) {
  const auto stored_as = [](Mauerwerk_Daten& rec, int kombiniert, int zweiachsig) {
    Stab_MwkOps ops = Get_Mauerwerk_Optionen(rec);
    ops.Nw_Biegung_Knicken = kombiniert;
    ops.Nw_Schiefe_Biegung = zweiachsig;
    Set_Mauerwerk_Optionen(rec, ops);
  };
  Objekt* w = Add_Wall(12, 0, 0, 5, 0, MAT_MAUERWERK, 0.24);
  w->Eigenschaften.Mauerwerk = Typed_Record();
  stored_as(w->Eigenschaften.Mauerwerk, 0, 1);
  Objekt* p = Add_Column(14, 3, 4, MAT_MAUERWERK);
  p->Eigenschaften.Mauerwerk = Typed_Record();
  stored_as(p->Eigenschaften.Mauerwerk, 1, 0);
  const std::string file = Write_Sections();
  ASSERT_TRUE(Read_Sections(file).empty());
  Objekt* wall = nullptr;
  Objekt* pier = nullptr;
  for (Objekt* o = Objekt_List().Kopf; o != nullptr; o = o->next) (o->Nummer == 12 ? wall : pier) = o;
  ASSERT_NE(wall, nullptr);
  ASSERT_NE(pier, nullptr);
  // " %4d " and "  %4s  %4s  %4s   %4s       %4s    ": pressure, buckling,
  // shear, combined, eccentricity; the pier's "  %4s  %4s  %4s \n".
  const std::string wall_row = std::string("   12 ") + "   ja " + "   ja " + "   ja " + "    ja " + "        ja " + "    \n";
  const auto rows = [&] {
    Capture c;
    Print_Mauerwerk_Beschreibung(c.file(), 0, 2, 1, 12, 5.0, 2.75, &wall->Eigenschaften.Mauerwerk, kuvo_test::Test_Kontext());
    Print_Mauerwerk_Beschreibung(c.file(), 1, 2, 1, 14, 0.0, 2.75, &pier->Eigenschaften.Mauerwerk, kuvo_test::Test_Kontext());
    return c.text();
  };
  EXPECT_EQ(rows(), wall_row + "   14    ja    ja    ja  \n");
  EXPECT_EQ(Get_Mauerwerk_Optionen(pier->Eigenschaften.Mauerwerk).Nw_Biegung_Knicken, 0);
  // The record a check works on is the one printed.
  Mauerwerkswand_Result res;
  Check_Mauerwerkswand(wall->Eigenschaften.Mauerwerk, 5.0, 2.75, -1, 0, 0, 0, &res, kuvo_test::Test_Kontext());
  Check_Mauerwerkswand(wall->Eigenschaften.Mauerwerk, 5.0, 2.75, 0, 30.0, 50.0, 40.0, &res, kuvo_test::Test_Kontext());
  ASSERT_EQ(res.Zustand, 0);
  EXPECT_EQ(rows(), wall_row + "   14    ja    ja    ja  \n");
}

// A wall whose record was left with the pier's switches (a new element from
// the defaults) gets the wall's switches from its check, and the other way
// round: the options table then says what was checked.
TEST_F(MasonryDocTest, ChecksSetTheSwitchesOfTheirKindInTheRecord) {
  Mauerwerk_Daten wall = Typed_Record();
  Check_Mauerwerk_Eingabe(wall, 1, 1, nullptr);  // the reader's last call: pier settings
  ASSERT_EQ(Get_Mauerwerk_Optionen(wall).Nw_Biegung_Knicken, 0);
  Mauerwerkswand_Result w;
  Check_Mauerwerkswand(wall, 5.0, 2.75, -1, 0, 0, 0, &w, kuvo_test::Test_Kontext());
  EXPECT_EQ(Get_Mauerwerk_Optionen(wall).Nw_Biegung_Knicken, 1);
  EXPECT_EQ(Get_Mauerwerk_Optionen(wall).Nw_Schiefe_Biegung, 0);
  Capture c;
  Print_Mauerwerk_Beschreibung(c.file(), 0, 2, 1, 5, 5.0, 2.75, &wall, kuvo_test::Test_Kontext());
  EXPECT_EQ(c.text(), std::string("    5 ") + "   ja " + "   ja " + "   ja " + "    ja " + "        ja " + "    \n");
  Mauerwerk_Daten pier = Typed_Record();  // wall settings
  Mauerwerkspfeiler_Result p;
  Check_Mauerwerkspfeiler(pier, 2.75, -1, 0, &p, kuvo_test::Test_Kontext());
  EXPECT_EQ(Get_Mauerwerk_Optionen(pier).Nw_Biegung_Knicken, 0);
  EXPECT_EQ(Get_Mauerwerk_Optionen(pier).Nw_Schiefe_Biegung, 1);
}

// A masonry element gets the switches of its kind as it is made, not only
// at its first calculation: the defaults record holds those of the kind its
// input check ran for last (a pier's: "Druck/Knicken" off, "zweiachs." on).
// Worked from the defaults (typed masonry, compression, buckling, shear and
// eccentricity checks on, axis mode):
//   wall  options row: Druck ja, Knick ja, Schub ja, Druck/Knicken ja,
//                      planmäßige Exzentrizität ja
//   pier  options row: Druck ja, Knick ja, zweiachs. ja
// for a new element (the defaults as a wall or as a column) and for an
// imported one (Create_Wandscheibe, Create_Pendelstuetze).
TEST_F(MasonryDocTest, NewAndImportedElementsCarryTheSwitchesOfTheirKind) {
  ASSERT_EQ(Default_Eigenschaften().Material, MAT_MAUERWERK);
  ASSERT_EQ(Get_Mauerwerk_Optionen(Default_Eigenschaften().Mauerwerk).Nw_Biegung_Knicken, 0);  // the pier's
  const std::string wall_row =
      std::string("    5 ") + "   ja " + "   ja " + "   ja " + "    ja " + "        ja " + "    \n";
  const std::string pier_row = "    6    ja    ja    ja  \n";
  const auto wall_options = [&](const Objekt& o) {
    Capture c;
    Print_Mauerwerk_Beschreibung(c.file(), 0, 2, 1, 5, 5.0, 2.75, &o.Eigenschaften.Mauerwerk, kuvo_test::Test_Kontext());
    return c.text();
  };
  const auto pier_options = [&](const Objekt& o) {
    Capture c;
    Print_Mauerwerk_Beschreibung(c.file(), 1, 2, 1, 6, 0.0, 2.75, &o.Eigenschaften.Mauerwerk, kuvo_test::Test_Kontext());
    return c.text();
  };
  struct Fall {
    const char* wie;
    Objekt* o;
    bool pier;
  };
  Default_Eigenschaften().Stuetze = 0;
  Objekt* new_wall = New_Objekt();
  Default_Eigenschaften().Stuetze = 1;
  Objekt* new_pier = New_Objekt();
  Default_Eigenschaften().Stuetze = 0;
  Create_Wandscheibe(7, 0, 0, 5, 0, Default_Eigenschaften());
  Create_Pendelstuetze(8, 2, 2, Default_Eigenschaften());
  Objekt* imported_wall = nullptr;
  Objekt* imported_pier = nullptr;
  for (Objekt* o = Objekt_List().Kopf; o != nullptr; o = o->next) {
    if (o->Nummer == 7) imported_wall = o;
    if (o->Nummer == 8) imported_pier = o;
  }
  ASSERT_NE(imported_wall, nullptr);
  ASSERT_NE(imported_pier, nullptr);
  const Fall faelle[] = {{"new wall", new_wall, false},
                         {"new pier", new_pier, true},
                         {"imported wall", imported_wall, false},
                         {"imported pier", imported_pier, true}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.wie);
    const Stab_MwkOps ops = Get_Mauerwerk_Optionen(f.o->Eigenschaften.Mauerwerk);
    EXPECT_EQ(ops.Nw_Biegung_Knicken, f.pier ? 0 : 1);
    EXPECT_EQ(ops.Nw_Schiefe_Biegung, f.pier ? 1 : 0);
    if (f.pier)
      EXPECT_EQ(pier_options(*f.o), pier_row);
    else
      EXPECT_EQ(wall_options(*f.o), wall_row);
  }
  // A change of kind written through the model's hook follows the kind.
  Objekt_Eigenschaften block = new_pier->Eigenschaften;
  block.Stuetze = 0;
  Set_Objektart_Schalter(block);
  EXPECT_EQ(Get_Mauerwerk_Optionen(block.Mauerwerk).Nw_Biegung_Knicken, 1);
  EXPECT_EQ(Get_Mauerwerk_Optionen(block.Mauerwerk).Nw_Schiefe_Biegung, 0);
}

// ---- EC 6 with the recommended values -------------------------------------------
//
// The planned-eccentricity limitation at the wall foot and the combined check
// of bending and buckling are rules of the German national annex only: under
// the annex set «EC-Standardparameter» the engine makes neither. The tables
// must then say "not made" where they showed e 0.0 cm, 0 % and "ja".
class MasonryRecommendedValuesTest : public MasonryDocTest {
 protected:
  void SetUp() override {
    MasonryDocTest::SetUp();
    kuvo_test::Use_Delivered_Annexes(dir_);
    Basics().Norm = 1;  // Eurocodes
  }
  void TearDown() override {
    kuvo_test::Forget_Delivered_Annexes();
    MasonryDocTest::TearDown();
  }
};

// Wall l = 5 m, h = 2.75 m (axis mode), qa = qe = 30 kN/m, H = 40 kN, the
// eccentricity pass of the Eurocodes (situation 115), by hand:
//   N = −(30 + 30)/2 · 5 = −150 kN;  M = 0 at the head (qa = qe),
//   at the foot M − H·h = 0 − 40 · 2.75 = −110 kNm
//   e = 110 / 150 = 0.7333 m = 73.3 cm;  l/3 = 1.6667 m;  U = 0.7333/1.6667 = 0.44
// German annex: the cells "73.3" and "44", the detail line with these values,
// the options table "ja". Recommended values: no value was computed: the
// cells "-", the detail line "kein Nachweis nach EC 6, nur NA-DE" without
// forces, "nein" under "Druck/Knicken" and "planmäßige Exzentrizität" and the
// note on both.
TEST_F(MasonryRecommendedValuesTest, ChecksOfTheGermanAnnexOnlyAreMarkedAsNotMade) {
  const std::string note = "kein Nachweis nach EC 6, nur NA-DE";
  struct Fall {
    const char* annex;
    bool entfaellt;
    const char* option2_tail;  // e and U_E cells at the row's end
    const char* detail;        // the eccentricity block's line
    const char* options_row;   // " %4d " and the five switch cells
  };
  const Fall faelle[] = {
      {"Deutschland", false, "   73.3   44 \n",
       "  planmäßige Exzentrizität am Wandfuß:  e = 73.3 cm (U = 44%)  aus  N = -150.0 kN  M = -110.0 kNm\n",
       "    5    ja    ja    ja     ja         ja     \n"},
      {"EC-Standardparameter", true, "     -    - \n",
       "  planmäßige Exzentrizität am Wandfuß:  kein Nachweis nach EC 6, nur NA-DE\n",
       "    5    ja    ja    ja    nein       nein    \n"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.annex);
    Set_Activ_NAD(f.annex);
    ASSERT_STREQ(Activ_NADName(), f.annex);
    EXPECT_EQ(Mauerwerk_nur_NA_DE_entfaellt(kuvo_test::Test_Kontext()), f.entfaellt);
    Mauerwerk_Daten rec = Typed_Record();
    Mauerwerkswand_Result w;
    Check_Mauerwerkswand(rec, 5.0, 2.75, -1, 0, 0, 0, &w, kuvo_test::Test_Kontext());
    Check_Mauerwerkswand(rec, 5.0, 2.75, 115, 30.0, 30.0, 40.0, &w, kuvo_test::Test_Kontext());
    ASSERT_EQ(w.Zustand, 0);

    Capture mittel;
    Print_Mauerwerk_Ergebnisse(mittel.file(), 0, 1, 0, 0, 0, 0, nullptr, 2, nullptr, kuvo_test::Test_Kontext());
    Print_Mauerwerk_Ergebnisse(mittel.file(), 0, 1, 1, 5, 5.0, 2.75, &rec, 2, &w, kuvo_test::Test_Kontext());
    const std::string t2 = mittel.piece();
    EXPECT_TRUE(Contains(t2, f.option2_tail)) << t2;
    EXPECT_EQ(Contains(t2, "(" + note + ")"), f.entfaellt) << t2;
    EXPECT_FALSE(Contains(t2, "    0.0  --- \n")) << t2;

    Capture detail;
    Print_Mauerwerk_Ergebnisse(detail.file(), 0, 1, 1, 5, 5.0, 2.75, &rec, 3, &w, kuvo_test::Test_Kontext());
    const std::string t3 = detail.piece();
    EXPECT_TRUE(Contains(t3, f.detail)) << t3;
    EXPECT_FALSE(Contains(t3, "e = 0.0 cm")) << t3;
    // The forces line follows the values only.
    EXPECT_EQ(Contains(t3, std::string(38, ' ') + "  für  q╬\\a╬r = 30.0 kN/m  q╬\\e╬r = 30.0 kN/m  H = 40.0 kN\n"),
              !f.entfaellt)
        << t3;

    Capture optionen;
    Print_Mauerwerk_Beschreibung(optionen.file(), 0, 2, 0, 0, 0, 0, nullptr, kuvo_test::Test_Kontext());
    Print_Mauerwerk_Beschreibung(optionen.file(), 0, 2, 1, 5, 5.0, 2.75, &rec, kuvo_test::Test_Kontext());
    const std::string t4 = optionen.piece();
    EXPECT_TRUE(Contains(t4, f.options_row)) << t4;
    EXPECT_EQ(Contains(t4, " Druck/Knicken, planmäßige Exzentrizität: " + note + "\n"), f.entfaellt) << t4;
  }
}

// Material table (table 7): the row of free parameters as entered; under
// DIN never a "*" nor the footnote; under EC 6 a typed classification
// whose f_k the library takes from the DIN tables gets "*" and the
// footnote, free parameters never.
TEST_F(MasonryDocTest, MaterialTableRowsAndSubstitutionMark) {
  const Mauerwerk_Daten frei = Free_Record();
  const auto table = [&](const std::vector<const Mauerwerk_Daten*>& recs) {
    Capture c;
    Print_Mauerwerk_Beschreibung(c.file(), -1, 7, 0, 0, 0, 0, nullptr, kuvo_test::Test_Kontext());
    int n = 1;
    for (const auto* r : recs) Print_Mauerwerk_Beschreibung(c.file(), -1, 7, 1, n++, 5.0, 2.75, r, kuvo_test::Test_Kontext());
    Print_Mauerwerk_Materialtafel_Ende(c.file(), recs, kuvo_test::Test_Kontext());
    return c.text();
  };
  // Find a mortar group for which EC 6 gives no f_k (the library's rule).
  Basics().Norm = 1;
  Get_NAD_EC6_Params()->Variant = 0;
  const Mwk_Regeln ec6 = Mwk_Regeln_des_Codes(22, Get_NAD_EC6_Params());
  Mauerwerk_Daten ersatz = Typed_Record();
  bool found = false;
  for (int m = 0; m < kMwk_Moertel && !found; ++m) {
    Stab_MwkOps ops = Get_Mauerwerk_Optionen(ersatz);
    int w = 0;
    Calc_Mwk_fk(ec6, ops.Festigkeitsklasse, m, ops.Steinsorte, ops.Lochbild, -1, ops.fk_Abminderung, nullptr, &w);
    if (w != 0) {
      ops.Moertelgruppe = m;
      Set_Mauerwerk_Optionen(ersatz, ops);
      found = true;
    }
  }
  ASSERT_TRUE(found);
  Stab_MwkOps frei_ersatz_ops = Get_Mauerwerk_Optionen(frei);
  frei_ersatz_ops.Moertelgruppe = Get_Mauerwerk_Optionen(ersatz).Moertelgruppe;
  Mauerwerk_Daten frei_ersatz = frei;
  Set_Mauerwerk_Optionen(frei_ersatz, frei_ersatz_ops);

  std::string t = table({&frei_ersatz, &ersatz});
  EXPECT_TRUE(Contains(t, "#SHOWTABLE\n 1 1 3\n Materialparameter für Mauerwerk\n")) << t;
  EXPECT_TRUE(Contains(t, " Die Materialparameter für typisiertes Mauerwerk sind nach EC 6/NA-DE"));
  EXPECT_TRUE(Contains(t, "    1      5.00  5000.0  2000.0   12.00    0.40    0.22   vermörtelt   18.00\n")) << t;
  EXPECT_TRUE(Contains(t, "    2  ")) << t;
  EXPECT_TRUE(Contains(t, "  *\n#END_OF_TEXT\n#SHOWTABLE\n 0 0 0\n0 0 -1 -1\n *)  Die Druckfestigkeit")) << t;

  Basics().Norm = 0;
  t = table({&frei_ersatz, &ersatz});
  EXPECT_TRUE(Contains(t, "#SHOWTABLE\n 1 1 2\n Materialparameter für Mauerwerk\n")) << t;
  EXPECT_FALSE(Contains(t, "  *\n")) << t;
  EXPECT_FALSE(Contains(t, "*)  Die Druckfestigkeit"));
}

// ---- f_k of a catalogue unit ----------------------------------------------------
//
// The masonry of a unit of the catalogue (the options' catalogue place) has
// one f_k: the input check derives it with the unit, the material table
// prints that value, the check's material and the stiffness (E = K_E · f_k,
// G = E / (2·(1 + ν))) take it. The input check, the stiffness and the
// table's "*" derived f_k as if no unit were named, while the engine took
// the unit: the document printed another f_k than the check used, and a
// unit with approval strengths was checked with that printed value instead
// of its approval's.
// The Eurocodes with the delivered annex sets, as above, the German annex
// active.
class MasonryCatalogueUnitTest : public MasonryRecommendedValuesTest {
 protected:
  void SetUp() override {
    MasonryRecommendedValuesTest::SetUp();
    Set_Activ_NAD("Deutschland");
  }
};

// EN 1996-1-1, Eq. (3.1): f_k = K · f_b^α · f_m^β with the parameters of the
// German annex (NCI to 3.6.1.2); f_b of the strength class by the annex's
// table ("4" 5, "6" 7.5, "16" 20, "20" 25 N/mm²), f_m of the mortar (IIIa
// 20, thin-bed DM 10 N/mm²); E = K_E · f_k (K_E: clay 1100, calcium-silicate
// 950), G = E / (2·(1 + ν)) with ν = 0.1 for both:
//   no catalogue unit, perforated clay, IIIa, "16": no rule names the unit,
//     that of similar perforated clay units: f_b = 20 ≥ 10: K = 0.79,
//     α = 0.585, β = 0.162
//     f_k = 0.79 · 20^0.585 · 20^0.162 = 0.79 · 20^0.747 = 0.79 · 9.3728 = 7.40
//     E = 1100 · 7.4045 = 8145.0;  G = 8145.0 / 2.2 = 3702.3
//   "Leichthochlochziegel W mit Lochung B" (clay place 5, unit 4), IIIa, "16":
//     f_b = 20 ≥ 10: K = 0.63, α = 0.585, β = 0.162, f_b at most 15
//     f_k = 0.63 · 15^0.585 · 20^0.162 = 0.63 · 4.8754 · 1.6247 = 4.99
//     E = 1100 · 4.9902 = 5489.3;  G = 2495.1          (printed before: 7.40, 8145.0)
//   "KS-R-Planelemente" (calcium-silicate place 7), solid, DM, "20":
//     K = 1.7, α = 0.63, β = 0, f_b = 25 ≤ 35
//     f_k = 1.7 · 25^0.63 = 1.7 · 7.5981 = 12.92
//     E = 950 · 12.9167 = 12270.9;  G = 5577.7         (printed before: 0.8 · 25^0.8 = 10.51)
//   "Poroton-Planhochlochziegel-T" (clay place 19, unit 17, approval
//     Z-17.1-678), DM, "6": the approval's f_k = 3.10
//     E = 1100 · 3.1 = 3410.0;  G = 1550.0             (printed and checked before: the rule of
//                                                        similar units, 0.70 · 7.5^0.605 · 10^0.189 = 3.66)
//   "Poroton-Planhochlochziegel-T10" (clay place 21, unit 19), DM, "4": its
//     approval gives no f_k for class "4": not determinable (checked
//     before with 0.70 · 5^0.605 · 10^0.189 = 2.86)
TEST_F(MasonryCatalogueUnitTest, PrintedFkIsTheFkTheCheckAndTheStiffnessUse) {
  struct Fall {
    const char* unit;
    int sorte, platz, lochbild, moertel, klasse;
    double fk, E, G;  // MN/m², by hand; fk 0: not determinable
  };
  const Fall faelle[] = {
      {"keiner", Mwk_Mauerziegel, -1, Mwk_Hochlochstein, Mwk_MG_IIIa, 6, 7.4045, 8145.0, 3702.3},
      {"HLzW", Mwk_Mauerziegel, 5, Mwk_Hochlochstein, Mwk_MG_IIIa, 6, 4.9902, 5489.3, 2495.1},
      {"KS XL", Mwk_Kalksandstein, 7, Mwk_Vollstein, Mwk_MG_DM, 7, 12.9167, 12270.9, 5577.7},
      {"Plan-T", Mwk_Mauerziegel, 19, Mwk_Hochlochstein, Mwk_MG_DM, 2, 3.1, 3410.0, 1550.0},
      {"T10", Mwk_Mauerziegel, 21, Mwk_Hochlochstein, Mwk_MG_DM, 1, 0.0, 0.0, 0.0},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.unit);
    Mauerwerk_Daten rec;
    Init_Mauerwerk_Defaults(&rec);
    Stab_MwkOps ops = Get_Mauerwerk_Optionen(rec);
    ops.Steinsorte = f.sorte;
    ops.Katalogstein = f.platz;
    ops.Lochbild = f.lochbild;
    ops.Moertelgruppe = f.moertel;
    ops.Festigkeitsklasse = f.klasse;
    Set_Mauerwerk_Optionen(rec, ops);
    std::string message;
    const int antwort = Check_Mauerwerk_Eingabe(rec, 1, 0, &message);
    ops = Get_Mauerwerk_Optionen(rec);

    // The check's material: the engine's run on the options the input
    // check leaves in the record, as the check hands them.
    Data_Mwk100 d{};
    Init_Data_Mwk100(&d);
    d.Halterung = 1;
    d.Pfeiler = 1;
    d.Hoehe = 2.75;
    d.Laenge = 0.365;
    d.Dicke = 36.5;
    Copy_Stab_MwkOps(&ops, &d.Optionen);
    Add_Last_Mwk100(&d, 0, Last_Mwk100{0, -100.0, 0.0, 0.0, 0.0, 0.0});
    Mwk100_Nachweise druck;
    druck.Druck = true;
    const Lauf_Mwk100 lauf = Calc_Mwk100(d, druck, Mauerwerk_Regeln_des_Projekts());
    const Mauerwerk_Steifigkeit steif = Get_Mauerwerk_Steifigkeit_Stuetze(rec);

    if (f.fk == 0.0) {
      EXPECT_EQ(antwort, 1);
      EXPECT_EQ(message, "Eingabedaten überprüfen - Mauerwerksfestigkeit nicht ermittelbar\n");
      EXPECT_EQ(lauf.Antwort, 1);  // no material to check with
      EXPECT_EQ(steif.E, 0.0);
      continue;
    }
    ASSERT_EQ(antwort, 0) << message;
    EXPECT_NEAR(ops.fk, f.fk, 0.00005);
    EXPECT_NEAR(ops.E, f.E, 0.05);
    EXPECT_NEAR(rec.G_Modul, f.G, 0.05);
    ASSERT_EQ(lauf.Antwort, 0);
    EXPECT_DOUBLE_EQ(lauf.Ergebnis.Material.fk, ops.fk);
    EXPECT_DOUBLE_EQ(lauf.Ergebnis.Material.E, ops.E);
    EXPECT_DOUBLE_EQ(steif.E, 1000.0 * ops.E);  // kN/m²

    // The material table prints the values the check used, without "*".
    Capture c;
    Print_Mauerwerk_Beschreibung(c.file(), -1, 7, 1, 12, 1.0, 2.75, &rec, kuvo_test::Test_Kontext());
    const std::string zeile = c.text();
    EXPECT_TRUE(Contains(zeile, Format_String("   12  %8.2f%8.1f%8.1f", f.fk, f.E, f.G))) << zeile;
    EXPECT_FALSE(Contains(zeile, "  *")) << zeile;
  }
}

// ---- Panels -------------------------------------------------------------------

namespace {

std::vector<std::string> Texts(const std::vector<Mauerwerk_Panel_Text>& t) {
  std::vector<std::string> out;
  for (const auto& e : t) out.push_back(e.text);
  return out;
}

}  // namespace

// Axis mode: headings by the status bits; head and foot without bit 0x10
// have no compression part; the governing value is bold; a failed height
// shows the red error text.
TEST_F(MasonryDocTest, AxisPanelTexts) {
  const Mauerwerk_Daten rec = Typed_Record();
  Mauerwerkswand_Result w;
  w.Flags_Achse[0] = 0x10;
  w.U_D_Achse[0] = 0.42, w.U_S_Achse[0] = 0.0;
  w.Flags_Achse[1] = 0x10000;
  w.U_D_Achse[1] = 0.57, w.U_S_Achse[1] = 0.2;
  w.Flags_Achse[2] = 0;  // no compression part at the foot
  w.U_S_Achse[2] = -1.0;
  w.Flags_Achse[2] |= 0x20000;
  w.U_E = 0.0;
  w.Umax = 0.57;
  Mauerwerk_Panel_Daten p{2.75, &rec, &w};
  const auto t = Mauerwerkswand_Panel_Texte(p);
  EXPECT_EQ(Texts(t), (std::vector<std::string>{
                          "Drucknachweis am Wandkopf:", "Ausnutzung:", "42%", "Schubnachweis am Wandkopf:",
                          "keine Schubbeanspruchung", "Druck/Knicken in Wandmitte:", "Ausnutzung:", "57%",
                          "Schubnachweis in Wandmitte:", "Ausnutzung:", "20%", "Schubnachweis am Wandfuß:",
                          "*** Fehler *** Ausmitte zu groß !", "planmäßige Exzentrizität am Wandfuß:",
                          "keine Momentenbeanspruchung"}));
  EXPECT_FALSE(t[2].fett);
  EXPECT_TRUE(t[7].fett);   // 57 % is Umax
  EXPECT_TRUE(t[12].rot);
  // Spacing: heading, value 18 lower, next part 40 (compression) or 50 (shear) lower.
  EXPECT_EQ(t[1].y - t[0].y, 18);
  EXPECT_EQ(t[3].y - t[0].y, 40);
  EXPECT_EQ(t[5].y - t[3].y, 50);
}

// Elastic mode: 5 × 3 cells of compression and shear; the governing points
// underlined; only the buckling check on: head and foot rows empty.
TEST_F(MasonryDocTest, ElasticPanelTexts) {
  Mauerwerk_Daten rec = Typed_Record();
  Mauerwerkswand_Result w;
  w.Wandmittelachse = 0;  // the result of elastic checks
  w.U_D[1][2] = 0.35, w.UD_i = 1, w.UD_j = 2;
  w.U_S[3][0] = -1.0, w.US_i = 3, w.US_j = 0;
  Mauerwerk_Panel_Daten p{2.75, &rec, &w};
  auto t = Mauerwerkswand_Panel_Texte(p);
  ASSERT_EQ(t.size(), 30u);
  EXPECT_EQ(t[2 * (1 * 3 + 2)].text, "35%");
  EXPECT_TRUE(t[2 * (1 * 3 + 2)].unterstrichen);
  EXPECT_EQ(t[2 * (3 * 3 + 0) + 1].text, "-1");
  EXPECT_FALSE(t[2 * (3 * 3 + 0) + 1].unterstrichen);  // not above −0.1
  EXPECT_EQ(t[0].text, "0%");
  Stab_MwkOps ops = Get_Mauerwerk_Optionen(rec);
  ops.Nw_Druck = 0;
  ops.Nw_Schub = 0;
  Set_Mauerwerk_Optionen(rec, ops);
  t = Mauerwerkswand_Panel_Texte(p);
  EXPECT_EQ(t.size(), 5u);  // mid-height row only
  // No record or no result: nothing.
  Mauerwerk_Panel_Daten leer{2.75, nullptr, &w};
  EXPECT_TRUE(Mauerwerkswand_Panel_Texte(leer).empty());
}

TEST_F(MasonryDocTest, PierPanelText) {
  const Mauerwerk_Daten rec = Typed_Record();
  Mauerwerkspfeiler_Result r;
  r.U = 0.734;
  Mauerwerk_Panel_Daten p{2.75, &rec, &r};
  EXPECT_EQ(Texts(Mauerwerkspfeiler_Panel_Texte(p)), std::vector<std::string>{"73%"});
  r.U = -1.0;
  EXPECT_EQ(Texts(Mauerwerkspfeiler_Panel_Texte(p)), std::vector<std::string>{"-1"});
}

// ---- Pages --------------------------------------------------------------------

TEST(MasonryPages, ErrorLinesOfTheMessageBox) {
  struct Case {
    const char* message;
    std::vector<std::string> lines;
  } cases[] = {
      {"Wand: Eingabedaten überprüfen - Wanddicke\n", {"Wand: Eingabedaten überprüfen - Wanddicke"}},
      {"ohne Zeilenende", {}},
      {"a\nb\nc\nd\ne\nf\ng\n", {"a", "b", "c", "d", "e", "f"}},
      {"kurz\n", {"kurz"}},
  };
  for (const Case& c : cases) EXPECT_EQ(Mauerwerk_Fehlerzeilen(c.message), c.lines) << c.message;
  const std::string lang = "x\n" + std::string(80, 'y') + "\nz\n";
  EXPECT_EQ(Mauerwerk_Fehlerzeilen(lang), std::vector<std::string>{"x"});
}

// EA of a pier 36 × 36 cm with E = 5 100 000 kN/m²:
//   5 100 000 · 0.36 · 0.36 = 660 960 kN = 660.960 MN
TEST(MasonryPages, PierEA) { EXPECT_NEAR(Mauerwerkspfeiler_EA(5100000.0, 36.0, 36.0), 660.96, 1e-9); }

class MasonryPagesTest : public Model_Test {
 protected:
  void SetUp() override {
    Model_Test::SetUp();
    Basics().Norm = 0;
    for (int i = 0; i < kMaxViewAreas; ++i) Release_Scrollable_Area(i);
    kuvo::host::Reset_Host(1280, 1024);
    Define_Prop_Sheet_(0, 0, 1279, 1023, 1, 0, "Test", 0);
    area_ = Create_Scrollable_Area(0, 0, 760, 600, 0, 1);
    ASSERT_GE(area_, 0);
  }
  void TearDown() override {
    for (int i = 0; i < kMaxViewAreas; ++i) Release_Scrollable_Area(i);
    Basics().Mauerwerk_Wandmittelachse = 1;
    Model_Test::TearDown();
  }
  std::vector<std::string> Texts() const {
    std::vector<std::string> out;
    for (const auto& it : View_Area_Record(area_)->items)
      if (it->kind == Item_Kind::Text) out.push_back(it->text);
    return out;
  }
  int area_ = -1;
};

// Free parameters and thickness 0: the box "Fehler Steifigkeit" with the
// thickness message; the fields bind the record.
TEST_F(MasonryPagesTest, WallMaterialPageShowsThicknessError) {
  Mauerwerk_Daten rec = Free_Record();
  rec.Dicke = 0.0;
  Fill_Mauerwerkswand_Material_Page(area_, rec);
  const auto t = Texts();
  const auto has = [&](const std::string& s) { return std::find(t.begin(), t.end(), s) != t.end(); };
  EXPECT_TRUE(has("Fehler Steifigkeit"));
  EXPECT_TRUE(has("Wand: Eingabedaten überprüfen - Wanddicke"));
  EXPECT_TRUE(has("Schubmodul"));
  EXPECT_TRUE(has("Wichte der Wand"));
  EXPECT_EQ(rec.Dicke, 0.0);  // reported, not repaired
  int fields = 0;
  bool dicke = false;
  for (const auto& it : View_Area_Record(area_)->items)
    if (it->kind == Item_Kind::Number_Field) {
      ++fields;
      if (it->number == &rec.Dicke) dicke = true;
    }
  EXPECT_EQ(fields, 8);  // seven parameters and the thickness
  EXPECT_TRUE(dicke);
  rec.Dicke = 24.0;
  Fill_Mauerwerkswand_Material_Page(area_, rec);
  const auto t2 = Texts();
  EXPECT_EQ(std::find(t2.begin(), t2.end(), "Fehler Steifigkeit"), t2.end());
}

// The material chosen on the material page wins over the library's page
// copy of the check options; the all-walls option is taken on OK.
TEST_F(MasonryPagesTest, ApplyKeepsTheMaterialPageAndTakesTheAxisOption) {
  Mauerwerk_Daten rec = Typed_Record();
  Basics().Mauerwerk_Wandmittelachse = 1;
  Init_Mauerwerk_Props(rec);
  Stab_MwkOps ops = Get_Mauerwerk_Optionen(rec);
  ops.Steinsorte = 1;        // Kalksandstein, chosen on the material page
  ops.Festigkeitsklasse = 3;
  ops.Freie_Parameter = 1;
  ops.fk = 7.5;
  Set_Mauerwerk_Optionen(rec, ops);
  Mauerwerk_Seite_Wandmittelachse() = 0;
  EXPECT_EQ(Basics().Mauerwerk_Wandmittelachse, 1);  // not before OK
  Apply_Mauerwerk_Props(rec);
  const Stab_MwkOps after = Get_Mauerwerk_Optionen(rec);
  EXPECT_EQ(after.Steinsorte, 1);
  EXPECT_EQ(after.Festigkeitsklasse, 3);
  EXPECT_EQ(after.Freie_Parameter, 1);
  EXPECT_EQ(after.fk, 7.5);
  EXPECT_EQ(Basics().Mauerwerk_Wandmittelachse, 0);
}

// A catalogue unit is a unit of its kind: a new kind chosen on the material
// page leaves it (-1, typed masonry of the new kind), since the same place
// of another group names another unit ("HLzB" at clay place 3, "KS-R
// Blocksteine" at calcium-silicate place 3). The sheet of the same kind
// writes back the place it got.
TEST_F(MasonryPagesTest, ANewUnitKindLeavesTheCatalogueUnit) {
  for (const int sorte : {0, 1}) {
    Mauerwerk_Daten rec = Typed_Record();
    Stab_MwkOps ops = Get_Mauerwerk_Optionen(rec);
    ops.Steinsorte = 0;
    ops.Katalogstein = 3;
    Set_Mauerwerk_Optionen(rec, ops);
    Init_Mauerwerk_Props(rec);
    ops = Get_Mauerwerk_Optionen(rec);
    ops.Steinsorte = sorte;  // chosen on the material page
    Set_Mauerwerk_Optionen(rec, ops);
    Apply_Mauerwerk_Props(rec);
    EXPECT_EQ(Get_Mauerwerk_Optionen(rec).Steinsorte, sorte);
    EXPECT_EQ(Get_Mauerwerk_Optionen(rec).Katalogstein, sorte == 0 ? 3 : -1) << sorte;
  }
}

// The creep values of the options, which no page of this program shows,
// when the material page chooses another unit kind: the code's follow the
// new kind (DIN 1053-100 Tab. 2: clay units φ∞ 1.0, calcium silicate 1.5;
// λc 10), values of the record's own as a project file holds them (φ∞ 3
// with λc 20, or 0 for no creep) stay, and so they do on a sheet confirmed
// unchanged. They were replaced by the new kind's values, and the reader
// had already replaced them by the unit's.
TEST_F(MasonryPagesTest, ANewUnitKindKeepsTheRecordsOwnCreepValues) {
  ASSERT_EQ(Mauerwerk_Bibliothekscode(), 9);  // DIN 1053-100
  struct Fall {
    double phi, lambda;      // as the file holds them (clay units, IIIa)
    double phi_neu, lambda_neu;  // after calcium silicate is chosen
  };
  const Fall faelle[] = {{1.0, 10.0, 1.5, 10.0}, {3.0, 20.0, 3.0, 20.0}, {0.0, 10.0, 0.0, 10.0}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.phi);
    for (const int sorte : {0, 1}) {
      Mauerwerk_Daten rec = Typed_Record();
      Stab_MwkOps ops = Get_Mauerwerk_Optionen(rec);
      ASSERT_EQ(ops.Steinsorte, 0);
      ops.phi_Ende = f.phi;
      ops.Grenzschlankheit = f.lambda;
      Set_Mauerwerk_Optionen(rec, ops);
      rec.Kriechwerte_nach_Norm = f.phi != f.phi_neu;  // the code's follow the new kind
      // Through the project file, as a new start reads it.
      std::FILE* file = std::tmpfile();
      ASSERT_NE(file, nullptr);
      Write_Mauerwerk_Daten(file, rec, 1);
      std::rewind(file);
      Mauerwerk_Daten gelesen = Typed_Record();
      int achse = 0;
      ASSERT_TRUE(Read_Mauerwerk_Daten(file, gelesen, achse, 0));
      std::fclose(file);
      EXPECT_EQ(Get_Mauerwerk_Optionen(gelesen).phi_Ende, f.phi);
      EXPECT_EQ(Get_Mauerwerk_Optionen(gelesen).Grenzschlankheit, f.lambda);
      Init_Mauerwerk_Props(gelesen);
      ops = Get_Mauerwerk_Optionen(gelesen);
      ops.Steinsorte = sorte;  // chosen on the material page
      Set_Mauerwerk_Optionen(gelesen, ops);
      Apply_Mauerwerk_Props(gelesen);
      EXPECT_EQ(Get_Mauerwerk_Optionen(gelesen).phi_Ende, sorte == 0 ? f.phi : f.phi_neu) << sorte;
      EXPECT_EQ(Get_Mauerwerk_Optionen(gelesen).Grenzschlankheit, sorte == 0 ? f.lambda : f.lambda_neu) << sorte;
    }
  }
}

// A pier or wall below the minimum section names it in its row, in place
// of its values (one line over the columns after its number, "╬{╬Z}"), and
// its panel shows it in place of the utilisation.
TEST_F(MasonryDocTest, SectionBelowTheMinimumIsNamedInRowsAndPanels) {
  const Mauerwerk_Daten rec = Typed_Record();
  Mauerwerkspfeiler_Result pier;
  pier.Zustand = 1, pier.U = -1.0, pier.N = -90.0, pier.Flags = 0x1000 | 0x8;
  pier.Querschnitt_unzulaessig = Mauerwerk_Mindestquerschnitt_Grund(1, 360.0);
  for (int option : {1, 3}) {
    Capture c;
    Print_Mauerwerk_Ergebnisse(c.file(), 1, 1, 0, 0, 0, 0, nullptr, option, nullptr, kuvo_test::Test_Kontext());
    Print_Mauerwerk_Ergebnisse(c.file(), 1, 1, 1, 14, 0, 2.75, &rec, option, &pier, kuvo_test::Test_Kontext());
    Print_Mauerwerk_Ergebnisse_Ende(c.file(), 1, 1, option, {&pier});
    const std::string t = c.text();
    EXPECT_TRUE(Contains(t, "   14  ╬{╬Z}nicht nachgewiesen: Querschnitt A = 360 cm² < 400 cm² "
                            "(Mindestquerschnitt tragender Pfeiler)\n"))
        << t;
    EXPECT_FALSE(Contains(t, "maximale Ausnutzung")) << t;
  }
  Mauerwerk_Panel_Daten p{2.75, &rec, &pier};
  EXPECT_EQ(Texts(Mauerwerkspfeiler_Panel_Texte(p)),
            (std::vector<std::string>{"nicht nachgewiesen:",
                                      "Querschnitt A = 360 cm² < 400 cm² (Mindestquerschnitt tragender Pfeiler)"}));
  Mauerwerkswand_Result wall = Wall_With_Umax(-1.0);
  wall.Zustand = 1;
  wall.Querschnitt_unzulaessig = Mauerwerk_Mindestquerschnitt_Grund(0, 360.0);
  Capture c;
  Print_Mauerwerk_Ergebnisse(c.file(), 0, 1, 0, 0, 0, 0, nullptr, 1, nullptr, kuvo_test::Test_Kontext());
  Print_Mauerwerk_Ergebnisse(c.file(), 0, 1, 1, 3, 0.15, 2.75, &rec, 1, &wall, kuvo_test::Test_Kontext());
  EXPECT_TRUE(Contains(c.piece(), "    3  ╬{╬Z}nicht nachgewiesen: Querschnitt A = 360 cm² < 400 cm² "
                                 "(Mindestquerschnitt tragender Wände)\n"))
      << c.piece();
  Mauerwerk_Panel_Daten w{2.75, &rec, &wall};
  EXPECT_EQ(Texts(Mauerwerkswand_Panel_Texte(w)),
            (std::vector<std::string>{"nicht nachgewiesen:",
                                      "Querschnitt A = 360 cm² < 400 cm² (Mindestquerschnitt tragender Wände)"}));
}

// A wall or pier not proved for a known reason has one row in every result
// table that has rows of elements (walls: options 1 and 2 in both modes;
// piers: options 1 to 3): its number and the reason in place of all its
// values, one line over their columns ("╬{╬Z}") from where the first value
// would stand. No value cell ("***", "---", "0.0", "max U_D") stands before
// the reason: those pushed it to character 15 (option 1), 33 (axis mode),
// 82 (elastic mode) and 24 (piers), and the row made its table wider than
// the rows of valid elements (the elastic table to 165 characters, printed
// at about 5 pt). Now the part of the row before the reason is the number
// cell " %4d  ": the reason follows its 7 characters, right of the
// number's rule at 5.5 in every table. In elastic mode the row carries the
// rule under a wall's rows, and the wall has no second row ("max U_S").
TEST_F(MasonryDocTest, ReasonStandsInPlaceOfTheValuesRightAfterTheNumber) {
  auto [rec, ok, wall, good, pier] = Elements_With_Reasons();
  struct Case {
    int kind, option, achse;
    const char* rule;  // inline markup of the failed row
  };
  const Case cases[] = {
      {0, 1, 1, ""}, {0, 2, 1, ""}, {0, 2, 0, "╬{╬L}╬{╬L 0 -1 -1 1 1}"}, {1, 1, 1, ""}, {1, 2, 1, ""}, {1, 3, 1, ""},
  };
  for (const Case& k : cases) {
    Basics().Mauerwerk_Wandmittelachse = k.achse;
    const Objekt_Result* valid = k.kind == 0 ? static_cast<const Objekt_Result*>(&ok) : &good;
    const Objekt_Result* failed = k.kind == 0 ? static_cast<const Objekt_Result*>(&wall) : &pier;
    Capture c;
    Print_Mauerwerk_Ergebnisse(c.file(), k.kind, 1, 0, 0, 0, 0, nullptr, k.option, nullptr, kuvo_test::Test_Kontext());
    Print_Mauerwerk_Ergebnisse(c.file(), k.kind, 1, 1, 2, 5.0, 2.75, &rec, k.option, valid, kuvo_test::Test_Kontext());
    Print_Mauerwerk_Ergebnisse(c.file(), k.kind, 1, 1, 3, 0.15, 2.75, &rec, k.option, failed,
                               kuvo_test::Test_Kontext());
    Print_Mauerwerk_Ergebnisse_Ende(c.file(), k.kind, 1, k.option, {valid, failed});
    const std::string t = c.text();
    const std::string what = "kind " + std::to_string(k.kind) + ", option " + std::to_string(k.option) +
                             ", axis " + std::to_string(k.achse);
    const std::string grund = Nicht_nachgewiesen_Text(k.kind == 0 ? wall.Querschnitt_unzulaessig
                                                                   : pier.Querschnitt_unzulaessig);
    EXPECT_TRUE(Contains(t, "\n " + std::string(k.rule) + "   3  ╬{╬Z}" + grund + "\n")) << what << "\n" << t;
    // One row of wall 3, the reason's: the rows after it close the table.
    const std::size_t row = t.find("   3  ╬{╬Z}");
    EXPECT_NE(row, std::string::npos) << what;
    if (row == std::string::npos) continue;
    EXPECT_EQ(t.substr(t.find('\n', row) + 1, 12), "#END_OF_TEXT") << what << "\n" << t;
    EXPECT_EQ(std::count(t.begin(), t.end(), '*'), 0) << what << "\n" << t;
  }
}

// Option 2 in elastic mode keeps each wall's rows together: the wall's
// number opens the group of its rows (the governing points of U_D and of
// U_S) with a rule at the top of its first row ("╬{╬L}"), which the print
// keeps on one page and ends a page only before; the rule across the foot
// of the second row ("╬{╬L 0 -1 -1 1 1}") opens none. Walls 2 and 5 have
// two rows each; wall 3, below the minimum section, its one row of the
// reason, which opens its group and closes it with the rule under it.
TEST_F(MasonryDocTest, Option2ElasticKeepsAWallsRowsTogether) {
  auto [rec, ok, wall, good, pier] = Elements_With_Reasons();
  Basics().Mauerwerk_Wandmittelachse = 0;
  Capture c;
  Print_Mauerwerk_Ergebnisse(c.file(), 0, 1, 0, 0, 0, 0, nullptr, 2, nullptr, kuvo_test::Test_Kontext());
  Print_Mauerwerk_Ergebnisse(c.file(), 0, 1, 1, 2, 5.0, 2.75, &rec, 2, &ok, kuvo_test::Test_Kontext());
  Print_Mauerwerk_Ergebnisse(c.file(), 0, 1, 1, 5, 5.0, 2.75, &rec, 2, &ok, kuvo_test::Test_Kontext());
  Print_Mauerwerk_Ergebnisse(c.file(), 0, 1, 1, 3, 0.15, 2.75, &rec, 2, &wall, kuvo_test::Test_Kontext());
  Print_Mauerwerk_Ergebnisse_Ende(c.file(), 0, 1, 2, {&ok, &ok, &wall});
  Basics().Mauerwerk_Wandmittelachse = 1;
  const std::string t = c.text();
  // The body: the rows after the unit line up to the table's end.
  const std::size_t unit = t.find("   -     m     m");
  ASSERT_NE(unit, std::string::npos) << t;
  std::istringstream in(t.substr(t.find('\n', unit) + 1));
  std::vector<std::string> opened;
  std::vector<int> rows;
  for (std::string line; std::getline(in, line) && line != "#END_OF_TEXT";) {
    if (line.rfind(" ╬{╬L}", 0) == 0) {
      // The number after the rule (and the rule across the row's foot).
      std::string rest = line.substr(std::string(" ╬{╬L}").size());
      if (rest.rfind("╬{╬L 0 -1 -1 1 1}", 0) == 0) rest = rest.substr(std::string("╬{╬L 0 -1 -1 1 1}").size());
      opened.push_back(rest.substr(0, 4));
      rows.push_back(1);
    } else {
      ASSERT_FALSE(rows.empty()) << "a row before the first group: " << line;
      EXPECT_EQ(line.rfind(" ╬{╬L 0 -1 -1 1 1}       ", 0), 0u) << "a wall's second row: " << line;
      ++rows.back();
    }
  }
  EXPECT_EQ(opened, (std::vector<std::string>{"   2", "   5", "   3"})) << t;
  EXPECT_EQ(rows, (std::vector<int>{2, 2, 1})) << t;
  // Wall 3's row: the rule at its top, then the one across its foot.
  EXPECT_TRUE(Contains(t, "\n ╬{╬L}╬{╬L 0 -1 -1 1 1}   3  ╬{╬Z}nicht nachgewiesen: ")) << t;
}

// Every masonry result table that names a reason in a row, as one golden
// file that the print tool's tests print: options 1 and 2 (axis and
// elastic mode) with a wall of 50 % and a wall below the minimum section,
// and the piers with one of 60 % and one below the minimum section. The
// reason stands right after the number in place of the row's values,
// marked as one line over the columns ("╬{╬Z}"); the print tool stops the
// rules right of it over its row, and the row leaves its table as wide as
// the rows of valid elements.
TEST_F(MasonryDocTest, ReasonRowsOfEveryTableMatchGoldenFile) {
  auto [rec, ok, wall, good, pier] = Elements_With_Reasons();
  std::string text;
  for (const auto& [option, achse] : {std::pair{1, 1}, std::pair{2, 1}, std::pair{2, 0}}) {
    Basics().Mauerwerk_Wandmittelachse = achse;
    Capture c;
    Print_Mauerwerk_Ergebnisse(c.file(), 0, 1, 0, 0, 0, 0, nullptr, option, nullptr, kuvo_test::Test_Kontext());
    Print_Mauerwerk_Ergebnisse(c.file(), 0, 1, 1, 2, 5.0, 2.75, &rec, option, &ok, kuvo_test::Test_Kontext());
    Print_Mauerwerk_Ergebnisse(c.file(), 0, 1, 1, 3, 0.15, 2.75, &rec, option, &wall, kuvo_test::Test_Kontext());
    Print_Mauerwerk_Ergebnisse_Ende(c.file(), 0, 1, option, {&ok, &wall});
    text += c.text();
  }
  Basics().Mauerwerk_Wandmittelachse = 1;
  Capture c;
  Print_Mauerwerk_Ergebnisse(c.file(), 1, 1, 0, 0, 0, 0, nullptr, 1, nullptr, kuvo_test::Test_Kontext());
  Print_Mauerwerk_Ergebnisse(c.file(), 1, 1, 1, 13, 0, 2.75, &rec, 1, &good, kuvo_test::Test_Kontext());
  Print_Mauerwerk_Ergebnisse(c.file(), 1, 1, 1, 14, 0, 2.75, &rec, 1, &pier, kuvo_test::Test_Kontext());
  Print_Mauerwerk_Ergebnisse_Ende(c.file(), 1, 1, 1, {&good, &pier});
  text += c.text();
  kuvo_test::Expect_Golden(text, "walltypes/masonry_reasons.qdl");
}

// A wall of option 3 in axis mode: compression and shear checked at the
// head, buckling at mid-height, the shear at the foot not found (with its
// compression), the eccentricity at the foot; in elastic mode the
// governing points of U_D (2, 0) and U_S (0, 2).
Mauerwerkswand_Result Wall_With_Checks_At_Three_Heights() {
  Mauerwerkswand_Result w = Wall_With_Head_Checks();
  w.Flags_Achse[1] = 0x1000;
  w.U_D_Achse[1] = 0.4, w.U_Achse[1] = 0.4, w.N_D[1] = -210.0, w.M_D[1] = -12.5;
  w.Flags_Achse[2] = 0x100 | 0x20000 | 0x40;
  w.U_D_Achse[2] = -1.0, w.U_S_Achse[2] = -1.0, w.U_Achse[2] = -1.0;
  w.N_D[2] = -220.0, w.M_D[2] = -96.667, w.N_S[2] = -220.0, w.M_S[2] = -96.667, w.V_S[2] = 12.0;
  w.U_E = 0.1, w.e_E = 0.052, w.N_E = -200.0, w.M_Exz = -151.667;
  w.UD_i = 2, w.UD_j = 0, w.US_i = 0, w.US_j = 2, w.Umax_i = 2, w.Umax_j = 0;
  w.ny_D[2][0] = -40.0, w.nxy_D[2][0] = -12.0, w.nd_D[2][0] = -38.5, w.U_D[2][0] = 0.4, w.U[2][0] = 0.4;
  w.Flags[2][0] = 0x10;
  w.ny_S[0][2] = -3.6, w.nd_S[0][2] = -3.1, w.vs_S[0][2] = 2.2, w.U_S[0][2] = 0.3, w.U[0][2] = 0.3;
  w.Flags[0][2] = 0x40 | 0x1000;
  w.Umax = 0.5;
  return w;
}

TEST_F(MasonryDocTest, Option3TablesMatchGoldenFile) {
  const Mauerwerk_Daten rec = Typed_Record();  // eccentricity check on
  const Mauerwerkswand_Result w = Wall_With_Checks_At_Three_Heights();
  Mauerwerkswand_Result failed;
  failed.Zustand = 1, failed.Umax = -1.0;
  Mauerwerkspfeiler_Result a, b;
  a.N = -120.0, a.U = 0.6, a.Flags = 0x10;
  b.N = -80.0, b.U = 0.3, b.Flags = 0x1000;
  std::string text;
  for (int achse : {1, 0}) {
    Basics().Mauerwerk_Wandmittelachse = achse;
    Capture c;
    for (int phase = 0; phase <= 1; ++phase) {
      Print_Mauerwerk_Ergebnisse(c.file(), 0, 1, phase, 5, 5.0, 2.75, &rec, 3, phase == 1 ? &w : nullptr, kuvo_test::Test_Kontext());
      if (phase == 1) Print_Mauerwerk_Ergebnisse(c.file(), 0, 1, 1, 6, 5.0, 2.75, &rec, 3, &failed, kuvo_test::Test_Kontext());
    }
    Print_Mauerwerk_Ergebnisse_Ende(c.file(), 0, 1, 3, {&w, &failed});
    Print_Mauerwerk_Ergebnisse(c.file(), 1, 1, 0, 0, 0.0, 2.75, &rec, 3, nullptr, kuvo_test::Test_Kontext());
    Print_Mauerwerk_Ergebnisse(c.file(), 1, 1, 1, 8, 0.0, 2.75, &rec, 3, &a, kuvo_test::Test_Kontext());
    Print_Mauerwerk_Ergebnisse(c.file(), 1, 1, 1, 9, 0.0, 2.75, &rec, 3, &b, kuvo_test::Test_Kontext());
    Print_Mauerwerk_Ergebnisse_Ende(c.file(), 1, 1, 3, {&a, &b});
    text += c.text();
  }
  kuvo_test::Expect_Golden(text, "walltypes/masonry_option3.qdl");
}

// Option 3 in axis mode keeps each check's lines together: a detail block
// of one height holds the compression and the shear check, each with its
// line of forces ("für …", after an error also "aus …"), and their
// utilisation; each opens with a rule at the top of its first line
// ("╬{╬L}"), which the print keeps on one page and ends a page only before
// (a block of five lines may meet a page's end after any of them). The
// wall: at the head compression and shear, 2 lines each, and the
// utilisation; at mid-height buckling, 2 lines; at the foot the shear not
// found, 3 lines.
TEST_F(MasonryDocTest, Option3DetailBlocksKeepAChecksLinesTogether) {
  const Mauerwerk_Daten rec = Typed_Record();
  const Mauerwerkswand_Result w = Wall_With_Checks_At_Three_Heights();
  Basics().Mauerwerk_Wandmittelachse = 1;
  Capture c;
  Print_Mauerwerk_Ergebnisse(c.file(), 0, 1, 1, 5, 5.0, 2.75, &rec, 3, &w, kuvo_test::Test_Kontext());
  const std::string t = c.text();
  // Every block of text lines (no head): its groups, each as the first
  // word of its first line and its count of lines.
  using Gruppen = std::vector<std::pair<std::string, int>>;
  std::vector<Gruppen> blocks;
  const std::string kopf = "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n";
  for (std::size_t at = t.find(kopf); at != std::string::npos; at = t.find(kopf, at + 1)) {
    std::istringstream in(t.substr(at + kopf.size()));
    // The eccentricity's block: one check of two lines, never split (the
    // print keeps the first three lines of a block together).
    const std::string exzentrizitaet = "  planmäßige Exzentrizität am Wandfuß:";
    if (t.compare(at + kopf.size(), exzentrizitaet.size(), exzentrizitaet) == 0) continue;
    Gruppen g;
    for (std::string line; std::getline(in, line) && line != "#END_OF_TEXT";) {
      if (line.rfind(" ╬{╬L}", 0) == 0) {
        std::istringstream words(line.substr(std::string(" ╬{╬L}").size()));
        std::string first;
        words >> first;
        g.push_back({first, 1});
      } else {
        ASSERT_FALSE(g.empty()) << "a line before the first group: " << line << "\n" << t;
        EXPECT_EQ(line.rfind("   ", 0), 0u) << "a check's further line: " << line;
        ++g.back().second;
      }
    }
    blocks.push_back(g);
  }
  const std::vector<Gruppen> expected = {
      {{"Drucknachweis", 2}, {"Schubnachweis", 2}, {"Ausnutzung", 1}},
      {{"Knicknachweis", 2}},
      {{"Schubnachweis", 3}}};
  EXPECT_EQ(blocks, expected) << t;
}

// The wall's panel on the result page says the same: under the recommended
// values the eccentricity part reads "kein Nachweis nach EC 6, nur NA-DE",
// not "keine Momentenbeanspruchung".
TEST_F(MasonryRecommendedValuesTest, AxisPanelMarksTheEccentricityAsNotMade) {
  Set_Activ_NAD("EC-Standardparameter");
  const Mauerwerk_Daten rec = Typed_Record();
  Mauerwerkswand_Result w;
  // The result of checks under these values.
  w.nur_NA_DE_entfaellt = Mauerwerk_nur_NA_DE_entfaellt(kuvo_test::Test_Kontext());
  EXPECT_TRUE(w.nur_NA_DE_entfaellt);
  w.Flags_Achse[0] = 0x10;
  w.U_D_Achse[0] = 0.42;
  w.Umax = 0.42;
  const auto t = Texts(Mauerwerkswand_Panel_Texte(Mauerwerk_Panel_Daten{2.75, &rec, &w}));
  ASSERT_GE(t.size(), 2u);
  EXPECT_EQ(t[t.size() - 2], "planmäßige Exzentrizität am Wandfuß:");
  EXPECT_EQ(t.back(), "kein Nachweis nach EC 6, nur NA-DE");
}
