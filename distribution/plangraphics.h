// Plan graphics of the elastic splitting: a plan in which every wall shows
// the horizontal force it takes for one unit load, and a perspective view
// of the storey with the vertical line loads of the walls and the forces of
// the columns. Both draw with the host's raster calls inside one caller-drawn
// item that covers the main sheet's graphic area, so that every repaint of
// the area draws them again.
#pragma once

#include <string>
#include <vector>

namespace kuvo {

struct Splitting_Kennwerte;

// View of the perspective drawings: angles in radians and the viewing
// vector (from the target, the centre S at height 0, to the eye), m.
struct Results_View {
  double azimuth = 50.0 * 3.14159265358979323846 / 180.0;
  double elevation = 85.0 * 3.14159265358979323846 / 180.0;
  double step = 5.0 * 3.14159265358979323846 / 180.0;
  double vx = 0, vy = 0, vz = 0;
};
Results_View& Get_Results_View();

// Turn code 0 none, 1 flatter (elevation − step), 2 steeper (+ step),
// 3 left (azimuth − step), 4 right (+ step); then the viewing vector
// (−sin az·250, cos az·250, sin el·250).
void Turn_Results_View(int code);

// Central projection of a point P given relative to the target by the
// viewing vector (vx, vy, vz): screen offsets u, v and the depth.
void Project_Point(double vx, double vy, double vz, double px, double py, double pz, double* u, double* v,
                   double* depth);
// The same with the current view, for a plan point (x, y, z) relative to S.
void Project_Point(double x, double y, double z, double* u, double* v, double* depth);

// Modes: 1..3 plan of the rigid-slab forces Hx, Hy, Mz; 4..6 perspective of
// the rigid-slab reactions Mx, My, Vz; 100 + 10·j the unit load j (Hx, Hy,
// Vz, Mx, My, Mz) from the unit-load shares.
void Draw_Results_Graphic(int mode);
void Draw_Vertical_Forces(int mode);
// Label in a light yellow box with a grey frame (font 4096).
void Draw_Label_Box(int x, int y, const char* text, int colour);

// A label of the perspective view: its text at (x, y), y its base line, w
// its width in pixels. Its box reaches from x − 2 to x + w + 2 and from
// y − h + 2 to y + 3 (h the font's line height), as Draw_Label_Box draws it.
struct Plan_Label {
  int x = 0, y = 0, w = 0;
};
// The base lines the labels are drawn at, in their order: each at its own
// place where its box is clear of the boxes placed before it, else moved by
// whole label heights (h + 3: a pixel between two boxes), first down, then
// up, then two heights down, … at most eight heights, so that the values at
// a corner where walls meet stand one below the other instead of over each
// other.
std::vector<int> Place_Plan_Labels(const std::vector<Plan_Label>& labels, int h);
// The axes at the centre S of the splitting's values kw.
void Draw_Axis_Symbol(int offset, const Splitting_Kennwerte& kw);

// Fill intensity of a wall in the plan: c = 220 − 220·|F|/Fmax, truncated.
int Plan_Force_Shade(double F, double Fmax);
// Force label of the plan: |F|·1000 with "%.0fN".
std::string Plan_Force_Text(double F_kN);

}  // namespace kuvo
