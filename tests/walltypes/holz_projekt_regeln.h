// The timber rules of the project for the solid timber tests: asked anew at
// each use, so that a test that switches the project's design code hands
// the parts under test the rules a calculation would hand them.
#pragma once

#include "timber/holz_regeln.h"
#include "walltypes/timber/holztafel.h"

namespace kuvo {

struct Holz_Projekt_Regeln {
  operator timber::Holz_Regeln() const { return Projekt_Holz_Regeln(); }
};

}  // namespace kuvo
