// The active annex as the load structure reads it: the wind load-duration
// class and the partial and combination factors of the actions.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "codes/nad.h"
#include "codes/nad_fixture.h"
#include "loads/actions.h"

namespace kuvo {
namespace {

using test::NadTest;

class ActiveNadTest : public NadTest {};

int Eurocode_Switch() { return 1; }

TEST_F(ActiveNadTest, GermanSetGivesWindTheClassBetweenKurzAndSehrKurz) {
  Set_Activ_NAD("Deutschland");
  const NAD_EC5_Params* ec5 = Get_NAD_EC5_Params();
  EXPECT_EQ(ec5->Version, 17);
  EXPECT_EQ(ec5->Variant, 1);
  // DIN EN 1995-1-1/NA, NCI to 2.3.1.2 and Table NA.1: wind "kurz/sehr kurz",
  // k_mod the mean of both classes.
  EXPECT_EQ(ec5->Wind_KLED_Kuerzer, 1);
  // Table NA.2: γM = 1.3 for solid and glued laminated timber.
  EXPECT_DOUBLE_EQ(ec5->GammaM_Vollholz, 1.3);
  EXPECT_DOUBLE_EQ(ec5->GammaM_BSH, 1.3);
  // EN 1995-1-1, Table 3.1 (solid timber, glulam): service class 1 and 3.
  const double kmod1[5] = {0.6, 0.7, 0.8, 0.9, 1.1}, kmod3[5] = {0.5, 0.55, 0.65, 0.7, 0.9};
  for (int i = 0; i < 5; ++i) {
    EXPECT_DOUBLE_EQ(ec5->kmod[i][0], kmod1[i]);
    EXPECT_DOUBLE_EQ(ec5->kmod[i][2], kmod3[i]);
  }
  // Table 3.2: k_def 0.6, 0.8, 2.0.
  EXPECT_DOUBLE_EQ(ec5->kdef[0], 0.6);
  EXPECT_DOUBLE_EQ(ec5->kdef[1], 0.8);
  EXPECT_DOUBLE_EQ(ec5->kdef[2], 2.0);
  EXPECT_EQ(ec5->NA21_Schwelle, 1);
  EXPECT_EQ(ec5->NA20_Stoss, 1);
  EXPECT_EQ(ec5->NA8_1_6_Zugstoss, 1);
  EXPECT_EQ(ec5->NA7_Bohrloch, 1);
  // NA to 6.1.8: k_shape = 1 + 0.05·h/b <= 1.3.
  EXPECT_DOUBLE_EQ(ec5->k_shape_Faktor, 0.05);
  EXPECT_DOUBLE_EQ(ec5->k_shape_Max, 1.3);

  // Under the Eurocodes a wind action (type 1, category 13) therefore gets
  // class 4 "kürzer"; with the recommended set (switch 0) 3 "kurz".
  Actions_Environment& env = Get_Actions_Environment();
  const Actions_Environment saved = env;
  env.design_code = &Eurocode_Switch;
  EXPECT_EQ(Get_Default_KLED(1, 13), 4);
  Set_Activ_NAD("EC-Standardparameter");
  EXPECT_EQ(Get_NAD_EC5_Params()->Wind_KLED_Kuerzer, 0);
  EXPECT_EQ(Get_Default_KLED(1, 13), 3);
  env = saved;
}


double Five_Storeys() { return 5.0; }

// The whole chain with the delivered German set: an action of category B
// in a building of five storeys gets ψE = 0.3 · (4·0.7 + 1.0)/5 = 0.3 · 0.76
// = 0.228; a wind action ψ = 0.6/0.2/0 and γ 1.5/0; an accidental action
// γ 1.0/1.0 from the accidental table.
TEST_F(ActiveNadTest, GermanSetGivesTheActionsTheirFactors) {
  Set_Activ_NAD("Deutschland");
  Actions_Environment& env = Get_Actions_Environment();
  const Actions_Environment saved = env;
  env.design_code = &Eurocode_Switch;
  env.geschossanzahl = &Five_Storeys;

  Einwirkung b;
  b.type = 1;
  b.category = 2;
  Set_Einwirkung_Factors(&b);
  EXPECT_DOUBLE_EQ(b.gamma_sup, 1.5);
  EXPECT_DOUBLE_EQ(b.gamma_inf, 0.0);
  EXPECT_DOUBLE_EQ(b.psi0, 0.7);
  EXPECT_DOUBLE_EQ(b.psi1, 0.5);
  EXPECT_DOUBLE_EQ(b.psi2, 0.3);
  EXPECT_NEAR(b.psiE, 0.228, 1e-12);

  Einwirkung w;
  w.type = 1;
  w.category = 13;
  Set_Einwirkung_Factors(&w);
  EXPECT_DOUBLE_EQ(w.psi0, 0.6);
  EXPECT_DOUBLE_EQ(w.psi1, 0.2);
  EXPECT_DOUBLE_EQ(w.psi2, 0.0);
  EXPECT_DOUBLE_EQ(w.psiE, 0.0);

  Einwirkung a;
  a.type = 5;
  a.category = 1;
  Set_Einwirkung_Factors(&a);
  EXPECT_DOUBLE_EQ(a.gamma_sup, 1.0);
  EXPECT_DOUBLE_EQ(a.gamma_inf, 1.0);
  EXPECT_DOUBLE_EQ(a.psiE, 1.0);
  env = saved;
}

// Both delivered sets under the Eurocodes, five storeys (φ = (4·0.7 + 1)/5
// = 0.76): ψ2E is the annex's earthquake column as it stands, ψE the mass
// factor φ·ψ2E for categories A to C only (EN 1998-1, Table 4.2 gives no φ
// for snow or wind). Snow: ψ2 0 / 0.2, earthquake ψ2 0.5 (DIN EN 1998-1/NA).
TEST_F(ActiveNadTest, EarthquakePsi2BeforeAndAfterTheStoreyFactor) {
  Actions_Environment& env = Get_Actions_Environment();
  const Actions_Environment saved = env;
  env.design_code = &Eurocode_Switch;
  env.geschossanzahl = &Five_Storeys;
  struct Case { int category; double psi2, psi2E, psiE; };
  const Case cases[] = {
      {1, 0.3, 0.3, 0.228},   // A: 0.3·0.76
      {2, 0.3, 0.3, 0.228},   // B
      {3, 0.6, 0.6, 0.456},   // C: 0.6·0.76
      {5, 0.8, 0.8, 0.8},     // E: no storey factor
      {11, 0.0, 0.5, 0.5},    // snow up to NN + 1000 m
      {12, 0.2, 0.5, 0.5},    // snow above NN + 1000 m
      {13, 0.0, 0.0, 0.0},    // wind
  };
  for (const char* set : {"EC-Standardparameter", "Deutschland"}) {
    Set_Activ_NAD(set);
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << set << " category " << c.category);
      Einwirkung e;
      e.type = 1;
      e.category = c.category;
      Set_Einwirkung_Factors(&e);
      EXPECT_DOUBLE_EQ(e.psi2, c.psi2);
      EXPECT_DOUBLE_EQ(e.psi2E, c.psi2E);
      EXPECT_NEAR(e.psiE, c.psiE, 1e-12);
      EXPECT_DOUBLE_EQ(Get_Earthquake_Psi2(e), c.psi2E);
      // Refreshing twice does not reduce twice.
      Set_Einwirkung_Factors(&e);
      EXPECT_NEAR(e.psiE, c.psiE, 1e-12);
    }
  }
  // The earthquake action itself: every ψ 1.0.
  Einwirkung q;
  q.type = 6;
  Set_Einwirkung_Factors(&q);
  EXPECT_DOUBLE_EQ(Get_Earthquake_Psi2(q), 1.0);
  EXPECT_DOUBLE_EQ(q.psiE, 1.0);
  // Own factors: the user's ψE, whatever ψ2E an earlier automatic run left.
  Einwirkung own;
  own.type = 1;
  own.category = 1;
  Set_Einwirkung_Factors(&own);
  own.factors_auto = 0;
  own.psiE = 0.45;
  EXPECT_DOUBLE_EQ(Get_Earthquake_Psi2(own), 0.45);
  env = saved;
}

}  // namespace
}  // namespace kuvo
