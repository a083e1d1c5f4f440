// Horizontal design response spectrum of the earthquake loads: the parameter
// record EQ_Spektrum, set after DIN 4149:2005-04 (design-code switch 0) or
// after DIN EN 1998-1 with DIN EN 1998-1/NA:2021-07 (switch 1), and the
// spectral ordinate S_d(T) per direction.
//
// Units: periods in s, accelerations in m/s².
#pragma once

#include <string>

namespace kuvo {

struct EQ_Spektrum {
  double beta0 = 2.5;    // plateau amplification, -
  double gamma_I = 1.0;  // importance factor, -
  double T_B = 0.05;     // s
  double T_C = 0.20;     // s
  double T_D = 2.0;      // s
  double S = 1.0;        // soil factor, -
  double a_gR = 0.4;     // reference ground acceleration of the zone (DIN only), m/s²
};

// The process-wide record read by everything that evaluates the spectrum.
EQ_Spektrum& Get_EQ_Spektrum();

// Class labels of the sheet and the document.
const char* EQ_Zone_Text(int zone);             // "1", "2", "3"
const char* EQ_Untergrund_Text(int untergrund); // "R", "T", "S"
const char* EQ_Baugrund_Text(int baugrund);     // "A", "B", "C"
const char* EQ_Bedeutung_Text(int bedeutung);   // "I" .. "IV"

// DIN 4149:2005-04, Table 4 (S, T_B, T_C by subsoil and ground class),
// Table 2 (a_gR by zone) and Table 3 (γ_I). T_D = 2.0 s, β0 = 2.5.
EQ_Spektrum Calc_EQ_Spektrum_DIN(int zone, int untergrund, int baugrund, int bedeutung);

// DIN EN 1998-1/NA:2021-07: T_B = 0.1 s, T_D = 2.0 s, β0 = 2.5, T_C by the
// class pair, γ_I by the importance category, S by the class pair and the
// band of S_aP,R (m/s²). a_gR is taken over from `previous`.
EQ_Spektrum Calc_EQ_Spektrum_EC8(int untergrund, int baugrund, int bedeutung, double SaPR,
                                 const EQ_Spektrum& previous);

// γ_I by importance category: I 0.8, II 1.0, III 1.2, IV 1.4, any other 0.8.
double Calc_EQ_gammaI(int bedeutung);
// a_gR (m/s²) by zone index: 0.4, 0.6, 0.8; any other 0.4.
double Calc_EQ_agR(int zone);

// Sets the process-wide record from the earthquake input of the project
// (classes, zone) and, under the Eurocodes, from the site value S_aP,R.
void Set_EQ_Spektrum_Parameter();
// Only the Eurocode part (leaves a_gR unchanged).
void Set_EQ_Spektrum_Parameter_EC8();

// S_d(T) in m/s² of a given spectrum: design_code 0 DIN (a = a_gR·γ_I·S,
// start factor 1), 1 Eurocode (a = 0.4·S_aP,R·γ_I·S, start factor 2/3);
// q the behaviour factor (> 0; 0 or less gives 0, no ordinate); plateau the
// option "for T ≤ T_B the plateau value". No lower bound, no damping term.
double Calc_EQ_Sd(const EQ_Spektrum& sp, int design_code, double SaPR, double q, bool plateau,
                  double T);

// S_d(T) of the current record and project input; direction 1 x, else y.
double Get_EQ_Sd(int direction, double T);

// Design ground acceleration times soil factor a (m/s²) of the code rule.
double Calc_EQ_a(const EQ_Spektrum& sp, int design_code, double SaPR);

// Ground displacement d_g = 5.0·a_gR·γ_I·S·T_C·T_D in cm (DIN 4149, 5.4.4).
double Calc_EQ_dg(const EQ_Spektrum& sp);

// The 34 curve points (T, S_d) of the spectrum graph: T = 0, 0.02, T_B, T_C,
// 20 equal steps to T_D, 10 equal steps to T_D + 1.
struct EQ_Kurvenpunkt {
  double T = 0, Sd = 0;
};
void Calc_EQ_Kurve(int direction, EQ_Kurvenpunkt (&points)[34]);

// Pixel layout of the spectrum graph in the rectangle (x1, y1, x2, y2):
// the T axis from X0 = x1 + 50 to X1 = x2 − 70 at Y0 = y2 − 35, the ordinate
// from Y0 up to Y1 = y1 + 57 for S_max = max(S_d(T_B), S_d(0)); T from 0 to
// T_max = T_D + 1. Pixel positions are truncated to whole pixels.
struct Spektrum_Graph {
  int X0 = 0, X1 = 0, Y0 = 0, Y1 = 0;
  double T_max = 0, S_max = 0;
  double Sd_TB = 0, Sd_0 = 0;      // m/s²
  int poly[36][2] = {};            // the 34 curve points, then (last x, Y0) and (X0, Y0)
  int strich_T[5] = {};            // x of the vertical lines at T_B, T_C, 1.0, T_D, T_max
  int strich_S[5] = {};            // y of the curve at those periods
  int y_Sd_TB = 0, y_Sd_0 = 0;     // heights of the two ordinate labels
  int px(double T) const;          // pixel x of a period
  int py(double S) const;          // pixel y of a spectral value
};
Spektrum_Graph Calc_Spektrum_Graph(int direction, int x1, int y1, int x2, int y2);
// Draw callback of the sheet's graph item; data points to the direction
// index (0 x, 1 y).
void Draw_Spektrum_Graph(int x1, int y1, int x2, int y2, void* data);

// Runs the sheet "Bemessungsspektren" (Eurocode mode needs S_aP,R first).
void Show_Bemessungsspektren();

}  // namespace kuvo
