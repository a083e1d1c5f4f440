// Special sections: the line model of a thin-walled steel section outside
// the thin-walled analysis (imported sections and catalogue profiles), and
// the builders of that model per catalogue type letter.
//
// Coordinates and thicknesses in cm; rotations of the end cuts in degrees;
// the arc parameter is the signed rise over the chord (> 0 bulges to the
// left of start -> end).
#pragma once

#include <cstdint>

#include "thinwalled/dwqb.h"

namespace kuvo {

struct NewProfilData;

struct Sonderquerschnitt_Knoten {
  std::int32_t uses;  // line ends at this node
  double y, z;
};

struct Sonderquerschnitt_Linie {
  std::int32_t start, end;  // node indices (0-based)
  std::int32_t polygon_count;
  double t_start, t_end;
  double rot_start, rot_end;
  double r_start_left, r_end_left, r_start_right, r_end_right;
  double arc;
  double* polygon_y;
  double* polygon_z;
};

struct Sonderquerschnitt {
  std::int32_t node_count, line_count;
  double y_min, y_max, z_min, z_max;
  Sonderquerschnitt_Knoten** nodes;
  Sonderquerschnitt_Linie** lines;
};

// Null when memory is exhausted.
Sonderquerschnitt* Create_Sonderquerschnitt(int node_count, int line_count);
int Set_Sonderquerschnitt_Knoten(Sonderquerschnitt* section, int i, double y, double z);
int Set_Sonderquerschnitt_Linie(Sonderquerschnitt* section, int j, int start, int end, double arc, double t_start,
                                double t_end, double rot_start, double rot_end, double r_start_left,
                                double r_end_left, double r_start_right, double r_end_right);
void Free_Sonderquerschnitt(Sonderquerschnitt* section);
// The line data of the thin-walled analysis (rotations in radians).
DWQB_Line_Data Get_Sonderquerschnitt_Line_Data(const Sonderquerschnitt_Linie* line);

// Builders per type letter D, E, F, K, L, R, T, U, Z; null for other letters.
Sonderquerschnitt* Create_Profil_Sonderquerschnitt(const NewProfilData* record);

struct Flange_Slope {
  double t_tip, t_root;          // line thicknesses at tip and root
  double half_tip, half_root;    // half thicknesses measured square to the outer face
  double rotation_deg;           // end cut at the tip
};
// Tapered flange of length L, nominal thickness t at e from the tip, slope in %.
Flange_Slope Calc_Flange_Slope(double L, double t, double e, double slope_percent);
// Four-arc ellipse with the semi-axes c (along z) and a (along y): the
// junction (x, y) of the arcs. At most 100 secant steps; the best point.
void Calc_Ellipse_Arcs(double c, double a, double* x, double* y, double* a_minus_x, double* c_minus_y);

}  // namespace kuvo
