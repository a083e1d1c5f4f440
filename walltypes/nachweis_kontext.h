// What the design checks of one calculation take beyond the element and its
// forces: the code the project is designed after, the annex blocks of the
// Eurocodes, the host application and the project's options of a material
// that hold for all its elements. The calculation (distribution/) sets
// it up once from the project and hands it to every module's check and to
// the printers of the document, so that none of them asks the project or the
// host for them on its own.
#pragma once

#include "codes/nad.h"

namespace kuvo {

struct Nachweis_Kontext {
  int Norm = 0;        // the project's code: 0 the national codes (DIN), 1 the Eurocodes
  int Anwendung = 0;   // host application number
  // The blocks of the annex in force (under the national codes they hold
  // what the annex holds; the checks take them only where they apply).
  const NAD_EC2_Params& EC2;
  const NAD_EC3_Params& EC3;
  const NAD_EC5_Params& EC5;
  const NAD_EC6_Params& EC6;
  // The project's option of all masonry walls: 1 checks in the vertical
  // wall axis (head, mid-height, foot), 0 elastic checks at all design
  // points.
  int Mauerwerk_Wandmittelachse = 1;
  // 1 when the project has an earthquake action, so that the calculation
  // forms the earthquake design situation; 0 otherwise.
  int Erdbeben = 0;

  // The EC 3 block under the Eurocodes (any code but 0), null under
  // DIN 18800.
  const NAD_EC3_Params* EC3_Block() const { return Norm != 0 ? &EC3 : nullptr; }
  // The EC 5 block under the Eurocodes (code 1), null under DIN 1052.
  const NAD_EC5_Params* EC5_Block() const { return Norm == 1 ? &EC5 : nullptr; }
};

}  // namespace kuvo
