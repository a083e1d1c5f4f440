/*
 * Forwards tagged allocations to the C allocator and keeps the header fields of counted objects.
 * The header functions only read or write fields: the count changes without a lock, and reaching
 * zero triggers nothing, so releasing the object stays with the caller.
 */
#include "common/mem.h"

#include <cstdlib>
#include <cstring>

namespace kuvo {

// The location arguments name the caller for a reader of the source; they
// are not evaluated.

void* Mem_Malloc(const char*, int, const char*, std::size_t size) {
  return std::malloc(size);
}

void* Mem_Calloc(const char*, int, const char*, std::size_t count, std::size_t size) {
  // calloc itself answers null when count * size overflows.
  return std::calloc(count, size);
}

void* Mem_Realloc(const char*, int, const char*, void* block, std::size_t size) {
  return std::realloc(block, size);
}

char* Mem_Strdup(const char*, int, const char*, const char* text) {
  if (text == nullptr) return nullptr;
  // Counts the terminator too: "abc" takes 4 bytes, and the copy then brings the zero along.
  const std::size_t n = std::strlen(text) + 1;
  auto* copy = static_cast<char*>(std::malloc(n));
  if (copy != nullptr) std::memcpy(copy, text, n);
  return copy;
}

void Mem_Free(const char*, int, const char*, void* block) {
  std::free(block);
}

int Mem_Check(const char*, int, const char*) {
  return 1;
}

void InitObjectHeader(ObjectHeader* header, const ObjectTypeInfo* type, void* owner, std::int32_t initial_count) {
  // The header's memory comes from the caller; type and owner are stored as bare pointers, so both
  // must outlive their use through the header.
  if (header == nullptr) return;
  header->type = type;
  header->owner = owner;
  header->user_word = 0;
  header->ref_count = initial_count;
}

void AddObjectRef(ObjectHeader* header) {
  if (header != nullptr) ++header->ref_count;
}

void ReleaseObjectRef(ObjectHeader* header) {
  if (header != nullptr) --header->ref_count;
}

std::int32_t GetObjectRefCount(const ObjectHeader* header) {
  // An answer of 0 can mean a null header as well as a count of zero.
  return header != nullptr ? header->ref_count : 0;
}

std::uint32_t GetObjectUserData(const ObjectHeader* header) {
  return header != nullptr ? header->user_word : 0;
}

void SetObjectUserData(ObjectHeader* header, std::uint32_t value) {
  if (header != nullptr) header->user_word = value;
}

void* GetObjectOwner(const ObjectHeader* header) {
  return header != nullptr ? header->owner : nullptr;
}

}  // namespace kuvo
