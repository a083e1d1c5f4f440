// Sums of the vertical loads on the storey's slab and their point of action
// (xg, yg) for six combinations, characteristic and design values.
#pragma once

#include <array>

namespace kuvo {

// Rows: 0 "ständig", 1 "quasiständig", 2 "häufig", 3 "selten", 4 "maximal",
// 5 earthquake combination. Columns: V (kN), xg (m), yg (m).
using VLoad_Tabelle = std::array<std::array<double, 3>, 6>;
VLoad_Tabelle& VLoad_Sum_Char();
VLoad_Tabelle& VLoad_Sum_Design();

struct Splitting_Kennwerte;
// Rewrites both tables and every action's vload_sum; the points of action
// from the moments about the centre S of the splitting's values k.
void Calc_Sum_of_VLoads(const Splitting_Kennwerte& k);

}  // namespace kuvo
