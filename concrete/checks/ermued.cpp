// Fatigue check of one section over a set of load states (EN 1992-1-1
// 6.8): stress ranges of the bars with raising of the reinforcement, and the
// compression fatigue of the concrete fibres.
#include "concrete/checks/ermued.h"

#include <algorithm>
#include <cmath>

#include "common/mem.h"
#include "concrete/checks/gzt.h"

namespace kuvo {

namespace {

constexpr double kEps = kGzt_Eps;
constexpr double kGross = 3.4028234663852886e38;
constexpr int kStahl_GFK = 5;
constexpr int kPunkte = kGzt_Punkte;
constexpr int kFasern = 2 * kQm_Zonen;

// The results of the record cleared.
void Ergebnisse_Leeren(Swing15* r) {
  for (int i = 0; i < 2; ++i) r->sigma_s_max[i] = r->sigma_s_min[i] = r->sigma_s_max_given[i] = r->sigma_s_min_given[i] = 0.0;
  r->sigma_c_low = r->sigma_c_high = r->sigma_c_low_given = r->sigma_c_high_given = 0.0;
  r->eta_c = r->E_cd_max = r->eta_c_limit = 0.0;
  r->sigma_sw_max = r->sigma_sw_min = 0.0;
  r->shear_low = r->shear_high = r->VRdc_low = r->VRdc_high = 0.0;
  r->eta_v = r->E_v = r->eta_v_limit = 0.0;
}

// True when the load states differ (N, M, and V when the shear is on).
bool Lasten_variieren(const Swing15& r, int n, bool mitV) {
  for (int j = 0; j < n; ++j) {
    const int k = (j + 1) % n;
    if (std::fabs(r.N_list[j] - r.N_list[k]) > 0.001 || std::fabs(r.M_list[j] - r.M_list[k]) > 0.001 ||
        (mitV && std::fabs(r.V_list[j] - r.V_list[k]) > 0.001))
      return true;
  }
  return false;
}

// Extreme steel stresses of the two layers from the points' extremes (a
// circle: the point of the widest range on each ring), within ±fyd.
void Lagen_Extreme(const Swing15& r, bool kreis, int nInnen, int nPunkte, const double* punkt_max, const double* punkt_min,
                   const double* fyd, double* smax, double* smin) {
  if (kreis) {
    for (int ring = 0; ring < 2; ++ring) {
      const int von = ring == 0 ? nInnen : 0, bis = ring == 0 ? nPunkte : nInnen;
      double spanne = -1.0;
      for (int k = von; k < bis; ++k)
        if (punkt_max[k] - punkt_min[k] > spanne) {
          spanne = punkt_max[k] - punkt_min[k];
          smax[ring] = punkt_max[k];
          smin[ring] = punkt_min[k];
        }
    }
    if (r.As_bottom <= 0.001) smax[0] = smin[0] = 0.0;
    if (r.As_top <= 0.001 || nInnen == 0) smax[1] = smin[1] = 0.0;
  } else {
    for (int i = 0; i < 2; ++i) {
      smax[i] = punkt_max[i];
      smin[i] = punkt_min[i];
    }
  }
  for (int i = 0; i < 2; ++i) {
    smax[i] = std::clamp(smax[i], -fyd[i], fyd[i]);
    smin[i] = std::clamp(smin[i], -fyd[i], fyd[i]);
    if (smax[i] < smin[i]) smax[i] = smin[i] = 0.0;
  }
}

// Fatigue of the concrete from the fibres' extreme stresses: EN 1992-1-1
// (6.72), or the simplified rule with its right-hand side.
void Beton_Ermuedung(Swing15* r, const double* faser_max, const double* faser_min, int nFasern, double fck) {
  if (r->fcd_fat <= 0.001) {
    r->eta_c = -1.0;  // no fatigue strength: the rule cannot be applied
  } else {
    bool erste = true;
    for (int f = 0; f < nFasern; ++f) {
      const double lo = -std::min(faser_max[f], 0.0), hi = -std::min(faser_min[f], 0.0);
      if (!r->simplified) {
        const double v = Calc_Ermuedung_Beton_6_72(lo, hi, r->fcd_fat);
        if (erste || v > r->eta_c) {
          r->eta_c = r->E_cd_max = v;
          r->eta_c_limit = 1.0;
          r->sigma_c_low = lo;
          r->sigma_c_high = hi;
        }
      } else {
        double rhs = 0.0;
        const double E = hi / r->fcd_fat;
        const double u = Calc_Ermuedung_Vereinfacht(E, lo / r->fcd_fat, fck, &rhs);
        if (erste || u < -0.1 || u > r->eta_c) {
          r->eta_c = u;
          r->E_cd_max = E;
          r->eta_c_limit = rhs;
          r->sigma_c_low = lo;
          r->sigma_c_high = hi;
        }
        if (u < -0.1) break;
      }
      erste = false;
    }
    if (r->eta_c > 1.0 && r->eta_c < 1.001) r->eta_c = 1.0;
  }
}

}  // namespace

void Init0_Swing15_Struct(Swing15* r) { *r = Swing15{}; }

void Init0_Schub15_Struct(Schub_Torsion_Daten* r) {
  *r = Schub_Torsion_Daten{};
  r->k_gurt_o = r->k_gurt_u = 0.0;
  r->alpha = 90.0;
  r->sigma_s = 300.0;
  r->vmin_pruefen = 1;
  r->fuge_index = 2;
  r->beta_fuge = 1.0;
  r->kappa_kreis = 1.0;
  r->k_pl = 1.0;
}

double Calc_Ermuedung_Beton_6_72(double low, double high, double fcd_fat) {
  const double E = high / fcd_fat;
  const double R = high > 0.001 ? low / high : 1.0;
  return E + 3.0 / 7.0 * std::sqrt(std::max(1.0 - R, 0.0));
}

double Calc_Ermuedung_Vereinfacht(double E, double low_ratio, double fck, double* rhs) {
  const double grenze = fck >= 54.9 ? 0.8 : 0.9;
  *rhs = 0.5 + 0.45 * low_ratio;
  return *rhs <= grenze + 0.001 ? E / *rhs : -1.0;
}

double Calc_fcd_fat(double k1, double beta_cc, double alpha_cc, double fck, double gamma_c) {
  const double fcd = alpha_cc * fck / gamma_c;
  return k1 * beta_cc * fcd * (1.0 - fck / 250.0);
}

Qm* Create_Qm_Swing(Swing15* r) {
  return Create_Qm_Gzt(r->kind, r->h, r->b, r->h_flange_top, r->b_flange_top, r->h_flange_bottom, r->b_flange_bottom,
                       r->d_top, r->d_bottom, r->material);
}

namespace {

// The working state of one fatigue check: the section engine of the
// record, its bar points and concrete fibres with their stress extremes
// over the states, and the values that stay fixed through the passes.
struct Schwing_Lauf {
  Swing15* r = nullptr;
  int code_switch = 0;
  Qm* q = nullptr;
  int n = 0;  // states
  bool kreis = false, zwang = false, mitV = false;
  double step = 0;
  double A = 0, I = 0, zs = 0;  // gross section
  double H = 0, Hq = 0;         // section height, of the engine's section
  double gamma = 1.0, fck = 0;
  double fyd[2] = {0, 0};
  // Reinforcement points and concrete fibres, their areas and extremes
  // (every entry used is written before it is read).
  double punkt_z[kPunkte], punkt_As[kPunkte], punkt_max[kPunkte], punkt_min[kPunkte];
  double faser_z[kFasern], faser_max[kFasern], faser_min[kFasern];
  const Qm_Stahl* gesetz[kPunkte];
  int nInnen = 0, nPunkte = 0, nFasern = 0;
  int zaehler = 0;  // passes with more reinforcement
};

// How a step ends: done, another pass, nothing to check, or a failure.
enum class Weiter { Fertig, Naechster_Durchgang, Nichts, Fehler };

// The section of the record on the engine, its gross values and the bar
// points and fibres. Nichts when no state carries a load and there is no
// restraint, or the check is switched off.
Weiter Vorbereiten(Schwing_Lauf& L, int shape) {
  Swing15& r = *L.r;
  const StahlBeton_Struct* m = r.material;
  if (L.n < 2 || r.N_list == nullptr || r.M_list == nullptr || m == nullptr || m->Beton == nullptr ||
      m->Stahl == nullptr)
    return Weiter::Fehler;
  L.mitV = r.shear_on && r.V_list != nullptr;
  if (!Lasten_variieren(r, L.n, L.mitV) || (L.code_switch != 0 && !r.check_steel && !r.check_concrete))
    return Weiter::Nichts;
  const StahlBeton_Stahl& st1 = m->Stahl[0];
  const StahlBeton_Stahl& st2 = m->Anzahl_Stahl > 1 ? m->Stahl[1] : m->Stahl[0];
  if (st1.Guete == kStahl_GFK || st2.Guete == kStahl_GFK || shape < 0 || shape > 3) return Weiter::Fehler;
  L.q = Create_Qm_Swing(&r);
  if (L.q == nullptr) return Weiter::Fehler;
  L.zwang = std::fabs(L.q->Beton.eps0) > kEps;
  if (!L.zwang) {
    bool last = false;
    for (int j = 0; j < L.n; ++j)
      if (std::fabs(r.N_list[j]) > 0.001 || std::fabs(r.M_list[j]) > 0.001 ||
          (L.mitV && std::fabs(r.V_list[j]) > 0.001))
        last = true;
    if (!last) return Weiter::Nichts;
  }
  double Iz = 0, Iyz = 0;
  Calc_Bruttowerte_Standard(shape, r.h, r.b, r.h_flange_top, r.b_flange_top, r.h_flange_bottom, r.b_flange_bottom,
                            &L.A, &L.I, &L.zs, &Iz, &Iyz);
  L.H = L.kreis ? 2.0 * r.h : r.h;
  L.gamma = (!r.simplified && m->NAD_EC2 != nullptr) ? m->NAD_EC2->gamma_F_fat : 1.0;
  L.fck = m->Beton[0].fck;
  Qm* q = L.q;
  L.nPunkte = Set_Gzt_Stabpunkte(q, L.kreis, r.As_bottom, r.As_top, r.h_flange_top, L.zs, L.punkt_z, &L.nInnen);
  L.nFasern = 2 * q->nZonen;
  for (int i = 0; i < q->nZonen; ++i) {
    L.faser_z[2 * i] = q->zOben[i];
    L.faser_z[2 * i + 1] = q->zUnten[i];
  }
  for (int k = 0; k < L.nPunkte; ++k)
    L.gesetz[k] = L.kreis ? &q->StahlZusatz : (k == 0 ? &q->StahlUnten : &q->StahlOben);
  L.Hq = q->h;
  L.fyd[0] = st1.fyd;
  L.fyd[1] = (r.kind >= 5 && r.kind <= 7) ? st2.fyd : st1.fyd;
  return Weiter::Fertig;
}

// The extremes of a pass start empty.
void Extreme_Leeren(Schwing_Lauf& L) {
  for (int k = 0; k < L.nPunkte; ++k) {
    L.punkt_max[k] = -kGross;
    L.punkt_min[k] = kGross;
  }
  for (int f = 0; f < L.nFasern; ++f) {
    L.faser_max[f] = -kGross;
    L.faser_min[f] = kGross;
  }
}

// A state without load: every stress 0.
void Extreme_Ohne_Last(Schwing_Lauf& L) {
  for (int k = 0; k < L.nPunkte; ++k) {
    L.punkt_max[k] = std::max(L.punkt_max[k], 0.0);
    L.punkt_min[k] = std::min(L.punkt_min[k], 0.0);
  }
  for (int f = 0; f < L.nFasern; ++f) {
    L.faser_max[f] = std::max(L.faser_max[f], 0.0);
    L.faser_min[f] = std::min(L.faser_min[f], 0.0);
  }
}

// The stresses of the bars and fibres of the strain state et, eb taken into
// the extremes.
void Extreme_Des_Zustands(Schwing_Lauf& L, double et, double eb) {
  for (int k = 0; k < L.nPunkte; ++k) {
    const double s = 0.001 * Calc_Qm_Spannung(L.gesetz[k], nullptr, et + (eb - et) * L.punkt_z[k] / L.Hq);
    L.punkt_max[k] = std::max(L.punkt_max[k], s);
    L.punkt_min[k] = std::min(L.punkt_min[k], s);
  }
  for (int f = 0; f < L.nFasern; ++f) {
    const double e = et + (eb - et) * L.faser_z[f] / L.Hq - L.q->Beton.eps0;
    const double s = 0.001 * Eval_Qm_Spannungsdehnungslinie(&L.q->Beton, e);
    L.faser_max[f] = std::max(L.faser_max[f], s);
    L.faser_min[f] = std::min(L.faser_min[f], s);
  }
}

// The strain state of N, M: without a state, more reinforcement in a design
// mode (counted as a pass); a restraint on a section without reinforcement
// in tension takes the first step. False on a failure.
bool Zustand_Finden(Schwing_Lauf& L, double N, double M, double& et, double& eb) {
  Swing15& r = *L.r;
  for (;;) {
    Set_Gzt_Punktflaechen(L.kreis, L.nInnen, r.As_bottom, r.As_top, 1.0, 1.0, L.punkt_As);
    if (Calc_Qm_Dehnungszustand(L.q, L.punkt_As, L.punkt_z, L.nPunkte, N, M, 0, &et, &eb) <= 0) {
      if (r.As_bottom + r.As_top < 0.001 && L.zwang && (r.design_mode == 1 || r.design_mode == 2) &&
          (et > kEps || eb > kEps)) {
        Add_Gzt_Schritt(L.kreis, et > kEps, eb > kEps, L.step, &r.As_bottom, &r.As_top);
        if (r.As_bottom + r.As_top >= L.A) return false;
        continue;
      }
      return true;
    }
    if (r.design_mode == 0 || ++L.zaehler >= kGzt_Durchgaenge) return false;
    if (!Add_Gzt_Schritt_Ohne_Zustand(L.kreis, L.zwang, et, eb, L.step, &r.As_bottom, &r.As_top)) return false;
  }
}

// The extremes of every state under the current reinforcement (a section
// without any takes the start reinforcement of the state). False on a
// failure, also when the reinforcement fills the section.
bool Zustaende(Schwing_Lauf& L) {
  Swing15& r = *L.r;
  Extreme_Leeren(L);
  if (r.As_bottom + r.As_top >= L.A) return false;
  const bool ohneBewehrung = r.As_bottom + r.As_top < 0.001;
  for (int j = 0; j < L.n; ++j) {
    const double N = r.N_list[j], M = r.M_list[j];
    if (std::fabs(N) < 0.001 && std::fabs(M) < 0.001) {
      Extreme_Ohne_Last(L);
      continue;
    }
    if (ohneBewehrung && !L.zwang)
      Set_Gzt_Startbewehrung(L.kreis, N, M, L.A, L.I, L.zs, L.H, L.step, &r.As_bottom, &r.As_top);
    double et = 0, eb = 0;
    if (!Zustand_Finden(L, N, M, et, eb)) return false;
    Extreme_Des_Zustands(L, et, eb);
  }
  return true;
}

// The stresses under the given reinforcement (the first pass): the steel
// range of each layer and the largest concrete compressions.
void Gegebene_Werte(Schwing_Lauf& L, const double smax[2], const double smin[2]) {
  Swing15& r = *L.r;
  const double As[2] = {r.As_bottom, r.As_top};
  for (int i = 0; i < 2; ++i) {
    r.sigma_s_max_given[i] = As[i] < 0.001 ? 0.0 : L.gamma * smax[i];
    r.sigma_s_min_given[i] = As[i] < 0.001 ? 0.0 : L.gamma * smin[i];
  }
  for (int f = 0; f < L.nFasern; ++f) {
    r.sigma_c_low_given = std::max(r.sigma_c_low_given, -std::min(L.faser_max[f], 0.0));
    r.sigma_c_high_given = std::max(r.sigma_c_high_given, -std::min(L.faser_min[f], 0.0));
  }
}

// The steel design: each layer whose stress range γ·Δσ_s exceeds the
// admissible range is raised by the growth of the ratio (the first pass
// from the step); symmetric sections keep both layers equal.
Weiter Stahl_Bemessen(Schwing_Lauf& L, const double smax[2], const double smin[2]) {
  Swing15& r = *L.r;
  bool erfuellt[2] = {true, true};
  double* Asp[2] = {&r.As_bottom, &r.As_top};
  for (int i = 0; i < 2; ++i) {
    const double ds = L.gamma * (smax[i] - smin[i]);
    if (ds > 0.001) {
      r.sigma_s_max[i] = L.gamma * smax[i];
      r.sigma_s_min[i] = L.gamma * smin[i];
    }
    if (ds <= 0.001) continue;
    if (r.dsigma_s_adm <= 0.001) return Weiter::Fehler;  // no admissible range: the bars cannot be checked
    const double ratio = ds / r.dsigma_s_adm;
    if (ratio <= kGzt_Erfuellt) continue;
    erfuellt[i] = false;
    if (*Asp[i] < 0.001) *Asp[i] = L.step;
    else *Asp[i] *= Calc_Gzt_Wachstum(ratio, *Asp[i], L.step, L.zaehler == 0, L.A);
  }
  if (r.symmetric && !L.kreis && r.As_bottom > -0.1) r.As_bottom = r.As_top = std::max(r.As_bottom, r.As_top);
  if (r.design_mode == 2 || (erfuellt[0] && erfuellt[1])) return Weiter::Fertig;
  if (++L.zaehler >= kGzt_Durchgaenge) return Weiter::Fehler;
  return Weiter::Naechster_Durchgang;
}

// The passes: the extremes of all states, the layer extremes, the given
// values on the first pass, then in a design mode the steel design until
// the ranges hold. False on a failure.
bool Durchgaenge(Schwing_Lauf& L) {
  Swing15& r = *L.r;
  for (;;) {
    if (!Zustaende(L)) return false;
    double smax[2] = {0.0, 0.0}, smin[2] = {0.0, 0.0};
    Lagen_Extreme(r, L.kreis, L.nInnen, L.nPunkte, L.punkt_max, L.punkt_min, L.fyd, smax, smin);
    if (L.zaehler == 0) Gegebene_Werte(L, smax, smin);
    if (!((L.code_switch == 0 || r.check_steel) && r.design_mode != 0)) return true;
    const Weiter w = Stahl_Bemessen(L, smax, smin);
    if (w == Weiter::Fehler) return false;
    if (w == Weiter::Fertig) return true;
  }
}

// The check: the steel passes, then the concrete and the shear part (not
// under code switch 0). False on a failure.
bool Ablauf(Schwing_Lauf& L, int shape) {
  const Weiter v = Vorbereiten(L, shape);
  if (v == Weiter::Fehler) return false;
  if (v == Weiter::Nichts) return true;
  if (!Durchgaenge(L)) return false;
  Swing15* r = L.r;
  if (L.code_switch != 0 && r->check_concrete) Beton_Ermuedung(r, L.faser_max, L.faser_min, L.nFasern, L.fck);
  if (L.code_switch != 0) Calc_Schwing_Schub(L.code_switch, r, L.A, L.I, L.zs, L.gamma, L.fck);
  return true;
}

}  // namespace

int Schwingnachweis(int code_switch, Swing15* r) {
  Ergebnisse_Leeren(r);
  const int shape = (r->kind >= 5 && r->kind <= 7) ? 0 : r->kind;
  Schwing_Lauf L;
  L.r = r;
  L.code_switch = code_switch;
  L.n = r->n_states;
  L.kreis = shape == 3;
  L.step = L.kreis ? 1.0 : 0.1;
  const bool fehler = !Ablauf(L, shape);
  if (L.q != nullptr) Mem_Free(KUVO_HERE, L.q);
  if (fehler) r->As_bottom = -1.0;
  if (r->As_bottom < -0.1) {
    r->As_bottom = r->As_top = -1.0;
    for (int i = 0; i < 2; ++i) r->sigma_s_max[i] = r->sigma_s_min[i] = 0.0;
  }
  if (r->asw < -0.1) r->sigma_sw_max = r->sigma_sw_min = 0.0;
  return (r->As_bottom < -0.1 || r->asw < -0.1) ? 1 : 0;
}

}  // namespace kuvo
