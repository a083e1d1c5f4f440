/*
 * Translates load groups into load-duration codes by a stateless switch.
 */
#include "walltypes/timber/holz_kled.h"

namespace kuvo {

int Map_Holz_KLED(int load_group) {
  switch (load_group) {
    case 0:
    case 1:
    case 2:
    case 3:
      return load_group;
    case 4:
      return 5;
    case 5:
    case 6:
    case 7:
      return 4;
    case 11:
      // Above 8, so callers skip the utilisation checks.
      return 11;
    default:
      return -1;
  }
}

}  // namespace kuvo
