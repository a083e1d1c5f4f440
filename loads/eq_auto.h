// Automatic earthquake loads: the building as a single-mass oscillator
// ("Einmassenschwinger") with the simplified response-spectrum method
// (DIN 4149:2005-04, 6.2.2; DIN EN 1998-1, 4.3.3.2), the storey share of the
// base shear at four or sixteen load points with the torsional
// eccentricities, and the load cases of the earthquake action.
//
// Units: heights m, masses t (vertical loads in kN / 10), EI stored in MNm²
// and computed in kNm², stiffness kN/m, periods s, S_d m/s², forces kN.
#pragma once

#include <array>
#include <string>
#include <vector>
#include <cstdio>
#include <string>

namespace kuvo {

// Input of one oscillator computation.
struct EQ_Schwinger_Eingabe {
  double h_o = 0, h_G = 0, h_u = 0, h_4 = 0;  // heights above, of, below the walls, to the foundation
  double n = 0;                               // number of storeys
  double L_x = 0, L_y = 0;                    // plan extent
  double delta_x = 0, delta_y = 0;            // unit deformations (tilts θ_Sy, θ_Sx), rad/kNm
  double x_s = 0, y_s = 0;                    // shear centre
  double V_qs = 0, x_m = 0, y_m = 0;          // characteristic G + ψE·Q (kN) and centre
  std::array<int, 4> automatisch{1, 1, 1, 1}; // M, EI_x, EI_y, h_i computed
  double M = 0, EI_x = 0, EI_y = 0, h_i = 0;  // given values (t, MNm², MNm², m)
  double q_x = 1, q_y = 1;
  int design_code = 0;        // 0 DIN, 1 Eurocode
  double SaPR = 0;            // m/s² (Eurocode)
  // Eurocode, site given in degrees, minutes and seconds: the rule they
  // break together (SaPR_Ort_Fehler), empty when they are a place.
  std::string ort_fehler;
  bool plateau = false;       // for T ≤ T_B the plateau value
};

// Error codes of the oscillator: the first three are those of the results
// page; 4 and 5 refuse divisors of zero.
enum EQ_Fehler : int {
  EQF_OK = 0,
  EQF_MASSE = 1,          // M ≤ 0
  EQF_HOEHE_MASSE = 2,    // h_i ≤ 0
  EQF_EI = 3,             // EI_x or EI_y ≤ 0 (or a unit deformation ≤ 0)
  EQF_VERHALTEN = 4,      // q_x or q_y ≤ 0
  EQF_GEOMETRIE = 5,      // h_o + h_G ≤ 0, h_G ≤ 0 or L_x, L_y ≤ 0
  EQF_ORT = 6,            // the site's degrees and minutes are no place on earth (Eurocode)
};

// Values of one computation, per direction index 0 x, 1 y.
struct EQ_Schwinger_Werte {
  int fehler = EQF_OK;
  double h = 0;              // total height above the foundation
  double a = 0;              // height of the storey's foot above the clamping
  double z = 0;              // height of the storey force's resultant (above ground)
  double M_strich = 0;       // V_qs / 10, t
  double M = 0, h_i = 0;     // t, m
  std::array<double, 2> delta{}, EI{}, K{}, omega{}, T1{}, Sd{}, lambda{}, Fb{}, F{};
  std::array<double, 2> e0{}, e1{}, e2{}, emin{}, emax{}, p1{}, p2{};
  bool warnung_4TC = false;  // T_1 > 4·T_C in a direction
  // M, EI_x, EI_y, h_i given as 0 with their switch "automatisch" off: no
  // value (a storey without mass or stiffness has no period; the run is
  // refused).
  std::array<bool, 4> nicht_gegeben{};
  double T_C = 0;
};

// Periods and loads. page_mode: a unit deformation ≤ 0 with an automatic EI
// is taken as 1000 m/kN (the results page and the document), and the checks
// run in the order mass, height, EI_x, EI_y; otherwise it is refused (code 3).
// Uses the current spectrum (Set_EQ_Spektrum_Parameter first).
EQ_Schwinger_Werte Calc_EQ_Schwinger(const EQ_Schwinger_Eingabe& in, bool page_mode);

// The message of values given as 0 (nicht_gegeben) that refused a run,
// naming the page and the fields; empty when there are none.
std::vector<std::string> EQ_Nicht_Gegeben_Text(const EQ_Schwinger_Werte& w);

// Single formulas.
double Calc_EQ_EI_aus_Verformung(double h_G, double delta);  // kNm²: h_G / δ
double Calc_EQ_K(double EI_kNm2, double h_i);                // kN/m: 3·EI/h_i³
double Calc_EQ_Masse(double V_qs, double h, double h_o, double h_G);  // t
double Calc_EQ_lambda(double n, double T1, double T_C);      // 0.85 or 1.0
double Calc_EQ_Geschosskraft(double Fb, double h, double a); // F_b·(h² − a²)/h²
double Calc_EQ_Resultantenhoehe(double h, double a, double h_4);  // 2/3·(h³−a³)/(h²−a²) − h_4
// Eccentricities of one direction: e0 = m − s, e1 = 0.05·L, e2 = 0.1·(L+L')·
// min(1, √(10·|e0|/L)); e_max, e_min by the sign of e0.
void Calc_EQ_Ausmitten(double m, double s, double L, double L_other, double* e0, double* e1,
                       double* e2, double* emin, double* emax);

struct Splitting_Kennwerte;
// The input of the current project (building data, earthquake input,
// vertical loads) with the splitting's values k (the shear centre M and the
// unit tilts of the slab).
EQ_Schwinger_Eingabe Get_EQ_Schwinger_Eingabe(const Splitting_Kennwerte& k);

// Rows of the earthquake load table. Both take the values in the column
// order of the pages (x, P_y, y, P_x, h); a row outside 0..19 is ignored.
void Set_EQ_Table_Row(int row, double x, double P_y, double y, double P_x, double h);
void Set_Erdbeben_Last(int row, double x, double Py, double y, double Px, double h);

// The 16 (combination) or 4 rows of a computation.
void Set_EQ_Table_Rows(const EQ_Schwinger_Werte& w, bool kombinieren);

// Computes the loads and stores them in the table; then fills the earthquake
// load cases. 1 when the rows were written, 0 without automatic loads, -1
// when the run was refused: a refused run empties the rows in use and the
// earthquake load cases (no load of an older state stays as if it were this
// run's), and the calculation stops.
int Refresh_Automatic_EQLoads(const Splitting_Kennwerte& k);
// Code of the last refusal of Refresh_Automatic_EQLoads (EQ_Fehler) and its
// German text lines (empty for EQF_OK).
int Get_EQ_Letzter_Fehler();
// The reason of a refusal in one line, for the calculation's error panel.
std::string Erdbeben_Verweigerung_Text(int fehler);
std::array<const char*, 5> EQ_Fehler_Text(int fehler);

// Per-wall loads of the earthquake load cases: two per row (+1, −1) with the
// lever arm max(0, h − h_u − h_G) and the torsion about the shear centre M of
// the splitting's values k; stops at the end of the action's load cases.
void Set_Erdbeben_Wandlasten(const Splitting_Kennwerte& k);
void Apply_EQ_Table(const Splitting_Kennwerte& k);

// The earthquake part of the chapter of other horizontal loads (the
// oscillator from the splitting's values k).
void Print_Bemessungsspektrum(FILE* doc, const Splitting_Kennwerte& k);

// Pages and sheets of the earthquake input.
void Fill_Erdbeben_Page();
void Fill_Erdbeben_Result_Page(int area, const Splitting_Kennwerte& k);
void Show_Erlaeuterungen(int topic);
void Edit_SaPR();
int Run_SaPR_Sheet();
int Fill_SaPR_Sheet(int area);
// Draw callbacks of the sheet's map item: the map frame "SapR-Frame.bmp"
// (white transparent) and the red cross-hair of the site.
void Draw_SaPR_Karte(int x1, int y1, int x2, int y2, void* data);
void Draw_SaPR_Marke(int x1, int y1, int x2, int y2, void* data);
void Run_Bemessungsspektren_Sheet();

// Registers "#SAPR-VALUES" with the project file.
void Register_EQ_Module();

}  // namespace kuvo
