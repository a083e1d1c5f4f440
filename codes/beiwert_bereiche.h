// Admissible ranges of the partial factors of materials and of the timber
// modification and deformation factors: one bound for every place that
// types or reads one (the annex sets, the element records and their pages;
// docs/input-ranges.md).
//
// A material's partial factor (γM, γc, γs, γM0 … γM7, γcE, γMf) is at least
// 1.0: the Eurocodes, their annexes and the DIN rules before them set 1.0 for
// the accidental, fire and serviceability situations and more for the
// persistent ones. A factor below 1 raises every resistance it divides
// (a γM of 0.000001 took a timber column from 36 % to 0 %). The upper bound
// is the largest factor the delivered annex sets hold (3.0, aluminium).
//
// k_mod: EN 1995-1-1, Table 3.1, from 0.20 (boards, permanent, service class
// 2) up to 1.10 (instantaneous); k_def: Table 3.2, from 0.60 up to 4.00
// (medium boards, service class 2).
#pragma once

#include "common/field_range.h"

namespace kuvo {

inline constexpr double kTeilsicherheit_min = 1.0;
inline constexpr double kTeilsicherheit_max = 3.0;

// The range of a partial factor under the name of its field.
constexpr Field_Range Teilsicherheit_Bereich(const char* feld) {
  return Field_Range{feld, "", kTeilsicherheit_min, kTeilsicherheit_max, false, Range_Rule::Refuse};
}

// The range under a general name, for the places that name no symbol.
inline constexpr Field_Range kTeilsicherheitsbeiwert_Bereich = Teilsicherheit_Bereich("Teilsicherheitsbeiwert");

inline constexpr Field_Range kModifikationsbeiwert_Bereich{"Modifikationsbeiwert kmod", "", 0.0, 1.1,
                                                          true, Range_Rule::Refuse};
inline constexpr Field_Range kVerformungsbeiwert_Bereich{"Verformungsbeiwert kdef", "", 0.0, 4.0, true,
                                                        Range_Rule::Refuse};

}  // namespace kuvo
