// Import of walls, pendulum columns and slab load schemes from a plate
// component of ESKO: the model lines that carry support reactions become
// walls, the model points that carry column forces become columns, the slab
// outline is fitted around them and every load collective becomes a slab
// load scheme with directly given support forces.
#pragma once

#include <cstdio>
#include <vector>

#include "model/objekt.h"

namespace kuvo {

// A point of the plate model (section "POINTS").
struct Kaspo_Punkt {
  int32_t index = 0;   // lines refer to points by it
  int32_t number = 0;  // column forces refer to points by it
  int32_t uses = 0;
  Objekt* column = nullptr;
  double x = 0, y = 0, z = 0;  // m
};

// A line of the plate model (section "LINES").
struct Kaspo_Linie {
  int32_t index = 0;
  int32_t number = 0;  // wall reactions refer to lines by it
  int32_t uses = 0;
  int start = -1, end = -1;  // places in the point table
  Objekt* wall = nullptr;
  double extra = 0;  // from "CIRCLES"; not used
};

// The model tables while an import runs.
std::vector<Kaspo_Punkt>& Kaspo_Points();
std::vector<Kaspo_Linie>& Kaspo_Lines();

// Section readers on an open model file (UTF-8 stream of KFile_Open): 1 when
// read whole, 0 when missing, empty or refused (the table then empty). A
// section is refused, with its file line named in the import's message, when
// an entry cannot be read, the file ends before the announced count, one
// more entry follows it, an index or number stands twice, a point lies
// outside the plan's coordinate range or a line names a point index that
// POINTS does not hold. Read_Kaspo_Lines also reads "CIRCLES" and needs the
// points read first.
int Read_Kaspo_Points(FILE* file);
int Read_Kaspo_Lines(FILE* file);
// The first point with that index, or null.
Kaspo_Punkt* Find_Kaspo_Point(int index);

// Templates of the walls and columns to be made (reset by the sheet).
Objekt& ESKO_Wall_Template();
Objekt& ESKO_Column_Template();
void Reset_ESKO_Templates();

// Reads the model of the chosen export and replaces walls, columns and slab
// load schemes. 1 when done; 0 when the model stays unchanged (the reason
// shown as "Abbruch").
int Perform_ESKO_Import();

// The property editor of the shell, for the templates (mode 1: one object).
using ESKO_Properties_Editor = void (*)(Objekt* obj, int mode);
void Set_ESKO_Properties_Editor(ESKO_Properties_Editor editor);

namespace exchange {
// The import sheet: 1 when the import ran. In their own namespace: the
// shell keeps a forwarding call of the same name.
int Edit_ESKO_Import_Sheet();
void Fill_ESKO_Import_Page(int area);
}  // namespace exchange

}  // namespace kuvo
