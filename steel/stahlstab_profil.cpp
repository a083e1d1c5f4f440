// Access to the profile record and the registry of the profile services.
#include "steel/stahlstab_profil.h"

#include <cstring>

namespace kuvo {
namespace {
const Stahlstab_Profil_Dienste* g_dienste = nullptr;
}  // namespace

TSV_Profil_Block* Get_Profil_Block(Stahl_Profil_Record* profile) {
  return profile != nullptr ? &profile->tsv : nullptr;
}

const TSV_Profil_Block* Get_Profil_Block(const Stahl_Profil_Record* profile) {
  return profile != nullptr ? &profile->tsv : nullptr;
}

std::int32_t Get_Profil_Art(const Stahl_Profil_Record* profile) {
  return profile != nullptr ? profile->profil_art : 0;
}

void Set_Profil_Art(Stahl_Profil_Record* profile, std::int32_t word) {
  if (profile != nullptr) profile->profil_art = word;
}

const char* Stahlstab_Profil_Name(const char* key) {
  if (key == nullptr) return nullptr;
  return std::strlen(key) >= 4 ? key + 4 : "";
}

const Stahlstab_Profil_Dienste* Get_Stahlstab_Profil_Dienste() { return g_dienste; }

void Set_Stahlstab_Profil_Dienste(const Stahlstab_Profil_Dienste* services) { g_dienste = services; }

}  // namespace kuvo
