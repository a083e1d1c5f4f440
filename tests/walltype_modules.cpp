// The wall-type modules this test program links, registered as start-up
// registers them in the program.
#include "walltypes/concrete/stahlbeton.h"
#include "walltypes/masonry/mauerwerk.h"
#include "walltypes/steel/stahl.h"
#include "walltypes/timber/holztafel.h"
#include "walltypes/timber/holz_nachweis.h"
#include "walltypes/solidtimber/vollholz.h"
#include "walltypes/solidtimber/vollholz_vm_dialog.h"
#include "walltypes/timber/holz_vm_dialog.h"
#include "walltypes/userdef/userdef.h"

namespace {
const bool g_registered = [] {
  kuvo::Register_Frei_Walltype();
  kuvo::Register_Mauerwerk_Walltype();
  kuvo::Register_Stahlbeton_Walltype();
  kuvo::Register_Stahl_Walltype();
  kuvo::Register_Holz_Walltype();
  kuvo::Register_Holz_Nachweise();
  kuvo::Register_Vollholz_Walltype();
  kuvo::Register_Holz_VM_Dialog();
  kuvo::Register_Vollholz_VM_Dialog();
  return true;
}();
}  // namespace
