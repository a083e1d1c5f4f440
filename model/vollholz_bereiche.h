// Admissible ranges of the number fields of the solid-timber wall record
// (Vollholz_Daten): one table, used by the pages, by the project-file
// reader and before the check (docs/input-ranges.md).
#pragma once

#include <string>

#include "common/field_range.h"
#include "model/vollholz_daten.h"

namespace kuvo {

struct Vollholz_Bereiche {
  Field_Range Wanddicke, Lamellendicke, Brett_b, Brett_e, Verformung_n, Anker_a, Ausmitte;
};

inline constexpr Vollholz_Bereiche kVollholz_Bereiche = {
    {"Wanddicke", "mm", 0.0, 1000.0, true, Range_Rule::Refuse},
    {"Lamellendicke", "mm", 24.0, 99.0, false, Range_Rule::Clamp},
    {"Breite der Bretter", "mm", 0.0, 1000.0, true, Range_Rule::Refuse},
    {"Achsabstand der Bretter", "mm", 0.0, 2000.0, true, Range_Rule::Refuse},
    {"zul u = h / n", "", 1.0, 10000.0, false, Range_Rule::Clamp},
    {"Abstand a des Zugankers", "mm", 0.0, 10000.0, false, Range_Rule::Refuse},
    {"Lastausmitte e", "mm", -1000.0, 1000.0, false, Range_Rule::Refuse},
};

// The record just read checked against the table: a value outside is not
// taken (the field gets back its value of `vorher`) and the first one is
// answered as Out_Of_Range_Text gives it; empty when all lie within. The values of the other wall kind
// (cross-laminated 0, dowel-laminated 1) do not count.
std::string Vollholz_Bereiche_Pruefen(Vollholz_Daten& r, const Vollholz_Daten& vorher);

}  // namespace kuvo
