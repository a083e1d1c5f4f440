// Check driver of concrete walls and columns. Until the design data set can
// be built from the option records every check answers "not designed".
#include "concrete/checks/btn015.h"

namespace kuvo {

int Calc_Btn015_Nachweis(int, int, int, Btn015_Bauteil*, int, Nachweis_Lastfall*, Btn015_Ergebnis* ergebnis) {
  if (ergebnis != nullptr) {
    Init0_Btn015_Ergebnis(ergebnis);
    ergebnis->Flags = kBtn015_Versagt;
  }
  return 1;
}

}  // namespace kuvo
