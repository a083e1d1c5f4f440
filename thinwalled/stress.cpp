// Stress points of a section and their unit-force coefficients:
// 33 points per line (3 across the wall at 11 stations), and per line the
// plate-part data of the c/t classification.
#include <cmath>
#include <cstring>

#include "thinwalled/dwqb_driver.h"
#include "thinwalled/dwqb_modell.h"
#include "thinwalled/dwqb_stress.h"

namespace kuvo {
namespace {

// Fills the model's stress point layout with section line coordinates, unit-force coefficients and
// plate-part data. Calc_DWQB_Line_Stress_Coefficients and Init_DWQB_Part_Stress_Points both refill
// the header through Begin_Layout, then walk the lines in the section's order. The first hands
// each line's 11 stations to Station_Coefficients, which gets its coordinates from
// Calc_DWQB_Line_Wall_Point; the second stores indices into the same point numbering, so both must
// keep the 33-per-line scheme. Outline segments count only when computed and not empty.
bool Usable(const DWQB_Outline_Segment& seg) { return (seg.flags & kSeg_Computed) && !(seg.flags & kSeg_Empty); }

// The counts follow from the line count alone: 4 lines give 44 stations and 132 points. The angle
// is in radians, as std::cos and std::sin take it.
void Begin_Layout(DWQB_Modell& model) {
  const DWQB_Querschnitt& q = model.querschnitt;
  DWQB_Spannungspunkte& L = model.layout;
  L.line_count = q.line_count;
  L.station_count = 11 * q.line_count;
  L.point_count = 33 * q.line_count;
  L.angle = q.values[13];
  L.y_s = q.values[1];
  L.z_s = q.values[2];
  L.y_M = q.values[22];
  L.z_M = q.values[23];
  L.cos_a = std::cos(L.angle);
  L.sin_a = std::sin(L.angle);
}

// The coefficients of one station of a line; the options of the run decide
// whether a given I_t or C_M replaces the computed one.
void Station_Coefficients(DWQB_Modell& model, std::int32_t options, DWQB_Line* line, int i, int k) {
  DWQB_Spannungspunkte& L = model.layout;
  // Station k = 0..10 maps to s = -1..1, so k = 5 is s = 0.
  const double s = 0.2 * k - 1.0;
  // For i = 2, k = 4 the three points start at 78 and the station index is 26.
  const int j0 = 33 * i + 3 * k;
  const int st = 11 * i + k;
  // This order fixes the meaning of offsets 0, 1 and 2 everywhere: mid-line, left face, right
  // face.
  const double fractions[3] = {0.0, 1.0, -1.0};
  for (int p = 0; p < 3; ++p) Calc_DWQB_Line_Wall_Point(line, s, fractions[p], &L.y[j0 + p], &L.z[j0 + p]);
  // Lines of kind 1 keep zero normal stress coefficients, but their shear and warping values are
  // still computed below.
  const bool shear_line = line->kind == 1;
  for (int p = 0; p < 3; ++p) {
    double c[3] = {0.0, 0.0, 0.0};
    if (!shear_line) Calc_DWQB_Normal_Stress_Coeffs(model, L.y[j0 + p], L.z[j0 + p], 1, 0.0, 0.0, 1, 0.0, c);
    L.N[j0 + p] = c[0];
    L.M_eta[j0 + p] = c[1];
    L.M_zeta[j0 + p] = c[2];
  }
  DWQB_Linienwerte flow, stress;
  Calc_DWQB_Line_Shear_Flow(model, line, s, 1, 0.0, &flow);
  L.station1[st] = flow.v[0];
  L.station2[st] = flow.v[1];
  if (k == 0) L.torsion_flow[i] = flow.v[2];
  Calc_DWQB_Line_Shear_Stress(model, line, s, 1, 0.0, &stress);
  double f = stress.v[3];
  const double I_t_given = Get_DWQB_Given_Value(model, 8);
  // A given I_t replaces only the part that varies across the wall; stress.v[2] stays as computed.
  if ((options & kDWQB_Given_Torsion) && I_t_given > 0.0)
    f = stress.v[4] != 0.0 ? 1.0 / (I_t_given * stress.v[4]) : 0.0;
  for (int p = 0; p < 3; ++p) {
    L.V_eta[j0 + p] = stress.v[0];
    L.V_zeta[j0 + p] = stress.v[1];
  }
  L.T[j0 + 0] = stress.v[2];
  // The varying part changes sign between the faces and vanishes on the mid-line.
  L.T[j0 + 1] = stress.v[2] - f;
  L.T[j0 + 2] = stress.v[2] + f;
  double w[5], ws[5];
  Calc_DWQB_Line_Warping_Flow(model, line, s, 2, 0.0, 0.0, w);
  L.station3[st] = w[3];
  const double t = w[4] != 0.0 ? 1.0 / w[4] : 0.0;
  // The end values are also written back to the line itself, not only to the layout.
  if (k == 0) L.omega_start[i] = line->omega_start = w[0];
  if (k == 10) L.omega_end[i] = line->omega_end = w[0];
  Calc_DWQB_Line_Warping_Stress(model, line, s, 2, 0.0, 0.0, ws);
  double M_omega = ws[0];
  const double C_M_given = Get_DWQB_Given_Value(model, 29);
  // Only M_omega follows the given C_M; T_omega still comes from ws[3].
  if ((options & kDWQB_Given_Warping) && C_M_given > 0.0) M_omega = w[0] / C_M_given;
  for (int p = 0; p < 3; ++p) {
    L.omega[j0 + p] = w[0];
    L.t[j0 + p] = t;
    L.M_omega[j0 + p] = M_omega;
    L.T_omega[j0 + p] = ws[3];
  }
}

}  // namespace

DWQB_Spannungspunkte& Get_DWQB_Spannungspunkte(DWQB_Modell& model) { return model.layout; }
const DWQB_Spannungspunkte& Get_DWQB_Spannungspunkte(const DWQB_Modell& model) { return model.layout; }

// Finds the point at s (-1..1) and wall fraction f, where 0 is the mid-line, 1 the left face and
// -1 the right face. A null line gives (0, 0), and either output pointer may be null.
void Calc_DWQB_Line_Wall_Point(const DWQB_Line* line, double s, double f, double* y, double* z) {
  double py = 0.0, pz = 0.0;
  if (line != nullptr) {
    const DWQB_Outline_Segment* o = line->outline;
    const bool left = f > 0.0;
    // The face segments between the roundings, in the order of rising s.
    const int order[3] = {left ? 8 : 1, left ? 7 : 2, left ? 6 : 3};
    // The left side of the outline runs against s, so its segments are read from s_end to s_start.
    const double lo = left ? o[8].s_end : o[1].s_start, hi = left ? o[6].s_start : o[3].s_end;
    const double u = lo + (s + 1.0) / 2.0 * (hi - lo);
    const DWQB_Outline_Segment* seg = nullptr;
    // Stops at the first usable segment reaching u; if none does, the last usable one stays
    // chosen. With no usable segment the result remains on the mid-line.
    for (int k : order) {
      if (!Usable(o[k])) continue;
      seg = &o[k];
      const double far = left ? o[k].s_start : o[k].s_end;
      if (far >= u) break;
    }
    // Mid-line point at the parameter that s takes over the whole outline side.
    const double m_lo = left ? o[9].s_end : o[0].s_start, m_hi = left ? o[5].s_start : o[4].s_end;
    Calc_Line_Geometry_Point(m_lo + (s + 1.0) / 2.0 * (m_hi - m_lo), 0.0, &line->geometry, &py, &pz);
    if (seg != nullptr && f != 0.0) {
      const double near = left ? seg->s_end : seg->s_start, far = left ? seg->s_start : seg->s_end;
      // Clamping keeps the point on the chosen segment when u falls in a gap left by a skipped
      // one.
      const double uc = std::fmin(std::fmax(u, std::fmin(near, far)), std::fmax(near, far));
      // Maps near..far to -1..1: near 2, far 6, uc 3 gives -0.5, which the left side flips to 0.5
      // to follow the segment's own direction.
      double tau = far != near ? (2.0 * uc - (near + far)) / (far - near) : 0.0;
      if (left) tau = -tau;
      double fy, fz;
      Calc_DWQB_Line_Point(tau, seg, &fy, &fz);
      const double a = std::fabs(f);
      py += a * (fy - py);
      pz += a * (fz - pz);
    }
  }
  if (y) *y = py;
  if (z) *z = pz;
}

int Calc_DWQB_Line_Stress_Coefficients(DWQB_Modell& model, DWQB_Lauf& run) {
  Begin_Layout(model);
  const DWQB_Querschnitt& q = model.querschnitt;
  // The point routines read the area values of the transfer, given values included.
  Set_DWQB_Flaechenwerte_Reference(model, &run.transfer_area);
  int answer = 0;
  for (int i = 0; i < q.line_count && i < kDWQB_Array_Capacity; ++i) {
    DWQB_Line* line = Find_DWQB_Line(model, q.line_number[i]);
    if (line == nullptr) {
      // Lines before the missing one keep their new coefficients.
      answer = kDWQB_Error_Layout_Line;
      break;
    }
    for (int k = 0; k <= 10; ++k) Station_Coefficients(model, run.options, line, i, k);
  }
  // Also reached after an error, because the loop breaks instead of returning, so the reference to
  // run.transfer_area is always withdrawn.
  Set_DWQB_Flaechenwerte_Reference(model, nullptr);
  return answer;
}

int Init_DWQB_Part_Stress_Points(DWQB_Modell& model) {
  Begin_Layout(model);
  const DWQB_Querschnitt& q = model.querschnitt;
  DWQB_Spannungspunkte& L = model.layout;
  for (int i = 0; i < q.line_count && i < kDWQB_Array_Capacity; ++i) {
    L.c_t[i] = 0.0;
    // Stays -2 for codes other than 1 to 3; the part's points and reductions are then left
    // unwritten.
    L.part_code[i] = -2;
    std::int32_t code, first, start_o, last, end_o;
    double start_r, end_r, c, t;
    if (!Get_DWQB_Plattenteil_Daten(model, q.line_number[i], &code, &first, &start_o, &start_r, &last, &end_o, &end_r, &c,
                                    &t))
      return kDWQB_Error_Part_Line;
    if (code == 1) L.part_code[i] = 1;
    else if (code == 2) L.part_code[i] = 0;
    else if (code == 3) L.part_code[i] = 2;
    else continue;
    if (t != 0.0) L.c_t[i] = std::fabs(c / t);
    // Adding 30 moves from station 0 to station 10, on the mid-line: first = 2 with start_o = 1
    // gives point 96.
    L.part_points[i][0] = 33 * first + (start_o == 1 ? 30 : 0);
    L.part_points[i][1] = 33 * last + (end_o == 1 ? 30 : 0);
    L.part_reduction[i][0] = start_r;
    L.part_reduction[i][1] = end_r;
  }
  return 0;
}

}  // namespace kuvo
