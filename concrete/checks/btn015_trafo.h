// Transformation of plate and wall forces into two reinforcement directions
// (direction 1 at alpha from the x axis, direction 2 at alpha + beta; the
// two need not be orthogonal) and the load preparation of two-direction
// elements.
//
// Signs: in-plane forces tension positive; a positive moment puts the lower
// face in tension. Angles in degrees at the interfaces, radians inside.
#pragma once

#include "concrete/checks/btn015.h"

namespace kuvo {

// T (3 × 3, row by row) for directions a and b in radians; with
// D = 1/sin²(b − a) (0 when sin(b − a) is exactly 0, then T is zero).
void Make_Transformationsmatrix(double a_rad, double b_rad, double T[9]);
// (X, Y, Z) = (n_x, n_y, n_xy)·T; Z is the magnitude of the skew shear.
void Apply_Transformationsmatrix(const double T[9], double n_x, double n_y, double n_xy, double* X,
                                 double* Y, double* Z);

// X1 ± Z1, X2 ± Z2, Y1 ± Z1, Y2 ± Z2 in this order.
void Calc_Transformation_PlusMinus(double X1, double Y1, double Z1, double X2, double Y2, double Z2,
                                   double* X1p, double* X1m, double* X2p, double* X2m, double* Y1p,
                                   double* Y1m, double* Y2p, double* Y2m);
// EN 1992-1-1 (6.92) rule for one transformed triple; f != 0: tension only.
void Calc_Bewehrungskraefte_EC2(double X, double Y, double Z, double* s1, double* s2, int f);

// One triple: design values s1+, s2+ (load as it acts), s1−, s2− (reversed
// load) and the concrete values c+, c−; f != 0 both signs, tension only,
// f == 0 one sign with compression kept.
void Calc_Transformation_Baumann(double n_x, double n_y, double n_xy, double alpha_deg,
                                 double beta_deg, double* s1p, double* s2p, double* s1m,
                                 double* s2m, double* cp, double* cm, int f);
void Calc_Transformation_EC2(double n_x, double n_y, double n_xy, double alpha_deg, double beta_deg,
                             double* s1p, double* s2p, double* s1m, double* s2m, double* cp,
                             double* cm, int f);
// In-plane and moment triple together; results n1+, n1−, m1+, n2+, n2−, m2+,
// n1+′, n1−′, m1−, n2+′, n2−′, m2−, cn+, cm+, cn−, cm−.
void Calc_Transformation_Thuerlimann(double n_x, double n_y, double n_xy, double m_x, double m_y,
                                     double m_xy, double alpha_deg, double beta_deg, double* r[16]);

// Adds 360 to a negative angle (degrees) until it is no longer negative.
double Make_Winkel_Positiv(double winkel_deg);
// Components of the shear v acting in direction theta along alpha_1 and
// alpha_2 (sine rule); v for both when the directions are parallel.
void Split_Schubkraft(double v, double theta_deg, double alpha1_deg, double alpha2_deg,
                      double* out_1, double* out_2);

// Turns the Last26 cases of a load list into k Last15 entries per case (4
// plate bending, 2 wall, 8 shell). mode 0: main list (shear and safety
// factor kept, result store sized), 2: shear kept without result store,
// other: no shear. Answers -1 out of memory, 0 no case or no design value
// reached 0.001, else 1.
int Init_Lasten_15(Btn015_Eingabe* e, Lasten15_Kopf* liste, int k, int spare, int mode);

}  // namespace kuvo
