// Earthquake input page, results page "Nachtrag", the sheets of the site
// value, of the design spectra, of the explanations and of the place choice.
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "common/ttool.h"
#include "common/viewarea.h"
#include "host/velkwin.h"
#include "loads/eq_auto.h"
#include "loads/eq_place.h"
#include "loads/eq_site.h"
#include "loads/eq_spektrum.h"
#include "loads/storey_tables.h"
#include "shell/history.h"
#include "shell/importexport.h"
#include "shell/mainsheet.h"
#include "shell/project.h"
#include "shell/usermsg.h"

namespace kuvo {

namespace {
int g_active = 1;
int g_pending = 0;  // button of the earthquake page, run at the next build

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
  *x1 = a;
  *y1 = b;
}

void Close_Sheet(Sheet_Place& p, int area) {
  int dx = 0, dy = 0;
  Inquire_Prop_Sheet_Displacement_(&dx, &dy);
  p.cx += dx;
  p.cy += dy;
  if (area >= 0) Release_Scrollable_Area(area);
  Undefine_Prop_Sheet_();
}

void Add_Button_with_Text(int area, int x, int y, int row, const char* text, int code) {
  Add_Button_to_Area(area, x, y, 32, 32, "Kaspo-Tools.bmp", row, Hintergrund(), 18, nullptr, code,
                     &g_pending, &g_active);
  Add_Text_to_Area(area, x + 40, y + 14, text, 4099, Schwarz(), 0);
}

const Choice_Entry kZonen[] = {{0, " 1"}, {0, " 2"}, {0, " 3"}};
const Choice_Entry kUntergrund[] = {{0, " R"}, {0, " T"}, {0, " S"}};
Choice_Entry g_baugrund[] = {{0, " A"}, {0, " B"}, {0, " C"}};
const Choice_Entry kBedeutung[] = {{0, " I"}, {0, " II"}, {0, " III"}, {0, " IV"}};
}  // namespace

// ---------------------------------------------------------------------------
// Explanations

void Show_Erlaeuterungen(int topic) {
  static Sheet_Place place;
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
      "Erdbebenlasten ggfls. aktualisiert werden, um sicherzustellen,",
      "dass die Tabelleninhalte die korrekten Zahlenwerte ausweisen.",
      "Beim Wechsel in das Register \"Ergebnisse\" wird die erforderliche",
      "Aktualisierung automatisch durchgeführt.", nullptr};
  const char* const* lines = topic == 2 ? t2 : topic == 3 ? t3 : topic == 4 ? t4 : t5;
  int x1 = 0, y1 = 0;
  Open_Sheet(place, w, h, "Erläuterungen", &x1, &y1);
  Set_Windows_Break_Button_(9);
  const int area = Create_Scrollable_Area(x1 + 5, y1 + 30, x1 + w - 5, y1 + h - 5, 0, 1);
  int y = 16;
  for (int i = 0; lines[i] != nullptr; ++i) {
    const bool letter = (topic == 2 || topic == 3) && i >= 2 && std::strlen(lines[i]) <= 3;
    const int font = (topic == 4 || topic == 5 || i < 2) ? 0x41003 : letter ? 0x21004 : 0x41006;
    Add_Text_to_Area(area, 10, y, lines[i], font, Schwarz(), 0);
    y += 15;
  }
  Update_Scrollable_Area(area);
  Activate_Prop_Sheet_();
  Edit_Prop_Sheet_();
  Close_Sheet(place, area);
}

// ---------------------------------------------------------------------------
// Earthquake page

void Fill_Erdbeben_Page() {
  const int area = Get_Main_Graphic_Area();
  Extraloads_Daten& e = Extraloads();
  const int black = Schwarz();
  const int red = Farbe(255, 0, 0);
  const int box = Farbe(208, 233, 197);
  const int grey = Farbe(110, 110, 110);
  const int din = Get_Design_Code() == 0;
  // Pending button of the last build.
  const int pending = g_pending;
  g_pending = 0;
  if (e.EQ_Modus == 2) {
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
  const Erdbeben_Page_Zustand z = Apply_Erdbeben_Page_Rules();
  for (int i = 0; i < 3; ++i) g_baugrund[i].colour = z.Baugrund_rot[static_cast<std::size_t>(i)] ? red : black;
  Clear_Area_Items(area);
  Add_Picture_to_Area(area, "Earthquake.bmp", 20, 10, 470, e.EQ_Modus == 1 ? 200 : 140, Hintergrund());
  int y = e.EQ_Modus == 1 ? 210 : 150;
  Add_Option_to_Area(area, 30, y, "keine", 4099, black, 0, &e.EQ_Modus, &g_active);
  Add_Option_to_Area(area, 130, y, "manuell", 4099, black, 1, &e.EQ_Modus, &g_active);
  Add_Option_to_Area(area, 250, y, "automatisch", 4099, black, 2, &e.EQ_Modus, &g_active);
  y += 30;
  if (e.EQ_Modus == 1) {
    Add_Text_to_Area(area, 30, y + 14, "Anzahl:", 4099, black, 0);
    Add_Float_to_Area(area, 120, y, &e.Anzahl_EQ, "%2.0f", 4099, black, &g_active);
    y += 30;
    if (e.Anzahl_EQ > 1.0) {
      Add_Box_to_Area(area, 20, y, 470, y + 28, box);
      Add_Text_to_Area(area, 30, y + 19, "Überlagerungstyp:", 4099, black, 0);
      Add_Option_to_Area(area, 180, y + 6, "additiv", 4099, black, 1, &e.Ueberlagerung_EQ, &g_active);
      Add_Option_to_Area(area, 300, y + 6, "alternativ", 4099, black, 2, &e.Ueberlagerung_EQ, &g_active);
      y += 32;
      Add_Box_to_Area(area, 20, y, 470, y + 28, box);
      Add_Text_to_Area(area, 30, y + 19, "Vorzeichen:", 4099, black, 0);
      Add_Check_Box_to_Area(area, 180, y + 6, "alternierend", 4099, black, &e.EQ_alternierend, &g_active);
      y += 36;
    }
    if (e.Anzahl_EQ > 0.0) {
      Add_Picture_to_Area(area, "SpecLoadTab.bmp", 20, y, 470, y + 24, Hintergrund());
      y += 30;
      static char nummern[MAX_GESCHOSSLAST_ROWS][16];
      const int n = Geschosslast_Rows_in_Use(e.Anzahl_EQ);
      for (int i = 0; i < n; ++i, y += 22) {
        std::array<double, 5>& w = e.EQ_Tabelle[static_cast<std::size_t>(i)].Wert;
        std::snprintf(nummern[i], sizeof nummern[i], "%d", i + 1);
        Add_Text_to_Area(area, 30, y + 14, nummern[i], 4099, black, 0);
        Add_Float_to_Area(area, 70, y, &w[GL_X], "%5.2f", 4099, black, &g_active);
        Add_Float_to_Area(area, 150, y, &w[GL_PY], "%7.2f", 4099, black, &g_active);
        Add_Float_to_Area(area, 240, y, &w[GL_Y], "%5.2f", 4099, black, &g_active);
        Add_Float_to_Area(area, 320, y, &w[GL_PX], "%7.2f", 4099, black, &g_active);
        Add_Float_to_Area(area, 400, y, &w[GL_H], "%7.2f", 4099, black, &g_active);
        Add_Line_to_Area(area, 20, y + 20, 470, y + 20, Farbe(140, 140, 140));
      }
    }
  } else if (e.EQ_Modus == 2) {
    Add_Picture_to_Area(area, din ? "EarthquakeAuto.bmp" : "EarthquakeAutoNew.bmp", 20, y, 470, y + 60,
                        Hintergrund());
    y += 70;
    if (din) {
      Add_Text_to_Area(area, 30, y + 14, "Erdbebenzone", 4099, black, 0);
      Add_Choice_to_Area(area, 220, y, kZonen, 4099, 4, 3, &e.EQ_Zone, &g_active);
      y += 24;
    }
    Add_Text_to_Area(area, 30, y + 14, "geol. Untergrundklasse", 4099, black, 0);
    Add_Choice_to_Area(area, 220, y, kUntergrund, 4099, 4, 3, &e.EQ_Untergrund, &g_active);
    y += 24;
    Add_Text_to_Area(area, 30, y + 14, "Baugrundklasse", 4099, black, 0);
    Add_Choice_to_Area(area, 220, y, g_baugrund, 4099, 4, 3, &e.EQ_Baugrund, &g_active);
    y += 24;
    Add_Text_to_Area(area, 30, y + 14, "Bedeutungskategorie", 4099, black, 0);
    Add_Choice_to_Area(area, 220, y, kBedeutung, 4099, 4, 4, &e.EQ_Bedeutung, &g_active);
    y += 34;
    Add_Button_with_Text(area, 30, y, 0, din ? "Werte bei\n7R-ZIMP erfragen" : "Wert bei\n7R-ZIMP erfragen", 1);
    Add_Button_with_Text(area, 250, y, 1, "Baugrundklassen", 2);
    y += 40;
    Add_Button_with_Text(area, 30, y, 2, "Bedeutungskategorien", 3);
    if (din) Add_Button_with_Text(area, 250, y, 3, "Verhaltensbeiwerte", 4);
    y += 40;
    if (din) {
      Add_Text_to_Area(area, 30, y + 14, "Verhaltensbeiwerte  q  =", 4099, black, 0);
      Add_Float_to_Area(area, 220, y, &e.q_x, "%5.2f", 4099, black, &g_active);
      Add_Text_to_Area(area, 290, y + 14, "q  =", 4099, black, 0);
      Add_Float_to_Area(area, 330, y, &e.q_y, "%5.2f", 4099, black, &g_active);
      y += 30;
      Add_Button_with_Text(area, 30, y, 4, "Bemessungsspektren\nanzeigen", 5);
      y += 40;
    } else {
      static char sapr_text[40];
      if (Get_SaPR_Daten().SaPR == 0.0)
        std::snprintf(sapr_text, sizeof sapr_text, "???");
      else
        std::snprintf(sapr_text, sizeof sapr_text, "%.5f m/s²", Get_SaPR_Daten().SaPR);
      Add_Text_to_Area(area, 30, y + 14, "S", 4099, black, 0);
      Add_Text_to_Area(area, 38, y + 18, "aP,R", 4101, black, 0);
      Add_Text_to_Area(area, 80, y + 14, "=", 4099, black, 0);
      Add_Text_to_Area(area, 100, y + 14, sapr_text, 4099, black, 0);
      Add_Button_with_Text(area, 250, y, 5, "spektrale Antwortbeschleunigung\nermitteln/aktulisieren", 6);
      y += 44;
      if (z.Hinweis_nicht_erforderlich) {
        Add_Box_to_Area(area, 20, y, 470, y + 80, Farbe(243, 252, 237));
        Add_Text_to_Area(area, 30, y + 18, "Erdbebennachweis ist nicht erforderlich", 0x10000 | 4099, black, 0);
        Add_Text_to_Area(area, 30, y + 34, "siehe: DIN EN 1998-1/NA:2021-07 NDP zu 3.2.1(5)P", 4099, black, 0);
        Add_Option_to_Area(area, 30, y + 40, "Erdbebennachweis trotzdem führen", 4099, black, 1,
                           &e.EQ_nicht_erforderlich, &g_active);
        Add_Option_to_Area(area, 30, y + 58, "Meldung in Druckliste aufnehmen", 4099, black, 2,
                           &e.EQ_nicht_erforderlich, &g_active);
        y += 88;
        if (e.EQ_nicht_erforderlich == 1) {
          Add_Picture_to_Area(area, "EarthquakeAutoNew0.bmp", 20, y, 470, y + 40, Hintergrund());
          y += 46;
        }
      }
      if (e.EQ_nicht_erforderlich == 1) {
        Add_Button_with_Text(area, 30, y, 4, "Bemessungsspektren\nanzeigen", 5);
        y += 40;
        Add_Text_to_Area(area, 30, y + 14, "Verhaltensbeiwerte", 4099, black, 0);
        Add_Text_to_Area(area, 180, y + 14, "q   = ", 4099, black, 0);
        Add_Text_to_Area(area, 188, y + 18, "x", 4101, black, 0);
        Add_Float_to_Area(area, 220, y, &e.q_x, "%5.2f", 4099, black, &g_active);
        Add_Text_to_Area(area, 290, y + 14, "q   = ", 4099, black, 0);
        Add_Text_to_Area(area, 298, y + 18, "y", 4101, black, 0);
        Add_Float_to_Area(area, 330, y, &e.q_y, "%5.2f", 4099, black, &g_active);
        y += 30;
      }
    }
    if (e.EQ_nicht_erforderlich == 1) {
      Add_Text_to_Area(area, 30, y + 14, "Kombination der Horizontalkomponenten:", 0x10000 | 4099, black, 0);
      y += 22;
      Add_Option_to_Area(area, 30, y, "kombinieren", 4099, black, 1, &e.EQ_Kombination, &g_active);
      Add_Text_to_Area(area, 200, y + 14,
                       din ? "gemäß DIN 4149 Abs. 6.2.4.1 (3)" : "gemäß DIN EN 1998-1:2010-12, Abs. 4.3.3.5.1.",
                       4099, grey, 0);
      y += 20;
      Add_Option_to_Area(area, 30, y, "nicht kombinieren", 4099, black, 2, &e.EQ_Kombination, &g_active);
      Add_Text_to_Area(area, 200, y + 14,
                       din ? "gemäß DIN 4149 Abs. 6.2.4.1 (5)" : "gemäß DIN EN 1998-1/NA:2021-07 NA.D.5", 4099,
                       grey, 0);
      y += 26;
      Add_Text_to_Area(area, 30, y + 14,
                       "Die Berechnung der Ersatzlasten erfolgt im Rechenlauf. Das Ergebnis der Berechnung",
                       4099, black, 0);
      Add_Text_to_Area(area, 30, y + 30,
                       "kann im Register \"Ergebnisse\" unter der Überschrift \"Nachtrag\" eingesehen werden.",
                       4099, black, 0);
      Add_Text_to_Area(area, 30, y + 46, "Überprüfen Sie dort auch ggfls. Warnungen und Statusmeldungen!", 4099,
                       black, 0);
      y += 56;
    }
    Add_Text_to_Area(area, 30, y + 14, "Idealisiertes Schwingungssystem: Einmassenschwinger", 0x10000 | 4099,
                     black, 0);
    Add_Text_to_Area(area, 30, y + 30,
                     "Ermittlung der Ersatzlasten nach dem vereinfachten Antwortspektrenverfahren", 4099, black, 0);
    static char hoehe[80];
    std::snprintf(hoehe, sizeof hoehe, "Gesamthöhe des Gebäudes ab OK Fundament: %.2f m", e.Gesamthoehe);
    Add_Text_to_Area(area, 30, y + 48, hoehe, 4099, black, 0);
    y += 58;
    if (e.EQ_nicht_erforderlich == 1) {
      Add_Picture_to_Area(area, "DynaSingleMass.bmp", 20, y, 470, y + 60, Hintergrund());
      y += 66;
      double* werte[4] = {&e.M, &e.EI_x, &e.EI_y, &e.h_i};
      static const char* const namen[4] = {"M [t]", "EI  [MNm²]", "EI  [MNm²]", "h  [m]"};
      static const char* const formate[4] = {"%9.0f", "%9.0f", "%9.0f", "%9.2f"};
      static int inaktiv[4];
      for (int i = 0; i < 4; ++i, y += 22) {
        inaktiv[i] = e.EQ_Automatisch[static_cast<std::size_t>(i)] == 1 ? 0 : 1;
        Add_Check_Box_to_Area(area, 30, y, "   ", 4099, black, &e.EQ_Automatisch[static_cast<std::size_t>(i)],
                              &g_active);
        Add_Text_to_Area(area, 60, y + 14, namen[i], 4099, black, 0);
        Add_Float_to_Area(area, 200, y, werte[i], formate[i], 4099, black, &inaktiv[i]);
        Set_Item_Inactive_Text(area, "automatisch");
      }
    }
  }
  Update_Scrollable_Area(area);
}

// ---------------------------------------------------------------------------
// Results page "Nachtrag"

void Fill_Erdbeben_Result_Page(int area) {
  Extraloads_Daten& e = Extraloads();
  Clear_Area_Items(area);
  if (e.EQ_Modus != 2) {
    Update_Scrollable_Area(area);
    return;
  }
  Set_EQ_Spektrum_Parameter();
  const EQ_Schwinger_Eingabe in = Get_EQ_Schwinger_Eingabe();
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
  // Value texts, kept while the page is shown.
  static std::string t[64];
  int n = 0;
  auto put = [&](int x, int y, const char* fmt, double v, int style) {
    char buf[64];
    std::snprintf(buf, sizeof buf, fmt, v);
    t[n] = buf;
    Add_Text_to_Area(area, x, y, t[n].c_str(), 4099 | style, black, 0);
    ++n;
  };
  put(60, 40, "%.2f m,", in.h_o, kFontShadowLight);
  put(160, 40, "%.2f m,", in.h_G, kFontShadowLight);
  put(260, 40, "%.2f m,", w.h - in.h_o - in.h_G, kFontShadowLight);
  put(360, 40, "%.2f m", w.h, kFontShadowLight);
  put(60, 70, "%.1f t", w.M_strich, kFontShadowLight);
  put(160, 70, "%.1f t", w.M, kFontShadow);
  put(260, 70, "%.2f m", w.h_i, kFontShadowLight);
  for (int d = 0; d < 2; ++d) {
    const int y = 120 + 180 * d;
    put(60, y, "%11.5g /MNm", w.delta[d] * 1000.0, kFontShadowLight);
    put(60, y + 16, "%.0f MNm²", w.EI[d], kFontShadowLight);
    put(60, y + 32, "%.0f KN/m", w.K[d], kFontShadow);
    put(60, y + 48, "%.2f", w.omega[d], kFontShadowLight);
    put(60, y + 64, "%.4f", w.T1[d], kFontShadowLight);
    put(60, y + 80, "%.4f", w.Sd[d], kFontShadowLight);
    put(60, y + 96, "%.2f", w.Fb[d], kFontShadowLight);
    put(60, y + 112, "%.2f", w.F[d], kFontShadow);
    put(360, y, "%.2f m", w.e0[d], kFontShadowLight);
    put(360, y + 16, "%.2f m", w.e1[d], kFontShadowLight);
    put(360, y + 32, "%.2f m", w.e2[d], kFontShadowLight);
    put(360, y + 48, "%.2f m", w.emin[d], kFontShadowLight);
    put(360, y + 64, "%.2f m", w.emax[d], kFontShadowLight);
    put(360, y + 80, "%.2f m", w.p1[d], kFontShadow);
    put(360, y + 96, "%.2f m", w.p2[d], kFontShadow);
  }
  bool vorgegeben = false;
  for (int i = 0; i < 4; ++i) vorgegeben = vorgegeben || in.automatisch[static_cast<std::size_t>(i)] == 0;
  if (vorgegeben) {
    Add_Text_to_Area(area, 500, 560, "*) vom Anwender", 4102 | kFontShadowLight, black, 0);
    Add_Text_to_Area(area, 500, 574, "direkt vorgegeben", 4102 | kFontShadowLight, black, 0);
  }
  if (w.warnung_4TC) {
    const int red = Farbe(255, 0, 0);
    Add_Text_to_Area(area, 40, 520, "WARNUNG:", 4100 | kFontShadow, red, 0);
    Add_Text_to_Area(area, 40, 536, "Die Anwendung des vereinfachten Antwortspektrenverfahrens", 4102, red, 0);
    Add_Text_to_Area(area, 40, 550, "ist nur zulässig, wenn die berechneten Schwingungsperioden", 4102, red, 0);
    Add_Text_to_Area(area, 40, 564, "kleiner als 4 Tc sind (Siehe Bemessungsspektrum). Dies ist", 4102, red, 0);
    Add_Text_to_Area(area, 40, 578, "im vorliegenden Fall nicht gegeben.", 4102, red, 0);
  }
  Update_Scrollable_Area(area);
}

// ---------------------------------------------------------------------------
// Site value sheet

namespace {
int g_sapr_pending = 0;
struct Gefunden {
  bool da = false;
  std::string name, kreis, land;
  int zone = 0, untergrund = 0;
} g_gefunden;
char g_ort_buffer[40];
}  // namespace

int Fill_SaPR_Sheet(int area) {
  SaPR_Daten& s = Get_SaPR_Daten();
  const int black = Schwarz();
  const int pending = g_sapr_pending;
  g_sapr_pending = 0;
  switch (pending) {
    case 3: {
      s.SaPR_Ort = std::string(g_ort_buffer);
      std::string name, kreis, land;
      int a = 0, b = 0;
      double c = 0, d = 0;
      if (Search_ZIMP_Ort(s.SaPR_Ort, name, kreis, land, a, b, c, d) == 1) {
        g_gefunden = {true, name, kreis, land, (a >= 0 && a <= 6) ? a : 0, (b >= 0 && b <= 5) ? b : 0};
        Take_SaPR_Ort(c, d);
      }
      break;
    }
    case 2: Helpview_("EQ2021_SapR"); break;
    case 1: return 1;
    default: break;
  }
  Clear_Area_Items(area);
  Add_Custom_Item_to_Area(area, 20, 20, 320, 419, nullptr, [](int x1, int y1, int x2, int y2, void*) {
    pxDrawTransparentDIB_("SapR-Frame.bmp", x1, y1, x2, y2, 201, -1, 255, 255, 255);
  });
  if (s.SaPR_Methode != 3)
    Add_Custom_Item_to_Area(area, 20, 20, 320, 419, nullptr, [](int x1, int y1, int x2, int y2, void*) {
      const SaPR_Gitter& g = Get_SaPR_Gitter();
      const SaPR_Daten& d = Get_SaPR_Daten();
      if (g.Punkte.empty()) return;
      const double sx = (g.x_max - g.x_min) / (x2 - x1 + 1.0), sy = (g.y_max - g.y_min) / (y2 - y1 + 1.0);
      const double sc = std::fmax(sx, sy);
      if (!(sc > 0.0)) return;
      const int px = static_cast<int>(std::floor(x1 + (d.SaPR_x - g.x_min) / sc));
      int py = static_cast<int>(std::floor(y1 + 1.6 * (d.SaPR_y - g.y_min) / sc));
      py = y2 - py + y1 - 1;
      pxFgc_(Nearest_RGB_Color_(255, 0, 0));
      pxLine_(px, y1, px, py - 2);
      pxLine_(px, py + 2, px, y2);
      pxLine_(x1, py, px - 2, py);
      pxLine_(px + 2, py, x2, py);
      pxLine_(px - 1, py - 2, px + 1, py - 2);
      pxLine_(px - 1, py + 2, px + 1, py + 2);
      pxLine_(px - 2, py - 1, px - 2, py + 1);
      pxLine_(px + 2, py - 1, px + 2, py + 1);
    });
  Add_Text_to_Area(area, 20, 436, "Quelle: DIN EN 1998-1/NA (Juli 2021)   -   Datei: SapR.csv", 4096,
                   Farbe(100, 100, 100), 0);
  Add_Text_to_Area(area, 340, 34, "Ermittlung des S        -Wertes in Abhängigkeit des", 4099, black, 0);
  Add_Text_to_Area(area, 455, 38, "ap,R", 4101, black, 0);
  Add_Text_to_Area(area, 340, 50, "Längen- und Breitengrades des Baugebietes.", 4099, black, 0);
  static const Choice_Entry methoden[] = {{0, "Ortsname in 7R-ZIMP suchen"},
                                          {0, "Google-Earth-Koordinaten"},
                                          {0, "Direkteingabe (Koordinaten)"},
                                          {0, "Direkteingabe (Ergebnis)"}};
  Add_Text_to_Area(area, 340, 84, "Methode:", 4099, black, 0);
  Add_Choice_to_Area(area, 400, 70, methoden, 4099, 26, 4, &s.SaPR_Methode, &g_active);
  int y = 110;
  if (s.SaPR_Methode == 0) {
    Add_Text_to_Area(area, 340, y + 14, "Ort:", 4099, black, 0);
    Add_Text_Field_to_Area(area, 380, y, g_ort_buffer, 4099, black, &g_active);
    Set_Text_Field_Length(area, 24);
    y += 28;
    Add_Button_to_Area(area, 340, y, 32, 32, "SapR-Func.bmp", 0, Hintergrund(), 18, nullptr, 3, &g_sapr_pending,
                       &g_active);
    Add_Text_to_Area(area, 380, y + 10, "Ort in der 7R-ZIMP\nDatenbasis suchen,\nKoordinaten übernehmen", 4099,
                     black, 0);
    y += 50;
    if (g_gefunden.da) {
      static const char* const zonen[] = {"unbekannt", "keine", "Zone 0", "Zone 1", "Zone 2", "Zone 3", "gemischt"};
      static const char* const klassen[] = {"unbekannt", "keine", "Klasse R", "Klasse T", "Klasse S", "gemischt"};
      Add_Text_to_Area(area, 340, y + 14, "gefunden:", 4099, black, 0);
      Add_Text_to_Area(area, 420, y + 14, g_gefunden.name.c_str(), 4099 | kFontBold, black, 0);
      Add_Text_to_Area(area, 420, y + 30, g_gefunden.kreis.c_str(), 4099, black, 0);
      Add_Text_to_Area(area, 420, y + 46, g_gefunden.land.c_str(), 4099, black, 0);
      Add_Text_to_Area(area, 340, y + 66, "Erdbebenzone:", 4099, black, 0);
      Add_Text_to_Area(area, 480, y + 66, zonen[g_gefunden.zone], 4099, black, 0);
      Add_Text_to_Area(area, 340, y + 82, "geol. Untergrundklasse:", 4099, black, 0);
      Add_Text_to_Area(area, 480, y + 82, klassen[g_gefunden.untergrund], 4099, black, 0);
      Add_Text_to_Area(area, 340, y + 100, "Koordinaten übernommen!", 4099, black, 0);
      y += 110;
    }
  } else if (s.SaPR_Methode == 1) {
    g_gefunden.da = false;
    Add_Float_to_Area(area, 340, y, &s.SaPR_Nord[0], "%2.0f", 4099, black, &g_active);
    Add_Float_to_Area(area, 380, y, &s.SaPR_Nord[1], "%2.0f", 4099, black, &g_active);
    Add_Float_to_Area(area, 420, y, &s.SaPR_Nord[2], "%5.2f", 4099, black, &g_active);
    Add_Text_to_Area(area, 480, y + 14, "N", 4099, black, 0);
    y += 24;
    Add_Float_to_Area(area, 340, y, &s.SaPR_Ost[0], "%2.0f", 4099, black, &g_active);
    Add_Float_to_Area(area, 380, y, &s.SaPR_Ost[1], "%2.0f", 4099, black, &g_active);
    Add_Float_to_Area(area, 420, y, &s.SaPR_Ost[2], "%5.2f", 4099, black, &g_active);
    Add_Text_to_Area(area, 480, y + 14, "O", 4099, black, 0);
    y += 30;
    Take_SaPR_Google();
  } else {
    g_gefunden.da = false;
  }
  static int koord_aktiv = 0;
  koord_aktiv = s.SaPR_Methode == 2 ? 1 : 0;
  if (s.SaPR_Methode != 3) {
    Add_Text_to_Area(area, 340, y + 14, "Koordinaten im Dezimalsystem:", 4099, black, 0);
    y += 22;
    Add_Text_to_Area(area, 340, y + 14, "x", 4099, black, 0);
    Add_Float_to_Area(area, 360, y, &s.SaPR_x, "%8.5f", 4099, black, &koord_aktiv);
    Add_Text_to_Area(area, 440, y + 14, "y", 4099, black, 0);
    Add_Float_to_Area(area, 460, y, &s.SaPR_y, "%8.5f", 4099, black, &koord_aktiv);
    y += 30;
    if (s.SaPR_Methode == 2) s.SaPR = Interpolate_SaPR(s.SaPR_x, s.SaPR_y);
  }
  if (s.SaPR_Methode != 3 && !SaPR_Im_Gitter(Get_SaPR_Gitter(), s.SaPR_x, s.SaPR_y)) {
    // The value is then that of the nearest grid row or point.
    Add_Text_to_Area(area, 340, y + 14, "Standort außerhalb des Gitters der Datei SapR0.csv!", 4099,
                     Farbe(255, 0, 0), 0);
    y += 20;
  }
  Add_Text_to_Area(area, 340, y + 14, "S", 4099, black, 0);
  Add_Text_to_Area(area, 348, y + 18, "ap,R", 4101, black, 0);
  Add_Text_to_Area(area, 380, y + 14, "(x,y)  =", 4099, black, 0);
  static char wert[40];
  if (s.SaPR_Methode == 3) {
    Add_Float_to_Area(area, 440, y, &s.SaPR, "%8.5f", 4099, black, &g_active);
    Add_Text_to_Area(area, 520, y + 14, "m/s²", 4099, black, 0);
  } else {
    std::snprintf(wert, sizeof wert, "%.4f m/s²", s.SaPR);
    Add_Text_to_Area(area, 440, y + 14, wert, 0x21004, black, 0);
  }
  Add_Button_to_Area(area, 340, 400, 80, 32, "Glory3.bmp", 0, Hintergrund(), 18, "Hilfe", 2, &g_sapr_pending,
                     &g_active);
  Add_Button_to_Area(area, 440, 400, 140, 32, "Glory3.bmp", 1, Hintergrund(), 18, "bestätigen\nund übernehmen", 1,
                     &g_sapr_pending, &g_active);
  Update_Scrollable_Area(area);
  return 0;
}

int Run_SaPR_Sheet() {
  static Sheet_Place place;
  SaPR_Daten& s = Get_SaPR_Daten();
  std::snprintf(g_ort_buffer, sizeof g_ort_buffer, "%s", Trim_String(s.SaPR_Ort.c_str()));
  const int buff = pxBuff_(-1);
  int x1 = 0, y1 = 0;
  Open_Sheet(place, 620, 475, "Ermittlung der spektralen Antwortbeschleunigung", &x1, &y1);
  const int area = Create_Scrollable_Area(x1 + 5, y1 + 30, x1 + 615, y1 + 470, 0, 0);
  const int escape = Add_Escape_Area_to_PS_(x1 + 5, y1 + 30, x1 + 615, y1 + 470, 1);
  Set_Escape_Area_to_MouseMoveEvent_(escape, 1);
  Set_Windows_OK_Button_(2);
  Activate_Prop_Sheet_();
  pxBuff_(buff);
  int result = Fill_SaPR_Sheet(area);
  while (result != 1) {
    const int ev = Edit_Prop_Sheet_();
    if (ev == 1) {
      if (Edit_Scrollable_Area(area) == 1) {
        std::string ort = g_ort_buffer;
        ort.resize(39, ' ');
        s.SaPR_Ort = ort;
        result = Fill_SaPR_Sheet(area);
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

void Run_Bemessungsspektren_Sheet() {
  static Sheet_Place place;
  static int richtung = 0;
  int x1 = 0, y1 = 0;
  Open_Sheet(place, 480, 375, "Bemessungsspektren", &x1, &y1);
  const int area = Create_Scrollable_Area(x1 + 10, y1 + 39, x1 + 470, y1 + 365, 0, 0);
  const int escape = Add_Escape_Area_to_PS_(x1 + 10, y1 + 39, x1 + 470, y1 + 365, 1);
  Set_Escape_Area_to_MouseMoveEvent_(escape, 1);
  Set_Windows_OK_Button_(9);
  Set_Windows_Break_Button_(9);
  Extraloads_Daten& e = Extraloads();
  static const Choice_Entry richtungen[] = {{0, "x-Richtung"}, {0, "y-Richtung"}};
  auto build = [&]() {
    Clear_Area_Items(area);
    const int black = Schwarz();
    Add_Choice_to_Area(area, 350, 35, richtungen, 4096, 8, 2, &richtung, &g_active);
    Add_Custom_Item_to_Area(area, 0, 0, 460, 300, &richtung, [](int X1, int Y1, int X2, int Y2, void* user) {
      const int dir = *static_cast<int*>(user) + 1;
      EQ_Kurvenpunkt k[34];
      Calc_EQ_Kurve(dir, k);
      const EQ_Spektrum& sp = Get_EQ_Spektrum();
      const int x0 = X1 + 50, xe = X2 - 70, y0 = Y2 - 35, ye = Y1 + 57;
      const double Tmax = sp.T_D + 1.0;
      double Smax = std::fmax(Get_EQ_Sd(dir, sp.T_B), Get_EQ_Sd(dir, 0.0));
      if (!(Smax > 0.0)) Smax = 1.0;
      auto px = [&](double T) { return static_cast<int>(x0 + T * (xe - x0) / Tmax); };
      auto py = [&](double S) { return static_cast<int>(y0 - S * (y0 - ye) / Smax); };
      pxFgc_(Nearest_RGB_Color_(0, 0, 0));
      pxLine_(x0, y0, x0, ye - 20);
      pxLine_(x0, y0, xe + 20, y0);
      for (int i = 0; i < 33; ++i) pxLine_(px(k[i].T), py(k[i].Sd), px(k[i + 1].T), py(k[i + 1].Sd));
    });
    Add_Check_Box_to_Area(area, 70, 305, "für T < T   gilt der Plateau-Wert", 4099, black, &e.EQ_Plateau, &g_active);
    if (Get_Design_Code() == 1) {
      static char koord[80];
      double X = 0, Y = 0;
      Get_EQ_Coordinates(&X, &Y);
      std::snprintf(koord, sizeof koord, "X = %.4f °Ost, Y = %.4f °Nord.", X, Y);
      const char* lines[4] = {"Elastisches Bemessungsspektrum nach EC8 unter",
                              "Berücksichtigung von DIN EN 1998-1/NA:2021-07", "für die geografischen Koordinaten",
                              koord};
      for (int i = 0; i < 4; ++i) Add_Text_to_Area(area, 150, 70 + 17 * i, lines[i], 4099 | kFontShadow, black, 0);
    } else {
      Add_Text_to_Area(area, 300, 318, "[nur falls S  (T  ) > S  (0)]", 4099, Farbe(90, 130, 130), 0);
    }
    Update_Scrollable_Area(area);
  };
  build();
  Activate_Prop_Sheet_();
  for (;;) {
    const int ev = Edit_Prop_Sheet_();
    if (ev == 1) {
      if (Edit_Scrollable_Area(area) == 1) build();
      continue;
    }
    if (ev == 9 || ev <= 0) break;
  }
  Close_Sheet(place, area);
}

// ---------------------------------------------------------------------------
// Choice among several places

int Run_Ort_Auswahl_Sheet(const std::vector<Ort_Eintrag>& liste) {
  static Sheet_Place place;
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
  static std::vector<std::string> plz;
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
