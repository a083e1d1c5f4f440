// Admissible ranges of the number fields of a free cross-laminated material
// (page "Freies Material" of the solid-timber wall): one table, used by the
// page, by the reader of the solid-timber record and before the check
// (docs/input-ranges.md).
#pragma once

#include <string>

#include "clt/bsp_katalog.h"
#include "common/field_range.h"

namespace kuvo::clt {

// One range a field, named as the sheet labels the field: the three
// strengths share their bounds, but a message names the one typed into.
struct BSP_Frei_Bereiche {
  Field_Range Schubfestigkeit, Torsionsschubfestigkeit, Rollschubfestigkeit, Abbrand, Lagendicke;
};

inline constexpr BSP_Frei_Bereiche kBSP_Frei_Bereiche = {
    // The sheet sets a value of 0 or less to 0.01 (with a message now).
    {"Schubfestigkeit", "N/mm²", 0.01, 100.0, false, Range_Rule::Clamp},
    {"Torsionsschubfestigkeit", "N/mm²", 0.01, 100.0, false, Range_Rule::Clamp},
    {"Rollschubfestigkeit", "N/mm²", 0.01, 100.0, false, Range_Rule::Clamp},
    {"Abbrandgeschwindigkeit", "mm/min", 0.01, 10.0, false, Range_Rule::Clamp},
    {"Brettlagendicke d", "mm", 0.0, 100.0, true, Range_Rule::Refuse},
};

// The first value of a free build-up outside its range, named as the sheet
// names it ("Schubfestigkeit = 150 N/mm² liegt außerhalb von 0.01 bis 100
// N/mm²", "Brettlagendicke d der Lage 2 = 0 mm muss größer als 0
// und höchstens 100 mm sein"); empty when all lie within. The values the reader of the
// solid-timber record holds: the shear and torsional shear strengths and
// each layer's thickness (rolling shear strength and charring rate of older
// records may hold 0, which the build-up derives anew). The sheet's OK and
// the reader hold a build-up to it alike.
std::string BSP_Frei_Bereiche_Fehler(const BSP_Produkt& p);

}  // namespace kuvo::clt
