// Vertical load sums, support values, lability numbers and result records,
// against values worked by hand.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "calc_fixture.h"
#include "codes/ec2.h"
#include "codes/nad.h"
#include "distribution/chapter_results.h"
#include "distribution/lability.h"
#include "distribution/lager.h"
#include "distribution/results.h"
#include "walltypes/concrete/stahlbeton_result.h"
#include "walltypes/masonry/mauerwerk.h"
#include "walltypes/solidtimber/vollholz.h"
#include "steel/profil.h"
#include "walltypes/steel/stahl.h"
#include "walltypes/steel/stahl_result.h"
#include "walltypes/timber/holz_result.h"
#include "walltypes/userdef/userdef.h"
#include "distribution/splitting.h"
#include "distribution/vloadsum.h"
#include "tests/capture.h"
#include "host/numformat.h"
#include "tests/distribution/chapter_golden.h"

using namespace kuvo;
using kuvo_test::Calc_Test;

namespace {

Einwirkung* VAction(int type, int category, double gamma_sup, double psi0, double psi1, double psi2,
                    double psiE = 1.0, int superposition = 0) {
  Einwirkung* e = New_Einwirkung();
  e->type = type;
  e->category = category;
  e->superposition = superposition;
  e->gamma_sup = gamma_sup;
  e->psi0 = psi0;
  e->psi1 = psi1;
  e->psi2 = psi2;
  e->psiE = psiE;
  return e;
}

// A load case with the resultant V (kN) acting at the plan point (x, y);
// S at (2, 3): My = −V·(x − xS), Mx = V·(y − yS).
Lastfall* VCase(Einwirkung* e, double V, double x = 2.0, double y = 3.0) {
  Lastfall* l = New_Lastfall(LFA_NORMAL, e);
  l->resultants[2] = V;
  l->resultants[3] = V * (y - 3.0);
  l->resultants[4] = -V * (x - 2.0);
  return l;
}

}  // namespace

TEST_F(Calc_Test, VerticalLoadRows) {
  Wall(1, 0, 0, 4, 0);
  kennwerte_.xS = 2.0;
  kennwerte_.yS = 3.0;
  // G 100 kN at (5, 4), γ 1.35; Q1 30 kN and Q2 20 kN at S, γ 1.5, ψ 0.7/0.5/0.3, ψE 0.3.
  VCase(VAction(EWT_STAENDIG, 1, 1.35, 1, 1, 1), 100.0, 5.0, 4.0);
  VCase(VAction(EWT_VERAENDERLICH, 1, 1.5, 0.7, 0.5, 0.3, 0.3), 30.0);
  VCase(VAction(EWT_VERAENDERLICH, 2, 1.5, 0.7, 0.5, 0.3, 0.3), 20.0);
  // Wind (category 13) never counts nor leads; an alternative action whose
  // cases are all ≤ 0 adds nothing; earthquake (type 6) never counts.
  VCase(VAction(EWT_VERAENDERLICH, 13, 1.5, 0.6, 0.2, 0.0), 1000.0);
  Einwirkung* alt = VAction(EWT_VERAENDERLICH, 1, 1.5, 0.7, 0.5, 0.3, 0.3, 1);
  VCase(alt, -5.0);
  VCase(alt, 0.0);
  VCase(VAction(EWT_ERDBEBEN, 1, 1.0, 1, 1, 1), 500.0);
  Calc_Sum_of_VLoads(kennwerte_);
  struct Row {
    int r;
    double V_char, V_design;
  };
  // Characteristic: ständig G; quasiständig G + 0.3·50; häufig G + 0.5·30 + 0.3·20;
  // selten G + 30 + 0.7·20; maximal G + 50; earthquake G + 0.3·50.
  // Design: G·1.35 and the variable parts ·1.5.
  const Row rows[] = {
      {0, 100.0, 135.0},
      {1, 115.0, 135.0 + 1.5 * 15.0},
      {2, 121.0, 135.0 + 1.5 * 21.0},
      {3, 144.0, 135.0 + 1.5 * 44.0},
      {4, 150.0, 135.0 + 1.5 * 50.0},
      {5, 115.0, 135.0 + 1.5 * 15.0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.r);
    EXPECT_NEAR(VLoad_Sum_Char()[row.r][0], row.V_char, 1e-9);
    EXPECT_NEAR(VLoad_Sum_Design()[row.r][0], row.V_design, 1e-9);
  }
  // Row 0 holds G alone: its point of action (5, 4).
  EXPECT_NEAR(VLoad_Sum_Char()[0][1], 5.0, 1e-12);
  EXPECT_NEAR(VLoad_Sum_Char()[0][2], 4.0, 1e-12);
  // Row 4: xg = 2 + 300/150 = 4, yg = 3 + 100/150.
  EXPECT_NEAR(VLoad_Sum_Char()[4][1], 4.0, 1e-12);
  EXPECT_NEAR(VLoad_Sum_Char()[4][2], 3.0 + 100.0 / 150.0, 1e-12);
  // vload_sum of an action: its unfactored V, My, Mx.
  EXPECT_DOUBLE_EQ(Get_Loadstructure().head->vload_sum[0], 100.0);
  EXPECT_DOUBLE_EQ(Get_Loadstructure().head->vload_sum[1], -300.0);
}

TEST_F(Calc_Test, VerticalLoadRowsWithoutLoadsAreZero) {
  Wall(1, 0, 0, 4, 0);
  VCase(VAction(EWT_STAENDIG, 1, 1.35, 1, 1, 1), 0.0);
  Calc_Sum_of_VLoads(kennwerte_);
  for (int r = 0; r < 6; ++r)
    for (int c = 0; c < 3; ++c) EXPECT_EQ(VLoad_Sum_Char()[r][c], 0.0);
}

TEST_F(Calc_Test, SupportValuesInTheBaseJoint) {
  // L 2, h 2.75, H 10, qa = qe = 20: t = 10·6·2.75/4 = 41.25
  // → qa' = −21.25, qe' = 61.25, qm = 20.
  Objekt_Extremes rec;
  rec.flag[K_QA] = 1;
  rec.maxRow[K_QA] = {20, 20, 10, 40, 0, 0, 0, 0};
  std::array<double, 8> v{};
  Get_Lager_Values(rec, v, 2.0, 2.75);
  const std::array<double, 8> one = {-21.25, 20.0, 61.25, -21.25, 20.0, 61.25, 10.0, 10.0};
  for (int i = 0; i < 8; ++i) EXPECT_NEAR(v[i], one[i], 1e-12) << i;
  // A second counted row (min H, H = −10) mirrors it: the extremes widen.
  rec.flag[8 + K_H] = 1;
  rec.minRow[K_H] = {20, 20, -10, 40, 0, 0, 0, 0};
  Get_Lager_Values(rec, v, 2.0, 2.75);
  const std::array<double, 8> two = {61.25, 20.0, 61.25, -21.25, 20.0, -21.25, 10.0, -10.0};
  for (int i = 0; i < 8; ++i) EXPECT_NEAR(v[i], two[i], 1e-12) << i;
  // Unflagged rows do not count: a record without flags gives zeros.
  Objekt_Extremes none;
  none.maxRow[K_QA] = {99, 99, 99, 0, 0, 0, 0, 0};
  Get_Lager_Values(none, v, 2.0, 2.75);
  for (double x : v) EXPECT_EQ(x, 0.0);
  // L = 0 is refused (no division by zero): zeros.
  Get_Lager_Values(rec, v, 0.0, 2.75);
  for (double x : v) EXPECT_EQ(x, 0.0);
}

TEST_F(Calc_Test, LabilityLimits) {
  const struct { double n, limit; } din[] = {{1, 1 / 0.3}, {3, 2.0}, {4, 1 / 0.6}, {7, 1 / 0.6}};
  for (const auto& c : din) EXPECT_NEAR(Lability_Limit_DIN(c.n), c.limit, 1e-12) << c.n;
  // n 5, h_ges 10.75, EI 12000: 0.31·5·12000/(6.6·10.75²) = 24.387 MN.
  EXPECT_NEAR(Lability_Value_EC(5, 12000, 10.75), 24.38665, 1e-4);
  EXPECT_NEAR(Lability_Limit_Torsion_EC(5), std::sqrt(6.6 / 1.55), 1e-12);
}

TEST_F(Calc_Test, LabilityNumbersOfBothCodes) {
  // Heights 4 + 2.75 + 1 + 3 = 10.75 m, α = 10.75/6.75 = 1.59259, n 5;
  // V(selten) 5000 kN → ΣV 5 MN, F_ED 7.96296 MN; φ 1e-7 rad/kNm → φ' 1e-4,
  // EI = 2.75/1e-4 = 27500 MNm².
  // DIN: √(27500/7.96296)/10.75 = 5.46664 ≥ 1/0.6. EC: the design row
  // "selten" 6750 kN → ΣV 6.75 MN, F_ED = 1.5925926·6.75 = 10.75 MN;
  // EI/1.2 = 22916.7, 0.31·5·22916.7/(6.6·10.75²) = 46.5717 ≥ 10.75.
  Wall(1, 0, 0, 4, 0);
  kennwerte_.F[4][4] = 1e-7;
  kennwerte_.F[3][3] = 1e-7;
  Vertical_Loads_Selten(5000.0, 6750.0);
  Basics().Norm = 0;
  Lability_Werte w = Calc_Lability_Values(kennwerte_);
  EXPECT_NEAR(w.h_ges, 10.75, 1e-12);
  EXPECT_NEAR(w.alpha, 1.5925926, 1e-6);
  EXPECT_NEAR(w.F_ED, 7.9629630, 1e-6);
  EXPECT_NEAR(w.richtung[0].EI, 27500.0, 1e-6);
  EXPECT_NEAR(w.richtung[0].value, 5.4666408, 1e-6);
  EXPECT_EQ(w.richtung[0].status, Nachweis_Status::Erbracht);
  Basics().Norm = 1;
  w = Calc_Lability_Values(kennwerte_);
  EXPECT_NEAR(w.SigmaV, 6.75, 1e-12);
  EXPECT_NEAR(w.F_ED, 10.75, 1e-9);
  EXPECT_NEAR(w.richtung[1].EI, 27500.0 / 1.2, 1e-6);
  EXPECT_NEAR(w.richtung[1].value, 46.571720, 1e-5);
  EXPECT_EQ(w.richtung[1].status, Nachweis_Status::Erbracht);
  // A very soft slab: φ 1e-4 → EI 27.5, DIN √(27.5/7.963)/10.75 = 0.1729 < 1.667.
  Basics().Norm = 0;
  kennwerte_.F[4][4] = 1e-4;
  w = Calc_Lability_Values(kennwerte_);
  EXPECT_NEAR(w.richtung[0].value, 0.172871, 1e-5);
  EXPECT_EQ(w.richtung[0].status, Nachweis_Status::Nicht_Erbracht);
  // Without vertical load the check is not possible under either code, never "erbracht".
  VLoad_Sum_Char()[3][0] = 0.0;
  VLoad_Sum_Design()[3][0] = 0.0;
  for (int norm : {0, 1}) {
    Basics().Norm = norm;
    w = Calc_Lability_Values(kennwerte_);
    for (const auto& r : w.richtung) EXPECT_EQ(r.status, Nachweis_Status::Nicht_Moeglich) << norm;
  }
  EXPECT_STRNE(Nachweis_Status_Text(Nachweis_Status::Nicht_Moeglich), "Nachweis erbracht");
  EXPECT_STREQ(Nachweis_Status_Text(Nachweis_Status::Nicht_Erbracht), "Nachweis NICHT erbracht");
}

TEST_F(Calc_Test, ResultRecordAccessorsAndMerges) {
  // Without a record: −1.0 for timber, masonry, concrete, steel; 0.0 for
  // solid timber; 1000.0 for user-defined elements.
  EXPECT_EQ(Get_Holztafel_MaxAusnutzung(nullptr), -1.0);
  EXPECT_EQ(Get_Mauerwerkspfeiler_MaxAusnutzung(nullptr), -1.0);
  EXPECT_EQ(Get_Stahlstuetze_MaxAusnutzung(nullptr), -1.0);
  EXPECT_EQ(Get_Vollholzwand_MaxAusnutzung(nullptr), 0.0);
  EXPECT_EQ(Get_Frei_Stuetze_MaxAusnutzung(nullptr), 1000.0);
  // Timber frame wall: support forces never computed keep 1e100 and flag 0.
  Holztafel_Result ht;
  EXPECT_EQ(ht.A_min_links, 1e100);
  EXPECT_EQ(ht.Anker, 0);
  // Timber column checked about x only: y keeps −1.0, the maximum is that of x.
  Holzstuetze_Result hs;
  hs.eta_x = 0.7;
  hs.eta_max = 0.7;
  hs.eta_y = -1.0;
  EXPECT_DOUBLE_EQ(Get_Holzstuetze_MaxAusnutzung(&hs), 0.7);
  // Masonry pier and wall (the module's records): a valid record answers its
  // utilisation, a failed one -1.0. The merges are those of the masonry
  // checks (tests/walltypes/masonry_check_test.cpp).
  Mauerwerkspfeiler_Result mp;
  mp.U = 0.5;
  EXPECT_DOUBLE_EQ(Get_Mauerwerkspfeiler_MaxAusnutzung(&mp), 0.5);
  mp.Zustand = 1;
  EXPECT_EQ(Get_Mauerwerkspfeiler_MaxAusnutzung(&mp), -1.0);
  Mauerwerkswand_Result mw;
  mw.Umax = 0.8;
  EXPECT_DOUBLE_EQ(Get_Mauerwerkswand_MaxAusnutzung(&mw), 0.8);
  EXPECT_EQ(Get_Mauerwerkswand_MaxAusnutzung(nullptr), -1.0);
  // Steel column: forces widen with the sign reversed, the utilisation keeps its maximum.
  Stahlstuetze_Result ss;
  Merge_Stahlstuetze(ss, -1, 0, 0);
  Merge_Stahlstuetze(ss, 0, -120.0, 0.6);
  Merge_Stahlstuetze(ss, 0, 15.0, 0.2);
  EXPECT_DOUBLE_EQ(ss.N_max, 120.0);
  EXPECT_DOUBLE_EQ(ss.N_min, -15.0);
  EXPECT_DOUBLE_EQ(Get_Stahlstuetze_MaxAusnutzung(&ss), 0.6);
  // Concrete: a failed wall answers −1.0 and leaves the outputs alone; a
  // valid column answers 0.0 and its reinforcement.
  Stahlbetonwand_Result sw;
  sw.Zustand = 1;
  double a_sh = 7, a_sv = 7, as_z = 7;
  EXPECT_EQ(Get_Stahlbetonwand_MaxAusnutzung(&sw, &a_sh, &a_sv, &as_z), -1.0);
  EXPECT_EQ(a_sh + a_sv + as_z, 21.0);
  sw.Zustand = 0;
  sw.Asz_links = 1.2;
  sw.Asz_rechts = 3.4;
  sw.Umax = 0.8;
  EXPECT_EQ(Get_Stahlbetonwand_MaxAusnutzung(&sw, &a_sh, &a_sv, &as_z), 0.8);
  EXPECT_EQ(as_z, 3.4);
  Stahlbetonstuetze_Result sc;
  sc.Zustand = 0;
  sc.As_end = 12.5;
  double As = 0;
  EXPECT_EQ(Get_Stahlbetonstuetze_Bewehrung(&sc, &As), 0.0);
  EXPECT_EQ(As, 12.5);
}

TEST_F(Calc_Test, VerticalLoadTableRows) {
  // Row "ständig" with V 135.4 kN at (5, 4), design 182.79: mass 13.5 t / 18.3 t.
  VLoad_Sum_Char()[0] = {135.4, 5.0, 4.0};
  VLoad_Sum_Design()[0] = {182.79, 5.0, 4.0};
  for (int r = 1; r < 5; ++r) {
    VLoad_Sum_Char()[r] = {};
    VLoad_Sum_Design()[r] = {};
  }
  test::Capture out;
  Print_Total_VLoads_Table(out.file());
  const std::string text = out.text();
  EXPECT_EQ(text.rfind("#SHOWTABLE\n 0 1 5\n", 0), 0u);
  EXPECT_NE(text.find(" ständig            135       13.5     5.00     4.00       183       18.3     5.00     4.00\n"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find(" maximal              0        0.0     0.00     0.00         0        0.0     0.00     0.00\n"
                      "#END_OF_TEXT\n"),
            std::string::npos);
  EXPECT_NE(text.find("(©╬\\i╬r = 1)"), std::string::npos);
}

TEST_F(Calc_Test, VerticalLoadRowsWithALaterLeadingAction) {
  // S at (2, 3). G 100 kN at S (γ 1.35); Q1 20 kN at S (γ 1.5, ψ 0.7/0.5/0.3,
  // ψE 0.15); Q2 "alternativ" (γ 1.5, ψ 0.6/0.2/0.0, ψE 0) with the cases
  // 10 kN at (0, 0) and 40 kN at (6, 1): only the 40 kN case counts, and Q2
  // leads (40 > 20) although it stands after Q1; a type-2 action of 5 kN at S
  // (γ 1.35, ψ 1) counts in rows 1 to 5 but never leads.
  Wall(1, 0, 0, 4, 0);
  kennwerte_.xS = 2.0;
  kennwerte_.yS = 3.0;
  VCase(VAction(EWT_STAENDIG, 1, 1.35, 1, 1, 1), 100.0);
  VCase(VAction(EWT_VERAENDERLICH, 1, 1.5, 0.7, 0.5, 0.3, 0.15), 20.0);
  Einwirkung* q2 = VAction(EWT_VERAENDERLICH, 11, 1.5, 0.6, 0.2, 0.0, 0.0, 1);
  VCase(q2, 10.0, 0.0, 0.0);
  VCase(q2, 40.0, 6.0, 1.0);
  VCase(VAction(EWT_FLUESSIGKEIT, 16, 1.35, 1, 1, 1), 5.0);
  Calc_Sum_of_VLoads(kennwerte_);
  struct Row {
    int r;
    double V_char, V_design;
  };
  const Row rows[] = {
      // ständig: G; design 1.35·100.
      {0, 100.0, 135.0},
      // quasiständig: 100 + 0.3·20 + 0·40 + 5 = 111; 135 + 1.5·6 + 1.35·5 = 150.75.
      {1, 111.0, 150.75},
      // häufig, Q2 leading with ψ1: 100 + 0.3·20 + 0.2·40 + 5 = 119; 135 + 9 + 1.5·8 + 6.75 = 162.75.
      {2, 119.0, 162.75},
      // selten, Q2 leading with 1.0: 100 + 0.7·20 + 40 + 5 = 159; 135 + 21 + 60 + 6.75 = 222.75.
      {3, 159.0, 222.75},
      // maximal: 100 + 20 + 40 + 5 = 165; 135 + 30 + 60 + 6.75 = 231.75.
      {4, 165.0, 231.75},
      // earthquake: 100 + 0.15·20 + 0·40 + 5 = 108; 135 + 4.5 + 6.75 = 146.25.
      {5, 108.0, 146.25},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.r);
    EXPECT_NEAR(VLoad_Sum_Char()[row.r][0], row.V_char, 1e-9);
    EXPECT_NEAR(VLoad_Sum_Design()[row.r][0], row.V_design, 1e-9);
  }
  // Row 4: My = -40·(6 - 2) = -160, Mx = 40·(1 - 3) = -80:
  // xg = 2 + 160/165 = 2.969697, yg = 3 - 80/165 = 2.515152.
  EXPECT_NEAR(VLoad_Sum_Char()[4][1], 2.0 + 160.0 / 165.0, 1e-12);
  EXPECT_NEAR(VLoad_Sum_Char()[4][2], 3.0 - 80.0 / 165.0, 1e-12);
  // Design row 3: My = -1.5·160 = -240, Mx = -120: xg = 2 + 240/222.75, yg = 3 - 120/222.75.
  EXPECT_NEAR(VLoad_Sum_Design()[3][1], 2.0 + 240.0 / 222.75, 1e-12);
  EXPECT_NEAR(VLoad_Sum_Design()[3][2], 3.0 - 120.0 / 222.75, 1e-12);
  // vload_sum of Q2: its 40 kN case only.
  EXPECT_DOUBLE_EQ(q2->vload_sum[0], 40.0);
}

TEST_F(Calc_Test, LabilityBendingDirectionsAndTorsion) {
  // h_o = h_u = foundation = 0, h_G = 3 m: h_ges = 3, α = 1; n = 1.
  // Bending: φy 1e-7, φx 2e-7 rad/kNm → φ' 1e-4 and 2e-4 rad/MNm, EI = 3/φ' = 30000 and 15000 MNm².
  //   V(selten) 200 kN → F_ED 0.2 MN.
  //   DIN: √(30000/0.2)/3 = 129.0994 (x), √(15000/0.2)/3 = 91.2871 (y), limit 1/0.3.
  //   EC: EI/1.2 = 25000 and 12500; 0.31·1·25000/(2.6·9) = 331.1966, 165.5983 MN ≥ 0.2.
  // Torsion about M (3, 1): walls A (0,0)-(4,0) and B (6,-2)-(6,2), t 0.2 m,
  //   E 1e7 kN/m² (1e4 MN/m²), I 0.002 m⁴; column at (0, 3).
  //   a: A (1 - 0)·1 - 0 = 1, B 0 - (3 - 6)·1 = 3; EIa² = 20·1 = 20 and 20·9 = 180 → EI_ω = 200.
  //   G = 1e4/2.4 = 4166.67, I_T = 4·0.2³/3 = 0.0106667, GI_T = 44.4444 each → 88.8889.
  //   DIN, rare combination (one permanent load case): A qa 10, qe 30 → q_m 20,
  //   l 4, r² = 1² + 1² = 2 → 0.001·20·4·2 = 0.16; B q_m 15, r² = 3² + 1² = 10
  //   → 0.6; column V 50, r² = 3² + 2² = 13 → 0.65; ΣF r² = 1.41.
  //   value_T = √(200/1.41)/3 + √(88.8889/1.41)/2.28 = 3.969929 + 3.482419 = 7.452348.
  //   EC: the design values, ΣV of the design row "selten" 270 kN → F_ED 0.27 MN;
  //   the loads of the persistent and transient design situation, γ_G = 1.35:
  //   ΣF r² = 1.35·1.41 = 1.9035. E_cd = E/γcE = 1e4/1.2 = 8333.33 MN/m²,
  //   G_cd = 8333.33/2.4 = 3472.22: EI_ω = 200/1.2 = 166.6667, GI_T = 88.8889/1.2
  //   = 74.0741; value_T = √(166.6667/1.9035)/3 + √(74.0741/1.9035)/2.28
  //   = 3.119081 + 2.736036 = 5.855117.
  //   Limits: DIN 1/0.3 = 3.3333; EC √(2.6/0.31) = 2.896048.
  Single_Storey_3m();
  Objekt* a = Wall(1, 0, 0, 4, 0);
  Objekt* b = Wall(2, 6, -2, 6, 2);
  Column(3, 0, 3);
  Torsion_Storey({a, b});
  kennwerte_.F[4][4] = 1e-7;
  kennwerte_.F[3][3] = 2e-7;
  Vertical_Loads_Selten(200.0, 270.0);
  Einwirkung* g = New_Einwirkung();
  g->type = EWT_STAENDIG;
  g->factors_auto = 0;
  g->gamma_sup = 1.35;
  g->gamma_inf = 1.0;
  g->psi0 = g->psi1 = g->psi2 = g->psiE = 1.0;
  Lastfall* l = New_Lastfall(LFA_NORMAL, g);
  l->wandlasten.at(0).qa = 10;
  l->wandlasten.at(0).qe = 30;
  l->wandlasten.at(1).qa = 15;
  l->wandlasten.at(1).qe = 15;
  l->wandlasten.at(2).qa = 50;
  ASSERT_EQ(Calc_Extremes_of_Einwirkung(), 1);
  ASSERT_EQ(Calc_Extremes_of_All(), 1);

  struct Code_Case {
    int norm;
    double F_ED, value_x, value_y, EI_x, EI_y, limit_T;
    double E, EIa2_B, EI_omega, GI_T_sum, f, value_T;  // f: factor of the loads
  };
  const Code_Case cases[] = {
      {0, 0.2, 129.099445, 91.287093, 30000.0, 15000.0, 1.0 / 0.3, 1e4, 180.0, 200.0, 88.888889, 1.0, 7.452348},
      {1, 0.27, 331.196581, 165.598291, 25000.0, 12500.0, 2.896048, 1e4 / 1.2, 150.0, 166.666667, 74.074074, 1.35,
       5.855117},
  };
  for (const Code_Case& c : cases) {
    SCOPED_TRACE(c.norm);
    Basics().Norm = c.norm;
    const Lability_Werte w = Calc_Lability_Values(kennwerte_);
    EXPECT_NEAR(w.h_ges, 3.0, 1e-12);
    EXPECT_NEAR(w.alpha, 1.0, 1e-12);
    EXPECT_NEAR(w.F_ED, c.F_ED, 1e-12);
    EXPECT_NEAR(w.richtung[0].phi, 1e-4, 1e-15);
    EXPECT_NEAR(w.richtung[1].phi, 2e-4, 1e-15);
    EXPECT_NEAR(w.richtung[0].EI, c.EI_x, 1e-6);
    EXPECT_NEAR(w.richtung[1].EI, c.EI_y, 1e-6);
    EXPECT_NEAR(w.richtung[0].value, c.value_x, 1e-5);
    EXPECT_NEAR(w.richtung[1].value, c.value_y, 1e-5);
    EXPECT_EQ(w.richtung[0].status, Nachweis_Status::Erbracht);
    EXPECT_EQ(w.richtung[1].status, Nachweis_Status::Erbracht);
    ASSERT_TRUE(w.torsion);
    ASSERT_EQ(w.walls.size(), 2u);
    EXPECT_NEAR(w.walls[0].a, 1.0, 1e-12);
    EXPECT_NEAR(w.walls[1].a, 3.0, 1e-12);
    EXPECT_NEAR(w.walls[0].E, c.E, 1e-9);
    EXPECT_NEAR(w.walls[0].G, c.E / 2.4, 1e-9);
    EXPECT_NEAR(w.walls[1].EIa2, c.EIa2_B, 1e-9);
    EXPECT_NEAR(w.walls[0].I_T, 0.032 / 3, 1e-12);
    EXPECT_NEAR(w.EI_omega, c.EI_omega, 1e-5);
    EXPECT_NEAR(w.GI_T_sum, c.GI_T_sum, 1e-5);
    ASSERT_EQ(w.wall_loads.size(), 2u);
    ASSERT_EQ(w.column_loads.size(), 1u);
    EXPECT_NEAR(w.wall_loads[0].qm, c.f * 20.0, 1e-12);
    EXPECT_NEAR(w.wall_loads[0].term, c.f * 0.16, 1e-12);
    EXPECT_NEAR(w.wall_loads[1].term, c.f * 0.6, 1e-12);
    EXPECT_NEAR(w.column_loads[0].term, c.f * 0.65, 1e-12);
    EXPECT_NEAR(w.SumFr2, c.f * 1.41, 1e-12);
    EXPECT_NEAR(w.value_T, c.value_T, 1e-5);
    EXPECT_NEAR(w.limit_T, c.limit_T, 1e-5);
    EXPECT_EQ(w.torsion_status, Nachweis_Status::Erbracht);
  }
}

// Loads that lift: a typed −30 kN/m on every wall made ΣV and Σ F·r² of the
// example negative; the chapter printed «-nan» (the root of −17.31 MNm²) and
// named the reason "keine lotrechten Lasten" though there were loads. The
// storey of LabilityBendingDirectionsAndTorsion with one permanent action
// that lifts: A q −10/−30 → q_m −20, l 4, r² 2 → −0.16; B q_m −15, r² 10 →
// −0.6; Σ F·r² = −0.76 MNm² (state of max V: under the Eurocode the
// factor 1.0 on a lifting load gives more than 1.35). ΣV −200 kN (DIN),
// −270 kN (EC design row). No root of a negative number is taken; the
// reasons name the sums: "▓V = −0.200 MN ¾ 0", "▓ F·r² = −0.76 MNm² ¾ 0"
// ("▓" Σ and "¾" ≤ of the document's font). Under the Eurocode the
// admissible load 331.1966 MN needs no vertical load and is kept.
TEST_F(Calc_Test, LabilityWithLoadsThatLiftNamesTheSum) {
  Single_Storey_3m();
  Objekt* a = Wall(1, 0, 0, 4, 0);
  Objekt* b = Wall(2, 6, -2, 6, 2);
  Torsion_Storey({a, b});
  kennwerte_.F[4][4] = 1e-7;
  kennwerte_.F[3][3] = 2e-7;
  Vertical_Loads_Selten(-200.0, -270.0);
  VLoad_Sum_Design()[0][0] = -300.0;  // the permanent actions alone lift more
  Einwirkung* g = kuvo_test::Factor_Action(EWT_STAENDIG, 0, 1.35, 1.0);
  Lastfall* l = New_Lastfall(LFA_NORMAL, g);
  l->wandlasten.at(0).qa = -10;
  l->wandlasten.at(0).qe = -30;
  l->wandlasten.at(1).qa = l->wandlasten.at(1).qe = -15;
  ASSERT_EQ(Calc_Extremes_of_Einwirkung(), 1);
  ASSERT_EQ(Calc_Extremes_of_All(), 1);
  struct Code_Case {
    int norm;
    const char* direction;
    bool value_known;
  };
  const Code_Case cases[] = {{0, "▓V = -0.200 MN ¾ 0", false}, {1, "▓V = -0.270 MN ¾ 0", true}};
  for (const Code_Case& c : cases) {
    SCOPED_TRACE(c.norm);
    Basics().Norm = c.norm;
    const long before = Not_Printable_Count();
    const Lability_Werte w = Calc_Lability_Values(kennwerte_);
    for (const Lability_Richtung& r : w.richtung) {
      EXPECT_EQ(r.status, Nachweis_Status::Nicht_Moeglich);
      EXPECT_EQ(r.grund, c.direction);
      EXPECT_EQ(r.value_known, c.value_known);
      EXPECT_TRUE(std::isfinite(r.value));
    }
    if (c.value_known) {
      EXPECT_NEAR(w.richtung[0].value, 331.196581, 1e-5);
    }
    EXPECT_NEAR(w.SumFr2, -0.76, 1e-12);
    EXPECT_EQ(w.torsion_status, Nachweis_Status::Nicht_Moeglich);
    EXPECT_FALSE(w.value_T_known);
    EXPECT_EQ(w.value_T, 0.0);
    EXPECT_EQ(w.torsion_grund, "▓ F·r² = -0.76 MNm² ¾ 0");
    const std::string text =
        kuvo_test::Write_Chapter([this](FILE* doc) { Print_LabilityValues(doc, kennwerte_); });
    EXPECT_NE(text.find("2 750  120  «Nachweis nicht möglich (▓ F·r² = -0.76 MNm² ¾ 0)»"), std::string::npos)
        << text;
    EXPECT_NE(text.find(std::string("2 440  295  «Nachweis nicht möglich (") + c.direction + ")»"),
              std::string::npos);
    EXPECT_EQ(text.find("keine lotrechten Lasten"), std::string::npos);
    EXPECT_EQ(text.find("nan»"), std::string::npos);
    EXPECT_EQ(text.find("ungültig"), std::string::npos);
    EXPECT_EQ(text.find("2 750  70 "), std::string::npos);  // no value where none was worked out
    EXPECT_EQ(Not_Printable_Count(), before);
  }
}

// The torsion stiffness of each wall is what its section gives. Storey of
// h_G = 3 m (h_ges = 3, α = 1, n = 1), M at (3, 1), every wall E = 1e7 kN/m²
// (1e4 MN/m²) and I = 0.002 m⁴, t = 0.2 m:
//   A user-defined wall (0,0)-(4,0), a solid plate: I_T = 4·0.2³/3 =
//     0.0106667 m⁴, G = 1e4/2.4 = 4166.67 MN/m², G·I_T = 44.4444 MNm²;
//   B steel bracing (6,-2)-(6,2) of IPE 400 posts and a Ø30 rod: the frame
//     is no plate; the posts' own St. Venant stiffness, I_T = 51.08 cm⁴ each
//     (IPE 400 with its root fillets): 2·51.0755 = 102.151 cm⁴ =
//     1.02151·10⁻⁶ m⁴ with the steel's G = 81 000 MN/m²: G·I_T = 0.082742
//     MNm² (taken as a plate of t = 0.2 m it was 44.4 MNm²);
//   C timber frame wall (0,3)-(4,3), a hollow panel: not taken, 0.
//   a: A 1, B 3, C |1 − 3| = 2 → EIa² = 20·(1 + 9 + 4) = 280 MNm⁴.
// Loads (one permanent action, γ_G = 1.35): A q 10/30 → q_m 20, r² = 2 →
//   0.16; B q_m 15, r² = 10 → 0.6; C q_m 20, midpoint (2, 3), r² = 1 + 4 = 5
//   → 0.001·20·4·5 = 0.4; ΣF r² = 1.16 (DIN, rare combination), 1.35·1.16 =
//   1.566 (EC, design values of the persistent and transient situation).
//   DIN: GI_T = 44.4444 + 0.082742 = 44.527187; value_T = √(280/1.16)/3 +
//     √(44.527187/1.16)/2.28 = 5.178796 + 2.717370 = 7.896166.
//   EC (γ_cE = 1.2): G_cd·I_T = 37.037037 + 0.068952 = 37.105989, EI_ω =
//     233.3333; value_T = √(233.3333/1.566)/3 + √(37.105989/1.566)/2.28 =
//     4.068846 + 2.134968 = 6.203814.
TEST_F(Calc_Test, LabilityTorsionAsTheWallsSectionGivesIt) {
  const NAD_EC2_Params saved_annex = *Get_NAD_EC2_Params();
  Init_NAD_EC2_Params(Get_NAD_EC2_Params());  // the recommended values, γ_cE = 1.2
  setenv("JZT_DATA", KUVO_SOURCE_DIR "/data", 1);
  Get_Stahl_Profile().Vergessen();
  Single_Storey_3m();
  Objekt* a = Wall(1, 0, 0, 4, 0);
  Objekt* b = Wall(2, 6, -2, 6, 2);
  Objekt* c = Wall(3, 0, 3, 4, 3);
  b->Eigenschaften.Material = MAT_STAHL;
  b->Eigenschaften.Stahl.Stiel_Profil = 0;  // IPE400, the list's first entry
  b->Eigenschaften.Stahl.Diagonale_Art = 0;
  b->Eigenschaften.Stahl.Rundstahl_d = 30.0;
  c->Eigenschaften.Material = MAT_HOLZ;
  Torsion_Storey({a, b, c});
  kennwerte_.F[4][4] = 1e-7;
  kennwerte_.F[3][3] = 2e-7;
  Vertical_Loads_Selten(200.0, 270.0);
  Einwirkung* g = kuvo_test::Factor_Action(EWT_STAENDIG, 0, 1.35, 1.0);
  Lastfall* l = New_Lastfall(LFA_NORMAL, g);
  l->wandlasten.at(0).qa = 10;
  l->wandlasten.at(0).qe = 30;
  l->wandlasten.at(1).qa = l->wandlasten.at(1).qe = 15;
  l->wandlasten.at(2).qa = l->wandlasten.at(2).qe = 20;
  ASSERT_EQ(Calc_Extremes_of_Einwirkung(), 1);
  ASSERT_EQ(Calc_Extremes_of_All(), 1);

  struct Code_Case {
    int norm;
    double G_plate, G_steel, GI_T_B, GI_T_sum, EI_omega, SumFr2, value_T;
  };
  const Code_Case cases[] = {
      {0, 4166.666667, 81000.0, 0.082742, 44.527187, 280.0, 1.16, 7.896166},
      {1, 4166.666667 / 1.2, 81000.0 / 1.2, 0.068952, 37.105989, 233.333333, 1.566, 6.203814},
  };
  for (const Code_Case& k : cases) {
    SCOPED_TRACE(k.norm);
    Basics().Norm = k.norm;
    const Lability_Werte w = Calc_Lability_Values(kennwerte_);
    ASSERT_EQ(w.walls.size(), 3u);
    EXPECT_EQ(w.walls[0].ansatz, Torsion_Ansatz::Platte);
    EXPECT_NEAR(w.walls[0].I_T, 0.032 / 3.0, 1e-12);
    EXPECT_NEAR(w.walls[0].G, k.G_plate, 1e-5);
    EXPECT_EQ(w.walls[1].ansatz, Torsion_Ansatz::Stiele);
    EXPECT_NEAR(w.walls[1].I_T, 1.02151e-6, 1e-10);
    EXPECT_NEAR(w.walls[1].G, k.G_steel, 1e-6);
    EXPECT_NEAR(w.walls[1].GI_T, k.GI_T_B, 1e-5);
    EXPECT_EQ(w.walls[2].ansatz, Torsion_Ansatz::Nicht_Angesetzt);
    EXPECT_EQ(w.walls[2].GI_T, 0.0);
    EXPECT_NEAR(w.EI_omega, k.EI_omega, 1e-5);
    EXPECT_NEAR(w.GI_T_sum, k.GI_T_sum, 1e-5);
    EXPECT_NEAR(w.SumFr2, k.SumFr2, 1e-12);
    EXPECT_NEAR(w.value_T, k.value_T, 1e-5);
    EXPECT_EQ(w.torsion_status, Nachweis_Status::Erbracht);
  }
  unsetenv("JZT_DATA");
  Get_Stahl_Profile().Vergessen();
  *Get_NAD_EC2_Params() = saved_annex;
}

// Under the Eurocode ΣV is the design value of the combination that governs
// it: the fundamental combination (design row "selten") unless the
// permanent actions alone give more (a variable action that relieves, row
// "ständig"). After DIN 1045-1 the characteristic row "selten" (γ_F = 1),
// whatever the design rows hold. α = 1 (h_o = h_u = h_F = 0), so F_ED = ΣV.
TEST_F(Calc_Test, LabilitySumOfVerticalLoadsByCode) {
  Single_Storey_3m();
  kennwerte_.F[4][4] = kennwerte_.F[3][3] = 1e-7;
  struct Case {
    int norm;
    double char0, char3, design0, design3;
    double SigmaV;
    int zeile;
  };
  const Case cases[] = {
      {0, 100.0, 150.0, 135.0, 210.0, 0.150, 3},  // DIN: characteristic "selten"
      {1, 100.0, 150.0, 135.0, 210.0, 0.210, 3},  // EC: 1.35·100 + 1.5·50
      {1, 100.0, 90.0, 135.0, 120.0, 0.135, 0},   // EC: a relieving action, 1.35·100 governs
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.norm * 1000 + c.zeile);
    Basics().Norm = c.norm;
    VLoad_Sum_Char() = {};
    VLoad_Sum_Design() = {};
    VLoad_Sum_Char()[0][0] = c.char0;
    VLoad_Sum_Char()[3][0] = c.char3;
    VLoad_Sum_Design()[0][0] = c.design0;
    VLoad_Sum_Design()[3][0] = c.design3;
    const Lability_Werte w = Calc_Lability_Values(kennwerte_);
    EXPECT_NEAR(w.SigmaV, c.SigmaV, 1e-12);
    EXPECT_NEAR(w.F_ED, c.SigmaV, 1e-12);
    EXPECT_EQ(w.V_Zeile, c.zeile);
  }
}
