// Creep, shrinkage and strength development of concrete: EN 1992-1-1 3.1.2,
// 3.1.4 and Annex B, and the shrinkage formulas of DIN 1045-1 (Heft 525).
//
// Units: relative humidity RH in %, notional size h0 in mm, times in days,
// strengths fcm and fck in N/mm², shrinkage strains in per mille (negative
// for shortening). Times above 25550 days (70 years) count as 25550.
//
// Each routine takes the design code of its caller (norm): 4 selects the
// Eurocode forms, any other value the DIN 1045-1 forms.
#pragma once

#include <cstdio>

namespace kuvo {

// Cement strength classes 0 to 5: "32.5 N", "32.5 R", "42.5 N", "42.5 R",
// "52.5 N", "52.5 R" (cement groups S, N, N, R, R, R).
constexpr int kZement_Klassen = 6;
const char* Get_Zement_Name(int cement_class);
// 'S', 'N' or 'R'; a class outside 0-5 counts as the nearest class.
char Get_Zementgruppe(int cement_class);

// Creep coefficient φ(t, t0) (EN 1992-1-1 B.1). With a document stream
// (doc not null) the derivation is written into the document.
double Calc_Kriechzahl(int norm, double RH_prozent, int cement_class, double h0_mm, double t0_d,
                       double t_d, double fcm, FILE* doc);
// Total shrinkage strain εcs(t, ts) in ‰, 0 or negative (EN 1992-1-1
// 3.1.4 (6) with B.2, or DIN 1045-1 9.1.4 with Heft 525).
double Calc_Schwindmass(int norm, double RH_prozent, int cement_class, double h0_mm, double ts_d,
                        double t_d, double fcm, double fck, FILE* doc);
// βcc(t) (EN 1992-1-1 3.1.2 (6), Eq. (3.2)).
double Get_Beta_cc(int norm, int cement_class, double t_d);
// kh of EN 1992-1-1 Table 3.3 by the notional size h0 (mm).
double Get_kh_Beiwert(double h0_mm);
double Calc_Zweipunkt_Interpolation(double x1, double y1, double x2, double y2, double x);

}  // namespace kuvo
