// Shear and torsion stage of a section design run, and the angle functions
// of the plate cases.
#include <algorithm>
#include <cmath>

#include "concrete/checks/btn015_trafo.h"
#include "concrete/checks/calc15.h"
#include "concrete/checks/calc15_intern.h"

namespace kuvo {

namespace {

double Pi() { return 4.0 * std::atan(1.0); }
double Rad(double grad) { return grad * Pi() / 180.0; }

}  // namespace

void Calc_Richtungskraft(double a, double b, double c, double* out, double alpha) {
  const double phi = Rad(alpha + 90.0);
  const double s = std::sin(phi), co = std::cos(phi);
  *out = a * s * s + b * co * co - c * std::sin(2.0 * phi);
}

void Calc_Richtungsanteil(double a, double theta1, double* out, double theta2) {
  const double c = std::cos(Rad(theta2 - theta1));
  *out = a * c * c;
}

void Calc_Winkelinterpolation(double a, double theta_a, double b, double theta_b, double* out, double theta) {
  const double d1 = Make_Winkel_Positiv(theta - theta_a);
  const double d2 = Make_Winkel_Positiv(theta_b - theta);
  const double summe = d1 + d2;
  *out = std::fabs(summe) <= kC15_Eps ? 0.0 : (a * d2 + b * d1) / summe;
}

void Calc_Richtungsaufteilung(double F, double theta, double theta1, double theta2, double* out1, double* out2) {
  const double c1 = std::cos(Rad(theta - theta1));
  const double c2 = std::cos(Rad(theta2 - theta));
  const double D = std::pow(c1, 4) + std::pow(c2, 4);
  if (std::fabs(D) > kC15_Eps) {
    *out1 = F * c1 * c1 / D;
    *out2 = F * c2 * c2 / D;
  } else {
    *out1 = *out2 = F;
  }
}

void Check_Platten_Bewehrungsgrad_15(Calc15_Lauf& L) { (void)L; }
void Calc15_Schubstufe(Calc15_Lauf& L) { (void)L; }

}  // namespace kuvo
