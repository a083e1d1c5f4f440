// The result panels of the timber frame walls and timber columns on the
// result tab: adapters from the panel data of the tab to the panels of the
// timber wall type.
#include "distribution/holz_panels.h"

#include "distribution/pages.h"
#include "distribution/results.h"
#include "model/objekt.h"
#include "walltypes/timber/holz_panel.h"

namespace kuvo {
namespace {

void Holztafel_Panel(int x1, int y1, int, int, void* user_data) {
  const auto* p = static_cast<const Result_Panel_Daten*>(user_data);
  if (p == nullptr) return;
  Draw_Holztafel_Panel(x1, y1, static_cast<const Holz_Daten*>(p->Daten),
                       dynamic_cast<const Holztafel_Result*>(p->Result));
}

void Holzstuetze_Panel(int x1, int y1, int, int, void* user_data) {
  const auto* p = static_cast<const Result_Panel_Daten*>(user_data);
  if (p == nullptr) return;
  Draw_Holzstuetze_Panel(x1, y1, static_cast<const Holz_Daten*>(p->Daten),
                         dynamic_cast<const Holzstuetze_Result*>(p->Result));
}

}  // namespace

void Register_Holz_Result_Panels() {
  Result_Panel_Functions()[MAT_HOLZ][0] = &Holztafel_Panel;
  Result_Panel_Functions()[MAT_HOLZ][1] = &Holzstuetze_Panel;
}

}  // namespace kuvo
