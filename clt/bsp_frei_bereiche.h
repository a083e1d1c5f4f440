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
    {"Festigkeit", "N/mm²", 0.0, 100.0, true, Range_Rule::Refuse},
    {"Abbrandgeschwindigkeit", "mm/min", 0.0, 10.0, true, Range_Rule::Refuse},
    {"Brettlagendicke d", "mm", 0.0, 100.0, true, Range_Rule::Refuse},
};

}  // namespace kuvo::clt
