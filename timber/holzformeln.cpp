// Formulas of the timber wall checks.
#include "timber/holzformeln.h"

#include <cmath>

#include "codes/nad.h"
#include "timber/holzgueten.h"

namespace kuvo::timber {

namespace {

// Number of stud fields: the panel length truncated to whole millimetres,
// over the spacing, truncated again.
int Feldanzahl(double L_mm, double s_mm) { return static_cast<int>(std::trunc(std::trunc(L_mm) / s_mm)); }

// Linear part of the line load; differences below 1e-5 kN/m count as none.
double Lastdifferenz(double q1, double q2) {
  const double d = q1 - q2;
  return (d > -0.00001 && d < 0.00001) ? 0.0 : q2 - q1;
}

// The governing of three shear-flow terms: the fastener term, the shear term
// when not greater, then the buckling term when strictly smaller.
double Massgebend(double r_V, double r_S, double r_B, int* index, double* oV, double* oS, double* oB) {
  double v = r_V;
  int i = 0;
  if (r_V >= r_S) {
    v = r_S;
    i = 1;
  }
  if (v > r_B) {
    v = r_B;
    i = 2;
  }
  if (index != nullptr) *index = i;
  if (oV != nullptr) *oV = r_V;
  if (oS != nullptr) *oS = r_S;
  if (oB != nullptr) *oB = r_B;
  return v;
}

}  // namespace

double Calc_VerformungT_uk(double b_mm, double h_mm, double n_h, double n_v, double a_v_mm, double K, double F) {
  return ((n_h + 2.0) * b_mm + (n_v + 2.0) * h_mm) * a_v_mm / K / (b_mm * b_mm) * F;
}

double Calc_VerformungT_uG(double b_mm, double h_mm, double G, double t_mm, double F) {
  return F / G / t_mm * h_mm / b_mm;
}

double Calc_VerformungT_uE(double b_mm, double h_mm, double E, double A_mm2, double F) {
  return (h_mm * h_mm * h_mm / (b_mm * b_mm) + b_mm) * (F * 0.6666666666666666 / E / A_mm2);
}

double Calc_VerformungT_uv(double b_mm, double h_mm, double s1, double sigma_c90, double k_c90, double f_c90,
                           double s2) {
  return s1 * 2.0 * h_mm / b_mm * sigma_c90 / 1.2 / k_c90 / f_c90 / s2;
}

// Reactions of a continuous beam of n equal fields: under a uniform load
// (multiples of q·s) and under a load rising linearly over the whole beam
// (multiples of Δq·s; stored as n times a per-field constant).
double Get_Auflagerbeiwert_Innen(int n) {
  switch (n) {
    case 1: return 0.0;
    case 2: return 1.25;
    case 3: return 1.099;
    case 4: return 1.141;
    case 5: return 1.132;
    default: return 1.141;
  }
}

double Get_Auflagerbeiwert_Rand(int n) {
  switch (n) {
    case 1: return 0.5;
    case 2: return 0.375;
    case 3: return 0.4;
    case 4: return 0.392;
    case 5: return 0.395;
    default: return 0.4;
  }
}

double Get_Auflagerbeiwert_Innen_Dreieck(int n) {
  switch (n) {
    case 1: return 0.0;
    case 2: return 2 * 0.3125;
    case 3: return 3 * 0.2664;
    case 4: return 4 * 0.221;
    case 5: return 5 * 0.1868;
    case 6: return 6 * 0.1615;
    default: return n * 0.1415882;
  }
}

double Get_Auflagerbeiwert_Rand_Dreieck(int n) {
  switch (n) {
    case 1: return 1 * 0.3333333333333333;
    case 2: return 2 * 0.177083;
    case 3: return 3 * 0.1221;
    case 4: return 4 * 0.09338;
    case 5: return 5 * 0.07553;
    case 6: return 6 * 0.06353;
    default: return n * 0.0546333;
  }
}

double Calc_Auflagerkraft_Innen(double c_mm, double L_mm, double s_mm, double k_F, double eta, double H_kN,
                                double P_kN, double q1, double q2) {
  const int n = Feldanzahl(L_mm, s_mm);
  const double k_q = Get_Auflagerbeiwert_Innen(n);
  const double k_d = Get_Auflagerbeiwert_Innen_Dreieck(n);
  const double dq = Lastdifferenz(q1, q2);
  return std::fabs(H_kN * c_mm) / L_mm * k_F + P_kN + eta * q1 / 1000.0 * k_q * s_mm +
         eta * k_d / 1000.0 * dq * s_mm;
}

double Calc_Auflagerkraft_Rand(double c_mm, double L_mm, double s_mm, double k_F, double eta, double H_kN,
                               double P_kN, double q1, double q2) {
  const int n = Feldanzahl(L_mm, s_mm);
  const double k_q = Get_Auflagerbeiwert_Rand(n);
  const double k_d = Get_Auflagerbeiwert_Rand_Dreieck(n);
  const double dq = Lastdifferenz(q1, q2);
  return std::fabs(H_kN) * c_mm / L_mm * k_F + P_kN + eta * q1 * s_mm / 1000.0 * k_q +
         eta * dq * s_mm / 1000.0 * k_d;
}

// DIN 1052 10.6.3: the chord forces of a panel longer than half its height
// are reduced; under the Eurocodes they are not.
double Get_Tafel_Abminderungsfaktor(const Holz_Regeln& regeln, double L, double h, int beidseitig) {
  if (regeln.Eurocode()) return 1.0;
  if (L > 0.5 * h) return beidseitig != 0 ? 0.67 : 0.75;
  return 1.0;
}

// EN 1995-1-1 6.1.5: the contact length grows by up to 30 mm on each side
// (an overhang of the sill beyond an edge stud counts up to 30 mm).
void Calc_Schwelle_Aef(double ue_l, double ue_r, double l_R, double l_I, double w, double* A_l, double* A_r,
                       double* A_I) {
  if (A_l != nullptr) *A_l = w * (l_R + 30.0 + std::fmin(ue_l, 30.0));
  if (A_r != nullptr) *A_r = w * (l_R + 30.0 + std::fmin(ue_r, 30.0));
  if (A_I != nullptr) *A_I = w * (l_I + 60.0);
}

double Calc_Schwelle_Tragfaehigkeit(int typ, double f_c90d, double l1, double h, double ue_l, double ue_r,
                                    double l, double w, int n) {
  const double k_c90 = Get_kc90(typ, l1, h);
  double A_l = 0.0, A_r = 0.0, A_I = 0.0;
  Calc_Schwelle_Aef(ue_l, ue_r, l, l, w, &A_l, &A_r, &A_I);
  double sum = A_l + A_r;
  if (n > 2) sum += (n - 2) * A_I;
  return k_c90 * f_c90d * sum;
}

double Calc_Lastanteil_Rippen(double R_N, double L_mm, double f_v90d) { return R_N / (L_mm * f_v90d + R_N); }

double Calc_Lastanteil_Beplankung(double V_N, double L_mm, double f_v90d, double R_N, double* s_v90d) {
  const double s = V_N * f_v90d / (L_mm * f_v90d + R_N);
  if (s_v90d != nullptr) *s_v90d = s;
  return s / f_v90d;
}

double Calc_Scheibe_Schubfluss_Ausnutzung(double H_kN, double b_cm, double f_v0d, double* s_v0d) {
  const double s = std::fabs(H_kN) / b_cm * 100.0;  // kN/cm → N/mm
  if (s_v0d != nullptr) *s_v0d = s;
  return s / f_v0d;
}

// DIN 1052 10.6.4 / EN 1995-1-1 9.2.4.2: fasteners, shear of the sheathing
// and its buckling (35·t²/a_r); under the Eurocodes a panel narrower than
// half its height carries the fastener term reduced by c_i = b_i / (h/2).
double Calc_Beplankung_Schubfluss_R_B(const Holz_Regeln& regeln, double R_d, double f_vd, double f_td, double t_mm, double k_v1, double k_v2,
                                      double a_v_mm, double a_r_mm, double b_i, double h, int* index, double* r_V,
                                      double* r_S, double* r_B) {
  const double m = f_vd < f_td ? f_vd : f_td;
  double c_i = 1.0;
  if (regeln.Eurocode() && b_i < 0.5 * h) c_i = b_i / (0.5 * h);
  const double V = k_v1 * c_i * R_d / a_v_mm;
  const double S = k_v1 * k_v2 * m * t_mm;
  const double B = k_v1 * k_v2 * f_vd * 35.0 * t_mm * t_mm / a_r_mm;
  return Massgebend(V, S, B, index, r_V, r_S, r_B);
}

double Calc_Beplankung_Schubfluss_R_A(double R_d, double f_cd, double t_mm, double k_v2, double a_v_mm,
                                      double a_r_mm, int* index, double* r_V, double* r_S, double* r_B) {
  const double V = R_d / a_v_mm;
  const double S = k_v2 * f_cd * t_mm;
  const double B = k_v2 * f_cd * 20.0 * t_mm * t_mm / a_r_mm;
  return Massgebend(V, S, B, index, r_V, r_S, r_B);
}

// EN 1995-1-1 (6.21): λ_rel,c = λ/π·√(f_c,0,k / E_0,05).
double Calc_Schlankheitsgrad_rel(double lambda, double f_c0k, double E_005) {
  return std::sqrt(f_c0k / E_005) * lambda / 3.14159265359;
}

// EN 1995-1-1 (6.29): β_c 0.2 for solid timber, 0.1 for glulam and products.
double Get_Imperfektionsbeiwert(int typ) { return (typ == HMT_Nadelholz || typ == HMT_Laubholz) ? 0.2 : 0.1; }

// EN 1995-1-1 (6.27).
double Calc_Knickbeiwert_k(double beta_c, double lambda_rel) {
  return 0.5 * (1.0 + beta_c * (lambda_rel - 0.3) + lambda_rel * lambda_rel);
}

// EN 1995-1-1 (6.25), at most 1.0.
double Calc_Knickbeiwert_kc(double k, double lambda_rel) {
  const double kc = 1.0 / (k + std::sqrt(k * k - lambda_rel * lambda_rel));
  return kc > 1.0 ? 1.0 : kc;
}

double Calc_Wurzelterm(double x, double y, double z, double gamma) { return x * std::sqrt(y * z) / gamma; }

}  // namespace kuvo::timber
