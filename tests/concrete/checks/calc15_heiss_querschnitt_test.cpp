// The hot cross-section of the fire design: the outline reduced by the
// damaged zones, the reinforcement points and their lines, the rejections
// and the release of a partly built section.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "concrete/checks/calc15_brand.h"
#include "concrete/materials/stbmat.h"
#include "concrete/section/xmasque.h"

using namespace kuvo;

namespace {

struct Material {
  StahlBeton_Struct s{};
  explicit Material(int n_stahl = 2, int n_beton = 1) {
    Make_StahlBeton_Struct(&s, n_beton, n_stahl);
    s.Norm_Neu = 1;
    for (int i = 0; i < n_beton; ++i) {
      StahlBeton_Beton& b = s.Beton[i];
      b.Guete = 8;  // C25/30
      b.fck = 25.0;
      b.fcd = 14.17;
      b.eps_c2 = -2.0;
      b.eps_cu2 = -3.5;
      b.n_Exponent = 2.0;
    }
    for (int i = 0; i < n_stahl; ++i) {
      StahlBeton_Stahl& t = s.Stahl[i];
      t.Guete = 2;
      t.fyk = 500.0;
      t.fyd = 400.0 + i;  // tells the entries apart in the lines
      t.ftd = 400.0 + i;
      t.eps_uk = 25.0;
      t.Es = 200000.0;
    }
  }
  ~Material() { Free_StahlBeton_Struct(&s); }
};

struct Schnitt {
  BTN_Querschnitt* q = nullptr;
  int gruppen = -1;
  double start[kHeiss_Punkte] = {};
  ~Schnitt() { Destroy_BTN_Querschnitt(q); }
};

Btn015_Eingabe Rechteck(double b, double h) {
  Btn015_Eingabe e;
  e.Querschnittstyp = 0;
  e.Breite = b;
  e.Hoehe = h;
  e.Achsabstand_1 = 4.0;
  e.Achsabstand_2 = 5.0;
  e.Querschnitt_Zusatz = 6.0;
  return e;
}

struct YZ {
  double y, z;
};

// Outline of the area group (group 0): the start node of each edge, m.
std::vector<YZ> Umriss(const BTN_Querschnitt* q) {
  std::vector<YZ> p;
  const Querschnittsgruppe* g = Get_BTN_Querschnittsgruppe(q, 0);
  for (int i = 0; i < Get_BTN_Anzahl_Flaechenkanten(g); ++i) {
    const Querschnittskante* k = Get_BTN_Flaechenkante(g, i);
    p.push_back({k->anf->y, k->anf->z});
  }
  return p;
}

std::vector<YZ> Punkte(const BTN_Querschnitt* q, int gruppe) {
  std::vector<YZ> p;
  const Querschnittsgruppe* g = Get_BTN_Querschnittsgruppe(q, gruppe);
  for (int i = 0; i < Get_BTN_Anzahl_Querschnittspunkte(g); ++i) {
    const BTN_Querschnittspunkt* pt = Get_BTN_Querschnittspunkt(g, i);
    p.push_back({pt->knoten->y, pt->knoten->z});
  }
  return p;
}

void Erwarte(const std::vector<YZ>& ist, const std::vector<YZ>& soll) {
  ASSERT_EQ(ist.size(), soll.size());
  for (std::size_t i = 0; i < soll.size(); ++i) {
    EXPECT_NEAR(ist[i].y, soll[i].y, 1e-12) << "point " << i;
    EXPECT_NEAR(ist[i].z, soll[i].z, 1e-12) << "point " << i;
  }
}

// Rectangle b = 30, h = 50 cm, d1 = 2 (top), d2 = 0, d3 = 1 (lateral):
// y = ±(15 − 1) = ±14 cm, top face −25 + 2 = −23 cm, bottom face +25 cm.
// Bars (a1 4, a2 5, a_s 6): bottom row z = 25 − 5 = 20, top row
// z = 4 − 25 = −21, y = ±(15 − 6) = ±9 cm; reduced (d1 > 0.001): two each.
TEST(HeisserQuerschnitt, RectangleReducedByTheDamagedZone) {
  Material m;
  Btn015_Eingabe e = Rechteck(30.0, 50.0);
  Schnitt s;
  s.q = Create_Heisser_Querschnitt(&e, &m.s, 2.0, 0.0, 1.0, 0, 0, &s.gruppen, s.start);
  ASSERT_NE(s.q, nullptr);
  Erwarte(Umriss(s.q), {{0.14, 0.25}, {-0.14, 0.25}, {-0.14, -0.23}, {0.14, -0.23}});
  ASSERT_EQ(Get_BTN_Anzahl_Querschnittsgruppen(s.q), 3);
  EXPECT_EQ(Get_BTN_Querschnittsgruppe(s.q, 0)->kind, 1);
  EXPECT_EQ(s.gruppen, 2);
  Erwarte(Punkte(s.q, 1), {{0.09, 0.20}, {-0.09, 0.20}});
  Erwarte(Punkte(s.q, 2), {{-0.09, -0.21}, {0.09, -0.21}});
  EXPECT_DOUBLE_EQ(Get_BTN_Querschnittspunkt(Get_BTN_Querschnittsgruppe(s.q, 1), 0)->flaeche, 1.0e-4);
  EXPECT_DOUBLE_EQ(s.start[0], 1.0);
  EXPECT_DOUBLE_EQ(s.start[1], 1.0);
  // Layer 1 takes steel entry 0, layer 2 entry 1 (fyd 400 and 401 → kN/m²).
  EXPECT_DOUBLE_EQ(Get_BTN_Querschnittsgruppe(s.q, 1)->linie->p[0], 400000.0);
  EXPECT_DOUBLE_EQ(Get_BTN_Querschnittsgruppe(s.q, 2)->linie->p[0], 401000.0);
  EXPECT_DOUBLE_EQ(Get_BTN_Querschnittsgruppe(s.q, 0)->linie->p[0], 14170.0);
  EXPECT_EQ(Get_BTN_Anzahl_Querschnittsknoten(s.q), 8);
}

// The reduction test is strictly greater than 0.001 and ignores d3: one
// point per layer, the bottom one at y = w − a_s, the top one at a_s − w.
TEST(HeisserQuerschnitt, SinglePointPerLayerWhileTopAndBottomStay) {
  Material m;
  Btn015_Eingabe e = Rechteck(30.0, 50.0);
  const double faelle[3][3] = {{0.0, 0.0, 0.0}, {0.0, 0.0, 2.0}, {0.001, 0.0, 0.0}};
  for (const auto& d : faelle) {
    Schnitt s;
    s.q = Create_Heisser_Querschnitt(&e, &m.s, d[0], d[1], d[2], 0, 0, &s.gruppen, s.start);
    ASSERT_NE(s.q, nullptr);
    Erwarte(Punkte(s.q, 1), {{0.09, 0.20}});
    Erwarte(Punkte(s.q, 2), {{-0.09, -0.21}});
  }
  Schnitt s;
  s.q = Create_Heisser_Querschnitt(&e, &m.s, 0.0, 0.0, 2.0, 0, 0, &s.gruppen, s.start);
  Erwarte(Umriss(s.q), {{0.13, 0.25}, {-0.13, 0.25}, {-0.13, -0.25}, {0.13, -0.25}});
}

// T-section h 60, web 30, flange thickness 15, d1 2, d2 3, d3 1 (cm):
// flange 60 wide: its ends stay at ±30, its underside moves up to 14, the
// web faces in to ±14; flange 20 wide: its faces move in to ±9, the
// shoulders down to 16, the web faces stay at ±15; the bar rows use the
// smaller half width (10), so the bottom bar lies at y = 10 − 6 = 4.
TEST(HeisserQuerschnitt, TSectionBothWays) {
  Material m;
  Btn015_Eingabe e = Rechteck(30.0, 60.0);
  e.Querschnittstyp = 1;
  e.Gurt_oben_Dicke = 15.0;
  e.Gurt_oben_Breite = 60.0;
  Schnitt breit;
  breit.q = Create_Heisser_Querschnitt(&e, &m.s, 2.0, 3.0, 1.0, 0, 0, &breit.gruppen, breit.start);
  ASSERT_NE(breit.q, nullptr);
  Erwarte(Umriss(breit.q), {{0.30, 0.02}, {0.30, 0.14}, {0.14, 0.14}, {0.14, 0.57}, {-0.14, 0.57},
                            {-0.14, 0.14}, {-0.30, 0.14}, {-0.30, 0.02}});
  Erwarte(Punkte(breit.q, 1), {{0.09, 0.55}, {-0.09, 0.55}});
  Erwarte(Punkte(breit.q, 2), {{-0.09, 0.04}, {0.09, 0.04}});

  e.Gurt_oben_Breite = 20.0;
  Schnitt schmal;
  schmal.q = Create_Heisser_Querschnitt(&e, &m.s, 2.0, 3.0, 1.0, 0, 0, &schmal.gruppen, schmal.start);
  ASSERT_NE(schmal.q, nullptr);
  Erwarte(Umriss(schmal.q), {{0.09, 0.02}, {0.09, 0.16}, {0.15, 0.16}, {0.15, 0.57}, {-0.15, 0.57},
                             {-0.15, 0.16}, {-0.09, 0.16}, {-0.09, 0.02}});
  Erwarte(Punkte(schmal.q, 1), {{0.04, 0.55}, {-0.04, 0.55}});
}

// I-section h 80, web 20, top flange 60 × 15, bottom flange 40 × 20, all
// reductions 1 cm: the twelve nodes of the outline.
TEST(HeisserQuerschnitt, ISectionOutline) {
  Material m;
  Btn015_Eingabe e = Rechteck(20.0, 80.0);
  e.Querschnittstyp = 2;
  e.Gurt_oben_Dicke = 15.0;
  e.Gurt_oben_Breite = 60.0;
  e.Gurt_unten_Dicke = 20.0;
  e.Gurt_unten_Breite = 40.0;
  Schnitt s;
  s.q = Create_Heisser_Querschnitt(&e, &m.s, 1.0, 1.0, 1.0, 0, 0, &s.gruppen, s.start);
  ASSERT_NE(s.q, nullptr);
  Erwarte(Umriss(s.q), {{0.29, 0.01}, {0.29, 0.14}, {0.09, 0.14}, {0.09, 0.61}, {0.19, 0.61}, {0.19, 0.79},
                        {-0.19, 0.79}, {-0.19, 0.61}, {-0.09, 0.61}, {-0.09, 0.14}, {-0.29, 0.14},
                        {-0.29, 0.01}});
  Erwarte(Punkte(s.q, 1), {{0.04, 0.75}, {-0.04, 0.75}});
}

// Circle R 30 cm, a2 5: 32 bars on ρ = 25 cm at angles k·2π/32, start area
// 1/32 each; the concrete circle has the radius R − d2.
TEST(HeisserQuerschnitt, SolidCircleAndRings) {
  Material m;
  Btn015_Eingabe e;
  e.Querschnittstyp = 3;
  e.Hoehe = 30.0;
  e.Achsabstand_1 = 4.0;
  e.Achsabstand_2 = 5.0;
  {
    Material eins(1);
    Schnitt s;
    s.q = Create_Heisser_Querschnitt(&e, &eins.s, 0.0, 3.0, 0.0, 0, 0, &s.gruppen, s.start);
    ASSERT_NE(s.q, nullptr);
    EXPECT_EQ(s.gruppen, 32);
    ASSERT_EQ(Get_BTN_Anzahl_Querschnittsgruppen(s.q), 33);
    const Querschnittsgruppe* kreis = Get_BTN_Querschnittsgruppe(s.q, 0);
    EXPECT_EQ(kreis->kind, 2);
    EXPECT_NEAR(kreis->radius, 0.27, 1e-12);
    Erwarte(Punkte(s.q, 1), {{0.25, 0.0}});
    Erwarte(Punkte(s.q, 9), {{0.0, 0.25}});
    EXPECT_DOUBLE_EQ(s.start[0], 1.0 / 32.0);
    EXPECT_DOUBLE_EQ(s.start[31], 1.0 / 32.0);
  }
  // Ring r 10: the opening (radius −0.10) and 32 inner bars on ρ = 14 cm;
  // with exactly 32 steel entries the outer bars take entries 0 … 31, every
  // inner bar entry 31.
  e.Gurt_oben_Dicke = 10.0;
  {
    Material zweiunddreissig(32);
    Schnitt s;
    s.q = Create_Heisser_Querschnitt(&e, &zweiunddreissig.s, 0.0, 0.0, 0.0, 0, 0, &s.gruppen, s.start);
    ASSERT_NE(s.q, nullptr);
    EXPECT_EQ(s.gruppen, 64);
    ASSERT_EQ(Get_BTN_Anzahl_Querschnittsgruppen(s.q), 66);
    EXPECT_NEAR(Get_BTN_Querschnittsgruppe(s.q, 1)->radius, -0.10, 1e-12);
    Erwarte(Punkte(s.q, 2 + 32), {{0.14, 0.0}});
    EXPECT_DOUBLE_EQ(Get_BTN_Querschnittsgruppe(s.q, 2 + 5)->linie->p[0], 405000.0);
    EXPECT_DOUBLE_EQ(Get_BTN_Querschnittsgruppe(s.q, 2 + 40)->linie->p[0], 431000.0);
  }
  // Fewer than 32 entries: the inner ring takes entry 1.
  {
    Schnitt s;
    s.q = Create_Heisser_Querschnitt(&e, &m.s, 0.0, 0.0, 0.0, 0, 0, &s.gruppen, s.start);
    ASSERT_NE(s.q, nullptr);
    EXPECT_DOUBLE_EQ(Get_BTN_Querschnittsgruppe(s.q, 2 + 40)->linie->p[0], 401000.0);
    EXPECT_DOUBLE_EQ(Get_BTN_Querschnittsgruppe(s.q, 2 + 4)->linie->p[0], 400000.0);
  }
  // 0 < r ≤ 0.001: the opening without an inner ring.
  e.Gurt_oben_Dicke = 0.001;
  Schnitt s;
  s.q = Create_Heisser_Querschnitt(&e, &m.s, 0.0, 0.0, 0.0, 0, 0, &s.gruppen, s.start);
  ASSERT_NE(s.q, nullptr);
  EXPECT_EQ(s.gruppen, 32);
  EXPECT_EQ(Get_BTN_Anzahl_Querschnittsgruppen(s.q), 34);
}

TEST(HeisserQuerschnitt, RejectedInputs) {
  Btn015_Eingabe e = Rechteck(30.0, 50.0);
  int gruppen = -7;
  double start[kHeiss_Punkte] = {};
  Material zwei_betone(2, 2);
  EXPECT_EQ(Create_Heisser_Querschnitt(&e, &zwei_betone.s, 0, 0, 0, 0, 0, &gruppen, start), nullptr);
  Material m;
  for (int typ : {-1, 4, 5, 6, 7}) {
    e.Querschnittstyp = typ;
    EXPECT_EQ(Create_Heisser_Querschnitt(&e, &m.s, 0, 0, 0, 0, 0, &gruppen, start), nullptr) << typ;
  }
  // A rectangle needs two steel entries.
  e.Querschnittstyp = 0;
  Material eins(1);
  EXPECT_EQ(Create_Heisser_Querschnitt(&e, &eins.s, 0, 0, 0, 0, 0, &gruppen, start), nullptr);
  EXPECT_EQ(gruppen, -7);
}

// A steel line that cannot be made after the outline and the first layer
// exist: the partly built section is released before null is returned.
int g_stahl_aufrufe = 0;
int g_entsorgt = 0;
int g_entsorgt_gruppen = 0;
Spannungsdehnungslinie* Stahl_Zweiter_Fehlt(int norm_neu, const StahlBeton_Stahl& s, int gesetz) {
  if (++g_stahl_aufrufe == 2) return nullptr;
  return Get_Heiss_Standard_Linienmacher().stahl(norm_neu, s, gesetz);
}
void Entsorgen_Zaehlen(BTN_Querschnitt* q) {
  ++g_entsorgt;
  g_entsorgt_gruppen = Get_BTN_Anzahl_Querschnittsgruppen(q);
  Destroy_BTN_Querschnitt(q);
}

TEST(HeisserQuerschnitt, PartlyBuiltSectionIsReleased) {
  Material m;
  Btn015_Eingabe e = Rechteck(30.0, 50.0);
  const Heiss_Linienmacher macher = {Get_Heiss_Standard_Linienmacher().beton, Stahl_Zweiter_Fehlt,
                                     Entsorgen_Zaehlen};
  int gruppen = -7;
  double start[kHeiss_Punkte] = {};
  g_stahl_aufrufe = g_entsorgt = g_entsorgt_gruppen = 0;
  EXPECT_EQ(Create_Heisser_Querschnitt(&e, &m.s, 2.0, 0.0, 1.0, 0, 0, &gruppen, start, macher), nullptr);
  EXPECT_EQ(g_entsorgt, 1);
  EXPECT_EQ(g_entsorgt_gruppen, 2);  // the concrete area and layer 1
  EXPECT_EQ(gruppen, -7);
  // A concrete line that cannot be made: the empty section is released too.
  const Heiss_Linienmacher ohne_beton = {
      [](int, const StahlBeton_Beton&, int) -> Spannungsdehnungslinie* { return nullptr; },
      Get_Heiss_Standard_Linienmacher().stahl, Entsorgen_Zaehlen};
  g_entsorgt = 0;
  EXPECT_EQ(Create_Heisser_Querschnitt(&e, &m.s, 0, 0, 0, 0, 0, &gruppen, start, ohne_beton), nullptr);
  EXPECT_EQ(g_entsorgt, 1);
  EXPECT_EQ(g_entsorgt_gruppen, 0);
}

}  // namespace
