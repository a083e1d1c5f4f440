// Special sections: polygons and drawing, the overall outline, the section
// prism of the 3D scene, and the section source record.
//
// Hand values:
//   plate 10 x 1 cm (one line from (0, 0) to (10, 0), t = 1): the outline is
//   the rectangle −5 ... 5 by −0.5 ... 0.5 about the centroid, area 10 cm².
//   With end cuts rotated by 45° at both ends the two end faces run at 45°,
//   the area stays 10 cm² (parallelogram of the same base and height).
//   Square ring of four lines on the mid-line square 10 x 10, t = 1: outer
//   11 x 11 = 121, hole 9 x 9 = 81, net area 40 cm².
//   Circle d = 2: area 0.785398·4 = 3.14159 cm² (not the polygon's).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "profil_fixture.h"
#include "steel/profil_quelle.h"
#include "steel/sonder.h"
#include "steel/sonder_outline.h"

namespace kuvo::test {
namespace {

Sonderquerschnitt* Plate(double rot = 0.0) {
  Sonderquerschnitt* s = Create_Sonderquerschnitt(2, 1);
  Set_Sonderquerschnitt_Knoten(s, 0, 0, 0);
  Set_Sonderquerschnitt_Knoten(s, 1, 10, 0);
  Set_Sonderquerschnitt_Linie(s, 0, 0, 1, 0, 1, 1, rot, rot, 0, 0, 0, 0);
  return s;
}

Sonderquerschnitt* Ring() {
  Sonderquerschnitt* s = Create_Sonderquerschnitt(4, 4);
  const double p[4][2] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
  for (int i = 0; i < 4; ++i) Set_Sonderquerschnitt_Knoten(s, i, p[i][0], p[i][1]);
  for (int j = 0; j < 4; ++j) Set_Sonderquerschnitt_Linie(s, j, j, (j + 1) % 4, 0, 1, 1, 0, 0, 0, 0, 0, 0);
  return s;
}

double Shoelace(const Overall_Outline& o, int part, int edge) {
  const int n = Get_Outline_Point_Count(o, part, edge);
  double a = 0;
  for (int k = 0; k < n; ++k) {
    double x0, y0, x1, y1;
    Get_Outline_Point(o, part, edge, k, &x0, &y0, nullptr);
    Get_Outline_Point(o, part, edge, k + 1, &x1, &y1, nullptr);
    a += 0.5 * (x0 * y1 - y0 * x1);
  }
  return a;
}

TEST(Sonder_Outline, PlateIsOneRectangle) {
  Overall_Outline o;
  Sonderquerschnitt* s = Plate();
  ASSERT_EQ(Create_OverAll_Outline(s, 0, o), 1);
  EXPECT_EQ(Get_Outline_Hole_Count(o, 0), 0);
  EXPECT_EQ(Get_Outline_Point_Count(o, 0, 0), 4);
  EXPECT_NEAR(Get_Outline_Area(o), 10.0, 1e-9);
  for (int k = 0; k < 4; ++k) {
    double x, y;
    ASSERT_EQ(Get_Outline_Point(o, 0, 0, k, &x, &y, nullptr), 1);
    EXPECT_NEAR(std::fabs(x), 5.0, 1e-9);
    EXPECT_NEAR(std::fabs(y), 0.5, 1e-9);
  }
  EXPECT_EQ(Get_Outline_Point(o, 0, 1, 0, nullptr, nullptr, nullptr), 0);
  EXPECT_EQ(Get_Outline_Point_Count(o, 1, 0), 0);
  Free_Sonderquerschnitt(s);
  // end cuts at 45°: the end faces are slanted, the area stays
  s = Plate(45.0);
  ASSERT_EQ(Create_OverAll_Outline(s, 0, o), 1);
  EXPECT_NEAR(Get_Outline_Area(o), 10.0, 1e-6);
  double x0, y0, x1, y1;
  Get_Outline_Point(o, 0, 0, 0, &x0, &y0, nullptr);
  Get_Outline_Point(o, 0, 0, 3, &x1, &y1, nullptr);
  EXPECT_GT(std::fabs(std::fabs(x0) - 5.0) + std::fabs(std::fabs(x1) - 5.0), 0.4);
  Free_Sonderquerschnitt(s);
  Free_OverAll_Outline(o);
  EXPECT_EQ(Get_Outline_Part_Count(o), 0);
}

TEST(Sonder_Outline, RingHasOneHoleAndNetArea) {
  Overall_Outline o;
  Sonderquerschnitt* s = Ring();
  ASSERT_EQ(Create_OverAll_Outline(s, 0, o), 1);
  EXPECT_EQ(Get_Outline_Hole_Count(o, 0), 1);
  EXPECT_NEAR(Get_Outline_Part_Area(o, 0), 40.0, 1e-6);
  EXPECT_NEAR(Shoelace(o, 0, 0), 121.0, 1e-6);
  EXPECT_NEAR(Shoelace(o, 0, 1), -81.0, 1e-6);
  Free_Sonderquerschnitt(s);
}

TEST(Sonder_Outline, TwoPlatesTwoParts) {
  Overall_Outline o;
  Sonderquerschnitt* s = Create_Sonderquerschnitt(4, 2);
  Set_Sonderquerschnitt_Knoten(s, 0, 0, 0);
  Set_Sonderquerschnitt_Knoten(s, 1, 10, 0);
  Set_Sonderquerschnitt_Knoten(s, 2, 0, 5);
  Set_Sonderquerschnitt_Knoten(s, 3, 10, 5);
  Set_Sonderquerschnitt_Linie(s, 0, 0, 1, 0, 1, 1, 0, 0, 0, 0, 0, 0);
  Set_Sonderquerschnitt_Linie(s, 1, 2, 3, 0, 1, 1, 0, 0, 0, 0, 0, 0);
  EXPECT_EQ(Create_OverAll_Outline(s, 0, o), 2);
  EXPECT_NEAR(Get_Outline_Area(o), 20.0, 1e-6);
  Free_Sonderquerschnitt(s);
  EXPECT_EQ(Create_OverAll_Outline(nullptr, 0, o), 0);
}

TEST(Sonder_Outline, CircleModes) {
  Overall_Outline o;
  Create_Circle_Outline(2.0, 0, o);
  EXPECT_EQ(Get_Outline_Point_Count(o, 0, 0), 24);
  EXPECT_NEAR(Get_Outline_Area(o), 0.785398 * 4.0, 1e-12);
  Create_Circle_Outline(2.0, 1, o);
  EXPECT_EQ(Get_Outline_Point_Count(o, 0, 0), 60);
  Create_Circle_Outline(2.0, 2, o);
  EXPECT_EQ(Get_Outline_Point_Count(o, 0, 0), 2);
  double s = 0;
  Get_Outline_Point(o, 0, 0, 0, nullptr, nullptr, &s);
  EXPECT_EQ(s, -1.0);
  // two half circles bulging outwards: the arc areas add to the circle
  EXPECT_NEAR(2 * Calc_Arc_Segment_Area(1, 0, -1, 0, -1.0), M_PI, 1e-8);
  Free_OverAll_Outline(o);
}

// Two outlines held at once keep their own parts: the plate 10 × 1 cm
// (A = 10 cm², corners at x = ±5, y = ±0.5) and the round bar d = 2 cm
// (A = 0.785398 · 2² = 3.14159 cm², 24 chords), made one after the other;
// emptying one leaves the other.
TEST(Sonder_Outline, TwoOutlinesAreIndependent) {
  Sonderquerschnitt* s = Plate();
  Overall_Outline platte, stab;
  ASSERT_EQ(Create_OverAll_Outline(s, 0, platte), 1);
  Create_Circle_Outline(2.0, 0, stab);
  EXPECT_NEAR(Get_Outline_Area(platte), 10.0, 1e-9);
  EXPECT_EQ(Get_Outline_Point_Count(platte, 0, 0), 4);
  EXPECT_NEAR(Get_Outline_Area(stab), 3.141592, 1e-6);
  EXPECT_EQ(Get_Outline_Point_Count(stab, 0, 0), 24);
  double x = 0, y = 0;
  ASSERT_EQ(Get_Outline_Point(platte, 0, 0, 0, &x, &y, nullptr), 1);
  EXPECT_NEAR(std::fabs(x), 5.0, 1e-9);
  EXPECT_NEAR(std::fabs(y), 0.5, 1e-9);
  Free_OverAll_Outline(stab);
  EXPECT_EQ(Get_Outline_Part_Count(stab), 0);
  EXPECT_EQ(Get_Outline_Part_Count(platte), 1);
  EXPECT_NEAR(Get_Outline_Area(platte), 10.0, 1e-9);
  Free_Sonderquerschnitt(s);
}

// A circular tube of two half-circle lines: in mode 2 each long face keeps
// its arcs as rises, in mode 0 every arc is chords.
TEST(Sonder_Outline, TubeArcsInMode2) {
  Overall_Outline o;
  NewProfilData r{};
  r.type_letter = 'K';
  r.values[0] = 10.0f;
  r.values[2] = 1.0f;
  Sonderquerschnitt* s = Create_Profil_Sonderquerschnitt(&r);
  ASSERT_EQ(Create_OverAll_Outline(s, 2, o), 1);
  EXPECT_EQ(Get_Outline_Hole_Count(o, 0), 1);
  int rises = 0;
  for (int k = 0; k < Get_Outline_Point_Count(o, 0, 0); ++k) {
    double rise = 0;
    Get_Outline_Point(o, 0, 0, k, nullptr, nullptr, &rise);
    if (rise != 0.0) ++rises;
  }
  EXPECT_EQ(rises, 6);  // three arcs per long face
  // tube D 10, t 1: π/4 (10² − 8²) = 28.27 cm²
  EXPECT_NEAR(Get_Outline_Part_Area(o, 0), M_PI / 4 * (100 - 64), 0.05);
  ASSERT_EQ(Create_OverAll_Outline(s, 0, o), 1);
  for (int k = 0; k < Get_Outline_Point_Count(o, 0, 0); ++k) {
    double rise = 1;
    Get_Outline_Point(o, 0, 0, k, nullptr, nullptr, &rise);
    EXPECT_EQ(rise, 0.0);
  }
  Free_Sonderquerschnitt(s);
}

TEST(Sonder_Outline, PointInOutline) {
  const std::vector<Outline_Point> square = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, 0}};
  EXPECT_EQ(Is_Point_in_Outline(0.5, 0.5, square), 1);
  EXPECT_EQ(Is_Point_in_Outline(1.5, 0.5, square), 0);
  EXPECT_EQ(Is_Point_in_Outline(1.0005, 1.0, square), 0);  // on a corner
}

// A node where three lines meet with one line doubled: the walk cannot
// close every chain but ends.
TEST(Sonder_Outline, UnorderableNodeEnds) {
  Overall_Outline o;
  Sonderquerschnitt* s = Create_Sonderquerschnitt(2, 2);
  Set_Sonderquerschnitt_Knoten(s, 0, 0, 0);
  Set_Sonderquerschnitt_Knoten(s, 1, 10, 0);
  Set_Sonderquerschnitt_Linie(s, 0, 0, 1, 0, 1, 1, 0, 0, 0, 0, 0, 0);
  Set_Sonderquerschnitt_Linie(s, 1, 0, 1, 0, 1, 1, 0, 0, 0, 0, 0, 0);
  Create_OverAll_Outline(s, 0, o);  // must return
  Free_Sonderquerschnitt(s);
  Free_OverAll_Outline(o);
}

// ---------------------------------------------------------------------------
// Drawing

std::string Draw(Sonderquerschnitt* s) {
  char buffer[8192] = {};
  FILE* f = fmemopen(buffer, sizeof buffer, "w");
  Draw_Sonderquerschnitt(f, s, 0, 0, 100, 100);
  std::fclose(f);
  return buffer;
}

int Count(const std::string& text, const std::string& what) {
  int n = 0;
  for (std::size_t p = text.find(what); p != std::string::npos; p = text.find(what, p + 1)) ++n;
  return n;
}

TEST(Sonder_Draw, PlateFilledAndOutlined) {
  Sonderquerschnitt* s = Plate();
  const std::string out = Draw(s);
  EXPECT_EQ(out.rfind("  4 2\n 20 0\n 61\n 50 79 133 162\n 59\n 20 33\n 60\n 18 ", 0), 0u);
  // the rectangle's polygon: both nodes and the four corners; every side drawn
  EXPECT_EQ(s->lines[0]->polygon_count, 6);
  EXPECT_EQ(Count(out, "\n1 "), 6);
  Free_Sonderquerschnitt(s);
}

TEST(Sonder_Draw, JoinedPlatesLeaveTheSeam) {
  Sonderquerschnitt* s = Create_Sonderquerschnitt(3, 2);
  Set_Sonderquerschnitt_Knoten(s, 0, 0, 0);
  Set_Sonderquerschnitt_Knoten(s, 1, 10, 0);
  Set_Sonderquerschnitt_Knoten(s, 2, 20, 0);
  Set_Sonderquerschnitt_Linie(s, 0, 0, 1, 0, 1, 1, 0, 0, 0, 0, 0, 0);
  Set_Sonderquerschnitt_Linie(s, 1, 1, 2, 0, 1, 1, 0, 0, 0, 0, 0, 0);
  const std::string out = Draw(s);
  EXPECT_EQ(Count(out, " 18 "), 2);
  // 2 x 6 sides less the two end-face sides of each plate at the shared node
  EXPECT_EQ(Count(out, "\n1 "), 8);
  Free_Sonderquerschnitt(s);
  Sonderquerschnitt* flat = Create_Sonderquerschnitt(2, 0);
  EXPECT_EQ(Draw(flat), "");
  Free_Sonderquerschnitt(flat);
}

// ---------------------------------------------------------------------------
// Prism

struct Prism {
  int side_faces = 0;
  std::vector<int> caps;
  std::vector<int> flags;
  double max_normal_error = 0;
};

Prism Read_Prism(const std::string& text) {
  Prism p;
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t e; (e = text.find('\n', start)) != std::string::npos; start = e + 1)
    lines.push_back(text.substr(start, e - start));
  auto check = [&](double x, double y, double z) {
    const double n = std::sqrt(x * x + y * y + z * z);
    if (n > 0) p.max_normal_error = std::max(p.max_normal_error, std::fabs(n - 1.0));
  };
  for (std::size_t i = 0; i < lines.size();) {
    int a = 0, b = 0, c = 0;
    std::sscanf(lines[i].c_str(), "%d %d %d", &a, &b, &c);
    double nx, ny, nz;
    std::sscanf(lines[i + 1].c_str(), "%lf %lf %lf", &nx, &ny, &nz);
    check(nx, ny, nz);
    if (c == 1) ++p.side_faces;
    else p.caps.push_back(a);
    for (int k = 0; k < a; ++k) {
      int flag;
      double v[6];
      std::sscanf(lines[i + 2 + k].c_str(), " %d %lf %lf %lf %lf %lf %lf", &flag, v, v + 1, v + 2, v + 3, v + 4, v + 5);
      if (c == 0) p.flags.push_back(flag);
      check(v[3], v[4], v[5]);
    }
    i += 2 + a;
  }
  return p;
}

const double kA[3] = {0, 0, 0}, kB[3] = {0, 0, 3};
const double kM[9] = {0, 0, 1, 1, 0, 0, 0, 1, 0};  // member axis z, section y along x, z along y

std::string Write(Sonderquerschnitt* s, Overall_Outline& o) {
  char buffer[1 << 16] = {};
  FILE* f = fmemopen(buffer, sizeof buffer, "w");
  Write_Foto_Querschnitt(s, o, f, 1, 0, kA, kB, kM);
  std::fclose(f);
  return buffer;
}

TEST(Sonder_Prism, TubeCapsCarryTheBridge) {
  Overall_Outline o;
  NewProfilData r{};
  r.type_letter = 'R';
  r.values[0] = 10.0f;
  r.values[1] = 10.0f;
  r.values[2] = 1.0f;
  Sonderquerschnitt* s = Create_Profil_Sonderquerschnitt(&r);
  ASSERT_EQ(Create_OverAll_Outline(s, 0, o), 1);
  const int n0 = Get_Outline_Point_Count(o, 0, 0), n1 = Get_Outline_Point_Count(o, 0, 1);
  const Prism p = Read_Prism(Write(s, o));
  EXPECT_EQ(p.side_faces, n0 + n1);
  ASSERT_EQ(p.caps.size(), 2u);
  EXPECT_EQ(p.caps[0], n0 + 1 + n1 + 2);
  EXPECT_EQ(p.flags[static_cast<std::size_t>(n0 + 1)], 999);  // first point of the hole
  EXPECT_EQ(p.flags[static_cast<std::size_t>(n0 + n1 + 2)], 999);  // the return corner
  EXPECT_LT(p.max_normal_error, 1e-4);
  Free_Sonderquerschnitt(s);
  EXPECT_EQ(Get_Outline_Part_Count(o), 0);  // freed after writing
}

TEST(Sonder_Prism, RoundBarAndPlate) {
  Overall_Outline o;
  Create_Circle_Outline(2.0, 0, o);
  const Prism bar = Read_Prism(Write(nullptr, o));
  EXPECT_EQ(bar.side_faces, 24);
  ASSERT_EQ(bar.caps.size(), 2u);
  EXPECT_EQ(bar.caps[0], 24);
  EXPECT_EQ(bar.caps[1], 24);
  EXPECT_LT(bar.max_normal_error, 1e-4);
  for (int f : bar.flags) EXPECT_EQ(f, 1);
  EXPECT_EQ(Write(nullptr, o), "");  // no outline left
}

// ---------------------------------------------------------------------------
// Section source record

using Profil_Quelle_Test = Profil_Test;

TEST_F(Profil_Quelle_Test, PresetIsIPE300) {
  Profil_Quelle q;
  ASSERT_EQ(Init_Profil_Quelle(&q), 1);
  EXPECT_EQ(q.database_number, 311);
  EXPECT_EQ(q.thirteenth, 7319);
  Profil_Satz_Kopf s{};
  float d[8] = {};
  char key[41];
  ASSERT_EQ(Get_Profil_Beschreibung(&q, 0.0, &s, d, key, nullptr), 1);
  EXPECT_EQ(std::string(key), "    IPE300" + std::string(29, ' '));
  EXPECT_EQ(s.profile_type, 0);
  EXPECT_EQ(s.database_number, 311);
  EXPECT_EQ(s.material, 5);
  ASSERT_EQ(Update_Profil_Quelle(Bib(), &q), 1);
  EXPECT_GT(q.database_number, 0);
  EXPECT_NEAR(q.A[0], 30.0, 1e-5);
  EXPECT_NEAR(q.A[6], 0.71, 1e-5);
  EXPECT_EQ(q.B[5], q.A[5]);
  EXPECT_EQ(Init_Profil_Quelle(nullptr), 0);
}

int g_plav_position = 0;
int Position(const void*) { return g_plav_position; }

TEST_F(Profil_Quelle_Test, PlavLinkAndRoundBar) {
  Profil_Quelle q;
  Init_Profil_Quelle(&q);
  q.shape = kQuelle_PLAV;
  int import = 0;
  q.plav = &import;
  Profil_Satz_Kopf s{};
  float d[8] = {};
  char key[41];
  g_plav_position = 0;
  EXPECT_EQ(Get_Profil_Beschreibung(&q, 0.0, &s, d, key, &Position), 0);
  g_plav_position = 3;
  ASSERT_EQ(Get_Profil_Beschreibung(&q, 0.0, &s, d, key, &Position), 1);
  EXPECT_STREQ(key, "    #Q000003");
  EXPECT_EQ(s.profile_type, 99);
  q.shape = kQuelle_Rundstahl;
  q.parametric = 1;
  q.A[0] = 2.5;
  d[1] = 7.0f;
  ASSERT_EQ(Get_Profil_Beschreibung(&q, 0.0, &s, d, key, nullptr), 1);
  EXPECT_EQ(s.profile_type, 12);
  EXPECT_FLOAT_EQ(d[0], 2.5f);
  EXPECT_EQ(d[1], 0.0f);
}

TEST_F(Profil_Quelle_Test, FlatBarSwapsWidthAndThickness) {
  const float v[4] = {1.0f, 10.0f, 3.0f, 4.0f};
  double o[10];
  Get_Profil_Umriss_Masse("FL100X10", 1, v, o);
  EXPECT_EQ(o[1], 3.0);
  EXPECT_EQ(o[2], 10.0);
  Get_Profil_Umriss_Masse("Z100", 1, v, o);
  EXPECT_EQ(o[1], (10.0 + 3.0) / 2);
  Get_Profil_Umriss_Masse("X", 0, v, o);
  EXPECT_EQ(o[0], 20.0);
  EXPECT_EQ(o[6], 2.0);
}

}  // namespace
}  // namespace kuvo::test
