// Axial (withdrawal) capacity of fasteners as the lateral kernels need it:
// whether a fastener has one, and R_ax after EN 1995-1-1 8.3.2, 8.7.2 or
// DIN 1052 12.8.
#pragma once

#include "timber/fasteners/vm_verbindung.h"

namespace kuvo::timber {

// 1 when the fastener of the connection has an axial capacity at all.
int Is_VM_Rax_Moeglich(int typ, int geharzt, int vorgebohrt, int material1, int material2);

// R_ax,k in N of the connection (t_pen the penetration, f_c90 the
// compression strength across the grain). erg must not be null.
double Calc_VM_Rax_EC5(VM_Verbindung vm, double t_pen, double fc90, VM_Ergebnis* erg);
double Calc_VM_Rax_DIN(VM_Verbindung vm, double t_pen, double fc90, VM_Ergebnis* erg);

}  // namespace kuvo::timber
