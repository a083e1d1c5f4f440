#include "distribution/vloadsum.h"

#include "common/cformat.h"
#include "distribution/calc.h"
#include "distribution/extremes.h"
#include "common/widgets/viewarea.h"
#include "host/velkwin.h"
#include "document/doc_table.h"
#include "document/document.h"
#include "common/widgets/mainareas.h"
#include "model/project_settings.h"
#include "document/printprops.h"
#include "loads/actions.h"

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

}  // namespace kuvo
