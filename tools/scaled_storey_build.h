// The example building (examples/haus1, 22 walls and columns) copied side
// by side into one storey: copy c (from 0) stands 15 m further in x than
// copy c - 1 (the building is 12 m wide), its elements numbered on after
// the last copy's; with a row length given, the copies fill rows of that
// many, 12 m apart in y. The storey grows to take them all. Used by the
// benchmarks of the main sheet and of printing, and by
// build/kuvo_scaled_storey, which writes such a storey as a project file
// for runs of the program from outside.
#pragma once

#include <string>

namespace kuvo::scaled {

// The host folders of a headless run below a temporary folder
// (JZT_EXEC, JZT_DRAM, JZT_TEMP and JZT_DATA set); answers the folder.
const std::string& Scaled_Storey_Host_Dir();

// Reads examples/haus1/HAUS1.INP as component `component` (a path without
// extension; its .INP is overwritten by the example's) and adds the
// copies. The model of the program holds the storey afterwards; nothing is
// saved.
// per_row 0 puts every copy in one row.
void Build_Scaled_Storey(int copies, const std::string& component, int per_row = 0);

}  // namespace kuvo::scaled
