// The EC3 block: the sets of EN 1993-1-1 and EN 1993-1-8 in the set file
// and in the older list.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "codes/nad.h"
#include "nad_fixture.h"

namespace kuvo {
namespace {

NAD_EC3_Params Read_EC3(const std::string& text, int set_file) {
  return test::Block_From<NAD_EC3_Params>(text, Read_NAD_EC3_Params, set_file);
}
std::string Write_EC3(const NAD_EC3_Params& block) {
  return test::Body_Of(block, Write_NAD_EC3_Params);
}

TEST(EC3_Block, DefaultsWrittenAndReadBack) {
  NAD_EC3_Params d;
  Init_NAD_EC3_Params(&d);
  const std::string text = Write_EC3(d);
  EXPECT_EQ(text,
            " EC3-1 Parameter\n"
            " 5 1.000000 1.000000 1.250000 1.000000 1.000000 1.250000 0 1.000000\n"
            " 0.400000 0.750000 0 1.000000 1 1.000000\n"
            " 350.000000 300.000000 250.000000 200.000000 150.000000 300.000000 250.000000"
            " 200.000000 150.000000 100.000000\n"
            " EC3-8 Parameter\n"
            " 4 1.250000 1.000000 1.000000 1.000000 1.100000 1.100000\n"
            " 3 1.200000\n"
            " 1.000000 1.150000 1.150000 1.350000\n"
            " 1.000000\n");
  const NAD_EC3_Params back = Read_EC3(text, 1);
  EXPECT_TRUE(back == d);
  EXPECT_EQ(back.Teil1.Version, 5);
  EXPECT_EQ(back.Teil8.Version, 4);
}

// Version 3 of part 1-1: six γM, the flag and γM,fi; the rest keeps the
// defaults (λLT,0 0.4, β 0.75, e0/L 1/350 ... 1/100).
TEST(EC3_Block, OlderSetVersions) {
  NAD_EC3_Params p = Read_EC3(" EC3-1 Parameter\n 3 1.05 1.1 1.25 1.0 1.0 1.15 1 1.1\n"
                              " EC3-8 Parameter\n 2 1.3 1.0 1.0 1.0 1.1 1.1\n 4 1.3\n", 1);
  EXPECT_EQ(p.Teil1.Version, 3);
  EXPECT_DOUBLE_EQ(p.Teil1.GammaM[0], 1.05);
  EXPECT_DOUBLE_EQ(p.Teil1.GammaM_Acc[2], 1.15);
  EXPECT_EQ(p.Teil1.Chi_LT_mod, 1);
  EXPECT_DOUBLE_EQ(p.Teil1.GammaM_fi, 1.1);
  EXPECT_DOUBLE_EQ(p.Teil1.Lambda_LT0, 0.4);
  EXPECT_DOUBLE_EQ(p.Teil1.Beta, 0.75);
  EXPECT_DOUBLE_EQ(p.Teil1.e0_Elastisch[0], 350);
  EXPECT_DOUBLE_EQ(p.Teil1.e0_Plastisch[4], 100);
  EXPECT_EQ(p.Teil8.Version, 2);
  EXPECT_DOUBLE_EQ(p.Teil8.GammaM_Joint[0], 1.3);
  EXPECT_EQ(p.Teil8.Anmerkung_1_5, 4);
  EXPECT_DOUBLE_EQ(p.Teil8.Eta, 1.3);
  EXPECT_DOUBLE_EQ(p.Teil8.GammaMf[3], 1.35);
  // Without the part 1-8 key the part 1-8 defaults stay.
  p = Read_EC3(" EC3-1 Parameter\n 5 1.1 1.1 1.1 1.0 1.0 1.0 0 1.0\n", 1);
  EXPECT_DOUBLE_EQ(p.Teil1.GammaM[0], 1.1);
  EXPECT_DOUBLE_EQ(p.Teil8.GammaM_Joint[0], 1.25);
  EXPECT_EQ(p.Teil8.Version, 0);
}

// The older list: " EC3 Parameter" with the variant number before the two
// sets, or the oldest layout with the variant, the part 1-1 set and the six
// joint factors under " EC3-8 Parameter".
TEST(EC3_Block, OlderListLayouts) {
  NAD_EC3_Params p = Read_EC3(" EC3 Parameter\n 1\n EC3-1 Parameter\n 1 1.0 1.1 1.25 1.0 1.0 1.0\n"
                              " EC3-8 Parameter\n 1 1.25 1.0 1.0 1.0 1.1 1.1\n", 0);
  EXPECT_EQ(p.Variant, 1);
  EXPECT_DOUBLE_EQ(p.Teil1.GammaM[1], 1.1);
  EXPECT_EQ(p.Teil8.Version, 1);
  p = Read_EC3(" EC3-8 Parameter\n 1\n 2 1.0 1.1 1.25 1.0 1.0 1.0 1\n"
               " 1.2 1.0 1.0 1.0 1.1 1.1\n", 0);
  EXPECT_EQ(p.Variant, 1);
  EXPECT_EQ(p.Teil1.Version, 2);
  EXPECT_DOUBLE_EQ(p.Teil1.GammaM[1], 1.1);
  EXPECT_EQ(p.Teil1.Chi_LT_mod, 1);
  EXPECT_DOUBLE_EQ(p.Teil8.GammaM_Joint[0], 1.2);
  EXPECT_DOUBLE_EQ(p.Teil8.GammaM_Joint[5], 1.1);
  // The key of the next entry ends the search: defaults.
  p = Read_EC3("#NAD\n EC3 Parameter\n 1\n", 0);
  EXPECT_EQ(p.Variant, 0);
}

TEST(EC3_Block, CompareWithinATenThousandth) {
  NAD_EC3_Params a, b;
  b.Teil1.GammaM[0] = 1.00005;
  EXPECT_EQ(Compare_NAD_EC3_Params(&a, &b), 0);
  b.Teil1.GammaM[0] = 1.0002;
  EXPECT_EQ(Compare_NAD_EC3_Params(&a, &b), 1);
  b.Teil1.Version = 1;  // a part 1-1 set older than version 2 is not compared
  EXPECT_EQ(Compare_NAD_EC3_Params(&a, &b), 0);
  b = a;
  b.Teil8.Anmerkung_1_5 = 2;
  EXPECT_EQ(Compare_NAD_EC3_Params(&a, &b), 1);
  b = a;
  b.Variant = 1;
  EXPECT_EQ(Compare_NAD_EC3_Params(&a, &b), 1);
}

}  // namespace
}  // namespace kuvo
