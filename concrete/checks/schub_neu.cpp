// Shear and torsion design after the partial-safety codes: DIN 1045-1
// (2001 and 2008 rules by the edition switch), DIN-Fachbericht 102, ÖNORM
// B 4700, EN 1992-1-1 and EN 1992-2 with the EC 2 annex block of the
// material (German rules by its flag).
//
// The record keeps kN, kNm and cm; the design works in N and mm. This file
// holds the variant, the parameter set, the section quantities and the run;
// the web design is in schub_neu_steg.cpp, torsion, joint and flanges in
// schub_neu_torsion.cpp.
#include <algorithm>
#include <cmath>

#include "codes/codenames.h"
#include "common/ttool.h"
#include "concrete/checks/schub.h"
#include "concrete/checks/schub_intern.h"
#include "concrete/checks/schub_neu.h"

namespace kuvo {

using namespace schub;

namespace schub {

Neu_Variante Get_Neu_Variante(const StahlBeton_Struct* m) {
  if (m->Neue_Ausgabe != 0) return Neu_Variante::Fachbericht;
  if (m->EC2_NA != 0) return Neu_Variante::EN1;
  if (m->EC2_NA_2 != 0) return Neu_Variante::EN2;
  if (m->Oenorm != 0) return Neu_Variante::Oenorm;
  return Neu_Variante::DIN;
}

int Norm_Nummer(Neu_Variante v) {
  switch (v) {
    case Neu_Variante::Fachbericht: return 2;
    case Neu_Variante::Oenorm: return 3;
    case Neu_Variante::EN1: return 4;
    case Neu_Variante::EN2: return 21;
    default: return 1;
  }
}

// Strut factor of the truss, EN 1992-1-1 Eq. (6.14)/(6.9):
// (cot θ + cot α)/(1 + cot² θ), vertical stirrups 1/(cot θ + tan θ).
double Strebenfaktor(double cot_t, double cot_a, double kappe) {
  const double f = cot_a >= 0.001 ? (cot_t + cot_a) / (1.0 + cot_t * cot_t) : 1.0 / (cot_t + 1.0 / cot_t);
  return std::min(f, kappe);
}

// EN 1992-1-1 6.2.2 (1): k = 1 + √(200/d) ≤ 2.0 (d in mm).
double Massstab_k(double d_mm) { return std::min(1.0 + std::sqrt(200.0 / d_mm), 2.0); }

// EN 1992-1-1 Eq. (6.2a): v = C_Rd,c·k·(100·ρl·fck)^(1/3) (N/mm²).
double v_Rdc(double C_Rdc, double k, double rho_l, double fck) {
  return C_Rdc * k * std::cbrt(100.0 * rho_l * fck);
}

// Lower bound v_min (N/mm²) of the variant: EN 1992-1-1 Eq. (6.3N) with the
// annex value, DIN 1045-1 Eq. (70a) (2008: κ between 0.0525 and 0.0375 by d),
// German annex to EN 1992-1-1 6.2.2 (1) (κ interpolated between d 600 and
// 800 mm).
double v_min_Wert(const Neu_Lauf& L, double k) {
  const double wurzel = std::sqrt(L.fck);
  if (L.din) {
    if (L.ausgabe_2008) {
      const double kappa = std::clamp(0.0525 - 0.000075 * (L.d_mm - 600.0), 0.0375, 0.0525);
      return kappa / L.gc * std::sqrt(k * k * k * L.fck);
    }
    return 0.0525 / L.gc * std::pow(k, 1.5) * wurzel;
  }
  if (L.deutsch) return EC2_DE_Kappa1(L.d_mm) / L.gc * std::pow(k, 1.5) * wurzel;
  if (L.F_v_min == kEC2_Wert) return L.v_min;
  return L.v_min / L.gc * std::pow(k, 1.5) * wurzel;
}

}  // namespace schub

namespace {

const NAD_EC2_Params& Vorgabe_Block() {
  static const NAD_EC2_Params block;  // recommended values when the material has none
  return block;
}

int Stopp(int F) { return Abschluss(F | kSchub_Querkraft | kSchub_Unmoeglich); }

void Parametersatz(Neu_Lauf& L) {
  const NAD_EC2_Params& p = *L.nad;
  L.C_Rdc = p.C_Rdc;
  L.v_min = p.v_min;
  L.F_v_min = p.F_v_min;
  L.k1 = p.k1_V;
  L.nu_V = p.nu_V;
  L.F_nu = p.F_nu;
  L.nu_T = p.nu_T;
  L.nu1 = p.nu1;
  L.F_nu1 = p.F_nu1;
  L.alpha_cw = p.alpha_cw;
  L.cot_min = p.cot_min;
  L.cot_max = p.cot_max;
  if (L.variante == Neu_Variante::EN2) {  // EN 1992-2 bridge values
    L.C_Rdc = p.B_C_Rdc;
    L.alpha_cw = p.B_alpha_cw;
    L.k1 = p.B_k1;
    L.v_min = p.B_v_min;
    L.F_v_min = p.F_B_v_min;
    L.cot_min = p.B_cot_min;
    L.cot_max = p.B_cot_max;
    L.nu1 = p.B_nu1;
    L.F_nu1 = p.F_B_nu1;
  }
  if (L.leicht) {  // EN 1992-1-1 chapter 11, lightweight concrete
    L.k1 = p.kl1;
    L.v_min = p.vl_min;
    L.nu_V = p.nul_V;
    L.nu_T = p.nul_T;
    L.nu1 = p.nu1l;
    L.F_v_min = p.F_vl_min;
    L.F_nu = p.F_nul;
    L.F_nu1 = p.F_nu1l;
    if (L.variante == Neu_Variante::EN1 || L.ausgabe_2008) L.C_Rdc = p.C_lRdc;
    if (L.variante == Neu_Variante::EN1 && L.deutsch) L.cot_max = 2.0;
  }
  L.C_Rdc_gc = L.C_Rdc / L.gc;
  if (L.din && !L.ausgabe_2008) L.C_Rdc_gc = 0.10;  // DIN 1045-1:2001 Eq. (70)
}

// αct of EN 1992-1-1 3.1.6 (2) (fctd = αct·fctk;0.05/γc): the value of the
// material's annex block, for bridges (EN 1992-2 3.1.6 (102)) its bridge
// value and for lightweight concrete αlct (11.3.5 (2)). The delivered
// German set holds αct = 0.85 (NDP 3.1.6 (2)P), the recommended set 1.0.
double Alpha_ct(const Neu_Lauf& L) {
  const NAD_EC2_Params& p = *L.nad;
  if (L.leicht) return p.alpha_lct;
  if (L.variante == Neu_Variante::EN2) return p.B_alpha_ct;
  return p.alpha_ct;
}

void Konstanten(Neu_Lauf& L) {
  const StahlBeton_Struct* m = L.m;
  const double fctk = 0.7 * L.fctm;  // fctk;0.05
  if (L.din) {
    const double g_pl = L.ausgabe_2008 ? Get_GammaC_Unbewehrt(m->Bemessungssituation, L.fck, L.gc) : L.gc;
    L.b1 = 0.3;
    L.b2 = 0.6;
    L.f_ctd = fctk / g_pl;
    L.f_ctd_grenze = 2.7 / g_pl;
    L.schwelle = 1.0;
  } else if (L.oe) {
    L.b1 = 0.2;
    L.b2 = 2.0 / 3.0;
    L.kappe = 0.7;
    L.tau_Rd = Get_Beton_Tau_Basis(m->Beton[0].Guete, L.fck);
    L.f_ctd = fctk / L.gc;
    L.schwelle = 0.0;
  } else {
    // EN 1992-1-1 3.1.6 (2): fctd = αct·fctk;0.05/γc, αct of the annex.
    L.f_ctd = Alpha_ct(L) * fctk / L.gc;
    L.schwelle = L.f_ctd;
    if (L.deutsch) {
      L.b1 = 0.3;
      L.b2 = 0.6;
      L.nu2 = std::min(1.0, 1.1 - L.fck / 500.0);
    } else {
      L.b1 = L.b2 = 1.0;
    }
  }
  L.r->f_ctd = L.f_ctd;
}

// Inclination of the shear reinforcement brought into (0, 90] and written
// back: 0 and above 89° vertical, below 45° 45°.
void Neigung_Neu(Neu_Lauf& L) {
  double& a = L.r->alpha;
  for (int i = 0; i < 8 && a <= -0.001; ++i) a += 90.0;
  for (int i = 0; i < 8 && a > 90.001; ++i) a -= 90.0;
  if (a < 0.001 || a > 89.0) a = 90.0;
  L.n = Schub_Neigung(&a);
}

// Stirrup steel; false when the design must stop.
bool Buegelstahl(Neu_Lauf& L) {
  Schub_Torsion_Daten* r = L.r;
  const int idx = r->stahl_buegel;
  const int kGlasfaser = 5, kGittertraeger = 6;
  if (idx == kGlasfaser) return false;
  if (idx == kStahl_Frei && Stahl_Guete(L.m) == kGlasfaser) return false;
  if (!Buegel_fyd(L.m, idx, &L.fyk, &L.fyd)) return false;
  if (idx == kGittertraeger) {
    L.gitter = true;
    L.fyk = 420.0;
    L.fyd = 420.0 / L.gs;
    r->beta_fuge = 1.0;
    r->n_fuge = 0.0;
    r->fuge_dynamisch = 0;
    // First stirrup-class bound of lattice girders: 0.3·(1 + sin(α − 55°)).
    L.b1 = r->alpha >= 55.0 ? 0.3 * (1.0 + std::sin(Bogen(r->alpha - 55.0))) : 0.25;
  }
  return true;
}

// Design shear force and effective width; shear in two directions of a
// rectangle is taken on a rotated width.
void Querkraft(Neu_Lauf& L) {
  Schub_Torsion_Daten* r = L.r;
  L.V = std::fabs(r->V) * 1000.0;
  L.bw_mm = 10.0 * r->b_w;
  if (r->typ == 0 && std::fabs(r->V_y) > 0.001) {
    double q, ra, b;
    if (std::fabs(r->V) > 0.001) {
      ra = std::fabs(r->V_y / r->V) * L.h / r->b_w;
      q = L.h / r->b_w;
      b = r->b_w;
    } else {
      ra = std::fabs(r->V / r->V_y) * r->b_w / L.h;
      q = r->b_w / L.h;
      b = L.h;
    }
    b *= 10.0;
    if (ra > 1.0) {
      b *= q;
      ra = 1.0 / ra;
      q = 1.0 / q;
    }
    const double P = std::sqrt(ra);
    L.V = 1000.0 * std::sqrt(r->V * r->V + r->V_y * r->V_y);
    const double mq = std::min(q, 1.0);
    L.bw_mm = b * (1.0 + P * (mq - 1.0));
    L.f_max = std::clamp(1.0 + 2.0 / 3.0 * P, 1.0, 5.0 / 3.0);
    const double s = std::min(q, 1.0 / q);
    L.f_sw = std::clamp(1.0 + P * (2.0 / std::sqrt(s * s + 1.0) - 1.0), 1.0, 2.0);
  }
  L.V_s = std::fabs(r->V_red) * 1000.0;
  L.V_max = std::max(L.V, L.V_s);
}

// Axial stress σcd = N/Ac (compression negative); EN 1992-1-1 6.2.2 (1):
// σcp < 0.2·fcd.
void Achsspannung(Neu_Lauf& L) {
  L.sigma_cd = L.A_c > 0.0 ? 10.0 * L.r->N / L.A_c : 0.0;
  if (L.en) L.sigma_cd = std::max(L.sigma_cd, -0.2 * L.fcd);
}

void Ungerissen_Test(Neu_Lauf& L) {
  Schub_Torsion_Daten* r = L.r;
  double s1 = 0;
  if (r->typ == 3)
    Calc_Hauptspannungen_Standard(3, L.r_a, 0.0, L.r_i, 0.0, 0.0, 0.0, r->N, r->M, r->V, &s1, nullptr, nullptr, nullptr);
  else
    Calc_Hauptspannungen_Standard(0, L.h, r->b_w, 0.0, 0.0, 0.0, 0.0, r->N, r->M, r->V, &s1, nullptr, nullptr, nullptr);
  if (std::fabs(L.x - L.h) < 0.001) L.x = L.h;
  if (s1 >= L.schwelle + 0.001) return;
  L.ungerissen = true;
  L.F |= kSchub_Ungerissen;
  L.grenze_h = L.h;
  if (L.x >= 0.001 && L.x < L.h) {
    // Only the uncracked compression zone of height x carries.
    if (r->typ == 3) {
      const double rn = L.x / kPi;
      if (rn >= L.r_i) L.r_a = rn;
      L.A_c = kPi * (L.r_a * L.r_a - L.r_i * L.r_i);
    } else {
      L.h = L.x;
      L.A_c = L.x * r->b_w;
    }
    Achsspannung(L);
    L.F |= kSchub_Hoehe_Reduziert;
    L.grenze_h = L.x;
  }
}

// Lever arm z (mm); false when the cover rule leaves none.
bool Hebelarm(Neu_Lauf& L) {
  Schub_Torsion_Daten* r = L.r;
  const double e = 0.001;
  if ((L.x >= e && L.x <= L.grenze_h - e) || std::fabs(r->N) <= e) {
    L.z = (r->z_zu_d >= e ? r->z_zu_d : 0.9) * L.d_mm;
    if ((L.din || L.deutsch) && r->c_vl > e) {
      // DIN 1045-1 10.3.4 (2): z ≤ max(d − cv,l − 30 mm, d − 2·cv,l).
      const double c = 10.0 * r->c_vl;
      const double z2 = L.d_mm - c - std::min(c, 30.0);
      if (z2 < e) return false;
      if (z2 < L.z) {
        L.z = z2;
        L.z_gekappt = true;
      }
    }
  } else if (r->N > e) {
    L.zug = true;
    L.z = r->typ == 3 ? 10.0 * 0.375 * kPi * (L.r_a - r->c_u) : 10.0 * (L.h - r->c_o - r->c_u);
  } else {
    L.druck = true;
    if (r->typ == 3) {
      const double ra = L.r_a, ri = L.r_i;
      if (ri < e) L.z = 10.0 * 0.375 * kPi * ra;
      else if (std::fabs(ra - ri) < 1e-9) L.z = 0.0;
      else L.z = 10.0 * 0.375 * kPi * (std::pow(ra, 4) - std::pow(ri, 4)) / (std::pow(ra, 3) - std::pow(ri, 3));
    } else {
      L.z = 10.0 * 2.0 / 3.0 * L.h;
    }
    L.A_sl = 0.0;
  }
  r->z = L.z / 10.0;
  return L.z >= e;
}

// Thin-walled torsion section, EN 1992-1-1 6.3.2 (1): effective wall
// thickness t, core area A_k and perimeter u_k.
void Torsionsquerschnitt(Neu_Lauf& L) {
  Schub_Torsion_Daten* r = L.r;
  L.t = L.bw_mm;
  L.V_T = 0.0;
  L.V_w = L.V_s;
  L.V_TV = L.V_s;
  if (L.T > 0.001) {
    double t_eff = r->rand_seitlich;
    const bool kreis = r->typ == 3;
    if (t_eff < 0.001) {
      if (L.din || L.variante == Neu_Variante::EN2 || (L.variante == Neu_Variante::EN1 && L.deutsch))
        t_eff = kreis ? 2.0 * r->c_u : r->c_o + r->c_u;
      else if (L.variante == Neu_Variante::EN1)
        t_eff = kreis ? 0.5 * L.r_a : 0.5 * L.h * r->b_w / (L.h + r->b_w);  // A/u
      else
        t_eff = kreis ? 2.0 * L.r_a / 6.0 : std::min(L.h, r->b_w) / 6.0;
    }
    double t = 10.0 * t_eff;
    double A_k = 0, u_k = 0, z_i = 0;
    if (kreis) {
      if (L.r_i >= 0.001) t = std::min(t, 10.0 * (L.r_a - L.r_i));
      if (L.din && 10.0 * L.r_a < t) t = 20.0 * L.r_a - t;
      const double r_k = 10.0 * L.r_a - 0.5 * t;
      if (r_k > 0.0) {
        z_i = kPi * r_k;
        u_k = 2.0 * kPi * r_k;
        A_k = kPi * r_k * r_k;
      }
      r->z_i = 2.0 * r_k / 10.0;
    } else if (r->typ >= 0 && r->typ <= 4) {
      const double h_mm = 10.0 * L.h;
      const double b_mm = r->typ == 4 ? 5.0 * (r->b_fo + L.bw_ein) : 10.0 * r->b_w;
      if (r->typ == 4 && L.kasten)
        t = std::min({t, 10.0 * r->t_steg1, 10.0 * r->t_steg2, 10.0 * r->t_gurt_o, 10.0 * r->t_gurt_u});
      const bool wand_h = L.V > 0.001 || b_mm <= h_mm;
      const double wahl = wand_h ? h_mm : b_mm, andere = wand_h ? b_mm : h_mm;
      if (L.din && 0.5 * andere < t) t = andere - t;
      if (h_mm - t > 0.0 && b_mm - t > 0.0) {
        A_k = (h_mm - t) * (b_mm - t);
        u_k = 2.0 * ((h_mm - t) + (b_mm - t));
      }
      z_i = wahl - t;
      r->z_i = z_i / 10.0;
    }
    if (A_k < 0.001 || u_k < 0.001) {
      L.F |= kSchub_Unmoeglich;  // no thin-walled section: on without torsion
    } else {
      L.t = t;
      L.A_k = A_k;
      L.u_k = u_k;
      L.V_w = L.V_s * t / L.bw_mm;
      L.V_T = L.T * z_i / (2.0 * A_k);  // EN 1992-1-1 Eq. (6.26): V_Ed,i = τ·t·z_i
      L.V_TV = L.V_T + L.V_w;
      L.torsion = true;
    }
  }
  r->rand_seitlich = L.t / 10.0;
  r->tau_T[0] = L.V_TV / 1000.0;
}

}  // namespace

int Calc_Schub_Torsion_Neu(Schub_Torsion_Daten* r) {
  if (!Hat_Beton(r->material)) return Stopp(0);
  Neu_Lauf L;
  L.r = r;
  L.m = r->material;
  const StahlBeton_Struct* m = L.m;
  L.nad = m->NAD_EC2 != nullptr ? m->NAD_EC2 : &Vorgabe_Block();
  L.variante = Get_Neu_Variante(m);
  L.oe = L.variante == Neu_Variante::Oenorm;
  L.en = L.variante == Neu_Variante::EN1 || L.variante == Neu_Variante::EN2;
  L.din = !L.oe && !L.en;
  L.deutsch = L.en && L.nad->Variant != 0;
  L.ausgabe_2008 = Get_Norm_Ausgabe() == 0;
  L.code = Norm_Nummer(L.variante);

  // 1. Material values and parameter set
  const StahlBeton_Beton& b = m->Beton[0];
  L.fck = b.fck;
  L.fctm = b.fctm;
  L.fcd = b.fcd;
  L.eta1 = b.eta1 > 0.0 ? b.eta1 : 1.0;
  L.gc = m->gamma_c > 0.0 ? m->gamma_c : 1.0;
  L.gs = m->gamma_s > 0.0 ? m->gamma_s : 1.0;
  L.leicht = b.Leichtbeton != 0;
  L.glasfaser = Stahl_Guete(m) == 5;
  Parametersatz(L);
  Konstanten(L);

  // 2. Given strut angle
  L.cot_in = 1.0 / std::tan(Bogen(r->theta_vorgabe > 0.001 ? r->theta_vorgabe : 1.0));
  // 3. Inclination of the stirrups
  Neigung_Neu(L);
  // 4. Limits of cot θ
  if (L.variante == Neu_Variante::Fachbericht) {
    L.cot_min = 4.0 / 7.0;  // DIN-Fachbericht 102 4.3.2.4.4: 4/7 ≤ cot θ ≤ 7/4
    L.cot_max = 1.75;
  } else if (L.deutsch && r->alpha < 89.0) {
    L.cot_min = 0.5773503;
  }
  // 5. Stirrup steel
  if (!Buegelstahl(L)) return Stopp(L.F);
  // 6. Efficiency of stirrups in circles, number of parts
  if (r->typ == 3) {
    if (r->kappa_kreis < 0.1 || r->kappa_kreis > 1.0) r->kappa_kreis = 1.0;
    L.kappa = r->kappa_kreis;
  }
  L.teile = r->typ == 1 ? 2 : (r->typ == 2 ? 3 : 1);
  // 7. Compression zone from the limit of x/d
  if (r->z_zu_d < 0.001 && r->xi < 0.001) r->xi = Get_xd_Grenzwert(m, r->xi);
  // 8. Concrete area
  L.h = r->h;
  L.r_a = r->h_fo;
  L.r_i = r->h_fu;
  L.bw_ein = r->b_w;
  if (r->typ == 3) {
    L.A_c = kPi * (L.r_a * L.r_a - L.r_i * L.r_i);
  } else {
    if (r->typ == 4) {
      if (r->t_steg1 > 0.001 && r->t_steg2 > 0.001 && r->t_gurt_o > 0.001 && r->t_gurt_u > 0.001) {
        r->b_w = r->t_steg1 + r->t_steg2;
        L.kasten = true;
      } else {
        const double w = r->b_w + (1.0 - r->xi) * (r->b_fo - r->b_w);
        r->b_w = std::clamp(w, std::min(r->b_w, r->b_fo), std::max(r->b_w, r->b_fo));
        r->t_steg1 = r->t_steg2 = r->t_gurt_o = r->t_gurt_u = 0.0;
      }
      if (r->b_w < 0.001) return Stopp(L.F);
    }
    L.A_c = r->b_w * L.h;
  }
  // 9. - 12. Forces, depths, axial stress, compression zone
  Querkraft(L);
  L.d_mm = 10.0 * r->d;
  L.T = std::fabs(r->T) * 1.0e6;
  L.A_sl = r->A_sl;
  Achsspannung(L);
  L.x = r->xi * r->d;
  if (L.x < 0.001) L.x = 0.0;
  // 13. - 14. Uncracked section
  if (r->ungerissen_pruefen != 0) Ungerissen_Test(L);
  if (!L.ungerissen) {
    L.grenze_h = r->x_bis_d != 0 ? r->d : L.h;
    if (std::fabs(L.x - L.grenze_h) < 0.001) L.x = L.grenze_h;
  }
  // 15. Lever arm
  if (!Hebelarm(L)) return Stopp(L.F);
  // 16. Torsion section
  Torsionsquerschnitt(L);
  // 17. Glass-fibre longitudinal bars: C_Rd,c = 0.138/γc, no axial stress.
  if (L.glasfaser) {
    L.C_Rdc_gc = 0.138 / L.gc;
    L.sigma_cd = 0.0;
  }
  // 18. - 20. Strut angle, web, joint, flanges, torsion
  Strebenwinkel(L);
  const Ablauf a = Steg_Bemessung(L);
  if (a == Ablauf::Ende) return Abschluss(L.F);
  if (a == Ablauf::Weiter) {
    Fuge(L);
    Gurte(L);
  }
  if (!(L.F & kSchub_Unmoeglich)) Torsion_Neu(L);
  return Abschluss(L.F);
}

}  // namespace kuvo
