#include "common/nonlinear/nonlinear.h"

#include <gtest/gtest.h>

#include <cminpack.h>

#include <cmath>
#include <vector>

namespace kuvo {
namespace {

// The test systems (Moré, Garbow, Hillstrom):
//   Rosenbrock, n = 2:  f1 = 10 (x2 - x1^2), f2 = 1 - x1; start (-1.2, 1);
//                       root (1, 1).
//   Powell singular, n = 4: f1 = x1 + 10 x2, f2 = sqrt5 (x3 - x4),
//                       f3 = (x2 - 2 x3)^2, f4 = sqrt10 (x1 - x4)^2;
//                       start (3, -1, 0, 1); root 0 with a singular Jacobian.
enum class Problem { Rosenbrock, Powell };
Problem g_problem = Problem::Rosenbrock;

void Residuals(const double* x, double* f) {
  if (g_problem == Problem::Rosenbrock) {
    f[0] = 10.0 * (x[1] - x[0] * x[0]);
    f[1] = 1.0 - x[0];
    return;
  }
  f[0] = x[0] + 10.0 * x[1];
  f[1] = std::sqrt(5.0) * (x[2] - x[3]);
  f[2] = (x[1] - 2.0 * x[2]) * (x[1] - 2.0 * x[2]);
  f[3] = std::sqrt(10.0) * (x[0] - x[3]) * (x[0] - x[3]);
}

// Column-major Jacobian.
void Jacobian(const double* x, double* j, int ld) {
  auto J = [&](int r, int c) -> double& { return j[r + c * ld]; };
  if (g_problem == Problem::Rosenbrock) {
    J(0, 0) = -20.0 * x[0];
    J(0, 1) = 10.0;
    J(1, 0) = -1.0;
    J(1, 1) = 0.0;
    return;
  }
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) J(r, c) = 0.0;
  J(0, 0) = 1.0;
  J(0, 1) = 10.0;
  J(1, 2) = std::sqrt(5.0);
  J(1, 3) = -std::sqrt(5.0);
  J(2, 1) = 2.0 * (x[1] - 2.0 * x[2]);
  J(2, 2) = -4.0 * (x[1] - 2.0 * x[2]);
  J(3, 0) = 2.0 * std::sqrt(10.0) * (x[0] - x[3]);
  J(3, 3) = -J(3, 0);
}

// Trace of the calls: flag and x for every residual and Jacobian request.
struct Call {
  int flag;
  std::vector<double> x;
  bool operator==(const Call& o) const { return flag == o.flag && x == o.x; }
};
std::vector<Call> g_trace;
int g_calls = 0;
int g_stop_at_call = 0;  // 1-based call that answers flag -1; 0 never
int g_hook_calls = 0;

void Our_Callback(std::int32_t* n, double* x, double* fvec, double* fjac, std::int32_t* ldfjac, std::int32_t* iflag) {
  if (*iflag == 3) {  // the step hook: leave the step alone
    ++g_hook_calls;
    return;
  }
  ++g_calls;
  g_trace.push_back({*iflag, std::vector<double>(x, x + *n)});
  if (*iflag == 1) Residuals(x, fvec);
  if (*iflag == 2) Jacobian(x, fjac, *ldfjac);
  if (g_calls == g_stop_at_call) *iflag = -1;
}

int Their_Callback(void*, int n, const double* x, double* fvec, double* fjac, int ldfjac, int iflag) {
  g_trace.push_back({iflag, std::vector<double>(x, x + n)});
  if (iflag == 1) Residuals(x, fvec);
  if (iflag == 2) Jacobian(x, fjac, ldfjac);
  return 0;
}

void Our_FD_Callback(std::int32_t* n, double* x, double* fvec, std::int32_t* iflag) {
  ++g_calls;
  g_trace.push_back({*iflag, std::vector<double>(x, x + *n)});
  Residuals(x, fvec);
  if (g_calls == g_stop_at_call) *iflag = -1;
}

int Their_FD_Callback(void*, int n, const double* x, double* fvec, int iflag) {
  g_trace.push_back({iflag, std::vector<double>(x, x + n)});
  Residuals(x, fvec);
  return 0;
}

void Reset(Problem p, int stop_at = 0) {
  g_problem = p;
  g_trace.clear();
  g_calls = 0;
  g_hook_calls = 0;
  g_stop_at_call = stop_at;
}

std::vector<double> Start(Problem p) {
  if (p == Problem::Rosenbrock) return {-1.2, 1.0};
  return {3.0, -1.0, 0.0, 1.0};
}

struct Solve_Run {
  std::vector<double> x;
  std::int32_t info = -99;
  std::int32_t count = -99;
  std::int32_t maxfev = 0;
};

// The driver's run against MINPACK's own: the same points in the same
// order, the same end (MINPACK's 5 is the driver's 4), the same solution.
void Expect_Same_Solve(const Solve_Run& ours, const std::vector<Call>& our_trace, int their_info,
                       const std::vector<double>& their_x) {
  EXPECT_EQ(ours.info, their_info == 5 ? 4 : their_info);
  ASSERT_EQ(our_trace.size(), g_trace.size());
  EXPECT_GT(g_trace.size(), 10u);
  for (std::size_t i = 0; i < g_trace.size(); ++i) EXPECT_EQ(our_trace[i], g_trace[i]) << "call " << i;
  EXPECT_EQ(ours.x, their_x);
}

Solve_Run Run_Jacobian(Problem p, std::int32_t maxfev, std::int32_t lwa_minus = 0, int stop_at = 0) {
  Reset(p, stop_at);
  Solve_Run run;
  run.x = Start(p);
  std::int32_t n = static_cast<std::int32_t>(run.x.size());
  std::vector<double> fvec(n), fjac(n * n);
  std::int32_t ld = n;
  double tol = 1e-10;
  std::int32_t lwa = Nonlinear_Jacobian_Work_Size(n) - lwa_minus;
  std::vector<double> wa(Nonlinear_Jacobian_Work_Size(n));
  run.maxfev = maxfev;
  Solve_Nonlinear_System_Jacobian(Our_Callback, &n, run.x.data(), fvec.data(), fjac.data(), &ld, &tol, &run.maxfev,
                                  &run.info, wa.data(), &lwa, &run.count);
  return run;
}

TEST(NonlinearJacobianDriver, WorkSizeOfFourUnknownsIs34) {
  // n (n + 13) / 2 = 4 * 17 / 2 = 34.
  EXPECT_EQ(Nonlinear_Jacobian_Work_Size(4), 34);
  Solve_Run ok = Run_Jacobian(Problem::Powell, 500, 0);
  EXPECT_GT(ok.info, 0);
  Solve_Run short_work = Run_Jacobian(Problem::Powell, 500, 1);  // 33
  EXPECT_EQ(short_work.info, 0);
  EXPECT_EQ(short_work.count, 0);
  EXPECT_EQ(short_work.x, Start(Problem::Powell));
  EXPECT_TRUE(g_trace.empty());
}

TEST(NonlinearJacobianDriver, ImproperInputGivesInfoZero) {
  g_problem = Problem::Rosenbrock;
  double x[2] = {-1.2, 1.0}, f[2], j[4], wa[30];
  struct Case {
    std::int32_t n, ld;
    double tol;
  } cases[] = {{0, 2, 1e-10}, {2, 1, 1e-10}, {2, 2, -1e-10}};
  for (const Case& c : cases) {
    std::int32_t n = c.n, ld = c.ld, maxfev = 0, info = 7, count = 7, lwa = 30;
    double tol = c.tol;
    Reset(Problem::Rosenbrock);
    Solve_Nonlinear_System_Jacobian(Our_Callback, &n, x, f, j, &ld, &tol, &maxfev, &info, wa, &lwa, &count);
    EXPECT_EQ(info, 0);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(maxfev, 0) << "nothing is written back on improper input";
    EXPECT_TRUE(g_trace.empty());
  }
}

TEST(NonlinearJacobianDriver, MissingLimitBecomes200InTheCallersVariable) {
  Solve_Run run = Run_Jacobian(Problem::Rosenbrock, 0);
  EXPECT_EQ(run.maxfev, 200);
  EXPECT_EQ(run.info, 1);
  EXPECT_NEAR(run.x[0], 1.0, 1e-9);
  EXPECT_NEAR(run.x[1], 1.0, 1e-9);
  run = Run_Jacobian(Problem::Rosenbrock, -5);
  EXPECT_EQ(run.maxfev, 200);
}

TEST(NonlinearJacobianDriver, NegativeFlagEndsWithThatInfo) {
  // First call (residuals at the start): nothing accepted, counter 0.
  Solve_Run first = Run_Jacobian(Problem::Rosenbrock, 100, 0, 1);
  EXPECT_EQ(first.info, -1);
  EXPECT_EQ(first.count, 0);
  EXPECT_EQ(first.x, Start(Problem::Rosenbrock));
  // Second call (the first Jacobian): the first evaluation counted.
  Solve_Run second = Run_Jacobian(Problem::Rosenbrock, 100, 0, 2);
  EXPECT_EQ(second.info, -1);
  EXPECT_EQ(second.count, 1);
}

TEST(NonlinearJacobianDriver, LimitIsTestedOnTheIterationCounter) {
  // With limit 3 the solve stops when the counter (1 + accepted steps)
  // reaches 3: exactly two accepted steps, whatever the evaluations.
  Solve_Run run = Run_Jacobian(Problem::Rosenbrock, 3);
  EXPECT_EQ(run.info, 2);
  EXPECT_EQ(run.count, 3);
  int residual_calls = 0;
  for (const Call& c : g_trace) residual_calls += c.flag == 1;
  EXPECT_GE(residual_calls, 3);
}

TEST(NonlinearJacobianDriver, StepHookSeesEveryDoglegStepAndMayShortenIt) {
  Solve_Run run = Run_Jacobian(Problem::Rosenbrock, 100);
  int trial_calls = 0;
  for (const Call& c : g_trace) trial_calls += c.flag == 1;
  // Every residual call after the first is a trial point of one dogleg step.
  EXPECT_EQ(g_hook_calls, trial_calls - 1);
  EXPECT_EQ(run.info, 1);
}

// A hook that halves every step: the trial point is x - d/2.
std::vector<double> g_hook_x, g_hook_d;
void Halving_Callback(std::int32_t* n, double* x, double* fvec, double* fjac, std::int32_t* ldfjac,
                      std::int32_t* iflag) {
  if (*iflag == 3) {
    for (int j = 0; j < *n; ++j) fvec[j] *= 0.5;
    g_hook_x.assign(x, x + *n);
    g_hook_d.assign(fvec, fvec + *n);
    return;
  }
  if (*iflag == 1 && !g_hook_x.empty()) {
    for (int j = 0; j < *n; ++j) EXPECT_DOUBLE_EQ(x[j], g_hook_x[j] - g_hook_d[j]);
    g_hook_x.clear();
    ++g_hook_calls;
  }
  if (*iflag == 1) Residuals(x, fvec);
  if (*iflag == 2) Jacobian(x, fjac, *ldfjac);
}

TEST(NonlinearJacobianDriver, ShortenedStepIsTheOneTried) {
  Reset(Problem::Rosenbrock);
  std::int32_t n = 2, ld = 2, maxfev = 500, info = 0, lwa = 15, count = 0;
  double x[2] = {-1.2, 1.0}, f[2], j[4], wa[15], tol = 1e-10;
  Solve_Nonlinear_System_Jacobian(Halving_Callback, &n, x, f, j, &ld, &tol, &maxfev, &info, wa, &lwa, &count);
  EXPECT_GT(g_hook_calls, 5);
  EXPECT_EQ(info, 1);
  EXPECT_NEAR(x[0], 1.0, 1e-8);
}

// With the hook leaving the step alone and an ample limit the changed loop
// visits the same points, in the same order, as libcminpack's own hybrj.
TEST(NonlinearJacobianDriver, IteratesAgreeWithMinpackHybrj) {
  for (Problem p : {Problem::Rosenbrock, Problem::Powell}) {
    Solve_Run ours = Run_Jacobian(p, 10000);
    std::vector<Call> our_trace = g_trace;

    Reset(p);
    std::vector<double> x = Start(p);
    const int n = static_cast<int>(x.size());
    std::vector<double> fvec(n), fjac(n * n), diag(n, 1.0), r(n * (n + 1) / 2), qtf(n), w1(n), w2(n), w3(n), w4(n);
    int nfev = 0, njev = 0;
    const int info = hybrj(Their_Callback, nullptr, n, x.data(), fvec.data(), fjac.data(), n, 1e-10, 10000,
                           diag.data(), 2, 100.0, 0, &nfev, &njev, r.data(), static_cast<int>(r.size()), qtf.data(),
                           w1.data(), w2.data(), w3.data(), w4.data());
    Expect_Same_Solve(ours, our_trace, info, x);
  }
}

// ---------------------------------------------------------------------------
// The finite-difference driver

Solve_Run Run_FD(Problem p, std::int32_t maxfev, std::int32_t lwa_minus = 0, int stop_at = 0, double epsfcn = 0.0,
                 double* epsfcn_after = nullptr) {
  Reset(p, stop_at);
  Solve_Run run;
  run.x = Start(p);
  std::int32_t n = static_cast<std::int32_t>(run.x.size());
  std::vector<double> fvec(n);
  double tol = 1e-10;
  std::int32_t lwa = Nonlinear_FD_Work_Size(n) - lwa_minus;
  std::vector<double> wa(Nonlinear_FD_Work_Size(n));
  run.maxfev = maxfev;
  Solve_Nonlinear_System_FD(Our_FD_Callback, &n, run.x.data(), fvec.data(), &tol, &run.maxfev, &epsfcn, &run.info,
                            wa.data(), &lwa, &run.count);
  if (epsfcn_after) *epsfcn_after = epsfcn;
  return run;
}

TEST(NonlinearFDDriver, WorkSizeOfFourUnknownsIs50) {
  // n (3 n + 13) / 2 = 4 * 25 / 2 = 50.
  EXPECT_EQ(Nonlinear_FD_Work_Size(4), 50);
  EXPECT_GT(Run_FD(Problem::Powell, 500).info, 0);
  Solve_Run short_work = Run_FD(Problem::Powell, 500, 1);
  EXPECT_EQ(short_work.info, 0);
  EXPECT_EQ(short_work.x, Start(Problem::Powell));
  EXPECT_TRUE(g_trace.empty());
}

TEST(NonlinearFDDriver, MissingLimitAndNegativeStepAreWrittenBack) {
  double epsfcn = 7.0;
  Solve_Run run = Run_FD(Problem::Rosenbrock, 0, 0, 0, -1.0, &epsfcn);
  EXPECT_EQ(run.maxfev, 200);
  EXPECT_EQ(epsfcn, 0.0);
  EXPECT_EQ(run.info, 1);
  EXPECT_NEAR(run.x[0], 1.0, 1e-7);
  EXPECT_NEAR(run.x[1], 1.0, 1e-7);
}

TEST(NonlinearFDDriver, NegativeFlagEndsWithThatInfo) {
  Solve_Run first = Run_FD(Problem::Rosenbrock, 100, 0, 1);
  EXPECT_EQ(first.info, -1);
  EXPECT_EQ(first.count, 0);
  // The second call is the first difference step of the Jacobian.
  Solve_Run second = Run_FD(Problem::Rosenbrock, 100, 0, 2);
  EXPECT_EQ(second.info, -1);
  EXPECT_EQ(second.count, 1);
  EXPECT_EQ(g_trace.back().flag, 2);
}

TEST(NonlinearFDDriver, IteratesAgreeWithMinpackHybrd) {
  for (Problem p : {Problem::Rosenbrock, Problem::Powell}) {
    Solve_Run ours = Run_FD(p, 10000);
    std::vector<Call> our_trace = g_trace;

    Reset(p);
    std::vector<double> x = Start(p);
    const int n = static_cast<int>(x.size());
    std::vector<double> fvec(n), fjac(n * n), diag(n, 1.0), r(n * (n + 1) / 2), qtf(n), w1(n), w2(n), w3(n), w4(n);
    int nfev = 0;
    const int info = hybrd(Their_FD_Callback, nullptr, n, x.data(), fvec.data(), 1e-10, 10000, n - 1, n - 1, 0.0,
                           diag.data(), 2, 100.0, 0, &nfev, fjac.data(), n, r.data(), static_cast<int>(r.size()),
                           qtf.data(), w1.data(), w2.data(), w3.data(), w4.data());
    Expect_Same_Solve(ours, our_trace, info, x);
  }
}

}  // namespace
}  // namespace kuvo

namespace kuvo {
namespace {

// The context forms hand the caller's record to every call, so solves may
// nest. Outer solve: x² − 9 = 0 (root 3 from 1); while its first residual is
// asked, an inner solve of x² − 4 = 0 (root 2 from 1) runs with its own
// context; the outer Jacobian driver x² − 16 = 0 (root 4) the same way.
struct Quadrat {
  double a;
  int calls = 0;
  int inner = 0;  // nested solves still to start
  double inner_root = 0.0;
};

double Inner_Root(double a);

void Quadrat_FD(void* context, std::int32_t*, double* x, double* fvec, std::int32_t*) {
  auto* q = static_cast<Quadrat*>(context);
  ++q->calls;
  if (q->inner > 0) {
    --q->inner;
    q->inner_root = Inner_Root(4.0);
  }
  fvec[0] = x[0] * x[0] - q->a;
}

void Quadrat_J(void* context, std::int32_t*, double* x, double* fvec, double* fjac, std::int32_t*,
               std::int32_t* iflag) {
  if (*iflag == 1) {
    Quadrat_FD(context, nullptr, x, fvec, nullptr);
  } else if (*iflag == 2) {
    fjac[0] = 2.0 * x[0];
  }
}

double Inner_Root(double a) {
  Quadrat q{a};
  std::int32_t n = 1, maxfev = 100, info = 0, count = 0, lwa = Nonlinear_FD_Work_Size(1);
  double x = 1.0, f = 0.0, tol = 1e-12, epsfcn = 0.0, wa[8] = {};
  Solve_Nonlinear_System_FD(&Quadrat_FD, &q, &n, &x, &f, &tol, &maxfev, &epsfcn, &info, wa, &lwa, &count);
  return x;
}

TEST(NonlinearContextDrivers, NestedSolvesKeepTheirOwnContexts) {
  Quadrat aussen{9.0};
  aussen.inner = 1;
  std::int32_t n = 1, maxfev = 100, info = 0, count = 0, lwa = Nonlinear_FD_Work_Size(1);
  double x = 1.0, f = 0.0, tol = 1e-12, epsfcn = 0.0, wa[8] = {};
  Solve_Nonlinear_System_FD(&Quadrat_FD, &aussen, &n, &x, &f, &tol, &maxfev, &epsfcn, &info, wa, &lwa, &count);
  EXPECT_EQ(info, 1);
  EXPECT_NEAR(x, 3.0, 1e-9);
  EXPECT_NEAR(aussen.inner_root, 2.0, 1e-9);
  EXPECT_GT(aussen.calls, 0);

  Quadrat jac{16.0};
  jac.inner = 1;
  std::int32_t ld = 1;
  double fjac = 0.0;
  x = 1.0;
  lwa = Nonlinear_Jacobian_Work_Size(1);
  Solve_Nonlinear_System_Jacobian(&Quadrat_J, &jac, &n, &x, &f, &fjac, &ld, &tol, &maxfev, &info, wa, &lwa, &count);
  EXPECT_EQ(info, 1);
  EXPECT_NEAR(x, 4.0, 1e-9);
  EXPECT_NEAR(jac.inner_root, 2.0, 1e-9);
  // A missing callback is improper input, as with the plain form.
  x = 1.0;
  Solve_Nonlinear_System_FD(static_cast<Nonlinear_System_FD_Context_Callback>(nullptr), &aussen, &n, &x, &f, &tol,
                            &maxfev, &epsfcn, &info, wa, &lwa, &count);
  EXPECT_EQ(info, 0);
  EXPECT_EQ(x, 1.0);
}

}  // namespace
}  // namespace kuvo
