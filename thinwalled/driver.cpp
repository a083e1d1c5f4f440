// The section analysis driver: model check, outline pipeline, transfer of
// the results into the section value slots, plastic moduli, plate parts;
// and moving the section with its bounding box.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "thinwalled/dwqb_analysis.h"
#include "thinwalled/dwqb_driver.h"

namespace kuvo {
namespace {

// Slots of the section values.
enum Slot : int {
  // Slots 38 to 43 have no name here and are written by plain index in
  // Transfer_DWQB_Outline_Results. kBox starts a run of four, 44 to 47, in the order y min, y max,
  // z min, z max, and kTmax is the last of the 49 slots.
  kA = 0, kYs = 1, kZs = 2, kAys = 3, kAzs = 4, kZ2 = 5, kY2 = 6, kYZ = 7, kIt = 8, kIy = 9, kIz = 10,
  kIyz = 11, kIp = 12, kAlpha = 13, kIeta = 14, kIzeta = 15, kW16 = 16, kW17 = 17, kW18 = 18, kW19 = 19,
  kR20 = 20, kR21 = 21, kYM = 22, kZM = 23, kIpA = 24, kROmega = 25, kIw1 = 26, kIw2 = 27, kCS = 28, kCM = 29,
  kYpl = 30, kZpl = 31, kKappaY = 32, kKappaZ = 33, kWply = 34, kWplz = 35, kOmegaMin = 36, kOmegaMax = 37,
  kBox = 44, kTmax = 48,
};

// The slots that a loader may give, in the order of the given-values copy.
constexpr int kGiven_Slots[20] = {kA, kYs, kZs, kAlpha, kIeta, kIzeta, kW16, kW17, kW18, kW19,
                                  kIt, kCM, kCS, kYM, kZM, kROmega, kIw1, kIw2, kWply, kWplz};

}  // namespace

// Searches kGiven_Slots for the slot and reads the entry at the same position of q.given, so the
// table order and the copy loop in Calc_DWQB_Querschnitt must stay in step.
double Get_DWQB_Given_Value(const DWQB_Modell& model, int slot) {
  const DWQB_Querschnitt& q = Get_DWQB_Querschnitt(model);
  for (int i = 0; i < 20; ++i) {
    if (kGiven_Slots[i] == slot) return q.given[i];
  }
  // A slot that a loader cannot give reads as zero, the same as a value left at zero.
  return 0.0;
}

namespace {

// Area values from the given A, centroid, principal angle and moments.
void Apply_Given_Area(const DWQB_Modell& model, DWQB_Flaechenwerte* f) {
  auto Given = [&model](int slot) { return Get_DWQB_Given_Value(model, slot); };
  f->A = Given(kA);
  f->y_s = Given(kYs);
  f->z_s = Given(kZs);
  f->Sy = f->y_s * f->A;
  f->Sz = f->z_s * f->A;
  f->alpha = Given(kAlpha);
  f->I_eta = Given(kIeta);
  f->I_zeta = Given(kIzeta);
  f->Weta_max_side = Given(kW16);
  f->Weta_min_side = Given(kW17);
  f->Wzeta_max_side = Given(kW18);
  f->Wzeta_min_side = Given(kW19);
  // With the centroid at the origin and no rotation, the principal moments are also the moments
  // about the section axes and about the origin, so nothing needs turning or shifting.
  if (f->alpha == 0.0 && f->y_s == 0.0 && f->z_s == 0.0) {
    f->I_y = f->Iyy_0 = f->I_eta;
    f->I_z = f->Izz_0 = f->I_zeta;
    f->I_yz = f->Iyz_0 = 0.0;
    return;
  }
  const double c = std::cos(f->alpha), s = std::sin(f->alpha);
  // Turns the principal moments back by alpha. With alpha 30 degrees, I_eta 100 and I_zeta 20 this
  // gives I_y = 80, I_z = 40 and I_yz = -34.6; the sum stays 120.
  f->I_y = c * c * f->I_eta + s * s * f->I_zeta;
  f->I_z = s * s * f->I_eta + c * c * f->I_zeta;
  f->I_yz = c * s * (f->I_zeta - f->I_eta);
  // The parallel axis terms move the centroidal moments to the origin, which is why I_y takes z_s
  // and I_z takes y_s.
  f->Iyy_0 = f->I_y + f->z_s * f->z_s * f->A;
  f->Izz_0 = f->I_z + f->y_s * f->y_s * f->A;
  f->Iyz_0 = f->I_yz + f->y_s * f->z_s * f->A;
}

double Node_Distance(const DWQB_Line* line) {
  return std::hypot(line->end->y - line->start->y, line->end->z - line->start->z);
}

// --- plastic neutral axes --------------------------------------------------

double Coordinate(const DWQB_Node* node, bool z) { return z ? node->z : node->y; }

// A_plus - A_minus for the axis w = c (thin walls of mean thickness).
double Area_Difference(const DWQB_Modell& model, double c, bool z) {
  double plus = 0.0, minus = 0.0;
  for (const DWQB_Line* line = DWQB_First_Line(model); line; line = line->next) {
    if (!line->start || !line->end) continue;
    const double wa = Coordinate(line->start, z), we = Coordinate(line->end, z);
    const double L = Node_Distance(line), t = line->t_mean, h = t / 2.0;
    // A wall whose two ends both lie within half a thickness of the axis is split across its
    // thickness instead of along its length. With t = 10 and the wall 2 above the axis, 7 L counts
    // as plus and 3 L as minus. This test must come first: otherwise a wall parallel to the axis
    // would jump whole from one side to the other as c passes it.
    if (std::fabs(wa - c) < h && std::fabs(we - c) < h) {
      const double m = (wa + we) / 2.0 - c;
      plus += (h + m) * L;
      minus += (h - m) * L;
    } else if (c <= wa && c <= we) {
      plus += L * t;
    } else if (wa < c && we < c) {
      minus += L * t;
    } else {
      // Here one end lies below c and the other at or above it, so hi - lo is not zero. A wall
      // from 0 to 10 cut at c = 4 gives 60 percent of its area to plus and 40 percent to minus.
      const double hi = std::max(wa, we), lo = std::min(wa, we);
      plus += (hi - c) / (hi - lo) * L * t;
      minus += (c - lo) / (hi - lo) * L * t;
    }
  }
  return plus - minus;
}

// The axis that halves the area: false position mixed with bisection.
double Plastic_Axis(const DWQB_Modell& model, double A, double c, bool z) {
  // The bracket starts as the extent of the nodes in the chosen coordinate; the caller's c, the
  // centroid, is the first trial.
  double lo = 0.0, hi = 0.0;
  bool first = true;
  for (const DWQB_Node* node = DWQB_First_Node(model); node; node = node->next) {
    const double w = Coordinate(node, z);
    lo = first ? w : std::min(lo, w);
    hi = first ? w : std::max(hi, w);
    first = false;
  }
  // The ends of the bracket are not evaluated: at the low end the whole area is taken to lie above
  // the axis, at the high end below it.
  double f_lo = A, f_hi = -A;
  for (int evaluation = 1; evaluation <= 50; ++evaluation) {
    const double diff = Area_Difference(model, c, z);
    // Stops at a difference under 0.01 percent of A or a bracket narrower than 0.001 length units.
    // The test on the 50th evaluation leaves before c is changed, so the returned axis is one that
    // was evaluated.
    if (std::fabs(diff) < 0.0001 * A || std::fabs(hi - lo) < 0.001 || evaluation == 50) break;
    // A positive difference means too much area above the axis, so the axis must move up and c
    // becomes the lower bound.
    if (diff > 0.0) {
      lo = c;
      f_lo = diff;
    } else {
      hi = c;
      f_hi = diff;
    }
    // The mean of the midpoint and the false position point. With f_lo = 30 and f_hi = -10 false
    // position gives 0.75, and the step is 0.25 + 0.375 = 0.625 of the bracket. The factor stays
    // between 0.25 and 0.75, so each step cuts off at least a quarter of the bracket.
    c = lo + (hi - lo) * (0.25 + 0.5 * f_lo / (f_lo - f_hi));
  }
  return c;
}

// Sum of |mean w of the clipped piece - c| * clipped length * t on both sides.
double Plastic_Modulus(const DWQB_Modell& model, double c, bool z) {
  double W = 0.0;
  for (const DWQB_Line* line = DWQB_First_Line(model); line; line = line->next) {
    if (!line->start || !line->end) continue;
    const double wa = Coordinate(line->start, z), we = Coordinate(line->end, z);
    const double L = Node_Distance(line), t = line->t_mean;
    for (int side = -1; side <= 1; side += 2) {
      // The piece of the line on this side of the axis, as a parameter range.
      const double da = side * (wa - c), de = side * (we - c);
      // Nothing of the wall lies on this side. A wall exactly on the axis is skipped on both sides
      // and adds nothing, since its thickness across the axis is not considered.
      if (da <= 0.0 && de <= 0.0) continue;
      double u0 = 0.0, u1 = 1.0;
      // Since the piece is not empty, a negative da goes with a positive de and the divisor cannot
      // be zero. For a wall from 0 to 10 with c = 4, the upper side runs from u = 0.4 to 1 and
      // adds 3 * 0.6 L t, the lower side from 0 to 0.4 and adds 2 * 0.4 L t, together 2.6 L t.
      if (da < 0.0) u0 = da / (da - de);
      if (de < 0.0) u1 = da / (da - de);
      const double w0 = wa + u0 * (we - wa), w1 = wa + u1 * (we - wa);
      W += std::fabs((w0 + w1) / 2.0 - c) * (u1 - u0) * L * t;
    }
  }
  return W;
}

// --- plate parts ------------------------------------------------------------

enum { kPart_Number = 0, kEnd_Code = 1, kStart_Orientation = 2, kEnd_Orientation = 3, kFirst_Index = 4,
       kLast_Index = 5 };

// Maps the angle into the range above 0 up to pi, so that a line has the same direction whichever
// way it is drawn: -45 degrees becomes 135, and both 0 and 180 give pi.
double Direction(const DWQB_Line* line) {
  double theta = std::atan2(line->end->z - line->start->z, line->end->y - line->start->y);
  if (theta <= 0.0) theta += 3.14159265358979323846;
  return theta;
}

bool Joins_Same_Nodes(const DWQB_Line* a, const DWQB_Line* b) {
  return (a->start == b->start && a->end == b->end) || (a->start == b->end && a->end == b->start);
}

// Counts positions in the model list from 0, which is not the line's number; a line outside the
// list gives -1.
int Line_Index(const DWQB_Modell& model, const DWQB_Line* target) {
  int i = 0;
  for (const DWQB_Line* line = DWQB_First_Line(model); line; line = line->next, ++i) {
    if (line == target) return i;
  }
  return -1;
}

// The node must be an end of the line: one that is not the start is taken to be the end without a
// check.
DWQB_Node* Other_Node(const DWQB_Line* line, const DWQB_Node* node) {
  return line->start == node ? line->end : line->start;
}

// The rounding fraction at a supported end of the chain: the part of the end
// line between the node and the start of its straight face.
double Rounding_Fraction(const DWQB_Line* line, int orientation, int pass) {
  // Pass 0 starts from 0 and keeps the larger cut of the two faces, so it never goes below 0. Pass
  // 1 keeps the smaller one and never goes above 0; it is negative where a face reaches past the
  // node, which lengthens the plate.
  double r = 0.0;
  for (int k : {2, 7}) {
    const DWQB_Outline_Segment& seg = line->outline[k];
    if (!(seg.flags & kSeg_Computed)) continue;
    const double lo = std::min(seg.s_start, seg.s_end), hi = std::max(seg.s_start, seg.s_end);
    // Converts s from -1..1 to a fraction of the line length, measured from the supported node. A
    // face from s = -0.9 to 0.96 leaves 0.05 at the start and 0.02 at the end.
    const double v = orientation == 1 ? 0.5 * (1.0 - hi) : 0.5 * (lo + 1.0);
    r = pass == 0 ? std::max(r, v) : std::min(r, v);
  }
  return r;
}

}  // namespace


// Answers 1 for a usable model and stores each line's chord length in L on the way. An error
// already set, for instance while the model was built, fails the check at once.
int Check_DWQB_Model(DWQB_Modell& model) {
  if (Get_DWQB_Error(model) != kDWQB_OK) return 0;
  if (DWQB_First_Node(model) == nullptr || DWQB_First_Line(model) == nullptr) {
    Set_DWQB_Error(model, kDWQB_Error_No_Model);
    return 0;
  }
  for (DWQB_Line* line = DWQB_First_Line(model); line; line = line->next) {
    if (!line->start || !line->end) {
      Set_DWQB_Error(model, kDWQB_Error_Missing_Node);
      return 0;
    }
    line->L = Node_Distance(line);
    // Written as a negated comparison so that a length that is not a number fails too.
    if (!(line->L > 0.0)) {
      Set_DWQB_Error(model, kDWQB_Error_Zero_Length);
      return 0;
    }
    if (!(line->t_mean > 0.0)) {
      Set_DWQB_Error(model, kDWQB_Error_Zero_Thickness);
      return 0;
    }
  }
  return 1;
}

int Calc_DWQB_Querschnitt(DWQB_Modell& model) {
  DWQB_Lauf run;
  return Calc_DWQB_Querschnitt(model, run);
}

// Answers 0 on success and otherwise the error code, unlike its helpers, which answer 1 on
// success. The order is fixed: the outlines need the winged-edge structure, and the plate parts
// read both the outlines and the result tree.
int Calc_DWQB_Querschnitt(DWQB_Modell& model, DWQB_Lauf& run) {
  DWQB_Querschnitt& q = Get_DWQB_Querschnitt(model);
  run.options = q.options;
  // The given values arrive in the same slots that receive the results, so they are saved before
  // anything is cleared or written. A repeated call takes whatever the slots hold at that time.
  for (int i = 0; i < 20; ++i) q.given[i] = q.values[kGiven_Slots[i]];
  if (!Check_DWQB_Model(model)) return Get_DWQB_Error(model);
  if (!_Winged_Edge_Structure(model)) {
    Clear_DWQB_Section_Values(model);
    return Get_DWQB_Error(model);
  }
  _Set_All_Line_Outlines(model);
  if (!Run_DWQB_Outline_Pipeline(model, run)) {
    // A failed stage must not leave the previous section's values as if valid.
    Clear_DWQB_Section_Values(model);
    Set_DWQB_Error(model, run.stage_error);
    return Get_DWQB_Error(model);
  }
  if (!Transfer_DWQB_Outline_Results(model, run)) {
    Clear_DWQB_Section_Values(model);
    return Get_DWQB_Error(model);
  }
  Calc_DWQB_Plattenteile(model);
  return 0;
}

// Answers 0 only when the model does not fit the section arrays. Given values replace computed
// ones step by step, so later steps already work with the replaced values.
int Transfer_DWQB_Outline_Results(DWQB_Modell& model, DWQB_Lauf& run) {
  auto Given = [&model](int slot) { return Get_DWQB_Given_Value(model, slot); };
  DWQB_Querschnitt& q = Get_DWQB_Querschnitt(model);
  if (Fill_DWQB_Arrays(model)) {
    Set_DWQB_Error(model, kDWQB_Error_Too_Many);
    return 0;
  }
  q.cell_count = 0;
  const std::int32_t options = run.options;
  // Works on a copy in the run record, so that given area values do not change the computed ones
  // held by the model.
  run.transfer_area = *Get_DWQB_Flaechenwerte(model);
  DWQB_Flaechenwerte& f = run.transfer_area;
  if (options & kDWQB_Given_Area) Apply_Given_Area(model, &f);
  DWQB_Querschnittswerte r;
  if (!Fill_DWQB_Querschnittswerte(&r, Get_DWQB_Result_Root(model), &f, Get_DWQB_Schubmittelpunkt(model))) return 1;
  // A given torsion constant of zero counts as not given, and the computed one stays.
  if ((options & kDWQB_Given_Torsion) && Given(kIt) > 0.0) r.I_t = Given(kIt);
  if ((options & kDWQB_Given_Warping) && Given(kCM) > 0.0) {
    r.C_M = Given(kCM);
    // Derives C_S from the given C_M with the shear centre and omega moments as computed, so it
    // must run before the block below replaces those. The maximum keeps C_S from falling below
    // C_M.
    r.C_S = std::max(r.C_M, (r.y_M - r.y_s) * r.I_omega1 + r.C_M - (r.z_M - r.z_s) * r.I_omega2);
  }
  // Taken over without a test for zero, because a shear centre coordinate of 0 is a valid value.
  if (options & kDWQB_Given_Shear_Centre) {
    r.y_M = Given(kYM);
    r.z_M = Given(kZM);
    r.r_omega = Given(kROmega);
    r.I_omega1 = Given(kIw1);
    r.I_omega2 = Given(kIw2);
    r.C_S = Given(kCS);
  }
  double* v = q.values;
  q.cell_count = r.cell_count;
  v[kA] = r.A;
  v[kYs] = r.y_s;
  v[kZs] = r.z_s;
  v[kAys] = r.A * r.y_s;
  v[kAzs] = r.A * r.z_s;
  v[kBox + 0] = r.y_min;
  v[kBox + 1] = r.y_max;
  v[kBox + 2] = r.z_min;
  v[kBox + 3] = r.z_max;
  v[kTmax] = r.t_max;
  v[kIt] = r.I_t;
  v[kKappaY] = r.kappa_y;
  v[kKappaZ] = r.kappa_z;
  // These three slots are named after their integrands: the integral of z squared about the origin
  // is Iyy_0, that of y squared is Izz_0.
  v[kZ2] = r.Iyy_0;
  v[kY2] = r.Izz_0;
  v[kYZ] = r.Iyz_0;
  v[kIy] = r.I_y;
  v[kIz] = r.I_z;
  v[kIyz] = r.I_yz;
  v[kAlpha] = r.alpha;
  v[kIeta] = r.I_eta;
  v[kIzeta] = r.I_zeta;
  v[kW16] = f.Weta_max_side;
  v[kW17] = f.Weta_min_side;
  v[kW18] = f.Wzeta_max_side;
  v[kW19] = f.Wzeta_min_side;
  v[kIp] = r.I_eta + r.I_zeta;
  v[kYM] = r.y_M;
  v[kZM] = r.z_M;
  v[kIw1] = r.I_omega1;
  v[kIw2] = r.I_omega2;
  v[kCS] = r.C_S;
  v[kCM] = r.C_M;
  v[kR20] = f.r_zeta;
  v[kR21] = f.r_eta;
  v[kROmega] = r.r_omega;
  // A tiny area would blow up the quotient, so it is reported as 0.
  v[kIpA] = std::fabs(r.A) > 0.001 ? v[kIp] / r.A : 0.0;
  v[kOmegaMin] = r.omega_1;
  v[kOmegaMax] = r.omega_2;
  // Extremes of the line values at 11 stations; the flow and stress pairs
  // are handed out negated and swapped.
  DWQB_Linienwerte lo, hi;
  Get_DWQB_Extreme_Shear_Values(model, 0, 0.0, 11, &lo, &hi, 1);
  v[38] = lo.v[2];
  v[39] = hi.v[2];
  v[42] = std::min(lo.v[0], lo.v[1]);
  v[43] = std::max(hi.v[0], hi.v[1]);
  Get_DWQB_Extreme_Shear_Values(model, 0, 0.0, 11, &lo, &hi, 0);
  v[40] = std::min(lo.v[0], lo.v[1]);
  v[41] = std::max(hi.v[0], hi.v[1]);
  // The old lower values are saved first because each slot is overwritten before its partner needs
  // it. Extremes of -3 and 8 become -8 and 3, so the lower slot still holds the smaller number.
  const double v40 = v[40], v42 = v[42];
  v[40] = -v[41];
  v[41] = -v40;
  v[42] = -v[43];
  v[43] = -v42;
  // Must follow the transfer, since it reads A and the centroid from the slots, and precede the
  // given plastic moduli, which overwrite its result.
  Calc_DWQB_Plastische_Werte(model, v[kA], v[kYs], v[kZs]);
  if ((options & kDWQB_Given_Plastic) && Given(kWply) != 0.0 && Given(kWplz) != 0.0) {
    v[kWply] = Given(kWply);
    v[kWplz] = Given(kWplz);
  }
  return 1;
}

// Both axes must be found before the moduli. The axis at y_pl belongs to bending about z, so it
// yields Wplz, and the one at z_pl yields Wply.
void Calc_DWQB_Plastische_Werte(DWQB_Modell& model, double A, double y_0, double z_0) {
  double* v = Get_DWQB_Querschnitt(model).values;
  v[kYpl] = Plastic_Axis(model, A, y_0, false);
  v[kZpl] = Plastic_Axis(model, A, z_0, true);
  v[kWplz] = Plastic_Modulus(model, v[kYpl], false);
  v[kWply] = Plastic_Modulus(model, v[kZpl], true);
}

// --- plate parts ------------------------------------------------------------

DWQB_Line* Find_Collinear_Line(const DWQB_Modell& model, const DWQB_Line* seed, const DWQB_Line* previous,
                               const DWQB_Node* node) {
  constexpr double kPi = 3.14159265358979323846;
  // Candidates are compared with the seed, not with their neighbour, so small kinks cannot add up:
  // two successive bends of 0.07 rad each exceed the limit of 0.1 at the second line.
  const double theta = Direction(seed);
  for (DWQB_Line* m = DWQB_First_Line(model); m; m = m->next) {
    if (m == previous || !m->start || !m->end || (m->start != node && m->end != node)) continue;
    if (Joins_Same_Nodes(m, seed)) continue;
    const double d = theta - Direction(m);
    // The tests with pi catch directions on both sides of the wrap in Direction: 0.02 and 3.12
    // differ by -3.10, yet the lines are only 0.04 rad apart.
    if (std::fabs(d) < 0.1 || std::fabs(d - kPi) < 0.1 || std::fabs(d + kPi) < 0.1) return m;
  }
  return nullptr;
}

// Groups lines into straight plates: each line without a part number becomes a seed, grows along
// collinear neighbours at both ends, is shortened by the rounding at supported ends, and then
// passes the common result to all lines of the part. Answers the number of parts formed.
int Find_DWQB_Plattenteile(DWQB_Modell& model, int pass) {
  for (DWQB_Line* line = DWQB_First_Line(model); line; line = line->next) line->work_a[kPart_Number] = 0;
  int p = 1;
  for (DWQB_Line* seed = DWQB_First_Line(model); seed; seed = seed->next) {
    if (seed->work_a[kPart_Number] != 0) continue;
    if (seed->kind == 1 || !seed->start || !seed->end) {
      seed->work_a[kPart_Number] = 1;
      seed->work_a[kEnd_Code] = -2;
      continue;
    }
    seed->work_a[kPart_Number] = p;
    const double L_seed = Node_Distance(seed);
    double L_sum = L_seed, A_sum = seed->t_mean * L_seed;
    DWQB_Node* ends[2] = {seed->start, seed->end};
    DWQB_Line* end_lines[2] = {seed, seed};
    for (int k = 0; k < 2; ++k) {
      DWQB_Line* last = seed;
      // The chain goes on only through nodes where exactly two line ends meet. One use is a free
      // edge, and a third line there supports the plate.
      while (ends[k]->uses == 2) {
        DWQB_Line* m = Find_Collinear_Line(model, seed, last, ends[k]);
        // Meeting a line of the same part means the chain has closed on itself; without this stop
        // the walk would not end.
        if (m == nullptr || m->work_a[kPart_Number] == p) break;
        m->work_a[kPart_Number] = p;
        const double L = Node_Distance(m);
        L_sum += L;
        A_sum += m->t_mean * L;
        end_lines[k] = m;
        ends[k] = Other_Node(m, ends[k]);
        last = m;
      }
    }
    const bool supported[2] = {ends[0]->uses >= 2, ends[1]->uses >= 2};
    // 0 means both ends free, 1 only the first end supported, 2 only the second, 3 both.
    const int code = (supported[0] ? 1 : 0) + (supported[1] ? 2 : 0);
    // 1 when the chain ends at the end node of its last line, 0 when it ends at that line's start.
    // A seed that stays alone has 0 and 1.
    const int orientation[2] = {ends[0] == end_lines[0]->end ? 1 : 0, ends[1] == end_lines[1]->end ? 1 : 0};
    double reduction[2] = {0.0, 0.0};
    double c = L_sum, thickness = 0.0;
    if (L_sum > 0.0) {
      const double L_0 = L_sum;
      for (int k = 0; k < 2; ++k) {
        if (!supported[k]) continue;
        const DWQB_Line* end_line = end_lines[k];
        // The chain end lies at the end line's start when its orientation is 0;
        // the rounding fraction is measured from that node.
        const double r = Rounding_Fraction(end_line, orientation[k], pass);
        if (r == 0.0) continue;
        // L and thicknesses of the end line whose outline gave r.
        const double L = Node_Distance(end_line);
        const double t_1 = orientation[k] == 1 ? end_line->t_end : end_line->t_start;
        const double t_2 = orientation[k] == 1 ? end_line->t_start : end_line->t_end;
        const double d = r * L;
        // Mean thickness of the piece cut off, from the node to the fraction r. With t_1 = 10, t_2
        // = 20 and r = 0.2 the wall is 12 thick at the cut and the mean is 11.
        const double t_r = ((2.0 - r) * t_1 + r * t_2) / 2.0;
        L_sum -= d;
        A_sum -= t_r * d;
        // Stored relative to the uncut chain length, not the end line: 10 cut from a chain of 200
        // gives 0.05.
        reduction[k] = d / L_0;
      }
      c = L_sum;
      thickness = L_sum > 0.0 ? A_sum / L_sum : 0.0;
    }
    // Cuts longer than the chain would leave a negative width. The thickness gets a small floor so
    // that it is not zero either.
    if (c < 0.0) c = 0.0;
    if (thickness < 1e-6) thickness = 1e-6;
    bool first = true;
    for (DWQB_Line* line = DWQB_First_Line(model); line; line = line->next) {
      if (line->work_a[kPart_Number] != p) continue;
      // The first line of the part in list order carries the positive code and the others the
      // negative one, so a part can be counted once. Code 0 has no sign and reads the same on each
      // line.
      line->work_a[kEnd_Code] = first ? code : -code;
      line->work_a[kStart_Orientation] = orientation[0];
      line->work_a[kEnd_Orientation] = orientation[1];
      line->work_a[kFirst_Index] = Line_Index(model, end_lines[0]);
      line->work_a[kLast_Index] = Line_Index(model, end_lines[1]);
      line->cut_start = reduction[0];
      line->cut_end = reduction[1];
      line->c_part = c;
      line->t_part = thickness;
      first = false;
    }
    ++p;
  }
  return p - 1;
}

void Calc_DWQB_Plattenteile(DWQB_Modell& model) {
  const int parts = Find_DWQB_Plattenteile(model, 0);
  const DWQB_Teil* root = Get_DWQB_Result_Root(model);
  // Two plates under a root with a single child are worked out again with the other rounding rule,
  // and the second run overwrites the first. The first run is still needed to count the parts.
  if (parts == 2 && root != nullptr && root->count == 1) Find_DWQB_Plattenteile(model, 1);
}

// Looks up the line by its number, while the first and last index handed out are list positions
// from Line_Index. Any output may be null; for an unknown number the answer is 0 and the outputs
// stay untouched.
int Get_DWQB_Plattenteil_Daten(DWQB_Modell& model, std::int32_t number, std::int32_t* end_code, std::int32_t* first_index,
                               std::int32_t* start_orientation, double* start_reduction, std::int32_t* last_index,
                               std::int32_t* end_orientation, double* end_reduction, double* c,
                               double* thickness) {
  const DWQB_Line* line = Find_DWQB_Line(model, number);
  if (line == nullptr) return 0;
  if (end_code) *end_code = line->work_a[kEnd_Code];
  if (first_index) *first_index = line->work_a[kFirst_Index];
  if (start_orientation) *start_orientation = line->work_a[kStart_Orientation];
  if (start_reduction) *start_reduction = line->cut_start;
  if (last_index) *last_index = line->work_a[kLast_Index];
  if (end_orientation) *end_orientation = line->work_a[kEnd_Orientation];
  if (end_reduction) *end_reduction = line->cut_end;
  if (c) *c = line->c_part;
  if (thickness) *thickness = line->t_part;
  return 1;
}

// --- moving and bounding box ------------------------------------------------

int Move_DWQB_Querschnitt(DWQB_Modell& model, const DWQB_Offset* offset) {
  // No offset means nothing to move and counts as success.
  if (offset == nullptr) return 1;
  const double c = std::cos(offset->angle), s = std::sin(offset->angle);
  for (DWQB_Node* node = DWQB_First_Node(model); node; node = node->next) {
    // Shifts first and then turns about the origin, so dy and dz are in the unturned axes: the
    // point (1, 0) with dy = 1 and a quarter turn ends at (0, 2). The locals are needed because
    // node->y is overwritten before z is computed.
    const double y = node->y + offset->dy, z = node->z + offset->dz;
    node->y = c * y - s * z;
    node->z = s * y + c * z;
  }
  for (DWQB_Line* line = DWQB_First_Line(model); line; line = line->next) {
    if (!line->start || !line->end) continue;
    // g refers to the record that Make_Line_Geometry fills again below, so sagitta and thicknesses
    // are copied out first. A rigid motion leaves them unchanged; with a0 = 5 and a1 = 1 the
    // thicknesses are 8 and 12.
    const DWQB_Line_Geometry& g = line->geometry;
    const double h = g.h;
    const double t_start = 2.0 * (g.a0 - g.a1), t_end = 2.0 * (g.a0 + g.a1);
    Make_Line_Geometry(line->start->y, line->start->z, line->end->y, line->end->z, h, t_start, t_end,
                       kDWQB_Tolerance, &line->geometry);
  }
  return 1;
}

namespace {

// Running extent of the segments seen so far; the limits mean nothing while set is 0.
struct Box {
  double y_min, y_max, z_min, z_max;
  int set;
};

}  // namespace

// Has the signature of a chord callback, so the outline walker and direct calls can share it; the
// answer 1 keeps the walk going.
int Add_Segment_to_Box(double y1, double z1, double y2, double z2, double, double, void* datum) {
  auto* b = static_cast<Box*>(datum);
  if (b->set == 0) {
    // The first segment may run backwards and seed the limits the wrong way round; the loops below
    // put that right. For y from 5 to 3, the 5 raises the maximum and the 3 then lowers the
    // minimum.
    b->y_min = y1;
    b->y_max = y2;
    b->z_min = z1;
    b->z_max = z2;
    b->set = 1;
  }
  for (double y : {y1, y2}) {
    if (y < b->y_min) b->y_min = y;
    else if (y > b->y_max) b->y_max = y;
  }
  for (double z : {z1, z2}) {
    if (z < b->z_min) b->z_min = z;
    else if (z > b->z_max) b->z_max = z;
  }
  return 1;
}

int Calc_Outline_Bounding_Box(DWQB_Modell& model, double* y_min, double* z_min, double* y_max, double* z_max) {
  // The outlines are rebuilt from the current nodes and lines first, so this changes the model's
  // topology and outline records.
  _Winged_Edge_Structure(model);
  _Set_All_Line_Outlines(model);
  // Starts at zero, so a model without a usable outline segment gives a box of zeros.
  Box b{};
  for (const DWQB_Line* line = DWQB_First_Line(model); line; line = line->next) {
    for (const DWQB_Outline_Segment& seg : line->outline) {
      if (!(seg.flags & kSeg_Computed) || (seg.flags & kSeg_Empty)) continue;
      // A curved segment can bulge past its end points, so its chords are walked at twice the
      // usual count; a straight one is covered by its ends.
      if (seg.flags & kSeg_Curved) Walk_DWQB_Outline_Segment(&seg, 2 * seg.chord_count, Add_Segment_to_Box, &b);
      else Add_Segment_to_Box(seg.y_start, seg.z_start, seg.y_end, seg.z_end, -1.0, 1.0, &b);
    }
  }
  if (y_min) *y_min = b.y_min;
  if (z_min) *z_min = b.z_min;
  if (y_max) *y_max = b.y_max;
  if (z_max) *z_max = b.z_max;
  return 1;
}

// Answers 0 when the box comes from the stored section values and 1 when it was worked out from
// the outlines. The stored box needs a positive extent in both directions, so slots reset to zero
// lead to a new calculation. The slot order differs from the parameter order.
int Get_DWQB_Bounding_Box(DWQB_Modell& model, double* y_min, double* z_min, double* y_max, double* z_max) {
  const double* v = Get_DWQB_Querschnitt(model).values;
  if (v[kBox + 1] > v[kBox + 0] && v[kBox + 3] > v[kBox + 2]) {
    if (y_min) *y_min = v[kBox + 0];
    if (y_max) *y_max = v[kBox + 1];
    if (z_min) *z_min = v[kBox + 2];
    if (z_max) *z_max = v[kBox + 3];
    return 0;
  }
  Calc_Outline_Bounding_Box(model, y_min, z_min, y_max, z_max);
  return 1;
}

}  // namespace kuvo
