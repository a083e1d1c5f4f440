// The Import/Export sheet of the main sheet (timber floor diaphragm
// positions, import from and export to ESKO) and the start of the zone
// program ZIMP.
#pragma once

#include <string>

#include "loads/zimp.h"

namespace kuvo {

// Answers 1 when walls were imported (the main loop then shows tab 2 anew).
int Edit_Import_Export();
// The action of an event of the sheet: 1 positions, 2 import, 3 export,
// 11 closed. Answers as Edit_Import_Export.
int Run_Import_Export_Event(int event);

// Hands the ESKO export and import sheets of the exchange to the shell's
// module table and the property editor to the import; called once at
// start-up.
void Register_ESKO_Exchange();

}  // namespace kuvo
