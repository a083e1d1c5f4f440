// The profiles the profile program offers: every family of the catalogue
// in its series, smallest first, each profile found by its names, and the
// values it shows as the catalogue holds them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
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
  Expect_Werte(Zeilen_von(reihen, "L 100x100x10"),
               {{"t", 10, 0.05, "mm"},    {"A", 19.2, 0.06, "cm²"}, {"ey", 2.82, 0.005, "cm"},
                {"ez", 2.82, 0.005, "cm"}, {"Iy", 176.7, 0.05, "cm¨"}, {"Iu", 280.7, 1.7, "cm¨"},
                {"Iv", 72.7, 0.45, "cm¨"}, {"tan", 1.0, 0.0005, ""}},
               "L100X100X10");
}

// Without a catalogue file the program says which file it looked for.
TEST_F(Katalog_Test, AMissingCatalogueIsNamed) {
  setenv("JZT_DATA", exec_.c_str(), 1);
  std::string fehler;
  EXPECT_TRUE(Lies_Profilkatalog(Bib(), fehler).empty());
  EXPECT_NE(fehler.find("ProfilData.bin kann nicht gelesen werden"), std::string::npos) << fehler;
}

}  // namespace
}  // namespace kuvo::profilwahl
