// The rules between two fields of the concrete record, with values worked
// by hand.
#include <gtest/gtest.h>

#include <string>

#include "model/stahlbeton_bereiche.h"

namespace {

using namespace kuvo;

// Concrete column 30 × 30 cm (rectangle b × d, or circle of d):
//   d1 = 14.9: 2 · 14.9 = 29.8 < 30       taken
//   d1 = 15:   2 · 15   = 30   < 30       no
//   b = 20, d = 40, d1 = 10: 2 · 10 = 20 < 40 but not < b = 20   no
//   the same as a circle of d = 40: b does not count   taken
// A_c = b · d = 30 · 30 = 900 cm²; circle d = 40: π · 40² / 4 = 1256.64 cm²:
//   A_s0 = 899 (rectangle) taken, 900 no; 1256 (circle) taken, 1257 no.
TEST(Feldregeln, Stuetze_Achsabstand_und_Grundbewehrung) {
  struct Fall {
    int form;
    double b, d, d1, As0;
    bool gut;
  };
  const Fall faelle[] = {{0, 30, 30, 14.9, 0, true},  {0, 30, 30, 15, 0, false}, {0, 20, 40, 10, 0, false},
                         {1, 20, 40, 10, 0, true},    {0, 30, 30, 5, 899, true}, {0, 30, 30, 5, 900, false},
                         {1, 0, 40, 5, 1256, true},   {1, 0, 40, 5, 1257, false}};
  for (const Fall& f : faelle) {
    Stahlbeton_Daten r;
    r.Stuetze_Form = f.form;
    r.Stuetze_b = f.b;
    r.Stuetze_d = f.d;
    r.Stuetze_Achsabstand = f.d1;
    r.Stuetze_Grundbewehrung = f.As0;
    const std::string t = Stahlbeton_Regel_Fehler(r, 1);
    EXPECT_EQ(t.empty(), f.gut) << f.form << " " << f.b << " " << f.d << " " << f.d1 << " " << f.As0 << ": " << t;
  }
  Stahlbeton_Daten r;
  r.Stuetze_Achsabstand = 20.0;  // in the 30 × 30 column of the defaults
  EXPECT_EQ(Stahlbeton_Regel_Fehler(r, 1),
            "2 · Achsabstand d1 der Stütze = 2 · 20 = 40 cm muss kleiner sein als die Stützendicke d = 30 cm");
  r.Stuetze_Achsabstand = 5.0;
  r.Stuetze_Grundbewehrung = 1000.0;
  EXPECT_EQ(Stahlbeton_Regel_Fehler(r, 1),
            "Grundbewehrung As0 der Stütze = 1000 cm² muss kleiner sein als die Betonfläche Ac = "
            "Stützenbreite b · Stützendicke d = 900 cm²");
}

// Concrete wall t = 24 cm: 2 · 11.9 = 23.8 < 24 taken, 2 · 12 = 24 not;
// both directions count.
TEST(Feldregeln, Wand_Achsabstaende) {
  struct Fall {
    double a_h, a_v;
    bool gut;
  };
  const Fall faelle[] = {{3, 4, true}, {11.9, 11.9, true}, {12, 4, false}, {3, 12, false}};
  for (const Fall& f : faelle) {
    Stahlbeton_Daten r;
    r.Dicke = 24.0;
    r.Achsabstand_horizontal = f.a_h;
    r.Achsabstand_vertikal = f.a_v;
    EXPECT_EQ(Stahlbeton_Regel_Fehler(r, 0).empty(), f.gut) << f.a_h << " " << f.a_v;
  }
  Stahlbeton_Daten r;
  r.Achsabstand_vertikal = 12.5;
  EXPECT_EQ(Stahlbeton_Regel_Fehler(r, 0),
            "2 · Achsabstand der vertikalen Bewehrung = 2 · 12.5 = 25 cm muss kleiner sein als die Wanddicke t = 24 cm");
}

}  // namespace
