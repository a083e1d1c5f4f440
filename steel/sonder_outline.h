// Outline polygons and drawing of a special section, its overall outline
// (closed contours of the parts with their holes and net areas), and the
// section prism of a steel member in the 3D scene.
//
// Outline coordinates are cm in the plane of the section, measured from its
// centroid: x the section's y axis, y its z axis.
#pragma once

#include <cstdio>
#include <vector>

#include "steel/sonder.h"

namespace kuvo {

// Loads the section into the thin-walled analysis and computes the polygon
// of every line and the extents.
void Calc_Sonderquerschnitt_Polygone(Sonderquerschnitt* section);
// The drawing records of the section fitted into (x0, y0) ... (x1, y1).
void Draw_Sonderquerschnitt(FILE* stream, Sonderquerschnitt* section, double x0, double y0, double x1, double y1);

struct Outline_Point {
  double x, y;
  double s;  // rise of the arc to the next point; 0 straight
};

// The overall outline of a section: its parts, each an outer contour with
// its holes (closed point lists), their net areas and the extents. The
// caller owns it; the functions below fill, read and empty it.
struct Overall_Outline {
  struct Edge {
    std::vector<Outline_Point> points;  // the last repeats the first
    double area = 0.0;
  };
  struct Part {
    int outer = -1;  // index of the outer contour in edges
    std::vector<int> holes;
    double area = 0.0;
  };
  std::vector<Edge> edges;
  std::vector<Part> parts;
  double area = 0.0;
  double x_min = 0, x_max = 0, y_min = 0, y_max = 0;
};

// Arc treatment: 0 coarse, 1 fine, 2 arcs kept as arcs. The outline is
// emptied first; answers the number of parts.
int Create_OverAll_Outline(Sonderquerschnitt* section, int mode, Overall_Outline& outline);
void Create_Circle_Outline(double diameter, int mode, Overall_Outline& outline);
void Free_OverAll_Outline(Overall_Outline& outline);
int Get_Outline_Part_Count(const Overall_Outline& outline);
double Get_Outline_Area(const Overall_Outline& outline);
double Get_Outline_Part_Area(const Overall_Outline& outline, int part);
int Get_Outline_Hole_Count(const Overall_Outline& outline, int part);
// edge 0 the outer contour, 1 ... hole count the holes.
int Get_Outline_Point_Count(const Overall_Outline& outline, int part, int edge);
int Get_Outline_Point(const Overall_Outline& outline, int part, int edge, int k, double* x, double* y, double* s);

// Step 0: the pieces of the faces of every line (2 per line). Answers the
// number of piece slots, 0 on failure.
int Fill_Outline_Special(Sonderquerschnitt* section, int mode, std::vector<std::vector<Outline_Point>>* pieces);
// The piece with which a contour goes on after line at node.
int Get_Next_Line_at_Node(const Sonderquerschnitt* section, int node, int line);
int Is_Point_in_Outline(double x, double y, const std::vector<Outline_Point>& points);
double Calc_Arc_Segment_Area(double x1, double y1, double x2, double y2, double s);

// Scene records of foto.inp.
void Transform_Foto_Point(const double* origin, const double* M, const double* local, double* out);
void Normalize_Vector(double* v);
// Writes the prism of the section (its overall outline, made into
// `outline`; with a null section the outline given) from A to B (m) with the
// axes M (column-major). With `round` the outline is a circle about the
// origin and the corners of its side faces carry the radial normal of a
// round surface (flag 0). The outline is empty afterwards.
void Write_Foto_Querschnitt(Sonderquerschnitt* section, Overall_Outline& outline, FILE* stream, int colour, int mode,
                            const double* A, const double* B, const double* M, bool round = false);

}  // namespace kuvo
