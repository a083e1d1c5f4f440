#include "shell/modules.h"

#include "host/velkwin.h"

namespace kuvo {
namespace {

// Process state: set at start-up, the exchange modules this build holds.
Shell_Modules g_modules;

// The exchange function of a sibling program that this build does not hold.
void Exchange_Missing(const char* what) {
  Init_Message_();
  Set_Message_Title_(what);
  Fill_Message_("Diese Austauschfunktion ist in dieser");
  Fill_Message_("Programmfassung nicht enthalten.");
  Draw_Message_();
}

}  // namespace

Shell_Modules& Get_Shell_Modules() { return g_modules; }

void Edit_KWEX_Positions_Sheet() {
  if (g_modules.Edit_KWEX_Positions_Sheet != nullptr)
    g_modules.Edit_KWEX_Positions_Sheet();
  else
    Exchange_Missing("Deckentafelpositionen");
}

int Edit_ESKO_Import_Sheet() {
  if (g_modules.Edit_ESKO_Import_Sheet != nullptr) return g_modules.Edit_ESKO_Import_Sheet();
  Exchange_Missing("Import aus ESKO");
  return 0;
}

void Edit_ESKO_Export_Sheet() {
  if (g_modules.Edit_ESKO_Export_Sheet != nullptr)
    g_modules.Edit_ESKO_Export_Sheet();
  else
    Exchange_Missing("Export nach ESKO");
}

void Init_Profil_Switches() {
  if (g_modules.Init_Profil_Switches != nullptr) g_modules.Init_Profil_Switches();
}

void Set_DWQB_Build_Switches() {
  if (g_modules.Set_DWQB_Build_Switches != nullptr) g_modules.Set_DWQB_Build_Switches();
}

}  // namespace kuvo
