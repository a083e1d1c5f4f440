// Support values of a wall: the extreme vertical line loads in its base
// joint at the start, middle and end, and the extreme horizontal force.
#pragma once

#include <array>

#include "distribution/extremes.h"

namespace kuvo {

// Values in order: max qa, max qm, max qe, min qa, min qm, min qe (kN/m),
// max H, min H (kN). The head loads of the counted rows are carried down to
// the base joint with the overturning moment of H over the wall height h
// (t = H·6·h/L²). L must be positive; with L ≤ 0 the values stay 0.
void Get_Lager_Values(const Objekt_Extremes& rec, std::array<double, 8>& values, double L, double h);

}  // namespace kuvo
