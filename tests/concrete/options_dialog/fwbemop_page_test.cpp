// The items of the options page of a concrete area member: the short page of
// this system as a golden item list, what its build sets, and the blocks of
// the full page by option level.
#include <gtest/gtest.h>

#include <cstddef>
#include <sstream>
#include <string>
#include <vector>

#include "common/usermsg.h"
#include "common/widgets/viewarea.h"
#include "concrete/materials/edbemop.h"
#include "concrete/options_dialog/fwbemop_seite.h"
#include "concrete/materials/stbemop_panels.h"
#include "host/velkwin.h"

#include "concrete/materials/anwendung.h"
#include "concrete/materials/stab_modul.h"

namespace kuvo {
namespace {

class FwPage : public ::testing::Test {
 protected:
  void SetUp() override {
    host::Reset_Host(1280, 1024);
    Define_Prop_Sheet_(0, 0, 1279, 1023, 1, 0, "Test", 0);
    area = Create_Scrollable_Area(10, 10, 800, 900, 0, 1);
    dialog.Modul = Wand_Modulstart();
    Set_Faltwerk_BemeOps_Breite(dialog, 730);
    Set_Faltwerk_BemeOps_Titel(dialog, "");
    Build_Faltwerk_BemeOps_Vorlage(&o, dialog.Modul);
  }
  void TearDown() override {
    for (int i = 0; i < kMaxViewAreas; ++i) Release_Scrollable_Area(i);
  }
  // Name of a page value: a record field of the edit copy or a page slot.
  std::string Name(const void* p) const {
    const auto& s = dialog.Seite;
    const char* c = static_cast<const char*>(p);
    const char* w = reinterpret_cast<const char*>(&s.Werte);
    if (c >= w && c < w + sizeof s.Werte) {
      const char* n = FwOps_Field_Name(static_cast<std::size_t>(c - w));
      return n ? n : "?";
    }
    for (auto [satz, name] : {std::pair{&s.DIN, "DIN"}, std::pair{&s.EC2, "EC2"}}) {
      if (p == &satz->Mindestbew_an) return std::string(name) + ".Mindestbew_an";
      if (p == &satz->Querbew_an) return std::string(name) + ".Querbew_an";
      if (p == &satz->Erstriss_an) return std::string(name) + ".Erstriss_an";
      if (p == &satz->Kriechzahl_berechnen) return std::string(name) + ".Kriechzahl_berechnen";
      if (p == &satz->Schwindmass_berechnen) return std::string(name) + ".Schwindmass_berechnen";
      if (p == &satz->t0) return std::string(name) + ".t0";
    }
    return "?";
  }
  std::string Items() const {
    std::ostringstream out;
    for (const auto& item : View_Area_Record(area)->items) {
      const void* bound = item->number ? static_cast<const void*>(item->number) : item->value;
      switch (item->kind) {
        case Item_Kind::Text: out << "text"; break;
        case Item_Kind::Check_Box: out << "check"; break;
        case Item_Kind::Option: out << "option " << item->own_value; break;
        case Item_Kind::Number_Field: out << "number"; break;
        case Item_Kind::Choice: out << "choice"; break;
        case Item_Kind::Picture: out << "picture"; break;
        default: continue;
      }
      out << " \"" << item->text << "\"";
      if (bound) out << " -> " << Name(bound);
      if (!item->Is_Active()) out << " (inaktiv)";
      out << "\n";
    }
    return out.str();
  }
  bool Has_Text(const std::string& t) const {
    for (const auto& item : View_Area_Record(area)->items)
      if (item->text == t) return true;
    return false;
  }
  View_Area_Item* Item_Bound_To(const void* p) const {
    for (const auto& item : View_Area_Record(area)->items)
      if (item->number == p || item->value == p) return item.get();
    return nullptr;
  }
  int area = -1;
  Faltwerk_BemeOps o;
  Faltwerk_BemeOps_Dialog dialog;  // the dialog whose page the test builds
};

// The page of this system (851, option level 2, creep and shrinkage on,
// exposure classes off); item list checked by hand.
TEST_F(FwPage, ThePageOfThisSystem) {
  Init_Faltwerk_BemeOps_Page(dialog, &o);
  Fill_Faltwerk_BemeOps_Page(dialog, area);
  EXPECT_EQ(Items(),
            "text \"Allgemeines\"\n"
            "check \"Kriechen und Schwinden\" -> Kriechen_Schwinden_DIN\n"
            "text \"Biegebemessung\"\n"
            "text \"Mindest-\"\n"
            "check \"für Wände\" -> DIN.Mindestbew_an\n"
            "text \"bewehrung\"\n"
            "check \"Querbewehrung\" -> DIN.Querbew_an\n"
            "number \"%4.2f\" -> Querbew_Anteil_DIN\n"
            "text \"* A\"\n"
            "text \"s,Hauptbewehrung\"\n"
            "check \"Hauptdruckspannungsnachweis\" -> Schubbemessung_DIN\n"
            "text \"╠         =\"\n"
            "text \"Rd,max\"\n"
            "number \"%4.2f\" -> sigma_Rdmax_Faktor_DIN\n"
            "text \"* f\"\n"
            "text \"cd\"\n"
            "check \"Rissnachweis\" -> Rissnachweis_DIN\n"
            "picture \"tools\\fwbemop_Riss1.bmp\"\n"
            "number \"%3.0f\" -> Stabdurchmesser_1o_DIN\n"
            "number \"%3.0f\" -> Stabdurchmesser_2o_DIN\n"
            "text \"Rissbreite w\"\n"
            "text \"k\"\n"
            "number \"%5.2f\" -> wk_DIN\n"
            "text \"mm\"\n"
            "check \"Begrenzung der Rissbreite (aus Lastbeanspruchung)\" -> Rissbreite_Last_DIN\n"
            "check \"Mindestbewehrung (Erstrissbildung aus unbeabsichtigtem Zwang)\" -> DIN.Erstriss_an\n");
}

// After the build of the page of this system and its taking back.
TEST_F(FwPage, TheBuildSetsTheValuesThisSystemDoesNotOffer) {
  o.Ermuedungsnachweis_DIN = o.Spannungsnachweis_DIN = o.Dichtigkeitsnachweis_DIN = 1;
  o.Rohdichte_DIN = 2000.0;
  o.kzt0_DIN = 0.8;
  Init_Faltwerk_BemeOps_Page(dialog, &o);
  auto& s = dialog.Seite;
  s.Werte.Stabdurchmesser_1o_DIN = 12.0;
  s.Werte.Stabdurchmesser_2o_DIN = 10.0;
  s.Werte.wk_DIN = 0.2;
  s.Werte.Querbew_Anteil_DIN = 0.25;
  Fill_Faltwerk_BemeOps_Page(dialog, area);
  Apply_Faltwerk_BemeOps_Page(dialog, &o);
  EXPECT_EQ(o.Ermuedungsnachweis_DIN, 0);
  EXPECT_EQ(o.Spannungsnachweis_DIN, 0);
  EXPECT_EQ(o.Dichtigkeitsnachweis_DIN, 0);
  EXPECT_EQ(o.Guete_aus_Material_DIN, 0);
  EXPECT_DOUBLE_EQ(o.Rohdichte_DIN, 2200.0);
  EXPECT_DOUBLE_EQ(o.Stabdurchmesser_1u_DIN, 12.0);
  EXPECT_DOUBLE_EQ(o.Stabdurchmesser_2u_DIN, 10.0);
  EXPECT_DOUBLE_EQ(o.kzt0_DIN, 1.0);
  // The EC 2 set follows the DIN set.
  EXPECT_EQ(o.Betonguete_EC2, o.Betonguete_DIN);
  EXPECT_EQ(o.Stahlguete_EC2, o.Stahlguete_DIN);
  EXPECT_DOUBLE_EQ(o.Rohdichte_EC2, 2200.0);
  EXPECT_DOUBLE_EQ(o.wk_EC2, 0.2);
  EXPECT_DOUBLE_EQ(o.Querbew_Anteil_EC2, 0.25);
  EXPECT_DOUBLE_EQ(o.Stabdurchmesser_2u_EC2, 10.0);
  EXPECT_EQ(o.Ermuedungsnachweis_EC2, 0);
  EXPECT_EQ(o.Spannungsnachweis_EC2, 0);
  EXPECT_EQ(o.Erstrissbildung_EC2, o.Erstrissbildung_DIN);
}

// Typed as a user types: the field clicked (the area lies at 10, 10; a
// field's y is its base line), the text typed, Enter; answers the messages
// shown.
std::vector<Gezeigte_Meldung> Tippe_Fw(int area, const View_Area_Item& feld, const std::string& text) {
  const int x = 10 + feld.x1 + 5, y = 10 + feld.y1 - 5;
  host::Set_Event_Script_Text("mouse " + std::to_string(x) + " " + std::to_string(y) + " down\nmouse " +
                              std::to_string(x) + " " + std::to_string(y) + " up\ntype \"" + text +
                              "\"\nkey Enter\n");
  std::vector<Gezeigte_Meldung> meldungen;
  Record_User_Messages(&meldungen);
  Get_Mouse_Event_();
  Edit_Scrollable_Area(area);
  Record_User_Messages(nullptr);
  return meldungen;
}

// The crack width typed outside 0.1 to 1.0 mm is set to the bound with the
// entry's message (the field's callback set it without a word); within, it
// is taken as typed.
TEST_F(FwPage, TheCrackWidthFieldLimitsItsValue) {
  Init_Faltwerk_BemeOps_Page(dialog, &o);
  auto& s = dialog.Seite;
  const struct {
    const char* getippt;
    double aus;
    const char* meldung;
  } faelle[] = {
      {"0.05", 0.1, "Rissbreite wk: 0.05 liegt au\u00dferhalb von 0.1 bis 1 mm; 0.1 mm eingesetzt."},
      {"2", 1.0, "Rissbreite wk: 2 liegt au\u00dferhalb von 0.1 bis 1 mm; 1 mm eingesetzt."},
      {"0.4", 0.4, ""},
  };
  for (const auto& f : faelle) {
    Fill_Faltwerk_BemeOps_Page(dialog, area);
    View_Area_Item* wk = Item_Bound_To(&s.Werte.wk_DIN);
    ASSERT_NE(wk, nullptr);
    const std::vector<Gezeigte_Meldung> m = Tippe_Fw(area, *wk, f.getippt);
    EXPECT_DOUBLE_EQ(s.Werte.wk_DIN, f.aus) << f.getippt;
    if (*f.meldung == '\0') {
      EXPECT_TRUE(m.empty()) << f.getippt;
    } else {
      ASSERT_EQ(m.size(), 1u) << f.getippt;
      EXPECT_EQ(m[0].lines, std::vector<std::string>{f.meldung}) << f.getippt;
    }
  }
}

// Every number field of the page whose record field has a range entry is
// bound to that entry, as the readers hold the field: c_vD, αcc, the strut
// and bar angles, t0, the stress factors and the free grade's values took
// any finite value typed (1e9 cm of cover was saved and designed with).
TEST_F(FwPage, EveryFieldIsBoundToTheEntryTheReadersHoldItTo) {
  int gebunden = 0;
  for (int app : {851, 897, 889, 206, 925}) {
    Anwendung a(app);
    o.Kriechen_Schwinden_DIN = o.Rissnachweis_DIN = o.Ermuedungsnachweis_DIN = o.Spannungsnachweis_DIN = 1;
    o.Schubbemessung_DIN = o.Rissbreite_Last_DIN = 1;
    Init_Faltwerk_BemeOps_Page(dialog, &o);
    dialog.Seite.DIN.Erstriss_an = 1;
    Fill_Faltwerk_BemeOps_Page(dialog, area);
    for (const auto& item : View_Area_Record(area)->items) {
      if (item->kind != Item_Kind::Number_Field || item->number == nullptr) continue;
      const Field_Range* b = Faltwerk_BemeOps_Feldbereich(dialog.Seite.Werte, item->number);
      if (b == nullptr) continue;
      ++gebunden;
      EXPECT_NE(item->range, nullptr) << app << " " << Name(item->number);
    }
  }
  EXPECT_GT(gebunden, 20);
}

// The cover c_vD typed far beyond its range is refused with the field and
// its range; a value within is taken.
TEST_F(FwPage, TheCoverTypedOutsideItsRangeIsRefused) {
  Anwendung a(897);
  Init_Faltwerk_BemeOps_Page(dialog, &o);
  auto& s = dialog.Seite;
  s.Werte.c_vD_DIN = 2.0;
  Fill_Faltwerk_BemeOps_Page(dialog, area);
  View_Area_Item* c = Item_Bound_To(&s.Werte.c_vD_DIN);
  ASSERT_NE(c, nullptr);
  std::vector<Gezeigte_Meldung> m = Tippe_Fw(area, *c, "1e9");
  EXPECT_DOUBLE_EQ(s.Werte.c_vD_DIN, 2.0);
  ASSERT_EQ(m.size(), 1u);
  EXPECT_EQ(m[0].lines, std::vector<std::string>{"Randabstand der Druckbewehrung c_vD: 1000000000 liegt "
                                                 "au\u00dferhalb von 0 bis 50 cm; der bisherige Wert bleibt."});
  Fill_Faltwerk_BemeOps_Page(dialog, area);
  c = Item_Bound_To(&s.Werte.c_vD_DIN);
  ASSERT_NE(c, nullptr);
  m = Tippe_Fw(area, *c, "3.5");
  EXPECT_DOUBLE_EQ(s.Werte.c_vD_DIN, 3.5);
  EXPECT_TRUE(m.empty());
  // 0 would be replaced by the default cover at the next build: refused.
  Fill_Faltwerk_BemeOps_Page(dialog, area);
  c = Item_Bound_To(&s.Werte.c_vD_DIN);
  ASSERT_NE(c, nullptr);
  m = Tippe_Fw(area, *c, "0");
  EXPECT_DOUBLE_EQ(s.Werte.c_vD_DIN, 3.5);
  ASSERT_EQ(m.size(), 1u);
  EXPECT_EQ(m[0].lines, std::vector<std::string>{"Randabstand der Druckbewehrung c_vD: 0 muss gr\u00f6\u00dfer als 0 "
                                                 "und h\u00f6chstens 50 cm sein; der bisherige Wert bleibt."});
  // A cover of 0 held by the record is replaced by the default and named.
  s.Werte.c_vD_DIN = 0.0;
  std::vector<Gezeigte_Meldung> hinweis;
  Record_User_Messages(&hinweis);
  Fill_Faltwerk_BemeOps_Page(dialog, area);
  Record_User_Messages(nullptr);
  EXPECT_DOUBLE_EQ(s.Werte.c_vD_DIN, 2.0);
  ASSERT_EQ(hinweis.size(), 1u);
  EXPECT_EQ(hinweis[0].lines, std::vector<std::string>{"Randabstand der Druckbewehrung c_vD: 0 cm ist kein "
                                                       "Randabstand; der Vorgabewert 2 cm wurde eingesetzt."});
}

// The creep coefficient and the shrinkage strain of the wall page typed in
// as a user types (the field clicked, the text typed, Enter): a value
// outside 0..10 (creep) or -3..0 per mille (shrinkage) is refused with a
// message naming the field, the value typed and the range, and the value
// held before stays. Before, 1e308 was taken and designed with.
TEST_F(FwPage, CreepAndShrinkageTypedOutsideTheirRangeAreRefused) {
  Init_Faltwerk_BemeOps_Page(dialog, &o);
  auto& s = dialog.Seite;
  s.Werte.Kriechen_Schwinden_DIN = 1;
  s.Werte.Kriechzahl_DIN = 2.5;
  s.Werte.Schwindmass_DIN = -0.4;
  const std::string phi_fehler = "Endkriechzahl \u03c6(\u221e,t0): ";
  const std::string eps_fehler = "Endschwindma\u00df \u03b5cs,\u221e: ";
  const std::string bleibt = "; der bisherige Wert bleibt.";
  const struct {
    double* feld;
    const char* getippt;
    double genommen;      // the value taken, when no message
    std::string meldung;  // empty: taken without a message
  } faelle[] = {
      {&s.Werte.Kriechzahl_DIN, "1e308", 0.0, phi_fehler + "1e+308 liegt au\u00dferhalb von 0 bis 10" + bleibt},
      {&s.Werte.Kriechzahl_DIN, "1e9", 0.0, phi_fehler + "1000000000 liegt au\u00dferhalb von 0 bis 10" + bleibt},
      {&s.Werte.Kriechzahl_DIN, "10", 10.0, ""},
      {&s.Werte.Schwindmass_DIN, "1e308", 0.0,
       eps_fehler + "1e+308 liegt au\u00dferhalb von -3 bis 0 \u2030" + bleibt},
      {&s.Werte.Schwindmass_DIN, "-1e9", 0.0,
       eps_fehler + "-1000000000 liegt au\u00dferhalb von -3 bis 0 \u2030" + bleibt},
      {&s.Werte.Schwindmass_DIN, "-0.6", -0.6, ""},
  };
  for (const auto& f : faelle) {
    Fill_Faltwerk_BemeOps_Page(dialog, area);
    View_Area_Item* feld = Item_Bound_To(f.feld);
    ASSERT_NE(feld, nullptr);
    const double vorher = *f.feld;
    const int x = 10 + feld->x1 + 5, y = 10 + feld->y1 - 5;
    host::Set_Event_Script_Text("mouse " + std::to_string(x) + " " + std::to_string(y) + " down\nmouse " +
                                std::to_string(x) + " " + std::to_string(y) + " up\ntype \"" + f.getippt +
                                "\"\nkey Enter\n");
    std::vector<Gezeigte_Meldung> meldungen;
    Record_User_Messages(&meldungen);
    Get_Mouse_Event_();
    Edit_Scrollable_Area(area);
    Record_User_Messages(nullptr);
    EXPECT_DOUBLE_EQ(*f.feld, f.meldung.empty() ? f.genommen : vorher) << f.getippt;
    if (f.meldung.empty()) {
      EXPECT_TRUE(meldungen.empty()) << f.getippt;
    } else {
      ASSERT_EQ(meldungen.size(), 1u) << f.getippt;
      EXPECT_EQ(meldungen[0].lines, std::vector<std::string>{f.meldung}) << f.getippt;
    }
  }
}

TEST_F(FwPage, NotInUseTheAreaStaysEmpty) {
  o.Bemessung_aktiv = 0;
  Init_Faltwerk_BemeOps_Page(dialog, &o);
  Fill_Faltwerk_BemeOps_Page(dialog, area);
  EXPECT_TRUE(View_Area_Record(area)->items.empty());
}

// The full page: option level 1 hides creep and shrinkage, the crack limit
// from load, the lever arm, the reinforcement angle, the joint and the
// water-tightness check.
TEST_F(FwPage, OptionLevelOneHidesTheBlocksOfTheFullPage) {
  Anwendung app(897);
  Init_Faltwerk_BemeOps_Page(dialog, &o);
  Fill_Faltwerk_BemeOps_Page(dialog, area);
  for (const char* t : {"Kriechen und Schwinden", "Begrenzung der Rissbreite (aus Lastbeanspruchung)", "Hebelarm",
                        "Bewehrungs-", "Verbundfuge", "Dichtigkeitsnachweis", "Schubbemessung", "Ermüdungsnachweis",
                        "Spannungsnachweis", "Betongüte"})
    EXPECT_TRUE(Has_Text(t)) << t;
  dialog.Modul.Optionsstufe = 1;
  Init_Faltwerk_BemeOps_Page(dialog, &o);
  Fill_Faltwerk_BemeOps_Page(dialog, area);
  for (const char* t : {"Kriechen und Schwinden", "Begrenzung der Rissbreite (aus Lastbeanspruchung)", "Hebelarm",
                        "Bewehrungs-", "Verbundfuge", "Dichtigkeitsnachweis"})
    EXPECT_FALSE(Has_Text(t)) << t;
  EXPECT_TRUE(Has_Text("Schubbemessung"));
}

double Kriechzahl_2_5(int, double, int, double, double, double, double, FILE*) { return 2.5; }
double Schwindmass_m0_4(int, double, int, double, double, double, double, double, FILE*) { return -0.4; }

// With both "berechnen" boxes on, the creep panel shows the shared inputs
// and both values come from the formulas the dialog's owner hands in; the
// shrinkage panel is not drawn a second time.
TEST_F(FwPage, ComputedCreepAndShrinkageComeFromTheirPanel) {
  dialog.Rechner = Kriech_Schwind_Rechner{&Kriechzahl_2_5, &Schwindmass_m0_4};
  Init_Faltwerk_BemeOps_Page(dialog, &o);
  auto& s = dialog.Seite;
  s.Werte.Kriechen_Schwinden_DIN = 1;
  s.DIN.Kriechzahl_berechnen = 1;
  s.DIN.Schwindmass_berechnen = 1;
  Fill_Faltwerk_BemeOps_Page(dialog, area);
  EXPECT_DOUBLE_EQ(s.Werte.Kriechzahl_DIN, 2.5);
  EXPECT_DOUBLE_EQ(s.Werte.Schwindmass_DIN, -0.4);
  int zement = 0;
  for (const auto& item : View_Area_Record(area)->items)
    if (item->text == "Zementfestigkeitsklasse") ++zement;
  EXPECT_EQ(zement, 1);
  EXPECT_FALSE(Item_Bound_To(&s.Werte.Kriechzahl_DIN)->Is_Active());
}

// A free grade's calculate swatches: the click makes the next build take
// the DIN 1045-1 laws for f_ck 30, density 2200:
//   E_c0m = 9500·(30 + 8)^(1/3) = 31 938.8, alpha_i = 0.8 + 0.2·38/88 = 0.88636,
//   E_cm = 28 309.5 N/mm²;  f_ctm = 0.30·30^(2/3) = 2.8965 N/mm².
// The full page of application 889 shows the concrete rows.
TEST_F(FwPage, CalculateSwatchesOfAFreeGrade) {
  Anwendung app(889);
  Init_Faltwerk_BemeOps_Page(dialog, &o);
  auto& s = dialog.Seite;
  s.Werte.Betonguete_DIN = Get_Beton_Frei_Index(1);
  s.Werte.fck_DIN = 30.0;
  s.Werte.Rohdichte_DIN = 2200.0;
  s.Werte.Ecm_DIN = 1.0;
  s.Werte.fctm_DIN = 1.0;
  Fill_Faltwerk_BemeOps_Page(dialog, area);
  std::vector<const View_Area_Item*> spots;
  for (const auto& item : View_Area_Record(area)->items)
    if (item->kind == Item_Kind::Hotspot) spots.push_back(item.get());
  ASSERT_EQ(spots.size(), 2u);
  EXPECT_DOUBLE_EQ(s.Werte.Ecm_DIN, 1.0);  // nothing clicked: typed values stay
  // The refill rebuilds the items: keep the first swatch's value, not its item.
  const int erster = spots[0]->own_value;
  *spots[0]->target = erster;
  Fill_Faltwerk_BemeOps_Page(dialog, area);
  EXPECT_NEAR(s.Werte.Ecm_DIN, 28309.5, 0.5);
  EXPECT_DOUBLE_EQ(s.Werte.fctm_DIN, 1.0);
  for (const auto& item : View_Area_Record(area)->items)
    if (item->kind == Item_Kind::Hotspot && item->own_value != erster) *item->target = item->own_value;
  s.Werte.Ecm_DIN = 2.0;
  Fill_Faltwerk_BemeOps_Page(dialog, area);
  EXPECT_NEAR(s.Werte.fctm_DIN, 2.8965, 0.0005);
  EXPECT_DOUBLE_EQ(s.Werte.Ecm_DIN, 2.0);  // a swatch acts once
}

// A lightweight grade's density on the full page of the wall options lies
// within 800 to 2000 kg/m³ (the density classes of lightweight concrete); a
// density beyond, as a switch from a normal-weight grade leaves it (2200),
// is set to the bound and named, never moved without a word.
TEST_F(FwPage, ALightweightDensityBeyondItsClassesIsSetToTheBoundAndNamed) {
  Anwendung app(889);
  int lc = -1;
  for (int p = 0, n = Make_Beton_Stringlist(1, 0).Anzahl; p < n && lc < 0; ++p) {
    int art = -1;
    double m = 0, q = 0, f = 0;
    Get_Beton_Eigenschaften_Position(1, p, 2200.0, &art, &m, &q, &f);
    if (art == 1) lc = p;
  }
  ASSERT_GE(lc, 0);
  const struct {
    double vorher, nachher;
    const char* meldung;
  } faelle[] = {{2200.0, 2000.0, "2000"}, {600.0, 800.0, "800"}, {1600.0, 1600.0, nullptr}};
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.vorher);
    Init_Faltwerk_BemeOps_Page(dialog, &o);
    auto& s = dialog.Seite;
    s.Werte.Betonguete_DIN = lc;
    s.Werte.Rohdichte_DIN = f.vorher;
    std::vector<Gezeigte_Meldung> hinweis;
    Record_User_Messages(&hinweis);
    Fill_Faltwerk_BemeOps_Page(dialog, area);
    Record_User_Messages(nullptr);
    EXPECT_DOUBLE_EQ(s.Werte.Rohdichte_DIN, f.nachher);
    if (f.meldung == nullptr) {
      EXPECT_TRUE(hinweis.empty());
      continue;
    }
    ASSERT_EQ(hinweis.size(), 1u);
    ASSERT_FALSE(hinweis[0].lines.empty());
    EXPECT_NE(hinweis[0].lines[0].find("Rohdichte"), std::string::npos) << hinweis[0].lines[0];
    EXPECT_NE(hinweis[0].lines[0].find(f.meldung), std::string::npos) << hinweis[0].lines[0];
  }
}

}  // namespace
}  // namespace kuvo
