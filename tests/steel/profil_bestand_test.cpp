// The profile files as a whole: a damaged or cut file is named and none of
// its profiles is taken, neither by the checks nor by the profile program;
// typed and answered names matched as the name field matches them; the
// channels UPN 320 to UPN 400 as the tables publish them.
#include <gtest/gtest.h>

#include <algorithm>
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
#include "tests/message_capture.h"
#include "steel/profil.h"

namespace kuvo::test {
namespace {

namespace fs = std::filesystem;

std::string Bytes_of(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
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
         "die Datei enthält " + std::to_string(anzahl / 2) + " Einträge, angegeben sind " + std::to_string(anzahl),
         false},
        {"cut inside a record", gesund.substr(0, gesund.size() - satz / 2),
         "die Datei endet innerhalb des Eintrags " + std::to_string(anzahl), false},
        // A record whose check sum is wrong is named by its number: its
        // name may be damaged too.
        {"A of HEB 200 = 50", a_50, "Eintrag " + std::to_string(heb / satz + 1) + ": Prüfsumme falsch", false},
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
      const std::string meldung = "Installationsfehler|" + kopf + f.sagt;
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

// UPN 320 to UPN 400 (5 % taper of the inner flange faces) against the
// tables of DIN 1026-1 / EN 10279 (cm units). The nominal flange thickness
// t_f lies at (b − t_w)/2 from the tip; it was taken at (b − t_w/2)/2, which
// made every flange thinner and the catalogue 0.4 to 1.4 % low.
// Hand check of A of UPN 320 (h 320, b 100, t_w 14, t_f 17.5, r1 17.5,
// r2 8.75 mm; the inner face sloping 5 %, α = atan 0.05 = 2.862°):
//   t_f at e = (100 − 14)/2 = 43 mm from the tip: t_tip = 17.5 − 43·0.05 =
//   15.35, at the web's face (86 mm from the tip) 17.5 + 43·0.05 = 19.65 mm;
//   each flange beside the web 86·(15.35 + 19.65)/2 = 1505 mm², the web
//   14·320 = 4480 mm²: 4480 + 2·1505 = 7490 mm².
//   Fillets (r² (cot(θ/2) − (π − θ)/2) for a corner of angle θ): the root
//   corner of the void is 90° + α = 92.86°: 0.1908 r1² = 58.4 mm² added, the
//   toe corner of the steel 92.86°: 0.1908 r2² = 14.6 mm² cut off, each
//   twice: A = 7490 + 116.9 − 29.2 = 7577.7 mm² = 75.78 cm² (table 75.8).
//   With t_f at (b − t_w/2)/2 = 46.5 mm: the flanges 86·(17.5 − 3.5·0.05)
//   = 1490 mm² each, A = 75.48 cm² (−0.4 %).
// Table values (A cm², I_y, I_z cm⁴, W_el,y, W_el,z cm³, I_w cm⁶):
//   UPN 320: 75.8, 10 870, 597, 679, 80.6, 96 100
//   UPN 350: 77.3, 12 840, 570, 734, 75.0, 114 000
//   UPN 380: 80.4, 15 760, 615, 829, 78.7, 146 000
//   UPN 400: 91.5, 20 350, 846, 1 020, 102, 221 000
// Tolerance 0.3 % (A, I_y, I_z, W_el), 0.5 % for I_w (its table value has
// three digits). Two values are less certain (data/README.md): I_z of
// UPN 400 (the table's 846 cm⁴ does not agree with its own W_el,z =
// I_z/(b − e_y) = 102 cm³ and e_y = 2.65 cm, which ask for 848 cm⁴; the
// outline gives 851.1), 0.7 %; I_w of UPN 350 (the thin-walled value of
// the tapered flanges, 113 198 cm⁶), 1 %. Before, the catalogue held
// A = 75.48, 76.95, 80.05, 91.15 cm² (0.4 % low) and I_y 0.4 to 0.6 % low.
struct Upn_Tafel {
  const char* name;
  double A, I_y, I_z, W_y, W_z, I_w;
  double tol_z, tol_w;
};
const Upn_Tafel kUpn[] = {
    {"UPN320", 75.8, 10870, 597, 679, 80.6, 96100, 0.003, 0.005},
    {"UPN350", 77.3, 12840, 570, 734, 75.0, 114000, 0.003, 0.010},
    {"UPN380", 80.4, 15760, 615, 829, 78.7, 146000, 0.003, 0.005},
    {"UPN400", 91.5, 20350, 846, 1020, 102, 221000, 0.007, 0.005},
};

TEST_F(Profil_Bestand, ChannelsWithFivePercentTaperAsPublished) {
  const auto relativ = [](double wert, double tafel, double toleranz) {
    return std::fabs(wert - tafel) <= toleranz * tafel;
  };
  for (const bool katalog : {false, true}) {
    if (katalog) Install_Manager();
    for (const Upn_Tafel& t : kUpn) {
      SCOPED_TRACE(std::string(t.name) + (katalog ? " (catalogue)" : " (PROFIL)"));
      float v[kProfil_Werte];
      ASSERT_GT(Get_Profil_Werte(Bib(), t.name, v, nullptr), 0);
      EXPECT_PRED3(relativ, v[4], t.A, 0.003);
      EXPECT_PRED3(relativ, v[9], t.I_y, 0.003);
      EXPECT_PRED3(relativ, v[10], t.I_z, t.tol_z);
      EXPECT_PRED3(relativ, std::min(std::fabs(v[14]), std::fabs(v[15])), t.W_y, 0.003);
      EXPECT_PRED3(relativ, std::min(std::fabs(v[19]), std::fabs(v[20])), t.W_z, 0.003);
      EXPECT_PRED3(relativ, v[24], t.I_w, t.tol_w);
    }
  }
  // The channels up to UPN 300 (8 % taper, t_f at b/2) keep their values:
  // UPN 300 A 58.8 cm², I_y 8030 cm⁴ (table), as before.
  float v[kProfil_Werte];
  ASSERT_GT(Get_Profil_Werte(Bib(), "UPN300", v, nullptr), 0);
  EXPECT_NEAR(v[4], 58.8, 0.05);
  EXPECT_NEAR(v[9], 8030, 5);
}

}  // namespace
}  // namespace kuvo::test
