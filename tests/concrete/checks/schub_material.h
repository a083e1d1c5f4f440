// Small material structures for the shear design tests: filled by hand with
// the values a test names, so that every expected number can be redone with
// a pencil.
#pragma once

#include "codes/codenames.h"
#include "codes/ec2.h"
#include "concrete/checks/schub.h"
#include "concrete/materials/stbmat.h"

namespace kuvo {

// Which code the structure belongs to.
enum class Norm { DIN1045_788, DIN1045_1, Fachbericht, Oenorm, EN1, EN2 };

class Material {
 public:
  explicit Material(Norm norm, double fck = 25.0, double fctm = 2.6) {
    Make_StahlBeton_Struct(&s_, 1, 1);
    s_.Norm_Neu = norm == Norm::DIN1045_788 ? 0 : 1;
    s_.Neue_Ausgabe = norm == Norm::Fachbericht;
    s_.Oenorm = norm == Norm::Oenorm;
    s_.EC2_NA = norm == Norm::EN1;
    s_.EC2_NA_2 = norm == Norm::EN2;
    // EN: the recommended values (Variant 0); the others the German block.
    Init_NAD_EC2_Params_Norm(norm == Norm::EN1 || norm == Norm::EN2 ? 4 : 1, s_.NAD_EC2);
    const bool alt = norm == Norm::DIN1045_788;
    s_.gamma_c = alt ? 1.0 : 1.5;
    s_.gamma_s = alt ? 1.0 : 1.15;
    StahlBeton_Beton& b = s_.Beton[0];
    b.Guete = alt ? 1 : 8;  // B 25 or C25/30
    b.fck = fck;
    b.fctm = fctm;
    b.fcd = alt ? 17.5 : fck / 1.5;
    b.eta1 = 1.0;
    s_.Stahl[0].Guete = 4;  // B500B
    s_.Stahl[0].fyk = 500.0;
    s_.Stahl[0].fyd = alt ? 500.0 : 500.0 / 1.15;
  }
  ~Material() { Free_StahlBeton_Struct(&s_); }
  Material(const Material&) = delete;
  Material& operator=(const Material&) = delete;

  StahlBeton_Struct* get() { return &s_; }
  StahlBeton_Beton& beton() { return s_.Beton[0]; }
  NAD_EC2_Params& nad() { return *s_.NAD_EC2; }

 private:
  StahlBeton_Struct s_{};
};

// Sets the edition switch for the life of one object.
class Ausgabe {
 public:
  explicit Ausgabe(int edition) : alt_(Get_Norm_Ausgabe()) { Set_Norm_Ausgabe(edition); }
  ~Ausgabe() { Set_Norm_Ausgabe(alt_); }
  Ausgabe(const Ausgabe&) = delete;
  Ausgabe& operator=(const Ausgabe&) = delete;

 private:
  int alt_;
};

// A rectangle b × h with effective depth d, covers 4 cm, gross values
// filled (cm, cm², cm⁴).
inline Schub_Torsion_Daten Rechteck(StahlBeton_Struct* m, double b, double h, double d) {
  Schub_Torsion_Daten r;
  r.typ = 0;
  r.b_w = b;
  r.h = h;
  r.d = d;
  r.c_o = r.c_u = h - d;
  r.A_brutto = b * h;
  r.I_brutto = b * h * h * h / 12.0;
  r.z_schwerpunkt = h / 2.0;
  r.material = m;
  return r;
}

// The rectangle with B500B stirrups, the neutral axis at ξ 0.3 and the shear
// force V (kN) for the stirrups and the struts alike.
inline Schub_Torsion_Daten Bemessung(StahlBeton_Struct* m, double b, double h, double d, double V) {
  Schub_Torsion_Daten r = Rechteck(m, b, h, d);
  r.stahl_buegel = 4;
  r.xi = 0.3;
  r.V = r.V_red = V;
  return r;
}

}  // namespace kuvo
