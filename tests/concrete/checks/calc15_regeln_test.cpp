// Rules of the ultimate design of a section, checked against values worked
// by hand.
#include "concrete/checks/calc15_regeln.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace kuvo {
namespace {

constexpr double kPi = 3.14159265358979323846;

TEST(Calc15Regeln, LastfallGammaFallsBackTo175) {
  struct Fall { double gamma; double erwartet; };
  const Fall faelle[] = {{0.0, 1.75}, {0.001, 1.75}, {-1.0, 1.75}, {1.35, 1.35}, {2.1, 2.1}};
  for (const Fall& f : faelle)
    EXPECT_DOUBLE_EQ(Get_Lastfall_Gamma_15(f.gamma), f.erwartet) << f.gamma;
}

// DIN 1045 (1988) 17.2.2: γ = 2.1 − ε·0.35/3 between 0 and 3 ‰.
//   ε = 1.5 ‰: 2.1 − 1.5·0.35/3 = 2.1 − 0.175 = 1.925
//   ε = 3.0 ‰: 2.1 − 0.35 = 1.75;  ε = 0: 2.1;  compression: 2.1;  5 ‰: 1.75
TEST(Calc15Regeln, GammaAusStahldehnung) {
  struct Fall { double eps; double gamma; };
  const Fall faelle[] = {{1.5, 1.925}, {3.0, 1.75}, {0.0, 2.1}, {-1.0, 2.1}, {5.0, 1.75}};
  for (const Fall& f : faelle)
    EXPECT_NEAR(Get_Gamma_Dehnung_15(f.eps), f.gamma, 1e-12) << f.eps;
}

TEST(Calc15Regeln, VerhaeltnisgrenzeNachNormfamilie) {
  EXPECT_DOUBLE_EQ(Get_Verhaeltnisgrenze_15(false, false), 0.30);
  EXPECT_DOUBLE_EQ(Get_Verhaeltnisgrenze_15(true, false), 0.35);
  EXPECT_DOUBLE_EQ(Get_Verhaeltnisgrenze_15(false, true), 0.35);
}

// Depth 20 cm, N = −100 kN: e/h = M/100 / 0.2 = M/20.
//   M 5.9: e/h 0.295 < 0.30 → symmetric (DIN);   M 6.1: 0.305 → only byte 5
//   M 6.9: 0.345 < 0.35 → symmetric (Eurocode);  M 61: 3.05 > 3.0 → nothing
//   N +100, M 3: e/h 0.15 < 0.2 → tension with small eccentricity
//   N 0: e/h 10 → nothing
TEST(Calc15Regeln, AusmitteSchaltetAufSymmetrisch) {
  struct Fall {
    double N, M, grenze;
    bool sym, b5_08, b3_04, b3_20;
  };
  const Fall faelle[] = {
      {-100, 5.9, 0.30, true, true, true, false},
      {-100, -5.9, 0.30, true, true, true, false},
      {-100, 6.1, 0.30, false, true, false, false},
      {-100, 6.9, 0.35, true, true, true, false},
      {-100, 61.0, 0.30, false, false, false, false},
      {100, 3.0, 0.30, false, false, false, true},
      {100, 5.0, 0.30, false, false, false, false},
      {0, 3.0, 0.30, false, false, false, false},
  };
  for (const Fall& f : faelle) {
    const Ausmitte_Klasse_15 k = Classify_Ausmitte_15(f.N, f.M, 20.0, f.grenze);
    EXPECT_EQ(k.symmetrisch, f.sym) << f.N << " " << f.M;
    EXPECT_EQ(k.byte5_08, f.b5_08) << f.N << " " << f.M;
    EXPECT_EQ(k.byte3_04, f.b3_04) << f.N << " " << f.M;
    EXPECT_EQ(k.byte3_20, f.b3_20) << f.N << " " << f.M;
  }
  EXPECT_DOUBLE_EQ(Get_Ausmitte_Verhaeltnis_15(0.0005, 1.0, 20.0), 10.0);
}

// Depth 20 cm: |M/N|/20 < 0.001 ↔ |M/N| < 0.02 m.
TEST(Calc15Regeln, ZentrischeGrenzdehnung) {
  struct Fall { double N, M, gespeichert, erwartet; };
  const Fall faelle[] = {
      {-1000, 0.0, -0.002, -0.0022},
      {-1000, 1.0, -0.002, -0.0022},    // 0.001 m / 20 = 0.00005
      {-1000, 30.0, -0.002, -0.002},    // 0.03 m / 20 = 0.0015
      {-1000, 0.0, -0.0035, -0.0035},   // not the −2 ‰ law
      {1000, 0.0, -0.002, -0.002},      // tension
  };
  for (const Fall& f : faelle)
    EXPECT_DOUBLE_EQ(Get_Zentrisch_Grenzdehnung_15(f.N, f.M, 20.0, f.gespeichert), f.erwartet)
        << f.N << " " << f.M << " " << f.gespeichert;
}

// EN 1992-1-1 6.1 (4): e0 = max(h/30, 20 mm) is a minimum eccentricity:
// the moment is raised to |N|·e0, never increased by it.
//   h 30 cm: 0.01 → 0.02 m;  h 90 cm: 0.03 m
//   N −500, h 30: minimum moment 500·0.02 = 10 kNm
//   M 5: |M/N| = 0.01 < 0.02 → M becomes 10, ΔM = 10 − 5 = 5 (sign of M)
//   M −5: ΔM = −10 − (−5) = −5;  M 0: ΔM = ±10 (direction by the switch)
//   M 9.99: |M/N| = 0.01998 < 0.02 → ΔM = 10 − 9.99 = 0.01 (no jump at e0)
//   M 10 (= e0) and M 15: nothing; tension N 500: nothing
//   N −600, M 12, h 90: e0 0.03, 600·0.03 = 18 → ΔM = 18 − 12 = 6
TEST(Calc15Regeln, Mindestmoment) {
  EXPECT_DOUBLE_EQ(Get_Mindestausmitte_m(30.0), 0.02);
  EXPECT_DOUBLE_EQ(Get_Mindestausmitte_m(90.0), 0.03);
  struct Fall { double N, M, h; bool neg; double dM; };
  const Fall faelle[] = {
      {-500, 5.0, 30.0, false, 5.0},   {-500, -5.0, 30.0, false, -5.0}, {-500, 15.0, 30.0, false, 0.0},
      {500, 5.0, 30.0, false, 0.0},    {-500, 0.0, 30.0, false, 10.0},  {-500, 0.0, 30.0, true, -10.0},
      {-500, 9.99, 30.0, false, 0.01}, {-500, 10.0, 30.0, false, 0.0},  {-600, 12.0, 90.0, false, 6.0},
  };
  for (const Fall& f : faelle)
    EXPECT_NEAR(Get_Mindestmoment_Zuschlag_15(f.N, f.M, f.h, f.neg), f.dM, 1e-12)
        << f.N << " " << f.M;
}

// Wall 20 × 100 cm, A = 0.2 m² = 2000 cm², fcd = 17.0 N/mm², fyk 500.
//   0.3·fcd·A = 0.3·17·0.2·1000 = 1020 kN
//   |N| 500 < 1020: 0.0015·2000 = 3.0 cm²
//   |N| 1500: 0.15·1500·10/500 = 4.5 cm² (between 3.0 and 6.0)
//   |N| 3000: 9.0 → at most 0.003·2000 = 6.0 (no Eurocode), 9.0 with Eurocode
//   older edition: 0.003·A = 6.0, with Norm_A 0.0015·A = 3.0; ÖNORM 0.0028·A = 5.6
TEST(Calc15Regeln, WandMindestbewehrung) {
  struct Fall {
    double N;
    bool norm_c, norm_a, alt, ec, nad1;
    double erwartet;
  };
  const Fall faelle[] = {
      {-500, false, false, false, false, false, 3.0},
      {-1500, false, false, false, false, false, 4.5},
      {-3000, false, false, false, false, false, 6.0},
      {-3000, false, false, false, true, false, 9.0},
      {-1500, false, false, true, false, false, 6.0},
      {-1500, false, true, true, false, false, 3.0},
      {-500, true, false, false, false, false, 5.6},
      {-500, false, false, false, true, true, 4.2},
      {-500, false, false, false, false, true, 3.0},  // annex value only with a Eurocode
  };
  for (const Fall& f : faelle) {
    Wand_Mindest_Eingabe_15 w;
    w.N_kN = f.N;
    w.fcd_MPa = 17.0;
    w.A_m2 = 0.2;
    w.fyk_MPa = 500.0;
    w.norm_c = f.norm_c;
    w.norm_a = f.norm_a;
    w.aeltere_ausgabe = f.alt;
    w.eurocode = f.ec;
    w.nad_variante1 = f.nad1;
    w.nad_wand_cm2 = 4.2;
    EXPECT_NEAR(Get_Wand_Mindestbewehrung_cm2(w), f.erwartet, 1e-9) << f.N;
  }
}

// k 0.2, direction 1 layers 10 and 5 cm², direction 2 layers 1 and 0:
// 0.2·10 = 2 > 1 → 2;  0.2·5 = 1 > 0 → 1.  Reversed: direction 1 raised.
TEST(Calc15Regeln, Richtungsverhaeltnis) {
  double as[4] = {10.0, 5.0, 1.0, 0.0};
  Apply_Richtungsverhaeltnis_15(0.2, as);
  EXPECT_DOUBLE_EQ(as[0], 10.0);
  EXPECT_DOUBLE_EQ(as[1], 5.0);
  EXPECT_DOUBLE_EQ(as[2], 2.0);
  EXPECT_DOUBLE_EQ(as[3], 1.0);
  double umgekehrt[4] = {1.0, 0.0, 10.0, 5.0};
  Apply_Richtungsverhaeltnis_15(0.2, umgekehrt);
  EXPECT_DOUBLE_EQ(umgekehrt[0], 2.0);
  EXPECT_DOUBLE_EQ(umgekehrt[1], 1.0);
  double ohne[4] = {10.0, 5.0, 1.0, 0.0};
  Apply_Richtungsverhaeltnis_15(0.0, ohne);
  EXPECT_DOUBLE_EQ(ohne[2], 1.0);
  EXPECT_DOUBLE_EQ(ohne[3], 0.0);
}

TEST(Calc15Regeln, SicherheitMinimumModus1) {
  struct Fall { double s[3]; int n; int status; double min; };
  const Fall faelle[] = {
      {{0.9995, 1.2, 0}, 2, 0, 1.0},
      {{0.998, 2.0, 0}, 2, 1, 0.998},
      {{1.5, -1.0, 1.2}, 3, 0, 1.2},
      {{-1.0, 0.0, 0}, 2, 1, 1000000.0},
      {{0.999, 0, 0}, 1, 0, 1.0},
  };
  for (const Fall& f : faelle) {
    double min = 0;
    EXPECT_EQ(Eval_Sicherheit_min_15(f.s, f.n, &min), f.status) << f.s[0];
    EXPECT_DOUBLE_EQ(min, f.min) << f.s[0];
  }
}

// c(y) = 2·√(y(D − y)): D 40, y 20 → 40;  y 10 → 2·√300 = 34.641;  y 0 → 0.
// Fully compressed circle r 20: 3π/8·20 = 23.5619; ring 20/10:
// 3π/8·(160000 − 10000)/(8000 − 1000) = 1.178097·21.428571 = 25.2449.
TEST(Calc15Regeln, KreisSehneUndHebelarm) {
  EXPECT_NEAR(Get_Kreis_Sehne_cm(40.0, 20.0), 40.0, 1e-9);
  EXPECT_NEAR(Get_Kreis_Sehne_cm(40.0, 10.0), 2.0 * std::sqrt(300.0), 1e-9);
  EXPECT_NEAR(Get_Kreis_Sehne_cm(40.0, 0.0), 0.0, 1e-9);
  EXPECT_NEAR(Get_Kreis_Hebelarm_Voll_cm(20.0, 0.0), 3.0 * kPi / 8.0 * 20.0, 1e-9);
  EXPECT_NEAR(Get_Kreis_Hebelarm_Voll_cm(20.0, 10.0), 25.2449, 1e-4);
}

// x/d: −3.5 and 2.0 ‰, depth 50, d 45: 3.5/5.5·50/45 = 0.70707.
TEST(Calc15Regeln, DruckzonenVerhaeltnis) {
  EXPECT_NEAR(Get_xd_15(-3.5, 2.0, 50.0, 45.0), 0.707070707, 1e-8);
  EXPECT_DOUBLE_EQ(Get_xd_15(-1.0, -1.0, 50.0, 45.0), 0.0);
  EXPECT_DOUBLE_EQ(Get_xd_15(0.5, 2.0, 50.0, 45.0), 0.0);     // negative → 0
  EXPECT_DOUBLE_EQ(Get_xd_15(-3.5, -3.4, 50.0, 0.5), 99.0);   // capped
}

// 0x0a48: byte 0 bits 0x08, 0x40; byte 1 bits 0x02, 0x08.
TEST(Calc15Regeln, FehlerbitsDesLaufs) {
  struct Fall { std::uint16_t wort; bool fehler; };
  const Fall faelle[] = {{0x0040, true},  {0x0008, true},  {0x0200, true}, {0x0800, true},
                         {0x0100, false}, {0x0004, false}, {0x0402, false}};
  for (const Fall& f : faelle) EXPECT_EQ(Is_Fall_Fehlgeschlagen_15(f.wort), f.fehler) << f.wort;
}

TEST(Calc15Regeln, Mindestbewehrungsmodus) {
  struct Fall { int norm_neu, modus; bool bewehrt; double wert; int erwartet; };
  const Fall faelle[] = {{1, 0, true, 1.0, 1},  {4, 0, true, 2.7, 2},  {0, 0, true, 1.0, 0},
                         {1, 1, true, 1.0, 0},  {1, 0, false, 1.0, 0}, {1, 0, true, 0.001, 0}};
  for (const Fall& f : faelle)
    EXPECT_EQ(Get_Mindestbewehrungsmodus_15(f.norm_neu, f.modus, f.bewehrt, f.wert), f.erwartet)
        << f.norm_neu << " " << f.modus << " " << f.wert;
}

// Inner ring: ⌊32·A2/A1⌋, at most 32. Half the area → 16 bars; 0.3 → ⌊9.6⌋ = 9.
TEST(Calc15Regeln, RingStabanzahl) {
  EXPECT_EQ(Get_Ring_Stabanzahl_15(10.0, 5.0), 16);
  EXPECT_EQ(Get_Ring_Stabanzahl_15(10.0, 3.0), 9);
  EXPECT_EQ(Get_Ring_Stabanzahl_15(10.0, 10.0), 32);
  EXPECT_EQ(Get_Ring_Stabanzahl_15(10.0, 20.0), 32);
}

// Rectangle 50 × 30: zs 25, I = 50³·30/12 = 125000·30/12 = 312 500 cm⁴ → 31.25.
// T-section h 60, web 30, flange 15 × 100:
//   web 45·30 = 1350 cm² at 22.5, flange 1500 cm² at 52.5 (from the bottom)
//   zs = (1350·22.5 + 1500·52.5)/2850 = 109125/2850 = 38.2895 → 60 − zs = 21.7105
//   I = 30·45³/12 + 1350·15.7895² + 100·15³/12 + 1500·14.2105²
//     = 227812.5 + 336565.1 + 28125 + 302908.6 = 895411.2 cm⁴ → 89.5411
// I-section h 80: bottom flange 10 × 40 (400 at 5), web 55 × 20 (1100 at 37.5),
// top flange 15 × 60 (900 at 72.5): zs = 108500/2400 = 45.2083 → 34.7917
//   I = 3333.3 + 400·40.2083² + 277291.7 + 1100·7.7083² + 16875 + 900·27.2917²
//     = 3333.3 + 646684.0 + 277291.7 + 65360.2 + 16875 + 670351.6 = 1679895.8 → 167.9896
// Circle r 20: π·20⁴/4 = 125663.7 → 12.5664; ring 20/10: π·(40⁴ − 20⁴)/64 = 117809.7 → 11.7810
TEST(Calc15Regeln, Querschnittswerte) {
  const Querschnittswerte_15 r = Calc_Rechteck_Werte_15(50.0, 30.0);
  EXPECT_DOUBLE_EQ(r.schwerpunktabstand, 25.0);
  EXPECT_NEAR(r.traegheitsmoment, 31.25, 1e-9);
  const Querschnittswerte_15 t = Calc_Plattenbalken_Werte_15(60.0, 30.0, 15.0, 100.0);
  EXPECT_NEAR(t.schwerpunktabstand, 21.7105, 1e-4);
  EXPECT_NEAR(t.traegheitsmoment, 89.5411, 1e-4);
  const Querschnittswerte_15 i = Calc_Plattenbalken_Werte_15(80.0, 20.0, 15.0, 60.0, 10.0, 40.0);
  EXPECT_NEAR(i.schwerpunktabstand, 34.7917, 1e-4);
  EXPECT_NEAR(i.traegheitsmoment, 167.9896, 1e-4);
  const Querschnittswerte_15 k = Calc_Kreis_Werte_15(20.0, 0.0);
  EXPECT_DOUBLE_EQ(k.schwerpunktabstand, 20.0);
  EXPECT_NEAR(k.traegheitsmoment, 12.5664, 1e-4);
  EXPECT_NEAR(Calc_Kreis_Werte_15(20.0, 10.0).traegheitsmoment, 11.7810, 1e-4);
  const Querschnittswerte_15 leer = Calc_Plattenbalken_Werte_15(60.0, 30.0, 15.0, 0.0);
  EXPECT_DOUBLE_EQ(leer.schwerpunktabstand, 0.0);
  EXPECT_DOUBLE_EQ(leer.traegheitsmoment, 0.0);
}

// Wall strip 20 × 100 cm: I = 20³·100/12 cm⁴ → 6.66667, z 10, fctm 2.9:
// M = 6.66667/10·2.9·10 = 19.333 kNm = fctm·b·h²/6 = 2900·1.0·0.04/6.
TEST(Calc15Regeln, RobustheitMomente) {
  double mp = 0, mn = 0;
  Get_Robustheit_Momente_15(20.0 * 20.0 * 20.0 * 100.0 / 12.0 * 0.0001, 10.0, 20.0, 2.9, &mp, &mn);
  EXPECT_NEAR(mp, 19.3333, 1e-4);
  EXPECT_NEAR(mn, -19.3333, 1e-4);
}

// Mode 1 without a case factor: the search answers a largest bar strain of
// 1.5 ‰ → γ = 2.1 − 1.5·0.35/3 = 1.925 for the next repetition, which
// answers the same strain → |1.925 − 1.925| < 0.009 → the case keeps 1.925.
TEST(Calc15Regeln, Modus1GammaFolgtDerDehnung) {
  std::vector<double> gammas;
  const Modus1_Fall_15 r = Calc_Modus1_Fall_15(0.0, [&](double g, double* s, double* e) {
    gammas.push_back(g);
    *s = 1.3;
    *e = 1.5;
    return 0;
  });
  ASSERT_EQ(gammas.size(), 2u);
  EXPECT_DOUBLE_EQ(gammas[0], 1.75);
  EXPECT_NEAR(gammas[1], 1.925, 1e-12);
  EXPECT_NEAR(r.gamma_verwendet, 1.925, 1e-12);
  EXPECT_DOUBLE_EQ(r.sicherheit, 1.3);
  EXPECT_TRUE(r.gefunden);
  EXPECT_FALSE(r.byte1_02);
  EXPECT_FALSE(r.byte1_08);
}

// Cases: own γ 1.35 with factor 0.9 → one search, below 0.995 flagged;
// factor 5000 → capped at 1000; status 2 → −1.0; strain alternating 0 and
// 3 ‰ (γ 2.1 and 1.75) never settles → −1.0 and the iteration-limit bit.
TEST(Calc15Regeln, Modus1Faelle) {
  int aufrufe = 0;
  Modus1_Fall_15 r = Calc_Modus1_Fall_15(1.35, [&](double g, double* s, double* e) {
    ++aufrufe;
    EXPECT_DOUBLE_EQ(g, 1.35);
    *s = 0.9;
    *e = 1.0;
    return 0;
  });
  EXPECT_EQ(aufrufe, 1);
  EXPECT_DOUBLE_EQ(r.gamma_verwendet, 1.35);
  EXPECT_TRUE(r.byte1_02);

  r = Calc_Modus1_Fall_15(1.5, [](double, double* s, double* e) { *s = 5000.0; *e = 0.0; return 0; });
  EXPECT_DOUBLE_EQ(r.sicherheit, 1000.0);

  r = Calc_Modus1_Fall_15(0.0, [](double, double* s, double* e) { *s = 2.0; *e = 0.0; return 2; });
  EXPECT_DOUBLE_EQ(r.sicherheit, -1.0);
  EXPECT_FALSE(r.gefunden);

  int n = 0;
  r = Calc_Modus1_Fall_15(0.0, [&](double, double* s, double* e) {
    *s = 1.2;
    *e = (n++ % 2 == 0) ? 0.0 : 3.0;
    return 0;
  });
  EXPECT_EQ(n, 10);
  EXPECT_DOUBLE_EQ(r.sicherheit, -1.0);
  EXPECT_TRUE(r.byte1_08);
}

// Circle D 40, bar cover R 5; c(y) = 2·√(y(40 − y)).
//   x 38 > 35: c(a = 10) = 2·√300 = 34.641
//   x 3 < 5, z 0, a 2: a' = 2 < R → c(5) = 2·√175 = 26.458, zone leaves the section
//   x 3, z 20, a 2: a' = 22 → c(22) = 2·√396 = 39.799
//   x 20, old code: c(20) = 40; new code, a 8, z 25: min(c(8) = 32, c(15) = 2·√375 = 38.730) = 32
//   ring ri 15: at most 40 − 30 = 10
TEST(Calc15Regeln, KreisSehneRegel) {
  struct Fall { double x, z, a; bool neu; double ri; double sehne; bool ausserhalb; };
  const Fall faelle[] = {
      {38.0, 0.0, 10.0, true, 0.0, 2.0 * std::sqrt(300.0), false},
      {3.0, 0.0, 2.0, true, 0.0, 2.0 * std::sqrt(175.0), true},
      {3.0, 20.0, 2.0, true, 0.0, 2.0 * std::sqrt(396.0), false},
      {20.0, 25.0, 8.0, false, 0.0, 40.0, false},
      {20.0, 25.0, 8.0, true, 0.0, 32.0, false},
      {20.0, 25.0, 8.0, false, 15.0, 10.0, false},
  };
  for (const Fall& f : faelle) {
    bool ausserhalb = false;
    EXPECT_NEAR(Get_Kreis_Sehne_Regel_15(40.0, 5.0, f.x, f.z, f.a, f.neu, f.ri, &ausserhalb), f.sehne, 1e-9)
        << f.x << " " << f.z << " " << f.a;
    EXPECT_EQ(ausserhalb, f.ausserhalb) << f.x << " " << f.z << " " << f.a;
  }
}

}  // namespace
}  // namespace kuvo
