// Steel bracings and steel columns in the 3D scene file "foto.inp".
#pragma once

#include <cstdio>

#include "model/stahl_daten.h"

namespace kuvo {

// A point or direction in the scene (m for points).
struct Foto_Vektor {
  double x = 0, y = 0, z = 0;
};
// The axes of a member: a1 along it, a2 and a3 the section's first and
// second axis (unit vectors).
struct Foto_Achsen {
  Foto_Vektor a1, a2, a3;
};

// origin + 0.01 × (u a1 + v a2 + w a3) for a local point (u, v, w) in cm.
Foto_Vektor Transform_Foto_Punkt(Foto_Vektor origin, const Foto_Achsen& axes, const double local_cm[3]);

// The member from P1 to P2 as a prism of the outline rings of a list
// entry (rolled or imported section), or of the bar shape last set by
// Set_Foto_Ersatzstab for index -1: four-cornered side faces along every
// ring segment and the end caps, one cap over all rings, or one per ring
// for a thin-walled imported section. Nothing is written without a ring;
// a point or edge normal that cannot be had ends the member.
void Write_Stahl_Stab_Foto(FILE* file, int index, Foto_Vektor P1, Foto_Vektor P2, const Foto_Achsen& axes);

// Sets the bar shape of the bracing's diagonals (round bar d, flat bar
// h × b in mm, a given area in cm² as the round bar of that area) and
// answers the index to write them with: -1, or the list entry of a
// profiled diagonal.
int Set_Stahl_Diagonal_Foto(const Stahl_Daten& rec);

// Column of `Stiel_Profil` from (x, y, 0) to (x, y, height); its section
// axes are the global x and y axes. Columns, posts and beams of catalogue
// profiles are drawn by their catalogue outline (Write_QList_Foto);
// imported sections and profiles the catalogue does not hold by the outline
// rings of the list entry, as the diagonals are.
void Write_Stahlstuetze_Foto(FILE* file, const Stahl_Daten& rec, double x, double y, double height);
// Bracing between its plan end points, z the top (storey height): beam,
// two posts and the two diagonals.
void Write_Stahlverband_Foto(FILE* file, const Stahl_Daten& rec, double x1, double y1, double x2, double y2,
                             double z);

}  // namespace kuvo
