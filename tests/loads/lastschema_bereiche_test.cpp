// The rule between the edge distances of a slab load scheme and the plan,
// with values worked by hand.
#include <gtest/gtest.h>

#include <string>

#include "loads/lastschema_bereiche.h"

namespace {

using namespace kuvo;

// Slab edges of one direction together below the plan's extent, Lx = 10 m,
// Ly = 8 m:
//   4 + 5.999 = 9.999 < 10   taken
//   4 + 6     = 10    < 10   no: the slab has no width left
//   0 + 0     = 0     < 8    taken
//   3 + 5     = 8     < 8    no (y direction)
TEST(Feldregeln, Randabstaende_zusammen_kleiner_als_der_Grundriss) {
  struct Fall {
    double links, oben, rechts, unten;
    bool gut;
  };
  const Fall faelle[] = {{4, 0, 5.999, 0, true}, {4, 0, 6, 0, false}, {0, 0, 0, 0, true}, {0, 3, 0, 5, false}};
  for (const Fall& f : faelle) {
    const std::string t = Lastschema_Randpaar_Fehler(f.links, f.oben, f.rechts, f.unten, 10.0, 8.0);
    EXPECT_EQ(t.empty(), f.gut) << f.links << " " << f.oben << " " << f.rechts << " " << f.unten << ": " << t;
  }
  EXPECT_EQ(Lastschema_Randpaar_Fehler(0, 2, 0, 8, 10.0, 10.0),
            "Rand oben + Rand unten = 2 + 8 = 10 m muss kleiner sein als die Gebäudebreite Ly = 10 m");
  EXPECT_EQ(Lastschema_Randpaar_Fehler(4, 0, 6, 0, 10.0, 10.0),
            "Rand links + Rand rechts = 4 + 6 = 10 m muss kleiner sein als die Gebäudelänge Lx = 10 m");
  // The calculation holds each edge to its range first; a negative edge
  // moves the slab's edge outwards and is taken while the pair leaves an area.
  EXPECT_EQ(Lastschema_Rand_Fehler(0, 0, 0, -1001, 10.0, 10.0),
            "Rand unten = -1001 m liegt außerhalb von -1000 bis 1000 m");
  EXPECT_TRUE(Lastschema_Rand_Fehler(0, 0, 0, -1, 10.0, 10.0).empty());
  EXPECT_EQ(Lastschema_Randpaar_Fehler(0, -1, 0, 11, 10.0, 10.0),
            "Rand oben + Rand unten = -1 + 11 = 10 m muss kleiner sein als die Gebäudebreite Ly = 10 m");
  EXPECT_TRUE(Lastschema_Rand_Fehler(1, 2, 3, 4, 10.0, 10.0).empty());
}

}  // namespace
