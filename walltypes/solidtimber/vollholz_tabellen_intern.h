// The table steps shared by the result and the system tables of the solid
// timber walls (not for callers outside the module).
#pragma once

#include <cstdio>
#include <functional>
#include <string>

#include "model/vollholz_daten.h"
#include "walltypes/solidtimber/vollholz_tabellen.h"
#include "walltypes/timber/holz_tabellen.h"

namespace kuvo::vollholz_tab {

// Wall kinds (Vollholz_Daten::Wandtyp).
constexpr int kBSPH = 0;
constexpr int kBSTH = 1;

// One table: its column family, the smallest extent of each column (null:
// every column at every extent), its wall kind and its title lines.
struct VH_Tabelle {
  const Holz_Tab_Spalte* Spalten;
  const int* Ab;
  int Anzahl;
  int Wandtyp;
  const char* Titel;
  const char* Untertitel;
  const char* Titel3 = nullptr;
  const char* Titel3_2 = nullptr;
  bool Urteil = false;
  // The keys in the order of the columns, ended by -1 (null: the order of
  // the family).
  const int* Ordnung = nullptr;
};

// Fills one row: values (the object number is set, every other cell holds
// the no-value marker), texts of the text columns and the utilisation of the
// verdict; false when the wall takes no part in the table.
using Zeilen_Fuellung = std::function<bool(const Vollholz_Daten&, double*, std::string*, double*)>;

// The row counter of a wall kind in VollHolz_Tab_State.
int& Zeilenzaehler(int wandtyp);

// The protocol of a table in VollHolz_Tab_State (see Holz_Tab_Protokolle).
Holz_Tab_Protokoll& Protokoll(const Holz_Tab_Spalte* family, int keys, int platz = 0);

// The table definition at the extent.
Holz_Tab_Def Definition(const VH_Tabelle& t, int extent);

// One step of a table: head (arrays for every wall, counter 0), row (walls
// of the table's kind for which `fill` answers true; a wall whose check was
// not made, `grund` naming why, shows its number and the reason over the
// columns in place of its values), end (the table, with `untertitel` in
// place of the sub-heading when given).
void Schritt(FILE* doc, Holz_Tab_Protokoll& p, const VH_Tabelle& t, int step, int extent, int number,
             const Vollholz_Daten* rec, const Zeilen_Fuellung& fill, const char* untertitel = nullptr,
             const std::string& grund = std::string());

}  // namespace kuvo::vollholz_tab
