// Document chapters written whether or not the calculation succeeded:
// "Gebäudemodell", "sonstige horizontale Belastungen" and "Wandscheiben".
#pragma once

#include <cstdio>

namespace kuvo {

// Braking, earth-pressure, earthquake and imperfection loads of the storey.
void Print_OtherHLoads(FILE* doc);

// Principle sketch, stiffness-model options and the codes the calculation
// rests on.
void Print_System(FILE* doc);

// "Wandscheiben": plan drawing, geometry tables, stiffnesses and dead
// weights, and the material protocols of the elements.
void Print_Tafeln(FILE* doc);
void Print_Wandscheiben_Grafik(FILE* doc);
void Print_Wandscheiben_Protokoll(FILE* doc);
void Print_Steifigkeiten_Tab(FILE* doc);

}  // namespace kuvo
