// Thermal properties of concrete and the heat exchange with the standard
// fire: EN 1992-1-2 3.3 (and the older polynomial set), EN 1991-1-2 3.
#include <cmath>

#include "concrete/checks/heat.h"

namespace kuvo {

namespace {

constexpr double kStefan_Boltzmann = 5.6704e-8;  // W/(m²·K⁴)

// There is no lower limit, and a NaN fails the comparison and so becomes 1200.
double Limit_1200(double theta) { return theta < 1200.0 ? theta : 1200.0; }

// c_p of the older set without moisture: 900 + 80·X - 4·X², X = θ/120.
double C_ENV(double theta) {
  // At 200 °C, x = 1.667 gives about 1022 J/(kg·K), the value at which the older set's moisture
  // branch ends.
  const double x = theta / 120.0;
  return 900.0 + 80.0 * x - 4.0 * x * x;
}

}  // namespace

// EN 1991-1-2 (3.4).
double Calc_ETK_Temperatur(double theta_0, double t_min) {
  // At t_min = 0 the logarithm vanishes and the gas starts at theta_0; with theta_0 = 20, 30 min
  // gives about 842 °C.
  return theta_0 + 345.0 * std::log10(8.0 * t_min + 1.0);
}

// EN 1991-1-2 (3.2).
double Calc_BetonHeat_Konvektion_Gas(double theta_s, double theta_g, double alpha_c) {
  // Negative while the gas is hotter than the surface, so the cell balance, which subtracts the
  // flow, warms the cell.
  return alpha_c * (theta_s - theta_g);
}

// EN 1991-1-2 (3.3), configuration factor 1.
double Calc_BetonHeat_Strahlung_Gas(double theta_s, double theta_g, double emission) {
  // The fourth-power law needs absolute temperatures, hence the shift to kelvin.
  const double ts = theta_s + 273.15;
  const double tg = theta_g + 273.15;
  return emission * kStefan_Boltzmann * (ts * ts * ts * ts - tg * tg * tg * tg);
}

double Calc_BetonHeat_Konvektion(double theta_s, double theta_0, double t_min, double alpha_c) {
  return Calc_BetonHeat_Konvektion_Gas(theta_s, Calc_ETK_Temperatur(theta_0, t_min), alpha_c);
}

double Calc_BetonHeat_Strahlung(double theta_s, double theta_0, double t_min, double emission) {
  return Calc_BetonHeat_Strahlung_Gas(theta_s, Calc_ETK_Temperatur(theta_0, t_min), emission);
}

// EN 1992-1-2 3.3.3 (2): upper limit λ_o = 2 - 0.2451·(θ/100) + 0.0107·(θ/100)²,
// lower limit λ_u = 1.36 - 0.136·(θ/100) + 0.0057·(θ/100)².
double Calc_Beton_Waermeleitfaehigkeit(double theta, int zuschlag, int lambda_grenze, int regelwerk,
                                       int lambda_modus, double lambda_gewicht) {
  const double t = Limit_1200(theta);
  // Lightweight aggregate is decided before regelwerk and the limit settings, which therefore have
  // no effect on it. Both branches meet at 0.5 at 800 °C.
  if (zuschlag == 2) return t <= 800.0 ? 1.0 - t / 1600.0 : 0.5;
  if (regelwerk > 0) {
    const double x = t / 120.0;
    if (zuschlag == 0) return 2.0 - 0.24 * x + 0.012 * x * x;
    if (zuschlag == 1) return 1.6 - 0.16 * x + 0.008 * x * x;
    return 0.0;
  }
  const double y = t / 100.0;
  const double upper = 2.0 - 0.2451 * y + 0.0107 * y * y;
  const double lower = 1.36 - 0.136 * y + 0.0057 * y * y;
  // Mode 1 ignores lambda_gewicht. In the other modes weight 0 gives the lower limit and 1 the
  // upper; the weight is not clamped.
  if (lambda_modus == 1) return lambda_grenze != 0 ? upper : lower;
  return lower + lambda_gewicht * (upper - lower);
}

// EN 1992-1-2 3.3.2 (1) and (2): the moisture peak c_p,peak = 900, 1470, 2020
// J/(kg·K) at u = 0, 1.5, 3 % between 100 and 115 °C, falling linearly to
// 1000 at 200 °C.
double Calc_Beton_Waermekapazitaet(double theta, double feuchte, int zuschlag, int regelwerk) {
  const double t = Limit_1200(theta);
  if (zuschlag == 2) return 840.0;
  // An unknown aggregate gives zero capacity, which the time integration rejects as a failure
  // because it needs ρ·c_p above zero.
  if (zuschlag != 0 && zuschlag != 1) return 0.0;
  const double u = feuchte;
  if (regelwerk > 0) {
    if (t <= 20.0) return 900.0;
    if (t <= 100.0 || t > 200.0) return C_ENV(t);
    if (u <= 0.001) return C_ENV(t);
    // Both moisture lines meet at 1875 for u = 2.
    const double peak = u < 2.0 ? 900.0 + 487.5 * u : 1875.0 + 437.5 * (u - 2.0);
    // Falls from the peak at 100 °C to the polynomial's value at 200 °C, so the curve joins there
    // without a jump. For u = 2 at 150 °C: 1875 - 853·0.5, about 1449.
    return peak - (peak - C_ENV(200.0)) * (t - 100.0) * 0.01;
  }
  if (t <= 100.0) return 900.0;
  if (t <= 200.0) {
    if (u < 0.001) return 900.0 + (t - 100.0);
    // Above 3 % the second line simply continues upward.
    const double peak = u < 1.5 ? 900.0 + 380.0 * u : 1470.0 + 366.6667 * (u - 1.5);
    if (t <= 115.0) return peak;
    // For u = 1.5 at 157.5 °C: 1470 - 470·42.5/85 = 1235.
    return peak - (peak - 1000.0) * (t - 115.0) / 85.0;
  }
  if (t <= 400.0) return 1000.0 + (t - 200.0) / 2.0;
  return 1100.0;
}

// EN 1992-1-2 3.3.2 (3).
double Calc_Beton_Rohdichte(double theta, double rohdichte, int regelwerk) {
  if (regelwerk > 0) return rohdichte;
  const double t = Limit_1200(theta);
  if (t <= 115.0) return rohdichte;
  // The pieces join at factors 0.98 at 200 °C and 0.95 at 400 °C; the last one ends at 0.88 at
  // 1200 °C.
  if (t <= 200.0) return rohdichte * (1.0 - 0.02 * (t - 115.0) / 85.0);
  if (t <= 400.0) return rohdichte * (0.98 - 0.03 * (t - 200.0) / 200.0);
  return rohdichte * (0.95 - 0.07 * (t - 400.0) / 800.0);
}

double Calc_Beton_Lambda_Mittel(double theta_1, double theta_2, double w, int zuschlag, int lambda_grenze,
                                int regelwerk, int lambda_modus, double lambda_gewicht) {
  // Equal temperatures or zero weight need only one evaluation.
  if (theta_1 == theta_2 || w == 0.0)
    return Calc_Beton_Waermeleitfaehigkeit(theta_1, zuschlag, lambda_grenze, regelwerk, lambda_modus,
                                           lambda_gewicht);
  const double l2 =
      Calc_Beton_Waermeleitfaehigkeit(theta_2, zuschlag, lambda_grenze, regelwerk, lambda_modus, lambda_gewicht);
  if (w == 1.0) return l2;
  const double l1 =
      Calc_Beton_Waermeleitfaehigkeit(theta_1, zuschlag, lambda_grenze, regelwerk, lambda_modus, lambda_gewicht);
  return l1 + w * (l2 - l1);
}

double Calc_Beton_RhoC_Mittel(double theta_1, double theta_2, double w, double feuchte, double rohdichte,
                              int zuschlag, int regelwerk) {
  // Density and specific heat are multiplied at the same temperature and the product is then
  // interpolated, which differs from multiplying two separate means.
  auto rc = [&](double t) {
    return Calc_Beton_Rohdichte(t, rohdichte, regelwerk) * Calc_Beton_Waermekapazitaet(t, feuchte, zuschlag, regelwerk);
  };
  if (theta_1 == theta_2 || w == 0.0) return rc(theta_1);
  const double r2 = rc(theta_2);
  // Full weight returns the second value exactly, without rounding from the interpolation.
  if (w == 1.0) return r2;
  const double r1 = rc(theta_1);
  return r1 + w * (r2 - r1);
}

}  // namespace kuvo
