// Stress-strain diagram of a law of a check section: the points of the
// curve (strains, stresses in MN/m²) and the extremes of the law drawn.
#include <algorithm>

#include "concrete/section/qm.h"

namespace kuvo {

Qm_Linienpunkte Calc_Qm_Spannungsdehnungslinie(const Qm_Beton* c, const Qm_Stahl* s, double xVon, double xBis) {
  Qm_Linienpunkte p;
  p.xVon = xVon;
  p.xBis = xBis;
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
  p.n = n;
  p.delta = delta;
  auto stress = [&](double x) {
    if (c != nullptr) return Eval_Qm_Spannungsdehnungslinie(c, x);
    if (s != nullptr) return Calc_Qm_Spannung(s, nullptr, x);
    return 0.0;
  };
  bool first = true;
  double smin = 0.0, smax = 0.0;
  p.x.reserve(n + 1);
  p.y.reserve(n + 1);
  for (int j = 0; j <= n; ++j) {
    const double x = xVon + j * delta;
    p.x.push_back(x);
    // Beyond one step outside the law's range the curve is drawn at 0; the
    // extremes cover what is drawn: the law and one step beyond its ends.
    if (x < lo - delta || x > hi + delta) {
      p.y.push_back(0.0);
      continue;
    }
    const double v = stress(x);
    p.y.push_back(v * 0.001);
    if (first) {
      smin = smax = v;
      first = false;
    } else {
      smin = std::min(smin, v);
      smax = std::max(smax, v);
    }
  }
  p.Spannung_min = smin * 0.001;
  p.Spannung_max = smax * 0.001;
  return p;
}

}  // namespace kuvo
