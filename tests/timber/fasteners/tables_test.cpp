// Yield moments, diameter step tables, washers, plate class, plate holes,
// K_ser and the nail minimum thicknesses.
#include <cmath>

#include "tests/timber/fasteners/fastener_fixture.h"
#include "timber/fasteners/vm_kernel.h"

namespace kuvo::timber::testing {
namespace {

// Checks the table lookups and small closed formulas of the fastener kernel against hand-worked
// numbers, calling the functions directly without building a connection record. Functions that
// take regeln answer for the design code chosen last, so each group of such checks first calls
// DIN() or EC(). The others depend on their arguments alone. Where a function writes results
// through pointers, the test reads those outputs as well as the returned value.
class TablesTest : public FastenerTest {};

// Between two steps the lower one counts: 7.89 still gives 6800 in the first table, and 8.0 gives
// 11000. Below their first step these tables return 0, as 2.8 and 2.5 show.
TEST_F(TablesTest, StepTablesReadFromTheTop) {
  struct Case {
    double (*fn)(double);
    double d, expected;
  } cases[] = {
      {Get_VM_Tabelle_d_A, 8.0, 11000}, {Get_VM_Tabelle_d_A, 7.89, 6800},
      {Get_VM_Tabelle_d_A, 2.8, 0},     {Get_VM_Tabelle_d_A, 12.0, 20000},
      {Get_VM_Tabelle_d_B, 14.0, 86000}, {Get_VM_Tabelle_d_B, 5.9, 10000},
      {Get_VM_Tabelle_d_E, 3.0, 1800},  {Get_VM_Tabelle_d_E, 10.0, 19000},
      {Get_VM_Tabelle_d_H, 5.6, 6200},  {Get_VM_Tabelle_d_H, 2.5, 0},
      {Get_VM_Tabelle_d_D, 36.0, 30.6}, {Get_VM_Tabelle_d_D, 5.0, 4.25},
      {Get_VM_Tabelle_d_D, 12.0, 10.9}, {Get_VM_Tabelle_d_D, 30.0, 27.9},
  };
  for (const Case& c : cases) EXPECT_NEAR(c.fn(c.d), c.expected, 1e-9) << c.d;
  // The second argument only matters for some diameters: it changes the result at 12.0 but not at
  // 3.0.
  EXPECT_EQ(Get_VM_Tabelle_d_F(12.0, 0), 41000);
  EXPECT_EQ(Get_VM_Tabelle_d_F(12.0, 1), 45000);
  EXPECT_EQ(Get_VM_Tabelle_d_F(3.0, 0), 2800);
  EXPECT_EQ(Get_VM_Tabelle_d_F(3.0, 1), 2800);
  EXPECT_EQ(Get_VM_Tabelle_d_C(4.0, 1), 3500);
  EXPECT_EQ(Get_VM_Tabelle_d_C(4.1, 1), 5000);
  EXPECT_EQ(Get_VM_Tabelle_d_C(3.0, 2), 4270);
}

TEST_F(TablesTest, TablesThatFollowTheDesignCode) {
  DIN();
  EXPECT_EQ(Get_VM_Tabelle_d_G(regeln, 5.6), 3800);
  EXPECT_EQ(Get_VM_Tabelle_d_DIN(regeln, 6.0), 7900);
  EXPECT_EQ(Calc_VM_Potenzwert_EC(regeln, 6.0), 0.0);
  // The same diameters are asked again after the switch. 5.6 now gives 9900 instead of 3800, so a
  // check moved across this line would fail.
  EC();
  EXPECT_EQ(Get_VM_Tabelle_d_G(regeln, 5.6), 9900);
  // 90 · 6^2.6 = 90 · 105.486 = 9493.7; 60 · 6^2.6 = 6329.1
  EXPECT_NEAR(Get_VM_Tabelle_d_DIN(regeln, 6.0), 90.0 * std::pow(6.0, 2.6), 1e-9);
  // The expected value is rounded to one decimal, hence the wide tolerance; the check above
  // computes its power in place and can be strict.
  EXPECT_NEAR(Calc_VM_Potenzwert_EC(regeln, 6.0), 6329.1, 0.1);
}

// M_y = 0.3 · 600 · 4^2.6 = 180 · 36.7583 = 6616.5 N·mm; half for 0.15;
// staples 150 · 2³ = 1200.
TEST_F(TablesTest, YieldMoments) {
  EXPECT_NEAR(Calc_My_k_03(4.0, 600.0), 6616.5, 0.1);
  EXPECT_NEAR(Calc_My_k_015(4.0, 600.0), 3308.25, 0.1);
  EXPECT_NEAR(Calc_My_k_150d3(2.0), 1200.0, 1e-9);
}

TEST_F(TablesTest, Washers) {
  // A du of -1 means there is no washer for that pair. Diameters need not match a size exactly:
  // 13.0 still gets the 44 of 12, while 13.5 gets 50.
  struct Case {
    double d;
    signed char art;
    double du;
  } cases[] = {{12, 0, 44}, {13.0, 0, 44}, {13.5, 0, 50}, {4.8, 0, -1}, {10, 2, 30},
               {12, 2, -1}, {12, 4, -1},   {2, 0, 20},    {6, 3, 18},   {30, 0, 105},
               {18, 0, -1}, {0.05, 0, -1}, {11, 1, 42},   {17, 0, 56}};
  for (const Case& c : cases)
    EXPECT_EQ(Get_VM_Scheibendurchmesser(c.d, c.art), c.du) << c.d << " " << int(c.art);
}

// A 12 mm dowel in a steel plate: thin up to 6 mm, thick from 12 mm (less
// 0.0005); r = 2t/d − 1. Aluminium: the bounds times 3^(1/3) = 1.44225,
// thin to 8.653, thick from 17.307.
TEST_F(TablesTest, PlateClass) {
  // Types 45 and 46 come out thick with r = -1 even at 0.5 mm, so their r is no interpolation
  // ratio. Type 22 is already thick at 2.0 mm, half its diameter, where a dowel's plate would
  // still be thin.
  struct Case {
    int typ, material;
    double t;
    int klasse;
    double r;
  } cases[] = {
      {29, 12, 6.0, 0, 0.0},          {29, 12, 6.01, 1, 2 * 6.01 / 12 - 1},
      {29, 12, 9.0, 1, 0.5},          {29, 12, 11.9996, 2, 1.0},
      {29, 16, 8.65, 0, 0.0},         {29, 16, 9.0, 1, 2 * 9.0 / (12 * 1.4422495703) - 1},
      {29, 16, 17.31, 2, 1.0},        {29, 16, 17.2, 1, 2 * 17.2 / (12 * 1.4422495703) - 1},
      {22, 12, 2.0, 2, 1.0},          {24, 12, 1.5, 0, 0.0},
      {45, 12, 0.5, 2, -1.0},         {46, 16, 0.5, 2, -1.0},
  };
  for (const Case& c : cases) {
    // No case expects 99, so a call that leaves r unwritten fails.
    double r = 99.0;
    // the special nails 3A-3C of 1.5 mm are judged against d = 4
    const double d = (c.typ == 22 || c.typ == 24) ? 4.0 : 12.0;
    EXPECT_EQ(Calc_VM_Blechklasse(c.typ, c.material, d, c.t, &r), c.klasse) << c.typ << " " << c.t;
    EXPECT_NEAR(r, c.r, 1e-6) << c.t;
  }
  // Just above the thin bound the ratio is 12.02 / 12 − 1 = 0.00167, so r rises from 0 without a
  // jump.
  EXPECT_NEAR(2 * 6.01 / 12 - 1, 0.0017, 1e-4);
}

// d = 12, hole d0 = 13: p1 = 28.6, e1 = e2 = 15.6, p2 = 31.2; k1 = min(2.8 ·
// 1.2 − 1.7, 1.4 · 2.4 − 1.7, 2.5) = 1.66; α_b = min(0.4, 2.2/3 − 0.25) =
// 0.4. Aluminium d 12, t 5, f_u 360: 1.66 · 0.4 · 360 · 60 = 14342.4 N.
TEST_F(TablesTest, PlateHolesAndAluminiumBearing) {
  double p1, e1, e2, p2;
  Calc_VM_Blechabstaende(12.0, 0, &p1, &e1, &e2, &p2);
  EXPECT_NEAR(p1, 28.6, 1e-9);
  EXPECT_NEAR(e1, 15.6, 1e-9);
  EXPECT_NEAR(e2, 15.6, 1e-9);
  EXPECT_NEAR(p2, 31.2, 1e-9);
  // With the flag set the hole equals the fastener, so e1 = 1.2 · 12 = 14.4 instead of 1.2 · 13.
  // Outputs passed as null are skipped.
  Calc_VM_Blechabstaende(12.0, 1, nullptr, &e1, nullptr, nullptr);
  EXPECT_NEAR(e1, 14.4, 1e-9);
  // The spacings are fixed multiples of the hole diameter, which therefore cancels out: both
  // factors stay the same for each diameter and flag.
  for (double d : {6.0, 24.0})
    for (int loch : {0, 1}) {
      EXPECT_NEAR(Calc_VM_Blech_k1(d, loch), 1.66, 1e-9);
      EXPECT_NEAR(Calc_VM_Blech_alphab(d, loch), 0.4, 1e-9);
    }
  double k1 = 0, ab = 0;
  EXPECT_NEAR(Calc_VM_Lochleibung_Aluminium(12, 5, 0, 360, &k1, &ab), 14342.4, 1e-6);
  EXPECT_NEAR(k1, 1.66, 1e-9);
  EXPECT_NEAR(ab, 0.4, 1e-9);
}

// K_ser of a 12 mm dowel in softwood C24 (ρ_k 350) on both sides:
// DIN 350^1.5 · 12 / 20 = 6547.9 · 0.6 = 3928.7 N/mm;
// EC (1.2 · 350)^1.5 · 12 / 23 = 8607.4 · 12 / 23 = 4490.8 N/mm.
// With a steel plate ρ = 350 and doubled: 7857.4. Glued: 0.
TEST_F(TablesTest, SlipModulus) {
  const int c24 = 5;  // C24, ρ_k = 350 in both tables
  double rho = 0;
  // The slip moduli below are worked for 350, so a different density in the table stops the test
  // here.
  ASSERT_EQ(Get_Material_Rohdichte(regeln, 0, c24, 40, &rho, nullptr), 1);
  ASSERT_EQ(rho, 350.0);
  DIN();
  EXPECT_NEAR(Calc_VM_Kser(regeln, 29, 0, 12, 0, c24, 40, 0, c24, 40, nullptr), 3928.7, 0.05);
  EXPECT_NEAR(Calc_VM_Kser(regeln, 29, 0, 12, 0, c24, 40, 12, 0, 8, nullptr), 7857.4, 0.1);
  EXPECT_EQ(Calc_VM_Kser(regeln, -1, 0, 12, 12, 0, 8, 0, c24, 40, nullptr), 0.0);
  // nail not predrilled, d = 3.1: 350^1.5 · 3.1^0.8 / 25 = 6547.9 · 2.4722 / 25
  EXPECT_NEAR(Calc_VM_Kser(regeln, 0, 0, 3.1, 0, c24, 40, 0, c24, 40, nullptr),
              std::pow(350.0, 1.5) * std::pow(3.1, 0.8) / 25.0, 1e-6);
  EC();
  ASSERT_EQ(Get_Material_Rohdichte(regeln, 0, c24, 40, &rho, nullptr), 1);
  ASSERT_EQ(rho, 350.0);
  EXPECT_NEAR(Calc_VM_Kser(regeln, 29, 0, 12, 0, c24, 40, 0, c24, 40, nullptr), 4490.8, 0.05);
}

// The numbers fit max(7d, (13d − 30) · ρ / 400), doubled where splitting is a risk. For d 4 the
// first term governs, 28 against 19.25; for d 8 the second, 74 · 450 / 400 = 83.25 against 56.
TEST_F(TablesTest, NailMinimumThicknesses) {
  EXPECT_NEAR(Calc_Mindestholzdicke_Nagel(4.0, 350), 28.0, 1e-9);
  EXPECT_NEAR(Calc_Mindestholzdicke_Nagel_Spalt(4.0, 350), 56.0, 1e-9);
  EXPECT_NEAR(Calc_Mindestholzdicke_Nagel(8.0, 450), 83.25, 1e-9);
  EXPECT_NEAR(Calc_Mindestholzdicke_Nagel_Spalt(8.0, 450), 166.5, 1e-9);
}

}  // namespace
}  // namespace kuvo::timber::testing
