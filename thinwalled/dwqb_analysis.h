// Thin-walled section analysis: the result records of the outline pipeline,
// the integrals of a line, the shear flows with closed cells and warping,
// and the section values read by the steel checks.
//
// Stages, in the order the driver runs them:
//   1 _Init_Result_Buffer      parts, line records, shear groups
//   2 Integrate_DWQB_Outline   line integrals summed into parts and section
//   3 Calc_DWQB_Shear_Flows    open and closed-cell shear flows, torsion of
//                              the cells, shear deformation coefficients;
//                              then stage 4 (Calc_DWQB_Warping): continuous,
//                              normalised warping ordinates and shear centre
//   5 Calc_DWQB_Warping_Shear_Flows  warping shear flows, extreme ordinates
//
// Integrals P of a part (and of a line record):
//   P0..P9   outline polygon: A, Sy, Sz, y2, yz, z2, y3, y2z, yz2, z3
//   P10..P13 y_min, y_max, z_min, z_max of the outline; P14, P15 t_min, t_max
//   P16, P17 smallest and largest warping ordinate about the shear centre
//   P18..P27 centre line weighted by t: 1, y, z, y2, yz, z2, y3, y2z, yz2, z3
//   P28..P34 warping: w, wy, wz, w2, wy2, wyz, wz2 (weighted by t)
//   P35..P38 int q1 dy, int q2 dy, int q1 dz, int q2 dz (unit shear flows)
//   P39, P40 int q_w dy, int q_w dz; P41..P43 kappa_y, kappa_yz, kappa_z
//   P44 warping shear term; P45 open torsion sum L t^3/3; P46 closed cells;
//   P47 P45 with the fillet terms; P48 outer perimeter; P49 cell perimeter
#pragma once

#include <cstdint>

#include "thinwalled/dwqb.h"

namespace kuvo {

// Flag bits of a shear-group entry.
enum : std::int32_t {
  kEntry_Forward = 0x1,
  kEntry_Backward = 0x2,
  kEntry_Junction_Start = 0x10000,
  kEntry_Group_First = 0x20000,
  kEntry_Group_Last = 0x40000,
  kEntry_Warping_Done = 0x100000,
};

// Node working flags of the analysis.
enum : std::int32_t {
  kNode_Reached = 0x1000,
  kNode_Omega_Known = 0x2000,
};

// Result record of one line: the head of a part record and the 28
// distribution values. A distribution of six values holds the value at
// s = -1, at s = +1 and the deviations from the chord at -0.6, -0.2, 0.2, 0.6.
struct DWQB_Linienergebnis {
  DWQB_Teil head;
  double omega_start, omega_end;   // warping ordinate at the ends
  double pole_y, pole_z;           // pole of that ordinate
  double q1[6], q2[6];             // shear flows of the first and second direction
  double qw[6];                    // sectorial static moment, then warping shear flow
  double qT_start, qT_end;         // circulating flow: start per unit torque, end per unit twist
  double F;                        // flexibility int ds/t
  double G1, G2;                   // int q1/t ds, int q2/t ds
  double Gw;                       // int q_w/t ds
};

// The record of a line (null when the line has none).
DWQB_Linienergebnis* Line_Result(const DWQB_Line* line);

struct DWQB_Flaechenwerte {
  double A;
  double y_s, z_s;
  double Sy, Sz;                    // int y dA, int z dA
  double Iyy_0, Izz_0, Iyz_0;       // about the reference axes
  double I_y, I_z, I_yz;            // about the centroid
  double alpha;                     // principal angle, -pi/4..pi/4
  double I_eta, I_zeta;
  double r_eta, r_zeta;             // Wagner integrals / I_zeta, / I_eta
  double e_y_min, e_y_max, e_z_min, e_z_max;
  double t_min, t_max;
  double Wy_min_side, Wy_max_side, Wz_min_side, Wz_max_side;
  double scan[4];
  double eta_min, eta_max, zeta_min, zeta_max;
  double Weta_min_side, Weta_max_side, Wzeta_min_side, Wzeta_max_side;
};

struct DWQB_Schubmittelpunkt {
  double y_M, z_M;
  double omega_1, omega_2;          // smallest and largest warping ordinate
  double C_M;                       // warping constant about the shear centre
  double C_S;                       // about the centroid
  double I_omega1, I_omega2;
  double r_omega;
};

struct DWQB_Querschnittswerte {
  std::int32_t part_count, cell_count;
  double y_min, y_max, z_min, z_max;
  double e_y_min, e_y_max, e_z_min, e_z_max;
  double eta_min, eta_max, zeta_min, zeta_max;
  double b, h, b_eta, h_zeta;
  double t_min, t_max;
  double U_a, U_i, U;
  double A, y_s, z_s, alpha;
  double Iyy_0, Izz_0, Iyz_0;
  double I_y, I_z, I_yz;
  double i_y, i_z, i_yz;
  double W_y_max_side, W_y_min_side, W_z_max_side, W_z_min_side, W_y, W_z;
  double I_eta, I_zeta, I_p, I_M;
  double i_eta, i_zeta, i_p;
  double W_eta_minus, W_eta_plus, W_zeta_minus, W_zeta_plus, W_eta, W_zeta;
  double y_M, z_M, dy_M, dz_M, eta_M, zeta_M;
  double C_S, C_M, c_M;
  double I_omega1, I_omega2, omega_1, omega_2, W_omega1, W_omega2, W_omega;
  double I_t, I_t1, I_t2;
  double kappa_y, kappa_z, kappa_yz, A_qy, A_qz;
  double kappa_eta, kappa_zeta, A_qeta, A_qzeta;
  double i_M, r_M_eta, r_M_zeta, r_omega;
};

// Values of a line at a point: v1, v2 shear flows for unit shear, v3 the
// circulating torsion flow, v4 torsion factor, v5 = 1/t.
struct DWQB_Linienwerte {
  double v[5];
};

// A closed cell of the part in hand: the line that names it and the face
// bits of the side it lies on.
struct DWQB_Zelle {
  const DWQB_Line* face;
  std::uint32_t bits;
};

// Working record of one run of the section analysis. The caller owns it and
// hands it to the stages and on to the stress points: the cells buffer (the
// cells of the part in hand, their flexibility matrix K, n x n, and three
// right-hand sides, all in one block that grows and is freed with the
// record), the error code of the stage that failed (0 while every stage
// succeeded), the section's options as they stood when the run began, and
// the area values of the transfer with the given values applied.
struct DWQB_Lauf {
  DWQB_Lauf() = default;
  DWQB_Lauf(const DWQB_Lauf&) = delete;
  DWQB_Lauf& operator=(const DWQB_Lauf&) = delete;
  ~DWQB_Lauf();

  void* cells_block = nullptr;
  int cells_capacity = 0;
  int cells_n = 0;
  DWQB_Zelle* cells = nullptr;
  double* K = nullptr;
  double* rhs = nullptr;
  // Test hook for exhausted memory: while set, every request for cells fails.
  bool cells_refused = false;
  std::int32_t stage_error = 0;
  std::int32_t options = 0;
  DWQB_Flaechenwerte transfer_area{};
};

// ---------------------------------------------------------------------------
// Stage 1 and 2: records, shear groups, integration

int _Init_Result_Buffer(DWQB_Modell& model);
int Calc_DWQB_Line_Cut_Rank(const DWQB_Modell& model, const DWQB_Line* line, const DWQB_Schublinie* entries,
                            int entry_count);
int Integrate_DWQB_Outline(DWQB_Modell& model);
DWQB_Teil* Get_DWQB_All_Lines(const DWQB_Modell& model);
// The area values that the point routines read: the pipeline's own, or a
// copy set for a while (null restores the pipeline's own).
const DWQB_Flaechenwerte* Get_DWQB_Flaechenwerte(const DWQB_Modell& model);
void Set_DWQB_Flaechenwerte_Reference(DWQB_Modell& model, const DWQB_Flaechenwerte* values);
DWQB_Schubmittelpunkt* Get_DWQB_Schubmittelpunkt(DWQB_Modell& model);
const DWQB_Schubmittelpunkt* Get_DWQB_Schubmittelpunkt(const DWQB_Modell& model);
// Test hook for exhausted memory: while set, every request of this section
// for the result buffers fails as if they could not grow.
void Set_DWQB_Result_Growth_Refused(DWQB_Modell& model, bool refused);

// ---------------------------------------------------------------------------
// Line integrals

void Integrate_DWQB_Line(DWQB_Teil* record);
void Integrate_DWQB_Line_Warping(DWQB_Teil* record);
void Sum_DWQB_Section_Integrals(DWQB_Teil* node);
void Sum_DWQB_Warping_Integrals(DWQB_Teil* node);
void Add_DWQB_Section_Integrals(double* P, std::int32_t child_kind, const double* child_P, int* first);
void Add_DWQB_Warping_Integrals(double* P, const double* child_P);
void Integrate_DWQB_Line_Axis(const DWQB_Line* line, double* P);
void Calc_DWQB_Line_Axis_Moments(const DWQB_Line* line, double s, double* A, double* Sy, double* Sz, double* Iyy,
                                 double* Izz, double* Iyz);
void Calc_DWQB_Line_Axis_Moments3(const DWQB_Line* line, double s, double* y3, double* y2z, double* yz2,
                                  double* z3);
double Calc_DWQB_Line_Sector(const DWQB_Line* line, double s, double* out = nullptr);
double Calc_DWQB_Line_Flexibility(const DWQB_Line* line, double s);
double Calc_DWQB_Line_Omega(const DWQB_Line* line, double s);
double Calc_DWQB_Line_Torsion_Open(const DWQB_Line* line, double* out = nullptr);
double Calc_DWQB_Line_Torsion(const DWQB_Line* line, double* out = nullptr);
double Calc_DWQB_Segment_Length(const DWQB_Outline_Segment* segment);
void Scan_DWQB_Outline(DWQB_Teil* node, DWQB_Flaechenwerte* values);

// Shear-flow integrals of a line
void Set_DWQB_Line_Open_Shear_Flows(DWQB_Line* line, double y_c, double z_c, double c, double s_a);
void Transform_DWQB_Line_Shear_Flows(DWQB_Line* line, double a, double b, double c, double d);
void Integrate_DWQB_Line_Shear_Flow(const DWQB_Modell& model, DWQB_Line* line, double* out, int count);
void Set_DWQB_Line_Sector_Moment(const DWQB_Modell& model, DWQB_Line* line, double y_r, double z_r);
double Calc_DWQB_Line_Sector_Moment(const DWQB_Modell& model, const DWQB_Line* line, double s, int ref_kind,
                                    double y_r, double z_r, double* out);
void Scale_DWQB_Line_Warping_Flow(DWQB_Line* line, double g);
void Integrate_DWQB_Line_Warping_Flow(const DWQB_Modell& model, DWQB_Line* line, double* out, int count);

// ---------------------------------------------------------------------------
// Stages 3 to 5

int Calc_DWQB_Shear_Flows(DWQB_Modell& model, DWQB_Lauf& run);
int Calc_DWQB_Warping(DWQB_Modell& model);
int Calc_DWQB_Warping_Shear_Flows(DWQB_Modell& model, DWQB_Lauf& run);
int _Calc_Part_Warping(DWQB_Modell& model, DWQB_Teil* part);
// Sets the run's cell count to n, growing the buffer; answers 0 when it
// could not grow.
int REALLOC_DWQB_CELLS_BUFFER(DWQB_Lauf& run, int n);
void Solve_GLS_Gauss(double* K, double* b1, double* b2, double* b3, int n, int m);
int Invert_DWQB_Inertia(double* a, double* b, double* c, double* out);
void Shift_DWQB_Warping_Integrals(double w, const double* source, double* target);
void Calc_DWQB_Schubmittelpunkt(const DWQB_Teil* part, DWQB_Schubmittelpunkt* record);

// ---------------------------------------------------------------------------
// Section values and point values

int Calc_DWQB_Flaechenwerte(DWQB_Teil* whole_part, const double* P, DWQB_Flaechenwerte* values);
// Centroid, principal angle and moments from the centre-line integrals P18..P23.
void Calc_DWQB_Flaechenwerte_Achse(const double* P, DWQB_Flaechenwerte* values);
int Get_DWQB_Querschnittswerte(const DWQB_Modell& model, DWQB_Querschnittswerte* record);
int Fill_DWQB_Querschnittswerte(DWQB_Querschnittswerte* record, const DWQB_Teil* whole_part,
                                const DWQB_Flaechenwerte* area, const DWQB_Schubmittelpunkt* centre);
int Convert_DWQB_Point(const DWQB_Modell& model, int kind, double y, double z, double* y_out, double* z_out);
int Convert_DWQB_Angle(const DWQB_Modell& model, int kind, double angle, double* out);
double Interpolate_DWQB_Line_Value(double f_start, double f_end, const double* d, double t);
int Calc_DWQB_Normal_Stress_Coeffs(const DWQB_Modell& model, double y, double z, int ref_kind, double ref_y,
                                   double ref_z, int angle_kind, double angle, double* out);
int Calc_DWQB_Line_Shear_Values(const DWQB_Modell& model, const DWQB_Line* line, double t, int angle_kind,
                                double angle, DWQB_Linienwerte* out, int stress);
int Calc_DWQB_Line_Shear_Stress(const DWQB_Modell& model, const DWQB_Line* line, double t, int angle_kind,
                                double angle, DWQB_Linienwerte* out);
int Calc_DWQB_Line_Shear_Flow(const DWQB_Modell& model, const DWQB_Line* line, double t, int angle_kind,
                              double angle, DWQB_Linienwerte* out);
int Calc_DWQB_Line_Warping(const DWQB_Modell& model, const DWQB_Line* line, double t, int ref_kind, double ref_y,
                           double ref_z, double* out, int stress);
int Calc_DWQB_Line_Warping_Stress(const DWQB_Modell& model, const DWQB_Line* line, double t, int ref_kind,
                                  double ref_y, double ref_z, double* out);
int Calc_DWQB_Line_Warping_Flow(const DWQB_Modell& model, const DWQB_Line* line, double t, int ref_kind,
                                double ref_y, double ref_z, double* out);
double Calc_DWQB_Line_Warping_Ordinate(const DWQB_Modell& model, const DWQB_Line* line, double t, int ref_kind,
                                       double ref_y, double ref_z);
int Get_DWQB_Line_Warping_MinMax(const DWQB_Modell& model, const DWQB_Line* line, int n, int ref_kind,
                                 double ref_y, double ref_z, double* min_out, double* max_out);
void Get_DWQB_Extreme_Shear_Values(const DWQB_Modell& model, int angle_kind, double angle, int n,
                                   DWQB_Linienwerte* min_out, DWQB_Linienwerte* max_out, int stress);

// ---------------------------------------------------------------------------
// The whole outline pipeline after the topology and outlines: stages 1 to 5.
// Answers 1, or 0 with the stage's error code in run.stage_error.
int Run_DWQB_Outline_Pipeline(DWQB_Modell& model, DWQB_Lauf& run);

enum : std::int32_t {
  kDWQB_Stage_Buffer = 20,       // the result buffers could not grow
  kDWQB_Stage_Groups = 21,       // a line outside every shear group, or counts that disagree
  kDWQB_Stage_Cells = 22,        // the cells buffer could not grow
  kDWQB_Stage_Warping = 23,      // the warping ordinates did not reach every line
};

}  // namespace kuvo
