// Total wind force on the building from force coefficients
// (EN 1991-1-4 7.6 and 7.13, DIN 1055-4 9.1 and 12.4): the part of the
// building above the mid-height of the braced storey as one rectangular
// body with cf,0 from d/b, reduced by the end-effect factor ψλ.
#include <cmath>
#include <cstdio>

#include "common/qdl/qdl_block.h"
#include "document/doc_table.h"
#include "loads/wind_draw.h"
#include "loads/wind_calc.h"

namespace kuvo {

// EN 1991-1-4 Fig. 7.23 (DIN 1055-4 Bild 15) as a fit in ln(d/b).
double Calc_Wind_cf0(double r) {
  if (r < 0.2) return 2.0;
  if (r < 0.7) return 0.3193 * std::log(r) + 2.5139;
  if (r < 5.0) return -0.7121 * std::log(r) + 2.146;
  if (r < 10.0) return -0.1443 * std::log(r) + 1.2322;
  return 0.9;
}

// EN 1991-1-4 Tab. 7.16 (DIN 1055-4 Tafel 16), rectangular sections:
// l < 15 m: λ = min(2 l/b, 70); l >= 50 m: λ = min(1.4 l/b, 70); in
// between linear interpolation of these two capped values.
double Calc_Wind_Schlankheit(double l, double b) {
  auto capped = [](double v) { return v > 70.0 ? 70.0 : v; };
  if (l < 15.0) return capped(2.0 * l / b);
  if (l > 50.0) return capped(1.4 * l / b);
  const double lambda15 = capped(30.0 / b);
  const double lambda50 = capped(70.0 / b);
  return lambda15 + (l - 15.0) * (lambda50 - lambda15) / 35.0;
}

// EN 1991-1-4 Fig. 7.36 (DIN 1055-4 Bild 26), solidity ratio 1, as a fit in
// log10 λ.
double Calc_Wind_psi_lambda(double lambda) {
  if (lambda < 2.0) return 0.63;
  if (lambda < 10.0) return 0.7 + 0.1 * (std::log10(lambda) - 1.0);
  if (lambda < 100.0) return 0.7 + 0.25 * (std::log10(lambda) - 1.0);
  if (lambda < 200.0) return 0.95 + 0.0005 * (lambda - 100.0);
  return 1.0;
}

Wind_Gesamtkraft_Ergebnis Calc_Gesamtwindkraft_Werte(const Wind_Gebaeude& g,
                                                     const Wind_Daten& w, int direction) {
  Wind_Gesamtkraft_Ergebnis res;
  const bool along_x = direction == 1 || direction == 2;
  res.b = along_x ? g.Gebaeudelaenge_y : g.Gebaeudelaenge_x;
  res.d = along_x ? g.Gebaeudelaenge_x : g.Gebaeudelaenge_y;
  res.hu = g.Hoehe_unterhalb + 0.5 * g.Hoehe_Wandscheiben;
  res.h = g.Hoehe_unterhalb + g.Hoehe_Wandscheiben + g.Hoehe_oberhalb;
  res.l = res.h - res.hu;
  res.h_W = g.Hoehe_unterhalb + g.Hoehe_Wandscheiben;
  res.ze = res.hu + 0.6 * res.l;  // reference height hu + 0.6 (h - hu)
  res.A_ref = res.b * res.l;
  res.d_b = res.d / res.b;
  res.cf0 = Calc_Wind_cf0(res.d_b);
  res.q = Calc_Wind_q(w, g.Design_Code == kCode_DIN ? res.ze : res.h);
  res.lambda = Calc_Wind_Schlankheit(res.l, res.b);
  res.psi = Calc_Wind_psi_lambda(res.lambda);
  res.R = res.cf0 * res.psi * res.q * res.A_ref;  // EN 1991-1-4 Eq. (5.3) with cs cd = 1
  res.M = (res.ze - res.h_W) * res.R;
  return res;
}


void Print_Gesamtwindkraft(FILE* doc, const Wind_Gesamtkraft_Ergebnis& res, int design_code) {
  if (!doc) return;
  const bool ec = design_code != kCode_DIN;
  // Per line the value's name, the value and what follows it (unit, source).
  struct Value_Line {
    const char* name;
    double value;
    const char* ec;
    const char* din;
  };
  const Value_Line lines[] = {
      {"d/b     ", res.d_b, "", ""},
      {"c╬Tf,0╬r    ", res.cf0, "            nach EN 1991-1-4 / 7.6 (Bild 7.23)",
       "            nach DIN 1055-4 / 12.4 (Bild 15)"},
      {"┼       ", res.lambda, "            nach EN 1991-1-4 (Tab. 7.16)", "            nach DIN 1055-4 (Tafel 16)"},
      {"©╬T ┼╬r     ", res.psi, "            nach EN 1991-1-4 / 12.13 (Bild 7.36)",
       "            nach DIN 1055-4 / 12.13 (Bild 26)"},
      {"Ë       ", res.ze, " m          hu + 0.6 (h-hu)", " m          nach DIN 1055-4 / 12.4 (3): hu + 0.6 (h-hu)"},
      {ec ? "q(h)    " : "q(Ë)    ", res.q, " kN/m²", " kN/m²"},
      {"A╬Tref╬r    ", res.A_ref, " m²", " m²"},
  };
  using doc::Align;
  doc::Table t(doc, {{0, Align::Left, "  %s= "}, {10, Align::Right, "%.2f"}, {0, Align::Left, "%s"}});
  t.Begin({0, 3, 1}, {"╬H╬_Gesamtwindkraft auf Bauwerk╬r", " ",
                      ec ? "Windkräfte nach EN 1991-1-4 / 7.6 u. 7.13:" : "Windkräfte nach DIN 1055-4 / 9.1 und 12.4",
                      "Bemerkung: Bei dieser Berechnungsmethode bleibt der Einfluss der gewählten "
                      "Dachform unberücksichtigt"});
  Wind_Table_Layout(t, false);
  for (const Value_Line& l : lines) t.Row({l.name, l.value, ec ? l.ec : l.din});
  t.End();

  // Summary drawing 15 × 1.5 from the origin (0.01, 0.35).
  Wind_Draw_Begin(doc, 15.0, 1.5);
  const double x0 = 0.01, y0 = 0.35, xe = x0 + 5.0, xv = xe + 5.5;
  Wind_Draw_Text(doc, x0, y0, "Summe");
  Wind_Draw_Text(doc, x0 + 0.02, y0, "Summe");
  qdl::Write_Data(doc, " 1 %f %f %f %f\n", x0, y0 + 0.1, x0 + 1.0, y0 + 0.1);
  // R_Gesamt = cf,0 ψλ q(z) A_ref
  double y = y0;
  Wind_Draw_Equation(doc, y, x0 + 1.9, "resultierende Horizontalkraft:", xe,
                     {{0, "R"}, {0.15, "Gesamt", true}, {1.0, "= c"}, {1.4, "f,0", true}, {1.8, "©   q(Ð)"},
                      {1.92, "Ë", true}, {2.9, "A"}, {3.05, "ref", true}, {3.5, "="}},
                     xv, res.R, "kN", true);
  // h_W
  y += 0.5;
  Wind_Draw_Equation(doc, y, x0 + 1.9, "Höhe (OK-Wandscheiben):", xe, {{0, "h"}, {0.12, "W", true}, {3.5, "="}}, xv,
                     res.h_W, "m", false);
  // M_Gesamt = (z - h_W) R_Gesamt
  y += 0.5;
  Wind_Draw_Equation(doc, y, x0 + 1.9, "wirksames Moment:", xe,
                     {{0, "M"}, {0.15, "Gesamt", true}, {1.0, "= ( Ë  - h   )"}, {1.95, "W", true}, {2.6, "R"},
                      {2.75, "Gesamt", true}, {3.5, "="}},
                     xv, res.M, "kNm", true);
  Wind_Draw_End(doc);
}

}  // namespace kuvo
