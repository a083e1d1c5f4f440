// Process-wide working values of the solvers of the section object engine.
// Each solve writes what it needs before it calls a driver; the residual
// functions read nothing else. Single thread, one solve at a time.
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
  double yr = 0.0, zr = 0.0;
  double k[4] = {0.0, 0.0, 0.0, 0.0};
  double LF = 1.0;
  double gamma0 = 0.0;  // safety factor of the design run (0: from the steel strain)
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

BTN_Loeserkontext& BTN_Kontext();

// Records the stop point and sets the flag to -1 when the squared residual
// norm meets the tolerance.
void BTN_Konvergenztest(int n, const double* x, const double* f, std::int32_t* flag);

struct BTN_Loeserlauf {
  std::int32_t status;       // end code + 1 (0: the residual test stopped the solve)
  double residual;           // Euclidean norm of the final residuals
  std::int32_t evaluations;  // residual evaluations of the solve
};

// Runs the Jacobian driver from x (n components); x receives the solution
// (the stop point when the residual test stopped the solve).
BTN_Loeserlauf BTN_Loesen(Nonlinear_System_Callback fcn, int n, double* x, double tol, std::int32_t maxfev);

// Context of a weighted solve (equilibrium, design): section, D, the
// target (a copy of the forces, transformed in place), tol², the centroid
// of all groups as reference point and the weights from the forces.
void BTN_Kontext_Gewichtet(BTN_Querschnitt* q, double D, double tol, double* target);

// Tolerance and evaluation limit of a control, {0.0001, 100} for none.
BTN_Iterationssteuerung BTN_Steuerung(const BTN_Iterationssteuerung* control);

}  // namespace kuvo
