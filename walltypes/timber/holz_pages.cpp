// Property pages of the timber columns (material code 0 with the column
// flag; also the columns of code 5, whose section the same record holds),
// and the input clamps of the timber pages.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "codes/nad.h"
#include "common/cformat.h"
#include "common/usermsg.h"
#include "common/widgets/viewarea.h"
#include "host/velkwin.h"
#include "model/holz_bereiche.h"
#include "timber/fasteners/vm_meldungen.h"
#include "timber/fasteners/vm_verbindung.h"
#include "timber/holzgueten.h"
#include "timber/holzlisten.h"
#include "timber/steico.h"
#include "walltypes/timber/holz_nachweis.h"
#include "walltypes/timber/holz_verbindungen.h"
#include "walltypes/timber/holztafel.h"

namespace kuvo {
namespace {

constexpr int kFont = 0x1000;             // the host's normal raster font
constexpr int kBold = kFont | kFontBold;
constexpr int kTransparent = 0x1000000 | (192 << 16) | (192 << 8) | 192;

int Black() { return Nearest_RGB_Color_(0, 0, 0); }

// The value limited to [lo, hi].
double Clamp_Bereich(double v, double lo, double hi) { return std::clamp(v, lo, hi); }

// A choice list bound to an index. An index outside the list (a damaged
// file; the reader names it) is kept and shown as no entry; a switch of the
// material keeps or names the grade that depends on it.
void Add_Liste(int area, int x, int y, Choice_Entry* liste, int breite, int anzahl, int* index,
               int* aktiv = nullptr) {
  if (liste == nullptr || anzahl <= 0) return;
  Add_Choice_to_Area(area, x, y, liste, kFont, breite, anzahl, index, aktiv);
}

// State of the timber pages; the view areas keep pointers to its flags and
// choice lists, so it lives as long as the program.
struct Holz_Seiten_State {
  // Kept from one fill to the next:
  // the sheet of the free sheathing material and the fastener dialog with
  // its status, set at start-up (null: not in the program);
  Holz_Freies_Material_Editor frei_editor = nullptr;
  Holz_VM_Editor vm_editor = nullptr;
  Holz_VM_Status_Fkt vm_status = nullptr;
  // the clicks set by the items and answered at the page's next fill:
  // "Parameter" of side 0 / 1, and the pressed fastener button (side + 1).
  int frei_klick[2] = {0, 0};
  int vm_knopf = 0;
  // Choice lists, coloured at every fill.
  Choice_Entry form[2] = {{0, "Rechteck"}, {0, "Kreis"}};
  Choice_Entry lage[2] = {{0, "liegend"}, {0, "hochkant"}};
  // Always 0: the activity of the fields shown but not edited here.
  int inaktiv = 0;
  // One sheet, from Init_Holz_Props to Apply_Holz_Props: kind and grade of
  // a side sheathed with its free material as the file marks it (by kind
  // 14, by grade -999 or both), shown as "Freies Mat." meanwhile.
  struct Freie_Seite {
    bool frei = false;
    int art = 0, guete = 0;
  } datei[2];
  // One fill of the check page: activity flags of its items.
  struct Nachweis_Fuellung {
    int seite_aktiv[2] = {0, 0};
    int din_aktiv = 0;
  } nachweis;
};

// Process state: the view areas point into it while the pages are shown.
Holz_Seiten_State g_seiten;

// Column shades of the wall pages and the grey of inactive texts.
struct Seitenfarben {
  int grau, schatten[5];
};
Seitenfarben Farben() {
  Seitenfarben f;
  f.grau = Nearest_RGB_Color_(190, 190, 190);
  static const int rgb[5][3] = {{237, 230, 201}, {245, 243, 226}, {230, 213, 183},
                                {240, 230, 213}, {255, 240, 206}};
  for (int k = 0; k < 5; ++k) f.schatten[k] = Nearest_RGB_Color_(rgb[k][0], rgb[k][1], rgb[k][2]);
  return f;
}

constexpr int kSpalte = 150;  // column width of the members-and-sheathing page
constexpr int kKopf = 50;     // head band
// The first line of a column: its items (a text stands 11 pixels above its
// base line) begin below the head band.
constexpr int kErste_Zeile = kKopf + 14;
// Options and check boxes stand 20 pixels right of the column's texts: their
// mark goes before them, under the texts' left edge.
constexpr int kMarke = 20;
// The widest list of a column (in the list's characters).
constexpr int kListe_Zeichen = 8;

int Spalte_x(int k) { return 10 + k * kSpalte; }

void Spaltenkopf(int area, int k, const char* titel, int schatten, int hoehe) {
  const int x = Spalte_x(k);
  Add_Box_to_Area(area, x, 0, x + kSpalte - 4, hoehe, schatten);
  Add_Text_to_Area(area, x + 5, 20, titel, kBold, Black(), 0);
}

bool Is_Produkt(int art) {
  return art == timber::HMT_Steico_Wall || art == timber::HMT_Steico_Joist;
}
bool Is_LVL(int art) { return art == timber::HMT_Steico_LVL || art == timber::HMT_Steico_GLVL; }

const timber::Steico_Produkt* Produkt(int art, int zeile) {
  const timber::Steico_Tabelle* t = Get_Holz_Produkttabelle(art);
  if (t == nullptr || t->Zeilen == nullptr || zeile < 0 || zeile >= t->Anzahl) return nullptr;
  return &t->Zeilen[zeile];
}

// The grades of a timber kind as a choice that depends on the kind (the
// products' rows for Steico Wall and Joist).
Dependent_List_Of Gueten_der_Holzart(const timber::Holz_Regeln& regeln) {
  return [regeln](int art) { return timber::Get_Material_Choice_List(regeln, art, Black()); };
}

// The material options of a member: the four timber kinds, then the LVL
// products and, for studs, the I-joist products; `gewaehlt` (when set) runs
// when the user chooses one. A switch of the kind keeps the member's grade
// (`guete`) by its name or names the grade put in its place, whatever the
// kind switched from and to (the LVL products hold a grade of their own
// list, the I-joist products a row of theirs). Answers the next line.
int Add_Material_Optionen(const timber::Holz_Regeln& regeln, int area, int x, int y, int* art, bool mit_produkten,
                          int* guete, const Item_Change_Callback& gewaehlt = nullptr) {
  const int c = Black();
  int breite = 0, anzahl = 0;
  const auto option = [&](const char* text, int code) {
    Add_Option_to_Area(area, x + kMarke, y, text, kFont, c, code, art, nullptr);
    if (gewaehlt) Set_Item_Callback(area, gewaehlt);
    Set_Item_Dependent(area, guete, Gueten_der_Holzart(regeln), "für die gewählte Holzart");
    y += 20;
  };
  const Choice_Entry* typen = timber::Init_Material_Stringlists(regeln, -1, &breite, &anzahl, c);
  for (int k = 0; k < 4 && typen != nullptr && k < anzahl; ++k) option(typen[k].text, k);
  struct Produkt_Option {
    const char* text;
    int code;
  } produkte[] = {{"Steico LVL", timber::HMT_Steico_LVL}, {"Steico GLVL", timber::HMT_Steico_GLVL},
                  {"Steico Wall", timber::HMT_Steico_Wall}, {"Steico Joist", timber::HMT_Steico_Joist}};
  for (const Produkt_Option& p : produkte) {
    if (!mit_produkten && Is_Produkt(p.code)) continue;
    option(p.text, p.code);
  }
  return y;
}

// Below the material options: the product, the position of LVL members or
// the grade, its list at most 8 characters wide (16 of the page's font) so
// that it ends inside the column; `gewaehlt` (when set) runs when the user
// chooses a product or grade. Answers the next line.
int Add_Guete_Auswahl(const timber::Holz_Regeln& regeln, int area, int x, int y, int art, int* guete, int* option,
                      const Item_Change_Callback& gewaehlt = nullptr) {
  const int c = Black();
  int breite = 0, anzahl = 0;
  Choice_Entry* liste = nullptr;
  if (art == timber::HMT_Steico_Wall) {
    liste = timber::Get_Steico_Wall_Liste(&breite, &anzahl, c);
  } else if (art == timber::HMT_Steico_Joist) {
    liste = timber::Get_Steico_Joist_Liste(&breite, &anzahl, c);
  } else if (Is_LVL(art)) {
    // The page shows the position, not the grade: a grade outside the
    // product's list (an older file kept the softwood grade's place) is put
    // right here, named, so that the sheet stores a grade the wall is
    // calculated with.
    const Dependent_List lvl = timber::Get_Material_Choice_List(regeln, art, c);
    if (lvl.count > 0 && (*guete < 0 || *guete >= lvl.count)) {
      Show_User_Message("Hinweis", {"Die Güteklasse an Listenplatz " + std::to_string(*guete) + " gibt es für " +
                                    (art == timber::HMT_Steico_LVL ? "Steico LVL" : "Steico GLVL") +
                                    " nicht; die Güteklasse „" +
                                    lvl.entries[0].text + "“ wurde eingesetzt."});
      *guete = 0;
    }
    for (Choice_Entry& e : g_seiten.lage) e.colour = c;
    Add_Liste(area, x, y, g_seiten.lage, 9, 2, option);
    return y + 22;
  } else {
    liste = timber::Init_Material_Stringlists(regeln, art, &breite, &anzahl, c);
  }
  Add_Liste(area, x, y, liste, std::min(breite, kListe_Zeichen), anzahl, guete);
  if (gewaehlt && liste != nullptr && anzahl > 0) Set_Item_Callback(area, gewaehlt);
  return y + 22;
}

// "b/h" with the width field and the depth field (each inactive where not
// editable here: a product's dimensions are the product's); the "/" of the
// label stands between the two fields.
int Add_Querschnitt(int area, int x, int y, double* b, double* h, bool b_aktiv, bool h_aktiv, int grau) {
  const int c = Black();
  Add_Text_to_Area(area, x, y, "b/h       /", kFont, c, 0);
  Add_Float_to_Area(area, x + 30, y, b, "%4.1f", kFont, b_aktiv ? c : grau, b_aktiv ? nullptr : &g_seiten.inaktiv);
  Set_Item_Range(area, &kHolz_Bereiche.Rippe_b);
  Add_Float_to_Area(area, x + 90, y, h, "%4.1f", kFont, h_aktiv ? c : grau, h_aktiv ? nullptr : &g_seiten.inaktiv);
  Set_Item_Range(area, &kHolz_Bereiche.Rippe_h);
  return y + 24;
}

// Column of one sheathing side. A front "wie hinten" takes the back's
// sheathing: its items are shown inactive (a choice made there would be
// replaced by the back's at once).
void Beplankungsspalte(const timber::Holz_Regeln& regeln, int area, Holz_Daten& r, int s, int y, int grau) {
  const bool gespiegelt = s == 1 && Is_Holz_Vorne_gespiegelt(r);
  int* const aktiv = gespiegelt ? &g_seiten.inaktiv : nullptr;
  const int c = gespiegelt ? grau : Black();
  const int x = Spalte_x(2 + s) + 5;
  static const int kCodes[] = {kHolz_Ohne_Beplankung, 4, 5, 6, 7, 8, 9, 10, 11};
  // A switch of the board keeps its grade by its name or names the grade
  // put in its place.
  const auto gueten = [&] {
    Set_Item_Dependent(area, &r.Beplankung_Guete[s], Gueten_der_Holzart(regeln), "für die gewählte Beplankung");
  };
  for (int code : kCodes) {
    Add_Option_to_Area(area, x + kMarke, y, timber::Get_Material_Name(regeln, code, -1).c_str(), kFont, c, code,
                       &r.Beplankung_Art[s], aktiv);
    gueten();
    y += 20;
  }
  Add_Option_to_Area(area, x + kMarke, y, "Freies Mat.", kFont, c, kHolz_Freie_Beplankung, &r.Beplankung_Art[s],
                     aktiv);
  gueten();
  y += 26;
  const int art = r.Beplankung_Art[s];
  if (art == kHolz_Ohne_Beplankung) return;
  if (art == kHolz_Freie_Beplankung) {
    r.Beplankung_Guete[s] = timber::kHolz_Frei_Code;
    Add_Selectable_Text_to_Area(area, x, y, "Parameter", kFont, c, 0, Get_Holz_Farbe(4), 1,
                                &g_seiten.frei_klick[s]);
  } else {
    if (r.Beplankung_Guete[s] == timber::kHolz_Frei_Code) r.Beplankung_Guete[s] = 0;
    int breite = 0, anzahl = 0;
    Choice_Entry* liste = timber::Init_Material_Stringlists(regeln, art, &breite, &anzahl, c);
    Add_Liste(area, x, y, liste, std::min(breite, kListe_Zeichen), anzahl, &r.Beplankung_Guete[s], aktiv);
  }
  y += 26;
  // Fermacell boards come in the thicknesses of their grade: a thickness
  // the record holds beside it (a switch of the board or of its grade) is
  // replaced by the grade's, and the change is named.
  const bool fest = art == timber::HMT_Fermacell;
  if (fest) {
    const double t = timber::Get_Fermacell_Dicke(r.Beplankung_Guete[s]);
    if (t > 0.0 && r.Beplankung_t[s] != t) {
      Show_User_Message("Hinweis", {std::string("Beplankungsdicke t ") + (s == 0 ? "hinten" : "vorne") + ": " +
                                        Range_Number_Text(r.Beplankung_t[s]) + " mm gibt es für " +
                                        timber::Get_Material_Name(regeln, art, r.Beplankung_Guete[s]) +
                                        " nicht; die Dicke der Platte, " + Range_Number_Text(t) +
                                        " mm, wurde eingesetzt."});
      r.Beplankung_t[s] = t;
    }
  }
  Add_Text_to_Area(area, x, y, "t", kFont, c, 0);
  Add_Float_to_Area(area, x + 20, y, &r.Beplankung_t[s], "%4.1f", kFont, fest ? grau : c,
                    fest ? &g_seiten.inaktiv : aktiv);
  // The record's range, then the board's own where it has one (a thickness
  // beyond its closed end is set to that end with the range's message).
  Set_Item_Range(area, &kHolz_Bereiche.Beplankung_t);
  if (const Field_Range* platte = timber::Get_Platten_Dicken_Feld(art, r.Beplankung_Guete[s]))
    Set_Item_Bounds(area, [platte](const Field_Range&) { return *platte; });
  // The thickness taken lies within the board's range and the side's
  // fastener reaches through it; otherwise it is refused. A thickness the
  // board does not come in that a switch of the board left behind stays
  // and is named (here when it is typed again, at "bestätigen", by the
  // reader and the calculation), never moved without a word.
  Set_Item_Rule(area, [satz = &r, s, regeln] { return Holz_Beplankung_Dicke_Regel_Fehler(regeln, *satz, s); });
  Add_Text_to_Area(area, x + 75, y, "mm", kFont, c, 0);
}

}  // namespace

void Set_Holz_Freies_Material_Editor(Holz_Freies_Material_Editor f) { g_seiten.frei_editor = f; }

void Init_Holz_Props(Holz_Daten& r) {
  for (int s = 0; s < 2; ++s) {
    const int art = r.Beplankung_Art[s];
    const int guete = r.Beplankung_Guete[s];
    g_seiten.datei[s] = {art != kHolz_Ohne_Beplankung && timber::Is_Freies_Material(art, guete) != 0, art, guete};
    if (!g_seiten.datei[s].frei) continue;
    r.Beplankung_Art[s] = kHolz_Freie_Beplankung;
    r.Beplankung_Guete[s] = timber::kHolz_Frei_Code;
  }
}

void Apply_Holz_Props(Holz_Daten& r) {
  for (int s = 0; s < 2; ++s) {
    const Holz_Seiten_State::Freie_Seite d = g_seiten.datei[s];
    g_seiten.datei[s] = {};
    if (d.frei && r.Beplankung_Art[s] == kHolz_Freie_Beplankung && r.Beplankung_Guete[s] == timber::kHolz_Frei_Code) {
      r.Beplankung_Art[s] = d.art;
      r.Beplankung_Guete[s] = d.guete;
    }
  }
  // The front "wie hinten" is saved with what it takes.
  Holz_Vorne_wie_hinten(r);
}

namespace {

constexpr int kNachweisSpalte = 182;

}  // namespace

void Set_Holz_VM_Editor(Holz_VM_Editor f) { g_seiten.vm_editor = f; }
void Set_Holz_VM_Status_Fkt(Holz_VM_Status_Fkt f) { g_seiten.vm_status = f; }

int Get_Holz_VM_Status(Holz_Daten& r, int s, std::string* text) {
  std::string worte;
  const int status = g_seiten.vm_status != nullptr ? g_seiten.vm_status(r, s, &worte) : 0;
  // The page's limits (also those of the validation, which ends with them).
  const int code = timber::Check_VM_Grenzen(Get_Holz_VM_Anordnung(r, s), status);
  if (text != nullptr) *text = code == status ? worte : std::string();
  return code;
}

namespace {

// Colours of the check page.
struct Nachweis_Farben {
  Seitenfarben f;
  int c, rot, cyan;
};

Nachweis_Farben Nachweisfarben() {
  return {Farben(), Black(), Nearest_RGB_Color_(255, 20, 20), 0x1000000 | (128 << 16) | (255 << 8) | 255};
}

// The colour of side s's texts: grey while its items are inactive.
int Textfarbe(int s, const Nachweis_Farben& fb) { return g_seiten.nachweis.seite_aktiv[s] != 0 ? fb.c : fb.f.grau; }

// The record brought to the page: a side that takes the other's fastener
// takes its settings, the activity of each side's items, a special nail of
// the classes shown as the first (its classes stay in their fields; the
// confirmation makes the code of the classes again). A Simpson anchor nail
// keeps its own code, which no class names.
void Nachweis_Vorbereiten(Holz_Daten& r) {
  Holz_Seiten_State::Nachweis_Fuellung& fill = g_seiten.nachweis;
  if (r.Vorne_wie_hinten != 0) Kopiere_Holz_VM_Werte(r, 0, 1);
  if (r.Hinten_wie_vorne != 0) Kopiere_Holz_VM_Werte(r, 1, 0);
  fill.seite_aktiv[0] = r.Beplankung_Art[0] != kHolz_Ohne_Beplankung && r.Hinten_wie_vorne == 0;
  fill.seite_aktiv[1] = r.Beplankung_Art[1] != kHolz_Ohne_Beplankung && r.Vorne_wie_hinten == 0;
  for (int s = 0; s < 2; ++s) {
    const int typ = r.VM_Typ[s];
    if (timber::Is_Sondernagel(typ) != 0 && typ != timber::VMT_Simpson_CNA && typ != timber::VMT_Simpson_CSA)
      r.VM_Typ[s] = timber::VMT_Sondernagel_1A;
  }
}

void Nachweis_Koepfe(int area, const Nachweis_Farben& fb) {
  const char* titel[3] = {"Beplankung hinten", "Beplankung vorne", "Optionen / Nachweise"};
  for (int k = 0; k < 3; ++k) {
    const int x = 10 + k * kNachweisSpalte;
    Add_Box_to_Area(area, x, 0, x + kNachweisSpalte - 4, kKopf, fb.f.schatten[k]);
    Add_Text_to_Area(area, x + 5, 20, titel[k], kBold, fb.c, 0);
  }
}

// The service classes of side s, under the back also the studs' class
// (as the back's or the front's); answers the line below them.
int Add_Nutzungsklassen(int area, Holz_Daten& r, int s, int x, const Nachweis_Farben& fb) {
  Holz_Seiten_State::Nachweis_Fuellung& fill = g_seiten.nachweis;
  const int c = fb.c;
  const int tc = Textfarbe(s, fb);
  int y = kErste_Zeile;
  static const char* const kNkl[3] = {"Nutzungsklasse 1", "Nutzungsklasse 2", "Nutzungsklasse 3"};
  for (int k = 0; k < 3; ++k, y += 20)
    Add_Option_to_Area(area, x + kMarke, y, kNkl[k], kFont, tc, k + 1, &r.Nutzungsklasse[s], &fill.seite_aktiv[s]);
  if (s != 0) return y + 70;
  y += 4;
  Add_Text_to_Area(area, x, y, "Nutzungsklasse der Rippen", kFont, c, 0);
  Add_Option_to_Area(area, x + kMarke, y + 20, "wie Beplankung hinten", kFont,
                     fill.seite_aktiv[0] != 0 ? c : fb.f.grau, 0, &r.Nutzungsklasse_Rippen_wie,
                     &fill.seite_aktiv[0]);
  Add_Option_to_Area(area, x + kMarke, y + 40, "wie Beplankung vorne", kFont,
                     fill.seite_aktiv[1] != 0 ? c : fb.f.grau, 1, &r.Nutzungsklasse_Rippen_wie,
                     &fill.seite_aktiv[1]);
  r.Nutzungsklasse_Rippen = Get_Holz_Nutzungsklasse_Rippen(r);
  return y + 66;
}

// The status of an active side's fastener as the wall's checks take it and
// its text. A sheathed side that takes this side's fastener ("wie hinten",
// "wie vorne") shows no status of its own: its finding stands here.
int VM_Status_der_Seite(Holz_Daten& r, int s, std::string& text) {
  std::string worte;
  int status = Get_Holz_VM_Status(r, s, &worte);
  text = status == 0 ? std::string() : !worte.empty() ? worte : Get_Holz_Fehlermeldung(status);
  const int andere = 1 - s;
  const bool gespiegelt = (s == 0 ? r.Vorne_wie_hinten : r.Hinten_wie_vorne) != 0;
  if (status == 0 && gespiegelt && Is_Holz_Seite_beplankt(r, andere)) {
    status = Get_Holz_VM_Status(r, andere, &worte);
    text = Get_Holz_VM_Befund(r, andere, status, worte);
  }
  return status;
}

// The fastener block of side s from line y: the button (99 × 40, the cells
// of "V-Mittel.bmp") under its label; on an active side the status picture
// (28 × 40) beside it, the chosen fastener below and a finding under it.
// `knopf`: the button pressed before this fill (side + 1). Answers the line
// below the block.
int Add_VM_Block(int area, Holz_Daten& r, int s, int x, int y, int knopf, const Nachweis_Farben& fb) {
  int* aktiv = &g_seiten.nachweis.seite_aktiv[s];
  const int c = fb.c;
  Add_Text_to_Area(area, x, y, "Verbindungsmittel", kFont, Textfarbe(s, fb), 0);
  Add_Button_to_Area(area, x, y + 8, 99, 40, "V-Mittel.bmp", 0, fb.cyan, 0, "Verbindungsmittel", s + 1,
                     &g_seiten.vm_knopf, aktiv);
  if (*aktiv == 0) return y + 124;
  if (knopf == s + 1 && g_seiten.vm_editor != nullptr) g_seiten.vm_editor(r, s);
  // The fastener as the wall's checks take it (one validation for both),
  // just after the sheet as at every later build of the page.
  std::string text;
  const int status = VM_Status_der_Seite(r, s, text);
  const int farbe = status != 0 ? fb.rot : c;
  Add_Picture_to_Area(area, status == 0 ? "haken.bmp" : "bombe.bmp", x + 110, y + 8, x + 137, y + 47, fb.cyan);
  y += 66;
  Add_Text_to_Area(area, x, y, "aktuell gewählt:", kFont, farbe, 0);
  // A long type name takes two lines.
  y += 18 * Add_Wrapped_Text_to_Area(area, x - 5, y + 18, x + kNachweisSpalte - 15, y + 36, kFont, farbe,
                                     timber::Get_VM_Typname(r.VM_Typ[s], 1), 18);
  char masse[64];
  Format_C(masse, sizeof masse, "î %.2lf/%.0lf", r.VM_d[s], r.VM_l[s]);
  Add_Text_to_Area(area, x, y + 18, masse, kFont, farbe, 0);
  y += 40;
  if (status != 0) {
    const int zeilen = Add_Wrapped_Text_to_Area(area, x - 5, y, x + kNachweisSpalte - 10, y + 90, kFont,
                                                fb.rot, text.c_str(), 18);
    y += 18 * zeilen + 4;
  }
  return y;
}

// The column of side s: service classes, fastener, sheathing joints.
void Add_Seiten_Spalte(int area, Holz_Daten& r, int s, int knopf, const Nachweis_Farben& fb) {
  const int x = 15 + s * kNachweisSpalte;
  int* aktiv = &g_seiten.nachweis.seite_aktiv[s];
  const int tc = Textfarbe(s, fb);
  int y = Add_Nutzungsklassen(area, r, s, x, fb);
  y = Add_VM_Block(area, r, s, x, y, knopf, fb);
  Add_Text_to_Area(area, x, y, "Stöße horizontal", kFont, tc, 0);
  Add_Float_to_Area(area, x + 130, y, &r.Stoesse_horizontal[s], "%1.0f", kFont, tc, aktiv);
  Set_Item_Range(area, &kHolz_Bereiche.Stoesse_horizontal);
  Add_Text_to_Area(area, x, y + 22, "Stöße vertikal", kFont, tc, 0);
  Add_Float_to_Area(area, x + 130, y + 22, &r.Stoesse_vertikal[s], "%1.0f", kFont, tc, aktiv);
  Set_Item_Range(area, &kHolz_Bereiche.Stoesse_vertikal);
}

// The options of the third column at x: the vertical load (DIN 1052 only)
// and the switches with their notes in lines of 16 pixels, so that the
// last check box stands on the page. Answers the line below them.
int Add_Optionen(int area, Holz_Daten& r, const timber::Holz_Regeln& regeln, int x, const Nachweis_Farben& fb) {
  const bool ec = regeln.Annex() != nullptr;
  const int c = fb.c;
  const int grau = fb.f.grau;
  const int rechts = x + kNachweisSpalte + 150;
  int y = kErste_Zeile;
  g_seiten.nachweis.din_aktiv = ec ? 0 : 1;
  const int dc = ec ? grau : c;
  Add_Option_to_Area(area, x, y, "Vertikallasten nur von den Rippen aufnehmen", kFont, dc, 1,
                     &r.Vertikallast_nur_Rippen, &g_seiten.nachweis.din_aktiv);
  Add_Option_to_Area(area, x, y + 20, "Vertikallasten von Rippen und Beplankung aufnehmen", kFont, dc, 0,
                     &r.Vertikallast_nur_Rippen, &g_seiten.nachweis.din_aktiv);
  y += 46;
  Add_Check_Box_to_Area(area, x, y, "Plattenränder schubsteif", kFont, c, &r.Plattenraender_schubsteif,
                        nullptr);
  y += 22;
  Add_Check_Box_to_Area(area, x, y, ec ? "Fv,Rk gemäß 9.2.4.2 (5) erhöhen" : "Rk gemäß 10.6 (4) erhöhen",
                        kFont, c, &r.Rk_erhoehen, nullptr);
  y += 18;
  y += 16 * Add_Wrapped_Text_to_Area(area, x + 15, y, rechts, y + 32, kFont, c,
                                     "Bei Tafeln mit schubsteif verbundenen Plattenrändern", 16);
  y += 6;
  Add_Check_Box_to_Area(area, x, y, "Bauholz mit Fasersättigung (8.3.2(8))", kFont, c, &r.Fasersaettigung,
                        nullptr);
  y += 22;
  Add_Check_Box_to_Area(area, x, y, "Fichte, Tanne, Kiefer", kFont, c, &r.Holzart_Nadelholz, nullptr);
  y += 18;
  y += 16 * Add_Wrapped_Text_to_Area(area, x + 15, y, rechts, y + 80, kFont, grau,
                                     timber::Get_VM_Meldung(regeln, 1006).c_str(), 16);
  y += 4;
  Add_Check_Box_to_Area(area, x, y, "Douglasie", kFont, c, &r.Holzart_Douglasie, nullptr);
  y += 18;
  y += 16 * Add_Wrapped_Text_to_Area(area, x + 15, y, rechts, y + 80, kFont, grau,
                                     timber::Get_VM_Meldung(regeln, 1005).c_str(), 16);
  return y + 8;
}

// The switches of the checks under their title at x, y.
void Add_Nachweis_Schalter(int area, Holz_Daten& r, int x, int y, int c) {
  // The title's rule 5 pixels below its base line, the first check box 14
  // pixels below the rule.
  Add_Text_to_Area(area, x, y, "Nachweise", kBold, c, 0);
  Add_Line_to_Area(area, x, y + 5, x + kNachweisSpalte + 100, y + 5, c);
  y += 19;
  struct Schalter {
    const char* text;
    int* wert;
  } schalter[] = {{"Scheibenbeanspruchung", &r.Check_Scheibe.Schalter},
                  {"Schwellenpressung", &r.Check_Schwelle.Schalter},
                  {"Druckgurt", &r.Check_Druckgurt.Schalter},
                  {"Vertikale Rippen", &r.Check_Rippen.Schalter},
                  {"Verformung Tragfähigkeit", &r.Check_Verformung.Schalter},
                  {"Minimale Auflagerkräfte ausgeben", &r.Check_Anker.Schalter}};
  for (const Schalter& k : schalter) {
    Add_Check_Box_to_Area(area, x, y, k.text, kFont, c, k.wert, nullptr);
    y += 19;
  }
  // Indented under the support forces; its label takes two lines, as one it
  // would run past the page's right edge.
  Add_Check_Box_to_Area(area, x + 20, y, "Nur Linienlastanteil des Randfeldes", kFont, c,
                        &r.Check_Anker.Nur_Randfeld, nullptr);
  Add_Text_to_Area(area, x + 20, y + 17, "berücksichtigen", kFont, c, 0);
}

}  // namespace

void Fill_Holztafel_Nachweis_Page(int area, Holz_Daten& r) {
  g_seiten.nachweis = {};  // nothing of the previous fill is kept
  const timber::Holz_Regeln regeln = Projekt_Holz_Regeln();
  Load_Holz_Kataloge();
  const Nachweis_Farben fb = Nachweisfarben();
  Nachweis_Vorbereiten(r);
  Nachweis_Koepfe(area, fb);
  const int knopf = g_seiten.vm_knopf;
  g_seiten.vm_knopf = 0;
  for (int s = 0; s < 2; ++s) Add_Seiten_Spalte(area, r, s, knopf, fb);
  const int x = 15 + 2 * kNachweisSpalte;
  const int y = Add_Optionen(area, r, regeln, x, fb);
  Add_Nachweis_Schalter(area, r, x, y, fb.c);
}

namespace {

// The row of a product kind brought into its table (the former kind's
// grade can lie beyond it).
void Produktzeile_in_Tabelle(int art, int& zeile) {
  const timber::Steico_Tabelle* t = Get_Holz_Produkttabelle(art);
  if (t != nullptr && t->Anzahl > 0) zeile = std::clamp(zeile, 0, t->Anzahl - 1);
}

// The user chose the inner studs' kind or product. Both kinds of studs
// share the depth: an inner product of another depth than the outer
// product gives way to the inner product of that depth and the inner width,
// else to the outer product itself; a product brings its width.
void Innen_Produkt_gewaehlt(Holz_Daten& r) {
  Produktzeile_in_Tabelle(r.Rippe_innen_Art, r.Rippe_innen_Guete);
  const timber::Steico_Produkt* a = Produkt(r.Rippe_Art, r.Rippe_Guete);
  const timber::Steico_Produkt* i = Produkt(r.Rippe_innen_Art, r.Rippe_innen_Guete);
  if (a != nullptr && i != nullptr && std::fabs(a->h - i->h) > 1.0) {
    const int zeile = timber::Find_Steico_Produkt(Get_Holz_Produkttabelle(r.Rippe_innen_Art), a->h,
                                                  r.Rippe_innen_b * 10.0);
    if (zeile >= 0) {
      r.Rippe_innen_Guete = zeile;
    } else {
      r.Rippe_innen_Art = r.Rippe_Art;
      r.Rippe_innen_Guete = r.Rippe_Guete;
    }
  }
  if (const timber::Steico_Produkt* p = Produkt(r.Rippe_innen_Art, r.Rippe_innen_Guete)) r.Rippe_innen_b = p->b / 10.0;
}

// The user chose the outer studs' kind or product: a product brings its
// width and depth (the depth of every member of the frame), and the inner
// studs follow its depth.
void Aussen_Produkt_gewaehlt(Holz_Daten& r) {
  Produktzeile_in_Tabelle(r.Rippe_Art, r.Rippe_Guete);
  const timber::Steico_Produkt* p = Produkt(r.Rippe_Art, r.Rippe_Guete);
  if (p == nullptr) return;
  r.Rippe_b = p->b / 10.0;
  r.Rippe_h = p->h / 10.0;
  if (r.Rippen_gleich == 0 && Is_Produkt(r.Rippe_innen_Art)) Innen_Produkt_gewaehlt(r);
}

}  // namespace

void Fill_Holztafel_Material_Page(int area, Holz_Daten& r) {
  const timber::Holz_Regeln regeln = Projekt_Holz_Regeln();
  const Seitenfarben f = Farben();
  const int c = Black();
  // Preparation: the back never takes the front's fastener (as the reader
  // sets it). A wall
  // without sheathing on either side stays so: its check names it ("keine
  // Beplankung").
  r.Hinten_wie_vorne = 0;
  // A click on "Parameter" is answered before anything is copied or added:
  // a front "wie hinten" takes the values just given to the back, and the
  // page is not half built while the sheet of the free material is open.
  for (int s = 0; s < 2; ++s) {
    if (g_seiten.frei_klick[s] == 0) continue;
    g_seiten.frei_klick[s] = 0;
    if (r.Beplankung_Art[s] != kHolz_Freie_Beplankung || g_seiten.frei_editor == nullptr) continue;
    r.Beplankung_Guete[s] = timber::kHolz_Frei_Code;
    g_seiten.frei_editor(r, s);
  }
  Holz_Vorne_wie_hinten(r);
  const char* titel[5] = {"Rippen", "Gurte", "Beplankung hinten", "Beplankung vorne", "Optionen"};
  for (int k = 0; k < 5; ++k) Spaltenkopf(area, k, titel[k], f.schatten[k], kKopf);

  // Column 1: studs. A block's title has its rule 5 pixels below the base
  // line and the first option 18 pixels below that.
  int x = Spalte_x(0) + 5, y = kErste_Zeile;
  // Its label is the longest of the row: with the mark at the column's
  // edge it ends within the column's band (to 156), clear of the chords'
  // mark (from 165); 5 pixels further right it ran past the band.
  Add_Check_Box_to_Area(area, Spalte_x(0) + kMarke, y, "innen/außen gleich", kFont, c, &r.Rippen_gleich, nullptr);
  y += 24;
  Add_Text_to_Area(area, x, y, "Rippen außen", kBold, c, 0);
  Add_Line_to_Area(area, x, y + 5, x + kSpalte - 20, y + 5, c);
  const Item_Change_Callback aussen = [&r](int, double*) { Aussen_Produkt_gewaehlt(r); };
  const Item_Change_Callback innen = [&r](int, double*) { Innen_Produkt_gewaehlt(r); };
  y = Add_Material_Optionen(regeln, area, x, y + 18, &r.Rippe_Art, true, &r.Rippe_Guete, aussen);
  r.Nutzungsklasse_Rippen = Get_Holz_Nutzungsklasse_Rippen(r);
  y = Add_Guete_Auswahl(regeln, area, x, y, r.Rippe_Art, &r.Rippe_Guete, &r.Rippe_Option, aussen);
  // A product's b and h are shown as stored, which the check takes; they
  // are the product's own since its choice.
  y = Add_Querschnitt(area, x, y, &r.Rippe_b, &r.Rippe_h, !Is_Produkt(r.Rippe_Art), !Is_Produkt(r.Rippe_Art), f.grau);
  if (r.Rippen_gleich == 0) {
    y += 2;
    Add_Text_to_Area(area, x, y, "Rippen innen", kBold, c, 0);
    Add_Line_to_Area(area, x, y + 5, x + kSpalte - 20, y + 5, c);
    y = Add_Material_Optionen(regeln, area, x, y + 18, &r.Rippe_innen_Art, true, &r.Rippe_innen_Guete, innen);
    y = Add_Guete_Auswahl(regeln, area, x, y, r.Rippe_innen_Art, &r.Rippe_innen_Guete, &r.Rippe_innen_Option, innen);
    y = Add_Querschnitt(area, x, y, &r.Rippe_innen_b, &r.Rippe_h, !Is_Produkt(r.Rippe_innen_Art), false, f.grau);
  }
  const bool eine_Seite_offen = r.Beplankung_Art[0] == kHolz_Ohne_Beplankung ||
                                r.Beplankung_Art[1] == kHolz_Ohne_Beplankung;
  const bool halbe_Lagerung =
      eine_Seite_offen && (Is_Produkt(r.Rippe_Art) || (r.Rippen_gleich == 0 && Is_Produkt(r.Rippe_innen_Art)));

  // Column 2: chords.
  x = Spalte_x(1) + 5;
  y = kErste_Zeile;
  Add_Check_Box_to_Area(area, x + kMarke, y, "oben/unten gleich", kFont, c, &r.Gurte_gleich, nullptr);
  y += 24;
  Add_Text_to_Area(area, x, y, "Gurt oben", kBold, c, 0);
  Add_Line_to_Area(area, x, y + 5, x + kSpalte - 20, y + 5, c);
  y = Add_Material_Optionen(regeln, area, x, y + 18, &r.Gurt_Art, false, &r.Gurt_Guete);
  y = Add_Guete_Auswahl(regeln, area, x, y, r.Gurt_Art, &r.Gurt_Guete, &r.Gurt_Option);
  y = Add_Querschnitt(area, x, y, &r.Gurt_oben_b, &r.Rippe_h, true, false, f.grau);
  if (r.Gurte_gleich == 0) {
    y += 2;
    Add_Text_to_Area(area, x, y, "Gurt unten", kBold, c, 0);
    Add_Line_to_Area(area, x, y + 5, x + kSpalte - 20, y + 5, c);
    y = Add_Material_Optionen(regeln, area, x, y + 18, &r.Gurt_unten_Art, false, &r.Gurt_unten_Guete);
    y = Add_Guete_Auswahl(regeln, area, x, y, r.Gurt_unten_Art, &r.Gurt_unten_Guete, &r.Gurt_unten_Option);
    Add_Querschnitt(area, x, y, &r.Gurt_unten_b, &r.Rippe_h, true, false, f.grau);
  }
  r.Gurt_b = r.Gurt_oben_b;

  // Columns 3 and 4: sheathing of the back and of the front.
  Beplankungsspalte(regeln, area, r, 0, kErste_Zeile + 26, f.grau);
  Add_Check_Box_to_Area(area, Spalte_x(3) + 5 + kMarke, kErste_Zeile, "wie hinten", kFont, c,
                        &r.Vorne_wie_hinten, nullptr);
  Beplankungsspalte(regeln, area, r, 1, kErste_Zeile + 26, f.grau);

  // Column 5: options; the unlabelled check box of the standard spacing
  // right of the spacing's field.
  x = Spalte_x(4) + 5;
  y = kErste_Zeile;
  // The spacing as stored, which the check takes; the standard spacing of
  // 62.5 cm comes with the user's tick of its box.
  Add_Text_to_Area(area, x, y, "Rippenabstand", kFont, c, 0);
  Add_Float_to_Area(area, x, y + 20, &r.Rippenabstand, "%5.1f", kFont,
                    r.Standard_Rippenabstand != 0 ? f.grau : c,
                    r.Standard_Rippenabstand != 0 ? &g_seiten.inaktiv : nullptr);
  Set_Item_Range(area, &kHolz_Bereiche.Rippenabstand);
  Add_Check_Box_to_Area(area, x + 75, y + 20, "", kFont, c, &r.Standard_Rippenabstand, nullptr);
  Set_Item_Callback(area, [&r](int an, double*) {
    if (an != 0) r.Rippenabstand = 62.5;  // cm
  });
  y += 50;
  Add_Text_to_Area(area, x, y, "Überstand links", kFont, c, 0);
  Add_Float_to_Area(area, x, y + 20, &r.Ueberstand_links, "%5.1f", kFont, c, nullptr);
  Set_Item_Range(area, &kHolz_Bereiche.Ueberstand);
  y += 46;
  Add_Text_to_Area(area, x, y, "Überstand rechts", kFont, c, 0);
  Add_Float_to_Area(area, x, y + 20, &r.Ueberstand_rechts, "%5.1f", kFont, c, nullptr);
  Set_Item_Range(area, &kHolz_Bereiche.Ueberstand);
  y += 50;
  // The marks of the last column's check boxes on its left edge, so that
  // "halbe Lagerung" ends inside the page.
  Add_Check_Box_to_Area(area, x + 15, y, "Gurte gegen", kFont, c, &r.Gurte_knicksicher, nullptr);
  Add_Text_to_Area(area, x + 35, y + 18, "Knicken ", kFont, c, 0);
  Add_Text_to_Area(area, x + 35, y + 36, "gesichert", kFont, c, 0);
  // The bearing of I-joist studs beside an open side: below the options,
  // as the studs' column is full with both stud blocks.
  if (halbe_Lagerung)
    Add_Check_Box_to_Area(area, x + 15, y + 66, "halbe Lagerung", kFont, c, &r.Rippen_Knickwert, nullptr);

  r.Gurt_h = r.Rippe_h;
}

double Clamp_Stoesse(double v) { return Clamp_Bereich(v, 0.0, 9.0); }

std::string Holz_Beplankung_Dicke_Fehler(const timber::Holz_Regeln& regeln, const Holz_Daten& r, int s) {
  if (s < 0 || s > 1 || r.Beplankung_Art[s] == kHolz_Ohne_Beplankung) return std::string();
  const int art = r.Beplankung_Art[s], guete = r.Beplankung_Guete[s];
  timber::Platten_Dickenbereich b;
  const double t = r.Beplankung_t[s];
  if (!timber::Get_Platten_Dickenbereich(art, guete, &b) || timber::In_Platten_Dickenbereich(b, t))
    return std::string();
  const std::string feld = std::string(s == 0 ? "Beplankung hinten: " : "Beplankung vorne: ") +
                           kHolz_Bereiche.Beplankung_t.field + " = " + Range_Number_Text(t) + " mm";
  const std::string material = timber::Get_Material_Name(regeln, art, guete);
  if (b.min == b.max)
    return feld + " ist nicht die Plattendicke " + Range_Number_Text(b.min) + " mm von " + material;
  const Field_Range bereich{"", "mm", b.min, b.max, b.min_offen, Range_Rule::Refuse};
  return feld + Range_Fault_Words(bereich) + " (Dickenbereich von " + material + ")";
}

std::string Holz_Beplankung_Dicke_Regel_Fehler(const timber::Holz_Regeln& regeln, const Holz_Daten& r, int s) {
  std::string f = Holz_Beplankung_Dicke_Fehler(regeln, r, s);
  if (f.empty()) f = Holz_VM_Laenge_Fehler(r, s);
  return f;
}

double Clamp_Positiv(double v) { return v <= 0.0 ? 0.01 : v; }


double Get_Holzstuetze_EA(const Holz_Daten& r) {
  const timber::Holz_Regeln regeln = Projekt_Holz_Regeln();
  double E = 0.0;
  Get_Holz_EModul(regeln, r.Stuetze_Art, r.Stuetze_Guete, &E);
  const double A = r.Stuetze_Form == 1 ? r.Stuetze_d * r.Stuetze_d * 7.85398163397e-05
                                       : r.Stuetze_b * r.Stuetze_d * 0.0001;
  return E * A;
}

std::vector<std::string> Holz_Gueten_nach_Normwechsel(Holz_Daten& r, int alte_norm, int neue_norm) {
  const struct {
    const char* glied;
    int art;
    int* guete;
  } glieder[] = {{"Rippen außen", r.Rippe_Art, &r.Rippe_Guete},
                 {"Rippen innen", r.Rippe_innen_Art, &r.Rippe_innen_Guete},
                 {"Gurt oben", r.Gurt_Art, &r.Gurt_Guete},
                 {"Gurt unten", r.Gurt_unten_Art, &r.Gurt_unten_Guete},
                 {"Stütze", r.Stuetze_Art, &r.Stuetze_Guete}};
  std::vector<std::string> out;
  for (const auto& g : glieder) {
    const std::string m = timber::Guete_nach_Normwechsel(Get_NAD_EC5_Params(), g.art, alte_norm, neue_norm, g.guete);
    if (!m.empty()) out.push_back(std::string(g.glied) + ": " + m);
  }
  return out;
}

void Fill_Holzstuetze_Material_Page(int area, Holz_Daten& r) {
  const timber::Holz_Regeln regeln = Projekt_Holz_Regeln();
  Add_Picture_to_Area(area, "Stuetze.bmp", 10, 10, 110, 170, kTransparent);
  const int c = Black();
  const int farbe = c;
  int breite = 0, anzahl = 0;
  int y = 30;
  Add_Text_to_Area(area, 130, y, "Holzart", kFont, c, 0);
  Choice_Entry* arten = timber::Init_Material_Stringlists(regeln, -1, &breite, &anzahl, farbe);
  Add_Liste(area, 230, y, arten, breite, anzahl, &r.Stuetze_Art);
  // A switch of the kind keeps the grade by its name, not by its place in
  // the list (C24 would else become the glulam grade at its place).
  Set_Item_Dependent(area, &r.Stuetze_Guete, Gueten_der_Holzart(regeln), "für die gewählte Holzart");
  y += 25;
  Add_Text_to_Area(area, 130, y, "Güteklasse", kFont, c, 0);
  breite = anzahl = 0;
  Choice_Entry* gueten = timber::Init_Material_Stringlists(regeln, r.Stuetze_Art, &breite, &anzahl, farbe);
  Add_Liste(area, 230, y, gueten, breite, anzahl, &r.Stuetze_Guete);
  y += 25;
  Add_Text_to_Area(area, 130, y, "Querschnitt", kFont, c, 0);
  for (Choice_Entry& e : g_seiten.form) e.colour = farbe;
  Add_Liste(area, 230, y, g_seiten.form, 9, 2, &r.Stuetze_Form);
  y += 30;
  if (r.Stuetze_Form != 1) {
    Add_Text_to_Area(area, 130, y, "b                  cm", kFont, c, 0);
    Add_Float_to_Area(area, 150, y, &r.Stuetze_b, "%5.1f", kFont, c, nullptr);
    Set_Item_Range(area, &kHolz_Bereiche.Stuetze_b);
    y += 25;
  }
  Add_Text_to_Area(area, 130, y, "d                  cm", kFont, c, 0);
  Add_Float_to_Area(area, 150, y, &r.Stuetze_d, "%5.1f", kFont, c, nullptr);
  Set_Item_Range(area, &kHolz_Bereiche.Stuetze_d);
  y += 35;
  char ea[64];
  Format_C(ea, sizeof ea, "EA = %.0f kN", Get_Holzstuetze_EA(r));
  Add_Text_to_Area(area, 130, y, ea, kBold, Nearest_RGB_Color_(64, 132, 154), 0);
}

void Fill_Holzstuetze_Nachweis_Page(int area, Holz_Daten& r) {
  const int c = Black();
  Add_Text_to_Area(area, 10, 20, "Nachweise", kBold, c, 0);
  int y = 50;
  static const char* const kNkl[3] = {"Nutzungsklasse 1", "Nutzungsklasse 2", "Nutzungsklasse 3"};
  for (int k = 0; k < 3; ++k, y += 22)
    Add_Option_to_Area(area, 20, y, kNkl[k], kFont, c, k + 1, &r.Stuetze_Nutzungsklasse, nullptr);
  y += 10;
  if (r.Stuetze_Form == 1) {
    // A round column buckles alike about every axis: one check.
    r.Check_Stuetze.Knicken_y = 0;
    Add_Check_Box_to_Area(area, 20, y, "Knicken", kFont, c, &r.Check_Stuetze.Knicken_x, nullptr);
  } else {
    Add_Check_Box_to_Area(area, 20, y, "Knicken in x-Richtung", kFont, c, &r.Check_Stuetze.Knicken_x,
                          nullptr);
    Add_Check_Box_to_Area(area, 20, y + 22, "Knicken in y-Richtung", kFont, c,
                          &r.Check_Stuetze.Knicken_y, nullptr);
  }
}

}  // namespace kuvo
