// Creep coefficient, shrinkage strain and strength development of concrete.
#include "concrete/checks/kriech.h"

#include <algorithm>
#include <cmath>

#include "common/qdl/qdl_text.h"

namespace kuvo {

namespace {


// 70 · 365 days. Zeiten_begrenzen cuts times to this value, and Protokoll_Kopf recognises the end
// state by it, so both must use the same constant.
constexpr double kT_Ende_d = 25550.0;       // 70 years
// Shared zero threshold for different units: h0 in mm, fcm in N/mm² and shrinkage parts in ‰.
constexpr double kNull = 0.001;
const char* const kPunkt = "╬/.╬r";        // raised multiplication dot of the document

// One row of kGruppe per cement group. The table fills the fields by position, so reordering them
// silently swaps coefficients.
struct Zementwerte {
  double s;          // EN 1992-1-1 3.1.2 (6)
  double alpha;      // EN 1992-1-1 B.9, age adjustment
  double alpha_ds1;  // EN 1992-1-1 B.2 / Heft 525
  // The EC and DIN exponents are kept apart because they differ for group R: 0.11 against 0.12.
  double alpha_ds2_EC;
  double alpha_ds2_DIN;
  double alpha_as_DIN;
};

// Cement groups S, N, R.
constexpr Zementwerte kGruppe[3] = {
    {0.38, -1.0, 3.0, 0.13, 0.13, 800.0},
    {0.25, 0.0, 4.0, 0.12, 0.12, 700.0},
    {0.20, 1.0, 6.0, 0.11, 0.12, 600.0},
};

// Lookups by cement class pass through this clamp, which keeps the table indexes valid: -1 becomes
// 0 and 9 becomes 5.
int Klasse(int cement_class) { return std::clamp(cement_class, 0, kZement_Klassen - 1); }

// Maps the six strength classes to the rows of kGruppe: 0 to S, 1 and 2 to N, 3 to 5 to R.
int Gruppe_Index(int cement_class) {
  switch (Klasse(cement_class)) {
    case 0: return 0;
    case 1:
    case 2: return 1;
    default: return 2;
  }
}

const Zementwerte& Werte(int cement_class) { return kGruppe[Gruppe_Index(cement_class)]; }

const char* Gruppe_Text(int cement_class) {
  static const char* const texte[3] = {"S", "N", "R"};
  return texte[Gruppe_Index(cement_class)];
}

// Common start: t at most 70 years, t0 (ts) at most t, neither negative.
void Zeiten_begrenzen(double* t0, double* t) {
  *t = std::clamp(*t, 0.0, kT_Ende_d);
  *t0 = std::clamp(*t0, 0.0, *t);
}

// EN 1992-1-1 (B.3a/b): φRH = [1 + (1 − RH/100)/(0.1·h0^(1/3))·α1]·α2.
double Calc_phi_RH(double RH_prozent, double h0_mm, double alpha1, double alpha2) {
  // Needs h0 above zero, which Calc_Kriechzahl ensures before the call. Example: RH = 50, h0 =
  // 1000 mm and both factors 1 give 1 + 0.5/(0.1 · 10) = 1.5.
  return (1.0 + (1.0 - RH_prozent / 100.0) / (0.1 * std::cbrt(h0_mm)) * alpha1) * alpha2;
}

// EN 1992-1-1 (B.4): β(fcm) = 16.8/√fcm (16.76 = 5.3·√10).
double Calc_beta_fcm(double fcm) { return fcm > kNull ? 16.76 / std::sqrt(fcm) : 0.0; }

// EN 1992-1-1 (B.9): t0 adjusted for the cement type, at least 0.5 days.
double Calc_t0_eff(double t0_d, double alpha) {
  // The exponent alpha turns the bracket into a divisor (-1, group S), into 1 (0, group N) or into
  // a multiplier (1, group R). Example: t0 = 7 days gives a bracket of about 1.73, hence about 4.0
  // days for S, 7 for N and 12.1 for R.
  const double t0 = t0_d * std::pow(9.0 / (2.0 + std::pow(t0_d, 1.2)) + 1.0, alpha);
  return std::max(t0, 0.5);
}

// EN 1992-1-1 (B.5): β(t0) = 1/(0.1 + t0^0.20).
double Calc_beta_t0(double t0_eff_d) { return 1.0 / (0.1 + std::pow(t0_eff_d, 0.2)); }

// EN 1992-1-1 (B.8a/b): βH = 1.5·[1 + (0.012·RH)^18]·h0 + 250·α3 ≤ 1500·α3.
double Calc_beta_H(double RH_prozent, double h0_mm, double alpha3) {
  // The 18th power makes humidity matter mainly near saturation. With h0 = 200 mm and alpha3 = 1,
  // RH = 80 gives about 694, while RH = 100 gives about 8537 and is cut to 1500.
  const double b = 1.5 * (1.0 + std::pow(0.012 * RH_prozent, 18.0)) * h0_mm + 250.0 * alpha3;
  return std::min(b, 1500.0 * alpha3);
}

// EN 1992-1-1 (B.7): βc(t, t0) = [(t − t0)/(βH + t − t0)]^0.3.
double Calc_beta_c(double dt_d, double beta_H) {
  const double nenner = beta_H + dt_d;
  // The denominator is zero when no time has passed and beta_H is 0 as well, which happens for an
  // fcm near zero because alpha3 is then 0. The guard avoids 0/0.
  return nenner > 0.0 ? std::pow(dt_d / nenner, 0.3) : 0.0;
}

// EN 1992-1-1 (3.12): βas(t) = 1 − exp(−0.2·t^0.5).
double Calc_beta_as(double t_d) { return 1.0 - std::exp(-0.2 * std::sqrt(t_d)); }

// EN 1992-1-1 (B.12): βRH = 1.55·[1 − (RH/100)³].
double Calc_beta_RH(double RH_prozent) {
  const double r = RH_prozent / 100.0;
  return 1.55 * (1.0 - r * r * r);
}

// EN 1992-1-1 (3.10): βds = (t − ts)/((t − ts) + 0.04·√h0³).
double Calc_beta_ds_EC(double dt_d, double h0_mm) {
  // h0^1.5 equals √h0³. Example: h0 = 100 mm gives 0.04 · 1000 = 40, so half of the drying
  // shrinkage is reached after 40 days.
  const double nenner = dt_d + 0.04 * std::pow(h0_mm, 1.5);
  return nenner > 0.0 ? dt_d / nenner : 0.0;
}

// EN 1992-1-1 (3.12): εca(∞) = 2.5·(fck − 10)·10⁻⁶.
double Calc_eps_ca_unendlich(double fck) { return 2.5 * (fck - 10.0) * 1e-6; }

// EN 1992-1-1 (B.11): εcd,0 = 0.85·[(220 + 110·αds1)·exp(−αds2·fcm/10)]·10⁻⁶·βRH.
double Calc_eps_cd0_EC(double alpha_ds1, double alpha_ds2, double fcm, double beta_RH) {
  return 0.85 * (220.0 + 110.0 * alpha_ds1) * std::exp(-alpha_ds2 * fcm / 10.0) * 1e-6 * beta_RH;
}

// DIN 1045-1 / Heft 525 (H.8): εcas0 = αas·[(fcm/10)/(6 + fcm/10)]^2.5·10⁻⁶.
double Calc_eps_cas0_DIN(double alpha_as, double fcm) {
  // The fraction is the one in the formula above, expanded by 10.
  return fcm > kNull ? alpha_as * std::pow(fcm / (fcm + 60.0), 2.5) * 1e-6 : 0.0;
}

// DIN 1045-1 / Heft 525 (H.10): εcds0 = (220 + 110·αds1)·exp(−αds2·fcm/10)·10⁻⁶.
double Calc_eps_cds0_DIN(double alpha_ds1, double alpha_ds2, double fcm) {
  return (220.0 + 110.0 * alpha_ds1) * std::exp(-alpha_ds2 * fcm / 10.0) * 1e-6;
}

// DIN 1045-1 / Heft 525 (H.12): βs1 = (35/fcm)^0.1 ≤ 1.
double Calc_beta_s1_DIN(double fcm) { return fcm > kNull ? std::min(1.0, std::pow(35.0 / fcm, 0.1)) : 0.0; }

// DIN 1045-1 / Heft 525 (H.13): βds = √((t − ts)/(350·(h0/100)² + (t − ts))).
double Calc_beta_ds_DIN(double dt_d, double h0_mm) {
  const double nenner = 350.0 * (h0_mm / 100.0) * (h0_mm / 100.0) + dt_d;
  return nenner > 0.0 ? std::sqrt(dt_d / nenner) : 0.0;
}

// Heading of a protocol: the quantity, then "at t = ∞" or "at time t (h)".
void Protokoll_Kopf(FILE* doc, const char* titel, double t_d, const char* unendlich, const char* zeitpunkt) {
  Write_Doc_Text(doc, "%s", titel);
  // The times were clamped beforehand, so any longer time arrives here as exactly 25550 days.
  // Otherwise zeitpunkt serves as the format itself and must hold exactly one floating-point
  // placeholder, filled with hours.
  if (t_d >= kT_Ende_d - 0.001)
    Write_Doc_Text(doc, "%s", unendlich);
  else
    Write_Doc_Text(doc, zeitpunkt, t_d * 24.0);
}

// Returns a format with one floating-point placeholder; the caller must pass the same dt as its
// argument. Short spans keep two decimals: 3.5 prints as 3.50 d, 28 as 28 d.
const char* Tage_Format(double dt_d, bool zeilenende) {
  if (dt_d < 10.0) return zeilenende ? "%.2lf d\n" : "%.2lf d";
  return zeilenende ? "%.0lf d\n" : "%.0lf d";
}

}  // namespace

const char* Get_Zement_Name(int cement_class) {
  static const char* const namen[kZement_Klassen] = {"32.5 N", "32.5 R", "42.5 N",
                                                      "42.5 R", "52.5 N", "52.5 R"};
  return namen[Klasse(cement_class)];
}

char Get_Zementgruppe(int cement_class) { return Gruppe_Text(cement_class)[0]; }


// Straight line through two points, which also extrapolates when x lies outside them. If both
// abscissas coincide, the mean of the ordinates is returned instead of dividing by zero.
double Calc_Zweipunkt_Interpolation(double x1, double y1, double x2, double y2, double x) {
  if (std::fabs(x2 - x1) < 1e-12) return 0.5 * (y1 + y2);
  return y1 + (y2 - y1) * (x - x1) / (x2 - x1);
}

// Neighbouring branches share their end values, so kh has no jumps; change a support value in both
// places. Example: h0 = 150 mm gives 0.925, and h0 = 400 mm gives 0.725.
double Get_kh_Beiwert(double h0_mm) {
  if (h0_mm <= 100.0) return 1.0;
  if (h0_mm <= 200.0) return Calc_Zweipunkt_Interpolation(100.0, 1.0, 200.0, 0.85, h0_mm);
  if (h0_mm <= 300.0) return Calc_Zweipunkt_Interpolation(200.0, 0.85, 300.0, 0.75, h0_mm);
  if (h0_mm <= 500.0) return Calc_Zweipunkt_Interpolation(300.0, 0.75, 500.0, 0.70, h0_mm);
  return 0.70;
}

// The result is 1 at 28 days and is not capped afterwards. For group N, 7 days give exp(-0.25),
// about 0.78, and very long times approach exp(0.25), about 1.28.
double Get_Beta_cc(int norm, int cement_class, double t_d) {
  if (t_d <= 0.0) return 0.0;
  // Outside norm 4 the cement class has no influence; s is fixed at the value of group R.
  const double s = norm == 4 ? Werte(cement_class).s : 0.2;
  return std::exp(s * (1.0 - std::sqrt(28.0 / t_d)));
}

double Calc_Kriechzahl(int norm, double RH_prozent, int cement_class, double h0_mm, double t0_d,
                       double t_d, double fcm, FILE* doc) {
  // The times are by-value parameters, so the clamping changes only the local copies.
  Zeiten_begrenzen(&t0_d, &t_d);
  // Must precede Calc_phi_RH, which divides by the cube root of h0. This early exit writes no
  // protocol even if doc is given.
  if (h0_mm <= kNull) return 0.0;
  // EN 1992-1-1 B.1 (B.8c): the factors α1 to α3 apply above fcm = 35 N/mm²
  // only; β(fcm) always takes the real fcm.
  double r = fcm > kNull ? 35.0 / fcm : 0.0;
  // For other norms the ratio stays above 1 at low strength: fcm = 28 gives r = 1.25 and alpha1 of
  // about 1.17, where norm 4 uses 1. An fcm near zero keeps r = 0, and the coefficient ends up 0.
  if (norm == 4 && fcm > kNull && fcm <= 35.0) r = 1.0;
  const double alpha1 = std::pow(r, 0.7);
  const double alpha2 = std::pow(r, 0.2);
  const double alpha3 = std::pow(r, 0.5);
  const Zementwerte& z = Werte(cement_class);

  const double phi_RH = Calc_phi_RH(RH_prozent, h0_mm, alpha1, alpha2);
  const double beta_fcm = Calc_beta_fcm(fcm);
  const double t0_eff = Calc_t0_eff(t0_d, z.alpha);
  const double beta_t0 = Calc_beta_t0(t0_eff);
  const double beta_H = Calc_beta_H(RH_prozent, h0_mm, alpha3);
  // The duration uses the real t0; the cement-adjusted age enters beta_t0 only. With t equal to
  // t0, beta_c and therefore the coefficient are 0.
  const double dt = t_d - t0_d;
  const double beta_c = Calc_beta_c(dt, beta_H);
  const double phi0 = phi_RH * beta_fcm * beta_t0;
  const double phi = phi0 * beta_c;

  // The protocol only reports values already calculated and does not affect the result. The
  // arguments must follow the order of the placeholders, including one p for each multiplication
  // dot. The stream stays open for the caller.
  if (doc != nullptr) {
    const char* p = kPunkt;
    Protokoll_Kopf(doc, "╬_Kriechzahl╬r", t_d, ": ┌╬\\ý╬r", " zum Zeitpunkt t = %.0lf h: ┌╬\\t╬r");
    Write_Doc_Text(doc,
                   " = ┌╬\\0╬r%s╗╬\\c╬r = %.3lf  mit  ┌╬\\0╬r = ┌╬\\RH╬r%s╗╬\\fcm╬r%s╗╬\\t0╬r = %.3lf, "
                   "┌╬\\RH╬r = (1+(1-RH/100)/(0.1%sh╬\\0╬r/100)╬/1/3╬r%s║╬\\1╬r)%s║╬\\2╬r = %.3lf,\n",
                   p, phi, p, p, phi0, p, p, p, phi_RH);
    Write_Doc_Text(doc,
                   "  ╗╬\\fcm╬r = 16.76/f╬\\cm╬r╬/1/2╬r = %.3lf, ╗╬\\t0╬r = 1/(0.1+t╬\\0,eff╬r╬/0.2╬r) = %.3lf, "
                   "t╬\\0,eff╬r = t╬\\0╬r%s(9/(2+t╬\\0╬r╬/1.2╬r)+1)╬/║╬r = %.1lf d ‗ 0.5 d,\n",
                   beta_fcm, beta_t0, p, t0_eff);
    Write_Doc_Text(doc,
                   "  ║ = %.0lf für Zementgruppe %s, ║╬\\1╬r = f╬\\cm╬r╬/0.7╬r = %.2lf, ║╬\\2╬r = f╬\\cm╬r╬/0.2╬r = %.2lf",
                   z.alpha, Gruppe_Text(cement_class), alpha1, alpha2);
    Write_Doc_Text(doc, ", ╗╬\\c╬r = (út/(╗╬\\H╬r+út)╬/0.3╬r = %.3lf,\n", beta_c);
    Write_Doc_Text(doc, "  út = t-t╬\\0╬r = ");
    Write_Doc_Text(doc, Tage_Format(dt, false), dt);
    Write_Doc_Text(doc,
                   ", ╗╬\\H╬r = 150%s(1+(1.2%sRH/100)╬/18╬r%sh╬\\0╬r/100+250%s║╬\\3╬r) = %.0lf ¾ 1500%s║╬\\3╬r, "
                   "║╬\\3╬r = f╬\\cm╬r╬/0.5╬r = %.2lf\n",
                   p, p, p, p, beta_H, p, alpha3);
  }
  return phi;
}

// fck is used only in the norm 4 branch; the other branch takes both shrinkage parts from fcm.
double Calc_Schwindmass(int norm, double RH_prozent, int cement_class, double h0_mm, double ts_d,
                        double t_d, double fcm, double fck, FILE* doc) {
  Zeiten_begrenzen(&ts_d, &t_d);
  if (h0_mm <= kNull) return 0.0;
  const Zementwerte& z = Werte(cement_class);
  const double dt = t_d - ts_d;
  // Autogenous shrinkage depends on the concrete age t, not on the drying time dt, so it is
  // present even when t equals ts and the drying part is 0.
  const double beta_as = Calc_beta_as(t_d);
  double eps_ca = 0.0;  // ‰, positive for shortening
  double eps_cd = 0.0;

  if (norm == 4) {
    const double beta_RH = Calc_beta_RH(RH_prozent);
    const double beta_ds = Calc_beta_ds_EC(dt, h0_mm);
    const double kh = Get_kh_Beiwert(h0_mm);
    // Negative for fck below 10, which the summation below drops. Example: fck = 30 gives 50·10⁻⁶,
    // or 0.05 ‰ after scaling.
    const double eps_ca_inf = Calc_eps_ca_unendlich(fck);
    eps_ca = eps_ca_inf * beta_as * 1000.0;
    const double eps_cd0 = Calc_eps_cd0_EC(z.alpha_ds1, z.alpha_ds2_EC, fcm, beta_RH);
    eps_cd = eps_cd0 * beta_ds * kh * 1000.0;
    // Each part counts only above 0.001 ‰, so a negative part, such as drying at RH above 100,
    // cannot reduce the other. The minus sign turns the positive shortenings into the negative
    // strain the caller receives.
    const double eps_cs = -((eps_ca > kNull ? eps_ca : 0.0) + (eps_cd > kNull ? eps_cd : 0.0));
    if (doc != nullptr) {
      const char* p = kPunkt;
      Protokoll_Kopf(doc, "╬_Schwindmaß╬r", t_d, ": ¥╬\\cs╬r", " zum Zeitpunkt t = %.0lf h: ¥╬\\cst╬r");
      Write_Doc_Text(doc, " = -(¥╬\\cas╬r+¥╬\\cds╬r) = %.3lfë  wobei\n", eps_cs);
      Write_Doc_Text(doc,
                     "  autogenes Schwinden: ¥╬\\cas╬r = ¥╬\\cas,0╬r%s╗╬\\as╬r = %.3lfë  mit  ¥╬\\cas,0╬r = "
                     "2.5%s(f╬\\ck╬r-10) = %.3lfë, ╗╬\\as╬r = 1-e╬/-0.2%s╬/t╬/1/2╬r = %.3lf\n",
                     p, eps_ca, p, eps_ca_inf * 1000.0, p, beta_as);
      Write_Doc_Text(doc,
                     "  Trocknungsschwinden: ¥╬\\cds╬r = ¥╬\\cds,0╬r%s╗╬\\ds╬r%sk╬\\h╬r = %.3lfë  mit  "
                     "¥╬\\cds,0╬r = 0.85%s((220+110%s║╬\\ds1╬r)%se╬/-║╬\\ds2╬r%s╬/f╬\\cm╬r╬//10╬r)%s╗╬\\RH╬r = "
                     "%.3lfë,\n",
                     p, p, eps_cd, p, p, p, p, p, eps_cd0 * 1000.0);
      Write_Doc_Text(doc,
                     "    k╬\\h╬r = %.2lf für h╬\\0╬r = %.1lf cm, ║╬\\ds1╬r = %.1lf und ║╬\\ds2╬r = %.2lf für "
                     "Zementgruppe %s,\n",
                     kh, h0_mm / 10.0, z.alpha_ds1, z.alpha_ds2_EC, Gruppe_Text(cement_class));
      Write_Doc_Text(doc,
                     "    ╗╬\\RH╬r = 1.55%s(1-(RH/100)╬/3╬r) = %.3lf für RH = %.0lf%%, ╗╬\\ds╬r = "
                     "út/(út+0.04%s(h╬\\0╬r╬/3╬r)╬/1/2╬r) = %.3lf, út = t-t╬\\s╬r = ",
                     p, beta_RH, RH_prozent, p, beta_ds);
      Write_Doc_Text(doc, Tage_Format(dt, true), dt);
    }
    return eps_cs;
  }

  // DIN 1045-1 (no kh in this form; no protocol).
  eps_ca = Calc_eps_cas0_DIN(z.alpha_as_DIN, fcm) * beta_as * 1000.0;
  // Example for group N and fcm = 38: 660 · exp(-0.456) · 10⁻⁶, about 418·10⁻⁶. The norm 4
  // counterpart applies a further 0.85.
  const double eps_cds0 = Calc_eps_cds0_DIN(z.alpha_ds1, z.alpha_ds2_DIN, fcm);
  const double beta_s1 = Calc_beta_s1_DIN(fcm);
  const double beta_RH = 99.0 * beta_s1 > RH_prozent ? Calc_beta_RH(RH_prozent) : 0.25;
  eps_cd = eps_cds0 * beta_RH * Calc_beta_ds_DIN(dt, h0_mm) * 1000.0;
  // Same threshold and sign convention as in the norm 4 branch, so callers can treat both results
  // alike.
  return -((eps_ca > kNull ? eps_ca : 0.0) + (eps_cd > kNull ? eps_cd : 0.0));
}

}  // namespace kuvo
