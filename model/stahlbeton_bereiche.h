// The admissible ranges of the reinforced-concrete record's own number
// fields (section, axis distances, basic reinforcement): the material pages
// bind their fields to these entries, the project-file reader and the input
// check of the record test the values against the same entries
// (docs/input-ranges.md). The density and the maximum reinforcement ratio
// live in the option records; their ranges stand beside them
// (concrete/materials/bemeops_bereiche.h).
#pragma once

#include <string>

#include "common/field_range.h"
#include "model/stahlbeton_daten.h"

namespace kuvo {

// The input check refuses a thickness, a column side or an axis distance
// below 0.01 cm; the upper bounds lie far beyond any wall or column (2 m,
// 5 m) and any cover (50 cm). That twice the axis distance stays below the
// thickness is a rule between two fields (below).
inline constexpr Field_Range kStb_Dicke{"Wanddicke t", "cm", 0.01, 200.0, false, Range_Rule::Refuse, kKeep_Sechs_Dezimalen};
inline constexpr Field_Range kStb_Stuetze_b{"Stützenbreite b", "cm", 0.01, 500.0, false, Range_Rule::Refuse, kKeep_Sechs_Dezimalen};
inline constexpr Field_Range kStb_Stuetze_d{"Stützendicke d", "cm", 0.01, 500.0, false, Range_Rule::Refuse, kKeep_Sechs_Dezimalen};
inline constexpr Field_Range kStb_Stuetze_Achsabstand{"Achsabstand d1 der Stütze", "cm", 0.01, 50.0, false,
                                                      Range_Rule::Refuse, kKeep_Sechs_Dezimalen};
inline constexpr Field_Range kStb_Achsabstand_horizontal{"Achsabstand der horizontalen Bewehrung", "cm", 0.01, 50.0,
                                                         false, Range_Rule::Refuse, kKeep_Sechs_Dezimalen};
inline constexpr Field_Range kStb_Achsabstand_vertikal{"Achsabstand der vertikalen Bewehrung", "cm", 0.01, 50.0,
                                                       false, Range_Rule::Refuse, kKeep_Sechs_Dezimalen};
// Basic reinforcement: none (0) up to far beyond any section (the input check
// used to set a negative value to 0 without a word).
inline constexpr Field_Range kStb_Stuetze_Grundbewehrung{"Grundbewehrung As0 der Stütze", "cm²", 0.0, 1000.0, false,
                                                         Range_Rule::Refuse, kKeep_Sechs_Dezimalen};
inline constexpr Field_Range kStb_Grundbewehrung_horizontal{"horizontale Grundbewehrung", "cm²/m", 0.0, 500.0, false,
                                                            Range_Rule::Refuse, kKeep_Sechs_Dezimalen};
inline constexpr Field_Range kStb_Grundbewehrung_vertikal{"vertikale Grundbewehrung", "cm²/m", 0.0, 500.0, false,
                                                          Range_Rule::Refuse, kKeep_Sechs_Dezimalen};

// Rules between two fields of the record, each held by the material page,
// the project-file reader and the input check alike. Each answers empty when
// the record keeps it, else the message naming both fields, e.g.
//   "2 · Achsabstand d1 der Stütze = 2 · 20 = 40 cm muss kleiner sein als die Stützendicke d = 30 cm"
// The bars of a wall lie inside it: 2 · a < t for both directions.
std::string Stahlbeton_Wand_Achsabstand_Fehler(const Stahlbeton_Daten& rec);
// The bars of a column lie inside its section: 2 · d1 < d, and 2 · d1 < b
// for a rectangle.
std::string Stahlbeton_Stuetze_Achsabstand_Fehler(const Stahlbeton_Daten& rec);
// The basic reinforcement is part of the section: A_s0 < A_c (b · d, or
// π d² / 4 for a circle).
std::string Stahlbeton_Stuetze_Grundbewehrung_Fehler(const Stahlbeton_Daten& rec);
// The rules of a wall (kind 0) or a column (kind 1): the first finding.
std::string Stahlbeton_Regel_Fehler(const Stahlbeton_Daten& rec, int kind);

}  // namespace kuvo
