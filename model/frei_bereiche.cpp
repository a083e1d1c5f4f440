#include "model/frei_bereiche.h"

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

std::string Frei_Bereiche_Pruefen(Frei_Daten& r, const Frei_Daten& v, bool stuetze) {
  const Frei_Bereiche& b = kFrei_Bereiche;
  std::string f;
  Pruefe(f, b.E, r.E, v.E);
  if (stuetze) {
    Pruefe(f, b.Querschnitt, r.Querschnitt, v.Querschnitt);
    Pruefe(f, b.Gewicht_Stuetze, r.Gewicht, v.Gewicht);
    Pruefe(f, b.V, r.V_max_d, v.V_max_d);
    Pruefe(f, b.V, r.V_min_d, v.V_min_d);
  } else {
    Pruefe(f, b.k, r.k, v.k);
    Pruefe(f, b.A, r.A, v.A);
    Pruefe(f, b.I, r.I, v.I);
    Pruefe(f, b.Gewicht_Wand, r.Gewicht, v.Gewicht);
    Pruefe(f, b.Dicke, r.Dicke, v.Dicke);
    Pruefe(f, b.H, r.H_max_d, v.H_max_d);
    Pruefe(f, b.H, r.H_min_d, v.H_min_d);
    Pruefe(f, b.q, r.qa_max_d, v.qa_max_d);
    Pruefe(f, b.q, r.qa_min_d, v.qa_min_d);
    Pruefe(f, b.q, r.qe_max_d, v.qe_max_d);
    Pruefe(f, b.q, r.qe_min_d, v.qe_min_d);
  }
  return f;
}

}  // namespace kuvo
