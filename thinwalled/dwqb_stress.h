// Stress points of a section with their unit-force coefficients.
//
// Point numbering: line i (array order), station k = 0..10 from the start
// node, point p (0 mid-line, 1 left face, 2 right face): 33 i + 3 k + p; the
// per-station tables use 11 i + k. A reader combines
//   sigma = N N[j] + M_eta M_eta[j] + M_zeta M_zeta[j] + M_omega M_omega[j]
//   tau   = V_eta V_eta[j] + V_zeta V_zeta[j] + T T[j] + T_omega T_omega[j]
// with the internal forces in the principal axes.
#pragma once

#include <cstdint>

#include "thinwalled/dwqb.h"
#include "thinwalled/dwqb_analysis.h"

namespace kuvo {

constexpr int kDWQB_Points = 33 * kDWQB_Array_Capacity;
constexpr int kDWQB_Stations = 11 * kDWQB_Array_Capacity;

// A line of the arrays is not in the model.
constexpr std::int32_t kDWQB_Error_Layout_Line = 10;
constexpr std::int32_t kDWQB_Error_Part_Line = 11;

struct DWQB_Spannungspunkte {
  std::int32_t loaded_kind;  // set by the profile loader
  std::int32_t line_count, station_count, point_count;
  std::int32_t part_code[kDWQB_Array_Capacity];  // 2 internal, 1/0 outstand supported at start/end, -2 none
  std::int32_t part_points[kDWQB_Array_Capacity][2];
  double angle, y_s, z_s, y_M, z_M;
  double c_t[kDWQB_Array_Capacity];
  double part_reduction[kDWQB_Array_Capacity][2];
  double torsion_flow[kDWQB_Array_Capacity];
  double omega_start[kDWQB_Array_Capacity], omega_end[kDWQB_Array_Capacity];
  double y[kDWQB_Points], z[kDWQB_Points], omega[kDWQB_Points], t[kDWQB_Points];
  double station1[kDWQB_Stations], station2[kDWQB_Stations], station3[kDWQB_Stations];
  double N[kDWQB_Points], M_eta[kDWQB_Points], M_zeta[kDWQB_Points], M_omega[kDWQB_Points];
  double V_eta[kDWQB_Points], V_zeta[kDWQB_Points], T[kDWQB_Points], T_omega[kDWQB_Points];
  double cos_a, sin_a;
};

DWQB_Spannungspunkte& Get_DWQB_Spannungspunkte(DWQB_Modell& model);
const DWQB_Spannungspunkte& Get_DWQB_Spannungspunkte(const DWQB_Modell& model);

// The coefficients after the run `run` calculated the section in `model`
// (its options and transfer area values are read). Answers 0, or 10 when a
// line of the arrays is not in the model.
int Calc_DWQB_Line_Stress_Coefficients(DWQB_Modell& model, DWQB_Lauf& run);
// Answers 0, or 11 when a line of the arrays is not in the model.
int Init_DWQB_Part_Stress_Points(DWQB_Modell& model);
// The point at s along the line and at the fraction f of the half thickness
// across it (0 mid-line, 1 left face, -1 right face); outputs may be null.
void Calc_DWQB_Line_Wall_Point(const DWQB_Line* line, double s, double f, double* y, double* z);

}  // namespace kuvo
