// The doubly symmetric I of the partial internal forces tests: flanges
// 20 × 1 at z = ∓10, web 19 × 1 at the origin (reference point, centroid
// and shear centre), f_y = 23.5 kN/cm².
#pragma once

#include "steel/tsv.h"

namespace kuvo::test {

inline const double kTSV_Material[2] = {0.0, 23.5};

inline TSV_Modell TSV_I_Profil() {
  TSV_Modell m{};
  m.kind = kTSV_Zwei_Gurte;
  m.z_o = -10.0;
  m.b_o = 20.0;
  m.t_o = 1.0;
  m.z_u = 10.0;
  m.b_u = 20.0;
  m.t_u = 1.0;
  m.h_w = 19.0;
  m.t_w = 1.0;
  return m;
}

}  // namespace kuvo::test
