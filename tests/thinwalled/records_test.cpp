// Two section records worked on in turn: each keeps its own nodes, values,
// stress points and error code.
//
// Hand values (slot 0 = A, slot 9 = I_y = int z^2 dA about the centroid):
//   Plate: one line from (0, 0) to (10, 0), t = 2; its outline is the
//   rectangle 10 x 2 (square free ends).
//     A   = 10 * 2          = 20
//     I_y = 10 * 2^3 / 12   = 80/12 = 6.6667
//     N coefficient at every stress point = 1/A = 0.05
//   I: b = 20, h = 30, t_f = 2, t_w = 1, sharp corners (test::Build_I); the
//   web outline ends at the inner flange faces.
//     A   = 2 b t_f + (h - 2 t_f) t_w = 80 + 26 = 106
//     I_y = b h^3/12 - (b - t_w)(h - 2 t_f)^3/12
//         = 20 * 27000/12 - 19 * 26^3/12 = 45000 - 19 * 17576/12 = 17171.333
//     N coefficient = 1/106
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

#include "dwqb_fixture.h"
#include "thinwalled/dwqb.h"
#include "thinwalled/dwqb_driver.h"
#include "thinwalled/dwqb_modell.h"
#include "thinwalled/dwqb_stress.h"

namespace kuvo {
namespace {

struct Expected {
  const char* name;
  int lines;
  double A, I_y;
};

constexpr Expected kPlate{"plate 10 x 2", 1, 20.0, 80.0 / 12.0};
constexpr Expected kI{"I 20 x 30", 5, 106.0, 45000.0 - 19.0 * 17576.0 / 12.0};

// The whole analysis and the stress coefficients of one record; the
// analysis' diagnostic lines are kept off the test output.
int Analyse(DWQB_Modell& model) {
  testing::internal::CaptureStdout();
  DWQB_Lauf run;
  int answer = Calc_DWQB_Querschnitt(model, run);
  if (answer == 0) answer = Calc_DWQB_Line_Stress_Coefficients(model, run);
  std::fflush(stdout);
  testing::internal::GetCapturedStdout();
  return answer;
}

void Expect_Values(const DWQB_Modell& model, const Expected& e) {
  const DWQB_Querschnitt& q = Get_DWQB_Querschnitt(model);
  EXPECT_EQ(q.line_count, e.lines) << e.name;
  EXPECT_NEAR(q.values[0], e.A, 1e-9) << e.name;
  EXPECT_NEAR(q.values[9], e.I_y, 1e-6) << e.name;
  const DWQB_Spannungspunkte& L = Get_DWQB_Spannungspunkte(model);
  EXPECT_EQ(L.line_count, e.lines) << e.name;
  EXPECT_EQ(L.point_count, 33 * e.lines) << e.name;
  EXPECT_NEAR(L.N[0], 1.0 / e.A, 1e-12) << e.name;
  EXPECT_NEAR(L.N[33 * e.lines - 1], 1.0 / e.A, 1e-12) << e.name;
}

// Nodes and lines of the plate and of the I are added alternately, the two
// records are analysed in the reverse order and the plate once more after
// the I: each record answers its own section's values.
TEST(DWQB_Records, BuiltInTurnEachKeepsItsOwnSection) {
  const auto plate = std::make_unique<DWQB_Modell>();
  const auto beam = std::make_unique<DWQB_Modell>();
  Init_DWQB_Querschnitt(*plate);
  Init_DWQB_Querschnitt(*beam);
  const double I_nodes[6][2] = {{-10, 14}, {0, 14}, {10, 14}, {0, -14}, {-10, -14}, {10, -14}};
  for (int i = 0; i < 6; ++i) {
    Add_DWQB_Node(*beam, i + 1, I_nodes[i][0], I_nodes[i][1]);
    if (i == 0) Add_DWQB_Node(*plate, 1, 0.0, 0.0);
    if (i == 1) Add_DWQB_Node(*plate, 2, 10.0, 0.0);
  }
  const int I_lines[5][2] = {{1, 2}, {3, 2}, {2, 4}, {5, 4}, {6, 4}};
  for (int j = 0; j < 5; ++j) {
    Add_DWQB_Line_Const(*beam, j + 1, I_lines[j][0], I_lines[j][1], j == 2 ? 1.0 : 2.0);
    if (j == 2) Add_DWQB_Line_Const(*plate, 1, 1, 2, 2.0);
  }

  ASSERT_EQ(Analyse(*beam), 0);
  ASSERT_EQ(Analyse(*plate), 0);
  Expect_Values(*plate, kPlate);
  Expect_Values(*beam, kI);

  // The plate again after the I: the same values.
  ASSERT_EQ(Analyse(*plate), 0);
  Expect_Values(*plate, kPlate);
  Expect_Values(*beam, kI);
  EXPECT_EQ(Find_DWQB_Line(*plate, 2), nullptr);
  EXPECT_NE(Find_DWQB_Line(*beam, 2), nullptr);
}

// An error in one record (a line naming a node that is not there, then
// memory refused) stays in that record: the other builds, analyses and
// answers 0 throughout, and its values are not cleared by the failed one.
TEST(DWQB_Records, AnErrorStaysInItsRecord) {
  const auto good = std::make_unique<DWQB_Modell>();
  const auto bad = std::make_unique<DWQB_Modell>();
  Init_DWQB_Querschnitt(*good);
  Init_DWQB_Querschnitt(*bad);

  Add_DWQB_Node(*bad, 1, 0.0, 0.0);
  Add_DWQB_Line_Const(*bad, 1, 1, 2, 0.1);  // node 2 is missing
  EXPECT_EQ(Get_DWQB_Error(*bad), kDWQB_Error_Missing_Node);
  EXPECT_EQ(Get_DWQB_Error(*good), kDWQB_OK);

  test::Build_I(*good);
  EXPECT_EQ(Get_DWQB_Error(*good), kDWQB_OK);
  ASSERT_EQ(Analyse(*good), 0);
  EXPECT_EQ(Analyse(*bad), kDWQB_Error_Missing_Node);
  Expect_Values(*good, kI);
  for (int k = 0; k < kDWQB_Section_Values; ++k) EXPECT_EQ(Get_DWQB_Querschnitt(*bad).values[k], 0.0) << k;

  // Memory refused to one record only: its one node record on the free
  // list still serves, the second node finds none.
  Init_DWQB_Querschnitt(*bad);
  Set_DWQB_Allocation_Refused(*bad, true);
  EXPECT_NE(Add_DWQB_Node(*bad, 1, 0.0, 0.0), nullptr);
  EXPECT_EQ(Add_DWQB_Node(*bad, 2, 1.0, 0.0), nullptr);
  EXPECT_EQ(Get_DWQB_Error(*bad), kDWQB_Error_Out_Of_Memory);
  Init_DWQB_Querschnitt(*good);
  test::Build_I(*good);  // needs no new record: the free lists serve
  EXPECT_NE(Add_DWQB_Node(*good, 7, 30.0, 0.0), nullptr);  // a new record
  EXPECT_EQ(Get_DWQB_Error(*good), kDWQB_OK);
}

}  // namespace
}  // namespace kuvo
