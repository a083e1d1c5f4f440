// The design-options page of a concrete column built into a headless view
// area: the frame, the general block and the bending and shear blocks.
#include "concrete/options_dialog/stbemop_page.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "common/usermsg.h"
#include "common/widgets/viewarea.h"
#include "concrete/materials/edbemop.h"
#include "host/velkwin.h"

#include "concrete/materials/anwendung.h"
#include "stab_seite_fixture.h"

namespace kuvo {
namespace {

class StabPage : public StabSeiteFixture {
 protected:
  Stab_BemeOps_Seite& S() { return dialog.Seite; }
  void Build(int kind = 3) {
    Init_Stab_BemeOps_Page(dialog, o, kind);
    Rebuild(kind);
  }
  void Rebuild(int kind = 3) { Fill_Stab_BemeOps_Page(dialog, area, kind); }
  // A screen and an area high enough to show the whole page, so that a
  // field far down can be clicked as it stands.
  void Whole_Page_Area() {
    for (int i = 0; i < kMaxViewAreas; ++i) Release_Scrollable_Area(i);
    host::Reset_Host(1280, 4000);
    Define_Prop_Sheet_(0, 0, 1279, 3999, 1, 0, "Test", 0);
    area = Create_Scrollable_Area(10, 10, 800, 3900, 0, 1);
  }
  int Count_Text(const std::string& t) const {
    int n = 0;
    for (const auto& item : View_Area_Record(area)->items)
      if (item->text == t) ++n;
    return n;
  }
  View_Area_Item* Item_Bound_To(const void* p) const {
    for (const auto& item : View_Area_Record(area)->items)
      if (item->number == p || item->value == p) return item.get();
    return nullptr;
  }
  // First position of the grade code's concrete list of the given kind
  // (0 normal, 1 lightweight, 2 free).
  static int Position_of_Kind(int code, int kind) {
    const int n = Make_Beton_Stringlist(code, 0).Anzahl;
    for (int p = 0; p < n; ++p) {
      int state = -1;
      double m = 0, q = 0, f = 0;
      Get_Beton_Eigenschaften_Position(1, p, 2400.0, &state, &m, &q, &f);
      if (state == kind) return p;
    }
    return -1;
  }
};

TEST_F(StabPage, DesignSwitchOffLeavesTheAreaEmpty) {
  Anwendung a(741);
  o->Bemessung_aktiv = 0;
  Build();
  EXPECT_TRUE(View_Area_Record(area)->items.empty());
}

TEST_F(StabPage, TitleBarOnlyOutsideThisSystem) {
  {
    Anwendung a(741);
    Build();
    EXPECT_EQ(Count_Text("Nachweise nach DIN 1045-1"), 1);
  }
  Build();  // this system (851)
  EXPECT_EQ(Count_Text("Nachweise nach DIN 1045-1"), 0);
  EXPECT_EQ(Count_Text("Allgemeines"), 1);
  EXPECT_EQ(Count_Text("Betongüte"), 0);
  EXPECT_EQ(Count_Text("Knicknachweis"), 1);
}

// A lightweight grade keeps its density within 800 to 2000 kg/m³.
TEST_F(StabPage, LightweightDensityIsLimited) {
  Anwendung a(741);
  const int lc = Position_of_Kind(1, 1);
  ASSERT_GE(lc, 0);
  const struct {
    double in, out;
  } fall[] = {{2400.0, 2000.0}, {600.0, 800.0}, {1600.0, 1600.0}};
  for (const auto& f : fall) {
    o->Betonguete_DIN = lc;
    Init_Stab_BemeOps_Page(dialog, o, 3);
    S().Werte.Betonguete_DIN = lc;
    S().Werte.Rohdichte_DIN = f.in;
    Rebuild();
    EXPECT_DOUBLE_EQ(S().Werte.Rohdichte_DIN, f.out) << f.in;
    EXPECT_EQ(Count_Text("Rohdichte"), 1);
  }
}

TEST_F(StabPage, NormalGradeHasDensity2200WithoutRow) {
  Anwendung a(741);
  const int nc = Position_of_Kind(1, 0);
  ASSERT_GE(nc, 0);
  Init_Stab_BemeOps_Page(dialog, o, 3);
  S().Werte.Betonguete_DIN = nc;
  S().Werte.Rohdichte_DIN = 1800.0;
  Rebuild();
  EXPECT_DOUBLE_EQ(S().Werte.Rohdichte_DIN, 2200.0);
  EXPECT_EQ(Count_Text("Rohdichte"), 0);
}

// Ecm of a free grade fck = 30 N/mm², density 2200 (DIN 1045-1 9.1.3):
// fcm = 30 + 8 = 38; Ec0m = 9500 · 38^(1/3) = 31 938.8;
// αi = 0.8 + 0.2 · 38 / 88 = 0.886364; Ecm = αi · Ec0m = 28 309.4 N/mm².
TEST_F(StabPage, EcmSwatchComputesOnce) {
  Anwendung a(741);
  Init_Stab_BemeOps_Page(dialog, o, 3);
  S().Werte.Betonguete_DIN = Get_Beton_Frei_Index(1);
  S().Werte.fck_DIN = 30.0;
  S().Werte.Ecm_DIN = 1000.0;
  Rebuild();
  EXPECT_DOUBLE_EQ(S().Werte.Ecm_DIN, 1000.0);  // no click
  EXPECT_EQ(Count_Text("berechnen"), 2);         // Ecm and fctm swatches
  dialog.Klick = 1;
  Rebuild();
  EXPECT_NEAR(S().Werte.Ecm_DIN, 28309.4, 0.1);
  EXPECT_EQ(dialog.Klick, 0);
  S().Werte.Ecm_DIN = 1000.0;
  Rebuild();
  EXPECT_DOUBLE_EQ(S().Werte.Ecm_DIN, 1000.0);
}

// With both "berechnen" boxes on the shrinkage panel is not drawn: the creep
// panel alone shows the shared inputs.
TEST_F(StabPage, BothCreepBoxesShowOnePanel) {
  Anwendung a(741);
  o->Kriechen_Schwinden_DIN = 1;
  Init_Stab_BemeOps_Page(dialog, o, 3);
  S().Werte.Kriechen_Schwinden_DIN = 1;
  const struct {
    int phi, eps, panels;
  } fall[] = {{0, 0, 0}, {1, 0, 1}, {0, 1, 1}, {1, 1, 1}};
  for (const auto& f : fall) {
    S().Satz[0].Berechne_phi = f.phi;
    S().Satz[0].Berechne_eps = f.eps;
    Rebuild();
    EXPECT_EQ(Count_Text("Zementfestigkeitsklasse"), f.panels) << f.phi << f.eps;
    if (f.phi) {
      EXPECT_DOUBLE_EQ(S().Werte.Kriechzahl_DIN, 2.5);
    }
    if (f.eps) {
      EXPECT_DOUBLE_EQ(S().Werte.Schwindmass_DIN, -0.42);
    }
  }
}

// Typed as a user types: the field clicked (the area lies at 10, 10; a
// field's y is its base line), the text typed, Enter.
void Tippe(int area, const View_Area_Item& feld, const std::string& text) {
  const int x = 10 + feld.x1 + 5, y = 10 + feld.y1 - 5;
  host::Set_Event_Script_Text("mouse " + std::to_string(x) + " " + std::to_string(y) + " down\nmouse " +
                              std::to_string(x) + " " + std::to_string(y) + " up\ntype \"" + text +
                              "\"\nkey Enter\n");
  Get_Mouse_Event_();
  Edit_Scrollable_Area(area);
}

// Typed and answered with the messages shown.
std::vector<Gezeigte_Meldung> Tippe_mit_Meldungen(int area, const View_Area_Item& feld, const std::string& text) {
  std::vector<Gezeigte_Meldung> meldungen;
  Record_User_Messages(&meldungen);
  Tippe(area, feld, text);
  Record_User_Messages(nullptr);
  return meldungen;
}

// A negative creep coefficient and a positive shrinkage strain are refused
// by their fields' ranges with their messages (the callbacks made the one 0
// and turned the other's sign round without a word).
TEST_F(StabPage, CreepFieldsKeepTheirSigns) {
  Anwendung a(741);
  o->Kriechen_Schwinden_DIN = 1;
  Build();
  S().Werte.Kriechzahl_DIN = 2.0;
  S().Werte.Schwindmass_DIN = -0.4;
  Rebuild();
  std::vector<Gezeigte_Meldung> m = Tippe_mit_Meldungen(area, *Item_Bound_To(&S().Werte.Kriechzahl_DIN), "-1.5");
  EXPECT_DOUBLE_EQ(S().Werte.Kriechzahl_DIN, 2.0);
  ASSERT_EQ(m.size(), 1u);
  EXPECT_EQ(m[0].lines[0],
            "Endkriechzahl \u03c6(\u221e,t0): -1.5 liegt au\u00dferhalb von 0 bis 10; der bisherige Wert bleibt.");
  Rebuild();
  m = Tippe_mit_Meldungen(area, *Item_Bound_To(&S().Werte.Schwindmass_DIN), "0.3");
  EXPECT_DOUBLE_EQ(S().Werte.Schwindmass_DIN, -0.4);
  ASSERT_EQ(m.size(), 1u);
  EXPECT_EQ(m[0].lines[0],
            "Endschwindma\u00df \u03b5cs,\u221e: 0.3 liegt au\u00dferhalb von -3 bis 0 \u2030; der bisherige Wert bleibt.");
}


// The creep coefficient and the shrinkage strain typed in: a value outside
// 0..10 (creep) or -3..0 per mille (shrinkage, typed with or without its
// sign: a positive strain lies outside) is refused with a message naming the
// field, the value typed and the range, and the value held before stays.
// Before, 1e308 was taken and designed with.
TEST_F(StabPage, CreepAndShrinkageTypedOutsideTheirRangeAreRefused) {
  Anwendung a(741);
  o->Kriechen_Schwinden_DIN = 1;
  Build();
  const std::string phi_fehler = "Endkriechzahl \u03c6(\u221e,t0): ";
  const std::string eps_fehler = "Endschwindma\u00df \u03b5cs,\u221e: ";
  const struct {
    double* feld;
    const char* getippt;
    double danach;
    std::string meldung;  // empty: taken without a message
  } faelle[] = {
      {&S().Werte.Kriechzahl_DIN, "1e308", 2.5,
       phi_fehler + "1e+308 liegt au\u00dferhalb von 0 bis 10; der bisherige Wert bleibt."},
      {&S().Werte.Kriechzahl_DIN, "1e9", 2.5,
       phi_fehler + "1000000000 liegt au\u00dferhalb von 0 bis 10; der bisherige Wert bleibt."},
      {&S().Werte.Kriechzahl_DIN, "-1", 2.5,
       phi_fehler + "-1 liegt au\u00dferhalb von 0 bis 10; der bisherige Wert bleibt."},
      {&S().Werte.Kriechzahl_DIN, "3.2", 3.2, ""},
      {&S().Werte.Schwindmass_DIN, "1e308", 0.0,
       eps_fehler + "1e+308 liegt au\u00dferhalb von -3 bis 0 \u2030; der bisherige Wert bleibt."},
      {&S().Werte.Schwindmass_DIN, "-1e9", 0.0,
       eps_fehler + "-1000000000 liegt au\u00dferhalb von -3 bis 0 \u2030; der bisherige Wert bleibt."},
      {&S().Werte.Schwindmass_DIN, "0.5", 0.0,
       eps_fehler + "0.5 liegt au\u00dferhalb von -3 bis 0 \u2030; der bisherige Wert bleibt."},
      {&S().Werte.Schwindmass_DIN, "-0.5", -0.5, ""},
      {&S().Werte.Schwindmass_DIN, "-3", -3.0, ""},
  };
  for (const auto& f : faelle) {
    Rebuild();
    View_Area_Item* feld = Item_Bound_To(f.feld);
    ASSERT_NE(feld, nullptr);
    const double vorher = *f.feld;
    std::vector<Gezeigte_Meldung> meldungen;
    Record_User_Messages(&meldungen);
    Tippe(area, *feld, f.getippt);
    Record_User_Messages(nullptr);
    EXPECT_DOUBLE_EQ(*f.feld, f.meldung.empty() ? f.danach : vorher) << f.getippt;
    if (f.meldung.empty()) {
      EXPECT_TRUE(meldungen.empty()) << f.getippt;
    } else {
      ASSERT_EQ(meldungen.size(), 1u) << f.getippt;
      EXPECT_EQ(meldungen[0].lines, std::vector<std::string>{f.meldung}) << f.getippt;
    }
  }
}

TEST_F(StabPage, BendingHeadingByApplication) {
  const struct {
    int app;
    int heading;
    const char* box;
  } fall[] = {{844, 0, nullptr}, {741, 1, "für Stützen"}, {785, 1, "für Wände"}, {206, 1, "für Träger"}};
  for (const auto& f : fall) {
    Anwendung a(f.app);
    Build();
    EXPECT_EQ(Count_Text("Biegebemessung"), f.heading) << f.app;
    EXPECT_EQ(Count_Text("Mindest-"), f.heading) << f.app;
    if (f.box) {
      EXPECT_EQ(Count_Text(f.box), 1) << f.app;
    }
  }
}

TEST_F(StabPage, MinimumReinforcementNote) {
  Anwendung a(741);
  o->Mindestbewehrung_DIN = 1;
  Build();
  EXPECT_EQ(Count_Text("gemäß DIN 1045-1, 13.5.2"), 1);
  S().Werte.Mindestbewehrung_DIN = 0;
  Rebuild();
  EXPECT_EQ(Count_Text("gemäß DIN 1045-1, 13.5.2"), 0);
}

TEST_F(StabPage, ShearOffShowsOnlyTheHeading) {
  Anwendung a(741);
  Build();
  S().Werte.Schubbemessung_DIN = 1;
  Rebuild();
  EXPECT_EQ(Count_Text("Schub-"), 1);
  EXPECT_EQ(Count_Text("Druck-"), 1);
  S().Werte.Schubbemessung_DIN = 0;
  Rebuild();
  EXPECT_EQ(Count_Text("Schubbemessung"), 1);
  EXPECT_EQ(Count_Text("Schub-"), 0);
  EXPECT_EQ(Count_Text("Druck-"), 0);
  EXPECT_EQ(Count_Text("Torsion:"), 0);
}

// Basic shear reinforcement of stirrups with two legs:
// Ø10/15: asw = π · 0.5 · 1.0² / (15 · 0.01) = 10.472 cm²/m;
// Ø8/20: asw = π · 0.5 · 0.64 / 0.20 = 5.027 cm²/m; spacing 0: unchanged.
TEST_F(StabPage, BasicShearReinforcementFromStirrups) {
  Anwendung a(741);
  Build();
  S().Werte.Schubbemessung_DIN = 1;
  const struct {
    int d_index;
    double s_cm, asw;
  } fall[] = {{4, 15.0, 10.472}, {2, 20.0, 5.027}, {4, 0.0, 3.0}};
  for (const auto& f : fall) {
    S().Satz[0].Grundbewehrung_Option = 1;
    S().Werte.Schub_Durchmesser_DIN = f.d_index;
    S().Werte.Grundbewehrung_Abstand_DIN = f.s_cm;
    S().Werte.Grundbewehrung_Schub_DIN = 3.0;
    Rebuild();
    EXPECT_NEAR(S().Werte.Grundbewehrung_Schub_DIN, f.asw, 0.001) << f.s_cm;
  }
  View_Area_Item* wert = Item_Bound_To(&S().Werte.Grundbewehrung_Schub_DIN);
  ASSERT_NE(wert, nullptr);
  EXPECT_FALSE(wert->Is_Active());
}

TEST_F(StabPage, MinimisedStrutAngle) {
  const struct {
    int app, minimiert, vereinfacht;
  } fall[] = {{741, 0, 0}, {741, 1, 1}};
  for (const auto& f : fall) {
    Anwendung a(f.app);
    Build();
    S().Werte.Schubbemessung_DIN = 1;
    S().Satz[0].Strebenwinkel_minimiert = f.minimiert;
    Rebuild();
    View_Area_Item* winkel = Item_Bound_To(&S().Werte.Strebenwinkel_DIN);
    ASSERT_NE(winkel, nullptr);
    EXPECT_EQ(winkel->Is_Active(), f.minimiert == 0);
    EXPECT_EQ(Count_Text("vereinfacht"), f.vereinfacht);
  }
}

TEST_F(StabPage, EffectivenessFactorOnlyForCircularColumns) {
  Anwendung a(741);
  o->Schubbemessung_DIN = 1;
  Build(3);
  EXPECT_EQ(Count_Text("Wirksamkeits-"), 0);
  Build(4);
  EXPECT_EQ(Count_Text("Wirksamkeits-"), 1);
  EXPECT_EQ(Count_Text("gilt nur für Kreisquerschnitte"), 1);
}

TEST_F(StabPage, ExposureClassesWhenSwitchedOn) {
  Anwendung a(741);
  dialog.Modul.Expositionsklasse = 1;
  Build();
  EXPECT_EQ(Count_Text("Expositionsklasse"), 1);
  EXPECT_EQ(Count_Text("für Betonangriff"), 0);
  S().Satz[0].Expositionsklasse_an = 1;
  Rebuild();
  EXPECT_EQ(Count_Text("für Betonangriff"), 1);
}

// Layout mode 0 on a rectangular column: all four crack-distribution
// diameters show the first, only the first can be edited; mode 3 edits all.
TEST_F(StabPage, CrackDiameterLayout) {
  Anwendung a(741);
  o->Rissnachweis_DIN = 1;
  Build();
  const struct {
    int mode;
    double shown[4];
    bool active[4];
  } fall[] = {{0, {12, 12, 12, 12}, {true, false, false, false}},
              {1, {12, 12, 20, 20}, {true, false, true, false}},
              {2, {12, 16, 12, 16}, {true, true, false, false}},
              {3, {12, 16, 20, 25}, {true, true, true, true}}};
  for (const auto& f : fall) {
    double* d = S().Werte.Stabdurchmesser_DIN;
    d[0] = 12; d[1] = 16; d[2] = 20; d[3] = 25;
    S().Werte.Rissnachweis_DIN = 1;
    S().Werte.Durchmesser_Layout = f.mode;
    Rebuild();
    for (int i = 0; i < 4; ++i) {
      EXPECT_DOUBLE_EQ(d[i], f.shown[i]) << f.mode << " " << i;
      View_Area_Item* it = Item_Bound_To(&d[i]);
      ASSERT_NE(it, nullptr);
      EXPECT_EQ(it->Is_Active(), f.active[i]) << f.mode << " " << i;
    }
  }
}

// The crack width typed beyond 0.1 to 1.0 mm is set to the bound with the
// entry's message (the page set it without a word, also a value the record
// held when the page was built: the readers refuse that one now).
TEST_F(StabPage, CrackWidthWithinLimits) {
  Whole_Page_Area();
  Anwendung a(741);
  o->Rissnachweis_DIN = 1;
  Build();
  const struct {
    const char* in;
    double out;
    const char* meldung;
  } fall[] = {{"0.05", 0.1, "Rissbreite wk: 0.05 liegt au\u00dferhalb von 0.1 bis 1 mm; 0.1 mm eingesetzt."},
              {"1.5", 1.0, "Rissbreite wk: 1.5 liegt au\u00dferhalb von 0.1 bis 1 mm; 1 mm eingesetzt."},
              {"0.3", 0.3, ""}};
  for (const auto& f : fall) {
    Rebuild();
    View_Area_Item* wk = Item_Bound_To(&S().Werte.wk_DIN);
    ASSERT_NE(wk, nullptr);
    const std::vector<Gezeigte_Meldung> m = Tippe_mit_Meldungen(area, *wk, f.in);
    EXPECT_DOUBLE_EQ(S().Werte.wk_DIN, f.out) << f.in;
    if (*f.meldung == '\0') {
      EXPECT_TRUE(m.empty()) << f.in;
    } else {
      ASSERT_EQ(m.size(), 1u) << f.in;
      EXPECT_EQ(m[0].lines[0], f.meldung) << f.in;
    }
  }
}

// Every number field of the page whose record field has a range entry is
// bound to that entry, as the readers hold the field: c_vD, αcc, the strut
// angle, t0, Δσ_Rsk, the stress factors, the deflection's load shares took
// any finite value typed (1e9 cm of cover was saved and designed with).
TEST_F(StabPage, EveryFieldIsBoundToTheEntryTheReadersHoldItTo) {
  int gebunden = 0;
  for (int app : {741, 734, 806, 785, 844, 851, 889, 897, 938}) {
    for (int kind : {3, 4}) {
      Anwendung a(app);
      o->Kriechen_Schwinden_DIN = o->Rissnachweis_DIN = o->Ermuedungsnachweis_DIN = 1;
      o->Spannungsnachweis_DIN = o->Durchbiegung_DIN = o->Rissbreite_Last_DIN = 1;
      o->Schlankheit_Regel_DIN = 2;
      Init_Stab_BemeOps_Page(dialog, o, kind);
      S().Satz[0].Mindestbewehrung_an = 1;
      Rebuild(kind);
      for (const auto& item : View_Area_Record(area)->items) {
        if (item->kind != Item_Kind::Number_Field || item->number == nullptr) continue;
        const Field_Range* b = Stab_BemeOps_Feldbereich(S().Werte, item->number);
        if (b == nullptr) continue;
        ++gebunden;
        EXPECT_NE(item->range, nullptr) << app << " " << kind << " " << b->field;
      }
    }
  }
  EXPECT_GT(gebunden, 40);
}

// The cover c_vD typed far beyond its range is refused with the field and
// its range, the load share of the deflection check likewise (it was set
// to 1 without a word); values within are taken.
TEST_F(StabPage, TheCoverAndTheLoadSharesTypedOutsideTheirRangesAreRefused) {
  const struct {
    int app;
    double* feld;
    const char* getippt;
    double danach;
    const char* meldung;
  } faelle[] = {
      {741, &S().Werte.c_vD_DIN, "1e9", 3.0,
       "Randabstand der Druckbewehrung c_vD: 1000000000 liegt au\u00dferhalb von 0 bis 50 cm; der bisherige Wert "
       "bleibt."},
      {741, &S().Werte.c_vD_DIN, "4.5", 4.5, ""},
      // 0 would be replaced by the default cover when the options are checked.
      {741, &S().Werte.c_vD_DIN, "0", 3.0,
       "Randabstand der Druckbewehrung c_vD: 0 muss gr\u00f6\u00dfer als 0 und h\u00f6chstens 50 cm sein; der "
       "bisherige Wert bleibt."},
      {734, &S().Werte.Dauerlast_DIN, "1.5", 0.8,
       "kriecherzeugende Dauerlast: 1.5 liegt au\u00dferhalb von 0 bis 1; der bisherige Wert bleibt."},
      {734, &S().Werte.Dauerlast_DIN, "0.6", 0.6, ""},
  };
  Whole_Page_Area();
  for (const auto& f : faelle) {
    Anwendung a(f.app);
    o->Durchbiegung_DIN = 1;
    o->c_vD_DIN = 3.0;
    o->Dauerlast_DIN = 0.8;
    Init_Stab_BemeOps_Page(dialog, o, 3);
    Rebuild();
    View_Area_Item* feld = Item_Bound_To(f.feld);
    ASSERT_NE(feld, nullptr) << f.app << " " << f.getippt;
    const std::vector<Gezeigte_Meldung> m = Tippe_mit_Meldungen(area, *feld, f.getippt);
    EXPECT_DOUBLE_EQ(*f.feld, f.danach) << f.getippt;
    if (*f.meldung == '\0') {
      EXPECT_TRUE(m.empty()) << f.getippt;
    } else {
      ASSERT_EQ(m.size(), 1u) << f.getippt;
      EXPECT_EQ(m[0].lines[0], f.meldung) << f.getippt;
    }
  }
}

TEST_F(StabPage, LoadFactorNotBelowRestraintFactor) {
  Anwendung a(741);
  o->Rissnachweis_DIN = 1;
  Build();
  S().Werte.Rissbreite_Last_DIN = 1;
  S().Satz[0].Mindestbewehrung_an = 1;
  S().Werte.kzt0_DIN = 0.5;
  S().Werte.kzt_DIN = 0.8;
  // Set to kt and named (it was set without a word).
  std::vector<Gezeigte_Meldung> m;
  Record_User_Messages(&m);
  Rebuild();
  Record_User_Messages(nullptr);
  EXPECT_DOUBLE_EQ(S().Werte.kzt0_DIN, 0.8);
  EXPECT_DOUBLE_EQ(S().Werte.kzt_DIN, 0.8);
  ASSERT_EQ(m.size(), 1u);
  EXPECT_EQ(m[0].title, "Hinweis");
  EXPECT_EQ(m[0].lines[0],
            "Beiwert kt,0 (nicht kleiner als kt): 0.5 liegt au\u00dferhalb von 0.8 bis 1; 0.8 eingesetzt.");
  S().Satz[0].Mindestbewehrung_an = 0;
  S().Werte.kzt0_DIN = 0.5;
  Rebuild();
  EXPECT_DOUBLE_EQ(S().Werte.kzt0_DIN, 0.5);
}

TEST_F(StabPage, FatigueSwitchedOffWhereNotOffered) {
  const struct {
    int app, fatigue;
  } fall[] = {{806, 0}, {844, 0}, {785, 0}, {741, 1}};
  for (const auto& f : fall) {
    Anwendung a(f.app);
    o->Ermuedungsnachweis_DIN = 1;
    Build();
    S().Werte.Ermuedungsnachweis_DIN = 1;
    Rebuild();
    EXPECT_EQ(S().Werte.Ermuedungsnachweis_DIN, f.fatigue) << f.app;
    EXPECT_EQ(Count_Text("Ermüdungsnachweis"), f.fatigue) << f.app;
  }
}

// "zul σ" chosen, σc = -12 N/mm² on C30/37 (fck = 30): factor = 12 / 30 = 0.4;
// σs = 400 on B500 (fyk = 500): factor = 0.8.
TEST_F(StabPage, PermissibleStressGivesTheFactor) {
  Anwendung a(741);
  int c30 = -1;
  const int n = Make_Beton_Stringlist(1, 0).Anzahl;
  for (int p = 0; p < n && c30 < 0; ++p)
    if (Get_Beton_Name(p, 1).find("C30/37") != std::string::npos) c30 = p;
  ASSERT_GE(c30, 0);
  o->Spannungsnachweis_DIN = 1;
  Build();
  S().Werte.Spannungsnachweis_DIN = 1;
  S().Werte.Betonguete_DIN = c30;
  S().Werte.Spannungsvorgabe_DIN = 2;
  S().Werte.zul_sigma_c_DIN = -12.0;
  S().Werte.zul_sigma_s_DIN = 400.0;
  Rebuild();
  EXPECT_NEAR(S().Werte.Faktor_sigma_c_DIN, 0.4, 1e-9);
  EXPECT_NEAR(S().Werte.Faktor_sigma_s_DIN, 0.8, 1e-9);
  View_Area_Item* faktor = Item_Bound_To(&S().Werte.Faktor_sigma_c_DIN);
  ASSERT_NE(faktor, nullptr);
  EXPECT_FALSE(faktor->Is_Active());
  EXPECT_TRUE(Item_Bound_To(&S().Werte.zul_sigma_c_DIN)->Is_Active());
}

// Walls of application 785 get the fire protection by the tables of
// DIN 4102-4 instead of the fire design: its switch is the fire-table
// switch; while on, alpha1, alpha* and the reduction factor of the design
// actions are edited 20 pixels indented and the block is 75 pixels taller.
TEST_F(StabPage, WallFireProtectionBlock) {
  Anwendung a(785);
  o->Querschnittsausnutzung_DIN = 0;
  Build();
  EXPECT_EQ(Count_Text("Brandschutz für Stahlbetonwände (DIN 4102, Teil 4)"), 1);
  EXPECT_EQ(Count_Text("Brandbemessung"), 0);
  EXPECT_EQ(Item_Bound_To(&S().Werte.alpha1_zul), nullptr);
  const int y_aus = Item_Bound_To(&S().Werte.Rissnachweis_DIN)->y1;

  S().Werte.Querschnittsausnutzung_DIN = 1;
  Rebuild();
  const struct {
    const double* feld;
    const char* label;
  } zeile[] = {{&S().Werte.alpha1_zul, "zulässige Ausnutzung ║"},
               {&S().Werte.alpha_Stern, "Anpassungsfaktor ║*"},
               {&S().Werte.eta_fi, "Abminderungsfaktor f"}};
  for (const auto& z : zeile) {
    View_Area_Item* feld = Item_Bound_To(z.feld);
    ASSERT_NE(feld, nullptr) << z.label;
    EXPECT_EQ(feld->x1, kStab_X0 + 20 + 174) << z.label;
    EXPECT_EQ(Count_Text(z.label), 1) << z.label;
  }
  EXPECT_EQ(Item_Bound_To(&S().Werte.alpha_Stern)->y1 - Item_Bound_To(&S().Werte.alpha1_zul)->y1, 21);
  EXPECT_EQ(Item_Bound_To(&S().Werte.Rissnachweis_DIN)->y1 - y_aus, 75);
  EXPECT_DOUBLE_EQ(S().Werte.alpha_Stern, 2.0);
  EXPECT_DOUBLE_EQ(S().Werte.eta_fi, 0.7);
  S().Werte.alpha1_zul = 0.8;
  S().Werte.eta_fi = 0.65;
  Apply_Stab_BemeOps_Page(dialog, o, 3);
  EXPECT_EQ(o->Querschnittsausnutzung_DIN, 1);
  EXPECT_DOUBLE_EQ(o->alpha1_zul, 0.8);
  EXPECT_DOUBLE_EQ(o->eta_fi, 0.65);
}

TEST_F(StabPage, FireDesignOffShowsOnlyItsHeading) {
  Anwendung a(741);
  o->Brandbemessung_DIN = 0;
  Build();
  EXPECT_EQ(Count_Text("Brandbemessung"), 1);
  EXPECT_EQ(Count_Text("Tabelle:"), 0);
  EXPECT_EQ(Count_Text("instationärer Wärmetransport"), 0);
  S().Werte.Brandbemessung_DIN = 1;
  Rebuild();
  EXPECT_EQ(Count_Text("Tabelle:"), 1);
  EXPECT_EQ(Count_Text("instationärer Wärmetransport"), 1);
}

// Fire sides are offered for a rectangular column only; 734 shows one box
// "links/rechts" while "oben" or "unten" is on and keeps both sides equal.
TEST_F(StabPage, FireSidesByKindAndApplication) {
  const struct {
    int app, kind, oben;
    int oben_box, links_box, linksrechts_box;
  } fall[] = {{741, 3, 0, 1, 1, 0}, {741, 4, 0, 0, 0, 0}, {734, 3, 0, 1, 0, 0}, {734, 3, 1, 1, 0, 1}};
  for (const auto& f : fall) {
    Anwendung a(f.app);
    Build(f.kind);
    S().Werte.Brandbemessung_DIN = 1;
    S().Satz[0].Profil_ermitteln = 1;
    S().Werte.Rissnachweis_DIN = 0;  // its rows "oben"/"unten" stay away
    S().Satz[0].Brandseite[2] = f.oben;
    S().Satz[0].Brandseite[3] = 0;
    S().Satz[0].Brandseite[0] = 1;
    S().Satz[0].Brandseite[1] = 0;
    Rebuild(f.kind);
    EXPECT_EQ(Count_Text("oben"), f.oben_box) << f.app << " " << f.kind;
    EXPECT_EQ(Count_Text("links"), f.links_box) << f.app << " " << f.kind;
    EXPECT_EQ(Count_Text("links/rechts"), f.linksrechts_box) << f.app << " " << f.kind;
    if (f.app == 734) {
      EXPECT_EQ(S().Satz[0].Brandseite[1], 1);
    }
  }
}

// Rows of the shear block that belong to some applications only (option
// level 2, shear design on).
TEST_F(StabPage, ShearRowsByApplication) {
  const struct {
    int app;
    const char* text;
    int count;
  } fall[] = {{741, "z = 0.9 d (je Richtung)", 1}, {206, "z aus Biegebemessung", 1},
              {734, "z aus Biegebemessung", 1},    {785, "innerer", 0},
              {734, "auflagernahe Einzellasten", 1}, {741, "auflagernahe Einzellasten", 0},
              {734, "Bewehrungs-", 1},             {839, "Bewehrungs-", 1},
              {741, "Bewehrungs-", 0},             {734, "Verbundfuge", 1},
              {741, "Verbundfuge", 0},             {734, "gestaffelte Bügelbewehrung", 1},
              {839, "Schubbewehrung vermeiden", 1}, {741, "Schubbewehrung vermeiden", 0}};
  for (const auto& f : fall) {
    Anwendung a(f.app);
    o->Schubbemessung_DIN = 1;
    Build();
    EXPECT_EQ(Count_Text(f.text), f.count) << f.app << " " << f.text;
  }
}

TEST_F(StabPage, JointRowsWhileTheJointIsOn) {
  Anwendung a(734);
  o->Schubbemessung_DIN = 1;
  Build();
  EXPECT_EQ(Count_Text("Fugen-"), 0);
  S().Werte.Verbundfuge_DIN = 1;
  Rebuild();
  EXPECT_EQ(Count_Text("Fugen-"), 1);
  EXPECT_EQ(Count_Text("Lage der"), 1);
  EXPECT_EQ(Count_Text("Zug senkrecht zur Fuge"), 0);
}

TEST_F(StabPage, MinimumMomentNotesWhileOn) {
  Anwendung a(734);
  Build();
  EXPECT_EQ(Count_Text("Mindestmoment"), 1);
  EXPECT_EQ(Count_Text("gemäß DIN 1045-1, 8.2(5)"), 0);
  S().Werte.Mindestmoment_DIN = 1;
  S().Werte.xd_Begrenzung_DIN = 1;
  Rebuild();
  EXPECT_EQ(Count_Text("gemäß DIN 1045-1, 8.2(5)"), 1);
  EXPECT_EQ(Count_Text("gemäß DIN 1045-1, 13.2.1(1)"), 0);
  EXPECT_EQ(Count_Text("gemäß DIN 1045-1, 8.2(3)"), 1);
}

// Effective creep coefficient for the buckling check (EN 1992-1-1 5.8.4):
// φeff = φ(∞,t0) · M0Eqp/M0Ed = 2.5 · 0.6 = 1.500, shown for 741 and 851.
TEST_F(StabPage, EffectiveCreepCoefficientForBuckling) {
  const struct {
    int app, shown;
  } fall[] = {{741, 1}, {851, 1}, {206, 0}};
  for (const auto& f : fall) {
    Anwendung a(f.app);
    o->Kriechen_Schwinden_DIN = 1;
    o->Kriechzahl_DIN = 2.5;
    o->M1perm_M1Ed_DIN = 0.6;
    Build();
    EXPECT_EQ(Count_Text("1.500"), f.shown) << f.app;
    EXPECT_EQ(Count_Text("für Knicknachweise:"), f.shown) << f.app;
  }
}

}  // namespace
}  // namespace kuvo
