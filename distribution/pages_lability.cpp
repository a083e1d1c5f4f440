// Page "Labilitätszahlen" of result tab 5: the non-sway check of the
// storey's bracing (values from Calc_Lability_Values).
#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <string>
#include <utility>

#include "distribution/calc.h"
#include "common/widgets/viewarea.h"
#include "common/cformat.h"
#include "distribution/lability.h"
#include "distribution/pages.h"
#include "host/velkwin.h"
#include "common/widgets/mainareas.h"

namespace kuvo {

namespace {
constexpr int kStyleValue = 0x41003;

std::string F(const char* fmt, double a, double b = 0.0) {
  char buf[96];
  // The document's sign rule: a value that rounds to zero has no sign.
  Format_Text(buf, sizeof buf, fmt, a, b);
  return buf;
}
}  // namespace

void Fill_Lability_Page() {
  const int area = Result_Page_Area();
  const int green = Nearest_RGB_Color_(50, 200, 50);
  const int red = Nearest_RGB_Color_(255, 0, 0);
  const int grey = Nearest_RGB_Color_(192, 192, 192);
  const int black = Nearest_RGB_Color_(0, 0, 0);
  const int bg = Get_Area_Background(area);
  const Lability_Werte w = Calc_Lability_Values(Get_Calc_Ergebnisse().kennwerte);
  const bool ec = w.eurocode != 0;
  auto text = [&](int x, int y, const std::string& s, int colour, bool right) {
    Add_Text_to_Area(area, x, y, s.c_str(), kStyleValue, colour, right ? 1 : 0);
  };
  // One row of a table: black values, right-aligned at their columns' x.
  auto row = [&](int y, std::initializer_list<std::pair<int, std::string>> cells) {
    for (const auto& [x, s] : cells) text(x, y, s, black, true);
  };
  // Fulfilled shows the tick, anything else (failed, or no vertical load so
  // that the criterion cannot be evaluated) the failure mark.
  auto mark = [&](int x, int y, Nachweis_Status s) {
    if (s == Nachweis_Status::Erbracht)
      Add_Text_to_Area(area, x, y, "✓", 0x21004, green, 0);
    else
      Add_Text_to_Area(area, x, y, "?", 0x11004, red, 0);
  };

  Clear_Area_Items(area);
  Add_Text_to_Area(area, 30, 30, "Nachweis der Unverschieblichkeit mit Hilfe der Labilitätszahlen", 0x21004, black, 0);
  const int y0 = 50;
  Add_Picture_to_Area(area, ec ? "LabilityResultEC.bmp" : "LabilityResult.bmp", 30, 50, 630, 304, bg);
  text(80, y0 + 12, F("%.2f m", w.h_ges), black, false);
  text(307, y0 + 12, F("%.2f", w.alpha), black, false);
  text(553, y0 + 12, F("%.0f", w.n), black, false);
  text(120, y0 + 37, F("%.3f", w.SigmaV), black, true);
  text(465, y0 + 37, F("%.3f", w.F_ED), black, true);

  // Both bending directions: phi', EI and the result line.
  const int value_x[2] = {256, 554};
  const int result_x[2] = {164, 470};
  const int mark_ec[2] = {294, 590};
  const int mark_din[2] = {264, 570};
  for (int d = 0; d < 2; ++d) {
    const Lability_Richtung& r = w.richtung[d];
    text(value_x[d], y0 + 68, F("%.6g", r.phi), black, true);
    if (std::isfinite(r.EI)) text(value_x[d], y0 + 98, F("%.0f", r.EI), black, true);
    const bool ok = r.status == Nachweis_Status::Erbracht;
    if (r.status == Nachweis_Status::Nicht_Moeglich) {
      // No downward vertical load: the value is shown without a
      // comparison, where it could be worked out; the reason below.
      if (r.value_known) text(result_x[d], y0 + 141, F("%.2f", r.value), red, false);
      text(result_x[d], y0 + 160, r.grund, red, false);
      mark(ec ? mark_ec[d] : mark_din[d], y0 + 141, r.status);
    } else if (ec) {
      const char* fmt = ok ? (d == 0 ? "%.3f    ‗" : "%.2f    ‗") : "%.2f    <";
      text(result_x[d], y0 + 141, F(fmt, r.value), ok ? black : red, false);
      mark(mark_ec[d], y0 + 141, r.status);
    } else {
      const char* fmt = ok ? (d == 0 ? "%.2f  >  %.2f" : "%.3f  >  %.2f") : "%.3f  <  %.2f";
      text(result_x[d], y0 + 141, F(fmt, r.value, w.limit_DIN), ok ? black : red, false);
      mark(mark_din[d], y0 + 141, r.status);
    }
  }

  // Torsion table of the walls.
  int y = y0 + 267;
  for (const Lability_Wand& lw : w.walls) {
    // G, I_T and G·I_T of a wall whose torsion is not taken show "-"; an
    // I_T too small for four decimals (the posts of a bracing) three
    // significant digits.
    const bool taken = lw.ansatz != Torsion_Ansatz::Nicht_Angesetzt;
    const std::string I_T = !taken ? "-" : F(lw.I_T >= 0.00005 ? "%.4f" : "%.3g", lw.I_T);
    row(y, {{68, F("%.0f", lw.number)}, {150, F("%.1f", lw.E)}, {203, F("%.3f", lw.I)}, {257, F("%.2f", lw.a)},
            {331, F("%.0f", lw.EIa2)}, {413, taken ? F("%.1f", lw.G) : "-"}, {475, I_T},
            {530, taken ? F("%.1f", lw.GI_T) : "-"}, {588, Torsion_Ansatz_Text(lw.ansatz)}});
    Add_Line_to_Area(area, 89, y - 15, 89, y, grey);
    Add_Line_to_Area(area, 350, y - 15, 350, y, grey);
    y += 15;
  }
  int top = y - 8;
  // The sum line and the load table's heads; the table's title (written
  // below) stands whole on it, its first row below it.
  Add_Picture_to_Area(area, "LabilityResult2.bmp", 30, top, 629, top + 101, bg);
  text(68, top + 19, "▓", black, true);
  text(331, top + 19, F("%.0f", w.EI_omega), black, true);
  text(530, top + 19, F("%.1f", w.GI_T_sum), black, true);

  if (w.torsion) {
    // Which combination the loads come from (the same as ΣV's).
    Add_Text_to_Area(area, 40, top + 55,
                     ec ? "Lasten aus Grundkombination (max V, ständige und vorübergehende Bemessungssituation)"
                        : "Lasten aus seltener Kombination (max V, Gebrauchstauglichkeit)",
                     kFontBold | 3, Nearest_RGB_Color_(62, 124, 187), 0);
    y = top + 114;
    for (const Lability_Last& l : w.wall_loads) {
      row(y, {{68, F("%.0f", l.number)}, {155, F("%.2f", l.qa)}, {223, F("%.2f", l.qe)}, {292, F("%.2f", l.qm)},
              {337, F("%.2f", l.l)}, {393, F("%.2f", l.r)}, {455, F("%.2f", l.term)}});
      Add_Line_to_Area(area, 89, y - 15, 89, y, grey);
      y += 15;
    }
    top = y - 8;
    Add_Picture_to_Area(area, "LabilityResult3.bmp", 30, top, 499, top + 68, bg);
    text(455, top + 19, F("%.2f", w.S_w), black, true);
    y = top + 82;
    for (const Lability_Last& l : w.column_loads) {
      row(y, {{68, F("%.0f", l.number)}, {155, F("%.2f", l.qa)}, {213, F("%.2f", l.r)}, {280, F("%.2f", l.term)}});
      y += 15;
    }
    top = y - 8;
    // One picture for both codes (a narrower rectangle would squeeze it).
    Add_Picture_to_Area(area, "LabilityResult4.bmp", 30, top, 497, top + 147, bg);
    text(280, top + 19, F("%.2f", w.S_c), black, true);
    text(280, top + 70, F("%.2f MNm²", w.SumFr2), black, false);
    const bool ok = w.torsion_status == Nachweis_Status::Erbracht;
    if (w.torsion_status == Nachweis_Status::Nicht_Moeglich)
      text(315, top + 126, w.torsion_grund, red, false);  // no value: its reason
    else
      text(315, top + 126, F(ok ? "%.2f  >  %.2f" : "%.2f  <  %.2f", w.value_T, w.limit_T), ok ? black : red, false);
    mark(ec ? 500 : 415, top + 126, w.torsion_status);
  }
  Update_Scrollable_Area(area);
}

}  // namespace kuvo
