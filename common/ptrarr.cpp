/*
 * Keeps pointers in one block of slots whose count follows the highest index stored, not the
 * number of stores. Creating and storing both go through ResizePtrArray, the one place that
 * allocates and clears slots, so gaps left by sparse stores read as null. A record emptied by
 * FreePtrArray is again a valid empty array and can be filled anew; after DestroyPtrArray the
 * pointer must not be used.
 */
#include "common/ptrarr.h"

#include <algorithm>
#include <climits>
#include <cstddef>

#include "common/mem.h"

namespace kuvo {

PtrArray* CreatePtrArray(std::int32_t capacity) {
  auto* array = static_cast<PtrArray*>(Mem_Malloc(KUVO_HERE, sizeof(PtrArray)));
  if (array == nullptr) return nullptr;
  array->items = nullptr;
  array->count = 0;
  array->capacity = 0;
  // The fields are set first because ResizePtrArray reads items and capacity to choose between a
  // first allocation and a reallocation.
  if (!ResizePtrArray(array, capacity)) {
    Mem_Free(KUVO_HERE, array);
    return nullptr;
  }
  return array;
}

int ResizePtrArray(PtrArray* array, std::int32_t capacity) {
  if (array == nullptr) return 0;
  if (capacity <= 0) {
    Mem_Free(KUVO_HERE, array->items);
    array->items = nullptr;
    array->capacity = 0;
    array->count = 0;
    return 1;
  }
  const std::size_t bytes = static_cast<std::size_t>(capacity) * sizeof(void*);
  // The result stays in a local until it is known to be non-null, so a failed request does not
  // overwrite items and lose the old slots.
  void* block = array->items == nullptr ? Mem_Malloc(KUVO_HERE, bytes) : Mem_Realloc(KUVO_HERE, array->items, bytes);
  if (block == nullptr) return 0;
  auto** items = static_cast<void**>(block);
  // Only slots past the old capacity are cleared; when shrinking, the loop does not run.
  for (std::int32_t i = array->capacity; i < capacity; ++i) items[i] = nullptr;
  array->items = items;
  if (capacity < array->count) array->count = capacity;
  array->capacity = capacity;
  return 1;
}

void* SetPtrArrayItem(PtrArray* array, std::int32_t index, void* item) {
  if (array == nullptr || index < 0) return nullptr;
  if (index >= array->capacity) {
    // Grow by at least 10 slots, so that appending does not resize at every
    // store. index + 1 slots must stay countable in 32 bits.
    if (index == INT32_MAX) return nullptr;
    // Capacity 10 and index 10 give 20 slots; index 50 gives 51. The test before the addition
    // keeps capacity + 10 from overflowing.
    const std::int32_t grown = array->capacity > INT32_MAX - 10 ? INT32_MAX : array->capacity + 10;
    const std::int32_t wanted = index + 1;
    if (!ResizePtrArray(array, std::max(wanted, grown))) return nullptr;
  }
  if (index < array->count) {
    void* previous = array->items[index];
    array->items[index] = item;
    return previous;
  }
  array->count = index + 1;
  array->items[index] = item;
  return nullptr;
}

void* GetPtrArrayItem(const PtrArray* array, std::int32_t index) {
  if (array == nullptr || index < 0 || index >= array->count) return nullptr;
  return array->items[index];
}

std::int32_t GetPtrArrayCount(const PtrArray* array) {
  return array->count;
}

void* FindPtrArrayItem(const PtrArray* array, const void* key, PtrArrayMatch match, std::int32_t* index) {
  const std::int32_t count = array != nullptr ? array->count : 0;
  for (std::int32_t i = 0; i < count; ++i) {
    void* item = array->items[i];
    if (match(item, key)) {
      if (index != nullptr) *index = i;
      return item;
    }
  }
  // Without a match the index is the next free position, so passing it to SetPtrArrayItem appends.
  if (index != nullptr) *index = count;
  return nullptr;
}

void FreePtrArray(PtrArray* array) {
  if (array == nullptr) return;
  Mem_Free(KUVO_HERE, array->items);
  array->items = nullptr;
  array->count = 0;
  array->capacity = 0;
}

void DestroyPtrArray(PtrArray* array) {
  if (array == nullptr) return;
  FreePtrArray(array);
  Mem_Free(KUVO_HERE, array);
}

}  // namespace kuvo
