/*
 * Exercises the storage side of the section model: nodes and lines are added under caller-chosen
 * numbers, linked to each other, looked up, released, recycled and copied into the section's fixed
 * arrays. Nodes have to be added before the lines that name them, because a line resolves its ends
 * when it is added and a miss sets an error code that lasts until the model is freed. The model
 * tests share the fixture's model within one test and read the error code next to the lists. The
 * last tests leave the model aside and check how a RESULTS_DWQB_PARAM record copies and compares
 * its fixed part and its separately allocated bytes.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <set>

#include "dwqb_fixture.h"
#include "thinwalled/dwqb.h"

namespace kuvo {
namespace {

using test::DWQB_Test;

// Walks the list itself, so the result does not depend on the node_count in the section record,
// which Fill_DWQB_Arrays sets.
int Count_Nodes(const DWQB_Modell& model) {
  int n = 0;
  for (DWQB_Node* node = DWQB_First_Node(model); node; node = node->next) ++n;
  return n;
}
int Count_Lines(const DWQB_Modell& model) {
  int n = 0;
  for (DWQB_Line* line = DWQB_First_Line(model); line; line = line->next) ++n;
  return n;
}

TEST_F(DWQB_Test, InitTwiceLeavesAnEmptySection) {
  Add_DWQB_Node(model, 1, 0, 0);
  Add_DWQB_Node(model, 2, 1, 0);
  Add_DWQB_Line_Const(model, 1, 1, 2, 0.1);
  // The reference is taken before the reset and read after it, so the reset has to clear this same
  // record in place.
  DWQB_Querschnitt& q = Get_DWQB_Querschnitt(model);
  std::strcpy(q.name, "HEB 200");
  q.ident_2 = 5;
  q.options = 0x22;
  q.values[14] = 5696.0;
  EXPECT_EQ(Init_DWQB_Querschnitt(model), 0);
  EXPECT_EQ(Init_DWQB_Querschnitt(model), 0);
  EXPECT_EQ(DWQB_First_Node(model), nullptr);
  EXPECT_EQ(DWQB_First_Line(model), nullptr);
  // The cleared name is a single blank, not a string of length zero.
  EXPECT_STREQ(q.name, " ");
  EXPECT_EQ(q.ident_1, -1);
  EXPECT_EQ(q.ident_2, -1);
  EXPECT_EQ(q.ident_3, -1);
  EXPECT_EQ(q.options, 0);
  EXPECT_EQ(q.line_count, 0);
  EXPECT_EQ(q.node_count, 0);
  EXPECT_EQ(q.cell_count, 0);
  for (double v : q.values) EXPECT_EQ(v, 0.0);
  EXPECT_EQ(Find_DWQB_Line(model, 1), nullptr);
}

// The nodes lie 3 and 4 apart, so the length is sqrt(9 + 16) = 5.
TEST_F(DWQB_Test, LineAndGeometryFromItsNodes) {
  Add_DWQB_Node(model, 10, 0, 0);
  Add_DWQB_Node(model, 20, 3, 4);
  DWQB_Line_Data d{};
  d.t_start = 0.2;
  d.t_end = 0.4;
  d.r_end_left = 0.05;
  d.rot_start = 0.3;
  Add_DWQB_Line(model, 7, 1, 10, 20, &d);
  DWQB_Line* line = Find_DWQB_Line(model, 7);
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->kind, 1);
  EXPECT_EQ(line->start->number, 10);
  EXPECT_EQ(line->end->number, 20);
  // Computed values are compared with a rounding tolerance; the radius and rotation are only
  // passed through and must match exactly.
  EXPECT_DOUBLE_EQ(line->t_mean, 0.3);
  EXPECT_EQ(line->r_end_left, 0.05);
  EXPECT_EQ(line->rot_start, 0.3);
  EXPECT_DOUBLE_EQ(line->geometry.length, 5.0);
  // The half thickness is a0 + a1 s with s from -1 to 1: 0.15 - 0.05 = 0.1 at the start and 0.15 +
  // 0.05 = 0.2 at the end, half of 0.2 and 0.4.
  EXPECT_DOUBLE_EQ(line->geometry.a0, 0.15);
  EXPECT_DOUBLE_EQ(line->geometry.a1, 0.05);
  EXPECT_EQ(line->start->uses, 1);
  // Adding a line computes no outline, so its segments stay marked empty until the outlines are
  // built.
  for (const DWQB_Outline_Segment& seg : line->outline) EXPECT_EQ(seg.flags, kSeg_Empty);
  EXPECT_EQ(Get_DWQB_Error(model), 0);
}

// Seen from the other end, start and end change places and so do left and right, which moves each
// radius to the diagonally opposite corner. The rise changes sign because its side flips. The four
// distinct radii show exactly which one went where.
TEST(DwqbLineData, ReversalSwapsEndsAndSides) {
  DWQB_Line_Data d{0.1, 0.2, 0.5, 0.01, 0.02, 1, 2, 3, 4};
  const DWQB_Line_Data r = Reverse_DWQB_Line_Data(d);
  EXPECT_EQ(r.t_start, 0.2);
  EXPECT_EQ(r.t_end, 0.1);
  EXPECT_EQ(r.rise, -0.5);
  EXPECT_EQ(r.rot_start, 0.02);
  EXPECT_EQ(r.rot_end, 0.01);
  EXPECT_EQ(r.r_start_left, 4);   // was end right
  EXPECT_EQ(r.r_start_right, 3);  // was end left
  EXPECT_EQ(r.r_end_left, 2);
  EXPECT_EQ(r.r_end_right, 1);
}

// The error code is the analysis' own: a line before its node sets 6, the
// line stays in the model without geometry, and freeing the model clears it.
TEST_F(DWQB_Test, LineBeforeItsNodeSetsSixUntilFree) {
  Add_DWQB_Node(model, 1, 0, 0);
  Add_DWQB_Line_Const(model, 1, 1, 2, 0.1);
  EXPECT_EQ(Get_DWQB_Error(model), kDWQB_Error_Missing_Node);
  DWQB_Line* line = Find_DWQB_Line(model, 1);
  ASSERT_NE(line, nullptr);
  // Each end is resolved separately: node 1 is found and linked, while the missing node 2 leaves
  // only the end null.
  EXPECT_NE(line->start, nullptr);
  EXPECT_EQ(line->end, nullptr);
  EXPECT_EQ(line->geometry.length, 0.0);
  Add_DWQB_Node(model, 2, 1, 0);
  EXPECT_EQ(Get_DWQB_Error(model), kDWQB_Error_Missing_Node);  // stays until freed
  Free_DWQB_Model(model);
  EXPECT_EQ(Get_DWQB_Error(model), 0);
  EXPECT_EQ(Count_Lines(model), 0);
}

TEST_F(DWQB_Test, DuplicateNodeNumbersTheLastWinsBothCount) {
  DWQB_Node* first = Add_DWQB_Node(model, 1, 0, 0);
  DWQB_Node* second = Add_DWQB_Node(model, 1, 5, 0);
  Add_DWQB_Node(model, 2, 0, 3);
  Add_DWQB_Line_Const(model, 1, 1, 2, 0.1);
  DWQB_Line* line = Find_DWQB_Line(model, 1);
  // Both nodes carry number 1 and the line points to the later one, but the use is counted on
  // every node with that number, so first has a use without being referenced by the line.
  EXPECT_EQ(line->start, second);
  EXPECT_EQ(first->uses, 1);
  EXPECT_EQ(second->uses, 1);
  EXPECT_EQ(Get_DWQB_Error(model), 0);
}

TEST_F(DWQB_Test, FindKeepsTheCacheAfterAFailedSearch) {
  Add_DWQB_Node(model, 1, 0, 0);
  Add_DWQB_Node(model, 2, 1, 0);
  Add_DWQB_Line_Const(model, 5, 1, 2, 0.1);
  Add_DWQB_Line_Const(model, 6, 1, 2, 0.1);
  DWQB_Line* six = Find_DWQB_Line(model, 6);
  ASSERT_NE(six, nullptr);
  // A miss must leave the cached line alone; the next steps prove it by making the list search for
  // 6 fail.
  EXPECT_EQ(Find_DWQB_Line(model, 99), nullptr);
  // The cache still holds line 6: renumbered behind the cache's back, the
  // line is still found under its old number, which only the cache knows.
  six->number = 60;
  EXPECT_EQ(Find_DWQB_Line(model, 6), six);
  six->number = 6;
  // The outline lookup goes by line number too and answers the address of the first segment, or
  // null for an unknown line.
  EXPECT_EQ(Get_DWQB_Line_Outline(model, 6), &six->outline[0]);
  EXPECT_EQ(Get_DWQB_Line_Outline(model, 99), nullptr);
}

TEST_F(DWQB_Test, RecordsAreRecycledNotAllocated) {
  test::Build_Rectangle(model);
  std::set<void*> records;
  for (DWQB_Node* n = DWQB_First_Node(model); n; n = n->next) records.insert(n);
  for (DWQB_Line* l = DWQB_First_Line(model); l; l = l->next) records.insert(l);
  // Resetting hands the records to the free lists; their addresses remain in the set for
  // comparison.
  Init_DWQB_Querschnitt(model);
  // With allocation refused the next section is built from the free lists.
  Set_DWQB_Allocation_Refused(model, true);
  test::Build_Rectangle(model);
  EXPECT_EQ(Get_DWQB_Error(model), 0);
  for (DWQB_Node* n = DWQB_First_Node(model); n; n = n->next) {
    EXPECT_TRUE(records.count(n));
    // Each corner of the rectangle joins two lines. A count left over from the first build would
    // show up here as more than 2.
    EXPECT_EQ(n->uses, 2);
    EXPECT_EQ(n->flags, 0);
  }
  for (DWQB_Line* l = DWQB_First_Line(model); l; l = l->next) {
    EXPECT_TRUE(records.count(l));
    // A recycled line must come back without links from its earlier use.
    EXPECT_EQ(l->topology.part_leader, nullptr);
  }
  EXPECT_EQ(Count_Nodes(model), 4);
  EXPECT_EQ(Count_Lines(model), 4);
}

// A record that cannot be obtained sets an error of its own, which stops
// the analysis, instead of writing through a null pointer.
TEST_F(DWQB_Test, RefusedRecordSetsTheMemoryError) {
  // The free lists still serve; the first record they cannot give fails.
  Set_DWQB_Allocation_Refused(model, true);
  // How many records the free lists hold is not known here, so the loop runs until the first
  // refusal; the bound ends it if none comes.
  int added = 0;
  while (added < 100000 && Add_DWQB_Node(model, added + 1, added, 0) != nullptr) ++added;
  ASSERT_LT(added, 100000);
  EXPECT_EQ(Get_DWQB_Error(model), kDWQB_Error_Out_Of_Memory);
  // The failed node must not be linked into the list.
  EXPECT_EQ(Count_Nodes(model), added);
  Free_DWQB_Model(model);
  EXPECT_EQ(Get_DWQB_Error(model), 0);

  // Allocation is allowed again so that both nodes exist whatever the free lists hold; without
  // them the first line would set the missing-node error instead.
  Set_DWQB_Allocation_Refused(model, false);
  Add_DWQB_Node(model, 1, 0, 0);
  Add_DWQB_Node(model, 2, 1, 0);
  Set_DWQB_Allocation_Refused(model, true);
  int lines = 0;
  while (lines < 100000 && Get_DWQB_Error(model) == 0) {
    Add_DWQB_Line_Const(model, lines + 1, 1, 2, 0.1);
    // The error code tells whether the line was added, so the one that fails is not counted.
    if (Get_DWQB_Error(model) == 0) ++lines;
  }
  EXPECT_EQ(Get_DWQB_Error(model), kDWQB_Error_Out_Of_Memory);
  EXPECT_EQ(Count_Lines(model), lines);
}

TEST_F(DWQB_Test, FreeLineReleasesUnusedNodes) {
  test::Build_Model(model, {{1, 0, 0}, {2, 1, 0}, {3, 1, 1}}, {{1, 1, 2, 0.1}, {2, 2, 3, 0.1}});
  Free_Line(model, Find_DWQB_Line(model, 1));
  EXPECT_EQ(Find_DWQB_Line(model, 1), nullptr);
  EXPECT_EQ(Count_Lines(model), 1);
  EXPECT_EQ(Count_Nodes(model), 2);  // node 1 had its only use
  EXPECT_EQ(DWQB_First_Node(model)->number, 2);
  EXPECT_EQ(DWQB_First_Node(model)->uses, 1);
}

TEST_F(DWQB_Test, HundredNodesFitTheHundredAndFirstAnswersOne) {
  for (int i = 0; i < 100; ++i) Add_DWQB_Node(model, i + 1, i, 0);
  for (int i = 0; i < 99; ++i) Add_DWQB_Line_Const(model, i + 1, i + 1, i + 2, 0.25);
  EXPECT_EQ(Fill_DWQB_Arrays(model), 0);
  const DWQB_Querschnitt& q = Get_DWQB_Querschnitt(model);
  EXPECT_EQ(q.node_count, 100);
  EXPECT_EQ(q.line_count, 99);
  EXPECT_EQ(q.node_number[99], 100);
  EXPECT_EQ(q.node_y[99], 99.0f);
  EXPECT_EQ(q.line_start[98], 98);
  EXPECT_EQ(q.line_end[98], 99);
  // Coordinates and thicknesses are stored as float; 0.25 and 99 are exact in it, so exact
  // comparison works.
  EXPECT_EQ(q.line_t[0], 0.25f);
  Add_DWQB_Node(model, 101, 100, 0);
  // With one node too many the call answers 1 and the count stays at the capacity of 100; q still
  // refers to the model's own record.
  EXPECT_EQ(Fill_DWQB_Arrays(model), 1);
  EXPECT_EQ(q.node_count, 100);
}

TEST_F(DWQB_Test, ArraysMarkAMissingNodeWithMinusOne) {
  Add_DWQB_Node(model, 1, 0, 0);
  Add_DWQB_Line_Const(model, 1, 1, 9, 0.1);
  // A missing node does not make the fill fail; position -1 marks it, as 0 is the valid position
  // of the first node.
  EXPECT_EQ(Fill_DWQB_Arrays(model), 0);
  EXPECT_EQ(Get_DWQB_Querschnitt(model).line_start[0], 0);
  EXPECT_EQ(Get_DWQB_Querschnitt(model).line_end[0], -1);
}

// ---------------------------------------------------------------------------
// The loader's cache record

struct Param_Pair {
  RESULTS_DWQB_PARAM a, b;
  // Both records need initialising before anything else, since Set_Data and the destructor release
  // their data whatever the test did in between.
  Param_Pair() {
    Init_RESULTS_DWQB_PARAM(&a);
    Init_RESULTS_DWQB_PARAM(&b);
  }
  ~Param_Pair() {
    free_RESULTS_DWQB_PARAM(&a);
    free_RESULTS_DWQB_PARAM(&b);
  }
};

// Replaces the variable part by a block of exactly the given size, so length and capacity are
// equal. The record owns the block, and Param_Pair's destructor releases it.
void Set_Data(RESULTS_DWQB_PARAM* r, std::initializer_list<unsigned char> bytes) {
  free_RESULTS_DWQB_PARAM(r);
  r->data = static_cast<unsigned char*>(std::malloc(bytes.size()));
  std::memcpy(r->data, bytes.begin(), bytes.size());
  r->length = r->capacity = static_cast<std::int32_t>(bytes.size());
}

TEST(DwqbParam, CopyWithoutVariablePartCopiesTheFixedPart) {
  Param_Pair p;
  p.a.profile_type = 3;
  std::strcpy(p.a.name, "IPE 200");
  EXPECT_EQ(copy_RESULTS_DWQB_PARAM(&p.b, &p.a), 1);
  EXPECT_EQ(p.b.profile_type, 3);
  EXPECT_STREQ(p.b.name, "IPE 200");
  EXPECT_EQ(p.b.data, nullptr);
  EXPECT_EQ(Compare_RESULTS_DWQB_PARAM(&p.a, &p.b), 0);
  // A null on either side answers 0, against 1 for a completed copy.
  EXPECT_EQ(copy_RESULTS_DWQB_PARAM(nullptr, &p.a), 0);
  EXPECT_EQ(copy_RESULTS_DWQB_PARAM(&p.b, nullptr), 0);
}

TEST(DwqbParam, CopyGrowsOnlyWhenNeeded) {
  Param_Pair p;
  Set_Data(&p.a, {1, 2, 3});
  EXPECT_EQ(copy_RESULTS_DWQB_PARAM(&p.b, &p.a), 1);
  EXPECT_EQ(p.b.capacity, 3);
  // The bytes are duplicated into a block of the target's own; a shared pointer would be released
  // twice by Param_Pair.
  EXPECT_NE(p.b.data, p.a.data);
  EXPECT_EQ(p.b.data[2], 3);
  unsigned char* kept = p.b.data;
  // Two bytes fit into the capacity of 3, so the copy reuses the block and only the length
  // shrinks.
  Set_Data(&p.a, {9, 8});
  EXPECT_EQ(copy_RESULTS_DWQB_PARAM(&p.b, &p.a), 1);
  EXPECT_EQ(p.b.data, kept);  // enough capacity: no new block
  EXPECT_EQ(p.b.capacity, 3);
  EXPECT_EQ(p.b.length, 2);
  EXPECT_EQ(p.b.data[0], 9);
}

TEST(DwqbParam, CompareOrders) {
  Param_Pair p;
  EXPECT_EQ(Compare_RESULTS_DWQB_PARAM(nullptr, nullptr), 0);
  // Null sorts before any record and equals only null.
  EXPECT_EQ(Compare_RESULTS_DWQB_PARAM(nullptr, &p.b), -1);
  EXPECT_EQ(Compare_RESULTS_DWQB_PARAM(&p.a, nullptr), 1);
  // Only the variable part differs: its bytes decide.
  Set_Data(&p.a, {1, 2, 3});
  Set_Data(&p.b, {1, 2, 4});
  // The first two bytes agree and the third decides, 3 < 4; swapping the arguments swaps the sign.
  EXPECT_EQ(Compare_RESULTS_DWQB_PARAM(&p.a, &p.b), -1);
  EXPECT_EQ(Compare_RESULTS_DWQB_PARAM(&p.b, &p.a), 1);
  Set_Data(&p.b, {1, 2, 3});
  // The two blocks lie at different addresses, so equality shows that the contents count and not
  // the data pointers.
  EXPECT_EQ(Compare_RESULTS_DWQB_PARAM(&p.a, &p.b), 0);
  // Different lengths: the length bytes (part of the fixed part) decide,
  // first byte first: 3 = 03 00 00 00 against 2 = 02 00 00 00 on this
  // little-endian machine.
  Set_Data(&p.b, {1, 2});
  EXPECT_EQ(Compare_RESULTS_DWQB_PARAM(&p.a, &p.b), 1);
  // Fixed part first: the type decides before the data.
  Set_Data(&p.b, {0, 0, 0});
  p.b.profile_type = 99998;
  EXPECT_EQ(Compare_RESULTS_DWQB_PARAM(&p.a, &p.b), 1);
}

}  // namespace
}  // namespace kuvo
