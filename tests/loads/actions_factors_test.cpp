// Partial safety and combination factors of the actions and their
// load-duration classes: DIN 1055-100 Tables A.2/A.3 and the EC0 block of
// the national annex (EN 1990 Tables A1.1, A1.2(B)).
#include <cstdio>
#include <string>

#include "codes/nad.h"
#include "tests/loads/actions_fixture.h"

namespace {

using namespace kuvo;
using kuvo_test::Actions_Test;

struct Factors { int type, category; double gs, gi, p0, p1, p2, pE; };

void Expect_Factors(const Factors& c) {
  Einwirkung e;
  e.type = c.type;
  e.category = c.category;
  Set_Einwirkung_Factors(&e);
  SCOPED_TRACE(testing::Message() << "type " << c.type << " category " << c.category);
  EXPECT_DOUBLE_EQ(e.gamma_sup, c.gs);
  EXPECT_DOUBLE_EQ(e.gamma_inf, c.gi);
  EXPECT_DOUBLE_EQ(e.psi0, c.p0);
  EXPECT_DOUBLE_EQ(e.psi1, c.p1);
  EXPECT_DOUBLE_EQ(e.psi2, c.p2);
  EXPECT_DOUBLE_EQ(e.psiE, c.pE);
}

// DIN 1055-100: γ by type (Table A.3), ψ by category (Table A.2) for the
// variable types 1 and 3, all ψ = 1 for the others.
TEST_F(Actions_Test, DinFactorsPerTypeAndCategory) {
  kuvo_test::Test_Design_Code() = 0;
  const Factors cases[] = {
      {0, 1, 1.35, 1.0, 1.0, 1.0, 1.0, 1.0},   // permanent, whatever the category
      {0, 13, 1.35, 1.0, 1.0, 1.0, 1.0, 1.0},
      {1, 1, 1.5, 0.0, 0.7, 0.5, 0.3, 0.3},    // A
      {1, 2, 1.5, 0.0, 0.7, 0.5, 0.3, 0.3},    // B
      {1, 3, 1.5, 0.0, 0.7, 0.7, 0.6, 0.6},    // C
      {1, 4, 1.5, 0.0, 0.7, 0.7, 0.6, 0.6},    // D
      {1, 5, 1.5, 0.0, 1.0, 0.9, 0.8, 0.8},    // E
      {1, 7, 1.5, 0.0, 0.7, 0.7, 0.6, 0.6},    // F
      {1, 8, 1.5, 0.0, 0.7, 0.5, 0.3, 0.3},    // G
      {1, 9, 1.5, 0.0, 0.0, 0.0, 0.0, 0.0},    // H roofs
      {1, 11, 1.5, 0.0, 0.5, 0.2, 0.0, 0.0},   // snow up to NN + 1000 m
      {1, 12, 1.5, 0.0, 0.7, 0.5, 0.2, 0.2},   // snow above
      {1, 13, 1.5, 0.0, 0.6, 0.5, 0.0, 0.0},   // wind
      {1, 14, 1.5, 0.0, 0.6, 0.5, 0.0, 0.0},   // temperature
      {1, 15, 1.5, 0.0, 1.0, 1.0, 1.0, 1.0},   // settlements
      {1, 16, 1.5, 0.0, 0.8, 0.7, 0.5, 0.5},   // other
      {2, 1, 1.35, 0.0, 1.0, 1.0, 1.0, 1.0},   // liquid pressure
      {3, 14, 1.0, 0.0, 0.6, 0.5, 0.0, 0.0},   // restraint keeps ψ
      {4, 1, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0},    // prestress
      {5, 1, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0},    // accidental
      {6, 1, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0},    // earthquake
      {7, 1, 1.0, 0.0, 1.0, 1.0, 1.0, 1.0},    // imperfections
  };
  for (const Factors& c : cases) Expect_Factors(c);
}

TEST_F(Actions_Test, DinCategoryOutsideTheListKeepsTheCoefficients) {
  kuvo_test::Test_Design_Code() = 0;
  Einwirkung e;
  e.type = 1;
  e.category = 17;
  e.psi0 = 0.42;
  e.psiE = 0.17;
  Set_Einwirkung_Factors(&e);
  EXPECT_DOUBLE_EQ(e.gamma_sup, 1.5);
  EXPECT_DOUBLE_EQ(e.psi0, 0.42);
  EXPECT_DOUBLE_EQ(e.psiE, 0.17);
}

// The EC0 block is filled with distinct values so that every pair and set is
// told apart: pair k = (10 + k, k / 100), set s = (s + 0.1, s + 0.2, s + 0.3, s + 0.4).
class Actions_EC_Test : public Actions_Test {
 protected:
  void SetUp() override {
    Actions_Test::SetUp();
    kuvo_test::Test_Design_Code() = 1;
    NAD_EC0_Params* p = Get_NAD_EC0_Params();
    ASSERT_NE(p, nullptr);
    saved_ = *p;
    double(*tables[4])[2] = {p->Gamma_PT, p->Gamma_Acc, p->Gamma_EQ, p->Gamma_4};
    for (int k = 0; k < 28; ++k) {
      tables[k / 7][k % 7][0] = 10 + k;
      tables[k / 7][k % 7][1] = k / 100.0;
    }
    for (int s = 0; s < 12; ++s)
      for (int i = 0; i < 4; ++i) p->Psi[s][i] = s + 0.1 * (i + 1);
  }
  void TearDown() override {
    *Get_NAD_EC0_Params() = saved_;
    Actions_Test::TearDown();
  }
  NAD_EC0_Params saved_;
};

TEST_F(Actions_EC_Test, GammaPairsPerActionType) {
  struct Case { int type; double gs, gi; };
  const Case cases[] = {{0, 10, 0.00}, {1, 11, 0.01}, {2, 12, 0.02}, {3, 13, 0.03},
                        {4, 14, 0.04}, {5, 22, 0.12}, {6, 30, 0.20}, {7, 1.0, 0.0}};
  for (const Case& c : cases) {
    Einwirkung e;
    e.type = c.type;
    e.category = 16;
    Set_Einwirkung_Factors(&e);
    EXPECT_DOUBLE_EQ(e.gamma_sup, c.gs) << "type " << c.type;
    EXPECT_DOUBLE_EQ(e.gamma_inf, c.gi) << "type " << c.type;
  }
}

TEST_F(Actions_EC_Test, PsiSetsPerCategoryForVariableTypesOnly) {
  kuvo_test::Test_Geschosse() = 1.0;
  const int set_of_category[17] = {0, 0, 0, 1, 1, 2, 3, 3, 4, 5, 6, 6, 7, 8, 9, 10, 11};
  for (int type : {1, 3}) {
    for (int cat = 0; cat < 17; ++cat) {
      Einwirkung e;
      e.type = type;
      e.category = cat;
      Set_Einwirkung_Factors(&e);
      const int s = set_of_category[cat];
      SCOPED_TRACE(testing::Message() << "type " << type << " category " << cat);
      EXPECT_DOUBLE_EQ(e.psi0, s + 0.1);
      EXPECT_DOUBLE_EQ(e.psi1, s + 0.2);
      EXPECT_DOUBLE_EQ(e.psi2, s + 0.3);
      EXPECT_DOUBLE_EQ(e.psiE, s + 0.4);  // n = 1: no storey reduction
    }
  }
  for (int type : {0, 2, 4, 5, 6, 7}) {
    Einwirkung e;
    e.type = type;
    e.category = 5;
    Set_Einwirkung_Factors(&e);
    EXPECT_DOUBLE_EQ(e.psi0, 1.0);
    EXPECT_DOUBLE_EQ(e.psiE, 1.0);
  }
}

// DIN EN 1998-1/NA: φ = 1.0 for the top storey, 0.7 below; mean over n
// storeys ((n − 1)·0.7 + 1)/n: n = 5 gives (4·0.7 + 1)/5 = 3.8/5 = 0.76.
TEST_F(Actions_EC_Test, PsiEStoreyReductionForCategoriesAtoC) {
  struct Case { double n; int category; double factor; };
  const Case cases[] = {
      {0, 1, 1.0},  {1, 1, 1.0},  {5, 1, 0.76}, {5, 2, 0.76}, {5, 3, 0.76},
      {2, 1, 0.85}, {5, 4, 1.0},  {5, 13, 1.0},
  };
  for (const Case& c : cases) {
    kuvo_test::Test_Geschosse() = c.n;
    Einwirkung e;
    e.type = 1;
    e.category = c.category;
    Set_Einwirkung_Factors(&e);
    const double annex = (c.category <= 2 ? 0 : c.category <= 4 ? 1 : 8) + 0.4;
    EXPECT_NEAR(e.psiE, annex * c.factor, 1e-12) << "n " << c.n << " category " << c.category;
  }
  EXPECT_NEAR(Calc_PsiE_Storey_Factor(5), 0.76, 1e-12);
}

// With the annex's own standard values: EN 1990 Table A1.1 gives wind
// ψ1 = 0.2 where DIN 1055-100 gives 0.5.
TEST_F(Actions_Test, SwitchingToEurocodeRefreshesOnlyAutomaticFactors) {
  Einwirkung* autom = New_Einwirkung();
  autom->type = 1;
  autom->category = 13;
  Einwirkung* fixed = New_Einwirkung();
  fixed->type = 1;
  fixed->category = 13;
  fixed->factors_auto = 0;
  fixed->psi1 = 0.33;
  Einwirkung* gen = New_Einwirkung();
  gen->type = 1;
  gen->category = 13;
  gen->generated = 1;
  kuvo_test::Test_Design_Code() = 0;
  Refresh_Einwirkung_Factors();
  EXPECT_DOUBLE_EQ(autom->psi1, 0.5);
  EXPECT_DOUBLE_EQ(gen->psi1, 0.5);
  kuvo_test::Test_Design_Code() = 1;
  NAD_EC0_Params* p = Get_NAD_EC0_Params();
  const double annex_psi1 = p->Psi[8][1];
  Refresh_Einwirkung_Factors();
  EXPECT_DOUBLE_EQ(autom->psi1, annex_psi1);
  EXPECT_DOUBLE_EQ(gen->psi1, annex_psi1);
  EXPECT_DOUBLE_EQ(fixed->psi1, 0.33);
}

// An "#EC5" section body of version 17 as a set file holds it, with the
// default values and the wind-duration switch (first number of line 13).
std::string EC5_Body(int wind_switch, int version = 17) {
  std::string b = " " + std::to_string(version) + "\n 1\n 0\n 0 0.670000 0.670000 1.000000\n 0\n"
                  " 1.300000 1.300000 1.200000 1.300000 1.300000 1.300000\n"
                  " 1.300000 1.300000 1.300000 1.250000 1.000000\n 1.300000 1.300000\n 0\n 0\n 0\n 0 0\n";
  if (version >= 7)
    b += " " + std::to_string(wind_switch) + " 1.30 1.30 1.00\n 0.60 0.70 0.80 0.90 1.10\n"
         " 0.60 0.70 0.80 0.90 1.10\n 0.50 0.55 0.65 0.70 0.90\n 0.60 0.80 2.00\n 300 200 300 150 100 150";
  return b;
}

// The wind-duration switch of a body as the block reader of the annex
// file takes it.
int Read_EC5_Wind_KLED_Switch(std::string body) {
  FILE* f = fmemopen(body.data(), body.size(), "r");
  if (f == nullptr) return -1;
  NAD_EC5_Params block;
  Read_NAD_EC5_Params(f, &block, 1);
  std::fclose(f);
  return block.Wind_KLED_Kuerzer;
}

TEST(EC5_Wind_Switch, ReadFromTheSectionBody) {
  EXPECT_EQ(Read_EC5_Wind_KLED_Switch(EC5_Body(1)), 1);
  EXPECT_EQ(Read_EC5_Wind_KLED_Switch(EC5_Body(0)), 0);
  EXPECT_EQ(Read_EC5_Wind_KLED_Switch(EC5_Body(1, 7)), 1);
  EXPECT_EQ(Read_EC5_Wind_KLED_Switch(EC5_Body(1, 6)), 0);  // version 6 has no switch yet
  EXPECT_EQ(Read_EC5_Wind_KLED_Switch(" 17\n 1\n 0\n 0 0.67"), 0);  // breaks off
  EXPECT_EQ(Read_EC5_Wind_KLED_Switch(" "), 0);
}

TEST_F(Actions_Test, DefaultLoadDurationClass) {
  struct Case { int code, type, category, kled; };
  const Case cases[] = {
      {0, 0, 5, 0},  {0, 2, 1, 0},  {0, 4, 1, 0},  {0, 5, 1, 5},  {0, 6, 1, 5},
      {0, 1, 5, 1},  {0, 1, 9, 3},  {0, 1, 11, 3}, {0, 1, 15, 0}, {0, 1, 1, 2},
      {0, 1, 12, 2}, {0, 3, 14, 2}, {0, 1, 99, 2}, {0, 7, 1, 2},  {0, 1, 13, 3},
  };
  for (const Case& c : cases) {
    kuvo_test::Test_Design_Code() = c.code;
    EXPECT_EQ(Get_Default_KLED(c.type, c.category), c.kled) << c.type << "/" << c.category;
  }
  // Wind under the Eurocode: "kürzer" exactly when the wind-duration switch
  // of the annex's EC5 block is set, whatever the variant number says.
  kuvo_test::Test_Design_Code() = 1;
  NAD_EC5_Params* ec5 = Get_NAD_EC5_Params();
  ASSERT_NE(ec5, nullptr);
  const NAD_EC5_Params saved = *ec5;
  ec5->Wind_KLED_Kuerzer = 1;
  ec5->Variant = 0;
  EXPECT_EQ(Get_Default_KLED(1, 13), 4);
  ec5->Wind_KLED_Kuerzer = 0;
  ec5->Variant = 1;
  EXPECT_EQ(Get_Default_KLED(1, 13), 3);
  Init_NAD_EC5_Params(ec5);  // no "#EC5" section: the block's default 0
  EXPECT_EQ(Get_Default_KLED(1, 13), 3);
  kuvo_test::Test_Design_Code() = 0;
  ec5->Wind_KLED_Kuerzer = 1;
  EXPECT_EQ(Get_Default_KLED(1, 13), 3);  // DIN 1052 has no such class
  *ec5 = saved;
}

}  // namespace
