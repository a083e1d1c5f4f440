// Admissible ranges of the number fields of the user-defined record
// (Frei_Daten): one table, used by the pages and by the project-file reader
// (a refused value keeps the element from the check; docs/input-ranges.md).
#pragma once

#include <string>

#include "common/field_range.h"
#include "model/frei_daten.h"

namespace kuvo {

struct Frei_Bereiche {
  Field_Range k, E, A, I, Querschnitt, Gewicht_Wand, Gewicht_Stuetze, Dicke, H, q, V;
};

// Loads within a bound no building reaches; the limits of the check may
// hold either sign: a limit of 0 admits no load in its direction, and the
// check names a limit of 0 or of the wrong sign as the reason when a load
// meets it (the pages show and keep what is stored).
// The sizes must be above 0 and the project file holds them with four
// decimals: their smallest value is the file's 0.0001, so that what the page
// takes is read back from the saved file as it was taken.
inline constexpr double kFrei_Kleinste_Groesse = 0.0001;
inline constexpr Frei_Bereiche kFrei_Bereiche = {
    {"Federsteifigkeit k", "MN/m", kFrei_Kleinste_Groesse, 1.0e7, false, Range_Rule::Refuse},
    {"E-Modul", "MN/m²", kFrei_Kleinste_Groesse, 1.0e6, false, Range_Rule::Refuse},
    {"Fläche A", "m²", kFrei_Kleinste_Groesse, 100.0, false, Range_Rule::Refuse},
    {"Trägheitsmoment I", "m⁴", kFrei_Kleinste_Groesse, 1.0e4, false, Range_Rule::Refuse},
    {"Querschnitt", "cm²", kFrei_Kleinste_Groesse, 1.0e6, false, Range_Rule::Refuse},
    {"Gewicht", "kN/m", 0.0, 1.0e4, false, Range_Rule::Refuse},
    {"Gewicht", "kN", 0.0, 1.0e5, false, Range_Rule::Refuse},
    {"Wanddicke", "cm", kFrei_Kleinste_Groesse, 500.0, false, Range_Rule::Refuse},
    {"Horizontalkraft H", "kN", -1.0e5, 1.0e5, false, Range_Rule::Refuse},
    {"Streckenlast q", "kN/m", -1.0e5, 1.0e5, false, Range_Rule::Refuse},
    {"Vertikalkraft V", "kN", -1.0e5, 1.0e5, false, Range_Rule::Refuse},
};

// The record checked against the table: a value outside is not taken (the
// field gets back its value of `vorher`) and the first one is answered as
// Out_Of_Range_Text gives it; empty when all lie within (`stuetze`: the
// record of a column, whose weight is in kN).
std::string Frei_Bereiche_Pruefen(Frei_Daten& r, const Frei_Daten& vorher, bool stuetze);

}  // namespace kuvo
