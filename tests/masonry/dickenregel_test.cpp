// The options of a wall or pier held to its thickness, worked by hand.
#include <gtest/gtest.h>

#include <string>

#include "masonry/mwbemop.h"
#include "masonry/mwbemop_bereiche.h"

namespace {

// Wall thickness t = 24 cm, t / 2 = 12 cm:
//   eccentricity of the wall foot: |e| ≤ 12 (either side): 12 and -12 taken,
//     12.5 and -12.5 not;
//   insulation strip < 24: 23.9 taken, 24 not (no bearing left);
//   bearing depth of the slab ≤ 24: 24 taken, 24.1 not;
//   0 in each (centric, no strip, the minimum depth) taken.
TEST(Dickenregel, OptionsWithinTheThickness) {
  struct Fall {
    double e, strip, a;
    bool gut;
  };
  const Fall faelle[] = {{0, 0, 0, true},      {12, 0, 0, true},   {-12, 0, 0, true},  {12.5, 0, 0, false},
                         {-12.5, 0, 0, false}, {0, 23.9, 0, true}, {0, 24, 0, false},  {0, 0, 24, true},
                         {0, 0, 24.1, false}};
  for (const Fall& f : faelle) {
    kuvo::Stab_MwkOps o{};
    o.Fuss_Exzentrizitaet = f.e;
    o.Daemmstreifen = f.strip;
    o.Deckenauflagertiefe = f.a;
    EXPECT_EQ(kuvo::Mwk_Dicke_Fehler(o, "Wanddicke t", 24.0).empty(), f.gut) << f.e << " " << f.strip << " " << f.a;
  }
}

// Each message names both fields, with the thickness the caller names (a
// pier's depth d = 30 cm, d / 2 = 15 cm).
TEST(Dickenregel, MessagesNameBothFields) {
  kuvo::Stab_MwkOps o{};
  o.Fuss_Exzentrizitaet = -15.5;
  EXPECT_EQ(kuvo::Mwk_Dicke_Fehler(o, "Pfeilerdicke d", 30.0),
            "Exzentrizität des Wandfußes = -15.5 cm darf dem Betrag nach höchstens die halbe Pfeilerdicke d / 2 = "
            "15 cm betragen");
  o.Fuss_Exzentrizitaet = 0.0;
  o.Daemmstreifen = 24.0;
  EXPECT_EQ(kuvo::Mwk_Dicke_Fehler(o, "Wanddicke t", 24.0),
            "Breite des Dämmstreifens = 24 cm muss kleiner sein als die Wanddicke t = 24 cm");
  o.Daemmstreifen = 0.0;
  o.Deckenauflagertiefe = 30.0;
  EXPECT_EQ(kuvo::Mwk_Dicke_Fehler(o, "Wanddicke t", 24.0),
            "Deckenauflagertiefe a = 30 cm darf höchstens die Wanddicke t = 24 cm betragen");
}

}  // namespace
