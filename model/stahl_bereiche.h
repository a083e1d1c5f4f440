// Admissible ranges of the number fields of the steel record (Stahl_Daten):
// one table, used by the pages, by the project-file reader and before the
// check (docs/input-ranges.md).
#pragma once

#include <string>

#include "codes/beiwert_bereiche.h"
#include "common/field_range.h"
#include "model/stahl_daten.h"

namespace kuvo {

struct Stahl_Bereiche {
  Field_Range Hoehe, Gamma_M, Rundstahl_d, Flachstahl_h, Flachstahl_b, Diagonale_A;
};

inline constexpr Stahl_Bereiche kStahl_Bereiche = {
    {"Höhe", "m", 0.0, 100.0, true, Range_Rule::Refuse},
    Teilsicherheit_Bereich("Materialsicherheitsbeiwert γM"),
    {"Durchmesser", "mm", 0.0, 200.0, true, Range_Rule::Refuse},
    {"Flachstahl h", "mm", 0.0, 1000.0, true, Range_Rule::Refuse},
    {"Flachstahl b", "mm", 0.0, 200.0, true, Range_Rule::Refuse},
    {"Fläche A", "cm²", 0.0, 1000.0, true, Range_Rule::Refuse},
};

// The record just read checked against the table: a value outside is not
// taken (the field gets back its value of `vorher`) and the first one is
// answered as Out_Of_Range_Text gives it; empty when every value lies within. The diagonal's dimensions count for the
// diagonal kind that uses them (0 round bar, 1 flat bar, 3 given area).
std::string Stahl_Bereiche_Pruefen(Stahl_Daten& r, const Stahl_Daten& vorher);

}  // namespace kuvo
