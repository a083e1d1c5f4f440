// The design-value method of the fasteners ("Bemessungswerte-Verfahren")
// in the timber frame wall and the nail/dowel-laminated solid timber wall:
// the wall takes the design capacity that the method computes from design
// values, with the k_mod of the load group it checks; the simplified and the
// exact method keep R_k · √(k_mod,1 · k_mod,2) / γ. Under DIN 1052 and under
// EN 1995-1-1 with the German annex as the project ships it.
//
// The method (DIN 1052 G.2, EN 1995-1-1 8.2.2 with design values):
//   f_h,i,d = k_mod,i · f_h,i,k / γ_M,i     M_y,d = M_y,k / γ_M,s
//   R_d = the smallest of the Johansen modes (a) to (f) with these values,
//   no partial factor per mode, no factors 1.05 / 1.15, no rope effect here.
// γ_M: DIN 1052 Tab. 1 and DIN EN 1995-1-1/NA Tab. NA.2: 1.3 for solid
// timber and OSB, 1.1 for steel in bending of dowel-type fasteners (M_y,d).
// k_mod (service class 1): load group 3 "kurz": C24 0.90, OSB/3 0.90; load
// group 4 wind, under the annex in the class "kürzer": (0.90 + 1.10) / 2 =
// 1.00 for both.
// Modes of one shear plane, β = f_h,2,d / f_h,1,d, q = t2 / t1:
//   (a) f1 t1 d   (b) f1 t2 d β
//   (c) f1 t1 d / (1 + β) · [√(β + 2β²(1 + q + q²) + β³q²) − β(1 + q)]
//   (d) f1 t1 d / (2 + β) · [√(2β(1 + β) + 4β(2 + β) M / (f1 d t1²)) − β]
//   (e) f1 t2 d / (1 + 2β) · [√(2β²(1 + β) + 4β(1 + 2β) M / (f1 d t2²)) − β]
//   (f) √(2β / (1 + β)) · √(2 M f1 d)
//
// Timber frame wall (both sides OSB/3 15 mm on C24, ρ_k 350 kg/m³):
//   Nail 2.8 × 65 (f_u 600 N/mm², t1 = 15, t2 = 65 − 15 = 50 mm):
//     f_h,1,k = 65 · 2.8^-0.7 · 15^0.1 = 65 · 0.486395 · 1.311019 = 41.4488
//     f_h,2,k = 0.082 · 350 · 2.8^-0.3 = 28.7 · 0.734265 = 21.0734 N/mm²
//     M_y,k = 0.3 · 600 · 2.8^2.6 = 180 · 14.54156 = 2617.48 N·mm
//     DIN, group 3: f_h,1,d = 0.9 · 41.4488 / 1.3 = 28.6953,
//       f_h,2,d = 0.9 · 21.0734 / 1.3 = 14.5893, β = 0.50842,
//       M_y,d = 2617.48 / 1.1 = 2379.53; modes (a) 1205.2 (b) 2042.5
//       (c) 760.4 (d) 469.2 (e) 800.3 (f) 507.7 → R_d = 469.22 N (d)
//       (the wall took 639.64 · √(0.9 · 0.9) / 1.0 = 575.68 N).
//     EC, group 4: f_h,1,d = 1.0 · 41.4488 / 1.3 = 31.8837, f_h,2,d =
//       16.2103, β = 0.50842; (a) 1339.1 (b) 2269.4 (c) 844.9 (d) 509.2
//       (e) 883.3 (f) 535.2 → R_d = 509.19 N (the wall took 639.64 N).
//     Exact method (characteristic modes (a) 1740.85 (b) 2950.28 (c) 1098.36
//       (d) 639.64 (e) 1137.54 (f) 639.97 N):
//       DIN: divided by 1.3, 1.3, 1.3, 1.2, 1.2, 1.1 → (d) governs,
//         R_k = 639.64, γ 1.2: R_d = 639.64 · 0.9 / 1.2 = 479.73 N;
//       EC: (d) · 1.05 = 671.625 < (f) · 1.15 = 735.96: R_k = 671.625,
//         γ 1.3: R_d = 671.625 · 1.0 / 1.3 = 516.635 N.
//   Staple 1.8 × 50 (two legs, back at 45° to the grain, t2 = 35 mm):
//     f_h,1,k = 65 · 1.8^-0.7 · 15^0.1 = 65 · 0.662688 · 1.311019 = 56.4718
//     f_h,2,k = 28.7 · 1.8^-0.3 = 28.7 · 0.838336 = 24.0603 N/mm²
//     M_y,k = 150 · d³ = 150 · 5.832 = 874.80 N·mm (EN 1995-1-1 8.4(2))
//     DIN, group 3: f_h,1,d = 39.0959, f_h,2,d = 16.6571, β = 0.42606,
//       M_y,d = 795.27; (a) 1055.6 (b) 1049.4 (c) 435.4 (d) 333.6 (e) 416.8
//       (f) 258.6 → R_d = 2 · 258.62 = 517.23 N (the wall took
//       2 · 325.99 · 0.9 = 586.78 N).
//     EC, group 4: f_h,1,d = 43.4399, f_h,2,d = 18.5079; (a) 1172.9
//       (b) 1166.0 (c) 483.8 (d) 366.5 (e) 460.2 (f) 272.6 → R_d =
//       2 · 272.61 = 545.21 N (the wall took 2 · 325.99 = 651.98 N).
// Both sides alike: the fastener term governs each side's shear-flow
// capacity (f_v,0,d of a side = R_d / a_v, a_v = 100 mm, against
// 0.5 · f_v,d · 15 ≥ 35 N/mm for the panel) and the sides add up:
// f_v,0,d = 2 · R_d / 100.
//
// Nail/dowel-laminated wall (lamellae C24 40 mm, both members alike, β = 1):
//   Nail 2.8 × 75 (t1 = 40, t2 = 75 − 40 = 35 mm), f_h,k = 21.0734 N/mm²:
//     characteristic (f) = √(2 · 2617.48 · 21.0734 · 2.8) = 555.78 N governs.
//     DIN, group 3: f_h,d = 14.5893, M_y,d = 2379.53; (a) 1634.0 (b) 1429.7
//       (c) 636.9 (d) 602.6 (e) 542.3 (f) 440.9 → R_d = 440.92 N (the wall
//       took 555.78 · 0.9 = 500.20 N).
//     EC, group 4: f_h,d = 16.2103; (a) 1815.6 (b) 1588.6 (c) 707.7
//       (d) 663.3 (e) 595.5 (f) 464.8 → R_d = 464.77 N (took 555.78 N).
//     Exact method: DIN 555.78 · 0.9 / 1.1 = 454.73 N; EC (f) · 1.15 =
//       639.15, R_d = 639.15 · 1.0 / 1.3 = 491.65 N. Simplified method
//       (DIN 1052 eq. (220), η = 1): R_k = √(2 M_y,k f_h,k d) = 555.78,
//       γ 1.1: DIN R_d = 454.73 N, EC 555.78 / 1.1 = 505.25 N.
//   Staple 1.8 × 70 (t2 = 30 mm), f_h,k = 24.0603 N/mm², characteristic
//     (f) = √(2 · 874.8 · 24.0603 · 1.8) = 275.27 per leg, R_k = 550.54 N.
//     DIN, group 3: f_h,d = 16.6571, M_y,d = 795.27; (a) 1199.3 (b) 899.5
//       (c) 442.2 (d) 419.4 (e) 325.8 (f) 218.4 → R_d = 2 · 218.38 = 436.76 N
//       (took 550.54 · 0.9 = 495.48 N).
//     EC, group 4: f_h,d = 18.5079; (f) 230.19 governs → R_d = 460.38 N
//       (took 550.54 N).
// Shear flow: H = 20 kN on l = 2 m, t_d = 10 kN/m, a_v = 50 mm:
// η = 10 · 0.05 / R_d (kN).
#include <gtest/gtest.h>

#include <string>

#include "capture.h"
#include "codes/ec5.h"
#include "codes/nad.h"
#include "model/project.h"
#include "tests/timber/timber_fixture.h"
#include "walltypes/check_context.h"
#include "walltypes/solidtimber/vollholz.h"
#include "walltypes/timber/holz_nachweis.h"
#include "walltypes/timber/holz_tabellen.h"
#include "walltypes/timber/holz_verbindungen.h"
#include "walltypes/timber/holztafel.h"

namespace kuvo {
namespace {

// Fastener kinds of the cases.
enum Art { Nagel, Klammer };

struct Fall {
  const char* name;
  bool ec;          // German annex (else DIN 1052)
  int gruppe;       // load group: 3 "kurz", 4 wind
  Art art;
  int verfahren;    // 0 simplified, 1 exact, 2 design values
  double R_d;       // design capacity of one fastener, N (by hand above)
};

// The project's design code and annex block switched for a test and put back.
class Bemessungswerte : public ::testing::Test {
 protected:
  void SetUp() override {
    norm_ = Basics().Norm;
    block_ = *Get_NAD_EC5_Params();
  }
  void TearDown() override {
    Basics().Norm = norm_;
    *Get_NAD_EC5_Params() = block_;
  }
  static void Norm(bool ec) {
    Basics().Norm = ec ? 1 : 0;
    if (ec) *Get_NAD_EC5_Params() = timber::testing::Deutscher_EC5_Block();
  }
  int norm_ = 0;
  NAD_EC5_Params block_;
};

// Defaults of the record: studs and chords C24 8/12 cm at 62.5 cm, OSB/3
// 15 mm on both sides, nails 2.8 × 65 at 100 mm, service class 1.
Holz_Daten Tafel(Art art, int verfahren) {
  Holz_Daten r;
  r.Rippen_gleich = r.Gurte_gleich = 1;
  r.Rippe_innen_b = r.Gurt_oben_b = r.Gurt_unten_b = 8.0;
  r.Rippe_innen_Guete = r.Gurt_unten_Guete = 5;
  for (int s = 0; s < 2; ++s) {
    r.VM_Option3[s] = verfahren;
    if (art == Klammer) {
      r.VM_Typ[s] = timber::VMT_Klammer;
      r.VM_d[s] = 1.8;
      r.VM_l[s] = 50.0;
      r.VM_Wert5[s] = 50.0;
      r.VM_Wert4[s] = 12.0;  // back width
      r.VM_Wert3[s] = 45.0;  // back to the grain
      r.VM_fu[s] = 800.0;
    }
  }
  return r;
}

TEST_F(Bemessungswerte, TimberFrameWallTakesTheDesignValue) {
  const Fall faelle[] = {
      {"Nagel DIN", false, 3, Nagel, 2, 469.22},   {"Nagel EC", true, 4, Nagel, 2, 509.19},
      {"Klammer DIN", false, 3, Klammer, 2, 517.23}, {"Klammer EC", true, 4, Klammer, 2, 545.21},
      {"Nagel DIN genau", false, 3, Nagel, 1, 479.73}, {"Nagel EC genau", true, 4, Nagel, 1, 516.635},
  };
  for (const Fall& f : faelle) {
    Norm(f.ec);
    Holz_Daten rec = Tafel(f.art, f.verfahren);
    Holztafel_Result res;
    Check_Holztafel(&rec, 2.5, 2.5, -1, 0, 0, 0, &res, kuvo_test::Test_Kontext());
    Check_Holztafel(&rec, 2.5, 2.5, f.gruppe, 5.0, 5.0, 10.0, &res, kuvo_test::Test_Kontext());
    ASSERT_EQ(res.Zustand, 0) << f.name;
    const Holz_Check_Scheibe& b = rec.Check_Scheibe;
    EXPECT_NEAR(b.F_VM_d[0], f.R_d, 0.01) << f.name;
    EXPECT_NEAR(b.F_VM_d[1], f.R_d, 0.01) << f.name;
    EXPECT_EQ(b.Index_A[0], 0) << f.name;
    EXPECT_NEAR(b.R_A, 2.0 * f.R_d / 100.0, 1e-4) << f.name;
    // Shear flow 10 kN / 2.5 m = 4 N/mm.
    EXPECT_NEAR(res.eta_Scheibe, 4.0 / (2.0 * f.R_d / 100.0), 1e-4) << f.name;
  }
}

// What the side table of the document prints beside the diaphragm's R_d:
// the governing connection (in the design-value method the one of the
// smallest R_d) with its characteristic R_k 639.64 N and the k_mod 0.9 of
// load group 3 its design value was computed with; its R_d is the one the
// diaphragm took (nail 2.8 × 65 under DIN 1052 above).
TEST_F(Bemessungswerte, GoverningConnectionIsTheOneOfTheDesignValue) {
  Norm(false);
  Holz_Daten rec = Tafel(Nagel, 2);
  Holztafel_Result res;
  Check_Holztafel(&rec, 2.5, 2.5, -1, 0, 0, 0, &res, kuvo_test::Test_Kontext());
  Check_Holztafel(&rec, 2.5, 2.5, 3, 5.0, 5.0, 10.0, &res, kuvo_test::Test_Kontext());
  ASSERT_EQ(res.Zustand, 0);
  const timber::VM_Ergebnis e = Get_Holz_Massgebendes_VM(rec, 0);
  EXPECT_NEAR(e.Rd, 469.22, 0.01);
  EXPECT_NEAR(e.Rk, 639.64, 0.01);
  EXPECT_NEAR(e.kmod1, 0.9, 1e-12);
  EXPECT_NEAR(e.kmod2, 0.9, 1e-12);
  EXPECT_EQ(rec.Check_Scheibe.F_VM_d[0], e.Rd);
}

// The table of the back sheathing prints β beside M_y,k and f_h,1,k of the
// governing connection: the ratio of the characteristic embedding strengths,
// β_k = f_h,2,k / f_h,1,k = 21.0734 / 41.4488 = 0.50842 -> " 0.508" (the
// nail 2.8 × 65 above). In load group 2 ("mittel", service class 1) k_mod
// is 0.70 for OSB/3 and 0.80 for C24 (γ_M 1.3 both), so the design ratio
// differs: β_d = 0.50842 · 0.80 / 0.70 = 0.58105 -> " 0.581", which the
// table must not print in the exact method or in the design-value method.
TEST_F(Bemessungswerte, SideTablePrintsTheCharacteristicRatio) {
  Norm(false);
  for (const int verfahren : {1, 2}) {
    Holz_Daten rec = Tafel(Nagel, verfahren);
    Holztafel_Result res;
    Check_Holztafel(&rec, 2.5, 2.5, -1, 0, 0, 0, &res, kuvo_test::Test_Kontext());
    Check_Holztafel(&rec, 2.5, 2.5, 2, 5.0, 5.0, 10.0, &res, kuvo_test::Test_Kontext());
    ASSERT_EQ(res.Zustand, 0) << verfahren;
    ASSERT_NEAR(rec.kmod_Beplankung[0], 0.7, 1e-12);
    ASSERT_NEAR(rec.kmod_Rippe, 0.8, 1e-12);
    kuvo::test::Capture cap;
    Init_HolzResult_Tab(nullptr, nullptr, 1, 0, 3);
    Print_HolzResult_Tab(cap.file(), 0, 1, 0, 0, 0.0, 0.0, nullptr, 3, nullptr);
    Print_HolzResult_Tab(cap.file(), 0, 1, 1, 7, 2.5, 2.5, &rec, 3, nullptr);
    Print_HolzResult_Tab(cap.file(), 0, 1, 2, 0, 0.0, 0.0, nullptr, 3, nullptr);
    const std::string out = cap.text();
    EXPECT_NE(out.find("Beplankung hinten"), std::string::npos) << out;
    EXPECT_NE(out.find(" 2617.5  41.45  0.508 "), std::string::npos) << verfahren << out;
    EXPECT_EQ(out.find("0.581"), std::string::npos) << verfahren << out;
  }
}

// Lamellae C24 40 mm, d = 100 mm; the shear-flow check alone.
Vollholz_Daten Brettstapel(Art art, int verfahren) {
  Vollholz_Daten r;
  Init_Vollholz_Defaults(r);
  r.Wandtyp = 1;
  r.BSTH_Holzart = 0;
  r.BSTH_Guete = 5;
  r.BSTH_Lamellendicke = 40.0;
  r.Wanddicke = 100.0;
  r.BSTH_Normalspannung.Schalter = 0;
  r.BSTH_Verformung.Schalter = 0;
  r.BSTH_Schubfluss.Schalter = 1;
  Vollholz_VM_Einstellungen& v = r.VM_Einstellungen;
  v.VM_frei[0] = 1;  // the record's dimensions, not a catalogue's
  v.VM_Option3[0] = verfahren;
  v.VM_Abstand[0] = 50.0;
  if (art == Nagel) {
    v.VM_Typ[0] = timber::VMT_Nagel;
    v.VM_d[0] = 2.8;
    v.VM_l[0] = 75.0;
  } else {
    v.VM_Typ[0] = timber::VMT_Klammer;
    v.VM_d[0] = 1.8;
    v.VM_l[0] = 70.0;
    v.VM_Wert4[0] = 12.0;
    v.VM_Wert3[0] = 45.0;
    v.VM_fu[0] = 800.0;
  }
  v.VM_Wert5[0] = v.VM_l[0];
  return r;
}

TEST_F(Bemessungswerte, LaminatedWallTakesTheDesignValue) {
  const Fall faelle[] = {
      {"Nagel DIN", false, 3, Nagel, 2, 440.92},       {"Nagel EC", true, 4, Nagel, 2, 464.77},
      {"Klammer DIN", false, 3, Klammer, 2, 436.76},   {"Klammer EC", true, 4, Klammer, 2, 460.38},
      {"Nagel DIN genau", false, 3, Nagel, 1, 454.73}, {"Nagel EC genau", true, 4, Nagel, 1, 491.65},
      {"Nagel DIN vereinfacht", false, 3, Nagel, 0, 454.73},
      {"Nagel EC vereinfacht", true, 4, Nagel, 0, 505.25},
  };
  for (const Fall& f : faelle) {
    Norm(f.ec);
    Vollholz_Daten rec = Brettstapel(f.art, f.verfahren);
    Vollholzwand_Result res;
    Check_Vollholzwand(&rec, 2.0, 3.0, -1, 0, 0, 0, &res, kuvo_test::Test_Kontext());
    Check_Vollholzwand(&rec, 2.0, 3.0, f.gruppe, 0.0, 0.0, 20.0, &res, kuvo_test::Test_Kontext());
    const BSTH_Schubfluss_Block& b = rec.BSTH_Schubfluss;
    ASSERT_EQ(b.Berechnet, 1) << f.name;
    EXPECT_NEAR(b.R_d * 1000.0, f.R_d, 0.01) << f.name;
    EXPECT_NEAR(res.U_BSTH_Schubfluss, 10.0 * 0.05 / (f.R_d / 1000.0), 1e-4) << f.name;
  }
}

}  // namespace
}  // namespace kuvo
