// Slip modulus K_ser of one fastener per shear plane (EN 1995-1-1 Table
// 7.1; DIN 1052 Table G.1), N/mm.
#include <cmath>

#include "timber/fasteners/vm_kernel.h"

namespace kuvo::timber {

double Calc_VM_Kser(const Holz_Regeln& regeln, int typ, int vorgebohrt, double d, int material1, int guete1, double t1,
                    int material2, int guete2, double t2, const Holzwerkstoff_Frei* frei) {
  double rho1 = 0.0, rho2 = 0.0;
  Get_Material_Rohdichte(regeln, material1, guete1, t1, &rho1, frei);
  Get_Material_Rohdichte(regeln, material2, guete2, t2, &rho2, frei);
  double rho = 0.0;
  if (Is_Metallblech(material1)) rho = rho2;
  else if (Is_Metallblech(material2)) rho = rho1;
  else rho = std::sqrt(rho1 * rho2);  // EN 1995-1-1 7.1(2): ρ_m = √(ρ_m,1 ρ_m,2)
  const bool ec = regeln.EC_Modus() != 0;
  // With the annex the mean density is taken as 1.2 ρ_k.
  if (ec) rho *= 1.2;
  const double r15 = std::pow(rho, 1.5);
  double K = 0.0;
  if (typ == VMT_Bolzen || typ == VMT_Stabduebel) {
    K = r15 * d / (ec ? 23.0 : 20.0);
  } else if (Is_Nagel_Schraube(typ)) {
    if (vorgebohrt != 0) K = r15 * d / (ec ? 23.0 : 20.0);
    else K = r15 * std::pow(d, 0.8) / (ec ? 30.0 : 25.0);
  } else if (typ == VMT_Klammer) {
    K = 2.0 * r15 * std::pow(d, 0.8) / (ec ? 80.0 : 60.0);
  } else if (typ == VMT_Ringduebel_A1 || typ == VMT_Scheibenduebel_B1) {
    K = (ec ? 0.5 : 0.6) * d * rho;
  } else if (typ == VMT_Scheibenduebel_C1 || typ == VMT_Scheibenduebel_C2 ||
             typ == VMT_Scheibenduebel_C5) {
    K = (ec ? 0.375 : 0.3) * d * rho;
  } else if (typ == VMT_Scheibenduebel_C10 || typ == VMT_Scheibenduebel_C11) {
    K = (ec ? 0.5 : 0.45) * d * rho;
  }
  // EN 1995-1-1 7.1(3): steel-to-timber K_ser doubled.
  if (Is_Metallblech(material1) || Is_Metallblech(material2)) K *= 2.0;
  return K;
}

}  // namespace kuvo::timber
