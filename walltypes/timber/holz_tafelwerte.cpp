// Closed formulas of the timber frame wall and timber column checks.
#include "walltypes/timber/holz_tafelwerte.h"

#include <algorithm>
#include <cmath>

#include "timber/holzformeln.h"

namespace kuvo {

// Positive Fh relieves the left end and loads the right by the same dV, so a negative A_links or
// A_rechts means uplift. With L of 0 or less all forces stay 0, which also keeps L out of the
// divisions below.
Holztafel_Auflagerkraefte Calc_Holztafel_Auflagerkraefte(double L, double H, double qa, double qe, double Fh,
                                                         double s_Randfeld) {
  Holztafel_Auflagerkraefte a;
  if (L <= 0.0) return a;
  if (s_Randfeld > 0.0) {
    // Trapezoidal load over the edge field only: its ordinates at the end
    // (qa) and one field inside (q1); the end stud takes (2·qa + q1)·s/6.
    const double s = s_Randfeld;
    // Linear interpolation one field in from each end: L = 4, qa = 10, qe = 20, s = 1 gives q1 =
    // 12.5 and V_links = (20 + 12.5)/6 = 5.42 kN.
    const double q1 = qa - (qa - qe) * s / L;
    const double q2 = qe - (qe - qa) * s / L;
    a.V_links = (2.0 * qa + q1) * s / 6.0;
    a.V_rechts = (2.0 * qe + q2) * s / 6.0;
  } else {
    // End reactions of the trapezoidal load on the span L.
    a.V_links = (2.0 * qa + qe) * L / 6.0;
    a.V_rechts = (qa + 2.0 * qe) * L / 6.0;
  }
  a.dV = Fh * H / L;
  a.A_links = a.V_links - a.dV;
  a.A_rechts = a.V_rechts + a.dV;
  return a;
}

double Calc_Holztafel_Seiten_EC(double R0, double R1, bool gleiche_Platte, bool gleiches_VM) {
  if (gleiche_Platte) return R0 + R1;
  const double kappa = gleiches_VM ? 0.75 : 0.5;
  // With R0 = 6 and R1 = 4 this gives 9 for κ = 0.75 and 8 for κ = 0.5.
  return std::max(R0, R1) + kappa * std::min(R0, R1);
}

double Calc_Holztafel_Seiten_DIN(double R0, double R1, bool gleiche_Seiten) {
  if (gleiche_Seiten) return R0 + R1;
  return std::max(R0, R1) + 0.8 * std::min(R0, R1);
}

double Calc_Holztafel_Scheibe_eta(double eta_A, double eta_B) {
  const double eta = std::max(eta_A, eta_B);
  // The result jumps once both parts count: 0.6 with 0.3 gives 0.857, 0.6 with 0 stays 0.6.
  if (eta_A > 0.001 && eta_B > 0.001) return eta / 0.7;
  return eta;
}

int Get_Holztafel_Versagensart(int bisher, double eta_A, double eta_B, const int Index_A[2], const int Index_B[2],
                               bool beplankt0, bool beplankt1) {
  // The comparison is strict, so equal utilisations take the indices of the vertical capacity.
  const int* index = eta_A > eta_B ? Index_A : Index_B;
  if (beplankt0 && beplankt1) return index[0] == index[1] ? index[0] + 1 : bisher;
  if (beplankt0) return index[0] + 1;
  if (beplankt1) return index[1] + 1;
  return bisher;
}

Holzstuetze_Querschnitt Calc_Holzstuetze_Querschnitt(int form, double b_cm, double d_cm) {
  Holzstuetze_Querschnitt q;
  if (form == 1) {
    // The round section ignores b_cm; the factor 100 turns cm² into mm².
    q.A = M_PI * d_cm * d_cm / 4.0 * 100.0;
    q.i_x = q.i_y = d_cm * 0.25 * 10.0;
  } else {
    q.A = b_cm * d_cm * 100.0;
    // 0.289 is 1/√12 rounded; i_x belongs to side b and i_y to side d.
    q.i_x = b_cm * 0.289 * 10.0;
    q.i_y = d_cm * 0.289 * 10.0;
  }
  return q;
}

Holz_Knickwerte Calc_Holz_Knickwerte(double l_k_mm, double i_mm, double f_c0k, double E, int material) {
  Holz_Knickwerte w;
  // i_mm must not be 0. Each value below feeds the next, so the order is fixed.
  w.lambda = l_k_mm / i_mm;
  w.lambda_rel = timber::Calc_Schlankheitsgrad_rel(w.lambda, f_c0k, E);
  w.beta_c = timber::Get_Imperfektionsbeiwert(material);
  w.k = timber::Calc_Knickbeiwert_k(w.beta_c, w.lambda_rel);
  w.kc = timber::Calc_Knickbeiwert_kc(w.k, w.lambda_rel);
  return w;
}

}  // namespace kuvo
