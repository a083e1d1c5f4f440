// The rows of docs/input-ranges.md and the code's range entries each row
// stands for: tests/shell/input_ranges_walk_test.cpp keeps the list and
// holds the document to it; the walk over every number field
// (tests/shell/number_fields_walk_test.cpp) holds every field it finds to
// an entry of it.
#pragma once

#include <vector>

#include "common/field_range.h"

namespace kuvo_test {

struct Doc_Entry {
  const char* section;  // a part of the heading that tells the table
  const char* field;    // the row's first cell
  std::vector<const kuvo::Field_Range*> ranges;
};

// Every row of the document and the code's entries it stands for.
const std::vector<Doc_Entry>& Doc_Entries();

}  // namespace kuvo_test
