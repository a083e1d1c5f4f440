// Document chapters of the extremes: per action, per design situation and
// combination, and the extreme corner displacements of the slab.
#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "common/qdl/qdl_block.h"
#include "common/ttool.h"
#include "distribution/chapter_results.h"
#include "distribution/extremes.h"
#include "loads/actions.h"
#include "document/doc_table.h"
#include "document/document.h"
#include "model/objekt.h"
#include "document/printprops.h"
#include "model/project.h"
#include "model/project_settings.h"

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

using doc::Align;
using doc::Cell;

// The markup of a cell: the row's own component in bold; the first cell of
// every object after the first carries the rule that parts the objects.
constexpr const char* kBoldOpen = qdl::kHeading;
constexpr const char* kBoldClose = qdl::kRegular;
Cell Bold(double v) { return Cell(v).Marked(kBoldOpen, kBoldClose); }
Cell Value(double v, bool bold) { return bold ? Bold(v) : Cell(v); }
Cell Object_Number(int nr, bool first) { return first ? Cell(nr) : Cell(nr).Marked(qdl::kRowRule, ""); }

constexpr const char* kMaxLabel[8] = {"╬Hmax qa╬r ", "╬Hmax qe╬r ", "╬Hmax H╬r  ", "╬Hmax V╬r  ",
                                      "╬Hmax Ma╬r ", "╬Hmax Me╬r ", "╬Hmax Va╬r ", "╬Hmax Ve╬r "};
constexpr const char* kMinLabel[8] = {"╬Hmin qa╬r ", "╬Hmin qe╬r ", "╬Hmin H╬r  ", "╬Hmin V╬r  ",
                                      "╬Hmin Ma╬r ", "╬Hmin Me╬r ", "╬Hmin Va╬r ", "╬Hmin Ve╬r "};

// The load-case cell: empty where the extreme has no text.
std::string LoadCase_Cell(const Text& text) { return text.has_value() ? Format_LoadCase_Text(*text) : std::string(); }

// The same for entry e of a record; its text is formed in a buffer kept
// from row to row.
std::string LoadCase_Cell(const Objekt_Extremes& rec, int e) {
  thread_local std::string text;
  return rec.Write_Entry_Text(text, e) ? Format_LoadCase_Text(text) : std::string();
}

// An action's name without its trailing blanks.
std::string Trimmed(std::string name) {
  while (!name.empty() && name.back() == ' ') name.pop_back();
  return name;
}

}  // namespace

std::string Format_LoadCase_Text(const std::string& text) {
  const size_t nl = text.find('\n');
  const std::string_view terms = nl == std::string::npos ? std::string_view(text) : std::string_view(text).substr(nl + 1);
  std::string out;
  out.reserve(terms.size() + 32);
  out = "   ╬D";
  for (size_t p = 0; p < terms.size(); ++p) {
    const char ch = terms[p];
    // A factor 1.00 is dropped; only as a whole number, never the tail of
    // a factor such as 11.00, which would otherwise turn into a wrong one.
    if (ch == '1' && terms.compare(p, 7, "1.00 * ") == 0 &&
        (p == 0 || !(std::isdigit(static_cast<unsigned char>(terms[p - 1])) || terms[p - 1] == '.'))) {
      p += 6;
      continue;
    }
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

namespace {

// The layout of a table of the chapters: its columns (the object's number, a
// blank cell on its further rows; the label of the extreme; the values; the
// load case), rules and the two heading lines.
struct Extremes_Layout {
  std::vector<doc::Column> columns;
  int rules;
  const char* positions;
  const char* heading;
  const char* units;
};

// The columns: the object's number (with its blanks up to the label), the
// label and load case as texts, the values (kN, kN/m; mm for the corners).
constexpr doc::Column kText{0, Align::Left, "%s"};
constexpr doc::Column kLoad{11, Align::Right, " %10.2f"};
constexpr doc::Column kShift{11, Align::Right, " %10.4f"};

const Extremes_Layout kWall_Layout = {
    {{9, Align::Left, " %5d   "}, kText, kLoad, kLoad, kLoad, kText}, 3, "6.5 15.5 49.6",
    " Wand                 qa         qe        H       aus Lastfall",
    "   -                 kN/m       kN/m       kN            -"};
const Extremes_Layout kColumn_Layout = {{{10, Align::Left, " %5d    "}, kText, kLoad, kText}, 3, "7.5 15.5 28",
                                        " Stütze                V      aus Lastfall",
                                        "   -                   kN         -"};
const Extremes_Layout kCorner_Layout = {
    {{6, Align::Left, " %5d"}, {16, Align::Left, "   %s"}, kText, kShift, kShift, kShift, kText}, 4,
    "6.5 19.5 28.0 62.3", "Punkt      bei                    ux         uy         uz       aus Lastfall",
    "  -         m                     mm         mm         mm           -"};

// A table of the chapters: the table block, its title and the line that says
// which loads it holds, layout, rules and headings, the rows and the end.
template <typename Rows>
void Write_Table(FILE* doc, const Extremes_Layout& l, const std::string& title, const char* subtitle, Rows rows) {
  doc::Table t(doc, l.columns);
  t.Begin({1, 1, 0}, {title, subtitle});
  t.Head(l.rules, l.positions, l.heading, l.units, true);
  rows(t);
  t.End();
}

// The rows of the walls (column 0) or columns (1) of the records, each
// object's rows written by `rows` (the first flagged). A table without rows
// keeps an empty line (the rows have always been written so).
template <typename Rows>
void Object_Rows(doc::Table& t, const Extremes_Array& records, int column, Rows rows) {
  bool first = true;
  const size_t n = Record_Count(records);
  for (size_t r = 0; r < n; ++r) {
    const Objekt_Extremes& rec = records[r];
    if (rec.objekt == nullptr || rec.objekt->Eigenschaften.Stuetze != column) continue;
    rows(rec, Object_Number(rec.objekt->Nummer, first));
    first = false;
  }
  if (first) t.Empty_Line();
}

// Each wall's rows: the first with the wall's number, one per extreme that
// is flagged, the row's own component in bold, then a line of blanks of the
// number's column.
void Wall_Table(FILE* doc, const std::string& title, const char* subtitle,
                const Extremes_Array& records) {
  Write_Table(doc, kWall_Layout, title, subtitle, [&](doc::Table& t) {
    Object_Rows(t, records, 0, [&](const Objekt_Extremes& rec, Cell lead) {
      for (int m = 0; m < 16; ++m) {
        const size_t i = static_cast<size_t>(m % 8);
        if (rec.flag[static_cast<size_t>(m)] == 0) continue;
        const Komponenten& row = m < 8 ? rec.maxRow[i] : rec.minRow[i];
        t.Row({lead, m < 8 ? kMaxLabel[i] : kMinLabel[i], Value(row[0], i == 0), Value(row[1], i == 1),
               Value(row[2], i == 2), LoadCase_Cell(rec, m)});
        lead = Cell::Blank();
      }
      t.Row({lead});
    });
  });
}

// Each column's two rows: max V and min V, the value in bold.
void Column_Table(FILE* doc, const std::string& title, const char* subtitle,
                  const Extremes_Array& records) {
  Write_Table(doc, kColumn_Layout, title, subtitle, [&](doc::Table& t) {
    Object_Rows(t, records, 1, [&](const Objekt_Extremes& rec, const Cell& lead) {
      t.Row({lead, "╬Hmax V╬r  ", Bold(rec.maxRow[0][0]), LoadCase_Cell(rec, 0)});
      t.Row({Cell::Blank(), "╬Hmin V╬r  ", Bold(rec.minRow[0][0]), LoadCase_Cell(rec, 8)});
    });
  });
}

// Each corner's six rows: its number and place, then max and min of ux, uy,
// uz in mm, the row's own component in bold. Combination 0 QS, 1 H, 2 S,
// 3 earthquake.
void Corner_Table(FILE* doc, const char* title, const char* subtitle, int combination) {
  static const char* const kMax[3] = {"╬Hmax ux╬r ", "╬Hmax uy╬r ", "╬Hmax uz╬r "};
  static const char* const kMin[3] = {"╬Hmin ux╬r ", "╬Hmin uy╬r ", "╬Hmin uz╬r "};
  const Basics_Daten& b = Basics();
  Write_Table(doc, kCorner_Layout, title, subtitle, [&](doc::Table& t) {
    for (int k = 0; k < 4; ++k) {
      const Eckpunkt_Extremes& e = Get_Deformation_Extremes(combination, k);
      // + 0.0 turns −0 into 0: a plan without offsets shows "x =   0.00".
      const double x = ((k % 2 == 0) ? -b.ox : b.Lx - b.ox) + 0.0;
      const double y = ((k < 2) ? -b.oy : b.Ly - b.oy) + 0.0;
      const std::string open = k == 0 ? std::string(kBoldOpen) : std::string(qdl::kRowRule) + kBoldOpen;
      for (int m = 0; m < 6; ++m) {
        const size_t c = static_cast<size_t>(m % 3);
        const std::array<double, 3>& row = m < 3 ? e.max[c] : e.min[c];
        Cell at = Cell::Blank();
        if (m == 0) at = Format_String("x =%7.2f   ", x);
        if (m == 1) at = Format_String("y =%7.2f   ", y);
        // m → mm
        t.Row({m == 0 ? Cell(k + 1).Marked(open, kBoldClose) : Cell::Blank(), at, m < 3 ? kMax[c] : kMin[c],
               Value(row[0] * 1000.0, c == 0), Value(row[1] * 1000.0, c == 1), Value(row[2] * 1000.0, c == 2),
               LoadCase_Cell(m < 3 ? e.maxText[c] : e.minText[c])});
      }
    }
  });
}

}  // namespace

void Print_Extremes_of_Einwirk(FILE* doc) {
  if (doc == nullptr || !On(kDS_Einwirkungen)) return;
  if (!On(54) && !On(55) && !On(56) && !On(57)) return;
  const int columns = Count_Columns();
  Print_Chapter_Heading(doc, "extremale Lasten der Einwirkungen", 1);
  Print_Chapter_UserComment(doc, 8);
  for (Einwirkung* e = Get_Loadstructure().head; e != nullptr; e = e->next) {
    Print_Chapter_Heading(doc, Format_String("Einwirkung %d: %s", e->number, Trimmed(e->name).c_str()).c_str(), 2);
    if (e->extremes == nullptr) continue;
    const Einwirkung_Extremes& x = *e->extremes;
    // The arrays exist when the calculation built them (one record per
    // object): the characteristic tables (switches 54, 55), then the
    // factored ones (56, 57).
    const struct {
      const Extremes_Array& records;
      const char* mark;
      const char* subtitle;
      int wall_switch;
    } kinds[2] = {{x.extremes_k, "k", "charakteristisch", 54}, {x.extremes_d, "d", "faktorisiert", 56}};
    for (const auto& k : kinds) {
      if (k.records.empty()) continue;
      const std::string of = Format_String("(%s) aus Einwirkung %d: %s", k.mark, e->number, Trimmed(e->name).c_str());
      if (On(k.wall_switch)) Wall_Table(doc, "extremale Wandlasten " + of, k.subtitle, k.records);
      if (columns > 0 && On(k.wall_switch + 1))
        Column_Table(doc, "extremale Stützenlasten " + of, k.subtitle, k.records);
    }
  }
}

void Print_Extremes(FILE* doc) {
  struct Situation_Zeile {
    int situation;
    const char* heading;
    const char* code;  // in the tables' titles
    const char* subtitle;
    int wall_switch, column_switch;
  };
  static const Situation_Zeile kZeilen[7] = {
      {SIT_SUV, "ständige und vorübergehende Bemessungssituation", "SUV",
       "für die ständige und vorübergehende Bemessungssituation", 59, 60},
      {SIT_EB, "Erdbeben-Bemessungssituation", "EB", "für die Erdbeben-Bemessungssituation", 63, 64},
      {SIT_AG, "außergewöhnliche Bemessungssituation", "AG", "für die außergewöhnliche Bemessungssituation", 61, 62},
      {SIT_EQU, "Lagesicherheit", "EQU", "für die Berechnung der Lagesicherheit", 91, 92},
      {SIT_GBQS, "quasiständige Kombination", "GBQS",
       "für Gebrauchstauglichkeitsnachweise in der quasiständigen Kombination", 65, 66},
      {SIT_GBHF, "häufige Kombination", "GBHF", "für Gebrauchstauglichkeitsnachweise in der häufigen Kombination",
       67, 68},
      {SIT_GBSL, "seltene Kombination", "GBSL", "für Gebrauchstauglichkeitsnachweise in der seltenen Kombination",
       69, 70},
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
    if (On(z.wall_switch)) Wall_Table(doc, Format_String("extremale Wandlasten (%s)", z.code), z.subtitle, *records);
    if (columns > 0 && On(z.column_switch))
      Column_Table(doc, Format_String("extremale Stützenlasten (%s)", z.code), z.subtitle, *records);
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
      {72, "extremale Eckpunktverschiebungen (QS)", "für die quasiständige Kombination"},
      {73, "extremale Eckpunktverschiebungen (H)", "für die häufige Kombination"},
      {74, "extremale Eckpunktverschiebungen (S)", "für die seltene Kombination"},
  };
  for (int c = 0; c < 3; ++c) {
    if (!On(kTabellen[c].switch_no)) continue;
    Corner_Table(doc, kTabellen[c].title, kTabellen[c].subtitle, c);
  }
  if (On(90) && Get_Anzahl_Geschosse() > 0) {
    Corner_Table(doc, "extremale Eckpunktverschiebungen", "in der Erdbeben-Bemessungssituation", 3);
  }
}

}  // namespace kuvo
