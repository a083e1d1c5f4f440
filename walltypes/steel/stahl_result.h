// Result records of the steel bracings and steel columns, their gathering
// over the load combinations of one calculation and their accessors.
//
// Normal forces tension positive (compression negative), forces kN, moments
// kNm, utilisations as ratios (1.0 = 100 %). `Zustand` is the error code:
// 0 valid; once a member check of the run fails the record stays failed.
#pragma once

#include <cstdint>
#include <string>

#include "model/objresult.h"

namespace kuvo {

// Error codes of the steel results.
enum : int32_t {
  kStahl_Fehler_Nachweis = 1,  // a member check could not be made (section not readable, no χ)
  kStahl_Fehler_EC3 = 2,       // Eurocodes without partial factors of the EC3 block
  kStahl_Fehler_Profil = 3,    // a member's standard profile is not in the profile catalogue
  kStahl_Fehler_Festigkeit = 4,  // the partial factor γM is not above 0: no design strength f_y/γM
  // An imported section of a member was refused when its file was read (a
  // block that does not hold what it announces): the element is not calculated.
  kStahl_Fehler_Querschnittsdatei = 5,
  // A plate part's c/t is above the limit of the class the check relies on
  // (class 3 for the elastic check: class 4, for which no effective section
  // is built; class 2 where the plastic check uses the section's reserve).
  kStahl_Fehler_Grenz_ct = 6,
};
// German text of an error code for panels and tables ("" for 0).
const char* Get_Stahl_Fehlertext(int32_t error);

constexpr int kStahl_Stationen = 11;  // beam stations x = 0, 0.1 L, ..., L

// The c/t check of a member over the load combinations (EN 1993-1-1 Table
// 5.2; DIN 18800-1 Tab. 12 to 15, there b/t): the largest ratio c/t over
// its limit (-1: not made, the check off or a bar without plate parts; for
// an angle also its own class-3 rule), the class of that limit, the design
// code it was made after (0 DIN 18800), whether it belongs to the buckling
// check of a post or column (under the Eurocodes class 3 then without the
// raise of ε, EN 1993-1-1 5.5.2(10)) and the rule that gave the ratio.
struct Stahl_ct {
  double U = -1.0;
  int32_t Klasse = 3;
  int32_t Norm = 1;
  bool Knicknachweis = false;
  // The rule of U: 0 c/t of a plate part, 1 h/t and 2 (b + h)/(2t) of an
  // angle (EN 1993-1-1 Table 5.2, angles in compression, class 3).
  int32_t Regel = 0;
};
// Keeps the greater of the two results.
void Merge_Stahl_ct(Stahl_ct& gathered, const Stahl_ct& one);
// The cell of the result tables: the ratio in % ("48"), "-" when not made.
std::string Get_Stahl_ct_Zelle(const Stahl_ct& ct);
// The name of the ratio that decides: "b/t" after DIN 18800, "h/t" or
// "(b+h)/2t" where an angle's own rule governs, else "c/t".
const char* Get_Stahl_ct_Name(const Stahl_ct& ct);
// The short reason of a member whose ratio is above its limit, naming the
// rule that decides ("c/t über grenz (c/t)", "(b+h)/2t über grenz
// ((b+h)/2t)", ...).
const char* Get_Stahl_ct_Kurzgrund(const Stahl_ct& ct);
// Why a member whose c/t is above its limit is not proved, for the result
// row: member is "" for a column, else the member's name ("Stiele").
std::string Get_Stahl_ct_Grund(const Stahl_ct& ct, const char* member);

struct Stahlverband_Result : Objekt_Result {
  int32_t filled = 0;  // 1 once a load combination was taken in
  double M_max[kStahl_Stationen] = {}, M_min[kStahl_Stationen] = {};  // beam, kNm
  double Q_max[kStahl_Stationen] = {}, Q_min[kStahl_Stationen] = {};  // beam, kN
  double U_Riegel[kStahl_Stationen] = {};
  double N_Riegel_max = 0, N_Riegel_min = 0;
  double N_Stiel_links_max = 0, N_Stiel_links_min = 0;
  double N_Stiel_rechts_max = 0, N_Stiel_rechts_min = 0;
  double N_Diagonale_1_max = 0, N_Diagonale_1_min = 0;  // acts for F > 0
  double N_Diagonale_2_max = 0, N_Diagonale_2_min = 0;  // acts for F <= 0
  double U_Stiel_links = 0, U_Stiel_rechts = 0;
  double U_Diagonale_1 = 0, U_Diagonale_2 = 0;
  double A_V_max = 0, A_V_min = 0;  // vertical reaction of the left support
  double B_V_max = 0, B_V_min = 0;  // of the right support
  double A_H_max = 0, A_H_min = 0;
  double B_H_max = 0, B_H_min = 0;
  double U_max = 0;
  // The c/t checks beside the utilisations: both posts, the beam, both
  // diagonals.
  Stahl_ct ct_Stiele, ct_Riegel, ct_Diagonalen;
};

struct Stahlstuetze_Result : Objekt_Result {
  int32_t filled = 0;
  double N_max = 0;  // kN, tension positive
  double N_min = 0;  // largest compression
  double U_max = 0;
  Stahl_ct ct;       // the c/t check beside U_max
};

// Gathers one combination of a column: code < 0 clears the record;
// N_extremes is the force handed to the check (compression positive).
void Merge_Stahlstuetze(Stahlstuetze_Result& r, int code, double N_extremes, double utilisation,
                        const Stahl_ct& ct = Stahl_ct{});

// The member of a bracing whose c/t is the greatest, with its name
// ("Stiele", "Riegel", "Diagonalen"); the posts on ties.
struct Stahl_ct_Stab {
  Stahl_ct ct;
  const char* name;
};
Stahl_ct_Stab Get_Stahlverband_ct(const Stahlverband_Result& r);

// Largest utilisation; -1.0 without a record or with an error (a valid
// result answers U_max even when it is 0).
double Get_Stahlverband_MaxAusnutzung(const Stahlverband_Result* r);
double Get_Stahlstuetze_MaxAusnutzung(const Stahlstuetze_Result* r);

}  // namespace kuvo
