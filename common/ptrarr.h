// Growable array of untyped pointers with bounds-tested reads.
//
// Invariants: 0 <= count <= capacity; slots from count to capacity - 1 hold
// null; items is null exactly when capacity is 0. The array never owns what
// its slots point to: no operation frees an item. The record and the slots
// are taken from the tagged allocator (common/mem.h).
#pragma once

#include <cstdint>

namespace kuvo {

struct PtrArray {
  void** items;           // the slots; null when capacity is 0
  std::int32_t count;     // one more than the highest index stored
  std::int32_t capacity;  // number of allocated slots
};

// Array with `capacity` slots (0 or less: no slots); null when memory is
// exhausted.
PtrArray* CreatePtrArray(std::int32_t capacity);
// 1 on success, 0 when memory is exhausted (the array is then unchanged).
// A capacity below count cuts count (the items beyond are dropped, not
// freed); 0 or less frees the slots.
int ResizePtrArray(PtrArray* array, std::int32_t capacity);
// Stores the item and answers what the slot held before (null for a slot at
// or beyond count). A negative index stores nothing. An index at or beyond
// the capacity grows the array to the larger of index + 1 and capacity + 10;
// when that fails nothing is stored and null is answered.
void* SetPtrArrayItem(PtrArray* array, std::int32_t index, void* item);
// The item, or null when index < 0 or index >= count.
void* GetPtrArrayItem(const PtrArray* array, std::int32_t index);
// The count; the array must not be null.
std::int32_t GetPtrArrayCount(const PtrArray* array);

// Answers non-zero when the item matches the key.
using PtrArrayMatch = int (*)(const void* item, const void* key);
// First item (index order, null slots included) for which match answers
// non-zero; index receives its index, or count when there is no match.
void* FindPtrArrayItem(const PtrArray* array, const void* key, PtrArrayMatch match, std::int32_t* index);

// Frees the slots; count and capacity become 0; the record stays.
void FreePtrArray(PtrArray* array);
// FreePtrArray, then frees the record. Null is allowed.
void DestroyPtrArray(PtrArray* array);

}  // namespace kuvo
