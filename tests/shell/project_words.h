// Copies of the example's project file with one word changed, for the tests
// that run the whole program on them.
#pragma once

#include <string>

#include "tests/page_input_fixture.h"

namespace kuvo_test {

// The example's project file as the repository holds it.
inline std::string Example_Project() {
  return Page_Read(std::string(KUVO_SOURCE_DIR) + "/examples/haus1/HAUS1.INP");
}

// The project with word `word` (from 0) of line `line` (from 1) replaced;
// the line's blanks stay as they are. Empty when the line has no such word.
inline std::string With_Word(const std::string& project, int line, int word, const std::string& text) {
  std::size_t at = 0;
  for (int k = 1; k < line && at != std::string::npos; ++k) {
    at = project.find('\n', at);
    if (at != std::string::npos) ++at;
  }
  if (at == std::string::npos) return std::string();
  const std::size_t eol = project.find('\n', at);
  for (int w = 0;; ++w) {
    at = project.find_first_not_of(' ', at);
    if (at == std::string::npos || at >= eol) return std::string();
    const std::size_t end = project.find_first_of(" \n", at);
    if (w == word) return project.substr(0, at) + text + project.substr(end);
    at = end;
  }
}

// The line (from 1) of the project, for the check that the cases change the
// words they name.
inline std::string Line_Of(const std::string& project, int line) {
  std::size_t at = 0;
  for (int k = 1; k < line; ++k) at = project.find('\n', at) + 1;
  return project.substr(at, project.find('\n', at) - at);
}

}  // namespace kuvo_test
