// Crack check driver of a design run: load sources, load factor, merge of
// the minimum reinforcement, markers and layer bookkeeping.
#include <gtest/gtest.h>

#include <memory>

#include "concrete/checks/gzt_fixture.h"
#include "concrete/checks/gzt_treiber.h"

namespace kuvo {
namespace {

// Rectangle 100 × 20 cm (a wall strip), d1 = 4 cm both faces, φ 12, wk 0.3,
// central restraint, table method, design mode 1; A = 0.2 m².
struct Lauf {
  std::unique_ptr<Btn015_Eingabe> e = std::make_unique<Btn015_Eingabe>();
  Last15 eigene[2];
  Last15 allgemein[2];
  double As[4] = {}, d[4] = {}, mind[4] = {}, breite[4] = {}, NM[2] = {};

  Lauf() {
    Fill_Gzt_Material(&e->Material);
    e->Querschnittstyp = 0;
    e->Breite = 100.0;
    e->Hoehe = 20.0;
    e->Flaeche = 0.2;
    e->Achsabstand_1 = e->Achsabstand_2 = 4.0;
    Nachweis15_Optionen& o = e->Optionen;
    o.Riss_Lastquelle = 2;
    o.Riss_Variante = 1;
    o.Riss_Zwang = 1;
    o.Riss_Breitennachweis = 1;
    o.Riss_Bemessungsart = 1;
    o.Riss_Durchmesser_1 = o.Riss_Durchmesser_2 = 12.0;
    o.Riss_kzt = o.Riss_kzt0 = 1.0;
    o.Riss_wk_oben = o.Riss_wk_unten = 0.3;
    o.Lasten_Riss.Last15_Eintraege = eigene;
    o.Lasten_Riss.Anzahl_Last15 = 1;
    eigene[0].Wert[1] = 200.0;
    e->Lasten.Last15_Eintraege = allgemein;
    e->Lasten.Anzahl_Last15 = 1;
    allgemein[0].Wert[1] = 100.0;
  }
  ~Lauf() { Free_StahlBeton_Struct(&e->Material); }
  int run() { return Rissnachweis_15(e.get(), e->Optionen.Lasten_Riss.Last15_Eintraege, 1, 2, As, d, mind, breite, NM); }
};

// Central tension 200 kN from the own list on 2 × 3.5 cm²: the crack widths
// need 3.6 cm² per face (worked in riss_test.cpp), the minimum
// reinforcement 2.9·1000/280 = 10.357 cm² (Nr = 2.9·0.2·1000 = 580 kN)
// governs: marker 0. Handed 12 cm² per face: nothing grows, marker -1.
TEST(Rissnachweis15, MinimumGovernsAndMarkers) {
  struct Fall {
    double As_ein, As_aus, As_breite;
    int marke;
  };
  const Fall faelle[] = {{3.5, 10.357, 3.6, 0}, {12.0, 12.0, 12.0, -1}};
  for (const Fall& f : faelle) {
    Lauf l;
    l.As[0] = l.As[1] = f.As_ein;
    EXPECT_EQ(l.run(), 0);
    const Btn015_Resultate& R = l.e->Ergebnis;
    for (int k = 0; k < 2; ++k) {
      EXPECT_NEAR(l.As[k], f.As_aus, 0.001) << f.As_ein;
      EXPECT_NEAR(R.Riss_As_Breite[k], f.As_breite, 1e-9);
      EXPECT_NEAR(R.Riss_As_min[k], 10.357, 0.001);
      EXPECT_EQ(R.Riss_Lastfall[k], f.marke);
    }
    EXPECT_NEAR(R.Riss_N_Zwang, 580.0, 1e-9);
    EXPECT_NEAR(R.Riss_fct_eff_min, 2.9, 1e-12);
    EXPECT_NEAR(l.NM[0], 200.0, 1e-12);
  }
}

// A general-list load of 100 kN reaches the check times the load factor:
// 70 kN while the factor holds its start value 0.7, 100 kN at 1.0; the own
// list always gives 100 kN.
TEST(Rissnachweis15, LoadFactorOfTheGeneralList) {
  struct Fall {
    int quelle;
    double faktor, N;
  };
  const Fall faelle[] = {{1, 0.7, 70.0}, {1, 1.0, 100.0}, {2, 0.7, 100.0}};
  for (const Fall& f : faelle) {
    Lauf l;
    l.eigene[0].Wert[1] = 100.0;
    l.As[0] = l.As[1] = 12.0;
    l.e->Optionen.Riss_Lastquelle = f.quelle;
    l.e->Lastfaktor = f.faktor;
    l.run();
    EXPECT_NEAR(l.NM[0], f.N, 1e-12) << f.quelle << " " << f.faktor;
  }
}

// Cover 4.0 - 0.05·12 = 3.4 cm is handed over as 3.0, 3.5 - 0.05·12 = 2.9
// stays; with both diameters 0 no crack width is computed and the areas
// stay as handed in.
TEST(Rissnachweis15, NoDiametersKeepTheAreas) {
  EXPECT_DOUBLE_EQ(Get_Riss_Deckung(4.0, 12.0), 3.0);
  EXPECT_NEAR(Get_Riss_Deckung(3.5, 12.0), 2.9, 1e-12);
  Lauf l;
  l.e->Optionen.Riss_Durchmesser_1 = l.e->Optionen.Riss_Durchmesser_2 = 0.0;
  l.e->Optionen.Riss_Zwang = 2;
  l.As[0] = 1.0;
  l.As[1] = 2.0;
  EXPECT_EQ(l.run(), 0);
  EXPECT_EQ(l.As[0], 1.0);
  EXPECT_EQ(l.As[1], 2.0);
  EXPECT_EQ(l.e->Ergebnis.Riss_Lastfall[0], -1);
}

// Layers of a load entry: kind 5 with m = 4, n = 4: entries 0, 1 belong to
// direction 1 (layers 0, 1), entries 2, 3 to direction 2 (layers 2, 3);
// entry 6 is of direction 2 and case 6 div 4 = 1. Other kinds: one
// direction.
TEST(Rissnachweis15, EntryDirections) {
  struct Fall {
    int kind, i, m, n, richtung, k0;
    bool erster;
  };
  const Fall faelle[] = {{5, 0, 4, 4, 0, 0, true},  {5, 1, 4, 4, 0, 0, false}, {5, 2, 4, 4, 1, 2, true},
                         {5, 6, 4, 4, 1, 2, false}, {6, 1, 2, 4, 1, 2, true},  {0, 3, 1, 2, 0, 0, false}};
  for (const Fall& f : faelle) {
    const Gzt_Eintrag g = Get_Gzt_Eintrag(f.kind, f.i, f.m, f.n);
    EXPECT_EQ(g.richtung, f.richtung) << f.kind << " " << f.i;
    EXPECT_EQ(g.k0, f.k0);
    EXPECT_EQ(g.erster, f.erster);
  }
}

}  // namespace
}  // namespace kuvo
