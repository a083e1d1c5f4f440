// The reinforced-concrete record: defaults, input check, project-file lines
// with their version rules, and the record in the model's sections.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "concrete/materials/bemop_host.h"
#include "concrete/materials/fwbemop.h"
#include "model/model_fixture.h"
#include "model/objsections.h"
#include "model/project.h"
#include "walltypes/concrete/stahlbeton.h"

using namespace kuvo;
using kuvo_test::Model_Test;

namespace {

std::string Record_Text(const Stahlbeton_Daten& rec) {
  std::vector<char> buffer(65536, '\0');
  FILE* f = fmemopen(buffer.data(), buffer.size(), "w");
  Write_Stahlbeton_Daten(f, rec);
  std::fclose(f);
  return buffer.data();
}

bool Read_Text(const std::string& text, Stahlbeton_Daten& rec) {
  std::string copy = text;
  FILE* f = fmemopen(copy.data(), copy.size(), "r");
  const bool ok = Read_Stahlbeton_Daten(f, rec);
  std::fclose(f);
  return ok;
}

// The lines of both option records (between the geometry line and the
// column values), as this program writes them.
std::string Option_Lines(const Stahlbeton_Daten& rec) {
  const std::string text = Record_Text(rec);
  const size_t begin = text.find('\n', text.find('\n') + 1) + 1;
  size_t end = text.size() - 1;
  for (int k = 0; k < 3; ++k) end = text.rfind('\n', end - 1);
  return text.substr(begin, end + 1 - begin);
}

Stahlbeton_Daten Defaults() {
  Stahlbeton_Daten r;
  Init_Stahlbeton_Defaults_geprueft(r);
  return r;
}

}  // namespace

class StahlbetonSatzTest : public Model_Test {
 protected:
  void SetUp() override {
    Model_Test::SetUp();
    Basics().Norm = 1;  // Eurocode
    Init_Default_Eigenschaften();
  }
};

TEST_F(StahlbetonSatzTest, DefaultsOfANewElement) {
  Stahlbeton_Daten r;
  r.Dicke = 11.0;
  Init_Stahlbeton_Defaults(&r);
  EXPECT_EQ(r.Stuetze_Form, 0);
  EXPECT_EQ(r.Dicke, 24.0);
  EXPECT_EQ(r.Stuetze_b, 30.0);
  EXPECT_EQ(r.Stuetze_d, 30.0);
  EXPECT_EQ(r.Stuetze_Achsabstand, 5.0);
  EXPECT_EQ(r.Achsabstand_horizontal, 3.0);
  EXPECT_EQ(r.Achsabstand_vertikal, 4.0);
  EXPECT_EQ(r.Ankerkraft_berechnen, 0);
  const Faltwerk_BemeOps& w = Stahlbeton_Wandoptionen(r);
  const Stab_BemeOps& s = Stahlbeton_Stuetzenoptionen(r);
  EXPECT_EQ(w.Betonguete_DIN, 8);  // C20/25
  EXPECT_EQ(w.Betonguete_EC2, 8);
  EXPECT_EQ(w.Stahlguete_DIN, 2);  // B500
  EXPECT_EQ(w.Stahlguete_EC2, 2);
  EXPECT_EQ(s.Betonguete_DIN, 10);  // C30/37
  EXPECT_EQ(s.Betonguete_EC2, 10);
  EXPECT_EQ(s.Stahlguete_DIN, 2);
  EXPECT_EQ(w.Max_Bewehrungsgrad, 8.0);
  EXPECT_EQ(s.Allg_Wert_2, 8.0);
  EXPECT_EQ(w.Bemessung_aktiv, 1);
  EXPECT_EQ(s.Bemessung_aktiv, 1);
  EXPECT_EQ(w.Bewehrungswinkel_2, 90.0);
  EXPECT_EQ(w.kzt0_EC2, 1.0);
  // The options library asks its host: no host objects, no preset grades.
  EXPECT_EQ(Get_Host_Object_Count(41), 0);
  EXPECT_EQ(Get_Host_Stab_Preset(&s, nullptr), -1);
  EXPECT_EQ(Get_Host_Faltwerk_Preset(&Stahlbeton_Wandoptionen(r), nullptr), -1);
}

// Code option of the crack check: 3 and above stays 3, anything else 1.
TEST_F(StahlbetonSatzTest, FixedOptionsKeepOnlyWhatThisProgramSupports) {
  struct Case {
    int stored, fixed;
  } cases[] = {{0, 1}, {2, 1}, {3, 3}, {5, 3}};
  for (const Case& c : cases) {
    Stahlbeton_Daten r = Defaults();
    Faltwerk_BemeOps& w = Stahlbeton_Wandoptionen(r);
    w.Erstrissbildung_DIN = c.stored;
    w.Verbundfuge_DIN = 1;
    w.Transformationsverfahren = 2;
    Stahlbeton_Stuetzenoptionen(r).Erstrissbildung_DIN = c.stored;
    Fix_Stahlbeton_BemeOps(r);
    EXPECT_EQ(w.Erstrissbildung_DIN, c.fixed) << c.stored;
    EXPECT_EQ(w.Erstrissbildung_EC2, c.fixed) << c.stored;
    EXPECT_EQ(Stahlbeton_Stuetzenoptionen(r).Erstrissbildung_EC2, c.fixed) << c.stored;
    EXPECT_EQ(w.Verbundfuge_DIN, 0);
    EXPECT_EQ(w.Transformationsverfahren, 0);
  }
}

// Wall of 5 cm with axis distances 2 (horizontal) and 4 (vertical) cm:
// 2·4 = 8 > 5, so the vertical distance becomes 5/2 = 2.5; 2·2 = 4 ≤ 5 stays.
// The check names both fields of the rule.
TEST_F(StahlbetonSatzTest, WallAxisDistancesLargerThanTheThickness) {
  Stahlbeton_Daten r = Defaults();
  r.Dicke = 5.0;
  r.Achsabstand_horizontal = 2.0;
  r.Achsabstand_vertikal = 4.0;
  Stahlbeton_Daten reported = r;
  std::string text;
  EXPECT_EQ(Check_Stahlbeton_Eingabe(reported, 0, 0, &text), 1);
  EXPECT_EQ(text,
            "Wand: Eingabedaten überprüfen - 2 · Achsabstand der vertikalen Bewehrung = 2 · 4 = 8 cm muss kleiner sein "
            "als die Wanddicke t = 5 cm\n");
  EXPECT_EQ(reported.Achsabstand_vertikal, 4.0);
  EXPECT_EQ(Check_Stahlbeton_Eingabe(r, 0, 1, nullptr), 0);
  EXPECT_EQ(r.Achsabstand_horizontal, 2.0);
  EXPECT_EQ(r.Achsabstand_vertikal, 2.5);
  // Mirrored into both faces of the wall options.
  const Faltwerk_BemeOps& w = Stahlbeton_Wandoptionen(r);
  EXPECT_EQ(w.Achsabstand_2o, 2.5);
  EXPECT_EQ(w.Achsabstand_2u, 2.5);
  EXPECT_EQ(w.Achsabstand_1o, 2.0);
}

TEST_F(StahlbetonSatzTest, InputFindingsAndTheirReplacements) {
  struct Case {
    int kind;
    void (*damage)(Stahlbeton_Daten&);
    const char* message;
    void (*expect)(const Stahlbeton_Daten&);
  };
  const Case cases[] = {
      {0, [](Stahlbeton_Daten& r) { r.Dicke = -1.0; },
       "Wand: Eingabedaten überprüfen - 2 · Achsabstand der horizontalen Bewehrung = 2 · 3 = 6 cm muss kleiner sein "
       "als die Wanddicke t = -1 cm\n",
       [](const Stahlbeton_Daten& r) { EXPECT_EQ(r.Dicke, 24.0); }},
      // Without thickness the distances are too large as well: the last
      // finding's message stays; correcting the thickness first keeps them.
      {0, [](Stahlbeton_Daten& r) { r.Dicke = 0.0; },
       "Wand: Eingabedaten überprüfen - 2 · Achsabstand der horizontalen Bewehrung = 2 · 3 = 6 cm muss kleiner sein "
       "als die Wanddicke t = 0 cm\n",
       [](const Stahlbeton_Daten& r) { EXPECT_EQ(r.Achsabstand_vertikal, 4.0); }},
      {0, [](Stahlbeton_Daten& r) { r.Achsabstand_horizontal = 0.0; },
       "Wand: Eingabedaten überprüfen - Randabstände\n",
       [](const Stahlbeton_Daten& r) {
         EXPECT_EQ(r.Achsabstand_horizontal, 3.0);
         EXPECT_EQ(r.Achsabstand_vertikal, 4.0);
       }},
      {0, [](Stahlbeton_Daten& r) { Stahlbeton_Wandoptionen(r).Max_Bewehrungsgrad = 120.0; },
       "Wand: Eingabedaten überprüfen - maximaler Bewehrungsgrad\n",
       [](const Stahlbeton_Daten& r) { EXPECT_EQ(Stahlbeton_Wandoptionen(r).Max_Bewehrungsgrad, 8.0); }},
      {1, [](Stahlbeton_Daten& r) { r.Stuetze_b = 0.0; },
       "Stütze: Eingabedaten überprüfen - 2 · Achsabstand d1 der Stütze = 2 · 5 = 10 cm muss kleiner sein als die "
       "Stützenbreite b = 0 cm\n",
       [](const Stahlbeton_Daten& r) {
         EXPECT_EQ(r.Stuetze_b, 30.0);
         EXPECT_EQ(r.Stuetze_Achsabstand, 5.0);
       }},
      // An axis distance of 0 becomes 3.0 cm, not the default 5.0 cm.
      {1, [](Stahlbeton_Daten& r) { r.Stuetze_Achsabstand = 0.0; },
       "Stütze: Eingabedaten überprüfen - Randabstände\n",
       [](const Stahlbeton_Daten& r) { EXPECT_EQ(r.Stuetze_Achsabstand, 3.0); }},
      // 2·20 > 30: half of d = 15.
      {1, [](Stahlbeton_Daten& r) { r.Stuetze_Achsabstand = 20.0; },
       "Stütze: Eingabedaten überprüfen - 2 · Achsabstand d1 der Stütze = 2 · 20 = 40 cm muss kleiner sein als die "
       "Stützendicke d = 30 cm\n",
       [](const Stahlbeton_Daten& r) { EXPECT_EQ(r.Stuetze_Achsabstand, 15.0); }},
      {1, [](Stahlbeton_Daten& r) { Stahlbeton_Stuetzenoptionen(r).Allg_Wert_2 = 0.0; },
       "Stütze: Eingabedaten überprüfen - maximaler Bewehrungsgrad\n",
       [](const Stahlbeton_Daten& r) { EXPECT_EQ(Stahlbeton_Stuetzenoptionen(r).Allg_Wert_2, 8.0); }},
      // Both option sets of the options, as their readers hold them: a value
      // outside the range of its field in the EC 2 set (which the pages fill
      // from the DIN 1045-1 set) is reported with its set and not replaced
      // (the element is not calculated); before, the check held the density
      // of the DIN 1045-1 set only and the fields of the check-options pages
      // not at all. Ranges (bemeops_bereiche.h): σRd,max factor above 0 up
      // to 1, density 400 to 3000 kg/m³, bar diameter above 0 up to 50 mm,
      // crack width 0.1 to 1 mm.
      {0, [](Stahlbeton_Daten& r) { Stahlbeton_Wandoptionen(r).sigma_Rdmax_Faktor_EC2 = 2.0; },
       "Faktor von σRd,max (EC 2) = 2 muss größer als 0 und höchstens 1 sein\n",
       [](const Stahlbeton_Daten& r) { EXPECT_EQ(Stahlbeton_Wandoptionen(r).sigma_Rdmax_Faktor_EC2, 2.0); }},
      {0, [](Stahlbeton_Daten& r) { Stahlbeton_Wandoptionen(r).sigma_Rdmax_Faktor_DIN = 0.0; },
       "Faktor von σRd,max = 0 muss größer als 0 und höchstens 1 sein\n",
       [](const Stahlbeton_Daten& r) { EXPECT_EQ(Stahlbeton_Wandoptionen(r).sigma_Rdmax_Faktor_DIN, 0.0); }},
      {0, [](Stahlbeton_Daten& r) { Stahlbeton_Wandoptionen(r).Rohdichte_EC2 = 5000.0; },
       "Rohdichte (EC 2) = 5000 kg/m³ liegt außerhalb von 800 bis 3000 kg/m³\n",
       [](const Stahlbeton_Daten& r) { EXPECT_EQ(Stahlbeton_Wandoptionen(r).Rohdichte_EC2, 5000.0); }},
      {1, [](Stahlbeton_Daten& r) { Stahlbeton_Stuetzenoptionen(r).Stabdurchmesser_EC2[2] = 60.0; },
       "Stabdurchmesser (EC 2) = 60 mm muss größer als 0 und höchstens 50 mm sein\n",
       [](const Stahlbeton_Daten& r) { EXPECT_EQ(Stahlbeton_Stuetzenoptionen(r).Stabdurchmesser_EC2[2], 60.0); }},
      {1, [](Stahlbeton_Daten& r) { Stahlbeton_Stuetzenoptionen(r).wk_EC2 = 2.0; },
       "Rissbreite wk (EC 2) = 2 mm liegt außerhalb von 0.1 bis 1 mm\n",
       [](const Stahlbeton_Daten& r) { EXPECT_EQ(Stahlbeton_Stuetzenoptionen(r).wk_EC2, 2.0); }},
  };
  for (const Case& c : cases) {
    Stahlbeton_Daten r = Defaults();
    c.damage(r);
    std::string text;
    EXPECT_EQ(Check_Stahlbeton_Eingabe(r, c.kind, 0, &text), 1) << c.message;
    EXPECT_EQ(text, c.message);
    EXPECT_EQ(Check_Stahlbeton_Eingabe(r, c.kind, 1, nullptr), 0) << c.message;
    c.expect(r);
  }
}

TEST_F(StahlbetonSatzTest, CircularColumnIgnoresItsWidthAndNegativeReinforcementIsCleared) {
  Stahlbeton_Daten r = Defaults();
  r.Stuetze_Form = 1;
  r.Stuetze_b = 0.0;
  r.Stuetze_Grundbewehrung = -2.0;
  r.Grundbewehrung_vertikal = -1.0;
  std::string text;
  EXPECT_EQ(Check_Stahlbeton_Eingabe(r, 1, 0, &text), 0);
  EXPECT_EQ(text, "");
  EXPECT_EQ(r.Stuetze_b, 0.0);
  EXPECT_EQ(r.Stuetze_Grundbewehrung, 0.0);
  EXPECT_EQ(Check_Stahlbeton_Eingabe(r, 0, 0, &text), 0);
  EXPECT_EQ(r.Grundbewehrung_vertikal, 0.0);
}

// Separator positions 5 and 21 have no modulus: reported even when correcting.
TEST_F(StahlbetonSatzTest, GradeWithoutModulusIsReported) {
  for (int position : {5, 21}) {
    Stahlbeton_Daten r = Defaults();
    Set_Stahlbeton_Beton(r, 0, position);
    Set_Stahlbeton_Beton(r, 1, position);
    std::string text;
    EXPECT_EQ(Check_Stahlbeton_Eingabe(r, 0, 1, &text), 1);
    EXPECT_EQ(text, "Wand: Eingabedaten überprüfen - E-Modul nicht ermittelbar\n");
    EXPECT_EQ(Check_Stahlbeton_Eingabe(r, 1, 1, &text), 1);
    EXPECT_EQ(text, "Stütze: Eingabedaten überprüfen - E-Modul nicht ermittelbar\n");
  }
}

TEST_F(StahlbetonSatzTest, RecordReadsBackToTheSameValues) {
  Stahlbeton_Daten r = Defaults();
  r.Dicke = 20.0;
  r.Stuetze_Form = 1;
  r.Stuetze_b = 25.0;
  r.Stuetze_d = 40.0;
  r.Stuetze_Achsabstand = 4.5;
  r.Stuetze_Grundbewehrung = 6.28;
  r.Achsabstand_horizontal = 3.5;
  r.Achsabstand_vertikal = 4.5;
  r.Grundbewehrung_horizontal = 1.88;
  r.Grundbewehrung_vertikal = 2.57;
  r.Ankerkraft_berechnen = 1;
  Set_Stahlbeton_Beton(r, 0, 9);
  Set_Stahlbeton_Betonstahl(r, 1, 1);  // BSt 420 (the list holds 0 to 2)
  Check_Stahlbeton_Eingabe(r, 0, 1, nullptr);
  Check_Stahlbeton_Eingabe(r, 1, 1, nullptr);
  const std::string text = Record_Text(r);
  EXPECT_EQ(text.substr(0, 3), " 4\n");
  EXPECT_NE(text.find(" 4.500000 6.280000 0.000000\n"), std::string::npos);
  EXPECT_NE(text.find(" 3.500000 4.500000 1.880000 2.570000\n 1\n"), std::string::npos);
  Stahlbeton_Daten back;
  ASSERT_TRUE(Read_Text(text, back));
  EXPECT_EQ(back.Dicke, 20.0);
  EXPECT_EQ(back.Stuetze_Form, 1);
  EXPECT_EQ(back.Stuetze_b, 25.0);
  EXPECT_EQ(back.Stuetze_d, 40.0);
  EXPECT_EQ(back.Stuetze_Achsabstand, 4.5);
  EXPECT_EQ(back.Stuetze_Grundbewehrung, 6.28);
  EXPECT_EQ(back.Grundbewehrung_vertikal, 2.57);
  EXPECT_EQ(back.Ankerkraft_berechnen, 1);
  EXPECT_EQ(Get_Stahlbeton_Beton(back, 0), 9);
  EXPECT_EQ(Get_Stahlbeton_Betonstahl(back, 1), 1);
  EXPECT_EQ(Record_Text(back), text);
}

// The anchor-force switch ends the record in the project file (" 0" or
// " 1"); a damaged value such as 3 is read as on, so that the next save does
// not write " 3", which the section reader takes for the steel marker.
TEST_F(StahlbetonSatzTest, AnchorSwitchReadsAsASwitch) {
  Stahlbeton_Daten r = Defaults();
  r.Ankerkraft_berechnen = 1;
  std::string text = Record_Text(r);
  const size_t end = text.rfind(" 1\n");
  ASSERT_EQ(end, text.size() - 3);
  text.replace(end, 3, " 3\n");
  Stahlbeton_Daten back;
  ASSERT_TRUE(Read_Text(text, back));
  EXPECT_EQ(back.Ankerkraft_berechnen, 1);
  const std::string again = Record_Text(back);
  EXPECT_EQ(again.substr(again.size() - 3), " 1\n");
}

// Version 2 lists lacked the five B grades and two older steels.
TEST_F(StahlbetonSatzTest, VersionTwoGradesMoveToTheCurrentLists) {
  Stahlbeton_Daten r = Defaults();
  Set_Stahlbeton_Beton(r, 0, 3);
  Set_Stahlbeton_Betonstahl(r, 0, 0);
  Set_Stahlbeton_Beton(r, 1, 5);
  Set_Stahlbeton_Betonstahl(r, 1, 0);
  const std::string v2 = " 2\n 24.000000 0 30.000000 30.000000\n" + Option_Lines(r) +
                         " 5.000000 0.000000 0.000000\n 3.000000 4.000000 0.000000 0.000000\n 1\n";
  Stahlbeton_Daten back;
  ASSERT_TRUE(Read_Text(v2, back));
  const Faltwerk_BemeOps& w = Stahlbeton_Wandoptionen(back);
  EXPECT_EQ(w.Betonguete_DIN, 8);
  EXPECT_EQ(w.Betonguete_EC2, 8);
  EXPECT_EQ(w.Stahlguete_DIN, 2);
  EXPECT_EQ(w.Stahlguete_EC2, 2);
  EXPECT_EQ(Stahlbeton_Stuetzenoptionen(back).Betonguete_EC2, 10);
  EXPECT_EQ(Stahlbeton_Stuetzenoptionen(back).Stahlguete_EC2, 2);
  EXPECT_EQ(back.Ankerkraft_berechnen, 1);
}

// Version 0 has no line of its own values: they come from the option records.
TEST_F(StahlbetonSatzTest, VersionZeroTakesItsValuesFromTheOptions) {
  Stahlbeton_Daten r = Defaults();
  Faltwerk_BemeOps& w = Stahlbeton_Wandoptionen(r);
  w.Achsabstand_1o = 3.2;
  w.Achsabstand_2o = 4.1;
  w.Grundbewehrung_1o = 1.1;
  w.Grundbewehrung_2o = 2.2;
  Stab_BemeOps& s = Stahlbeton_Stuetzenoptionen(r);
  for (double& a : s.Randabstand) a = 4.4;
  for (double& g : s.Grundbewehrung) g = 3.3;
  // Grades of the older lists (moved up by 5 and 2 when read).
  Set_Stahlbeton_Beton(r, 0, 3);
  Set_Stahlbeton_Betonstahl(r, 0, 0);
  Set_Stahlbeton_Beton(r, 1, 5);
  Set_Stahlbeton_Betonstahl(r, 1, 0);
  const std::string v0 = " 0\n 24.000000 0 30.000000 30.000000\n" + Option_Lines(r);
  Stahlbeton_Daten back;
  ASSERT_TRUE(Read_Text(v0, back));
  EXPECT_DOUBLE_EQ(back.Achsabstand_horizontal, 3.2);
  EXPECT_DOUBLE_EQ(back.Achsabstand_vertikal, 4.1);
  EXPECT_DOUBLE_EQ(back.Grundbewehrung_horizontal, 1.1);
  EXPECT_DOUBLE_EQ(back.Grundbewehrung_vertikal, 2.2);
  EXPECT_DOUBLE_EQ(back.Stuetze_Achsabstand, 4.4);
  EXPECT_DOUBLE_EQ(back.Stuetze_Grundbewehrung, 3.3);
  EXPECT_EQ(back.Ankerkraft_berechnen, 0);
}

TEST_F(StahlbetonSatzTest, NewerOrDamagedRecordGivesTheDefaults) {
  Stahlbeton_Daten r = Defaults();
  r.Dicke = 30.0;
  Set_Stahlbeton_Beton(r, 0, 12);
  const std::string good = Record_Text(r);
  const std::vector<std::string> bad = {
      " 5" + good.substr(2),                              // a later version
      good.substr(0, good.find('\n', good.find('\n') + 1) + 1),  // options missing
      good.substr(0, good.rfind(" 0\n")),                 // last line missing
      "",
  };
  const Stahlbeton_Daten defaults = Defaults();
  for (const std::string& text : bad) {
    Stahlbeton_Daten back = r;
    EXPECT_FALSE(Read_Text(text.empty() ? std::string(" ") : text, back)) << text.size();
    EXPECT_EQ(back.Dicke, 24.0);
    EXPECT_EQ(Get_Stahlbeton_Beton(back, 0), 8);
    EXPECT_EQ(Record_Text(back), Record_Text(defaults));
  }
}

// In the model's sections: written through the module, read back, and a
// damaged record of one element named without shifting the next one.
TEST_F(StahlbetonSatzTest, SectionsRoundTripAndNameADamagedElement) {
  Objekt* w = Add_Wall(7, 0, 0, 5, 0, MAT_STAHLBETON, 0.20);
  Init_Stahlbeton_Defaults_geprueft(w->Eigenschaften.Stahlbeton);
  w->Eigenschaften.Stahlbeton.Dicke = 20.0;
  Objekt* c = Add_Column(8, 3, 4, MAT_STAHLBETON);
  Init_Stahlbeton_Defaults_geprueft(c->Eigenschaften.Stahlbeton);
  c->Eigenschaften.Stahlbeton.Stuetze_d = 45.0;
  const std::string first = Write_Sections();
  Init_Default_Eigenschaften();
  EXPECT_TRUE(Read_Sections(first).empty());
  EXPECT_EQ(Write_Sections(), first);
  ASSERT_NE(Objekt_List().Kopf, nullptr);
  EXPECT_DOUBLE_EQ(Get_Eigenschaften_Wanddicke(Objekt_List().Kopf->Eigenschaften), 0.20);

  std::string text = first;
  const size_t at = text.find("#MATERIAL\n");
  const size_t rec = text.find(" 4\n", text.find('\n', at + 10));
  ASSERT_NE(rec, std::string::npos);
  text.replace(rec, 3, " 5\n");
  const std::vector<std::string> problems = Read_Sections(text);
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_NE(problems[0].find("Wand 7"), std::string::npos);
  EXPECT_NE(problems[0].find("Stahlbeton"), std::string::npos);
  const Objekt* w2 = Objekt_List().Kopf;
  EXPECT_EQ(w2->Eigenschaften.Stahlbeton.Dicke, 24.0);
  ASSERT_NE(w2->next, nullptr);
  EXPECT_EQ(w2->next->Eigenschaften.Stahlbeton.Stuetze_d, 45.0);
}

// A value outside its field's range (docs/input-ranges.md) is reported by the
// reader with the field named, not repaired into another value: as for any
// value the reader refuses, the record holds the defaults and is marked, so
// that its element is not calculated until it is put right. Both kinds are
// tested, the reader does not know whether the element is a wall or a column.
TEST_F(StahlbetonSatzTest, ReaderReportsValuesOutsideTheirRange) {
  struct Case {
    void (*damage)(Stahlbeton_Daten&);
    const char* says;
  };
  const Case cases[] = {
      {[](Stahlbeton_Daten&) {}, ""},
      {[](Stahlbeton_Daten& r) { r.Dicke = -1.0; }, "Wanddicke t = -1 cm liegt außerhalb von 0.01 bis 200 cm"},
      {[](Stahlbeton_Daten& r) { r.Dicke = 500.0; }, "Wanddicke t = 500 cm liegt außerhalb von 0.01 bis 200 cm"},
      {[](Stahlbeton_Daten& r) { r.Stuetze_b = -30.0; },
       "Stützenbreite b = -30 cm liegt außerhalb von 0.01 bis 500 cm"},
      {[](Stahlbeton_Daten& r) { r.Grundbewehrung_vertikal = -1.0; },
       "vertikale Grundbewehrung = -1 cm²/m liegt außerhalb von 0 bis 500 cm²/m"},
      {[](Stahlbeton_Daten& r) { Stahlbeton_Wandoptionen(r).Max_Bewehrungsgrad = 1e308; },
       "maximaler Bewehrungsgrad = 1e+308 % liegt außerhalb von 0.01 bis 100 %"},
      {[](Stahlbeton_Daten& r) { Stahlbeton_Stuetzenoptionen(r).Rohdichte_DIN = 0.0; },
       "Rohdichte = 0 kg/m³ liegt außerhalb von 800 bis 3000 kg/m³"},
      // Grades are places in the lists of list code 7: 33 concrete places
      // (B15-B55, a separator, C12/15-C100/115, a separator, LC12/13-
      // LC60/66) and 3 steels (BSt 220/340, BSt 420, B500), in the set of
      // either code. The document printed "frei" or "???" and the
      // calculation took another grade.
      {[](Stahlbeton_Daten& r) { Stahlbeton_Wandoptionen(r).Betonguete_DIN = -1; },
       "Betongüte (Listenplatz) = -1 liegt außerhalb von 0 bis 32"},
      {[](Stahlbeton_Daten& r) { Stahlbeton_Wandoptionen(r).Stahlguete_EC2 = 99; },
       "Betonstahl (Listenplatz) = 99 liegt außerhalb von 0 bis 2"},
      {[](Stahlbeton_Daten& r) { Stahlbeton_Stuetzenoptionen(r).Betonguete_EC2 = 33; },
       "Betongüte (Listenplatz) = 33 liegt außerhalb von 0 bis 32"},
      {[](Stahlbeton_Daten& r) { Stahlbeton_Stuetzenoptionen(r).Stahlguete_DIN = 3; },
       "Betonstahl (Listenplatz) = 3 liegt außerhalb von 0 bis 2"},
      {[](Stahlbeton_Daten& r) { Stahlbeton_Wandoptionen(r).Betonguete_DIN = 21; },
       "Betongüte (Listenplatz) = 21 ist keine Güte der Liste (Trennzeile)"},
  };
  for (const Case& c : cases) {
    Stahlbeton_Daten r = Defaults();
    c.damage(r);
    const std::string text = Record_Text(r);
    Stahlbeton_Daten back;
    const bool sound = c.says[0] == '\0';
    EXPECT_EQ(Read_Text(text, back), sound) << c.says;
    EXPECT_EQ(back.Lesefehler, c.says);
    // The sound record reads back to its lines, a refused one holds the defaults.
    EXPECT_EQ(Record_Text(back), sound ? text : Record_Text(Defaults())) << c.says;
  }
  // A circular column has no width: its width is not looked at.
  Stahlbeton_Daten r = Defaults();
  r.Stuetze_Form = 1;
  r.Stuetze_b = 0.0;
  Stahlbeton_Daten back;
  ASSERT_TRUE(Read_Text(Record_Text(r), back));
  EXPECT_EQ(back.Lesefehler, "");
}

// The input check without correction refuses a record with a value outside
// its range (an import, a record set by a caller) with the field named.
TEST_F(StahlbetonSatzTest, InputCheckRefusesValuesOutsideTheirRange) {
  Stahlbeton_Daten r = Defaults();
  r.Dicke = 1e308;
  std::string text;
  EXPECT_EQ(Check_Stahlbeton_Eingabe(r, 0, 0, &text), 1);
  EXPECT_EQ(text, "Wanddicke t = 1e+308 cm liegt außerhalb von 0.01 bis 200 cm\n");
  // A column does not look at the wall's thickness.
  EXPECT_EQ(Check_Stahlbeton_Eingabe(r, 1, 0, &text), 0);
  r = Defaults();
  r.Stuetze_d = 1e308;
  r.Stuetze_Achsabstand = 5.0;
  EXPECT_EQ(Check_Stahlbeton_Eingabe(r, 1, 0, &text), 1);
  EXPECT_EQ(text, "Stützendicke d = 1e+308 cm liegt außerhalb von 0.01 bis 500 cm\n");
}
