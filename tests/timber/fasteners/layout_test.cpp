// The layout of a calculated connection's fasteners: rows across the
// members' width and the spacing along them, checked against the spacings
// of the result; a frame wall's sheathing takes a1 = 20 d.
#include <gtest/gtest.h>

#include "timber/fasteners/vm_anordnung.h"
#include "timber/fasteners/vm_verbindung.h"
#include "timber/holzgueten.h"

namespace kuvo::timber {
namespace {

// Nails 2.8 mm through OSB/3 (member 1) into C24 (member 2), force along
// the edge, the spacings of EN 1995-1-1 Table 8.2 with 8.3.1.3 (1): OSB a1 =
// 0.85 · 15 · 2.8 = 35.7, a2 = 0.85 · 7 · 2.8 = 16.66, a4,t = 7 · 2.8 = 19.6;
// C24 a1 = 10 · 2.8 = 28.0, a2 = 14.0, a4,t = 14.0 mm. The rows need
// w = 19.6 + 14 + (n − 1) · 16.66 and stand s = (t − 2 · 19.6) / (n − 1)
// apart:
//   t 80, n 3: w 66.92, s 20.4: the rows fit;
//   t 80, n 4: w 83.58 > 80: too narrow (79);
//   t 70, n 3: s 15.4 < 16.66: a2 (23).
// Along the edge a_v = 50 holds a1 of both members (35.7, 28.0), but not
// the 20 d = 56 mm of a frame wall's sheathing (22); 56 holds it.
TEST(VM_Anordnung, CalculatedConnectionInRowsAndAlongTheEdge) {
  VM_Ergebnis erg{};
  const double osb[6] = {35.7, 16.66, 0.0, 0.0, 19.6, 0.0};
  const double c24[6] = {28.0, 14.0, 0.0, 0.0, 14.0, 0.0};
  for (int i = 0; i < 6; ++i) {
    erg.Abstaende1[i] = osb[i];
    erg.Abstaende2[i] = c24[i];
  }
  const struct {
    const char* was;
    bool tafel;
    double a_v, t;
    int n, code;
  } faelle[] = {
      {"joint, a_v 50", false, 50.0, 80.0, 1, 0},   {"frame wall, a_v 50", true, 50.0, 80.0, 1, 22},
      {"frame wall, a_v 56", true, 56.0, 80.0, 1, 0}, {"3 rows in 80", true, 100.0, 80.0, 3, 0},
      {"4 rows in 80", true, 100.0, 80.0, 4, 79},    {"3 rows in 70", true, 100.0, 70.0, 3, 23},
  };
  for (const auto& f : faelle) {
    VM_Anordnung a;
    a.typ = VMT_Nagel;
    a.d = 2.8;
    a.a_v = f.a_v;
    a.tafel = f.tafel;
    a.material1 = HMT_OSB;
    EXPECT_EQ(Check_VM_Anordnung(a, f.t, f.n, erg), f.code) << f.was;
  }
}

}  // namespace
}  // namespace kuvo::timber
