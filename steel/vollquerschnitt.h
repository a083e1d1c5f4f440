// Section values of solid flat bars and round bars from closed formulas
// (they are not analysed as thin-walled line models): a solid rectangle,
// a solid or hollow circle, and the St-Venant torsion constant of the
// rectangle from its series solution. Lengths in cm, values in cm units.
#pragma once

namespace kuvo {

// Shapes of Calc_Vollquerschnitt_Werte.
constexpr int kVoll_Rechteck = 1;  // dimensions (b, h): b along y, h along z
constexpr int kVoll_Kreis = 4;     // dimensions (D, d): outer, inner diameter (d <= 0 solid)

constexpr int kVoll_Werte = 17;    // outputs written

// The output vector, in order:
//  0 A [cm²]; 1 W_T [cm³]; 2, 3 +I_y/z_o, −I_y/z_u [cm³]; 4, 5 +I_z/y_r,
//  −I_z/y_l [cm³]; 6, 7 the shear areas A_vz, A_vy [cm²]; 8, 9 I_y, I_z
//  [cm⁴]; 10 I_T [cm⁴]; 11 0; 12 distance of the centroid from the lower
//  edge [cm]; 13, 14 −width/2, +width/2 [cm]; 15 0; 16 total height [cm].
// Writes the first min(count, 17) outputs, zeroes the entries 17 to
// count − 1 of a longer vector; a count of 0 or less writes nothing. A shape
// other than 1 and 4, a negative side, a diameter <= 0 or an inner diameter
// not below the outer one leave the outputs 0. Answers 0.
int Calc_Vollquerschnitt_Werte(int shape, const double* dimensions_cm, double* output,
                               int count);

// St-Venant torsion of a solid rectangle a × b [cm]: I_T [cm⁴] into
// *I_T_cm4 (when not null), answers W_T [cm³]; both 0 when a side is <= 0.
// The order of the sides does not matter.
double Calc_Rechteck_Torsion(double a_cm, double b_cm, double* I_T_cm4);

}  // namespace kuvo
