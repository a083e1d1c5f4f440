// Sub-record of the properties block: steel bracing or steel column (material code 3).
//
// A steel bracing is a plane frame of two posts, a beam and two crossed
// diagonals; a steel column is a single pendulum member that uses only the
// post fields. Sections are indices into the process-wide cross-section list
// of the steel module. The record's lines in the project file, its
// stiffness, weight, plan width and checks belong to the steel wall type
// (walltypes/steel), which registers its record operations at start-up.
// Without that module the building model keeps the record's text lines of
// the project file exactly as they were read (`Satztext`).
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

namespace kuvo {

// Lengths of the lists the record's kinds and grades are places in: the
// diagonal kinds, the steel grades (S235 to S460 M/ML) and the buckling
// curves a0 to d.
inline constexpr int kStahl_Diagonalarten = 4;
inline constexpr int kStahl_Gueten = 12;
inline constexpr int kStahl_Knicklinien = 5;

struct Stahl_Daten {
  // Diagonals: 0 round bar ("Rundstahl"), 1 flat bar ("Flachstahl"),
  // 2 profile of the cross-section list ("sonstige"), 3 given area ("allgemein").
  int32_t Diagonale_Art = 0;
  int32_t Stiel_Guete = 3;       // steel grade index 0..11 of the posts (or the column)
  int32_t Riegel_Guete = 3;      // of the beam
  int32_t Diagonale_Guete = 3;   // of the diagonals
  int32_t Stiel_Profil = 0;      // cross-section list index of the posts (or the column)
  int32_t Riegel_Profil = 0;     // of the beam
  int32_t Diagonale_Profil = 0;  // of a profiled diagonal (kind 2)
  double Rundstahl_d = 30.0;     // round bar diameter, mm
  double Flachstahl_h = 90.0;    // flat bar width, mm
  double Flachstahl_b = 8.0;     // flat bar thickness, mm
  double Diagonale_A = 80.0;     // area of one diagonal of kind 3, cm²
  double Hoehe = 3.2;            // height of the posts, m
  double Gamma_M = 1.1;          // γM after DIN 18800; the project file holds it where it is not 1.1
  int32_t Nachweise = 1;         // 1: the member checks run
  int32_t Nachweistyp = 1;       // 1 plastic, 2 elastic section check
  int32_t Grenz_ct = 1;          // width-to-thickness limits
  int32_t Begrenzung_Mpl = 1;    // DIN 18800-1 El. 755
  int32_t Normalspannungen = 1;  // DIN 18800-1 Gl. 33
  int32_t Schubspannungen = 1;   // Gl. 34
  int32_t Vergleichsspannungen = 1;  // Gl. 35
  int32_t Plastizierung = 1;         // locally limited plasticity allowed
  int32_t Plastizierung_El747 = 1;
  int32_t Plastizierung_El749 = 1;
  int32_t Plastizierung_El750 = 0;
  int32_t Biegeknicken = 1;        // flexural buckling of the posts or the column
  int32_t Knicklinie_Wahl = 1;     // 1 automatic curve, 2 given
  int32_t Knicklinie = 1;          // 0 a0, 1 a, 2 b, 3 c, 4 d
  int32_t Hohlprofil_Fertigung = 1;  // 1 hot finished, 2 cold formed
  double Schlankheit = 1.0;          // λ̄ of the last buckling calculation
  double Abminderungsfaktor = 1.0;   // χ (κ after DIN 18800) of the last buckling calculation

  // The record's lines as read while no steel module was registered (UTF-8,
  // each line ending with '\n'); written back unchanged in that case.
  std::string Satztext;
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

// The steel module's record operations; every entry stays null until the
// module registers them. Read_Text takes the record's lines as the project
// file holds them.
struct Stahl_Daten_Funktionen {
  void (*Write)(FILE* file, const Stahl_Daten& rec) = nullptr;
  void (*Read_Text)(const std::string& text, Stahl_Daten& rec) = nullptr;
  double (*Wanddicke)(const Stahl_Daten* rec) = nullptr;  // plan width, m
};

Stahl_Daten_Funktionen& Stahl_Record_Module();

}  // namespace kuvo
