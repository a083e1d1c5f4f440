// Fatigue check of one reinforced-concrete section over a set of load
// states after EN 1992-1-1 6.8: stress ranges of the longitudinal bars, the
// compression fatigue of the concrete (Eq. (6.72) or the simplified rule of
// 6.8.7 (2)), the stirrups with the strut angle of Eq. (6.65), the struts,
// and members without stirrups after 6.8.7 (4); with the raising of the
// reinforcement.
//
// Units: section lengths cm, areas cm², stirrups cm²/m, N and V kN (tension
// positive), M kNm (positive: bottom edge in tension), stresses N/mm².
#pragma once

#include <cstdint>

#include "concrete/checks/schub.h"
#include "concrete/materials/stbmat.h"
#include "concrete/section/qm.h"

namespace kuvo {

// Record of one fatigue check (all zero after Init0_Swing15_Struct, except
// alpha_stirrups = 90.0 and design_mode = 1).
struct Swing15 {
  std::int32_t n_states = 0;
  double* N_list = nullptr;
  double* M_list = nullptr;
  double* V_list = nullptr;
  std::int32_t kind = 0;
  std::int32_t symmetric = 0;
  double b = 0, h = 0, b_flange_top = 0, h_flange_top = 0, b_flange_bottom = 0, h_flange_bottom = 0;
  double d_top = 0, d_bottom = 0;
  StahlBeton_Struct* material = nullptr;
  double dsigma_s_adm = 0;   // admissible stress range of the bars
  double fcd_fat = 0;
  double dsigma_sw_adm = 0;  // admissible stress range of the stirrups
  double alpha_stirrups = 90.0;
  double shear_option = 0;
  std::int32_t simplified = 0, check_steel = 0, check_concrete = 0;
  std::int32_t design_mode = 1;
  std::int32_t shear_on = 0;
  std::int32_t shear_opt_a = 0, shear_opt_b = 0, shear_opt_c = 0, shear_opt_d = 0;
  double As_bottom = 0, As_top = 0;  // in: present; out: required (-1.0 on failure)
  double asw = 0;                    // in: present stirrups; out: required (-1.0 on failure)
  double sigma_s_max[2] = {}, sigma_s_min[2] = {};
  double sigma_s_max_given[2] = {}, sigma_s_min_given[2] = {};
  double sigma_c_low = 0, sigma_c_high = 0;
  double sigma_c_low_given = 0, sigma_c_high_given = 0;
  double eta_c = 0, E_cd_max = 0, eta_c_limit = 0;
  double sigma_sw_max = 0, sigma_sw_min = 0;
  double shear_low = 0, shear_high = 0;
  double VRdc_low = 0, VRdc_high = 0;
  double eta_v = 0, E_v = 0, eta_v_limit = 0;
};

void Init0_Swing15_Struct(Swing15* r);
// Start values of the shear and torsion record as the serviceability checks
// hand it over: every field 0 except α = 90°, σs = 300, the minimum-shear
// test 1, the joint index 2, β of the joint 1.0, κ of a circle 1.0 and
// k_pl 1.0.
void Init0_Schub15_Struct(Schub_Torsion_Daten* r);

Qm* Create_Qm_Swing(Swing15* r);
// 0 when As_bottom and asw are both at least -0.1 at the end, else 1.
// code_switch: the first integer of the material record (0 DIN 1045 (7.88):
// bars only).
int Schwingnachweis(int code_switch, Swing15* r);

// Shear part of the check, after the steel and the concrete parts (code
// switch non-zero): stirrups, struts, or members without stirrups; A, I, zs
// the gross values (cm², cm⁴, cm), gamma γF,fat, fck in N/mm².
void Calc_Schwing_Schub(int code_switch, Swing15* r, double A, double I, double zs, double gamma, double fck);

// Concrete fatigue after EN 1992-1-1 Eq. (6.72): E = σc,max/fcd,fat, R =
// σc,min/σc,max (1 without compression), E + (3/7)·√(1 - R) (compressions
// as positive magnitudes).
double Calc_Ermuedung_Beton_6_72(double sigma_low, double sigma_high, double fcd_fat);
// The simplified rules of 6.8.7 (2) and (4): E / (0.5 + 0.45·low/strength)
// when the right-hand side does not exceed its limit (0.9, 0.8 from fck
// 54.9) + 0.001, else -1.0. rhs receives the right-hand side.
double Calc_Ermuedung_Vereinfacht(double E, double low_ratio, double fck, double* rhs);
// Design fatigue strength of the concrete, EN 1992-1-1 Eq. (6.76):
// k1·βcc(t0)·fcd·(1 - fck/250) with fcd = αcc·fck/γc (N/mm²).
double Calc_fcd_fat(double k1, double beta_cc, double alpha_cc, double fck, double gamma_c);

}  // namespace kuvo
