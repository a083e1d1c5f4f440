// Masonry material library: unit weights, partial factors, strengths,
// moduli, creep, basement-wall minimum load and the material record.
#include "masonry/mwkmat.h"

#include <gtest/gtest.h>

#include <cmath>

#include "codes/nad.h"

#include "masonry_fixture.h"

namespace kuvo {
namespace {

using test::MasonryTest;

TEST_F(MasonryTest, UnitWeightByDensityClassAndMortar) {
  Use_DIN();
  struct Case { int rohdichte, moertel; double wichte; } cases[] = {
      {8, Mwk_MG_DM, 15.0},   // 1.4 with thin-bed mortar: 16 - 1
      {9, Mwk_MG_DM, 16.0},   // 1.6 with thin-bed mortar: no reduction
      {8, Mwk_MG_IIa, 16.0},  // 1.4 with general-purpose mortar
      {0, Mwk_MG_LM21, 5.0},  // 0.4 with lightweight mortar: 6 - 1
      {13, Mwk_MG_III, 24.0},
      {14, Mwk_MG_III, 0.0},  // outside the table
      {-1, Mwk_MG_III, 0.0},
  };
  for (const auto& c : cases)
    EXPECT_DOUBLE_EQ(Get_Mwk_Wichte(c.rohdichte, c.moertel), c.wichte) << c.rohdichte << " " << c.moertel;
}

TEST_F(MasonryTest, PartialFactorAndLongTermFactor) {
  Use_DIN();
  EXPECT_DOUBLE_EQ(Get_Mwk_GammaM(regeln_, 0, 0.0), 1.5);
  EXPECT_DOUBLE_EQ(Get_Mwk_GammaM(regeln_, 1, 0.0), 1.3);
  EXPECT_DOUBLE_EQ(Get_Mwk_GammaM(regeln_, 2, 0.0), 1.2);
  EXPECT_DOUBLE_EQ(Get_Mwk_GammaM(regeln_, 3, 1.4), 1.4);   // user-defined keeps its value
  EXPECT_DOUBLE_EQ(Get_Mwk_GammaM(regeln_, -1, 7.0), 1.0);  // serviceability under DIN
  EXPECT_DOUBLE_EQ(Get_Mwk_Zeta(regeln_, 0, 0.0), 0.85);
  EXPECT_DOUBLE_EQ(Get_Mwk_Zeta(regeln_, 1, 0.0), 1.0);
  EXPECT_DOUBLE_EQ(Get_Mwk_Zeta(regeln_, 4, 0.7), 0.7);

  Use_Annex(1);
  annex_.GammaM_PT = 1.5; annex_.GammaM_Acc = 1.3; annex_.GammaM_EQ = 1.2; annex_.GammaM_Ser = 1.1;
  EXPECT_DOUBLE_EQ(Get_Mwk_GammaM(regeln_, 1, 0.0), 1.3);
  EXPECT_DOUBLE_EQ(Get_Mwk_GammaM(regeln_, -1, 0.0), 1.1);
  EXPECT_DOUBLE_EQ(Get_Mwk_Zeta(regeln_, 0, 0.0), 0.85);
  Use_Annex(0);
  EXPECT_DOUBLE_EQ(Get_Mwk_Zeta(regeln_, 0, 0.0), 1.0);
}

// k_A = 1/(3·A + 0.7) ≥ 1 with the annex:
//   A = 0.05 m²: 1/(0.15 + 0.7) = 1/0.85 = 1.17647
//   A = 0.2 m²:  1/(0.6 + 0.7) = 0.769 → 1.0
TEST_F(MasonryTest, SmallCrossSectionFactor) {
  Use_DIN();
  EXPECT_DOUBLE_EQ(Get_Mwk_kA(regeln_, 0.05), 1.25);
  Use_Annex(1);
  EXPECT_NEAR(Get_Mwk_kA(regeln_, 0.05), 1.0 / 0.85, 1e-12);
  EXPECT_NEAR(Get_Mwk_kA(regeln_, 0.05), 1.176, 0.0005);
  EXPECT_DOUBLE_EQ(Get_Mwk_kA(regeln_, 0.2), 1.0);
  EXPECT_DOUBLE_EQ(Get_Mwk_kA(regeln_, 0.0), 1.0);  // 0 raised to 1.0
}

TEST_F(MasonryTest, StrengthTablesByRuleSet) {
  Use_DIN();
  EXPECT_DOUBLE_EQ(Get_Mwk_Steinfestigkeit(regeln_, 5), 12.0);
  EXPECT_DOUBLE_EQ(Get_Mwk_Steinzugfestigkeit(regeln_, 2, 12.0, Mwk_Kalksandstein), 0.48);
  EXPECT_DOUBLE_EQ(Get_Mwk_fvk0(regeln_, 0), 0.02);
  EXPECT_DOUBLE_EQ(Get_Mwk_KE(regeln_, 4), 800.0);
  EXPECT_DOUBLE_EQ(Get_Mwk_fxk1(regeln_, 0, 5), 0.0);
  EXPECT_EQ(Find_Mwk_Festigkeitsklasse(regeln_, 16.0), 6);
  EXPECT_EQ(Find_Mwk_Festigkeitsklasse(regeln_, 15.0), -1);

  // Annex with rules switch 0, tables switch 0: no annex tables, but the
  // flexural strengths of EN 1996-1-1 Tables 3.6/3.7.
  Use_Annex(0, 0);
  EXPECT_DOUBLE_EQ(Get_Mwk_Steinfestigkeit(regeln_, 5), 0.0);
  EXPECT_DOUBLE_EQ(Get_Mwk_Steinzugfestigkeit(regeln_, 1, 12.5, 0), 0.0);
  EXPECT_DOUBLE_EQ(Get_Mwk_fvk0(regeln_, 3), 0.0);
  EXPECT_DOUBLE_EQ(Get_Mwk_KE(regeln_, 0), 0.0);
  EXPECT_EQ(Find_Mwk_Festigkeitsklasse(regeln_, 12.5), -1);
  EXPECT_DOUBLE_EQ(Get_Mwk_fxk1(regeln_, 0, 5), 0.15);
  EXPECT_DOUBLE_EQ(Get_Mwk_fxk2(regeln_, 1, 5), 0.3);
  EXPECT_DOUBLE_EQ(Get_Mwk_fxk2(regeln_, 2, 7), 0.15);

  // Rules switch set: annex tables, no flexural strengths.
  Use_Annex(1);
  EXPECT_DOUBLE_EQ(Get_Mwk_Steinfestigkeit(regeln_, 4), 12.5);
  EXPECT_DOUBLE_EQ(Get_Mwk_Steinzugfestigkeit(regeln_, 1, 12.5, 0), 12.5 * 0.026);
  // Aerated concrete: 0.0656·4/(0.7 + √0.16) = 0.2624/1.1 = 0.238545
  EXPECT_NEAR(Get_Mwk_Steinzugfestigkeit(regeln_, 2, 4.0, 4), 0.238545, 1e-6);
  EXPECT_DOUBLE_EQ(Get_Mwk_fvk0(regeln_, 0), 0.0);
  EXPECT_DOUBLE_EQ(Get_Mwk_KE(regeln_, 4), 550.0);
  EXPECT_EQ(Find_Mwk_Festigkeitsklasse(regeln_, 15.0), 5);
  EXPECT_DOUBLE_EQ(Get_Mwk_fxk1(regeln_, 0, 5), 0.0);
  EXPECT_DOUBLE_EQ(Calc_Mwk_E_Modul(regeln_, 5.0, 1), 4750.0);

  // Rules switch 0 with the tables switch: the annex tables answer.
  Use_Annex(0, 1);
  EXPECT_DOUBLE_EQ(Get_Mwk_Steinfestigkeit(regeln_, 4), 12.5);
}

// Code 22 takes the EC 6 block of the active annex, every other code none.
TEST_F(MasonryTest, DesignCodeChoosesTheAnnexBlock) {
  EXPECT_EQ(Mwk_Regeln_des_Codes(22, Get_NAD_EC6_Params()).Annex, Get_NAD_EC6_Params());
  const Mwk_Regeln din = Mwk_Regeln_des_Codes(9, Get_NAD_EC6_Params());
  EXPECT_EQ(din.Annex, nullptr);
  EXPECT_DOUBLE_EQ(Get_Mwk_kA(din, 0.05), 1.25);
}

TEST_F(MasonryTest, TablesSwitchFollowsRulesSwitch) {
  Use_DIN();
  EXPECT_EQ(Mwk_Regeln_fuer(nullptr, 0).EC6_Tabellen, 1);  // no annex block: 1 whatever is asked
  annex_.Variant = 1;
  EXPECT_EQ(Mwk_Regeln_fuer(&annex_, 0).EC6_Tabellen, 1);
  annex_.Variant = 0;
  EXPECT_EQ(Mwk_Regeln_fuer(&annex_, 0).EC6_Tabellen, 0);
}

// The rules record sets its tables switch as the library does: 1 without
// annex block or with the German rules, else as asked.
TEST_F(MasonryTest, RulesRecordTablesSwitch) {
  NAD_EC6_Params german = annex_, general = annex_;
  german.Variant = 1;
  general.Variant = 0;
  struct Case { const NAD_EC6_Params* annex; int asked, tables; bool allowed, general_rules; } cases[] = {
      {nullptr, 0, 1, false, false},
      {&german, 0, 1, true, false},
      {&general, 0, 0, false, true},
      {&general, 1, 1, true, true},
  };
  for (const Case& c : cases) {
    const Mwk_Regeln r = Mwk_Regeln_fuer(c.annex, c.asked);
    EXPECT_EQ(r.Annex, c.annex);
    EXPECT_EQ(r.EC6_Tabellen, c.tables) << c.asked;
    EXPECT_EQ(r.Tabellen_erlaubt(), c.allowed) << c.asked;
    EXPECT_EQ(r.Allgemein(), c.general_rules) << c.asked;
  }
  // Code 22 takes the block handed in, every other code DIN 1053-100.
  EXPECT_EQ(Mwk_Regeln_des_Codes(22, &german).Annex, &german);
  EXPECT_EQ(Mwk_Regeln_des_Codes(9, &german).Annex, nullptr);
  EXPECT_EQ(Mwk_Regeln_des_Codes(22, &general).EC6_Tabellen, 1);
}

// The getters asked with a rules record answer after it, whatever rules the
// fixture holds (here always the other rules). Table values:
//   f_b of class "12" (index 5): DIN 12; German annex Tab. NA.9 15
//   K_E of lightweight concrete units: DIN Tab. 2 1600; annex NDP 950
//   f_vk0 of mortar I: DIN Tab. 5 0.02; annex Tab. NA.11 none (0)
//   ζ persistent: DIN 0.85; general rules of EN 1996-1-1 1.0
//   γ_M accidental: DIN 1.3; the annex block's value, here 1.45
//   k_A for A = 0.05 m²: DIN 1.25; annex 1/(3·0.05 + 0.7) = 1/0.85 = 1.176471
//   f_xk1 clay with thin-bed mortar: general rules Tab. 3.6 0.15; DIN none
//   f_b with general rules and tables switch 0: no annex table (0)
//   f_k class "12", mortar IIIa, DIN Tab. 4: 6.0
//   f_k solid clay, typed, mortar II (f_m 2.5), class index 7 (f_b 25),
//   German annex K 0.95, α 0.585, β 0.162:
//     25^0.585 = e^(0.585·3.218876) = e^1.883042 = 6.573473
//     2.5^0.162 = e^(0.162·0.916291) = e^0.148439 = 1.160022
//     f_k = 0.95·6.573473·1.160022 = 7.24411 N/mm²
TEST_F(MasonryTest, GettersFollowTheRulesHandedIn) {
  NAD_EC6_Params german = annex_, general = annex_;
  german.Variant = 1;
  german.GammaM_Acc = 1.45;
  general.Variant = 0;
  const Mwk_Regeln din = Mwk_Regeln_fuer(nullptr, 1);
  const Mwk_Regeln na = Mwk_Regeln_fuer(&german, 1);
  const Mwk_Regeln allgemein = Mwk_Regeln_fuer(&general, 1);
  const Mwk_Regeln ohne_Tabellen = Mwk_Regeln_fuer(&general, 0);
  enum class Bib { DIN, Annex };
  struct Case { const char* what; const Mwk_Regeln& rules; Bib library; double (*get)(const Mwk_Regeln&); double value; };
  const Case cases[] = {
      {"fb DIN", din, Bib::Annex, [](const Mwk_Regeln& r) { return Get_Mwk_Steinfestigkeit(r, 5); }, 12.0},
      {"fb NA", na, Bib::DIN, [](const Mwk_Regeln& r) { return Get_Mwk_Steinfestigkeit(r, 5); }, 15.0},
      {"fb no tables", ohne_Tabellen, Bib::DIN, [](const Mwk_Regeln& r) { return Get_Mwk_Steinfestigkeit(r, 5); }, 0.0},
      {"KE DIN", din, Bib::Annex, [](const Mwk_Regeln& r) { return Get_Mwk_KE(r, Mwk_Leichtbetonstein); }, 1600.0},
      {"KE NA", na, Bib::DIN, [](const Mwk_Regeln& r) { return Get_Mwk_KE(r, Mwk_Leichtbetonstein); }, 950.0},
      {"fvk0 DIN", din, Bib::Annex, [](const Mwk_Regeln& r) { return Get_Mwk_fvk0(r, Mwk_MG_I); }, 0.02},
      {"fvk0 NA", na, Bib::DIN, [](const Mwk_Regeln& r) { return Get_Mwk_fvk0(r, Mwk_MG_I); }, 0.0},
      {"zeta DIN", din, Bib::Annex, [](const Mwk_Regeln& r) { return Get_Mwk_Zeta(r, 0, 0.0); }, 0.85},
      {"zeta general", allgemein, Bib::DIN, [](const Mwk_Regeln& r) { return Get_Mwk_Zeta(r, 0, 0.0); }, 1.0},
      {"gammaM DIN", din, Bib::Annex, [](const Mwk_Regeln& r) { return Get_Mwk_GammaM(r, 1, 0.0); }, 1.3},
      {"gammaM NA", na, Bib::DIN, [](const Mwk_Regeln& r) { return Get_Mwk_GammaM(r, 1, 0.0); }, 1.45},
      {"kA DIN", din, Bib::Annex, [](const Mwk_Regeln& r) { return Get_Mwk_kA(r, 0.05); }, 1.25},
      {"kA NA", na, Bib::DIN, [](const Mwk_Regeln& r) { return Get_Mwk_kA(r, 0.05); }, 1.176471},
      {"fxk1 general", allgemein, Bib::DIN, [](const Mwk_Regeln& r) { return Get_Mwk_fxk1(r, Mwk_Mauerziegel, Mwk_MG_DM); }, 0.15},
      {"fxk1 DIN", din, Bib::Annex, [](const Mwk_Regeln& r) { return Get_Mwk_fxk1(r, Mwk_Mauerziegel, Mwk_MG_DM); }, 0.0},
      {"fk DIN", din, Bib::Annex,
       [](const Mwk_Regeln& r) { return Calc_Mwk_fk(r, 5, Mwk_MG_IIIa, Mwk_Mauerziegel, Mwk_Vollstein, -1, 0, nullptr, nullptr); }, 6.0},
      {"fk NA", na, Bib::DIN,
       [](const Mwk_Regeln& r) { return Calc_Mwk_fk(r, 7, Mwk_MG_II, Mwk_Mauerziegel, Mwk_Vollstein, -1, 0, nullptr, nullptr); }, 7.24411},
  };
  for (const Case& c : cases) {
    if (c.library == Bib::DIN) Use_DIN();
    else Use_Annex(0, 0);  // general rules without tables: every annex table empty
    EXPECT_NEAR(c.get(c.rules), c.value, 1e-5) << c.what;
  }
}

// The material record filled with a rules record: typed clay "12" with mortar
// IIIa under DIN 1053-100, the fixture holding an annex block without tables:
//   f_k = 6.0 (Tab. 4), E = K_E·f_k = 1100·6.0 = 6600, f_b = 12,
//   f_bt,cal = 0.04·12 = 0.48 (solid units), f_vk0 = 0.26 (Tab. 5),
//   γ_M = 1.5, ζ = 0.85, k_A = 1.25: f_d = 0.85·6.0/(1.25·1.5) = 2.72 N/mm²
TEST_F(MasonryTest, MaterialRecordFollowsTheRulesHandedIn) {
  Use_Annex(0, 0);
  Mwk_Materialbeschreibung m;
  Init_Mwk_Materialbeschreibung(&m);
  m.Festigkeitsklasse = 5;
  m.Moertelgruppe = Mwk_MG_IIIa;
  m.Steinsorte = Mwk_Mauerziegel;
  m.Lochbild = Mwk_Vollstein;
  m.Rohdichteklasse = 9;
  m.phi_Ende = -1.0;
  ASSERT_EQ(Fill_Mwk_Materialbeschreibung(Mwk_Regeln_fuer(nullptr, 1), &m), 0);
  EXPECT_DOUBLE_EQ(m.fk, 6.0);
  EXPECT_DOUBLE_EQ(m.E, 6600.0);
  EXPECT_DOUBLE_EQ(m.fb, 12.0);
  EXPECT_NEAR(m.fbt, 0.48, 1e-12);
  EXPECT_DOUBLE_EQ(m.fvk0, 0.26);
  EXPECT_DOUBLE_EQ(m.gamma_M, 1.5);
  EXPECT_DOUBLE_EQ(m.zeta, 0.85);
  EXPECT_DOUBLE_EQ(m.k_A, 1.25);
  EXPECT_NEAR(m.fd, 2.72, 1e-12);
}

TEST_F(MasonryTest, CreepCoefficientAndLimitSlenderness) {
  struct Case { int rules; int sorte, moertel; double phi, lambda; } cases[] = {
      {-1, 2, 3, 2.0, 10.0}, {-1, 4, 3, 1.5, 10.0},
      {0, 4, 3, 0.5, 15.0}, {0, 0, 6, 1.0, 15.0},
      {1, 1, 3, 1.5, 12.0}, {1, 4, 5, 0.5, 20.0}, {1, 0, 3, 1.0, 15.0},
      {1, 0, 6, 2.0, 10.0}, {1, 0, 7, 2.0, 10.0}, {1, 5, 3, 0.0, 0.0},
  };
  for (const auto& c : cases) {
    if (c.rules < 0) Use_DIN(); else Use_Annex(c.rules);
    double lambda = -9.0;
    EXPECT_DOUBLE_EQ(Get_Mwk_Endkriechzahl(regeln_, c.sorte, c.moertel, &lambda), c.phi);
    EXPECT_DOUBLE_EQ(lambda, c.lambda);
  }
}

// Minimum normal force of basement walls, bilinear:
//   200 mm, 0.8 m → raised to 240 mm, 1.0 m: 6 kN/m
//   270 mm, 1.75 m: row 240 at 1.75 = (20 + 45)/2 = 32.5; row 300 = (15 + 30)/2 = 22.5;
//                   at 270 mm (half-way): (32.5 + 22.5)/2 = 27.5 kN/m
//   600 mm, 3.0 m → 490 mm, 2.5 m: 30 kN/m
//   365 mm, 2.25 m: (25 + 40)/2 = 32.5 kN/m
TEST_F(MasonryTest, BasementMinimumLoad) {
  struct Case { double d, he, n; } cases[] = {
      {200, 0.8, 6.0}, {270, 1.75, 27.5}, {600, 3.0, 30.0}, {365, 2.25, 32.5}, {240, 1.0, 6.0}, {490, 2.5, 30.0},
  };
  for (const auto& c : cases)
    EXPECT_NEAR(Get_Mwk_Mindestauflast_Kellerwand(c.d, c.he), c.n, 1e-9) << c.d << " " << c.he;
}

TEST_F(MasonryTest, MaterialRecordInitAndCheck) {
  Mwk_Materialbeschreibung m;
  Init_Mwk_Materialbeschreibung(&m);
  EXPECT_EQ(m.Katalogstein, -1);
  EXPECT_EQ(m.Freie_Parameter, 0);
  EXPECT_STREQ(m.Name_Klasse, "");
  EXPECT_EQ(Check_Mwk_Materialbeschreibung(&m), 0);
  m.Moertelgruppe = 8;
  EXPECT_EQ(Check_Mwk_Materialbeschreibung(&m), 1);
  m.Moertelgruppe = 0;
  m.Rohdichteklasse = 14;
  EXPECT_EQ(Check_Mwk_Materialbeschreibung(&m), 1);
  EXPECT_EQ(Fill_Mwk_Materialbeschreibung(regeln_, &m), 1);
  EXPECT_STREQ(m.Name_Klasse, "");  // a failed check changes nothing

  Init_Mwk_Materialbeschreibung(&m);
  m.Freie_Parameter = 1;
  m.fk = 0.0005; m.E = 3000; m.fb = 12;
  EXPECT_EQ(Check_Mwk_Materialbeschreibung(&m), 1);
}

// Typed DIN material: class 12 (index 5), mortar IIIa, calcium silicate,
// solid: f_k = 6.0 (Tab. 4), E = 950·6.0 = 5700, f_bt = 0.04·12 = 0.48,
// γ_M 1.5, k_A 1.25, ζ 0.85: f_d = 0.85·6.0/(1.25·1.5) = 2.72 N/mm².
TEST_F(MasonryTest, FillTypedMaterialUnderDIN) {
  Use_DIN();
  Mwk_Materialbeschreibung m;
  Init_Mwk_Materialbeschreibung(&m);
  m.Festigkeitsklasse = 5; m.Moertelgruppe = 4; m.Steinsorte = 1; m.Lochbild = 2; m.Rohdichteklasse = 10;
  m.phi_Ende = -1.0;
  ASSERT_EQ(Fill_Mwk_Materialbeschreibung(regeln_, &m), 0);
  EXPECT_STREQ(m.Name_Klasse, "12");
  EXPECT_STREQ(m.Name_Moertel, "IIIa");
  EXPECT_STREQ(m.Name_Steinsorte, "Kalksandstein");
  EXPECT_STREQ(m.Name_Lochbild, "Vollstein");
  EXPECT_DOUBLE_EQ(m.fk, 6.0);
  EXPECT_DOUBLE_EQ(m.E, 5700.0);
  EXPECT_DOUBLE_EQ(m.fb, 12.0);
  EXPECT_DOUBLE_EQ(m.fbt, 0.48);
  EXPECT_DOUBLE_EQ(m.fvk0, 0.26);
  EXPECT_DOUBLE_EQ(m.phi_Ende, 1.5);
  EXPECT_DOUBLE_EQ(m.Grenzschlankheit, 10.0);
  EXPECT_DOUBLE_EQ(m.k_A, 1.25);
  EXPECT_DOUBLE_EQ(m.gamma_M, 1.5);
  EXPECT_DOUBLE_EQ(m.zeta, 0.85);
  EXPECT_DOUBLE_EQ(m.gamma_M_eff, 1.875);
  EXPECT_NEAR(m.fd, 2.72, 1e-12);

  // No table value (class 2, mortar III): f_k 0, the fill fails.
  Init_Mwk_Materialbeschreibung(&m);
  m.Moertelgruppe = 3;
  EXPECT_EQ(Fill_Mwk_Materialbeschreibung(regeln_, &m), 1);
}

// A free material keeps its strengths; φ∞ and λ_c take the general values
// only when φ∞ asks for the table (below -0.001) or λ_c is missing. A typed
// φ∞ of 3.0 stays 3.0 (the safe side) and 0 (no creep) stays 0.
TEST_F(MasonryTest, FreeMaterialKeepsTypedCreep) {
  struct Case { bool annex; double phi_in, lambda_in, phi, lambda; } cases[] = {
      {false, -1.0, 0.0, 1.5, 10.0},
      {true, -1.0, 7.0, 1.5, 15.0},
      {false, 3.0, 12.0, 3.0, 12.0},
      {true, 0.0, 0.0, 0.0, 15.0},
      {false, 0.0, 0.0, 0.0, 10.0},
  };
  for (const auto& c : cases) {
    if (c.annex) Use_Annex(1); else Use_DIN();
    Mwk_Materialbeschreibung m;
    Init_Mwk_Materialbeschreibung(&m);
    m.Freie_Parameter = 1;
    m.fk = 4.2; m.E = 4000; m.fb = 10;
    m.phi_Ende = c.phi_in; m.Grenzschlankheit = c.lambda_in;
    ASSERT_EQ(Fill_Mwk_Materialbeschreibung(regeln_, &m), 0);
    EXPECT_STREQ(m.Name_Moertel, "---");
    EXPECT_DOUBLE_EQ(m.fk, 4.2);
    EXPECT_DOUBLE_EQ(m.E, 4000);
    EXPECT_DOUBLE_EQ(m.phi_Ende, c.phi) << c.phi_in;
    EXPECT_DOUBLE_EQ(m.Grenzschlankheit, c.lambda) << c.phi_in;
  }
}

}  // namespace
}  // namespace kuvo
