// Validation of a connection before its calculation: member sizes,
// densities, service classes and the combinations of materials that
// EN 1995-1-1 / DIN 1052 and the approvals of the SPAX and ASSY screws
// exclude. The first rule that fails gives the error code.
#include "timber/fasteners/vm_berechnung.h"
#include "timber/fasteners/vm_katalog.h"
#include "timber/fasteners/vm_kernel.h"

namespace kuvo::timber {

namespace {

// Starts from 0.0, so a lookup that writes nothing yields density 0. The DIN limits of 500 kg/m³
// in Check_Duebel then do not trigger.
double Rohdichte(const Holz_Regeln& regeln, int material, int guete, double t, const Holzwerkstoff_Frei* frei) {
  double rho = 0.0;
  Get_Material_Rohdichte(regeln, material, guete, t, &rho, frei);
  return rho;
}

// One member in service class 3 is enough, whichever side it is on.
bool Nkl3(const VM_Verbindung& vm) { return vm.Nkl2 == 3 || vm.Nkl1 == 3; }

// Connectors (EN 1995-1-1 8.9, 8.10; DIN 1052 13.2, 13.3): density,
// materials, service class, catalogue values and member thicknesses.
int Check_Duebel(const Holz_Regeln& regeln, const VM_Verbindung& vm, const VM_Kataloge* kataloge, double rho1, double rho2,
                 bool din) {
  // Rules run from material to catalogue to thickness, and the first hit is returned. A connector
  // with several faults therefore reports just the earliest one.
  const int typ = vm.Typ;
  const int m1 = vm.Material1;
  const int m2 = vm.Material2;
  // Covers C1, C5 and C10 (26 to 28). C2 and C11 (32, 33) pass this rule although Is_VM_Zahnplatte
  // counts them as toothed plates.
  if (din && (m1 == HMT_Laubholz || m2 == HMT_Laubholz) && typ >= 26 && typ <= 28) return 97;
  // The limit includes 500 kg/m³ itself. Metal plates are exempt because the limit concerns the
  // timber the connector sits in. Either member gives the same code 44.
  if (din && rho2 >= 500.0 && !Is_Metallblech(m2)) return 44;
  if (din && rho1 >= 500.0 && !Is_Metallblech(m1)) return 44;
  // One member of solid timber or glulam is enough; code 45 needs both to be something else.
  if (din && !Is_Vollholz_oder_BSH(m1) && !Is_Vollholz_oder_BSH(m2)) return 45;
  // Applies under DIN 1052 and under EN 1995-1-1 with a nonzero annex number. Only annex number 0
  // allows A1 and B1 in service class 3.
  if (!(regeln.EC_Modus() && regeln.Nationale_Regeln() == 0) &&
      (typ == VMT_Ringduebel_A1 || typ == VMT_Scheibenduebel_B1) && Nkl3(vm))
    return 81;
  // Without catalogue values the connector has no capacity at all: refuse
  // it instead of answering R = 0.
  const double he = Get_Duebel_Katalog_Wert(kataloge, typ, vm.Katalogsatz, "he");
  // Toothed plates take their diameter from the catalogue, while A1 and B1 take it from the
  // record. A catalogue gap and an unset d thus end in the same error code.
  const double dc =
      Is_VM_Zahnplatte(typ) ? Get_VM_Katalog_Erstwert(kataloge, typ, vm.Katalogsatz) : vm.d;
  // Written as a negated "greater than" so that NaN is refused along with zero and negative
  // values.
  if (!(he > 0.0) || !(dc > 0.0)) return kVM_Fehler_Duebel_ohne_Katalog;
  if (!Is_VM_Zahnplatte(typ)) return 0;
  const bool einschnittig = vm.Schnittigkeit == 1;
  const bool zweischnittig = vm.Schnittigkeit == 2;
  // With a metal plate on one side, only the other member is measured, since the teeth need timber
  // depth. For he = 12 mm it needs 27 mm in single shear (2.25 · 12) and 45 mm in double shear
  // (3.75 · 12). Equal thickness passes.
  if (Is_Metallblech(m1)) {
    if (einschnittig && 2.25 * he > vm.t2) return 25;
    if (zweischnittig && 3.75 * he > vm.t2) return 26;
  } else if (Is_Metallblech(m2)) {
    if (einschnittig && 2.25 * he > vm.t1) return 25;
    if (zweischnittig && 3.75 * he > vm.t1) return 26;
  } else {
    if (einschnittig && 2.25 * he > vm.t1) return 25;
    if (einschnittig && 2.25 * he > vm.t2) return 25;
    if (3.0 * he > vm.t1) return 25;
    if (zweischnittig && 3.75 * he > vm.t2) return 26;
  }
  return 0;
}

// Minimum timber thickness of nails and staples against splitting
// (EN 1995-1-1 8.3.1.2(6), (7); DIN 1052 12.5): the first code that holds.
int Check_Nagel_Dicken(const VM_Verbindung& vm, double rho1, double rho2) {
  // Mindestdicke_818 picks one of two thickness formulas, and predrilling switches both off. Only
  // solid timber is measured. Member 2 is tested before member 1, and its code also tells single
  // from double shear.
  const bool voll1 = Is_Vollholz(vm.Material1) != 0;
  const bool voll2 = Is_Vollholz(vm.Material2) != 0;
  const bool gebohrt = vm.Vorgebohrt != 0;
  const bool f818 = vm.Mindestdicke_818 != 0;
  const bool einschnittig = vm.Schnittigkeit == 1;
  if (voll2 && !f818 && !gebohrt && Calc_Mindestholzdicke_Nagel_Spalt(vm.d, rho2) > vm.t2)
    return einschnittig ? 15 : 16;
  if (voll1 && !f818 && !gebohrt && Calc_Mindestholzdicke_Nagel_Spalt(vm.d, rho1) > vm.t1)
    return 14;
  if (voll2 && f818 && !gebohrt && Calc_Mindestholzdicke_Nagel(vm.d, rho2) > vm.t2)
    return einschnittig ? 19 : 20;
  if (voll1 && f818 && !gebohrt && Calc_Mindestholzdicke_Nagel(vm.d, rho1) > vm.t1) return 18;
  return 0;
}

}  // namespace

// Answers 0 for every type outside the ASSY set, so it can be called for any connection. Material
// exclusions come first, then thicknesses, species, service class and finally the screw's own
// size.
int Check_VM_ASSY_Schraube(const Holz_Regeln& regeln, VM_Verbindung vm) {
  if (!Is_ASSY_Schraube(vm.Typ)) return 0;
  const int m1 = vm.Material1;
  const int m2 = vm.Material2;
  const double d = vm.d;
  const bool gebohrt = vm.Vorgebohrt != 0;
  const bool nkl1_beide = vm.Nkl1 == 1 && vm.Nkl2 == 1;
  if (m1 == HMT_Gipskarton || m2 == HMT_Gipskarton) return 29;
  if (m1 == HMT_Fermacell || m2 == HMT_Fermacell) return 31;
  if (vm.Typ == VMT_ASSY_VG_Zylinder && (Is_Metallblech(m1) || Is_Metallblech(m2))) return 32;
  if (Is_Holzwerkstoff(m1) && 1.2 * d > vm.t1) return 35;
  // The steps must run from the largest diameter down, because a 12 mm screw also meets the
  // conditions below it. With d = 10 and t1 = 35 the first step is skipped and 35 < 40 gives 50.
  if (!Is_Metallblech(m1) && !Is_Platte_ohne_Sperrholz(m1)) {
    if (d >= 12.0 && vm.t1 < 80.0) return 51;
    if (d >= 10.0 && vm.t1 < 40.0) return 50;
    if (d > 7.99 && vm.t1 < 30.0) return 49;
    if (vm.t1 < 24.0) return 47;
  }
  if (!Is_Metallblech(m2) && !Is_Platte_ohne_Sperrholz(m2)) {
    if (d >= 12.0 && vm.t2 < 80.0) return 55;
    if (d >= 10.0 && vm.t2 < 40.0) return 54;
    if (d > 7.9 && vm.t2 < 30.0) return 53;
    if (vm.t2 < 24.0) return 48;
  }
  // One timber member is enough to require spruce, fir or pine, and the single species flag speaks
  // for both members. Predrilling lifts the requirement.
  if (!regeln.EC_Modus() && d >= 8.0 && !gebohrt &&
      (Is_Vollholz(m1) || m1 == HMT_BSH_DIN || Is_Vollholz(m2) || m2 == HMT_BSH_DIN) &&
      vm.Fichte_Tanne_Kiefer == 0)
    return 57;
  if (regeln.EC_Modus() && d >= 8.0 && (Is_Vollholz_oder_BSH(m1) || Is_Vollholz_oder_BSH(m2)) &&
      vm.Fichte_Tanne_Kiefer == 0 && !gebohrt)
    return 57;
  if (regeln.EC_Modus() && (m2 == HMT_Gipskarton || m2 == HMT_Faserplatte || m2 == HMT_Fermacell))
    return 30;
  // Without an approval selector, screws above 4 mm are barred from service class 3 only, while 4
  // mm and thinner need class 1 on both sides. In class 2, d = 5 passes and d = 4 gives 60.
  if (vm.Zulassung == 0 && d > 4.0 && Nkl3(vm)) return 59;
  if (vm.Zulassung == 0 && d < 4.001 && !nkl1_beide) return 60;
  if (Is_Metallblech(m1) && vm.Schnittigkeit == 2) return 10;
  if (d < 3.0) return 4;
  if (vm.l < 20.0) return 5;
  return 0;
}

int Check_VM_SPAX_Schraube(VM_Verbindung vm) {
  if (!Is_SPAX_Schraube(vm.Typ)) return 0;
  const int m1 = vm.Material1;
  const int m2 = vm.Material2;
  const double d = vm.d;
  const bool gebohrt = vm.Vorgebohrt != 0;
  const bool blech1 = Is_Metallblech(m1) != 0;
  const bool blech2 = Is_Metallblech(m2) != 0;
  const bool hwst1 = Is_Holzwerkstoff(m1) != 0;
  const bool hwst2 = Is_Holzwerkstoff(m2) != 0;
  // Set only for the catalogue type 13 without predrilling. The user-defined type 44 never sets
  // it, so the stricter thickness limits below do not reach that type.
  const bool vg = vm.Typ == VMT_SPAX_Senk_VG && !gebohrt;
  if (Is_Platte_ohne_Sperrholz(m2)) return 64;
  // Code 65 collects every head-side minimum: 1.2 · d, then fixed values of 6, 8 or 12 mm by
  // material. A 6 mm screw needs 7.2 mm of panel here.
  if (Is_Platte_ohne_Sperrholz(m1) && 1.2 * d > vm.t1) return 65;
  if ((m1 == HMT_Sperrholz || m1 == HMT_Faserplatte || m1 == HMT_Fermacell) && vm.t1 < 6.0)
    return 65;
  if ((m1 == HMT_OSB || m1 == HMT_Spanplatte) && vm.t1 < 8.0) return 65;
  if (!blech1 && !hwst1 && vm.t1 < 12.0) return 65;
  if (m1 == HMT_Gipskarton || m2 == HMT_Gipskarton) return 27;
  if (m1 == HMT_Fermacell || m2 == HMT_Fermacell) return 28;
  // No washer (-1.0) is smaller than every head.
  if (hwst1 && d > 11.9 && vm.d_Scheibe < vm.dk) return 34;
  if (hwst1 && 1.2 * d > vm.t1) return 33;
  if (hwst2 && 1.2 * d > vm.t2) return 33;
  // The 30 mm rule comes before the larger limits. For a 12 mm screw in timber, t1 = 25 gives 36,
  // while t1 = 50 with t2 = 100 goes on to 38.
  if (vg && !blech1 && !hwst1 && vm.t1 < 30.0) return 36;
  if (vg && !blech2 && !hwst1 && vm.t2 < 30.0) return 39;
  if (vg && !blech1 && d >= 12.0 && vm.t1 < 80.0) return 38;
  if (vg && !hwst1 && !blech1 && d >= 10.0 && vm.t1 < 40.0) return 37;
  if (vg && !blech2 && d >= 12.0 && vm.t2 < 80.0) return 41;
  if (vg && !hwst1 && !blech2 && d >= 10.0 && vm.t2 < 40.0) return 40;
  if (!gebohrt && (m1 == HMT_Laubholz || m2 == HMT_Laubholz)) return 63;
  if (d >= 8.0 && !gebohrt && (Is_Vollholz_oder_BSH(m1) || Is_Vollholz_oder_BSH(m2)) &&
      vm.Fichte_Tanne_Kiefer == 0)
    return 58;
  if (blech1 && vm.Schnittigkeit == 2) return 10;
  if (d < 3.0) return 4;
  if (vm.l < 10.0) return 5;
  return 0;
}

int Check_VM_Verbindung(const Holz_Regeln& regeln, VM_Verbindung vm, const VM_Kataloge* kataloge) {
  const int typ = vm.Typ;
  // Must follow the first and last values of VM_Typ; a type added beyond 46 is refused until this
  // bound moves.
  if (typ < VMT_Ohne_Verbund || typ > VMT_Simpson_CSA) return kVM_Fehler_Typ_undefiniert;
  const Holzwerkstoff_Frei& frei = vm.Frei;
  const double rho1 = Rohdichte(regeln, vm.Material1, vm.Guete1, vm.t1, &frei);
  const double rho2 = Rohdichte(regeln, vm.Material2, vm.Guete2, vm.t2, &frei);
  if (typ == VMT_Klebeverbindung || typ == VMT_Ohne_Verbund) return 0;
  const bool din = !regeln.EC_Modus();
  // Plain nails, SPAX and ASSY screws are not tested for steel strength here.
  if (vm.fu < 10.0 && (Is_Schraube(typ) || typ == VMT_Klammer || Is_Sondernagel(typ))) return 82;
  if (din && Is_Vollholz(vm.Material1) && vm.t1 < 24.0) return 21;
  if (Is_Metallblech(vm.Material1) && Is_Metallblech(vm.Material2)) return 12;
  if (int c = Check_VM_SPAX_Schraube(vm); Is_SPAX_Schraube(typ) && c != 0) return c;
  // The values of the SPAX screws' European approval (the approval
  // selector set) hold under EN 1995-1-1 only: under DIN 1052 the screw has
  // no yield moment from it, and no capacity is computed.
  if (din && Is_SPAX_Schraube(typ) && vm.Zulassung != 0) return kVM_Fehler_SPAX_Zulassung_DIN;
  if (int c = Check_VM_ASSY_Schraube(regeln, vm); Is_ASSY_Schraube(typ) && c != 0) return c;
  if (Is_Duebel_besonderer_Bauart(typ)) {
    if (int c = Check_Duebel(regeln, vm, kataloge, rho1, rho2, din); c != 0) return c;
  }
  if (Is_Sondernagel(typ) && regeln.EC_Modus() && regeln.Nationale_Regeln() == 0) return 89;
  // The nail result is held back so that the DIN minimum of 24 mm for member 2 outranks it. A nail
  // into 20 mm solid timber under DIN answers 24 even when the splitting rule has already found
  // 15.
  int offen = 0;
  if (Is_Nagel(typ) || typ == VMT_Klammer) offen = Check_Nagel_Dicken(vm, rho1, rho2);
  if (din && Is_Vollholz(vm.Material2) && vm.t2 < 24.0) return 24;
  return offen;
}

}  // namespace kuvo::timber
