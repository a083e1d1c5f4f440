// The rules between two fields of the solid-timber record, with values
// worked by hand.
#include <gtest/gtest.h>

#include <string>

#include "model/vollholz_bereiche.h"

namespace {

using namespace kuvo;

// Dowel-laminated wall, Wanddicke d = 100 mm: |e| ≤ d / 2 = 50 mm.
//   e = 50, -50 taken (the load at the face), 50.1 and -50.1 not;
//   d = 120: e = 60 taken. A cross-laminated wall has no eccentricity field:
//   e = 80 there counts not.
// Cross-laminated wall, boards b = 100 mm: e ≥ b.
//   e = 100 taken (boards edge to edge), 99.9 not, 200 taken; a
//   dowel-laminated wall has no boards: e = 50 counts not.
TEST(VollholzRegeln, AusmitteUndBretter) {
  struct Fall {
    int typ;
    double d, e_last, b, e_brett;
    bool gut;
  };
  const Fall faelle[] = {
      {1, 100, 50, 100, 100, true},    {1, 100, -50, 100, 100, true},  {1, 100, 50.1, 100, 100, false},
      {1, 100, -50.1, 100, 100, false}, {1, 120, 60, 100, 100, true},  {0, 100, 80, 100, 100, true},
      {0, 100, 0, 100, 100, true},     {0, 100, 0, 100, 99.9, false},  {0, 100, 0, 100, 200, true},
      {1, 100, 0, 100, 50, true},
  };
  for (const Fall& f : faelle) {
    Vollholz_Daten r;
    r.Wandtyp = f.typ;
    r.Wanddicke = f.d;
    r.BSTH_Ausmitte = f.e_last;
    r.Brett_b = f.b;
    r.Brett_e = f.e_brett;
    const std::string t = Vollholz_Regel_Fehler(r, 0.0);
    EXPECT_EQ(t.empty(), f.gut) << f.typ << " " << f.d << " " << f.e_last << " " << f.b << " " << f.e_brett << ": "
                                << t;
  }
  Vollholz_Daten r;
  r.Wandtyp = 1;
  r.BSTH_Ausmitte = -60.0;  // in the 100 mm wall of the defaults
  EXPECT_EQ(Vollholz_Ausmitte_Fehler(r),
            "Lastausmitte e = -60 mm darf dem Betrag nach höchstens die halbe Wanddicke 100 / 2 = 50 mm betragen");
  r.Wandtyp = 0;
  r.Brett_e = 80.0;  // boards of 100 mm
  EXPECT_EQ(Vollholz_Brett_Fehler(r),
            "Achsabstand der Bretter = 80 mm darf nicht kleiner sein als die Breite der Bretter = 100 mm");
}

// Anchors at a from both ends of a wall l = 2.5 m = 2500 mm long: the lever
// arm between them is l - 2 a > 0, so 2 a < 2500 mm.
//   a = 1249.9: 2 · 1249.9 = 2499.8 < 2500  taken
//   a = 1250:   2 · 1250   = 2500          not
//   the support forces not asked for (switch 0): a counts not
//   no length known (0: the defaults): no finding
// The block is the one of the wall's kind.
TEST(VollholzRegeln, AnkerInnerhalbDerWand) {
  struct Fall {
    int typ;
    double a;
    int schalter;
    double l;
    bool gut;
  };
  const Fall faelle[] = {{0, 1249.9, 1, 2.5, true}, {0, 1250, 1, 2.5, false}, {1, 1250, 1, 2.5, false},
                         {0, 1250, 0, 2.5, true},   {0, 1250, 1, 0.0, true},  {1, 50, 1, 0.1, false},
                         {1, 49.9, 1, 0.1, true}};
  for (const Fall& f : faelle) {
    Vollholz_Daten r;
    r.Wandtyp = f.typ;
    Vollholz_Anker_Block& b = f.typ == 0 ? r.BSPH_Anker : r.BSTH_Anker;
    b.a = f.a;
    b.Schalter = f.schalter;
    EXPECT_EQ(Vollholz_Regel_Fehler(r, f.l).empty(), f.gut) << f.typ << " " << f.a << " " << f.schalter << " " << f.l;
  }
  Vollholz_Daten r;
  r.BSPH_Anker.a = 1300.0;
  EXPECT_EQ(Vollholz_Anker_Fehler(r, 2.5),
            "2 · Abstand a des Zugankers = 2 · 1300 = 2600 mm muss kleiner sein als die Wandlänge l = 2500 mm");
  // The other kind's block counts not.
  r.Wandtyp = 1;
  EXPECT_EQ(Vollholz_Anker_Fehler(r, 2.5), "");
}

// A record read with a pair that breaks a rule: neither value is taken (both
// keep what they held before reading), the finding names both fields.
TEST(VollholzRegeln, LeserNimmtDasPaarNicht) {
  const Vollholz_Daten vorher;  // d = 100, e = 0, boards 100 / 100, a = 50
  Vollholz_Daten r;
  r.Wandtyp = 1;
  r.Wanddicke = 80.0;
  r.BSTH_Ausmitte = 45.0;
  EXPECT_EQ(Vollholz_Regeln_Pruefen(r, vorher, 0.0),
            "Lastausmitte e = 45 mm darf dem Betrag nach höchstens die halbe Wanddicke 80 / 2 = 40 mm betragen");
  EXPECT_EQ(r.Wanddicke, 100.0);
  EXPECT_EQ(r.BSTH_Ausmitte, 0.0);

  r = Vollholz_Daten{};
  r.Brett_b = 150.0;
  r.Brett_e = 120.0;
  EXPECT_FALSE(Vollholz_Regeln_Pruefen(r, vorher, 0.0).empty());
  EXPECT_EQ(r.Brett_b, 100.0);
  EXPECT_EQ(r.Brett_e, 100.0);

  r = Vollholz_Daten{};
  r.BSPH_Anker.a = 600.0;
  EXPECT_EQ(Vollholz_Regeln_Pruefen(r, vorher, 1.0),
            "2 · Abstand a des Zugankers = 2 · 600 = 1200 mm muss kleiner sein als die Wandlänge l = 1000 mm");
  EXPECT_EQ(r.BSPH_Anker.a, 50.0);

  r = Vollholz_Daten{};
  r.BSPH_Anker.a = 600.0;
  EXPECT_EQ(Vollholz_Regeln_Pruefen(r, vorher, 1.5), "");  // 1200 < 1500
  EXPECT_EQ(r.BSPH_Anker.a, 600.0);
}

}  // namespace
