// Helpers shared by the variants of the shear and torsion design (internal
// to concrete/checks).
#pragma once

#include "concrete/checks/schub.h"

namespace kuvo::schub {

extern const double kPi;

double Grad(double rad);
double Bogen(double grad);

// 2⁻²³, the small tolerance of the DIN 1045 (7.88) tests.
constexpr double kEps = 1.1920928955078125e-07;

bool Hat_Beton(const StahlBeton_Struct* m);
// Grade index of the first steel entry (the longitudinal bars), -1 without.
int Stahl_Guete(const StahlBeton_Struct* m);
// Bit 1 added when bit 8, 32 or 64 is set.
int Abschluss(int F);

// sin, cos and cot of the inclination of the shear reinforcement.
struct Neigung {
  double sin_a = 1.0, cos_a = 0.0, cot_a = 0.0;
};
// Corrects the inclination (0 → 90°, below 45° → 45°; above 89° counts as
// vertical and stays) and answers its functions.
Neigung Schub_Neigung(double* alpha_grad);

// fyk and fyd of the shear reinforcement of a grade index; false outside
// the steel list.
bool Buegel_fyd(const StahlBeton_Struct* m, int index, double* fyk, double* fyd);

// EN 1992-1-1 Eq. (6.13), kN from cm²/m, N/mm² and cm.
double V_Rds(double a_sw_cm2_m, double fywd_N_mm2, double z_cm, double cot_theta, const Neigung& n);

// Kind and dimensions h, b, h_f, b_f of the record for the principal-stress
// routines (a circle: outer radius, 0, inner radius, 0).
void Schub_Querschnitt(const Schub_Torsion_Daten* r, double dim[4]);

}  // namespace kuvo::schub
