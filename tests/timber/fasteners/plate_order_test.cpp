// A metal plate and a timber member joined in single shear: the same
// fastener, plate and timber give the same capacity whichever member the
// caller numbers 1, in every method and under both codes, with the grade's
// f_u wherever the fastener has a steel grade.
#include <cmath>
#include <cstdio>
#include <memory>
#include <set>
#include <string>

#include "tests/timber/fasteners/fastener_fixture.h"
#include "timber/fasteners/vm_berechnung.h"

namespace kuvo::timber::testing {
namespace {

class PlateOrderTest : public FastenerTest {
 protected:
  void SetUp() override {
    FastenerTest::SetUp();
    ec5 = Deutscher_EC5_Block();
  }
  // Calculates both orders; the second with the plate as member 2.
  void Beide(const VM_Verbindung& vorn, const VM_Verbindung& hinten, VM_Ergebnis* v,
             VM_Ergebnis* h, int* code_v = nullptr, int* code_h = nullptr,
             const VM_Kataloge* kataloge = nullptr) {
    *v = VM_Ergebnis{};
    *h = VM_Ergebnis{};
    const int cv = Calc_VM_Verbindung(regeln, vorn, v, kataloge);
    const int ch = Calc_VM_Verbindung(regeln, hinten, h, kataloge);
    if (code_v != nullptr) *code_v = cv;
    if (code_h != nullptr) *code_h = ch;
  }
};

// Hand calculation (EN 1995-1-1 8.2.3 with the German annex, γ_M 1.3 for
// every mode of the exact method; DIN 1052 G.2, γ 1.3 / 1.2 / 1.1 for the
// embedding, one-hinge and two-hinge modes; simplified method (DIN 1052
// 12.3, 12.5; the simplified rules of the German annex) γ 1.1). k_mod 0.8,
// t = 60 the timber, α = 0.
//
// Dowel d = 8, steel grade S235 (f_u 360 by the grade; the record holds
// 600, the wire strength the builders put into every record):
//   M_y,k = 0.3 · 360 · 8^2.6 = 108 · 222.861 = 24068.98 N·mm
//   f_h,0,k = 0.082 · (1 − 0.01 · 8) · 350 = 26.404 N/mm² (k90 irrelevant at α 0)
//   J = √(2 · M_y,k · f_h,k · d) = √(2 · 24068.98 · 26.404 · 8) = 3188.77 N
//   plate 2 mm ≤ 0.5 d: thin; 8 mm ≥ d: thick; 6 mm: r = 2 · 6 / 8 − 1 = 0.5.
//   Thin (8.9): a) EC 0.4 · f_h · t · d = 0.4 · 26.404 · 480 = 5069.57,
//     DIN (√2 − 1) · 12673.92 = 5249.75 / 1.3; b) J · 1.15 (EC) = 3667.09,
//     DIN J = 3188.77 / 1.1: b governs (12), R_k = 3667.09 (EC) / 3188.77
//     (DIN), R_d = 3667.09 · 0.8 / 1.3 = 2256.67 / 3188.77 · 0.8 / 1.1 =
//     2319.11.
//   Thick (8.10): c) f_h · t · d = 12673.92; d) 12673.92 · (√(2 + 4 ·
//     24068.98 / (26.404 · 8 · 60²)) − 1) = 12673.92 · 0.458288 = 5808.31;
//     e) √2 · J = 4509.61 (EC × 1.15 = 5186.05): e governs (15; 18 for the
//     plate as member 2), R_k 5186.05 / 4509.61, R_d 5186.05 · 0.8 / 1.3 =
//     3191.41 / 4509.61 · 0.8 / 1.1 = 3279.71.
//   6 mm: the mean of thin and thick (29): EC 0.5 · (3667.09 + 5186.05) =
//     4426.57, R_d 2724.04; DIN 0.5 · (3188.77 + 4509.61) = 3849.19, R_d
//     2799.41 (both parts over γ 1.1).
//   Design values (method 2): f_h,d = 26.404 · 0.8 / 1.3 = 16.2486, M_y,d =
//     24068.98 / 1.1 = 21880.89, J_d = √(2 · 21880.89 · 16.2486 · 8) =
//     2385.07 = R_d thin (0.4 · 16.2486 · 480 = 3119.7 above it), thick √2 ·
//     2385.07 = 3372.99 (c, d above it), 6 mm 2879.03; R_k without the EC
//     factor 1.15 and with γ 1: 3188.77, 4509.61, 3849.19.
//   Simplified: thin R_k = J · η = 3188.77 (t_req = 1.15 · (2 + √2) ·
//     √(M_y / (f_h · d)) = 41.91 < 60: η 1), thick √2 · J = 4509.61 (t_req
//     = 4.6 · √(M_y / (f_h · d)) = 49.10 < 60), 6 mm 3849.19; R_d = R_k ·
//     0.8 / 1.1 = 2319.11, 3279.71, 2799.41, in both codes.
//   Before: the plate as member 2 took the record's 600 (J = 4116.69; EC R_k
//   4734.19 for 2 mm, +29 %), the simplified method 600 in both orders.
//
// Nail d = 4 (f_u 600), not predrilled, l = t_plate + 60 (the point-side
// penetration into the timber is 60 in both orders):
//   M_y,k = 0.3 · 600 · 4^2.6 = 180 · 36.7583 = 6616.50 N·mm
//   f_h,k = 0.082 · 350 · 4^−0.3 = 18.9349 N/mm²
//   J = √(2 · 6616.50 · 18.9349 · 4) = 1001.13 N
//   plate 2 mm ≤ 0.5 d thin, 16 mm thick, 3 mm r = 0.5.
//   Simplified (nail through a plate): R_k = k · η · J, k = 1.0 thin, 1.4
//     thick, 1.2 at r 0.5; η 1 (the required penetration 9d to 10d ≤ 40 <
//     60): 1001.13, 1401.58, 1201.36; R_d = R_k · 0.8 / 1.1 = 728.10,
//     1019.33, 873.71.
//     Before: the plate as member 2 took the dowel's embedding strength
//     0.082 · 0.96 · 350 = 27.552 and √2 for any plate class: 1707.85 for
//     the 16 mm plate.
//   Exact: thin a) EC 0.4 · 18.9349 · 240 = 1817.75, DIN (√2 − 1) · 4544.38
//     / 1.3; b) 1.15 · J = 1151.30 (EC), J / 1.1 (DIN): R_k 1151.30 / 1001.13,
//     R_d 708.49 / 728.10. Thick c) 4544.38, d) 4544.38 · (√(2 + 4 · 6616.50
//     / (18.9349 · 4 · 3600)) − 1) = 2184.1, e) √2 · J = 1415.81 (EC
//     1628.19): R_k 1628.19 / 1415.81, R_d 1001.96 / 1029.68. 3 mm: EC
//     0.5 · (1151.30 + 1628.19) = 1389.74, R_d 855.23; DIN 0.5 · (1001.13 +
//     1415.81) = 1208.47, R_d 878.89.
//   Design values: f_h,d = 18.9349 · 0.8 / 1.3 = 11.6523, M_y,d = 6015.00,
//     J_d = 748.80: R_d 748.80 thin, √2 · 748.80 = 1058.97 thick, 903.89 at
//     3 mm; R_k 1001.13, 1415.81, 1208.47.
TEST_F(PlateOrderTest, DowelAndNailByHandInBothOrders) {
  const struct {
    const char* name;
    bool ec;
    int typ;
    double t_blech;
    int verfahren;
    double R_k, R_d;
    int modus;  // of R_k with the plate as member 1; -1 not checked (method 0)
    int klasse;
  } faelle[] = {
      {"Dübel DIN 2 m0", false, VMT_Stabduebel, 2.0, 0, 3188.77, 2319.11, -1, 0},
      {"Dübel DIN 2 m1", false, VMT_Stabduebel, 2.0, 1, 3188.77, 2319.11, 12, 0},
      {"Dübel DIN 2 m2", false, VMT_Stabduebel, 2.0, 2, 3188.77, 2385.07, 12, 0},
      {"Dübel DIN 6 m0", false, VMT_Stabduebel, 6.0, 0, 3849.19, 2799.41, -1, 1},
      {"Dübel DIN 6 m1", false, VMT_Stabduebel, 6.0, 1, 3849.19, 2799.41, 29, 1},
      {"Dübel DIN 6 m2", false, VMT_Stabduebel, 6.0, 2, 3849.19, 2879.03, 29, 1},
      {"Dübel DIN 8 m0", false, VMT_Stabduebel, 8.0, 0, 4509.61, 3279.71, -1, 2},
      {"Dübel DIN 8 m1", false, VMT_Stabduebel, 8.0, 1, 4509.61, 3279.71, 15, 2},
      {"Dübel DIN 8 m2", false, VMT_Stabduebel, 8.0, 2, 4509.61, 3372.99, 15, 2},
      {"Dübel EC 2 m0", true, VMT_Stabduebel, 2.0, 0, 3188.77, 2319.11, -1, 0},
      {"Dübel EC 2 m1", true, VMT_Stabduebel, 2.0, 1, 3667.09, 2256.67, 12, 0},
      {"Dübel EC 2 m2", true, VMT_Stabduebel, 2.0, 2, 3188.77, 2385.07, 12, 0},
      {"Dübel EC 6 m0", true, VMT_Stabduebel, 6.0, 0, 3849.19, 2799.41, -1, 1},
      {"Dübel EC 6 m1", true, VMT_Stabduebel, 6.0, 1, 4426.57, 2724.04, 29, 1},
      {"Dübel EC 6 m2", true, VMT_Stabduebel, 6.0, 2, 3849.19, 2879.03, 29, 1},
      {"Dübel EC 8 m0", true, VMT_Stabduebel, 8.0, 0, 4509.61, 3279.71, -1, 2},
      {"Dübel EC 8 m1", true, VMT_Stabduebel, 8.0, 1, 5186.05, 3191.41, 15, 2},
      {"Dübel EC 8 m2", true, VMT_Stabduebel, 8.0, 2, 4509.61, 3372.99, 15, 2},
      {"Nagel DIN 2 m0", false, VMT_Nagel, 2.0, 0, 1001.13, 728.10, -1, 0},
      {"Nagel DIN 2 m1", false, VMT_Nagel, 2.0, 1, 1001.13, 728.10, 12, 0},
      {"Nagel DIN 2 m2", false, VMT_Nagel, 2.0, 2, 1001.13, 748.80, 12, 0},
      {"Nagel DIN 3 m0", false, VMT_Nagel, 3.0, 0, 1201.36, 873.71, -1, 1},
      {"Nagel DIN 3 m1", false, VMT_Nagel, 3.0, 1, 1208.47, 878.89, 29, 1},
      {"Nagel DIN 3 m2", false, VMT_Nagel, 3.0, 2, 1208.47, 903.89, 29, 1},
      {"Nagel DIN 16 m0", false, VMT_Nagel, 16.0, 0, 1401.58, 1019.33, -1, 2},
      {"Nagel DIN 16 m1", false, VMT_Nagel, 16.0, 1, 1415.81, 1029.68, 15, 2},
      {"Nagel DIN 16 m2", false, VMT_Nagel, 16.0, 2, 1415.81, 1058.97, 15, 2},
      {"Nagel EC 2 m0", true, VMT_Nagel, 2.0, 0, 1001.13, 728.10, -1, 0},
      {"Nagel EC 2 m1", true, VMT_Nagel, 2.0, 1, 1151.30, 708.49, 12, 0},
      {"Nagel EC 2 m2", true, VMT_Nagel, 2.0, 2, 1001.13, 748.80, 12, 0},
      {"Nagel EC 3 m0", true, VMT_Nagel, 3.0, 0, 1201.36, 873.71, -1, 1},
      {"Nagel EC 3 m1", true, VMT_Nagel, 3.0, 1, 1389.74, 855.23, 29, 1},
      {"Nagel EC 3 m2", true, VMT_Nagel, 3.0, 2, 1208.47, 903.89, 29, 1},
      {"Nagel EC 16 m0", true, VMT_Nagel, 16.0, 0, 1401.58, 1019.33, -1, 2},
      {"Nagel EC 16 m1", true, VMT_Nagel, 16.0, 1, 1628.19, 1001.96, 15, 2},
      {"Nagel EC 16 m2", true, VMT_Nagel, 16.0, 2, 1415.81, 1058.97, 15, 2},
  };
  for (const auto& f : faelle) {
    if (f.ec) EC();
    else DIN();
    const bool duebel = f.typ == VMT_Stabduebel;
    const double d = duebel ? 8.0 : 4.0;
    const double l = f.t_blech + 60.0;
    VM_Ergebnis vorn{}, hinten{};
    int cv = -1, ch = -1;
    Beide(Blech_und_Holz(f.typ, d, l, f.t_blech, false, f.verfahren),
          Blech_und_Holz(f.typ, d, l, f.t_blech, true, f.verfahren), &vorn, &hinten, &cv, &ch);
    ASSERT_EQ(cv, 0) << f.name;
    ASSERT_EQ(ch, 0) << f.name;
    for (const auto* e : {&vorn, &hinten}) {
      const char* seite = e == &vorn ? " (Blech als Glied 1)" : " (Blech als Glied 2)";
      EXPECT_NEAR(e->Rk, f.R_k, 0.01) << f.name << seite;
      EXPECT_NEAR(e->Rd, f.R_d, 0.01) << f.name << seite;
      EXPECT_EQ(e->Blechklasse, f.klasse) << f.name << seite;
      EXPECT_NEAR(e->fu, duebel ? 360.0 : 600.0, 1e-9) << f.name << seite;
    }
    if (f.modus >= 0) {
      EXPECT_EQ(vorn.Modus_k, f.modus) << f.name;
      // The thick plate's modes are reported as those of a metal member 2.
      EXPECT_EQ(hinten.Modus_k, f.modus == 15 ? 18 : f.modus) << f.name;
    }
  }
}

// Both orders agree for every fastener family that a steel or aluminium
// plate takes (nails, special nails, screws, staples, dowels, bolts, anchor
// nails, shear plates and toothed plates with their bolt), in every method, under both codes, for a thin and a thick
// plate, with and without the rope effect: the code, R_k, R_d, the rope
// share, the axial capacity, the plate class, K_ser and the values of each
// member (ρ_k, k_mod, f_h, the required thickness, the spacings), which
// stand at the member the caller numbered. The axial part alone follows the
// point: a nail, staple or screw whose point ends in the plate (member 2)
// has no withdrawal capacity and no rope share, so that with the plate as
// member 2 its capacity is that of the plate as member 1 without the rope
// effect (RopeShareOnlyWhereThePointEndsInTimber works both by hand).
// Before, both orders had the axial capacity of the point in the timber.
TEST_F(PlateOrderTest, EveryFamilyAgreesInBothOrders) {
  const struct {
    const char* name;
    int typ;
    double d, l;
  } arten[] = {
      {"Nagel", VMT_Nagel, 4.0, 0.0},           {"Sondernagel 3A", VMT_Sondernagel_3A, 4.0, 0.0},
      {"Schraube", VMT_Schraube_1A, 6.0, 0.0},  {"Klammer", VMT_Klammer, 1.8, 0.0},
      {"Dübel", VMT_Stabduebel, 12.0, 0.0},     {"Bolzen", VMT_Bolzen, 12.0, 0.0},
      {"Simpson CNA", VMT_Simpson_CNA, 4.0, 0.0},
      {"Scheibendübel B1", VMT_Scheibenduebel_B1, 67.0, 0.0},
      {"Zahnplatte C2", VMT_Scheibenduebel_C2, 62.0, 0.0},
  };
  const auto kataloge = std::make_unique<VM_Kataloge>();
  ASSERT_TRUE(Duebel_Satz(*kataloge, VMT_Scheibenduebel_B1, 67.0, 15.0, 15.0, 4.0));
  ASSERT_TRUE(Duebel_Satz(*kataloge, VMT_Scheibenduebel_C2, 62.0, 7.4, 6.6, 1.2));
  std::set<std::string> gerechnet;
  for (const bool ec : {false, true}) {
    if (ec) EC();
    else DIN();
    for (const auto& a : arten)
      for (const int material : {int{HMT_Stahlblech}, int{HMT_Aluminiumblech}})
        for (const double t_blech : {2.0, 5.0, 14.0})
          for (const int verfahren : {0, 1, 2})
            for (const int seil : {0, 1}) {
              const double l = t_blech + 50.0;
              VM_Verbindung vorn = Blech_und_Holz(a.typ, a.d, l, t_blech, false, verfahren);
              VM_Verbindung hinten = Blech_und_Holz(a.typ, a.d, l, t_blech, true, verfahren);
              for (VM_Verbindung* vm : {&vorn, &hinten}) {
                (vm->Material1 == HMT_Nadelholz ? vm->Material2 : vm->Material1) =
                    static_cast<std::int8_t>(material);
                vm->Seilwirkung = seil;
                vm->Stahlguete = -1;  // the record's f_u
                vm->fu = a.typ == VMT_Klammer ? 800.0 : 480.0;
                vm->Geharzt = 1;
                vm->l_ef = 0.6 * l;
                vm->d_Scheibe = a.typ == VMT_Bolzen || a.d > 50.0 ? 44.0 : -1.0;
                vm->d_Duebelbolzen = 12.0;
                vm->alpha1 = vm->Material1 == HMT_Nadelholz ? 30.0 : 0.0;
                vm->alpha2 = vm->Material2 == HMT_Nadelholz ? 30.0 : 0.0;
              }
              char name[96];
              std::snprintf(name, sizeof name, "%s %s %s t %.0f m%d Seil %d", ec ? "EC" : "DIN",
                            a.name, material == HMT_Stahlblech ? "Stahl" : "Alu", t_blech,
                            verfahren, seil);
              VM_Ergebnis v{}, h{};
              int cv = -1, ch = -1;
              Beide(vorn, hinten, &v, &h, &cv, &ch, kataloge.get());
              EXPECT_EQ(cv, ch) << name;
              if (cv == 0) gerechnet.insert(a.name);
              // The capacity of the plate as member 2: that of the plate as
              // member 1 without the rope effect where the point ends in the
              // plate (nails, staples, screws); with it otherwise.
              const bool spitze_im_blech = Is_Nagel_Klammer_Schraube(a.typ) != 0;
              VM_Ergebnis v_ohne = v;
              if (spitze_im_blech) {
                VM_Verbindung ohne = vorn;
                ohne.Seilwirkung = 0;
                v_ohne = VM_Ergebnis{};
                EXPECT_EQ(Calc_VM_Verbindung(regeln, ohne, &v_ohne, kataloge.get()), cv) << name;
              }
              EXPECT_NEAR(v_ohne.Rk, h.Rk, 1e-9) << name;
              EXPECT_NEAR(v_ohne.Rd, h.Rd, 1e-9) << name;
              EXPECT_NEAR(v_ohne.Rk_Duebel, h.Rk_Duebel, 1e-9) << name;
              EXPECT_NEAR(v_ohne.Rd_Gesamt, h.Rd_Gesamt, 1e-9) << name;
              EXPECT_NEAR(v_ohne.gamma_Abscheren, h.gamma_Abscheren, 1e-12) << name;
              if (spitze_im_blech) {
                EXPECT_EQ(h.Seilwirkung, 0.0) << name;
                EXPECT_EQ(h.Axial.Rax_k, 0.0) << name;
                EXPECT_EQ(h.Axial.Rax_d, 0.0) << name;
              } else {
                EXPECT_NEAR(v.Seilwirkung, h.Seilwirkung, 1e-9) << name;
                EXPECT_NEAR(v.Axial.Rax_k, h.Axial.Rax_k, 1e-9) << name;
              }
              EXPECT_EQ(v.Blechklasse, h.Blechklasse) << name;
              EXPECT_NEAR(v.Kser, h.Kser, 1e-9) << name;
              EXPECT_NEAR(v.fu, h.fu, 1e-9) << name;
              // The timber is member 2 with the plate before it, member 1
              // with the plate behind it.
              EXPECT_NEAR(v.rho_k2, h.rho_k1, 1e-9) << name;
              EXPECT_NEAR(v.rho_k1, h.rho_k2, 1e-9) << name;
              EXPECT_NEAR(v.kmod2, h.kmod1, 1e-12) << name;
              EXPECT_NEAR(v.fh2k, h.fh1k, 1e-9) << name;
              EXPECT_NEAR(v.fh2d, h.fh1d, 1e-9) << name;
              EXPECT_NEAR(v.t2_erf, h.t1_erf, 1e-9) << name;
              EXPECT_EQ(v.Abstandsregel2, h.Abstandsregel1) << name;
              for (int i = 0; i < 6; ++i) {
                EXPECT_NEAR(v.Abstaende2[i], h.Abstaende1[i], 1e-9) << name << " a" << i;
                EXPECT_NEAR(v.Abstaende1[i], h.Abstaende2[i], 1e-9) << name << " a" << i;
              }
            }
  }
  // Every family reaches the calculation, not only the refusals.
  for (const auto& a : arten) EXPECT_EQ(gerechnet.count(a.name), 1u) << a.name;
}

// The grade's f_u wherever the fastener has a steel grade, and the record's
// where it has none (code negative): dowel d = 8, record f_u 600, C24 t = 60,
// single shear, exact method, α 0 (values of DowelAndNailByHandInBothOrders):
//   timber to timber (C24/C24, t1 = t2 = 60, β = 1; EN 1995-1-1 (8.6), DIN
//   1052 G.1): f) √(2β / (1 + β)) · J = J; d) f_h · t1 · d / (2 + β) ·
//   (√(2β(1 + β) + 4β(2 + β) · M_y / (f_h · d · t1²)) − β) = 4224.64 ·
//   (√(4 + 12 · 24068.98 / 760435.2) − 1) = 4616.3 (360) and 4837.3 (600),
//   a) = b) 12673.92, c) 12673.92 / 2 · (√(1 + 2 · 3 + 1) − 2) = 5249.75:
//     grade 0 (f_u 360): DIN f) 3188.77 / 1.1 governs, R_k 3188.77; EC
//     1.15 · 3188.77 = 3667.09 (d) · 1.05 = 4847.1);
//     grade −1 (f_u 600, J = √(2 · 40114.97 · 26.404 · 8) = 4116.69): DIN
//     4116.69, EC 4734.19.
//   Before, the exact timber-to-timber rows took the record's 600 whatever
//   the grade (DIN 4116.69 for grade 0), and a dowel through a plate as
//   member 1 the grade's table whatever the code (3188.77 for grade −1).
//   steel plate 2 mm as member 1 or 2, grade −1: DIN J = 4116.69, EC 1.15 ·
//   4116.69 = 4734.19.
TEST_F(PlateOrderTest, GradeTensileStrengthWhereverAGradeIsSet) {
  const struct {
    const char* name;
    bool ec;
    int guete;
    int blech;  // 0 none, 1 member 1, 2 member 2
    double R_k, fu;
  } faelle[] = {
      {"DIN Holz Güte 0", false, 0, 0, 3188.77, 360.0},
      {"EC Holz Güte 0", true, 0, 0, 3667.09, 360.0},
      {"DIN Holz Güte -1", false, -1, 0, 4116.69, 600.0},
      {"EC Holz Güte -1", true, -1, 0, 4734.19, 600.0},
      {"DIN Blech 1 Güte -1", false, -1, 1, 4116.69, 600.0},
      {"DIN Blech 2 Güte -1", false, -1, 2, 4116.69, 600.0},
      {"EC Blech 1 Güte -1", true, -1, 1, 4734.19, 600.0},
      {"EC Blech 2 Güte -1", true, -1, 2, 4734.19, 600.0},
  };
  for (const auto& f : faelle) {
    if (f.ec) EC();
    else DIN();
    VM_Verbindung vm = Blech_und_Holz(VMT_Stabduebel, 8.0, 62.0, 2.0, f.blech == 2, 1);
    if (f.blech == 0) {
      vm.Material1 = vm.Material2 = HMT_Nadelholz;
      vm.Guete1 = vm.Guete2 = 5;
      vm.t1 = vm.t2 = 60.0;
      vm.l = vm.l_ef = 120.0;
    }
    vm.Stahlguete = f.guete;
    VM_Ergebnis erg{};
    ASSERT_EQ(Calc_VM_Verbindung(regeln, vm, &erg), 0) << f.name;
    EXPECT_NEAR(erg.Rk, f.R_k, 0.01) << f.name;
    EXPECT_NEAR(erg.fu, f.fu, 1e-9) << f.name;
  }
}

// The rope effect of a nail through a steel plate (EN 1995-1-1 8.2.2(2),
// 8.3.2 with the German annex; DIN 1052 12.5.3(9), 12.8.2) needs the
// withdrawal capacity of its point side. With the plate as member 1 the
// head bears on the plate and the point holds in the timber; with the plate
// as member 2 the point stands in a hole of the plate, nothing holds it:
// R_ax,k = 0, no share. The lateral modes are the same in both orders.
// Nail d 4 × 76 of DowelAndNailByHandInBothOrders through the 16 mm plate
// (thick), penetration 60 into C24 (ρ_k 350), k_mod 0.8:
//   lateral, without share (DowelAndNailByHandInBothOrders): simplified F =
//     1.4 · J = 1401.58 (γ 1.1); exact EC F = 1.15 · √2 · J = 1628.19 (mode
//     e, γ 1.3), DIN F = √2 · J = 1415.81 (γ 1.1).
//   EC, smooth nail: f_ax,k = 20 · 10⁻⁶ · 350² = 2.45 N/mm², t_pen = 60 ≥
//     12 d = 48: R_ax,k = 2.45 · 4 · 60 = 588.0 N (the head bears on the
//     plate: no pull-through); ΔF_v = min(0.15 · F, R_ax,k / 4 = 147.0):
//     simplified 0.15 · 1401.58 = 210.2 → 147.0, R_k = 1548.58, R_d =
//     1548.58 · 0.8 / 1.1 = 1126.24; exact 0.15 · 1628.19 = 244.2 → 147.0,
//     R_k = 1775.19, R_d = 1775.19 · 0.8 / 1.3 = 1092.42.
//   EC, special nail 3A (load-bearing class 3 of the annex): f_ax,k = 50 ·
//     10⁻⁶ · 350² = 6.125 N/mm², R_ax,k = 6.125 · 4 · 60 = 1470.0 N; ΔF_v =
//     min(0.5 · 1628.19 = 814.1, 1470 / 4 = 367.5) = 367.5: R_k = 1995.69,
//     R_d = 1995.69 · 0.8 / 1.3 = 1228.11.
//   DIN, special nail 3A: f_1,k = 50 · 10⁻⁶ · 350² = 6.125 N/mm² (t_pen 60
//     ≥ 8 d), R_ax,k = 1470.0 N; ΔR = min(0.5 · 1415.81 = 707.9, 367.5) =
//     367.5: R_k = 1783.31, R_d = 1783.31 · 0.8 / 1.1 = 1296.96.
//   DIN, smooth nail: f_1,k = 18 · 10⁻⁶ · 350² = 2.205 N/mm², R_ax,k =
//     2.205 · 4 · 60 = 529.2 N with the point in the timber; the rope share
//     of DIN 1052 is that of special nails and screws, none for a smooth
//     nail: R_k = 1415.81 in both orders.
//   Plate as member 2 (point in the plate): R_ax,k = 0, ΔF_v = 0, R_k = F:
//     1401.58 / R_d 1019.33 (simplified), 1628.19 / 1001.96 (EC exact),
//     1415.81 / 1029.68 (DIN exact).
// Before, the plate as member 2 took the timber's withdrawal capacity too:
// 588 N and the share 147 N (EC exact R_k 1775.19, +9 %), 1470 N and 367.5
// N for the special nail (+23 %, +26 %).
TEST_F(PlateOrderTest, RopeShareOnlyWhereThePointEndsInTimber) {
  const struct {
    const char* name;
    bool ec;
    int typ;
    int verfahren;
    bool hinten;  // the plate as member 2
    double Rax_k, dF, R_k, R_d;
  } faelle[] = {
      {"EC Nagel m0 Blech 1", true, VMT_Nagel, 0, false, 588.0, 147.0, 1548.58, 1126.24},
      {"EC Nagel m0 Blech 2", true, VMT_Nagel, 0, true, 0.0, 0.0, 1401.58, 1019.33},
      {"EC Nagel m1 Blech 1", true, VMT_Nagel, 1, false, 588.0, 147.0, 1775.19, 1092.42},
      {"EC Nagel m1 Blech 2", true, VMT_Nagel, 1, true, 0.0, 0.0, 1628.19, 1001.96},
      {"EC Sondernagel 3A m1 Blech 1", true, VMT_Sondernagel_3A, 1, false, 1470.0, 367.5, 1995.69, 1228.11},
      {"EC Sondernagel 3A m1 Blech 2", true, VMT_Sondernagel_3A, 1, true, 0.0, 0.0, 1628.19, 1001.96},
      {"DIN Sondernagel 3A m1 Blech 1", false, VMT_Sondernagel_3A, 1, false, 1470.0, 367.5, 1783.31, 1296.96},
      {"DIN Sondernagel 3A m1 Blech 2", false, VMT_Sondernagel_3A, 1, true, 0.0, 0.0, 1415.81, 1029.68},
      {"DIN Nagel m1 Blech 1", false, VMT_Nagel, 1, false, 529.2, 0.0, 1415.81, 1029.68},
      {"DIN Nagel m1 Blech 2", false, VMT_Nagel, 1, true, 0.0, 0.0, 1415.81, 1029.68},
  };
  for (const auto& f : faelle) {
    if (f.ec) EC();
    else DIN();
    VM_Verbindung vm = Blech_und_Holz(f.typ, 4.0, 76.0, 16.0, f.hinten, f.verfahren);
    vm.Seilwirkung = 1;
    VM_Ergebnis erg{};
    ASSERT_EQ(Calc_VM_Verbindung(regeln, vm, &erg), 0) << f.name;
    EXPECT_NEAR(erg.Axial.Rax_k, f.Rax_k, 0.01) << f.name;
    if (f.hinten) {
      EXPECT_EQ(erg.Axial.Rax_d, 0.0) << f.name;
    }
    EXPECT_NEAR(erg.Seilwirkung, f.dF, 0.01) << f.name;
    EXPECT_NEAR(erg.Rk, f.R_k, 0.01) << f.name;
    EXPECT_NEAR(erg.Rd, f.R_d, 0.01) << f.name;
  }
  // Double shear with 16 mm plates outside (member 1) and C24 t2 = 60 in
  // the middle, l = 16 + 60 + 16 = 92: the point ends in the far plate, no
  // withdrawal, no share. EN 1995-1-1 (8.13) per shear plane: j) 0.5 ·
  // f_h,2,k · t2 · d = 0.5 · 18.9349 · 60 · 4 = 2272.19, k) 2.3 · √(M_y ·
  // f_h,2,k · d) + F_ax / 4 = 2.3 · √(6616.50 · 18.9349 · 4) + 0 = 1628.19:
  // R_k = 1628.19, R_d = 1628.19 · 0.8 / 1.3 = 1001.96.
  EC();
  VM_Verbindung zwei = Blech_und_Holz(VMT_Nagel, 4.0, 92.0, 16.0, false, 1);
  zwei.Schnittigkeit = 2;
  zwei.Seilwirkung = 1;
  VM_Ergebnis erg{};
  ASSERT_EQ(Calc_VM_Verbindung(regeln, zwei, &erg), 0);
  EXPECT_EQ(erg.Axial.Rax_k, 0.0);
  EXPECT_EQ(erg.Seilwirkung, 0.0);
  EXPECT_NEAR(erg.Rk, 1628.19, 0.01);
  EXPECT_NEAR(erg.Rd, 1001.96, 0.01);
}

// The timber next to a steel plate takes the spacings of a steel-to-timber
// joint whichever member the plate is, and every member value stands at the
// member the caller numbered. Nail d = 4 of the 2 mm plate, EN 1995-1-1
// Table 8.2 (not predrilled, d < 5, α 0): a1 = (5 + 5 · |cos α|) · d = 40,
// a2 = 5 d = 20, × 0.7 for steel to timber (8.3.1.4): 28 and 14; the plate
// (EN 1993-1-8 Table 3.3, hole d0 = d + 1 = 5): p2 = 2.4 · d0 = 12, e1 = 1.2
// · d0 = 6. The timber's ρ_k 350, f_h,k 18.9349 (DowelAndNailByHandInBothOrders), k_mod 0.8.
// Before, the timber before a plate as member 2 kept a1 = 40, a2 = 20.
TEST_F(PlateOrderTest, SpacingsAndMemberValuesAtTheCallersMembers) {
  EC();
  VM_Verbindung vm = Blech_und_Holz(VMT_Nagel, 4.0, 62.0, 2.0, true, 1);
  VM_Ergebnis erg{};
  ASSERT_EQ(Calc_VM_Verbindung(regeln, vm, &erg), 0);
  EXPECT_NEAR(erg.Abstaende1[0], 28.0, 1e-9);
  EXPECT_NEAR(erg.Abstaende1[1], 14.0, 1e-9);
  EXPECT_NEAR(erg.Abstaende2[0], 12.0, 1e-9);
  EXPECT_NEAR(erg.Abstaende2[2], 6.0, 1e-9);
  EXPECT_NEAR(erg.rho_k1, 350.0, 1e-9);
  EXPECT_NEAR(erg.fh1k, 18.9349, 5e-5);
  EXPECT_NEAR(erg.fh2k, 0.0, 1e-12);
  EXPECT_NEAR(erg.kmod1, 0.8, 1e-12);
  EXPECT_NEAR(erg.kmod2, 0.8, 1e-12);
}

// The validation refuses a plate connection in both orders alike: a
// connector of special design under DIN 1052 asks for timber of ρ_k below
// 500 (the steel plate's density is no timber's, whichever member it is;
// before, a plate as member 2 was refused, 44); a fully threaded ASSY screw
// with a cylinder head has no force-fit connection to a steel plate on
// either side (32; before, only the plate as member 1 was refused).
TEST_F(PlateOrderTest, ValidationAlikeInBothOrders) {
  DIN();
  const auto kataloge = std::make_unique<VM_Kataloge>();
  ASSERT_TRUE(Duebel_Satz(*kataloge, VMT_Scheibenduebel_B1, 67.0, 15.0, 15.0, 4.0));
  for (const bool hinten : {false, true}) {
    VM_Verbindung duebel = Blech_und_Holz(VMT_Scheibenduebel_B1, 67.0, 80.0, 8.0, hinten, 1);
    duebel.d_Duebelbolzen = 12.0;
    EXPECT_EQ(Check_VM_Verbindung(regeln, duebel, kataloge.get()), 0) << hinten;
    VM_Verbindung assy = Blech_und_Holz(VMT_ASSY_VG_Zylinder, 8.0, 120.0, 8.0, hinten, 1);
    assy.Fichte_Tanne_Kiefer = 1;
    EXPECT_EQ(Check_VM_Verbindung(regeln, assy), 32) << hinten;
  }
}

// A free material gives its own compressive strength across the grain
// (its "Platte senkrecht") as member 2 as it does as member 1. Bolt M12
// (S235: f_u 360) with a washer d_w = 44 between C24 (member 1, t 60,
// f_c,90,k 2.5) and a free material (member 2, t 60, f_c,90,k 2.0), single
// shear, EN 1995-1-1 8.5.2(2): the bearing under the washer in the weaker
// member, A = π/4 · (44² − 13²) = 1387.80 mm², R_ax,k = 3 · f_c,90,k · A =
// 3 · 2.0 · 1387.80 = 8326.79 N (below the bolt's F_t = 360 / 1.25 · π ·
// 12² / 4 = 32572.0 N); the order of the members changes nothing. Before,
// the free material as member 2 had f_c,90 = 0: R_ax,k = 0.
TEST_F(PlateOrderTest, FreeMaterialBearingAcrossTheGrainInEitherMember) {
  EC();
  for (const bool frei_hinten : {true, false}) {
    VM_Verbindung vm = Blech_und_Holz(VMT_Bolzen, 12.0, 130.0, 60.0, false, 1);
    vm.Material1 = vm.Material2 = HMT_Nadelholz;
    vm.Guete1 = vm.Guete2 = 5;
    (frei_hinten ? vm.Material2 : vm.Material1) = 14;
    (frei_hinten ? vm.Guete2 : vm.Guete1) = -999;
    vm.Frei.rho_k = 500.0;
    vm.Frei.fc_k[1] = 2.0;
    vm.d_Scheibe = 44.0;
    vm.Lochspiel = 1;
    VM_Ergebnis erg{};
    ASSERT_EQ(Calc_VM_Verbindung(regeln, vm, &erg), 0) << frei_hinten;
    EXPECT_NEAR(erg.Axial.Rax_k, 8326.79, 0.01) << frei_hinten;
  }
}

}  // namespace
}  // namespace kuvo::timber::testing
