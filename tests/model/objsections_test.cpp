#include "model/objsections.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <regex>
#include <string>
#include <vector>

#include "common/files/kfile.h"
#include "model/holz_daten.h"
#include "model/model_fixture.h"

using namespace kuvo;
using kuvo_test::Model_Test;

namespace {

const char kFrei_Defaults[] =
    "    1 1000.0000 1000.0000 0.6000 0.1333 900.0000\n"
    "    20.0000 60.0000 -60.0000 100.0000 -100.0000 100.0000\n"
    "    -100.0000 200.0000 -200.0000 1 4.0000 0\n";

}  // namespace

class ObjSectionsTest : public Model_Test {
 protected:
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
  // Reads both sections from the text; answers the problems reported.
  std::vector<std::string> Read_Sections(const std::string& text) {
    const std::string path = dir_ + "/in.txt";
    Write_Text_File(path, text);
    FILE* f = KFile_Open(path, "r");
    std::vector<std::string> problems;
    Read_Objects_Sections(f, &problems);
    Read_Material_Section(f, &problems);
    for (const auto& p : Renumber_Invalid_Objects()) problems.push_back(p);
    std::fclose(f);
    return problems;
  }
};

TEST_F(ObjSectionsTest, EmptyModelWritesEndMarkDirectly) {
  EXPECT_EQ(Write_Sections(), std::string("\n#DEFAULTS\n 0\n 1\n 2\n 3\n 4\n") + kFrei_Defaults +
                                  "99 0 1 1 0\n 5\n"
                                  "\n#OBJECTS\n-1\n"
                                  "\n#MATERIAL\n");
  EXPECT_TRUE(Read_Sections(Write_Sections()).empty());
  EXPECT_EQ(Get_Objekt_Count(), 0);
}

TEST_F(ObjSectionsTest, ElementLinesAsWritten) {
  Objekt* w = Add_Wall(1, 0, 0, 5, 0, MAT_FREI, 0.2);
  w->Ankerecke = 2;
  w->Gruppe = 3;
  w->Gruppengroesse = 2;
  w->Eigenschaften.Frei.Gewicht = 2.5;
  Objekt* c = Add_Column(2, 1.5, 2.25, MAT_FREI);
  c->Eigenschaften.Aussteifend = 0;
  const std::string text = Write_Sections();
  EXPECT_NE(text.find("\n#OBJECTS\n"
                      " 1 2 0 3 2 5.000000 0.200000 0.000000 0.000000 0.000000 5.000000 "
                      "0.000000 1 0 4 0\n"
                      " 2 -1 0 0 0 0.000000 0.000000 0.000000 1.500000 2.250000 0.000000 "
                      "0.000000 0 1 4 0\n"
                      "-1\n"),
            std::string::npos);
  EXPECT_NE(text.find("\n#MATERIAL\n1 1 0 4\n    1 1000.0000"), std::string::npos);
  EXPECT_NE(text.find(" 1 2.5000 0\n2 0 1 4\n    1 1000.0000"), std::string::npos);

  // Read back into a fresh model: same elements, outline recomputed.
  Delete_All_Objects();
  EXPECT_TRUE(Read_Sections(text).empty());
  ASSERT_EQ(Get_Objekt_Count(), 2);
  const Objekt* r = Objekt_List().Kopf;
  EXPECT_EQ(r->Nummer, 1);
  EXPECT_EQ(r->Ankerecke, 2);
  EXPECT_EQ(r->Gruppe, 3);
  EXPECT_EQ(r->Eigenschaften.Frei.Gewicht, 2.5);
  EXPECT_DOUBLE_EQ(r->Umriss_y[0], -0.1);
  EXPECT_DOUBLE_EQ(r->Umriss_y[2], 0.1);
  EXPECT_EQ(r->next->Eigenschaften.Stuetze, 1);
  EXPECT_EQ(r->next->Eigenschaften.Aussteifend, 0);
  EXPECT_EQ(r->next->Umriss_x[0], 1.5);
  EXPECT_EQ(Write_Sections(), text);
}

// Records of the material modules pass through unchanged, even where their
// lines look like the markers of the section.
TEST_F(ObjSectionsTest, MaterialRecordsPassThroughUnchanged) {
  const std::string text = std::string(
                               "\n#DEFAULTS\n 0\n    301\n    1 0 1 4 2 0 0 5 5\n 1\n"
                               " 3\n 24.000000 0.000000 0.000000 0\n 0 1 2\n 2\n"
                               " 4\n 20.000000 0 30.000000 30.000000\n 3\n"
                               "    0 3 3 3 0 0 0 30.00 0.00 0.00 0.00 3.20 1\n"
                               "    1 1 1 1 1 1 1 1 1 1 0 1 1 1 1 0 0.000000 0.000000 1 0\n"
                               " 4\n") +
                           kFrei_Defaults +
                           "99 0 1 1 0\n 5\n"
                           "8 0 0 0 1 1 100.000000 100.000000 100.000000\n1 1 1 1\n"
                           "\n#OBJECTS\n"
                           " 1 -1 0 0 0 4.000000 0.240000 0.000000 0.000000 0.000000 4.000000 "
                           "0.000000 1 0 1 0\n"
                           " 2 -1 0 0 0 3.000000 0.100000 90.000000 6.000000 0.000000 6.000000 "
                           "3.000000 1 0 3 0\n"
                           " 3 -1 0 0 0 2.000000 0.100000 90.000000 0.000000 1.000000 0.000000 "
                           "3.000000 1 0 5 0\n"
                           "-1\n"
                           "\n#MATERIAL\n"
                           "1 1 0 1\n 3\n 30.000000 0.000000 0.000000 1\n 2 1 0 1\n"
                           "2 1 0 3\n    0 4 4 4 1 1 1 24.00 0.00 0.00 0.00 2.75 1\n"
                           "3 1 0 5\n8 1 2 0 1 1 120.000000 100.000000 100.000000\n";
  EXPECT_TRUE(Read_Sections(text).empty());
  const Objekt_Eigenschaften& d = Default_Eigenschaften();
  EXPECT_EQ(d.Holz.Satztext, "    301\n    1 0 1 4 2 0 0 5 5\n");
  EXPECT_EQ(d.Mauerwerk.Satztext, " 3\n 24.000000 0.000000 0.000000 0\n 0 1 2\n");
  EXPECT_EQ(d.Stahlbeton.Satztext, " 4\n 20.000000 0 30.000000 30.000000\n");
  EXPECT_EQ(d.Vollholz.Satztext, "8 0 0 0 1 1 100.000000 100.000000 100.000000\n1 1 1 1\n");
  ASSERT_EQ(Get_Objekt_Count(), 3);
  const Objekt* o = Objekt_List().Kopf;
  EXPECT_EQ(o->Eigenschaften.Mauerwerk.Satztext, " 3\n 30.000000 0.000000 0.000000 1\n 2 1 0 1\n");
  EXPECT_DOUBLE_EQ(Get_Eigenschaften_Wanddicke(o->Eigenschaften), 0.30);
  EXPECT_EQ(o->next->Eigenschaften.Stahl.Satztext,
            "    0 4 4 4 1 1 1 24.00 0.00 0.00 0.00 2.75 1\n");
  // Each element keeps the defaults' records of the other materials.
  EXPECT_EQ(o->next->Eigenschaften.Mauerwerk.Satztext, d.Mauerwerk.Satztext);
  EXPECT_DOUBLE_EQ(Get_Eigenschaften_Wanddicke(o->next->next->Eigenschaften), 0.12);  // 120 mm
  EXPECT_EQ(Write_Sections(), text);
}

// A negative number is an element with an invalid number, not the end of the
// list: no element after it is lost, and it gets the smallest free number.
TEST_F(ObjSectionsTest, NegativeNumberDoesNotEndTheList) {
  const std::string text =
      std::string("\n#OBJECTS\n") +
      " 1 -1 0 0 0 2.000000 0.200000 0.000000 0.000000 0.000000 2.000000 0.000000 1 0 4 0\n"
      " -5 -1 0 0 0 2.000000 0.200000 0.000000 0.000000 1.000000 2.000000 1.000000 1 0 4 0\n"
      " 2 -1 0 0 0 2.000000 0.200000 0.000000 0.000000 2.000000 2.000000 2.000000 1 0 4 0\n"
      "-1\n"
      "\n#MATERIAL\n1 1 0 4\n" +
      kFrei_Defaults + "-5 1 0 4\n" + kFrei_Defaults + "2 1 0 4\n" + kFrei_Defaults;
  const auto problems = Read_Sections(text);
  ASSERT_EQ(Get_Objekt_Count(), 3);
  const Objekt* o = Objekt_List().Kopf;
  EXPECT_EQ(o->Nummer, 1);
  EXPECT_EQ(o->next->Nummer, 3);  // 1 and 2 are taken
  EXPECT_EQ(o->next->ya, 1.0);
  EXPECT_EQ(o->next->next->Nummer, 2);
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_EQ(problems[0], "Wand mit der ungültigen Nummer -5 erhält die Nummer 3");
}

// A header line naming another material than the element line: the lines
// up to the next element's header are kept as read, the element is named
// and not calculated (it held the defaults, calculated and printed as
// sound, and so did every element after it); the elements after it read
// their own records. A save writes the lines back as they were read.
TEST_F(ObjSectionsTest, AHeaderNamingAnotherMaterialKeepsItsLinesAndTheRestIsRead) {
  Default_Eigenschaften().Frei.Gewicht = 4.0;
  const std::string masonry_lines = "2 1 0 1\n 3\n 24.0 0 0 0\n";  // names masonry, the element is user-defined
  const std::string text =
      std::string("\n#OBJECTS\n") +
      " 1 -1 0 0 0 2.000000 0.200000 0.000000 0.000000 0.000000 2.000000 0.000000 1 0 4 0\n"
      " 2 -1 0 0 0 2.000000 0.200000 0.000000 0.000000 1.000000 2.000000 1.000000 1 0 4 0\n"
      " 3 -1 0 0 0 2.000000 0.200000 0.000000 0.000000 2.000000 2.000000 2.000000 1 0 4 0\n"
      "-1\n"
      "\n#MATERIAL\n"
      "1 1 0 4\n    1 1 1 1 1 1\n    1 1 1 1 1 1\n    1 1 1 1 7.5 0\n" +
      masonry_lines + "3 1 0 4\n    1 1 1 1 1 1\n    1 1 1 1 1 1\n    1 1 1 1 9.5 0\n";
  const auto problems = Read_Sections(text);
  ASSERT_EQ(Get_Objekt_Count(), 3);
  const Objekt* o = Objekt_List().Kopf;
  EXPECT_EQ(o->Eigenschaften.Frei.Gewicht, 7.5);
  EXPECT_EQ(o->Eigenschaften.Lesefehler, "");
  EXPECT_EQ(o->next->Eigenschaften.Lesefehler,
            "Materialdaten nicht gelesen (Kopfzeile \"2 1 0 1\" statt \"2 1 0 4\")");
  EXPECT_EQ(o->next->next->Eigenschaften.Frei.Gewicht, 9.5);  // its own record
  EXPECT_EQ(o->next->next->Eigenschaften.Lesefehler, "");
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_EQ(problems[0],
            "Lesefehler in Kapitel MATERIAL, Zeile 13, bei Wand 2: Materialdaten nicht gelesen (Kopfzeile \"2 1 0 1\" statt "
            "\"2 1 0 4\") - das Element wird nicht berechnet, bis der Wert berichtigt ist");
  // Saved, element 2's lines come back as read.
  const std::string saved = Write_Sections();
  EXPECT_NE(saved.find(" 1 7.5000 0\n" + masonry_lines + "3 1 0 4\n"), std::string::npos) << saved;
}

// A material outside the list of materials (0 to 5) in an element line: the
// element is named with its line and the range, kept with the code as read
// and not calculated; the record before it is read whole (it was named
// "nicht unverändert lesbar", under the element before), and the lines of
// the element's record are kept as read.
TEST_F(ObjSectionsTest, AMaterialOutsideTheListIsNamedWithItsOwnElement) {
  const std::string element_2 =
      " 2 -1 0 0 0 2.000000 0.200000 0.000000 0.000000 1.000000 2.000000 1.000000 1 0 -1 0\n";
  const std::string text =
      std::string("\n#OBJECTS\n") +
      " 1 -1 0 0 0 2.000000 0.200000 0.000000 0.000000 0.000000 2.000000 0.000000 1 0 4 0\n" + element_2 +
      " 3 -1 0 0 0 2.000000 0.200000 0.000000 0.000000 2.000000 2.000000 2.000000 1 0 4 0\n"
      "-1\n"
      "\n#MATERIAL\n"
      "1 1 0 4\n    1 1 1 1 1 1\n    1 1 1 1 1 1\n    1 1 1 1 7.5 0\n"
      "2 1 0 4\n    1 1 1 1 1 1\n    1 1 1 1 1 1\n    1 1 1 1 8.5 0\n"
      "3 1 0 4\n    1 1 1 1 1 1\n    1 1 1 1 1 1\n    1 1 1 1 9.5 0\n";
  for (const char* material : {"-1", "6", "99"}) {
    std::string project = text;
    std::string line = element_2;
    line.replace(line.rfind(" -1 0"), 5, std::string(" ") + material + " 0");
    project.replace(project.find(element_2), element_2.size(), line);
    const auto problems = Read_Sections(project);
    ASSERT_EQ(Get_Objekt_Count(), 3);
    const Objekt* o = Objekt_List().Kopf;
    EXPECT_EQ(o->Eigenschaften.Frei.Gewicht, 7.5) << material;
    EXPECT_EQ(o->next->Eigenschaften.Material, std::atoi(material));
    EXPECT_EQ(o->next->Eigenschaften.Lesefehler,
              std::string("Material = ") + material + " liegt außerhalb von 0 bis 5");
    EXPECT_EQ(o->next->next->Eigenschaften.Frei.Gewicht, 9.5) << material;
    ASSERT_EQ(problems.size(), 1u) << material;
    EXPECT_EQ(problems[0], std::string("Kapitel OBJECTS, Zeile 4: Wand 2: Material = ") + material +
                               " liegt außerhalb von 0 bis 5 - das Element wird nicht berechnet, bis der Wert "
                               "berichtigt ist");
    // Saved as read: the element line with its material, its record's lines.
    const std::string saved = Write_Sections();
    EXPECT_NE(saved.find(line), std::string::npos) << saved;
    EXPECT_NE(saved.find(" 1 7.5000 0\n2 1 0 4\n    1 1 1 1 1 1\n    1 1 1 1 1 1\n    1 1 1 1 8.5 0\n3 1 0 4\n"),
              std::string::npos)
        << saved;
  }
}

// A timber record its module refuses makes the reader look past the first
// line like the next element's header, to the section's end, for a longer
// record that reads whole. Finding none it comes back to the first cut: the
// user-defined column after it, whose record is read from the file itself,
// gets its own record (before, the file stood at the section's end and the
// column got the defaults, or the next section's first words).
TEST_F(ObjSectionsTest, AFreeRecordAfterARefusedRecordIsReadAsWritten) {
  const Holz_Satzfunktionen before = Get_Holz_Satzfunktionen();
  Holz_Satzfunktionen refusing = before;
  refusing.Lesen = [](const std::string&, Holz_Daten&) { return false; };
  Set_Holz_Satzfunktionen(refusing);
  Default_Eigenschaften().Frei.Gewicht = 4.0;
  const std::string text =
      std::string("\n#OBJECTS\n") +
      " 1 -1 0 0 0 2.000000 0.200000 0.000000 0.000000 0.000000 2.000000 0.000000 1 0 0 0\n"
      " 2 -1 0 0 0 0.000000 0.250000 0.000000 5.000000 5.000000 0.000000 0.000000 1 1 4 0\n"
      " 3 -1 0 0 0 0.000000 0.250000 0.000000 6.000000 5.000000 0.000000 0.000000 1 1 4 0\n"
      "-1\n"
      "\n#MATERIAL\n"
      "1 1 0 0\n    301\n    1 0 1 4 2 0 0 5 5\n"
      "2 1 1 4\n    1 1 1 1 1 1\n    1 1 1 1 1 1\n    1 1 1 1 7.5 0\n"
      "3 1 1 4\n    1 1 1 1 1 1\n    1 1 1 1 1 1\n    1 1 1 1 9.5 0\n"
      "\n#PLATESHEMES 1\n  \"standard\"\n";
  const auto problems = Read_Sections(text);
  Set_Holz_Satzfunktionen(before);
  ASSERT_EQ(Get_Objekt_Count(), 3);
  const Objekt* o = Objekt_List().Kopf;
  EXPECT_EQ(o->next->Eigenschaften.Frei.Gewicht, 7.5);
  EXPECT_EQ(o->next->next->Eigenschaften.Frei.Gewicht, 9.5);
  for (const std::string& p : problems) {
    EXPECT_EQ(p.find("Wand 2"), std::string::npos) << p;
    EXPECT_EQ(p.find("Wand 3"), std::string::npos) << p;
  }
}

// The elements keep the defaults' records; that their own records are not
// there is reported (a damaged keyword would otherwise lose them all).
TEST_F(ObjSectionsTest, MissingMaterialSectionKeepsDefaults) {
  Default_Eigenschaften().Frei.Dicke = 30.0;
  const std::string text =
      "\n#OBJECTS\n"
      " 4 -1 0 0 0 2.000000 0.300000 0.000000 0.000000 0.000000 2.000000 0.000000 1 0 4 0\n"
      "-1\n";
  EXPECT_EQ(Read_Sections(text),
            (std::vector<std::string>{
                "Kapitel MATERIAL fehlt - alle Wände und Stützen erhalten die Voreinstellungen ihres Materials",
                "Lesefehler in Kapitel MATERIAL bei Wand 4: Materialdaten nicht gelesen (es gelten die "
                "Voreinstellungen des Materials) - das Element wird nicht berechnet, bis der Wert berichtigt ist"}));
  ASSERT_EQ(Get_Objekt_Count(), 1);
  EXPECT_EQ(Objekt_List().Kopf->Eigenschaften.Frei.Dicke, 30.0);
  // The substitute is not calculated (it was, and printed as sound).
  EXPECT_EQ(Objekt_List().Kopf->Eigenschaften.Lesefehler,
            "Materialdaten nicht gelesen (es gelten die Voreinstellungen des Materials)");
}

// Where an element's header line should stand in "#MATERIAL" and none does,
// the element keeps the defaults' record (Gewicht 4.0) and is not
// calculated until its sheet is confirmed (it was calculated and printed as
// sound with the substitute); the line where its record should stand is
// named. The section's end marks it and every element after it; the header
// line of a later element marks those before it, and that element reads its
// own record. A save writes no record for a marked element, so that a new
// start marks the same elements again, and the save after it writes the
// same file. A damaged header line costs its own element alone (it marked
// every element after it): the element keeps its lines as read and the
// next element reads its own record.
TEST_F(ObjSectionsTest, ElementsLeftWithTheDefaultsAfterAReadErrorAreNotCalculated) {
  const std::string kNot_Read = "Materialdaten nicht gelesen (es gelten die Voreinstellungen des Materials)";
  const std::string kDamaged_Header = "Materialdaten nicht gelesen (Kopfzeile \"2 1 O 4\" statt \"2 1 0 4\")";
  const std::string objects =
      std::string("\n#OBJECTS\n") +
      " 1 -1 0 0 0 2.000000 0.200000 0.000000 0.000000 0.000000 2.000000 0.000000 1 0 4 0\n"
      " 2 -1 0 0 0 2.000000 0.200000 0.000000 0.000000 1.000000 2.000000 1.000000 1 0 4 0\n"
      " 3 -1 0 0 0 2.000000 0.200000 0.000000 0.000000 2.000000 2.000000 2.000000 1 0 4 0\n"
      "-1\n"
      "\n#MATERIAL\n"
      "1 1 0 4\n    1 1 1 1 1 1\n    1 1 1 1 1 1\n    1 1 1 1 7.5 0\n";
  const std::string record_2 = "2 1 O 4\n    1 1 1 1 1 1\n    1 1 1 1 1 1\n    1 1 1 1 8.5 0\n";
  const std::string record_3 = "3 1 0 4\n    1 1 1 1 1 1\n    1 1 1 1 1 1\n    1 1 1 1 9.5 0\n";
  const auto named = [](int wand, const std::string& why) {
    return "Lesefehler in Kapitel MATERIAL, Zeile 13, bei Wand " + std::to_string(wand) + ": " + why +
           " - das Element wird nicht berechnet, bis der Wert berichtigt ist";
  };
  struct Case {
    const char* what;
    std::string material;  // the lines after element 1's record
    std::string second;    // element 2's reason
    bool third_marked;     // element 3 too
    double third_gewicht;  // element 3's Gewicht
  };
  const std::vector<Case> cases = {
      {"damaged header", record_2 + record_3, kDamaged_Header, false, 9.5},
      {"section ends", "", kNot_Read, true, 4.0},
      {"record 2 missing", record_3, kNot_Read, false, 9.5},
  };
  for (const Case& c : cases) {
    Default_Eigenschaften().Frei.Gewicht = 4.0;
    const auto problems = Read_Sections(objects + c.material);
    ASSERT_EQ(Get_Objekt_Count(), 3) << c.what;
    const auto check = [&](const char* when) {
      const Objekt* o = Objekt_List().Kopf;
      EXPECT_EQ(o->Eigenschaften.Frei.Gewicht, 7.5) << c.what << when;
      EXPECT_EQ(o->Eigenschaften.Lesefehler, "") << c.what << when;
      EXPECT_EQ(o->next->Eigenschaften.Frei.Gewicht, 4.0) << c.what << when;
      EXPECT_EQ(o->next->Eigenschaften.Lesefehler, c.second) << c.what << when;
      EXPECT_EQ(o->next->next->Eigenschaften.Frei.Gewicht, c.third_gewicht) << c.what << when;
      EXPECT_EQ(o->next->next->Eigenschaften.Lesefehler, c.third_marked ? kNot_Read : "") << c.what << when;
    };
    check(" (read)");
    const std::vector<std::string> expected = c.third_marked
                                                  ? std::vector<std::string>{named(2, c.second), named(3, kNot_Read)}
                                                  : std::vector<std::string>{named(2, c.second)};
    EXPECT_EQ(problems, expected) << c.what;
    // Saved: element 2 has no record unless its lines were kept as read,
    // element 3 one only when it read its own.
    const std::string saved = Write_Sections();
    const std::string section = saved.substr(saved.find("#MATERIAL"));
    EXPECT_EQ(section.find("\n2 1 0 4\n"), std::string::npos) << c.what << section;
    EXPECT_EQ(section.find(record_2) != std::string::npos, c.second == kDamaged_Header) << c.what << section;
    EXPECT_EQ(section.find("\n3 1 0 4\n") == std::string::npos, c.third_marked) << c.what << section;
    // The same words, the lines those of the saved file (it holds the
    // defaults' section before the elements).
    const auto without_lines = [](std::vector<std::string> v) {
      for (std::string& m : v) m = std::regex_replace(m, std::regex(", Zeile [0-9]+,"), "");
      return v;
    };
    EXPECT_EQ(without_lines(Read_Sections(saved)), without_lines(problems)) << c.what;
    check(" (new start)");
    EXPECT_EQ(Write_Sections(), saved) << c.what;
  }
}

TEST_F(ObjSectionsTest, DefaultsEndingAfterMarkerFourKeepFlags) {
  Default_Eigenschaften().Vollholz.Satztext = "8 0 0 0 1 1 100.0 100.0 100.0\n";
  const std::string text =
      "\n#DEFAULTS\n 0\n 1\n 2\n 3\n 4\n"
      "    0 500.0 600.0 0.5 0.2 400.0\n"
      "    12.0 50.0 -50.0 90.0 -90.0 80.0\n"
      "    -80.0 150.0 -150.0 1 3.0 0\n"
      "\n#OBJECTS\n-1\n";
  const auto problems = Read_Sections(text);
  const Objekt_Eigenschaften& d = Default_Eigenschaften();
  EXPECT_EQ(d.Frei.Nachweis, 0);
  EXPECT_EQ(d.Frei.k, 500.0);
  EXPECT_EQ(d.Frei.Gewicht, 3.0);
  EXPECT_EQ(d.Material, MAT_MAUERWERK);  // flags kept
  EXPECT_EQ(d.Aussteifend, 1);
  EXPECT_EQ(d.Vollholz.Satztext, "8 0 0 0 1 1 100.0 100.0 100.0\n");
  EXPECT_EQ(problems.size(), 1u);
}

TEST_F(ObjSectionsTest, SameNumberTwiceIsReadInListOrder) {
  const std::string text =
      std::string("\n#OBJECTS\n") +
      " 1 -1 0 0 0 2.000000 0.200000 0.000000 0.000000 0.000000 2.000000 0.000000 1 0 4 0\n"
      " 1 -1 0 0 0 2.000000 0.200000 0.000000 0.000000 5.000000 2.000000 5.000000 1 0 4 0\n"
      "-1\n\n#MATERIAL\n"
      "1 1 0 4\n    1 1 1 1 1 1\n    1 1 1 1 1 1\n    1 1 1 1 1.5 0\n"
      "1 1 0 4\n    1 1 1 1 1 1\n    1 1 1 1 1 1\n    1 1 1 1 2.5 0\n";
  EXPECT_TRUE(Read_Sections(text).empty());
  ASSERT_EQ(Get_Objekt_Count(), 2);
  EXPECT_EQ(Objekt_List().Kopf->Eigenschaften.Frei.Gewicht, 1.5);
  EXPECT_EQ(Objekt_List().Ende->Eigenschaften.Frei.Gewicht, 2.5);
  EXPECT_EQ(Objekt_List().Ende->ya, 5.0);
}

TEST_F(ObjSectionsTest, TruncatedObjectListKeepsWhatWasRead) {
  const std::string text =
      "\n#OBJECTS\n"
      " 1 -1 0 0 0 2.000000 0.200000 0.000000 0.000000 0.000000 2.000000 0.000000 1 0 4 0\n"
      " 2 -1 0 0 0 2.000000 0.200000 0.0";
  const auto problems = Read_Sections(text);
  ASSERT_EQ(Get_Objekt_Count(), 1);
  EXPECT_EQ(Objekt_List().Kopf->Nummer, 1);
  EXPECT_FALSE(problems.empty());
}

// One element line that cannot be read costs that element only: it is left
// out and named with its line, the elements after it are kept, and each
// kept element still gets its own record from "#MATERIAL" (the weights 1.5,
// 2.5, 3.5 tell them apart; the defaults' weight is 4.0).
TEST_F(ObjSectionsTest, AnUnreadableElementLineIsLeftOutAndTheRestKept) {
  Default_Eigenschaften().Frei.Gewicht = 4.0;
  const std::string lines[] = {
      " 1 -1 0 0 0 2.000000 0.200000 0.000000 0.000000 0.000000 2.000000 0.000000 1 0 4 0\n",
      " 2 -1 0 0 0 2.000000 0.200000 0.000000 0.000000 1.000000 2.000000 1.000000 1 0 4 0\n",
      " 3 -1 0 0 0 2.000000 0.200000 0.000000 0.000000 2.000000 2.000000 2.000000 1 0 4 0\n",
  };
  const auto record = [](int n, const char* weight) {
    return std::to_string(n) + " 1 0 4\n    1 1 1 1 1 1\n    1 1 1 1 1 1\n    1 1 1 1 " + weight + " 0\n";
  };
  struct Case {
    int damaged;             // index of the damaged line
    const char* from;        // text replaced in it
    const char* to;
    const char* problem;     // as reported (lines: 1 empty, 2 keyword, 3.. elements)
    std::vector<double> weights;  // of the elements kept, in order
  };
  const Case cases[] = {
      {0, "0.200000", "0.2O0000", "Kapitel OBJECTS, Zeile 3: Wand 1 mit unlesbaren Daten - übergangen", {2.5, 3.5}},
      {1, "0.200000", "0.2O0000", "Kapitel OBJECTS, Zeile 4: Wand 2 mit unlesbaren Daten - übergangen", {1.5, 3.5}},
      {2, "0.200000", "0.2O0000", "Kapitel OBJECTS, Zeile 5: Wand 3 mit unlesbaren Daten - übergangen", {1.5, 2.5}},
      {1, " 1 0 4 0\n", " 1 0\n", "Kapitel OBJECTS, Zeile 4: Wand 2 mit unvollständigen Daten - übergangen", {1.5, 3.5}},
      {1, "2.000000 1.000000 1", "2.000000 nan 1", "Kapitel OBJECTS, Zeile 4: Wand 2: Koordinate ye = nan m liegt außerhalb von -1000000 bis 1000000 m - übergangen", {1.5, 3.5}},
      {1, " 2 -1", " x -1", "Kapitel OBJECTS, Zeile 4: Wand ohne lesbare Nummer - übergangen", {1.5, 3.5}},
      {1, " 1 0 4 0\n", " 1 0 4 7\n", "Kapitel OBJECTS, Zeile 4: Wand 2 mit 7 statt 0 am Zeilenende", {1.5, 2.5, 3.5}},
  };
  for (const Case& c : cases) {
    std::string objects;
    for (int i = 0; i < 3; ++i) {
      std::string l = lines[i];
      if (i == c.damaged) l.replace(l.find(c.from), std::strlen(c.from), c.to);
      objects += l;
    }
    const std::string text = "\n#OBJECTS\n" + objects + "-1\n\n#MATERIAL\n" + record(1, "1.5") + record(2, "2.5") +
                             record(3, "3.5");
    const auto problems = Read_Sections(text);
    ASSERT_EQ(problems.size(), 1u) << c.to;
    EXPECT_EQ(problems[0], c.problem);
    std::vector<double> weights;
    for (const Objekt* o = Objekt_List().Kopf; o != nullptr; o = o->next) weights.push_back(o->Eigenschaften.Frei.Gewicht);
    EXPECT_EQ(weights, c.weights) << c.to;
  }
}

// A column is named as a column ("Stütze 1") by the messages of its element
// line and of its record, a wall as a wall; each of them said "Wand 1" for
// a column. The element line of a user-defined column with 7 at its end, a
// width of -1 m, a coordinate of nan; its record with a weight of
// 200000 kN (above the 1e5 kN of a column).
TEST_F(ObjSectionsTest, AColumnIsNamedAsAColumn) {
  const std::string kColumn = " 1 -1 0 0 0 0.000000 0.000000 0.000000 1.500000 2.250000 0.000000 0.000000 0 1 4 0\n";
  const std::string kRecord = "1 0 1 4\n    1 1000 1000 0.6 0.1 900\n    20 60 -60 100 -100 100\n    -100 200 -200 1 ";
  struct Case {
    const char* from;  // text replaced in the column's element line
    const char* to;
    const char* weight;
    const char* named;  // start of the first message
  };
  const Case cases[] = {
      {" 0 1 4 0\n", " 0 1 4 7\n", "4", "Kapitel OBJECTS, Zeile 3: Stütze 1 mit 7 statt 0 am Zeilenende"},
      {"0.000000 0.000000 1.5", "-1.000000 0.000000 1.5", "4",
       "Kapitel OBJECTS, Zeile 3: Stütze 1: Breite"},
      {"1.500000 2.250000", "1.500000 nan", "4", "Kapitel OBJECTS, Zeile 3: Stütze 1: Koordinate ya = nan m"},
      {"", "", "200000", "Daten frei definierter Elemente der Stütze 1: Gewicht = 200000 kN"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.named);
    Delete_All_Objects();
    std::string line = kColumn;
    if (*c.from != '\0') line.replace(line.find(c.from), std::strlen(c.from), c.to);
    const auto problems = Read_Sections("\n#OBJECTS\n" + line + "-1\n\n#MATERIAL\n" + kRecord + c.weight + " 0\n");
    ASSERT_FALSE(problems.empty());
    EXPECT_EQ(problems[0].rfind(c.named, 0), 0u) << problems[0];
  }
}

// A line that an editor broke in two is one element when the two lines give
// its 16 numbers; the end mark alone ends the list.
TEST_F(ObjSectionsTest, AnElementLineBrokenInTwoIsStillOneElement) {
  const std::string text = std::string() +
      "\n#OBJECTS\n"
      " 1 -1 0 0 0 2.000000 0.200000 0.000000\n"
      " 0.000000 0.000000 2.000000 0.000000 1 0 4 0\n"
      " 2 -1 0 0 0 2.000000 0.200000 0.000000 0.000000 1.000000 2.000000 1.000000 1 0 4 0\n"
      "-1\n\n#MATERIAL\n1 1 0 4\n" +
      std::string(kFrei_Defaults) + "2 1 0 4\n" + kFrei_Defaults;
  EXPECT_TRUE(Read_Sections(text).empty());
  ASSERT_EQ(Get_Objekt_Count(), 2);
  EXPECT_EQ(Objekt_List().Kopf->xe, 2.0);
  EXPECT_EQ(Objekt_List().Ende->ya, 1.0);
}

// A file without "#OBJECTS" is not read whole: the list stays as it was and
// the missing list is reported; a file of nothing but blanks is a new one.
TEST_F(ObjSectionsTest, AMissingElementListIsReportedUnlessTheFileIsEmpty) {
  Add_Wall(7, 0, 0, 1, 0);
  auto problems = Read_Sections("\n#DEFAULTS\n 0\n");
  ASSERT_FALSE(problems.empty());
  EXPECT_EQ(problems.back(), "Kapitel OBJECTS fehlt - keine Wände und Stützen gelesen");
  EXPECT_EQ(Get_Objekt_Count(), 1);  // kept
  EXPECT_TRUE(Read_Sections(" \n\n").empty());
  EXPECT_EQ(Get_Objekt_Count(), 1);
}

// Lines as read one by one: without their line end, the last one also
// without it, an empty line as an empty text, a zero byte kept inside, and a
// long line whole; after the last line there is none.
TEST_F(ObjSectionsTest, TextLinesReadWhole) {
  const std::string long_line(10000, 'z');
  const char head[] = "#MATERIAL\n\n1 1 0 4\n a\0b \n";
  const std::string bytes = std::string(head, sizeof head - 1) + long_line + "\nEnde";
  FILE* f = fmemopen(const_cast<char*>(bytes.data()), bytes.size(), "r");
  ASSERT_NE(f, nullptr);
  const std::vector<std::string> expected = {"#MATERIAL", "", "1 1 0 4", std::string(" a\0b ", 5), long_line, "Ende"};
  std::string line = "alt";
  for (const std::string& want : expected) {
    ASSERT_TRUE(Read_Text_Line(f, line));
    EXPECT_TRUE(line == want) << want.substr(0, 20);
  }
  EXPECT_FALSE(Read_Text_Line(f, line));
  EXPECT_EQ(line, "");
  std::fclose(f);
}

// The comparison of a record read with the record written back. Worked by
// the rule: the same words back are kept unless one of them is no finite
// number although it reads as one (nan, inf, a decimal beyond the largest
// double 1.8e308: 1 with 309 zeros); a word count that differs is not kept;
// a whole number written for another whole number is lost; a real number
// in the writer's form may come back as the writer rounds it.
TEST_F(ObjSectionsTest, RecordKeptAsTheWordsSay) {
  const std::string e300 = "1" + std::string(300, '0');   // 1e300, 301 digits
  const std::string e309 = "1" + std::string(309, '0');   // 1e309: inf
  const std::string d300 = std::string(300, '9');         // 300 digits, finite
  struct Case {
    std::string read, written;
    bool kept;
  };
  const Case cases[] = {
      {" 1 2.500000\n 3\n", " 1 2.500000\n 3\n", true},
      {"", "", true},
      {" 1 inf\n", " 1 inf\n", false},
      {" nan 1\n", " nan 1\n", false},
      {" -nan\n", " -nan\n", false},
      {" 1e999\n", " 1e999\n", false},
      {" " + e300 + "\n", " " + e300 + "\n", true},
      {" " + d300 + "\n", " " + d300 + "\n", true},
      {" " + e309 + "\n", " " + e309 + "\n", false},
      {" 0x1p3 x -\n", " 0x1p3 x -\n", true},  // 8, no number, no number
      {" 1 2\n", " 1 2 3\n", false},
      {" 1 2 3\n", " 1 2\n", false},
      {" 1\t2\n", "1 2", true},
      {" 3\n", " 1\n", false},
      {" 2.5000004\n", " 2.500000\n", true},
      {" 2.6\n", " 2.500000\n", false},
      {" 1 inf\n", " 1 0\n", false},  // a number written where the file held none
      {" 1 x\n", " 1 inf\n", false},
  };
  for (const Case& c : cases) EXPECT_EQ(Record_Kept(c.read, c.written), c.kept) << c.read.substr(0, 40) << "|" << c.written.substr(0, 40);
}

// A record that is not kept is named at the word that changed: its line in
// the record and its place in the line, the word read and the word a save
// would write (the message named no field or place before: "Stahlbetondaten
// der Wand 21 nicht unverändert lesbar - ein Wert ist beschädigt …").
TEST(ObjSections, AChangedRecordIsNamedAtItsWord) {
  struct Case {
    std::string read, written, says;
  } const cases[] = {
      {"  5 2.5\n 7 abc 1\n", "  5 2.5\n 7 0.000000 1\n", "Zeile 2, Wert 2: »abc« wird als »0.000000« gespeichert"},
      {" 1 99\n", " 1 0\n", "Zeile 1, Wert 2: »99« wird als »0« gespeichert"},
      {" 1 nan\n", " 1 nan\n", "Zeile 1, Wert 2: »nan«"},
      {" 1 2 3\n", " 1 2\n", "3 statt 2 Werte"},
      {" 1 2.000000\n", " 1 2.000000\n", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Record_Change_Text(c.read, c.written), c.says) << c.read;
    EXPECT_EQ(Record_Kept(c.read, c.written), c.says.empty()) << c.read;
  }
}

// With the widest field, a word no number field holds is named with the
// reason: wider than the field, or a number of 1e15 or more (a field shows
// it as "ungültig"), whatever short form the record writes it in.
TEST(ObjSections, AWordNoFieldHoldsIsNamedWithItsReason) {
  const std::string w33(33, '1');
  struct Case {
    std::string read, written, says;
  } const cases[] = {
      {" 1 1e30\n", " 1 1e+30\n", "Zeile 1, Wert 2: »1e30« hat mehr als 15 Stellen vor dem Komma, mehr als ein Zahlenfeld zeigt"},
      {"\n 2 -1e15\n", "\n 2 -1e+15\n", "Zeile 2, Wert 2: »-1e15« hat mehr als 15 Stellen vor dem Komma, mehr als ein Zahlenfeld zeigt"},
      {" 999999999999999\n", " 999999999999999.000000\n", ""},
      {" " + w33 + "\n", " " + w33 + "\n", "Zeile 1, Wert 1: »" + w33 + "«, breiter als ein Zahlenfeld (höchstens 32 Zeichen)"},
      {" 1 2.5\n", " 1 2.500000\n", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(Record_Change_Text(c.read, c.written, {}, 32), c.says) << c.read;
}

// The record of a user-defined element is held to the table of its kind
// (model/frei_bereiche.h): a wall's k, A, I, thickness and weight in kN/m,
// a column's section and weight in kN. A value outside its kind's range is
// named, not taken (the element keeps the value it had before reading) and
// the element is not calculated; a value a kind does not use is not looked at.
TEST_F(ObjSectionsTest, UserDefinedValuesAreHeldToTheRangesOfTheirKind) {
  const char* kWall = " 1 -1 0 0 0 2.000000 0.200000 0.000000 0.000000 0.000000 2.000000 0.000000 1 0 4 0\n";
  const char* kColumn = " 1 -1 0 0 0 0.000000 0.000000 0.000000 1.500000 2.250000 0.000000 0.000000 0 1 4 0\n";
  struct Case {
    bool column;
    const char* line1;    // Nachweis k E A I Querschnitt
    const char* line2;    // Dicke H_max H_min qa_max qa_min qe_max
    const char* weight;   // Gewicht (kN/m for a wall, kN for a column)
    const char* named;    // start of the value named, empty when the record is taken
    double Frei_Daten::*field;
    double read;          // the value the element holds afterwards (0: the one before reading)
  };
  const Case cases[] = {
      // A wall's area: 0 <= A <= 100 m²; a column carries no area.
      {false, "1 1000 1000 200 0.1 900", "20 60 -60 100 -100 100", "4", "Fläche A = 200 m²", &Frei_Daten::A, 0},
      {true, "1 1000 1000 200 0.1 900", "20 60 -60 100 -100 100", "4", "", &Frei_Daten::A, 200},
      // Weight: a wall's up to 1e4 kN/m, a column's up to 1e5 kN.
      {false, "1 1000 1000 0.6 0.1 900", "20 60 -60 100 -100 100", "20000", "Gewicht = 20000 kN/m",
       &Frei_Daten::Gewicht, 0},
      {true, "1 1000 1000 0.6 0.1 900", "20 60 -60 100 -100 100", "20000", "", &Frei_Daten::Gewicht, 20000},
      {true, "1 1000 1000 0.6 0.1 900", "20 60 -60 100 -100 100", "200000", "Gewicht = 200000 kN",
       &Frei_Daten::Gewicht, 0},
      // A column's section up to 1e6 cm²; a wall's thickness up to 500 cm.
      {true, "1 1000 1000 0.6 0.1 2000000", "20 60 -60 100 -100 100", "4", "Querschnitt = 2000000 cm²",
       &Frei_Daten::Querschnitt, 0},
      {false, "1 1000 1000 0.6 0.1 900", "600 60 -60 100 -100 100", "4", "Wanddicke = 600 cm",
       &Frei_Daten::Dicke, 0},
      {true, "1 1000 1000 0.6 0.1 900", "600 60 -60 100 -100 100", "4", "", &Frei_Daten::Dicke, 600},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.column ? "Stütze " : "Wand ") + c.line1 + " / " + c.line2 + " / " + c.weight);
    Delete_All_Objects();
    const double before = Default_Eigenschaften().Frei.*c.field;
    const std::string text = std::string("\n#OBJECTS\n") + (c.column ? kColumn : kWall) + "-1\n\n#MATERIAL\n" +
                             (c.column ? "1 0 1 4\n" : "1 1 0 4\n") + "    " + c.line1 + "\n    " + c.line2 +
                             "\n    -100 200 -200 1 " + c.weight + " 0\n";
    const auto problems = Read_Sections(text);
    ASSERT_EQ(Get_Objekt_Count(), 1);
    const Frei_Daten& r = Objekt_List().Kopf->Eigenschaften.Frei;
    EXPECT_EQ(r.*c.field, std::string(c.named).empty() ? c.read : before);
    if (std::string(c.named).empty()) {
      EXPECT_TRUE(problems.empty());
      EXPECT_TRUE(r.Lesefehler.empty());
    } else {
      ASSERT_EQ(problems.size(), 1u);
      // The element named as what it is: a column as "Stütze 1" (it was
      // "der Wand 1" for a column too).
      const std::string element = c.column ? "der Stütze 1: " : "der Wand 1: ";
      EXPECT_EQ(problems[0].rfind("Daten frei definierter Elemente " + element + std::string(c.named) +
                                      " liegt außerhalb von ",
                                  0),
                0u)
          << problems[0];
      EXPECT_NE(problems[0].find(" - das Element wird nicht berechnet, bis der Wert berichtigt ist"),
                std::string::npos);
    }
  }
}

// The defaults' record makes elements of the kind the defaults name ("99
// column material bracing 0"): it is held to that kind's ranges. A wall's
// area A of 200 m² is refused; a column has no area A (its section is in
// cm²), and its weight is in kN: 20000 kN is a column's weight, not a wall's
// 20000 kN/m.
TEST_F(ObjSectionsTest, UserDefinedDefaultsAreHeldToTheRangesOfTheirKind) {
  const double area = Default_Eigenschaften().Frei.A;
  const auto read = [&](const char* kennungen, const char* gewicht) {
    return Read_Sections(std::string("\n#DEFAULTS\n 0\n 1\n 2\n 3\n 4\n") +
                         "    1 1000 1000 200 0.1 900\n    20 60 -60 100 -100 100\n    -100 200 -200 1 " + gewicht +
                         " 0\n" + kennungen + " 5\n8 0 0 0 1 1 100.0 100.0 100.0\n\n#OBJECTS\n-1\n");
  };
  {
    const auto problems = read("99 0 4 1 0\n", "4");
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].rfind("Daten frei definierter Elemente der Voreinstellungen: Fläche A = 200 m² liegt außerhalb von ", 0), 0u)
        << problems[0];
    EXPECT_EQ(Default_Eigenschaften().Frei.A, area);  // not taken
  }
  {
    const auto problems = read("99 1 4 1 0\n", "20000");
    EXPECT_TRUE(problems.empty()) << (problems.empty() ? std::string() : problems[0]);
    EXPECT_EQ(Default_Eigenschaften().Frei.Gewicht, 20000.0);
    EXPECT_EQ(Default_Eigenschaften().Stuetze, 1);
  }
}
