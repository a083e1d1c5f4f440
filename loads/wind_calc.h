// The wind chain: velocity pressure profile, wind tables and eccentricities,
// wind on vertical walls, wind on roof surfaces, total force from force
// coefficients, and the resultant of a direction.
//
// Every function takes its inputs explicitly (the project's wind record,
// building values, annex tables) and fills the row records of wind_data.h;
// the entry points of a direction (Calc_Wind_Resultant,
// Calc_All_Wind_Resultant) store R and M in the wind record they are given.
#pragma once

#include <array>
#include <cstdio>
#include <functional>
#include <string>

#include "loads/wind_data.h"

namespace kuvo {

// ---------------------------------------------------------------------------
// Velocity pressure profile (DIN 1055-4 Annex B; same profiles for EC1-1-4).

// q_ref of the wind zones " 1" .. " 4" (index 0..3), kN/m²; 0 for other values.
double Calc_qref_Windzone(int windzone);
// Altitude factor: 0.2 + H/1000 above 800 m, else 1.0. H in m.
double Calc_Hoehenfaktor(double hoehe_ueber_NN);
// Standard profile `profil` (0..5) scaled by q_ref_eff (kN/m²) at height z (m).
double Calc_Profil_Standard(int profil, double q_ref_eff, double z);
// Natural cubic spline through three support points (any order), at z.
double Calc_Profil_Spline(const double pz[3], const double pq[3], double z);
// Refreshes q_ref, Hoehenfaktor and q_ref_eff from their switches (standard
// profile only).
void Refresh_Wind_Referenzwerte(Wind_Daten& w);
// q(z) from the record as it stands (no refresh), kN/m².
double Calc_Wind_q(const Wind_Daten& w, double z);
// q(z) after refreshing the reference values, kN/m².
double Calc_Boeengeschwindigkeitsdruck(Wind_Daten& w, double z);

// ---------------------------------------------------------------------------
// Wind tables, interpolation, eccentricities and reduction factors.

// y1 + (x - x1)(y2 - y1)/(x2 - x1); y1 when x1 == x2. No clamping.
double Calc_Wind_Interpolation(double x1, double y1, double x2, double y2, double x);
// The values of table k, or null when k is outside 0..9 or the slot is empty.
const double* Get_Wind_Tab_Values(const Wind_Tabellen& tabs, int k);
// Like Get_Wind_Tab_Values, but also null when the table has fewer rows or a
// different row length than the layout needs. On null it writes
// "FEHLER: Windlasten (Tab=%d) sind nicht ermittelbar\n" (and, for a short
// table, a line naming its size) to standard output and, when `meldung` is
// given, stores the German report there.
const double* Get_Wind_Tab_Checked(const Wind_Tabellen& tabs, int k, int rows, int columns,
                                   std::string* meldung = nullptr);

// h/d of the walls clamped to 0.25..5.
double Clamp_Wind_hd(double hd);
// cpe,10 of column c of the wall table T over the clamped ratio r
// (rows h/d = 5, 1, 0.25; ten values each).
double Calc_Wind_Wandbeiwert(const double* T, double r, int c);
// f_red = (0.5 D - E) / (D - E) when D > 0 and E < 0, else 1.
double Calc_f_red(double D, double E);
// k = D / (6 D - 12 E) when D > 0 and E < 0, else 0.1.
double Calc_Ausmitte_k(double D, double E);

// Reduction factor of an axis (1: wind along x, other: along y), EC1-1-4 7.1.2.
double Calc_Wind_Reduktionsfaktor(const Wind_Gebaeude& g, const Wind_Tabellen& tabs, int axis);
// Eccentricity factors of both axes (0.1 each without wall table).
void Calc_Wind_Ausmitten(const Wind_Gebaeude& g, const Wind_Tabellen& tabs, double& k_y,
                         double& k_x);

// The factors of the eccentric wind load cases (Wind_Ausmitte, wind_data.h).
Wind_Ausmitte Calc_Wind_Ausmitte(const Wind_Gebaeude& g, const Wind_Tabellen& tabs, bool ec);

// Values of one row of the reduction-factor table.
struct Wind_Redfaktor_Zeile {
  double hd = 0.0, D = 0.0, E = 0.0, f_red = 1.0;
};
Wind_Redfaktor_Zeile Calc_Wind_Redfaktor_Zeile(const Wind_Gebaeude& g, const double* T, int axis);

// Document blocks (Eurocodes): the eccentricity formula and the reduction
// factors. Without the wall table both write nothing; the factors are 0.1.
void Print_Wind_Ausmitten_Grafik(FILE* doc, const Wind_Gebaeude& g, const Wind_Tabellen& tabs,
                                 double& k_y, double& k_x);
void Print_Wind_Reduktionsfaktoren(FILE* doc, const Wind_Gebaeude& g, const Wind_Daten& w,
                                   const Wind_Tabellen& tabs);

// ---------------------------------------------------------------------------
// Wind on vertical walls (strip table).

using Wind_q_Funktion = std::function<double(double)>;

void Init_Wind_Streifen(std::vector<Wind_Streifen>& st, double h, double b, double cD,
                        double cE, const Wind_q_Funktion& q);
void Split_Wind_Streifen(std::vector<Wind_Streifen>& st, double z);
void Set_Wind_Streifen_Breiten(std::vector<Wind_Streifen>& st, double z1, double b1, double z2,
                               double b2);
void Set_Wind_Streifen_Beiwerte(std::vector<Wind_Streifen>& st, double z1, double z2, double cD,
                                double cE);
void Finish_Wind_Streifen(std::vector<Wind_Streifen>& st, const Wind_q_Funktion& q);

// R_Wände and M_0,Wände of one direction. hd = h/d, h the building height,
// hu the height below which the walls take no load, ht the eaves height, b
// the width across the wind.
Wind_Waende_Ergebnis Calc_Wind_Waende_Werte(const Wind_Gebaeude& g, const Wind_Daten& w,
                                            const Wind_Tabellen& tabs, int direction, double hd,
                                            double h, double hu, double ht, double b,
                                            std::string* meldung = nullptr);
void Print_Wind_Waende(FILE* doc, const Wind_Waende_Ergebnis& res, int design_code);

// ---------------------------------------------------------------------------
// Wind on roof surfaces.

// Coefficient routines: answer false (and write no cpe) without a usable table.
bool Get_Pultdach_Beiwerte(const Wind_Tabellen& tabs, Dach_Bereich zones[3], int theta,
                           double pitch, std::string* meldung = nullptr);
bool Get_Satteldach_Beiwerte(const Wind_Tabellen& tabs, Dach_Bereich zones[5], double alpha,
                             std::string* meldung = nullptr);
bool Get_Walmdach_Beiwerte(const Wind_Tabellen& tabs, Dach_Bereich zones[6], double pitch,
                           std::string* meldung = nullptr);

Wind_Dach_Ergebnis Calc_Wind_Satteldach_Werte(const Wind_Gebaeude& g, const Wind_Daten& w,
                                              const Wind_Tabellen& tabs, int direction,
                                              std::string* meldung = nullptr);
Wind_Dach_Ergebnis Calc_Wind_Walmdach_Werte(const Wind_Gebaeude& g, const Wind_Daten& w,
                                            const Wind_Tabellen& tabs, int direction,
                                            std::string* meldung = nullptr);
Wind_Dach_Ergebnis Calc_Wind_Pultdach_Werte(const Wind_Gebaeude& g, const Wind_Daten& w,
                                            const Wind_Tabellen& tabs, int direction,
                                            std::string* meldung = nullptr);
void Print_Wind_Dach(FILE* doc, const Wind_Dach_Ergebnis& res, int design_code);

// ---------------------------------------------------------------------------
// Total wind force from force coefficients (EN 1991-1-4 7.6, 7.13; DIN 1055-4 9.1, 12.4).

// cf,0 of a rectangular section from d/b (EN 1991-1-4 Fig. 7.23, DIN 1055-4 Bild 15).
double Calc_Wind_cf0(double d_b);
// Effective slenderness λ of a body of length l and width b (EN 1991-1-4 Tab. 7.16).
double Calc_Wind_Schlankheit(double l, double b);
// End-effect factor ψλ for a solid body (EN 1991-1-4 Fig. 7.36, DIN 1055-4 Bild 26).
double Calc_Wind_psi_lambda(double lambda);

Wind_Gesamtkraft_Ergebnis Calc_Gesamtwindkraft_Werte(const Wind_Gebaeude& g,
                                                     const Wind_Daten& w, int direction);
void Print_Gesamtwindkraft(FILE* doc, const Wind_Gesamtkraft_Ergebnis& res, int design_code);

// ---------------------------------------------------------------------------
// Resultant of a direction.

// Eaves height ht of the direction (Dachform, Dachneigung), m.
double Calc_Wind_Traufhoehe(const Wind_Gebaeude& g, int direction);
// Checks the building values and the profile before a computed method; an
// empty answer means the input can be computed, else the German reason.
std::string Check_Wind_Eingabe(const Wind_Gebaeude& g, const Wind_Daten& w, int direction);
// The smallest plan length the wind acts on, m: the building data are held
// to the millimetre.
inline constexpr double kWind_Kleinste_Laenge = 0.001;

// Computes one direction into its row record. `w` must have its reference
// values refreshed (Refresh_Wind_Referenzwerte). User-defined directions
// take Wind_R and Wind_M of `w` as they stand.
Wind_Richtung_Ergebnis Calc_Wind_Richtung(const Wind_Gebaeude& g, const Wind_Daten& w,
                                          const Wind_Tabellen& tabs, int direction);
// Writes the document section of a computed direction.
void Print_Wind_Richtung(FILE* doc, const Wind_Richtung_Ergebnis& res);

// Computes direction 1..4 of the project's wind record `w`: refreshes its
// reference values, computes the direction and stores Wind_R and Wind_M in
// `w` (0 when the input was refused; a user-defined direction keeps its
// values). A report of a missing table gets the annex's installation fault
// appended. An empty record for a direction outside 1..4.
Wind_Richtung_Ergebnis Calc_Wind_Resultant(Wind_Daten& w, const Wind_Gebaeude& g,
                                           const Wind_Anhang& anhang, int direction);
// The row records of the four directions (index direction - 1); a direction
// not computed has Verfahren Keines.
using Wind_Ergebnisse = std::array<Wind_Richtung_Ergebnis, kWindRichtungen>;
// Calc_Wind_Resultant for every active direction in the order 1..4 (the
// reference values refreshed once before the first), the row records into
// `out` when given. Answers the number of directions whose
// wind loads could not be determined: input refused, or an annex table the
// direction needs missing or damaged. The calculation must not go on
// without them.
int Calc_All_Wind_Resultant(Wind_Daten& w, const Wind_Gebaeude& g, const Wind_Anhang& anhang,
                            Wind_Ergebnisse* out = nullptr);

}  // namespace kuvo
