// Check sections of the engine tests.
#pragma once

#include "concrete/materials/stbmat.h"
#include "concrete/section/qm.h"

namespace kuvo {

// The material of the hand checks after EN 1992-1-1: parabola-rectangle
// diagram with fcd = 0.85 · 20 / 1.5 = 11.333 MN/m², εc2 = -2 ‰,
// εcu2 = -3.5 ‰, n = 2; B500 with fyd = 500 / 1.15 = 434.78 MN/m²,
// Es = 200 000 MN/m², εud = 25 ‰, εyd = 2.17 ‰, k = 1.0 (horizontal top
// branch, EN 1992-1-1 3.2.7 (2) b).
struct Qm_Material {
  StahlBeton_Struct s;
  Qm_Material() {
    Make_StahlBeton_Struct(&s, 1, 2);
    StahlBeton_Beton& b = s.Beton[0];
    b.fcd = 11.333;
    b.eps_cu2 = -3.5;
    b.eps_c2 = -2.0;
    b.n_Exponent = 2.0;
    for (int i = 0; i < 2; ++i) {
      StahlBeton_Stahl& t = s.Stahl[i];
      t.fyd = t.ftd = 434.78;
      t.eps_uk = 25.0;
      t.eps_yd = 2.17;
      t.Es = 200000.0;
    }
  }
  ~Qm_Material() { Free_StahlBeton_Struct(&s); }
  Qm_Material(const Qm_Material&) = delete;
  Qm_Material& operator=(const Qm_Material&) = delete;
};

// A rectangle b x h (cm) with covers d2 (top) and d1 (bottom) in cm, the
// reference axis at mid-depth, both own bars at area 0.
inline void Make_Qm_Rechteck(Qm* q, double b_cm, double h_cm, double d2_cm, double d1_cm,
                             const StahlBeton_Struct* m) {
  *q = Qm{};
  Init_Qm_Defaults(q);
  Set_Qm_Materialgesetze(q, 0, h_cm, b_cm, 0, 0, 0, 0, d2_cm, d1_cm, h_cm / 2.0, m);
}

}  // namespace kuvo
