// Anchor (tie-down) force at the foot of a reinforced-concrete wall: the
// tension zone of the linear foot line load, integrated over four segments
// of the wall length, and the reinforcement to anchor it.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "concrete/checks/btn015.h"
#include "concrete/materials/edbemop.h"
#include "concrete/materials/stbmat.h"
#include "walltypes/concrete/stahlbeton.h"
#include "walltypes/concrete/stahlbeton_result.h"
#include "walltypes/widerstand.h"

namespace kuvo {

namespace {

constexpr double kDelta_eta = 0.25;  // segment length, part of L
constexpr double kUnbestimmt = -1.0;

// Foot line load n(η) (kN/m, tension positive) of the load set.
double Fusslast(double qa_t, double qe_t, double m, double eta) {
  return qa_t + eta * (qe_t - qa_t) + m * (1.0 - 2.0 * eta);
}

struct Seite_Werte {
  double* Z;
  double* Asz;
  double* lz;
  double* Anteile;
  int32_t* Situation;
};
Seite_Werte Seite(Stahlbetonwand_Result& r, int seite) {
  if (seite == 0) return {&r.Z_links, &r.Asz_links, &r.lz_links, r.Z_Anteile_links, &r.Situation_Z_links};
  return {&r.Z_rechts, &r.Asz_rechts, &r.lz_rechts, r.Z_Anteile_rechts, &r.Situation_Z_rechts};
}

void Unbestimmt(Seite_Werte s) {
  if (!(*s.Z > -0.1)) return;  // already marked
  *s.Z = *s.Asz = *s.lz = kUnbestimmt;
  for (int k = 0; k < kSb_Segmente; ++k) s.Anteile[k] = kUnbestimmt;
}

}  // namespace

Sb_Anker Calc_Stahlbetonwand_Anker(double L, double qa_t, double qe_t, double m) {
  Sb_Anker a;
  double sum_Z = 0.0, sum_lZ = 0.0, sum_D = 0.0, sum_lD = 0.0;  // per unit of L
  for (int s = 0; s < kSb_Segmente; ++s) {
    const double nA = Fusslast(qa_t, qe_t, m, s * kDelta_eta);
    const double nB = Fusslast(qa_t, qe_t, m, (s + 1) * kDelta_eta);
    double F = 0.0;
    if (nA >= 0.0 && nB >= 0.0) {  // tension over the whole segment
      F = 0.5 * (nA + nB) * kDelta_eta;
      sum_Z += F;
      sum_lZ += kDelta_eta;
    } else if (nA <= 0.0 && nB <= 0.0) {  // compression over the whole segment
      sum_D += 0.5 * (nA + nB) * kDelta_eta;
      sum_lD += kDelta_eta;
    } else {  // a zero crossing: tension on the side of the positive end value
      const double n_zug = std::max(nA, nB), n_druck = std::min(nA, nB);
      const double t = n_zug / (n_zug - n_druck);  // tension part of the segment
      F = 0.5 * n_zug * t * kDelta_eta;
      sum_Z += F;
      sum_lZ += t * kDelta_eta;
      sum_D += 0.5 * n_druck * (1.0 - t) * kDelta_eta;
      sum_lD += (1.0 - t) * kDelta_eta;
    }
    if (s == 0) a.Seite = ((nA >= 0.0 && nB >= 0.0) || nA > 0.0) ? 0 : 1;
    a.Anteile[s] = F * L;
  }
  // The zones fill the length, and tension plus compression give the mean
  // support load (the bending part integrates to zero).
  a.Kontrolle = std::fabs(sum_lZ + sum_lD - 1.0) < 0.01 && std::fabs(0.5 * (qa_t + qe_t) - (sum_Z + sum_D)) < 0.01;
  a.Z = sum_Z * L;
  a.lz = sum_lZ * L;
  return a;
}

void Stahlbetonwand_Anker_Eintragen(Stahlbetonwand_Result& r, const Sb_Anker& a, double Asz) {
  if (!a.Kontrolle) {
    if (a.Seite == 0 || a.Seite < 0) Unbestimmt(Seite(r, 0));
    if (a.Seite == 1 || a.Seite < 0) Unbestimmt(Seite(r, 1));
    return;
  }
  if (a.Seite < 0) return;
  Seite_Werte s = Seite(r, a.Seite);
  if (!(*s.Z > -0.1)) return;  // a side marked -1.0 stays so until the next initialisation
  if (Massgebend_ersetzt(*s.Asz, *s.Z, Asz, a.Z)) {
    *s.Z = a.Z;
    *s.Asz = Asz;
    *s.lz = a.lz;
    *s.Situation = a.Situation;
    for (int k = 0; k < kSb_Segmente; ++k) s.Anteile[k] = a.Anteile[k];
  }
}

double Anker_Bewehrung_cm2(double Z_kN, double fyk_N_mm2, double gamma_s) {
  if (!(Z_kN > 0.1)) return 0.0;
  // Without a yield strength the steel to anchor Z is not known: never 0.
  if (!Widerstand_brauchbar(fyk_N_mm2) || !Widerstand_brauchbar(gamma_s)) return -1.0;
  const double fyd = fyk_N_mm2 / gamma_s;  // N/mm² = 0.1 kN/cm²
  return Z_kN / fyd * 10.0;                // kN / (kN/cm² · 0.1) = cm²
}

double Calc_Anker_Bewehrung(const Stahlbeton_Daten& rec, double Z, int k, const Nachweis_Kontext& kontext,
                            std::string* grund) {
  // Both copies of the steel position are kept equal by the record's module;
  // a free grade carries its fyk in the options of the code's set.
  const int position = Get_Stahlbeton_Betonstahl(rec, 0);
  const Faltwerk_BemeOps& o = Stahlbeton_Wandoptionen(rec);
  const double fyk = Get_BSt_fyk_Position(position, kontext.Norm != 0 ? o.fyk_EC2 : o.fyk_DIN, 1);
  Sicherheitsbeiwerte f;
  Fill_Btn015_Sicherheitsbeiwerte(&f, kontext.Norm != 0 ? &kontext.EC2 : nullptr, Stahlbeton_BOP());
  // γs of the pairs: persistent and transient, accidental, fatigue, earthquake.
  const double gamma_s = k == 1 ? f.Wert[5] : k == 2 ? f.Wert[9] : f.Wert[3];
  const double As = Anker_Bewehrung_cm2(Z, fyk, gamma_s);
  if (As < -0.1 && grund != nullptr)
    Grund_merken(*grund, Erster_Widerstand_Grund({{"Streckgrenze des Betonstahls f_yk", fyk},
                                                  {"Teilsicherheitsbeiwert des Betonstahls", gamma_s}}) +
                             " (Zugverankerung)");
  return As;
}

}  // namespace kuvo
