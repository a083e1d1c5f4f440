// Document tables of the design options of concrete walls: the design
// options ("Bemessung") and the crack-width options ("Rissnachweis") of the
// set of the design code in force.
#pragma once

#include <cstdio>

#include "concrete/materials/fwbemop.h"

namespace kuvo {

// Check numbers: 41 design options EC 2, 42 crack width EC 2, 31 and 32 the
// same under DIN 1045-1. A call with position > 0 writes the heading when no
// table is open and then, with a record in use, its row; position <= 0 ends
// the open table. variant_block: ten ints, the first is read (0 design, 3
// crack width); may be null.
void Print_Faltwerk_BemeOps_Tabelle(FILE* file, int table_number, int position, const Faltwerk_BemeOps* ops,
                                    int check_number, const int* variant_block);

// Layout switch of the wall tables: nonzero full headings (initially 1), 0
// column heads only.
void Set_Faltwerk_Doku_Modus(int value);
int Get_Faltwerk_Doku_Modus();

}  // namespace kuvo
