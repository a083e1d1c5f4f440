// The document chapter "Windlasten" and its plan of the alternative wind
// load cases.
#pragma once

#include <cstdio>

#include "loads/wind_data.h"

namespace kuvo {

// Writes the chapter after the print switches 3 ("Windlasten") and 4 to 9
// (its parts); nothing unless the chapter and one of its parts are on. The
// directions printed are computed into the project's wind record `w` (its
// reference values, q_h, R and M refreshed).
void Print_Windloads(FILE* doc, Wind_Daten& w, const Wind_Gebaeude& g, const Wind_Anhang& anhang);
// The chapter writer of the document frame: the project's wind record and
// building values, the tables of the active annex.
void Print_Windloads(FILE* doc);

// One blue arrow with its tip at (x, y): along 1 along x, 0 along y; sense
// +1 or -1 the direction it points in; a second head marks a moment vector;
// a long arrow has a longer shaft.
void Print_Wind_Pfeil(int along, int sense, double x, double y, int second_head, FILE* doc,
                      int long_arrow);

// The plan of the alternative wind load cases with, under the Eurocodes, the
// reduction-factor table and the eccentricity formula in front of it.
void Print_Wind_Ausmitten_Lastfaelle(FILE* doc, const Wind_Gebaeude& g, const Wind_Daten& w,
                                     const Wind_Tabellen& tabs);

// Hands Print_Windloads to the document frame (Document_Chapters()).
void Register_Windloads_Chapter();

}  // namespace kuvo
