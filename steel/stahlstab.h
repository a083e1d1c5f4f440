// Check of one steel member cross-section for one set of internal forces:
// the elastic stresses at the stress points of the member's thin-walled
// section (loaded into a section record of the check's own), the partial
// internal forces method with its load increase (EN 1993-1-1 6.2.1(6),
// DIN 18800-1 element 757), the elastic stress
// checks of DIN 18800-1 elements 746 to 750 and EN 1993-1-1 6.2.1(5), and
// the c/t classification of the plate parts; nine result values and a word
// of result flags. Before, the plate model of the partial internal forces
// method is set up per cross-section list entry (Init_TSV_Modell).
//
// Units: forces kN, moments kNm, bimoment kNm²; stresses of the results
// N/mm²; section values cm.
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>

#include "codes/stguete.h"
#include "steel/stahlstab_profil.h"

namespace kuvo {

// The profile library that answers the profile lookups of the checks.
class Profil_Bibliothek;
struct DWQB_Modell;

// Option word of the member check.
enum : std::int32_t {
  kNW_Normalspannung = 0x4,
  kNW_Schubspannung = 0x8,
  kNW_Vergleichsspannung = 0x10,
  kNW_747 = 0x20,          // σ_v only where σ and τ exceed half their design values
  kNW_749 = 0x40,          // σ_v limit 1.1 σ_Rd
  kNW_750 = 0x80,          // simplified stresses with plastic moduli
  kNW_Elastisch = 0x3FC,
  kNW_Klassifizierung = 0x1000,
  kNW_TSV = 0x100000,
  kNW_Ohne_Momentfaktoren = 0x200000,
};

// Option flags of the caller (the argument option_flags): the member is
// verified for its buckling resistance (EN 1993-1-1 6.3; the forces hold
// N/χ), so its class-3 c/t limits are taken without the raise of ε
// (5.5.2(10)). Under DIN 18800 nothing changes.
enum : std::int32_t {
  kStab_Knicknachweis = 0x1,
};

// Result flags.
enum : std::int32_t {
  kErg_Spannungen = 0x700,      // R1 to R4
  kErg_Ausnutzung = 0x800,      // R9
  kErg_Klassifizierung = 0x1000,  // R7, R8
  kErg_Bemessung = 0x2000,      // R5
  kErg_Grenzmoment = 0x4000,    // R6
  kErg_TSV_Versagt = 0x11008000,
  kErg_Kein_Querschnitt = 0x1f008000,
};

// The fallback mask of the elastic checks in place of the partial
// internal forces method.
std::int32_t Get_Fallback_Maske(std::int32_t norm);

std::int32_t Get_Nachweis_Optionen(Profil_Bibliothek& library, const Bemessungsnorm_Record* norm,
                                   const Stahl_Querschnitt_Record* section, const char* key,
                                   const Stahl_Profil_Record* profile, std::int32_t spatial);
// Analysis mode of the profile loader: 7 for a round bar, else 1.
std::int32_t Get_DWQB_Modus(std::int32_t shape, std::int32_t spatial);
// E of the grade in N/mm², G into *G_out; 210000 and 81000 without a record.
double Get_Material_E(const Bemessungsnorm_Record* norm, std::int32_t grade, double* G_out);
// f_y of the grade for the thickness t in mm; 235 without a record.
double Get_Material_fy(const Bemessungsnorm_Record* norm, std::int32_t grade, double t_mm);
// Behaviour level after the partial internal forces method: 1 (elastic-
// plastic) when U_pl > 0.999 or σ_v > 1.001 σ_Rd, else 0 (elastic).
std::int32_t Get_Verhaltensstufe(double U_pl, double sigma_v, double sigma_Rd);

struct Stahlstab_Ergebnis {
  double* R[9];  // R1 … R9, any may be null
  // The class (1 to 3) whose c/t limits R7 and R8 refer to, written when
  // the classification ran (flag kErg_Klassifizierung): 3 for the elastic
  // behaviour, 2 where the partial internal forces method used the reserve
  // of the section. May be null.
  std::int32_t* klasse = nullptr;
  // The rule that set R8 (kKlass_Regel_… of steel/klass.h: c/t of a plate
  // part, or h/t or (b + h)/(2t) of an angle), written with R8. May be null.
  std::int32_t* regel = nullptr;
};

std::int32_t Check_Stahlstab(Profil_Bibliothek& library, const Bemessungsnorm_Record* norm, double N, double V_y,
                             double V_z, double T_t, double M_y, double M_z, double T_w, double B,
                             const Stahl_Querschnitt_Record* section, const char* key,
                             const Stahl_Profil_Record* profile, double gamma_M, const Stahlstab_Ergebnis& results,
                             std::int32_t option_flags, std::int32_t spatial, std::FILE* plav, std::FILE* messages);
// The same in the caller's section record: a record that already holds the
// member's section (the same request as before) is not loaded again, so a
// caller that checks one member under many sets of forces keeps one record
// for it.
std::int32_t Check_Stahlstab(Profil_Bibliothek& library, DWQB_Modell& dwqb, const Bemessungsnorm_Record* norm,
                             double N, double V_y, double V_z, double T_t, double M_y, double M_z, double T_w,
                             double B, const Stahl_Querschnitt_Record* section, const char* key,
                             const Stahl_Profil_Record* profile, double gamma_M, const Stahlstab_Ergebnis& results,
                             std::int32_t option_flags, std::int32_t spatial, std::FILE* plav, std::FILE* messages);
// A new, empty section record for the overload above, for a caller that
// does not see the thin-walled analysis.
std::shared_ptr<DWQB_Modell> New_Stahlstab_Abschnitt();

// Plates of a database profile of type T (1 I, 2 T, 3 U, 5 L, 6 Z, 7 tube,
// 11 flat bar, 12 round bar) with h, b, s (web) and t (flange), each as
// width × thickness at its centre; z points down, the upper flange lies at
// −(h − t)/2. The sign '-' exchanges the sides of a flat bar. Answers the
// kind of the partial internal forces method, 0 for any other type (the
// block is then left as it was).
std::int32_t Calc_TSV_Platten(std::int32_t T, double h, double b, double s, double t, char sign,
                              TSV_Profil_Block& block);

// Sets up the plate block and the kind word of the profile record inside
// the section record, loads the section and measures the two plastic
// moment factors. Nothing happens for null arguments.
void Init_TSV_Modell(Profil_Bibliothek& library, std::int32_t mode, Stahl_Querschnitt_Record* section,
                     Stahl_Profil_Record* profile, const char* key);

}  // namespace kuvo
