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
  Duebel_Katalogsatz c1{};
  c1.Wert[0] = 62.0;  // dc
  c1.Wert[1] = 16.0;  // hc
  c1.Wert[2] = 7.4;   // he
  c1.Wert[3] = 1.2;   // t
  const auto kataloge = std::make_unique<VM_Kataloge>();
  ASSERT_EQ(Set_Duebel_Tabelle(*kataloge, VMT_Scheibenduebel_C1, &c1, 1), 1);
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
