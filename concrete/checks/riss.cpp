// Crack check of one section: the cracked strain state on the section
// engine, the steel stress and tension zone of each layer, the crack-width
// evaluation with the raising of the reinforcement, then the minimum
// reinforcement for restraint cracking.
#include "concrete/checks/riss.h"

#include <algorithm>
#include <cmath>

#include "common/mem.h"
#include "concrete/checks/gzt.h"
#include "concrete/checks/schub.h"

namespace kuvo {

namespace {

constexpr double kEps = kGzt_Eps;
constexpr int kStahl_GFK = 5;
constexpr int kKreispunkte = kGzt_Kreispunkte;

double Pi() { return 4.0 * std::atan(1.0); }
}  // namespace

void Init0_Riss15_Struct(Riss15* r) { *r = Riss15{}; }

Qm* Create_Qm_Riss(Riss15* r) {
  int mode = r->kind;
  if (mode >= 5 && mode <= 7) mode = 0;
  // Effective flange widths: at most the web plus 3·d1 on the flange side.
  if (mode == 1 || mode == 2) {
    if (r->b_flange_top > r->b + 3.0 * r->d_top) r->b_flange_top = r->b + 3.0 * r->d_top;
    else if (r->b > r->b_flange_top + 3.0 * r->d_bottom) r->b = r->b_flange_top + 3.0 * r->d_bottom;
    if (mode == 2 && r->b_flange_bottom > r->b + 3.0 * r->d_bottom) r->b_flange_bottom = r->b + 3.0 * r->d_bottom;
  }
  return Create_Qm_Gzt(mode, r->h, r->b, r->h_flange_top, r->b_flange_top, r->h_flange_bottom, r->b_flange_bottom,
                       r->d_top, r->d_bottom, r->material);
}

namespace {

// Working values of one call of the crack check.
struct Riss_Lauf {
  Riss15* r = nullptr;
  int shape = 0;
  int method = 1;
  Riss_Familie family = Riss_Familie::EC2;
  bool german = false;
  double step = 0.1;
  double H = 0, hKern = 0, bs = 0;  // cm
  double A = 0, I = 0, zs = 0;
  double phi[2] = {}, c[2] = {}, d1[2] = {}, bw[2] = {}, Es[2] = {}, fyk[2] = {};
  double Act[2] = {}, kc[2] = {0.4, 0.4};
  double kf = 1.0;
  int nInnen = 0;
  int nStaebe = 0;
  double zStab[kGzt_Punkte] = {};   // bar depths, m from the top
  double AsStab[kGzt_Punkte] = {};  // bar areas of the current state
};

// Tension zones of the layers in the strain state (et top, eb bottom,
// es0 / es1 at the layers; plain numbers).
void Set_Zugzonen(Riss_Lauf& L, double et, double eb, double es0, double es1) {
  Riss15* r = L.r;
  const bool teil = (et < 0.0 && 0.0 <= es0) || (eb < 0.0 && 0.0 <= es1);
  const bool voll = !teil && std::min(et, eb) > 0.0;
  const bool oe1 = L.method == 1 && L.family == Riss_Familie::Oenorm;
  const double H = L.H;
  const bool kreis = L.shape == 3;
  const double rr = r->h;  // circle: radius
  if (oe1) {
    if (teil) {
      if (kreis) {
        L.Act[0] = 0.5 * L.A;
      } else if (L.shape == 0) {
        L.Act[0] = L.Act[1] = 0.5 * r->h * r->b;
      } else {
        L.Act[0] = (r->h - L.zs) * r->b;
        L.Act[1] = L.zs * r->b;
      }
    } else {
      L.Act[0] = L.Act[1] = L.A;
    }
    return;
  }
  if (L.method == 3) {
    if (!teil && !voll) return;
    const double hh = teil ? H : L.hKern;
    auto eh = [&]() {
      const double nenner = 0.01 * r->N * hh;
      return std::fabs(nenner) <= kEps ? 3.4028234663852886e+38 : r->M / nenner;
    };
    if (teil) {
      L.kc[0] = (eb > 0.0 && std::fabs(r->M) >= 0.001) ? eh() : 0.0;
      L.kc[1] = (et > 0.0 && std::fabs(r->M) >= 0.001) ? eh() : 0.0;
      if (kreis) L.kf = 2.0;
    } else {
      L.kc[0] = L.kc[1] = eh();
      if (kreis) L.kf = 2.2;
    }
    return;
  }
  if (L.method == 0) {
    if (voll) L.kc[0] = L.kc[1] = 1.0;
    return;
  }
  if (!teil && !voll) return;
  // Methods 1, 2 and 4.
  double x = 0.0;
  if (std::fabs(et - eb) <= kEps) x = H / 4.0;
  else x = std::clamp(et / (et - eb) * H, 0.0, H);
  if (kreis) {
    const double t = (rr - L.d1[0]) / rr;
    const double u = 2.5 * (1.0 - t);
    double G = 1.0;
    if (teil) {
      if (L.method == 2) {
        const double Q = (H - x) / rr;
        G = (Q + 4.0) * (2.0 - Q) / 9.0;
      }
      L.kf = 2.0;
    } else {
      if (L.method == 2) G = 8.0 / 9.0;
      L.kf = 2.2;
    }
    L.Act[0] = L.A * std::min((2.0 - u) * u, G);
    L.Act[1] = 0.0;
    double kc = 1.0;
    if (std::fabs(r->M) < 0.001) kc = 1.0;
    else if (r->N <= 0.001) kc = 0.5;
    else {
      kc = std::min(1.0 - 2.5 * (1.0 - t) / ((0.01 * r->N * rr / r->M) * t * t + 2.0), 1.0);
      if (kc < 0.001) kc = 0.5;
    }
    L.kc[0] = kc;
    return;
  }
  double heff = H;
  if (teil) {
    if (L.method == 2 || (L.method == 4 && r->plate)) {
      const double q = (L.method == 4 && (L.family == Riss_Familie::DIN1045_1 || L.german)) ? 2.0 : 3.0;
      heff = (H - x) / q;
    }
  } else {
    heff = H / 2.0;
  }
  switch (L.shape) {
    case 0:
      L.Act[0] = r->b * std::min(heff, 2.5 * L.d1[0]);
      L.Act[1] = r->b * std::min(heff, 2.5 * L.d1[1]);
      break;
    case 1:
      L.Act[0] = r->b * std::min({heff, r->h - r->h_flange_top, 2.5 * L.d1[0]});
      L.Act[1] = r->b_flange_top * std::min({heff, r->h_flange_top, 2.5 * L.d1[1]});
      break;
    default:
      L.Act[0] = r->b_flange_bottom * std::min({heff, r->h_flange_bottom, 2.5 * L.d1[0]});
      L.Act[1] = r->b_flange_top * std::min({heff, r->h_flange_top, 2.5 * L.d1[1]});
      break;
  }
  if (teil) {
    L.kc[0] = eb > 0.0 ? 0.5 : 0.0;
    L.kc[1] = et > 0.0 ? 0.5 : 0.0;
  } else {
    L.kc[0] = L.kc[1] = 1.0;
  }
}

// Adds one step to the layers whose edge is in tension (circle: the ring).
void Add_Schritt(Riss_Lauf& L, bool oben, bool unten) {
  Add_Gzt_Schritt(L.shape == 3, oben, unten, L.step, &L.r->As[0], &L.r->As[1]);
}

// How a step of a pass ends: on to the next step, another pass, or the
// stage done (its status left in As[0]).
enum class Riss_Weiter { Weiter, Naechster_Durchgang, Ende };

// The results of a pass start empty.
void Durchgang_Leeren(Riss_Lauf& L) {
  Riss15* r = L.r;
  r->sigma_s[0] = r->sigma_s[1] = 0.0;
  r->sigma_sr[0] = r->sigma_sr[1] = 0.0;
  r->diameter[0] = r->diameter[1] = 0.0;
  r->Act_w[0] = r->Act_w[1] = 0.0;
  r->fct_eff = 0.0;
  r->eps_bottom = r->eps_top = 0.0;
  L.Act[0] = L.Act[1] = 0.0;
}

// The steel stresses of the strain state et, eb and the steel strains es0,
// es1 of the layers: a circle's stress from the mean strain of its ring in
// tension (not above the largest), else the bottom and the top layer; a
// layer without a bar diameter carries none.
void Stahlspannungen(Riss_Lauf& L, const Qm* q, double et, double eb, double& es0, double& es1) {
  Riss15* r = L.r;
  const double Hq = q->h;
  if (L.shape == 3) {
    double groesste = -3.4028234663852886e38, summe = 0.0, gewicht = 0.0;
    for (int k = 0; k < kKreispunkte; ++k) {
      const double z = L.zStab[L.nInnen + k];
      const double e = et + (eb - et) * z / Hq;
      groesste = std::max(groesste, e);
      if (e > 0.0) {
        summe += e * 100.0 * z;
        gewicht += 100.0 * z;
      }
    }
    const double mittel = gewicht > 0.0 ? summe / gewicht : 0.0;
    es0 = groesste;
    if (groesste > kEps) r->sigma_s[0] = 0.001 * Calc_Qm_Spannung(&q->StahlZusatz, nullptr, std::min(mittel, groesste));
  } else {
    es0 = et + (eb - et) * q->zAsUnten / Hq;
    es1 = et + (eb - et) * q->zAsOben / Hq;
    if (r->As[0] > 0.001) r->sigma_s[0] = 0.001 * Calc_Qm_Spannung(&q->StahlUnten, nullptr, es0);
    if (r->As[1] > 0.001) r->sigma_s[1] = 0.001 * Calc_Qm_Spannung(&q->StahlOben, nullptr, es1);
  }
  for (int i = 0; i < 2; ++i)
    if (L.phi[i] < 0.001) r->sigma_s[i] = 0.0;
}

// The strain state of N, M under the current reinforcement (start
// reinforcement on a section without any; without a state more
// reinforcement in a design mode; concrete tension on a section without
// reinforcement takes a first step) and its steel stresses.
Riss_Weiter Dehnungszustand(Riss_Lauf& L, Qm* q, bool betonZug, double& et, double& eb, double& es0, double& es1) {
  Riss15* r = L.r;
  const bool kreis = L.shape == 3;
  const double N = r->N, M = r->M;
  if (std::fabs(N) <= 0.001 && std::fabs(M) <= 0.001) return Riss_Weiter::Weiter;
  if (r->As[0] + r->As[1] < 0.001 && !betonZug)
    Set_Gzt_Startbewehrung(kreis, N, M, L.A, L.I, L.zs, L.H, L.step, &r->As[0], &r->As[1]);
  Set_Gzt_Punktflaechen(kreis, L.nInnen, r->As[0], r->As[1], 1.0, 1.0, L.AsStab);
  const int st = Calc_Qm_Dehnungszustand(q, L.AsStab, L.zStab, L.nStaebe, N, M, 0, &et, &eb);
  if (st > 0) {
    if ((r->design_mode == 1 || r->design_mode == 2) &&
        Add_Gzt_Schritt_Ohne_Zustand(kreis, betonZug, et, eb, L.step, &r->As[0], &r->As[1]))
      return Riss_Weiter::Naechster_Durchgang;
    r->As[0] = -1.0;
    return Riss_Weiter::Ende;
  }
  if (r->As[0] + r->As[1] < 0.001 && betonZug && (et >= kEps || eb >= kEps)) {
    Add_Schritt(L, et >= kEps, eb >= kEps);
    return Riss_Weiter::Naechster_Durchgang;
  }
  Stahlspannungen(L, q, et, eb, es0, es1);
  return Riss_Weiter::Weiter;
}

// The record of the crack-width evaluation from the pass: the method, the
// concrete, the annex factors and each layer's stress, reinforcement,
// tension zone and limits.
Riss_Bewertung Bewertung(const Riss_Lauf& L, double et, double eb) {
  const Riss15* r = L.r;
  const bool kreis = L.shape == 3;
  Riss_Bewertung e;
  e.method = L.method;
  e.family = L.family;
  e.german = L.german;
  e.n_layers = kreis ? 1 : 2;
  e.A = L.A;
  const StahlBeton_Beton& beton = r->material->Beton[0];
  e.fctm = beton.fctm;
  e.Ecm = beton.Ecm;
  e.fc = Get_Riss_Betonfestigkeit(r->material);
  e.kzt0 = r->kzt0;
  e.bond = r->bond;
  e.duration = r->duration;
  e.kt_custom = r->kt_custom;
  e.crack_class = r->crack_class;
  e.h_kern = L.hKern;
  e.r = kreis ? r->h : 0.0;
  e.kf = L.kf;
  e.glass_fibre = r->material->Stahl[0].Guete == kStahl_GFK;
  e.eps_top = et;
  e.eps_bottom = eb;
  if (r->material->NAD_EC2 != nullptr) {
    e.k3 = r->material->NAD_EC2->Riss_k3;
    e.k4 = r->material->NAD_EC2->Riss_k4;
  }
  for (int i = 0; i < 2; ++i) {
    Riss_Bewertung_Schicht& s = e.layer[i];
    s.sigma_s = r->sigma_s[i];
    s.As = r->As[i];
    s.Act = L.Act[i];
    s.kc = L.kc[i];
    s.phi = L.phi[i];
    s.wk = i == 0 ? r->wk_bottom : r->wk_top;
    s.d1 = L.d1[i];
    s.c = L.c[i];
    s.b = L.bw[i];
    s.Es = L.Es[i];
    s.fyk = L.fyk[i];
  }
  return e;
}

// The layers' results of the evaluation into the record.
void Bewertung_Uebernehmen(Riss15* r, const Riss_Bewertung& e) {
  for (int i = 0; i < e.n_layers; ++i) {
    const Riss_Bewertung_Schicht& s = e.layer[i];
    r->sigma_s[i] = s.sigma_s;
    r->diameter[i] = s.result;
    r->s_max[i] = s.s_max;
    r->sigma_sr[i] = s.sigma_sr;
    r->eps_term[i] = s.eps_term;
    r->eps_diff[i] = s.eps_diff;
    r->sr_max[i] = s.sr_max;
    r->Act_w[i] = s.Act_w;
  }
  r->fct_eff = e.fct_eff;
}

// The design step: a layer whose result misses its limit (method 0: the
// crack width against the allowed, else the diameter against the limit
// diameter) is raised by the growth of the ratio; symmetric sections keep
// both layers equal. True when the stage is done.
bool Bemessungsschritt(Riss_Lauf& L, const Riss_Bewertung& e, int it) {
  Riss15* r = L.r;
  bool erfuellt[2] = {true, true};
  for (int i = 0; i < e.n_layers; ++i) {
    const double res = e.layer[i].result;
    if (res <= 0.001) continue;
    double ratio = 0.0;
    if (L.method == 0) ratio = L.phi[i] > kEps ? res / L.phi[i] : 0.0;
    else ratio = L.phi[i] / res;
    if (ratio <= kGzt_Erfuellt) continue;
    erfuellt[i] = false;
    if (r->As[i] < 0.001) r->As[i] = L.step;
    else r->As[i] *= Calc_Gzt_Wachstum(ratio, r->As[i], L.step, it == 0, L.A);
  }
  if (r->symmetric && L.shape != 3 && r->As[0] > -0.1) r->As[0] = r->As[1] = std::max(r->As[0], r->As[1]);
  return r->design_mode == 2 || (erfuellt[0] && erfuellt[1]);
}

// The crack-width stage; leaves its status in As[0]. Each pass: the strain
// state and steel stresses, the tension zones, the evaluation, then in a
// design mode the design step.
void Run_Rissbreiten(Riss_Lauf& L, Qm* q) {
  Riss15* r = L.r;
  const bool betonZug = std::fabs(q->Beton.fct) > kEps;
  // Bar points.
  L.nStaebe = Set_Gzt_Stabpunkte(q, L.shape == 3, r->As[0], r->As[1], r->h_flange_top, L.zs, L.zStab, &L.nInnen);
  for (int it = 0;; ++it) {
    if (it >= kGzt_Durchgaenge) {
      r->As[0] = -2.0;
      return;
    }
    Durchgang_Leeren(L);
    if (r->As[0] + r->As[1] >= L.A) {
      r->As[0] = -2.0;
      return;
    }
    double et = 0.0, eb = 0.0, es0 = 0.0, es1 = 0.0;
    const Riss_Weiter w = Dehnungszustand(L, q, betonZug, et, eb, es0, es1);
    if (w == Riss_Weiter::Ende) return;
    if (w == Riss_Weiter::Naechster_Durchgang) continue;
    if (std::fabs(et) < kEps) et = 0.0;
    if (std::fabs(eb) < kEps) eb = 0.0;
    r->eps_bottom = 1000.0 * eb;
    r->eps_top = 1000.0 * et;
    if (r->sigma_s[0] < 0.001 && r->sigma_s[1] < 0.001) return;

    Set_Zugzonen(L, et, eb, es0, es1);
    Riss_Bewertung e = Bewertung(L, et, eb);
    int schicht = 0;
    double status = 0.0;
    const Riss_Ausgang aus = Calc_Riss_Breite(&e, &schicht, &status);
    Bewertung_Uebernehmen(r, e);
    if (aus == Riss_Ausgang::Erhoehen) {
      r->As[schicht] *= e.layer[schicht].g;
      continue;
    }
    if (aus == Riss_Ausgang::Status) {
      r->As[0] = status;
      return;
    }
    if (r->design_mode == 0) return;
    if (Bemessungsschritt(L, e, it)) return;
  }
}

}  // namespace

int Rissnachweis(int /*code_switch*/, Riss15* r) {
  Riss_Lauf L;
  L.r = r;
  L.shape = (r->kind >= 5 && r->kind <= 7) ? 0 : r->kind;
  L.step = L.shape == 3 ? 1.0 : 0.1;
  for (int i = 0; i < 2; ++i) {
    L.phi[i] = r->diameter[i];
    r->diameter[i] = 0.0;
    r->As_min[i] = r->sigma_s[i] = r->sigma_sr[i] = r->Act_w[i] = 0.0;
    r->s_max[i] = r->eps_term[i] = r->eps_diff[i] = r->sr_max[i] = 0.0;
  }
  L.c[0] = r->c_bottom;
  L.c[1] = r->c_top;
  r->eps_bottom = r->eps_top = 0.0;
  r->fct_eff = 0.0;
  bool mindest = true;
  Qm* q = nullptr;

  if (r->material == nullptr || r->material->Beton == nullptr || r->material->Stahl == nullptr ||
      L.shape < 0 || L.shape > 3) {
    r->As[0] = -1.0;
    mindest = false;
  } else {
    L.family = Get_Riss_Familie(r->material);
    L.german = Get_Riss_Deutsche_Regeln(r->material);
    L.method = r->width_method;
    if ((L.family == Riss_Familie::DIN1045_788 || L.family == Riss_Familie::Oenorm) && L.method > 3)
      L.method = r->width_method = 1;
    if (L.shape == 3) {
      const double s = std::sqrt(Pi() * r->h * r->h);
      L.H = 2.0 * r->h;
      L.hKern = L.bs = s;
    } else {
      L.H = L.hKern = r->h;
      L.bs = L.shape == 1 ? std::min(r->b, r->b_flange_top) : r->b;
    }
    double Iz = 0, Iyz = 0;
    Calc_Bruttowerte_Standard(L.shape, r->h, r->b, r->h_flange_top, r->b_flange_top, r->h_flange_bottom,
                              r->b_flange_bottom, &L.A, &L.I, &L.zs, &Iz, &Iyz);
    const bool ohneLast = std::fabs(r->N) < 0.001 && std::fabs(r->M) < 0.001;
    if (!ohneLast) {
      if (r->material->Stahl[0].Guete == kStahl_GFK && L.method == 1) {
        r->As[0] = -1.0;
        mindest = false;
      } else {
        const StahlBeton_Struct* m = r->material;
        for (int i = 0; i < 2; ++i) {
          const StahlBeton_Stahl& st = (i == 1 && r->kind >= 5 && r->kind <= 7 && m->Anzahl_Stahl > 1) ? m->Stahl[1] : m->Stahl[0];
          L.Es[i] = st.Es;
          L.fyk[i] = st.fyk;
        }
        L.d1[0] = r->d_bottom;
        L.d1[1] = r->d_top;
        switch (L.shape) {
          case 0: L.bw[0] = L.bw[1] = r->b; break;
          case 1: L.bw[0] = r->b; L.bw[1] = r->b_flange_top; break;
          case 2: L.bw[0] = r->b_flange_bottom; L.bw[1] = r->b_flange_top; break;
          default: L.bw[0] = L.bw[1] = L.bs; break;
        }
        q = Create_Qm_Riss(r);
        if (q == nullptr) {
          r->As[0] = -1.0;
          mindest = false;
        } else {
          if (L.shape != 3) q->zBezug = L.zs * 0.01;
          Run_Rissbreiten(L, q);
        }
      }
    }
  }

  // Minimum reinforcement for restraint cracking.
  if (mindest && r->restraint < 2) {
    RissKern15 k;
    Init0_RissKern15_Struct(&k);
    const bool kreis = L.shape == 3;
    k.shape = kreis ? 0 : L.shape;
    k.n = 2;
    k.method = r->min_method;
    k.crack_class = r->crack_class;
    k.k_mode = r->k_mode;
    k.restraint = r->restraint;
    k.bond = r->bond;
    k.plate = r->plate;
    k.strength_floor = r->fct_min;
    k.slow_hardening = r->slow_hardening;
    k.N_restraint = r->N_restraint;
    k.diameter = L.phi;
    k.cover = L.c;
    k.wk0 = r->wk_bottom;
    k.wk1 = r->wk_top;
    k.kzt = r->kzt;
    k.d1_top = k.d1_top_copy = kreis ? r->d_bottom : r->d_top;
    k.d1_bottom = k.d1_bottom_copy = r->d_bottom;
    k.b = L.bs;
    k.h = L.hKern;
    if (kreis) {
      const double s = L.hKern;
      k.A = s * s;
      k.I = s * s * s * s / 12.0;
      k.zs = s / 2.0;
    } else {
      k.A = L.A;
      k.I = L.I;
      k.zs = L.zs;
    }
    k.h_copy = L.hKern;
    k.h_half = L.hKern / 2.0;
    k.material = r->material;
    k.Act = r->Act;
    k.As_min = r->As_min;
    k.kc = r->kc;
    k.Ac_eff = r->Ac_eff;
    k.M_cr = r->M_cr;
    k.sigma_s = r->sigma_s_adm;
    Calc_Riss_Mindestbewehrung(&k);
    if (kreis) {
      r->As_min[0] = r->As_min[0] >= -0.001 ? r->As_min[0] + r->As_min[1] : -1.0;
      r->As_min[1] = 0.0;
    }
    r->fct_eff_min = k.fct_eff;
    r->k = k.k;
    if (r->symmetric && !kreis && r->As_min[0] > -0.1) r->As_min[0] = r->As_min[1] = std::max(r->As_min[0], r->As_min[1]);
  }

  if (q != nullptr) Mem_Free(KUVO_HERE, q);
  if (r->As[0] < -0.1) {
    for (int i = 0; i < 2; ++i) r->diameter[i] = r->s_max[i] = r->sigma_s[i] = r->sigma_sr[i] = r->eps_term[i] = 0.0;
  }
  if (r->As_min[0] < -0.1) {
    for (int i = 0; i < 2; ++i) r->Act[i] = r->Ac_eff[i] = r->kc[i] = 0.0;
    r->k = 0.0;
  }
  return r->As[0] < -0.1 ? 1 : 0;
}

}  // namespace kuvo
