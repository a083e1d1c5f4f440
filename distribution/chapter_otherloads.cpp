// Document chapter "sonstige horizontale Belastungen": the storey tables of
// braking, earth-pressure, earthquake and imperfection loads.
#include <cstdio>

#include "common/qdl_block.h"
#include "distribution/chapter_otherloads.h"
#include "distribution/vloadsum.h"
#include "loads/eq_auto.h"
#include "loads/storey_tables.h"
#include "document/document.h"
#include "document/printprops.h"
#include "model/project.h"

namespace kuvo {

namespace {

constexpr int kDS_Sonstige = 10;
constexpr int kDS_Bremslasten = 11;
constexpr int kDS_Erdbebenlasten = 12;
constexpr int kDS_Imperfektionen = 13;

// Rows x, Py, y, Px, h (m, kN) with a running number; ends the table block.
void Print_Geschosslast_Table(FILE* doc, const Geschosslast* rows, int count) {
  qdl::Write_Table_Layout(doc, 1, 1, 3);
  qdl::Write_Raw(doc, "9 26.5 44.5\n");
  qdl::Write_Text_Line(doc, " lfd.Nr.     x        Py       y        Px       h");
  qdl::Write_Text_Line(doc, "    -        m        kN       m        kN       m");
  for (int i = 0; i < count; ++i) {
    const auto& w = rows[i].Wert;
    qdl::Write_Data(doc, "  %4d    %7.2f %8.2f  %7.2f %8.2f  %7.2f\n", i + 1, w[GL_X], w[GL_PY], w[GL_Y], w[GL_PX],
                 w[GL_H]);
  }
  qdl::Write_End_Of_Text(doc);
}

}  // namespace

void Print_OtherHLoads(FILE* doc) {
  if (doc == nullptr) return;
  const Extraloads_Daten& x = Extraloads();
  const int n_brems = Geschosslast_Rows_in_Use(x.Anzahl_Brems);
  const int n_eq = Geschosslast_Rows_in_Use(x.Anzahl_EQ);
  const int n_imp = Geschosslast_Rows_in_Use(x.Anzahl_Imperf);
  const bool brems = n_brems > 0 && Get_Print_Switch(kDS_Bremslasten) != 0;
  const bool erddruck = x.Erddruck_aktiv != 0 && Get_Erddruck_Print_Switch() != 0;
  const bool eq_table = n_eq > 0 && Get_Print_Switch(kDS_Erdbebenlasten) != 0;
  const bool eq_notice = x.EQ_Modus == 2 && x.EQ_nicht_erforderlich == 2;
  const bool imperf = n_imp > 0 && Get_Print_Switch(kDS_Imperfektionen) != 0;
  if (Get_Print_Switch(kDS_Sonstige) == 0) return;
  if (!brems && !erddruck && !eq_table && !eq_notice && !imperf) return;

  Print_Chapter_Heading(doc, "sonstige horizontale Belastungen", 1);
  Print_Chapter_UserComment(doc, 3);
  qdl::Write_Raw(doc, "#SHOWGRAFIC\n0 0 0\n0 0 0\n-2\n0 1124 523 0\n27 50 0 %FONT%\\OtherHLoads.ocm\n-1\n");

  if (brems) {
    Print_Chapter_Heading(doc, "Bremslasten", 2);
    qdl::Write_Raw(doc, "#SHOWTABLE\n 0 0 0\n");
    Print_Geschosslast_Table(doc, x.Brems_Tabelle.data(), n_brems);
  }
  if (erddruck) {
    Print_Chapter_Heading(doc, "Erddrucklasten", 2);
    qdl::Write_Raw(doc, "#SHOWTABLE\n 0 0 1\n Die Erddrucklasten werden der Einwirkung ständige Lasten zugeordnet\n");
    Print_Geschosslast_Table(doc, &x.Erddruck, 1);
  }
  if (eq_table) {
    Print_Chapter_Heading(doc, "Erdbebenlasten", 2);
    if (x.EQ_Modus != 2) {
      qdl::Write_Raw(doc, "#SHOWTABLE\n 0 0 0\n");
    } else {
      Print_Bemessungsspektrum(doc);
      qdl::Write_Raw(doc, "#SHOWTABLE\n 0 1 2\n ╬HTabellarische Zusammenstellung der Erdbebenlasten auf der Kopfplatte╬r\n");
      if (x.EQ_Kombination == 1) {
        qdl::Write_Text_Line(doc, "Die Horizontalkomponenten werden nach DIN 4149 Abs. 6.2.4.1 (3) kombiniert.");
        qdl::Write_Text_Line(doc, "Da das Vorzeichen der Kräfte als alternierend betrachtet wird, ergeben sich 32 alternative "
                   "Lastfälle.");
      } else {
        qdl::Write_Text_Line(doc, "Auf eine Kombination der Horizontalkomponenten wird mit Verweis auf DIN 4149 Abs. 6.2.4.1 (5) "
                   "verzichtet.");
        qdl::Write_Text_Line(doc, "Da das Vorzeichen der Kräfte als alternierend betrachtet wird, ergeben sich 8 alternative "
                   "Lastfälle.");
      }
    }
    Print_Geschosslast_Table(doc, x.EQ_Tabelle.data(), n_eq);
  } else if (eq_notice) {
    Print_Chapter_Heading(doc, "Erdbeben", 2);
    Print_Bemessungsspektrum(doc);
  }
  if (imperf) {
    Print_Chapter_Heading(doc, "Imperfektions-Ersatzlasten", 2);
    const bool automatic = x.Imperf_Modus == 2;
    qdl::Write_Data(doc, "#SHOWTABLE\n 0 0 %d\n", automatic ? 5 : 0);
    if (automatic) {
      // G: V of the chosen row of the design vertical-load sums (rows 1 to 6).
      double G = 0.0;
      const int row = x.Imperf_Vertikallasten - 1;
      if (row >= 0 && row < 6) G = VLoad_Sum_Design()[static_cast<size_t>(row)][0];
      qdl::Write_Text_Line(doc, "");
      qdl::Write_Data(doc,
                   " Die Imperfektions-Ersatzlasten werden vom Programm automatisch ermittelt. Mit den "
                   "Schiefstellungen ║╬\\x╬r = %.2fë und ║╬\\y╬r = %.2fë \n",
                   x.phi_x, x.phi_y);
      qdl::Write_Data(doc,
                   " und der vertikalen Gesamtlast G = %.0f kN ( vgl. Tabelle: Summe der lotrechten Lasten) ergeben "
                   "sich die globalen Horizontalkräfte\n",
                   G);
      qdl::Write_Data(doc,
                   " Px = G ║╬\\x╬r = %.2f kN und Py = G ║╬\\y╬r = %.2f kN, die im Massenschwerpunkt angeordnet "
                   "werden. Nachfolgend ist die hieraus resultierende\n",
                   0.001 * x.phi_x * G, 0.001 * x.phi_y * G);
      qdl::Write_Data(doc, " Belastungstabelle dargestellt. Die 4 Imperfektionslastfälle werden%s\n",
                   x.Ueberlagerung_Imperf == 1 ? " additiv überlagert." : " alternativ überlagert.");
    }
    Print_Geschosslast_Table(doc, x.Imperf_Tabelle.data(), n_imp);
  }
}

}  // namespace kuvo
