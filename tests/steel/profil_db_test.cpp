// The profile files: published values of IPE 300 and HEB 200 from both
// files, lookups, the one-entry cache, the type rules and the catalogue.
//
// Published values (EN 10365 / the rolled-section tables):
//   IPE 300: A 53.81 cm², I_y 8356 cm⁴, I_z 603.8 cm⁴, I_t 20.12 cm⁴, I_w 125.9·10³ cm⁶
//   HEB 200: A 78.08 cm², I_y 5696 cm⁴, I_z 2003 cm⁴, I_t 59.28 cm⁴, I_w 171.1·10³ cm⁶
// Hand check of IPE 300 (h 300, b 150, t_w 7.1, t_f 10.7, r 15 mm):
//   A = 2·150·10.7 + (300 − 21.4)·7.1 + (4 − π)·15² = 3210 + 1978.1 + 193.1 = 5381 mm²
//   I_w = t_f b³ (h − t_f)² / 24 = 10.7·150³·289.3²/24 = 1.2593·10¹¹ mm⁶
// Values of the database record: 4 A, 9 I_y, 10 I_z, 23 I_t, 24 I_w.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "common/usermsg.h"

#include "profil_fixture.h"
#include "tests/message_capture.h"
#include "steel/profil.h"

namespace kuvo::test {
namespace {

struct Published {
  const char* name;
  double A, I_y, I_z, I_t, I_w;
};

const Published kPublished[] = {
    {"IPE300", 53.81, 8356, 603.8, 20.12, 125.9e3},
    {"HEB200", 78.08, 5696, 2003, 59.28, 171.1e3},
};

void Expect_Published(const float* v, const Published& p) {
  EXPECT_NEAR(v[4], p.A, 0.01) << p.name;
  EXPECT_NEAR(v[9], p.I_y, 0.6) << p.name;
  EXPECT_NEAR(v[10], p.I_z, 0.6) << p.name;
  EXPECT_NEAR(v[23], p.I_t, 0.01) << p.name;
  EXPECT_NEAR(v[24], p.I_w, 60.0) << p.name;
}

using Profil_Datei = Profil_Test;

TEST_F(Profil_Datei, PublishedValuesFromTheOlderFile) {
  for (const Published& p : kPublished) {
    float v[kProfil_Werte];
    char code[5];
    EXPECT_GT(Read_Profil_Datei(Bib(), p.name, v, code), 0) << p.name;
    EXPECT_EQ(code[3], 'D');
    Expect_Published(v, p);
  }
}

TEST_F(Profil_Datei, PublishedValuesFromTheCatalogue) {
  Install_Manager();
  for (const Published& p : kPublished) {
    float v[kProfil_Werte];
    char code[5];
    EXPECT_EQ(Get_Profil_Werte(Bib(), p.name, v, code), kProfil_Katalog) << p.name;
    EXPECT_STREQ(code, "0   ");
    Expect_Published(v, p);
  }
}

// Torsion and warping constants of channels and angles as the makers'
// tables print them (the channels' flanges tapered, root and toe fillets
// rounded), in both files. A thin-walled model of parallel flanges of the
// nominal thickness overstates I_w and understates I_t:
//   UPN 200 (h 200, b 75, t_w 8.5, t_f 11.5 mm): b' = b - t_w/2 = 70.75,
//     h' = h - t_f = 188.5,
//     I_w = t_f b'³ h'²/12 · (3 b' t_f + 2 h' t_w)/(6 b' t_f + h' t_w)
//         = 11.5·354141·35532/12 · 5645.4/6484 = 10 499 cm⁶ (table 9 070),
//     I_t = (2 b t_f³ + (h - 2 t_f) t_w³)/3 = 11.2 cm⁴ (table 11.9);
//   L 50x50x4: I_t = (h + b - t) t³/3 = 96·64/3 = 2048 mm⁴ = 0.205 cm⁴
//     (the exact St. Venant value with the root radius 7 mm: 0.234 cm⁴).
// Tolerances: I_t 2 % (UPN 300 2.5 %), I_w 1 % of the
// table values, which the tables round to three digits.
struct Published_Torsion {
  const char* name;
  double I_t, tol_t, I_w, tol_w;  // cm⁴ and cm⁶; relative tolerances
};

const Published_Torsion kPublished_Torsion[] = {
    {"UPN100", 2.81, 0.02, 410, 0.01},      {"UPN200", 11.9, 0.02, 9070, 0.01},
    {"UPN300", 37.4, 0.025, 69100, 0.01},   {"UPN400", 81.6, 0.02, 221000, 0.01},
    {"L50X50X4", 0.234, 0.02, 0, 0},
};

TEST_F(Profil_Datei, ChannelAndAngleTorsionAndWarpingAsPublished) {
  for (const bool catalogue : {false, true}) {
    if (catalogue) Install_Manager();
    for (const Published_Torsion& p : kPublished_Torsion) {
      float v[kProfil_Werte];
      char code[5];
      EXPECT_GT(Get_Profil_Werte(Bib(), p.name, v, code), 0) << p.name;
      EXPECT_NEAR(v[23], p.I_t, p.I_t * p.tol_t) << p.name << (catalogue ? " (catalogue)" : "");
      if (p.I_w > 0) {
        EXPECT_NEAR(v[24], p.I_w, p.I_w * p.tol_w) << p.name << (catalogue ? " (catalogue)" : "");
      }
    }
  }
}

// Every record of PROFIL is found by its name, in lower case and with a
// trailing blank, first and last record included.
TEST_F(Profil_Datei, EveryRecordFoundByNameLowerCaseAndTrailingBlank) {
  FILE* f = std::fopen(KUVO_SOURCE_DIR "/data/PROFIL", "rb");
  ASSERT_NE(f, nullptr);
  std::fseek(f, 0, SEEK_END);
  const int count = static_cast<int>(std::ftell(f) / kProfil_Satz_Bytes);
  ASSERT_GT(count, 200);
  for (int k = 1; k <= count; ++k) {
    char name[17];
    ASSERT_EQ(Read_Profil_Satz_Name(f, k, name), 1);
    std::string lower(name);
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    float v[kProfil_Werte];
    char code[5];
    EXPECT_EQ(Find_Profil_Satz(name, f, v, count, code), k) << name;
    EXPECT_EQ(Find_Profil_Satz((lower + " ").c_str(), f, v, count, code), k) << name;
  }
  float v[kProfil_Werte];
  char code[5];
  EXPECT_EQ(Find_Profil_Satz("IPE301", f, v, count, code), 0);
  EXPECT_STREQ(code, "ERR");
  std::fclose(f);
}

// A file of 5000 sorted records: every record is found (a fixed bound of
// ten steps misses records of files above about 3700 records).
TEST_F(Profil_Datei, LongFileEveryRecordFound) {
  const std::string path = (exec_ / "LONG").string();
  {
    std::ofstream out(path, std::ios::binary);
    for (int k = 0; k < 5000; ++k) {
      char rec[kProfil_Satz_Bytes];
      std::memset(rec, 0, sizeof rec);
      char name[17];
      std::snprintf(name, sizeof name, "P%05d          ", k);
      std::memcpy(rec, name, 16);
      const float a = static_cast<float>(k);
      std::memcpy(rec + 16 + 16, &a, 4);
      std::memcpy(rec + 156, "000D", 4);
      out.write(rec, sizeof rec);
    }
  }
  FILE* f = std::fopen(path.c_str(), "rb");
  ASSERT_NE(f, nullptr);
  int missed = 0;
  for (int k = 0; k < 5000; ++k) {
    char name[8];
    std::snprintf(name, sizeof name, "P%05d", k);
    float v[kProfil_Werte];
    char code[5];
    if (Find_Profil_Satz(name, f, v, 5000, code) != k + 1 || v[4] != static_cast<float>(k)) ++missed;
  }
  EXPECT_EQ(missed, 0);
  std::fclose(f);
}

TEST_F(Profil_Datei, CacheReadsTheFileOnceAndAFailureClearsIt) {
  float v[kProfil_Werte];
  char code[5];
  const int before = Bib().Datei_Reads();
  const int k = Get_Profil_Werte(Bib(), "IPE300", v, code);
  EXPECT_GT(k, 0);
  EXPECT_EQ(Get_Profil_Werte(Bib(), " IPE300 ", v, code), k);
  EXPECT_EQ(Bib().Datei_Reads(), before + 1);
  EXPECT_EQ(Get_Profil_Werte(Bib(), "XYZ999", v, code), 0);
  EXPECT_STREQ(code, "ERR");
  EXPECT_EQ(v[4], 0.0f);
  EXPECT_EQ(Get_Profil_Werte(Bib(), "IPE300", v, code), k);
  EXPECT_EQ(Bib().Datei_Reads(), before + 3);
}

// Two libraries share nothing: each opens the older file for itself, keeps
// its own last profile and counts its own reads. A second lookup of the same
// profile opens no file again, also after the other library looked up
// another profile. A (IPE 300) = 53.81 cm², A (HEB 200) = 78.08 cm² (the
// published values above).
TEST_F(Profil_Datei, TwoLibrariesShareNoCacheNorCounters) {
  Profil_Bibliothek a, b;
  float v[kProfil_Werte];
  char code[5];
  const int k = Get_Profil_Werte(a, "IPE300", v, code);
  ASSERT_GT(k, 0);
  EXPECT_NEAR(v[4], 53.81, 0.01);
  EXPECT_EQ(a.Datei_Reads(), 1);
  EXPECT_EQ(b.Datei_Reads(), 0);
  EXPECT_EQ(Get_Profil_Werte(a, "IPE300", v, code), k);
  EXPECT_EQ(a.Datei_Reads(), 1);  // the second lookup reads no file
  ASSERT_GT(Get_Profil_Werte(b, "HEB200", v, code), 0);
  EXPECT_NEAR(v[4], 78.08, 0.01);
  EXPECT_EQ(b.Datei_Reads(), 1);
  EXPECT_EQ(Get_Profil_Werte(a, "IPE300", v, code), k);  // a still holds IPE 300
  EXPECT_NEAR(v[4], 53.81, 0.01);
  EXPECT_EQ(a.Datei_Reads(), 1);
  b.Reset_Werte_Cache();
  EXPECT_EQ(Get_Profil_Werte(a, "IPE300", v, code), k);
  EXPECT_EQ(a.Datei_Reads(), 1);
  EXPECT_EQ(b.Datei_Reads(), 1);
}

TEST_F(Profil_Datei, NoDataFolderAnswersErr) {
  unsetenv("JZT_DATA");
  unsetenv("JZT_EXEC");
  float v[kProfil_Werte] = {1.0f};
  char code[5];
  EXPECT_EQ(Read_Profil_Datei(Bib(), "IPE300", v, code), 0);
  EXPECT_STREQ(code, "ERR");
  EXPECT_EQ(v[0], 0.0f);
}

TEST_F(Profil_Datei, TypeRulesOfTheName) {
  struct Case {
    const char* name;
    int type;
  };
  const Case cases[] = {{"RR200X100X8", 4}, {"QR100X100X5", 4}, {"RO168.3X6.3", 7}, {"rd20", 7},
                        {"FL100X10", 11},   {"HEB200", 1},      {"\xAB" "IPE300", 2}, {"IPE300", 1},
                        {"UPN200", 3},      {"L100X100X10", 5}, {"Z100", 6},          {"QX", 0},
                        {"1/2IPE", 2},      {"", 0},            {"?", 0}};
  for (const Case& c : cases) EXPECT_EQ(Get_Profil_Typ(Bib(), c.name), c.type) << c.name;
  EXPECT_EQ(Get_Profil_Typ(Bib(), nullptr), 0);
}

TEST_F(Profil_Datei, CatalogueTypeLetterDecides) {
  Install_Manager();
  EXPECT_EQ(Get_Profil_Typ(Bib(), "RD20"), 12);  // letter O: round bar (the name rule would say tube)
  EXPECT_EQ(Get_Profil_Typ(Bib(), "HE 200 B"), 1);
  EXPECT_EQ(Get_Profil_Typ(Bib(), "CHS 168.3x6.3"), 7);
}

TEST_F(Profil_Datei, CopyProfilName) {
  char buf[36];
  EXPECT_EQ(Copy_Profil_Name("IPE300", buf, 36, kName_Pad), 35);
  EXPECT_EQ(std::strlen(buf), 35u);
  EXPECT_EQ(Copy_Profil_Name("  HEB 200  ", buf, 36, kName_Trim_Leading | kName_Trim_Trailing), 7);
  EXPECT_STREQ(buf, "HEB 200");
  EXPECT_EQ(Copy_Profil_Name(nullptr, buf, 36, 0), 0);
  EXPECT_EQ(Copy_Profil_Name("abc", nullptr, 36, 0), 0);
  EXPECT_EQ(Copy_Profil_Name("abcdef", buf, 4, 0), 3);
}

TEST_F(Profil_Datei, NameOrder) {
  EXPECT_EQ(Is_Profil_Name_Kleiner("ipe300", "IPE300"), 1);
  EXPECT_EQ(Is_Profil_Name_Kleiner("IPE30", "IPE300"), 1);
  EXPECT_EQ(Is_Profil_Name_Kleiner("IPE300", "IPE30"), 0);
  EXPECT_EQ(Is_Profil_Name_Kleiner("HEB", "IPE"), 1);
}

// ---------------------------------------------------------------------------
// Catalogue

TEST(Profil_Katalog_Namen, ScramblingIsReversibleForEveryKey) {
  for (int k = 0; k < 16; ++k) {
    for (int b = 0; b < 256; ++b) {
      const unsigned char s = Scramble_Profil_Name_Byte(static_cast<unsigned char>(b), k);
      EXPECT_EQ(Unscramble_Profil_Name_Byte(s, k), b);
    }
  }
  EXPECT_NE(Scramble_Profil_Name_Byte('I', 3), 'I');
}

using Profil_Katalog = Profil_Test;

TEST_F(Profil_Katalog, EveryRecordByPrimaryAndSecondNameReadOnce) {
  FILE* f = std::fopen(KUVO_SOURCE_DIR "/data/ProfilData.bin", "rb");
  ASSERT_NE(f, nullptr);
  std::vector<std::pair<std::string, std::string>> names;
  NewProfilData r{};
  while (Read_ProfilData_Record(f, &r) == 1) names.emplace_back(r.primary_name, r.second_name);
  std::fclose(f);
  std::free(r.primary_name);
  std::free(r.second_name);
  ASSERT_GT(names.size(), 200u);
  for (const auto& [primary, second] : names) {
    std::string lower = primary;
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    NewProfilData* a = Find_NewProfilData(Bib(), lower.c_str());
    ASSERT_NE(a, nullptr) << primary;
    EXPECT_STREQ(a->primary_name, primary.c_str());
    Bib().Reset_Katalog();
    NewProfilData* b = Find_NewProfilData(Bib(), second.c_str());
    ASSERT_NE(b, nullptr) << second;
    EXPECT_STREQ(b->primary_name, primary.c_str());
  }
  // first and last before the bisection: one and two record reads
  Bib().Reset_Katalog();
  const int reads = Bib().Katalog_Reads();
  EXPECT_NE(Find_NewProfilData(Bib(), names.front().first.c_str()), nullptr);
  EXPECT_EQ(Bib().Katalog_Reads(), reads + 1);
  EXPECT_NE(Find_NewProfilData(Bib(), names.back().first.c_str()), nullptr);
  EXPECT_EQ(Bib().Katalog_Reads(), reads + 3);
  // read once however often asked
  EXPECT_NE(Find_NewProfilData(Bib(), names.back().first.c_str()), nullptr);
  EXPECT_EQ(Bib().Katalog_Reads(), reads + 3);
  EXPECT_EQ(Find_NewProfilData(Bib(), "NOPE"), nullptr);
}

// The catalogue records read are kept per library: a second library reads
// the file again, a record kept by one is not found in the other's list.
TEST_F(Profil_Katalog, CatalogueRecordsAreKeptPerLibrary) {
  Install_Manager();
  Profil_Bibliothek a, b;
  ASSERT_EQ(a.Profilmanager_Installiert(), 1);
  NewProfilData* ra = Find_NewProfilData(a, "HE 200 B");
  ASSERT_NE(ra, nullptr);
  const int reads = a.Katalog_Reads();
  EXPECT_GT(reads, 0);
  EXPECT_EQ(Find_NewProfilData(a, "HE 200 B"), ra);
  EXPECT_EQ(a.Katalog_Reads(), reads);  // the second lookup reads no record
  EXPECT_EQ(b.Katalog_Reads(), 0);
  NewProfilData* rb = Find_NewProfilData(b, "HE 200 B");
  ASSERT_NE(rb, nullptr);
  EXPECT_NE(rb, ra);
  EXPECT_EQ(b.Katalog_Reads(), reads);  // the same search in the same file
  EXPECT_STREQ(rb->primary_name, ra->primary_name);
  a.Reset_Katalog();
  EXPECT_STREQ(rb->primary_name, "HEB200");  // b keeps its record
}

// A record whose name lengths exceed the 39 name bytes, and a record cut
// short, are refused.
TEST_F(Profil_Katalog, UnsoundRecordsRefused) {
  const std::string path = (exec_ / "bad.bin").string();
  unsigned char rec[kProfilData_Bytes] = {};
  rec[1] = 30;
  rec[2] = 10;
  {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<char*>(rec), sizeof rec);
    rec[1] = 3;
    rec[2] = 0;
    out.write(reinterpret_cast<char*>(rec), 120);
  }
  FILE* f = std::fopen(path.c_str(), "rb");
  NewProfilData r{};
  EXPECT_EQ(Read_ProfilData_Record(f, &r), 0);
  EXPECT_EQ(Read_ProfilData_Record(f, &r), 0);
  std::fclose(f);
}

TEST_F(Profil_Katalog, GetProfilFromCatalogueAndOlderFile) {
  OldProfilStruct* s = Get_Profil(Bib(), "IPE300");
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->type_letter, 'D');
  EXPECT_STREQ(s->name, "IPE300         ");
  EXPECT_NEAR(s->values[4], 53.81, 0.01);
  // whole names only: IPE30 is no IPE 300
  EXPECT_EQ(Get_Profil(Bib(), "IPE30"), nullptr);
  EXPECT_EQ(Get_Profil(Bib(), "   "), nullptr);
  Install_Manager();
  s = Get_Profil(Bib(), "HE 200 B");
  ASSERT_NE(s, nullptr);
  EXPECT_STREQ(s->name, "HEB200");
  EXPECT_NEAR(s->values[9], 5696, 0.6);  // c10 I_y (c9 skipped)
  EXPECT_EQ(Get_Profil(Bib(), "IPE30"), nullptr);
}

}  // namespace
}  // namespace kuvo::test

namespace kuvo::test {
namespace {

std::string Bytes_of(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// An empty profile file, one cut inside a record and one whose IPE 300
// record holds a value that is no finite number: each is an installation
// fault named with the file (said once), and IPE 300 is not found (never a
// section of zeros or nan, nor one of a file read in part).
TEST_F(Profil_Datei, DamagedProfileFileIsNamedAndItsProfileNotFound) {
  const std::string sound = Bytes_of(KUVO_SOURCE_DIR "/data/PROFIL");
  ASSERT_EQ(sound.size() % kProfil_Satz_Bytes, 0u);
  std::string with_nan = sound;
  const std::size_t ipe = with_nan.find("IPE300 ");
  ASSERT_NE(ipe, std::string::npos);
  ASSERT_EQ(ipe % kProfil_Satz_Bytes, 0u);
  const float nan = std::nanf("");
  std::memcpy(&with_nan[ipe + 16 + 4 * 4], &nan, 4);  // value 4: A
  // The record with a value that is no number is named by its number (its
  // name may be damaged as well).
  struct Case {
    std::string bytes;
    std::string why;
  } cases[] = {
      {"", "die Datei ist leer"},
      {sound.substr(0, sound.size() - 7), "die Datei endet innerhalb des Eintrags 235"},
      {with_nan, "Eintrag " + std::to_string(ipe / kProfil_Satz_Bytes + 1) + ": Werte ungültig"},
  };
  Set_User_Message_Hook(&Merken);
  int k = 0;
  for (const Case& c : cases) {
    const std::filesystem::path data = exec_ / ("data" + std::to_string(k));
    const std::string says = "Installationsfehler|Die Profildatei " + (data / "PROFIL").string() +
                             " ist fehlerhaft: " + c.why + ".|Profile aus dieser Datei werden nicht nachgewiesen.";
    ++k;
    std::filesystem::create_directories(data);
    std::ofstream(data / "PROFIL", std::ios::binary) << c.bytes;
    setenv("JZT_DATA", data.c_str(), 1);
    Bib().Reset_Werte_Cache();
    Gezeigt().clear();
    float v[kProfil_Werte];
    char code[5];
    // Nothing of a file cut short is taken either (its whole records were
    // found before: a file read in part).
    EXPECT_EQ(Get_Profil_Werte(Bib(), "IPE300", v, code), 0) << says;
    EXPECT_STREQ(code, "ERR");
    EXPECT_EQ(v[4], 0.0f);
    Bib().Reset_Werte_Cache();
    Get_Profil_Werte(Bib(), "IPE300", v, code);
    ASSERT_EQ(Gezeigt().size(), 1u) << says;
    EXPECT_EQ(Gezeigt()[0], says);
  }
  Set_User_Message_Hook(nullptr);
}

// A damaged profile file is reported once per library, that is once per
// run of the program however often its profiles are asked for; the next
// library (the next run) reports it again, with the same text.
TEST_F(Profil_Datei, DamagedFileReportedOncePerLibrary) {
  const std::filesystem::path data = exec_ / "leer";
  std::filesystem::create_directories(data);
  std::ofstream(data / "PROFIL", std::ios::binary) << "";
  setenv("JZT_DATA", data.c_str(), 1);
  const std::string says = "Installationsfehler|Die Profildatei " + (data / "PROFIL").string() +
                           " ist fehlerhaft: die Datei ist leer.|Profile aus dieser Datei werden nicht nachgewiesen.";
  Set_User_Message_Hook(&Merken);
  Gezeigt().clear();
  {
    Profil_Bibliothek lauf;
    for (const char* name : {"IPE300", "HEB200", "IPE300"})
      EXPECT_EQ(Get_Profil_Werte(lauf, name, nullptr, nullptr), 0);
    EXPECT_EQ(lauf.Datei_Reads(), 3);  // a failed lookup is not kept
  }
  ASSERT_EQ(Gezeigt().size(), 1u);
  EXPECT_EQ(Gezeigt()[0], says);
  Profil_Bibliothek naechster_lauf;
  EXPECT_EQ(Get_Profil_Werte(naechster_lauf, "IPE300", nullptr, nullptr), 0);
  ASSERT_EQ(Gezeigt().size(), 2u);
  EXPECT_EQ(Gezeigt()[1], says);
  Set_User_Message_Hook(nullptr);
}

// Seeded, bounded fuzzing of the profile file: bytes changed (values turned
// into nan or inf among them), the file cut or lengthened. IPE 300 is either
// found with finite values or not found; a file that is not a whole number of
// records is reported.
TEST_F(Profil_Datei, FuzzedProfileFilesAreReadOrReported) {
  const std::string sound = Bytes_of(KUVO_SOURCE_DIR "/data/PROFIL");
  const std::size_t ipe = sound.find("IPE300 ");
  ASSERT_NE(ipe, std::string::npos);
  Set_User_Message_Hook(&Merken);
  std::mt19937 rng(7225);
  int faelle = 0, gemeldet = 0;
  const float bad[] = {std::nanf(""), HUGE_VALF, -HUGE_VALF};
  for (int k = 0; k < 300; ++k) {
    std::string t = sound;
    switch (rng() % 4) {
      case 0: {  // a value of the IPE 300 record not finite
        const float f = bad[rng() % 3];
        std::memcpy(&t[ipe + 16 + 4 * (rng() % kProfil_Werte)], &f, 4);
        break;
      }
      case 1: t[ipe + rng() % kProfil_Satz_Bytes] = static_cast<char>(rng() % 256); break;
      case 2: t.erase(rng() % t.size()); break;
      default: t.insert(rng() % t.size(), std::string(1 + rng() % 40, 'x')); break;
    }
    const std::filesystem::path data = exec_ / ("fuzz" + std::to_string(k));
    std::filesystem::create_directories(data);
    std::ofstream(data / "PROFIL", std::ios::binary) << t;
    setenv("JZT_DATA", data.c_str(), 1);
    Bib().Reset_Werte_Cache();
    Gezeigt().clear();
    float v[kProfil_Werte];
    char code[5];
    const int r = Get_Profil_Werte(Bib(), "IPE300", v, code);
    ++faelle;
    if (!Gezeigt().empty()) ++gemeldet;
    if (r > 0) {
      for (int i = 0; i < kProfil_Werte; ++i) {
        EXPECT_TRUE(std::isfinite(v[i])) << k << " " << i;
      }
    }
    if (t.size() % kProfil_Satz_Bytes != 0) {
      EXPECT_FALSE(Gezeigt().empty()) << k;
    }
    std::filesystem::remove_all(data);
  }
  Set_User_Message_Hook(nullptr);
  std::printf("[ fuzz     ] Profildatei: %d Fälle, %d gemeldet (%.0f %%)\n", faelle, gemeldet,
              100.0 * gemeldet / faelle);
}

// The section a project stores, where the file's profile of that name is
// another, is what the lookups answer: HEB 200 stored with t_f = 16 mm
// (A 81.90, I_y 5980, I_z 2136 cm⁴, h = b = 20 cm, s 0.9 cm) against the
// file's t_f = 15 mm (A 78.08). By hand, doubly symmetric:
//   W_y = I_y/(h/2) = 5980/10 = 598.0 cm³, W_z = 2136/10 = 213.6 cm³,
//   i_y = √(5980/81.90) = 8.54493 cm, i_z = √(2136/81.90) = 5.10692 cm;
//   the plastic moduli are left to the section's analysis (0).
// The list's rounded values of the file's profile (A 78.1 for 78.08) and a
// name without a stored section keep the file's values.
TEST_F(Profil_Datei, TheStoredSectionOfAProfileIsAnswered) {
  Profil_Bibliothek::Projektwerte heb16;
  heb16.A = 81.90, heb16.Im = 5980.0, heb16.In = 2136.0, heb16.h = 20.0, heb16.b = 20.0, heb16.t = 1.6,
  heb16.s = 0.9;
  Profil_Bibliothek::Projektwerte heb15 = heb16;
  heb15.A = 78.1, heb15.Im = 5696.0, heb15.In = 2003.0, heb15.t = 1.5;
  for (const bool manager : {false, true}) {
    SCOPED_TRACE(manager ? "ProfilData.bin" : "PROFIL");
    if (manager) Install_Manager();
    float v[kProfil_Werte];
    Bib().Setze_Projektwerte("HEB200", heb16);
    ASSERT_GT(Get_Profil_Werte(Bib(), "HEB200", v, nullptr), 0);
    const double want[][2] = {{0, 20.0},   {1, 20.0},     {2, 0.9},      {3, 1.6},     {4, 81.90},
                              {9, 5980.0}, {10, 2136.0},  {13, 5980.0},  {18, 2136.0}, {15, 598.0},
                              {20, 213.6}, {11, 8.54493}, {12, 5.10692}, {17, 0.0},    {22, 0.0}};
    for (const auto& [i, w] : want) EXPECT_NEAR(v[static_cast<int>(i)], w, 1e-4 * std::max(1.0, w)) << i;
    EXPECT_NEAR(v[14], -598.0, 0.06);
    // Asked again: the library's kept entry answers the same.
    float again[kProfil_Werte];
    Get_Profil_Werte(Bib(), "HEB200", again, nullptr);
    EXPECT_EQ(std::memcmp(v, again, sizeof v), 0);
    Bib().Setze_Projektwerte("HEB200", heb15);
    ASSERT_GT(Get_Profil_Werte(Bib(), "HEB200", v, nullptr), 0);
    Expect_Published(v, kPublished[1]);
    EXPECT_NEAR(v[3], 1.5, 1e-6);
    Bib().Vergiss_Projektwerte();
    ASSERT_GT(Get_Profil_Werte(Bib(), "HEB200", v, nullptr), 0);
    Expect_Published(v, kPublished[1]);
  }
}

// What the library keeps of its profile file answers only for the file in
// the state its whole-file check found it sound: a PROFIL (or ProfilData.bin
// with the profile manager) damaged or replaced between two calculations
// was not named while only kept profiles were asked for (the last profile's
// values, the catalogue records read), and the checks went on with them.
// Now the lookup of a kept profile finds the file changed, checks it whole
// and names the damage once: the damaged record by its number (its changed
// bytes may decode to another name), in the one form of the missing file.
TEST_F(Profil_Datei, AFileDamagedAfterItsProfilesWereKeptIsNamed) {
  struct Fall {
    bool manager;
    const char* datei;
    std::size_t satz;
  } const faelle[] = {{false, "PROFIL", kProfil_Satz_Bytes}, {true, "ProfilData.bin", kProfilData_Bytes}};
  Set_User_Message_Hook(&Merken);
  int k = 0;
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.datei);
    const std::filesystem::path data = exec_ / ("kopie" + std::to_string(k++));
    std::filesystem::create_directories(data);
    for (const char* d : {"PROFIL", "ProfilData.bin"})
      std::filesystem::copy_file(std::string(KUVO_SOURCE_DIR "/data/") + d, data / d);
    setenv("JZT_DATA", data.c_str(), 1);
    if (f.manager) Install_Manager();
    float v[kProfil_Werte];
    ASSERT_GT(Get_Profil_Werte(Bib(), "IPE300", v, nullptr), 0);
    ASSERT_GT(Get_Profil_Werte(Bib(), "HEB200", v, nullptr), 0);
    // Record 3 damaged in a value (its check sum no longer fits), the file
    // keeping its size; its time of change a second later.
    std::string bytes = Bytes_of((data / f.datei).string());
    bytes[2 * f.satz + 60] = static_cast<char>(bytes[2 * f.satz + 60] ^ 0x11);
    std::ofstream(data / f.datei, std::ios::binary) << bytes;
    std::filesystem::last_write_time(data / f.datei, std::filesystem::last_write_time(data / f.datei) +
                                                         std::chrono::seconds(1));
    Gezeigt().clear();
    ::testing::internal::CaptureStderr();
    for (const char* name : {"HEB200", "IPE300", "HEB200"}) {
      char code[5];
      EXPECT_EQ(Get_Profil_Werte(Bib(), name, v, code), 0) << name;
      EXPECT_STREQ(code, "ERR") << name;
    }
    const std::string satz = "Die Profildatei " + (data / f.datei).string() +
                             " ist fehlerhaft: Eintrag 3: Prüfsumme falsch.";
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "kuvo: " + satz + "\n");
    EXPECT_EQ(Gezeigt(), (std::vector<std::string>{"Installationsfehler|" + satz +
                                                    "|Profile aus dieser Datei werden nicht nachgewiesen."}));
  }
  Set_User_Message_Hook(nullptr);
}

// A message said once per run is not repeated where a calculation shows its
// messages again (the results stand, "drucken" and "Ende" show what the
// calculation said): a damaged PROFIL with two profiles in the project was
// named three times in one run, after the page, at "drucken" and at "Ende".
TEST(Einmal_gesagt, AMessageSaidOncePerRunIsNotRecordedForRepetition) {
  std::vector<Gezeigte_Meldung> recorded;
  std::vector<Gezeigte_Meldung>* vorher = Record_User_Messages(&recorded);
  Set_User_Message_Hook(&Merken);
  Gezeigt().clear();
  Show_User_Message("Hinweis", {"wird wiederholt"});
  Show_User_Message_Once("Installationsfehler", {"einmal"});
  Record_User_Messages(vorher);
  Set_User_Message_Hook(nullptr);
  EXPECT_EQ(Gezeigt(), (std::vector<std::string>{"Hinweis|wird wiederholt", "Installationsfehler|einmal"}));
  ASSERT_EQ(recorded.size(), 1u);
  EXPECT_EQ(recorded[0].title, "Hinweis");
}

// A profile file that is missing is named by the checks once per run, in a
// message and in a line on standard error, as the profile program names it;
// nothing of it is found. Before, the lookups returned before the file's
// check when the file did not open: no word, and the document printed
// "Profil IPE400 nicht gefunden". With the profile manager the catalogue
// ProfilData.bin is the file of the checks.
TEST_F(Profil_Datei, AMissingFileIsNamedOncePerRun) {
  const std::filesystem::path data = exec_ / "ohne";
  std::filesystem::create_directories(data);
  setenv("JZT_DATA", data.c_str(), 1);
  struct Fall {
    bool manager;
    const char* datei;
  } const faelle[] = {{false, "PROFIL"}, {true, "ProfilData.bin"}};
  Set_User_Message_Hook(&Merken);
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.datei);
    if (f.manager) Install_Manager();
    const std::string satz = "Die Profildatei " + (data / f.datei).string() + " kann nicht gelesen werden.";
    Gezeigt().clear();
    ::testing::internal::CaptureStderr();
    for (const char* name : {"IPE400", "HEB200", "IPE400"}) {
      float v[kProfil_Werte];
      char code[5];
      EXPECT_EQ(Get_Profil_Werte(Bib(), name, v, code), 0) << name;
      EXPECT_STREQ(code, "ERR");
    }
    EXPECT_EQ(Get_Profil(Bib(), "HEB200"), nullptr);
    const std::string fehler = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(fehler, "kuvo: " + satz + "\n");
    EXPECT_EQ(Gezeigt(), (std::vector<std::string>{"Installationsfehler|" + satz +
                                                    "|Profile aus dieser Datei werden nicht nachgewiesen."}));
  }
  Set_User_Message_Hook(nullptr);
}

// The finding of the whole-file check is kept for the path the program
// opens: the host's form of it (the data folder followed by "\PROFIL", as
// the lookups build it) names the same file. The profile program's list and
// the values of all its profiles then read the file whole once; a changed
// file is checked again. Before, the finding was kept under the host's form
// and the file's state looked up there: no such file on Linux, so the
// whole file was read and checked at every profile looked up.
TEST_F(Profil_Datei, TheFileIsCheckedOnceInItsState) {
  const std::filesystem::path data = exec_ / "daten";
  std::filesystem::create_directories(data);
  for (const char* datei : {"PROFIL", "ProfilData.bin"})
    std::filesystem::copy_file(std::string(KUVO_SOURCE_DIR "/data/") + datei, data / datei);
  setenv("JZT_DATA", data.c_str(), 1);
  Set_User_Message_Hook(&Merken);
  for (const bool manager : {false, true}) {
    SCOPED_TRACE(manager ? "ProfilData.bin" : "PROFIL");
    if (manager) Install_Manager();
    const std::string host_pfad = std::string(std::getenv("JZT_DATA")) + (manager ? "\\ProfilData.bin" : "\\PROFIL");
    std::vector<Profil_Eintrag> bestand;
    std::string fehler;
    ASSERT_TRUE(Lies_Profilbestand(Bib(), bestand, fehler)) << fehler;
    ASSERT_GT(bestand.size(), 100u);
    for (const Profil_Eintrag& e : bestand) EXPECT_GT(Get_Profil_Werte(Bib(), e.name.c_str(), nullptr, nullptr), 0);
    EXPECT_EQ(Bib().Dateipruefungen(), 1);
    const std::string* befund = Bib().Dateibefund(host_pfad);
    ASSERT_NE(befund, nullptr);
    EXPECT_EQ(*befund, "");
    // The file changed (a record more): its state is another, it is checked again.
    const std::string pfad = (data / (manager ? "ProfilData.bin" : "PROFIL")).string();
    const std::string gesund = Bytes_of(pfad);
    std::ofstream(pfad, std::ios::binary | std::ios::app) << gesund.substr(0, manager ? 200 : 160);
    EXPECT_EQ(Bib().Dateibefund(host_pfad), nullptr);
    Bib().Reset_Werte_Cache();
    Bib().Reset_Katalog();
    EXPECT_EQ(Get_Profil_Werte(Bib(), "HEB200", nullptr, nullptr), 0);  // the file no longer sound
    EXPECT_EQ(Bib().Dateipruefungen(), 2);
    std::ofstream(pfad, std::ios::binary | std::ios::trunc) << gesund;
  }
  Set_User_Message_Hook(nullptr);
}

}  // namespace
}  // namespace kuvo::test
