// Pages of the wind tab of the loads screen. Each fills the given view area
// (the shell passes its main graphic area) and rebuilds it from scratch.
#pragma once

#include "loads/wind_data.h"

namespace kuvo {

// The pages edit the project's wind record `w` in place (their fields are
// bound to it); the building values `g` and the annex tables come from the
// caller.

// Page of a wind direction 1..4: computes the direction into `w` and shows
// its rows (the method choice and a user-defined R and M edit `w`).
void Fill_Wind_Richtung_Page(int area, int direction, Wind_Daten& w, const Wind_Gebaeude& g,
                             const Wind_Anhang& anhang);
void Draw_Wind_Richtung_Page(int area, Wind_Daten& w, const Wind_Richtung_Ergebnis& r);
// Blocks of the direction page; y is the running vertical position.
void Draw_Wind_Waende_Block(int area, int& y, const Wind_Waende_Ergebnis& r, int design_code);
void Draw_Wind_Dach_Block(int area, int& y, const Wind_Dach_Ergebnis& r, int design_code);
void Draw_Wind_Gesamtkraft_Block(int area, int& y, const Wind_Gesamtkraft_Ergebnis& r,
                                 int design_code, int dachform);

// Wind basics page: direction switches and the velocity pressure input.
void Fill_Wind_Page(int area, Wind_Daten& w, const Wind_Gebaeude& g);
// Draws the sketch of the roughness profile `profil` at (x1, y1).
void Draw_Wind_Profil_Skizze(int x1, int y1, int profil);
// Modal curve dialog of the user-defined profile.
void Edit_Wind_Profil(const Wind_Daten& w);
// The shell's Start_ZIMP, called when the page's click area was used.
using Wind_Start_Zonenprogramm = void (*)();
void Set_Wind_Start_Zonenprogramm(Wind_Start_Zonenprogramm fn);

// Eccentricity page: the alternative wind load cases on the plan.
// Computes the active directions into `w` first.
void Fill_Wind_Ausmitten_Page(int area, Wind_Daten& w, const Wind_Gebaeude& g,
                              const Wind_Anhang& anhang);
void Add_Wind_Pfeil_to_Area(int area, int along, int sense, int x, int y, int moment,
                            int centric);
void Add_Masszahl_to_Area(int area, int x, int y, double value);

}  // namespace kuvo
