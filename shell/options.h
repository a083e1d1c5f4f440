// The print menu "Drucklisten" of the main sheet, the options sheet
// "Optionen zur Systemdruckliste" and the sheet of named print-option sets
// "Druckoptionen speichern und laden". The switches themselves and their
// files are in shell/printprops.h.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "document/printprops.h"

namespace kuvo {

// walls_shown: the walls tab is shown (the plan's call-always function is
// switched off while the menu is open).
void Print_Menu(int walls_shown);
// The action of the menu's events 2 "im Viewer einsehen" and 3 "auf Drucker
// ausgeben": calculation unless tab 5 is shown, the document (also after a
// failed calculation, then without the result chapters), viewer or printer.
void Run_Print_Event(int event);

void Edit_Print_Options();
// Answers 1 when a set was loaded into words.
int Edit_Druckoptionen_Sets(std::array<int, DRUCKOPTIONEN_WORTE>& words);

// One line of the options list: the switch (0 for a text line, -1 the
// earth-pressure protocol, -76 the detail-level choice), its indent level
// and whether it is written in grey.
struct Druckoption_Zeile {
  int no;
  int level;
  std::string text;
  bool grey;
};
// The lines of chapter ch (a chapter switch) as the options sheet lists
// them with the present switches: the chapter itself, then (only while it
// is on) its items; bracket texts are lines with no 0.
std::vector<Druckoption_Zeile> Druckoption_Kapitel_Zeilen(int ch);
// Chapters in the order of their comments 1 to 15.
const std::array<int, 15>& Druckoption_Kapitel();

}  // namespace kuvo
