#include "model/project.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "common/files/kfile.h"
#include "model/model_fixture.h"
#include "model/project_settings.h"

using namespace kuvo;
using kuvo_test::Messages;
using kuvo_test::Model_Test;
using kuvo_test::Read_Bytes;
using kuvo_test::Write_Bytes;

namespace {

std::string Fixture(const char* name) {
  return Read_Bytes(std::string(KUVO_SOURCE_DIR) + "/tests/model/project/" + name);
}

}  // namespace

class ProjectTest : public Model_Test {
 protected:
  std::string Project() const { return component_ + ".INP"; }
  // The sections given stand in a project file with an empty element list
  // after them (a file without "#OBJECTS" is not a project file read whole).
  void Load_Text(const std::string& utf8) {
    Write_Text_File(Project(), utf8 + "\n#OBJECTS\n-1\n");
    Read_Project_File();
  }
};

// A model with user-defined walls and columns, sections of other modules and
// chapter comments: load and save give the file byte for byte.
TEST_F(ProjectTest, LoadThenSaveIsByteIdentical) {
  const std::string original = Fixture("HAUS1.INP");
  ASSERT_FALSE(original.empty());
  Write_Bytes(Project(), original);
  Read_Project_File();
  EXPECT_TRUE(Messages().empty());
  ASSERT_EQ(Get_Objekt_Count(), 4);
  const Objekt* o = Objekt_List().Kopf;
  EXPECT_EQ(o->Eigenschaften.Frei.k, 850.0);
  EXPECT_EQ(o->next->Eigenschaften.Frei.Nachweis, 0);
  EXPECT_EQ(o->next->Gruppe, 1);
  EXPECT_EQ(o->next->next->Eigenschaften.Stuetze, 1);
  EXPECT_EQ(o->next->next->Eigenschaften.Frei.V_min_d, -120.0);
  EXPECT_EQ(Default_Eigenschaften().Material, MAT_FREI);
  EXPECT_EQ(Basics().Dachform, 2);
  EXPECT_EQ(Basics().Wind.Windrichtung_aktiv[3], 0);  // third switch of the file: "hinten"
  EXPECT_EQ(Basics().Wind.Wind_R[0], 12.5);
  EXPECT_EQ(Extraloads().Anzahl_EQ, 2.0);
  EXPECT_EQ(Extraloads().EQ_Modus, 1);
  EXPECT_EQ(Extraloads().Brems_Tabelle[0].Wert[2], 3.0);
  EXPECT_EQ(Kapitel_Kommentare()[0].Text.size(), 120u + 3u);  // three umlauts take 2 bytes
  EXPECT_EQ(Kapitel_Kommentare()[3].Text, "Zeile 1\nZeile 2");
  EXPECT_EQ(Kapitel_Kommentare()[3].Drucken, 0);

  ASSERT_TRUE(Save_Project(true));
  EXPECT_EQ(Read_Bytes(Project()), original);
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0].lines[0], "Der aktuelle Datenzustand wurde gesichert.");
  // Saving again without changes writes the same file.
  ASSERT_TRUE(Save_Project(false));
  EXPECT_EQ(Read_Bytes(Project()), original);
  EXPECT_EQ(Messages().size(), 1u);
}

TEST_F(ProjectTest, NewComponentWritesDefaultsAndReadsThemBack) {
  Read_Project_File();  // no file: nothing happens
  EXPECT_TRUE(Messages().empty());
  ASSERT_TRUE(Save_Project(false));
  std::string text;
  ASSERT_TRUE(Read_Text_File(Project(), text));
  EXPECT_EQ(text.substr(0, text.find("\n#DEFAULTS")),
            "#BASICS\n"
            " 1 1 1 1 0 1 1 3 1 1 1 1 1 0 0 0\n"
            " 4.000 2.750 1.000 0.350 0.350 15.000 12.000 30.000\n"
            " 0.670 0.390 60.000 1.000 0.390 3.750 0.180 0.000\n"
            " 0.000 0.000 1\n"
            " 0 0 0 0 1 1 1 1 1 1 1 1 1 1 1 50 0 0 1 5 3.000 1 1 1\n"
            " 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 1\n"
            " 0 5.000000 10.000000 15.000000 0.800000 1.000000 1.150000 0\n"
            "#EXTRALOADS\n"
            " 0 0 0 1 2 2 2 1 1 1 0 5 2 2.00 2.00 1\n"
            " 0 0 0 0 0 1 1 1 1 1.00 1.00 0.00 4.00 0.00 0.00 0.00 0.00 1 2 1 0 1 0 0.000 "
            "0.000 0.000 0.000 0.000 1 2 0\n");
  EXPECT_NE(text.find("\nGLOBALUSERTEXT 1\n1\nTXB0\n1\nTXB0\n"), std::string::npos);
  const std::string first = Read_Bytes(Project());
  Reset_Project_Data();
  Read_Project_File();
  ASSERT_TRUE(Save_Project(false));
  EXPECT_EQ(Read_Bytes(Project()), first);
}

// An older file ends "#BASICS" after the nine splitting switches with a 0:
// the later fields keep their values.
TEST_F(ProjectTest, OlderBasicsStopAtZeroMark) {
  Basics().Platten_Steifigkeit = {40.0, 10.0, 5.0};
  Basics().Norm = 0;
  Basics().Wind.Profil_q[2] = 1.1;
  Load_Text(
      "#BASICS\n"
      " 1 0 1 0 0 3 2 4 0 0 0 1 2 1 1 0\n"
      " 3.500 2.500 0.500 0.200 0.300 20.000 10.000 25.000\n"
      " 0.700 0.470 350.000 1.000 0.470 4.000 0.240 1.000\n"
      " 2.000 45.000 1\n"
      " 0 0 0 0 1 1 0 1 1 1 1 1 1 0 0\n");
  EXPECT_TRUE(Messages().empty());
  const Basics_Daten& b = Basics();
  EXPECT_EQ(b.Wind.Windrichtung_aktiv[1], 0);
  EXPECT_EQ(b.Dachform, 3);
  EXPECT_EQ(b.Wand_Bearbeitung, 2);
  EXPECT_EQ(b.Hoehe_Wand, 2.5);
  EXPECT_EQ(b.Lx, 20.0);
  EXPECT_EQ(b.Wind.Hoehe_ueber_NN, 350.0);
  EXPECT_EQ(b.Verdrehen_Winkel, 45.0);
  EXPECT_EQ(b.Aufteilung_Schalter[1], 0);
  EXPECT_EQ(b.Aufteilung_Schalter[8], 0);
  EXPECT_EQ(b.Platten_Steifigkeit[0], 40.0);  // kept
  EXPECT_EQ(b.Norm, 0);
  EXPECT_EQ(Get_Design_Code(), 0);
  EXPECT_EQ(Get_Last_Read_Design_Code(), 0);
  EXPECT_EQ(b.Wind.Profil_q[2], 1.1);
}

struct Mode_Case {
  const char* section;
  int imperf_mode;
  int eq_mode;
  int storeys;
};

// Without the modes in the file, a mode is "manuell" (1) when its table has
// rows and "keine" (0) otherwise.
TEST_F(ProjectTest, ExtraloadsModesOfOlderFiles) {
  const Mode_Case cases[] = {
      {"#EXTRALOADS\n 0 0 3 1 2 2 2 0\n"
       " 1 0 0 0 0\n 2 0 0 0 0\n 3 0 0 0 0\n",
       1, 0, 0},
      {"#EXTRALOADS\n 2 0 0 1 2 2 2 1 1 0\n"
       " 1 1 1 1 3\n 2 2 2 2 3\n",
       0, 1, 2},
      {"#EXTRALOADS\n 0 0 0 1 2 2 2 0\n", 0, 0, 0},
  };
  for (const auto& c : cases) {
    Reset_Project_Data();
    Messages().clear();
    Load_Text(c.section);
    EXPECT_TRUE(Messages().empty()) << c.section;
    EXPECT_EQ(Extraloads().Imperf_Modus, c.imperf_mode) << c.section;
    EXPECT_EQ(Extraloads().EQ_Modus, c.eq_mode) << c.section;
    EXPECT_EQ(Get_Anzahl_Geschosse(), c.storeys) << c.section;
  }
  Reset_Project_Data();
  Load_Text("#EXTRALOADS\n 0 0 3 1 2 2 2 0\n 1 0 0 0 0\n 2 0 0 0 0\n 3 0 0 0 0\n");
  EXPECT_EQ(Extraloads().Imperf_Tabelle[2].Wert[0], 3.0);
}

// Counts above the 20 rows of a table are bounded: the table is not overrun,
// the rows of the next table are still found, and the cut is reported.
TEST_F(ProjectTest, RowCountsAreBoundedToTheTables) {
  std::string text = "#EXTRALOADS\n 25 1 0 1 2 2 2 0\n";
  for (int i = 1; i <= 25; ++i) text += " " + std::to_string(i) + " 0 0 0 0\n";
  text += " 99 98 97 96 95\n";
  Load_Text(text);
  EXPECT_EQ(Extraloads().Anzahl_EQ, 20.0);
  EXPECT_EQ(Extraloads().EQ_Tabelle[19].Wert[0], 20.0);
  EXPECT_EQ(Extraloads().Anzahl_Brems, 1.0);
  EXPECT_EQ(Extraloads().Brems_Tabelle[0].Wert[0], 99.0);
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0].title, "Fehler");

  Reset_Project_Data();
  Messages().clear();
  Load_Text("#EXTRALOADS\n -3 0 0 1 2 2 2 0\n");
  EXPECT_EQ(Extraloads().Anzahl_EQ, 0.0);
  EXPECT_EQ(Messages().size(), 1u);
}

// A truncated file loads what it can, reports the rest and is not written.
TEST_F(ProjectTest, TruncatedFileLoadsWhatItCanAndStaysUntouched) {
  const std::string original = Fixture("HAUS1.INP");
  const std::size_t cut = original.find(" 3 -1 1 1 2");
  ASSERT_NE(cut, std::string::npos);
  const std::string truncated = original.substr(0, cut + 20);
  Write_Bytes(Project(), truncated);
  Read_Project_File();
  EXPECT_EQ(Get_Objekt_Count(), 2);
  EXPECT_EQ(Objekt_List().Ende->Nummer, 2);
  EXPECT_EQ(Basics().Dachform, 2);
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0].title, "Fehler");
  EXPECT_EQ(Read_Bytes(Project()), truncated);
}

// The save writes a temporary file and renames it over the project file only
// when complete; a failure is reported and leaves what was there.
TEST_F(ProjectTest, FailedSaveIsReportedAndLeavesNoTrace) {
  std::filesystem::create_directory(Project());  // the name is taken by a folder
  Add_Wall(1, 0, 0, 1, 0);
  EXPECT_FALSE(Save_Project(true));
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0].title, "Fehler");
  EXPECT_TRUE(std::filesystem::is_directory(Project()));
  int files = 0;
  for (const auto& e : std::filesystem::directory_iterator(dir_)) {
    (void)e;
    ++files;
  }
  EXPECT_EQ(files, 1);  // no temporary file left behind

  Set_Project_Component(dir_ + "/missing/HAUS1");
  Messages().clear();
  EXPECT_FALSE(Save_Project(false));
  EXPECT_EQ(Messages().size(), 1u);
}

TEST_F(ProjectTest, PlanPictureOnlyWithMoreThanTwoElements) {
  Add_Wall(1, 0, 0, 10, 0);
  Add_Column(2, 0, 5);
  ASSERT_TRUE(Save_Project(false));
  EXPECT_FALSE(std::filesystem::exists(component_ + ".msk"));
  Add_Column(3, 10, 5);
  ASSERT_TRUE(Save_Project(false));
  EXPECT_TRUE(std::filesystem::exists(component_ + ".msk"));
}

TEST_F(ProjectTest, SectionsOfOtherModulesFollowTheirRegisteredOwners) {
  static int reads = 0;
  Register_Project_Section(
      "#PRINTPROPS", [](FILE*) { ++reads; },
      [](FILE* f) { std::fprintf(f, "#PRINTPROPS\n 7\n"); });
  Load_Text("#PRINTPROPS\n 1 1\n");
  EXPECT_EQ(reads, 1);
  ASSERT_TRUE(Save_Project(false));
  std::string text;
  Read_Text_File(Project(), text);
  EXPECT_NE(text.find("#PRINTPROPS\n 7\n"), std::string::npos);
  Register_Project_Section("#PRINTPROPS", nullptr, nullptr);
}

// A registered writer that puts empty lines before its keyword keeps them:
// the section before it does not take them over, so saving again does not
// add empty lines.
TEST_F(ProjectTest, EmptyLinesOfARegisteredWriterDoNotGrow) {
  Register_Project_Section(
      "ACTIV_NADNAME", [](FILE*) {},
      [](FILE* f) { std::fprintf(f, "\n\nACTIV_NADNAME\n«Deutschland»\n"); });
  Load_Text("MAS-RASTER 0\n 1.0 1.0\n\n\nACTIV_NADNAME\n«Deutschland»\n");
  ASSERT_TRUE(Save_Project(false));
  const std::string first = Read_Bytes(Project());
  EXPECT_NE(first.find("MAS-RASTER 0\n 1.0 1.0\n\n\nACTIV_NADNAME\n"), std::string::npos);
  Read_Project_File();
  ASSERT_TRUE(Save_Project(false));
  EXPECT_EQ(Read_Bytes(Project()), first);
  Register_Project_Section("ACTIV_NADNAME", nullptr, nullptr);
}

TEST_F(ProjectTest, ProjectFileThatCannotBeReadIsReported) {
  std::filesystem::create_directory(Project());
  Read_Project_File();
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0].title, "Fehler");
}

// The first save after a read that was not complete asks; "no" writes
// nothing, "yes" keeps the file as it was in ".bak" (".bak2" when that name
// is taken) and later saves do not ask again. A file read whole, and a new
// component, are saved without a question.
TEST_F(ProjectTest, FirstSaveAfterAnIncompleteReadAsksAndKeepsTheFile) {
  struct Case {
    const char* what;
    std::string bytes;
    Project_Read_State state;
  };
  const std::string whole = Fixture("HAUS1.INP");
  const Case cases[] = {
      {"not a project file", "Hallo\n", Project_Read_State::Unrecognised},
      {"UTF-16", std::string("#\0B\0A\0S\0I\0C\0S\0\n\0", 16), Project_Read_State::Unrecognised},
      {"cut in the element list", whole.substr(0, whole.find(" 3 -1 1 1 2") + 20), Project_Read_State::Partial},
      {"#BASICS with 3.5 in a switch", "#BASICS\n 1 1 3.5 1\n\n#OBJECTS\n-1\n", Project_Read_State::Partial},
      {"#BASICS with nan in a height", "#BASICS\n 1 1 1 1 0 1 1 3 1 1 1 1 1 0 0 0\n nan 2.75\n\n#OBJECTS\n-1\n",
       Project_Read_State::Partial},
      {"#OBJECTS twice", "\n#OBJECTS\n-1\n\n#OBJECTS\n-1\n", Project_Read_State::Partial},
      {"whole", whole, Project_Read_State::Complete},
  };
  for (const Case& c : cases) {
    Reset_Project_Data();
    Delete_All_Objects();
    for (const char* bak : {".bak", ".bak2"}) std::filesystem::remove(Project() + bak);
    Write_Bytes(Project(), c.bytes);
    Read_Project_File();
    EXPECT_EQ(Get_Project_Read_State(), c.state) << c.what;
    if (c.state == Project_Read_State::Complete) {
      Messages().clear();
      EXPECT_TRUE(Save_Project(false)) << c.what;
      EXPECT_TRUE(Messages().empty()) << c.what;
      EXPECT_FALSE(std::filesystem::exists(Project() + ".bak")) << c.what;
      continue;
    }
    Messages().clear();
    kuvo_test::Answer_Yes() = false;
    EXPECT_FALSE(Save_Project(false)) << c.what;
    ASSERT_EQ(Messages().size(), 1u) << c.what;
    EXPECT_TRUE(Messages()[0].question);
    EXPECT_EQ(Messages()[0].title, "Nachfrage");
    EXPECT_EQ(Messages()[0].lines.back(), "Der bisherige Inhalt bleibt als " + Project() + ".bak erhalten.");
    EXPECT_TRUE(Read_Bytes(Project()) == c.bytes) << c.what;
    EXPECT_FALSE(std::filesystem::exists(Project() + ".bak")) << c.what;

    Write_Bytes(Project() + ".bak", "older copy");  // the name is taken
    kuvo_test::Answer_Yes() = true;
    EXPECT_TRUE(Save_Project(false)) << c.what;
    EXPECT_EQ(Read_Bytes(Project() + ".bak"), "older copy") << c.what;
    EXPECT_TRUE(Read_Bytes(Project() + ".bak2") == c.bytes) << c.what;
    EXPECT_EQ(Get_Project_Read_State(), Project_Read_State::Complete) << c.what;
    Messages().clear();
    EXPECT_TRUE(Save_Project(false)) << c.what;  // no second question
    EXPECT_TRUE(Messages().empty()) << c.what;
    kuvo_test::Answer_Yes() = false;
  }
  // A new component: nothing to ask about.
  std::filesystem::remove(Project());
  Reset_Project_Data();
  Read_Project_File();
  Messages().clear();
  EXPECT_TRUE(Save_Project(false));
  EXPECT_TRUE(Messages().empty());
}

// A code out of its range (an index into the wind zones, terrains, roof
// shapes, earthquake zones ...) is not taken: the field keeps its value and
// the code is named with its section.
TEST_F(ProjectTest, CodesOutOfTheirRangeAreReportedAndNotTaken) {
  struct Case {
    const char* text;
    const char* problem;
  };
  const Case cases[] = {
      {"#BASICS\n 1 1 1 1 0 1 7 3 1 1 1 1 1 0 0 0\n 4 2.75 1 0.35 0.35 15 12 30\n"
       " 0.67 0.39 60 1 0.39 3.75 0.18 0\n 0 0 0\n",
       "Kapitel BASICS: Windzone 7 nicht im Bereich 0 bis 3 - es bleibt 1"},
      {"#BASICS\n 1 1 1 1 0 11 1 3 1 1 1 1 1 0 0 0\n 4 2.75 1 0.35 0.35 15 12 30\n"
       " 0.67 0.39 60 1 0.39 3.75 0.18 0\n 0 0 0\n",
       "Kapitel BASICS: Dachform 11 nicht im Bereich 0 bis 10 - es bleibt 1"},
      {"#EXTRALOADS\n 0 0 0 1 2 2 2 1 1 1 0 5 2 2.00 2.00 1\n 2 3 0 0 0 1 1 1 1 1.00 1.00 0.00 4.00 0 0 0 0 0\n",
       "Kapitel EXTRALOADS: Erdbebenzone 3 nicht im Bereich 0 bis 2 - es bleibt 0"},
  };
  for (const Case& c : cases) {
    Reset_Project_Data();
    Load_Text(c.text);
    EXPECT_EQ(Get_Project_Read_State(), Project_Read_State::Partial) << c.text;
    ASSERT_FALSE(Get_Project_Read_Problems().empty()) << c.text;
    EXPECT_EQ(Get_Project_Read_Problems().front(), c.problem);
  }
  EXPECT_EQ(Basics().Dachform, 1);
  EXPECT_EQ(Extraloads().EQ_Zone, 0);
  EXPECT_EQ(Extraloads().EQ_Modus, 2);  // the rest of the line is taken
}

// A number of "#BASICS" or "#EXTRALOADS" outside its field's range (the
// same table the pages use) is not taken: the field keeps its value, the
// value is named with its field and range, and the read is partial (the
// user is asked before the file is saved over). Line 2 holds the heights
// h_oben, h, h_unten, ox, oy, Lx, Ly and the roof pitch.
TEST_F(ProjectTest, NumbersOutOfTheirRangeAreReportedAndNotTaken) {
  struct Case {
    const char* text;
    const char* problem;
  };
  const char* const kLine1 = "#BASICS\n 1 1 1 1 0 1 1 3 1 1 1 1 1 0 0 0\n";
  const char* const kLine3 = " 0.67 0.39 60 1 0.39 3.75 0.18 0\n 0 0 0\n";
  const std::string storey_negative = std::string(kLine1) + " 4 -0.001 1 0.35 0.35 15 12 30\n" + kLine3;
  const std::string storey_zero = std::string(kLine1) + " 4 0 1 0.35 0.35 15 12 30\n" + kLine3;
  const std::string q_ref = std::string(kLine1) + " 4 2.75 1 0.35 0.35 15 12 30\n" +
                            " 0.67 0.39 60 1 1000000000 3.75 0.18 0\n 0 0 0\n";
  const std::string share = std::string(kLine1) + " 4 2.75 1 0.35 0.35 15 12 30\n" +
                            " 0.67 0.39 60 1 0.39 3.75 0.18 0\n 0 0 1\n 0 0 0 0 1 1 1 1 1 1 1 1 1 1 1 120 0 0 0\n";
  const Case cases[] = {
      {storey_negative.c_str(),
       "Kapitel BASICS, Wert Höhe der Wandscheiben = -0.001 m muss größer als 0 und höchstens 100 m sein - es bleibt 2.75"},
      {storey_zero.c_str(),
       "Kapitel BASICS, Wert Höhe der Wandscheiben = 0 m muss größer als 0 und höchstens 100 m sein - es bleibt 2.75"},
      {q_ref.c_str(),
       "Kapitel BASICS, Wert wirksamer Basisgeschwindigkeitsdruck q_ref,eff = 1000000000 kN/m² muss größer als 0 "
       "und höchstens 10 kN/m² sein - es bleibt 0.39"},
      {share.c_str(), "Kapitel BASICS, Wert Anteil p = 120 % liegt außerhalb von 0 bis 100 % - es bleibt 50"},
      // An earthquake row of "manuell" with a negative height h.
      {"#EXTRALOADS\n 1 0 0 1 2 2 2 1 1 1 0 5 2 2.00 2.00 1\n 1 0 0 0 0 1 1 1 1 1.00 1.00 0.00 4.00 0 0 0 0 0\n"
       " 1.000 2.000 3.000 4.000 -5.000\n",
       "Kapitel EXTRALOADS, Zeile 4, Wert Höhe h = -5 m liegt außerhalb von 0 bis 1000 m - es bleibt 0"},
  };
  for (const Case& c : cases) {
    Reset_Project_Data();
    Load_Text(c.text);
    EXPECT_EQ(Get_Project_Read_State(), Project_Read_State::Partial) << c.text;
    ASSERT_FALSE(Get_Project_Read_Problems().empty()) << c.text;
    EXPECT_EQ(Get_Project_Read_Problems().front(), c.problem);
  }
  // The last case: the row's other values are taken, its height not.
  EXPECT_EQ(Extraloads().EQ_Tabelle[0].Wert[0], 1.0);
  EXPECT_EQ(Extraloads().EQ_Tabelle[0].Wert[4], 0.0);
  EXPECT_EQ(Basics().Hoehe_Wand, 2.75);
}

// A value typed with more decimals than the section's format is written
// exactly and read back as typed; the usual values keep their format.
TEST_F(ProjectTest, TypedValuesAreWrittenAsTyped) {
  Reset_Project_Data();
  Basics().Hoehe_Wand = 2.7555;
  Basics().Platten_Steifigkeit[0] = 33.3;
  Extraloads().phi_x = 2.125;
  ASSERT_TRUE(Save_Project(false));
  std::string text;
  ASSERT_TRUE(Read_Text_File(Project(), text));
  EXPECT_NE(text.find(" 4.000 2.7555 1.000 "), std::string::npos) << text;
  EXPECT_NE(text.find(" 1 33.3 0 0 1 5 3.000 1 1 1"), std::string::npos) << text;
  EXPECT_NE(text.find(" 2.125 2.00 1\n"), std::string::npos) << text;
  Reset_Project_Data();
  Read_Project_File();
  EXPECT_EQ(Basics().Hoehe_Wand, 2.7555);
  EXPECT_EQ(Basics().Platten_Steifigkeit[0], 33.3);
  EXPECT_EQ(Extraloads().phi_x, 2.125);
}
