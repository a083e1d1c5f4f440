// Records of the wall types, selection tables and the result transfer of
// the check driver, on hand-filled result stores.
#include <gtest/gtest.h>

#include "concrete/checks/btn015.h"

namespace kuvo {
namespace {

TEST(Ergebnis, ResetsAndSelectionTables) {
  Nachweis_Lastfall f[kNachweis_Lastfaelle];
  f[9].Wert[5] = 3.0;
  Init0_Nachweis_Lastfaelle(f);
  EXPECT_EQ(f[9].Wert[5], 0.0);
  Init0_Nachweis_Lastfaelle(nullptr);
  Btn015_Bauteil b;
  b.Optionen = &b;
  Init0_Btn015_Bauteil(&b);
  EXPECT_EQ(b.Optionen, nullptr);
  struct Fall {
    int code;
    int stab[6], flaeche[6];
  };
  const Fall faelle[] = {{31, {1, 1, 1, 0, 0, 2}, {1, 1, 1, 0, 2, 0}},
                         {42, {4, 0, 1, 1, 1, 2}, {4, 0, 1, 1, 1, 2}},
                         {33, {0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}}};
  for (const Fall& x : faelle) {
    Nachweis_Auswahl a, w;
    EXPECT_EQ(Set_Nachweis_Auswahl_Stab(x.code, &a), 1);
    EXPECT_EQ(Set_Nachweis_Auswahl_Flaeche(x.code, &w), 1);
    for (int i = 0; i < 6; ++i) {
      EXPECT_EQ(a.Schalter[i], x.stab[i]) << x.code << " " << i;
      EXPECT_EQ(w.Schalter[i], x.flaeche[i]) << x.code << " " << i;
    }
    for (int i = 6; i < 10; ++i) EXPECT_EQ(a.Schalter[i], 0);
  }
  EXPECT_EQ(Set_Nachweis_Auswahl_Stab(31, nullptr), 0);
}

class Transfer_Fall : public ::testing::Test {
 protected:
  void Faelle(int n) {
    ASSERT_EQ(Alloc_Last15_Speicher(&e.Lasten.Last15_Eintraege, n), -1);
    ASSERT_EQ(Alloc_Result15_Speicher(&e.Ergebnis.Result15_Speicher, n), -1);
    e.Lasten.Anzahl_Last15 = n;
  }
  void TearDown() override {
    Init0_Last15_Struct(&e.Lasten);
    Init0_Result15_Struct(&e.Ergebnis.Result15_Speicher);
  }
  Last15& L(int i) { return e.Lasten.Last15_Eintraege[i]; }
  Result15& D(int i) { return e.Ergebnis.Result15_Speicher[i]; }
  Btn015_Eingabe e;
  Btn015_Ergebnis r;
};

// Unreinforced column 0.30 × 0.30 m, fc 17 MN/m², centric, not slender:
// NRd = −0.3·0.3·17·1000 = −1530 kN. N = −1500 holds; N = −1600 fails.
TEST_F(Transfer_Fall, UnreinforcedColumn) {
  Faelle(2);
  L(0).Wert[1] = -1500.0;
  L(1).Wert[1] = -200.0;
  L(1).Wert[2] = 10.0;
  Stuetze_Transfer t;
  t.h_m = t.b_m = 0.3;
  t.fc = 17.0;
  t.fck = 30.0;
  t.l_m = 3.0;
  t.Schlankheit_pruefen = true;
  EXPECT_EQ(Transfer_Stuetze_Unbewehrt(&e, t, &r), 0);
  EXPECT_NEAR(r.NRd, -1530.0, 1e-9);
  EXPECT_EQ(r.N, -1500.0);
  EXPECT_DOUBLE_EQ(r.Schlankheit, 10.0);  // l/h = 3/0.3
  EXPECT_EQ(r.Grenze_unten, 2.5);
  EXPECT_EQ(r.Grenze_oben, 85.0);
  // DIN: l/h = 10 > 2.5 → slender; with l0 = 0, Φ = 1.14 is cut to Φ0 = 1: NRd stays −1530
  EXPECT_TRUE(r.Flags & kBtn015_Schlank);
  EXPECT_TRUE(r.Flags & kBtn015_Unbewehrt);

  r = Btn015_Ergebnis{};
  t.Schlankheit_pruefen = false;
  L(0).Wert[1] = -1600.0;
  e.Optionen.Schubbemessung = 1;
  D(0).Schub_Ergebnis = 7.0;
  EXPECT_EQ(Transfer_Stuetze_Unbewehrt(&e, t, &r), 1);
  EXPECT_EQ(r.As_1, -1.0);
  EXPECT_EQ(r.As_2, -1.0);
  EXPECT_EQ(r.Ausnutzung, -1.0);
  EXPECT_EQ(r.Schub_Ergebnis, 7.0);
  EXPECT_TRUE(r.Flags & kBtn015_Versagt);
  // N = 0: e = 0, never overloaded
  r = Btn015_Ergebnis{};
  L(0).Wert[1] = 0.0;
  L(1).Wert[1] = 0.0;
  EXPECT_EQ(Transfer_Stuetze_Unbewehrt(&e, t, &r), 0);
  EXPECT_EQ(r.NRd, 0.0);
}

// Maxima over the load cases: As 1 from layer 2, As 2 from layer 1, the
// total from the larger sum of the companions with the forces of its case.
TEST_F(Transfer_Fall, ColumnMaxima) {
  Faelle(3);
  const double as[3][2] = {{2.0, 5.0}, {4.0, 3.0}, {1.0, 1.0}};
  const double zweit[3][2] = {{2.0, 5.0}, {4.0, 4.0}, {1.0, 1.0}};
  for (int i = 0; i < 3; ++i) {
    D(i).As[0] = as[i][0];
    D(i).As[1] = as[i][1];
    D(i).As_Zweit[0] = zweit[i][0];
    D(i).As_Zweit[1] = zweit[i][1];
    D(i).d = 45.0;
    D(i).xd = 0.2;
    L(i).Wert[1] = -100.0 * (i + 1);
  }
  D(2).Flags[0] = kR15_B0_Melden;
  EXPECT_EQ(Transfer_Stuetze_Bewehrung(&e, &r), 0);
  EXPECT_EQ(r.As_1, 5.0);
  EXPECT_EQ(r.As_2, 4.0);
  EXPECT_EQ(r.As_Summe, 8.0);
  EXPECT_EQ(r.N, -200.0);
  EXPECT_DOUBLE_EQ(r.x, 9.0);
  EXPECT_TRUE(r.Flags & kBtn015_Fall_Flag);
  // a layer not found
  r = Btn015_Ergebnis{};
  D(1).As[0] = -2.0;
  EXPECT_EQ(Transfer_Stuetze_Bewehrung(&e, &r), 1);
  EXPECT_EQ(r.As_1, -1.0);
  EXPECT_EQ(r.As_Summe, -1.0);
  EXPECT_EQ(r.N, -200.0);
  EXPECT_TRUE(r.Flags & kBtn015_Versagt);
}

TEST_F(Transfer_Fall, ColumnShear) {
  Faelle(2);
  e.Optionen.Schubbemessung = 1;
  D(0).Schub_Wert = 3.0;
  D(0).Schub_Ergebnis = 40.0;
  D(0).Schub_Grenze = 100.0;
  D(1).Schub_Wert = 5.0;
  D(1).Schub_Ergebnis = 60.0;
  D(1).Schub_Grenze = 120.0;
  EXPECT_EQ(Transfer_Stuetze_Schub(&e, &r), 0);
  EXPECT_EQ(r.Schub, 5.0);
  EXPECT_DOUBLE_EQ(r.Ausnutzung, 0.5);
  EXPECT_TRUE(r.Flags & kBtn015_Schub);
  r = Btn015_Ergebnis{};
  D(1).Flags[1] = kR15_B1_Schub;
  Transfer_Stuetze_Schub(&e, &r);
  EXPECT_EQ(r.Schub, -1.0);
  r = Btn015_Ergebnis{};
  D(0).Schub_Wert = -1.0;
  EXPECT_EQ(Transfer_Stuetze_Schub(&e, &r), 1);
  EXPECT_EQ(r.Ausnutzung, -1.0);
}

// Wall of application 94 (m = 2, one direction per record): direction
// ratio 0.2 with a1 = 10 and a2 = 1 ends with a2 = 2.
TEST_F(Transfer_Fall, WallMaximaAndDirectionRatio) {
  Faelle(2);
  D(0).As[0] = 10.0;
  D(1).As[0] = 1.0;
  e.Optionen.Richtungsverhaeltnis = 0.2;
  EXPECT_EQ(Transfer_Wand_Bewehrung(&e, 94, 1, 2, &r), 0);
  EXPECT_EQ(r.As_1, 10.0);
  EXPECT_DOUBLE_EQ(r.As_2, 2.0);
  EXPECT_DOUBLE_EQ(r.As_Summe, 12.0);
  // other applications: four faces
  r = Btn015_Ergebnis{};
  D(0).As[1] = 3.0;
  D(1).As[1] = 6.0;
  EXPECT_EQ(Transfer_Wand_Bewehrung(&e, 58, 1, 2, &r), 0);
  EXPECT_DOUBLE_EQ(r.As_1, 3.0);   // b1
  EXPECT_DOUBLE_EQ(r.As_2, 10.0);  // a1
  EXPECT_DOUBLE_EQ(r.As_3, 6.0);   // b2
  EXPECT_DOUBLE_EQ(r.As_4, 2.0);   // a2 raised to 0.2·10
  // unreinforced: the maxima are not written, As 1 ends with As 2
  r = Btn015_Ergebnis{};
  r.Flags = kBtn015_Unbewehrt;
  r.As_2 = 4.0;
  EXPECT_EQ(Transfer_Wand_Bewehrung(&e, 94, 1, 2, &r), 0);
  EXPECT_EQ(r.As_1, 4.0);
  // a value not found
  r = Btn015_Ergebnis{};
  D(1).As[0] = -6.0;
  EXPECT_EQ(Transfer_Wand_Bewehrung(&e, 94, 1, 2, &r), 1);
  EXPECT_EQ(r.As_1, -1.0);
}

// Crack check of a column: As 1 = given layer 1 + additional layer 2, As 2 =
// given layer 2 + additional layer 1; no minimum reinforcement found: 0x004.
TEST_F(Transfer_Fall, ColumnCrack) {
  Faelle(1);
  L(0).Wert[1] = -300.0;
  L(0).Wert[2] = 80.0;
  e.Optionen.As_vorh[0] = 4.0;  // layer 2
  e.Optionen.As_vorh[1] = 5.0;  // layer 1
  e.Ergebnis.As_Riss[0] = 1.0;
  e.Ergebnis.As_Riss[1] = 2.0;
  e.Ergebnis.Riss_Lastfall[0] = 0;
  e.Ergebnis.Riss_Lastfall[1] = -1;
  e.Ergebnis.Riss_As_min[0] = 3.0;
  e.Ergebnis.Riss_As_min[1] = 3.5;
  EXPECT_EQ(Transfer_Riss(&e, false, 94, &r), 0);
  EXPECT_EQ(r.As_1, 7.0);
  EXPECT_EQ(r.As_2, 5.0);
  EXPECT_EQ(r.Riss_N, -300.0);
  EXPECT_EQ(r.As_Summe, 2.0);
  EXPECT_EQ(r.Riss[0], 3.5);  // second layer first
  EXPECT_TRUE(r.Flags & kBtn015_Risslauf);
  r = Btn015_Ergebnis{};
  e.Ergebnis.Riss_As_min[0] = -1.0;
  EXPECT_EQ(Transfer_Riss(&e, false, 94, &r), 1);
  EXPECT_TRUE(r.Flags & kBtn015_Riss_Mindest);
  EXPECT_EQ(r.As_1, 7.0);  // replaced by the second test
  EXPECT_EQ(r.As_Summe, -1.0);
}

}  // namespace
}  // namespace kuvo

namespace kuvo {
namespace {

// Column 30 × 30 cm, l0 = 3 m, DIN 1045-1, fcd 17, fck 30, B500 (fyk 500,
// Es 200000, γs 1.15), a = 5 cm, N = −979.2 kN:
//   i = 30/√12 = 8.6603 cm, λ = 300/8.6603 = 34.641
//   n = 979.2/(0.09·17·1000) = 0.64 → λlim = max(16/0.8, 25) = 25 → slender
//   K1 = 3.4641 − 2.5 = 0.96410; εyd = 500/(1.15·200000) = 0.0021739;
//   d = 0.25 m; 1/r = 2·0.0021739/(0.9·0.25) = 0.0193237; l0²/c = 9/9.6
//   e2 = 0.96410·0.0193237·0.9375 = 0.0174656 m
//   φef = 2.5·0.8 = 2: β = 0.35 + 0.15 − 34.641/150 = 0.26906,
//   Kφ = 1.53812 → e2 = 0.0268643 m
TEST(Schlankheit, ModelColumn) {
  Btn015_Eingabe e;
  ASSERT_EQ(Make_StahlBeton_Struct(&e.Material, 1, 2), 0);
  e.Material.Norm_Neu = 1;
  e.Material.gamma_s = 1.15;
  e.Material.Beton[0].fcd = 17.0;
  e.Material.Beton[0].fck = 30.0;
  e.Material.Stahl[0].fyk = 500.0;
  e.Material.Stahl[0].Es = 200000.0;
  e.Querschnittstyp = 0;
  e.Hoehe = e.Breite = 30.0;
  e.Flaeche = 0.09;
  e.Achsabstand_1 = e.Achsabstand_2 = 5.0;
  ASSERT_EQ(Alloc_Last15_Speicher(&e.Lasten.Last15_Eintraege, 1), -1);
  e.Lasten.Anzahl_Last15 = 1;
  e.Lasten.Last15_Eintraege[0].Wert[1] = -979.2;
  struct Fall {
    bool zweite;
    double phi, e2;
  };
  const Fall faelle[] = {{true, 0.0, 0.0174656}, {true, 2.5 * 0.8, 0.0268643}, {false, 2.0, 0.0}};
  for (const Fall& f : faelle) {
    Btn015_Ergebnis r;
    EXPECT_NEAR(Transfer_Stuetze_Schlankheit(&e, true, f.zweite, 3.0, f.phi, &r), f.e2, 2e-7) << f.phi;
    EXPECT_NEAR(r.Schlankheit, 34.641016, 1e-6);
    EXPECT_NEAR(r.Grenze_unten, 25.0, 1e-9);
    EXPECT_TRUE(r.Flags & kBtn015_Schlank);
  }
  // M = |N|·max(|M/N| + e, 0.05·h): centric, ei 0.01 + e2 0.0174656 → 979.2·0.0274656
  Apply_Zusatzausmitte(&e, 0.0274656, 0.3);
  EXPECT_NEAR(e.Lasten.Last15_Eintraege[0].Wert[2], 26.8943, 1e-4);
  // below the minimum eccentricity 0.05·0.3 = 0.015 m: 979.2·0.015
  e.Lasten.Last15_Eintraege[0].Wert[2] = 0.0;
  Apply_Zusatzausmitte(&e, 0.005, 0.3);
  EXPECT_NEAR(e.Lasten.Last15_Eintraege[0].Wert[2], 14.688, 1e-9);
  Init0_Last15_Struct(&e.Lasten);
  Free_StahlBeton_Struct(&e.Material);
}

TEST(Schlankheit, FireRaisesTheFaces) {
  Btn015_Eingabe e;
  e.Optionen.Brandbemessung = 1;
  e.Ergebnis.As_gesamt[0] = 6.0;
  e.Ergebnis.As_gesamt[1] = 2.0;
  e.Ergebnis.Sicherheit_min = 1.3;  // not the fire stage's value
  e.Ergebnis.Brand_Verhaeltnis = 0.55;
  Btn015_Ergebnis r;
  r.As_1 = 4.0;
  r.As_2 = 4.0;
  Transfer_Stuetze_Brand(&e, &r);
  EXPECT_EQ(r.As_1, 4.0);
  EXPECT_EQ(r.As_2, 6.0);
  EXPECT_EQ(r.Brand_Verhaeltnis, 0.55);
  r.As_1 = -1.0;
  Transfer_Stuetze_Brand(&e, &r);
  EXPECT_EQ(r.Brand_As_1, -1.0);
  EXPECT_EQ(r.Brand_Verhaeltnis, -1.0);
}

}  // namespace
}  // namespace kuvo

namespace kuvo {
namespace {

// Wall (kind 6, m = 2): the last case's in-plane shear 30 kN/m against its
// limit 120 gives 0.25; a limit of 0 with a shear above 0.001 gives -1.0.
TEST(Wandschub, InPlaneShearOfTheLastCase) {
  Btn015_Eingabe e;
  e.Optionen.Schubbemessung = 1;
  ASSERT_EQ(Alloc_Result15_Speicher(&e.Ergebnis.Result15_Speicher, 4), -1);
  Result15* d = e.Ergebnis.Result15_Speicher;
  d[0].Scheibenschub = 50.0;
  d[0].Schub_Grenze = 100.0;
  d[2].Scheibenschub = 30.0;
  d[2].Schub_Grenze = 120.0;
  Btn015_Ergebnis r;
  EXPECT_EQ(Transfer_Wand_Schub_Scheibe(&e, 2, 2, &r), 0);
  EXPECT_EQ(r.Schub_Ergebnis, 30.0);
  EXPECT_DOUBLE_EQ(r.Ausnutzung, 0.25);
  EXPECT_TRUE(r.Flags & kBtn015_Schub);
  d[2].Schub_Grenze = 0.0;
  d[0].Flags[1] = kR15_B1_Schub;
  r = Btn015_Ergebnis{};
  EXPECT_EQ(Transfer_Wand_Schub_Scheibe(&e, 2, 2, &r), 1);
  EXPECT_EQ(r.Ausnutzung, -1.0);
  EXPECT_EQ(r.Schub, -1.0);
  EXPECT_TRUE(r.Flags & kBtn015_Versagt);
  Init0_Result15_Struct(&e.Ergebnis.Result15_Speicher);
}

}  // namespace
}  // namespace kuvo
