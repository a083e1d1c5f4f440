// The section source record of a steel member: preset, refreshed from the
// profile database, and turned into the inputs of the profile loader.
#pragma once

#include <cstdint>

#include "steel/profil.h"
#include "steel/profil_lader.h"

namespace kuvo {

constexpr std::int32_t kQuelle_Datenbank = 0;
constexpr std::int32_t kQuelle_Rundstahl = 11;
constexpr std::int32_t kQuelle_PLAV = 999;

struct Profil_Quelle {
  std::int32_t shape;          // 0 database, 11 round bar by diameter, 999 PLAV
  std::int32_t material;       // copied into the section record
  std::int32_t third;
  std::int32_t parametric;     // 0 database profile, else given by dimensions
  std::int32_t fifth, sixth, seventh, eighth;
  std::int32_t database_number;
  std::int32_t tenth, eleventh, twelfth, thirteenth;
  double d[10];
  double A[10];                // dimensions at the start: A[0] h, A[1] b, A[5] t_f, A[6] t_w
  double B[10];                // at the end
  char name[36];
  const void* plav;            // the imported PLAV section
};

// The steel module tells the position (1-based) of an imported section in
// its list of imported sections; 0 when the import is not in the list.
using Profil_Import_Position = int (*)(const void* import);

int Init_Profil_Quelle(Profil_Quelle* record);
// The outline dimensions of a database profile from the library.
int Update_Profil_Quelle(Profil_Bibliothek& library, Profil_Quelle* record);
// Outline dimensions o0 ... o9 of a database profile from its values
// (found = 0: the stand-in dimensions 20, 10, 1, 1).
void Get_Profil_Umriss_Masse(const char* name, int found, const float* values, double* o);
void Set_Profil_Quelle_Masse(Profil_Quelle* record, const double* o);
// key_text: at least 40 characters. position: the caller's answer for an
// imported section (null: no import has a position). Answers 1, or 0 on
// failure.
int Get_Profil_Beschreibung(const Profil_Quelle* record, double t, Profil_Satz_Kopf* section, float* dimensions,
                            char* key_text, Profil_Import_Position position);

}  // namespace kuvo
