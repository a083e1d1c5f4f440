// Concrete material laws: mean strength, parabola exponent, the strains of
// the parabola-rectangle, nonlinear and bilinear laws, mean tensile strength,
// moduli, the factor k of the nonlinear law, the minimum effective tensile
// strength of the crack checks and the tension modulus.
//
// Variant 4 evaluates EN 1992-1-1:2004 Table 3.1 (normal concrete) and
// Table 11.3.1 (lightweight concrete, η1 = 0.4 + 0.6·ρ/2200); variants 1 and 3
// read DIN 1045-1 Table 9 (and the ÖNORM B 4700 rows); variant 0 the old
// grades of DIN 1045 (7.88).
#include <algorithm>
#include <cmath>

#include "concrete/materials/stbmat.h"
#include "concrete/materials/stbmat_tables.h"

namespace kuvo {

using namespace stbmat;

namespace {

constexpr double kLeicht_Grenze = 2001.0;  // a density below marks lightweight concrete

int Norm_Variante(int variant) { return variant < 0 ? 4 : variant; }

bool Ist_Leicht(double rohdichte) { return rohdichte < kLeicht_Grenze; }

// Row 0-24 of the law tables for a grade index 5 and above (free grades by
// their strength); -1 for the old grades.
int Tabellenzeile(int index, double fck) {
  if (index >= 5 && index < kBeton_Frei) return index - 5;
  if (index >= kBeton_Frei) return Get_Beton_Tabellenindex(fck);
  return -1;
}

double Alte_Nennfestigkeit(int index) {
  return (index >= 0 && index < 5) ? kAlt_Nennfestigkeit[index] : 0.0;
}

// ((90 - fck)/100)^4, the term of n, εcu2 and εcu3 in Table 3.1.
double Term_90(double fck) { return std::pow((90.0 - fck) / 100.0, 4); }

}  // namespace

double Calc_Beton_eta1(double rohdichte) {
  return 0.4 + 0.6 * rohdichte / kRohdichte_Normal;  // EN 1992-1-1 Eq. (11.1)
}

int Get_Beton_Tabellenindex(double fck) {
  for (int row = 0; row < 24; ++row)
    if (std::fabs(kFck[row] - fck) < 0.001) return row;
  for (int row = 0; row <= 24; ++row)
    if (kFck[row] + 0.1 > fck) return row;
  return 24;
}

double Calc_Beton_fcm(int variant, double fck, double rohdichte) {
  variant = Norm_Variante(variant);
  if (fck < 12.0) return fck;
  if (variant == 0) return fck + 5.0;  // DIN 1045 (7.88): series strength βWS = βWN + 5
  if (variant == 4 && Ist_Leicht(rohdichte) && fck < 20.0) {
    const double d = fck - 12.0;
    return fck + 5.0 + d / 8.0 + d * d / 32.0;
  }
  return fck + 8.0;  // EN 1992-1-1 Table 3.1: fcm = fck + 8
}

double Calc_Beton_n(int variant, int index, double fck) {
  variant = Norm_Variante(variant);
  if (variant == 0) return 2.0;
  if (variant == 4) {
    // EN 1992-1-1 Table 3.1: n = 1.4 + 23.4·((90 - fck)/100)^4 for fck >= 50
    if (fck <= 50.0) return 2.0;
    return std::max(1.4 + 23.4 * Term_90(fck), 1.4);
  }
  const int row = Tabellenzeile(index, fck);
  return row < 0 ? 2.0 : kN[row];
}

double Calc_Beton_eps_c2(int variant, int index, double fck, double rohdichte, double* eps_cu2) {
  variant = Norm_Variante(variant);
  double c2 = -2.0, cu2 = -3.5;
  if (variant == 4) {
    // EN 1992-1-1 Table 3.1: εc2 = 2.0 + 0.085·(fck - 50)^0.53 ‰ (at most 2.6),
    // εcu2 = 2.6 + 35·((90 - fck)/100)^4 ‰; Table 11.3.1: εlcu2 = εcu2·η1.
    double a = 2.0, u = 3.5;
    if (fck > 50.0) {
      a = std::min(2.0 + 0.085 * std::pow(fck - 50.0, 0.53), 2.6);
      u = 2.6 + 35.0 * Term_90(fck);
    }
    if (Ist_Leicht(rohdichte)) u *= Calc_Beton_eta1(rohdichte);
    u = std::max(u, a);
    c2 = -a;
    cu2 = -u;
  } else if (variant != 0) {
    const int row = Tabellenzeile(index, fck);
    if (row >= 0) {
      c2 = kEps_c2[row];
      cu2 = kEps_cu2[row];
    }
    if (Ist_Leicht(rohdichte)) cu2 = std::max(cu2, -3.5 * Calc_Beton_eta1(rohdichte));
  }
  if (eps_cu2 != nullptr) *eps_cu2 = cu2;
  return c2;
}

double Calc_Beton_eps_c1(int variant, int index, double fck, double rohdichte, double* eps_c1u) {
  variant = Norm_Variante(variant);
  double c1 = -2.0, c1u = -3.5;
  if (variant != 0) {
    const double fcm = Calc_Beton_fcm(variant, fck, rohdichte);
    const double ecm = Ist_Leicht(rohdichte) ? Calc_Beton_Ecm(variant, index, fck, rohdichte, nullptr) : 0.0;
    if (Ist_Leicht(rohdichte) && ecm > 0.0) {
      // EN 1992-1-1 Table 11.3.1: εlc1 = k·flcm/(Elci·η_E), taken as fcm/Ecm
      c1 = c1u = -1000.0 * fcm / ecm;
    } else if (variant == 4) {
      // EN 1992-1-1 Table 3.1: εc1 = 0.7·fcm^0.31 ‰ (at most 2.8),
      // εcu1 = 2.8 + 27·((98 - fcm)/100)^4 ‰ for fck >= 50
      const double a = std::min(0.7 * std::pow(std::max(fcm, 0.0), 0.31), 2.8);
      double u = fck <= 50.0 ? 3.5 : 2.8 + 27.0 * std::pow((98.0 - fcm) / 100.0, 4);
      u = std::max(u, a);
      c1 = -a;
      c1u = -u;
    } else {
      const int row = Tabellenzeile(index, fck);
      if (row >= 0) {
        c1 = kEps_c1[row];
        c1u = kEps_c1u[row];
      }
    }
  }
  if (eps_c1u != nullptr) *eps_c1u = c1u;
  return c1;
}

double Calc_Beton_eps_c3(int variant, int index, double fck, double rohdichte, double* eps_cu3) {
  variant = Norm_Variante(variant);
  double c3 = -1.35, cu3 = -3.5;
  if (variant == 4) {
    // EN 1992-1-1 Table 3.1: εc3 = 1.75 + 0.55·(fck - 50)/40 ‰ (at most 2.4 here),
    // εcu3 = 2.6 + 35·((90 - fck)/100)^4 ‰; Table 11.3.1: εlcu3 = εcu3·η1.
    double a = 1.75, u = 3.5;
    if (fck > 50.0) {
      a = std::min(1.75 + 0.55 * (fck - 50.0) / 40.0, 2.4);
      u = 2.6 + 35.0 * Term_90(fck);
    }
    if (Ist_Leicht(rohdichte)) u *= Calc_Beton_eta1(rohdichte);
    u = std::max(u, a);
    c3 = -a;
    cu3 = -u;
  } else if (variant != 0) {
    const int row = Tabellenzeile(index, fck);
    if (row >= 0) {
      c3 = kEps_c3[row];
      cu3 = kEps_cu3[row];
    }
    if (Ist_Leicht(rohdichte)) cu3 = std::max(cu3, -3.5 * Calc_Beton_eta1(rohdichte));
  }
  if (eps_cu3 != nullptr) *eps_cu3 = cu3;
  return c3;
}

double Calc_Beton_fctm(int variant, int index, double fck, double rohdichte, double preset) {
  variant = Norm_Variante(variant);
  double fctm = preset;
  const bool alt = index >= 0 && index < 5;
  if (variant == 0) {
    // DIN 1045 (7.88): βZ = 0.25·βWN^(2/3)
    if (alt) fctm = 0.25 * std::pow(Alte_Nennfestigkeit(index), 2.0 / 3.0);
  } else if (variant == 3 && index < kBeton_Frei) {
    if (alt) fctm = 0.25 * std::pow(Alte_Nennfestigkeit(index), 2.0 / 3.0);
    else if (index >= 5) fctm = kFctm[index - 5];
  } else if (fck <= 0.0) {
    fctm = 0.0;
  } else if (fck < 54.9) {
    fctm = 0.3 * std::pow(fck, 2.0 / 3.0);  // EN 1992-1-1 Table 3.1, ≤ C50/60
  } else {
    // EN 1992-1-1 Table 3.1, > C50/60: fctm = 2.12·ln(1 + fcm/10)
    fctm = 2.12 * std::log(1.0 + Calc_Beton_fcm(variant, fck, rohdichte) / 10.0);
  }
  if (Ist_Leicht(rohdichte)) fctm *= Calc_Beton_eta1(rohdichte);  // Table 11.3.1: flctm = fctm·η1
  return fctm;
}

double Get_Beton_alpha_i(int variant, double fcm) {
  variant = Norm_Variante(variant);
  if (variant == 1) return std::clamp(0.8 + 0.2 * fcm / 88.0, 0.8, 1.0);  // DIN 1045-1 Eq. (65)
  if (variant == 4) return 1.0 / 1.05;  // EN 1992-1-1 3.1.5: k = 1.05·Ecm·εc1/fcm
  return 1.0;
}

double Calc_Beton_Ecm(int variant, int index, double fck, double rohdichte, double* second) {
  variant = Norm_Variante(variant);
  const double fcm = Calc_Beton_fcm(variant, fck, kRohdichte_Normal);
  const bool alt = index >= 0 && index < 5;
  double ecm = 0.0, zweit = 0.0;
  if (variant == 0) {
    if (alt) ecm = zweit = kAlt_Modul[index];
  } else if (variant == 3) {
    if (alt) ecm = kAlt_Modul[index];
    else if (index >= 5 && index < kBeton_Frei) ecm = kEcm[index - 5];
    else if (fcm > 0.0) ecm = 22000.0 * std::pow(fcm / 10.0, 0.3);
    zweit = ecm;
  } else if (fcm > 0.0) {
    const double eta_E = (rohdichte / kRohdichte_Normal) * (rohdichte / kRohdichte_Normal);  // Eq. (11.2)
    const double alpha_i = Get_Beton_alpha_i(variant, fcm);
    if (variant == 4) {
      ecm = 22000.0 * std::pow(fcm / 10.0, 0.3) * eta_E;  // EN 1992-1-1 Table 3.1
      zweit = ecm / alpha_i;
    } else {
      zweit = 9500.0 * std::cbrt(fcm) * eta_E;  // DIN 1045-1 Eq. (64): Ec0m
      ecm = alpha_i * zweit;                    // DIN 1045-1 Eq. (65): Ecm = αi·Ec0m
    }
  }
  if (second != nullptr) *second = zweit;
  return ecm;
}

double Calc_Beton_k_Faktor(int variant, double fc, double Ecm, double eps_c1) {
  const double r = Get_Beton_alpha_i(variant, fc);
  // EN 1992-1-1 Eq. (3.14): k = 1.05·Ecm·|εc1|/fcm; DIN 1045-1 Eq. (63)
  if (fc <= 0.0) return 1.0 / r;
  return std::max(-Ecm * eps_c1 / (1000.0 * r * fc), 1.0 / r);
}

double Get_fct_eff_Min(int variant, int leicht) {
  if (variant == 0) return 0.25 * std::pow(35.0, 2.0 / 3.0);
  return leicht ? 2.5 : 3.0;  // DIN 1045-1 11.2.2 (5): fct,eff at least 3.0 (LC 2.5)
}

double Calc_Ect_R(double fct, double /*unused*/) {
  return 40000.0 * (1.0 - std::exp(-fct / 2.7));
}

}  // namespace kuvo
