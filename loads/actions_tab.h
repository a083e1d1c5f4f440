// Main tab 4 (load structure): left panel, structure page and load-case
// page. Fill_Loads_Tab, Is_Laststruktur_Page and Show_Loads_Help are
// declared in shell/neighbours.h.
#pragma once

#include "loads/actions.h"

namespace kuvo {

// Item drawing callback: the tree picture whose number user_data points to.
void Draw_Load_Button(int x1, int y1, int x2, int y2, void* user_data);
// Colours the category rows 1 … 5, 7 … 9, 11, 12 (RGB 255, 89, 89 packed
// 0xFF5959 for the restraint type 3, black otherwise).
void Colour_Kategorie_Rows(Choice_List& list, int type);
void Redraw_Loads_Page();
void Fill_Laststruktur_Page(int area);
void Fill_Lasten_Page(int area);
// Clears the tree selection (the rebuild of the load structure replaces
// the generated records).
void Clear_Loads_Tab_Selection();
// Selection of the tree (a load case selects its action too) and a pending
// button event of the structure page, as a click would leave them.
void Set_Loads_Tab_Selection(Einwirkung* einwirkung, Lastfall* lastfall);
void Set_Laststruktur_Event(int event);
// The load case selected on the page "Lasten" (null when none).
Lastfall* Get_Lasten_Selection();
// The sheet of the automatic vertical loads of the load case selected on
// the page "Lasten", and its items in a view area (answers the button
// pressed: 1 confirm, 2 cancel, else 0).
void Edit_Lastfall_Automatik();
int Fill_AutoVLoads_Area(int area, int permanent, Lastfall_Automatik* record);

}  // namespace kuvo
