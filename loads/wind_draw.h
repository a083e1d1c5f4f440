// Drawing records of the equation drawings in the wind chapter (the sums of
// a wind direction and the total wind force), in the block format of the
// output document, and the pieces the strip tables of walls and roof share.
#pragma once

#include <cstdio>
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
int Wind_Strip_Sums(doc::Table& t, int indent, const std::string& part, double R, double M0);

}  // namespace kuvo
