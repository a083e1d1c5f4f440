// Withdrawal and head pull-through parameters and contact areas.
#include <cmath>

#include "tests/timber/fasteners/fastener_fixture.h"
#include "timber/fasteners/vm_axial.h"

namespace kuvo::timber::testing {
namespace {

class AxialParamTest : public FastenerTest {};

// ρ 600 counts as 500: EN nail 2e-5 · 500² = 5.0; DIN 1.8e-5 · 500² = 4.5.
// Staple DIN with u 25 %: 1.8e-5 · 350² · 0.3333333 = 0.735; u 20 %: 2.205.
TEST_F(AxialParamTest, Nails) {
  EC();
  EXPECT_NEAR(Get_VM_fax_Nagel(0, 12, 0, 0, 600), 5.0, 1e-12);
  EXPECT_NEAR(Get_VM_fhead_Nagel(0, 0, 350), 7e-5 * 350 * 350, 1e-12);
  EXPECT_NEAR(Get_VM_fhead_Nagel(0, 1, 350), 7e-5 * 350 * 350 * 2 / 3, 1e-12);
  EXPECT_EQ(Get_VM_fax_Nagel(16, 12, 1, 0, 350), 0.0);  // class 1 predrilled
  EXPECT_NEAR(Get_VM_fax_Nagel(22, 12, 0, 1, 350), 5e-5 * 350 * 350 * 0.7, 1e-12);
  EC_Standard();
  EXPECT_EQ(Get_VM_fax_Nagel(22, 12, 0, 0, 350), 0.0);
  for (int t : {16, 17, 18, 34, 35, 36}) EXPECT_EQ(Get_VM_fhead_Nagel(t, 0, 350), 0.0) << t;
  DIN();
  EXPECT_NEAR(Get_VM_fax_Nagel(0, 12, 0, 0, 600), 4.5, 1e-12);
  EXPECT_NEAR(Get_VM_fax_Nagel(1, 25, 0, 0, 350), 1.8e-5 * 350 * 350 * 0.3333333, 1e-12);
  EXPECT_NEAR(Get_VM_fax_Nagel(1, 20, 0, 0, 350), 2.205, 1e-12);
  EXPECT_NEAR(Get_VM_fhead_Nagel(36, 0, 350), 1.6e-4 * 350 * 350, 1e-12);
  EXPECT_EQ(Get_VM_fhead_Nagel(29, 0, 350), 0.0);
}

TEST_F(AxialParamTest, Screws) {
  EXPECT_EQ(Get_VM_fax_ASSY(5.5), 10.0);
  EXPECT_EQ(Get_VM_fax_ASSY(6.0), 11.5);
  EXPECT_EQ(Get_VM_fax_ASSY(8.0), 11.0);
  EXPECT_EQ(Get_VM_fax_SPAX(5.0), 14.0);
  EXPECT_EQ(Get_VM_fax_SPAX(10.0), 11.5);
  EXPECT_EQ(Get_VM_fax_SPAX(14.0), 10.0);
  DIN();
  EXPECT_NEAR(Get_VM_fax_Schraube(5, 0, 0, 600, 6), 7e-5 * 500 * 500, 1e-12);
  EXPECT_NEAR(Get_VM_fax_Schraube(14, 0, 0, 350, 6), 8e-5 * 350 * 350, 1e-12);
  EC();
  EXPECT_EQ(Get_VM_fax_Schraube(14, 0, 0, 350, 6), 11.5);
  EC_Standard();
  EXPECT_EQ(Get_VM_fax_Schraube(2, 0, 0, 350, 6), 0.0);
}

// Washer D 44 on d 12: π/4 · (44² − 13²) = 1387.8; a 3 mm plate on d 8:
// min(36, 32) = 32: π/4 · (32² − 9²) = 740.6.
TEST_F(AxialParamTest, ContactAreas) {
  EXPECT_NEAR(Calc_VM_Aef_Scheibe(12, 44), 1387.8, 0.05);
  EXPECT_NEAR(Calc_VM_Aef_Stahlblech(8, 0, 3), 740.6, 0.05);
}

}  // namespace
}  // namespace kuvo::timber::testing
