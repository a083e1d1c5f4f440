// The result panels of the timber frame wall and the solid timber wall as
// they are drawn into the frame: every row's label in black (the bar beside
// a row leaves its dark green behind), and the support forces inside the
// panel's 300 pixels, so that they do not run into the panel beside (the
// result tab sets the panels 350 pixels apart).
#include <gtest/gtest.h>

#include "host/velkwin.h"
#include "walltypes/solidtimber/vollholz.h"
#include "walltypes/timber/holz_panel.h"
#include "walltypes/timber/holz_result.h"
#include "walltypes/timber/holztafel.h"

using namespace kuvo;

namespace {

constexpr int kX = 20, kY = 10;           // the panel's top left corner
constexpr int kBlack = 0x000000;
constexpr int kWhite = 0xFFFFFF;
constexpr int kDarkGreen = 0x008000;      // the bar's percentage up to 100 %

class TimberPanelDraw : public ::testing::Test {
 protected:
  void SetUp() override {
    host::Reset_Host(800, 400);
    pxFgc_(Nearest_RGB_Color_(255, 255, 255));
    pxRect_(0, 0, 799, 399);
  }
  static int Count(int colour, int x1, int y1, int x2, int y2) {
    int n = 0;
    for (int y = y1; y <= y2; ++y)
      for (int x = x1; x <= x2; ++x) n += host::Frame_Pixel(x, y) == colour;
    return n;
  }
  // The label of row k (base line kY + 70 + 20 k, left of the bar at x + 170):
  // black, no green.
  static void Expect_Black_Label(int k, const char* was) {
    const int y = kY + 70 + 20 * k;
    EXPECT_GT(Count(kBlack, kX + 5, y - 11, kX + 165, y + 2), 0) << was << " row " << k;
    EXPECT_EQ(Count(kDarkGreen, kX + 5, y - 11, kX + 165, y + 2), 0) << was << " row " << k;
  }
  // Nothing drawn right of the panel's 305 pixels in rows first to last.
  static void Expect_Inside(int first, int last, const char* was) {
    const int y1 = kY + 70 + 20 * first - 11, y2 = kY + 70 + 20 * last + 2;
    EXPECT_EQ(Count(kWhite, kX + 306, y1, 799, y2), (799 - kX - 305) * (y2 - y1 + 1)) << was;
  }
};

}  // namespace

// Six checks and the support forces: rows 0 to 5 with bars, the two forces
// and the note on rows 6 to 8.
TEST_F(TimberPanelDraw, FramePanelRowsAreBlackAndInside) {
  Holz_Daten d;
  Init_Holz_Defaults(d);
  Holztafel_Result r;
  r.Zustand = 0;
  r.eta_Scheibe = 0.1;
  r.eta_Schwelle = 0.48;
  r.eta_Druckgurt = 0.2;
  r.eta_Rippen_aussen = 0.12;
  r.eta_Rippen_innen = 0.33;
  r.eta_Verformung = 0.01;
  r.Anker = 1;
  r.A_min_links = -15.107;
  r.A_min_rechts = 15.799;
  Draw_Holztafel_Panel(kX, kY, &d, &r);
  for (int k = 0; k <= 8; ++k) Expect_Black_Label(k, "Holztafel");
  Expect_Inside(6, 8, "Holztafel");
}

TEST_F(TimberPanelDraw, SolidTimberPanelRowsAreBlackAndInside) {
  Vollholz_Daten d;
  Init_Vollholz_Defaults(d);
  d.Wandtyp = 0;
  d.BSPH_Normalspannung.Knicken = 0;  // no slenderness hint (red)
  Vollholzwand_Result r;
  r.U_BSPH_Normalspannung = 0.08;
  r.U_BSPH_Schub = 0.3;
  r.U_BSPH_Torsion = 0.2;
  r.U_BSPH_Verformung = 0.1;
  r.Anker_BSPH = 1;
  r.minA_links_BSPH = -15.212;
  r.minA_rechts_BSPH = -20.716;
  Draw_Vollholzwand_Panel(kX, kY, &d, &r);
  for (int k = 0; k <= 6; ++k) Expect_Black_Label(k, "Vollholzwand");
  Expect_Inside(4, 6, "Vollholzwand");
}
