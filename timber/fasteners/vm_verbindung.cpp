// Fastener type codes, code sets and the small helpers of the connection
// record.
#include "timber/fasteners/vm_verbindung.h"

namespace kuvo::timber {

int Is_Sondernagel(int typ) {
  // The special nails lie in two separate blocks plus the two Simpson types, so a new code must be
  // added here by hand.
  return (typ >= 16 && typ <= 24) || (typ >= 34 && typ <= 42) || typ == 45 || typ == 46;
}

// Includes the special nails, so a caller that treats them differently has to ask Is_Sondernagel
// as well.
int Is_Nagel(int typ) { return typ == 0 || Is_Sondernagel(typ); }

int Is_Schraube(int typ) { return typ >= 2 && typ <= 10; }

// The SPAX and ASSY sets compare the code without its sign; the sets are the
// same as with the signed code.
int Is_SPAX_Schraube(int typ) {
  const unsigned u = static_cast<unsigned>(typ);
  return u == 11u || u == 12u || u == 13u || u == 44u;
}

int Is_ASSY_Schraube(int typ) {
  const unsigned u = static_cast<unsigned>(typ);
  return u == 14u || u == 15u || u == 43u;
}

int Is_Nagel_Schraube(int typ) {
  return Is_Nagel(typ) || Is_Schraube(typ) || Is_SPAX_Schraube(typ) || Is_ASSY_Schraube(typ);
}

int Is_Nagel_Klammer_Schraube(int typ) { return typ == 1 || Is_Nagel_Schraube(typ); }

double VM_l_ef_Wert(int typ, int seilwirkung, double l, double l_ef) {
  return typ == VMT_Nagel && seilwirkung == 0 ? l : l_ef;
}

int Is_Duebel_besonderer_Bauart(int typ) {
  // Codes 29 and 30 are dowel and bolt, hence the gap.
  return (typ >= 25 && typ <= 28) || (typ >= 31 && typ <= 33);
}

int Is_VM_Zahnplatte(int typ) {
  // The connector set without 25 and 31, which have no teeth.
  return typ == 26 || typ == 27 || typ == 28 || typ == 32 || typ == 33;
}

// Code -10 is also in Is_Holzwerkstoff, so such a member meets both the solid timber and the panel
// rules.
int Is_Vollholz(int m) { return m == 0 || m == 1 || m == -10; }
int Is_Brettschichtholz(int m) { return m == 2 || m == 3; }
int Is_Vollholz_oder_BSH(int m) { return Is_Vollholz(m) || Is_Brettschichtholz(m); }
int Is_Metallblech(int m) { return m == 12 || m == 16; }
int Is_Steico_Traeger(int m) { return m == -12 || m == -13; }
int Is_Platte_ohne_Sperrholz(int m) { return m == 4 || m == 5 || m == 7 || m == 8 || m == 9; }
int Is_Holzwerkstoff(int m) {
  return (m >= -13 && m <= -10) || (m >= 4 && m <= 11) || m == 18 || m == 19;
}

int Map_VM_Abstandsregel(const Holz_Regeln& regeln, int nummer) {
  // Apply only once to a DIN number: 20 becomes 8, and a second pass would turn that into 5.
  if (!regeln.EC_Modus()) return nummer;
  switch (nummer) {
    case 8: return 5;
    case 9: return 4;
    case 10: return 2;
    case 13: return 3;
    case 18: return 7;
    case 20: return 8;
    case 21: return 9;
    default: return nummer;
  }
}

int Empty_VM_Hook(int wert) { return wert; }

namespace {

// Overwrites the working fields. Without a washer, d_Scheibe becomes -1.0, which replaces any
// earlier diameter and stays below every head diameter in the SPAX check.
void Copy_Benutzer(const VM_Benutzerschraube& s, VM_Verbindung* vm) {
  vm->Zulassung = s.Zulassung;
  vm->d = s.d;
  vm->dk = s.dk;
  vm->d1 = s.d1;
  vm->l = s.l;
  vm->l_ef = s.l_Gewinde_Spitze;
  vm->Einschraubwinkel = s.Einschraubwinkel;
  vm->d_Scheibe = s.Mit_Scheibe != 0 ? s.d_Scheibe : -1.0;
}

}  // namespace

// Has to run before Check_VM_Verbindung, which reads d, dk and l from the record and not from the
// user screw.
void Copy_VM_ASSY_Benutzer(VM_Verbindung* vm) {
  if (vm != nullptr && vm->Typ == VMT_ASSY_Benutzer) {
    const VM_Benutzerschraube s = vm->ASSY_Benutzer;
    Copy_Benutzer(s, vm);
  }
}

void Copy_VM_SPAX_Benutzer(VM_Verbindung* vm) {
  if (vm != nullptr && vm->Typ == VMT_SPAX_Benutzer) {
    const VM_Benutzerschraube s = vm->SPAX_Benutzer;
    Copy_Benutzer(s, vm);
  }
}

}  // namespace kuvo::timber
