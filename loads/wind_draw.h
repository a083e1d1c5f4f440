// Drawing records of the equation drawings in the wind chapter (the sums of
// a wind direction and the total wind force), in the block format of the
// output document.
#pragma once

#include <cstdio>

namespace kuvo {

// A text at (x, y) in the drawing's units.
void Wind_Draw_Text(FILE* doc, double x, double y, const char* text);
// A text as an index: in the small font, a little lower.
void Wind_Draw_Index(FILE* doc, double x, double y, const char* text);
// A value "%.2f" right-aligned at (x, y); a strong value is written twice
// (bold) and underlined twice.
void Wind_Draw_Value(FILE* doc, double x, double y, double v, bool strong);

}  // namespace kuvo
