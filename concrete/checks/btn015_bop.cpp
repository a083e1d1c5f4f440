// Partial safety factors of the reinforced-concrete checks of walls and
// columns: the side file "_BOP.EIN" of the component (read once per
// process, never written) with built-in defaults, or the EC 2 block of the
// active national annex.
//
// File: a version line "V<n>", then γc γs of the persistent and transient,
// the accidental and the fatigue situation, and for versions above 1 of the
// earthquake situation. Numbers are read in sequence whatever the line
// layout; the first value that cannot be read ends the reading, it and all
// later values keep their defaults.
#include <cstdio>

#include "codes/ec2.h"
#include "concrete/checks/btn015.h"
#include "concrete/materials/edbemop.h"

namespace kuvo {

namespace {

// γc, γs of the persistent and transient, accidental, fatigue and
// earthquake situations.
constexpr double kPaare_Vorgabe[8] = {1.5, 1.15, 1.3, 1.0, 1.5, 1.15, 1.5, 1.15};

double g_paare[8] = {1.5, 1.15, 1.3, 1.0, 1.5, 1.15, 1.5, 1.15};
int g_gelesen = 0;

void Lies_BOP_Datei() {
  FILE* f = Open_BemeOps_File("_BOP.EIN", "r");
  if (f == nullptr) return;
  int version = 0;
  if (std::fscanf(f, "V%d\n", &version) == 1) {
    const int paare = version > 1 ? 4 : 3;
    for (int i = 0; i < paare; ++i) {
      if (std::fscanf(f, " %lf%lf", &g_paare[2 * i], &g_paare[2 * i + 1]) != 2) break;
    }
  }
  std::fclose(f);
}

}  // namespace

void Reset_BOP_Sicherheitsbeiwerte() {
  for (int i = 0; i < 8; ++i) g_paare[i] = kPaare_Vorgabe[i];
  g_gelesen = 0;
}

void Get_BOP_Sicherheitsbeiwerte(int check_code, Sicherheitsbeiwerte* f) {
  if (g_gelesen == 0) {
    Lies_BOP_Datei();
    g_gelesen = 1;
  }
  if (f == nullptr || check_code <= 30) return;
  f->Wert[0] = 1.0;
  f->Wert[1] = 1.0;
  for (int i = 0; i < 8; ++i) f->Wert[2 + i] = g_paare[i];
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

void Fill_Btn015_Sicherheitsbeiwerte(Sicherheitsbeiwerte* f, const NAD_EC2_Params* annex) {
  if (annex != nullptr) {
    Set_Sicherheitsbeiwerte_NAD(f, annex);
    return;
  }
  Get_BOP_Sicherheitsbeiwerte(31, f);
}

}  // namespace kuvo
