// Sub-record of the properties block: reinforced-concrete wall or column (material code 2).
//
// The record's fields, defaults, stiffness and checks belong to its material
// module. Until that module reads and writes the record itself, the building
// model keeps the record's text lines of the project file exactly as they
// were read, so that a file passes through load and save unchanged.
#pragma once

#include <string>

namespace kuvo {

struct Stahlbeton_Daten {
  // The record's lines as they stand in the project file (UTF-8, each line
  // ending with '\n'); empty when no record was read yet.
  std::string Satztext;
};

}  // namespace kuvo
