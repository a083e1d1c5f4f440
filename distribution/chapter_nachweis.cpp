// Document chapter "materialabhängige Nachweisergebnisse": the protocol
// tables of the design checks, written by the printers of the materials, and
// the summary of the maximum utilisation and the required reinforcement of
// every wall and column.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "common/qdl/qdl_block.h"
#include "common/ttool.h"
#include "distribution/calc.h"
#include "distribution/chapter_otherloads.h"
#include "distribution/chapter_results.h"
#include "distribution/extremes.h"
#include "distribution/pages.h"
#include "distribution/results.h"
#include "document/document.h"
#include "model/objekt.h"
#include "document/printprops.h"
#include "host/text_limits.h"
#include "model/project.h"
#include "walltypes/requests.h"

namespace kuvo {

namespace {

constexpr int kDS_Nachweise = 75;          // "materialabhängige Nachweise"
constexpr int kDS_Detaillierung = 76;      // 1 "kurz", 2 "mittel", 3 "ausführlich"
constexpr int kDS_Zusammenfassung = 77;    // "Zusammenfassung"
constexpr int kDS_Protokoll = 78;          // "Protokoll der geführten Nachweise"

// The protocol's sub-chapters, one material after the other (walls, then
// columns), each as its module describes them.
void Print_Protokoll(FILE* doc, const std::vector<Objekt*>& sorted) {
  const int level = Get_Print_Switch(kDS_Detaillierung);
  // The code, the annex blocks and the materials' project-wide options, as
  // the checks of the calculation were handed them.
  const Nachweis_Kontext k = Nachweis_Kontext_des_Projekts();
  for (int material : kMaterial_Reihenfolge) {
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
        e.Tabelle(k, doc, kind, t, 0, nullptr, h, level);
        for (const Objekt* o : sorted)
          if (o->Eigenschaften.Material == material && (o->Eigenschaften.Stuetze != 0) == (kind != 0))
            e.Tabelle(k, doc, kind, t, 1, o, h, level);
        e.Tabelle(k, doc, kind, t, 2, nullptr, h, level);
      }
    }
  }
}

// A text record of a strip at its place ("100 16": x and y as the strip's
// columns have always been written, some with two blanks).
void Strip_Text(FILE* doc, const char* at, const std::string& text) {
  qdl::Write_Text_Line(doc, std::string("2 ") + at + " " + Quote_Text(text));
}

// Font records of the strips: 7 for the numbers, 4 for the texts.
void Numbers_Font(FILE* doc) { qdl::Grafic_Record(doc, 7, {7}); }
void Text_Font(FILE* doc) { qdl::Grafic_Record(doc, 7, {4}); }

// The rule above a strip across the table's width.
void Strip_Rule(FILE* doc, int width) { qdl::Write_Text_Line(doc, Format_String("1 0 65 %d 65", width)); }

// The utilisation bar of a strip: frame 610…1010 × 16…41, the filled part
// up to w = u·400 + 610 and the check mark.
void Print_Bar_Records(FILE* doc, double u) {
  const int w = static_cast<int>(u * 400.0 + 610.0);
  for (const char* r : {"1 610 16 1010 16", "1 610 41 1010 41", "1 610 16  610 41", "1 1010 16 1010 41", "61",
                        "50 100 200 200", "59", "20 8", "60"})
    qdl::Write_Text_Line(doc, r);
  qdl::Write_Text_Line(doc, Format_String("24 611 40 %d 17", w));
  for (const char* r : {"61", "50 0 0 0", "60"}) qdl::Write_Text_Line(doc, r);
  qdl::Write_Text_Line(doc, Format_String("1 %d 16 %d 41", w, w));
  for (const char* r : {"61", "50 0 0 255", "60", "34 1040 45 OK_HAKEN", "61", "50 0 0 0", "60"})
    qdl::Write_Text_Line(doc, r);
}

// The utilisation in percent ("%4.0f%%") as its cell shows it.
std::string Percent(double u) { return Format_String("%4.0f%%", u * 100.0); }

// The reason of a strip in lines the page holds from x 665 on (about 105
// characters of the strip's font; 90 keep clear of the edge whatever the
// letters): broken at blanks, a word longer than a line on a line of its
// own.
std::vector<std::string> Strip_Lines(const std::string& text) { return Words_In_Lines(text, 90); }

// Utilisation cells of one strip. A negative or non-finite u (no valid
// result: the check could not be made) is not proved; a u of 1.005 or more
// (shown as 101 % and above) is not fulfilled; answers false for both.
// grund: why there is no valid result, when known (printed after "nicht
// nachgewiesen: "); a reason longer than the strip's line goes on in
// `weiter`, a line each, for strips of their own below.
bool Print_Utilisation_Cells(FILE* doc, double u, const std::string& grund, double& maximum,
                             std::vector<std::string>& weiter) {
  const bool kein_ergebnis = !(u >= 0.0) || !std::isfinite(u);
  Numbers_Font(doc);
  Strip_Text(doc, "480 16", kein_ergebnis ? "  ??" : Percent(u));
  if (!kein_ergebnis && u < 1.005) {
    Print_Bar_Records(doc, u);
    if (u > maximum) maximum = u;
    return true;
  }
  Numbers_Font(doc);
  if (!kein_ergebnis)
    Strip_Text(doc, " 665 16", "! ? ! ? !");
  else if (grund.empty())
    Strip_Text(doc, " 665 16", "nicht nachgewiesen");
  else {
    weiter = Strip_Lines("nicht nachgewiesen: " + grund);
    Strip_Text(doc, " 665 16", weiter.front());
    weiter.erase(weiter.begin());
  }
  return false;
}

// The type cell of a wall (kind 0) or column (kind 1) of a material.
const char* Summary_Type(int material, int kind) {
  switch (material) {
    case MAT_HOLZ: return kind == 0 ? "Holztafel" : "Holzstütze";
    case MAT_MAUERWERK: return kind == 0 ? "Mauerwerkswand" : "Mauerwerkspfeiler";
    case MAT_STAHLBETON: return kind == 0 ? "Stahlbetonwand" : "Stahlbetonstütze";
    case MAT_STAHL: return kind == 0 ? "Stahlverband" : "Stahlstütze";
    case MAT_FREI: return kind == 0 ? "benutzerdef. Wand" : "benutzerdef. Stütze";
    case MAT_VOLLHOLZ: return "Vollholzwand";
    default: return nullptr;
  }
}

// One strip of the summary: number, type, utilisation and, for concrete,
// the required reinforcement (a wall's vertical, horizontal and anchoring
// steel; a column's A_s). Answers false when the element is not proved.
bool Print_Summary_Strip(FILE* doc, const Objekt& o, int kind, bool rule, int width, double& maximum) {
  const int material = o.Eigenschaften.Material;
  qdl::Begin_Stripe(doc, 65, 260);
  if (rule) Strip_Rule(doc, width);
  Numbers_Font(doc);
  Strip_Text(doc, " 0 16", Format_String("%3d", o.Nummer));
  Text_Font(doc);
  if (const char* t = Summary_Type(material, kind)) Strip_Text(doc, "100 16", t);
  // An element without a valid result (among them a solid-timber column,
  // which has no record and is never checked) goes down the no-result path.
  const Overview_Werte w = Get_Overview_Werte(o);
  std::vector<std::string> weiter;
  const bool ok = Print_Utilisation_Cells(doc, w.u, Get_Grund_ohne_Ergebnis(o), maximum, weiter);
  if (material == MAT_STAHLBETON && w.u >= 0) {
    Numbers_Font(doc);
    if (kind == 0) {
      Strip_Text(doc, "1100 16", Format_String("%8.2f cm²/m", w.a_sv));
      Strip_Text(doc, "1400 16", Format_String("%8.2f cm²/m", w.a_sh));
      if (w.As_z > 0.1) Strip_Text(doc, "1700 16", Format_String("%8.2f cm²", w.As_z));
    } else {
      // A column's reinforcement is a total area, not one per metre.
      Strip_Text(doc, "1180 16", Format_String("%8.2f cm²", w.a_sh));  // A_s of the column
    }
  }
  qdl::End_Stripe(doc);
  // The rest of a long reason under it, in the same column.
  for (const std::string& line : weiter) {
    qdl::Begin_Stripe(doc, 65, 260);
    Numbers_Font(doc);
    Strip_Text(doc, " 665 16", line);
    qdl::End_Stripe(doc);
  }
  return ok;
}

void Print_Summary(FILE* doc, const std::vector<Objekt*>& sorted) {
  const int nc = Count_Objects_of_Material(MAT_STAHLBETON, 0) + Count_Objects_of_Material(MAT_STAHLBETON, 1);
  const int width = nc > 0 ? 2000 : 1100;
  Print_Chapter_Heading(doc, "Zusammenfassung", 2);
  // The head: with concrete elements three note lines, the first empty
  // (written bare); then the mode and the strips' window.
  qdl::Write_Keyword(doc, "#STRIPEGRAFIC");
  if (nc > 0) {
    qdl::Write_Raw(doc, "0 0 3\n\n");
    qdl::Write_Text_Line(doc,
                         "Erläuterungen:  max. erf. a╬\\sv╬r, max. erf. a╬\\sh╬r: maximal erforderliche Bewehrung "
                         "vertikal,horizontal (je Seite)");
    qdl::Write_Text_Line(doc, "max. erf. A╬\\s,z╬r: maximal erforderliche Bewehrung zur Zugverankerung");
  } else {
    qdl::Write_Raw(doc, "0 0 0\n");
  }
  qdl::Write_Raw(doc, "0 0 0\n-2\n0 2000 0 85\n");
  // The heading strip.
  Text_Font(doc);
  Strip_Text(doc, "   0 46", "Nr");
  Strip_Text(doc, " 100 46", "Typ, Material");
  Strip_Text(doc, " 535 46", "max. Ausnutzung");
  if (nc > 0) {
    Strip_Text(doc, "1170 46", "max. erf. a╬\\sv╬r");
    Strip_Text(doc, "1460 46", "max. erf. a╬\\sh╬r");
    Strip_Text(doc, "1750 46", "max. erf. A╬\\s,z╬r");
  }
  qdl::Write_Text_Line(doc, Format_String("1 0 15 %d 15", width));
  qdl::End_Stripe(doc);

  // The walls, then the columns (a rule above the first column).
  double maximum = 0.0;
  bool failed = false;
  for (int kind = 0; kind < 2; ++kind) {
    bool first = true;
    for (const Objekt* o : sorted) {
      if ((o->Eigenschaften.Stuetze != 0) != (kind == 1)) continue;
      if (!Print_Summary_Strip(doc, *o, kind, kind == 1 && first, width, maximum)) failed = true;
      first = false;
    }
  }

  if (failed) return;
  qdl::Begin_Stripe(doc, 65, 260);
  Strip_Rule(doc, width);
  Text_Font(doc);
  Strip_Text(doc, "100 16", "Maximum");
  Strip_Text(doc, "102 16", "Maximum");
  Numbers_Font(doc);
  Strip_Text(doc, "480 16", Percent(maximum));
  Print_Bar_Records(doc, maximum);
  qdl::Write_Text_Line(doc, "0");
  qdl::Write_Text_Line(doc, "65 260");
  Strip_Rule(doc, width);
  Text_Font(doc);
  Strip_Text(doc, "100 16", "alle geforderten Nachweise wurden erfolgreich geführt.");
  qdl::End_Stripe(doc);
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
