// The profiles the profile program offers: the profiles of the profile file
// that the checks of the program that started this one read (the catalogue
// ProfilData.bin when the profile manager is installed, else the older
// profile file PROFIL), in their series, in the order of their size, with
// the values the checks take, and the main values of one of them as the
// user reads them.
#pragma once

#include <string>
#include <vector>

#include "steel/profil.h"

namespace kuvo::profilwahl {

// One rolled profile of the file, its values as the checks take them
// (Get_Profil_Werte: the 35 values of the database, cm units).
struct Katalog_Profil {
  std::string name;     // primary name, the answer (e.g. "HEB200")
  std::string anzeige;  // as the list shows it, the name of the tables ("HE 200 B")
  char typ = 0;         // type letter: D I and H, U channel, L angle, R box, K tube, F flat, O round bar
  int reihe = 0;        // series number
  float v[kProfil_Werte] = {};
};

// The profiles of one series (IPE, HEA, …, equal angles, …), smallest first.
struct Profilreihe {
  int nummer = 0;
  std::string titel;  // as the family list shows it, e.g. "HEB"
  std::vector<Katalog_Profil> profile;
};

// Reads the profile file the checks read, through their reader: the whole
// file checked (Lies_Profilbestand), each profile's values as the checks
// take them (Get_Profil_Werte), in their series by series number. Empty,
// with `fehler` naming the file and what is wrong, when the file is missing,
// damaged or holds no profile: nothing of it is offered then.
std::vector<Profilreihe> Lies_Profilkatalog(Profil_Bibliothek& library, std::string& fehler);

// The series and the row of a name as the user types it: primary name or
// the name of the tables, compared by Profil_Schluessel (case, blanks,
// "HE 200 B" as "HEB 200"). False when no profile has it.
bool Finde_Profil(const std::vector<Profilreihe>& reihen, const std::string& name, int& reihe, int& zeile);

// The main values of a profile, one line each ("A        78.08 cm²"):
// dimensions, area, mass, second moments, moduli, radii of gyration,
// torsion and warping constants, as its shape has them; an angle also its
// elastic moduli about the axes parallel to the legs, its principal axes
// u and v with their radii of gyration, and a line saying from where e_y and
// e_z are measured (a channel: e_y).
std::vector<std::string> Werte_Zeilen(const Katalog_Profil& p);

}  // namespace kuvo::profilwahl
