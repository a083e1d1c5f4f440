// Shared set-up of the timber material tests: a steel/aluminium provider stub
// with the values of the steel tables the tests rely on, and the timber rules
// handed to the library, switched between DIN 1052 and a local EC5 block.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "codes/ec5.h"
#include "codes/nad.h"
#include "timber/holz_regeln.h"
#include "timber/metall_provider.h"

namespace kuvo::timber::testing {

inline double Stub_StGuete_fu(int) { return 360.0; }  // first row "S235JR (St37-2)"
inline const char* Stub_StGuete_Name(int code) {
  if (code == 5) return "S235 (St37)";
  if (code == 7) return "S355 (St52)";
  if (code == 0) return "S235JR (St37-2)";
  return "Stahlgüte";
}
inline const char* Stub_AlGuete_Name(int id) {
  static std::string names[51];
  if (id == 0) return "3004 H14";
  if (id == 50) return "8011A H26";
  if (id < 0 || id > 50) return "Legierung";
  names[id] = "Legierung " + std::to_string(id);
  return names[id].c_str();
}
inline double Stub_AlGuete_fu(int) { return 170.0; }

inline const Holz_Metall_Provider kStub = {Stub_StGuete_fu, Stub_StGuete_Name,
                                           Stub_AlGuete_Name, Stub_AlGuete_fu};

// The EC5 block of the German annex as the project ships it
// (data/NAD/Deutschland.NAD, section "#EC5"): national rules on, γ_M 1.3
// for solid timber, glulam, OSB and plywood, connections and steel in
// connections, wind in the class "kürzer" (k_mod the mean of "kurz" and
// "sehr kurz"). The standard values when the file cannot be read.
inline NAD_EC5_Params Deutscher_EC5_Block() {
  NAD_EC5_Params block;
  Init_NAD_EC5_Params(&block);
  FILE* f = std::fopen(KUVO_SOURCE_DIR "/data/NAD/Deutschland.NAD", "r");
  if (f == nullptr) return block;
  char zeile[256];
  while (std::fgets(zeile, sizeof zeile, f) != nullptr)
    if (std::strncmp(zeile, "#EC5", 4) == 0) {
      Read_NAD_EC5_Params(f, &block, 1);
      break;
    }
  std::fclose(f);
  return block;
}

class TimberTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Set_Holz_Metall_Provider(&kStub);
    Init_NAD_EC5_Params(&ec5);
    regeln = Holz_Regeln::DIN();
  }
  void EC() { regeln = Holz_Regeln(&ec5); }
  void DIN() { regeln = Holz_Regeln::DIN(); }
  NAD_EC5_Params ec5;
  Holz_Regeln regeln = Holz_Regeln::DIN();  // the rules every lookup of a test is handed
};

}  // namespace kuvo::timber::testing
