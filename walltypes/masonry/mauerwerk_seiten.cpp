// Property pages of masonry walls and piers: the material page (typed
// masonry or free parameters, the geometry, the input check) and the
// check-options page (the masonry library's options and, for walls, the
// option valid for all masonry walls).
#include <cstddef>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "codes/nad.h"
#include "common/cformat.h"
#include "common/widgets/viewarea.h"
#include "host/velkwin.h"
#include "masonry/mwbemop_bereiche.h"
#include "masonry/mwkmat.h"
#include "model/mauerwerk_bereiche.h"
#include "model/project.h"
#include "model/project_settings.h"
#include "walltypes/masonry/mauerwerk.h"

namespace kuvo {

// The record writes its numbers with "%lf" (six decimals) beside values
// the program derives from them: a typed value is rounded to those.
constexpr int kSatz_Dezimalen = 6;

namespace {

constexpr int kFont = 0x1000;
constexpr int kBold = 0x11000;
constexpr int kIndex = 0x1002;
// Pictures of the pages: RGB 192, 192, 192 is transparent.
constexpr int kTransparent = 0x1000000 | (192 << 16) | (192 << 8) | 192;

// State of the property sheet's pages; the view areas keep pointers into
// it, so it lives as long as the program.
struct Mauerwerk_Seiten_State {
  // One sheet, from Init_Mauerwerk_Props (which sets it back) to
  // Apply_Mauerwerk_Props: the page copy of the all-walls option, and
  // whether the check-options page was filled for a pier.
  int achse = 1;
  bool pfeiler = false;
  // The five choice lists with the library's names, written anew whenever a
  // page shows one.
  std::vector<Choice_Entry> listen[5];
};

// Process state: the view areas point into it while the pages are shown.
Mauerwerk_Seiten_State g_seiten;

int Schwarz() { return Nearest_RGB_Color_(0, 0, 0); }
int Blass() { return Nearest_RGB_Color_(255, 255, 200); }
int Rot() { return Nearest_RGB_Color_(200, 0, 0); }

// The options record inside the model's record, for the page items that
// bind its fields (the bytes are the record, kept aligned by the model).
Stab_MwkOps& Optionen(Mauerwerk_Daten& rec) { return *reinterpret_cast<Stab_MwkOps*>(rec.MwkOps); }

// The check-options page of a working copy: made by the preparation of the
// property sheet, reached by its pages through the record, released by the
// completion. The page has no title of its own and black texts.
Mwk_BemeOps_Dialog& Optionsdialog(Mauerwerk_Daten& rec) {
  if (rec.Optionsdialog == nullptr) {
    auto d = std::make_shared<Mwk_BemeOps_Dialog>();
    Set_MwkOps_Titel(*d, "");
    d->Textfarbe = _BLACK_CI;
    rec.Optionsdialog = d;
  }
  return *static_cast<Mwk_BemeOps_Dialog*>(rec.Optionsdialog.get());
}

// The options as "bestätigen" of the sheet will store them: the options
// page's edit copy taken over (the sheet made it at its start), else the
// record's own.
Stab_MwkOps Optionen_der_Seite(Mauerwerk_Daten& rec) {
  Stab_MwkOps ops = Optionen(rec);
  if (rec.Optionsdialog != nullptr) Apply_Stab_MwkOps_Page(Optionsdialog(rec), &ops);
  return ops;
}

// The thickness field of a wall (its t) or a pier (its d) held to the rules
// with the options that it bounds (the eccentricity of the wall foot, the
// insulation strip, the slab's bearing depth).
void Dicke_mit_Regel(int area, Mauerwerk_Daten& rec, double* dicke, const Field_Range& bereich) {
  Set_Item_Range(area, &bereich);
  Set_Item_Rule(area, [r = &rec, dicke, name = bereich.field] {
    return Mwk_Dicke_Fehler(Optionen_der_Seite(*r), name, *dicke);
  });
}

// The options page of the sheet knows the thickness its rules hold to.
Mwk_BemeOps_Dialog& Optionsdialog_mit_Dicke(Mauerwerk_Daten& rec, int pier) {
  Mwk_BemeOps_Dialog& d = Optionsdialog(rec);
  d.Dicke = pier != 0 ? &rec.Pfeiler_d : &rec.Dicke;
  d.Dicke_Name = pier != 0 ? kMwk_Pfeiler_d.field : kMwk_Dicke.field;
  return d;
}

// The five choice lists with the library's names, in the host's black.
const Choice_Entry* Liste(int welche, int* anzahl) {
  static const int kAnzahl[5] = {kMwk_Steinsorten, kMwk_Lochbilder, kMwk_Rohdichten, kMwk_Klassen, kMwk_Moertel};
  const char* (*const kName[5])(int) = {&Mwk_Steinsorte_Name, &Mwk_Lochbild_Name, &Mwk_Rohdichte_Name,
                                        &Mwk_Klassen_Name, &Mwk_Moertel_Name};
  std::vector<Choice_Entry>& eintraege = g_seiten.listen[welche];
  eintraege.clear();
  for (int k = 0; k < kAnzahl[welche]; ++k) eintraege.push_back({Schwarz(), kName[welche](k)});
  *anzahl = kAnzahl[welche];
  return eintraege.data();
}

std::int32_t* Listenfeld(Stab_MwkOps& ops, int welche) {
  switch (welche) {
    case 0: return &ops.Steinsorte;
    case 1: return &ops.Lochbild;
    case 2: return &ops.Rohdichteklasse;
    case 3: return &ops.Festigkeitsklasse;
    default: return &ops.Moertelgruppe;
  }
}

bool NA_DE_Hinweis() {
  if (Get_Design_Code() == 0) return false;
  const NAD_EC6_Params* p = Get_NAD_EC6_Params();
  return p != nullptr && p->Variant == 0;
}

void Hinweis_NA_DE(int area, int x, int y) {
  if (!NA_DE_Hinweis()) return;
  Add_Box_to_Area(area, x, y, x + 210, y + 40, Blass());
  Add_Text_to_Area(area, x + 8, y + 16, "Materialparameter nach", kBold, Rot(), 0);
  Add_Text_to_Area(area, x + 8, y + 32, "EC 6/NA-DE (Deutschland)", kBold, Rot(), 0);
}

struct Parameterzeile {
  const char* label;
  const char* symbol;
  const char* index;
  double* wert;
  const char* format;
  const char* einheit;
  const Field_Range* bereich;
};

// Rows of the free parameters of a wall or a pier (without the shear
// modulus): bold label, under it symbol, field, unit. The check box of the
// perpend joints stands before the last row, the unit weight.
int Freie_Parameter(int area, int x, int y, Mauerwerk_Daten& rec, bool pfeiler) {
  Stab_MwkOps& ops = Optionen(rec);
  std::vector<Parameterzeile> zeilen = {
      {"Mauerwerksdruckfestigkeit", "f", "k", &ops.fk, "%8.2f", "MN/m²", &kMwk_fk},
      {"Elastizitätsmodul", "E", "M", &ops.E, "%8.1f", "MN/m²", &kMwk_E}};
  if (!pfeiler) zeilen.push_back({"Schubmodul", "G", "M", &rec.G_Modul, "%8.1f", "MN/m²", &kMwk_G_Modul});
  zeilen.push_back({"Steindruckfestigkeit", "f", "bk", &ops.fb, "%8.2f", "MN/m²", &kMwk_fb});
  zeilen.push_back({"Steinzugfestigkeit", "f", "bz", &ops.fbt, "%8.2f", "MN/m²", &kMwk_fbt});
  zeilen.push_back({"Haftscherfestigkeit", "f", "vk0", &ops.fvk0, "%8.2f", "MN/m²", &kMwk_fvk0});
  zeilen.push_back(
      {pfeiler ? "Wichte des Pfeilers" : "Wichte der Wand", "└", "", &rec.Wichte, "%8.2f", "kN/m·", &kMwk_Wichte});
  int* stossfuge = &ops.Stossfuge_unvermoertelt;
  const int n = static_cast<int>(zeilen.size());
  Add_Box_to_Area(area, x - 8, y - 16, x + 260, y + 40 * n + 24, Blass());
  const int c = Schwarz();
  for (int k = 0; k < n; ++k) {
    const Parameterzeile& z = zeilen[static_cast<size_t>(k)];
    if (k == n - 1) {
      // Its mark 20 pixels before the text stands inside the box.
      Add_Check_Box_to_Area(area, x + 20, y, "Stoßfuge unvermörtelt", kFont, c, stossfuge, nullptr);
      y += 24;
    }
    Add_Text_to_Area(area, x, y, z.label, kBold, c, 0);
    Add_Text_to_Area(area, x + 10, y + 18, z.symbol, kFont, c, 0);
    if (z.index[0] != '\0') Add_Text_to_Area(area, x + 19, y + 22, z.index, kIndex, c, 0);
    Add_Float_to_Area(area, x + 60, y + 18, z.wert, z.format, kFont, c, nullptr);
    Set_Item_File_Decimals(area, kSatz_Dezimalen);
    Set_Item_Range(area, z.bereich);
    Add_Text_to_Area(area, x + 150, y + 18, z.einheit, kFont, c, 0);
    y += 40;
  }
  return y;
}

// Typed masonry: the perpend joints and the national-annex note.
int Stossfuge_und_Hinweis(int area, Stab_MwkOps& ops, int x, int y) {
  Add_Check_Box_to_Area(area, x, y, "Stoßfuge unvermörtelt", kFont, Schwarz(), &ops.Stossfuge_unvermoertelt, nullptr);
  Hinweis_NA_DE(area, x, y + 30);
  return y + 90;
}

// The box "Fehler Steifigkeit" with the message lines of the input check.
void Fehlerbox(int area, int x, int y, const std::string& meldung) {
  const std::vector<std::string> zeilen = Mauerwerk_Fehlerzeilen(meldung);
  Add_Box_to_Area(area, x - 8, y - 16, x + 420, y + 8 + 16 * static_cast<int>(zeilen.size()), Blass());
  Add_Text_to_Area(area, x, y, "Fehler Steifigkeit", kBold, Rot(), 0);
  for (size_t k = 0; k < zeilen.size(); ++k)
    Add_Text_to_Area(area, x, y + 16 * static_cast<int>(k + 1), zeilen[k].c_str(), kFont, Schwarz(), 0);
}

void Eingabepruefung(int area, Mauerwerk_Daten& rec, int pier, int x, int y) {
  std::string meldung;
  if (Check_Mauerwerk_Eingabe(rec, pier, 0, &meldung) == 1) Fehlerbox(area, x, y, meldung);
}

void Materialart(int area, Stab_MwkOps& ops, int x, int y) {
  const int c = Schwarz();
  Add_Option_to_Area(area, x, y, "typisiertes Mauerwerk", kFont, c, 0, &ops.Freie_Parameter, nullptr);
  Add_Option_to_Area(area, x + 190, y, "freie Parameter", kFont, c, 1, &ops.Freie_Parameter, nullptr);
}

}  // namespace

std::vector<std::string> Mauerwerk_Fehlerzeilen(const std::string& meldung) {
  std::vector<std::string> zeilen;
  std::string zeile;
  for (char ch : meldung) {
    if (ch == '\n') {
      if (zeilen.size() >= 6) break;
      zeilen.push_back(zeile);
      zeile.clear();
      continue;
    }
    zeile += ch;
    if (zeile.size() >= 80) break;  // an overlong line ends the output
  }
  return zeilen;
}

int& Mauerwerk_Seite_Wandmittelachse() { return g_seiten.achse; }

void Init_Mauerwerk_Props(Mauerwerk_Daten& rec) {
  rec.Optionsdialog.reset();
  // Creep values that are the code's are shown as such ("nach Norm"), not
  // as the numbers the record holds for them, which would read as typed.
  Stab_MwkOps& ops = Optionen(rec);
  const double phi = ops.phi_Ende;
  if (rec.Kriechwerte_nach_Norm) ops.phi_Ende = -1.0;
  Init_Stab_MwkOps_Page(Optionsdialog(rec), &ops, Mauerwerk_Bibliothekscode(), Get_NAD_EC6_Params());
  ops.phi_Ende = phi;
  g_seiten.achse = Basics().Mauerwerk_Wandmittelachse;
  g_seiten.pfeiler = false;
}

void Apply_Mauerwerk_Props(Mauerwerk_Daten& rec) {
  Stab_MwkOps& ops = Optionen(rec);
  // The material page edited the record itself: its values win over the
  // library's page copy, which holds them as they were before the sheet.
  const Stab_MwkOps material = ops;
  Apply_Stab_MwkOps_Page(Optionsdialog(rec), &ops);
  // A catalogue unit is a unit of its kind: another kind chosen on the
  // material page leaves it (the same place of another group would name
  // another unit); the record then holds typed masonry of the new kind.
  if (material.Steinsorte != ops.Steinsorte) ops.Katalogstein = -1;
  ops.Festigkeitsklasse = material.Festigkeitsklasse;
  ops.Moertelgruppe = material.Moertelgruppe;
  ops.Steinsorte = material.Steinsorte;
  ops.Lochbild = material.Lochbild;
  ops.Rohdichteklasse = material.Rohdichteklasse;
  ops.Stossfuge_unvermoertelt = material.Stossfuge_unvermoertelt;
  ops.Freie_Parameter = material.Freie_Parameter;
  ops.fk = material.fk;
  ops.E = material.E;
  ops.fb = material.fb;
  ops.fbt = material.fbt;
  ops.fvk0 = material.fvk0;
  // The flexural strengths belong to the material description (free
  // parameters keep the record's; typed masonry derives them in the input
  // check), not to the options page, which would put its own derivation in.
  ops.fxk1 = material.fxk1;
  ops.fxk2 = material.fxk2;
  // A creep coefficient left to the code (below -0.001) takes its limit
  // slenderness with it: typed masonry derives both from the unit and
  // mortar it now holds (another unit or mortar of the material page gives
  // its own), free parameters keep -1 for the general ones, as the
  // project-file reader leaves them, so that a sheet confirmed unchanged
  // saves the record unchanged. The page shows the code's limit slenderness
  // but does not own it. A typed coefficient, or 0 for no creep, is the
  // record's own and stays with another unit or mortar.
  rec.Kriechwerte_nach_Norm = ops.phi_Ende < -0.001;
  if (rec.Kriechwerte_nach_Norm) ops.Grenzschlankheit = -1.0;
  Mauerwerk_Kriechwerte_ableiten(Mauerwerk_Regeln_des_Projekts(), ops);
  // A pier's page hides the shear and eccentricity checks (a pier has
  // neither; its check switches them off in the engine's copy): the page's
  // fixed 0 is no user input, the record keeps its switches.
  if (g_seiten.pfeiler) {
    ops.Nw_Schub = material.Nw_Schub;
    ops.Nw_Exzentrizitaet = material.Nw_Exzentrizitaet;
  }
  Basics().Mauerwerk_Wandmittelachse = g_seiten.achse;
  // The sheet is done with its page.
  rec.Optionsdialog.reset();
}

void Fill_Mauerwerkswand_Nachweis_Page(int area, Mauerwerk_Daten& rec) {
  int x = 10, y = 30;
  const int breite = 730;
  Clear_Area_Items(area);
  // The box holds the two options whole, their marks 20 pixels before x + 20.
  // Its right end is that of the option page's boxes below, 5 pixels inside
  // the sheet's view area.
  Add_Box_to_Area(area, x - 5, y - 13, x + breite - 10, y + 23, Nearest_RGB_Color_(234, 244, 215));
  // Right-aligned in the box: the raster font is too wide for the text to
  // start 300 pixels before the end.
  Add_Text_to_Area(area, x + breite - 15, y, "(Einstellung gilt für alle Mauerwerkswände !)", kFont, Schwarz(), 1);
  Add_Option_to_Area(area, x + 20, y, "Elastische Tragfähigkeitsnachweise", kFont, Schwarz(), 0, &g_seiten.achse,
                     nullptr);
  Add_Option_to_Area(area, x + 20, y + 18, "Nachweise in vertikaler Wandmittelachse", kFont, Schwarz(), 1,
                     &g_seiten.achse, nullptr);
  y += 18 + 40;
  Fill_Stab_MwkOps_Page(Optionsdialog_mit_Dicke(rec, 0), area, &x, &y, breite, Mauerwerk_Bibliothekscode(), Get_NAD_EC6_Params(), 0,
                        g_seiten.achse);
  Update_Scrollable_Area(area);
}

void Fill_Mauerwerkspfeiler_Nachweis_Page(int area, Mauerwerk_Daten& rec) {
  int x = 10, y = 30;
  Clear_Area_Items(area);
  g_seiten.pfeiler = true;
  Fill_Stab_MwkOps_Page(Optionsdialog_mit_Dicke(rec, 1), area, &x, &y, 730, Mauerwerk_Bibliothekscode(), Get_NAD_EC6_Params(), 1,
                        g_seiten.achse);
  Update_Scrollable_Area(area);
}

void Fill_Mauerwerkswand_Material_Page(int area, Mauerwerk_Daten& rec) {
  Check_Mauerwerk_Eingabe(rec, 0, 0, nullptr);  // typed values derived before they are shown
  Stab_MwkOps& ops = Optionen(rec);
  const int c = Schwarz();
  Clear_Area_Items(area);
  Add_Picture_to_Area(area, "Mauer-Props.bmp", 10, 10, 250, 340, kTransparent);
  const int x = 280;
  int y = 30;
  Materialart(area, ops, x, y);
  y += 35;
  if (ops.Freie_Parameter == 0) {
    for (int k = 0; k < 5; ++k) {
      int n = 0;
      const Choice_Entry* e = Liste(k, &n);
      Add_Choice_to_Area(area, x, y, e, kFont, 12, n, Listenfeld(ops, k), nullptr);
      y += 25;
    }
    y = Stossfuge_und_Hinweis(area, ops, x, y);
  } else {
    y = Freie_Parameter(area, x, y + 16, rec, false) + 20;
  }
  Add_Float_to_Area(area, 53, 306, &rec.Dicke, "%4.1f", kFont, c, nullptr);
  Set_Item_File_Decimals(area, kSatz_Dezimalen);
  Dicke_mit_Regel(area, rec, &rec.Dicke, kMwk_Dicke);
  Eingabepruefung(area, rec, 0, x, y);
  Update_Scrollable_Area(area);
}

void Fill_Mauerwerkspfeiler_Material_Page(int area, Mauerwerk_Daten& rec) {
  Check_Mauerwerk_Eingabe(rec, 1, 0, nullptr);
  Stab_MwkOps& ops = Optionen(rec);
  const int c = Schwarz();
  Clear_Area_Items(area);
  Add_Picture_to_Area(area, "Stuetze.bmp", 10, 10, 110, 170, kTransparent);
  const int x = 280;
  int y = 30;
  Materialart(area, ops, x, y);
  y += 35;
  double E = 0.0;  // kN/m²
  if (ops.Freie_Parameter == 0) {
    static const char* const kLabel[5] = {"Steinsorte", "Steinart", "Steinrohdichteklasse", "Steinfestigkeitsklasse",
                                          "Mörtelgruppe"};
    for (int k = 0; k < 5; ++k) {
      int n = 0;
      const Choice_Entry* e = Liste(k, &n);
      Add_Text_to_Area(area, x, y, kLabel[k], kBold, c, 0);
      Add_Choice_to_Area(area, x, y + 20, e, kFont, 12, n, Listenfeld(ops, k), nullptr);
      y += 46;
    }
    y = Stossfuge_und_Hinweis(area, ops, x, y);
    char w[64];
    Format_C(w, sizeof w, "└ = %.2f kN/m·", Get_Mwk_Wichte(ops.Rohdichteklasse, ops.Moertelgruppe));
    Add_Text_to_Area(area, x, y, w, kBold, c, 0);
    y += 25;
    double G = 0.0;
    Get_Mauerwerk_Moduln(ops, &E, &G);
  } else {
    y = Freie_Parameter(area, x, y + 16, rec, true) + 20;
    E = 1000.0 * ops.E;
  }
  // The symbols a blank cell before their fields' frames (from 128): at
  // 120 they touched them.
  Add_Text_to_Area(area, 113, 60, "b", kFont, c, 0);
  Add_Float_to_Area(area, 135, 60, &rec.Pfeiler_b, "%5.1f", kFont, c, nullptr);
  Set_Item_File_Decimals(area, kSatz_Dezimalen);
  Set_Item_Range(area, &kMwk_Pfeiler_b);
  Add_Text_to_Area(area, 190, 60, "cm", kFont, c, 0);
  Add_Text_to_Area(area, 113, 85, "d", kFont, c, 0);
  Add_Float_to_Area(area, 135, 85, &rec.Pfeiler_d, "%5.1f", kFont, c, nullptr);
  Set_Item_File_Decimals(area, kSatz_Dezimalen);
  Dicke_mit_Regel(area, rec, &rec.Pfeiler_d, kMwk_Pfeiler_d);
  Add_Text_to_Area(area, 190, 85, "cm", kFont, c, 0);
  char ea[64];
  Format_C(ea, sizeof ea, "EA = %.3f MN", Mauerwerkspfeiler_EA(E, rec.Pfeiler_b, rec.Pfeiler_d));
  Add_Text_to_Area(area, 120, 200, ea, kBold, c, 0);
  Eingabepruefung(area, rec, 1, x, y);
  Update_Scrollable_Area(area);
}

double Mauerwerkspfeiler_EA(double E_kN_m2, double b_cm, double d_cm) {
  return E_kN_m2 * b_cm * 0.0001 * d_cm * 0.001;
}

}  // namespace kuvo
