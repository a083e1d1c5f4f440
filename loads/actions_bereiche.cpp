#include "loads/actions_bereiche.h"

namespace kuvo {

std::string Einwirkung_Teilsicherheit_Fehler(double gamma_sup, double gamma_inf) {
  using namespace einwirkung_bereich;
  // Written so that a nan in either is refused too.
  if (gamma_inf <= gamma_sup) return std::string();
  return std::string(kGamma_inf.field) + " = " + Range_Number_Text(gamma_inf) + " darf nicht größer sein als der " +
         kGamma_sup.field + " = " + Range_Number_Text(gamma_sup);
}

}  // namespace kuvo
