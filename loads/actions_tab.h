// Main tab 4 (load structure): left panel, structure page and load-case
// page.
#pragma once

#include "loads/actions.h"

namespace kuvo {

// The left list of tab 4 in `area`; the tab keeps the splitting's values of
// the calculation run before it is shown for the resultants of its pages.
// area < 0 fills the tab's own area again.
void Fill_Loads_Tab(int area, const Splitting_Kennwerte& kennwerte);
// 1 while the structure page (the load-structure graphic) is shown.
int Is_Laststruktur_Page();
void Show_Loads_Help();
// The calculation's error code and its explanation, handed over by the load
// distribution when it registers: the load-case page shows the explanation
// instead of the loads of a failed calculation.
void Set_Loads_Tab_Calc_Error(int (*error_code)(), void (*draw_error)());
// Whether the results of the last calculation stand for the inputs as they
// now stand, handed over the same way: then the automatic imperfection and
// earthquake loads are those of the inputs already, and their update has
// nothing to compute. Without it they are always computed.
void Set_Loads_Tab_Results_Current(bool (*results_current)());

// Button pictures of "Load-Buttons.bmp": the top row of the four cells
// (inactive, normal, mouse over, pressed) side by side, each cell as wide
// and high as its button; the captions are part of the pictures
// (tools/make_loads_bitmaps.py). The tree pictures of Draw_Load_Button stand
// at x = 201 and 248 above row 360; rows 255 … 366, 469, 570 and 603 hold
// small pictures of the result pages.
enum Load_Button_Row : int {
  LB_NEUE_EINWIRKUNG = 367,      // 170 × 24 "neue Einwirkung erzeugen"
  LB_NEUER_LASTFALL = 391,       // 170 × 24 "neuen Lastfall erzeugen"
  LB_LOESCHEN = 415,             // 170 × 24 "löschen"
  LB_NACH_UNTEN = 439,           // 150 × 30 "im Baumfenster nach\nunten verschieben"
  LB_NACH_OBEN = 484,            // 150 × 30 "im Baumfenster nach\noben verschieben"
  LB_ABBRECHEN = 514,            // 130 × 36 "abbrechen"
  LB_BESTAETIGEN = 630,          // 130 × 36 "bestätigen\nund anwenden"
  LB_AUTOMATIK_AN = 666,         // 160 × 24 "Automatik aktivieren"
  LB_AUTOMATIK_AUS = 690,        // 160 × 24 "Automatik deaktivieren"
  LB_BEARBEITEN = 714,           // 160 × 24 "bearbeiten"
  LB_IMPERFEKTION_AKTUELL = 738, // 160 × 34 "Imperfektionslasten\naktualisieren"
  LB_ERDBEBEN_AKTUELL = 772,     // 160 × 34 "Erdbebenlasten\naktualisieren"
  LB_WANN_AKTUALISIEREN = 806,   // 160 × 34 "Wann sollte\naktualisiert werden?"
  LB_FUNKTIONSVERLAUF = 840,     // 180 × 24 "Funktionsverlauf ansehen" (wind profile)
  LB_HILFE = 864,                // 180 × 24 "Hilfe" (wind profile)
};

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
// A pending button event of the tab's left panel, as a click would leave it
// (1 automatic on/off, 2 edit the automatic loads, 3 update the automatic
// imperfection or earthquake loads, 4 when to update).
void Set_Loads_Panel_Event(int event);
// The sheet of the automatic vertical loads of the load case selected on
// the page "Lasten", and its items in a view area (answers the button
// pressed: 1 confirm, 2 cancel, else 0). A confirmed sheet recomputes the
// load case with the splitting's values k.
void Edit_Lastfall_Automatik(const Splitting_Kennwerte& k);
int Fill_AutoVLoads_Area(int area, int permanent, Lastfall_Automatik* record);

}  // namespace kuvo
