// The cache of temperature grids: keys, tolerances, the ring of 100 slots.
#include <gtest/gtest.h>

#include <cstring>

#include "common/mem.h"
#include "concrete/checks/dru_brand.h"

using namespace kuvo;

namespace {

class BrandCache : public ::testing::Test {
 protected:
  void SetUp() override { Clear_Brand_Beton_Cache(cache_); }
  void TearDown() override {
    for (BetonBrandRes* r : {&a_, &b_}) Init0_BetonBrandRes(r);
    Clear_Brand_Beton_Cache(cache_);
  }
  // A record of a 30 × 50 rectangle with a grid of n cells at temperature t.
  static void Fuelle(BetonBrandRes* r, double breite, int n, double t) {
    Init0_BetonBrandRes(r);
    r->form = 0;
    r->brandseiten = 15;
    r->branddauer = 90;
    r->zonen = 3;
    r->b = breite;
    r->h = 50.0;
    r->rohdichte = 2300.0;
    r->alpha_c = 25.0;
    r->emission = 0.7;
    r->feuchte = 1.5;
    r->profil.status = 2;
    r->profil.anzahl = n;
    r->profil.winkel = 90;
    r->profil.dy = 2.5;
    r->profil.dz = 4.0;
    r->profil.dt = 0.1;
    r->profil.zellen = static_cast<BetonHeatZelle*>(Mem_Calloc(KUVO_HERE, n, sizeof(BetonHeatZelle)));
    Init_BetonHeatZellen(r->profil.zellen, n);
    for (int k = 0; k < n; ++k) r->profil.zellen[k].temperatur = t;
  }
  // An asking record: the same input without a grid, status -1.
  static void Frage(BetonBrandRes* r, double breite) {
    Fuelle(r, breite, 1, 0.0);
    Init_BetonHeatProfil(&r->profil);
    r->profil.status = -1;
  }
  BetonBrandRes a_{};
  BetonBrandRes b_{};
  Brand_Profil_Cache cache_;  // the cache the tests store into
};

TEST_F(BrandCache, StoredGridIsCopiedOnAHit) {
  Fuelle(&a_, 30.0, 4, 321.0);
  EXPECT_EQ(Save_Brand_Beton(cache_, &a_), 1);
  Frage(&b_, 30.0);
  ASSERT_EQ(Check_Brand_Beton(cache_, &b_), 1);
  EXPECT_EQ(b_.profil.anzahl, 4);
  EXPECT_EQ(b_.profil.status, 2);
  EXPECT_EQ(b_.profil.winkel, 90);
  EXPECT_DOUBLE_EQ(b_.profil.dy, 2.5);
  EXPECT_DOUBLE_EQ(b_.profil.dz, 4.0);
  EXPECT_DOUBLE_EQ(b_.profil.dt, 0.1);
  EXPECT_NE(b_.profil.zellen, a_.profil.zellen);
  EXPECT_DOUBLE_EQ(b_.profil.zellen[3].temperatur, 321.0);
  // The stored copy is the cache's own: changing the saved record leaves it.
  a_.profil.zellen[3].temperatur = 0.0;
  BetonBrandRes c{};
  Frage(&c, 30.0);
  ASSERT_EQ(Check_Brand_Beton(cache_, &c), 1);
  EXPECT_DOUBLE_EQ(c.profil.zellen[3].temperatur, 321.0);
  Init0_BetonBrandRes(&c);
}

TEST_F(BrandCache, Tolerances) {
  Fuelle(&a_, 30.0, 2, 100.0);
  Save_Brand_Beton(cache_, &a_);
  struct Case {
    double breite, dichte;
    int hit;
  } cases[] = {{30.09, 2300.0, 1}, {30.1, 2300.0, 0}, {29.91, 2300.0, 1},
               {30.0, 2300.0005, 1}, {30.0, 2300.002, 0}};
  for (const Case& c : cases) {
    Frage(&b_, c.breite);
    b_.rohdichte = c.dichte;
    EXPECT_EQ(Check_Brand_Beton(cache_, &b_), c.hit) << c.breite << " " << c.dichte;
  }
  // Integers must be equal; the method and the compression-member switch are
  // not part of the key.
  Frage(&b_, 30.0);
  b_.genauigkeit = 1;
  EXPECT_EQ(Check_Brand_Beton(cache_, &b_), 0);
  Frage(&b_, 30.0);
  b_.verfahren = 1;
  b_.druckglied = 1;
  b_.theta_krit = 500.0;
  EXPECT_EQ(Check_Brand_Beton(cache_, &b_), 1);
  // An asking status of 0 or more must equal the stored one.
  Frage(&b_, 30.0);
  b_.profil.status = 0;
  EXPECT_EQ(Check_Brand_Beton(cache_, &b_), 0);
  b_.profil.status = 2;
  EXPECT_EQ(Check_Brand_Beton(cache_, &b_), 1);
}

TEST_F(BrandCache, RecordWithoutGridIsNotSaved) {
  Frage(&a_, 30.0);
  EXPECT_EQ(Save_Brand_Beton(cache_, &a_), 0);
  Frage(&b_, 30.0);
  EXPECT_EQ(Check_Brand_Beton(cache_, &b_), 0);
}

// A cache holds what was stored in it only: a second cache misses the same
// input until it stores it itself.
TEST_F(BrandCache, TwoCachesShareNothing) {
  Fuelle(&a_, 30.0, 2, 250.0);
  ASSERT_EQ(Save_Brand_Beton(cache_, &a_), 1);
  Brand_Profil_Cache andere;
  Frage(&b_, 30.0);
  EXPECT_EQ(Check_Brand_Beton(andere, &b_), 0);
  ASSERT_EQ(Check_Brand_Beton(cache_, &b_), 1);
  EXPECT_DOUBLE_EQ(b_.profil.zellen[1].temperatur, 250.0);
  Fuelle(&a_, 30.0, 2, 400.0);
  ASSERT_EQ(Save_Brand_Beton(andere, &a_), 1);
  Frage(&b_, 30.0);
  ASSERT_EQ(Check_Brand_Beton(andere, &b_), 1);
  EXPECT_DOUBLE_EQ(b_.profil.zellen[1].temperatur, 400.0);
  Frage(&b_, 30.0);
  ASSERT_EQ(Check_Brand_Beton(cache_, &b_), 1);
  EXPECT_DOUBLE_EQ(b_.profil.zellen[1].temperatur, 250.0);
}

// After 101 saves the counter has wrapped to 1: only slot 0, now holding the
// 101st input, is searched, and the first input misses.
TEST_F(BrandCache, HundredAndOneSavesWrap) {
  for (int i = 0; i < 101; ++i) {
    Fuelle(&a_, 20.0 + i, 1, i);
    ASSERT_EQ(Save_Brand_Beton(cache_, &a_), 1);
  }
  Frage(&b_, 20.0);
  EXPECT_EQ(Check_Brand_Beton(cache_, &b_), 0);
  Frage(&b_, 120.0);
  ASSERT_EQ(Check_Brand_Beton(cache_, &b_), 1);
  EXPECT_DOUBLE_EQ(b_.profil.zellen[0].temperatur, 100.0);
  Frage(&b_, 21.0);  // slot 1, not searched any more
  EXPECT_EQ(Check_Brand_Beton(cache_, &b_), 0);
}

}  // namespace
