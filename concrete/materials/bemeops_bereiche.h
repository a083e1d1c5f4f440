// The admissible ranges of the number fields of the concrete design options
// (`Faltwerk_BemeOps` of walls, `Stab_BemeOps` of columns) that the material
// pages of the concrete wall type edit: the density of lightweight concrete
// and the maximum reinforcement ratio. The pages bind their fields to these
// entries; the input check and the project-file reader test the values
// against the same entries (docs/input-ranges.md).
#pragma once

#include "common/field_range.h"

namespace kuvo {

// The input check takes a maximum reinforcement ratio from 0.01 % up to 100 %.
inline constexpr Field_Range kStb_Max_Bewehrungsgrad{"maximaler Bewehrungsgrad", "%", 0.01, 100.0, false,
                                                     Range_Rule::Refuse};
// Dry density: lightweight concrete from 800 kg/m³ (EN 206), normal concrete
// up to about 2600 kg/m³; the bounds leave room on both sides.
inline constexpr Field_Range kStb_Rohdichte{"Rohdichte", "kg/m³", 400.0, 3000.0, false, Range_Rule::Refuse};

}  // namespace kuvo
