// Fixture of the Calc_15 tests: a design input record without the option
// validation.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <initializer_list>

#include "concrete/checks/btn015.h"
#include "concrete/checks/btn015_lauf.h"
#include "concrete/checks/calc15.h"
#include "concrete/section/qm.h"
#include "gzt_fixture.h"

namespace kuvo {

// A design input record for Calc_15 without the option validation: the
// material of gzt_fixture.h (C30/37, fcd 17.0; B500, fyd 434.78, no
// hardening), EN 1992-1-1 with the recommended values, a rectangle, given
// load cases, two layers of 1 cm² to start from.
class Calc15_Basis : public ::testing::Test {
 protected:
  void SetUp() override { Fill_Gzt_Material(&e.Material); }
  void TearDown() override {
    Destroy_Ulmo_Querschnitt(q);
    Init0_Last15_Struct(&e.Lasten);
    Init0_Result15_Struct(&e.Ergebnis.Result15_Speicher);
    Free_StahlBeton_Struct(&e.Material);
  }
  void Rechteck(double h, double b, double a) {
    e.Querschnittstyp = 0;
    e.Hoehe = h;
    e.Breite = b;
    e.Flaeche = h * b * 1e-4;
    e.Achsabstand_1 = e.Achsabstand_2 = a;
  }
  void Kreis(double r, double a) {
    e.Querschnittstyp = 3;
    e.Hoehe = r;
    e.Breite = 2.0 * r;
    e.Flaeche = 4.0 * std::atan(1.0) * r * r * 1e-4;
    e.Achsabstand_1 = e.Achsabstand_2 = a;
  }
  // Load cases {γ, N, M}; V in the eighth value.
  void Lasten(std::initializer_list<std::array<double, 3>> faelle) {
    const int k = static_cast<int>(faelle.size());
    ASSERT_EQ(Alloc_Last15_Speicher(&e.Lasten.Last15_Eintraege, k), -1);
    ASSERT_EQ(Alloc_Result15_Speicher(&e.Ergebnis.Result15_Speicher, k), -1);
    e.Lasten.Anzahl_Last15 = k;
    int i = 0;
    for (const auto& f : faelle) {
      e.Lasten.Last15_Eintraege[i].Wert[0] = f[0];
      e.Lasten.Last15_Eintraege[i].Wert[1] = f[1];
      e.Lasten.Last15_Eintraege[i].Wert[2] = f[2];
      ++i;
    }
  }
  int Lauf(int m = 1, int n = 2) {
    e.Optionen.As_Schicht[0] = e.Optionen.As_Schicht[1] = 0.0001;
    if (e.Optionen.Bewehrungsgrad_grenz < 0.001) e.Optionen.Bewehrungsgrad_grenz = 8.0;
    Destroy_Ulmo_Querschnitt(q);
    q = Create_Ulmo_Querschnitt(&e);
    EXPECT_NE(q, nullptr);
    return Calc_15(&e, &q, m, n);
  }
  const Result15& R(int i) const { return e.Ergebnis.Result15_Speicher[i]; }

  Btn015_Eingabe e;
  Qm* q = nullptr;
};

}  // namespace kuvo
