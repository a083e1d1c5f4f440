// Member checks of a timber frame wall for one load call (DIN 1052 10.6 /
// EN 1995-1-1 9.2.4.2): the diaphragm (shear flow of sheathing and
// fasteners; under DIN 1052 also the share of the vertical load that the
// sheathing carries), the compression of the sill under the studs, the
// compression chord, the outer (edge) studs and the inner studs.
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
// is a new maximum of the calculation.
//
// The rules handed in: DIN 1052 without an annex block, else EN 1995-1-1
// with its annex options NA.20 (reduced capacity at horizontal joints of
// short panels) and NA.21 (sill pressure strength +20 %).
#pragma once

#include <string>

#include "model/holz_daten.h"
#include "timber/holz_regeln.h"

namespace kuvo {

double Check_Holztafel_Scheibe(const timber::Holz_Regeln& regeln, Holz_Daten& rec, double L, double H, double Fh, double Fv,
                               std::string* grund = nullptr);
double Check_Holztafel_Schwelle(const timber::Holz_Regeln& regeln, Holz_Daten& rec, double L, double H, double R_B, double Fh, double qa, double qe,
                                std::string* grund = nullptr);
double Check_Holztafel_Druckgurt(const timber::Holz_Regeln& regeln, Holz_Daten& rec, double L, double H, double Fh, double kmod_Gurt_oben,
                                 std::string* grund = nullptr);
double Check_Holztafel_Rippen_Aussen(const timber::Holz_Regeln& regeln, Holz_Daten& rec, double kmod_Rippe, double L, double H, double R_B, double Fh,
                                     double qa, double qe, std::string* grund = nullptr);
// Answers 0 and writes nothing for a wall with fewer than three studs.
double Check_Holztafel_Rippen_Innen(const timber::Holz_Regeln& regeln, Holz_Daten& rec, double kmod_Rippe_innen, double L, double H, double R_B,
                                    double Fh, double qa, double qe, std::string* grund = nullptr);

// Horizontal capacity of one side reduced to 5/6 at a horizontal sheathing
// joint of a panel not longer than half its height (DIN 1052 10.6 (5); under
// EN 1995-1-1 only with the annex option NA.20).
double Calc_Holztafel_Stossabminderung(double R_A, double Stoesse_horizontal, double L, double H, bool anwenden);

}  // namespace kuvo
