// The module start of the concrete wall type for the member design options:
// option level 2, creep and shrinkage on, exposure classes off, check-group
// mask 20.
#pragma once

#include "concrete/materials/stbemop.h"

namespace kuvo {

inline void Stab_Modulstart() {
  Set_Stab_Optionsstufe(2);
  Set_Stab_Kriechen_Schwinden(1);
  Set_Stab_Expositionsklasse(0);
  Set_Stab_Nachweismaske(20);
}

}  // namespace kuvo
