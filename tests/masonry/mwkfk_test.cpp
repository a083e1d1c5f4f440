// Characteristic compressive strength f_k: DIN 1053-100 tables, EN 1996-1-1
// Eq. (3.1) with the annex parameters, the derivation text and the fallbacks.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "masonry/mwkkatalog.h"
#include "masonry/mwkmat.h"
#include "masonry_fixture.h"

namespace kuvo {
namespace {

using test::MasonryTest;

// DIN 1053-100 Tab. 4/5 with the special rules:
//   class 12, IIIa: 6.0; class 2, III: no value (0)
//   class 6, thin-bed, perforated clay: the value of mortar III, 3.7
//   class 6, thin-bed, solid calcium silicate: its own thin-bed value, 4.7
//   clay class 2 with LM21: 1.2; calcium silicate class 4: LM21 1.5, LM36 2.2
TEST_F(MasonryTest, CharacteristicStrengthDIN) {
  Use_DIN();
  struct Case { int klasse, moertel, sorte, lochbild; double fk; } cases[] = {
      {5, Mwk_MG_IIIa, 1, 2, 6.0},
      {0, Mwk_MG_III, 1, 2, 0.0},
      {2, Mwk_MG_DM, 0, 1, 3.7},
      {2, Mwk_MG_DM, 1, 2, 4.7},
      {2, Mwk_MG_DM, 4, 2, 4.7},
      {0, Mwk_MG_LM21, 0, 1, 1.2},
      {1, Mwk_MG_LM21, 1, 1, 1.5},
      {1, Mwk_MG_LM36, 1, 1, 2.2},
      {12, Mwk_MG_III, 1, 1, 0.0},
  };
  for (const auto& c : cases) {
    std::string text = "alt";
    int warning = 7;
    EXPECT_DOUBLE_EQ(Calc_Mwk_fk(regeln_, c.klasse, c.moertel, c.sorte, c.lochbild, -1, 0, &text, &warning), c.fk)
        << c.klasse << " " << c.moertel << " " << c.sorte << " " << c.lochbild;
    EXPECT_EQ(text, "");
    EXPECT_EQ(warning, 0);
  }
}

// EN 1996-1-1 Eq. (3.1), f_k = K·f_b^α·f_m^β, German annex parameters:
//   (a) perforated clay, unit number 2 (list position 2), mortar III (f_m 10),
//       class index 4 (f_b 12.5): set "high" K 0.79, α 0.585, β 0.162
//       12.5^0.585 = e^(0.585·2.525729) = e^1.477551 = 4.382202
//       10^0.162 = 1.452112
//       f_k = 0.79·4.382202·1.452112 = 5.0271 N/mm²
//   (b) solid clay, typed (no catalogue unit), mortar II (f_m 2.5), class
//       index 7 (f_b 25): set "solid" K 0.95, α 0.585, β 0.162
//       25^0.585 = e^(0.585·3.218876) = e^1.883042 = 6.573473
//       2.5^0.162 = e^(0.162·0.916291) = e^0.148439 = 1.160022
//       f_k = 0.95·6.573473·1.160022 = 7.2441 N/mm²
//   (c) unit number 4 (list position 5, HLzW), mortar III, class index 6
//       (f_b 20): K 0.63, α 0.585, β 0.162, f_b bounded to 15
//       15^0.585 = e^(0.585·2.708050) = e^1.584209 = 4.875435
//       f_k = 0.63·4.875435·1.452112 = 4.4602 N/mm²
//   (d) unit number 38 (list position 4, HLzE), mortar III, class index 2
//       (f_b 7.5 raised to 10): K 0.79, f_k = 0.79·10^(0.585 + 0.162)
//       = 0.79·5.584702 = 4.4119 N/mm²
//   (e) (a) with fk_Abminderung and mortar IIIa (f_m 20): K 0.8·0.79 = 0.632
//       f_k = 0.632·4.382202·20^0.162 = 0.632·4.382202·1.624676 = 4.4996
TEST_F(MasonryTest, CharacteristicStrengthEC6ByHand) {
  Use_Annex(1);
  struct Case { int klasse, moertel, sorte, lochbild, katalog, abminderung; double fk; } cases[] = {
      {4, Mwk_MG_III, 0, 1, 2, 0, 5.0271},
      {7, Mwk_MG_II, 0, 2, -1, 0, 7.2441},
      {6, Mwk_MG_III, 0, 1, 5, 0, 4.4602},
      {2, Mwk_MG_III, 0, 1, 4, 0, 4.4119},
      {4, Mwk_MG_IIIa, 0, 1, 2, 1, 4.4996},
  };
  for (const auto& c : cases) {
    int warning = 7;
    EXPECT_NEAR(Calc_Mwk_fk(regeln_, c.klasse, c.moertel, c.sorte, c.lochbild, c.katalog, c.abminderung, nullptr, &warning),
                c.fk, 0.0001)
        << c.klasse << " " << c.moertel << " " << c.katalog;
    EXPECT_EQ(warning, 0);
  }
  // The reduction acts on general-purpose mortar only: thin-bed calcium
  // silicate, unit 5: K 0.8, α 0.8, f_b 20 → 0.8·20^0.8 = 8.7885 either way.
  EXPECT_NEAR(Calc_Mwk_fk(regeln_, 6, Mwk_MG_DM, 1, 2, 5, 1, nullptr, nullptr), 0.8 * std::pow(20.0, 0.8), 1e-9);
  EXPECT_NEAR(Calc_Mwk_fk(regeln_, 6, Mwk_MG_DM, 1, 2, 5, 0, nullptr, nullptr), 0.8 * std::pow(20.0, 0.8), 1e-9);
  // Ratio of (e) to the unreduced value with IIIa: exactly 0.8.
  EXPECT_NEAR(Calc_Mwk_fk(regeln_, 4, Mwk_MG_IIIa, 0, 1, 2, 1, nullptr, nullptr) /
                  Calc_Mwk_fk(regeln_, 4, Mwk_MG_IIIa, 0, 1, 2, 0, nullptr, nullptr),
              0.8, 1e-12);
}

TEST_F(MasonryTest, DerivationTextInMarkupAndPlainText) {
  Use_Annex(1);
  std::string text;
  Calc_Mwk_fk(regeln_, 4, Mwk_MG_III, 0, 1, 2, 0, &text, nullptr);
  EXPECT_EQ(text,
            " Berechnung der charakteristischen Druckfestigkeit von Mauerwerk mit Mörtel:\n"
            " f╬\\k╬r = K╬/.╬rf╬\\bk╬r╬/║╬r╬/.╬rf╬\\m╬r╬/╗╬r = 5.03 MN/m², K = 0.79, ║ = 0.585, "
            "f╬\\bk╬r = 12.50 MN/m², ╗ = 0.162, f╬\\m╬r = 10.00 MN/m²\n");
  Calc_Mwk_fk(regeln_, 4, Mwk_MG_III, 0, 1, 2, 0, &text, nullptr, Mwk_Formel::Klartext);
  EXPECT_EQ(text,
            " Berechnung der charakteristischen Druckfestigkeit von Mauerwerk mit Mörtel:\n"
            " fk = K*fbk^║*fm^╗ = 5.03 MN/m², K = 0.79, ║ = 0.585, fbk = 12.50 MN/m², ╗ = 0.162, fm = 10.00 MN/m²\n");
  // Thin-bed mortar, calcium-silicate unit 5: no f_m term;
  // f_k = 0.8·20^0.8 = 0.8·e^(0.8·2.995732) = 0.8·10.98561 = 8.79 N/mm².
  Calc_Mwk_fk(regeln_, 6, Mwk_MG_DM, 1, 2, 5, 0, &text, nullptr, Mwk_Formel::Klartext);
  EXPECT_EQ(text,
            " Berechnung der charakteristischen Druckfestigkeit von Mauerwerk mit Mörtel:\n"
            " fk = K*fbk^║ = 8.79 MN/m², K = 0.80, ║ = 0.800, fbk = 20.00 MN/m²\n");
}

TEST_F(MasonryTest, BoundedUnitStrengthNotes) {
  Use_Annex(1);
  std::string text;
  Calc_Mwk_fk(regeln_, 6, Mwk_MG_III, 0, 1, 5, 0, &text, nullptr, Mwk_Formel::Klartext);
  EXPECT_NE(text.find(" Hinweis: fbk(SFK 16) = 20.00 MN/m² > max fbk(SFK 12) = 15.00 MN/m²\n"), std::string::npos)
      << text;
  Calc_Mwk_fk(regeln_, 2, Mwk_MG_III, 0, 1, 4, 0, &text, nullptr, Mwk_Formel::Klartext);
  EXPECT_NE(text.find(" Achtung: fbk(SFK 6) = 7.50 MN/m² < min fbk(SFK 8) = 10.00 MN/m² !!\n"), std::string::npos)
      << text;
}

// Mortar I: no EC 6 parameters; the reason, the pass over similar units
// (which finds nothing either) and the DIN value 2.5 (class 12, mortar I)
// with the warning.
TEST_F(MasonryTest, MortarIFallsBackToDIN) {
  Use_Annex(1);
  std::string text;
  int warning = 0;
  EXPECT_DOUBLE_EQ(Calc_Mwk_fk(regeln_, 5, Mwk_MG_I, 0, 1, -1, 0, &text, &warning), 2.5);
  EXPECT_EQ(warning, 1);
  EXPECT_EQ(text,
            " Die Druckfestigkeit von Mauerwerk kann nach EC 6 nicht bestimmt werden, da\n"
            " ** Mörtelgruppe I ** \n"
            " nicht vorgesehen ist.\n"
            " Die Druckfestigkeit wird daher ╬uDIN 1053-100, Tab. 4 bzw. Tab. 5╬r entnommen.\n");
}

TEST_F(MasonryTest, ReasonLinesOfCombinationsWithoutRules) {
  Use_Annex(1);
  struct Case { int moertel, sorte, lochbild; const char* reasons; } cases[] = {
      {Mwk_MG_III, 0, 0, " ** Mauerziegel als Hohlblockstein ** \n ** diese Kombination aus Stein und Mörtel ** \n"},
      {Mwk_MG_III, 4, 1, " ** diese Kombination aus Stein und Mörtel ** \n"},
      {Mwk_MG_III, 4, 2, " ** diese Kombination aus Stein und Mörtel ** \n"},
      {Mwk_MG_DM, 3, 1,
       " ** Leichtbeton- und Betonstein als Hochlochstein ** \n ** Leichtbeton- und Betonstein mit Dünnbettmörtel ** \n"
       " ** diese Kombination aus Stein und Mörtel ** \n"},
  };
  for (const auto& c : cases) {
    std::string text;
    int warning = 0;
    Calc_Mwk_fk(regeln_, 5, c.moertel, c.sorte, c.lochbild, -1, 0, &text, &warning);
    const std::string expected = std::string(" Die Druckfestigkeit von Mauerwerk kann nach EC 6 nicht bestimmt werden, da\n") +
                                 c.reasons + " nicht vorgesehen ist.\n";
    EXPECT_EQ(text.substr(0, expected.size()), expected) << text;
  }
}

// A typed perforated clay unit has no rule of its own: the second pass takes
// the rules of similar units (the "high" set of (a) above, 5.027 N/mm²).
TEST_F(MasonryTest, SimilarUnitsPass) {
  Use_Annex(1);
  std::string text;
  int warning = 7;
  EXPECT_NEAR(Calc_Mwk_fk(regeln_, 4, Mwk_MG_III, 0, 1, -1, 0, &text, &warning, Mwk_Formel::Klartext), 5.0270, 0.00051);
  EXPECT_EQ(warning, 0);
  EXPECT_EQ(text,
            " Die Druckfestigkeit von Mauerwerk kann nach EC 6 nicht bestimmt werden, da\n"
            " Es werden ähnliche Festigkeiten verwendet.\n"
            " Berechnung der charakteristischen Druckfestigkeit von Mauerwerk mit Mörtel:\n"
            " fk = K*fbk^║*fm^╗ = 5.03 MN/m², K = 0.79, ║ = 0.585, fbk = 12.50 MN/m², ╗ = 0.162, fm = 10.00 MN/m²\n");
}

TEST_F(MasonryTest, AnnexWithoutRulesTakesDINValue) {
  Use_Annex(0, 0);
  std::string text;
  int warning = 0;
  EXPECT_DOUBLE_EQ(Calc_Mwk_fk(regeln_, 5, Mwk_MG_IIIa, 1, 2, -1, 0, &text, &warning), 6.0);
  EXPECT_EQ(warning, 1);
  EXPECT_EQ(text,
            " Die Druckfestigkeit von Mauerwerk kann nach EC 6 nicht bestimmt werden, da\n"
            " kein entsprechender nationaler Anhang vorgegeben ist.\n"
            " Die Druckfestigkeit wird daher ╬uDIN 1053-100, Tab. 4 bzw. Tab. 5╬r entnommen.\n");
  EXPECT_DOUBLE_EQ(Get_Mwk_Moertelfestigkeit(regeln_, 3), 0.0);
}

TEST_F(MasonryTest, ParameterSetsOfOtherMortars) {
  Use_Annex(1);
  struct Case { int katalog, sorte, lochbild, moertel; double fb_in, K, alpha, beta, fb_out; } cases[] = {
      // thin-bed: solid aerated concrete, f_b 4 (below 5: α 0.76), f_b 12 → 10
      {-1, 4, 2, Mwk_MG_DM, 4.0, 0.9, 0.76, 0.0, 4.0},
      {-1, 4, 2, Mwk_MG_DM, 12.0, 0.9, 0.75, 0.0, 10.0},
      // thin-bed: clay unit 14 (list position 15), K by f_b
      {15, 0, 1, Mwk_MG_DM, 12.5, 0.71, 0.7, 0.0, 12.5},
      {16, 0, 1, Mwk_MG_DM, 30.0, 0.66, 0.7, 0.0, 25.0},
      {15, 0, 1, Mwk_MG_DM, 5.0, 0.75, 0.7, 0.0, 7.5},
      // thin-bed: calcium silicate unit 7, f_b at most 35
      {7, 1, 2, Mwk_MG_DM, 45.0, 1.7, 0.63, 0.0, 35.0},
      // lightweight mortar: clay, LM21 from 7.5 → f_b at most 15; LM36 below 5
      {-1, 0, 1, Mwk_MG_LM21, 20.0, 0.81, 0.459, 0.0, 15.0},
      {-1, 1, 1, Mwk_MG_LM36, 4.0, 0.85, 0.459, 0.0, 4.0},
      // lightweight mortar: concrete units, LM36 f_b at most 3·f_m = 15
      {-1, 3, 2, Mwk_MG_LM36, 20.0, 0.79, 0.66, 0.0, 15.0},
      // general-purpose: lightweight concrete unit 1 solid; unit 0 hollow
      {1, 2, 2, Mwk_MG_III, 5.0, 0.67, 0.74, 0.13, 5.0},
      {0, 2, 0, Mwk_MG_III, 5.0, 0.74, 0.63, 0.1, 5.0},
      // concrete units: f_b bounded by 3·min(f_m, 10) = 7.5 with mortar II
      {3, 3, 2, Mwk_MG_II, 20.0, 0.95, 0.585, 0.162, 7.5},
      // solid calcium silicate, mortar II: f_b at most 45
      {-1, 1, 2, Mwk_MG_II, 60.0, 0.95, 0.585, 0.162, 45.0},
      // perforated calcium silicate, low set below 10
      {-1, 1, 1, Mwk_MG_IIa, 7.5, 0.68, 0.605, 0.189, 7.5},
      // mortar I: nothing
      {2, 0, 1, Mwk_MG_I, 12.5, 0.0, 0.0, 0.0, 12.5},
  };
  for (const auto& c : cases) {
    double fb = c.fb_in, alpha = -1, beta = -1;
    const double fm = Get_Mwk_Moertelfestigkeit(regeln_, c.moertel);
    const double K = Get_Mwk_fk_Parameter(c.katalog, c.sorte, c.lochbild, c.moertel, fm, &fb, &alpha, &beta, 0);
    EXPECT_DOUBLE_EQ(K, c.K) << c.katalog << " " << c.sorte << " " << c.moertel << " " << c.fb_in;
    EXPECT_DOUBLE_EQ(alpha, c.alpha) << c.katalog << " " << c.sorte;
    EXPECT_DOUBLE_EQ(beta, c.beta) << c.katalog << " " << c.sorte;
    EXPECT_DOUBLE_EQ(fb, c.fb_out) << c.katalog << " " << c.sorte;
  }
  // Thin-bed clay without its own rule: K 0 in the first pass, the
  // general-purpose rules with mortar III in the pass over similar units.
  double fb = 12.5, alpha = 0, beta = 0;
  EXPECT_DOUBLE_EQ(Get_Mwk_fk_Parameter(2, 0, 1, Mwk_MG_DM, 10.0, &fb, &alpha, &beta, 0), 0.0);
  EXPECT_DOUBLE_EQ(Get_Mwk_fk_Parameter(2, 0, 1, Mwk_MG_DM, 10.0, &fb, &alpha, &beta, 1), 0.79);
}

TEST_F(MasonryTest, ApprovalStrengthsOfCatalogueUnits) {
  EXPECT_DOUBLE_EQ(Get_Mwk_fk_Katalogstein(17, 1), 2.3);
  EXPECT_DOUBLE_EQ(Get_Mwk_fk_Katalogstein(20, 5), 3.1);
  EXPECT_DOUBLE_EQ(Get_Mwk_fk_Katalogstein(25, 3), 3.7);
  EXPECT_DOUBLE_EQ(Get_Mwk_fk_Katalogstein(18, 3), 0.0);
  EXPECT_DOUBLE_EQ(Get_Mwk_fk_Katalogstein(26, 1), 0.0);
  EXPECT_DOUBLE_EQ(Get_Mwk_fk_Katalogstein(17, 0), 0.0);
  EXPECT_DOUBLE_EQ(Get_Mwk_fk_Katalogstein(17, 6), 0.0);
}

// f_k of a unit by its catalogue place, the one derivation of typed
// masonry: a unit with approval strengths has the approval's f_k for its
// class (places 17 to 27 carry the unit numbers 15 to 25), under either
// code, and no DIN substitute (warning 0):
//   place 19 "Plan-T" (unit 17), class "6":  3.1
//   place 27 "S11" (unit 25), class "8":  3.7
//   place 20 "T8/T9" (unit 18), class "8":  none in its approval, 0
// Any other unit, and none, has the rules' f_k for that unit (hand values of
// CharacteristicStrengthEC6ByHand): place 5 (HLzW), III, class index 6:
// 4.4602; place 2 (HLzA), III, class index 4: 5.0271.
TEST_F(MasonryTest, CharacteristicStrengthOfACatalogueUnit) {
  // fk_din: a unit without approval under DIN 1053-100 takes Tab. 4 of its
  // class and mortar (MG III: class 16 6.6, class 10 5.0 N/mm²).
  struct Case { int katalog, klasse, moertel, lochbild; double fk, fk_din; } cases[] = {
      {19, 2, Mwk_MG_DM, 1, 3.1, 0.0},
      {27, 3, Mwk_MG_DM, 1, 3.7, 0.0},
      {20, 3, Mwk_MG_DM, 1, 0.0, 0.0},
      {5, 6, Mwk_MG_III, 1, 4.4602, 6.6},
      {2, 4, Mwk_MG_III, 1, 5.0271, 5.0},
  };
  for (bool ec6 : {true, false}) {
    if (ec6) Use_Annex(1);
    else Use_DIN();
    for (const auto& c : cases) {
      int warning = 7;
      const double fk = Calc_Mwk_fk_Stein(regeln_, c.klasse, c.moertel, 0, c.lochbild, c.katalog, 0, &warning);
      if (Get_Mwk_Katalogstein_Zulassung(0, c.katalog) != 0) {
        EXPECT_DOUBLE_EQ(fk, c.fk) << c.katalog;
        EXPECT_EQ(warning, 0);
      } else if (ec6) {
        EXPECT_NEAR(fk, c.fk, 0.0001) << c.katalog;
      } else {
        // DIN 1053-100 names no unit: its table.
        EXPECT_DOUBLE_EQ(fk, c.fk_din) << c.katalog;
      }
    }
  }
}

}  // namespace
}  // namespace kuvo
