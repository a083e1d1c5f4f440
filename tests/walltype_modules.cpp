// The wall-type modules this test program links, registered through the same
// one registration per material that start-up calls in the program.
#include "walltypes/concrete/stahlbeton.h"
#include "walltypes/masonry/mauerwerk.h"
#include "walltypes/solidtimber/vollholz.h"
#include "walltypes/steel/stahl.h"
#include "walltypes/timber/holztafel.h"
#include "walltypes/userdef/userdef.h"

namespace {
const bool g_registered = [] {
  kuvo::Register_Frei();
  kuvo::Register_Mauerwerk();
  kuvo::Register_Stahlbeton();
  kuvo::Register_Stahl();
  kuvo::Register_Holz();
  kuvo::Register_Vollholz();
  return true;
}();
}  // namespace
