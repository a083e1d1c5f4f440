// Masonry check driver: the runs per proof family, the governing cases and
// the result bits; two walls worked by hand.
#include "masonry/bemdat.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "masonry/calc_100.h"
#include "masonry_fixture.h"

namespace kuvo {
namespace {

class Mwk100Treiber : public test::MasonryTest {
 protected:
  void SetUp() override {
    MasonryTest::SetUp();
    Host(785);
    o = Make_Stab_MwkOps(9);
    ASSERT_NE(o, nullptr);
    test::Pruef_Optionen(o, 0.22);
    Init0_Mwk100_Result(&ein);
    ein.Optionen = o;
    ein.Dicke = 24.0; ein.Laenge = 2.0; ein.Hoehe = 2.5; ein.Knickhoehe = 2.5;
  }
  void TearDown() override {
    Free_Stab_MwkOps(o);
    MasonryTest::TearDown();
  }
  // The host application handed to the driver.
  void Host(int number) { anwendung = number; }
  // The driver with the fixture's rules (the EC 6 kinds read its annex block).
  int Nachweis(int art, const std::vector<Nachweis_Lastfall_Result>& lf, int situation = 0) {
    return Calc_Mwk100_Nachweis(art, situation, &ein, static_cast<int>(lf.size()), lf.data(), regeln_, anwendung,
                                &erg);
  }
  static Nachweis_Lastfall_Result Fall(double N, double V, double M, double Mx = 0.0) {
    return Nachweis_Lastfall_Result{N, V, M, Mx, 0.0, 0.0};
  }

  int anwendung = 785;
  Stab_MwkOps* o = nullptr;
  Mwk100_Result ein{};
  Mwk100_Ergebnis erg{};
};

TEST_F(Mwk100Treiber, AnwendungUndArt) {
  o->Nw_Druck = 1;
  Host(873);
  EXPECT_EQ(Nachweis(31, {Fall(-100.0, 0.0, 0.0)}), 1);
  EXPECT_EQ(erg.Bits, 0u);
  EXPECT_EQ(erg.U_Druck, 0.0);
  Host(785);
  EXPECT_EQ(Nachweis(33, {Fall(-100.0, 0.0, 0.0)}), 0);
  EXPECT_EQ(erg.Bits, 0u);
  // Unusable geometry: nothing computed.
  ein.Dicke = 0.0;
  o->Nw_Druck = 0;  // with no proof on, bit 0x800 would be set before the runs
  EXPECT_EQ(Nachweis(31, {Fall(-100.0, 0.0, 0.0)}), 1);
  EXPECT_EQ(erg.Bits, 0u);
  ein.Optionen = nullptr;
  EXPECT_EQ(Nachweis(31, {Fall(-100.0, 0.0, 0.0)}), 1);
}

// DIN 1053-100: 1.5, 1.3, 1.2 whatever the annex block says; code 22: the
// three values of the annex block handed in.
TEST_F(Mwk100Treiber, Sicherheitsbeiwerte) {
  annex_.GammaM_PT = 1.7;
  annex_.GammaM_Acc = 1.4;
  annex_.GammaM_EQ = 1.25;
  struct Fall { int code; double g0, g1, g2; };
  for (const Fall f : {Fall{9, 1.5, 1.3, 1.2}, Fall{22, 1.7, 1.4, 1.25}}) {
    double g[3];
    Fill_Mwk100_Sicherheitsbeiwerte(g, f.code, annex_);
    EXPECT_DOUBLE_EQ(g[0], f.g0) << f.code;
    EXPECT_DOUBLE_EQ(g[1], f.g1) << f.code;
    EXPECT_DOUBLE_EQ(g[2], f.g2) << f.code;
  }
}

// All proofs off, kind 31: only the first run. Pier 11.5 cm × 0.30 m: A = 345
// cm² (bit 0x8), λ = 2.5/0.115 = 21.739; bit 0x800.
TEST_F(Mwk100Treiber, NurErsterLauf) {
  ein.Pfeiler = 1;
  ein.Dicke = 11.5;
  ein.Laenge = 0.30;
  ASSERT_EQ(Nachweis(31, {Fall(-10.0, 0.0, 0.0)}), 0);
  EXPECT_EQ(erg.Bits, 0x808u);
  EXPECT_NEAR(erg.Flaeche, 345.0, 1e-9);
  EXPECT_NEAR(erg.Schlankheit, 21.739130, 1e-6);
  EXPECT_EQ(erg.U_Druck, 0.0);
  ein.Knickhoehe = 0.0;
  ASSERT_EQ(Nachweis(31, {}), 0);
  EXPECT_EQ(erg.Schlankheit, 0.0);
}

// A wall held at its head (freistehend 0, the slab holds it) keeps
// h_ef = ρ·h from the wall type and its minimum eccentricity 0.05·d:
// Knickhoehe 0.75·2.5 = 1.875 → λ = 7.8125; N −100 → Φ_s = 0.9,
// U = 200/1224 = 0.163399. Free-standing (freistehend 1): no minimum, Φ = 1.
TEST_F(Mwk100Treiber, GehalteneWandBehaeltMindestausmitte) {
  o->Nw_Druck = 1;
  ein.Knickhoehe = 1.875;
  ASSERT_EQ(Nachweis(31, {Fall(-100.0, 0.0, 0.0)}), 0);
  EXPECT_NEAR(erg.Schlankheit, 7.8125, 1e-12);
  EXPECT_NEAR(erg.Phi, 0.9, 1e-12);
  EXPECT_NEAR(erg.e, 0.012, 1e-12);
  EXPECT_NEAR(erg.U_Druck, 0.163399, 1e-6);
  ein.freistehend = 1;
  ASSERT_EQ(Nachweis(31, {Fall(-100.0, 0.0, 0.0)}), 0);
  EXPECT_NEAR(erg.Phi, 1.0, 1e-12);
}

// Two cases whose utilisations both round to 1.0 (1.0002 and 1.0005): the one
// with the more negative N governs, in either order. Pier 24 × 100 cm, held,
// e = 0.012 → Φ = 0.9; f_k chosen so that N_Rd = 0.9·2400·f_d·0.1 = 1000 kN.
TEST_F(Mwk100Treiber, GleichesUMehrDruck) {
  o->Nw_Druck = 1;
  ein.Pfeiler = 1;
  ein.Laenge = 1.0;
  o->fk = 1000.0 / (0.9 * 2400.0 * 0.1) * 1.5 / 0.85;
  o->Nw_Schiefe_Biegung = 0;  // Φ_s·Φ_p = 0.81 would fail the pier
  for (const auto& faelle : {std::vector<Nachweis_Lastfall_Result>{Fall(-1000.2, 0, 0), Fall(-1000.5, 0, 0)},
                             std::vector<Nachweis_Lastfall_Result>{Fall(-1000.5, 0, 0), Fall(-1000.2, 0, 0)}}) {
    ASSERT_EQ(Nachweis(31, faelle), 0);
    EXPECT_EQ(erg.U_Druck, 1.0);
    EXPECT_EQ(erg.N, -1000.5);
    EXPECT_EQ(erg.Bits & 0x1u, 0u);
  }
}

// A case in tension gives −1.0 and bit 0x4000; a later case with a higher U
// does not replace it.
TEST_F(Mwk100Treiber, ZugBleibtMassgebend) {
  o->Nw_Druck = 1;
  ASSERT_EQ(Nachweis(31, {Fall(5.0, 0.0, 0.0), Fall(-500.0, 0.0, 0.0)}), 0);
  EXPECT_EQ(erg.U_Druck, -1.0);
  EXPECT_EQ(erg.N, 5.0);
  EXPECT_EQ(erg.Bits & 0x4011u, 0x4011u);
}

// Application 851, pier 24 × 100 cm, N = −200 kN, M = 10 kNm: the moment goes
// into the plane (Mz = 10); e_z = 0.05 = 0.05·l, Φ_p = 0.9, N_Rd = 0.9·2400·
// 2.8333·0.1 = 612 kN, U_Druck = Druck_U_p = 0.326797.
TEST_F(Mwk100Treiber, Anwendung851PfeilerInDerEbene) {
  Host(851);
  o->Nw_Druck = 1;
  ein.Pfeiler = 1;
  ein.Laenge = 1.0;
  ASSERT_EQ(Nachweis(31, {Fall(-200.0, 0.0, 10.0)}), 0);
  EXPECT_NEAR(erg.U_Druck, 0.326797, 1e-6);
  EXPECT_NEAR(erg.Phi, 0.9, 1e-12);
  EXPECT_NEAR(erg.NRd, -612.0, 1e-9);
}

// The options' direction switch must not hide the direction the application
// reads: 851 with "perpendicular only" (the default of its options) still
// gets the in-plane compression (U = 0.326797 as above, never 0); with "in
// the plane only" buckling cannot run, compression in the plane takes its
// place.
TEST_F(Mwk100Treiber, RichtungDerAnwendung) {
  Host(851);
  o->Nw_Druck = 1;
  ein.Pfeiler = 1;
  ein.Laenge = 1.0;
  o->Schnittgroessen_Richtung = 1;
  ASSERT_EQ(Nachweis(31, {Fall(-200.0, 0.0, 10.0)}), 0);
  EXPECT_NEAR(erg.U_Druck, 0.326797, 1e-6);
  o->Schnittgroessen_Richtung = 2;
  o->Nw_Knicken = 1;
  ASSERT_EQ(Nachweis(31, {Fall(-200.0, 0.0, 10.0)}), 0);
  EXPECT_NEAR(erg.U_Druck, 0.326797, 1e-6);
  EXPECT_EQ(erg.Bits & 0x1010u, 0x10u);
  // 785 with "in the plane only" computes the perpendicular direction.
  Host(785);
  o->Nw_Knicken = 0;
  ASSERT_EQ(Nachweis(31, {Fall(-200.0, 0.0, 0.0)}), 0);
  EXPECT_NEAR(erg.Phi, 0.9, 1e-12);
  EXPECT_GT(erg.U_Druck, 0.0);
}

// Kinds 32 and 42 skip a case when N and M are 0 (shear alone is not enough)
// and set 0x800 when the basement or the eccentricity switch is off; kind 31
// keeps the case and runs the shear proof.
TEST_F(Mwk100Treiber, ArtenMitUeberspringregel) {
  o->Nw_Schub = 1;
  ASSERT_EQ(Nachweis(31, {Fall(0.0, 5.0, 0.0)}), 0);
  EXPECT_EQ(erg.Bits & 0x840u, 0x40u);
  ASSERT_EQ(Nachweis(32, {Fall(0.0, 5.0, 0.0)}), 0);
  EXPECT_EQ(erg.Bits & 0x840u, 0x800u);
}

// Basement wall under DIN, d 30, l 4, h 2.5, h_e 2.0, γ_e 19, N −40 kN/m:
//   with soil: N_lim = 19·2.5·2.0²/(20·0.3)·4 = 126.667 kN
//   without soil (second run): table 30 kN/m · 4 = 120 kN
//   N_1,Rd = 0.33·2.8333·0.3·1000·4 = 1122 kN; U = 160/1122 = 0.142602
// Under EC 6 the field without soil stays 0.
TEST_F(Mwk100Treiber, KellerwandOhneBoden) {
  o->Nw_Kellerwand = 1;
  ein.Dicke = 30.0; ein.Laenge = 4.0;
  ein.Bodenwichte = 19.0; ein.Anschuetthoehe = 2.0; ein.Erddruckbeiwert = 0.39;
  ASSERT_EQ(Nachweis(31, {Fall(-40.0, 0.0, 0.0)}), 0);
  EXPECT_NEAR(erg.Nlim, 126.666667, 1e-6);
  EXPECT_NEAR(erg.Nlim_ohne_Boden, 120.0, 1e-9);
  EXPECT_NEAR(erg.NEd_inf, 160.0, 1e-9);
  EXPECT_NEAR(erg.NRd_Keller, 1122.0, 1e-6);
  EXPECT_NEAR(erg.U_Keller, 0.142602, 1e-6);
  EXPECT_EQ(erg.Bits & 0x201u, 0x200u);
  EXPECT_EQ(o->Bodenwichte, 19.0);  // the wall's options are untouched

  Use_Annex(1);
  ASSERT_EQ(Nachweis(41, {Fall(-40.0, 0.0, 0.0)}), 0);
  EXPECT_EQ(erg.Nlim_ohne_Boden, 0.0);
  EXPECT_GT(erg.Nlim, 0.0);
  EXPECT_EQ(erg.Bits & 0x200u, 0x200u);
}

// The basement proof runs after the cases whenever one was not skipped, also
// when the last case is empty.
TEST_F(Mwk100Treiber, KellerwandAuchWennLetzterFallLeer) {
  o->Nw_Kellerwand = 1;
  ein.Dicke = 30.0; ein.Laenge = 4.0;
  ein.Bodenwichte = 19.0; ein.Anschuetthoehe = 2.0;
  ASSERT_EQ(Nachweis(31, {Fall(-40.0, 0.0, 0.0), Fall(0.0, 0.0, 0.0)}), 0);
  EXPECT_EQ(erg.Bits & 0x200u, 0x200u);
  EXPECT_NEAR(erg.NEd_inf, 160.0, 1e-9);
  ASSERT_EQ(Nachweis(31, {Fall(0.0, 0.0, 0.0)}), 0);
  EXPECT_EQ(erg.Bits & 0x200u, 0u);
}

// Serviceability call under EC 6 (kind 41) for application 785: the
// perpendicular eccentricity is limited on the rare combination. e = 12/100
// = 0.12 = d/2 > d/3: U_Exz = 0.12/0.08 = 1.5, failed (bits 0x1, 0x2, 0x2000).
// The smaller eccentricity of the second case does not govern.
TEST_F(Mwk100Treiber, ExzentrizitaetEC6Senkrecht) {
  Use_Annex(1);
  o->Nw_Exzentrizitaet = 1;
  ASSERT_EQ(Nachweis(41, {Fall(-100.0, 0.0, 12.0), Fall(-100.0, 0.0, 2.0)}), 0);
  EXPECT_NEAR(erg.e, 0.12, 1e-12);
  EXPECT_NEAR(erg.U_Exz, 1.5, 1e-12);
  EXPECT_EQ(erg.Bits & 0x2003u, 0x2003u);
  EXPECT_EQ(erg.U_Druck, 0.0);
  // In the plane (851) the frequent combination is limited: e = 0.12 m on a
  // 2 m wall, U = 0.12/(2/3) = 0.18.
  Host(851);
  ASSERT_EQ(Nachweis(41, {Fall(-100.0, 0.0, 12.0)}), 0);
  EXPECT_NEAR(erg.U_Exz, 0.18, 1e-12);
  EXPECT_EQ(erg.Bits & 0x3u, 0u);
}

// Plate bending under DIN: m_xEd 1 kNm/m and no f_xk1 → failed, U_Platte −1.
TEST_F(Mwk100Treiber, PlatteVersagt) {
  o->Nw_Zug = 1;
  ASSERT_EQ(Nachweis(31, {Fall(-50.0, 0.0, 0.0, 1.0)}), 0);
  EXPECT_EQ(erg.Bits & 0x21u, 0x21u);
  EXPECT_EQ(erg.U_Platte, -1.0);
  EXPECT_EQ(erg.Mx, 1.0);
}

// Wall A after DIN 1053-100, application 851 (moment and shear in the plane),
// kind 31, proofs compression + buckling + combined + shear.
//   d = 0.24 m, l = 2.0 m, h = 2.5 m, h_ef = 1.875 m (ρ 0.75 from the wall
//   type); f_k = 5, f_bt = 0.4, f_vk0 = 0.22 N/mm², γ_M = 1.5, ζ = 0.85
//   A = 4800 cm², λ = 1.875/0.24 = 7.8125, f_d = 2.8333, A·f_d·0.1 = 1360 kN
//   load case N = −150 kN/m, V = 20 kN/m, M = 30 kNm/m
//   → N_Ed = 300 kN, M_Ed,z = 60 kNm, V_Ed = 40 kN, e_z = 0.2 m
// Compression in the plane: Φ_b,p = 1 − 2·0.2/2.0 = 0.8, U_b,p = 300/1088 = 0.2757
// Buckling perpendicular: e_init = 1.875/450 = 0.0041667 (DIN: no minimum)
//   Φ0 = 1 − 2·0.0041667/0.24 = 0.965278
//   Φm = 1.14·0.965278 − 0.024·7.8125 = 0.912917, U_k,s = 300/1241.57 = 0.2416
// Combined (pairing A, U_b,p > U_k,s): Φ = 0.912917·0.8 = 0.730333
//   N_Rd = 0.730333·1360 = 993.253 kN, U = 300/993.253 = 0.302038
// Shear in the plane: l_c = min(1.5·(2.0 − 0.4), 2.0) = 2.0 m, A_c = 0.48 m²
//   σ_Dd = 300·0.001/0.48 = 0.625 N/mm²
//   f_vk1 = 0.22 + 0.4·0.625 = 0.47; f_vk2 = 0.45·0.4·√(1 + 0.625/0.4) = 0.288141
//   f_vk = 0.288141, f_vd = 0.192094; c = 1 + 0.5·(1.25 − 1) = 1.125
//   V_Rd = 2.0·0.192094·0.24/1.125·1000 = 81.960 kN, U = 40/81.96 = 0.488043
TEST_F(Mwk100Treiber, WandNachDIN1053) {
  Host(851);
  o->Nw_Druck = o->Nw_Knicken = o->Nw_Biegung_Knicken = o->Nw_Schub = 1;
  ein.Knickhoehe = 1.875;
  ASSERT_EQ(Nachweis(31, {Fall(-150.0, 20.0, 30.0)}), 0);
  EXPECT_NEAR(erg.Schlankheit, 7.8125, 1e-12);
  EXPECT_NEAR(erg.Flaeche, 4800.0, 1e-9);
  EXPECT_NEAR(erg.U_Druck, 0.302038, 1e-6);
  EXPECT_NEAR(erg.Phi, 0.730333, 1e-6);
  EXPECT_NEAR(erg.NRd, -993.253, 1e-3);
  EXPECT_EQ(erg.e, 0.0);
  EXPECT_NEAR(erg.U_Schub, 0.488043, 1e-6);
  EXPECT_NEAR(erg.VRd, 81.960, 1e-3);
  EXPECT_NEAR(erg.fvk, 0.288141, 1e-6);
  EXPECT_NEAR(erg.Ac, 0.48, 1e-12);
  EXPECT_NEAR(erg.e_Schub, 0.2, 1e-12);
  EXPECT_EQ(erg.N_Schub, -150.0);
  EXPECT_EQ(erg.V, 20.0);
  EXPECT_EQ(erg.Bits, 0x10u | 0x40u | 0x1000u | 0x10000u);
}

// Wall B after EN 1996-1-1 with the German annex, application 851, kind 41,
// proofs compression + buckling (not combined) + shear.
//   d = 0.175 m, l = 1.5 m, h = 2.75 m, h_ef = 2.75 m; f_k = 6, f_bt = 0.4,
//   f_vk0 = 0.22; γ_M = 1.5 (annex), ζ = 0.85: f_d = 3.4 N/mm²
//   A = 2625 cm², λ = 15.714, A·f_d·0.1 = 892.5 kN
//   load case N = −80 kN/m, V = 15 kN/m, M = 12 kNm/m
//   → N_Ed = 120 kN, V_Ed = 22.5 kN, e_z = 0.15 m
// Buckling perpendicular: e_init = 2.75/450 = 0.00611 < 0.05·d = 0.00875
//   Φ0 = 1 − 2·0.00875/0.175 = 0.9; Φm = 1.14·0.9 − 0.024·15.714 = 0.648857
//   N_Rd = 0.648857·892.5 = 579.105 kN, U = 120/579.105 = 0.207216
// Shear in the plane: l_c = min(1.5·(1.5 − 0.3), 1.5) = 1.5, A_c = 0.2625 m²
//   σ_Dd = 0.12/0.2625 = 0.457143; f_vk1 = 0.22 + 0.182857 = 0.402857
//   f_vk2 = 0.45·0.4·√(1 + 0.457143/0.4) = 0.263493 → f_vd = 0.175662
//   c = 1 + 0.5·(2.75/1.5 − 1) = 1.416667
//   V_Rd = 1.5·0.175662·0.175/1.416667·1000 = 32.549 kN, U = 22.5/32.549 = 0.691263
TEST_F(Mwk100Treiber, WandNachEC6MitAnhang) {
  Host(851);
  Use_Annex(1);
  o->Nw_Druck = o->Nw_Knicken = o->Nw_Schub = 1;
  o->fk = 6.0;
  ein.Dicke = 17.5; ein.Laenge = 1.5; ein.Hoehe = 2.75; ein.Knickhoehe = 2.75;
  ASSERT_EQ(Nachweis(41, {Fall(-80.0, 15.0, 12.0)}), 0);
  EXPECT_NEAR(erg.Schlankheit, 15.714286, 1e-6);
  EXPECT_NEAR(erg.U_Druck, 0.207216, 1e-6);
  EXPECT_NEAR(erg.Phi, 0.648857, 1e-6);
  EXPECT_NEAR(erg.NRd, -579.105, 1e-3);
  EXPECT_NEAR(erg.e, 0.00875, 1e-12);
  EXPECT_NEAR(erg.U_Schub, 0.691263, 1e-6);
  EXPECT_NEAR(erg.VRd, 32.549, 1e-3);
  EXPECT_NEAR(erg.fvk, 0.263493, 1e-6);
  EXPECT_EQ(erg.Bits, 0x40u | 0x1000u);
}

}  // namespace
}  // namespace kuvo
