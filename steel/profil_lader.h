// The profile loader: one profile request of the steel checks becomes the
// thin-walled section in the caller's record (DWQB_Modell) with its section
// values, stress points and stress coefficients; the line models of the profile shapes; and the
// stresses of one set of internal forces at the stress points.
//
// A request names a database profile (rolled or hollow section of the
// profile database, flat and round bars included), a solid round bar given
// by its diameter, or a section of the PLAV profile file. Flat and round
// bars get their values in closed form; every other profile becomes a line
// model that the thin-walled analysis evaluates. A request equal to the one
// whose section the record holds costs one record comparison.
//
// Units: cm, cm², cm⁴, cm⁶; forces kN, moments kN·cm, stresses kN/cm².
#pragma once

#include <cstdint>
#include <cstdio>

#include "common/pass_memo.h"
#include "thinwalled/dwqb.h"
#include "thinwalled/dwqb_stress.h"

namespace kuvo {

class Profil_Bibliothek;

// Profile types of the section record (sixth int).
constexpr std::int32_t kProfil_Typ_Datenbank = 0;
constexpr std::int32_t kProfil_Typ_Flachstahl = 11;
constexpr std::int32_t kProfil_Typ_Rundstahl = 12;
constexpr std::int32_t kProfil_Typ_PLAV = 99;

// The first seven int32 of the section record that the loader reads or the
// section source record fills (the record of the steel module begins so).
struct Profil_Satz_Kopf {
  std::int32_t state;            // -1 not set up, 2 ready
  std::int32_t material;
  std::int32_t third;
  std::int32_t database_number;  // > 0 for a database profile
  std::int32_t fifth;
  std::int32_t profile_type;     // 0 database, 12 round bar, 99 PLAV, -1 none
  std::int32_t seventh;
};

// Error answers of the loader.
constexpr int kProfil_Fehler_Speicher = 1;  // also: the same failed request again
constexpr int kProfil_Fehler_PLAV = 99;

// library: the profile library that answers the profile values, with its
// value switches (Profil_Bibliothek::Werte_Schalter) saying which values of
// the database record replace the analysis's. dwqb: the section record
// that receives the section. offset: null or dy, dz (cm) and an angle
// (rad). key_text: the profile name from its fifth character. dimensions: d0 ... d7 of the profile record (a
// round bar without database number reads d0 = D, d1 = d). kind 0 ... 7:
// the stress-point layout (1, 2, 5, 6, 7: four corner points for closed
// forms; 5, 6, 7 solid). plav: the open PLAV profile file or null. messages:
// null or a stream for "Profil nicht bekannt.".
// Answers 0, or the code of the first failing step.
int Load_DWQB_Profil(Profil_Bibliothek& library, DWQB_Modell& dwqb, const double* offset,
                     const Profil_Satz_Kopf* section, const char* key_text, const float* dimensions, int kind,
                     FILE* plav, FILE* messages);
int Load_DWQB_Profil_Ohne_Versatz(Profil_Bibliothek& library, DWQB_Modell& dwqb, const Profil_Satz_Kopf* section,
                                  const char* key_text, const float* dimensions, int kind, FILE* plav,
                                  FILE* messages);
// The next request into this record rebuilds the section whatever it asks for.
void Reset_Profil_Cache(DWQB_Modell& dwqb);
// One pass of the checks (nesting; emptied when the outermost ends): a
// section built once is taken again for a later request with the same
// bytes (profile values included), kind and value switches, even when other
// profiles were loaded in between. Sections of the PLAV file are always
// built anew. The counters tell sections built and taken again.
void Begin_Profil_Durchgang();
void End_Profil_Durchgang();
Memo_Zaehler Get_Profil_Durchgang_Zaehler();
void Clear_DWQB_Spannungspunkte(DWQB_Modell& dwqb);
// Writes " text\n" to the stream when there is one; answers code.
int Report_Profil_Fehler(FILE* stream, int code, const char* text);
// The loaded kind: 0 when no valid section is loaded in the record.
int Get_Profil_Geladene_Art(const DWQB_Modell& dwqb);

// ---------------------------------------------------------------------------
// Line models

// Shape codes.
enum : int {
  kForm_I = 1, kForm_T = 2, kForm_U = 3, kForm_M = 4, kForm_L = 5, kForm_Z = 6, kForm_R = 7,
  kForm_Q31 = 8, kForm_Q23 = 9, kForm_Q24 = 10, kForm_Q22 = 13, kForm_Unbekannt = -1,
};

// Support codes of a line for the c/t classification.
enum : int {
  kTeil_Frei_Anfang = 0,   // the start node is a free edge
  kTeil_Frei_Ende = 1,     // the end node is a free edge
  kTeil_Innen = 2,         // both ends supported
  kTeil_Rohr = -1,         // wall of a circular tube
  kTeil_Keine = -2,        // no classification
};

// Outputs of the builders (arrays of DWQB_Querschnitt size).
struct Profil_Linienmodell {
  double ratio[kDWQB_Array_Capacity];
  int code[kDWQB_Array_Capacity];
  int part_points_laid_out;  // 1 after the profile builder, 0 after the template builder
  int node_count;
  float node_y[kDWQB_Array_Capacity], node_z[kDWQB_Array_Capacity];
  int line_count;
  int line_start[kDWQB_Array_Capacity], line_end[kDWQB_Array_Capacity];
  float line_t[kDWQB_Array_Capacity];
};

// Fills the model and the thin-walled section in `dwqb`. Answers 0.
int Build_Profil_Linienmodell(Profil_Bibliothek& library, DWQB_Modell& dwqb, int database_number, const char* name,
                              const float* values, Profil_Linienmodell* out, FILE* messages);
int Get_Profil_Form(Profil_Bibliothek& library, int database_number, const char* name);
int Build_Profil_Standard(Profil_Bibliothek& library, DWQB_Modell& dwqb, int database_number, const char* name,
                          const float* values, Profil_Linienmodell* out);

struct Sonderquerschnitt;
// Mapping tables of the catalogue type letters D, U, T, L, Z, R.
struct Profil_Vorlage {
  int node_count, line_count;
  int node_map[6];
  int line_map[5];
  int reversed[5];
};
const Profil_Vorlage* Get_Profil_Vorlage(int type_letter);
// 1 when the catalogue model matches the table (the model is then built).
int Build_Profil_Vorlage(DWQB_Modell& dwqb, const Sonderquerschnitt* model, const Profil_Vorlage* table, double dy,
                         double dz, Profil_Linienmodell* out);

// ---------------------------------------------------------------------------
// Stresses

// The stresses of one evaluation: the extremes with their points and the
// value at every stress point (kN/cm²). Points beyond the section's count
// are 0. Only the first `count` entries of the arrays are written: the
// evaluation runs per member and set of forces, and clearing the whole
// capacity each time would cost more than the stresses themselves.
struct Profil_Spannungen_Ergebnis {
  double sigma_min = 0.0, sigma_max = 0.0, tau_min = 0.0, tau_max = 0.0, sigma_v_min = 0.0, sigma_v_max = 0.0;
  double sigma_abs_max = 0.0, tau_abs_max = 0.0, sigma_v_abs_max = 0.0;
  std::int32_t i_sigma_min = 0, i_sigma_max = 0, i_tau_min = 0, i_tau_max = 0, i_sigma_v_min = 0, i_sigma_v_max = 0;
  std::int32_t i_sigma_abs_max = 0, i_tau_abs_max = 0, i_sigma_v_abs_max = 0;
  std::int32_t count = 0;  // stress points evaluated (at most kDWQB_Points)
  double sigma[kDWQB_Points], tau[kDWQB_Points], sigma_v[kDWQB_Points];

  // The normal stress at a stress point; an index out of range gives 0.
  double Punkt_Sigma(int point) const { return point >= 0 && point < count ? sigma[point] : 0.0; }
};

// The stresses at the stress points of the section loaded in `dwqb` under N,
// V_y, V_z, T, M_y, M_z (kN, kN·cm), T_ω, M_ω.
Profil_Spannungen_Ergebnis Calc_Profil_Spannungen(const DWQB_Modell& dwqb, double N, double V_y, double V_z,
                                                  double T, double M_y, double M_z, double T_w, double M_w);
int Transform_Profil_Schnittgroessen(double& N, double& V_y, double& V_z, double& T, double& M_y, double& M_z,
                                     double& T_w, double& M_w, double angle, int kind);
// Support code of line i (or -2) of the section in `dwqb` with its c/t and
// end stresses (N/mm²) of the given evaluation.
int Get_Linie_Teilart(const DWQB_Modell& dwqb, const Profil_Spannungen_Ergebnis& stresses, int line, double* c_t,
                      double* sigma_start, double* sigma_end);

}  // namespace kuvo
