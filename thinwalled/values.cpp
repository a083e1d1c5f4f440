// Section values of a section record and values at a point of a line:
// area values and principal axes, the complete section values record,
// normal-stress coefficients, shear flows and warping values for unit
// internal forces.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "thinwalled/dwqb_analysis.h"

namespace kuvo {
namespace {

constexpr double kPi = 3.14159265358979323846;

// A zero denominator gives 0 rather than infinity, so a 0 in the results also stands for "no
// value". The sign is kept: an edge on the negative side gives a negative modulus, where Abs_Ratio
// gives its size.
double Ratio(double a, double b) { return b != 0.0 ? a / b : 0.0; }
double Abs_Ratio(double a, double b) { return b != 0.0 ? std::fabs(a / b) : 0.0; }

// Shear area A / kappa. kappa is dimensionless (6/5 for a rectangle); a
// direction without shear stiffness leaves only rounding noise in it, which
// must not give a shear area of 1e29: such a kappa counts as 0 and the
// shear area is A.
double Shear_Area(double A, double kappa) { return std::fabs(kappa) > 1e-9 ? A / kappa : A; }

// Principal axes: alpha in -pi/4..pi/4, eta the axis nearer to y, whether or
// not it is the stronger one.
void Principal_Axes(double I_y, double I_z, double I_yz, double* alpha, double* I_eta, double* I_zeta, bool* turned) {
  *turned = false;
  // The limit is relative to I_y + I_z, so it works in any unit. Without it, rounding noise in
  // I_yz would turn a section with I_y = I_z by pi/4, because atan2 then sees a zero second
  // argument. I_eta may be the smaller moment here.
  if (std::fabs(I_yz) <= 1e-6 * (std::fabs(I_y) + std::fabs(I_z))) {
    *alpha = 0.0;
    *I_eta = I_y;
    *I_zeta = I_z;
    return;
  }
  *turned = true;
  *alpha = 0.5 * std::atan2(-2.0 * I_yz, I_y - I_z);
  // R is the difference of the principal moments. Example: I_y = 2, I_z = 6, I_yz = 1 give alpha =
  // -1.339, R = 4.472 and moments of 6.236 and 1.764. The shift below then leaves alpha = 0.232,
  // I_eta = 1.764 and I_zeta = 6.236.
  const double R = std::sqrt((I_y - I_z) * (I_y - I_z) + 4.0 * I_yz * I_yz);
  *I_eta = 0.5 * (I_y + I_z + R);
  *I_zeta = 0.5 * (I_y + I_z - R);
  // Half the atan2 angle points to the stronger axis and reaches from -pi/2 to pi/2. Moving it by
  // a quarter turn into the permitted range exchanges the two axes, so the moments must be swapped
  // along with it.
  if (*alpha > kPi / 4.0) {
    std::swap(*I_eta, *I_zeta);
    *alpha -= kPi / 2.0;
  } else if (*alpha < -kPi / 4.0) {
    std::swap(*I_eta, *I_zeta);
    *alpha += kPi / 2.0;
  }
}

}  // namespace

int Calc_DWQB_Flaechenwerte(DWQB_Teil* whole_part, const double* P, DWQB_Flaechenwerte* v) {
  if (v == nullptr || P == nullptr) return 0;
  // Clearing first matters: whatever is not set below, such as the limits and moduli in eta and
  // zeta when whole_part is null, reads as 0.
  std::memset(v, 0, sizeof *v);
  const double A = P[0];
  v->A = A;
  // An area that is not positive puts the centroid at the origin, so the shifts below change
  // nothing.
  v->y_s = A > 0.0 ? P[1] / A : 0.0;
  v->z_s = A > 0.0 ? P[2] / A : 0.0;
  v->Sy = P[1];
  v->Sz = P[2];
  v->Iyy_0 = P[5];
  v->Izz_0 = P[3];
  v->Iyz_0 = P[4];
  const double ys = v->y_s, zs = v->z_s;
  // Parallel-axis shift from the origin to the centroid: P[5] holds the integral of z^2, P[3] that
  // of y^2 and P[4] that of y*z. Example: P[5] = 20, A = 2 and zs = 3 give I_y = 20 - 18 = 2.
  v->I_y = P[5] - zs * zs * A;
  v->I_z = P[3] - ys * ys * A;
  v->I_yz = P[4] - ys * zs * A;
  bool turned;
  Principal_Axes(v->I_y, v->I_z, v->I_yz, &v->alpha, &v->I_eta, &v->I_zeta, &turned);
  // Wagner integrals int y(y^2+z^2) dA and int z(y^2+z^2) dA about the centroid.
  const double r2 = (ys * ys + zs * zs) * A;
  // The cube terms about the origin are expanded for y - ys and z - zs. The first moments are
  // already replaced by ys * A and zs * A, which is why only the single term 2 * ys * r2 remains
  // of them.
  double r_1 = P[6] + P[8] - 3.0 * ys * P[3] - ys * P[5] - 2.0 * zs * P[4] + 2.0 * ys * r2;
  double r_2 = P[7] + P[9] - 3.0 * zs * P[5] - zs * P[3] - 2.0 * ys * P[4] + 2.0 * zs * r2;
  // y^2 + z^2 does not change under rotation, so the pair of integrals turns like a plain vector.
  // r_eta holds the new first component until the second has used the old one.
  if (turned) {
    const double c = std::cos(v->alpha), s = std::sin(v->alpha);
    const double r_eta = c * r_1 + s * r_2;
    r_2 = c * r_2 - s * r_1;
    r_1 = r_eta;
  }
  // Each integral is divided by the moment belonging to its own coordinate: eta goes with I_zeta,
  // zeta with I_eta.
  v->r_eta = v->I_zeta > 0.0 ? r_1 / v->I_zeta : 0.0;
  v->r_zeta = v->I_eta > 0.0 ? r_2 / v->I_eta : 0.0;
  v->e_y_min = P[10] - ys;
  v->e_y_max = P[11] - ys;
  v->e_z_min = P[12] - zs;
  v->e_z_max = P[13] - zs;
  v->t_min = P[14];
  v->t_max = P[15];
  v->Wy_min_side = Ratio(v->I_y, v->e_z_min);
  v->Wy_max_side = Ratio(v->I_y, v->e_z_max);
  v->Wz_min_side = Ratio(v->I_z, v->e_y_min);
  v->Wz_max_side = Ratio(v->I_z, v->e_y_max);
  if (whole_part != nullptr) {
    // Must run before the four moduli below, since the eta and zeta limits they divide by are set
    // nowhere else in this function.
    Scan_DWQB_Outline(whole_part, v);
    // The scanned values are replaced by their reciprocals; a 0 stays 0.
    for (double& x : v->scan) x = x != 0.0 ? 1.0 / x : 0.0;
    v->Weta_min_side = Ratio(v->I_eta, v->zeta_min);
    v->Weta_max_side = Ratio(v->I_eta, v->zeta_max);
    v->Wzeta_min_side = Ratio(v->I_zeta, v->eta_min);
    v->Wzeta_max_side = Ratio(v->I_zeta, v->eta_max);
  }
  return 0;
}

// Applies the centroid and principal-axis steps of Calc_DWQB_Flaechenwerte to a second set of
// integrals, stored 18 places further on (P[18] to P[23]). Edge distances, moduli and the r values
// stay 0. Both pointers must be valid, as neither is checked.
void Calc_DWQB_Flaechenwerte_Achse(const double* P, DWQB_Flaechenwerte* v) {
  std::memset(v, 0, sizeof *v);
  const double A = P[18];
  v->A = A;
  v->y_s = A > 0.0 ? P[19] / A : 0.0;
  v->z_s = A > 0.0 ? P[20] / A : 0.0;
  v->I_y = P[23] - v->z_s * v->z_s * A;
  v->I_z = P[21] - v->y_s * v->y_s * A;
  v->I_yz = P[22] - v->y_s * v->z_s * A;
  bool turned;
  Principal_Axes(v->I_y, v->I_z, v->I_yz, &v->alpha, &v->I_eta, &v->I_zeta, &turned);
}

// Gathers the record from three sources that must already be calculated. Answers 0 if one is
// missing, leaving a given record cleared rather than with old values; answers 1 when filled.
int Fill_DWQB_Querschnittswerte(DWQB_Querschnittswerte* q, const DWQB_Teil* part, const DWQB_Flaechenwerte* f,
                                const DWQB_Schubmittelpunkt* m) {
  if (q == nullptr) return 0;
  std::memset(q, 0, sizeof *q);
  if (part == nullptr || f == nullptr || m == nullptr) return 0;
  const double* P = part->P;
  const double c = std::cos(f->alpha), s = std::sin(f->alpha);
  const double A = f->A;
  // An area of 0.001 or less counts as none, and all radii of gyration become 0 instead of huge.
  // The limit is absolute, in the unit of the area.
  const double inv_A = std::fabs(A) > 0.001 ? 1.0 / A : 0.0;
  q->part_count = part->count;
  q->cell_count = part->cells;
  q->y_min = P[10];
  q->y_max = P[11];
  q->z_min = P[12];
  q->z_max = P[13];
  q->e_y_min = f->e_y_min;
  q->e_y_max = f->e_y_max;
  q->e_z_min = f->e_z_min;
  q->e_z_max = f->e_z_max;
  q->eta_min = f->eta_min;
  q->eta_max = f->eta_max;
  q->zeta_min = f->zeta_min;
  q->zeta_max = f->zeta_max;
  q->b = q->y_max - q->y_min;
  q->h = q->z_max - q->z_min;
  q->b_eta = q->eta_max - q->eta_min;
  q->h_zeta = q->zeta_max - q->zeta_min;
  q->t_min = P[14];
  q->t_max = P[15];
  q->U_a = P[48];
  q->U_i = P[49];
  q->U = P[48] + P[49];
  q->A = A;
  q->y_s = f->y_s;
  q->z_s = f->z_s;
  q->alpha = f->alpha;
  q->Iyy_0 = f->Iyy_0;
  q->Izz_0 = f->Izz_0;
  q->Iyz_0 = f->Iyz_0;
  q->I_y = f->I_y;
  q->I_z = f->I_z;
  q->I_yz = f->I_yz;
  // fabs keeps the root real: I_yz can well be negative, and rounding can leave a vanishing moment
  // just below 0.
  q->i_y = std::sqrt(std::fabs(f->I_y * inv_A));
  q->i_z = std::sqrt(std::fabs(f->I_z * inv_A));
  q->i_yz = std::sqrt(std::fabs(f->I_yz * inv_A));
  q->W_y_max_side = Abs_Ratio(f->I_y, f->e_z_max);
  q->W_y_min_side = Abs_Ratio(f->I_y, f->e_z_min);
  q->W_z_max_side = Abs_Ratio(f->I_z, f->e_y_max);
  q->W_z_min_side = Abs_Ratio(f->I_z, f->e_y_min);
  // The smaller modulus belongs to the farther edge. Example: I_y = 1200 with edges at 40 and -60
  // gives 30 and 20, so W_y = 20.
  q->W_y = std::min(q->W_y_max_side, q->W_y_min_side);
  q->W_z = std::min(q->W_z_max_side, q->W_z_min_side);
  q->I_eta = f->I_eta;
  q->I_zeta = f->I_zeta;
  q->I_p = f->I_eta + f->I_zeta;
  q->y_M = m->y_M;
  q->z_M = m->z_M;
  q->dy_M = m->y_M - f->y_s;
  q->dz_M = m->z_M - f->z_s;
  // The offset from centroid to shear centre is turned into the principal axes. I_M and the r_M
  // values below need it in this form, so dy_M and dz_M must be set first.
  q->eta_M = c * q->dy_M + s * q->dz_M;
  q->zeta_M = c * q->dz_M - s * q->dy_M;
  // Polar moment about the shear centre: I_p about the centroid plus the area times the squared
  // distance. I_p must therefore be set before this line.
  q->I_M = (q->eta_M * q->eta_M + q->zeta_M * q->zeta_M) * A + q->I_p;
  q->i_eta = std::sqrt(std::fabs(f->I_eta * inv_A));
  q->i_zeta = std::sqrt(std::fabs(f->I_zeta * inv_A));
  q->i_p = std::sqrt(std::fabs(q->I_p * inv_A));
  q->W_eta_minus = Abs_Ratio(f->I_eta, f->zeta_max);
  q->W_eta_plus = Abs_Ratio(f->I_eta, f->zeta_min);
  q->W_zeta_minus = Abs_Ratio(f->I_zeta, f->eta_max);
  q->W_zeta_plus = Abs_Ratio(f->I_zeta, f->eta_min);
  q->W_eta = std::min(q->W_eta_minus, q->W_eta_plus);
  q->W_zeta = std::min(q->W_zeta_minus, q->W_zeta_plus);
  q->C_S = m->C_S;
  q->C_M = m->C_M;
  q->c_M = q->I_M != 0.0 ? std::sqrt(std::fabs(m->C_M / q->I_M)) : 0.0;
  q->I_omega1 = m->I_omega1;
  q->I_omega2 = m->I_omega2;
  q->omega_1 = m->omega_1;
  q->omega_2 = m->omega_2;
  q->W_omega1 = Abs_Ratio(m->C_M, m->omega_1);
  q->W_omega2 = Abs_Ratio(m->C_M, m->omega_2);
  q->W_omega = std::min(q->W_omega1, q->W_omega2);
  q->I_t = P[45] + P[46];
  q->I_t1 = P[45];
  q->I_t2 = P[46];
  q->kappa_y = P[41];
  q->kappa_z = P[43];
  q->kappa_yz = P[42];
  q->A_qy = Shear_Area(A, P[41]);
  q->A_qz = Shear_Area(A, P[43]);
  // The shear coefficients turn like a symmetric tensor, so kappa_eta + kappa_zeta equals kappa_y
  // + kappa_z at every angle. The shear areas must be formed from the turned coefficients; the
  // areas themselves cannot be turned this way.
  q->kappa_eta = c * c * P[41] + s * s * P[43] + 2.0 * s * c * P[42];
  q->kappa_zeta = s * s * P[41] + c * c * P[43] - 2.0 * s * c * P[42];
  q->A_qeta = Shear_Area(A, q->kappa_eta);
  q->A_qzeta = Shear_Area(A, q->kappa_zeta);
  q->i_M = std::sqrt(std::fabs(q->I_M * inv_A));
  q->r_M_eta = f->r_eta - 2.0 * q->eta_M;
  q->r_M_zeta = f->r_zeta - 2.0 * q->zeta_M;
  q->r_omega = m->r_omega;
  return 1;
}

int Get_DWQB_Querschnittswerte(const DWQB_Modell& model, DWQB_Querschnittswerte* record) {
  return Fill_DWQB_Querschnittswerte(record, Get_DWQB_Result_Root(model), Get_DWQB_Flaechenwerte(model),
                                     Get_DWQB_Schubmittelpunkt(model));
}

// Brings a point to the section's own coordinates: kind 0 is already there, 1 counts from the
// centroid, 2 from the shear centre. An unknown kind answers 0 but still writes the point
// unchanged. The inputs are copies, so a caller may pass the same variables as outputs.
int Convert_DWQB_Point(const DWQB_Modell& model, int kind, double y, double z, double* y_out, double* z_out) {
  int answer = 1;
  if (kind == 1) {
    y += Get_DWQB_Flaechenwerte(model)->y_s;
    z += Get_DWQB_Flaechenwerte(model)->z_s;
  } else if (kind == 2) {
    y += Get_DWQB_Schubmittelpunkt(model)->y_M;
    z += Get_DWQB_Schubmittelpunkt(model)->z_M;
  } else if (kind != 0) {
    answer = 0;
  }
  if (y_out) *y_out = y;
  if (z_out) *z_out = z;
  return answer;
}

// Kind 1 measures from the eta axis, kind 0 from y. The sum is not brought back into a fixed
// range, and an unknown kind passes the angle through with answer 0.
int Convert_DWQB_Angle(const DWQB_Modell& model, int kind, double angle, double* out) {
  int answer = 1;
  if (kind == 1) angle += Get_DWQB_Flaechenwerte(model)->alpha;
  else if (kind != 0) answer = 0;
  if (out) *out = angle;
  return answer;
}

// The polynomial of degree 5 through the stations -1, -0.6, -0.2, 0.2, 0.6, 1:
// the chord plus the deviations d1..d4 carried by Lagrange factors that
// vanish at both ends.
double Interpolate_DWQB_Line_Value(double f_start, double f_end, const double* d, double t) {
  // Each factor scales one Lagrange term to 1 at its own station: for t = -0.2 the term is 0.4 *
  // 0.32 * 0.96, for t = 0.6 it is 1.2 * (-0.32) * 0.64. Moving a station means changing these and
  // the polynomial below together.
  constexpr double k1 = 1.0 / (0.32 * 0.96 * 0.4);
  constexpr double k2 = 1.0 / (-0.32 * 0.64 * 1.2);
  const double chord = 0.5 * ((1.0 - t) * f_start + (1.0 + t) * f_end);
  // d runs in the order -0.6, -0.2, 0.2, 0.6 and holds differences from the chord, not values.
  // Example: ends 2 and 6 with d[2] = 1 and the others 0 give 4.4 + 1 = 5.4 at t = 0.2.
  const double inner = ((0.2 - t) * d[1] + (0.2 + t) * d[2]) * (0.36 - t * t) * k1 +
                       ((0.6 + t) * d[3] + (0.6 - t) * d[0]) * (0.04 - t * t) * k2;
  return chord + (1.0 - t * t) * inner;
}

int Calc_DWQB_Normal_Stress_Coeffs(const DWQB_Modell& model, double y, double z, int ref_kind, double ref_y,
                                   double ref_z, int angle_kind, double angle, double* out) {
  if (out == nullptr) return 0;
  const DWQB_Flaechenwerte* f = Get_DWQB_Flaechenwerte(model);
  out[0] = out[1] = out[2] = 0.0;
  // Without results the coefficients stay 0 and the answer is still 1; 0 means only that out is
  // null.
  if (Get_DWQB_Result_Root(model) == nullptr) return 1;
  Convert_DWQB_Point(model, ref_kind, ref_y, ref_z, &ref_y, &ref_z);
  Convert_DWQB_Angle(model, angle_kind, angle, &angle);
  double py = y - f->y_s, pz = z - f->z_s, dy = ref_y - f->y_s, dz = ref_z - f->z_s;
  // Point and reference are both turned into the principal axes, where the two bending parts
  // separate. pe and de wait until pz and dz have used the old py and dy.
  if (f->alpha != 0.0) {
    const double c = std::cos(f->alpha), s = std::sin(f->alpha);
    const double pe = c * py + s * pz, de = c * dy + s * dz;
    pz = c * pz - s * py;
    dz = c * dz - s * dy;
    py = pe;
    dy = de;
  }
  double cN = f->A != 0.0 ? 1.0 / f->A : 0.0;
  double c1 = f->I_eta != 0.0 ? pz / f->I_eta : 0.0;
  double c2 = f->I_zeta != 0.0 ? -py / f->I_zeta : 0.0;
  // Must come before the turn by beta: dy and dz are in principal axes, and so must c1 and c2 be
  // here.
  cN = cN - c1 * dz + c2 * dy;
  // The moment axes wanted by the caller, measured from eta. For angle_kind 1 with angle 0 this is
  // exactly 0, and the coefficients stay in the principal axes.
  const double beta = angle - f->alpha;
  if (beta != 0.0) {
    const double cb = std::cos(beta), sb = std::sin(beta);
    const double c1r = cb * c1 + sb * c2;
    c2 = cb * c2 - sb * c1;
    c1 = c1r;
  }
  out[0] = cN;
  out[1] = c1;
  out[2] = c2;
  return 1;
}

// Fills v with the two shear force parts, the qT part, the torsion part and 1 / thickness. With
// stress set, the first four are stresses, otherwise flows. A line without a result gives zeros
// and still answers 1.
int Calc_DWQB_Line_Shear_Values(const DWQB_Modell& model, const DWQB_Line* line, double t, int angle_kind,
                                double angle, DWQB_Linienwerte* out, int stress) {
  if (out == nullptr || line == nullptr) return 0;
  std::memset(out, 0, sizeof *out);
  const DWQB_Linienergebnis* r = Line_Result(line);
  if (r == nullptr) return 1;
  double v1 = Interpolate_DWQB_Line_Value(r->q1[0], r->q1[1], &r->q1[2], t);
  double v2 = Interpolate_DWQB_Line_Value(r->q2[0], r->q2[1], &r->q2[2], t);
  double v3 = r->qT_start;
  // The thickness runs linearly from t = -1 to t = 1. Example: 8 to 12 at t = 0.5 gives 0.5 * (0.5
  // * 8 + 1.5 * 12) = 11.
  const double t_w = 0.5 * ((1.0 - t) * line->t_start + (1.0 + t) * line->t_end);
  const double v5 = t_w != 0.0 ? 1.0 / t_w : 0.0;
  double a;
  Convert_DWQB_Angle(model, angle_kind, angle, &a);
  // The stored flows belong to unit forces along the two section axes; a unit force at angle a is
  // their combination by cosine and sine.
  if (a != 0.0) {
    const double c = std::cos(a), s = std::sin(a);
    const double v1r = c * v1 + s * v2;
    v2 = c * v2 - s * v1;
    v1 = v1r;
  }
  if (stress) {
    v1 *= v5;
    v2 *= v5;
    v3 *= v5;
  }
  double v4 = 0.0;
  const DWQB_Teil* root = Get_DWQB_Result_Root(model);
  const double I_t = root ? root->P[45] + root->P[46] : 0.0;
  // For stress this is thickness / I_t, the edge value of a thin strip under unit torque, and so
  // it is not multiplied by v5. For flow it is the line's share of I_t spread over its length.
  if (I_t > 0.0) {
    if (stress) v4 = t_w / I_t;
    else if (line->geometry.length != 0.0) v4 = r->head.P[45] / (I_t * line->geometry.length);
  }
  out->v[0] = v1;
  out->v[1] = v2;
  out->v[2] = v3;
  out->v[3] = v4;
  out->v[4] = v5;
  return 1;
}

int Calc_DWQB_Line_Shear_Stress(const DWQB_Modell& model, const DWQB_Line* line, double t, int angle_kind,
                                double angle, DWQB_Linienwerte* out) {
  return Calc_DWQB_Line_Shear_Values(model, line, t, angle_kind, angle, out, 1);
}

int Calc_DWQB_Line_Shear_Flow(const DWQB_Modell& model, const DWQB_Line* line, double t, int angle_kind,
                              double angle, DWQB_Linienwerte* out) {
  return Calc_DWQB_Line_Shear_Values(model, line, t, angle_kind, angle, out, 0);
}

// Fills out with omega, the pole used, the interpolated qw value and 1 / thickness. With stress
// set, the pole is the shear centre and the caller's reference point is ignored; otherwise the
// reference point is the pole.
int Calc_DWQB_Line_Warping(const DWQB_Modell& model, const DWQB_Line* line, double t, int ref_kind, double ref_y,
                           double ref_z, double* out, int stress) {
  if (out == nullptr || line == nullptr) return 0;
  for (int k = 0; k < 5; ++k) out[k] = 0.0;
  const DWQB_Linienergebnis* r = Line_Result(line);
  if (r == nullptr) return 1;
  double S = Interpolate_DWQB_Line_Value(r->qw[0], r->qw[1], &r->qw[2], t);
  const double t_w = 0.5 * ((1.0 - t) * line->t_start + (1.0 + t) * line->t_end);
  const double inv_t = t_w != 0.0 ? 1.0 / t_w : 0.0;
  const double omega_P = Calc_DWQB_Line_Omega(line, t);
  double y, z;
  Calc_Line_Geometry_Point(t, 0.0, &line->geometry, &y, &z);
  double omega = 0.0, pole_y = 0.0, pole_z = 0.0;
  if (stress) {
    const DWQB_Schubmittelpunkt* m = Get_DWQB_Schubmittelpunkt(model);
    // Without results or a positive C_M, omega and the pole stay 0, while out[3] and out[4] are
    // still given.
    if (Get_DWQB_Result_Root(model) != nullptr && m->C_M > 0.0) {
      pole_y = m->y_M;
      pole_z = m->z_M;
      omega = (omega_P + (y - r->pole_y) * pole_z - (z - r->pole_z) * pole_y) / m->C_M;
    }
    S *= inv_t;
  } else {
    Convert_DWQB_Point(model, ref_kind, ref_y, ref_z, &pole_y, &pole_z);
    // The correction is linear in y and z and vanishes for a pole at the origin, which leaves
    // omega_P itself. Unlike the stress branch, nothing is divided by C_M.
    omega = omega_P + (y - r->pole_y) * pole_z - (z - r->pole_z) * pole_y;
  }
  out[0] = omega;
  out[1] = pole_y;
  out[2] = pole_z;
  out[3] = S;
  out[4] = inv_t;
  return 1;
}

int Calc_DWQB_Line_Warping_Stress(const DWQB_Modell& model, const DWQB_Line* line, double t, int ref_kind,
                                  double ref_y, double ref_z, double* out) {
  return Calc_DWQB_Line_Warping(model, line, t, ref_kind, ref_y, ref_z, out, 1);
}

int Calc_DWQB_Line_Warping_Flow(const DWQB_Modell& model, const DWQB_Line* line, double t, int ref_kind,
                                double ref_y, double ref_z, double* out) {
  return Calc_DWQB_Line_Warping(model, line, t, ref_kind, ref_y, ref_z, out, 0);
}

// Goes through the flow form because only that one returns omega undivided and for the caller's
// pole. A null line gives 0.0, which cannot be told from a true zero.
double Calc_DWQB_Line_Warping_Ordinate(const DWQB_Modell& model, const DWQB_Line* line, double t, int ref_kind,
                                       double ref_y, double ref_z) {
  double out[5];
  if (!Calc_DWQB_Line_Warping_Flow(model, line, t, ref_kind, ref_y, ref_z, out)) return 0.0;
  return out[0];
}

int Get_DWQB_Line_Warping_MinMax(const DWQB_Modell& model, const DWQB_Line* line, int n, int ref_kind,
                                 double ref_y, double ref_z, double* min_out, double* max_out) {
  double lo = 0.0, hi = 0.0;
  if (line != nullptr) {
    if (n < 2) n = 11;
    // Here n counts intervals, so n + 1 points are taken and both ends are included. The extremes
    // are those of the sampled points; a peak between two of them is not found.
    for (int i = 0; i <= n; ++i) {
      const double w = Calc_DWQB_Line_Warping_Ordinate(model, line, -1.0 + 2.0 * i / n, ref_kind, ref_y, ref_z);
      // The first point sets both limits. Starting from the initial 0 would give a minimum of 0 on
      // a line whose ordinates are all positive.
      if (i == 0 || w < lo) lo = i == 0 ? w : std::min(lo, w);
      if (i == 0 || w > hi) hi = i == 0 ? w : std::max(hi, w);
    }
  }
  if (min_out) *min_out = lo;
  if (max_out) *max_out = hi;
  return 1;
}

// Samples the lines two levels below the result root. The five values are tracked separately, so
// one returned record can combine values from different lines and points. Without results both
// records are zero.
void Get_DWQB_Extreme_Shear_Values(const DWQB_Modell& model, int angle_kind, double angle, int n,
                                   DWQB_Linienwerte* min_out, DWQB_Linienwerte* max_out, int stress) {
  DWQB_Linienwerte lo{}, hi{};
  if (n < 2) n = 11;
  bool first = true;
  const DWQB_Teil* root = Get_DWQB_Result_Root(model);
  auto** parts = root ? static_cast<DWQB_Teil**>(root->children) : nullptr;
  for (int p = 0; parts && p < root->count; ++p) {
    auto** children = static_cast<DWQB_Teil**>(parts[p]->children);
    for (int i = 0; i < parts[p]->count; ++i) {
      const auto* line = static_cast<const DWQB_Line*>(children[i]->children);
      // n counts points here, not intervals as in Get_DWQB_Line_Warping_MinMax: the default 11
      // gives steps of 0.2 from -1 to 1. The lower bound of 2 on n also keeps n - 1 from being 0.
      for (int k = 0; k < n; ++k) {
        DWQB_Linienwerte w;
        Calc_DWQB_Line_Shear_Values(model, line, -1.0 + 2.0 * k / (n - 1), angle_kind, angle, &w, stress);
        if (first) {
          lo = hi = w;
          first = false;
          continue;
        }
        // The else is sufficient because lo and hi start from the same sample: a value below lo
        // can never lie above hi as well.
        for (int j = 0; j < 5; ++j) {
          if (w.v[j] < lo.v[j]) lo.v[j] = w.v[j];
          else if (w.v[j] > hi.v[j]) hi.v[j] = w.v[j];
        }
      }
    }
  }
  if (min_out) *min_out = lo;
  if (max_out) *max_out = hi;
}

}  // namespace kuvo
