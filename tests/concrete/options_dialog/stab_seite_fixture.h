// A headless host with one scrollable view area, the module start of the
// member design options, stubs for creep and shrinkage, a fresh options
// record and a fresh dialog: the set-up of the tests of the column options
// page.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>

#include "common/widgets/viewarea.h"
#include "concrete/options_dialog/stbemop_page.h"
#include "host/velkwin.h"

#include "concrete/materials/stab_modul.h"

namespace kuvo {

class StabSeiteFixture : public ::testing::Test {
 protected:
  static double Kriechzahl_Stub(int, double, int, double, double, double, double, FILE*) { return 2.5; }
  static double Schwindmass_Stub(int, double, int, double, double, double, double, double, FILE*) { return -0.42; }
  void SetUp() override {
    host::Reset_Host(1280, 1024);
    Define_Prop_Sheet_(0, 0, 1279, 1023, 1, 0, "Test", 0);
    area = Create_Scrollable_Area(10, 10, 800, 900, 0, 1);
    dialog.Modul = Stab_Modulstart();
    dialog.Rechner = Kriech_Schwind_Rechner{&Kriechzahl_Stub, &Schwindmass_Stub};
    o = Make_Stab_BemeOps();
    ASSERT_NE(o, nullptr);
  }
  void TearDown() override {
    Free_Stab_BemeOps(o);
    for (int i = 0; i < kMaxViewAreas; ++i) Release_Scrollable_Area(i);
  }
  int area = -1;
  Stab_BemeOps* o = nullptr;
  Stab_BemeOps_Dialog dialog;  // the dialog whose page the test builds
};

}  // namespace kuvo
