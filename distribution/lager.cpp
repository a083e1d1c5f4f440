// Support values in the base joint of a wall.
#include "distribution/lager.h"

#include <algorithm>

namespace kuvo {

void Get_Lager_Values(const Objekt_Extremes& rec, std::array<double, 8>& v, double L, double h) {
  v = {};
  if (!(L > 0.0)) return;  // no wall: nothing to carry down
  bool first = true;
  for (int i = 0; i < 8; ++i) {
    for (int minmax = 0; minmax < 2; ++minmax) {
      const int entry = minmax == 0 ? i : 8 + i;
      if (rec.flag[static_cast<size_t>(entry)] == 0) continue;
      const Komponenten& row = minmax == 0 ? rec.maxRow[static_cast<size_t>(i)] : rec.minRow[static_cast<size_t>(i)];
      const double H = row[K_H];
      const double t = H * 6.0 * h / (L * L);  // kN/m from the overturning moment H·h
      const double qa = row[K_QA] - t;
      const double qe = row[K_QE] + t;
      const double qm = (qa + qe) * 0.5;
      if (first) {
        v = {qa, qm, qe, qa, qm, qe, H, H};
        first = false;
        continue;
      }
      v[0] = std::max(v[0], qa);
      v[1] = std::max(v[1], qm);
      v[2] = std::max(v[2], qe);
      v[3] = std::min(v[3], qa);
      v[4] = std::min(v[4], qm);
      v[5] = std::min(v[5], qe);
      v[6] = std::max(v[6], H);
      v[7] = std::min(v[7], H);
    }
  }
}

}  // namespace kuvo
