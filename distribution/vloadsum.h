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

// Rewrites both tables and every action's vload_sum.
void Calc_Sum_of_VLoads();

}  // namespace kuvo

#include <cstdio>

namespace kuvo {

// Chapter "Summe der lotrechten Lasten" (print switch 79): heading, user
// comment 9 and the table of rows 0 to 4.
void Print_Total_VLoads(FILE* doc);
// The table block alone.
void Print_Total_VLoads_Table(FILE* doc);

// Panel of the sums in the main sheet's graphic area (results tab 5).
void Draw_Total_VLoads_Panel();
void Draw_Total_VLoads_Panel(int area);

// Registers the calculation's chapters and answers with the document frame.
void Register_Calculation_Module();

}  // namespace kuvo
