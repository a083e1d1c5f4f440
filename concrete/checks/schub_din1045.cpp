// Shear and torsion design after DIN 1045 (7.88), 17.5: the shear-stress
// method with the global safety factor 1.75, shear zones 1 to 3 by the
// limits τ011/τ012, τ02 and τ03 of Table 13, reduced shear coverage, the
// torsion of 17.5.6 with the interaction of 17.5.7.
//
// The record's forces are service forces times f/1.75 (f = lastfaktor).
// Stresses from kN over cm² are multiplied by 10; T_s = |T|·1000·f/1.75 so
// that T_s over a section modulus in cm³ is a stress in N/mm².
#include <algorithm>
#include <cmath>

#include "concrete/checks/schub.h"
#include "concrete/checks/schub_intern.h"

namespace kuvo {

using namespace schub;

namespace {

constexpr double kGamma = 1.75;  // DIN 1045 (7.88) 17.1 global safety factor

// DIN 1045 (7.88) Table 13, limits of the shear stress (N/mm²) for B 15 to
// B 55: col 0 τ012 beams, col 1 τ02 beams, col 2 τ03, col 3 τ011 slabs
// (member kind 1), col 4 τ02 slabs, col 5 τ011 slabs (member kind 2).
const double DIN1045_Schub_Grenzwerte[5][6] = {
    {0.5, 1.2, 2.0, 0.35, 1.2, 0.25},  {0.75, 1.8, 3.0, 0.5, 1.8, 0.35}, {1.0, 2.4, 4.0, 0.6, 2.4, 0.4},
    {1.1, 2.7, 4.5, 0.7, 2.7, 0.5},    {1.25, 3.0, 5.0, 0.8, 3.0, 0.55},
};

// Saint-Venant coefficients of a rectangle, n = long/short side: β of the
// torsion constant, α of the section modulus.
struct Torsion_Beiwert {
  double n, beta, alpha;
};
const Torsion_Beiwert Torsion_Beiwerte_Rechteck[8] = {
    {1.0, 0.140, 0.208}, {1.25, 0.171, 0.221}, {1.5, 0.196, 0.231}, {2.0, 0.229, 0.246},
    {3.0, 0.263, 0.267}, {4.0, 0.281, 0.282},  {6.0, 0.299, 0.299}, {10.0, 0.313, 0.313},
};

struct Teil {  // one rectangle of the torsion section
  double W = 0, I = 0, T = 0, tau = 0, A_k = 0, u_k = 0;
};

// Core of a part: area and perimeter; none when a side is not positive.
void Kern(Teil& t, double b_k, double h_k) {
  if (b_k < 0.001 || h_k < 0.001) {
    t.A_k = t.u_k = 0.0;
    return;
  }
  t.A_k = b_k * h_k;
  t.u_k = 2.0 * (b_k + h_k);
}

Teil Rechteck_Teil(double b, double h) {
  Teil t;
  Calc_Torsionswerte_Rechteck(std::min(b, h), std::max(b, h), &t.W, &t.I);
  return t;
}

// Steel stress βS of the shear reinforcement: the old grades their own, the
// newer grades that of BSt 500, the free grade its stored strength.
double Beta_S(const StahlBeton_Struct* m, int index) {
  if (index >= 0 && index <= 2) return Get_BSt_fyk(index);
  if (index >= 3 && index < kStahl_Frei) return Get_BSt_fyk(2);
  if (index == kStahl_Frei && m->Stahl != nullptr && m->Anzahl_Stahl > 0) return m->Stahl[0].fyk;
  return 0.0;
}

// DIN 1045 (7.88) 17.5.5: required stirrups a_sw = 1.75·τ·b/βS (cm²/m).
double A_sw_DIN(double tau, double breite_cm, double beta_s) { return kGamma * tau * breite_cm * 100.0 / beta_s; }

// Reduced shear coverage in zone 2, DIN 1045 (7.88) 17.5.5 Eq. (15):
// τ = τ0²/τ02 ≥ 0.4·τ0.
double Tau_Zone2(double tau0, double tau02) { return std::max(0.4 * tau0, tau0 * tau0 / tau02); }

struct DIN_Lauf {
  Schub_Torsion_Daten* r;
  const StahlBeton_Struct* m;
  int F = 0;
  double f = 0, V_s = 0, T_s = 0, rho_V = 1.0, beta_s = 0, col[6] = {}, r_platte = 1.0, b_m = 0;
  bool platte = false, red1 = false, red2 = false;
  double z = 0, x = 0, ue_o = 0, ue_u = 0;
  double tau_eff[3] = {0, 0, 0};  // design shear stress τ of web and flanges
};

void Vorbereitung(DIN_Lauf& L) {
  Schub_Torsion_Daten* r = L.r;
  L.beta_s = Beta_S(L.m, r->stahl_buegel);
  L.f = r->lastfaktor;
  r->lastfaktor = 0.0;
  L.V_s = std::fabs(r->V) * L.f / kGamma;
  L.T_s = std::fabs(r->T) * 1000.0 * L.f / kGamma;
  const double v_red = std::fabs(r->V_red) * L.f / kGamma;
  L.rho_V = (v_red > 0.001 && L.V_s > 0.0) ? v_red / L.V_s : 1.0;
  L.platte = r->typ == 0 && r->bauteilart >= 1;
  L.red1 = r->schubdeckung != 0;
  L.red2 = r->schubdeckung == 1;
  const int g = std::clamp(L.m->Beton[0].Guete, 0, 4);
  const double* row = DIN1045_Schub_Grenzwerte[g];
  for (int j = 0; j < 6; ++j) L.col[j] = row[j];
  if (r->fuge_pruefen != 0) {
    // Construction joint, DIN 1045 (7.88) 19.7.2: zone 1 not allowed, the
    // zone-2 limit lowered to 0.7·τ012 (working copy of the row only).
    L.col[2] = row[1];
    L.col[1] = 0.7 * row[0];
    L.col[0] = 0.0;
    L.col[4] = 0.7 * row[3];
    L.col[3] = 0.0;
    L.col[5] = 0.0;
  } else if (L.platte) {
    // 17.5.5 (3): the slab limit τ011 is reduced for slab thickness h (cm),
    // 20/h + 0.33 with unstaggered, 12/h + 0.6 with staggered bars.
    const int s = static_cast<int>(r->staffelung + 0.1);
    L.r_platte = s == 0 ? std::clamp(20.0 / r->h + 0.33, 0.5, 1.0) : std::clamp(12.0 / r->h + 0.6, 0.7, 1.0);
  }
  if (r->typ == 4) {
    L.b_m = 0.5 * (r->b_fo + r->b_w);
    if (r->t_steg1 <= 0.001 || r->t_steg2 <= 0.001 || r->t_gurt_o <= 0.001 || r->t_gurt_u <= 0.001) {
      const double w = r->b_w + (1.0 - r->xi) * (r->b_fo - r->b_w);
      if (w > r->b_fo) r->b_w = r->b_fo;
      else if (w > r->b_w) r->b_w = w;
      r->t_steg1 = r->t_steg2 = r->t_gurt_o = r->t_gurt_u = 0.0;
    } else {
      r->b_w = r->t_steg1 + r->t_steg2;
    }
    if (r->b_w < 0.001) L.F |= kSchub_Querkraft;
  }
}

// Design shear stress τ of part i (0 web, 1 top, 2 bottom flange).
void Setze_Tau(DIN_Lauf& L, int i, double tau) {
  L.tau_eff[i] = tau;
  L.r->tau[i] = tau;
}

// Share factor of a flange on the tension side: 0.3 when it overhangs.
void Anteil_Zuggurt(double& k, double ue) {
  if (k < -kEps) k = ue > 0.001 ? 0.3 : 0.0;
}

// Shear stress in the connection of a compressed flange.
double Tau0_Druckgurt(double tau0_steg, double b_w, double ue, double b_f, double h_f, double x) {
  const double flaeche = h_f <= x ? b_f * h_f + (x - h_f) * b_w : b_f * h_f;
  return flaeche > 0.0 ? tau0_steg * b_w * ue / flaeche : 0.0;
}

double Tau0_Zuggurt(double tau0_steg, double b_w, double h_f, double k) {
  return h_f > 0.0 ? tau0_steg * b_w / h_f * k : 0.0;
}

void Gurtanschluesse(DIN_Lauf& L, bool nur_zug) {
  Schub_Torsion_Daten* r = L.r;
  const double t0 = r->tau0[0];
  if (r->typ == 2) {
    Anteil_Zuggurt(r->k_gurt_o, L.ue_o);
    Anteil_Zuggurt(r->k_gurt_u, L.ue_u);
  }
  if (r->typ != 1 && r->typ != 2) return;
  const bool oben_druck = !nur_zug && r->M >= 0.0;
  const bool unten_druck = !nur_zug && r->M < 0.0;
  if (oben_druck) {
    r->tau0[1] = Tau0_Druckgurt(t0, r->b_w, L.ue_o, r->b_fo, r->h_fo, L.x);
  } else {
    Anteil_Zuggurt(r->k_gurt_o, L.ue_o);
    r->tau0[1] = Tau0_Zuggurt(t0, r->b_w, r->h_fo, r->k_gurt_o);
  }
  if (r->typ == 2) {
    if (unten_druck) r->tau0[2] = Tau0_Druckgurt(t0, r->b_w, L.ue_u, r->b_fu, r->h_fu, L.x);
    else r->tau0[2] = Tau0_Zuggurt(t0, r->b_w, r->h_fu, r->k_gurt_u);
  }
}

void Zonen_Balken(DIN_Lauf& L) {
  Schub_Torsion_Daten* r = L.r;
  const double tau02 = L.col[1];
  for (int i = 0; i < 3; ++i) {
    const double t0 = r->tau0[i];
    if (!(t0 > -kEps)) continue;
    int j = 3;
    for (int k = 0; k < 3; ++k)
      if (t0 < L.col[k]) {
        j = k;
        break;
      }
    if (i >= 1 && j >= 2) {
      L.F |= kSchub_Gurt;
      r->schubbereich[i] = 2;
      continue;
    }
    bool versagt_2 = false;
    switch (j) {
      case 0:
        Setze_Tau(L, i, (L.red1 ? 0.4 : 1.0) * L.rho_V * t0);
        r->schubbereich[i] = 1;
        break;
      case 1:
        Setze_Tau(L, i, L.rho_V * (L.red2 ? Tau_Zone2(t0, tau02) : t0));
        r->schubbereich[i] = 2;
        break;
      case 2:
        if (r->h >= 30.0 && !(L.F & kSchub_Bit4)) {
          Setze_Tau(L, i, L.rho_V * t0);
          r->schubbereich[i] = 3;
        } else {
          L.F |= kSchub_Querkraft;
          r->schubbereich[i] = 2;
          versagt_2 = true;
        }
        break;
      default:
        L.F |= kSchub_Querkraft;
        r->schubbereich[i] = 3;
        break;
    }
    if (i == 0) {
      r->limit = versagt_2 ? tau02 : L.col[std::min(j, 2)];
      if (r->fuge_pruefen != 0) r->schubbereich[0] -= 1;
    }
  }
}

void Zonen_Platte(DIN_Lauf& L) {
  Schub_Torsion_Daten* r = L.r;
  double t0 = r->tau0[0];
  if (!(t0 > -kEps)) return;
  int zone;
  if (r->bauteilart == 2 && t0 < L.r_platte * L.col[5]) {
    zone = 1;
    r->limit = L.col[5];
  } else if (r->bauteilart == 1 && t0 < L.r_platte * L.col[3]) {
    zone = 1;
    r->limit = L.col[3];
  } else {
    r->limit = L.col[4];
    zone = t0 < L.col[4] ? 2 : 3;
  }
  if (zone >= 2 && (L.F & kSchub_Bit4) && L.red1) {
    t0 = L.V_s / (r->b_w * L.z) * 10.0;
    r->tau0[0] = t0;
  }
  if (zone == 1) {
    Setze_Tau(L, 0, L.red1 ? 0.0 : L.rho_V * t0);
    r->schubbereich[0] = 1;
  } else if (zone == 2) {
    Setze_Tau(L, 0, L.rho_V * (L.red2 ? Tau_Zone2(t0, L.col[4]) : t0));
    r->schubbereich[0] = 2;
  } else {
    if (r->fuge_pruefen != 0 && t0 < L.col[2] + 0.001) {
      Setze_Tau(L, 0, L.rho_V * t0);
      r->limit = L.col[2];
    } else {
      L.F |= kSchub_Querkraft;
    }
    r->schubbereich[0] = 2;
  }
  if (r->fuge_pruefen != 0) r->schubbereich[0] -= 1;
}

// Member in compression with the neutral axis outside the section: the
// uncracked section, DIN 1045 (7.88) 17.5.3 with the principal stresses.
void Ungerissen_Druck(DIN_Lauf& L) {
  Schub_Torsion_Daten* r = L.r;
  L.F |= kSchub_Bit2;
  double dim[4];
  Schub_Querschnitt(r, dim);
  double s1 = 0, summe = 0, tmax = 0, s2 = 0;
  Calc_Hauptspannungen_Schub(r->typ, dim[0], dim[1], dim[2], dim[3], r->h_fu, r->A_brutto, r->I_brutto,
                             r->z_schwerpunkt, r->N, r->M, L.V_s, &s1, &summe, &tmax, &s2);
  const double t0 = L.V_s / (r->b_w * L.z) * 10.0;
  r->tau0[0] = t0;
  Setze_Tau(L, 0, L.rho_V * std::max(s1, 0.4 * t0));
  r->schubbereich[0] = 0;
  if (L.platte && ((r->bauteilart == 2 && t0 < L.r_platte * L.col[5]) ||
                   (r->bauteilart == 1 && t0 < L.r_platte * L.col[3])))
    Setze_Tau(L, 0, 0.0);
  if (r->typ == 1 || r->typ == 2) {
    const double q = r->b_fo * r->h_fo > 0.0 ? r->b_w * L.ue_o / (r->b_fo * r->h_fo) : 0.0;
    r->schubbereich[1] = r->schubbereich[0];
    r->tau0[1] = t0 * q;
    Setze_Tau(L, 1, L.tau_eff[0] * q);
  }
  if (r->typ == 2) {
    const double q = r->b_fu * r->h_fu > 0.0 ? r->b_w * L.ue_u / (r->b_fu * r->h_fu) : 0.0;
    r->schubbereich[2] = r->schubbereich[0];
    r->tau0[2] = t0 * q;
    Setze_Tau(L, 2, L.tau_eff[0] * q);
  }
  double theta = std::atan(0.4);
  if (r->bewehrungsart == 1) {
    // Strut angle from the principal stresses: tan θ = (1 − 0.6·τ02/τ)·σ1/τ,
    // not flatter than 0.4.
    if (tmax > 0.001) {
      const double t = std::fabs(s1) / tmax;
      double q = (1.0 - 0.6 * L.col[1] / tmax) * t;
      if (q < 0.4) q = (t > 0.001 && t < 0.4) ? t : 0.4;
      theta = std::atan(q);
    }
    const double s = std::sin(theta) * std::cos(theta);
    if (s <= 0.001) {
      r->sigma_or_strut = 0.0;
      L.F |= kSchub_Querkraft;
    } else {
      r->sigma_or_strut = L.rho_V * t0 / s;  // strut stress σ = τ/(sin θ·cos θ)
    }
    r->limit = 0.25 * L.m->Beton[0].fck;
  } else {
    theta = 0.0;
    r->sigma_or_strut = L.rho_V * std::min(summe, 2.9 * t0);
    r->limit = 2.0 * L.col[2];
  }
  r->theta = Grad(theta);
  if (r->sigma_or_strut > r->limit) {
    if (r->sigma_or_strut < r->limit + 0.01) r->sigma_or_strut = r->limit;
    else L.F |= kSchub_Querkraft;
  }
}

void Schub(DIN_Lauf& L) {
  Schub_Torsion_Daten* r = L.r;
  if (L.V_s < 0.001 || L.f < 0.001) {
    for (int i = 0; i < 3; ++i) {
      r->tau0[i] = r->tau[i] = r->a_sw[i] = 0.0;
      r->schubbereich[i] = 1;
    }
    r->theta = r->limit = 0.0;
    return;
  }
  double x = r->xi * r->d;
  if (std::fabs(x) < 0.001) x = 0.0;
  const double h_w = r->x_bis_d == 0 ? r->h : r->h - r->c_u;
  if (std::fabs(x - h_w) < 0.001) x = h_w;
  L.x = x;
  const bool innen = x > 0.0 && x < h_w;
  const bool standard = innen || std::fabs(r->N) <= 0.001;

  // Lever arm z (17.5.3): 0.875·d unless given; in tension the distance of
  // the bars; fully compressed 2/3·h (circle: centroid distance of the two
  // half rings).
  if (standard) {
    L.z = (r->z_zu_d >= 0.001 && r->z_zu_d <= 0.999) ? r->z_zu_d * r->d : 0.875 * r->d;
  } else if (r->N > 0.001) {
    L.F |= kSchub_Bit4;
    L.z = r->typ == 3 ? r->h_fo : r->h - r->c_o - r->c_u;
  } else {
    const double ra = r->h_fo, ri = r->h_fu;
    if (r->typ == 3)
      L.z = ri >= 0.001 ? 0.375 * kPi * (std::pow(ra, 4) - std::pow(ri, 4)) / (std::pow(ra, 3) - std::pow(ri, 3))
                        : 0.375 * kPi * ra;
    else
      L.z = 0.6666666666666666 * r->h;
  }
  r->z = L.z;
  r->lastfaktor = L.z;
  if (r->typ == 1 || r->typ == 2) L.ue_o = std::max(0.5 * (r->b_fo - r->b_w), 0.0);
  if (r->typ == 2) L.ue_u = std::max(0.5 * (r->b_fu - r->b_w), 0.0);
  if (L.z < 0.001) {  // no lever arm: no shear stress can be formed
    L.F |= kSchub_Querkraft;
    return;
  }

  if (standard) {
    r->tau0[0] = L.V_s / (r->b_w * L.z) * 10.0;  // τ0 = Q/(b0·z)
    Gurtanschluesse(L, false);
  } else if (r->N > 0.001) {
    if (!L.platte || !L.red1) {
      L.red1 = false;
      r->tau0[0] = L.V_s / (r->b_w * L.z) * 10.0;
    } else {
      double dim[4];
      Schub_Querschnitt(r, dim);
      double s1 = 0, summe = 0, tmax = 0, s2 = 0;
      Calc_Hauptspannungen_Schub(r->typ, dim[0], dim[1], dim[2], dim[3], r->h_fu, r->A_brutto, r->I_brutto,
                                 r->z_schwerpunkt, r->N, r->M, L.V_s, &s1, &summe, &tmax, &s2);
      r->tau0[0] = s1;
    }
    Gurtanschluesse(L, true);
    L.red2 = false;
  } else {
    Ungerissen_Druck(L);
    return;
  }
  if (L.platte) Zonen_Platte(L);
  else Zonen_Balken(L);
}

void Buegel(DIN_Lauf& L) {
  Schub_Torsion_Daten* r = L.r;
  if (L.F & kSchub_Querkraft) return;
  if (L.V_s < 0.001 || L.f < 0.001) return;
  if (L.beta_s < 0.001) {  // no steel stress of the stirrups
    L.F |= kSchub_Querkraft;
    return;
  }
  if (L.tau_eff[0] + 0.001 > 0.0) r->a_sw[0] = A_sw_DIN(L.tau_eff[0], r->b_w, L.beta_s);
  if (L.F & kSchub_Gurt) {
    r->a_sw[1] = r->a_sw[2] = -1.0;
    return;
  }
  if ((r->typ == 1 || r->typ == 2) && L.tau_eff[1] + 0.001 > 0.0)
    r->a_sw[1] = A_sw_DIN(L.tau_eff[1], r->h_fo, L.beta_s);
  if (r->typ == 2 && L.tau_eff[2] + 0.001 > 0.0) r->a_sw[2] = A_sw_DIN(L.tau_eff[2], r->h_fu, L.beta_s);
}

// DIN 1045 (7.88) 17.5.6: torsion stresses, stirrups and longitudinal bars
// over the core; 17.5.7: interaction with shear.
void Torsion(DIN_Lauf& L) {
  Schub_Torsion_Daten* r = L.r;
  const double tau02 = L.col[1], tau03 = L.col[2];
  int n = 1;
  Teil teil[3];
  bool torsion = true;
  if (L.T_s < 0.001 || L.f < 0.001) {
    for (int i = 0; i < 3; ++i) r->tau_T[i] = r->a_sl_T[i] = 0.0;
    torsion = false;
  }
  if (torsion) {
    const double c_T = r->rand_seitlich >= 0.001 ? r->rand_seitlich : 2.0 * std::min(r->c_o, r->c_u);
    const double T_s = L.T_s;
    bool hat_spannung = true;
    switch (r->typ) {
      case 0:
        teil[0] = Rechteck_Teil(r->b_w, r->h);
        teil[0].T = T_s;
        Kern(teil[0], r->b_w - c_T, r->h - r->c_o - r->c_u);
        break;
      case 1:
      case 2: {
        n = r->typ == 1 ? 2 : 3;
        const double h_steg = r->h - 0.5 * r->h_fo - (r->typ == 2 ? 0.5 * r->h_fu : 0.0);
        teil[0] = Rechteck_Teil(r->b_w, h_steg);
        teil[1] = Rechteck_Teil(r->b_fo, r->h_fo);
        if (n == 3) teil[2] = Rechteck_Teil(r->b_fu, r->h_fu);
        double summe_I = 0.0;
        for (int i = 0; i < n; ++i) summe_I += teil[i].I;
        // The parts share the moment by their torsion constants.
        teil[0].T = summe_I > 0.0 ? T_s * teil[0].I / summe_I : 0.0;
        for (int i = 1; i < n; ++i) teil[i].T = teil[0].I > 0.0 ? teil[0].T * teil[i].I / teil[0].I : 0.0;
        Kern(teil[0], r->b_w - c_T, h_steg - r->c_o - r->c_u);
        Kern(teil[1], r->b_fo - c_T, r->h_fo - 2.0 * r->c_o);
        if (n == 3) Kern(teil[2], r->b_fu - c_T, r->h_fu - 2.0 * r->c_u);
        break;
      }
      case 3: {
        const double ra = r->h_fo, ri = r->h_fu;
        const double I_p = ri >= 0.001 ? 0.5 * kPi * (std::pow(ra, 4) - std::pow(ri, 4)) : 0.5 * kPi * std::pow(ra, 4);
        teil[0].T = T_s;
        teil[0].tau = I_p > 0.0 ? T_s * ra / I_p : 0.0;
        const double r_k = ra - r->c_u;
        if (r_k >= 0.001) {
          teil[0].A_k = kPi * r_k * r_k;
          teil[0].u_k = 2.0 * kPi * r_k;
        }
        hat_spannung = false;
        break;
      }
      case 4: {
        teil[0].T = T_s;
        Kern(teil[0], L.b_m - c_T, r->h - r->c_o - r->c_u);
        if (r->t_steg1 <= 0.0) {
          const Teil voll = Rechteck_Teil(L.b_m, r->h);
          teil[0].W = voll.W;
        } else {
          // Box: the thin-walled core formula τ = T/(2·A_k·t).
          const double t_ref = 2.0 * std::min(0.5 * c_T, std::min(r->c_o, r->c_u));
          const double t = std::min({r->t_steg1, r->t_steg2, r->t_gurt_o, r->t_gurt_u, t_ref});
          teil[0].tau = (t > 0.0 && teil[0].A_k > 0.0) ? T_s / (2.0 * teil[0].A_k * t) : 0.0;
          if (!(t > 0.0)) teil[0].A_k = 0.0;
          hat_spannung = false;
        }
        break;
      }
      default:
        hat_spannung = false;
        teil[0].A_k = teil[0].u_k = 0.0;
        break;
    }
    if (hat_spannung)
      for (int i = 0; i < n; ++i) teil[i].tau = teil[i].W > 0.0 ? teil[i].T / teil[i].W : 0.0;
    for (int i = 0; i < 3; ++i) r->tau_T[i] = i < n ? teil[i].tau : 0.0;

    if (teil[0].A_k < 0.001 || teil[0].u_k < 0.001 || L.beta_s < 0.001) {
      L.F |= kSchub_Unmoeglich;
    } else if (teil[0].tau > tau02) {
      L.F |= kSchub_Unmoeglich;
    } else if (teil[0].tau < 0.25 * tau02 + kEps && teil[0].tau > -0.001) {
      L.F |= kSchub_Torsion_Ohne;
    } else {
      for (int i = 0; i < n; ++i) {
        if (i > 0 && !(teil[i].A_k > kEps && teil[i].tau + 0.001 > 0.0)) continue;
        // Closed stirrups (one leg) and longitudinal bars for the shear flow
        // T/(2·A_k) of the core.
        r->a_sl_T[i] = kGamma * (teil[i].T * 0.5 / teil[i].A_k) / L.beta_s * 100.0;
        r->A_sl_T[i] = r->a_sl_T[i] * teil[i].u_k * 0.01;
      }
    }
  }

  if (L.V_s > 0.001 && L.T_s > 0.001) {
    if (L.F & (kSchub_Querkraft | kSchub_Unmoeglich)) {
      L.F |= kSchub_Interaktion;
    } else {
      const int teile = r->typ == 1 ? 2 : (r->typ == 2 ? 3 : 1);
      for (int i = 0; i < teile; ++i) {
        const double t0 = std::max(r->tau0[i], 0.0);
        const double tT = std::max(r->tau_T[i], 0.0);
        double eta = r->h < 30.0 ? (t0 + tT) / tau02 : tT / tau02 + t0 / tau03;
        if (eta > 1.3) {
          if (eta >= 1.31) L.F |= kSchub_Interaktion;
          else eta = 1.3;
        }
        r->interaktion[i] = eta;
      }
    }
  }
}

}  // namespace

void Calc_Torsionswerte_Rechteck(double b, double h, double* W_T, double* I_T) {
  const double n = b > 0.0 ? h / b : 0.0;
  double alpha = 0.208, beta = 0.140;
  if (n >= 10.0) {
    alpha = beta = 0.333;
  } else if (n >= 1.0) {
    for (int i = 0; i < 7; ++i) {
      const Torsion_Beiwert& a = Torsion_Beiwerte_Rechteck[i];
      const Torsion_Beiwert& e = Torsion_Beiwerte_Rechteck[i + 1];
      if (n >= a.n && n < e.n) {
        const double q = (n - a.n) / (e.n - a.n);
        alpha = a.alpha + q * (e.alpha - a.alpha);
        beta = a.beta + q * (e.beta - a.beta);
        break;
      }
    }
  }
  if (W_T) *W_T = alpha * b * b * h;
  if (I_T) *I_T = beta * b * b * b * h;
}

int Calc_Schub_Torsion_DIN1045(Schub_Torsion_Daten* r) {
  if (!Hat_Beton(r->material)) return Abschluss(kSchub_Querkraft | kSchub_Unmoeglich);
  DIN_Lauf L;
  L.r = r;
  L.m = r->material;
  Vorbereitung(L);
  if (!(L.F & kSchub_Querkraft)) {
    Schub(L);
    Buegel(L);
  }
  Torsion(L);
  return Abschluss(L.F);
}

}  // namespace kuvo
