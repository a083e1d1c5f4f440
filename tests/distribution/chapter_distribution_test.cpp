// Chapter "Ergebnis der Lastverteilung": the values of a splitting set by
// hand, the print switches and the scaling of the unit deformations.
#include <gtest/gtest.h>

#include <string>

#include "distribution/chapter_results.h"
#include "loads/actions.h"
#include "document/printprops.h"
#include "model/project.h"
#include "tests/distribution/calc_fixture.h"
#include "tests/distribution/chapter_golden.h"

namespace {

using namespace kuvo;
using kuvo_test::Write_Chapter;

class Chapter_Distribution_Test : public kuvo_test::Calc_Test {
 protected:
  void SetUp() override {
    Calc_Test::SetUp();
    Reset_PrintProps();
    for (auto& k : Kapitel_Kommentare()) k.Drucken = 0;
  }
  void TearDown() override {
    Reset_PrintProps();
    Calc_Test::TearDown();
  }

  // Two walls and a column, inserted out of number order, with splitting
  // values set directly: the chapter only formats what the splitting left.
  void Storey() {
    Basics().Platten_Steifigkeit = {50.0, 0.0, 25.0};
    Objekt* w2 = Wall(2, 0, 6, 4, 6);
    Objekt* w1 = Wall(1, 0, 0, 4, 0);
    Objekt* c3 = Column(3, 8, 4);
    // Shares per unit load (kN, kN/m): row 0 H, row 1 qa (column V), row 2 qe.
    w1->Einheitskraefte = {{{0.25, 0.0, 0.0, 0.0, 0.0, 1.0 / 6},
                            {0.0, 0.0, 0.0625, -0.0340909, 0.0375, 0.0},
                            {0.0, 0.0, 0.0625, -0.0340909, 0.0, 0.0}}};
    w2->Einheitskraefte = {{{0.75, 0.0, 0.0, 0.0, 0.0, -1.0 / 6},
                            {0.0, 0.0, 0.0625, 0.0340909, -0.0375, 0.0},
                            {0.0, 0.0, 0.0625, 0.0340909, 0.0, 0.0}}};
    c3->Einheitskraefte = {{{0, 0, 0, 0, 0, 0}, {0.0, 0.0, 0.25, 0.0454545, 0.0, 0.0}, {0, 0, 0, 0, 0, 0}}};
    Splitting_Kennwerte& k = kennwerte_;
    k = Splitting_Kennwerte{};
    k.xS = 5.0;
    k.yS = 3.0;
    k.xM = 8.0;
    k.yM = 4.5;
    k.F[0][0] = 2.5e-4;
    k.F[1][1] = 5e-4;
    k.F[2][2] = 5e-5;
    k.F[3][3] = 1e-5;
    k.F[4][4] = -5e-6;
    k.F[5][5] = 1.0 / 27000;
    k.F[0][5] = 1e-9;  // prints as 0.0000 after scaling
  }
  // The chapter with the test's splitting values.
  std::string Chapter() {
    return Write_Chapter([this](FILE* doc) { Print_Load_Distribution(doc, kennwerte_); });
  }
};

TEST(Compliance_Scaling_Test, ScaleAndExponent) {
  struct Case {
    double largest;
    double scale;
    int exponent;
  };
  // The largest entry is brought to at least 1 by powers of ten; the
  // exponent 3 - n turns m/kN into mm per kN.
  const Case cases[] = {
      {5e-4, 1e4, -1}, {-2.0, 1.0, 3}, {1.0, 1.0, 3}, {0.999, 10.0, 2}, {0.0, 1.0, 3}, {3.7e-7, 1e7, -4},
  };
  for (const Case& c : cases) {
    std::array<std::array<double, 6>, 6> F{};
    F[2][3] = c.largest;
    F[0][0] = c.largest * 0.01;
    const Compliance_Print_Scaling s = Scale_Compliance_for_Print(F);
    EXPECT_DOUBLE_EQ(s.s, c.scale) << c.largest;
    EXPECT_EQ(s.exponent, c.exponent) << c.largest;
  }
}

TEST(Compliance_Scaling_Test, CellFormat) {
  EXPECT_EQ(Format_Compliance_Cell(2.5), "    2.5000");
  EXPECT_EQ(Format_Compliance_Cell(0.00004), "    0     ");
  EXPECT_EQ(Format_Compliance_Cell(0.0), "    0     ");
  EXPECT_EQ(Format_Compliance_Cell(0.00005001), "    0.0001");
  EXPECT_EQ(Format_Compliance_Cell(-0.37037), "   -0.3704");
  // Rounding noise below zero is a zero as well (the info panel shows "0").
  EXPECT_EQ(Format_Compliance_Cell(-0.00004), "    0     ");
  EXPECT_EQ(Format_Compliance_Cell(-1e-17), "    0     ");
  EXPECT_EQ(Format_Compliance_Cell(-0.00005001), "   -0.0001");
}

// Shares that round to zero are printed as 0.00, whatever their sign:
// -1e-17 kN (rounding noise of the solver) and -4e-6 kN = -0.004 N.
TEST_F(Chapter_Distribution_Test, NoNegativeZeroInTheUnitLoadTables) {
  Storey();
  Objekt_List().Kopf->Einheitskraefte[0][0] = -1e-17;
  Objekt_List().Kopf->Einheitskraefte[1][0] = -4e-6;
  const std::string text = Chapter();
  EXPECT_EQ(text.find("-0.00 "), std::string::npos);
  EXPECT_EQ(text.find("-0.00\n"), std::string::npos);
}

// Every part on: golden file read line by line against the chapter's
// definition. F max 5e-4 m/kN → scale 1e4, exponent -1; F[4][4] = -5e-6 →
// -0.0500; F[0][5] = 1e-9 → 1e-5 → "0"; shares × 1000: 0.25 → 250.00 N,
// 1/6 → 166.67 N, 0.0340909 → 34.09 N/m, column 0.25 → 250.00 N.
TEST_F(Chapter_Distribution_Test, AllPartsGolden) {
  Storey();
  kuvo_test::Expect_Golden(Chapter(), "load_distribution_all.qdl");
}

TEST_F(Chapter_Distribution_Test, OnlyWallTableOfMz) {
  Storey();
  Set_Print_Switch(23, 0);
  for (int s = 30; s <= 41; ++s) Set_Print_Switch(s, 0);
  Set_Print_Switch(40, 1);  // "Wandscheibenlasten" of Mz
  const std::string text = Chapter();
  EXPECT_NE(text.find("Belastungen der Wände und Stützen infolge globaler Einheitslasten"), std::string::npos);
  EXPECT_NE(text.find(" Scheibenlasten infolge Mz = 1 kNm\n"), std::string::npos);
  EXPECT_NE(text.find("    1     166.67       0.00       0.00\n    2    -166.67       0.00       0.00\n"),
            std::string::npos);
  EXPECT_EQ(text.find("Kennwerte"), std::string::npos);
  EXPECT_EQ(text.find("Stützenlasten infolge"), std::string::npos);
  // One table block only.
  EXPECT_EQ(text.find("#SHOWTABLE"), text.rfind("#SHOWTABLE"));
}

TEST_F(Chapter_Distribution_Test, SwitchCombinations) {
  struct Case {
    const char* what;
    bool chapter, kennwerte, columns;
    int section, sub;  // one section switch 24..29 and its sub-switch on
    bool heading, unit_heading;
  };
  const Case cases[] = {
      {"chapter off", false, true, true, 24, 30, false, false},
      {"every part off", true, false, true, 0, 0, false, false},
      {"section on, both subs off", true, false, true, 24, 0, false, false},
      {"only column table, no columns", true, false, false, 25, 33, true, false},
      {"only column table with a column", true, false, true, 25, 33, true, true},
      {"only Kennwerte", true, true, true, 0, 0, true, false},
  };
  for (const Case& c : cases) {
    Delete_All_Objects();
    Storey();
    if (!c.columns) Free_Objekt(Objekt_List().Ende);
    Set_Print_Switch(22, c.chapter ? 1 : 0);
    Set_Print_Switch(23, c.kennwerte ? 1 : 0);
    for (int s = 24; s <= 41; ++s) Set_Print_Switch(s, 0);
    if (c.section != 0) Set_Print_Switch(c.section, 1);
    if (c.sub != 0) Set_Print_Switch(c.sub, 1);
    const std::string text = Chapter();
    EXPECT_EQ(text.find("Ergebnis der Lastverteilung") != std::string::npos, c.heading) << c.what;
    EXPECT_EQ(text.find("globaler Einheitslasten") != std::string::npos, c.unit_heading) << c.what;
    if (!c.heading) {
      EXPECT_TRUE(text.empty()) << c.what;
    }
  }
}

}  // namespace
