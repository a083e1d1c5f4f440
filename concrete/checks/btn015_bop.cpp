// Partial safety factors of the reinforced-concrete checks of walls and
// columns: the side file "_BOP.EIN" of the component (read once into the
// caller's record, never written) with built-in defaults, or the EC 2 block
// of the active national annex.
//
// File: a version line "V<n>", then γc γs of the persistent and transient,
// the accidental and the fatigue situation, and for versions above 1 of the
// earthquake situation. Numbers are read in sequence whatever the line
// layout; the first value that cannot be read or lies outside the range of
// a partial factor (below 1.0, codes/beiwert_bereiche.h) ends the reading,
// it and all later values keep their defaults.
#include <cstdio>

#include "codes/beiwert_bereiche.h"
#include "codes/ec2.h"
#include "concrete/checks/btn015.h"
#include "concrete/materials/edbemop.h"

namespace kuvo {

namespace {

void Lies_BOP_Datei(double (&paare)[8]) {
  FILE* f = Open_BemeOps_File("_BOP.EIN", "r");
  if (f == nullptr) return;
  int version = 0;
  if (std::fscanf(f, "V%d\n", &version) == 1) {
    const int anzahl = version > 1 ? 8 : 6;
    for (int i = 0; i < anzahl; ++i) {
      double wert = 0.0;
      if (std::fscanf(f, " %lf", &wert) != 1 || !In_Range(kTeilsicherheitsbeiwert_Bereich, wert)) break;
      paare[i] = wert;
    }
  }
  std::fclose(f);
}

}  // namespace

void Get_BOP_Sicherheitsbeiwerte(BOP_Sicherheitsbeiwerte& bop, int check_code, Sicherheitsbeiwerte* f) {
  if (!bop.Gelesen) {
    Lies_BOP_Datei(bop.Paare);
    bop.Gelesen = true;
  }
  if (f == nullptr || check_code <= 30) return;
  f->Wert[0] = 1.0;
  f->Wert[1] = 1.0;
  for (int i = 0; i < 8; ++i) f->Wert[2 + i] = bop.Paare[i];
}

void Set_Sicherheitsbeiwerte_NAD(Sicherheitsbeiwerte* f, const NAD_EC2_Params* nad) {
  if (f == nullptr || nad == nullptr) return;
  // The annex lists persistent and transient, fatigue, earthquake,
  // accidental; the record holds persistent, accidental, fatigue, earthquake.
  f->Wert[2] = nad->gamma_c[0];
  f->Wert[3] = nad->gamma_s[0];
  f->Wert[4] = nad->gamma_c[3];
  f->Wert[5] = nad->gamma_s[3];
  f->Wert[6] = nad->gamma_c[1];
  f->Wert[7] = nad->gamma_s[1];
  f->Wert[8] = nad->gamma_c[2];
  f->Wert[9] = nad->gamma_s[2];
}

void Fill_Btn015_Sicherheitsbeiwerte(Sicherheitsbeiwerte* f, const NAD_EC2_Params* annex,
                                     BOP_Sicherheitsbeiwerte& bop) {
  if (annex != nullptr) {
    Set_Sicherheitsbeiwerte_NAD(f, annex);
    return;
  }
  Get_BOP_Sicherheitsbeiwerte(bop, 31, f);
}

}  // namespace kuvo
