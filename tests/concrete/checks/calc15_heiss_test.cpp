// Hot cross-section fire design of a design run: temperature field, damaged
// zone, reduced materials, required reinforcement, and the statuses of a
// failed field (1), a user cancel (10) and a strain limit exceeded (4).
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include "concrete/checks/brand.h"
#include "concrete/checks/calc15_brand.h"
#include "concrete/checks/dru_brand.h"
#include "gzt_fixture.h"
#include "host/velkwin.h"

using namespace kuvo;
namespace fs = std::filesystem;

namespace {

// Rectangle 30 × 50 cm, axis distances 4.5 cm, lateral 4.5 cm, C30/37 and
// B500, exposed on all four faces for 90 minutes, zone method with 3 zones.
class Heissbemessung : public ::testing::Test {
 protected:
  void SetUp() override {
    kuvo::host::Reset_Host(1280, 1024);
    transcript_ = (fs::temp_directory_path() / ("kuvo_heiss_" + std::to_string(::getpid()) + ".txt")).string();
    kuvo::host::Set_Transcript_File(transcript_);
    e_ = std::make_unique<Btn015_Eingabe>();
    Btn015_Eingabe& e = *e_;
    e.Brand_Cache = &cache_;  // the runs of a test share their grids, as a run record's do
    Fill_Gzt_Material(&e.Material);
    e.Querschnittstyp = 0;
    e.Breite = 30.0;
    e.Hoehe = 50.0;
    e.Achsabstand_1 = e.Achsabstand_2 = 4.5;
    e.Querschnitt_Zusatz = 4.5;
    e.Flaeche = 0.15;
    Alloc_Last15_Speicher(&e.Lasten.Last15_Eintraege, 1);
    Alloc_Result15_Speicher(&e.Ergebnis.Result15_Speicher, 1);
    e.Lasten.Anzahl_Last15 = 1;
    e.Lasten.Last15_Eintraege[0].Wert[0] = 1.0;
    Nachweis15_Optionen& o = e.Optionen;
    o.Heissbemessung = 1;
    o.Heiss_Dauer = 90.0;
    o.Heiss_Parameter[kHeiss_Par_Verfahren] = 0;
    o.Heiss_Parameter[kHeiss_Par_Seiten] = 15;
    o.Heiss_Parameter[kHeiss_Par_Zonen] = 3;
    o.Heiss_Parameter[kHeiss_Par_Gesetz] = 2;  // bilinear laws
  }
  void TearDown() override {
    Free_Last15_Speicher(&e_->Lasten.Last15_Eintraege);
    Init0_Result15_Struct(&e_->Ergebnis.Result15_Speicher);
    Init_Result_15(e_.get());
    Free_StahlBeton_Struct(&e_->Material);
    kuvo::host::Set_Transcript_File("");
    kuvo::host::Set_Event_Script_Text("");
    fs::remove(transcript_);
  }
  int Lauf(double N, double M) {
    e_->Lasten.Last15_Eintraege[0].Wert[1] = N;
    e_->Lasten.Last15_Eintraege[0].Wert[2] = M;
    return Calc15_Heissbemessung(e_.get(), nullptr, 1, 2);
  }
  void Erwarte_Versagt(int status) {
    const Btn015_Resultate& r = e_->Ergebnis;
    EXPECT_DOUBLE_EQ(r.Result15_Speicher[0].As_Zweit[0], -status);
    EXPECT_EQ(r.Result15_Speicher[0].Flags[0] & 0x40, 0x40);
    EXPECT_DOUBLE_EQ(r.As_Brand[0], -status);
    EXPECT_DOUBLE_EQ(r.As_gesamt[0], -1.0);
    EXPECT_DOUBLE_EQ(r.As_Summe, -1.0);
  }
  Brand_Profil_Cache cache_;  // the grids of this test's runs
  std::unique_ptr<Btn015_Eingabe> e_;
  std::string transcript_;
};

// Pure tension of 200 kN with symmetric reinforcement: the concrete carries
// nothing, both layers (same temperature θ by symmetry) yield at
// fy,θ = fyk · ks(θ) (EN 1992-1-2 Table 3.2a, γM,fi = 1.0):
// As per layer = 100 kN / (0.1 · fy,θ) cm².
TEST_F(Heissbemessung, TensionNeedsTheHotYieldStrength) {
  e_->Optionen.Bewehrungsart = 3;
  ASSERT_EQ(Lauf(200.0, 0.0), 0);
  const Btn015_Resultate& r = e_->Ergebnis;
  const double theta = r.Heiss_Werte[kHeiss_Temp_Lage_1];
  EXPECT_GT(theta, 300.0);  // 4.5 cm below two heated faces after 90 minutes
  EXPECT_LT(theta, 700.0);
  EXPECT_NEAR(r.Heiss_Werte[kHeiss_Temp_Lage_2], theta, 1.0);
  const double fy = 500.0 * Get_Brand_Stahl_kfy(theta, 0, 0, 0);
  EXPECT_NEAR(r.As_Brand[0], 100.0 / (0.1 * fy), 0.02 * 100.0 / (0.1 * fy));
  EXPECT_NEAR(r.As_Brand[1], r.As_Brand[0], 1e-6);
  EXPECT_DOUBLE_EQ(r.Result15_Speicher[0].As_Zweit[0], r.As_Brand[0]);
  EXPECT_NEAR(r.As_Summe, r.As_gesamt[0] + r.As_gesamt[1], 1e-12);
  EXPECT_DOUBLE_EQ(r.Heiss_Werte[kHeiss_Dauer_Ergebnis], 90.0);
  // Every face is exposed: the damaged zone reduces all of them alike.
  EXPECT_GT(r.Heiss_Werte[kHeiss_Zone_Oben], 0.0);
  EXPECT_DOUBLE_EQ(r.Heiss_Werte[kHeiss_Zone_Unten], r.Heiss_Werte[kHeiss_Zone_Oben]);
  EXPECT_DOUBLE_EQ(r.Heiss_Werte[kHeiss_Zone_Seite], r.Heiss_Werte[kHeiss_Zone_Oben]);
  EXPECT_EQ(r.Heiss_Anzahl[kHeiss_Punktgruppen], 2);
}

// Bending with the bottom in tension: the bottom layer alone is chosen.
TEST_F(Heissbemessung, BendingNeedsTheBottomLayer) {
  ASSERT_EQ(Lauf(0.0, 60.0), 0);
  const Btn015_Resultate& r = e_->Ergebnis;
  EXPECT_GT(r.As_Brand[0], 0.5);
  EXPECT_DOUBLE_EQ(r.As_Brand[1], 0.0);
  // A case without forces is skipped: its fire reinforcement stays 0.
  e_->Ergebnis.Result15_Speicher[0].As_Zweit[0] = 0.0;
  ASSERT_EQ(Lauf(0.0, 0.0), 0);
  EXPECT_DOUBLE_EQ(e_->Ergebnis.Result15_Speicher[0].As_Zweit[0], 0.0);
}

TEST_F(Heissbemessung, FieldNotComputableGivesStatus1) {
  e_->Optionen.Heiss_Dauer = 0.0;
  EXPECT_EQ(Lauf(-500.0, 0.0), 1);
  Erwarte_Versagt(1);
  // An unknown method: the field is computed, the zones are not.
  e_->Optionen.Heiss_Dauer = 30.0;
  e_->Optionen.Heiss_Parameter[kHeiss_Par_Verfahren] = 7;
  EXPECT_EQ(Lauf(-500.0, 0.0), 1);
  Erwarte_Versagt(1);
}

TEST_F(Heissbemessung, UserCancelGivesStatus10) {
  kuvo::host::Set_Event_Script_Text("key Esc\nanswer ja\n");
  EXPECT_EQ(Lauf(-500.0, 0.0), 10);
  Erwarte_Versagt(10);
}

// 20000 kN of compression exceed even ten times the concrete area of steel.
TEST_F(Heissbemessung, StrainLimitGivesStatus4) {
  e_->Optionen.Bewehrungsart = 3;
  EXPECT_EQ(Lauf(-20000.0, 0.0), 4);
  const Btn015_Resultate& r = e_->Ergebnis;
  EXPECT_DOUBLE_EQ(r.Result15_Speicher[0].As_Zweit[0], -4.0);
  EXPECT_DOUBLE_EQ(r.As_Brand[0], -4.0);
  EXPECT_DOUBLE_EQ(r.As_gesamt[0], -1.0);
  EXPECT_DOUBLE_EQ(r.As_Summe, -1.0);
}

TEST_F(Heissbemessung, NotAFireRun) {
  e_->Optionen.Heissbemessung = 0;
  EXPECT_EQ(Lauf(-500.0, 0.0), 0);
  e_->Optionen.Heissbemessung = 1;
  e_->Querschnittstyp = 5;
  EXPECT_EQ(Lauf(-500.0, 0.0), 0);
  EXPECT_DOUBLE_EQ(e_->Ergebnis.As_Summe, 0.0);
}

// ---------------------------------------------------------------------------
// Simplified method (Verfahren below 0): no temperature field; the engineer
// gives the steel temperatures of the two sides, the damaged zone and the
// mean temperature of the residual concrete.
//
// Hand calculation, rectangle 30 × 50, axis distances 4.5 cm, exposed on all
// four faces, a_z = 2.0 cm on every face, C30/37, B500B (high ductility):
//   residual section b = 30 − 2·2.0 = 26 cm, h = 50 − 2.0 − 2.0 = 46 cm;
//   bottom layer d = 50 − 4.5 − 2.0 = 43.5 cm below the residual top face.
//   Concrete (EN 1992-1-2 Table 3.1, siliceous; γM,fi = 1.0, αcc = 1.0):
//     kc(θc ≤ 100 °C) = 1.00 → fcd,fi = 30 N/mm² = 3.0 kN/cm²;
//     kc(500 °C) = 0.60 → 18 N/mm²; calcareous kc(500 °C) = 0.74 → 22.2 N/mm².
//   Steel (EN 1992-1-2 Table 3.2a, hot-rolled, class N):
//     ks(20) = 1.00, ks(500) = 0.78, ks(600) = 0.47;
//     fy,θ = 500·ks: 50.0, 39.0, 23.5 kN/cm².
//   Pure tension N = 200 kN, symmetric reinforcement, both layers at 500 °C:
//     As per layer = 100 / 39.0 = 2.564 cm².
//   Bending M = 60 kNm, bottom layer alone, parabola-rectangle block at
//   εcu2 = 3.5 ‰ (αR = 0.810, ka = 0.416):
//     0.8095·26·x·3.0·(43.5 − 0.416·x) = 6000 kNcm → x = 2.232 cm,
//     Fc = 0.8095·26·2.232·3.0 = 140.94 kN, εs = 3.5·(43.5 − 2.232)/2.232
//     = 64.7 ‰ < 150 ‰ (hot law of high-ductility steel): the steel yields;
//     As = Fc / fy,θ(θsu): 500 °C 3.614, 600 °C 5.997, 20 °C 2.819 cm².
//   With θc = 500 °C (fcd,fi = 1.8 kN/cm²): x = 3.777 cm, Fc = 143.10 kN,
//     εs = 36.8 ‰, As(θsu 500 °C) = 143.10 / 39.0 = 3.669 cm².
//   The section engine designs by one extrapolation from its first try and
//   accepts a load factor from 0.995 up; the areas of the bending cases come
//   out up to 10 % above the exact requirement (safe side), never below it.
class Vereinfacht : public Heissbemessung {
 protected:
  void SetUp() override {
    Heissbemessung::SetUp();
    Nachweis15_Optionen& o = e_->Optionen;
    o.Heiss_Parameter[kHeiss_Par_Verfahren] = -1;
    Vorgabe(0.0, 500.0, 500.0, 2.0, 2.0);
  }
  void Vorgabe(double theta_c, double theta_so, double theta_su, double a_zo, double a_zu) {
    double* v = e_->Optionen.Heiss_Vorgaben;
    v[kHeiss_Vorg_Betontemperatur] = theta_c;
    v[kHeiss_Vorg_Stahl_Oben] = theta_so;
    v[kHeiss_Vorg_Stahl_Unten] = theta_su;
    v[kHeiss_Vorg_Zone_Oben] = a_zo;
    v[kHeiss_Vorg_Zone_Unten] = a_zu;
  }
};

TEST_F(Vereinfacht, TensionNeedsTheGivenSteelTemperature) {
  e_->Optionen.Bewehrungsart = 3;
  ASSERT_EQ(Lauf(200.0, 0.0), 0);
  const Btn015_Resultate& r = e_->Ergebnis;
  EXPECT_NEAR(r.As_Brand[0], 2.564, 0.01 * 2.564);
  EXPECT_NEAR(r.As_Brand[1], r.As_Brand[0], 1e-6);
  EXPECT_DOUBLE_EQ(r.Result15_Speicher[0].As_Zweit[0], r.As_Brand[0]);
  EXPECT_NEAR(r.As_Summe, r.As_gesamt[0] + r.As_gesamt[1], 1e-12);
  // The given values stand in the results; the duration is the given one
  // although no field was computed.
  EXPECT_DOUBLE_EQ(r.Heiss_Werte[kHeiss_Dauer_Ergebnis], 90.0);
  EXPECT_DOUBLE_EQ(r.Heiss_Werte[kHeiss_Temp_Lage_1], 500.0);
  EXPECT_DOUBLE_EQ(r.Heiss_Werte[kHeiss_Temp_Lage_2], 500.0);
  EXPECT_DOUBLE_EQ(r.Heiss_Werte[kHeiss_Zone_Oben], 2.0);
  EXPECT_DOUBLE_EQ(r.Heiss_Werte[kHeiss_Zone_Unten], 2.0);
  EXPECT_DOUBLE_EQ(r.Heiss_Werte[kHeiss_Zone_Seite], 2.0);
  EXPECT_DOUBLE_EQ(r.Heiss_Werte[kHeiss_fcd], 30.0);
  EXPECT_EQ(r.Heiss_Anzahl[kHeiss_Punktgruppen], 2);
  EXPECT_EQ(r.Heiss_Anzahl[kHeiss_Zonenpunkte], 0);
}

TEST_F(Vereinfacht, BendingByTheRectangularBlock) {
  struct Fall {
    double theta_c, theta_so, theta_su;
    int zuschlag;
    double fcd, As_unten;
  };
  const Fall faelle[] = {
      {0.0, 500.0, 500.0, 0, 30.0, 3.614},    // both sides 500 °C
      {0.0, 20.0, 600.0, 0, 30.0, 5.997},     // hot bottom side governs the tension layer
      {0.0, 600.0, 20.0, 0, 30.0, 2.819},     // hot top side: the tension layer stays cold
      {500.0, 500.0, 500.0, 0, 18.0, 3.669},  // residual concrete at 500 °C, siliceous
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.theta_su);
    Vorgabe(f.theta_c, f.theta_so, f.theta_su, 2.0, 2.0);
    e_->Optionen.Heiss_Parameter[kHeiss_Par_Zuschlag] = f.zuschlag;
    ASSERT_EQ(Lauf(0.0, 60.0), 0);
    const Btn015_Resultate& r = e_->Ergebnis;
    EXPECT_NEAR(r.Heiss_Werte[kHeiss_fcd], f.fcd, 1e-9);
    EXPECT_GE(r.As_Brand[0], 0.995 * f.As_unten);
    EXPECT_LE(r.As_Brand[0], 1.10 * f.As_unten);
    EXPECT_DOUBLE_EQ(r.As_Brand[1], 0.0);
    EXPECT_DOUBLE_EQ(r.Heiss_Werte[kHeiss_Temp_Lage_1], f.theta_su);
    EXPECT_DOUBLE_EQ(r.Heiss_Werte[kHeiss_Temp_Lage_2], f.theta_so);
  }
  // Calcareous aggregate: kc(500 °C) = 0.74.
  Vorgabe(500.0, 500.0, 500.0, 2.0, 2.0);
  e_->Optionen.Heiss_Parameter[kHeiss_Par_Zuschlag] = 1;
  ASSERT_EQ(Lauf(0.0, 60.0), 0);
  EXPECT_NEAR(e_->Ergebnis.Heiss_Werte[kHeiss_fcd], 22.2, 1e-9);
}

// Zones on the faces the exposure names only; the lateral faces take the
// larger of the two given depths.
TEST_F(Vereinfacht, ZonesFollowTheExposure) {
  Vorgabe(0.0, 500.0, 500.0, 1.0, 3.0);
  e_->Optionen.Heiss_Parameter[kHeiss_Par_Seiten] = 8 | 1 | 2;  // bottom and lateral faces
  ASSERT_EQ(Lauf(0.0, 60.0), 0);
  const Btn015_Resultate& r = e_->Ergebnis;
  EXPECT_DOUBLE_EQ(r.Heiss_Werte[kHeiss_Zone_Oben], 0.0);
  EXPECT_DOUBLE_EQ(r.Heiss_Werte[kHeiss_Zone_Unten], 3.0);
  EXPECT_DOUBLE_EQ(r.Heiss_Werte[kHeiss_Zone_Seite], 3.0);
}

// A negative zone would widen the section; zones that meet leave no
// section. Both fail with status 1 instead of a design of a wrong outline.
TEST_F(Vereinfacht, ImpossibleZonesGiveStatus1) {
  Vorgabe(0.0, 500.0, 500.0, -1.0, 2.0);
  EXPECT_EQ(Lauf(-500.0, 0.0), 1);
  Erwarte_Versagt(1);
  Vorgabe(0.0, 500.0, 500.0, 15.0, 2.0);  // lateral 15 cm from both faces of a 30 cm width
  EXPECT_EQ(Lauf(-500.0, 0.0), 1);
  Erwarte_Versagt(1);
  Vorgabe(0.0, 500.0, 500.0, 25.0, 25.0);
  e_->Optionen.Heiss_Parameter[kHeiss_Par_Seiten] = 4 | 8;  // top and bottom meet in the middle
  EXPECT_EQ(Lauf(-500.0, 0.0), 1);
  Erwarte_Versagt(1);
  Vorgabe(std::nan(""), 500.0, 500.0, 2.0, 2.0);
  EXPECT_EQ(Lauf(-500.0, 0.0), 1);
  Erwarte_Versagt(1);
  // T-section, flange 80 × 10 cm on a web 30 cm wide, exposed all round:
  // the flange keeps 10 − 4 − 4 = 2 cm under zones of 4 cm and nothing
  // under zones of 5 cm.
  e_->Querschnittstyp = 1;
  e_->Gurt_oben_Breite = 80.0;
  e_->Gurt_oben_Dicke = 10.0;
  e_->Optionen.Heiss_Parameter[kHeiss_Par_Seiten] = 15;
  e_->Optionen.Bewehrungsart = 3;
  Vorgabe(0.0, 500.0, 500.0, 4.0, 4.0);
  EXPECT_EQ(Lauf(200.0, 0.0), 0);
  Vorgabe(0.0, 500.0, 500.0, 5.0, 5.0);
  EXPECT_EQ(Lauf(200.0, 0.0), 1);
  Erwarte_Versagt(1);
}

// Circles: the outer ring takes the bottom temperature, the inner ring the
// top one; a ring with an inner radius carries two rings of 32 bars.
// Pure tension N = 300 kN on concentric rings, every bar yields, both rings
// scaled alike (32 bars of 1/32 cm² each at the start):
//   ring R 25, r 10 cm, outer 500 °C, inner 20 °C:
//     As per ring = 300 / (39.0 + 50.0) = 3.371 cm²;
//   solid circle R 25 cm, outer 500 °C: As = 300 / 39.0 = 7.692 cm².
TEST_F(Vereinfacht, CircleRingsTakeTheirSides) {
  Btn015_Eingabe& e = *e_;
  e.Querschnittstyp = 3;
  e.Hoehe = 25.0;
  e.Gurt_oben_Dicke = 10.0;
  e.Breite = 0.0;
  e.Achsabstand_1 = e.Achsabstand_2 = 4.0;
  Vorgabe(0.0, 20.0, 500.0, 0.0, 2.0);
  ASSERT_EQ(Lauf(300.0, 0.0), 0);
  const Btn015_Resultate& r = e.Ergebnis;
  EXPECT_EQ(r.Heiss_Anzahl[kHeiss_Punktgruppen], 64);
  EXPECT_DOUBLE_EQ(r.Heiss_Werte[kHeiss_Temp_Lage_1], 500.0);
  EXPECT_DOUBLE_EQ(r.Heiss_Werte[kHeiss_Temp_Lage_2], 20.0);
  EXPECT_DOUBLE_EQ(r.Heiss_Werte[kHeiss_Zone_Unten], 2.0);
  EXPECT_DOUBLE_EQ(r.Heiss_Werte[kHeiss_Zone_Oben], 0.0);
  EXPECT_NEAR(r.Result15_Speicher[0].As_Zweit[0], 3.371, 0.01 * 3.371);
  EXPECT_NEAR(r.Result15_Speicher[0].As_Zweit[1], 3.371, 0.01 * 3.371);
  // Steel values of the rings at their temperatures: fy,θ 390 and 500.
  EXPECT_NEAR(r.Heiss_Werte[kHeiss_fy_Lage_1], 390.0, 1e-9);
  EXPECT_NEAR(r.Heiss_Werte[kHeiss_fy_Lage_2], 500.0, 1e-9);

  e.Gurt_oben_Dicke = 0.0;
  ASSERT_EQ(Lauf(300.0, 0.0), 0);
  EXPECT_EQ(r.Heiss_Anzahl[kHeiss_Punktgruppen], 32);
  EXPECT_DOUBLE_EQ(r.Heiss_Werte[kHeiss_Temp_Lage_2], 0.0);  // no inner ring
  EXPECT_NEAR(r.Heiss_Werte[kHeiss_fy_Lage_1], 390.0, 1e-9);
  EXPECT_DOUBLE_EQ(r.Heiss_Werte[kHeiss_fy_Lage_2], 0.0);     // nor values of one
  EXPECT_DOUBLE_EQ(r.Heiss_Werte[kHeiss_fp_Lage_2], 0.0);
  EXPECT_DOUBLE_EQ(r.Heiss_Werte[kHeiss_Es_Lage_2], 0.0);
  EXPECT_NEAR(r.Result15_Speicher[0].As_Zweit[0], 7.692, 0.01 * 7.692);
  EXPECT_DOUBLE_EQ(r.Result15_Speicher[0].As_Zweit[1], 0.0);
}

// ---------------------------------------------------------------------------
// Reduced material values of the hot section in the result block.
//
// Hand calculation, C30/37 (fck 30, Ecm 33000, fctm 2.9 N/mm²), B500
// (fyk 500, Es 200000 N/mm²), γM,fi = 1.0:
//   Concrete at θ (EN 1992-1-2 Table 3.1; kc,t after 3.2.2.2 (3.1),
//   kc,t = 1 − (θ − 100)/500 above 100 °C; modulus Ecm·kc²):
//     θ 500 siliceous: kc 0.60 → fc 18.0, E 33000·0.36 = 11880,
//       kc,t 0.2 → fct 0.58, εc1 15 ‰, εcu1 32.5 ‰;
//     θ 500 calcareous: kc 0.74 → fc 22.2, E 33000·0.5476 = 18070.8;
//     θ 450 siliceous: kc (0.75 + 0.60)/2 = 0.675 → fc 20.25,
//       E 33000·0.455625 = 15035.625, kc,t 0.3 → fct 0.87,
//       εc1 (10 + 15)/2 = 12.5 ‰, εcu1 (30 + 32.5)/2 = 31.25 ‰;
//     θ 0 (cold): kc 1 → fc 30.0, E 33000, fct 2.9, εc1 2.5 ‰, εcu1 20 ‰.
//   Steel at the layer's temperature (EN 1992-1-2 Table 3.2a, ks, kp, kE):
//     hot-rolled 500 °C: 0.78, 0.36, 0.60 → fy 390, fp 180, Es 120000;
//     hot-rolled 20 °C: 1 → 500, 500, 200000;
//     cold-worked 600 °C: 0.40, 0.26, 0.24 → 200, 130, 48000;
//     cold-worked 350 °C: (1.0 + 0.94)/2 = 0.97, (0.81 + 0.63)/2 = 0.72,
//       (0.72 + 0.56)/2 = 0.64 → 485, 360, 128000.
TEST_F(Vereinfacht, ReducedMaterialValuesByTheTables) {
  struct Fall {
    double theta_c, theta_so, theta_su;
    int zuschlag, kaltverformt;
    double kc, fcd, Ec, fct, epsc1, epscu1;
    double unten[3], oben[3];  // fy, fp, Es of layer 1 (bottom) and layer 2 (top)
  };
  const Fall faelle[] = {
      {500.0, 20.0, 500.0, 0, 0, 0.60, 18.0, 11880.0, 0.58, 15.0, 32.5, {390.0, 180.0, 120000.0},
       {500.0, 500.0, 200000.0}},
      {500.0, 20.0, 500.0, 1, 0, 0.74, 22.2, 18070.8, 0.58, 15.0, 32.5, {390.0, 180.0, 120000.0},
       {500.0, 500.0, 200000.0}},
      {450.0, 350.0, 600.0, 0, 1, 0.675, 20.25, 15035.625, 0.87, 12.5, 31.25, {200.0, 130.0, 48000.0},
       {485.0, 360.0, 128000.0}},
      {0.0, 500.0, 500.0, 0, 0, 1.0, 30.0, 33000.0, 2.9, 2.5, 20.0, {390.0, 180.0, 120000.0},
       {390.0, 180.0, 120000.0}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.theta_c);
    Vorgabe(f.theta_c, f.theta_so, f.theta_su, 2.0, 2.0);
    e_->Optionen.Heiss_Parameter[kHeiss_Par_Zuschlag] = f.zuschlag;
    e_->Optionen.Heiss_Parameter[kHeiss_Par_Kaltverformt] = f.kaltverformt;
    ASSERT_EQ(Lauf(0.0, 60.0), 0);
    const double* w = e_->Ergebnis.Heiss_Werte;
    EXPECT_DOUBLE_EQ(w[kHeiss_Theta_Beton], f.theta_c);
    EXPECT_NEAR(w[kHeiss_kc], f.kc, 1e-12);
    EXPECT_DOUBLE_EQ(w[kHeiss_Klassenfaktor], 1.0);
    EXPECT_NEAR(w[kHeiss_fcd], f.fcd, 1e-9);
    EXPECT_NEAR(w[kHeiss_Ecm], f.Ec, 1e-6);
    EXPECT_NEAR(w[kHeiss_fctm], f.fct, 1e-9);
    EXPECT_NEAR(w[kHeiss_epsc1], f.epsc1, 1e-9);
    EXPECT_NEAR(w[kHeiss_epscu1], f.epscu1, 1e-9);
    for (int i = 0; i < 3; ++i) {
      EXPECT_NEAR(w[kHeiss_fy_Lage_1 + i], f.unten[i], 1e-6 * f.unten[i]);
      EXPECT_NEAR(w[kHeiss_fy_Lage_2 + i], f.oben[i], 1e-6 * f.oben[i]);
    }
  }
}

// High-strength option 2: the strength of a concrete above C50 is reduced
// by η = 1 − (fck − 50)/200 (EN 1992-1-1 3.1.7 (3), Eq. (3.22)).
//   C60/75 (fck 60 > 54.9: the annex's high-strength class 1, EN 1992-1-2
//   Table 6.1N): kc(300 °C) = 0.85;
//     options 0 and 1: fc = 60·0.85 = 51.0;
//     option 2: η = 1 − 10·0.005 = 0.95, fc = 60·0.85·0.95 = 48.45.
//   C50/60 (fck 50, not above 50.1; normal concrete, Table 3.1 siliceous
//   kc(300 °C) = 0.85): option 2 leaves fc = 50·0.85 = 42.5.
TEST_F(Vereinfacht, HighStrengthOption2ReducesTheStrength) {
  struct Fall {
    double fck;
    int option;
    double eta, fcd;
  };
  const Fall faelle[] = {
      {60.0, 0, 1.0, 51.0}, {60.0, 1, 1.0, 51.0}, {60.0, 2, 0.95, 48.45}, {50.0, 2, 1.0, 42.5},
  };
  StahlBeton_Beton& b = e_->Material.Beton[0];
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.fck * 10 + f.option);
    b.fck = f.fck;
    e_->Optionen.Heiss_Parameter[kHeiss_Par_Hochfest] = f.option;
    Vorgabe(300.0, 500.0, 500.0, 2.0, 2.0);
    ASSERT_EQ(Lauf(0.0, 60.0), 0);
    const double* w = e_->Ergebnis.Heiss_Werte;
    EXPECT_NEAR(w[kHeiss_kc], 0.85, 1e-12);
    EXPECT_NEAR(w[kHeiss_Klassenfaktor], f.eta, 1e-12);
    EXPECT_NEAR(w[kHeiss_fcd], f.fcd, 1e-9);
  }
}

// With the temperature field the variants 2 and 3 of the zone method take
// no high-strength option; variant 0 does. C60/75, class 1 of Table 6.1N:
// fc = 60·kc(θ)·η with η 0.95 for variant 0 and 1.0 for the others.
TEST_F(Heissbemessung, ZoneVariants2And3TakeNoHighStrengthOption) {
  e_->Material.Beton[0].fck = 60.0;
  e_->Optionen.Heiss_Parameter[kHeiss_Par_Hochfest] = 2;
  e_->Optionen.Bewehrungsart = 3;
  const struct {
    int verfahren;
    double eta;
  } faelle[] = {{0, 0.95}, {2, 1.0}, {3, 1.0}};
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.verfahren);
    e_->Optionen.Heiss_Parameter[kHeiss_Par_Verfahren] = f.verfahren;
    ASSERT_EQ(Lauf(200.0, 0.0), 0);
    const double* w = e_->Ergebnis.Heiss_Werte;
    const double theta = w[kHeiss_Theta_Beton];
    EXPECT_GE(theta, 20.0);
    EXPECT_NEAR(w[kHeiss_kc], Get_Brand_Beton_kfc(theta, 0, 1, 0), 1e-12);
    EXPECT_DOUBLE_EQ(w[kHeiss_Klassenfaktor], f.eta);
    EXPECT_NEAR(w[kHeiss_fcd], 60.0 * w[kHeiss_kc] * f.eta, 1e-9);
    // The option of the run is its own: the check options keep theirs.
    EXPECT_EQ(e_->Optionen.Heiss_Parameter[kHeiss_Par_Hochfest], 2);
  }
}

// Steel entry of the hot section at its bar temperature, B500 (fyk 500,
// Es 200000 N/mm²), EN 1992-1-2 Table 3.2a:
//   hot-rolled 500 °C: ks 0.78, kp 0.36, kE 0.60 → fy 390, fp 180,
//     Es 120000, fy/Es = 3.25 ‰;
//   cold-worked 600 °C: ks 0.40, kp 0.26, kE 0.24 → fy 200, fp 130,
//     Es 48000, fy/Es = 4.1667 ‰.
//   Strains: B500B (high ductility) εst,θ 150 ‰, εsu,θ 200 ‰; B500A (normal)
//   50 ‰, 100 ‰ (EN 1992-1-2 3.2.3 (5)); the bilinear laws end at 150 and
//   50 ‰.
TEST(HeisserStahl, ReductionAndStrainsByDuctility) {
  struct Fall {
    int guete, gesetz, kaltverformt;
    double T, fyd, ftd, Es, eps_yd, eps_uk;
  };
  const Fall faelle[] = {
      {4, 0, 0, 500.0, 390.0, 390.0, 120000.0, 3.25, 150.0},
      {3, 0, 0, 500.0, 390.0, 390.0, 120000.0, 3.25, 50.0},
      {4, 5, 0, 500.0, 390.0, 180.0, 120000.0, 150.0, 200.0},
      {3, 5, 0, 500.0, 390.0, 180.0, 120000.0, 50.0, 100.0},
      {4, 0, 1, 600.0, 200.0, 200.0, 48000.0, 1000.0 * 200.0 / 48000.0, 150.0},
      {3, 5, 1, 600.0, 200.0, 130.0, 48000.0, 50.0, 100.0},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.guete * 100 + f.gesetz * 10 + f.kaltverformt);
    StahlBeton_Stahl s{};
    s.Guete = f.guete;
    s.fyk = 500.0;
    s.Es = 200000.0;
    Set_Heisser_Stahl(s, f.T, f.kaltverformt, f.gesetz);
    EXPECT_NEAR(s.fyd, f.fyd, 1e-9);
    EXPECT_NEAR(s.ftd, f.ftd, 1e-9);
    EXPECT_NEAR(s.Es, f.Es, 1e-6);
    EXPECT_NEAR(s.eps_yd, f.eps_yd, 1e-9);
    EXPECT_DOUBLE_EQ(s.eps_uk, f.eps_uk);
  }
}

}  // namespace
