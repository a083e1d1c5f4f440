// Drawing records of the equation drawings in the wind chapter (the sums of
// a wind direction and the total wind force), in the block format of the
// output document, and the pieces the strip tables of walls and roof share.
#pragma once

#include <cstdio>
#include <initializer_list>
#include <string>

#include "document/doc_table.h"

namespace kuvo {

// A text at (x, y) in the drawing's units.
void Wind_Draw_Text(FILE* doc, double x, double y, const char* text);
// A text as an index: in the small font, a little lower.
void Wind_Draw_Index(FILE* doc, double x, double y, const char* text);
// A value "%.2f" right-aligned at (x, y); a strong value is written twice
// (bold) and underlined twice.
void Wind_Draw_Value(FILE* doc, double x, double y, double v, bool strong);

// One piece of an equation: a text, or an index (small and a little lower),
// `dx` to the right of where the equation begins.
struct Wind_Draw_Piece {
  double dx;
  const char* text;
  bool index = false;
};
// One equation line at height y: its label at x_label, its pieces from xe
// on, its value right-aligned at x_value (strong: bold, underlined twice)
// and the unit 0.2 after it.
void Wind_Draw_Equation(FILE* doc, double y, double x_label, const char* label, double xe,
                        std::initializer_list<Wind_Draw_Piece> pieces, double x_value, double value,
                        const char* unit, bool strong);

// The head of a drawing of the chapter without titles, width × height in cm.
int Wind_Draw_Begin(FILE* doc, double width, double height);
// The end of a drawing of the chapter (" -1").
int Wind_Draw_End(FILE* doc);

// The layout line of the wind tables as they write it (" 1 1 -1 -1 0n"
// with a heading and a unit line, " 0 0 -1 -1 0n" without; the rule count
// is read as 0).
int Wind_Table_Layout(doc::Table& t, bool headings);
// The two sums under a strip table, after an empty line: R and M0 of the
// part ("Wände", "Dachfläche"), the equations standing `indent` places in.
// `absolute`: the sums are of the amounts |ΔR| and |ΔM0| (the roof, whose
// suction zones push downwind as well), written "Σ|ΔR|"; else the signed
// sums "Σ(ΔR)".
int Wind_Strip_Sums(doc::Table& t, int indent, const std::string& part, double R, double M0, bool absolute);

}  // namespace kuvo
