// Built-in product tables of I-joist studs with LVL flanges and a hardboard
// web: "Steico Joist" (material type -13, 23 products) and "Steico Wall"
// (-12, 8 products). Lengths in mm, densities in kg/m³, strengths in N/mm²,
// moduli stored times the unit factor 1000 (N/mm² to kN/m²).
#pragma once

#include "common/widgets/viewarea.h"

namespace kuvo::timber {

struct Steico_Produkt {
  char Name[255];      // series prefix and "b/h" in mm
  int Index;           // row of the product in its table
  double b;            // flange width
  double h;            // height
  double Wert1, Wert2;
  double EI;           // bending stiffness, kNm²
  double Wert3;
  double h_f;          // flange depth
  double h_w;          // web height between the flanges (h - 2 h_f)
  double Wert4;        // h/2 - 19
  double I;            // second moment of area, cm⁴
  double E_eff;        // effective modulus EI/I, times the unit factor
  double i;            // radius of gyration (buckling of the stud)
  double Wert5;
  double Werte[12];
};

struct Steico_Tabelle {
  char Name[255];
  int Anzahl;          // row count
  int Faktor;          // unit factor of the moduli (1000)
  // Series values 1-16 (index 0-15): [2] f_c,0,k of the flanges, [5] E_0,05
  // of the flanges (times the factor), [6] ρ of the flanges, [7] web
  // thickness t_w, [14] ρ of the web; the others are kept but not read.
  double Werte[16];
  const Steico_Produkt* Zeilen;
};

constexpr int kSteico_Faktor = 1000;

// The two product tables: built from the makers' values at the first call
// and never changed afterwards.
const Steico_Tabelle& Steico_Joist_Tabelle();
const Steico_Tabelle& Steico_Wall_Tabelle();

// Name lists of the product pickers: width 16,
// count the row count, every entry painted with the given colour.
Choice_Entry* Get_Steico_Joist_Liste(int* breite, int* anzahl, int farbe);
Choice_Entry* Get_Steico_Wall_Liste(int* breite, int* anzahl, int farbe);

// Row of the product of height h and flange width b (mm, within 1 mm); a
// second pass matches the height alone; -1 when none.
int Find_Steico_Produkt(const Steico_Tabelle* tabelle, double h, double b);
// 2 h_f b ρ_f + h_w t_w ρ_w in mm²·kg/m³ (/10⁶: kg per metre of stud).
double Calc_Steico_Produkt_Masse(const Steico_Tabelle* tabelle, int zeile);
// Area of both flanges 2 h_f b, mm².
double Calc_Steico_Gurt_Flaeche(const Steico_Tabelle* tabelle, int zeile);
// Effective contact areas on the sill (mm², EN 1995-1-1 6.1.5 (1): 30 mm
// each side, at an end at most the overhang a).
void Calc_Steico_Produkt_Werte(const Steico_Tabelle* tabelle, int zeile, double a_links,
                               double a_rechts, double* A_links, double* A_rechts,
                               double* A_innen);
// k_mod of the products by service class (1, 2) and load-duration class 0-7;
// 0.0 elsewhere.
double Get_Steico_kmod(int nkl, int kled);

}  // namespace kuvo::timber
