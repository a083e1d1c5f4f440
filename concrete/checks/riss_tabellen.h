// Tables of the crack rules shared by the minimum-reinforcement kernel and
// the crack-width methods (internal to concrete/checks).
#pragma once

#include <cmath>

namespace kuvo::riss {

// DIN 1045 (7.88) Tab. 14: limit diameters (mm) over the steel stress, rows
// by crack class; Tab. 15: largest bar spacings (cm) read against them.
inline constexpr double kDin_S[8] = {500, 450, 400, 350, 280, 240, 200, 160};
inline constexpr double kDin_Phi[4][8] = {{6, 8, 10, 16, 25, 28, 36, 36.01},
                                          {0, 3, 5, 8, 12, 16, 20, 28},
                                          {0, 0, 4, 5, 8, 12, 16, 25},
                                          {0, 0, 0, 3, 5, 8, 12, 16}};
inline constexpr double kDin_Abstand[4][8] = {{0, 0, 0, 15, 20, 25, 25, 25.01},
                                              {0, 0, 0, 7, 10, 15, 20, 25},
                                              {0, 0, 0, 0, 5, 10, 15, 20},
                                              {0, 0, 0, 0, 0, 5, 10, 15}};

// EN 1992-1-1 Table 7.2N, extended to lower stresses and to wk = 0.1 mm;
// crack widths held as 100·wk.
inline constexpr int kEc_W[4] = {40, 30, 20, 10};
inline constexpr double kEc_S[12] = {450, 400, 360, 320, 280, 240, 200, 160, 120, 90, 60, 30};
inline constexpr double kEc_Phi[4][12] = {{6, 8, 10, 12, 16, 20, 32, 40, 40, 40, 40, 40},
                                          {5, 6, 8, 10, 12, 16, 25, 32, 40, 40, 40, 40},
                                          {0, 4, 5, 6, 8, 12, 16, 25, 32, 40, 40, 40},
                                          {0, 0, 4, 5, 6, 8, 10, 12, 16, 25, 32, 40}};

inline constexpr double kStatusTabelle = -6.0;
inline constexpr int kStahl_GFK = 5;  // glass-fibre bars "ComBAR GFK"

// Factors by bond (0 good, 1 poor).
inline constexpr double kK1_Verbund[2] = {0.8, 1.6};
inline constexpr double kA_Methode3[2] = {0.88, 0.98};
inline constexpr double kB_Methode3[2] = {1.12, 1.02};

// 100·wk snapped to a grid value when within 0.01.
inline double Snap_Rissbreite(double w, const int* grid, int n) {
  for (int i = 0; i < n; ++i)
    if (std::fabs(w - grid[i]) < 0.01) return grid[i];
  return w;
}

}  // namespace kuvo::riss
