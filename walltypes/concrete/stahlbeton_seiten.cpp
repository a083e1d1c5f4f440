// Property pages of reinforced-concrete walls and columns: the material pages
// (grades, section, reinforcement), the check-options pages of the concrete
// options library and the two hooks around the property sheet.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "common/usermsg.h"
#include "common/cformat.h"
#include "common/widgets/viewarea.h"
#include "concrete/checks/kriech.h"
#include "concrete/materials/bemeops_bereiche.h"
#include "concrete/materials/edbemop.h"
#include "concrete/options_dialog/fwbemop_seite.h"
#include "concrete/options_dialog/stbemop_page.h"
#include "concrete/materials/stbemop_seite.h"
#include "host/velkwin.h"
#include "model/stahlbeton_bereiche.h"
#include "walltypes/concrete/stahlbeton.h"

namespace kuvo {

// The record writes its numbers with "%lf" (six decimals) beside values
// the program derives from them: a typed value is rounded to those.
constexpr int kSatz_Dezimalen = 6;

namespace {

constexpr int kFont = 0x1000;
constexpr int kLabel = 0x11000;
constexpr int kIndex = 0x1002;

int Schwarz() { return Nearest_RGB_Color_(0, 0, 0); }

// State of the material pages, all of it one fill's: the view areas keep
// pointers into it while the page shows it, so it lives as long as the
// program.
struct Stahlbeton_Seiten_State {
  // The grade lists of list code 7 as choice entries.
  std::vector<Choice_Entry> beton, stahl;
  // Activity flag of the steel list: inactive with a single entry.
  int stahl_aktiv = 1;
  // Text of the column's EA.
  char ea_text[64] = {};
};

// Process state: the view areas point into it while the page is shown.
Stahlbeton_Seiten_State g_seiten;

// The start of a page's fill: the grade lists built anew, nothing else of
// the previous fill kept.
Stahlbeton_Seiten_State& Neue_Fuellung() {
  const auto umsetzen = [](const Gueteliste& g, std::vector<Choice_Entry>& out) {
    out.clear();
    for (int k = 0; k < g.Anzahl; ++k) {
      const Gueteliste_Eintrag& e = g.Plaetze[static_cast<std::size_t>(k)];
      out.push_back({e.Farbe, e.Name});
    }
  };
  umsetzen(Make_Beton_Stringlist(kStahlbeton_Gueteliste, 0), g_seiten.beton);
  umsetzen(Make_BSt_Stringlist(kStahlbeton_Gueteliste, 0), g_seiten.stahl);
  g_seiten.stahl_aktiv = 1;
  g_seiten.ea_text[0] = '\0';
  return g_seiten;
}

bool Leichtbeton(int position) { return position >= kStahlbeton_Leichtbeton_ab; }

// The two option dialogs of a working copy: made by the preparation of the
// property sheet, reached by its pages through the record, released by the
// completion. The pages fill the sheet's width (730 pixels) without a title
// of their own.
struct Stahlbeton_Optionsdialog {
  Faltwerk_BemeOps_Dialog wand;
  Stab_BemeOps_Dialog stuetze;
};

std::shared_ptr<Stahlbeton_Optionsdialog> Neuer_Optionsdialog() {
  auto d = std::make_shared<Stahlbeton_Optionsdialog>();
  d->wand.Modul = Stahlbeton_Optionsmodul();
  d->stuetze.Modul = Stahlbeton_Optionsmodul();
  // The creep and shrinkage panels compute with the design checks' formulas,
  // in the forms each page asks for.
  d->wand.Rechner = d->stuetze.Rechner = Kriech_Schwind_Rechner{&Calc_Kriechzahl, &Calc_Schwindmass};
  Set_Faltwerk_BemeOps_Titel(d->wand, "");
  Set_Faltwerk_BemeOps_Breite(d->wand, 730);
  Set_Stab_BemeOps_Titel(d->stuetze, "");
  Set_Stab_BemeOps_Breite(d->stuetze, 730);
  return d;
}

Stahlbeton_Optionsdialog& Optionsdialog(Stahlbeton_Daten& rec) {
  if (rec.Optionsdialog == nullptr) rec.Optionsdialog = Neuer_Optionsdialog();
  return *static_cast<Stahlbeton_Optionsdialog*>(rec.Optionsdialog.get());
}

// One row of the column page: symbol (with its index), number field, unit.
void Feldzeile(int area, int y, const char* symbol, const char* index, double* value, const char* format,
               const char* unit, const Field_Range* range, Item_Rule regel = {}) {
  constexpr int x = 30, xf = 150, xe = 230;
  const int c = Schwarz();
  Add_Text_to_Area(area, x, y, symbol, kFont, c, 0);
  if (index != nullptr) Add_Text_to_Area(area, x + 9, y + 4, index, kIndex, c, 0);
  Add_Float_to_Area(area, xf, y, value, format, kFont, c, nullptr);
  Set_Item_File_Decimals(area, kSatz_Dezimalen);
  Set_Item_Range(area, range);
  if (regel) Set_Item_Rule(area, std::move(regel));
  Add_Text_to_Area(area, xe, y, unit, kFont, c, 0);
}

}  // namespace

double Stahlbetonstuetze_EA_MN(const Stahlbeton_Daten& rec) {
  double E = 0.0;
  Get_Stahlbeton_Moduln(Get_Stahlbeton_Beton(rec, 1), Get_Stahlbeton_Rohdichte(rec, 1), &E, nullptr);
  return E * Get_Stahlbeton_Stuetze_Flaeche(rec) * 0.001;  // kN/m² · m² → MN
}

void Fill_Stahlbetonwand_Material_Page(int area, Stahlbeton_Daten& rec) {
  Stahlbeton_Seiten_State& g = Neue_Fuellung();
  Faltwerk_BemeOps& w = Stahlbeton_Wandoptionen(rec);
  const int c = Schwarz();
  Clear_Area_Items(area);
  Add_Picture_to_Area(area, "Beton-Props.bmp", 15, 0, 15 + 691, 530, Get_Area_Background(area));
  Add_Choice_to_Area(area, 509, 181, g.beton.data(), kFont, 11, static_cast<int>(g.beton.size()),
                     &w.Betonguete_DIN, nullptr);
  // The density of a lightweight grade stands in the row under the grade
  // (the choice fills the column to the picture's right edge).
  if (Leichtbeton(w.Betonguete_DIN)) {
    Add_Text_to_Area(area, 509, 204, "Dichte", kFont, c, 0);
    Add_Float_to_Area(area, 580, 204, &w.Rohdichte_DIN, "%4.0f", kFont, c, nullptr);
    Set_Item_File_Decimals(area, kSatz_Dezimalen);
    Set_Item_Range(area, &kStb_Rohdichte_Leichtbeton);
    Add_Text_to_Area(area, 625, 204, "kg/m·", kFont, c, 0);
  }
  g.stahl_aktiv = g.stahl.size() > 1 ? 1 : 0;
  Add_Choice_to_Area(area, 509, 227, g.stahl.data(), kFont, 11, static_cast<int>(g.stahl.size()),
                     &w.Stahlguete_DIN, &g.stahl_aktiv);
  // The note on the steel grade stands under the right end of its choice
  // (which reaches 509 + 154 + 25 = 688, so the note ends there), well
  // clear of the picture's heading "Achsabstand der Bewehrung" below left
  // of it: at x 509 it stood 2 pixels after the heading and read as its end.
  if (w.Stahlguete_DIN == 2) Add_Text_to_Area(area, 639, 250, "= B500A", kFont, c, 0);
  // The axis distances and the thickness are held to their rule together.
  const auto wand_regel = [r = &rec] { return Stahlbeton_Wand_Achsabstand_Fehler(*r); };
  Add_Float_to_Area(area, 565, 279, &rec.Achsabstand_horizontal, "%5.1f", kFont, c, nullptr);
  Set_Item_File_Decimals(area, kSatz_Dezimalen);
  Set_Item_Range(area, &kStb_Achsabstand_horizontal);
  Set_Item_Rule(area, wand_regel);
  Add_Float_to_Area(area, 565, 300, &rec.Achsabstand_vertikal, "%5.1f", kFont, c, nullptr);
  Set_Item_File_Decimals(area, kSatz_Dezimalen);
  Set_Item_Range(area, &kStb_Achsabstand_vertikal);
  Set_Item_Rule(area, wand_regel);
  Add_Float_to_Area(area, 565, 348, &rec.Grundbewehrung_horizontal, "%5.2f", kFont, c, nullptr);
  Set_Item_File_Decimals(area, kSatz_Dezimalen);
  Set_Item_Range(area, &kStb_Grundbewehrung_horizontal);
  Add_Float_to_Area(area, 565, 369, &rec.Grundbewehrung_vertikal, "%5.2f", kFont, c, nullptr);
  Set_Item_File_Decimals(area, kSatz_Dezimalen);
  Set_Item_Range(area, &kStb_Grundbewehrung_vertikal);
  Add_Float_to_Area(area, 37, 311, &rec.Dicke, "%4.1f", kFont, c, nullptr);
  Set_Item_File_Decimals(area, kSatz_Dezimalen);
  Set_Item_Range(area, &kStb_Dicke);
  Set_Item_Rule(area, wand_regel);
  Add_Float_to_Area(area, 565, 417, &w.Max_Bewehrungsgrad, "%5.1f", kFont, c, nullptr);
  Set_Item_File_Decimals(area, kSatz_Dezimalen);
  Set_Item_Range(area, &kStb_Max_Bewehrungsgrad);
  Add_Check_Box_to_Area(area, 522, 450, "Ankerkraft berechnen", kFont, c, &rec.Ankerkraft_berechnen, nullptr);
  Update_Scrollable_Area(area);
}

void Fill_Stahlbetonstuetze_Material_Page(int area, Stahlbeton_Daten& rec) {
  Stahlbeton_Seiten_State& g = Neue_Fuellung();
  Stab_BemeOps& s = Stahlbeton_Stuetzenoptionen(rec);
  const int c = Schwarz();
  Clear_Area_Items(area);
  Add_Picture_to_Area(area, "Stuetze.bmp", 320, 150, 320 + 400, 150 + 396, Get_Area_Background(area));
  const int x = 20, xf = 150;
  int y = 30;
  Add_Text_to_Area(area, x, y, "Betongüte", kLabel, c, 0);
  Add_Choice_to_Area(area, xf, y, g.beton.data(), kFont, 11, static_cast<int>(g.beton.size()),
                     &s.Betonguete_DIN, nullptr);
  if (Leichtbeton(s.Betonguete_DIN)) {
    y += 22;
    Feldzeile(area, y, "Dichte", nullptr, &s.Rohdichte_DIN, "%4.0f", "kg/m·", &kStb_Rohdichte_Leichtbeton);
  }
  y += 34;
  Add_Text_to_Area(area, x, y, "Betonstahlgüte", kLabel, c, 0);
  g.stahl_aktiv = g.stahl.size() > 1 ? 1 : 0;
  Add_Choice_to_Area(area, xf, y, g.stahl.data(), kFont, 11, static_cast<int>(g.stahl.size()),
                     &s.Stahlguete_DIN, &g.stahl_aktiv);
  // The note stands right of the choice, which reaches xf + 180, and says
  // what the chosen grade is, as on the wall's page ("B500A =" left the
  // equation without its other side).
  if (s.Stahlguete_DIN == 2) Add_Text_to_Area(area, xf + 190, y, "= B500A", kFont, c, 0);
  y += 34;
  static const Choice_Entry kForm[] = {{0, "Rechteck"}, {0, "Kreis   "}};
  Add_Text_to_Area(area, x, y, "Querschnitt", kLabel, c, 0);
  Add_Choice_to_Area(area, xf, y, kForm, kFont, 9, 2, &rec.Stuetze_Form, nullptr);
  // A switch of the section that leaves a held value impossible (a basic
  // reinforcement larger than the circle's area) says so at once; the value
  // stays named until it is changed ("bestätigen" does not take it).
  Set_Item_Callback(area, [r = &rec](int, double*) {
    const std::string befund = Stahlbeton_Querschnitt_Befund(*r);
    if (!befund.empty()) Show_User_Message("Fehler", {befund + "; der Wert muss geändert werden."});
  });
  // The section, the axis distance and the basic reinforcement are held to
  // their rules together.
  const auto stuetze_regel = [r = &rec] { return Stahlbeton_Regel_Fehler(*r, 1); };
  if (rec.Stuetze_Form == 0) {
    y += 22;
    Feldzeile(area, y, "b", nullptr, &rec.Stuetze_b, "%5.1f", "cm", &kStb_Stuetze_b, stuetze_regel);
    y += 22;
    Feldzeile(area, y, "d", nullptr, &rec.Stuetze_d, "%5.1f", "cm", &kStb_Stuetze_d, stuetze_regel);
  } else {
    y += 22;
    Feldzeile(area, y, "Ø", nullptr, &rec.Stuetze_d, "%5.1f", "cm", &kStb_Stuetze_d, stuetze_regel);
  }
  y += 26;
  Format_C(g.ea_text, sizeof g.ea_text, "EA = %.3f MN", Stahlbetonstuetze_EA_MN(rec));
  Add_Text_to_Area(area, x + 10, y, g.ea_text, kFont, c, 0);
  y += 34;
  Add_Text_to_Area(area, x, y, "Achsabstand", kLabel, c, 0);
  y += 22;
  Feldzeile(area, y, "d", "1", &rec.Stuetze_Achsabstand, "%5.1f", "cm", &kStb_Stuetze_Achsabstand, stuetze_regel);
  y += 34;
  Add_Text_to_Area(area, x, y, "Grundbewehrung", kLabel, c, 0);
  y += 22;
  Feldzeile(area, y, "A", "s0", &rec.Stuetze_Grundbewehrung, "%5.2f", "cm²", &kStb_Stuetze_Grundbewehrung,
            stuetze_regel);
  y += 34;
  Add_Text_to_Area(area, x, y, "maximaler Bewehrungsgrad", kLabel, c, 0);
  y += 22;
  Feldzeile(area, y, "max ╦", nullptr, &s.Allg_Wert_2, "%5.1f", "%", &kStb_Max_Bewehrungsgrad);
  Update_Scrollable_Area(area);
}

std::string Stahlbeton_Querschnitt_Befund(const Stahlbeton_Daten& rec) {
  std::vector<Range_Value> werte;
  if (rec.Stuetze_Form != 1) werte.push_back({kStb_Stuetze_b, rec.Stuetze_b});
  werte.push_back({kStb_Stuetze_d, rec.Stuetze_d});
  werte.push_back({kStb_Stuetze_Achsabstand, rec.Stuetze_Achsabstand});
  werte.push_back({kStb_Stuetze_Grundbewehrung, rec.Stuetze_Grundbewehrung});
  std::string f = First_Out_Of_Range(werte);
  if (f.empty()) f = Stahlbeton_Regel_Fehler(rec, 1);
  // Values of the check-options page the new section cannot take (a
  // rectangle made of a circle whose file held 0 for the diameters a
  // circle does not use), as "bestätigen" would name them.
  if (f.empty()) f = Stahlbeton_Bestaetigung_Fehler(rec);
  return f;
}

std::string Stahlbeton_Bestaetigung_Fehler(const Stahlbeton_Daten& rec) {
  Stahlbeton_Daten kopie = rec;
  if (rec.Optionsdialog != nullptr) {
    // The sheet's dialogs copied: taking them back must leave the sheet's
    // own as they are.
    kopie.Optionsdialog =
        std::make_shared<Stahlbeton_Optionsdialog>(*static_cast<Stahlbeton_Optionsdialog*>(rec.Optionsdialog.get()));
    Apply_Stahlbeton_Props(kopie);
  }
  std::FILE* datei = std::tmpfile();
  if (datei == nullptr) return std::string();
  Write_Stahlbeton_Daten(datei, kopie);
  std::rewind(datei);
  Stahlbeton_Daten gelesen;
  const bool ok = Read_Stahlbeton_Daten(datei, gelesen);
  std::fclose(datei);
  if (ok && gelesen.Lesefehler.empty()) return std::string();
  return gelesen.Lesefehler.empty() ? std::string("Stahlbetondaten nicht lesbar") : gelesen.Lesefehler;
}

void Fill_Stahlbetonwand_Nachweis_Page(int area, Stahlbeton_Daten& rec) {
  Faltwerk_BemeOps_Dialog& dialog = Optionsdialog(rec).wand;
  Fill_Faltwerk_BemeOps_Page(dialog, area);
  Transfer_Params_Faltwerk_BemeOps(dialog, 1, 4);
  Transfer_Material_Faltwerk_BemeOps(dialog, 1, 4);
}

void Fill_Stahlbetonstuetze_Nachweis_Page(int area, Stahlbeton_Daten& rec) {
  const int code = Stahlbeton_Querschnittscode(rec);
  Stab_BemeOps_Dialog& dialog = Optionsdialog(rec).stuetze;
  Fill_Stab_BemeOps_Page(dialog, area, code);
  Transfer_Params_Stab_BemeOps(dialog, 1, 4, code);
  Transfer_Material_Stab_BemeOps(dialog, 1, 4);
}

Faltwerk_BemeOps_Dialog& Stahlbeton_Wanddialog(Stahlbeton_Daten& rec) { return Optionsdialog(rec).wand; }
Stab_BemeOps_Dialog& Stahlbeton_Stuetzendialog(Stahlbeton_Daten& rec) { return Optionsdialog(rec).stuetze; }

void Init_Stahlbeton_Props(Stahlbeton_Daten& rec) {
  rec.Optionsdialog = Neuer_Optionsdialog();
  Stahlbeton_Optionsdialog& d = Optionsdialog(rec);
  Init_Faltwerk_BemeOps_Page(d.wand, &Stahlbeton_Wandoptionen(rec));
  Init_Stab_BemeOps_Page(d.stuetze, &Stahlbeton_Stuetzenoptionen(rec), Stahlbeton_Querschnittscode(rec));
}

void Apply_Stahlbeton_Props(Stahlbeton_Daten& rec) {
  Faltwerk_BemeOps& w = Stahlbeton_Wandoptionen(rec);
  Stab_BemeOps& s = Stahlbeton_Stuetzenoptionen(rec);
  // 1. What the material pages left: densities to whole kg/m³, the grades.
  const double dichte_wand = std::trunc(w.Rohdichte_DIN);
  const double dichte_stuetze = std::trunc(s.Rohdichte_DIN);
  const int beton_wand = w.Betonguete_DIN, stahl_wand = w.Stahlguete_DIN;
  const int beton_stuetze = s.Betonguete_DIN, stahl_stuetze = s.Stahlguete_DIN;
  // The options pages clear their copy of "grade from the material data"
  // while they are filled (the grade is the material page's here): the
  // record keeps its own.
  const std::int32_t aus_material_din = w.Guete_aus_Material_DIN, aus_material_ec2 = w.Guete_aus_Material_EC2;
  const std::int32_t s_aus_material_din = s.Guete_aus_Material_DIN, s_aus_material_ec2 = s.Guete_aus_Material_EC2;
  // 2.-3. The options pages taken back, limited to the enabled groups.
  w.Gruppenmaske = kStahlbeton_Gruppenmaske;
  s.Gruppenmaske = kStahlbeton_Gruppenmaske;
  const int code = Stahlbeton_Querschnittscode(rec);
  Stahlbeton_Optionsdialog& dialog = Optionsdialog(rec);
  Apply_Faltwerk_BemeOps_Page(dialog.wand, &w);
  Apply_Stab_BemeOps_Page(dialog.stuetze, &s, code);
  // The mask only steers this group copy: the record keeps none (the reader
  // of the wall options clears it, so a kept mask would not read back).
  w.Gruppenmaske = 0;
  s.Gruppenmaske = 0;
  // 4. The material pages win over the material part of the options pages.
  Set_Stahlbeton_Beton(rec, 0, beton_wand);
  Set_Stahlbeton_Betonstahl(rec, 0, stahl_wand);
  Set_Stahlbeton_Beton(rec, 1, beton_stuetze);
  Set_Stahlbeton_Betonstahl(rec, 1, stahl_stuetze);
  Set_Stahlbeton_Rohdichte(rec, 0, dichte_wand);
  Set_Stahlbeton_Rohdichte(rec, 1, dichte_stuetze);
  w.Guete_aus_Material_DIN = aus_material_din;
  w.Guete_aus_Material_EC2 = aus_material_ec2;
  if (dialog.stuetze.Seite.Vorgabe_vorhanden == 0) {  // the column page did not offer it
    s.Guete_aus_Material_DIN = s_aus_material_din;
    s.Guete_aus_Material_EC2 = s_aus_material_ec2;
  }
  // 5. The option records corrected, and the options this program fixes set
  // as the project-file reader sets them (the check of the wall options puts
  // 0 into the second set's αcc, which the reader makes 0.85 again): the
  // record confirmed unchanged is the record read.
  Check_Faltwerk_BemeOps(&w, dialog.wand.Modul);
  Check_Stab_BemeOps(&s, code, dialog.stuetze.Modul);
  Fix_Stahlbeton_BemeOps(rec);
  // 6. The cover of the compression reinforcement for the lever arm
  // cleared, as for the wall; the record's axis distances and basic
  // reinforcement mirrored.
  s.c_vD_DIN = s.c_vD_EC2 = 0.0;
  Spiegel_Stahlbeton_Bewehrung(rec);
  // The sheet is done with its pages.
  rec.Optionsdialog.reset();
}

}  // namespace kuvo
