// The shear record that the shear stage of Calc_15 fills: the lever arm
// bounded by the cover of the longitudinal reinforcement, the T-section
// turned over when its flange is narrower than its web, and the stress of
// the tension reinforcement handed over with the fatigue check on; each
// checked against the shear design worked by hand.
#include <gtest/gtest.h>

#include <cmath>

#include "../materials/anwendung.h"
#include "calc15_fixture.h"
#include "concrete/checks/calc15_intern.h"
#include "concrete/checks/ermued.h"
#include "concrete/checks/schub.h"

namespace kuvo {
namespace {

double Grad_von_cot(double cot_theta) { return std::atan(1.0 / cot_theta) * 45.0 / std::atan(1.0); }

class Calc15_Schub : public Calc15_Basis {
 protected:
  // Beam or column case with shear: vertical B500 stirrups, γc 1.5, γs 1.15.
  void Schub(double V) {
    e.Material.gamma_c = 1.5;
    e.Material.gamma_s = 1.15;
    e.Optionen.Schubbemessung = 1;
    e.Optionen.Schub_Stahlguete = 4;
    e.Optionen.Schub_Buegelwinkel = 90.0;
    for (int i = 0; i < e.Lasten.Anzahl_Last15; ++i) e.Lasten.Last15_Eintraege[i].Wert[7] = V;
  }
  // T-section: total depth h, web bw, flange bf × hf at the top; axis
  // distances of the top and bottom layer.
  void Plattenbalken(double h, double bw, double bf, double hf, double a_oben, double a_unten) {
    e.Querschnittstyp = 1;
    e.Hoehe = h;
    e.Breite = bw;
    e.Gurt_oben_Breite = bf;
    e.Gurt_oben_Dicke = hf;
    e.Flaeche = (bf * hf + bw * (h - hf)) * 1e-4;
    e.Achsabstand_1 = a_oben;
    e.Achsabstand_2 = a_unten;
  }
};

// Beam 30 x 50 cm, d = 45 cm, DIN 1045-1 (2008 rules), C30/37, MEd =
// 150 kNm, VEd = 300 kN, NEd = 0 (σcd = 0), vertical stirrups B500
// (fyd = 434.78 N/mm²). Bending gives z/d = 0.91877 (worked in
// calc15_test.cpp), ζ·d = 413.4 mm. With the switch Schub_Option_8 the
// lever arm is bounded by the cover c_v,l = Schub_Wert_1 (3.0 cm when not
// given), DIN 1045-1 10.3.4 (2): z ≤ max(d − c_v,l − 30 mm, d − 2·c_v,l):
//   c_v,l 3.0: 450 − 30 − 30 = 390 mm;  4.0: 450 − 40 − 30 = 380 mm;
//   2.0: 450 − 20 − 20 = 410 mm;  1.0: 430 mm > 413.4, ζ·d stays.
// Eq. (74) and (72): VRd,c = 0.24·fck^(1/3)·bw·z = 0.24·3.1072·300·z,
//   cot θ = 1.2/(1 − VRd,c/VEd); Eq. (75): asw = VEd/(z·fyd·cot θ):
//   z 390:   VRd,c = 87.25 kN, cot θ = 1.6921, asw = 10.46 cm²/m
//   z 380:   VRd,c = 85.01 kN, cot θ = 1.6745, asw = 10.84 cm²/m
//   z 410:   VRd,c = 91.73 kN, cot θ = 1.7285, asw =  9.74 cm²/m
//   z 413.4: VRd,c = 92.50 kN, cot θ = 1.7349, asw =  9.62 cm²/m
// EN 1992-1-1 with the recommended values has no such bound: z = ζ·d with
// the switch on as well.
TEST_F(Calc15_Schub, LeverArmBoundedByCoverOfLongitudinalBars) {
  struct Fall {
    int eurocode, schalter;
    double c_vl, z_cm, asw;
  };
  const Fall faelle[] = {
      {0, 1, 0.0, 39.0, 10.46}, {0, 1, 4.0, 38.0, 10.84}, {0, 1, 2.0, 41.0, 9.74},
      {0, 1, 1.0, 41.34, 9.62}, {0, 0, 3.0, 41.34, 9.62}, {1, 1, 3.0, 41.34, 6.68},
  };
  for (const Fall& f : faelle) {
    Fill_Gzt_Material(&e.Material);
    e.Material.EC2_NA = f.eurocode;
    Rechteck(50.0, 30.0, 5.0);
    Lasten({{1.0, 0.0, 150.0}});
    Schub(300.0);
    e.Optionen.Schub_Option_8 = f.schalter;
    e.Optionen.Schub_Wert_1 = f.c_vl;
    ASSERT_EQ(Lauf(), 0);
    const Result15& r = R(0);
    EXPECT_NEAR(r.zd * r.d, 41.34, 0.02) << f.c_vl;
    EXPECT_NEAR(r.Schub_Erst, f.z_cm, 0.02) << f.eurocode << " " << f.schalter << " " << f.c_vl;
    EXPECT_NEAR(r.Schub_Wert, f.asw, 0.02) << f.eurocode << " " << f.schalter << " " << f.c_vl;
    Free_StahlBeton_Struct(&e.Material);
    Init0_Last15_Struct(&e.Lasten);
    Init0_Result15_Struct(&e.Ergebnis.Result15_Speicher);
  }
}

// The T upside down (flange 20 narrower than the web 40, h 60, hf 15,
// axis distances 4 top, 6 bottom) reaches the shear design turned over:
// web 20, the wide part 40 as the flange at the top with the thickness
// 60 − 15 = 45, the covers swapped, the centroid from the other edge, the
// moment's sign changed. Centroid from the top of the given section:
//   (20·15·7.5 + 40·45·37.5)/(20·15 + 40·45) = 69750/2100 = 33.214 cm,
// turned over 60 − 33.214 = 26.786 cm. A T with its flange wider than the
// web, and an I-section, are handed over as they stand.
TEST(Calc15SchubRecord, TeeWithNarrowFlangeIsTurnedOver) {
  Btn015_Eingabe e;
  Calc15_Lauf L;
  L.e = &e;
  e.Hoehe = 60.0;
  e.Breite = 40.0;
  e.Gurt_oben_Dicke = 15.0;
  Schub_Eingabe_15 s;
  s.b = 40.0;
  s.h = 60.0;
  s.oben = 4.0;
  s.unten = 6.0;
  s.M = 100.0;
  L.zs = 69750.0 / 2100.0;
  struct Fall {
    int typ;
    double b_flansch;
    double b_w, b_fo, h_fo, c_o, c_u, zs, M;
  };
  const Fall faelle[] = {
      {1, 20.0, 20.0, 40.0, 45.0, 6.0, 4.0, 26.786, -100.0},
      {1, 80.0, 40.0, 80.0, 15.0, 4.0, 6.0, 33.214, 100.0},
      {2, 20.0, 40.0, 20.0, 15.0, 4.0, 6.0, 33.214, 100.0},
  };
  for (const Fall& f : faelle) {
    L.typ = e.Querschnittstyp = f.typ;
    e.Gurt_oben_Breite = f.b_flansch;
    Schub_Torsion_Daten d;
    Fill_Schub15_Querschnitt(L, s, &d);
    EXPECT_EQ(d.typ, f.typ);
    EXPECT_DOUBLE_EQ(d.h, 60.0);
    EXPECT_DOUBLE_EQ(d.b_w, f.b_w) << f.typ << " " << f.b_flansch;
    EXPECT_DOUBLE_EQ(d.b_fo, f.b_fo) << f.typ << " " << f.b_flansch;
    EXPECT_DOUBLE_EQ(d.h_fo, f.h_fo) << f.typ << " " << f.b_flansch;
    EXPECT_DOUBLE_EQ(d.c_o, f.c_o) << f.typ << " " << f.b_flansch;
    EXPECT_DOUBLE_EQ(d.c_u, f.c_u) << f.typ << " " << f.b_flansch;
    EXPECT_NEAR(d.z_schwerpunkt, f.zs, 0.001) << f.typ << " " << f.b_flansch;
    EXPECT_DOUBLE_EQ(d.M, f.M) << f.typ << " " << f.b_flansch;
  }
}

// Shear of two T-sections under a positive and a negative moment after
// EN 1992-1-1 with the recommended values, host application 242 (lever-arm
// ratio 0.9 without the cover switch), VEd = 200 kN, vertical B500
// stirrups (fywd = 434.78), ν1 = 0.6·(1 − 30/250) = 0.528, cot θ = 2.5
// (the upper limit, 6.2.3 (2)); the web width bw is the smallest width
// between the chords. d = 60 − 6 = 54 cm with tension at the bottom,
// 60 − 4 = 56 cm with tension at the top; z = 0.9·d:
//   asw = VEd/(z·fywd·cot θ)          (6.8)
//   VRd,max = bw·z·ν1·fcd/(cot θ + tan θ) = bw·z·0.528·17.0/2.9   (6.9)
// T upside down (flange 20 x 15 at the top, web 40): bw = 20 cm whichever
// side the moment compresses.
//   M = +100 (narrow part compressed): z = 48.6 cm, asw = 3.786 cm²/m,
//     VRd,max = 200·486·0.528·17.0/2.9 = 300.8 kN
//   M = −100 (wide part compressed):   z = 50.4 cm, asw = 3.651 cm²/m,
//     VRd,max = 200·504·0.528·17.0/2.9 = 312.0 kN
// T with the flange 80 x 12 at the top, web 30: bw = 30 cm.
//   M = +100 (flange compressed): z = 48.6, asw = 3.786, VRd,max = 451.3 kN
//   M = −100 (flange in tension): z = 50.4, asw = 3.651, VRd,max = 468.0 kN
TEST_F(Calc15_Schub, TeeUnderPositiveAndNegativeMoment) {
  Anwendung anwendung(242);
  struct Fall {
    double bw, bf, hf, M, d, asw, V_Rd_max;
  };
  const Fall faelle[] = {
      {40.0, 20.0, 15.0, 100.0, 54.0, 3.786, 300.8}, {40.0, 20.0, 15.0, -100.0, 56.0, 3.651, 312.0},
      {30.0, 80.0, 12.0, 100.0, 54.0, 3.786, 451.3}, {30.0, 80.0, 12.0, -100.0, 56.0, 3.651, 468.0},
  };
  for (const Fall& f : faelle) {
    Plattenbalken(60.0, f.bw, f.bf, f.hf, 4.0, 6.0);
    Lasten({{1.0, 0.0, f.M}});
    Schub(200.0);
    ASSERT_EQ(Lauf(), 0) << f.bf << " " << f.M;
    const Result15& r = R(0);
    EXPECT_NEAR(r.d, f.d, 1e-9) << f.bf << " " << f.M;
    EXPECT_NEAR(r.Schub_Erst, 0.9 * f.d, 1e-9) << f.bf << " " << f.M;
    EXPECT_NEAR(r.Schub_Wert, f.asw, 0.002) << f.bf << " " << f.M;
    EXPECT_NEAR(r.Schub_Grenze, f.V_Rd_max, 0.1) << f.bf << " " << f.M;
    EXPECT_NEAR(r.Schub_Winkelwert, Grad_von_cot(2.5), 1e-9);
    Init0_Last15_Struct(&e.Lasten);
    Init0_Result15_Struct(&e.Ergebnis.Result15_Speicher);
  }
}

// Stress of the tension reinforcement through the single evaluation of the
// stress driver, C30/37 parabola-rectangle with fcd = 17.0 and εc2 = 2 ‰,
// Es = 200000 (design laws; no yielding below 434.78).
// Central tension N = 200 kN on 2 × 5 cm²: σs = 200/10 = 20 kN/cm² =
// 200 N/mm² in both layers.
// Rectangle 30 x 50, d = 45, As = 10 cm² at the tension side only, M = 100
// kNm, cracked: with η = εc/εc2 the parabola gives the block
//   Fc = b·x·fcd·(η − η²/3) at ka·x = x·(4 − η)/(12 − 4η) from the edge,
//   Fs = As·Es·εc·(d − x)/x = Fc, M = Fc·(d − ka·x):
//   η = 0.35069 (εc = −0.701 ‰), x = 16.04 cm, ka = 0.34436,
//   z = 45 − 0.34436·16.04 = 39.48 cm,
//   σs = M/(z·As) = 100000/(394.77·1000) = 253.3 N/mm² (εs = 1.267 ‰)
// (the linear cracked section with n = Es/(2·fcd/εc2) = 11.76 gives 250.6).
// The moment's sign picks the layer: −100 kNm with the 10 cm² at the top
// gives the same 253.3 in the top layer. A circle r = 25 cm (b 0 below)
// takes its outer ring: 20 cm² under N = 400 kN, σs = 200 N/mm².
TEST_F(Calc15_Schub, SteelStressOfTensionSide) {
  struct Fall {
    double h, b, a, As_u, As_o, N, M, sigma;
  };
  const Fall faelle[] = {
      {20.0, 100.0, 4.0, 5.0, 5.0, 200.0, 0.0, 200.0},
      {50.0, 30.0, 5.0, 10.0, 0.0, 0.0, 100.0, 253.3},
      {50.0, 30.0, 5.0, 0.0, 10.0, 0.0, -100.0, 253.3},
      {25.0, 0.0, 5.0, 20.0, 0.0, 400.0, 0.0, 200.0},
  };
  for (const Fall& f : faelle) {
    if (f.b > 0.0) Rechteck(f.h, f.b, f.a);
    else Kreis(f.h, f.a);
    e.Optionen.Dehnung_oben = -1.5;
    e.Optionen.Dehnung_unten = 2.5;
    e.Ergebnis.Spann_sigma_s_max[0] = 123000.0;
    const double As[2] = {f.As_u, f.As_o};
    double sigma = -1.0;
    ASSERT_EQ(Get_Schub_Stahlspannung_15(&e, 1, 2, 0, As, f.N, f.M, &sigma), 0) << f.M;
    EXPECT_NEAR(sigma, f.sigma, 0.002 * f.sigma) << f.M;
    // The strain fields of the run and the stress results stay.
    EXPECT_DOUBLE_EQ(e.Optionen.Dehnung_oben, -1.5);
    EXPECT_DOUBLE_EQ(e.Optionen.Dehnung_unten, 2.5);
    EXPECT_DOUBLE_EQ(e.Ergebnis.Spann_sigma_s_max[0], 123000.0);
    EXPECT_EQ(e.Optionen.Spann_Lastquelle, 0);
  }
  // 5000 kNm on 10 cm²: no strain state, the value is left as it was.
  const double As[2] = {10.0, 0.0};
  double sigma = 300.0;
  EXPECT_EQ(Get_Schub_Stahlspannung_15(&e, 1, 2, 0, As, 0.0, 5000.0, &sigma), 1);
  EXPECT_DOUBLE_EQ(sigma, 300.0);
}

// ÖNORM B 4700 2.4.8.3 bounds cot θ by the stress σs of the longitudinal
// tension reinforcement: upper limit 2.5 at σs = 0 to 1.6 at fyd, straight
// between (fyd = 500/1.15 = 434.78 of the stirrup steel); cot θ takes the
// upper limit. Wall strip 20 x 100 cm, a = 4 cm, central tension N =
// +100 kN, V = 50 kN: the run's wall minimum of ÖNORM B 4700, 0.28 % of
// 2000 cm² = 5.6 cm², 2.8 per face, exceeds the 100/43.478/2 = 1.15 cm² of
// bending, so the bars are not at yield:
//   fatigue check on:  σs = 100/5.6 = 17.857 kN/cm² = 178.57 N/mm²,
//     cot θ = 2.5 − 0.9·178.57/434.78 = 2.1304, θ = 25.146°
//   fatigue check off: the record's start value σs = 300 N/mm²,
//     cot θ = 2.5 − 0.9·300/434.78 = 1.8790, θ = 28.022°
TEST_F(Calc15_Schub, FatigueCheckHandsSteelStressToShearDesign) {
  const double theta[2] = {Grad_von_cot(2.5 - 0.9 * 300.0 / (500.0 / 1.15)),
                           Grad_von_cot(2.5 - 0.9 * (100.0 / 5.6 * 10.0) / (500.0 / 1.15))};
  EXPECT_NEAR(theta[0], 28.022, 0.001);
  EXPECT_NEAR(theta[1], 25.146, 0.001);
  e.Material.EC2_NA = 0;
  e.Material.Oenorm = 1;
  for (int schwing = 0; schwing < 2; ++schwing) {
    Rechteck(20.0, 100.0, 4.0);
    e.Optionen.Bemessungsart = 3;
    e.Optionen.Mindestbewehrung = 3.0;
    e.Optionen.Schwing_Lastquelle = schwing;
    Lasten({{1.0, 100.0, 0.0}});
    Schub(50.0);
    ASSERT_EQ(Lauf(), 0);
    const Result15& r = R(0);
    EXPECT_NEAR(r.As[0], 2.8, 1e-9);
    EXPECT_NEAR(r.As[1], 2.8, 1e-9);
    EXPECT_NEAR(r.Schub_Winkelwert, theta[schwing], 0.001) << schwing;
    // A member in tension: z = h − c_o − c_u = 12 cm.
    EXPECT_NEAR(r.Schub_Erst, 12.0, 1e-9);
    Init0_Last15_Struct(&e.Lasten);
    Init0_Result15_Struct(&e.Ergebnis.Result15_Speicher);
  }
}

// The design switches of the shear record from the check options. The
// method Schub_Verfahren is the member kind (0 beam, 1 and 2 slabs; the
// partial-safety codes take a slab as 2, a plate 5 or 7 is at least 2);
// the strut variant is -1 for a wall loaded in its plane, else
// Schub_Option_5 (partial-safety codes) or Schub_Option_2 (DIN 1045
// (7.88)); the minimum switch of DIN 1045 (7.88) is the coverage
// Schub_Vereinfacht; the given and the simplified strut angle are copied as
// they stand.
TEST(Calc15SchubRecord, OptionsByTheirPlaces) {
  struct Fall {
    bool neu;
    int typ, verfahren, option_5, option_2, vereinfacht, platte;
    int bauteilart, bewehrungsart, mindest;
  };
  const Fall faelle[] = {
      {true, 0, 0, 0, 0, 1, 0, 0, 0, 1},   {true, 0, 1, 0, 0, 1, 0, 2, 0, 1},
      {true, 0, 2, 1, 0, 1, 0, 2, 1, 1},   {true, 0, 0, 1, 1, 1, 0, 0, 1, 1},
      {true, 5, 0, 0, 0, 1, 0, 2, 0, 0},   {true, 7, 2, 1, 0, 1, 1, 2, 1, 1},
      {true, 6, 0, 1, 0, 1, 0, 0, -1, 0},  {false, 0, 1, 1, 1, 0, 0, 1, 1, 0},
      {false, 0, 2, 0, 0, 2, 0, 2, 0, 2},  {false, 0, 0, 0, -1, 1, 0, 0, -1, 1},
      {false, 5, 0, 0, 0, 0, 0, 2, 0, 0},
  };
  for (const Fall& f : faelle) {
    Btn015_Eingabe e;
    Calc15_Lauf L;
    L.e = &e;
    L.neu = f.neu;
    L.typ = f.typ;
    L.flaeche = f.typ >= 5;
    Nachweis15_Optionen& o = e.Optionen;
    o.Schub_Verfahren = f.verfahren;
    o.Schub_Option_5 = f.option_5;
    o.Schub_Option_2 = f.option_2;
    o.Schub_Vereinfacht = f.vereinfacht;
    o.Schub_Plattenoption = f.platte;
    o.Schub_Stahlguete = 4;
    o.Schub_Wert_3 = 38.66;
    o.Schub_Option_9 = 1;
    Schub_Torsion_Daten d;
    Init0_Schub15_Struct(&d);
    Fill_Schub15_Optionen(L, &d);
    EXPECT_EQ(d.bauteilart, f.bauteilart) << f.neu << " " << f.typ << " " << f.verfahren;
    EXPECT_EQ(d.bewehrungsart, f.bewehrungsart) << f.neu << " " << f.typ << " " << f.verfahren;
    EXPECT_EQ(d.mindestbewehrung, f.mindest) << f.neu << " " << f.typ << " " << f.verfahren;
    EXPECT_EQ(d.stahl_buegel, 4);
    EXPECT_DOUBLE_EQ(d.alpha, 90.0);
    EXPECT_DOUBLE_EQ(d.theta_vorgabe, 38.66);  // not cut to whole degrees
    EXPECT_EQ(d.theta_vereinfacht, 1);
  }
}

// The efficiency of the stirrups of a circle (Schub_Kreiswert, the member
// options' effectiveness factor) reaches the design. Circle D = 50 cm
// handed over with the chord bw = 40 cm of its compression zone, d = 45,
// z = 0.9·d = 40.5 cm, As = 10 cm², VEd = 200 kN, EN 1992-1-1 with the
// recommended values, cot θ = 2.5, fywd = 500/1.15 = 434.78:
//   VRd,c = 0.12·1.6667·(100·10/(40·45)·30)^(1/3)·400·450 = 92 kN < VEd
//   asw = VEd/(κ·z·fywd·cot θ) = 200000/(κ·405·434.78·2.5):
//   κ 1.0: 4.5432 cm²/m; κ 0.8: 5.6790 cm²/m; κ 0 (not given, outside
//   0.1 to 1.0): 1.0, 4.5432. A rectangle keeps κ = 1 whatever the value.
TEST(Calc15SchubRecord, EfficiencyOfCircleStirrups) {
  Gzt_Material m;
  m.s.gamma_c = 1.5;
  m.s.gamma_s = 1.15;
  struct Fall {
    bool kreis;
    double kappa, kappa_record, asw;
  };
  const Fall faelle[] = {
      {true, 1.0, 1.0, 4.5432}, {true, 0.8, 0.8, 5.6790}, {true, 0.0, 0.0, 4.5432}, {false, 0.8, 1.0, 4.5432}};
  for (const Fall& f : faelle) {
    Btn015_Eingabe e;
    Calc15_Lauf L;
    L.e = &e;
    L.neu = true;
    L.kreis = f.kreis;
    L.typ = f.kreis ? 3 : 0;
    e.Optionen.Schub_Stahlguete = 4;
    e.Optionen.Schub_Kreiswert = f.kappa;
    Schub_Torsion_Daten d;
    Init0_Schub15_Struct(&d);
    Fill_Schub15_Optionen(L, &d);
    EXPECT_DOUBLE_EQ(d.kappa_kreis, f.kappa_record) << f.kreis << " " << f.kappa;
    if (!f.kreis) continue;
    const double pi = 4.0 * std::atan(1.0);
    d.typ = 3;
    d.h = 50.0;
    d.h_fo = 25.0;
    d.b_w = 40.0;
    d.c_o = d.c_u = 5.0;
    d.d = 45.0;
    d.xi = 0.3;
    d.z_zu_d = 0.9;
    d.A_brutto = pi * 25.0 * 25.0;
    d.I_brutto = pi * std::pow(25.0, 4) / 4.0;
    d.z_schwerpunkt = 25.0;
    d.material = &m.s;
    d.A_sl = 10.0;
    d.V = d.V_red = 200.0;
    EXPECT_EQ(Calc_Schub_Torsion(1, &d) & kSchub_Versagen, 0);
    EXPECT_NEAR(d.tau0[0], 92.0, 0.5);
    EXPECT_NEAR(d.a_sw[0], f.asw, 0.001) << f.kappa;
  }
}

class Calc15_Schub_Optionen : public Calc15_Schub {
 protected:
  // Rectangle 30 x 50, d = 45 cm under M = 50 kNm and V, EN 1992-1-1 with
  // the recommended values, the lever-arm ratio 0.9 (application 242) and
  // the longitudinal reinforcement for shear given as 6.75 cm².
  const Result15& Balken(double V) {
    Rechteck(50.0, 30.0, 5.0);
    Lasten({{1.0, 0.0, 50.0}});
    Schub(V);
    e.Optionen.Schub_Wert_4 = 6.75;
    EXPECT_EQ(Lauf(), 0);
    return R(0);
  }
  void Neu() {
    Init0_Last15_Struct(&e.Lasten);
    Init0_Result15_Struct(&e.Ergebnis.Result15_Speicher);
    e.Optionen = Nachweis15_Optionen{};
  }
};

// The method is the member kind: a beam (0) and a slab strip (method 1 or
// 2, designed as a slab, 2) after EN 1992-1-1. Rectangle bw = 300, d = 450
// mm, ρl = 675/(300·450) = 0.005, σcp = 0, fck 30, fywd = 500/1.15 =
// 434.78, z = 0.9·d = 405 mm, cot θ = 2.5 (6.7N), α = 90°:
//   (6.2a) k = 1 + √(200/450) = 1.6667, CRd,c = 0.18/1.5 = 0.12,
//     VRd,c = 0.12·1.6667·(100·0.005·30)^(1/3)·300·450 = 0.49324·135000
//           = 66.59 kN  (vmin = 0.035·k^1.5·√30 = 0.412 does not govern)
//   (6.8)  asw = VEd/(z·fywd·cot θ): V 150: 150000/(405·434.78·2.5) =
//     3.4074 cm²/m; V 80: 1.8173 cm²/m
//   9.2.2 (5) ρw,min = 0.08·√30/500 = 0.00087636, asw,min = ρw,min·bw =
//     2.6291 cm²/m for the beam, 0.6 of it (1.5775) for the slab
//   V 50 < VRd,c: the beam takes asw,min; the slab needs no stirrups
//     (bw/h = 0.6 < 5 is reported, status 0x400, byte 3 0x01)
//   V 150: beam and slab alike 3.4074 (the beam as it designed before)
//   V 80 with the strut variant (Schub_Option_5) on, slab: the ratio that
//     lets the concrete carry VEd, (6.2a) solved for ρl:
//     ρl = ((80000/135000)/(0.12·1.6667))³/(100·30) = 2.96296³/3000
//        = 0.0086708 → VRd,c = 0.2·(26.012)^(1/3)·135000 = 80.0 kN:
//     no stirrups (status 0x100, and 0x400 as above), the tension layer
//     raised to ρl·bw·d = 0.0086708·30·45 = 11.706 cm² (byte 1 0x80); the beam does not search (bauteilart 0)
//     and takes asw,min 2.6291 > 1.8173; the slab without the variant
//     1.8173 > 1.5775.
TEST_F(Calc15_Schub_Optionen, MethodIsTheMemberKind) {
  Anwendung anwendung(242);
  struct Fall {
    int verfahren, option_5;
    double V, asw, VRd_c;
    int status_bits;
  };
  const Fall faelle[] = {
      {0, 0, 50.0, 2.6291, 66.59, kSchub_Bit2},  {1, 0, 50.0, 0.0, 66.59, kSchub_Platte_Schmal},
      {2, 0, 50.0, 0.0, 66.59, kSchub_Platte_Schmal}, {0, 0, 150.0, 3.4074, 66.59, 0},
      {2, 0, 150.0, 3.4074, 66.59, 0},          {0, 1, 80.0, 2.6291, 66.59, kSchub_Bit2},
      {2, 1, 80.0, 0.0, 80.0, kSchub_Rho_Erhoeht | kSchub_Platte_Schmal}, {2, 0, 80.0, 1.8173, 66.59, 0},
  };
  for (const Fall& f : faelle) {
    Neu();
    e.Optionen.Schub_Verfahren = f.verfahren;
    e.Optionen.Schub_Option_5 = f.option_5;
    const Result15& r = Balken(f.V);
    EXPECT_NEAR(r.Schub_Wert, f.asw, 0.001) << f.verfahren << " " << f.option_5 << " " << f.V;
    EXPECT_NEAR(r.Schub_Zweit, f.VRd_c, 0.01) << f.verfahren << " " << f.option_5 << " " << f.V;
    EXPECT_NEAR(r.Schub_Erst, 40.5, 1e-9);
    EXPECT_EQ(r.Zaehlwert & (kSchub_Bit2 | kSchub_Platte_Schmal | kSchub_Rho_Erhoeht), f.status_bits)
        << f.verfahren << " " << f.option_5 << " " << f.V;
    EXPECT_EQ((r.Flags[3] & 0x01) != 0, (f.status_bits & kSchub_Platte_Schmal) != 0);
    EXPECT_EQ((r.Flags[3] & 0x10) != 0, (f.status_bits & kSchub_Rho_Erhoeht) != 0);
    if (f.status_bits & kSchub_Rho_Erhoeht) {
      EXPECT_NEAR(r.As[0], 11.706, 0.001);
      EXPECT_NEAR(e.Ergebnis.As_erf[0], 11.706, 0.001);
      EXPECT_TRUE(r.Flags[1] & 0x80);
    } else {
      EXPECT_LT(r.As[0], 6.75) << f.verfahren << " " << f.option_5 << " " << f.V;
    }
  }
}

// A given strut angle (Schub_Wert_3) and the simplified angle
// (Schub_Option_9) reach the design. Beam of the test above, VEd 150 kN,
// z = 405 mm, fywd = 434.78, EN 1992-1-1 6.2.3 (6.8) and (6.9) with
// ν1 = 0.6·(1 − 30/250) = 0.528, fcd 17.0:
//   asw = VEd/(z·fywd·cot θ), VRd,max = bw·z·ν1·fcd/(cot θ + tan θ)
//   θ 30°:     cot θ = 1.7321: asw = 4.9182 cm²/m, VRd,max = 1090.58/2.3094
//              = 472.2 kN
//   θ 38.66°:  cot θ = 1.2500 (not 38°, cot 1.2799): asw = 6.8148,
//              VRd,max = 1090.58/2.05 = 532.0 kN
//   θ 15°:     cot θ = 3.73 above the upper limit 2.5: 3.4074, 376.1 kN
//   simplified, no angle given: cot θ = 1.2: asw = 7.0988, θ = 39.806°,
//              VRd,max = 1090.58/2.0333 = 536.4 kN
//   simplified with 30° given (≥ 2°): the given angle holds, 4.9182
TEST_F(Calc15_Schub_Optionen, GivenStrutAngleReachesTheDesign) {
  Anwendung anwendung(242);
  struct Fall {
    double theta_vorgabe;
    int vereinfacht;
    double cot_theta, asw, VRd_max;
  };
  const Fall faelle[] = {
      {30.0, 0, 1.7320508, 4.9182, 472.2}, {38.6598, 0, 1.25, 6.8148, 532.0}, {15.0, 0, 2.5, 3.4074, 376.1},
      {0.0, 1, 1.2, 7.0988, 536.4},        {30.0, 1, 1.7320508, 4.9182, 472.2},
  };
  for (const Fall& f : faelle) {
    Neu();
    e.Optionen.Schub_Wert_3 = f.theta_vorgabe;
    e.Optionen.Schub_Option_9 = f.vereinfacht;
    const Result15& r = Balken(150.0);
    EXPECT_NEAR(r.Schub_Wert, f.asw, 0.001) << f.theta_vorgabe << " " << f.vereinfacht;
    EXPECT_NEAR(r.Schub_Winkelwert, Grad_von_cot(f.cot_theta), 0.001) << f.theta_vorgabe;
    EXPECT_NEAR(r.Schub_Grenze, f.VRd_max, 0.1) << f.theta_vorgabe << " " << f.vereinfacht;
  }
}

// DIN 1045 (7.88): the shear design works on the service forces times
// f/1.75, f the safety factor of the case (the record's γ). Rectangle
// 30 x 50 cm, d = 45 cm, B 25 (βR = 17.5 N/mm²), BSt 500 (βS = 500,
// εs ≤ 5 ‰), M = 180 kNm under γ = 1.75:
//   bending 17.2.1: μ = 1.75·0.180/(0.30·0.45²·17.5) = 0.315/1.063125 =
//   0.296296; at εc = −3.5 ‰ the parabola-rectangle gives αR = 0.809524,
//   ka = 0.41597: μ = αR·ξ·(1 − ka·ξ) → ξ = 0.450396 (εs = 4.27 ‰ between
//   2.5 and 5 ‰), z/d = 1 − ka·ξ = 0.812649, z = 36.569 cm;
//   As = αR·ξ·b·d·βR/βS = 17.23 cm².
// 17.5.3: τ0 = Q/(b0·z) = V·10/(30·36.569) = V/109.708 N/mm²; Table 13
// for B 25: τ012 0.75, τ02 1.8, τ03 3.0; stirrups vertical, βS 500:
//   asw = 1.75·τ·b·100/βS = 10.5·τ cm²/m.
//   V  60: τ0 0.5469, zone 1: full coverage τ = τ0, asw 5.7425; reduced
//          (17.5.5, Schub_Vereinfacht 1) τ = 0.4·τ0, asw 2.2970
//   V 150: τ0 1.3673, zone 2: full asw 14.3564; reduced τ = max(0.4·τ0,
//          τ0²/τ02 = 1.0386), asw 10.9050
//   V 250: τ0 2.2788, zone 3 (h ≥ 30 cm): asw 23.9273, limit τ03 3.0
// Handing the slot 0 (the longitudinal reinforcement of the partial-safety
// codes) would design no stirrups at all and report success.
TEST_F(Calc15_Schub, OldCodeDesignsWithTheCaseSafetyFactor) {
  struct Fall {
    double V;
    int deckung;
    double tau0, grenze, asw;
  };
  const Fall faelle[] = {
      {60.0, 0, 0.5469, 0.75, 5.7425},  {60.0, 1, 0.5469, 0.75, 2.2970},  {150.0, 0, 1.3673, 1.8, 14.3564},
      {150.0, 1, 1.3673, 1.8, 10.9050}, {250.0, 0, 2.2788, 3.0, 23.9273},
  };
  for (const Fall& f : faelle) {
    Free_StahlBeton_Struct(&e.Material);
    Fill_Gzt_Material(&e.Material);
    StahlBeton_Struct& m = e.Material;
    m.Norm_Neu = 0;
    m.EC2_NA = 0;
    m.gamma_c = m.gamma_s = 1.0;
    m.Beton[0].Guete = 1;  // B 25
    m.Beton[0].fck = 25.0;
    m.Beton[0].fcd = 17.5;
    for (int i = 0; i < 2; ++i) {
      m.Stahl[i].Guete = 2;  // BSt 500
      m.Stahl[i].fyk = m.Stahl[i].fyk_Rechen = 500.0;
      m.Stahl[i].fyd = m.Stahl[i].ftd = 500.0;
      m.Stahl[i].eps_uk = 5.0;
      m.Stahl[i].eps_yd = 2.5;
    }
    Rechteck(50.0, 30.0, 5.0);
    Lasten({{1.75, 0.0, 180.0}});
    e.Optionen.Schubbemessung = 1;
    e.Optionen.Schub_Stahlguete = 2;
    e.Optionen.Schub_Buegelwinkel = 90.0;
    e.Optionen.Schub_Vereinfacht = f.deckung;
    e.Lasten.Last15_Eintraege[0].Wert[7] = f.V;
    ASSERT_EQ(Lauf(), 0);
    const Result15& r = R(0);
    EXPECT_NEAR(r.As[0], 17.23, 0.01);
    EXPECT_NEAR(r.zd, 0.812649, 0.0001);
    EXPECT_DOUBLE_EQ(r.gamma, 1.75);
    EXPECT_NEAR(r.Schub_Erst, 36.569, 0.005);
    EXPECT_NEAR(r.Schub_Zweit, f.tau0, 0.0001) << f.V;
    EXPECT_DOUBLE_EQ(r.Schub_Grenze, f.grenze) << f.V;
    EXPECT_NEAR(r.Schub_Wert, f.asw, 0.001) << f.V << " " << f.deckung;
    EXPECT_EQ(r.Zaehlwert, 0) << f.V;
    EXPECT_FALSE(r.Flags[3] & 0x08);  // no longitudinal reinforcement in the slot
    Init0_Last15_Struct(&e.Lasten);
    Init0_Result15_Struct(&e.Ergebnis.Result15_Speicher);
  }
}

}  // namespace
}  // namespace kuvo
