// A free sheathing board of sound values for the timber tests.
#pragma once

#include "model/holz_daten.h"

namespace kuvo {

// A free board like OSB (ρ_k 550 kg/m³, E 3800, G 1080, f_m 16 N/mm², k_def
// 1.5) with the given γ_M, in-plane strengths f_t, f_c, f_v (N/mm²) and
// k_mod in every service and load-duration class.
inline void Freie_Platte(Holz_Freies_Material& m, double gamma_M, double ft, double fc, double fv, double kmod) {
  m.Typ = 4;
  m.rho_k = 550.0;
  m.gamma_M = gamma_M;
  for (int i = 0; i < 4; ++i) {
    m.E_mean[i] = 3800.0;
    m.G_mean[i] = 1080.0;
    m.fm_k[i] = 16.0;
    m.ft_k[i] = ft;
    m.fc_k[i] = fc;
    m.fv_k[i] = fv;
  }
  for (auto& nkl : m.kmod)
    for (double& k : nkl) k = kmod;
  for (double& k : m.kdef) k = 1.5;
}

}  // namespace kuvo
