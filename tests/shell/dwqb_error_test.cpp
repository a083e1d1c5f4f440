// The thin-walled analysis keeps its own error code: freeing its model clears
// that code and leaves the calculation error code of the load distribution
// as the calculation left it.
#include <gtest/gtest.h>

#include <memory>

#include "distribution/calc_fixture.h"
#include "thinwalled/dwqb.h"
#include "thinwalled/dwqb_modell.h"

namespace kuvo_test {
namespace {

using Dwqb_Error_Test = Calc_Test;

TEST_F(Dwqb_Error_Test, FreeingTheSectionModelKeepsTheCalculationErrorCode) {
  Wall(1, 0, 0, 4, 0);
  Wall(2, 8, 0, 8, 4);
  kuvo::Start_Calculation();
  ASSERT_EQ(kuvo::Get_Calc_Error_Code(), kuvo::CALC_WENIGER_ALS_3);

  const auto owned = std::make_unique<kuvo::DWQB_Modell>();
  kuvo::DWQB_Modell& model = *owned;
  kuvo::Init_DWQB_Querschnitt(model);
  kuvo::Add_DWQB_Node(model, 1, 0, 0);
  kuvo::Add_DWQB_Line_Const(model, 1, 1, 2, 0.1);  // node 2 is missing
  EXPECT_EQ(kuvo::Get_DWQB_Error(model), kuvo::kDWQB_Error_Missing_Node);
  kuvo::Free_DWQB_Model(model);
  EXPECT_EQ(kuvo::Get_DWQB_Error(model), 0);
  kuvo::Init_DWQB_Querschnitt(model);
  EXPECT_EQ(kuvo::Get_Calc_Error_Code(), kuvo::CALC_WENIGER_ALS_3);
}

}  // namespace
}  // namespace kuvo_test
