// Horizontal deformation of a timber frame wall panel under a force F at
// its top, from four parts (DIN 1052 10.6, EN 1995-1-1 9.2.4.2 with the
// panel model of the timber tables): yielding of the fastener lines u_k,
// shear of the sheathing u_G, strain of the edge studs and chords u_E, and
// compression of the sill under the edge stud u_v.
#pragma once

#include "model/holz_daten.h"
#include "timber/holz_regeln.h"

namespace kuvo {

enum class Holz_Verformungsansatz {
  // Stiffness run: mean moduli, K_ser, sill stress from F, limit H/150.
  Steifigkeit,
  // Design check: each member's mean modulus over its own γM, each side's
  // shear modulus over the side's γM, slip 2/3·K_ser over the connections'
  // γM, the sill stress handed in, limit H/100.
  Bemessung,
};

// Deformation record of the panel of length L, height H (m) under F (N). The
// connection results must be computed (Calc_Holztafel_Verbindungen) and the
// stud count set. sigma_Schwelle (N/mm²) is used by the design check only.
// A wall without a sheathed side has no fastener and shear part: the record
// then holds u = 0 and Ausnutzung 0, never inf or NaN; such a wall is not a
// diaphragm and its callers say so.
Holz_Verformung Calc_Holztafel_Verformungsteile(const timber::Holz_Regeln& regeln, const Holz_Daten& rec, double L, double H, double F_N,
                                                Holz_Verformungsansatz ansatz, double sigma_Schwelle);

}  // namespace kuvo
