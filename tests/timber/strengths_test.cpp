// Strengths of the timber material library, worked by hand from the grade
// tables and the board tables (values in N/mm², returned × 1000 as kN/m²).
#include <cmath>

#include "tests/timber/timber_fixture.h"
#include "timber/holzgueten.h"

namespace kuvo::timber::testing {
namespace {

// Runs the strength lookup on hand-worked cases and compares what it writes through its output
// pointers with the expected numbers. A test picks the rule set with EC() or DIN() where the mode
// matters, makes a fresh Out and passes type, grade, service class, kind of stress and section
// through Call. The fields of Out start at kUnset, so a comparison with kUnset proves that the
// lookup left that output alone. Mode and annex settings live in the fixture and have to be set
// before the call they are meant for.
constexpr double kUnset = -77.0;  // caller's preset, must survive unwritten outputs

// Use a new object for each call. The lookup leaves some outputs untouched, so a reused object
// would still show the numbers of the previous case. No expected strength is negative, so -77
// can't be taken for a result.
struct Out {
  double fm = kUnset, ft = kUnset, fc = kUnset, fv = kUnset, fc90 = kUnset, kh = kUnset;
  // With with_kh false the lookup gets a null pointer in place of the address of kh, as from a
  // caller who doesn't want the factor; kh then stays at kUnset.
  int Call(const Holz_Regeln& regeln, int typ, int guete, int nkl, int art, double d1, double d2, bool with_kh = true) {
    // The six outputs are told apart by position alone. All are pointers to double, so two swapped
    // arguments would still compile and mix up the strengths.
    return Get_Material_Festigkeit(regeln, typ, guete, nkl, art, d1, d2, &fm, &ft, &fc, &fv, &fc90,
                                   with_kh ? &kh : nullptr);
  }
};

using Strengths = TimberTest;

// C24 (EN 338): fm 24, ft,0 14.5 (EC) / 14 (DIN), fc,0 21, fv 4.0 / 2.0,
// fc,90 2.5. Section 100 × 40: h = max = 100 ≤ 150, so in EC mode
//   k_h = (150/100)^0.2 = 1.5^0.2 = 1.084472
//   fm = 24 · 1.084472 = 26.027 N/mm² → 26027 kN/m²
//   ft = 14.5 · 1.084472 = 15.725 → 15725
// In DIN mode no k_h: fm 24000, ft 14000, fv 2000; kh stays as preset.
TEST_F(Strengths, C24SolidTimberDepthFactorOnlyInEcMode) {
  EC();
  Out o;
  // Grades count from 0, so C24 is index 5. The assertion ends the test on answer 0, because the
  // comparisons below would then only look at presets.
  ASSERT_EQ(o.Call(regeln, HMT_Nadelholz, 5, 1, 6, 100, 40), 1);
  // The hand-worked factor is rounded to six decimals, hence the tolerances: 24000 · 1.084472 =
  // 26027.33 and 14500 · 1.084472 = 15724.84. Compression and shear don't take the factor and are
  // compared exactly.
  EXPECT_NEAR(o.kh, 1.084472, 1e-6);
  EXPECT_NEAR(o.fm, 26027.3, 0.1);
  EXPECT_NEAR(o.ft, 15724.8, 0.1);
  EXPECT_DOUBLE_EQ(o.fc, 21000);
  EXPECT_DOUBLE_EQ(o.fv, 4000);
  EXPECT_DOUBLE_EQ(o.fc90, 2500);
  DIN();
  // With the object from the EC call, kh would still hold 1.084 and the check for an unwritten kh
  // could not work.
  Out d;
  ASSERT_EQ(d.Call(regeln, HMT_Nadelholz, 5, 1, 6, 100, 40), 1);
  EXPECT_DOUBLE_EQ(d.fm, 24000);
  EXPECT_DOUBLE_EQ(d.ft, 14000);
  EXPECT_DOUBLE_EQ(d.fv, 2000);
  EXPECT_DOUBLE_EQ(d.kh, kUnset);
}

// h > 150 leaves k_h; h = 40 gives (150/40)^0.2 = 1.3026 → capped 1.3.
TEST_F(Strengths, SolidTimberDepthFactorLimits) {
  EC();
  Out big;
  big.Call(regeln, HMT_Nadelholz, 5, 1, 6, 200, 80);
  EXPECT_DOUBLE_EQ(big.kh, kUnset);
  EXPECT_DOUBLE_EQ(big.fm, 24000);
  Out small;
  small.Call(regeln, HMT_Nadelholz, 5, 1, 6, 40, 40);
  EXPECT_DOUBLE_EQ(small.kh, 1.3);
  // The cap makes the factor exactly 1.3, so no rounding allowance is needed here.
  EXPECT_DOUBLE_EQ(small.fm, 24000 * 1.3);
  // Kinds other than 6-9 leave ft and fc as the caller set them, and k_h does
  // not scale the caller's ft.
  Out plate;
  // The 40 × 40 section is the one where the factor reaches its cap. If the lookup scaled an ft it
  // had not written, -77 would become -100.1 and the check would fail.
  plate.Call(regeln, HMT_Nadelholz, 5, 1, 0, 40, 40);
  EXPECT_DOUBLE_EQ(plate.ft, kUnset);
  EXPECT_DOUBLE_EQ(plate.fc, kUnset);
}

// Glulam h = 300: EC k_h = (600/300)^0.1 = 2^0.1 = 1.071773; DIN
// 2^0.14 = 1.1019 → 1.1.
TEST_F(Strengths, GlulamDepthFactorBothModes) {
  EC();
  Out e;
  e.Call(regeln, HMT_BSH_EC, 2, 1, 6, 300, 100);
  EXPECT_NEAR(e.kh, 1.071773, 1e-6);
  EXPECT_NEAR(e.fm, 24000 * 1.071773, 0.05);
  DIN();
  Out d;
  d.Call(regeln, HMT_BSH_EC, 2, 1, 6, 300, 100);
  EXPECT_DOUBLE_EQ(d.kh, 1.1);
  EXPECT_DOUBLE_EQ(d.ft, 19200 * 1.1);
  Out deep;
  // At 600 the ratio 600/600 would give a factor of 1, yet kh is expected unwritten: the reference
  // depth itself no longer counts as reduced depth.
  deep.Call(regeln, HMT_BSH_EC, 2, 1, 6, 600, 100);
  EXPECT_DOUBLE_EQ(deep.kh, kUnset);
}

// "GL24c (BS11)": fv,k 2.5 in DIN; in EC mode row 9 gives 2.2; the crack
// option 2 sets 3.5 for every glulam grade.
TEST_F(Strengths, GlulamDinShearByModeAndCrackOption) {
  // Both DIN rows expect 2500, whichever crack option is set, so option 2 raises the shear
  // strength to 3500 in EC mode only.
  struct Case { bool ec; int riss; double fv; } cases[] = {
      {true, 1, 2200}, {true, 2, 3500}, {false, 2, 2500}, {false, 1, 2500}};
  for (const Case& c : cases) {
    // Set for the DIN cases as well, so that they show the option being ignored there and don't
    // depend on what the case before left behind.
    ec5.Riss_Form = c.riss;
    if (c.ec) EC(); else DIN();
    Out o;
    o.Call(regeln, HMT_BSH_DIN, 1, 1, 6, 100, 100);
    EXPECT_DOUBLE_EQ(o.fv, c.fv) << c.ec << " " << c.riss;
  }
}

// Baubuche GL75, kind 7, service class 2: fc = 49.5 · k_c; h = 0:
// k_c = 0.892 → 44.154 N/mm²; h = 600: 0.0009·600 + 0.892 = 1.432 → 1.18.
// Service class 1: fc,0 59.4, fc,90 14.8.
TEST_F(Strengths, GL75AcrossTheGrain) {
  Out o;
  o.Call(regeln, HMT_Baubuche_GL75, 0, 2, 7, 0, 0, false);
  EXPECT_NEAR(o.fc, 44154, 1e-6);
  EXPECT_DOUBLE_EQ(o.ft, 600);
  EXPECT_DOUBLE_EQ(o.fc90, 12300);
  Out h600;
  h600.Call(regeln, HMT_Baubuche_GL75, 1, 2, 7, 600, 100, false);
  EXPECT_NEAR(h600.fc, 49500 * 1.18, 1e-6);
  EXPECT_DOUBLE_EQ(h600.ft, 1500);
  Out n1;
  n1.Call(regeln, HMT_Baubuche_GL75, 0, 1, 6, 0, 0, false);
  EXPECT_DOUBLE_EQ(n1.fc, 59400);
  EXPECT_DOUBLE_EQ(n1.fc90, 14800);
}

// d2 = 700: ln(6/7) = -0.1541507; k_m = exp(-0.01541507) = 0.9847031,
// k_v = exp(0.13 · -0.1541507) = 0.9801598,
// k_t = the same as k_m (max side 700).
TEST_F(Strengths, GL75SizeFactors) {
  Out o;
  o.Call(regeln, HMT_Baubuche_GL75, 0, 2, 6, 100, 700);
  // kh hands back the bending factor k_m only. The shear factor k_v has no output of its own and
  // is checked through fv: 4500 · 0.9801598 = 4410.72.
  EXPECT_NEAR(o.kh, 0.9847031, 1e-7);
  EXPECT_NEAR(o.fm, 75000 * 0.9847031, 0.01);
  EXPECT_NEAR(o.fv, 4500 * 0.9801598, 0.01);
  EXPECT_NEAR(o.ft, 60000 * 0.9847031, 0.01);
  // d2 = 200: (600/200)^0.1 = 1.116 (below the cap 1.2); d2 = 10: cap 1.2.
  Out s;
  // The uncapped factor would be (600/10)^0.1 = 1.506, well over the limit.
  s.Call(regeln, HMT_Baubuche_GL75, 0, 2, 6, 100, 10);
  EXPECT_DOUBLE_EQ(s.kh, 1.2);
}

// LVL sets.
TEST_F(Strengths, LvlSets) {
  Out k6;
  k6.Call(regeln, HMT_Steico_LVL, 2, 1, 6, 0, 0);
  EXPECT_DOUBLE_EQ(k6.ft, 22000);
  EXPECT_DOUBLE_EQ(k6.fm, 32000);
  Out k8;
  k8.Call(regeln, HMT_Steico_LVL, 2, 1, 8, 0, 0);
  EXPECT_DOUBLE_EQ(k8.ft, 21000);
  Out k7;
  // Answer 1 means that type and grade are known, not that every output was written: kind 7 leaves
  // fm and fc90 alone here, and the next type below leaves fm alone although it writes fc90.
  EXPECT_EQ(k7.Call(regeln, HMT_Steico_LVL, 2, 1, 7, 0, 0), 1);
  EXPECT_DOUBLE_EQ(k7.fm, kUnset);
  EXPECT_DOUBLE_EQ(k7.fc90, kUnset);
  Out kerto;
  EXPECT_EQ(kerto.Call(regeln, HMT_Kerto_S, 0, 1, 6, 0, 0), 1);
  EXPECT_DOUBLE_EQ(kerto.fc90, 6000);
  EXPECT_DOUBLE_EQ(kerto.fm, kUnset);
  Out glvl;
  glvl.Call(regeln, HMT_Steico_GLVL, 0, 1, 1, 0, 0);
  EXPECT_DOUBLE_EQ(glvl.fv, 2600);
}

TEST_F(Strengths, BaubuchePanelSets) {
  Out a;
  // Service class 1 is expected at 1.2 times the base values: 57500 · 1.2 = 69000 and 14000 · 1.2
  // = 16800. The two cases below ask for class 2 and expect plain table values.
  a.Call(regeln, HMT_Baubuche, 0, 1, 0, 40, 0);
  EXPECT_DOUBLE_EQ(a.fc, 57500 * 1.2);  // 69 N/mm²
  EXPECT_DOUBLE_EQ(a.fc90, 14000 * 1.2);
  Out gap;
  // For this thickness and kind the shear strength is written while fm keeps its preset, so a
  // caller can't infer one output from another.
  gap.Call(regeln, HMT_Baubuche, 2, 2, 3, 25, 0);
  EXPECT_DOUBLE_EQ(gap.fv, 3800);
  EXPECT_DOUBLE_EQ(gap.fm, kUnset);
  Out thick;
  thick.Call(regeln, HMT_Baubuche, 2, 2, 1, 27, 0);
  EXPECT_DOUBLE_EQ(thick.fm, 75000);
  EXPECT_DOUBLE_EQ(thick.fc90, 22000);
}

// Boards. OSB 3 at t 15 (class 10 < t ≤ 18): kind 0 fm,0 16.4, ft,0 9.4,
// fc,0 15.4, fv plate 1.0, fc90 10; kind 5: fm = ft = ft,90 7.0, fc,90 12.7,
// fv in-plane 6.8.
TEST_F(Strengths, Boards) {
  Out osb;
  osb.Call(regeln, HMT_OSB, 1, 1, 0, 15, 0);
  EXPECT_DOUBLE_EQ(osb.fm, 16400);
  EXPECT_DOUBLE_EQ(osb.ft, 9400);
  EXPECT_DOUBLE_EQ(osb.fc, 15400);
  EXPECT_DOUBLE_EQ(osb.fv, 1000);
  EXPECT_DOUBLE_EQ(osb.fc90, 10000);
  EXPECT_DOUBLE_EQ(osb.kh, kUnset);
  Out osb5;
  osb5.Call(regeln, HMT_OSB, 1, 1, 5, 15, 0);
  EXPECT_DOUBLE_EQ(osb5.fm, 7000);
  EXPECT_DOUBLE_EQ(osb5.ft, 7000);
  EXPECT_DOUBLE_EQ(osb5.fc, 12700);
  EXPECT_DOUBLE_EQ(osb5.fv, 6800);
  // Both thicknesses lie outside the thickness classes. The plate value of fc90 doesn't depend on
  // the class and is still written; fm does and stays unset.
  for (double t : {6.0, 30.0}) {
    Out thin;
    thin.Call(regeln, HMT_OSB, 1, 1, 0, t, 0);
    EXPECT_DOUBLE_EQ(thin.fc90, 10000);
    EXPECT_DOUBLE_EQ(thin.fm, kUnset);
  }
  Out gkf;
  gkf.Call(regeln, HMT_Gipskarton, 1, 1, 5, 12.5, 0);
  EXPECT_DOUBLE_EQ(gkf.fm, 2000);
  EXPECT_DOUBLE_EQ(gkf.ft, 700);
  EXPECT_DOUBLE_EQ(gkf.fc, 4800);
  EXPECT_DOUBLE_EQ(gkf.fv, 1000);
  EXPECT_DOUBLE_EQ(gkf.fc90, 500);
  Out gkb12;
  gkb12.Call(regeln, HMT_Gipskarton, 0, 1, 0, 12.0, 0);
  EXPECT_DOUBLE_EQ(gkb12.fm, 6500);
  Out gkb12s;
  gkb12s.Call(regeln, HMT_Gipskarton, 0, 1, 2, 12.0, 0);
  EXPECT_DOUBLE_EQ(gkb12s.fm, kUnset);
  Out p4;
  // A thickness of 28 belongs to the same class as 32, so fc90 is 8000 and not the 10000 that
  // holds up to 25.
  p4.Call(regeln, HMT_Spanplatte, 0, 1, 4, 28, 0);
  EXPECT_DOUBLE_EQ(p4.fm, 9200);
  EXPECT_DOUBLE_EQ(p4.ft, 6100);
  EXPECT_DOUBLE_EQ(p4.fc, 9000);
  EXPECT_DOUBLE_EQ(p4.fv, 1200);
  EXPECT_DOUBLE_EQ(p4.fc90, 8000);
  for (double t : {6.0, 55.0}) {
    Out none;
    EXPECT_EQ(none.Call(regeln, HMT_Spanplatte, 0, 1, 4, t, 0), 1);
    EXPECT_DOUBLE_EQ(none.fm, kUnset);
  }
  Out fer;
  fer.Call(regeln, HMT_Fermacell, 2, 1, 4, 0, 0);
  EXPECT_DOUBLE_EQ(fer.fm, 4000);
  // Zero is a written value here, unlike fc90 below, which is not written at all. The preset is
  // what keeps the two cases apart.
  EXPECT_DOUBLE_EQ(fer.ft, 0);
  EXPECT_DOUBLE_EQ(fer.fc, 0);
  EXPECT_DOUBLE_EQ(fer.fv, 1700);
  EXPECT_DOUBLE_EQ(fer.fc90, kUnset);
  Out ply3, ply1;
  ply3.Call(regeln, HMT_Sperrholz, 4, 1, 3, 0, 0);
  ply1.Call(regeln, HMT_Sperrholz, 4, 1, 1, 0, 0);
  EXPECT_DOUBLE_EQ(ply3.fc90, 4000);
  EXPECT_DOUBLE_EQ(ply1.fc90, 10000);
  Out hart3, hart8;
  hart3.Call(regeln, HMT_Faserplatte, 0, 1, 0, 3.0, 0);
  hart8.Call(regeln, HMT_Faserplatte, 0, 1, 0, 8.0, 0);
  EXPECT_DOUBLE_EQ(hart3.fm, 32000);
  EXPECT_DOUBLE_EQ(hart8.fm, 32000);
}

// Mend: medium fibreboard over 10 mm, plate shear 0.25 N/mm² (EN 12369-1),
// not 3.25; the in-plane shear stays 4.5.
TEST_F(Strengths, MediumFibreboardThickPlateShear) {
  Out plate, inplane;
  plate.Call(regeln, HMT_Faserplatte, 1, 1, 0, 12, 0);
  inplane.Call(regeln, HMT_Faserplatte, 1, 1, 5, 12, 0);
  EXPECT_DOUBLE_EQ(plate.fv, 250);
  EXPECT_DOUBLE_EQ(inplane.fv, 4500);
}

TEST_F(Strengths, UnknownTypesAndGradesWriteNothing) {
  // The cases cover types without strengths, an unknown code, a negative grade and grades just
  // past the end. Hardwood has six DIN grades, 0 to 5, so 6 is refused; softwood ends at 11.
  struct Case { int typ, guete; bool ec; } cases[] = {
      {HMT_Stahlblech, 0, false}, {HMT_Frei, 0, false}, {HMT_Steico_Joist, 0, false},
      {HMT_Laubholz, 6, false}, {HMT_Nadelholz, 12, true}, {HMT_OSB, -1, true},
      {HMT_Furnierschichtholz, 12, false}, {-5, 0, false}};
  for (const Case& c : cases) {
    if (c.ec) EC(); else DIN();
    Out o;
    EXPECT_EQ(o.Call(regeln, c.typ, c.guete, 1, 6, 100, 100), 0) << c.typ << "/" << c.guete;
    EXPECT_DOUBLE_EQ(o.fm, kUnset);
  }
  EC();
  Out hw;
  // Grade 7 exists in EC mode, whose hardwood table has eight rows. The 200 mm section is over
  // 150, so fm comes back without a depth factor.
  EXPECT_EQ(hw.Call(regeln, HMT_Laubholz, 7, 1, 6, 200, 200), 1);
  EXPECT_DOUBLE_EQ(hw.fm, 70000);
}

TEST_F(Strengths, WerteVM) {
  // The last argument selects one of two values, and the result is returned directly instead of
  // through pointers. A type that has no such value answers 0.0, so a caller must not take 0.0 as
  // a strength to divide by.
  EXPECT_DOUBLE_EQ(Get_Material_Werte_VM(regeln, HMT_Sperrholz, 4, 1, 0), 9000);
  EXPECT_DOUBLE_EQ(Get_Material_Werte_VM(regeln, HMT_Sperrholz, 4, 1, 1), 10000);
  EXPECT_DOUBLE_EQ(Get_Material_Werte_VM(regeln, HMT_Steico_LVL, 0, 1, 0), 7500);
  EXPECT_DOUBLE_EQ(Get_Material_Werte_VM(regeln, HMT_Steico_LVL, 0, 1, 1), 40000);
  EXPECT_DOUBLE_EQ(Get_Material_Werte_VM(regeln, HMT_Gipskarton, 0, 1, 1), 0.0);
  EXPECT_DOUBLE_EQ(Get_Material_Werte_VM(regeln, HMT_Spanplatte, 0, 1, 1), 0.0);
  EXPECT_DOUBLE_EQ(Get_Material_Werte_VM(regeln, HMT_Fermacell, 2, 1, 1), 0.0);
  EXPECT_DOUBLE_EQ(Get_Material_Werte_VM(regeln, HMT_Faserplatte, 0, 1, 1), 12000);
  EXPECT_DOUBLE_EQ(Get_Material_Werte_VM(regeln, HMT_Faserplatte, 1, 1, 1), 8000);
  EXPECT_DOUBLE_EQ(Get_Material_Werte_VM(regeln, HMT_OSB, 2, 1, 1), 10000);
  EXPECT_DOUBLE_EQ(Get_Material_Werte_VM(regeln, HMT_Baubuche_GL75, 0, 1, 1), 14800);
  EXPECT_DOUBLE_EQ(Get_Material_Werte_VM(regeln, HMT_Baubuche, 2, 1, 1), 48000);
  EXPECT_DOUBLE_EQ(Get_Material_Werte_VM(regeln, HMT_BSH_DIN, 0, 1, 1), 2700);
  EXPECT_DOUBLE_EQ(Get_Material_Werte_VM(regeln, HMT_Stahlblech, 0, 1, 1), 0.0);
  EXPECT_DOUBLE_EQ(Get_Material_Werte_VM(regeln, HMT_Kerto_Q, 1, 1, 1), 9000);
}

}  // namespace
}  // namespace kuvo::timber::testing
