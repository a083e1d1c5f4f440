// Metal plates in fastener connections: the plate class (EN 1995-1-1
// 8.2.3(1)), the hole distances of the plate and the bearing of an
// aluminium plate.
#include <cmath>

#include "timber/fasteners/vm_kernel.h"

namespace kuvo::timber {

// EN 1995-1-1 8.2.3(1): thin plate t ≤ 0.5 d, thick plate t ≥ d, linear in
// between (r from 0 to 1). An aluminium plate needs 3^(1/3) times the
// thickness of steel (its lower modulus). r = -1.0: decided without the
// thickness rule.
int Calc_VM_Blechklasse(int typ, int material, double d_ref, double t_blech, double* r) {
  const double k = material == HMT_Aluminiumblech ? std::pow(3.0, 1.0 / 3.0) : 1.0;
  double rr = -1.0;
  int klasse = -1;
  if (typ >= VMT_Sondernagel_3A && typ <= VMT_Sondernagel_3C && t_blech >= 2.0 * k) {
    klasse = 2;  // special nails of class 3 in plates of 2 mm (steel) and more
    rr = 1.0;
  } else if (typ == VMT_Simpson_CNA || typ == VMT_Simpson_CSA) {
    klasse = 2;
  } else if (t_blech + 0.0005 >= k * d_ref) {
    klasse = 2;
    rr = 1.0;
  } else if (t_blech - 0.0005 > 0.5 * k * d_ref) {
    klasse = 1;
    rr = 2.0 * t_blech / (k * d_ref) - 1.0;
  } else {
    klasse = 0;
    rr = 0.0;
  }
  if (r != nullptr) *r = rr;
  return klasse;
}

namespace {
// Hole diameter d0: d + 1 mm, or d when the hole fits the fastener.
double Lochdurchmesser(double d, int lochspiel) { return lochspiel != 0 ? d : d + 1.0; }
}  // namespace

// EN 1993-1-8 Table 3.3 minimum distances: p1 = 2.2 d0, e1 = e2 = 1.2 d0,
// p2 = 2.4 d0.
void Calc_VM_Blechabstaende(double d, int lochspiel, double* p1, double* e1, double* e2,
                            double* p2) {
  const double d0 = Lochdurchmesser(d, lochspiel);
  if (p1 != nullptr) *p1 = 2.2 * d0;
  if (e1 != nullptr) *e1 = 1.2 * d0;
  if (e2 != nullptr) *e2 = 1.2 * d0;
  if (p2 != nullptr) *p2 = 2.4 * d0;
}

// EN 1993-1-8 Table 3.4: k1 = min(2.8 e2/d0 − 1.7, 1.4 p2/d0 − 1.7, 2.5).
double Calc_VM_Blech_k1(double d, int lochspiel) {
  double e2 = 0.0, p2 = 0.0;
  Calc_VM_Blechabstaende(d, lochspiel, nullptr, nullptr, &e2, &p2);
  const double d0 = Lochdurchmesser(d, lochspiel);
  return std::fmin(std::fmin(2.8 * e2 / d0 - 1.7, 1.4 * p2 / d0 - 1.7), 2.5);
}

// EN 1993-1-8 Table 3.4: α_b = min(e1/(3 d0), p1/(3 d0) − 0.25).
double Calc_VM_Blech_alphab(double d, int lochspiel) {
  double p1 = 0.0, e1 = 0.0;
  Calc_VM_Blechabstaende(d, lochspiel, &p1, &e1, nullptr, nullptr);
  const double d0 = Lochdurchmesser(d, lochspiel);
  return std::fmin(e1 / (3.0 * d0), p1 / (3.0 * d0) - 0.25);
}

double Calc_VM_Blech_k1_alphab(double d, int lochspiel, double fu, double* k1, double* alphab) {
  const double k = Calc_VM_Blech_k1(d, lochspiel);
  const double a = Calc_VM_Blech_alphab(d, lochspiel);
  if (k1 != nullptr) *k1 = k;
  if (alphab != nullptr) *alphab = a;
  return k * a * fu;
}

// Bearing of an aluminium plate (EN 1999-1-1 Table 8.5): F_b = k1 · α_b · f_u
// · d · t at the minimum distances.
double Calc_VM_Lochleibung_Aluminium(double d, double t, int lochspiel, double fu, double* k1,
                                     double* alphab) {
  return Calc_VM_Blech_k1_alphab(d, lochspiel, fu, k1, alphab) * d * t;
}

}  // namespace kuvo::timber
