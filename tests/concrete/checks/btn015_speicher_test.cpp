// Stores of a design run, the reset functions of the design input record and
// the partial-factor file.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "common/mem.h"
#include "concrete/checks/btn015.h"
#include "concrete/materials/edbemop.h"

namespace kuvo {
namespace {

TEST(Speicher, CountZeroOrNegativeGivesOneZeroedEntry) {
  for (int n : {0, -3}) {
    Last15* l15 = nullptr;
    Last26* l26 = nullptr;
    Result15* r = nullptr;
    EXPECT_EQ(Alloc_Last15_Speicher(&l15, n), -1);
    EXPECT_EQ(Alloc_Last26_Speicher(&l26, n), -1);
    EXPECT_EQ(Alloc_Result15_Speicher(&r, n), -1);
    ASSERT_NE(l15, nullptr);
    ASSERT_NE(l26, nullptr);
    ASSERT_NE(r, nullptr);
    for (double w : l15[0].Wert) EXPECT_EQ(w, 0.0);
    for (double w : l26[0].Wert) EXPECT_EQ(w, 0.0);
    EXPECT_EQ(r[0].Schub_Offen[0], -1.0);
    Free_Last15_Speicher(&l15);
    Free_Last26_Speicher(&l26);
    Init0_Result15_Struct(&r);
    EXPECT_EQ(l15, nullptr);
    EXPECT_EQ(l26, nullptr);
    EXPECT_EQ(r, nullptr);
  }
}

// Every new record is initialised; the old array is replaced.
TEST(Speicher, ResultStoreReplacedByInitialisedRecords) {
  Result15* r = nullptr;
  ASSERT_EQ(Alloc_Result15_Speicher(&r, 2), -1);
  r[1].As[0] = 7.0;
  r[1].Flags[0] = 0x08;
  ASSERT_EQ(Alloc_Result15_Speicher(&r, 3), -1);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(r[i].As[0], 0.0);
    EXPECT_EQ(r[i].Flags[0], 0);
    EXPECT_EQ(r[i].Zugseite, 0);
    for (double w : r[i].Schub_Offen) EXPECT_EQ(w, -1.0);
  }
  Init0_Result15_Struct(&r);
}

TEST(Speicher, HeaderResetFreesBothArraysAndClearsCounts) {
  Lasten15_Kopf k;
  Init0_Last15_Struct(&k);  // empty header: only the four words
  EXPECT_EQ(k.Anzahl_Last15, 0);
  EXPECT_EQ(k.Last15_Eintraege, nullptr);
  ASSERT_EQ(Alloc_Last15_Speicher(&k.Last15_Eintraege, 4), -1);
  ASSERT_EQ(Alloc_Last26_Speicher(&k.Last26_Eintraege, 2), -1);
  k.Anzahl_Last15 = 4;
  k.Anzahl_Last26 = 2;
  // The allocators leave the counts alone.
  ASSERT_EQ(Alloc_Last15_Speicher(&k.Last15_Eintraege, 1), -1);
  EXPECT_EQ(k.Anzahl_Last15, 4);
  Init0_Last15_Struct(&k);
  EXPECT_EQ(k.Anzahl_Last15, 0);
  EXPECT_EQ(k.Last15_Eintraege, nullptr);
  EXPECT_EQ(k.Anzahl_Last26, 0);
  EXPECT_EQ(k.Last26_Eintraege, nullptr);
}

TEST(Eingabe, ResetKeepsSectionTypeAndLoadListsSetsCheckModes) {
  Btn015_Eingabe e;
  e.Querschnittstyp = 3;
  e.Hoehe = 30.0;
  e.Transformationsverfahren = 2;
  e.Optionen.Schubbemessung = 1;
  e.Optionen.Richtungsverhaeltnis = 0.2;
  Last15 eintrag[2];
  e.Optionen.Lasten_Riss.Anzahl_Last15 = 2;
  e.Optionen.Lasten_Riss.Last15_Eintraege = eintrag;
  Init0_Btn015_Eingabe(&e);
  EXPECT_EQ(e.Querschnittstyp, 3);
  EXPECT_EQ(e.Hoehe, 0.0);
  EXPECT_EQ(e.Transformationsverfahren, 0);
  EXPECT_EQ(e.Optionen.Schubbemessung, 0);
  EXPECT_EQ(e.Optionen.Richtungsverhaeltnis, 0.0);
  EXPECT_EQ(e.Optionen.Lasten_Riss.Anzahl_Last15, 2);
  EXPECT_EQ(e.Optionen.Lasten_Riss.Last15_Eintraege, eintrag);
  EXPECT_EQ(e.Optionen.Riss_Bemessungsart, 1);
  EXPECT_EQ(e.Optionen.Schwing_Bemessungsart, 1);
  EXPECT_EQ(e.Optionen.Spann_Bemessungsart, 1);
  EXPECT_EQ(e.Optionen.Dicht_Bemessungsart, 1);

  e.Textblock.Anzahl_Texte = 3;
  Init0_Btn015_Listen(&e);  // the lists are dropped (nothing freed)
  EXPECT_EQ(e.Optionen.Lasten_Riss.Anzahl_Last15, 0);
  EXPECT_EQ(e.Optionen.Lasten_Riss.Last15_Eintraege, nullptr);
  EXPECT_EQ(e.Textblock.Anzahl_Texte, 0);
  EXPECT_EQ(e.Optionen.Dicht_Bemessungsart, 1);
}

TEST(Eingabe, RunResultsStartValues) {
  Btn015_Eingabe e;
  ASSERT_EQ(Alloc_Result15_Speicher(&e.Ergebnis.Result15_Speicher, 2), -1);
  Result15* const speicher = e.Ergebnis.Result15_Speicher;
  speicher[0].As[1] = 5.0;
  speicher[1].As[1] = 6.0;
  e.Ergebnis.Riss_As_min[2] = 3.0;
  e.Ergebnis.Riss_Lastfall[1] = 4;
  e.Ergebnis.Spann_Lastfall[3] = 2;
  e.Ergebnis.Dicht_Lastfall[0] = 7;
  e.Ergebnis.Riss_s_max[1] = 12.0;
  e.Ergebnis.Heiss_Puffer[2] = Mem_Calloc(KUVO_HERE, 4, 8);
  e.Lasten.Anzahl_Last15 = 1;  // only the first record is reset
  Init_Result_15(&e);
  EXPECT_EQ(e.Ergebnis.Result15_Speicher, speicher);
  EXPECT_EQ(speicher[0].As[1], 0.0);
  EXPECT_EQ(speicher[1].As[1], 6.0);
  EXPECT_EQ(e.Ergebnis.Riss_As_min[2], 0.0);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(e.Ergebnis.Riss_Lastfall[i], -1);
    EXPECT_EQ(e.Ergebnis.Spann_Lastfall[i], -1);
  }
  EXPECT_EQ(e.Ergebnis.Dicht_Lastfall[0], 7);
  EXPECT_EQ(e.Ergebnis.Riss_s_max[1], 12.0);
  EXPECT_EQ(e.Ergebnis.Heiss_Puffer[2], nullptr);
  Init_Result_15(&e);  // nothing left to free
  e.Lasten.Anzahl_Last15 = 0;
  speicher[1].As[1] = 6.0;
  Init_Result_15(&e);
  EXPECT_EQ(speicher[1].As[1], 6.0);
  Init0_Result15_Struct(&e.Ergebnis.Result15_Speicher);
}

// ---------------------------------------------------------------------------
// Partial-factor file "_BOP.EIN"

class BopDatei : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() / ("kuvo_bop_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_);
    Set_BemeOps_Pfad((dir_ / "HAUS").string().c_str());
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  void Schreibe(const char* text) {
    FILE* f = std::fopen((dir_ / "HAUS_BOP.EIN").string().c_str(), "w");
    ASSERT_NE(f, nullptr);
    std::fputs(text, f);
    std::fclose(f);
  }
  static Sicherheitsbeiwerte Hole(BOP_Sicherheitsbeiwerte& bop, int code) {
    Sicherheitsbeiwerte s;
    for (double& w : s.Wert) w = -9.0;
    Get_BOP_Sicherheitsbeiwerte(bop, code, &s);
    return s;
  }
  std::filesystem::path dir_;
};

TEST_F(BopDatei, FactorsByFile) {
  struct Fall {
    const char* datei;  // nullptr: no file
    double erwartet[10];
  };
  const Fall faelle[] = {
      {nullptr, {1.0, 1.0, 1.5, 1.15, 1.3, 1.0, 1.5, 1.15, 1.5, 1.15}},
      // version 1 keeps pair 4
      {"V1\n1.4 1.1\n1.2 1.0\n1.4 1.1\n", {1.0, 1.0, 1.4, 1.1, 1.2, 1.0, 1.4, 1.1, 1.5, 1.15}},
      {"V2\n1.4 1.1\n1.2 1.0\n1.4 1.1\n1.6 1.2\n", {1.0, 1.0, 1.4, 1.1, 1.2, 1.0, 1.4, 1.1, 1.6, 1.2}},
      // the last line holds one number: γc of pair 4 only
      {"V2\n1.4 1.1\n1.2 1.0\n1.4 1.1\n1.6\n", {1.0, 1.0, 1.4, 1.1, 1.2, 1.0, 1.4, 1.1, 1.6, 1.15}},
      // numbers whatever the line layout
      {"V2\n1.4\n1.1 1.2 1.0 1.4 1.1 1.6 1.2", {1.0, 1.0, 1.4, 1.1, 1.2, 1.0, 1.4, 1.1, 1.6, 1.2}},
      // no letter V: ignored entirely
      {"2\n1.4 1.1\n1.2 1.0\n1.4 1.1\n1.6 1.2\n", {1.0, 1.0, 1.5, 1.15, 1.3, 1.0, 1.5, 1.15, 1.5, 1.15}},
      // a text in pair 2 ends the reading there
      {"V2\n1.4 1.1\nx 1.0\n1.4 1.1\n", {1.0, 1.0, 1.4, 1.1, 1.3, 1.0, 1.5, 1.15, 1.5, 1.15}},
      // a partial factor below 1.0 (or above 3.0) as well: DIN 1045-1 sets
      // γc = 1.3 and γs = 1.0 for the accidental situation, none below 1
      {"V2\n1.4 1.1\n0.999 1.0\n1.4 1.1\n", {1.0, 1.0, 1.4, 1.1, 1.3, 1.0, 1.5, 1.15, 1.5, 1.15}},
      {"V2\n1.4 0.000001\n1.2 1.0\n", {1.0, 1.0, 1.4, 1.15, 1.3, 1.0, 1.5, 1.15, 1.5, 1.15}},
      {"V2\n1.4 1.1\n1.2 1.0\n1.4 1.1\n3.5 1.2\n", {1.0, 1.0, 1.4, 1.1, 1.2, 1.0, 1.4, 1.1, 1.5, 1.15}},
      {"V2\n1.0 1.0\n1.0 1.0\n1.0 1.0\n3.0 3.0\n", {1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 3.0, 3.0}},
  };
  for (const Fall& f : faelle) {
    BOP_Sicherheitsbeiwerte bop;  // a fresh record reads the file
    std::filesystem::remove(dir_ / "HAUS_BOP.EIN");
    if (f.datei != nullptr) Schreibe(f.datei);
    const Sicherheitsbeiwerte s = Hole(bop, 41);
    for (int i = 0; i < 10; ++i)
      EXPECT_DOUBLE_EQ(s.Wert[i], f.erwartet[i]) << (f.datei ? f.datei : "(keine Datei)") << " Wert " << i + 1;
  }
}

// The file is read once per record (a check's run record holds one): later
// requests of the record keep what it read, another record reads anew.
TEST_F(BopDatei, ReadOncePerRecord) {
  BOP_Sicherheitsbeiwerte bop;
  Schreibe("V1\n1.4 1.1\n1.2 1.0\n1.4 1.1\n");
  Get_BOP_Sicherheitsbeiwerte(bop, 31, nullptr);  // a null factor record only reads the file
  std::filesystem::remove(dir_ / "HAUS_BOP.EIN");
  EXPECT_DOUBLE_EQ(Hole(bop, 32).Wert[2], 1.4);
  Schreibe("V1\n1.7 1.3\n1.2 1.0\n1.4 1.1\n");
  EXPECT_DOUBLE_EQ(Hole(bop, 31).Wert[2], 1.4);
  // Codes up to 30 get nothing.
  EXPECT_DOUBLE_EQ(Hole(bop, 3).Wert[2], -9.0);
  BOP_Sicherheitsbeiwerte andere;
  EXPECT_DOUBLE_EQ(Hole(andere, 31).Wert[2], 1.7);
  EXPECT_DOUBLE_EQ(Hole(andere, 31).Wert[3], 1.3);
  EXPECT_DOUBLE_EQ(Hole(bop, 31).Wert[2], 1.4);
}

// The annex lists persistent, fatigue, earthquake, accidental; the record
// persistent, accidental, fatigue, earthquake. Values 1 and 2 stay.
TEST_F(BopDatei, AnnexPairsInRecordOrder) {
  NAD_EC2_Params nad;
  const double gc[4] = {1.5, 1.4, 1.3, 1.2};
  const double gs[4] = {1.15, 1.1, 1.05, 1.0};
  for (int i = 0; i < 4; ++i) {
    nad.gamma_c[i] = gc[i];
    nad.gamma_s[i] = gs[i];
  }
  Sicherheitsbeiwerte s;
  s.Wert[0] = 7.0;
  s.Wert[1] = 8.0;
  Set_Sicherheitsbeiwerte_NAD(&s, &nad);
  const double erwartet[10] = {7.0, 8.0, 1.5, 1.15, 1.2, 1.0, 1.4, 1.1, 1.3, 1.05};
  for (int i = 0; i < 10; ++i) EXPECT_DOUBLE_EQ(s.Wert[i], erwartet[i]) << i + 1;

  Sicherheitsbeiwerte t;
  t.Wert[0] = 7.0;
  BOP_Sicherheitsbeiwerte bop;  // the side file not read yet
  Fill_Btn015_Sicherheitsbeiwerte(&t, 0, bop);  // from the (missing) file
  EXPECT_DOUBLE_EQ(t.Wert[0], 1.0);
  EXPECT_DOUBLE_EQ(t.Wert[4], 1.3);
}

}  // namespace
}  // namespace kuvo
