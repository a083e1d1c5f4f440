// The project-file chapter "#QLISTS" of the cross-section list.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "common/files/satzleser.h"
#include "common/usermsg.h"
#include "model/project.h"
#include "steel/profil.h"
#include "steel/profil_fixture.h"
#include "steel/profilmanager.h"
#include "steel_liste_fixture.h"
#include "steel_text.h"
#include "walltypes/steel/stahl.h"
#include "walltypes/steel/stahl_pages.h"

namespace kuvo {
namespace {

FILE* Datei(const std::string& text) {
  FILE* f = std::tmpfile();
  std::fputs(text.c_str(), f);
  std::rewind(f);
  return f;
}

std::string Inhalt(FILE* f) { return test::Read_Whole(f); }

class SteelQListTest : public ::testing::Test {
 protected:
  void SetUp() override { Reset_QList(); }
  void TearDown() override { Reset_QList(); }
};

TEST_F(SteelQListTest, DefaultListIsWritten) {
  FILE* f = std::tmpfile();
  Write_QLISTS(f);
  EXPECT_EQ(Inhalt(f), "\n#QLISTS\n «IPE400» 1 1 84.500000 23130.000000 1320.000000 40.000000 18.000000 "
                       "1.350000 0.860000\n");
  std::fclose(f);
}

// A standard and an imported entry (thin-walled section number 2) come
// back with their values and the section number.
TEST_F(SteelQListTest, RoundTrip) {
  const std::string text =
      "#BASICS\n 1\n\n#QLISTS\n «IPE400» 1 1 84.5 23130 1320 40 18 1.35 0.86\n"
      " «HEB200» 1 1 78.1 5696 2003 20 20 1.5 0.9\n"
      " «Kasten 1» 2 0 120.25 9000.5 4000.125 30 20 0 0\n 2\n\n#DEFAULTS\n";
  FILE* f = Datei(text);
  Read_QLISTS(f);
  std::fclose(f);
  ASSERT_EQ(Get_QList_Count(), 3);
  EXPECT_STREQ(Get_QList_Name(1), "HEB200");
  int type = -1;
  EXPECT_EQ(Get_QList_Kind(1, &type), 1);
  EXPECT_EQ(type, 1);
  EXPECT_EQ(Get_QList_Kind(2, &type), 2);
  double A = 0, Im = 0, In = 0;
  Get_QList_Werte(2, &A, &Im, &In);
  EXPECT_NEAR(A, 0.012025, 1e-12);
  EXPECT_NEAR(In, 4000.125e-8, 1e-16);
  FILE* g = std::tmpfile();
  Write_QLISTS(g);
  EXPECT_EQ(Inhalt(g),
            "\n#QLISTS\n"
            " «IPE400» 1 1 84.500000 23130.000000 1320.000000 40.000000 18.000000 1.350000 0.860000\n"
            " «HEB200» 1 1 78.100000 5696.000000 2003.000000 20.000000 20.000000 1.500000 0.900000\n"
            " «Kasten 1» 2 0 120.250000 9000.500000 4000.125000 30.000000 20.000000 0.000000 0.000000\n"
            " 2\n");
  std::fclose(g);
}

TEST_F(SteelQListTest, MissingOrEmptyChapterKeepsTheList) {
  Add_QList_Standard("HEB200", 1, 78.1, 5696, 2003, 20, 20, 1.5, 0.9);
  for (const char* text : {"#BASICS\n 1\n#DEFAULTS\n", "#QLISTS\n#DEFAULTS\n"}) {
    FILE* f = Datei(text);
    Read_QLISTS(f);
    std::fclose(f);
    EXPECT_EQ(Get_QList_Count(), 2) << text;
  }
}

// 50 entries: the first 49 are kept, the rest refused with a problem line;
// a name longer than 32 characters is cut.
TEST_F(SteelQListTest, MoreThan49EntriesAreRefused) {
  std::string text = "#QLISTS\n";
  for (int i = 0; i < 50; ++i)
    text += " «P" + std::to_string(i) + (i == 0 ? std::string(40, 'x') : "") + "» 1 1 1 1 1 1 1 1 1\n";
  FILE* f = Datei(text);
  const size_t problems = Get_Project_Read_Problems().size();
  Read_QLISTS(f);
  std::fclose(f);
  EXPECT_EQ(Get_QList_Count(), 49);
  EXPECT_EQ(std::string(Get_QList_Name(0)), "P0" + std::string(30, 'x'));
  EXPECT_STREQ(Get_QList_Name(48), "P48");
  ASSERT_EQ(Get_Project_Read_Problems().size(), problems + 1);
  EXPECT_NE(Get_Project_Read_Problems().back().find("49"), std::string::npos);
}


// Entries taken from the profile catalogue of data/ (the older file PROFIL
// without the profile manager, ProfilData.bin with it). Catalogue values
// (data/profiles through tools/make_profiles.py, cm units, five digits):
//   L100X100X10: A 19.155, I_y = I_z 176.68 (axes parallel to the legs),
//     principal I_u 280.35, I_v 73.005;
//   L100X50X8:   A 11.429, I_y 116.22, I_z 19.664, principal I_u 123.11,
//     I_v 12.779.
// Check by hand: the sum of the second moments does not depend on the turn
// of the axes, I_u + I_v = I_y + I_z: 280.35 + 73.005 = 353.36 = 2 · 176.68;
// 123.11 + 12.779 = 135.89 = 116.22 + 19.664 (to the last digit). For the
// equal angle the principal axes lie at 45°: I_u,v = I_y ± |I_yz| with
// |I_yz| = (280.35 − 73.005)/2 = 103.67.
// The list keeps Im = I_u, In = I_v for angles (a member buckles about v);
// IPE300 (I_y 8356.2, I_z 603.78) and UPN200 (I_y 1910.9, I_z 147.75) are
// symmetric about an axis, so I_y and I_z are principal and stay.
class SteelQListKatalogTest : public test::Stahl_Liste_Test {
 protected:
  // The stand-in of the profile manager (it answers STANDIN_ANSWER) as the
  // installed one, with a temporary folder for its answer.
  void Standin_Manager() {
    const auto temp = exec_ / "temp";
    std::filesystem::create_directories(temp);
    setenv("JZT_TEMP", temp.c_str(), 1);
    std::filesystem::copy_file(KUVO_SOURCE_DIR "/tests/steel/standin/profilmanager.sh", exec_ / "Dorvank.exe",
                               std::filesystem::copy_options::overwrite_existing);
    std::filesystem::permissions(exec_ / "Dorvank.exe", std::filesystem::perms::owner_all);
    Get_Stahl_Profile().Vergessen();  // the stand-in is the installed manager
  }
  // The catalogue through the profile manager, or the older file: the steel
  // module's library reads the files and looks for the manager anew.
  void Quelle(bool manager) {
    if (manager) Install_Manager();
    Get_Stahl_Profile().Vergessen();
  }
};

struct Katalog_Fall {
  const char* name;
  int type;
  double A, Im, In;
};
const Katalog_Fall kKatalog[] = {
    {"L100X100X10", 4, 19.155, 280.35, 73.005},
    {"L100X50X8", 4, 11.429, 123.11, 12.779},
    {"IPE300", 1, 53.813, 8356.2, 603.78},
    {"UPN200", 2, 32.185, 1910.9, 147.75},
};

// Agrees with a value given to five digits.
::testing::AssertionResult Fuenf_Stellen(double value, double want) {
  if (std::fabs(value - want) <= 6e-5 * std::fabs(want)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << value << " is not " << want << " to five digits";
}

TEST_F(SteelQListKatalogTest, AnglesTakeThePrincipalSecondMoments) {
  for (bool manager : {false, true}) {
    Quelle(manager);
    for (const Katalog_Fall& c : kKatalog) {
      QList_Katalogwerte k;
      ASSERT_EQ(Get_QList_Katalogwerte(c.name, &k), 1) << c.name << " " << manager;
      EXPECT_EQ(k.type, c.type) << c.name;
      EXPECT_TRUE(Fuenf_Stellen(k.A, c.A)) << c.name;
      EXPECT_TRUE(Fuenf_Stellen(k.Im, c.Im)) << c.name << " " << manager;
      EXPECT_TRUE(Fuenf_Stellen(k.In, c.In)) << c.name << " " << manager;
      EXPECT_EQ(k.hauptachsen, c.type == 4) << c.name;
    }
    QList_Katalogwerte k;
    k.A = 7.0;
    EXPECT_EQ(Get_QList_Katalogwerte("XYZ999", &k), 0);
    EXPECT_EQ(k.A, 7.0);
    EXPECT_EQ(Get_QList_Katalogwerte(nullptr, &k), 0);
  }
}

// The profile chosen in the profile manager (a stand-in that answers the
// name) becomes an entry with the principal values.
TEST_F(SteelQListKatalogTest, ChosenAngleEntryHoldsThePrincipalValues) {
  Standin_Manager();
  Profilmanager_Dialog manager;
  manager.Set_Takt(1, 10);
  for (const Katalog_Fall& c : kKatalog) {
    setenv("STANDIN_ANSWER", c.name, 1);
    const int index = Select_QList_Profil(0, manager);
    ASSERT_GT(index, 0) << c.name;
    EXPECT_STREQ(Get_QList_Name(index), c.name);
    int type = -1;
    EXPECT_EQ(Get_QList_Kind(index, &type), 1);
    EXPECT_EQ(type, c.type) << c.name;
    double A = 0, Im = 0, In = 0;
    Get_QList_Werte(index, &A, &Im, &In);
    EXPECT_TRUE(Fuenf_Stellen(A * 1e4, c.A)) << c.name;
    EXPECT_TRUE(Fuenf_Stellen(Im * 1e8, c.Im)) << c.name;
    EXPECT_TRUE(Fuenf_Stellen(In * 1e8, c.In)) << c.name;
  }
  EXPECT_EQ(Get_QList_Count(), 5);
  unsetenv("STANDIN_ANSWER");
  unsetenv("JZT_TEMP");
}

// The profile chosen again for a list entry of that name that holds another
// section (L100X100X10 stored with A 22.7146, I_u 327.624, I_v 85.7495 cm⁴)
// gave the stored entry back without a word, so the user could not replace
// it. Now the user is asked, with what differs: "ja" replaces the entry
// whole by the catalogue's section (A 19.155, I_u 280.35, I_v 73.005 cm⁴),
// "nein" keeps it whole. A section like the catalogue's is taken without a
// question.
std::vector<std::string>& Fragen() {
  static std::vector<std::string> m;
  return m;
}
bool& Antwort_Ja() {
  static bool ja = false;
  return ja;
}
bool Frage_Antworten(const std::string&, const std::vector<std::string>& lines, bool question) {
  std::string t;
  for (const std::string& l : lines) t += l + "|";
  if (question) Fragen().push_back(t);
  return question && Antwort_Ja();
}

TEST_F(SteelQListKatalogTest, AStoredSectionIsReplacedByTheCatalogueOnlyByTheUsersChoice) {
  Standin_Manager();
  Profilmanager_Dialog manager;
  manager.Set_Takt(1, 10);
  Set_User_Message_Hook(&Frage_Antworten);
  setenv("STANDIN_ANSWER", "L100X100X10", 1);
  for (const bool ja : {false, true}) {
    Reset_QList();
    const int stored = Add_QList_Standard("L100X100X10", 4, 22.7146, 327.624, 85.7495, 10.0, 10.0, 0.0, 1.0);
    Fragen().clear();
    Antwort_Ja() = ja;
    EXPECT_EQ(Select_QList_Profil(0, manager), stored);
    ASSERT_EQ(Fragen().size(), 1u);
    EXPECT_NE(Fragen()[0].find("A 22.71 statt 19.15 cm², I_u 327.6 statt 280.3 cm⁴, I_v 85.75 statt 73.01 cm⁴"),
              std::string::npos)
        << Fragen()[0];
    double A = 0, Im = 0, In = 0;
    Get_QList_Werte(stored, &A, &Im, &In);
    EXPECT_TRUE(Fuenf_Stellen(A * 1e4, ja ? 19.155 : 22.7146)) << ja;
    EXPECT_TRUE(Fuenf_Stellen(Im * 1e8, ja ? 280.35 : 327.624)) << ja;
    EXPECT_TRUE(Fuenf_Stellen(In * 1e8, ja ? 73.005 : 85.7495)) << ja;
    // Chosen again once it is the catalogue's: no question.
    Fragen().clear();
    if (ja) {
      EXPECT_EQ(Select_QList_Profil(0, manager), stored);
      EXPECT_TRUE(Fragen().empty());
    }
  }
  Set_User_Message_Hook(nullptr);
  unsetenv("STANDIN_ANSWER");
  unsetenv("JZT_TEMP");
}

// The answer of the profile manager (a stand-in that answers the text) is
// matched as the profile program's name field matches a typed name: case,
// blanks and "HE 200 B" for "HEB 200" make no difference, and the list takes
// the name the profile file holds (before, "heb200" became a new entry
// "heb200" beside HEB200, "HE 200 B" was dropped without a word, and
// "HEB200" followed by 120 blanks and "X" was taken as HEB200: the answer
// was cut after 100 characters). An answer that is no profile is named and
// the element keeps its profile; no answer changes nothing, without a word.
// With the profile manager (its catalogue) and without it (PROFIL), one
// list through the answers in turn.
std::vector<std::string>& Antwort_Meldungen() {
  static std::vector<std::string> m;
  return m;
}
bool Antwort_Merken(const std::string& title, const std::vector<std::string>& lines, bool) {
  std::string t = title;
  for (const std::string& l : lines) t += "|" + l;
  Antwort_Meldungen().push_back(t);
  return false;
}

TEST_F(SteelQListKatalogTest, AnAnswerIsMatchedAsATypedNameOrNamed) {
  const auto temp = exec_ / "temp";
  std::filesystem::create_directories(temp);
  setenv("JZT_TEMP", temp.c_str(), 1);
  const std::string lang = "HEB200" + std::string(120, ' ') + "X";
  struct Antwort {
    std::string text;
    const char* profil;  // the entry chosen
    int anzahl;          // entries of the list afterwards
    std::string meldung;
  } const antworten[] = {
      {"heb200", "HEB200", 2, ""},
      {"HE 200 B", "HEB200", 2, ""},
      {"  hE 200 b  ", "HEB200", 2, ""},
      {"L 100 x 100 x 10", "L100X100X10", 3, ""},
      {lang, "IPE400", 3,
       "Hinweis|Die Antwort des Profilmanagers „HEB200 X“|ist kein Profil des Profilkatalogs; es wird nicht "
       "übernommen.|Das Profil bleibt „IPE400“."},
      {"HEB 210", "IPE400", 3,
       "Hinweis|Die Antwort des Profilmanagers „HEB 210“|ist kein Profil des Profilkatalogs; es wird nicht "
       "übernommen.|Das Profil bleibt „IPE400“."},
      {"", "IPE400", 3, ""},
  };
  Set_User_Message_Hook(&Antwort_Merken);
  for (const char* programm : {"PROFILE", "Dorvank.exe"}) {
    std::filesystem::copy_file(KUVO_SOURCE_DIR "/tests/steel/standin/profilmanager.sh", exec_ / programm,
                               std::filesystem::copy_options::overwrite_existing);
    std::filesystem::permissions(exec_ / programm, std::filesystem::perms::owner_all);
    Get_Stahl_Profile().Vergessen();
    ASSERT_EQ(Get_Stahl_Profile().Profilmanager_Installiert(), std::string(programm) == "Dorvank.exe" ? 1 : 0);
    Reset_QList();
    Profilmanager_Dialog manager;
    manager.Set_Takt(1, 10);
    for (const Antwort& a : antworten) {
      SCOPED_TRACE(std::string(programm) + ": „" + a.text + "“");
      Antwort_Meldungen().clear();
      setenv("STANDIN_ANSWER", a.text.c_str(), 1);
      const int index = Select_QList_Profil(0, manager);
      EXPECT_STREQ(Get_QList_Name(index), a.profil);
      EXPECT_EQ(Get_QList_Count(), a.anzahl);
      if (a.meldung.empty()) {
        EXPECT_TRUE(Antwort_Meldungen().empty()) << ::testing::PrintToString(Antwort_Meldungen());
      } else {
        EXPECT_EQ(Antwort_Meldungen(), std::vector<std::string>{a.meldung});
      }
    }
  }
  Set_User_Message_Hook(nullptr);
  unsetenv("STANDIN_ANSWER");
  unsetenv("JZT_TEMP");
}

// A file written with I_y, I_z of the angles (176.68/176.68, 116.22/19.664)
// is read with the principal values derived from the entry's own values, not
// from the catalogue (which gave 280.35/73.005 and 123.11/12.779), and each
// such entry is named: I_u,v = (I_y + I_z)/2 ± √(((I_y − I_z)/2)² + I_yz²)
// with I_yz of the legs as two rectangles, h × t and (b − t) × t:
//   L100X100X10 (10, 10, 1): I_yz = −106.5789, I_u = 176.67511 + 106.5789 =
//     283.2541, I_v = 70.0962 (below the catalogue's 73.005: safe side);
//   L100X50X8 (10, 5, 0.8): I_yz = −27.2113, I_u,v = 67.94433 ± 55.42026 =
//     123.3646 and 12.5241 (catalogue 12.779);
//   L99X99X9 (9.9, 9.9, 0.9; unknown to the catalogue): A 17.01 cm², centroid
//     2.80714 cm from the heel, I_yz = 9.9 · 0.9 · (0.45 − 2.80714)(4.95 −
//     2.80714) + 8.1 · 0.9 · (5.4 − 2.80714)(0.45 − 2.80714) = −94.5096,
//     I_u,v = 130 ± 94.5096 = 224.5096 and 35.4904.
// Told as such by the legs: the minor value lies nearer the smaller moment
// about a leg axis of the rectangles (180.0044 for L100X100X10) than their
// minor principal moment (73.4254). Area, dimensions and the other entries
// stay as the file holds them. Written again, the file holds the principal
// values, and reading that gives the same list without a word.
TEST_F(SteelQListKatalogTest, FileWithTheLegAxesIsReadWithThePrincipalValues) {
  const std::string text =
      "#BASICS\n 1\n\n#QLISTS\n"
      " «IPE400» 1 1 84.500000 23130.000000 1320.000000 40.000000 18.000000 1.350000 0.860000\n"
      " «L100X100X10» 1 4 19.154570 176.675110 176.675110 10.000000 10.000000 0.000000 1.000000\n"
      " «L100X50X8» 1 4 11.428698 116.224274 19.664392 10.000000 5.000000 0.000000 0.800000\n"
      " «L99X99X9» 1 4 17.000000 130.000000 130.000000 9.900000 9.900000 0.000000 0.900000\n"
      "\n#DEFAULTS\n";
  for (bool manager : {false, true}) {
    Quelle(manager);
    Reset_QList();
    // The findings of the section as the project's reading collects them.
    const Abschnitt_Befund_Ziel vorher = Set_Abschnitt_Befund_Ziel(&Add_Project_Read_Problem);
    const size_t problems = Get_Project_Read_Problems().size();
    FILE* f = Datei(text);
    Read_QLISTS(f);
    std::fclose(f);
    ASSERT_EQ(Get_QList_Count(), 4);
    struct Erwartet {
      int index;
      double A, Im, In;
    };
    const Erwartet want[] = {{0, 84.5, 23130.0, 1320.0},
                             {1, 19.15457, 283.2541, 70.0962},
                             {2, 11.428698, 123.3646, 12.5241},
                             {3, 17.0, 224.5096, 35.4904}};
    for (const Erwartet& w : want) {
      double A = 0, Im = 0, In = 0;
      Get_QList_Werte(w.index, &A, &Im, &In);
      EXPECT_NEAR(A * 1e4, w.A, 1e-9) << w.index << " " << manager;
      EXPECT_TRUE(Fuenf_Stellen(Im * 1e8, w.Im)) << w.index << " " << manager;
      EXPECT_TRUE(Fuenf_Stellen(In * 1e8, w.In)) << w.index << " " << manager;
    }
    double h = 0, b = 0, t = -1, s = 0;
    int type = 0;
    Get_QList_Abmessungen(2, &type, &h, &b, &t, &s);
    EXPECT_EQ(type, 4);
    EXPECT_EQ(h, 10.0);
    EXPECT_EQ(b, 5.0);
    EXPECT_EQ(t, 0.0);
    EXPECT_EQ(s, 0.8);
    // Each angle of the leg axes named, with what it takes.
    ASSERT_EQ(Get_Project_Read_Problems().size(), problems + 3);
    EXPECT_EQ(Get_Project_Read_Problems()[problems],
              "Kapitel QLISTS, Zeile 6: Winkel «L100X100X10» mit I_y = 176.7 und I_z = 176.7 cm⁴ um die "
              "Schenkelachsen gespeichert; die Hauptträgheitsmomente werden daraus abgeleitet: I_u = 283.3, I_v = "
              "70.1 cm⁴ (I_yz = 106.6 cm⁴ der Schenkel ohne Ausrundungen, auf der sicheren Seite)");
    FILE* g = std::tmpfile();
    Write_QLISTS(g);
    const std::string written = Inhalt(g);
    std::fclose(g);
    EXPECT_NE(written.find(" «L100X100X10» 1 4 19.154570 283.254057 70.096163"), std::string::npos) << written;
    EXPECT_NE(written.find(" «L99X99X9» 1 4 17.000000 224.509643 35.490357"), std::string::npos) << written;
    const std::size_t before = Get_Project_Read_Problems().size();
    FILE* again = Datei("#QLISTS" + written.substr(written.find("#QLISTS") + 7));
    Read_QLISTS(again);
    std::fclose(again);
    EXPECT_EQ(Get_Project_Read_Problems().size(), before);
    FILE* h2 = std::tmpfile();
    Write_QLISTS(h2);
    EXPECT_EQ(Inhalt(h2), written);
    std::fclose(h2);
    Set_Abschnitt_Befund_Ziel(vorher);
  }
}

// Every angle of the catalogue saved with its second moments about the leg
// axes, as files before the principal values held them, is read with a
// minor principal moment derived from its own values that lies at most the
// catalogue's I_v, and not far below it (the radii of the rolled section
// lessen |I_yz|; the rectangles of the legs hold none).
TEST_F(SteelQListKatalogTest, TheDerivedMinorMomentOfEveryAngleLiesOnTheSafeSide) {
  std::vector<Profil_Eintrag> bestand;
  std::string fehler;
  ASSERT_TRUE(Lies_Profilbestand(Get_Stahl_Profile(), bestand, fehler)) << fehler;
  int winkel = 0;
  for (const Profil_Eintrag& e : bestand) {
    if (e.typ != 'L') continue;
    const OldProfilStruct* p = Get_Profil(Get_Stahl_Profile(), e.name.c_str());
    ASSERT_NE(p, nullptr) << e.name;
    // The values of the older file PROFIL: 9 and 10 I_y, I_z about the axes
    // parallel to the legs.
    const float* v = p->values;
    QList_Katalogwerte k;
    ASSERT_EQ(Get_QList_Katalogwerte(e.name.c_str(), &k), 1) << e.name;
    char zeile[256];
    std::snprintf(zeile, sizeof zeile, "#QLISTS\n «%s» 1 4 %f %f %f %f %f %f %f\n", e.name.c_str(), k.A, v[9], v[10],
                  k.h, k.b, k.t, k.s);
    Reset_QList();
    FILE* f = Datei(zeile);
    Read_QLISTS(f);
    std::fclose(f);
    const int index = Find_QList_Entry(e.name.c_str(), 1);
    ASSERT_GE(index, 0) << e.name;
    double A = 0, Im = 0, In = 0;
    Get_QList_Werte(index, &A, &Im, &In);
    EXPECT_LE(In * 1e8, k.In * (1 + 1e-6)) << e.name << " " << zeile;
    EXPECT_GE(In * 1e8, 0.9 * k.In) << e.name;
    // The sum of the second moments does not depend on the turn of the axes.
    EXPECT_NEAR((Im + In) * 1e8, v[9] + v[10], 1e-3 * (v[9] + v[10])) << e.name;
    ++winkel;
  }
  EXPECT_GT(winkel, 20);
}
}  // namespace
}  // namespace kuvo
