// Document chapters of the extremes: per action, per design situation and
// combination, and the extreme corner displacements of the slab.
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <string>
#include <vector>

#include "common/qdl_block.h"
#include "distribution/chapter_results.h"
#include "distribution/extremes.h"
#include "loads/actions.h"
#include "document/document.h"
#include "model/history.h"
#include "model/objekt.h"
#include "document/printprops.h"
#include "model/project.h"

namespace kuvo {

namespace {

// Print switches (stored order of "#PRINTPROPS").
constexpr int kDS_Einwirkungen = 53;  // tables 54 (wall k), 55 (column k), 56 (wall d), 57 (column d)
constexpr int kDS_Nachweislasten = 58;
constexpr int kDS_Verformungen = 71;  // tables 72 QS, 73 H, 74 S, 90 earthquake

bool On(int no) { return Get_Print_Switch(no) != 0; }

int Count_Columns() {
  int n = 0;
  for (const Objekt* o = Objekt_List().Kopf; o != nullptr; o = o->next)
    if (o->Eigenschaften.Stuetze == 1) ++n;
  return n;
}

size_t Record_Count(const Extremes_Array& records) {
  return std::min(records.size(), static_cast<size_t>(std::max(Get_Objekt_Count(), 0)));
}

void Begin_Table(FILE* doc, const std::string& title, const char* subtitle) {
  qdl::Write_Keyword(doc, "#SHOWTABLE");
  qdl::Write_Text_Line(doc, "1 1 0");
  qdl::Write_Raw(doc, title.c_str());
  qdl::Write_Raw(doc, subtitle);
}

void End_Table(FILE* doc) { qdl::Write_Raw(doc, "\n#END_OF_TEXT\n"); }

constexpr const char* kMaxLabel[8] = {"╬Hmax qa╬r ", "╬Hmax qe╬r ", "╬Hmax H╬r  ", "╬Hmax V╬r  ",
                                      "╬Hmax Ma╬r ", "╬Hmax Me╬r ", "╬Hmax Va╬r ", "╬Hmax Ve╬r "};
constexpr const char* kMinLabel[8] = {"╬Hmin qa╬r ", "╬Hmin qe╬r ", "╬Hmin H╬r  ", "╬Hmin V╬r  ",
                                      "╬Hmin Ma╬r ", "╬Hmin Me╬r ", "╬Hmin Va╬r ", "╬Hmin Ve╬r "};

// qa, qe, H of a row; the component i of the entry (i < 3) in bold.
void Print_Wall_Values(FILE* doc, const Komponenten& row, int i) {
  for (int c = 0; c < 3; ++c) {
    if (c == i)
      qdl::Write_Data(doc, " ╬H%10.2f╬r", row[static_cast<size_t>(c)]);
    else
      qdl::Write_Data(doc, " %10.2f", row[static_cast<size_t>(c)]);
  }
}

std::string Action_Title(const char* format, const Einwirkung& e) {
  char buf[256];
  std::string name = e.name;
  while (!name.empty() && name.back() == ' ') name.pop_back();
  std::snprintf(buf, sizeof buf, format, e.number, name.c_str());
  return buf;
}

}  // namespace

std::string Format_LoadCase_Text(const std::string& text) {
  const size_t nl = text.find('\n');
  const std::string terms = nl == std::string::npos ? text : text.substr(nl + 1);
  std::string out = "   ╬D";
  for (size_t p = 0; p < terms.size(); ++p) {
    // A factor 1.00 is dropped; only as a whole number, never the tail of
    // a factor such as 11.00, which would otherwise turn into a wrong one.
    if (terms.compare(p, 7, "1.00 * ") == 0 &&
        (p == 0 || !(std::isdigit(static_cast<unsigned char>(terms[p - 1])) || terms[p - 1] == '.'))) {
      p += 6;
      continue;
    }
    const char ch = terms[p];
    switch (ch) {
      case '\n':
      case ' ':
      case '(':
      case ')':
        break;
      case '[':
        out += "╬H[";
        break;
      case ']':
        out += "]╬r";
        break;
      default:
        out += ch;
    }
  }
  return out;
}

void Print_LoadCase_Text(FILE* doc, const Text& text) {
  if (!text.has_value()) return;
  qdl::Write_Raw(doc, Format_LoadCase_Text(*text).c_str());
}

void Print_Wall_Extremes_Table(FILE* doc, const Extremes_Array& records) {
  qdl::Write_Table_Layout(doc, 1, 1, 3);
  qdl::Write_Text_Line(doc, "6.5 15.5 49.6");
  qdl::Write_Text_Line(doc, " Wand                 qa         qe        H       aus Lastfall");
  qdl::Write_Text_Line(doc, "   -                 kN/m       kN/m       kN            -");
  bool first = true;
  const size_t n = Record_Count(records);
  for (size_t r = 0; r < n; ++r) {
    const Objekt_Extremes& rec = records[r];
    if (rec.objekt == nullptr || rec.objekt->Eigenschaften.Stuetze != 0) continue;
    qdl::Write_Data(doc, first ? " %5d   " : "\n ╬{╬L}%5d   ", rec.objekt->Nummer);
    first = false;
    for (int i = 0; i < 8; ++i) {
      if (rec.flag[static_cast<size_t>(i)] == 0) continue;
      qdl::Write_Raw(doc, kMaxLabel[i]);
      Print_Wall_Values(doc, rec.maxRow[static_cast<size_t>(i)], i);
      Print_LoadCase_Text(doc, rec.Max_Text(i));
      qdl::Write_Raw(doc, "\n         ");
    }
    for (int i = 0; i < 8; ++i) {
      if (rec.flag[static_cast<size_t>(8 + i)] == 0) continue;
      qdl::Write_Raw(doc, kMinLabel[i]);
      Print_Wall_Values(doc, rec.minRow[static_cast<size_t>(i)], i);
      Print_LoadCase_Text(doc, rec.Min_Text(i));
      qdl::Write_Raw(doc, "\n         ");
    }
  }
}

void Print_Column_Extremes_Table(FILE* doc, const Extremes_Array& records) {
  qdl::Write_Table_Layout(doc, 1, 1, 3);
  qdl::Write_Text_Line(doc, "7.5 15.5 28");
  qdl::Write_Text_Line(doc, " Stütze                V      aus Lastfall");
  qdl::Write_Text_Line(doc, "   -                   kN         -");
  bool first = true;
  const size_t n = Record_Count(records);
  for (size_t r = 0; r < n; ++r) {
    const Objekt_Extremes& rec = records[r];
    if (rec.objekt == nullptr || rec.objekt->Eigenschaften.Stuetze != 1) continue;
    qdl::Write_Data(doc, first ? " %5d    " : "\n ╬{╬L}%5d    ", rec.objekt->Nummer);
    first = false;
    qdl::Write_Raw(doc, "╬Hmax V╬r  ");
    qdl::Write_Data(doc, " ╬H%10.2f╬r", rec.maxRow[0][0]);
    Print_LoadCase_Text(doc, rec.Max_Text(0));
    qdl::Write_Raw(doc, "\n          ");
    qdl::Write_Raw(doc, "╬Hmin V╬r  ");
    qdl::Write_Data(doc, " ╬H%10.2f╬r", rec.minRow[0][0]);
    Print_LoadCase_Text(doc, rec.Min_Text(0));
  }
}

void Print_Corner_Extremes_Table(FILE* doc, int combination) {
  qdl::Write_Table_Layout(doc, 1, 1, 4);
  qdl::Write_Text_Line(doc, "6.5 19.5 28.0 62.3");
  qdl::Write_Text_Line(doc, "Punkt      bei                    ux         uy         uz       aus Lastfall");
  qdl::Write_Text_Line(doc, "  -         m                     mm         mm         mm           -");
  const Basics_Daten& b = Basics();
  static const char* const kMax[3] = {"╬Hmax ux╬r ", "╬Hmax uy╬r ", "╬Hmax uz╬r "};
  static const char* const kMin[3] = {"╬Hmin ux╬r ", "╬Hmin uy╬r ", "╬Hmin uz╬r "};
  auto values = [doc](const std::array<double, 3>& row, int own) {
    for (int c = 0; c < 3; ++c) {
      const double mm = row[static_cast<size_t>(c)] * 1000.0;  // m → mm
      if (c == own)
        qdl::Write_Data(doc, " ╬H%10.4f╬r", mm);
      else
        qdl::Write_Data(doc, " %10.4f", mm);
    }
  };
  for (int k = 0; k < 4; ++k) {
    const Eckpunkt_Extremes& e = Get_Deformation_Extremes(combination, k);
    // + 0.0 turns −0 into 0: a plan without offsets shows "x =   0.00".
    const double x = ((k % 2 == 0) ? -b.ox : b.Lx - b.ox) + 0.0;
    const double y = ((k < 2) ? -b.oy : b.Ly - b.oy) + 0.0;
    qdl::Write_Data(doc, k == 0 ? " ╬H%5d╬r" : "\n ╬{╬L}╬H%5d╬r", k + 1);
    char at[64];
    for (int c = 0; c < 3; ++c) {
      if (c == 0) {
        std::snprintf(at, sizeof at, "x =%7.2f   ", x);
        qdl::Write_Data(doc, "   %s", at);
      } else if (c == 1) {
        std::snprintf(at, sizeof at, "y =%7.2f   ", y);
        qdl::Write_Data(doc, "   %s", at);
      } else {
        qdl::Write_Raw(doc, "                ");
      }
      qdl::Write_Raw(doc, kMax[c]);
      values(e.max[static_cast<size_t>(c)], c);
      Print_LoadCase_Text(doc, e.maxText[static_cast<size_t>(c)]);
      qdl::Write_Raw(doc, "\n      ");
    }
    for (int c = 0; c < 3; ++c) {
      qdl::Write_Raw(doc, "                ");
      qdl::Write_Raw(doc, kMin[c]);
      values(e.min[static_cast<size_t>(c)], c);
      Print_LoadCase_Text(doc, e.minText[static_cast<size_t>(c)]);
      if (c < 2) qdl::Write_Raw(doc, "\n      ");
    }
  }
}

void Print_Extremes_of_Einwirk(FILE* doc) {
  if (doc == nullptr || !On(kDS_Einwirkungen)) return;
  if (!On(54) && !On(55) && !On(56) && !On(57)) return;
  const int columns = Count_Columns();
  Print_Chapter_Heading(doc, "extremale Lasten der Einwirkungen", 1);
  Print_Chapter_UserComment(doc, 8);
  for (Einwirkung* e = Get_Loadstructure().head; e != nullptr; e = e->next) {
    Print_Chapter_Heading(doc, Action_Title("Einwirkung %d: %s", *e).c_str(), 2);
    if (e->extremes == nullptr) continue;
    const Einwirkung_Extremes& x = *e->extremes;
    // The arrays exist when the calculation built them (one record per object).
    if (!x.extremes_k.empty()) {
      if (On(54)) {
        Begin_Table(doc, Action_Title(" extremale Wandlasten (k) aus Einwirkung %d: %s\n", *e), " charakteristisch\n");
        Print_Wall_Extremes_Table(doc, x.extremes_k);
        End_Table(doc);
      }
      if (columns > 0 && On(55)) {
        Begin_Table(doc, Action_Title(" extremale Stützenlasten (k) aus Einwirkung %d: %s\n", *e),
                    " charakteristisch\n");
        Print_Column_Extremes_Table(doc, x.extremes_k);
        End_Table(doc);
      }
    }
    if (!x.extremes_d.empty()) {
      if (On(56)) {
        Begin_Table(doc, Action_Title(" extremale Wandlasten (d) aus Einwirkung %d: %s\n", *e), " faktorisiert\n");
        Print_Wall_Extremes_Table(doc, x.extremes_d);
        End_Table(doc);
      }
      if (columns > 0 && On(57)) {
        Begin_Table(doc, Action_Title(" extremale Stützenlasten (d) aus Einwirkung %d: %s\n", *e), " faktorisiert\n");
        Print_Column_Extremes_Table(doc, x.extremes_d);
        End_Table(doc);
      }
    }
  }
}

void Print_Extremes(FILE* doc) {
  struct Situation_Zeile {
    int situation;
    const char* heading;
    const char* wall_title;
    const char* column_title;
    const char* subtitle;
    int wall_switch, column_switch;
  };
  static const Situation_Zeile kZeilen[7] = {
      {SIT_SUV, "ständige und vorübergehende Bemessungssituation", " extremale Wandlasten (SUV)\n",
       " extremale Stützenlasten (SUV)\n", " für die ständige und vorübergehende Bemessungssituation\n", 59, 60},
      {SIT_EB, "Erbeben-Bemessungssituation", " extremale Wandlasten (EB)\n", " extremale Stützenlasten (EB)\n",
       " für die Erbeben-Bemessungssituation\n", 63, 64},
      {SIT_AG, "außergewöhnliche Bemessungssituation", " extremale Wandlasten (AG)\n",
       " extremale Stützenlasten (AG)\n", " für die außergewöhnliche Bemessungssituation\n", 61, 62},
      {SIT_EQU, "Lagersicherheit", " extremale Wandlasten (EQU)\n", " extremale Stützenlasten (EQU)\n",
       " für die Berechnung der Lagersicherheit\n", 91, 92},
      {SIT_GBQS, "quasiständige Kombination", " extremale Wandlasten (GBQS)\n", " extremale Stützenlasten (GBQS)\n",
       " für Gebrauchstauglichkeitsnachweise in der quasiständigen Kombination\n", 65, 66},
      {SIT_GBHF, "häufige Kombination", " extremale Wandlasten (GBHF)\n", " extremale Stützenlasten (GBHF)\n",
       " für Gebrauchstauglichkeitsnachweise in der häufigen Kombination\n", 67, 68},
      {SIT_GBSL, "seltene Kombination", " extremale Wandlasten (GBSL)\n", " extremale Stützenlasten (GBSL)\n",
       " für Gebrauchstauglichkeitsnachweise in der seltenen Kombination\n", 69, 70},
  };
  if (doc == nullptr || !On(kDS_Nachweislasten)) return;
  bool any = false;
  for (const Situation_Zeile& z : kZeilen) any = any || On(z.wall_switch) || On(z.column_switch);
  if (!any) return;
  const int columns = Count_Columns();
  Print_Chapter_Heading(doc, "extremale Nachweislasten", 1);
  Print_Chapter_UserComment(doc, 11);
  for (const Situation_Zeile& z : kZeilen) {
    const Extremes_Array* records = Get_Situation_Extremes(z.situation);
    if (records == nullptr) continue;
    Print_Chapter_Heading(doc, z.heading, 2);
    if (On(z.wall_switch)) {
      Begin_Table(doc, z.wall_title, z.subtitle);
      Print_Wall_Extremes_Table(doc, *records);
      End_Table(doc);
    }
    if (columns > 0 && On(z.column_switch)) {
      Begin_Table(doc, z.column_title, z.subtitle);
      Print_Column_Extremes_Table(doc, *records);
      End_Table(doc);
    }
  }
}

void Print_Deformations(FILE* doc) {
  if (doc == nullptr || !On(kDS_Verformungen)) return;
  if (!On(72) && !On(73) && !On(74) && !On(90)) return;
  Print_Chapter_Heading(doc, "extremale Plattenverformungen", 1);
  Print_Chapter_UserComment(doc, 12);
  struct Tabelle {
    int switch_no;
    const char* title;
    const char* subtitle;
  };
  static const Tabelle kTabellen[3] = {
      {72, " extremale Eckpunktverschiebungen (QS)\n", " für die quasiständige Kombination\n"},
      {73, " extremale Eckpunktverschiebungen (H)\n", " für die häufige Kombination\n"},
      {74, " extremale Eckpunktverschiebungen (S)\n", " für die seltene Kombination\n"},
  };
  for (int c = 0; c < 3; ++c) {
    if (!On(kTabellen[c].switch_no)) continue;
    Begin_Table(doc, kTabellen[c].title, kTabellen[c].subtitle);
    Print_Corner_Extremes_Table(doc, c);
    End_Table(doc);
  }
  if (On(90) && Get_Anzahl_Geschosse() > 0) {
    Begin_Table(doc, " extremale Eckpunktverschiebungen\n", " in der Erdbebenbemessungssituation\n");
    Print_Corner_Extremes_Table(doc, 3);
    End_Table(doc);
  }
}

}  // namespace kuvo
