// Shared steps of the serviceability checks: growth of the reinforcement,
// the check section, the bar points and the start reinforcement.
#include <algorithm>
#include <cmath>

#include "common/mem.h"
#include "concrete/checks/gzt.h"

namespace kuvo {

// Supplies the building blocks of a check that alternates between finding a strain state and
// enlarging the reinforcement: it builds the section, places the bars, gives them areas and raises
// the layers. Set_Gzt_Punktflaechen depends on the ring count from Set_Gzt_Stabpunkte, because
// both put the inner ring first and the 32 outer points after it. Nothing is kept between calls;
// results live in the caller's section and reinforcement values.
double Calc_Gzt_Wachstum(double r, double As, double step, bool erster_Durchgang, double A) {
  double f = std::sqrt(std::max(r, 0.0));
  const double untere = std::max(1.0 + step / As, 1.001);
  // The floor is tested before the caps, so a small layer may grow faster than 1.1 even in the
  // first pass: As = 0.5, step = 0.1 and r = 1.21 give √r = 1.1 against a floor of 1.2, and 1.2 is
  // returned. As must be above zero.
  if (f < untere) return untere;
  if (erster_Durchgang) return std::min(f, 1.1);
  if (As > 0.001 * A) return std::min(f, 1.5);
  return f;
}

Qm* Create_Qm_Gzt(int kind, double h, double b, double hft, double bft, double hfb, double bfb, double d_top,
                  double d_bottom, StahlBeton_Struct* material) {
  if (kind >= 5 && kind <= 7) kind = 0;
  auto* q = static_cast<Qm*>(Mem_Calloc(KUVO_HERE, 1, sizeof(Qm)));
  if (q == nullptr) return nullptr;
  *q = Qm{};
  Init_Qm_Defaults(q);
  int ok = 0;
  if (material != nullptr) {
    const int niveau = material->Niveau_Polynom;
    material->Niveau_Polynom = 0;
    ok = Set_Qm_Materialgesetze(q, kind, h, b, hft, bft, hfb, bfb, d_top, d_bottom, -1.0, material);
    material->Niveau_Polynom = niveau;
  }
  // A null material ends here too, since ok is still 0. On success the caller owns the section.
  if (ok == 0) {
    Mem_Free(KUVO_HERE, q);
    return nullptr;
  }
  return q;
}

int Set_Gzt_Stabpunkte(Qm* q, bool kreis, double As_bottom, double As_top, double ri_cm, double zs_cm, double* z,
                       int* nInnen) {
  *nInnen = 0;
  if (!kreis) {
    q->zBezug = zs_cm * 0.01;
    z[0] = q->zAsUnten;
    z[1] = q->zAsOben;
    return 2;
  }
  // The count is truncated: 10 cm² inside and 20 cm² outside give 16 inner points.
  if (q->rAsInnen > 0.0 && ri_cm > 0.0 && As_top > 0.00001 && As_top - 0.001 < As_bottom && As_bottom > kGzt_Eps)
    *nInnen = std::min(static_cast<int>(kGzt_Kreispunkte * As_top / As_bottom), kGzt_Kreispunkte);
  // The circle takes the reference axis as it stands in q and ignores zs_cm, so the axis must be
  // set beforehand.
  const double zc = q->zBezug, pi = 4.0 * std::atan(1.0);
  for (int k = 0; k < *nInnen; ++k) z[k] = zc + q->rAsInnen * std::sin(2.0 * pi * k / *nInnen);
  for (int k = 0; k < kGzt_Kreispunkte; ++k)
    z[*nInnen + k] = zc + q->rAsAussen * std::sin(2.0 * pi * k / kGzt_Kreispunkte);
  q->zAsUnten = zc + q->rAsAussen;
  q->zAsOben = zc - q->rAsAussen;
  return *nInnen + kGzt_Kreispunkte;
}

void Set_Gzt_Punktflaechen(bool kreis, int nInnen, double As_bottom, double As_top, double f_bottom, double f_top,
                           double* As) {
  if (kreis) {
    for (int k = 0; k < nInnen; ++k) As[k] = As_top / nInnen * 1e-4 * f_top;
    for (int k = 0; k < kGzt_Kreispunkte; ++k) As[nInnen + k] = As_bottom / kGzt_Kreispunkte * 1e-4 * f_bottom;
  } else {
    As[0] = As_bottom * 1e-4 * f_bottom;
    As[1] = As_top * 1e-4 * f_top;
  }
}

void Set_Gzt_Startbewehrung(bool kreis, double N, double M, double A, double I, double zs, double H, double step,
                            double* As_bottom, double* As_top) {
  // For a 30 x 50 cm rectangle with N = 0 and M = 100 kNm, I = 312500 gives -8 at the top and +8
  // at the bottom, so just the bottom layer receives the step.
  const double sTop = 10.0 * N / A - 1000.0 * M * zs / I;
  const double sBot = 10.0 * N / A + 1000.0 * M * (H - zs) / I;
  if (kreis) {
    if (sTop > 0.0 || sBot > 0.0) *As_bottom = step;
    return;
  }
  if (sTop > 0.0) *As_top = step;
  if (sBot > 0.0) *As_bottom = step;
}

void Add_Gzt_Schritt(bool kreis, bool oben, bool unten, double step, double* As_bottom, double* As_top) {
  if (kreis) {
    *As_bottom += step;
    return;
  }
  if (oben) *As_top += step;
  if (unten) *As_bottom += step;
}

bool Add_Gzt_Schritt_Ohne_Zustand(bool kreis, bool zwang, double et, double eb, double step, double* As_bottom,
                                  double* As_top) {
  if (et > kGzt_Eps || eb > kGzt_Eps) {
    Add_Gzt_Schritt(kreis, et > kGzt_Eps, eb > kGzt_Eps, step, As_bottom, As_top);
    return true;
  }
  // Strains of exactly zero are accepted only with restraint; a compressed edge without any
  // tension ends in false.
  if (zwang && et == 0.0 && eb == 0.0) {
    Add_Gzt_Schritt(kreis, true, true, step, As_bottom, As_top);
    return true;
  }
  return false;
}

}  // namespace kuvo
