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

int Spannungsnachweis(Spann15* r) {
  double z_stab[kGzt_Punkte] = {};   // bar depths, m from the top
  double As_stab[kGzt_Punkte] = {};  // bar areas of the current state
  r->sigma_s[0] = r->sigma_s[1] = 0.0;
  r->sigma_c_min = r->sigma_c_max = 0.0;
  r->eps_bottom_1 = r->eps_top_1 = r->eps_bottom_2 = r->eps_top_2 = 0.0;
  const double limS[2] = {std::fabs(r->sigma_s_limit_bottom), std::fabs(r->sigma_s_limit_top)};
  const double limC = std::fabs(r->sigma_c_limit);
  if (limC < 0.001 && limS[0] < 0.001 && limS[1] < 0.001) return 0;

  const int shape = (r->kind >= 5 && r->kind <= 7) ? 0 : r->kind;
  const bool kreis = shape == 3;
  const double step = kreis ? 1.0 : 0.1;
  const bool linear = r->opt_a == 1;
  bool fehler = false;
  Qm* q = nullptr;

  auto ablauf = [&]() {
    const StahlBeton_Struct* m = r->material;
    if (shape < 0 || shape > 3 || m == nullptr || m->Beton == nullptr || m->Stahl == nullptr) {
      fehler = true;
      return;
    }
    double A = 0, I = 0, zs = 0, Iz = 0, Iyz = 0;
    Calc_Bruttowerte_Standard(shape, r->h, r->b, r->h_flange_top, r->b_flange_top, r->h_flange_bottom,
                              r->b_flange_bottom, &A, &I, &zs, &Iz, &Iyz);
    const double H = kreis ? 2.0 * r->h : r->h;
    q = Create_Qm_Spann(r);
    if (q == nullptr) {
      fehler = true;
      return;
    }
    const bool zwang = std::fabs(q->Beton.eps0) > kEps;
    if (!zwang && std::fabs(r->N) < 0.001 && std::fabs(r->M) < 0.001) return;
    const double Ecm = m->Beton[0].Ecm;
    const StahlBeton_Stahl& st1 = m->Stahl[0];
    const StahlBeton_Stahl& st2 = m->Anzahl_Stahl > 1 ? m->Stahl[1] : m->Stahl[0];
    if (linear) {
      Qm_Beton& c = q->Beton;
      c.epsC = c.epsCu;
      c.n = 1.0;
      c.fc = -c.epsCu * Ecm * 1000.0;
      c.fct = c.fc;
      c.epsCt = -c.epsCu;
      c.epsCtu = -c.epsCu;
    }
    // Reinforcement points.
    int nInnen = 0;
    const int nPunkte = Set_Gzt_Stabpunkte(q, kreis, r->As_bottom, r->As_top, r->h_flange_top, zs, z_stab, &nInnen);
    const double Hq = q->h;
    auto punkte = [&]() {
      double f1 = 1.0, f2 = 1.0;
      if (linear) {
        if (r->opt_b == 2) {
          f1 = 1.0 - Ecm / st1.Es;
          f2 = 1.0 - Ecm / st2.Es;
        } else if (r->opt_b == 1) {
          f1 = -Ecm / st1.Es;
          f2 = -Ecm / st2.Es;
        }
      }
      Set_Gzt_Punktflaechen(kreis, nInnen, r->As_bottom, r->As_top, f1, f2, As_stab);
      return (linear && r->opt_b != 1 && r->opt_b != 2) ? 0 : nPunkte;
    };
    auto add = [&](bool oben, bool unten) { Add_Gzt_Schritt(kreis, oben, unten, step, &r->As_bottom, &r->As_top); };
    const bool stahl = limS[0] >= 0.001 || limS[1] >= 0.001;
    for (int pass = 0;; ++pass) {
      if (pass >= kGzt_Durchgaenge || r->As_bottom + r->As_top >= A) {
        fehler = true;
        return;
      }
      if (r->As_bottom + r->As_top < 0.001 && !zwang)
        Set_Gzt_Startbewehrung(kreis, r->N, r->M, A, I, zs, H, step, &r->As_bottom, &r->As_top);
      const int n = punkte();
      if (stahl) {
        double et = 0, eb = 0;
        if (Calc_Qm_Dehnungszustand(q, As_stab, z_stab, n, r->N, r->M, 0, &et, &eb) > 0) {
          if (r->design_mode == 0) {
            fehler = true;
            return;
          }
          if (!Add_Gzt_Schritt_Ohne_Zustand(kreis, zwang, et, eb, step, &r->As_bottom, &r->As_top)) {
            fehler = true;
            return;
          }
          continue;
        }
        if (r->As_bottom + r->As_top < 0.001 && zwang && (et > kEps || eb > kEps)) {
          add(et > kEps, eb > kEps);
          continue;
        }
        double s[2] = {0.0, 0.0};
        if (kreis) {
          double groesste = -3.4028234663852886e38;
          for (int k = 0; k < kKreispunkte; ++k)
            groesste = std::max(groesste, et + (eb - et) * z_stab[nInnen + k] / Hq);
          if (r->As_bottom >= 0.001) s[0] = 0.001 * Calc_Qm_Spannung(&q->StahlZusatz, nullptr, groesste);
        } else {
          if (r->As_bottom >= 0.001) s[0] = 0.001 * Calc_Qm_Spannung(&q->StahlUnten, nullptr, et + (eb - et) * z_stab[0] / Hq);
          if (r->As_top >= 0.001) s[1] = 0.001 * Calc_Qm_Spannung(&q->StahlOben, nullptr, et + (eb - et) * z_stab[1] / Hq);
        }
        s[0] = std::clamp(s[0], -st1.ftd, st1.ftd);
        s[1] = std::clamp(s[1], -st2.ftd, st2.ftd);
        r->sigma_s[0] = s[0];
        r->sigma_s[1] = s[1];
        r->eps_top_1 = 1000.0 * (std::fabs(et) < kEps ? 0.0 : et);
        r->eps_bottom_1 = 1000.0 * (std::fabs(eb) < kEps ? 0.0 : eb);
        bool weiter_beton = false;
        if (s[0] < 0.001 && s[1] < 0.001) {
          if ((st1.Guete == kStahl_GFK && s[0] < -0.1) || (st2.Guete == kStahl_GFK && s[1] < -0.1)) {
            fehler = true;
            return;
          }
          if (!zwang) weiter_beton = true;
        }
        if (!weiter_beton && r->design_mode != 0) {
          bool erfuellt[2] = {true, true};
          double* As[2] = {&r->As_bottom, &r->As_top};
          for (int i = 0; i < (kreis ? 1 : 2); ++i) {
            if (limS[i] <= 0.001) continue;
            const double ratio = s[i] / limS[i];
            if (ratio <= kGzt_Erfuellt) continue;
            if (linear) {
              fehler = true;
              return;
            }
            erfuellt[i] = false;
            if (*As[i] < 0.001) *As[i] = step;
            else *As[i] *= Calc_Gzt_Wachstum(ratio, *As[i], step, pass == 0, A);
          }
          if (r->symmetric && !kreis && r->As_bottom > -0.1) r->As_bottom = r->As_top = std::max(r->As_bottom, r->As_top);
          if (r->design_mode != 2 && !(erfuellt[0] && erfuellt[1])) continue;
        }
      }
      // Concrete part.
      if (limC < 0.001) {
        r->sigma_c_min = r->sigma_c_max = 0.0;
        return;
      }
      double et = 0, eb = 0;
      if (Calc_Qm_Dehnungszustand(q, As_stab, z_stab, n, r->N_2, r->M_2, 0, &et, &eb) > 0) {
        fehler = true;
        return;
      }
      const double e0 = q->Beton.eps0;
      const double sMin = 0.001 * Eval_Qm_Spannungsdehnungslinie(&q->Beton, std::min(et, eb) - e0);
      if (sMin < r->sigma_c_min) r->sigma_c_min = sMin;
      if (linear) {
        const double sMax = 0.001 * Eval_Qm_Spannungsdehnungslinie(&q->Beton, std::max(et, eb) - e0);
        if (sMax > r->sigma_c_max) r->sigma_c_max = sMax;
      }
      r->eps_top_2 = 1000.0 * et;
      r->eps_bottom_2 = 1000.0 * eb;
      if (r->design_mode == 0) return;
      const double ratio = r->sigma_c_min / -limC;
      if (ratio <= kGzt_Erfuellt) return;
      if (linear) {
        fehler = true;
        return;
      }
      const double f = Calc_Spann_Betonfaktor(ratio);
      auto heben = [&](double& As) { As = As < 0.001 ? step : As * f; };
      if (kreis) {
        heben(r->As_bottom);
      } else if (r->symmetric) {
        heben(r->As_bottom);
        heben(r->As_top);
        r->As_bottom = r->As_top = std::max(r->As_bottom, r->As_top);
      } else {
        constexpr double e = 1.4210854715202004e-14;
        const double e1 = et + (eb - et) * z_stab[0] / Hq;
        const double e2 = et + (eb - et) * z_stab[1] / Hq;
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
        if (h1) heben(r->As_bottom);
        if (h2) heben(r->As_top);
      }
      if (r->design_mode == 2) return;
    }
  };
  ablauf();
  if (q != nullptr) Mem_Free(KUVO_HERE, q);
  if (fehler) r->As_bottom = -1.0;
  if (r->As_bottom < -0.1) {
    r->As_bottom = r->As_top = -1.0;
    r->sigma_s[0] = r->sigma_s[1] = 0.0;
    r->sigma_c_min = r->sigma_c_max = 0.0;
  }
  return r->As_bottom < -0.1 ? 1 : 0;
}

}  // namespace kuvo
