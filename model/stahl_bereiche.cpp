#include "model/stahl_bereiche.h"

namespace kuvo {

namespace {

// A value outside its range is noted (the first one) and not taken: the
// field gets back the value it had before the record was read.
void Pruefe(std::string& fehler, const Field_Range& r, double& v, double vorher) {
  if (In_Range(r, v)) return;
  if (fehler.empty()) fehler = Out_Of_Range_Text(r, v);
  v = vorher;
}

}  // namespace

std::string Stahl_Bereiche_Pruefen(Stahl_Daten& r, const Stahl_Daten& v) {
  const Stahl_Bereiche& b = kStahl_Bereiche;
  std::string f;
  Pruefe(f, b.Hoehe, r.Hoehe, v.Hoehe);
  Pruefe(f, b.Gamma_M, r.Gamma_M, v.Gamma_M);
  switch (r.Diagonale_Art) {
    case 0: Pruefe(f, b.Rundstahl_d, r.Rundstahl_d, v.Rundstahl_d); break;
    case 1:
      Pruefe(f, b.Flachstahl_h, r.Flachstahl_h, v.Flachstahl_h);
      Pruefe(f, b.Flachstahl_b, r.Flachstahl_b, v.Flachstahl_b);
      break;
    case 3: Pruefe(f, b.Diagonale_A, r.Diagonale_A, v.Diagonale_A); break;
    default: break;
  }
  return f;
}

}  // namespace kuvo
