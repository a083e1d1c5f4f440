// Section input of walls and columns, material data and loads, read from a
// hand-filled design data set.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "codes/anwendung.h"
#include "concrete/checks/btn015_datensatz.h"
#include "concrete/checks/btn015_fuellen.h"

namespace kuvo {
namespace {

class Anwendungsnummer {
 public:
  explicit Anwendungsnummer(int n) { Setze_Bemessungs_Anwendung(n); }
  ~Anwendungsnummer() { Setze_Bemessungs_Anwendung(851); }
};

class Fuellen : public ::testing::Test {
 protected:
  void SetUp() override {
    e.Datensatz = Btn015_Datensatz{};
    ASSERT_EQ(Make_StahlBeton_Struct(&e.Material, 1, 2), 0);
    faktoren.Wert[0] = faktoren.Wert[1] = 1.0;
    const double paare[8] = {1.5, 1.15, 1.3, 1.0, 1.5, 1.15, 1.5, 1.15};
    for (int i = 0; i < 8; ++i) faktoren.Wert[2 + i] = paare[i];
  }
  void TearDown() override {
    Init0_Last15_Struct(&e.Lasten);
    for (Lasten15_Kopf* l : {&e.Optionen.Lasten_Riss, &e.Optionen.Lasten_Schwing, &e.Optionen.Lasten_Spann,
                             &e.Optionen.Lasten_Dicht})
      Init0_Last15_Struct(l);
    Free_StahlBeton_Struct(&e.Material);
  }
  std::int32_t* I() { return e.Datensatz.Int; }
  float* R() { return e.Datensatz.Real; }
  // A wall of 20 cm in the common numbering (layout 1): designed, kind 8.
  void Wand() {
    I()[3] = 8;
    I()[11] = 1;
    R()[0] = 20.0f;
    R()[10] = 3.0f;
    R()[11] = 4.0f;
    R()[12] = 3.5f;
    R()[13] = 4.5f;
    R()[2] = 90.0f;
  }
  // A column in the common numbering: shape S, designed, kind 8.
  void Stuetze(int S) {
    I()[5] = S;
    I()[7] = 8;
    R()[16] = 1.1f;
  }
  Btn015_Eingabe e;
  Sicherheitsbeiwerte faktoren;
  Nachweis_Auswahl auswahl;
};

TEST_F(Fuellen, WallSectionAndDeclinedCodes) {
  Wand();
  Vorh_Bewehrung v;
  v.Wert[0] = 1.0;
  v.Wert[1] = 2.0;
  v.Wert[2] = 3.0;
  v.Wert[3] = 4.0;
  v.Wert[4] = 5.0;
  e.Hoehe = 99.0;
  for (int code : {39, 3, 36, 37}) {  // base 9 and 7, an old code, no code
    EXPECT_EQ(Fill_Btn015_fwbem(code, &auswahl, &faktoren, &v, 0, 0, &e), 0) << code;
    EXPECT_EQ(e.Hoehe, 99.0) << code;
  }
  I()[11] = 0;  // the wall is not designed
  EXPECT_EQ(Fill_Btn015_fwbem(31, &auswahl, &faktoren, &v, 0, 0, &e), 0);
  EXPECT_EQ(e.Hoehe, 99.0);
  I()[11] = 1;
  ASSERT_EQ(Fill_Btn015_fwbem(31, &auswahl, &faktoren, &v, 0, 0, &e), 0);
  EXPECT_EQ(e.Querschnittstyp, -1);
  EXPECT_EQ(e.Hoehe, 20.0);
  EXPECT_EQ(e.Breite, 100.0);
  EXPECT_NEAR(e.Flaeche, 0.2, 1e-12);
  EXPECT_EQ(e.Achsabstand_1, 3.0);
  EXPECT_EQ(e.Achsabstand_2, 3.5);
  EXPECT_EQ(e.Achsabstand_3, 4.0);
  EXPECT_EQ(e.Achsabstand_4, 4.5);
  const double as[5] = {1.0, 3.0, 2.0, 4.0, 5.0};  // first, third, second, fourth, fifth
  for (int i = 0; i < 5; ++i) EXPECT_EQ(e.Optionen.As_vorh[i], as[i]) << i;
  EXPECT_EQ(e.Optionen.Bemessungsart, 3);
  EXPECT_EQ(e.Optionen.Bewehrungsart, 1);
  EXPECT_EQ(e.Optionen.Bewehrungsgrad_max, 8.0);
  EXPECT_EQ(e.Optionen.Bemessungsmodus, 0);
  EXPECT_EQ(e.Material.Norm_Neu, 1);
  // kind 5: orthogonal directions with no transformation
  I()[3] = 5;
  I()[39] = 2;
  R()[1] = 30.0f;
  ASSERT_EQ(Fill_Btn015_fwbem(31, &auswahl, &faktoren, &v, 0, 0, &e), 0);
  EXPECT_EQ(e.Transformationsverfahren, 3);
  EXPECT_EQ(e.Bewehrungswinkel_1, 0.0);
  EXPECT_EQ(e.Bewehrungswinkel_2, 90.0);
}

TEST_F(Fuellen, UnreinforcedWall) {
  Wand();
  I()[38] = -1;
  Vorh_Bewehrung v;
  ASSERT_EQ(Fill_Btn015_fwbem(31, &auswahl, &faktoren, &v, 0, 0, &e), 0);
  EXPECT_EQ(e.Optionen.Bewehrungsart, 4);
  EXPECT_EQ(e.Richtungsart, 3);
  v.Wert[2] = 0.002;
  EXPECT_EQ(Fill_Btn015_fwbem(31, &auswahl, &faktoren, &v, 0, 0, &e), 1);
  v.Wert[2] = 0.0;
  EXPECT_EQ(Fill_Btn015_fwbem(71, &auswahl, &faktoren, &v, 0, 0, &e), 1);  // fire design (11)
}

// int 34 = 2 with s2: k mode 0, restraint 2 − 1 = 1 → exchanged to 0;
// int 34 = 13: k mode 1, restraint 13 − 11 = 2; s2 off: restraint 2.
// kzt 0 → 1.0 and the age factor at least 1.0.
TEST_F(Fuellen, WallCrackOptions) {
  Wand();
  I()[31] = 1;
  R()[31] = 0.3f;
  R()[88] = 0.2f;
  R()[34] = 12.0f;
  R()[32] = 10.0f;
  struct Fall {
    int feld34, s2, k_modus, zwang;
  };
  const Fall faelle[] = {{2, 1, 0, 0}, {13, 1, 1, 2}, {1, 1, 0, 1}, {2, 0, 0, 2}};
  for (const Fall& f : faelle) {
    I()[34] = f.feld34;
    auswahl.Schalter[2] = f.s2;
    ASSERT_EQ(Fill_Btn015_fwbem(32, &auswahl, &faktoren, nullptr, 0, 0, &e), 0);
    EXPECT_EQ(e.Optionen.Riss_k_Modus, f.k_modus) << f.feld34 << " " << f.s2;
    EXPECT_EQ(e.Optionen.Riss_Zwang, f.zwang) << f.feld34 << " " << f.s2;
  }
  EXPECT_EQ(e.Optionen.Bemessungsmodus, 4);
  EXPECT_EQ(e.Optionen.Riss_Lastquelle, 1);
  EXPECT_EQ(e.Optionen.Riss_kzt, 1.0);
  EXPECT_EQ(e.Optionen.Riss_kzt0, 1.0);
  EXPECT_NEAR(e.Optionen.Riss_wk_unten, 0.3, 1e-6);
  EXPECT_NEAR(e.Optionen.Riss_wk_oben, 0.2, 1e-6);
  EXPECT_EQ(e.Optionen.Riss_Durchmesser_1, 12.0);
  ASSERT_EQ(e.Optionen.Lasten_Riss.Anzahl_Last15, 1);
  EXPECT_EQ(e.Optionen.Lasten_Riss.Last15_Eintraege[0].Wert[0], 1.0);
  // The crack switch off: nothing to check.
  I()[31] = 0;
  e.Hoehe = 99.0;
  EXPECT_EQ(Fill_Btn015_fwbem(32, &auswahl, &faktoren, nullptr, 0, 0, &e), 0);
  EXPECT_EQ(e.Hoehe, 99.0);
}

TEST_F(Fuellen, WallFatigueFactorsFallBackToOne) {
  Wand();
  I()[32] = 1;
  faktoren.Wert[6] = faktoren.Wert[7] = 0.0;
  e.Material.gamma_c = e.Material.gamma_s = 0.0;
  ASSERT_EQ(Fill_Btn015_fwbem(33, &auswahl, &faktoren, nullptr, 0, 0, &e), 0);
  EXPECT_EQ(e.Optionen.Schwing_gamma_c, 1.0);
  EXPECT_EQ(e.Optionen.Schwing_gamma_s, 1.0);
  EXPECT_EQ(e.Optionen.Lasten_Schwing.Anzahl_Last15, 2);
}

// Rectangle 30 × 50 cm: direction 0 takes depth 50 and the first axis
// distances, direction 1 the exchanged sizes and the second distances and
// no given reinforcement.
TEST_F(Fuellen, ColumnRectangleBothDirections) {
  Stuetze(1);
  R()[0] = 30.0f;
  R()[1] = 50.0f;
  R()[41] = 4.0f;
  R()[42] = 5.0f;
  R()[43] = 6.0f;
  R()[44] = 7.0f;
  Vorh_Bewehrung v;
  v.Wert[0] = 1.0;
  v.Wert[1] = 2.0;
  v.Wert[2] = 3.0;
  v.Wert[3] = 4.0;
  v.Wert[5] = 6.0;
  ASSERT_EQ(Fill_Btn015_stbem(31, &auswahl, &faktoren, &v, 0, 0, &e), 0);
  EXPECT_EQ(e.Querschnittstyp, 0);
  EXPECT_EQ(e.Hoehe, 50.0);
  EXPECT_EQ(e.Breite, 30.0);
  EXPECT_EQ(e.Achsabstand_1, 4.0);
  EXPECT_EQ(e.Achsabstand_2, 5.0);
  EXPECT_NEAR(e.Flaeche, 0.15, 1e-12);
  EXPECT_EQ(e.Optionen.As_vorh[0], 7.0);  // d2 + d3
  EXPECT_EQ(e.Optionen.As_vorh[1], 3.0);  // d0 + d1
  EXPECT_EQ(e.Optionen.As_vorh[4], 6.0);
  EXPECT_EQ(e.Optionen.Bewehrungsart, 3);  // R = 0: symmetric
  EXPECT_EQ(e.Optionen.Bemessungsvariante, 2);
  ASSERT_EQ(Fill_Btn015_stbem(31, &auswahl, &faktoren, &v, 0, 1, &e), 0);
  EXPECT_EQ(e.Hoehe, 30.0);
  EXPECT_EQ(e.Breite, 50.0);
  EXPECT_EQ(e.Achsabstand_1, 6.0);
  EXPECT_EQ(e.Achsabstand_2, 7.0);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(e.Optionen.As_vorh[i], 0.0);
  // T-section in the second direction, base code 5: declined
  e.Hoehe = 99.0;
  I()[5] = 2;
  EXPECT_EQ(Fill_Btn015_stbem(31, &auswahl, &faktoren, &v, 0, 1, &e), 0);
  EXPECT_EQ(Fill_Btn015_stbem(35, &auswahl, &faktoren, &v, 0, 0, &e), 0);
  EXPECT_EQ(e.Hoehe, 99.0);
}

// Solid circle R = 25 cm, a2 = 5: the missing inner distance becomes
// 0.1·(25 − 5) = 2.0 and the reinforcement free (0); area π·625·0.0001.
// A ring (ri 10) keeps its distance 4 and is symmetric (3).
TEST_F(Fuellen, ColumnCircleAndRing) {
  Stuetze(4);
  R()[0] = 25.0f;
  R()[41] = 3.0f;
  R()[42] = 5.0f;
  ASSERT_EQ(Fill_Btn015_stbem(31, &auswahl, &faktoren, nullptr, 0, 0, &e), 0);
  EXPECT_EQ(e.Querschnittstyp, 3);
  EXPECT_NEAR(e.Achsabstand_1, 2.0, 1e-12);
  EXPECT_NEAR(e.Flaeche, 0.196350, 1e-6);
  EXPECT_EQ(e.Optionen.Bewehrungsart, 0);
  R()[1] = 10.0f;
  R()[41] = 4.0f;
  ASSERT_EQ(Fill_Btn015_stbem(31, &auswahl, &faktoren, nullptr, 0, 0, &e), 0);
  EXPECT_EQ(e.Achsabstand_1, 4.0);
  EXPECT_EQ(e.Gurt_oben_Dicke, 10.0);
  EXPECT_EQ(e.Optionen.Bewehrungsart, 3);
}

TEST_F(Fuellen, ColumnShearWidthCutToSection) {
  Stuetze(1);
  R()[0] = 30.0f;
  R()[1] = 50.0f;
  R()[20] = 1.1f;   // shear switch of the options
  R()[199] = 45.0f; // wider than the section
  auswahl.Schalter[0] = 1;
  ASSERT_EQ(Fill_Btn015_stbem(31, &auswahl, &faktoren, nullptr, 0, 0, &e), 0);
  EXPECT_EQ(e.Optionen.Schubbemessung, 1);
  EXPECT_EQ(e.Optionen.Schub_Breite, 30.0);
  EXPECT_EQ(e.Optionen.Schub_Grenze_1, -1.0);
}

TEST_F(Fuellen, UnreinforcedColumnWithReinforcementAborts) {
  Stuetze(1);
  R()[0] = 30.0f;
  R()[1] = 30.0f;
  R()[38] = -1.1f;
  ASSERT_EQ(Fill_Btn015_stbem(31, &auswahl, &faktoren, nullptr, 0, 0, &e), 0);
  EXPECT_EQ(e.Optionen.Bewehrungsart, 4);
  Vorh_Bewehrung v;
  v.Wert[0] = 1.0;
  EXPECT_EQ(Fill_Btn015_stbem(31, &auswahl, &faktoren, &v, 0, 0, &e), 1);
}

// ---------------------------------------------------------------------------
// Material data and loads

class Lasten : public Fuellen {
 protected:
  void SetUp() override {
    Fuellen::SetUp();
    e.Material.Norm_Neu = 1;
    e.Material.Beton[0].Guete = 9;  // C30/37
    e.Material.Stahl[0].Guete = e.Material.Stahl[1].Guete = 4;
    for (Nachweis_Lastfall& f : faelle) f = Nachweis_Lastfall{};
  }
  Nachweis_Lastfall faelle[3];
};

// Column, design (31): a case with all forces below 0.002 is dropped; when
// every case is dropped one zero entry with the factors remains.
TEST_F(Lasten, ColumnCases) {
  ASSERT_EQ(Alloc_Last15_Speicher(&e.Lasten.Last15_Eintraege, 3), -1);
  faelle[0].Wert[0] = -800.0;
  faelle[0].Wert[1] = 12.0;
  faelle[0].Wert[2] = 40.0;
  faelle[1].Wert[0] = 0.001;
  faelle[2].Wert[1] = 5.0;  // shear only
  ASSERT_EQ(Fill_Btn015_stbem_Material_Lasten(31, &faktoren, 3, faelle, 0, &e), 0);
  EXPECT_EQ(e.Lastfaktor, 1.0);
  ASSERT_EQ(e.Lasten.Anzahl_Last15, 2);
  const double* w = e.Lasten.Last15_Eintraege[0].Wert;
  EXPECT_EQ(w[0], 1.0);
  EXPECT_EQ(w[1], -800.0);
  EXPECT_EQ(w[2], 40.0);
  EXPECT_EQ(w[6], 1.0);
  EXPECT_EQ(w[7], 12.0);
  EXPECT_EQ(e.Lasten.Last15_Eintraege[1].Wert[7], 5.0);
  // stress check (34): the shear-only case is dropped as well
  ASSERT_EQ(Fill_Btn015_stbem_Material_Lasten(34, &faktoren, 3, faelle, 0, &e), 0);
  EXPECT_EQ(e.Lasten.Anzahl_Last15, 1);
  for (Nachweis_Lastfall& f : faelle) f = Nachweis_Lastfall{};
  ASSERT_EQ(Fill_Btn015_stbem_Material_Lasten(31, &faktoren, 3, faelle, 0, &e), 0);
  ASSERT_EQ(e.Lasten.Anzahl_Last15, 1);
  EXPECT_EQ(e.Lasten.Last15_Eintraege[0].Wert[0], 1.0);
  EXPECT_EQ(e.Lasten.Last15_Eintraege[0].Wert[6], 1.0);
  // earthquake: only the design of a mapped code is filled
  e.Lasten.Anzahl_Last15 = 7;
  EXPECT_EQ(Fill_Btn015_stbem_Material_Lasten(32, &faktoren, 3, faelle, 2, &e), 0);
  EXPECT_EQ(e.Lasten.Anzahl_Last15, 7);
}

// DIN 1045-1 C55/67 (index 14): the pair 1.5/1.15 of the persistent
// situation, γc = 1.5/(1.1 − 0.002·55) = 1.51515; the pair is kept as the
// basis of the validation.
TEST_F(Lasten, PartialFactorsOfTheSituation) {
  ASSERT_EQ(Alloc_Last15_Speicher(&e.Lasten.Last15_Eintraege, 1), -1);
  e.Material.Beton[0].Guete = 14;
  ASSERT_EQ(Fill_Btn015_stbem_Material_Lasten(31, &faktoren, 0, faelle, 0, &e), 0);
  EXPECT_EQ(e.Material.Bemessungssituation, 2);
  EXPECT_NEAR(e.Material.gamma_c, 1.515152, 1e-6);
  EXPECT_NEAR(e.Material.gamma_s, 1.15, 1e-12);
  EXPECT_EQ(e.Optionen.gamma_c_Basis, 1.5);
  // accidental situation: pair 2 (1.3, 1.0) → 1.3/0.99 = 1.31313
  ASSERT_EQ(Fill_Btn015_stbem_Material_Lasten(31, &faktoren, 0, faelle, 1, &e), 0);
  EXPECT_NEAR(e.Material.gamma_c, 1.313131, 1e-6);
  EXPECT_NEAR(e.Material.gamma_s, 1.0, 1e-12);
}

TEST_F(Lasten, WallVariantsByApplication) {
  ASSERT_EQ(Alloc_Last26_Speicher(&e.Lasten.Last26_Eintraege, 2), -1);
  faelle[0].Wert[0] = 100.0;
  faelle[0].Wert[1] = -50.0;
  faelle[0].Wert[2] = 0.001;  // below 0.002: 0
  faelle[0].Wert[4] = 7.0;
  {
    Anwendungsnummer a(851);  // this program: application 94, variant P = 8
    ASSERT_EQ(Fill_Btn015_fwbem_Material_Lasten(31, &faktoren, 1, faelle, 0, &e), 0);
    EXPECT_EQ(e.Querschnittstyp, 6);
    ASSERT_EQ(e.Lasten.Anzahl_Last26, 1);
    const double* w = e.Lasten.Last26_Eintraege[0].Wert;
    EXPECT_EQ(w[1], 0.0);  // moved into the second triple
    EXPECT_EQ(w[4], 100.0);
    EXPECT_EQ(w[5], -50.0);
    EXPECT_EQ(w[6], 0.0);
    EXPECT_EQ(w[8], 0.0);
  }
  {
    Anwendungsnummer a(58);  // variant P = 0: bending and shear of a plate
    ASSERT_EQ(Fill_Btn015_fwbem_Material_Lasten(31, &faktoren, 1, faelle, 0, &e), 0);
    EXPECT_EQ(e.Querschnittstyp, 5);
    const double* w = e.Lasten.Last26_Eintraege[0].Wert;
    EXPECT_EQ(w[4], 100.0);
    EXPECT_EQ(w[8], 7.0);
  }
  {
    Anwendungsnummer a(60);  // no wall variant: nothing filled
    e.Lasten.Anzahl_Last26 = 0;
    EXPECT_EQ(Fill_Btn015_fwbem_Material_Lasten(31, &faktoren, 1, faelle, 0, &e), 0);
    EXPECT_EQ(e.Lasten.Anzahl_Last26, 0);
  }
}

}  // namespace
}  // namespace kuvo
