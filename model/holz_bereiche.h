// Admissible ranges of the number fields of the timber record (timber frame
// wall and timber column, Holz_Daten): one table, used by the pages, by the
// project-file reader and before the check (docs/input-ranges.md).
#pragma once

#include <string>

#include "codes/beiwert_bereiche.h"
#include "common/field_range.h"
#include "model/holz_daten.h"

namespace kuvo {

struct Holz_Bereiche {
  Field_Range Rippe_b, Rippe_h, Rippenabstand, Ueberstand, Beplankung_t, Stoesse_horizontal, Stoesse_vertikal,
      Stuetze_b, Stuetze_d, GammaM_grund, GammaM_ausserg;
};

// Member sections in cm, sheathing in mm (as the pages show them).
inline constexpr Holz_Bereiche kHolz_Bereiche = {
    {"Breite b", "cm", 0.0, 100.0, true, Range_Rule::Refuse},
    {"Höhe h", "cm", 0.0, 100.0, true, Range_Rule::Refuse},
    {"Rippenabstand", "cm", 0.0, 500.0, true, Range_Rule::Refuse},
    // The bottom chord reaches beyond the end stud or ends flush with it (0).
    {"Überstand", "cm", 0.0, 500.0, false, Range_Rule::Refuse},
    {"Beplankungsdicke t", "mm", 0.0, 100.0, true, Range_Rule::Refuse},
    // The joints of a side's sheathing, each named as its page field.
    {"Stöße horizontal", "", 0.0, 9.0, false, Range_Rule::Clamp},
    {"Stöße vertikal", "", 0.0, 9.0, false, Range_Rule::Clamp},
    {"Stützenbreite b", "cm", 0.0, 200.0, true, Range_Rule::Refuse},
    {"Stützendicke d", "cm", 0.0, 200.0, true, Range_Rule::Refuse},
    // The partial factors the record keeps for its members (no page field:
    // the calculation takes them from the annex set).
    Teilsicherheit_Bereich("Teilsicherheitsbeiwert γM"),
    Teilsicherheit_Bereich("Teilsicherheitsbeiwert γM (außergewöhnlich)"),
};

// The record just read checked against the table: a value outside is not
// taken (the field gets back its value of `vorher`, the record before
// reading) and the first one is answered as
// "Rippenabstand = 0 cm muss größer als 0 und höchstens 500 cm sein"; empty when
// every value lies within. Sheathing values count only for sheathed sides
// (code `ohne_beplankung` marks a side without sheathing).
std::string Holz_Bereiche_Pruefen(Holz_Daten& r, const Holz_Daten& vorher, int ohne_beplankung);

}  // namespace kuvo
