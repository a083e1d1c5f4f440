// Working values of one solve of the section object engine. Each solve
// (equilibrium, design, failure boundary, limit state) owns its record: it
// fills it before it calls the driver, and the driver hands it to every
// residual call, which reads nothing else. A solve started while another
// runs (a nested search, or a residual that itself solves) has a record of
// its own, so the two never see each other's reference point or weights.
#pragma once

#include <cstdint>

#include "common/nonlinear/nonlinear.h"
#include "concrete/section/xmasque.h"

namespace kuvo {

struct BTN_Loeserkontext {
  BTN_Querschnitt* section = nullptr;
  double D = 0.0;
  double* target = nullptr;
  double tol2 = 0.0;
  double yr = 0.0, zr = 0.0;  // reference point of the forces
  double k[4] = {1.0, 1.0, 1.0, 1.0};  // residual weights
  double LF = 1.0;  // utilisation sought by the limit-state solve
  double gamma0 = 0.0;  // safety factor of the design run (0: from the steel strain)
  BTN_Stahlfaktorbereich bereich;  // range of the steel factor of the design run
  std::int32_t basis_valid = 0;
  double d[4] = {}, b1[4] = {}, b2[4] = {}, b3[4] = {};
  // The point at which a residual test stopped the solver (the driver hands
  // back its last accepted iterate, not the trial point that met the test)
  // and the residuals there.
  bool stopped = false;
  double x_stop[4] = {};
  double f_stop[4] = {};
  // Residual evaluations (calls with flag 1) of the running solve.
  std::int32_t evaluations = 0;
};

// Records the stop point and sets the flag to -1 when the squared residual
// norm meets the tolerance.
void BTN_Konvergenztest(BTN_Loeserkontext& c, int n, const double* x, const double* f, std::int32_t* flag);

struct BTN_Loeserlauf {
  std::int32_t status;       // end code + 1 (0: the residual test stopped the solve)
  double residual;           // Euclidean norm of the final residuals
  std::int32_t evaluations;  // residual evaluations of the solve
};

// Runs the Jacobian driver from x (n components) with the record c handed to
// every call of fcn; x receives the solution (the stop point when the
// residual test stopped the solve).
BTN_Loeserlauf BTN_Loesen(BTN_Loeserkontext& c, Nonlinear_System_Context_Callback fcn, int n, double* x, double tol,
                          std::int32_t maxfev);

// Context of a weighted solve (equilibrium, design): section, D, the
// target (a copy of the forces, transformed in place), tol², the centroid
// of all groups as reference point and the weights from the forces.
void BTN_Kontext_Gewichtet(BTN_Loeserkontext& c, BTN_Querschnitt* q, double D, double tol, double* target);

// Forces moved to the record's reference point, then weighted.
void Shift_BTN_Schnittgroessen(const BTN_Loeserkontext& c, double* F);
void Transform_BTN_Schnittgroessen(const BTN_Loeserkontext& c, double* F);

// Residuals (flag 1) and Jacobian (flag 2) of the equilibrium solve, for the
// driver's context form; context is the solve's BTN_Loeserkontext.
void BTN_Gleichgewicht_Residuen(void* context, std::int32_t* n, double* x, double* fvec, double* fjac,
                                std::int32_t* ldfjac, std::int32_t* iflag);

// The equilibrium solve in the caller's record (the record keeps the
// reference point and the weights of the solve afterwards).
int Solve_BTN_Gleichgewicht(BTN_Loeserkontext& c, BTN_Querschnitt* q, const double* F, double D,
                            const BTN_Iterationssteuerung* control, BTN_Gleichgewichtszustand* result,
                            std::int32_t flags);

// Tolerance and evaluation limit of a control, {0.0001, 100} for none.
BTN_Iterationssteuerung BTN_Steuerung(const BTN_Iterationssteuerung* control);

}  // namespace kuvo
