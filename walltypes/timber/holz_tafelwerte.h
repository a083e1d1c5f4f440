// Closed formulas of the timber frame wall and timber column checks that do
// not depend on the wall record: support forces of a panel, the combination
// of the two sheathed sides, the diaphragm utilisation from its two parts,
// the governing failure mode, and the cross-section values of a column.
//
// Units: L, H, s in m; line loads kN/m; forces kN; column sides in cm, areas
// mm², radii of gyration mm.
#pragma once

namespace kuvo {

// Support forces of a panel under qa, qe (kN/m, compression positive) and the
// horizontal force Fh (kN) at the top (DIN 1052 10.6 / EN 1995-1-1 9.2.4.2:
// the overturning moment Fh·H is taken by the end studs as ±Fh·H/L).
struct Holztafel_Auflagerkraefte {
  double V_links = 0, V_rechts = 0;  // shares of the vertical load, kN
  double dV = 0;                     // Fh·H/L, kN
  double A_links = 0, A_rechts = 0;  // V_links − dV, V_rechts + dV, kN
};
// s_Randfeld > 0: only the edge field of that width carries vertical load to
// the end stud (the line load over one stud field), else the whole length.
Holztafel_Auflagerkraefte Calc_Holztafel_Auflagerkraefte(double L, double H, double qa, double qe, double Fh,
                                                         double s_Randfeld);

// Capacity of two sheathed sides from the values R0, R1 of the single sides.
// EN 1995-1-1 9.2.4.2 (4)/(5): equal panels add up; otherwise the weaker side
// counts with κ = 0.75 for the same fastener kind and diameter, else 0.5.
double Calc_Holztafel_Seiten_EC(double R0, double R1, bool gleiche_Platte, bool gleiches_VM);
// DIN 1052 10.6 (6): identical sides add up; otherwise max + 0.8·min.
double Calc_Holztafel_Seiten_DIN(double R0, double R1, bool gleiche_Seiten);

// Diaphragm utilisation: when both the shear flow (η_A) and the vertical
// load on the sheathing (η_B) act (each above 0.001), max(η_A, η_B)/0.7,
// else the larger one.
double Calc_Holztafel_Scheibe_eta(double eta_A, double eta_B);

// Failure mode after the diaphragm utilisation has grown above 1.001: the
// indices (0 fasteners, 1 sheathing shear, 2 buckling) of the horizontal
// capacity count when η_A > η_B, else those of the vertical one. With both
// sides sheathed the mode is index + 1 only when both indices agree, else
// `bisher` stays; with one side that side's index + 1.
int Get_Holztafel_Versagensart(int bisher, double eta_A, double eta_B, const int Index_A[2], const int Index_B[2],
                               bool beplankt0, bool beplankt1);

// Column section: form 0 rectangle b × d (i = 0.289·side), 1 round of
// diameter d (i = d/4).
struct Holzstuetze_Querschnitt {
  double A = 0;    // mm²
  double i_x = 0;  // mm
  double i_y = 0;  // mm
};
Holzstuetze_Querschnitt Calc_Holzstuetze_Querschnitt(int form, double b_cm, double d_cm);

// Flexural buckling of a member after EN 1995-1-1 6.3.2 (DIN 1052 10.3):
// λ = l_k / i, λ_rel = λ/π·√(f_c,0,k / E), k = 0.5·(1 + β_c·(λ_rel − 0.3) +
// λ_rel²), k_c = 1/(k + √(k² − λ_rel²)) ≤ 1.0; β_c by the material code
// (0.2 solid timber, 0.1 glulam and products).
struct Holz_Knickwerte {
  double lambda = 0, lambda_rel = 0, beta_c = 0, k = 0, kc = 0;
};
Holz_Knickwerte Calc_Holz_Knickwerte(double l_k_mm, double i_mm, double f_c0k, double E, int material);

}  // namespace kuvo
