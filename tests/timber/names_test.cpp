// Names of materials, grades and fastener types; γ_M and k_c,90.
#include <string>

#include "tests/timber/timber_fixture.h"
#include "timber/holzgueten.h"

namespace kuvo::timber::testing {
namespace {

using Names = TimberTest;

// Each row gives a rule set, a type, a grade index and the exact text, trailing blanks included.
// Hardwood grade 6 depends on the code: with EC it is D60, under DIN it lies past the list and
// only "Laubholz" is left. The type 0x100 + 4 is 260 and is read as type 4 (260 - 256), so grade 2
// gives "OSB 4".
TEST_F(Names, MaterialNames) {
  struct Case { bool ec; int typ, guete; const char* name; } cases[] = {
      {true, 0, 5, "Nadelvollholz C24"},       {false, 0, 5, "Nadelvollholz C24"},
      {true, 1, 6, "Laubholz D60"},            {false, 1, 6, "Laubholz"},
      {false, 0, 12, "Nadelvollholz"},         {false, 4, 1, "OSB 3"},
      {false, 4, -1, "OSB"},                   {false, 5, -1, "Gipskarton "},
      {false, 12, 0, "Stahlblech S235 (St37)"}, {false, 12, 2, "Stahlblech S355 (St52)"},
      {false, 12, -3, "Stahlblech "},          {false, 17, 0, "Baubuche GL75 GL75 flachkant"},
      {false, 13, 0, "nicht definiertes Material"}, {false, 15, 3, "ohne"},
      {false, 14, 0, "frei "},                 {false, 19, 1, "Steico LVL X t¾24"},
      {false, -11, 0, "Steico GLVL R"},        {false, -13, 20, "Steico Joist SJ LVL,HB 45/160"},
      {false, -12, 8, "Steico Wall "},         {false, 16, 50, "Aluminiumblech 8011A H26"},
      {false, 3, 0, "Brettschichtholz DIN GL24h (BS11)"}, {false, 2, 14, "Brettschichtholz EC"},
      {false, 0x100 + 4, 2, "OSB 4"},          {false, 9, 1, "Fermacell 12,5 mm"}};
  for (const Case& c : cases) {
    // The rows mix both codes, so the rule set is chosen again before every call; otherwise a row
    // would run under the code left by the row before it.
    if (c.ec) EC(); else DIN();
    EXPECT_EQ(Get_Material_Name(regeln, c.typ, c.guete), c.name) << c.typ << "/" << c.guete;
  }
}

// Mend: a grade outside a list gives the type prefix (never past the list).
TEST_F(Names, GradeOutsideListGivesPrefix) {
  // Grade 3 comes directly after grade 2, which still gives "OSB 4". This prefix has no trailing
  // blank, unlike the three below, and the comparison is exact.
  EXPECT_EQ(Get_Material_Name(regeln, HMT_OSB, 3), "OSB");
  EXPECT_EQ(Get_Material_Name(regeln, HMT_Sperrholz, 6), "Sperrholz ");
  EXPECT_EQ(Get_Material_Name(regeln, HMT_Steico_LVL, 3), "Steico LVL ");
  EXPECT_EQ(Get_Material_Name(regeln, HMT_Fermacell, 99), "Fermacell ");
}

TEST_F(Names, GradeNames) {
  EC();
  EXPECT_EQ(Get_Material_Guetename(regeln, 0, 5), "C24");
  EXPECT_EQ(Get_Material_Guetename(regeln, 2, 4), "GL28h");
  EXPECT_EQ(Get_Material_Guetename(regeln, 6, 3), "F40/30");
  EXPECT_EQ(Get_Material_Guetename(regeln, 12, 0), "S235JR (St37-2)");
  EXPECT_EQ(Get_Material_Guetename(regeln, 15, 7), "--- ");
  EXPECT_EQ(Get_Material_Guetename(regeln, 14, 0), "frei ");
  // Types 16 and -13 have names in Get_Material_Name, but for grade 0 this function gives the
  // undefined text, so the two functions do not cover the same types.
  EXPECT_EQ(Get_Material_Guetename(regeln, 16, 0), "nicht definiertes Material");
  EXPECT_EQ(Get_Material_Guetename(regeln, -13, 0), "nicht definiertes Material");
  EXPECT_EQ(Get_Material_Guetename(regeln, 1, 7), "D70");
  // Mend: outside the range "nicht definiertes Material", not the text of
  // the previous call.
  EXPECT_EQ(Get_Material_Guetename(regeln, 0, 5), "C24");
  // The valid call just before is needed as setup: it leaves "C24" as the text a stale result
  // would show.
  EXPECT_EQ(Get_Material_Guetename(regeln, 0, 12), "nicht definiertes Material");
  DIN();
  // The same pair (1, 7) gave "D70" under EC a few lines above; the DIN hardwood list has six
  // entries, so its last index is 5.
  EXPECT_EQ(Get_Material_Guetename(regeln, 1, 7), "nicht definiertes Material");
  EXPECT_EQ(Get_Material_Guetename(regeln, 4, 3), "nicht definiertes Material");
}

TEST_F(Names, FastenerTypeNames) {
  // The pointer is kept and compared again after two more calls. Callers may hold several names at
  // once, which a single buffer rewritten by each call would break.
  const char* name14 = Get_VM_Typname(14, 0);
  EXPECT_STREQ(name14, "ASSY-plus VG Zylinderkopf");
  EXPECT_STREQ(Get_VM_Typname(43, 0), "ASSY benutzerdefiniert");
  EXPECT_STREQ(Get_VM_Typname(44, 1), "SPAX benutzerdefiniert");
  EXPECT_STREQ(name14, "ASSY-plus VG Zylinderkopf");
  // The second argument picks between two names of the same type: type 5 is "Holzschraube" with 1
  // and "Schraube 2A" with 0.
  EXPECT_STREQ(Get_VM_Typname(5, 1), "Holzschraube");
  EXPECT_STREQ(Get_VM_Typname(5, 0), "Schraube 2A");
  EXPECT_STREQ(Get_VM_Typname(40, 1), "Sondernagel");
  EXPECT_STREQ(Get_VM_Typname(33, 1), "Scheibendübel C11/C10");
  EXPECT_STREQ(Get_VM_Typname(27, 1), "Scheibendübel C5");
  // Negative does not mean undefined: -2 still has a name of its own, while -3 has none.
  EXPECT_STREQ(Get_VM_Typname(-2, 0), "ohne Verbund");
  EXPECT_STREQ(Get_VM_Typname(47, 0), "nicht definiert");
  EXPECT_STREQ(Get_VM_Typname(-3, 1), "nicht definiert");
}

TEST_F(Names, FermacellThickness) {
  EXPECT_DOUBLE_EQ(Get_Fermacell_Dicke(1), 12.5);
  EXPECT_DOUBLE_EQ(Get_Fermacell_Dicke(4), 25.0);
  // An index outside the boards gives a thickness of 0.0 and no other error signal, so a caller
  // has to test for zero before using it.
  EXPECT_DOUBLE_EQ(Get_Fermacell_Dicke(5), 0.0);
  EXPECT_DOUBLE_EQ(Get_Fermacell_Dicke(-1), 0.0);
}

// γ_M: DIN 1052 1.3 / 1.0 accidental for every material; EC from the block.
TEST_F(Names, GammaM) {
  // No rule set is chosen before this loop; it relies on the fixture starting with DIN.
  for (signed char typ : {12, 16, 0}) {
    EXPECT_DOUBLE_EQ(Get_gammaM_Material(regeln, typ, 0, 0), 1.3);
    EXPECT_DOUBLE_EQ(Get_gammaM_Material(regeln, typ, 0, 1), 1.0);
  }
  EC();
  // The five factors get five different values, so a result shows which field of the block was
  // read.
  ec5.GammaM_Aussergewoehnlich = 1.05;
  ec5.GammaM_BSH = 1.25;
  ec5.GammaM_LVL_Sperrholz_OSB = 1.2;
  ec5.GammaM_Weiche_Faserplatte = 1.35;
  ec5.GammaM_Stahl_Verbindungen = 1.1;
  // The last argument 1 marks the accidental case and wins over the material: steel gives 1.05
  // here, but its own 1.1 with 0.
  EXPECT_DOUBLE_EQ(Get_gammaM_Material(regeln, 12, 0, 1), 1.05);
  EXPECT_DOUBLE_EQ(Get_gammaM_Material(regeln, 12, 0, 0), 1.1);
  // Baubuche (17) and Steico LVL (19) take GammaM_BSH, 1.25, and not the 1.2 of
  // GammaM_LVL_Sperrholz_OSB. The cast to int makes the failure message print a number, since a
  // signed char would be streamed as a character.
  for (signed char typ : {-13, -12, -11, 2, 3, 10, 11, 17, 18, 19})
    EXPECT_DOUBLE_EQ(Get_gammaM_Material(regeln, typ, 0, 0), 1.25) << int(typ);
  EXPECT_DOUBLE_EQ(Get_gammaM_Material(regeln, 6, 0, 0), 1.2);
  EXPECT_DOUBLE_EQ(Get_gammaM_Material(regeln, 8, 2, 0), 1.35);
  EXPECT_DOUBLE_EQ(Get_gammaM_Material(regeln, 16, 0, 0), 1.10);  // EN 1999-1-1 γ_M1
  EXPECT_DOUBLE_EQ(Get_Holz_Aluminium_Block()->gamma_M2, 1.25);
  EXPECT_DOUBLE_EQ(Get_gammaM_Material(regeln, 20, 0, 0), 1.3);
  // These types have no factor and give 0.0, which must not be used as a divisor.
  for (signed char typ : {-10, 13, 14, 15, 21})
    EXPECT_DOUBLE_EQ(Get_gammaM_Material(regeln, typ, 0, 0), 0.0) << int(typ);
}

TEST_F(Names, Kc90) {
  // The pairs sit on both sides of a limit. For softwood, 300/150 has l1 equal to 2h and still
  // earns 1.25, while at 300/151 2h is 302 and the factor drops to 1.0. For type 19 the height
  // counts as well: 80 gives 1.0 although l1 is 300, and 79 gives 1.25.
  struct Case { int typ; double l1, h, kc; } cases[] = {
      {0, 300, 150, 1.25}, {0, 300, 151, 1.0}, {2, 300, 150, 1.5}, {3, 300, 151, 1.0},
      {19, 300, 80, 1.0},  {19, 300, 79, 1.25}, {19, 100, 79, 1.0}, {11, 10, 44.9, 1.4},
      {10, 1000, 45, 1.0}, {4, 1000, 10, 1.0},  {1, 1000, 10, 1.0}, {-11, 1000, 10, 1.0},
      {17, 1000, 10, 1.0}};
  for (const Case& c : cases)
    EXPECT_DOUBLE_EQ(Get_kc90(c.typ, c.l1, c.h), c.kc) << c.typ << " " << c.l1 << " " << c.h;
}

}  // namespace
}  // namespace kuvo::timber::testing
