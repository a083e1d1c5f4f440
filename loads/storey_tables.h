// Storey load tables of braking, earth-pressure, earthquake and imperfection
// loads (rows of Geschosslast kept in the project's "#EXTRALOADS" record,
// shell/project.h), the rules the input pages apply to their counts and
// switches, and the automatic imperfection loads.
//
// A row keeps x, y (m), Px, Py (kN), h (m) in this order (Geschosslast::Wert).
#pragma once

#include <array>

#include "model/project.h"

namespace kuvo {

// Field indices of a Geschosslast row.
enum Geschosslast_Feld : int { GL_X = 0, GL_Y = 1, GL_PX = 2, GL_PY = 3, GL_H = 4 };

// Number of rows in use of a count (a double): rows with index below it, at
// most the 20 rows of a table; 0 for a count of 0 or less.
int Geschosslast_Rows_in_Use(double count);
// The count as a page leaves it: the whole number of rows in use (above 20 it
// becomes 20, 0 or less 0, 2.6 becomes 3).
double Cap_Geschosslast_Count(double count);

// What the storey tables need of the calculation (the vertical-load sums of
// the load distribution and the unit deformations of the rigid top plate).
// Unset entries answer "not available".
struct Storey_Load_Hooks {
  // Row 0..5 of the design vertical-load sums: V in kN and its centre xg, yg
  // in m. false when there is no such sum.
  bool (*vload_sum_design)(int row, double* V, double* xg, double* yg) = nullptr;
  // Unit deformations δx, δy of the rigid top plate for the oscillator in x
  // and in y: its tilts θ_Sy and θ_Sx (rad/kNm) under a unit moment. Unset:
  // the compliance matrix of the splitting (F[4][4], F[3][3]) is taken.
  bool (*unit_deformations)(double* dx, double* dy) = nullptr;
};
Storey_Load_Hooks& Get_Storey_Load_Hooks();

// --- Imperfections -------------------------------------------------------

// The four automatic rows from the vertical load G (kN) at (xg, yg), the
// inclinations φx, φy (per mille) and the load height ha (m): rows 1, 2
// Px = ±0.001·φx·G, rows 3, 4 Py = ±0.001·φy·G.
std::array<Geschosslast, 4> Calc_Imperfektion_Rows(double G, double xg, double yg, double phi_x,
                                                   double phi_y, double ha);
// Height of the automatic imperfection loads: h_u + h_G + 0.5·h_o.
double Calc_Imperfektion_Hoehe(double h_u, double h_G, double h_o);

// Recomputes the four automatic imperfection rows and the per-wall loads of
// the generated imperfection action. 1 when it did, 0 when the mode is not
// automatic, the count is not 4, the action does not exist or the vertical
// load of the chosen basis is not available. The per-wall loads take their
// torsion and moments from the splitting's values k.
struct Splitting_Kennwerte;
int Refresh_Automatic_Imperfections(const Splitting_Kennwerte& k);

// Closing text of the imperfection result page by Imperf_Option.
const char* Imperfektion_Ueberlagerung_Text(int gleichzeitig);

// --- Page rules ------------------------------------------------------------
// What building a page does to the counts and switches (the drawing of the
// pages is left to the page layer).

// Braking page: count capped at 20; h of the rows in use raised to the top
// of the wall diaphragms (h_u + h_G).
void Apply_Bremslasten_Page_Rules();
// Earth-pressure page: h raised to the top of the walls while it is on.
void Apply_Erddruck_Page_Rules();
// Imperfection page: mode 0 count 0; mode 1 count capped and h raised;
// mode 2 count 4 and the superposition from the option "gleichzeitig".
void Apply_Imperfektion_Page_Rules();

// Earthquake page, automatic mode: ground class validity (T: A becomes B;
// S: the ground class becomes C), the notice that the check is not required
// (Eurocode only), counts 16/4/0, alternating sign and alternative
// superposition. Manual mode caps the count, mode 0 sets it to 0.
struct Erdbeben_Page_Zustand {
  bool Hinweis_nicht_erforderlich = false;  // the notice box is shown
  double a = 0;                             // S·γ_I·S_aP,R/2.5 (m/s², Eurocode)
  std::array<bool, 3> Baugrund_rot{};       // ground classes shown in red
};
Erdbeben_Page_Zustand Apply_Erdbeben_Page_Rules();
// a = S·γ_I·S_aP,R/2.5 ≤ 0.5 m/s² (with S_aP,R not 0): the check is not
// required (DIN EN 1998-1/NA:2021-07, NDP to 3.2.1(5)P).
bool EQ_Nachweis_nicht_erforderlich(double S, double gammaI, double SaPR);

// --- Pages -------------------------------------------------------------------
// Pages of the building-model tab (drawn into the main graphic area) and the
// result page of the automatic imperfections (into the given area).
// The page picture at the top of an input page (20, 10 to 470, 200): whole
// in manual mode, else only its top 151 rows.
void Add_Mode_Picture_to_Area(int area, const char* file, bool manual);
// The column heading "Geschosslast-Kopf.bmp" at top y and one line per row in use
// (number, x, Py, y, Px, h); answers the base line after the last row.
int Add_Geschosslast_Rows(int area, int y, std::array<Geschosslast, MAX_GESCHOSSLAST_ROWS>& table, int n,
                          int* active);
// A box with "Überlagerungstyp:" and the options "additiv" (1) and
// "alternativ" (2) at top y; answers the top of what follows.
int Add_Superposition_Box(int area, int y, int* variable, int* active);

void Fill_Bremslasten_Page();
void Fill_Erddruck_Page();
void Fill_Imperfektion_Page();
void Fill_Imperfektion_Result_Page(int area);

}  // namespace kuvo
