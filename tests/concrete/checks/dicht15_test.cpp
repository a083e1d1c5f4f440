// Water-tightness check driver: load lists, the two passes, markers and the
// "not found" values of layers no pass reaches.
#include <gtest/gtest.h>

#include <memory>

#include "concrete/checks/dicht.h"
#include "concrete/checks/gzt_fixture.h"
#include "concrete/checks/gzt_treiber.h"

namespace kuvo {
namespace {

// Wall strip 100 × 30 cm, d = 5 cm, own load list, variant 1.
struct Lauf {
  std::unique_ptr<Btn015_Eingabe> e = std::make_unique<Btn015_Eingabe>();
  Last15 eigene[4];
  double As[4] = {5.0, 5.0, 0.0, 0.0};

  Lauf() {
    Fill_Gzt_Material(&e->Material);
    e->Querschnittstyp = 0;
    e->Breite = 100.0;
    e->Hoehe = 30.0;
    e->Achsabstand_1 = e->Achsabstand_2 = 5.0;
    Nachweis15_Optionen& o = e->Optionen;
    o.Dicht_Lastquelle = 2;
    o.Dicht_Variante = 1;
    o.Dicht_Bemessungsart = 1;
    o.Dicht_x_erf = 10.0;
    o.Lasten_Dicht.Last15_Eintraege = eigene;
  }
  ~Lauf() { Free_StahlBeton_Struct(&e->Material); }
  int run(int m = 1, int n = 2) { return Dichtigkeitsnachweis_15(e.get(), eigene, m, n, As); }
};

// Required depth: Dicht_x_erf 0.4 times Dicht_Faktor 300 = 120 mm with
// Dicht_Grenzart 1; otherwise Dicht_x_erf itself.
TEST(Dichtigkeitsnachweis15, RequiredDepth) {
  Nachweis15_Optionen o;
  o.Dicht_x_erf = 0.4;
  o.Dicht_Faktor = 300.0;
  o.Dicht_Grenzart = 1;
  EXPECT_DOUBLE_EQ(Get_Dicht_x_erf(o), 120.0);
  o.Dicht_Grenzart = 0;
  EXPECT_DOUBLE_EQ(Get_Dicht_x_erf(o), 0.4);
}

// Two sagging states (M 50 and 30 kNm) with a small requirement: nothing
// grows (markers -1), element 0 holds the smaller zone of the two, element
// 1 (hogging) finds nothing (-1.0); x_vorh shows the last state: element 0
// its first-pass depth, element 1 0.
TEST(Dichtigkeitsnachweis15, SaggingOnly) {
  Gzt_Material m;
  double x[2];
  for (int i = 0; i < 2; ++i) {
    Dicht15 r;
    Init0_Dicht15_Struct(&r);
    r.N = 0.0;
    r.M = i == 0 ? 50.0 : 30.0;
    r.b = 100.0;
    r.h = 30.0;
    r.d_top = r.d_bottom = 5.0;
    r.material = &m.s;
    r.variant = 0;
    r.x_required = 10.0;
    r.As_bottom = r.As_top = 5.0;
    Dichtigkeit(1, &r);
    x[i] = r.x;
  }
  Lauf l;
  l.eigene[0].Wert[2] = 50.0;
  l.eigene[1].Wert[2] = 30.0;
  l.e->Optionen.Lasten_Dicht.Anzahl_Last15 = 2;
  EXPECT_EQ(l.run(), 0);
  const Btn015_Resultate& R = l.e->Ergebnis;
  EXPECT_DOUBLE_EQ(R.Dicht_x[0], std::min(x[0], x[1]));
  EXPECT_EQ(R.Dicht_x[1], -1.0);
  EXPECT_DOUBLE_EQ(R.Dicht_x_min, std::min(x[0], x[1]));
  EXPECT_DOUBLE_EQ(R.Dicht_x_max, std::min(x[0], x[1]));
  EXPECT_DOUBLE_EQ(R.Dicht_x_vorh[0], x[1]);
  EXPECT_EQ(R.Dicht_x_vorh[1], 0.0);
  EXPECT_EQ(R.Dicht_Lastfall[0], -1);
  EXPECT_EQ(R.Dicht_Lastfall[1], -1);
  EXPECT_EQ(l.As[0], 5.0);
}

// Kind 5 (m = 4) with an own list of three entries: -3.0. A design pass
// that fails at its first entry leaves the layers it did not reach "not
// found" (-1.0), never a depth of 0: whole section in tension without the
// zero-depth switch fails in the check.
TEST(Dichtigkeitsnachweis15, TooFewStatesAndUnreachedLayers) {
  Gzt_Material m;
  {
    Lauf l;
    l.e->Querschnittstyp = 5;
    l.e->Optionen.Lasten_Dicht.Anzahl_Last15 = 3;
    EXPECT_EQ(l.run(4, 4), 0);
    EXPECT_EQ(l.As[0], -3.0);
  }
  {
    Lauf l;
    l.eigene[0].Wert[1] = 200.0;
    l.e->Optionen.Lasten_Dicht.Anzahl_Last15 = 1;
    EXPECT_EQ(l.run(), 1);
    EXPECT_EQ(l.As[0], -1.0);
    const Btn015_Resultate& R = l.e->Ergebnis;
    for (int k = 0; k < 4; ++k) EXPECT_EQ(R.Dicht_x[k], -1.0) << k;
    EXPECT_EQ(R.Dicht_x_min, -1.0);
    EXPECT_EQ(R.Dicht_Lastfall[0], -1);  // the failed layer did not grow
  }
}

// The older codes and the T, I and circular sections are not handled.
TEST(Dichtigkeitsnachweis15, NotHandled) {
  Lauf l;
  l.e->Optionen.Lasten_Dicht.Anzahl_Last15 = 1;
  l.e->Querschnittstyp = 3;
  l.e->Ergebnis.Dicht_x_min = 7.0;
  EXPECT_EQ(l.run(), 0);
  EXPECT_EQ(l.e->Ergebnis.Dicht_x_min, 7.0);
  EXPECT_EQ(l.As[0], 5.0);
}

}  // namespace
}  // namespace kuvo
