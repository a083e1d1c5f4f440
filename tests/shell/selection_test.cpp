// Selection, groups, clipboard, rubber band and the operations on the
// selected walls.
#include <gtest/gtest.h>

#include <vector>

#include "host/velkwin.h"
#include "plan_fixture.h"
#include "shell/planeditor.h"
#include "shell/planselect_ops.h"
#include "shell/selection.h"

using namespace kuvo;
using kuvo_test::Plan_Test;

namespace {

TEST_F(Plan_Test, GroupingAndDissolving) {
  Objekt* a = Wall(1, 0, 0, 4, 0);
  Objekt* b = Wall(2, 0, 2, 4, 2);
  Objekt* c = Wall(3, 0, 4, 4, 4);
  Group_Selected_Objects();  // nothing selected
  EXPECT_EQ(Get_Plan_Status_Text(), "0 Wände zu einer Gruppe zusammengefasst");
  a->Selektiert = c->Selektiert = 1;
  Group_Selected_Objects();
  EXPECT_EQ(Get_Plan_Status_Text(), "2 Wände zu einer Gruppe zusammengefasst");
  EXPECT_EQ(a->Gruppe, 1);
  EXPECT_EQ(c->Gruppe, 1);
  EXPECT_EQ(b->Gruppe, 0);
  EXPECT_EQ(a->Gruppengroesse, 2);
  Dissolve_Group(1);
  EXPECT_EQ(Get_Plan_Status_Text(), "Gruppe 1 aufgelöst");
  EXPECT_EQ(a->Gruppe, 0);
  EXPECT_EQ(a->Gruppengroesse, 2);  // the size stays
}

TEST_F(Plan_Test, CopyWithNothingSelected) {
  Objekt* a = Wall(1, 0, 0, 4, 0);
  Copy_to_Clipboard(a, 0);
  EXPECT_EQ(Get_Clipboard_Count(), 1);
  const int undo = Get_Undo_Count();
  Copy_to_Clipboard(nullptr, 0);
  EXPECT_EQ(Get_Plan_Status_Text(), "0 Wände kopiert");
  EXPECT_EQ(Get_Clipboard_Count(), 1);
  Copy_to_Clipboard(nullptr, 1);  // cut still stores its snapshot
  EXPECT_EQ(Get_Undo_Count(), undo + 1);
  EXPECT_EQ(Get_Objekt_Count(), 1);
}

TEST_F(Plan_Test, PasteRegroupsIntoNewGroups) {
  // Clipboard: members of groups 1 and 2 and one single wall.
  Objekt* a = Wall(1, 0, 0, 4, 0);
  Objekt* b = Wall(2, 0, 2, 4, 2);
  Objekt* c = Wall(3, 0, 4, 4, 4);
  Objekt* d = Wall(4, 0, 6, 4, 6);
  Objekt* e = Wall(5, 0, 8, 4, 8);
  a->Gruppe = b->Gruppe = 1;
  c->Gruppe = d->Gruppe = 2;
  for (Objekt* o : {a, b, c, d, e}) o->Selektiert = 1;
  Copy_to_Clipboard(nullptr, 0);
  EXPECT_EQ(Get_Plan_Status_Text(), "5 Wände kopiert");
  ASSERT_EQ(Insert_Clipboard_Copies(), 5);
  Regroup_Pasted_Objects();
  std::vector<int> groups, numbers;
  int n = 0;
  for (const Objekt* o = Objekt_List().Kopf; o != nullptr; o = o->next, ++n)
    if (n >= 5) {
      groups.push_back(o->Gruppe);
      numbers.push_back(o->Nummer);
    }
  EXPECT_EQ(groups, (std::vector<int>{3, 3, 4, 4, 0}));
  EXPECT_EQ(numbers, (std::vector<int>{6, 7, 8, 9, 10}));
  EXPECT_EQ(a->Gruppe, 1);
}

TEST_F(Plan_Test, RubberBandSelection) {
  // Group 1 of three walls, a rectangle around two of them; a selected
  // single wall inside it.
  Objekt* g1 = Wall(1, 1, 1, 2, 1);
  Objekt* g2 = Wall(2, 1, 2, 2, 2);
  Objekt* g3 = Wall(3, 6, 6, 8, 6);
  Objekt* s = Wall(4, 1, 3, 2, 3);
  Objekt* out = Wall(5, 4, 4, 5, 4);
  g1->Gruppe = g2->Gruppe = g3->Gruppe = 1;
  s->Selektiert = 1;
  int x1, y1, x2, y2;
  Plan_to_Pixel(0.5, 0.5, &x1, &y1);
  Plan_to_Pixel(3.0, 3.5, &x2, &y2);
  Select_Objects_in_Rectangle(x2, y2, x1, y1);
  EXPECT_EQ(g1->Selektiert, 0);
  EXPECT_EQ(g2->Selektiert, 0);
  EXPECT_EQ(s->Selektiert, 0);  // toggled off
  EXPECT_EQ(out->Selektiert, 0);
  // The whole group inside: every member toggled.
  Plan_to_Pixel(9.0, 7.0, &x2, &y2);
  Select_Objects_in_Rectangle(x1, y1, x2, y2);
  EXPECT_EQ(g1->Selektiert, 1);
  EXPECT_EQ(g3->Selektiert, 1);
  EXPECT_EQ(out->Selektiert, 1);
}

TEST_F(Plan_Test, TurnSelectedWallsAndGroups) {
  Objekt* w = Wall(1, 0, 0, 4, 0);
  w->Selektiert = 1;
  Rotate_Selected_Objects(90.0, 0);
  EXPECT_NEAR(w->xa, 2.0, 1e-12);
  EXPECT_NEAR(w->ya, -2.0, 1e-12);
  EXPECT_NEAR(w->xe, 2.0, 1e-12);
  EXPECT_NEAR(w->ye, 2.0, 1e-12);
  EXPECT_NEAR(w->Winkel, 90.0, 1e-9);
  // A group of two parallel walls turned by 180 about the middle (2, 1) of
  // their box swaps their places.
  Delete_All_Objects();
  Objekt* a = Wall(1, 0, 0, 4, 0);
  Objekt* b = Wall(2, 0, 2, 4, 2);
  a->Gruppe = b->Gruppe = 1;
  a->Selektiert = b->Selektiert = 1;
  Rotate_Selected_Objects(180.0, 0);
  EXPECT_NEAR(a->xa, 4.0, 1e-12);
  EXPECT_NEAR(a->ya, 2.0, 1e-12);
  EXPECT_NEAR(a->xe, 0.0, 1e-12);
  EXPECT_NEAR(a->ye, 2.0, 1e-12);
  EXPECT_NEAR(b->xa, 4.0, 1e-12);
  EXPECT_NEAR(b->ya, 0.0, 1e-12);
  EXPECT_NEAR(std::fabs(a->Winkel), 180.0, 1e-9);
}

TEST_F(Plan_Test, TurnWithDuplicatesMakesNewGroup) {
  for (int g = 1; g <= 3; ++g) {
    Objekt* o = Wall(g, 0, 2.0 * g, 4, 2.0 * g);
    o->Gruppe = g;
  }
  Objekt* m = Wall(4, 0, 9, 4, 9);
  m->Gruppe = 3;
  for (Objekt* o = Objekt_List().Kopf; o != nullptr; o = o->next) o->Selektiert = o->Gruppe == 3;
  Rotate_Selected_Objects(90.0, 1);
  ASSERT_EQ(Get_Objekt_Count(), 6);
  const Objekt* c1 = Objekt_List().Ende->prev;
  const Objekt* c2 = Objekt_List().Ende;
  EXPECT_EQ(c1->Gruppe, 4);
  EXPECT_EQ(c2->Gruppe, 4);
  EXPECT_EQ(c1->Selektiert, 1);
  EXPECT_EQ(m->Selektiert, 0);
  EXPECT_NEAR(m->xe, 4.0, 1e-12);  // the source stays
  // Both copies turned about the middle (2, 7.5) of their box.
  EXPECT_NEAR(c1->xa, 2.0 + 1.5, 1e-12);
  EXPECT_NEAR(c1->ya, 7.5 - 2.0, 1e-12);
}

TEST_F(Plan_Test, ShiftWithDuplicateOfAGroupMember) {
  Objekt* a = Wall(1, 0, 0, 4, 0);
  Objekt* b = Wall(2, 0, 2, 4, 2);
  a->Gruppe = b->Gruppe = 3;
  a->Selektiert = 1;
  Move_Selected_Objects(1.0, 0.5, 1);
  EXPECT_NEAR(a->xa, 0.0, 1e-12);
  EXPECT_EQ(a->Selektiert, 0);
  const Objekt* c = Objekt_List().Ende;
  EXPECT_EQ(c->Nummer, 3);
  EXPECT_EQ(c->Gruppe, 3);
  EXPECT_EQ(c->Selektiert, 1);
  EXPECT_NEAR(c->xa, 1.0, 1e-12);
  EXPECT_NEAR(c->ye, 0.5, 1e-12);
  EXPECT_EQ(Count_Selected_Objects(), 1);
}

TEST_F(Plan_Test, DeleteWithNothingSelected) {
  Wall(1, 0, 0, 4, 0);
  Objekt* b = Wall(2, 0, 2, 4, 2);
  const int undo = Get_Undo_Count();
  Delete_Selected_Objects();
  EXPECT_EQ(Get_Undo_Count(), undo + 1);
  EXPECT_EQ(Get_Objekt_Count(), 2);
  b->Selektiert = 1;
  Delete_Selected_Objects();
  EXPECT_EQ(Get_Objekt_Count(), 1);
}

TEST_F(Plan_Test, HitTestAndCorners) {
  Objekt* h = Wall(1, 1, 1, 5, 1);            // angle 0, pixels 145..545 x 135..155
  Objekt* v = Wall(2, 7, 1, 7, 5);            // angle 90
  Objekt* d = Wall(3, 1, 6, 1 + 2.0 * std::sqrt(2.0), 6 + 2.0 * std::sqrt(2.0));  // 45 degrees
  Objekt* c = Column(4, 8.005, 8.005);        // pixel (845, 845)
  struct Case {
    double x, y;
    const Objekt* hit;
  } cases[] = {
      {3.0, 1.05, h}, {3.0, 1.3, nullptr}, {7.05, 3.0, v}, {6.85, 3.0, nullptr},
      {2.0, 7.0, d},  {2.0, 6.5, nullptr}, {8.09, 7.92, c}, {8.12, 8.0, nullptr},
  };
  for (const Case& k : cases) {
    int px, py;
    Plan_to_Pixel(k.x, k.y, &px, &py);
    EXPECT_EQ(Find_Objekt_at_Pixel(px, py), k.hit) << k.x << " " << k.y;
  }
  // No anchor: no grip. A click 3 pixels from corner 0 picks it as anchor.
  EXPECT_EQ(Find_Grip_Corner(h, h->Screen_x[1], h->Screen_y[1]), -1);
  EXPECT_EQ(Find_Anchor_Corner(h, h->Screen_x[0] + 3, h->Screen_y[0]), 0);
  Click_on_Objekt(h, h->Screen_x[0] + 3, h->Screen_y[0]);
  EXPECT_EQ(h->Ankerecke, 0);
  EXPECT_EQ(h->Selektiert, 0);
  EXPECT_EQ(Find_Grip_Corner(h, h->Screen_x[1] - 5, h->Screen_y[1]), 1);
  EXPECT_EQ(Find_Grip_Corner(h, h->Screen_x[2] + 2, h->Screen_y[2] + 3), 2);
  EXPECT_EQ(Find_Grip_Corner(h, h->Screen_x[1] - 6, h->Screen_y[1]), -1);
  // Between corners 1 and 2 (20 pixels apart) at equal distance: none.
  EXPECT_EQ(Find_Grip_Corner(h, h->Screen_x[1] - 1, h->Screen_y[1] + 10), -1);
  // A second click on the anchor corner toggles the selection.
  Click_on_Objekt(h, h->Screen_x[0] + 3, h->Screen_y[0]);
  EXPECT_EQ(h->Selektiert, 1);
  EXPECT_EQ(h->Ankerecke, 0);
  Click_on_Objekt(c, c->Screen_x[0], c->Screen_y[0]);
  EXPECT_EQ(c->Selektiert, 1);
  EXPECT_EQ(Find_Grip_Corner(c, c->Screen_x[0], c->Screen_y[0]), -1);
}

}  // namespace

namespace {

// Duplicating group 2 (three members) while groups 1 and 3 exist: the copies
// form group 4 and take the smallest free numbers 3, 5 and 8; the group is
// placed where the mouse presses (here without moving).
TEST_F(Plan_Test, DuplicateGroupTakesFreeGroupAndNumbers) {
  Wall(1, 0, 0, 2, 0)->Gruppe = 1;
  Objekt* m1 = Wall(2, 0, 3, 2, 3);
  Objekt* m2 = Wall(4, 0, 5, 2, 5);
  Objekt* m3 = Wall(6, 0, 7, 2, 7);
  Wall(7, 8, 8, 9, 8)->Gruppe = 3;
  for (Objekt* m : {m1, m2, m3}) m->Gruppe = 2;
  m1->Ankerecke = 1;
  _M_XPOS = 500;
  _M_YPOS = 500;
  host::Set_Event_Script_Text("mouse 500 500 down\nmouse 500 500 up\n");
  Duplicate_Group(2);
  ASSERT_EQ(Get_Objekt_Count(), 8);
  std::vector<int> numbers, groups;
  int n = 0;
  for (const Objekt* o = Objekt_List().Kopf; o != nullptr; o = o->next, ++n)
    if (n >= 5) {
      numbers.push_back(o->Nummer);
      groups.push_back(o->Gruppe);
    }
  EXPECT_EQ(numbers, (std::vector<int>{3, 5, 8}));
  EXPECT_EQ(groups, (std::vector<int>{4, 4, 4}));
  EXPECT_EQ(m1->Gruppe, 2);
  EXPECT_EQ(m1->Ankerecke, -1);  // the member gives its anchor to the copy
  EXPECT_EQ(Get_Undo_Count(), 1);
  EXPECT_EQ(Get_Plan_Status_Text().rfind("Gruppe 4 ", 0), 0u) << Get_Plan_Status_Text();
}

}  // namespace
