// The whole content of a scratch file of the steel tests.
#pragma once

#include <cstdio>
#include <string>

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

}  // namespace kuvo::test
