// Shared rules of the serviceability checks of a concrete section (crack
// width, fatigue, stress limits, water-tightness): the growth of the
// reinforcement per design pass and the tolerances of the checks.
#pragma once

namespace kuvo {

inline constexpr double kGzt_Eps = 1.1920928955078125e-07;  // zero of strains and denominators
inline constexpr double kGzt_Erfuellt = 1.0000001192092896;  // a ratio up to this counts as satisfied
inline constexpr int kGzt_Durchgaenge = 1000;               // passes of one check

// Factor by which a layer of area As (cm²) grows when the check asks for
// the ratio r (> 1): √r, raised to max(1 + step/As, 1.001) when below it,
// otherwise at most 1.1 in the first pass and, in later passes, at most 1.5
// once As exceeds 0.1 % of the gross area A (cm²).
double Calc_Gzt_Wachstum(double r, double As, double step, bool erster_Durchgang, double A);

}  // namespace kuvo
