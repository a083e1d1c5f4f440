// The labels of the plan drawings (the walls and columns of chapter
// "Wandscheiben", the load influence areas of the slab load schemes):
// every wall's number in its ellipse, every column's number and the two
// captions of the outer skin, placed by the label placer against what the
// drawing drew and written after it.
//
// A wall's number stands at the middle of its wall, on its bar or line;
// where that meets another wall, a column's symbol, an arrow head or a
// label placed before, it moves along its wall, 0.1 cm at a time to either
// side, as far as the wall's ends (3 cm at most); else it stands beside
// the wall (up to 1 cm along it from its middle), else beyond an end on
// the wall's line (up to 1 cm beyond), else beside the wall farther from
// its middle (up to 3 cm along it). A column's number stands right of and below its
// point; else in the first place around it that is clear (right above,
// left below, left above, above, below, left, right, then each 0.1 cm
// farther out, up to 1 cm). The lower caption of
// the skin ends 3 cm left of the skin's right edge, 0.25 cm below what is
// drawn (from the window's left edge on a plan narrower than that); the
// upright one runs up 0.25 cm right of what is drawn from 3 cm below the
// skin's top.
#pragma once

#include <cstdio>
#include <vector>

#include "document/label_placer.h"

namespace kuvo::doc {

// A wall as the plan draws it (cm): its axis and half the width of its bar
// or line, and its number.
struct Plan_Wall {
  int number = 0;
  double ax = 0, ay = 0, ex = 0, ey = 0;
  double half = 0;
};

// The owner id of the obstacles of wall k (from 0) of a drawing: its own
// number may stand on them.
inline int Plan_Wall_Owner(std::size_t k) { return static_cast<int>(k) + 1; }

struct Plan_Column {
  int number = 0;
  double x = 0, y = 0;
};

// Where the labels of a plan stand: the base points of the captions, the
// centres of the walls' ellipses and the base points of the columns'
// numbers, in the order of the walls and columns given.
struct Plan_Label_Places {
  Paper_Point caption, upright;
  std::vector<Paper_Point> walls;
  std::vector<Paper_Point> columns;
};

// The base points of the captions: the lower one below `unten` and ending
// 3 cm left of the skin's right edge `skin_x1` (or from `margin` on), the
// upright one right of `rechts` from 3 cm below the skin's top `skin_y0`.
Paper_Point Lower_Caption_Point(double skin_x1, double unten, double margin = 0.05);
Paper_Point Upright_Caption_Point(double rechts, double skin_y0);
// The right end of the lower caption's ink standing at `p`.
double Lower_Caption_End(const Paper_Point& p);

// A column's symbol as an obstacle of the labels.
void Add_Column_Symbol(Label_Placer& placer, double X, double Y);

// Places the captions (at the places given unless a shape stands there:
// the lower one then moves along and down, the upright one down and
// right), then the walls' numbers, then the columns' numbers.
Plan_Label_Places Place_Plan_Labels(Label_Placer& placer, const std::vector<Plan_Wall>& walls,
                                    const std::vector<Plan_Column>& columns, const Paper_Point& caption,
                                    const Paper_Point& upright);

// Writes the labels: the captions (" 7 2"), each wall's ellipse on a white
// ground with its number (" 7 3"), each column's number.
void Write_Plan_Labels(FILE* doc, const std::vector<Plan_Wall>& walls, const std::vector<Plan_Column>& columns,
                       const Plan_Label_Places& at);

}  // namespace kuvo::doc
