// Pages of the wind tab: the calculation of a wind direction (walls, roof,
// total force and the sum), the wind basics page with the velocity pressure
// input, and the eccentricity page with the alternative wind load cases.
// The pages show the row records of the last calculation; they compute
// nothing of their own.
#include <algorithm>
#include <cstdio>
#include <string>

#include "common/widgets/progress.h"
#include "model/project_bereiche.h"
#include "common/widgets/viewarea.h"
#include "host/velkwin.h"
#include "loads/wind_calc.h"
#include "loads/wind_pages.h"
#include "common/textwidth.h"

namespace kuvo {

namespace {

// Fonts of the page blocks (host raster fonts, 0x10000 bold).
constexpr int kTitle = 0x11000;
constexpr int kText = 0x1000;
constexpr int kIndex = 0x1002;
constexpr int kRow = 0;
constexpr int kRowBold = 0x10000;
constexpr int kX = 15;  // left margin

// The state of the wind pages. The zone program's starter (handed over at
// start-up), the pending clicks and the remembered centre of the profile
// dialog survive the fills; the choice lists are written anew by each fill
// that shows them; the basics page's fill record starts afresh with each
// fill of that page (after its area lost its items).
struct Wind_Seiten_State {
  Wind_Start_Zonenprogramm start_zimp = nullptr;
  int profil_button = 0;  // 1 "Funktionsverlauf ansehen", 2 "Hilfe"
  int zimp_request = 0;   // the click area asked for the zone program
  int profil_cx = -1, profil_cy = -1;  // remembered centre of the profile dialog
  Choice_Entry method_entries[4], zone_entries[4], profile_entries[6];
  // One fill of the basics page: the values bound to read-only fields and
  // the activity flags of the fields editable only while their switch is off.
  struct Basics_Fill {
    double q0 = 0.0;
    int qref_editable = 0, factor_editable = 0, qeff_editable = 0, never = 0;
  } basics;
};

// Process state: the pages' fields point into it while they are shown.
Wind_Seiten_State g_wind;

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
  Choice_Entry* e = g_wind.method_entries;
  for (int i = 0; i < 4; ++i) e[i] = {Black(), Windberechnungsmethode_Text[i]};
  return e;
}

}  // namespace

// ---------------------------------------------------------------------------
// Blocks of a direction's page.
//
// The page fonts are character-cell fonts: a formula is laid out piece by
// piece, each subscript written in the small font 2 pixels lower right
// behind its symbol, so that nothing overlaps whatever the cell width.

namespace {

constexpr int kCell = 7;  // cell width of the row font, pixels
// Base line of a table's units below its heads: the heads' subscripts
// reach 2 + 3 pixels below the heads' base line, the units' letters 11
// above theirs (a line of 14 pixels and the 2 of the subscripts).
constexpr int kUnits_Below_Heads = 16;

int Text_Width(const std::string& s, int font) { return Get_Font_Text_Width(s.c_str(), font); }

// Writes s at (x, y); "_{...}" marks a subscript. Answers the x behind it.
int Formula(int a, int x, int y, const std::string& s, int font, int colour) {
  std::size_t i = 0;
  while (i < s.size()) {
    const std::size_t mark = s.find("_{", i);
    const std::string base = s.substr(i, mark == std::string::npos ? std::string::npos : mark - i);
    if (!base.empty()) {
      T(a, x, y, base, font, colour);
      // A bold text is struck twice, one pixel apart: it reaches a pixel
      // further than its cells, and its subscript begins behind that.
      x += Text_Width(base, font) + ((font & kRowBold) != 0 ? 1 : 0);
    }
    if (mark == std::string::npos) break;
    const std::size_t end = s.find('}', mark + 2);
    const std::string index = s.substr(mark + 2, end == std::string::npos ? std::string::npos : end - mark - 2);
    T(a, x, y + 2, index, kIndex, colour);
    x += Text_Width(index, kIndex);
    i = end == std::string::npos ? s.size() : end + 1;
  }
  return x;
}

// Writes s so that it ends at x_right.
void Right(int a, int x_right, int y, const std::string& s, int font, int colour) {
  T(a, x_right, y, s, font, colour, 1);
}

// A title underlined 3 pixels below its base line over its own width.
void Title(int a, int y, const std::string& s) {
  T(a, kX, y, s, kTitle, Black());
  L(a, kX, y + 3, kX + Text_Width(s, kTitle), y + 3, Black());
}

// A total: the formula at x, the value behind it (at least at value_x),
// underlined; answers the x behind the value.
int Total(int a, int x, int value_x, int y, const std::string& formula, const std::string& value,
           int font, int value_font, int double_rule = 0) {
  const int black = Black();
  const int end = Formula(a, x, y, formula, font, black);
  const int vx = std::max(value_x, end + kCell);
  T(a, vx, y, value, value_font, black);
  const int w = Text_Width(value, value_font);
  L(a, vx, y + 6, vx + w, y + 6, black);
  if (double_rule) L(a, vx, y + 9, vx + w, y + 9, black);
  return vx + w;
}

}  // namespace

void Draw_Wind_Waende_Block(int a, int& y, const Wind_Waende_Ergebnis& r, int code) {
  if (!r.Tabelle_ok) return;
  const bool ec = code != kCode_DIN;
  const int black = Black(), head = Heading();
  y += 25;
  Title(a, y, "Wind auf vertikale Wände");
  y += 23;
  T(a, kX, y, ec ? "Außendruckbeiwerte nach EC1-1-4 Tab 7.1:" : "Außendruckbeiwerte nach DIN 1055-4 Tab 3:",
    kTitle, head);
  // Labels, coefficients and the formulas beside them in three columns.
  const int xc = kX + 20 * kCell, xf = kX + 43 * kCell;
  y += 18;
  T(a, kX, y, "Druck (Bereich D):", kText, black);
  Formula(a, Formula(a, xc, y, "c_{pe,10}(D) = ", kText, black), y, F("%+.2f;", r.cD), kText, black);
  if (ec) Formula(a, xf, y, "q_{D} = c_{pe,10}(D) q(Ë)", kText, black);
  y += 16;
  T(a, kX, y, "Sog (Bereich E):", kText, black);
  Formula(a, Formula(a, xc, y, "c_{pe,10}(E) = ", kText, black), y, F("%+.2f;", r.cE), kText, black);
  if (ec)
    Formula(a, xf, y, "q_{E} = c_{pe,10}(E) q(h)", kText, black);
  else
    Formula(a, xf, y, "c_{f} = c_{pe,10}(D) - c_{pe,10}(E) = " + F("%.2f", r.cf), kText, black);
  y += 23;
  T(a, kX, y, "Bereiche:", kTitle, head);
  Formula(a, kX + 100, y,
          ec ? "Ë läuft von OK-Gelände nach oben;  úR = 0.5 (bu+bo) úh (q_{D} - q_{E})"
             : "(Ë läuft von OK-Gelände nach oben;  úR = 0.5 (bu+bo) úh q(Ë) c_{f})",
          kText, head);
  y += 23;
  // Column heads over the row columns: the character positions of the
  // printed table, whose rows the page shows in the same cell font.
  struct Col { int at; const char* text; };
  static const Col ec_cols[] = {{2, "von Ëu"}, {10, "bis Ëo"}, {20, "úh"}, {28, "bu"},
                                {36, "bo"},    {43, "q(Ë)"},   {51, "q_{D}"}, {58, "q_{E}"},
                                {67, "úR"},    {75, "Ëm"},     {84, "úM_{0}"}};
  static const Col din_cols[] = {{2, "von Ëu"}, {10, "bis Ëo"}, {20, "úh"},  {28, "bu"},
                                 {36, "bo"},    {44, "c_{f}"},  {50, "q(Ë)"}, {60, "úR"},
                                 {68, "Ëm"},    {77, "úM_{0}"}};
  const Col* cols = ec ? ec_cols : din_cols;
  const int ncols = ec ? 11 : 10;
  for (int i = 0; i < ncols; ++i) Formula(a, kX + cols[i].at * kCell, y, cols[i].text, kText, black);
  // The units' line below the heads' subscripts (2 pixels below their
  // base line): a line and 2 pixels down.
  y += kUnits_Below_Heads;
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
  Total(a, 350 + d, 455 + d, y, "R_{Wände} = ▓(úR) =", F("%9.2f kN", r.R), kTitle, kRow);
  y += 22;
  Total(a, 350 + d, 599 + d, y, "M_{0,Wände} = ▓(úM) =", F("%9.2f kNm", r.M0), kText, kRow);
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
    Formula(a, 420, y, "R_{Dachfläche} = 0.00 kN", kTitle, black);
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
  Title(a, y, "Wind auf Dachflächen");
  char b[200];
  std::snprintf(b, sizeof b, "e = %.2f m,  q(h) = %.2f kN/m²", r.e, r.q_h);
  T(a, 350, y, b, kText, black);
  y += 23;
  T(a, kX, y, heading, kTitle, teal);
  Formula(a, kX + 43 * kCell, y, "úR = tan(Ó) A c_{pe,10} q(h)", kText, teal);
  y += 23;
  T(a, kX, y, "Bereiche:", kTitle, teal);
  Formula(a, kX + 100, y, "Es werden nur ungünstig wirkende c_{pe,10}-Werte berücksichtigt", kText, teal);
  y += 23;
  // Heads and units end where the row's columns end (row font cells):
  // "  %s %7.2f %7.2f %8.3f %7.2f %9.2f %7.2f %9.2f" with a one-letter zone.
  static const int ends[8] = {7, 11, 19, 28, 36, 46, 54, 64};
  const std::string heads[8] = {"Bereich", "l", "b", "A", "c_{pe,10}", "úR",
                                r.Routine == Dach_Routine::Pultdach ? "h_{M}" : "h_{0}", "úM"};
  static const char* const units[8] = {"-", "m", "m", "m²", "-", "kN", "m", "kNm"};
  for (int i = 0; i < 8; ++i) {
    // The width of a head with a subscript: base and subscript together.
    const std::string& h = heads[i];
    const std::size_t mark = h.find("_{");
    const int w = mark == std::string::npos
                      ? Text_Width(h, kText)
                      : Text_Width(h.substr(0, mark), kText) +
                            Text_Width(h.substr(mark + 2, h.size() - mark - 3), kIndex);
    Formula(a, i == 0 ? kX : kX + ends[i] * kCell - w, y, h, kText, black);
    Right(a, i == 0 ? kX + 4 * kCell : kX + ends[i] * kCell, y + kUnits_Below_Heads, units[i], kText, teal);
  }
  y += kUnits_Below_Heads;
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
  const int end = Total(a, 180, 310, y, "R_{Dachfläche} = ▓ |úR|  =", F("%9.2f kN", r.R), kTitle, kRowBold);
  T(a, end + 2 * kCell, y, "(horizontal)", kText, black);
  y += 22;
  Total(a, 180, 455, y, "M_{0,Dachfläche} = ▓ |úM|  =", F("%9.2f kNm", r.M0), kText, kRow);
  y += 20;
  L(a, 15, y, 570, y, teal);
  L(a, 15, y + 1, 570, y + 1, teal);
}

void Draw_Wind_Gesamtkraft_Block(int a, int& y, const Wind_Gesamtkraft_Ergebnis& r, int code,
                                 int dachform) {
  const bool ec = code != kCode_DIN;
  const int black = Black(), teal = Teal();
  y += 25;
  Title(a, y, "Gesamtwindkraft auf Bauwerk");
  y += 25;
  T(a, kX, y, ec ? "Windkräfte nach EN 1991-1-4 / 7.6 u. 7.13:" : "Windkräfte nach DIN 1055-4 / 9.1 u. 12.4:",
    kTitle, teal);
  struct Row { const char* sym; double v; const char* unit; const char* note; };
  const Row rows[7] = {
      {"d/b", r.d_b, "", ""},
      {"c_{f,0}", r.cf0, "", ec ? "nach EN 1991-1-4 / 7.6 (Bild 7.23)" : "nach DIN 1055-4 / 12.4 (Bild 15)"},
      {"┼", r.lambda, "", ec ? "nach EN 1991-1-4 (Tab. 7.16)" : "nach DIN 1055-4 (Tafel 16)"},
      {"©_{┼}", r.psi, "", ec ? "nach EN 1991-1-4 / 12.13 (Bild 7.36)" : "nach DIN 1055-4 / 12.13 (Bild 26)"},
      {"Ë", r.ze, "m", ec ? "hu + 0.6 (h-hu)" : "nach DIN 1055-4 / 12.4 (3): hu + 0.6 (h-hu)"},
      {ec ? "q(h)" : "q(Ë)", r.q, "kN/m²", ""},
      {"A_{ref}", r.A_ref, "m²", "b(h-hu)"},
  };
  y += 25 - 18;
  for (const Row& row : rows) {
    y += 18;
    Formula(a, kX, y, row.sym, kText, black);
    T(a, kX + 50, y, "=", kText, black);
    Right(a, kX + 150, y, F("%.2f", row.v), kText, black);
    if (*row.unit) T(a, kX + 160, y, row.unit, kText, black);
    if (*row.note) T(a, kX + 280, y, row.note, kText, teal);
  }
  y += 35;
  const int x = Formula(a, kX, y, "R_{Gesamt} = c_{f,0} ©_{┼} q(Ë) A_{ref}", kTitle, black);
  const std::string value = F("= %.2f kN", r.R);
  const int vx = std::max(kX + 300 - Text_Width(value, kText), x + 2 * kCell);
  T(a, vx, y, value, kText, black);
  L(a, vx, y + 6, vx + Text_Width(value, kText), y + 6, black);
  L(a, vx, y + 9, vx + Text_Width(value, kText), y + 9, black);
  y += 35;
  T(a, kX, y, "Höhe (OK-Wandscheiben):", kText, black);
  Formula(a, 366, y, "h_{W} =", kText, black);
  Right(a, 560, y, F("%9.2f m", r.h_W), kText, black);
  y += 25;
  T(a, kX, y, "wirksames Moment:", kText, black);
  Formula(a, 207, y, "M_{Gesamt} = (Ë - h_{W}) R_{Gesamt} =", kTitle, black);
  const std::string m = F("%9.2f kNm", r.M);
  Right(a, 560, y, m, kText, black);
  L(a, 560 - Text_Width(m, kText), y + 6, 560, y + 6, black);
  L(a, 560 - Text_Width(m, kText), y + 9, 560, y + 9, black);
  if (dachform != 0) {
    y += 35;
    T(a, kX, y,
      "Bemerkung: Bei dieser Berechnungsmethode bleibt der Einfluss der gewählten Dachform "
      "unberücksichtigt",
      kText, teal);
  }
}

void Draw_Wind_Richtung_Page(int a, Wind_Daten& w, const Wind_Richtung_Ergebnis& r) {
  if (r.Richtung < 1 || r.Richtung > kWindRichtungen) return;
  const int k = r.Richtung - 1;
  const int black = Black(), teal = Teal();
  Clear_Area_Items(a);
  int y = 22;  // base line of the first row; a choice reaches 13 pixels above it
  T(a, kX, y, "Berechnungsmethode:", kText, black);
  Add_Choice_to_Area(a, kX + 150, y, Method_Entries(), kText, 23, 4, &w.Windberechnungsmethode[k],
                     nullptr);
  y += 12;
  if (w.Windberechnungsmethode[k] == kWind_Druckbeiwerte && r.hd > 5.0) {
    y += 18;
    T(a, kX, y, "Warnung: die gewählte Berechnungsmethode ist wegen h/d > 5 nicht normenkonform!",
      kText, Warning());
    y += 8;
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
  // A refused building has no h/d: its reason stands below.
  if (r.Fehlertext.empty())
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
  if (r.Fehlertext.empty() && r.Meldungen.empty()) {
    switch (r.Verfahren) {
      case Wind_Verfahren::Integration: {
        Draw_Wind_Waende_Block(a, y, r.Waende, r.Design_Code);
        Draw_Wind_Dach_Block(a, y, r.Dach, r.Design_Code);
        y += 25;
        Title(a, y, "Summe");
        struct Eq { const char* label; const char* text; double v; const char* fmt; };
        const Eq eqs[5] = {
            {"resultierende Horizontalkraft:", "R_{Gesamt} = R_{Wände} + R_{Dachfläche} =", r.R_Gesamt,
             "%9.2f kN"},
            {"resultierendes Moment:", "M_{0,Gesamt} = M_{0,Wände} + M_{0,Dachfläche} =", r.M0_Gesamt,
             "%9.2f kNm"},
            {"wirksame Höhe:", "h_{0} = M_{0,Gesamt} / R_{Gesamt} =", r.h0, "%9.2f m"},
            {"Höhe (OK-Wandscheiben):", "h_{W} =", r.h_W, "%9.2f m"},
            {"wirksames Moment:", "M_{Gesamt} = (h_{0} - h_{W}) R_{Gesamt} =", r.M_Gesamt, "%9.2f kNm"},
        };
        for (const Eq& e : eqs) {
          y += 20;
          T(a, 80, y, e.label, kText, black);
          Formula(a, 320, y, e.text, kText, black);
          Right(a, 735, y, F(e.fmt, e.v), kText, black);
        }
        break;
      }
      case Wind_Verfahren::Kraftbeiwerte:
        Draw_Wind_Gesamtkraft_Block(a, y, r.Gesamt, r.Design_Code, r.Dachform);
        break;
      case Wind_Verfahren::Benutzerdefiniert: {
        y += 25;
        Title(a, y, "Gesamtwindkraft auf Bauwerk");
        y += 30;
        Formula(a, kX, y, "R_{Gesamt} =", kText, black);
        Add_Float_to_Area(a, kX + 100, y, &w.Wind_R[k], "%9.2f", kText, black, nullptr);
        Set_Item_File_Decimals(a, kWind_Resultante_Dezimalen);
        Set_Item_Range(a, &basics_bereich::kWind_Resultante);
        T(a, kX + 180, y, "kN", kText, black);
        y += 25;
        Formula(a, kX, y, "M_{Gesamt} =", kText, black);
        Add_Float_to_Area(a, kX + 100, y, &w.Wind_M[k], "%9.2f", kText, black, nullptr);
        Set_Item_File_Decimals(a, kWind_Resultante_Dezimalen);
        Set_Item_Range(a, &basics_bereich::kWind_Moment);
        T(a, kX + 180, y, "kNm", kText, black);
        break;
      }
      case Wind_Verfahren::Keines: break;
    }
  }
  Update_Scrollable_Area(a);
}

void Fill_Wind_Richtung_Page(int area, int direction, Wind_Daten& w, const Wind_Gebaeude& g,
                             const Wind_Anhang& anhang) {
  Draw_Wind_Richtung_Page(area, w, Calc_Wind_Resultant(w, g, anhang, direction));
}

// ---------------------------------------------------------------------------
// Wind basics page.

namespace {

const Choice_Entry* Zone_Entries() {
  Choice_Entry* e = g_wind.zone_entries;
  static const char* const t[4] = {" 1", " 2", " 3", " 4"};
  for (int i = 0; i < 4; ++i) e[i] = {Black(), t[i]};
  return e;
}
const Choice_Entry* Profile_Entries() {
  Choice_Entry* e = g_wind.profile_entries;
  for (int i = 0; i < 6; ++i) e[i] = {Black(), Bodenrauhigkeitsprofil_Name[i]};
  return e;
}

}  // namespace

void Set_Wind_Start_Zonenprogramm(Wind_Start_Zonenprogramm fn) { g_wind.start_zimp = fn; }

void Draw_Wind_Profil_Skizze(int x1, int y1, int profil) {
  if (profil < 0 || profil > 5) return;
  pxDrawPartialTransparentDIB_("Windbasics1.bmp", 281 * profil, 0, 281 * profil + 277, 182, x1,
                               y1, x1 + 277, y1 + 182, 0, 0, 255, 255, 255);
}

// Modal curve dialog of the user-defined profile; changes nothing.
void Edit_Wind_Profil(const Wind_Daten& w) {
  int& cx = g_wind.profil_cx;
  int& cy = g_wind.profil_cy;
  if (cx < 0) cx = _NPIXEL_X / 2, cy = _NPIXEL_Y / 2;
  int x1 = cx - 200, y1 = cy - 215, x2 = cx + 199, y2 = cy + 214;
  Check_Prop_Sheet_Frames_(&x1, &y1, &x2, &y2);
  Define_Prop_Sheet_(x1, y1, x2, y2, 1, 0, "benutzerdefiniertes Böengeschwindigkeitsprofil", 0);
  Set_Prop_Sheet_Help_Topic_("USERDEFWIND");
  // The sketch only shows: Enter, Esc and the close box close it.
  Set_Windows_Close_Button_(1);
  int dx = 0, dy = 0;
  Prop_Sheet_Displacement_(&dx, &dy);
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

void Fill_Wind_Page(int a, Wind_Daten& w, const Wind_Gebaeude& g) {
  const double q0 = Calc_Boeengeschwindigkeitsdruck(w, 0.0);
  w.q_h = Calc_Boeengeschwindigkeitsdruck(
      w, g.Hoehe_unterhalb + g.Hoehe_Wandscheiben + g.Hoehe_oberhalb);
  if (g_wind.zimp_request) {
    g_wind.zimp_request = 0;
    if (g_wind.start_zimp) g_wind.start_zimp();
  }
  Clear_Area_Items(a);
  Wind_Seiten_State::Basics_Fill& f = g_wind.basics;
  f = {};
  f.q0 = q0;
  int W = 0, H = 0;
  Get_Area_View_Size(a, &W, &H);
  const int ox = std::max(0, (W - 628) / 2), oy = std::max(0, (H - 471) / 2);
  const int bg = Nearest_RGB_Color_(255, 251, 240), black = Black();
  Add_Picture_to_Area(a, w.Profil_benutzerdefiniert ? "Wind1.bmp" : "Wind0.bmp", ox, oy,
                      ox + 627, oy + 470, bg);
  // The items stand beside the captions of the page picture
  // (tools/make_wind_bitmaps.py uses the same positions). Direction
  // switches around the plan: 1 left, 2 right, 3 bottom, 4 top.
  const int pos[4][2] = {{40, 130}, {262, 130}, {167, 212}, {167, 52}};
  for (int k = 0; k < 4; ++k) {
    Add_Check_Box_to_Area(a, ox + pos[k][0], oy + pos[k][1], "", kText, black,
                          &w.Windrichtung_aktiv[k], nullptr);
  }
  Add_Check_Box_to_Area(a, ox + 40, oy + 268, "benutzerdef. Böengeschwindigkeitsdruck", kText,
                        black, &w.Profil_benutzerdefiniert, nullptr);
  Add_Hotspot_to_Area(a, ox + 330, oy + 20, ox + 610, oy + 200, 1, &g_wind.zimp_request);
  if (w.Profil_benutzerdefiniert) {
    if (g_wind.profil_button == 1) Edit_Wind_Profil(w);
    if (g_wind.profil_button == 2) Helpview_("USERDEFWIND");
    g_wind.profil_button = 0;
    for (int i = 0; i < 3; ++i) {
      Add_Float_to_Area(a, ox + 420, oy + 300 + 25 * i, &w.Profil_z[i], "%5.1f", kText, black,
                        nullptr);
      Set_Item_Range(a, &basics_bereich::kBoeen_z);
      Add_Float_to_Area(a, ox + 510, oy + 300 + 25 * i, &w.Profil_q[i], "%5.2f", kText, black,
                        nullptr);
      Set_Item_Range(a, &basics_bereich::kBoeen_q);
    }
    // Tiles of "Load-Buttons.bmp": the top rows of their four cells.
    Add_Button_to_Area(a, ox + 380, oy + 385, 180, 24, "Load-Buttons.bmp", 840, bg, 1,
                       "Funktionsverlauf ansehen", 1, &g_wind.profil_button, nullptr);
    Add_Button_to_Area(a, ox + 380, oy + 417, 180, 24, "Load-Buttons.bmp", 864, bg, 1, "Hilfe", 2,
                       &g_wind.profil_button, nullptr);
  } else {
    Add_Choice_to_Area(a, ox + 500, oy + 240, Zone_Entries(), kText, 2, 4, &w.Windzone, nullptr);
    Add_Choice_to_Area(a, ox + 376, oy + 265, Profile_Entries(), kText, 15, 6,
                       &w.Bodenrauhigkeitsprofil, nullptr);
    // Each switch stands in the row of the value it makes automatic.
    int* sw[3] = {&w.qref_nach_Windzone, &w.Hoehenfaktor_nach_NN, &w.qref_eff_berechnen};
    const int sw_row[3] = {305, 355, 380};
    for (int i = 0; i < 3; ++i)
      Add_Check_Box_to_Area(a, ox + 600, oy + sw_row[i], "", kText, black, sw[i], nullptr);
    f.qref_editable = !w.qref_nach_Windzone;
    f.factor_editable = !w.Hoehenfaktor_nach_NN;
    f.qeff_editable = !w.qref_eff_berechnen;
    Add_Float_to_Area(a, ox + 500, oy + 305, &w.q_ref, "%5.2f", kText, black, &f.qref_editable);
    Set_Item_Range(a, &basics_bereich::kQ_Basis);
    Add_Float_to_Area(a, ox + 500, oy + 330, &w.Hoehe_ueber_NN, "%5.0f", kText, black, nullptr);
    Set_Item_Range(a, &basics_bereich::kHoehe_NN);
    Add_Float_to_Area(a, ox + 500, oy + 355, &w.Hoehenfaktor, "%5.3f", kText, black,
                      &f.factor_editable);
    Set_Item_Range(a, &basics_bereich::kHoehenfaktor);
    Add_Float_to_Area(a, ox + 500, oy + 380, &w.q_ref_eff, "%5.2f", kText, black,
                      &f.qeff_editable);
    Set_Item_Range(a, &basics_bereich::kQ_ref);
    // q(0) and q(h) are worked out from the values above.
    Add_Float_to_Area(a, ox + 500, oy + 412, &f.q0, "%5.2f", kText, black, &f.never);
    Set_Item_Shown_Only(a);
    Add_Float_to_Area(a, ox + 500, oy + 437, &w.q_h, "%5.2f", kText, black, &f.never);
    Set_Item_Shown_Only(a);
    // The sketch window of "Windbasics1.bmp" is 278 x 183 pixels.
    const int profil = w.Bodenrauhigkeitsprofil;
    Add_Custom_Item_to_Area(a, ox + 20, oy + 285, ox + 297, oy + 467, nullptr,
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

namespace {

// What the eccentricity page shows: the wind record's resultants, the
// eccentricity and reduction factors, the plan's extent.
struct Ausmitten_Seite {
  const Wind_Daten& w;
  bool ec = false;          // Eurocode: centric cases and reduced resultants
  Wind_Ausmitte faktoren;   // k_x, k_y, f_x, f_y
  double Lx = 0.0, Ly = 0.0;  // m
};

// The plan rectangle on the page and the eccentric points of action, pixels.
struct Ausmitten_Plan {
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  int ax1 = 0, ax2 = 0;  // wind along y: "- Ausmitte", "+ Ausmitte"
  int ay1 = 0, ay2 = 0;  // wind along x: "- Ausmitte", "+ Ausmitte"
};

// Pixel offset of the eccentric positions (50 -/+ 100 k) % of `size`.
int At_Minus(double k, int size) { return static_cast<int>((50.0 - 100.0 * k) * size * 0.01 + 0.5); }
int At_Plus(double k, int size) { return static_cast<int>((50.0 + 100.0 * k) * size * 0.01 + 0.5); }

// The plan in the middle of the area, a third of its size in the building's
// proportions. The texts left of the plan (wind from the left and the
// moment of the wind from the front) stay inside the area: when it is too
// narrow for them the drawing moves right, and the area scrolls.
Ausmitten_Plan Place_Ausmitten_Plan(int a, const Ausmitten_Seite& s) {
  const Wind_Daten& w = s.w;
  const Wind_Ausmitte& f = s.faktoren;
  int W = 0, H = 0;
  Get_Area_View_Size(a, &W, &H);
  const int cx = W / 2 - 15, cy = H / 2 - 15;
  int pw = W / 3, ph = H / 3;
  if (s.Lx > 0.0 && s.Ly > 0.0) {
    if (s.Lx / pw >= s.Ly / ph)
      ph = static_cast<int>(pw * s.Ly / s.Lx + 0.5);
    else
      pw = static_cast<int>(ph * s.Lx / s.Ly + 0.5);
  }
  int left = cx - pw / 2;
  auto width = [](const std::string& t) { return Text_Width(t, kText); };
  auto moment_width = [&](int k, double fr) {
    return std::max(width(F("M = %.2f kNm", w.Wind_M[k])),
                    s.ec ? width(F("    (%.2f kNm)", fr * w.Wind_M[k])) : 0);
  };
  int reach = left;
  if (w.Windrichtung_aktiv[0]) {
    const double fr = s.ec ? f.f_x : 1.0;
    int wl = width(F("%.2f kN", fr * w.Wind_R[0]) + "  LF 10");
    if (s.ec) wl = std::max(wl, width(F("%.2f kN", w.Wind_R[0]) + "  LF 10"));
    reach = std::min(reach, left - 65 - 100 - 8 - wl);
    reach = std::min(reach, left - 110 - 10 - moment_width(0, fr));
  }
  if (w.Windrichtung_aktiv[2])
    reach = std::min(reach, left + At_Minus(f.k_y, pw) - 240 - 20 - moment_width(2, s.ec ? f.f_y : 1.0));
  if (reach < 2) left += 2 - reach;
  Ausmitten_Plan p;
  p.x1 = left, p.x2 = left + pw, p.y1 = cy - ph / 2, p.y2 = p.y1 + ph;
  p.ax1 = p.x1 + At_Minus(f.k_y, pw), p.ax2 = p.x1 + At_Plus(f.k_y, pw);
  p.ay1 = p.y1 + At_Minus(f.k_x, ph), p.ay2 = p.y1 + At_Plus(f.k_x, ph);
  return p;
}

// The grey plan with its dimension chains 40 and 70 pixels outside: the
// building's extent and the parts (0.5 -/+ k) L up to the eccentric points.
void Draw_Ausmitten_Plan(int a, const Ausmitten_Plan& p, const Ausmitten_Seite& s) {
  const int x1 = p.x1, y1 = p.y1, x2 = p.x2, y2 = p.y2;
  const int grey = Nearest_RGB_Color_(224, 224, 224), dim = Nearest_RGB_Color_(128, 128, 128);
  const int black = Black();
  Add_Box_to_Area(a, x1, y1, x2, y2, grey);
  L(a, x1, y1, x2, y1, black);
  L(a, x2, y1, x2, y2, black);
  L(a, x2, y2, x1, y2, black);
  L(a, x1, y2, x1, y1, black);
  L(a, x1, y2 + 40, x2, y2 + 40, dim);
  L(a, x1, y1 - 40, x2, y1 - 40, dim);
  L(a, x1, y1 - 70, x2, y1 - 70, dim);
  L(a, x1 - 40, y1, x1 - 40, y2, dim);
  L(a, x2 + 40, y1, x2 + 40, y2, dim);
  L(a, x2 + 70, y1, x2 + 70, y2, dim);
  // Ticks at the ends of the chains and at the eccentric positions.
  auto tick_x = [&](int x, int y) { L(a, x, y - 5, x, y + 5, dim); };
  auto tick_y = [&](int x, int y) { L(a, x - 5, y, x + 5, y, dim); };
  for (int x : {x1, x2}) tick_x(x, y2 + 40), tick_x(x, y1 - 40), tick_x(x, y1 - 70);
  for (int y : {y1, y2}) tick_y(x1 - 40, y), tick_y(x2 + 40, y), tick_y(x2 + 70, y);
  tick_x(p.ax1, y1 - 40);
  tick_x(p.ax2, y1 - 70);
  tick_y(x2 + 40, p.ay1);
  tick_y(x2 + 70, p.ay2);
  const double Lx = s.Lx, Ly = s.Ly, k_x = s.faktoren.k_x, k_y = s.faktoren.k_y;
  Add_Masszahl_to_Area(a, (x1 + x2) / 2, y2 + 40, Lx);
  Add_Masszahl_to_Area(a, x1 - 40, (y1 + y2) / 2, Ly);
  Add_Masszahl_to_Area(a, (x1 + p.ax1) / 2, y1 - 40, (0.5 - k_y) * Lx);
  Add_Masszahl_to_Area(a, (p.ax1 + x2) / 2, y1 - 40, (0.5 + k_y) * Lx);
  Add_Masszahl_to_Area(a, (x1 + p.ax2) / 2, y1 - 70, (0.5 + k_y) * Lx);
  Add_Masszahl_to_Area(a, (p.ax2 + x2) / 2, y1 - 70, (0.5 - k_y) * Lx);
  Add_Masszahl_to_Area(a, x2 + 40, (y1 + p.ay1) / 2, (0.5 - k_x) * Ly);
  Add_Masszahl_to_Area(a, x2 + 40, (p.ay1 + y2) / 2, (0.5 + k_x) * Ly);
  Add_Masszahl_to_Area(a, x2 + 70, (y1 + p.ay2) / 2, (0.5 + k_x) * Ly);
  Add_Masszahl_to_Area(a, x2 + 70, (p.ay2 + y2) / 2, (0.5 - k_x) * Ly);
}

// The force arrows of direction k (index 0..3) outside the dimension chains,
// the shafts pointing away from the plan, with the load-case texts at the
// shaft ends (numbered on from `lf`), then the moment vector beside them.
void Draw_Ausmitten_Richtung(int a, int k, const Ausmitten_Plan& p, const Ausmitten_Seite& s,
                             int& lf) {
  const int x1 = p.x1, y1 = p.y1, x2 = p.x2, y2 = p.y2;
  const int black = Black();
  const bool ec = s.ec;
  const double R = s.w.Wind_R[k], M = s.w.Wind_M[k];
  const double f = ec ? (k < 2 ? s.faktoren.f_x : s.faktoren.f_y) : 1.0;
  int along, sense, tip, e1, e2, mid;
  switch (k) {
    case 0: along = 1, sense = -1, tip = x1 - 65, e1 = p.ay1, e2 = p.ay2, mid = (y1 + y2) / 2; break;
    case 1: along = 1, sense = 1, tip = x2 + 95, e1 = p.ay1, e2 = p.ay2, mid = (y1 + y2) / 2; break;
    case 2: along = 0, sense = 1, tip = y2 + 55, e1 = p.ax1, e2 = p.ax2, mid = (x1 + x2) / 2; break;
    default: along = 0, sense = -1, tip = y1 - 82, e1 = p.ax1, e2 = p.ax2, mid = (x1 + x2) / 2; break;
  }
  // side: -1 the text ends left of (or above) the shaft end, +1 it starts
  // right of (or below) it, 0 centred on it (vertical arrows only).
  auto force = [&](int pos, int centric, int side, double value) {
    const int len = centric ? 100 : 70;
    const int end = tip + sense * len;  // the shaft end
    const std::string t = F("%.2f kN", value) + "  LF " + std::to_string(++lf);
    const int w_t = Text_Width(t, kText);
    if (along == 1) {
      Add_Wind_Pfeil_to_Area(a, 1, sense, tip, pos, 0, centric);
      T(a, sense < 0 ? end - 8 - w_t : end + 8, pos + 4, t, kText, black);
    } else {
      Add_Wind_Pfeil_to_Area(a, 0, sense, pos, tip, 0, centric);
      const int tx = side < 0 ? pos - 6 - w_t : side > 0 ? pos + 6 : pos - w_t / 2;
      const int ty = side == 0 ? (sense < 0 ? end - 8 : end + 18) : (sense < 0 ? end + 10 : end - 2);
      T(a, tx, ty, t, kText, black);
    }
  };
  if (ec) force(mid, 1, 0, R);
  force(e1, 0, -1, f * R);
  force(e2, 0, 1, f * R);
  const std::string m1 = F("M = %.2f kNm", M);
  const std::string m2 = ec ? F("    (%.2f kNm)", f * M) : std::string();
  const int wm = std::max(Text_Width(m1, kText), Text_Width(m2, kText));
  switch (k) {
    case 0: {  // left of the plan, pointing up, texts to its left
      const int mx = x1 - 110, my = e2 + 22;
      Add_Wind_Pfeil_to_Area(a, 0, 1, mx, my, 1, 0);
      T(a, mx - 10 - wm, my + 50, m1, kText, black);
      if (ec) T(a, mx - 10 - wm, my + 66, m2, kText, black);
      break;
    }
    case 1: {  // right of the plan, pointing down, texts to its right
      const int mx = x2 + 140, my = e1 - 22;
      Add_Wind_Pfeil_to_Area(a, 0, -1, mx, my, 1, 0);
      T(a, mx + 10, my - 60, m1, kText, black);
      if (ec) T(a, mx + 10, my - 44, m2, kText, black);
      break;
    }
    case 2: {  // below the plan, left of the load-case texts, pointing left
      const int mx = e1 - 240, my = tip + 40;
      Add_Wind_Pfeil_to_Area(a, 1, 1, mx, my, 1, 0);
      T(a, mx - 20 - wm, my + 4, m1, kText, black);
      if (ec) T(a, mx - 20 - wm, my + 20, m2, kText, black);
      break;
    }
    default: {  // above the plan, right of the load-case texts, pointing right
      const int mx = e2 + 240, my = tip - 40;
      Add_Wind_Pfeil_to_Area(a, 1, -1, mx, my, 1, 0);
      T(a, mx + 20, my + 4, m1, kText, black);
      if (ec) T(a, mx + 20, my + 20, m2, kText, black);
      break;
    }
  }
}

// The explanation below everything the plan may carry: the clause of the
// eccentricities, the reduction factors, the number of load cases and the
// eccentricities in m.
void Draw_Ausmitten_Erlaeuterung(int a, int y2, const Ausmitten_Seite& s, int lf) {
  const int black = Black();
  int y = y2 + 200;
  T(a, kX, y, "alle Maße in m", kText, black);
  y += 30;
  if (s.ec) {
    T(a, kX, y, "mit den Ausmitten nach EC1-1-4", kText, black);
    T(a, kX, y + 16, "Absatz 7.1.2 ergeben sich", kText, black);
    Add_Picture_to_Area(a, "ECWindRedFac.bmp", kX + 250, y - 20, kX + 450, y + 30,
                        Get_Area_Background(a));
    T(a, kX + 470, y, F("R     = %.4f", s.faktoren.f_x), kText, black);
    T(a, kX + 478, y + 2, "FX", kIndex, black);
    T(a, kX + 470, y + 16, F("R     = %.4f", s.faktoren.f_y), kText, black);
    T(a, kX + 478, y + 18, "FY", kIndex, black);
  } else {
    T(a, kX, y, "mit den Ausmitten nach DIN 1055-4", kText, black);
    T(a, kX, y + 16, "Absatz 9.1 (4) ergeben sich", kText, black);
  }
  y += 40;
  char b[80];
  std::snprintf(b, sizeof b, "%d alternative Windlastfälle", lf);
  T(a, kX, y, b, kTitle, black);
  y += 18;
  T(a, kX, y, F("Ausmitten: ex = %.2f m", s.faktoren.k_y * s.Lx), kText, black);
  T(a, kX + 200, y, F("ey = %.2f m", s.faktoren.k_x * s.Ly), kText, black);
}

}  // namespace

void Fill_Wind_Ausmitten_Page(int a, Wind_Daten& w, const Wind_Gebaeude& g,
                              const Wind_Anhang& anhang) {
  Clear_Area_Items(a);
  Calc_All_Wind_Resultant(w, g, anhang);
  const bool ec = g.Design_Code != kCode_DIN;
  const Ausmitten_Seite s{w, ec, Calc_Wind_Ausmitte(g, anhang.Tabellen, ec), g.Gebaeudelaenge_x,
                          g.Gebaeudelaenge_y};
  const Ausmitten_Plan p = Place_Ausmitten_Plan(a, s);
  Draw_Ausmitten_Plan(a, p, s);
  int lf = 0;
  for (int k = 0; k < kWindRichtungen; ++k)
    if (w.Windrichtung_aktiv[k]) Draw_Ausmitten_Richtung(a, k, p, s, lf);
  Draw_Ausmitten_Erlaeuterung(a, p.y2, s, lf);
  Update_Scrollable_Area(a);
}

}  // namespace kuvo
