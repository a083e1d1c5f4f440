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
  // Left post at x = 160 from the beam line y = 126 down (the panel's top
  // row 104, the title's row 18 high, the room of the hinges 4: no beam
  // band); the hatch line at y = 126 + 32 runs from x = 160 to 125.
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

// Why a member is not proved stays within its card (the panel 310 pixels
// wide, the next card 350 pixels on): the reason is word-wrapped in lines 20
// pixels apart up to 10 pixels before the panel's right edge. Before, it
// was one line of some 90 characters (≈ 600 pixels) that ran over the card
// beside it. A column's reason begins at x + 100 (base line y + 160), a
// bracing's at x + 10 (y + 40).
TEST(SteelPanelTest, ReasonIsWrappedWithinTheCard) {
  host::Reset_Host(1280, 1024);
  const int rot = (255 << 16);
  const auto rote = [rot](int x0, int x1, int y0, int y1) {
    int n = 0;
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x)
        if ((host::Frame_Pixel(x, y) & 0xFFFFFF) == rot) ++n;
    return n;
  };
  Stahl_Daten rec;
  Stahl_ct ct;
  ct.U = 1.25;
  ct.Knicknachweis = true;
  const int x = 100, y = 100;
  Stahlstuetze_Result c;
  c.Zustand = kStahl_Fehler_Grenz_ct;
  c.ct = ct;
  Stahl_Panel_Daten s{&rec, &c, 0.0};
  Draw_Stahlstuetze_Panel(x, y, &s);
  EXPECT_GT(rote(x + 100, x + 300, y + 146, y + 164), 0);  // first line
  EXPECT_GT(rote(x + 100, x + 300, y + 166, y + 184), 0);  // second line
  EXPECT_EQ(rote(x + 301, x + 900, y + 140, y + 260), 0);  // nothing beyond the card
  host::Reset_Host(1280, 1024);
  Stahlverband_Result v;
  v.Zustand = kStahl_Fehler_Grenz_ct;
  v.ct_Stiele = ct;
  Stahl_Panel_Daten b{&rec, &v, 4.0};
  Draw_Stahlverband_Panel(x, y, &b);
  EXPECT_GT(rote(x + 10, x + 300, y + 26, y + 44), 0);
  EXPECT_GT(rote(x + 10, x + 300, y + 46, y + 64), 0);
  EXPECT_EQ(rote(x + 301, x + 900, y + 20, y + 120), 0);
}

}  // namespace
}  // namespace kuvo
