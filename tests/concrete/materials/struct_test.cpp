// The material structure: making and copying, the normalisation, the fill
// from grade indices and laws, and the design-level switch.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "codes/codenames.h"
#include "codes/ec2.h"
#include "concrete/materials/stbmat.h"

namespace kuvo {
namespace {

class Material : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(Make_StahlBeton_Struct(&s, 1, 2), 0); }
  void TearDown() override {
    Reset_Nachweis_Niveau_Polynom(&s, kopie);
    Free_StahlBeton_Struct(&s);
  }
  // DIN 1045-1 (law variant 1) with C30/37 and B500A, B500B.
  void DIN(int beton = 9) {
    s.Norm_Neu = 1;
    s.gamma_c = 1.5;
    s.gamma_s = 1.15;
    s.Beton[0].Guete = beton;
    s.Beton[0].Rohdichte = 2200.0;
    s.Stahl[0].Guete = 3;
    s.Stahl[1].Guete = 4;
  }
  StahlBeton_Struct s;
  StahlBeton_Niveau_Kopie kopie;  // what the design-level switch saved
};

TEST_F(Material, MakeFreeClear) {
  EXPECT_EQ(s.Anzahl_Beton, 1);
  EXPECT_EQ(s.Anzahl_Stahl, 2);
  ASSERT_NE(s.NAD_EC2, nullptr);
  EXPECT_DOUBLE_EQ(s.NAD_EC2->alpha_cc, 0.85);  // filled for DIN 1045-1
  EXPECT_EQ(Make_StahlBeton_Struct(nullptr, 1, 1), 1);
  StahlBeton_Struct t;
  ASSERT_EQ(Make_StahlBeton_Struct(&t, 2, 1), 0);
  Free_StahlBeton_Struct(&t);
  EXPECT_EQ(t.Beton, nullptr);
  EXPECT_EQ(t.NAD_EC2, nullptr);
  EXPECT_EQ(t.Anzahl_Beton, 2);  // the counts stay
  Free_StahlBeton_Struct(&t);    // twice is harmless
}

TEST_F(Material, CopyIsDeep) {
  DIN();
  ASSERT_EQ(Calc_StahlBeton_Materialdaten(&s, 0), 0);
  s.NAD_EC2->gamma_c[0] = 1.4;
  StahlBeton_Struct t;
  Copy_StahlBeton_Struct(&s, &t);
  ASSERT_NE(t.Beton, nullptr);
  EXPECT_NE(t.Beton, s.Beton);
  EXPECT_NE(t.NAD_EC2, s.NAD_EC2);
  EXPECT_EQ(t.Anzahl_Stahl, 2);
  EXPECT_STREQ(t.Beton[0].Name, " C30/37");
  EXPECT_DOUBLE_EQ(t.Stahl[1].fyk, 500.0);
  EXPECT_DOUBLE_EQ(t.NAD_EC2->gamma_c[0], 1.4);
  EXPECT_DOUBLE_EQ(t.gamma_s, 1.15);
  Free_StahlBeton_Struct(&t);
}

// The annex block is copied into the material only when it differs; every
// edit of the annex between two calculations reaches the material.
// C30/37 under EC 2, γc = 1.5, αcc taken from the annex (0 in the record):
//   αcc 1.0 → fcd = 1.0·30/1.5 = 20.0; αcc 0.85 → fcd = 0.85·30/1.5 = 17.0.
TEST_F(Material, AnnexEditsReachTheMaterial) {
  DIN();
  s.EC2_NA = 1;
  NAD_EC2_Params annex;
  annex.alpha_cc = 1.0;
  auto rechne = [&] {
    s.Beton[0].alpha_cc = 0.0;  // as the design fill hands it
    EXPECT_EQ(Calc_StahlBeton_Materialdaten(&s, &annex), 0);
  };
  rechne();
  EXPECT_DOUBLE_EQ(s.Beton[0].fcd, 20.0);
  rechne();  // the same annex again
  EXPECT_DOUBLE_EQ(s.Beton[0].fcd, 20.0);
  annex.alpha_cc = 0.85;
  rechne();
  EXPECT_DOUBLE_EQ(s.NAD_EC2->alpha_cc, 0.85);
  EXPECT_DOUBLE_EQ(s.Beton[0].fcd, 17.0);
  annex.Expo_Name[1] = "X0*";
  rechne();
  EXPECT_EQ(s.NAD_EC2->Expo_Name[1], "X0*");
  annex.Variant = 1;
  rechne();
  EXPECT_EQ(s.NAD_EC2->Variant, 1);
  annex.Reserve_Int = 7;  // the last field
  rechne();
  EXPECT_EQ(s.NAD_EC2->Reserve_Int, 7);
  annex.Reserve1 = 3.0;  // kept by the copy
  rechne();
  EXPECT_DOUBLE_EQ(s.NAD_EC2->Reserve1, 0.0);
  EXPECT_DOUBLE_EQ(s.Beton[0].fcd, 17.0);
}

// DIN 1045 (7.88): C35/45 (12) becomes B25, a ComBAR index 5 BSt 500.
// B25: βWN 25, βR 17.5, E 30 000; εyd fixed 3.0 ‰; x/d 0.
TEST_F(Material, OldCodeResetsGrades) {
  s.Norm_Neu = 0;
  s.EC2_NA = 1;
  s.Beton[0].Guete = 12;
  s.Beton[0].Rohdichte = 1500.0;
  s.Beton[0].Leichtbeton = 1;
  s.Stahl[0].Guete = 5;
  s.Stahl[1].Guete = 2;
  EXPECT_EQ(Calc_StahlBeton_Materialdaten(&s, 0), 0);
  EXPECT_EQ(s.EC2_NA, 0);
  EXPECT_DOUBLE_EQ(s.gamma_c, 1.0);
  const StahlBeton_Beton& b = s.Beton[0];
  EXPECT_EQ(b.Guete, 1);
  EXPECT_DOUBLE_EQ(b.Rohdichte, 2200.0);
  EXPECT_EQ(b.Leichtbeton, 0);
  EXPECT_DOUBLE_EQ(b.alpha_cc, 1.0);
  EXPECT_DOUBLE_EQ(b.fck, 25.0);
  EXPECT_DOUBLE_EQ(b.fcd, 17.5);
  EXPECT_DOUBLE_EQ(b.Ecm, 30000.0);
  EXPECT_DOUBLE_EQ(b.fcm, 30.0);
  EXPECT_NEAR(b.fctm, 0.25 * std::pow(25.0, 2.0 / 3.0), 1e-12);
  EXPECT_STREQ(b.Name, " B25");
  EXPECT_EQ(s.Stahl[0].Guete, 2);
  EXPECT_DOUBLE_EQ(s.Stahl[0].eps_yd, 3.0);
  EXPECT_DOUBLE_EQ(s.xd_Grenze, 0.0);
}

TEST_F(Material, OenormMapsGrades) {
  s.Norm_Neu = 1;
  s.Oenorm = 1;
  s.Beton[0].Guete = 15;  // C60/75
  s.Stahl[0].Guete = 13;
  s.Stahl[1].Guete = 14;
  Check_StahlBeton_Struct(&s);
  EXPECT_EQ(s.Beton[0].Guete, 29);  // Ö-B60
  EXPECT_DOUBLE_EQ(s.Beton[0].alpha_cc, 1.0);
  EXPECT_EQ(s.Stahl[0].Guete, 13);
  EXPECT_EQ(s.Stahl[1].Guete, 12);  // Ö-BSt 600
  s.Stahl[0].Guete = 6;
  s.Beton[0].Guete = 40;
  Check_StahlBeton_Struct(&s);
  EXPECT_EQ(s.Stahl[0].Guete, 11);  // lattice girder → Ö-BSt 550
  EXPECT_EQ(s.Beton[0].Guete, 22);  // Ö-B25
}

TEST_F(Material, DensityLimits) {
  struct Fall {
    double rho;
    int leicht;
    double rho_neu;
    int leicht_neu;
  };
  const Fall faelle[] = {
      {700.0, 1, 800.0, 1},   {700.0, 0, 800.0, 1},  {2100.0, 0, 2200.0, 0},
      {2100.0, 1, 2000.0, 1}, {2300.0, 1, 2200.0, 0}, {1500.0, 0, 1500.0, 1},
  };
  for (const Fall& f : faelle) {
    s.Norm_Neu = 1;
    s.Beton[0].Guete = 7;
    s.Beton[0].Rohdichte = f.rho;
    s.Beton[0].Leichtbeton = f.leicht;
    Check_StahlBeton_Struct(&s);
    EXPECT_DOUBLE_EQ(s.Beton[0].Rohdichte, f.rho_neu) << f.rho << " " << f.leicht;
    EXPECT_EQ(s.Beton[0].Leichtbeton, f.leicht_neu) << f.rho << " " << f.leicht;
  }
  // The newer editions know no lightweight concrete.
  s.Neue_Ausgabe = 1;
  s.Beton[0].Rohdichte = 1500.0;
  Check_StahlBeton_Struct(&s);
  EXPECT_DOUBLE_EQ(s.Beton[0].Rohdichte, 2200.0);
  EXPECT_EQ(Get_Norm_Ausgabe(), 0);
  Set_Norm_Ausgabe(1);
}

// x/d = 0.45, εcu2 = −3.5 ‰: εyd = (1 − 1/0.45)·(−3.5) = 1.2222·3.5 = 4.278 ‰
// for every steel whose εuk allows it (B500A 25 ‰, B500B 50 ‰).
TEST_F(Material, YieldStrainFromLimitDepth) {
  DIN();
  s.xd_Grenze = 0.45;
  EXPECT_EQ(Calc_StahlBeton_Materialdaten(&s, 0), 0);
  EXPECT_NEAR(s.Stahl[0].eps_yd, 4.278, 0.0005);
  EXPECT_NEAR(s.Stahl[1].eps_yd, 4.278, 0.0005);
  EXPECT_DOUBLE_EQ(s.xd_Grenze, 0.45);
}

// x/d = 0: εyd = fyd/Es = 1000·(500/1.15)/200 000 = 2.174 ‰; then
// x/d = 3.5/(2.174 + 3.5) = 0.617. C30/37 after DIN 1045-1: αcc 0.85,
// fcd = 0.85·30/1.5 = 17.0; B500A ftk = 1.05·500 = 525, ftd = 456.5.
TEST_F(Material, YieldStrainFromDesignStrength) {
  DIN();
  EXPECT_EQ(Calc_StahlBeton_Materialdaten(&s, 0), 0);
  const StahlBeton_Stahl& t = s.Stahl[0];
  EXPECT_NEAR(t.eps_yd, 2.174, 0.0005);
  EXPECT_NEAR(s.xd_Grenze, 0.617, 0.0005);
  EXPECT_NEAR(t.fyd, 434.78, 0.005);
  EXPECT_DOUBLE_EQ(t.ftk, 525.0);
  EXPECT_NEAR(t.ftd, 456.52, 0.005);
  EXPECT_DOUBLE_EQ(t.eps_uk, 25.0);
  EXPECT_STREQ(t.Name, " B500A    ");
  const StahlBeton_Beton& b = s.Beton[0];
  EXPECT_DOUBLE_EQ(b.alpha_cc, 0.85);
  EXPECT_DOUBLE_EQ(b.fcd, 17.0);
  EXPECT_DOUBLE_EQ(b.fcm, 38.0);
  EXPECT_NEAR(b.fctk_005, 0.7 * 0.3 * std::pow(30.0, 2.0 / 3.0), 1e-12);
  EXPECT_DOUBLE_EQ(b.eta1, 1.0);
}

// Glass-fibre bar: γs 2.0 and situation 2; εuk = εyd = 1000·(580/2)/60 000 = 4.833 ‰.
TEST_F(Material, GlassFibreBar) {
  DIN();
  s.Stahl[0].Guete = 5;
  EXPECT_EQ(Calc_StahlBeton_Materialdaten(&s, 0), 0);
  EXPECT_DOUBLE_EQ(s.gamma_s, 2.0);
  EXPECT_EQ(s.Bemessungssituation, 2);
  EXPECT_NEAR(s.Stahl[0].eps_uk, 4.8333, 0.0001);
  EXPECT_DOUBLE_EQ(s.Stahl[0].eps_yd, s.Stahl[0].eps_uk);
}

// x/d = 0.3 asks εyd = (1/0.3 − 1)·3.5 = 8.167 ‰ of the glass-fibre bar whose
// εuk is 4.833 ‰: lowered by more than 0.001 → answer 1.
TEST_F(Material, LimitStrainLoweredIsReported) {
  DIN();
  s.Stahl[0].Guete = 5;
  s.xd_Grenze = 0.3;
  EXPECT_EQ(Calc_StahlBeton_Materialdaten(&s, 0), 1);
  EXPECT_NEAR(s.Stahl[0].eps_yd, 4.8333, 0.0001);
}

// A free grade entered without strains and a free steel without strength:
// x/d would be 0/0. Answer 1, every value finite.
TEST_F(Material, FreeGradeWithoutStrainsIsFaultyNotNaN) {
  DIN(kBeton_Frei);
  s.Stahl[0].Guete = kStahl_Frei;
  s.Stahl[1].Guete = kStahl_Frei;
  Set_StahlBeton_Werte(&s, 0, 0, 30.0, 25.5, 0.0, 0.0, 2.0, 30000.0, 2.9);
  Set_StahlBeton_Werte(&s, 1, 0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0);
  EXPECT_EQ(Calc_StahlBeton_Materialdaten(&s, 0), 1);
  EXPECT_TRUE(std::isfinite(s.xd_Grenze));
  EXPECT_TRUE(std::isfinite(s.Stahl[0].eps_yd));
  EXPECT_DOUBLE_EQ(s.Stahl[0].Es, 200000.0);
  EXPECT_STREQ(s.Beton[0].Name, " frei");
  EXPECT_DOUBLE_EQ(s.Beton[0].alpha_cc, 0.85);  // 25.5/30
}

TEST_F(Material, SetValuesWithoutStrengthStoresNoAlpha) {
  Set_StahlBeton_Werte(&s, 0, 0, 0.0, 25.5, -2.0, -3.5, 2.0, 30000.0, 2.9);
  EXPECT_DOUBLE_EQ(s.Beton[0].alpha_cc, 0.0);
  Set_StahlBeton_Werte(&s, 0, 0, -20.0, 17.0, -2.0, -3.5, 2.0, 30000.0, 2.9);
  EXPECT_DOUBLE_EQ(s.Beton[0].alpha_cc, 0.0);
  Set_StahlBeton_Werte(&s, 1, 1, 550.0, 594.0, 9.9, 50.0, 200000.0, 0, 0);
  EXPECT_DOUBLE_EQ(s.Stahl[1].fyk_Rechen, 550.0);
  EXPECT_DOUBLE_EQ(s.Stahl[1].eps_uk, 50.0);
  Set_StahlBeton_Werte(&s, 1, 5, 1, 1, 1, 1, 1, 1, 1);  // no such entry: nothing
}

// Nonlinear level (DIN 1045-1 8.5.1): γR = 1.3 in the persistent situation;
// rc = 1.3/1.5, rs = 1.3/1.15: fck 30 → 26.0, fyk,R = 500·1.3/1.15 = 565.2,
// fyd = 565.2/1.3 = 434.8 (unchanged).
TEST_F(Material, NonlinearLevel) {
  DIN();
  s.Niveau_Polynom = 1;
  Calc_StahlBeton_Materialdaten(&s, 0);
  EXPECT_DOUBLE_EQ(s.gamma_c, 1.3);
  EXPECT_DOUBLE_EQ(s.gamma_s, 1.3);
  EXPECT_NEAR(s.Beton[0].fck, 26.0, 1e-12);
  EXPECT_NEAR(s.Stahl[0].fyk_Rechen, 565.22, 0.005);
  EXPECT_NEAR(s.Stahl[0].fyd, 434.78, 0.005);
  EXPECT_DOUBLE_EQ(s.Stahl[0].fyk, 500.0);
}

TEST_F(Material, DesignLevelSwitchRestores) {
  EXPECT_EQ(Reset_Nachweis_Niveau_Polynom(&s, kopie), 0);
  DIN();
  Calc_StahlBeton_Materialdaten(&s, 0);
  const StahlBeton_Beton vorher = s.Beton[0];
  const StahlBeton_Stahl stahl_vorher = s.Stahl[0];
  // Law kind 2: linear-elastic up to fcd with E = Ecm/γc.
  s.Arbeitslinie = 2;
  ASSERT_EQ(Set_Nachweis_Niveau_Polynom(&s, 1.5, 1.15, 0, kopie), 1);
  const StahlBeton_Beton& b = s.Beton[0];
  EXPECT_EQ(b.Guete, kBeton_Frei);
  EXPECT_DOUBLE_EQ(b.fcd, 17.0);
  EXPECT_NEAR(b.Ecm, vorher.Ecm / 1.5, 1e-9);
  EXPECT_NEAR(b.eps_c2, -1000.0 * 17.0 / b.Ecm, 1e-9);
  EXPECT_DOUBLE_EQ(b.eps_cu2, -3.5);
  EXPECT_DOUBLE_EQ(b.n_Exponent, 1.0);
  EXPECT_EQ(Reset_Nachweis_Niveau_Polynom(&s, kopie), 1);
  EXPECT_EQ(s.Beton[0].Guete, 9);
  EXPECT_DOUBLE_EQ(s.Beton[0].Ecm, vorher.Ecm);
  EXPECT_DOUBLE_EQ(s.Beton[0].eps_c2, vorher.eps_c2);
  EXPECT_NEAR(s.Stahl[0].eps_yd, stahl_vorher.eps_yd, 1e-9);
  EXPECT_EQ(Reset_Nachweis_Niveau_Polynom(&s, kopie), 0);
}

// Mode 1 under EC 2: the serviceability pair of the annex (1.0) and αcc 1.0;
// creep φ = 1.5 stretches the strains by 2.5 and softens the modulus.
TEST_F(Material, DesignLevelMeanValuesWithCreep) {
  DIN();
  s.EC2_NA = 1;
  Calc_StahlBeton_Materialdaten(&s, 0);
  s.Arbeitslinie = 0;
  s.Beton[0].phi_Kriechzahl = 1.5;
  s.Beton[0].eps_cs = -0.4;
  const double ecm = s.Beton[0].Ecm;
  ASSERT_EQ(Set_Nachweis_Niveau_Polynom(&s, 1.5, 1.15, 1, kopie), 1);
  EXPECT_DOUBLE_EQ(s.gamma_c, 1.0);
  EXPECT_DOUBLE_EQ(s.gamma_s, 1.0);
  EXPECT_DOUBLE_EQ(s.Beton[0].fcd, 30.0);
  EXPECT_NEAR(s.Beton[0].Ecm, ecm / 2.5, 1e-9);
  EXPECT_DOUBLE_EQ(s.Beton[0].eps_c2, -2.0 * 2.5);
  EXPECT_DOUBLE_EQ(s.Beton[0].Schwinddehnung, 0.4);
  EXPECT_DOUBLE_EQ(s.Stahl[0].fyd, 500.0);
}

// Nonlinear law (kind 1) after EN 1992-1-1 3.1.5 on C25/30 (EC 2):
// fcd = fcm/γc = 33/1.5 = 22; k = 1.05·Ecm·|εc1|/fcm is unchanged by γc.
TEST_F(Material, DesignLevelNonlinearLaw) {
  DIN(8);
  s.EC2_NA = 1;
  Calc_StahlBeton_Materialdaten(&s, 0);
  s.Arbeitslinie = 1;
  ASSERT_EQ(Set_Nachweis_Niveau_Polynom(&s, 1.5, 1.15, 0, kopie), 1);
  EXPECT_DOUBLE_EQ(s.Beton[0].fcd, 22.0);
  EXPECT_EQ(s.Beton[0].Nichtlinear, 1);
  EXPECT_NEAR(s.Beton[0].eps_c2, -2.069, 0.0005);
  EXPECT_NEAR(s.Beton[0].n_Exponent, 1.05 * 31476.1 * 0.0020694 / 33.0, 0.001);
}

}  // namespace
}  // namespace kuvo
