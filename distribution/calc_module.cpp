// The registration of the calculation with the floors below it (see
// distribution/calc_module.h): every hook it sets, in one place.
#include "distribution/calc_module.h"

#include "distribution/calc.h"
#include "distribution/chapter_results.h"
#include "distribution/ergebnisstand.h"
#include "distribution/extremes.h"
#include "distribution/vloadsum.h"
#include "document/document.h"
#include "loads/actions_tab.h"
#include "loads/actions.h"
#include "loads/lastschema.h"
#include "loads/storey_tables.h"
#include "model/project_settings.h"
#include "walltypes/requests.h"

namespace kuvo {

void Register_Calculation_Module() {
  // The storey tables take the imperfection loads from the design sums of
  // the vertical loads (the earthquake masses read the characteristic sums).
  Storey_Load_Hooks& sh = Get_Storey_Load_Hooks();
  if (sh.vload_sum_design == nullptr)
    sh.vload_sum_design = [](int row, double* V, double* xg, double* yg) {
      if (row < 0 || row >= 6) return false;
      const auto& r = VLoad_Sum_Design()[static_cast<std::size_t>(row)];
      if (V) *V = r[0];
      if (xg) *xg = r[1];
      if (yg) *yg = r[2];
      return true;
    };
  // The slab chapter takes its moments about the centre S that the elastic
  // splitting sets on every run.
  Set_Lastschema_Reference_Point_Fct([](double* xc, double* yc) {
    const Splitting_Kennwerte& k = Get_Calc_Ergebnisse().kennwerte;
    if (xc) *xc = k.xS;
    if (yc) *yc = k.yS;
  });
  Set_Loads_Tab_Calc_Error(&Get_Calc_Error_Code, [] { Draw_Calc_Error(); });
  Set_Loads_Tab_Results_Current(&Ergebnisse_aktuell);
  Document_Chapter_Writers& w = Document_Chapters();
  w.print_total_vloads = &Print_Total_VLoads;
  Register_Result_Chapters();
  w.calc_error_code = &Get_Calc_Error_Code;
  w.design_code = &Get_Design_Code;
  w.count_objects_of_material = &Count_Objects_of_Material;
  // Dead weights of the automatic vertical loads, asked of the element's
  // material module (solid-timber columns as timber columns).
  VLoad_Hooks& v = Get_VLoad_Hooks();
  for (size_t m = 0; m < 6; ++m) {
    if (v.wall_weight[m] == nullptr)
      v.wall_weight[m] = [](const Objekt& o, double L, double h) {
        double g = 0.0;
        Request_Eigengewicht(o, L, h, g);
        return g;
      };
    if (v.column_weight[m] == nullptr)
      v.column_weight[m] = [](const Objekt& o, double h) {
        double g = 0.0;
        Request_Eigengewicht(o, 0.0, h, g);
        return g;
      };
  }
}

}  // namespace kuvo
