// The Import/Export sheet of the main sheet (timber floor diaphragm
// positions, import from and export to ESKO) and the start of the zone
// program ZIMP.
#pragma once

#include <string>

namespace kuvo {

// Answers 1 when walls were imported (the main loop then shows tab 2 anew).
int Edit_Import_Export();
// The action of an event of the sheet: 1 positions, 2 import, 3 export,
// 11 closed. Answers as Edit_Import_Export.
int Run_Import_Export_Event(int event);

// Brings a running ZIMP to the front or starts it.
void Start_ZIMP();
// EXEC + "\\7R-ZIMP\\ZIMP.EXE" (native); empty without EXEC.
std::string ZIMP_Program_Path();

}  // namespace kuvo
