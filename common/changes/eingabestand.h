// The change counter of the calculation's inputs: every change of what a
// calculation reads that the project file does not show (elements made or
// freed, a project read or restored by undo, the annex loaded, a data file
// read anew, special sections replaced) moves it on. The calculation notes
// the count it was made from; results are current only while the count
// stands (distribution/ergebnisstand.h, Ergebnisse_aktuell).
#pragma once

#include <cstdint>
#include <string>

namespace kuvo {

// The present count; it only grows.
uint64_t Eingaben_Stand();
// An input changed: the results of earlier calculations are no longer current.
void Eingaben_geaendert();

// Inputs that a module keeps outside the project file (special sections,
// side files of the checks) enter the calculation's fingerprint through a
// writer of their present state, given once at start-up.
using Eingaben_Beitrag = void (*)(std::string& out);
void Add_Eingaben_Beitrag(Eingaben_Beitrag beitrag);
// Every writer's state, appended to out.
void Write_Eingaben_Beitraege(std::string& out);

}  // namespace kuvo
