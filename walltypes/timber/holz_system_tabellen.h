// System print of the timber frame walls and timber columns: the data the
// user entered, in the chapter "Protokoll der Wandscheiben und Stützen".
//
// The chapter calls Init_HolzSystem_Tab once, then Print_HolzSystem_Tab for
// every table in three steps: 0 head, 1 one row per element (every element
// of the kind is a row), 2 end. Wall tables: 1 "Rippen und Gurte", 2
// "Beplankung" (after the value blocks of the user-defined sheathings in
// use), 3 the fasteners of the back and of the front sheathing, 4
// "Nachweise und Optionen"; column table 1 "Holzstützen". Cells without a
// value (a side without sheathing) show "---".
#pragma once

#include <cstdio>
#include <string>

#include "model/holz_daten.h"

namespace kuvo {

// Answers 4 wall tables and 1 column table and resets the print state with
// the numbers of timber frame walls and timber columns.
void Init_HolzSystem_Tab(int* wall_tables, int* column_tables, int walls, int columns);

// kind 0 wall, 1 column; step 0 head, 1 row, 2 end. length and height are
// not used; rec may be null in the head and end steps (a row step without a
// record writes no row). Other kinds, tables or steps write nothing.
void Print_HolzSystem_Tab(FILE* doc, int kind, int table, int step, int number, double length,
                          double height, const Holz_Daten* rec);
void Print_HolzSystem_Tab_1(FILE* doc, int kind, int table, int step, int number, double length,
                            double height, const Holz_Daten* rec);

// Options text of the fasteners of one sheathing side (0 back, 1 front):
// "vorgebohrt", the washer of screws, "geharzt" staples; at most 27
// characters.
std::string Get_VM_Optionen_Text(const Holz_Daten& rec, int side);

// Fastener type text with the tensile strength f_u,k (N/mm²) for staples,
// screws and special nails; "nicht definiert" outside the codes -2 to 42.
std::string Get_VM_Typ_Text(int vm_typ, double f_uk);

// Name of the panel kind of a user-defined sheathing: 4 "OSB", 5
// "Gipskarton", 6 "Sperrholz", 7 "Spanplatte", 8 "Faserplatte", else
// "nicht definiertes Material".
const char* Get_Holzwerkstoff_Typname(int kind);

// 0 when the two user-defined materials are the same in every value and in
// their name (the bytes after a name's end do not count).
int Compare_Beplankung_frei(const Holz_Freies_Material& a, const Holz_Freies_Material& b);

// The value block of one user-defined sheathing material: stiffnesses,
// strengths, k_mod, k_def and the embedding formula when it is used.
void Print_Eingabedaten_Beplankung_frei(FILE* doc, const Holz_Freies_Material& m);

}  // namespace kuvo
