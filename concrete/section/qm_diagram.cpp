// Stress-strain diagram of a law of a check section, written into the
// output document as one "#SHOWXYPLOT" block (strains in per mille,
// stresses in MN/m²).
#include <algorithm>
#include <cstdio>

#include "concrete/section/qm.h"

namespace kuvo {

void Print_Qm_Spannungsdehnungslinie(FILE* doc, double l1, double l2, double /*l3*/, const Qm_Beton* c,
                                     const Qm_Stahl* s, const char* name, double xVon, double xBis) {
  if (doc == nullptr) return;
  double lo = -0.02, hi = 0.02;
  if (c != nullptr) {
    lo = c->epsCu - c->eps0;
    hi = c->epsCtu - c->eps0;
  } else if (s != nullptr) {
    lo = -s->epsUZ;
    hi = s->epsUZ;
  }
  lo = std::max(lo, xVon);
  hi = std::min(hi, xBis);
  double delta = std::min(0.01 * (hi - lo), 0.005);
  // A law range of no width would give no step at all: the x range sets it.
  if (!(delta > 0.0)) delta = std::min(0.01 * (xBis - xVon), 0.005);
  int n = 0;
  if (delta > 0.0) {
    while (xVon + (n + 1) * delta <= xBis) ++n;
  }
  auto x_at = [&](int j) { return xVon + j * delta; };
  auto stress = [&](double x) {
    if (c != nullptr) return Eval_Qm_Spannungsdehnungslinie(c, x);
    if (s != nullptr) return Calc_Qm_Spannung(s, nullptr, x);
    return 0.0;
  };
  bool first = true;
  double smin = 0.0, smax = 0.0;
  for (int j = 0; j <= n; ++j) {
    const double x = x_at(j);
    // The extremes cover what is drawn: the law and one step beyond its ends.
    if (x < lo - delta || x > hi + delta) continue;
    const double v = stress(x);
    if (first) {
      smin = smax = v;
      first = false;
    } else {
      smin = std::min(smin, v);
      smax = std::max(smax, v);
    }
  }
  // Beyond one step outside the law's range the curve is drawn at 0.
  auto plotted = [&](double x) {
    if (x < lo - delta || x > hi + delta) return 0.0;
    return stress(x) * 0.001;
  };
  std::fprintf(doc, "#SHOWXYPLOT\n0 1 0\n Spannungsdehnungslinie %s\n", name ? name : "");
  std::fprintf(doc, "0 %.2f %.2f %.2f\n%d %lf %lf\n", 2.0, l1, l2, n, xVon * 1000.0, xBis * 1000.0);
  for (int j = 0; j < n; ++j) {
    std::fprintf(doc, "-1 %lf", x_at(j) * 1000.0);
    std::fprintf(doc, " -1 %lf\n", x_at(j + 1) * 1000.0);
  }
  std::fprintf(doc, "%d %d\n", 64, 1);
  std::fprintf(doc, "0 2 2\n ╠ in MN/m╬/2╬r\n ¥ in ë\n min ╠ = %.1lf\n max ╠ = %.1lf\n", smin * 0.001,
               smax * 0.001);
  std::fprintf(doc, "%d %d %lf %lf\n", 61, 1, smin * 0.001, smax * 0.001);
  std::fprintf(doc, "0 0 0\n0\n");
  for (int j = 0; j < n; ++j) {
    std::fprintf(doc, "%lf", plotted(x_at(j)));
    std::fprintf(doc, " %lf\n", plotted(x_at(j + 1)));
  }
}

}  // namespace kuvo
