// 3D scene file of the storey: "%sfoto.inp" (the component path followed
// directly by "foto.inp"), shown by the host's 3D viewer.
#pragma once

#include <cstdio>
#include <string>

#include "model/objekt.h"

namespace kuvo {

// Scene writers of the material modules: a wall from (xa, ya) to (xe, ye),
// a column at (x, y), both of the given height (m), as face records.
using Foto_Wand_Writer = void (*)(FILE* file, const Objekt_Eigenschaften& props, double xa,
                                  double ya, double xe, double ye, double height);
using Foto_Stuetze_Writer = void (*)(FILE* file, const Objekt_Eigenschaften& props, double x,
                                     double y, double height);

// Each material module sets the writers of its code (0 timber, 1 masonry,
// 2 concrete, 3 steel, 5 solid timber wall); the column of code 5 is written
// by the timber column writer. User-defined elements (4) write nothing.
void Set_Foto_Writers(int material, Foto_Wand_Writer wall, Foto_Stuetze_Writer column);

// Writes the scene file: "Foto 1\n", then every element in list order with
// the height of the storey's walls. Answers false when the file could not be
// written (the viewer is then not started).
bool Write_Foto_File(const std::string& path);

// Writes "%sfoto.inp" for the component and starts the viewer on it.
void Write_Foto_Scene();

}  // namespace kuvo
