// The hot cross-section: lines, laws, reinforcement areas and design.
#include <gtest/gtest.h>

#include <cstring>

#include "concrete/checks/dru_brand.h"
#include "concrete/materials/stbmat.h"
#include "concrete/section/section_fixture.h"

using namespace kuvo;

namespace {

struct Linie {
  Spannungsdehnungslinie* l;
  ~Linie() { Destroy_BTN_Spannungsdehnungslinie(l); }
};

TEST(BrandQuerschnitt, ConcreteLines) {
  // B35 under DIN 1045 (7.88): the built-in law stays, the tension part, the
  // slope and the two further values become 0.
  Linie b35{Make_BTN_Betonlinie(0, 2, 10.0, -2.5, -4.0, 1.0, 1.5, 7.0, 8.0, 3)};
  ASSERT_NE(b35.l, nullptr);
  EXPECT_DOUBLE_EQ(b35.l->p[0], 23000.0);
  EXPECT_DOUBLE_EQ(b35.l->p[1], 0.0);
  EXPECT_DOUBLE_EQ(b35.l->p[2], -2.0);
  EXPECT_DOUBLE_EQ(b35.l->p[4], -3.5);
  EXPECT_DOUBLE_EQ(b35.l->p[6], 2.0);
  EXPECT_DOUBLE_EQ(b35.l->p[7], 0.0);
  EXPECT_DOUBLE_EQ(b35.l->p[8], 0.0);
  EXPECT_EQ(b35.l->typ >> 24, 3u);
  EXPECT_EQ(b35.l->typ & 0x3FFF, 1u);
  // C25/30: β_D = 1000·f_c (kN/m² from MN/m²) and the given strains.
  Linie c25{Make_BTN_Betonlinie(0, 8, 11.33, -2.5, -4.0, 1.0, 1.5, 7.0, 8.0, 1)};
  EXPECT_DOUBLE_EQ(c25.l->p[0], 11330.0);
  EXPECT_DOUBLE_EQ(c25.l->p[2], -2.5);
  EXPECT_DOUBLE_EQ(c25.l->p[4], -4.0);
  EXPECT_DOUBLE_EQ(c25.l->p[5], 1.0);
  EXPECT_DOUBLE_EQ(c25.l->p[6], 1.5);
  EXPECT_DOUBLE_EQ(c25.l->p[8], 0.0);
  // An index beyond the built-in names: a B35 copy that takes p8 and p9.
  Linie frei{Make_BTN_Betonlinie(1, 25, 20.0, -2.0, -3.5, 0.0, 2.0, 7.0, 8.0, 1)};
  EXPECT_DOUBLE_EQ(frei.l->p[0], 20000.0);
  EXPECT_DOUBLE_EQ(frei.l->p[8], 7.0);
  EXPECT_DOUBLE_EQ(frei.l->p[9], 8.0);
}

// f_y = 500, f_t = 550, E_s = 200000 MN/m², ε_u = 25 ‰: F = 500000 kN/m²,
// ε_y = F/E_s = 2.5 ‰, slope 1000·(550 - 500)/(25 - 2.5) = 50000/22.5.
TEST(BrandQuerschnitt, SteelLines) {
  Linie s{Make_BTN_Stahllinie(1, 2, 500.0, 550.0, 25.0, 9.0, 200000.0, 2)};
  ASSERT_NE(s.l, nullptr);
  EXPECT_DOUBLE_EQ(s.l->p[0], 500000.0);
  EXPECT_DOUBLE_EQ(s.l->p[1], 500000.0);
  EXPECT_DOUBLE_EQ(s.l->p[2], -2.5);
  EXPECT_DOUBLE_EQ(s.l->p[3], 2.5);
  EXPECT_DOUBLE_EQ(s.l->p[4], 25.0);
  EXPECT_DOUBLE_EQ(s.l->p[7], 50000.0 / 22.5);
  EXPECT_DOUBLE_EQ(s.l->p[6], 1.0);
  EXPECT_EQ(s.l->typ >> 24, 2u);
  // An old grade under DIN 1045 (7.88) keeps the built-in law.
  Linie alt{Make_BTN_Stahllinie(0, 1, 300.0, 350.0, 25.0, 0.0, 200000.0, 0)};
  EXPECT_DOUBLE_EQ(alt.l->p[0], 420000.0);
  // Equal ε_u and yield strain: no slope.
  Linie flach{Make_BTN_Stahllinie(1, 7, 500.0, 550.0, 2.5, 4.0, 200000.0, 0)};
  EXPECT_DOUBLE_EQ(flach.l->p[7], 0.0);
  EXPECT_DOUBLE_EQ(flach.l->p[5], 4.0);
}

TEST(BrandQuerschnitt, LawsOfTheMaterialStructure) {
  Querschnitt s;
  s.Rechteck(s.Linie("C25/30"), -0.15, -0.15, 0.3, 0.3);
  s.Punkte(s.Linie("BSt 500 S"), {{-0.1, -0.1}, {0.1, 0.1}}, 1e-4, 1);
  StahlBeton_Struct m{};
  StahlBeton_Beton beton{};
  StahlBeton_Stahl stahl{};
  beton.fcd = 8.5;
  beton.eps_c2 = -2.0;
  beton.eps_cu2 = -3.5;
  beton.n_Exponent = 2.0;
  stahl.fyd = 300.0;
  stahl.Es = 200000.0;
  stahl.eps_uk = 25.0;
  m.Anzahl_Beton = 1;
  m.Anzahl_Stahl = 1;
  m.Beton = &beton;
  m.Stahl = &stahl;
  Set_BTN_Materialgesetze(&m, s.q, 4, 1);
  const BTN_Linienparameter c = Get_BTN_Spannungsdehnungsparameter(Get_BTN_Querschnittsgruppe(s.q, 0));
  EXPECT_DOUBLE_EQ(c.p[0], 8500.0);
  EXPECT_DOUBLE_EQ(c.p[1], 0.0);
  EXPECT_DOUBLE_EQ(c.p[2], -2.0);
  EXPECT_DOUBLE_EQ(c.p[4], -3.5);
  const BTN_Linienparameter t = Get_BTN_Spannungsdehnungsparameter(Get_BTN_Querschnittsgruppe(s.q, 1));
  EXPECT_DOUBLE_EQ(t.p[0], 300000.0);
  EXPECT_DOUBLE_EQ(t.p[2], -1.5);
  EXPECT_DOUBLE_EQ(t.p[3], 1.5);
  EXPECT_DOUBLE_EQ(t.p[4], 25.0);
  EXPECT_EQ(Get_BTN_Querschnittsgruppe(s.q, 0)->linie->typ >> 24, 4u);
  EXPECT_EQ(Get_BTN_Querschnittsgruppe(s.q, 1)->linie->typ >> 24, 1u);
}

TEST(BrandQuerschnitt, AreasSwitchGroups) {
  Querschnitt s;
  s.Rechteck(s.Linie("C25/30"), -0.15, -0.15, 0.3, 0.3);
  Querschnittsgruppe* a = s.Punkte(s.Linie("BSt 500 S"), {{-0.1, -0.1}, {0.1, -0.1}}, 1.0, 1);
  Querschnittsgruppe* b = s.Punkte(s.Linie("BSt 500 S"), {{-0.1, 0.1}, {0.1, 0.1}}, 1.0, 1);
  const double flaechen[2] = {0.00005, 6e-4};
  Set_BTN_Bewehrungsflaechen(flaechen, s.q);
  EXPECT_EQ(a->faktor.selector, 0);
  EXPECT_DOUBLE_EQ(a->faktor.factor, 0.0);
  EXPECT_EQ(b->faktor.selector, 1);
  EXPECT_DOUBLE_EQ(b->faktor.factor, 3e-4);
}

// The column of the section engine's fire mode: 0.30 × 0.30 "C25/30" with
// four bars "BSt 500 S" as one group of 4 cm², N = -2500 kN. The concrete
// carries 1575 kN; the steel at -2 ‰ 2/2.381·500000 kN/m², so
//   A_s = 925/419992 = 22.02 cm².
TEST(BrandQuerschnitt, DesignOfTheHotSection) {
  Querschnitt s;
  s.Rechteck(s.Linie("C25/30"), -0.15, -0.15, 0.3, 0.3);
  s.Punkte(s.Linie("BSt 500 S"), {{-0.1, -0.1}, {0.1, -0.1}, {0.1, 0.1}, {-0.1, 0.1}}, 1.0, 1);
  BTN_Modusergebnis out;
  std::memset(&out, 0, sizeof out);
  double flaechen[1] = {4e-4};
  EXPECT_EQ(Bemesse_BTN_Bewehrung(flaechen, s.q, 0.0, 0.0, 0.0, &out), 5);
  EXPECT_DOUBLE_EQ(flaechen[0], 4e-4);
  ASSERT_EQ(Bemesse_BTN_Bewehrung(flaechen, s.q, -2500.0, 0.0, 0.0, &out), 0);
  EXPECT_NEAR(flaechen[0], 925.0 / (2.0 / 2.381 * 500000.0), 0.02e-4);
  // Beyond what 10 times the concrete area of steel could carry: the
  // solution factor stays below 0.995 (code 7); the areas stay.
  double zuviel[1] = {4e-4};
  EXPECT_EQ(Bemesse_BTN_Bewehrung(zuviel, s.q, -1.0e7, 0.0, 0.0, &out), 7);
  EXPECT_DOUBLE_EQ(zuviel[0], 4e-4);
}

// A section without any group cannot be designed: the section engine
// answers with an empty block, read as a failed design (code 3).
TEST(BrandQuerschnitt, DesignOfEmptySectionFails) {
  Querschnitt s;
  BTN_Modusergebnis out;
  std::memset(&out, 0, sizeof out);
  double flaechen[1] = {4e-4};
  EXPECT_EQ(Bemesse_BTN_Bewehrung(flaechen, s.q, -2500.0, 0.0, 0.0, &out), 3);
  EXPECT_DOUBLE_EQ(flaechen[0], 4e-4);
}

TEST(BrandQuerschnitt, EvaluationPointsCleared) {
  Auswertepunkt p[3] = {{1, 2.0, 3.0, 4.0}, {5, 6.0, 7.0, 8.0}, {9, 1.0, 1.0, 1.0}};
  Init0_Auswertepunkte(2, p);
  EXPECT_EQ(p[1].nummer, 0);
  EXPECT_DOUBLE_EQ(p[1].wert, 0.0);
  EXPECT_EQ(p[2].nummer, 9);
  Init0_Auswertepunkte(-1, p);
}

}  // namespace
