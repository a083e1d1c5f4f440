#include "model/frei_daten.h"

#include <cstdio>
#include <string>

#include "common/cformat.h"
#include "common/files/satzleser.h"
#include "model/frei_bereiche.h"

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
  Print_Kept(fp, "    %d %.4f %.4f %.4f %.4f %.4f\n", r.Nachweis, r.k, r.E, r.A, r.I,
               r.Querschnitt);
  Print_Kept(fp, "    %.4f %.4f %.4f %.4f %.4f %.4f\n", r.Dicke, r.H_max_d, r.H_min_d,
               r.qa_max_d, r.qa_min_d, r.qe_max_d);
  // The marker 1 says that the weight follows; older files have 0 and no weight.
  Print_Kept(fp, "    %.4f %.4f %.4f 1 %.4f 0\n", r.qe_min_d, r.V_max_d, r.V_min_d, r.Gewicht);
}

bool Read_Frei_Daten(FILE* fp, Frei_Daten& r) {
  // Stiffnesses, section values, weight and thickness are sizes (not below
  // 0); the design loads carry their sign.
  constexpr double G = kSatz_Grenze;
  const Frei_Daten vorher = r;
  Satzleser in(fp);
  in.I(r.Nachweis, "Nachweis");
  in.D(r.k, "k", 0.0, G);
  in.D(r.E, "E", 0.0, G);
  in.D(r.A, "A", 0.0, G);
  in.D(r.I, "I", 0.0, G);
  in.D(r.Querschnitt, "Querschnitt", 0.0, G);
  in.D(r.Dicke, "Dicke", 0.0, G);
  in.D(r.H_max_d, "H_max_d");
  in.D(r.H_min_d, "H_min_d");
  in.D(r.qa_max_d, "qa_max_d");
  in.D(r.qa_min_d, "qa_min_d");
  in.D(r.qe_max_d, "qe_max_d");
  in.D(r.qe_min_d, "qe_min_d");
  in.D(r.V_max_d, "V_max_d");
  in.D(r.V_min_d, "V_min_d");
  int marker = 0;
  in.I(marker, "Kennung");
  if (marker != 0 && !in.gestoppt()) {
    in.D(r.Gewicht, "Gewicht", 0.0, G);
    int kennung = 0;
    in.I(kennung, "Kennung");
  }
  r.Lesefehler = in.Fehler();
  // The values wall and column share against their table (the record does
  // not know its kind): one outside is not taken and noted.
  const Frei_Bereiche& b = kFrei_Bereiche;
  std::string& f = r.Lesefehler;
  Keep_In_Range(f, b.E, r.E, vorher.E);
  Keep_In_Range(f, b.H, r.H_max_d, vorher.H_max_d);
  Keep_In_Range(f, b.H, r.H_min_d, vorher.H_min_d);
  Keep_In_Range(f, b.q, r.qa_max_d, vorher.qa_max_d);
  Keep_In_Range(f, b.q, r.qa_min_d, vorher.qa_min_d);
  Keep_In_Range(f, b.q, r.qe_max_d, vorher.qe_max_d);
  Keep_In_Range(f, b.q, r.qe_min_d, vorher.qe_min_d);
  Keep_In_Range(f, b.V, r.V_max_d, vorher.V_max_d);
  Keep_In_Range(f, b.V, r.V_min_d, vorher.V_min_d);
  return !in.gestoppt();
}

}  // namespace kuvo
