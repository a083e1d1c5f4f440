// Hot cross-section fire design of a design run: temperature field, damaged
// zone, reduced materials, required reinforcement, and the statuses of a
// failed field (1), a user cancel (10) and a strain limit exceeded (4).
#include <gtest/gtest.h>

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
    Clear_Brand_Beton_Cache();
    transcript_ = (fs::temp_directory_path() / ("kuvo_heiss_" + std::to_string(::getpid()) + ".txt")).string();
    kuvo::host::Set_Transcript_File(transcript_);
    e_ = std::make_unique<Btn015_Eingabe>();
    Btn015_Eingabe& e = *e_;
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
    Clear_Brand_Beton_Cache();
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

}  // namespace
