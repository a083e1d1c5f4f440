// Operations on single walls: unite, subdivide, new length, rotate, move,
// renumber.
#include <gtest/gtest.h>

#include "plan_fixture.h"
#include "shell/wallops.h"

using namespace kuvo;
using kuvo_test::Plan_Test;

namespace {

// One row for UniteTwoWalls: a and b hold xa, ya, xe, ye of walls 1 and 2, can is the expected
// answer of Can_Unite_Wandscheiben. Where can is 0 the loop leaves the row early, so its end
// points are not compared.
struct Unite_Case {
  const char* name;
  double a[4], b[4];
  int material_b;
  int can;
  double xa, ya, xe, ye;  // W1 after uniting
};

// The rows bracket the permitted gap between the facing ends: 0.02 m is united, 0.03 m is not. The
// united wall keeps the sense of W1 even if W2 runs the other way: 4 to 7 with 4.01 to 0 gives 0
// to 7.
TEST_F(Plan_Test, UniteTwoWalls) {
  const Unite_Case cases[] = {
      {"gap 0.02, same sense", {0, 0, 4, 0}, {4.02, 0, 7.02, 0}, 1, 1, 0, 0, 7.02, 0},
      {"gap 0.03", {0, 0, 4, 0}, {4.03, 0, 7.03, 0}, 1, 0, 0, 0, 4, 0},
      {"W2 before W1", {4, 0, 7, 0}, {0, 0, 4.01, 0}, 1, 1, 0, 0, 7, 0},
      {"opposite, ends meet", {0, 0, 4, 0}, {7, 0, 4.01, 0}, 1, 1, 0, 0, 7, 0},
      {"opposite, starts meet", {4, 0, 7, 0}, {4.01, 0, 0, 0}, 1, 1, 0, 0, 7, 0},
      {"same sense, start to start", {0, 0, 4, 0}, {0, 0.01, 3, 0.01}, 1, 0, 0, 0, 4, 0},
      {"not parallel", {0, 0, 4, 0}, {4, 0, 7, 0.5}, 1, 0, 0, 0, 4, 0},
      {"two materials", {0, 0, 4, 0}, {4, 0, 7, 0}, 2, 0, 0, 0, 4, 0},
  };
  for (const Unite_Case& c : cases) {
    Delete_All_Objects();
    Objekt* w1 = Wall(1, c.a[0], c.a[1], c.a[2], c.a[3]);
    Objekt* w2 = Wall(2, c.b[0], c.b[1], c.b[2], c.b[3], 0.2, c.material_b);
    w1->Selektiert = w2->Selektiert = 1;
    EXPECT_EQ(Can_Unite_Wandscheiben(), c.can) << c.name;
    const int undo = Get_Undo_Count();
    // Called for the refused pairs too, because it must itself leave both walls in place and store
    // no snapshot.
    Unite_Wandscheiben();
    if (c.can == 0) {
      EXPECT_EQ(Get_Objekt_Count(), 2) << c.name;
      EXPECT_EQ(Get_Undo_Count(), undo) << c.name;
      continue;
    }
    ASSERT_EQ(Get_Objekt_Count(), 1) << c.name;
    const Objekt* w = Objekt_List().Kopf;
    EXPECT_EQ(w->Nummer, 1);
    EXPECT_NEAR(w->xa, c.xa, 1e-12) << c.name;
    EXPECT_NEAR(w->ya, c.ya, 1e-12) << c.name;
    EXPECT_NEAR(w->xe, c.xe, 1e-12) << c.name;
    EXPECT_NEAR(w->ye, c.ye, 1e-12) << c.name;
    // The length is the distance of the new ends (7.02, not 4 + 3).
    EXPECT_NEAR(w->Laenge, std::hypot(c.xe - c.xa, c.ye - c.ya), 1e-12) << c.name;
    // The outline has to follow the new ends. On these horizontal walls the half thickness shifts
    // only y, so the x of corner 1 equals xe.
    EXPECT_NEAR(w->Umriss_x[1], c.xe, 1e-12) << c.name;
    EXPECT_EQ(Get_Undo_Count(), undo + 1) << c.name;
  }
}

TEST_F(Plan_Test, UniteNeedsExactlyTwoWalls) {
  Objekt* w1 = Wall(1, 0, 0, 4, 0);
  Objekt* w2 = Wall(2, 4, 0, 7, 0);
  Objekt* c = Column(3, 8, 0);
  w1->Selektiert = w2->Selektiert = c->Selektiert = 1;
  EXPECT_EQ(Can_Unite_Wandscheiben(), 0);  // three selected
  // Now the count of two is right, so only the kind of the second element can cause the refusal.
  w2->Selektiert = 0;
  EXPECT_EQ(Can_Unite_Wandscheiben(), 0);  // a column among the two
  c->Selektiert = 0;
  EXPECT_EQ(Can_Unite_Wandscheiben(), 0);  // one selected
}

// Wall 3 is created first to occupy its number: the first piece keeps 1 and the others take the
// free numbers 2 and 4. It also heads the list, so the pieces start at its successor.
TEST_F(Plan_Test, SubdivideIntoPieces) {
  Wall(3, 10, 0, 12, 0);
  Objekt* w = Wall(1, 0, 0, 6, 0);
  Subdivide_Wandscheibe_into(w, 3);
  ASSERT_EQ(Get_Objekt_Count(), 4);
  const Objekt* o = Objekt_List().Kopf->next;
  const int numbers[3] = {1, 2, 4};
  for (int i = 0; i < 3; ++i, o = o->next) {
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->Nummer, numbers[i]);
    // 6 m in three pieces gives 0 to 2, 2 to 4 and 4 to 6.
    EXPECT_NEAR(o->xa, 2.0 * i, 1e-12);
    EXPECT_NEAR(o->xe, 2.0 * (i + 1), 1e-12);
    EXPECT_NEAR(o->Laenge, 2.0, 1e-12);
  }
  // One piece or fewer: nothing.
  const int undo = Get_Undo_Count();
  Subdivide_Wandscheibe_into(w, 1);
  EXPECT_EQ(Get_Objekt_Count(), 4);
  EXPECT_EQ(Get_Undo_Count(), undo);
}

// The wall grows from 4 m to 5 m. Without an anchor (-1) each end takes half of the extra metre;
// corners 0 and 3 hold the start, corners 1 and 2 hold the end.
TEST_F(Plan_Test, NewLengthByAnchorCorner) {
  struct Case {
    int anchor;
    double xa, xe;
  } cases[] = {{-1, -0.5, 4.5}, {0, 0.0, 5.0}, {3, 0.0, 5.0}, {1, -1.0, 4.0}, {2, -1.0, 4.0}};
  for (const Case& c : cases) {
    Delete_All_Objects();
    Objekt* w = Wall(1, 0, 0, 4, 0);
    w->Ankerecke = c.anchor;
    Set_Wandscheibe_Length_to(w, 5.0);
    EXPECT_NEAR(w->xa, c.xa, 1e-12) << c.anchor;
    EXPECT_NEAR(w->xe, c.xe, 1e-12) << c.anchor;
    EXPECT_NEAR(w->ya, 0.0, 1e-12);
    EXPECT_DOUBLE_EQ(w->Laenge, 5.0);
  }
  // The same length stores no snapshot.
  Objekt* w = Objekt_List().Kopf;
  const int undo = Get_Undo_Count();
  Set_Wandscheibe_Length_to(w, 5.0);
  EXPECT_EQ(Get_Undo_Count(), undo);
}

TEST_F(Plan_Test, RotateAboutMidpointOrAnchor) {
  Objekt* w = Wall(1, 0, 0, 4, 0);
  Rotate_Wandscheibe_by(w, 90.0, 0);
  // About the midpoint (2, 0) the start offset (-2, 0) turns into (0, -2), which gives (2, -2).
  EXPECT_NEAR(w->xa, 2.0, 1e-12);
  EXPECT_NEAR(w->ya, -2.0, 1e-12);
  EXPECT_NEAR(w->xe, 2.0, 1e-12);
  EXPECT_NEAR(w->ye, 2.0, 1e-12);
  EXPECT_NEAR(w->Winkel, 90.0, 1e-9);
  // About outline corner 0 = (0, -0.1) of a 0.2 m wall, on a duplicate.
  Objekt* v = Wall(2, 0, 0, 4, 0);
  v->Ankerecke = 0;
  Rotate_Wandscheibe_by(v, 90.0, 1);
  ASSERT_EQ(Get_Objekt_Count(), 3);
  EXPECT_NEAR(v->xe, 4.0, 1e-12);  // the wall stays
  const Objekt* d = Objekt_List().Ende;
  EXPECT_EQ(d->Nummer, 3);
  // Seen from the corner (0, -0.1), the start offset (0, 0.1) turns into (-0.1, 0) and the end
  // offset (4, 0.1) into (-0.1, 4).
  EXPECT_NEAR(d->xa, -0.1, 1e-12);
  EXPECT_NEAR(d->ya, -0.1, 1e-12);
  EXPECT_NEAR(d->xe, -0.1, 1e-12);
  EXPECT_NEAR(d->ye, 3.9, 1e-12);
  // An angle of 0 changes nothing and stores no snapshot.
  const int undo = Get_Undo_Count();
  Rotate_Wandscheibe_by(w, 0.0, 0);
  EXPECT_EQ(Get_Undo_Count(), undo);
}

TEST_F(Plan_Test, MoveWallOrDuplicate) {
  Objekt* w = Wall(1, 0, 0, 4, 0);
  Move_Wandscheibe_by(w, 1.0, 2.0, 0);
  EXPECT_NEAR(w->xa, 1.0, 1e-12);
  EXPECT_NEAR(w->ye, 2.0, 1e-12);
  // With the last argument 1 the wall stays at (1, 2) and a copy takes the shift, landing at (0,
  // 2.5).
  Move_Wandscheibe_by(w, -1.0, 0.5, 1);
  ASSERT_EQ(Get_Objekt_Count(), 2);
  EXPECT_NEAR(w->xa, 1.0, 1e-12);
  const Objekt* d = Objekt_List().Ende;
  EXPECT_EQ(d->Nummer, 2);
  EXPECT_NEAR(d->xa, 0.0, 1e-12);
  EXPECT_NEAR(d->ya, 2.5, 1e-12);
  const int undo = Get_Undo_Count();
  Move_Wandscheibe_by(w, 0.0, 0.0, 0);
  EXPECT_EQ(Get_Undo_Count(), undo);
}

// The old numbers 7, 8, 9 deliberately disagree with the order from left to right, so numbering by
// them would fail. The column is leftmost, yet comes last.
TEST_F(Plan_Test, RenumberLeftToRight) {
  Objekt* a = Wall(7, 4, 0, 6, 0);    // centre x 5
  Objekt* c = Column(1, 0, 0);        // columns after the walls
  Objekt* b = Wall(8, 0, 1, 2, 1);    // centre x 1
  Objekt* d = Wall(9, 2, 2, 4, 2);    // centre x 3
  Sort_Mode() = 3;
  // Numbers start at 10 in steps of 5. The sort mode is set to 3 beforehand so that a mode left
  // changed by the call would show.
  Renumber_Objects_by(2, 10, 5);
  EXPECT_EQ(b->Nummer, 10);
  EXPECT_EQ(d->Nummer, 15);
  EXPECT_EQ(a->Nummer, 20);
  EXPECT_EQ(c->Nummer, 25);
  EXPECT_EQ(Sort_Mode(), 3);  // restored
}

// The copy gets the next number, loses the anchor corner of its source and lies 0.25 m away in x
// and y.
TEST_F(Plan_Test, DuplicateIsShiftedAndNumbered) {
  Objekt* w = Wall(1, 0, 0, 4, 0);
  w->Ankerecke = 2;
  Objekt* d = Make_Duplicate(w);
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->Nummer, 2);
  EXPECT_EQ(d->Ankerecke, -1);
  EXPECT_NEAR(d->xa, 0.25, 1e-12);
  EXPECT_NEAR(d->ye, 0.25, 1e-12);
}

}  // namespace
