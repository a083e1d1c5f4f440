// The label placer of the document's drawings. A drawing hands it what it
// draws (lines, filled shapes, symbols) as obstacles, then its labels one
// after the other, each with a fixed list of candidate places and their
// costs; the placer takes for each label the cheapest candidate that stays
// within the drawing's room and conflicts with nothing drawn and with no
// label placed before it, and keeps the label as an obstacle for the later
// ones. The drawing then writes its shapes first and its labels last, so
// that no shape paints over a label.
//
// The obstacles are kept in one uniform grid over the room: a candidate is
// tested only against the obstacles of the cells it covers, so that placing
// the labels of a drawing costs in proportion to the drawing.
//
// A label with no clear candidate stands at its least bad one (the fewest
// conflicts, counted up to three, then the lowest cost) and is named; in a
// drawing where most labels found no clear place (a storey of many copies
// on 17 cm), each further label stands at its first candidate.
// The drawing's unclear labels are collected for the document's writer,
// which tells the user which drawings it could not make readable
// (Take_Unclear_Labels).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace kuvo::doc {

// A box on paper (cm, y downwards), grown by what is added to it.
struct Paper_Box {
  double x0 = std::numeric_limits<double>::infinity();
  double y0 = std::numeric_limits<double>::infinity();
  double x1 = -std::numeric_limits<double>::infinity();
  double y1 = -std::numeric_limits<double>::infinity();
  bool Empty() const { return !(x0 <= x1 && y0 <= y1); }
  // The point (x, y) with `rx` to the left and right and `ry` above and below.
  void Add(double x, double y, double rx = 0.0, double ry = 0.0) {
    if (x - rx < x0) x0 = x - rx;
    if (x + rx > x1) x1 = x + rx;
    if (y - ry < y0) y0 = y - ry;
    if (y + ry > y1) y1 = y + ry;
  }
  void Add(const Paper_Box& b);
};

struct Paper_Point {
  double x = 0.0, y = 0.0;
};

// One place a label may take: its box, or (rx > 0) the ellipse of half
// axes rx, ry about (cx, cy), drawn as the 16-gon through its points at
// k·22.5° (the ellipse holds the 16-gon and is what is tested); what
// taking it costs (lower is better); how far it moves the label from the
// place the label was given; whether it keeps the label on its carrier
// (Label_Rules).
struct Label_Candidate {
  Paper_Box box;
  double cost = 0.0;
  double cx = 0.0, cy = 0.0, rx = 0.0, ry = 0.0;
  double dx = 0.0, dy = 0.0;
  bool on_carrier = true;
};

Label_Candidate Box_Candidate(const Paper_Box& b, double cost);
Label_Candidate Ellipse_Candidate(double cx, double cy, double rx, double ry, double cost);

// The box moved by i·step_x and j·step_y for every |i| ≤ nx, |j| ≤ ny, at
// the cost base + |i·step_x| + |j·step_y| (the place itself first).
std::vector<Label_Candidate> Candidates_Around(const Paper_Box& b, double step_x, double step_y, int nx, int ny,
                                               double base = 0.0, bool on_carrier = false);

// The corners of the ellipse of a label as drawn: the 16 points at k·22.5°.
void Ellipse_Points(double cx, double cy, double rx, double ry, double x[16], double y[16]);

// What a label keeps to.
struct Label_Rules {
  double gap = 0.03;  // the room it keeps from every obstacle (cm)
  // Obstacles added with this owner (not 0) are the label's own: its wall's
  // bar and arrow, on which its number stands (a candidate off its carrier
  // keeps clear of them too).
  int owner = 0;
  // A line the label stands on (a wall's axis, a dimension line): for a
  // candidate on it, lines of no owner that run along it within
  // `carrier_half` are not in its way (the skin along a wall on the edge,
  // the dimension line under its text, which the label's white ground
  // covers for a short piece).
  bool has_carrier = false;
  double carrier_x1 = 0, carrier_y1 = 0, carrier_x2 = 0, carrier_y2 = 0, carrier_half = 0;
};

class Label_Placer {
 public:
  // `room`: where labels may stand (the drawing's window); `drawing`: the
  // drawing's name for the report.
  Label_Placer(const Paper_Box& room, std::string drawing);
  ~Label_Placer();
  Label_Placer(const Label_Placer&) = delete;
  Label_Placer& operator=(const Label_Placer&) = delete;

  // Obstacles. A line keeps `half_width` all round (its pen); polygons are
  // convex (split a concave shape into convex parts).
  void Add_Box(const Paper_Box& b, int owner = 0);
  void Add_Line(double x1, double y1, double x2, double y2, double half_width = 0.0, int owner = 0);
  void Add_Polygon(const double* x, const double* y, int n, int owner = 0);
  // Room for this many more obstacles of this many corners in all (a
  // drawing of many shapes grows its lists once).
  void Reserve(std::size_t obstacles, std::size_t corners);
  // An empty list for lines to hand to Add_Lines later, with the room of
  // the lines of an earlier drawing.
  std::vector<std::array<double, 4>> Line_List();
  // Many lines (x1, y1, x2, y2) of one pen, as Add_Line each (taken over:
  // hand them with std::move where they are not needed any more).
  void Add_Lines(std::vector<std::array<double, 4>> lines, double half_width, int owner = 0);

  // Places a label and answers the index of the candidate taken (-1 for no
  // candidates). The label is then an obstacle of every later label. When
  // every candidate leaves the room, the one taken is moved into it by the
  // least way (its box, centre and dx, dy; one wider or taller than the
  // room to its left or upper edge), so that no label runs off the paper,
  // and the label is named.
  int Place(std::vector<Label_Candidate>& candidates, const Label_Rules& rules, const std::string& name);
  int Place(std::vector<Label_Candidate>&& candidates, const Label_Rules& rules, const std::string& name) {
    return Place(candidates, rules, name);
  }

  // The number of obstacles the candidate would meet (at most `limit`);
  // one past the limit for a candidate outside the room (the limit itself
  // without one).
  int Conflicts(const Label_Candidate& c, const Label_Rules& rules, int limit = std::numeric_limits<int>::max()) const;

  // Whether most labels placed so far (at least 20) found no clear place:
  // each further label then stands at its first candidate (named when
  // anything is in its way), and the drawings offer their labels only the
  // places near their first.
  bool Crowded() const;

  // The names of the labels placed without a clear candidate.
  const std::vector<std::string>& Unclear() const { return unclear_; }

 private:
  struct Obstacle {
    Paper_Box box;                       // with the pen
    double grow = 0.0;                   // a line's half pen around its points
    double rx = 0.0, ry = 0.0;           // a label's ellipse about the box's middle
    bool upright = false;                // the shape with its pen fills its box
    std::uint32_t first = 0, count = 0;  // its corners in points_ (a bundle's lines in lines_)
    int owner = 0;
    bool line = false;    // a line: its two points are its ends
    bool bundle = false;  // lines_[first … first + count), kept as they came
  };
  void Add(const Paper_Point* p, int n, const Paper_Box& box, int owner, bool line, double grow, double rx = 0.0,
           double ry = 0.0);
  bool Meets(const Obstacle& o, const Label_Candidate& c, const Paper_Box& box, const Label_Rules& rules) const;
  // One piece of an obstacle (the whole, or a line of a bundle): its n
  // points and their box with the pen.
  bool Piece_Meets(const Obstacle& o, const Paper_Point* p, int n, const Paper_Box& piece_box, const Label_Candidate& c,
                   const Paper_Box& box, double gap) const;
  bool Along_Carrier(const Paper_Point& a, const Paper_Point& b, const Label_Rules& rules) const;
  // The carrier of the label being tested: its unit normal and its
  // distance from the origin along it.
  mutable double carrier_nx_ = 0, carrier_ny_ = 0, carrier_c_ = 0;
  void Cells(const Paper_Box& b, int& i0, int& j0, int& i1, int& j1) const;
  // The grid is laid out at the first label, when the drawing's shapes are
  // known (its cells the finer the more there are); later obstacles go
  // into it as they come.
  void Build_Grid() const;
  // Hands each cell the obstacle goes into to put(cell, index).
  template <class Put>
  void Insert(std::uint32_t index, Put&& put) const;

  Paper_Box room_;
  std::string drawing_;
  mutable bool grid_ready_ = false;
  mutable double cell_ = 0.5;
  mutable double gx0_ = 0, gy0_ = 0;
  mutable int nx_ = 1, ny_ = 1;
  // The lists of a drawing, handed from one placer to the next with their
  // room (a document's drawings one after the other touch their memory
  // once).
  struct Lists {
    std::vector<std::uint32_t> start, members, seen;
    std::vector<std::vector<std::uint32_t>> late;
    std::vector<Obstacle> obstacles;
    std::vector<Paper_Point> points;
    std::vector<std::array<double, 4>> lines;
    void Clear();
  };
  static Lists& Kept_Lists();
  void Swap_Lists(Lists& k);
  static bool& Kept_Lists_Taken();
  bool took_lists_ = false;

  // The obstacles of cell c: members_[start_[c] … start_[c + 1]) and
  // late_[c] (those added after the grid was laid out).
  mutable std::vector<std::uint32_t> start_, members_;
  mutable std::vector<std::vector<std::uint32_t>> late_;
  std::vector<Obstacle> obstacles_;
  std::vector<Paper_Point> points_;
  std::vector<std::array<double, 4>> lines_;
  mutable std::vector<std::uint32_t> seen_;
  mutable std::uint32_t query_ = 0;
  std::vector<std::string> unclear_;
  std::size_t placed_ = 0;
};

// The unclear labels of the drawings written since the last call, one line
// per drawing ("„Grafische Darstellung“: Wand 5, Stütze 11"), for the
// document's writer to show; taking them clears them.
std::vector<std::string> Take_Unclear_Labels();

}  // namespace kuvo::doc
