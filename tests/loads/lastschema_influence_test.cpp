// Load influence areas: raster, ownership by the distance rule, border
// splitting, ordinates qa/qe, loaded area and centroid. Expected values are
// worked out by hand from the geometry of the influence areas.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <cstdio>
#include <functional>
#include <random>
#include <string>

#include "lastschema_fixture.h"

namespace {

using namespace kuvo;
using lastschema_test::Lastschema_Test;
using lastschema_test::Nachrichten;

TEST(LastschemaRaster, SlabOf15By12) {
  // s = sqrt(15 · 12 · 1e-4) = 0.13416; nx = int(111.80) = 111, ny = int(89.44) = 89.
  const Raster_Teilung r = Calc_Raster(15.0, 12.0);
  EXPECT_NEAR(r.s, 0.13416, 5e-6);
  EXPECT_EQ(r.nx, 111);
  EXPECT_EQ(r.ny, 89);
  EXPECT_NEAR(r.dx, 0.13514, 5e-6);
  EXPECT_NEAR(r.dy, 0.13483, 5e-6);
}

TEST(LastschemaRaster, NarrowSlabKeepsAtLeastOneCell) {
  // 100 m by 0.001 m: s = 0.0031623, ny = int(0.316) -> at least 1.
  const Raster_Teilung r = Calc_Raster(100.0, 0.001);
  EXPECT_EQ(r.ny, 1);
  EXPECT_EQ(r.nx, 31622);
  EXPECT_DOUBLE_EQ(r.dy, 0.001);
}

struct Fall {
  const char* name;
  // walls: xa, ya, xe, ye; columns: x, y (xe = NAN)
  std::vector<std::array<double, 4>> objekte;
  double A;
  double xs, ys;
  std::vector<std::array<double, 2>> q;  // expected qa, qe per object
  double tol_q;
};

class Lasteinfluss_Faelle : public Lastschema_Test {
 protected:
  // A random plan of n objects on a 60 × 40 m skin: every seventh a column,
  // the others walls of 0.5 to 12 m in any direction. With vielfalt, every
  // fifth wall lies along an axis, and walls are stored shorter (× 0.7) or
  // longer (× 1.3) than their end points' distance.
  static std::mt19937 Zufallsplan(unsigned seed, int n, bool vielfalt) {
    Skin(60.0, 40.0, 0.0, 0.0);
    std::mt19937 rng(seed);
    std::uniform_real_distribution<double> ux(0.0, 60.0), uy(0.0, 40.0), ul(0.5, 12.0), ua(0.0, 6.283);
    for (int k = 0; k < n; ++k) {
      const double x = ux(rng), y = uy(rng);
      if (k % 7 == 0) {
        Column(k + 1, x, y);
      } else if (vielfalt && k % 5 == 0) {
        const double l = ul(rng);
        if (k % 2 == 0) Wall(k + 1, x, y, x + l, y); else Wall(k + 1, x, y, x, y + l);
      } else {
        const double l = ul(rng), a = ua(rng);
        Objekt* w = Wall(k + 1, x, y, x + l * std::cos(a), y + l * std::sin(a));
        if (vielfalt && k % 11 == 0) w->Laenge *= 0.7;
        if (vielfalt && k % 13 == 0) w->Laenge *= 1.3;
      }
    }
    return rng;
  }
};

TEST_F(Lasteinfluss_Faelle, HandWorkedLayouts) {
  // Slab 10 × 8 m, edge distances 0, skin at the origin.
  const std::vector<Fall> faelle = {
      // One wall along the whole "oben" side takes everything: qa = qe = 80 / 10.
      {"wall oben", {{0, 0, 10, 0}}, 80.0, 5.0, 4.0, {{8.0, 8.0}}, 1e-9},
      // One column takes the whole area as its force; qe stays 0.
      {"column", {{3, 2, NAN, NAN}}, 80.0, 5.0, 4.0, {{80.0, 0.0}}, 1e-9},
      // Walls along "oben" and "unten": the border runs at mid-depth, 40 m² each.
      {"oben+unten", {{0, 0, 10, 0}, {0, 8, 10, 8}}, 80.0, 5.0, 4.0, {{4.0, 4.0}, {4.0, 4.0}}, 2e-3},
      // Walls along "oben" and "links": the border is the bisector y = x.
      // Left wall: triangle (0,0),(0,8),(8,8), 32 m², centroid y = 16/3,
      // t = 2/3 -> qa = (4 - 4) · 32/8 = 0, qe = (4 - 2) · 32/8 = 8.
      // Top wall: 48 m², centroid x = (5·80 - 8/3·32)/48 = 6.5556, t = 0.65556
      // -> qa = (4 - 3.93333) · 4.8 = 0.32, qe = (3.93333 - 2) · 4.8 = 9.28.
      {"oben+links", {{0, 0, 10, 0}, {0, 0, 0, 8}}, 80.0, 5.0, 4.0, {{0.32, 9.28}, {0.0, 8.0}}, 5e-3},
      // Wall along "links" and a column at (10, 4): the border is the parabola
      // x = (100 + (y - 4)²) / 20 (equal distance to x = 0 and to the column).
      // Wall: ∫₀⁸ x dy = 40 + (1/20)·(2·4³/3) = 42.13333 m², centroid y = 4
      // -> qa = qe = 42.13333 / 8 = 5.26667; column 80 - 42.13333 = 37.86667.
      // Wall along "oben" and a sloped wall on the line y = 8 - 0.2·x (laid
      // beyond the slab so that every point projects inside it): the border is
      // the bisector y = k·(8 - 0.2·x), k = 1 / (1 + √1.04) = 0.4950976, a
      // shallow line that crosses the cells' edges along y.
      // Top wall: ∫₀¹⁰ k(8 - 0.2x) dx = 70k = 34.65683 m², centroid
      // x = k·333.333 / 34.65683 = 4.761905 -> qa = (4 - 2.857143)·3.465683
      // = 3.960781, qe = (2.857143 - 2)·3.465683 = 2.970585.
      // Sloped wall (S = (-2, 8.4), E = (12, 5.6), L = √203.84 = 14.27725):
      // 45.34317 m², centroid ((400 - 333.333k)/45.34317, (320 - k²·493.333/2)
      // /45.34317) = (5.181982, 5.723832), t = ((7.181982·14) + (-2.676168·-2.8))
      // / 203.84 = 0.5300285 -> qa = (4 - 3.180171)·45.34317/14.27725 = 2.603697,
      // qe = (3.180171 - 2)·3.175907 = 3.748109.
      {"oben+sloped", {{0, 0, 10, 0}, {-2, 8.4, 12, 5.6}}, 80.0, 5.0, 4.0, {{3.960781, 2.970585}, {2.603697, 3.748109}}, 3e-3},
      {"links+column", {{0, 0, 0, 8}, {10, 4, NAN, NAN}}, 80.0, 5.0, 4.0, {{5.26667, 5.26667}, {37.86667, 0.0}}, 3e-3},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Delete_All_Objects();
    int nr = 1;
    for (const auto& o : f.objekte) {
      if (std::isnan(o[2])) Column(nr++, o[0], o[1]); else Wall(nr++, o[0], o[1], o[2], o[3]);
    }
    Sync_Current_Lastschema();
    ASSERT_EQ(Calc_Lasteinflussflaechen(0), 1);
    EXPECT_EQ(Lasteinflussflaechen_Gueltig(), 1);
    const Lastschema_Resultante r = Get_Lastschema_Resultant();
    EXPECT_NEAR(r.A, f.A, 1e-6 * f.A + 0.005);
    EXPECT_NEAR(r.xs, f.xs, 1e-3);
    EXPECT_NEAR(r.ys, f.ys, 1e-3);
    int k = 0;
    for (Objekt* o = Objekt_List().Kopf; o != nullptr; o = o->next, ++k) {
      EXPECT_NEAR(o->qa, f.q[k][0], f.tol_q) << "object " << o->Nummer;
      EXPECT_NEAR(o->qe, f.q[k][1], f.tol_q) << "object " << o->Nummer;
    }
    // Conservation: the loads of walls and columns add up to the loaded area.
    EXPECT_NEAR(Sum_Loads(), r.A, 1e-8 * r.A);
  }
  EXPECT_TRUE(Nachrichten().empty());
}

TEST_F(Lasteinfluss_Faelle, TriangularOpeningHalvesTheSlab) {
  // Opening "Dreieck oben, links" with legs 10 and 8 cuts the half (0,0),(10,0),(0,8).
  // The rest is the triangle (10,0),(10,8),(0,8): A = 40, centroid (20/3, 16/3).
  Column(1, 5, 4);
  Sync_Current_Lastschema();
  Fehlflaeche* f = New_Fehlflaeche();
  f->Form = FF_DREIECK_OBEN_LINKS;
  f->Aktiv = 1;
  f->x0 = 10;
  f->y0 = 8;
  Set_Deckenplatte_from_Working();
  ASSERT_EQ(Check_Fehlflaechen(), 0);
  ASSERT_EQ(Calc_Lasteinflussflaechen(0), 1);
  const Lastschema_Resultante r = Get_Lastschema_Resultant();
  EXPECT_NEAR(r.A, 40.0, 0.02);
  EXPECT_NEAR(r.xs, 20.0 / 3.0, 0.005);
  EXPECT_NEAR(r.ys, 16.0 / 3.0, 0.005);
  EXPECT_NEAR(Objekt_List().Kopf->qa, r.A, 1e-9);
}

TEST_F(Lasteinfluss_Faelle, ConservationWithOpeningsColumnsAndEdgeDistances) {
  // Skin 15 × 12 m at (-0.35, -0.35); edge distances 0.5 left, 0.2 top,
  // -0.3 right, 0.4 bottom: slab x from 0.15 to 14.95, y from -0.15 to 11.25,
  // W = 14.8, H = 11.4, 168.72 m². An inner opening 2 × 3 m (6 m²) and a
  // corner rectangle 1.5 × 2 m (3 m²) leave 159.72 m².
  Skin(15.0, 12.0, 0.35, 0.35);
  Wall(1, 0, 0, 6, 0);
  Wall(2, 6, 0, 14, 1);
  Wall(3, 14, 1, 14, 11);
  Wall(4, 0, 11, 9, 11);
  Wall(5, 0, 3, 0, 9);
  Wall(6, 5, 5, 8, 7);
  Column(7, 11, 6);
  Column(8, 3, 6);
  Sync_Current_Lastschema();
  Lastschema_Arbeitskopie& w = Lastschema_Working();
  w.Rand_links = 0.5;
  w.Rand_oben = 0.2;
  w.Rand_rechts = -0.3;
  w.Rand_unten = 0.4;
  Fehlflaeche* a = New_Fehlflaeche();
  a->Form = FF_INNEN;
  a->Aktiv = 1;
  a->x0 = 9.0;
  a->y0 = 2.0;
  a->b = 2.0;
  a->h = 3.0;
  Fehlflaeche* b = New_Fehlflaeche();
  b->Form = FF_RECHTECK_UNTEN_RECHTS;
  b->Aktiv = 1;
  b->x0 = 1.5;
  b->y0 = 2.0;
  Set_Deckenplatte_from_Working();
  ASSERT_EQ(Check_Fehlflaechen(), 0);
  ASSERT_EQ(Calc_Lasteinflussflaechen(0), 1);
  const Lastschema_Resultante r = Get_Lastschema_Resultant();
  EXPECT_NEAR(r.A, 159.72, 0.05);
  EXPECT_NEAR(Sum_Loads(), r.A, 1e-8 * r.A);
  // Centroid of the loaded region by hand: rectangle minus the two openings.
  // Rectangle centre (7.55, 5.55); inner opening centre (0.15+10, -0.15+3.5)
  // = (10.15, 3.35); corner opening centre (14.95-0.75, 11.25-1) = (14.2, 10.25).
  const double xs = (168.72 * 7.55 - 6 * 10.15 - 3 * 14.2) / 159.72;
  const double ys = (168.72 * 5.55 - 6 * 3.35 - 3 * 10.25) / 159.72;
  EXPECT_NEAR(r.xs, xs, 0.005);
  EXPECT_NEAR(r.ys, ys, 0.005);
  // A pair of edges as wide as the plan leaves no slab: refused.
  w.Rand_rechts = 14.5;  // 0.5 + 14.5 = 15 = Lx
  EXPECT_EQ(Calc_Lasteinflussflaechen(0), 0);
}

TEST_F(Lasteinfluss_Faelle, EqualDistanceGoesToTheEarlierObject) {
  // (5, 4) lies 4 m from both walls.
  Wall(1, 0, 0, 10, 0);
  Wall(2, 0, 8, 10, 8);
  Sync_Current_Lastschema();
  EXPECT_EQ(Find_Load_Owner(5.0, 4.0), 0);
  Delete_All_Objects();
  Wall(2, 0, 8, 10, 8);
  Wall(1, 0, 0, 10, 0);
  EXPECT_EQ(Find_Load_Owner(5.0, 4.0), 0);
  EXPECT_EQ(Find_Load_Owner(5.0, 3.9), 1);
}

// Distance rule written out directly: the brute-force scan in list order.
int Brute_Owner(double px, double py) {
  int best = OWNER_NONE, k = 0;
  double best_d = 10000.0;
  for (Objekt* o = Objekt_List().Kopf; o != nullptr; o = o->next, ++k) {
    double d;
    if (o->Eigenschaften.Stuetze) {
      d = std::hypot(px - o->xa, py - o->ya);
    } else {
      const double ex = o->xe - o->xa, ey = o->ye - o->ya;
      const double t = ((px - o->xa) * ex + (py - o->ya) * ey) / (ex * ex + ey * ey);
      if (t > 1) d = std::hypot(px - o->xe, py - o->ye);
      else if (t < 0) d = std::hypot(px - o->xa, py - o->ya);
      else d = std::fabs(ex * (py - o->ya) - ey * (px - o->xa)) / o->Laenge;
    }
    if (d < best_d) {
      best_d = d;
      best = k;
    }
  }
  return best;
}

TEST_F(Lasteinfluss_Faelle, BucketSearchAgreesWithScanOfAllObjects) {
  std::mt19937 rng = Zufallsplan(7, 300, false);
  // Grid-aligned walls produce exact ties.
  Wall(1001, 10, 10, 20, 10);
  Wall(1002, 10, 12, 20, 12);
  Sync_Current_Lastschema();
  std::uniform_real_distribution<double> px(-5.0, 65.0), py(-5.0, 45.0);
  for (int k = 0; k < 3000; ++k) {
    const double x = px(rng), y = py(rng);
    ASSERT_EQ(Find_Load_Owner(x, y), Brute_Owner(x, y)) << x << " " << y;
  }
  ASSERT_EQ(Find_Load_Owner(15.0, 11.0), Brute_Owner(15.0, 11.0));
}

TEST_F(Lasteinfluss_Faelle, WallOfLengthZeroIsRefusedWithMessage) {
  Wall(1, 0, 0, 10, 0);
  Wall(2, 4, 4, 4, 4);
  Objekt_List().Kopf->qa = 1.5;
  Sync_Current_Lastschema();
  EXPECT_EQ(Calc_Lasteinflussflaechen(0), 0);
  EXPECT_EQ(Lasteinflussflaechen_Gueltig(), 0);
  EXPECT_EQ(Get_Lastschema_Resultant().A, 0.0);
  EXPECT_EQ(Objekt_List().Kopf->qa, 1.5);  // ordinates not touched
  ASSERT_EQ(Nachrichten().size(), 1u);
  EXPECT_EQ(Nachrichten()[0].lines[1], "Wand 2 hat die Länge 0.");
}

TEST_F(Lasteinfluss_Faelle, SlabWithoutExtentIsRefusedWithMessage) {
  Wall(1, 0, 0, 10, 0);
  Sync_Current_Lastschema();
  Lastschema_Working().Rand_links = 6.0;
  Lastschema_Working().Rand_rechts = 4.0;  // W = 0
  EXPECT_EQ(Calc_Lasteinflussflaechen(0), 0);
  EXPECT_EQ(Lasteinflussflaechen_Gueltig(), 0);
  const Lastschema_Resultante r = Get_Lastschema_Resultant();
  EXPECT_EQ(r.A, 0.0);
  EXPECT_FALSE(std::isnan(r.xs));
  EXPECT_EQ(Nachrichten().size(), 1u);
}

TEST_F(Lasteinfluss_Faelle, NoObjectsLoadsNothingAndKeepsAFiniteCentroid) {
  Sync_Current_Lastschema();
  ASSERT_EQ(Calc_Lasteinflussflaechen(0), 1);
  const Lastschema_Resultante r = Get_Lastschema_Resultant();
  EXPECT_EQ(r.A, 0.0);
  EXPECT_DOUBLE_EQ(r.xs, 5.0);
  EXPECT_DOUBLE_EQ(r.ys, 4.0);
}

TEST_F(Lasteinfluss_Faelle, DirectSchemeComputesNoRasterAndActsAtTheSkinCentre) {
  Skin(10.0, 5.0, 1.0, 0.5);
  Wall(1, 0, 0, 4, 0);
  Sync_Current_Lastschema();
  Lastschema_Working().Direkt = 1;
  Lastschema_Working().Rand_links = 3.0;  // plays no part
  Refresh_Lastschema_DirectData();
  (*Lastschema_Working().Direktwerte)[0].qa = 1.0;
  (*Lastschema_Working().Direktwerte)[0].qe = 2.0;
  ASSERT_EQ(Calc_Lasteinflussflaechen(0), 1);
  EXPECT_EQ(Objekt_List().Kopf->qa, 1.0);
  EXPECT_EQ(Objekt_List().Kopf->qe, 2.0);
  const Lastschema_Resultante r = Get_Lastschema_Resultant();
  EXPECT_DOUBLE_EQ(r.xs, 4.0);   // 10 · 0.5 - 1
  EXPECT_DOUBLE_EQ(r.ys, 2.0);   // 5 · 0.5 - 0.5
  EXPECT_DOUBLE_EQ(r.A, 50.0);
}

// Points whose projection falls beyond a wall's end count at that end.
// Slab 10 × 8 m, one wall of 2 m at mid-depth from x = 0 to x = 2:
//   strip 0 ≤ x ≤ 2 (16 m², t = x/2): qa = ∫(4 − 3x)·8 dx / 2 = 4·[4x − 1.5x²]₀² = 8,
//                                      qe = ∫(3x − 2)·8 dx / 2 = 4·[1.5x² − 2x]₀² = 8;
//   rest x > 2 (64 m², t = 1):         qa = −2·64/2 = −64, qe = 4·64/2 = 128;
//   qa = −56, qe = 136; check (qa + qe)·2/2 = 80 = A.
// The same wall laid from x = 2 to x = 0 gives the ordinates exchanged.
TEST_F(Lasteinfluss_Faelle, PointsBeyondTheWallEndCountAtThatEnd) {
  struct Richtung { const char* name; double xa, xe, qa, qe; };
  for (const Richtung& c : {Richtung{"along +x", 0, 2, -56.0, 136.0}, Richtung{"along -x", 2, 0, 136.0, -56.0}}) {
    SCOPED_TRACE(c.name);
    Delete_All_Objects();
    Wall(1, c.xa, 4, c.xe, 4);
    Sync_Current_Lastschema();
    ASSERT_EQ(Calc_Lasteinflussflaechen(0), 1);
    const Lastschema_Resultante r = Get_Lastschema_Resultant();
    EXPECT_NEAR(r.A, 80.0, 1e-6);
    EXPECT_NEAR(Objekt_List().Kopf->qa, c.qa, 0.05);
    EXPECT_NEAR(Objekt_List().Kopf->qe, c.qe, 0.05);
  }
}

// The openings are anchored to the slab edges: when the building's skin
// changes after the openings were last turned into polygons (project read,
// slab view), the computation must place them on the present slab.
// Skin 10 × 8 m, opening "Rechteck oben, rechts" 4 × 4 m; the skin then
// grows to 12 × 8 m. Present slab 96 m², opening x 8..12, y 0..4 (16 m²):
//   A = 80, xs = (96·6 − 16·10)/80 = 5.2, ys = (96·4 − 16·2)/80 = 4.4.
// One wall along the whole "unten" side carries it all with t = 5.2/12:
//   qa = (4 − 6·0.43333)·80/12 = 9.3333, qe = (6·0.43333 − 2)·80/12 = 4.0.
// (With the opening left at x 6..10: xs = 5.6, qa = 8.0, qe = 5.333.)
TEST_F(Lasteinfluss_Faelle, OpeningsFollowTheSlabWhenTheSkinChanged) {
  Wall(1, 0, 8, 12, 8);
  Sync_Current_Lastschema();
  Fehlflaeche* f = New_Fehlflaeche();
  f->Form = FF_RECHTECK_OBEN_RECHTS;
  f->Aktiv = 1;
  f->x0 = 4.0;
  f->y0 = 4.0;
  Set_Deckenplatte_from_Working();
  ASSERT_EQ(Check_Fehlflaechen(), 0);
  Skin(12.0, 8.0, 0.0, 0.0);
  ASSERT_EQ(Calc_Lasteinflussflaechen(0), 1);
  const Lastschema_Resultante r = Get_Lastschema_Resultant();
  EXPECT_NEAR(r.A, 80.0, 0.03);
  EXPECT_NEAR(r.xs, 5.2, 0.005);
  EXPECT_NEAR(r.ys, 4.4, 0.005);
  EXPECT_NEAR(Objekt_List().Kopf->qa, 28.0 / 3.0, 0.01);
  EXPECT_NEAR(Objekt_List().Kopf->qe, 4.0, 0.01);
  EXPECT_TRUE(Nachrichten().empty());
}

// A column keeps the end point (0, 0) of the project file. Far from the
// origin it must count at its point only: slab 10 × 8 m with its corner at
// (100, 50), a wall along "links" (x = 100) and a column at (110, 54) whose
// end point stays (0, 0). As in "links+column" above, the border is the
// parabola x − 100 = (100 + (y − 54)²) / 20: wall 42.13333 m²,
// qa = qe = 42.13333 / 8 = 5.26667; column 80 − 42.13333 = 37.86667.
TEST_F(Lasteinfluss_Faelle, ColumnFarFromTheOriginCountsAtItsPoint) {
  Skin(10.0, 8.0, -100.0, -50.0);
  Wall(1, 100, 50, 100, 58);
  Objekt* c = Column(2, 110, 54);
  ASSERT_EQ(c->xe, 0.0);
  ASSERT_EQ(c->ye, 0.0);
  Sync_Current_Lastschema();
  ASSERT_EQ(Calc_Lasteinflussflaechen(0), 1);
  const Lastschema_Resultante r = Get_Lastschema_Resultant();
  EXPECT_NEAR(r.A, 80.0, 1e-6);
  EXPECT_NEAR(Objekt_List().Kopf->qa, 5.26667, 3e-3);
  EXPECT_NEAR(Objekt_List().Kopf->qe, 5.26667, 3e-3);
  EXPECT_NEAR(c->qa, 37.86667, 3e-3);
  // Points between the slab and the origin belong to the nearer object.
  EXPECT_EQ(Find_Load_Owner(50.0, 25.0), 0);
  EXPECT_EQ(Find_Load_Owner(109.0, 54.0), 1);
  EXPECT_EQ(Find_Load_Owner(5.0, 5.0), 0);
}

// Results of unchanged inputs are taken over; after any change of the
// inputs, however it is made (directly in the records, as an editor, undo
// or a file read does), the result must be that of a fresh computation.
// Each edit is checked to change the result, so that a kept stale result
// would show.
struct Ergebnis_Stand {
  std::vector<double> q;
  double A = 0, xs = 0, ys = 0;
  std::string bild;  // border lines written into a document picture
  bool operator==(const Ergebnis_Stand&) const = default;
};

Ergebnis_Stand Rechne(bool frisch) {
  if (frisch) Forget_Lasteinfluss_Results();
  std::FILE* doc = std::tmpfile();
  Set_Lastschema_Document(doc, Bild_Transform{5.0, 4.0, 1.5, 10.0, 12.0});
  EXPECT_EQ(Calc_Lasteinflussflaechen(0), 1);
  Clear_Lastschema_Document();
  Ergebnis_Stand e;
  std::rewind(doc);
  for (int ch; (ch = std::fgetc(doc)) != EOF;) e.bild.push_back(static_cast<char>(ch));
  std::fclose(doc);
  for (const Objekt* o = Objekt_List().Kopf; o != nullptr; o = o->next) {
    e.q.push_back(o->qa);
    e.q.push_back(o->qe);
  }
  const Lastschema_Resultante r = Get_Lastschema_Resultant();
  e.A = r.A;
  e.xs = r.xs;
  e.ys = r.ys;
  return e;
}

TEST_F(Lasteinfluss_Faelle, KeptResultsNeverOutliveAChangeOfTheirInputs) {
  struct Aenderung {
    const char* name;
    std::function<void()> mache;
  };
  auto nr = [](int n) {
    for (Objekt* o = Objekt_List().Kopf; o != nullptr; o = o->next)
      if (o->Nummer == n) return o;
    return static_cast<Objekt*>(nullptr);
  };
  const std::vector<Aenderung> aenderungen = {
      {"wall end point", [&] { nr(2)->xe = 7.0; }},
      {"wall stored length", [&] { nr(2)->Laenge = 4.0; }},
      {"column moved", [&] { nr(4)->xa = 6.5; }},
      {"wall becomes a column", [&] { nr(3)->Eigenschaften.Stuetze = 1; }},
      {"column becomes a wall", [&] { nr(3)->Eigenschaften.Stuetze = 0; }},
      {"object deleted", [&] { Free_Objekt(nr(4)); }},
      {"object added", [&] { Column(5, 8.0, 6.0); }},
      {"list order of two equal walls",
       [&] {
         // Walls 6 and 7 lie on each other: ties go to the earlier one.
         Objekt* a = nr(7);
         Objekt_Liste& l = Objekt_List();
         l.Kopf->prev = a;
         a->prev->next = a->next;
         if (a->next != nullptr) a->next->prev = a->prev; else l.Ende = a->prev;
         a->next = l.Kopf;
         a->prev = nullptr;
         l.Kopf = a;
       }},
      {"edge distance", [&] { Lastschema_Working().Rand_links = 0.5; }},
      {"building skin", [&] { Basics().Ly = 9.0; }},
      {"opening size", [&] { Lastschema_Working().Erste_Fehlflaeche->b = 3.0; }},
      {"opening switched off", [&] { Lastschema_Working().Erste_Fehlflaeche->Aktiv = 0; }},
      {"opening switched on", [&] { Lastschema_Working().Erste_Fehlflaeche->Aktiv = 1; }},
  };
  Wall(1, 0, 0, 10, 0);
  Wall(2, 0, 8, 6, 8);
  Wall(3, 0, 1, 0, 7);
  Column(4, 7, 4);
  Wall(6, 3, 5, 4, 5);
  Wall(7, 3, 5, 4, 5);
  Sync_Current_Lastschema();
  Fehlflaeche* f = New_Fehlflaeche();
  f->Form = FF_INNEN;
  f->Aktiv = 1;
  f->x0 = 4.0;
  f->b = 2.0;
  f->y0 = 2.0;
  f->h = 2.0;
  Set_Deckenplatte_from_Working();
  ASSERT_EQ(Check_Fehlflaechen(), 0);
  Ergebnis_Stand vorher = Rechne(true);
  ASSERT_FALSE(vorher.bild.empty());
  EXPECT_EQ(Rechne(false), vorher);  // unchanged: the same, picture included
  for (const Aenderung& a : aenderungen) {
    SCOPED_TRACE(a.name);
    a.mache();
    const Ergebnis_Stand behalten = Rechne(false);
    const Ergebnis_Stand frisch = Rechne(true);
    EXPECT_EQ(behalten, frisch);
    EXPECT_NE(frisch, vorher);
    vorher = frisch;
  }
  EXPECT_TRUE(Nachrichten().empty());
}

// The points of a border cell are looked up in the cell's short list of
// possible owners. A plan of every kind of object (walls in all directions,
// walls whose stored length is shorter or longer than their end points'
// distance, columns with the end point (0, 0) of the project file, two
// walls on each other) and openings of three forms must give the same
// ordinates, area, centroid and picture bit for bit as the lookup of every
// point in the search grid. The picture is long enough (over 2048 lines
// and dots) to be kept in several blocks; written again from the kept
// result it must be the same bytes.
TEST_F(Lasteinfluss_Faelle, CellListsGiveTheResultOfTheGridSearch) {
  Zufallsplan(11, 240, true);
  Wall(1001, 10, 10, 20, 10);
  Wall(1002, 10, 10, 20, 10);
  Sync_Current_Lastschema();
  const int formen[] = {FF_INNEN, FF_DREIECK_OBEN_LINKS, FF_RECHTECK_UNTEN_RECHTS};
  const double lage[][4] = {{30.0, 20.0, 7.0, 5.0}, {9.0, 6.0, 0, 0}, {8.0, 4.0, 0, 0}};
  for (int i = 0; i < 3; ++i) {
    Fehlflaeche* f = New_Fehlflaeche();
    f->Form = formen[i];
    f->Aktiv = 1;
    f->x0 = lage[i][0];
    f->y0 = lage[i][1];
    f->b = lage[i][2];
    f->h = lage[i][3];
  }
  Set_Deckenplatte_from_Working();
  ASSERT_EQ(Check_Fehlflaechen(), 0);

  Set_Lasteinfluss_Cell_Lists(false);
  const Ergebnis_Stand gitter = Rechne(true);
  Set_Lasteinfluss_Cell_Lists(true);
  const Ergebnis_Stand listen = Rechne(true);
  const Ergebnis_Stand behalten = Rechne(false);
  ASSERT_EQ(listen.q.size(), 2u * 242u);
  for (std::size_t i = 0; i < listen.q.size(); ++i)
    EXPECT_EQ(std::memcmp(&listen.q[i], &gitter.q[i], sizeof(double)), 0) << "ordinate " << i;
  EXPECT_EQ(std::memcmp(&listen.A, &gitter.A, sizeof(double)), 0);
  EXPECT_EQ(std::memcmp(&listen.xs, &gitter.xs, sizeof(double)), 0);
  EXPECT_EQ(std::memcmp(&listen.ys, &gitter.ys, sizeof(double)), 0);
  EXPECT_EQ(listen.bild, gitter.bild);
  EXPECT_EQ(behalten, listen);
  const long linien = std::count(listen.bild.begin(), listen.bild.end(), '\n');
  EXPECT_GT(linien, 2100);
  // The loaded area is the slab less the openings: 2400 − 35 − 27 − 32 m².
  EXPECT_NEAR(listen.A, 2400.0 - 35.0 - 27.0 - 32.0, 1.0);
  EXPECT_NEAR(Sum_Loads(), listen.A, 1e-8 * listen.A);

  // Drawn in the slab view: the same lines in the same order and the same
  // ordinates with the cell lists as with the grid search.
  static std::vector<std::array<double, 4>> gezeichnet;
  Lasteinfluss_Zeichner& z = Lasteinfluss_Drawing();
  const Lasteinfluss_Zeichner vorher = z;
  z.line = [](double x1, double y1, double x2, double y2, int, int, int) { gezeichnet.push_back({x1, y1, x2, y2}); };
  z.objects = [] {};
  z.begin = [] { gezeichnet.clear(); };
  std::vector<std::array<double, 4>> bild[2];
  std::vector<double> q[2];
  for (int mit_listen = 0; mit_listen < 2; ++mit_listen) {
    Set_Lasteinfluss_Cell_Lists(mit_listen == 1);
    ASSERT_EQ(Calc_Lasteinflussflaechen(1), 1);
    bild[mit_listen] = gezeichnet;
    for (const Objekt* o = Objekt_List().Kopf; o != nullptr; o = o->next) {
      q[mit_listen].push_back(o->qa);
      q[mit_listen].push_back(o->qe);
    }
  }
  z = vorher;
  Set_Lasteinfluss_Cell_Lists(true);
  EXPECT_GT(bild[1].size(), 9000u);  // one line from every cell centre, then the borders
  ASSERT_EQ(bild[1].size(), bild[0].size());
  EXPECT_EQ(std::memcmp(bild[1].data(), bild[0].data(), bild[0].size() * sizeof bild[0][0]), 0);
  EXPECT_EQ(std::memcmp(q[1].data(), listen.q.data(), q[1].size() * sizeof(double)), 0);
  EXPECT_EQ(std::memcmp(q[0].data(), listen.q.data(), q[0].size() * sizeof(double)), 0);
  EXPECT_TRUE(Nachrichten().empty());
}

// A wall stored far shorter than its end points' distance measures a huge
// distance to its axis (perpendicular distance × 1 m / 1e-12 m), so for a
// border cell at its end the greatest possible distance of the cell's owner
// is about 1e10 m: the search for the cell's possible owners must still
// reach the column in the far corner of the search grid. Slab 10 × 8 m,
// wall 1 from (2, 2) to (3, 2) stored 1e-12 m long, column 2 at (8, 6),
// which lies within 10000 m of every point: the whole slab is loaded,
// A = 10 · 8 = 80 m², and Σ loads = A. The cell lists must give the result
// of the grid search bit for bit.
TEST_F(Lasteinfluss_Faelle, CellListsReachEveryOwnerBesideAWallStoredFarTooShort) {
  Objekt* w = Wall(1, 2, 2, 3, 2);
  w->Laenge = 1e-12;
  Column(2, 8, 6);
  Sync_Current_Lastschema();
  Set_Lasteinfluss_Cell_Lists(false);
  const Ergebnis_Stand gitter = Rechne(true);
  Set_Lasteinfluss_Cell_Lists(true);
  const Ergebnis_Stand listen = Rechne(true);
  EXPECT_NEAR(gitter.A, 80.0, 1e-9);
  EXPECT_NEAR(listen.A, 80.0, 1e-9);
  EXPECT_NEAR(Sum_Loads(), 80.0, 1e-6);
  ASSERT_EQ(listen.q.size(), 4u);
  for (std::size_t i = 0; i < listen.q.size(); ++i)
    EXPECT_EQ(std::memcmp(&listen.q[i], &gitter.q[i], sizeof(double)), 0) << "ordinate " << i;
  EXPECT_EQ(std::memcmp(&listen.A, &gitter.A, sizeof(double)), 0);
  EXPECT_TRUE(listen.bild == gitter.bild);
  EXPECT_TRUE(Nachrichten().empty());
}

// Two schemes computed in turn: each time the result of the scheme now
// loaded. Scheme 0 has no edge distances (80 m²); scheme 1 leaves 2 m
// free on the left (64 m²).
TEST_F(Lasteinfluss_Faelle, SchemesComputedInTurnKeepTheirOwnResults) {
  Wall(1, 0, 0, 10, 0);
  Column(2, 5, 6);
  Create_Lastschema("G");
  Create_Lastschema("Q");
  Select_Lastschema(1);
  Lastschema_Working().Rand_links = 2.0;
  Select_Lastschema(0);
  Forget_Lasteinfluss_Results();
  for (int round = 0; round < 3; ++round) {
    for (int i = 0; i < 2; ++i) {
      SCOPED_TRACE(i);
      Select_Lastschema(i);
      const Ergebnis_Stand behalten = Rechne(false);
      EXPECT_EQ(behalten, Rechne(true));
      EXPECT_NEAR(behalten.A, i == 0 ? 80.0 : 64.0, 1e-6);
    }
  }
}

}  // namespace
