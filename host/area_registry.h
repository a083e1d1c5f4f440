// What the program registers for the view areas it draws, keyed by the
// areas' drawing function (the one handed to Add_Scrollable_Area_to_PS_):
// the places a script's click by text may name (host/script_targets.h) and
// the check of the items' layout (host/layout_check.h).
#pragma once

#include <utility>
#include <vector>

#include "host/velkwin.h"

namespace kuvo::host {

// One entry per drawing function; a later registration for the same
// function replaces the earlier one.
template <class Fn>
class Area_Registry {
 public:
  void Set(PS_Area_Draw_Fct draw, Fn fn) {
    for (auto& entry : entries_)
      if (entry.first == draw) {
        entry.second = fn;
        return;
      }
    entries_.emplace_back(draw, fn);
  }
  // The entry of areas drawn by `draw`; null for none.
  Fn Find(PS_Area_Draw_Fct draw) const {
    for (const auto& [d, fn] : entries_)
      if (d == draw) return fn;
    return nullptr;
  }

 private:
  std::vector<std::pair<PS_Area_Draw_Fct, Fn>> entries_;
};

}  // namespace kuvo::host
