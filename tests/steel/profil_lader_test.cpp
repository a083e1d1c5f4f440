// Shape builders, stresses, the profile loader and the PLAV reader.
//
// c/t of IPE 300 (EN 1993-1-1 Table 5.2; h 30, b 15, t_w 0.71, t_f 1.07, r 1.5 cm):
//   flange outstand c = b/2 − t_w/2 − r = 7.5 − 0.355 − 1.5 = 5.645 cm; c/t_f = 5.645/1.07 = 5.276
//   web c = h − 2 t_f − 2 r = 30 − 2.14 − 3.0 = 24.86 cm; c/t_w = 24.86/0.71 = 35.01
//   with r <= 0.01 the corner is min(t_f, t_w) = 0.71: flange (7.145 − 0.71)/1.07 = 6.014
// Flange slope 14 %: β = ½·atan(0.14) = 3.985°.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "profil_fixture.h"
#include "steel/plav.h"
#include "steel/profil.h"
#include "steel/profil_lader.h"
#include "steel/sonder.h"
#include "thinwalled/dwqb_stress.h"

namespace kuvo::test {
namespace {

using Profil_Form = Profil_Test;

float Ipe300[36] = {30.0f, 15.0f, 0.71f, 1.07f};

TEST_F(Profil_Form, IPE300RatiosAfterTable52) {
  Ipe300[25] = 1.5f;
  Init_DWQB_Querschnitt(dwqb);
  Profil_Linienmodell m{};
  Build_Profil_Standard(Bib(), dwqb, 1, "IPE300", Ipe300, &m);
  ASSERT_EQ(m.line_count, 5);
  EXPECT_EQ(m.node_count, 6);
  EXPECT_EQ(m.part_points_laid_out, 1);
  EXPECT_NEAR(m.ratio[0], 5.276, 0.001);
  EXPECT_NEAR(m.ratio[2], 35.01, 0.01);
  EXPECT_EQ(m.code[2], kTeil_Innen);
  Ipe300[25] = 0.01f;
  Init_DWQB_Querschnitt(dwqb);
  Build_Profil_Standard(Bib(), dwqb, 1, "IPE300", Ipe300, &m);
  EXPECT_NEAR(m.ratio[0], (7.5 - 0.355 - 0.71) / 1.07, 1e-4);
}

TEST_F(Profil_Form, RoundTubeSixteenNodesFromNode9) {
  const float tube[36] = {16.83f, 0.0f, 0.63f};
  Init_DWQB_Querschnitt(dwqb);
  Profil_Linienmodell m{};
  Build_Profil_Standard(Bib(), dwqb, 0, "RO168", tube, &m);
  ASSERT_EQ(m.node_count, 16);
  ASSERT_EQ(m.line_count, 16);
  EXPECT_EQ(m.line_start[0], 8);   // 9 -> 8
  EXPECT_EQ(m.line_start[8], 8);   // 9 -> 10
  EXPECT_EQ(m.line_end[15], 0);    // 16 -> 1
  // nodes 1 and 9 are the ends of the vertical diameter
  EXPECT_NEAR(m.node_y[0], m.node_y[8], 1e-5);
  EXPECT_NEAR(std::fabs(m.node_z[0] - m.node_z[8]), 16.83 - 0.63, 1e-4);
  EXPECT_EQ(m.code[3], kTeil_Rohr);
  EXPECT_NEAR(m.ratio[3], 16.83 / 0.63, 1e-4);
}

TEST_F(Profil_Form, AngleWithoutSecondThickness) {
  const float angle[36] = {10.0f, 8.0f, 1.0f, 0.0f};
  Profil_Linienmodell m{};
  Build_Profil_Standard(Bib(), dwqb, 0, "L100", angle, &m);
  ASSERT_EQ(m.line_count, 2);
  EXPECT_FLOAT_EQ(m.line_t[1], 1.0f);
  EXPECT_NEAR(m.ratio[0], (10 - 0.5 - 1) / 1.0, 1e-6);
  EXPECT_NEAR(m.ratio[1], (8 - 0.5 - 1) / 1.0, 1e-6);
  // shift (t1/2, t2/2) and the turn: the corner node at (−0.5, −0.5)
  EXPECT_FLOAT_EQ(m.node_y[1], -0.5f);
  EXPECT_FLOAT_EQ(m.node_z[1], -0.5f);
}

TEST_F(Profil_Form, Q31WithP2ZeroUsesSmallValue) {
  const float q[36] = {0, 1.0f, 0.0f, 0, 20.0f, 1.5f, 1.2f, 30.0f};
  Profil_Linienmodell m{};
  Build_Profil_Standard(Bib(), dwqb, 0, "Q31-A", q, &m);
  ASSERT_EQ(m.node_count, 10);
  ASSERT_EQ(m.line_count, 10);
  EXPECT_NEAR(m.node_y[1], 10.0 - 0.001, 1e-4);  // turned: −(−(p4/2 − p2))
  EXPECT_NEAR(m.ratio[0], (0.001 - 0.3) / 1.0, 1e-6);
  EXPECT_DOUBLE_EQ(m.ratio[5], m.ratio[0]);
}

TEST_F(Profil_Form, ShapeOfTheName) {
  struct Case {
    const char* name;
    int form;
  };
  const Case cases[] = {{"IPE300", 1}, {"DIL", 1},  {"1/2IPE", 2}, {"\xAB" "HEA", 2}, {"TB20", 2},
                        {"MSH", 4},    {"QR10", 4}, {"RR10", 4},   {"RO10", 7},       {"Q23x", 9},
                        {"Q24", 10},   {"Q22", 13}, {"Q31", 8},    {"XYZ", -1},       {"UPN", 3}};
  for (const Case& c : cases) EXPECT_EQ(Get_Profil_Form(Bib(), 0, c.name), c.form) << c.name;
}

// ---------------------------------------------------------------------------
// 7.237 builders

TEST(Profil_Sonder, FlangeSlope14Percent) {
  const Flange_Slope f = Calc_Flange_Slope(10.0, 1.0, 5.0, 14.0);
  EXPECT_NEAR(f.rotation_deg, 0.5 * std::atan(0.14) * 180.0 / M_PI, 1e-9);
  EXPECT_NEAR(f.rotation_deg, 3.985, 0.001);
  // nominal thickness at b/4 from the tip (q = 0.5): mean of tip and root
  EXPECT_NEAR((f.half_tip + f.half_root), 1.0, 1e-12);
  EXPECT_LT(f.half_tip, 0.5);
  const Flange_Slope none = Calc_Flange_Slope(10.0, 1.0, 5.0, 0.0);
  EXPECT_EQ(none.t_tip, 1.0);
  EXPECT_EQ(none.rotation_deg, 0.0);
}

NewProfilData Record(char letter, int series, std::initializer_list<std::pair<int, float>> values) {
  NewProfilData r{};
  r.type_letter = letter;
  r.series = series;
  for (const auto& [i, v] : values) r.values[i] = v;
  return r;
}

TEST(Profil_Sonder, ChannelSeries15NominalThicknessPosition) {
  // c0 = 30 cm keeps e = b/2, c0 above 30 cm takes e = L/2: the tip gets thicker
  const NewProfilData at = Record('U', 15, {{0, 30.0f}, {1, 10.0f}, {2, 1.0f}, {3, 1.6f}, {37, 8.0f}});
  const NewProfilData above = Record('U', 15, {{0, 32.0f}, {1, 10.0f}, {2, 1.0f}, {3, 1.6f}, {37, 8.0f}});
  Sonderquerschnitt* a = Create_Profil_Sonderquerschnitt(&at);
  Sonderquerschnitt* b = Create_Profil_Sonderquerschnitt(&above);
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  const Flange_Slope fa = Calc_Flange_Slope(9.5, 1.6, 5.0, 8.0);
  const Flange_Slope fb = Calc_Flange_Slope(9.5, 1.6, 4.75, 8.0);
  EXPECT_NEAR(a->nodes[0]->z, fa.half_tip, 1e-6);
  EXPECT_NEAR(b->nodes[0]->z, fb.half_tip, 1e-6);
  EXPECT_GT(b->nodes[0]->z, a->nodes[0]->z);
  Free_Sonderquerschnitt(a);
  Free_Sonderquerschnitt(b);
}

TEST(Profil_Sonder, AngleOuterRadiiOnlyForSeries60) {
  const NewProfilData s60 = Record('L', 60, {{0, 10.0f}, {1, 10.0f}, {2, 1.0f}, {26, 1.2f}, {27, 0.6f}, {28, 0.3f}});
  NewProfilData s20 = s60;
  s20.series = 20;
  Sonderquerschnitt* a = Create_Profil_Sonderquerschnitt(&s60);
  Sonderquerschnitt* b = Create_Profil_Sonderquerschnitt(&s20);
  EXPECT_FLOAT_EQ(a->lines[0]->r_end_right, 0.3f);
  EXPECT_FLOAT_EQ(a->lines[0]->r_start_right, 0.6f);
  EXPECT_EQ(b->lines[0]->r_end_right, 0.0);
  EXPECT_EQ(b->lines[0]->r_start_right, 0.0);
  EXPECT_FLOAT_EQ(b->lines[0]->r_end_left, 1.2f);
  EXPECT_EQ(a->nodes[1]->uses, 2);
  Free_Sonderquerschnitt(a);
  Free_Sonderquerschnitt(b);
  const NewProfilData neg = Record('L', 20, {{0, 10.0f}, {1, 10.0f}, {2, 1.0f}, {26, -1.0f}});
  Sonderquerschnitt* c = Create_Profil_Sonderquerschnitt(&neg);
  EXPECT_EQ(c->lines[0]->r_end_left, 0.0);
  Free_Sonderquerschnitt(c);
  const NewProfilData other = Record('O', 57, {{0, 2.0f}});
  EXPECT_EQ(Create_Profil_Sonderquerschnitt(&other), nullptr);
}

TEST(Profil_Sonder, EllipseArcsMeetOnTheEllipse) {
  double x = 0, y = 0, ax = 0, cy = 0;
  Calc_Ellipse_Arcs(5.0, 10.0, &x, &y, &ax, &cy);
  EXPECT_GT(x, 0.0);
  EXPECT_LT(x, 10.0);
  EXPECT_NEAR(x * x / 100.0 + y * y / 25.0, 1.0, 1e-9);
  EXPECT_DOUBLE_EQ(ax, 10.0 - x);
  EXPECT_DOUBLE_EQ(cy, 5.0 - y);
  // a circle ends too (bounded secant)
  Calc_Ellipse_Arcs(5.0, 5.0, &x, &y, &ax, &cy);
  EXPECT_NEAR(x * x + y * y, 25.0, 1e-9);
}

TEST(Profil_Sonder, SettersRejectIndicesOutOfRange) {
  Sonderquerschnitt* s = Create_Sonderquerschnitt(2, 1);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(Set_Sonderquerschnitt_Knoten(s, 2, 0, 0), 0);
  EXPECT_EQ(Set_Sonderquerschnitt_Linie(s, 0, 0, 2, 0, 1, 1, 0, 0, 0, 0, 0, 0), 0);
  EXPECT_EQ(s->nodes[0]->uses, 0);
  EXPECT_EQ(Set_Sonderquerschnitt_Linie(s, 0, 0, 1, 0, 1, 1, 0, 0, 0, 0, 0, 0), 1);
  EXPECT_EQ(s->nodes[1]->uses, 1);
  Free_Sonderquerschnitt(s);
  Free_Sonderquerschnitt(nullptr);
}

// ---------------------------------------------------------------------------
// Stresses

class Profil_Spannung : public Profil_Test {
 protected:
  // Two points with unit coefficients of M_eta (point 0 and 1) and N.
  void Layout(int kind, double angle = 0.0) {
    Clear_DWQB_Spannungspunkte(dwqb);
    DWQB_Spannungspunkte& L = Get_DWQB_Spannungspunkte(dwqb);
    L.loaded_kind = kind;
    L.point_count = 2;
    L.M_eta[0] = 1.0;
    L.M_eta[1] = -1.0;
    L.M_zeta[0] = 1.0;
    L.V_eta[0] = 1.0;
    L.V_zeta[0] = 1.0;
    L.angle = angle;
    L.cos_a = std::cos(angle);
    L.sin_a = std::sin(angle);
  }
};

TEST_F(Profil_Spannung, Kind7TakesTheResultantMoment) {
  Layout(7);
  const Profil_Spannungen_Ergebnis r = Calc_Profil_Spannungen(dwqb, 0, 0, 0, 0, 3.0, 4.0, 0, 0);
  EXPECT_DOUBLE_EQ(r.Punkt_Sigma(0), 5.0);  // M_y 5, M_z 0
  EXPECT_DOUBLE_EQ(r.Punkt_Sigma(1), -5.0);
  double N = 0, Vy = 3, Vz = 4, T = -2, My = 3, Mz = 4, Tw = 0, Mw = 0;
  Transform_Profil_Schnittgroessen(N, Vy, Vz, T, My, Mz, Tw, Mw, 0.0, 7);
  EXPECT_DOUBLE_EQ(My, 5.0);
  EXPECT_DOUBLE_EQ(Mz, 0.0);
  EXPECT_DOUBLE_EQ(Vz, 5.0);
  EXPECT_DOUBLE_EQ(Vy, 0.0);
  EXPECT_DOUBLE_EQ(T, 2.0);
}

TEST_F(Profil_Spannung, Kind4SmallAngleUnchanged) {
  Layout(4, 0.0005);
  Get_DWQB_Querschnitt(dwqb).values[9] = 100.0;
  Get_DWQB_Querschnitt(dwqb).values[11] = 30.0;
  const Profil_Spannungen_Ergebnis r = Calc_Profil_Spannungen(dwqb, 0, 0, 0, 0, 3.0, 4.0, 0, 0);
  EXPECT_DOUBLE_EQ(r.Punkt_Sigma(0), 7.0);  // 3·1 + 4·1
}

TEST_F(Profil_Spannung, TiesKeepTheFirstAndNoPointsGiveZeros) {
  Layout(1);
  DWQB_Spannungspunkte& L = Get_DWQB_Spannungspunkte(dwqb);
  L.point_count = 3;
  L.N[0] = L.N[1] = L.N[2] = 1.0;
  L.M_eta[0] = L.M_eta[1] = L.M_eta[2] = 0.0;
  L.M_zeta[0] = 0.0;
  const Profil_Spannungen_Ergebnis r = Calc_Profil_Spannungen(dwqb, 2.0, 0, 0, 0, 0, 0, 0, 0);
  EXPECT_EQ(r.i_sigma_max, 0);
  EXPECT_EQ(r.i_sigma_min, 0);
  EXPECT_EQ(r.i_sigma_abs_max, 0);
  EXPECT_DOUBLE_EQ(r.sigma_v_max, 2.0);
  L.point_count = 0;
  EXPECT_EQ(Calc_Profil_Spannungen(dwqb, 2.0, 0, 0, 0, 0, 0, 0, 0).sigma_max, 0.0);
  // no section loaded: all forces 0
  Layout(0);
  EXPECT_EQ(Calc_Profil_Spannungen(dwqb, 2.0, 1, 1, 1, 1, 1, 1, 1).Punkt_Sigma(0), 0.0);
}

TEST_F(Profil_Spannung, PartRatioAtLeastOne) {
  Layout(1);
  DWQB_Spannungspunkte& L = Get_DWQB_Spannungspunkte(dwqb);
  L.line_count = 1;
  L.part_code[0] = kTeil_Frei_Anfang;
  L.c_t[0] = 0.4;
  L.part_points[0][0] = 0;
  L.part_points[0][1] = 1;
  const Profil_Spannungen_Ergebnis r = Calc_Profil_Spannungen(dwqb, 0, 0, 0, 0, 2.0, 0, 0, 0);
  double ct = 0, s0 = 0, s1 = 0;
  EXPECT_EQ(Get_Linie_Teilart(dwqb, r, 0, &ct, &s0, &s1), kTeil_Frei_Anfang);
  EXPECT_EQ(ct, 1.0);
  EXPECT_DOUBLE_EQ(s0, 20.0);   // kN/cm² to N/mm²
  EXPECT_DOUBLE_EQ(s1, -20.0);
  EXPECT_EQ(Get_Linie_Teilart(dwqb, r, 1, &ct, &s0, &s1), kTeil_Keine);
  EXPECT_EQ(ct, 0.0);
  EXPECT_EQ(Get_Linie_Teilart(dwqb, r, -1, nullptr, nullptr, nullptr), kTeil_Keine);
}

// ---------------------------------------------------------------------------
// Loader

using Profil_Lader = Profil_Test;

Profil_Satz_Kopf Database(int number) { return Profil_Satz_Kopf{2, 5, 0, number, 0, 0, 0}; }

TEST_F(Profil_Lader, IPE300LoadsWithDatabaseValuesAndRepeatsAtNoCost) {
  const Profil_Satz_Kopf s = Database(1);
  const char* key = "    IPE300                             ";
  ASSERT_EQ(Load_DWQB_Profil_Ohne_Versatz(Bib(), dwqb, &s, key, nullptr, 4, nullptr, nullptr), 0);
  EXPECT_EQ(Get_Profil_Geladene_Art(dwqb), 4);
  const double* v = Get_DWQB_Querschnitt(dwqb).values;
  EXPECT_NEAR(v[0], 53.81, 0.01);   // A from the database
  EXPECT_NEAR(v[8], 20.12, 0.01);   // I_t
  EXPECT_NEAR(v[14], 8356, 0.6);    // I_eta
  EXPECT_EQ(Get_DWQB_Querschnitt(dwqb).line_count, 5);
  EXPECT_EQ(Get_DWQB_Spannungspunkte(dwqb).part_points[2][1], 33 * 3 - 3);
  const int reads = Bib().Datei_Reads();
  EXPECT_EQ(Load_DWQB_Profil_Ohne_Versatz(Bib(), dwqb, &s, key, nullptr, 4, nullptr, nullptr), 0);
  EXPECT_EQ(Bib().Datei_Reads(), reads);
  // the classification of the web: c/t 35.01
  double ct = 0;
  EXPECT_EQ(Get_Linie_Teilart(dwqb, Profil_Spannungen_Ergebnis{}, 2, &ct, nullptr, nullptr), kTeil_Innen);
  EXPECT_NEAR(ct, 35.01, 0.01);
}

TEST_F(Profil_Lader, FailedLoadAnswersOneUntilReset) {
  // A name of no shape builds an empty model: the analysis fails.
  const Profil_Satz_Kopf s = Database(0);
  const char* key = "    XYZ";
  const int first = Load_DWQB_Profil_Ohne_Versatz(Bib(), dwqb, &s, key, nullptr, 4, nullptr, nullptr);
  EXPECT_GT(first, 0);
  EXPECT_EQ(Get_Profil_Geladene_Art(dwqb), 0);
  EXPECT_EQ(Load_DWQB_Profil_Ohne_Versatz(Bib(), dwqb, &s, key, nullptr, 4, nullptr, nullptr), 1);
  Reset_Profil_Cache(dwqb);
  EXPECT_EQ(Load_DWQB_Profil_Ohne_Versatz(Bib(), dwqb, &s, key, nullptr, 4, nullptr, nullptr), first);
}

TEST_F(Profil_Lader, ResetRebuilds) {
  const Profil_Satz_Kopf s = Database(1);
  ASSERT_EQ(Load_DWQB_Profil_Ohne_Versatz(Bib(), dwqb, &s, "    HEB200", nullptr, 4, nullptr, nullptr), 0);
  Init_DWQB_Querschnitt(dwqb);  // someone else used the analysis
  EXPECT_EQ(Load_DWQB_Profil_Ohne_Versatz(Bib(), dwqb, &s, "    HEB200", nullptr, 4, nullptr, nullptr), 0);
  EXPECT_EQ(Get_DWQB_Querschnitt(dwqb).line_count, 0);  // no work done
  Reset_Profil_Cache(dwqb);
  EXPECT_EQ(Load_DWQB_Profil_Ohne_Versatz(Bib(), dwqb, &s, "    HEB200", nullptr, 4, nullptr, nullptr), 0);
  EXPECT_EQ(Get_DWQB_Querschnitt(dwqb).line_count, 5);
  EXPECT_NEAR(Get_DWQB_Querschnitt(dwqb).values[0], 78.08, 0.01);
}

// Flat bar FL100X10 (b 10, t 1 cm): A = 10 cm², W_y = 10·1²/6 = 1.667 cm³;
// kinds 1 and 2 become 5 and 6; under M_y alone the two points at z max
// carry the same stress.
TEST_F(Profil_Lader, FlatBarKindsRemapped) {
  const Profil_Satz_Kopf s = Database(1);
  struct Case {
    int kind, loaded;
  };
  for (const Case c : {Case{1, 5}, Case{2, 6}, Case{3, 3}}) {
    Reset_Profil_Cache(dwqb);
    ASSERT_EQ(Load_DWQB_Profil_Ohne_Versatz(Bib(), dwqb, &s, "    FL100X10", nullptr, c.kind, nullptr, nullptr), 0);
    EXPECT_EQ(Get_Profil_Geladene_Art(dwqb), c.loaded);
  }
  Reset_Profil_Cache(dwqb);
  ASSERT_EQ(Load_DWQB_Profil_Ohne_Versatz(Bib(), dwqb, &s, "    FL100X10", nullptr, 1, nullptr, nullptr), 0);
  EXPECT_NEAR(Get_DWQB_Querschnitt(dwqb).values[0], 10.0, 1e-5);
  const Profil_Spannungen_Ergebnis r = Calc_Profil_Spannungen(dwqb, 0, 0, 0, 0, 1.0, 0, 0, 0);
  EXPECT_NEAR(r.Punkt_Sigma(0), 1.0 / (10.0 / 6.0), 1e-5);
  EXPECT_DOUBLE_EQ(r.Punkt_Sigma(0), r.Punkt_Sigma(1));
  EXPECT_DOUBLE_EQ(r.Punkt_Sigma(2), r.Punkt_Sigma(3));
  EXPECT_NEAR(r.Punkt_Sigma(2), -0.6, 1e-5);
}

// A bar asked for with another stress-point kind is laid out anew, not
// taken from the kept request: FL100X10 (b 10, t 1 cm) with kind 3 has two
// points at z = ±0.5 cm on y = 0; with kind 1 (→ 5) four points at
// (±5, ±0.5) and the shear coefficient of a solid section 1.5/A = 0.15 1/cm²;
// back to kind 3, two points again. The order of the requests must not matter.
TEST_F(Profil_Lader, SameBarWithAnotherKindIsLaidOutAnew) {
  const Profil_Satz_Kopf s = Database(1);
  Reset_Profil_Cache(dwqb);
  for (const int kind : {3, 1, 3}) {
    ASSERT_EQ(Load_DWQB_Profil_Ohne_Versatz(Bib(), dwqb, &s, "    FL100X10", nullptr, kind, nullptr, nullptr), 0)
        << kind;
    const DWQB_Spannungspunkte& L = Get_DWQB_Spannungspunkte(dwqb);
    if (kind == 3) {
      EXPECT_EQ(Get_Profil_Geladene_Art(dwqb), 3);
      ASSERT_EQ(L.point_count, 2);
      EXPECT_EQ(L.y[0], 0.0);
      EXPECT_NEAR(L.z[0], 0.5, 1e-6);
      EXPECT_NEAR(L.z[1], -0.5, 1e-6);
    } else {
      EXPECT_EQ(Get_Profil_Geladene_Art(dwqb), 5);
      ASSERT_EQ(L.point_count, 4);
      EXPECT_NEAR(L.y[0], 5.0, 1e-6);
      EXPECT_NEAR(L.z[0], 0.5, 1e-6);
      EXPECT_NEAR(L.y[3], -5.0, 1e-6);
      EXPECT_NEAR(L.z[3], -0.5, 1e-6);
      EXPECT_NEAR(L.V_zeta[0], 0.15, 1e-6);
    }
  }
}

// Two section records loaded in turn: each holds the section of its own
// request and answers a repeated request from what it holds.
//   FL100X10 (b 10, t 1 cm), kind 3:  A = b t = 10 cm², 2 stress points
//   round bar D = 2 cm, kind 7:       A = π D²/4 = π cm², 4 stress points
// A failed request in the second record leaves the first as it was.
TEST_F(Profil_Lader, TwoRecordsHoldTheirOwnSections) {
  const auto owned_round = std::make_unique<DWQB_Modell>();
  DWQB_Modell& flat = dwqb;
  DWQB_Modell& round = *owned_round;
  const Profil_Satz_Kopf flat_request = Database(1);
  Profil_Satz_Kopf round_request = Database(0);
  round_request.profile_type = kProfil_Typ_Rundstahl;
  const float d[8] = {2.0f, 0.0f};
  struct Held {
    DWQB_Modell* record;
    int kind;
    double A;
    int points;
  };
  const Held held[2] = {{&flat, 3, 10.0, 2}, {&round, 7, M_PI, 4}};
  for (int round_trip = 0; round_trip < 2; ++round_trip) {
    ASSERT_EQ(
        Load_DWQB_Profil_Ohne_Versatz(Bib(), flat, &flat_request, "    FL100X10", nullptr, 3, nullptr, nullptr), 0);
    ASSERT_EQ(Load_DWQB_Profil_Ohne_Versatz(Bib(), round, &round_request, "    ", d, 7, nullptr, nullptr), 0);
    for (const Held& h : held) {
      EXPECT_EQ(Get_Profil_Geladene_Art(*h.record), h.kind) << round_trip;
      EXPECT_NEAR(Get_DWQB_Querschnitt(*h.record).values[0], h.A, 1e-5) << round_trip;
      EXPECT_EQ(Get_DWQB_Spannungspunkte(*h.record).point_count, h.points) << round_trip;
    }
  }
  // A name of no shape: an empty model, which the analysis refuses.
  const Profil_Satz_Kopf unknown = Database(0);
  EXPECT_GT(Load_DWQB_Profil_Ohne_Versatz(Bib(), round, &unknown, "    XYZ", nullptr, 4, nullptr, nullptr), 0);
  EXPECT_EQ(Get_Profil_Geladene_Art(round), 0);
  EXPECT_EQ(Get_Profil_Geladene_Art(flat), 3);
  EXPECT_NEAR(Get_DWQB_Querschnitt(flat).values[0], 10.0, 1e-5);
}

TEST_F(Profil_Lader, RoundBarByDiameterAndUnknownProfileMessage) {
  Profil_Satz_Kopf s = Database(0);
  s.profile_type = kProfil_Typ_Rundstahl;
  const float d[8] = {2.0f, 0.0f};
  ASSERT_EQ(Load_DWQB_Profil_Ohne_Versatz(Bib(), dwqb, &s, "    ", d, 7, nullptr, nullptr), 0);
  EXPECT_NEAR(Get_DWQB_Querschnitt(dwqb).values[0], M_PI, 1e-5);
  // unknown flat bar of the database: message, zero values
  char text[200] = {};
  FILE* messages = fmemopen(text, sizeof text, "w");
  s = Database(1);
  Load_DWQB_Profil_Ohne_Versatz(Bib(), dwqb, &s, "    FL999X99", nullptr, 1, nullptr, messages);
  std::fclose(messages);
  EXPECT_STREQ(text, " Profil nicht bekannt.\n");
}

// Within a pass of the checks the sections of two alternating profiles are
// built once each and taken again: every load gives the section block and
// stress points of a load outside the pass, byte for byte, and the hand
// values of the tests above (IPE 300: A 53.81 cm², web c/t 35.01; HEB 200:
// A 78.08 cm²).
TEST_F(Profil_Lader, AlternatingProfilesWithinAPassAreBuiltOnce) {
  const Profil_Satz_Kopf s = Database(1);
  const char* keys[2] = {"    IPE300", "    HEB200"};
  const double area[2] = {53.81, 78.08};
  DWQB_Querschnitt fresh_q[2];
  DWQB_Spannungspunkte fresh_L[2];
  for (int i = 0; i < 2; ++i) {
    ASSERT_EQ(Load_DWQB_Profil_Ohne_Versatz(Bib(), dwqb, &s, keys[i], nullptr, 4, nullptr, nullptr), 0);
    fresh_q[i] = Get_DWQB_Querschnitt(dwqb);
    fresh_L[i] = Get_DWQB_Spannungspunkte(dwqb);
  }
  Begin_Profil_Durchgang();
  for (int round = 0; round < 3; ++round)
    for (int i = 0; i < 2; ++i) {
      ASSERT_EQ(Load_DWQB_Profil_Ohne_Versatz(Bib(), dwqb, &s, keys[i], nullptr, 4, nullptr, nullptr), 0);
      EXPECT_EQ(Get_Profil_Geladene_Art(dwqb), 4);
      EXPECT_EQ(std::memcmp(&Get_DWQB_Querschnitt(dwqb), &fresh_q[i], sizeof fresh_q[i]), 0) << round << i;
      DWQB_Spannungspunkte L = Get_DWQB_Spannungspunkte(dwqb);
      L.loaded_kind = fresh_L[i].loaded_kind;
      EXPECT_EQ(std::memcmp(&L, &fresh_L[i], sizeof L), 0) << round << i;
      EXPECT_NEAR(Get_DWQB_Querschnitt(dwqb).values[0], area[i], 0.01);
      if (i == 0) {
        double ct = 0;
        EXPECT_EQ(Get_Linie_Teilart(dwqb, Profil_Spannungen_Ergebnis{}, 2, &ct, nullptr, nullptr), kTeil_Innen);
        EXPECT_NEAR(ct, 35.01, 0.01);
      }
    }
  EXPECT_EQ(Get_Profil_Durchgang_Zaehler().berechnet, 2);
  EXPECT_EQ(Get_Profil_Durchgang_Zaehler().wiederverwendet, 4);
  End_Profil_Durchgang();
}

// Taking a kept section copies only the blocks of the stress points that it
// or the section before it use; sections of different extent alternate
// (IPE 300: a line model of 33 points per line; round bar D 3 cm and flat
// bar 100 × 10 mm: four corner points), and after every load the stress
// points equal, byte for byte, those the section had when it was built.
// Hand values: IPE 300 A 53.81 cm²; round bar A = π·3²/4 = 7.0686 cm²;
// flat bar A = 10·1 = 10 cm², W = 10·1²/6 = 1.6667 cm³, M = 1 kNcm gives
// σ = ∓1/1.6667 = ∓0.6 kN/cm² at the faces.
TEST_F(Profil_Lader, SectionsOfDifferentExtentAlternateWithinAPass) {
  const Profil_Satz_Kopf db = Database(1);
  Profil_Satz_Kopf rund = Database(0);
  rund.profile_type = kProfil_Typ_Rundstahl;
  const float d3[8] = {3.0f, 0.0f};
  struct Last {
    const Profil_Satz_Kopf* s;
    const char* key;
    const float* d;
    int kind;
    double A;
  };
  const Last lasten[3] = {{&db, "    IPE300", nullptr, 4, 53.81},
                          {&rund, "    ", d3, 7, 7.0686},
                          {&db, "    FL100X10", nullptr, 1, 10.0}};
  auto punkte = std::make_unique<DWQB_Spannungspunkte[]>(3);
  bool gebaut[3] = {false, false, false};
  Begin_Profil_Durchgang();
  for (int i : {0, 1, 2, 0, 2, 1, 0, 1, 2, 2, 0}) {
    const Last& l = lasten[i];
    ASSERT_EQ(Load_DWQB_Profil_Ohne_Versatz(Bib(), dwqb, l.s, l.key, l.d, l.kind, nullptr, nullptr), 0) << i;
    EXPECT_NEAR(Get_DWQB_Querschnitt(dwqb).values[0], l.A, 0.01) << i;
    if (!gebaut[i]) {
      punkte[i] = Get_DWQB_Spannungspunkte(dwqb);
      gebaut[i] = true;
    } else {
      EXPECT_EQ(std::memcmp(&Get_DWQB_Spannungspunkte(dwqb), &punkte[i], sizeof(DWQB_Spannungspunkte)), 0) << i;
    }
    if (i == 2) {
      const Profil_Spannungen_Ergebnis r = Calc_Profil_Spannungen(dwqb, 0, 0, 0, 0, 1.0, 0, 0, 0);
      EXPECT_NEAR(r.Punkt_Sigma(2), -0.6, 1e-5);
    }
  }
  EXPECT_EQ(Get_Profil_Durchgang_Zaehler().berechnet, 3);
  EXPECT_EQ(Get_Profil_Durchgang_Zaehler().wiederverwendet, 7);
  End_Profil_Durchgang();
}

// Other profile values are another section, in the same pass too: round bars
// by diameter, A = π·D²/4: D 3 cm 7.0686 cm², D 4 cm 12.5664 cm², then D 3
// again (taken again); a new pass builds anew.
TEST_F(Profil_Lader, OtherValuesWithinAPassAreAnotherSection) {
  Profil_Satz_Kopf s = Database(0);
  s.profile_type = kProfil_Typ_Rundstahl;
  struct Case {
    float D;
    double A;
  };
  Begin_Profil_Durchgang();
  for (const Case c : {Case{3.0f, 7.0686}, Case{4.0f, 12.5664}, Case{3.0f, 7.0686}}) {
    const float d[8] = {c.D, 0.0f};
    ASSERT_EQ(Load_DWQB_Profil_Ohne_Versatz(Bib(), dwqb, &s, "    ", d, 7, nullptr, nullptr), 0);
    EXPECT_NEAR(Get_DWQB_Querschnitt(dwqb).values[0], c.A, 1e-4) << c.D;
  }
  EXPECT_EQ(Get_Profil_Durchgang_Zaehler().berechnet, 2);
  EXPECT_EQ(Get_Profil_Durchgang_Zaehler().wiederverwendet, 1);
  End_Profil_Durchgang();
  Begin_Profil_Durchgang();
  const float d4[8] = {4.0f, 0.0f};
  ASSERT_EQ(Load_DWQB_Profil_Ohne_Versatz(Bib(), dwqb, &s, "    ", d4, 7, nullptr, nullptr), 0);
  EXPECT_NEAR(Get_DWQB_Querschnitt(dwqb).values[0], 12.5664, 1e-4);
  EXPECT_EQ(Get_Profil_Durchgang_Zaehler().berechnet, 1);  // D 4 was kept by the ended pass only
  End_Profil_Durchgang();
}

TEST_F(Profil_Lader, PlavSectionAndMissingKey) {
  const std::string path = (exec_ / "PLAV.EIN").string();
  {
    std::FILE* f = std::fopen(path.c_str(), "w");
    std::fprintf(f, "\n#Q000001\n 1 /\n 'Blech' /\n 2 /\n 1 0.0 0.0 /\n 2 10.0 0.0 /\n 1 /\n 1 1 2 1.0 /\n");
    std::fclose(f);
  }
  FILE* plav = std::fopen(path.c_str(), "r");
  Profil_Satz_Kopf s = Database(0);
  s.profile_type = kProfil_Typ_PLAV;
  ASSERT_EQ(Load_DWQB_Profil_Ohne_Versatz(Bib(), dwqb, &s, "    #Q000001", nullptr, 3, plav, nullptr), 0);
  EXPECT_NEAR(Get_DWQB_Querschnitt(dwqb).values[0], 10.0, 1e-6);
  EXPECT_STREQ(Get_DWQB_Querschnitt(dwqb).name, "Blech");
  EXPECT_EQ(Load_DWQB_Profil_Ohne_Versatz(Bib(), dwqb, &s, "    #Q000002", nullptr, 3, plav, nullptr),
            kProfil_Fehler_PLAV);
  std::fclose(plav);
}

// ---------------------------------------------------------------------------
// PLAV reader

struct Plav_Fixture : public ::testing::Test {
  FILE* Open(const std::string& text) {
    if (file_) std::fclose(file_);
    buffer_ = text;
    file_ = fmemopen(buffer_.data(), buffer_.size(), "r");
    return file_;
  }
  void TearDown() override {
    if (file_) std::fclose(file_);
    file_ = nullptr;
  }
  std::string buffer_;
  FILE* file_ = nullptr;
  std::unique_ptr<DWQB_Modell> owned_dwqb_ = std::make_unique<DWQB_Modell>();
  DWQB_Modell& dwqb = *owned_dwqb_;
};

std::string Nodes(int n) {
  std::string s = " " + std::to_string(n) + " /\n";
  for (int i = 1; i <= n; ++i) s += " " + std::to_string(i) + " " + std::to_string(i) + ".0 0.0 /\n";
  return s;
}

TEST_F(Plav_Fixture, HundredNodesReadHundredAndOneRefused) {
  FILE* f = Open(" 1 /\n 'x' /\n" + Nodes(100) + " 1 /\n 1 1 100 1.0 /\n");
  EXPECT_EQ(Read_Plav_Profil(dwqb, f, nullptr, nullptr, nullptr), 0);
  EXPECT_EQ(Get_DWQB_Querschnitt(dwqb).node_count, 100);
  char text[200] = {};
  FILE* messages = fmemopen(text, sizeof text, "w");
  f = Open(" 1 /\n 'x' /\n" + Nodes(101) + " 0 /\n");
  EXPECT_EQ(Read_Plav_Profil(dwqb, f, messages, nullptr, nullptr), 1);
  std::fclose(messages);
  EXPECT_STREQ(text, " Es sind zu viele Knoten im 7R-PLAV-Profil vorhanden.\n");
  EXPECT_EQ(Get_DWQB_Querschnitt(dwqb).node_count, 0);
}

TEST_F(Plav_Fixture, UnknownNodeFailsAndLongNameIsCut) {
  FILE* f = Open(" 1 2 /\n 'ABCDEFGHIJKLMNOPQRSTUVWXYZ1234' /\n" + Nodes(2) + " 1 /\n 1 1 3 1.0 /\n");
  EXPECT_EQ(Read_Plav_Profil(dwqb, f, nullptr, nullptr, nullptr), 1);
  EXPECT_STREQ(Get_DWQB_Querschnitt(dwqb).name, "ABCDEFGHIJKLMNOPQRSTUVWXYZ1");
  EXPECT_EQ(Get_DWQB_Querschnitt(dwqb).line_count, 0);
}

TEST_F(Plav_Fixture, MinusOneCountsAndPolygonKind) {
  // no node block: the line after is no count, the entry fails
  FILE* f = Open(" 1 /\n 'x' /\n -1\n");
  EXPECT_EQ(Read_Plav_Profil(dwqb, f, nullptr, nullptr, nullptr), 1);
  // nodes and no line block: read with its nodes
  int kinds[kPlav_Max];
  DWQB_Line_Data data[kPlav_Max];
  f = Open(" 1 /\n 'x' /\n" + Nodes(2) + " -1\n");
  EXPECT_EQ(Read_Plav_Profil(dwqb, f, nullptr, kinds, data), 0);
  EXPECT_EQ(Get_DWQB_Querschnitt(dwqb).node_count, 2);
  EXPECT_EQ(Get_DWQB_Querschnitt(dwqb).line_count, 0);
  // kind 2 (polygons): fails at its first node line
  f = Open(" 2 /\n 'x' /\n 1 /\n 4 /\n 0.0 0.0 0.0 /\n");
  EXPECT_EQ(Read_Plav_Profil(dwqb, f, nullptr, nullptr, nullptr), 1);
}

TEST_F(Plav_Fixture, KeyHits) {
  FILE* f = Open("  #Q000001\n#Q000001 rest\n 7 /\n");
  EXPECT_EQ(Find_Text_Zeile(f, "#Q000001", 1, nullptr), 1);
  int value = 0;
  EXPECT_EQ(std::fscanf(f, " %d", &value), 1);
  EXPECT_EQ(value, 7);
  EXPECT_EQ(Find_Text_Zeile(f, "#Q000002", 1, nullptr), 0);
  EXPECT_EQ(Find_Text_Zeile(f, "", 1, nullptr), 0);
  EXPECT_EQ(Find_Text_Zeile(nullptr, "#Q", 1, nullptr), 0);
}

}  // namespace
}  // namespace kuvo::test

namespace kuvo::test {
namespace {

// The principal angle of the catalogue (value 8 = tan α) follows the sign
// convention of the thin-walled analysis: L 150x100x10 loaded without the
// database values gives the same angle (published tan α = 0.439).
TEST_F(Profil_Lader, AngleOfTheDatabaseMatchesTheAnalysis) {
  float v[kProfil_Werte];
  char code[5];
  ASSERT_GT(Get_Profil_Werte(Bib(), "L150X100X10", v, code), 0);
  EXPECT_NEAR(v[8], 0.439, 0.002);
  Bib().Set_Werte_Schalter(0);
  const Profil_Satz_Kopf s = Database(1);
  ASSERT_EQ(Load_DWQB_Profil_Ohne_Versatz(Bib(), dwqb, &s, "    L150X100X10", nullptr, 4, nullptr, nullptr), 0);
  EXPECT_NEAR(Get_DWQB_Querschnitt(dwqb).values[13], std::atan(v[8]), 0.01);
  // and the centroid of the database lies where the line model has it (the
  // fillets of the true outline move it by less than 1 mm)
  const double y_s = Get_DWQB_Querschnitt(dwqb).values[1], z_s = Get_DWQB_Querschnitt(dwqb).values[2];
  Bib().Set_Werte_Schalter(0x1e);
  Reset_Profil_Cache(dwqb);
  ASSERT_EQ(Load_DWQB_Profil_Ohne_Versatz(Bib(), dwqb, &s, "    L150X100X10", nullptr, 4, nullptr, nullptr), 0);
  EXPECT_NEAR(Get_DWQB_Querschnitt(dwqb).values[1], y_s, 0.1);
  EXPECT_NEAR(Get_DWQB_Querschnitt(dwqb).values[2], z_s, 0.1);
}

// With the profile manager the catalogue model is copied by the template
// builder: the I-section keeps its 6 nodes and 5 lines, the plate parts
// come from the analysis.
TEST_F(Profil_Lader, TemplateBuilderWithTheCatalogue) {
  Install_Manager();
  const Profil_Satz_Kopf s = Database(kProfil_Katalog);
  ASSERT_EQ(Load_DWQB_Profil_Ohne_Versatz(Bib(), dwqb, &s, "    IPE300", nullptr, 4, nullptr, nullptr), 0);
  const DWQB_Querschnitt& q = Get_DWQB_Querschnitt(dwqb);
  EXPECT_EQ(q.node_count, 6);
  EXPECT_EQ(q.line_count, 5);
  EXPECT_NEAR(q.values[0], 53.81, 0.01);
  // the web: a line with both ends at nodes of three lines
  double ct = 0;
  EXPECT_EQ(Get_Linie_Teilart(dwqb, Profil_Spannungen_Ergebnis{}, 4, &ct, nullptr, nullptr), kTeil_Innen);
}

}  // namespace
}  // namespace kuvo::test

namespace kuvo::test {
namespace {

// Template of an angle: line 2 of the table is the catalogue line 1 walked
// backwards: its ends, thicknesses and corner radii exchange.
TEST_F(Profil_Form, TemplateReversesMarkedLines) {
  NewProfilData r{};
  r.type_letter = 'L';
  r.series = 60;
  r.values[0] = 10.0f;
  r.values[1] = 8.0f;
  r.values[2] = 1.0f;
  r.values[26] = 1.2f;
  r.values[27] = 0.6f;
  r.values[28] = 0.3f;
  Sonderquerschnitt* s = Create_Profil_Sonderquerschnitt(&r);
  Init_DWQB_Querschnitt(dwqb);
  Profil_Linienmodell m{};
  ASSERT_EQ(Build_Profil_Vorlage(dwqb, s, Get_Profil_Vorlage('L'), -8.0, -10.0, &m), 1);
  EXPECT_EQ(m.part_points_laid_out, 0);
  EXPECT_EQ(m.line_start[1], 2);  // catalogue N1 -> N2 becomes N2 -> N1
  EXPECT_EQ(m.line_end[1], 1);
  EXPECT_FLOAT_EQ(m.node_y[0], static_cast<float>(8.0 - 0.5 - 8.0));
  const DWQB_Line* line = Find_DWQB_Line(dwqb, 2);
  ASSERT_NE(line, nullptr);
  // catalogue N1 -> N2: start/left r 1.2, end/left r2 0.6, start/right r3 0.3,
  // end/right r2 0.6; walked back: start/left = end/right, end/left = start/right, ...
  EXPECT_FLOAT_EQ(static_cast<float>(line->r_start_left), 0.6f);
  EXPECT_FLOAT_EQ(static_cast<float>(line->r_end_left), 0.3f);
  EXPECT_FLOAT_EQ(static_cast<float>(line->r_start_right), 0.6f);
  EXPECT_FLOAT_EQ(static_cast<float>(line->r_end_right), 1.2f);
  // a table of other counts falls back
  EXPECT_EQ(Build_Profil_Vorlage(dwqb, s, Get_Profil_Vorlage('D'), 0, 0, &m), 0);
  EXPECT_EQ(Get_Profil_Vorlage('K'), nullptr);
  Free_Sonderquerschnitt(s);
}

}  // namespace
}  // namespace kuvo::test
