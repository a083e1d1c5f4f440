// The connection calculation end to end.
#include <cmath>
#include <cstring>
#include <memory>

#include "tests/timber/fasteners/fastener_fixture.h"
#include "timber/fasteners/vm_axial.h"
#include "timber/fasteners/vm_berechnung.h"
#include "timber/fasteners/vm_katalog.h"

namespace kuvo::timber::testing {
namespace {

class DriverTest : public FastenerTest {
 protected:
  // Nail 4.2 × 100 (f_u 600) in C24/C24, t1 = t2 = 60, single shear,
  // service class 1, given k_mod 0.8, simplified method.
  VM_Verbindung Nagel() {
    VM_Verbindung vm{};
    vm.Typ = VMT_Nagel;
    vm.n = 1;
    vm.d = 4.2;
    vm.dk = 9.0;
    vm.l = 100.0;
    vm.Material1 = vm.Material2 = HMT_Nadelholz;
    vm.Guete1 = vm.Guete2 = 5;
    vm.t1 = vm.t2 = 60.0;
    vm.Nkl1 = vm.Nkl2 = 1;
    vm.Kled = 2;
    vm.fu = 600.0;
    vm.Schnittigkeit = 1;
    vm.Verfahren = 0;
    vm.gamma_M1 = vm.gamma_M2 = 1.3;
    vm.gamma_Ms = 1.1;
    vm.d_Scheibe = -1.0;
    vm.kmod_Vorgabe = 0.8;
    vm.Klammerwinkel1 = vm.Klammerwinkel2 = 90.0;
    return vm;
  }
  // Nails through OSB/3 (member 1, t1) into C24 (t2 = 80 given), single
  // shear: under DIN 1052 special nails of class 3 ("3A", l_ef = l), under
  // the German annex smooth nails.
  VM_Verbindung Nagel_durch_OSB(bool ec, double d, double d_h, double l, double t1) {
    VM_Verbindung vm = Nagel();
    vm.Typ = ec ? VMT_Nagel : VMT_Sondernagel_3A;
    vm.d = d;
    vm.dk = d_h;
    vm.l = vm.l_ef = l;
    vm.Material1 = HMT_OSB;
    vm.Guete1 = 1;  // OSB/3
    vm.t1 = t1;
    vm.t2 = 80.0;
    return vm;
  }
  // A resin-coated staple d 1.8 (f_u 800, back 12 mm wide), l = 50, through
  // plywood t1 = 4 into C24 (t2 = 60), single shear; the back at the given
  // angle to the grain.
  VM_Verbindung Klammer_durch_Sperrholz(double winkel) {
    VM_Verbindung vm = Nagel();
    vm.Typ = VMT_Klammer;
    vm.d = 1.8;
    vm.dk = 12.0;
    vm.l = vm.l_ef = 50.0;
    vm.fu = 800.0;
    vm.Geharzt = 1;
    vm.Material1 = HMT_Sperrholz;
    vm.Guete1 = 0;
    vm.t1 = 4.0;
    vm.Klammerwinkel1 = vm.Klammerwinkel2 = winkel;
    return vm;
  }
  // A smooth nail d 4 × 60 (f_u 600) through an aluminium plate (member 1,
  // t1) into C24 (t2 = 60), single shear.
  VM_Verbindung Nagel_durch_Aluminium(double t1) {
    VM_Verbindung vm = Nagel();
    vm.d = 4.0;
    vm.dk = 8.0;
    vm.l = vm.l_ef = 60.0;
    vm.Material1 = HMT_Aluminiumblech;
    vm.Guete1 = 0;
    vm.t1 = t1;
    return vm;
  }
  // The connection with the rope effect, the method and the edge increase.
  static VM_Verbindung Mit_Seil(VM_Verbindung vm, int verfahren, int rand = 0) {
    vm.Seilwirkung = 1;
    vm.Verfahren = verfahren;
    vm.Randerhoehung = rand;
    return vm;
  }
};

// DIN 1052, simplified (12.5.2): M_y = 0.3 · 600 · 4.2^2.6 = 7511.4 N·mm;
// f_h = 0.082 · 350 · 4.2^-0.3 = 18.660 N/mm²;
// R_k = √(2 · M_y · f_h · d) = √(2 · 7511.4 · 18.660 · 4.2) = 1085.1 N
// (t1 = 60 and the penetration 40 both above the required thicknesses: η 1);
// R_d = 1085.1 · 0.8 / 1.1 = 789.1 N.
// Spacings, DIN 1052 Tab. 10 (not predrilled, d < 5, α 0): a1 = 10 d = 42,
// a2 = 5 d = 21, a3,t = (7 + 5 cos α) d = 50.4, a3,c = 7 d = 29.4,
// a4,t = a4,c = 5 d = 21.
// K_ser = ρ^1.5 · d^0.8 / 25 = 350^1.5 · 4.2^0.8 / 25 = 825.6 N/mm.
TEST_F(DriverTest, DinNailEndToEnd) {
  VM_Ergebnis erg{};
  ASSERT_EQ(Calc_VM_Verbindung(regeln, Nagel(), &erg), 0);
  EXPECT_NEAR(erg.Myk, 7511.4, 0.05);
  EXPECT_NEAR(erg.fh1k, 18.660, 0.0005);
  EXPECT_NEAR(erg.eta, 1.0, 1e-9);
  EXPECT_NEAR(erg.Rk, 1085.1, 0.05);
  EXPECT_NEAR(erg.Rd, 789.1, 0.05);
  EXPECT_NEAR(erg.gamma_Abscheren, 1.1, 1e-12);
  EXPECT_EQ(erg.Abstandsregel1, 10);
  const double a[6] = {42.0, 21.0, 50.4, 29.4, 21.0, 21.0};
  for (int i = 0; i < 6; ++i) {
    EXPECT_NEAR(erg.Abstaende1[i], a[i], 1e-9) << i;
    EXPECT_NEAR(erg.Abstaende2[i], a[i], 1e-9) << i;
  }
  EXPECT_NEAR(erg.Kser, 825.6, 0.05);
  EXPECT_NEAR(erg.rho_k1, 350.0, 1e-12);
  EXPECT_NEAR(erg.Rk_Gesamt, erg.Rk, 1e-12);
  EXPECT_NEAR(erg.Rd_Gesamt, erg.Rd, 1e-12);
  // Withdrawal: penetration 40 < 12 d = 50.4 mm (DIN 1052 12.8.1(9)).
  EXPECT_EQ(erg.Axial.Rax_k, 0.0);
  EXPECT_EQ(erg.Meldung, 154);

  // The kN switch divides the capacities, not K_ser or the spacings.
  VM_Verbindung kn = Nagel();
  kn.Ergebnis_kN = 1;
  VM_Ergebnis e2{};
  ASSERT_EQ(Calc_VM_Verbindung(regeln, kn, &e2), 0);
  EXPECT_NEAR(e2.Rk, 1.0851, 0.00005);
  EXPECT_NEAR(e2.Rd_Gesamt, 0.7891, 0.00005);
  EXPECT_NEAR(e2.Kser, 825.6, 0.05);
  EXPECT_NEAR(e2.Abstaende1[0], 42.0, 1e-9);
}

// t2 = 58 is below the splitting thickness 14 d = 58.8 mm: code 15, and the
// caller's result record is left as it was.
TEST_F(DriverTest, ValidationLeavesResultUntouched) {
  VM_Verbindung vm = Nagel();
  vm.t2 = 58.0;
  VM_Ergebnis erg{};
  erg.Rk = 123.0;
  erg.Meldung = 7;
  VM_Ergebnis vorher = erg;
  EXPECT_EQ(Calc_VM_Verbindung(regeln, vm, &erg), 15);
  EXPECT_EQ(std::memcmp(&erg, &vorher, sizeof erg), 0);
  vm.Typ = 99;
  EXPECT_EQ(Calc_VM_Verbindung(regeln, vm, &erg), 85);
  EXPECT_EQ(std::memcmp(&erg, &vorher, sizeof erg), 0);
}

// Given k_mod 0.8 with the compute switch 0: both members 0.8, also the
// steel one. Computed: C24 in service class 1, medium term 0.8 for the
// timber, the steel plate takes the other member's.
TEST_F(DriverTest, KmodWithSteelMember) {
  VM_Verbindung vm = Nagel();
  vm.Material1 = HMT_Stahlblech;
  vm.Guete1 = 0;
  vm.t1 = 3.0;
  VM_Ergebnis erg{};
  ASSERT_EQ(Calc_VM_Verbindung(regeln, vm, &erg), 0);
  EXPECT_EQ(erg.kmod1, 0.8);
  EXPECT_EQ(erg.kmod2, 0.8);
  vm.kmod_Vorgabe = 0.0;
  vm.Kled = 3;  // short term: 0.9
  ASSERT_EQ(Calc_VM_Verbindung(regeln, vm, &erg), 0);
  EXPECT_NEAR(erg.kmod2, 0.9, 1e-12);
  EXPECT_EQ(erg.kmod1, erg.kmod2);
  // Simplified: R_d = R_k · √(k1 · k2) / 1.1.
  EXPECT_NEAR(erg.Rd, erg.Rk * 0.9 / 1.1, 1e-9);
}

// Glued joints run through the steps that do not depend on the fastener:
// densities and k_mod, no lateral capacity.
TEST_F(DriverTest, GluedJoint) {
  VM_Verbindung vm = Nagel();
  vm.Typ = VMT_Klebeverbindung;
  VM_Ergebnis erg{};
  erg.Rk = 5.0;
  EXPECT_EQ(Calc_VM_Verbindung(regeln, vm, &erg), 0);
  EXPECT_EQ(erg.Rk, 0.0);
  EXPECT_EQ(erg.Rd, 0.0);
  EXPECT_NEAR(erg.rho_k2, 350.0, 1e-12);
  EXPECT_EQ(erg.kmod1, 0.8);
}

// The design code travels with each call: the nail of DinNailEndToEnd,
// exact method asked, computed under DIN 1052 and under EN 1995-1-1 (annex
// γ_M of connections 1.25) in turns, each code's rules alive side by side,
// gives each code's values whatever was computed before:
//   DIN 1052 Tab. G.1: K_ser = ρ_k^1.5 · d^0.8 / 25 = 350^1.5 · 4.2^0.8 / 25
//     = 825.58 N/mm; the nail by the simplified rule 12.5.2 with γ_M 1.1:
//     R_d = 1085.1 · 0.8 / 1.1 = 789.1 N (worked in DinNailEndToEnd).
//   EN 1995-1-1 Tab. 7.1 with ρ_m = 1.2 ρ_k = 420: K_ser = 420^1.5 · 4.2^0.8
//     / 30 = 904.38 N/mm; γ_M = 1.25, R_d = R_k · 0.8 / 1.25.
TEST_F(DriverTest, EachCallComputesUnderTheRulesItIsHanded) {
  ec5.GammaM_Verbindungen = 1.25;
  const Holz_Regeln din = Holz_Regeln::DIN();
  const Holz_Regeln ec(&ec5);
  const struct {
    const Holz_Regeln& regeln;
    double Kser, gamma;
  } erwartet[] = {{din, 825.58, 1.1}, {ec, 904.38, 1.25}};
  VM_Verbindung vm = Nagel();
  vm.Verfahren = 1;
  for (const int i : {0, 1, 1, 0, 1, 0, 0}) {
    const auto& e = erwartet[i];
    VM_Ergebnis erg{};
    ASSERT_EQ(Calc_VM_Verbindung(e.regeln, vm, &erg), 0) << i;
    EXPECT_NEAR(erg.Kser, e.Kser, 0.005) << i;
    EXPECT_EQ(erg.gamma_Abscheren, e.gamma) << i;
    EXPECT_NEAR(erg.Rd, erg.Rk * 0.8 / e.gamma, 1e-9 * erg.Rk) << i;
    if (i == 0) {
      EXPECT_NEAR(erg.Rd, 789.1, 0.05);
    }
  }
}

// γ of the lateral capacity: simplified 1.1; exact DIN 1.3, EC the annex
// block's "Verbindungen"; aluminium bearing (30) the aluminium block's.
TEST_F(DriverTest, GammaM) {
  VM_Verbindung vm = Nagel();
  EXPECT_EQ(Get_gammaM_Verbindung(regeln, vm, 0), 1.1);
  vm.Verfahren = 1;
  EXPECT_EQ(Get_gammaM_Verbindung(regeln, vm, 0), 1.3);
  EC();
  ec5.GammaM_Verbindungen = 1.25;
  EXPECT_EQ(Get_gammaM_Verbindung(regeln, vm, 0), 1.25);
  EXPECT_EQ(Get_gammaM_Verbindung(regeln, vm, 30), Get_Holz_Aluminium_Block()->gamma_M2);
}

// Staples with both back angles below 30°: R_k and R_d × 0.7 once
// (EN 1995-1-1 8.4(4); the simplified staple kernel does not read the
// angle, so the factor is the ratio to the same staple at 40°).
TEST_F(DriverTest, FlatStapleOnce) {
  VM_Verbindung vm = Nagel();
  vm.Typ = VMT_Klammer;
  vm.d = 1.8;
  vm.dk = 12.0;
  vm.l = 60.0;
  vm.fu = 800.0;
  vm.t1 = 30.0;
  vm.Klammerwinkel1 = vm.Klammerwinkel2 = 40.0;
  VM_Ergebnis steil{};
  ASSERT_EQ(Calc_VM_Verbindung(regeln, vm, &steil), 0);
  ASSERT_GT(steil.Rk, 0.0);
  vm.Klammerwinkel1 = vm.Klammerwinkel2 = 20.0;
  VM_Ergebnis flach{};
  ASSERT_EQ(Calc_VM_Verbindung(regeln, vm, &flach), 0);
  EXPECT_NEAR(flach.Rk, 0.7 * steil.Rk, 1e-9);
  EXPECT_NEAR(flach.Rd, 0.7 * steil.Rd, 1e-9);
}

// Design-value method (2): the design kernels hold γ_M of the members; the
// rope-effect share added afterwards is characteristic and takes the
// partial factor of connections (the EC block's "Verbindungen"). Changing
// only that factor from 1.0 to 1.3 changes R_d by ΔF_v · 0.8 · (1/1.3 − 1).
TEST_F(DriverTest, DesignMethodRopeShareWithGamma) {
  EC();
  VM_Verbindung vm = Nagel();
  vm.Verfahren = 2;
  vm.Seilwirkung = 1;
  ec5.GammaM_Verbindungen = 1.0;
  VM_Ergebnis e1{};
  ASSERT_EQ(Calc_VM_Verbindung(regeln, vm, &e1), 0);
  ASSERT_GT(e1.Seilwirkung, 0.0);
  ec5.GammaM_Verbindungen = 1.3;
  VM_Ergebnis e13{};
  ASSERT_EQ(Calc_VM_Verbindung(regeln, vm, &e13), 0);
  EXPECT_NEAR(e13.Seilwirkung, e1.Seilwirkung, 1e-12);
  EXPECT_NEAR(e13.Rd - e1.Rd, e1.Seilwirkung * 0.8 * (1.0 / 1.3 - 1.0), 1e-9);
}

// Design-value method with the rope effect: only a mode in which the nail
// yields takes the rope share (EN 1995-1-1 8.2.2(2), eq. (8.6) a and b
// without F_ax,Rk/4; DIN 1052 G.2 likewise), and the governing mode is the
// smallest with the share included:
//   R_d = min((a), (b), (c) + S, (d) + S, (e) + S, (f) + S),
//   S = ΔF_v · k_mod / γ_M (the design value of the share the program adds).
// Nails through OSB/3 (member 1, t1, ρ_k 550) into C24 (ρ_k 350, t2 = 80
// given, the penetration t_pen = l − t1 counts), single shear, f_u 600, not
// predrilled, given k_mod 0.8 for both, γ_M 1.3 for both members, γ_M,s 1.1,
// γ_M of connections 1.3 (DIN 1052; the German annex block). Under DIN 1052
// the program admits the rope effect of nails only for special nails of
// class 3 through a panel (here "3A", l_ef = l); under the annex for smooth
// nails into timber through a panel.
//   f_h,1,k = 65 · d^-0.7 · t1^0.1 (OSB, EN 1995-1-1 eq. (8.22));
//   f_h,2,k = 0.082 · 350 · d^-0.3 (eq. (8.16)); M_y,k = 0.3 · 600 · d^2.6;
//   f_h,i,d = 0.8 · f_h,i,k / 1.3; M_y,d = M_y,k / 1.1; β = f_h,2 / f_h,1
//   (the same for both value sets); the modes (a) to (f) of EN 1995-1-1
//   eq. (8.6) with t2 = t_pen, without the factors 1.05 and 1.15 (written
//   out in tests/walltypes/bemessungswerte_verfahren_test.cpp).
//   A: d 5, l 70, t1 8, t_pen 62, d_h 10:
//     f_h,1,k = 65 · 0.324131 · 1.231144 = 25.9384, f_h,2,k = 28.7 · 0.617034
//     = 17.7089, β = 0.68273, M_y,k = 180 · 65.66320 = 11819.38;
//     characteristic (a) 1037.54 (b) 5489.75 (c) 1965.86 (d) 1115.84
//     (e) 2139.74 (f) 1577.25;
//     f_h,1,d = 15.9621, f_h,2,d = 10.8978, M_y,d = 10744.89; design
//     (a) 638.48 (b) 3378.31 (c) 1209.76 (d) 839.06 (e) 1374.42 (f) 1179.72.
//   B: d 4, l 60, t1 8, t_pen 52, d_h 8:
//     f_h,1,k = 65 · 0.378929 · 1.231144 = 30.3236, f_h,2,k = 28.7 · 0.659754
//     = 18.9349, β = 0.62443, M_y,k = 180 · 36.75835 = 6616.50;
//     characteristic (a) 970.35 (b) 3938.47 (c) 1414.01 (d) 789.48
//     (e) 1543.52 (f) 1110.85;
//     f_h,1,d = 18.6607, f_h,2,d = 11.6523, M_y,d = 6015.00; design
//     (a) 597.14 (b) 2423.67 (c) 870.16 (d) 587.53 (e) 989.21 (f) 830.87.
//   C: d 3.1, l 60, t1 10, t_pen 50, d_h 6.2:
//     f_h,1,k = 65 · 0.452946 · 1.258925 = 37.0647, f_h,2,k = 28.7 · 0.712183
//     = 20.4396, β = 0.55146, M_y,k = 180 · 18.94700 = 3410.46;
//     characteristic (a) 1149.00 (b) 3168.15 (c) 1147.25 (d) 579.79
//     (e) 1223.60 (f) 746.42;
//     f_h,1,d = 22.8090, f_h,2,d = 12.5782, M_y,d = 3100.42; design
//     (a) 707.08 (b) 1949.63 (c) 706.00 (d) 413.69 (e) 774.95 (f) 558.29.
// Withdrawal and share: ΔF_v is taken of R_k of the lateral step without
// any share (characteristic, in this method without 1.05 / 1.15 and γ 1);
// the design kernels add S to (c) to (f).
//   DIN (12.8): a panel under 12 mm holds the head with 400 N; the point side
//     f_ax = 5e-5 · 350² = 6.125, 6.125 · d · t_pen ≥ 949 N: R_ax,k = 400;
//     ΔF_v = min(0.5 F, 0.25 · 400) = 100 N (F ≥ 200);
//     S = 100 · 0.8 / 1.3 = 61.54 N.
//   EC (8.3.2(6), t_pen ≥ 12 d): f_ax = 2e-5 · 350² = 2.45, F_head =
//     7e-5 · 500² · d_h² (ρ counted to 500) ≥ 672.7 N does not govern:
//     R_ax,k = 2.45 · d · t_pen: A 759.50, B 509.60, C 379.75 N;
//     R_k of the step: A (a) 1037.54, B (d) 789.48, C (d) 579.79; ΔF_v =
//     min(0.15 R_k, 0.25 R_ax,k) = A 155.63, B 118.42, C 86.97; S = ΔF_v ·
//     0.8 / 1.3 = A 95.77, B 72.88, C 53.52.
// R_d, method 2 (before: the smallest mode plus S for every mode):
//   A: (a) 638.48 < (d) + S: R_d = 638.48, mode 1 (before DIN 700.02,
//      EC 723.74). The edge increase × 1.2: R_d = 766.18, mode 1 (before
//      DIN 766.18 + 61.54 = 827.72; EC 766.18 + 102.31 = 868.49).
//   B: (d) 587.53 is the smallest, but (d) + S (DIN 649.07, EC 660.40) >
//      (a) 597.14: R_d = 597.14, mode 1 (before 649.07 and 660.40).
//   C: (d) + S (DIN 475.23, EC 467.21) < (a) 707.08: R_d = 413.69 + S,
//      mode 4 (as before).
// The same nails in methods 1 and 0: CharacteristicMethodsRopeShare below.
TEST_F(DriverTest, DesignMethodRopeShareOnlyForYieldingModes) {
  struct Fall {
    const char* name;
    bool ec;
    double d, d_h, l, t1;
    int rand;        // edge increase
    double R_d;      // N
    int modus_d;
  };
  const Fall faelle[] = {
      {"A DIN", false, 5.0, 10.0, 70.0, 8.0, 0, 638.48, 1},
      {"B DIN", false, 4.0, 8.0, 60.0, 8.0, 0, 597.14, 1},
      {"C DIN", false, 3.1, 6.2, 60.0, 10.0, 0, 475.23, 4},
      {"A DIN Rand", false, 5.0, 10.0, 70.0, 8.0, 1, 766.18, 1},
      {"A EC", true, 5.0, 10.0, 70.0, 8.0, 0, 638.48, 1},
      {"B EC", true, 4.0, 8.0, 60.0, 8.0, 0, 597.14, 1},
      {"C EC", true, 3.1, 6.2, 60.0, 10.0, 0, 467.21, 4},
      {"A EC Rand", true, 5.0, 10.0, 70.0, 8.0, 1, 766.18, 1},
  };
  ec5 = Deutscher_EC5_Block();
  for (const Fall& f : faelle) {
    if (f.ec) EC();
    else DIN();
    const VM_Verbindung vm = Mit_Seil(Nagel_durch_OSB(f.ec, f.d, f.d_h, f.l, f.t1), 2, f.rand);
    VM_Ergebnis e2{};
    ASSERT_EQ(Calc_VM_Verbindung(regeln, vm, &e2), 0) << f.name;
    EXPECT_NEAR(e2.Rd, f.R_d, 0.01) << f.name;
    EXPECT_EQ(e2.Modus_d, f.modus_d) << f.name;
  }
}

// Characteristic methods (1 exact, 0 simplified) with the rope effect. Only
// a mode in which the fastener yields holds the share (EN 1995-1-1
// 8.2.2(2): eq. (8.6) c to f and (8.9) b carry F_ax,Rk/4, (8.6) a, b and
// (8.9) a do not; DIN 1052 G.2 likewise), and the share is limited by the
// Johansen part J of that mode:
//   R_k = min(embedding-only modes, J + ΔF_v), ΔF_v = min(limit · J,
//   R_ax,k / 4)
// (under DIN 1052 the modes compared after division by their γ).
// The factors applied to the lateral capacity (edge increase × 1.2, the two
// legs of a staple, a flat staple × 0.7) scale the modes, never a share that
// is not added. The bearing of an aluminium plate (EN 1999-1-1 Table 8.5)
// is no mode of the fastener: it takes no share.
//
// A, B, C: the nails of DesignMethodRopeShareOnlyForYieldingModes (f_h,k,
// M_y,k, β, the modes (a) to (f) of eq. (8.6) and R_ax,k worked there),
// method 1.
//   DIN 1052: modes / γ (1.3 for (a), (b), (c), 1.2 for (d), (e), 1.1 for
//   (f)), R_ax,k = 400, ΔF_v = min(0.5 J, 100) = 100:
//     A: (a) 1037.54 / 1.3 = 798.11 < (d) (1115.84 + 100) / 1.2 = 1013.20:
//        R_k = 1037.54 (1). Edge: 1.2 · 1037.54 = 1245.04 (main 1225.04 =
//        1.2 · (1037.54 − 100) + 100: the 100 taken off was scaled).
//     B: (d) (789.48 + 100) / 1.2 = 741.23 < (a) 970.35 / 1.3 = 746.42:
//        R_k = 889.48 (4).
//     C: (d) (579.79 + 100) / 1.2 = 566.49 < (a) 1149.00 / 1.3 = 883.85:
//        R_k = 679.79 (4).
//   German annex: (d), (e) × 1.05, (f) × 1.15, one γ for all modes;
//   R_ax,k = 2.45 · d · t_pen = A 759.50, B 509.60, C 379.75; limit 0.15 J:
//     A: J = (d) 1.05 · 1115.84 = 1171.63, ΔF_v = min(175.74, 189.88) =
//        175.74; (a) 1037.54 < 1171.63 + 175.74 = 1347.37: R_k = 1037.54
//        (1). Main 1062.15 = 1037.54 − 113.93 + 138.54: it took off the
//        share of R_ax,k (0.15 · 759.50) and added that of the reduced
//        (a) (0.15 · 923.61), 24.61 N on the unsafe side. Edge: 1.2 ·
//        1037.54 = 1245.04 (main 1274.58 = 1.2 · 923.61 + 166.25).
//     B: J = (d) 1.05 · 789.48 = 828.96, ΔF_v = min(124.34, 127.40);
//        828.96 + 124.34 = 953.30 < (a) 970.35: R_k = 953.30 (4).
//     C: J = (d) 1.05 · 579.79 = 608.78, ΔF_v = min(91.32, 94.94); 608.78 +
//        91.32 = 700.10 < (a) 1149.00: R_k = 700.10 (4).
//
// Staple d 1.8 (resin-coated, f_u 800), l 50, through plywood (ρ_k 350)
// t1 = 4 into C24, DIN 1052, method 1; each leg with t2 = t_pen = 46:
//   f_h,1,k = 0.11 · 350 · 1.8^-0.3 = 38.5 · 0.838336 = 32.2759 (plywood),
//   f_h,2,k = 0.082 · 350 · 1.8^-0.3 = 28.7 · 0.838336 = 24.0603,
//   β = 0.74545, M_y,k = 150 · 1.8³ = 874.80 (staples);
//   per leg (a) 232.39 (b) 1992.19 (c) 717.96 (d) 208.64 (e) 714.75
//   (f) 294.66; / γ: 178.76, 1532.45, 552.27, 173.87, 595.63, 267.87.
//   R_ax,k (12.8.2, the point side up to 20 d = 36 mm, two legs; the head in
//   a panel under 12 mm 400 N): 2 · 18e-6 · 350² · 1.8 · 36 = 2 · 2.205 ·
//   64.8 = 285.77; ΔF_v = min(0.5 · 2 · 208.64, 285.77 / 4) = 71.44 for the
//   staple, 35.72 per leg;
//   (d) (208.64 + 35.72) / 1.2 = 203.63 > (a) 178.76: R_k = 2 · 232.39 =
//   464.77 (1). Main 393.33 = 2 · (232.39 − 71.44) + 71.44: the staple's
//   share came off each leg.
//   Back at 20° to the grain (EN 1995-1-1 8.4(4)): R_k = 0.7 · 464.77 =
//   325.34 (1) (R_ax,k × 0.7 = 200.04, ΔF_v = 0.7 · min(0.5 · 0.7 · 417.28,
//   50.01) = 35.01, 17.50 / 0.7 = 25.00 per leg: (d) 233.64 / 1.2 = 194.70 >
//   178.76); main 290.33 = 0.7 · 2 · (232.39 − 50.01) + 35.01.
//
// Nail d 4 × 60 (f_u 600) through an aluminium plate t1 (f_u of the alloy
// 170) into C24, t_pen = 60 − t1, German annex:
//   f_h,2,k = 0.082 · 350 · 4^-0.3 = 28.7 · 0.659754 = 18.9349, M_y,k =
//   0.3 · 600 · 4^2.6 = 180 · 36.75835 = 6616.50, √(2 · M_y,k · f_h,2,k · d)
//   = 1001.13; a thin plate up to 0.5 · 3^(1/3) · d = 2.88 mm (aluminium);
//   J: method 0 1001.13 (thin plate, η 1); method 1 (8.9) b 1.15 · 1001.13 =
//   1151.30 < (8.9) a 0.4 · 18.9349 · t_pen · 4 ≥ 1734.1 (t_pen ≥ 57.24);
//   R_ax,k = 2.45 · 4 · t_pen (the plate holds the head), ΔF_v = min(0.15 J,
//   R_ax,k / 4); bearing R_b = k1 · α_b · f_u · d · t1 = 1.66 · 0.4 · 170 ·
//   4 · t1 = 451.52 · t1 (e1 = e2 = 1.2 d0, p1 = 2.2 d0, p2 = 2.4 d0: k1 =
//   2.8 · 1.2 − 1.7 = 1.66, α_b = 1.2 / 3 = 0.4);
//   t1 2.0: R_ax,k 568.40, ΔF_v 142.10; R_b 903.04 < J + ΔF_v (m0 1143.23,
//     m1 1293.40): R_k = 903.04 (30) in both (main 1038.50 = 903.04 +
//     0.15 · 903.04, the share of the bearing); method 2: R_d = 903.04 /
//     γ_M,Al 1.25 = 722.43 (main 805.79 = 722.43 + 135.46 · 0.8 / 1.3);
//   t1 2.3, method 0: R_ax,k 565.46, ΔF_v 141.37, J + ΔF_v = 1142.50 > R_b
//     1038.50: R_k = 1038.50 (30) (main 1142.50: R_b was compared with J
//     alone);
//   t1 2.6, method 0: ΔF_v = min(150.17, 562.52 / 4 = 140.63), J + ΔF_v =
//     1141.76 < R_b 1173.95, but R_d = R · k_mod / γ takes γ 1.1 for the
//     nail and γ_M2 1.25 for the bearing: 1141.76 / 1.1 = 1037.96 > 1173.95
//     / 1.25 = 939.16, the bearing governs: R_k = 1173.95 (30), R_d = 751.33
//     (before 1141.76, the simplified mode 0, with R_d = 1141.76 · 0.8 / 1.1
//     = 830.37 above the bearing's 751.33);
//   t1 2.7, method 1: ΔF_v = min(172.70, 561.54 / 4 = 140.39), J + ΔF_v =
//     1291.69 > R_b 1219.10: R_k = 1219.10 (30) (main 1291.69).
//
// Method 0 without a plate: the nail of DinNailEndToEnd under the annex.
// The simplified kernel has only a yielding mode, R = 1085.06; R_ax,k
// (8.3.2(6), (7), t_pen 40 between 8 d and 12 d: × (40 / 16.8 − 2) =
// 0.380952) = 2.45 · 4.2 · 40 · 0.380952 = 156.80 (the head 7e-5 · 350² ·
// 9² · 0.380952 = 264.60 does not govern); ΔF_v = min(162.76, 39.20):
// R_k = 1124.26; edge 1.2 · 1085.06 + min(195.31, 39.20) = 1341.27.
TEST_F(DriverTest, CharacteristicMethodsRopeShare) {
  struct Fall {
    const char* name;
    bool ec;
    VM_Verbindung vm;
    double R_k;  // N
    int modus_k;
  };
  const Fall faelle[] = {
      {"A DIN", false, Mit_Seil(Nagel_durch_OSB(false, 5.0, 10.0, 70.0, 8.0), 1), 1037.54, 1},
      {"A DIN Rand", false, Mit_Seil(Nagel_durch_OSB(false, 5.0, 10.0, 70.0, 8.0), 1, 1), 1245.04, 1},
      {"B DIN", false, Mit_Seil(Nagel_durch_OSB(false, 4.0, 8.0, 60.0, 8.0), 1), 889.48, 4},
      {"C DIN", false, Mit_Seil(Nagel_durch_OSB(false, 3.1, 6.2, 60.0, 10.0), 1), 679.79, 4},
      {"A EC", true, Mit_Seil(Nagel_durch_OSB(true, 5.0, 10.0, 70.0, 8.0), 1), 1037.54, 1},
      {"A EC Rand", true, Mit_Seil(Nagel_durch_OSB(true, 5.0, 10.0, 70.0, 8.0), 1, 1), 1245.04, 1},
      {"B EC", true, Mit_Seil(Nagel_durch_OSB(true, 4.0, 8.0, 60.0, 8.0), 1), 953.30, 4},
      {"C EC", true, Mit_Seil(Nagel_durch_OSB(true, 3.1, 6.2, 60.0, 10.0), 1), 700.10, 4},
      {"Klammer", false, Mit_Seil(Klammer_durch_Sperrholz(90.0), 1), 464.77, 1},
      {"Klammer flach", false, Mit_Seil(Klammer_durch_Sperrholz(20.0), 1), 325.34, 1},
      {"Aluminium 2.0 m0", true, Mit_Seil(Nagel_durch_Aluminium(2.0), 0), 903.04, 30},
      {"Aluminium 2.3 m0", true, Mit_Seil(Nagel_durch_Aluminium(2.3), 0), 1038.50, 30},
      {"Aluminium 2.6 m0", true, Mit_Seil(Nagel_durch_Aluminium(2.6), 0), 1173.95, 30},
      {"Aluminium 2.0 m1", true, Mit_Seil(Nagel_durch_Aluminium(2.0), 1), 903.04, 30},
      {"Aluminium 2.7 m1", true, Mit_Seil(Nagel_durch_Aluminium(2.7), 1), 1219.10, 30},
      {"Nagel m0", true, Mit_Seil(Nagel(), 0), 1124.26, 0},
      {"Nagel m0 Rand", true, Mit_Seil(Nagel(), 0, 1), 1341.27, 0},
  };
  ec5 = Deutscher_EC5_Block();
  for (const Fall& f : faelle) {
    if (f.ec) EC();
    else DIN();
    VM_Ergebnis erg{};
    ASSERT_EQ(Calc_VM_Verbindung(regeln, f.vm, &erg), 0) << f.name;
    EXPECT_NEAR(erg.Rk, f.R_k, 0.01) << f.name;
    EXPECT_EQ(erg.Modus_k, f.modus_k) << f.name;
  }
  // The design-value method: the bearing of the plate takes no design
  // share either.
  EC();
  VM_Ergebnis erg{};
  ASSERT_EQ(Calc_VM_Verbindung(regeln, Mit_Seil(Nagel_durch_Aluminium(2.0), 2), &erg), 0);
  EXPECT_NEAR(erg.Rd, 722.43, 0.01);
  EXPECT_EQ(erg.Modus_d, 30);
}

// DIN 1052, exact method (G.2): each mode has its own partial factor, 1.3
// for (a), (b), (c), 1.2 for (d), (e), 1.1 for (f), and R_d = R_k · k_mod /
// γ of the governing mode. So the mode governs whose value as it ends,
// divided by its own γ, is the smallest: an embedding-only mode without a
// rope share against a yielding mode with it,
//   R_d = k_mod · min((a) / 1.3, (b) / 1.3, ((c) + ΔF_v) / 1.3,
//                     ((d) + ΔF_v) / 1.2, ((e) + ΔF_v) / 1.2, ((f) + ΔF_v) / 1.1).
// The nail of B in DesignMethodRopeShareOnlyForYieldingModes, method 1:
// special nail 3A d 4 × 60 (f_u 600, l_ef = l, d_h 8) through OSB/3 (t1)
// into C24 (ρ_k 350, t2 = t_pen = 60 − t1), single shear, k_mod 0.8:
//   f_h,1,k = 65 · 4^-0.7 · t1^0.1 = 65 · 0.378929 · t1^0.1 (EN 1995-1-1
//   eq. (8.22)), f_h,2,k = 0.082 · 350 · 4^-0.3 = 18.93494, β = f_h,2 /
//   f_h,1, M_y,k = 0.3 · 600 · 4^2.6 = 6616.50; the modes of eq. (8.6):
//   t1 8.00: t1^0.1 1.231144, f_h,1,k 30.32357, β 0.624430, t_pen 52.00:
//     (a) 970.35 (b) 3938.47 (c) 1414.01 (d) 789.48 (e) 1543.52 (f) 1110.85;
//   t1 7.90: t1^0.1 1.229597, f_h,1,k 30.28545, β 0.625216, t_pen 52.10:
//     (a) 957.02 (b) 3946.04 (c) 1417.13 (d) 788.76 (e) 1545.72 (f) 1110.58;
//   t1 7.85: t1^0.1 1.228816, f_h,1,k 30.26623, β 0.625613, t_pen 52.15:
//     (a) 950.36 (b) 3949.83 (c) 1418.70 (d) 788.41 (e) 1546.82 (f) 1110.45.
// The share (DIN 1052 12.8, 12.5.3(9)): the panel under 12 mm holds the
// head with 400 N (the point side 6.125 · 4 · t_pen ≥ 1274 N), R_ax,k =
// 400; without any share (d) / 1.2 governs (657.90, 657.30, 657.01 against
// (a) / 1.3 = 746.43, 736.17, 731.05), so ΔF_v = min(0.5 · (d), 400 / 4) =
// 100 N. Then (a) / 1.3 against ((d) + 100) / 1.2, every other mode far
// above:
//   t1 8.00: 746.43 > 741.24: (d), R_k = 889.48 (4), R_d = 889.48 · 0.8 /
//     1.2 = 592.99;
//   t1 7.90: 736.17 < 740.63: (a), R_k = 957.02 (1), R_d = 957.02 · 0.8 /
//     1.3 = 588.94 (before (d): ((a) − 100) / 1.3 = 659.25 was compared
//     with (d) / 1.2 = 657.30, R_k 888.76, R_d 592.51 above (a)'s 588.94);
//   t1 7.85: 731.05 < 740.34: (a), R_k = 950.36 (1), R_d = 584.84.
// The share shown is the share that R_k holds: 100 where (d) governs, 0
// where (a) governs (before 100 in every row).
TEST_F(DriverTest, DinPartialFactorOfEachModeWithTheRopeShare) {
  const struct {
    double t1;
    double R_k, gamma, R_d;
    int modus;
    double dF;
  } faelle[] = {
      {8.0, 889.48, 1.2, 592.99, 4, 100.0},
      {7.9, 957.02, 1.3, 588.94, 1, 0.0},
      {7.85, 950.36, 1.3, 584.84, 1, 0.0},
  };
  DIN();
  for (const auto& f : faelle) {
    VM_Ergebnis erg{};
    ASSERT_EQ(Calc_VM_Verbindung(regeln, Mit_Seil(Nagel_durch_OSB(false, 4.0, 8.0, 60.0, f.t1), 1), &erg), 0)
        << f.t1;
    EXPECT_NEAR(erg.Rk, f.R_k, 0.01) << f.t1;
    EXPECT_EQ(erg.Modus_k, f.modus) << f.t1;
    EXPECT_EQ(erg.gamma_Abscheren, f.gamma) << f.t1;
    EXPECT_NEAR(erg.Rd, f.R_d, 0.01) << f.t1;
    EXPECT_NEAR(erg.Seilwirkung, f.dF, 1e-9) << f.t1;
  }
}

// The design-value method: the design share S = ΔF_v · √(k_mod,1 ·
// k_mod,2) / γ_M of connections may exceed the design value of an
// embedding-only mode, whose k_mod and γ_M are those of its member alone.
// That mode still governs with its own value: R_d = min((a), (b), (c) + S,
// ...), never S in its place.
// Screw d 6 × 100 (type "1A", f_u 600, d_1 4.2, head 12) with a washer
// D 30 through OSB/3 t1 = 8 into C24 (t_pen = 92), single shear, German
// annex (γ_M of connections 1.3), γ_M 1.3 for both members, γ_M,s 1.1,
// service class 1, permanent: k_mod 0.40 (OSB/3) and 0.60 (C24), EN
// 1995-1-1 Table 3.1.
//   Characteristic (screws up to 6 mm as nails, not predrilled): f_h,1,k =
//   65 · 6^-0.7 · 8^0.1 = 65 · 0.285295 · 1.231144 = 22.8306, f_h,2,k =
//   0.082 · 350 · 6^-0.3 = 28.7 · 0.584191 = 16.7663, β = 0.73438, M_y,k =
//   0.15 · 600 · 6^2.6 = 90 · 105.48562 = 9493.71; the modes of eq. (8.6)
//   without 1.05 and 1.15 (this method): (a) 1095.87 (b) 9254.98 (c) 3339.66
//   (d) 1049.65 (e) 3343.17 (f) 1484.12, F = (d) 1049.65.
//   Withdrawal (8.7.2): f_ax,k = 0.52 · 6^-0.5 · 92^-0.1 · 350^0.8 = 0.52 ·
//   0.408248 · 0.636240 · 108.4562 = 14.6488, k_d = min(6 / 8, 1) = 0.75:
//   F_ax = 14.6488 · 6 · 92 · 0.75 = 6064.62 < the washer π/4 · (30² − 7²) ·
//   3 · f_c,90 10 = 20051.2: R_ax,k = 6064.62; ΔF_v = min(1.0 · F, 6064.62 /
//   4) = 1049.65 (screws 100 %).
//   Design: f_h,1,d = 22.8306 · 0.40 / 1.3 = 7.0248, f_h,2,d = 16.7663 · 0.60
//   / 1.3 = 7.7383, β_d = 1.10157, M_y,d = 8630.64: (a) 337.19 (b) 4271.53
//   (c) 1481.60 (d) 636.23 (e) 1490.46 (f) 873.33; S = 1049.65 · 0.489898 /
//   1.3 = 395.55 > (a).
//   R_d = (a) 337.19 (1) (before 395.55: (a) − S = −58.36 governed, was
//   raised to 0, and S was added).
//   R_k (γ 1 in this method) = min((a) 1095.87, (d) + ΔF_v = 2099.30, ...)
//   = (a) 1095.87: it holds no share, and the share shown is 0 (before the
//   ΔF_v 1049.65 that no value of the result holds).
TEST_F(DriverTest, DesignShareNeverReplacesAnEmbeddingMode) {
  ec5 = Deutscher_EC5_Block();
  EC();
  VM_Verbindung vm = Nagel();
  vm.Typ = VMT_Schraube_1A;
  vm.d = 6.0;
  vm.d1 = 4.2;
  vm.dk = 12.0;
  vm.d_Scheibe = 30.0;
  vm.l = vm.l_ef = 100.0;
  vm.Material1 = HMT_OSB;
  vm.Guete1 = 1;  // OSB/3
  vm.t1 = 8.0;
  vm.t2 = 100.0;
  vm.Kled = 0;
  vm.kmod_Berechnen = 1;
  vm.Einschraubwinkel = 90.0;
  VM_Ergebnis erg{};
  ASSERT_EQ(Calc_VM_Verbindung(regeln, Mit_Seil(vm, 2), &erg), 0);
  EXPECT_NEAR(erg.kmod1, 0.40, 1e-12);
  EXPECT_NEAR(erg.kmod2, 0.60, 1e-12);
  EXPECT_NEAR(erg.Axial.Rax_k, 6064.62, 0.01);
  EXPECT_NEAR(erg.Rk, 1095.87, 0.01);
  EXPECT_EQ(erg.Modus_k, 1);
  EXPECT_NEAR(erg.Seilwirkung, 0.0, 1e-9);
  EXPECT_NEAR(erg.Rd, 337.19, 0.01);
  EXPECT_EQ(erg.Modus_d, 1);
}

// A nail through a thin steel plate (EN 1995-1-1 8.2.3: t ≤ 0.5 d) takes
// under the Eurocode the embedding mode of eq. (8.9 a), 0.4 · f_h,k · t · d;
// DIN 1052 G.2 keeps (√2 − 1) · f_h,k · t · d. Smooth nail d 4 × 36
// (f_u 600) through a steel plate t1 into C24 (ρ_k 350), t = t_pen =
// 36 − t1, single shear, k_mod 0.8, no rope effect:
//   f_h,k = 0.082 · 350 · 4^-0.3 = 28.7 · 0.659754 = 18.93494 N/mm²;
//   M_y,k = 0.3 · 600 · 4^2.6 = 180 · 36.75835 = 6616.50 N·mm;
//   √(2 · M_y,k · f_h,k · d) = √(2 · 6616.50 · 18.93494 · 4) = 1001.131.
// t1 = 2 mm (thin, 2 ≤ 0.5 · 4), t = 34 mm:
//   (8.9 a) 0.4 · 18.93494 · 34 · 4 = 1030.06 (before (√2 − 1) · 18.93494
//   · 34 · 4 = 1066.66, 3.6 % higher);
//   (8.9 b) 1.15 · 1001.131 = 1151.30;
//   German annex, method 1 (one γ_M 1.3): R_k = 1030.06 (11), R_d =
//   1030.06 · 0.8 / 1.3 = 633.88 (before 656.41);
//   method 2: f_h,d = 18.93494 · 0.8 / 1.3 = 11.65227, M_y,d = 6616.50 /
//   1.1 = 6015.00: (8.9 a) 0.4 · 11.65227 · 136 = 633.88, (8.9 b) without
//   1.15 √(2 · 6015.00 · 11.65227 · 4) = 748.80: R_d = 633.88 (11);
//   DIN 1052, method 1: (√2 − 1) · 18.93494 · 136 = 1066.66 / 1.3 = 820.51
//   against 1001.131 / 1.1 = 910.12: R_k = 1066.66 (11).
// t1 = 3 mm (intermediate, r = 2 · 3 / 4 − 1 = 0.5), t = 33 mm, German
// annex, method 1:
//   thin (8.9 a) 0.4 · 18.93494 · 33 · 4 = 999.76 < (8.9 b) 1151.30;
//   thick (8.10 c) 18.93494 · 132 = 2499.41, (8.10 d) 2499.41 · (√(2 + 4 ·
//   6616.50 / (18.93494 · 4 · 33²)) − 1) = 1308.30, (8.10 e) 2.3 ·
//   √(6616.50 · 18.93494 · 4) = 1628.19: 1308.30 (d);
//   R_k = 0.5 · (999.76 + 1308.30) = 1154.03, reported as 28 (before
//   0.5 · (1035.29 + 1308.30) = 1171.79).
TEST_F(DriverTest, ThinSteelPlateTakesTheEurocodesEmbeddingMode) {
  const auto nagel = [&](double t1, int verfahren) {
    VM_Verbindung vm = Nagel();
    vm.d = 4.0;
    vm.dk = 8.0;
    vm.l = vm.l_ef = 36.0;
    vm.Material1 = HMT_Stahlblech;
    vm.Guete1 = 0;
    vm.t1 = t1;
    vm.t2 = 60.0;
    vm.Verfahren = verfahren;
    return vm;
  };
  const struct {
    const char* name;
    bool ec;
    double t1;
    int verfahren;
    double R_k, R_d;  // N; R_k not checked in method 2 (0)
    int modus;
  } faelle[] = {
      {"EC 2 mm m1", true, 2.0, 1, 1030.06, 633.88, 11},
      {"EC 2 mm m2", true, 2.0, 2, 0.0, 633.88, 11},
      {"DIN 2 mm m1", false, 2.0, 1, 1066.66, 656.41, 11},
      {"EC 3 mm m1", true, 3.0, 1, 1154.03, 710.17, 28},
  };
  ec5 = Deutscher_EC5_Block();
  for (const auto& f : faelle) {
    if (f.ec) EC();
    else DIN();
    VM_Ergebnis erg{};
    ASSERT_EQ(Calc_VM_Verbindung(regeln, nagel(f.t1, f.verfahren), &erg), 0) << f.name;
    if (f.verfahren == 1) {
      EXPECT_NEAR(erg.Rk, f.R_k, 0.01) << f.name;
      EXPECT_EQ(erg.Modus_k, f.modus) << f.name;
    } else {
      EXPECT_EQ(erg.Modus_d, f.modus) << f.name;
    }
    EXPECT_NEAR(erg.Rd, f.R_d, 0.01) << f.name;
  }
}

// Simplified method: a steel plate behind the timber (member 2) in single
// shear is thin, thick or in between as the same plate before the timber
// (DIN 1052 12.3, EN 1995-1-1 8.2.3(1)); only the middle plate of a double
// shear connection counts as thick for any thickness. Dowel d 8 (f_u 360)
// in C24 (ρ_k 350) t = 60, along the grain, k_mod 0.8:
//   M_y,k = 0.3 · 360 · 8^2.6 = 108 · 222.861 = 24068.99 N·mm;
//   f_h,0,k = 0.082 · (1 − 0.01 · 8) · 350 = 26.404 N/mm²;
//   thin R_k = √(2 · 24068.99 · 26.404 · 8) = 3188.77 N (t = 60 is above
//   the required thickness, η = 1); thick √2 · 3188.77 = 4509.61 N;
//   plate 2 and 4 mm (≤ 0.5 d) thin, 8 mm (≥ d) thick, 6 mm r = 0.5:
//   0.5 · (3188.77 + 4509.61) = 3849.19 N. DIN 1052: R_d = R_k · 0.8 / 1.1.
// Before, the plate as member 2 was thick for any thickness: 4509.61 N for
// the 2 mm plate, 41 % above the thin plate's 3188.77 N.
TEST_F(DriverTest, SimplifiedPlateAsMemberTwoByItsPlateClass) {
  const auto duebel = [&](bool blech_hinten, double t_blech, int schnitt) {
    VM_Verbindung vm = Blech_und_Holz(VMT_Stabduebel, 8.0, 66.0, t_blech, blech_hinten, 0);
    vm.fu = 360.0;
    vm.Schnittigkeit = static_cast<std::int8_t>(schnitt);
    return vm;
  };
  const struct {
    const char* name;
    bool ec;
    double t_blech;
    int schnitt;
    double R_k;
    int klasse;  // -1: not checked
  } faelle[] = {
      {"DIN 2 mm", false, 2.0, 1, 3188.77, 0},     {"DIN 4 mm", false, 4.0, 1, 3188.77, 0},
      {"DIN 6 mm", false, 6.0, 1, 3849.19, 1},     {"DIN 8 mm", false, 8.0, 1, 4509.61, 2},
      {"EC 2 mm", true, 2.0, 1, 3188.77, 0},       {"EC 6 mm", true, 6.0, 1, 3849.19, 1},
      {"DIN 2 mm Mitte", false, 2.0, 2, 4509.61, -1},
  };
  for (const auto& f : faelle) {
    if (f.ec) EC();
    else DIN();
    VM_Ergebnis hinten{};
    ASSERT_EQ(Calc_VM_Verbindung(regeln, duebel(true, f.t_blech, f.schnitt), &hinten), 0) << f.name;
    EXPECT_NEAR(hinten.Rk, f.R_k, 0.01) << f.name;
    if (f.klasse >= 0) {
      EXPECT_EQ(hinten.Blechklasse, f.klasse) << f.name;
    }
    if (!f.ec) {
      EXPECT_NEAR(hinten.Rd, f.R_k * 0.8 / 1.1, 0.01) << f.name;
    }
    if (f.schnitt == 1) {
      VM_Ergebnis vorn{};
      ASSERT_EQ(Calc_VM_Verbindung(regeln, duebel(false, f.t_blech, 1), &vorn), 0) << f.name;
      EXPECT_NEAR(vorn.Rk, hinten.Rk, 0.01) << f.name;
      EXPECT_NEAR(vorn.Rd, hinten.Rd, 0.01) << f.name;
    }
  }
}

// The bearing of an aluminium plate (EN 1999-1-1 8.5.5, Table 8.5, γ_M2
// 1.25) against the nail d 4 × 60 through it (CharacteristicMethodsRopeShare:
// J = √(2 · M_y,k · f_h,2,k · d) = 1001.13, (8.9) b 1.15 · J = 1151.30, R_b
// = 451.52 · t1, R_ax,k = 2.45 · 4 · t_pen, the German annex, γ 1.3 in the
// exact and 1.1 in the simplified method, k_mod 0.8):
// - The edge increase × 1.2 (German annex, panel edges) raises the capacity
//   of the fastener in the timber, not the bearing of the plate.
// - Methods 0 and 1 form R_d = R · k_mod / γ with γ of what governs, so the
//   bearing and the fastener are compared divided by their own γ.
//   t1 2.0, method 1, edge, no rope effect: the nail 1.2 · 1151.30 =
//     1381.56 / 1.3 = 1062.74 > 903.04 / 1.25 = 722.43: R_k = 903.04 (30),
//     R_d = 903.04 · 0.8 / 1.25 = 577.95 (before 1.2 · 903.04 = 1083.65,
//     R_d 693.54);
//   t1 2.6, method 0, edge, rope effect: F = 1.2 · 1001.13 = 1201.36,
//     ΔF_v = min(0.15 · 1201.36, 2.45 · 4 · 57.4 / 4 = 140.63) = 140.63; the
//     nail 1201.36 + 140.63 = 1341.99 / 1.1 = 1219.99 > 1173.95 / 1.25 =
//     939.16: R_k = 1173.95 (30), R_d = 751.33 (before 1341.99 (0): the
//     bearing was compared with 1001.13 + 140.63 / 1.2 = 1118.32 before the
//     increase, R_d 975.99);
//   t1 2.76, method 1, rope effect: ΔF_v = min(0.15 · 1151.30 = 172.70,
//     2.45 · 4 · 57.24 / 4 = 140.24) = 140.24; the nail 1151.30 + 140.24 =
//     1291.54 / 1.3 = 993.49 < R_b 451.52 · 2.76 = 1246.20 / 1.25 = 996.96:
//     the nail governs although R_b is smaller, R_k = 1291.54 (12), R_d =
//     1291.54 · 0.8 / 1.3 = 794.79 (before the bearing, R_d 797.57).
TEST_F(DriverTest, AluminiumBearingAgainstTheFastenerAsEachEnds) {
  VM_Verbindung rand = Nagel_durch_Aluminium(2.0);
  rand.Verfahren = 1;
  rand.Randerhoehung = 1;
  const struct {
    const char* name;
    VM_Verbindung vm;
    double R_k, R_d;
    int modus;
  } faelle[] = {
      {"2.0 m1 Rand", rand, 903.04, 577.95, 30},
      {"2.6 m0 Rand Seil", Mit_Seil(Nagel_durch_Aluminium(2.6), 0, 1), 1173.95, 751.33, 30},
      {"2.76 m1 Seil", Mit_Seil(Nagel_durch_Aluminium(2.76), 1), 1291.54, 794.79, 12},
  };
  ec5 = Deutscher_EC5_Block();
  EC();
  for (const auto& f : faelle) {
    VM_Ergebnis erg{};
    ASSERT_EQ(Calc_VM_Verbindung(regeln, f.vm, &erg), 0) << f.name;
    EXPECT_NEAR(erg.Rk, f.R_k, 0.01) << f.name;
    EXPECT_NEAR(erg.Rd, f.R_d, 0.01) << f.name;
    EXPECT_EQ(erg.Modus_k, f.modus) << f.name;
  }
}

// Toothed-plate connector C1 (EN 912) d_c 62 mm, h_c 16, t 1.2:
// h_e = (16 - 1.2) / 2 = 7.4 mm, with an M12 bolt, in double shear between
// C24 side members t1 = 40 and a C24 middle member t2 = 60 (EC mode).
// EN 1995-1-1 8.10: k1 = min(1, t1/(3 h_e) = 1.80, t2/(5 h_e) = 1.62) = 1;
// a3,t = max(1.1 d_c = 68.2, 7 d = 84, 80) = 84 mm, k2 = min(1, 84/(1.5 · 62))
// = 0.90323; k3 = min(1.5, 350/350) = 1; F_v,Rk = 18 · k1 k2 k3 · d_c^1.5 =
// 18 · 0.903226 · 62^1.5 = 18 · 0.903226 · 488.1885 = 7937.0 N per
// connector; F_v,Rd = 7937.0 · 0.8 / 1.3 = 4884.3 N. Two shear planes; the bolt part
// is the capacity of an M12 bolt alone.
TEST_F(DriverTest, ToothedPlateInDoubleShear) {
  EC();
  const auto kataloge = std::make_unique<VM_Kataloge>();
  ASSERT_TRUE(Duebel_Satz(*kataloge, VMT_Scheibenduebel_C1, 62.0, 16.0, 7.4, 1.2));
  VM_Verbindung vm = Nagel();
  vm.Typ = VMT_Scheibenduebel_C1;
  vm.Katalogsatz = 0;
  vm.d = vm.d_Duebelbolzen = 12.0;
  vm.l = 140.0;
  vm.fu = 400.0;
  vm.Stahlguete = -1;
  vm.Schnittigkeit = 2;
  vm.t1 = 40.0;
  vm.t2 = 60.0;
  vm.Verfahren = 1;
  VM_Ergebnis erg{};
  ASSERT_EQ(Calc_VM_Verbindung(regeln, vm, &erg, kataloge.get()), 0);
  EXPECT_EQ(erg.Scherfugen, 2);
  EXPECT_NEAR(erg.k2, 0.90323, 5e-6);
  EXPECT_NEAR(erg.Rk_Duebel, 7937.0, 0.05);
  EXPECT_NEAR(erg.Rd_Duebel, 4884.3, 0.05);

  VM_Verbindung bolzen = vm;
  bolzen.Typ = VMT_Bolzen;
  VM_Ergebnis b{};
  ASSERT_EQ(Calc_VM_Verbindung(regeln, bolzen, &b, kataloge.get()), 0);
  EXPECT_NEAR(erg.Rk, b.Rk, 1e-9);
  EXPECT_NEAR(erg.Rk_Gesamt, b.Rk + 7937.0, 0.05);

  // Member thicknesses against the embedment (EN 1995-1-1 8.10(3)): side
  // members below 3 h_e = 22.2 mm give 25, a middle member below 3.75 h_e =
  // 27.75 mm in double shear 26.
  vm.t1 = 20.0;
  EXPECT_EQ(Check_VM_Verbindung(regeln, vm, kataloge.get()), 25);
  vm.t1 = 40.0;
  vm.t2 = 25.0;
  EXPECT_EQ(Check_VM_Verbindung(regeln, vm, kataloge.get()), 26);
  // Without the table the connector has no values: refused, whether no
  // catalogues are handed in or fresh ones.
  vm.t2 = 60.0;
  EXPECT_EQ(Check_VM_Verbindung(regeln, vm), 84);
  const auto leer = std::make_unique<VM_Kataloge>();
  EXPECT_EQ(Check_VM_Verbindung(regeln, vm, leer.get()), 84);
}

}  // namespace
}  // namespace kuvo::timber::testing

namespace kuvo::timber::testing {
namespace {

class Plate_Interpolation_Test : public FastenerTest {};

// A bolt M12 (S235, f_u 360, hole d) through a steel plate t1 = 9 mm into
// C24 (ρ_k 350, t2 = 60), along the grain, German annex, exact method, with
// the rope effect. 9 mm lies between the thin (0.5 d = 6) and the thick
// plate (d = 12): r = 2 · 9 / 12 − 1 = 0.5.
//   M_y,k = 0.3 · 360 · 12^2.6 = 108 · 639.5452 = 69070.88 N·mm;
//   f_h,0,k = 0.082 · (1 − 0.01 · 12) · 350 = 25.256 N/mm²;
//   thin (8.9): a 0.4 · f_h · t2 · d = 7273.73, b 1.15 · √(2 M_y f_h d) =
//     1.15 · 6470.46 = 7441.03;
//   thick (8.10): c f_h t2 d = 18184.32, d 18184.32 · (√(2 + 4 M_y /
//     (f_h d t2²)) − 1) = 18184.32 · 0.501075 = 9111.71, e 1.15 · √2 ·
//     6470.46 = 10523.22;
//   R_ax,k: the washer of the bolt (48 mm, hole 13 mm) on the timber, 3 ·
//     f_c,90,k · π / 4 · (48² − 13²) = 3 · 2.5 · 1676.83 = 12576.19 N.
// The lateral capacity without share: (1 − r) · 7273.73 (a) + r · 9111.71
// (d) = 8192.72. EN 1995-1-1 8.2.2(2): ΔF_v = min(0.25 · 8192.72 = 2048.18,
// R_ax,k / 4 = 3144.05) = 2048.18, added where the bolt yields (the thick
// plate's mode d): R_k = 0.5 · 7273.73 + 0.5 · (9111.71 + 2048.18) =
// 9216.81 N, the share it holds 0.5 · 2048.18 = 1024.09; R_d = R_k · 0.8 /
// 1.3 = 5671.88. The share is capped by the lateral capacity the
// calculation ends with, the interpolated one (the connection calculation's
// rule: the rope-effect share of the lateral capacity after the kernels).
// Interpolating the thin and the thick plate's values each with its own cap
// would give 0.5 · 7273.73 + 0.5 · (9111.71 + 2277.93) = 9331.69 N (1.2 %
// more): not taken.
TEST_F(Plate_Interpolation_Test, RopeShareOfAnIntermediatePlateIsCappedByTheInterpolatedCapacity) {
  ec5 = Deutscher_EC5_Block();
  EC();
  VM_Verbindung vm = Blech_und_Holz(VMT_Bolzen, 12.0, 80.0, 9.0, false, 1);
  vm.Lochspiel = 1;
  vm.d_Bezug = 12.0;
  VM_Ergebnis ohne{};
  ASSERT_EQ(Calc_VM_Verbindung(regeln, vm, &ohne), 0);
  EXPECT_EQ(ohne.Blechklasse, 1);
  EXPECT_NEAR(ohne.Myk, 69070.88, 0.01);
  EXPECT_NEAR(ohne.fh2k, 25.256, 1e-9);
  EXPECT_NEAR(ohne.Rk, 8192.72, 0.01);
  vm.Seilwirkung = 1;
  VM_Ergebnis mit{};
  ASSERT_EQ(Calc_VM_Verbindung(regeln, vm, &mit), 0);
  EXPECT_NEAR(mit.Axial.Rax_k, 12576.19, 0.01);
  EXPECT_NEAR(mit.Rk, 9216.81, 0.01);
  EXPECT_NEAR(mit.Seilwirkung, 1024.09, 0.01);
  EXPECT_NEAR(mit.Rd, 5671.88, 0.01);
  EXPECT_EQ(mit.Modus_k, 28);  // mode d of the thick part
}

}  // namespace
}  // namespace kuvo::timber::testing
