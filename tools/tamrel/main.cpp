// The print tool "tamrel": the output document as a PDF (see tamrel.h).
#include <iostream>
#include <string>
#include <vector>

#include "tools/tamrel/tamrel.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv, argv + argc);
  return kuvo::tamrel::Run_Tamrel(args, std::cout, std::cerr);
}
