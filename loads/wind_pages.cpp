// Pages of the wind tab: the calculation of a wind direction (walls, roof,
// total force and the sum), the wind basics page with the velocity pressure
// input, and the eccentricity page with the alternative wind load cases.
// The pages show the row records of the last calculation; they compute
// nothing of their own.
#include <algorithm>
#include <cstdio>
#include <string>

#include "common/progress.h"
#include "common/viewarea.h"
#include "host/velkwin.h"
#include "loads/wind_calc.h"
#include "loads/wind_pages.h"

namespace kuvo {

namespace {

// Fonts of the page blocks (host raster fonts, 0x10000 bold).
constexpr int kTitle = 0x11000;
constexpr int kText = 0x1000;
constexpr int kIndex = 0x1002;
constexpr int kRow = 0;
constexpr int kRowBold = 0x10000;
constexpr int kX = 15;  // left margin

int Black() { return Nearest_RGB_Color_(0, 0, 0); }
int Teal() {
  static const int c = Nearest_RGB_Color_(105, 177, 186);
  return c;
}
int Heading() {
  static const int c = Nearest_RGB_Color_(85, 147, 146);
  return c;
}
int Warning() {
  static const int c = Nearest_RGB_Color_(255, 50, 50);
  return c;
}

void T(int a, int x, int y, const std::string& s, int font, int colour, int right = 0) {
  Add_Text_to_Area(a, x, y, s.c_str(), font, colour, right);
}
void L(int a, int x1, int y1, int x2, int y2, int colour) {
  Add_Line_to_Area(a, x1, y1, x2, y2, colour);
}
std::string F(const char* fmt, double v) {
  char b[64];
  std::snprintf(b, sizeof b, fmt, v);
  return b;
}

const Choice_Entry* Method_Entries() {
  static Choice_Entry e[4];
  for (int i = 0; i < 4; ++i) e[i] = {Black(), Windberechnungsmethode_Text[i]};
  return e;
}

}  // namespace

// ---------------------------------------------------------------------------
// Blocks of a direction's page.

void Draw_Wind_Waende_Block(int a, int& y, const Wind_Waende_Ergebnis& r, int code) {
  if (!r.Tabelle_ok) return;
  const bool ec = code != kCode_DIN;
  const int black = Black(), head = Heading();
  y += 25;
  T(a, kX, y, "Wind auf vertikale Wände", kTitle, black);
  L(a, kX, y + 3, kX + 145, y + 3, black);
  y += 23;
  T(a, kX, y, ec ? "Außendruckbeiwerte nach EC1-1-4 Tab 7.1:" : "Außendruckbeiwerte nach DIN 1055-4 Tab 3:",
    kTitle, head);
  y += 18;
  T(a, kX, y, "Druck (Bereich D):", kText, black);
  T(a, kX + 120, y, "c       (D)  =", kText, black);
  T(a, kX + 128, y + 2, "pe,10", kIndex, black);
  T(a, kX + 200, y, F("%+.2f;", r.cD), kText, black);
  if (ec) {
    T(a, kX + 265, y, "q   = c       (D) q(Ë) ", kText, black);
    T(a, kX + 273, y + 2, "D        pe,10", kIndex, black);
  }
  y += 16;
  T(a, kX, y, "Sog (Bereich E):", kText, black);
  T(a, kX + 120, y, "c       (E)  =", kText, black);
  T(a, kX + 128, y + 2, "pe,10", kIndex, black);
  T(a, kX + 200, y, F("%+.2f;", r.cE), kText, black);
  if (ec) {
    T(a, kX + 265, y, "q   = c       (E) q(h) ", kText, black);
    T(a, kX + 273, y + 2, "E        pe,10", kIndex, black);
  } else {
    const int x = kX + 300;
    T(a, x + 20, y, "c   =", kText, black);
    T(a, x + 28, y + 2, "f", kIndex, black);
    T(a, x + 60, y, "c       (D)  -", kText, black);
    T(a, x + 68, y + 2, "pe,10", kIndex, black);
    T(a, x + 130, y, "c       (E)  =", kText, black);
    T(a, x + 138, y + 2, "pe,10", kIndex, black);
    T(a, x + 210, y, F("%.2f", r.cf), kText, black);
  }
  y += 23;
  T(a, kX, y, "Bereiche:", kTitle, head);
  if (ec) {
    T(a, kX + 100, y, "Ë läuft von OK-Gelände nach oben;  úR = 0.5 (bu+bo) úh (q   - q  )", kText,
      head);
    T(a, kX + 453, y + 2, "D       E", kIndex, head);
  } else {
    T(a, kX + 100, y, "(Ë läuft von OK-Gelände nach oben;  úR = 0.5 (bu+bo) úh q(Ë) c  )", kText,
      head);
    T(a, kX + 481, y + 2, "f", kIndex, head);
  }
  y += 23;
  // Column heads over the row columns (7 pixels a character of the row font).
  struct Col { int x; const char* text; const char* index; };
  const Col ec_cols[] = {{0, "von Ëu", ""}, {56, "bis Ëo", ""}, {126, "úh", ""},
                         {182, "bu", ""},   {238, "bo", ""},    {280, "q(Ë)", ""},
                         {336, "q", "D"},   {385, "q", "E"},    {462, "úR", ""},
                         {518, "Ëm", ""},   {588, "úM", "0"}};
  const Col din_cols[] = {{0, "von Ëu", ""}, {56, "bis Ëo", ""}, {126, "úh", ""},
                          {182, "bu", ""},   {238, "bo", ""},    {287, "c", "f"},
                          {329, "q(Ë)", ""}, {413, "úR", ""},    {469, "Ëm", ""},
                          {539, "úM", "0"}};
  const Col* cols = ec ? ec_cols : din_cols;
  const int ncols = ec ? 11 : 10;
  for (int i = 0; i < ncols; ++i) {
    T(a, kX + cols[i].x, y, cols[i].text, kText, black);
    if (*cols[i].index) T(a, kX + cols[i].x + 8, y + 2, cols[i].index, kIndex, black);
  }
  y += 15;
  T(a, kX, y,
    ec ? "    m       m        m       m       m     kN/m²  kN/m²  kN/m²     kN      m        kNm"
       : "    m       m        m       m       m      -     kN/m²     kN      m        kNm",
    kText, head);
  y += 6;
  L(a, kX, y, kX + (ec ? 720 : 660), y, head);
  for (const Wind_Streifen_Zeile& z : r.Zeilen) {
    char b[200];
    if (ec)
      std::snprintf(b, sizeof b, "%7.2f %7.2f %7.2f  %7.2f %7.2f %6.2f %6.2f %6.2f %9.2f %7.2f %9.2f",
                    z.s.zu, z.s.zo, z.s.dh, z.s.bu, z.s.bo, z.s.q, z.qD, z.qE, z.dR, z.s.zm, z.dM);
    else
      std::snprintf(b, sizeof b, "%7.2f %7.2f %7.2f  %7.2f %7.2f %6.2f %6.2f %9.2f %7.2f %9.2f",
                    z.s.zu, z.s.zo, z.s.dh, z.s.bu, z.s.bo, z.s.cf, z.s.q, z.dR, z.s.zm, z.dM);
    y += 16;
    T(a, kX, y, b, kRow, black);
  }
  const int right = ec ? 735 : 675, d = ec ? 56 : 0;
  y += 6;
  L(a, kX, y, right, y, black);
  y += 22;
  T(a, 350 + d, y, "R         = ▓(úR) =", kTitle, black);
  T(a, 360 + d, y + 2, "Wände", kIndex, black);
  T(a, 455 + d, y, F("%9.2f kN", r.R), kRowBold, black);
  L(a, 460 + d, y + 6, 550 + d, y + 6, black);
  y += 22;
  T(a, 350 + d, y, "M           = ▓(úM) =", kText, black);
  T(a, 362 + d, y + 2, "0,Wände", kIndex, black);
  T(a, 599 + d, y, F("%9.2f kNm", r.M0), kRow, black);
  L(a, 600 + d, y + 6, 700 + d, y + 6, black);
  y += 20;
  L(a, kX, y, right, y, head);
  L(a, kX, y + 1, right, y + 1, head);
}

void Draw_Wind_Dach_Block(int a, int& y, const Wind_Dach_Ergebnis& r, int code) {
  if (r.Status == Dach_Status::Keine_Tabelle || r.Status == Dach_Status::Fremde_Form) return;
  const int black = Black(), teal = Teal();
  if (r.Status == Dach_Status::Keine_Komponente) {
    y += 20;
    T(a, kX, y, "kein horizontaler Lastanteil aus Wind auf Dachfläche.", kText, black);
    T(a, 350, y, "R               = 0.00 kN", kTitle, black);
    T(a, 360, y + 2, "Dachfläche", kIndex, black);
    y += 20;
    const int right = r.Routine == Dach_Routine::Pultdach ? 570 : 600;
    L(a, kX, y, right, y, teal);
    L(a, kX, y + 1, right, y + 1, teal);
    return;
  }
  const bool ec = code != kCode_DIN;
  const char* heading = "";
  switch (r.Routine) {
    case Dach_Routine::Pultdach:
      heading = ec ? "Außendruckbeiwerte nach EC1-1-4 Tab 7.3a:" : "Außendruckbeiwerte nach DIN 1055-4 Tab 5:";
      break;
    case Dach_Routine::Satteldach:
      heading = ec ? "Außendruckbeiwerte nach EC1-1-4 Tab 7.4a:" : "Außendruckbeiwerte nach DIN 1055-4 Tab 6:";
      break;
    case Dach_Routine::Walmdach:
      heading = ec ? "Außendruckbeiwerte nach EC1-1-4 Tab 7.5:" : "Außendruckbeiwerte nach DIN 1055-4 Tab 7:";
      break;
  }
  y += 25;
  T(a, kX, y, "Wind auf Dachflächen", kTitle, black);
  L(a, kX, y + 3, 145, y + 3, black);
  char b[200];
  std::snprintf(b, sizeof b, "e = %.2f m,  q(h) = %.2f kN/m²", r.e, r.q_h);
  T(a, 350, y, b, kText, black);
  y += 23;
  T(a, kX, y, heading, kTitle, teal);
  T(a, kX + 300, y, "úR = tan(Ó) A c        q(h)", kText, teal);
  T(a, kX + 395, y + 2, "pe,10", kIndex, teal);
  y += 23;
  T(a, kX, y, "Bereiche:", kTitle, teal);
  T(a, kX + 100, y, "Es werden nur ungünstig wirkende c       -Werte berücksichtigt", kText, teal);
  T(a, kX + 310, y + 2, "pe,10", kIndex, teal);
  y += 23;
  T(a, kX, y, "Bereich", kText, black);
  T(a, kX + 67, y, "l", kText, black);
  T(a, kX + 130, y, "b", kText, black);
  T(a, kX + 197, y, "A", kText, black);
  T(a, kX + 257, y, "c", kText, black);
  T(a, kX + 265, y + 2, "pe,10", kIndex, black);
  T(a, kX + 341, y, "úR", kText, black);
  T(a, kX + 405, y, "h", kText, black);
  T(a, kX + 413, y + 2, r.Routine == Dach_Routine::Pultdach ? "M" : "0", kIndex, black);
  T(a, kX + 480, y, "úM", kText, black);
  y += 15;
  const int ux[8] = {20, 67, 130, 196, 270, 342, 407, 477};
  const char* units[8] = {"-", "m", "m", "m²", "-", "kN", "m", "kNm"};
  for (int i = 0; i < 8; ++i) T(a, kX + ux[i], y, units[i], kText, teal);
  L(a, kX, y + 6, kX + 520, y + 6, teal);
  y += 6;
  for (const Dach_Zeile& z : r.Zeilen) {
    if (!z.Gezeigt) continue;
    std::snprintf(b, sizeof b, "  %s %7.2f %7.2f %8.3f %7.2f %9.2f %7.2f %9.2f", z.Name,
                  z.Bereich.l, z.Bereich.b, z.A, z.Bereich.cpe, z.dR, z.h0, z.dM);
    y += 16;
    T(a, kX, y, b, kRow, black);
  }
  y += 6;
  L(a, 15, y, 535, y, black);
  y += 22;
  T(a, 180, y, "R               = ▓ |úR|  =", kTitle, black);
  T(a, 190, y + 2, "Dachfläche", kIndex, black);
  T(a, 310, y, F("%9.2f kN", r.R), kRowBold, black);
  L(a, 315, y + 6, 405, y + 6, black);
  T(a, 421, y, "(horizontal)", kText, black);
  y += 22;
  T(a, 180, y, "M                 = ▓ |úM|  =", kText, black);
  T(a, 191, y + 2, "0,Dachfläche", kIndex, black);
  T(a, 455, y, F("%9.2f kNm", r.M0), kRow, black);
  L(a, 470, y + 6, 560, y + 6, black);
  y += 20;
  L(a, 15, y, 570, y, teal);
  L(a, 15, y + 1, 570, y + 1, teal);
}

void Draw_Wind_Gesamtkraft_Block(int a, int& y, const Wind_Gesamtkraft_Ergebnis& r, int code,
                                 int dachform) {
  const bool ec = code != kCode_DIN;
  const int black = Black(), teal = Teal();
  y += 25;
  T(a, kX, y, "Gesamtwindkraft auf Bauwerk", kTitle, black);
  L(a, kX, y + 3, kX + 173, y + 3, black);
  y += 25;
  T(a, kX, y, ec ? "Windkräfte nach EN 1991-1-4 / 7.6 u. 7.13:" : "Windkräfte nach DIN 1055-4 / 9.1 u. 12.4:",
    kTitle, teal);
  struct Row { const char* sym; const char* index; double v; const char* unit; const char* note; };
  const Row rows[7] = {
      {"d/b", "", r.d_b, "", ""},
      {"c", "f,0", r.cf0, "", ec ? "nach EN 1991-1-4 / 7.6 (Bild 7.23)" : "nach DIN 1055-4 / 12.4 (Bild 15)"},
      {"┼", "", r.lambda, "", ec ? "nach EN 1991-1-4 (Tab. 7.16)" : "nach DIN 1055-4 (Tafel 16)"},
      {"©", "┼", r.psi, "", ec ? "nach EN 1991-1-4 / 12.13 (Bild 7.36)" : "nach DIN 1055-4 / 12.13 (Bild 26)"},
      {"Ë", "", r.ze, "m", ec ? "hu + 0.6 (h-hu)" : "nach DIN 1055-4 / 12.4 (3): hu + 0.6 (h-hu)"},
      {ec ? "q(h)" : "q(Ë)", "", r.q, "kN/m²", ""},
      {"A", "ref", r.A_ref, "m²", "b(h-hu)"},
  };
  y += 25 - 18;
  for (const Row& row : rows) {
    y += 18;
    T(a, kX, y, row.sym, kText, black);
    if (*row.index) T(a, kX + 8, y + 2, row.index, kIndex, black);
    T(a, kX + 50, y, "=", kText, black);
    T(a, kX + 150, y, F("%.2f", row.v), kText, black, 1);
    if (*row.unit) T(a, kX + 160, y, row.unit, kText, black);
    if (*row.note) T(a, kX + 280, y, row.note, kText, teal);
  }
  y += 35;
  T(a, kX, y, "R", kTitle, black);
  T(a, kX + 8, y + 2, "Gesamt", kIndex, black);
  T(a, kX + 50, y, "=", kText, black);
  T(a, kX + 70, y, "c     ©    q(Ë)  A", kText, black);
  T(a, kX + 78, y + 2, "f,0", kIndex, black);
  T(a, kX + 110, y + 2, "┼", kIndex, black);
  T(a, kX + 158, y + 2, "ref", kIndex, black);
  T(a, kX + 300, y, F("= %.2f kN", r.R), kTitle, black, 1);
  L(a, kX + 200, y + 6, kX + 300, y + 6, black);
  L(a, kX + 200, y + 9, kX + 300, y + 9, black);
  y += 35;
  T(a, kX, y, "Höhe (OK-Wandscheiben):", kText, black);
  T(a, 366, y, "h     =", kText, black);
  T(a, 374, y + 2, "W", kIndex, black);
  T(a, 499, y, F("%9.2f m", r.h_W), kText, black, 1);
  y += 25;
  T(a, kX, y, "wirksames Moment:", kText, black);
  T(a, 207, y, "M          =  ( Ë   - h    ) R           =", kTitle, black);
  T(a, 215, y + 2, "Gesamt", kIndex, black);
  T(a, 300, y + 2, "W", kIndex, black);
  T(a, 345, y + 2, "Gesamt", kIndex, black);
  T(a, 515, y, F("%9.2f kNm", r.M), kTitle, black, 1);
  L(a, 417, y + 6, 515, y + 6, black);
  L(a, 417, y + 9, 515, y + 9, black);
  if (dachform != 0) {
    y += 35;
    T(a, kX, y,
      "Bemerkung: Bei dieser Berechnungsmethode bleibt der Einfluss der gewählten Dachform "
      "unberücksichtigt",
      kText, teal);
  }
}

void Draw_Wind_Richtung_Page(int a, const Wind_Richtung_Ergebnis& r) {
  if (r.Richtung < 1 || r.Richtung > kWindRichtungen) return;
  const int k = r.Richtung - 1;
  const int black = Black(), teal = Teal();
  Wind_Daten& w = Get_Wind_Daten();
  Clear_Area_Items(a);
  int y = 10;
  T(a, kX, y + 4, "Berechnungsmethode:", kText, black);
  Add_Choice_to_Area(a, kX + 150, y, Method_Entries(), kText, 23, 4, &w.Windberechnungsmethode[k],
                     nullptr);
  y += 25;
  if (w.Windberechnungsmethode[k] == kWind_Druckbeiwerte && r.hd > 5.0) {
    T(a, kX, y, "Warnung: die gewählte Berechnungsmethode ist wegen h/d > 5 nicht normenkonform!",
      kText, Warning());
    y += 20;
  }
  L(a, kX, y, 720, y, teal);
  y += 20;
  T(a, kX, y, "Höhen:", kTitle, black);
  T(a, 330, y, "Längen:", kTitle, black);
  T(a, 500, y, "Kennwerte:", kTitle, black);
  y += 18;
  int yh = y;
  auto height = [&](const char* label, const char* sym, double v) {
    T(a, kX, yh, label, kText, black);
    T(a, kX + 150, yh, sym, kText, black);
    T(a, kX + 170, yh, F("=%7.3f m", v), kText, black);
    yh += 16;
  };
  height("Mitte Wandscheiben:", "hu", r.hu);
  if (r.ht < r.h) height("Trauflinie:", "ht", r.ht);
  height("Gesamthöhe:", "h", r.h);
  T(a, 330, y, "b", kText, black);
  T(a, 345, y, F("=%7.3f m", r.b), kText, black);
  T(a, 330, y + 16, "d", kText, black);
  T(a, 345, y + 16, F("=%7.3f m", r.d), kText, black);
  T(a, 500, y, F(r.hd > 5.0 ? "h/d = %.2f  >  5" : "h/d = %.2f  ¾  5", r.hd), kText, black);
  y = std::max(yh, y + 32) + 4;
  L(a, kX, y, 720, y, teal);

  if (!r.Fehlertext.empty()) {
    y += 25;
    T(a, kX, y, "FEHLER: Windlasten sind nicht ermittelbar: " + r.Fehlertext, kText, Warning());
  }
  for (const std::string& m : r.Meldungen) {
    y += 20;
    T(a, kX, y, "FEHLER: " + m, kText, Warning());
  }
  if (r.Fehlertext.empty()) {
    switch (r.Verfahren) {
      case Wind_Verfahren::Integration: {
        Draw_Wind_Waende_Block(a, y, r.Waende, r.Design_Code);
        Draw_Wind_Dach_Block(a, y, r.Dach, r.Design_Code);
        y += 25;
        T(a, kX, y, "Summe", kTitle, black);
        L(a, kX, y + 3, kX + 45, y + 3, black);
        struct Eq { const char* label; const char* text; double v; const char* fmt; };
        const Eq eqs[5] = {
            {"resultierende Horizontalkraft:", "R        = R      + R            =", r.R_Gesamt, "%9.2f kN"},
            {"resultierendes Moment:", "M          = M        + M              =", r.M0_Gesamt, "%9.2f kNm"},
            {"wirksame Höhe:", "h   = M          / R        =", r.h0, "%9.2f m"},
            {"Höhe (OK-Wandscheiben):", "h   =", r.h_W, "%9.2f m"},
            {"wirksames Moment:", "M        = (h  - h  ) R        =", r.M_Gesamt, "%9.2f kNm"},
        };
        for (const Eq& e : eqs) {
          y += 20;
          T(a, 120, y, e.label, kText, black);
          T(a, 320, y, e.text, kText, black);
          T(a, 720, y, F(e.fmt, e.v), kTitle, black, 1);
        }
        break;
      }
      case Wind_Verfahren::Kraftbeiwerte:
        Draw_Wind_Gesamtkraft_Block(a, y, r.Gesamt, r.Design_Code, r.Dachform);
        break;
      case Wind_Verfahren::Benutzerdefiniert: {
        y += 25;
        T(a, kX, y, "Gesamtwindkraft auf Bauwerk", kTitle, black);
        y += 25;
        T(a, kX, y, "R          =", kText, black);
        T(a, kX + 8, y + 2, "Gesamt", kIndex, black);
        Add_Float_to_Area(a, kX + 90, y - 4, &w.Wind_R[k], "%9.2f", kText, black, nullptr);
        Set_Item_Callback(a, [](int, double*) { Wind_Daten_ins_Modell(Get_Wind_Daten()); });
        T(a, kX + 180, y, "kN", kText, black);
        y += 25;
        T(a, kX, y, "M          =", kText, black);
        T(a, kX + 8, y + 2, "Gesamt", kIndex, black);
        Add_Float_to_Area(a, kX + 90, y - 4, &w.Wind_M[k], "%9.2f", kText, black, nullptr);
        Set_Item_Callback(a, [](int, double*) { Wind_Daten_ins_Modell(Get_Wind_Daten()); });
        T(a, kX + 180, y, "kNm", kText, black);
        break;
      }
      case Wind_Verfahren::Keines: break;
    }
  }
  Update_Scrollable_Area(a);
}

void Fill_Wind_Richtung_Page(int area, int direction) {
  Calc_Wind_Resultant(direction, 0, nullptr);
  Draw_Wind_Richtung_Page(area, Get_Wind_Richtung_Ergebnis(direction));
}

// ---------------------------------------------------------------------------
// Wind basics page.

namespace {

int g_profil_button = 0;   // 1 "Funktionsverlauf ansehen", 2 "Hilfe"
int g_zimp_request = 0;    // the click area asked for the zone program
Wind_Start_Zonenprogramm g_start_zimp = nullptr;

const Choice_Entry* Zone_Entries() {
  static Choice_Entry e[4];
  static const char* t[4] = {" 1", " 2", " 3", " 4"};
  for (int i = 0; i < 4; ++i) e[i] = {Black(), t[i]};
  return e;
}
const Choice_Entry* Profile_Entries() {
  static Choice_Entry e[6];
  for (int i = 0; i < 6; ++i) e[i] = {Black(), Bodenrauhigkeitsprofil_Name[i]};
  return e;
}

// Fields editable only while their switch is off.
int g_qref_editable = 0, g_factor_editable = 0, g_qeff_editable = 0, g_never = 0;

}  // namespace

void Set_Wind_Start_Zonenprogramm(Wind_Start_Zonenprogramm fn) { g_start_zimp = fn; }

void Draw_Wind_Profil_Skizze(int x1, int y1, int profil) {
  if (profil < 0 || profil > 5) return;
  pxDrawPartialTransparentDIB_("Windbasics1.bmp", 281 * profil, 0, 281 * profil + 277, 182, x1,
                               y1, x1 + 277, y1 + 182, 0, 0, 255, 255, 255);
}

// Modal curve dialog of the user-defined profile; changes nothing.
void Edit_Wind_Profil() {
  static int cx = -1, cy = -1;  // remembered centre of the dialog
  if (cx < 0) cx = _NPIXEL_X / 2, cy = _NPIXEL_Y / 2;
  int x1 = cx - 200, y1 = cy - 215, x2 = cx + 199, y2 = cy + 214;
  Check_Prop_Sheet_Frames_(&x1, &y1, &x2, &y2);
  Define_Prop_Sheet_(x1, y1, x2, y2, 1, 0, "benutzerdefiniertes Böengeschwindigkeitsprofil", 0);
  Set_Windows_Break_Button_(-1);
  int dx = 0, dy = 0;
  Prop_Sheet_Displacement_(&dx, &dy);
  const Wind_Daten& w = Get_Wind_Daten();
  double zs[3] = {w.Profil_z[0], w.Profil_z[1], w.Profil_z[2]};
  std::sort(zs, zs + 3);
  if (zs[0] == zs[1]) zs[0] -= 0.01;
  if (zs[1] == zs[2]) zs[2] += 0.01;
  const double z_lo = zs[0], z_hi = zs[2];
  double zk[50], qk[50], q_max = 0.0;
  for (int k = 0; k < 50; ++k) {
    zk[k] = z_lo + k * (z_hi - z_lo) / 49.0;
    qk[k] = std::max(0.0, Calc_Profil_Spline(w.Profil_z, w.Profil_q, zk[k]));
    q_max = std::max(q_max, qk[k]);
  }
  const int ox = x1 + 50, oy = y1 + 380;
  pxFgc_(Nearest_RGB_Color_(204, 217, 227));
  pxRect_(x1 + 10, y1 + 40, x2 - 10, y2 - 10);
  pxFgc_(Black());
  pxLine_(ox, oy, ox, y1 + 60);
  pxLine_(ox, oy, x2 - 30, oy);
  Pop_RFont_(kText);
  pxText_(ox - 15, y1 + 65, "z", 1);
  pxText_(x2 - 60, oy + 18, "q(z)", 4);
  // Without a positive value or a positive top height the scales are
  // undefined: only the axes are drawn.
  if (q_max > 0.0 && z_hi > 0.0) {
    auto X = [&](double q) { return ox + static_cast<int>(q * 300.0 / q_max); };
    auto Y = [&](double z) { return oy - static_cast<int>(z * 300.0 / z_hi); };
    for (int k = 0; k < 49; ++k) pxLine_(X(qk[k]), Y(zk[k]), X(qk[k + 1]), Y(zk[k + 1]));
    pxFgc_(Nearest_RGB_Color_(255, 0, 0));
    for (int i = 0; i < 3; ++i) {
      const double q = std::max(0.0, Calc_Profil_Spline(w.Profil_z, w.Profil_q, w.Profil_z[i]));
      const int px = X(q), py = Y(w.Profil_z[i]);
      pxRect_(px - 2, py - 2, px + 2, py + 2);
      char n[4];
      std::snprintf(n, sizeof n, "%d", i + 1);
      pxText_(px + 6, py - 4, n, 1);
    }
  }
  Push_RFont_();
  Activate_Prop_Sheet_();
  Edit_Prop_Sheet_();
  Undefine_Prop_Sheet_();
  cx += dx, cy += dy;
}

void Fill_Wind_Page(int a) {
  Wind_Daten& w = Get_Wind_Daten();
  Wind_Daten_aus_Modell(w);
  const Wind_Gebaeude g = Get_Wind_Gebaeude();
  static double q0 = 0.0;  // bound to a read-only field
  q0 = Calc_Boeengeschwindigkeitsdruck(w, 0.0);
  w.q_h = Calc_Boeengeschwindigkeitsdruck(
      w, g.Hoehe_unterhalb + g.Hoehe_Wandscheiben + g.Hoehe_oberhalb);
  Wind_Daten_ins_Modell(w);
  if (g_zimp_request) {
    g_zimp_request = 0;
    if (g_start_zimp) g_start_zimp();
  }
  Clear_Area_Items(a);
  int W = 0, H = 0;
  Get_Area_View_Size(a, &W, &H);
  const int ox = std::max(0, (W - 628) / 2), oy = std::max(0, (H - 471) / 2);
  const int bg = Nearest_RGB_Color_(255, 251, 240), black = Black();
  Add_Picture_to_Area(a, w.Profil_benutzerdefiniert ? "Wind1.bmp" : "Wind0.bmp", ox, oy,
                      ox + 627, oy + 470, bg);
  auto write_back = [](int, double*) { Wind_Daten_ins_Modell(Get_Wind_Daten()); };
  // Direction switches around the plan: 1 left, 2 right, 4 top, 3 bottom.
  const int pos[4][2] = {{20, 120}, {260, 120}, {140, 215}, {140, 25}};
  for (int k = 0; k < 4; ++k) {
    Add_Check_Box_to_Area(a, ox + pos[k][0], oy + pos[k][1], "", kText, black,
                          &w.Windrichtung_aktiv[k], nullptr);
    Set_Item_Callback(a, write_back);
  }
  Add_Check_Box_to_Area(a, ox + 20, oy + 270, "benutzerdef. Böengeschwindigkeitsdruck", kText,
                        black, &w.Profil_benutzerdefiniert, nullptr);
  Set_Item_Callback(a, write_back);
  Add_Hotspot_to_Area(a, ox + 330, oy + 20, ox + 610, oy + 200, 1, &g_zimp_request);
  if (w.Profil_benutzerdefiniert) {
    if (g_profil_button == 1) Edit_Wind_Profil();
    if (g_profil_button == 2) Helpview_("USERDEFWIND");
    g_profil_button = 0;
    for (int i = 0; i < 3; ++i) {
      Add_Float_to_Area(a, ox + 380, oy + 300 + 25 * i, &w.Profil_z[i], "%5.1f", kText, black,
                        nullptr);
      Set_Item_Callback(a, write_back);
      Add_Float_to_Area(a, ox + 480, oy + 300 + 25 * i, &w.Profil_q[i], "%5.2f", kText, black,
                        nullptr);
      Set_Item_Callback(a, write_back);
    }
    Add_Button_to_Area(a, ox + 380, oy + 390, 180, 24, "Load-Buttons.bmp", 0, bg, 1,
                       "Funktionsverlauf ansehen", 1, &g_profil_button, nullptr);
    Add_Button_to_Area(a, ox + 380, oy + 420, 180, 24, "Load-Buttons.bmp", 1, bg, 1, "Hilfe", 2,
                       &g_profil_button, nullptr);
  } else {
    Add_Choice_to_Area(a, ox + 480, oy + 230, Zone_Entries(), kText, 2, 4, &w.Windzone, nullptr);
    Set_Item_Callback(a, write_back);
    Add_Choice_to_Area(a, ox + 440, oy + 255, Profile_Entries(), kText, 15, 6,
                       &w.Bodenrauhigkeitsprofil, nullptr);
    Set_Item_Callback(a, write_back);
    int* sw[3] = {&w.qref_nach_Windzone, &w.Hoehenfaktor_nach_NN, &w.qref_eff_berechnen};
    for (int i = 0; i < 3; ++i) {
      Add_Check_Box_to_Area(a, ox + 560, oy + 285 + 25 * i, "", kText, black, sw[i], nullptr);
      Set_Item_Callback(a, write_back);
    }
    g_qref_editable = !w.qref_nach_Windzone;
    g_factor_editable = !w.Hoehenfaktor_nach_NN;
    g_qeff_editable = !w.qref_eff_berechnen;
    g_never = 0;
    Add_Float_to_Area(a, ox + 480, oy + 285, &w.q_ref, "%5.2f", kText, black, &g_qref_editable);
    Set_Item_Callback(a, write_back);
    Add_Float_to_Area(a, ox + 480, oy + 310, &w.Hoehe_ueber_NN, "%5.0f", kText, black, nullptr);
    Set_Item_Callback(a, write_back);
    Add_Float_to_Area(a, ox + 480, oy + 335, &w.Hoehenfaktor, "%5.3f", kText, black,
                      &g_factor_editable);
    Set_Item_Callback(a, write_back);
    Add_Float_to_Area(a, ox + 480, oy + 360, &w.q_ref_eff, "%5.2f", kText, black,
                      &g_qeff_editable);
    Set_Item_Callback(a, write_back);
    Add_Float_to_Area(a, ox + 480, oy + 395, &q0, "%5.2f", kText, black, &g_never);
    Add_Float_to_Area(a, ox + 480, oy + 420, &w.q_h, "%5.2f", kText, black, &g_never);
    const int profil = w.Bodenrauhigkeitsprofil;
    Add_Custom_Item_to_Area(a, ox + 20, oy + 290, ox + 298, oy + 473, nullptr,
                            [profil](int x1, int y1, int, int, void*) {
                              Draw_Wind_Profil_Skizze(x1, y1, profil);
                            });
  }
  Update_Scrollable_Area(a);
}

// ---------------------------------------------------------------------------
// Eccentricity page.

void Add_Wind_Pfeil_to_Area(int a, int along, int sense, int x, int y, int moment, int centric) {
  const int blue = Nearest_RGB_Color_(0, 0, 255);
  const int len = centric ? 100 : (moment ? 100 : 70);
  // Head: nine lines across the pixel rows, from the tip backwards.
  for (int i = 0; i < 9; ++i) {
    const int half = (i + 1) / 2;
    const int u = sense * (i + 1);  // the shaft lies on the side of `sense`
    if (along == 1)
      L(a, x + u, y - half, x + u, y + half, blue);
    else
      L(a, x - half, y + u, x + half, y + u, blue);
  }
  for (int t = -1; t <= 1; ++t) {
    if (along == 1)
      L(a, x + sense * 9, y + t, x + sense * len, y + t, blue);
    else
      L(a, x + t, y + sense * 9, x + t, y + sense * len, blue);
  }
  if (moment) {  // second head in front of the tip
    for (int i = 0; i < 10; ++i) {
      const int half = (i + 1) / 2;
      const int u = -sense * (10 - i);
      if (along == 1)
        L(a, x + u, y - half, x + u, y + half, blue);
      else
        L(a, x - half, y + u, x + half, y + u, blue);
    }
  }
}

void Add_Masszahl_to_Area(int a, int x, int y, double value) {
  const std::string s = F("%.2f", value);
  const int w = Get_Font_Text_Width(s.c_str(), kText);
  Add_Box_to_Area(a, x - w / 2 - 3, y - 7, x + w / 2 + 5, y + 7, Get_Area_Background(a));
  Add_Text_to_Area(a, x - w / 2, y + 4, s.c_str(), kText, Black(), 0);
}

void Fill_Wind_Ausmitten_Page(int a) {
  Wind_Daten& w = Get_Wind_Daten();
  Wind_Daten_aus_Modell(w);
  Clear_Area_Items(a);
  for (int k = 1; k <= kWindRichtungen; ++k)
    if (w.Windrichtung_aktiv[k - 1]) Calc_Wind_Resultant(k, 0, nullptr);
  const Wind_Gebaeude g = Get_Wind_Gebaeude();
  const Wind_Tabellen tabs = Get_Wind_Tabellen();
  const bool ec = g.Design_Code != kCode_DIN;
  const double Lx = g.Gebaeudelaenge_x, Ly = g.Gebaeudelaenge_y;
  int W = 0, H = 0;
  Get_Area_View_Size(a, &W, &H);
  const int cx = W / 2 - 15, cy = H / 2 - 15;
  int pw = W / 3, ph = H / 3;
  if (Lx > 0.0 && Ly > 0.0) {
    if (Lx / pw >= Ly / ph)
      ph = static_cast<int>(pw * Ly / Lx + 0.5);
    else
      pw = static_cast<int>(ph * Lx / Ly + 0.5);
  }
  const int x1 = cx - pw / 2, x2 = x1 + pw, y1 = cy - ph / 2, y2 = y1 + ph;
  double k_x = 0.1, k_y = 0.1, f_x = 1.0, f_y = 1.0;
  if (ec) {
    Print_Wind_Ausmitten_Grafik(nullptr, g, tabs, k_y, k_x);
    f_x = Calc_Wind_Reduktionsfaktor(g, tabs, 1);
    f_y = Calc_Wind_Reduktionsfaktor(g, tabs, 2);
  }
  auto at = [](double k, int size) { return static_cast<int>((50.0 - 100.0 * k) * size * 0.01 + 0.5); };
  auto at2 = [](double k, int size) { return static_cast<int>((50.0 + 100.0 * k) * size * 0.01 + 0.5); };
  const int ax1 = x1 + at(k_y, pw), ax2 = x1 + at2(k_y, pw);
  const int ay1 = y1 + at(k_x, ph), ay2 = y1 + at2(k_x, ph);
  const int grey = Nearest_RGB_Color_(224, 224, 224), dim = Nearest_RGB_Color_(128, 128, 128);
  const int black = Black();
  Add_Box_to_Area(a, x1, y1, x2, y2, grey);
  L(a, x1, y1, x2, y1, black);
  L(a, x2, y1, x2, y2, black);
  L(a, x2, y2, x1, y2, black);
  L(a, x1, y2, x1, y1, black);
  // Dimension lines 40 and 70 pixels outside the plan.
  L(a, x1, y2 + 40, x2, y2 + 40, dim);
  L(a, x1, y1 - 40, x2, y1 - 40, dim);
  L(a, x1, y1 - 70, x2, y1 - 70, dim);
  L(a, x1 - 40, y1, x1 - 40, y2, dim);
  L(a, x2 + 40, y1, x2 + 40, y2, dim);
  L(a, x2 + 70, y1, x2 + 70, y2, dim);
  Add_Masszahl_to_Area(a, (x1 + x2) / 2, y2 + 40, Lx);
  Add_Masszahl_to_Area(a, x1 - 40, (y1 + y2) / 2, Ly);
  Add_Masszahl_to_Area(a, (x1 + ax1) / 2, y1 - 40, (0.5 - k_y) * Lx);
  Add_Masszahl_to_Area(a, (ax1 + x2) / 2, y1 - 40, (0.5 + k_y) * Lx);
  Add_Masszahl_to_Area(a, (x1 + ax2) / 2, y1 - 70, (0.5 + k_y) * Lx);
  Add_Masszahl_to_Area(a, (ax2 + x2) / 2, y1 - 70, (0.5 - k_y) * Lx);
  Add_Masszahl_to_Area(a, x2 + 40, (y1 + ay1) / 2, (0.5 - k_x) * Ly);
  Add_Masszahl_to_Area(a, x2 + 40, (ay1 + y2) / 2, (0.5 + k_x) * Ly);
  Add_Masszahl_to_Area(a, x2 + 70, (y1 + ay2) / 2, (0.5 + k_x) * Ly);
  Add_Masszahl_to_Area(a, x2 + 70, (ay2 + y2) / 2, (0.5 - k_x) * Ly);

  int lf = 0;
  for (int k = 0; k < kWindRichtungen; ++k) {
    if (!w.Windrichtung_aktiv[k]) continue;
    const double R = w.Wind_R[k], M = w.Wind_M[k];
    const double f = ec ? (k < 2 ? f_x : f_y) : 1.0;
    // Arrow tips on the side the wind comes from; the shaft lies outside.
    int along, sense, tip, e1, e2, mid;
    switch (k) {
      case 0: along = 1, sense = -1, tip = x1 - 5, e1 = ay1, e2 = ay2, mid = (y1 + y2) / 2; break;
      case 1: along = 1, sense = 1, tip = x2 + 5, e1 = ay1, e2 = ay2, mid = (y1 + y2) / 2; break;
      case 2: along = 0, sense = 1, tip = y2 + 5, e1 = ax1, e2 = ax2, mid = (x1 + x2) / 2; break;
      default: along = 0, sense = -1, tip = y1 - 5, e1 = ax1, e2 = ax2, mid = (x1 + x2) / 2; break;
    }
    auto arrow = [&](int pos, int moment, int centric) {
      if (along == 1)
        Add_Wind_Pfeil_to_Area(a, 1, sense, tip, pos, moment, centric);
      else
        Add_Wind_Pfeil_to_Area(a, 0, sense, pos, tip, moment, centric);
    };
    auto label = [&](int pos, int offset, const std::string& s) {
      const int d = sense * (offset + 10);
      if (along == 1)
        T(a, tip + d + (sense < 0 ? -80 : 0), pos - 4, s, kText, black);
      else
        T(a, pos + 4, tip + d + (sense < 0 ? 0 : 12), s, kText, black);
    };
    if (ec) {
      arrow(mid, 0, 1);
      label(mid, 100, F("%.2f kN", R) + "  LF " + std::to_string(++lf));
    }
    arrow(e1, 0, 0);
    label(e1, 70, F("%.2f kN", f * R) + "  LF " + std::to_string(++lf));
    arrow(e2, 0, 0);
    label(e2, 70, F("%.2f kN", f * R) + "  LF " + std::to_string(++lf));
    const int mpos = along == 1 ? (sense < 0 ? y1 - 20 : y2 + 20) : (sense < 0 ? x2 + 20 : x1 - 20);
    std::string mt = F("M = %.2f kNm", M);
    if (ec) mt += F("    (%.2f kNm)", f * M);
    if (along == 1) {
      Add_Wind_Pfeil_to_Area(a, 0, sense < 0 ? -1 : 1, tip + sense * 40, mpos, 1, 0);
      T(a, tip + sense * 40 + (sense < 0 ? -160 : 10), mpos + (sense < 0 ? -10 : 20), mt, kText, black);
    } else {
      Add_Wind_Pfeil_to_Area(a, 1, sense < 0 ? 1 : -1, mpos, tip + sense * 40, 1, 0);
      T(a, mpos + (sense < 0 ? 10 : -180), tip + sense * 40 + 4, mt, kText, black);
    }
  }
  int y = y2 + 90;
  T(a, kX, y, "alle Maße in m", kText, black);
  y += 20;
  if (ec) {
    T(a, kX, y, "mit den Ausmitten nach EC-1-4", kText, black);
    T(a, kX, y + 16, "Absatz 7.1.2 ergeben sich", kText, black);
    Add_Picture_to_Area(a, "ECWindRedFac.bmp", kX + 250, y - 10, kX + 450, y + 40,
                        Get_Area_Background(a));
    T(a, kX + 460, y, F("R     = %.4f", f_x), kText, black);
    T(a, kX + 468, y + 2, "FX", kIndex, black);
    T(a, kX + 460, y + 16, F("R     = %.4f", f_y), kText, black);
    T(a, kX + 468, y + 18, "FY", kIndex, black);
  } else {
    T(a, kX, y, "mit den Ausmitten nach DIN 1055-4", kText, black);
    T(a, kX, y + 16, "Absatz 9.1 (4) ergeben sich", kText, black);
  }
  y += 40;
  char b[80];
  std::snprintf(b, sizeof b, "%d alternative Windlastfälle", lf);
  T(a, kX, y, b, kTitle, black);
  y += 18;
  T(a, kX, y, F("Ausmitten: ex = %.2f m", k_y * Lx), kText, black);
  T(a, kX + 200, y, F("ey = %.2f m", k_x * Ly), kText, black);
  Update_Scrollable_Area(a);
}

}  // namespace kuvo
