// Admissible ranges of the fields of the walls table (tab 2, "tabellarisch"):
// the element number and the coordinates of start and end point, and of the
// sheets of the walls' menu in the plan. The coordinates take the bound of
// the "#OBJECTS" reader (a storey plan); docs/input-ranges.md lists them.
#pragma once

#include "common/field_range.h"

namespace kuvo {

namespace wandtabelle_bereich {
inline constexpr Field_Range kNummer{"Elementnummer", "", 1.0, 2147483647.0, false, Range_Rule::Refuse, Keep_Whole()};
inline constexpr Field_Range kXa{"Koordinate xa", "m", -1.0e6, 1.0e6};
inline constexpr Field_Range kYa{"Koordinate ya", "m", -1.0e6, 1.0e6};
inline constexpr Field_Range kXe{"Koordinate xe", "m", -1.0e6, 1.0e6};
inline constexpr Field_Range kYe{"Koordinate ye", "m", -1.0e6, 1.0e6};
// The length of a wall (the distance of its ends, worked out from the
// coordinates): held by the reader of "#OBJECTS", and by the table's
// coordinate fields as a rule between them.
inline constexpr Field_Range kLaenge{"Länge", "m", -1.0e6, 1.0e6};
// The width of an element in the plan (a wall's thickness, a column's side;
// 0 for a column without one): not negative, and no wall or column is 10 m
// thick. Held by the reader of "#OBJECTS".
inline constexpr Field_Range kBreite{"Breite", "m", 0.0, 10.0};
// The sheets of the walls' menu in the plan (tab 2): the new length of a
// wall ("neue Länge"), the count of walls a wall is divided into
// ("unterteilen"), and the first number and the step of "Wandscheiben neu
// durchnummerieren" (both whole numbers in fields of two and four digits).
// The shift and the turn take the entries of the walls tab
// (basics_bereich::kVerschieben, kVerdrehen_Winkel).
inline constexpr Field_Range kWandlaenge{"Wandlänge", "m", 0.0, 1000.0, true};
inline constexpr Field_Range kAnzahl_Waende{"Anzahl Wände", "", 2.0, 99.0};
inline constexpr Field_Range kStartwert{"Startwert", "", 1.0, 100.0};
inline constexpr Field_Range kNummernabstand{"Abstand", "", 1.0, 100.0};
}  // namespace wandtabelle_bereich

}  // namespace kuvo
