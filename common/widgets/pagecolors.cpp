#include "common/widgets/pagecolors.h"

#include <array>

#include "host/velkwin.h"

namespace kuvo {
namespace {

// One palette of five colours, fixed at its first use.
struct Palette {
  std::array<int, 5> colours{};
  bool set = false;
};

// The three palettes of the pages.
struct Page_Palettes {
  Palette a, b, c;
};
// Process state: the palettes are fixed once in the host's one palette.
Page_Palettes g_palettes;

void Fix_Palette(Palette& pal, const int (&rgb)[5][3]) {
  if (pal.set) return;
  for (int i = 0; i < 5; ++i) pal.colours[i] = Nearest_Color_Index_(rgb[i][0], rgb[i][1], rgb[i][2]);
  pal.set = true;
}

}  // namespace

void Init_Page_Colors() {
  static const int rgb[5][3] = {{0, 0, 0}, {0, 64, 128}, {224, 224, 224}, {32, 160, 192}, {113, 175, 229}};
  Fix_Palette(g_palettes.a, rgb);
}
void Init_Page_Colors_B() {
  static const int rgb[5][3] = {{0, 0, 0}, {64, 192, 64}, {112, 112, 112}, {176, 176, 176}, {255, 255, 255}};
  Fix_Palette(g_palettes.b, rgb);
}
void Init_Page_Colors_C() {
  static const int rgb[5][3] = {{0, 0, 0}, {112, 112, 112}, {229, 175, 113}, {176, 176, 176}, {255, 255, 255}};
  Fix_Palette(g_palettes.c, rgb);
}
const int* Page_Colors() {
  Init_Page_Colors();
  return g_palettes.a.colours.data();
}
const int* Page_Colors_B() {
  Init_Page_Colors_B();
  return g_palettes.b.colours.data();
}
const int* Page_Colors_C() {
  Init_Page_Colors_C();
  return g_palettes.c.colours.data();
}

}  // namespace kuvo
