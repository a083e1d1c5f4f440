// Elastic splitting of the storey's loads onto its walls and pendulum columns.
//
// The slab is a rigid body with six freedoms (ux, uy at the shear centre M,
// uz at the centre S, rotations φx, φy about S and φz about M). Every wall is
// a spring at its head (horizontal along its axis, axial, in-plane bending),
// every column an axial spring. For each of the six unit loads (Hx, Hy, Vz,
// Mx, My, Mz) the splitting finds the share of every element
// (Objekt::Einheitskraefte) and the compliance of the slab
// (Splitting_Kennwerte::F, loads/actions.h).
//
// Stage 1 solves the decoupled rigid slab in closed form (S, M, error
// checks, the rigid-slab unit forces of the plan graphic); stage 2 solves the
// coupled 6 × 6 system twice (with and without the eccentric coupling of the
// axial springs) and blends both by the slab's bending share β.
#pragma once

#include <array>
#include <string>

#include "loads/actions.h"
#include "model/objekt.h"

namespace kuvo {

using Matrix3x3 = std::array<std::array<double, 3>, 3>;
using Matrix3x6 = std::array<std::array<double, 6>, 3>;
using Matrix6x6 = std::array<std::array<double, 6>, 6>;

// Indices of Objekt::Steifigkeit.
enum Steifigkeit_Index : int { ST_C = 0, ST_E = 1, ST_I = 2, ST_A = 3 };

// Indices of the rigid-slab unit forces in Objekt::Aufteilungswerte.
enum Aufteilung_Index : int {
  AW_H_Hx = 0,  // kN along the wall axis for Hx = 1 kN
  AW_H_Hy = 1,  // kN for Hy = 1 kN
  AW_H_Mz = 2,  // kN for Mz = 1 kNm
  AW_q_Mx_a = 3,  // kN/m (column kN) for Mx = 1 kNm, wall start
  AW_q_Mx_e = 4,
  AW_q_My_a = 5,
  AW_q_My_e = 6,
  AW_q_Vz = 7,  // kN/m (column kN) for Vz = 1 kN
};

// Plan-wide values of stage 1 (valid while the calculation error code is 0).
struct Splitting_Plan {
  double x_min = 0, x_max = 0, y_min = 0, y_max = 0;  // plan extent, m
  double a11 = 0, a12 = 0, a21 = 0, a22 = 0;          // horizontal compliances, m/kN
  double tau = 0;                                      // torsional compliance 1/ΣC·r², rad/kNm
  double nu = 0;                                       // vertical compliance h/ΣEA, m/kN
  double g11 = 0, g12 = 0, g21 = 0, g22 = 0;           // tilt compliances
};
Splitting_Plan& Get_Splitting_Plan();

// Runs both stages into the caller's record `kw` (centre S, shear centre M,
// compliance F; filled as far as the splitting comes, the rest keeps what it
// held); answers the calculation error code 0..4 (the caller stores it).
// Code 3 also comes with a reason text (Get_Splitting_Detail) when the input
// cannot be used at all: wall height h ≤ 0, a slab share outside 0 … 100 %,
// or a material whose module is not part of this build.
int Calc_ElasticSplitting(Splitting_Kennwerte& kw);
// The reason of the last code 3 or 4 in German; empty when there is none
// beyond the standard explanation.
const std::string& Get_Splitting_Detail();

// Stage 2 on the centres S and M of `kw`, into its compliance F; answers 0 or 4.
int Calc_Slab_System(Splitting_Kennwerte& kw);

// Element stiffness matrix in the local freedoms u, w, θ (α the warping share).
void Get_Element_Matrix(const Objekt& o, double alpha, Matrix3x3& k);
// Map of the slab freedoms to the local freedoms; e = 1 couples the axial
// springs with the tilting, e = 0 does not.
void Get_Transformation_Matrix(const Objekt& o, double e, const Splitting_Kennwerte& kw, Matrix3x6& T);
// K += Tᵀ·k·T.
void Add_Element_Matrix(const Matrix3x3& k, const Matrix3x6& T, Matrix6x6& K);
// Gaussian elimination without pivoting for six right-hand sides; B becomes
// the solution, K is destroyed. Answers 1, or 0 when a pivot is zero or
// vanishes against its own original diagonal entry (|p| ≤ 1e-12·|K_ii|) or is
// negative: the slab then has no stable equilibrium.
int Solve_Linear_6x6(Matrix6x6& K, Matrix6x6& B);
// F = k·T·X.
void Calc_Element_Forces(const Matrix3x3& k, const Matrix3x6& T, const Matrix6x6& X, Matrix3x6& F);
// Stores F as unit-load shares (walls: line loads qa, qe at the ends);
// blend 0 writes, blend 1 mixes: (1 − β)·new + β·stored.
void Store_Einheitslasten(Objekt& o, const Matrix3x6& F, int blend, double beta);
}  // namespace kuvo
