// The PLAV profile file: sections imported from the cross-section program
// PLAV, one entry per section, written by the steel module before its checks
// and read here into the arrays of a thin-walled section record.
//
// Entry: an empty line, the key "#Q%06d" (1-based position in the list of
// imported sections), then one field group a line, each ended by " /":
//   kind (1 nodes and lines; 2 polygons, not readable here) [second int]
//   'name'
//   node count (at most 100; -1: no node block), then "number y z" per node
//   line count (at most 100; -1: no line block), then "number start end t"
// Lengths in cm.
#pragma once

#include <cstdio>

#include "thinwalled/dwqb.h"

namespace kuvo {

constexpr int kPlav_Max = 100;

// 1 when a line beginning with the key was found (the file then stands at
// the next line); 0 for a null file or key, an empty key, or the end.
int Find_Text_Zeile(FILE* file, const char* key, int from_start, char* buffer);
void Skip_Text_Zeile(FILE* file);
// Reads the entry at the file position into the section arrays of `dwqb`.
// kinds and data (100 entries each) may be null. 0 success, 1 failure
// (node and line counts then 0).
int Read_Plav_Profil(DWQB_Modell& dwqb, FILE* file, FILE* messages, int* kinds, DWQB_Line_Data* data);

}  // namespace kuvo
