// Admissible ranges of the number fields of a free cross-laminated material
// (page "Freies Material" of the solid-timber wall): one table, used by the
// page, by the reader of the solid-timber record and before the check
// (docs/input-ranges.md).
#pragma once

#include "common/field_range.h"

namespace kuvo::clt {

struct BSP_Frei_Bereiche {
  Field_Range Festigkeit, Abbrand, Lagendicke;
};

inline constexpr BSP_Frei_Bereiche kBSP_Frei_Bereiche = {
    // The sheet sets a value of 0 or less to 0.01 (with a message now).
    {"Festigkeit", "N/mm²", 0.01, 100.0, false, Range_Rule::Clamp},
    {"Abbrandgeschwindigkeit", "mm/min", 0.01, 10.0, false, Range_Rule::Clamp},
    {"Brettlagendicke d", "mm", 0.0, 100.0, true, Range_Rule::Refuse},
};

}  // namespace kuvo::clt
