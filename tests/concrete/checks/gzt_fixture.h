// Materials and records of the serviceability check tests.
#pragma once

#include "codes/ec2.h"
#include "concrete/materials/stbmat.h"

namespace kuvo {

// C30/37 (fck 30, fcd 17.0, fctm 2.9, Ecm 33000, parabola-rectangle with
// εc2 -2 ‰, εcu2 -3.5 ‰) with two B500 entries (Es 200000, fyd = ftd =
// 434.78, εud 25 ‰), EN 1992-1-1 with the recommended values.
inline void Fill_Gzt_Material(StahlBeton_Struct* s) {
  Make_StahlBeton_Struct(s, 1, 2);
  s->Norm_Neu = 1;
  s->EC2_NA = 1;
  Init_NAD_EC2_Params_Norm(4, s->NAD_EC2);
  StahlBeton_Beton& b = s->Beton[0];
  b.Guete = 9;
  b.fck = 30.0;
  b.fcd = 17.0;
  b.fctm = 2.9;
  b.Ecm = 33000.0;
  b.eps_cu2 = -3.5;
  b.eps_c2 = -2.0;
  b.n_Exponent = 2.0;
  b.alpha_cc = 0.85;
  for (int i = 0; i < 2; ++i) {
    StahlBeton_Stahl& t = s->Stahl[i];
    t.Guete = 4;
    t.fyk = t.fyk_Rechen = 500.0;
    t.ftk = 540.0;
    t.fyd = t.ftd = 434.78;
    t.eps_uk = 25.0;
    t.eps_yd = 2.17;
    t.Es = 200000.0;
  }
}

struct Gzt_Material {
  StahlBeton_Struct s{};
  Gzt_Material() { Fill_Gzt_Material(&s); }
  ~Gzt_Material() { Free_StahlBeton_Struct(&s); }
  Gzt_Material(const Gzt_Material&) = delete;
  Gzt_Material& operator=(const Gzt_Material&) = delete;
};

}  // namespace kuvo
