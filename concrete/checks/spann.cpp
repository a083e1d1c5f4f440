// Stress-limit check: steel stresses of combination 1 and the concrete
// compression of combination 2 on the section engine, with the raising of
// the reinforcement.
#include "concrete/checks/spann.h"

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

}  // namespace

void Init0_Spann15_Struct(Spann15* r) { *r = Spann15{}; }

double Calc_Spann_Betonfaktor(double r) { return std::clamp(r, 1.1, 1.5); }

Qm* Create_Qm_Spann(Spann15* r) {
  return Create_Qm_Gzt(r->kind, r->h, r->b, r->h_flange_top, r->b_flange_top, r->h_flange_bottom, r->b_flange_bottom,
                       r->d_top, r->d_bottom, r->material);
}

namespace {

// The working state of one check: the section engine of the record, its
// bar points and the values that stay fixed through the passes.
struct Spann_Lauf {
  Spann15* r = nullptr;
  Qm* q = nullptr;
  const StahlBeton_Stahl* st1 = nullptr;  // bottom steel
  const StahlBeton_Stahl* st2 = nullptr;  // top steel (the bottom one when only one)
  double z_stab[kGzt_Punkte] = {};   // bar depths, m from the top
  double As_stab[kGzt_Punkte] = {};  // bar areas of the current state
  int nPunkte = 0, nInnen = 0;
  double A = 0, I = 0, zs = 0;  // gross section
  double H = 0, Hq = 0;         // section height, of the engine's section
  double Ecm = 0, step = 0;
  double limS[2] = {0, 0}, limC = 0;  // stress limits, amounts
  bool kreis = false, linear = false, zwang = false;
};

// How one step of a pass ends: on to the concrete part, a new pass, the
// check done, or a failure.
enum class Weiter { Beton, Naechster_Durchgang, Fertig, Fehler };

// The linear-elastic concrete law of option a = 1: E_cm up to ε_cu in
// compression and tension.
void Linearer_Beton(Qm_Beton& c, double Ecm) {
  c.epsC = c.epsCu;
  c.n = 1.0;
  c.fc = -c.epsCu * Ecm * 1000.0;
  c.fct = c.fc;
  c.epsCt = -c.epsCu;
  c.epsCtu = -c.epsCu;
}

// The bar areas of the current reinforcement; with the linear law the
// areas reduced by the concrete they displace (option b 2) or the concrete
// alone (option b 1). Answers the number of bar points the engine takes.
int Punktflaechen(Spann_Lauf& L) {
  const Spann15& r = *L.r;
  double f1 = 1.0, f2 = 1.0;
  if (L.linear) {
    if (r.opt_b == 2) {
      f1 = 1.0 - L.Ecm / L.st1->Es;
      f2 = 1.0 - L.Ecm / L.st2->Es;
    } else if (r.opt_b == 1) {
      f1 = -L.Ecm / L.st1->Es;
      f2 = -L.Ecm / L.st2->Es;
    }
  }
  Set_Gzt_Punktflaechen(L.kreis, L.nInnen, r.As_bottom, r.As_top, f1, f2, L.As_stab);
  return (L.linear && r.opt_b != 1 && r.opt_b != 2) ? 0 : L.nPunkte;
}

// The steel stresses (MN/m², limited to f_td) of the strain state et, eb:
// a circle's largest strain of its ring of bars, else the bottom and the
// top bar.
void Stahlspannungen(const Spann_Lauf& L, double et, double eb, double s[2]) {
  const Spann15& r = *L.r;
  s[0] = s[1] = 0.0;
  if (L.kreis) {
    double groesste = -3.4028234663852886e38;
    for (int k = 0; k < kKreispunkte; ++k)
      groesste = std::max(groesste, et + (eb - et) * L.z_stab[L.nInnen + k] / L.Hq);
    if (r.As_bottom >= 0.001) s[0] = 0.001 * Calc_Qm_Spannung(&L.q->StahlZusatz, nullptr, groesste);
  } else {
    if (r.As_bottom >= 0.001)
      s[0] = 0.001 * Calc_Qm_Spannung(&L.q->StahlUnten, nullptr, et + (eb - et) * L.z_stab[0] / L.Hq);
    if (r.As_top >= 0.001)
      s[1] = 0.001 * Calc_Qm_Spannung(&L.q->StahlOben, nullptr, et + (eb - et) * L.z_stab[1] / L.Hq);
  }
  s[0] = std::clamp(s[0], -L.st1->ftd, L.st1->ftd);
  s[1] = std::clamp(s[1], -L.st2->ftd, L.st2->ftd);
}

// Raises a layer whose stress exceeds its limit (by the growth of the
// ratio; the first pass from the step); symmetric sections keep both
// layers equal. The linear law is not designed: a failure.
Weiter Stahl_heben(Spann_Lauf& L, const double s[2], int pass) {
  Spann15& r = *L.r;
  bool erfuellt[2] = {true, true};
  double* As[2] = {&r.As_bottom, &r.As_top};
  for (int i = 0; i < (L.kreis ? 1 : 2); ++i) {
    if (L.limS[i] <= 0.001) continue;
    const double ratio = s[i] / L.limS[i];
    if (ratio <= kGzt_Erfuellt) continue;
    if (L.linear) return Weiter::Fehler;
    erfuellt[i] = false;
    if (*As[i] < 0.001) *As[i] = L.step;
    else *As[i] *= Calc_Gzt_Wachstum(ratio, *As[i], L.step, pass == 0, L.A);
  }
  if (r.symmetric && !L.kreis && r.As_bottom > -0.1) r.As_bottom = r.As_top = std::max(r.As_bottom, r.As_top);
  if (r.design_mode != 2 && !(erfuellt[0] && erfuellt[1])) return Weiter::Naechster_Durchgang;
  return Weiter::Beton;
}

// The steel part of a pass under combination 1: the strain state (none
// found: more reinforcement in a design mode), the stresses and, in a
// design mode, the raising of an exceeded layer.
Weiter Stahlteil(Spann_Lauf& L, int pass, int n) {
  Spann15& r = *L.r;
  double et = 0, eb = 0;
  if (Calc_Qm_Dehnungszustand(L.q, L.As_stab, L.z_stab, n, r.N, r.M, 0, &et, &eb) > 0) {
    if (r.design_mode == 0) return Weiter::Fehler;
    if (!Add_Gzt_Schritt_Ohne_Zustand(L.kreis, L.zwang, et, eb, L.step, &r.As_bottom, &r.As_top))
      return Weiter::Fehler;
    return Weiter::Naechster_Durchgang;
  }
  if (r.As_bottom + r.As_top < 0.001 && L.zwang && (et > kEps || eb > kEps)) {
    Add_Gzt_Schritt(L.kreis, et > kEps, eb > kEps, L.step, &r.As_bottom, &r.As_top);
    return Weiter::Naechster_Durchgang;
  }
  double s[2];
  Stahlspannungen(L, et, eb, s);
  r.sigma_s[0] = s[0];
  r.sigma_s[1] = s[1];
  r.eps_top_1 = 1000.0 * (std::fabs(et) < kEps ? 0.0 : et);
  r.eps_bottom_1 = 1000.0 * (std::fabs(eb) < kEps ? 0.0 : eb);
  bool weiter_beton = false;
  if (s[0] < 0.001 && s[1] < 0.001) {
    // Glass-fibre bars take no compression.
    if ((L.st1->Guete == kStahl_GFK && s[0] < -0.1) || (L.st2->Guete == kStahl_GFK && s[1] < -0.1))
      return Weiter::Fehler;
    if (!L.zwang) weiter_beton = true;
  }
  if (!weiter_beton && r.design_mode != 0) return Stahl_heben(L, s, pass);
  return Weiter::Beton;
}

// Raises the reinforcement when the concrete compression is exceeded, by
// the factor of the ratio: a circle's ring, both layers of a symmetric
// section, else the layers on the side of the compression (both when the
// section is in one sign).
void Beton_heben(Spann_Lauf& L, double et, double eb, double ratio) {
  Spann15& r = *L.r;
  const double f = Calc_Spann_Betonfaktor(ratio);
  auto heben = [&](double& As) { As = As < 0.001 ? L.step : As * f; };
  if (L.kreis) {
    heben(r.As_bottom);
  } else if (r.symmetric) {
    heben(r.As_bottom);
    heben(r.As_top);
    r.As_bottom = r.As_top = std::max(r.As_bottom, r.As_top);
  } else {
    constexpr double e = 1.4210854715202004e-14;
    const double e1 = et + (eb - et) * L.z_stab[0] / L.Hq;
    const double e2 = et + (eb - et) * L.z_stab[1] / L.Hq;
    bool h1 = false, h2 = false;
    if (et * eb >= 0.0 || std::fabs(et - eb) < e) {
      h1 = h2 = true;
    } else if (et < eb) {
      h1 = e2 > -0.001 || eb < -e;
      h2 = e2 < -e || et > -0.001;
    } else {
      h1 = e1 < e || et > -0.001;
      h2 = e1 > -0.001 || et < -e;
    }
    if (h1) heben(r.As_bottom);
    if (h2) heben(r.As_top);
  }
}

// The concrete part of a pass under combination 2: the largest compression
// (and with the linear law the largest tension) and, in a design mode, the
// raising of the reinforcement when the limit is exceeded.
Weiter Betonteil(Spann_Lauf& L, int n) {
  Spann15& r = *L.r;
  if (L.limC < 0.001) {
    r.sigma_c_min = r.sigma_c_max = 0.0;
    return Weiter::Fertig;
  }
  double et = 0, eb = 0;
  if (Calc_Qm_Dehnungszustand(L.q, L.As_stab, L.z_stab, n, r.N_2, r.M_2, 0, &et, &eb) > 0) return Weiter::Fehler;
  const double e0 = L.q->Beton.eps0;
  const double sMin = 0.001 * Eval_Qm_Spannungsdehnungslinie(&L.q->Beton, std::min(et, eb) - e0);
  if (sMin < r.sigma_c_min) r.sigma_c_min = sMin;
  if (L.linear) {
    const double sMax = 0.001 * Eval_Qm_Spannungsdehnungslinie(&L.q->Beton, std::max(et, eb) - e0);
    if (sMax > r.sigma_c_max) r.sigma_c_max = sMax;
  }
  r.eps_top_2 = 1000.0 * et;
  r.eps_bottom_2 = 1000.0 * eb;
  if (r.design_mode == 0) return Weiter::Fertig;
  const double ratio = r.sigma_c_min / -L.limC;
  if (ratio <= kGzt_Erfuellt) return Weiter::Fertig;
  if (L.linear) return Weiter::Fehler;
  Beton_heben(L, et, eb, ratio);
  return r.design_mode == 2 ? Weiter::Fertig : Weiter::Naechster_Durchgang;
}

// The passes: start reinforcement, the steel part and the concrete part,
// until both hold (or, in design mode 2, after one raising). False on a
// failure, also when the passes run out or the reinforcement fills the
// section.
bool Durchgaenge(Spann_Lauf& L) {
  Spann15& r = *L.r;
  const bool stahl = L.limS[0] >= 0.001 || L.limS[1] >= 0.001;
  for (int pass = 0;; ++pass) {
    if (pass >= kGzt_Durchgaenge || r.As_bottom + r.As_top >= L.A) return false;
    if (r.As_bottom + r.As_top < 0.001 && !L.zwang)
      Set_Gzt_Startbewehrung(L.kreis, r.N, r.M, L.A, L.I, L.zs, L.H, L.step, &r.As_bottom, &r.As_top);
    const int n = Punktflaechen(L);
    Weiter w = stahl ? Stahlteil(L, pass, n) : Weiter::Beton;
    if (w == Weiter::Beton) w = Betonteil(L, n);
    if (w == Weiter::Fehler) return false;
    if (w == Weiter::Fertig) return true;
  }
}

// The check on the section engine of the record: the section, the linear
// law when chosen, the bar points, then the passes. False on a failure.
bool Ablauf(Spann_Lauf& L, int shape) {
  Spann15& r = *L.r;
  const StahlBeton_Struct* m = r.material;
  if (shape < 0 || shape > 3 || m == nullptr || m->Beton == nullptr || m->Stahl == nullptr) return false;
  double Iz = 0, Iyz = 0;
  Calc_Bruttowerte_Standard(shape, r.h, r.b, r.h_flange_top, r.b_flange_top, r.h_flange_bottom, r.b_flange_bottom,
                            &L.A, &L.I, &L.zs, &Iz, &Iyz);
  L.H = L.kreis ? 2.0 * r.h : r.h;
  L.q = Create_Qm_Spann(&r);
  if (L.q == nullptr) return false;
  L.zwang = std::fabs(L.q->Beton.eps0) > kEps;
  if (!L.zwang && std::fabs(r.N) < 0.001 && std::fabs(r.M) < 0.001) return true;
  L.Ecm = m->Beton[0].Ecm;
  L.st1 = &m->Stahl[0];
  L.st2 = m->Anzahl_Stahl > 1 ? &m->Stahl[1] : &m->Stahl[0];
  if (L.linear) Linearer_Beton(L.q->Beton, L.Ecm);
  L.nPunkte = Set_Gzt_Stabpunkte(L.q, L.kreis, r.As_bottom, r.As_top, r.h_flange_top, L.zs, L.z_stab, &L.nInnen);
  L.Hq = L.q->h;
  return Durchgaenge(L);
}

}  // namespace

int Spannungsnachweis(Spann15* r) {
  r->sigma_s[0] = r->sigma_s[1] = 0.0;
  r->sigma_c_min = r->sigma_c_max = 0.0;
  r->eps_bottom_1 = r->eps_top_1 = r->eps_bottom_2 = r->eps_top_2 = 0.0;
  Spann_Lauf L;
  L.r = r;
  L.limS[0] = std::fabs(r->sigma_s_limit_bottom);
  L.limS[1] = std::fabs(r->sigma_s_limit_top);
  L.limC = std::fabs(r->sigma_c_limit);
  if (L.limC < 0.001 && L.limS[0] < 0.001 && L.limS[1] < 0.001) return 0;
  const int shape = (r->kind >= 5 && r->kind <= 7) ? 0 : r->kind;
  L.kreis = shape == 3;
  L.step = L.kreis ? 1.0 : 0.1;
  L.linear = r->opt_a == 1;
  const bool fehler = !Ablauf(L, shape);
  if (L.q != nullptr) Mem_Free(KUVO_HERE, L.q);
  if (fehler) r->As_bottom = -1.0;
  if (r->As_bottom < -0.1) {
    r->As_bottom = r->As_top = -1.0;
    r->sigma_s[0] = r->sigma_s[1] = 0.0;
    r->sigma_c_min = r->sigma_c_max = 0.0;
  }
  return r->As_bottom < -0.1 ? 1 : 0;
}

}  // namespace kuvo
