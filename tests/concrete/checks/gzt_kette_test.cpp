// Serviceability chain of a design run: order, stage parts, status codes
// and the layer totals.
#include <gtest/gtest.h>

#include <memory>

#include "concrete/checks/gzt_fixture.h"
#include "common/mem.h"
#include "concrete/checks/gzt.h"
#include "concrete/checks/gzt_treiber.h"

namespace kuvo {
namespace {

// Rectangle 100 × 20 cm, d = 4 cm; all checks off at the start.
struct Lauf {
  std::unique_ptr<Btn015_Eingabe> e = std::make_unique<Btn015_Eingabe>();
  Last15 riss[1], schwing[1];

  Lauf() {
    Fill_Gzt_Material(&e->Material);
    e->Breite = 100.0;
    e->Hoehe = 20.0;
    e->Flaeche = 0.2;
    e->Achsabstand_1 = e->Achsabstand_2 = 4.0;
    Nachweis15_Optionen& o = e->Optionen;
    o.Lasten_Riss.Last15_Eintraege = riss;
    o.Lasten_Schwing.Last15_Eintraege = schwing;
    riss[0].Wert[1] = 200.0;
    schwing[0].Wert[1] = 200.0;
  }
  ~Lauf() { Free_StahlBeton_Struct(&e->Material); }
  void Riss_an() {
    Nachweis15_Optionen& o = e->Optionen;
    o.Riss_Lastquelle = 2;
    o.Lasten_Riss.Anzahl_Last15 = 1;
    o.Riss_Variante = 1;
    o.Riss_Zwang = 2;
    o.Riss_Breitennachweis = 1;
    o.Riss_Bemessungsart = 1;
    o.Riss_Durchmesser_1 = o.Riss_Durchmesser_2 = 12.0;
    o.Riss_kzt = o.Riss_kzt0 = 1.0;
    o.Riss_wk_oben = o.Riss_wk_unten = 0.3;
  }
};

// Only the crack check: it receives the ultimate areas 3.5 cm² per layer and
// needs 3.6 (worked in riss_test.cpp): the crack part is 0.1 per layer, the
// totals 3.6. Ultimate areas of 12 cm² need nothing more: the stage adds 0.
TEST(GztKette, CrackPartIsTheDifference) {
  struct Fall {
    double As_erf, teil;
  };
  const Fall faelle[] = {{3.5, 0.1}, {12.0, 0.0}};
  for (const Fall& f : faelle) {
    Lauf l;
    l.Riss_an();
    Btn015_Resultate& R = l.e->Ergebnis;
    R.As_erf[0] = R.As_erf[1] = f.As_erf;
    EXPECT_EQ(Calc_Gzt_Kette_15(l.e.get(), 1, 2, nullptr), 0);
    EXPECT_NEAR(R.As_Riss[0], f.teil, 1e-9) << f.As_erf;
    EXPECT_NEAR(R.As_Riss[1], f.teil, 1e-9);
    EXPECT_NEAR(R.As_Summe, 2.0 * f.teil, 1e-9);
    EXPECT_EQ(Calc_Gzt_Summen_15(l.e.get(), 2), 0);
    EXPECT_NEAR(R.As_gesamt[0], f.As_erf + f.teil, 1e-9);
  }
}

// A fatigue check with one load state ends with -3.0 (status 0): the
// fatigue part keeps -3.0, the stress and tightness parts that are on take
// -5.0, and the totals make the run fail.
TEST(GztKette, FatigueWithOneState) {
  Lauf l;
  Nachweis15_Optionen& o = l.e->Optionen;
  o.Schwing_Lastquelle = 2;
  o.Lasten_Schwing.Anzahl_Last15 = 1;
  o.Schwing_Stahl = 1;
  o.Spann_Lastquelle = 2;
  o.Dicht_Lastquelle = 2;
  o.Dicht_Variante = 1;
  Btn015_Resultate& R = l.e->Ergebnis;
  R.As_erf[0] = R.As_erf[1] = 5.0;
  EXPECT_EQ(Calc_Gzt_Kette_15(l.e.get(), 1, 2, nullptr), 0);
  EXPECT_EQ(R.As_Schwing[0], -3.0);
  EXPECT_EQ(R.As_Spann[0], -5.0);
  EXPECT_EQ(R.As_Dicht[0], -5.0);
  EXPECT_EQ(R.As_Riss[0], 0.0);
  EXPECT_EQ(Calc_Gzt_Summen_15(l.e.get(), 2), 1);
  EXPECT_EQ(R.As_gesamt[0], -1.0);
  EXPECT_EQ(R.As_gesamt[1], 5.0);
}

// Design mode 4: the given areas are saved and raised to the minimum per
// layer (1.0 → 2.0; 3.0 stays); a tightness check of variant 0 is not run
// by the chain.
TEST(GztKette, ModeFourMinimumAndTightnessVariantZero) {
  Lauf l;
  Nachweis15_Optionen& o = l.e->Optionen;
  o.Bemessungsmodus = 4;
  o.Dicht_Lastquelle = 2;
  o.Dicht_Variante = 0;
  Btn015_Resultate& R = l.e->Ergebnis;
  R.As_erf[0] = 1.0;
  R.As_erf[1] = 3.0;
  R.As_Dicht[0] = 7.0;
  const double mind[2] = {2.0, 2.0};
  EXPECT_EQ(Calc_Gzt_Kette_15(l.e.get(), 1, 2, mind), 0);
  EXPECT_EQ(R.As_gesichert[0], 1.0);
  EXPECT_EQ(R.As_erf[0], 2.0);
  EXPECT_EQ(R.As_erf[1], 3.0);
  EXPECT_EQ(R.As_Dicht[0], 7.0);
  EXPECT_DOUBLE_EQ(R.As_Summe, 5.0);
}

}  // namespace
}  // namespace kuvo

namespace kuvo {
namespace {

// Tightness variant 0 on the run's check section 100 × 20 with the layer
// totals 5 cm² each (γ 1 without result records): N = -1000 kN compresses
// the whole section, x = 200 mm; N = +200 kN stretches it, x = 0; a case
// without load is skipped.
TEST(GztKette, TightnessVariantZero) {
  Lauf l;
  Btn015_Resultate& R = l.e->Ergebnis;
  R.As_gesamt[0] = R.As_gesamt[1] = 5.0;
  Last15 f[3];
  f[0].Wert[1] = -1000.0;
  f[1].Wert[1] = 200.0;
  l.e->Lasten.Last15_Eintraege = f;
  l.e->Lasten.Anzahl_Last15 = 3;
  Qm* q = Create_Qm_Gzt(0, 20.0, 100.0, 0, 0, 0, 0, 4.0, 4.0, &l.e->Material);
  ASSERT_NE(q, nullptr);
  q->zBezug = 0.1;
  Calc_Dicht_Variante0_15(l.e.get(), q, 3, 1, 2);
  EXPECT_NEAR(R.Dicht_x_max, 200.0, 1e-9);
  EXPECT_NEAR(R.Dicht_x_min, 0.0, 1e-9);
  Mem_Free(KUVO_HERE, q);
  l.e->Lasten.Last15_Eintraege = nullptr;
}

}  // namespace
}  // namespace kuvo
