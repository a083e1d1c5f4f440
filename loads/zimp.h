// The wind and snow zone program ZIMP of the host: its place and its start
// from the pages that ask it for values.
#pragma once

#include <string>

namespace kuvo {

// Brings a running ZIMP to the front or starts it.
void Start_ZIMP();
// EXEC + "\\7R-ZIMP\\ZIMP.EXE" (native); empty without EXEC.
std::string ZIMP_Program_Path();

}  // namespace kuvo
