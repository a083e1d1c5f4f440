// Characteristic embedding strength f_h,k of the two members of a
// dowel-type fastener joint (EN 1995-1-1 8.3.1, 8.5.1, 8.6; DIN 1052 12.3,
// 12.5; EN 1995-1-1 8.3.1.3 for panels; the approvals of Kerto and
// gypsum fibre boards).
#include <cmath>

#include "timber/fasteners/vm_kernel.h"

namespace kuvo::timber {

// EN 1995-1-1 eq. (8.15) and (8.16): nails in timber.
double Calc_fhk_Holz_Nagel(double d, double rho, int vorgebohrt) {
  if (vorgebohrt != 0) return 0.082 * (1.0 - 0.01 * d) * rho;
  return 0.082 * rho * std::pow(d, -0.3);
}

// EN 1995-1-1 eq. (8.20) and (8.21): nails in plywood.
double Calc_fhk_Sperrholz_Nagel(double d, double rho, int vorgebohrt) {
  if (vorgebohrt != 0) return 0.11 * (1.0 - 0.01 * d) * rho;
  return 0.11 * rho * std::pow(d, -0.3);
}

// EN 1995-1-1 eq. (8.22): nails in OSB and particleboard; predrilled the
// bolt formula (8.36).
double Calc_fhk_Spanplatte_Nagel(double d, double t, int vorgebohrt) {
  if (vorgebohrt != 0) return 50.0 * std::pow(d, -0.6) * std::pow(t, 0.2);
  return 65.0 * std::pow(d, -0.7) * std::pow(t, 0.1);
}

// DIN 1052 eq. (G.x) / DIN EN 1995-1-1/NA: hardboard.
double Calc_fhk_Faserplatte(double d, double t) {
  return 30.0 * std::pow(d, -0.3) * std::pow(t, 0.6);
}

// DIN 1052 12.5 / DIN EN 1995-1-1/NA: gypsum plasterboard.
double Calc_fhk_Gipskarton(double d, double t) {
  return 3.9 * std::pow(d, -0.6) * std::pow(t, 0.7);
}

// Gypsum fibre boards after their approval.
double Calc_fhk_Fermacell(double d, double t) {
  return 7.0 * std::pow(d, -0.7) * std::pow(t, 0.9);
}

// EN 1995-1-1 eq. (8.32): bolts and dowels in timber.
double Calc_fh0k_Bolzen(double d, double rho) { return 0.082 * (1.0 - 0.01 * d) * rho; }

// EN 1995-1-1 eq. (8.36): bolts in plywood.
double Calc_fh0k_Sperrholz_Bolzen(double d, double rho) {
  return 0.11 * (1.0 - 0.01 * d) * rho;
}

// EN 1995-1-1 eq. (8.37): bolts in OSB and particleboard.
double Calc_fh0k_Spanplatte_Bolzen(double d, double t) {
  return 50.0 * std::pow(d, -0.6) * std::pow(t, 0.2);
}

// Kerto LVL after its approval.
double Calc_fh0k_Kerto(double d) { return 37.0 * (1.0 - 0.01 * d); }

// EN 1995-1-1 eq. (8.31): f_h,α,k = f_h,0,k / (k90 sin²α + cos²α).
double Calc_fhak(double fh0k, double alpha, double k90) {
  const double s = std::sin(alpha), c = std::cos(alpha);
  return fh0k / (k90 * s * s + c * c);
}

// EN 1995-1-1 eq. (8.33): k90 by the kind of timber. DIN 1052 12.3(4):
// k90 = 1 for d ≤ 8 mm.
double Get_k90(const Holz_Regeln& regeln, double d, int material) {
  if (!regeln.EC_Modus() && d <= 8.0) return 1.0;
  switch (material) {
    case 0: case 2: case 3: case -10:
      return 1.35 + 0.015 * d;
    case 1: case 17:
      return 0.90 + 0.015 * d;
    case -13: case -12: case -11: case 10: case 11: case 13: case 18: case 19:
      return 1.30 + 0.015 * d;
    default:
      return 0.0;
  }
}

namespace {

bool Is_Blech(int m) { return Is_Metallblech(m) != 0; }
bool Is_Frei(int m, int g) { return m == 14 || m == -999 || g == -999; }

struct Glied {
  double alpha, t, rho;
  int material, guete;
};

// Nail path of one member with its own material (different materials).
double Nagel_Einzeln(const Holz_Regeln& regeln, double d, int p, const Glied& g, int& meldung) {
  switch (g.material) {
    case 0: case 1: case 2: case 3: case 18:
      return Calc_fhk_Holz_Nagel(d, g.rho, p);
    case 17: {
      double f = Calc_fhk_Holz_Nagel(d, g.rho, p);
      if (g.guete == 1 && d > 7.9) f *= 0.8;
      return f;
    }
    case -13: case -12: case -11: case 19: {
      double f = Calc_fhk_Holz_Nagel(d, g.rho, p);
      if (Is_Steico_Traeger(g.material) && g.guete != 0 && g.t < 3.1) f /= 3.0;
      if (p != 0) f *= 0.8;
      return f;
    }
    case 10: case 11:
      if (!regeln.EC_Modus() && d <= 8.0) meldung = 1008;
      return Calc_fhak(Calc_fh0k_Kerto(d), g.alpha, Get_k90(regeln, d, g.material));
    case 6: return Calc_fhk_Sperrholz_Nagel(d, g.rho, p);
    case 4: case 7: return Calc_fhk_Spanplatte_Nagel(d, g.t, p);
    case 8: return Calc_fhk_Faserplatte(d, g.t);
    case 5: return Calc_fhk_Gipskarton(d, g.t);
    case 9: return Calc_fhk_Fermacell(d, g.t);
    default: return 0.0;
  }
}

// Dowel path of one member; grenze_d the bound of the DIN k90 = 1 rule.
double Stabduebel_Einzeln(const Holz_Regeln& regeln, double d, const Glied& g, double grenze_d, int& meldung) {
  switch (g.material) {
    case -13: case -12: case -11: case 0: case 1: case 2: case 3: case 17: case 18: case 19:
    case 10: case 11: {
      double k90 = Get_k90(regeln, d, g.material);
      if (!regeln.EC_Modus() && d <= grenze_d) {
        k90 = 1.0;
        meldung = 1008;
      }
      const double f0 = (g.material == 10 || g.material == 11) ? Calc_fh0k_Kerto(d)
                                                                 : Calc_fh0k_Bolzen(d, g.rho);
      return Calc_fhak(f0, g.alpha, k90);
    }
    case 6: return Calc_fh0k_Sperrholz_Bolzen(d, g.rho);
    case 4: case 7: return Calc_fh0k_Spanplatte_Bolzen(d, g.t);
    case 9: return Calc_fhk_Fermacell(d, g.t);
    default: return 0.0;
  }
}

}  // namespace

int Calc_Lochleibungsfestigkeit(const Holz_Regeln& regeln, double* fh1_out, double* fh2_out, double d, int typ,
                                int vorgebohrt, double alpha1, double alpha2, double t1,
                                double t2, double rho1, double rho2, int material1, int material2,
                                int guete1, int guete2, const VM_Lochleibungsansatz* ansatz1,
                                const VM_Lochleibungsansatz* ansatz2) {
  double fh1 = 0.0, fh2 = 0.0;
  int meldung = 0;
  int p = vorgebohrt;
  int T = typ;
  const Glied g1{alpha1, t1, rho1, material1, guete1};
  const Glied g2{alpha2, t2, rho2, material2, guete2};

  // Screws of large diameter act as dowels (EN 1995-1-1 8.7.1(4); DIN 1052
  // 12.6(2)): from 8 mm predrilled; with the annex plain screws over 6 mm.
  if (d >= 8.0 && Is_Schraube(T)) p = 1;
  if (d > 8.01 && p != 0 && (Is_Schraube(T) || Is_SPAX_Schraube(T) || Is_ASSY_Schraube(T)))
    T = VMT_Stabduebel;
  if (regeln.EC_Modus() && d > 6.01 && Is_Schraube(T)) T = VMT_Stabduebel;

  const bool nagelweg = Is_Nagel(T) || Is_Schraube(T) || Is_SPAX_Schraube(T) ||
                        Is_ASSY_Schraube(T) || T == VMT_Klammer;
  if (nagelweg) {
    if (Is_Vollholz(material1) && Is_Vollholz(material2)) {
      fh1 = fh2 = Calc_fhk_Holz_Nagel(d, std::fmin(rho1, rho2), p);
    } else if (material1 == material2) {
      // One embedding strength for both members of one material, from the
      // smaller density (as between solid timber): members of two grades
      // (GL32h on GL24h, plywood of two classes) never lend the weaker one
      // the denser one's strength.
      const double rho = std::fmin(rho1, rho2);
      switch (material1) {
        case 2: case 3: case 18:
          fh1 = fh2 = Calc_fhk_Holz_Nagel(d, rho, p);
          break;
        case 17:
          fh1 = fh2 = Calc_fhk_Holz_Nagel(d, rho, p);
          // Laid on edge ("hochkant", grade 1) either member bears less.
          if ((guete1 == 1 || guete2 == 1) && d > 7.9) {
            fh1 *= 0.8;
            fh2 *= 0.8;
          }
          break;
        case -13: case -12: case -11: case 19: {
          const double f = Calc_fhk_Holz_Nagel(d, rho, p);
          fh1 = fh2 = f;
          if (Is_Steico_Traeger(material1) && guete1 != 0 && t1 < 3.1) fh1 = f / 3.0;
          if (Is_Steico_Traeger(material2) && guete2 != 0 && t2 < 3.1) fh2 = f / 3.0;
          if (p != 0) {
            fh1 *= 0.8;
            fh2 *= 0.8;
          }
          break;
        }
        case 10: case 11: {
          const double k90 = Get_k90(regeln, d, material1);
          const double f0 = Calc_fh0k_Kerto(d);
          fh1 = Calc_fhak(f0, alpha1, k90);
          fh2 = Calc_fhak(f0, alpha2, k90);
          if (!regeln.EC_Modus() && d <= 8.0) meldung = 1008;
          break;
        }
        case 6:
          fh1 = fh2 = Calc_fhk_Sperrholz_Nagel(d, rho, p);
          break;
        case 4: case 7:
          fh1 = Calc_fhk_Spanplatte_Nagel(d, t1, p);
          fh2 = Calc_fhk_Spanplatte_Nagel(d, t2, p);
          break;
        case 8:
          fh1 = Calc_fhk_Faserplatte(d, t1);
          fh2 = Calc_fhk_Faserplatte(d, t2);
          break;
        case 5:
          fh1 = Calc_fhk_Gipskarton(d, t1);
          fh2 = Calc_fhk_Gipskarton(d, t2);
          break;
        case 9:
          fh1 = Calc_fhk_Fermacell(d, t1);
          fh2 = Calc_fhk_Fermacell(d, t2);
          break;
        default:
          break;
      }
    } else {
      fh2 = Nagel_Einzeln(regeln, d, p, g2, meldung);
      if (Is_Blech(material1)) fh1 = fh2;
      else fh1 = Nagel_Einzeln(regeln, d, p, g1, meldung);
    }
  } else {
    fh2 = Stabduebel_Einzeln(regeln, d, g2, 8.00001, meldung);
    if (Is_Blech(material1)) fh1 = fh2;
    else fh1 = Stabduebel_Einzeln(regeln, d, g1, 8.0, meldung);
    if (Is_Blech(material2)) fh2 = fh1;
  }

  // User-defined law of a free material: f_h,k = c0 · d^c1 · t^c2 · ρ^c3.
  if (ansatz1 != nullptr && ansatz1->Aktiv != 0 && Is_Frei(material1, guete1))
    fh1 = ansatz1->c0 * std::pow(d, ansatz1->c1) * std::pow(t1, ansatz1->c2) *
          std::pow(rho1, ansatz1->c3);
  if (ansatz2 != nullptr && ansatz2->Aktiv != 0 && Is_Frei(material2, guete2))
    fh2 = ansatz2->c0 * std::pow(d, ansatz2->c1) * std::pow(t2, ansatz2->c2) *
          std::pow(rho2, ansatz2->c3);

  if (!Is_Blech(material1) && !(fh1 > 0.001)) meldung = 158;
  if (!Is_Blech(material2) && !(fh2 > 0.001)) meldung = 159;

  if (fh1_out != nullptr) *fh1_out = fh1;
  if (fh2_out != nullptr) *fh2_out = fh2;
  return meldung;
}

int Calc_Lochleibung_Skaliert(const Holz_Regeln& regeln, double a1, double a2, double b1, double b2, double* fh1,
                              double* fh2, double d, int typ, int vorgebohrt, double alpha1,
                              double alpha2, double t1, double t2, double rho1, double rho2,
                              int material1, int material2, int guete1, int guete2,
                              const VM_Lochleibungsansatz* ansatz1,
                              const VM_Lochleibungsansatz* ansatz2) {
  const int meldung =
      Calc_Lochleibungsfestigkeit(regeln, fh1, fh2, d, typ, vorgebohrt, alpha1, alpha2, t1, t2, rho1,
                                  rho2, material1, material2, guete1, guete2, ansatz1, ansatz2);
  if (fh1 != nullptr) *fh1 = a1 != 0.0 ? *fh1 * b1 / a1 : 0.0;
  if (fh2 != nullptr) *fh2 = a2 != 0.0 ? *fh2 * b2 / a2 : 0.0;
  return meldung;
}

}  // namespace kuvo::timber
