// Stand-ins for operations of modules that are not part of the program yet
// (see shell/neighbours.h). Each is a weak definition: the module that brings
// the real operation replaces it at link time. A stand-in never invents a
// result: a missing page or sheet says that it is missing.
#include "shell/neighbours.h"

#include <string>

#include "common/viewarea.h"
#include "distribution/calc.h"
#include "host/velkwin.h"
#include "shell/mainsheet.h"
#include "shell/objekt.h"

#define KUVO_STAND_IN __attribute__((weak))

namespace kuvo {
namespace {

// A short note in a view area: a bold title and the lines below it.
void Add_Note(int area, int y, const char* title, std::initializer_list<const char*> lines) {
  if (area < 0) return;
  Add_Text_to_Area(area, 20, y, title, 0x1000 | kFontBold, Nearest_Color_Index_(0, 0, 0), 0);
  for (const char* line : lines) {
    y += 18;
    Add_Text_to_Area(area, 20, y, line, 0x1000, Nearest_Color_Index_(0, 0, 0), 0);
  }
}

void Graphic_Note(const char* title, std::initializer_list<const char*> lines) {
  const int area = Get_Main_Graphic_Area();
  if (area < 0) return;
  Clear_Area_Items(area);
  Add_Note(area, 40, title, lines);
  Update_Scrollable_Area(area);
}

}  // namespace

// ---- Exchange --------------------------------------------------------------

namespace {
void Exchange_Missing(const char* what) {
  Init_Message_();
  Set_Message_Title_(what);
  Fill_Message_("Diese Austauschfunktion ist in dieser");
  Fill_Message_("Programmfassung nicht enthalten.");
  Draw_Message_();
}
}  // namespace

KUVO_STAND_IN void Edit_KWEX_Positions_Sheet() { Exchange_Missing("Deckentafelpositionen"); }
KUVO_STAND_IN int Edit_ESKO_Import_Sheet() {
  Exchange_Missing("Import aus ESKO");
  return 0;
}
KUVO_STAND_IN void Edit_ESKO_Export_Sheet() { Exchange_Missing("Export nach ESKO"); }

// ---- Thin-walled sections ----------------------------------------------------

KUVO_STAND_IN void Init_Profil_Switches() {}
KUVO_STAND_IN void Set_DWQB_Build_Switches() {}

}  // namespace kuvo
