// The example building (examples/haus1: walls and columns of every
// material, 22 elements) copied side by side into one storey, read from its
// project file as the program reads it (columns keep the end point (0, 0)
// of the file): ten copies in a row 15 m apart, rows 12 m apart; the outer
// skin takes them all. The host folders lie below a temporary folder.
#pragma once

#include <stdlib.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "tools/scaled_storey_build.h"
#include "codes/appdef.h"
#include "codes/nad.h"
#include "common/usermsg.h"
#include "distribution/calc.h"
#include "distribution/extremes.h"
#include "document/printprops.h"
#include "loads/actions.h"
#include "model/objekt.h"
#include "model/project.h"
#include "shell/startup.h"

namespace kuvo_bench {

inline bool Quiet(const std::string&, const std::vector<std::string>&, bool) { return false; }

// The host folders of a headless run, below a temporary folder.
inline const std::string& Host_Dir() { return kuvo::scaled::Scaled_Storey_Host_Dir(); }

// Reads the example and adds copies - 1 further copies of its elements,
// ten to a row.
inline void Build_Storey(int copies) {
  namespace fs = std::filesystem;
  const std::string dir = Host_Dir();
  const std::string name = "STOREY" + std::to_string(copies);
  kuvo::scaled::Build_Scaled_Storey(copies, dir + "/" + name, 10);

  if (const char* out = std::getenv("KUVO_BENCH_STOREY_INP")) {
    kuvo::Save_Project(false);
    fs::copy_file(dir + "/" + name + ".INP", std::string(out) + "/" + name + ".INP",
                  fs::copy_options::overwrite_existing);
  }
}

}  // namespace kuvo_bench
