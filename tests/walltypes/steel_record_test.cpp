#include <gtest/gtest.h>

#include <cstdio>

#include "common/files/kfile.h"
#include "model/model_fixture.h"
#include "model/objsections.h"
#include "walltypes/requests.h"
#include "walltypes/steel/stahl.h"

using namespace kuvo;
using kuvo_test::Model_Test;

namespace {

const char kDefault_Lines[] =
    "    0 3 3 3 0 0 0 30.00 90.00 8.00 80.00 3.20 1\n"
    "    1 1 1 1 1 1 1 1 1 1 0 1 1 1 1 1 1.000000 1.000000 1 0\n";

std::string Written_Record(const std::string& path, const Stahl_Daten& rec) {
  FILE* f = KFile_Open(path, "w");
  Write_Stahl_Daten(f, rec);
  std::fclose(f);
  std::string text;
  Read_Text_File(path, text);
  return text;
}

}  // namespace

class SteelRecordTest : public Model_Test {
 protected:
  void SetUp() override {
    Model_Test::SetUp();
    Register_Stahl();
    Reset_QList();
  }
  std::string Write_Sections() {
    const std::string path = dir_ + "/out.txt";
    FILE* f = KFile_Open(path, "w");
    Write_Objects_Sections(f);
    Write_Material_Section(f);
    std::fclose(f);
    std::string text;
    Read_Text_File(path, text);
    return text;
  }
  void Read_Sections(const std::string& text) {
    const std::string path = dir_ + "/in.txt";
    Write_Text_File(path, text);
    FILE* f = KFile_Open(path, "r");
    std::vector<std::string> problems;
    Read_Objects_Sections(f, &problems);
    Read_Material_Section(f, &problems);
    std::fclose(f);
    EXPECT_TRUE(problems.empty());
  }
};

TEST_F(SteelRecordTest, DefaultsAreARoundBarBracingOfTheFirstListEntry) {
  Stahl_Daten r;
  r.Diagonale_Art = 2;
  r.Gamma_M = 1.3;
  r.Plastizierung_El750 = 1;
  Init_Stahl_Defaults(r);
  EXPECT_EQ(r.Diagonale_Art, 0);
  EXPECT_EQ(r.Stiel_Guete, 3);
  EXPECT_EQ(r.Riegel_Guete, 3);
  EXPECT_EQ(r.Diagonale_Guete, 3);
  EXPECT_EQ(r.Stiel_Profil, 0);
  EXPECT_EQ(r.Riegel_Profil, 0);
  EXPECT_EQ(r.Rundstahl_d, 30.0);
  EXPECT_EQ(r.Hoehe, 3.2);
  EXPECT_EQ(r.Gamma_M, 1.1);
  EXPECT_EQ(r.Plastizierung_El750, 0);
  EXPECT_EQ(r.Knicklinie, 1);
  EXPECT_EQ(r.Abminderungsfaktor, 1.0);
  EXPECT_EQ(Written_Record(dir_ + "/d.txt", r), kDefault_Lines);
}

// γM after DIN 18800 is part of the lines where it is not 1.1: the page
// takes it, and a new start calculated with 1.1 what the session had
// calculated with the typed value (before, the record never held it).
TEST_F(SteelRecordTest, WrittenAndReadBackKeepsValuesAndGammaM) {
  Stahl_Daten r;
  r.Diagonale_Art = 1;
  r.Stiel_Guete = 11;
  r.Riegel_Guete = 7;
  r.Diagonale_Guete = 0;
  r.Stiel_Profil = 2;
  r.Riegel_Profil = 1;
  r.Diagonale_Profil = 3;
  r.Flachstahl_h = 100.126;
  r.Hoehe = 2.75;
  r.Nachweistyp = 2;
  r.Plastizierung_El750 = 1;
  r.Knicklinie_Wahl = 2;
  r.Knicklinie = 4;
  r.Hohlprofil_Fertigung = 2;
  r.Schlankheit = 0.8621234;
  r.Abminderungsfaktor = 0.6854321;
  r.Gamma_M = 1.0;
  const std::string text = Written_Record(dir_ + "/a.txt", r);
  EXPECT_EQ(text,
            "    1 11 7 0 2 1 3 30.00 100.126 8.00 80.00 2.75 1\n"
            "    1 2 1 1 1 1 1 1 1 1 1 1 1 2 4 2 0.862123 0.685432 1 1 1.00\n");
  Stahl_Daten back;
  back.Gamma_M = 1.25;
  Read_Stahl_Daten_Text(text, back);
  EXPECT_EQ(back.Stiel_Guete, 11);
  EXPECT_EQ(back.Riegel_Guete, 7);
  EXPECT_EQ(back.Diagonale_Profil, 3);
  // A typed value with more digits than the two decimals is written whole;
  // the slenderness, worked out anew before every use, keeps six decimals.
  EXPECT_EQ(back.Flachstahl_h, 100.126);
  EXPECT_DOUBLE_EQ(back.Schlankheit, 0.862123);
  EXPECT_EQ(back.Knicklinie, 4);
  EXPECT_EQ(back.Hohlprofil_Fertigung, 2);
  EXPECT_EQ(back.Gamma_M, 1.0);
  EXPECT_EQ(Written_Record(dir_ + "/b.txt", back), text);
  // A record without γM (the default, and every older file) reads as 1.1,
  // whatever the record held before.
  r.Gamma_M = 1.1;
  const std::string plain = Written_Record(dir_ + "/c.txt", r);
  EXPECT_NE(plain.find(" 0.685432 1 0\n"), std::string::npos) << plain;
  back.Gamma_M = 1.25;
  Read_Stahl_Daten_Text(plain, back);
  EXPECT_EQ(back.Gamma_M, 1.1);
}

// Files before the current grade list numbered the grades otherwise:
// 3 → 4, 4 → 8, 6 → 9, 8 → 11; every other index stays.
TEST_F(SteelRecordTest, OlderFilesTranslateTheGradesOfAllThreeMembers) {
  const int expected[12] = {0, 1, 2, 4, 8, 5, 9, 7, 11, 9, 10, 11};
  for (int g = 0; g < 12; ++g) {
    Stahl_Daten r;
    r.Nachweistyp = 2;  // must stay: the options are not in the old line
    char line[96];
    std::snprintf(line, sizeof line, "    0 %d %d %d 0 0 0 24.00 0.00 0.00 0.00 2.75 0\n", g, g, g);
    Read_Stahl_Daten_Text(line, r);
    EXPECT_EQ(r.Stiel_Guete, expected[g]) << g;
    EXPECT_EQ(r.Riegel_Guete, expected[g]) << g;
    EXPECT_EQ(r.Diagonale_Guete, expected[g]) << g;
    EXPECT_EQ(r.Nachweistyp, 2);
    EXPECT_DOUBLE_EQ(r.Hoehe, 2.75);
  }
}

TEST_F(SteelRecordTest, CheckOptionsWithoutBucklingGroupAreReadAndGradesTranslated) {
  Stahl_Daten r;
  r.Knicklinie = 3;
  Read_Stahl_Daten_Text("    0 4 6 8 0 0 0 30.00 90.00 8.00 80.00 3.20 1\n"
                        "    0 2 0 0 1 0 1 0 1 1 1 0\n",
                        r);
  EXPECT_EQ(r.Nachweise, 0);
  EXPECT_EQ(r.Nachweistyp, 2);
  EXPECT_EQ(r.Schubspannungen, 0);
  EXPECT_EQ(r.Plastizierung, 0);
  EXPECT_EQ(r.Plastizierung_El750, 1);
  EXPECT_EQ(r.Knicklinie, 3);  // the buckling group was not there
  EXPECT_EQ(r.Stiel_Guete, 8);
  EXPECT_EQ(r.Riegel_Guete, 9);
  EXPECT_EQ(r.Diagonale_Guete, 11);
}

TEST_F(SteelRecordTest, AnEmptyRecordLeavesTheRecordAsItWas) {
  Stahl_Daten r;
  Read_Stahl_Daten_Text("", r);
  Read_Stahl_Daten_Text("\n", r);
  EXPECT_EQ(r.Stiel_Guete, 3);  // not translated to 4
}

// A bracing and a column written to the project sections, read back into
// fresh defaults and written again give the same bytes; the plan width of
// the new bracing is the beam's flange width (IPE400: b = 18 cm).
TEST_F(SteelRecordTest, ProjectSectionsReadAndWrittenStayByteIdentical) {
  Objekt_Eigenschaften p = Default_Eigenschaften();
  p.Material = MAT_STAHL;
  p.Stahl.Hoehe = 2.85;
  p.Stahl.Stiel_Guete = 9;
  p.Stahl.Abminderungsfaktor = 0.6854;
  Create_Wandscheibe(1, 0, 0, 4, 0, p);
  Create_Pendelstuetze(2, 6, 1, p);
  ASSERT_NE(Objekt_List().Kopf, nullptr);
  EXPECT_DOUBLE_EQ(Objekt_List().Kopf->Breite, 0.18);
  Default_Eigenschaften().Stahl.Diagonale_Art = 3;
  const std::string first = Write_Sections();
  EXPECT_NE(first.find(" 3\n    3 3 3 3 0 0 0 30.00 90.00 8.00 80.00 3.20 1\n"), std::string::npos);
  Delete_All_Objects();
  Init_Default_Eigenschaften();
  Read_Sections(first);
  EXPECT_EQ(Default_Eigenschaften().Stahl.Diagonale_Art, 3);
  ASSERT_EQ(Get_Objekt_Count(), 2);
  EXPECT_EQ(Objekt_List().Kopf->Eigenschaften.Stahl.Stiel_Guete, 9);
  EXPECT_DOUBLE_EQ(Objekt_List().Kopf->Eigenschaften.Stahl.Hoehe, 2.85);
  EXPECT_EQ(Write_Sections(), first);
}

// The calculation reaches a steel bracing and a steel column through the
// requests of material code 3 (values as worked in steel_stiffness_test).
TEST_F(SteelRecordTest, RequestsOfTheCalculationReachTheModule) {
  Objekt_Eigenschaften p = Default_Eigenschaften();
  p.Material = MAT_STAHL;
  Create_Wandscheibe(1, 0, 0, 4, 0, p);
  Create_Pendelstuetze(2, 6, 1, p);
  const Objekt& wall = *Objekt_List().Kopf;
  const Objekt& column = *wall.next;
  Steifigkeit_Schalter s;
  Steifigkeit_Werte w;
  ASSERT_TRUE(Request_Steifigkeit(wall, 4.0, 2.5, s, w));
  EXPECT_NEAR(w.C, 16658.4, 0.1);
  EXPECT_NEAR(w.I, 0.0676, 1e-12);
  s.Elastizitaet_Diagonalen = 0;
  s.Elastizitaet_Stiele = 0;
  ASSERT_TRUE(Request_Steifigkeit(wall, 4.0, 2.5, s, w));
  EXPECT_NEAR(w.C, 887250.0, 0.1);
  ASSERT_TRUE(Request_Steifigkeit(column, 0.0, 2.5, s, w));
  EXPECT_EQ(w.E, 210000000.0);
  EXPECT_NEAR(w.A, 0.00845, 1e-12);
  double g = 0;
  ASSERT_TRUE(Request_Eigengewicht(wall, 4.0, 2.5, g));
  EXPECT_NEAR(g, 1.8668, 5e-5);
  ASSERT_TRUE(Request_Eigengewicht(column, 0.0, 2.0, g));
  EXPECT_NEAR(g, 0.00845 * 2.0 * 78.5, 1e-9);
}
