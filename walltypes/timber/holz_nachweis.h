// Design checks of a timber frame wall and of a timber column for the
// extremes of one load group, accumulated over the calls of a calculation.
//
// Load group k: −1 initialises the result and the running values of the
// record; 0..7 are the load groups of the extremes (load-duration class by
// Map_Holz_KLED); 11 gives support forces only. Loads: qa, qe (kN/m) at the
// wall start and end, Fh (kN) in the wall plane, a column's N (kN)
// compression positive. L and H in m.
#pragma once

#include <string>

#include "model/holz_daten.h"
#include "timber/holz_regeln.h"
#include "walltypes/nachweis_kontext.h"
#include "walltypes/timber/holz_result.h"

namespace kuvo {

// Error code of a wall with neither side sheathed (no diaphragm action).
inline constexpr int kHolz_Fehler_keine_Beplankung = 1100;
// Error code of a column section without area.
inline constexpr int kHolz_Fehler_Querschnitt = 83;

// Text of an error code of a timber result: the wall module's own codes,
// else the fastener library's messages.
std::string Get_Holz_Fehlermeldung(int code);
// A finding of side s's fastener (Calc_Holztafel_Verbindungen_Seite) as the
// wall's reason, the side named: a free sheathing without its values with
// the value ("Beplankung vorne: freies Material: kmod ... liegt außerhalb
// ..."), a fastener ending in the sheathing with its length, every other
// finding with the words the validation gave it (`worte`, the spacing a1
// with its rule and values: "Verbindungsmittel hinten: Mindestabstand a1
// unterschritten: a_v = 50 mm < a1 = 20 d = 56 mm"), else with its message.
// Empty for 0.
std::string Get_Holz_VM_Befund(const Holz_Daten& rec, int s, int code, const std::string& worte = "");
// The findings of both sides (codes and words per side) as one reason: each
// side's, joined by "; ", or once for both ("Verbindungsmittel hinten und
// vorne: ...") when the fastener of both sides has the same finding. Empty
// when both sides hold.
std::string Get_Holz_VM_Befunde(const Holz_Daten& rec, const int befund[2], const std::string worte[2] = nullptr);

// One load group k (-1 initialises) of a wall; kontext: the calculation's
// code and EC 5 block, which the timber library is given for the check.
void Check_Holztafel(Holz_Daten* rec, double L, double H, int k, double qa, double qe, double Fh,
                     Holztafel_Result* res, const Nachweis_Kontext& kontext);

// Deformation of the panel under the design force |Fh| against the limit
// H/100 (moduli and slip divided by γM, slip × 2/3); the sill stress is the
// one the sill check computed for the same call. Answers the utilisation;
// the block takes the values of a new maximum.
// A stiffness or strength the parts divide by that is 0 or not determinable
// is named in `grund` (when given): the check is then not made.
double Check_Holztafel_Verformung(const timber::Holz_Regeln& regeln, Holz_Daten& rec, Holz_Verformung& blk, double L, double H, double sigma_Schwelle,
                                  double Fh, std::string* grund = nullptr);

// Support forces of the end studs (compression positive); the block keeps
// the running minima, each with the load group k of the call that gives it,
// and as its load group that of the smaller minimum. Answers the smaller of
// the two forces of this call, 0 when all three loads are negligible (the
// block then stays as it was).
double Check_Holztafel_Ankerkraefte(const timber::Holz_Regeln& regeln, Holz_Daten& rec, Holz_Check_Anker& blk, double L, double H, double qa, double qe,
                                    double Fh, int k);

void Check_Holzstuetze(Holz_Daten* rec, double H, int k, double N, Holzstuetze_Result* res,
                       const Nachweis_Kontext& kontext);
// Buckling about x and y (EN 1995-1-1 6.3.2, DIN 1052 10.3) or tension of
// the column; answers 0 or 83 for a section without area. A strength,
// modulus or buckling factor that is 0 or not determinable is named in
// `grund` (when given): the check is then not made. The call governs when
// the larger utilisation of its switched-on axes exceeds the block's: the
// block then takes all its values, the utilisations of both axes among
// them. `eta_Aufruf` (when given) receives this call's utilisations about
// x and y.
int Calc_Holzstuetze_Knicken(const timber::Holz_Regeln& regeln, Holz_Daten& rec, Holz_Check_Stuetze& blk, int kled, double b_cm, double d_cm, double H,
                             double N, std::string* grund = nullptr, double eta_Aufruf[2] = nullptr);

// Hands the connection functions to the timber record module (called by
// Register_Holz).
void Register_Holz_Nachweise();

}  // namespace kuvo
