// The profile program "profilwahl": the choice of a rolled steel profile
// of the delivered catalogue. It takes the place of the host's older profile
// program: the steel pages start it as EXEC\PROFILE with the argument
// "TRANSFER" (docs/profilwahl.md), it shows its window "JZT - Profilmanager"
// (or runs headless on an event script, as the program does), and the
// profile chosen with "OK" is written as one line into the host's TEMP
// folder, file PROFIL; "Abbrechen" writes nothing.
#pragma once

#include <string>
#include <vector>

namespace kuvo::profilwahl {

// The window's title, by which the program that started it waits.
constexpr const char* kTitel = "JZT - Profilmanager";

// F1 names the section of the user guide (the program's data folder) that
// describes this window.
constexpr const char* kHilfe_Thema = "PROFILWAHL";
constexpr const char* kHilfe_Abschnitt = "4.9 Choosing a steel profile: Profilmanager";

// The call: the program path first, then "TRANSFER" (answer the choice in
// TEMP\PROFIL), "DEFAULT=<name>" (the profile shown first; '~' stands
// for a blank) and "DATEI=PROFIL" or "DATEI=ProfilData.bin" (the file the
// calling program's checks read; without it the catalogue while the profile
// manager is installed, else PROFIL), in any order. Answers the exit code: 0 chosen or cancelled,
// 1 the catalogue or the answer file cannot be used (a message says why), 2
// a wrong call (standard error says why).
int Run_Profilwahl(const std::vector<std::string>& args);

}  // namespace kuvo::profilwahl
