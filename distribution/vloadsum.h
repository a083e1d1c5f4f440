// The vertical load sums in the document and on the result pages; the sums
// themselves are computed with the load structure (loads/vloadsum.h).
#pragma once

#include "loads/vloadsum.h"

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

}  // namespace kuvo
