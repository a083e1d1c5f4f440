// The density of lightweight concrete and the modulus it gives: every
// density the options admit gives a modulus the modulus entry admits.
#include <gtest/gtest.h>

#include "common/field_range.h"
#include "concrete/materials/bemeops_bereiche.h"
#include "concrete/materials/stbmat.h"

namespace kuvo {
namespace {

const Field_Range& Ecm_Bereich() { return *Stb_Optionsbereich_von("Ecm"); }

// Worked by hand, DIN 1045-1 Eq. (64), (65) with EN 1992-1-1 Eq. (11.2):
// LC12/13 at 800 kg/m³: fcm = 20, Ec0m = 9500 · 20^(1/3) = 25 787.6,
// αi = 0.8 + 0.2 · 20/88 = 0.845 45, ηE = (800/2200)² = 0.132 231,
// Elcm = 2882.87 N/mm² (the value the entry of 5000 refused);
// LC8/9 at 800 kg/m³: fcm = 8, Ec0m = 9500 · 2 = 19 000,
// αi = 0.8 + 0.2 · 8/88 = 0.818 18, Elcm = 2055.6 N/mm².
TEST(LeichtbetonModul, LowestDensityGivesAModulusTheEntryAdmits) {
  struct Fall {
    double fck, erwartet;
  };
  for (const Fall f : {Fall{12.0, 2882.87}, Fall{8.0, 2055.6}}) {
    SCOPED_TRACE(f.fck);
    const double ecm = Calc_Beton_Ecm(1, kBeton_Frei, f.fck, kStb_Rohdichte_Leichtbeton.lower, nullptr);
    EXPECT_NEAR(ecm, f.erwartet, 0.05);
    EXPECT_TRUE(In_Range(Ecm_Bereich(), ecm)) << Out_Of_Range_Text(Ecm_Bereich(), ecm);
  }
}

// Every lightweight grade LC8/9 to LC80/88 at the density bounds, by both
// laws (DIN 1045-1, EN 1992-1-1): the modulus lies within its entry.
TEST(LeichtbetonModul, EveryGradeAtBothDensityBoundsLiesWithinTheEntry) {
  const double fck[] = {8, 12, 16, 20, 25, 30, 35, 40, 45, 50, 55, 60, 70, 80};
  for (const int variante : {1, 4})
    for (const double f : fck)
      for (const double rho : {kStb_Rohdichte.lower, kStb_Rohdichte_Leichtbeton.lower, kStb_Rohdichte_Leichtbeton.upper}) {
        const double ecm = Calc_Beton_Ecm(variante, kBeton_Frei, f, rho, nullptr);
        EXPECT_TRUE(In_Range(Ecm_Bereich(), ecm))
            << "Gesetz " << variante << ", fck " << f << ", ρ " << rho << ": " << Out_Of_Range_Text(Ecm_Bereich(), ecm);
      }
}

// The density entries hold what the lightweight rules cover: the record no
// density below 800 kg/m³, the pages' field of a lightweight grade the
// density classes 800 to 2000 kg/m³.
TEST(LeichtbetonModul, DensityEntriesCoverTheLightweightRules) {
  struct Fall {
    const Field_Range& bereich;
    double wert;
    bool drin;
  };
  const Fall faelle[] = {{kStb_Rohdichte, 400.0, false},
                         {kStb_Rohdichte, 799.0, false},
                         {kStb_Rohdichte, 800.0, true},
                         {kStb_Rohdichte, 2200.0, true},
                         {kStb_Rohdichte_Leichtbeton, 799.0, false},
                         {kStb_Rohdichte_Leichtbeton, 800.0, true},
                         {kStb_Rohdichte_Leichtbeton, 2000.0, true},
                         {kStb_Rohdichte_Leichtbeton, 2001.0, false}};
  for (const Fall& f : faelle) EXPECT_EQ(In_Range(f.bereich, f.wert), f.drin) << f.bereich.field << " " << f.wert;
}

}  // namespace
}  // namespace kuvo
