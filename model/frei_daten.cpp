#include "model/frei_daten.h"

#include <cstdio>

namespace kuvo {

void Init_Frei_Defaults(Frei_Daten& rec) { rec = Frei_Daten{}; }

double Get_Frei_Wanddicke(const Frei_Daten* rec) {
  if (rec == nullptr) return 0.0;
  return rec->Dicke * 0.01;  // cm -> m
}

double Get_Frei_Wand_Eigengewicht(const Frei_Daten* rec, double, double) {
  return rec == nullptr ? 0.0 : rec->Gewicht;
}

double Get_Frei_Stuetze_Eigengewicht(const Frei_Daten* rec, double) {
  return rec == nullptr ? 0.0 : rec->Gewicht;
}

void Write_Frei_Daten(FILE* fp, const Frei_Daten& r) {
  std::fprintf(fp, "    %d %.4f %.4f %.4f %.4f %.4f\n", r.Nachweis, r.k, r.E, r.A, r.I,
               r.Querschnitt);
  std::fprintf(fp, "    %.4f %.4f %.4f %.4f %.4f %.4f\n", r.Dicke, r.H_max_d, r.H_min_d,
               r.qa_max_d, r.qa_min_d, r.qe_max_d);
  // The marker 1 says that the weight follows; older files have 0 and no weight.
  std::fprintf(fp, "    %.4f %.4f %.4f 1 %.4f 0\n", r.qe_min_d, r.V_max_d, r.V_min_d, r.Gewicht);
}

bool Read_Frei_Daten(FILE* fp, Frei_Daten& r) {
  if (std::fscanf(fp, "%d%lf%lf%lf%lf%lf", &r.Nachweis, &r.k, &r.E, &r.A, &r.I, &r.Querschnitt) !=
      6)
    return false;
  if (std::fscanf(fp, "%lf%lf%lf%lf%lf%lf", &r.Dicke, &r.H_max_d, &r.H_min_d, &r.qa_max_d,
                  &r.qa_min_d, &r.qe_max_d) != 6)
    return false;
  int marker = 0;
  if (std::fscanf(fp, "%lf%lf%lf%d", &r.qe_min_d, &r.V_max_d, &r.V_min_d, &marker) != 4)
    return false;
  if (marker != 0) {
    int dummy = 0;
    if (std::fscanf(fp, "%lf%d", &r.Gewicht, &dummy) != 2) return false;
  }
  return true;
}

}  // namespace kuvo
