// Shared fixture of the masonry tests: the rules record handed to the library
// and the engine holds an annex block of the test's own, so that every rule
// set can be chosen without annex files.
#pragma once

#include <gtest/gtest.h>

#include "codes/ec6.h"
#include "masonry/mwbemop.h"
#include "masonry/mwkmat.h"

namespace kuvo::test {

// Options of the proof tests: every proof off, a free material (f_k 5, E 5000,
// f_b 12, f_bt 0.4, f_vk0 as given, no f_xk, no creep), no slab bearing, both
// directions, and the fields whose template defaults depend on the host that
// built the template set explicitly.
inline void Pruef_Optionen(Stab_MwkOps* o, double fvk0) {
  o->Nw_Druck = o->Nw_Zug = o->Nw_Schub = o->Nw_Knicken = o->Nw_Biegung_Knicken = 0;
  o->Nw_Exzentrizitaet = o->Nw_Randdehnung = o->Nw_Horizontallast = o->Nw_Kellerwand = 0;
  o->Nw_Teilflaechenpressung = o->Nw_Mindestauflast = 0;
  o->Freie_Parameter = 1;
  o->fk = 5.0; o->E = 5000.0; o->fb = 12.0; o->fbt = 0.4; o->fvk0 = fvk0; o->fxk1 = 0.0; o->fxk2 = 0.0;
  o->phi_Ende = 0.0;
  o->Massivdecke = 0;
  o->Schnittgroessen_Richtung = 0;
  o->Nw_Schiefe_Biegung = 1;
  o->k_A = 1.25;
  o->c_Schub = -1.0;
  o->Windscheibe = 0.0;
  o->Pressungsfaktor = 0.0;
  o->Knick_Eingabe = 0;
}

class MasonryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Init_NAD_EC6_Params(&annex_);
    Use_DIN();
  }
  // DIN 1053-100: no annex block.
  void Use_DIN() { regeln_ = Mwk_Regeln_fuer(nullptr, 1); }
  // EC 6 with the annex block of the test: rules switch and tables switch.
  void Use_Annex(int rules, int tables = 1) {
    annex_.Variant = rules;
    regeln_ = Mwk_Regeln_fuer(&annex_, tables);
  }
  NAD_EC6_Params annex_;
  Mwk_Regeln regeln_;
};

}  // namespace kuvo::test
