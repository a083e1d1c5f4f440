// Integrals of one line: the exact moments of its outline polygon, the
// centre-line moments weighted by the wall thickness, torsion constants,
// sectorial (warping) integrals and perimeters; and the shear-flow
// distributions along a line with their integrals over ds/t.
//
// Centre line: t(s) = 2 (a0 + a1 s), dl = (L/2) ds for a straight line and
// an arc alike. Integrals from the start to s map x in -1..1 onto
// s' = (1 + x) u - 1 with u = (1 + s)/2; Integrate_Gauss5 answers mean
// values, so an integrand L u f gives the integral of f over the length.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "thinwalled/dwqb_analysis.h"

namespace kuvo {
namespace {

// The four interior stations of a stored distribution. Together with the line ends they divide s =
// -1..1 into five equal steps of 0.4: -1, -0.6, -0.2, 0.2, 0.6, 1. Slot 2 + k of q1, q2 and qw
// belongs to kStations[k], so the order here is part of the record layout.
constexpr double kStations[4] = {-3.0 / 5.0, -1.0 / 5.0, 1.0 / 5.0, 3.0 / 5.0};

// Geometry holds half thicknesses. For t_start 8 and t_end 12, a0 = 5 and a1 = 1, which gives 2 (5
// - 1) = 8 at s = -1 and 12 at s = 1.
double Wall_Thickness(const DWQB_Line_Geometry& g, double s) { return 2.0 * (g.a0 + g.a1 * s); }

double Line_Length_Field(const DWQB_Line* line) { return line->L > 0.0 ? line->L : line->geometry.length; }

bool Has_Start_Wing(const DWQB_Line* line) { return line->topology.wing_start_ccw != nullptr; }
bool Has_End_Wing(const DWQB_Line* line) { return line->topology.wing_end_cw != nullptr; }

// Both flags count: a computed segment can still be empty, and its coordinates are then not
// walked.
bool Usable(const DWQB_Outline_Segment& seg) { return (seg.flags & kSeg_Computed) && !(seg.flags & kSeg_Empty); }

// Sub-intervals for a Gauss rule along a line: the chord count, 1..4.
int Intervals(const DWQB_Line* line) {
  // The answer is 0 for a straight line, which still needs one interval, and is capped at 4 for an
  // arc.
  const int n = Get_Line_Gauss_Intervals(line);
  return n < 1 ? 1 : n;
}

// --- centre-line moments from the start to s -------------------------------

struct Axis_Context {
  const DWQB_Line* line;
  // Part of the line covered by the integral, (1 + s)/2. It also scales the length, so s = -1
  // gives u = 0 and zero for each integral.
  double u;
  bool third;
};

void Axis_Integrand(double x, double* v, int count, void* datum) {
  const auto* c = static_cast<const Axis_Context*>(datum);
  const DWQB_Line_Geometry& g = c->line->geometry;
  // For s = 0, u is 0.5 and x = -1..1 runs over s' = -1..0, the first half of the line.
  const double s = (1.0 + x) * c->u - 1.0;
  double y, z;
  Calc_Line_Geometry_Point(s, 0.0, &g, &y, &z);
  const double w = Wall_Thickness(g, s) * g.length * c->u;
  if (c->third) {
    v[0] = w * y * y * y;
    v[1] = w * y * y * z;
    v[2] = w * y * z * z;
    v[3] = w * z * z * z;
  } else {
    // First moments are named after the coordinate in the integrand: slot 1 is the integral of y,
    // slot 2 that of z. The product yz comes last here, unlike its place in the P array.
    v[0] = w;
    v[1] = w * y;
    v[2] = w * z;
    v[3] = w * y * y;
    v[4] = w * z * z;
    v[5] = w * y * z;
  }
  (void)count;
}

// The centre-line moments from the start to s. The integrand of a straight
// line with linear thickness is a polynomial of degree 4 at most, which the
// five-point rule integrates exactly; an arc is taken with four sub-intervals.
void Axis_Moments(const DWQB_Line* line, double s, bool third, double* out) {
  Axis_Context c{line, (1.0 + s) / 2.0, third};
  double buffer[6];
  // Not Intervals(line): a flat arc with one chord also gets four sub-intervals here.
  const int intervals = line->geometry.chord_count > 0 ? 4 : 1;
  Integrate_Gauss5(out, third ? 4 : 6, intervals, Axis_Integrand, &c, buffer);
}

// --- chord steps ----------------------------------------------------------

struct Section_Chords {
  // P[10] to P[13] hold extents, for which the initial zeros are no neutral value. The flag behind
  // first is shared by the segments of one line and tells whether a chord has set them.
  double* P;
  int* first;
};

// Adds the signed moments of the triangle from the origin to the chord. Around a closed outline
// the parts outside it cancel. For the unit square at the origin, walked counter-clockwise, the
// chords (1,0)-(1,1) and (1,1)-(0,1) give 0.5 each and the two through the origin give 0, area 1.
// A clockwise walk changes the sign.
int Add_Chord_Section_Integrals(double y1, double z1, double y2, double z2, double, double, void* datum) {
  auto* c = static_cast<Section_Chords*>(datum);
  // Exponents of y and z for P[0] to P[9]: 1, y, z, y2, yz, z2, y3, y2z, yz2, z3. P[18] to P[27]
  // keep the same order for the centre line.
  static constexpr int kM[10] = {0, 1, 0, 2, 1, 0, 3, 2, 1, 0};
  static constexpr int kN[10] = {0, 0, 1, 0, 1, 2, 0, 1, 2, 3};
  double* P = c->P;
  for (int k = 0; k < 10; ++k) P[k] += Calc_Triangle_Moment(y1, z1, y2, z2, kM[k], kN[k]);
  // Without this branch a line lying at y = 100..200 would report a minimum of 0.
  if (*c->first == 0) {
    P[10] = std::min(y1, y2);
    P[11] = std::max(y1, y2);
    P[12] = std::min(z1, z2);
    P[13] = std::max(z1, z2);
    *c->first = 1;
  } else {
    P[10] = std::min({P[10], y1, y2});
    P[11] = std::max({P[11], y1, y2});
    P[12] = std::min({P[12], z1, z2});
    P[13] = std::max({P[13], z1, z2});
  }
  // A zero answer would end the walk before the remaining chords are added.
  return 1;
}

int Add_Chord_Length(double y1, double z1, double y2, double z2, double, double, void* datum) {
  *static_cast<double*>(datum) += std::hypot(y2 - y1, z2 - z1);
  return 1;
}

// Walks a segment: curved ones with twice their chord count, straight ones
// as one chord.
int Walk_Segment(const DWQB_Outline_Segment& seg, Chord_Callback callback, void* datum) {
  // A chord count of 0 is raised to one chord by the walker. Area moments, perimeter and outline
  // scan all pass through here and so see the same polygon.
  if (seg.flags & kSeg_Curved) return Walk_DWQB_Outline_Segment(&seg, 2 * seg.chord_count, callback, datum);
  return callback(seg.y_start, seg.z_start, seg.y_end, seg.z_end, seg.s_start, seg.s_end, datum);
}

// Perimeter: faces 1..3 right, 6..8 left; the node segments only at a free end.
void Add_DWQB_Segment_Perimeter(const DWQB_Line* line, int position, const DWQB_Outline_Segment& seg, double* P) {
  bool left;
  if (position >= 1 && position <= 3) left = false;
  else if (position >= 6 && position <= 8) left = true;
  else if (position == 0 || position == 9) {
    // Positions 0 and 9 close the start and are booked on the right side. With a neighbour at the
    // start they are not part of the perimeter.
    if (Has_Start_Wing(line)) return;
    left = false;
  } else {
    // What remains is positions 4 and 5, which close the end and are booked on the left side.
    if (Has_End_Wing(line)) return;
    left = true;
  }
  const DWQB_Line_Topology& tp = line->topology;
  const DWQB_Line* face = left ? tp.left_face : tp.right_face;
  const std::uint32_t flags = left ? tp.left_flags : tp.right_flags;
  const double length = Calc_DWQB_Segment_Length(&seg);
  // P[49] collects the sides facing a closed cell, P[48] the others, including a side without a
  // face.
  if (face != nullptr && (flags & kFace_Cell)) P[49] += length;
  else P[48] += length;
}

// --- warping integrals ----------------------------------------------------

struct Warping_Context {
  const DWQB_Line* line;
  bool linear;  // straight line of uniform thickness: omega linear in s
  double w0, w1;
};

// Reads the sectorial coordinate from the line's result, so omega_start and qT_end must be final
// before this runs. The order of the seven values is that of P[28] to P[34].
void Warping_Integrand(double s, double* v, int, void* datum) {
  const auto* c = static_cast<const Warping_Context*>(datum);
  const DWQB_Line_Geometry& g = c->line->geometry;
  double y, z;
  Calc_Line_Geometry_Point(s, 0.0, &g, &y, &z);
  const double w = Wall_Thickness(g, s) * g.length;
  const double omega = c->linear ? c->w0 + (1.0 + s) / 2.0 * (c->w1 - c->w0) : Calc_DWQB_Line_Omega(c->line, s);
  v[0] = w * omega;
  v[1] = w * omega * y;
  v[2] = w * omega * z;
  v[3] = w * omega * omega;
  v[4] = w * omega * y * y;
  v[5] = w * omega * z * z;
  v[6] = w * omega * y * z;
}

// --- shear-flow integrals -------------------------------------------------

// The centre-line point and the tangent scaled to length L.
void Point_And_Step(const DWQB_Line* line, double s, double* y, double* z, double* dy, double* dz) {
  const DWQB_Line_Geometry& g = line->geometry;
  Calc_Line_Geometry_Point(s, 0.0, &g, y, z);
  double ty, tz;
  Calc_Line_Geometry_Tangent(s, 0.0, &g, &ty, &tz);
  // The raw tangent is a derivative by s and has half the line length. Scaled to the full length,
  // a mean value of q dy over s = -1..1 is the force component of the flow q. A degenerate line
  // without a tangent gets a zero step.
  const double n = std::hypot(ty, tz);
  *dy = n > 0.0 ? ty * g.length / n : 0.0;
  *dz = n > 0.0 ? tz * g.length / n : 0.0;
}

// A line of a section: the datum of the integrands that read the section's
// results.
struct Line_Of_Section {
  const DWQB_Modell* model;
  const DWQB_Line* line;
};

// The first three values close the compatibility equations of a line and go into its result; the
// further eight are for the caller.
void Shear_Flow_Integrand(double s, double* v, int count, void* datum) {
  const auto* c = static_cast<const Line_Of_Section*>(datum);
  const DWQB_Line* line = c->line;
  DWQB_Linienwerte w{};
  Calc_DWQB_Line_Shear_Flow(*c->model, line, s, 0, 0.0, &w);
  const double q1 = w.v[0], q2 = w.v[1], qT = w.v[2], inv_t = w.v[4];
  const double L = line->geometry.length;
  v[0] = L * q1 * inv_t;
  v[1] = L * q2 * inv_t;
  v[2] = L * inv_t;
  // Beyond three, the full set of eleven is written even if fewer are asked for, so the buffer
  // must have room for eleven.
  if (count <= 3) return;
  double y, z, dy, dz;
  Point_And_Step(line, s, &y, &z, &dy, &dz);
  v[3] = q1 * dy;
  v[4] = q2 * dy;
  v[5] = q1 * dz;
  v[6] = q2 * dz;
  // Moment of the flow about the origin of y, z. The length is already contained in dy and dz, so
  // no factor L appears here, unlike in the terms with inv_t.
  v[7] = qT * (y * dz - z * dy);
  v[8] = L * q1 * q1 * inv_t;
  v[9] = L * q2 * q2 * inv_t;
  v[10] = L * q1 * q2 * inv_t;
}

void Warping_Flow_Integrand(double s, double* v, int count, void* datum) {
  const auto* c = static_cast<const Line_Of_Section*>(datum);
  const DWQB_Line* line = c->line;
  double w[5];
  // The reference values are passed as zeros with kind 2; the pole for the moment below is taken
  // from w[1] and w[2] of the answer.
  Calc_DWQB_Line_Warping_Flow(*c->model, line, s, 2, 0.0, 0.0, w);
  const double q = w[3], inv_t = w[4];
  const double L = line->geometry.length;
  v[0] = L * q * inv_t;
  if (count <= 1) return;
  double y, z, dy, dz;
  Point_And_Step(line, s, &y, &z, &dy, &dz);
  // Moment about the pole (w[1], w[2]), not about the origin as in Shear_Flow_Integrand.
  v[1] = q * ((y - w[1]) * dz - (z - w[2]) * dy);
  v[2] = q * dy;
  v[3] = q * dz;
  v[4] = L * q * q * inv_t;
}

struct Sector_Moment_Context {
  const DWQB_Modell* model;
  const DWQB_Line* line;
  double u;
  int ref_kind;
  double y_r, z_r;
};

void Sector_Moment_Integrand(double x, double* v, int, void* datum) {
  const auto* c = static_cast<const Sector_Moment_Context*>(datum);
  const DWQB_Line_Geometry& g = c->line->geometry;
  const double s = (1.0 + x) * c->u - 1.0;
  double w[5];
  Calc_DWQB_Line_Warping_Flow(*c->model, c->line, s, c->ref_kind, c->y_r, c->z_r, w);
  // Integrates w[0] over the wall area from the start to s; the factor u belongs to the mapping of
  // x onto that part.
  v[0] = Wall_Thickness(g, s) * g.length * c->u * w[0];
}

struct Flexibility_Context {
  const DWQB_Line* line;
  double u;
};

void Flexibility_Integrand(double x, double* v, int, void* datum) {
  const auto* c = static_cast<const Flexibility_Context*>(datum);
  const DWQB_Line_Geometry& g = c->line->geometry;
  const double s = (1.0 + x) * c->u - 1.0;
  const double t = Wall_Thickness(g, s);
  // A point without thickness contributes nothing instead of dividing by zero.
  v[0] = t != 0.0 ? g.length * c->u / t : 0.0;
}

// Integrates `kept` quantities for the line record and `count` (0..max)
// more into out along the whole line; results holds all of them.
bool Integrate_Line_Quantities(const DWQB_Modell& model, DWQB_Line* line, Gauss_Function integrand, int kept, int max,
                               double* out, int* count, double* results) {
  *count = std::clamp(*count, 0, max);
  // Must hold the largest kept + max of the callers, 3 + 8 = 11, since the integrands may write
  // more values than count asks for.
  double buffer[16];
  Line_Of_Section datum{&model, line};
  Integrate_Gauss5(results, kept + *count, Intervals(line), integrand, &datum, buffer);
  for (int k = 0; out && k < *count; ++k) out[k] = results[kept + k];
  return true;
}

// Six values of a distribution that starts at 0: end value and deviations.
void Set_Distribution(double* d, double end, const double* at_stations) {
  d[0] = 0.0;
  d[1] = end;
  // Only the deviation from the straight ramp 0..end is stored. With end = 10 and a value of 5 at
  // s = -0.2, the ramp gives 0.5 * 0.8 * 10 = 4 and d[3] becomes 1. A linear distribution has four
  // zeros here.
  for (int k = 0; k < 4; ++k) d[2 + k] = at_stations[k] - 0.5 * (1.0 + kStations[k]) * end;
}

}  // namespace

// ---------------------------------------------------------------------------
// Section integrals of a line

void Calc_DWQB_Line_Axis_Moments(const DWQB_Line* line, double s, double* A, double* Sy, double* Sz, double* Iyy,
                                 double* Izz, double* Iyz) {
  // A null line yields zeros in the outputs rather than leaving them unset.
  double m[6] = {0, 0, 0, 0, 0, 0};
  if (line != nullptr) Axis_Moments(line, s, false, m);
  if (A) *A = m[0];
  if (Sy) *Sy = m[1];
  if (Sz) *Sz = m[2];
  if (Iyy) *Iyy = m[3];
  if (Izz) *Izz = m[4];
  if (Iyz) *Iyz = m[5];
}

void Calc_DWQB_Line_Axis_Moments3(const DWQB_Line* line, double s, double* y3, double* y2z, double* yz2,
                                  double* z3) {
  double m[4] = {0, 0, 0, 0};
  if (line != nullptr) Axis_Moments(line, s, true, m);
  if (y3) *y3 = m[0];
  if (y2z) *y2z = m[1];
  if (yz2) *yz2 = m[2];
  if (z3) *z3 = m[3];
}

// Integral of y dz - z dy from the start to s, twice the signed area swept by the ray from the
// origin.
double Calc_DWQB_Line_Sector(const DWQB_Line* line, double s, double* out) {
  double value = 0.0;
  if (line != nullptr) {
    const DWQB_Line_Geometry& g = line->geometry;
    const double y1 = g.y_start, z1 = g.z_start;
    if (g.chord_count == 0) {
      // The cross product is constant along a straight line, so the value grows linearly. From
      // (1,0) to (1,2) it is 1 * 2 - 0 = 2 at the end, twice the triangle area 1, and 1 at s = 0.
      value = (1.0 + s) / 2.0 * (y1 * (g.z_end - z1) - z1 * (g.y_end - y1));
    } else {
      double py, pz;
      Calc_Line_Geometry_Point(s, 0.0, &g, &py, &pz);
      // The first two terms are the sweep of the centre's offset from the origin. The last is the
      // sweep about the centre itself: the angle s alpha is measured from the normal towards the
      // chord direction, so u dv - v du = -R2 alpha ds, and from -1 to s that gives the factor 1 +
      // s.
      value = g.y_ref * (pz - z1) - g.z_ref * (py - y1) - (1.0 + s) * g.alpha * g.R * g.R;
    }
  }
  if (out) *out = value;
  return value;
}

double Calc_DWQB_Line_Flexibility(const DWQB_Line* line, double s) {
  if (line == nullptr) return 0.0;
  Flexibility_Context c{line, (1.0 + s) / 2.0};
  double result, buffer;
  // One interval serves arcs too, because the integrand depends on the thickness and not on the
  // curvature. With t = 10 and length 100 the result is 10 at s = 1 and 5 at s = 0.
  Integrate_Gauss5(&result, 1, 1, Flexibility_Integrand, &c, &buffer);
  return result;
}

double Calc_DWQB_Line_Omega(const DWQB_Line* line, double s) {
  const DWQB_Linienergebnis* r = Line_Result(line);
  if (r == nullptr) return 0.0;
  double omega = r->omega_start + Calc_DWQB_Line_Sector(line, s);
  // The flow qT_end is constant along the line and reduces the sectorial coordinate by its
  // integral over ds/t. Lines without such a flow skip the quadrature.
  if (r->qT_end != 0.0) omega -= r->qT_end * Calc_DWQB_Line_Flexibility(line, s);
  return omega;
}

// Integral of t^3/3 along a line of linearly varying thickness:
// (L/3) * mean(t^3) = (T^2 + D^2/4) T L / 3, T mean thickness, D = t_end - t_start.
double Calc_DWQB_Line_Torsion_Open(const DWQB_Line* line, double* out) {
  double I = 0.0;
  if (line != nullptr) {
    const double T = (line->t_start + line->t_end) / 2.0;
    const double D = line->t_end - line->t_start;
    // For thicknesses 8 and 12 and length 100: T = 10, D = 4, (100 + 4) * 10 * 100 / 3 = 34667.
    I = (T * T + D * D / 4.0) * T * line->geometry.length / 3.0;
  }
  if (out) *out = I;
  return I;
}

// The open torsion constant with the fillet terms at the joints: each fillet
// adds the torsion share of the thickened wall next to the joint, a strip of
// length X + l whose thickness grows from E (the wall) to D (the joint).
double Calc_DWQB_Line_Torsion(const DWQB_Line* line, double* out) {
  double I = Calc_DWQB_Line_Torsion_Open(line, nullptr);
  if (line != nullptr) {
    const DWQB_Line_Geometry& g = line->geometry;
    struct Fillet {
      int position, pair;
      bool at_start;
    };
    // Each row names a fillet position, the fillet on the opposite side at the same end, and that
    // end. The opposite one limits the thickness at the joint.
    static constexpr Fillet kFillets[4] = {{1, 8, true}, {8, 1, true}, {3, 6, false}, {6, 3, false}};
    for (const Fillet& f : kFillets) {
      if (f.at_start ? !Has_Start_Wing(line) : !Has_End_Wing(line)) continue;
      const DWQB_Outline_Segment& seg = line->outline[f.position];
      if (!Usable(seg)) continue;
      // Positions 1 and 6 end at the face; 8 and 3 start there.
      const bool face_at_end = f.position == 1 || f.position == 6;
      // p is the fillet's point on the face of this line, q its other end towards the joint. Which
      // end of the segment is which depends on the walking direction around the outline.
      const double py = face_at_end ? seg.y_end : seg.y_start, pz = face_at_end ? seg.z_end : seg.z_start;
      const double qy = face_at_end ? seg.y_start : seg.y_end, qz = face_at_end ? seg.z_start : seg.z_end;
      const double s_p = face_at_end ? seg.s_end : seg.s_start;
      const double ny = f.at_start ? g.y_start : g.y_end, nz = f.at_start ? g.z_start : g.z_end;
      const double d = std::hypot(qy - ny, qz - nz);
      // Starting value for the thickness at the joint: the distance of q from the node, doubled as
      // if the other side were its mirror image.
      double D = 2.0 * d;
      const DWQB_Outline_Segment& other = line->outline[f.pair];
      if (Usable(other)) {
        const bool other_face_at_end = f.pair == 1 || f.pair == 6;
        const double oy = other_face_at_end ? other.y_start : other.y_end;
        const double oz = other_face_at_end ? other.z_start : other.z_end;
        // With a fillet on the other side too, the distance between both tips is used if it is
        // smaller.
        D = std::min(D, std::hypot(qy - oy, qz - oz));
      }
      // The centre point at s_p is interpolated on the chord between the nodes, also for an arc.
      const double ky = ((1.0 - s_p) * g.y_start + (1.0 + s_p) * g.y_end) / 2.0;
      const double kz = ((1.0 - s_p) * g.z_start + (1.0 + s_p) * g.z_end) / 2.0;
      const double E = 2.0 * std::hypot(py - ky, pz - kz);
      const double L = Line_Length_Field(line);
      // Distance along the line from the node to p: s_p = -0.9 at the start of a line of length
      // 200 gives X = 10.
      const double X = f.at_start ? std::fabs(1.0 + s_p) * L / 2.0 : std::fabs(s_p - 1.0) * L / 2.0;
      const double l = Calc_DWQB_Segment_Length(&seg);
      // A quarter of the open torsion constant of the strip, whose full value has 24 in place of
      // 96. With D = E = 10 and X + l = 24 this adds 24 * 20 * 400 / 96 = 2000, while the strip
      // alone has 1000 * 24 / 3 = 8000.
      I += (X + l) * (D + E) * ((D - E) * (D - E) + (D + E) * (D + E)) / 96.0;
    }
  }
  if (out) *out = I;
  return I;
}

double Calc_DWQB_Segment_Length(const DWQB_Outline_Segment* segment) {
  if (segment == nullptr) return 0.0;
  double length = 0.0;
  Walk_Segment(*segment, Add_Chord_Length, &length);
  return length;
}

void Integrate_DWQB_Line_Axis(const DWQB_Line* line, double* P) {
  if (line == nullptr || P == nullptr) return;
  // P[23] comes before P[22] on purpose: the function answers yz last, whereas P keeps y2, yz, z2
  // as in the outline moments P[3] to P[5].
  Calc_DWQB_Line_Axis_Moments(line, 1.0, &P[18], &P[19], &P[20], &P[21], &P[23], &P[22]);
  Calc_DWQB_Line_Axis_Moments3(line, 1.0, &P[24], &P[25], &P[26], &P[27]);
  // P[45] leaves the fillets out, P[47] includes them.
  P[45] = Calc_DWQB_Line_Torsion_Open(line);
  P[47] = Calc_DWQB_Line_Torsion(line);
}

void Integrate_DWQB_Line(DWQB_Teil* record) {
  if (record == nullptr) return;
  double* P = record->P;
  // Cleared before the checks, so a record that holds no single line ends with zeros and can still
  // be summed. This also wipes the warping values, which must be integrated afterwards.
  for (int i = 0; i < 50; ++i) P[i] = 0.0;
  if ((record->kind != 1 && record->kind != 2) || record->count != 1 || record->children == nullptr) return;
  const auto* line = static_cast<const DWQB_Line*>(record->children);
  int first = 0;
  Section_Chords chords{P, &first};
  for (int k = 0; k < 10; ++k) {
    const DWQB_Outline_Segment& seg = line->outline[k];
    if (!Usable(seg)) continue;
    Walk_Segment(seg, Add_Chord_Section_Integrals, &chords);
    // Lines of kind 2 get outline moments in their own record but no perimeter.
    if (record->kind == 1) Add_DWQB_Segment_Perimeter(line, k, seg, P);
  }
  // The thickness is linear along the line, so its extremes lie at the ends.
  P[14] = std::min(line->t_start, line->t_end);
  P[15] = std::max(line->t_start, line->t_end);
  Integrate_DWQB_Line_Axis(line, P);
}

void Integrate_DWQB_Line_Warping(DWQB_Teil* record) {
  if (record == nullptr || (record->kind != 1 && record->kind != 2) || record->count != 1 ||
      record->children == nullptr)
    return;
  const auto* line = static_cast<const DWQB_Line*>(record->children);
  const DWQB_Line_Geometry& g = line->geometry;
  const DWQB_Linienergebnis* r = Line_Result(line);
  Warping_Context c{line, false, 0.0, 0.0};
  int intervals = Intervals(line);
  // The limit on a1 allows end thicknesses that differ by 0.0002 of their mean: 0.002 for a wall
  // of 10. Without a result there are no end values to interpolate, so the general path is taken.
  if (g.chord_count == 0 && std::fabs(g.a1) <= 0.0001 * std::fabs(g.a0) && r != nullptr) {
    // Straight and uniform: omega is linear and every integrand a polynomial
    // of degree 4 at most, integrated exactly by one five-point interval.
    c.linear = true;
    c.w0 = r->omega_start;
    c.w1 = r->omega_end;
    intervals = 1;
  }
  double results[13], buffer[13];
  Integrate_Gauss5(results, 7, intervals, Warping_Integrand, &c, buffer);
  for (int k = 0; k < 7; ++k) record->P[28 + k] = results[k];
}

void Add_DWQB_Section_Integrals(double* P, std::int32_t child_kind, const double* C, int* first) {
  // Children of kind 2 pass on only centre-line moments, torsion constants and perimeters. Their
  // outline moments, extents and thickness range stay out of the sum.
  const bool carries_normal_stress = child_kind != 2;
  if (carries_normal_stress) {
    for (int k = 0; k <= 9; ++k) P[k] += C[k];
  }
  for (int k = 18; k <= 27; ++k) P[k] += C[k];
  for (int k : {45, 47, 48, 49}) P[k] += C[k];
  if (!carries_normal_stress) return;
  // Minimum and maximum start from the first child that counts, since the zeros in P would distort
  // them.
  if (*first == 0) {
    for (int k = 10; k <= 15; ++k) P[k] = C[k];
    *first = 1;
  } else {
    for (int k = 10; k <= 14; k += 2) P[k] = std::min(P[k], C[k]);
    for (int k = 11; k <= 15; k += 2) P[k] = std::max(P[k], C[k]);
  }
}

void Add_DWQB_Warping_Integrals(double* P, const double* C) {
  // The kind of the child is not asked here: lines of kind 2 take part in the warping sums.
  for (int k = 28; k <= 34; ++k) P[k] += C[k];
}

void Sum_DWQB_Section_Integrals(DWQB_Teil* node) {
  if (node == nullptr || node->kind != kDWQB_Node_Kind) return;
  // Clears the warping slots as well, so this sum has to come before Sum_DWQB_Warping_Integrals.
  for (double& p : node->P) p = 0.0;
  int first = 0;
  auto** children = static_cast<DWQB_Teil**>(node->children);
  for (int i = 0; children && i < node->count; ++i) {
    DWQB_Teil* child = children[i];
    // A nested node must hold its own totals before they are added to its parent.
    if (child->kind == kDWQB_Node_Kind) Sum_DWQB_Section_Integrals(child);
    Add_DWQB_Section_Integrals(node->P, child->kind, child->P, &first);
  }
}

void Sum_DWQB_Warping_Integrals(DWQB_Teil* node) {
  if (node == nullptr || node->kind != kDWQB_Node_Kind) return;
  auto** children = static_cast<DWQB_Teil**>(node->children);
  for (int i = 0; children && i < node->count; ++i) {
    DWQB_Teil* child = children[i];
    if (child->kind == kDWQB_Node_Kind) Sum_DWQB_Warping_Integrals(child);
    // Adds onto the values present and relies on the zeros left by Sum_DWQB_Section_Integrals; a
    // second run without that step would count the children twice.
    Add_DWQB_Warping_Integrals(node->P, child->P);
  }
}

namespace {

struct Scan {
  double ys, zs, ca, sa;
  bool rotate;
  double c1, c2, c3, c4;
  bool first;
  double lo[4], hi[4];  // sigma_a, sigma_b, eta, zeta
};

void Scan_Point(Scan* s, double y, double z) {
  const double dy = y - s->ys, dz = z - s->zs;
  double v[4];
  v[0] = s->c1 * dy + s->c2 * dz;
  v[1] = s->c3 * dy + s->c4 * dz;
  // Coordinates in the principal axes; without rotation they are the plain distances from the
  // centroid.
  v[2] = s->rotate ? s->ca * dy + s->sa * dz : dy;
  v[3] = s->rotate ? s->ca * dz - s->sa * dy : dz;
  for (int k = 0; k < 4; ++k) {
    // The first point sets both limits, as zero might lie outside the section's range.
    if (s->first) s->lo[k] = s->hi[k] = v[k];
    s->lo[k] = std::min(s->lo[k], v[k]);
    s->hi[k] = std::max(s->hi[k], v[k]);
  }
  s->first = false;
}

int Scan_Chord(double y1, double z1, double y2, double z2, double, double, void* datum) {
  auto* s = static_cast<Scan*>(datum);
  // The four quantities are linear in y and z, so their extremes over a chord lie at its end
  // points and nothing between them needs checking.
  Scan_Point(s, y1, z1);
  Scan_Point(s, y2, z2);
  return 1;
}

void Scan_Node(const DWQB_Teil* node, Scan* s) {
  auto** children = static_cast<DWQB_Teil**>(node->children);
  for (int i = 0; children && i < node->count; ++i) {
    const DWQB_Teil* child = children[i];
    if (child->kind == kDWQB_Node_Kind) {
      Scan_Node(child, s);
      continue;
    }
    // Kind 2 is left out, in line with the extents in Add_DWQB_Section_Integrals.
    if (child->kind != 1 || child->count != 1 || child->children == nullptr) continue;
    const auto* line = static_cast<const DWQB_Line*>(child->children);
    for (const DWQB_Outline_Segment& seg : line->outline) {
      if (Usable(seg)) Walk_Segment(seg, Scan_Chord, s);
    }
  }
}

}  // namespace

void Scan_DWQB_Outline(DWQB_Teil* node, DWQB_Flaechenwerte* v) {
  if (node == nullptr || v == nullptr) return;
  Scan s{};
  s.ys = v->y_s;
  s.zs = v->z_s;
  // Below this angle in radians y and z are used unrotated.
  s.rotate = std::fabs(v->alpha) > 1e-6;
  s.ca = std::cos(v->alpha);
  s.sa = std::sin(v->alpha);
  double det = v->I_y * v->I_z - v->I_yz * v->I_yz;
  // With a singular inertia matrix both stress ranges become zero, while the eta and zeta ranges
  // remain usable.
  det = det != 0.0 ? 1.0 / det : 0.0;
  // Normal stress per unit moment at a distance from the centroid, for unsymmetric bending. For
  // I_y = 400, I_z = 100 and I_yz = 0, det is 1/40000, c2 = 1/400 and c3 = -1/100: the familiar
  // distance over inertia.
  s.c1 = -v->I_yz * det;
  s.c2 = v->I_z * det;
  s.c3 = -v->I_y * det;
  s.c4 = v->I_yz * det;
  s.first = true;
  Scan_Node(node, &s);
  // No usable outline was met, so the values in v stay as they were.
  if (s.first) return;
  v->scan[0] = s.lo[0];
  v->scan[1] = s.hi[0];
  v->scan[2] = s.lo[1];
  v->scan[3] = s.hi[1];
  v->eta_min = s.lo[2];
  v->eta_max = s.hi[2];
  v->zeta_min = s.lo[3];
  v->zeta_max = s.hi[3];
}

// ---------------------------------------------------------------------------
// Shear-flow integrals of a line

void Set_DWQB_Line_Open_Shear_Flows(DWQB_Line* line, double y_c, double z_c, double c, double s_a) {
  DWQB_Linienergebnis* r = Line_Result(line);
  if (r == nullptr) return;
  // Clears 28 consecutive doubles from omega_start on. The fields of the result must stay
  // contiguous, and the count has to follow if one is added or moved.
  std::memset(&r->omega_start, 0, 28 * sizeof(double));
  // The centre-line moments P[18] to P[20] must already be there, so Integrate_DWQB_Line has to
  // run first.
  const double* P = r->head.P;
  const double my1 = P[19] - y_c * P[18];
  const double mz1 = P[20] - z_c * P[18];
  r->omega_end = Calc_DWQB_Line_Sector(line, 1.0);
  double e1[4], e2[4];
  for (int k = 0; k < 4; ++k) {
    const double sk = kStations[k];
    double A, Sy, Sz;
    Calc_DWQB_Line_Axis_Moments(line, sk, &A, &Sy, &Sz, nullptr, nullptr, nullptr);
    // First moment about y_c less the straight ramp to its end value. A line along y from 0 to 10
    // with t = 1 and y_c = 5 ends at 0; at s = -0.2, A = 4 and Sy = 8, so ey = 8 - 20 = -12.
    const double ey = (Sy - y_c * A) - 0.5 * (1.0 + sk) * my1;
    const double ez = (Sz - z_c * A) - 0.5 * (1.0 + sk) * mz1;
    // Turning into the axes given by c and s_a is linear, so it may be applied to the deviations
    // just as to the end values.
    e1[k] = c * ey + s_a * ez;
    e2[k] = c * ez - s_a * ey;
  }
  // Slot 0 keeps the zero from the clearing above: the flow of a line on its own starts at
  // nothing.
  r->q1[1] = c * my1 + s_a * mz1;
  r->q2[1] = c * mz1 - s_a * my1;
  for (int k = 0; k < 4; ++k) {
    r->q1[2 + k] = e1[k];
    r->q2[2 + k] = e2[k];
  }
}

void Transform_DWQB_Line_Shear_Flows(DWQB_Line* line, double a, double b, double c, double d) {
  DWQB_Linienergebnis* r = Line_Result(line);
  if (r == nullptr) return;
  for (int k = 0; k < 6; ++k) {
    // Both old values are needed for both new ones, so they are read before either is overwritten.
    // With a = d = 0 and b = c = 1 the two distributions change places.
    const double p = r->q1[k], q = r->q2[k];
    r->q1[k] = a * p + c * q;
    r->q2[k] = b * p + d * q;
  }
}

void Integrate_DWQB_Line_Shear_Flow(const DWQB_Modell& model, DWQB_Line* line, double* out, int count) {
  DWQB_Linienergebnis* r = Line_Result(line);
  double results[11];
  if (r == nullptr || !Integrate_Line_Quantities(model, line, Shear_Flow_Integrand, 3, 8, out, &count, results))
    return;
  // Integrals of q1/t, q2/t and 1/t over the length, stored whatever count the caller passes.
  r->G1 = results[0];
  r->G2 = results[1];
  r->F = results[2];
}

double Calc_DWQB_Line_Sector_Moment(const DWQB_Modell& model, const DWQB_Line* line, double s, int ref_kind,
                                    double y_r, double z_r, double* out) {
  if (line == nullptr) {
    if (out) *out = 0.0;
    return 0.0;
  }
  if (Line_Result(line) == nullptr) return 0.0;
  Sector_Moment_Context c{&model, line, (1.0 + s) / 2.0, ref_kind, y_r, z_r};
  double result, buffer;
  Integrate_Gauss5(&result, 1, Intervals(line), Sector_Moment_Integrand, &c, &buffer);
  if (out) *out = result;
  return result;
}

void Set_DWQB_Line_Sector_Moment(const DWQB_Modell& model, DWQB_Line* line, double y_r, double z_r) {
  DWQB_Linienergebnis* r = Line_Result(line);
  if (r == nullptr) return;
  const double end = Calc_DWQB_Line_Sector_Moment(model, line, 1.0, 0, y_r, z_r, nullptr);
  double at[4];
  for (int k = 0; k < 4; ++k)
    at[k] = Calc_DWQB_Line_Sector_Moment(model, line, kStations[k], 0, y_r, z_r, nullptr);
  // Stores the integral as end value and deviations, the same form as q1 and q2.
  Set_Distribution(r->qw, end, at);
}

void Scale_DWQB_Line_Warping_Flow(DWQB_Line* line, double g) {
  DWQB_Linienergebnis* r = Line_Result(line);
  if (r == nullptr) return;
  // End value and deviations scale alike, so the shape of the distribution is kept.
  for (double& v : r->qw) v *= g;
}

void Integrate_DWQB_Line_Warping_Flow(const DWQB_Modell& model, DWQB_Line* line, double* out, int count) {
  DWQB_Linienergebnis* r = Line_Result(line);
  double results[5];
  if (r == nullptr || !Integrate_Line_Quantities(model, line, Warping_Flow_Integrand, 1, 4, out, &count, results))
    return;
  // Integral of the warping flow over ds/t, stored even when the caller asks for no further
  // values.
  r->Gw = results[0];
}

}  // namespace kuvo
