// The EC6 block (masonry γM) and the EC9 block (aluminium factors).
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "codes/nad.h"
#include "nad_fixture.h"

namespace kuvo {
namespace {

NAD_EC6_Params Read_EC6(const std::string& text) {
  return test::Block_From<NAD_EC6_Params>(text, Read_NAD_EC6_Params);
}
NAD_EC9_Params Read_EC9(const std::string& text) {
  return test::Block_From<NAD_EC9_Params>(text, Read_NAD_EC9_Params);
}

// γM of masonry: EN 1996-1-1, 2.4.3 with the recommended 1.5 in every
// ultimate situation and 1.0 in serviceability (2.4.4); the DIN rules
// (DIN 1053-100) 1.5 persistent, 1.3 accidental, 1.2 earthquake.
TEST(EC6_Block, DefaultsByDesignCode) {
  struct Case { int code; double pt, acc, eq, ser; };
  const Case cases[] = {{22, 1.5, 1.5, 1.5, 1.0}, {5, 1.5, 1.3, 1.2, 1.0}, {0, 1.5, 1.3, 1.2, 1.0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    NAD_EC6_Params p;
    p.Variant = 3;
    Init_NAD_EC6_Params_Norm(c.code, &p);
    EXPECT_EQ(p.Variant, 0);
    EXPECT_DOUBLE_EQ(p.GammaM_PT, c.pt);
    EXPECT_DOUBLE_EQ(p.GammaM_Acc, c.acc);
    EXPECT_DOUBLE_EQ(p.GammaM_EQ, c.eq);
    EXPECT_DOUBLE_EQ(p.GammaM_Ser, c.ser);
  }
  NAD_EC6_Params d;
  Init_NAD_EC6_Params(&d);
  EXPECT_TRUE(d == NAD_EC6_Params{});
}

TEST(EC6_Block, WrittenReadBackAndOlderVersion) {
  NAD_EC6_Params p;
  p.Variant = 1;
  p.GammaM_Acc = 1.3;
  p.GammaM_EQ = 1.2345678;
  const std::string text = test::Body_Of(p, Write_NAD_EC6_Params);
  EXPECT_EQ(text, " 1\n 1\n 1.500000 1.300000 1.2345678 1.000000\n");
  EXPECT_TRUE(Read_EC6(text) == p);
  // Version 0 holds only the variant number.
  const NAD_EC6_Params old = Read_EC6(" 0\n 1\n 9.0 9.0 9.0 9.0\n");
  EXPECT_EQ(old.Variant, 1);
  EXPECT_DOUBLE_EQ(old.GammaM_PT, 1.5);
  EXPECT_DOUBLE_EQ(old.GammaM_Acc, 1.5);
  // A body that breaks off keeps the code 22 values of the rest.
  const NAD_EC6_Params broken = Read_EC6(" 1\n 0\n 1.7 x");
  EXPECT_DOUBLE_EQ(broken.GammaM_PT, 1.7);
  EXPECT_DOUBLE_EQ(broken.GammaM_Acc, 1.5);
}

TEST(EC9_Block, DefaultsWrittenAndReadBack) {
  NAD_EC9_Params d;
  Init_NAD_EC9_Params(&d);
  const std::string text = test::Body_Of(d, Write_NAD_EC9_Params);
  EXPECT_EQ(text,
            " 4\n 0\n 1.100000 1.100000 1.250000 1.250000 1.250000 1.100000 1.250000 3.000000"
            " 1.000000\n 1.200000\n");
  EXPECT_TRUE(Read_EC9(text) == d);
  NAD_EC9_Params c;
  Clear_NAD_EC9_Params(&c);
  for (int i = 0; i < 9; ++i) EXPECT_EQ(c.Faktor[i], 0.0);
  EXPECT_EQ(c.Faktor[9], 1.0);
  EXPECT_EQ(c.Version, 4);
}

TEST(EC9_Block, OlderVersions) {
  // Version 2: factor 1, factor 3 (factor 2 = factor 1), factor 4, 5 to 9;
  // factor 10 keeps its default.
  NAD_EC9_Params p = Read_EC9(" 2\n 1\n 1.1 1.2 1.3 1.4 1.5 1.6 1.7 1.8\n");
  EXPECT_EQ(p.Version, 2);
  EXPECT_EQ(p.Variant, 1);
  EXPECT_DOUBLE_EQ(p.Faktor[0], 1.1);
  EXPECT_DOUBLE_EQ(p.Faktor[1], 1.1);
  EXPECT_DOUBLE_EQ(p.Faktor[2], 1.2);
  EXPECT_DOUBLE_EQ(p.Faktor[3], 1.3);
  EXPECT_DOUBLE_EQ(p.Faktor[8], 1.8);
  EXPECT_DOUBLE_EQ(p.Faktor[9], 1.2);
  // Version 0: nothing but version and variant.
  p = Read_EC9(" 0 1 9.9 9.9");
  NAD_EC9_Params d;
  d.Version = 0;
  d.Variant = 1;
  EXPECT_TRUE(p == d);
}

}  // namespace
}  // namespace kuvo

namespace kuvo {
namespace {

// Every block writer, and the set writer, report a stream that cannot be
// written (the set would otherwise be saved half).
TEST(Block_Writers, AFailedWriteIsReportedByEveryWriter) {
  char path[] = "/tmp/nadwXXXXXX";
  const int fd = mkstemp(path);
  ASSERT_GE(fd, 0);
  FILE* f = fdopen(fd, "r");
  ASSERT_NE(f, nullptr);
  NAD_Record r;
  Init_NAD_EC0_Params(&r.EC0);
  EXPECT_EQ(Write_NAD_EC2_Params(f, &r.EC2), 0);
  EXPECT_EQ(Write_NAD_EC3_Params(f, &r.EC3), 0);
  EXPECT_EQ(Write_NAD_EC5_Params(f, &r.EC5), 0);
  EXPECT_EQ(Write_NAD_EC6_Params(f, &r.EC6), 0);
  EXPECT_EQ(Write_NAD_EC9_Params(f, &r.EC9), 0);
  EXPECT_EQ(Write_NAD_File(f, &r), 0);
  EXPECT_EQ(Write_NAD_EC6_Params(nullptr, &r.EC6), 0);
  EXPECT_EQ(Write_NAD_EC9_Params(f, nullptr), 0);
  std::fclose(f);
  std::remove(path);
}

}  // namespace
}  // namespace kuvo
