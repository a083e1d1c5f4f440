// Masonry check driver: checks one masonry wall or pier for one design
// situation with the proof engine (calc_100), one run per proof family and
// load case, and keeps per family the governing load case with its values,
// utilisation and result bits.
//
// Host application 785 puts the moment of a load case perpendicular to the
// wall plane (My) and reads the perpendicular results; 851 puts it into the
// wall plane (Mz) and reads the in-plane results. The caller hands in the
// application and the rules record of the masonry library (Mwk_Regeln) with
// the EC 6 block of the national annex; the run reads no library state.
#pragma once

#include <cstdint>

#include "codes/ec6.h"
#include "masonry/mwbemop.h"
#include "masonry/mwkmat.h"

namespace kuvo {

// Input record of one check.
struct Mwk100_Result {
  Stab_MwkOps* Optionen;   // the wall's or pier's design options
  std::int32_t freistehend;// 1: the head is not held
  std::int32_t Pfeiler;    // 1 pier, 0 wall
  double Dicke;            // cm
  double Laenge;           // wall length or pier width [m]
  double Knickhoehe;       // height for the buckling factor [m]
  double Hoehe;            // clear height [m]
  double e_init;           // given initial eccentricity [m], 0 = computed
  double Bodenwichte;      // kN/m³
  double Anschuetthoehe;   // m
  double Erddruckbeiwert;
};

// One load case: walls per metre, piers totals; compression negative.
struct Nachweis_Lastfall_Result {
  double N, V, M, Mx;
  double Reserve_1, Reserve_2;
};

// Result bits of Mwk100_Ergebnis.
enum : std::uint32_t {
  kMwkE_Versagen = 0x1,
  kMwkE_Ueberschritten = 0x2,
  kMwkE_Schlankheit = 0x4,
  kMwkE_Flaeche_klein = 0x8,
  kMwkE_Druck = 0x10,
  kMwkE_Platte = 0x20,
  kMwkE_Schub = 0x40,
  kMwkE_Abminderung_null = 0x100,
  kMwkE_Keller = 0x200,
  kMwkE_Keller_unzulaessig = 0x400,
  kMwkE_Keine_Nachweise = 0x800,
  kMwkE_Knicken = 0x1000,
  kMwkE_Exzentrizitaet = 0x2000,
  kMwkE_Zug = 0x4000,
  kMwkE_Keller_Mindestlast = 0x8000,
  kMwkE_Kombiniert = 0x10000,
  kMwkE_Schub_null = 0x20000,
  kMwkE_Schub_Zug = 0x40000,
  kMwkE_Keller_ohne_Boden_null = 0x80000,
  kMwkE_Keller_Zug = 0x100000,
};

// Output record of one check.
struct Mwk100_Ergebnis {
  std::uint32_t Bits;
  double U_Druck, N, M, Phi, NRd, Flaeche, Schlankheit;
  double U_Exz, e;
  double U_Platte, Mx, mxRd, fx1d;
  double U_Schub, N_Schub, M_Schub, e_Schub, V, VRd, fvk, Ac;
  double U_Keller, NEd_inf, NEd_sup, Nlim_ohne_Boden, Nlim, NRd_Keller;
};

// Check kinds: 31 DIN 1053-100, 41 EN 1996-1-1 with national annex (the
// rules of `regeln`, whose annex block is the EC 6 block of the active
// annex); 32 and 42 the same codes with the rules of the serviceability
// call. Kinds 31 and 32 follow DIN 1053-100 whatever `regeln` holds. `anwendung` is the host
// application. Answers 0 (also for any other kind, which does nothing), 1
// when nothing could be computed: a host application other than 785 and 851,
// a missing record, or a wall whose geometry or material the engine cannot
// use.
int Calc_Mwk100_Nachweis(int art, int situation, const Mwk100_Result* eingabe, int n_lastfaelle,
                         const Nachweis_Lastfall_Result* lastfaelle, const Mwk_Regeln& regeln,
                         int anwendung, Mwk100_Ergebnis* ergebnis);
void Init0_Mwk100_Result(Mwk100_Result* eingabe);
void Init0_Mwk100_Ergebnis(Mwk100_Ergebnis* ergebnis);
// γ_M of the persistent/transient, accidental and seismic situations for
// the document table: the annex's EC 6 block for code 22, else 1.5, 1.3, 1.2.
void Fill_Mwk100_Sicherheitsbeiwerte(double gamma_M[3], int design_code, const NAD_EC6_Params& annex);

}  // namespace kuvo
