// Actions and load cases: records, list operations and protection rules.
#include <string>
#include <vector>

#include "tests/loads/actions_fixture.h"

namespace {

using namespace kuvo;
using kuvo_test::Actions_Test;

// The first action of an empty structure becomes permanent (type 0, kled 0), the next one variable
// (type 1, kled 2). Other tests in this file build on that order instead of setting the type.
TEST_F(Actions_Test, NewActionDefaultsFirstPermanentThenVariable) {
  Einwirkung* a = New_Einwirkung();
  Einwirkung* b = New_Einwirkung();
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  struct Case { const Einwirkung* e; int number, type, category, kled; };
  for (const Case& c : {Case{a, 1, 0, 1, 0}, Case{b, 2, 1, 1, 2}}) {
    EXPECT_EQ(c.e->number, c.number);
    EXPECT_EQ(c.e->type, c.type);
    EXPECT_EQ(c.e->category, c.category);
    EXPECT_EQ(c.e->kled, c.kled);
    EXPECT_EQ(c.e->kled_auto, 1);
    EXPECT_EQ(c.e->factors_auto, 1);
    EXPECT_EQ(c.e->generated, 0);
    EXPECT_EQ(c.e->icon, 1);
    EXPECT_DOUBLE_EQ(c.e->gamma_sup, 1.0);
    EXPECT_DOUBLE_EQ(c.e->psiE, 1.0);
    // The stored name is padded to 44 characters, while display_text carries the name without the
    // padding.
    EXPECT_EQ(c.e->name.size(), 44u);
  }
  EXPECT_EQ(a->display_text, "1: neue Einwirkung");
  EXPECT_EQ(Get_Loadstructure().head, a);
  EXPECT_EQ(Get_Loadstructure().tail, b);
  EXPECT_EQ(Get_Loadstructure().einwirkung_count, 2);
}

// New numbers come from the largest number in use, not from the count: after 7 follows 8, although
// there are just two actions.
TEST_F(Actions_Test, NumbersAreLargestPlusOneUntilRenumbered) {
  Einwirkung* a = New_Einwirkung();
  a->number = 7;
  Einwirkung* b = New_Einwirkung();
  EXPECT_EQ(b->number, 8);
  Lastfall* l1 = New_Lastfall(LFA_NORMAL, a);
  // Load cases are numbered across actions: l1 under a is raised to 5, so l2 gets 6 although it is
  // the first case of b.
  l1->number = 5;
  Lastfall* l2 = New_Lastfall(LFA_NORMAL, b);
  EXPECT_EQ(l2->number, 6);
  EXPECT_EQ(Get_Max_Lastfall_Number(), 6);
  Renumber_Loadstructure();
  EXPECT_EQ(a->number, 1);
  EXPECT_EQ(b->number, 2);
  EXPECT_EQ(l1->number, 1);
  EXPECT_EQ(l2->number, 2);
  // The index counts from 0 in list order while numbers start at 1, so b has number 2 but index 1.
  EXPECT_EQ(l2->einwirkung_index, 1);
  EXPECT_EQ(l2->display_text, "2: neuer Lastfall");
  EXPECT_EQ(New_Lastfall(LFA_NORMAL, nullptr), nullptr);
}

// The imperfection action takes no number from the sequence: with a = 1 and imp = 0 the next
// action c gets 2, not 3. Its display text has no number in front.
TEST_F(Actions_Test, ImperfectionActionIsNumberedZero) {
  Einwirkung* a = New_Einwirkung();
  Einwirkung* imp = New_Einwirkung();
  imp->icon = 6;
  Set_Einwirkung_Name(imp, "Imperfektionen");
  Einwirkung* c = New_Einwirkung();
  Renumber_Loadstructure();
  EXPECT_EQ(a->number, 1);
  EXPECT_EQ(imp->number, 0);
  EXPECT_EQ(imp->display_text, "Imperfektionen");
  EXPECT_EQ(c->number, 2);
}

TEST_F(Actions_Test, DeleteReturnsSuccessorElsePredecessorAndCountsOff) {
  Einwirkung* a = New_Einwirkung();
  Einwirkung* b = New_Einwirkung();
  Einwirkung* c = New_Einwirkung();
  New_Lastfall(LFA_NORMAL, b);
  New_Lastfall(LFA_NORMAL, b);
  New_Lastfall(LFA_NORMAL, c);
  EXPECT_EQ(Get_Loadstructure().lastfall_count, 3);
  // Deleting an action takes its load cases with it: the total drops from 3 to 1, and the case of
  // c remains. The return value is the neighbour that is left, so a caller has an action to go on
  // with; b itself must not be used afterwards.
  EXPECT_EQ(Delete_Einwirkung(b), c);
  EXPECT_EQ(Get_Loadstructure().lastfall_count, 1);
  // c is now the tail and has no successor, so its predecessor a comes back; deleting a then
  // leaves nothing to return.
  EXPECT_EQ(Delete_Einwirkung(c), a);
  EXPECT_EQ(Delete_Einwirkung(a), nullptr);
  EXPECT_EQ(Get_Loadstructure().head, nullptr);
  EXPECT_EQ(Get_Loadstructure().tail, nullptr);
  EXPECT_EQ(Get_Loadstructure().einwirkung_count, 0);
  EXPECT_EQ(Get_Loadstructure().lastfall_count, 0);

  // The emptied structure is used again here. Deleting the last case must pull last_lastfall back
  // to l1, and deleting l1 must clear both end pointers, or they would point at freed cases.
  Einwirkung* e = New_Einwirkung();
  Lastfall* l1 = New_Lastfall(LFA_NORMAL, e);
  Lastfall* l2 = New_Lastfall(LFA_NORMAL, e);
  EXPECT_EQ(Delete_Lastfall(l2), l1);
  EXPECT_EQ(e->last_lastfall, l1);
  EXPECT_EQ(Delete_Lastfall(l1), nullptr);
  EXPECT_EQ(e->first_lastfall, nullptr);
  EXPECT_EQ(e->last_lastfall, nullptr);
}

TEST_F(Actions_Test, MoveSwapsWithNeighbourAndStopsAtTheEnds) {
  Einwirkung* a = New_Einwirkung();
  Einwirkung* b = New_Einwirkung();
  Einwirkung* c = New_Einwirkung();
  Move_Einwirkung(a, -1);  // first up: nothing
  Move_Einwirkung(c, 1);   // last down: nothing
  Move_Einwirkung(b, 0);
  EXPECT_EQ(Get_Einwirkung_Index(a), 0);
  EXPECT_EQ(Get_Einwirkung_Index(c), 2);
  // Order a, b, c becomes a, c, b, so the tail has to change to b. The later move of a by +1 gives
  // c, a, b and changes the head.
  Move_Einwirkung(c, -1);
  EXPECT_EQ(Get_Einwirkung_Index(c), 1);
  EXPECT_EQ(Get_Einwirkung_Index(b), 2);
  EXPECT_EQ(Get_Loadstructure().tail, b);
  Move_Einwirkung(a, 1);
  EXPECT_EQ(Get_Loadstructure().head, c);
  EXPECT_EQ(Get_Einwirkung_Index(nullptr), -1);

  Lastfall* l1 = New_Lastfall(LFA_NORMAL, a);
  Lastfall* l2 = New_Lastfall(LFA_NORMAL, a);
  Lastfall* l3 = New_Lastfall(LFA_NORMAL, a);
  Move_Lastfall(l3, 1);
  Move_Lastfall(l1, -1);
  EXPECT_EQ(a->first_lastfall, l1);
  EXPECT_EQ(a->last_lastfall, l3);
  // l1, l2, l3 becomes l1, l3, l2. Next, prev and the action's last pointer are checked
  // separately, because a swap at the end of the list has to rewrite all three.
  Move_Lastfall(l3, -1);
  EXPECT_EQ(l1->next, l3);
  EXPECT_EQ(l3->next, l2);
  EXPECT_EQ(a->last_lastfall, l2);
  EXPECT_EQ(l2->prev, l3);
}

TEST_F(Actions_Test, MoveLoadCaseToAnotherActionButNeverIntoAGeneratedOne) {
  Einwirkung* a = New_Einwirkung();
  Einwirkung* b = New_Einwirkung();
  Einwirkung* gen = New_Einwirkung();
  gen->generated = 1;
  Lastfall* l = New_Lastfall(LFA_NORMAL, a);
  Lastfall* keep = New_Lastfall(LFA_NORMAL, a);

  // einwirkung_index serves as the request: the caller writes the 0-based target and the move
  // function carries it out. On refusal the index must return to 0, the place of a, or it would
  // disagree with the einwirkung pointer.
  l->einwirkung_index = 2;  // generated: refused, index back
  Move_Lastfall_to_Einwirkung(l);
  EXPECT_EQ(l->einwirkung, a);
  EXPECT_EQ(l->einwirkung_index, 0);

  l->einwirkung_index = 9;  // beyond the end: nothing
  Move_Lastfall_to_Einwirkung(l);
  EXPECT_EQ(l->einwirkung, a);

  l->einwirkung_index = 1;
  Move_Lastfall_to_Einwirkung(l);
  EXPECT_EQ(l->einwirkung, b);
  EXPECT_EQ(b->first_lastfall, l);
  // With l gone, keep becomes the head of a's list, so its prev link must be cleared too.
  EXPECT_EQ(a->first_lastfall, keep);
  EXPECT_EQ(keep->prev, nullptr);
}

TEST_F(Actions_Test, ProtectionRules) {
  Einwirkung* perm = New_Einwirkung();
  Einwirkung* var = New_Einwirkung();
  Einwirkung* gen = New_Einwirkung();
  gen->generated = 1;
  EXPECT_EQ(Is_Einwirkung_Protected(nullptr), 0);
  EXPECT_EQ(Is_Einwirkung_Protected(perm), 0);
  EXPECT_EQ(Is_Einwirkung_Protected(var), 0);
  EXPECT_EQ(Is_Einwirkung_Protected(gen), 1);
  // Earth pressure protects an action if that action is permanent; the same load case in the
  // variable action leaves it unprotected. A generated action is protected even without load
  // cases.
  New_Lastfall(LFA_ERDDRUCK, perm);
  New_Lastfall(LFA_ERDDRUCK, var);
  EXPECT_EQ(Is_Einwirkung_Protected(perm), 1);
  EXPECT_EQ(Is_Einwirkung_Protected(var), 0);
}

TEST_F(Actions_Test, PermanentActionIsCreatedWhenMissing) {
  Einwirkung* var = New_Einwirkung();
  // As the first action, var would start out permanent and be found by the search, so its type is
  // changed to force the creation of a new one.
  var->type = EWT_VERAENDERLICH;
  Einwirkung* p = Get_Permanent_Einwirkung();
  ASSERT_NE(p, var);
  EXPECT_EQ(p->type, 0);
  // var was created as number 1, so this text shows that the new action takes over that number.
  EXPECT_EQ(p->display_text, "1: ständige Lasten");
  EXPECT_DOUBLE_EQ(p->gamma_sup, 1.35);  // DIN 1055-100 permanent
  // A second call must find the action made by the first, otherwise each call would add another
  // permanent action.
  EXPECT_EQ(Get_Permanent_Einwirkung(), p);
}

TEST_F(Actions_Test, LongNamesAreCutTo44Characters) {
  Einwirkung* e = New_Einwirkung();
  Set_Einwirkung_Name(e, std::string(50, 'x'));
  EXPECT_EQ(e->name, std::string(44, 'x'));
  Set_Einwirkung_Name(e, "Schnee über Gauben");  // padded by characters, not bytes
  EXPECT_EQ(e->display_text, "1: Schnee über Gauben");
  // The name has 18 characters, so 26 are added to reach 44. In UTF-8 the ü takes two bytes, which
  // makes 45; padding by bytes would stop one character short.
  EXPECT_EQ(e->name.size(), 45u);  // 44 characters, one of them two bytes
}

TEST_F(Actions_Test, LoadCasesWithoutObjectsGetLoadsAfterSync) {
  Einwirkung* e = New_Einwirkung();
  Lastfall* l = New_Lastfall(LFA_NORMAL, e);
  // With no objects in the model there is nothing to hold loads for, so the case starts without an
  // array. Adding the wall and the column does not fill it; the sync does, with one zero entry per
  // object.
  EXPECT_FALSE(l->has_wandlasten);
  EXPECT_EQ(l->wandlast_count, 0);
  Add_Wall(1, 0, 0, 4, 0);
  Add_Column(2, 1, 1);
  Sync_Wandlasten();
  ASSERT_EQ(l->wandlast_count, 2);
  EXPECT_EQ(l->wandlasten[0].objekt->Nummer, 1);
  EXPECT_DOUBLE_EQ(l->wandlasten[1].qa, 0.0);
}

TEST_F(Actions_Test, SyncKeepsLoadsOfRemainingWallsAndFollowsTheSort) {
  Objekt* w1 = Add_Wall(1, 0, 0, 4, 0);
  Objekt* w2 = Add_Wall(2, 0, 5, 4, 5);
  Objekt* w3 = Add_Wall(3, 0, 9, 4, 9);
  Einwirkung* e = New_Einwirkung();
  Lastfall* l = New_Lastfall(LFA_NORMAL, e);
  ASSERT_EQ(l->wandlast_count, 3);
  // Each wall gets distinct values, so a load that ends up at the wrong wall shows: wall 1 has H
  // 10, qa 1.5, qe 2.5 and wall 3 has H 30, qa 3.5, qe 4.5.
  for (int i = 0; i < 3; ++i) {
    l->wandlasten[i].H = 10.0 * (i + 1);
    l->wandlasten[i].qa = i + 1.5;
    l->wandlasten[i].qe = i + 2.5;
  }
  Free_Objekt(w2);
  Sort_Direction() = 2;  // descending numbers
  // Loads must follow their object and not their position: wall 3 moves from index 2 to 0 and
  // brings H = 30 and qe = 4.5 along, while wall 1 ends at index 1 with qa = 1.5.
  Sync_Wandlasten();
  ASSERT_EQ(l->wandlast_count, 2);
  EXPECT_EQ(l->wandlasten[0].objekt, w3);
  EXPECT_DOUBLE_EQ(l->wandlasten[0].H, 30.0);
  EXPECT_DOUBLE_EQ(l->wandlasten[0].qe, 4.5);
  EXPECT_EQ(l->wandlasten[1].objekt, w1);
  EXPECT_DOUBLE_EQ(l->wandlasten[1].qa, 1.5);
}

// A wall freed and a new one made (possibly at the same address) must not
// take over the freed wall's loads.
TEST_F(Actions_Test, NewWallNeverInheritsTheLoadsOfAFreedOne) {
  Objekt* w1 = Add_Wall(1, 0, 0, 4, 0);
  Objekt* w2 = Add_Wall(2, 0, 5, 4, 5);
  Einwirkung* e = New_Einwirkung();
  Lastfall* l = New_Lastfall(LFA_NORMAL, e);
  l->wandlasten[1].qa = 8.0;
  // The entries of w2 have to go while the object still exists. An entry left behind would keep
  // the old address, and if w3 were created there, the sync could take the 8.0 for its load.
  Drop_Objekt_Wandlasten(w2);
  Free_Objekt(w2);
  Objekt* w3 = Add_Wall(3, 0, 9, 4, 9);
  Sync_Wandlasten();
  ASSERT_EQ(l->wandlast_count, 2);
  EXPECT_EQ(l->wandlasten[0].objekt, w1);
  EXPECT_EQ(l->wandlasten[1].objekt, w3);
  EXPECT_DOUBLE_EQ(l->wandlasten[1].qa, 0.0);
}

// A load case whose loads are already in the order of the elements keeps
// its array where it is: the load-case page binds its fields to the values,
// and a save (which syncs) must not move them from under the page.
TEST_F(Actions_Test, SyncLeavesAnArrayInElementOrderInPlace) {
  Add_Wall(1, 0, 0, 4, 0);
  Add_Column(2, 1, 1);
  Einwirkung* e = New_Einwirkung();
  Lastfall* l = New_Lastfall(LFA_NORMAL, e);
  Sync_Wandlasten();
  ASSERT_EQ(l->wandlast_count, 2);
  // The pointer goes directly into the array's storage, so a sync that rebuilt or reallocated the
  // array would leave it dangling.
  double* bound = &l->wandlasten[0].qa;  // as a number field of the page holds it
  Sync_Wandlasten();
  EXPECT_EQ(&l->wandlasten[0].qa, bound);
  *bound = 7.77;  // typed after the save
  EXPECT_DOUBLE_EQ(l->wandlasten[0].qa, 7.77);
  EXPECT_EQ(l->wandlast_count, 2);
}

TEST_F(Actions_Test, ChoiceListMarksGeneratedActions) {
  New_Einwirkung();
  Einwirkung* g = New_Einwirkung();
  g->generated = 1;
  const Choice_List& list = Make_Einwirkung_Choice_List();
  ASSERT_EQ(list.size(), 2u);
  // Generated actions are told apart by colour alone, which is the first member of each choice;
  // the second is the display text.
  EXPECT_EQ(list[0].first, kFarbe_Schwarz);
  EXPECT_EQ(list[0].second, "1: neue Einwirkung");
  EXPECT_EQ(list[1].first, kFarbe_Generiert);
  EXPECT_EQ(Einwirkung_Kategorie_Liste().size(), 17u);
  // The position in this list is the category number stored in an action: generated wind actions
  // carry category 13. Inserting or reordering entries would therefore change the meaning of
  // stored numbers.
  EXPECT_EQ(Einwirkung_Kategorie_Liste()[13].second, "Windlasten");
  EXPECT_EQ(KLED_Liste()[4].second, "kürzer");
}

}  // namespace
