// Stress-limit check of one reinforced-concrete section under two force
// combinations: the steel stress of each layer (combination 1) against a
// limit per layer and the largest concrete compression (combination 2)
// against a concrete limit; the reinforcement can be raised until both hold.
//
// Units: section lengths cm, areas cm², N kN (tension positive), M kNm
// (positive: bottom edge in tension), stresses N/mm² (tension positive),
// strains stored in per mille.
#pragma once

#include <cstdint>

#include "concrete/materials/stbmat.h"
#include "concrete/section/qm.h"

namespace kuvo {

// Record of one stress check (all zero after Init0_Spann15_Struct, except
// design_mode = 1).
struct Spann15 {
  double N = 0, M = 0;      // combination 1: steel stresses
  double N_2 = 0, M_2 = 0;  // combination 2: concrete stress
  std::int32_t kind = 0;    // 0 rectangle, 1 T, 2 I, 3 circle or ring, 5-7 as 0
  std::int32_t symmetric = 0;
  std::int32_t opt_a = 0;   // 1: linear-elastic uncracked concrete
  std::int32_t opt_b = 0;   // bar areas of the linear model: 2 transformed, 1 net, other none
  std::int32_t design_mode = 1;
  double b = 0, h = 0, b_flange_top = 0, h_flange_top = 0, b_flange_bottom = 0, h_flange_bottom = 0;
  double d_top = 0, d_bottom = 0;
  StahlBeton_Struct* material = nullptr;
  double sigma_s_limit_bottom = 0, sigma_s_limit_top = 0, sigma_c_limit = 0;  // below 0.001: none
  double As_bottom = 0, As_top = 0;  // in: present; out: required (-1.0 on failure)
  double sigma_s[2] = {};            // out: layer 1 (bottom), layer 2 (top)
  double sigma_c_min = 0, sigma_c_max = 0;
  double eps_bottom_1 = 0, eps_top_1 = 0, eps_bottom_2 = 0, eps_top_2 = 0;  // ‰
};

void Init0_Spann15_Struct(Spann15* r);

Qm* Create_Qm_Spann(Spann15* r);
// 0 when As_bottom is at least -0.1 at the end, else 1.
int Spannungsnachweis(Spann15* r);

// Growth of the raised layers when the concrete limit is exceeded by the
// ratio r: r, bounded to 1.1 .. 1.5.
double Calc_Spann_Betonfaktor(double r);

}  // namespace kuvo
