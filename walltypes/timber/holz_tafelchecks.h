// Member checks of a timber frame wall for one load call (DIN 1052 10.6 /
// EN 1995-1-1 9.2.4.2): the diaphragm (shear flow of sheathing and
// fasteners; under DIN 1052 also the share of the vertical load that the
// sheathing carries), the compression of the sill under the studs, the
// compression chord, the outer (edge) studs and the inner studs.
//
// Under DIN 1052 with the sheathing carrying its share of the vertical
// load, one share decides how the load divides: the studs carry φ = R_S /
// (L·R_B + R_S), the sill under them receives it, and the sheathing the rest
// (1 − φ), R_S the sill's compression capacity under all studs with the
// sill check's own values (the chords' f_c,90,d, the sill's k_c,90 and the
// studs' contact areas).
//
// A resistance of a check that is 0, below 0 or not determinable (a
// strength, a k_mod, a fastener capacity, a buckling factor, an area it
// divides by) is named in `grund` (when given; walltypes/widerstand.h): the
// check is then not made, and its utilisation means nothing.
//
// Inputs as the wall check hands them: L, H in m; Fh (kN, signed) the
// horizontal force in the wall plane; qa, qe (kN/m) the vertical line loads
// at the wall start and end; Fv = max(|qa|, |qe|)·L (kN); the k_mod values of
// the call and the connection results in the record. Inside, lengths are mm,
// forces N and stresses N/mm². Each check answers the utilisation of the
// call and copies its working values into its block when that utilisation
// is a new maximum of the calculation (the diaphragm's block also when it
// is empty, its utilisation below 0: the first call of a calculation).
//
// Every check of a call computes with the values of that call: the sill and
// stud checks are handed the vertical shear-flow capacity R_B (N/mm) of the
// sheathing that the diaphragm check computed for the same call
// (`R_B_Aufruf`), and the deformation check the sill stress of the same call
// (`sigma_mittel_Aufruf`), never the values of the call that governs another
// check's block. Every capacity takes the k_mod and γ_M of its own member
// (a sheathing side its own, the free material's where it is one), never
// those another member's check left in the record. When the studs carry the
// whole vertical load, the sill under them receives it whole.
//
// The rules handed in: DIN 1052 without an annex block, else EN 1995-1-1
// with its annex options NA.20 (reduced capacity at horizontal joints of
// short panels) and NA.21 (sill pressure strength +20 %).
#pragma once

#include <string>

#include "model/holz_daten.h"
#include "timber/holz_regeln.h"

namespace kuvo {

// `R_B_Aufruf` (when given) receives the combined vertical shear-flow
// capacity R_B of the wall in this call, N/mm.
double Check_Holztafel_Scheibe(const timber::Holz_Regeln& regeln, Holz_Daten& rec, double L, double H, double Fh, double Fv,
                               std::string* grund = nullptr, double* R_B_Aufruf = nullptr);
// `sigma_mittel_Aufruf` (when given) receives this call's mean stress under
// the two end studs, weighted by their contact areas, N/mm².
double Check_Holztafel_Schwelle(const timber::Holz_Regeln& regeln, Holz_Daten& rec, double L, double H, double R_B, double Fh, double qa, double qe,
                                std::string* grund = nullptr, double* sigma_mittel_Aufruf = nullptr);
double Check_Holztafel_Druckgurt(const timber::Holz_Regeln& regeln, Holz_Daten& rec, double L, double H, double Fh, double kmod_Gurt_oben,
                                 std::string* grund = nullptr);
double Check_Holztafel_Rippen_Aussen(const timber::Holz_Regeln& regeln, Holz_Daten& rec, double kmod_Rippe, double L, double H, double R_B, double Fh,
                                     double qa, double qe, std::string* grund = nullptr);
// Answers 0 and writes nothing for a wall with fewer than three studs.
double Check_Holztafel_Rippen_Innen(const timber::Holz_Regeln& regeln, Holz_Daten& rec, double kmod_Rippe_innen, double L, double H, double R_B,
                                    double Fh, double qa, double qe, std::string* grund = nullptr);

// k_c,90 of a chord under or over the studs (EN 1995-1-1 6.1.5), gurt 0
// the top chord, 1 the sill (the bottom chord): its own material and depth
// h (its width in the wall plane) with the clear distance l1 (mm) between
// the loaded areas; × 1.2 for a Steico LVL chord in service class 1.
double Get_Holz_Gurt_kc90(const Holz_Daten& rec, int gurt, double l1_mm);
// The sill's: Get_Holz_Gurt_kc90(rec, 1, l1_mm).
double Get_Holz_Schwelle_kc90(const Holz_Daten& rec, double l1_mm);

// Horizontal capacity of one side reduced to 5/6 at a horizontal sheathing
// joint of a panel not longer than half its height (DIN 1052 10.6 (5); under
// EN 1995-1-1 only with the annex option NA.20).
double Calc_Holztafel_Stossabminderung(double R_A, double Stoesse_horizontal, double L, double H, bool anwenden);

}  // namespace kuvo
