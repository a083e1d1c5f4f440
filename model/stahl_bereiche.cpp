/*
 * Runs a steel record through its range table, with one message string shared by the checks.
 */
#include "model/stahl_bereiche.h"

namespace kuvo {

std::string Stahl_Bereiche_Pruefen(Stahl_Daten& r, const Stahl_Daten& v) {
  const Stahl_Bereiche& b = kStahl_Bereiche;
  std::string f;
  Keep_In_Range(f, b.Hoehe, r.Hoehe, v.Hoehe);
  Keep_In_Range(f, b.Gamma_M, r.Gamma_M, v.Gamma_M);
  // An out-of-range flat bar size does not refuse a round bar; kind 2 has no dimension to check
  // here.
  switch (r.Diagonale_Art) {
    case 0: Keep_In_Range(f, b.Rundstahl_d, r.Rundstahl_d, v.Rundstahl_d); break;
    case 1:
      Keep_In_Range(f, b.Flachstahl_h, r.Flachstahl_h, v.Flachstahl_h);
      Keep_In_Range(f, b.Flachstahl_b, r.Flachstahl_b, v.Flachstahl_b);
      break;
    case 3: Keep_In_Range(f, b.Diagonale_A, r.Diagonale_A, v.Diagonale_A); break;
    default: break;
  }
  return f;
}

}  // namespace kuvo
