// Section source record.
#include <cstdio>
#include <cstring>

#include "steel/profil.h"
#include "steel/profil_quelle.h"

namespace kuvo {

// Presets a section source record as a database profile, replaces its outline dimensions with
// values from the profile library, and derives the type, key text and dimensions of a section
// record from it. Init_Profil_Quelle comes first, because the later steps branch on shape and
// parametric and read name. Update_Profil_Quelle has to follow a change of name, since
// Get_Profil_Beschreibung copies the stored database_number without looking it up.
int Init_Profil_Quelle(Profil_Quelle* record) {
  if (record == nullptr) return 0;
  std::memset(record, 0, sizeof *record);
  record->shape = kQuelle_Datenbank;
  record->material = 5;
  record->third = 110;
  record->fifth = 5;
  record->sixth = 32;
  record->database_number = 311;
  record->thirteenth = 7319;
  record->d[0] = 180.0;
  record->d[1] = 1.0;
  std::strcpy(record->name, "IPE300");
  record->plav = nullptr;
  return 1;
}

void Get_Profil_Umriss_Masse(const char* name, int found, const float* values, double* o) {
  if (found > 0) {
    for (int i = 0; i < 4; ++i) o[i] = values[i];
    const char first = name != nullptr ? name[0] : '\0';
    // For Z the library gives the width over both flanges, while one flange reaches from its tip
    // to the far face of the web: a width of 11 and a web of 1 give (11 + 1) / 2 = 6.
    if (first == 'Z' || first == 'z') o[1] = (o[1] + o[2]) / 2;
    if (first == 'F' || first == 'f') {
      o[1] = values[2];
      o[2] = values[1];
    }
  } else {
    o[0] = 20.0;
    o[1] = 10.0;
    o[2] = 1.0;
    o[3] = 1.0;
  }
  o[4] = o[5] = o[1];
  o[6] = o[7] = 2 * o[2];
  o[8] = o[9] = o[3];
}

void Set_Profil_Quelle_Masse(Profil_Quelle* record, const double* o) {
  record->A[0] = o[0];
  record->A[1] = o[1];
  // The order changes here: o[2] is the web and goes to A[6], o[3] is the flange and goes to A[5].
  record->A[6] = o[2];
  record->A[5] = o[3];
  std::memcpy(record->B, record->A, sizeof record->A);
}

int Update_Profil_Quelle(Profil_Bibliothek& library, Profil_Quelle* record) {
  if (record == nullptr) return 0;
  if (record->shape == kQuelle_PLAV || record->parametric != 0) return 1;
  float values[kProfil_Werte] = {};
  char code[5];
  record->database_number = Get_Profil_Werte(library, record->name, values, code);
  double o[10];
  Get_Profil_Umriss_Masse(record->name, record->database_number, values, o);
  Set_Profil_Quelle_Masse(record, o);
  return 1;
}

int Get_Profil_Beschreibung(const Profil_Quelle* record, double /*t*/, Profil_Satz_Kopf* section, float* dimensions,
                            char* key_text, Profil_Import_Position position) {
  if (record == nullptr || section == nullptr || dimensions == nullptr || key_text == nullptr) return 0;
  section->material = record->material;
  section->database_number = 0;
  // A parametric shape other than the round bar keeps type -1 and still answers 1.
  section->profile_type = -1;
  section->seventh = 0;
  if (record->shape == kQuelle_PLAV) {
    const int n = (position != nullptr && record->plav != nullptr) ? position(record->plav) : 0;
    if (n <= 0) return 0;
    std::snprintf(key_text, 40, "    #Q%06d", n);
    section->profile_type = kProfil_Typ_PLAV;
  } else if (record->parametric == 0) {
    std::memcpy(key_text, "    ", 4);
    Copy_Profil_Name(record->name, key_text + 4, 36, kName_Pad);
    section->profile_type = kProfil_Typ_Datenbank;
    section->database_number = record->database_number;
  } else if (record->shape == kQuelle_Rundstahl) {
    section->profile_type = kProfil_Typ_Rundstahl;
    dimensions[0] = static_cast<float>(record->A[0]);
    dimensions[1] = 0.0f;
  }
  return 1;
}

}  // namespace kuvo
