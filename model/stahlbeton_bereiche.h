// The admissible ranges of the reinforced-concrete record's own number
// fields (section, axis distances, basic reinforcement): the material pages
// bind their fields to these entries, the project-file reader and the input
// check of the record test the values against the same entries
// (docs/input-ranges.md). The density and the maximum reinforcement ratio
// live in the option records; their ranges stand beside them
// (concrete/materials/bemeops_bereiche.h).
#pragma once

#include "common/field_range.h"

namespace kuvo {

// The input check refuses a thickness, a column side or an axis distance
// below 0.01 cm; the upper bounds lie far beyond any wall or column (2 m,
// 5 m) and any cover (50 cm). That twice the axis distance must stay within
// the thickness is the input check's own finding.
inline constexpr Field_Range kStb_Dicke{"Wanddicke t", "cm", 0.01, 200.0, false, Range_Rule::Refuse};
inline constexpr Field_Range kStb_Stuetze_b{"Stützenbreite b", "cm", 0.01, 500.0, false, Range_Rule::Refuse};
inline constexpr Field_Range kStb_Stuetze_d{"Stützendicke d", "cm", 0.01, 500.0, false, Range_Rule::Refuse};
inline constexpr Field_Range kStb_Stuetze_Achsabstand{"Achsabstand d1 der Stütze", "cm", 0.01, 50.0, false,
                                                      Range_Rule::Refuse};
inline constexpr Field_Range kStb_Achsabstand_horizontal{"Achsabstand der horizontalen Bewehrung", "cm", 0.01, 50.0,
                                                         false, Range_Rule::Refuse};
inline constexpr Field_Range kStb_Achsabstand_vertikal{"Achsabstand der vertikalen Bewehrung", "cm", 0.01, 50.0,
                                                       false, Range_Rule::Refuse};
// Basic reinforcement: none (0) up to far beyond any section (the input check
// used to set a negative value to 0 without a word).
inline constexpr Field_Range kStb_Stuetze_Grundbewehrung{"Grundbewehrung As0 der Stütze", "cm²", 0.0, 1000.0, false,
                                                         Range_Rule::Refuse};
inline constexpr Field_Range kStb_Grundbewehrung_horizontal{"horizontale Grundbewehrung", "cm²/m", 0.0, 500.0, false,
                                                            Range_Rule::Refuse};
inline constexpr Field_Range kStb_Grundbewehrung_vertikal{"vertikale Grundbewehrung", "cm²/m", 0.0, 500.0, false,
                                                          Range_Rule::Refuse};

}  // namespace kuvo
