// The connection calculation: the validation of a connection record against
// the rules of use of the fastener kinds, the calculation driver and the
// partial factor of the lateral capacity.
#pragma once

#include "timber/fasteners/vm_katalog.h"
#include "timber/fasteners/vm_verbindung.h"

namespace kuvo::timber {

// Error codes of the validation that the connection messages hold beside
// the standards' codes.
constexpr int kVM_Fehler_Duebel_ohne_Katalog = 84;
constexpr int kVM_Fehler_Typ_undefiniert = 85;
// A SPAX screw with the values of its European approval under DIN 1052.
constexpr int kVM_Fehler_SPAX_Zulassung_DIN = 86;
// A fastener that ends in the member it passes ("Verbindungsmittel zu
// kurz"): the finding of its dimensions (vm_bereiche.h) where a sheet or a
// wall names it as a code.
constexpr int kVM_Fehler_zu_kurz = 77;

// 0 when the connection may be calculated, else the error code of the first
// rule of use that fails (texts: Get_VM_Fehlermeldung). The connector values
// come from the catalogues handed in; without them (null) a connector has
// none and is refused (84).
int Check_VM_Verbindung(const Holz_Regeln& regeln, VM_Verbindung vm, const VM_Kataloge* kataloge = nullptr);
// The rules of the ASSY and SPAX approvals; 0 for every other type.
int Check_VM_ASSY_Schraube(const Holz_Regeln& regeln, VM_Verbindung vm);
int Check_VM_SPAX_Schraube(VM_Verbindung vm);

// Partial factor of the lateral capacity for the governing mode code
// (30: bearing of an aluminium plate).
double Get_gammaM_Verbindung(const Holz_Regeln& regeln, VM_Verbindung vm, int modus);
// Partial factor γ_M of connections: EN 1995-1-1 Table 2.3 with the annex's
// value, DIN 1052 Tab. 1 1.3 (the factor of the exact method).
double Get_gammaM_Verbindungsmittel(const Holz_Regeln& regeln);

// Calculates one connection into *erg (spacings, K_ser, k_mod, axial and
// lateral capacity, connector capacity, design values and totals). 0 when
// erg holds a complete calculation; a validation error leaves *erg as it
// was; the codes 6, 7 and 8 leave it partly written. erg must not be null.
// The connector values come from the catalogues handed in (null: none).
// A metal plate and a timber member in single shear give the same lateral
// values whichever of them the caller makes member 1; the member values of
// the result (ρ_k, k_mod, f_h, required thicknesses, spacings) stand at the
// caller's members. Member 1 is the head side, member 2 the point side: a
// nail, staple or screw whose point ends in a metal plate (member 2 in
// single shear, the outer members in double shear) has no withdrawal
// capacity and no rope share.
int Calc_VM_Verbindung(const Holz_Regeln& regeln, VM_Verbindung vm, VM_Ergebnis* erg,
                       const VM_Kataloge* kataloge = nullptr);

}  // namespace kuvo::timber
