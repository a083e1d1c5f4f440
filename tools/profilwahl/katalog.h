// The profiles the profile program offers: the records of the profile
// catalogue (ProfilData.bin of the host's DATA folder) in their series, in
// the order of their size, and the main values of one of them as the user
// reads them.
#pragma once

#include <string>
#include <vector>

#include "steel/profil.h"

namespace kuvo::profilwahl {

// One rolled profile of the catalogue, its values as read (cm units: c12
// and c13 already in cm).
struct Katalog_Profil {
  std::string name;     // primary name, the answer (e.g. "HEB200")
  std::string anzeige;  // as the list shows it: the second name where there is one ("HE 200 B")
  char typ = 0;         // type letter: D I and H, U channel, L angle, R box, K tube, F flat, O round bar
  int reihe = 0;        // series number
  float c[kProfilData_Werte] = {};
};

// The profiles of one series (IPE, HEA, …, equal angles, …), smallest first.
struct Profilreihe {
  int nummer = 0;
  std::string titel;  // as the family list shows it, e.g. "HEB"
  std::vector<Katalog_Profil> profile;
};

// Reads the catalogue and keeps the profiles that the steel module of the
// program that started this one can take back (the catalogue when the
// profile manager is installed, else the older profile file PROFIL:
// Get_Profil answers them), in their series by series number. Empty, with
// `fehler` naming the file and what is wrong, when there is none.
std::vector<Profilreihe> Lies_Profilkatalog(Profil_Bibliothek& library, std::string& fehler);

// The series and the row of a name as the user types it: primary or second
// name, without regard to case and blanks ("heb 200", "HE 200 B"). False
// when no profile has it.
bool Finde_Profil(const std::vector<Profilreihe>& reihen, const std::string& name, int& reihe, int& zeile);

// The main values of a profile, one line each ("A        78.08 cm²"):
// dimensions, area, mass, second moments, moduli, radii of gyration,
// torsion and warping constants, as its shape has them.
std::vector<std::string> Werte_Zeilen(const Katalog_Profil& p);

}  // namespace kuvo::profilwahl
