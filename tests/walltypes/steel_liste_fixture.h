// Fixture of the steel tests on the profiles of data/: the steel module's
// profile library read anew and the cross-section list back to its first
// entry (IPE400) around each test.
#pragma once

#include "steel/profil_fixture.h"
#include "walltypes/steel/stahl.h"

namespace kuvo::test {

class Stahl_Liste_Test : public Profil_Test {
 protected:
  void SetUp() override {
    Profil_Test::SetUp();
    Get_Stahl_Profile().Vergessen();
    Reset_QList();
  }
  void TearDown() override {
    Reset_QList();
    Get_Stahl_Profile().Vergessen();
    Profil_Test::TearDown();
  }
};

}  // namespace kuvo::test
