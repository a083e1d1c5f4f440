// Run driver, status report and option validation of a design run.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "codes/ec2.h"
#include "concrete/checks/btn015_lauf.h"

namespace kuvo {
namespace {

// A design input record with one concrete and two steel entries, filled by
// hand: C30/37 (index 9) or another grade, B500B, DIN 1045-1 or EN 1992-1-1.
class Lauf : public ::testing::Test {
 protected:
  void SetUp() override { Neu(false, 9); }
  void TearDown() override {
    Init0_Last15_Struct(&e.Lasten);
    Init0_Result15_Struct(&e.Ergebnis.Result15_Speicher);
    Free_StahlBeton_Struct(&e.Material);
  }
  void Neu(bool ec, int guete) {
    Init0_Last15_Struct(&e.Lasten);
    Init0_Result15_Struct(&e.Ergebnis.Result15_Speicher);
    Free_StahlBeton_Struct(&e.Material);
    e = Btn015_Eingabe{};
    ASSERT_EQ(Make_StahlBeton_Struct(&e.Material, 1, 2), 0);
    e.Material.Norm_Neu = 1;
    e.Material.EC2_NA = ec ? 1 : 0;
    Init_NAD_EC2_Params_Norm(ec ? 4 : 1, e.Material.NAD_EC2);
    e.Material.gamma_c = 1.5;
    e.Material.gamma_s = 1.15;
    e.Material.Beton[0].Guete = guete;
    e.Material.Beton[0].Rohdichte = 2400.0;
    e.Material.Beton[0].alpha_cc = 0.85;
    e.Material.Stahl[0].Guete = e.Material.Stahl[1].Guete = 4;
    e.Querschnittstyp = 0;
    e.Hoehe = 50.0;
    e.Breite = 50.0;
    e.Flaeche = 0.25;
    e.Achsabstand_1 = e.Achsabstand_2 = 5.0;
    e.Optionen.Bewehrungsgrad_max = 8.0;
    e.Optionen.Bewehrungsgrad_max_Prozent = 1;
    ASSERT_EQ(Alloc_Last15_Speicher(&e.Lasten.Last15_Eintraege, 1), -1);
    ASSERT_EQ(Alloc_Result15_Speicher(&e.Ergebnis.Result15_Speicher, 1), -1);
    e.Lasten.Anzahl_Last15 = 1;
    e.Lasten.Last15_Eintraege[0].Wert[0] = 1.0;
    e.Lasten.Last15_Eintraege[0].Wert[1] = -500.0;
  }
  // Two-direction element with k·cases; Last26 cases given by the caller.
  void Flaeche(int typ, int faelle) {
    e.Querschnittstyp = typ;
    e.Breite = 100.0;
    e.Hoehe = 20.0;
    e.Flaeche = 0.2;
    e.Achsabstand_3 = e.Achsabstand_4 = 5.0;
    e.Bewehrungswinkel_2 = 90.0;
    e.Lasten.Anzahl_Last15 = 0;
    ASSERT_EQ(Alloc_Last26_Speicher(&e.Lasten.Last26_Eintraege, faelle), -1);
    e.Lasten.Anzahl_Last26 = faelle;
    for (int i = 0; i < faelle; ++i) {
      e.Lasten.Last26_Eintraege[i].Wert[0] = 1.0;
      e.Lasten.Last26_Eintraege[i].Wert[4] = 30.0;  // m_x, kinds 5 and 7
      e.Lasten.Last26_Eintraege[i].Wert[1] = 200.0; // n_x, kind 7
    }
  }
  int Pruefe(std::string* text = nullptr) {
    FILE* f = std::tmpfile();
    int n = 2, m = 1;
    Get_Lauf_Groessen(e.Querschnittstyp, &n, &m);
    const int r = Init_Nachweis_15(&e, f, n, m);
    if (text != nullptr) {
      std::rewind(f);
      char buf[2048];
      const std::size_t k = std::fread(buf, 1, sizeof buf, f);
      text->assign(buf, k);
    }
    std::fclose(f);
    return r;
  }
  Btn015_Eingabe e;
};

TEST_F(Lauf, StatusTable) {
  struct Fall {
    int status, ergebnis;
    const char* text;
  };
  const Fall faelle[] = {
      {0, 0, ""},
      {1, 1, " Allgemeiner Fehler !\n !!! Programmabbruch !!!\n"},
      {2, 1, " Fehler beim Querschnitterstellen !\n !!! Programmabbruch !!!\n"},
      {6, 1, " Fehler bei der Bemessung !\n !!! Programmabbruch !!!\n"},
      {7, 0, ""}, {8, 0, ""}, {9, 0, ""}, {11, 0, ""}, {-4, 0, ""},
      {10, -1, " Programmabbruch durch den Anwender !\n"},
  };
  for (const Fall& f : faelle) {
    FILE* s = std::tmpfile();
    EXPECT_EQ(Eval_Fehler_15(f.status, s), f.ergebnis) << f.status;
    std::rewind(s);
    char buf[256] = {};
    const std::size_t k = std::fread(buf, 1, sizeof buf - 1, s);
    EXPECT_EQ(std::string(buf, k), f.text) << f.status;
    std::fclose(s);
    EXPECT_EQ(Eval_Fehler_15(f.status, nullptr), f.ergebnis);
  }
}

TEST_F(Lauf, SizesPerKindAndRunResult) {
  const int faelle[][3] = {{5, 4, 4}, {6, 4, 2}, {7, 4, 8}, {3, 2, 1}, {0, 2, 1}, {-1, 2, 1}, {4, 2, 1}};
  for (const auto& f : faelle) {
    int n = 0, m = 0;
    Get_Lauf_Groessen(f[0], &n, &m);
    EXPECT_EQ(n, f[1]) << f[0];
    EXPECT_EQ(m, f[2]) << f[0];
  }
  // A rectangle column 50 x 50 under 500 kN compression is designed.
  EXPECT_EQ(Run_Calc_15(&e, nullptr), 0);
  // A wall strip not converted to 5, 6 or 7: no check section, status 2.
  e.Querschnittstyp = -1;
  EXPECT_EQ(Run_Calc_15(&e, nullptr), 1);
}

// A case the section cannot carry fails the run: 50 x 50 with at most 8 cm²
// (ratio 0.32 %) cannot take 20 MN.
TEST_F(Lauf, RunWithFailedCaseFails) {
  e.Lasten.Last15_Eintraege[0].Wert[1] = -20000.0;
  EXPECT_EQ(Run_Calc_15(&e, nullptr), 1);
}

// DIN 1045-1 5.3.3: γc = 1.5/(1.1 − 0.002·55) = 1.5/0.99 = 1.51515 for C55/67
// (index 14); divided by the factor once, not twice (1.5304).
TEST_F(Lauf, HighStrengthFactorAppliedOnce) {
  Neu(false, 14);
  e.Material.Bemessungssituation = 2;
  e.Material.Beton[0].fck = 55.0;
  e.Optionen.gamma_c_Basis = 1.5;
  e.Optionen.gamma_s_Basis = 1.15;
  e.Material.gamma_c = 1.5 / 0.99;  // as the load fill left it
  Pruefe();
  EXPECT_NEAR(e.Material.gamma_c, 1.515152, 1e-6);
  Pruefe();  // a second validation changes nothing
  EXPECT_NEAR(e.Material.gamma_c, 1.515152, 1e-6);
}

// Two-legged stirrups Ø10 (index 4, 78.5398 mm²) at 15 cm:
// 2·78.5398/15 = 10.4720 cm²/m. Layers given as 2 bars Ø16 (201.0619 mm²):
// 4.0212 cm²; as 0.5 % of 0.25 m²: 12.5 cm².
TEST_F(Lauf, LayerAndStirrupAreas) {
  e.Optionen.Buegel_Eingabe = 1;
  e.Optionen.Buegel_Durchmesser = 4;
  e.Optionen.As_vorh[4] = 15.0;
  e.Optionen.As_vorh_Eingabe = 2;
  e.Optionen.As_vorh[0] = 2.0;  // layer 2
  e.Optionen.As_vorh_Durchmesser[0] = 7;
  Pruefe();
  EXPECT_NEAR(e.Optionen.As_Buegel, 10.4720, 1e-4);
  EXPECT_NEAR(e.Lagen_Mindestflaeche[1], 4.0212, 1e-4);
  EXPECT_EQ(e.Lagen_Mindestflaeche[0], 0.0);
  e.Optionen.As_vorh_Eingabe = 1;
  e.Optionen.As_vorh[1] = 0.5;  // layer 1
  Pruefe();
  EXPECT_NEAR(e.Lagen_Mindestflaeche[0], 12.5, 1e-9);
  EXPECT_NEAR(e.Optionen.As_Schicht[0], 0.0001, 1e-12);  // design mode: start area
}

// 5 cm² maximum on 0.25 m²: 5·0.0001/0.25·100 = 0.2 %; the robustness bound
// 1.0 % is cut to 0.2 %. The column gets n = 2 robustness cases.
TEST_F(Lauf, RatioBoundsAndRobustness) {
  e.Optionen.Bewehrungsgrad_max = 5.0;
  e.Optionen.Bewehrungsgrad_max_Prozent = 0;
  e.Optionen.Mindestbewehrung = 1.0;
  EXPECT_EQ(Pruefe(), 0);
  EXPECT_NEAR(e.Optionen.Bewehrungsgrad_grenz, 0.2, 1e-12);
  EXPECT_NEAR(e.Optionen.Bewehrungsgrad_min, 0.2, 1e-12);
  ASSERT_EQ(e.Lasten.Anzahl_Last15, 3);
  EXPECT_EQ(e.Lasten.Last15_Eintraege[0].Wert[1], -500.0);
  EXPECT_EQ(e.Lasten.Last15_Eintraege[2].Wert[0], 1.0);
  EXPECT_EQ(e.Lasten.Last15_Eintraege[2].Wert[1], 0.0);
  // Eurocode with the recommended annex values (first value 0): none.
  Neu(true, 9);
  e.Optionen.Mindestbewehrung = 1.0;
  Pruefe();
  EXPECT_EQ(e.Lasten.Anzahl_Last15, 1);
  EXPECT_NEAR(e.Optionen.Bewehrungsgrad_min, 1.0, 1e-12);
}

TEST_F(Lauf, RobustnessOfWallsPlatesAndShells) {
  struct Fall {
    int typ;
    double mindest;
    int anzahl;  // entries counted after validation
  };
  // wall: 3.1 → no cases (2 entries of one case); plate: 2.1 → 4 + 4;
  // shell: 8 entries + count 4 (the array grows by 8).
  const Fall faelle[] = {{6, 3.1, 2}, {5, 2.1, 8}, {7, 1.0, 12}};
  for (const Fall& f : faelle) {
    Neu(false, 9);
    Flaeche(f.typ, 1);
    e.Optionen.Mindestbewehrung = 1.0;
    EXPECT_EQ(Pruefe(), 0) << f.typ;
    EXPECT_DOUBLE_EQ(e.Optionen.Mindestbewehrung, f.mindest) << f.typ;
    EXPECT_EQ(e.Lasten.Anzahl_Last15, f.anzahl) << f.typ;
    EXPECT_DOUBLE_EQ(e.Optionen.Bewehrungsgrad_min, 1.0) << f.typ;
  }
}

TEST_F(Lauf, TransformationMethodChecks) {
  std::string text;
  Flaeche(7, 1);
  e.Transformationsverfahren = 0;
  EXPECT_EQ(Pruefe(&text), 0);
  EXPECT_EQ(e.Transformationsverfahren, 2);
  EXPECT_EQ(text, " Transformation der Schnittgrößen nur nach 'Thürlimann' möglich !\n");

  Neu(false, 9);
  Flaeche(5, 1);
  e.Transformationsverfahren = 1;
  e.Bewehrungswinkel_2 = 75.0;
  EXPECT_EQ(Pruefe(), 0);
  EXPECT_EQ(e.Bewehrungswinkel_2, 90.0);

  Neu(false, 9);
  Flaeche(5, 1);
  e.Transformationsverfahren = 1;
  e.Richtungsart = 2;
  EXPECT_EQ(Pruefe(&text), 1);
  EXPECT_EQ(text, " Transformationsverfahren gilt nur für ein orthogonales Bewehrungsnetz !\n");
  EXPECT_EQ(e.Lasten.Anzahl_Last15, 0);  // the loads were not prepared
}

// Parallel directions (β 0 or 180) leave no skew mesh: rejected, the angle
// is not raised to 0.001°.
TEST_F(Lauf, ParallelDirectionsRejected) {
  for (double beta : {0.0, 180.0, -0.0004}) {
    Neu(false, 9);
    Flaeche(5, 1);
    e.Bewehrungswinkel_2 = beta;
    std::string text;
    EXPECT_EQ(Pruefe(&text), 1) << beta;
    EXPECT_EQ(e.Bewehrungswinkel_2, beta);
    EXPECT_EQ(text, " Bewehrungsrichtungen parallel: Bewehrungswinkel überprüfen !\n");
  }
}

TEST_F(Lauf, ServiceabilityModeNeedsACheck) {
  e.Optionen.Bemessungsmodus = 4;
  e.Optionen.As_vorh[1] = 10.0;
  std::string text;
  EXPECT_EQ(Pruefe(&text), 1);
  EXPECT_EQ(text, " Kein Nachweis im Gebrauchszustand definiert !\n");
  e.Optionen.Dicht_Lastquelle = 2;
  e.Optionen.Dicht_Variante = 2;
  EXPECT_EQ(Pruefe(), 1);
  e.Optionen.Dicht_Variante = 1;
  EXPECT_EQ(Pruefe(), 0);
}

TEST_F(Lauf, CrackCheckOptions) {
  struct Fall {
    double wk_oben, wk_unten, d1, d2;
    int ergebnis;
    const char* text;
  };
  const Fall faelle[] = {
      {0.0, 0.3, 16.0, 16.0, 0, ""},  // the top takes 0.3
      {0.0, 0.0, 16.0, 16.0, 1, " Rissnachweis: Rissbreite ?\n"},
      {0.2, 0.3, 0.0, 0.0, 1, " Rissnachweis: Grenzdurchmesser ?\n"},
      {0.2, 0.3, 0.0, 12.0, 0, ""},
  };
  for (const Fall& f : faelle) {
    Neu(false, 9);
    e.Optionen.Riss_Lastquelle = 2;
    e.Optionen.Riss_Variante = 1;
    e.Optionen.Riss_wk_oben = f.wk_oben;
    e.Optionen.Riss_wk_unten = f.wk_unten;
    e.Optionen.Riss_Durchmesser_1 = f.d1;
    e.Optionen.Riss_Durchmesser_2 = f.d2;
    std::string text;
    EXPECT_EQ(Pruefe(&text), f.ergebnis) << f.wk_oben << " " << f.d1;
    EXPECT_EQ(text, f.text);
    if (f.ergebnis == 0) {
      EXPECT_EQ(e.Optionen.Riss_wk_oben, f.wk_oben > 0.0 ? f.wk_oben : 0.3);
    }
  }
}

TEST_F(Lauf, GlassFibreBars) {
  e.Material.Stahl[1].Guete = 5;
  e.Optionen.Riss_Lastquelle = 2;
  e.Optionen.Riss_Variante = 1;
  e.Optionen.Riss_wk_oben = e.Optionen.Riss_wk_unten = 0.3;
  e.Optionen.Riss_Durchmesser_1 = 6.0;
  e.Optionen.Riss_Durchmesser_2 = 40.0;
  e.Optionen.Schwing_Lastquelle = 2;
  e.Optionen.Schwing_Stahl = 0;
  std::string text;
  Pruefe(&text);
  EXPECT_EQ(e.Optionen.Riss_Durchmesser_1, 8.0);
  EXPECT_EQ(e.Optionen.Riss_Durchmesser_2, 32.0);
  EXPECT_EQ(e.Optionen.Riss_Zwang, 2);
  EXPECT_EQ(e.Optionen.Schwing_Lastquelle, 0);
  EXPECT_NE(text.find(" Ermüdungsnachweis - ComBAR GFK nicht zulässig  ê  deaktiviert !\n"), std::string::npos);
}

}  // namespace
}  // namespace kuvo
