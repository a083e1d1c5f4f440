// The label placer: its grid finds every obstacle a candidate meets (the
// same count as testing every obstacle), a label takes its cheapest clear
// candidate inside the room, stands on what it owns and on lines along its
// carrier, and a label without a clear candidate is placed where it meets
// least and named.
#include "document/label_placer.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "tests/document/drawing_check.h"

namespace {

using namespace kuvo::doc;
using kuvo_test::Check_Point;

std::vector<Check_Point> Points(const Paper_Box& b) { return {{b.x0, b.y0}, {b.x1, b.y0}, {b.x1, b.y1}, {b.x0, b.y1}}; }

// Random boxes, lines and triangles over a room of 17 × 12 cm, and random
// candidate boxes: the placer's count of what a candidate meets is the
// count of the obstacles whose shape meets it, each tested on its own.
TEST(Label_Placer, GridFindsWhatEveryObstacleTestedFinds) {
  std::mt19937 g(5);
  const auto u = [&g](double a, double b) { return std::uniform_real_distribution<double>(a, b)(g); };
  Label_Placer placer({0, 0, 17, 12}, "Prüfung");
  std::vector<std::vector<Check_Point>> shapes;
  for (int k = 0; k < 600; ++k) {
    const double x = u(-1, 18), y = u(-1, 13);
    switch (k % 3) {
      case 0: {
        const Paper_Box b{x, y, x + u(0.01, 0.6), y + u(0.01, 0.6)};
        placer.Add_Box(b);
        shapes.push_back(Points(b));
        break;
      }
      case 1: {
        const double x2 = x + u(-8, 8), y2 = y + u(-8, 8);
        placer.Add_Line(x, y, x2, y2);
        shapes.push_back({{x, y}, {x2, y2}});
        break;
      }
      default: {
        const double px[3] = {x, x + u(0.1, 1.5), x + u(-0.5, 0.5)}, py[3] = {y, y + u(-0.5, 0.5), y + u(0.2, 1.0)};
        placer.Add_Polygon(px, py, 3);
        shapes.push_back({{px[0], py[0]}, {px[1], py[1]}, {px[2], py[2]}});
        break;
      }
    }
  }
  Label_Rules no_gap;
  no_gap.gap = 0.0;
  int compared = 0, met = 0;
  for (int k = 0; k < 2000; ++k) {
    const double x = u(0, 16), y = u(0, 11.5);
    const Paper_Box b{x, y, x + u(0.05, 1.0), y + u(0.05, 0.5)};
    int want = 0;
    for (const auto& s : shapes) want += kuvo_test::drawing_check::Polygons_Meet(Points(b), s) ? 1 : 0;
    EXPECT_EQ(placer.Conflicts(Box_Candidate(b, 0.0), no_gap), want) << x << " " << y;
    ++compared;
    met += want > 0;
  }
  EXPECT_EQ(compared, 2000);
  EXPECT_GT(met, 500);  // the random candidates did meet obstacles
}

// The cheapest clear candidate inside the room wins; a candidate that
// leaves the room is never taken while another is free of conflicts.
TEST(Label_Placer, CheapestClearCandidateInsideTheRoom) {
  Label_Placer placer({0, 0, 10, 10}, "Prüfung");
  placer.Add_Box({1, 1, 2, 2});
  std::vector<Label_Candidate> c = {
      Box_Candidate({1.5, 1.5, 2.5, 2.0}, 0.0),   // on the box
      Box_Candidate({9.5, 5.0, 10.5, 5.5}, 1.0),  // beyond the room
      Box_Candidate({5.0, 5.0, 6.0, 5.5}, 3.0),
      Box_Candidate({2.1, 1.0, 3.0, 1.5}, 2.0),
  };
  EXPECT_EQ(placer.Place(c, Label_Rules{}, "A"), 3);
  // The label placed is an obstacle of the next one.
  EXPECT_EQ(
      placer.Place({Box_Candidate({2.5, 1.2, 2.8, 1.4}, 0.0), Box_Candidate({5, 7, 6, 7.5}, 1.0)}, Label_Rules{}, "B"),
      1);
  EXPECT_TRUE(placer.Unclear().empty());
}

// A wall's number stands on its own bar and on the skin along it, not on
// another wall's bar nor on a line across it.
TEST(Label_Placer, OwnShapesAndLinesAlongTheCarrier) {
  Label_Placer placer({0, 0, 10, 10}, "Prüfung");
  const double bx[4] = {1, 5, 5, 1}, by[4] = {4.9, 4.9, 5.1, 5.1};
  placer.Add_Polygon(bx, by, 4, 7);    // wall 7's bar
  placer.Add_Line(0, 5.05, 10, 5.05);  // the skin along it
  Label_Rules r;
  r.owner = 7;
  r.has_carrier = true;
  r.carrier_x1 = 1;
  r.carrier_y1 = 5;
  r.carrier_x2 = 5;
  r.carrier_y2 = 5;
  r.carrier_half = 0.18;
  const Label_Candidate on = Ellipse_Candidate(3, 5, 0.3, 0.18, 0.0);
  EXPECT_EQ(placer.Conflicts(on, r), 0);
  // Off its carrier the skin and its own bar are in its way; for another
  // owner the bar.
  Label_Candidate off = on;
  off.on_carrier = false;
  EXPECT_EQ(placer.Conflicts(off, r), 2);
  Label_Rules other = r;
  other.owner = 8;
  EXPECT_EQ(placer.Conflicts(on, other), 1);
  // A line across the wall is in its way.
  placer.Add_Line(3.1, 3, 3.1, 7);
  EXPECT_EQ(placer.Conflicts(on, r), 1);
}

// With no clear candidate the label stands where it meets least, the
// cheaper of equals, and is named with its drawing.
TEST(Label_Placer, LeastBadCandidateIsTakenAndNamed) {
  Take_Unclear_Labels();
  {
    Label_Placer placer({0, 0, 10, 10}, "Grafische Darstellung");
    placer.Add_Box({0, 0, 4, 4});
    placer.Add_Box({3, 3, 5, 5});
    placer.Add_Box({6, 6, 7, 7});
    std::vector<Label_Candidate> c = {
        Box_Candidate({3.5, 3.5, 3.8, 3.8}, 0.0),  // meets two
        Box_Candidate({6.2, 6.2, 6.5, 6.5}, 2.0),  // meets one
        Box_Candidate({1.0, 1.0, 1.3, 1.3}, 1.0),  // meets one, cheaper
    };
    EXPECT_EQ(placer.Place(c, Label_Rules{}, "Wand 5"), 2);
    EXPECT_EQ(placer.Unclear(), std::vector<std::string>{"Wand 5"});
  }
  EXPECT_EQ(Take_Unclear_Labels(), std::vector<std::string>{"„Grafische Darstellung“: Wand 5"});
  EXPECT_TRUE(Take_Unclear_Labels().empty());
}

// A label whose every candidate leaves the room (a caption longer than
// the room left beside a plan) is moved onto the paper by the least way
// and named; one larger than the room starts at its left or upper edge.
TEST(Label_Placer, LabelWithEveryPlaceOffThePaperIsMovedOntoIt) {
  Take_Unclear_Labels();
  {
    Label_Placer placer({0, 0, 10, 6}, "Grafische Darstellung");
    struct Case {
      Paper_Box box;
      Paper_Box want;
    };
    const Case cases[] = {
        {{9.5, 2.0, 10.5, 2.5}, {9.0, 2.0, 10.0, 2.5}},     // beyond the right edge
        {{-0.1, 3.0, 0.9, 3.5}, {0.0, 3.0, 1.0, 3.5}},      // before the left edge
        {{4.0, 5.8, 5.0, 7.0}, {4.0, 4.8, 5.0, 6.0}},       // below the bottom
        {{2.0, -0.4, 3.0, 0.1}, {2.0, 0.0, 3.0, 0.5}},      // above the top
        {{-3.0, 1.0, 12.0, 1.5}, {0.0, 1.0, 15.0, 1.5}},    // wider than the room
    };
    for (const Case& k : cases) {
      std::vector<Label_Candidate> c = {Box_Candidate(k.box, 0.0),
                                        Box_Candidate({k.box.x0 + 20, k.box.y0, k.box.x1 + 20, k.box.y1}, 1.0)};
      ASSERT_EQ(placer.Place(c, Label_Rules{}, "Beschriftung"), 0);
      EXPECT_NEAR(c[0].box.x0, k.want.x0, 1e-12);
      EXPECT_NEAR(c[0].box.y0, k.want.y0, 1e-12);
      EXPECT_NEAR(c[0].box.x1, k.want.x1, 1e-12);
      EXPECT_NEAR(c[0].box.y1, k.want.y1, 1e-12);
      EXPECT_NEAR(c[0].dx, k.want.x0 - k.box.x0, 1e-12);
      EXPECT_NEAR(c[0].dy, k.want.y0 - k.box.y0, 1e-12);
    }
    // An ellipse moves with its centre.
    std::vector<Label_Candidate> e = {Ellipse_Candidate(9.9, 5.9, 0.3, 0.2, 0.0)};
    placer.Place(e, Label_Rules{}, "Wand 3");
    EXPECT_NEAR(e[0].cx, 9.7, 1e-12);
    EXPECT_NEAR(e[0].cy, 5.8, 1e-12);
    EXPECT_EQ(placer.Unclear().size(), 6u);
  }
  EXPECT_EQ(Take_Unclear_Labels().size(), 1u);
}

}  // namespace
