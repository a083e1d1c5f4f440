// Partial internal forces method: the kernel for one force vector.
#include "steel/tsv.h"

#include <algorithm>
#include <cmath>

namespace kuvo {
namespace {

const double kPi = 4.0 * std::atan(1.0);
constexpr double kStufe_Versagt = 1000.0;  // utilisation of a stage without capacity

// Guarded division: 0 for a divisor of exactly 0.
double Teile(double a, double b) { return b != 0.0 ? a / b : 0.0; }

// A stage utilisation that is not a finite number counts as failed.
double Stufe(double U) { return std::isfinite(U) ? U : kStufe_Versagt; }

bool Stufe_Versagt(double U) { return !(U <= 1.0); }

// Utilisation of a stage dividing by a plastic capacity: 1000 without one.
double Durch_Kapazitaet(double S, double capacity) {
  return capacity > 0.0 ? Stufe(S / capacity) : kStufe_Versagt;
}

bool Vorhanden(double b, double t) { return b > 0.0 && t > 0.0; }

// τ_R = f_y/√3 (EN 1993-1-1 (6.18), DIN 18800-1 element 745).
double Tau_R(double f_y) { return f_y / std::sqrt(3.0); }

// Plastic torsion modulus of a thin rectangle b × t: W_t = t²(2b − t)/2.
double Rechteck_Wt(double b, double t) { return t * t * (2.0 * b - t) / 2.0; }

// Shear utilisation of a plate: (τ_t + √(τ_t² + τ_V²))/τ_R with
// τ_V = V/(b t) and τ_t = |T|/W_t.
double Platte_U_Tau(double b, double t, double V, double T, double tau_R) {
  const double tau_V = Teile(V, b * t);
  const double tau_t = Teile(std::fabs(T), Rechteck_Wt(b, t));
  return Stufe(Teile(tau_t + std::sqrt(tau_t * tau_t + tau_V * tau_V), tau_R));
}

// Reduction of the yield strength by shear: ρ = √(1 − U_τ²).
double Rho(double U_tau) { return std::sqrt(std::max(0.0, 1.0 - U_tau * U_tau)); }

// Force vector, material and section turned into the plate axes and moved
// to the reference point.
struct Vorbereitung {
  double f_y, tau_R;
  double N, V_y, V_z, T_t, M_y, M_z;  // M_y, M_z in the plate axes (primed)
  double dz_s, dy_s;                  // centroid from the reference point
  double dy_o, dz_o, dy_u, dz_u;
  double T_wM, B_M, M_yr, M_zr;
};

double Platten_Exzentrizitaet(const TSV_Modell& s, const Vorbereitung& p) {
  const double A_o = Vorhanden(s.b_o, s.t_o) ? s.b_o * s.t_o : 0.0;
  const double A_u = Vorhanden(s.b_u, s.t_u) ? s.b_u * s.t_u : 0.0;
  const double A_w = Vorhanden(s.h_w, s.t_w) ? s.h_w * s.t_w : 0.0;
  const double sum = A_o + A_u + A_w;
  if (!(sum > 0.0)) return 0.0;
  return -(A_o * p.dy_o * p.dz_o + A_u * p.dy_u * p.dz_u) / sum;
}

Vorbereitung Vorbereiten(const double* F, const double* material, const TSV_Modell& s) {
  Vorbereitung p{};
  p.f_y = std::isfinite(material[1]) && material[1] > 0.0 ? material[1] : 0.0;
  p.tau_R = Tau_R(p.f_y);
  p.N = F[0];
  p.T_t = F[3];
  if (s.alpha != 0.0) {
    const double c = std::cos(s.alpha), sn = std::sin(s.alpha);
    p.V_y = F[1] * c - F[2] * sn;
    p.V_z = F[2] * c + F[1] * sn;
    p.M_y = F[4] * c - F[5] * sn;
    p.M_z = F[5] * c + F[4] * sn;
  } else {
    p.V_y = F[1];
    p.V_z = F[2];
    p.M_y = F[4];
    p.M_z = F[5];
  }
  p.dy_s = s.y_s - s.y_r;
  p.dz_s = s.z_s - s.z_r;
  const double yM = s.y_M - s.y_r, zM = s.z_M - s.z_r;
  p.dy_o = s.y_o - s.y_r;
  p.dz_o = s.z_o - s.z_r;
  p.dy_u = s.y_u - s.y_r;
  p.dz_u = s.z_u - s.z_r;
  const double e = s.kind == kTSV_Ein_Gurt || s.kind == kTSV_Zwei_Gurte ? Platten_Exzentrizitaet(s, p) : 0.0;
  p.T_wM = F[6] - p.V_y * zM + p.V_z * yM;
  p.B_M = F[7] + p.M_y * yM + p.M_z * zM + p.N * e;
  p.M_yr = p.M_y + p.N * p.dz_s;
  p.M_zr = p.M_z - p.N * p.dy_s;
  return p;
}

// Limits of the normal force of a flange of plastic normal force N_pl and
// moment M_pl under its own bending M_Sa, eccentric by η = 2 dy/b.
struct Gurt_Grenzen {
  double U_MS, N_min, N_max;
};

Gurt_Grenzen Calc_Gurt_Grenzen(double M_Sa, double N_pl, double M_pl, double eta) {
  const double m = Teile(M_Sa, M_pl);
  const double q = 1.0 + eta * eta;
  Gurt_Grenzen g{Stufe(std::fabs(m) / q), 0.0, 0.0};
  if (Stufe_Versagt(g.U_MS)) return g;
  const double lower = m < 2.0 * eta ? eta - std::sqrt(q + m) : -eta - std::sqrt(q - m);
  const double upper = -m < 2.0 * eta ? std::sqrt(q - m) - eta : std::sqrt(q + m) + eta;
  g.N_min = lower * N_pl;
  g.N_max = upper * N_pl;
  return g;
}

// Moment limits about the reference point for the normal force N shared
// by the flanges (within their limits) and the web (within ±P): the flange
// forces act at zo, zu, the web adds ±W(n).
struct Moment_Grenzen {
  double M_min, M_max;
};

struct Steg_Term {
  double P, h_w;
  // W(n) = (P² − n²)·h_w/(4P); 0 without web capacity.
  double operator()(double n) const { return P > 0.0 ? (P * P - n * n) * h_w / (4.0 * P) : 0.0; }
};

Moment_Grenzen Calc_Moment_Grenzen(double N, double No_lo, double No_hi, double Nu_lo, double Nu_hi, double zo,
                                   double zu, double P, double h_w) {
  const Steg_Term W{P, h_w};
  const double c = 0.99999;
  Moment_Grenzen g{};
  // Start values: for M_min the upper flange takes force first, then the
  // web, then the lower flange; for M_max the other way round.
  if (N < Nu_lo + No_hi - P)
    g.M_min = (N - Nu_lo + P) * zo + Nu_lo * zu;
  else if (N < Nu_lo + No_hi + P)
    g.M_min = No_hi * zo + Nu_lo * zu - W(N - No_hi - Nu_lo);
  else
    g.M_min = No_hi * zo + (N - No_hi - P) * zu;
  if (N < No_lo + Nu_hi - P)
    g.M_max = (N - No_lo + P) * zu + No_lo * zo;
  else if (N < No_lo + Nu_hi + P)
    g.M_max = Nu_hi * zu + No_lo * zo + W(N - No_lo - Nu_hi);
  else
    g.M_max = (N - Nu_hi - P) * zo + Nu_hi * zu;

  // One flange free, the web at its stationary force n = ±2·z·P/h_w, the
  // other flange at either bound.
  const double h = h_w;
  bool stationary = false;
  auto free_flange = [&](double z_free, bool upper_free) {
    if (!(std::fabs(2.0 * z_free) < c * h)) return;
    stationary = true;
    const double free_lo = upper_free ? No_lo : Nu_lo, free_hi = upper_free ? No_hi : Nu_hi;
    const double fixed_bounds[2] = {upper_free ? Nu_lo : No_lo, upper_free ? Nu_hi : No_hi};
    const double n_min = Teile(2.0 * z_free * P, h), n_max = -n_min;
    for (double fixed : fixed_bounds) {
      const double free = N - n_min - fixed;
      if (free_lo <= free && free <= free_hi) {
        const double No = upper_free ? free : fixed, Nu = upper_free ? fixed : free;
        g.M_min = std::min(g.M_min, No * zo - W(n_min) + Nu * zu);
      }
    }
    for (double fixed : fixed_bounds) {
      const double free = N - n_max - fixed;
      if (free_lo <= free && free <= free_hi) {
        const double No = upper_free ? free : fixed, Nu = upper_free ? fixed : free;
        g.M_max = std::max(g.M_max, W(n_max) + No * zo + Nu * zu);
      }
    }
  };
  free_flange(zo, true);
  free_flange(zu, false);
  // Both flanges at a bound, the web takes the rest.
  if (stationary) {
    const double corners[4][2] = {{No_lo, Nu_lo}, {No_lo, Nu_hi}, {No_hi, Nu_lo}, {No_hi, Nu_hi}};
    for (const auto& k : corners) {
      const double n = N - k[0] - k[1];
      if (std::fabs(n) <= P) {
        g.M_min = std::min(g.M_min, k[0] * zo - W(n) + k[1] * zu);
        g.M_max = std::max(g.M_max, W(n) + k[0] * zo + k[1] * zu);
      }
    }
  }
  return g;
}

void Plattenpruefung(const TSV_Modell& s, const Vorbereitung& p, TSV_Result& r) {
  const bool has_o = Vorhanden(s.b_o, s.t_o), has_u = Vorhanden(s.b_u, s.t_u), has_w = Vorhanden(s.h_w, s.t_w);
  // St-Venant torsion constants It = b t³/3 and areas of the present plates.
  const double It_o = has_o ? s.b_o * std::pow(s.t_o, 3) / 3.0 : 0.0;
  const double It_u = has_u ? s.b_u * std::pow(s.t_u, 3) / 3.0 : 0.0;
  const double It_w = has_w ? s.h_w * std::pow(s.t_w, 3) / 3.0 : 0.0;
  const double A_o = has_o ? s.b_o * s.t_o : 0.0;
  const double A_u = has_u ? s.b_u * s.t_u : 0.0;
  const double A_w = has_w ? s.h_w * s.t_w : 0.0;
  if (has_o) r.flags |= kTSV_Obergurt;
  if (has_u) r.flags |= kTSV_Untergurt;
  if (has_w) r.flags |= kTSV_Steg;
  const double sum_A = A_o + A_u + A_w;
  double e_y = 0.0, e_z = 0.0;
  if (sum_A > 0.0) {
    e_y = (A_o * p.dy_o + A_u * p.dy_u + A_w * (s.y_w - s.y_r)) / sum_A;
    e_z = (A_o * p.dz_o + A_u * p.dz_u + A_w * (s.z_w - s.z_r)) / sum_A;
  }
  // The primary torsion shared by the torsion constants.
  const double k = Teile(p.T_t, It_o + It_u + It_w);
  const double Tt_o = It_o * k, Tt_u = It_u * k, Tt_s = It_w * k;
  if (!has_w || (!has_o && !has_u)) return;
  r.flags |= kTSV_Gerechnet;

  // Flange forces from the moments about the plate centroid.
  const double M_yc = p.M_y + p.N * e_z;
  const double M_zc = p.M_z - p.N * e_y;
  const double d = Teile(1.0, p.dz_u - p.dz_o);
  if (has_o && has_u) {
    r.V_o = (p.dz_u * p.V_y + p.T_wM) * d;
    r.MSa_o = (p.dz_u * M_zc - p.B_M) * d;
    r.V_u = -(p.dz_o * p.V_y + p.T_wM) * d;
    r.MSa_u = (p.B_M - p.dz_o * M_zc) * d;
  } else if (!has_o) {
    r.V_u = p.V_y;
    r.MSa_u = M_zc;
  } else {
    r.V_o = p.V_y;
    r.MSa_o = M_zc;
  }
  r.V_s = p.V_z;
  r.Tt_o = Tt_o;
  r.Tt_u = Tt_u;
  r.Tt_s = Tt_s;
  r.N = p.N;
  r.M = M_yc;
  r.My_s = M_yc - p.N * e_z;

  // Shear stage.
  r.f_y = p.f_y;
  r.tau_R = p.tau_R;
  r.U_tau_o = has_o ? Platte_U_Tau(s.b_o, s.t_o, r.V_o, Tt_o, p.tau_R) : 0.0;
  r.U_tau_u = has_u ? Platte_U_Tau(s.b_u, s.t_u, r.V_u, Tt_u, p.tau_R) : 0.0;
  r.U_tau_s = Platte_U_Tau(s.h_w, s.t_w, r.V_s, Tt_s, p.tau_R);
  r.U_tau = std::max({r.U_tau_o, r.U_tau_u, r.U_tau_s});
  if (Stufe_Versagt(r.U_tau)) return;
  r.flags |= kTSV_Schub_OK;
  double running = std::max(0.0, r.U_tau);

  // Plastic capacities with the yield strength reduced by shear.
  r.rho_o = Rho(r.U_tau_o);
  r.rho_u = Rho(r.U_tau_u);
  r.rho_s = Rho(r.U_tau_s);
  const double Npl_o = A_o * p.f_y * r.rho_o;
  const double Npl_u = A_u * p.f_y * r.rho_u;
  const double Npl_s = A_w * p.f_y * r.rho_s;
  const double Mpl_o = has_o ? s.b_o * Npl_o / 4.0 : 0.0;
  const double Mpl_u = has_u ? s.b_u * Npl_u / 4.0 : 0.0;
  const double eta_o = Teile(2.0 * p.dy_o, s.b_o);
  const double eta_u = Teile(2.0 * p.dy_u, s.b_u);

  // Flange-bending stage.
  const Gurt_Grenzen g_o = has_o ? Calc_Gurt_Grenzen(r.MSa_o, Npl_o, Mpl_o, eta_o) : Gurt_Grenzen{0.0, 0.0, 0.0};
  const Gurt_Grenzen g_u = has_u ? Calc_Gurt_Grenzen(r.MSa_u, Npl_u, Mpl_u, eta_u) : Gurt_Grenzen{0.0, 0.0, 0.0};
  r.U_MS_o = g_o.U_MS;
  r.U_MS_u = g_u.U_MS;
  r.No_min = g_o.N_min;
  r.No_max = g_o.N_max;
  r.Nu_min = g_u.N_min;
  r.Nu_max = g_u.N_max;
  r.U_MS = std::max(r.U_MS_o, r.U_MS_u);
  if (Stufe_Versagt(r.U_MS)) return;
  r.flags |= kTSV_Gurtbiegung_OK;
  running = std::max(running, r.U_MS);

  // Normal-force stage.
  r.Ns_min = -Npl_s;
  r.Ns_max = Npl_s;
  r.N_min = r.No_min + r.Nu_min - Npl_s;
  r.N_max = r.No_max + r.Nu_max + Npl_s;
  r.U_N = Stufe(Calc_TSV_Ausnutzung_Bereich(r.N_min, r.N_max, p.N));
  if (Stufe_Versagt(r.U_N)) return;
  r.flags |= kTSV_Normalkraft_OK;
  running = std::max(running, r.U_N);

  // Moment stage.
  const Moment_Grenzen m = Calc_Moment_Grenzen(p.N, r.No_min, r.No_max, r.Nu_min, r.Nu_max, p.dz_o, p.dz_u, Npl_s,
                                               s.h_w);
  r.M_min = m.M_min;
  r.M_max = m.M_max;
  r.My_min = m.M_min - p.N * e_z;
  r.My_max = m.M_max - p.N * e_z;
  const double U_My = Calc_TSV_Ausnutzung_Bereich(r.My_min, r.My_max, r.My_s);
  r.U_My = Stufe(U_My);
  if (!std::isfinite(U_My)) return;
  r.flags |= kTSV_Moment_OK;
  r.U = std::max(running, r.U_My);
  r.flags |= kTSV_U_Gueltig;
}

// Circular tube or solid circle (t = D/2): EN 1993-1-1 6.2.1(6) with the
// interaction of N and M of the ring, M_lim = M_pl·sin(π/2·(1 − U_N)).
void Kreispruefung(const TSV_Modell& s, const Vorbereitung& p, TSV_Result& r) {
  const double t = s.t_w, D = s.h_w;
  if (!(t > 0.0 && D > 0.0 && (D - t) / 2.0 > 0.0)) return;
  r.flags |= kTSV_Ist_Kreis | kTSV_Steg | kTSV_Gerechnet;
  const double R_o = D / 2.0, r_i = std::max(0.0, R_o - t);
  const double A_v = 2.0 * (R_o * R_o - r_i * r_i);                               // shear area
  const double W_t = 2.0 * kPi / 3.0 * (std::pow(R_o, 3) - std::pow(r_i, 3));    // plastic torsion modulus
  const double V = std::hypot(p.V_y, p.V_z);
  const double M = std::hypot(p.M_yr, p.M_zr);
  r.V_s = V;
  r.Tt_s = p.T_t;
  r.N = p.N;
  r.M = M;
  r.My_s = M;
  r.f_y = p.f_y;
  r.tau_R = p.tau_R;
  r.U_tau = Stufe(Teile(Teile(V, A_v) + Teile(std::fabs(p.T_t), W_t), p.tau_R));
  r.U_tau_s = r.U_tau;
  if (Stufe_Versagt(r.U_tau)) return;
  r.flags |= kTSV_Schub_OK;
  double running = std::max(0.0, r.U_tau);
  r.rho_s = Rho(r.U_tau);
  // N_pl = π(R² − r²) f_y ρ.
  const double N_pl = kPi * (R_o * R_o - r_i * r_i) * p.f_y * r.rho_s;
  r.N_max = r.Ns_max = N_pl;
  r.N_min = r.Ns_min = -N_pl;
  r.U_N = Durch_Kapazitaet(std::fabs(p.N), N_pl);
  if (Stufe_Versagt(r.U_N)) return;
  r.flags |= kTSV_Normalkraft_OK;
  running = std::max(running, r.U_N);
  // M_pl = 4/3 (R³ − r³) f_y ρ.
  const double M_pl = 4.0 / 3.0 * (std::pow(R_o, 3) - std::pow(r_i, 3)) * p.f_y * r.rho_s;
  const double M_lim = M_pl * std::sin(kPi / 2.0 * (1.0 - r.U_N));
  r.M_max = r.My_max = M_lim;
  r.M_min = r.My_min = -M_lim;
  r.flags |= kTSV_Gurtbiegung_OK;
  const double m = Durch_Kapazitaet(M, M_pl);
  double U_My = m <= 1.0 ? r.U_N + 2.0 / kPi * std::asin(m) : r.U_N + m;
  if (U_My < m) U_My = m;
  r.U_My = Stufe(U_My);
  r.flags |= kTSV_Moment_OK;
  r.U = std::max(running, r.U_My);
  r.flags |= kTSV_U_Gueltig;
}

// Solid rectangle h × t: EN 1993-1-1 (6.32) in the form
// U_My = a + √(U_N² + a²), a = |M_1|/(2 M_pl,1), the same again about the
// other axis, and U = √(U_τ² + U_MS²).
void Rechteckpruefung(const TSV_Modell& s, const Vorbereitung& p, TSV_Result& r) {
  double h = s.h_w, t = s.t_w;
  if (!(t > 0.0 && h > 0.0)) return;
  r.flags |= kTSV_Steg | kTSV_Ist_Rechteck | kTSV_Gerechnet;
  r.V_s = std::hypot(p.V_y, p.V_z);
  r.Tt_s = p.T_t;
  r.N = p.N;
  r.MSa_o = r.MSa_u = p.M_zr;
  r.M = r.My_s = p.M_yr;
  double M_1 = p.M_yr, M_2 = p.M_zr;
  const bool exchanged = t > h;
  if (exchanged) {
    std::swap(h, t);
    std::swap(M_1, M_2);
  }
  r.f_y = p.f_y;
  r.tau_R = p.tau_R;
  r.U_tau = Platte_U_Tau(h, t, r.V_s, p.T_t, p.tau_R);
  r.U_tau_s = r.U_tau;
  r.flags |= kTSV_Schub_OK;
  double running = std::max(0.0, r.U_tau);
  const double N_pl = h * t * p.f_y;
  r.rho_s = 1.0;
  r.N_min = r.Ns_min = -N_pl;
  r.N_max = r.Ns_max = N_pl;
  r.flags |= kTSV_Normalkraft_OK;
  r.U_N = Durch_Kapazitaet(std::fabs(p.N), N_pl);
  running = std::max(running, r.U_N);
  const double Mpl_1 = h * N_pl / 4.0, Mpl_2 = t * N_pl / 4.0;
  const double a = Durch_Kapazitaet(std::fabs(M_1), 2.0 * Mpl_1);
  double U_My = Stufe(a + std::sqrt(r.U_N * r.U_N + a * a));
  if (!(Mpl_1 > 0.0)) U_My = kStufe_Versagt;
  r.flags |= kTSV_Moment_OK;
  running = std::max(running, U_My);
  const double b = Durch_Kapazitaet(std::fabs(M_2), 2.0 * Mpl_2);
  double U_MS = Stufe(b + std::sqrt(U_My * U_My + b * b));
  if (!(Mpl_2 > 0.0)) U_MS = kStufe_Versagt;
  r.flags |= kTSV_Gurtbiegung_OK;
  r.U = Stufe(std::sqrt(r.U_tau * r.U_tau + U_MS * U_MS));
  r.flags |= kTSV_U_Gueltig;
  r.U_My = exchanged ? U_MS : U_My;
  r.U_MS = exchanged ? U_My : U_MS;
}

}  // namespace

TSV_Result TSV_Result_Anfang() {
  TSV_Result r{};
  r.rho_s = -1.0;
  r.U_tau = r.U_tau_o = r.U_tau_u = r.U_tau_s = -1.0;
  r.U_MS = r.U_MS_o = r.U_MS_u = -1.0;
  r.U_N = r.U_My = -1.0;
  return r;
}

double Calc_TSV_Ausnutzung_Bereich(double a, double b, double x) {
  if (!(b > a)) return 1000.0;
  const double m = (a + b) / 2.0, h = (b - a) / 2.0;
  return std::fabs(x - m) / h;
}

std::int32_t Calc_TSV(const double* forces, const double* material, const TSV_Modell* section, TSV_Result* result,
                      std::int32_t* out_flag) {
  if (out_flag != nullptr) *out_flag = 1;
  if (result == nullptr) return 0;
  *result = TSV_Result_Anfang();
  if (forces == nullptr || material == nullptr || section == nullptr) return 1;
  const Vorbereitung p = Vorbereiten(forces, material, *section);
  switch (section->kind) {
    case kTSV_Ein_Gurt:
    case kTSV_Zwei_Gurte:
      Plattenpruefung(*section, p, *result);
      break;
    case kTSV_Rohr:
    case kTSV_Vollkreis:
      Kreispruefung(*section, p, *result);
      break;
    case kTSV_Rechteck:
      Rechteckpruefung(*section, p, *result);
      if (out_flag != nullptr) *out_flag = 0;
      break;
    default:
      break;
  }
  return 1;
}

}  // namespace kuvo
