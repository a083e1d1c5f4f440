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

// The build-up table of the walls ("Aufbau der Stahlbetonwände"): position
// > 0 opens the table (that call writes the heading only) or, on an open
// table, writes the row of a record in use with the wall's length and height
// (m), thickness (cm) and its anchor-force switch (0 "nein", 1 " ja ");
// position <= 0 ends it. graphic_switch: 0.
void Print_Faltwerk_Bemessungseigenschaften(FILE* file, int position, int graphic_switch, const Faltwerk_BemeOps* ops,
                                            double length_m, double height_m, double thickness_cm, int anchor_forces);
// The material tables of the walls after EC 2 and after DIN 1045-1, written
// only when the check-group mask allows them (bit 16 EC 2, bit 4 DIN) and a
// check of the code family is counted. The first row call writes the
// heading; a call without record or with position <= 0 ends an open table.
void Print_Faltwerk_Material_EC2(FILE* file, int position, int third, const Faltwerk_BemeOps* ops);
void Print_Faltwerk_Material_DIN(FILE* file, int position, int third, const Faltwerk_BemeOps* ops);

// Layout switch of the wall tables: nonzero full headings (initially 1), 0
// column heads only.
void Set_Faltwerk_Doku_Modus(int value);
int Get_Faltwerk_Doku_Modus();

}  // namespace kuvo
