// Lateral capacity kernels: timber-to-timber failure modes, plates, the
// simplified kernels, connectors and the rope effect.
#include <cmath>
#include <cstring>
#include <functional>

#include "tests/timber/fasteners/fastener_fixture.h"
#include "timber/fasteners/vm_axial.h"
#include "timber/fasteners/vm_kernel.h"

namespace kuvo::timber::testing {
namespace {

class LateralTest : public FastenerTest {};

// A steel plate 8 mm thick as member 2 in single shear with the dowel of
// 8 mm below: a thick plate (t ≥ d).
const VM_Blech2 kDickblech2{1, HMT_Stahlblech, 8.0, 8.0};

// Timber to timber, single shear, β = 1, t1 = t2 = 40, d = 4, f_h = 20
// (a free material with the law 20 · d^0), M_y = 6600 (f_u chosen so that
// 0.3 · f_u · 4^2.6 = 6600), a dowel (no penetration rule):
//   mode 1 = 20 · 40 · 4 = 3200; mode 2 = 3200;
//   mode 3 = 3200/2 · (√(1 + 2 · 3 + 1) − 2) = 1600 · 0.828427 = 1325.5;
//   mode 4 = 3200/3 · (√(4 + 12 · 6600 / (20 · 4 · 1600)) − 1)
//          = 1066.67 · (√4.61875 − 1) = 1066.67 · 1.149128 = 1225.7 = mode 5;
//   mode 6 = √1 · √(2 · 6600 · 20 · 4) = √1056000 = 1027.6.
// DIN: divided by 1.3, 1.3, 1.3, 1.2, 1.2, 1.1: 2461.5, 2461.5, 1019.6,
// 1021.4, 1021.4, 934.2 → mode 6, R_k = 1027.6.
// EC (method 1): modes 4, 5 × 1.05 = 1287.0; mode 6 × 1.15 = 1181.8; all γ
// 1.3 → mode 6, R_k = 1181.8. Method 2: no factors, γ = 1 → mode 6 1027.6.
class TimberModesTest : public LateralTest {
 protected:
  int Run(int verfahren) {
    erg = VM_Ergebnis{};
    const double fu = 6600.0 / (0.3 * std::pow(4.0, 2.6));
    return Calc_VM_Abscheren_Holz(regeln, verfahren, 1, 4, 80, 90, 1, 0, 1, 0, VMT_Stabduebel, 0, 0, 40,
                                  40, 0, 0, 14, 14, -999, -999, fu, &law, &law, &erg);
  }
  VM_Lochleibungsansatz law{20.0, 0.0, 0.0, 0.0, 1};
  VM_Ergebnis erg{};
};

TEST_F(TimberModesTest, DinModeSixGoverns) {
  DIN();
  EXPECT_EQ(Run(1), 0);
  EXPECT_NEAR(erg.Myk, 6600.0, 1e-9);
  EXPECT_EQ(erg.Modus_k, 6);
  EXPECT_NEAR(erg.Rk, 1027.6, 0.05);
  EXPECT_NEAR(erg.gamma_Abscheren, 1.1, 1e-12);
  EXPECT_NEAR(erg.beta, 1.0, 1e-12);
  EXPECT_EQ(erg.eta, 1.0);
}

TEST_F(TimberModesTest, EcFactorsOnTheHingeModes) {
  EC();
  Run(1);
  EXPECT_EQ(erg.Modus_k, 6);
  EXPECT_NEAR(erg.Rk, 1181.8, 0.05);
  EXPECT_NEAR(erg.gamma_Abscheren, 1.3, 1e-12);
  // Modes 4 and 5 (1287.0) are visible when mode 6 is taken away by a
  // larger yield moment: not needed here; the design-value method has no
  // factors and γ = 1.
  Run(2);
  EXPECT_EQ(erg.Modus_k, 6);
  EXPECT_NEAR(erg.Rk, 1027.6, 0.05);
  EXPECT_EQ(erg.gamma_Abscheren, 1.0);
}

// An embedding mode with a stored rope share: M_y = 66000, t1 = 10,
// t2 = 100 (q = 10):
//   mode 1 = 20 · 10 · 4 = 800; mode 2 = 8000;
//   mode 3 = 800/2 · (√(1 + 2 · 111 + 100) − 11) = 400 · 6.972 = 2788.8;
//   mode 4 = 800/3 · (√(4 + 12 · 66000 / (80 · 100)) − 1) = 266.67 · 9.149 = 2439.8;
//   mode 5 = 8000/3 · (√(4 + 12 · 66000 / (80 · 10000)) − 1) = 3290.2;
//   mode 6 = √(2 · 66000 · 80) = 3249.6.
// The share of 100 N goes to the yielding modes 3 to 6 only; mode 1 (800 /
// 1.3 = 615.4 against (2439.8 + 100) / 1.2 = 2116.5 of mode 4) governs and
// holds none: R_k = 800 (the kernel writes the value as the mode ends;
// before it wrote 800 − 100 = 700, to which the driver added the 100).
TEST_F(TimberModesTest, EmbeddingModeHoldsNoRopeShare) {
  DIN();
  const double fu = 66000.0 / (0.3 * std::pow(4.0, 2.6));
  erg = VM_Ergebnis{};
  erg.Seilwirkung = 100.0;  // ΔF_v stored before the kernel
  Calc_VM_Abscheren_Holz(regeln, 1, 1, 4, 80, 90, 1, 0, 1, 0, VMT_Stabduebel, 0, 0, 10, 100, 0, 0, 14,
                         14, -999, -999, fu, &law, &law, &erg);
  EXPECT_EQ(erg.Modus_k, 1);
  EXPECT_NEAR(erg.Rk, 800.0, 1e-9);
  EXPECT_NEAR(erg.gamma_Abscheren, 1.3, 1e-12);
}

TEST_F(TimberModesTest, NoEmbeddingStrengthNoCapacity) {
  law.Aktiv = 0;  // f_h,1 = 0
  DIN();
  Run(1);
  EXPECT_EQ(erg.Rk, 0.0);
  EXPECT_EQ(erg.Meldung, 159);
  VM_Ergebnis d{};
  Calc_VM_Abscheren_Holz_Bemessung(regeln, 1.3, 1.3, 1.1, 0.9, 0.9, 1, 4, 80, 90, 1, 0, 1, 0,
                                   VMT_Stabduebel, 0, 0, 40, 40, 0, 0, 14, 14, -999, -999, 600,
                                   &law, &law, 0.0, &d);
  EXPECT_EQ(d.Rd, 0.0);
}

// Design values: f_h,d = 20 · 0.9 / 1.3 = 13.846; M_y,d = 6600 / 1.1 = 6000;
// mode 6 = √(2 · 6000 · 13.846 · 4) = √664615 = 815.24; modes 1, 2 = 13.846 ·
// 160 = 2215.4; mode 3 = 2215.4/2 · 0.828427 = 917.6; mode 4 = 2215.4/3 ·
// (√(4 + 12 · 6000/(13.846 · 4 · 1600)) − 1) = 738.5 · (√4.8125 − 1) =
// 738.5 · 1.19374 = 881.5 → mode 6 governs with 815.24.
TEST_F(TimberModesTest, DesignValues) {
  EC();
  const double fu = 6600.0 / (0.3 * std::pow(4.0, 2.6));
  VM_Ergebnis d{};
  Calc_VM_Abscheren_Holz_Bemessung(regeln, 1.3, 1.3, 1.1, 0.9, 0.9, 1, 4, 80, 90, 1, 0, 1, 0,
                                   VMT_Stabduebel, 0, 0, 40, 40, 0, 0, 14, 14, -999, -999, fu,
                                   &law, &law, 0.0, &d);
  EXPECT_EQ(d.Modus_d, 6);
  EXPECT_NEAR(d.Rd, 815.24, 0.01);
  EXPECT_NEAR(d.Myd, 6000.0, 1e-9);
}

TEST_F(LateralTest, PartialFactorsByMode) {
  DIN();
  const double expected[30] = {-1,  1.3, 1.3, 1.3, 1.2, 1.2, 1.1, 1.3, 1.3, 1.2,
                               1.1, 1.3, 1.1, 1.3, 1.2, 1.1, 1.3, 1.2, 1.1, 1.3,
                               1.1, 1.3, 1.1, 1.3, 1.1, 1.3, 1.1, 1.3, 1.2, 1.1};
  for (int m = 0; m < 30; ++m) EXPECT_EQ(Get_VM_Beiwert_nach_Code(regeln, m, 1), expected[m]) << m;
  EXPECT_EQ(Get_VM_Beiwert_nach_Code(regeln, 30, 0), -1.0);
  EXPECT_EQ(Get_VM_Beiwert_nach_Code(regeln, 30, 2), 1.0);
  EC();
  ec5.GammaM_Verbindungen = 1.25;
  EXPECT_EQ(Get_VM_Beiwert_nach_Code(regeln, 6, 1), 1.25);
  EXPECT_EQ(Get_VM_Beiwert_nach_Code(regeln, 6, 2), 1.0);
}

// Steel plate as member 1, DIN, method 1, dowel d = 8 (f_u of the grade
// 360), softwood C24 ρ 350 as member 2, t2 = 10, plate t1 = 8 (thick):
//   f_h = 0.082 · 0.92 · 350 = 26.404 (k90 = 1, d ≤ 8);
//   M_y = 0.3 · 360 · 8^2.6 = 108 · 222.86 = 24069;
//   mode 13 = 26.404 · 10 · 8 = 2112.3 → / 1.3 = 1624.9;
//   mode 14 = 2112.3 · (√(2 + 4 · 24069 / (26.404 · 8 · 100)) − 1)
//           = 2112.3 · (√6.5578 − 1) = 2112.3 · 1.56082 = 3297.0 → / 1.2 = 2747.5;
//   mode 15 = √2 · √(2 · 24069 · 26.404 · 8) = √2 · 3188.8 = 4509.6 → / 1.1 = 4099.6;
// mode 13 governs: R_k = 2112.3, R_d = 1624.9.
class PlateTest : public LateralTest {
 protected:
  void SetUp() override {
    LateralTest::SetUp();
    std::memset(&vm, 0, sizeof vm);
    vm.Typ = VMT_Stabduebel;
    vm.Lochspiel = 1;
    vm.d = 8.0;
    vm.d_Bezug = 8.0;
    vm.Schnittigkeit = 1;
    vm.Verfahren = 1;
    vm.Material1 = HMT_Stahlblech;
    vm.Material2 = HMT_Nadelholz;
    vm.Guete2 = 5;
    vm.t1 = 8.0;
    vm.t2 = 10.0;
    vm.gamma_M1 = 1.3;
    vm.gamma_M2 = 1.3;
    vm.gamma_Ms = 1.1;
    vm.fu = 600.0;  // not used for dowels: the grade's 360
    erg.rho_k2 = 350.0;
    erg.kmod2 = 0.9;
  }
  VM_Verbindung vm;
  VM_Ergebnis erg{};
};

TEST_F(PlateTest, ThickPlateEmbeddingModeGoverns) {
  DIN();
  Calc_VM_Abscheren_Stahl_B(regeln, vm, &erg);
  EXPECT_EQ(erg.Blechklasse, 2);
  EXPECT_EQ(erg.Modus_k, 13);
  EXPECT_NEAR(erg.fu, 360.0, 1e-12);
  EXPECT_NEAR(erg.Rk, 2112.3, 0.05);
  EXPECT_NEAR(erg.Rd, 1624.9, 0.05);
  EXPECT_NEAR(erg.gamma_Abscheren, 1.3, 1e-9);
  // Design values (method 2 pair): f_h,d = 26.404 · 0.9 / 1.3 = 18.280;
  // mode 13 = 18.280 · 80 = 1462.4; mode 14 = 1462.4 · (√(2 + 4 · 21881.3 /
  // (18.280 · 800)) − 1) = 1462.4 · (√7.98509 − 1) = 1462.4 · 1.82580 = 2670.1
  // → mode 13.
  Calc_VM_Abscheren_Stahl_A(regeln, vm, 0.0, &erg);
  EXPECT_EQ(erg.Modus_d, 13);
  EXPECT_NEAR(erg.Rd, 1462.4, 0.1);
}

// A thick plate where the embedding mode governs with R_k = 10 kN: a bolt
// d = 12 in a hole of d (f_u 800 given, grade code −1), plate t1 = 12,
// softwood ρ 350, DIN, method 1:
//   f_h = 0.082 · 0.88 · 350 = 25.256 (α = 0); t2 = 10000 / (25.256 · 12) = 32.996;
//   M_y = 0.3 · 800 · 12^2.6 = 240 · 639.51 = 153482;
//   mode 13 = 10000 → / 1.3 = 7692.3;
//   mode 14 = 10000 · (√(2 + 4 · 153482 / (303.07 · 32.996²)) − 1)
//           = 10000 · (√3.86063 − 1) = 9648.5 → / 1.2 = 8040.4;
//   mode 15 = √2 · √(2 · 153482 · 303.07) = 13640.7 → / 1.1 = 12400.6;
// mode 13 governs: R_k = 10.0 kN, R_d = 7.69 kN.
TEST_F(PlateTest, ThickPlateTenKilonewtons) {
  DIN();
  vm.Typ = VMT_Bolzen;
  vm.Stahlguete = -1;
  vm.fu = 800.0;
  vm.Lochspiel = 1;
  vm.d = 12.0;
  vm.d_Bezug = 12.0;
  vm.t1 = 12.0;
  vm.t2 = 10000.0 / (0.082 * 0.88 * 350.0 * 12.0);
  Calc_VM_Abscheren_Stahl_B(regeln, vm, &erg);
  EXPECT_EQ(erg.Blechklasse, 2);
  EXPECT_EQ(erg.Modus_k, 13);
  EXPECT_NEAR(erg.Rk, 10000.0, 1e-6);
  EXPECT_NEAR(erg.Rd, 7692.3, 0.05);
  EXPECT_NEAR(erg.fu, 800.0, 1e-12);
}

// DIN 1052 G.2 with a rope share of 500 N: the yielding modes hold it, and
// each mode is compared as it ends, over its own γ: mode 13 / 1.3 against
// (mode 14 + 500) / 1.2 and (mode 15 + 500) / 1.1. The dowel and timber
// above (f_h = 26.404, M_y = 24069, thick plate), the timber t = 19.0 and
// 19.2 mm, as member 2 behind the plate (modes 13 to 15) and as member 1
// before it (modes 16 to 18, the same equations):
//   t 19.0: mode 13 = 26.404 · 19 · 8 = 4013.41 → / 1.3 = 3087.24;
//     mode 14 = 4013.41 · (√(2 + 4 · 24069 / (26.404 · 8 · 361)) − 1) =
//     4013.41 · (√3.262556 − 1) = 4013.41 · 0.806255 = 3235.83 → (3235.83 +
//     500) / 1.2 = 3113.19; mode 15 = 4509.61 → 5009.61 / 1.1 = 4554.19:
//     mode 13 governs, R_k = 4013.41, R_k / γ = 3087.24 (before mode 14:
//     (4013.41 − 500) / 1.3 = 2702.62 was compared with 3235.83 / 1.2 =
//     2696.53, and R_d came out of 3735.83 / 1.2 = 3113.19);
//   t 19.2: mode 13 = 4055.65 → 3119.73; mode 14 = 4055.65 · (√3.236390 −
//     1) = 3240.46 → 3740.46 / 1.2 = 3117.05: mode 14 governs, R_k =
//     3740.46, γ 1.2.
TEST_F(PlateTest, PartialFactorOfEachModeWithTheRopeShare) {
  DIN();
  const struct {
    double t;
    double R_k, R, gamma;
    int modus_2, modus_1;  // plate before member 2, behind member 1
  } faelle[] = {
      {19.0, 4013.41, 3087.24, 1.3, 13, 16},
      {19.2, 3740.46, 3117.05, 1.2, 14, 17},
  };
  for (const auto& f : faelle) {
    VM_Ergebnis b = erg;
    b.Seilwirkung = 500.0;
    vm.t2 = f.t;
    Calc_VM_Abscheren_Stahl_B(regeln, vm, &b);
    EXPECT_EQ(b.Modus_k, f.modus_2) << f.t;
    EXPECT_NEAR(b.Rk, f.R_k, 0.01) << f.t;
    EXPECT_NEAR(b.Rd, f.R, 0.01) << f.t;
    EXPECT_NEAR(b.gamma_Abscheren, f.gamma, 1e-9) << f.t;
    VM_Ergebnis e{};
    e.Seilwirkung = 500.0;
    Calc_VM_Abscheren_E(regeln, 1, 8, VMT_Stabduebel, 1, 0, 0, 1, 0, f.t, 350, 0, 5, 360, kDickblech2, &e);
    EXPECT_EQ(e.Modus_k, f.modus_1) << f.t;
    EXPECT_NEAR(e.Rk, f.R_k, 0.01) << f.t;
    EXPECT_NEAR(e.Rd, f.R, 0.01) << f.t;
    EXPECT_NEAR(e.gamma_Abscheren, f.gamma, 1e-9) << f.t;
  }
}

// A Simpson anchor nail takes the share 0.6 · R_ax,k without a limit by the
// lateral capacity, so nothing keeps it below an embedding mode. The mode
// still governs with its own value; the share never takes its place.
// CNA d 4 (f_u 600) through a steel plate (thick for these nails) into C24,
// t = penetration 38, German annex rules, method 1:
//   f_h = 0.082 · 350 · 4^-0.3 = 18.9349, M_y = 0.3 · 600 · 4^2.6 = 6616.50;
//   mode 13 = 18.9349 · 38 · 4 = 2878.11; mode 14 = 2878.11 · (√(2 + 4 ·
//   6616.50 / (18.9349 · 4 · 1444)) − 1) = 2878.11 · 0.497328 = 1431.36;
//   mode 15 = 1.15 · √2 · √(2 · 6616.50 · 18.9349 · 4) = 1628.19;
//   a share of 3000 N: 13 2878.11 against 14 4431.36 and 15 4628.19 (one γ):
//   R_k = 2878.11 (13) (before 2878.11 − 3000 < 0 was raised to 0 and the
//   driver added 3000: R_k = 3000).
// Design values, k_mod 0.9, γ_M 1.3, γ_M,s 1.1: f_h,d = 13.1088, M_y,d =
//   6015.00; mode 13 = 13.1088 · 152 = 1992.54, mode 14 = 1040.94, mode 15 =
//   1123.21; a design share of 2500 N: R_d = 1992.54 (13) (before 2500).
TEST_F(PlateTest, AnchorNailShareNeverReplacesTheEmbeddingMode) {
  ec5 = Deutscher_EC5_Block();
  EC();
  vm.Typ = VMT_Simpson_CNA;
  vm.d = vm.d_Bezug = 4.0;
  vm.l = vm.l_ef = 40.0;
  vm.t1 = 2.0;
  vm.t2 = 38.0;
  erg.Eindringtiefe = 38.0;
  erg.Seilwirkung = 3000.0;
  Calc_VM_Abscheren_Stahl_B(regeln, vm, &erg);
  EXPECT_EQ(erg.Blechklasse, 2);
  EXPECT_EQ(erg.Modus_k, 13);
  EXPECT_NEAR(erg.Rk, 2878.11, 0.01);
  Calc_VM_Abscheren_Stahl_A(regeln, vm, 2500.0, &erg);
  EXPECT_EQ(erg.Modus_d, 13);
  EXPECT_NEAR(erg.Rd, 1992.54, 0.01);
}

// Intermediate plate t1 = 6 (r = 2 · 6/8 − 1 = 0.5): thin part modes 11 and
// 12: (√2 − 1) · 2112.3 = 874.9 /1.3 = 673.0 and √(2 · 24069 · 26.404 · 8) =
// 3188.8 / 1.1 = 2898.9 → 11; R = (673.0 + 1624.9)/2 = 1149.0, R_k =
// (874.9 + 2112.3)/2 = 1493.6, reported as mode 27.
TEST_F(PlateTest, IntermediatePlateInterpolates) {
  DIN();
  vm.t1 = 6.0;
  Calc_VM_Abscheren_Stahl_B(regeln, vm, &erg);
  EXPECT_EQ(erg.Blechklasse, 1);
  EXPECT_EQ(erg.Modus_k, 27);
  EXPECT_NEAR(erg.Rd, 1149.0, 0.1);
  EXPECT_NEAR(erg.Rk, 1493.6, 0.1);
}

// EC mode, method 1: two-hinge modes × 1.15; t2 = 40: mode 13 = 8449.3/1.3 =
// 6499.5; mode 14 = 8449.3 · (√(2 + 96276/(26.404 · 8 · 1600)) − 1) =
// 8449.3 · (√2.28487 − 1) = 8449.3 · 0.51158 = 4322.5 /1.3 = 3325.0; mode 15
// = 4509.6 · 1.15 = 5186.0 / 1.3 = 3989.2 → mode 14, R_k = 4322.5.
TEST_F(PlateTest, EcThickPlate) {
  EC();
  vm.t2 = 40.0;
  Calc_VM_Abscheren_Stahl_B(regeln, vm, &erg);
  EXPECT_EQ(erg.Modus_k, 14);
  EXPECT_NEAR(erg.Rk, 4322.5, 0.2);
}

// A plain screw whose thread reaches into member 1 (s < 0) is taken with
// s = 0: X3 = √2 · √(2 · M_y · f_h · d) is not lowered below it.
TEST_F(PlateTest, ScrewWithoutSmoothShankTakesSZero) {
  DIN();
  vm.Typ = 2;
  vm.Lochspiel = 0;
  vm.d = 6.0;
  vm.d_Bezug = 6.0;
  vm.t1 = 6.0;  // thick
  vm.t2 = 60.0;
  vm.l = 60.0;
  vm.l_ef = 60.0;  // s = 60 − 6 − 60 = −6
  vm.fu = 400.0;
  erg.Eindringtiefe = 54.0;
  Calc_VM_Abscheren_Stahl_B(regeln, vm, &erg);
  // M_y = 0.15 · 400 · 6^2.6 = 6329.1, f_h (nail, not predrilled):
  // 0.082 · 350 · 6^-0.3 = 16.768; X3 = √2 · √(2 · 6329.1 · 16.768 · 6) = 1595.9;
  // X1 uses 2 M_y: 2257.0; X2 = √2 · √(3 · 6329.1 · 16.768 · 6) = 1954.6 → 15: 1595.9.
  EXPECT_EQ(erg.Modus_k, 15);
  EXPECT_NEAR(erg.Rk, 1595.9, 0.1);
}

// Plate as member 2 (E), DIN: timber t1 = 10, dowel d = 8, same values as
// above: modes 16 = 2112.3 /1.3, 17 = 3297.0 /1.2, 18 = 4509.6 /1.1 → 16.
TEST_F(LateralTest, PlateAsMemberTwo) {
  DIN();
  VM_Ergebnis erg{};
  Calc_VM_Abscheren_E(regeln, 1, 8, VMT_Stabduebel, 1, 0, 0, 1, 0, 10, 350, 0, 5, 360, kDickblech2, &erg);
  EXPECT_EQ(erg.Modus_k, 16);
  EXPECT_NEAR(erg.Rk, 2112.3, 0.05);
  EXPECT_NEAR(erg.Rd, 1624.9, 0.05);
  Calc_VM_Abscheren_D(regeln, 1.3, 1.3, 1.1, 0.9, 8, VMT_Stabduebel, 1, 0, 0, 1, 0, 10, 350, 0, 5, 360,
                      kDickblech2, 0.0, &erg);
  EXPECT_EQ(erg.Modus_d, 16);
  EXPECT_NEAR(erg.Rd, 1462.4, 0.1);
}

// A plate behind the timber member 1 in single shear is thin, thick or in
// between as a plate as member 1 (EN 1995-1-1 8.2.3(1)); before, it was
// always taken as thick (8.10 c-e). The dowel d 8 of PlateAsMemberTwo
// (f_u 360, C24 ρ 350, t1 = 10): f_h,1 = 0.082 · 0.92 · 350 = 26.404,
// M_y = 0.3 · 360 · 8^2.6 = 24069.0, f_h · t1 · d = 2112.32, √(2 · M_y ·
// f_h · d) = 3188.77; thick: 16 = 2112.32, 17 = 3296.96, 18 = √2 · 3188.77
// = 4509.61 (× 1.15 EC).
//   steel plate 4 mm (thin, 4 ≤ 0.5 · 8):
//     DIN 1052 G.2: 11 = (√2 − 1) · 2112.32 = 874.95 / 1.3 = 673.04 < 12 =
//     3188.77 / 1.1: R_k = 874.95 (11), R_k / γ = 673.04;
//     EN 1995-1-1 (8.9): 11 = 0.4 · 2112.32 = 844.93 < 12 = 1.15 · 3188.77
//     = 3667.09 (one γ 1.3): R_k = 844.93 (11), 649.94;
//     (before: 2112.32 (16) in both, 2.4 and 2.5 times the thin value);
//   6 mm (r = 2 · 6 / 8 − 1 = 0.5): DIN R_k = (874.95 + 2112.32) / 2 =
//     1493.64, (673.04 + 1624.86) / 2 = 1148.95; EC (844.93 + 2112.32) / 2
//     = 1478.62, 1137.40; reported as 27;
//   8 mm (thick): 2112.32 (16), 1624.86;
//   4 mm in double shear (the plate as middle member, 8.11 for any
//     thickness): 2112.32 (16).
// The same plate as member 1 before the timber (Stahl_B, t2 = 10) gives the
// same values. Design values, EC, 4 mm: f_h,d = 26.404 · 0.9 / 1.3 =
// 18.2797, 11 = 0.4 · 18.2797 · 80 = 584.95 < 12 = √(2 · 21881.0 · 18.2797
// · 8) = 2529.75: R_d = 584.95 (11); DIN (√2 − 1) · 1462.38 = 605.74.
TEST_F(PlateTest, PlateAsMemberTwoByItsPlateClass) {
  const struct {
    const char* name;
    bool ec;
    int schnitt;
    double t_blech;
    double R_k, R;
    int modus, klasse;
    double R_d;  // design-value kernel; 0: not checked
  } faelle[] = {
      {"DIN 4", false, 1, 4.0, 874.95, 673.04, 11, 0, 605.74},
      {"EC 4", true, 1, 4.0, 844.93, 649.94, 11, 0, 584.95},
      {"DIN 6", false, 1, 6.0, 1493.64, 1148.95, 27, 1, 0.0},
      {"EC 6", true, 1, 6.0, 1478.62, 1137.40, 27, 1, 0.0},
      {"DIN 8", false, 1, 8.0, 2112.32, 1624.86, 16, 2, 1462.38},
      {"DIN 4 zweischnittig", false, 2, 4.0, 2112.32, 1624.86, 16, -1, 1462.38},
  };
  for (const auto& f : faelle) {
    if (f.ec) EC();
    else DIN();
    const VM_Blech2 blech{f.schnitt, HMT_Stahlblech, 8.0, f.t_blech};
    VM_Ergebnis e{};
    e.Blechklasse = -1;
    Calc_VM_Abscheren_E(regeln, 1, 8, VMT_Stabduebel, 1, 0, 0, 1, 0, 10, 350, 0, 5, 360, blech, &e);
    EXPECT_EQ(e.Modus_k, f.modus) << f.name;
    EXPECT_NEAR(e.Rk, f.R_k, 0.01) << f.name;
    EXPECT_NEAR(e.Rd, f.R, 0.01) << f.name;
    EXPECT_EQ(e.Blechklasse, f.klasse) << f.name;
    if (f.schnitt == 1) {
      // The plate before the timber: the same connection.
      VM_Ergebnis b = erg;
      vm.t1 = f.t_blech;
      vm.t2 = 10.0;
      Calc_VM_Abscheren_Stahl_B(regeln, vm, &b);
      EXPECT_NEAR(b.Rk, f.R_k, 0.01) << f.name;
      EXPECT_EQ(b.Modus_k, f.modus == 16 ? 13 : f.modus) << f.name;
    }
    if (f.R_d > 0.0) {
      VM_Ergebnis d{};
      Calc_VM_Abscheren_D(regeln, 1.3, 1.3, 1.1, 0.9, 8, VMT_Stabduebel, 1, 0, 0, 1, 0, 10, 350, 0, 5, 360, blech,
                          0.0, &d);
      EXPECT_NEAR(d.Rd, f.R_d, 0.01) << f.name;
    }
  }
}

// The design kernels add the design rope share (a share of the R_d they
// write) to the modes in which the fastener yields only, and choose the
// mode with it (before they took it off the other modes and the driver
// added it afterwards: each value below was the one of then plus the share):
//   timber (the dowel of DesignValues, t1 = t2 = 40): modes 1, 2 = 13.8462 ·
//     160 = 2215.38, mode 6 815.24 governs without share; with 1300 mode 6
//     ends with 2115.24 and governs; with 1500 it ends with 2315.24 and
//     mode 1 governs with 2215.38;
//   steel plate as member 1 (Stahl_A, ThickPlateEmbeddingModeGoverns) and as
//     member 2 (D, PlateAsMemberTwo): mode 13 / 16 = 26.404 · 0.9 / 1.3 · 80
//     = 1462.38, with 200 still 1462.38; the hinge modes end 200 higher;
//   a staple 1.8 in a gypsum fibre board t1 = 10, penetration 40 into C24:
//     f_h,1,k = 7 · 1.8^-0.7 · 10^0.9 = 7 · 0.662688 · 7.943282 = 36.8474,
//     f_h,2,k = 0.082 · 350 · 1.8^-0.3 = 28.7 · 0.838336 = 24.0603; k_mod 0.9,
//     γ_M 1.3: f_h,1,d = 25.5098, f_h,2,d = 16.6571, β = 0.65297;
//     M_y,d = 150 · 1.8³ / 1.1 = 795.27; modes (a) 459.18 (b) 1199.31
//     (c) 425.72 (d) 204.19 (e) 447.18 (f) 240.21; a staple over 1.5 mm
//     counts with 1.5 / 1.8: R_d = 0.83333 · 204.19 = 170.16 (d). A share of
//     300 of R_d is 300 / 0.83333 = 360 of the modes: (d) 564.19, (f) 600.21,
//     (a) 459.18 governs, R_d = 0.83333 · 459.18 = 382.65.
TEST_F(PlateTest, DesignKernelsAddTheShareToTheYieldingModes) {
  DIN();
  VM_Lochleibungsansatz law{20.0, 0.0, 0.0, 0.0, 1};
  const double fu = 6600.0 / (0.3 * std::pow(4.0, 2.6));
  const VM_Ergebnis start = erg;
  using Kern = std::function<void(double, VM_Ergebnis*)>;
  const Kern holz = [&](double s, VM_Ergebnis* e) {
    Calc_VM_Abscheren_Holz_Bemessung(regeln, 1.3, 1.3, 1.1, 0.9, 0.9, 1, 4, 80, 90, 1, 0, 1, 0,
                                     VMT_Stabduebel, 0, 0, 40, 40, 0, 0, 14, 14, -999, -999, fu,
                                     &law, &law, s, e);
  };
  const Kern blech1 = [&](double s, VM_Ergebnis* e) { Calc_VM_Abscheren_Stahl_A(regeln, vm, s, e); };
  const Kern blech2 = [&](double s, VM_Ergebnis* e) {
    Calc_VM_Abscheren_D(regeln, 1.3, 1.3, 1.1, 0.9, 8, VMT_Stabduebel, 1, 0, 0, 1, 0, 10, 350, 0, 5, 360,
                        kDickblech2, s, e);
  };
  const Kern klammer = [&](double s, VM_Ergebnis* e) {
    Calc_VM_Abscheren_Holz_Bemessung(regeln, 1.3, 1.3, 1.1, 0.9, 0.9, 1, 1.8, 50, 90, 0, 0, 1, 0,
                                     VMT_Klammer, 0, 0, 10, 40, 1150, 350, HMT_Fermacell,
                                     HMT_Nadelholz, 0, 5, 800, nullptr, nullptr, s, e);
  };
  const struct {
    const char* name;
    const Kern& kern;
    double s;
    double R_d;
    int modus;
  } faelle[] = {
      {"Holz 0", holz, 0.0, 815.24, 6},         {"Holz 1300", holz, 1300.0, 2115.24, 6},
      {"Holz 1500", holz, 1500.0, 2215.38, 1},  {"Blech 1", blech1, 200.0, 1462.38, 13},
      {"Blech 2", blech2, 200.0, 1462.38, 16},  {"Klammer 0", klammer, 0.0, 170.16, 4},
      {"Klammer 300", klammer, 300.0, 382.65, 1},
  };
  for (const auto& f : faelle) {
    VM_Ergebnis e = start;
    f.kern(f.s, &e);
    EXPECT_NEAR(e.Rd, f.R_d, 0.01) << f.name;
    EXPECT_EQ(e.Modus_d, f.modus) << f.name;
  }
}

// Simplified plate kernels.
// A: a plain screw d 6, f_u 400, uses half of 0.3 · f_u · d^2.6 = 0.5 ·
// 12658.3 = 6329.1.
TEST_F(LateralTest, SimplifiedPlateKernels) {
  DIN();
  VM_Ergebnis erg{};
  Calc_VM_Abscheren_A(regeln, 2, 1, 6, 80, 90, 60, 0, 0, 6, 0, 400, 12, 0, 0, 5, 350, &erg);
  EXPECT_NEAR(erg.Myk, 0.5 * 0.3 * 400 * std::pow(6.0, 2.6), 1e-9);
  EXPECT_NEAR(erg.Myk, 6329.1, 0.1);
  EXPECT_NEAR(erg.Blechfaktor, 1.4, 1e-12);  // thick plate
  // Dowel k90: 1.0 at d = 8.0, Get_k90 at 8.01 (DIN: 1.35 + 0.015 · 8.01).
  VM_Ergebnis e8{}, e801{};
  Calc_VM_Abscheren_C(regeln, 29, 1, 8.0, 40, 1, 0, 1, 0, Rad(90), 360, 0, 5, 350, nullptr, nullptr, &e8);
  Calc_VM_Abscheren_C(regeln, 29, 1, 8.01, 40, 1, 0, 1, 0, Rad(90), 360, 0, 5, 350, nullptr, nullptr,
                      &e801);
  EXPECT_EQ(e8.k90, 1.0);
  EXPECT_NEAR(e801.k90, 1.47015, 1e-12);
  EC();
  Calc_VM_Abscheren_C(regeln, 29, 1, 8.0, 40, 1, 0, 1, 0, Rad(90), 360, 0, 5, 350, nullptr, nullptr, &e8);
  EXPECT_EQ(e8.k90, 1.0);  // dowels up to 8 mm in both design codes
}

// Kerto-S has no panel factor: A = 0, R = 0.
TEST_F(LateralTest, KertoSHasNoPanelFactor) {
  DIN();
  VM_Ergebnis erg{};
  const double R = Calc_VM_Rk_Nagel_Platte_vereinfacht(regeln, 1, 4, 80, 600, 0, 0, 0, 30, 50, 480, 350,
                                                       0, 0, 10, 0, 0, 5, nullptr, nullptr, &erg);
  EXPECT_EQ(erg.Plattenfaktor, 0.0);
  EXPECT_EQ(R, 0.0);
}

// A 3.1 mm nail in a 12.5 mm Fermacell board: t1 < 7d = 21.7 and t1 ≤ 12.5
// with d > 2.5: η of the penetration rule times 12.5/21.7 times 2.5/3.1.
TEST_F(LateralTest, FermacellNailScaling) {
  DIN();
  VM_Ergebnis erg{};
  double eta0 = 0;
  Calc_VM_Rk_Abscheren(regeln, 0, 600, 1, 3.1, 60, 90, 0, 0, 0, 12.5, 60, 1150, 350, 9, 0, 0, 5, nullptr,
                       nullptr, nullptr, nullptr, &eta0, nullptr, nullptr);
  // t1,req = 7d for Fermacell: η0 = 12.5/21.7 (the point side is long enough)
  EXPECT_NEAR(eta0, 12.5 / 21.7, 1e-12);
  Calc_VM_Rk_Nagel_Fermacell(regeln, 3.1, 60, 600, 0, 0, 12.5, 60, 1150, 350, 9, 0, 0, 5, &erg);
  EXPECT_NEAR(erg.eta, eta0 * (12.5 / 21.7) * (2.5 / 3.1), 1e-12);
}

// Dowel with t1 = 0.8 t1,req and t2 = 1.2 t2,req: η = 0.8.
TEST_F(LateralTest, DowelThicknessFactor) {
  DIN();
  const double t1req = Calc_VM_treq_Seitenholz(regeln, 12, 29, 0, 0, 1, 0, 0, 0, 0, 360, 50, 50, 350, 350,
                                               0, 0, 5, 5, nullptr, nullptr);
  const double t2req = Calc_VM_treq_Spitzenseite(regeln, 12, 29, 0, 0, 1, 0, 0, 0, 0, 360, 50, 50, 350,
                                                 350, 0, 0, 5, 5, nullptr, nullptr);
  VM_Ergebnis erg{};
  Calc_VM_Rk_Stabduebel_vereinfacht(regeln, 1, 12, 0, 1, 0, 0.8 * t1req, 1.2 * t2req, 350, 350, 0, 0, 5,
                                    5, 360, 0, 0, nullptr, nullptr, &erg);
  EXPECT_NEAR(erg.eta, 0.8, 1e-12);
  // t1,req of a 12 mm dowel, ρ 350, β = 1: f_h = 0.082 · 0.88 · 350 / 1 (α = 0)
  // = 25.256; M_y = 0.3 · 360 · 12^2.6 = 108 · 639.51 = 69067;
  // 1.15 · (2 · √0.5 + 2) · √(69067 / (25.256 · 12)) = 3.92634 · 15.096 = 59.27.
  EXPECT_NEAR(t1req, 59.27, 0.02);
}

// Connectors.
TEST_F(LateralTest, ConnectorFactors) {
  EXPECT_NEAR(Calc_kalpha_Duebel(65, 0), 1.0, 1e-12);
  EXPECT_NEAR(Calc_kalpha_Duebel(65, 90), 0.7326, 1e-4);
  VM_Ergebnis erg{};
  // A1 dc 65, he 15, t1 = t2 = 40: t_req 45 and 75, k1 = 40/75 = 0.533
  Calc_Ringduebel_Rk_t1t2(65, 15, 0, 40, 40, 350, &erg);
  EXPECT_NEAR(erg.k1, 0.5333, 1e-4);
  EXPECT_EQ(erg.t1_erf, 45.0);
  EXPECT_EQ(erg.t2_erf, 75.0);
  // ρ 700: rings 1.75; toothed plates 1.5 (EC) and 2.0 (DIN)
  Calc_Ringduebel_Rk_t1t2(65, 15, 0, 100, 100, 700, &erg);
  EXPECT_EQ(erg.k3, 1.75);
  EC();
  Calc_Scheibenduebel_C_Rk_t1t2(regeln, 26, 50, 12, 12, 100, 100, 700, &erg);
  EXPECT_EQ(erg.k3, 1.5);
  DIN();
  Calc_Scheibenduebel_C_Rk_t1t2(regeln, 26, 50, 12, 12, 100, 100, 700, &erg);
  EXPECT_EQ(erg.k3, 2.0);
  EXPECT_EQ(erg.k2, 1.0);
  EXPECT_EQ(erg.a3t_Duebel, 0.0);
}

// C1 dc 50 with M12 (EC): a3,t = max(55, 84, 80) = 84, k2 = min(1, 84/75) = 1;
// F = 18 · 50^1.5 · k3 (350/350 = 1) · k1 (1) · 1 = 6364.0.
// C10 dc 95 with M16: a3,t = max(142.5, 112, 80) = 142.5, k2 = 142.5/190 =
// 0.75: F = 25 · 95^1.5 · 0.75 = 25 · 925.94 · 0.75 = 17361.5.
TEST_F(LateralTest, ToothedPlatesLoadedEnd) {
  EC();
  VM_Ergebnis erg{};
  EXPECT_NEAR(Calc_Scheibenduebel_C_Rk_t1t2(regeln, 26, 50, 12, 12, 100, 100, 350, &erg), 6364.0, 0.1);
  EXPECT_EQ(erg.a3t_Duebel, 84.0);
  EXPECT_EQ(erg.k2, 1.0);
  EXPECT_NEAR(Calc_Scheibenduebel_C_Rk_t2(regeln, 28, 95, 16, 12, 100, 350, &erg), 17361.5, 0.1);
  EXPECT_EQ(erg.a3t_Duebel, 142.5);
  EXPECT_EQ(erg.k2, 0.75);
  // Shear plate B1 in EC: 1.1 on the first term only. dc 65, he 15:
  // 35 · 65^1.5 · 1.1 = 35 · 524.05 · 1.1 = 20175.8 vs 31.5 · 65 · 15 = 30712.5
  // → 20175.8 (k1 1); DIN without 1.1: 18341.6.
  EXPECT_NEAR(Calc_Ringduebel_Rk_t2(regeln, 65, 15, 0, 0, 100, 350, &erg), 20175.8, 0.1);
  DIN();
  EXPECT_NEAR(Calc_Ringduebel_Rk_t2(regeln, 65, 15, 0, 0, 100, 350, &erg), 18341.6, 0.1);
  // he = 3: the 24 mm floor
  Calc_Ringduebel_Rk_t2(regeln, 65, 3, 0, 0, 100, 350, &erg);
  EXPECT_EQ(erg.t2_erf, 24.0);
}

// Rope effect: ΔF_v = min(limit, R_ax / 4).
TEST_F(LateralTest, RopeEffectShares) {
  EC();
  EXPECT_NEAR(Calc_VM_Seilwirkung_Anteil(regeln, 0, 1000, 800), 150.0, 1e-12);   // 0.15 F
  EXPECT_NEAR(Calc_VM_Seilwirkung_Anteil(regeln, 2, 2000, 4000), 1000.0, 1e-12);  // min(F, 1000)
  EXPECT_NEAR(Calc_VM_Seilwirkung_Anteil(regeln, 45, 10, 1200), 720.0, 1e-12);   // 0.6 R_ax
  EXPECT_NEAR(Calc_VM_Seilwirkung_Anteil(regeln, 30, 1000, 4000), 250.0, 1e-12);
  EXPECT_EQ(Calc_VM_Seilwirkung_Anteil(regeln, 0, 1000, 0), 0.0);
  DIN();
  EXPECT_NEAR(Calc_VM_Seilwirkung_Anteil(regeln, 0, 1000, 800), 200.0, 1e-12);
  // A dowel has no axial capacity: 0 and nothing written.
  VM_Verbindung vm;
  std::memset(&vm, 0, sizeof vm);
  vm.Typ = VMT_Stabduebel;
  VM_Ergebnis erg{};
  erg.Seilwirkung = 7.0;
  EXPECT_EQ(Calc_VM_Seilwirkung(regeln, vm, 1000, 40, 2.5, &erg), 0.0);
  EXPECT_EQ(erg.Seilwirkung, 7.0);
}

TEST_F(LateralTest, AxialCapacityExists) {
  DIN();
  EXPECT_EQ(Is_VM_Rax_Moeglich(regeln, 0, 0, 0, 0, 0), 0);
  EXPECT_EQ(Is_VM_Rax_Moeglich(regeln, 0, 0, 0, 9, 0), 1);
  EXPECT_EQ(Is_VM_Rax_Moeglich(regeln, 40, 0, 0, 4, 0), 0);
  EXPECT_EQ(Is_VM_Rax_Moeglich(regeln, 22, 0, 0, 4, 0), 1);
  EXPECT_EQ(Is_VM_Rax_Moeglich(regeln, 2, 0, 0, 11, 12), 0);
  EXPECT_EQ(Is_VM_Rax_Moeglich(regeln, 2, 0, 0, 11, 0), 1);
  EXPECT_EQ(Is_VM_Rax_Moeglich(regeln, 1, 1, 0, 0, 0), 1);
  EXPECT_EQ(Is_VM_Rax_Moeglich(regeln, 1, 0, 0, 0, 0), 0);
  for (int t : {25, 29, -2, -1}) EXPECT_EQ(Is_VM_Rax_Moeglich(regeln, t, 0, 0, 0, 0), 0) << t;
  EC_Standard();
  EXPECT_EQ(Is_VM_Rax_Moeglich(regeln, 0, 0, 0, 15, 0), 1);
  EXPECT_EQ(Is_VM_Rax_Moeglich(regeln, 0, 0, 1, 0, 0), 0);
  EXPECT_EQ(Is_VM_Rax_Moeglich(regeln, 0, 0, 0, 5, 0), 0);
  ec5.Variant = 1;
  EXPECT_EQ(Is_VM_Rax_Moeglich(regeln, 0, 0, 0, 15, 0), 0);
  EXPECT_EQ(Is_VM_Rax_Moeglich(regeln, 0, 0, 0, 0, 0), 1);
}

}  // namespace
}  // namespace kuvo::timber::testing

namespace kuvo::timber::testing {
namespace {

// A dowel in a member without k90 (OSB): the angle does not change f_h
// (k90 = 0 would divide f_h,0 by cos²α ≈ 0). A rope share larger than every
// embedding mode does not take their place: modes 1 and 2 (3200 each, see
// TimberModesTest) hold none and mode 1 governs with 3200 (before the share
// was taken off them, the result raised to 0, and the driver added the
// share: R_k = 10⁶).
TEST_F(LateralTest, NoNegativeOrUndefinedCapacity) {
  DIN();
  VM_Ergebnis e0{}, e90{};
  const double R0 = Calc_VM_Abscheren_C(regeln, 29, 1, 12, 40, 1, 0, 1, 0, 0.0, 360, 4, 0, 600, nullptr,
                                        nullptr, &e0);
  const double R90 = Calc_VM_Abscheren_C(regeln, 29, 1, 12, 40, 1, 0, 1, 0, Rad(90), 360, 4, 0, 600,
                                         nullptr, nullptr, &e90);
  EXPECT_NEAR(e90.fh2k, 0.082 * 0.88 * 600, 1e-9);
  EXPECT_NEAR(R90, R0, 1e-9);
  VM_Lochleibungsansatz law{20.0, 0.0, 0.0, 0.0, 1};
  VM_Ergebnis h{};
  h.Seilwirkung = 1e6;
  Calc_VM_Abscheren_Holz(regeln, 1, 1, 4, 80, 90, 1, 0, 1, 0, VMT_Stabduebel, 0, 0, 40, 40, 0, 0, 14, 14,
                         -999, -999, 600, &law, &law, &h);
  EXPECT_EQ(h.Modus_k, 1);
  EXPECT_NEAR(h.Rk, 3200.0, 1e-9);
}

}  // namespace
}  // namespace kuvo::timber::testing

namespace kuvo::timber::testing {
namespace {

// Staples d 1.53, f_u 800 in two softwood members (ρ 350 and 420), t1 20,
// t2 40, l 50: M_y = 0.3 · 800 · 1.53^2.6 = 240 · 3.0213 = 725.1;
// f_h = 0.082 · 350 · 1.53^-0.3 = 25.259 (the smaller density, both members);
// t1,req = 3.92634 · √(725.1 / (25.259 · 1.53)) = 17.0 < 20, the point 30 mm
// deep with t2,req = 1.15 · 4/√2 · 4.3316 = 14.1: η = 1;
// R = 2 · √(2 · 725.1 · 25.259 · 1.53) = 2 · 236.7 = 473.5 N.
TEST_F(LateralTest, SimplifiedStaplesInSoftwood) {
  DIN();
  VM_Ergebnis erg{};
  const double R = Calc_VM_Rk_Klammer_vereinfacht(regeln, 1, 1.53, 50, 800, 0, 20, 40, 350, 420, 0, 0, 5,
                                                  5, nullptr, nullptr, &erg);
  EXPECT_EQ(erg.eta, 1.0);
  EXPECT_NEAR(R, 473.5, 0.2);
}

// A bolt d 12 with the hole flag 0: f_h from 13 mm, 0.082 · 0.87 · 350 =
// 24.969; the root term with 12 mm.
TEST_F(LateralTest, SimplifiedBoltEmbeddingFromTheHole) {
  DIN();
  VM_Ergebnis erg{};
  Calc_VM_Rk_Stabduebel_vereinfacht(regeln, 1, 12, 0, 0, 0, 200, 200, 350, 350, 0, 0, 5, 5, 360, 0, 0,
                                    nullptr, nullptr, &erg);
  EXPECT_NEAR(erg.fh1k, 24.969, 1e-3);
  EXPECT_EQ(erg.eta, 1.0);
  EXPECT_NEAR(erg.Rk, std::sqrt(2.0 * erg.Myk * 24.969 * 12.0), 0.2);
}

// SPAX screws store f_u = 400 whatever the record holds.
TEST_F(LateralTest, SimplifiedSpaxStoresItsTensileStrength) {
  EC();
  VM_Ergebnis erg{};
  erg.fu = 1234.0;
  Calc_VM_Rk_SPAX_ASSY_vereinfacht(regeln, 1, 11, 6, 100, 90, 0, 1, 0, 40, 80, 350, 350, 0, 0, 0, 0, 5,
                                   5, nullptr, nullptr, &erg);
  EXPECT_EQ(erg.fu, 400.0);
  // M_y with the annex and selector 1: 60 · 6^2.6 = 6329.1
  EXPECT_NEAR(erg.Myk, 6329.1, 0.1);
}

}  // namespace
}  // namespace kuvo::timber::testing
