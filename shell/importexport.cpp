#include "shell/importexport.h"

#include <unistd.h>

#include "common/files/kfile.h"
#include "common/widgets/viewarea.h"
#include "host/velkwin.h"
#include "shell/mainsheet.h"
#include "distribution/calc.h"
#include "distribution/ergebnisstand.h"
#include "distribution/pages.h"
#include "distribution/splitopts.h"
#include "distribution/tab3.h"
#include "exchange/esko_export.h"
#include "exchange/esko_import.h"
#include "loads/actions_tab.h"
#include "loads/eq_auto.h"
#include "loads/lastschema.h"
#include "loads/storey_tables.h"
#include "shell/modules.h"
#include "shell/wallsheet.h"
#include "shell/walltable.h"

namespace kuvo {
namespace {

// Picture buttons of "XIO-Buts.bmp": three cells of 90 x 60 pixels per
// button row (four states side by side).
constexpr int kXIO_W = 90, kXIO_H = 60;

// The calculation before the functions that need results, when they are not
// current; the messages of the calculation as on the print menu.
bool Results_Ready() {
  Rechne_wenn_noetig(Get_Last_Dispatched_Tab() != 5 ? Meldungen_der_Rechnung::wiederholen
                                                    : Meldungen_der_Rechnung::nicht_wiederholen);
  if (Get_Calc_Error_Code() == 0) return true;
  Draw_Calc_Error();
  return false;
}

}  // namespace

void Register_ESKO_Exchange() {
  Get_Shell_Modules().Edit_ESKO_Export_Sheet = &exchange::Edit_ESKO_Export_Sheet;
  Get_Shell_Modules().Edit_ESKO_Import_Sheet = &exchange::Edit_ESKO_Import_Sheet;
  // The import's wall and column templates are edited on the shell's sheet.
  Set_ESKO_Properties_Editor(&Edit_Object_Properties);
}

int Run_Import_Export_Event(int event) {
  switch (event) {
    case 1:
      if (Results_Ready()) Edit_KWEX_Positions_Sheet();
      return 0;
    case 2: return Edit_ESKO_Import_Sheet() != 0 ? 1 : 0;
    case 3:
      if (Results_Ready()) Edit_ESKO_Export_Sheet();
      return 0;
    default: return 0;
  }
}

int Edit_Import_Export() {
  const int W = _NPIXEL_X;
  const int sw = 3 * kXIO_W + 60, sh = kXIO_H + 110;
  int x1 = W - 210 - sw, y1 = 40, x2 = x1 + sw - 1, y2 = y1 + sh - 1;
  Check_Prop_Sheet_Frames_(&x1, &y1, &x2, &y2);
  Define_Prop_Sheet_(x1, y1, x2, y2, 1, 0, "Import/Export", 0);
  Set_Prop_Sheet_Help_Topic_("IMPORTEXPORT");  // F1: the guide's section on import and export
  const int area = Create_Scrollable_Area(x1 + 10, y1 + 30, x2 - 10, y2 - 10, 0, 0);
  const int escape = Add_Escape_Area_to_PS_(x1 + 10, y1 + 30, x2 - 10, y2 - 10, 20);
  Set_Escape_Area_to_MouseMoveEvent_(escape, 1);
  int pressed = 0;
  const int transparent = Nearest_RGB_Color_(192, 192, 192);
  const int black = Nearest_Color_Index_(0, 0, 0);
  Set_Area_Background(area, Nearest_RGB_Color_(255, 251, 240));
  static const char* const kComments[3] = {"Positionen der Deckentafeln (KWEX)",
                                           "Import von Wänden und Lastschemata aus ESKO",
                                           "Export der Auflagerkräfte nach ESKO"};
  static const char* const kLabels[3] = {"Deckentafeln", "Import ESKO", "Export ESKO"};
  for (int i = 0; i < 3; ++i) {
    const int x = 10 + i * (kXIO_W + 10);
    Add_Button_to_Area(area, x, 10, kXIO_W, kXIO_H, "XIO-Buts.bmp", i * kXIO_H, transparent, 0,
                       kComments[i], i + 1, &pressed, nullptr);
    Add_Text_to_Area(area, x + 4, kXIO_H + 30, kLabels[i], 0x1001, black, 0);
  }
  Update_Scrollable_Area(area);
  // The menu has no button to confirm: Enter closes it as Esc does.
  Set_Windows_Close_Button_(11);
  Activate_Prop_Sheet_();
  int event = 0;
  while (event == 0) {
    const int e = Edit_Prop_Sheet_();
    if (e == 11) {
      event = 11;
    } else if (e == 20) {
      Edit_Scrollable_Area(area);
      if (pressed != 0) event = pressed;
    }
  }
  Release_Scrollable_Area(area);
  Undefine_Prop_Sheet_();
  return Run_Import_Export_Event(event);
}

}  // namespace kuvo
