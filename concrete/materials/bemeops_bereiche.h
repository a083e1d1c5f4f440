// The admissible ranges of the number fields of the concrete design options
// (`Faltwerk_BemeOps` of walls, `Stab_BemeOps` of columns) that the material
// pages of the concrete wall type edit: the density of lightweight concrete
// and the maximum reinforcement ratio. The pages bind their fields to these
// entries; the input check and the project-file reader test the values
// against the same entries (docs/input-ranges.md).
#pragma once

#include "common/field_range.h"

namespace kuvo {

// The input check takes a maximum reinforcement ratio from 0.01 % up to 100 %.
inline constexpr Field_Range kStb_Max_Bewehrungsgrad{"maximaler Bewehrungsgrad", "%", 0.01, 100.0, false,
                                                     Range_Rule::Refuse};
// Dry density: lightweight concrete from 800 kg/m³ (EN 206), normal concrete
// up to about 2600 kg/m³; the bounds leave room on both sides.
inline constexpr Field_Range kStb_Rohdichte{"Rohdichte", "kg/m³", 400.0, 3000.0, false, Range_Rule::Refuse};

// The yield strength of the reinforcing steel that the options carry with
// their steel grade (longitudinal and shear bars): a strength is above 0;
// reinforcing steels reach about 670 N/mm² (B670), 1000 leaves room.
inline constexpr Field_Range kStb_fyk{"Streckgrenze fyk des Betonstahls", "N/mm²", 0.0, 1000.0, true,
                                      Range_Rule::Refuse};
// The check-options pages (the fields this program shows):
// the transverse reinforcement as a share of the main reinforcement (0..1);
inline constexpr Field_Range kStb_Querbew_Anteil{"Querbewehrung (Anteil an As,Hauptbewehrung)", "", 0.0, 1.0, false,
                                                 Range_Rule::Refuse};
// the factor of σRd,max on fcd: above 0, at most fcd itself;
inline constexpr Field_Range kStb_sigma_Rdmax_Faktor{"Faktor von σRd,max", "", 0.0, 1.0, true, Range_Rule::Refuse};
// the bar diameter of the crack-distributing reinforcement: above 0 up to the
// largest bars made (50 mm);
inline constexpr Field_Range kStb_Stabdurchmesser{"Stabdurchmesser", "mm", 0.0, 50.0, true, Range_Rule::Refuse};
// the crack width: the pages clamped it to 0.1..1.0 mm before, they still do.
inline constexpr Field_Range kStb_wk{"Rissbreite wk", "mm", 0.1, 1.0, false, Range_Rule::Clamp};

}  // namespace kuvo
