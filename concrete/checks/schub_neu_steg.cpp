// Shear design of the web after the partial-safety codes: strut angle,
// strut capacity V_Rd,max, resistance without shear reinforcement V_Rd,c,
// stirrups and minimum stirrups (EN 1992-1-1 6.2.2, 6.2.3, 9.2.2; DIN 1045-1
// 10.3; ÖNORM B 4700 2.4.8).
#include <algorithm>
#include <cmath>

#include "common/ttool.h"
#include "concrete/checks/schub_neu.h"

namespace kuvo::schub {

namespace {

// DIN 1045-1 Eq. (73): concrete share of the truss,
// V_Rd,c = 0.24·η1·fck^(1/3)·(1 + 1.2·σcd/fcd)·b·z ≥ 0.
double V_c_Fachwerk(const Neu_Lauf& L) {
  const double v = 0.24 * L.eta1 * std::cbrt(L.fck) * (1.0 + 1.2 * L.sigma_cd / L.fcd) * L.t * L.z;
  return std::max(v, 0.0);
}

// DIN 1045-1 Eq. (72): cot θ = (1.2 − 1.4·σcd/fcd)/(1 − V_Rd,c/V_Ed).
double Cot_Theta_DIN(const Neu_Lauf& L, double V_c, double V_Ed) {
  return (1.2 - 1.4 * L.sigma_cd / L.fcd) / (1.0 - V_c / V_Ed);
}

// Code value of cot θ.
double Cot_Code(Neu_Lauf& L) {
  Schub_Torsion_Daten* r = L.r;
  if (L.oe) {
    // ÖNORM B 4700 2.4.8.3: limits of cot θ by the steel stress of the
    // tension reinforcement.
    const double s = r->sigma_s;
    if (std::fabs(s) < 0.001 || s > L.fyd - 0.001 || L.T > 0.001) {
      L.cot_min = 0.625;
      L.cot_max = 5.0 / 3.0;
    } else if (s >= 0.001) {
      Calc_Linear_Interpolation(0.0, 0.4, L.fyd, 0.6, s, &L.cot_min);
      Calc_Linear_Interpolation(0.0, 2.5, L.fyd, 1.6, s, &L.cot_max);
    } else {
      L.cot_min = 0.4;
      L.cot_max = 2.5;
    }
    return L.cot_max;
  }
  if (L.en && !L.deutsch) {
    if (L.zug) {
      L.F |= kSchub_Bit4;
      return L.cot_min;
    }
    return L.cot_max;
  }
  if (L.V_TV <= 0.001 || L.V_w >= 0.001) {
    const double V_c = V_c_Fachwerk(L);
    if (L.V_TV < 0.001 || L.V_TV - 0.001 < V_c) {
      if (L.zug) {
        L.F |= kSchub_Bit4;
        return L.cot_min;
      }
      return L.cot_max;
    }
    return std::clamp(Cot_Theta_DIN(L, V_c, L.V_TV), L.cot_min, L.cot_max);
  }
  return 1.0;  // pure torsion
}

double Nu_Formel(double wert, int form, double fck) {
  // EN 1992-1-1 Eq. (6.6N): ν = 0.6·(1 − fck/250), or the annex value itself.
  return form == kEC2_Wert ? wert : wert * (1.0 - fck / 250.0);
}

// EN 1992-1-1 Eq. (6.2a)/(6.2b) with the lower bound: V_Rd,c (N) for the
// ratio ρl.
double V_Rdc_gerissen(Neu_Lauf& L, double rho_l, double k) {
  if (L.oe) {
    // ÖNORM B 4700 Eq. (2.4.8): V_Rd1 = (τRd·(1.2 + 40·ρl) − 0.15·σcd)·b·d.
    return (L.tau_Rd * (1.2 + 40.0 * rho_l) - 0.15 * L.sigma_cd) * L.bw_mm * L.d_mm;
  }
  double v = v_Rdc(L.C_Rdc_gc, k, rho_l, L.fck);
  if (L.r->vmin_pruefen != 0) {
    const double vmin = v_min_Wert(L, k);
    if (v < vmin) {
      v = vmin;
      L.F |= kSchub_Vmin;
    }
  }
  return (v * L.eta1 - L.k1 * L.sigma_cd) * L.bw_mm * L.d_mm;
}

// Uncracked section: DIN 1045-1 Eq. (69) with the principal tensile
// stress, EN 1992-1-1 Eq. (6.4) and 12.6.3 (3) with the stress limit.
double V_Rdc_ungerissen(const Neu_Lauf& L) {
  if (L.din) {
    const double f = std::min(L.f_ctd, L.f_ctd_grenze);
    const double R = f * f - L.sigma_cd * f;
    return R > 0.0 ? L.z * L.bw_mm * std::sqrt(R) : 0.0;
  }
  const double s_cp = -L.sigma_cd;
  const double s_lim = L.fcd - 2.0 * std::sqrt(L.f_ctd * (L.f_ctd + L.fcd));
  double R = L.f_ctd * L.f_ctd + s_cp * L.f_ctd;
  if (s_cp > s_lim) R -= Calc_Square(0.5 * (s_cp - s_lim));
  if (R <= 0.0) return 0.0;
  if (L.deutsch) return L.bw_mm * L.z * std::sqrt(R);
  const double k_form = L.nad->k_p > 0.0 ? L.nad->k_p : 1.5;
  return 100.0 * L.A_c / k_form * std::sqrt(R);
}

// EN 1992-1-1 Eq. (6.8)/(6.13): A_sw/s = V_Ed/(z·fywd·(cot θ + cot α)·sin α)
// in cm²/m, with the factor of biaxial shear and the efficiency in circles.
double A_sw_erf(const Neu_Lauf& L) {
  return 10.0 * L.V_s * L.f_sw / ((L.cot_t + L.n.cot_a) * L.kappa * L.fyd * L.z * L.n.sin_a);
}

void Null_Buegel(Neu_Lauf& L) {
  for (int i = 0; i < L.teile; ++i) L.r->a_sw[i] = 0.0;
}

// EN 1992-1-1 9.2.2 (5) and DIN 1045-1 13.2.3: minimum stirrups.
void Mindestbuegel(Neu_Lauf& L) {
  Schub_Torsion_Daten* r = L.r;
  r->a_sw_min = 0.0;
  r->a_sw_rechn = r->a_sw[0];
  if (r->mindestbewehrung == 0) return;
  const bool ohne = L.V_s < L.V_Rd_c + 0.001;
  const double b_zu_h = L.h > 0.0 ? r->b_w / L.h : 0.0;
  if (r->bauteilart >= 2 && ohne) {
    if (L.variante != Neu_Variante::Fachbericht && !L.oe && L.V_s > 0.001 && b_zu_h < 5.0)
      L.F |= kSchub_Platte_Schmal;
    return;
  }
  double f_min = 1.0;
  if (r->bauteilart >= 2) {
    f_min = 0.6;
  } else if (r->bauteilart == 1 && (L.din || L.deutsch)) {
    if (b_zu_h > 5.0 && ohne) f_min = 0.0;
    else if (b_zu_h < 4.0) f_min = 1.0;
    else Calc_Linear_Interpolation(4.0, 1.0, 5.0, ohne ? 0.0 : 0.6, b_zu_h, &f_min);
  }
  const double rho_w = Calc_Schub_Mindestbewehrungsgrad(L.code, L.fck, L.fctm, L.oe ? L.fyd : L.fyk, L.nad);
  r->a_sw_min = 10.0 * rho_w * f_min * L.bw_mm * L.n.sin_a;
  if (r->a_sw[0] < r->a_sw_min) {
    r->a_sw[0] = r->a_sw_min;
    L.F |= kSchub_Bit2;
  }
}

}  // namespace

void Strebenwinkel(Neu_Lauf& L) {
  Schub_Torsion_Daten* r = L.r;
  if (L.gitter) {
    L.cot_t = std::clamp(L.cot_in, 1.0, L.cot_max);
  } else if (r->theta_vereinfacht == 0 || r->theta_vorgabe >= 2.0) {
    const double c = Cot_Code(L);
    L.cot_t = L.cot_in < L.cot_min ? L.cot_min : std::min(L.cot_in, c);
  } else {
    L.cot_t = 1.2;
    if (L.zug) {
      L.cot_t = 1.0;
      L.F |= kSchub_Bit4;
    }
  }
  r->theta = Grad(std::atan(1.0 / L.cot_t));

  if (L.din) {
    L.nu = L.nu1 * L.alpha_cw;
  } else if (L.oe) {
    L.nu = std::max(0.7 - 1.5 * L.fcd / 200.0, 0.5);
  } else {
    // EN 1992-1-1 6.2.2 (6): V_Ed ≤ 0.5·b_w·d·ν·fcd.
    const double V_lim = 0.5 * L.bw_mm * L.d_mm * Nu_Formel(L.nu_V, L.F_nu, L.fck) * L.nu2 * L.fcd;
    if (L.V_s > V_lim) {
      L.F |= kSchub_Querkraft;
      r->limit = V_lim / 1000.0;
      L.v_lim = true;
    }
    L.nu = Nu_Formel(L.nu1, L.F_nu1, L.fck) * L.nu2 * L.alpha_cw;
  }
  L.f_theta = Strebenfaktor(L.cot_t, L.n.cot_a, L.kappe);
  L.nur_torsion = L.V_TV > 0.001 && L.V_w < 0.001;
}

Ablauf Steg_Bemessung(Neu_Lauf& L) {
  Schub_Torsion_Daten* r = L.r;
  if (L.v_lim) return Ablauf::Zur_Torsion;
  if (L.nur_torsion && L.erster_lauf) return Ablauf::Zur_Torsion;
  if (r->ohne_schubbemessung != 0) {
    r->tau0[0] = r->tau[0] = 0.0;
    r->sigma_or_strut = r->limit = 0.0;
    L.F |= kSchub_Fuge_Ohne_Steg;
    L.z_gekappt = true;
    return Ablauf::Weiter;
  }

  // Strut capacity, EN 1992-1-1 Eq. (6.9)/(6.14).
  L.V_0 = L.bw_mm * L.z * L.nu * L.eta1 * L.fcd / L.f_max;
  if (L.oe && (L.x <= 0.0 || L.x >= L.grenze_h) && r->N < -1.2e-7 && L.A_c > 0.0) {
    // ÖNORM B 4700: strut capacity reduced under high axial compression.
    const double s_eff = (-10.0 * r->N - L.fyd * r->A_s2) / L.A_c;
    const double red = 1.67 * (1.0 - s_eff / L.fcd);
    if (red < 1.0) L.V_0 *= red;
  }
  L.V_Rd_max = L.V_0 * L.f_theta;
  if (L.V_Rd_max < L.V_max && L.V_max < L.V_Rd_max + 0.001) L.V_Rd_max = L.V_max;
  r->limit = L.V_Rd_max / 1000.0;
  if (L.V_Rd_max < L.V_max) {
    bool steiler = false;
    if (r->theta_vorgabe < 0.001 && L.n.cot_a < 0.001 && L.erster_lauf && L.V_0 > 0.001 && L.cot_t > 1.2 &&
        L.f_theta < L.kappe) {
      // Steeper strut: V_0·sin θ·cos θ = V_Ed, sin 2θ = 2·V_Ed/V_0.
      double s = 2.0 * L.V_max / L.V_0, V1 = L.V_max;
      if (s > 1.0) {
        s = 1.0;
        V1 = 0.5 * L.V_0;
      }
      const double tan1 = std::tan(0.5 * std::asin(s));
      if (tan1 > 0.001) {
        const double cot1 = 1.0 / tan1, f1 = 1.0 / (cot1 + tan1);
        if (cot1 <= L.cot_max && L.V_max <= V1 && f1 <= L.kappe) {
          L.V_Rd_max = V1;
          L.F |= kSchub_Steiler;
          r->limit = V1 / 1000.0;
          r->theta = Grad(std::atan(tan1));
          L.cot_t = cot1;
          L.f_theta = f1;
          steiler = true;
        }
      }
    }
    if (!steiler) {
      L.F |= kSchub_Querkraft;
      return Ablauf::Zur_Torsion;
    }
  }

  // Stirrup class and the additional tensile force ΔFtd, EN 1992-1-1 Eq. (6.18).
  if (L.V_Rd_max < 0.0) r->schubbereich[0] = -1;
  else if (L.V_s < L.b1 * L.V_Rd_max + 0.001) r->schubbereich[0] = 1;
  else if (L.V_s <= L.b2 * L.V_Rd_max + 0.001) r->schubbereich[0] = 2;
  else r->schubbereich[0] = 3;
  r->sigma_or_strut = std::max(0.0, 0.5 * L.V_s * (L.cot_t - L.n.cot_a) / 1000.0);

  // Resistance without shear reinforcement.
  double k = L.oe ? 1.0 : Massstab_k(L.d_mm);
  if (L.erster_lauf) {
    const double A_sl = L.druck ? 0.0 : L.A_sl;
    const double rho_l = std::clamp(100.0 * A_sl / (L.bw_mm * L.d_mm), 0.0, 0.02);
    r->tau[0] = 100.0 * rho_l;
    if (L.oe) L.V_Rd_c = V_Rdc_gerissen(L, rho_l, k);
    else if (L.ungerissen) L.V_Rd_c = V_Rdc_ungerissen(L);
    else L.V_Rd_c = V_Rdc_gerissen(L, rho_l, k);
    L.V_Rd_c = std::clamp(L.V_Rd_c, 0.0, std::max(L.V_Rd_max, 0.0));
    r->tau0[0] = L.V_Rd_c / 1000.0;
  } else {
    L.V_Rd_c = std::clamp(r->tau0[0] * 1000.0, 0.0, std::max(L.V_Rd_max, 0.0));
  }

  if (L.V_s < L.V_Rd_c + 0.001) {
    Null_Buegel(L);
  } else {
    if (L.glasfaser) {
      L.F |= kSchub_Querkraft;
      return Ablauf::Ende;
    }
    bool fertig = false;
    if (r->bauteilart > 0 && r->bewehrungsart != 0 && !L.druck && !L.ungerissen) {
      // The longitudinal ratio with which the concrete carries V_Ed alone.
      const double v_Ed = L.V_s / (L.bw_mm * L.d_mm);
      double rho = L.oe ? ((v_Ed + 0.15 * L.sigma_cd) / (L.tau_Rd * k) - 1.2) * 0.025
                        : std::pow((v_Ed + L.k1 * L.sigma_cd) / (L.C_Rdc_gc * k), 3.0) / (100.0 * L.fck);
      rho = std::clamp(rho, 0.0, 0.02);
      const double V_c = std::clamp(V_Rdc_gerissen(L, rho, k), 0.0, std::max(L.V_Rd_max, 0.0));
      if (L.V_s < V_c + 0.001) {
        Null_Buegel(L);
        r->tau[0] = 100.0 * rho;
        r->tau0[0] = V_c / 1000.0;
        L.F |= kSchub_Rho_Erhoeht;
        fertig = true;
      }
      L.V_Rd_c = V_c;
    }
    if (!fertig) {
      if (L.ungerissen) {
        L.F |= kSchub_Querkraft;
        return Ablauf::Ende;
      }
      const double a_sw = A_sw_erf(L);
      r->a_sw[0] = a_sw;
      if (r->theta_vorgabe < 0.001 && a_sw > 0.001 && a_sw < r->a_sw_vorh && L.f_theta < L.kappe && L.erster_lauf) {
        // With more stirrups provided the strut may be steeper.
        const double cot2 = L.cot_t * a_sw / r->a_sw_vorh;
        L.V_Rd_max = L.V_0 * Strebenfaktor(cot2, L.n.cot_a, L.kappe);
        r->limit = L.V_Rd_max / 1000.0;
        L.F |= kSchub_Vorh_Buegel;
      }
      L.z_gekappt = false;
    }
  }
  if (L.ungerissen) return Ablauf::Zur_Torsion;
  Mindestbuegel(L);
  return Ablauf::Weiter;
}

}  // namespace kuvo::schub
