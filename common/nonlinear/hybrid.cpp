// Powell's hybrid method: MINPACK's hybrj and hybrd loops with the iteration
// counter, the limit tested on it and (hybrj) the step hook with flag 3.
//
// Both MINPACK routines share one loop; they differ only in how a residual
// and a Jacobian are obtained and whether the step hook runs. The loop below
// keeps MINPACK's structure and arithmetic statement for statement, so that
// with a hook that leaves the step alone it visits the same points as
// libcminpack's hybrj and hybrd. The helpers are libcminpack's.

#include "common/nonlinear/nonlinear.h"

#include <algorithm>
#include <cmath>

#include <cminpack.h>

namespace kuvo {

namespace {

// How the loop reaches the caller's system.
struct Hybrid_System {
  // Residuals at x into fvec (flag 1); answers the flag after the call.
  virtual int Residuals(int n, double* x, double* fvec) = 0;
  // Jacobian at x into fjac (fvec holds the residuals at x); counts its own
  // evaluations; answers the flag after the call.
  virtual int Jacobian(int n, double* x, double* fvec, double* fjac, int ldfjac, int* nfev, int* njev) = 0;
  // The dogleg vector d before the trial point x - d; answers the flag.
  virtual int Step_Hook(int n, double* x, double* d) { return 3; }
  virtual ~Hybrid_System() = default;
};

// The constants of the loop.
constexpr double p1 = 0.1;
constexpr double p5 = 0.5;
constexpr double p001 = 0.001;
constexpr double p0001 = 1e-4;

// The caller's arrays and the loop's running values of one solve.
struct Hybrid_Work {
  int n;
  double* x;
  double* fvec;
  double* fjac;
  int ldfjac;
  double* diag;
  double* r;
  int lr;
  double* qtf;
  double* wa1;
  double* wa2;
  double* wa3;
  double* wa4;
  std::int32_t* iter;
  double delta = 0.0;   // step bound
  double xnorm = 0.0;   // norm of the scaled x
  double fnorm = 0.0;   // norm of the residuals at x
  int ncsuc = 0;        // successive successful steps
  int ncfail = 0;       // successive failed steps
  int nslow1 = 0;       // steps without progress in the residuals
  int nslow2 = 0;       // steps without progress since the last Jacobian
  int sing = 0;         // the triangular factor is singular
};

// The input parameters MINPACK refuses (info 0).
bool Improper_Input(int n, int ldfjac, double xtol, int maxfev, double factor, int lr, int mode,
                    const double* diag) {
  if (n <= 0 || ldfjac < n || xtol < 0.0 || maxfev <= 0 || factor <= 0.0 || lr < n * (n + 1) / 2) return true;
  if (mode == 2) {
    for (int j = 0; j < n; ++j) {
      if (diag[j] <= 0.0) return true;
    }
  }
  return false;
}

// On the first iteration: in mode 1 the scaling after the norms of the
// columns of the initial Jacobian (wa2), then the norm of the scaled x and
// the initial step bound delta = factor·|D·x| (factor where that is 0).
void Scale_First_Iteration(Hybrid_Work& w, int mode, double factor) {
  const int n = w.n;
  if (mode != 2) {
    for (int j = 0; j < n; ++j) {
      w.diag[j] = w.wa2[j];
      if (w.wa2[j] == 0.0) w.diag[j] = 1.0;
    }
  }
  for (int j = 0; j < n; ++j) w.wa3[j] = w.diag[j] * w.x[j];
  w.xnorm = enorm(n, w.wa3);
  w.delta = factor * w.xnorm;
  if (w.delta == 0.0) w.delta = factor;
}

// (Q transpose)·fvec into qtf, Q held in Householder form in fjac.
void Form_Qtf(Hybrid_Work& w) {
  const int n = w.n, ldfjac = w.ldfjac;
  const double* fjac = w.fjac;
  double* qtf = w.qtf;
  for (int i = 0; i < n; ++i) qtf[i] = w.fvec[i];
  for (int j = 0; j < n; ++j) {
    if (fjac[j + j * ldfjac] != 0.0) {
      double sum = 0.0;
      for (int i = j; i < n; ++i) sum += fjac[i + j * ldfjac] * qtf[i];
      const double temp = -sum / fjac[j + j * ldfjac];
      for (int i = j; i < n; ++i) qtf[i] += fjac[i + j * ldfjac] * temp;
    }
  }
}

// The triangular factor of the QR factorisation into r (packed by rows, the
// diagonal from wa1); notes a zero diagonal in sing.
void Copy_R_Factor(Hybrid_Work& w) {
  const int n = w.n;
  w.sing = 0;
  for (int j = 0; j < n; ++j) {
    int l = j;
    for (int i = 0; i < j; ++i) {
      w.r[l] = w.fjac[i + j * w.ldfjac];
      l = l + n - i - 1;
    }
    w.r[l] = w.wa1[j];
    if (w.wa1[j] == 0.0) w.sing = 1;
  }
}

// QR factorisation of the Jacobian in fjac: scaling on the first iteration,
// qtf, r, the orthogonal factor accumulated in fjac, and (mode 1) the
// scaling raised to the column norms.
void Factor_Jacobian(Hybrid_Work& w, int mode, double factor) {
  const int n = w.n;
  int iwa[1];
  qrfac(n, n, w.fjac, w.ldfjac, 0, iwa, 1, w.wa1, w.wa2, w.wa3);
  if (*w.iter == 1) Scale_First_Iteration(w, mode, factor);
  Form_Qtf(w);
  Copy_R_Factor(w);
  qform(n, n, w.fjac, w.ldfjac, w.wa1);
  if (mode != 2) {
    for (int j = 0; j < n; ++j) w.diag[j] = std::max(w.diag[j], w.wa2[j]);
  }
}

// The direction p = -d (wa1), the trial point x + p (wa2) and the norm of
// the scaled p, which it answers.
double Form_Trial_Point(Hybrid_Work& w) {
  for (int j = 0; j < w.n; ++j) {
    w.wa1[j] = -w.wa1[j];
    w.wa2[j] = w.x[j] + w.wa1[j];
    w.wa3[j] = w.diag[j] * w.wa1[j];
  }
  return enorm(w.n, w.wa3);
}

// The scaled actual reduction 1 - (|f(x+p)|/|f(x)|)², -1 when the residuals
// do not decrease.
double Actual_Reduction(double fnorm1, double fnorm) {
  double actred = -1.0;
  if (fnorm1 < fnorm) {
    const double q = fnorm1 / fnorm;
    actred = 1.0 - q * q;
  }
  return actred;
}

// The scaled predicted reduction 1 - (|qtf + R·p|/|f(x)|)² (R·p + qtf left
// in wa3), 0 when it does not decrease.
double Predicted_Reduction(Hybrid_Work& w) {
  const int n = w.n;
  int l = 0;
  for (int i = 0; i < n; ++i) {
    double sum = 0.0;
    for (int j = i; j < n; ++j) {
      sum += w.r[l] * w.wa1[j];
      ++l;
    }
    w.wa3[i] = w.qtf[i] + sum;
  }
  const double temp = enorm(n, w.wa3);
  double prered = 0.0;
  if (temp < w.fnorm) {
    const double q = temp / w.fnorm;
    prered = 1.0 - q * q;
  }
  return prered;
}

// The step bound after the ratio of actual to predicted reduction: halved
// after a poor step, widened after good or successive successful steps.
void Update_Step_Bound(Hybrid_Work& w, double ratio, double pnorm) {
  if (ratio < p1) {
    w.ncsuc = 0;
    ++w.ncfail;
    w.delta = p5 * w.delta;
  } else {
    w.ncfail = 0;
    ++w.ncsuc;
    if (ratio >= p5 || w.ncsuc > 1) w.delta = std::max(w.delta, pnorm / p5);
    if (std::fabs(ratio - 1.0) <= p1) w.delta = pnorm / p5;
  }
}

// A successful step: x, fvec and their norms move to the trial point (the
// residuals there in wa4), the iteration counter counts it.
void Accept_Trial_Point(Hybrid_Work& w, double fnorm1) {
  for (int j = 0; j < w.n; ++j) {
    w.x[j] = w.wa2[j];
    w.wa2[j] = w.diag[j] * w.x[j];
    w.fvec[j] = w.wa4[j];
  }
  w.xnorm = enorm(w.n, w.wa2);
  w.fnorm = fnorm1;
  ++(*w.iter);
}

// The end of the solve: 1 converged, 2 iteration limit (tested on the
// iteration counter, not on the number of evaluations), 3 tolerance too
// small, 4/5 no progress; 0 goes on. A later test overrides an earlier one,
// as in MINPACK.
int Termination_Info(const Hybrid_Work& w, double pnorm, double xtol, int maxfev, double epsmch) {
  if (w.delta <= xtol * w.xnorm || w.fnorm == 0.0) return 1;
  int info = 0;
  if (*w.iter >= maxfev) info = 2;
  if (p1 * std::max(p1 * w.delta, pnorm) <= epsmch * w.xnorm) info = 3;
  if (w.nslow2 == 5) info = 4;
  if (w.nslow1 == 10) info = 5;
  return info;
}

// Broyden's rank-one modification of the Jacobian's factors (and qtf after a
// successful step).
void Rank_One_Update(Hybrid_Work& w, double ratio, double pnorm) {
  const int n = w.n;
  for (int j = 0; j < n; ++j) {
    double sum = 0.0;
    for (int i = 0; i < n; ++i) sum += w.fjac[i + j * w.ldfjac] * w.wa4[i];
    w.wa2[j] = (sum - w.wa3[j]) / pnorm;
    w.wa1[j] = w.diag[j] * (w.diag[j] * w.wa1[j] / pnorm);
    if (ratio >= p0001) w.qtf[j] = sum;
  }
  r1updt(n, n, w.r, w.lr, w.wa1, w.wa2, w.wa3, &w.sing);
  r1mpyq(n, n, w.fjac, w.ldfjac, w.wa2, w.wa3);
  r1mpyq(1, n, w.qtf, 1, w.wa2, w.wa3);
}

// The loop: an outer loop computing and factoring the Jacobian, an inner
// loop of dogleg steps with rank-one updates until the Jacobian is
// recomputed after two failed steps.
int Hybrid_Loop(Hybrid_System& system, int n, double* x, double* fvec, double* fjac, int ldfjac, double xtol,
                int maxfev, double* diag, int mode, double factor, int* nfev, int* njev, double* r, int lr,
                double* qtf, double* wa1, double* wa2, double* wa3, double* wa4, std::int32_t* iter) {
  const double epsmch = dpmpar(1);
  *nfev = 0;
  *njev = 0;
  *iter = 0;
  if (Improper_Input(n, ldfjac, xtol, maxfev, factor, lr, mode, diag)) return 0;
  Hybrid_Work w{n, x, fvec, fjac, ldfjac, diag, r, lr, qtf, wa1, wa2, wa3, wa4, iter};

  // Evaluate the function at the starting point and calculate its norm.
  int iflag = system.Residuals(n, x, fvec);
  *nfev = 1;
  if (iflag < 0) return iflag;
  w.fnorm = enorm(n, fvec);
  *iter = 1;

  for (;;) {
    bool jeval = true;
    iflag = system.Jacobian(n, x, fvec, fjac, ldfjac, nfev, njev);
    if (iflag < 0) return iflag;
    Factor_Jacobian(w, mode, factor);

    for (;;) {
      // Determine the direction; the caller may shorten the step before the
      // trial point is formed.
      dogleg(n, r, lr, diag, qtf, w.delta, wa1, wa2, wa3);
      iflag = system.Step_Hook(n, x, wa1);
      if (iflag < 0) return iflag;
      const double pnorm = Form_Trial_Point(w);
      // On the first iteration adjust the initial step bound.
      if (*iter == 1) w.delta = std::min(w.delta, pnorm);

      // Evaluate the function at x + p and compare the actual with the
      // predicted reduction.
      iflag = system.Residuals(n, wa2, wa4);
      ++(*nfev);
      if (iflag < 0) return iflag;
      const double fnorm1 = enorm(n, wa4);
      const double actred = Actual_Reduction(fnorm1, w.fnorm);
      const double prered = Predicted_Reduction(w);
      double ratio = 0.0;
      if (prered > 0.0) ratio = actred / prered;
      Update_Step_Bound(w, ratio, pnorm);
      if (ratio >= p0001) Accept_Trial_Point(w, fnorm1);

      // Determine the progress of the iteration.
      ++w.nslow1;
      if (actred >= p001) w.nslow1 = 0;
      if (jeval) ++w.nslow2;
      if (actred >= p1) w.nslow2 = 0;

      const int info = Termination_Info(w, pnorm, xtol, maxfev, epsmch);
      if (info != 0) return info;
      // Criterion for recalculating the Jacobian.
      if (w.ncfail == 2) break;
      Rank_One_Update(w, ratio, pnorm);
      jeval = false;
    }
  }
}

// hybrj: the caller's callback gives residuals (flag 1), the Jacobian (flag
// 2) and sees the step (flag 3).
struct Jacobian_System final : Hybrid_System {
  Nonlinear_System_Context_Callback fcn;
  void* context;
  int ldfjac;
  double* fjac;

  int Call(int n, double* x, double* fvec, int flag) {
    std::int32_t nn = n;
    std::int32_t ld = ldfjac;
    std::int32_t iflag = flag;
    fcn(context, &nn, x, fvec, fjac, &ld, &iflag);
    return iflag;
  }
  int Residuals(int n, double* x, double* fvec) override { return Call(n, x, fvec, 1); }
  int Jacobian(int n, double* x, double* fvec, double* jac, int ld, int* nfev, int* njev) override {
    const int iflag = Call(n, x, fvec, 2);
    ++(*njev);
    return iflag;
  }
  int Step_Hook(int n, double* x, double* d) override { return Call(n, x, d, 3); }
};

// hybrd: residuals only; the Jacobian by forward differences (fdjac1).
struct Difference_System final : Hybrid_System {
  Nonlinear_System_FD_Context_Callback fcn;
  void* context;
  int ml;
  int mu;
  double epsfcn;
  double* wa1;
  double* wa2;

  static int Trampoline(void* p, int n, const double* x, double* fvec, int iflag) {
    auto* self = static_cast<Difference_System*>(p);
    std::int32_t nn = n;
    std::int32_t flag = iflag;
    self->fcn(self->context, &nn, const_cast<double*>(x), fvec, &flag);
    return flag;
  }
  int Residuals(int n, double* x, double* fvec) override { return Trampoline(this, n, x, fvec, 1); }
  int Jacobian(int n, double* x, double* fvec, double* jac, int ld, int* nfev, int* njev) override {
    const int iflag = fdjac1(&Trampoline, this, n, x, fvec, jac, ld, ml, mu, epsfcn, wa1, wa2);
    *nfev += std::min(ml + mu + 1, n);
    return iflag;
  }
};

}  // namespace

int Hybrj_Counted(Nonlinear_System_Context_Callback fcn, void* context, int n, double* x, double* fvec, double* fjac,
                  int ldfjac, double xtol, int maxfev, double* diag, int mode, double factor, int* nfev, int* njev,
                  double* r, int lr, double* qtf, double* wa1, double* wa2, double* wa3, double* wa4,
                  std::int32_t* iter) {
  Jacobian_System system;
  system.fcn = fcn;
  system.context = context;
  system.ldfjac = ldfjac;
  system.fjac = fjac;
  return Hybrid_Loop(system, n, x, fvec, fjac, ldfjac, xtol, maxfev, diag, mode, factor, nfev, njev, r, lr, qtf, wa1,
                     wa2, wa3, wa4, iter);
}

int Hybrd_Counted(Nonlinear_System_FD_Context_Callback fcn, void* context, int n, double* x, double* fvec,
                  double xtol, int maxfev, int ml, int mu, double epsfcn, double* diag, int mode, double factor,
                  int* nfev, double* fjac, int ldfjac, double* r, int lr, double* qtf, double* wa1, double* wa2,
                  double* wa3, double* wa4, std::int32_t* iter) {
  Difference_System system;
  system.fcn = fcn;
  system.context = context;
  system.ml = ml;
  system.mu = mu;
  system.epsfcn = epsfcn;
  system.wa1 = wa1;
  system.wa2 = wa2;
  int njev = 0;
  if (ml < 0 || mu < 0) {
    *nfev = 0;
    *iter = 0;
    return 0;
  }
  return Hybrid_Loop(system, n, x, fvec, fjac, ldfjac, xtol, maxfev, diag, mode, factor, nfev, &njev, r, lr, qtf, wa1,
                     wa2, wa3, wa4, iter);
}

}  // namespace kuvo
