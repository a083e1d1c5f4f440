// Stress check driver: first evaluation, design pass, re-evaluation, the
// single mode and the limit tests.
#include <gtest/gtest.h>

#include <memory>

#include "concrete/checks/gzt_fixture.h"
#include "concrete/checks/gzt_treiber.h"

namespace kuvo {
namespace {

// Rectangle 100 × 20 cm, d = 4 cm, 2 × 5 cm², own list of central tensions.
struct Lauf {
  std::unique_ptr<Btn015_Eingabe> e = std::make_unique<Btn015_Eingabe>();
  Last15 eigene[2];
  double As[4] = {5.0, 5.0, 0.0, 0.0}, NM[2] = {};

  Lauf() {
    Fill_Gzt_Material(&e->Material);
    e->Breite = 100.0;
    e->Hoehe = 20.0;
    e->Achsabstand_1 = e->Achsabstand_2 = 4.0;
    Nachweis15_Optionen& o = e->Optionen;
    o.Spann_Lastquelle = 2;
    o.Spann_Stahl = 1;
    o.Spann_Bemessungsart = 1;
    o.Spann_sigma_s_zul_1 = o.Spann_sigma_s_zul_2 = 160.0;
    o.Lasten_Spann.Last15_Eintraege = eigene;
    o.Lasten_Spann.Anzahl_Last15 = 2;
    eigene[0].Wert[1] = 200.0;
    eigene[1].Wert[1] = 100.0;
  }
  ~Lauf() { Free_StahlBeton_Struct(&e->Material); }
  int run() { return Spannungsnachweis_15(e.get(), e->Optionen.Lasten_Spann.Last15_Eintraege, 1, 2, As, NM); }
};

// Stored stresses are record stresses × 1000: concrete limit 10 against a
// stored -12000 is exceeded, -9000 not; a steel limit of 160 is exceeded by
// ±170000 in either sign; a limit of 0 is never exceeded.
TEST(Spannungsnachweis15, LimitTests) {
  EXPECT_TRUE(Get_Spann_Beton_Ueberschritten(-12000.0, 10.0));
  EXPECT_FALSE(Get_Spann_Beton_Ueberschritten(-9000.0, 10.0));
  EXPECT_FALSE(Get_Spann_Beton_Ueberschritten(-12000.0, 0.0));
  EXPECT_TRUE(Get_Spann_Stahl_Ueberschritten(170000.0, 160.0));
  EXPECT_TRUE(Get_Spann_Stahl_Ueberschritten(-170000.0, 160.0));
  EXPECT_FALSE(Get_Spann_Stahl_Ueberschritten(150000.0, 160.0));
  EXPECT_FALSE(Get_Spann_Stahl_Ueberschritten(170000.0, 0.0));
}

// N = 200 and 100 kN: first evaluation σs = 200 and 100 N/mm² (stored
// 200000 / 100000), 200 > 160 → design pass: entry 0 needs 6.253418 cm²
// (worked in spann_test.cpp), entry 1 the 5 cm² it had; re-evaluation
// σs = 1000/6.253418 = 159.913 and 500/6.253418 = 79.956: no restart.
// With Spann_Stahl off no limit counts and nothing changes: the first
// evaluation is the result (σs 200 and 100 N/mm², stored 200000 / 100000)
// and no design pass runs (a design pass marks each layer's case, -1 for
// a layer that needs no more steel).
TEST(Spannungsnachweis15, DesignAfterTheFirstEvaluation) {
  {
    Lauf l;
    EXPECT_EQ(l.run(), 0);
    const Btn015_Resultate& R = l.e->Ergebnis;
    for (int k = 0; k < 2; ++k) {
      EXPECT_NEAR(l.As[k], 6.253418, 1e-4);
      EXPECT_NEAR(R.Spann_sigma_s_max_neu[k], 200000.0, 10.0);
      EXPECT_NEAR(R.Spann_sigma_s_min_neu[k], 100000.0, 10.0);
      EXPECT_NEAR(R.Spann_sigma_s_max[k], 159913.0, 10.0);
      EXPECT_NEAR(R.Spann_sigma_s_min[k], 79956.5, 10.0);
      EXPECT_EQ(R.Spann_Lastfall[k], 0);
    }
  }
  {
    Lauf l;
    l.e->Optionen.Spann_Stahl = 0;
    EXPECT_EQ(l.run(), 0);
    EXPECT_EQ(l.As[0], 5.0);
    EXPECT_NEAR(l.e->Ergebnis.Spann_sigma_s_max[0], 200000.0, 10.0);
    EXPECT_NEAR(l.e->Ergebnis.Spann_sigma_s_min[0], 100000.0, 10.0);
    EXPECT_EQ(l.e->Ergebnis.Spann_Lastfall[0], 0);
  }
}

// Single mode (load source 3): entry 0 is evaluated once; the strains go
// to the strain fields of the options. An empty list gives result 0.
TEST(Spannungsnachweis15, SingleModeAndEmptyList) {
  Lauf l;
  l.e->Optionen.Spann_Lastquelle = 3;
  l.e->Optionen.Spann_sigma_s_zul_1 = l.e->Optionen.Spann_sigma_s_zul_2 = 1e30;
  EXPECT_EQ(l.run(), 0);
  EXPECT_EQ(l.As[0], 5.0);
  EXPECT_NEAR(l.e->Ergebnis.Spann_sigma_s_max[0], 200000.0, 10.0);
  EXPECT_NEAR(l.e->Optionen.Dehnung_min, 1.0, 1e-4);
  EXPECT_NEAR(l.e->Optionen.Dehnung_max, 1.0, 1e-4);
  Lauf leer;
  leer.e->Optionen.Lasten_Spann.Anzahl_Last15 = 0;
  EXPECT_EQ(leer.run(), 0);
  EXPECT_EQ(leer.As[0], 5.0);
  Lauf allgemein;
  allgemein.e->Optionen.Spann_Lastquelle = 1;
  EXPECT_EQ(allgemein.run(), 0);
  EXPECT_EQ(allgemein.As[0], 5.0);
}

}  // namespace
}  // namespace kuvo
