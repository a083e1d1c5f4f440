// Withdrawal and head pull-through parameters and contact areas.
#include <cmath>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "tests/timber/fasteners/fastener_fixture.h"
#include "timber/fasteners/vm_axial.h"

namespace kuvo::timber::testing {
namespace {

class AxialParamTest : public FastenerTest {};

// ρ 600 counts as 500: EN nail 2e-5 · 500² = 5.0; DIN 1.8e-5 · 500² = 4.5.
// Staple DIN with u 25 %: 1.8e-5 · 350² · 0.3333333 = 0.735; u 20 %: 2.205.
TEST_F(AxialParamTest, Nails) {
  EC();
  EXPECT_NEAR(Get_VM_fax_Nagel(regeln, 0, 12, 0, 0, 600), 5.0, 1e-12);
  EXPECT_NEAR(Get_VM_fhead_Nagel(regeln, 0, 0, 350), 7e-5 * 350 * 350, 1e-12);
  EXPECT_NEAR(Get_VM_fhead_Nagel(regeln, 0, 1, 350), 7e-5 * 350 * 350 * 2 / 3, 1e-12);
  EXPECT_EQ(Get_VM_fax_Nagel(regeln, 16, 12, 1, 0, 350), 0.0);  // class 1 predrilled
  EXPECT_NEAR(Get_VM_fax_Nagel(regeln, 22, 12, 0, 1, 350), 5e-5 * 350 * 350 * 0.7, 1e-12);
  EC_Standard();
  EXPECT_EQ(Get_VM_fax_Nagel(regeln, 22, 12, 0, 0, 350), 0.0);
  for (int t : {16, 17, 18, 34, 35, 36}) EXPECT_EQ(Get_VM_fhead_Nagel(regeln, t, 0, 350), 0.0) << t;
  DIN();
  EXPECT_NEAR(Get_VM_fax_Nagel(regeln, 0, 12, 0, 0, 600), 4.5, 1e-12);
  EXPECT_NEAR(Get_VM_fax_Nagel(regeln, 1, 25, 0, 0, 350), 1.8e-5 * 350 * 350 * 0.3333333, 1e-12);
  EXPECT_NEAR(Get_VM_fax_Nagel(regeln, 1, 20, 0, 0, 350), 2.205, 1e-12);
  EXPECT_NEAR(Get_VM_fhead_Nagel(regeln, 36, 0, 350), 1.6e-4 * 350 * 350, 1e-12);
  EXPECT_EQ(Get_VM_fhead_Nagel(regeln, 29, 0, 350), 0.0);
}

TEST_F(AxialParamTest, Screws) {
  EXPECT_EQ(Get_VM_fax_ASSY(5.5), 10.0);
  EXPECT_EQ(Get_VM_fax_ASSY(6.0), 11.5);
  EXPECT_EQ(Get_VM_fax_ASSY(8.0), 11.0);
  EXPECT_EQ(Get_VM_fax_SPAX(5.0), 14.0);
  EXPECT_EQ(Get_VM_fax_SPAX(10.0), 11.5);
  EXPECT_EQ(Get_VM_fax_SPAX(14.0), 10.0);
  DIN();
  EXPECT_NEAR(Get_VM_fax_Schraube(regeln, 5, 0, 0, 600, 6), 7e-5 * 500 * 500, 1e-12);
  EXPECT_NEAR(Get_VM_fax_Schraube(regeln, 14, 0, 0, 350, 6), 8e-5 * 350 * 350, 1e-12);
  EC();
  EXPECT_EQ(Get_VM_fax_Schraube(regeln, 14, 0, 0, 350, 6), 11.5);
  EC_Standard();
  EXPECT_EQ(Get_VM_fax_Schraube(regeln, 2, 0, 0, 350, 6), 0.0);
}

// Washer D 44 on d 12: π/4 · (44² − 13²) = 1387.8; a 3 mm plate on d 8:
// min(36, 32) = 32: π/4 · (32² − 9²) = 740.6.
TEST_F(AxialParamTest, ContactAreas) {
  EXPECT_NEAR(Calc_VM_Aef_Scheibe(12, 44), 1387.8, 0.05);
  EXPECT_NEAR(Calc_VM_Aef_Stahlblech(8, 0, 3), 740.6, 0.05);
}

// Panel rules of the screw head pull-through, row by row: the material codes
// in parentheses, the minimum thickness. ASSY head d_h 5 (1.2 · 5 = 6 mm
// fits every minimum), d1 2: at the minimum 13.0 (small head), 0.5 mm below
// 0; "always 0" panels give 0 at 11 mm; the products that refuse at once
// give 0 even at 15 mm where all others give 8.0.
TEST_F(AxialParamTest, PanelRulesTable) {
  const auto rows = Tabelle("Plattenregeln");
  ASSERT_EQ(rows.size(), 4u);
  const std::regex code(R"(\((-?\d+)\)|code (-?\d+))");
  for (const auto& row : rows) {
    std::vector<int> materialien;
    for (std::sregex_iterator it(row[0].begin(), row[0].end(), code), end; it != end; ++it)
      materialien.push_back(std::stoi((*it)[1].matched ? (*it)[1].str() : (*it)[2].str()));
    ASSERT_FALSE(materialien.empty()) << row[0];
    for (int m : materialien) {
      if (row[1].rfind("none: always", 0) == 0) {
        EXPECT_EQ(Get_VM_fhead_ASSY(5, 0, 2, 11, m), 0.0) << m;
        EXPECT_EQ(Get_VM_fhead_ASSY(5, 0, 2, 15, m), 8.0) << m;
      } else if (row[1].rfind("none:", 0) == 0) {
        EXPECT_EQ(Get_VM_fhead_ASSY(5, 0, 2, 15, m), 0.0) << m;
        EXPECT_EQ(Get_VM_fhead_SPAX(12, 0, 20, 2, 0, 15, m), 0.0) << m;
      } else {
        const double t_min = std::stod(row[1]);
        EXPECT_EQ(Get_VM_fhead_ASSY(5, 0, 2, t_min, m), 13.0) << m;
        EXPECT_EQ(Get_VM_fhead_ASSY(5, 0, 2, t_min - 0.5, m), 0.0) << m;
        EXPECT_EQ(Get_VM_fhead_ASSY(5, 0, 2, 15, m), 8.0) << m;
      }
    }
  }
}

// SPAX Senkkopf (11), d_h 9, d1 4 in OSB: 15 mm → 8.0; 7 mm below the
// minimum 8 → 0; 10 mm: 1.2 · 9 = 10.8 > 10 → 0. In solid timber the
// small-head formula 27 − 9 = 18; a washer of 20 takes the wide-head
// formula at d_h 20: 13.0; 1.8 · 6 = 10.8 > 9 → 0. User SPAX (44) with
// head shape 0 (Tellerkopf) takes the wide formula 29 − 9 = 20, head shape 2
// the small one 18; d_h 34 > 32.001 → 0.
// ASSY d_h 14 without washer: 13.0 (d1 5), 0 (d1 8: 14.4 > 14); with a
// washer of 14: 10.0.
// Wood screws: head class C (4) 1e-4 · 500² = 25 at ρ 600; SPAX catalogue
// screw 12 in 15 mm OSB 8.0, in 10 mm OSB with d_h 8: 8e-5 · 380² = 11.552.
// Screw 11 in timber d_h 20: 11 − 0.2 · 4 = 10.2; with washer: 13.0;
// d_h 40 is limited to 32: 16 − 8 = 8.0.
TEST_F(AxialParamTest, ScrewHeads) {
  EXPECT_EQ(Get_VM_fhead_SPAX(11, 0, 9, 4, 0, 15, HMT_OSB), 8.0);
  EXPECT_EQ(Get_VM_fhead_SPAX(11, 0, 9, 4, 0, 7, HMT_OSB), 0.0);
  EXPECT_EQ(Get_VM_fhead_SPAX(11, 0, 9, 4, 0, 10, HMT_OSB), 0.0);
  EXPECT_EQ(Get_VM_fhead_SPAX(11, 0, 9, 4, 0, 40, HMT_Nadelholz), 18.0);
  EXPECT_EQ(Get_VM_fhead_SPAX(11, 0, 20, 4, 20, 40, HMT_Nadelholz), 13.0);
  EXPECT_EQ(Get_VM_fhead_SPAX(11, 0, 9, 6, 0, 40, HMT_Nadelholz), 0.0);
  EXPECT_EQ(Get_VM_fhead_SPAX(44, 0, 9, 4, 0, 40, HMT_Nadelholz), 20.0);
  EXPECT_EQ(Get_VM_fhead_SPAX(44, 2, 9, 4, 0, 40, HMT_Nadelholz), 18.0);
  EXPECT_EQ(Get_VM_fhead_SPAX(12, 0, 34, 4, 0, 40, HMT_Nadelholz), 0.0);
  EXPECT_EQ(Get_VM_fhead_ASSY(14, 0, 5, 40, HMT_Nadelholz), 13.0);
  EXPECT_EQ(Get_VM_fhead_ASSY(14, 0, 8, 40, HMT_Nadelholz), 0.0);
  EXPECT_EQ(Get_VM_fhead_ASSY(14, 14, 5, 40, HMT_Nadelholz), 10.0);
  DIN();
  EXPECT_NEAR(Get_VM_fhead_Schraube(regeln, 4, HMT_Nadelholz, 600, 40, 8, 0), 25.0, 1e-12);
  EXPECT_EQ(Get_VM_fhead_Schraube(regeln, 12, HMT_OSB, 600, 15, 20, 0), 8.0);
  EXPECT_NEAR(Get_VM_fhead_Schraube(regeln, 12, HMT_OSB, 600, 10, 8, 0), 11.552, 1e-9);
  EXPECT_NEAR(Get_VM_fhead_Schraube(regeln, 11, HMT_Nadelholz, 350, 40, 20, 0), 10.2, 1e-12);
  EXPECT_EQ(Get_VM_fhead_Schraube(regeln, 11, HMT_Nadelholz, 350, 40, 20, 1), 13.0);
  EXPECT_EQ(Get_VM_fhead_Schraube(regeln, 12, HMT_Nadelholz, 350, 40, 40, 0), 8.0);
  EXPECT_EQ(Get_VM_fhead_Schraube(regeln, 29, HMT_Nadelholz, 350, 40, 20, 0), 0.0);
  EC_Standard();
  EXPECT_EQ(Get_VM_fhead_Schraube(regeln, 4, HMT_Nadelholz, 350, 40, 8, 0), 0.0);
  EXPECT_EQ(Get_VM_fhead_SPAX(11, 0, 9, 4, 0, 40, HMT_Nadelholz), 18.0);
}

}  // namespace
}  // namespace kuvo::timber::testing
