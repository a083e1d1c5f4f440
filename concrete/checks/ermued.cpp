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

int Schwingnachweis(int code_switch, Swing15* r) {
  Ergebnisse_Leeren(r);
  const StahlBeton_Struct* m = r->material;
  const int n = r->n_states;
  const int shape = (r->kind >= 5 && r->kind <= 7) ? 0 : r->kind;
  const bool kreis = shape == 3;
  const double step = kreis ? 1.0 : 0.1;
  bool fehler = false;
  Qm* q = nullptr;

  auto ablauf = [&]() {
    if (n < 2 || r->N_list == nullptr || r->M_list == nullptr || m == nullptr || m->Beton == nullptr ||
        m->Stahl == nullptr) {
      fehler = true;
      return;
    }
    const bool mitV = r->shear_on && r->V_list != nullptr;
    if (!Lasten_variieren(*r, n, mitV) || (code_switch != 0 && !r->check_steel && !r->check_concrete)) return;
    const StahlBeton_Stahl& st1 = m->Stahl[0];
    const StahlBeton_Stahl& st2 = m->Anzahl_Stahl > 1 ? m->Stahl[1] : m->Stahl[0];
    if (st1.Guete == kStahl_GFK || st2.Guete == kStahl_GFK || shape < 0 || shape > 3) {
      fehler = true;
      return;
    }
    q = Create_Qm_Swing(r);
    if (q == nullptr) {
      fehler = true;
      return;
    }
    const bool zwang = std::fabs(q->Beton.eps0) > kEps;
    if (!zwang) {
      bool last = false;
      for (int j = 0; j < n; ++j)
        if (std::fabs(r->N_list[j]) > 0.001 || std::fabs(r->M_list[j]) > 0.001 ||
            (mitV && std::fabs(r->V_list[j]) > 0.001))
          last = true;
      if (!last) return;
    }
    double A = 0, I = 0, zs = 0, Iz = 0, Iyz = 0;
    Calc_Bruttowerte_Standard(shape, r->h, r->b, r->h_flange_top, r->b_flange_top, r->h_flange_bottom,
                              r->b_flange_bottom, &A, &I, &zs, &Iz, &Iyz);
    const double H = kreis ? 2.0 * r->h : r->h;
    const double gamma = (!r->simplified && m->NAD_EC2 != nullptr) ? m->NAD_EC2->gamma_F_fat : 1.0;
    const double fck = m->Beton[0].fck;

    // Reinforcement points and concrete fibres, their areas and extremes
    // (every entry used is written before it is read).
    double punkt_z[kPunkte], punkt_As[kPunkte], punkt_max[kPunkte], punkt_min[kPunkte];
    double faser_z[kFasern], faser_max[kFasern], faser_min[kFasern];
    int nInnen = 0;
    const int nPunkte = Set_Gzt_Stabpunkte(q, kreis, r->As_bottom, r->As_top, r->h_flange_top, zs, punkt_z, &nInnen);
    const int nFasern = 2 * q->nZonen;
    for (int i = 0; i < q->nZonen; ++i) {
      faser_z[2 * i] = q->zOben[i];
      faser_z[2 * i + 1] = q->zUnten[i];
    }
    auto punkte = [&]() { Set_Gzt_Punktflaechen(kreis, nInnen, r->As_bottom, r->As_top, 1.0, 1.0, punkt_As); };
    auto add = [&](bool oben, bool unten) { Add_Gzt_Schritt(kreis, oben, unten, step, &r->As_bottom, &r->As_top); };
    const Qm_Stahl* gesetz[kPunkte];
    for (int k = 0; k < nPunkte; ++k) gesetz[k] = kreis ? &q->StahlZusatz : (k == 0 ? &q->StahlUnten : &q->StahlOben);
    const double Hq = q->h;
    const double fyd[2] = {st1.fyd, (r->kind >= 5 && r->kind <= 7) ? st2.fyd : st1.fyd};

    int zaehler = 0;
    for (;;) {
      for (int k = 0; k < nPunkte; ++k) {
        punkt_max[k] = -kGross;
        punkt_min[k] = kGross;
      }
      for (int f = 0; f < nFasern; ++f) {
        faser_max[f] = -kGross;
        faser_min[f] = kGross;
      }
      if (r->As_bottom + r->As_top >= A) {
        fehler = true;
        return;
      }
      const bool ohneBewehrung = r->As_bottom + r->As_top < 0.001;
      for (int j = 0; j < n; ++j) {
        const double N = r->N_list[j], M = r->M_list[j];
        if (std::fabs(N) < 0.001 && std::fabs(M) < 0.001) {
          for (int k = 0; k < nPunkte; ++k) {
            punkt_max[k] = std::max(punkt_max[k], 0.0);
            punkt_min[k] = std::min(punkt_min[k], 0.0);
          }
          for (int f = 0; f < nFasern; ++f) {
            faser_max[f] = std::max(faser_max[f], 0.0);
            faser_min[f] = std::min(faser_min[f], 0.0);
          }
          continue;
        }
        if (ohneBewehrung && !zwang) Set_Gzt_Startbewehrung(kreis, N, M, A, I, zs, H, step, &r->As_bottom, &r->As_top);
        double et = 0, eb = 0;
        for (;;) {
          punkte();
          if (Calc_Qm_Dehnungszustand(q, punkt_As, punkt_z, nPunkte, N, M, 0, &et, &eb) <= 0) {
            if (r->As_bottom + r->As_top < 0.001 && zwang && (r->design_mode == 1 || r->design_mode == 2) &&
                (et > kEps || eb > kEps)) {
              add(et > kEps, eb > kEps);
              if (r->As_bottom + r->As_top >= A) {
                fehler = true;
                return;
              }
              continue;
            }
            break;
          }
          if (r->design_mode == 0 || ++zaehler >= kGzt_Durchgaenge) {
            fehler = true;
            return;
          }
          if (!Add_Gzt_Schritt_Ohne_Zustand(kreis, zwang, et, eb, step, &r->As_bottom, &r->As_top)) {
            fehler = true;
            return;
          }
        }
        for (int k = 0; k < nPunkte; ++k) {
          const double s = 0.001 * Calc_Qm_Spannung(gesetz[k], nullptr, et + (eb - et) * punkt_z[k] / Hq);
          punkt_max[k] = std::max(punkt_max[k], s);
          punkt_min[k] = std::min(punkt_min[k], s);
        }
        for (int f = 0; f < nFasern; ++f) {
          const double e = et + (eb - et) * faser_z[f] / Hq - q->Beton.eps0;
          const double s = 0.001 * Eval_Qm_Spannungsdehnungslinie(&q->Beton, e);
          faser_max[f] = std::max(faser_max[f], s);
          faser_min[f] = std::min(faser_min[f], s);
        }
      }
      // Layer extremes.
      double smax[2] = {0.0, 0.0}, smin[2] = {0.0, 0.0};
      Lagen_Extreme(*r, kreis, nInnen, nPunkte, punkt_max, punkt_min, fyd, smax, smin);
      const double As[2] = {r->As_bottom, r->As_top};
      if (zaehler == 0) {
        for (int i = 0; i < 2; ++i) {
          r->sigma_s_max_given[i] = As[i] < 0.001 ? 0.0 : gamma * smax[i];
          r->sigma_s_min_given[i] = As[i] < 0.001 ? 0.0 : gamma * smin[i];
        }
        for (int f = 0; f < nFasern; ++f) {
          r->sigma_c_low_given = std::max(r->sigma_c_low_given, -std::min(faser_max[f], 0.0));
          r->sigma_c_high_given = std::max(r->sigma_c_high_given, -std::min(faser_min[f], 0.0));
        }
      }
      if (!((code_switch == 0 || r->check_steel) && r->design_mode != 0)) break;
      bool erfuellt[2] = {true, true};
      double* Asp[2] = {&r->As_bottom, &r->As_top};
      for (int i = 0; i < 2; ++i) {
        const double ds = gamma * (smax[i] - smin[i]);
        if (ds > 0.001) {
          r->sigma_s_max[i] = gamma * smax[i];
          r->sigma_s_min[i] = gamma * smin[i];
        }
        if (ds <= 0.001) continue;
        if (r->dsigma_s_adm <= 0.001) {  // no admissible range: the bars cannot be checked
          fehler = true;
          return;
        }
        const double ratio = ds / r->dsigma_s_adm;
        if (ratio <= kGzt_Erfuellt) continue;
        erfuellt[i] = false;
        if (*Asp[i] < 0.001) *Asp[i] = step;
        else *Asp[i] *= Calc_Gzt_Wachstum(ratio, *Asp[i], step, zaehler == 0, A);
      }
      if (r->symmetric && !kreis && r->As_bottom > -0.1) r->As_bottom = r->As_top = std::max(r->As_bottom, r->As_top);
      if (r->design_mode == 2 || (erfuellt[0] && erfuellt[1])) break;
      if (++zaehler >= kGzt_Durchgaenge) {
        fehler = true;
        return;
      }
    }

    // Concrete fatigue.
    if (code_switch != 0 && r->check_concrete) Beton_Ermuedung(r, faser_max, faser_min, nFasern, fck);
    if (code_switch != 0) Calc_Schwing_Schub(code_switch, r, A, I, zs, gamma, fck);
  };
  ablauf();
  if (q != nullptr) Mem_Free(KUVO_HERE, q);
  if (fehler) r->As_bottom = -1.0;
  if (r->As_bottom < -0.1) {
    r->As_bottom = r->As_top = -1.0;
    for (int i = 0; i < 2; ++i) r->sigma_s_max[i] = r->sigma_s_min[i] = 0.0;
  }
  if (r->asw < -0.1) r->sigma_sw_max = r->sigma_sw_min = 0.0;
  return (r->As_bottom < -0.1 || r->asw < -0.1) ? 1 : 0;
}

}  // namespace kuvo
