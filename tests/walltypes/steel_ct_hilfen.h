// Helpers of the c/t tests of the steel columns: the EC 3 block of their hand
// values, and the checks of a column's result (its state, its utilisation
// and its c/t result of class 3 after the code it was made in).
#pragma once

#include <gtest/gtest.h>

#include "codes/nad.h"
#include "model/project.h"
#include "walltypes/steel/stahl_result.h"

namespace kuvo::test {

// While it lives the EC 3 block holds γM0 1.0 and γM1 1.1; when it ends the
// block before comes back and the project's code is DIN 18800 again.
class EC3_Teilbeiwerte {
 public:
  EC3_Teilbeiwerte() : saved_(*Get_NAD_EC3_Params()) {
    NAD_EC3_Params& b = *Get_NAD_EC3_Params();
    b.Teil1.GammaM[0] = 1.0;
    b.Teil1.GammaM[1] = 1.1;
  }
  ~EC3_Teilbeiwerte() {
    *Get_NAD_EC3_Params() = saved_;
    Basics().Norm = 0;
  }
  EC3_Teilbeiwerte(const EC3_Teilbeiwerte&) = delete;
  EC3_Teilbeiwerte& operator=(const EC3_Teilbeiwerte&) = delete;

 private:
  NAD_EC3_Params saved_;
};

// U_ct −1: no c/t result expected (the check off). A column not proved
// answers no greatest utilisation (−1).
inline void Expect_Stuetze_ct(const Stahlstuetze_Result& r, int zustand, double U, double U_ct, int code) {
  EXPECT_EQ(r.Zustand, zustand);
  EXPECT_NEAR(r.U_max, U, 5e-4 * U);
  if (U_ct < 0.0) {
    EXPECT_EQ(r.ct.U, -1.0);
  } else {
    EXPECT_NEAR(r.ct.U, U_ct, 5e-4 * U_ct);
    EXPECT_EQ(r.ct.Klasse, 3);
    EXPECT_EQ(r.ct.Norm, code);
  }
  EXPECT_EQ(Get_Stahlstuetze_MaxAusnutzung(&r), zustand == 0 ? r.U_max : -1.0);
}

}  // namespace kuvo::test
