#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "dwqb_fixture.h"
#include "thinwalled/dwqb.h"

namespace kuvo {
namespace {

const double kPi = 4.0 * std::atan(1.0);

// ---------------------------------------------------------------------------
// Gauss mean values

void Constant_One(double, double* v, int count, void*) {
  for (int j = 0; j < count; ++j) v[j] = 1.0;
}
void Powers(double x, double* v, int count, void*) {
  // v = (x^2, x^4, x^8)
  v[0] = x * x;
  v[1] = v[0] * v[0];
  v[2] = v[1] * v[1];
}

TEST(DwqbGauss, MeanOfOneIsOneWithAnyNumberOfIntervals) {
  for (int n : {-3, 0, 1, 2, 4}) {
    double result[2], buffer[2];
    Integrate_Gauss5(result, 2, n, Constant_One, nullptr, buffer);
    EXPECT_NEAR(result[0], 1.0, 1e-14) << n;  // the mean, not the integral 2
    EXPECT_NEAR(result[1], 1.0, 1e-14) << n;
  }
}

// Means over -1..1: x^2 -> (2/3)/2 = 1/3, x^4 -> 1/5, x^8 -> 1/9. Five
// points integrate degree 9 exactly on every sub-interval.
TEST(DwqbGauss, MeansOfPowersByHand) {
  for (int n : {1, 3}) {
    double result[3], buffer[3];
    Integrate_Gauss5(result, 3, n, Powers, nullptr, buffer);
    EXPECT_NEAR(result[0], 1.0 / 3.0, 1e-14);
    EXPECT_NEAR(result[1], 1.0 / 5.0, 1e-14);
    EXPECT_NEAR(result[2], 1.0 / 9.0, 1e-13);
  }
}

// ---------------------------------------------------------------------------
// Binomial rows and triangle moments

TEST(DwqbBinomial, RowsArePascalsAboveFive) {
  const std::vector<std::vector<double>> rows = {
      {1},
      {1, 5, 10, 10, 5, 1},
      {1, 6, 15, 20, 15, 6, 1},
      {1, 7, 21, 35, 35, 21, 7, 1},
      {1, 10, 45, 120, 210, 252, 210, 120, 45, 10, 1},
  };
  for (const auto& want : rows) {
    const int m = static_cast<int>(want.size()) - 1;
    double row[21] = {};
    Make_Binomial_Row(row, m);
    for (int k = 0; k <= m; ++k) EXPECT_EQ(row[k], want[k]) << "row " << m << " entry " << k;
  }
}

// Triangle (0, 0), (1, 0), (0, 1), integrals by hand:
//   area = 1/2;
//   int y^m dA   = int_0^1 y^m (1 - y) dy = 1/(m+1) - 1/(m+2):
//                  m = 2: 1/12, m = 3: 1/20, m = 7: 1/72;
//   int y z dA   = int_0^1 y (1 - y)^2 / 2 dy = 1/24;
//   int y^6 z dA = int_0^1 y^6 (1 - y)^2 / 2 dy = B(7, 3) / 2 = 1/504.
// The exponents above 5 need binomial rows beyond the stored ones.
TEST(DwqbTriangleMoment, UnitTriangleByHand) {
  struct Case {
    int m, n;
    double want;
  } cases[] = {
      {0, 0, 0.5}, {2, 0, 1.0 / 12}, {0, 2, 1.0 / 12}, {1, 1, 1.0 / 24},
      {3, 0, 1.0 / 20}, {7, 0, 1.0 / 72}, {6, 1, 1.0 / 504},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(Calc_Triangle_Moment(1, 0, 0, 1, c.m, c.n), c.want, 1e-14) << c.m << "," << c.n;
    // Clockwise order gives the negative.
    EXPECT_NEAR(Calc_Triangle_Moment(0, 1, 1, 0, c.m, c.n), -c.want, 1e-14) << c.m << "," << c.n;
  }
}

// A triangle away from the origin, (0,0), (2,1), (1,3): area = (2*3 - 1*1)/2
// = 2.5; the first moment about z (int y dA) = area * centroid y = 2.5 * 1.
TEST(DwqbTriangleMoment, GeneralTriangle) {
  EXPECT_NEAR(Calc_Triangle_Moment(2, 1, 1, 3, 0, 0), 2.5, 1e-14);
  EXPECT_NEAR(Calc_Triangle_Moment(2, 1, 1, 3, 1, 0), 2.5, 1e-14);
  EXPECT_NEAR(Calc_Triangle_Moment(2, 1, 1, 3, 0, 1), 2.5 * 4.0 / 3.0, 1e-14);
}

// ---------------------------------------------------------------------------
// Line geometry

TEST(DwqbGeometry, DefaultRecord) {
  const DWQB_Line_Geometry g = Default_Line_Geometry();
  EXPECT_EQ(g.cos_theta, 1.0);
  EXPECT_EQ(g.sin_theta, 0.0);
  EXPECT_EQ(g.tolerance, 0.001);
  EXPECT_EQ(g.chord_count, 0);
  EXPECT_EQ(g.length, 0.0);
}

// Straight line (0, 0) -> (2, 0), t = 0.2 at both ends: a0 = 0.1, a1 = 0;
// the faces lie 0.1 = t/2 to each side of the axis.
TEST(DwqbGeometry, StraightUniformLine) {
  DWQB_Line_Geometry g;
  Make_Line_Geometry(0, 0, 2, 0, 0.0, 0.2, 0.2, 0.001, &g);
  EXPECT_EQ(g.a1, 0.0);
  EXPECT_DOUBLE_EQ(g.a0, 0.1);
  EXPECT_DOUBLE_EQ(g.length, 2.0);
  EXPECT_EQ(g.chord_count, 0);
  struct Case {
    double s, t, y, z;
  } cases[] = {{0, 1, 1, 0.1}, {0, -1, 1, -0.1}, {-1, -1, 0, -0.1}, {1, 0, 2, 0}, {0.5, 0.5, 1.5, 0.05}};
  for (const Case& c : cases) {
    double y, z;
    Calc_Line_Geometry_Point(c.s, c.t, &g, &y, &z);
    EXPECT_NEAR(y, c.y, 1e-15);
    EXPECT_NEAR(z, c.z, 1e-15);
  }
  // Tangent: half chord along the line.
  double dy, dz;
  Calc_Line_Geometry_Tangent(0.3, 1, &g, &dy, &dz);
  EXPECT_DOUBLE_EQ(dy, 1.0);
  EXPECT_DOUBLE_EQ(dz, 0.0);
}

// Tapered vertical line (0, 0) -> (0, 4), t from 0.2 to 0.6: a(s) = 0.2 +
// 0.1 s; the left face (t = +1) lies towards -y. At s = 1 the half thickness
// is 0.3; the face's slope d(y)/ds = -a1 = -0.1.
TEST(DwqbGeometry, TaperedLine) {
  DWQB_Line_Geometry g;
  Make_Line_Geometry(0, 0, 0, 4, 0.0, 0.2, 0.6, 0.001, &g);
  double y, z, dy, dz;
  Calc_Line_Geometry_Point(1, 1, &g, &y, &z);
  EXPECT_NEAR(y, -0.3, 1e-15);
  EXPECT_NEAR(z, 4.0, 1e-15);
  Calc_Line_Geometry_Tangent(0, 1, &g, &dy, &dz);
  EXPECT_NEAR(dy, -0.1, 1e-15);
  EXPECT_NEAR(dz, 2.0, 1e-15);
}

// Chord 2 on the y axis. A sagitta of exactly tolerance * L = 0.002 is
// straight; 0.0021 is an arc with alpha ~ 4h/L = 0.0042, k = trunc(0.0021 /
// sqrt(0.006)) = 0: one chord.
TEST(DwqbGeometry, SagittaAtToleranceIsStraight) {
  DWQB_Line_Geometry g;
  Make_Line_Geometry(0, 0, 2, 0, 0.002, 0.1, 0.1, 0.001, &g);
  EXPECT_EQ(g.chord_count, 0);
  EXPECT_EQ(g.R, 0.0);
  EXPECT_EQ(g.alpha, 0.0);
  Make_Line_Geometry(0, 0, 2, 0, 0.0021, 0.1, 0.1, 0.001, &g);
  EXPECT_EQ(g.chord_count, 1);
  EXPECT_GT(g.R, 0.0);
  EXPECT_GT(g.alpha, 0.0);
}

// Half circle over the chord (0, 0) -> (2, 0): h = +-1, R = (4 + 4)/(8 h) =
// +-1, alpha = acos(0) = pi/2 signed like h, length = pi, centre (1, 0);
// k = trunc((pi/4)/sqrt(0.006)) = trunc(10.14) = 10: 20 chords. A positive
// sagitta bulges to the left (+z), a negative one to the right.
TEST(DwqbGeometry, HalfCircleBothSides) {
  for (double h : {1.0, -1.0}) {
    DWQB_Line_Geometry g;
    Make_Line_Geometry(0, 0, 2, 0, h, 0.2, 0.2, 0.001, &g);
    EXPECT_NEAR(g.R, h, 1e-15);
    EXPECT_NEAR(g.alpha, h * kPi / 2, 1e-15);
    EXPECT_NEAR(g.length, kPi, 1e-14);
    EXPECT_NEAR(g.y_ref, 1.0, 1e-15);
    EXPECT_NEAR(g.z_ref, 0.0, 1e-15);
    EXPECT_EQ(g.chord_count, 20);
    double y, z;
    Calc_Line_Geometry_Point(0, 0, &g, &y, &z);
    EXPECT_NEAR(y, 1.0, 1e-15);
    EXPECT_NEAR(z, h, 1e-15);
    Calc_Line_Geometry_Point(-1, 0, &g, &y, &z);
    EXPECT_NEAR(y, 0.0, 1e-15);
    EXPECT_NEAR(z, 0.0, 1e-15);
    // The left face (t = +1) of the upper arc lies outside (radius 1.1), of
    // the lower arc inside (0.9): it is always on the left of the walk.
    Calc_Line_Geometry_Point(0, 1, &g, &y, &z);
    EXPECT_NEAR(z, h > 0 ? 1.1 : -0.9, 1e-15);
    // Tangent at the apex: d(point)/ds = alpha R = pi/2 along +y.
    double dy, dz;
    Calc_Line_Geometry_Tangent(0, 0, &g, &dy, &dz);
    EXPECT_NEAR(dy, kPi / 2, 1e-15);
    EXPECT_NEAR(dz, 0.0, 1e-15);
  }
}

TEST(DwqbGeometry, NullAndDegenerate) {
  double y = 7, z = 7;
  Calc_Line_Geometry_Point(0, 0, nullptr, &y, &z);
  EXPECT_EQ(y, 0.0);
  EXPECT_EQ(z, 0.0);
  y = z = 7;
  Calc_Line_Geometry_Tangent(0, 0, nullptr, &y, &z);
  EXPECT_EQ(y, 0.0);
  EXPECT_EQ(z, 0.0);
  DWQB_Line_Geometry g;
  Make_Line_Geometry(1, 1, 1, 1, 0.5, 0.1, 0.1, 0.001, &g);
  EXPECT_EQ(g.length, 0.0);
  EXPECT_EQ(g.chord_count, 0);
  EXPECT_EQ(g.cos_theta, 1.0);
}

TEST(DwqbGeometry, ArcCountIsZeroOrAtLeastTwenty) {
  EXPECT_EQ(Calc_Arc_Segment_Count(0, 0, 2, 0, 0.002, 0.001), 0);
  EXPECT_EQ(Calc_Arc_Segment_Count(0, 0, 2, 0, 0.0021, 0.001), 20);
  EXPECT_EQ(Calc_Arc_Segment_Count(0, 0, 2, 0, 1.0, 0.001), 20);
  // Nearly a full circle: acos((4 - 400)/404) = 2.9422, k = trunc(0.5 *
  // 2.9422 / 0.07746) = 18: 36 chords.
  EXPECT_EQ(Calc_Arc_Segment_Count(0, 0, 2, 0, 10.0, 0.001), 36);
  for (int i = 0; i <= 400; ++i) {
    const double h = -20.0 + 0.1 * i;
    const int n = Calc_Arc_Segment_Count(0, 0, 2, 0, h, 0.001);
    EXPECT_TRUE(n == 0 || (n >= 20 && n % 2 == 0)) << "h " << h << " count " << n;
  }
}

// ---------------------------------------------------------------------------
// Chord walkers

struct Chord {
  double y1, z1, y2, z2, s1, s2;
};

int Record_Chord(double y1, double z1, double y2, double z2, double s1, double s2, void* datum) {
  static_cast<std::vector<Chord>*>(datum)->push_back({y1, z1, y2, z2, s1, s2});
  return 1;
}

int Stop_After_Two(double y1, double z1, double y2, double z2, double s1, double s2, void* datum) {
  auto* chords = static_cast<std::vector<Chord>*>(datum);
  chords->push_back({y1, z1, y2, z2, s1, s2});
  return chords->size() < 2 ? 1 : 0;
}

TEST(DwqbWalk, StraightLineWithOwnCountIsOneChord) {
  DWQB_Line_Geometry g;
  Make_Line_Geometry(0.5, 1.5, 3.0, -2.0, 0.0, 0.1, 0.1, 0.001, &g);
  std::vector<Chord> chords;
  EXPECT_EQ(Walk_DWQB_Line_Geometry(&g, -1, Record_Chord, &chords), 1);
  ASSERT_EQ(chords.size(), 1u);
  EXPECT_EQ(chords[0].y1, 0.5);
  EXPECT_EQ(chords[0].z1, 1.5);
  EXPECT_EQ(chords[0].y2, 3.0);
  EXPECT_EQ(chords[0].z2, -2.0);
  EXPECT_EQ(chords[0].s1, -1.0);
  EXPECT_EQ(chords[0].s2, 1.0);
}

TEST(DwqbWalk, ArcWalkEndsExactlyAtTheStoredEnd) {
  DWQB_Line_Geometry g;
  Make_Line_Geometry(0, 0, 2, 0, 1.0, 0.1, 0.1, 0.001, &g);
  std::vector<Chord> chords;
  Walk_DWQB_Line_Geometry(&g, -1, Record_Chord, &chords);
  ASSERT_EQ(chords.size(), 20u);
  EXPECT_EQ(chords.back().y2, 2.0);
  EXPECT_EQ(chords.back().z2, 0.0);
  EXPECT_EQ(chords.back().s2, 1.0);
  // The chord polygon of the half circle with the diameter encloses
  // 20/2 sin(pi/20) ... : n/2 sin(2 pi / (2n)) for n = 20 chords of a half
  // circle of radius 1 = 10 * sin(pi/20) = 1.56434; the area swept from the
  // origin (the start) is the negative (the walk runs clockwise about it).
  double area = 0.0;
  for (const Chord& c : chords) area += Calc_Triangle_Moment(c.y1, c.z1, c.y2, c.z2, 0, 0);
  EXPECT_NEAR(area, -10.0 * std::sin(kPi / 20.0), 1e-12);
}

TEST(DwqbWalk, StoppedWalkAndMissingArgumentsAnswerZero) {
  DWQB_Line_Geometry g;
  Make_Line_Geometry(0, 0, 2, 0, 0.0, 0.1, 0.1, 0.001, &g);
  std::vector<Chord> chords;
  EXPECT_EQ(Walk_DWQB_Line_Geometry(&g, 5, Stop_After_Two, &chords), 0);
  EXPECT_EQ(chords.size(), 2u);
  EXPECT_EQ(Walk_DWQB_Line_Geometry(nullptr, 5, Record_Chord, &chords), 0);
  EXPECT_EQ(Walk_DWQB_Line_Geometry(&g, 5, nullptr, &chords), 0);
  EXPECT_EQ(Walk_DWQB_Outline_Segment(nullptr, 5, Record_Chord, &chords), 0);
}

// A straight segment with s from -1 to 0.5 walked in three chords: the
// stations tau = -1, -1/3, 1/3, 1 give s = -0.25 + 0.75 tau.
TEST(DwqbWalk, OutlineSegmentStations) {
  DWQB_Outline_Segment seg = Default_Outline_Segment();
  seg.flags = kSeg_Computed;
  seg.y_start = 0;
  seg.z_start = 0;
  seg.y_end = 3;
  seg.z_end = 0;
  seg.s_start = -1.0;
  seg.s_end = 0.5;
  std::vector<Chord> chords;
  Walk_DWQB_Outline_Segment(&seg, 3, Record_Chord, &chords);
  ASSERT_EQ(chords.size(), 3u);
  EXPECT_NEAR(chords[0].s1, -1.0, 1e-15);
  EXPECT_NEAR(chords[1].s1, -0.5, 1e-15);
  EXPECT_NEAR(chords[2].s1, 0.0, 1e-15);
  EXPECT_EQ(chords[2].s2, 0.5);
  EXPECT_NEAR(chords[1].y1, 1.0, 1e-15);
  EXPECT_EQ(chords[2].y2, 3.0);
}

TEST(DwqbLinePoint, EndsOfAStraightSegmentAndNull) {
  DWQB_Outline_Segment seg = Default_Outline_Segment();
  seg.y_start = 1;
  seg.z_start = 2;
  seg.y_end = 5;
  seg.z_end = -2;
  double y, z;
  Calc_DWQB_Line_Point(-1, &seg, &y, &z);
  EXPECT_EQ(y, 1.0);
  EXPECT_EQ(z, 2.0);
  Calc_DWQB_Line_Point(1, &seg, &y, &z);
  EXPECT_EQ(y, 5.0);
  EXPECT_EQ(z, -2.0);
  Calc_DWQB_Line_Point(0, &seg, &y, nullptr);
  EXPECT_EQ(y, 3.0);
  y = z = 9;
  Calc_DWQB_Line_Point(0.3, nullptr, &y, &z);
  EXPECT_EQ(y, 0.0);
  EXPECT_EQ(z, 0.0);
  // A curved segment without a line: a quarter... the half circle over
  // (0,0)-(2,0) with sagitta 1 has its middle at (1, 1).
  seg = Default_Outline_Segment();
  seg.flags = kSeg_Curved;
  seg.y_end = 2;
  seg.sagitta = 1;
  Calc_DWQB_Line_Point(0, &seg, &y, &z);
  EXPECT_NEAR(y, 1.0, 1e-15);
  EXPECT_NEAR(z, 1.0, 1e-15);
}

TEST(DwqbSagitta, ArcThroughTwoPoints) {
  // Chord 2, radius 1: half circle, h = 1. Radius 2: h = 2 - sqrt(3).
  // Radius below half the chord: h = |r|. Sign of r.
  EXPECT_NEAR(Calc_Arc_Sagitta(0, 0, 2, 0, 1.0), 1.0, 1e-15);
  EXPECT_NEAR(Calc_Arc_Sagitta(0, 0, 2, 0, 2.0), 2.0 - std::sqrt(3.0), 1e-15);
  EXPECT_NEAR(Calc_Arc_Sagitta(0, 0, 2, 0, -2.0), -(2.0 - std::sqrt(3.0)), 1e-15);
  EXPECT_NEAR(Calc_Arc_Sagitta(0, 0, 2, 0, 0.5), 0.5, 1e-15);
}

}  // namespace
}  // namespace kuvo

namespace kuvo {
namespace {

// ---------------------------------------------------------------------------
// Result-tree visitor over a hand-built tree: a root with two parts, part 1
// with lines 1 and 2 (one shear entry), part 2 with line 3 (a shear line,
// record kind 2) and two shear entries.
struct Tree {
  DWQB_Line lines[3];
  DWQB_Teil line_records[3];
  DWQB_Teil parts[2];
  DWQB_Teil root;
  DWQB_Teil* part_children[2];
  DWQB_Teil* children_1[3];
  DWQB_Teil* children_2[1];
  DWQB_Schublinie entries[3];
  Tree() {
    for (int i = 0; i < 3; ++i) {
      lines[i] = DWQB_Line{};
      lines[i].number = i + 1;
      line_records[i] = DWQB_Teil{};
      line_records[i].kind = i == 2 ? 2 : 1;
      line_records[i].count = 1;
      line_records[i].children = &lines[i];
      entries[i] = DWQB_Schublinie{0x1, &lines[i]};
    }
    children_1[0] = &line_records[0];
    children_1[1] = nullptr;  // skipped
    children_1[2] = &line_records[1];
    children_2[0] = &line_records[2];
    parts[0] = DWQB_Teil{};
    parts[0].kind = kDWQB_Node_Kind;
    parts[0].count = 3;
    parts[0].children = children_1;
    parts[0].entries = 1;
    parts[0].entry_list = &entries[0];
    parts[1] = DWQB_Teil{};
    parts[1].kind = kDWQB_Node_Kind;
    parts[1].count = 1;
    parts[1].children = children_2;
    parts[1].entries = 2;
    parts[1].entry_list = &entries[1];
    part_children[0] = &parts[0];
    part_children[1] = &parts[1];
    root = DWQB_Teil{};
    root.kind = kDWQB_Node_Kind;
    root.count = 2;
    root.children = part_children;
  }
};

struct Visit_Log {
  std::vector<std::string> calls;
  std::size_t stop_at = 1000;
};
int Log_Call(Visit_Log* log, const std::string& call) {
  log->calls.push_back(call);
  return log->calls.size() < log->stop_at ? 1 : 0;
}
int Root_Before(DWQB_Teil*, void* d) { return Log_Call(static_cast<Visit_Log*>(d), "root"); }
int Root_After(DWQB_Teil*, void* d) { return Log_Call(static_cast<Visit_Log*>(d), "/root"); }
int Part_Before(DWQB_Teil* p, void* d) { return Log_Call(static_cast<Visit_Log*>(d), "part" + std::to_string(p->count)); }
int Part_After(DWQB_Teil*, void* d) { return Log_Call(static_cast<Visit_Log*>(d), "/part"); }
int Line_Entry(DWQB_Line* line, std::int32_t kind, void* d) {
  return Log_Call(static_cast<Visit_Log*>(d), "line" + std::to_string(line->number) + "k" + std::to_string(kind));
}
int Shear_Entry(DWQB_Schublinie* e, void* d) {
  return Log_Call(static_cast<Visit_Log*>(d), "shear" + std::to_string(e->line->number));
}

TEST(DwqbVisitor, ResultTreeInOrderAndStops) {
  const auto owned = std::make_unique<DWQB_Modell>();
  DWQB_Modell& model = *owned;
  Tree tree;
  Set_DWQB_Result_Root(model, &tree.root);
  Visit_Log log;
  DWQB_Result_Visitor v{Root_Before, Part_Before, Line_Entry, Shear_Entry, Part_After, Root_After,
                        &log,        &log,        &log,       &log};
  EXPECT_EQ(Visit_DWQB_Result_Tree(model, &v), 1);
  const std::vector<std::string> want = {"root",   "part3", "line1k1", "line2k1", "shear1", "/part",
                                         "part1",  "line3k2", "shear2", "shear3", "/part", "/root"};
  EXPECT_EQ(log.calls, want);

  // A callback answering 0 stops the visit.
  log = Visit_Log{};
  log.stop_at = 4;
  EXPECT_EQ(Visit_DWQB_Result_Tree(model, &v), 0);
  EXPECT_EQ(log.calls.size(), 4u);

  // Without part-level callbacks the parts are not visited.
  log = Visit_Log{};
  DWQB_Result_Visitor roots_only{Root_Before, nullptr, nullptr, nullptr, nullptr, Root_After,
                                 &log,        nullptr, nullptr, nullptr};
  EXPECT_EQ(Visit_DWQB_Result_Tree(model, &roots_only), 1);
  EXPECT_EQ(log.calls, (std::vector<std::string>{"root", "/root"}));

  // A missing root, or a node not of kind 3, answers 0.
  Set_DWQB_Result_Root(model, nullptr);
  EXPECT_EQ(Visit_DWQB_Result_Tree(model, &v), 0);
  EXPECT_EQ(Visit_DWQB_Part(&tree.line_records[0], &v), 0);
}

TEST(DwqbVisitor, GaussIntervalsOfALine) {
  DWQB_Line line{};
  Make_Line_Geometry(0, 0, 2, 0, 1.0, 0.1, 0.1, 0.001, &line.geometry);
  EXPECT_EQ(Get_Line_Gauss_Intervals(&line), 4);  // 20 chords, at most 4
  Make_Line_Geometry(0, 0, 2, 0, 0.0, 0.1, 0.1, 0.001, &line.geometry);
  EXPECT_EQ(Get_Line_Gauss_Intervals(&line), 0);
  EXPECT_EQ(Get_Line_Gauss_Intervals(nullptr), 0);
}

}  // namespace
}  // namespace kuvo
