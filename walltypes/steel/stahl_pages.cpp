// Property pages of steel bracings and steel columns: the material page
// (sections, grades, diagonals, height) and the check-options page with the
// flexural buckling block; and the choice of a standard profile for the
// cross-section list.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "common/ttool.h"
#include "common/cformat.h"
#include "common/usermsg.h"
#include "common/widgets/viewarea.h"
#include "host/velkwin.h"
#include "model/project_settings.h"
#include "model/stahl_bereiche.h"
#include "steel/profil.h"
#include "steel/profilmanager.h"
#include "walltypes/steel/stahl.h"
#include "walltypes/steel/stahl_druck.h"
#include "walltypes/steel/stahl_pages.h"

namespace kuvo {
namespace {

constexpr int kFont = 0x1000;
constexpr int kBold = kFont | kFontBold;
constexpr int kTransparent = 0x1000000 | (192 << 16) | (192 << 8) | 192;
// Rows (pixel offsets) of the profile buttons in "Kaspo-Buttons.bmp"
// (tools/make_steel_bitmaps.py draws them there): four cells side by side.
constexpr int kButtons_Profilmanager = 726;  // 110 x 24
constexpr int kButtons_Plav = 750;           // 80 x 24
// "Stahl-Props.bmp" at (10, 10) of the bracing's material page, 241 x 241;
// the members' items stand right of it from x 270.
constexpr int kProps_Rand = 250;

// State of the steel pages; the view areas keep pointers to its flags and
// choice lists, so it lives as long as the program.
struct Stahl_Seiten_State {
  // Kept from one fill to the next: the pending button code of each material
  // page, set by its buttons and consumed at the page's next fill.
  int button_stuetze = 0;
  int button_verband = 0;
  // The choice lists the items show, written anew at every fill.
  Choice_Entry gueten[kStahl_Gueten] = {};
  Choice_Entry kurven[5] = {};
  Choice_Entry arten[4] = {};
  std::vector<Choice_Entry> profile;
  std::vector<std::string> profilnamen;  // the texts `profile` points to
  // One fill of the check-options page: activity flags of its items, and
  // what its buckling block shows where the record's own field is not what
  // the check takes: the given curve where the section has no automatic
  // rule (the check takes the record's curve as given), the curve the rule
  // derives in automatic mode.
  struct Nachweis_Fuellung {
    int aktiv_plastisch = 1, aktiv_elastisch = 1, aktiv_varianten = 1;
    int aktiv_automatisch = 1, aktiv_benutzer = 1;
    int wahl_gegeben = 2;
    int kurve_automatisch = 0;
  } nachweis;
};

// Process state: the view areas point into it while the pages are shown.
Stahl_Seiten_State g_seiten;

int Black() { return Nearest_RGB_Color_(0, 0, 0); }
int Grey() { return Nearest_RGB_Color_(192, 192, 192); }

// Every grade that files and the checks take, on every page: a list of
// fewer would show and store another grade for one it does not hold.
const Choice_Entry* Guete_Liste() {
  Choice_Entry* const entries = g_seiten.gueten;
  for (int i = 0; i < kStahl_Gueten; ++i) entries[i] = Choice_Entry{Black(), Get_Stahl_Guete_Name(i)};
  return entries;
}

// The two buttons of a profile, side by side from (x, y), 24 pixels high.
void Profil_Buttons(int area, int x, int y, int code_select, int* pending) {
  Add_Button_to_Area(area, x, y, 110, 24, "Kaspo-Buttons.bmp", kButtons_Profilmanager, kTransparent, 0,
                     "Profilmanager", code_select, pending, nullptr);
  Add_Button_to_Area(area, x + 115, y, 80, 24, "Kaspo-Buttons.bmp", kButtons_Plav, kTransparent, 0, "7R-Plav",
                     code_select + 1, pending, nullptr);
}

void Profil_Auswahl(int area, int x, int y, int* index) {
  int count = 0;
  const Choice_Entry* list = Get_QList_StringList(&count);
  Add_Choice_to_Area(area, x, y, list, kFont, 11, count, index, nullptr);
}

void Nimm_Button(int code, int odd, int& index) {
  if (code == odd) {
    Profilmanager_Dialog manager;  // one choice of a profile
    index = Select_QList_Profil(index, manager);
  }
  if (code == odd + 1) index = Import_QList_PLAV_Profil(index);
}

// Buckling block of both check pages, when `Biegeknicken` is on. It shows
// λ̄, the curve and χ as the check derives them (on a copy of the record)
// and changes nothing stored: only the user's choice of "automatisch" or
// "benutzerdefiniert" and of a given curve goes into the record.
void Knick_Block(int area, int y, Stahl_Daten& r, bool ec) {
  Stahl_Daten wie_berechnet = r;
  Calc_Stahl_Knickbeiwert(wie_berechnet, ec ? 1 : 0);
  const int c = Black();
  char text[80];
  Format_C(text, sizeof text, "┼    = %.3f", wie_berechnet.Schlankheit);
  Add_Text_to_Area(area, 40, y, text, kFont, c, 0);
  // The overline on its own line just above the symbol (the font draws "_"
  // at the foot of its line), the index right after the symbol.
  Add_Text_to_Area(area, 40, y - 14, "_", kFont, c, 0);
  if (!ec) Add_Text_to_Area(area, 47, y + 4, "k", kFont, c, 0);
  y += 25;
  Add_Text_to_Area(area, 40, y, "Knickspannungslinie", kFont, c, 0);
  Stahl_Seiten_State::Nachweis_Fuellung& fill = g_seiten.nachweis;
  int type = 0;
  const int kind = Get_QList_Kind(r.Stiel_Profil, &type);
  fill.aktiv_automatisch = kind == 1 && type != 0 ? 1 : 0;
  // A section without an automatic rule is checked with the given curve
  // whatever the record says (Calc_Stahl_Knickbeiwert): shown so, the
  // record's choice kept for a section that has a rule.
  int* const wahl = fill.aktiv_automatisch != 0 ? &r.Knicklinie_Wahl : &fill.wahl_gegeben;
  Add_Option_to_Area(area, 230, y, "automatisch", kFont, fill.aktiv_automatisch ? c : Grey(), 1, wahl,
                     &fill.aktiv_automatisch);
  Add_Option_to_Area(area, 360, y, "benutzerdefiniert", kFont, c, 2, wahl, nullptr);
  y += 25;
  if (*wahl == 1) {
    double h = 0, b = 0, t = 0, s = 0;
    Get_QList_Abmessungen(r.Stiel_Profil, nullptr, &h, &b, &t, &s);
    if (type == 5 || type == 6) {
      Add_Text_to_Area(area, 40, y, "Hohlprofil,   Fertigung:", kFont, c, 0);
      Add_Option_to_Area(area, 230, y, "warm", kFont, c, 1, &r.Hohlprofil_Fertigung, nullptr);
      Add_Option_to_Area(area, 310, y, "kalt", kFont, c, 2, &r.Hohlprofil_Fertigung, nullptr);
    } else if (type == 1) {
      Add_Text_to_Area(area, 40, y, "gewalztes I-Profil", kFont, c, 0);
      if (b > 0.0 && h / b > 1.2)
        Add_Text_to_Area(area, 230, y, t <= 4.0 ? "mit h/b > 1.2;  t ¾ 40 mm" : "mit h/b > 1.2;  t > 40 mm", kFont,
                         c, 0);
    } else {
      Add_Text_to_Area(area, 40, y, "U-, L-, T-Profile gemäß Tab. 5, Zeile 5", kFont, c, 0);
    }
    y += 25;
  }
  static const Choice_Entry kKurven[5] = {{0, "a0"}, {0, "a"}, {0, "b"}, {0, "c"}, {0, "d"}};
  Choice_Entry* const kurven = g_seiten.kurven;
  for (int i = 0; i < 5; ++i) kurven[i] = Choice_Entry{c, kKurven[i].text};
  fill.aktiv_benutzer = *wahl == 2 ? 1 : 0;
  // In automatic mode the (inactive) list shows the derived curve; the
  // record's given curve stays for a later "benutzerdefiniert".
  fill.kurve_automatisch = wie_berechnet.Knicklinie;
  int* const kurve = *wahl == 2 ? &r.Knicklinie : &fill.kurve_automatisch;
  Add_Text_to_Area(area, 40, y, "gewählt:  KSL", kFont, c, 0);
  Add_Choice_to_Area(area, 160, y, kurven, kFont, 3, 5, kurve, &fill.aktiv_benutzer);
  static const double kAlpha[5] = {0.13, 0.21, 0.34, 0.49, 0.76};
  const int k = wie_berechnet.Knicklinie >= 0 && wie_berechnet.Knicklinie <= 4 ? wie_berechnet.Knicklinie : 0;
  Format_C(text, sizeof text, "ê Ó = %.2f", kAlpha[k]);
  Add_Text_to_Area(area, 240, y, text, kFont, c, 0);
  // χ under EN 1993-1-1, κ under DIN 18800-2.
  Format_C(text, sizeof text, ec ? "ê ╝ = %.3f" : "ê ı = %.3f", wie_berechnet.Abminderungsfaktor);
  Add_Text_to_Area(area, 350, y, text, kFont, c, 0);
  if (ec) Add_Text_to_Area(area, 40, y + 20, "(nur für Querschnittsklassen QK 1, 2 und 3)", kFont, c, 0);
}

// The height field that ends a material page, and the page's update.
void Hoehe_Feld(int area, int x, int y, int dx, Stahl_Daten& r) {
  const int c = Black();
  Add_Text_to_Area(area, x, y, "Höhe", kFont, c, 0);
  Add_Float_to_Area(area, x + dx, y, &r.Hoehe, "%5.2f", kFont, c, nullptr);
  Set_Item_Range(area, &kStahl_Bereiche.Hoehe);
  Add_Text_to_Area(area, x + dx + 70, y, "m", kFont, c, 0);
  Update_Scrollable_Area(area);
}

void Gamma_Texte(int area, int y, Stahl_Daten& r, bool ec) {
  const int c = Black();
  if (ec) {
    Add_Text_to_Area(area, 40, y, "Die Materialsicherheitsbeiwerte werden dem gewählten", kFont, c, 0);
    Add_Text_to_Area(area, 40, y + 18, "nationalen Anwendungsdokument (NAD) entnommen.", kFont, c, 0);
    return;
  }
  // γ is the text's last character (x 243 … 249): the index right after it.
  Add_Text_to_Area(area, 40, y, "Materialsicherheitsbeiwert   └", kFont, c, 0);
  Add_Text_to_Area(area, 250, y + 4, "M", kFont, c, 0);
  Add_Float_to_Area(area, 270, y, &r.Gamma_M, "%4.1f", kFont, c, nullptr);
  Set_Item_Range(area, &kStahl_Bereiche.Gamma_M);
}

// An answer as a message shows it: each run of blanks and line ends as one
// blank, at most 40 characters.
std::string Antwort_Text(const char* answer) {
  std::string t;
  for (const char* p = answer; *p != '\0'; ++p) {
    const bool blank = *p == ' ' || *p == '\t' || *p == '\r' || *p == '\n';
    if (!blank) t += *p;
    else if (!t.empty() && t.back() != ' ') t += ' ';
  }
  const std::string kurz = Cut_Chars(t, 40);
  return kurz.size() < t.size() ? kurz + "…" : t;
}

}  // namespace

int Select_QList_Profil(int current, Profilmanager_Dialog& manager) {
  Init_QList();
  const char* current_name = Get_QList_Name(current);
  if (current_name != nullptr) manager.Set_Default(current_name);
  const char* chosen = manager.Run(Get_Stahl_Profile(), 1);
  // No answer, or an empty one: nothing chosen.
  if (chosen == nullptr || *chosen == '\0') return current;
  // The answer is matched as the profile program's name field matches a
  // typed name ("heb200", "HE 200 B" are HEB200) and the list takes the
  // name the profile file holds; an answer that is no profile of the file
  // the checks read is named, and the element keeps its profile.
  std::string fehler;
  const std::string name = Finde_Profilname(Get_Stahl_Profile(), chosen, fehler);
  QList_Katalogwerte k;
  if (name.empty() || Get_QList_Katalogwerte(name.c_str(), &k) == 0) {
    const std::string bleibt = current_name != nullptr ? Trim_String(current_name) : std::string();
    std::vector<std::string> zeilen;
    if (!fehler.empty()) {
      zeilen = {fehler, "Es wird kein Profil übernommen."};
    } else {
      zeilen = {"Die Antwort des Profilmanagers „" + Antwort_Text(chosen) + "“",
                "ist kein Profil des Profilkatalogs; es wird nicht übernommen."};
    }
    if (!bleibt.empty()) zeilen.push_back("Das Profil bleibt „" + bleibt + "“.");
    Show_User_Message("Hinweis", zeilen);
    return current;
  }
  const int found = Find_QList_Entry(name.c_str(), 1);
  if (found >= 0) {
    // The list's section of that name is taken whole, whatever the
    // catalogue holds now; where it is another, the user says whether the
    // catalogue's replaces it (for every member that uses it).
    const std::string anders = Get_QList_Katalog_Abweichung(found, k);
    if (!anders.empty() &&
        Ask_User_Yes_No("Nachfrage", {std::string("Der Querschnitt „") + Trim_String(name.c_str()) +
                                          "“ der Querschnittsliste ist ein anderer als das",
                                      "Profil dieses Namens im Profilkatalog: " + anders + ".",
                                      "Soll er durch das Profil des Profilkatalogs ersetzt werden?", " ",
                                      "Alle Stäbe mit diesem Querschnitt erhalten es; bei „Nein“",
                                      "bleibt der gespeicherte Querschnitt."}))
      Replace_QList_Standard(found, k);
    return found;
  }
  const int added = Add_QList_Standard(name.c_str(), k.type, k.A, k.Im, k.In, k.h, k.b, k.t, k.s);
  return added >= 0 ? added : current;
}

const Choice_Entry* Get_QList_StringList(int* count) {
  std::vector<Choice_Entry>& table = g_seiten.profile;
  std::vector<std::string>& names = g_seiten.profilnamen;
  const int n = Get_QList_Count();
  names.assign(static_cast<size_t>(n), std::string());
  table.assign(static_cast<size_t>(n), Choice_Entry{});
  const int green = Nearest_RGB_Color_(0, 128, 0);
  for (int i = 0; i < n; ++i) {
    int type = 0;
    names[static_cast<size_t>(i)] = Get_QList_Name(i);
    table[static_cast<size_t>(i)] =
        Choice_Entry{Get_QList_Kind(i, &type) == 1 ? Black() : green, names[static_cast<size_t>(i)].c_str()};
  }
  if (count != nullptr) *count = n;
  return table.data();
}

void Add_QList_Beschreibung(int area, int index, int x, int y, int lines) {
  int type = 0;
  const int kind = Get_QList_Kind(index, &type);
  if (kind == 0 || (kind == 1 && type == 0)) return;
  static const char* const kZeile[8] = {nullptr,          "Doppel-T-Profil mit", "U-Profil mit",
                                        "T-Profil mit",   "Winkelprofil mit",    "Rohr-Profil mit",
                                        "Rechteck-Profil mit", "Z-Profil mit"};
  const int grey = Nearest_RGB_Color_(150, 150, 150);
  const int font = 0x1002;
  Add_Text_to_Area(area, x, y, kind == 2 ? "7R-PLAV-import. Profil mit" : kZeile[type], font, grey, 0);
  double A = 0, Im = 0, In = 0;
  Get_QList_Werte(index, &A, &Im, &In);
  char text[64];
  Format_C(text, sizeof text, "A   = %.1f cm²", A * 1e4);
  Add_Text_to_Area(area, x, y + 14, text, font, grey, 0);
  if (lines <= 1) return;
  Format_C(text, sizeof text, "Im = %.0f cm¨", Im * 1e8);
  Add_Text_to_Area(area, x, y + 28, text, font, grey, 0);
  Format_C(text, sizeof text, "In = %.0f cm¨", In * 1e8);
  Add_Text_to_Area(area, x, y + 42, text, font, grey, 0);
}

void Fill_Stahlstuetze_Material_Page(int area, Stahl_Daten& r) {
  Clear_Area_Items(area);
  Nimm_Button(g_seiten.button_stuetze, 1, r.Stiel_Profil);
  g_seiten.button_stuetze = 0;
  const int c = Black();
  // Each label with its choice on one line; the profile's buttons after its
  // choice.
  Add_Picture_to_Area(area, "Stuetze.bmp", 10, 10, 110, 170, kTransparent);
  Add_Text_to_Area(area, 130, 30, "Stahlgüte", kFont, c, 0);
  Add_Choice_to_Area(area, 230, 30, Guete_Liste(), kFont, 11, kStahl_Gueten, &r.Stiel_Guete, nullptr);
  Add_Text_to_Area(area, 130, 66, "Profil", kFont, c, 0);
  Profil_Auswahl(area, 230, 66, &r.Stiel_Profil);
  Profil_Buttons(area, 425, 50, 1, &g_seiten.button_stuetze);
  double A = 0;
  Get_QList_Werte(r.Stiel_Profil, &A, nullptr, nullptr);
  char text[64];
  Format_C(text, sizeof text, "EA = %.0f kN", kStahl_E_kN_m2 * A);
  Add_Text_to_Area(area, 130, 130, text, kFont, Nearest_RGB_Color_(64, 132, 154), 0);
  Hoehe_Feld(area, 130, 160, 100, r);
}

void Fill_Stahlverband_Material_Page(int area, Stahl_Daten& r) {
  Clear_Area_Items(area);
  Nimm_Button(g_seiten.button_verband, 1, r.Stiel_Profil);
  Nimm_Button(g_seiten.button_verband, 3, r.Riegel_Profil);
  Nimm_Button(g_seiten.button_verband, 5, r.Diagonale_Profil);
  g_seiten.button_verband = 0;
  const int c = Black();
  Add_Picture_to_Area(area, "Stahl-Props.bmp", 10, 10, kProps_Rand, kProps_Rand, kTransparent);
  // Each member a block of 120 pixels right of the picture: its heading
  // with the profile buttons, below them the profile and the grade side by
  // side, then the entry's describing lines.
  struct Glied {
    const char* titel;
    int y, code;
    int* profil;
    int* guete;
  } const glieder[2] = {{"Stiele", 10, 1, &r.Stiel_Profil, &r.Stiel_Guete},
                        {"Riegel", 130, 3, &r.Riegel_Profil, &r.Riegel_Guete}};
  for (const Glied& g : glieder) {
    Add_Text_to_Area(area, 270, g.y + 16, g.titel, kBold, c, 0);
    Profil_Buttons(area, 350, g.y, g.code, &g_seiten.button_verband);
    Profil_Auswahl(area, 277, g.y + 44, g.profil);
    Add_Choice_to_Area(area, 477, g.y + 44, Guete_Liste(), kFont, 11, kStahl_Gueten, g.guete, nullptr);
    Add_QList_Beschreibung(area, *g.profil, 277, g.y + 66, 2);
  }
  // The diagonals: heading (with the profile buttons when they are
  // profiles), kind and grade, then the fields of the kind.
  int y = 250;
  Add_Text_to_Area(area, 270, y + 16, "Diagonalen", kBold, c, 0);
  if (r.Diagonale_Art == 2) Profil_Buttons(area, 350, y, 5, &g_seiten.button_verband);
  Choice_Entry* const arten = g_seiten.arten;
  const char* const kArten[4] = {"Rundstahl", "Flachstahl", "sonstige", "allgemein"};
  for (int i = 0; i < 4; ++i) arten[i] = Choice_Entry{c, kArten[i]};
  Add_Choice_to_Area(area, 277, y + 44, arten, kFont, 11, 4, &r.Diagonale_Art, nullptr);
  Add_Choice_to_Area(area, 477, y + 44, Guete_Liste(), kFont, 11, kStahl_Gueten, &r.Diagonale_Guete, nullptr);
  y += 76;
  switch (r.Diagonale_Art) {
    case 0:
      Add_Text_to_Area(area, 270, y, "î", kFont, c, 0);
      Add_Float_to_Area(area, 300, y, &r.Rundstahl_d, "%5.1f", kFont, c, nullptr);
      Set_Item_Range(area, &kStahl_Bereiche.Rundstahl_d);
      Add_Text_to_Area(area, 370, y, "mm", kFont, c, 0);
      break;
    case 1:
      Add_Text_to_Area(area, 270, y, "h", kFont, c, 0);
      Add_Float_to_Area(area, 300, y, &r.Flachstahl_h, "%5.1f", kFont, c, nullptr);
      Set_Item_Range(area, &kStahl_Bereiche.Flachstahl_h);
      Add_Text_to_Area(area, 370, y, "mm", kFont, c, 0);
      Add_Text_to_Area(area, 420, y, "b", kFont, c, 0);
      Add_Float_to_Area(area, 450, y, &r.Flachstahl_b, "%5.1f", kFont, c, nullptr);
      Set_Item_Range(area, &kStahl_Bereiche.Flachstahl_b);
      Add_Text_to_Area(area, 520, y, "mm", kFont, c, 0);
      break;
    case 2:
      Profil_Auswahl(area, 277, y, &r.Diagonale_Profil);
      Add_QList_Beschreibung(area, r.Diagonale_Profil, 477, y - 5, 1);
      break;
    default:
      Add_Text_to_Area(area, 270, y, "A", kFont, c, 0);
      Add_Float_to_Area(area, 300, y, &r.Diagonale_A, "%6.2f", kFont, c, nullptr);
      Set_Item_Range(area, &kStahl_Bereiche.Diagonale_A);
      Add_Text_to_Area(area, 380, y, "cm²", kFont, c, 0);
      break;
  }
  Hoehe_Feld(area, 20, 270, 60, r);
}

void Fill_Stahlstuetze_Nachweis_Page(int area, Stahl_Daten& r) {
  g_seiten.nachweis = {};  // nothing of the previous fill is kept
  Clear_Area_Items(area);
  const bool ec = Get_Design_Code() != 0;
  const int c = Black();
  Add_Text_to_Area(area, 10, 20, ec ? "Nachweise nach EC3" : "Nachweise nach DIN 18800", kBold, c, 0);
  Add_Line_to_Area(area, 10, 30, 600, 30, c);
  Add_Check_Box_to_Area(area, 30, 50,
                        ec ? "Normalspannungsnachweis (EC3-1-1 6.2.1(5))" : "Normalspannungsnachweis (Gl. 33)",
                        kFont, c, &r.Normalspannungen, nullptr);
  Add_Check_Box_to_Area(area, 30, 75,
                        ec ? "Grenzwerte grenz (c/t) (EC3-1-1 Tabelle 5.2)" : "Grenzwerte grenz (b/t) (Tab. 12-14,15,18)",
                        kFont, c, &r.Grenz_ct, nullptr);
  Gamma_Texte(area, 110, r, ec);
  if (r.Normalspannungen != 0) {
    Add_Line_to_Area(area, 10, 150, 600, 150, c);
    Add_Check_Box_to_Area(area, 30, 170,
                          ec ? "Biegeknicknachweis nach EC3 Abs. 6.3.1.1" : "Biegeknicknachweis nach DIN 18800-2 Abs. 3.2.1",
                          kFont, c, &r.Biegeknicken, nullptr);
    if (r.Biegeknicken != 0) Knick_Block(area, 205, r, ec);
  }
  Update_Scrollable_Area(area);
}

void Fill_Stahlverband_Nachweis_Page(int area, Stahl_Daten& r) {
  g_seiten.nachweis = {};  // nothing of the previous fill is kept
  Clear_Area_Items(area);
  const bool ec = Get_Design_Code() != 0;
  const int c = Black();
  Add_Check_Box_to_Area(area, 30, 20, ec ? "Nachweise nach EC3 führen" : "Nachweise nach DIN 18800 führen", kBold, c,
                        &r.Nachweise, nullptr);
  if (r.Nachweise == 0) {
    Update_Scrollable_Area(area);
    return;
  }
  Add_Line_to_Area(area, 10, 32, 600, 32, c);
  int y = 55;
  if (ec) {
    Add_Option_to_Area(area, 30, y, "plastischer Querschnittsnachweis (EC3-1-1 6-2.1(6))", kFont, c, 1, &r.Nachweistyp,
                       nullptr);
    Add_Text_to_Area(area, 55, y + 18, "Teilschnittgrößenverfahren mit Umlagerung (Kindmann)", kFont, c, 0);
    Add_Option_to_Area(area, 30, y + 45, "elastischer Querschnittsnachweis (EC3-1-1 6.2.1(5))", kFont, c, 2,
                       &r.Nachweistyp, nullptr);
    Add_Check_Box_to_Area(area, 30, y + 75, "Grenzwerte grenz (c/t) (EC3-1-1 Tabelle 5.2)", kFont, c, &r.Grenz_ct,
                          nullptr);
    Gamma_Texte(area, y + 110, r, ec);
    y += 150;
  } else {
    Stahl_Seiten_State::Nachweis_Fuellung& fill = g_seiten.nachweis;
    fill.aktiv_plastisch = r.Nachweistyp == 1 ? 1 : 0;
    fill.aktiv_elastisch = r.Nachweistyp == 2 ? 1 : 0;
    fill.aktiv_varianten =
        fill.aktiv_elastisch && r.Normalspannungen && r.Schubspannungen && r.Vergleichsspannungen && r.Plastizierung
            ? 1
            : 0;
    const int c_el = fill.aktiv_elastisch ? c : Grey();
    const int c_var = fill.aktiv_varianten ? c : Grey();
    Add_Option_to_Area(area, 30, y, "plastischer Querschnittsnachweis (El. 757)", kFont, c, 1, &r.Nachweistyp, nullptr);
    Add_Text_to_Area(area, 55, y + 18, "Teilschnittgrößenverfahren mit Umlagerung (Kindmann)", kFont, c, 0);
    Add_Check_Box_to_Area(area, 55, y + 40, "Begrenzung der Grenzbiegemomente (El. 755)", kFont,
                          fill.aktiv_plastisch ? c : Grey(), &r.Begrenzung_Mpl, &fill.aktiv_plastisch);
    Add_Option_to_Area(area, 30, y + 70, "elastischer Querschnittsnachweis (El. 747)", kFont, c, 2, &r.Nachweistyp,
                       nullptr);
    Add_Check_Box_to_Area(area, 55, y + 92, "Normalspannungen (Gl. 33)", kFont, c_el, &r.Normalspannungen,
                          &fill.aktiv_elastisch);
    Add_Check_Box_to_Area(area, 55, y + 114, "Schubspannungen (Gl. 34)", kFont, c_el, &r.Schubspannungen,
                          &fill.aktiv_elastisch);
    Add_Check_Box_to_Area(area, 55, y + 136, "Vergleichsspannungen (Gl. 35)", kFont, c_el, &r.Vergleichsspannungen,
                          &fill.aktiv_elastisch);
    Add_Check_Box_to_Area(area, 55, y + 158, "Erlaubnis örtlich begrenzter Plastizierung", kFont, c_el,
                          &r.Plastizierung, &fill.aktiv_elastisch);
    Add_Check_Box_to_Area(area, 80, y + 180, "╠/╠        0.5 oder Í/Í        0.5 (El. 747)", kFont, c_var,
                          &r.Plastizierung_El747, &fill.aktiv_varianten);
    // σ/σR,d ≤ 0.5 and τ/τR,d ≤ 0.5: the label leaves eight blanks after
    // each σR and τR (x 101 … 156 and 241 … 296) for the index and the sign.
    Add_Text_to_Area(area, 102, y + 184, "R,d", kFont, c_var, 0);
    Add_Text_to_Area(area, 136, y + 180, "¾", kFont, c_var, 0);
    Add_Text_to_Area(area, 242, y + 184, "R,d", kFont, c_var, 0);
    Add_Text_to_Area(area, 276, y + 180, "¾", kFont, c_var, 0);
    Add_Check_Box_to_Area(area, 80, y + 202, "allgemein (El. 749)", kFont, c_var, &r.Plastizierung_El749,
                          &fill.aktiv_varianten);
    Add_Check_Box_to_Area(area, 80, y + 224, "für Stäbe mit   -Querschnitt (El. 750)", kFont, c_var,
                          &r.Plastizierung_El750, &fill.aktiv_varianten);
    Add_Text_to_Area(area, 185, y + 224, "I", kFont, c_var, 0);  // the last blank before "-Querschnitt" (x 171 … 191)
    Add_Check_Box_to_Area(area, 30, y + 252, "Grenzwerte grenz (b/t) (Tab. 12-14,15,18)", kFont, c, &r.Grenz_ct,
                          nullptr);
    Gamma_Texte(area, y + 285, r, ec);
    y += 320;
  }
  Add_Line_to_Area(area, 10, y, 600, y, c);
  Add_Text_to_Area(area, 30, y + 20, "nur für Stiele:", kBold, c, 0);
  Add_Check_Box_to_Area(area, 30, y + 45,
                        ec ? "Biegeknicknachweis nach EC3 Abs. 6.3.1.1" : "Biegeknicknachweis nach DIN 18800-2 Abs. 3.2.1",
                        kFont, c, &r.Biegeknicken, nullptr);
  if (r.Biegeknicken != 0) Knick_Block(area, y + 80, r, ec);
  Update_Scrollable_Area(area);
}

void Fill_Stahl_Material_Page(int area, Objekt_Eigenschaften& e) {
  if (e.Stuetze != 0) Fill_Stahlstuetze_Material_Page(area, e.Stahl);
  else Fill_Stahlverband_Material_Page(area, e.Stahl);
}

void Fill_Stahl_Nachweis_Page(int area, Objekt_Eigenschaften& e) {
  if (e.Stuetze != 0) Fill_Stahlstuetze_Nachweis_Page(area, e.Stahl);
  else Fill_Stahlverband_Nachweis_Page(area, e.Stahl);
}

void Set_Stahl_Page_Button(int material_page_kind, int code) {
  (material_page_kind == 0 ? g_seiten.button_verband : g_seiten.button_stuetze) = code;
}

}  // namespace kuvo
