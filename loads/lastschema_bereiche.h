// Admissible ranges of the numbers of a slab load scheme ("#PLATESHEMES"):
// the edge distances, the four parameters of an opening and the direct
// ordinates per wall. The pages bind their fields to these entries and the
// reader of the section checks what it reads against them
// (docs/input-ranges.md). Whether an opening fits its slab is the check of
// the openings (Check_Fehlflaechen), which switches it off with a message.
#pragma once

#include <string>

#include "common/field_range.h"

namespace kuvo {

namespace lastschema_bereich {
// Edge distances in m: a positive one moves the slab's edge inwards from the
// building's outer skin, a negative one outwards (a slab projecting past the
// skin); no plan reaches 1 km. The two of one direction together stay below
// the plan's extent (the rule below), so the slab keeps an area.
inline constexpr Field_Range kRand_links{"Rand links", "m", -1000.0, 1000.0};
inline constexpr Field_Range kRand_oben{"Rand oben", "m", -1000.0, 1000.0};
inline constexpr Field_Range kRand_rechts{"Rand rechts", "m", -1000.0, 1000.0};
inline constexpr Field_Range kRand_unten{"Rand unten", "m", -1000.0, 1000.0};
// The four parameters of an opening (x0, b, y0, h) in m: offsets from the
// slab's left and upper edge inwards, or widths and depths, never negative.
// 0 is the value of a parameter the opening's shape does not use; a used
// parameter of 0, or one that leaves the slab, is the check of the openings'.
inline constexpr Field_Range kFehlflaeche[4] = {{"Fehlfläche x0", "m", 0.0, 1000.0},
                                                {"Fehlfläche b", "m", 0.0, 1000.0},
                                                {"Fehlfläche y0", "m", 0.0, 1000.0},
                                                {"Fehlfläche h", "m", 0.0, 1000.0}};
// Direct ordinates in kN/m (a column's force in kN).
inline constexpr Field_Range kOrdinate_qa{"Ordinate qa", "kN/m", -1.0e5, 1.0e5};
inline constexpr Field_Range kOrdinate_qe{"Ordinate qe", "kN/m", -1.0e5, 1.0e5};
}  // namespace lastschema_bereich

// The two edge distances of one direction leave a slab: together they are
// less than the building's extent in that direction (Rand links + Rand
// rechts < Lx, Rand oben + Rand unten < Ly). Empty when they do; else the
// message naming both edges and the extent, e.g.
//   "Rand oben + Rand unten = 2 + 8 = 10 m muss kleiner sein als die Gebäudebreite Ly = 10 m"
std::string Lastschema_Randpaar_Fehler(double links, double oben, double rechts, double unten, double Lx, double Ly);

// Everything the slab rectangle of a scheme needs, for the calculation: each
// edge within its range, then both pairs. Empty, or the first finding.
std::string Lastschema_Rand_Fehler(double links, double oben, double rechts, double unten, double Lx, double Ly);

}  // namespace kuvo
