// Fire stages of a section design run. Until they are built a run that asks
// for them fails instead of reporting a fire resistance it never checked.
#include "concrete/checks/calc15_brand.h"

namespace kuvo {

int Calc15_Heissbemessung(Btn015_Eingabe*, Qm**, int, int) { return 1; }
int Calc15_Brandtabellen(Btn015_Eingabe*, Qm**, int, int) { return 1; }

}  // namespace kuvo
