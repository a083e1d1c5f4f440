// The whole content of a scratch file of the steel tests, and what a
// printer writes into one; blocks of a document a printer writes must be
// ones the print tool reads (tests/document_check.h).
#pragma once

#include <cstdio>
#include <string>

#include "tests/document_check.h"

namespace kuvo::test {

inline std::string Read_Whole(FILE* f) {
  std::fflush(f);
  std::rewind(f);
  std::string s;
  char buf[4096];
  size_t n = 0;
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) s.append(buf, n);
  return s;
}

// What a printer of one record writes into a scratch file.
template <class Record>
std::string Druck(void (*print)(FILE*, const Record*), const Record* rec) {
  FILE* f = std::tmpfile();
  print(f, rec);
  std::string s = Read_Whole(f);
  std::fclose(f);
  Expect_Readable_If_Document(s, "the text a steel printer wrote");
  return s;
}

}  // namespace kuvo::test
