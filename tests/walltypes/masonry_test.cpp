#include "walltypes/masonry/mauerwerk.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "common/field_range.h"
#include "common/files/kfile.h"
#include "common/qdl/qdl_scene.h"
#include "model/model_fixture.h"
#include "model/objsections.h"
#include "model/project.h"
#include "walltypes/requests.h"
#include "walltypes/check_context.h"

using namespace kuvo;
using kuvo_test::Model_Test;

namespace {

// The record's lines as the writer puts them, with the project's all-walls
// option as the model hands it.
std::string Record_Text(const Mauerwerk_Daten& rec) {
  char buffer[8192] = {};
  FILE* f = fmemopen(buffer, sizeof buffer, "w");
  Write_Mauerwerk_Daten(f, rec, Basics().Mauerwerk_Wandmittelachse);
  std::fclose(f);
  return buffer;
}

bool Read_Text(const std::string& text, Mauerwerk_Daten& rec, int pier = -1) {
  std::string copy = text;
  FILE* f = fmemopen(copy.data(), copy.size(), "r");
  const bool ok = Read_Mauerwerk_Daten(f, rec, Basics().Mauerwerk_Wandmittelachse, pier);
  std::fclose(f);
  return ok;
}

// The options lines of a record (between the geometry line and the weight
// line).
std::string Options_Lines(const Mauerwerk_Daten& rec) {
  const std::string text = Record_Text(rec);
  const size_t begin = text.find('\n', text.find('\n') + 1) + 1;
  const size_t end = text.rfind('\n', text.size() - 2) + 1;
  return text.substr(begin, end - begin);
}

// Free parameters: E 5100 MN/m², G 2125 MN/m², γ 18 kN/m³ and strengths of
// a solid clay masonry (fk 5.1, fbk 12, fbz 0.4, fvk0 0.22 MN/m²).
Mauerwerk_Daten Free_Record() {
  Mauerwerk_Daten r;
  Init_Mauerwerk_Defaults(&r);
  Stab_MwkOps ops = Get_Mauerwerk_Optionen(r);
  ops.Freie_Parameter = 1;
  ops.fk = 5.1;
  ops.fb = 12.0;
  ops.fbt = 0.4;
  ops.fvk0 = 0.22;
  ops.E = 5100.0;
  Set_Mauerwerk_Optionen(r, ops);
  r.G_Modul = 2125.0;
  r.Wichte = 18.0;
  return r;
}

}  // namespace

class MasonryTest : public Model_Test {
 protected:
  void SetUp() override {
    Model_Test::SetUp();
    Basics().Norm = 0;  // DIN 1053-100: no annex block needed
    Init_Default_Eigenschaften();  // derived under the design code of the test
    Basics().Mauerwerk_Wandmittelachse = 1;
  }
};

TEST_F(MasonryTest, DefaultsOfANewWall) {
  Mauerwerk_Daten r;
  r.Dicke = 11.5;
  Init_Mauerwerk_Defaults(&r);
  const Stab_MwkOps ops = Get_Mauerwerk_Optionen(r);
  EXPECT_EQ(r.Dicke, 24.0);
  EXPECT_EQ(r.Pfeiler_b, 36.0);
  EXPECT_EQ(r.Pfeiler_d, 36.0);
  EXPECT_EQ(r.Wichte, 18.0);
  EXPECT_EQ(ops.Steinsorte, 0);
  EXPECT_EQ(ops.Lochbild, 2);
  EXPECT_EQ(ops.Festigkeitsklasse, 6);
  EXPECT_EQ(ops.Moertelgruppe, 4);
  EXPECT_EQ(ops.Nw_Exzentrizitaet, 1);
  EXPECT_EQ(ops.Nw_Druck, 1);
  EXPECT_EQ(ops.Nw_Schub, 1);
  EXPECT_EQ(ops.Nw_Knicken, 1);
  EXPECT_EQ(ops.Zug_ignorieren, 0);
  EXPECT_EQ(ops.phi_Ende, -1.0);
  // G of the classification: G = E / (2·(1 + ν)), stored in MN/m².
  double E = 0, G = 0;
  ASSERT_EQ(Get_Mauerwerk_Moduln(ops, &E, &G), 1);
  EXPECT_GT(G, 0.0);
  EXPECT_DOUBLE_EQ(r.G_Modul, G * 0.001);
}

TEST_F(MasonryTest, NewElementsOfTheModelAreMasonryWithTheDefaults) {
  Init_Default_Eigenschaften();
  const Objekt_Eigenschaften& d = Default_Eigenschaften();
  EXPECT_EQ(d.Material, MAT_MAUERWERK);
  EXPECT_EQ(d.Mauerwerk.Dicke, 24.0);
  EXPECT_DOUBLE_EQ(Get_Eigenschaften_Wanddicke(d), 0.24);
}

TEST_F(MasonryTest, RecordReadAndWrittenStaysByteIdentical) {
  Mauerwerk_Daten r = Free_Record();
  r.Dicke = 17.5;
  r.Pfeiler_b = 49.0;
  Basics().Mauerwerk_Wandmittelachse = 0;
  const std::string first = Record_Text(r);
  Mauerwerk_Daten back;
  Basics().Mauerwerk_Wandmittelachse = 1;
  ASSERT_TRUE(Read_Text(first, back));
  EXPECT_EQ(Basics().Mauerwerk_Wandmittelachse, 0);
  EXPECT_EQ(back.Dicke, 17.5);
  EXPECT_EQ(back.Pfeiler_b, 49.0);
  EXPECT_EQ(Record_Text(back), first);
  // Typed masonry: the derived values come back the same.
  Mauerwerk_Daten typed;
  Init_Mauerwerk_Defaults(&typed);
  Check_Mauerwerk_Eingabe(typed, 0, 1, nullptr);
  Check_Mauerwerk_Eingabe(typed, 1, 1, nullptr);
  const std::string t1 = Record_Text(typed);
  ASSERT_TRUE(Read_Text(t1, back));
  EXPECT_EQ(Record_Text(back), t1);
  EXPECT_EQ(t1.substr(0, 3), " 3\n");
}

TEST_F(MasonryTest, ProjectFileSectionsPassThroughUnchanged) {
  Objekt* w = Add_Wall(1, 0, 0, 5, 0, MAT_MAUERWERK, 0.175);
  w->Eigenschaften.Mauerwerk = Free_Record();
  w->Eigenschaften.Mauerwerk.Dicke = 17.5;
  Objekt* p = Add_Column(2, 3, 4, MAT_MAUERWERK);
  Init_Mauerwerk_Defaults(&p->Eigenschaften.Mauerwerk);
  p->Eigenschaften.Mauerwerk.Pfeiler_b = 24.0;
  Check_Mauerwerk_Eingabe(p->Eigenschaften.Mauerwerk, 1, 1, nullptr);  // as the page leaves it
  const std::string first = Write_Sections();
  Init_Default_Eigenschaften();
  EXPECT_TRUE(Read_Sections(first).empty());
  EXPECT_EQ(Write_Sections(), first);
  ASSERT_NE(Objekt_List().Kopf, nullptr);
  EXPECT_DOUBLE_EQ(Get_Eigenschaften_Wanddicke(Objekt_List().Kopf->Eigenschaften), 0.175);
}

// The all-walls option belongs to the project and is written in every
// masonry record: the defaults' (24 cm), wall 1's (17.5 cm) and wall 2's
// (30 cm), in that order in the file. A file whose records disagree (wall 2
// "0", the others "1") gives the option of the record read last, wall 2's
// 0; the file written back holds 0 in every record and is otherwise the file
// read, and it reads and writes again byte for byte.
TEST_F(MasonryTest, AllWallsOptionIsTheLastRecordReadAndIsWrittenBack) {
  Objekt* a = Add_Wall(1, 0, 0, 5, 0, MAT_MAUERWERK, 0.175);
  a->Eigenschaften.Mauerwerk = Free_Record();
  a->Eigenschaften.Mauerwerk.Dicke = 17.5;
  Objekt* b = Add_Wall(2, 0, 3, 5, 3, MAT_MAUERWERK, 0.30);
  b->Eigenschaften.Mauerwerk = Free_Record();
  b->Eigenschaften.Mauerwerk.Dicke = 30.0;
  Basics().Mauerwerk_Wandmittelachse = 1;
  const std::string all_1 = Write_Sections();
  // The geometry lines: thickness, pier width and depth, then the option.
  std::vector<size_t> option_at;
  for (const char* dicke : {" 24.000000", " 17.500000", " 30.000000"}) {
    const std::string line = std::string(dicke) + " 36.000000 36.000000 ";
    const size_t at = all_1.find(line + "1\n");
    ASSERT_NE(at, std::string::npos) << dicke << all_1;
    option_at.push_back(at + line.size());
  }
  ASSERT_TRUE(std::is_sorted(option_at.begin(), option_at.end()));  // wall 2's record is read last
  std::string mixed = all_1;
  mixed[option_at[2]] = '0';
  std::string all_0 = mixed;
  for (size_t at : option_at) all_0[at] = '0';

  Delete_All_Objects();
  Basics().Mauerwerk_Wandmittelachse = 1;
  EXPECT_TRUE(Read_Sections(mixed).empty());
  EXPECT_EQ(Basics().Mauerwerk_Wandmittelachse, 0);
  EXPECT_EQ(Write_Sections(), all_0);

  Delete_All_Objects();
  Basics().Mauerwerk_Wandmittelachse = 1;
  EXPECT_TRUE(Read_Sections(all_0).empty());
  EXPECT_EQ(Basics().Mauerwerk_Wandmittelachse, 0);
  EXPECT_EQ(Write_Sections(), all_0);
}

// The options of a record are read under the project's code as #BASICS
// set it before the records, not under the code of an earlier project or of
// the program's start. A record with the DIN 1053-100 switches k_A = 1.1 and
// the 5 % rule for node moments on keeps them in a DIN project; in a
// Eurocode project they are cleared (EN 1996: k_A from the engine, no 5 %
// rule): k_A = 0, rule 0.
TEST_F(MasonryTest, OptionsAreReadUnderTheProjectsCode) {
  Mauerwerk_Daten written;
  Init_Mauerwerk_Defaults_geprueft(written);
  Stab_MwkOps ops = Get_Mauerwerk_Optionen(written);
  ops.k_A = 1.1;
  ops.Knotenmomente_5Prozent = 1;
  Set_Mauerwerk_Optionen(written, ops);
  const std::string text = Record_Text(written);  // written under DIN

  struct Fall {
    int norm;
    double k_A;
    int regel;
  };
  for (const Fall& f : {Fall{0, 1.1, 1}, Fall{1, 0.0, 0}, Fall{0, 1.1, 1}}) {
    SCOPED_TRACE(f.norm);
    Basics().Norm = f.norm;
    Mauerwerk_Daten rec;
    ASSERT_TRUE(Read_Text(text, rec));
    const Stab_MwkOps read = Get_Mauerwerk_Optionen(rec);
    EXPECT_DOUBLE_EQ(read.k_A, f.k_A);
    EXPECT_EQ(read.Knotenmomente_5Prozent, f.regel);
  }
}

// The creep values of typed masonry that are the code's, saved after the
// design code was switched and before a calculation derived them again:
// written as the new code gives them (clay units: λc 10 under DIN 1053-100
// 9.9.2, 15 under EN 1996-1-1 with the annex; φ∞ 1.0 under both), so that
// the next start takes them as the code's and not as values of the
// record's own.
TEST_F(MasonryTest, CreepValuesOfTheCodeAreSavedAsTheCodeInForceGivesThem) {
  Basics().Norm = 0;
  Mauerwerk_Daten rec;
  Init_Mauerwerk_Defaults_geprueft(rec);
  ASSERT_EQ(Get_Mauerwerk_Optionen(rec).Steinsorte, 0);
  EXPECT_DOUBLE_EQ(Get_Mauerwerk_Optionen(rec).phi_Ende, 1.0);
  EXPECT_DOUBLE_EQ(Get_Mauerwerk_Optionen(rec).Grenzschlankheit, 10.0);
  Basics().Norm = 1;
  Mauerwerk_Daten read;
  ASSERT_TRUE(Read_Text(Record_Text(rec), read));
  EXPECT_TRUE(read.Kriechwerte_nach_Norm);
  EXPECT_DOUBLE_EQ(Get_Mauerwerk_Optionen(read).phi_Ende, 1.0);
  EXPECT_DOUBLE_EQ(Get_Mauerwerk_Optionen(read).Grenzschlankheit, 15.0);
  Basics().Norm = 0;
}

TEST_F(MasonryTest, DamagedRecordFallsBackToTheDefaultsAndIsNamed) {
  Objekt* w = Add_Wall(7, 0, 0, 5, 0, MAT_MAUERWERK, 0.24);
  Init_Mauerwerk_Defaults(&w->Eigenschaften.Mauerwerk);
  w->Eigenschaften.Mauerwerk.Dicke = 30.0;
  std::string text = Write_Sections();
  // Version 4 is above what this program reads.
  const size_t at = text.find("#MATERIAL\n");
  const size_t rec = text.find(" 3\n", text.find('\n', at + 10));
  ASSERT_NE(rec, std::string::npos);
  text.replace(rec, 3, " 4\n");
  const std::vector<std::string> problems = Read_Sections(text);
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_NE(problems[0].find("Wand 7"), std::string::npos);
  EXPECT_EQ(Objekt_List().Kopf->Eigenschaften.Mauerwerk.Dicke, 24.0);
}

// Version 0: no axis option (→ 0), no unit weight (→ 18), no G (→ E / 2.4).
TEST_F(MasonryTest, OlderVersionsFillWhatTheyLack) {
  Mauerwerk_Daten r = Free_Record();
  r.Wichte = 11.0;
  const std::string v0 = " 0\n 24.000000 36.000000 36.000000\n" + Options_Lines(r);
  Mauerwerk_Daten back;
  ASSERT_TRUE(Read_Text(v0, back));
  EXPECT_EQ(Basics().Mauerwerk_Wandmittelachse, 0);
  EXPECT_EQ(back.Wichte, 18.0);
  EXPECT_DOUBLE_EQ(back.G_Modul, 5100.0 / 2.4);
  // Version 2: unit weight read, G from E.
  const std::string v2 = " 2\n 24.000000 36.000000 36.000000 1\n" + Options_Lines(r) + " 11.000000\n";
  ASSERT_TRUE(Read_Text(v2, back));
  EXPECT_EQ(Basics().Mauerwerk_Wandmittelachse, 1);
  EXPECT_EQ(back.Wichte, 11.0);
  EXPECT_DOUBLE_EQ(back.G_Modul, 5100.0 / 2.4);
}

TEST_F(MasonryTest, UnreadableOptionsGiveTheDefaultsButKeepTheAxisOption) {
  Mauerwerk_Daten back = Free_Record();
  back.Dicke = 11.5;
  EXPECT_FALSE(Read_Text(" 3\n 17.5 30 30 0\n x y\n", back));
  EXPECT_EQ(back.Dicke, 24.0);
  EXPECT_EQ(Get_Mauerwerk_Optionen(back).Freie_Parameter, 0);
  EXPECT_EQ(Basics().Mauerwerk_Wandmittelachse, 0);
  // Too short or above version 3.
  EXPECT_FALSE(Read_Text(" 3\n 17.5 30\n", back));
  EXPECT_FALSE(Read_Text(" 4\n" + Record_Text(Free_Record()).substr(3), back));
  EXPECT_FALSE(Read_Text("", back));
}

// A value outside its field's range (docs/input-ranges.md) is reported by the
// reader with the field named, not repaired into another value: as for any
// value the reader refuses, the record holds the defaults and is marked, so
// that its element is not calculated until it is put right. (A thickness of
// -2 cm used to become 30 cm without a word.)
TEST_F(MasonryTest, ReaderReportsValuesOutsideTheirRange) {
  struct Case {
    double t, b, d, wichte, fk;
    const char* says;  // "" for a sound record
  };
  const Case cases[] = {
      {24.0, 36.0, 36.0, 18.0, 5.1, ""},
      {0.0, 36.0, 36.0, 18.0, 5.1, "Wanddicke t = 0 cm liegt außerhalb von 0.01 bis 200 cm"},
      {-2.0, 36.0, 36.0, 18.0, 5.1, "Wanddicke t = -2 cm liegt außerhalb von 0.01 bis 200 cm"},
      {500.0, 36.0, 36.0, 18.0, 5.1, "Wanddicke t = 500 cm liegt außerhalb von 0.01 bis 200 cm"},
      {24.0, 0.0, 36.0, 18.0, 5.1, "Pfeilerbreite b = 0 cm liegt außerhalb von 0.01 bis 500 cm"},
      {24.0, 36.0, 0.005, 18.0, 5.1, "Pfeilerdicke d = 0.005 cm liegt außerhalb von 0.01 bis 500 cm"},
      {24.0, 36.0, 36.0, 0.0, 5.1, "Wichte γ = 0 kN/m³ muss größer als 0 und höchstens 40 kN/m³ sein"},
      {24.0, 36.0, 36.0, 18.0, 0.0, "Mauerwerksdruckfestigkeit fk = 0 MN/m² liegt außerhalb von 0.01 bis 100 MN/m²"},
  };
  for (const Case& c : cases) {
    Mauerwerk_Daten r = Free_Record();
    r.Dicke = c.t;
    r.Pfeiler_b = c.b;
    r.Pfeiler_d = c.d;
    r.Wichte = c.wichte;
    Stab_MwkOps ops = Get_Mauerwerk_Optionen(r);
    ops.fk = c.fk;
    Set_Mauerwerk_Optionen(r, ops);
    const std::string text = Record_Text(r);
    Mauerwerk_Daten back;
    const bool sound = c.says[0] == '\0';
    EXPECT_EQ(Read_Text(text, back), sound) << c.says;
    EXPECT_EQ(back.Lesefehler, c.says);
    if (sound) {
      EXPECT_EQ(back.Dicke, c.t);
      EXPECT_EQ(back.Pfeiler_b, c.b);
      EXPECT_EQ(back.Pfeiler_d, c.d);
      EXPECT_EQ(back.Wichte, c.wichte);
    } else {
      EXPECT_EQ(back.Dicke, 24.0) << c.says;  // the defaults, not a repaired value
      EXPECT_EQ(back.Pfeiler_b, 36.0) << c.says;
    }
  }
}

// The options the record keeps in other units than the page shows them, or
// in a place whose meaning a switch selects, are held to the page's ranges by
// the reader too (in the page's units), never changed silently:
//   a1 10000 cm = 100 m taken, 10001 cm = 100.01 m not (0 to 100 m);
//   l1 1000.1 cm = 10001 mm, d1 -0.1 cm = -1 mm not (0 to 10000 mm);
//   e1 -3 cm taken (signed), -100.5 cm not (-100 to 100 cm);
//   the buckling place: 11 as hk / hw (switch 0) not (0 to 10), -0.5 as β
//     (switch 1) not (0 to 10);
//   the pressure factor: 0 ("by the code") taken, 0.5 not (1 to 10);
//   restraint 120 % not (0 to 100 %); head-load share 1.5 = 150 % not.
TEST_F(MasonryTest, ReaderHoldsTheOptionsInThePagesUnits) {
  struct Case {
    void (*set)(Stab_MwkOps&);
    const char* says;  // "" for a sound record
  };
  const Case cases[] = {
      {[](Stab_MwkOps& o) { o.a1 = 10000.0; }, ""},
      {[](Stab_MwkOps& o) { o.a1 = 10001.0; }, "Abstand a1 = 100.01 m liegt außerhalb von 0 bis 100 m"},
      {[](Stab_MwkOps& o) { o.l1 = 1000.1; }, "Länge der Lagerplatte l1 = 10001 mm liegt außerhalb von 0 bis 10000 mm"},
      {[](Stab_MwkOps& o) { o.d1 = -0.1; }, "Breite der Lagerplatte d1 = -1 mm liegt außerhalb von 0 bis 10000 mm"},
      {[](Stab_MwkOps& o) { o.e1 = -3.0; }, ""},
      {[](Stab_MwkOps& o) { o.e1 = -100.5; }, "Ausmitte der Platte e1 = -100.5 cm liegt außerhalb von -100 bis 100 cm"},
      {[](Stab_MwkOps& o) { o.Knick_Eingabe = 0; o.Knickwert = 11.0; },
       "Knicklänge hk / hw = 11 liegt außerhalb von 0 bis 10"},
      {[](Stab_MwkOps& o) { o.Knick_Eingabe = 1; o.Knickwert = -0.5; },
       "Knickbeiwert β = -0.5 liegt außerhalb von 0 bis 10"},
      {[](Stab_MwkOps& o) { o.Pressungsfaktor = 0.0; }, ""},
      {[](Stab_MwkOps& o) { o.Pressungsfaktor = 0.5; }, "Pressungsfaktor α = 0.5 liegt außerhalb von 1 bis 10"},
      {[](Stab_MwkOps& o) { o.Einspannung_oben = 120; }, "Einspannung = 120 % liegt außerhalb von 0 bis 100 %"},
      {[](Stab_MwkOps& o) { o.Kopflast_Anteil = 1.5; },
       "Anteil der Wandkopflasten = 150 % liegt außerhalb von 0 bis 100 %"},
  };
  for (const Case& c : cases) {
    Mauerwerk_Daten r = Free_Record();
    Stab_MwkOps ops = Get_Mauerwerk_Optionen(r);
    c.set(ops);
    Set_Mauerwerk_Optionen(r, ops);
    const std::string text = Record_Text(r);
    Mauerwerk_Daten back;
    const bool sound = c.says[0] == '\0';
    EXPECT_EQ(Read_Text(text, back), sound) << c.says;
    EXPECT_EQ(back.Lesefehler, c.says);
    if (sound) {
      EXPECT_EQ(Record_Text(back), text);
    }
    // The calculation refuses the record as the reader does.
    std::string message;
    EXPECT_EQ(Check_Mauerwerk_Eingabe(r, 0, 0, &message), sound ? 0 : 1) << c.says;
    if (!sound) {
      EXPECT_EQ(message, std::string(c.says) + "\n");
    }
  }
}

// The options bounded by the element's thickness, held by the reader for
// the element's kind: a wall against its t = 24 cm (t / 2 = 12 cm), a pier
// against its d = 30 cm (d / 2 = 15 cm), the defaults record (new walls and
// piers take it; its sheet holds it for one kind) refused only where
// neither kind admits it. An eccentricity of the wall foot of 13 cm: refused
// for the wall, taken for the pier and the defaults; -15.5 cm refused for the
// pier and the defaults (beyond 12 and 15). The check of the wall refuses
// it with the same message, and the wall is "nicht nachgewiesen" with it.
TEST_F(MasonryTest, OptionsBoundedByTheThicknessOfTheElementsKind) {
  const std::string wand =
      "Exzentrizität des Wandfußes = 13 cm darf dem Betrag nach höchstens die halbe Wanddicke t / 2 = 12 cm "
      "betragen";
  struct Case {
    double e, strip, a;
    int pier;
    std::string says;
  };
  const Case cases[] = {
      {13.0, 0.0, 0.0, 0, wand},
      {13.0, 0.0, 0.0, 1, ""},
      {13.0, 0.0, 0.0, -1, ""},
      {-15.5, 0.0, 0.0, -1,
       "Exzentrizität des Wandfußes = -15.5 cm darf dem Betrag nach höchstens die halbe Wanddicke t / 2 = 12 cm "
       "betragen"},
      {-15.5, 0.0, 0.0, 1,
       "Exzentrizität des Wandfußes = -15.5 cm darf dem Betrag nach höchstens die halbe Pfeilerdicke d / 2 = 15 cm "
       "betragen"},
      {0.0, 24.0, 0.0, 0, "Breite des Dämmstreifens = 24 cm muss kleiner sein als die Wanddicke t = 24 cm"},
      {0.0, 23.9, 0.0, 0, ""},
      {0.0, 0.0, 24.5, 0, "Deckenauflagertiefe a = 24.5 cm darf höchstens die Wanddicke t = 24 cm betragen"},
      {0.0, 0.0, 24.0, -1, ""},
  };
  for (const Case& c : cases) {
    Mauerwerk_Daten r = Free_Record();
    r.Dicke = 24.0;
    r.Pfeiler_d = 30.0;
    Stab_MwkOps ops = Get_Mauerwerk_Optionen(r);
    ops.Fuss_Exzentrizitaet = c.e;
    ops.Daemmstreifen = c.strip;
    ops.Deckenauflagertiefe = c.a;
    Set_Mauerwerk_Optionen(r, ops);
    Mauerwerk_Daten back;
    EXPECT_EQ(Read_Text(Record_Text(r), back, c.pier), c.says.empty()) << c.says;
    EXPECT_EQ(back.Lesefehler, c.says);
    if (c.pier >= 0) {
      std::string message;
      Mauerwerk_Daten copy = r;
      EXPECT_EQ(Check_Mauerwerk_Eingabe(copy, c.pier, 0, &message), c.says.empty() ? 0 : 1) << c.says;
      if (!c.says.empty()) {
        EXPECT_EQ(message, c.says + "\n");
      }
    }
  }
  Mauerwerk_Daten r = Free_Record();
  Stab_MwkOps ops = Get_Mauerwerk_Optionen(r);
  ops.Fuss_Exzentrizitaet = 13.0;
  Set_Mauerwerk_Optionen(r, ops);
  Mauerwerkswand_Result res;
  Check_Mauerwerkswand(r, 4.0, 2.75, -1, 0, 0, 0, &res, kuvo_test::Test_Kontext());
  Check_Mauerwerkswand(r, 4.0, 2.75, 0, 50.0, 50.0, 10.0, &res, kuvo_test::Test_Kontext());
  EXPECT_EQ(res.Zustand, 1);
  EXPECT_EQ(Get_Mauerwerkswand_MaxAusnutzung(&res), -1.0);
  ASSERT_NE(Mauerwerk_Grund_ohne_Ergebnis(0, &res), nullptr);
  EXPECT_EQ(Mauerwerk_Grund_ohne_Ergebnis(0, &res), wand);
}

// The repairs of the input check stay for the defaults and for a record that
// comes from no file: a thickness below 0.01 cm becomes 30 cm, a pier side
// 40 cm (what a new element gets when its record was refused).
TEST_F(MasonryTest, InputCheckRepairsDimensionsWhenAskedTo) {
  Mauerwerk_Daten r = Free_Record();
  r.Dicke = -2.0;
  r.Pfeiler_b = 0.0;
  r.Pfeiler_d = 0.005;
  EXPECT_EQ(Check_Mauerwerk_Eingabe(r, 0, 1, nullptr), 0);
  EXPECT_EQ(Check_Mauerwerk_Eingabe(r, 1, 1, nullptr), 0);
  EXPECT_EQ(r.Dicke, 30.0);
  EXPECT_EQ(r.Pfeiler_b, 40.0);
  EXPECT_EQ(r.Pfeiler_d, 40.0);
  // The record leaves the check with the pier settings.
  EXPECT_EQ(Get_Mauerwerk_Optionen(r).Nw_Schiefe_Biegung, 1);
  EXPECT_EQ(Get_Mauerwerk_Optionen(r).Nw_Biegung_Knicken, 0);
}

// A record that holds an impossible value where no reader saw it (an import,
// a record set by a caller): the input check refuses it with the field named,
// and the wall or pier is "nicht nachgewiesen" with that reason, never proved.
TEST_F(MasonryTest, CheckOfARecordOutsideItsRangeIsNotProvedAndSaysWhy) {
  struct Case {
    double wichte, G, t, b;
    int pier;
    const char* says;
  };
  const Case cases[] = {
      {0.0, 2125.0, 24.0, 36.0, 0, "Wichte γ = 0 kN/m³ muss größer als 0 und höchstens 40 kN/m³ sein"},
      {18.0, 0.0, 24.0, 36.0, 0, "Schubmodul G = 0 MN/m² muss größer als 0 und höchstens 100000 MN/m² sein"},
      {18.0, 2125.0, 1e308, 36.0, 0, "Wanddicke t = 1e+308 cm liegt außerhalb von 0.01 bis 200 cm"},
      {18.0, 2125.0, 24.0, 1e308, 1, "Pfeilerbreite b = 1e+308 cm liegt außerhalb von 0.01 bis 500 cm"},
      {-5.0, 2125.0, 24.0, 36.0, 1, "Wichte γ = -5 kN/m³ muss größer als 0 und höchstens 40 kN/m³ sein"},
  };
  for (const Case& c : cases) {
    Mauerwerk_Daten r = Free_Record();
    r.Wichte = c.wichte;
    r.G_Modul = c.G;
    r.Dicke = c.t;
    r.Pfeiler_b = c.b;
    std::string message;
    Mauerwerk_Daten copy = r;
    EXPECT_EQ(Check_Mauerwerk_Eingabe(copy, c.pier, 0, &message), 1) << c.says;
    EXPECT_EQ(message, std::string(c.says) + "\n");
    if (c.pier == 0) {
      Mauerwerkswand_Result res;
      Check_Mauerwerkswand(r, 4.0, 2.75, -1, 0, 0, 0, &res, kuvo_test::Test_Kontext());
      Check_Mauerwerkswand(r, 4.0, 2.75, 0, 50.0, 50.0, 10.0, &res, kuvo_test::Test_Kontext());
      EXPECT_EQ(res.Zustand, 1);
      EXPECT_EQ(Get_Mauerwerkswand_MaxAusnutzung(&res), -1.0);
      ASSERT_NE(Mauerwerk_Grund_ohne_Ergebnis(0, &res), nullptr);
      EXPECT_STREQ(Mauerwerk_Grund_ohne_Ergebnis(0, &res), c.says);
    } else {
      Mauerwerkspfeiler_Result res;
      Check_Mauerwerkspfeiler(r, 2.75, -1, 0, &res, kuvo_test::Test_Kontext());
      Check_Mauerwerkspfeiler(r, 2.75, 0, 100.0, &res, kuvo_test::Test_Kontext());
      EXPECT_EQ(res.Zustand, 1);
      EXPECT_EQ(Get_Mauerwerkspfeiler_MaxAusnutzung(&res), -1.0);
      ASSERT_NE(Mauerwerk_Grund_ohne_Ergebnis(1, &res), nullptr);
      EXPECT_STREQ(Mauerwerk_Grund_ohne_Ergebnis(1, &res), c.says);
    }
  }
  // The sound record is proved (a reason only without a result).
  Mauerwerk_Daten r = Free_Record();
  Mauerwerkswand_Result res;
  Check_Mauerwerkswand(r, 4.0, 2.75, -1, 0, 0, 0, &res, kuvo_test::Test_Kontext());
  Check_Mauerwerkswand(r, 4.0, 2.75, 0, 50.0, 50.0, 10.0, &res, kuvo_test::Test_Kontext());
  EXPECT_EQ(res.Zustand, 0);
  EXPECT_EQ(Mauerwerk_Grund_ohne_Ergebnis(0, &res), nullptr);
}

// The unit kind and type, density and strength class and mortar group are
// places in the lists of the material page (5 unit kinds, 3 types, 14
// density classes, 12 strength classes, 8 mortar groups). A place outside
// its list is named by the reader (the record holds the defaults and is not
// calculated) and by the input check, never moved to the list's end or
// start: the check took strength class 99 as "60" (f_k 16.93) and -1 as "2"
// (f_k 2.64), "erfüllt".
TEST_F(MasonryTest, APlaceOutsideItsListIsNamedNotMoved) {
  struct Case {
    void (*damage)(Stab_MwkOps&);
    const char* says;
  };
  const Case cases[] = {
      {[](Stab_MwkOps& o) { o.Festigkeitsklasse = 99; },
       "Steinfestigkeitsklasse (Listenplatz) = 99 liegt außerhalb von 0 bis 11"},
      {[](Stab_MwkOps& o) { o.Festigkeitsklasse = -1; },
       "Steinfestigkeitsklasse (Listenplatz) = -1 liegt außerhalb von 0 bis 11"},
      {[](Stab_MwkOps& o) { o.Festigkeitsklasse = 12; },
       "Steinfestigkeitsklasse (Listenplatz) = 12 liegt außerhalb von 0 bis 11"},
      {[](Stab_MwkOps& o) { o.Moertelgruppe = 8; }, "Mörtelgruppe (Listenplatz) = 8 liegt außerhalb von 0 bis 7"},
      {[](Stab_MwkOps& o) { o.Steinsorte = -1; }, "Steinsorte (Listenplatz) = -1 liegt außerhalb von 0 bis 4"},
      {[](Stab_MwkOps& o) { o.Lochbild = 3; }, "Steinart (Listenplatz) = 3 liegt außerhalb von 0 bis 2"},
      {[](Stab_MwkOps& o) { o.Rohdichteklasse = 14; },
       "Steinrohdichteklasse (Listenplatz) = 14 liegt außerhalb von 0 bis 13"},
      // The catalogue unit: -1 (none) or a place of its kind's group, 28
      // clay units (0 to 27), 16 calcium-silicate units (0 to 15). It was
      // read without a word and calculated as a unit of no catalogue.
      {[](Stab_MwkOps& o) { o.Katalogstein = 99; }, "Katalogstein (Listenplatz) = 99 liegt außerhalb von -1 bis 27"},
      {[](Stab_MwkOps& o) { o.Katalogstein = 28; }, "Katalogstein (Listenplatz) = 28 liegt außerhalb von -1 bis 27"},
      {[](Stab_MwkOps& o) { o.Katalogstein = -2; }, "Katalogstein (Listenplatz) = -2 liegt außerhalb von -1 bis 27"},
      {[](Stab_MwkOps& o) {
         o.Steinsorte = 1;
         o.Katalogstein = 16;
       },
       "Katalogstein (Listenplatz) = 16 liegt außerhalb von -1 bis 15"},
  };
  for (const Case& c : cases) {
    Mauerwerk_Daten r;
    Init_Mauerwerk_Defaults(&r);
    Stab_MwkOps ops = Get_Mauerwerk_Optionen(r);
    c.damage(ops);
    Set_Mauerwerk_Optionen(r, ops);
    // The input check, with and without repair: named, the place stays.
    for (int repair : {0, 1}) {
      Mauerwerk_Daten checked = r;
      std::string message;
      EXPECT_EQ(Check_Mauerwerk_Eingabe(checked, 0, repair, &message), 1) << c.says;
      EXPECT_EQ(message, std::string(c.says) + "\n");
      EXPECT_EQ(std::memcmp(checked.MwkOps, r.MwkOps, sizeof r.MwkOps), 0) << c.says;
    }
    // The reader: named, the record holds the defaults.
    Mauerwerk_Daten back;
    EXPECT_FALSE(Read_Text(Record_Text(r), back)) << c.says;
    EXPECT_EQ(back.Lesefehler, c.says);
    EXPECT_EQ(Get_Mauerwerk_Optionen(back).Festigkeitsklasse, 6) << c.says;  // "16", the default
  }
  // The lists' ends themselves are places of the lists.
  Mauerwerk_Daten r;
  Init_Mauerwerk_Defaults(&r);
  Stab_MwkOps ops = Get_Mauerwerk_Optionen(r);
  ops.Festigkeitsklasse = 11;
  ops.Moertelgruppe = 0;
  ops.Katalogstein = 27;  // "S11", the last clay unit
  Set_Mauerwerk_Optionen(r, ops);
  Mauerwerk_Daten back;
  EXPECT_TRUE(Read_Text(Record_Text(r), back)) << back.Lesefehler;
  EXPECT_EQ(Get_Mauerwerk_Optionen(back).Festigkeitsklasse, 11);
  EXPECT_EQ(Get_Mauerwerk_Optionen(back).Katalogstein, 27);
}

// The factor k_A on γ_M of a section from 400 to below 1000 cm² (line 5 of
// the record, the first value of the options' third line; no page field):
// 0 stands for "by the code". The rules give 1 to 1.25:
//   DIN 1053-100:  k_A = 1.25 (f_d × 0.8)
//   EN 1996-1-1, 6.1.2.1 (3):  f_d × (0.7 + 3·A), k_A = 1/(0.7 + 3·A):
//     A = 0.04 m² (400 cm², the smallest section admitted):  1/0.82 = 1.2195
//     A = 0.1 m² (1000 cm²):  1/1.0 = 1.0
// Outside, the reader names the value with its line and refuses the record
// (its element is not calculated); the input check names it as well. 0.5
// was taken (f_d × 2.5: a pier at 18 % printed 7 %, "erfüllt"), -1 taken as
// "by the code", 1e6 taken.
TEST_F(MasonryTest, KAOutsideTheRulesIsNamedWithItsLine) {
  struct Case {
    double k_A;
    const char* says;  // "" taken
  };
  const Case cases[] = {
      {0.0, ""},
      {1.0, ""},
      {1.2195, ""},
      {1.25, ""},
      {0.5, "Zeile 5, Wert Faktor kA für kleine Querschnitte: 0.5 liegt außerhalb von 1 bis 1.25 (0: nach Norm)"},
      {-1.0, "Zeile 5, Wert Faktor kA für kleine Querschnitte: -1 liegt außerhalb von 1 bis 1.25 (0: nach Norm)"},
      {1e6, "Zeile 5, Wert Faktor kA für kleine Querschnitte: 1000000 liegt außerhalb von 1 bis 1.25 (0: nach "
            "Norm)"},
      {0.999, "Zeile 5, Wert Faktor kA für kleine Querschnitte: 0.999 liegt außerhalb von 1 bis 1.25 (0: nach "
              "Norm)"},
      {1.26, "Zeile 5, Wert Faktor kA für kleine Querschnitte: 1.26 liegt außerhalb von 1 bis 1.25 (0: nach Norm)"},
  };
  for (const Case& c : cases) {
    Mauerwerk_Daten r;
    Init_Mauerwerk_Defaults(&r);
    Stab_MwkOps ops = Get_Mauerwerk_Optionen(r);
    ops.k_A = c.k_A;
    Set_Mauerwerk_Optionen(r, ops);
    const bool taken = c.says[0] == '\0';
    Mauerwerk_Daten back;
    EXPECT_EQ(Read_Text(Record_Text(r), back), taken) << c.k_A;
    EXPECT_EQ(back.Lesefehler, c.says);
    EXPECT_EQ(Get_Mauerwerk_Optionen(back).k_A, taken ? c.k_A : 1.25) << c.k_A;  // else the defaults'
    // The input check of a record that holds it (not from a file).
    std::string message;
    Mauerwerk_Daten checked = r;
    EXPECT_EQ(Check_Mauerwerk_Eingabe(checked, 1, 0, &message), taken ? 0 : 1) << c.k_A;
    if (!taken) {
      EXPECT_EQ(message, "Faktor kA für kleine Querschnitte = " + Range_Number_Text(c.k_A) +
                             " liegt außerhalb von 1 bis 1.25\n");
    }
  }
}

// No load-bearing masonry pier or wall below 400 cm² (DIN 1053-100 as DIN
// 1053-1; the German annex to EN 1996-1-1: 0.04 m²): the engine marks such
// a section and calculated it with k_A = 1.0 (a pier 15 × 24 cm printed
// 149 % where DIN's 1.25 would give 186 %, a lighter load "erfüllt"). It is
// not proved, with the minimum as its reason:
//   pier 15 × 24 cm:  A = 360 cm² < 400  → not proved
//   pier 16 × 24.9 cm:  A = 398.4 cm² < 400  → not proved
//   pier 20 × 20 cm:  A = 400 cm²  → proved
//   wall l = 0.15 m, t = 24 cm:  A = 15 · 24 = 360 cm²  → not proved
//   wall l = 0.25 m, t = 16 cm:  A = 25 · 16 = 400 cm²  → proved
TEST_F(MasonryTest, APierOrWallBelowTheMinimumSectionIsNotProved) {
  struct Case {
    int pier;
    double a, b;  // pier b × d (cm); wall l (m) and t (cm)
    const char* grund;  // "" proved
  };
  const Case cases[] = {
      {1, 15.0, 24.0, "Querschnitt A = 360 cm² < 400 cm² (Mindestquerschnitt tragender Pfeiler)"},
      {1, 16.0, 24.9, "Querschnitt A = 398.4 cm² < 400 cm² (Mindestquerschnitt tragender Pfeiler)"},
      {1, 20.0, 20.0, ""},
      {0, 0.15, 24.0, "Querschnitt A = 360 cm² < 400 cm² (Mindestquerschnitt tragender Wände)"},
      {0, 0.25, 16.0, ""},
  };
  for (const Case& c : cases) {
    Mauerwerk_Daten r;
    Init_Mauerwerk_Defaults(&r);
    const bool proved = c.grund[0] == '\0';
    const Objekt_Result* result = nullptr;
    Mauerwerkspfeiler_Result p;
    Mauerwerkswand_Result w;
    if (c.pier != 0) {
      r.Pfeiler_b = c.a;
      r.Pfeiler_d = c.b;
      Check_Mauerwerkspfeiler(r, 2.75, -1, 0, &p, kuvo_test::Test_Kontext());
      Check_Mauerwerkspfeiler(r, 2.75, 0, 20.0, &p, kuvo_test::Test_Kontext());
      EXPECT_EQ(Get_Mauerwerkspfeiler_MaxAusnutzung(&p) >= 0.0, proved) << c.grund;
      result = &p;
    } else {
      r.Dicke = c.b;
      Check_Mauerwerkswand(r, c.a, 2.75, -1, 0, 0, 0, &w, kuvo_test::Test_Kontext());
      Check_Mauerwerkswand(r, c.a, 2.75, 0, 20.0, 20.0, 0.0, &w, kuvo_test::Test_Kontext());
      EXPECT_EQ(Get_Mauerwerkswand_MaxAusnutzung(&w) >= 0.0, proved) << c.grund;
      result = &w;
    }
    EXPECT_EQ(result->Zustand, proved ? 0 : 1) << c.grund;
    const char* grund = Mauerwerk_Grund_ohne_Ergebnis(c.pier, result);
    EXPECT_EQ(std::string(grund != nullptr ? grund : ""), c.grund);
  }
}

TEST_F(MasonryTest, InputCheckReportsWithoutRepair) {
  std::string message;
  Mauerwerk_Daten r;
  Init_Mauerwerk_Defaults(&r);
  r.Dicke = 0.0;
  EXPECT_EQ(Check_Mauerwerk_Eingabe(r, 0, 0, &message), 1);
  EXPECT_EQ(message, "Wand: Eingabedaten überprüfen - Wanddicke\n");
  EXPECT_EQ(r.Dicke, 0.0);
  r.Pfeiler_b = 0.0;
  EXPECT_EQ(Check_Mauerwerk_Eingabe(r, 1, 0, &message), 1);
  EXPECT_EQ(message, "Pfeiler: Eingabedaten überprüfen - Querschnittsabmessungen\n");
  // Free parameters without strengths: the strength message wins.
  Mauerwerk_Daten f = Free_Record();
  Stab_MwkOps ops = Get_Mauerwerk_Optionen(f);
  ops.fk = 0.0;
  Set_Mauerwerk_Optionen(f, ops);
  f.Dicke = 0.0;
  EXPECT_EQ(Check_Mauerwerk_Eingabe(f, 0, 0, &message), 1);
  EXPECT_EQ(message, "Eingabedaten überprüfen - Mauerwerksfestigkeit nicht ermittelbar\n");
}

TEST_F(MasonryTest, InputCheckDerivesTypedMasonry) {
  Mauerwerk_Daten r;
  Init_Mauerwerk_Defaults(&r);
  Stab_MwkOps ops = Get_Mauerwerk_Optionen(r);
  ops.Rohdichteklasse = 10;  // 1.8
  Set_Mauerwerk_Optionen(r, ops);
  ASSERT_EQ(Check_Mauerwerk_Eingabe(r, 0, 0, nullptr), 0);
  ops = Get_Mauerwerk_Optionen(r);
  EXPECT_GT(ops.fk, 0.01);
  EXPECT_GT(ops.E, 0.01);
  // Units of class "16": f_b = 16 N/mm².
  EXPECT_DOUBLE_EQ(ops.fb, 16.0);
  EXPECT_GT(ops.phi_Ende, 0.0);
  // Density class 1.8 with normal mortar: γ = 18 kN/m³ (DIN 1053-100).
  EXPECT_DOUBLE_EQ(r.Wichte, 18.0);
}

// A = 5·0.24 = 1.2 m², I = 1.2·5²/12 = 2.5 m⁴;
// f_B = 2.75³ / (3·5 100 000·2.5) = 20.796875 / 38 250 000 = 5.43709e-7 m/kN
// f_S = 2.75 / (2 125 000·1.2) = 1.078431e-6 m/kN;  k = 1/(f_B + f_S) = 616 469 kN/m
TEST_F(MasonryTest, WallStiffness) {
  const Mauerwerk_Daten r = Free_Record();
  Mauerwerk_Steifigkeit s = Get_Mauerwerk_Steifigkeit_Wand(r, 5.0, 2.75, 1, 1);
  EXPECT_NEAR(s.k, 616469.0, 1.0);
  EXPECT_DOUBLE_EQ(s.E, 5100000.0);
  EXPECT_DOUBLE_EQ(s.A, 1.2);
  EXPECT_DOUBLE_EQ(s.I, 2.5);
  EXPECT_NEAR(Get_Mauerwerk_Steifigkeit_Wand(r, 5.0, 2.75, 1, 0).k, 38250000.0 / 20.796875, 0.01);
  EXPECT_NEAR(Get_Mauerwerk_Steifigkeit_Wand(r, 5.0, 2.75, 0, 1).k, 2550000.0 / 2.75, 0.01);
  EXPECT_EQ(Get_Mauerwerk_Steifigkeit_Wand(r, 5.0, 2.75, 0, 0).k, 0.0);
  // G 0: no stiffness even without shear deformation.
  Mauerwerk_Daten g0 = r;
  g0.G_Modul = 0.0;
  EXPECT_EQ(Get_Mauerwerk_Steifigkeit_Wand(g0, 5.0, 2.75, 1, 0).k, 0.0);
  // Thickness 0: zeros, E as the caller had it.
  Mauerwerk_Daten t0 = r;
  t0.Dicke = 0.0;
  s = Get_Mauerwerk_Steifigkeit_Wand(t0, 5.0, 2.75, 1, 1, 123.0);
  EXPECT_EQ(s.k, 0.0);
  EXPECT_EQ(s.A, 0.0);
  EXPECT_EQ(s.I, 0.0);
  EXPECT_EQ(s.E, 123.0);
  // Strength class index 12 (out of range): moduli not determinable.
  Mauerwerk_Daten typed;
  Init_Mauerwerk_Defaults(&typed);
  Stab_MwkOps ops = Get_Mauerwerk_Optionen(typed);
  ops.Festigkeitsklasse = 12;
  Set_Mauerwerk_Optionen(typed, ops);
  EXPECT_EQ(Get_Mauerwerk_Steifigkeit_Wand(typed, 5.0, 2.75, 1, 1).k, 0.0);
  double E = 1, G = 1;
  EXPECT_EQ(Get_Mauerwerk_Moduln(ops, &E, &G), 0);
  EXPECT_EQ(E, 0.0);
  EXPECT_EQ(G, 0.0);
}

// Pier 36 × 36 cm, 2.75 m, γ 18: 18 · 0.36 · 0.36 · 2.75 = 6.4152 kN.
// Wall 24 cm: 18 · 0.24 · 2.75 = 11.88 kN/m.
TEST_F(MasonryTest, WeightsAndThickness) {
  const Mauerwerk_Daten r = Free_Record();
  EXPECT_NEAR(Get_Mauerwerkspfeiler_Eigengewicht(&r, 2.75), 6.4152, 1e-9);
  EXPECT_NEAR(Get_Mauerwerkswand_Eigengewicht(&r, 5.0, 2.75), 11.88, 1e-9);
  EXPECT_EQ(Get_Mauerwerkspfeiler_Eigengewicht(&r, 0.001), 0.0);
  EXPECT_EQ(Get_Mauerwerkswand_Eigengewicht(&r, 0.0, 2.75), 0.0);
  EXPECT_EQ(Get_Mauerwerkswand_Eigengewicht(nullptr, 5.0, 2.75), 0.0);
  EXPECT_DOUBLE_EQ(Get_Mauerwerk_Wanddicke(&r), 0.24);
  EXPECT_EQ(Get_Mauerwerk_Wanddicke(nullptr), 0.0);
  // Pier: A = 0.36 · 0.36 m²; the entered G stays.
  const Mauerwerk_Steifigkeit p = Get_Mauerwerk_Steifigkeit_Stuetze(r);
  EXPECT_DOUBLE_EQ(p.A, 0.1296);
  EXPECT_DOUBLE_EQ(p.E, 5100000.0);
  EXPECT_EQ(r.G_Modul, 2125.0);
}

TEST_F(MasonryTest, RequestsOfTheCalculationAreAnswered) {
  Objekt* w = Add_Wall(1, 0, 0, 5, 0, MAT_MAUERWERK, 0.24);
  w->Eigenschaften.Mauerwerk = Free_Record();
  Steifigkeit_Werte out;
  ASSERT_TRUE(Request_Steifigkeit(*w, 5.0, 2.75, Steifigkeit_Schalter{}, out));
  EXPECT_NEAR(out.C, 616469.0, 1.0);
  Objekt* p = Add_Column(2, 1, 1, MAT_MAUERWERK);
  p->Eigenschaften.Mauerwerk = Free_Record();
  double weight = 0;
  ASSERT_TRUE(Request_Eigengewicht(*p, 0.0, 2.75, weight));
  EXPECT_NEAR(weight, 6.4152, 1e-9);
}

// The wall is a prism of 24 cm from the floor to 2.75 m (centre 1.375 m),
// the pier a closed box 36 × 36 cm, colour 4.
TEST_F(MasonryTest, SceneBodies) {
  const Mauerwerk_Daten r = Free_Record();
  const auto text = [](auto fn) {
    char buffer[16384] = {};
    FILE* f = fmemopen(buffer, sizeof buffer, "w");
    fn(f);
    std::fclose(f);
    return std::string(buffer);
  };
  EXPECT_EQ(text([&](FILE* f) { Write_Mauerwerkswand_Foto(f, r, 0, 0, 5, 0, 2.75); }),
            text([](FILE* f) { Write_Foto_Prism(f, 0, 0, 1.375, 5, 0, 2.75, 0.24, 4); }));
  EXPECT_EQ(text([&](FILE* f) { Write_Mauerwerkspfeiler_Foto(f, r, 1, 2, 2.75); }),
            text([](FILE* f) { Write_Foto_Box(f, 1, 2, 2.75, 0.0, 0.36, 0.36, 1.0, 0.0, 1, 4); }));
  EXPECT_FALSE(text([&](FILE* f) { Write_Mauerwerkspfeiler_Foto(f, r, 1, 2, 2.75); }).empty());
}
