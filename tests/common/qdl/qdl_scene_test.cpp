#include "common/qdl/qdl_scene.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "common/qdl/qdl_test_util.h"

namespace kuvo {
namespace {

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string l; std::getline(in, l);) out.push_back(l);
  return out;
}

TEST(FotoScene, LineCountsOfThePrimitives) {
  struct Case {
    const char* what;
    void (*write)(FILE*);
    std::size_t lines;
  } cases[] = {
      {"cylinder", [](FILE* f) { Write_Foto_Cylinder(f, 0, 0, 2, 0, 0.15, 1); }, 32 * 6 + 2 * 34},
      {"cylinder r=0", [](FILE* f) { Write_Foto_Cylinder(f, 0, 0, 2, 0, 0.0, 1); }, 0},
      {"box with caps", [](FILE* f) { Write_Foto_Box(f, 0, 0, 3, 0, 0.2, 0.2, 1, 0, 1, 2); }, 36},
      {"box without caps", [](FILE* f) { Write_Foto_Box(f, 0, 0, 3, 0, 0.06, 0.12, 0.6, 0.8, 0, 2); }, 24},
      {"prism", [](FILE* f) { Write_Foto_Prism(f, 0, 0, 1.5, 4, 3, 3, 0.24, 3); }, 36},
      {"prism of length 0", [](FILE* f) { Write_Foto_Prism(f, 1, 1, 1.5, 1, 1, 3, 0.24, 3); }, 0},
  };
  for (const auto& c : cases) {
    test::Capture cap;
    c.write(cap.file());
    EXPECT_EQ(Lines(cap.text()).size(), c.lines) << c.what;
  }
}

TEST(FotoScene, BoxFacesAndEdgeVectors) {
  // Length 2 along x, width 1, from z 0 to 3: P1 (-1, 0.5), P2 (-1, -0.5),
  // P3 (1, -0.5), P4 (1, 0.5); u = (1, 0), n = (0, 1).
  test::Capture cap;
  Write_Foto_Box(cap.file(), 0, 0, 3, 0, 2, 1, 1, 0, 1, 7);
  const auto l = Lines(cap.text());
  ASSERT_EQ(l.size(), 36u);
  const std::vector<std::string> first_face = {
      " 4 7 1",
      " 0.000000 1.000000 0.000000",
      " 1 -1.000000 0.500000 3.000000 0.000000 1.000000 1.000000",   // P1 top, (n, 1)
      " 1 1.000000 0.500000 3.000000 0.700000 0.700000 0.000000",    // P4 top, 0.7(u+n)
      " 1 1.000000 0.500000 0.000000 0.000000 1.000000 -1.000000",   // P4 bottom, (n, -1)
      " 1 -1.000000 0.500000 0.000000 -0.700000 0.700000 0.000000",  // P1 bottom, 0.7(n-u)
  };
  EXPECT_EQ(std::vector<std::string>(l.begin(), l.begin() + 6), first_face);
  const std::vector<std::string> top = {
      " 4 7 0",
      " 0.000000 0.000000 1.000000",
      " 1 -1.000000 0.500000 3.000000 -0.700000 0.000000 0.700000",
      " 1 -1.000000 -0.500000 3.000000 0.000000 -0.700000 0.700000",
      " 1 1.000000 -0.500000 3.000000 0.700000 0.000000 0.700000",
      " 1 1.000000 0.500000 3.000000 0.000000 0.700000 0.700000",
  };
  EXPECT_EQ(std::vector<std::string>(l.end() - 6, l.end()), top);
}

TEST(FotoScene, CylinderMantleAndPrismBottom) {
  test::Capture cyl;
  Write_Foto_Cylinder(cyl.file(), 0, 0, 2, 0, 1, 5);
  const auto c = Lines(cyl.text());
  // First mantle face: normal at the mid angle pi/32; corners p0 and p1
  // (angle pi/16) at the top.
  EXPECT_EQ(c[0], " 4 5 1");
  EXPECT_EQ(c[1], " 0.995185 0.098017 0.000000");
  EXPECT_EQ(c[2], " 1 1.000000 0.000000 2.000000 0.995185 0.098017 1.000000");
  EXPECT_EQ(c[3], " 0 0.980785 0.195090 2.000000 0.000000 0.000000 0.000000");
  EXPECT_EQ(c[4], " 1 0.980785 0.195090 0.000000 0.995185 0.098017 -1.000000");
  EXPECT_EQ(c[192], " 32 5 0");  // bottom cap after 32 faces of 6 lines
  EXPECT_EQ(c[193], " 0.000000 0.000000 -1.000000");

  // Wall from (0, 0) to (2, 0), 0.2 thick, 3 high about z 1.5.
  test::Capture pr;
  Write_Foto_Prism(pr.file(), 0, 0, 1.5, 2, 0, 3, 0.2, 3);
  const auto p = Lines(pr.text());
  const std::vector<std::string> bottom = {
      " 4 3 1",
      " 0.0 0.0 -1.0",
      " 1 0.000000 0.100000 0.000000 -1.000000 0.000000 -1.000000",  // Q1 (-u, -1)
      " 1 0.000000 -0.100000 0.000000 0.000000 -1.000000 -1.000000",  // Q2 (-n, -1)
      " 1 2.000000 -0.100000 0.000000 1.000000 0.000000 -1.000000",   // Q3 (u, -1)
      " 1 2.000000 0.100000 0.000000 0.000000 1.000000 -1.000000",    // Q4 (n, -1)
  };
  EXPECT_EQ(std::vector<std::string>(p.begin(), p.begin() + 6), bottom);
  EXPECT_EQ(p[12], " 4 3 1");
  EXPECT_EQ(p[13], " 0.0 0.0 1.0");  // the top is the third face
}

}  // namespace
}  // namespace kuvo
