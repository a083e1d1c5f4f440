// The profile program "profilwahl" (see profilwahl.h).
#include <string>
#include <vector>

#include "tools/profilwahl/profilwahl.h"

int main(int argc, char** argv) {
  return kuvo::profilwahl::Run_Profilwahl(std::vector<std::string>(argv, argv + argc));
}
