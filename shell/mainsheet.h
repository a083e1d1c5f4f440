// The main sheet: one pass of the main loop builds a frameless sheet over
// the whole window with a register of five tabs ("Gebäudemodell",
// "Wandscheiben", results of the load distribution, load structure, extreme
// loads and checks), five buttons down the right of the head line and three
// scrollable view areas (left list, top area, graphic area), waits for its
// events and dispatches them.
#pragma once

#include "common/widgets/mainareas.h"

namespace kuvo {

// Events of the main sheet.
enum Main_Event : int {
  MAIN_EV_REBUILD = 0,
  MAIN_EV_SPEICHERN = 1,
  MAIN_EV_DRUCKEN = 2,
  MAIN_EV_HILFE = 3,
  MAIN_EV_ENDE = 4,
  MAIN_EV_IMPORT_EXPORT = 5,
  MAIN_EV_LEFT_LIST = 101,
  MAIN_EV_GRAPHIC = 102,
  MAIN_EV_TOP = 103,
  MAIN_EV_TAB_1 = 10001,  // to 10005
};

// One pass: answers when the user ended ("Ende") or the sheet must be built
// anew (Is_Main_Rebuild_Pending()).
void Run_Main_Sheet();
// The left list for a tab: 1 building model, 2 walls, 3 results, 4 loads,
// 5 extremes; any other value does nothing.
void Fill_Main_Tab(int area, int tab);
// Prepares the graphic area for a tab (wall plan, load-structure graphic or
// the plain area). The pages reach it as Draw_Tab_Graphic (common/widgets/mainareas.h).
void Draw_Main_Tab_Graphic(int tab);
// Hands the main sheet's areas and Draw_Main_Tab_Graphic to the pages of the
// modules (common/widgets/mainareas.h).
void Connect_Main_Sheet();

// Host callbacks.
int Main_Size_Fct(int width, int height);  // answers 0
int Main_Close_Fct();                      // 0x8000 may close, else 0
// "Soll die Bearbeitung wirklich / ohne Speicherung des aktuellen /
// Zustandes abgebrochen werden?"
bool Ask_Abort_Without_Saving();

// State of the main sheet read by the pages.
int Get_Current_Tab();
void Set_Current_Tab(int tab);
int Get_Last_Dispatched_Tab();  // 0 before the first dispatch of a pass
bool Is_Main_Rebuild_Pending();
void Clear_Main_Rebuild();
int Get_Graphic_Area_State();   // 0 plain, 1 wall plan, 2 load-structure graphic
void Get_Graphic_Area_Rect(int* x, int* y, int* w, int* h);
// The help topic of the shown page (tab 1 and 2 by their page, tab 4 by the
// loads tab).
void Show_Main_Help();

}  // namespace kuvo
