// Axial capacity of fasteners after EN 1995-1-1 (with the German annex) and
// DIN 1052, and the compression of fully threaded screws.
#include <cmath>

#include "tests/timber/fasteners/fastener_fixture.h"
#include "timber/fasteners/vm_axial.h"

namespace kuvo::timber::testing {
namespace {

class AxialTest : public FastenerTest {
 protected:
  // C24 (ρ 350) on both sides, α 90°, no washer, k_mod 0.8, γ_M 1.3.
  VM_Verbindung Basis(int typ, double d, double dk, double l) {
    VM_Verbindung vm{};
    vm.Typ = typ;
    vm.n = 1;
    vm.d = d;
    vm.dk = dk;
    vm.l = vm.l_ef = l;
    vm.Material1 = vm.Material2 = HMT_Nadelholz;
    vm.Guete1 = vm.Guete2 = 5;
    vm.t1 = 60.0;
    vm.t2 = 200.0;
    vm.Einschraubwinkel = 90.0;
    vm.Klammerwinkel1 = vm.Klammerwinkel2 = 90.0;
    vm.Holzfeuchte = 12.0;
    vm.gamma_M1 = vm.gamma_M2 = 1.3;
    vm.d_Scheibe = -1.0;
    vm.Zulassung = 1;
    erg = VM_Ergebnis{};
    erg.kmod1 = erg.kmod2 = 0.8;
    return vm;
  }
  VM_Ergebnis erg{};
};

// Simpson CNA d 3.5 through a 3 mm steel plate into a (free) material of
// ρ 3000, l = t_pen = 50: f_ax = min((1.5 · 3.5 / 50 + 1) · 6.125 · 3000 / 350,
// …) = 1.105 · 52.5 = 58.01; F_ax = 58.01 · 3.5 · 50 = 10152 > 6500 → 6500,
// the steel governs: R_d = 6500 / 1.25 = 5200. With member 1 of timber the
// head side stays 0.
TEST_F(AxialTest, SimpsonLimitedBySteel) {
  EC();
  VM_Verbindung vm = Basis(VMT_Simpson_CNA, 3.5, 8.0, 50.0);
  vm.Material1 = HMT_Stahlblech;
  vm.t1 = 3.0;
  vm.Material2 = HMT_Frei;
  vm.Frei.rho_k = 3000.0;
  EXPECT_NEAR(Calc_VM_Rax_EC5(regeln, vm, 50.0, 0.0, &erg), 6500.0, 1e-9);
  EXPECT_EQ(erg.Stahl_Zug, 1);
  EXPECT_NEAR(erg.Axial.Rax_d, 5200.0, 1e-9);
  vm.Material1 = HMT_Nadelholz;
  vm.t1 = 60.0;
  EXPECT_EQ(Calc_VM_Rax_EC5(regeln, vm, 50.0, 0.0, &erg), 0.0);
  // DIN: CSA d 4.0, l 70: 13.8 · 4 · 70 = 3864 > 3500 → 3500, R_d 3500 / 1.25.
  DIN();
  vm = Basis(VMT_Simpson_CSA, 4.0, 8.0, 70.0);
  vm.Material1 = HMT_Stahlblech;
  vm.t1 = 3.0;
  erg.rho_k2 = 350.0;
  EXPECT_NEAR(Calc_VM_Rax_DIN(regeln, vm, 70.0, 0.0, &erg), 3500.0, 1e-9);
  EXPECT_NEAR(erg.Axial.Rax_d, 2800.0, 1e-9);
}

// ASSY 15, d 8, full thread 200, t_pen 50 at α 30°: l = min(200, 50 / sin 30°)
// = 100; k_ax = 0.3 + 0.7 · 30 / 45 = 0.76667; F_ax = 0.76667 · 11.0 · 8 · 100
// = 6746.7 N. At 29.9° refused with 1015.
// SPAX 11 at 20° in solid timber: 1013; at 10°: 1014.
TEST_F(AxialTest, ScrewAngles) {
  EC();
  VM_Verbindung vm = Basis(VMT_ASSY_VG_Senk, 8.0, 14.5, 200.0);
  vm.d1 = 5.0;
  vm.Einschraubwinkel = 30.0;
  Calc_VM_Rax_EC5(regeln, vm, 50.0, 0.0, &erg);
  EXPECT_NEAR(erg.Axial.F_ax_Spitze, 0.76667 * 11.0 * 800.0, 0.05);
  EXPECT_NEAR(erg.Axial.l_ef_Spitze, 100.0, 1e-9);
  vm.Einschraubwinkel = 29.9;
  EXPECT_EQ(Calc_VM_Rax_EC5(regeln, vm, 50.0, 0.0, &erg), 0.0);
  EXPECT_EQ(erg.Meldung, 1015);
  VM_Verbindung s = Basis(VMT_SPAX_Senk_TG, 6.0, 12.0, 80.0);
  s.d1 = 4.0;
  s.Einschraubwinkel = 20.0;
  EXPECT_EQ(Calc_VM_Rax_EC5(regeln, s, 60.0, 0.0, &erg), 0.0);
  EXPECT_EQ(erg.Meldung, 1013);
  s.Einschraubwinkel = 10.0;
  EXPECT_EQ(Calc_VM_Rax_EC5(regeln, s, 60.0, 0.0, &erg), 0.0);
  EXPECT_EQ(erg.Meldung, 1014);
}

// Wood screws, k_d = min(d / 8, 1) for d1/d 0.7 and 5.9 < d < 12.1.
TEST_F(AxialTest, ScrewSizeFactor) {
  EC();
  struct Fall {
    double d, kd;
  } faelle[] = {{8.0, 1.0}, {6.0, 0.75}, {14.0, 0.0}};
  for (const Fall& f : faelle) {
    VM_Verbindung vm = Basis(5, f.d, 2.0 * f.d, 120.0);
    vm.d1 = 0.7 * f.d;
    Calc_VM_Rax_EC5(regeln, vm, 120.0, 0.0, &erg);
    EXPECT_NEAR(erg.k_d, f.kd, 1e-12) << f.d;
  }
}

// Special nail 2A (19), d 4, d_h 8 in OSB member 1: 15 mm → f_head 8.0;
// 10 mm → 400 / d_h², head side 400 N.
// Smooth nail d 4, d_h 10, t_pen 40 = 10 d: factor 40 / 16 − 2 = 0.5:
// F_ax = 2e-5 · 350² · 4 · 40 · 0.5 = 196; F_head = 7e-5 · 350² · 100 · 0.5
// = 428.75; R = 196.
TEST_F(AxialTest, NailsAndPanels) {
  EC();
  VM_Verbindung vm = Basis(19, 4.0, 8.0, 60.0);
  vm.Material1 = HMT_OSB;
  vm.Guete1 = 0;
  vm.t1 = 15.0;
  Calc_VM_Rax_EC5(regeln, vm, 60.0, 0.0, &erg);
  EXPECT_EQ(erg.Axial.f_head_k, 8.0);
  vm.t1 = 10.0;
  Calc_VM_Rax_EC5(regeln, vm, 60.0, 0.0, &erg);
  EXPECT_NEAR(erg.Axial.F_head, 400.0, 1e-9);
  VM_Verbindung n = Basis(VMT_Nagel, 4.0, 10.0, 100.0);
  EXPECT_NEAR(Calc_VM_Rax_EC5(regeln, n, 40.0, 0.0, &erg), 196.0, 1e-9);
  EXPECT_NEAR(erg.Axial.F_head, 428.75, 1e-9);
  EXPECT_EQ(Calc_VM_Rax_EC5(regeln, n, 30.0, 0.0, &erg), 0.0);  // below 8 d
  EXPECT_EQ(erg.Meldung, 149);
  EC_Standard();
  VM_Verbindung k = Basis(VMT_Klammer, 1.5, 12.0, 50.0);
  k.Geharzt = 1;
  EXPECT_EQ(Calc_VM_Rax_EC5(regeln, k, 40.0, 0.0, &erg), 0.0);  // no staple rule
}

// DIN: resin staple d 1.5, b_r 12 with t_pen 25 d = 37.5 taken as 20 d = 30:
// F_ax = 2 · 1.8e-5 · 350² · 1.5 · 30 = 198.45; head side on Fermacell
// f_head 15: 15 · 12 · 1.5 = 270 → R = 198.45, note 156.
// Nail d 3, d_h 7 on Fermacell: f_head 15 whatever the density.
// DIN nail 4.2 with t_pen 40 < 12 d = 50.4: 0 with note 154.
TEST_F(AxialTest, DinNailsAndStaples) {
  DIN();
  VM_Verbindung k = Basis(VMT_Klammer, 1.5, 12.0, 50.0);
  k.Geharzt = 1;
  k.Material1 = HMT_Fermacell;
  k.Guete1 = 0;
  erg.rho_k1 = erg.rho_k2 = 350.0;
  EXPECT_NEAR(Calc_VM_Rax_DIN(regeln, k, 37.5, 0.0, &erg), 198.45, 1e-9);
  EXPECT_EQ(erg.Meldung, 156);
  EXPECT_EQ(erg.Axial.f_ax_k_2, 15.0);
  k.Geharzt = 0;
  EXPECT_EQ(Calc_VM_Rax_DIN(regeln, k, 37.5, 0.0, &erg), 0.0);
  EXPECT_EQ(erg.Meldung, 153);
  VM_Verbindung n = Basis(VMT_Nagel, 4.2, 9.0, 100.0);
  erg.Meldung = 0;
  EXPECT_EQ(Calc_VM_Rax_DIN(regeln, n, 40.0, 0.0, &erg), 0.0);
  EXPECT_EQ(erg.Meldung, 154);
  VM_Verbindung u = Basis(VMT_ASSY_Benutzer, 8.0, 14.0, 200.0);
  EXPECT_EQ(Calc_VM_Rax_DIN(regeln, u, 100.0, 0.0, &erg), 0.0);
}

// DIN 1052 Tab. 19 washers: the bands (closed) and, outside them,
// π/4 · D² + D · min(4 d − D, 60) − π/4 · (d + 2)²: D 30 on d 12 =
// 706.858 + 540 − 153.938 = 1092.92.
TEST_F(AxialTest, DinWasherAreas) {
  EXPECT_NEAR(Calc_VM_Aef_Scheibe_DIN(12, 30), 1092.92, 0.005);
  EXPECT_EQ(Calc_VM_Aef_Scheibe_DIN(12, 21), 390.0);
  EXPECT_EQ(Calc_VM_Aef_Scheibe_DIN(12, 23), 390.0);
  EXPECT_EQ(Calc_VM_Aef_Scheibe_DIN(16, 44), 1550.0);
  EXPECT_EQ(Calc_VM_Aef_Scheibe_DIN(24, 106), 9430.0);
}

// Compression of an ASSY screw d 8, d1 5, α 90°, ρ 350, l 100:
// N_pl = π · 25 / 4 · 1000 = 19635; with an approval 500: 9817.5.
// c_h = (0.19 + 0.012 · 8) · 350 = 100.1; I = π · 625 / 64 = 30.680;
// N_ki = √(100.1 · 210000 · 30.680) = 25395; λ = √(19635 / 25395) = 0.8793.
// A SPAX screw d 12 in a material of ρ 6000 (f_y 500): λ² = 392.70 /
// √((0.19 + 1.44) · 6000 · 210000 · π / 64) = 0.0394 → λ 0.198 ≤ 0.2: κ 1.
TEST_F(AxialTest, Compression) {
  VM_Verbindung vm = Basis(VMT_ASSY_VG_Senk, 8.0, 14.5, 100.0);
  vm.d1 = 5.0;
  vm.t1 = 100.0;
  vm.Zulassung = 0;
  Calc_VM_Druck_ASSY(regeln, vm, 100.0, &erg);
  EXPECT_NEAR(erg.Druck.N_pl_k, 19635.0, 0.05);
  EXPECT_NEAR(erg.Druck.c_h, 100.1, 1e-9);
  EXPECT_NEAR(erg.Druck.F_ki, 25395.0, 1.0);
  EXPECT_NEAR(erg.Druck.lambda_k, 0.8793, 0.0001);
  vm.Zulassung = 1;
  Calc_VM_Druck_ASSY(regeln, vm, 100.0, &erg);
  EXPECT_NEAR(erg.Druck.N_pl_k, 9817.5, 0.05);
  // F_ax,k = 11.0 · 8 · 100 = 8800 against N_b.
  EXPECT_NEAR(erg.Druck.F_ax_k, 8800.0, 1e-9);
  EXPECT_EQ(erg.Druck.Knicken_k, erg.Druck.F_ax_k >= erg.Druck.N_b_k ? 1 : 0);
  VM_Verbindung s = Basis(VMT_SPAX_Senk_VG, 12.0, 20.0, 100.0);
  s.d1 = 7.0;
  s.Material1 = HMT_Frei;
  s.Frei.rho_k = 6000.0;
  Calc_VM_Druck_SPAX(regeln, s, 100.0, &erg);
  EXPECT_LT(erg.Druck.lambda_k, 0.2);
  EXPECT_EQ(erg.Druck.kappa_c, 1.0);
  EXPECT_EQ(erg.Druck.N_b_k, erg.Druck.N_pl_k);
}

}  // namespace
}  // namespace kuvo::timber::testing
