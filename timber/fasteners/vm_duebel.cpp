// Connectors of special design (EN 1995-1-1 8.9 ring and shear-plate
// connectors, 8.10 toothed-plate connectors; DIN 1052 13.3 without the EC
// limits) and the minimum thicknesses of nailed solid timber (EN 1995-1-1
// eq. (8.18), (8.19)).
#include <cmath>

#include "timber/fasteners/vm_kernel.h"

namespace kuvo::timber {

// EN 1995-1-1 eq. (8.66), (8.67): k_α = 1 / (k90 sin²α + cos²α), k90 = 1.3 +
// 0.001 · d_c.
double Calc_kalpha_Duebel(double dc, double alpha_grad) {
  const double a = alpha_grad * kVM_Pi / 180.0;
  const double k90 = 1.3 + 0.001 * dc;
  const double s = std::sin(a), c = std::cos(a);
  return 1.0 / (k90 * s * s + c * c);
}

namespace {

void Erf_Dicke(VM_Ergebnis* erg, double t1, double t2) {
  if (erg == nullptr) return;
  if (erg->t1_erf < t1) erg->t1_erf = t1;
  if (erg->t2_erf < t2) erg->t2_erf = t2;
}

// EN 1995-1-1 eq. (8.62), (8.63): k1 = min(1, t1/(3 he), t2/(5 he)).
double k1_Zwei_Hoelzer(double t1, double t1_erf, double t2, double t2_erf) {
  if (t1 >= t1_erf && t2 >= t2_erf) return 1.0;
  return std::fmin(1.0, std::fmin(t1 / t1_erf, t2 / t2_erf));
}

void Ring_Ergebnis(VM_Ergebnis* erg, double k_alpha, double k3, double k1) {
  if (erg == nullptr) return;
  erg->eta = 1.0;
  erg->k_alpha = k_alpha;
  erg->k3 = k3;
  erg->k1 = k1;
}

}  // namespace

// Ring connector A1, EN 1995-1-1 eq. (8.61): F = min(35 d_c^1.5, 31.5 d_c
// h_e) · k_α · k3 · k1 (k2 = 1, no loaded end distance reduction here).
double Calc_Ringduebel_Rk_t1t2(double dc, double he, double alpha_grad, double t1, double t2,
                               double rho, VM_Ergebnis* erg) {
  const double t1_erf = Calc_Mindestholzdicke_3he(he);
  const double t2_erf = Calc_Mindestholzdicke_5he(he);
  const double F0 = 35.0 * std::pow(dc, 1.5);
  const double F1 = 31.5 * dc * he;
  double F = F0 < F1 ? F0 : F1;
  const double k_alpha = Calc_kalpha_Duebel(dc, alpha_grad);
  const double k3 = std::fmin(rho / 350.0, 1.75);  // eq. (8.65)
  const double k1 = k1_Zwei_Hoelzer(t1, t1_erf, t2, t2_erf);
  F *= k_alpha * k3 * k1;
  Ring_Ergebnis(erg, k_alpha, k3, k1);
  Erf_Dicke(erg, t1_erf, t2_erf);
  return F;
}

// Shear-plate connector B1 (steel-to-timber; k4 = 1.1 of EN 1995-1-1 8.9(2)
// in EC mode).
double Calc_Ringduebel_Rk_t2(const Holz_Regeln& regeln, double dc, double he, double alpha_grad, double t1, double t,
                             double rho, VM_Ergebnis* erg) {
  const double t_erf = Calc_Mindestholzdicke_5he(he);
  const double k1 = std::fmin(1.0, t / t_erf);
  double F0 = 35.0 * std::pow(dc, 1.5);
  if (regeln.EC_Modus()) F0 *= 1.1;
  const double F1 = 31.5 * dc * he;
  double F = F0 < F1 ? F0 : F1;
  const double k_alpha = Calc_kalpha_Duebel(dc, alpha_grad);
  const double k3 = std::fmin(rho / 350.0, 1.75);
  F *= k_alpha * k3 * k1;
  Ring_Ergebnis(erg, k_alpha, k3, k1);
  if (erg != nullptr) erg->t2_erf = t_erf;
  return F;
}

namespace {

bool Is_C10_C11(int typ) { return typ == VMT_Scheibenduebel_C10 || typ == VMT_Scheibenduebel_C11; }

// Toothed plates, EN 1995-1-1 8.10: k3 = min(1.5, ρ/350) (eq. 8.75), loaded
// end distance a3,t = max(1.1 d_c, 7d, 80) (C1-C9) or max(1.5 d_c, 7d, 80)
// (C10, C11) and k2 = min(1, a3,t / (1.5 d_c)) or min(1, a3,t / (2 d_c))
// (eq. 8.73, 8.74). DIN 1052: no upper limit of k3, k2 = 1.
void Zahnplatten_Faktoren(const Holz_Regeln& regeln, int typ, double dc, double d, double rho, double& k3, double& k2,
                          double& a3t) {
  k3 = rho / 350.0;
  k2 = 1.0;
  a3t = 0.0;
  if (!regeln.EC_Modus()) return;
  k3 = std::fmin(k3, 1.5);
  if (Is_C10_C11(typ)) {
    a3t = std::fmax(std::fmax(1.5 * dc, 7.0 * d), 80.0);
    k2 = std::fmin(1.0, a3t / (2.0 * dc));
  } else {
    a3t = std::fmax(std::fmax(1.1 * dc, 7.0 * d), 80.0);
    k2 = std::fmin(1.0, a3t / (1.5 * dc));
  }
}

// EN 1995-1-1 eq. (8.72): 18 d_c^1.5 (C1-C9), 25 d_c^1.5 (C10, C11).
double Zahnplatten_F0(int typ, double dc) {
  switch (typ) {
    case VMT_Scheibenduebel_C1: case VMT_Scheibenduebel_C5: case VMT_Scheibenduebel_C2:
      return 18.0 * std::pow(dc, 1.5);
    case VMT_Scheibenduebel_C10: case VMT_Scheibenduebel_C11:
      return 25.0 * std::pow(dc, 1.5);
    default:
      return 0.0;
  }
}

void Zahnplatten_Ergebnis(VM_Ergebnis* erg, double k3, double k1, double a3t, double k2) {
  if (erg == nullptr) return;
  erg->k3 = k3;
  erg->k1 = k1;
  erg->a3t_Duebel = a3t;
  erg->k2 = k2;
}

}  // namespace

double Calc_Scheibenduebel_C_Rk_t1t2(const Holz_Regeln& regeln, int typ, double dc, double d, double he, double t1,
                                     double t2, double rho, VM_Ergebnis* erg) {
  const double t1_erf = Calc_Mindestholzdicke_3he(he);
  const double t2_erf = Calc_Mindestholzdicke_5he(he);
  double k3 = 0.0, k2 = 0.0, a3t = 0.0;
  Zahnplatten_Faktoren(regeln, typ, dc, d, rho, k3, k2, a3t);
  const double k1 = k1_Zwei_Hoelzer(t1, t1_erf, t2, t2_erf);
  const double F = Zahnplatten_F0(typ, dc) * k3 * k1 * k2;
  Zahnplatten_Ergebnis(erg, k3, k1, a3t, k2);
  Erf_Dicke(erg, t1_erf, t2_erf);
  return F;
}

double Calc_Scheibenduebel_C_Rk_t2(const Holz_Regeln& regeln, int typ, double dc, double d, double he, double t,
                                   double rho, VM_Ergebnis* erg) {
  const double t_erf = Calc_Mindestholzdicke_5he(he);
  double k3 = 0.0, k2 = 0.0, a3t = 0.0;
  Zahnplatten_Faktoren(regeln, typ, dc, d, rho, k3, k2, a3t);
  const double k1 = std::fmin(1.0, t / t_erf);
  const double F = Zahnplatten_F0(typ, dc) * k3 * k1 * k2;
  Zahnplatten_Ergebnis(erg, k3, k1, a3t, k2);
  Erf_Dicke(erg, 0.0, t_erf);
  return F;
}

// EN 1995-1-1 eq. (8.18): t = max(7d, (13d − 30) · ρ_k / 400).
double Calc_Mindestholzdicke_Nagel(double d, double rho) {
  return std::fmax(7.0 * d, (13.0 * d - 30.0) * rho / 400.0);
}

// EN 1995-1-1 eq. (8.19), species sensitive to splitting: t = max(14d,
// (13d − 30) · ρ_k / 200).
double Calc_Mindestholzdicke_Nagel_Spalt(double d, double rho) {
  return std::fmax(14.0 * d, (13.0 * d - 30.0) * rho / 200.0);
}

}  // namespace kuvo::timber
