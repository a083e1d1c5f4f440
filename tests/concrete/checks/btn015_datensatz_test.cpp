// Code mapping, layouts and field lookups of the design data set.
#include <gtest/gtest.h>

#include "concrete/checks/btn015_datensatz.h"

namespace kuvo {
namespace {

TEST(Datensatz, CodeMapping) {
  struct Fall {
    int code, basis, ergebnis, f1, f2, f4, layout;
  };
  const Fall faelle[] = {
      {1, 1, 0, 0, 0, 0, 0},   {9, 9, 0, 0, 0, 0, 0},   {4, 0, 0, 0, 0, 0, 0},
      {31, 1, 1, 0, 0, 0, 1},  {35, 5, 1, 0, 0, 0, 1},  {36, 0, 0, 0, 0, 0, 0},
      {39, 9, 1, 0, 0, 0, 1},  {41, 1, 1, 0, 1, 0, 4},  {42, 2, 1, 0, 1, 0, 4},
      {46, 0, 0, 0, 0, 0, 0},  {61, 1, 1, 1, 0, 0, 2},  {65, 0, 0, 0, 0, 0, 0},
      {66, 0, 0, 0, 0, 0, 0},  {71, 11, 1, 0, 0, 0, 1}, {72, 17, 1, 0, 0, 0, 1},
      {81, 11, 1, 0, 1, 0, 4}, {82, 17, 1, 0, 1, 0, 4}, {91, 1, 1, 0, 0, 1, 21},
      {95, 0, 0, 0, 0, 0, 0},  {96, 0, 0, 0, 0, 0, 0},  {99, 9, 1, 0, 0, 1, 21},
      {20, 0, 0, 0, 0, 0, 0},  {-3, 0, 0, 0, 0, 0, 0},  {131, 0, 0, 0, 0, 0, 0},
  };
  for (const Fall& f : faelle) {
    int code = f.code, f1 = 9, f2 = 9, f3 = 9, f4 = 9;
    EXPECT_EQ(Map_Btn015_Code(&code, &f1, &f2, &f3, &f4), f.ergebnis) << f.code;
    EXPECT_EQ(code, f.basis) << f.code;
    EXPECT_EQ(f1, f.f1) << f.code;
    EXPECT_EQ(f2, f.f2) << f.code;
    EXPECT_EQ(f3, 0) << f.code;
    EXPECT_EQ(f4, f.f4) << f.code;
    EXPECT_EQ(Get_Btn015_Basiscode(f.code), f.basis) << f.code;
    EXPECT_EQ(Get_Datensatz_Layout(f.code), f.layout) << f.code;
  }
  EXPECT_EQ(Get_Datensatz_Familie(31, 94), 1);
  EXPECT_EQ(Get_Datensatz_Familie(31, 56), 2);
  EXPECT_EQ(Get_Datensatz_Familie(41, 94), 1);
  EXPECT_EQ(Get_Datensatz_Familie(61, 94), 4);
  EXPECT_EQ(Get_Datensatz_Familie(3, 94), 0);
}

// The buffers handed out are those of the data set the caller names: none
// without one, and two data sets never share their buffers.
TEST(Datensatz, BuffersOfTheCallersDataSet) {
  std::int32_t* ints = nullptr;
  float* reals = nullptr;
  EXPECT_EQ(Provide_Btn015_Puffer(nullptr, &ints, &reals), 0);
  EXPECT_EQ(ints, nullptr);
  EXPECT_EQ(reals, nullptr);
  Btn015_Datensatz a, b;
  EXPECT_EQ(Provide_Btn015_Puffer(&a, &ints, &reals), 1);
  EXPECT_EQ(ints, a.Int);
  EXPECT_EQ(reals, a.Real);
  EXPECT_EQ(Provide_Btn015_Puffer(&b, &ints, &reals), 1);
  EXPECT_EQ(ints, b.Int);
  EXPECT_EQ(reals, b.Real);
}

// Positions from the tables: wall real 32 → layout 0 position 21, layout 4
// position 63; wall int 63 → no layout-0 position, layout 4 position 64;
// column real 20 → 17 (layout 0) and 122 (layout 4); column real 88 → 163
// (layout 4).
TEST(Datensatz, FieldLookups) {
  Btn015_Datensatz d;
  for (int i = 0; i < kDatensatz_Int; ++i) d.Int[i] = 1000 + i;
  for (int i = 0; i < kDatensatz_Real; ++i) d.Real[i] = static_cast<float>(i) + 0.5f;
  struct IntFall {
    int layout, feld, wert;
  };
  const IntFall ints[] = {
      {1, 35, 1035}, {2, 63, 1063},                   // direct
      {3, 35, -1},   {4, 35, -1},   {21, 35, -1},     // wall int 35 reads -1
      {0, 35, 1024}, {0, 63, 0},    {4, 63, 1064},    // 63: no layout-0 position
      {0, 27, 1013}, {4, 27, 1046}, {3, 27, 0},       // layout 3 holds nothing
      {0, 99, 0},    {4, 12345, 0},
  };
  for (const IntFall& f : ints)
    EXPECT_EQ(Get_Datensatz_Int_fw(d.Int, f.layout, f.feld), f.wert) << f.layout << "/" << f.feld;
  struct RealFall {
    int layout, feld;
    double wand, stab;
  };
  const RealFall reals[] = {
      {1, 32, 32.5, 32.5},
      {0, 32, 21.5, 0.0},      // column real 32 has no layout-0 position
      {4, 32, 63.5, 0.0},
      {0, 20, 0.0, 17.5},
      {4, 20, 0.0, 122.5},
      {21, 39, 70.5, -1.1},    // column real 39 in layouts 4 and 21; wall real 39 → 70
      {0, 55, 0.0, 2200.0},    // layout 0: density 2200
      {0, 87, 0.0, 1.0},
      {4, 88, 89.5, 163.5},
  };
  for (const RealFall& f : reals) {
    EXPECT_DOUBLE_EQ(Get_Datensatz_Real_fw(d.Real, f.layout, f.feld), f.wand) << f.layout << "/" << f.feld;
    EXPECT_DOUBLE_EQ(Get_Datensatz_Real_st(d.Real, f.layout, f.feld), f.stab) << f.layout << "/" << f.feld;
  }
}

}  // namespace
}  // namespace kuvo
