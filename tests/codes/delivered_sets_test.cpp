// The delivered sets "EC-Standardparameter" and "Deutschland": their blocks
// hold what the published annexes give, and a set read, written and read
// again is the same set.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "codes/nad.h"
#include "common/files/kfile.h"
#include "nad_fixture.h"

namespace kuvo {
namespace {

class DeliveredSetTest : public test::NadTest {
 protected:
  NAD_Record Load(const char* name) {
    NAD_Record r;
    Load_NAD_Standard();
    r = NAD_Process_Record();
    EXPECT_EQ(Load_NAD_Set(0, name, &r), 1) << name;
    return r;
  }
  // Writes the record into a user set and reads that back.
  NAD_Record Round_Trip(const NAD_Record& r, int n) {
    test::fs::create_directories(dram_ + "/NADS");
    EXPECT_EQ(Save_NAD_Set(n, &r), 1);
    NAD_Record back;
    Load_NAD_Standard();
    back = NAD_Process_Record();
    EXPECT_EQ(Load_NAD_Set(n, nullptr, &back), 1);
    return back;
  }
};

TEST_F(DeliveredSetTest, StandardSetHoldsTheDefaults) {
  const NAD_Record r = Load("Standard");
  EXPECT_EQ(r.Variant, 0);
  const NAD_EC2_Params ec2;
  EXPECT_EQ(Compare_NAD_EC2_Params(&r.EC2, &ec2), 0);
  EXPECT_TRUE(r.EC3 == NAD_EC3_Params{});
  EXPECT_TRUE(r.EC5 == NAD_EC5_Params{});
  EXPECT_TRUE(r.EC6 == NAD_EC6_Params{});  // code 22
  EXPECT_TRUE(r.EC9 == NAD_EC9_Params{});
}

// DIN EN 1996-1-1/NA: γM = 1.5 for masonry in the persistent situation, 1.3
// accidental; 1.2 in the earthquake situation; 1.0 in serviceability.
TEST_F(DeliveredSetTest, GermanMasonryFactors) {
  const NAD_Record r = Load("Deutschland");
  EXPECT_EQ(r.EC6.Variant, 1);
  EXPECT_DOUBLE_EQ(r.EC6.GammaM_PT, 1.5);
  EXPECT_DOUBLE_EQ(r.EC6.GammaM_Acc, 1.3);
  EXPECT_DOUBLE_EQ(r.EC6.GammaM_EQ, 1.2);
  EXPECT_DOUBLE_EQ(r.EC6.GammaM_Ser, 1.0);
  EXPECT_EQ(r.EC9.Variant, 1);
  EXPECT_DOUBLE_EQ(r.EC9.Faktor[0], 1.1);
}

// DIN EN 1993-1-1/NA: γM0 1.0, γM1 1.1, γM2 1.25; the joint factors of
// DIN EN 1993-1-8/NA as recommended (γM3 1.25, γM7 1.1).
TEST_F(DeliveredSetTest, GermanSteelFactors) {
  const NAD_Record r = Load("Deutschland");
  EXPECT_EQ(r.EC3.Variant, 1);
  EXPECT_DOUBLE_EQ(r.EC3.Teil1.GammaM[0], 1.0);
  EXPECT_DOUBLE_EQ(r.EC3.Teil1.GammaM[1], 1.1);
  EXPECT_DOUBLE_EQ(r.EC3.Teil1.GammaM[2], 1.25);
  EXPECT_EQ(r.EC3.Teil1.Version, 5);
  EXPECT_EQ(r.EC3.Teil8.Version, 4);
  EXPECT_DOUBLE_EQ(r.EC3.Teil8.GammaM_Joint[0], 1.25);
  EXPECT_DOUBLE_EQ(r.EC3.Teil8.GammaM_Joint[4], 1.1);
}

// DIN EN 1992-1-1/NA: γc 1.5, γs 1.15, accidental 1.3 and 1.0 (NDP zu
// 2.4.2.4 (1)); αcc 0.85 (3.1.6 (1)P); c_min,dur of XC4 25 mm (Table 4.4DE);
// Δc_dev 15 mm (4.4.1.3 (1)P); 1.0 <= cot θ <= 3.0 (6.2.3 (2)).
TEST_F(DeliveredSetTest, GermanConcreteFactors) {
  const NAD_Record r = Load("Deutschland");
  EXPECT_EQ(r.EC2.Variant, 1);
  EXPECT_DOUBLE_EQ(r.EC2.gamma_c[0], 1.5);
  EXPECT_DOUBLE_EQ(r.EC2.gamma_s[0], 1.15);
  EXPECT_DOUBLE_EQ(r.EC2.gamma_c[3], 1.3);
  EXPECT_DOUBLE_EQ(r.EC2.gamma_s[3], 1.0);
  EXPECT_DOUBLE_EQ(r.EC2.alpha_cc, 0.85);
  EXPECT_DOUBLE_EQ(r.EC2.alpha_ct, 0.85);  // DIN EN 1992-1-1/NA, NDP 3.1.6 (2)P
  EXPECT_DOUBLE_EQ(r.EC2.c_min_dur[5], 2.5);
  EXPECT_DOUBLE_EQ(r.EC2.dc_dev, 1.5);
  EXPECT_DOUBLE_EQ(r.EC2.cot_min, 1.0);
  EXPECT_DOUBLE_EQ(r.EC2.cot_max, 3.0);
}

// The shear and strut values of DIN EN 1992-1-1/NA and DIN EN 1992-2/NA as
// the design reads them: C_Rd,c 0.15/γc, k1 0.12, v_min with κ1 0.0525 for
// d ≤ 600 mm (6.2.2 (1); also lightweight, 11.6.1 (1)); ν = 0.675 (6.2.2
// (6)), 0.525 in torsion (6.3.2 (4)), ν1 = 0.75 (6.2.3 (3)), each times ν2
// in the design, so plain values (form 1), not the coefficient of
// (1 − fck/250); K of Table 7.4N kept by the annex (1.0, 1.3, 1.5, 1.2, 0.4).
TEST_F(DeliveredSetTest, GermanShearValuesArePlainValues) {
  const NAD_Record r = Load("Deutschland");
  const NAD_EC2_Params& p = r.EC2;
  EXPECT_DOUBLE_EQ(p.C_Rdc, 0.15);
  EXPECT_DOUBLE_EQ(p.k1_V, 0.12);
  EXPECT_DOUBLE_EQ(p.v_min, 0.0525);
  EXPECT_DOUBLE_EQ(p.vl_min, 0.0525);
  EXPECT_EQ(p.F_v_min, kEC2_Formel);
  EXPECT_EQ(p.F_vl_min, kEC2_Formel);
  EXPECT_DOUBLE_EQ(p.nu_V, 0.675);
  EXPECT_DOUBLE_EQ(p.nu_T, 0.525);
  EXPECT_EQ(p.F_nu, kEC2_Wert);
  EXPECT_DOUBLE_EQ(p.nu1, 0.75);
  EXPECT_EQ(p.F_nu1, kEC2_Wert);
  EXPECT_DOUBLE_EQ(p.B_nu1, 0.75);
  EXPECT_EQ(p.F_B_nu1, kEC2_Wert);
  EXPECT_DOUBLE_EQ(p.B_cot_max, 1.75);
  EXPECT_DOUBLE_EQ(p.nul_V, 0.675);
  EXPECT_DOUBLE_EQ(p.nul_T, 0.525);
  EXPECT_EQ(p.F_nul, kEC2_Wert);
  EXPECT_DOUBLE_EQ(p.nu1l, 0.75);
  EXPECT_EQ(p.F_nu1l, kEC2_Wert);
  const double K[5] = {1.0, 1.3, 1.5, 1.2, 0.4};
  for (int i = 0; i < 5; ++i) EXPECT_DOUBLE_EQ(p.K_Wert[i], K[i]) << i;
}

TEST_F(DeliveredSetTest, ReadWrittenAndReadAgainCompareEqual) {
  int n = 0;
  for (const char* name : {"Standard", "Deutschland"}) {
    SCOPED_TRACE(name);
    const NAD_Record r = Load(name);
    const NAD_Record back = Round_Trip(r, ++n);
    EXPECT_EQ(back.Name, r.Name);
    EXPECT_EQ(back.Variant, r.Variant);
    EXPECT_EQ(Compare_NAD_EC2_Params(&back.EC2, &r.EC2), 0);
    EXPECT_EQ(back.EC2.Riss_k4, r.EC2.Riss_k4);  // 1/3.6 written in full
    EXPECT_TRUE(back.EC3 == r.EC3);
    EXPECT_TRUE(back.EC5 == r.EC5);
    EXPECT_EQ(Compare_NAD_EC5_Params(&back.EC5, &r.EC5), 0);
    EXPECT_TRUE(back.EC6 == r.EC6);
    EXPECT_TRUE(back.EC9 == r.EC9);
  }
}

}  // namespace
}  // namespace kuvo
