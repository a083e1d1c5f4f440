// Line reading shared by the readers of the annex files.
#pragma once

#include <cstdio>
#include <cstring>
#include <string>

namespace kuvo {

// Reads one line of any length; the line end ("\n", and a "\r" before it) is
// not stored. Answers false at the end of the file when nothing was read.
inline bool NAD_Read_Line(FILE* file, std::string& line) {
  line.clear();
  int c;
  bool any = false;
  while ((c = std::fgetc(file)) != EOF) {
    any = true;
    if (c == '\n') break;
    line += static_cast<char>(c);
  }
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return any;
}

inline bool NAD_Begins_With(const std::string& line, const char* key) {
  return line.compare(0, std::strlen(key), key) == 0;
}

}  // namespace kuvo
