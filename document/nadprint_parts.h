// Pieces shared by the annex chapters (document/nadprint.h).
#pragma once

#include <cstdio>
#include <initializer_list>
#include <string>

#include "common/ttool.h"
#include "document/doc_table.h"
#include "document/nadprint.h"

namespace kuvo {

// The items listed.
NAD_Print_Items NAD_Items(std::initializer_list<int> items);
// Items 0 to count-1 as the application definition prints them.
NAD_Print_Items NAD_Items_Of_Definition(int eurocode, int count);
// A row whose value is a text made for it.
inline void NAD_Print_Row(FILE* doc, const char* clause, const std::string& value,
                          const char* meaning) {
  NAD_Print_Row(doc, clause, value.c_str(), meaning);
}
// "Ausgewählte Bemessungsparameter des nationalen Anhangs" with the annex name.
void NAD_Print_Chapter_Head(FILE* doc);
// The name of a design code (and ", NA" with the annex name) over a table.
void NAD_Print_Code_Head(FILE* doc, int design_code, bool with_annex);
// The "Kapitel / Wert / Bedeutung" table: the clause in 13 characters, the
// value in 30 (as the document shows them: markup takes no place) and the
// meaning; its rows are text lines.
doc::Table NAD_Clause_Table(FILE* doc);
// The start of that table with its column line; the caller ends it.
doc::Table NAD_Print_Table_Start(FILE* doc);

}  // namespace kuvo
