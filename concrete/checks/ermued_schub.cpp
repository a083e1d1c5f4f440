// Shear part of the fatigue check (EN 1992-1-1 6.8): the stirrups with the
// strut angle of Eq. (6.65), the compression struts after 6.8.7 (3), and
// members without stirrups after 6.8.7 (4).
#include <algorithm>
#include <cmath>
#include <vector>

#include "concrete/checks/ermued.h"

namespace kuvo {

namespace {

constexpr double kGross = 3.4028234663852886e38;

// Strength reduction of the struts: the annex factor (ν1 or νV), times
// ν = 1 - fck/250 unless its form switch makes it a constant; 0.75 for the
// codes without an annex factor.
double Get_Streben_Faktor(const StahlBeton_Struct& m, double fck) {
  const NAD_EC2_Params* nad = m.NAD_EC2;
  const double nu = 1.0 - 0.004 * fck;
  if (nad == nullptr || (!m.EC2_NA && !m.EC2_NA_2)) return 0.75;
  const bool deutsch = nad->Variant != 0;
  double wert = nad->nu_V;
  int form = nad->F_nu;
  if (deutsch && m.EC2_NA) {
    wert = nad->nu1;
    form = nad->F_nu1;
  } else if (deutsch) {
    wert = nad->B_nu1;
    form = nad->F_B_nu1;
  }
  return form == kEC2_Wert ? wert : wert * nu;
}

// The section of the shear record from the fatigue record: a circle as
// the square of equal area (side hS), a T turned over when its web is the
// wider part (the covers then swap, and so do the distances dTop and
// dBottom of the longitudinal reinforcement).
void Schubquerschnitt(const Swing15& r, double hS, double pi, Schub_Torsion_Daten& s, double& dTop,
                      double& dBottom) {
  const bool kreis = r.kind == 3;
  if (kreis) {
    const double ri = r.h_flange_top;
    s.b_w = (ri > 0.001 && 2.0 * (r.h - ri) < hS) ? 2.0 * (r.h - ri) : hS;
    s.h = hS;
    s.b_fu = r.b_flange_bottom;
    s.c_o = s.c_u = std::sqrt(pi) * r.d_bottom;
  } else if (r.kind == 5 || r.kind == 7) {
    s.b_w = r.b;
    s.h = r.h;
    s.b_fu = r.b_flange_bottom;
    s.c_o = r.d_top;
    s.c_u = r.d_bottom;
  } else if (r.kind == 1 && r.b > r.b_flange_top) {  // the T turned over
    s.b_w = r.b_flange_top;
    s.h = r.h;
    s.b_fo = r.b;
    s.h_fo = r.h - r.h_flange_top;
    s.b_fu = r.b_flange_bottom;
    s.h_fu = r.h_flange_bottom;
    s.c_o = r.d_bottom;
    s.c_u = r.d_top;
    std::swap(dTop, dBottom);
  } else {
    s.b_w = r.b;
    s.h = r.h;
    s.b_fo = r.b_flange_top;
    s.h_fo = r.h_flange_top;
    s.b_fu = r.b_flange_bottom;
    s.h_fu = r.h_flange_bottom;
    s.c_o = r.d_top;
    s.c_u = r.d_bottom;
  }
  s.typ = (kreis || (r.kind >= 5 && r.kind <= 7)) ? 0 : r.kind;
}

// The shear options of the record and the gross section values.
void Schubvorgaben(const Swing15& r, StahlBeton_Struct* material, double A, double I, double zs,
                   Schub_Torsion_Daten& s) {
  s.material = material;
  s.A_brutto = A;
  s.I_brutto = I;
  s.z_schwerpunkt = zs;
  s.alpha = r.alpha_stirrups;
  s.bauteilart = (r.kind == 5 || r.kind == 7) ? 2 : r.shear_opt_a;
  s.stahl_buegel = r.shear_opt_b;
  s.theta_vorgabe = r.shear_opt_c;
  s.theta_vereinfacht = r.shear_opt_d;
  s.c_vl = r.shear_option;
  s.T = 0.0;
  s.x_bis_d = 1;
}

// The shear design of every state: V_Rd,c, V_Rd,max and the lever factor
// F = (cot θfat + sin α / tan α)·z of the stirrups with the strut angle of
// Eq. (6.65), tan θfat = √tan θ ≤ 1. The tension side follows the moment;
// a state without moment under tension takes both layers (its moment is
// set to 0 in the record). False when a shear design fails.
bool Schub_je_Zustand(int code_switch, Swing15* r, Schub_Torsion_Daten& s, double hS, double dTop, double dBottom,
                      double pi, std::vector<double>& F, std::vector<double>& VRdc, std::vector<double>& VRdmax) {
  const double alpha = r->alpha_stirrups < 0.001 ? pi / 2.0 : pi * r->alpha_stirrups / 180.0;
  for (int i = 0; i < r->n_states; ++i) {
    s.N = r->N_list[i];
    s.M = r->M_list[i];
    if (s.M > 0.001) {
      s.A_sl = r->As_bottom;
      s.d = hS - dBottom;
    } else if (s.M < -0.001) {
      s.A_sl = r->As_top;
      s.d = hS - dTop;
    } else if (s.N > 0.001) {
      s.M = 0.0;
      r->M_list[i] = 0.0;
      s.A_sl = r->As_bottom + r->As_top;
      s.d = hS - dTop - dBottom;
    } else {
      s.A_sl = 0.0;
      s.d = hS;
    }
    s.V = std::fabs(r->V_list[i]);
    if (Calc_Schub_Torsion(code_switch, &s) & kSchub_Versagen) return false;
    VRdc[i] = s.tau0[0];
    VRdmax[i] = s.limit;
    // Eq. (6.65): tan θfat = √tan θ ≤ 1
    const double tanT = std::tan(pi * s.theta / 180.0);
    const double tanF = tanT < 1.0 ? std::sqrt(std::max(tanT, 0.0)) : tanT;
    F[i] = tanF > 0.001 ? (1.0 / tanF + std::sin(alpha) / std::tan(alpha)) * s.z : 0.0;
  }
  return true;
}

// Members with stirrups: the stirrup stress range (6.8.4; the stirrups
// enlarged when the admissible range is exceeded in a design mode) and the
// struts after 6.8.7 (3) with the reduced strength ks·f_cd,fat.
void Mit_Buegeln(Swing15* r, const StahlBeton_Struct& lokal, double gamma, double fck, const std::vector<double>& F,
                 const std::vector<double>& VRdmax) {
  const StahlBeton_Beton& b = lokal.Beton[0];
  const double ks = Get_Streben_Faktor(lokal, fck) * (b.eta1 > 0.0 ? b.eta1 : 1.0);
  double swMax = -kGross, swMin = kGross, cdMax = -kGross, cdMin = kGross;
  for (int i = 0; i < r->n_states; ++i) {
    const double V = std::fabs(r->V_list[i]);
    double sw = 0.0, cd = 0.0;
    if (V >= 0.001) {
      sw = F[i] * r->asw > 0.0 ? 1000.0 * V / (F[i] * r->asw) : 0.0;
      cd = VRdmax[i] > 0.0 ? V / VRdmax[i] * ks * b.fcd : 0.0;
    }
    swMax = std::max(swMax, sw);
    swMin = std::min(swMin, sw);
    cdMax = std::max(cdMax, cd);
    cdMin = std::min(cdMin, cd);
  }
  if (r->check_steel) {
    r->sigma_sw_max = gamma * swMax;
    r->sigma_sw_min = gamma * swMin;
    if ((r->design_mode == 1 || r->design_mode == 2) && r->dsigma_sw_adm > 0.001) {
      const double q = (r->sigma_sw_max - r->sigma_sw_min) / r->dsigma_sw_adm;
      if (q >= 0.001 && q > 1.0) {
        r->asw *= q;
        r->sigma_sw_max /= q;
        r->sigma_sw_min /= q;
      }
    }
  }
  if (r->check_concrete) {
    r->shear_low = r->shear_high = r->VRdc_low = r->VRdc_high = 0.0;
    r->eta_v = r->E_v = r->eta_v_limit = 0.0;
    const double f = ks * r->fcd_fat;
    if (f > 0.001) {
      double rhs = 0.0;
      const double E = cdMax / f;
      r->eta_v = Calc_Ermuedung_Vereinfacht(E, cdMin / f, fck, &rhs);
      r->E_v = E;
      r->eta_v_limit = rhs;
      r->shear_low = cdMin;
      r->shear_high = cdMax;
    } else {
      r->eta_v = -1.0;
    }
  }
}

// 6.8.7 (4): members without shear reinforcement, from the states of the
// smallest and the largest shear force and their V_Rd,c (the larger amount
// taken as V_max).
void Ohne_Buegel(Swing15* r, double fck, const std::vector<double>& VRdc) {
  const int n = r->n_states;
  int iMin = 0, iMax = 0;
  for (int i = 1; i < n; ++i) {
    if (r->V_list[i] < r->V_list[iMin]) iMin = i;
    if (r->V_list[i] > r->V_list[iMax]) iMax = i;
  }
  double Vmin = r->V_list[iMin], Vmax = r->V_list[iMax];
  double Cmin = VRdc[iMin], Cmax = VRdc[iMax];
  bool speichern = std::fabs(Vmax - Vmin) >= 0.001 && (Cmin >= 0.001 || Cmax >= 0.001);
  if (speichern) {
    if (Cmin < 0.001) Cmin = Cmax;
    if (Cmax < 0.001) Cmax = Cmin;
    if (std::fabs(Vmax) < std::fabs(Vmin) - 0.001) {
      std::swap(Vmax, Vmin);
      std::swap(Cmax, Cmin);
    }
    speichern = std::fabs(Vmax) >= 0.001;
  }
  if (!speichern) return;
  const double q = Vmin / Vmax;
  double u = 0.0, E = 0.0, rhs = 0.0;
  if (q >= 0.0 && q < 0.999) {
    E = std::fabs(Vmax) / Cmax;
    u = Calc_Ermuedung_Vereinfacht(E, std::fabs(Vmin) / Cmin, fck, &rhs);
  } else if (q < 0.0) {
    E = std::fabs(Vmax) / Cmax;
    rhs = 0.5 - std::fabs(Vmin) / Cmin;
    u = rhs >= 0.001 ? E / rhs : -1.0;
  }
  r->eta_v = u;
  r->E_v = E;
  r->eta_v_limit = rhs;
  r->shear_low = Vmin;
  r->shear_high = Vmax;
  r->VRdc_low = Cmin;
  r->VRdc_high = Cmax;
}

// The shear check of the fatigue record: the shear design of every state,
// then the stirrups and struts, or the member without stirrups.
void Schubnachweis(int code_switch, Swing15* r, double A, double I, double zs, double gamma, double fck) {
  const int n = r->n_states;
  const double pi = 4.0 * std::atan(1.0);
  const double hS = r->kind == 3 ? std::sqrt(pi) * r->h : r->h;
  std::vector<double> F, VRdc, VRdmax;
  StahlBeton_Struct lokal{};
  bool ok = true;
  try {
    F.assign(n, 0.0);
    VRdc.assign(n, 0.0);
    VRdmax.assign(n, 0.0);
  } catch (...) {
    ok = false;
  }
  Clear_StahlBeton_Struct(&lokal);
  if (ok && Make_StahlBeton_Struct(&lokal, 1, 2) != 0) ok = false;
  if (ok) Copy_StahlBeton_Struct(r->material, &lokal);
  if (!ok || lokal.Beton == nullptr || lokal.Stahl == nullptr) {
    r->asw = -1.0;
    r->eta_v = -1.0;
    Free_StahlBeton_Struct(&lokal);
    return;
  }
  Schub_Torsion_Daten s;
  Init0_Schub15_Struct(&s);
  double dTop = r->d_top, dBottom = r->d_bottom;
  Schubquerschnitt(*r, hS, pi, s, dTop, dBottom);
  Schubvorgaben(*r, &lokal, A, I, zs, s);
  if (!Schub_je_Zustand(code_switch, r, s, hS, dTop, dBottom, pi, F, VRdc, VRdmax)) {
    r->asw = -1.0;
  } else if (r->asw > 0.001) {
    Mit_Buegeln(r, lokal, gamma, fck, F, VRdmax);
  } else if (r->check_concrete) {
    if (!r->simplified) {
      r->eta_v = r->E_v = r->eta_v_limit = -1.0;
      r->shear_low = r->shear_high = r->VRdc_low = r->VRdc_high = 0.0;
    } else {
      Ohne_Buegel(r, fck, VRdc);
    }
  }
  Free_StahlBeton_Struct(&lokal);
}

}  // namespace

void Calc_Schwing_Schub(int code_switch, Swing15* r, double A, double I, double zs, double gamma, double fck) {
  const int n = r->n_states;
  const bool ohne = r->kind == 6 || r->As_bottom < -0.001 || r->asw < -0.001 || r->V_list == nullptr || n < 1;
  if (!ohne && r->shear_on) Schubnachweis(code_switch, r, A, I, zs, gamma, fck);
  if (r->eta_v >= -0.1 && r->eta_v > 1.0 && r->eta_v <= 1.001) r->eta_v = 1.0;
}

}  // namespace kuvo
