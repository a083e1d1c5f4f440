// Result panels of steel bracings and columns on the headless host.
#include <gtest/gtest.h>

#include "host/velkwin.h"
#include "walltypes/steel/stahl_panel.h"
#include "walltypes/steel/stahl_result.h"

namespace kuvo {
namespace {

// Scale: 210 px over the length. L 10, H 3.2: s = 21 px/m, h = round(67.2)
// = 67. L 2, H 3.2: s = 105, h = 336 > 175, so s = 105·175/336 = 54.6875,
// h = 175, frame width round(2·54.6875) = 109 (x1 = 60 + 109 = 169).
TEST(SteelPanelTest, ScaleOfTheBracingPanel) {
  struct Fall {
    double L, H, s;
    int h, x1;
  };
  const Fall cases[] = {{10.0, 3.2, 21.0, 67, 270}, {2.0, 3.2, 54.6875, 175, 169}, {4.0, 0.0, 52.5, 0, 270}};
  for (const Fall& c : cases) {
    const Stahlverband_Panel_Massstab m = Get_Stahlverband_Panel_Massstab(c.L, c.H);
    EXPECT_NEAR(m.s, c.s, 1e-9) << c.L;
    EXPECT_EQ(m.h, c.h) << c.L;
    EXPECT_EQ(m.x1, c.x1) << c.L;
  }
  EXPECT_EQ(Get_Stahlverband_Panel_Massstab(0.0, 3.2).s, 0.0);  // no length: nothing to scale
}

// Utilisation hatching is green beside the left post (a band of 35 px for
// U = U_max); a bracing without utilisations and without bending draws its
// frame with flat diagrams (no division by zero).
TEST(SteelPanelTest, BracingPanelDraws) {
  host::Reset_Host(1280, 1024);
  Stahl_Daten rec;
  Stahlverband_Result r;
  r.U_Stiel_links = 0.5;
  r.U_max = 0.5;
  Stahl_Panel_Daten p{&rec, &r, 4.0};
  Draw_Stahlverband_Panel(100, 100, &p);
  // Left post at x = 160 from y = 150 down; the hatch line at y = 150 + 8
  // runs from x = 160 to 125.
  const int pixel = host::Frame_Pixel(140, 158);
  EXPECT_EQ(pixel, (0 << 16) | (128 << 8) | 0);
  Stahlverband_Result flat;
  Stahl_Panel_Daten q{&rec, &flat, 4.0};
  Draw_Stahlverband_Panel(100, 100, &q);
  Draw_Stahlverband_Panel(100, 100, nullptr);
  Stahlstuetze_Result c;
  Stahl_Panel_Daten s{&rec, &c, 0.0};
  Draw_Stahlstuetze_Panel(100, 100, &s);
  Draw_Stahlstuetze_Panel(100, 100, &q);  // a bracing result on a column panel: nothing
}

}  // namespace
}  // namespace kuvo
