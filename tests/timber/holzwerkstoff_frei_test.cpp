// The sheet "Freies Material" of a user-defined panel: loading rules, the
// law fields that follow their box, OK and cancel, the data-set body; and
// the click field "Parameter" that opens it.
#include "timber/holzwerkstoff_frei.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "common/usermsg.h"
#include "common/widgets/viewarea.h"
#include "host/velkwin.h"
#include "timber/holzlisten.h"
#include "timber/holzwerkstoff_frei_bereiche.h"

namespace kuvo::timber {
namespace {

// The timber rules of the tests: DIN 1052.
constexpr Holz_Regeln regeln = Holz_Regeln::DIN();

class FreiesMaterialHolz : public ::testing::Test {
 protected:
  void SetUp() override {
    for (int i = 0; i < kMaxViewAreas; ++i) Release_Scrollable_Area(i);
    kuvo::host::Reset_Host(1280, 1024);
  }
  int Oeffnen(Holzwerkstoff_Frei* frei, int seite, const std::string& skript) {
    kuvo::host::Set_Event_Script_Text(skript);
    return Edit_Freies_Material_Holzwerkstoff(regeln, blatt_, frei, seite, ort_);
  }
  // The body as the writer leaves it in a file, and a record read from a text.
  static std::string Schreiben(Holzwerkstoff_Frei h) {
    FILE* f = std::tmpfile();
    Write_Holzwerkstoff_Frei(f, &h);
    std::rewind(f);
    std::string text;
    for (int c = std::fgetc(f); c != EOF; c = std::fgetc(f)) text.push_back(static_cast<char>(c));
    std::fclose(f);
    return text;
  }
  static int Lesen(const std::string& text, Holzwerkstoff_Frei& h) {
    FILE* f = std::tmpfile();
    std::fputs(text.c_str(), f);
    std::rewind(f);
    const int ok = Read_Holzwerkstoff_Frei(f, &h);
    std::fclose(f);
    return ok;
  }
  // The sheet the tests open or build pages in, and where it stands (the
  // screen centre at first).
  Holzwerkstoff_Frei_Blatt blatt_;
  Holz_Blatt_Ort ort_;
};

Holzwerkstoff_Frei Beispiel() {
  Holzwerkstoff_Frei h{};
  h.Typ = HMT_Spanplatte;
  std::strcpy(h.Name, "Platte A 18");
  for (int i = 0; i < 4; ++i) {
    h.E_mean[i] = 3000.0 + i;
    h.G_mean[i] = 1000.0 + i;
    h.fm_k[i] = 14.0 + i;
    h.ft_k[i] = 8.0 + i;
    h.fc_k[i] = 12.0 + i;
    h.fv_k[i] = 6.5 + i;
  }
  h.rho_k = 600.0;
  for (int n = 0; n < 3; ++n)
    for (int k = 0; k < 5; ++k) h.kmod[n][k] = 0.5 + 0.125 * n + 0.0625 * k;  // exact in "%lf", at most 1.0
  h.kdef[0] = 2.25;
  h.kdef[1] = 3.0;
  h.kdef[2] = 4.0;
  h.gamma_M = 1.3;
  h.Lochleibung = {50.0, -0.6, 0.25, 0.5, 1};
  return h;
}

// An all-zero side shows fibreboard (8) and the new name; cancel stores
// nothing. OK stores nothing either: the zeros are no panel the project
// file holds (its reader refuses k_mod = 0), so OK names the first of them
// and the sheet stays open until it is cancelled.
TEST_F(FreiesMaterialHolz, AllZeroSideOpensAsNewFibreboard) {
  Holzwerkstoff_Frei frei[2]{};
  const Holzwerkstoff_Frei null{};
  EXPECT_EQ(Oeffnen(frei, 1, "click 9\n"), 0);
  EXPECT_EQ(blatt_.Arbeitskopie.Typ, 8);
  EXPECT_STREQ(blatt_.Arbeitskopie.Name, "Neues Material          ");
  EXPECT_EQ(std::memcmp(&frei[1], &null, sizeof null), 0);

  std::vector<Gezeigte_Meldung> meldungen;
  Record_User_Messages(&meldungen);
  EXPECT_EQ(Oeffnen(frei, 1, "click 8\nclick 9\n"), 0);
  Record_User_Messages(nullptr);
  ASSERT_EQ(meldungen.size(), 1u);
  EXPECT_EQ(meldungen[0].title, "Fehler");
  ASSERT_FALSE(meldungen[0].lines.empty());
  EXPECT_EQ(meldungen[0].lines[0], "kmod (Nutzungsklasse 1, ständig) = 0 muss größer als 0 und höchstens 1.1 sein");
  EXPECT_EQ(std::memcmp(&frei[1], &null, sizeof null), 0);
  EXPECT_EQ(std::memcmp(&frei[0], &null, sizeof null), 0);
}

// OK takes what the reader of the timber record takes, and nothing else:
// a value of a sound panel set outside its range (docs/input-ranges.md) is
// named with its place and the range, and the side keeps what it held; a
// bound itself is taken; the embedding law counts only while its box is
// ticked; f_t of the bent panel is neither shown nor used.
TEST_F(FreiesMaterialHolz, OkTakesOnlyWhatTheReaderTakes) {
  const struct Fall {
    const char* was;
    void (*aendern)(Holzwerkstoff_Frei&);
    const char* meldung;  // "" taken
  } faelle[] = {
      {"kmod 0", [](Holzwerkstoff_Frei& h) { h.kmod[1][3] = 0.0; },
       "kmod (Nutzungsklasse 2, kurz) = 0 muss größer als 0 und höchstens 1.1 sein"},
      {"kmod 1.1", [](Holzwerkstoff_Frei& h) { h.kmod[2][4] = 1.1; }, ""},
      {"kmod 1.2", [](Holzwerkstoff_Frei& h) { h.kmod[2][4] = 1.2; },
       "kmod (Nutzungsklasse 3, sehr kurz) = 1.2 muss größer als 0 und höchstens 1.1 sein"},
      {"kdef 0", [](Holzwerkstoff_Frei& h) { h.kdef[0] = 0.0; }, ""},
      {"kdef 4.5", [](Holzwerkstoff_Frei& h) { h.kdef[2] = 4.5; },
       "kdef (Nutzungsklasse 3) = 4.5 liegt außerhalb von 0 bis 4"},
      {"γM 0.9", [](Holzwerkstoff_Frei& h) { h.gamma_M = 0.9; }, "γM = 0.9 liegt außerhalb von 1 bis 3"},
      {"E 0", [](Holzwerkstoff_Frei& h) { h.E_mean[3] = 0.0; },
       "Steifigkeitskennwert (Elastizitätsmodul Emean, Scheibenbeanspruchung, rechtwinklig) = 0 N/mm² muss "
       "größer als 0 und höchstens 100000 N/mm² sein"},
      {"G 2e5", [](Holzwerkstoff_Frei& h) { h.G_mean[0] = 2.0e5; },
       "Steifigkeitskennwert (Schubmodul Gmean, Plattenbeanspruchung, parallel) = 200000 N/mm² muss größer als "
       "0 und höchstens 100000 N/mm² sein"},
      {"fv 0", [](Holzwerkstoff_Frei& h) { h.fv_k[1] = 0.0; },
       "Festigkeitskennwert (Schub fv,k, Plattenbeanspruchung, rechtwinklig) = 0 N/mm² muss größer als "
       "0 und höchstens 1000 N/mm² sein"},
      {"ft of the plane 0", [](Holzwerkstoff_Frei& h) { h.ft_k[2] = 0.0; },
       "Festigkeitskennwert (Zug ft,k, Scheibenbeanspruchung, parallel) = 0 N/mm² muss größer als 0 und "
       "höchstens 1000 N/mm² sein"},
      {"ft of the bent panel 0", [](Holzwerkstoff_Frei& h) { h.ft_k[0] = 0.0; }, ""},
      {"ρk 0", [](Holzwerkstoff_Frei& h) { h.rho_k = 0.0; },
       "Rohdichte ρk = 0 kg/m³ muss größer als 0 und höchstens 2000 kg/m³ sein"},
      {"c0 0 with the law on", [](Holzwerkstoff_Frei& h) { h.Lochleibung.c0 = 0.0; },
       "Lochleibung c0 = 0 muss größer als 0 und höchstens 1000 sein"},
      {"exponent of ρ 6 with the law on", [](Holzwerkstoff_Frei& h) { h.Lochleibung.c3 = 6.0; },
       "Lochleibung Exponent (von ρ) = 6 liegt außerhalb von -5 bis 5"},
      {"c0 0 with the law off",
       [](Holzwerkstoff_Frei& h) {
         h.Lochleibung.c0 = 0.0;
         h.Lochleibung.Aktiv = 0;
       },
       ""},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.was);
    Holzwerkstoff_Frei frei[2] = {Beispiel(), Beispiel()};
    f.aendern(frei[1]);
    const Holzwerkstoff_Frei vorher = frei[1];
    std::vector<Gezeigte_Meldung> meldungen;
    Record_User_Messages(&meldungen);
    // OK; where it is refused the sheet waits again, and cancel ends it.
    const bool verweigert = *f.meldung != '\0';
    EXPECT_EQ(Oeffnen(frei, 1, std::string("click 8\n") + (verweigert ? "click 9\n" : "")), 0);
    Record_User_Messages(nullptr);
    if (verweigert) {
      ASSERT_EQ(meldungen.size(), 1u);
      ASSERT_FALSE(meldungen[0].lines.empty());
      EXPECT_EQ(meldungen[0].lines[0], f.meldung);
    } else {
      EXPECT_TRUE(meldungen.empty());
    }
    // Refused or taken, the side holds the values it held (the sheet
    // changed none): OK stored them again, cancel nothing.
    EXPECT_EQ(std::memcmp(&frei[1], &vorher, sizeof vorher), 0);
  }
}

// Loading: a type outside 4-8 becomes 8, names of fewer than 2 characters
// the new name; everything else as stored.
TEST_F(FreiesMaterialHolz, LoadingRules) {
  const struct {
    int typ;
    const char* name;
    int typ_geladen;
    const char* name_geladen;
  } faelle[] = {{6, "Sperrholz X", 6, "Sperrholz X"},
                {4, "A", 4, "Neues Material          "},
                {12, "Blech", 8, "Blech"},
                {3, "", 8, "Neues Material          "},
                {8, "ab", 8, "ab"}};
  for (const auto& f : faelle) {
    Holzwerkstoff_Frei frei[2] = {Beispiel(), Beispiel()};
    frei[0].Typ = f.typ;
    std::strcpy(frei[0].Name, f.name);
    Load_Holzwerkstoff_Frei(blatt_, frei, 0);
    const Holzwerkstoff_Frei& w = blatt_.Arbeitskopie;
    EXPECT_EQ(w.Typ, f.typ_geladen) << f.typ;
    EXPECT_STREQ(w.Name, f.name_geladen);
    EXPECT_EQ(w.rho_k, 600.0);
    EXPECT_EQ(w.Lochleibung.c0, 50.0);
  }
}

// With the box off the four law fields and the formula are inactive; the
// page rebuilt after ticking the box makes them editable.
TEST_F(FreiesMaterialHolz, LawFieldsFollowTheirBox) {
  Define_Prop_Sheet_(0, 0, 1279, 1023, 1, 0, "Test", 0);
  const int area = Create_Scrollable_Area(10, 42, 700, 540, 0, 0);
  Holzwerkstoff_Frei frei[2] = {Beispiel(), Beispiel()};
  frei[0].Lochleibung.Aktiv = 0;
  Load_Holzwerkstoff_Frei(blatt_, frei, 0);
  Init_Holzwerkstoff_Frei_Colors(blatt_, area);
  Holzwerkstoff_Frei& w = blatt_.Arbeitskopie;
  double* gesetz[4] = {&w.Lochleibung.c0, &w.Lochleibung.c1, &w.Lochleibung.c2,
                       &w.Lochleibung.c3};
  auto aktiv = [&](double* wert) {
    for (const auto& it : View_Area_Record(area)->items)
      if (it->kind == Item_Kind::Number_Field && it->number == wert) return it->Is_Active() ? 1 : 0;
    return -1;
  };
  Fill_Holzwerkstoff_Frei_Page(regeln, blatt_, area);
  for (double* g : gesetz) EXPECT_EQ(aktiv(g), 0);
  EXPECT_EQ(aktiv(&w.rho_k), 1);
  EXPECT_EQ(aktiv(&w.kmod[2][4]), 1);
  w.Lochleibung.Aktiv = 1;
  Fill_Holzwerkstoff_Frei_Page(regeln, blatt_, area);
  for (double* g : gesetz) EXPECT_EQ(aktiv(g), 1);
  Release_Scrollable_Area(area);
  Undefine_Prop_Sheet_();
}

// Two sheets open at once (the two sides of a wall) keep their own working
// copies: loading side 1 into the second sheet leaves the first sheet's
// copy of side 0, and each page's ρ_k field is bound to its own sheet.
TEST_F(FreiesMaterialHolz, TwoSheetsKeepTheirOwnWorkingCopies) {
  Define_Prop_Sheet_(0, 0, 1279, 1023, 1, 0, "Test", 0);
  const int area1 = Create_Scrollable_Area(10, 42, 700, 540, 0, 0);
  const int area2 = Create_Scrollable_Area(10, 42, 700, 540, 0, 0);
  Holzwerkstoff_Frei frei[2] = {Beispiel(), Beispiel()};
  frei[1].Typ = HMT_OSB;
  frei[1].rho_k = 550.0;
  Holzwerkstoff_Frei_Blatt zweites;
  Load_Holzwerkstoff_Frei(blatt_, frei, 0);
  Load_Holzwerkstoff_Frei(zweites, frei, 1);
  Init_Holzwerkstoff_Frei_Colors(blatt_, area1);
  Init_Holzwerkstoff_Frei_Colors(zweites, area2);
  Fill_Holzwerkstoff_Frei_Page(regeln, blatt_, area1);
  Fill_Holzwerkstoff_Frei_Page(regeln, zweites, area2);
  EXPECT_EQ(blatt_.Arbeitskopie.Typ, HMT_Spanplatte);
  EXPECT_EQ(blatt_.Arbeitskopie.rho_k, 600.0);
  EXPECT_EQ(zweites.Arbeitskopie.Typ, HMT_OSB);
  EXPECT_EQ(zweites.Arbeitskopie.rho_k, 550.0);
  auto gebunden = [](int area, const double* wert) {
    for (const auto& it : View_Area_Record(area)->items)
      if (it->kind == Item_Kind::Number_Field && it->number == wert) return true;
    return false;
  };
  EXPECT_TRUE(gebunden(area1, &blatt_.Arbeitskopie.rho_k));
  EXPECT_FALSE(gebunden(area1, &zweites.Arbeitskopie.rho_k));
  EXPECT_TRUE(gebunden(area2, &zweites.Arbeitskopie.rho_k));
  // Typed into the second sheet and applied: only side 1 changes.
  zweites.Arbeitskopie.rho_k = 480.0;
  Apply_Holzwerkstoff_Frei(blatt_, frei, 0);
  Apply_Holzwerkstoff_Frei(zweites, frei, 1);
  EXPECT_EQ(frei[0].rho_k, 600.0);
  EXPECT_EQ(frei[1].rho_k, 480.0);
  Release_Scrollable_Area(area2);
  Release_Scrollable_Area(area1);
  Undefine_Prop_Sheet_();
}

// Ticking the box in the running sheet (content (40, 455) at screen
// (360 + 10 + 40, 217 + 42 + 451) for the sheet centred on 1280 × 1024)
// and OK store the law as active.
TEST_F(FreiesMaterialHolz, TickingTheBoxInTheSheet) {
  Holzwerkstoff_Frei frei[2] = {Beispiel(), Beispiel()};
  frei[1].Lochleibung.Aktiv = 0;
  const std::string p = "412 710";
  EXPECT_EQ(Oeffnen(frei, 1, "mouse " + p + " move\nmouse " + p + " down\nmouse " + p +
                                 " up\nclick 8\n"),
            0);
  EXPECT_EQ(frei[1].Lochleibung.Aktiv, 1);
  EXPECT_EQ(ort_.Mitte_x, 640);
  EXPECT_EQ(ort_.Mitte_y, 512);
}

// The body: name as one word (blanks as U+25A0, the byte 0xFE of the file),
// version 2 with the law; read back whole.
TEST_F(FreiesMaterialHolz, BodyRoundTripWithBlanksInTheName) {
  const Holzwerkstoff_Frei h = Beispiel();
  const std::string text = Schreiben(h);
  EXPECT_EQ(text.rfind(" 2\n 7  600.000000\n Platte■A■18\n", 0), 0u) << text;
  Holzwerkstoff_Frei r{};
  ASSERT_EQ(Lesen(text, r), 1);
  EXPECT_EQ(r.Typ, h.Typ);
  EXPECT_STREQ(r.Name, h.Name);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(r.E_mean[i], h.E_mean[i]);
    EXPECT_EQ(r.G_mean[i], h.G_mean[i]);
    EXPECT_EQ(r.fm_k[i], h.fm_k[i]);
    EXPECT_EQ(r.ft_k[i], h.ft_k[i]);
    EXPECT_EQ(r.fc_k[i], h.fc_k[i]);
    EXPECT_EQ(r.fv_k[i], h.fv_k[i]);
  }
  EXPECT_EQ(r.rho_k, 600.0);
  for (int n = 0; n < 3; ++n)
    for (int k = 0; k < 5; ++k) EXPECT_EQ(r.kmod[n][k], h.kmod[n][k]);
  EXPECT_EQ(r.kdef[0], 2.25);
  EXPECT_EQ(r.kdef[2], 4.0);
  EXPECT_EQ(r.gamma_M, 1.3);
  EXPECT_EQ(r.Lochleibung.c0, 50.0);
  EXPECT_EQ(r.Lochleibung.c1, -0.6);
  EXPECT_EQ(r.Lochleibung.c3, 0.5);
  EXPECT_EQ(r.Lochleibung.Aktiv, 1);
  // The writer leaves the record's name as it was.
  EXPECT_STREQ(h.Name, "Platte A 18");
}

// A version 1 body keeps the law the record held; a body cut short leaves
// the record unchanged; a type outside 4-8 reads as 8; a name longer than
// 99 bytes is cut to 99; a null file does nothing.
TEST_F(FreiesMaterialHolz, ReaderRules) {
  const std::string voll = Schreiben(Beispiel());
  const std::size_t letzte = voll.rfind(" 1 50.000000");
  ASSERT_NE(letzte, std::string::npos);
  std::string v1 = " 1" + voll.substr(2, letzte - 2);
  Holzwerkstoff_Frei r = Beispiel();
  r.Lochleibung = {7.0, 1.0, 2.0, 3.0, 0};
  std::strcpy(r.Name, "alt");
  ASSERT_EQ(Lesen(v1, r), 1);
  EXPECT_STREQ(r.Name, "Platte A 18");
  EXPECT_EQ(r.Lochleibung.c0, 7.0);
  EXPECT_EQ(r.Lochleibung.Aktiv, 0);

  Holzwerkstoff_Frei alt = Beispiel();
  std::strcpy(alt.Name, "alt");
  alt.rho_k = 111.0;
  const Holzwerkstoff_Frei vorher = alt;
  EXPECT_EQ(Lesen(voll.substr(0, voll.size() / 2), alt), 0);
  EXPECT_EQ(std::memcmp(&alt, &vorher, sizeof alt), 0);
  EXPECT_EQ(Lesen(voll.substr(0, letzte + 5), alt), 0);  // law line cut
  EXPECT_EQ(std::memcmp(&alt, &vorher, sizeof alt), 0);

  Holzwerkstoff_Frei t = Beispiel();
  t.Typ = 12;
  Holzwerkstoff_Frei gelesen{};
  ASSERT_EQ(Lesen(Schreiben(t), gelesen), 1);
  EXPECT_EQ(gelesen.Typ, 8);

  const std::string lang(150, 'x');
  const std::string lang_text = " 2\n 6  500\n " + lang + voll.substr(voll.find("\n", 30));
  ASSERT_EQ(Lesen(lang_text, gelesen), 1);
  EXPECT_EQ(std::string(gelesen.Name), std::string(99, 'x'));
  EXPECT_EQ(gelesen.rho_k, 500.0);
  EXPECT_EQ(gelesen.E_mean[0], 3000.0);

  EXPECT_EQ(Read_Holzwerkstoff_Frei(nullptr, &gelesen), 0);
  Write_Holzwerkstoff_Frei(nullptr, &gelesen);
}

// "Parameter" in a field of 80 px: 9 signs of 7 px + 3 = 66 px, so the
// text starts at x + (80 - 66) / 2 - 1 = x + 6. Active: a click area that
// stores the value, the text in the frame colour; inactive: no click area,
// the text grey (RGB 170, 170, 170) even with a frame colour given.
TEST_F(FreiesMaterialHolz, MaterialFieldActiveAndInactive) {
  Define_Prop_Sheet_(0, 0, 1279, 1023, 1, 0, "Test", 0);
  const int area = Create_Scrollable_Area(10, 42, 700, 540, 0, 0);
  const int rahmen = Nearest_RGB_Color_(128, 64, 0);
  int klick = 0;
  for (int aktiv = 1; aktiv >= 0; --aktiv) {
    Clear_Area_Items(area);
    Draw_Material_Auswahlfeld(area, 100, 50, 80, -1, -1, "Parameter", 0x1000, rahmen, aktiv, 7,
                              &klick);
    const View_Area_Item* hotspot = nullptr;
    const View_Area_Item* text = nullptr;
    const View_Area_Item* flaeche = nullptr;
    for (const auto& it : View_Area_Record(area)->items) {
      if (it->kind == Item_Kind::Hotspot) hotspot = it.get();
      if (it->kind == Item_Kind::Text) text = it.get();
      if (it->kind == Item_Kind::Box && !flaeche) flaeche = it.get();
    }
    ASSERT_NE(text, nullptr);
    ASSERT_NE(flaeche, nullptr);
    EXPECT_EQ(text->x1, 106);
    EXPECT_EQ(text->y1, 50);
    EXPECT_EQ(flaeche->y1, 37);
    EXPECT_EQ(flaeche->y2, 56);
    if (aktiv) {
      ASSERT_NE(hotspot, nullptr);
      EXPECT_EQ(hotspot->target, &klick);
      EXPECT_EQ(hotspot->own_value, 7);
      EXPECT_EQ(text->colour, rahmen);
      EXPECT_EQ(flaeche->colour, Nearest_RGB_Color_(212, 210, 204));
    } else {
      EXPECT_EQ(hotspot, nullptr);
      EXPECT_EQ(text->colour, Nearest_RGB_Color_(170, 170, 170));
      EXPECT_EQ(flaeche->colour, Nearest_RGB_Color_(230, 228, 222));
    }
  }
  Release_Scrollable_Area(area);
  Undefine_Prop_Sheet_();
}

TEST_F(FreiesMaterialHolz, ScreenshotForAPerson) {
  Holzwerkstoff_Frei frei[2] = {Beispiel(), Beispiel()};
  frei[0].Lochleibung.Aktiv = 0;
  const std::string bild = std::string(KUVO_BINARY_DIR) + "/timber_freies_material.png";
  EXPECT_EQ(Oeffnen(frei, 0, "screenshot " + bild + "\nclick 9\n"), 0);
}


// Every field of the sheet refuses a value outside its range when it is
// typed, under the name of its own place (as OK names it), not the name of
// the kind it shares with others ("Steifigkeitskennwert: -5 …",
// "Festigkeitskennwert: 0 …"): the sheet is run, the first k_mod field
// clicked (content (110, 230) of the area at screen (295, 259) of the sheet
// centred on 1280 × 1024: (415, 484)), Tab to the field (the fields in their
// order on the page, the law's four while its box is ticked), the bad value
// typed, Enter; then cancel. The field keeps its value.
TEST_F(FreiesMaterialHolz, EveryFieldNamesItselfWhenItRefusesATypedValue) {
  struct Feld {
    std::string name;
    const char* getippt;
    const char* bereich;  // the words after the value
  };
  std::vector<Feld> felder;
  const char* const dauer[5] = {"ständig", "lang", "mittel", "kurz", "sehr kurz"};
  // k_mod by load-duration class (rows), service classes 1-3 (columns).
  for (int kled = 0; kled < 5; ++kled)
    for (int nkl = 1; nkl <= 3; ++nkl)
      felder.push_back({"kmod (Nutzungsklasse " + std::to_string(nkl) + ", " + dauer[kled] + ")", "1.2",
                        " muss größer als 0 und höchstens 1.1 sein"});
  for (int nkl = 1; nkl <= 3; ++nkl)
    felder.push_back({"kdef (Nutzungsklasse " + std::to_string(nkl) + ")", "5", " liegt außerhalb von 0 bis 4"});
  felder.push_back({"γM", "0.5", " liegt außerhalb von 1 bis 3"});
  felder.push_back({"Lochleibung c0", "-1", " muss größer als 0 und höchstens 1000 sein"});
  for (const char* basis : {"d", "t", "ρ"})
    felder.push_back({std::string("Lochleibung Exponent (von ") + basis + ")", "6", " liegt außerhalb von -5 bis 5"});
  // The stiffness and strength rows, "parallel" then "rechtwinklig".
  const struct {
    const char* kennwert;
    const char* art;
    const char* beanspruchung;
  } zeilen[] = {{"Steifigkeitskennwert", "Elastizitätsmodul Emean", "Plattenbeanspruchung"},
                {"Steifigkeitskennwert", "Schubmodul Gmean", "Plattenbeanspruchung"},
                {"Steifigkeitskennwert", "Elastizitätsmodul Emean", "Scheibenbeanspruchung"},
                {"Steifigkeitskennwert", "Schubmodul Gmean", "Scheibenbeanspruchung"},
                {"Festigkeitskennwert", "Biegung fm,k", "Plattenbeanspruchung"},
                {"Festigkeitskennwert", "Druck fc,k", "Plattenbeanspruchung"},
                {"Festigkeitskennwert", "Schub fv,k", "Plattenbeanspruchung"},
                {"Festigkeitskennwert", "Biegung fm,k", "Scheibenbeanspruchung"},
                {"Festigkeitskennwert", "Zug ft,k", "Scheibenbeanspruchung"},
                {"Festigkeitskennwert", "Druck fc,k", "Scheibenbeanspruchung"},
                {"Festigkeitskennwert", "Schub fv,k", "Scheibenbeanspruchung"}};
  for (const auto& z : zeilen)
    for (const char* richtung : {"parallel", "rechtwinklig"}) {
      const bool steif = std::string(z.kennwert) == "Steifigkeitskennwert";
      felder.push_back({std::string(z.kennwert) + " (" + z.art + ", " + z.beanspruchung + ", " + richtung + ")",
                        steif ? "-5" : "0", steif ? " muss größer als 0 und höchstens 100000 N/mm² sein"
                                                  : " muss größer als 0 und höchstens 1000 N/mm² sein"});
    }
  felder.push_back({"Rohdichte ρk", "0", " muss größer als 0 und höchstens 2000 kg/m³ sein"});
  ASSERT_EQ(felder.size(), 46u);
  for (std::size_t i = 0; i < felder.size(); ++i) {
    const Feld& f = felder[i];
    SCOPED_TRACE(f.name);
    Holzwerkstoff_Frei frei[2] = {Beispiel(), Beispiel()};
    std::string skript = "mouse 415 484 down\nmouse 415 484 up\n";
    for (std::size_t k = 0; k < i; ++k) skript += "key Tab\n";
    skript += std::string("type \"") + f.getippt + "\"\nkey Enter\nclick 9\n";
    std::vector<Gezeigte_Meldung> meldungen;
    Record_User_Messages(&meldungen);
    EXPECT_EQ(Oeffnen(frei, 1, skript), 0);
    Record_User_Messages(nullptr);
    ASSERT_EQ(meldungen.size(), 1u);
    ASSERT_FALSE(meldungen[0].lines.empty());
    EXPECT_EQ(meldungen[0].lines[0], f.name + ": " + f.getippt + f.bereich +
                                         "; der bisherige Wert bleibt.");
    // Nothing of the sound panel changed in the sheet's working copy.
    const Holzwerkstoff_Frei b = Beispiel();
    EXPECT_EQ(std::memcmp(&blatt_.Arbeitskopie, &b, sizeof b), 0);
  }
}

// A 0 typed over the 0 a field holds (a new panel's, the law just ticked)
// is refused as a 0 typed over any other value is: "über 0" holds no 0
// (before: taken without a word, -1 refused, only OK named the 0). A field
// merely passed with Tab says nothing.
TEST_F(FreiesMaterialHolz, AZeroTypedOverAZeroIsRefused) {
  Holzwerkstoff_Frei frei[2]{};
  frei[0].Lochleibung.Aktiv = 1;
  // c0 is the 20th field (15 k_mod, 3 k_def, γM before it).
  std::string skript = "mouse 415 484 down\nmouse 415 484 up\n";
  for (int k = 0; k < 19; ++k) skript += "key Tab\n";
  skript += "type \"0\"\nkey Enter\nmouse 415 484 down\nmouse 415 484 up\ntype \"0\"\nkey Enter\nclick 9\n";
  std::vector<Gezeigte_Meldung> meldungen;
  Record_User_Messages(&meldungen);
  EXPECT_EQ(Oeffnen(frei, 0, skript), 0);
  Record_User_Messages(nullptr);
  ASSERT_EQ(meldungen.size(), 2u);
  ASSERT_FALSE(meldungen[0].lines.empty());
  ASSERT_FALSE(meldungen[1].lines.empty());
  EXPECT_EQ(meldungen[0].lines[0], "Lochleibung c0: 0 muss größer als 0 und höchstens 1000 sein; der bisherige Wert bleibt.");
  EXPECT_EQ(meldungen[1].lines[0],
            "kmod (Nutzungsklasse 1, ständig): 0 muss größer als 0 und höchstens 1.1 sein; der bisherige Wert bleibt.");
}

}  // namespace
}  // namespace kuvo::timber
