// The section design of one design run (Calc_15): the ultimate design of the
// longitudinal reinforcement per load case with the minimum-reinforcement
// and robustness rules, the check modes of a given reinforcement (safety
// factor, strain state, stress resultants), the shear and torsion stage, the
// serviceability chain and the fire stages.
//
// Units as in btn015.h: section lengths cm, reinforcement cm² (walls cm²/m),
// forces kN (tension positive), moments kNm (positive: tension at the bottom
// edge), strains per mille in the records, angles in degrees.
#pragma once

#include "concrete/checks/btn015.h"

namespace kuvo {

struct Qm;

// One design run on the check section *qm: m load entries per base load
// case (1, 2, 4 or 8), n reinforcement layers (2, or 4 for the two-direction
// kinds 5, 6, 7). Status: 0 completed; 1 the design failed; 2 no memory for
// the engine result; 4 the strain limit of the hot section exceeded; 10 the
// user cancelled the heat transport; another positive value is the status
// of a serviceability driver.
int Calc_15(Btn015_Eingabe* e, Qm** qm, int m, int n);

// ---------------------------------------------------------------------------
// Angle functions of the plate cases (degrees; π = 4·atan(1)).

// Make_Winkel_Positiv: btn015_trafo.h.
// Normal force of the membrane state nx = a, ny = b, nxy = c in direction
// α: a·cos²α + b·sin²α + c·sin 2α.
void Calc_Richtungskraft(double a, double b, double c, double* out, double alpha);
// Share a·cos²(θ2 − θ1) of an area of direction θ1 acting in direction θ2.
void Calc_Richtungsanteil(double a, double theta1, double* out, double theta2);
// Linear interpolation between a at θa and b at θb at θ (the two angle
// differences made non-negative); 0 when they add up to nothing.
void Calc_Winkelinterpolation(double a, double theta_a, double b, double theta_b, double* out, double theta);
// Split of F acting in θ onto the directions θ1 and θ2 so that
// out1·cos²(θ − θ1) + out2·cos²(θ2 − θ) = F; both F when the directions
// are perpendicular to θ.
void Calc_Richtungsaufteilung(double F, double theta, double theta1, double theta2, double* out1, double* out2);

// Share of the longitudinal reinforcement of a circle of diameter D that a
// compression zone of depth x leaves in tension: 1 − θ/π with
// θ = arccos(1 − 2x/D); 0 for a fully compressed section (x at or beyond
// D − 0.001), 1 without compression zone.
double Get_Kreis_Zuganteil_15(double x_cm, double D_cm);

// ---------------------------------------------------------------------------
// Minimum reinforcement of columns and beams (cm²), the rules of the design
// run. N in kN, A in m², f the strength value of the steel (N/mm²).

struct Mindest_Norm_15 {
  bool norm_a = false, norm_c = false, norm_ec = false, norm_d = false;
  const NAD_EC2_Params* nad = nullptr;
};
// Column (DIN 1045-1 13.5.2 (1): 0.15·|NEd|/fyd; EN 1992-1-1 9.5.2 (2):
// 0.10·NEd/fyd ≥ 0.002·Ac; ÖNORM B 4700: at least 0.28 %).
double Get_Stuetze_Mindestbewehrung_cm2(const Mindest_Norm_15& norm, double N_kN, double A_m2, double f_MPa);
// Ratio of a beam (EN 1992-1-1 9.2.1.1 (1): 0.26·fctm/fyk ≥ 0.0013;
// ÖNORM B 4700: 1.22/f ≥ 0.0028); 0 without a rule.
double Get_Balken_Mindestgrad(const Mindest_Norm_15& norm, double fctm_MPa, double f_MPa);

}  // namespace kuvo
