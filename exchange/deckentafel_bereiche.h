// Admissible ranges of the fields of the timber floor diaphragm positions
// and of their export options ("#XK31-DATA"): the editor's sheets bind
// their fields to these entries and the chapter's reader checks what it
// reads against them (docs/input-ranges.md lists them).
#pragma once

#include <string>

#include "common/field_range.h"

namespace kuvo {

struct Deckentafelposition;

namespace deckentafel_bereich {
// "Positions-Nr.": a whole number in the sheet's field of three digits.
inline constexpr Field_Range kPositionsnummer{"Positions-Nr.", "", 1.0, 999.0};
// The frame of a position in plan coordinates, as the list of the editor
// shows it; the chapter keeps three decimals.
inline constexpr Field_Range kRand_xa{"Positionsrand xa", "m", -1000.0, 1000.0};
inline constexpr Field_Range kRand_ya{"Positionsrand ya", "m", -1000.0, 1000.0};
inline constexpr Field_Range kRand_xe{"Positionsrand xe", "m", -1000.0, 1000.0};
inline constexpr Field_Range kRand_ye{"Positionsrand ye", "m", -1000.0, 1000.0};
inline constexpr int kRand_Dezimalen = 3;
// "optionale Exporteinstellungen": the share of each kind of horizontal
// load handed to the timber program, in per cent of the field's three
// digits (0: the kind is left out); the chapter keeps six decimals.
inline constexpr Field_Range kAnteil_Wind{"Anteil der Windlasten", "%", 0.0, 999.0};
inline constexpr Field_Range kAnteil_Bremsen{"Anteil der Bremslasten", "%", 0.0, 999.0};
inline constexpr Field_Range kAnteil_Erddruck{"Anteil der Erddrucklasten", "%", 0.0, 999.0};
inline constexpr Field_Range kAnteil_Erdbeben{"Anteil der Erdbebenlasten", "%", 0.0, 999.0};
inline constexpr Field_Range kAnteil_Imperfektion{"Anteil der Imperfektionslasten", "%", 0.0, 999.0};
inline constexpr int kAnteil_Dezimalen = 6;
}  // namespace deckentafel_bereich

// The rule between the four values of a frame: a frame has an extent in x
// and in y (xa < xe, ya < ye). Empty when it holds, else the message naming
// both fields:
//   "Positionsrand xa = 5 m muss kleiner sein als Positionsrand xe = 4 m"
std::string Positionsrand_Fehler(const Deckentafelposition& pos);

}  // namespace kuvo
