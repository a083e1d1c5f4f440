// Admissible ranges of the number fields of a free sheathing material
// (Holzwerkstoff_Frei, page "Freies Material"): one table, used by the page,
// by the reader of the timber record and before the check
// (docs/input-ranges.md).
#pragma once

#include "codes/beiwert_bereiche.h"
#include "common/field_range.h"

namespace kuvo::timber {

struct Holzwerkstoff_Frei_Bereiche {
  Field_Range kmod, kdef, gamma_M, c0, Exponent, Modul, Festigkeit, rho_k;
};

inline constexpr Holzwerkstoff_Frei_Bereiche kHolzwerkstoff_Frei_Bereiche = {
    // k_mod and k_def within what EN 1995-1-1 tabulates (a k_def of 0: no
    // creep deformation); γM as every partial factor of a material.
    {"kmod", "", kModifikationsbeiwert_Bereich.lower, kModifikationsbeiwert_Bereich.upper, true,
     Range_Rule::Refuse},
    {"kdef", "", 0.0, kVerformungsbeiwert_Bereich.upper, false, Range_Rule::Refuse},
    Teilsicherheit_Bereich("γM"),
    {"Lochleibung c0", "", 0.0, 1000.0, true, Range_Rule::Refuse},
    {"Lochleibung Exponent", "", -5.0, 5.0, false, Range_Rule::Refuse},
    {"Steifigkeitskennwert", "N/mm²", 0.0, 1.0e5, true, Range_Rule::Refuse},
    {"Festigkeitskennwert", "N/mm²", 0.0, 1000.0, true, Range_Rule::Refuse},
    {"Rohdichte ρk", "kg/m³", 0.0, 2000.0, true, Range_Rule::Refuse},
};

}  // namespace kuvo::timber
