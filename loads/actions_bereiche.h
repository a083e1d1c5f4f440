// Admissible ranges of the numbers of "#LOADS": the factors of an action
// (Einwirkung), the per-wall loads of a load case (Lastfall_Wandlast) and
// the automatic vertical loads (Lastfall_Automatik). The pages of the
// "Lasten" tab bind their fields to these entries, the reader of "#LOADS"
// checks what it reads against them (docs/input-ranges.md).
#pragma once

#include <string>

#include "common/field_range.h"

namespace kuvo {

// The factors of an action and the automatic vertical loads are written
// with two decimals where they lie within a relative 1e-12 of them, else
// with every digit (`Write_Value`, loads/actions_file.cpp); a page takes a
// typed value as that writes it.
inline constexpr File_Keep kKeep_Write_Value = Keep_Near_Decimals(2);

namespace einwirkung_bereich {
// Combination factors of EN 1990 / DIN 1055-100: 0 to 1.
inline constexpr Field_Range kPsi0{"Kombinationsbeiwert psi0", "", 0.0, 1.0, false, Range_Rule::Refuse, kKeep_Write_Value};
inline constexpr Field_Range kPsi1{"Kombinationsbeiwert psi1", "", 0.0, 1.0, false, Range_Rule::Refuse, kKeep_Write_Value};
inline constexpr Field_Range kPsi2{"Kombinationsbeiwert psi2", "", 0.0, 1.0, false, Range_Rule::Refuse, kKeep_Write_Value};
inline constexpr Field_Range kPsiE{"Kombinationsbeiwert psi2E", "", 0.0, 1.0, false, Range_Rule::Refuse, kKeep_Write_Value};
// Partial factors: the unfavourable one at least 1, the favourable one 0
// (variable actions) up to the unfavourable range; 10 lies far above any
// annex value.
inline constexpr Field_Range kGamma_sup{"Teilsicherheitsfaktor sup", "", 1.0, 10.0, false, Range_Rule::Refuse, kKeep_Write_Value};
inline constexpr Field_Range kGamma_inf{"Teilsicherheitsfaktor inf", "", 0.0, 10.0, false, Range_Rule::Refuse, kKeep_Write_Value};
}  // namespace einwirkung_bereich

// The favourable partial factor of an action is not larger than its
// unfavourable one (γ_inf ≤ γ_sup): the action's favourable share is never
// weighted above its unfavourable share. Empty when it holds; else the
// message naming both factors, e.g.
//   "Teilsicherheitsfaktor inf = 1.6 darf nicht größer sein als der Teilsicherheitsfaktor sup = 1.5"
std::string Einwirkung_Teilsicherheit_Fehler(double gamma_sup, double gamma_inf);

namespace wandlast_bereich {
// Line loads in kN/m (a column's force in kN): a bound no building reaches.
inline constexpr Field_Range kQa{"Wandlast qa", "kN/m", -1.0e5, 1.0e5};
inline constexpr Field_Range kQe{"Wandlast qe", "kN/m", -1.0e5, 1.0e5};
inline constexpr Field_Range kH{"Horizontalkraft H", "kN", -1.0e5, 1.0e5};
inline constexpr Field_Range kStuetzenlast{"Stützenlast", "kN", -1.0e5, 1.0e5};
}  // namespace wandlast_bereich

namespace automatik_bereich {
inline constexpr Field_Range kWaende_Eigengewicht{"Eigengewicht der Wände", "kN/m", 0.0, 1.0e5, false, Range_Rule::Refuse, kKeep_Write_Value};
inline constexpr Field_Range kWaende_zusaetzlich{"zusätzliche Wandlast", "kN/m", -1.0e5, 1.0e5, false, Range_Rule::Refuse, kKeep_Write_Value};
inline constexpr Field_Range kStuetzen_Eigengewicht{"Eigengewicht der Stützen", "kN", 0.0, 1.0e5, false, Range_Rule::Refuse, kKeep_Write_Value};
inline constexpr Field_Range kStuetzen_zusaetzlich{"zusätzliche Stützenlast", "kN", -1.0e5, 1.0e5, false, Range_Rule::Refuse, kKeep_Write_Value};
inline constexpr Field_Range kDecke_Eigengewicht{"Eigengewicht der Decke", "kN/m²", 0.0, 1.0e4, false, Range_Rule::Refuse, kKeep_Write_Value};
inline constexpr Field_Range kDecke_zusaetzlich{"zusätzliche Deckenlast", "kN/m²", -1.0e4, 1.0e4, false, Range_Rule::Refuse, kKeep_Write_Value};
inline constexpr Field_Range kLastordinate{"Lastordinate", "kN/m²", -1.0e4, 1.0e4, false, Range_Rule::Refuse, kKeep_Write_Value};
// Multipliers: a sign turns a load round; 100 times a load is no longer a
// multiple anybody means.
inline constexpr Field_Range kMultiplikator{"Multiplikator", "", -100.0, 100.0, false, Range_Rule::Refuse, kKeep_Write_Value};
}  // namespace automatik_bereich

}  // namespace kuvo
