// Helpers of the print tool's tests: programs started with an argument
// vector, files read whole, fresh working folders in the build folder.
#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "headless_run.h"

namespace kuvo::tamrel::test {

// An empty folder build/<group>/<name>.
inline std::filesystem::path Fresh_Dir(const std::string& group, const std::string& name) {
  const std::filesystem::path dir = std::filesystem::path(KUVO_BINARY_DIR) / group / name;
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

using kuvo::test::Run_Program;

// The tests that run the print tool in a narrow address space (ulimit -v,
// RLIMIT_AS) cannot run in the sanitized build (KUVO_SANITIZE):
// AddressSanitizer reserves terabytes of address space when a program
// starts, so no such limit lets the tool even begin.
#if defined(KUVO_SANITIZE)
inline constexpr bool kSanitized_Build = true;
#else
inline constexpr bool kSanitized_Build = false;
#endif
inline constexpr const char* kNo_Narrow_Address_Space =
    "AddressSanitizer cannot run in a narrow address space (sanitized build)";

inline std::string Read_All(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace kuvo::tamrel::test
