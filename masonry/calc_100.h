// Masonry check record: the input of the proof engine (code, support,
// geometry, three lists of load cases, the loads of the special proofs, the
// options of the run) and its output (status bits, the material of the run,
// derived geometry and the values of every proof per load case).
//
// Lengths of the wall in m, thickness in cm; forces in kN (walls kN/m unless
// `Lasten_absolut`), moments in kNm (kNm/m); compression negative in the
// inputs. The caller owns the input record; every run of the engine works on
// a copy of its own and hands its result back as a record of its own.
#pragma once

#include <cstdint>

#include "codes/ec6.h"
#include "masonry/mwbemop.h"
#include "masonry/mwkmat.h"

namespace kuvo {

constexpr int kMwk100_Max_Lasten = 100;

struct Last_Mwk100 {
  std::int32_t Art;  // 0 none, 1 head, 2 foot, 3 middle
  double N;          // compression negative
  double Mz;         // in the wall plane
  double Vy;
  double My;         // perpendicular to the wall plane
  double Vz;
};

// Per ULS load case. Suffixes: s perpendicular to the wall plane, p in the
// wall plane, 2R both directions together.
struct Nachweis_LF_Mwk100 {
  // compression
  double Druck_NEd, Druck_MEd_z, Druck_MEd_y, Druck_e_s, Druck_e_p, Druck_Phi_s, Druck_Phi_p, Druck_Phi_2R;
  double Druck_NRd_s, Druck_NRd_p, Druck_NRd_2R, Druck_U_s, Druck_U_p, Druck_U_2R;
  double Druck_Mz_Ansatz, Druck_My_Ansatz;
  std::int32_t Druck_korrigiert_p, Druck_korrigiert_s;
  // buckling
  double Knick_NEd, Knick_MEd_z, Knick_MEd_y, Knick_em_p, Knick_em_s, Knick_Phi_m_p, Knick_Phi_m_s;
  double Knick_Phi_m_2R, Knick_Phi_0_p, Knick_Phi_0_s, Knick_NRd_p, Knick_NRd_s, Knick_NRd_2R;
  double Knick_U_p, Knick_U_s, Knick_U_2R;
  // combined bending and buckling
  double Komb_NEd, Komb_MEd_z, Komb_MEd_y, Komb_Phi_m, Komb_NRd, Komb_U;
  // shear
  double Schub_NEd, Schub_MEd_z, Schub_MEd_y, Schub_VEd_p, Schub_VEd_s, Schub_e_s, Schub_e_p;
  double Schub_Ac_s, Schub_Ac_p, Schub_Rechenwert_s, Schub_Rechenwert_p, Schub_sigma_Dd_s;
  double Schub_sigma_Dd_p, Schub_fvd_s, Schub_fvd_p, Schub_VRd_s, Schub_VRd_p, Schub_U_s, Schub_U_p;
};

// Per serviceability load case (limitation of the planned eccentricities).
struct GZG_LF_Mwk100 {
  double Exz_N_z, Exz_M_z, Exz_N_y, Exz_M_y, Exz_e_z, Exz_e_y, Exz_Mz_Ansatz, Exz_My_Ansatz;
  std::int32_t Exz_korrigiert_z, Exz_korrigiert_y;
  double Exz_U_z, Exz_U_y;
};

// The smallest cross-section of a load-bearing masonry wall or pier, cm²:
// DIN 1053-100 (as DIN 1053-1 before it) admits no load-bearing pier below
// 400 cm², the German annex to EN 1996-1-1 asks 0.04 m². The set-up marks a
// smaller section (kMwk_Flaeche_klein); what the proofs give for it proves
// nothing.
inline constexpr double kMwk_Mindestquerschnitt = 400.0;

// Status bits.
enum : std::uint32_t {
  kMwk_Versagen = 0x1,                  // a proof failed or is not admissible
  kMwk_Ueberschritten = 0x2,            // a utilisation above 1.001
  kMwk_GZG_Exzentrizitaet = 0x4,        // serviceability eccentricity above d/3 or l/3
  kMwk_Flaeche_klein = 0x8,             // A below 400 cm²
  kMwk_Flaeche_kA = 0x10,               // A from 400 to below 1000 cm²
  kMwk_Knicklaenge_berechnet = 0x20,    // buckling length from Calc_Mwk_Knicklaenge
  kMwk_Schlankheit = 0x40,              // slenderness above the limit
  kMwk_Keine_Teilflaeche = 0x80,        // no loaded area in the options (A1 = d²)
  kMwk_Randdehnung = 0x100,             // edge strain above its limit
  kMwk_Aussergewoehnlich_erfuellt = 0x200,
  kMwk_Aussergewoehnlich_noetig = 0x400,
  kMwk_Halterung_reduziert = 0x800,
  kMwk_Keine_Lasten = 0x1000,
  kMwk_Randdehnung_Exzentrizitaet = 0x2000,
  kMwk_Mindestnormalkraft = 0x4000,
  kMwk_Keller_unzulaessig = 0x8000,
  kMwk_Abminderung_null = 0x10000,
  kMwk_Pfeiler_Schlankheit = 0x20000,
  kMwk_Zug = 0x40000,
  kMwk_e_begrenzt = 0x80000,
  kMwk_Teilflaeche_Exzentrizitaet = 0x100000,
  kMwk_Hoehe_begrenzt = 0x200000,
  kMwk_fvk0_GZG = 0x400000,
  kMwk_Mindestauflast_unzulaessig = 0x1000000,
};

// Proof bits of `Nachweise`.
enum : std::uint32_t {
  kMwk_Nw_Exzentrizitaet = 0x1,
  kMwk_Nw_Druck = 0x2,
  kMwk_Nw_Knicken = 0x4,
  kMwk_Nw_Schub = 0x8,
  kMwk_Nw_Teilflaeche = 0x10,
  kMwk_Nw_Zug = 0x20,
  kMwk_Nw_Kellerwand = 0x40,
  kMwk_Nw_Randdehnung = 0x80,
  kMwk_Nw_Biegung_Knicken = 0x100,
  kMwk_Nw_Horizontallast = 0x200,
  kMwk_Nw_Mindestauflast = 0x400,
};

struct Result_Mwk100 {
  std::uint32_t Status;
  std::uint32_t Nachweise;
  Mwk_Materialbeschreibung Material;
  std::int32_t Halterung;
  double Hoehe;                // m
  double Laenge;               // m
  double Flaeche;              // cm²
  double hk_l;
  double Schlankheit;
  double hk;                   // m
  double Flaeche_Querschnitt;  // cm²
  double phi_1;
  double phi_2;
  double e_init;               // m
  double Schlankheit_erf;
  Nachweis_LF_Mwk100 LF[kMwk100_Max_Lasten];
  GZG_LF_Mwk100 LF_GZG[kMwk100_Max_Lasten];
  // partial-area compression
  double Teilfl_sigma_1d, Teilfl_beta, Teilfl_sigma_Rd, Teilfl_U;
  // basement wall
  double Keller_NEd_inf, Keller_NEd_sup, Keller_N_lim, Keller_NRd, Keller_t_inf, Keller_U;
  double Keller_e_inf, Keller_e_sup, Keller_Faktor;
  // plate bending
  double Platte_U_mz, Platte_mbRd_h, Platte_U_bh, Platte_U_mx, Platte_mbRd_v, Platte_U_bv;
  double Platte_NEd, Platte_MEd, Platte_e, Platte_sigma_Dd, Platte_fx1d, Platte_fx2d;
  double Platte_nzRd, Platte_mzRd, Platte_mxRd, Platte_U_n;
  std::int32_t Platte_LF;
  // minimum vertical load
  double Auflast_a, Auflast_NEd, Auflast_NRd, Auflast_Verhaeltnis;
};

struct Data_Mwk100 {
  std::int32_t Halterung;           // 0 free-standing, 1 two-, 2 three-, 3 four-sided
  std::int32_t Pfeiler;             // 1 pier (loads are totals)
  std::int32_t Randabstand_pruefen; // 1 after the clearing
  double Hoehe;                     // m
  double Laenge;                    // m
  double Dicke;                     // cm
  std::int32_t n_Lasten;            // 0..100
  std::int32_t n_Lasten_Selten;     // 0..100
  std::int32_t n_Lasten_Haeufig;    // 0..100
  Last_Mwk100 Lasten[kMwk100_Max_Lasten];
  Last_Mwk100 Lasten_Selten[kMwk100_Max_Lasten];
  Last_Mwk100 Lasten_Haeufig[kMwk100_Max_Lasten];
  double F_Teilflaeche;             // kN, compression positive
  double N_Platte;                  // tension positive
  double Mz_Platte;
  double Mx_Platte;
  std::int32_t Lasten_absolut;
  Stab_MwkOps Optionen;             // the design options of the run (its proof
                                    // switches are not read: see Mwk100_Nachweise)
  std::int32_t e_begrenzen;
  double e_init;                    // m
  double e_t;                       // cm
  double e_Kopf;                    // m; below -0.001: the largest of the ULS load cases
  double Faktor_Knicklaenge;        // below -0.001: 1.0
};

// Clears the input: no loads, automatic head eccentricity and buckling
// factor, the options' defaults.
void Init_Data_Mwk100(Data_Mwk100* data);
void Init_Result_Mwk100(Result_Mwk100* result);
// Clears the result as Init_Result_Mwk100 does, of the load-case rows only
// the first `n_lf` of LF and the first `n_gzg` of LF_GZG (the others keep
// whatever they held).
void Init_Result_Mwk100_Zeilen(Result_Mwk100* result, int n_lf, int n_gzg);

// ---- Proof engine ------------------------------------------------------------

// The proofs a run is asked for. A proof is made when it is asked for and
// the rules of the run allow it (piers, the code and the direction of the
// forces switch some off); the switches of the options record are the
// user's choice and are not read by the engine.
struct Mwk100_Nachweise {
  bool Druck = false;
  bool Zug = false;               // plate bending
  bool Schub = false;
  bool Knicken = false;
  bool Biegung_Knicken = false;   // combined bending and buckling
  bool Exzentrizitaet = false;    // planned eccentricities (serviceability)
  bool Randdehnung = false;
  bool Horizontallast = false;    // accidental actions
  bool Kellerwand = false;
  bool Teilflaeche = false;       // partial-area compression
  bool Mindestauflast = false;
};
// The proofs switched on in an options record.
Mwk100_Nachweise Mwk100_Nachweise_der_Optionen(const Stab_MwkOps& options);

// What one run hands back: 0 when the run ended normally (also when no
// proof was asked for), 1 when the geometry, the options or the material
// are unusable; the values of the run in `Ergebnis`.
struct Lauf_Mwk100 {
  int Antwort = 0;
  Result_Mwk100 Ergebnis;
};

// One run of the proof engine on a copy of the input: set-up, then every
// proof asked for, in a fixed order. `regeln` are the rules the run
// follows: its annex block is the EC 6 block of the national annex
// (EN 1996-1-1), null for DIN 1053-100; the material library answers after
// the same record.
Lauf_Mwk100 Calc_Mwk100(const Data_Mwk100& data, const Mwk100_Nachweise& proofs, const Mwk_Regeln& regeln);

// A series of runs of the proof engine on one result record owned by the
// caller (a check makes several runs per load case; clearing and handing
// back the whole record each time would cost more than most runs). Each run
// clears the fixed part of the record and the load-case rows up to its own
// counts and those of the run before, so every row below the counts of the
// last run holds what a run on a freshly cleared record gives; the rows at
// and above those counts are not defined and must not be read.
class Mwk100_Serie {
 public:
  Mwk100_Serie() {}  // user-provided: the record is cleared run by run, not here
  // One run as Calc_Mwk100, on the working record `d` itself: the run bounds
  // its load counts and puts the design situation's γ_M and ζ into its
  // options. Answers as Lauf_Mwk100::Antwort.
  int Lauf(Data_Mwk100& d, const Mwk100_Nachweise& proofs, const Mwk_Regeln& regeln);
  // The values of the last run.
  const Result_Mwk100& Ergebnis() const { return r_; }

 private:
  Result_Mwk100 r_;
  int n_lf_ = 0;   // LF rows the last run may have filled
  int n_gzg_ = 0;  // LF_GZG rows likewise
};

// 1 when thickness, length or height is below 0.001, else 0.
int Check_Data_Mwk100(const Data_Mwk100& data);
// Buckling length h_ef [m] of a wall or pier (EN 1996-1-1 5.5.1.2 with the
// German annex, DIN 1053-100 9.7): support 0 free-standing .. 3 four-sided,
// d_w, h_w, l_w in m, r = N_od/N_ud, e_d the head eccentricity [m]; `annex`
// the EC 6 block for EN 1996-1-1 (as in Calc_Mwk100), null for DIN 1053-100.
double Calc_Mwk_Knicklaenge(int halterung, double d_w, double h_w, double l_w, double r, double e_d,
                            const Stab_MwkOps* options, const NAD_EC6_Params* annex);

// Appends a load case to one of the three lists; answers its index, or -1
// when the list already holds 100 cases (the count never exceeds 100).
int Add_Last_Mwk100(Data_Mwk100* data, int list, const Last_Mwk100& last);
// The counts bounded to 0..100 (for callers that set them directly).
void Clamp_Lasten_Mwk100(Data_Mwk100* data);

}  // namespace kuvo
