// The overlap of masonry units against the unit length, worked by hand.
#include <gtest/gtest.h>

#include <string>

#include "masonry/mwbemop.h"
#include "masonry/mwbemop_bereiche.h"

namespace {

// üst ≤ lst / 2, 0 standing for the 2DF unit (lst 240 mm, hst 113 mm) and
// for üst = 0.4 hst:
//   lst 498: 249 taken, 249.5 not;
//   lst 0 (240): 120 taken, 121 not;
//   üst 0, hst 248: 0.4 · 248 = 99.2 ≤ 249 taken;
//   üst 0, hst 1000, lst 498: 0.4 · 1000 = 400 > 249 not.
TEST(Ueberbindemass, HoechstensDieHalbeSteinlaenge) {
  struct Fall {
    double l, h, ue;
    bool gut;
  };
  const Fall faelle[] = {{498, 248, 249, true}, {498, 248, 249.5, false}, {0, 0, 120, true},
                         {0, 0, 121, false},    {498, 248, 0, true},      {498, 1000, 0, false}};
  for (const Fall& f : faelle) {
    kuvo::Stab_MwkOps o{};
    o.Steinlaenge = f.l;
    o.Steinhoehe = f.h;
    o.Ueberbindemass = f.ue;
    EXPECT_EQ(kuvo::Mwk_Ueberbindemass_Fehler(o).empty(), f.gut) << f.l << " " << f.h << " " << f.ue;
  }
  kuvo::Stab_MwkOps o{};
  o.Steinlaenge = 498.0;
  o.Steinhoehe = 248.0;
  o.Ueberbindemass = 300.0;
  EXPECT_EQ(kuvo::Mwk_Ueberbindemass_Fehler(o),
            "Überbindemaß üst = 300 mm darf höchstens die halbe Steinlänge lst / 2 = 249 mm betragen");
}

}  // namespace
