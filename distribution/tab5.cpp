// Result tab 5: the tree of result nodes and the dispatch to their pages.
#include <string>
#include <vector>

#include "common/widgets/viewarea.h"
#include "distribution/calc.h"
#include "distribution/pages.h"
#include "distribution/vloadsum.h"
#include "host/velkwin.h"
#include "loads/actions_tab.h"
#include "loads/eq_auto.h"
#include "loads/storey_tables.h"
#include "model/project_settings.h"
#include "common/widgets/mainareas.h"

namespace kuvo {

namespace {

// The tree is set in the narrow text font (6-pixel cells): the list area
// (163 pixels) holds "extremale Nachweislasten" in bold at x 10 and
// "Gebrauchstauglichkeit" at x 33 only so. The headings are emphasised by a
// light second copy: drawn twice in full colour, the narrow "m" would close
// into a block.
constexpr int kStyleHeading = 0x1003 | kFontShadow;
constexpr int kStylePlain = 0x1003;

// State of the result tree of tab 5.
struct Tab5_State {
  // Kept between fills: the node chosen.
  Extremes_Selection selection;
  // Node identities of the last build; a click stores index + 1 of its row
  // and the next fill takes it.
  std::vector<Extremes_Selection> row_ids;
  // Zero means that no click is waiting. The hotspots are given this field's address, so it has to
  // stay in process state and not in a local.
  int clicked_row = 0;
  // Picture numbers handed to Draw_Load_Button (the items point to them).
  int pictures[30] = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14,
                      15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29};
  // The highlight of the chosen row, taken once.
  int highlight = -1;
  // Set at start-up: the diaphragm positions' count and page.
  int (*deckentafel_count)() = nullptr;
  // Null until Set_Deckentafel_Hooks is called, so each use of the two hooks tests for null first.
  void (*deckentafel_page)(int area) = nullptr;
};
// Process state: the tree's items point into it, and its hooks are set at start-up.
Tab5_State g_tab5;

void Add_Heading(std::vector<Extremes_Tree_Row>& rows, int y, const char* a, const char* b = "") {
  Extremes_Tree_Row r;
  r.kind = 0;
  r.y = y;
  r.text = a;
  r.text2 = b;
  rows.push_back(r);
}

// Sets only the node in the row's id and leaves the action fields at their defaults. Rows of
// actions also need the pointer and number, so Layout_Extremes_Tree builds those itself.
void Add_Node(std::vector<Extremes_Tree_Row>& rows, int y, Extremes_Node node, int picture, const char* label,
              const char* label2 = "") {
  Extremes_Tree_Row r;
  r.kind = 1;
  r.y = y;
  r.text = label;
  r.text2 = label2;
  r.picture = picture;
  r.id.node = node;
  rows.push_back(r);
}

// The action counts only between two Einwirkung nodes, since all actions share that one node
// value. For other nodes a leftover action pointer makes no difference.
bool Same_Node(const Extremes_Selection& a, const Extremes_Selection& b) {
  if (a.node != b.node) return false;
  return a.node != Extremes_Node::Einwirkung || a.action == b.action;
}

}  // namespace

// Hands out the stored selection itself, not a copy. Changing it redraws nothing; the change shows
// at the next Fill_Extremes_Tab or Show_Extremes_Tab_Page.
Extremes_Selection& Get_Extremes_Selection() { return g_tab5.selection; }

int Count_Deckentafel_Positions() { return g_tab5.deckentafel_count != nullptr ? g_tab5.deckentafel_count() : 0; }

void Set_Deckentafel_Hooks(int (*count)(), void (*fill_page)(int area)) {
  g_tab5.deckentafel_count = count;
  g_tab5.deckentafel_page = fill_page;
}

// Compares addresses along the current list and never reads through the given pointer, so it can
// be asked about an action that may already be deleted.
int Is_Einwirkung_Node(const Einwirkung* node) {
  if (node == nullptr) return 0;
  for (const Einwirkung* e = Get_Loadstructure().head; e != nullptr; e = e->next)
    if (e == node) return 1;
  return 0;
}

// The order of the tests matters: the action is read only after it was found in the current list.
// The number then catches a different action that was created at the same address.
bool Is_Valid_Action_Selection(const Extremes_Selection& sel) {
  return sel.node == Extremes_Node::Einwirkung && Is_Einwirkung_Node(sel.action) != 0 &&
         sel.action->number == sel.action_number;
}

// Computes rows and positions only and draws nothing, so the text output can use the same tree. y
// is the running position, and each step adds the distance to the next row.
std::vector<Extremes_Tree_Row> Layout_Extremes_Tree(const Einwirkung* head, const Extremes_Tree_Switches& sw) {
  std::vector<Extremes_Tree_Row> rows;
  Add_Heading(rows, 26, "extremale Lasten", "der Einwirkungen");
  int y = 63;
  int last = -1;
  for (const Einwirkung* e = head; e != nullptr; e = e->next) {
    Extremes_Tree_Row r;
    r.kind = 1;
    r.y = y;
    r.text = e->display_text;
    r.picture = e->icon;
    r.id.node = Extremes_Node::Einwirkung;
    r.id.action = e;
    // Kept beside the pointer so that Is_Valid_Action_Selection can later tell this action from
    // another one at the same address.
    r.id.action_number = e->number;
    rows.push_back(r);
    last = y;
    y += 19;
  }
  // Measured from the last action row, not from the next free one: two actions stand at 63 and 82,
  // so this node comes at 104. Without actions last stays -1 and the node stands at 66.
  y = last < 0 ? 66 : last + 22;
  Add_Node(rows, y, Extremes_Node::Summe_VLasten, 27, "Summe der V-Lasten");
  y += 31;
  Add_Heading(rows, y, "extremale Nachweislasten");
  // y still holds the heading's position here. With the heading at 135 this node stands at 158,
  // and the step of 42 puts the next one at 177, the usual 19 below.
  Add_Node(rows, y + 23, Extremes_Node::Tragfaehigkeit, 8, "Tragfähigkeit");
  y += 42;
  Add_Node(rows, y, Extremes_Node::Gebrauchstauglichkeit, 8, "Gebrauchstauglichkeit");
  y += 33;
  Add_Heading(rows, y, "Ausnutzungsgrade,", "erforderliche Bewehrung");
  y += 37;
  Add_Node(rows, y, Extremes_Node::Ueberblick, 26, "Überblick");
  const struct {
    Extremes_Node node;
    int picture;
    const char* label;
  } kMaterial[6] = {
      {Extremes_Node::Holztafeln, 21, "Holztafeln"},  {Extremes_Node::Mauerwerk, 22, "Mauerwerk"},
      {Extremes_Node::Stahlverbaende, 23, "Stahlverbände"}, {Extremes_Node::Sonstige, 24, "Sonstige"},
      {Extremes_Node::Stahlbeton, 25, "Stahlbeton"},  {Extremes_Node::Vollholzwaende, 21, "Vollholzwände"},
  };
  for (const auto& m : kMaterial) {
    // Stepping before adding leaves y on the last material row, so the following gap of 33 is
    // counted from a row that exists.
    y += 19;
    Add_Node(rows, y, m.node, m.picture, m.label);
  }
  y += 33;
  Add_Heading(rows, y, "extremale", "Plattenverformungen");
  y += 37;
  Add_Node(rows, y, Extremes_Node::Verschiebungen, 26, "Verschiebungen", "der Eckpunkte");
  y += 33;
  Add_Node(rows, y, Extremes_Node::Labilitaet, 26, "Labilitätszahlen");
  // The heading appears only if at least one of its nodes does.
  if (sw.imperfektionen || sw.erdbeben || sw.deckentafeln) {
    y += 37;
    Add_Heading(rows, y, "Nachtrag");
    y += 23;
    // y advances only for nodes that are shown, so the ones after a missing node move up and leave
    // no gap.
    if (sw.imperfektionen) {
      Add_Node(rows, y, Extremes_Node::Imperfektionen, 6, "Imperfektionen");
      y += 19;
    }
    if (sw.erdbeben) {
      Add_Node(rows, y, Extremes_Node::Erdbeben, 9, "Erdbeben");
      y += 19;
    }
    if (sw.deckentafeln) Add_Node(rows, y, Extremes_Node::Holzdeckentafeln, 10, "Holzdeckentafeln");
  }
  return rows;
}

Extremes_Tree_Switches Get_Extremes_Tree_Switches() {
  Extremes_Tree_Switches sw;
  sw.imperfektionen = Is_Imperfektion_Automatic() != 0;
  sw.erdbeben = Is_Erdbebennachweis_Automatic() != 0;
  sw.deckentafeln = Count_Deckentafel_Positions() > 0;
  return sw;
}

// Works in a fixed order: resolve the click against the old row_ids, lay out the tree, replace a
// stale action, rebuild the items and row_ids, then show the page of the selection.
void Fill_Extremes_Tab(int area) {
  if (g_tab5.highlight < 0) g_tab5.highlight = Nearest_RGB_Color_(160, 224, 128);
  const int highlight = g_tab5.highlight;
  Extremes_Selection& sel = Get_Extremes_Selection();
  // A click of the last build: the row's node becomes the selection.
  if (g_tab5.clicked_row > 0 && g_tab5.clicked_row <= static_cast<int>(g_tab5.row_ids.size())) {
    sel = g_tab5.row_ids[static_cast<size_t>(g_tab5.clicked_row - 1)];
  }
  // Cleared even if the index was out of range, so that a click acts once and a later fill without
  // a click keeps the selection.
  g_tab5.clicked_row = 0;
  const std::vector<Extremes_Tree_Row> rows = Layout_Extremes_Tree(Get_Loadstructure().head,
                                                                   Get_Extremes_Tree_Switches());
  // An action that a recalculation removed or replaced falls back to the
  // first node of the tree, never to a page of another action.
  if (sel.node == Extremes_Node::Einwirkung && !Is_Valid_Action_Selection(sel)) {
    // The first node is the first action, or "Summe der V-Lasten" when the list is empty; headings
    // are passed over.
    for (const Extremes_Tree_Row& r : rows)
      if (r.kind == 1) {
        sel = r.id;
        break;
      }
  }
  const int black = Nearest_RGB_Color_(0, 0, 0);
  Clear_Area_Items(area);
  // Must come after the click was resolved, because the click's index refers to the old list.
  g_tab5.row_ids.clear();
  for (const Extremes_Tree_Row& r : rows) {
    if (r.kind == 0) {
      Add_Text_to_Area(area, 10, r.y, r.text.c_str(), kStyleHeading, black, 0);
      if (!r.text2.empty()) Add_Text_to_Area(area, 10, r.y + 14, r.text2.c_str(), kStyleHeading, black, 0);
      continue;
    }
    // Headings get no entry, so the index counts nodes and not rows. Taking the size after the
    // push makes it start at 1, which keeps 0 free for "no click".
    g_tab5.row_ids.push_back(r.id);
    const int index = static_cast<int>(g_tab5.row_ids.size());
    // The highlight behind the row's line, and behind its second line too.
    const int box_bottom = r.y + 5 + (r.text2.empty() ? 0 : 14);
    if (Same_Node(r.id, sel)) Add_Box_to_Area(area, 7, r.y - 11, 350, box_bottom, highlight);
    // An action's icon comes from the model, so a number outside the 30 entries of pictures falls
    // back to picture 0 instead of indexing past the array.
    const int pic = r.picture >= 0 && r.picture < 30 ? r.picture : 0;
    Add_Custom_Item_to_Area(area, 10, r.y - 12, 50, r.y + 5, &g_tab5.pictures[pic], &Draw_Load_Button);
    Add_Text_to_Area(area, 33, r.y, r.text.c_str(), kStylePlain, black, 0);
    if (!r.text2.empty()) Add_Text_to_Area(area, 33, r.y + 14, r.text2.c_str(), kStylePlain, black, 0);
    Add_Hotspot_to_Area(area, 10, r.y - 10, 200, r.y + 6, index, &g_tab5.clicked_row);
  }
  Update_Scrollable_Area(area);
  Show_Extremes_Tab_Page();
}

// Chooses the page without drawing it. A calculation error outranks every node, and an action that
// is no longer valid gives the empty page.
Extremes_Page Get_Extremes_Tab_Page(int calc_error, const Extremes_Selection& sel) {
  if (calc_error != 0) return Extremes_Page::Calc_Error;
  switch (sel.node) {
    case Extremes_Node::Einwirkung:
      return Is_Valid_Action_Selection(sel) ? Extremes_Page::Einwirkung_Extremes : Extremes_Page::Leer;
    case Extremes_Node::Summe_VLasten: return Extremes_Page::Summe_VLasten;
    case Extremes_Node::Tragfaehigkeit: return Extremes_Page::Nachweislasten_0;
    case Extremes_Node::Gebrauchstauglichkeit: return Extremes_Page::Nachweislasten_1;
    case Extremes_Node::Ueberblick: return Extremes_Page::Ueberblick;
    case Extremes_Node::Holztafeln: return Extremes_Page::Holztafel;
    case Extremes_Node::Mauerwerk: return Extremes_Page::Mauerwerk;
    case Extremes_Node::Stahlverbaende: return Extremes_Page::Stahlverband;
    case Extremes_Node::Sonstige: return Extremes_Page::Frei;
    case Extremes_Node::Stahlbeton: return Extremes_Page::Stahlbeton;
    case Extremes_Node::Vollholzwaende: return Extremes_Page::Vollholzwand;
    case Extremes_Node::Verschiebungen: return Extremes_Page::Eckpunkte;
    case Extremes_Node::Labilitaet: return Extremes_Page::Labilitaet;
    case Extremes_Node::Imperfektionen: return Extremes_Page::Imperfektion;
    case Extremes_Node::Erdbeben: return Extremes_Page::Erdbeben;
    case Extremes_Node::Holzdeckentafeln: return Extremes_Page::Deckentafel;
    case Extremes_Node::Keiner: break;
  }
  return Extremes_Page::Leer;
}

// Can be called without refilling the tree, as it reads the selection and error code afresh. Each
// page function fills its own page and returns; only cases without a page reach the clearing at
// the end.
void Show_Extremes_Tab_Page() {
  const int area = Result_Page_Area();
  const Extremes_Selection& sel = Get_Extremes_Selection();
  switch (Get_Extremes_Tab_Page(Get_Calc_Error_Code(), sel)) {
    case Extremes_Page::Calc_Error: Draw_Calc_Error(Result_Page_Area()); return;
    // The action pointer can be passed on here because Get_Extremes_Tab_Page returns this page
    // only after checking it against the current list.
    case Extremes_Page::Einwirkung_Extremes: Fill_Einwirkung_Extremes_Page(sel.action); return;
    case Extremes_Page::Summe_VLasten: Draw_Total_VLoads_Panel(Result_Page_Area()); return;
    case Extremes_Page::Nachweislasten_0: Fill_Nachweislasten_Page(0); return;
    case Extremes_Page::Nachweislasten_1: Fill_Nachweislasten_Page(1); return;
    case Extremes_Page::Ueberblick: Fill_Ausnutzung_Overview_Page(); return;
    case Extremes_Page::Holztafel: Fill_Holztafel_Result_Page(); return;
    case Extremes_Page::Mauerwerk: Fill_Mauerwerk_Result_Page(); return;
    case Extremes_Page::Stahlverband: Fill_Stahlverband_Result_Page(); return;
    case Extremes_Page::Frei: Fill_Frei_Result_Page(); return;
    case Extremes_Page::Stahlbeton: Fill_Stahlbeton_Result_Page(); return;
    case Extremes_Page::Vollholzwand: Fill_Vollholzwand_Result_Page(); return;
    case Extremes_Page::Eckpunkte: Fill_Eckpunkt_Verschiebungen_Page(); return;
    case Extremes_Page::Labilitaet: Fill_Lability_Page(); return;
    case Extremes_Page::Imperfektion: Fill_Imperfektion_Result_Page(area); return;
    case Extremes_Page::Erdbeben: Fill_Erdbeben_Result_Page(area, Get_Calc_Ergebnisse().kennwerte); return;
    case Extremes_Page::Deckentafel:
      if (g_tab5.deckentafel_page != nullptr) {
        g_tab5.deckentafel_page(area);
        return;
      }
      break;
    case Extremes_Page::Leer: break;
  }
  // Reached for the empty page and for a Deckentafel page without a hook. Clearing removes the
  // items of the page shown before, which would otherwise stay beside a selection they don't
  // belong to.
  Clear_Area_Items(area);
  Update_Scrollable_Area(area);
}

}  // namespace kuvo
