// Pieces shared by the annex chapters (codes/nadprint.h).
#pragma once

#include <cstdio>
#include <string>

namespace kuvo {

// printf into a text.
std::string NAD_Format(const char* format, ...) __attribute__((format(printf, 1, 2)));
// The text padded with blanks to `count` characters (code points, as the
// document's bytes count them; markup included).
std::string NAD_Pad_Characters(const std::string& text, int count);
// "Ausgewählte Bemessungsparameter des nationalen Anhangs" with the annex name.
void NAD_Print_Chapter_Head(FILE* doc);
// The name of a design code (and ", NA" with the annex name) over a table.
void NAD_Print_Code_Head(FILE* doc, int design_code, bool with_annex);
// The start of a "Kapitel / Wert / Bedeutung" table with its column line,
// and its end.
void NAD_Print_Table_Start(FILE* doc);
void NAD_Print_Table_End(FILE* doc);

}  // namespace kuvo
