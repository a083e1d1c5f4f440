#include "common/ptrarr.h"

#include <gtest/gtest.h>

#include <cstring>

namespace kuvo {
namespace {

int g_items[40];
void* Item(int i) { return &g_items[i]; }

// Checks the array's invariants: count within capacity, null slots beyond
// count, items null exactly when capacity is 0.
void Expect_Invariants(const PtrArray* a) {
  ASSERT_GE(a->count, 0);
  ASSERT_LE(a->count, a->capacity);
  EXPECT_EQ(a->items == nullptr, a->capacity == 0);
  for (int i = a->count; i < a->capacity; ++i) EXPECT_EQ(a->items[i], nullptr) << "slot " << i;
}

TEST(PtrArrayTest, CreateZeroHasNoItemsBlock) {
  PtrArray* a = CreatePtrArray(0);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->items, nullptr);
  EXPECT_EQ(a->capacity, 0);
  EXPECT_EQ(GetPtrArrayCount(a), 0);
  DestroyPtrArray(a);

  a = CreatePtrArray(-5);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->items, nullptr);
  DestroyPtrArray(a);
}

struct GrowCase {
  int capacity;      // capacity before
  int filled;        // slots 0 .. filled-1 stored before
  int index;         // index stored
  int want_capacity;
  int want_count;
};

TEST(PtrArrayTest, SetGrowsByAtLeastTenSlots) {
  const GrowCase cases[] = {
      {0, 0, 25, 26, 26},   // index + 1 is larger than capacity + 10
      {10, 0, 10, 20, 11},  // capacity + 10, not 11
      {10, 2, 3, 10, 4},    // inside the capacity: nothing grows
      {0, 0, 0, 10, 1},     // first store into an empty array
      {5, 5, 5, 15, 6},     // appending at count == capacity
  };
  for (const GrowCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "capacity " << c.capacity << " index " << c.index);
    PtrArray* a = CreatePtrArray(c.capacity);
    ASSERT_NE(a, nullptr);
    for (int i = 0; i < c.filled; ++i) SetPtrArrayItem(a, i, Item(i));
    EXPECT_EQ(SetPtrArrayItem(a, c.index, Item(c.index)), nullptr);
    EXPECT_EQ(a->capacity, c.want_capacity);
    EXPECT_EQ(GetPtrArrayCount(a), c.want_count);
    EXPECT_EQ(GetPtrArrayItem(a, c.index), Item(c.index));
    for (int i = c.filled; i < c.index; ++i) EXPECT_EQ(GetPtrArrayItem(a, i), nullptr) << "gap slot " << i;
    for (int i = 0; i < c.filled; ++i) EXPECT_EQ(GetPtrArrayItem(a, i), Item(i));
    Expect_Invariants(a);
    DestroyPtrArray(a);
  }
}

TEST(PtrArrayTest, ReplaceAnswersOldItemAndKeepsCount) {
  PtrArray* a = CreatePtrArray(0);
  SetPtrArrayItem(a, 0, Item(0));
  SetPtrArrayItem(a, 1, Item(1));
  EXPECT_EQ(SetPtrArrayItem(a, 1, Item(7)), Item(1));
  EXPECT_EQ(GetPtrArrayCount(a), 2);
  EXPECT_EQ(GetPtrArrayItem(a, 1), Item(7));
  // Storing null into a slot keeps the count too.
  EXPECT_EQ(SetPtrArrayItem(a, 0, nullptr), Item(0));
  EXPECT_EQ(GetPtrArrayCount(a), 2);
  // A negative index stores nothing.
  EXPECT_EQ(SetPtrArrayItem(a, -1, Item(3)), nullptr);
  EXPECT_EQ(GetPtrArrayCount(a), 2);
  DestroyPtrArray(a);
}

TEST(PtrArrayTest, ReadsOutsideCountAnswerNull) {
  PtrArray* a = CreatePtrArray(20);
  for (int i = 0; i < 3; ++i) SetPtrArrayItem(a, i, Item(i));
  for (int index : {-1, -1000, 3, 4, 19, 20, 1 << 30}) {
    EXPECT_EQ(GetPtrArrayItem(a, index), nullptr) << index;
  }
  EXPECT_EQ(GetPtrArrayItem(nullptr, 0), nullptr);
  DestroyPtrArray(a);
}

TEST(PtrArrayTest, ResizeBelowCountCutsCountAndZeroEmpties) {
  PtrArray* a = CreatePtrArray(0);
  for (int i = 0; i < 8; ++i) SetPtrArrayItem(a, i, Item(i));
  ASSERT_EQ(ResizePtrArray(a, 5), 1);
  EXPECT_EQ(a->capacity, 5);
  EXPECT_EQ(GetPtrArrayCount(a), 5);
  EXPECT_EQ(GetPtrArrayItem(a, 4), Item(4));
  EXPECT_EQ(GetPtrArrayItem(a, 5), nullptr);
  Expect_Invariants(a);

  // Growing again gives null slots beyond the old capacity.
  ASSERT_EQ(ResizePtrArray(a, 12), 1);
  EXPECT_EQ(GetPtrArrayCount(a), 5);
  Expect_Invariants(a);

  ASSERT_EQ(ResizePtrArray(a, 0), 1);
  EXPECT_EQ(a->items, nullptr);
  EXPECT_EQ(a->capacity, 0);
  EXPECT_EQ(GetPtrArrayCount(a), 0);

  // An emptied array grows again on the next store.
  SetPtrArrayItem(a, 2, Item(2));
  EXPECT_EQ(GetPtrArrayCount(a), 3);
  EXPECT_EQ(a->capacity, 10);
  FreePtrArray(a);
  EXPECT_EQ(a->items, nullptr);
  EXPECT_EQ(a->capacity, 0);
  EXPECT_EQ(GetPtrArrayCount(a), 0);
  DestroyPtrArray(a);
}

int Match_Int(const void* item, const void* key) {
  return item != nullptr && *static_cast<const int*>(item) == *static_cast<const int*>(key);
}

int g_seen_null = 0;
int Match_Null_Seen(const void* item, const void*) {
  if (item == nullptr) ++g_seen_null;
  return 0;
}

TEST(PtrArrayTest, FindAnswersFirstMatchOrCount) {
  int values[] = {4, 9, 9, 2};
  PtrArray* a = CreatePtrArray(0);
  int index = -7;
  int key = 9;
  EXPECT_EQ(FindPtrArrayItem(a, &key, Match_Int, &index), nullptr);
  EXPECT_EQ(index, 0);  // empty array

  SetPtrArrayItem(a, 0, &values[0]);
  SetPtrArrayItem(a, 2, &values[1]);  // slot 1 stays null
  SetPtrArrayItem(a, 3, &values[2]);
  SetPtrArrayItem(a, 4, &values[3]);
  EXPECT_EQ(FindPtrArrayItem(a, &key, Match_Int, &index), &values[1]);
  EXPECT_EQ(index, 2);

  key = 5;
  EXPECT_EQ(FindPtrArrayItem(a, &key, Match_Int, &index), nullptr);
  EXPECT_EQ(index, 5);  // count

  // Null slots are handed to the match function as well.
  g_seen_null = 0;
  FindPtrArrayItem(a, &key, Match_Null_Seen, &index);
  EXPECT_EQ(g_seen_null, 1);
  DestroyPtrArray(a);
}

}  // namespace
}  // namespace kuvo
