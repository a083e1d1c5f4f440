// Aluminium alloy table: every compiled row against the rows copied into
// tests/codes/data/alguete.tbl (name and fu in id order), then the lookups.
#include <gtest/gtest.h>

#include <string>

#include "codes/alguete.h"
#include "tests/codes/table_rows.h"

namespace kuvo {
namespace {

TEST(AlGuete, TableEqualsCopiedRows) {
  const auto rows = testing::Load_Table_Rows("alguete");
  ASSERT_EQ(rows.size(), 97u);
  for (int i = 0; i < 97; ++i) {
    SCOPED_TRACE(i);
    ASSERT_EQ(rows[i].size(), 2u);
    const AlGuete_Record* r = Get_AlGuete(i);
    EXPECT_EQ(r->id, i);
    EXPECT_EQ(std::string(r->name), rows[i][0]);
    EXPECT_DOUBLE_EQ(r->fu, std::stod(rows[i][1]));
    EXPECT_DOUBLE_EQ(r->E, 70000.0);
    EXPECT_DOUBLE_EQ(r->G, 27000.0);
    EXPECT_DOUBLE_EQ(r->nu, 0.3);
    EXPECT_DOUBLE_EQ(r->alpha, 2.3e-5);
  }
}

TEST(AlGuete, LookupById) {
  struct Case {
    int32_t id;
    const char* name;
    double fu;
  };
  const Case cases[] = {
      {0, "3004 H14", 220},
      {43, "6082 T6/T651 > 6", 300},
      {42, "6082 T6/T651 \xC2\xBE 6", 310},  // "¾" (CP850 0xF3) in UTF-8
      {96, "6082 T6 (T)", 290},
      {97, "?????", 220},
      {0xFFFF, "?????", 220},
      {0x1002B, "6082 T6/T651 > 6", 300},  // high word not consulted
      {-1, "?????", 220},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    EXPECT_STREQ(Get_AlGuete_Name(c.id), c.name);
    EXPECT_DOUBLE_EQ(Get_AlGuete_fu(c.id), c.fu);
  }
  EXPECT_EQ(Get_AlGuete(97)->id, 97);
  EXPECT_STREQ(Get_AlGuete(0xFFFF)->knickklasse, "");
}

}  // namespace
}  // namespace kuvo
