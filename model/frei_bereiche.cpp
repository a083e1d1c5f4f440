#include "model/frei_bereiche.h"

namespace kuvo {

namespace {

void Pruefe(std::string& fehler, const Field_Range& r, double v) {
  if (fehler.empty() && !In_Range(r, v)) fehler = Out_Of_Range_Text(r, v);
}

}  // namespace

std::string Frei_Bereichsfehler(const Frei_Daten& r, bool stuetze) {
  const Frei_Bereiche& b = kFrei_Bereiche;
  std::string f;
  Pruefe(f, b.E, r.E);
  if (stuetze) {
    Pruefe(f, b.Querschnitt, r.Querschnitt);
    Pruefe(f, b.Gewicht_Stuetze, r.Gewicht);
    Pruefe(f, b.V, r.V_max_d);
    Pruefe(f, b.V, r.V_min_d);
  } else {
    Pruefe(f, b.k, r.k);
    Pruefe(f, b.A, r.A);
    Pruefe(f, b.I, r.I);
    Pruefe(f, b.Gewicht_Wand, r.Gewicht);
    Pruefe(f, b.Dicke, r.Dicke);
    for (double v : {r.H_max_d, r.H_min_d}) Pruefe(f, b.H, v);
    for (double v : {r.qa_max_d, r.qa_min_d, r.qe_max_d, r.qe_min_d}) Pruefe(f, b.q, v);
  }
  return f;
}

}  // namespace kuvo
