// The module switches with which the concrete wall type uses the member and
// the wall design options: option level 2, creep and shrinkage on, exposure
// classes off, check-group mask 20.
#pragma once

#include "concrete/materials/bemop_modul.h"

namespace kuvo {

inline BemeOps_Modul Stab_Modulstart() {
  BemeOps_Modul m;
  m.Optionsstufe = 2;
  m.Kriechen_Schwinden = 1;
  m.Expositionsklasse = 0;
  m.Nachweismaske = 20;
  return m;
}
inline BemeOps_Modul Wand_Modulstart() { return Stab_Modulstart(); }

}  // namespace kuvo
