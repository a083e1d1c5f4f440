// Document chapter "materialabhängige Nachweisergebnisse": the protocol
// tables of the design checks, written by the printers of the materials, and
// the summary of the maximum utilisation and the required reinforcement of
// every wall and column.
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "common/qdl_block.h"
#include "distribution/chapter_results.h"
#include "distribution/extremes.h"
#include "distribution/pages.h"
#include "distribution/results.h"
#include "document/document.h"
#include "model/objekt.h"
#include "document/printprops.h"
#include "model/project.h"
#include "walltypes/requests.h"

namespace kuvo {

namespace {

constexpr int kDS_Nachweise = 75;          // "materialabhängige Nachweise"
constexpr int kDS_Detaillierung = 76;      // 1 "kurz", 2 "mittel", 3 "ausführlich"
constexpr int kDS_Zusammenfassung = 77;    // "Zusammenfassung"
constexpr int kDS_Protokoll = 78;          // "Protokoll der geführten Nachweise"

// The protocol's sub-chapters, one material after the other in this order
// (walls, then columns), each as its module describes them.
constexpr int kProtokoll_Reihenfolge[6] = {MAT_HOLZ,       MAT_VOLLHOLZ, MAT_MAUERWERK,
                                           MAT_STAHLBETON, MAT_STAHL,    MAT_FREI};

void Print_Protokoll(FILE* doc, const std::vector<Objekt*>& sorted) {
  const int level = Get_Print_Switch(kDS_Detaillierung);
  for (int material : kProtokoll_Reihenfolge) {
    const Walltype_Module* m = Get_Walltype_Module(material);
    if (m == nullptr || m->Ergebnisse.Anzahl == nullptr || m->Ergebnisse.Tabelle == nullptr) continue;
    const Ergebnis_Tafeln& e = m->Ergebnisse;
    const int counts[2] = {Count_Objects_of_Material(material, 0), Count_Objects_of_Material(material, 1)};
    for (int kind = 0; kind < 2; ++kind) {
      if (e.Titel[kind] == nullptr || counts[kind] <= 0) continue;
      if (e.Schalter[kind] != 0 && Get_Print_Switch(e.Schalter[kind]) == 0) continue;
      Print_Chapter_Heading(doc, e.Titel[kind], 2);
      const int tables = e.Anzahl(kind, counts, level);
      const double h = Basics().Hoehe_Wand;
      for (int t = 1; t <= tables; ++t) {
        e.Tabelle(doc, kind, t, 0, nullptr, h, level);
        for (const Objekt* o : sorted)
          if (o->Eigenschaften.Material == material && (o->Eigenschaften.Stuetze != 0) == (kind != 0))
            e.Tabelle(doc, kind, t, 1, o, h, level);
        e.Tabelle(doc, kind, t, 2, nullptr, h, level);
      }
    }
  }
}

// The utilisation bar of a strip: frame 610…1010 × 16…41, the filled part
// up to w = u·400 + 610 and the check mark.
void Print_Bar_Records(FILE* doc, double u) {
  const int w = static_cast<int>(u * 400.0 + 610.0);
  qdl::Write_Text_Line(doc, "1 610 16 1010 16");
  qdl::Write_Text_Line(doc, "1 610 41 1010 41");
  qdl::Write_Text_Line(doc, "1 610 16  610 41");
  qdl::Write_Text_Line(doc, "1 1010 16 1010 41");
  qdl::Write_Text_Line(doc, "61");
  qdl::Write_Text_Line(doc, "50 100 200 200");
  qdl::Write_Text_Line(doc, "59");
  qdl::Write_Text_Line(doc, "20 8");
  qdl::Write_Text_Line(doc, "60");
  qdl::Write_Data(doc, " 24 611 40 %d 17\n", w);
  qdl::Write_Text_Line(doc, "61");
  qdl::Write_Text_Line(doc, "50 0 0 0");
  qdl::Write_Text_Line(doc, "60");
  qdl::Write_Data(doc, " 1 %d 16 %d 41\n", w, w);
  qdl::Write_Text_Line(doc, "61");
  qdl::Write_Text_Line(doc, "50 0 0 255");
  qdl::Write_Text_Line(doc, "60");
  qdl::Write_Text_Line(doc, "34 1040 45 OK_HAKEN");
  qdl::Write_Text_Line(doc, "61");
  qdl::Write_Text_Line(doc, "50 0 0 0");
  qdl::Write_Text_Line(doc, "60");
}

// Utilisation cells of one strip. A negative or non-finite u (no valid
// result: the check could not be made) is not proved; a u of 1.005 or more
// (shown as 101 % and above) is not fulfilled; answers false for both.
// grund: why there is no valid result, when known (printed after "nicht
// nachgewiesen: ").
bool Print_Utilisation_Cells(FILE* doc, double u, const std::string& grund, double& maximum) {
  const bool kein_ergebnis = !(u >= 0.0) || !std::isfinite(u);
  qdl::Write_Raw(doc, "7 7\n");
  if (kein_ergebnis)
    qdl::Write_Text_Line(doc, "2 480 16 «  ??»");
  else
    qdl::Write_Data(doc, " 2 480 16 «%4.0f%%»\n", u * 100.0);
  if (!kein_ergebnis && u < 1.005) {
    Print_Bar_Records(doc, u);
    if (u > maximum) maximum = u;
    return true;
  }
  qdl::Write_Raw(doc, "7 7\n");
  if (!kein_ergebnis)
    qdl::Write_Text_Line(doc, "2  665 16 «! ? ! ? !»");
  else if (grund.empty())
    qdl::Write_Text_Line(doc, "2  665 16 «nicht nachgewiesen»");
  else
    qdl::Write_Text_Line(doc, ("2  665 16 «nicht nachgewiesen: " + grund + "»").c_str());
  return false;
}


const char* Summary_Wall_Type(int material) {
  switch (material) {
    case MAT_HOLZ: return " 2 100 16 «Holztafel»\n";
    case MAT_MAUERWERK: return " 2 100 16 «Mauerwerkswand»\n";
    case MAT_STAHLBETON: return " 2 100 16 «Stahlbetonwand»\n";
    case MAT_STAHL: return " 2 100 16 «Stahlverband»\n";
    case MAT_FREI: return " 2 100 16 «benutzdef. Wand»\n";
    case MAT_VOLLHOLZ: return " 2 100 16 «Vollholzwand»\n";
    default: return nullptr;
  }
}

const char* Summary_Column_Type(int material) {
  switch (material) {
    case MAT_HOLZ: return " 2 100 16 «Holzstütze»\n";
    case MAT_MAUERWERK: return " 2 100 16 «Mauerwerkspfeiler»\n";
    case MAT_STAHLBETON: return " 2 100 16 «Stahlbetonstütze»\n";
    case MAT_STAHL: return " 2 100 16 «Stahlstütze»\n";
    case MAT_FREI: return " 2 100 16 «benutzdef. Stütze»\n";
    case MAT_VOLLHOLZ: return " 2 100 16 «Vollholzwand»\n";
    default: return nullptr;
  }
}

void Print_Summary(FILE* doc, const std::vector<Objekt*>& sorted) {
  const int nc = Count_Objects_of_Material(MAT_STAHLBETON, 0) + Count_Objects_of_Material(MAT_STAHLBETON, 1);
  const int width = nc > 0 ? 2000 : 1100;
  Print_Chapter_Heading(doc, "Zusammenfassung", 2);
  qdl::Write_Keyword(doc, "#STRIPEGRAFIC");
  qdl::Write_Data(doc, "0 0 %d\n", nc > 0 ? 3 : 0);
  if (nc > 0) {
    qdl::Write_Raw(doc, "\n");
    qdl::Write_Text_Line(doc,
                         "Erläuterungen:  max. erf. a╬\\sv╬r, max. erf. a╬\\sh╬r: maximal erforderliche Bewehrung "
                         "vertikal,horizontal (je Seite)");
    qdl::Write_Text_Line(doc, "max. erf. A╬\\s,z╬r: maximal erforderliche Bewehrung zur Zugverankerung");
  }
  qdl::Write_Raw(doc, "0 0 0\n");
  qdl::Write_Raw(doc, "-2\n");
  qdl::Write_Raw(doc, "0 2000 0 85\n");
  qdl::Write_Raw(doc, "7 4\n");
  qdl::Write_Text_Line(doc, "2    0 46 «Nr»");
  qdl::Write_Text_Line(doc, "2  100 46 «Typ, Material»");
  qdl::Write_Text_Line(doc, "2  535 46 «max. Ausnutzung»");
  if (nc > 0) {
    qdl::Write_Text_Line(doc, "2 1170 46 «max. erf. asv»");
    qdl::Write_Text_Line(doc, "2 1460 46 «max. erf. ash»");
    qdl::Write_Text_Line(doc, "2 1750 46 «max. erf. Asz»");
    qdl::Write_Text_Line(doc, "1 0 15 2000 15");
  } else {
    qdl::Write_Text_Line(doc, "1 0 15 1100 15");
  }
  qdl::Write_Raw(doc, "0\n");

  double maximum = 0.0;
  bool failed = false;
  for (const Objekt* o : sorted) {
    if (o->Eigenschaften.Stuetze != 0) continue;
    const int material = o->Eigenschaften.Material;
    qdl::Write_Raw(doc, "65 260\n");
    qdl::Write_Raw(doc, "7 7\n");
    qdl::Write_Data(doc, " 2  0 16 «%3d»\n", o->Nummer);
    qdl::Write_Raw(doc, "7 4\n");
    if (const char* t = Summary_Wall_Type(material)) qdl::Write_Raw(doc, t);
    const Overview_Werte w = Get_Overview_Werte(*o);
    if (!Print_Utilisation_Cells(doc, w.u, Get_Grund_ohne_Ergebnis(*o), maximum)) failed = true;
    if (material == MAT_STAHLBETON && w.u >= 0) {
      qdl::Write_Raw(doc, "7 7\n");
      qdl::Write_Data(doc, " 2 1100 16 «%8.2f cm²/m»\n", w.a_sv);
      qdl::Write_Data(doc, " 2 1400 16 «%8.2f cm²/m»\n", w.a_sh);
      if (w.As_z > 0.1) qdl::Write_Data(doc, " 2 1700 16 «%8.2f cm²»\n", w.As_z);
    }
    qdl::Write_Raw(doc, "0\n");
  }

  bool first_column = true;
  for (const Objekt* o : sorted) {
    if (o->Eigenschaften.Stuetze == 0) continue;
    const int material = o->Eigenschaften.Material;
    qdl::Write_Raw(doc, "65 260\n");
    if (first_column) qdl::Write_Data(doc, " 1 0 65 %d 65\n", width);
    first_column = false;
    qdl::Write_Raw(doc, "7 7\n");
    qdl::Write_Data(doc, " 2  0 16 «%3d»\n", o->Nummer);
    qdl::Write_Raw(doc, "7 4\n");
    if (const char* t = Summary_Column_Type(material)) qdl::Write_Raw(doc, t);
    // A solid-timber column has no record and is listed with 0 %.
    Overview_Werte w;
    if (material != MAT_VOLLHOLZ) w = Get_Overview_Werte(*o);
    if (!Print_Utilisation_Cells(doc, w.u, Get_Grund_ohne_Ergebnis(*o), maximum)) failed = true;
    if (material == MAT_STAHLBETON && w.u >= 0) {
      qdl::Write_Raw(doc, "7 7\n");
      qdl::Write_Data(doc, " 2 1180 16 «%8.2f cm²/m»\n", w.a_sh);  // A_s of the column
    }
    qdl::Write_Raw(doc, "0\n");
  }

  if (failed) return;
  qdl::Write_Raw(doc, "65 260\n");
  qdl::Write_Data(doc, " 1 0 65 %d 65\n", width);
  qdl::Write_Raw(doc, "7 4\n");
  qdl::Write_Text_Line(doc, "2 100 16 «Maximum»");
  qdl::Write_Text_Line(doc, "2 102 16 «Maximum»");
  qdl::Write_Raw(doc, "7 7\n");
  qdl::Write_Data(doc, " 2 480 16 «%4.0f%%»\n", maximum * 100.0);
  Print_Bar_Records(doc, maximum);
  qdl::Write_Text_Line(doc, "0");
  qdl::Write_Text_Line(doc, "65 260");
  qdl::Write_Data(doc, " 1 0 65 %d 65\n", width);
  qdl::Write_Raw(doc, "7 4\n");
  qdl::Write_Text_Line(doc, "2 100 16 «alle geforderten Nachweise wurden erfogreich geführt.»");
  qdl::Write_Raw(doc, "0\n");
}

}  // namespace

void Print_NachweisResults(FILE* doc) {
  if (doc == nullptr || Get_Print_Switch(kDS_Nachweise) == 0) return;
  Print_Chapter_Heading(doc, "materialabhängige Nachweisergebnisse", 1);
  Print_Chapter_UserComment(doc, 14);
  // A copy: the sorted array of the object list is rebuilt by every sort.
  const std::vector<Objekt*> sorted = Get_Sorted_Objects();
  if (sorted.empty()) return;
  if (Get_Print_Switch(kDS_Protokoll) != 0) Print_Protokoll(doc, sorted);
  if (Get_Print_Switch(kDS_Zusammenfassung) != 0) Print_Summary(doc, sorted);
}

}  // namespace kuvo
