// Growth of the reinforcement per design pass of the serviceability checks.
#include <algorithm>
#include <cmath>

#include "concrete/checks/gzt.h"

namespace kuvo {

double Calc_Gzt_Wachstum(double r, double As, double step, bool erster_Durchgang, double A) {
  double f = std::sqrt(std::max(r, 0.0));
  const double untere = std::max(1.0 + step / As, 1.001);
  if (f < untere) return untere;
  if (erster_Durchgang) return std::min(f, 1.1);
  if (As > 0.001 * A) return std::min(f, 1.5);
  return f;
}

}  // namespace kuvo
