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

int Hybrid_Loop(Hybrid_System& system, int n, double* x, double* fvec, double* fjac, int ldfjac, double xtol,
                int maxfev, double* diag, int mode, double factor, int* nfev, int* njev, double* r, int lr,
                double* qtf, double* wa1, double* wa2, double* wa3, double* wa4, std::int32_t* iter) {
  const double p1 = 0.1;
  const double p5 = 0.5;
  const double p001 = 0.001;
  const double p0001 = 1e-4;

  int info = 0;
  int iflag = 0;
  int iwa[1];
  double delta = 0.0;
  double xnorm = 0.0;
  const double epsmch = dpmpar(1);
  *nfev = 0;
  *njev = 0;
  *iter = 0;

  // Check the input parameters for errors.
  if (n <= 0 || ldfjac < n || xtol < 0.0 || maxfev <= 0 || factor <= 0.0 || lr < n * (n + 1) / 2) {
    return info;
  }
  if (mode == 2) {
    for (int j = 0; j < n; ++j) {
      if (diag[j] <= 0.0) return info;
    }
  }

  // Evaluate the function at the starting point and calculate its norm.
  iflag = system.Residuals(n, x, fvec);
  *nfev = 1;
  if (iflag < 0) return iflag;
  double fnorm = enorm(n, fvec);

  // Initialise the iteration counter and the monitors.
  *iter = 1;
  int ncsuc = 0;
  int ncfail = 0;
  int nslow1 = 0;
  int nslow2 = 0;

  // Beginning of the outer loop.
  for (;;) {
    bool jeval = true;

    // Calculate the Jacobian matrix.
    iflag = system.Jacobian(n, x, fvec, fjac, ldfjac, nfev, njev);
    if (iflag < 0) return iflag;

    // Compute the QR factorisation of the Jacobian.
    qrfac(n, n, fjac, ldfjac, 0, iwa, 1, wa1, wa2, wa3);

    // On the first iteration and in mode 1, scale according to the norms of
    // the columns of the initial Jacobian.
    if (*iter == 1) {
      if (mode != 2) {
        for (int j = 0; j < n; ++j) {
          diag[j] = wa2[j];
          if (wa2[j] == 0.0) diag[j] = 1.0;
        }
      }
      // On the first iteration calculate the norm of the scaled x and
      // initialise the step bound delta.
      for (int j = 0; j < n; ++j) wa3[j] = diag[j] * x[j];
      xnorm = enorm(n, wa3);
      delta = factor * xnorm;
      if (delta == 0.0) delta = factor;
    }

    // Form (Q transpose) * fvec and store it in qtf.
    for (int i = 0; i < n; ++i) qtf[i] = fvec[i];
    for (int j = 0; j < n; ++j) {
      if (fjac[j + j * ldfjac] != 0.0) {
        double sum = 0.0;
        for (int i = j; i < n; ++i) sum += fjac[i + j * ldfjac] * qtf[i];
        const double temp = -sum / fjac[j + j * ldfjac];
        for (int i = j; i < n; ++i) qtf[i] += fjac[i + j * ldfjac] * temp;
      }
    }

    // Copy the triangular factor of the QR factorisation into r.
    int sing = 0;
    for (int j = 0; j < n; ++j) {
      int l = j;
      for (int i = 0; i < j; ++i) {
        r[l] = fjac[i + j * ldfjac];
        l = l + n - i - 1;
      }
      r[l] = wa1[j];
      if (wa1[j] == 0.0) sing = 1;
    }

    // Accumulate the orthogonal factor in fjac.
    qform(n, n, fjac, ldfjac, wa1);

    // Rescale if necessary.
    if (mode != 2) {
      for (int j = 0; j < n; ++j) diag[j] = std::max(diag[j], wa2[j]);
    }

    // Beginning of the inner loop.
    for (;;) {
      // Determine the direction p.
      dogleg(n, r, lr, diag, qtf, delta, wa1, wa2, wa3);

      // The caller may shorten the step before the trial point is formed.
      iflag = system.Step_Hook(n, x, wa1);
      if (iflag < 0) return iflag;

      // Store the direction p and x + p; calculate the norm of p.
      for (int j = 0; j < n; ++j) {
        wa1[j] = -wa1[j];
        wa2[j] = x[j] + wa1[j];
        wa3[j] = diag[j] * wa1[j];
      }
      const double pnorm = enorm(n, wa3);

      // On the first iteration adjust the initial step bound.
      if (*iter == 1) delta = std::min(delta, pnorm);

      // Evaluate the function at x + p and calculate its norm.
      iflag = system.Residuals(n, wa2, wa4);
      ++(*nfev);
      if (iflag < 0) return iflag;
      const double fnorm1 = enorm(n, wa4);

      // Compute the scaled actual reduction.
      double actred = -1.0;
      if (fnorm1 < fnorm) {
        const double q = fnorm1 / fnorm;
        actred = 1.0 - q * q;
      }

      // Compute the scaled predicted reduction.
      int l = 0;
      for (int i = 0; i < n; ++i) {
        double sum = 0.0;
        for (int j = i; j < n; ++j) {
          sum += r[l] * wa1[j];
          ++l;
        }
        wa3[i] = qtf[i] + sum;
      }
      const double temp = enorm(n, wa3);
      double prered = 0.0;
      if (temp < fnorm) {
        const double q = temp / fnorm;
        prered = 1.0 - q * q;
      }

      // Compute the ratio of the actual to the predicted reduction.
      double ratio = 0.0;
      if (prered > 0.0) ratio = actred / prered;

      // Update the step bound.
      if (ratio < p1) {
        ncsuc = 0;
        ++ncfail;
        delta = p5 * delta;
      } else {
        ncfail = 0;
        ++ncsuc;
        if (ratio >= p5 || ncsuc > 1) delta = std::max(delta, pnorm / p5);
        if (std::fabs(ratio - 1.0) <= p1) delta = pnorm / p5;
      }

      // Test for a successful iteration.
      if (ratio >= p0001) {
        // Successful iteration: update x, fvec and their norms.
        for (int j = 0; j < n; ++j) {
          x[j] = wa2[j];
          wa2[j] = diag[j] * x[j];
          fvec[j] = wa4[j];
        }
        xnorm = enorm(n, wa2);
        fnorm = fnorm1;
        ++(*iter);
      }

      // Determine the progress of the iteration.
      ++nslow1;
      if (actred >= p001) nslow1 = 0;
      if (jeval) ++nslow2;
      if (actred >= p1) nslow2 = 0;

      // Test for convergence.
      if (delta <= xtol * xnorm || fnorm == 0.0) info = 1;
      if (info != 0) return info;

      // Tests for termination and stringent tolerances. The limit is tested
      // on the iteration counter, not on the number of evaluations.
      if (*iter >= maxfev) info = 2;
      if (p1 * std::max(p1 * delta, pnorm) <= epsmch * xnorm) info = 3;
      if (nslow2 == 5) info = 4;
      if (nslow1 == 10) info = 5;
      if (info != 0) return info;

      // Criterion for recalculating the Jacobian.
      if (ncfail == 2) break;

      // Calculate the rank-one modification to the Jacobian and update qtf
      // if necessary.
      for (int j = 0; j < n; ++j) {
        double sum = 0.0;
        for (int i = 0; i < n; ++i) sum += fjac[i + j * ldfjac] * wa4[i];
        wa2[j] = (sum - wa3[j]) / pnorm;
        wa1[j] = diag[j] * (diag[j] * wa1[j] / pnorm);
        if (ratio >= p0001) qtf[j] = sum;
      }

      // Compute the QR factorisation of the updated Jacobian.
      r1updt(n, n, r, lr, wa1, wa2, wa3, &sing);
      r1mpyq(n, n, fjac, ldfjac, wa2, wa3);
      r1mpyq(1, n, qtf, 1, wa2, wa3);

      // End of the inner loop.
      jeval = false;
    }
    // End of the outer loop.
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
