// Merge rules and accessors of the design result records.
#include "distribution/results.h"

#include <algorithm>

namespace kuvo {

// Folds one check call into the record; a negative code only resets it and ignores the other
// arguments.
void Merge_Holzstuetze(Holzstuetze_Result& r, int code, bool ask_x, double u_x, bool ask_y, double u_y,
                       int32_t error) {
  if (code < 0) {
    r = Holzstuetze_Result{};
    return;
  }
  r.Zustand = error;
  if (ask_x) {
    r.eta_x = std::max(r.eta_x, u_x);
    r.eta_max = std::max(r.eta_max, u_x);
  } else {
    // Overwrites any earlier maximum of this direction, which then survives only in eta_max.
    r.eta_x = -1.0;
  }
  if (ask_y) {
    r.eta_y = std::max(r.eta_y, u_y);
    r.eta_max = std::max(r.eta_max, u_y);
  } else {
    r.eta_y = -1.0;
  }
}

}  // namespace kuvo
