// Property pages of the timber columns and the input clamps of the timber
// pages.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "codes/nad.h"
#include "common/usermsg.h"
#include "common/widgets/viewarea.h"
#include "host/velkwin.h"
#include "model/holz_bereiche.h"
#include "model/project.h"
#include "timber/fasteners/vm_meldungen.h"
#include "timber/holzgueten.h"
#include "timber/holzlisten.h"
#include "tests/walltypes/view_area_fixture.h"
#include "walltypes/solidtimber/vollholz.h"
#include "walltypes/timber/holztafel.h"

using namespace kuvo;

namespace {

class HolzPagesTest : public kuvo_test::View_Area_Test {
 protected:
  void SetUp() override {
    View_Area_Test::SetUp();
    Init_Holz_Defaults(rec_);
    norm_ = Basics().Norm;
  }
  void TearDown() override {
    View_Area_Test::TearDown();
    Basics().Norm = norm_;
  }
  int norm_ = 0;
  bool Has_Text(const std::string& t) const {
    for (const std::string& s : Texts())
      if (s == t) return true;
    return false;
  }
  // The user's choice of `neu` on the item of the kind bound to `wert` (and
  // labelled `text`, where given), as a click makes it: the value set, the
  // item's callback run. False when there is no such item with a callback.
  bool Waehle(Item_Kind art, int* wert, int neu, const char* text = nullptr) {
    for (const auto* it : Items(art)) {
      if (it->value != wert || (text != nullptr && it->text != text) || !it->change_callback) continue;
      *it->value = neu;
      it->change_callback(neu, nullptr);
      return true;
    }
    return false;
  }
  Holz_Daten rec_;
};

}  // namespace

TEST(Holz_Clamps, ValuesOutsideTheirRangeTakeTheBound) {
  struct Fall {
    double (*clamp)(double);
    double ein, aus;
  } faelle[] = {
      {&Clamp_Stoesse, -1.0, 0.0},  {&Clamp_Stoesse, 4.0, 4.0},  {&Clamp_Stoesse, 12.0, 9.0},
      {&Clamp_Positiv, 0.0, 0.01},  {&Clamp_Positiv, -3.0, 0.01}, {&Clamp_Positiv, 14.0, 14.0},
  };
  for (const Fall& f : faelle) EXPECT_DOUBLE_EQ(f.clamp(f.ein), f.aus) << f.ein;
}

// The sheathing thickness of a board with a range of thicknesses is held to
// the board's range entry: beyond a closed end it takes that end with the
// range's message (25.01 mm of OSB became 25 mm without one), at or below
// OSB's open end (above 6 mm) it is refused. Kerto-Q has a range per grade;
// other boards have none of their own.
TEST(Holz_Clamps, TheBoardsThicknessRangeSetsItsEndWithAMessage) {
  struct Fall {
    int art, guete;
    double ein;
    Range_Result ergebnis;
    double aus;  // from 15
    const char* meldung;
  } faelle[] = {
      {4, 1, 25.01, Range_Result::Clamped, 25.0,
       "Beplankungsdicke t (OSB): 25.01 muss größer als 6 und höchstens 25 mm sein; 25 mm eingesetzt."},
      {4, 1, 30.0, Range_Result::Clamped, 25.0, nullptr},
      {4, 1, 6.5, Range_Result::Taken, 6.5, ""},
      {4, 1, 25.0, Range_Result::Taken, 25.0, ""},
      {4, 1, 6.0, Range_Result::Refused, 15.0,
       "Beplankungsdicke t (OSB): 6 muss größer als 6 und höchstens 25 mm sein; der bisherige Wert bleibt."},
      {4, 1, 4.0, Range_Result::Refused, 15.0, nullptr},
      {10, 0, 80.0, Range_Result::Clamped, 75.0,
       "Beplankungsdicke t (Kerto-S): 80 liegt außerhalb von 21 bis 75 mm; 75 mm eingesetzt."},
      {10, 0, 10.0, Range_Result::Clamped, 21.0, nullptr},
      {11, 0, 30.0, Range_Result::Clamped, 24.0, nullptr},
      {11, 1, 80.0, Range_Result::Clamped, 69.0, nullptr},
      {11, 1, 25.0, Range_Result::Clamped, 27.0, nullptr},
  };
  ASSERT_EQ(timber::HMT_OSB, 4);
  ASSERT_EQ(timber::HMT_Kerto_S, 10);
  ASSERT_EQ(timber::HMT_Kerto_Q, 11);
  for (const Fall& f : faelle) {
    const Field_Range* r = timber::Get_Platten_Dicken_Feld(f.art, f.guete);
    ASSERT_NE(r, nullptr) << f.art;
    double wert = 15.0;
    std::string meldung;
    EXPECT_EQ(Accept_Typed(*r, f.ein, &wert, &meldung), f.ergebnis) << f.art << " " << f.ein;
    EXPECT_DOUBLE_EQ(wert, f.aus) << f.art << " " << f.ein;
    if (f.meldung != nullptr) {
      EXPECT_EQ(meldung, f.meldung);
    }
  }
  EXPECT_EQ(timber::Get_Platten_Dicken_Feld(5, 0), nullptr);
}

TEST_F(HolzPagesTest, RectangularColumnMaterialPage) {
  // 12 × 12 cm C24: EA = 11 000 000 kN/m² · 0.0144 m² = 158 400 kN.
  Fill_Holzstuetze_Material_Page(area_, rec_);
  EXPECT_TRUE(Has_Text("Holzart"));
  EXPECT_TRUE(Has_Text("Güteklasse"));
  EXPECT_TRUE(Has_Text("Querschnitt"));
  EXPECT_TRUE(Has_Text("b                  cm"));
  EXPECT_TRUE(Has_Text("EA = 158400 kN"));
  const auto fields = Items(Item_Kind::Number_Field);
  ASSERT_EQ(fields.size(), 2u);
  // A side of 0 or less is refused when entered (it used to become 0.01 cm
  // without a word): both fields carry the column's ranges.
  ASSERT_EQ(fields[0]->range, &kHolz_Bereiche.Stuetze_b);
  ASSERT_EQ(fields[1]->range, &kHolz_Bereiche.Stuetze_d);
  EXPECT_FALSE(In_Range(*fields[0]->range, 0.0));
  EXPECT_FALSE(In_Range(*fields[0]->range, -5.0));
  EXPECT_TRUE(In_Range(*fields[0]->range, 12.0));
  EXPECT_EQ(Items(Item_Kind::Choice).size(), 3u);
}

TEST_F(HolzPagesTest, RoundColumnShowsTheDiameterOnly) {
  // d = 20 cm C24: EA = 11 000 000 · 0.0314159 = 345 575 kN.
  rec_.Stuetze_Form = 1;
  rec_.Stuetze_d = 20.0;
  Fill_Holzstuetze_Material_Page(area_, rec_);
  EXPECT_FALSE(Has_Text("b                  cm"));
  EXPECT_TRUE(Has_Text("d                  cm"));
  EXPECT_TRUE(Has_Text("EA = 345575 kN"));
  EXPECT_EQ(Items(Item_Kind::Number_Field).size(), 1u);
}

TEST_F(HolzPagesTest, GradeOfAFormerMaterialIsBroughtIntoTheList) {
  // Grade 11 of softwood does not exist for the older glulam list (8 grades).
  rec_.Stuetze_Art = 3;
  rec_.Stuetze_Guete = 11;
  Fill_Holzstuetze_Material_Page(area_, rec_);
  EXPECT_LT(rec_.Stuetze_Guete, 8);
  EXPECT_GE(rec_.Stuetze_Guete, 0);
}

// A switch of the column's "Holzart" keeps the grade of the same name where
// the new list has it; else the new list's first grade is taken and a
// message names the old and the new grade. Before, the grade kept its place
// in the list: C24 (place 5 of the softwood list) silently became the
// glulam grade at place 5. The lists (Eurocode): softwood C14, C16, C18,
// C20, C22, C24, ...; glulam EC GL20h, GL22h, ..., GL32c (place 13);
// glulam DIN "GL24h (BS11)", ...
TEST_F(HolzPagesTest, SwitchOfTheKindKeepsTheGradeByName) {
  const std::string nicht = "“ gibt es für die gewählte Holzart nicht; die Güteklasse „";
  const struct {
    int art, guete, neue_art;
    int danach;
    std::string meldung;  // empty: none
  } faelle[] = {
      {0, 5, 2, 0, "Die Güteklasse „C24" + nicht + "GL20h“ wurde eingesetzt."},
      {2, 13, 3, 0, "Die Güteklasse „GL32c" + nicht + "GL24h (BS11)“ wurde eingesetzt."},
      {2, 13, 2, 13, ""},
      {0, 5, 0, 5, ""},
  };
  for (const auto& f : faelle) {
    Init_Holz_Defaults(rec_);
    rec_.Stuetze_Art = f.art;
    rec_.Stuetze_Guete = f.guete;
    Clear_Area_Items(area_);
    Fill_Holzstuetze_Material_Page(area_, rec_);
    std::vector<Gezeigte_Meldung> meldungen;
    Record_User_Messages(&meldungen);
    const bool gewaehlt = Waehle(Item_Kind::Choice, &rec_.Stuetze_Art, f.neue_art);
    Record_User_Messages(nullptr);
    ASSERT_TRUE(gewaehlt) << "the kind's list answers no choice";
    EXPECT_EQ(rec_.Stuetze_Guete, f.danach) << f.art << " -> " << f.neue_art;
    if (f.meldung.empty()) {
      EXPECT_TRUE(meldungen.empty());
    } else {
      ASSERT_EQ(meldungen.size(), 1u);
      EXPECT_EQ(meldungen[0].lines, std::vector<std::string>{f.meldung});
    }
  }
}

// The solid-timber wall of glued boards has the same pair of lists: its
// switch of the kind keeps the grade by name as well (C24 under softwood
// becomes GL20h under glulam EC, with the message).
TEST_F(HolzPagesTest, SolidTimberSwitchOfTheKindKeepsTheGradeByName) {
  const struct {
    int art, guete, neue_art, danach;
    bool meldung;
  } faelle[] = {{0, 5, 2, 0, true}, {2, 13, 2, 13, false}};
  for (const auto& f : faelle) {
    Vollholz_Daten v;
    Init_Vollholz_Defaults(v);
    v.Wandtyp = 1;
    v.BSTH_Holzart = f.art;
    v.BSTH_Guete = f.guete;
    Clear_Area_Items(area_);
    Fill_Vollholzwand_Material_Page(area_, &v);
    std::vector<Gezeigte_Meldung> meldungen;
    Record_User_Messages(&meldungen);
    const bool gewaehlt = Waehle(Item_Kind::Choice, &v.BSTH_Holzart, f.neue_art);
    Record_User_Messages(nullptr);
    ASSERT_TRUE(gewaehlt) << "the kind's list answers no choice";
    EXPECT_EQ(v.BSTH_Guete, f.danach);
    ASSERT_EQ(meldungen.size(), f.meldung ? 1u : 0u);
    if (f.meldung) {
      EXPECT_EQ(meldungen[0].lines, std::vector<std::string>{"Die Güteklasse „C24“ gibt es für die gewählte Holzart "
                                                             "nicht; die Güteklasse „GL20h“ wurde eingesetzt."});
    }
  }
}

// The timber frame wall's studs and chords choose their kind by options:
// a switch between the timber kinds keeps the grade by name there too
// (C24 under softwood becomes GL20h under glulam EC, with the message).
TEST_F(HolzPagesTest, FrameWallSwitchOfTheKindKeepsTheGradeByName) {
  const struct {
    int Holz_Daten::*art;
    int Holz_Daten::*guete;
  } glieder[] = {{&Holz_Daten::Rippe_Art, &Holz_Daten::Rippe_Guete}, {&Holz_Daten::Gurt_Art, &Holz_Daten::Gurt_Guete}};
  for (const auto& g : glieder) {
    for (const auto& [neue_art, danach, meldung] : {std::tuple{2, 0, true}, std::tuple{0, 5, false}}) {
      Init_Holz_Defaults(rec_);
      rec_.*g.art = 0;
      rec_.*g.guete = 5;  // C24
      Clear_Area_Items(area_);
      Fill_Holztafel_Material_Page(area_, rec_);
      std::vector<Gezeigte_Meldung> meldungen;
      Record_User_Messages(&meldungen);
      const bool gewaehlt = Waehle(Item_Kind::Option, &(rec_.*g.art), neue_art);
      Record_User_Messages(nullptr);
      ASSERT_TRUE(gewaehlt);
      EXPECT_EQ(rec_.*g.guete, danach);
      ASSERT_EQ(meldungen.size(), meldung ? 1u : 0u);
      if (meldung) {
        EXPECT_EQ(meldungen[0].lines, std::vector<std::string>{"Die Güteklasse „C24“ gibt es für die gewählte "
                                                               "Holzart nicht; die Güteklasse „GL20h“ wurde eingesetzt."});
      }
    }
  }
}

// Studs and chords switched to a product of their own grade list (Steico
// LVL: "R", "X t¾24", "X t‗27"; GLVL: "R") keep no softwood grade by its
// place: C14, C16, C18 and C24 (places 0, 1, 2, 5) become "R", each named.
// Before, the grade kept its place: C14 to C18 silently became LVL "R", "X
// t¾24" and "X t‗27", C24 (place 5) a grade the LVL list does not have, and
// the wall's stiffness could not be determined. The wall is calculable after
// every switch. A switch back names "R" and puts the first softwood grade.
TEST_F(HolzPagesTest, MembersSwitchedToLVLKeepOrNameTheirGrade) {
  const timber::Holz_Regeln regeln = Projekt_Holz_Regeln();
  const struct {
    const char* glied;
    int Holz_Daten::*art;
    int Holz_Daten::*guete;
  } glieder[] = {{"Rippen außen", &Holz_Daten::Rippe_Art, &Holz_Daten::Rippe_Guete},
                 {"Rippen innen", &Holz_Daten::Rippe_innen_Art, &Holz_Daten::Rippe_innen_Guete},
                 {"Gurt oben", &Holz_Daten::Gurt_Art, &Holz_Daten::Gurt_Guete},
                 {"Gurt unten", &Holz_Daten::Gurt_unten_Art, &Holz_Daten::Gurt_unten_Guete}};
  const struct {
    int guete;
    const char* name;
  } gueten[] = {{0, "C14"}, {1, "C16"}, {2, "C18"}, {5, "C24"}};
  for (const auto& g : glieder) {
    for (const int produkt : {timber::HMT_Steico_LVL, timber::HMT_Steico_GLVL}) {
      for (const auto& v : gueten) {
        SCOPED_TRACE(std::string(g.glied) + ", " + v.name + " -> " + std::to_string(produkt));
        Init_Holz_Defaults(rec_);
        rec_.Rippen_gleich = 0;
        rec_.Gurte_gleich = 0;
        rec_.*g.art = 0;
        rec_.*g.guete = v.guete;
        Clear_Area_Items(area_);
        Fill_Holztafel_Material_Page(area_, rec_);
        std::vector<Gezeigte_Meldung> meldungen;
        Record_User_Messages(&meldungen);
        const bool gewaehlt = Waehle(Item_Kind::Option, &(rec_.*g.art), produkt);
        Record_User_Messages(nullptr);
        ASSERT_TRUE(gewaehlt);
        EXPECT_EQ(rec_.*g.guete, 0);
        ASSERT_EQ(meldungen.size(), 1u);
        EXPECT_EQ(meldungen[0].lines, std::vector<std::string>{std::string("Die Güteklasse „") + v.name +
                                                               "“ gibt es für die gewählte Holzart nicht; die "
                                                               "Güteklasse „R“ wurde eingesetzt."});
        Clear_Area_Items(area_);
        Fill_Holztafel_Material_Page(area_, rec_);
        const Holz_Steifigkeit k = Get_Holz_Steifigkeit_Wand(regeln, rec_, 2.5, 2.75, 1, 1, 1, 1);
        EXPECT_GT(k.K, 0.0);
        EXPECT_GT(k.E, 0.0);
        // Back to softwood: "R" is no softwood grade.
        Record_User_Messages(&meldungen);
        meldungen.clear();
        ASSERT_TRUE(Waehle(Item_Kind::Option, &(rec_.*g.art), 0));
        Record_User_Messages(nullptr);
        EXPECT_EQ(rec_.*g.guete, 0);
        ASSERT_EQ(meldungen.size(), 1u);
        EXPECT_EQ(meldungen[0].lines, std::vector<std::string>{"Die Güteklasse „R“ gibt es für die "
                                                               "gewählte Holzart nicht; die Güteklasse „C14“ "
                                                               "wurde eingesetzt."});
      }
    }
  }
}

// An older file kept the softwood grade's place for LVL studs (C24: grade
// 5 of the three LVL grades); the page, which shows the LVL position and
// not its grade, puts the grade right and says so once, so that the sheet
// stores a wall that is calculated. Before, the page offered no repair and
// the wall was never calculated.
TEST_F(HolzPagesTest, AnLVLGradeOutsideItsListIsPutRightOnThePage) {
  Init_Holz_Defaults(rec_);
  rec_.Rippe_Art = timber::HMT_Steico_LVL;
  rec_.Rippe_Guete = 5;
  std::vector<Gezeigte_Meldung> meldungen;
  Record_User_Messages(&meldungen);
  Clear_Area_Items(area_);
  Fill_Holztafel_Material_Page(area_, rec_);
  Clear_Area_Items(area_);
  Fill_Holztafel_Material_Page(area_, rec_);
  Record_User_Messages(nullptr);
  EXPECT_EQ(rec_.Rippe_Guete, 0);
  ASSERT_EQ(meldungen.size(), 1u);
  EXPECT_EQ(meldungen[0].lines, std::vector<std::string>{"Die Güteklasse an Listenplatz 5 gibt es für Steico LVL "
                                                         "nicht; die Güteklasse „R“ wurde eingesetzt."});
  EXPECT_GT(Get_Holz_Steifigkeit_Wand(Projekt_Holz_Regeln(), rec_, 2.5, 2.75, 1, 1, 1, 1).K, 0.0);
}

// The I-joist products hold a row of their own table: another product kind
// names the product it replaces, a timber kind too.
TEST_F(HolzPagesTest, StudsSwitchedBetweenProductsNameTheProduct) {
  Init_Holz_Defaults(rec_);
  rec_.Rippe_Art = timber::HMT_Steico_Wall;
  rec_.Rippe_Guete = 1;
  Clear_Area_Items(area_);
  Fill_Holztafel_Material_Page(area_, rec_);
  int breite = 0, anzahl = 0;
  const Choice_Entry* wall = timber::Init_Material_Stringlists(Projekt_Holz_Regeln(), timber::HMT_Steico_Wall,
                                                               &breite, &anzahl, 0);
  ASSERT_GT(anzahl, 1);
  const std::string name = wall[1].text;
  const Choice_Entry* joist = timber::Init_Material_Stringlists(Projekt_Holz_Regeln(), timber::HMT_Steico_Joist,
                                                                &breite, &anzahl, 0);
  ASSERT_GT(anzahl, 0);
  const std::string erstes = joist[0].text;
  std::vector<Gezeigte_Meldung> meldungen;
  Record_User_Messages(&meldungen);
  ASSERT_TRUE(Waehle(Item_Kind::Option, &rec_.Rippe_Art, timber::HMT_Steico_Joist));
  Record_User_Messages(nullptr);
  EXPECT_EQ(rec_.Rippe_Guete, 0);
  ASSERT_EQ(meldungen.size(), 1u);
  EXPECT_EQ(meldungen[0].lines,
            std::vector<std::string>{"Das Produkt „" + name + "“ gibt es für die gewählte Holzart nicht; das "
                                     "Produkt „" + erstes + "“ wurde eingesetzt."});
}

// The sheathing's grade depends on its board: OSB 3 is no plywood grade
// (before it became the plywood grade at its place, "F20/15"); Fermacell
// 12,5 mm keeps no place among the plasterboards.
TEST_F(HolzPagesTest, SheathingSwitchedToAnotherBoardNamesItsGrade) {
  const struct {
    int art, guete, neue_art;
    const char* meldung;
  } faelle[] = {
      {timber::HMT_OSB, 1, timber::HMT_Sperrholz,
       "Die Güteklasse „OSB 3“ gibt es für die gewählte Beplankung nicht; die Güteklasse „F20/10“ wurde "
       "eingesetzt."},
      {timber::HMT_Fermacell, 1, timber::HMT_Gipskarton,
       "Die Güteklasse „12,5 mm“ gibt es für die gewählte Beplankung nicht; die Güteklasse „GKB“ wurde "
       "eingesetzt."},
  };
  for (const auto& f : faelle) {
    for (int s = 0; s < 2; ++s) {
      Init_Holz_Defaults(rec_);
      rec_.Vorne_wie_hinten = 0;
      rec_.Beplankung_Art[s] = f.art;
      rec_.Beplankung_Guete[s] = f.guete;
      Clear_Area_Items(area_);
      Fill_Holztafel_Material_Page(area_, rec_);
      std::vector<Gezeigte_Meldung> meldungen;
      Record_User_Messages(&meldungen);
      const bool gewaehlt = Waehle(Item_Kind::Option, &rec_.Beplankung_Art[s], f.neue_art);
      Record_User_Messages(nullptr);
      ASSERT_TRUE(gewaehlt);
      EXPECT_EQ(rec_.Beplankung_Guete[s], 0) << s;
      ASSERT_EQ(meldungen.size(), 1u) << s;
      EXPECT_EQ(meldungen[0].lines, std::vector<std::string>{f.meldung}) << s;
    }
  }
}

// A Fermacell board comes in the thickness of its grade: a thickness the
// side held before the switch (15 mm of OSB) is replaced by the grade's and
// named (it was replaced without a word).
TEST_F(HolzPagesTest, SheathingSwitchedToFermacellNamesTheThicknessPutInItsPlace) {
  for (int s = 0; s < 2; ++s) {
    Init_Holz_Defaults(rec_);
    rec_.Vorne_wie_hinten = 0;
    rec_.Beplankung_Art[s] = timber::HMT_OSB;
    rec_.Beplankung_Guete[s] = 1;
    rec_.Beplankung_t[s] = 15.0;
    Clear_Area_Items(area_);
    Fill_Holztafel_Material_Page(area_, rec_);
    std::vector<Gezeigte_Meldung> meldungen;
    Record_User_Messages(&meldungen);
    ASSERT_TRUE(Waehle(Item_Kind::Option, &rec_.Beplankung_Art[s], timber::HMT_Fermacell));
    Clear_Area_Items(area_);
    Fill_Holztafel_Material_Page(area_, rec_);
    Record_User_Messages(nullptr);
    const double t = timber::Get_Fermacell_Dicke(rec_.Beplankung_Guete[s]);
    EXPECT_DOUBLE_EQ(rec_.Beplankung_t[s], t) << s;
    ASSERT_FALSE(meldungen.empty()) << s;
    const std::string& m = meldungen.back().lines[0];
    EXPECT_EQ(m.rfind(std::string("Beplankungsdicke t ") + (s == 0 ? "hinten" : "vorne") + ": 15 mm gibt es f\u00fcr ",
                      0),
              0u)
        << m;
    EXPECT_NE(m.find("nicht; die Dicke der Platte, " + Range_Number_Text(t) + " mm, wurde eingesetzt."),
              std::string::npos)
        << m;
    // Built again, the page names nothing more.
    Record_User_Messages(&meldungen);
    meldungen.clear();
    Clear_Area_Items(area_);
    Fill_Holztafel_Material_Page(area_, rec_);
    Record_User_Messages(nullptr);
    EXPECT_TRUE(meldungen.empty()) << s;
  }
}

TEST_F(HolzPagesTest, ColumnCheckPage) {
  Fill_Holzstuetze_Nachweis_Page(area_, rec_);
  EXPECT_EQ(Items(Item_Kind::Option).size(), 3u);
  EXPECT_EQ(Items(Item_Kind::Check_Box).size(), 2u);
  // A round column shows one buckling check and stores Knicken_y as 0.
  Clear_Area_Items(area_);
  rec_.Stuetze_Form = 1;
  Fill_Holzstuetze_Nachweis_Page(area_, rec_);
  const auto boxes = Items(Item_Kind::Check_Box);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0]->text, "Knicken");
  EXPECT_EQ(rec_.Check_Stuetze.Knicken_y, 0);
}

// ---- members-and-sheathing page of a wall ----

// A wall without sheathing on either side keeps it (its check names "keine
// Beplankung"); before, the page's build gave the back OSB, and a look at
// the page made the wall carry horizontal loads on a sheathing nobody
// chose.
TEST_F(HolzPagesTest, WallWithoutSheathingKeepsIt) {
  rec_.Beplankung_Art[0] = rec_.Beplankung_Art[1] = kHolz_Ohne_Beplankung;
  rec_.Hinten_wie_vorne = 1;
  Fill_Holztafel_Material_Page(area_, rec_);
  EXPECT_EQ(rec_.Beplankung_Art[0], kHolz_Ohne_Beplankung);
  EXPECT_EQ(rec_.Beplankung_Art[1], kHolz_Ohne_Beplankung);
  EXPECT_EQ(rec_.Hinten_wie_vorne, 0);
  for (const char* t : {"Rippen", "Gurte", "Beplankung hinten", "Beplankung vorne", "Optionen"})
    EXPECT_TRUE(Has_Text(t)) << t;
}

TEST_F(HolzPagesTest, FrontLikeBackTakesTheBacksSheathing) {
  rec_.Vorne_wie_hinten = 1;
  rec_.Beplankung_Art[0] = 10;  // Kerto-S
  rec_.Beplankung_Guete[0] = 0;
  rec_.Beplankung_t[0] = 33.0;
  rec_.VM_Abstand[0] = 60.0;
  rec_.VM_Typ[0] = 1;
  rec_.Nutzungsklasse[0] = 2;
  Fill_Holztafel_Material_Page(area_, rec_);
  EXPECT_EQ(rec_.Beplankung_Art[1], 10);
  EXPECT_DOUBLE_EQ(rec_.Beplankung_t[1], 33.0);
  EXPECT_DOUBLE_EQ(rec_.VM_Abstand[1], 60.0);
  EXPECT_EQ(rec_.VM_Typ[1], 1);
  EXPECT_EQ(rec_.Nutzungsklasse[1], 2);
}

// A board with a range of thicknesses: the field holds a typed thickness to
// the board's range entry, which sets one beyond a closed end to that end
// with its message (Kerto-Q of grade index 1: 27 to 69 mm). A thickness the
// record holds beyond it (the board switched under it) is not moved when
// the page is built: the rule names it (it was set to 69 mm without a word).
TEST_F(HolzPagesTest, SheathingThicknessIsHeldToItsBoardsRange) {
  rec_.Vorne_wie_hinten = 0;
  rec_.Beplankung_Art[1] = 11;
  rec_.Beplankung_Guete[1] = 1;
  rec_.Beplankung_t[1] = 80.0;
  Fill_Holztafel_Material_Page(area_, rec_);
  EXPECT_DOUBLE_EQ(rec_.Beplankung_t[1], 80.0);
  const View_Area_Item* feld = nullptr;
  for (const auto* it : Items(Item_Kind::Number_Field))
    if (it->number == &rec_.Beplankung_t[1]) feld = it;
  ASSERT_NE(feld, nullptr);
  ASSERT_EQ(feld->range, &kHolz_Bereiche.Beplankung_t);
  ASSERT_TRUE(feld->bounds);
  const Field_Range platte = feld->bounds(*feld->range);
  double v = 40.0;
  std::string meldung;
  EXPECT_EQ(Accept_Typed(platte, 20.0, &v, &meldung), Range_Result::Clamped);
  EXPECT_DOUBLE_EQ(v, 27.0);
  EXPECT_EQ(meldung, "Beplankungsdicke t (Kerto-Q): 20 liegt außerhalb von 27 bis 69 mm; 27 mm eingesetzt.");
  ASSERT_TRUE(feld->rule);
  EXPECT_NE(feld->rule().find("Beplankung vorne: Beplankungsdicke t = 80 mm liegt außerhalb von 27 bis 69 mm"),
            std::string::npos)
      << feld->rule();
}

// The thickness field's rule: the thickness lies in the board's range (OSB above 6 mm: the strength classes begin there)
// and the side's fastener (the defaults' nail, 65 mm) reaches through it.
TEST_F(HolzPagesTest, SheathingThicknessLeavesTheFastenerRoomToHold) {
  rec_.Vorne_wie_hinten = 0;
  struct Fall {
    int art;
    double t;
    const char* befund;
  } const faelle[] = {
      {timber::HMT_OSB, 6.5, ""},
      // The field's range sets a typed 30 mm to 25 mm before the rule sees
      // it; a held 30 mm is named.
      {timber::HMT_OSB, 30.0,
       "Beplankung hinten: Beplankungsdicke t = 30 mm muss größer als 6 und höchstens 25 mm sein (Dickenbereich "
       "von OSB 3)"},
      {timber::HMT_OSB, 6.0,
       "Beplankung hinten: Beplankungsdicke t = 6 mm muss größer als 6 und höchstens 25 mm sein (Dickenbereich "
       "von OSB 3)"},
      {timber::HMT_Sperrholz, 60.0, ""},
      {timber::HMT_Sperrholz, 65.0,
       "Verbindungsmittel hinten: Länge l = 65 mm muss größer sein als die Beplankungsdicke t = 65 mm"},
  };
  for (const Fall& f : faelle) {
    rec_.Beplankung_Art[0] = f.art;
    rec_.Beplankung_Guete[0] = f.art == timber::HMT_OSB ? 1 : 0;
    rec_.Beplankung_t[0] = 15.0;
    Clear_Area_Items(area_);
    Fill_Holztafel_Material_Page(area_, rec_);
    const View_Area_Item* feld = nullptr;
    for (const auto* it : Items(Item_Kind::Number_Field))
      if (it->number == &rec_.Beplankung_t[0]) feld = it;
    ASSERT_NE(feld, nullptr);
    ASSERT_TRUE(feld->rule);
    rec_.Beplankung_t[0] = f.t;
    EXPECT_EQ(feld->rule(), f.befund) << f.art << " " << f.t;
    EXPECT_EQ(rec_.Beplankung_t[0], f.t) << "the rule leaves the value to the field";
  }
}

// The standard spacing's box ticked beside a stored spacing of 50 cm (an
// older record, whose members the reader made alike, ticks it): the page
// shows 50, which the check takes, and the user's tick of the box brings
// 62.5. Before, every build wrote 62.5.
TEST_F(HolzPagesTest, StandardSpacingAndMemberCopies) {
  rec_.Standard_Rippenabstand = 1;
  rec_.Rippenabstand = 50.0;
  rec_.Rippe_h = 16.0;
  rec_.Gurt_oben_b = 10.0;
  rec_.Rippen_gleich = 1;
  Fill_Holztafel_Material_Page(area_, rec_);
  EXPECT_DOUBLE_EQ(rec_.Rippenabstand, 50.0);
  ASSERT_TRUE(Waehle(Item_Kind::Check_Box, &rec_.Standard_Rippenabstand, 0));  // the tick taken away ...
  EXPECT_DOUBLE_EQ(rec_.Rippenabstand, 50.0);
  ASSERT_TRUE(Waehle(Item_Kind::Check_Box, &rec_.Standard_Rippenabstand, 1));  // ... and given again
  EXPECT_DOUBLE_EQ(rec_.Rippenabstand, 62.5);
  EXPECT_DOUBLE_EQ(rec_.Gurt_h, 16.0);
  EXPECT_DOUBLE_EQ(rec_.Gurt_b, 10.0);
  EXPECT_FALSE(Has_Text("Rippen innen"));
  EXPECT_TRUE(Has_Text("Gurt unten"));
  const View_Area_Item* feld = nullptr;
  for (const auto* it : Items(Item_Kind::Number_Field))
    if (it->number == &rec_.Rippenabstand) feld = it;
  ASSERT_NE(feld, nullptr);
  ASSERT_NE(feld->active, nullptr);
  EXPECT_EQ(*feld->active, 0);
}

// A product's b and h come with the user's choice of the product (the
// option of its kind, a row of its list), never with a build of the page:
// the page shows what is stored, which the check takes, in fields the user
// cannot type into. Before, every build copied the product's dimensions:
// wall 15 of the example given "Steico Wall" with the stored 8/12 was saved
// with 4.50/16.00 after its page was only looked at (its chords 16 cm deep,
// the wall 0.19 m wide instead of 0.15), while the check of the file took
// 8/12.
TEST_F(HolzPagesTest, ProductStudsTakeTheirSectionWhenChosenAndLVLTheServiceClass) {
  const timber::Steico_Tabelle& wall = timber::Steico_Wall_Tabelle();
  ASSERT_GE(wall.Anzahl, 2);
  rec_.Rippe_Art = timber::HMT_Steico_Wall;
  rec_.Rippe_Guete = 0;
  rec_.Rippe_b = 8.0;
  rec_.Rippe_h = 12.0;
  Fill_Holztafel_Material_Page(area_, rec_);
  EXPECT_DOUBLE_EQ(rec_.Rippe_b, 8.0);
  EXPECT_DOUBLE_EQ(rec_.Rippe_h, 12.0);
  for (const auto* it : Items(Item_Kind::Number_Field)) {
    if (it->number != &rec_.Rippe_b && it->number != &rec_.Rippe_h) continue;
    ASSERT_NE(it->active, nullptr);
    EXPECT_EQ(*it->active, 0) << "a product's dimension to be typed";
  }
  // The user chooses the second product of the list, then the option
  // "Steico Wall" again: each time the product's dimensions.
  ASSERT_TRUE(Waehle(Item_Kind::Choice, &rec_.Rippe_Guete, 1));
  EXPECT_DOUBLE_EQ(rec_.Rippe_b, wall.Zeilen[1].b / 10.0);
  EXPECT_DOUBLE_EQ(rec_.Rippe_h, wall.Zeilen[1].h / 10.0);
  rec_.Rippe_b = 8.0;
  rec_.Rippe_h = 12.0;
  ASSERT_TRUE(Waehle(Item_Kind::Option, &rec_.Rippe_Art, timber::HMT_Steico_Wall, "Steico Wall"));
  EXPECT_DOUBLE_EQ(rec_.Rippe_b, wall.Zeilen[1].b / 10.0);
  EXPECT_DOUBLE_EQ(rec_.Rippe_h, wall.Zeilen[1].h / 10.0);
  Clear_Area_Items(area_);
  // LVL studs on sheathing of service class 3 (the studs take the class of
  // the back): class 2, as the reader derives it too.
  rec_.Rippe_Art = timber::HMT_Steico_LVL;
  rec_.Nutzungsklasse[0] = rec_.Nutzungsklasse[1] = 3;
  Fill_Holztafel_Material_Page(area_, rec_);
  EXPECT_EQ(rec_.Nutzungsklasse_Rippen, 2);
  EXPECT_EQ(Get_Holz_Nutzungsklasse_Rippen(rec_), 2);
}

TEST_F(HolzPagesTest, FreeSheathingOpensItsEditor) {
  static int aufgerufen = -1;
  Set_Holz_Freies_Material_Editor([](Holz_Daten&, int side) { aufgerufen = side; });
  rec_.Vorne_wie_hinten = 0;
  rec_.Beplankung_Art[1] = kHolz_Freie_Beplankung;
  Fill_Holztafel_Material_Page(area_, rec_);
  EXPECT_EQ(rec_.Beplankung_Guete[1], timber::kHolz_Frei_Code);
  const View_Area_Item* parameter = nullptr;
  for (const auto* it : Items(Item_Kind::Selectable_Text))
    if (it->text == "Parameter") parameter = it;
  ASSERT_NE(parameter, nullptr);
  ASSERT_NE(parameter->target, nullptr);
  *parameter->target = parameter->own_value;  // the click
  Clear_Area_Items(area_);
  Fill_Holztafel_Material_Page(area_, rec_);
  EXPECT_EQ(aufgerufen, 1);
  Set_Holz_Freies_Material_Editor(nullptr);
}

// The back's "Parameter" with the front "wie hinten": the values the
// sheet gives the back are the front's once the page is built, and while
// the sheet is open the page holds none of its items half added (the sheet
// ran inside the back's column, after the front had been copied: the front
// kept the empty free board, which "bestätigen" refused, and the front
// column with its box "wie hinten" was not yet on the page).
TEST_F(HolzPagesTest, TheBacksFreeBoardIsTheMirroredFrontsAtOnce) {
  static std::size_t items_beim_Blatt = 99;
  static int area = -1;
  area = area_;
  Set_Holz_Freies_Material_Editor([](Holz_Daten& r, int side) {
    items_beim_Blatt = View_Area_Record(area)->items.size();
    r.Frei[side].rho_k = 600.0;
    r.Frei[side].kmod[0][0] = 0.8;
  });
  rec_.Vorne_wie_hinten = 1;
  rec_.Beplankung_Art[0] = kHolz_Freie_Beplankung;
  Fill_Holztafel_Material_Page(area_, rec_);
  const View_Area_Item* parameter = nullptr;
  for (const auto* it : Items(Item_Kind::Selectable_Text))
    if (it->text == "Parameter" && parameter == nullptr) parameter = it;  // the back's
  ASSERT_NE(parameter, nullptr);
  *parameter->target = parameter->own_value;  // the click
  Clear_Area_Items(area_);
  Fill_Holztafel_Material_Page(area_, rec_);
  EXPECT_EQ(items_beim_Blatt, 0u);
  EXPECT_EQ(rec_.Beplankung_Art[1], kHolz_Freie_Beplankung);
  EXPECT_EQ(rec_.Frei[1].rho_k, 600.0);
  EXPECT_EQ(rec_.Frei[1].kmod[0][0], 0.8);
  Set_Holz_Freies_Material_Editor(nullptr);
}

// ---- "Optionen / Nachweise" page of a wall ----

TEST(Holz_VM_Status, PageChecksOfTheFastener) {
  // Without a connection calculation only the page's own checks count.
  Set_Holz_VM_Status_Fkt(nullptr);
  struct Fall {
    int typ, bepl;
    double d, a;
    int status;
  } faelle[] = {
      {0, 4, 2.8, 100.0, 0},   {0, 4, 2.8, 160.0, 69},  {1, 4, 2.5, 100.0, 66},
      {1, 4, 0.9, 100.0, 66},  {1, 4, 1.5, 160.0, 68},  {1, 4, 2.5, 160.0, 68},
      {0, 5, 2.8, 50.0, 73},   {0, 5, 2.8, 56.0, 0},    {2, 4, 4.0, 200.0, 0},
  };
  for (const Fall& f : faelle) {
    Holz_Daten r;
    r.VM_Typ[0] = f.typ;
    r.Beplankung_Art[0] = f.bepl;
    r.VM_d[0] = f.d;
    r.VM_Abstand[0] = f.a;
    EXPECT_EQ(Get_Holz_VM_Status(r, 0), f.status) << f.typ << " " << f.d << " " << f.a;
  }
  // The connection's answer stands unless a page check replaces it.
  Set_Holz_VM_Status_Fkt([](Holz_Daten&, int, std::string*) { return 5; });
  Holz_Daten r;
  EXPECT_EQ(Get_Holz_VM_Status(r, 0), 5);
  r.VM_Abstand[0] = 160.0;
  EXPECT_EQ(Get_Holz_VM_Status(r, 0), 69);
  Set_Holz_VM_Status_Fkt(nullptr);
}

TEST_F(HolzPagesTest, StaplesOfTwoAndAHalfMillimetresShowTheBomb) {
  rec_.Vorne_wie_hinten = 0;
  rec_.VM_Typ[1] = 1;
  rec_.VM_d[1] = 2.5;
  Fill_Holztafel_Nachweis_Page(area_, rec_);
  const std::vector<std::string> bilder = Texts(Item_Kind::Picture);
  ASSERT_EQ(bilder.size(), 2u);
  EXPECT_EQ(bilder[0], "haken.bmp");
  EXPECT_EQ(bilder[1], "bombe.bmp");
  // The message of status 66, word-wrapped into one or more lines.
  std::string alles;
  for (const std::string& t : Texts()) alles += t + " ";
  const std::string meldung = timber::Get_VM_Fehlermeldung(Projekt_Holz_Regeln(), 66);
  EXPECT_NE(alles.find(meldung.substr(0, meldung.find(' '))), std::string::npos) << alles;
  EXPECT_TRUE(Has_Text("aktuell gewählt:"));
  EXPECT_TRUE(Has_Text("î 2.50/65"));
}

TEST_F(HolzPagesTest, FrontLikeBackIsInactiveAndShowsTheBacksFastener) {
  rec_.Vorne_wie_hinten = 1;
  rec_.VM_Abstand[0] = 75.0;
  rec_.Stoesse_horizontal[0] = 2.0;
  rec_.Nutzungsklasse[0] = 2;
  rec_.Nutzungsklasse_Rippen_wie = 1;
  Fill_Holztafel_Nachweis_Page(area_, rec_);
  EXPECT_DOUBLE_EQ(rec_.VM_Abstand[1], 75.0);
  EXPECT_DOUBLE_EQ(rec_.Stoesse_horizontal[1], 2.0);
  EXPECT_EQ(rec_.Nutzungsklasse[1], 2);
  EXPECT_EQ(rec_.Nutzungsklasse_Rippen, 2);
  // Only the back shows a fastener status.
  EXPECT_EQ(Items(Item_Kind::Picture).size(), 1u);
  for (const auto* it : Items(Item_Kind::Number_Field))
    if (it->number == &rec_.Stoesse_horizontal[1]) {
      ASSERT_NE(it->active, nullptr);
      EXPECT_EQ(*it->active, 0);
    }
}

TEST_F(HolzPagesTest, DinLabelsAndActiveVerticalLoadOptions) {
  Basics().Norm = 0;  // DIN 1052
  Fill_Holztafel_Nachweis_Page(area_, rec_);
  bool din = false;
  for (const auto* it : Items(Item_Kind::Check_Box)) din = din || it->text == "Rk gemäß 10.6 (4) erhöhen";
  EXPECT_TRUE(din);
  const auto optionen = Items(Item_Kind::Option);
  int vertikal = 0;
  for (const auto* it : optionen)
    if (it->text.rfind("Vertikallasten", 0) == 0) {
      ++vertikal;
      ASSERT_NE(it->active, nullptr);
      EXPECT_EQ(*it->active, 1);
    }
  EXPECT_EQ(vertikal, 2);
  int nachweise = 0;
  for (const auto* it : Items(Item_Kind::Check_Box))
    for (const char* t : {"Scheibenbeanspruchung", "Schwellenpressung", "Druckgurt", "Vertikale Rippen",
                          "Verformung Tragfähigkeit", "Minimale Auflagerkräfte ausgeben",
                          "Nur Linienlastanteil des Randfeldes"})
      nachweise += it->text == t;
  EXPECT_EQ(nachweise, 7);
  // The last label's second line.
  EXPECT_TRUE(Has_Text("berücksichtigen"));
}

TEST_F(HolzPagesTest, EurocodeLabelsAndInactiveVerticalLoadOptions) {
  Basics().Norm = 1;
  Fill_Holztafel_Nachweis_Page(area_, rec_);
  if (!Projekt_Holz_Regeln().Eurocode()) GTEST_SKIP() << "no EC5 annex block in this environment";
  bool ec = false;
  for (const auto* it : Items(Item_Kind::Check_Box)) ec = ec || it->text == "Fv,Rk gemäß 9.2.4.2 (5) erhöhen";
  EXPECT_TRUE(ec);
  for (const auto* it : Items(Item_Kind::Option))
    if (it->text.rfind("Vertikallasten", 0) == 0) {
      ASSERT_NE(it->active, nullptr);
      EXPECT_EQ(*it->active, 0);
    }
}

// A side the file marks as its free material, by the grade alone (OSB,
// grade −999, as older files hold it), by the kind alone (14 with a list
// grade) or by both, is free like "Freies Mat." for the check. The sheet
// shows it so and keeps it: the kind's grade list holds no place for −999,
// and the page put list place 0 in its stead, so a sheet opened and
// confirmed turned the user's board into OSB 3 of the list without a word.
// Confirmed unchanged, the side keeps the file's kind and grade; a listed
// kind the user clicks takes a list grade (the user's choice).
TEST_F(HolzPagesTest, SideFreeByItsGradeStaysFreeThroughTheSheet) {
  const auto frei = [](Holz_Daten& r, int art, int guete) {
    r.Vorne_wie_hinten = 0;
    r.Beplankung_Art[0] = art;
    r.Beplankung_Guete[0] = guete;
    r.Frei[0].Typ = timber::HMT_OSB;
    r.Frei[0].rho_k = 550.0;
    r.Frei[0].gamma_M = 1.1;
  };
  const struct {
    int art, guete;
  } faelle[] = {{timber::HMT_OSB, timber::kHolz_Frei_Code}, {kHolz_Freie_Beplankung, 3},
                {kHolz_Freie_Beplankung, timber::kHolz_Frei_Code}};
  for (const auto& f : faelle) {
    // Opened, shown, confirmed.
    Init_Holz_Defaults(rec_);
    frei(rec_, f.art, f.guete);
    Init_Holz_Props(rec_);
    Clear_Area_Items(area_);
    Fill_Holztafel_Material_Page(area_, rec_);
    EXPECT_EQ(rec_.Beplankung_Art[0], kHolz_Freie_Beplankung) << "shown as the free material, " << f.art;
    EXPECT_EQ(rec_.Beplankung_Guete[0], timber::kHolz_Frei_Code) << f.art;
    bool parameter = false;
    for (const auto* it : Items(Item_Kind::Selectable_Text)) parameter = parameter || it->text == "Parameter";
    EXPECT_TRUE(parameter) << "the free material's values are offered, " << f.art;
    Clear_Area_Items(area_);
    Fill_Holztafel_Material_Page(area_, rec_);
    Apply_Holz_Props(rec_);
    EXPECT_EQ(rec_.Beplankung_Art[0], f.art) << "the file's kind";
    EXPECT_EQ(rec_.Beplankung_Guete[0], f.guete) << "the file's grade, " << f.art;
    EXPECT_DOUBLE_EQ(rec_.Frei[0].rho_k, 550.0);
  }
  // Opened, the user clicks OSB, confirmed: OSB with a list grade.
  Init_Holz_Defaults(rec_);
  frei(rec_, timber::HMT_OSB, timber::kHolz_Frei_Code);
  Init_Holz_Props(rec_);
  Clear_Area_Items(area_);
  Fill_Holztafel_Material_Page(area_, rec_);
  rec_.Beplankung_Art[0] = timber::HMT_OSB;  // the click on the option
  Clear_Area_Items(area_);
  Fill_Holztafel_Material_Page(area_, rec_);
  Apply_Holz_Props(rec_);
  EXPECT_EQ(rec_.Beplankung_Art[0], timber::HMT_OSB);
  EXPECT_EQ(rec_.Beplankung_Guete[0], 0);
}
