// Steel grade tables: every compiled row against the rows copied into
// tests/codes/data/stguete.tbl (the DIN 18800 table), the EN 1993 table as
// the same rows with fy_1 235 for the S235 grades (rows 0-3, 5) and 355 for
// the S355 grades (rows 4, 7, 10, 11) and rows 5-7 named "S235", "S275",
// "S355"; then the lookups by grade code.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "codes/stguete.h"
#include "tests/codes/table_rows.h"

namespace kuvo {
namespace {

using testing::Load_Table_Rows;
using testing::TableRow;

void Expect_Row(const StGuete_Row& row, const TableRow& copied, double fy_1, const std::string& name) {
  SCOPED_TRACE("row " + copied[0]);
  EXPECT_EQ(row.code, std::stoi(copied[0]));
  EXPECT_EQ(std::string(row.name), name);
  EXPECT_DOUBLE_EQ(row.E, 210000.0);
  EXPECT_DOUBLE_EQ(row.G, 81000.0);
  EXPECT_DOUBLE_EQ(row.nu, 0.3);
  EXPECT_DOUBLE_EQ(row.alpha_T, 1.2e-5);
  EXPECT_DOUBLE_EQ(row.fy_1, fy_1);
  EXPECT_DOUBLE_EQ(row.fy_2, std::stod(copied[3]));
  EXPECT_DOUBLE_EQ(row.t_lim, std::stod(copied[4]));
  EXPECT_DOUBLE_EQ(row.t_max, std::stod(copied[5]));
  EXPECT_DOUBLE_EQ(row.fu, std::stod(copied[6]));
  EXPECT_DOUBLE_EQ(row.alpha_w, std::stod(copied[7]));
}

TEST(StGuete, DinTableEqualsCopiedRows) {
  const auto rows = Load_Table_Rows("stguete");
  ASSERT_EQ(rows.size(), 44u);
  for (int i = 0; i < 44; ++i) {
    ASSERT_EQ(rows[i].size(), 8u);
    Expect_Row(*Get_StGuete(i), rows[i], std::stod(rows[i][2]), rows[i][1]);
  }
}

TEST(StGuete, EnTableEqualsCopiedRowsWithItsDifferences) {
  const std::map<int, double> fy_1_en = {{0, 235}, {1, 235}, {2, 235}, {3, 235}, {5, 235},
                                         {4, 355}, {7, 355}, {10, 355}, {11, 355}};
  const std::map<int, std::string> name_en = {{5, "S235"}, {6, "S275"}, {7, "S355"}};
  const auto rows = Load_Table_Rows("stguete");
  ASSERT_EQ(rows.size(), 44u);
  for (int i = 0; i < 44; ++i) {
    const double fy_1 = fy_1_en.count(i) ? fy_1_en.at(i) : std::stod(rows[i][2]);
    const std::string name = name_en.count(i) ? name_en.at(i) : rows[i][1];
    Expect_Row(*Get_StGuete(0x10000 + i), rows[i], fy_1, name);
  }
  // The DIN 1052 rows keep 240 and 360 in both tables.
  EXPECT_DOUBLE_EQ(Get_StGuete(0x10000 + 29)->fy_1, 240.0);
  EXPECT_DOUBLE_EQ(Get_StGuete(0x10000 + 31)->fy_1, 360.0);
}

struct Lookup {
  int32_t code;
  const char* name;
  double fy_at_40;  // fy for t = 40 mm
  double fy_above;  // fy for t = 40.001 mm
  double fu;
};

// DIN rows take fy_1 of DIN 18800 (240 / 360), EN rows those of EN 1993
// (235 / 355); positions of 44 and above answer "?????" with the S235 row of
// the table the high word selects; any high word but 1 selects DIN.
TEST(StGuete, LookupByCode) {
  const Lookup cases[] = {
      {5, "S235 (St37)", 240, 215, 360},
      {0x10005, "S235", 235, 215, 360},
      {0x10007, "S355", 355, 335, 490},
      {7, "S355 (St52)", 360, 335, 490},
      {44, "?????", 240, 215, 360},
      {0xFFFF, "?????", 240, 215, 360},
      {0x1002C, "?????", 235, 215, 360},
      {0x1FFFF, "?????", 235, 215, 360},
      {0x20005, "S235 (St37)", 240, 215, 360},
      {static_cast<int32_t>(0xFFFF0005u), "S235 (St37)", 240, 215, 360},
      {22, "FK 3.6", 180, 180, 300},  // t_lim 80: 40.001 still the first range
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    EXPECT_STREQ(Get_StGuete_Name(c.code), c.name);
    EXPECT_DOUBLE_EQ(Get_StGuete_fy(c.code, 40.0), c.fy_at_40);
    EXPECT_DOUBLE_EQ(Get_StGuete_fy(c.code, 40.001), c.fy_above);
    EXPECT_DOUBLE_EQ(Get_StGuete_fu(c.code), c.fu);
  }
  EXPECT_EQ(Get_StGuete(44)->code, 44);
  EXPECT_EQ(Get_StGuete(0x1FFFF)->code, 44);
}

TEST(StGuete, ThicknessBeyondTmaxStillTakesFy2) {
  EXPECT_DOUBLE_EQ(Get_StGuete_fy(0x10007, 200.0), 335.0);
  EXPECT_DOUBLE_EQ(Get_StGuete_fy(0x10007, 0.0), 355.0);
}

TEST(StGuete, ElasticConstants) {
  double G = 0.0;
  EXPECT_DOUBLE_EQ(Get_StGuete_E(0x10007, &G), 210000.0);
  EXPECT_DOUBLE_EQ(G, 81000.0);
  EXPECT_DOUBLE_EQ(Get_StGuete_E(99, nullptr), 210000.0);
}

TEST(StGuete, GradeCodeOfTheDesignCode) {
  EXPECT_EQ(Make_Guete_Code(1, 7), 0x10007);
  EXPECT_EQ(Make_Guete_Code(0, 7), 7);
  EXPECT_EQ(Make_Guete_Code(0x50001, 0x10007), 0x10007);  // low words only
  EXPECT_EQ(Make_Guete_Code(0, 0x10007), 7);
  EXPECT_EQ(Make_Guete_Code(2, 5), 5);
  const Bemessungsnorm_Record din{0, 0};
  const Bemessungsnorm_Record en{1, 0};
  EXPECT_EQ(Get_Guete_Code(&din, 5), 5);
  EXPECT_EQ(Get_Guete_Code(&en, 5), 0x10005);
  EXPECT_EQ(Get_Guete_Code(nullptr, 5), 0x10005);
  EXPECT_STREQ(Get_StGuete_Name(Get_Guete_Code(nullptr, 5)), "S235");
}

}  // namespace
}  // namespace kuvo
