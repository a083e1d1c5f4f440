// Admissible ranges of the fields of the walls table (tab 2, "tabellarisch"):
// the element number and the coordinates of start and end point. The
// coordinates take the bound of the "#OBJECTS" reader (a storey plan);
// docs/input-ranges.md lists them.
#pragma once

#include "common/field_range.h"

namespace kuvo {

namespace wandtabelle_bereich {
inline constexpr Field_Range kNummer{"Elementnummer", "", 1.0, 2147483647.0, false, Range_Rule::Refuse, Keep_Whole()};
inline constexpr Field_Range kXa{"Koordinate xa", "m", -1.0e6, 1.0e6};
inline constexpr Field_Range kYa{"Koordinate ya", "m", -1.0e6, 1.0e6};
inline constexpr Field_Range kXe{"Koordinate xe", "m", -1.0e6, 1.0e6};
inline constexpr Field_Range kYe{"Koordinate ye", "m", -1.0e6, 1.0e6};
// The width of an element in the plan (a wall's thickness, a column's side;
// 0 for a column without one): not negative, and no wall or column is 10 m
// thick. Held by the reader of "#OBJECTS".
inline constexpr Field_Range kBreite{"Breite", "m", 0.0, 10.0};
}  // namespace wandtabelle_bereich

}  // namespace kuvo
