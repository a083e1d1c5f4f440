// The plan ruler: marks at every metre, numbers at a step that keeps them
// readable, and the mouse position marked on both strips.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "host/backend.h"
#include "host/velkwin.h"

namespace {

using kuvo::host::Frame_Pixel;
using kuvo::host::Reset_Host;

constexpr int kBack = 0xF1F4DF;   // RGB 241, 244, 223
constexpr int kMarks = 0x6B7728;  // RGB 107, 119, 40

// Plan origin at pixel (100, 100); the scale is set per test.
double g_ppm = 20.0;
int Px(float m) { return 100 + static_cast<int>(m * g_ppm); }
int Py(float m) { return 100 + static_cast<int>(m * g_ppm); }
float Qx(int p) { return static_cast<float>((p - 100) / g_ppm); }
float Qy(int p) { return static_cast<float>((p - 100) / g_ppm); }

void Set_Up_Ruler(double ppm) {
  Reset_Host(640, 480);
  g_ppm = ppm;
  Set_Lineal_Type_(5);
  Set_Lineal_Color_(Nearest_RGB_Color_(241, 244, 223), Nearest_RGB_Color_(107, 119, 40), 2);
  Set_Lineal_Viewport_(17, 100 - 17, 100 - 17, 600, 450);
  Set_Lineal_Transform_(Px, Py, Qx, Qy);
}

// Any mark-coloured pixel in the rectangle (a number drawn there).
bool Has_Ink(int x1, int y1, int x2, int y2) {
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x)
      if (Frame_Pixel(x, y) == kMarks) return true;
  return false;
}

TEST(Ruler, MarksEveryMetreAndNumbersEverySecondAtTwentyPixelsPerMetre) {
  // 20 px per metre: a step of 1 m would put numbers 20 px apart (< 40),
  // so every second metre is numbered.
  Set_Up_Ruler(20.0);
  Draw_Lineal_();
  const int top = 83;  // upper edge of the upper strip
  // Metre 1 (x 120): short mark in the lower third only.
  EXPECT_EQ(Frame_Pixel(120, top + 16), kMarks);
  EXPECT_EQ(Frame_Pixel(120, top + 6), kBack);
  // Metre 2 (x 140): long mark reaching up to a quarter of the strip.
  EXPECT_EQ(Frame_Pixel(140, top + 6), kMarks);
  EXPECT_TRUE(Has_Ink(142, top + 1, 150, top + 9)) << "number 2 right of its mark";
  EXPECT_FALSE(Has_Ink(122, top + 1, 130, top + 9)) << "metre 1 carries no number";
  // Left strip: metre 2 at y 140 has a long mark and a number below it.
  EXPECT_EQ(Frame_Pixel(83 + 6, 140), kMarks);
  EXPECT_TRUE(Has_Ink(84, 141, 98, 150));
}

TEST(Ruler, LabelStepGrowsWithSmallerScales) {
  struct Case {
    double ppm;
    int numbered, not_numbered;  // metres with and without a number
  } cases[] = {
      {50.0, 1, -1},  // 50 px per metre: every metre
      {10.0, 5, 4},   // 1 m = 10 px, 2 m = 20 px, 5 m = 50 px
      {4.0, 10, 5},   // 5 m = 20 px, 10 m = 40 px
  };
  for (const auto& c : cases) {
    Set_Up_Ruler(c.ppm);
    Draw_Lineal_();
    const int x = Px(static_cast<float>(c.numbered));
    EXPECT_EQ(Frame_Pixel(x, 83 + 6), kMarks) << c.ppm;
    EXPECT_TRUE(Has_Ink(x + 2, 84, x + 8, 92)) << c.ppm;
    if (c.not_numbered > 0) {
      const int y = Px(static_cast<float>(c.not_numbered));
      EXPECT_EQ(Frame_Pixel(y, 83 + 6), kBack) << c.ppm;
    }
  }
}

// A number whose mark stands near the end of its strip is left out rather
// than cut. Index font: cells of 6 px, a number's ink 6 px per digit less
// the blank third of the last cell ("24": 10 px). At 20 px per metre the
// numbers stand at every second metre: metre 24 at x = 100 + 480 = 580, its
// number from x 582 to 591; with the upper strip ending at x 589 (x2 = 590)
// it would be cut after 8 px ("Text abgeschnitten: „24“"). Metre 22 at
// x 540 keeps its number (542 ... 551). On the left strip metre 16 stands
// at y 420 with its number's base line at 420 + 11 - 2 = 429; with the strip
// ending at y 427 (y2 = 428) its lower rows were cut off; 14 at y 380
// stands whole.
TEST(Ruler, NumbersNearTheStripsEndsAreLeftOutNotCut) {
  const std::string transcript = std::string(KUVO_BINARY_DIR) + "/ruler_transcript.txt";
  Set_Up_Ruler(20.0);
  kuvo::host::Set_Transcript_File(transcript);
  Set_Lineal_Viewport_(17, 100 - 17, 100 - 17, 590, 428);
  Draw_Lineal_();
  kuvo::host::Set_Transcript_File("");
  std::ifstream in(transcript, std::ios::binary);
  std::ostringstream t;
  t << in.rdbuf();
  EXPECT_EQ(t.str().find("Text abgeschnitten"), std::string::npos) << t.str();
  EXPECT_EQ(t.str().find("Text gekürzt"), std::string::npos) << t.str();
  const int top = 83;
  EXPECT_EQ(Frame_Pixel(580, top + 6), kMarks) << "metre 24 keeps its long mark";
  EXPECT_FALSE(Has_Ink(582, top + 1, 589, top + 9)) << "no part of 24";
  EXPECT_TRUE(Has_Ink(542, top + 1, 551, top + 9)) << "22 stands whole";
  EXPECT_EQ(Frame_Pixel(83 + 6, 420), kMarks) << "metre 16 keeps its long mark";
  EXPECT_FALSE(Has_Ink(84, 421, 98, 427)) << "no part of 16";
  EXPECT_TRUE(Has_Ink(84, 381, 98, 389)) << "14 at y 380 stands whole";
}

TEST(Ruler, CursorMarksTheMousePositionOnBothStrips) {
  Set_Up_Ruler(20.0);
  _M_XPOS = 333;
  _M_YPOS = 222;
  Lineal_Cursor_(1);
  EXPECT_EQ(Frame_Pixel(333, 83 + 2), kMarks);
  EXPECT_EQ(Frame_Pixel(83 + 2, 222), kMarks);
  // Off the plan: the strips are drawn without a cursor line.
  _M_XPOS = 10;
  _M_YPOS = 10;
  Lineal_Cursor_(1);
  EXPECT_EQ(Frame_Pixel(333, 83 + 2), kBack);
}

}  // namespace
