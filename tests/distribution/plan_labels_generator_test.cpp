// Generated storeys for the labels of the document's drawings: per seed a
// fixed number of storeys of every kind the plans must hold (crossings in
// the middle and off it, T and L junctions, columns at wall ends, beside
// walls, at and outside the slab's edge, short walls, flat 60 × 4 and
// 100 × 2, narrow and upright 3 × 60 and 2 × 60, a square with a column at
// (0, 0), diagonals, a moved origin, a dense slab), some copied up to 200
// times side by side. Each storey's three drawings are written as the
// document writes them and read back by the geometric check: no text may
// stand on another drawn thing or off the paper, unless the program named
// that drawing as one it could not make readable (a storey of 200 copies
// on 17 cm has no room for its numbers). Storeys of one copy of a kind
// that has room are all readable.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "tests/distribution/plan_storey.h"

namespace {

using namespace kuvo;
using kuvo_test::Storey;

constexpr int kStoreys_Per_Seed = 26;

class Plan_Label_Generator : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override { kuvo_test::Begin_Storey_Test(); }
  void TearDown() override { kuvo_test::End_Storey_Test(); }
};

struct Random {
  std::mt19937 g;
  explicit Random(int seed) : g(static_cast<unsigned>(seed) * 7919u + 13u) {}
  double Uniform(double a, double b) { return std::uniform_real_distribution<double>(a, b)(g); }
  int Int(int a, int b) { return std::uniform_int_distribution<int>(a, b)(g); }
  // A length rounded to 5 cm, as engineers type them.
  double Metres(double a, double b) { return std::round(Uniform(a, b) * 20.0) / 20.0; }
};

// The kinds of storeys, each with its random measures.
struct Builder {
  Storey s;
  Random& r;
  int nr = 1;
  // The storey's name and its size, each side between its bounds.
  void Plan(const char* name, double lx0, double lx1, double ly0, double ly1) {
    s.name = name;
    s.Lx = r.Metres(lx0, lx1);
    s.Ly = r.Metres(ly0, ly1);
  }
  void Wall(double xa, double ya, double xe, double ye) { s.walls.push_back({nr++, xa, ya, xe, ye}); }
  void Column(double x, double y) { s.columns.push_back({nr++, x, y}); }
  // Walls on the skin's four edges, with gaps at random.
  void Edges() {
    const double gap = r.Int(0, 1) * 1.0;
    Wall(0, 0, s.Lx - gap, 0);
    Wall(s.Lx, 0, s.Lx, s.Ly - gap);
    Wall(s.Lx, s.Ly, gap, s.Ly);
    Wall(0, s.Ly, 0, gap);
  }
  // Two walls crossing: at their middles or off them.
  void Crossing(double x, double y, double a, double b, bool middle) {
    const double t = middle ? 0.5 : r.Uniform(0.2, 0.8);
    Wall(x - a * t, y, x + a * (1 - t), y);
    Wall(x, y - b * (1 - t), x, y + b * t);
  }
};

Storey Make_Storey(int kind, Random& r) {
  Builder b{Storey{}, r};
  Storey& s = b.s;
  s.din = r.Int(0, 3) == 0;
  for (double& R : s.R) R = std::round(r.Uniform(1.0, 900.0) * 100.0) / 100.0;
  switch (kind) {
    case 0: {  // crossings in the middle and off it
      b.Plan("Kreuzungen", 8, 20, 6, 14);
      b.Edges();
      for (int k = 0, n = r.Int(2, 5); k < n; ++k)
        b.Crossing(r.Metres(1.5, s.Lx - 1.5), r.Metres(1.5, s.Ly - 1.5), r.Metres(0.8, 3), r.Metres(0.8, 3),
                   r.Int(0, 1) == 0);
      break;
    }
    case 1: {  // T and L junctions
      b.Plan("T- und L-Stöße", 8, 16, 6, 12);
      b.Edges();
      for (int k = 0, n = r.Int(2, 4); k < n; ++k) {
        const double x = r.Metres(1, s.Lx - 3), y = r.Metres(1, s.Ly - 3), a = r.Metres(1, 3), c = r.Metres(0.8, 2.5);
        b.Wall(x, y, x + a, y);
        if (r.Int(0, 1) == 0)
          b.Wall(x + a / 2, y, x + a / 2, y + c);  // T
        else
          b.Wall(x + a, y, x + a, y + c);  // L
      }
      // A T on the skin's edge.
      b.Wall(s.Lx / 2, 0, s.Lx / 2, r.Metres(1, s.Ly / 2));
      break;
    }
    case 2: {  // columns at wall ends, beside walls, at and outside the slab's edge
      b.Plan("Stützen", 8, 18, 6, 12);
      b.Edges();
      const double x = r.Metres(2, s.Lx - 4), y = r.Metres(2, s.Ly - 2), a = r.Metres(1.5, 3);
      b.Wall(x, y, x + a, y);
      b.Column(x, y);
      b.Column(x + a, y);
      b.Column(x + a / 2, y + r.Uniform(0.2, 0.5));
      b.Column(0, 0);
      b.Column(s.Lx, r.Metres(0, s.Ly));
      b.Column(r.Metres(0, s.Lx), s.Ly);
      b.Column(-0.3, s.Ly / 2);
      b.Column(s.Lx / 2, -0.2);
      break;
    }
    case 3: {  // short walls
      b.Plan("kurze Wände", 8, 14, 6, 10);
      b.Edges();
      for (int k = 0, n = r.Int(3, 6); k < n; ++k) {
        const double x = r.Metres(1, s.Lx - 1), y = r.Metres(1, s.Ly - 1), l = r.Metres(0.3, 0.8);
        if (r.Int(0, 1) == 0)
          b.Wall(x, y, x + l, y);
        else
          b.Wall(x, y, x, y + l);
      }
      break;
    }
    case 4:
    case 5: {  // flat 60 × 4 and 100 × 2, and upright 3 × 60 and 2 × 60
      const bool upright = kind == 5;
      const bool long_one = r.Int(0, 1) == 0;
      const double L = long_one ? 100 : 60, B = long_one ? 2 : (upright ? 3 : 4);
      s.name = upright ? "hochkant" : "flach";
      s.Lx = upright ? B : L;
      s.Ly = upright ? L : B;
      const auto P = [&](double along, double across, double along2, double across2) {
        if (upright)
          b.Wall(across, along, across2, along2);
        else
          b.Wall(along, across, along2, across2);
      };
      for (int k = 0; k < 3; ++k) {
        P(L * k / 3.0, 0, L * (k + 1) / 3.0 - 1.0, 0);
        P(L * k / 3.0, B, L * (k + 1) / 3.0 - 1.0, B);
      }
      const double m = r.Metres(L / 4, 3 * L / 4);
      P(m, 0.4, m, B - 0.4);
      P(0, 0.2, 0, B - 0.2);
      const auto C = [&](double along, double across) {
        if (upright)
          b.Column(across, along);
        else
          b.Column(along, across);
      };
      C(0.3, 0.2);
      C(r.Metres(1, L - 1), B / 2);
      C(r.Metres(1, L - 1), B / 2);
      break;
    }
    case 6: {  // a narrow plan
      b.Plan("schmal", 3, 6, 20, 40);
      b.Edges();
      for (int k = 0, n = r.Int(2, 5); k < n; ++k) {
        const double y = r.Metres(1, s.Ly - 1);
        b.Wall(0.5, y, s.Lx - 0.5, y);
      }
      b.Column(s.Lx / 2, r.Metres(1, s.Ly - 1));
      break;
    }
    case 7: {  // a square with a column at (0, 0)
      s.name = "Quadrat, Stütze in (0, 0)";
      s.Lx = s.Ly = r.Metres(5, 15);
      b.Edges();
      b.Column(0, 0);
      b.Column(s.Lx / 2, s.Ly / 2);
      break;
    }
    case 8: {  // diagonals
      b.Plan("Diagonalen", 8, 16, 6, 12);
      b.Edges();
      for (int k = 0, n = r.Int(2, 4); k < n; ++k) {
        const double x = r.Metres(1, s.Lx - 4), y = r.Metres(1, s.Ly - 4), a = r.Metres(1.5, 3);
        b.Wall(x, y, x + a, y + a * r.Uniform(0.3, 1.5));
      }
      b.Wall(0, 0, s.Lx, s.Ly);
      break;
    }
    case 9: {  // a moved origin
      b.Plan("verschobener Ursprung", 8, 16, 6, 12);
      s.ox = r.Metres(-5, 5);
      s.oy = r.Metres(-5, 5);
      b.Wall(-s.ox, -s.oy, s.Lx - s.ox, -s.oy);
      b.Wall(-s.ox, -s.oy, -s.ox, s.Ly - s.oy);
      b.Crossing(s.Lx / 2 - s.ox, s.Ly / 2 - s.oy, 2, 2, true);
      b.Column(-s.ox, -s.oy);
      b.Column(s.Lx - s.ox, s.Ly - s.oy);
      break;
    }
    case 10: {  // a dense slab
      b.Plan("dicht", 10, 16, 8, 12);
      b.Edges();
      for (double x = 2; x < s.Lx - 1; x += r.Uniform(1.5, 3)) b.Wall(x, 1, x, s.Ly - 1);
      for (double y = 2; y < s.Ly - 1; y += r.Uniform(2, 3.5)) b.Wall(1, y, r.Uniform(2, 4), y);
      for (int k = 0, n = r.Int(2, 5); k < n; ++k) b.Column(r.Metres(0.5, s.Lx - 0.5), r.Metres(0.5, s.Ly - 0.5));
      break;
    }
    default: {  // shallow in y, walls on its edges (the wind load cases' plan)
      b.Plan("flach für den Wind", 5, 16, 2.5, 2.5);
      s.Ly = r.Metres(2.5, s.Lx * 0.6);
      b.Edges();
      break;
    }
  }
  return s;
}

TEST_P(Plan_Label_Generator, EveryLabelReadableOrItsDrawingNamed) {
  Random r(GetParam());
  int storeys = 0, drawings = 0, named = 0, named_single = 0;
  std::vector<std::string> notes;
  for (int n = 0; n < kStoreys_Per_Seed; ++n) {
    const int kind = n % 12;
    Storey s = Make_Storey(kind, r);
    // Most storeys once; one in eight copied 2 to 12 times; one per seed
    // 20, 50 or 200 times.
    int copies = 1;
    if (n == kStoreys_Per_Seed - 1)
      copies = std::array<int, 3>{20, 50, 200}[static_cast<std::size_t>(GetParam()) % 3];
    else if (r.Int(0, 7) == 0)
      copies = r.Int(2, 12);
    s = kuvo_test::Copied(s, copies);
    s.name += " " + std::to_string(n);
    SCOPED_TRACE(s.name + " (Stockwerk " + std::to_string(n) + ")");
    kuvo_test::Build_Storey(s);
    const std::string doc = kuvo_test::Write_Storey_Drawings(s);
    ++storeys;
    const std::vector<std::string> unclear = doc::Take_Unclear_Labels();
    const std::vector<kuvo_test::Check_Drawing> d = kuvo_test::Read_Drawings(doc, kuvo_test::Checked_Titles());
    ASSERT_EQ(d.size(), 3u);
    for (const kuvo_test::Check_Drawing& g : d) {
      ++drawings;
      const std::vector<std::string> found = kuvo_test::Unreadable(g);
      // The name the program gives the drawing in its report.
      const std::string key = g.title.find("Grafische") != std::string::npos      ? "„Grafische Darstellung“"
                              : g.title.find("Lasteinfluss") != std::string::npos ? "„Lasteinflussflächen"
                                                                                  : "alternative Windlastfälle“";
      const bool reported = std::any_of(unclear.begin(), unclear.end(),
                                        [&](const std::string& u) { return u.find(key) != std::string::npos; });
      if (reported) {
        ++named;
        if (copies == 1) {
          ++named_single;
          notes.push_back(s.name + ": " + unclear.front());
        }
      }
      if (!reported) {
        std::string all;
        for (const std::string& f : found) all += "\n  " + f;
        EXPECT_TRUE(found.empty()) << g.title << ":" << all;
      }
    }
    // A storey once with room for its labels is readable (the flat and
    // upright plans of 100 m too); the dense slab may not be.
    if (copies == 1 && kind != 10) {
      EXPECT_TRUE(unclear.empty()) << unclear.front();
    }
  }
  std::printf("Seed %d: %d storeys, %d drawings checked, %d named as not readable (%d of one copy)\n", GetParam(),
              storeys, drawings, named, named_single);
  for (const std::string& n : notes) std::printf("  %s\n", n.c_str());
}

INSTANTIATE_TEST_SUITE_P(Seeds, Plan_Label_Generator, ::testing::Range(1, 17));

}  // namespace
