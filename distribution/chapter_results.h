// Result chapters of the output document written from the last calculation:
// load distribution, support forces, extreme loads and deformations and the
// non-sway check. The document frame calls them only while the calculation
// error code is 0.
#pragma once

#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "distribution/extremes.h"

namespace kuvo {

struct Splitting_Kennwerte;

// "Ergebnis der Lastverteilung": assumptions, S and M, the unit deformations
// of the slab and the loads of walls and columns under the six unit loads.
// S, M and F from the splitting's values k.
void Print_Load_Distribution(FILE* doc, const Splitting_Kennwerte& k);

// Scaling of the compliance matrix for printing, as the info panel of the
// load-distribution tab scales it: m the largest magnitude of the entries;
// s = 10^n the smallest power with m·s ≥ 1 (n = 0 when m ≥ 1 or m = 0); the
// printed values F·s times 10^exponent (exponent = 3 − n) are mm per kN
// and per mille per kNm.
struct Compliance_Print_Scaling {
  double s = 1.0;
  int exponent = 3;
};
Compliance_Print_Scaling Scale_Compliance_for_Print(const std::array<std::array<double, 6>, 6>& F);

// One cell of the unit-deformation table: " %9.4f", or "    0     " when the
// value prints as zero.
std::string Format_Compliance_Cell(double value);

// "Auflagerkräfte der Wände": characteristic per action and design values
// of the persistent/transient, accidental and earthquake situations.
void Print_LagerValues(FILE* doc);

// "extremale Lasten der Einwirkungen", "extremale Nachweislasten" and
// "extremale Plattenverformungen".
void Print_Extremes_of_Einwirk(FILE* doc);
void Print_Extremes(FILE* doc);
void Print_Deformations(FILE* doc);

// A load-case text as a table cell: "   ╬D", then the terms after the text's
// head line without blanks, parentheses and unit factors "1.00 * ", the
// load-case numbers "[n]" in bold.
std::string Format_LoadCase_Text(const std::string& text);

// "Nachweis der Unverschieblichkeit" (non-sway check, lability numbers),
// the bending stiffnesses from the splitting's values kw.
void Print_LabilityValues(FILE* doc, const Splitting_Kennwerte& kw);

// "materialabhängige Nachweisergebnisse": the protocol tables of the
// material printers and the summary of the utilisations.
void Print_NachweisResults(FILE* doc);

// Hooks the chapters of this file into the document frame.
void Register_Result_Chapters();

}  // namespace kuvo
