// Outline rings of the cross-sections for the 3D scene.
#include <gtest/gtest.h>

#include <cmath>

#include "steel_sonder_fixture.h"
#include "walltypes/steel/qlist_umriss.h"

namespace kuvo {
namespace {

using Umriss = test::Sonder_Test;

struct Punkt {
  int flag = 9;
  double P[3] = {}, N[3] = {};
};
Punkt Hole(int index, int ring, int point) {
  Punkt p;
  EXPECT_EQ(Get_QList_Outline_Point(index, ring, point, &p.flag, p.P, p.N), 1) << index << " " << ring << " " << point;
  return p;
}

// IPE400 (h 40, b 18, t 1.35, s 0.86): 12 segments, point 12 repeats
// point 0; the corner (b/2, -h/2) is convex with the normal (1, -1)/√2,
// the root (s/2, -h/2 + t) concave with (1, 1)/√2.
TEST_F(Umriss, DoubleTOfTheDefaultEntry) {
  ASSERT_EQ(Get_QList_Outline_RingCount(0), 1);
  ASSERT_EQ(Get_QList_Outline_PointCount(0, 0), 12);
  const Punkt p0 = Hole(0, 0, 0), p12 = Hole(0, 0, 12), p2 = Hole(0, 0, 2);
  EXPECT_DOUBLE_EQ(p0.P[1], 9.0);
  EXPECT_DOUBLE_EQ(p0.P[2], -20.0);
  EXPECT_DOUBLE_EQ(p12.P[1], p0.P[1]);
  EXPECT_DOUBLE_EQ(p12.P[2], p0.P[2]);
  EXPECT_EQ(p0.flag, 1);
  EXPECT_NEAR(p0.N[1], 1 / std::sqrt(2.0), 1e-12);
  EXPECT_NEAR(p0.N[2], -1 / std::sqrt(2.0), 1e-12);
  EXPECT_EQ(p2.flag, -1);
  EXPECT_DOUBLE_EQ(p2.P[1], 0.43);
  EXPECT_DOUBLE_EQ(p2.P[2], -20.0 + 1.35);
  EXPECT_NEAR(p2.N[1], 1 / std::sqrt(2.0), 1e-12);
  EXPECT_NEAR(p2.N[2], 1 / std::sqrt(2.0), 1e-12);
  double N[3];
  ASSERT_EQ(Get_QList_Outline_EdgeNormal(0, 0, 0, N), 1);  // right face of the lower flange
  EXPECT_DOUBLE_EQ(N[1], 1.0);
  EXPECT_DOUBLE_EQ(N[2], 0.0);
  EXPECT_EQ(Get_QList_Outline_EdgeNormal(0, 0, 12, N), 0);
  EXPECT_EQ(Get_QList_Outline_Point(0, 0, 13, nullptr, N, N), 0);
  EXPECT_EQ(Get_QList_Outline_PointCount(0, 1), 0);
  EXPECT_EQ(Get_QList_Outline_RingCount(5), 0);
}

// h 40, b 18, t 0.86, s 1.35:
//   channel: Aw = 40·1.35 = 54, Af = 2·0.86·16.65 = 28.638,
//     e = (28.638·(8.325 + 1.35) + 54·0.675)/82.638 = 3.7939; tips e - b = -14.2061;
//   T: Aw = 39.14·1.35 = 52.839, Af = 15.48,
//     e = (15.48·39.57 + 52.839·19.57)/68.319 = 24.1017; flange face e - h = -15.8983.
TEST_F(Umriss, CentroidsOfChannelAndT) {
  const int u = Add_QList_Standard("U400", 2, 1, 1, 1, 40, 18, 0.86, 1.35);
  const int t = Add_QList_Standard("T400", 3, 1, 1, 1, 40, 18, 0.86, 1.35);
  ASSERT_EQ(Get_QList_Outline_PointCount(u, 0), 8);
  EXPECT_NEAR(Hole(u, 0, 0).P[1], 3.7939, 5e-5);
  EXPECT_NEAR(Hole(u, 0, 2).P[1], -14.2061, 5e-5);
  ASSERT_EQ(Get_QList_Outline_PointCount(t, 0), 8);
  EXPECT_NEAR(Hole(t, 0, 3).P[2], 24.1017, 5e-5);
  EXPECT_NEAR(Hole(t, 0, 0).P[2], -15.8983, 5e-5);
  // Without flange area a channel has no points.
  const int flat = Add_QList_Standard("U0", 2, 1, 1, 1, 40, 1.35, 0.86, 1.35);
  EXPECT_EQ(Get_QList_Outline_PointCount(flat, 0), 0);
}

// Tube h 40, s 1.35: radii 20 and 18.65, 33 points each; the first segment
// normal at 360/64 = 5.625°, inward on the inner ring.
TEST_F(Umriss, TubeRings) {
  const int k = Add_QList_Standard("RO400", 5, 1, 1, 1, 40, 40, 1.35, 1.35);
  ASSERT_EQ(Get_QList_Outline_RingCount(k), 2);
  ASSERT_EQ(Get_QList_Outline_PointCount(k, 0), 32);
  ASSERT_EQ(Get_QList_Outline_PointCount(k, 1), 32);
  EXPECT_DOUBLE_EQ(Hole(k, 0, 0).P[1], 20.0);
  EXPECT_DOUBLE_EQ(Hole(k, 1, 0).P[1], 18.65);
  EXPECT_EQ(Hole(k, 1, 0).flag, 0);
  EXPECT_NEAR(Hole(k, 0, 32).P[1], 20.0, 1e-12);
  double N[3];
  ASSERT_EQ(Get_QList_Outline_EdgeNormal(k, 0, 0, N), 1);
  EXPECT_NEAR(std::atan2(N[2], N[1]) * 180.0 / M_PI, 5.625, 1e-12);
  ASSERT_EQ(Get_QList_Outline_EdgeNormal(k, 1, 0, N), 1);
  EXPECT_NEAR(std::atan2(N[2], N[1]) * 180.0 / M_PI, 5.625 - 180.0, 1e-12);
  // Rectangular hollow section: the inner ring's corners are concave.
  const int r = Add_QList_Standard("RHS", 6, 1, 1, 1, 20, 10, 1.0, 0.5);
  ASSERT_EQ(Get_QList_Outline_PointCount(r, 1), 4);
  const Punkt in = Hole(r, 1, 0);
  EXPECT_EQ(in.flag, -1);
  EXPECT_DOUBLE_EQ(in.P[1], 4.5);
  EXPECT_DOUBLE_EQ(in.P[2], -9.0);
  EXPECT_LT(in.N[1], 0.0);  // into the hole
  EXPECT_GT(in.N[2], 0.0);
}

TEST_F(Umriss, BarShapesAndOtherShapes) {
  Set_Foto_Ersatzstab(0, 0, 0, 0);
  EXPECT_EQ(Get_QList_Outline_RingCount(-1), 1);
  EXPECT_EQ(Get_QList_Outline_PointCount(-1, 0), 0);
  Set_Foto_Ersatzstab(1, 3.0, 0, 0);
  EXPECT_EQ(Get_QList_Outline_PointCount(-1, 0), 32);
  EXPECT_DOUBLE_EQ(Hole(-1, 0, 0).P[1], 1.5);
  Set_Foto_Ersatzstab(2, 0, 9.0, 0.8);
  EXPECT_EQ(Get_QList_Outline_PointCount(-1, 0), 4);
  EXPECT_DOUBLE_EQ(Hole(-1, 0, 1).P[2], 4.5);
  const int other = Add_QList_Standard("X", 0, 1, 1, 1, 10, 10, 1, 1);
  EXPECT_EQ(Get_QList_Outline_RingCount(other), 0);
}

// Imported T: one ring per line, a plate around the line's axis with the
// nodes shifted by the centroid (0, 3). Line 3 (web) from node 3 (0, -3) to
// node 4 (0, 7), 1.5 cm: direction (0, 1), w 0.75: point 0 (0.75, -3),
// point 2 (-0.75, 7). A thick-walled section has no ring; point counts
// asked before the ring count answer 0.
TEST_F(Umriss, ImportedThinWalledLines) {
  const int i = Add_QList_Import(Neu(1, test::kT_Name, test::T_Antwort()));
  const int r = Add_QList_Import(Neu(2, test::kRechteck_Name, test::Rechteck_Antwort()));
  EXPECT_EQ(Get_QList_Outline_PointCount(i, 2), 0);
  ASSERT_EQ(Get_QList_Outline_RingCount(i), 3);
  ASSERT_EQ(Get_QList_Outline_PointCount(i, 2), 4);
  const Punkt p0 = Hole(i, 2, 0), p2 = Hole(i, 2, 2), p4 = Hole(i, 2, 4);
  EXPECT_DOUBLE_EQ(p0.P[1], 0.75);
  EXPECT_DOUBLE_EQ(p0.P[2], -3.0);
  EXPECT_DOUBLE_EQ(p2.P[1], -0.75);
  EXPECT_DOUBLE_EQ(p2.P[2], 7.0);
  EXPECT_DOUBLE_EQ(p4.P[1], p0.P[1]);
  EXPECT_NEAR(p0.N[1], 1 / std::sqrt(2.0), 1e-12);
  EXPECT_NEAR(p0.N[2], -1 / std::sqrt(2.0), 1e-12);
  double N[3];
  ASSERT_EQ(Get_QList_Outline_EdgeNormal(i, 2, 1, N), 1);  // the end face
  EXPECT_DOUBLE_EQ(N[1], 0.0);
  EXPECT_DOUBLE_EQ(N[2], 1.0);
  EXPECT_EQ(Get_QList_Outline_RingCount(r), 0);
  EXPECT_EQ(Get_QList_Outline_PointCount(i, 2), 0);  // the thick one replaced the cache
}

// A section being deleted leaves the cache: a later section at the same
// address must be read anew, so its point counts answer 0 again until its
// ring count is asked.
TEST_F(Umriss, ForgottenSectionLeavesTheCache) {
  Sonderquerschnitt_Import* rec = Neu(1, test::kT_Name, test::T_Antwort());
  const int i = Add_QList_Import(rec);
  ASSERT_EQ(Get_QList_Outline_RingCount(i), 3);
  ASSERT_EQ(Get_QList_Outline_PointCount(i, 0), 4);
  Forget_Sonderquerschnitt_Lines(rec);
  EXPECT_EQ(Get_Sonderquerschnitt_PointCount(rec, 0), 0);
  EXPECT_EQ(Load_Sonderquerschnitt_Lines(rec), 3);
  EXPECT_EQ(Get_Sonderquerschnitt_PointCount(rec, 0), 4);
}

}  // namespace
}  // namespace kuvo
