// The admissible ranges of the number fields of the masonry design options
// (`Stab_MwkOps`): the strengths of free parameters that the material page
// edits, and the fields of the options page. The pages bind their fields to
// these entries; the input check and the project-file reader test the values
// against the same entries (docs/input-ranges.md).
#pragma once

#include "common/field_range.h"

namespace kuvo {

// Free parameters: the input check takes a strength or modulus only from
// 0.01 MN/m² on; the upper bounds lie far beyond any masonry (fk of the
// strongest units about 30 MN/m², E about 30 000 MN/m²).
inline constexpr Field_Range kMwk_fk{"Mauerwerksdruckfestigkeit fk", "MN/m²", 0.01, 100.0, false, Range_Rule::Refuse};
inline constexpr Field_Range kMwk_E{"Elastizitätsmodul E", "MN/m²", 0.01, 100000.0, false, Range_Rule::Refuse};
inline constexpr Field_Range kMwk_fb{"Steindruckfestigkeit fbk", "MN/m²", 0.01, 200.0, false, Range_Rule::Refuse};
inline constexpr Field_Range kMwk_fbt{"Steinzugfestigkeit fbz", "MN/m²", 0.01, 50.0, false, Range_Rule::Refuse};
inline constexpr Field_Range kMwk_fvk0{"Haftscherfestigkeit fvk0", "MN/m²", 0.01, 10.0, false, Range_Rule::Refuse};

// The options page clamps its fields at their lower bound (0, or 1 for the
// pressure factor, 10 for the limit slenderness; 0 means "by the code" where
// the page says so); above, practice bounds them and the page clamps there too.
inline constexpr Field_Range kMwk_Steinlaenge{"Steinlänge lst", "mm", 0.0, 2000.0, false, Range_Rule::Clamp};
inline constexpr Field_Range kMwk_Steinhoehe{"Steinhöhe hst", "mm", 0.0, 2000.0, false, Range_Rule::Clamp};
inline constexpr Field_Range kMwk_Ueberbindemass{"Überbindemaß üst", "mm", 0.0, 2000.0, false, Range_Rule::Clamp};
inline constexpr Field_Range kMwk_Knicklaenge{"Knicklänge hk", "m", 0.0, 100.0, false, Range_Rule::Clamp};
inline constexpr Field_Range kMwk_Knickbeiwert{"Knickbeiwert β", "", 0.0, 10.0, false, Range_Rule::Clamp};
inline constexpr Field_Range kMwk_Endkriechzahl{"Endkriechzahl φ∞", "", 0.0, 10.0, false, Range_Rule::Clamp};
inline constexpr Field_Range kMwk_Grenzschlankheit{"Grenzschlankheit λc", "", 10.0, 100.0, false, Range_Rule::Clamp};
inline constexpr Field_Range kMwk_a1{"Abstand a1", "m", 0.0, 100.0, false, Range_Rule::Clamp};
inline constexpr Field_Range kMwk_l1{"Länge der Lagerplatte l1", "mm", 0.0, 10000.0, false, Range_Rule::Clamp};
inline constexpr Field_Range kMwk_d1{"Breite der Lagerplatte d1", "mm", 0.0, 10000.0, false, Range_Rule::Clamp};
inline constexpr Field_Range kMwk_e1{"Ausmitte der Platte e1", "cm", 0.0, 100.0, false, Range_Rule::Clamp};
inline constexpr Field_Range kMwk_Pressungsfaktor{"Pressungsfaktor α", "", 1.0, 10.0, false, Range_Rule::Clamp};
inline constexpr Field_Range kMwk_Anschuetthoehe{"Höhe der Anschüttung hA", "m", 0.0, 100.0, false, Range_Rule::Clamp};
inline constexpr Field_Range kMwk_Bodenwichte{"Bodenwichte γA", "kN/m³", 0.0, 30.0, false, Range_Rule::Clamp};
inline constexpr Field_Range kMwk_Erddruckbeiwert{"Erddruckbeiwert kgh", "", 0.0, 10.0, false, Range_Rule::Clamp};
inline constexpr Field_Range kMwk_w_Ed{"Windeinwirkung qw,Ed", "kN/m²", 0.0, 100.0, false, Range_Rule::Refuse};
inline constexpr Field_Range kMwk_Deckenauflagertiefe{"Deckenauflagertiefe a", "cm", 0.0, 200.0, false,
                                                      Range_Rule::Refuse};
inline constexpr Field_Range kMwk_Einspannung{"Einspannung", "%", 0.0, 100.0, false, Range_Rule::Clamp};
inline constexpr Field_Range kMwk_Daemmstreifen{"Breite des Dämmstreifens", "cm", 0.0, 100.0, false,
                                                Range_Rule::Clamp};
inline constexpr Field_Range kMwk_Fuss_Exzentrizitaet{"Exzentrizität des Wandfußes", "cm", -100.0, 100.0, false,
                                                      Range_Rule::Refuse};
// The share of the eccentric loads at the wall head that also acts at the
// wall foot: none to all of them.
inline constexpr Field_Range kMwk_Kopflast_Anteil{"Anteil der Wandkopflasten", "%", 0.0, 100.0, false,
                                                  Range_Rule::Refuse};

}  // namespace kuvo
