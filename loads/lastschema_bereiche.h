// Admissible ranges of the numbers of a slab load scheme ("#PLATESHEMES"):
// the edge distances, the four parameters of an opening and the direct
// ordinates per wall. The pages bind their fields to these entries and the
// reader of the section checks what it reads against them
// (docs/input-ranges.md). Whether an opening fits its slab is the check of
// the openings (Check_Fehlflaechen), which switches it off with a message.
#pragma once

#include "common/field_range.h"

namespace kuvo {

namespace lastschema_bereich {
// Edge distances in m, positive inwards: no plan reaches 1 km.
inline constexpr Field_Range kRand_links{"Rand links", "m", -1000.0, 1000.0};
inline constexpr Field_Range kRand_oben{"Rand oben", "m", -1000.0, 1000.0};
inline constexpr Field_Range kRand_rechts{"Rand rechts", "m", -1000.0, 1000.0};
inline constexpr Field_Range kRand_unten{"Rand unten", "m", -1000.0, 1000.0};
// The four parameters of an opening (x0, b, y0, h) in m: offsets from the
// slab's left and upper edge inwards, or widths and depths, never negative.
// 0 is the value of a parameter the opening's shape does not use; a used
// parameter of 0, or one that leaves the slab, is the check of the openings'.
inline constexpr Field_Range kFehlflaeche[4] = {{"Fehlfläche x0", "m", 0.0, 1000.0},
                                                {"Fehlfläche b", "m", 0.0, 1000.0},
                                                {"Fehlfläche y0", "m", 0.0, 1000.0},
                                                {"Fehlfläche h", "m", 0.0, 1000.0}};
// Direct ordinates in kN/m (a column's force in kN).
inline constexpr Field_Range kOrdinate_qa{"Ordinate qa", "kN/m", -1.0e5, 1.0e5};
inline constexpr Field_Range kOrdinate_qe{"Ordinate qe", "kN/m", -1.0e5, 1.0e5};
}  // namespace lastschema_bereich

}  // namespace kuvo
