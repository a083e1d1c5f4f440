// The section design run Calc_15: ultimate design of columns and wall
// strips checked against equilibrium worked by hand, the flags of the
// design, the check modes and the angle functions of the plate cases.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <initializer_list>

#include "codes/ec2.h"
#include "concrete/checks/btn015_lauf.h"
#include "concrete/checks/btn015_trafo.h"
#include "concrete/checks/calc15.h"
#include "concrete/section/qm.h"
#include "calc15_fixture.h"

namespace kuvo {
namespace {

class Calc15 : public Calc15_Basis {};

// Column 40 (depth) x 30 cm, d1 = d2 = 5 cm, d = 35 cm, C30/37 (fcd 17.0),
// B500 (fyd 434.78), EN 1992-1-1 parabola-rectangle (εc2 −2 ‰, εcu2 −3.5 ‰),
// NEd = −500 kN, MEd = 120 kNm about the centroid.
//   Moment about the tension steel: Ms = 120 + 500·(0.35 − 0.20) = 195 kNm
//   μ = Ms/(b·d²·fcd) = 0.195/(0.30·0.35²·17.0) = 0.31213
//   Compression block at εc = −3.5 ‰: αR = 17/21 = 0.80952, ka = 0.41597
//   μ = αR·ξ·(1 − ka·ξ) → ξ = 0.4823 (below ξlim = 3.5/(3.5 + 2.174) = 0.617,
//   so no compression steel); εs1 = 3.5·(1 − ξ)/ξ = 3.76 ‰ > εyd: σs = fyd
//   Fc = αR·ξ·b·d·fcd = 0.80952·0.4823·0.30·0.35·17.0 MN = 696.9 kN
//   As1 = (Fc + NEd)/fyd = (696.9 − 500)/43.478 = 4.53 cm², As2 = 0
//   x = ξ·d = 16.88 cm, a = ka·x = 7.02 cm, z/d = (35 − 7.02)/35 = 0.7994
TEST_F(Calc15, ColumnDesignMatchesHandEquilibrium) {
  Rechteck(40.0, 30.0, 5.0);
  Lasten({{1.0, -500.0, 120.0}});
  ASSERT_EQ(Lauf(), 0);
  const Result15& r = R(0);
  EXPECT_NEAR(r.As[0], 4.53, 0.05);
  EXPECT_NEAR(r.As[1], 0.0, 0.02);
  EXPECT_NEAR(r.eps_Rand_1, -3.5, 0.01);
  EXPECT_NEAR(r.d, 35.0, 0.05);
  EXPECT_NEAR(r.xd * r.d, 16.88, 0.1);
  EXPECT_NEAR(r.zd, 0.7994, 0.003);
  EXPECT_EQ(r.Zugseite, 0);
  EXPECT_DOUBLE_EQ(r.Druckseite_Winkel, 90.0);
  EXPECT_NEAR(e.Ergebnis.As_erf[0], 4.53, 0.05);
  EXPECT_NEAR(e.Ergebnis.As_gesamt[0], 4.53, 0.05);
}

// Wall strip 20 cm thick, 1 m wide, d1 = d2 = 4 cm, under pure tension
// nxx = 400 kN/m: the force lies midway between the faces, both yield:
//   As per face = (N/2)/fyd = 200/43.478 = 4.600 cm²/m.
TEST_F(Calc15, WallStripUnderTensionSplitsForceOnFaces) {
  Rechteck(20.0, 100.0, 4.0);
  e.Optionen.Bemessungsart = 3;
  Lasten({{1.0, 400.0, 0.0}});
  ASSERT_EQ(Lauf(), 0);
  EXPECT_NEAR(R(0).As[0], 4.600, 0.01);
  EXPECT_NEAR(R(0).As[1], 4.600, 0.01);
  EXPECT_TRUE(R(0).Flags[3] & 0x20);  // tension, e/h below 0.2
  EXPECT_NEAR(e.Ergebnis.As_gesamt[0] + e.Ergebnis.As_gesamt[1], 9.200, 0.02);
}

// Compression with |M/N| = 100/1500 = 0.067 m below 0.35 × 0.40 m
// (Eurocode family): symmetric reinforcement and its flags.
TEST_F(Calc15, CompressionDominatedCaseIsSymmetric) {
  Rechteck(40.0, 30.0, 5.0);
  Lasten({{1.0, -1500.0, 100.0}, {1.0, -500.0, 120.0}});
  ASSERT_EQ(Lauf(), 0);
  const Result15& r = R(0);
  EXPECT_NEAR(r.As[0], r.As[1], 0.01);
  EXPECT_GT(r.As[0], 0.1);
  EXPECT_TRUE(r.Flags[0] & 0x02);
  EXPECT_TRUE(r.Flags[5] & 0x08);
  EXPECT_TRUE(r.Flags[3] & 0x04);
  // e/h = 0.24/0.40 = 0.6: not symmetric, only below ten times the limit.
  EXPECT_FALSE(R(1).Flags[0] & 0x02);
  EXPECT_FALSE(R(1).Flags[3] & 0x04);
  EXPECT_TRUE(R(1).Flags[5] & 0x08);
}

// Minimum eccentricity of EN 1992-1-1 6.1 (4) as a minimum, not an addition.
// Column 35 × 35 cm, d1 = d2 = 5 cm, C30/37 (fcd = 0.85·30/1.5 = 17.0),
// B500 (fyd = 500/1.15 = 434.78, Es 200 000, εyd 2.174 ‰), NEd = −2471.37 kN
// with e = 17.5 mm (M = 2471.37·0.0175 = 43.25 kNm):
//   e0 = max(h/30, 20 mm) = max(11.7, 20) = 20 mm > 17.5 mm
//   → MEd = |NEd|·e0 = 2471.37·0.020 = 49.43 kNm (the addition made it
//     2471.37·(0.0175 + 0.020) = 92.68 kNm)
//   e/h = 20/350 = 0.057 < 0.35: symmetric reinforcement, As/2 per face.
// Strain plane (EN 1992-1-1 Fig. 6.1, whole section compressed): through
// ε = −2 ‰ at 3/7·h = 150 mm from the top; bottom edge εb = −0.65 ‰:
//   top εt = −2 − (2 − 0.65)·150/200 = −3.0125 ‰
//   top bars (y 50):  ε = −3.0125 + 2.3625·50/350 = −2.675 ‰ → σ = fyd = 434.78
//   bottom bars (y 300): ε = −3.0125 + 2.3625·300/350 = −0.9875 ‰ → σ = 197.5
//   concrete, y 0…150 (|ε| ≥ 2 ‰): F1 = 17.0·350·150 = 892.5 kN at y = 75
//   concrete, y 150…350: σ = fcd·(2u − u²), u = |ε|/2 from 1 to 0.325:
//     F2 = 17.0·350·(200/0.675)·[u² − u³/3] from 0.325 to 1
//        = 17.0·350·296.30·0.57249 = 1009.3 kN, at y = 241.0 (∫σ·y/∫σ)
//   N: As/2 = (2471.37 − 892.5 − 1009.3)/(43.478 + 19.75) = 9.01 cm²
//   M about the centroid (y 175): 892.5·0.100 + 1009.3·(0.175 − 0.241)
//     + 9.01·(43.478 − 19.75)·0.125 = 89.25 − 66.62 + 26.72 = 49.35 ≈ 49.43
//   (εb = −0.648 ‰ closes it exactly): As = 2·9.02 = 18.04 cm².
// With the old addition (e = 37.5 mm) the same design gives about 26.0 cm².
TEST_F(Calc15, MinimumEccentricityIsAMinimumNotAnAddition) {
  Rechteck(35.0, 35.0, 5.0);
  e.Optionen.Mindestausmitte = 1;
  const double N = -2471.37;
  // e 17.5 mm and e 20 mm give the same design; e 25 mm stays as it is.
  Lasten({{1.0, N, -N * 0.0175}, {1.0, N, -N * 0.020}, {1.0, N, N * 0.0175}, {1.0, N, -N * 0.025}});
  ASSERT_EQ(Lauf(), 0);
  EXPECT_NEAR(R(0).As[0] + R(0).As[1], 18.04, 0.05);
  EXPECT_NEAR(R(0).As[0], R(0).As[1], 0.01);
  EXPECT_TRUE(R(0).Flags[5] & 0x20);  // the moment was raised
  EXPECT_NEAR(R(1).As[0] + R(1).As[1], R(0).As[0] + R(0).As[1], 0.01);
  EXPECT_FALSE(R(1).Flags[5] & 0x20);
  // A negative moment is raised in its own direction: the faces change.
  EXPECT_NEAR(R(2).As[0] + R(2).As[1], 18.04, 0.05);
  EXPECT_GT(R(3).As[0] + R(3).As[1], R(0).As[0] + R(0).As[1] + 1.0);
  EXPECT_FALSE(R(3).Flags[5] & 0x20);
}

// A case without its own safety factor is designed with 1.75: the same
// areas as the case with γ 1.0 under 1.75 times the forces.
TEST_F(Calc15, CaseWithoutFactorUses175) {
  Rechteck(40.0, 30.0, 5.0);
  Lasten({{0.0, -200.0, 60.0}, {1.0, -350.0, 105.0}});
  ASSERT_EQ(Lauf(), 0);
  EXPECT_NEAR(R(0).As[0], R(1).As[0], 0.02);
  EXPECT_NEAR(R(0).gamma, 1.75, 0.01);
  EXPECT_DOUBLE_EQ(R(1).gamma, 1.0);
}

// A circle r = 25 cm under centric compression is compressed all over: the
// lever arm is that of the full circle, z = 3π/8·r = 29.45 cm, and
// d = D − d1 = 45 cm (no bar in tension).
TEST_F(Calc15, FullyCompressedCircleTakesLeverOfCircle) {
  Kreis(25.0, 5.0);
  Lasten({{1.0, -2000.0, 0.0}});
  ASSERT_EQ(Lauf(), 0);
  const Result15& r = R(0);
  const double pi = 4.0 * std::atan(1.0);
  ASSERT_GT(r.d, 0.0);
  EXPECT_NEAR(r.zd * r.d, 3.0 * pi / 8.0 * 25.0, 0.01);
  EXPECT_TRUE(r.Flags[2] & 0x40);
}

// Wall minimum of DIN 1045-1 13.7.1: |N| = 500 kN below 0.3·fcd·Ac =
// 0.3·17.0·0.2·1000 = 1020 kN gives 0.0015·Ac = 3.0 cm²/m, 1.5 per face.
TEST_F(Calc15, WallMinimumRaisesBothFaces) {
  e.Material.EC2_NA = 0;
  Rechteck(20.0, 100.0, 4.0);
  e.Optionen.Bemessungsart = 3;
  e.Optionen.Mindestbewehrung = 3.0;
  Lasten({{1.0, -500.0, 0.0}});
  ASSERT_EQ(Lauf(), 0);
  const Result15& r = R(0);
  EXPECT_NEAR(r.As[0], 1.5, 1e-9);
  EXPECT_NEAR(r.As[1], 1.5, 1e-9);
  EXPECT_NEAR(r.As_min[0], 1.5, 1e-9);
  EXPECT_TRUE(r.Flags[2] & 0x20);
  EXPECT_NEAR(e.Ergebnis.As_erf[0], 1.5, 1e-9);
}

// Column minimum after EN 1992-1-1 9.5.2 (2): 0.10·NEd/fyd =
// 0.10·2000/43.478 = 4.60 cm², at least 0.002·Ac = 2.4 cm²; half per face.
TEST_F(Calc15, ColumnMinimumOfEurocode) {
  Mindest_Norm_15 norm;
  norm.norm_ec = true;
  norm.nad = e.Material.NAD_EC2;
  EXPECT_NEAR(Get_Stuetze_Mindestbewehrung_cm2(norm, -2000.0, 0.12, 434.78), 4.600, 0.001);
  EXPECT_NEAR(Get_Stuetze_Mindestbewehrung_cm2(norm, -500.0, 0.12, 434.78), 2.4, 1e-9);
  // DIN 1045-1 13.5.2 (1): 0.15·|NEd|/fyd, no lower bound.
  EXPECT_NEAR(Get_Stuetze_Mindestbewehrung_cm2(Mindest_Norm_15{}, -500.0, 0.12, 434.78), 1.725, 0.001);
  // EN 1992-1-1 9.2.1.1 (1): 0.26·2.9/500 = 0.001508, at least 0.0013.
  EXPECT_NEAR(Get_Balken_Mindestgrad(norm, 2.9, 500.0), 0.001508, 1e-6);
  EXPECT_NEAR(Get_Balken_Mindestgrad(norm, 1.6, 500.0), 0.0013, 1e-9);

  Rechteck(40.0, 30.0, 5.0);
  e.Optionen.Bemessungsart = 2;
  e.Optionen.Mindestbewehrung = 3.0;
  Lasten({{1.0, -2000.0, 0.0}});
  ASSERT_EQ(Lauf(), 0);
  EXPECT_NEAR(R(0).As_min[0], 2.300, 0.001);
  EXPECT_GE(R(0).As[0], 2.300 - 1e-9);
}

// Shear of the beam 30 x 50 cm, d = 45 cm, after EN 1992-1-1 6.2.3 with
// vertical stirrups B500 (fywd = 500/1.15 = 434.78):
//   bending M = 150 kNm: μ = 0.15/(0.30·0.45²·17.0) = 0.14524,
//   ξ = 0.1953, z = (1 − 0.41597·ξ)·d = 0.91877·45 = 41.34 cm
//   cot θ = 2.5 (6.7N): VRd,max = bw·z·ν1·fcd/(cot θ + tan θ)
//     = 300·413.4·0.528·17.0/2.9 = 383.9 kN > VEd = 300 kN
//   asw = VEd/(z·fywd·cot θ) = 300000/(413.4·434.78·2.5) = 0.6677 mm²/mm
//       = 6.68 cm²/m (above ρw,min·bw = 0.08·√30/500·300 = 2.63 cm²/m)
TEST_F(Calc15, ShearOfRectangleAfterEurocode) {
  e.Material.gamma_c = 1.5;
  e.Material.gamma_s = 1.15;
  Rechteck(50.0, 30.0, 5.0);
  e.Optionen.Schubbemessung = 1;
  e.Optionen.Schub_Stahlguete = 4;
  e.Optionen.Schub_Buegelwinkel = 90.0;
  Lasten({{1.0, 0.0, 150.0}});
  e.Lasten.Last15_Eintraege[0].Wert[7] = 300.0;
  ASSERT_EQ(Lauf(), 0);
  const Result15& r = R(0);
  EXPECT_NEAR(r.zd, 0.91877, 0.002);
  EXPECT_NEAR(r.Schub_Wert, 6.68, 0.03);
  EXPECT_NEAR(r.Schub_Winkelwert, std::atan(1.0 / 2.5) * 45.0 / std::atan(1.0), 0.01);
  EXPECT_NEAR(r.Schub_Grenze, 383.9, 1.5);
  EXPECT_DOUBLE_EQ(r.Schub_Ergebnis, 300.0);
  EXPECT_TRUE(r.Flags[3] & 0x08);  // the tension reinforcement was handed over
  EXPECT_NEAR(e.Ergebnis.Buegel_erf, 6.68, 0.03);
}

// A case without shear force and torsion is not designed for shear.
TEST_F(Calc15, CaseWithoutShearIsNotDesigned) {
  Rechteck(50.0, 30.0, 5.0);
  e.Optionen.Schubbemessung = 1;
  e.Optionen.Schub_Stahlguete = 4;
  Lasten({{1.0, 0.0, 150.0}});
  ASSERT_EQ(Lauf(), 0);
  EXPECT_TRUE(R(0).Flags[3] & 0x02);
  EXPECT_DOUBLE_EQ(R(0).Schub_Wert, 0.0);
}

// The shear stage keeps the flags of the ultimate design: the column of the
// first test needs 4.53 cm² = 0.38 % of 0.12 m², above a maximum of 0.2 %
// (byte 0 bit 0x08), and the run fails with the shear design switched on
// as it does without it.
TEST_F(Calc15, ShearStageKeepsFlagsOfTheUltimateDesign) {
  Rechteck(40.0, 30.0, 5.0);
  e.Optionen.Bewehrungsgrad_grenz = 0.2;
  for (int schub : {0, 1}) {
    e.Optionen.Schubbemessung = schub;
    e.Optionen.Schub_Stahlguete = 4;
    e.Optionen.Schub_Buegelwinkel = 90.0;
    Lasten({{1.0, -500.0, 120.0}, {1.0, -1500.0, 100.0}});
    EXPECT_EQ(Lauf(), 1) << schub;
    EXPECT_TRUE(R(0).Flags[0] & 0x08) << schub;
    EXPECT_TRUE(R(1).Flags[0] & 0x02) << schub;  // symmetric
    EXPECT_TRUE(R(1).Flags[5] & 0x08) << schub;
  }
}

// Mode 1, safety factor of the column of the first test with a given
// reinforcement: 5.0 cm² exceed the 4.53 cm² required (factor above 1),
// 3.0 cm² do not (the run fails).
TEST_F(Calc15, SafetyFactorModeOfGivenReinforcement) {
  Rechteck(40.0, 30.0, 5.0);
  e.Optionen.Bemessungsmodus = 1;
  Lasten({{1.0, -500.0, 120.0}});
  e.Optionen.Bewehrungsgrad_grenz = 8.0;
  Destroy_Ulmo_Querschnitt(q);
  q = Create_Ulmo_Querschnitt(&e);
  ASSERT_NE(q, nullptr);
  e.Optionen.As_Schicht[0] = 5.0e-4;
  e.Optionen.As_Schicht[1] = 0.0;
  EXPECT_EQ(Calc_15(&e, &q, 1, 2), 0);
  EXPECT_GT(e.Ergebnis.Sicherheit_min, 1.0);
  EXPECT_LT(e.Ergebnis.Sicherheit_min, 1.2);
  EXPECT_NEAR(R(0).Sicherheit, e.Ergebnis.Sicherheit_min, 1e-12);
  e.Optionen.As_Schicht[0] = 3.0e-4;
  EXPECT_EQ(Calc_15(&e, &q, 1, 2), 1);
  EXPECT_LT(e.Ergebnis.Sicherheit_min, 0.999);
  EXPECT_TRUE(R(0).Flags[1] & 0x02);
}

// Mode 3: the plane −2 ‰ over the whole plain section 40 x 30 carries
// N = −fcd·Ac = −17.0·0.12·1000 = −2040 kN and no moment.
TEST_F(Calc15, StressResultantsOfGivenPlane) {
  Rechteck(40.0, 30.0, 5.0);
  e.Optionen.Bemessungsmodus = 3;
  e.Optionen.Dehnung_oben = e.Optionen.Dehnung_unten = -2.0;
  Lasten({{1.0, 0.0, 0.0}});
  Destroy_Ulmo_Querschnitt(q);
  q = Create_Ulmo_Querschnitt(&e);
  ASSERT_NE(q, nullptr);
  e.Optionen.As_Schicht[0] = e.Optionen.As_Schicht[1] = 0.0;
  EXPECT_EQ(Calc_15(&e, &q, 1, 2), 0);
  EXPECT_NEAR(e.Ergebnis.N_Zustand, -2040.0, 0.5);
  EXPECT_NEAR(e.Ergebnis.M_Zustand, 0.0, 0.01);
}

// A case that the section cannot carry fails the run with −1.0 results.
TEST_F(Calc15, FailedCaseFailsTheRun) {
  Rechteck(40.0, 30.0, 5.0);
  Lasten({{1.0, -20000.0, 0.0}});
  EXPECT_EQ(Lauf(), 1);
  EXPECT_TRUE(R(0).Flags[0] & 0x48);
  EXPECT_DOUBLE_EQ(e.Ergebnis.As_erf[0], -1.0);
  EXPECT_DOUBLE_EQ(e.Ergebnis.As_gesamt[1], -1.0);
}

// Wall of 20 cm, 1 m strip, d1 = 4 cm in both directions (0° and 90°),
// in-plane forces by the transformation after Thürlimann (EN 1992-1-1
// F.1 (3)): n1 = nx + |nxy|, n2 = ny + |nxy|, each split equally on the two
// faces: As per face = n/2/fyd (fyd = 43.478 kN/cm²).
//   (400, 0, 0):     n1 = 400 → 4.600;  n2 = 0   → 0
//   (0, 0, 200):     n1 = 200 → 2.300;  n2 = 200 → 2.300
//   (100, −50, 150): n1 = 250 → 2.875;  n2 = 100 → 1.150
TEST_F(Calc15, WallInPlaneForcesThroughLoadPreparation) {
  struct Fall {
    double nx, ny, nxy, As1, As2;
  };
  const Fall faelle[] = {{400.0, 0.0, 0.0, 4.600, 0.0}, {0.0, 0.0, 200.0, 2.300, 2.300},
                         {100.0, -50.0, 150.0, 2.875, 1.150}};
  for (const Fall& f : faelle) {
    Rechteck(20.0, 100.0, 4.0);
    e.Querschnittstyp = 6;
    e.Achsabstand_3 = e.Achsabstand_4 = 4.0;
    e.Bewehrungswinkel_2 = 90.0;
    e.Transformationsverfahren = 2;
    e.Optionen.Bemessungsart = 3;
    e.Lasten.Anzahl_Last15 = 0;
    ASSERT_EQ(Alloc_Last26_Speicher(&e.Lasten.Last26_Eintraege, 1), -1);
    e.Lasten.Anzahl_Last26 = 1;
    double* w = e.Lasten.Last26_Eintraege[0].Wert;
    w[0] = 1.0;
    w[4] = f.nx;
    w[5] = f.ny;
    w[6] = f.nxy;
    ASSERT_EQ(Init_Lasten_15(&e, &e.Lasten, 2, 2, 0), 1);
    ASSERT_EQ(e.Lasten.Anzahl_Last15, 2);
    for (int k = 0; k < 4; ++k) e.Optionen.As_Schicht[k] = 0.0001;
    e.Optionen.Bewehrungsgrad_grenz = 8.0;
    Destroy_Ulmo_Querschnitt(q);
    q = Create_Ulmo_Querschnitt(&e);
    ASSERT_NE(q, nullptr);
    ASSERT_EQ(Calc_15(&e, &q, 2, 4), 0) << f.nx;
    const double* As = e.Ergebnis.As_gesamt;
    EXPECT_NEAR(As[0], f.As1, 0.01) << f.nx;
    EXPECT_NEAR(As[1], f.As1, 0.01) << f.nx;
    EXPECT_NEAR(As[2], f.As2, 0.01) << f.nx;
    EXPECT_NEAR(As[3], f.As2, 0.01) << f.nx;
  }
}

// Robustness under DIN 1045-1 (minimum mode 1): the section 40 x 30 gets
// the cracking moments ±I/z·fctm = ±(160000/20)·2.9·1e-3 = ±23.2 kNm. The
// ordinary case bends with tension at the bottom, so only the positive
// robustness case stays (the load count drops by one). With fyk = 500 and
// z between 0.95·d and d (d = 35 cm) it needs
//   23.2/(0.35·50.0) = 1.33 to 23.2/(0.95·0.35·50.0) = 1.40 cm²,
// more than the 10 kNm of the ordinary case (about 0.7 cm²): layer 1 is
// raised to it, layer 2 stays at 0.
TEST_F(Calc15, RobustnessCaseRaisesTensionLayerOnly) {
  e.Material.EC2_NA = 0;
  e.Material.gamma_s = 1.15;
  Rechteck(40.0, 30.0, 5.0);
  e.Optionen.Bemessungsart = 1;
  e.Optionen.Mindestbewehrung = 1.0;
  Lasten({{1.0, 0.0, 10.0}, {1.0, 0.0, 0.0}, {1.0, 0.0, 0.0}});
  ASSERT_EQ(Lauf(), 0);
  EXPECT_EQ(e.Lasten.Anzahl_Last15, 2);
  EXPECT_NEAR(e.Lasten.Last15_Eintraege[1].Wert[2], 23.2, 1e-9);
  EXPECT_NEAR(e.Lasten.Last15_Eintraege[2].Wert[2], -23.2, 1e-9);
  EXPECT_LT(R(0).As[0], 0.8);
  EXPECT_GT(e.Ergebnis.As_erf[0], 1.33);
  EXPECT_LT(e.Ergebnis.As_erf[0], 1.40);
  EXPECT_NEAR(R(1).As_min[0], e.Ergebnis.As_erf[0], 1e-12);
  EXPECT_DOUBLE_EQ(e.Ergebnis.As_erf[1], 0.0);
}

// Mode 2: 1 cm² per face cannot carry M = 100 kNm; the bottom bar grows in
// steps of 0.1 cm² until a strain state exists. By hand the section needs
// μ = 0.1/(0.30·0.35²·17.0) = 0.160, ξ = 0.2175, z = 0.9095·35 = 31.8 cm,
// As = 100/(0.318·43.478) = 7.23 cm² (a little less with the top bars).
TEST_F(Calc15, StrainStateModeRaisesTensionBar) {
  Rechteck(40.0, 30.0, 5.0);
  e.Optionen.Bemessungsmodus = 2;
  Lasten({{1.0, 0.0, 100.0}});
  e.Optionen.Bewehrungsgrad_grenz = 8.0;
  Destroy_Ulmo_Querschnitt(q);
  q = Create_Ulmo_Querschnitt(&e);
  ASSERT_NE(q, nullptr);
  e.Optionen.As_Schicht[0] = e.Optionen.As_Schicht[1] = 1.0e-4;
  EXPECT_EQ(Calc_15(&e, &q, 1, 2), 0);
  EXPECT_GT(e.Optionen.As_vorh[1], 6.8);
  EXPECT_LT(e.Optionen.As_vorh[1], 7.4);
  EXPECT_NEAR(e.Optionen.As_vorh[0], 1.0, 1e-9);
  EXPECT_DOUBLE_EQ(R(0).gamma, 1.0);
  EXPECT_GT(R(0).eps_Rand_2, 0.0);
  EXPECT_DOUBLE_EQ(R(0).Druckseite_Winkel, 90.0);
}

TEST(Calc15Winkel, AngleFunctions) {
  EXPECT_DOUBLE_EQ(Make_Winkel_Positiv(-30.0), 330.0);
  EXPECT_DOUBLE_EQ(Make_Winkel_Positiv(400.0), 400.0);
  double a = 0, b = 0;
  // nx = 10, ny = 4, nxy = 3 in 0°, 90° and 45°: 10, 4, (10 + 4)/2 + 3 = 10.
  const double richtungen[][2] = {{0.0, 10.0}, {90.0, 4.0}, {45.0, 10.0}, {135.0, 4.0}};
  for (const auto& r : richtungen) {
    Calc_Richtungskraft(10.0, 4.0, 3.0, &a, r[0]);
    EXPECT_NEAR(a, r[1], 1e-12) << r[0];
  }
  // Share of 8 cm² of 0° in 60°: 8·cos²60° = 2.
  Calc_Richtungsanteil(8.0, 0.0, &a, 60.0);
  EXPECT_NEAR(a, 2.0, 1e-12);
  // Interpolation: at θa it is a; θa = θb = θ gives 0; midway the mean.
  Calc_Winkelinterpolation(3.0, 10.0, 7.0, 100.0, &a, 10.0);
  EXPECT_NEAR(a, 3.0, 1e-12);
  Calc_Winkelinterpolation(3.0, 40.0, 7.0, 40.0, &a, 40.0);
  EXPECT_DOUBLE_EQ(a, 0.0);
  Calc_Winkelinterpolation(3.0, 0.0, 7.0, 90.0, &a, 45.0);
  EXPECT_NEAR(a, 5.0, 1e-12);
  // Split of F = 6 in θ = 0 onto 0° and 90°: all on the first direction;
  // both directions perpendicular to θ: F on both.
  Calc_Richtungsaufteilung(6.0, 0.0, 0.0, 90.0, &a, &b);
  EXPECT_NEAR(a, 6.0, 1e-12);
  EXPECT_NEAR(b, 0.0, 1e-12);
  Calc_Richtungsaufteilung(6.0, 0.0, 90.0, -90.0, &a, &b);
  EXPECT_DOUBLE_EQ(a, 6.0);
  EXPECT_DOUBLE_EQ(b, 6.0);
  // θ = 45° between 0° and 90°: c1² = c2² = 1/2, D = 1/2: each F.
  Calc_Richtungsaufteilung(6.0, 45.0, 0.0, 90.0, &a, &b);
  EXPECT_NEAR(a * 0.5 + b * 0.5, 6.0, 1e-12);
}

// x = D/2: the compression segment covers half the circumference (θ = π/2),
// half of each longitudinal area counts for shear.
TEST(Calc15Winkel, CircleTensionShare) {
  EXPECT_NEAR(Get_Kreis_Zuganteil_15(25.0, 50.0), 0.5, 1e-12);
  EXPECT_DOUBLE_EQ(Get_Kreis_Zuganteil_15(0.0, 50.0), 1.0);
  EXPECT_DOUBLE_EQ(Get_Kreis_Zuganteil_15(50.0, 50.0), 0.0);
  // x = D/4: θ = arccos(1/2) = π/3, share 2/3.
  EXPECT_NEAR(Get_Kreis_Zuganteil_15(12.5, 50.0), 2.0 / 3.0, 1e-12);
}

}  // namespace
}  // namespace kuvo
