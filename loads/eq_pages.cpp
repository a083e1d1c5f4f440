// Earthquake input page, results page "Nachtrag", the sheets of the site
// value, of the design spectra, of the explanations and of the place choice.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "common/textwidth.h"
#include "common/ttool.h"
#include "model/project_bereiche.h"
#include "common/widgets/viewarea.h"
#include "host/velkwin.h"
#include "loads/eq_auto.h"
#include "loads/eq_place.h"
#include "loads/eq_site.h"
#include "loads/eq_site_bereiche.h"
#include "loads/eq_spektrum.h"
#include "loads/storey_tables.h"
#include "loads/zimp.h"
#include "common/widgets/mainareas.h"
#include "model/project.h"
#include "model/project_settings.h"
#include "common/usermsg.h"

namespace kuvo {

namespace {

int Farbe(int r, int g, int b) { return Nearest_RGB_Color_(r, g, b); }
int Schwarz() { return Farbe(0, 0, 0); }
int Hintergrund() { return Farbe(255, 251, 240); }

struct Sheet_Place {
  bool placed = false;
  int cx = 0, cy = 0;
};

// Opens a modal sheet of w × h around the remembered centre.
void Open_Sheet(Sheet_Place& p, int w, int h, const char* title, int* x1, int* y1) {
  if (!p.placed) {
    p.cx = _NPIXEL_X / 2;
    p.cy = _NPIXEL_Y / 2;
    p.placed = true;
  }
  int a = p.cx - w / 2, b = p.cy - h / 2, c = a + w, d = b + h;
  Check_Prop_Sheet_Frames_(&a, &b, &c, &d);
  Define_Prop_Sheet_(a, b, c, d, 1, 0, title, 20, 1);
  Set_Prop_Sheet_Help_Topic_("ERDBEBEN");  // a sheet with a help button of its own names its topic after this
  *x1 = a;
  *y1 = b;
}

// A place found in the zone program's data base for the site value sheet.
struct Gefunden {
  bool da = false;
  std::string name, kreis, land;
  int zone = 0, untergrund = 0;
};

// The state of the earthquake page, its results page and its sheets. The
// flag every field points to, the pending buttons, the sheets' remembered
// positions, the place found, the name typed and the direction of the
// spectra survive; the *_Fill records belong to one fill of their page or
// sheet and start afresh with it (after the area lost its items).
struct Erdbeben_State {
  int active = 1;   // every field is editable; the view areas keep its address
  int pending = 0;  // button of the earthquake page, run at the next build
  // The ground classes, coloured by each fill of the page.
  Choice_Entry baugrund[3] = {{0, " A"}, {0, " B"}, {0, " C"}};
  Sheet_Place erlaeuterungen_place, sapr_place, spektren_place, auswahl_place;
  struct Page_Fill {
    std::string sapr_text;  // the site value as shown on the page
    int inaktiv[4] = {};    // the oscillator's values typed or automatic
  } page;
  struct Nachtrag_Fill {
    std::string t[64];  // value texts, kept while the page is shown
  } nachtrag;
  // Site value sheet.
  int sapr_pending = 0;
  Gefunden gefunden;
  char ort_buffer[Text_Field_Bytes(kSaPR_Ort_Zeichen)] = {};  // a stored name whole
  struct Sapr_Fill {
    int koord_aktiv = 0;
    char wert[40] = {};
  } sapr;
  // Sheet of the design spectra.
  int richtung = 0;
  struct Spektren_Fill {
    char koord[80] = {};
  } spektren;
  // Choice among several places: the postcodes shown.
  std::vector<std::string> plz;
};

// Process state: the pages' fields point into it while they are shown.
Erdbeben_State g_eq;

void Close_Sheet(Sheet_Place& p, int area) {
  int dx = 0, dy = 0;
  Inquire_Prop_Sheet_Displacement_(&dx, &dy);
  p.cx += dx;
  p.cy += dy;
  if (area >= 0) Release_Scrollable_Area(area);
  Undefine_Prop_Sheet_();
}

// The row "Verhaltensbeiwerte" with the fields q_x and q_y (the index of q
// in the small font below its base line); q_text is the page's "q   =".
void Add_Verhaltensbeiwerte(int area, int y, Extraloads_Daten& e, const char* q_text) {
  const int black = Schwarz();
  Add_Text_to_Area(area, 30, y, "Verhaltensbeiwerte", 4099, black, 0);
  Add_Text_to_Area(area, 180, y, q_text, 4099, black, 0);
  Add_Text_to_Area(area, 188, y + 4, "x", 4101, black, 0);
  Add_Float_to_Area(area, 232, y, &e.q_x, "%5.2f", 4099, black, &g_eq.active);
  Set_Item_Range(area, &extraloads_bereich::kQ_Verhalten);
  Add_Text_to_Area(area, 300, y, q_text, 4099, black, 0);
  Add_Text_to_Area(area, 308, y + 4, "y", 4101, black, 0);
  Add_Float_to_Area(area, 352, y, &e.q_y, "%5.2f", 4099, black, &g_eq.active);
  Set_Item_Range(area, &extraloads_bereich::kQ_Verhalten);
}

// The buttons of the earthquake page are the rows 258 + 32·k of the tool
// strip (32 x 32, four cells); the caption stands beside, one or two lines.
constexpr int kTools_EQ_Row = 258;

void Add_Button_with_Text(int area, int x, int y, int k, const char* text, int code) {
  Add_Button_to_Area(area, x, y, 32, 32, "Kaspo-Tools.bmp", kTools_EQ_Row + 32 * k, Hintergrund(), 18, nullptr,
                     code, &g_eq.pending, &g_eq.active);
  const std::string s = text;
  const std::size_t nl = s.find('\n');
  if (nl == std::string::npos) {
    Add_Text_to_Area(area, x + 40, y + 21, text, 4099, Schwarz(), 0);
  } else {
    Add_Text_to_Area(area, x + 40, y + 14, s.substr(0, nl).c_str(), 4099, Schwarz(), 0);
    Add_Text_to_Area(area, x + 40, y + 29, s.substr(nl + 1).c_str(), 4099, Schwarz(), 0);
  }
}

const Choice_Entry kZonen[] = {{0, " 1"}, {0, " 2"}, {0, " 3"}};
const Choice_Entry kUntergrund[] = {{0, " R"}, {0, " T"}, {0, " S"}};
const Choice_Entry kBedeutung[] = {{0, " I"}, {0, " II"}, {0, " III"}, {0, " IV"}};
}  // namespace

// ---------------------------------------------------------------------------
// Explanations

void Show_Erlaeuterungen(int topic) {
  Sheet_Place& place = g_eq.erlaeuterungen_place;
  int w = 0, h = 0;
  switch (topic) {
    case 2: w = 480, h = 231; break;
    case 3: w = 530, h = 240; break;
    case 4: w = 530, h = 235; break;
    case 5: w = 405, h = 195; break;
    default: return;
  }
  static const char* const t2[] = {
      "DIN 4149:2005-04 wie auch DIN EN 1998-1/NA:2011-01 (EC8/Deutschland)",
      "unterscheiden zwischen den Baugrundklassen A, B und C:", "A",
      "Unverwitterte (bergfrische) Festgesteine mit hoher Festigkeit.", "B",
      "Mäßig verwitterte Festgesteine bzw. Festgesteine mit geringerer Festigkeit oder",
      "grobkörnige (rollige) bzw. gemischtkörnige Lockergesteine mit hohen Reibungs-",
      "eigenschaften in dichter Lagerung bzw. in fester Konsistenz (z. B. glazial ",
      "vorbelastete Lockergesteine).", "C",
      "Stark bis völlig verwitterte Festgesteine oder grobkörnige (rollige) bzw. gemischt-",
      "körnige Lockergesteine in mitteldichter Lagerung bzw. in mindestens steifer Konsistenz",
      "oder feinkörnige (bindige) Lockergesteine in mindestens steifer Konsistenz.", nullptr};
  static const char* const t3[] = {
      "DIN 4149:2005-04 wie auch DIN EN 1998-1/NA:2011-01 (Eurocode/Deutschland)",
      "unterscheiden zwischen den Bedeutungskategorien I, II, III und IV:", "I",
      "Bauwerke von geringer Bedeutung für die öffentliche Sicherheit, z. B. landwirtschaftliche Bauten",
      "II", "Gewöhnliche Bauten, die nicht zu den anderen Kategorien gehören, z. B. Wohngebäude", "III",
      "Bauwerke, deren Widerstandsfähigkeit gegen Erdbeben im Hinblick auf die mit einem Einsturz",
      "verbundenen Folgen wichtig ist, z. B. große Wohnanlagen, Verwaltungsgebäude, Schulen,",
      "Versammlungshallen, kulturelle Einrichtungen, Kaufhäuser usw.", "IV",
      "Bauwerke, deren Unversehrtheit im Erdbebenfall von Bedeutung für den Schutz der Allgemein-",
      "heit ist, z. B. Krankenhäuser, wichtige Einrichtungen des Katastrophenschutzes und der",
      " Sicherheitskräfte, Feuerwehrhäuser usw.", nullptr};
  static const char* const t4[] = {
      "DIN 4149:2005-04 [3.1] und [7.1(2)], DIN EN 1998-1/NA:2011-01 (NDP zu 3.2.2.5(4)P:",
      "Der Verhaltensbeiwert wird bei der Bemessung zur Reduzierung der vereinfachend",
      "durch lineare Berechnung ermittelten Erdbebeneinwirkungen verwendet, um günstig",
      "wirkende dissipative Effekte abhängig von dem verwendeten Baustoff, dem Trag-",
      "system und der konstruktiven Ausbildung zu berücksichtigen.",
      "Die maßgebenden Verhaltensbeiwerte sind material-, bauwerks- und konstruktions-",
      "abhängig und können den Abschnitten 8 bis 12 der DIN 4149:2005-04 entnommen",
      "werden. Bauartunabhängig darf der Tragfähigkeitsnachweis für die seismische",
      "Lastkombination (...) mit dem Verhaltensbeiwert q = 1,0 (...) geführt werden.", nullptr};
  static const char* const t5[] = {
      "Wenn auf dieser Seite die lotrechten Lasten aus Eigengewicht,",
      "Verkehr, Schnee etc. verändert wurden, so müssen die hiervon",
      "abhängigen automatisch ermittelten Imperfektions- bzw.",
      "Erdbebenlasten ggf. aktualisiert werden, um sicherzustellen,",
      "dass die Tabelleninhalte die korrekten Zahlenwerte ausweisen.",
      "Beim Wechsel in das Register \"Nachweise\" wird die erforderliche",
      "Aktualisierung automatisch durchgeführt.", nullptr};
  const char* const* lines = topic == 2 ? t2 : topic == 3 ? t3 : topic == 4 ? t4 : t5;
  // Font, cell width and line pitch of each line (the host's raster fonts
  // are monospaced): head lines 0x41003, class letters 0x21004, descriptions
  // 0x41006. The sheet grows beyond its usual size where the host's fonts
  // need more room, so that no line is cut off.
  struct Zeile {
    const char* text;
    int font, zelle, abstand;  // abstand: from the base line above
  };
  std::vector<Zeile> zeilen;
  int breite = 0, hoehe = 0;
  for (int i = 0; lines[i] != nullptr; ++i) {
    const bool letter = (topic == 2 || topic == 3) && i >= 2 && std::strlen(lines[i]) <= 3;
    Zeile z{lines[i], 0x41003, 8, 16};
    if (topic == 2 || topic == 3) {
      if (letter) z = {lines[i], 0x21004, 10, 22};
      else if (i >= 2) z = {lines[i], 0x41006, 6, 13};
    }
    int zeichen = 0;
    for (const char* c = lines[i]; *c != 0; ++c)
      if ((static_cast<unsigned char>(*c) & 0xC0) != 0x80) ++zeichen;  // UTF-8 characters
    breite = std::max(breite, 10 + zeichen * z.zelle);
    zeilen.push_back(z);
    hoehe += z.abstand;
  }
  w = std::max(w, breite + 30);
  h = std::max(h, hoehe + 50);
  int x1 = 0, y1 = 0;
  Open_Sheet(place, w, h, "Erläuterungen", &x1, &y1);
  Set_Windows_Close_Button_(9);
  const int area = Create_Scrollable_Area(x1 + 5, y1 + 30, x1 + w - 5, y1 + h - 5, 0, 1);
  int y = 0;
  for (const Zeile& z : zeilen) {
    y += z.abstand;
    Add_Text_to_Area(area, 10, y, z.text, z.font, Schwarz(), 0);
  }
  Update_Scrollable_Area(area);
  Activate_Prop_Sheet_();
  Edit_Prop_Sheet_();
  Close_Sheet(place, area);
}

// ---------------------------------------------------------------------------
// Earthquake page

namespace {

// The colours of the earthquake page.
struct Page_Colours {
  int black, red, box, grey;
};

// Runs the button pressed at the last build (automatic mode only).
void Run_Pending_Button(int pending, const Extraloads_Daten& e) {
  if (e.EQ_Modus != 2) return;
  switch (pending) {
    case 1: Start_ZIMP(); break;
    case 2: Show_Erlaeuterungen(2); break;
    case 3: Show_Erlaeuterungen(3); break;
    case 4: Show_Erlaeuterungen(4); break;
    case 5: Show_Bemessungsspektren(); break;
    case 6: Edit_SaPR(); break;
    default: break;
  }
}

// Manual mode: the number of earthquake load cases, their superposition and
// sign, and the storey rows of the loads.
void Draw_Manual_Loads(int area, Extraloads_Daten& e, const Page_Colours& c, int y) {
  Add_Text_to_Area(area, 30, y + 16, "Anzahl:", 4099, c.black, 0);
  Add_Float_to_Area(area, 110, y + 16, &e.Anzahl_EQ, "%2.0f", 4099, c.black, &g_eq.active);
  Set_Item_Range(area, &extraloads_bereich::kAnzahl);
  Set_Item_Whole_Number(area);
  y += 30;
  if (e.Anzahl_EQ > 1.0) {
    y = Add_Superposition_Box(area, y, &e.Ueberlagerung_EQ, &g_eq.active);
    Add_Box_to_Area(area, 20, y, 470, y + 28, c.box);
    Add_Text_to_Area(area, 30, y + 19, "Vorzeichen:", 4099, c.black, 0);
    Add_Check_Box_to_Area(area, 200, y + 19, "alternierend", 4099, c.black, &e.EQ_alternierend, &g_eq.active);
    y += 34;
  }
  // The earthquake rows keep h as typed.
  if (e.Anzahl_EQ > 0.0)
    Add_Geschosslast_Rows(area, y, e.EQ_Tabelle, Geschosslast_Rows_in_Use(e.Anzahl_EQ), &g_eq.active);
}

// Automatic mode: the site's choices (zone under DIN 4149, subsoil, ground
// class, importance class) and the buttons of the explanations; returns the
// line below the buttons.
int Draw_Site_Choices(int area, Extraloads_Daten& e, const Page_Colours& c, bool din, int y) {
  Add_Picture_to_Area(area, din ? "EarthquakeAuto.bmp" : "EarthquakeAutoNew.bmp", 20, y, 470, y + 60,
                      Hintergrund());
  y += 84;  // base line of the first choice
  if (din) {
    Add_Text_to_Area(area, 30, y, "Erdbebenzone", 4099, c.black, 0);
    Add_Choice_to_Area(area, 226, y, kZonen, 4099, 4, 3, &e.EQ_Zone, &g_eq.active);
    y += 24;
  }
  Add_Text_to_Area(area, 30, y, "geol. Untergrundklasse", 4099, c.black, 0);
  Add_Choice_to_Area(area, 226, y, kUntergrund, 4099, 4, 3, &e.EQ_Untergrund, &g_eq.active);
  y += 24;
  Add_Text_to_Area(area, 30, y, "Baugrundklasse", 4099, c.black, 0);
  Add_Choice_to_Area(area, 226, y, g_eq.baugrund, 4099, 4, 3, &e.EQ_Baugrund, &g_eq.active);
  y += 24;
  Add_Text_to_Area(area, 30, y, "Bedeutungskategorie", 4099, c.black, 0);
  Add_Choice_to_Area(area, 226, y, kBedeutung, 4099, 4, 4, &e.EQ_Bedeutung, &g_eq.active);
  y += 16;  // top of the buttons
  Add_Button_with_Text(area, 30, y, 0, din ? "Werte bei\n7R-ZIMP erfragen" : "Wert bei\n7R-ZIMP erfragen", 1);
  Add_Button_with_Text(area, 250, y, 1, "Baugrundklassen", 2);
  y += 38;
  Add_Button_with_Text(area, 30, y, 2, "Bedeutungskategorien", 3);
  if (din) Add_Button_with_Text(area, 250, y, 3, "Verhaltensbeiwerte", 4);
  return y + 38;
}

// The box "Erdbebennachweis ist nicht erforderlich" with its two options;
// returns the line below it.
int Draw_Not_Required_Box(int area, Extraloads_Daten& e, const Page_Colours& c, int y) {
  Add_Box_to_Area(area, 20, y, 470, y + 84, Farbe(243, 252, 237));
  Add_Line_to_Area(area, 20, y, 470, y, c.grey);
  Add_Line_to_Area(area, 20, y + 84, 470, y + 84, c.grey);
  Add_Line_to_Area(area, 20, y, 20, y + 84, c.grey);
  Add_Line_to_Area(area, 470, y, 470, y + 84, c.grey);
  Add_Text_to_Area(area, 30, y + 18, "Erdbebennachweis ist nicht erforderlich", 0x10000 | 4099, c.black, 0);
  Add_Text_to_Area(area, 30, y + 34, "siehe: DIN EN 1998-1/NA:2021-07 NDP zu 3.2.1(5)P", 4099, c.black, 0);
  Add_Option_to_Area(area, 50, y + 56, "Erdbebennachweis trotzdem führen", 4099, c.black, 1,
                     &e.EQ_nicht_erforderlich, &g_eq.active);
  Add_Option_to_Area(area, 50, y + 76, "Meldung in Druckliste aufnehmen", 4099, c.black, 2,
                     &e.EQ_nicht_erforderlich, &g_eq.active);
  y += 90;
  if (e.EQ_nicht_erforderlich == 1) {
    Add_Picture_to_Area(area, "EarthquakeAutoNew0.bmp", 20, y, 470, y + 40, Hintergrund());
    y += 46;
  }
  return y;
}

// The spectrum's values: under DIN 4149 the behaviour factors and the button
// of the design spectra; under EC 8 the site's spectral acceleration S_aP,R
// with its button, the note that no proof is required where that holds, and
// then the spectra and behaviour factors. Returns the next line.
int Draw_Spectrum_Values(int area, Extraloads_Daten& e, const Page_Colours& c, bool din, bool not_required,
                         int y) {
  if (din) {
    y += 18;
    Add_Verhaltensbeiwerte(area, y, e, "q   =");
    y += 14;
    Add_Button_with_Text(area, 30, y, 4, "Bemessungsspektren\nanzeigen", 5);
    return y + 40;
  }
  y += 18;
  if (Get_SaPR_Daten().SaPR == 0.0)
    g_eq.page.sapr_text = "???";
  else {
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.5f m/s²", Get_SaPR_Daten().SaPR);
    g_eq.page.sapr_text = buf;
  }
  const std::string& sapr_text = g_eq.page.sapr_text;
  Add_Text_to_Area(area, 30, y, "S", 4099, c.black, 0);
  Add_Text_to_Area(area, 38, y + 4, "aP,R", 4101, c.black, 0);
  Add_Text_to_Area(area, 72, y, "=", 4099, c.black, 0);
  Add_Text_to_Area(area, 88, y, sapr_text.c_str(), 4099 | kFontBold, sapr_text == "???" ? c.red : c.black, 0);
  Add_Button_with_Text(area, 250, y - 20, 5, "spektrale Antwortbeschleunigung\nermitteln/aktualisieren", 6);
  y += 26;  // top of what follows
  if (not_required) y = Draw_Not_Required_Box(area, e, c, y);
  if (e.EQ_nicht_erforderlich == 1) {
    Add_Button_with_Text(area, 30, y, 4, "Bemessungsspektren\nanzeigen", 5);
    y += 52;
    Add_Verhaltensbeiwerte(area, y, e, "q   = ");
    y += 14;
  }
  return y;
}

// The options of the combination of the horizontal components and the note
// where the result of the calculation is shown; returns the next line.
int Draw_Combination(int area, Extraloads_Daten& e, const Page_Colours& c, bool din, int y) {
  y += 22;
  Add_Text_to_Area(area, 30, y, "Kombination der Horizontalkomponenten:", 0x10000 | 4099, c.black, 0);
  y += 22;
  Add_Option_to_Area(area, 50, y, "kombinieren", 4099, c.black, 1, &e.EQ_Kombination, &g_eq.active);
  Add_Text_to_Area(area, 220, y,
                   din ? "gemäß DIN 4149 Abs. 6.2.4.1 (3)" : "gemäß DIN EN 1998-1:2010-12, Abs. 4.3.3.5.1.", 4099,
                   c.grey, 0);
  y += 20;
  Add_Option_to_Area(area, 50, y, "nicht kombinieren", 4099, c.black, 2, &e.EQ_Kombination, &g_eq.active);
  Add_Text_to_Area(area, 220, y, din ? "gemäß DIN 4149 Abs. 6.2.4.1 (5)" : "gemäß DIN EN 1998-1/NA:2021-07 NA.D.5",
                   4099, c.grey, 0);
  y += 26;
  Add_Text_to_Area(area, 30, y,
                   "Die Berechnung der Ersatzlasten erfolgt im Rechenlauf. Das Ergebnis der Berechnung", 4099,
                   c.black, 0);
  Add_Text_to_Area(area, 30, y + 16,
                   "kann im Register \"Nachweise\" unter der Überschrift \"Nachtrag\" eingesehen werden.", 4099,
                   c.black, 0);
  Add_Text_to_Area(area, 30, y + 32, "Überprüfen Sie dort auch ggf. Warnungen und Statusmeldungen!", 4099,
                   c.black, 0);
  return y + 32;
}

// The single-mass oscillator: its heading with the building's height, and
// (when the proof is carried out) its four values M, EI_x, EI_y and h_i, each
// typed or taken automatically, beside the sketch.
void Draw_Oscillator(int area, Extraloads_Daten& e, const Page_Colours& c, int y) {
  Add_Text_to_Area(area, 30, y, "Idealisiertes Schwingungssystem: Einmassenschwinger", 0x10000 | 4099, c.black, 0);
  Add_Text_to_Area(area, 30, y + 16, "Ermittlung der Ersatzlasten nach dem vereinfachten Antwortspektrenverfahren",
                   4099, c.black, 0);
  char hoehe[80];
  std::snprintf(hoehe, sizeof hoehe, "Gesamthöhe des Gebäudes ab OK Fundament: %.2f m", e.Gesamthoehe);
  Add_Text_to_Area(area, 30, y + 34, hoehe, 4099, c.black, 0);
  y += 46;  // top of the oscillator block
  if (e.EQ_nicht_erforderlich != 1) return;
  // The oscillator sketch stands right of its four values.
  Add_Picture_to_Area(area, "DynaSingleMass.bmp", 340, y, 490, y + 99, Hintergrund());
  double* werte[4] = {&e.M, &e.EI_x, &e.EI_y, &e.h_i};
  static const char* const namen[4] = {"Masse M [t]", "Steifigkeit EI", "Steifigkeit EI", "Höhe h"};
  static const char* const index[4] = {"", "x", "y", "i"};
  static const char* const einheit[4] = {"", "[MNm²]", "[MNm²]", "[m]"};
  static const char* const formate[4] = {"%9.0f", "%9.0f", "%9.0f", "%9.2f"};
  static const Field_Range* const bereiche[4] = {&extraloads_bereich::kMasse, &extraloads_bereich::kEI,
                                                 &extraloads_bereich::kEI, &extraloads_bereich::kH_i};
  int* inaktiv = g_eq.page.inaktiv;
  int b = y + 22;  // base line of the first value
  for (int i = 0; i < 4; ++i, b += 24) {
    inaktiv[i] = e.EQ_Automatisch[static_cast<std::size_t>(i)] == 1 ? 0 : 1;
    Add_Check_Box_to_Area(area, 50, b, "   ", 4099, c.black, &e.EQ_Automatisch[static_cast<std::size_t>(i)],
                          &g_eq.active);
    Add_Text_to_Area(area, 60, b, namen[i], 4099, c.black, 0);
    if (index[i][0] != 0) {
      // The subscript right behind its symbol ("EI", "h"), the unit after it.
      const int index_x = 60 + Get_Font_Text_Width(namen[i], 4099);
      Add_Text_to_Area(area, index_x, b + 4, index[i], 4101, c.black, 0);
      Add_Text_to_Area(area, index_x + 10, b, einheit[i], 4099, c.black, 0);
    }
    Add_Float_to_Area(area, 250, b, werte[i], formate[i], 4099, c.black, &inaktiv[i]);
    Set_Item_Range(area, bereiche[i]);
    Set_Item_Inactive_Text(area, "automatisch");
  }
}

}  // namespace

// The earthquake page: the mode (none, manual, automatic) and the fields of
// the mode chosen.
void Fill_Erdbeben_Page() {
  const int area = Get_Main_Graphic_Area();
  Extraloads_Daten& e = Extraloads();
  Page_Colours c{};
  c.black = Schwarz();
  c.red = Farbe(255, 0, 0);
  c.box = Farbe(208, 233, 197);
  c.grey = Farbe(110, 110, 110);
  const bool din = Get_Design_Code() == 0;
  // Pending button of the last build.
  const int pending = g_eq.pending;
  g_eq.pending = 0;
  Run_Pending_Button(pending, e);
  const Erdbeben_Page_Zustand z = Apply_Erdbeben_Page_Rules();
  for (int i = 0; i < 3; ++i) g_eq.baugrund[i].colour = z.Baugrund_rot[static_cast<std::size_t>(i)] ? c.red : c.black;
  Clear_Area_Items(area);
  g_eq.page = {};
  // Item positions are base lines of the texts.
  Add_Mode_Picture_to_Area(area, "Earthquake.bmp", e.EQ_Modus == 1);
  Add_Option_to_Area(area, 50, 156, "keine", 4099, c.black, 0, &e.EQ_Modus, &g_eq.active);
  Add_Option_to_Area(area, 150, 156, "manuell", 4099, c.black, 1, &e.EQ_Modus, &g_eq.active);
  Add_Option_to_Area(area, 270, 156, "automatisch", 4099, c.black, 2, &e.EQ_Modus, &g_eq.active);
  int y = e.EQ_Modus == 1 ? 210 : 170;  // top of what follows the picture
  if (e.EQ_Modus == 1) {
    Draw_Manual_Loads(area, e, c, y);
  } else if (e.EQ_Modus == 2) {
    y = Draw_Site_Choices(area, e, c, din, y);
    y = Draw_Spectrum_Values(area, e, c, din, z.Hinweis_nicht_erforderlich, y);
    if (e.EQ_nicht_erforderlich == 1) y = Draw_Combination(area, e, c, din, y);
    Draw_Oscillator(area, e, c, y + 30);
  }
  Update_Scrollable_Area(area);
}

// ---------------------------------------------------------------------------
// Results page "Nachtrag"

void Fill_Erdbeben_Result_Page(int area, const Splitting_Kennwerte& k) {
  Extraloads_Daten& e = Extraloads();
  Clear_Area_Items(area);
  g_eq.nachtrag = {};
  if (e.EQ_Modus != 2) {
    Update_Scrollable_Area(area);
    return;
  }
  Set_EQ_Spektrum_Parameter();
  const EQ_Schwinger_Eingabe in = Get_EQ_Schwinger_Eingabe(k);
  const EQ_Schwinger_Werte w = Calc_EQ_Schwinger(in, true);
  const int black = Schwarz();
  if (w.fehler != EQF_OK) {
    Add_Picture_to_Area(area, "Error.bmp", 150, 100, 450, 380, -1);
    int y = 400;
    for (const char* line : EQ_Fehler_Text(w.fehler))
      if (line[0] != 0) {
        Add_Text_to_Area(area, 190, y, line, 4099, black, 0);
        y += 16;
      }
    Update_Scrollable_Area(area);
    return;
  }
  Add_Picture_to_Area(area, e.EQ_Kombination == 1 ? "DynaSingleEcho.bmp" : "DynaSingleEcho2.bmp", 20, 5, 695,
                      595, -1);
  std::string* t = g_eq.nachtrag.t;
  int n = 0;
  auto put = [&](int x, int y, const char* fmt, double v, int style) {
    char buf[64];
    std::snprintf(buf, sizeof buf, fmt, v);
    t[n] = buf;
    Add_Text_to_Area(area, x, y, t[n].c_str(), 4099 | style, black, 0);
    ++n;
  };
  // Places of the values on the picture (its rows and columns plus 20, 5;
  // tools/make_eq_bitmaps.py draws the labels at the same rows).
  constexpr int kWert_X = 460;                       // single values
  constexpr int kZeile1[5] = {53, 71, 89, 107, 125};  // heights, M', M, h_i
  constexpr int kSpalte[2] = {420, 560};              // x and y direction
  constexpr int kZeile2 = 185, kZeile3 = 369, kSchritt = 18;
  put(kWert_X, kZeile1[0], "%.2f m,", in.h_o, kFontShadowLight);
  put(kWert_X + 70, kZeile1[0], "%.2f m,", in.h_G, kFontShadowLight);
  put(kWert_X + 140, kZeile1[0], "%.2f m,", w.h - in.h_o - in.h_G, kFontShadowLight);
  put(kWert_X, kZeile1[1], "%.2f m", w.h, kFontShadowLight);
  put(kWert_X, kZeile1[2], "%.1f t", w.M_strich, kFontShadowLight);
  put(kWert_X, kZeile1[3], "%.1f t", w.M, kFontShadow);
  put(kWert_X, kZeile1[4], "%.2f m", w.h_i, kFontShadowLight);
  for (int d = 0; d < 2; ++d) {
    const int x = kSpalte[d];
    put(x, kZeile2, "%11.5g /MNm", w.delta[d] * 1000.0, kFontShadowLight);
    put(x, kZeile2 + kSchritt, "%.0f MNm²", w.EI[d], kFontShadowLight);
    put(x, kZeile2 + 2 * kSchritt, "%.0f kN/m", w.K[d], kFontShadow);
    put(x, kZeile2 + 3 * kSchritt, "%.2f", w.omega[d], kFontShadowLight);
    put(x, kZeile2 + 4 * kSchritt, "%.4f", w.T1[d], kFontShadowLight);
    put(x, kZeile2 + 5 * kSchritt, "%.4f", w.Sd[d], kFontShadowLight);
    put(x, kZeile2 + 6 * kSchritt, "%.2f", w.Fb[d], kFontShadowLight);
    put(x, kZeile2 + 7 * kSchritt, "%.2f", w.F[d], kFontShadow);
    put(x, kZeile3, "%.2f m", w.e0[d], kFontShadowLight);
    put(x, kZeile3 + kSchritt, "%.2f m", w.e1[d], kFontShadowLight);
    put(x, kZeile3 + 2 * kSchritt, "%.2f m", w.e2[d], kFontShadowLight);
    put(x, kZeile3 + 3 * kSchritt, "%.2f m", w.emin[d], kFontShadowLight);
    put(x, kZeile3 + 4 * kSchritt, "%.2f m", w.emax[d], kFontShadowLight);
    put(x, kZeile3 + 5 * kSchritt, "%.2f m", w.p1[d], kFontShadow);
    put(x, kZeile3 + 6 * kSchritt, "%.2f m", w.p2[d], kFontShadow);
  }
  // "*)" beside each value the user gave (switch "automatisch" off), in
  // the order of the switches: M, EI_x, EI_y, h_i.
  const int stern_x[4] = {kWert_X + 72, kSpalte[0] + 100, kSpalte[1] + 100, kWert_X + 72};
  const int stern_y[4] = {kZeile1[3], kZeile2 + kSchritt, kZeile2 + kSchritt, kZeile1[4]};
  bool vorgegeben = false;
  for (int i = 0; i < 4; ++i)
    if (in.automatisch[static_cast<std::size_t>(i)] == 0) {
      vorgegeben = true;
      Add_Text_to_Area(area, stern_x[i], stern_y[i], "*)", 4102 | kFontShadowLight, black, 0);
    }
  if (vorgegeben) {
    Add_Text_to_Area(area, 580, kZeile1[3], "*) vom Anwender", 4102 | kFontShadowLight, black, 0);
    Add_Text_to_Area(area, 580, kZeile1[3] + 14, "direkt vorgegeben", 4102 | kFontShadowLight, black, 0);
  }
  if (w.warnung_4TC) {
    const int red = Farbe(255, 0, 0);
    Add_Text_to_Area(area, 40, 520, "WARNUNG:", 4100 | kFontShadow, red, 0);
    Add_Text_to_Area(area, 40, 536, "Die Anwendung des vereinfachten Antwortspektrenverfahrens", 4102 | kFontShadowLight, red, 0);
    Add_Text_to_Area(area, 40, 550, "ist nur zulässig, wenn die berechneten Schwingungsperioden", 4102 | kFontShadowLight, red, 0);
    Add_Text_to_Area(area, 40, 564, "kleiner als 4 Tc sind (siehe Bemessungsspektrum). Dies ist", 4102 | kFontShadowLight, red, 0);
    Add_Text_to_Area(area, 40, 578, "im vorliegenden Fall nicht gegeben.", 4102 | kFontShadowLight, red, 0);
  }
  Update_Scrollable_Area(area);
}

// ---------------------------------------------------------------------------
// Site value sheet

void Draw_SaPR_Karte(int x1, int y1, int x2, int y2, void*) {
  pxDrawTransparentDIB_("SapR-Frame.bmp", x1, y1, x2, y2, 201, -1, 255, 255, 255);
}

void Draw_SaPR_Marke(int x1, int y1, int x2, int y2, void*) {
  const SaPR_Daten& d = Get_SaPR_Daten();
  int px = 0, py = 0;
  if (!Calc_SaPR_Marke(Get_SaPR_Gitter(), d.SaPR_x, d.SaPR_y, x1, y1, x2, y2, &px, &py)) return;
  pxFgc_(Nearest_RGB_Color_(255, 0, 0));
  pxLine_(px, y1, px, py - 2);
  pxLine_(px, py + 2, px, y2);
  pxLine_(x1, py, px - 2, py);
  pxLine_(px + 2, py, x2, py);
  pxLine_(px - 1, py - 2, px + 1, py - 2);
  pxLine_(px - 1, py + 2, px + 1, py + 2);
  pxLine_(px - 2, py - 1, px - 2, py + 1);
  pxLine_(px + 2, py - 1, px + 2, py + 1);
}

// The sheet's pending button: 3 searches the typed place in the zone
// program's data and takes its coordinates, 2 opens the help; answers 1
// for 1 ("bestätigen und übernehmen"), which closes the sheet.
int Take_SaPR_Pending(SaPR_Daten& s) {
  const int pending = g_eq.sapr_pending;
  g_eq.sapr_pending = 0;
  switch (pending) {
    case 3: {
      s.SaPR_Ort = std::string(g_eq.ort_buffer);
      std::string name, kreis, land;
      int a = 0, b = 0;
      double c = 0, d = 0;
      if (Search_ZIMP_Ort(s.SaPR_Ort, name, kreis, land, a, b, c, d) == 1) {
        g_eq.gefunden = {true, name, kreis, land, (a >= 0 && a <= 6) ? a : 0, (b >= 0 && b <= 5) ? b : 0};
        Take_SaPR_Ort(c, d);
      }
      break;
    }
    case 2: Helpview_("EQ2021_SapR"); break;
    case 1: return 1;
    default: break;
  }
  return 0;
}

// The map with the site's mark, its source, the heading and the method.
void Add_SaPR_Heading(int area, SaPR_Daten& s, int black) {
  // The map item is 300 x 399 pixels.
  Add_Custom_Item_to_Area(area, 20, 20, 319, 418, nullptr, &Draw_SaPR_Karte);
  if (s.SaPR_Methode != 3) Add_Custom_Item_to_Area(area, 20, 20, 319, 418, nullptr, &Draw_SaPR_Marke);
  Add_Text_to_Area(area, 20, 436, "Quelle: DIN EN 1998-1/NA (Juli 2021)   -   Datei: SapR.csv", 4096,
                   Farbe(100, 100, 100), 0);
  // The right column has room for 33 characters: the two lines of the
  // heading are broken into three. The index "ap,R" stands right after its
  // "S", 2 pixels lower, "-Wertes" after it; the lines below keep clear of
  // the index.
  Add_Text_to_Area(area, 340, 34, "Ermittlung des S", 4099, black, 0);
  const int index_x = 340 + Get_Font_Text_Width("Ermittlung des S", 4099) + 1;
  Add_Text_to_Area(area, index_x, 36, "ap,R", 4101, black, 0);
  Add_Text_to_Area(area, index_x + Get_Font_Text_Width("ap,R", 4101) + 1, 34, "-Wertes", 4099, black, 0);
  Add_Text_to_Area(area, 340, 52, "in Abhängigkeit des Längen- und", 4099, black, 0);
  Add_Text_to_Area(area, 340, 68, "Breitengrades des Baugebietes.", 4099, black, 0);
  static const Choice_Entry methoden[] = {{0, "Ortsname in 7R-ZIMP suchen"},
                                          {0, "Google-Earth-Koordinaten"},
                                          {0, "Direkteingabe (Koordinaten)"},
                                          {0, "Direkteingabe (Ergebnis)"}};
  Add_Text_to_Area(area, 340, 94, "Methode:", 4099, black, 0);
  Add_Choice_to_Area(area, 344, 118, methoden, 4099, 15, 4, &s.SaPR_Methode, &g_eq.active);
}

// Method 0: the place's name, the search button and what it found; the
// next free line.
int Add_SaPR_Ort_Suche(int area, int y, int black) {
  Add_Text_to_Area(area, 340, y + 14, "Ort:", 4099, black, 0);
  Add_Text_Field_to_Area(area, 380, y + 14, g_eq.ort_buffer, kSaPR_Ort_Feld, 4099, black, &g_eq.active);
  y += 28;
  Add_Button_to_Area(area, 340, y, 32, 32, "SapR-Func.bmp", 0, Hintergrund(), 18, nullptr, 3, &g_eq.sapr_pending,
                     &g_eq.active);
  Add_Text_to_Area(area, 380, y + 7, "Ort in der 7R-ZIMP", 4099, black, 0);
  Add_Text_to_Area(area, 380, y + 21, "Datenbasis suchen,", 4099, black, 0);
  Add_Text_to_Area(area, 380, y + 35, "Koordinaten übernehmen", 4099, black, 0);
  y += 50;
  if (g_eq.gefunden.da) {
    static const char* const zonen[] = {"unbekannt", "keine", "Zone 0", "Zone 1", "Zone 2", "Zone 3", "gemischt"};
    static const char* const klassen[] = {"unbekannt", "keine", "Klasse R", "Klasse T", "Klasse S", "gemischt"};
    Add_Text_to_Area(area, 340, y + 14, "gefunden:", 4099, black, 0);
    Add_Text_to_Area(area, 420, y + 14, g_eq.gefunden.name.c_str(), 4099 | kFontBold, black, 0);
    Add_Text_to_Area(area, 420, y + 30, g_eq.gefunden.kreis.c_str(), 4099, black, 0);
    Add_Text_to_Area(area, 420, y + 46, g_eq.gefunden.land.c_str(), 4099, black, 0);
    Add_Text_to_Area(area, 340, y + 66, "Erdbebenzone:", 4099, black, 0);
    Add_Text_to_Area(area, 480, y + 66, zonen[g_eq.gefunden.zone], 4099, black, 0);
    Add_Text_to_Area(area, 340, y + 82, "geol. Untergrundklasse:", 4099, black, 0);
    Add_Text_to_Area(area, 480, y + 82, klassen[g_eq.gefunden.untergrund], 4099, black, 0);
    Add_Text_to_Area(area, 340, y + 100, "Koordinaten übernommen!", 4099, black, 0);
    y += 110;
  }
  return y;
}

// Method 1, one line: degrees, minutes and seconds of latitude (N) or
// longitude (O), each mark (°, ′, ″) 4 pixels after its field. Together
// they are a place on earth (the rule of every field).
void Add_SaPR_Grad_Zeile(int area, int y, std::array<double, 3>& wert, const Field_Range& grad, const char* richtung,
                         const Item_Rule& ort_regel, int black) {
  Add_Float_to_Area(area, 340, y + 14, &wert[0], "%2.0f", 4099, black, &g_eq.active);
  Set_Item_Range(area, &grad);
  Set_Item_Rule(area, ort_regel);
  Add_Float_to_Area(area, 384, y + 14, &wert[1], "%2.0f", 4099, black, &g_eq.active);
  Set_Item_Range(area, &sapr_bereich::kMinuten);
  Set_Item_Rule(area, ort_regel);
  Add_Float_to_Area(area, 426, y + 14, &wert[2], "%5.2f", 4099, black, &g_eq.active);
  Set_Item_Range(area, &sapr_bereich::kSekunden);
  Set_Item_Rule(area, ort_regel);
  Add_Text_to_Area(area, 365, y + 8, "o", 4101, black, 0);
  Add_Text_to_Area(area, 409, y + 8, "I", 4101, black, 0);
  Add_Text_to_Area(area, 473, y + 8, "II", 4101, black, 0);
  Add_Text_to_Area(area, 490, y + 14, richtung, 4099, black, 0);
}

// Every method but 3: the decimal coordinates (typed for method 2, shown
// for 0 and 1) and a site outside the grid; the next free line.
int Add_SaPR_Koordinaten(int area, int y, SaPR_Daten& s, int black) {
  if (s.SaPR_Methode == 3) return y;
  int& koord_aktiv = g_eq.sapr.koord_aktiv;
  Add_Text_to_Area(area, 340, y + 14, "Koordinaten im Dezimalsystem:", 4099, black, 0);
  y += 22;
  Add_Text_to_Area(area, 340, y + 14, "x", 4099, black, 0);
  Add_Float_to_Area(area, 360, y + 14, &s.SaPR_x, "%8.5f", 4099, black, &koord_aktiv);
  Set_Item_Range(area, &sapr_bereich::kX);
  Add_Text_to_Area(area, 428, y + 8, "o", 4101, black, 0);
  Add_Text_to_Area(area, 450, y + 14, "y", 4099, black, 0);
  Add_Float_to_Area(area, 470, y + 14, &s.SaPR_y, "%8.5f", 4099, black, &koord_aktiv);
  Set_Item_Range(area, &sapr_bereich::kY);
  Add_Text_to_Area(area, 538, y + 8, "o", 4101, black, 0);
  y += 30;
  if (s.SaPR_Methode == 2) s.SaPR = Interpolate_SaPR(s.SaPR_x, s.SaPR_y);
  if (!SaPR_Im_Gitter(Get_SaPR_Gitter(), s.SaPR_x, s.SaPR_y)) {
    // The value is then that of the nearest grid row or point.
    Add_Text_to_Area(area, 340, y + 14, "Standort außerhalb des Gitters", 4099, Farbe(255, 0, 0), 0);
    Add_Text_to_Area(area, 340, y + 30, "der Datei SapR0.csv!", 4099, Farbe(255, 0, 0), 0);
    y += 36;
  }
  return y;
}

// The value S_ap,R (typed for method 3, shown otherwise) and the sheet's
// two buttons.
void Add_SaPR_Wert_und_Knoepfe(int area, int y, SaPR_Daten& s, int black) {
  Add_Text_to_Area(area, 340, y + 14, "S", 4099, black, 0);
  Add_Text_to_Area(area, 348, y + 18, "ap,R", 4101, black, 0);
  Add_Text_to_Area(area, 380, y + 14, "(x,y)  =", 4099, black, 0);
  char* wert = g_eq.sapr.wert;
  if (s.SaPR_Methode == 3) {
    Add_Float_to_Area(area, 440, y + 14, &s.SaPR, "%8.5f", 4099, black, &g_eq.active);
    Set_Item_Range(area, &sapr_bereich::kSaPR);
    Add_Text_to_Area(area, 520, y + 14, "m/s²", 4099, black, 0);
  } else {
    std::snprintf(wert, sizeof g_eq.sapr.wert, "%.4f m/s²", s.SaPR);
    Add_Text_to_Area(area, 456, y + 14, wert, 0x21004, black, 0);
  }
  // Button faces of 92 x 24 pixels with their captions on top (two lines
  // of 12 pixels each, one under the other).
  Add_Button_to_Area(area, 340, 400, 92, 24, "Glory3.bmp", 0, Hintergrund(), 18, "Hilfe", 2, &g_eq.sapr_pending,
                     &g_eq.active);
  Add_Text_to_Area(area, 340 + 46 - 20, 417, "Hilfe", 4099, black, 0);
  Add_Button_to_Area(area, 450, 400, 92, 24, "Glory3.bmp", 0, Hintergrund(), 18, "bestätigen\nund übernehmen", 1,
                     &g_eq.sapr_pending, &g_eq.active);
  Add_Text_to_Area(area, 450 + 46 - 30, 409, "bestätigen", 4101, black, 0);
  Add_Text_to_Area(area, 450 + 46 - 42, 421, "und übernehmen", 4101, black, 0);
}

int Fill_SaPR_Sheet(int area) {
  SaPR_Daten& s = Get_SaPR_Daten();
  const int black = Schwarz();
  if (Take_SaPR_Pending(s) == 1) return 1;
  Clear_Area_Items(area);
  g_eq.sapr = {};
  Add_SaPR_Heading(area, s, black);
  int y = 132;
  if (s.SaPR_Methode == 0) {
    y = Add_SaPR_Ort_Suche(area, y, black);
  } else if (s.SaPR_Methode == 1) {
    g_eq.gefunden.da = false;
    const SaPR_Daten* ort = &s;
    const Item_Rule ort_regel = [ort] { return SaPR_Ort_Fehler(ort->SaPR_Nord, ort->SaPR_Ost); };
    Add_SaPR_Grad_Zeile(area, y, s.SaPR_Nord, sapr_bereich::kBreite_Grad, "N", ort_regel, black);
    y += 24;
    Add_SaPR_Grad_Zeile(area, y, s.SaPR_Ost, sapr_bereich::kLaenge_Grad, "O", ort_regel, black);
    y += 30;
    Take_SaPR_Google();
  } else {
    g_eq.gefunden.da = false;
  }
  g_eq.sapr.koord_aktiv = s.SaPR_Methode == 2 ? 1 : 0;
  y = Add_SaPR_Koordinaten(area, y, s, black);
  Add_SaPR_Wert_und_Knoepfe(area, y, s, black);
  Update_Scrollable_Area(area);
  return 0;
}

int Run_SaPR_Sheet() {
  Sheet_Place& place = g_eq.sapr_place;
  SaPR_Daten& s = Get_SaPR_Daten();
  std::snprintf(g_eq.ort_buffer, sizeof g_eq.ort_buffer, "%s", Trim_String(s.SaPR_Ort.c_str()));
  const int buff = pxBuff_(-1);
  int x1 = 0, y1 = 0;
  Open_Sheet(place, 620, 475, "Ermittlung der spektralen Antwortbeschleunigung", &x1, &y1);
  const int area = Create_Scrollable_Area(x1 + 5, y1 + 30, x1 + 615, y1 + 470, 0, 0);
  const int escape = Add_Escape_Area_to_PS_(x1 + 5, y1 + 30, x1 + 615, y1 + 470, 1);
  Set_Escape_Area_to_MouseMoveEvent_(escape, 1);
  // The sheet has no button of its own to close it: Enter, Esc and the
  // close box close it (the site value is taken by its button in the area).
  Set_Windows_Close_Button_(2);
  Set_Prop_Sheet_Help_Topic_("EQ2021_SapR");
  Activate_Prop_Sheet_();
  pxBuff_(buff);
  // The content is built into the active sheet: each build is drawn at once.
  int result = Fill_SaPR_Sheet(area);
  Redraw_Scrollable_Area(area);
  while (result != 1) {
    const int ev = Edit_Prop_Sheet_();
    if (ev == 1) {
      if (Edit_Scrollable_Area(area) == 1) {
        s.SaPR_Ort = Pad_String(g_eq.ort_buffer, kSaPR_Ort_Zeichen);
        result = Fill_SaPR_Sheet(area);
        Redraw_Scrollable_Area(area);
      }
      continue;
    }
    if (ev == 2 || ev <= 0) break;
  }
  Close_Sheet(place, area);
  return result;
}

void Edit_SaPR() {
  const bool neu = !Get_SaPR_Gitter().geladen;
  Ensure_SaPR_Gitter();
  if (!Get_SaPR_Gitter().geladen) return;
  if (neu) {
    // A grid cut at its point limit is reported once.
    for (const std::string& m : Get_SaPR_Gitter().Meldungen)
      if (m.find("SapR0.csv") == 0) Show_User_Message("", {m});
  }
  Run_SaPR_Sheet();
}

// ---------------------------------------------------------------------------
// Sheet of the design spectra

void Draw_Spektrum_Graph(int x1, int y1, int x2, int y2, void* data) {
  const int dir = (data != nullptr ? *static_cast<int*>(data) : 0) + 1;
  const EQ_Spektrum& sp = Get_EQ_Spektrum();
  const Spektrum_Graph g = Calc_Spektrum_Graph(dir, x1, y1, x2, y2);
  // Area under the curve and the vertical lines at the corner periods.
  int xy[72];
  for (int i = 0; i < 36; ++i) {
    xy[2 * i] = g.poly[i][0];
    xy[2 * i + 1] = g.poly[i][1];
  }
  pxSFA_(0);
  pxFgc_(Nearest_RGB_Color_(175, 202, 205));
  pxFill_(36, xy);
  pxFgc_(Nearest_RGB_Color_(106, 156, 162));
  for (int i = 0; i < 5; ++i) pxLine_(g.strich_T[i], g.strich_S[i], g.strich_T[i], g.Y0 + 3);
  // Labels of the axes.
  const int black = Nearest_RGB_Color_(0, 0, 0);
  pxFgc_(black);
  pxSFnt_(4096);
  const int yt = g.Y0 + 16;
  pxText_(g.strich_T[0] - 4, yt, "T", -1);
  // T_C one line lower when it would run into the label of T_B.
  const int yc = g.strich_T[1] - g.strich_T[0] < 24 ? yt + 12 : yt;
  pxText_(g.strich_T[1] - 4, yc, "T", -1);
  pxText_(g.strich_T[2] - 3, yt, "1", -1);
  pxText_(g.strich_T[3] - 4, yt, "T =2", -1);
  pxText_(g.strich_T[4] - 3, yt, "3", -1);
  pxText_(g.X1 + 24, g.Y0 + 4, "T [s]", -1);
  pxText_(g.X0 - 10, g.Y1 - 26, "S  [m/s²]", -1);
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.2f", g.Sd_TB);
  pxBTxt_(g.X0 - 48, g.y_Sd_TB + 4, 44, buf, -1, 0x2);
  pxLine_(g.X0 - 2, g.y_Sd_TB, g.X0, g.y_Sd_TB);
  if (std::abs(g.y_Sd_0 - g.y_Sd_TB) > 20) {
    std::snprintf(buf, sizeof buf, "%.2f", g.Sd_0);
    pxBTxt_(g.X0 - 48, g.y_Sd_0 + 4, 44, buf, -1, 0x2);
    pxLine_(g.X0 - 2, g.y_Sd_0, g.X0, g.y_Sd_0);
  }
  pxSFnt_(4101);
  pxText_(g.strich_T[0] + 3, yt + 3, "B", -1);
  pxText_(g.strich_T[1] + 3, yc + 3, "C", -1);
  pxText_(g.strich_T[3] + 3, yt + 3, "D", -1);
  pxText_(g.X0 - 3, g.Y1 - 23, Get_Design_Code() == 1 ? "e" : "d", -1);
  // Axes and curve.
  pxFgc_(black);
  pxLine_(g.X0, g.Y0, g.X0, g.Y1 - 20);
  pxLine_(g.X0, g.Y0, g.X1 + 20, g.Y0);
  for (int i = 0; i < 33; ++i) pxLine_(g.poly[i][0], g.poly[i][1], g.poly[i + 1][0], g.poly[i + 1][1]);
  // Corner periods above the falling branch.
  pxSFnt_(4096);
  std::snprintf(buf, sizeof buf, "T  = %.2f s", sp.T_B);
  pxText_(x1 + 190, y1 + 162, buf, -1);
  std::snprintf(buf, sizeof buf, "T  = %.2f s", sp.T_C);
  pxText_(x1 + 190, y1 + 178, buf, -1);
  pxSFnt_(4101);
  pxText_(x1 + 197, y1 + 165, "B", -1);
  pxText_(x1 + 197, y1 + 181, "C", -1);
  pxSFnt_(4096);
}

void Run_Bemessungsspektren_Sheet() {
  Sheet_Place& place = g_eq.spektren_place;
  int& richtung = g_eq.richtung;
  int x1 = 0, y1 = 0;
  // The area holds the graph (300 pixels), the plateau option and, under
  // DIN 4149, the note below it with its indices.
  Open_Sheet(place, 480, 385, "Bemessungsspektren", &x1, &y1);
  const int area = Create_Scrollable_Area(x1 + 10, y1 + 39, x1 + 470, y1 + 375, 0, 0);
  const int escape = Add_Escape_Area_to_PS_(x1 + 10, y1 + 39, x1 + 470, y1 + 375, 1);
  Set_Escape_Area_to_MouseMoveEvent_(escape, 1);
  Set_Windows_Close_Button_(9);
  Extraloads_Daten& e = Extraloads();
  static const Choice_Entry richtungen[] = {{0, "x-Richtung"}, {0, "y-Richtung"}};
  auto build = [&]() {
    Clear_Area_Items(area);
    g_eq.spektren = {};
    const int black = Schwarz();
    Add_Choice_to_Area(area, 320, 35, richtungen, 4096, 8, 2, &richtung, &g_eq.active);
    Add_Custom_Item_to_Area(area, 0, 0, 460, 300, &richtung, &Draw_Spektrum_Graph);
    // The indices stand in the blanks of their texts, right after the
    // letter they belong to, 4 pixels lower.
    const auto nach = [](const char* vor, int font) { return 70 + Get_Font_Text_Width(vor, font) + 1; };
    Add_Check_Box_to_Area(area, 70, 305, "für T < T   gilt der Plateau-Wert", 4099, black, &e.EQ_Plateau, &g_eq.active);
    Add_Text_to_Area(area, nach("für T < T", 4099), 309, "B", 4101, black, 0);
    if (Get_Design_Code() == 1) {
      char* koord = g_eq.spektren.koord;
      double X = 0, Y = 0;
      Get_EQ_Coordinates(&X, &Y);
      std::snprintf(koord, sizeof g_eq.spektren.koord, "X = %.4f °Ost, Y = %.4f °Nord.", X, Y);
      const char* lines[4] = {"Elastisches Bemessungsspektrum nach EC8 unter",
                              "Berücksichtigung von DIN EN 1998-1/NA:2021-07", "für die geografischen Koordinaten",
                              koord};
      // Font 4096 at x 128: the longest line (46 characters) fits the area.
      for (int i = 0; i < 4; ++i) Add_Text_to_Area(area, 128, 70 + 17 * i, lines[i], 4096 | kFontShadow, black, 0);
    } else {
      const int note = Farbe(90, 130, 130);
      Add_Text_to_Area(area, 70, 327, "[nur falls S  (T  ) > S  (0)]", 4099, note, 0);
      Add_Text_to_Area(area, nach("[nur falls S", 4099), 331, "d", 4101, note, 0);
      Add_Text_to_Area(area, nach("[nur falls S  (T", 4099), 331, "B", 4101, note, 0);
      Add_Text_to_Area(area, nach("[nur falls S  (T  ) > S", 4099), 331, "d", 4101, note, 0);
    }
    Update_Scrollable_Area(area);
  };
  build();
  Activate_Prop_Sheet_();
  for (;;) {
    const int ev = Edit_Prop_Sheet_();
    if (ev == 1) {
      if (Edit_Scrollable_Area(area) == 1) {
        build();  // a new direction or plateau option: the graph is drawn again
        Redraw_Scrollable_Area(area);
      }
      continue;
    }
    if (ev == 9 || ev <= 0) break;
  }
  Close_Sheet(place, area);
}

// ---------------------------------------------------------------------------
// Choice among several places

int Run_Ort_Auswahl_Sheet(const std::vector<Ort_Eintrag>& liste) {
  Sheet_Place& place = g_eq.auswahl_place;
  int chosen = -1;
  int x1 = 0, y1 = 0;
  Open_Sheet(place, 300, 400, "Auswahl", &x1, &y1);
  const int area = Create_Scrollable_Area(x1 + 5, y1 + 35, x1 + 295, y1 + 367, 0, 1);
  const int escape = Add_Escape_Area_to_PS_(x1 + 5, y1 + 35, x1 + 295, y1 + 367, 100);
  Set_Escape_Area_to_MouseMoveEvent_(escape, 1);
  Add_Single_Button_to_PS_(x1 + 23, y1 + 400 - 27, 0, 2, 1, _SYMBOLIC_BREAK_RASTER, 0);
  const int ok = Add_Single_Button_to_PS_(x1 + 300 - 50, y1 + 400 - 27, 0, 1, 1, _SYMBOLIC_OK_RASTER, 0);
  Change_Activity_PS_(ok, 0);
  Set_Windows_Break_Button_(2);
  Set_Windows_OK_Button_(1);  // nothing while no place is chosen
  std::vector<std::string>& plz = g_eq.plz;
  auto build = [&]() {
    Clear_Area_Items(area);
    const int black = Schwarz(), grey = Farbe(140, 140, 140);
    Add_Text_to_Area(area, 10, 24, "Es wurden mehrere Orte mit der", 4096, black, 0);
    Add_Text_to_Area(area, 10, 39, "angegebenen Bezeichnung gefunden.", 4096, black, 0);
    Add_Text_to_Area(area, 10, 59, "Bitte wählen Sie aus:", 4096, black, 0);
    plz.assign(liste.size(), std::string());
    int y = 81;
    for (std::size_t i = 0; i < liste.size(); ++i, y += 64) {
      if (static_cast<int>(i) == chosen) Add_Box_to_Area(area, 5, y - 13, 265, y + 50, Farbe(255, 255, 100));
      Add_Text_to_Area(area, 10, y, "Ort", 4096, grey, 0);
      Add_Text_to_Area(area, 10, y + 15, "PLZ", 4096, grey, 0);
      Add_Text_to_Area(area, 10, y + 29, "Kreis", 4096, grey, 0);
      Add_Text_to_Area(area, 10, y + 43, "Land", 4096, grey, 0);
      char buf[16];
      std::snprintf(buf, sizeof buf, "%05d", liste[i].PLZ);
      plz[i] = buf;
      Add_Text_to_Area(area, 50, y, liste[i].Name.c_str(), 4096 | kFontBold, black, 0);
      Add_Text_to_Area(area, 50, y + 15, plz[i].c_str(), 4096, black, 0);
      Add_Text_to_Area(area, 50, y + 29, liste[i].Kreis.c_str(), 4096, black, 0);
      Add_Text_to_Area(area, 50, y + 43, liste[i].Land.c_str(), 4096, black, 0);
      Add_Line_to_Area(area, 5, y + 50, 265, y + 50, grey);
      Add_Hotspot_to_Area(area, 10, y - 13, 265, y + 50, static_cast<int>(i), &chosen);
      Set_Hotspot_State(area, 18);
    }
    Update_Scrollable_Area(area);
  };
  build();
  Activate_Prop_Sheet_();
  int result = -1;
  for (;;) {
    const int ev = Edit_Prop_Sheet_();
    if (ev == 100) {
      if (Edit_Scrollable_Area(area) == 1) {
        build();
        Redraw_Scrollable_Area(area);
        if (chosen >= 0) Change_Activity_PS_(ok, 1);
      }
      continue;
    }
    if (ev == 1 && chosen >= 0) result = chosen;
    if (ev == 1 || ev == 2 || ev <= 0) break;
  }
  Close_Sheet(place, area);
  return result;
}

}  // namespace kuvo
