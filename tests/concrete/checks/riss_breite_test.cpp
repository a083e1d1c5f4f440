// Crack-width methods of one strain state, worked by hand per layer.
#include <gtest/gtest.h>

#include "concrete/checks/riss.h"

namespace kuvo {
namespace {

// One bottom layer φ 12, wk 0.3, B500 (Es 200000, fyk 500), fctm 2.9,
// Ecm 33000, kzt0 1, long-term load (kt 0.4).
Riss_Bewertung Schicht(int method, Riss_Familie family, double sigma, double As, double Act) {
  Riss_Bewertung e;
  e.method = method;
  e.family = family;
  e.n_layers = 2;
  e.A = 2000.0;
  e.fctm = 2.9;
  e.Ecm = 33000.0;
  e.fc = 37.0;
  e.kzt0 = 1.0;
  e.h_kern = 20.0;
  e.eps_top = -0.001;
  e.eps_bottom = 0.002;
  Riss_Bewertung_Schicht& s = e.layer[0];
  s.sigma_s = sigma;
  s.As = As;
  s.Act = Act;
  s.kc = 0.5;
  s.phi = 12.0;
  s.wk = 0.3;
  s.d1 = 4.0;
  s.c = 3.0;
  s.b = 100.0;
  s.Es = 200000.0;
  s.fyk = 500.0;
  e.layer[1] = s;
  e.layer[1].sigma_s = 0.0;  // the top layer is compressed
  return e;
}

// Limit diameters, method 1:
//   EN 1992-1-1 Table 7.2N, σs 280, wk 0.3: φ*s = 12 (rows 0.4 / 0.3 give 16
//   / 12 at 280, taken at wk 0.3); φ = 12·2.9/2.9 = 12; q = max(0.6·(5/500)·280,
//   2.9) = 2.9 → 12. With As 20: q = 0.6·0.04·280 = 6.72 → 12·6.72/2.9 = 27.807.
//   wk 0.35: halfway between the rows: (16 + 12)/2 = 14; wk 0.05 counts as
//   0.1 (6 mm at 280), wk 0.5 as 0.4 (16 mm).
//   German annex: φ*s = wk·3.48e6/σs² = 0.3·6·200000·2.9/280² = 13.316.
//   DIN 1045-1: φ = 0.3·6·200000·3.0/280² = 13.776, q = fct,eff = 2.9 →
//   13.776·2.9/3.0 = 13.316.
//   DIN 1045 (7.88), crack class 1: σs 300 between 350 (8 mm) and 280 (12 mm):
//   8 + 4·50/70 = 10.857; spacing between 8 mm (7 cm) and 12 mm (10 cm):
//   7 + 3·2.857/4 = 9.143 cm.
TEST(RissBreite, MethodOneLimitDiameters) {
  struct Fall {
    Riss_Familie family;
    bool deutsch;
    double sigma, As, wk, phi, s_max;
  };
  const Fall faelle[] = {
      {Riss_Familie::EC2, false, 280.0, 5.0, 0.3, 12.0, 0.0},
      {Riss_Familie::EC2, false, 280.0, 20.0, 0.3, 27.807, 0.0},
      {Riss_Familie::EC2, false, 280.0, 5.0, 0.35, 14.0, 0.0},
      {Riss_Familie::EC2, false, 280.0, 5.0, 0.05, 6.0, 0.0},
      {Riss_Familie::EC2, false, 280.0, 5.0, 0.5, 16.0, 0.0},
      {Riss_Familie::EC2, true, 280.0, 5.0, 0.3, 13.316, 0.0},
      {Riss_Familie::DIN1045_1, false, 280.0, 5.0, 0.3, 13.316, 0.0},
      {Riss_Familie::DIN1045_788, false, 300.0, 5.0, 0.3, 10.857, 9.143},
  };
  for (const Fall& f : faelle) {
    Riss_Bewertung e = Schicht(1, f.family, f.sigma, f.As, 500.0);
    e.german = f.deutsch;
    e.crack_class = 1;
    e.layer[0].wk = f.wk;
    int layer = -1;
    double status = 0;
    ASSERT_EQ(Calc_Riss_Breite(&e, &layer, &status), Riss_Ausgang::Ergebnis);
    EXPECT_NEAR(e.layer[0].result, f.phi, 0.001) << f.sigma << " " << f.wk;
    EXPECT_NEAR(e.layer[0].s_max, f.s_max, 0.001);
    EXPECT_EQ(e.layer[1].result, 0.0);
  }
}

// Raise requests and statuses of the tables:
//   EN table: σs 460 above 450 → g = 460/450 = 1.02222; σs 450.1 → 1.001
//   (at least 0.1 %); wk 0.1 at 380: no value in the 0.2/0.1 cell → g =
//   380/360. DIN 1045 (7.88): σs beyond 500 cannot occur (0.8·fyk = 400 caps
//   it, and is stored); a negative crack class gives -6.0.
TEST(RissBreite, RaiseRequestsAndStatuses) {
  struct Fall {
    Riss_Familie family;
    double sigma, wk;
    int crack_class;
    Riss_Ausgang aus;
    double wert;
  };
  const Fall faelle[] = {
      {Riss_Familie::EC2, 460.0, 0.3, 0, Riss_Ausgang::Erhoehen, 460.0 / 450.0},
      {Riss_Familie::EC2, 450.1, 0.3, 0, Riss_Ausgang::Erhoehen, 1.001},
      {Riss_Familie::EC2, 380.0, 0.1, 0, Riss_Ausgang::Erhoehen, 380.0 / 360.0},
      {Riss_Familie::DIN1045_788, 300.0, 0.3, -1, Riss_Ausgang::Status, -6.0},
  };
  for (const Fall& f : faelle) {
    Riss_Bewertung e = Schicht(1, f.family, f.sigma, 5.0, 500.0);
    e.layer[0].wk = f.wk;
    e.crack_class = f.crack_class;
    int layer = -1;
    double status = 0;
    const Riss_Ausgang aus = Calc_Riss_Breite(&e, &layer, &status);
    EXPECT_EQ(aus, f.aus) << f.sigma;
    EXPECT_EQ(layer, 0);
    EXPECT_NEAR(aus == Riss_Ausgang::Erhoehen ? e.layer[0].g : status, f.wert, 1e-9);
  }
  Riss_Bewertung e = Schicht(1, Riss_Familie::DIN1045_788, 600.0, 5.0, 500.0);
  int layer = -1;
  double status = 0;
  EXPECT_EQ(Calc_Riss_Breite(&e, &layer, &status), Riss_Ausgang::Ergebnis);
  EXPECT_EQ(e.layer[0].sigma_s, 400.0);
}

// Method 0 gives the steel strain 1000·σs/Es unclipped (280 → 1.4 ‰);
// limit diameters are kept within 1..60 mm (German rules at σs 50:
// 1.044e6/2500 = 417.6 → 60; at σs 1100: 0.863 → 1).
TEST(RissBreite, StrainAndClipping) {
  Riss_Bewertung e = Schicht(0, Riss_Familie::EC2, 280.0, 5.0, 500.0);
  int layer = -1;
  double status = 0;
  Calc_Riss_Breite(&e, &layer, &status);
  EXPECT_DOUBLE_EQ(e.layer[0].result, 1.4);
  e = Schicht(0, Riss_Familie::EC2, 30000.0, 5.0, 500.0);
  Calc_Riss_Breite(&e, &layer, &status);
  EXPECT_DOUBLE_EQ(e.layer[0].result, 150.0);
  for (const double sigma : {50.0, 1100.0}) {
    e = Schicht(1, Riss_Familie::EC2, sigma, 5.0, 500.0);
    e.german = true;
    Calc_Riss_Breite(&e, &layer, &status);
    EXPECT_DOUBLE_EQ(e.layer[0].result, sigma < 100.0 ? 60.0 : 1.0);
  }
}

// Method 4, EN 1992-1-1 7.3.4, recommended values, σs 250, As 5, Act 250
// (ρp,eff = 0.02), good bond (k1 0.8), top edge compressed (k2 0.5), c 3 cm:
//   σs - kt·fct,eff/ρ·(1 + αe·ρ) = 250 - 0.4·(50 + 6.0606)·2.9 = 184.970 > 0.6·250
//   εsm - εcm = 184.970/200000 = 0.924848 ‰
//   sr,max = 3.4·30 + 0.8·0.5·0.425·12/0.02 = 102 + 102 = 204 mm
//   wk = 204·0.924848e-3 = 0.18867 mm
//   φlim = (0.3/0.924848e-3 - 102)·0.02/0.17 = 26.162 mm
//   (σs - σd)·Ecm/Es = 65.0303·0.165 = 10.730
TEST(RissBreite, MethodFourCrackWidth) {
  Riss_Bewertung e = Schicht(4, Riss_Familie::EC2, 250.0, 5.0, 250.0);
  int layer = -1;
  double status = 0;
  ASSERT_EQ(Calc_Riss_Breite(&e, &layer, &status), Riss_Ausgang::Ergebnis);
  const Riss_Bewertung_Schicht& s = e.layer[0];
  EXPECT_NEAR(s.eps_diff, 0.924848, 1e-6);
  EXPECT_NEAR(s.sr_max, 204.0, 1e-9);
  EXPECT_NEAR(s.eps_term, 0.18867, 1e-5);
  EXPECT_NEAR(s.result, 26.162, 0.001);
  EXPECT_NEAR(s.sigma_sr, 10.730, 0.001);
  EXPECT_DOUBLE_EQ(e.fct_eff, 2.9);
}

}  // namespace
}  // namespace kuvo

namespace kuvo {
namespace {

// Method 2, fc = 37 (cube strength of C30/37), kzt0 1, good bond, long-term:
//   fct,eff = 0.8·0.3·37^(2/3) = 0.24·11.1037 = 2.66489
//   ρ = 5/2000 = 0.0025, r = 2000/500 = 4; kc 0.5 → factor 0.2:
//   σsr = 0.2·2.66489/0.0025 = 213.19 ≤ σs = 250
//   β' = 1.0·0.5·(213.19/250)² = 0.363603; q = 200000/(0.636397·250·1.7) = 739.457
//   ρr = 0.01; φlim = (0.3·739.457 - 50)·0.01/(0.25·0.8·0.5) = 17.184 mm
//   w = (0.25·0.8·0.5·12/0.01 + 50)/739.457 = 0.229897 mm
TEST(RissBreite, MethodTwoClosedForm) {
  Riss_Bewertung e = Schicht(2, Riss_Familie::EC2, 250.0, 5.0, 500.0);
  int layer = -1;
  double status = 0;
  ASSERT_EQ(Calc_Riss_Breite(&e, &layer, &status), Riss_Ausgang::Ergebnis);
  EXPECT_NEAR(e.fct_eff, 2.66489, 1e-5);
  EXPECT_NEAR(e.layer[0].sigma_sr, 213.19, 0.01);
  EXPECT_NEAR(e.layer[0].result, 17.184, 0.001);
  EXPECT_NEAR(e.layer[0].eps_term, 0.229897, 1e-5);
}

}  // namespace
}  // namespace kuvo
