// The design-options page of a concrete column, built into a view area from
// the edit copy (stbemop_seite.h): the frame and general block, then the
// check blocks. Shared row helpers for the page's source files.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "common/widgets/viewarea.h"
#include "concrete/materials/stbemop_panels.h"
#include "concrete/materials/stbemop_seite.h"

namespace kuvo {

// Builds the dialog's page for element kind 3 (rectangular) or 4
// (circular); the items point into the dialog, which outlives the page.
void Fill_Stab_BemeOps_Page(Stab_BemeOps_Dialog& dialog, int area, int element_kind);

// True when the application number a is one of l.
inline bool Stab_Ist(int a, std::initializer_list<int> l) {
  for (int v : l)
    if (a == v) return true;
  return false;
}

constexpr int kStab_X0 = 12;
constexpr int kStab_Y0 = 20;

// The running row of the page with its item helpers, and the dialog the
// page is built from.
struct Stab_Bau {
  Stab_BemeOps_Dialog& d;
  int area;
  int y;
  const Stab_BemeOps_Farben f;
  void Text(int x, const char* t, int font = 0);
  void Index(int x, const char* t);
  void Text2(int x, const char* a, const char* b, int font = 0);  // two-line label at y - 7 and y + 7
  void Notiz(int top, const char* t);  // note box of the right column from top to y + 5, text at X0 + H
  void Kopf(const char* t);            // block heading; the first row follows 25 pixels lower
  void Check(int x, const char* t, std::int32_t* v, int* aktiv = nullptr, int font = 0);
  void Zahl(int x, double* v, const char* fmt, int* aktiv = nullptr);
  void Wahl(int x, const Choice_Entry* e, int n, int breite, std::int32_t* v, int* aktiv = nullptr);
  void Option(int x, const char* t, int wert, std::int32_t* v, int* aktiv = nullptr);
};

// The blocks of bending (with buckling) and of shear (with torsion).
void Stab_Block_Biegung(Stab_Bau& b, const Stab_Seitenschalter& s);
void Stab_Block_Schub(Stab_Bau& b, const Stab_Seitenschalter& s, int element_kind);
// The fire blocks: fire protection of walls by tables (application 785), the
// fire design (applications 741 and 734).
void Stab_Block_Brand(Stab_Bau& b, const Stab_Seitenschalter& s, int element_kind);
// The blocks of crack width, fatigue, stress limits and deflection.
void Stab_Bloecke_Nachweise(Stab_Bau& b, const Stab_Seitenschalter& s, int element_kind);

// Basic shear reinforcement from stirrups of two legs: asw = π·0.5·d²/(s·0.01)
// in cm²/m (d cm, s cm).
double Stab_asw_Buegel_cm2_m(double d_cm, double s_cm);

}  // namespace kuvo
