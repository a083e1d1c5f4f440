/*
 * Checks an edited or read user-defined record field by field, handing Keep_In_Range the earlier
 * value to restore and one shared text for the answer.
 */
#include "model/frei_bereiche.h"

namespace kuvo {

std::string Frei_Bereiche_Pruefen(Frei_Daten& r, const Frei_Daten& v, bool stuetze) {
  const Frei_Bereiche& b = kFrei_Bereiche;
  std::string f;
  Keep_In_Range(f, b.E, r.E, v.E);
  // The kind decides which limits apply: a Gewicht of 50000 passes for a column (up to 1e5 kN) but
  // not for a wall (up to 1e4 kN/m).
  if (stuetze) {
    Keep_In_Range(f, b.Querschnitt, r.Querschnitt, v.Querschnitt);
    Keep_In_Range(f, b.Gewicht_Stuetze, r.Gewicht, v.Gewicht);
    Keep_In_Range(f, b.V, r.V_max_d, v.V_max_d);
    Keep_In_Range(f, b.V, r.V_min_d, v.V_min_d);
  } else {
    Keep_In_Range(f, b.k, r.k, v.k);
    Keep_In_Range(f, b.A, r.A, v.A);
    Keep_In_Range(f, b.I, r.I, v.I);
    Keep_In_Range(f, b.Gewicht_Wand, r.Gewicht, v.Gewicht);
    Keep_In_Range(f, b.Dicke, r.Dicke, v.Dicke);
    Keep_In_Range(f, b.H, r.H_max_d, v.H_max_d);
    Keep_In_Range(f, b.H, r.H_min_d, v.H_min_d);
    Keep_In_Range(f, b.q, r.qa_max_d, v.qa_max_d);
    Keep_In_Range(f, b.q, r.qa_min_d, v.qa_min_d);
    Keep_In_Range(f, b.q, r.qe_max_d, v.qe_max_d);
    Keep_In_Range(f, b.q, r.qe_min_d, v.qe_min_d);
  }
  return f;
}

}  // namespace kuvo
