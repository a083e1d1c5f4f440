// Flexural buckling factor of steel posts and columns, and the member
// forces of a steel bracing.
#include <cmath>

#include "codes/stguete.h"
#include "walltypes/steel/stahl.h"

namespace kuvo {
namespace {

// Positions of the grades 0..11 of the record in the grade tables.
constexpr int32_t kWerkstoff[12] = {5, 6, 7, 32, 8, 10, 33, 12, 9, 11, 34, 13};

enum Knicklinie { kKL_a0 = 0, kKL_a = 1, kKL_b = 2, kKL_c = 3, kKL_d = 4 };

// EN 1993-1-1 Table 6.1 (DIN 18800-2 Tab. 4): imperfection factors α.
constexpr double kAlpha[5] = {0.13, 0.21, 0.34, 0.49, 0.76};

// Relative slenderness, EN 1993-1-1 6.3.1.3 (1): λ̄ = L_cr / (i · λ1),
// λ1 = π √(E / f_y) with E = 210000 N/mm².
double Relative_Schlankheit(double L_cr_m, double i_m, double fy_N_mm2) {
  const double pi = 3.141592653589;
  return L_cr_m / (i_m * pi * std::sqrt(210000.0 / fy_N_mm2));
}

// Reduction factor, EN 1993-1-1 6.3.1.2 (1) (DIN 18800-2 Gl. (4)):
// Φ = 0.5 [1 + α (λ̄ − 0.2) + λ̄²], χ = 1 / (Φ + √(Φ² − λ̄²)); 1 for λ̄ < 0.2.
double Abminderungsfaktor_Chi(double lambda, double alpha) {
  if (lambda < 0.2) return 1.0;
  const double phi = 0.5 * (1.0 + alpha * (lambda - 0.2) + lambda * lambda);
  return 1.0 / (phi + std::sqrt(phi * phi - lambda * lambda));
}

// Curve of a section after EN 1993-1-1 Table 6.2 (code 1) or DIN 18800-2
// Tab. 5 (code 0), buckling about the weak axis.
int Automatische_Knicklinie(int type, double h, double b, double t, double Im, double In, int grade,
                            int hollow_manufacture, int design_code) {
  const bool s460 = grade == 7 || grade == 11;
  int curve = kKL_c;
  if (type == 5 || type == 6) {
    const bool cold = hollow_manufacture == 2;
    // Cold-formed hollow sections: curve c after EN 1993-1-1 for every grade,
    // curve b after DIN 18800-2.
    if (cold) return design_code == 1 ? kKL_c : kKL_b;
    curve = kKL_a;
  } else if (type == 1) {
    const bool tall = b > 0.0 && h / b > 1.2 && t <= 4.0;
    if (tall) curve = Im <= In ? kKL_a : kKL_b;
    else curve = Im <= In ? kKL_b : kKL_c;
  } else {
    return kKL_c;
  }
  if (s460 && curve > kKL_a0) --curve;
  return curve;
}

}  // namespace

int32_t Get_Stahl_Werkstoff_Code(int grade_index, int code_switch) {
  if (grade_index < 0 || grade_index > 11) grade_index = 0;
  return kWerkstoff[grade_index] | (code_switch == 1 ? 0x10000 : 0);
}

int Calc_Stahl_Knickbeiwert(Stahl_Daten& rec, int design_code) {
  if (rec.Biegeknicken == 0) {
    rec.Abminderungsfaktor = 1.0;
    return 1;
  }
  int type = 0;
  const int kind = Get_QList_Kind(rec.Stiel_Profil, &type);
  double A = 0, Im = 0, In = 0, h = 0, b = 0, t = 0, s = 0;
  Get_QList_Werte(rec.Stiel_Profil, &A, &Im, &In);
  Get_QList_Abmessungen(rec.Stiel_Profil, nullptr, &h, &b, &t, &s);
  const double t_max_mm = Get_QList_MaxDicke(rec.Stiel_Profil) * 10.0;
  const double fy = Get_StGuete_fy(Get_Stahl_Werkstoff_Code(rec.Stiel_Guete, design_code), t_max_mm);
  const double I_min = Im <= In ? Im : In;
  if (kind == 0 || !(A > 0.0) || !(I_min > 0.0) || !(fy > 0.0)) {
    rec.Schlankheit = 0.0;
    rec.Abminderungsfaktor = 0.0;
    return 0;
  }
  const double i = std::sqrt(I_min / A);
  const double lambda = Relative_Schlankheit(rec.Hoehe, i, fy);
  rec.Schlankheit = lambda;
  if (kind == 2 || type == 0) rec.Knicklinie_Wahl = 2;  // no rule for the shape: given curve
  if (rec.Knicklinie_Wahl == 1)
    rec.Knicklinie = Automatische_Knicklinie(type, h, b, t, Im, In, rec.Stiel_Guete,
                                             rec.Hohlprofil_Fertigung, design_code);
  const int curve = rec.Knicklinie >= 0 && rec.Knicklinie <= 4 ? rec.Knicklinie : kKL_d;
  rec.Abminderungsfaktor = Abminderungsfaktor_Chi(lambda, kAlpha[curve]);
  return 1;
}

Stahlverband_Kraefte Calc_Stahlverband_Kraefte(double L, double H, double q_a, double q_e, double F) {
  Stahlverband_Kraefte k;
  if (!(L > 0.0)) return k;
  // Beam as a simple span under the linear load q_a → q_e.
  const double A = (2.0 * q_a + q_e) * L / 6.0;
  const double B = (2.0 * q_e + q_a) * L / 6.0;
  // Overturning pair of the horizontal force at the head.
  const double e = F * H / L;
  k.A_V = A - e;
  k.B_V = B + e;
  k.N_Riegel = -std::fabs(F);
  const double diagonal = std::sqrt(1.0 + H * H / (L * L));  // D / L
  if (F <= 0.0) {
    k.N_Diagonale_2 = -F * diagonal;
    k.N_Stiel_links = e - A;
    k.N_Stiel_rechts = -B;
    k.B_H = F;
  } else {
    k.N_Diagonale_1 = F * diagonal;
    k.N_Stiel_links = -A;
    k.N_Stiel_rechts = -B - e;
    k.A_H = -F;
  }
  for (int i = 0; i <= 10; ++i) {
    const double xi = 0.1 * i;
    const double xj = 1.0 - xi;
    k.M[i] = L * L * ((xi - xi * xi * xi) * q_e + (xj - xj * xj * xj) * q_a) / 6.0;
    k.Q[i] = A - 0.5 * L * xi * (xj * q_a + xi * q_e + q_a);
  }
  return k;
}

}  // namespace kuvo
