// The dispatcher of the shear and torsion design, the check of sections
// without shear reinforcement, the resistance of shear reinforcement and the
// minimum shear reinforcement ratio.
#include <algorithm>
#include <cmath>
#include <utility>

#include "codes/codenames.h"
#include "concrete/checks/schub.h"
#include "concrete/checks/schub_intern.h"

namespace kuvo {

namespace schub {

const double kPi = 4.0 * std::atan(1.0);

double Grad(double rad) { return rad * 180.0 / kPi; }
double Bogen(double grad) { return grad * kPi / 180.0; }

bool Hat_Beton(const StahlBeton_Struct* m) {
  return m != nullptr && m->Beton != nullptr && m->Anzahl_Beton > 0;
}

int Stahl_Guete(const StahlBeton_Struct* m) {
  return (m != nullptr && m->Stahl != nullptr && m->Anzahl_Stahl > 0) ? m->Stahl[0].Guete : -1;
}

int Abschluss(int F) {
  if (F & (kSchub_Querkraft | kSchub_Unmoeglich | kSchub_Interaktion)) F |= kSchub_Versagen;
  return F;
}

}  // namespace schub

using namespace schub;

namespace {

void Startwerte(Schub_Torsion_Daten* r) {
  for (int i = 0; i < 3; ++i) {
    r->a_sw[i] = r->a_sl_T[i] = r->A_sl_T[i] = 0.0;
    r->tau0[i] = r->tau[i] = r->tau_T[i] = -1.0;
    r->interaktion[i] = 0.0;
    r->schubbereich[i] = 0;
  }
  r->sigma_or_strut = r->limit = r->theta = -1.0;
  r->T_Rd_max = -1.0;
  r->T_Rd_c = r->V_Rd_c_T = -1.0;
  r->z_fuge = -1.0;
  r->v_Rdi_max = r->theta_fuge_erg = r->v_Rdi_c = r->v_Edi = r->z_fuge;
  r->a_s_fuge = 0.0;
  r->fugenbereich = 0;
}

// A T-section whose flange is narrower than its web is the T turned upside
// down: it is turned over, and the moment changes its sign with it, so that
// the flange that the moment compresses stays the same.
void Wende_T_Querschnitt(Schub_Torsion_Daten* r) {
  if (r->typ != 1 || !(r->b_fo < r->b_w)) return;
  std::swap(r->b_w, r->b_fo);
  std::swap(r->c_o, r->c_u);
  std::swap(r->t_gurt_o, r->t_gurt_u);
  std::swap(r->t_steg1, r->t_steg2);
  r->h_fo = r->h - r->h_fo;
  r->z_schwerpunkt = r->h - r->z_schwerpunkt;
  r->M = -r->M;
}

bool Eingabe_Fehlerhaft(const Schub_Torsion_Daten* r) {
  const double e = 0.001;
  if (r->b_w < e || r->h < e) return true;
  if (r->typ != 3 && r->c_o < e) return true;
  return r->c_u < e || r->d < e || r->A_brutto < e || r->I_brutto < e;
}

}  // namespace

int Calc_Schub_Torsion(int variant, Schub_Torsion_Daten* r) {
  if (r == nullptr) return kSchub_Versagen;
  Startwerte(r);
  int F = 0;
  // A record without a concrete cannot be designed; DIN 1045 (7.88) knows
  // only the grades B 15 to B 55.
  if (!Hat_Beton(r->material)) F = kSchub_Versagen;
  else if (variant == 0 && r->material->Beton[0].Guete >= kBeton_Alt) F = kSchub_Versagen;
  Wende_T_Querschnitt(r);
  if (Eingabe_Fehlerhaft(r)) F |= kSchub_Versagen;
  if (F != 0) {
    const bool v = std::fabs(r->V) > 0.001, t = std::fabs(r->T) > 0.001;
    if (v) F |= kSchub_Querkraft;
    if (t) F |= kSchub_Unmoeglich;
    if (v && t) F |= kSchub_Interaktion;
    return F;
  }
  if (r->bewehrungsart < 0) return Calc_Schub_Unbewehrt(r);
  if (variant == 0) return Calc_Schub_Torsion_DIN1045(r);
  return Calc_Schub_Torsion_Neu(r);
}

namespace schub {

// Section kind and dimensions as the section-value routines take them: a
// circle passes its outer radius first and its inner radius third.
void Schub_Querschnitt(const Schub_Torsion_Daten* r, double dim[4]) {
  if (r->typ == 3) {
    dim[0] = r->h_fo;
    dim[1] = 0.0;
    dim[2] = r->h_fu;
    dim[3] = 0.0;
  } else {
    dim[0] = r->h;
    dim[1] = r->b_w;
    dim[2] = r->h_fo;
    dim[3] = r->b_fo;
  }
}

}  // namespace schub

int Calc_Schub_Unbewehrt(Schub_Torsion_Daten* r) {
  const StahlBeton_Struct* m = r->material;
  if (!Hat_Beton(m)) return kSchub_Versagen | kSchub_Querkraft;
  double dim[4];
  Schub_Querschnitt(r, dim);
  double s1 = 0, summe = 0, tmax = 0, s2 = 0;
  const int nicht_gebildet =
      Calc_Hauptspannungen_Schub(r->typ, dim[0], dim[1], dim[2], dim[3], r->h_fu, r->A_brutto, r->I_brutto,
                                 r->z_schwerpunkt, r->N, r->M, r->V, &s1, &summe, &tmax, &s2);
  // Design strength of plain concrete: the newer codes k_pl·η1·fcd, DIN 1045
  // (7.88) βR/2.1.
  const StahlBeton_Beton& b = m->Beton[0];
  const double f = m->Norm_Neu != 0 ? r->k_pl * b.eta1 * b.fcd : b.fcd * 0.47619047619047616;
  r->limit = f;
  if (nicht_gebildet) {
    // No principal stresses, no proof: the section is not taken as passed.
    r->sigma_or_strut = -1.0;
    return kSchub_Versagen | kSchub_Querkraft;
  }
  const double sigma_c = -s2;
  r->sigma_or_strut = sigma_c;
  if (sigma_c <= f) return 0;
  if (sigma_c < f + 0.01) {
    r->sigma_or_strut = f;
    return 0;
  }
  return kSchub_Versagen | kSchub_Querkraft;
}

namespace schub {

// Inclination of the shear reinforcement: 0 means vertical; flatter than
// 45° is taken as 45° (EN 1992-1-1 6.2.3 (1)); above 89° vertical.
Neigung Schub_Neigung(double* alpha) {
  Neigung n;
  if (*alpha > 89.0) {
    n.sin_a = 1.0;
    n.cos_a = 0.0;
    n.cot_a = 0.0;
    return n;
  }
  if (*alpha < 0.001) *alpha = 90.0;
  else if (*alpha < 45.0) *alpha = 45.0;
  const double a = Bogen(*alpha);
  n.sin_a = std::sin(a);
  n.cos_a = std::cos(a);
  n.cot_a = *alpha > 89.0 ? 0.0 : n.cos_a / n.sin_a;
  if (*alpha > 89.0) n.cos_a = 0.0;
  return n;
}

// Yield strength of the shear reinforcement by its grade index: fyk of the
// common steel list; the free grade (13) gives its design value directly.
// Answers false outside the list.
bool Buegel_fyd(const StahlBeton_Struct* m, int index, double* fyk, double* fyd) {
  const double gs = m->gamma_s > 0.0 ? m->gamma_s : 1.0;
  if (index >= 0 && index < kStahl_Frei) {
    *fyk = Get_BSt_fyk(index);
    *fyd = *fyk / gs;
    return true;
  }
  if (index == kStahl_Frei && m->Stahl != nullptr && m->Anzahl_Stahl > 0) {
    *fyd = m->Stahl[0].fyd;
    *fyk = *fyd * gs;
    return true;
  }
  return false;
}

// EN 1992-1-1 Eq. (6.13): V_Rd,s = A_sw/s·z·fywd·(cot θ + cot α)·sin α.
double V_Rds(double a_sw_cm2_m, double fywd_N_mm2, double z_cm, double cot_theta, const Neigung& n) {
  return a_sw_cm2_m * fywd_N_mm2 * z_cm * (cot_theta + n.cot_a) * n.sin_a * 0.001;  // kN
}

}  // namespace schub

double Calc_Schub_Widerstand_Bewehrung(Schub_Torsion_Daten* r, double a, int mode) {
  const StahlBeton_Struct* m = r->material;
  if (m == nullptr || m->Norm_Neu == 0 || m->Oenorm != 0) return -1.0;
  double fyk = 0, fyd = 0;
  if (!Buegel_fyd(m, r->stahl_buegel, &fyk, &fyd)) return -1.0;
  if (std::fabs(a) < 0.001) return 0.0;
  const Neigung n = Schub_Neigung(&r->alpha);
  const double basis = a * fyd * 0.1;  // kN/m
  if (mode == 0) {
    if (!(r->theta > 0.001 && r->theta <= 90.0)) return -1.0;  // no strut angle formed
    return V_Rds(a, fyd, r->z, 1.0 / std::tan(Bogen(r->theta)), n);
  }
  const int klasse = std::clamp(r->fuge_index, 0, 3);
  const double mu = m->NAD_EC2 != nullptr ? m->NAD_EC2->Fuge_mu[klasse] : 0.0;
  if (m->EC2_NA != 0 || m->EC2_NA_2 != 0) {
    // EN 1992-1-1 Eq. (6.25), reinforcement term ρ·fyd·(μ sin α + cos α);
    // the German annex raises μ by 1.2.
    const bool deutsch = m->NAD_EC2 != nullptr && m->NAD_EC2->Variant != 0;
    const double mu_s = deutsch ? 1.2 * mu : mu;
    return (mu_s * n.sin_a + n.cos_a) * basis;
  }
  if (Get_Norm_Ausgabe() == 0) return (1.2 * mu * n.sin_a + n.cos_a) * basis;  // DIN 1045-1:2008 Eq. (84)
  if (!(r->theta_fuge_erg > 0.001)) return -1.0;
  const double cot_j = 1.0 / std::tan(Bogen(r->theta_fuge_erg));
  return (cot_j + n.cot_a) * n.sin_a * basis;  // DIN 1045-1:2001 Eq. (84)
}

double Calc_Schub_Mindestbewehrungsgrad(int code, double fck, double fctm, double fy,
                                        const NAD_EC2_Params* annex) {
  if (code == 0 || fy < 0.001) return 0.0;
  if (code == 3) return 0.15 * fctm / fy;  // ÖNORM B 4700
  if (code == 4 || code == 21) {
    if (annex != nullptr && annex->Variant != 0) return 0.16 * fctm / fy;  // German annex 9.2.2 (5)
    const double k = annex != nullptr ? annex->rho_w_min : 0.08;
    return k * std::sqrt(fck) / fy;  // EN 1992-1-1 Eq. (9.5N)
  }
  const double k = annex != nullptr ? annex->rho_w_min : 0.16;
  return k * fctm / fy;  // DIN 1045-1 13.2.3 (5)
}

}  // namespace kuvo
