// Fixture of the load-structure tests: an empty load structure, an empty
// building model at its start-up values, a chosen design code and a fresh
// temporary folder.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "loads/actions.h"
#include "loads/wind_data.h"
#include "model/objekt.h"
#include "model/project.h"

namespace kuvo_test {

inline int& Test_Design_Code() {
  static int code = 0;
  return code;
}
inline double& Test_Geschosse() {
  static double n = 1.0;
  return n;
}

class Actions_Test : public ::testing::Test {
 protected:
  void SetUp() override {
    char templ[] = "/tmp/kuvo_actions_XXXXXX";
    ASSERT_NE(mkdtemp(templ), nullptr);
    dir_ = templ;
    kuvo::Delete_All_Objects();
    kuvo::Reset_Project_Data();
    kuvo::Reset_Loadstructure();
    kuvo::Sort_Mode() = 0;
    kuvo::Sort_Direction() = 1;
    saved_hooks_ = kuvo::Get_VLoad_Hooks();
    kuvo::Get_VLoad_Hooks().select_scheme_and_ordinates = nullptr;
    kuvo::Get_VLoad_Hooks().scheme_area = nullptr;
    kuvo::Get_VLoad_Hooks().scheme_name = nullptr;
    Test_Design_Code() = 0;
    Test_Geschosse() = 1.0;
    saved_env_ = kuvo::Get_Actions_Environment();
    kuvo::Get_Actions_Environment().design_code = [] { return Test_Design_Code(); };
    kuvo::Get_Actions_Environment().geschossanzahl = [] { return Test_Geschosse(); };
    for (int& d : kuvo::Basics().Wind.Windrichtung_aktiv) d = 0;
  }
  void TearDown() override {
    kuvo::Reset_Loadstructure();
    kuvo::Delete_All_Objects();
    kuvo::Get_Actions_Environment() = saved_env_;
    kuvo::Get_VLoad_Hooks() = saved_hooks_;
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }

  // The load structure rebuilt from the project's record, without wind
  // tables (eccentricities 0.1, no reduction) and with the test's splitting
  // values kennwerte_.
  void ReCreate_Loadstructure() {
    kuvo::ReCreate_Loadstructure(kuvo::Basics(), kuvo::Wind_Tabellen{}, kennwerte_);
  }

  kuvo::Objekt* Add_Wall(int number, double xa, double ya, double xe, double ye, int material = 4) {
    kuvo::Objekt* o = kuvo::New_Objekt();
    o->Nummer = number;
    o->xa = xa;
    o->ya = ya;
    o->xe = xe;
    o->ye = ye;
    o->Laenge = std::hypot(xe - xa, ye - ya);
    o->Winkel = std::atan2(ye - ya, xe - xa) * 57.29577951308;
    o->Eigenschaften.Stuetze = 0;
    o->Eigenschaften.Material = material;
    return o;
  }
  kuvo::Objekt* Add_Column(int number, double x, double y, int material = 4) {
    kuvo::Objekt* o = kuvo::New_Objekt();
    o->Nummer = number;
    o->xa = o->xe = x;
    o->ya = o->ye = y;
    o->Eigenschaften.Stuetze = 1;
    o->Eigenschaften.Material = material;
    return o;
  }

  std::string dir_;
  // The splitting's values the test hands to the load functions (all zero
  // unless the test sets them).
  kuvo::Splitting_Kennwerte kennwerte_;
  kuvo::Actions_Environment saved_env_;
  kuvo::VLoad_Hooks saved_hooks_;
};

}  // namespace kuvo_test
