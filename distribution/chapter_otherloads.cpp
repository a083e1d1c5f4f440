// Document chapter "sonstige horizontale Belastungen": the storey tables of
// braking, earth-pressure, earthquake and imperfection loads.
#include <cstdio>
#include <string>
#include <vector>

#include "common/qdl/qdl_block.h"
#include "common/ttool.h"
#include "distribution/chapter_otherloads.h"
#include "distribution/vloadsum.h"
#include "loads/eq_auto.h"
#include "loads/storey_tables.h"
#include "document/doc_table.h"
#include "document/document.h"
#include "document/printprops.h"
#include "model/project.h"

namespace kuvo {

namespace {

// Writes the chapter of the additional horizontal storey loads as up to four sections: braking,
// earth pressure, earthquake and imperfections. Stored load data and the print switches are first
// reduced to one flag per section, and these decide whether the chapter appears at all. Each
// section that is printed then opens a table with its own notes and passes it to a shared routine
// that writes head and rows and closes the block. The splitting values are needed only for the
// design spectrum of the earthquake section.
constexpr int kDS_Sonstige = 10;
constexpr int kDS_Bremslasten = 11;
constexpr int kDS_Erdbebenlasten = 12;
constexpr int kDS_Imperfektionen = 13;

// The storey-load table: running number, x, Py, y, Px, h (m, kN).
doc::Table Geschosslast_Table(FILE* doc) {
  using doc::Align;
  return doc::Table(doc, {{6, Align::Right, "  %d", " lfd.Nr.", "-"},
                          {11, Align::Right, "    %.2f", "x  ", "m  "},
                          {9, Align::Right, " %.2f", "Py ", "kN "},
                          {9, Align::Right, "  %.2f", "y  ", "m  "},
                          {9, Align::Right, " %.2f", "Px ", "kN "},
                          {9, Align::Right, "  %.2f", "h  ", "m  "}});
}

// The rows of a table begun by Geschosslast_Table; ends the table block.
void Print_Geschosslast_Table(doc::Table& t, const Geschosslast* rows, int count) {
  // The caller must already have called t.Begin, since this routine supplies only head, rows and
  // end. A count of 0 would still give a head without rows.
  t.Head(3, "9 26.5 44.5");
  for (int i = 0; i < count; ++i) {
    const auto& w = rows[i].Wert;
    // The cells must keep the column order of Geschosslast_Table, with Py before y and Px after
    // it; changing one place alone puts values under the wrong heading. The running number starts
    // at 1.
    t.Row({i + 1, w[GL_X], w[GL_PY], w[GL_Y], w[GL_PX], w[GL_H]});
  }
  t.End();
}

}  // namespace

void Print_OtherHLoads(FILE* doc, const Splitting_Kennwerte& k) {
  if (doc == nullptr) return;
  const Extraloads_Daten& x = Extraloads();
  const int n_brems = Geschosslast_Rows_in_Use(x.Anzahl_Brems);
  const int n_eq = Geschosslast_Rows_in_Use(x.Anzahl_EQ);
  const int n_imp = Geschosslast_Rows_in_Use(x.Anzahl_Imperf);
  const bool brems = n_brems > 0 && Get_Print_Switch(kDS_Bremslasten) != 0;
  // Earth pressure is a single record, so an active flag takes the place of a row count.
  const bool erddruck = x.Erddruck_aktiv != 0 && Get_Erddruck_Print_Switch() != 0;
  const bool eq_table = n_eq > 0 && Get_Print_Switch(kDS_Erdbebenlasten) != 0;
  // The notice depends on mode 2 and the "nicht erforderlich" value, not on the switch for the
  // earthquake table. If both flags hold, the table branch below wins.
  const bool eq_notice = x.EQ_Modus == 2 && x.EQ_nicht_erforderlich == 2;
  const bool imperf = n_imp > 0 && Get_Print_Switch(kDS_Imperfektionen) != 0;
  if (Get_Print_Switch(kDS_Sonstige) == 0) return;
  // Leaving before the first heading keeps an empty chapter, with its user comment and sketch, out
  // of the document.
  if (!brems && !erddruck && !eq_table && !eq_notice && !imperf) return;

  Print_Chapter_Heading(doc, "sonstige horizontale Belastungen", 1);
  Print_Chapter_UserComment(doc, 3);
  qdl::Begin_Grafic_Block(doc, nullptr, {}, nullptr, {}, -2, "0 1124 523 0");
  qdl::Grafic_Picture(doc, 50, 0, "%FONT%\\OtherHLoads.ocm");
  qdl::End_Grafic_Block(doc);

  if (brems) {
    Print_Chapter_Heading(doc, "Bremslasten", 2);
    doc::Table t = Geschosslast_Table(doc);
    t.Begin({0, 0, 0}, {});
    Print_Geschosslast_Table(t, x.Brems_Tabelle.data(), n_brems);
  }
  if (erddruck) {
    Print_Chapter_Heading(doc, "Erddrucklasten", 2);
    doc::Table t = Geschosslast_Table(doc);
    t.Begin({0, 0, 1}, {"Die Erddrucklasten werden der Einwirkung ständige Lasten zugeordnet"});
    // The one record is passed as an array of length 1 and gets running number 1.
    Print_Geschosslast_Table(t, &x.Erddruck, 1);
  }
  if (eq_table) {
    Print_Chapter_Heading(doc, "Erdbebenlasten", 2);
    doc::Table t = Geschosslast_Table(doc);
    if (x.EQ_Modus != 2) {
      t.Begin({0, 0, 0}, {});
    } else {
      // The spectrum is written before t.Begin opens the table block, so it stands ahead of the
      // table.
      Print_Bemessungsspektrum(doc, k);
      const char* const title = "╬HTabellarische Zusammenstellung der Erdbebenlasten auf der Kopfplatte╬r";
      if (x.EQ_Kombination == 1) {
        // The three numbers in braces add up to the number of strings that follow, here 0 + 1 + 2
        // = 3; adding or removing a note means changing both.
        t.Begin({0, 1, 2}, {title, "Die Horizontalkomponenten werden nach DIN 4149 Abs. 6.2.4.1 (3) kombiniert.",
                            "Da das Vorzeichen der Kräfte als alternierend betrachtet wird, ergeben sich 32 "
                            "alternative Lastfälle."});
      } else {
        t.Begin({0, 1, 2}, {title,
                            "Auf eine Kombination der Horizontalkomponenten wird mit Verweis auf DIN 4149 Abs. "
                            "6.2.4.1 (5) verzichtet.",
                            "Da das Vorzeichen der Kräfte als alternierend betrachtet wird, ergeben sich 8 "
                            "alternative Lastfälle."});
      }
    }
    Print_Geschosslast_Table(t, x.EQ_Tabelle.data(), n_eq);
  } else if (eq_notice) {
    Print_Chapter_Heading(doc, "Erdbeben", 2);
    Print_Bemessungsspektrum(doc, k);
  }
  if (imperf) {
    Print_Chapter_Heading(doc, "Imperfektions-Ersatzlasten", 2);
    const bool automatic = x.Imperf_Modus == 2;
    doc::Table t = Geschosslast_Table(doc);
    std::vector<std::string> notes;
    if (automatic) {
      // G: V of the chosen row of the design vertical-load sums (rows 1 to 6).
      double G = 0.0;
      const int row = x.Imperf_Vertikallasten - 1;
      // The stored choice counts from 1, so 3 reads index 2. A choice outside 1 to 6 leaves G at
      // 0, and the notes then show 0 for G, Px and Py.
      if (row >= 0 && row < 6) G = VLoad_Sum_Design()[static_cast<size_t>(row)][0];
      // The tilts are held in per mille, hence the factor 0.001: phi_x = 2.5 and G = 4000 kN give
      // Px = 10.00 kN. These forces appear only in the text; the rows come from Imperf_Tabelle.
      notes = {"",
               Format_String("Die Imperfektions-Ersatzlasten werden vom Programm automatisch ermittelt. Mit den "
                             "Schiefstellungen ║╬\\x╬r = %.2fë und ║╬\\y╬r = %.2fë ",
                             x.phi_x, x.phi_y),
               Format_String("und der vertikalen Gesamtlast G = %.0f kN (vgl. Tabelle: Summe der lotrechten "
                             "Lasten) ergeben sich die globalen Horizontalkräfte",
                             G),
               Format_String("Px = G ║╬\\x╬r = %.2f kN und Py = G ║╬\\y╬r = %.2f kN, die im Massenschwerpunkt "
                             "angeordnet werden. Nachfolgend ist die hieraus resultierende",
                             0.001 * x.phi_x * G, 0.001 * x.phi_y * G),
               std::string("Belastungstabelle dargestellt. Die 4 Imperfektionslastfälle werden") +
                   (x.Ueberlagerung_Imperf == 1 ? " additiv überlagert." : " alternativ überlagert.")};
    }
    // The 5 matches the five strings put into notes above; without automatic mode the list stays
    // empty and the count is 0.
    t.Begin({0, 0, automatic ? 5 : 0}, notes);
    Print_Geschosslast_Table(t, x.Imperf_Tabelle.data(), n_imp);
  }
}

}  // namespace kuvo
