// The profiles the profile program offers: every family of the catalogue
// in its series, smallest first, each profile found by its names, and the
// values it shows as the catalogue holds them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "steel/profil_fixture.h"
#include "tools/profilwahl/katalog.h"

namespace kuvo::profilwahl {
namespace {

// DATA at the repository's data folder, EXEC empty (no profile manager)
// until a test installs it.
using Katalog_Test = kuvo::test::Profil_Test;

std::vector<std::string> Titel(const std::vector<Profilreihe>& reihen) {
  std::vector<std::string> t;
  for (const Profilreihe& r : reihen) t.push_back(r.titel);
  return t;
}

// The older profile file (no profile manager installed) holds every family
// but the round bars; the catalogue holds them too.
TEST_F(Katalog_Test, EveryFamilyTheProgramCanTakeBack) {
  const std::vector<std::string> aelter = {"IPE", "HEA", "HEB", "HEM", "UPN", "L gleichschenklig",
                                           "L ungleichschenklig", "RHS Rechteckrohr", "SHS Quadratrohr",
                                           "CHS Rundrohr", "FL Flachstahl"};
  std::string fehler;
  const std::vector<Profilreihe> reihen = Lies_Profilkatalog(Bib(), fehler);
  EXPECT_EQ(fehler, "");
  EXPECT_EQ(Titel(reihen), aelter);
  std::size_t anzahl = 0;
  for (const Profilreihe& r : reihen) anzahl += r.profile.size();
  // data/profiles: 18 IPE, 3 × 24 HE, 16 UPN, 72 angles, 47 hollow, 10 flats.
  EXPECT_EQ(anzahl, 18u + 72u + 16u + 72u + 47u + 10u);

  Install_Manager();
  std::vector<std::string> alle = aelter;
  alle.push_back("RD Rundstahl");
  EXPECT_EQ(Titel(Lies_Profilkatalog(Bib(), fehler)), alle);
}

// Smallest first (the catalogue sorts by name: HEB1000 before HEB120), and
// every profile found by its primary and second name, typed in any case
// and with or without blanks.
TEST_F(Katalog_Test, SmallestFirstAndFoundByEitherName) {
  std::string fehler;
  const std::vector<Profilreihe> reihen = Lies_Profilkatalog(Bib(), fehler);
  ASSERT_GE(reihen.size(), 3u);
  const Profilreihe& heb = reihen[2];
  ASSERT_EQ(heb.profile.size(), 24u);
  EXPECT_EQ(heb.profile.front().name, "HEB100");
  EXPECT_EQ(heb.profile.back().name, "HEB1000");
  for (std::size_t i = 0; i < reihen.size(); ++i)
    for (std::size_t j = 0; j < reihen[i].profile.size(); ++j) {
      const Katalog_Profil& p = reihen[i].profile[j];
      for (std::string name : {p.name, p.anzeige}) {
        for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        int r = -1, z = -1;
        EXPECT_TRUE(Finde_Profil(reihen, name, r, z)) << name;
        EXPECT_EQ(r, static_cast<int>(i)) << name;
        EXPECT_EQ(z, static_cast<int>(j)) << name;
      }
    }
  int r = 0, z = 0;
  ASSERT_TRUE(Finde_Profil(reihen, "  HE 200 B ", r, z));
  EXPECT_EQ(reihen[static_cast<std::size_t>(r)].profile[static_cast<std::size_t>(z)].name, "HEB200");
  EXPECT_TRUE(Finde_Profil(reihen, "heb200", r, z));
  EXPECT_FALSE(Finde_Profil(reihen, "HEB 210", r, z));
  EXPECT_FALSE(Finde_Profil(reihen, "", r, z));
}

// The values shown (one line each: symbol, number, unit) against the
// published tables. HEB 200 after EN 10365 (h 200, b 200, t_w 9, t_f 15,
// r 18 mm): A 78.1 cm², G 61.3 kg/m, I_y 5696 cm⁴, W_el,y 569.6 cm³,
// W_pl,y 642.5 cm³, i_y 8.54 cm, I_z 2003 cm⁴, W_el,z 200.3 cm³, W_pl,z
// 305.8 cm³, i_z 5.07 cm, I_t 59.28 cm⁴, I_w 171.1·10³ cm⁶; the angle
// L 100x100x10 after EN 10056-1: e 2.82 cm, I_y = I_z 176.7 cm⁴, on its
// principal axes I_u 280.7 and I_v 72.7 cm⁴, tan α 1. Tolerance: half a
// unit of the table's last digit, for I_u, I_v 0.6 % (the toe radii of the
// tables are not certain, data/README.md).
// The angle's moduli and radii of gyration, which the window did not show,
// by hand from the catalogue's A 19.155, I_y = I_z 176.68, e 2.822, I_u
// 280.35, I_v 73.005 (EN 10056-1: A 19.2, I_y 177, e 2.82, W_el 24.6,
// i_y 3.04, i_u 3.83, i_v 1.95):
//   W_el,y = I_y/(h − e) = 176.68/(10 − 2.822) = 24.61 cm³ (= W_el,z)
//   i_y = √(176.68/19.155) = 3.037 cm
//   i_u = √(280.35/19.155) = 3.826 cm, i_v = √(73.005/19.155) = 1.952 cm
struct Wert_Zeile {
  std::string symbol;
  double wert, toleranz;
  std::string einheit;
};

std::vector<std::string> Zeilen_von(const std::vector<Profilreihe>& reihen, const char* name) {
  int r = 0, z = 0;
  if (!Finde_Profil(reihen, name, r, z)) return {};
  return Werte_Zeilen(reihen[static_cast<std::size_t>(r)].profile[static_cast<std::size_t>(z)]);
}

void Expect_Werte(const std::vector<std::string>& zeilen, const std::vector<Wert_Zeile>& erwartet, const char* name) {
  for (const Wert_Zeile& e : erwartet) {
    bool gefunden = false;
    for (const std::string& zeile : zeilen) {
      std::istringstream in(zeile);
      std::string symbol, einheit;
      double wert = 0;
      in >> symbol;
      if (symbol == "tan") in >> symbol;
      if (symbol != e.symbol && !(e.symbol == "tan" && symbol == "Ó")) continue;
      in >> wert;
      std::getline(in >> std::ws, einheit);
      gefunden = true;
      EXPECT_NEAR(wert, e.wert, e.toleranz) << name << ": " << zeile;
      EXPECT_EQ(einheit, e.einheit) << name << ": " << zeile;
    }
    EXPECT_TRUE(gefunden) << name << ": " << e.symbol << " fehlt in " << ::testing::PrintToString(zeilen);
  }
}

TEST_F(Katalog_Test, ValuesShownAsPublished) {
  std::string fehler;
  const std::vector<Profilreihe> reihen = Lies_Profilkatalog(Bib(), fehler);
  Expect_Werte(Zeilen_von(reihen, "HEB200"),
               {{"h", 200, 0.05, "mm"},        {"b", 200, 0.05, "mm"},        {"tw", 9, 0.05, "mm"},
                {"tf", 15, 0.05, "mm"},        {"r", 18, 0.05, "mm"},         {"A", 78.1, 0.05, "cm²"},
                {"G", 61.3, 0.05, "kg/m"},     {"Iy", 5696, 0.5, "cm¨"},      {"Wel,y", 569.6, 0.05, "cm³"},
                {"Wpl,y", 642.5, 0.15, "cm³"}, {"iy", 8.54, 0.005, "cm"},     {"Iz", 2003, 0.5, "cm¨"},
                {"Wel,z", 200.3, 0.05, "cm³"}, {"Wpl,z", 305.8, 0.05, "cm³"}, {"iz", 5.07, 0.005, "cm"},
                {"It", 59.28, 0.005, "cm¨"},   {"Iw", 171100, 50, "cm⁶"}},
               "HEB200");
  const std::vector<std::string> winkel = Zeilen_von(reihen, "L 100x100x10");
  Expect_Werte(winkel,
               {{"t", 10, 0.05, "mm"},        {"A", 19.2, 0.06, "cm²"},       {"ey", 2.82, 0.005, "cm"},
                {"ez", 2.82, 0.005, "cm"},     {"Iy", 176.7, 0.05, "cm¨"},     {"Wel,y", 24.6, 0.05, "cm³"},
                {"iy", 3.04, 0.005, "cm"},     {"Iz", 176.7, 0.05, "cm¨"},     {"Wel,z", 24.6, 0.05, "cm³"},
                {"iz", 3.04, 0.005, "cm"},     {"Iu", 280.7, 1.7, "cm¨"},      {"iu", 3.83, 0.005, "cm"},
                {"Iv", 72.7, 0.45, "cm¨"},     {"iv", 1.95, 0.005, "cm"},      {"tan", 1.0, 0.0005, ""}},
               "L100X100X10");
  // From where e_y and e_z are measured, said below them.
  const auto ez = std::find_if(winkel.begin(), winkel.end(), [](const std::string& z) { return z.rfind("ez ", 0) == 0; });
  ASSERT_NE(ez, winkel.end());
  ASSERT_NE(ez + 1, winkel.end());
  EXPECT_EQ(*(ez + 1), "(ey, ez vom Rücken der Schenkel h bzw. b)");
  // An unequal angle: W_el about each leg's axis from its own extreme
  // fibre. L 150x100x10 (EN 10056-1: A 24.2, I_y 552, e_z 4.81 from the
  // back of the short leg b, W_el,y 54.2; I_z 198, e_y 2.34, W_el,z 25.9):
  //   W_el,y = I_y/(h − e_z) = 552/(15 − 4.81) = 54.2; W_el,z = 198/(10 − 2.34) = 25.8
  Expect_Werte(Zeilen_von(reihen, "L 150x100x10"),
               {{"ez", 4.81, 0.015, "cm"},  {"ey", 2.34, 0.015, "cm"},   {"Iy", 552, 2, "cm¨"},
                {"Wel,y", 54.2, 0.3, "cm³"}, {"Iz", 198, 1, "cm¨"},      {"Wel,z", 25.9, 0.2, "cm³"}},
               "L150X100X10");
}

// Without its file the program says which file it looked for: the file the
// checks read, PROFIL without the profile manager (before, it named
// "ProfilData.bin enthält keine Profile", the file that was there),
// ProfilData.bin with it.
TEST_F(Katalog_Test, AMissingFileIsNamed) {
  const std::filesystem::path data = exec_ / "data";
  std::filesystem::create_directories(data);
  setenv("JZT_DATA", data.c_str(), 1);
  struct Fall {
    const char* da;  // the file there
    bool manager;
    const char* fehlt;
  } const faelle[] = {
      {"ProfilData.bin", false, "PROFIL"}, {nullptr, false, "PROFIL"}, {"PROFIL", true, "ProfilData.bin"}};
  for (const Fall& f : faelle) {
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data);
    if (f.da != nullptr) std::filesystem::copy_file(std::filesystem::path(KUVO_SOURCE_DIR "/data") / f.da, data / f.da);
    if (f.manager) Install_Manager();
    std::string fehler;
    EXPECT_TRUE(Lies_Profilkatalog(Bib(), fehler).empty()) << f.fehlt;
    EXPECT_EQ(fehler, "Die Profildatei " + (data / f.fehlt).string() + " kann nicht gelesen werden.");
  }
}

// The window shows the values the check takes. ProfilData.bin with A of
// HEB 200 changed to 50 (and its check sum put right): without the
// profile manager the checks read PROFIL, and so does the window: 78.08
// cm², as the check (before, the window read the catalogue and showed
// 50.00). Every profile of both files: the window's values are those of the
// checks' lookup, to the bit.
TEST_F(Katalog_Test, TheWindowShowsTheValuesTheCheckTakes) {
  const std::filesystem::path data = exec_ / "data";
  std::filesystem::create_directories(data);
  for (const char* f : {"PROFIL", "ProfilData.bin"})
    std::filesystem::copy_file(std::filesystem::path(KUVO_SOURCE_DIR "/data") / f, data / f);
  std::string katalog;
  {
    std::ifstream in(data / "ProfilData.bin", std::ios::binary);
    katalog.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  bool geaendert = false;
  for (std::size_t at = 0; at + kProfilData_Bytes <= katalog.size(); at += kProfilData_Bytes) {
    auto* r = reinterpret_cast<unsigned char*>(&katalog[at]);
    std::string name;
    for (int i = 0; i < r[1]; ++i) name += static_cast<char>(Unscramble_Profil_Name_Byte(r[5 + i], r[0] & 0xF));
    if (name != "HEB200") continue;
    const float a = 50.0f;
    std::memcpy(r + 44 + 4 * 4, &a, 4);
    std::memset(r + kProfilData_Summe_Byte, 0, 4);
    const std::uint32_t summe = Profil_Crc32(r, kProfilData_Bytes);
    for (int i = 0; i < 4; ++i) r[kProfilData_Summe_Byte + i] = static_cast<unsigned char>(summe >> (8 * i));
    geaendert = true;
  }
  ASSERT_TRUE(geaendert);
  std::ofstream(data / "ProfilData.bin", std::ios::binary | std::ios::trunc) << katalog;
  setenv("JZT_DATA", data.c_str(), 1);
  std::string fehler;
  const std::vector<Profilreihe> reihen = Lies_Profilkatalog(Bib(), fehler);
  EXPECT_EQ(fehler, "");
  Expect_Werte(Zeilen_von(reihen, "HEB200"), {{"A", 78.08, 0.005, "cm²"}}, "HEB200");
  float v[kProfil_Werte];
  Profil_Bibliothek check;
  ASSERT_GT(Get_Profil_Werte(check, "HEB200", v, nullptr), 0);
  EXPECT_NEAR(v[4], 78.08, 0.005);

  // Every profile, the delivered files, without and with the manager.
  setenv("JZT_DATA", KUVO_SOURCE_DIR "/data", 1);
  for (const bool manager : {false, true}) {
    if (manager) Install_Manager();
    Profil_Bibliothek pruefung;
    std::size_t anzahl = 0;
    for (const Profilreihe& r : Lies_Profilkatalog(Bib(), fehler))
      for (const Katalog_Profil& p : r.profile) {
        ASSERT_GT(Get_Profil_Werte(pruefung, p.name.c_str(), v, nullptr), 0) << p.name;
        EXPECT_EQ(std::memcmp(v, p.v, sizeof v), 0) << p.name;
        ++anzahl;
      }
    EXPECT_EQ(anzahl, manager ? 246u : 235u);
  }
}

// A damaged file of the checks is named and nothing of it offered: random
// bytes (3 000 in ProfilData.bin listed two flats with b = 1.98·10³⁰ mm and
// i_y −0.0000), the file cut in half at a record's end (families dropped
// without a word), a value changed (A of HEB 200 = 50: the window would
// show what the check does not take). ProfilData.bin with the profile
// manager, PROFIL without it.
TEST_F(Katalog_Test, ADamagedFileIsNamedAndNothingOffered) {
  const std::filesystem::path data = exec_ / "data";
  std::filesystem::create_directories(data);
  setenv("JZT_DATA", data.c_str(), 1);
  for (const bool manager : {false, true}) {
    const std::string datei = manager ? "ProfilData.bin" : "PROFIL";
    std::string gesund;
    {
      std::ifstream in(std::filesystem::path(KUVO_SOURCE_DIR "/data") / datei, std::ios::binary);
      gesund.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    const std::size_t satz = manager ? kProfilData_Bytes : kProfil_Satz_Bytes;
    std::mt19937 zufall(3000);
    std::string zufaellig(3000, '\0');
    for (char& c : zufaellig) c = static_cast<char>(zufall() & 0xFF);
    std::string a_50 = gesund;
    const float a = 50.0f;
    // HEB200: in PROFIL its name stands plainly at its record's start; the
    // catalogue's records are read.
    std::size_t heb = 0;
    for (std::size_t at = 0; at + satz <= gesund.size(); at += satz) {
      const auto* r = reinterpret_cast<const unsigned char*>(gesund.data() + at);
      std::string name;
      if (manager) {
        for (int i = 0; i < r[1]; ++i) name += static_cast<char>(Unscramble_Profil_Name_Byte(r[5 + i], r[0] & 0xF));
      } else {
        name = gesund.substr(at, 7);
      }
      if (name == (manager ? "HEB200" : "HEB200 ")) heb = at;
    }
    ASSERT_GT(heb, 0u);
    std::memcpy(&a_50[heb + (manager ? 44 : 16) + 16], &a, 4);
    const std::string faelle[] = {zufaellig, gesund.substr(0, gesund.size() / satz / 2 * satz), a_50};
    for (const std::string& bytes : faelle) {
      std::filesystem::remove_all(data);
      std::filesystem::create_directories(data);
      for (const char* f : {"PROFIL", "ProfilData.bin"})
        std::filesystem::copy_file(std::filesystem::path(KUVO_SOURCE_DIR "/data") / f, data / f);
      std::ofstream(data / datei, std::ios::binary | std::ios::trunc) << bytes;
      if (manager) Install_Manager();
      else bib_ = std::make_unique<Profil_Bibliothek>();
      std::string fehler;
      EXPECT_TRUE(Lies_Profilkatalog(Bib(), fehler).empty()) << datei << " " << bytes.size();
      EXPECT_EQ(fehler.rfind("Die Profildatei " + (data / datei).string() + " ist fehlerhaft: ", 0), 0u) << fehler;
    }
  }
}

}  // namespace
}  // namespace kuvo::profilwahl
