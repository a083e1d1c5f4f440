/*
 * Checks the bar that Draw_Ausnutzung_Bar paints by reading pixels back from the host's frame. The
 * fixture gives each test a fresh 300 by 100 frame, and a test that draws more than once resets it
 * in between. Single pixels pin the edges of bar and frame, while Count shows that a colour occurs
 * somewhere in a rectangle or nowhere in it, so the text checks don't depend on the shape of the
 * glyphs.
 */
#include <gtest/gtest.h>

#include "common/qdl/qdl_scene.h"
#include "host/velkwin.h"

namespace kuvo {
namespace {

constexpr int kX = 50, kY = 50;  // left end of the bar, its lower edge

constexpr int kLightGrey = 0xDCDCDC;  // 220, 220, 220
constexpr int kFrameGrey = 0x787878;  // 120, 120, 120
constexpr int kRed = 0xFF0000;
constexpr int kWhite = 0xFFFFFF;
constexpr int kYellow = 0xFFFF00;
constexpr int kDarkGreen = 0x008000;  // the percentage up to 100 %
constexpr int kRow5Green = 0x00E600;  // the lightest bar row, y - 4

// Both corners belong to the rectangle: kX to kX + 100 covers 101 columns. A second corner left of
// or above the first gives 0.
int Count(int colour, int x1, int y1, int x2, int y2) {
  int n = 0;
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x) n += host::Frame_Pixel(x, y) == colour;
  return n;
}

class AusnutzungBar : public ::testing::Test {
 protected:
  void SetUp() override { host::Reset_Host(300, 100); }
  int Pixel(int x, int y) { return host::Frame_Pixel(x, y); }
};

TEST_F(AusnutzungBar, HalfAPercentShowsOnePercent) {
  Draw_Ausnutzung_Bar(kX, kY, 0.005);
  EXPECT_EQ(Pixel(kX, kY - 4), kRow5Green);         // the bar starts
  EXPECT_EQ(Pixel(kX + 3, kY - 4), kLightGrey);     // and ends at once
  EXPECT_EQ(Pixel(kX + 50, kY - 9), kFrameGrey);    // frame, upper edge
  EXPECT_EQ(Pixel(kX - 1, kY - 4), kFrameGrey);     // frame, left edge
  // The frame runs one pixel outside the bar, at kX - 1 and kX + 101, which leaves columns kX to
  // kX + 100 for the bar itself.
  EXPECT_EQ(Pixel(kX + 101, kY - 4), kFrameGrey);   // frame, right edge
  EXPECT_GT(Count(kDarkGreen, kX + 105, kY - 14, kX + 160, kY), 0);  // "1%"
  EXPECT_EQ(Count(kRed, kX - 1, kY - 20, kX + 200, kY + 2), 0);
}

TEST_F(AusnutzungBar, BelowHalfAPercentNoBar) {
  Draw_Ausnutzung_Bar(kX, kY, 0.004);
  EXPECT_EQ(Count(kRow5Green, kX, kY - 9, kX + 100, kY), 0);
  EXPECT_EQ(Pixel(kX, kY - 4), kLightGrey);
  EXPECT_GT(Count(kDarkGreen, kX + 105, kY - 14, kX + 160, kY), 0);  // "0%"
}

TEST_F(AusnutzungBar, FullAndOverloaded) {
  Draw_Ausnutzung_Bar(kX, kY, 1.0);
  EXPECT_EQ(Pixel(kX + 100, kY - 4), kRow5Green);
  // Clears the green bar, so that the zero count of kRow5Green below speaks for the second drawing
  // alone.
  host::Reset_Host(300, 100);
  Draw_Ausnutzung_Bar(kX, kY, 1.01);  // 101 %: red bar with white marks
  EXPECT_EQ(Pixel(kX + 100, kY - 1), kRed);
  EXPECT_EQ(Pixel(kX, kY - 8), kRed);
  EXPECT_GT(Count(kWhite, kX, kY - 8, kX + 100, kY - 1), 0);
  EXPECT_EQ(Count(kRow5Green, kX, kY - 9, kX + 100, kY), 0);
  EXPECT_EQ(Pixel(kX + 50, kY - 9), kFrameGrey);
  EXPECT_GT(Count(kRed, kX + 105, kY - 14, kX + 200, kY), 0);  // "101%" in red
  EXPECT_EQ(Count(kDarkGreen, kX + 105, kY - 14, kX + 200, kY), 0);
}

TEST_F(AusnutzungBar, OutsideTheRangeShowsError) {
  for (double value : {-1.0, 100000.1}) {
    host::Reset_Host(300, 100);
    // Read after the reset and before drawing, so the check for a missing frame needs no fixed
    // background colour.
    const int background = Pixel(kX - 1, kY - 4);
    Draw_Ausnutzung_Bar(kX, kY, value);
    EXPECT_EQ(Pixel(kX + 5, kY - 5), kYellow) << value;
    EXPECT_EQ(Pixel(kX - 1, kY - 4), background) << value;  // no frame
    EXPECT_GT(Count(kRed, kX + 26, kY - 14, kX + 100, kY), 0) << value;  // "FEHLER"
    EXPECT_EQ(Count(kDarkGreen, kX + 101, kY - 20, kX + 250, kY + 2), 0) << value;
    EXPECT_EQ(Count(kRed, kX + 105, kY - 20, kX + 250, kY + 2), 0) << value;  // no percentage
  }
  host::Reset_Host(300, 100);
  // The upper limit itself is accepted; 100000.1 above is already an error.
  Draw_Ausnutzung_Bar(kX, kY, 100000.0);  // still a value: red bar
  EXPECT_EQ(Pixel(kX + 100, kY - 1), kRed);
}

}  // namespace
}  // namespace kuvo
