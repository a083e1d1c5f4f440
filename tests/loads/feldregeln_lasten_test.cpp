// Rules between two fields of the load input, with values worked by hand:
// the partial factors of an action and the site of the earthquake check in
// degrees, minutes and seconds.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

#include "loads/actions_bereiche.h"
#include "loads/eq_site_bereiche.h"

namespace {

using namespace kuvo;

// γ_inf ≤ γ_sup (favourable at most unfavourable):
//   permanent, Eurocode   1.35 / 1.00   taken
//   variable              1.50 / 0      taken
//   accidental            1.00 / 1.00   taken (equal)
//   typed                 1.20 / 1.30   refused: 1.3 > 1.2
//   typed                 1.00 / 1.0001 refused
TEST(Feldregeln, Teilsicherheitsfaktor_inf_hoechstens_sup) {
  struct Fall {
    double sup, inf;
    bool gut;
  };
  const Fall faelle[] = {{1.35, 1.0, true}, {1.5, 0.0, true}, {1.0, 1.0, true}, {1.2, 1.3, false},
                         {1.0, 1.0001, false}, {1.5, std::nan(""), false}};
  for (const Fall& f : faelle)
    EXPECT_EQ(Einwirkung_Teilsicherheit_Fehler(f.sup, f.inf).empty(), f.gut) << f.sup << " / " << f.inf;
  EXPECT_EQ(Einwirkung_Teilsicherheit_Fehler(1.5, 1.6),
            "Teilsicherheitsfaktor inf = 1.6 darf nicht größer sein als der Teilsicherheitsfaktor sup = 1.5");
}

// Degrees + minutes / 60 + seconds / 3600 within 90° of latitude and 180°
// of longitude:
//   90° 0' 0"       = 90°            taken (the pole)
//   90° 30' 0"      = 90.5°          refused
//   90° 0' 0.01"    = 90.0000028°    refused
//   89° 59' 59.99"  = 89.9999972°    taken
//   89° 60' 0"      = 90°            taken
//   longitude 180° 0' 0" taken, 180° 1' 0" = 180.0167° refused,
//   -180° 30' 0" = -180 + 0.5 = -179.5° taken (as the page converts it)
TEST(Feldregeln, Breite_und_Laenge_mit_Minuten_und_Sekunden) {
  using G = std::array<double, 3>;
  struct Fall {
    G nord, ost;
    bool gut;
  };
  const Fall faelle[] = {{{90, 0, 0}, {9, 0, 0}, true},      {{90, 30, 0}, {9, 0, 0}, false},
                         {{90, 0, 0.01}, {9, 0, 0}, false},  {{89, 59, 59.99}, {9, 0, 0}, true},
                         {{89, 60, 0}, {9, 0, 0}, true},     {{51, 0, 0}, {180, 0, 0}, true},
                         {{51, 0, 0}, {180, 1, 0}, false},   {{51, 0, 0}, {-180, 30, 0}, true}};
  for (const Fall& f : faelle)
    EXPECT_EQ(SaPR_Ort_Fehler(f.nord, f.ost).empty(), f.gut)
        << f.nord[0] << " " << f.nord[1] << " " << f.nord[2] << " / " << f.ost[0] << " " << f.ost[1];
  EXPECT_EQ(SaPR_Ort_Fehler({90, 30, 0}, {9, 0, 0}),
            "geographische Breite (Grad) + Bogenminuten + Bogensekunden = 90° 30' 0\" = 90.5° darf höchstens 90° "
            "betragen");
  EXPECT_EQ(SaPR_Ort_Fehler({51, 0, 0}, {180, 30, 0}),
            "geographische Länge (Grad) + Bogenminuten + Bogensekunden = 180° 30' 0\" = 180.5° darf höchstens 180° "
            "betragen");
}

}  // namespace
