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

#include <functional>
#include <string>

#include "document/label_placer.h"

namespace kuvo::doc {

// The plan drawings' size codes of the column numbers and of the captions
// ("7 3", "7 2"), and the caption of the skin.
inline constexpr int kPlan_Number_Font = 3;
inline constexpr int kPlan_Caption_Font = 2;
inline constexpr const char* kPlan_Skin_Caption = "Außenhaut des Gebäudemodells";
// A column's number stands this far right of and below its point (cm)
// where nothing is in the way.
inline constexpr double kColumn_Number_dx = 0.15, kColumn_Number_dy = 0.25;

// The half axes of the ellipse around a wall's number (cm).
inline constexpr double kNumber_Ellipse_rx = 0.3;
inline constexpr double kNumber_Ellipse_ry = 0.18;

// The box of a drawing text of size code n ("7 n"; the print tool sets 2
// in 5 pt, 3 in 6 pt, 5 in 8 pt, 7 in 7.5 pt, others in 7 pt) starting at
// (x, y) on its base line, as wide as its characters at most (0.6 of the
// size per character; the box reaches 0.8 of the size above the base line
// and 0.25 below).
Paper_Box Text_Box(double x, double y, const std::string& text, int size_code);

// What both plan drawings draw alike, added to the box of what is drawn:
// a wall's number ellipse around (Mx, My), a column's symbol at (X, Y)
// with its number in the first place tried (right below the point).
void Add_Wall_Number(Paper_Box& e, double Mx, double My);
// A column beyond the skin `skin` (outside the slab) keeps room for its
// number on every side: on the side of the skin the number may have to
// move to the other side of its symbol.
void Add_Column(Paper_Box& e, double X, double Y, int number, const Paper_Box& skin = Paper_Box());

// The foot of the upright caption of the skin: 3 cm below the skin's top
// `skin_y0`. On a plan less than 3 cm high it stands below the skin, and
// the drawing's window is made high enough to hold it.
double Upright_Caption_Foot(double skin_y0);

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
