#include "model/stahl_bereiche.h"

namespace kuvo {

namespace {

void Pruefe(std::string& fehler, const Field_Range& r, double v) {
  if (fehler.empty() && !In_Range(r, v)) fehler = Out_Of_Range_Text(r, v);
}

}  // namespace

std::string Stahl_Bereichsfehler(const Stahl_Daten& r) {
  const Stahl_Bereiche& b = kStahl_Bereiche;
  std::string f;
  Pruefe(f, b.Hoehe, r.Hoehe);
  Pruefe(f, b.Gamma_M, r.Gamma_M);
  switch (r.Diagonale_Art) {
    case 0: Pruefe(f, b.Rundstahl_d, r.Rundstahl_d); break;
    case 1:
      Pruefe(f, b.Flachstahl_h, r.Flachstahl_h);
      Pruefe(f, b.Flachstahl_b, r.Flachstahl_b);
      break;
    case 3: Pruefe(f, b.Diagonale_A, r.Diagonale_A); break;
    default: break;
  }
  return f;
}

}  // namespace kuvo
