// Small models of the thin-walled analysis for the tests.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "thinwalled/dwqb.h"
#include "thinwalled/dwqb_modell.h"

namespace kuvo::test {

// Each test works on a section record of its own, set up empty.
class DWQB_Test : public ::testing::Test {
 protected:
  void SetUp() override { Init_DWQB_Querschnitt(model); }

  std::unique_ptr<DWQB_Modell> owned_ = std::make_unique<DWQB_Modell>();
  DWQB_Modell& model = *owned_;
};

struct Node_Spec {
  int number;
  double y, z;
};

struct Line_Spec {
  int number, start, end;
  double t;
};

inline void Build_Model(DWQB_Modell& model, const std::vector<Node_Spec>& nodes, const std::vector<Line_Spec>& lines) {
  for (const Node_Spec& n : nodes) Add_DWQB_Node(model, n.number, n.y, n.z);
  for (const Line_Spec& l : lines) Add_DWQB_Line_Const(model, l.number, l.start, l.end, l.t);
}

// Closed rectangle 4 x 2 walked counter-clockwise: lines 1 (bottom) to 4.
inline void Build_Rectangle(DWQB_Modell& model, double t = 0.1) {
  Build_Model(model, {{1, 0, 0}, {2, 4, 0}, {3, 4, 2}, {4, 0, 2}}, {{1, 1, 2, t}, {2, 2, 3, t}, {3, 3, 4, t}, {4, 4, 1, t}});
}

// Doubly symmetric I with sharp corners: b = 20, h = 30, t_f = 2, t_w = 1;
// centre lines of the flanges at z = +-14, web at y = 0. Lines: top-left
// and top-right flange half (tip to junction), web (top to bottom),
// bottom-left and bottom-right half (tip to junction).
inline void Build_I(DWQB_Modell& model) {
  Build_Model(model, {{1, -10, 14}, {2, 0, 14}, {3, 10, 14}, {4, 0, -14}, {5, -10, -14}, {6, 10, -14}},
              {{1, 1, 2, 2.0}, {2, 3, 2, 2.0}, {3, 2, 4, 1.0}, {4, 5, 4, 2.0}, {5, 6, 4, 2.0}});
}

// Box 4 x 2 with a middle web at y = 2 (line 7 from bottom to top).
inline void Build_Box_With_Web(DWQB_Modell& model, double t = 0.1) {
  Build_Model(model, {{1, 0, 0}, {2, 2, 0}, {3, 4, 0}, {4, 4, 2}, {5, 2, 2}, {6, 0, 2}},
              {{1, 1, 2, t}, {2, 2, 3, t}, {3, 3, 4, t}, {4, 4, 5, t}, {5, 5, 6, t}, {6, 6, 1, t}, {7, 2, 5, t}});
}

// Signed area enclosed by the outline of one line: the triangle moments of
// all its non-empty segments, walked with their own chord counts (fillets
// with at least 20 chords).
inline int Add_Area(double y1, double z1, double y2, double z2, double, double, void* datum) {
  *static_cast<double*>(datum) += Calc_Triangle_Moment(y1, z1, y2, z2, 0, 0);
  return 1;
}

inline double Outline_Area(const DWQB_Line* line, int chords_per_face = -1) {
  double area = 0.0;
  for (int k = 0; k < 10; ++k) {
    const DWQB_Outline_Segment& seg = line->outline[k];
    if (seg.flags & kSeg_Empty) continue;
    const int n = (k == 2 || k == 7) ? chords_per_face : -1;
    Walk_DWQB_Outline_Segment(&seg, n, Add_Area, &area);
  }
  return area;
}

}  // namespace kuvo::test
