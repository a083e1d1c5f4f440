// kuvo_scaled_storey COPIES FOLDER/NAME: writes the example building copied
// COPIES times side by side (bench/scaled_storey.h) as the project file
// FOLDER/NAME.INP, for runs of the program on a large storey.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "bench/scaled_storey.h"
#include "model/project.h"

int main(int argc, char** argv) {
  const int copies = argc == 3 ? std::atoi(argv[1]) : 0;
  if (copies < 1) {
    std::fprintf(stderr, "Aufruf: kuvo_scaled_storey KOPIEN ORDNER/NAME\n");
    return 2;
  }
  const std::string target = std::filesystem::absolute(argv[2]).string();
  kuvo::bench::Build_Scaled_Storey(copies, target);
  if (!kuvo::Save_Project(false)) {
    std::fprintf(stderr, "kuvo_scaled_storey: %s.INP kann nicht geschrieben werden\n", target.c_str());
    return 1;
  }
  std::printf("%s.INP\n", target.c_str());
  return 0;
}
