// The layout checks of a joint's fasteners (vm_anordnung.h).
#include "timber/fasteners/vm_anordnung.h"

#include <algorithm>

#include "timber/fasteners/vm_verbindung.h"
#include "timber/holzgueten.h"

namespace kuvo::timber {

namespace {

// Places of the spacings in a result row.
enum { kA1 = 0, kA2 = 1, kA4t = 4 };

}  // namespace

double Calc_VM_Reihenabstand(int n, double t, double e1, double e2) {
  // One row has no neighbour: the large value avoids dividing by zero and lets the a2 test in
  // Check_VM_Anordnung pass.
  if (n < 2) return 999999.0;
  return (t - e1 - e2) / (n - 1);
}

VM_Reihen Calc_VM_Reihen(double t, int n, const double* a_1, const double* a_2) {
  VM_Reihen r;
  r.t = t;
  r.n = n;
  // With t = 100, n = 3 and a4,t of 20 and 30 mm, s is (100 - 30 - 20) / 2 = 25 mm.
  r.s = Calc_VM_Reihenabstand(n, t, std::max(a_1[kA4t], a_2[kA4t]), a_1[kA4t]);
  r.w = std::max(a_1[kA4t] + a_2[kA4t] + (n - 1) * a_1[kA2], 2.0 * a_2[kA4t] + (n - 1) * a_2[kA2]);
  return r;
}

int Check_VM_Anordnung(const VM_Anordnung& a, const VM_Reihen& r, const double* a_1, const double* a_2) {
  int code = 0;
  if (r.s < a_1[kA2] || r.s < a_2[kA2]) code = 23;
  if (r.t < r.w) code = 79;
  else if (a.a_v < a_1[kA1] || a.a_v < a_2[kA1]) code = 22;
  return Check_VM_Grenzen(a, code);
}

int Check_VM_Anordnung(const VM_Anordnung& a, double t, int n, const VM_Ergebnis& erg) {
  double a_1[6];
  std::copy(erg.Abstaende1, erg.Abstaende1 + 6, a_1);
  // Changed in a local copy, so the result in erg keeps its calculated a1; d = 2.5 gives 50 mm.
  if (a.tafel) a_1[kA1] = 20.0 * a.d;
  return Check_VM_Anordnung(a, Calc_VM_Reihen(t, n, a_1, erg.Abstaende2), a_1, erg.Abstaende2);
}

int Check_VM_Grenzen(const VM_Anordnung& a, int code) {
  // The order decides which code survives: a 2.5 mm staple in plasterboard at a_v = 40 mm first
  // gets 66, then 73 because 40 < 50.
  if (Is_Schraube(a.typ) && a.a_v > 200.0) code = 70;
  if (a.typ == VMT_Klammer) {
    if (a.d < 1.0 || a.d > 2.0) code = 66;
    if (a.a_v > 150.0) code = 68;
  }
  if (a.tafel && Is_Nagel(a.typ) && a.a_v > 150.0) code = 69;
  if (a.material1 == HMT_Gipskarton && a.a_v < 20.0 * a.d) code = 73;
  return code;
}

}  // namespace kuvo::timber
