// Admissible ranges of the numbers of "#BASICS" and "#EXTRALOADS": the
// building data, the wind data typed on the wind pages, the shares of the
// slab stiffness and the storey tables of earthquake, braking, imperfection
// and earth-pressure loads. The pages bind their fields to these entries,
// the project-file reader checks what it reads against them and the
// calculation refuses a storey whose data lie outside (docs/input-ranges.md).
#pragma once

#include "common/field_range.h"

namespace kuvo {

// "#BASICS": heights and plan in m, roof pitch in degrees.
namespace basics_bereich {
inline constexpr Field_Range kHoehe_oben{"Höhe oberhalb der Wandscheiben", "m", 0.0, 1000.0};
inline constexpr Field_Range kHoehe_Wand{"Höhe der Wandscheiben", "m", 0.0, 100.0, true};
inline constexpr Field_Range kHoehe_unten{"Höhe unterhalb der Wandscheiben", "m", 0.0, 1000.0};
inline constexpr Field_Range kLx{"Gebäudelänge Lx", "m", 0.0, 1000.0, true};
inline constexpr Field_Range kLy{"Gebäudebreite Ly", "m", 0.0, 1000.0, true};
inline constexpr Field_Range kOx{"Abstand ox", "m", -1000.0, 1000.0};
inline constexpr Field_Range kOy{"Abstand oy", "m", -1000.0, 1000.0};
inline constexpr Field_Range kDachneigung{"Dachneigung", "Grad", 0.0, 89.0};
inline constexpr Field_Range kAnzahl_Geschosse{"Anzahl der Geschosse", "", 1.0, 200.0, false, Range_Rule::Refuse,
                                                Keep_Whole()};
inline constexpr Field_Range kHoehe_Fundament{"Höhe OK Fundament – Gelände h_F", "m", 0.0, 1000.0};
// Wind: velocity pressures in kN/m², altitude in m above sea level.
inline constexpr Field_Range kQ_Basis{"Basisgeschwindigkeitsdruck q_ref", "kN/m²", 0.0, 10.0, true};
inline constexpr Field_Range kQ_ref{"wirksamer Basisgeschwindigkeitsdruck q_ref,eff", "kN/m²", 0.0, 10.0, true};
inline constexpr Field_Range kHoehe_NN{"Höhe über NN", "m", -500.0, 9000.0};
inline constexpr Field_Range kHoehenfaktor{"Höhenfaktor", "", 0.0, 10.0, true};
inline constexpr Field_Range kBoeen_z{"Höhe z des Böengeschwindigkeitsprofils", "m", 0.0, 1000.0, true};
inline constexpr Field_Range kBoeen_q{"Böengeschwindigkeitsdruck q", "kN/m²", 0.0, 10.0};
inline constexpr Field_Range kWind_Resultante{"Windresultierende", "kN", -1.0e6, 1.0e6};
inline constexpr Field_Range kWind_Moment{"Windmoment", "kNm", -1.0e8, 1.0e8};
// Walls tab: the length of a new wall, the shift and the turn of the chosen
// walls (m, degrees).
inline constexpr Field_Range kNeue_Wand_Laenge{"Länge der neuen Wand", "m", 0.0, 1000.0, true};
inline constexpr Field_Range kVerschieben{"Verschiebung", "m", -1000.0, 1000.0};
inline constexpr Field_Range kVerdrehen_Winkel{"Winkel", "Grad", -360.0, 360.0};
// "Steifigkeiten": the three shares of the slab model in percent.
inline constexpr Field_Range kPlatten_Steifigkeit{"Anteil p", "%", 0.0, 100.0};
}  // namespace basics_bereich

// "#EXTRALOADS": row counts, the storey-table columns, imperfection and
// earthquake values.
namespace extraloads_bereich {
inline constexpr Field_Range kAnzahl{"Anzahl", "", 0.0, 20.0, false, Range_Rule::Clamp, Keep_Whole()};
// Columns of a storey-table row (GL_X, GL_Y, GL_PX, GL_PY, GL_H).
inline constexpr Field_Range kZeile_x{"Lastangriff x", "m", -1000.0, 1000.0};
inline constexpr Field_Range kZeile_y{"Lastangriff y", "m", -1000.0, 1000.0};
inline constexpr Field_Range kZeile_Px{"Last Px", "kN", -1.0e5, 1.0e5};
inline constexpr Field_Range kZeile_Py{"Last Py", "kN", -1.0e5, 1.0e5};
inline constexpr Field_Range kZeile_h{"Höhe h", "m", 0.0, 1000.0};
inline constexpr Field_Range kPhi{"Schiefstellung", "Promille", 0.0, 50.0};
inline constexpr Field_Range kQ_Verhalten{"Verhaltensbeiwert q", "", 1.0, 10.0};
inline constexpr Field_Range kMasse{"Masse M", "t", 0.0, 1.0e7};
inline constexpr Field_Range kEI{"Steifigkeit EI", "MNm²", 0.0, 1.0e10};
inline constexpr Field_Range kH_i{"Höhe h_i", "m", 0.0, 1000.0};
inline constexpr Field_Range kGesamthoehe{"Gesamthöhe", "m", 0.0, 1000.0};
inline constexpr Field_Range kGeschosse{"Anzahl der Geschosse", "", 0.0, 200.0, false, Range_Rule::Refuse, Keep_Whole()};
}  // namespace extraloads_bereich

// The range of column k of a storey-table row (0 x, 1 y, 2 Px, 3 Py, 4 h;
// the order of Geschosslast_Feld).
inline const Field_Range& Geschosslast_Bereich(int k) {
  switch (k) {
    case 0: return extraloads_bereich::kZeile_x;
    case 1: return extraloads_bereich::kZeile_y;
    case 2: return extraloads_bereich::kZeile_Px;
    case 3: return extraloads_bereich::kZeile_Py;
    default: return extraloads_bereich::kZeile_h;
  }
}

}  // namespace kuvo
