// Fire resistance from tabulated data: EN 1992-1-2 Table 5.2a (columns, two
// alternatives), Table 5.4 (load-bearing walls), a column table interpolated
// in the effective length, and three older five-class tables.
#include <algorithm>
#include <cmath>

#include "common/ttool.h"
#include "concrete/checks/brand.h"

namespace kuvo {

namespace {

constexpr double X = -1.0;  // a cell without a value

// Requirements of one load level in mm: least width b and least axis distance a, indexed by fire
// class from 0 (R 30) to 5 (R 240). Five-class tables hold 0 in the last cell, which is not the
// marker X, so readers must stop at klassen.
struct Zeile {
  double b[6];
  double a[6];
};

struct Brandtabelle {
  int klassen;       // 5 (R 30 .. R 180) or 6 (.. R 240)
  int stufen;        // number of load levels
  // Must ascend, because the row search and the step width rely on it. Tables with two levels hold
  // 0 in the third place, so loops run to stufen, not to 3.
  double stufe[3];   // load levels
  Zeile zeile[3];
};

// Code 31 with the older-table switch, load levels 0.3, 0.7, 1.0.
const Brandtabelle kTab31_alt = {5, 3, {0.3, 0.7, 1.0},
                                 {{{150, 150, 180, 200, 240, 0}, {0, 0, 0, 40, 50, 0}},
                                  {{150, 180, 210, 250, 320, 0}, {0, 0, 0, 40, 50, 0}},
                                  {{150, 200, 240, 280, 360, 0}, {0, 0, 0, 40, 50, 0}}}};
// Code 31, effective length at its lower and at its upper limit.
const Brandtabelle kTab31_kurz = {5, 3, {0.2, 0.5, 0.7},
                                  {{{120, 120, 150, 180, 240, 0}, {34, 34, 34, 37, 37, 0}},
                                   {{120, 160, 200, 260, 350, 0}, {34, 34, 34, 40, 40, 0}},
                                   {{120, 190, 250, 320, 440, 0}, {34, 34, 37, 40, 46, 0}}}};
// Not reachable through Tabelle; Get_Brand_Tabelle_Werte pairs it with kTab31_kurz, so both need
// the same levels and classes.
const Brandtabelle kTab31_lang = {5, 3, {0.2, 0.5, 0.7},
                                  {{{120, 120, 180, 240, 290, 0}, {34, 34, 37, 37, 40, 0}},
                                   {{120, 180, 270, 300, 400, 0}, {34, 37, 37, 40, 46, 0}},
                                   {{120, 250, 320, 360, 490, 0}, {34, 37, 40, 46, 46, 0}}}};
const Brandtabelle kTab35 = {5, 3, {0.1, 0.5, 1.0},
                             {{{80, 90, 100, 120, 150, 0}, {10, 10, 10, 10, 35, 0}},
                              {{100, 110, 120, 150, 180, 0}, {10, 10, 20, 25, 45, 0}},
                              {{120, 130, 140, 160, 210, 0}, {10, 10, 25, 35, 55, 0}}}};
const Brandtabelle kTab36 = {5, 3, {0.1, 0.5, 1.0},
                             {{{120, 120, 120, 140, 170, 0}, {10, 10, 10, 10, 35, 0}},
                              {{120, 120, 140, 160, 200, 0}, {10, 10, 20, 25, 45, 0}},
                              {{120, 140, 170, 220, 300, 0}, {10, 10, 25, 35, 55, 0}}}};
// EN 1992-1-2 Table 5.2a, first and second alternative.
const Brandtabelle kTab521 = {6, 3, {0.2, 0.5, 0.7},
                              {{{200, 200, 200, 250, 350, 350}, {25, 25, 31, 40, 45, 61}},
                               {{200, 200, 300, 350, 350, 450}, {25, 36, 45, 45, 63, 75}},
                               {{200, 250, 350, 350, 450, X}, {32, 46, 53, 57, 70, X}}}};
const Brandtabelle kTab522 = {6, 3, {0.2, 0.5, 0.7},
                              {{{200, 200, 300, 350, 350, 350}, {25, 25, 25, 35, 45, 61}},
                               {{200, 300, 400, 450, 350, 450}, {25, 31, 38, 40, 63, 75}},
                               {{300, 350, 450, 450, 450, X}, {27, 40, 40, 51, 70, X}}}};
// EN 1992-1-2 Table 5.4, wall exposed on one side and on two sides.
const Brandtabelle kTab541 = {6, 2, {0.35, 0.7, 0},
                              {{{100, 110, 120, 150, 180, 230}, {10, 10, 20, 25, 40, 55}},
                               {{120, 130, 140, 160, 210, 270}, {10, 10, 25, 35, 50, 60}}}};
const Brandtabelle kTab542 = {6, 2, {0.35, 0.7, 0},
                              {{{120, 120, 140, 160, 200, 250}, {10, 10, 10, 25, 45, 55}},
                               {{120, 140, 170, 220, 270, 350}, {10, 10, 25, 35, 55, 60}}}};

// Put into b and a together: a section 1000 mm wide would pass the width test, and the axis
// distance then still rules the class out.
constexpr double kUnerreichbar = 1000.0;

const Brandtabelle* Tabelle(int tabelle_alt, int code) {
  switch (code) {
    case 31:
      return tabelle_alt != 0 ? &kTab31_alt : &kTab31_kurz;
    case 35:
      return &kTab35;
    case 36:
      return &kTab36;
    case 521:
      return &kTab521;
    case 522:
      return &kTab522;
    case 541:
      return &kTab541;
    case 542:
      return &kTab542;
    default:
      return nullptr;
  }
}

// Effective lengths in fire of code 31 (m): rectangle 2.0 to 6.0, circle 1.7 to 5.0.
void Laengen_31(int schnittform, double* unten, double* oben) {
  *unten = schnittform == 1 ? 1.7 : 2.0;
  *oben = schnittform == 1 ? 5.0 : 6.0;
}

// An X at either end makes the result X, so a class without a value at one level is not
// interpolated from the -1.0. Table 521 at x = 0.6 thus has no R 240, since the cell at 0.7 is
// missing.
double Interpoliere(double x1, double y1, double x2, double y2, double x) {
  if (y1 < 0.0 || y2 < 0.0) return X;
  double y = 0.0;
  Calc_Linear_Interpolation(x1, y1, x2, y2, x, &y);
  return y;
}

// Cells reachable only with at least 8 bars (Table 5.2a, "minimum 8 bars"),
// by the load-level index i used.
bool Acht_Staebe_Noetig(int code, int i, int klasse) {
  // klasse counts from 0, so 3 is R 120 and 4 is R 180. Between two levels i is the upper one, so
  // the stricter bar rule of that level applies to the whole interval.
  if (code == 521) return i == 0 ? klasse >= 4 : klasse >= 3;
  if (code == 522) {
    if (i == 0) return klasse >= 4;
    if (i == 1) return klasse >= 3;
    return klasse >= 2;
  }
  return false;
}

}  // namespace

// Fills the required b and a per class for load level x. Answers 0 on success and 1 when the code
// is unknown or an input lies outside the table's range. The outputs are then all zero, which any
// section would satisfy, so callers must test the return value first.
int Get_Brand_Tabelle_Werte(int tabelle_alt, int code, double x, int schnittform, double l0fi, double As,
                            double Ac, int staebe, double* b_erf, double* a_erf, int anzahl) {
  for (int k = 0; k < anzahl; ++k) b_erf[k] = a_erf[k] = 0.0;
  const Brandtabelle* t = Tabelle(tabelle_alt, code);
  if (t == nullptr) return 1;
  const bool laenge_31 = code == 31 && tabelle_alt == 0;
  if (laenge_31) {
    if (schnittform != 0 && schnittform != 1) return 1;
    double unten, oben;
    Laengen_31(schnittform, &unten, &oben);
    // Written as a negated range test, so a NaN length is refused too.
    if (!(unten - 0.001 <= l0fi && l0fi <= oben + 0.001)) return 1;
  }
  if ((code == 521 || code == 522) && !(l0fi <= 3.0 + 0.001)) return 1;
  // As and Ac must share one unit, as the 4 % limit compares them directly.
  if ((laenge_31 || code == 521 || code == 522) && !(As <= 0.04 * Ac + 0.001)) return 1;

  // i becomes the first level not below x, with 0.001 tolerance. In table 521, x = 0.6 gives i =
  // 2, and R 60 is interpolated between the rows 0.5 and 0.7: b = 225 from 200 and 250, a = 41
  // from 36 and 46.
  int i = 0;
  while (i < t->stufen && !(t->stufe[i] + 0.001 > x)) ++i;
  // Above the highest level there is no extrapolation.
  if (i >= t->stufen) return 1;

  // The rows in use, for code 31 first interpolated in the effective length.
  Zeile zeilen[3];
  for (int s = 0; s < t->stufen; ++s) zeilen[s] = t->zeile[s];
  if (laenge_31) {
    double unten, oben;
    Laengen_31(schnittform, &unten, &oben);
    // u runs from 0 at the lower to 1 at the upper length. A rectangle with l0fi = 4.0 has u =
    // 0.5, so R 60 at level 0.7 needs b = 220 (190 and 250) and a = 35.5 (34 and 37).
    const double u = (l0fi - unten) / (oben - unten);
    for (int s = 0; s < t->stufen; ++s) {
      for (int k = 0; k < t->klassen; ++k) {
        zeilen[s].b[k] = Interpoliere(0.0, kTab31_kurz.zeile[s].b[k], 1.0, kTab31_lang.zeile[s].b[k], u);
        zeilen[s].a[k] = Interpoliere(0.0, kTab31_kurz.zeile[s].a[k], 1.0, kTab31_lang.zeile[s].a[k], u);
      }
    }
  }
  const int n = std::min(t->klassen, anzahl);
  for (int k = 0; k < n; ++k) {
    double b, a;
    // At or below the lowest level its row holds unchanged.
    if (i == 0) {
      b = zeilen[0].b[k];
      a = zeilen[0].a[k];
    } else {
      b = Interpoliere(t->stufe[i - 1], zeilen[i - 1].b[k], t->stufe[i], zeilen[i].b[k], x);
      a = Interpoliere(t->stufe[i - 1], zeilen[i - 1].a[k], t->stufe[i], zeilen[i].a[k], x);
    }
    if (b < 0.0 || a < 0.0 || (staebe < 8 && Acht_Staebe_Noetig(code, i, k))) b = a = kUnerreichbar;
    b_erf[k] = b;
    a_erf[k] = a;
  }
  return 0;
}

// Answers the highest class index reached by width and axis distance, or -1. With table 521, x =
// 0.5, b = 300 and a = 40 the width allows R 90, but that needs a = 45, so the result is 1 (R 60,
// a = 36).
int Get_Brand_Tabelle_Klasse(int tabelle_alt, int code, double x, int schnittform, double l0fi, double As,
                             double Ac, int staebe, double b, double a) {
  const Brandtabelle* t = Tabelle(tabelle_alt, code);
  if (t == nullptr) return -1;
  // Form 2 is judged by the lowest load row. Code 31 without tabelle_alt still answers -1 for it,
  // as its length interpolation takes forms 0 and 1.
  if (schnittform == 2) x = l0fi = 0.0;
  double b_erf[6], a_erf[6];
  if (Get_Brand_Tabelle_Werte(tabelle_alt, code, x, schnittform, l0fi, As, Ac, staebe, b_erf, a_erf, 6) != 0)
    return -1;
  // The width must satisfy every class on the way up, since required widths do not always grow:
  // table 522 at 0.5 asks 450 for R 120 but 350 for R 180, so b = 400 ends at R 90. The klassen
  // bound keeps the zero sixth cell of five-class tables from passing.
  int k = -1;
  while (k + 1 < t->klassen && b + 0.1 >= b_erf[k + 1]) ++k;
  for (; k >= 0; --k) {
    if (a > a_erf[k] - 0.01) return k;
  }
  return -1;
}

// Scans the table's load range for the highest level at which klasse_soll is still reached.
// Answers -1.0 when no level passes and 0.0 for an unknown code.
double Calc_Brand_Tabelle_Auslastung(int tabelle_alt, int code, int schnittform, double l0fi, double As,
                                     double Ac, int staebe, double b, double a, int klasse_soll) {
  const Brandtabelle* t = Tabelle(tabelle_alt, code);
  if (t == nullptr) return 0.0;
  double best = -1.0;
  for (int s = 0; s + 1 < t->stufen; ++s) {
    const double x0 = t->stufe[s], x1 = t->stufe[s + 1];
    // At most 0.01, and at least 100 steps per interval: 0.003 between 0.2 and 0.5.
    const double schritt = std::min((x1 - x0) / 100.0, 0.01);
    if (schritt < 0.000001) return 0.0;
    for (double x = x0; x < x1 + 0.00000001; x += schritt) {
      const int k = Get_Brand_Tabelle_Klasse(tabelle_alt, code, x, schnittform, l0fi, As, Ac, staebe, b, a);
      if (k >= klasse_soll && x - 0.00000001 > best) best = x;
    }
  }
  return best;
}

// EN 1992-1-2 5.3.2 (4), Eq. (5.7): R = 120·((R_ηfi + R_a + R_l + R_b + R_n)/120)^1.8.
double Calc_Brand_Stuetze_R(int form, double b, double h, double d1, double l0fi, int staebe, double As,
                            double fyd, double fcd, double alpha_cc, double mu_fi) {
  // Form 0 is a rectangle, 1 a circle of diameter b, for which h is ignored. The answer is in
  // minutes; -1.0 means outside the method's limits or below R 30.
  if (form != 0 && form != 1) return -1.0;
  // From cm and cm² to mm and mm², the units of the limits and terms below; l0fi stays in m.
  b *= 10.0;
  h *= 10.0;
  double a = d1 * 10.0;
  As *= 100.0;
  bool unzulaessig = false;
  if (a < 24.999) unzulaessig = true;  // 25 mm ≤ a ≤ 80 mm
  // A larger axis distance is capped rather than refused, so R_a gains at most 1.6 · 50 = 80.
  if (a > 80.0) a = 80.0;
  if (l0fi < 2.0) l0fi = 2.0;  // 2 m ≤ l_0,fi ≤ 6 m
  if (l0fi > 6.0 + 0.001) unzulaessig = true;
  else if (l0fi > 6.0) l0fi = 6.0;
  double Ac, b_strich;
  if (form == 1) {
    Ac = std::acos(-1.0) / 4.0 * b * b;
    b_strich = b;
  } else {
    // b' = 2·A_c/(b + h) for h ≤ 1.5·b. A longer side counts only up to
    // 1.5 times the shorter one, in A_c as in the sum of the sides; ω keeps
    // the real A_c.
    Ac = b * h;
    double bl = b, hl = h;
    // For 200 by 400 mm the long side counts as 300, so b' = 2 · 200 · 300 / 500 = 240.
    if (hl > 1.5 * bl) hl = 1.5 * bl;
    else if (bl > 1.5 * hl) bl = 1.5 * hl;
    b_strich = 2.0 * bl * hl / (bl + hl);
  }
  if (b_strich < 199.999) return -1.0;  // 200 mm ≤ b' ≤ 450 mm
  if (b_strich < 200.0) b_strich = 200.0;
  if (b_strich > 450.001) return -1.0;
  if (b_strich > 450.0) b_strich = 450.0;
  if (unzulaessig) return -1.0;
  if (As > 0.04 * Ac + 0.001) return -1.0;  // A_s ≤ 4 % A_c
  if (As > 0.04 * Ac) As = 0.04 * Ac;
  if (mu_fi > 1.001) return -1.0;
  if (mu_fi > 1.0) mu_fi = 1.0;
  const double omega = As * fyd / (Ac * fcd);                                          // (5.8)
  const double R_eta = 83.0 * (1.0 - mu_fi * (1.0 + omega) / (0.85 / alpha_cc + omega));  // (5.8a)
  const double R_a = 1.6 * (a - 30.0);
  const double R_l = 9.6 * (5.0 - l0fi);
  const double R_b = 0.09 * b_strich;
  const double R_n = staebe > 4 ? 12.0 : 0.0;
  // With alpha_cc = 0.85, mu_fi = 0.7, a = 40, l0fi = 3, b' = 300 and 4 bars: 24.9 + 16 + 19.2 +
  // 27 + 0 = 87.1, which gives R of about 67 minutes.
  const double S = R_eta + R_a + R_l + R_b + R_n;
  // A negative base with exponent 1.8 would give NaN; S itself is passed on instead and ends as
  // -1.0 below.
  const double R = S > 0.0 ? 120.0 * std::pow(S / 120.0, 1.8) : S;
  return R < 30.0 - 0.1 ? -1.0 : R;
}

// Finds the highest mu_fi that reaches the required duration, first downwards from 0.70 in steps
// of 0.01, then upwards in steps of 0.001. This relies on R falling as mu_fi grows. The result is
// at most 0.709.
double Calc_Brand_Stuetze_Auslastung(int form, double b, double h, double d1, double l0fi, int staebe,
                                     double As, double fyd, double fcd, double alpha_cc, int klasse_soll) {
  static constexpr double kDauer[6] = {30, 60, 90, 120, 180, 240};
  if (klasse_soll < 0 || klasse_soll > 5) return 0.7;
  const double R_erf = kDauer[klasse_soll];
  int auswertungen = 0;
  auto erreicht = [&](double mu) {
    ++auswertungen;
    return Calc_Brand_Stuetze_R(form, b, h, d1, l0fi, staebe, As, fyd, fcd, alpha_cc, mu) >= R_erf - 0.001;
  };
  double mu_c = 0.70;
  for (int i = 0;; ++i) {
    mu_c = 0.70 - 0.01 * i;
    // Ends the search when lowering mu cannot help, for example when b' is out of range and R is
    // -1.0 for every mu.
    if (auswertungen >= 1000) return -1.0;
    if (erreicht(mu_c)) break;
  }
  // Tried from the top, so the first hit is the largest. If 0.64 fails and 0.63 passes, 0.639 is
  // tested first and 0.631 last; when all fail, 0.63 stands.
  for (int j = 9; j >= 1; --j) {
    const double mu = mu_c + 0.001 * j;
    if (auswertungen >= 1000) return mu_c;
    if (erreicht(mu)) return mu;
  }
  return mu_c;
}

}  // namespace kuvo
