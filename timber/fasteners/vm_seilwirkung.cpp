// Rope effect (EN 1995-1-1 8.2.2(2); DIN 1052 12.5.3(9)): the lateral
// capacity F is raised by a quarter of the withdrawal capacity, limited to
// a share of F that depends on the fastener.
#include <cmath>

#include "timber/fasteners/vm_axial.h"
#include "timber/fasteners/vm_kernel.h"

namespace kuvo::timber {

double Calc_VM_Seilwirkung_Anteil(const Holz_Regeln& regeln, int typ, double F, double Rax) {
  double grenze = 0.5 * F;
  const bool schraube = Is_Schraube(typ) || Is_SPAX_Schraube(typ) || Is_ASSY_Schraube(typ);
  const bool bolzen = typ == VMT_Bolzen || Is_VM_Zahnplatte(typ);
  if (regeln.EC_Modus()) {
    // EN 1995-1-1 8.2.2(2): round nails 15 %, square and grooved nails 25 %
    // (here 50 % for special nails after the annex), other nails 50 %,
    // screws 100 %, bolts 25 %, dowels 0 %.
    if (schraube) grenze = F;
    else if (typ == VMT_Nagel || typ == VMT_Klammer) grenze = 0.15 * F;
    else if (typ == VMT_Simpson_CNA) return 0.6 * Rax;
    else if (typ == VMT_Simpson_CSA) grenze = 0.4 * F;
    else if (bolzen) grenze = 0.25 * F;
  } else {
    if (schraube) grenze = F;
    else if (bolzen) grenze = 0.25 * F;
  }
  const double viertel = 0.25 * Rax;
  const double dF = grenze < viertel ? grenze : viertel;
  return (dF > 0.0 && std::isfinite(dF)) ? dF : 0.0;
}

double Calc_VM_Seilwirkung(const Holz_Regeln& regeln, VM_Verbindung vm, double F, double t_pen, double fc90,
                           VM_Ergebnis* erg) {
  if (!Is_VM_Rax_Moeglich(regeln, vm.Typ, vm.Geharzt, vm.Vorgebohrt, vm.Material1, vm.Material2))
    return 0.0;
  const double Rax = regeln.EC_Modus() ? Calc_VM_Rax_EC5(regeln, vm, t_pen, fc90, erg)
                                   : Calc_VM_Rax_DIN(regeln, vm, t_pen, fc90, erg);
  const double dF = Calc_VM_Seilwirkung_Anteil(regeln, vm.Typ, F, Rax);
  erg->Seilwirkung = dF;
  return dF;
}

}  // namespace kuvo::timber
