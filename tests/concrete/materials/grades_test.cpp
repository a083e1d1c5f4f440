// Common grade lists: position ↔ index conversions per design code, unit
// weights, steel properties.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "concrete/materials/stbmat.h"

#include "anwendung.h"

namespace kuvo {
namespace {


struct BetonFall {
  int code, position, index, leicht;
};

// The lists (positions from 0): code 1 = B15..B55 (0-4), sep 5, C12/15..C100/115
// (6-20), sep 21, LC12/13..LC60/66 (22-32), sep 33, frei 34; code 3 =
// C12/15..C100/115 (0-14), sep 15, Ö-B15..Ö-B60 (16-25), sep 26, frei 27;
// code 10 adds the Austrian grades after the LC block (34-43), sep 44, frei 45.
TEST(Betonguete, PositionToCommonIndex) {
  const BetonFall faelle[] = {
      {1, 22, 5, 1},   // LC12/13 on the row of C12/15
      {1, 6, 5, 0},    // C12/15
      {1, 32, 15, 1},  // LC60/66
      {1, 3, 3, 0},    // B45
      {1, 5, 5, 0},    // separator returned unchanged
      {1, 34, 30, 0},  // frei
      {3, 15, 15, 0},  // separator between C and Ö grades
      {3, 16, 20, 0},  // Ö-B15
      {3, 0, 5, 0},
      {3, 27, 30, 0},
      {0, 7, 1, 0},    // out of range → B25
      {0, -1, 1, 0},
      {0, 4, 4, 0},
      {4, 20, 19, 0},
      {4, 22, 30, 0},
      {5, 15, -1, 0},
      {6, 16, 30, 0},
      {7, 33, -1, 0},
      {7, 25, 8, 1},   // LC25/28
      {10, 34, 20, 0},
      {10, 43, 29, 0},
      {10, 45, 30, 0},
      {10, 44, 44, 0}, // separator
      {8, 17, 17, 0},
  };
  for (const BetonFall& f : faelle) {
    int leicht = -5;
    EXPECT_EQ(Get_Betonguete_Index_Norm(f.position, f.code, &leicht), f.index)
        << "code " << f.code << " position " << f.position;
    EXPECT_EQ(leicht, f.leicht) << "code " << f.code << " position " << f.position;
  }
}

struct StahlFall {
  int code, position, index;
};

TEST(Stahlguete, PositionToIndexWithoutExtendedList) {
  ASSERT_EQ(Get_BSt_Liste_Erweitert(), 0);  // the host answers 851
  const StahlFall faelle[] = {
      {1, 2, 3}, {1, 4, 13}, {1, 0, 0}, {2, 4, 3}, {2, 5, 4}, {2, 7, 13}, {2, 9, 6},
      {3, 0, 3}, {3, 2, 11}, {3, 3, 12}, {3, 5, 13}, {5, 0, 4}, {5, 1, -1}, {7, 2, 3},
      {7, 3, -1}, {0, 5, 2}, {0, -3, 2}, {10, 7, 11}, {10, 10, 13}, {10, 12, 6}, {9, 11, 11},
  };
  for (const StahlFall& f : faelle)
    EXPECT_EQ(Get_Stahlguete_Index_Norm(f.position, f.code), f.index)
        << "code " << f.code << " position " << f.position;
}

TEST(Stahlguete, ExtendedListOfApplication734) {
  Anwendung a(734);
  EXPECT_EQ(Get_BSt_Liste_Erweitert(), 1);
  EXPECT_EQ(Get_Stahlguete_Index_Norm(4, 1), 7);   // B550A
  EXPECT_EQ(Get_Stahlguete_Index_Norm(7, 1), 13);
  EXPECT_EQ(Get_Stahlguete_Index_Norm(17, 10), 6);
  EXPECT_EQ(Get_Stahlguete_Position_Norm(13, 1), 7);
  EXPECT_EQ(Get_Stahlguete_Position_Norm(6, 2), 14);
}

TEST(Stahlguete, Application851PositionFourIsFree) {
  Anwendung a(851);
  EXPECT_EQ(Get_Stahlguete_Index_Norm(4, 1), 13);
}

// Every steel of a list converts back to its own position (the lists of
// codes 1, 2, 10 without the extended set).
TEST(Stahlguete, PositionRoundTrip) {
  const StahlFall faelle[] = {{1, 0, 0}, {1, 2, 3}, {1, 4, 13}, {2, 4, 3}, {2, 5, 4},
                              {2, 7, 13}, {2, 9, 6}, {10, 7, 11}, {10, 8, 12}, {10, 12, 6}};
  for (const StahlFall& f : faelle)
    EXPECT_EQ(Get_Stahlguete_Position_Norm(f.index, f.code), f.position)
        << "code " << f.code << " index " << f.index;
  EXPECT_EQ(Get_Stahlguete_Position_Norm(1, 5), -1);
  EXPECT_EQ(Get_Stahlguete_Position_Norm(7, 5), 0);
  EXPECT_EQ(Get_Stahlguete_Position_Norm(5, 0), 2);
}

// EN 1991-1-1 Table A.1: normal concrete 24 kN/m³ + 1 reinforced;
// lightweight ρ = 1600 kg/m³ → 16 + 1 = 17 kN/m³.
TEST(Beton, UnitWeight) {
  EXPECT_DOUBLE_EQ(Get_Beton_Wichte(0, 1, 1600.0), 17.0);
  EXPECT_DOUBLE_EQ(Get_Beton_Wichte(0, 0, 1600.0), 25.0);
  EXPECT_DOUBLE_EQ(Get_Beton_Wichte(1, 0, 2200.0), 24.0);
}

TEST(Stahl, Properties) {
  EXPECT_DOUBLE_EQ(Get_BSt_fyk(4), 500.0);
  EXPECT_DOUBLE_EQ(Get_BSt_Es(0), 210000.0);
  EXPECT_DOUBLE_EQ(Get_BSt_Es(5), 60000.0);
  EXPECT_DOUBLE_EQ(Get_BSt_fyk(13), 0.0);
  EXPECT_DOUBLE_EQ(Get_BSt_fyk(-1), 0.0);
  EXPECT_DOUBLE_EQ(Get_BSt_Duktil(13), 0.0);
  EXPECT_DOUBLE_EQ(Get_BSt_Duktil(4), 1.0);
  EXPECT_DOUBLE_EQ(Get_BSt_Duktil(10), 1.0);
  EXPECT_DOUBLE_EQ(Get_BSt_Duktil(3), 0.0);
  double eps = -1;
  EXPECT_DOUBLE_EQ(Get_BSt_ftk(4, 500.0, &eps), 540.0);  // k = 1.08
  EXPECT_DOUBLE_EQ(eps, 50.0);
  EXPECT_DOUBLE_EQ(Get_BSt_ftk(3, 500.0, &eps), 525.0);  // k = 1.05
  EXPECT_DOUBLE_EQ(eps, 25.0);
  EXPECT_DOUBLE_EQ(Get_BSt_ftk(1, 400.0, &eps), 400.0);
  EXPECT_DOUBLE_EQ(eps, 5.0);
  eps = -1;
  EXPECT_DOUBLE_EQ(Get_BSt_ftk(13, 480.0, &eps), 480.0);
  EXPECT_DOUBLE_EQ(eps, -1);  // nothing written for the free steel
}

TEST(Beton, NamesAndCubeStrength) {
  EXPECT_STREQ(Get_Beton_Gueten_Name(8), " C25/30");
  EXPECT_STREQ(Get_Beton_Gueten_Name(24), " Ö-C30/37");
  EXPECT_STREQ(Get_Beton_Gueten_Name(30), " frei");
  EXPECT_STREQ(Get_Beton_Gueten_Name(31), "");
  EXPECT_STREQ(Get_Stahl_Gueten_Name(6), " Gitterträger");
  EXPECT_DOUBLE_EQ(Get_Beton_fck_cube(8, 0), 30.0);
  EXPECT_DOUBLE_EQ(Get_Beton_fck_cube(8, 1), 28.0);
}

}  // namespace
}  // namespace kuvo
