// Result panels of the timber frame wall and the timber column on the
// result tab: the utilisation of each examined check as a bar, the minimum
// support forces of a wall, or the error text of a failed check.
#pragma once

#include <string>
#include <vector>

#include "model/holz_daten.h"
#include "walltypes/timber/holz_result.h"

namespace kuvo {

// One row of a panel: label, offset below the panel top (pixels) and the
// utilisation drawn as a bar.
struct Holz_Panel_Zeile {
  std::string Text;
  int dy = 0;
  double eta = 0;
};

// Rows of the examined checks (a utilisation not above −0.5 is not shown and
// the rows below move up), from 70 pixels below the top, 20 apart.
std::vector<Holz_Panel_Zeile> Get_Holztafel_Panel_Zeilen(const Holztafel_Result& r);
std::vector<Holz_Panel_Zeile> Get_Holzstuetze_Panel_Zeilen(const Holz_Daten& d, const Holzstuetze_Result& r);
// The support-force line of a wall ("min A,links = ..."); forces never
// computed (above 1e99) are shown as 0.000.
std::string Get_Holztafel_Ankertext(const Holztafel_Result& r);
// A support-force line as the panel shows it: whole where it is at most
// `breite` pixels wide (widths by `width`, the host's text extent in the
// panel's font), else its two forces on two rows ("min A,links = … kN," and
// "min A,rechts = … kN"), so that it stays inside the panel and off the
// next card.
std::vector<std::string> Ankertext_Zeilen(const std::string& text, int breite, int (*width)(const char*));

// The text below "Fehler!" of a wall or column without valid result: the
// error's text, or "nicht nachgewiesen: " with the reasons of the checks
// that lack a resistance; empty for a valid result.
std::string Get_Holz_Panel_Fehlertext(const Objekt_Result& r);

// Draw the panels at (x, y) with the host's raster calls; nothing without
// record or result. The error text is wrapped into view area 0.
void Draw_Holztafel_Panel(int x, int y, const Holz_Daten* d, const Holztafel_Result* r);
void Draw_Holzstuetze_Panel(int x, int y, const Holz_Daten* d, const Holzstuetze_Result* r);

}  // namespace kuvo
