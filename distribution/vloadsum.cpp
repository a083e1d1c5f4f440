#include "distribution/vloadsum.h"

#include "common/cformat.h"
#include "distribution/calc.h"
#include "distribution/chapter_results.h"
#include "distribution/extremes.h"
#include "common/viewarea.h"
#include "host/velkwin.h"
#include "document/doc_table.h"
#include "document/document.h"
#include "common/mainareas.h"
#include "model/history.h"
#include "document/printprops.h"
#include "walltypes/requests.h"
#include "loads/actions.h"
#include "loads/actions_tab.h"
#include "loads/lastschema.h"
#include "loads/storey_tables.h"

namespace kuvo {

void Print_Total_VLoads_Table(FILE* doc) {
  // Combination, then per kind of value (characteristic, design) the sum of
  // the vertical loads in kN and t and the centre of mass xg, yg.
  using doc::Align;
  // The labels carry their own blanks (14 places); the units stand one place
  // left of the numbers' last digit.
  doc::Table t(doc, {{14, Align::Left, "%s", "", "      -"},
                     {9, Align::Right, "%.0f", "", "kN "},
                     {11, Align::Right, " %.1f", "", "t  "},
                     {9, Align::Right, "  %.2f", "", "m  "},
                     {9, Align::Right, "  %.2f", "", "m  "},
                     {10, Align::Right, " %.0f", "", "kN "},
                     {11, Align::Right, " %.1f", "", "t  "},
                     {9, Align::Right, "  %.2f", "", "m  "},
                     {9, Align::Right, "  %.2f", "", "m  "}});
  t.Begin({0, 1, 5},
          {"in Höhe der Kopfplatte des nachzuweisenden Geschosses", "",
           "Erläuterungen: Zeile \"ständig\": nur aus Einwirkung vom Typ \"ständige Lasten\". Zeile \"maximal\": "
           "Einwirkungen vom Typ veränderliche Lasten werden",
           "voll angesetzt (©╬\\i╬r = 1). Alle anderen Zeilen nach DIN 1055-100 bzw. Eurocode. xg und yg "
           "beschreiben die Lage des Massenschwerpunktes. Die Ermittlung",
           "erfolgt aus allen Einwirkungen außer Zwang, Vorspannung, Sonderlasten und Erdbeben. Darüber hinaus "
           "werden bei den veränderlichen Lasten die",
           "Kategorien Windlasten, Temperaturlasten und Baugrundsetzungen ignoriert."});
  t.Layout(2, 1, 2);
  t.Rules("13.5 52.5", false);
  // The group line and the heading line span columns ("- ▓V -" over kN and t).
  t.Heading_Line("                       charakteristische Werte                   Bemessungswerte");
  t.Heading_Line("Kombination           - ▓V -          xg       yg            - ▓V -          xg       yg");
  t.Headings();
  static const char* const kLabels[5] = {" ständig      ", " quasiständig ", " häufig       ", " selten       ",
                                         " maximal      "};
  for (int r = 0; r < 5; ++r) {
    const auto& c = VLoad_Sum_Char()[static_cast<size_t>(r)];
    const auto& d = VLoad_Sum_Design()[static_cast<size_t>(r)];
    t.Row({kLabels[r], c[0], c[0] * 0.1, c[1], c[2], d[0], d[0] * 0.1, d[1], d[2]});
  }
  t.End();
}

void Print_Total_VLoads(FILE* doc) {
  constexpr int kSchalter_Summe_VLasten = 79;
  if (doc == nullptr || Get_Print_Switch(kSchalter_Summe_VLasten) == 0) return;
  Print_Chapter_Heading(doc, "Summe der lotrechten Lasten", 1);
  Print_Chapter_UserComment(doc, 9);
  Print_Total_VLoads_Table(doc);
}

void Draw_Total_VLoads_Panel() { Draw_Total_VLoads_Panel(Get_Main_Graphic_Area()); }

void Draw_Total_VLoads_Panel(int area) {
  Clear_Area_Items(area);
  Add_Picture_to_Area(area, "Total-VLoads.bmp", 25, 25, 483, 568, Get_Area_Background(area));
  const int black = Nearest_RGB_Color_(0, 0, 0);
  constexpr int kStyle = 0x40000;
  const int rows = Get_Anzahl_Geschosse() != 0 ? 6 : 5;  // earthquake row only with storeys
  const VLoad_Tabelle* tables[2] = {&VLoad_Sum_Char(), &VLoad_Sum_Design()};
  const int first_y[2] = {159, 355};
  for (int t = 0; t < 2; ++t) {
    for (int r = 0; r < rows; ++r) {
      const auto& row = (*tables[t])[static_cast<size_t>(r)];
      const int y = first_y[t] + 18 * r;
      char buf[4][32];
      Format_Text(buf[0], sizeof buf[0], "%.0f", row[0]);
      Format_Text(buf[1], sizeof buf[1], "%.1f", row[0] * 0.1);
      Format_Text(buf[2], sizeof buf[2], "%.2f", row[1]);
      Format_Text(buf[3], sizeof buf[3], "%.2f", row[2]);
      const int x[4] = {200, 289, 365, 441};
      for (int k = 0; k < 4; ++k) Add_Text_to_Area(area, x[k], y, buf[k], kStyle, black, 1);
      // The picture labels rows 0 to 4; the earthquake row is labelled only
      // when it is drawn, so that no label stands without values.
      if (r == 5) Add_Text_to_Area(area, 40, y, "Erdbeben", 0x1000, black, 0);
    }
  }
  Update_Scrollable_Area(area);
}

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
