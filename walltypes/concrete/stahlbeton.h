// Reinforced-concrete walls and columns (material code 2): the record with
// its two embedded design-option records, its lines in the project file, the
// input check, the moduli, stiffness, dead weight, thickness, 3D scene and
// the property pages.
//
// Units: the record's section lengths in cm, reinforcement in cm² (column)
// and cm²/m (wall), density in kg/m³, reinforcement ratio in %; lengths handed
// in are m, moduli handed back kN/m², areas m², second moments m⁴, stiffness
// kN/m, weights kN/m (wall) and kN (column).
#pragma once

#include <cstdio>
#include <string>

#include "concrete/materials/fwbemop.h"
#include "concrete/materials/stbemop.h"
#include "model/stahlbeton_daten.h"

namespace kuvo {

constexpr int kStahlbeton_Version = 4;

// Grade positions in the picker lists of list code 7: concrete 0-4 B15..B55,
// 5 separator, 6-20 C12/15..C100/115, 21 separator, 22-32 LC12/13..LC60/66;
// steel 0 BSt 220/340, 1 BSt 420, 2 B500, ...
constexpr int kStahlbeton_Gueteliste = 7;
constexpr int kStahlbeton_Beton_Wand = 8;     // C20/25
constexpr int kStahlbeton_Beton_Stuetze = 10; // C30/37
constexpr int kStahlbeton_Stahl = 2;          // B500
constexpr int kStahlbeton_Leichtbeton_ab = 22;

// The option dialogs of the check pages (concrete/options_dialog/fwbemop_seite.h,
// concrete/materials/stbemop_seite.h).
struct Faltwerk_BemeOps_Dialog;
struct Stab_BemeOps_Dialog;

// The embedded option records of the model's record.
Faltwerk_BemeOps& Stahlbeton_Wandoptionen(Stahlbeton_Daten& rec);
const Faltwerk_BemeOps& Stahlbeton_Wandoptionen(const Stahlbeton_Daten& rec);
Stab_BemeOps& Stahlbeton_Stuetzenoptionen(Stahlbeton_Daten& rec);
const Stab_BemeOps& Stahlbeton_Stuetzenoptionen(const Stahlbeton_Daten& rec);

// The roles of the option records that this module reads and writes. Both
// copies of a grade, steel and density are kept equal by this module; the
// getters read the first.
int Get_Stahlbeton_Beton(const Stahlbeton_Daten& rec, int stuetze);      // concrete position
int Get_Stahlbeton_Betonstahl(const Stahlbeton_Daten& rec, int stuetze); // steel position
double Get_Stahlbeton_Rohdichte(const Stahlbeton_Daten& rec, int stuetze);  // kg/m³
double Get_Stahlbeton_Max_Bewehrungsgrad(const Stahlbeton_Daten& rec, int stuetze);  // %
void Set_Stahlbeton_Beton(Stahlbeton_Daten& rec, int stuetze, int position);
void Set_Stahlbeton_Betonstahl(Stahlbeton_Daten& rec, int stuetze, int position);
void Set_Stahlbeton_Rohdichte(Stahlbeton_Daten& rec, int stuetze, double density);
void Set_Stahlbeton_Max_Bewehrungsgrad(Stahlbeton_Daten& rec, int stuetze, double percent);

// Section code of the column functions of the options library: 3 rectangle,
// 4 circle (`Stuetze_Form` 1).
int Stahlbeton_Querschnittscode(const Stahlbeton_Daten& rec);

// The module switches under which this program uses both option libraries
// (wall and column options): option level 2, creep and shrinkage on, no
// exposure classes, the check groups DIN 1045-1 (4) and EC 2 (16). Every
// check, page, table and project-file line of the options gets its own copy.
BemeOps_Modul Stahlbeton_Optionsmodul();

// Sets up the options library on the first call (never undone); fills the
// record (if any) with the defaults of a new element.
void Init_Stahlbeton_Defaults(Stahlbeton_Daten* rec);
// The defaults as the reader leaves them (checked as wall and as column).
void Init_Stahlbeton_Defaults_geprueft(Stahlbeton_Daten& rec);
// Forces the options this program supports into both option records.
void Fix_Stahlbeton_BemeOps(Stahlbeton_Daten& rec);
// Mirrors the axis distances and basic reinforcement of the record into the
// option records.
void Spiegel_Stahlbeton_Bewehrung(Stahlbeton_Daten& rec);

// The first value of the record outside its field's range
// (model/stahlbeton_bereiche.h, concrete/materials/bemeops_bereiche.h) for a
// wall (kind 0) or a column (1), as the reader and the check name it; empty
// when every value lies within.
std::string Stahlbeton_Bereichsfehler(const Stahlbeton_Daten& rec, int kind);
// Input check of a wall (kind 0) or column (kind 1). correct 1 replaces bad
// values silently; correct 0 reports them, also a value outside its field's
// range. The message of the last finding goes to text (may be null). 0
// usable, 1 not.
int Check_Stahlbeton_Eingabe(Stahlbeton_Daten& rec, int kind, int correct, std::string* text);

// E and G (kN/m²) of a concrete position of list 7 with the density
// (kg/m³, counted for lightweight grades only). 1 determined; 0 with E = G = 0.
int Get_Stahlbeton_Moduln(int position, double density, double* E, double* G);
// Unit weight of reinforced concrete (kN/m³): 25.0, or density/100 + 1 for
// lightweight concrete.
double Get_Stahlbeton_Wichte(int position, double density);

// Record version 4 in the project file. Read answers false for a damaged
// record or one of a later version; the record then holds the defaults.
void Write_Stahlbeton_Daten(FILE* file, const Stahlbeton_Daten& rec);
bool Read_Stahlbeton_Daten(FILE* file, Stahlbeton_Daten& rec);

// ---- Stiffness, dead weight, thickness, scene -----------------------------

// Section area of the column (m²): b·d or π·d²/4; 0 for an unknown shape.
double Get_Stahlbeton_Stuetze_Flaeche(const Stahlbeton_Daten& rec);
// Column modulus E (kN/m², also when 0) and area A (m²).
void Get_Stahlbeton_Steifigkeit_Stuetze(const Stahlbeton_Daten& rec, double* E, double* A);
// Wall of length L and storey height h (m): spring stiffness K (kN/m) of a
// cantilever fixed at the foot with the bending and shear switches, E
// (kN/m²; untouched for a wall without thickness), A (m²), I (m⁴).
void Get_Stahlbeton_Steifigkeit_Wand(const Stahlbeton_Daten& rec, double L, double h, double* K,
                                     double* E, double* A, double* I, int biegung, int schub);
double Get_Stahlbetonwand_Eigengewicht(const Stahlbeton_Daten* rec, double L, double h);  // kN/m
double Get_Stahlbetonstuetze_Eigengewicht(const Stahlbeton_Daten* rec, double h);         // kN
double Get_Stahlbeton_Wanddicke(const Stahlbeton_Daten* rec);                              // m
void Write_Stahlbetonwand_Foto(FILE* file, const Stahlbeton_Daten& rec, double x1, double y1,
                               double x2, double y2, double h);
void Write_Stahlbetonstuetze_Foto(FILE* file, const Stahlbeton_Daten& rec, double x, double y,
                                  double h);

// ---- Property pages ---------------------------------------------------------

void Fill_Stahlbetonwand_Material_Page(int area, Stahlbeton_Daten& rec);
void Fill_Stahlbetonstuetze_Material_Page(int area, Stahlbeton_Daten& rec);
void Fill_Stahlbetonwand_Nachweis_Page(int area, Stahlbeton_Daten& rec);
void Fill_Stahlbetonstuetze_Nachweis_Page(int area, Stahlbeton_Daten& rec);
// Before the property sheet is shown (makes the working copy's option
// dialogs) / after it was confirmed (takes them back and releases them).
void Init_Stahlbeton_Props(Stahlbeton_Daten& rec);
void Apply_Stahlbeton_Props(Stahlbeton_Daten& rec);
// The option dialogs of a working copy whose check pages are shown (made
// here when the sheet's preparation has not made them).
Faltwerk_BemeOps_Dialog& Stahlbeton_Wanddialog(Stahlbeton_Daten& rec);
Stab_BemeOps_Dialog& Stahlbeton_Stuetzendialog(Stahlbeton_Daten& rec);
// Group mask of the options taken back after the sheet (bits 11, 12, 14, 17,
// 18, 20).
constexpr int kStahlbeton_Gruppenmaske = 1464320;
// EA (MN) of the column shown on its material page.
double Stahlbetonstuetze_EA_MN(const Stahlbeton_Daten& rec);
// What a switch of the column's section leaves impossible: the first value
// of a field the section shows outside its range, or the first rule between
// the fields that it breaks (A_s0 < A_c, 2 · d1 < d), as the field names it,
// else what "bestätigen" would refuse (Stahlbeton_Bestaetigung_Fehler);
// empty when the section's values hold.
std::string Stahlbeton_Querschnitt_Befund(const Stahlbeton_Daten& rec);
// The check before the property sheet's "bestätigen": the working copy
// taken back as "bestätigen" takes it, written as the project file holds it
// and read by the project file's reader. Empty when the reader takes it,
// else the reader's finding (the sheet stays open).
std::string Stahlbeton_Bestaetigung_Fehler(const Stahlbeton_Daten& rec);

// The whole concrete module of material code 2 (start-up): the record
// functions of the building model, the host application for the engine,
// the requests, checks and scene writers, the property pages and the
// preparation and completion of the sheet's working copy, the chapters and
// panels.
void Register_Stahlbeton();

}  // namespace kuvo
