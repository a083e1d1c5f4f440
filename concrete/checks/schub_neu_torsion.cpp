// Torsion and interaction (EN 1992-1-1 6.3, DIN 1045-1 10.4), shear at
// construction joints (EN 1992-1-1 6.2.5, DIN 1045-1 10.3.6, ÖNORM B 4700)
// and the connection of flanges to the web (EN 1992-1-1 6.2.4) after the
// partial-safety codes.
#include <algorithm>
#include <cmath>

#include "concrete/checks/schub_neu.h"
#include "concrete/materials/edbemop.h"

namespace kuvo::schub {

namespace {

// ÖNORM B 4700 joint classes 0 to 2: a1 (only without tension across the
// joint), a2, a3, μ, a5.
struct Oe_Fuge {
  double a1, a2, a3, mu, a5;
};
const Oe_Fuge kOe_Fuge[3] = {{2.0, 0.5, 1.0, 1.0, 0.4}, {0.0, 0.5, 1.1, 0.7, 0.3}, {0.0, 0.0, 1.5, 0.5, 0.2}};

// Cube strengths of C12/15 to C100/115 and of the Austrian grades.
const double kWuerfel[25] = {15, 20, 25, 30, 37, 45, 50, 55, 60, 67, 75, 85, 95, 105, 115,
                             15, 20, 25, 30, 37, 40, 45, 50, 55, 60};

// Load class 1 to 3 of the joint from the ratio v/v_max, or -1 for a negative capacity. With b1 =
// 0.3, b2 = 0.6 and v_max = 4, v = 2 lies above 1.2 and below 2.4 and gives 2.
int Fugenbereich(double v, double v_max, double b1, double b2) {
  if (v_max < 0.0) return -1;
  if (v < b1 * v_max + 0.001) return 1;
  if (v <= b2 * v_max + 0.001) return 2;
  return 3;
}

// With mit_c false, v_Rdi_c keeps the resistance the caller has just stored, so the record still
// shows why no joint steel is needed.
void Fuge_Ohne_Bewehrung(Schub_Torsion_Daten* r, bool mit_c) {
  r->a_s_fuge = 0.0;
  r->fugenbereich = 1;
  r->v_Rdi_max = 0.0;
  if (mit_c) r->v_Rdi_c = 0.0;
  r->theta_fuge_erg = 0.0;
}

// Works with stresses (N/mm²), whereas Fuge compares forces per length (N/mm). An a_s_fuge of -1
// marks a joint that cannot be designed.
void Fuge_Oenorm(Neu_Lauf& L, double b_i) {
  Schub_Torsion_Daten* r = L.r;
  r->z_fuge = L.z / 10.0;
  const double v = r->beta_fuge * L.V / (L.z * b_i);
  r->v_Edi = v;
  r->fuge_index = std::clamp(r->fuge_index, 0, 2);
  if (v <= 0.001) return;
  const Oe_Fuge& k = kOe_Fuge[r->fuge_index];
  // n_fuge is positive in tension, so sigma is positive in compression and adds friction; tension
  // also removes the adhesion part a1.
  const double sigma = -r->n_fuge / b_i;
  const double a1 = r->n_fuge <= 0.001 ? k.a1 : 0.0;
  const StahlBeton_Beton& b = L.m->Beton[0];
  double f_cube;
  if (b.Guete < kBeton_Alt) f_cube = Get_Beton_Festigkeit(3, b.Guete);
  else if (b.Guete < kBeton_Frei) f_cube = b.Leichtbeton ? Get_Beton_fck_cube(b.Guete, 1) : kWuerfel[b.Guete - 5];
  else f_cube = L.fck;
  if (f_cube < 19.999) {
    r->a_s_fuge = -1.0;
    r->theta_fuge_erg = -1.0;
    return;
  }
  const double mu = (r->fuge_index == 0 && f_cube < 39.999) ? 0.8 : k.mu;
  // For this code the field carries the friction coefficient μ, not an angle.
  r->theta_fuge_erg = mu;
  const double tau_c = a1 * L.tau_Rd + mu * sigma;
  r->v_Rdi_c = tau_c;
  if (tau_c + 0.001 > v) {
    r->a_s_fuge = r->v_Rdi_max = r->theta_fuge_erg = 0.0;
    return;
  }
  const double v_max = L.nu * k.a5 * L.fcd;
  r->v_Rdi_max = v_max;
  if (v >= v_max - 0.001) {
    r->a_s_fuge = -1.0;
    return;
  }
  // Steel takes what adhesion and friction leave over. ρ is an area ratio, so ρ·b_i is mm²/mm and
  // the factor 10 makes it cm²/m: 0.002 on 300 mm gives 6 cm²/m.
  const double rho = (v - a1 * L.tau_Rd - mu * sigma) /
                     (k.a3 * std::sqrt(L.fyd * L.fcd) * L.n.sin_a + k.a2 * L.fyd * (mu * L.n.sin_a + L.n.cos_a));
  r->a_s_fuge = 10.0 * rho * b_i;
  r->fugenbereich = Fugenbereich(v, v_max, L.b1, L.b2);
  if (r->a_sw[0] < 0.001) L.F |= kSchub_Fuge_Ohne_Steg;
}

// Flange connection of one flange (0 top, 1 bottom), EN 1992-1-1 6.2.4.
void Gurt(Neu_Lauf& L, int seite, bool zug, bool druck) {
  Schub_Torsion_Daten* r = L.r;
  const int i = seite + 1;
  const double h_f = 10.0 * (seite == 0 ? r->h_fo : r->h_fu);
  const double b_f = seite == 0 ? r->b_fo : r->b_fu;
  // Overhang on one side of the web in mm, zero when the flange is no wider than the web.
  const double b_ov = 10.0 * std::max(0.0, 0.5 * (b_f - r->b_w));
  const double dx = 1000.0 * r->dx_gurt;
  const double dM = 1.0e6 * std::fabs(r->dM_gurt);
  const double z_f = 10.0 * r->z;
  if (z_f <= 0.0 || h_f <= 0.0) return;
  double dF = 0, cot_f = 0;
  if (zug) {
    // A reference, so the default chosen for a negative input is written back to the record. A
    // share of about zero skips the flange.
    double& k = seite == 0 ? r->k_gurt_o : r->k_gurt_u;
    if (k < -0.001) k = b_ov > 0.001 ? 0.3 : 0.0;
    if (!(k > 0.001)) return;
    dF = dM / z_f * k;
    cot_f = L.nad->cot_f_Zug;
  } else if (druck) {
    // Share of the compression force in one overhang: b_f = 100 cm and b_w = 30 cm give b_ov = 350
    // mm and 350/(700 + 300) = 0.35.
    dF = dM / z_f * b_ov / (2.0 * b_ov + L.bw_mm);
    cot_f = L.nad->cot_f_Druck;
  } else {
    return;
  }
  // A prescribed strut angle replaces the annex values; the flange then uses the strut of the web.
  if (r->theta_vorgabe > 0.001) cot_f = L.cot_t;
  // 6.2.4 (6): no transverse reinforcement when v_Ed ≤ k·fctd.
  const double V_ct = L.nad->k_624 * L.f_ctd * h_f * dx;
  if (dF <= V_ct) {
    r->tau0[i] = V_ct / 1000.0;
  } else {
    // 6.2.4 (4) Eq. (6.22): strut capacity ν·fcd·sin θf·cos θf·h_f·Δx.
    const double V_f = h_f * dx * L.nu * L.eta1 * L.fcd / (cot_f + 1.0 / cot_f);
    if (dF <= V_f + 0.001) {
      r->a_sw[i] = 10.0 * dF / (L.fyd * dx * cot_f);  // Eq. (6.21)
    } else {
      r->a_sw[i] = -1.0;
      L.F |= kSchub_Gurt;
    }
    r->tau[i] = cot_f;
    r->tau0[i] = V_f / 1000.0;
  }
  r->tau_T[i] = dF / 1000.0;
  if (L.en) {
    // As stresses over the flange section h_f·Δx (m²).
    const double A = h_f * dx * 1.0e-6;
    r->tau0[i] /= A;
    r->tau_T[i] /= A;
  }
}

}  // namespace

// Runs after Steg_Bemessung, because it reads the web's strut angle, V_Rd_max, z_gekappt and
// a_sw[0]. It compares v_Edi with adhesion plus friction first, then with the strut limit, and
// only then sizes joint steel.
void Fuge(Neu_Lauf& L) {
  Schub_Torsion_Daten* r = L.r;
  if (r->fuge_pruefen == 0) return;
  double b_i = r->b_fuge >= 0.001 ? 10.0 * r->b_fuge : L.bw_mm;
  b_i = std::min(b_i, L.bw_mm);
  r->beta_fuge = std::clamp(r->beta_fuge, 0.0, 1.0);
  if (!(b_i > 0.0) || !(L.z > 0.0)) return;
  if (L.oe) {
    Fuge_Oenorm(L, b_i);
    return;
  }
  const NAD_EC2_Params& p = *L.nad;
  const double theta_j = r->theta_fuge > 0.001 ? r->theta_fuge : r->theta;
  double cot_j = 1.0 / std::tan(Bogen(theta_j));
  const int klasse = std::clamp(r->fuge_index, 0, 3);
  // Tension across the joint moves classes above 0 to the adhesion value of class 3, while μ and ν
  // stay with the class given.
  const int klasse_c = (r->fuge_index > 0 && r->n_fuge > 0.001) ? 3 : klasse;
  const double mu = p.Fuge_mu[klasse], nu_j = p.Fuge_nu[klasse];
  // A lever arm cut by the cover rule is replaced by 0.9·d here. Steg_Bemessung clears the mark
  // when it designs stirrups, and then the joint uses the same z as the web.
  const double z = L.z_gekappt ? 0.9 * L.d_mm : L.z;

  // EN 1992-1-1 Eq. (6.24): v_Edi = β·V_Ed/z (here per unit length, N/mm).
  const double v_Edi = r->beta_fuge * L.V / z;
  r->z_fuge = z / 10.0;
  r->v_Edi = v_Edi;
  if (v_Edi < 0.001) {
    Fuge_Ohne_Bewehrung(r, true);
    return;
  }
  double sigma_n = -r->n_fuge / b_i;  // compression positive
  if (sigma_n >= 0.0) {
    sigma_n = std::min(sigma_n, 0.6 * L.fcd);  // Eq. (6.25): σn < 0.6·fcd
  } else {
    // Only these two application numbers keep tension across the joint as negative friction;
    // otherwise it is set to zero and flagged.
    const int anwendung = Get_Stab_Anwendungsnummer();
    if (anwendung != 50 && anwendung != 125) {
      sigma_n = 0.0;
      L.F |= kSchub_Fuge_Zug_Null;
    }
  }
  const double R_mu = mu * sigma_n * b_i;
  double R_c;
  if (L.din && L.ausgabe_2008) {
    const double c = r->fuge_dynamisch != 0 ? 0.0 : p.Fuge_c[klasse_c];
    R_c = L.eta1 * c * L.f_ctd * b_i;
  } else if (L.din) {
    R_c = 0.042 * L.eta1 * p.Fuge_c[klasse_c] * std::cbrt(L.fck) * b_i;  // DIN 1045-1:2001 Eq. (85)
  } else {
    double c = p.Fuge_c[klasse_c];
    if (r->n_fuge > 0.001) c = 0.0;
    else if (r->fuge_dynamisch != 0) c = L.deutsch ? 0.0 : 0.5 * c;  // 6.2.5 (5)
    R_c = L.eta1 * c * L.f_ctd * b_i;
  }
  r->v_Rdi_c = R_c + R_mu;
  if (v_Edi < r->v_Rdi_c + 0.001) {
    Fuge_Ohne_Bewehrung(r, false);
    return;
  }
  double cot_c = 1.0;
  if (L.gitter) {
    cot_c = cot_j;
  } else if (L.din && !L.ausgabe_2008) {
    // The strut gets flatter as adhesion takes a larger share: μ = 0.7 and R_c/v_Edi = 0.4 give
    // 0.84/0.6 = 1.4.
    cot_c = 1.2 * mu / (1.0 - R_c / v_Edi);
    if (cot_c < 0.995) L.F |= kSchub_Fuge_Cot;
  }
  if (!L.gitter) cot_c = std::min(cot_c, L.cot_max);
  // The steeper strut governs. Outside lattice girders and the 2001 rules cot_c starts at 1.0, so
  // the joint strut is at least 45° there.
  cot_j = std::min(cot_j, cot_c);
  r->theta_fuge_erg = Grad(std::atan(1.0 / cot_j));

  double v_max;
  if (L.din && !L.ausgabe_2008)
    v_max = L.eta1 * L.fcd * L.nu * b_i * (cot_j + L.n.cot_a) / (1.0 + cot_j * cot_j);
  else if (L.din || L.deutsch)
    v_max = 0.5 * L.eta1 * L.fcd * nu_j * L.nu2 * b_i;
  else
    v_max = 0.5 * L.eta1 * L.fcd * L.nu * b_i;  // Eq. (6.25): v_Rdi ≤ 0.5·ν·fcd
  r->v_Rdi_max = v_max;
  // The joint may not exceed what the web struts carry. v_Rdi_max was stored before this cut, so
  // the record shows the joint's own value.
  if (L.din && L.ausgabe_2008 && L.V_Rd_max / z < v_max) {
    v_max = L.V_Rd_max / z;
    L.F |= kSchub_Fuge_Begrenzt;
  }
  if (v_Edi > v_max + 0.001) {
    r->a_s_fuge = -1.0;
    return;
  }
  double D, R;
  if ((L.din && L.ausgabe_2008) || L.deutsch) {
    D = (1.2 * mu * L.n.sin_a + L.n.cos_a) * L.fyd;
    R = r->v_Rdi_c;
  } else if (L.din) {
    D = (cot_j + L.n.cot_a) * L.fyd * L.n.sin_a;
    // Only friction is deducted, because the adhesion part R_c has already flattened the strut
    // through cot_c.
    R = R_mu;
  } else {
    D = (mu * L.n.sin_a + L.n.cos_a) * L.fyd;  // Eq. (6.25), ρ·fyd·(μ sin α + cos α)
    R = r->v_Rdi_c;
  }
  // N/mm over N/mm² gives mm²/mm, times 10 cm²/m: v_Edi = 500, R = 200 and D = 304.5 need 9.85
  // cm²/m.
  r->a_s_fuge = 10.0 * (v_Edi - R) / D;
  r->fugenbereich = Fugenbereich(v_Edi, v_max, L.b1, L.b2);
  if (r->a_sw[0] < 0.001) L.F |= kSchub_Fuge_Ohne_Steg;
}

void Gurte(Neu_Lauf& L) {
  Schub_Torsion_Daten* r = L.r;
  if ((r->typ != 1 && r->typ != 2) || !(r->dx_gurt > 0.001) || !(std::fabs(r->dM_gurt) > 0.001)) return;
  for (int i = 1; i <= 2; ++i) r->tau[i] = r->tau0[i] = r->tau_T[i] = 0.0;
  // With the neutral axis inside the section the sign of M decides which flange is in tension:
  // positive M pulls the bottom and compresses the top. Otherwise zug or druck applies to both
  // flanges.
  const bool innen = L.x > 0.0 && L.x < L.grenze_h;
  const bool M_pos = r->M > 0.001, M_neg = r->M < -0.001;
  Gurt(L, 0, L.zug || (innen && M_neg), L.druck || (innen && M_pos));
  if (r->typ == 2) Gurt(L, 1, L.zug || (innen && M_pos), L.druck || (innen && M_neg));
}

// Needs the torsion section, strut angle and web design in L. The second pass happens only after
// the first has steepened the strut and repeated web, joint and flanges.
void Torsion_Neu(Neu_Lauf& L) {
  Schub_Torsion_Daten* r = L.r;
  for (int durchgang = 0; durchgang < 2; ++durchgang) {
    if (L.T < 0.001 || !L.torsion) {
      for (int i = 0; i < L.teile; ++i) r->a_sl_T[i] = r->A_sl_T[i] = r->interaktion[i] = 0.0;
      r->T_Rd_max = r->T_Rd_c = r->V_Rd_c_T = 0.0;
      return;
    }
    // Strut efficiency for torsion, EN 1992-1-1 6.3.2 (4).
    double nu = L.nu;
    if (L.en) {
      const double nu_T = L.F_nu == kEC2_Wert ? L.nu_T : L.nu_T * (1.0 - L.fck / 250.0);
      nu = nu_T * L.nu2 * L.alpha_cw;
    }
    // Eq. (6.30): T_Rd,max = 2·ν·αcw·fcd·A_k·t·sin θ·cos θ; DIN 1045-1
    // Eq. (82) with 0.7 for solid sections.
    double T_0 = nu * L.eta1 * L.fcd * 2.0 * L.A_k * L.t;
    if (L.din) T_0 *= 0.7;
    const double T_Rd_max = T_0 * L.f_theta;
    r->T_Rd_max = T_Rd_max * 1.0e-6;

    const bool V_da = L.V_max > 0.001;
    if (V_da && !(L.F & kSchub_Querkraft) && !L.oe) {
      // Read from the record, where Steg_Bemessung left it in kN, so the web design has to come
      // first.
      const double V_Rd_c = r->tau0[0] * 1000.0;
      bool ohne = false;
      if (L.en && !L.deutsch) {
        // Eq. (6.31): T_Ed/T_Rd,c + V_Ed/V_Rd,c ≤ 1.0.
        const double T_c = nu * L.eta1 * L.f_ctd * 2.0 * L.A_k * L.t;
        if (T_c > 0.001 && V_Rd_c > 0.001) {
          r->T_Rd_c = T_c * 1.0e-6;
          r->V_Rd_c_T = L.V_s / 1000.0;
          ohne = L.T / T_c + L.V_s / V_Rd_c < 1.001;
        }
      } else {
        // DIN 1045-1 Eq. (87)/(88): T_Ed ≤ V_Ed·b_w/4.5 and
        // V_Ed·(1 + 4.5·T_Ed/(V_Ed·b_w)) ≤ V_Rd,ct.
        const double T_lim = L.V_s * L.bw_mm / 4.5;
        // Torsion as extra shear: V = 90 kN, T = 3 kNm and b_w = 300 mm give T_lim = 6 kNm and
        // V_eq = 90 + 45 = 135 kN.
        const double V_eq = L.V_s + 4.5 * L.T / L.bw_mm;
        r->T_Rd_c = T_lim * 1.0e-6;
        r->V_Rd_c_T = V_eq / 1000.0;
        ohne = L.T < T_lim + 0.001 && V_eq < V_Rd_c + 0.001;
      }
      if (ohne) {
        for (int i = 0; i < L.teile; ++i) r->a_sl_T[i] = r->A_sl_T[i] = r->interaktion[i] = 0.0;
        L.F |= kSchub_Torsion_Ohne;
        return;
      }
    }
    if (L.ungerissen) {
      L.F |= kSchub_Torsion_Ungerissen | kSchub_Unmoeglich;
      return;
    }
    // The small tolerance matters in the second pass, where the strut was chosen so that T_Rd_max
    // equals T apart from rounding.
    if (L.T <= T_Rd_max || L.T < T_Rd_max + 0.01) {
      // Eq. (6.28): A_sw/s = T_Ed/(2·A_k·fyd·cot θ), ΣA_sl = T_Ed·u_k·cot θ/(2·A_k·fyd).
      const double a_sT = 10.0 * L.T / (L.fyd * 2.0 * L.A_k * L.cot_t);
      r->a_sl_T[0] = a_sT;
      // a_sT contains 1/cot θ, so cot² is needed to reach cot θ in the sum; u_k/1000 turns cm²/m
      // into cm².
      r->A_sl_T[0] = a_sT * L.u_k * L.cot_t * L.cot_t / 1000.0;
      if (L.F & (kSchub_Querkraft | kSchub_Unmoeglich)) return;
      if (L.V_Rd_max <= 0.001 || T_Rd_max <= 0.001) {
        for (int i = 0; i < L.teile; ++i) r->interaktion[i] = -1.0;
        return;
      }
      // Eq. (6.29) linear; DIN 1045-1 Eq. (90) quadratic for solid sections.
      const bool linear = L.oe || (L.en && !L.deutsch) || (r->typ == 3 && L.r_i > 0.0) || (r->typ == 4 && L.kasten);
      const double r_V = L.V_max / L.V_Rd_max, r_T = L.T / T_Rd_max;
      for (int i = 0; i < L.teile; ++i) {
        // For r_V = 0.6 and r_T = 0.7 the linear rule gives 1.3 and fails, the quadratic one 0.85
        // and passes.
        double w = linear ? r_V + r_T : r_V * r_V + r_T * r_T;
        if (w > 1.0 && w < 1.01) w = 1.0;
        else if (w >= 1.01) L.F |= kSchub_Interaktion;
        r->interaktion[i] = w;
      }
      return;
    }
    // T_Ed beyond T_Rd,max: one try with a steeper strut.
    if (!(durchgang == 0 && T_0 > 0.001 && L.cot_t > 1.2 && L.f_theta < L.kappe)) {
      L.F |= kSchub_Unmoeglich;
      return;
    }
    // Solves T_0·sin θ·cos θ = T through sin 2θ = 2·T/T_0. T/T_0 = 0.4 gives s = 0.8, tan θ = 0.5,
    // cot θ = 2. Above 0.5 no angle suffices, and T1 < T ends the design below.
    double s = 2.0 * L.T / T_0, T1 = L.T;
    if (s > 1.0) {
      s = 1.0;
      T1 = 0.5 * T_0;
    }
    const double tan1 = std::tan(0.5 * std::asin(s));
    if (tan1 <= 0.001) {
      L.F |= kSchub_Unmoeglich;
      return;
    }
    const double cot1 = 1.0 / tan1, f1 = 1.0 / (cot1 + tan1);
    if (cot1 > L.cot_max || T1 < L.T || f1 > L.kappe) {
      L.F |= kSchub_Unmoeglich;
      return;
    }
    L.F |= kSchub_Steiler;
    // Makes the web design reuse the stored V_Rd,c and bars it from steepening the strut again,
    // which would undo the angle set here.
    L.erster_lauf = false;
    r->T_Rd_max = T1 * 1.0e-6;
    r->theta = Grad(std::atan(tan1));
    L.cot_t = cot1;
    L.f_theta = f1;
    // The web, the joint and the flanges again with the torsion ν.
    L.nu = nu;
    // Left set, it would make Steg_Bemessung return before computing the strut capacity for the
    // new angle.
    L.v_lim = false;
    const Ablauf a = Steg_Bemessung(L);
    if (a == Ablauf::Ende) return;
    if (a == Ablauf::Weiter) {
      Fuge(L);
      Gurte(L);
    }
    if (L.F & kSchub_Unmoeglich) return;
  }
}

}  // namespace kuvo::schub
