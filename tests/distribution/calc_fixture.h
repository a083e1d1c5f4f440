// Fixture of the calculation tests: empty model and load structure at their
// start-up values, user-defined walls and columns built from stiffness
// values given in the engineer's units.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <string>

#include "distribution/calc.h"
#include "distribution/extremes.h"
#include "distribution/splitting.h"
#include "distribution/vloadsum.h"
#include "loads/actions.h"
#include "model/objekt.h"
#include "model/project.h"

namespace kuvo_test {

// Action with given factors; superposition 0 additiv, 1 alternativ.
inline kuvo::Einwirkung* Factor_Action(int type, int superposition, double gamma_sup, double gamma_inf,
                                       double psi0 = 1.0, double psi1 = 1.0, double psi2 = 1.0) {
  kuvo::Einwirkung* e = kuvo::New_Einwirkung();
  e->type = type;
  e->superposition = superposition;
  e->factors_auto = 0;
  e->gamma_sup = gamma_sup;
  e->gamma_inf = gamma_inf;
  e->psi0 = psi0;
  e->psi1 = psi1;
  e->psi2 = psi2;
  e->psiE = 1.0;
  e->kled = 0;
  e->display_text = std::to_string(e->number) + ": Einwirkung";
  return e;
}

class Calc_Test : public ::testing::Test {
 protected:
  void SetUp() override {
    kuvo::Release_All_Extremes();
    kuvo::Reset_Loadstructure();
    kuvo::Delete_All_Objects();
    kuvo::Reset_Project_Data();
    // The hand values of these tests are worked without wind: the wind
    // directions are switched off (the wind loads have tests of their own,
    // and with a direction on the calculation needs the annex's wind tables).
    for (int& d : kuvo::Basics().Wind.Windrichtung_aktiv) d = 0;
    kuvo::Reset_Calc_Error();
    kuvo::Sort_Mode() = 0;
    kuvo::Sort_Direction() = 1;
    kennwerte_ = kuvo::Splitting_Kennwerte{};
  }
  void TearDown() override {
    kuvo::Release_All_Extremes();
    kuvo::Reset_Loadstructure();
    kuvo::Delete_All_Objects();
    kuvo::Reset_Project_Data();
  }

  // The splitting's values of the test: the splitting is run into them and
  // they are handed to the load functions (all zero after SetUp).
  kuvo::Splitting_Kennwerte kennwerte_;

  // User-defined wall: k in MN/m, E in MN/m², A in m², I in m⁴.
  kuvo::Objekt* Wall(int number, double xa, double ya, double xe, double ye, double k = 1.0, double E = 10.0,
                     double A = 1.0, double I = 2.0) {
    kuvo::Objekt* o = kuvo::New_Objekt();
    o->Nummer = number;
    o->xa = xa;
    o->ya = ya;
    o->xe = xe;
    o->ye = ye;
    o->Laenge = std::hypot(xe - xa, ye - ya);
    o->Winkel = std::atan2(ye - ya, xe - xa) * 57.29577951308232;
    o->Breite = 0.2;
    o->Eigenschaften.Aussteifend = 1;
    o->Eigenschaften.Stuetze = 0;
    o->Eigenschaften.Material = kuvo::MAT_FREI;
    o->Eigenschaften.Frei.k = k;
    o->Eigenschaften.Frei.E = E;
    o->Eigenschaften.Frei.A = A;
    o->Eigenschaften.Frei.I = I;
    return o;
  }
  // User-defined column: E in MN/m², section in cm².
  kuvo::Objekt* Column(int number, double x, double y, double E = 10.0, double section_cm2 = 10000.0) {
    kuvo::Objekt* o = kuvo::New_Objekt();
    o->Nummer = number;
    o->xa = o->xe = x;
    o->ya = o->ye = y;
    o->Eigenschaften.Stuetze = 1;
    o->Eigenschaften.Material = kuvo::MAT_FREI;
    o->Eigenschaften.Frei.E = E;
    o->Eigenschaften.Frei.Querschnitt = section_cm2;
    return o;
  }

  // One storey of h_G = 3 m with nothing above or below it: h_ges = 3 m,
  // α = 1, n = 1.
  static void Single_Storey_3m() {
    kuvo::Basics().Hoehe_oben = 0.0;
    kuvo::Basics().Hoehe_Wand = 3.0;
    kuvo::Basics().Hoehe_unten = 0.0;
    kuvo::Basics().Hoehe_Fundament = 0.0;
    kuvo::Basics().Anzahl_Geschosse = 1.0;
  }
  // The torsion storey of the non-sway tests: every wall t = 0.2 m and, as
  // the splitting would have set them, E = 1e7 kN/m² and I = 0.002 m⁴; the
  // shear centre M at (3, 1).
  void Torsion_Storey(std::initializer_list<kuvo::Objekt*> walls) {
    for (kuvo::Objekt* o : walls) {
      o->Breite = 0.2;
      o->Steifigkeit[kuvo::ST_E] = 1e7;
      o->Steifigkeit[kuvo::ST_I] = 0.002;
    }
    kennwerte_.xM = 3.0;
    kennwerte_.yM = 1.0;
  }
  // Only the rows "selten" of the vertical load sums, characteristic and
  // design values (kN).
  static void Vertical_Loads_Selten(double characteristic, double design) {
    kuvo::VLoad_Sum_Char() = {};
    kuvo::VLoad_Sum_Design() = {};
    kuvo::VLoad_Sum_Char()[3][0] = characteristic;
    kuvo::VLoad_Sum_Design()[3][0] = design;
  }

  // The storey worked by hand in the splitting tests: h = 2 m, EA = 1e4 kN
  // and EI = 2e4 kNm² for every wall, EA = 1e4 kN for the column;
  // C = 1000, 3000, 2000 kN/m.
  void Hand_Storey() {
    kuvo::Basics().Hoehe_Wand = 2.0;
    Wall(1, 0, 0, 4, 0, 1.0);
    Wall(2, 0, 6, 4, 6, 3.0);
    Wall(3, 8, 0, 8, 4, 2.0);
    Column(4, 8, 4);
  }
};

}  // namespace kuvo_test
