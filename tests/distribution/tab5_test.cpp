// Result tab 5: layout and presence rules of the node tree, the dispatch of
// the pages by calculation error code and node, and the fall-back of a
// selection that a recalculation made stale.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc_fixture.h"
#include "common/widgets/progress.h"
#include "common/widgets/viewarea.h"
#include "distribution/pages.h"
#include "host/velkwin.h"
#include "loads/actions.h"
#include "common/textwidth.h"

using namespace kuvo;

namespace {

class Tab5_Test : public kuvo_test::Calc_Test {
 protected:
  void SetUp() override {
    Calc_Test::SetUp();
    for (int i = 0; i < kMaxViewAreas; ++i) Release_Scrollable_Area(i);
    host::Reset_Host(1280, 1024);
    Define_Prop_Sheet_(0, 0, 1279, 1023, 1, 0, "Test", 0);
    tree_ = Create_Scrollable_Area(0, 0, 170, 700, 0, 0);
    page_ = Create_Scrollable_Area(180, 0, 1200, 900, 0, 0);
    Set_Result_Page_Area(page_);
    Get_Extremes_Selection() = Extremes_Selection{};
  }
  void TearDown() override {
    Set_Result_Page_Area(-1);
    Get_Extremes_Selection() = Extremes_Selection{};
    for (int i = 0; i < kMaxViewAreas; ++i) Release_Scrollable_Area(i);
    Calc_Test::TearDown();
  }
  // y of the node or heading with this text, -1 when absent.
  static int Row_Y(const std::vector<Extremes_Tree_Row>& rows, const std::string& text) {
    for (const auto& r : rows)
      if (r.text == text) return r.y;
    return -1;
  }
  std::vector<const View_Area_Item*> Items(int area, Item_Kind kind) const {
    std::vector<const View_Area_Item*> out;
    for (const auto& it : View_Area_Record(area)->items)
      if (it->kind == kind) out.push_back(it.get());
    return out;
  }
  int tree_ = -1, page_ = -1;
};

TEST_F(Tab5_Test, TreePositionsWithoutActions) {
  const auto rows = Layout_Extremes_Tree(nullptr, Extremes_Tree_Switches{});
  // Worked from the spacing rules: 66, +31, +23/+42, +33, +37, 19 apart, +33, +37, +33.
  const std::vector<std::pair<std::string, int>> expected = {
      {"extremale Lasten", 26},       {"Summe der V-Lasten", 66},   {"extremale Nachweislasten", 97},
      {"Tragfähigkeit", 120},         {"Gebrauchstauglichkeit", 139}, {"Ausnutzungsgrade,", 172},
      {"Überblick", 209},             {"Holztafeln", 228},          {"Mauerwerk", 247},
      {"Stahlverbände", 266},         {"Sonstige", 285},            {"Stahlbeton", 304},
      {"Vollholzwände", 323},         {"extremale", 356},           {"Verschiebungen", 393},
      {"Labilitätszahlen", 426},
  };
  for (const auto& [text, y] : expected) EXPECT_EQ(Row_Y(rows, text), y) << text;
  EXPECT_EQ(Row_Y(rows, "Nachtrag"), -1);
  EXPECT_EQ(Row_Y(rows, "Imperfektionen"), -1);
  EXPECT_EQ(Row_Y(rows, "Erdbeben"), -1);
  EXPECT_EQ(Row_Y(rows, "Holzdeckentafeln"), -1);
}

TEST_F(Tab5_Test, ActionRowsAndAppendixPresence) {
  Einwirkung* g = New_Einwirkung();
  Set_Einwirkung_Name(g, "Eigengewicht");
  Einwirkung* q = New_Einwirkung();
  Set_Einwirkung_Name(q, "Nutzlast");
  struct Case {
    Extremes_Tree_Switches sw;
    int imp, eq, deck, nachtrag;
  };
  // Nachtrag 37 below "Labilitätszahlen" (426 + 38 for the second action row
  // and the 22 after it: 104 instead of 66), its nodes from 23 below, 19 apart.
  const Case cases[] = {
      {{true, false, false}, 524, -1, -1, 501},
      {{false, true, false}, -1, 524, -1, 501},
      {{false, false, true}, -1, -1, 524, 501},
      {{true, true, true}, 524, 543, 562, 501},
  };
  for (const Case& c : cases) {
    const auto rows = Layout_Extremes_Tree(Get_Loadstructure().head, c.sw);
    EXPECT_EQ(Row_Y(rows, g->display_text), 63);
    EXPECT_EQ(Row_Y(rows, q->display_text), 82);
    EXPECT_EQ(Row_Y(rows, "Summe der V-Lasten"), 104);
    EXPECT_EQ(Row_Y(rows, "Labilitätszahlen"), 464);
    EXPECT_EQ(Row_Y(rows, "Nachtrag"), c.nachtrag);
    EXPECT_EQ(Row_Y(rows, "Imperfektionen"), c.imp);
    EXPECT_EQ(Row_Y(rows, "Erdbeben"), c.eq);
    EXPECT_EQ(Row_Y(rows, "Holzdeckentafeln"), c.deck);
  }
}

TEST_F(Tab5_Test, PageDispatchByErrorCodeAndNode) {
  Einwirkung* g = New_Einwirkung();
  Extremes_Selection action;
  action.node = Extremes_Node::Einwirkung;
  action.action = g;
  action.action_number = g->number;
  Extremes_Selection gone = action;
  gone.action_number = g->number + 7;  // another action at the same address
  auto fixed = [](Extremes_Node n) {
    Extremes_Selection s;
    s.node = n;
    return s;
  };
  struct Case {
    int code;
    Extremes_Selection sel;
    Extremes_Page page;
  };
  const Case cases[] = {
      {0, Extremes_Selection{}, Extremes_Page::Leer},
      {0, action, Extremes_Page::Einwirkung_Extremes},
      {0, gone, Extremes_Page::Leer},
      {0, fixed(Extremes_Node::Summe_VLasten), Extremes_Page::Summe_VLasten},
      {0, fixed(Extremes_Node::Tragfaehigkeit), Extremes_Page::Nachweislasten_0},
      {0, fixed(Extremes_Node::Gebrauchstauglichkeit), Extremes_Page::Nachweislasten_1},
      {0, fixed(Extremes_Node::Ueberblick), Extremes_Page::Ueberblick},
      {0, fixed(Extremes_Node::Vollholzwaende), Extremes_Page::Vollholzwand},
      {0, fixed(Extremes_Node::Sonstige), Extremes_Page::Frei},
      {0, fixed(Extremes_Node::Verschiebungen), Extremes_Page::Eckpunkte},
      {0, fixed(Extremes_Node::Labilitaet), Extremes_Page::Labilitaet},
      {0, fixed(Extremes_Node::Holzdeckentafeln), Extremes_Page::Deckentafel},
      // A failed calculation never shows results, whatever is selected.
      {3, action, Extremes_Page::Calc_Error},
      {3, fixed(Extremes_Node::Ueberblick), Extremes_Page::Calc_Error},
      {5, fixed(Extremes_Node::Tragfaehigkeit), Extremes_Page::Calc_Error},
      {1, Extremes_Selection{}, Extremes_Page::Calc_Error},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Get_Extremes_Tab_Page(c.code, c.sel), c.page)
        << "code " << c.code << " node " << static_cast<int>(c.sel.node);
}

TEST_F(Tab5_Test, FirstVisitHighlightsNothingAndLeavesThePageEmpty) {
  Fill_Extremes_Tab(tree_);
  EXPECT_TRUE(Items(tree_, Item_Kind::Box).empty());
  EXPECT_TRUE(View_Area_Record(page_)->items.empty());
}

TEST_F(Tab5_Test, StaleActionSelectionFallsBackToTheFirstNode) {
  Einwirkung* g = New_Einwirkung();
  Set_Einwirkung_Name(g, "Eigengewicht");
  Einwirkung* q = New_Einwirkung();
  Set_Einwirkung_Name(q, "Nutzlast");
  Extremes_Selection& sel = Get_Extremes_Selection();
  sel.node = Extremes_Node::Einwirkung;
  sel.action = q;
  sel.action_number = q->number;
  Fill_Extremes_Tab(tree_);
  EXPECT_EQ(sel.action, q);  // still valid
  Delete_Einwirkung(q);      // as a rebuilt load structure drops it
  Fill_Extremes_Tab(tree_);
  EXPECT_EQ(sel.node, Extremes_Node::Einwirkung);
  EXPECT_EQ(sel.action, g);
  // The highlight sits on the first action row (base line 63).
  const auto boxes = Items(tree_, Item_Kind::Box);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0]->y1, 63 - 11);
  // Without any action the first node is "Summe der V-Lasten".
  Delete_Einwirkung(g);
  Fill_Extremes_Tab(tree_);
  EXPECT_EQ(sel.node, Extremes_Node::Summe_VLasten);
}

TEST_F(Tab5_Test, FailedCalculationShowsTheErrorPanelOnEveryNode) {
  Wall(1, 0, 0, 4, 0);
  Wall(2, 0, 6, 4, 6);  // two walls: code 1
  Start_Calculation();
  ASSERT_EQ(Get_Calc_Error_Code(), 1);
  for (Extremes_Node n : {Extremes_Node::Keiner, Extremes_Node::Ueberblick, Extremes_Node::Labilitaet}) {
    Get_Extremes_Selection().node = n;
    Fill_Extremes_Tab(tree_);
    bool heading = false;
    for (const auto* it : Items(page_, Item_Kind::Text))
      if (it->text == "Die Anzahl der definierten Wandscheiben ist kleiner als 3") heading = true;
    EXPECT_TRUE(heading) << static_cast<int>(n);
    // The tree is still built.
    EXPECT_FALSE(Items(tree_, Item_Kind::Hotspot).empty());
  }
}


// The tree stands in the main sheet's list area, 163 pixels wide (x 12 to
// 175): every label and heading ends inside it, an emphasised text one
// pixel later (its second copy). The longest are "extremale
// Nachweislasten" (heading, x 10) and "Gebrauchstauglichkeit" (x 33).
TEST_F(Tab5_Test, EveryLabelAndHeadingFitsTheListArea) {
  Fill_Extremes_Tab(tree_);
  int texts = 0;
  for (const View_Area_Item* it : Items(tree_, Item_Kind::Text)) {
    ++texts;
    const int right = it->x1 + Get_Font_Text_Width(it->text.c_str(), it->font) + (it->x2 != 0 ? 1 : 0);
    EXPECT_LE(right, 175 - 12) << it->text;
  }
  EXPECT_GE(texts, 20);
}

}  // namespace
