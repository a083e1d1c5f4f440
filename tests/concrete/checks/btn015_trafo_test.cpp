// Force transformation into reinforcement directions and the load
// preparation of plates and walls.
#include <gtest/gtest.h>

#include <cmath>

#include "concrete/checks/btn015_trafo.h"

namespace kuvo {
namespace {

// Orthogonal mesh (alpha 0, beta 90): T is the unit mapping with |n_xy|.
// Skew mesh alpha 0, beta 60: a force 1 along direction 2 alone has
// n_x = cos²60 = 0.25, n_y = sin²60 = 0.75, n_xy = sin60·cos60 = 0.4330127;
// the matrix must give it back as (X, Y, Z) = (0, 1, 0).
TEST(Trafo, MatrixOfOrthogonalAndSkewMeshes) {
  const double grad = std::atan(1.0) / 45.0;
  struct Fall {
    double a, b, nx, ny, nxy, X, Y, Z;
  };
  const Fall faelle[] = {
      {0.0, 90.0, 10.0, 5.0, 3.0, 10.0, 5.0, 3.0},
      {0.0, 90.0, 10.0, 5.0, -3.0, 10.0, 5.0, 3.0},  // Z never negative
      {0.0, 60.0, 0.25, 0.75, 0.4330127019, 0.0, 1.0, 0.0},
      {0.0, 60.0, 1.0, 0.0, 0.0, 1.0, 0.0, 0.0},      // force along direction 1
      {30.0, 30.0, 10.0, 5.0, 3.0, 0.0, 0.0, 0.0},    // parallel: zero matrix
  };
  for (const Fall& f : faelle) {
    double T[9];
    Make_Transformationsmatrix(f.a * grad, f.b * grad, T);
    double X, Y, Z;
    Apply_Transformationsmatrix(T, f.nx, f.ny, f.nxy, &X, &Y, &Z);
    EXPECT_NEAR(X, f.X, 1e-9) << f.a << "/" << f.b;
    EXPECT_NEAR(Y, f.Y, 1e-9) << f.a << "/" << f.b;
    EXPECT_NEAR(Z, f.Z, 1e-9) << f.a << "/" << f.b;
  }
}

// Orthogonal, tension-only (f = 1), by hand after Baumann:
// (10, 5, 3): |u1| > |u2| → u1 = 5, u2 = 10 (exchanged); acting load
//   r = (5 + 3, 10 + 3); reversed: u2 > t → w2 = 0, w1 = 9/10 − 5 < 0 → 0;
//   exchanged back: s1+ 13, s2+ 8, s1− = s2− = 0; c+ = 15 − 21 = −6,
//   c− = −15 − 0 = −15.
// (−10, 5, 3): exchanged u1 = 5, u2 = −10, negated u1 = −5, u2 = 10;
//   u1 < −t → r1 = 0, r2 = 10 + 9/5 = 11.8; reversed w2 = 0, w1 = 0.9 + 5 = 5.9;
//   back: s1+ 0, s2+ 5.9, s1− 11.8, s2− 0; c+ = −5 − 5.9 = −10.9,
//   c− = 5 − 11.8 = −6.8.
// EN 1992-1-1 (6.92) gives the same six values for both.
TEST(Trafo, BaumannAndEc2TensionOnly) {
  struct Fall {
    double nx, ny, nxy;
    double s[6];
  };
  const Fall faelle[] = {
      {10.0, 5.0, 3.0, {13.0, 8.0, 0.0, 0.0, -6.0, -15.0}},
      {-10.0, 5.0, 3.0, {0.0, 5.9, 11.8, 0.0, -10.9, -6.8}},
      {0.0, 0.0, 0.0, {0.0, 0.0, 0.0, 0.0, 0.0, 0.0}},
  };
  for (const Fall& f : faelle) {
    double b[6], c[6];
    Calc_Transformation_Baumann(f.nx, f.ny, f.nxy, 0.0, 90.0, &b[0], &b[1], &b[2], &b[3], &b[4], &b[5], 1);
    Calc_Transformation_EC2(f.nx, f.ny, f.nxy, 0.0, 90.0, &c[0], &c[1], &c[2], &c[3], &c[4], &c[5], 1);
    for (int i = 0; i < 6; ++i) {
      EXPECT_NEAR(b[i], f.s[i], 1e-9) << "Baumann " << f.nx << " value " << i;
      EXPECT_NEAR(c[i], f.s[i], 1e-9) << "EC 2 " << f.nx << " value " << i;
    }
  }
  // Any pair of directions: both methods agree (skew mesh 20°/70°).
  double b[6], c[6];
  Calc_Transformation_Baumann(4.0, -7.0, 2.5, 20.0, 70.0, &b[0], &b[1], &b[2], &b[3], &b[4], &b[5], 1);
  Calc_Transformation_EC2(4.0, -7.0, 2.5, 20.0, 70.0, &c[0], &c[1], &c[2], &c[3], &c[4], &c[5], 1);
  for (int i = 0; i < 6; ++i) EXPECT_NEAR(b[i], c[i], 1e-9) << i;
}

// One sign, compression kept, (−10, 5, 3) orthogonal:
// EC 2: X + Z = −7 < 0 → X − Z = −13; Y + Z = 8; c = −5 + 7 − 8 = −6.
// Baumann: r1 = −7 < 0 → r1 = 0, r2 = 5 + 9/10 = 5.9; residual ρx = −10,
//   ρy = 5 − 5.9 = −0.9, ρxy = 3: R = √(0.25·9.1² + 9) = 5.45,
//   σII = −5.45 − 5.45 = −10.9; r1 = min(σ1 = −10, −10.9) = −10.9; c = −10.9.
TEST(Trafo, CompressionKept) {
  double s[6];
  Calc_Transformation_EC2(-10.0, 5.0, 3.0, 0.0, 90.0, &s[0], &s[1], &s[2], &s[3], &s[4], &s[5], 0);
  const double ec2[6] = {-13.0, 8.0, -13.0, 8.0, -6.0, -6.0};
  for (int i = 0; i < 6; ++i) EXPECT_NEAR(s[i], ec2[i], 1e-9) << i;
  Calc_Transformation_Baumann(-10.0, 5.0, 3.0, 0.0, 90.0, &s[0], &s[1], &s[2], &s[3], &s[4], &s[5], 0);
  const double baumann[6] = {-10.9, 5.9, -10.9, 5.9, -10.9, -10.9};
  for (int i = 0; i < 6; ++i) EXPECT_NEAR(s[i], baumann[i], 1e-9) << i;
}

// Thürlimann, orthogonal, n = (10, 5, 3), m = (20, 0, 4):
// n1± = 10 ± 3, n2± = 5 ± 3; m1+ = 24, m1− = −(20 − 4) = −16, m2+ = 4,
// m2− = −(0 − 4) = 4; cn+ = 15 − 13 − 8 = −6, cn− = 15 − 7 − 2 = 6,
// cm+ = 20 − 24 − 4 = −8, cm− = −(20 − 16 + 4) = −8.
TEST(Trafo, Thuerlimann) {
  double w[16];
  double* r[16];
  for (int i = 0; i < 16; ++i) r[i] = &w[i];
  Calc_Transformation_Thuerlimann(10.0, 5.0, 3.0, 20.0, 0.0, 4.0, 0.0, 90.0, r);
  const double erwartet[16] = {13, 7, 24, 8, 2, 4, 13, 7, -16, 8, 2, 4, -6, -8, 6, -8};
  for (int i = 0; i < 16; ++i) EXPECT_NEAR(w[i], erwartet[i], 1e-9) << i;
}

// Sine rule: θ on direction 1 → (v, 0); θ = 45 in an orthogonal mesh →
// v·√½ each; parallel directions → (v, v).
TEST(Trafo, ShearSplit) {
  struct Fall {
    double theta, a1, a2, o1, o2;
  };
  const double h = std::sqrt(0.5) * 10.0;
  const Fall faelle[] = {{0.0, 0.0, 90.0, 10.0, 0.0}, {45.0, 0.0, 90.0, h, h},
                         {30.0, 30.0, 30.0, 10.0, 10.0}, {90.0, 0.0, 90.0, 0.0, 10.0}};
  for (const Fall& f : faelle) {
    double o1, o2;
    Split_Schubkraft(10.0, f.theta, f.a1, f.a2, &o1, &o2);
    EXPECT_NEAR(o1, f.o1, 1e-9) << f.theta;
    EXPECT_NEAR(o2, f.o2, 1e-9) << f.theta;
  }
  EXPECT_DOUBLE_EQ(Make_Winkel_Positiv(-30.0), 330.0);
  EXPECT_DOUBLE_EQ(Make_Winkel_Positiv(400.0), 400.0);
}

// ---------------------------------------------------------------------------
// Load preparation

class Lastvorbereitung : public ::testing::Test {
 protected:
  void SetUp() override {
    e.Bewehrungswinkel_1 = 0.0;
    e.Bewehrungswinkel_2 = 90.0;
    liste.Anzahl_Last26 = 1;
    ASSERT_EQ(Alloc_Last26_Speicher(&liste.Last26_Eintraege, 2), -1);
  }
  void TearDown() override {
    Init0_Last15_Struct(&liste);
    Init0_Result15_Struct(&e.Ergebnis.Result15_Speicher);
  }
  double* Fall(int i) { return liste.Last26_Eintraege[i].Wert; }
  const double* Eintrag(int j) const { return liste.Last15_Eintraege[j].Wert; }
  Btn015_Eingabe e;
  Lasten15_Kopf liste;
};

TEST_F(Lastvorbereitung, EmptyListLeavesEverythingAlone) {
  liste.Anzahl_Last26 = 0;
  EXPECT_EQ(Init_Lasten_15(&e, &liste, 4, 0, 0), 0);
  EXPECT_EQ(liste.Anzahl_Last15, 0);
  EXPECT_EQ(liste.Last15_Eintraege, nullptr);
  EXPECT_EQ(e.Ergebnis.Result15_Speicher, nullptr);
}

// Kind 5, Baumann, m_x = 20: entries m = 20, 0, 0, 0 (the reversed load
// needs nothing), field 20 = min(c+ = 0, c− = −20) = −20.
TEST_F(Lastvorbereitung, PlateBendingAlongDirectionOne) {
  e.Querschnittstyp = 5;
  e.Transformationsverfahren = 0;
  double* f = Fall(0);
  f[0] = 1.0;
  f[4] = 20.0;
  f[7] = 1.35;
  f[8] = 6.0;  // v_x
  EXPECT_EQ(Init_Lasten_15(&e, &liste, 4, 0, 0), 1);
  ASSERT_EQ(liste.Anzahl_Last15, 4);
  const double m[4] = {20.0, 0.0, 0.0, 0.0};
  for (int j = 0; j < 4; ++j) {
    EXPECT_NEAR(Eintrag(j)[2], m[j], 1e-9) << j;
    EXPECT_EQ(Eintrag(j)[4], 0.0);
    EXPECT_EQ(Eintrag(j)[5], 90.0);
  }
  EXPECT_DOUBLE_EQ(Eintrag(0)[6], 1.35);
  EXPECT_NEAR(Eintrag(0)[7], 6.0, 1e-9);  // shear only where a face carries a force
  EXPECT_EQ(Eintrag(1)[7], 0.0);
  EXPECT_NEAR(f[19], -20.0, 1e-9);
  EXPECT_NEAR(f[13], 20.0, 1e-9);  // principal values written back
  EXPECT_NE(e.Ergebnis.Result15_Speicher, nullptr);
}

// All principal values zero, v = 10 along alpha: first half 10, rest 0,
// result 0. Mode 1 drops shear and safety factor.
TEST_F(Lastvorbereitung, ShearOnlyCase) {
  e.Querschnittstyp = 5;
  double* f = Fall(0);
  f[7] = 1.5;
  f[8] = 10.0;
  EXPECT_EQ(Init_Lasten_15(&e, &liste, 4, 0, 0), 0);
  const double v[4] = {10.0, 10.0, 0.0, 0.0};
  for (int j = 0; j < 4; ++j) {
    EXPECT_NEAR(Eintrag(j)[7], v[j], 1e-9) << j;
    EXPECT_EQ(Eintrag(j)[6], 1.5);
  }
  EXPECT_EQ(Init_Lasten_15(&e, &liste, 4, 0, 1), 0);
  for (int j = 0; j < 4; ++j) {
    EXPECT_EQ(Eintrag(j)[6], 0.0);
    EXPECT_EQ(Eintrag(j)[7], 0.0);
  }
}

// Principal form (10, −5, 30°) ≡ components (6.25, −1.25, 6.4952):
// n_x = 10·0.75 − 5·0.25 = 6.25, n_y = 10·0.25 − 5·0.75 = −1.25,
// n_xy = 7.5·sin 60° = 6.4952. A wall (kind 6, Thürlimann) gives the
// same entries from both.
TEST_F(Lastvorbereitung, PrincipalAndComponentFormAgree) {
  e.Querschnittstyp = 6;
  e.Transformationsverfahren = 2;
  liste.Anzahl_Last26 = 2;
  Fall(0)[4] = 6.25;
  Fall(0)[5] = -1.25;
  Fall(0)[6] = 7.5 * std::sin(std::atan(1.0) * 4.0 / 3.0);
  ASSERT_EQ(Init_Lasten_15(&e, &liste, 2, 0, 1), 1);
  EXPECT_NEAR(Fall(0)[13], 10.0, 1e-9);
  EXPECT_NEAR(Fall(0)[14], -5.0, 1e-9);
  EXPECT_NEAR(Fall(0)[15], 30.0, 1e-9);
  const double n1 = Eintrag(0)[1], n2 = Eintrag(1)[1];
  // Thürlimann: n1+ = 6.25 + 6.4952 = 12.7452, n2+ = −1.25 + 6.4952 = 5.2452.
  EXPECT_NEAR(n1, 12.7452, 1e-4);
  EXPECT_NEAR(n2, 5.2452, 1e-4);

  e.Lastwinkel_vorhanden = 1;
  Fall(1)[4] = 10.0;
  Fall(1)[5] = -5.0;
  Fall(1)[6] = 30.0;
  Fall(0)[4] = 10.0;
  Fall(0)[5] = -5.0;
  Fall(0)[6] = 30.0;
  ASSERT_EQ(Init_Lasten_15(&e, &liste, 2, 0, 1), 1);
  EXPECT_NEAR(Eintrag(0)[1], n1, 1e-9);
  EXPECT_NEAR(Eintrag(1)[1], n2, 1e-9);
  EXPECT_NEAR(Eintrag(2)[1], n1, 1e-9);
}

TEST_F(Lastvorbereitung, DirectionsFromReferencePoints) {
  e.Querschnittstyp = 5;
  e.Richtungsart = 1;
  e.Bezugspunkt_2_y = 1.0;
  Fall(0)[4] = 5.0;
  Init_Lasten_15(&e, &liste, 4, 0, 1);
  EXPECT_NEAR(Eintrag(0)[4], 90.0, 1e-9);
  EXPECT_NEAR(Eintrag(0)[5], 90.0, 1e-9);
  e.Bezugspunkt_2_y = 0.0;  // P0 = P1
  Init_Lasten_15(&e, &liste, 4, 0, 1);
  EXPECT_EQ(Eintrag(0)[4], 0.0);
  // EC 2 method: beta 90 whatever is given.
  e.Richtungsart = 0;
  e.Transformationsverfahren = 1;
  e.Bewehrungswinkel_2 = 60.0;
  Init_Lasten_15(&e, &liste, 4, 0, 1);
  EXPECT_EQ(Eintrag(0)[5], 90.0);
}

// Shell (kind 7), no transformation, n = (8, 3, 0), m = (4, 2, 0): n1− equals
// n1+ and is set to 0, so entries 2 and 4 carry n = 0.
TEST_F(Lastvorbereitung, ShellEntries) {
  e.Querschnittstyp = 7;
  e.Transformationsverfahren = 3;
  double* f = Fall(0);
  f[1] = 8.0;
  f[2] = 3.0;
  f[4] = 4.0;
  f[5] = 2.0;
  ASSERT_EQ(Init_Lasten_15(&e, &liste, 8, 0, 1), 1);
  const double n[8] = {8, 0, 0, 0, 3, 0, 0, 0};
  const double m[8] = {4, 4, 0, 0, 2, 2, 0, 0};
  for (int j = 0; j < 8; ++j) {
    EXPECT_NEAR(Eintrag(j)[1], n[j], 1e-9) << j;
    EXPECT_NEAR(Eintrag(j)[2], m[j], 1e-9) << j;
  }
  // concrete: cn+ = min(8, 3) = 3 (not negative → min(n1+, n2+)), cn− = min(0, 0) = 0
  EXPECT_NEAR(f[18], 0.0, 1e-9);
  EXPECT_NEAR(f[19], 0.0, 1e-9);  // min(cm+ = 2, cm− = 0)
}

}  // namespace
}  // namespace kuvo
