// Document tables of the concrete members and columns: the material tables
// and the reinforcing-steel tables after EC 2 and after DIN, and the build-up
// table ("Aufbau der Stahlbetonstützen"; "Bemessungseigenschaften der Stäbe"
// for the member applications of the environment).
//
// Calling order of every table: once with a null record before the members
// (writes nothing), once per member with its record, once with null after
// the last member (ends an open table with "#END_OF_TEXT"). The head is
// written with the first row; inactive members write nothing. A record whose
// section shape (`Elementart`) is negative takes the caller's shape.
#pragma once

#include <cstdio>

#include "concrete/materials/stbemop.h"

namespace kuvo {

// shape: 3 rectangle, 4 circle (members of the environment 1 to 5).
void Print_Stab_Material_EC2(FILE* file, int number, int shape, Stab_BemeOps* ops);
void Print_Stuetzen_Material(FILE* file, int number, int shape, Stab_BemeOps* ops);
void Print_Stab_BSt_Tabelle_EC2(FILE* file, int number, int shape, Stab_BemeOps* ops);
void Print_Stab_BSt_Tabelle_DIN(FILE* file, int number, int shape, Stab_BemeOps* ops);

// dimension1, dimension2: a rectangular column's width and thickness (cm), a
// circular column's diameter and 0; height in m. with_graphic: the member
// tables' explanation picture before the table.
void Print_Stab_Bemessungseigenschaften(FILE* file, int number, int shape, int with_graphic, Stab_BemeOps* ops,
                                        double dimension1, double dimension2, double height);

// The design-options tables of the columns: check 31/41 the design table
// after DIN 1045-1 / EC 2, 32/42 the crack-width table. Calling order: a head
// call (number 1, null record), one call per column (its number and record),
// a closing call (number 0). An inactive column prints "--- deaktiviert ---".
// table_kind (2 design, 3 crack width) and selector are the caller's; the
// check number chooses the table.
void Print_Stab_BemeOps_Tabelle(FILE* file, int table_kind, int number, Stab_BemeOps* ops, int check, int* selector);

}  // namespace kuvo
