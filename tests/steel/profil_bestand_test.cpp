// The profile files as a whole: a damaged or cut file is named and none of
// its profiles is taken, neither by the checks nor by the profile program;
// typed and answered names matched as the name field matches them.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "common/usermsg.h"
#include "profil_fixture.h"
#include "steel/profil.h"

namespace kuvo::test {
namespace {

namespace fs = std::filesystem;

std::string Bytes_of(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::vector<std::string>& Gezeigt() {
  static std::vector<std::string> g;
  return g;
}
bool Merken(const std::string& title, const std::vector<std::string>& lines, bool) {
  std::string t = title;
  for (const std::string& l : lines) t += "|" + l;
  Gezeigt().push_back(t);
  return false;
}

float Wert_an(const std::string& bytes, std::size_t at) {
  float f = 0.0f;
  std::memcpy(&f, bytes.data() + at, 4);
  return f;
}
void Setze_Wert(std::string& bytes, std::size_t at, float f) { std::memcpy(&bytes[at], &f, 4); }

// The record of a name: PROFIL holds it plainly at the record's start; in
// the catalogue it is scrambled, so the records are read.
std::size_t Satz_von(const std::string& bytes, bool katalog, const std::string& name) {
  const std::size_t satz = katalog ? kProfilData_Bytes : kProfil_Satz_Bytes;
  for (std::size_t at = 0; at + satz <= bytes.size(); at += satz) {
    const auto* r = reinterpret_cast<const unsigned char*>(bytes.data() + at);
    std::string n;
    if (katalog) {
      for (int i = 0; i < r[1]; ++i) n += static_cast<char>(Unscramble_Profil_Name_Byte(r[5 + i], r[0] & 0xF));
    } else {
      n.assign(reinterpret_cast<const char*>(r), name.size() + 1);
      if (n.back() == ' ') n.pop_back();
    }
    if (n == name) return at;
  }
  ADD_FAILURE() << name << " not in the file";
  return 0;
}

// The check sum of a record put right again (a file edited with care: its
// values must still agree with one another).
void Neue_Summe(std::string& bytes, bool katalog, std::size_t at) {
  auto* r = reinterpret_cast<unsigned char*>(&bytes[at]);
  if (katalog) {
    std::memset(r + kProfilData_Summe_Byte, 0, 4);
    const std::uint32_t s = Profil_Crc32(r, kProfilData_Bytes);
    for (int i = 0; i < 4; ++i) r[kProfilData_Summe_Byte + i] = static_cast<unsigned char>(s >> (8 * i));
  } else {
    const std::size_t summe = 16 + 4 * kProfil_Summe_Wert;
    Setze_Wert(bytes, at + summe, 0.0f);
    Setze_Wert(bytes, at + summe, static_cast<float>(Profil_Crc32(r, kProfil_Satz_Bytes) & 0xFFFFFFu));
  }
}

class Profil_Bestand : public Profil_Test {
 protected:
  void SetUp() override {
    Profil_Test::SetUp();
    data_ = exec_ / "data";
    fs::create_directories(data_);
    Set_User_Message_Hook(&Merken);
    Gezeigt().clear();
  }
  void TearDown() override {
    Set_User_Message_Hook(nullptr);
    Profil_Test::TearDown();
  }
  // The delivered files in the test's DATA folder, one of them as given.
  void Daten(bool katalog, const std::string& bytes) {
    for (const char* f : {"PROFIL", "ProfilData.bin"})
      fs::copy_file(fs::path(KUVO_SOURCE_DIR "/data") / f, data_ / f, fs::copy_options::overwrite_existing);
    std::ofstream(data_ / (katalog ? "ProfilData.bin" : "PROFIL"), std::ios::binary | std::ios::trunc) << bytes;
    setenv("JZT_DATA", data_.c_str(), 1);
  }
  fs::path data_;
};

// Each file damaged in the ways a file is damaged: random bytes in its
// place (3 000 as found, and 3 200: 20 whole records of PROFIL, 16 of the
// catalogue), cut in half at a record's end (every record sound, half of
// them missing), cut inside a record, a value changed (A of HEB 200 = 50),
// a value changed with the check sum put right (A and the record no longer
// agree: i_y = √(I_y/A) = √(5696/50) = 10.7 cm against the 8.54 cm held),
// two records swapped. Each is named with the file and what is wrong, by the
// whole-file reader the profile program uses and, once, by the checks'
// lookups; no profile of it is found (HEB 200, in the first half of both
// files, was found in the half file before, and in the file with A = 50
// with A = 50).
TEST_F(Profil_Bestand, ADamagedFileIsNamedAndNothingOfItTaken) {
  for (const bool katalog : {false, true}) {
    const std::string datei = katalog ? "ProfilData.bin" : "PROFIL";
    const std::string gesund = Bytes_of(fs::path(KUVO_SOURCE_DIR "/data") / datei);
    const std::size_t satz = katalog ? kProfilData_Bytes : kProfil_Satz_Bytes;
    const std::size_t anzahl = gesund.size() / satz;
    const std::size_t heb = Satz_von(gesund, katalog, "HEB200");
    const std::size_t a_bei = heb + (katalog ? 44 : 16) + 4 * 4;
    ASSERT_NEAR(Wert_an(gesund, a_bei), 78.08, 0.01);
    std::mt19937 zufall(107);
    const auto zufaellig = [&zufall](std::size_t n) {
      std::string s(n, '\0');
      for (char& c : s) c = static_cast<char>(zufall() & 0xFF);
      return s;
    };
    std::string a_50 = gesund, a_50_summe, getauscht = gesund;
    Setze_Wert(a_50, a_bei, 50.0f);
    a_50_summe = a_50;
    Neue_Summe(a_50_summe, katalog, heb);
    std::swap_ranges(getauscht.begin() + static_cast<long>(heb), getauscht.begin() + static_cast<long>(heb + satz),
                     getauscht.begin() + static_cast<long>(heb + satz));
    struct Fall {
      std::string was, bytes, sagt;  // sagt: the message's reason, or its start
      bool anfang;
    } faelle[] = {
        {"3000 random bytes", zufaellig(3000),
         katalog ? "Eintrag 1: " : "die Datei endet innerhalb des Eintrags 19", katalog},
        {"3200 random bytes", zufaellig(3200), "Eintrag 1: ", true},
        {"cut in half", gesund.substr(0, anzahl / 2 * satz),
         "die Datei hält " + std::to_string(anzahl / 2) + " Einträge, angegeben sind " + std::to_string(anzahl),
         false},
        {"cut inside a record", gesund.substr(0, gesund.size() - satz / 2),
         "die Datei endet innerhalb des Eintrags " + std::to_string(anzahl), false},
        {"A of HEB 200 = 50", a_50, "Eintrag HEB200: Prüfsumme falsch", false},
        {"A = 50 with its check sum", a_50_summe, "Eintrag HEB200: Querschnittswerte widersprechen einander", false},
        {"HEB 200 and the next swapped", getauscht, "Eintrag HEB200: nicht nach Namen geordnet", false},
    };
    for (const Fall& f : faelle) {
      SCOPED_TRACE(datei + ": " + f.was);
      Daten(katalog, f.bytes);
      if (katalog) Install_Manager();
      else bib_ = std::make_unique<Profil_Bibliothek>();
      Gezeigt().clear();
      std::vector<Profil_Eintrag> bestand;
      std::string fehler;
      EXPECT_FALSE(Lies_Profilbestand(Bib(), bestand, fehler));
      EXPECT_TRUE(bestand.empty());
      const std::string kopf = "Die Profildatei " + (data_ / datei).string() + " ist fehlerhaft: ";
      if (f.anfang) {
        EXPECT_EQ(fehler.rfind(kopf + f.sagt, 0), 0u) << fehler;
      } else {
        EXPECT_EQ(fehler, kopf + f.sagt + ".");
      }
      EXPECT_TRUE(Gezeigt().empty());  // the reader names it to its caller
      // The checks' lookups: nothing found, the file named once.
      float v[kProfil_Werte];
      char code[5];
      for (const char* name : {"HEB200", "HE 200 B", "IPE300", "HEB200"}) {
        EXPECT_EQ(Get_Profil_Werte(Bib(), name, v, code), 0) << name;
        EXPECT_STREQ(code, "ERR");
      }
      EXPECT_EQ(Get_Profil(Bib(), "HEB200"), nullptr);
      EXPECT_EQ(Finde_Profilname(Bib(), "HEB200", fehler), "");
      ASSERT_EQ(Gezeigt().size(), 1u);
      const std::string meldung = "Installationsfehler|Die Profildatei " + datei + " ist fehlerhaft:|" + f.sagt;
      EXPECT_EQ(Gezeigt()[0].rfind(meldung, 0), 0u) << Gezeigt()[0];
      EXPECT_NE(Gezeigt()[0].find("|Profile aus dieser Datei werden nicht nachgewiesen."), std::string::npos);
    }
    // The delivered file is sound, and read whole.
    Daten(katalog, gesund);
    if (katalog) Install_Manager();
    else bib_ = std::make_unique<Profil_Bibliothek>();
    Gezeigt().clear();
    std::vector<Profil_Eintrag> bestand;
    std::string fehler;
    EXPECT_TRUE(Lies_Profilbestand(Bib(), bestand, fehler)) << fehler;
    EXPECT_EQ(bestand.size(), anzahl);
    float v[kProfil_Werte];
    EXPECT_GT(Get_Profil_Werte(Bib(), "HEB200", v, nullptr), 0);
    EXPECT_NEAR(v[4], 78.08, 0.01);
    EXPECT_EQ(v[kProfil_Anzahl_Wert], 0.0f);  // the file's own fields are no profile values
    EXPECT_EQ(v[kProfil_Summe_Wert], 0.0f);
    EXPECT_TRUE(Gezeigt().empty());
  }
}

// A missing file: the whole-file reader names the file of the checks, the
// older file PROFIL without the profile manager, ProfilData.bin with it.
TEST_F(Profil_Bestand, AMissingFileIsNamed) {
  Daten(false, Bytes_of(KUVO_SOURCE_DIR "/data/PROFIL"));
  for (const bool katalog : {false, true}) {
    fs::remove(data_ / (katalog ? "ProfilData.bin" : "PROFIL"));
    if (katalog) Install_Manager();
    std::vector<Profil_Eintrag> bestand;
    std::string fehler;
    EXPECT_FALSE(Lies_Profilbestand(Bib(), bestand, fehler));
    EXPECT_EQ(fehler, "Die Profildatei " + (data_ / (katalog ? "ProfilData.bin" : "PROFIL")).string() +
                          " kann nicht gelesen werden.");
    Daten(false, Bytes_of(KUVO_SOURCE_DIR "/data/PROFIL"));
  }
}

// A name as the user types it or a profile manager answers it, matched
// against the file the checks read, with and without the profile manager;
// what matches nothing answers an empty name.
TEST_F(Profil_Bestand, NamesMatchedAsTheNameFieldMatchesThem) {
  struct Fall {
    const char* name;
    const char* profil;
  } const faelle[] = {
      {"HEB200", "HEB200"},         {"heb200", "HEB200"},          {"HE 200 B", "HEB200"},
      {"he200b", "HEB200"},         {"  HEB 200 ", "HEB200"},      {"HEB200\n", "HEB200"},
      {"HE 1000 M", "HEM1000"},     {"IPE 300", "IPE300"},         {"UPN 320", "UPN320"},
      {"L 100x100x10", "L100X100X10"}, {"l 100 × 100 × 10", "L100X100X10"},
      {"RHS 200x100x8", "RR200X100X8"}, {"CHS 168,3x6,3", "RO168.3X6.3"}, {"FL 100x10", "FL100X10"},
      {"HEB200X", ""},              {"HEB 210", ""},               {"HE 200", ""},
      {"HEB2000", ""},              {"", ""},                      {"HEB200\nX", ""},
  };
  for (const bool katalog : {false, true}) {
    if (katalog) Install_Manager();
    for (const Fall& f : faelle) {
      std::string fehler;
      EXPECT_EQ(Finde_Profilname(Bib(), f.name, fehler), f.profil) << f.name << (katalog ? " (catalogue)" : "");
      EXPECT_EQ(fehler, "");
    }
    std::string lang = "HEB200" + std::string(120, ' ') + "X", fehler;
    EXPECT_EQ(Finde_Profilname(Bib(), lang, fehler), "");
  }
  // Round bars are in the catalogue only.
  std::string fehler;
  EXPECT_EQ(Finde_Profilname(Bib(), "RD 20", fehler), "RD20");
}

}  // namespace
}  // namespace kuvo::test
