// What result tab 5 shows, as text: the values and texts of its pages as
// they stand now, page by page, in the formats the pages show them.
#include <array>
#include <string>

#include "common/ttool.h"
#include "distribution/calc.h"
#include "distribution/extremes.h"
#include "distribution/pages.h"
#include "distribution/vloadsum.h"
#include "loads/actions.h"
#include "model/objekt.h"

namespace kuvo {

namespace {

// A label or text of a button in one line (joined labels stand one under
// the other on the page), "-" for none.
std::string Shown(const Text& text) {
  if (!text.has_value()) return "-";
  std::string out = *text;
  for (char& c : out)
    if (c == '\n') c = ' ';
  return out;
}

// The heading of a card: "Wand 12" or "Stütze 3".
std::string Card(const Objekt& o) {
  return Format_String("%s %d", o.Eigenschaften.Stuetze != 0 ? "Stütze" : "Wand", o.Nummer);
}

// The table of a card: a wall's rows of the flagged extremes (label, the
// three values, the text of the combination), a column's max and min of V.
void Append_Card(std::string& out, const Objekt_Extremes& rec) {
  if (rec.objekt == nullptr) return;
  out += " " + Card(*rec.objekt) + "\n";
  if (rec.objekt->Eigenschaften.Stuetze != 0) {
    out += Format_String("  max %.2f  ", rec.maxRow[0][0]) + Shown(rec.Max_Text(0)) + "\n";
    out += Format_String("  min %.2f  ", rec.minRow[0][0]) + Shown(rec.Min_Text(0)) + "\n";
    return;
  }
  for (int e = 0; e < 16; ++e) {
    if (rec.flag[static_cast<std::size_t>(e)] == 0) continue;
    const auto& row = e < 8 ? rec.maxRow[static_cast<std::size_t>(e)] : rec.minRow[static_cast<std::size_t>(e - 8)];
    out += "  " + Shown(rec.Label(e)) + Format_String("  %.2f %.2f %.2f  ", row[0], row[1], row[2]) +
           Shown(rec.Entry_Text(e)) + "\n";
  }
}

void Append_Cards(std::string& out, const Extremes_Array& list) {
  for (const Objekt_Extremes& rec : list) Append_Card(out, rec);
}

// "extremale Lasten der Einwirkungen": each action's characteristic and
// design extremes.
void Append_Actions(std::string& out) {
  for (const Einwirkung* e = Get_Loadstructure().head; e != nullptr; e = e->next) {
    out += "Einwirkung " + e->display_text + "\n";
    if (e->extremes == nullptr) continue;
    out += "Extremale (charakteristisch)\n";
    Append_Cards(out, e->extremes->extremes_k);
    out += "Extremale (faktorisiert)\n";
    Append_Cards(out, e->extremes->extremes_d);
  }
}

// "Summe der V-Lasten": the rows of the characteristic and the design sums.
void Append_Vertical_Sums(std::string& out) {
  out += "Summe der V-Lasten\n";
  const VLoad_Tabelle* tables[2] = {&VLoad_Sum_Char(), &VLoad_Sum_Design()};
  for (const VLoad_Tabelle* t : tables)
    for (const auto& row : *t) out += Format_String(" %.0f %.2f %.2f\n", row[0], row[1], row[2]);
}

// "extremale Nachweislasten": the records of every design situation formed
// (the KLED sets of the timber cards, the persistent and transient, the
// accidental, the earthquake situation, the serviceability combinations
// and EQU).
void Append_Situations(std::string& out) {
  for (int s = SIT_KLED0; s <= SIT_EQU; ++s) {
    const Extremes_Array* list = Get_Situation_Extremes(s);
    out += Format_String("Situation %d", s) + (list == nullptr ? " nicht gebildet\n" : "\n");
    if (list != nullptr) Append_Cards(out, *list);
  }
}

// "Überblick": per element its type, the utilisation as the bar shows it
// (percent, "FEHLER") and the reinforcement texts of concrete.
void Append_Overview(std::string& out) {
  out += "Überblick\n";
  const Extremes_Array* list = Get_Situation_Extremes(SIT_SUV);
  if (list == nullptr) return;
  for (const Objekt_Extremes& rec : *list) {
    if (rec.objekt == nullptr) continue;
    const Objekt& o = *rec.objekt;
    const int m = o.Eigenschaften.Material;
    const bool column = o.Eigenschaften.Stuetze != 0;
    const Overview_Werte w = Get_Overview_Werte(o);
    out += " " + Card(o) + "  " + Overview_Type_Text(m, o.Eigenschaften.Stuetze) + "  ";
    if (m == MAT_STAHLBETON && column)
      out += "keine Angaben";
    else if (w.u < 0.0 || w.u > 100000.0)
      out += "FEHLER";
    else
      out += Format_String("%d%%", static_cast<int>(w.u * 100.0 + 0.5));
    if (m == MAT_STAHLBETON)
      for (const Overview_Text& t : Overview_Reinforcement_Texts(w, column)) out += "  " + t.text;
    out += "\n";
  }
}

}  // namespace

std::string Extremes_Tab_Text() {
  std::string out;
  // The tree: its headings and nodes as listed.
  for (const Extremes_Tree_Row& r : Layout_Extremes_Tree(Get_Loadstructure().head, Get_Extremes_Tree_Switches()))
    out += (r.kind == 0 ? "Baum: " : "Baum:  ") + r.text + (r.text2.empty() ? "" : " " + r.text2) + "\n";
  // After a calculation that failed every page shows its error instead.
  if (const int code = Get_Calc_Error_Code(); code != 0) {
    out += Format_String("Fehler bei der Berechnung, Code %d\n", code);
    return out;
  }
  Append_Actions(out);
  Append_Vertical_Sums(out);
  Append_Situations(out);
  Append_Overview(out);
  return out;
}

}  // namespace kuvo
