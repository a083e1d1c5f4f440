// Shared drawing services: the utilisation bar of the result panels and the
// solids of the 3D scene file "foto.inp".
#pragma once

#include <cstdio>

namespace kuvo {

// Utilisation ratio as a bar of 100 pixels with the percentage beside it;
// (x, y) is the left end of the bar at its lower edge. A value below 0 (no
// valid result) or above 100000 shows "FEHLER" on yellow.
void Draw_Ausnutzung_Bar(int x, int y, double value);

// Face records of the 3D scene (coordinates in m, z upwards). Each face is a
// head line " corners colour flag", the outward normal and one line per
// corner " edge_flag x y z ex ey ez".

// Upright cylinder about (cx, cy), 32 mantle faces and two caps; nothing for
// radius <= 0.
void Write_Foto_Cylinder(FILE* f, double cx, double cy, double z_top,
                         double z_bottom, double radius, int colour);

// Box centred on (cx, cy), length along (ux, uy), width along (-uy, ux); four
// side faces, and with with_caps != 0 the bottom and top.
void Write_Foto_Box(FILE* f, double cx, double cy, double z_top,
                    double z_bottom, double length, double width, double ux,
                    double uy, int with_caps, int colour);

// Wall panel from (x1, y1) to (x2, y2), thickness centred on the axis, from
// z_mid - height/2 to z_mid + height/2; nothing when the end points coincide.
void Write_Foto_Prism(FILE* f, double x1, double y1, double z_mid, double x2,
                      double y2, double height, double thickness, int colour);

}  // namespace kuvo
