// Formulas of the timber wall checks: the deformation terms of a timber
// frame wall panel, the support forces of the sill as a continuous beam over
// the stud fields, the panel reduction factor of the chord forces, the
// contact areas and compression capacity of the sill, the load shares of
// studs and sheathing, the shear flow of a panel and the shear-flow
// capacities of one sheathing (DIN 1052 / EN 1995-1-1 9.2.4), the buckling
// chain of EN 1995-1-1 6.3.2 and the root term of two modification factors.
//
// Pure functions. Three of them depend on the design code and take its
// rules (Holz_Regeln) as their first argument.
#pragma once

#include "timber/holz_regeln.h"

namespace kuvo::timber {

// ---- Deformation terms of a panel (lengths mm, forces and moduli in one
// consistent force unit; the panel's u = u_k + u_G + u_E + u_v) ----
// Fastener slip: ((n_h + 2)·b + (n_v + 2)·h)·a_v / K / b²·F.
double Calc_VerformungT_uk(double b_mm, double h_mm, double n_h, double n_v, double a_v_mm, double K, double F);
// Shear of the sheathing: F / G / t · h / b.
double Calc_VerformungT_uG(double b_mm, double h_mm, double G, double t_mm, double F);
// Chord strain: (h³/b² + b)·(F·2/3 / E / A).
double Calc_VerformungT_uE(double b_mm, double h_mm, double E, double A_mm2, double F);
// Sill compression: s1·2·h/b·σ_c,90 / 1.2 / k_c,90 / f_c,90 / s2.
double Calc_VerformungT_uv(double b_mm, double h_mm, double s1, double sigma_c90, double k_c90, double f_c90,
                           double s2);

// ---- Continuous beam of n equal stud fields ----
double Get_Auflagerbeiwert_Innen(int n);
double Get_Auflagerbeiwert_Rand(int n);
double Get_Auflagerbeiwert_Innen_Dreieck(int n);
double Get_Auflagerbeiwert_Rand_Dreieck(int n);
// Support force (kN) at an inner / an end support: c lever (mm), L panel
// length (mm), s stud spacing (mm), k_F factor on the overturning part, η on
// the line-load part, H (kN), P (kN), q1 and q2 (kN/m).
double Calc_Auflagerkraft_Innen(double c_mm, double L_mm, double s_mm, double k_F, double eta, double H_kN,
                                double P_kN, double q1, double q2);
double Calc_Auflagerkraft_Rand(double c_mm, double L_mm, double s_mm, double k_F, double eta, double H_kN,
                               double P_kN, double q1, double q2);

// Reduction factor of the chord forces (DIN 1052 10.6): 1.0, 0.75 or 0.67.
double Get_Tafel_Abminderungsfaktor(const Holz_Regeln& regeln, double L, double h, int beidseitig);

// ---- Sill (lengths mm, areas mm², forces N) ----
// Effective contact areas of the edge studs (left, right) and an inner stud;
// null outputs are not written.
void Calc_Schwelle_Aef(double ue_l, double ue_r, double l_R, double l_I, double w, double* A_l, double* A_r,
                       double* A_I);
// Compression capacity of the sill under all n studs (N).
double Calc_Schwelle_Tragfaehigkeit(int typ, double f_c90d, double l1, double h, double ue_l, double ue_r,
                                    double l, double w, int n);
// Share of the vertical load carried by the studs, R / (L·f_v,90,d + R),
// from the compression capacity R (N) of the sill under all studs, the
// panel length L (mm) and the sheathing's vertical shear-flow capacity
// f_v,90,d (N/mm).
double Calc_Lastanteil_Rippen(double R_N, double L_mm, double f_v90d);
// Utilisation u_90 of the sheathing's vertical shear flow under the vertical
// force V (N), the rest the studs and the sill (capacity R, N) do not carry:
// s_v,90,d = V·f_v,90,d / (L·f_v,90,d + R) is written, s_v,90,d / f_v,90,d
// answered.
double Calc_Lastanteil_Beplankung(double V_N, double L_mm, double f_v90d, double R_N, double* s_v90d);

// ---- Shear flow (N/mm) ----
// Utilisation of a panel's shear flow: H (kN), b (cm); writes s_v,0,d.
double Calc_Scheibe_Schubfluss_Ausnutzung(double H_kN, double b_cm, double f_v0d, double* s_v0d);
// Horizontal shear-flow capacity f_v,0,d of one sheathing; index 0 V
// (fasteners), 1 S (shear), 2 B (buckling).
double Calc_Beplankung_Schubfluss_R_B(const Holz_Regeln& regeln, double R_d, double f_vd, double f_td, double t_mm, double k_v1, double k_v2,
                                      double a_v_mm, double a_r_mm, double b_i, double h, int* index, double* r_V,
                                      double* r_S, double* r_B);
// Vertical shear-flow capacity f_v,90,d of one sheathing.
double Calc_Beplankung_Schubfluss_R_A(double R_d, double f_cd, double t_mm, double k_v2, double a_v_mm,
                                      double a_r_mm, int* index, double* r_V, double* r_S, double* r_B);

// ---- Buckling chain (EN 1995-1-1 6.3.2) ----
double Calc_Schlankheitsgrad_rel(double lambda, double f_c0k, double E_005);
double Get_Imperfektionsbeiwert(int typ);
double Calc_Knickbeiwert_k(double beta_c, double lambda_rel);
double Calc_Knickbeiwert_kc(double k, double lambda_rel);

// x·√(y·z)/γ: a characteristic capacity with the combined modification
// factor √(k_mod,1·k_mod,2) over the partial factor.
double Calc_Wurzelterm(double x, double y, double z, double gamma);

}  // namespace kuvo::timber
