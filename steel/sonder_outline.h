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

// Arc treatment: 0 coarse, 1 fine, 2 arcs kept as arcs.
int Create_OverAll_Outline(Sonderquerschnitt* section, int mode);
void Create_Circle_Outline(double diameter, int mode);
void Free_OverAll_Outline();
int Get_Outline_Part_Count();
double Get_Outline_Area();
double Get_Outline_Part_Area(int part);
int Get_Outline_Hole_Count(int part);
// edge 0 the outer contour, 1 ... hole count the holes.
int Get_Outline_Point_Count(int part, int edge);
int Get_Outline_Point(int part, int edge, int k, double* x, double* y, double* s);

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
// Writes the prism of the section (its overall outline; with a null section
// the outline that exists) from A to B (m) with the axes M (column-major).
void Write_Foto_Querschnitt(Sonderquerschnitt* section, FILE* stream, int colour, int mode, const double* A,
                            const double* B, const double* M);

}  // namespace kuvo
