// The project-file chapter "#QLISTS" of the cross-section list.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "model/project.h"
#include "steel_text.h"
#include "walltypes/steel/stahl.h"

namespace kuvo {
namespace {

FILE* Datei(const std::string& text) {
  FILE* f = std::tmpfile();
  std::fputs(text.c_str(), f);
  std::rewind(f);
  return f;
}

std::string Inhalt(FILE* f) { return test::Read_Whole(f); }

class SteelQListTest : public ::testing::Test {
 protected:
  void SetUp() override { Reset_QList(); }
  void TearDown() override { Reset_QList(); }
};

TEST_F(SteelQListTest, DefaultListIsWritten) {
  FILE* f = std::tmpfile();
  Write_QLISTS(f);
  EXPECT_EQ(Inhalt(f), "\n#QLISTS\n «IPE400» 1 1 84.500000 23130.000000 1320.000000 40.000000 18.000000 "
                       "1.350000 0.860000\n");
  std::fclose(f);
}

// A standard and an imported entry (thin-walled section number 2) come
// back with their values and the section number.
TEST_F(SteelQListTest, RoundTrip) {
  const std::string text =
      "#BASICS\n 1\n\n#QLISTS\n «IPE400» 1 1 84.5 23130 1320 40 18 1.35 0.86\n"
      " «HEB200» 1 1 78.1 5696 2003 20 20 1.5 0.9\n"
      " «Kasten 1» 2 0 120.25 9000.5 4000.125 30 20 0 0\n 2\n\n#DEFAULTS\n";
  FILE* f = Datei(text);
  Read_QLISTS(f);
  std::fclose(f);
  ASSERT_EQ(Get_QList_Count(), 3);
  EXPECT_STREQ(Get_QList_Name(1), "HEB200");
  int type = -1;
  EXPECT_EQ(Get_QList_Kind(1, &type), 1);
  EXPECT_EQ(type, 1);
  EXPECT_EQ(Get_QList_Kind(2, &type), 2);
  double A = 0, Im = 0, In = 0;
  Get_QList_Werte(2, &A, &Im, &In);
  EXPECT_NEAR(A, 0.012025, 1e-12);
  EXPECT_NEAR(In, 4000.125e-8, 1e-16);
  FILE* g = std::tmpfile();
  Write_QLISTS(g);
  EXPECT_EQ(Inhalt(g),
            "\n#QLISTS\n"
            " «IPE400» 1 1 84.500000 23130.000000 1320.000000 40.000000 18.000000 1.350000 0.860000\n"
            " «HEB200» 1 1 78.100000 5696.000000 2003.000000 20.000000 20.000000 1.500000 0.900000\n"
            " «Kasten 1» 2 0 120.250000 9000.500000 4000.125000 30.000000 20.000000 0.000000 0.000000\n"
            " 2\n");
  std::fclose(g);
}

TEST_F(SteelQListTest, MissingOrEmptyChapterKeepsTheList) {
  Add_QList_Standard("HEB200", 1, 78.1, 5696, 2003, 20, 20, 1.5, 0.9);
  for (const char* text : {"#BASICS\n 1\n#DEFAULTS\n", "#QLISTS\n#DEFAULTS\n"}) {
    FILE* f = Datei(text);
    Read_QLISTS(f);
    std::fclose(f);
    EXPECT_EQ(Get_QList_Count(), 2) << text;
  }
}

// 50 entries: the first 49 are kept, the rest refused with a problem line;
// a name longer than 32 characters is cut.
TEST_F(SteelQListTest, MoreThan49EntriesAreRefused) {
  std::string text = "#QLISTS\n";
  for (int i = 0; i < 50; ++i)
    text += " «P" + std::to_string(i) + (i == 0 ? std::string(40, 'x') : "") + "» 1 1 1 1 1 1 1 1 1\n";
  FILE* f = Datei(text);
  const size_t problems = Get_Project_Read_Problems().size();
  Read_QLISTS(f);
  std::fclose(f);
  EXPECT_EQ(Get_QList_Count(), 49);
  EXPECT_EQ(std::string(Get_QList_Name(0)), "P0" + std::string(30, 'x'));
  EXPECT_STREQ(Get_QList_Name(48), "P48");
  ASSERT_EQ(Get_Project_Read_Problems().size(), problems + 1);
  EXPECT_NE(Get_Project_Read_Problems().back().find("49"), std::string::npos);
}

}  // namespace
}  // namespace kuvo
