// kuvo_scaled_storey COPIES FOLDER/NAME [PER_ROW]: writes the example
// building copied COPIES times side by side (tools/scaled_storey_build.h) as the
// project file FOLDER/NAME.INP, for runs of the program on a large storey.
// PER_ROW puts the copies in rows of that many: one row of more than 66
// copies is longer than the 1000 m the program reads.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "tools/scaled_storey_build.h"
#include "model/project.h"

int main(int argc, char** argv) {
  const int copies = argc == 3 || argc == 4 ? std::atoi(argv[1]) : 0;
  const int per_row = argc == 4 ? std::atoi(argv[3]) : 0;
  if (copies < 1 || per_row < 0) {
    std::fprintf(stderr, "Aufruf: kuvo_scaled_storey KOPIEN ORDNER/NAME [KOPIEN_JE_REIHE]\n");
    return 2;
  }
  const std::string target = std::filesystem::absolute(argv[2]).string();
  kuvo::scaled::Build_Scaled_Storey(copies, target, per_row);
  if (!kuvo::Save_Project(false)) {
    std::fprintf(stderr, "kuvo_scaled_storey: %s.INP kann nicht geschrieben werden\n", target.c_str());
    return 1;
  }
  std::printf("%s.INP\n", target.c_str());
  return 0;
}
