// Partial internal forces method ("Teilschnittgrößenverfahren") for the
// plastic capacity of a steel cross-section after EN 1993-1-1 6.2.1(6) and
// DIN 18800-1 element 757: the section as at most three rectangular plates
// (upper flange, lower flange, web) or as a circular tube, a solid circle
// or a solid rectangle; the internal forces split into partial forces of the
// plates; shear and St-Venant torsion reduce the yield strength of each
// plate; the flanges carry their own bending; the normal force and then the
// y-moment are checked against the limits the plates can carry together.
//
// Units: cm, kN, kNcm, kNcm², kN/cm². The kernel keeps no state.
//
// A plastic capacity of zero is never divided by: a yield strength of 0 or
// below, a circle or rectangle without capacity, or a web whose shear
// utilisation is exactly 1 give the stage utilisation 1000 (the web term
// W(n) is 0), as an empty range does. A stage utilisation that is not a
// finite number counts as 1000, a failed stage.
#pragma once

#include "common/nonlinear/brent.h"
#include "thinwalled/dwqb.h"

#include <cstdint>

namespace kuvo {

struct Stahl_Profil_Record;
struct Stahl_Querschnitt_Record;

// Section kinds.
constexpr std::int32_t kTSV_Rohr = 1;        // circular tube
constexpr std::int32_t kTSV_Ein_Gurt = 2;    // one flange (T, L)
constexpr std::int32_t kTSV_Zwei_Gurte = 3;  // two flanges (I, U, Z)
constexpr std::int32_t kTSV_Vollkreis = 14;  // solid circle
constexpr std::int32_t kTSV_Rechteck = 15;   // solid rectangle

// Force vector: N (tension positive), V_y, V_z, T_t, M_y, M_z, T_w, B in the
// principal axes.
constexpr int kTSV_Kraefte = 8;

struct TSV_Modell {
  std::int32_t kind;
  double alpha;         // principal angle, rad
  double y_s, z_s;      // centroid
  double y_M, z_M;      // shear centre
  double y_r, z_r;      // reference point
  double y_o, z_o, b_o, t_o;   // upper flange
  double y_u, z_u, b_u, t_u;   // lower flange
  double y_w, z_w, h_w, t_w;   // web; tube, circle: D and t; rectangle: the sides
};

// Flag bits of the result.
enum : std::uint32_t {
  kTSV_Schub_OK = 0x1,
  kTSV_Gurtbiegung_OK = 0x2,
  kTSV_Normalkraft_OK = 0x4,
  kTSV_Moment_OK = 0x8,
  kTSV_Gerechnet = 0x10,
  kTSV_Stufen = 0xF,
  kTSV_Ist_Rechteck = 0x80000,
  kTSV_Obergurt = 0x100000,
  kTSV_Untergurt = 0x200000,
  kTSV_Steg = 0x400000,
  kTSV_Ist_Kreis = 0x800000,
  kTSV_U_Gueltig = 0x1000000,
};

struct TSV_Result {
  std::uint32_t flags;
  double V_o, V_u, V_s;              // 1-3 shear forces of the plates
  double Tt_o, Tt_u, Tt_s;           // 4-6 shares of the primary torsion
  double MSa_o, MSa_u;               // 7, 8 flange moments about their strong axis
  double N;                          // 9
  double M;                          // 10 y-moment about the reference point
  double My_s;                       // 11 y-moment about the centroid
  double No_min, No_max;             // 12, 13
  double Nu_min, Nu_max;             // 14, 15
  double Ns_min, Ns_max;             // 16, 17
  double N_min, N_max;               // 18, 19
  double M_min, M_max;               // 20, 21 about the reference point
  double My_min, My_max;             // 22, 23 about the centroid
  double f_y;                        // 24
  double tau_R;                      // 25
  double rho_o, rho_u, rho_s;        // 26-28
  double U_tau;                      // 29
  double U_tau_o, U_tau_u, U_tau_s;  // 30-32
  double U_MS;                       // 33
  double U_MS_o, U_MS_u;             // 34, 35
  double U_N;                        // 36
  double U_My;                       // 37
  double U;                          // 38
};

// The initial image: flags 0, fields 1-27 zero, 28-37 −1, U 0.
TSV_Result TSV_Result_Anfang();

// One check. Null result: answers 0 (out flag 1). Null forces, material or
// section: the initial image, answer 1. Else 1; the out flag is 0 after a
// rectangle check (no load increase), otherwise 1.
std::int32_t Calc_TSV(const double* forces, const double* material, const TSV_Modell* section,
                      TSV_Result* result, std::int32_t* out_flag);

// |x − m|/h of the range [a, b] (m its middle, h its half width); 1000 for
// an empty or reversed range.
double Calc_TSV_Ausnutzung_Bereich(double a, double b, double x);

// ---------------------------------------------------------------------------
// Load increase: all forces scaled by λ until the governing utilisation lies
// in 0.995 … 1.0; 1/λ then enters U.

// The model from the profile record and the thin-walled section loaded in
// `dwqb`, then the load increase. Answers the last kernel answer (0 for a
// null result record).
std::int32_t Calc_TSV_Profil(const DWQB_Modell& dwqb, const double* forces, const double* material, const Stahl_Querschnitt_Record* section,
                             const Stahl_Profil_Record* profile, TSV_Result* result);
std::int32_t Calc_TSV_Laststeigerung(const double* forces, const double* material, const TSV_Modell* section,
                                     TSV_Result* result);
// U when it is valid and every stage passed; else the greatest stage
// utilisation reached (0 when none).
double Get_TSV_Ausnutzung(const TSV_Result* result);
void Scale_TSV_Schnittgroessen(const double* source, double* target, double factor);

// Context of the callback of the load increase.
struct TSV_Laststeigerung_Kontext {
  const double* forces;
  const double* material;
  const TSV_Modell* section;
  TSV_Result* result;
  double target;  // 0.9975
};
// f(λ) = utilisation at λ·F minus the target; error 1 (answer 10) when the
// kernel fails or a stage does not pass.
double Calc_TSV_Lastfaktor_Abweichung(double lambda, void* context, std::int32_t* error);

// Brent's method on [x_a, x_b]. Status: the iteration count on success,
// −1 the interval shrank below the x tolerance, −2 iteration limit, −3 not
// bracketed, −4 the function reported an error. The root estimate (0
// without a root); the function value there into *f_value.
double Find_Nullstelle_Brent(double x_a, double f_a, double x_b, double f_b, Brent_Funktion function,
                             int iteration_limit, double x_tolerance, double f_tolerance, void* context,
                             std::int32_t* status, double* f_value);

}  // namespace kuvo
