// Program entry: kuvo COMPONENT.
#include "shell/startup.h"

int main(int argc, char** argv) {
  int exit_code = 0;
  if (!kuvo::Startup_Begin(argc, argv, exit_code)) return exit_code;
  return kuvo::Startup_Continue();
}
