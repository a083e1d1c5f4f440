#include "common/widgets/pagecolors.h"

#include <array>

#include "host/velkwin.h"

namespace kuvo {
namespace {

std::array<int, 5> g_pal_a{}, g_pal_b{}, g_pal_c{};
bool g_pal_a_set = false, g_pal_b_set = false, g_pal_c_set = false;

void Fix_Palette(std::array<int, 5>& pal, bool& set, const int (&rgb)[5][3]) {
  if (set) return;
  for (int i = 0; i < 5; ++i) pal[i] = Nearest_Color_Index_(rgb[i][0], rgb[i][1], rgb[i][2]);
  set = true;
}

}  // namespace

void Init_Page_Colors() {
  static const int rgb[5][3] = {{0, 0, 0}, {0, 64, 128}, {224, 224, 224}, {32, 160, 192}, {113, 175, 229}};
  Fix_Palette(g_pal_a, g_pal_a_set, rgb);
}
void Init_Page_Colors_B() {
  static const int rgb[5][3] = {{0, 0, 0}, {64, 192, 64}, {112, 112, 112}, {176, 176, 176}, {255, 255, 255}};
  Fix_Palette(g_pal_b, g_pal_b_set, rgb);
}
void Init_Page_Colors_C() {
  static const int rgb[5][3] = {{0, 0, 0}, {112, 112, 112}, {229, 175, 113}, {176, 176, 176}, {255, 255, 255}};
  Fix_Palette(g_pal_c, g_pal_c_set, rgb);
}
const int* Page_Colors() {
  Init_Page_Colors();
  return g_pal_a.data();
}
const int* Page_Colors_B() {
  Init_Page_Colors_B();
  return g_pal_b.data();
}
const int* Page_Colors_C() {
  Init_Page_Colors_C();
  return g_pal_c.data();
}

}  // namespace kuvo
