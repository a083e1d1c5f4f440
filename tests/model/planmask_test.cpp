#include "model/planmask.h"

#include <gtest/gtest.h>

#include <bitset>
#include <filesystem>
#include <sstream>

#include "model/model_fixture.h"

using namespace kuvo;
using kuvo_test::Model_Test;
using kuvo_test::Read_Bytes;

namespace {

int Bits(const Mask_Plane& p) {
  int n = 0;
  for (uint16_t w : p) n += static_cast<int>(std::bitset<16>(w).count());
  return n;
}

bool Pixel(const Mask_Plane& p, int column, int row_from_top) {
  return (p[static_cast<std::size_t>(row_from_top * 4 + column / 16)] >> (15 - column % 16)) & 1u;
}

// The first 256 numbers of the text.
std::vector<std::string> Plane_Tokens(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> out;
  for (std::string tok; out.size() < 256 && in >> tok;) out.push_back(tok);
  return out;
}

}  // namespace

class PlanMaskTest : public Model_Test {};

// A wall from (0, 0) to (10, 0) among columns at (0, 5) and (10, 5):
// W = 10 m, H = 5 m, s = min(56/10, 56/5) = 5.6 pixels per m; centre
// (5, -2.5). The wall lies at column 4 to 60, row value 47 (row 17 from the
// top), the columns at row value 19 (row 45).
TEST_F(PlanMaskTest, WallAndTwoColumns) {
  Add_Wall(1, 0, 0, 10, 0);
  Add_Column(2, 0, 5);
  Add_Column(3, 10, 5);
  ASSERT_EQ(Init_Plan_Mask(0, 10, -5, 0), 1);
  EXPECT_DOUBLE_EQ(Get_Mask_Scale(), 5.6);
  Draw_Mask_Segment(0, 0, 10, 0);
  Draw_Mask_Segment(0, -5, 0, -5);
  Draw_Mask_Segment(10, -5, 10, -5);
  const Mask_Plane& p0 = *Get_Mask_Plane(MASK_PLANE_0);
  EXPECT_EQ(Bits(p0), 57 + 2);
  for (int c = 4; c <= 60; ++c) EXPECT_TRUE(Pixel(p0, c, 17)) << c;
  EXPECT_FALSE(Pixel(p0, 3, 17));
  EXPECT_FALSE(Pixel(p0, 61, 17));
  EXPECT_TRUE(Pixel(p0, 4, 45));
  EXPECT_TRUE(Pixel(p0, 60, 45));
  EXPECT_EQ(p0[17 * 4 + 0], 0x0FFF);
  EXPECT_EQ(p0[17 * 4 + 3], 0xFFF8);
  // Plane 1: one pixel to the upper left: row 16 columns 3 to 60, row 17
  // columns 3 to 59 (and around the columns).
  const Mask_Plane& p1 = *Get_Mask_Plane(MASK_PLANE_1);
  EXPECT_EQ(p1[16 * 4 + 0], 0x1FFF);
  EXPECT_EQ(p1[16 * 4 + 3], 0xFFF8);
  EXPECT_EQ(p1[17 * 4 + 3], 0xFFF0);
  // Plane 2: two pixels to the lower right: rows 18 and 19.
  const Mask_Plane& p2 = *Get_Mask_Plane(MASK_PLANE_2);
  EXPECT_TRUE(Pixel(p2, 6, 19));
  EXPECT_TRUE(Pixel(p2, 62, 19));
  EXPECT_FALSE(Pixel(p2, 63, 19));

  ASSERT_TRUE(Write_Plan_Mask(component_));
  const std::string text = Read_Bytes(component_ + ".msk");
  EXPECT_EQ(text.substr(0, 2), "2\n");
  EXPECT_NE(text.find("\n6\n"), std::string::npos);
  EXPECT_EQ(text.back(), ' ');  // no line end after the last number
  // Bytes exchanged: 0x0FFF is written "ff0f", 0xFFF8 "f8ff", 0x0800 "8".
  const auto t0 = Plane_Tokens(text.substr(text.find("\n0\n") + 3));
  ASSERT_EQ(t0.size(), 256u);
  EXPECT_EQ(t0[17 * 4 + 0], "ff0f");
  EXPECT_EQ(t0[17 * 4 + 1], "ffff");
  EXPECT_EQ(t0[17 * 4 + 3], "f8ff");
  EXPECT_EQ(t0[45 * 4 + 0], "8");
  EXPECT_EQ(t0[45 * 4 + 3], "800");
  EXPECT_EQ(t0[0], "0");
  EXPECT_EQ(Get_Mask_Plane(0), nullptr);  // freed by the writer
}

TEST_F(PlanMaskTest, SavePathWritesTheSamePicture) {
  Add_Wall(1, 0, 0, 10, 0);
  Add_Column(2, 0, 5);
  Add_Column(3, 10, 5);
  Write_Model_Plan_Mask(component_);
  const std::string from_model = Read_Bytes(component_ + ".msk");
  ASSERT_EQ(Init_Plan_Mask(0, 10, -5, 0), 1);
  Draw_Mask_Segment(0, 0, 10, 0);
  Draw_Mask_Segment(0, -5, 0, -5);
  Draw_Mask_Segment(10, -5, 10, -5);
  EXPECT_EQ(from_model, Format_Plan_Mask());
  Write_Plan_Mask(dir_ + "/x");
}

TEST_F(PlanMaskTest, TwoElementsWriteNoPicture) {
  Add_Wall(1, 0, 0, 10, 0);
  Add_Column(2, 0, 5);
  kuvo_test::Write_Bytes(component_ + ".msk", "alt");
  Write_Model_Plan_Mask(component_);
  EXPECT_EQ(Read_Bytes(component_ + ".msk"), "alt");
}

TEST_F(PlanMaskTest, SamePixelStampsTheBrushOnce) {
  ASSERT_EQ(Init_Plan_Mask(0, 10, -10, 0), 1);
  Draw_Mask_Segment(5, -5, 5.01, -4.99);  // both ends on pixel (32, 33)
  EXPECT_EQ(Bits(*Get_Mask_Plane(MASK_PLANE_0)), 1);
  EXPECT_EQ(Bits(*Get_Mask_Plane(MASK_PLANE_2)), 3);
  EXPECT_EQ(Bits(*Get_Mask_Plane(MASK_PLANE_6)), 3);
  EXPECT_EQ(Bits(*Get_Mask_Plane(MASK_PLANE_1)), 3);
  EXPECT_TRUE(Pixel(*Get_Mask_Plane(MASK_PLANE_0), 32, 31));
  Write_Plan_Mask(dir_ + "/x");
}

TEST_F(PlanMaskTest, LineParallelToXAndPixelsOutsideThePicture) {
  ASSERT_EQ(Init_Plan_Mask(0, 10, 0, 0), 1);  // H becomes 0.001
  EXPECT_DOUBLE_EQ(Get_Mask_Scale(), 5.6);
  const struct {
    int c, r;
  } outside[] = {{64, 10}, {-1, 10}, {10, 0}, {10, 65}, {63, 64}};
  for (const auto& p : outside) Set_Mask_Pixel(p.c, p.r, MASK_PLANE_0);
  EXPECT_EQ(Bits(*Get_Mask_Plane(MASK_PLANE_0)), 1);  // only (63, 64): row 0
  EXPECT_TRUE(Pixel(*Get_Mask_Plane(MASK_PLANE_0), 63, 0));
  // A brush at the right border loses the pixels beyond it.
  ASSERT_EQ(Init_Plan_Mask(0, 1, 0, 1), 1);  // s = 56
  Draw_Mask_Segment(0.5 + 31.5 / 56.0, 0.5, 0.5 + 31.5 / 56.0, 0.5);  // column 63
  EXPECT_EQ(Bits(*Get_Mask_Plane(MASK_PLANE_2)), 0);
  EXPECT_EQ(Bits(*Get_Mask_Plane(MASK_PLANE_0)), 1);
  Write_Plan_Mask(dir_ + "/x");
}
