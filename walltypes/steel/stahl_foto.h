// Steel bracings and steel columns in the 3D scene file "foto.inp".
#pragma once

#include <cstdio>
#include <vector>

#include "model/stahl_daten.h"

namespace kuvo {

// A point of a section outline in cm, u along the section's first and v
// along its second axis.
struct Stahl_Umrisspunkt {
  double u = 0, v = 0;
};
// The outline of a list entry drawn from its dimensions: double-T,
// channel, T, angle, Z as polygons, a tube as its outer circle, other
// shapes and imported sections as the rectangle b × h. Empty outside the
// list or without dimensions.
std::vector<Stahl_Umrisspunkt> Get_Stahl_Umriss(int index);
// The diagonal's outline: round bar d (mm), flat bar h × b (mm), a given
// area as the round bar of that area, a profile by its list entry.
std::vector<Stahl_Umrisspunkt> Get_Stahl_Diagonal_Umriss(const Stahl_Daten& rec);

// Column of `Stiel_Profil` from (x, y, 0) to (x, y, height); its section
// axes are the global x and y axes.
void Write_Stahlstuetze_Foto(FILE* file, const Stahl_Daten& rec, double x, double y, double height);
// Bracing between its plan end points, z the top (storey height): beam,
// two posts and the two diagonals.
void Write_Stahlverband_Foto(FILE* file, const Stahl_Daten& rec, double x1, double y1, double x2, double y2,
                             double z);

}  // namespace kuvo
