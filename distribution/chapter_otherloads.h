// Document chapters written whether or not the calculation succeeded:
// "Gebäudemodell", "sonstige horizontale Belastungen" and "Wandscheiben".
#pragma once

#include <cstdio>

#include "model/objekt.h"

namespace kuvo {

struct Splitting_Kennwerte;
// Braking, earth-pressure, earthquake and imperfection loads of the storey;
// the earthquake oscillator takes the shear centre and the slab's tilts of
// the splitting's values k.
void Print_OtherHLoads(FILE* doc, const Splitting_Kennwerte& k);

// Principle sketch, stiffness-model options and the codes the calculation
// rests on.
void Print_System(FILE* doc);

// "Wandscheiben": plan drawing, geometry tables, stiffnesses and dead
// weights, and the material protocols of the elements.
void Print_Tafeln(FILE* doc);
void Print_Wandscheiben_Grafik(FILE* doc);
void Print_Wandscheiben_Protokoll(FILE* doc);
void Print_Steifigkeiten_Tab(FILE* doc);

// The order in which the document's per-material chapters (the options
// tables here, the check protocol) take the materials, walls before columns
// within each.
inline constexpr int kMaterial_Reihenfolge[6] = {MAT_HOLZ,       MAT_VOLLHOLZ, MAT_MAUERWERK,
                                                 MAT_STAHLBETON, MAT_STAHL,    MAT_FREI};

}  // namespace kuvo
