// The two solver drivers: argument checks, fixed settings, the partition of
// the one work array, the mapping of the end codes.

#include "common/nonlinear/nonlinear.h"

namespace kuvo {

namespace {

// Settings that every caller of the drivers relies on.
constexpr int kMode_Given_Scaling = 2;         // diag given, all 1.0
constexpr double kStep_Bound_Factor = 100.0;   // initial step bound factor
constexpr std::int32_t kDefault_Limit = 200;   // limit when the caller gives none

// Work array parts shared by both drivers (n unknowns).
struct Work_Parts {
  double* diag;
  double* qtf;
  double* wa1;
  double* wa2;
  double* wa3;
  double* wa4;
  double* r;
  int lr;
  double* fjac;  // finite-difference driver only
};

Work_Parts Partition_Work(double* wa, int n) {
  Work_Parts w;
  w.lr = n * (n + 1) / 2;
  w.diag = wa;
  w.qtf = wa + n;
  w.wa1 = wa + 2 * n;
  w.wa2 = wa + 3 * n;
  w.wa3 = wa + 4 * n;
  w.wa4 = wa + 5 * n;
  w.r = wa + 6 * n;
  w.fjac = wa + 6 * n + w.lr;
  for (int j = 0; j < n; ++j) w.diag[j] = 1.0;
  return w;
}

// Replaces a missing limit by the default and tells the caller.
void Settle_Limit(std::int32_t* maxfev) {
  if (*maxfev <= 0) *maxfev = kDefault_Limit;
}

// MINPACK's 5 (no progress over ten iterations) is answered as 4.
std::int32_t Map_Info(int info) { return info == 5 ? 4 : info; }

// A plain callback reaches the driver through the context of its form.
struct Plain_Callback {
  Nonlinear_System_Callback jacobian;
  Nonlinear_System_FD_Callback difference;
};

void Call_Plain_Jacobian(void* context, std::int32_t* n, double* x, double* fvec, double* fjac, std::int32_t* ldfjac,
                         std::int32_t* iflag) {
  static_cast<Plain_Callback*>(context)->jacobian(n, x, fvec, fjac, ldfjac, iflag);
}

void Call_Plain_Difference(void* context, std::int32_t* n, double* x, double* fvec, std::int32_t* iflag) {
  static_cast<Plain_Callback*>(context)->difference(n, x, fvec, iflag);
}

}  // namespace

std::int32_t Nonlinear_Jacobian_Work_Size(std::int32_t n) { return n * (n + 13) / 2; }

std::int32_t Nonlinear_FD_Work_Size(std::int32_t n) { return n * (3 * n + 13) / 2; }

void Solve_Nonlinear_System_Jacobian(Nonlinear_System_Context_Callback fcn, void* context, std::int32_t* n,
                                     double* x, double* fvec, double* fjac, std::int32_t* ldfjac, double* tol,
                                     std::int32_t* maxfev, std::int32_t* info, double* wa, std::int32_t* lwa,
                                     std::int32_t* count) {
  *info = 0;
  *count = 0;
  const int nn = *n;
  if (fcn == nullptr || nn < 1 || *ldfjac < nn || *tol < 0.0 || *lwa < Nonlinear_Jacobian_Work_Size(nn)) return;
  Settle_Limit(maxfev);
  Work_Parts w = Partition_Work(wa, nn);
  int nfev = 0;
  int njev = 0;
  const int result = Hybrj_Counted(fcn, context, nn, x, fvec, fjac, *ldfjac, *tol, *maxfev, w.diag,
                                   kMode_Given_Scaling, kStep_Bound_Factor, &nfev, &njev, w.r, w.lr, w.qtf, w.wa1,
                                   w.wa2, w.wa3, w.wa4, count);
  *info = Map_Info(result);
}

void Solve_Nonlinear_System_Jacobian(Nonlinear_System_Callback fcn, std::int32_t* n, double* x, double* fvec,
                                     double* fjac, std::int32_t* ldfjac, double* tol, std::int32_t* maxfev,
                                     std::int32_t* info, double* wa, std::int32_t* lwa, std::int32_t* count) {
  Plain_Callback plain{fcn, nullptr};
  Solve_Nonlinear_System_Jacobian(fcn != nullptr ? &Call_Plain_Jacobian : nullptr, &plain, n, x, fvec, fjac, ldfjac,
                                  tol, maxfev, info, wa, lwa, count);
}

void Solve_Nonlinear_System_FD(Nonlinear_System_FD_Callback fcn, std::int32_t* n, double* x, double* fvec,
                               double* tol, std::int32_t* maxfev, double* epsfcn, std::int32_t* info, double* wa,
                               std::int32_t* lwa, std::int32_t* count) {
  Plain_Callback plain{nullptr, fcn};
  Solve_Nonlinear_System_FD(fcn != nullptr ? &Call_Plain_Difference : nullptr, &plain, n, x, fvec, tol, maxfev, epsfcn,
                            info, wa, lwa, count);
}

void Solve_Nonlinear_System_FD(Nonlinear_System_FD_Context_Callback fcn, void* context, std::int32_t* n, double* x,
                               double* fvec, double* tol, std::int32_t* maxfev, double* epsfcn, std::int32_t* info,
                               double* wa, std::int32_t* lwa, std::int32_t* count) {
  *info = 0;
  *count = 0;
  const int nn = *n;
  if (fcn == nullptr || nn < 1 || *tol < 0.0 || *lwa < Nonlinear_FD_Work_Size(nn)) return;
  Settle_Limit(maxfev);
  if (*epsfcn < 0.0) *epsfcn = 0.0;
  Work_Parts w = Partition_Work(wa, nn);
  int nfev = 0;
  const int result = Hybrd_Counted(fcn, context, nn, x, fvec, *tol, *maxfev, nn - 1, nn - 1, *epsfcn, w.diag,
                                   kMode_Given_Scaling, kStep_Bound_Factor, &nfev, w.fjac, nn, w.r, w.lr, w.qtf,
                                   w.wa1, w.wa2, w.wa3, w.wa4, count);
  *info = Map_Info(result);
}

}  // namespace kuvo
