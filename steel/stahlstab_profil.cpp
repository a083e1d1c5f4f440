// Access to the profile record.
#include "steel/stahlstab_profil.h"

#include <cstring>

namespace kuvo {
// The block lies inside the record, so the pointer is valid only as long as the record.
TSV_Profil_Block* Get_Profil_Block(Stahl_Profil_Record* profile) {
  return profile != nullptr ? &profile->tsv : nullptr;
}

const TSV_Profil_Block* Get_Profil_Block(const Stahl_Profil_Record* profile) {
  return profile != nullptr ? &profile->tsv : nullptr;
}

std::int32_t Get_Profil_Art(const Stahl_Profil_Record* profile) {
  // A null record thus reads like one whose kind word Init_TSV_Modell has reset.
  return profile != nullptr ? profile->profil_art : 0;
}

void Set_Profil_Art(Stahl_Profil_Record* profile, std::int32_t word) {
  if (profile != nullptr) profile->profil_art = word;
}

const char* Stahlstab_Profil_Name(const char* key) {
  if (key == nullptr) return nullptr;
  // The length test keeps key + 4 from passing the terminator; "-   AB" gives "AB".
  return std::strlen(key) >= 4 ? key + 4 : "";
}

}  // namespace kuvo
