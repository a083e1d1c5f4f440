// Program entry: kuvo COMPONENT.
#include <cstdio>

int main(int argc, char** argv) {
  if (argc < 2) {
    std::printf("usage: %s Bauteilkennung\n", argv[0]);
    return 0;
  }
  return 0;
}
