// The annex chapters of steel (EC3), timber (EC5) and masonry (EC6), and the
// pieces every annex chapter shares.
#include "document/nadprint.h"

#include <array>
#include <string>
#include <vector>

#include "codes/appdef.h"
#include "codes/codenames.h"
#include "codes/nad.h"
#include "document/nadprint_parts.h"
#include "host/velkgrft.h"

namespace kuvo {

namespace {

// Prints the masonry chapter and supplies the building blocks of the annex tables. A chapter first
// gets a bit mask of its items, writes closed title blocks for its heads, then opens a table with
// NAD_Print_Table_Start and keeps the returned object. Rows go straight to the document through
// NAD_Print_Row, which does not know that object, so the caller has to end the table itself after
// its last row.
constexpr int kEurocode6 = 6;

}  // namespace

// ---------------------------------------------------------------------------
// Shared pieces.

NAD_Print_Items NAD_Items(std::initializer_list<int> ks) {
  // The one is widened to 64 bits before the shift, so k may run from 0 to 63; {0, 1} gives the
  // mask 3.
  NAD_Print_Items items = 0;
  for (int k : ks) items |= NAD_Print_Items{1} << k;
  return items;
}

// `count` is exclusive: a count of 2 asks about items 0 and 1.
NAD_Print_Items NAD_Items_Of_Definition(int eurocode, int count) {
  NAD_Print_Items items = 0;
  for (int k = 0; k < count; ++k)
    if (App_Prints_Item(eurocode, k)) items |= NAD_Print_Items{1} << k;
  return items;
}

doc::Table NAD_Clause_Table(FILE* doc) {
  // With the text starting at column 2, widths 13 and 30 put the value at 15 and the meaning at
  // 45.
  doc::Table t(doc, {{13, doc::Align::Left, "%s", "Kapitel"},
                     {30, doc::Align::Left, "%s", "Wert"},
                     {0, doc::Align::Left, "%s", "Bedeutung"}});
  t.Text_Rows().Rows_By_Shown_Characters();
  return t;
}

void NAD_Print_Row(FILE* doc, const char* clause, const char* value, const char* meaning) {
  if (doc == nullptr) return;
  // This table serves just to lay out one line; it is neither begun nor ended here, because the
  // block belongs to the caller.
  doc::Table t = NAD_Clause_Table(doc);
  std::string line = t.Row_Text({clause, value, meaning});
  while (!line.empty() && line.back() == ' ') line.pop_back();
  t.Text(line);
}

namespace {

// A block of title lines over what follows, which then moves up half a
// centimetre.
void Print_Head_Block(FILE* doc, std::array<int, 3> counts, const std::vector<std::string>& lines) {
  doc::Table t(doc, {});
  t.Begin(counts, lines, false);
  t.Text_Layout(false);
  t.End();
  // The move comes after End, when the head is already a closed block.
  QDL_setYPositionCM_(doc, 1, -0.5f);
}

}  // namespace

void NAD_Print_Chapter_Head(FILE* doc) {
  Print_Head_Block(doc, {1, 1, 0}, {"Ausgewählte Bemessungsparameter des nationalen Anhangs", Get_Activ_NADName()});
}

void NAD_Print_Code_Head(FILE* doc, int design_code, bool with_annex) {
  std::string name = Get_Norm_Name(design_code, 1, 0);
  if (with_annex) name += std::string(", NA ") + Get_Activ_NADName();
  Print_Head_Block(doc, {0, 0, 1}, {name});
}

doc::Table NAD_Print_Table_Start(FILE* doc) {
  doc::Table t = NAD_Clause_Table(doc);
  t.Begin({0, 0, 0}, {}, false);
  t.Layout(1, 0, 2, false);
  t.Rules("12 42");
  t.Headings();
  return t;
}

// ---------------------------------------------------------------------------
// EC6: masonry (EN 1996-1-1).

NAD_Print_Items Select_NAD_EC6_Print_Items() {
  // A definition with print items of its own replaces the choice by application number entirely.
  if (App_Has_Print_Items() != 0) return NAD_Items_Of_Definition(kEurocode6, 2);
  const int app = Get_Current_Application();
  return app == 100 || app == 94 ? NAD_Items({0, 1}) : NAD_Items({0});
}

void Print_NAD_EC6_Params(FILE* doc) {
  const NAD_EC6_Params* p = Get_NAD_EC6_Params();
  // Both checks come before the first output, so a missing parameter set leaves no head without a
  // table.
  if (doc == nullptr || p == nullptr) return;
  const NAD_Print_Items items = Select_NAD_EC6_Print_Items();
  QDL_setFlags_(doc, 896);
  QDL_reserveSpaceCM_(doc, 6.0f);
  NAD_Print_Chapter_Head(doc);
  NAD_Print_Code_Head(doc, kNorm_EC6, false);
  QDL_setMarginsCM_(doc, 1, 0, 0);
  doc::Table table = NAD_Print_Table_Start(doc);
  // Item 1 is nested in item 0: alone it prints no row.
  if (NAD_Item(items, 0)) {
    auto gamma = [](double v) { return Format_String("└╬\\M╬r = %-5.2lf", v); };
    NAD_Print_Row(doc, "2.4.3", "", "Teilsicherheitsbeiwerte für Mauerwerk");
    NAD_Print_Row(doc, "", "", "im Grenzzustand der Tragfähigkeit für die");
    NAD_Print_Row(doc, "", gamma(p->GammaM_PT),
                  "- ständige und vorübergehende Bemessungssituation");
    if (NAD_Item(items, 1)) {
      NAD_Print_Row(doc, "", gamma(p->GammaM_Acc), "- außergewöhnliche Bemessungssituation");
      NAD_Print_Row(doc, "", gamma(p->GammaM_EQ), "- Erdbeben-Bemessungssituation");
    }
    NAD_Print_Row(doc, "2.4.4", gamma(p->GammaM_Ser),
                  "im Grenzzustand der Gebrauchstauglichkeit");
  }
  table.End();
}

}  // namespace kuvo
