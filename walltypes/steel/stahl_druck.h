// Document output of the steel bracings (kind 0) and steel columns (kind 1).
// The chapter writers call each printer per table number (from 1) with
// phase 0 (head), phase 1 once per element of the kind (its row) and phase 2
// (end). Texts are UTF-8 in memory; the document file is written in code
// page 850.
#pragma once

#include <cstdio>
#include <string>

#include "model/objresult.h"
#include "model/stahl_daten.h"
#include "walltypes/nachweis_kontext.h"

namespace kuvo {

// Name of a grade index ("S235 (St37)" ...); an index outside 0..11 counts as 0.
const char* Get_Stahl_Guete_Name(int grade_index);
// The reduction factor χ (κ) of the posts or the column as the checks take it.
double Get_Stahl_Chi(const Stahl_Daten& rec, int design_code);

// Description tables: 3 for the bracings, 1 for the columns.
void Get_Stahlverband_Protocol_TableCounts(int* bracings, int* columns);
// Result tables by print-list level: bracings 2, 3, 2 at the levels 1, 2,
// 3, columns 1; none at any other level.
void Get_Stahlverband_Result_TableCounts(int* bracings, int* columns, int level);

// Under the Eurocodes the option tables of a calculation that forms the
// earthquake situation (k.Erdbeben) say that it takes the values (suv).
void Print_Stahlverband_Beschreibung(FILE* doc, int kind, int table, int phase, int number, double L_m,
                                     double storey_height_m, const Stahl_Daten* rec, const Nachweis_Kontext& k);
// Level 1: summary, support reactions; level 2: beam, posts and diagonals,
// support reactions; level 3: the drawing of each bracing, support
// reactions. A row of an element whose check failed names the error.
void Print_Stahlverband_Ergebnisse(FILE* doc, int kind, int table, int phase, int number, double L_m,
                                   double storey_height_m, const Stahl_Daten* rec, int level,
                                   const Objekt_Result* result);
// Why an element's check failed, as its result row and its panel name it:
// a missing profile by its name, a refused section by its file and line, a
// c/t above its limit with its c/t result (and, for a bracing, the member).
std::string Get_Stahl_Fehler_Grund(const Objekt_Result& r, const Stahl_Daten& rec, bool column);
// The drawing of one bracing (utilisations, moment and shear envelopes of
// the beam, extreme normal forces), written as the row of the drawing table.
struct Stahlverband_Result;
void Print_Stahlverband_Zeichnung(FILE* doc, int number, double L_m, const Stahl_Daten* rec,
                                  const Stahlverband_Result* result);

}  // namespace kuvo
