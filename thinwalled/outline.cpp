// Outlines of the lines of a thin-walled section.
//
// Every line gets a closed outline of its own share of the section, walked
// as ten segments at fixed positions: the right face (t = -1) from the start
// node to the end node (positions 0 to 4), around the end node, the left face
// (t = +1) back (positions 5 to 9), around the start node:
//   0  start node -> corner        5  end node -> corner
//   1  fillet or empty             6  fillet or empty
//   2  right face                  7  left face
//   3  fillet or empty             8  fillet or empty
//   4  corner -> end node          9  corner -> start node
// At a joint the corner is the crossing of the faces of the two lines that
// meet (sharp, or rounded with a fillet); at a free end it is the corner of
// the end cut (square or rotated, optionally rounded). Each outline is closed
// through the nodes, so the outlines of all lines tile the section without
// overlap. Failures print one diagnostic line and fall back as noted; a
// neighbour that does not touch its node is a topology error.

#include <cmath>
#include <cstdio>

#include "common/nonlinear/nonlinear.h"
#include "thinwalled/dwqb.h"

namespace kuvo {

namespace {

constexpr int kSide_Right = 5;   // positions 0 to 4
constexpr int kSide_Left = 10;   // positions 5 to 9
constexpr double kRadius_Zero = 1e-6;
constexpr double kParallel_Cross = 0.01;
constexpr double kResidual_Tolerance = 1e-5;

struct Point {
  double y, z;
};

// The crossing solve: face t1 of geometry 1 against face t2 of geometry 2.
struct Intersection_Context {
  const DWQB_Line_Geometry* g1;
  const DWQB_Line_Geometry* g2;
  double t1, t2;
  double tol2;  // squared residual tolerance
  // The point at which the residual test stopped the solver. The solver
  // stops inside the evaluation of a trial point, before that point becomes
  // its iterate, so the point is kept here.
  bool stopped;
  double x_stop[2];
};

// The solver's callback; `context` is the solve's Intersection_Context.
void _Line_Intersection_Residual(void* context, std::int32_t* n, double* x, double* fvec, double* fjac,
                                 std::int32_t* ldfjac, std::int32_t* flag) {
  Intersection_Context& c = *static_cast<Intersection_Context*>(context);
  if (*flag == 1) {
    double y1, z1, y2, z2;
    Calc_Line_Geometry_Point(x[0], c.t1, c.g1, &y1, &z1);
    Calc_Line_Geometry_Point(x[1], c.t2, c.g2, &y2, &z2);
    fvec[0] = y1 - y2;
    fvec[1] = z1 - z2;
    // Close enough: stop the solver here.
    if (fvec[0] * fvec[0] + fvec[1] * fvec[1] <= c.tol2) {
      c.stopped = true;
      c.x_stop[0] = x[0];
      c.x_stop[1] = x[1];
      *flag = -1;
    }
  } else if (*flag == 2) {
    const int ld = *ldfjac;
    double dy, dz;
    Calc_Line_Geometry_Tangent(x[0], c.t1, c.g1, &dy, &dz);
    fjac[0] = dy;
    fjac[1] = dz;
    Calc_Line_Geometry_Tangent(x[1], c.t2, c.g2, &dy, &dz);
    fjac[0 + ld] = -dy;
    fjac[1 + ld] = -dz;
  }
}

// Crossing of two offset curves from (s1, s2); answers 1 when found. Both
// outputs are written in any case.
int _Solve_Line_Intersection(double s1, double s2, const Intersection_Context& context, double* s1_out,
                             double* s2_out) {
  Intersection_Context c = context;
  c.stopped = false;
  std::int32_t n = 2;
  std::int32_t ld = 2;
  double x[2] = {s1, s2};
  double fvec[2] = {0.0, 0.0};
  double fjac[4] = {0.0, 0.0, 0.0, 0.0};
  double tol = std::sqrt(context.tol2) * 0.001;
  std::int32_t maxfev = 50;
  std::int32_t info = 0;
  double work[15];
  std::int32_t lwork = 15;
  std::int32_t count = 0;
  Solve_Nonlinear_System_Jacobian(_Line_Intersection_Residual, &c, &n, x, fvec, fjac, &ld, &tol, &maxfev, &info,
                                  work, &lwork, &count);
  if (info == -1 && c.stopped) {
    x[0] = c.x_stop[0];
    x[1] = c.x_stop[1];
  }
  *s1_out = x[0];
  *s2_out = x[1];
  return (info == 1 || info == -1) ? 1 : 0;
}

Intersection_Context Make_Context(const DWQB_Line_Geometry* g1, double t1, const DWQB_Line_Geometry* g2, double t2) {
  return Intersection_Context{g1, g2, t1, t2, kResidual_Tolerance * kResidual_Tolerance, false, {0.0, 0.0}};
}

Point Line_Point(const DWQB_Line_Geometry& g, double s, double t) {
  Point p;
  Calc_Line_Geometry_Point(s, t, &g, &p.y, &p.z);
  return p;
}

// Distance of the line's end nodes (the length the model check stores).
double Line_Length(const DWQB_Line* line) {
  if (line->L > 0.0) return line->L;
  if (line->start == nullptr || line->end == nullptr) return 0.0;
  return std::hypot(line->end->y - line->start->y, line->end->z - line->start->z);
}

bool Is_Shear_Line(const DWQB_Line* line) { return line != nullptr && line->kind == 1; }

// Fillet radius of a line at the corner of the walk: arriving on side 5 at
// its end (right face), on side 10 at its start (left face); leaving on
// side 5 from its start (right face), on side 10 from its end (left face).
double Arriving_Radius(const DWQB_Line* line, int side) {
  return side == kSide_Left ? line->r_start_left : line->r_end_right;
}
double Leaving_Radius(const DWQB_Line* line, int side) {
  return side == kSide_Left ? line->r_end_left : line->r_start_right;
}

// Fills one straight or curved outline segment from `from` to `to`.
void Set_Segment(DWQB_Outline_Segment* seg, Point from, Point to, double s0, double s1, double t0, double t1) {
  seg->y_start = from.y;
  seg->z_start = from.z;
  seg->y_end = to.y;
  seg->z_end = to.z;
  seg->s_start = s0;
  seg->s_end = s1;
  seg->t_start = t0;
  seg->t_end = t1;
}

// The corner of one line at a node, shared by both walking senses: seg_a is
// the fillet between the face point P and the corner point Q when the
// radius is not 0 (else an empty placeholder at P, and Q is P), seg_b the
// straight segment between Q and the node. Answers Q and the local
// coordinates (sc, tc) at Q.
struct Corner_Point {
  Point Q;
  double sc, tc;
};

Corner_Point Start_Corner_Segments(double s, double t, double s_corner, Point P, Point Q, double radius,
                                   DWQB_Outline_Segment* seg_a, DWQB_Outline_Segment* seg_b) {
  *seg_a = Default_Outline_Segment();
  *seg_b = Default_Outline_Segment();
  seg_a->flags |= kSeg_Computed;
  seg_b->flags = (seg_b->flags | kSeg_Computed) & ~kSeg_Empty;
  if (std::fabs(radius) <= kRadius_Zero) return Corner_Point{P, s, t};
  const double h = Calc_Arc_Sagitta(P.y, P.z, Q.y, Q.z, radius);
  seg_a->flags = (seg_a->flags | kSeg_Curved) & ~kSeg_Empty;
  seg_a->chord_count = Calc_Arc_Segment_Count(P.y, P.z, Q.y, Q.z, h, kDWQB_Tolerance);
  seg_a->sagitta = h;
  return Corner_Point{Q, s_corner, t / 2.0};
}

// The line arrives at the node: seg_a from P to Q, seg_b from Q to the node.
void _Make_Incoming_Corner_Segments(const DWQB_Node* node, int side, double s, double t, double s_corner, Point P,
                                    Point Q, double radius, DWQB_Outline_Segment* seg_a,
                                    DWQB_Outline_Segment* seg_b) {
  const double u = side == kSide_Right ? 1.0 : -1.0;
  const Corner_Point c = Start_Corner_Segments(s, t, s_corner, P, Q, radius, seg_a, seg_b);
  Set_Segment(seg_a, P, c.Q, s, c.sc, t, c.tc);
  Set_Segment(seg_b, c.Q, Point{node->y, node->z}, c.sc, u, c.tc, 0.0);
}

// The line leaves the node: seg_a from Q to P, seg_b from the node to Q.
void _Make_Outgoing_Corner_Segments(const DWQB_Node* node, int side, double s, double t, double s_corner, Point P,
                                    Point Q, double radius, DWQB_Outline_Segment* seg_a,
                                    DWQB_Outline_Segment* seg_b) {
  const double u = side == kSide_Right ? -1.0 : 1.0;
  const Corner_Point c = Start_Corner_Segments(s, t, s_corner, P, Q, radius, seg_a, seg_b);
  Set_Segment(seg_a, c.Q, P, c.sc, s, c.tc, t);
  Set_Segment(seg_b, Point{node->y, node->z}, c.Q, u, c.sc, 0.0, c.tc);
}

void _Set_Incoming_Corner(const DWQB_Node* node, const DWQB_Line* line, int side, double s, double t,
                          DWQB_Outline_Segment* seg_a, DWQB_Outline_Segment* seg_b) {
  const Point P = Line_Point(line->geometry, s, t);
  _Make_Incoming_Corner_Segments(node, side, s, t, s, P, P, 0.0, seg_a, seg_b);
}

void _Set_Outgoing_Corner(const DWQB_Node* node, const DWQB_Line* line, int side, double s, double t,
                          DWQB_Outline_Segment* seg_a, DWQB_Outline_Segment* seg_b) {
  const Point P = Line_Point(line->geometry, s, t);
  _Make_Outgoing_Corner_Segments(node, side, s, t, s, P, P, 0.0, seg_b, seg_a);
}

// s where face t of the line crosses the straight line through the node at
// angle rot + 90 degrees.
int _Calc_Line_Node_Rot_Outline(const DWQB_Node* node, double rot, const DWQB_Line* line, double* s, double t) {
  const double L = Line_Length(line);
  DWQB_Line_Geometry cut;
  Make_Line_Geometry(node->y, node->z, node->y - L * std::sin(rot), node->z + L * std::cos(rot), 0.0, 0.0, 0.0,
                     kDWQB_Tolerance, &cut);
  double s_line, s_cut;
  if (_Solve_Line_Intersection(*s, 0.0, Make_Context(&line->geometry, t, &cut, 0.0), &s_line, &s_cut)) {
    *s = s_line;
    return 1;
  }
  std::printf("_Calc_Line_Node_Rot_Outline: Schnittpunkt nicht gefunden: Knoten %d, Rot = %.3f, Linie %d\n",
              node->number, rot, line->number);
  return 0;
}

// Applies the rotation of the line's end cut at this node to s.
int _Line_Node_Rot_Outline(const DWQB_Node* node, const DWQB_Line* line, double* s, double t) {
  const bool at_end = node == line->end;
  const double rot_end = at_end ? line->rot_end : line->rot_start;
  if (std::fabs(rot_end) <= kRadius_Zero) return 1;
  // theta -/+ alpha is the tangent direction at the end / start.
  const double rot = rot_end + line->geometry.theta + (at_end ? -line->geometry.alpha : line->geometry.alpha);
  return _Calc_Line_Node_Rot_Outline(node, rot, line, s, t);
}

// A free end of a line, arriving at the node (incoming, the walk's line 1)
// or leaving it (line 2): the end cut rotated as given, with a fillet at the
// face corner when the line has a radius there.
void Free_End(DWQB_Line* line, const DWQB_Node* node, int side, double s, double t, DWQB_Outline_Segment* seg_a,
              DWQB_Outline_Segment* seg_b, bool incoming) {
  auto sharp = [&](double s_corner) {
    if (incoming) _Set_Incoming_Corner(node, line, side, s_corner, t, seg_a, seg_b);
    else _Set_Outgoing_Corner(node, line, side, s_corner, t, seg_a, seg_b);
  };
  if (Is_Shear_Line(line)) {
    sharp(s);
    return;
  }
  const double s_square = s;
  if (!_Line_Node_Rot_Outline(node, line, &s, t)) {
    std::printf("_Line_Node_Outline: Schnittpunkt nicht gefunden: Linie %d\n", line->number);
    sharp(s_square);
    return;
  }
  const double r = incoming ? Arriving_Radius(line, side) : Leaving_Radius(line, side);
  if (r <= kRadius_Zero) {
    sharp(s);
    return;
  }
  // The fillet centre lies r inside the face and r inside the cut line K
  // between the cut corner P and the node (run along the walk).
  const Point P = Line_Point(line->geometry, s, t);
  const Point N{node->y, node->z};
  const Point K_start = incoming ? P : N;
  const Point K_end = incoming ? N : P;
  DWQB_Line_Geometry K;
  Make_Line_Geometry(K_start.y, K_start.z, K_end.y, K_end.z, 0.0, 0.0, 0.0, kDWQB_Tolerance, &K);
  DWQB_Line_Geometry shifted_line = line->geometry;
  DWQB_Line_Geometry shifted_K = K;
  shifted_line.R += side == kSide_Left ? -r : r;
  shifted_K.R += r;
  double s_r, c;
  const bool found =
      incoming ? _Solve_Line_Intersection(s, -1.0, Make_Context(&shifted_line, t, &shifted_K, 0.0), &s_r, &c)
               : _Solve_Line_Intersection(-1.0, s, Make_Context(&shifted_K, 0.0, &shifted_line, t), &c, &s_r);
  if (!found) {
    if (incoming)
      std::printf("_Line_Outline (Ausrundung): Schnittpunkt nicht gefunden: Linie %d, Knoten %d\n", line->number,
                  node->number);
    else
      std::printf("_Line_Outline (Ausrundung): Schnittpunkt nicht gefunden: Knoten %d, Linie %d\n", node->number,
                  line->number);
    sharp(s);
    return;
  }
  const Point face_point = Line_Point(line->geometry, s_r, t);
  const Point Q = Line_Point(K, c, 0.0);
  if (incoming) _Make_Incoming_Corner_Segments(node, side, s_r, t, s, face_point, Q, -r, seg_a, seg_b);
  else _Make_Outgoing_Corner_Segments(node, side, s_r, t, s, face_point, Q, -r, seg_b, seg_a);
}

// Tangent of a line at (s, t) per unit of its length, pointing along the
// walk (reversed on side 10).
Point Walk_Direction(const DWQB_Line* line, double s, double t, int side) {
  Point d;
  Calc_Line_Geometry_Tangent(s, t, &line->geometry, &d.y, &d.z);
  const double L = Line_Length(line);
  const double f = L > 0.0 ? (side == kSide_Left ? -1.0 : 1.0) / L : 0.0;
  d.y *= f;
  d.z *= f;
  return d;
}

// The corner at the node where the walk arrives along line 1 on side 1 and
// leaves along line 2 on side 2; either line may be missing (free end).
void _Line_Outline(DWQB_Line* line1, const DWQB_Node* node, int side1, DWQB_Outline_Segment* seg1a,
                   DWQB_Outline_Segment* seg1b, DWQB_Line* line2, int side2, DWQB_Outline_Segment* seg2a,
                   DWQB_Outline_Segment* seg2b) {
  double s1 = side1 == kSide_Right ? 1.0 : -1.0;
  double s2 = side2 == kSide_Right ? -1.0 : 1.0;
  const double t1 = side1 == kSide_Right ? -1.0 : 1.0;
  const double t2 = side2 == kSide_Right ? -1.0 : 1.0;

  if (line1 == nullptr || line2 == nullptr || Is_Shear_Line(line1) || Is_Shear_Line(line2)) {
    if (line1) Free_End(line1, node, side1, s1, t1, seg1a, seg1b, true);
    if (line2) Free_End(line2, node, side2, s2, t2, seg2a, seg2b, false);
    return;
  }

  // Joint.
  const Point d1 = Walk_Direction(line1, s1, t1, side1);
  const Point d2 = Walk_Direction(line2, s2, t2, side2);
  const double cross = d1.y * d2.z - d1.z * d2.y;
  bool sharp_found = false;
  if (std::fabs(cross) > kParallel_Cross) {
    double a, b;
    if (_Solve_Line_Intersection(s1, s2, Make_Context(&line1->geometry, t1, &line2->geometry, t2), &a, &b)) {
      s1 = a;
      s2 = b;
      sharp_found = true;
    } else {
      std::printf("_Line_Outline: Schnittpunkt nicht gefunden: Knoten %d, Linien %d und %d\n", node->number,
                  line1->number, line2->number);
    }
  }

  if (sharp_found) {
    const double r1 = Arriving_Radius(line1, side1);
    const double r2 = Leaving_Radius(line2, side2);
    double r = r2;
    if (std::fabs(r2 - r1) > kRadius_Zero) {
      std::printf("_Line_Outline(%d->%d): rad_l = %.3f != rad_r = %.3f\n", line1->number, line2->number, r1, r2);
      r = (r1 + r2) / 2.0;
    }
    if (r > kRadius_Zero) {
      // Fillet: its centre is the crossing of both faces moved by r.
      if (cross < 0.0) r = -r;
      DWQB_Line_Geometry g1 = line1->geometry;
      DWQB_Line_Geometry g2 = line2->geometry;
      g1.R += side1 == kSide_Left ? -r : r;
      g2.R += side2 == kSide_Left ? -r : r;
      double s1r, s2r;
      if (_Solve_Line_Intersection(s1, s2, Make_Context(&g1, t1, &g2, t2), &s1r, &s2r)) {
        const Point P1 = Line_Point(line1->geometry, s1r, t1);
        const Point P2 = Line_Point(line2->geometry, s2r, t2);
        const double h = Calc_Arc_Sagitta(P1.y, P1.z, P2.y, P2.z, -r);
        DWQB_Line_Geometry arc;
        Make_Line_Geometry(P1.y, P1.z, P2.y, P2.z, h, 0.0, 0.0, kDWQB_Tolerance, &arc);
        const Point M = Line_Point(arc, 0.0, 0.0);
        _Make_Incoming_Corner_Segments(node, side1, s1r, t1, s1, P1, M, -r, seg1a, seg1b);
        _Make_Outgoing_Corner_Segments(node, side2, s2r, t2, s2, P2, M, -r, seg2b, seg2a);
        return;
      }
      std::printf("_Line_Outline (Ausrundung): Schnittpunkt nicht gefunden: Knoten %d, Linien %d und %d\n",
                  node->number, line1->number, line2->number);
    }
  } else {
    // Parallel faces or no crossing: cut both faces on the line through the
    // node along the bisector's normal; a walk that turns back keeps the
    // square ends.
    const Point e{d1.y + d2.y, d1.z + d2.z};
    if (std::fabs(e.y) + std::fabs(e.z) > kRadius_Zero) {
      const double rot = std::atan2(e.z, e.y);
      _Calc_Line_Node_Rot_Outline(node, rot, line1, &s1, t1);
      _Calc_Line_Node_Rot_Outline(node, rot, line2, &s2, t2);
    }
  }
  _Set_Incoming_Corner(node, line1, side1, s1, t1, seg1a, seg1b);
  _Set_Outgoing_Corner(node, line2, side2, s2, t2, seg2a, seg2b);
}

void _Set_Line_Face_Outline(DWQB_Line* line, const DWQB_Outline_Segment* previous, DWQB_Outline_Segment* middle,
                            const DWQB_Outline_Segment* next) {
  *middle = Default_Outline_Segment();
  middle->y_start = previous->y_end;
  middle->z_start = previous->z_end;
  middle->s_start = previous->s_end;
  middle->t_start = previous->t_end;
  middle->y_end = next->y_start;
  middle->z_end = next->z_start;
  middle->s_end = next->s_start;
  middle->t_end = next->t_start;
  middle->flags = (middle->flags | kSeg_Computed) & ~kSeg_Empty;
  middle->line = line;
  if (line->geometry.chord_count > 0) {
    middle->chord_count = line->geometry.chord_count;
    middle->flags |= kSeg_Curved;
  }
}

bool Computed(const DWQB_Outline_Segment& seg) { return (seg.flags & kSeg_Computed) != 0; }

// The neighbour of a line at a node for one corner, passing over shear lines.
struct Neighbour {
  DWQB_Line* line = nullptr;
  int side = 0;
  DWQB_Outline_Segment* a = nullptr;
  DWQB_Outline_Segment* b = nullptr;
  bool error = false;
};

DWQB_Line* Wing_At(const DWQB_Line* line, const DWQB_Node* node, bool clockwise, bool* touches) {
  const DWQB_Line_Topology& tp = line->topology;
  *touches = true;
  if (line->start == node) return clockwise ? tp.wing_start_cw : tp.wing_start_ccw;
  if (line->end == node) return clockwise ? tp.wing_end_cw : tp.wing_end_ccw;
  *touches = false;
  return nullptr;
}

Neighbour Find_Neighbour(DWQB_Line* line, const DWQB_Node* node, bool clockwise, bool arriving) {
  Neighbour n;
  if (Is_Shear_Line(line)) return n;
  bool touches = true;
  DWQB_Line* candidate = Wing_At(line, node, clockwise, &touches);
  for (int guard = 0; candidate != nullptr && candidate != line && Is_Shear_Line(candidate); ++guard) {
    if (guard > 1000) return n;
    candidate = Wing_At(candidate, node, clockwise, &touches);
    if (!touches) break;
  }
  if (candidate == nullptr || candidate == line) {
    if (!touches) n.error = true;
    return n;
  }
  if (arriving && candidate->end == node) {
    n = {candidate, kSide_Right, &candidate->outline[3], &candidate->outline[4], false};
  } else if (arriving && candidate->start == node) {
    n = {candidate, kSide_Left, &candidate->outline[8], &candidate->outline[9], false};
  } else if (!arriving && candidate->start == node) {
    n = {candidate, kSide_Right, &candidate->outline[0], &candidate->outline[1], false};
  } else if (!arriving && candidate->end == node) {
    n = {candidate, kSide_Left, &candidate->outline[5], &candidate->outline[6], false};
  } else {
    n.error = true;
  }
  return n;
}

bool Report_Line_Error(DWQB_Modell& model, const DWQB_Line* line) {
  std::printf("Fehler in _Set_Line_Outlines: line %d\n", line->number);
  Set_DWQB_Error(model, kDWQB_Error_Topology);
  return false;
}

void _Set_Line_Outlines(DWQB_Modell& model, DWQB_Line* line) {
  DWQB_Outline_Segment* o = line->outline;
  if (!Computed(o[0])) {
    const Neighbour n = Find_Neighbour(line, line->start, true, true);
    if (n.error) {
      Report_Line_Error(model, line);
      return;
    }
    _Line_Outline(n.line, line->start, n.side, n.a, n.b, line, kSide_Right, &o[0], &o[1]);
  }
  if (!Computed(o[3])) {
    const Neighbour n = Find_Neighbour(line, line->end, false, false);
    if (n.error) {
      Report_Line_Error(model, line);
      return;
    }
    _Line_Outline(line, line->end, kSide_Right, &o[3], &o[4], n.line, n.side, n.a, n.b);
  }
  if (!Computed(o[2])) {
    if (!Computed(o[0]) || !Computed(o[1]) || !Computed(o[3]) || !Computed(o[4])) {
      Report_Line_Error(model, line);
      return;
    }
    _Set_Line_Face_Outline(line, &o[1], &o[2], &o[3]);
  }
  if (!Computed(o[5])) {
    const Neighbour n = Find_Neighbour(line, line->end, true, true);
    if (n.error) {
      Report_Line_Error(model, line);
      return;
    }
    _Line_Outline(n.line, line->end, n.side, n.a, n.b, line, kSide_Left, &o[5], &o[6]);
  }
  if (!Computed(o[8])) {
    const Neighbour n = Find_Neighbour(line, line->start, false, false);
    if (n.error) {
      Report_Line_Error(model, line);
      return;
    }
    _Line_Outline(line, line->start, kSide_Left, &o[8], &o[9], n.line, n.side, n.a, n.b);
  }
  if (!Computed(o[7])) {
    if (!Computed(o[5]) || !Computed(o[6]) || !Computed(o[8]) || !Computed(o[9])) {
      Report_Line_Error(model, line);
      return;
    }
    _Set_Line_Face_Outline(line, &o[6], &o[7], &o[8]);
  }
}

// The two segments that meet at a node of one line: when the corner points
// lie beyond the node as seen from the far node, one of the two collapses.
void _Fix_Node_Outline_Pair(double y_far, double z_far, DWQB_Outline_Segment* seg_in,
                            DWQB_Outline_Segment* seg_out) {
  double ey = seg_out->y_start - y_far;
  double ez = seg_out->z_start - z_far;
  const double d = std::hypot(ey, ez);
  if (d > 0.0) {
    ey /= d;
    ez /= d;
  } else {
    ey = 1.0;
    ez = 0.0;
  }
  auto cross = [&](double vy, double vz) { return ey * vz - ez * vy; };
  if (cross(seg_out->y_start - seg_in->y_start, seg_out->z_start - seg_in->z_start) < -1e-7) {
    seg_in->y_end = seg_in->y_start;
    seg_in->z_end = seg_in->z_start;
    seg_out->y_start = seg_in->y_start;
    seg_out->z_start = seg_in->z_start;
  } else if (cross(seg_out->y_end - seg_out->y_start, seg_out->z_end - seg_out->z_start) < -1e-7) {
    seg_out->y_start = seg_out->y_end;
    seg_out->z_start = seg_out->z_end;
    seg_in->y_end = seg_out->y_end;
    seg_in->z_end = seg_out->z_end;
  }
}

void _Fix_Line_End_Outlines(DWQB_Line* line) {
  DWQB_Outline_Segment* o = line->outline;
  if (Computed(o[9]) && Computed(o[0]) && line->end) _Fix_Node_Outline_Pair(line->end->y, line->end->z, &o[9], &o[0]);
  if (Computed(o[4]) && Computed(o[5]) && line->start)
    _Fix_Node_Outline_Pair(line->start->y, line->start->z, &o[4], &o[5]);
}

}  // namespace

double Calc_Arc_Sagitta(double y1, double z1, double y2, double z2, double r) {
  const double c2 = (y2 - y1) * (y2 - y1) + (z2 - z1) * (z2 - z1);
  const double D = r * r - c2 / 4.0;
  const double h = D > 0.0 ? std::fabs(r) - std::sqrt(D) : std::fabs(r);
  return r < 0.0 ? -h : h;
}

void _Set_All_Line_Outlines(DWQB_Modell& model) {
  for (DWQB_Line* line = DWQB_First_Line(model); line; line = line->next) {
    for (DWQB_Outline_Segment& seg : line->outline) seg.flags = kSeg_Empty;
  }
  for (DWQB_Line* line = DWQB_First_Line(model); line; line = line->next) {
    if (line->start == nullptr || line->end == nullptr) continue;  // a missing node (error 6)
    bool all = true;
    for (const DWQB_Outline_Segment& seg : line->outline) all = all && Computed(seg);
    if (!all) _Set_Line_Outlines(model, line);
  }
  for (DWQB_Line* line = DWQB_First_Line(model); line; line = line->next) {
    for (std::uint32_t k = 0; k < 10; ++k) line->outline[k].flags |= k;
    const DWQB_Line_Topology& tp = line->topology;
    if (tp.wing_start_ccw || tp.wing_start_cw) {
      line->outline[0].flags |= kSeg_Joint;
      line->outline[9].flags |= kSeg_Joint;
    }
    if (tp.wing_end_ccw || tp.wing_end_cw) {
      line->outline[4].flags |= kSeg_Joint;
      line->outline[5].flags |= kSeg_Joint;
    }
  }
  for (DWQB_Line* line = DWQB_First_Line(model); line; line = line->next) _Fix_Line_End_Outlines(line);
}

}  // namespace kuvo
