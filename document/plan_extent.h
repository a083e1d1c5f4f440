// The room a plan drawing of the document takes on paper: the box of
// everything it draws (wall outlines and lines, the number ellipses, column
// symbols and their numbers), and the fit of the plan into its room so that
// nothing it draws leaves the drawing's window (above it stands the
// drawing's title) and its captions can stand outside that box.
//
// The plan drawings place the plan's outer skin 0.05 cm from the window's
// left and top edges, at most 17 cm wide and high; walls on the skin draw
// their thickness and their number ellipse beyond it. Fit_Plan makes the
// plan smaller by the room these need, and shifts it right and down by
// what stands left of and above the skin; a plan whose drawing keeps
// within its skin keeps its scale and its place.
#pragma once

#include <cstdio>
#include <array>
#include <functional>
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
  void Add(double x, double y, double rx = 0.0, double ry = 0.0);
  void Add(const Paper_Box& b);
};

// The plan drawings' size codes of the column numbers and of the captions
// ("7 3", "7 2"), and the caption of the skin.
inline constexpr int kPlan_Number_Font = 3;
inline constexpr int kPlan_Caption_Font = 2;
inline constexpr const char* kPlan_Skin_Caption = "Außenhaut des Gebäudemodells";

// The half axes of the ellipse around a wall's number (cm).
inline constexpr double kNumber_Ellipse_rx = 0.3;
inline constexpr double kNumber_Ellipse_ry = 0.18;

// The box of a drawing text of size code n ("7 n"; the print tool sets 2
// in 5 pt, 3 in 6 pt, 5 in 8 pt, 7 in 7.5 pt, others in 7 pt) starting at
// (x, y) on its base line, as wide as its characters at most (0.6 of the
// size per character; the box reaches 0.8 of the size above the base line
// and 0.25 below).
Paper_Box Text_Box(double x, double y, const std::string& text, int size_code);

// What a plan drawing has drawn, on paper (cm), for the labels placed
// after it to keep clear of: boxes (symbols, texts), line segments with the
// half width of their pen, convex polygons (wall bars, number ellipses,
// openings).
class Plan_Obstacles {
 public:
  void Add_Box(const Paper_Box& b) { boxes_.push_back(b); }
  void Add_Line(double x1, double y1, double x2, double y2, double half_width = 0.0);
  void Add_Polygon(const double* x, const double* y, int n);
  // Whether `b`, grown by `gap` on every side, meets anything added.
  bool Hits(const Paper_Box& b, double gap) const;

 private:
  struct Line {
    double x1, y1, x2, y2, half_width;
  };
  std::vector<Paper_Box> boxes_;
  std::vector<Line> lines_;
  std::vector<std::vector<std::array<double, 2>>> polygons_;
};

// What both plan drawings draw alike, at a point on paper (cm): a wall's
// number ellipse around (Mx, My) and a column's symbol at (X, Y) with its
// number beside it (in the first place tried), added to the box of what is
// drawn; the ellipse and the symbol added to what labels keep clear of.
void Add_Wall_Number(Paper_Box& e, double Mx, double My);
void Add_Wall_Number(Plan_Obstacles& o, double Mx, double My);
void Add_Column(Paper_Box& e, double X, double Y, int number);
void Add_Column_Symbol(Plan_Obstacles& o, double X, double Y);

// The base point of a column's number on paper. Tried in turn: right below
// the column's point (where it stands when nothing is in the way), right
// above, left below, left above, then the same four and the places straight
// above, below, left and right of the point, each step 0.1 cm farther out.
// The first place whose text keeps 0.03 cm clear of everything in `o` and
// stays within `room` is taken; its text is then added to `o`. With no
// place clear the first one is taken.
struct Paper_Point {
  double x = 0.0, y = 0.0;
};
Paper_Point Place_Column_Number(Plan_Obstacles& o, const Paper_Box& room, double X, double Y, int number);

// The centres of the walls' number ellipses on paper, in the order given:
// each at the middle of its wall (from a to e) unless its ellipse would
// meet one placed before (two walls close together on a flat plan); it is
// then moved along its wall, 0.1 cm at a time to either side, up to half
// the wall's drawn length, to the first place 0.05 cm clear of those. With
// no place clear it stays at the middle.
struct Paper_Wall {
  double ax = 0.0, ay = 0.0, ex = 0.0, ey = 0.0;
};
std::vector<Paper_Point> Place_Wall_Numbers(const std::vector<Paper_Wall>& walls);

// A column's records: its symbol at (X, Y) and its number at `at`.
void Write_Column(FILE* doc, double X, double Y, int number, Paper_Point at);

// The two captions of the skin: the lower one ending 3 cm left of the
// skin's right edge `skin_x1`, 0.25 cm below what is drawn (`unten`); the
// upright one 0.25 cm right of what is drawn (`rechts`), running up from its
// foot 3 cm below the skin's top `skin_y0` to about its top. On a plan less
// than 3 cm high the foot stands below the skin, and the drawing's window
// is made high enough to hold it (Upright_Caption_Foot).
void Write_Skin_Captions(FILE* doc, double skin_x1, double skin_y0, double unten, double rechts);
double Upright_Caption_Foot(double skin_y0);
// The boxes of the two captions, for the labels to keep clear of.
void Add_Skin_Captions(Plan_Obstacles& o, double skin_x1, double skin_y0, double unten, double rechts);

// How a plan is fitted: its scale times `factor`, moved by dx, dy (cm).
struct Plan_Fit {
  double factor = 1.0;
  double dx = 0.0, dy = 0.0;
};

// `drawn(factor)` answers the box of what the plan draws at its scale times
// factor, not moved; the skin then runs from `margin` to margin + W·factor
// across and margin + H·factor down. The factor is the largest up to 1 at
// which the drawing with what it draws beyond the skin is at most `room`
// wide and high; the shift brings what stands left of or above the skin to
// `margin` from the window's edge.
Plan_Fit Fit_Plan(const std::function<Paper_Box(double factor)>& drawn, double W, double H, double room,
                  double margin = 0.05);

}  // namespace kuvo::doc
