// Property pages of steel bracings and steel columns and the choice of
// cross-sections for them. Each page function clears the view area, adds
// items bound to the record's fields and updates the area; the sheet builds
// the page anew after every edit.
#pragma once

#include "common/widgets/viewarea.h"
#include "model/objekt.h"
#include "model/stahl_daten.h"
#include "steel/profilmanager.h"

namespace kuvo {

void Fill_Stahlstuetze_Material_Page(int area, Stahl_Daten& rec);
void Fill_Stahlverband_Material_Page(int area, Stahl_Daten& rec);
void Fill_Stahlstuetze_Nachweis_Page(int area, Stahl_Daten& rec);
void Fill_Stahlverband_Nachweis_Page(int area, Stahl_Daten& rec);
// The pages of an element by its column flag (the form of the property
// sheet's page registry).
void Fill_Stahl_Material_Page(int area, Objekt_Eigenschaften& e);
void Fill_Stahl_Nachweis_Page(int area, Objekt_Eigenschaften& e);
// The pending button code of a material page (kind 0 bracing, 1 column) as
// a click sets it; the next build of the page consumes it.
void Set_Stahl_Page_Button(int kind, int code);

// Runs the profile manager of the asking dialog with the current entry
// preselected; answers the index of the chosen standard profile (an entry of
// that name is reused), or the current index when nothing was chosen, the
// profile is unknown or the list is full.
int Select_QList_Profil(int current, Profilmanager_Dialog& manager);
// (colour, name) per list entry for a choice: black for standard profiles,
// green for imported sections; rebuilt on each call.
const Choice_Entry* Get_QList_StringList(int* count);
// Describing lines of an entry (type, A; with lines > 1 also Im and In).
void Add_QList_Beschreibung(int area, int index, int x, int y, int lines);

}  // namespace kuvo
