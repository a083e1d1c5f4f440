// Axial capacity of fasteners. The withdrawal and head pull-through
// kernels are not built yet: until they are, R_ax is taken as 0, which adds
// no rope-effect share to the lateral capacity (on the safe side).
#include "timber/fasteners/vm_axial.h"

namespace kuvo::timber {

double Calc_VM_Rax_EC5(VM_Verbindung, double, double, VM_Ergebnis*) { return 0.0; }
double Calc_VM_Rax_DIN(VM_Verbindung, double, double, VM_Ergebnis*) { return 0.0; }

}  // namespace kuvo::timber
