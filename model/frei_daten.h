// The record of a user-defined wall or pendulum column (material code 4,
// "frei") as the building model keeps it: its defaults, its thickness and
// its three lines in the project file. The element's stiffness, checks,
// pages and tables are the wall type's (walltypes/userdef).
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

namespace kuvo {

// All values are design values; positive vertical values act downwards.
struct Frei_Daten {
  int32_t Nachweis = 1;        // 1: the design check runs ("Nachweis führen")
  double k = 1000.0;           // horizontal spring stiffness of the wall, MN/m
  double E = 1000.0;           // modulus of wall or column, MN/m²
  double A = 0.6;              // section area of the wall, m²
  double I = 0.1333;           // moment of inertia of the wall, m⁴
  double Querschnitt = 900.0;  // section area of the column, cm²
  double Gewicht = 4.0;        // dead weight, kN/m (wall) or kN (column)
  double H_max_d = 60.0;       // kN
  double H_min_d = -60.0;      // kN
  double qa_max_d = 100.0;     // kN/m
  double qa_min_d = -100.0;    // kN/m
  double qe_max_d = 100.0;     // kN/m
  double qe_min_d = -100.0;    // kN/m
  double V_max_d = 200.0;      // kN
  double V_min_d = -200.0;     // kN
  double Dicke = 20.0;         // wall thickness, cm
  // What made the record unusable when it was read (a value that is not a
  // finite number or lies outside its field's range; the field kept its
  // value): the element is then not calculated. Empty for a sound record.
  std::string Lesefehler;
  // The record's lines as read when the reader refused them (Lesefehler): a
  // save writes them back unchanged, so that the next start refuses the same
  // value instead of calculating with values nobody entered. Cleared when
  // the element's sheet is confirmed.
  std::string Verweigerter_Satz;
};

void Init_Frei_Defaults(Frei_Daten& rec);

// Wall thickness in m (the record holds cm); 0 for null.
double Get_Frei_Wanddicke(const Frei_Daten* rec);

// Dead weight as entered: kN/m for a wall, kN for a column; 0 for null.
double Get_Frei_Wand_Eigengewicht(const Frei_Daten* rec, double length_m, double storey_height_m);
double Get_Frei_Stuetze_Eigengewicht(const Frei_Daten* rec, double storey_height_m);

// Project-file record (three lines). Read answers false when the record is
// incomplete; fields not read keep their values. A value that is not a
// finite number within its field's range is not taken and noted in
// `Lesefehler` (so is a missing one).
void Write_Frei_Daten(FILE* fp, const Frei_Daten& rec);
bool Read_Frei_Daten(FILE* fp, Frei_Daten& rec);

}  // namespace kuvo
