// Drivers of the nonlinear-equation solvers (Powell's hybrid method, MINPACK).
//
// n equations in n unknowns are solved by MINPACK's hybrj (Jacobian from the
// caller) or hybrd (Jacobian by forward differences). The helper routines
// (dogleg, dpmpar, enorm, fdjac1, qform, qrfac, r1mpyq, r1updt) are Debian's
// libcminpack; the two solver loops are our own copies of MINPACK's with three
// changes that the callers rely on:
//   1. an iteration counter: 0 at the start, 1 after the first evaluation,
//      one more for every accepted step (ratio of actual to predicted
//      reduction at least 1e-4); it is handed back to the caller;
//   2. the end code 2 is set when that counter reaches the limit maxfev, not
//      when the number of evaluations does;
//   3. (Jacobian solver only) the callback is called with flag 3 after every
//      dogleg step and before the trial point x - d is formed: the fvec
//      argument then holds d, which the callback may shorten in place; x must
//      stay as it is.
// All scalars pass by pointer, as in MINPACK. A callback that sets its flag
// negative ends the solve at once, and info is that value. x then holds the
// last accepted iterate, not the trial point of the stopping call (the
// callback sees trial points in the solver's work array): a caller that
// stops on its own convergence test keeps that point itself.
//
// The solvers keep no state between calls. Each driver comes in two forms:
// with a plain callback, and with a callback that receives the caller's
// context pointer, handed back unchanged on every call, so that a caller
// keeps the state of its solve in its own record; solves with different
// contexts may then alternate or nest.
#pragma once

#include <cstdint>

namespace kuvo {

// Flag 1: residuals at x into fvec (fjac unchanged). Flag 2: Jacobian at x
// into fjac, column-major, element (i, j) at fjac[i + j * ldfjac] (fvec
// unchanged). Flag 3: fvec holds the dogleg vector d of the step; the solver
// tries x - d next; d may be changed, x not. Never called with flag 0.
using Nonlinear_System_Callback = void (*)(std::int32_t* n, double* x, double* fvec, double* fjac,
                                           std::int32_t* ldfjac, std::int32_t* iflag);

// Flags 1 and 2 both ask for the residuals at x into fvec (2 during the
// difference steps of the Jacobian).
using Nonlinear_System_FD_Callback = void (*)(std::int32_t* n, double* x, double* fvec, std::int32_t* iflag);

// The same two callbacks with the caller's context as the first argument.
using Nonlinear_System_Context_Callback = void (*)(void* context, std::int32_t* n, double* x, double* fvec,
                                                   double* fjac, std::int32_t* ldfjac, std::int32_t* iflag);
using Nonlinear_System_FD_Context_Callback = void (*)(void* context, std::int32_t* n, double* x, double* fvec,
                                                      std::int32_t* iflag);

// End codes of the drivers.
//   negative  the callback's stop value
//   0         improper input (n < 1, ldfjac < n, tol < 0, lwa too small);
//             nothing computed, x unchanged, counter 0
//   1         converged: trust region at most tol times |x|, or residual 0
//   2         the iteration counter reached the limit maxfev
//   3         tol too small, no further improvement of x possible
//   4         no good progress (MINPACK's 4 and 5 both answered as 4)

// Work size of the Jacobian driver: n (n + 13) / 2 doubles.
std::int32_t Nonlinear_Jacobian_Work_Size(std::int32_t n);
// Work size of the finite-difference driver: n (3 n + 13) / 2 doubles.
std::int32_t Nonlinear_FD_Work_Size(std::int32_t n);

// Powell's hybrid method with the callback's Jacobian. Mode 2 with all
// scaling factors 1, step bound factor 100, no printing. maxfev <= 0 is
// replaced by 200 and written back. The work array is partitioned as
// diag | qtf | wa1 | wa2 | wa3 | wa4 | r (packed upper triangle).
void Solve_Nonlinear_System_Jacobian(Nonlinear_System_Callback fcn, std::int32_t* n, double* x, double* fvec,
                                     double* fjac, std::int32_t* ldfjac, double* tol, std::int32_t* maxfev,
                                     std::int32_t* info, double* wa, std::int32_t* lwa, std::int32_t* count);

// The same with the caller's context handed to every callback call.
void Solve_Nonlinear_System_Jacobian(Nonlinear_System_Context_Callback fcn, void* context, std::int32_t* n,
                                     double* x, double* fvec, double* fjac, std::int32_t* ldfjac, double* tol,
                                     std::int32_t* maxfev, std::int32_t* info, double* wa, std::int32_t* lwa,
                                     std::int32_t* count);

// The same with a forward-difference Jacobian (full band, ml = mu = n - 1).
// epsfcn < 0 is replaced by 0 (machine precision) and written back. The work
// array holds, after the parts above, the n x n Jacobian.
void Solve_Nonlinear_System_FD(Nonlinear_System_FD_Callback fcn, std::int32_t* n, double* x, double* fvec,
                               double* tol, std::int32_t* maxfev, double* epsfcn, std::int32_t* info, double* wa,
                               std::int32_t* lwa, std::int32_t* count);
void Solve_Nonlinear_System_FD(Nonlinear_System_FD_Context_Callback fcn, void* context, std::int32_t* n, double* x,
                               double* fvec, double* tol, std::int32_t* maxfev, double* epsfcn, std::int32_t* info,
                               double* wa, std::int32_t* lwa, std::int32_t* count);

// The changed solver loops themselves, with MINPACK's argument lists plus the
// caller's context and the counter. They answer MINPACK's info (0 to 5, or
// the negative stop value).
int Hybrj_Counted(Nonlinear_System_Context_Callback fcn, void* context, int n, double* x, double* fvec, double* fjac,
                  int ldfjac, double xtol, int maxfev, double* diag, int mode, double factor, int* nfev, int* njev,
                  double* r, int lr, double* qtf, double* wa1, double* wa2, double* wa3, double* wa4,
                  std::int32_t* iter);
int Hybrd_Counted(Nonlinear_System_FD_Context_Callback fcn, void* context, int n, double* x, double* fvec,
                  double xtol, int maxfev, int ml, int mu, double epsfcn, double* diag, int mode, double factor,
                  int* nfev, double* fjac, int ldfjac, double* r, int lr, double* qtf, double* wa1, double* wa2,
                  double* wa3, double* wa4, std::int32_t* iter);

}  // namespace kuvo
