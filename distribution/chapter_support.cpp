// Document chapter "Auflagerkräfte der Wände": the extreme line loads in the
// base joint of every wall and its extreme horizontal force, per action
// (characteristic) and per design situation (design values).
#include <algorithm>
#include <array>
#include <cstdio>
#include <vector>

#include "distribution/chapter_otherloads.h"
#include "distribution/chapter_results.h"
#include "distribution/extremes.h"
#include "distribution/lager.h"
#include "distribution/calc.h"
#include "loads/actions.h"
#include "document/doc_table.h"
#include "document/document.h"
#include "model/objekt.h"
#include "document/printprops.h"
#include "model/project.h"

namespace kuvo {

namespace {

constexpr int kDS_Auflager = 80;
constexpr int kDS_Auflager_Einwirkung = 81;
constexpr int kDS_Auflager_Situation[3] = {82, 83, 84};  // SUV, AG, EB

// Columns of the support table: wall number, the line loads at start, middle
// and end of the wall (maximum, then minimum) and the horizontal force.
doc::Table Lager_Table(FILE* doc) {
  using doc::Align;
  // The units stand one place left of the numbers' last digit.
  return doc::Table(doc, {{5, Align::Right, "%d", "Wand", "- "},
                          {11, Align::Right, " %.2f", "max qa", "kN/m "},
                          {10, Align::Right, "%.2f", "max qm", "kN/m "},
                          {10, Align::Right, "%.2f", "max qe", "kN/m "},
                          {12, Align::Right, "  %.2f", "min qa", "kN/m "},
                          {10, Align::Right, "%.2f", "min qm", "kN/m "},
                          {10, Align::Right, "%.2f", "min qe", "kN/m "},
                          {11, Align::Right, " %.2f", "max H ", "kN  "},
                          {10, Align::Right, "%.2f", "min H ", "kN  "}});
}

void Print_Lager_Table_Head(doc::Table& t) {
  t.Head(3, "5.0 36.0 68.0", true);
}

// One row per wall record; columns get none. The extremes hold one record
// per object, so never more records than there are objects are read.
void Print_Lager_Rows(doc::Table& t, const Extremes_Array& records) {
  const double h = Basics().Hoehe_Wand;
  const size_t n = std::min(records.size(), static_cast<size_t>(std::max(Get_Objekt_Count(), 0)));
  for (size_t r = 0; r < n; ++r) {
    const Objekt* o = records[r].objekt;
    if (o == nullptr || o->Eigenschaften.Stuetze != 0) continue;
    std::array<double, 8> v{};
    Get_Lager_Values(records[r], v, o->Laenge, h);
    t.Row({o->Nummer, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]});
  }
}

}  // namespace

void Print_LagerValues(FILE* doc) {
  if (doc == nullptr || Get_Print_Switch(kDS_Auflager) == 0) return;
  bool any = Get_Print_Switch(kDS_Auflager_Einwirkung) != 0;
  for (int s : kDS_Auflager_Situation) any = any || Get_Print_Switch(s) != 0;
  if (any) Print_Chapter_Heading(doc, "Auflagerkräfte der Wände", 1);
  Print_Chapter_UserComment(doc, 10);

  if (Get_Print_Switch(kDS_Auflager_Einwirkung) != 0) {
    Print_Chapter_Heading(doc, "Auflagerkräfte der Wände (einwirkungsweise)", 2);
    for (Einwirkung* e = Get_Loadstructure().head; e != nullptr; e = e->next) {
      doc::Table t = Lager_Table(doc);
      t.Begin({1, 0, 1}, {"Auflagerkräfte der Wände in Einwirkung " + e->display_text,
                          "minimale und maximale Kräfte in der Wandbodenfuge (charakteristisch) am "
                          "Scheibenanfang, in Scheibenmitte und am Scheibenende"});
      Print_Lager_Table_Head(t);
      if (e->extremes != nullptr) Print_Lager_Rows(t, e->extremes->extremes_k);
      t.End();
    }
  }

  static const char* const kTitel[3] = {
      "Auflagerkräfte der Wände in der ständigen und vorübergehenden Bemessungssituation",
      "Auflagerkräfte der Wände in der außergewöhnlichen Bemessungssituation",
      "Auflagerkräfte der Wände in der Erdbeben-Bemessungssituation"};
  static const int kSituation[3] = {SIT_SUV, SIT_AG, SIT_EB};
  for (int i = 0; i < 3; ++i) {
    if (Get_Print_Switch(kDS_Auflager_Situation[i]) == 0) continue;
    const Extremes_Array* records = Get_Situation_Extremes(kSituation[i]);
    if (records == nullptr) continue;
    Print_Chapter_Heading(doc, kTitel[i], 2);
    doc::Table t = Lager_Table(doc);
    t.Begin({0, 0, 1}, {"minimale und maximale Kräfte in der Wandbodenfuge (faktorisiert) am "
                        "Scheibenanfang, in Scheibenmitte und am Scheibenende"});
    Print_Lager_Table_Head(t);
    Print_Lager_Rows(t, *records);
    t.End();
  }
}

void Register_Result_Chapters() {
  Document_Chapter_Writers& w = Document_Chapters();
  // The chapters of the splitting print the record of the program's last pass.
  w.print_load_distribution = [](FILE* doc) { Print_Load_Distribution(doc, Get_Calc_Ergebnisse().kennwerte); };
  w.print_lagervalues = &Print_LagerValues;
  w.print_extremes_of_einwirk = &Print_Extremes_of_Einwirk;
  w.print_extremes = &Print_Extremes;
  w.print_deformations = &Print_Deformations;
  w.print_lability_values = [](FILE* doc) { Print_LabilityValues(doc, Get_Calc_Ergebnisse().kennwerte); };
  w.print_nachweis_results = &Print_NachweisResults;
  w.print_system = &Print_System;
  w.print_other_hloads = [](FILE* doc) { Print_OtherHLoads(doc, Get_Calc_Ergebnisse().kennwerte); };
  w.print_tafeln = &Print_Tafeln;
}

}  // namespace kuvo
