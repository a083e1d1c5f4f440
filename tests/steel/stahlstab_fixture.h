// Section records of the member-check tests: a database profile of data/
// as the steel module sets it up, and its option numbers.
#pragma once

#include <cstdio>

#include "steel/profil.h"
#include "steel/stahlstab_profil.h"

namespace kuvo::test {

// The section record of a database profile (database number from the
// profile library, 0 when the name is unknown).
inline Stahl_Querschnitt_Record Datenbank_Querschnitt(Profil_Bibliothek& bib, const char* name, std::int32_t material,
                                                      char sign = ' ') {
  Stahl_Querschnitt_Record s{};
  s.state = 2;
  s.material = material;
  s.database_number = Get_Profil_Werte(bib, name, nullptr, nullptr);
  s.profile_type = kProfil_Typ_Datenbank;
  std::snprintf(s.key, sizeof s.key, "%c   %-35s", sign, name);
  return s;
}

// Option numbers: O0 = v·65536 + v (v 3 with the Eurocode switch, else 2),
// O1 = c·65536 + c, O2 = 4·65536 + DIN stress checks, O3 = EN word·65536 +
// DIN stress rules; each stored plus 0.1.
inline void Setze_Optionen(Stahl_Profil_Record& p, int O0, int O1, int O2, int O3) {
  p.optionen[0] = static_cast<float>(O0 + 0.1);
  p.optionen[1] = static_cast<float>(O1 + 0.1);
  p.optionen[2] = static_cast<float>(O2 + 0.1);
  p.optionen[3] = static_cast<float>(O3 + 0.1);
}

}  // namespace kuvo::test
