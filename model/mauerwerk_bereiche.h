// The admissible ranges of the masonry record's own number fields (wall
// thickness, pier section, unit weight, shear modulus): the material pages
// bind their fields to these entries, the project-file reader and the input
// check of the record test the values against the same entries
// (docs/input-ranges.md). The strengths of free parameters live in the
// options record; their ranges stand beside it (masonry/mwbemop_bereiche.h).
#pragma once

#include "common/field_range.h"

namespace kuvo {

// The input check refuses a thickness or a pier side below 0.01 cm; the upper
// bounds are far beyond any masonry wall or pier (2 m, 5 m).
inline constexpr Field_Range kMwk_Dicke{"Wanddicke t", "cm", 0.01, 200.0, false, Range_Rule::Refuse, kKeep_Sechs_Dezimalen};
inline constexpr Field_Range kMwk_Pfeiler_b{"Pfeilerbreite b", "cm", 0.01, 500.0, false, Range_Rule::Refuse, kKeep_Sechs_Dezimalen};
inline constexpr Field_Range kMwk_Pfeiler_d{"Pfeilerdicke d", "cm", 0.01, 500.0, false, Range_Rule::Refuse, kKeep_Sechs_Dezimalen};
// A wall without weight carries no dead load: above 0; 40 kN/m³ is beyond the
// heaviest masonry (concrete units about 24 kN/m³).
inline constexpr Field_Range kMwk_Wichte{"Wichte γ", "kN/m³", 0.0, 40.0, true, Range_Rule::Refuse, kKeep_Sechs_Dezimalen};
// The shear modulus sets the shear stiffness of a wall: above 0.
inline constexpr Field_Range kMwk_G_Modul{"Schubmodul G", "MN/m²", 0.0, 100000.0, true, Range_Rule::Refuse, kKeep_Sechs_Dezimalen};

}  // namespace kuvo
