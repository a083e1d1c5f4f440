// Tagged memory of the engineering libraries.
//
// Every allocation names the place in the source from which it is made
// (file, line, function; KUVO_HERE passes all three). The location is not
// evaluated: each function hands its remaining arguments to the standard
// allocator and answers what it answers. Exhausted memory is answered with
// null, without a message; the caller tests for null. A block obtained here
// is returned through Mem_Free.
#pragma once

#include <cstddef>
#include <cstdint>

#define KUVO_HERE __FILE__, __LINE__, __func__

namespace kuvo {

void* Mem_Malloc(const char* file, int line, const char* function, std::size_t size);
// count * size bytes, all zero; null also when count * size overflows.
void* Mem_Calloc(const char* file, int line, const char* function, std::size_t count, std::size_t size);
// Null block allocates. On null the old block is untouched and still owned
// by the caller.
void* Mem_Realloc(const char* file, int line, const char* function, void* block, std::size_t size);
char* Mem_Strdup(const char* file, int line, const char* function, const char* text);
// Null is allowed and does nothing.
void Mem_Free(const char* file, int line, const char* function, void* block);
// Fixed check point of the table printers; performs no test, answers 1.
int Mem_Check(const char* file, int line, const char* function);

// ---------------------------------------------------------------------------
// Header of reference-counted objects: the first member of every such
// object, so that a pointer to the object is a pointer to its header.

struct ObjectTypeInfo {
  const char* type_name;    // name of the kind, e.g. "Querschnitt"
  const char* type_code;    // one letter, e.g. "Q"
  std::int32_t type_number;
};

struct ObjectHeader {
  const ObjectTypeInfo* type;  // static descriptor of the object's kind
  void* owner;                 // object that holds this one, or null
  std::uint32_t user_word;     // free for the owning model; 0 after init
  std::int32_t ref_count;      // number of links from other objects
};

// Every operation accepts a null header and then does nothing or answers 0.
// The reference count is only counted: nothing is freed, zero and negative
// counts are not tested.
void InitObjectHeader(ObjectHeader* header, const ObjectTypeInfo* type, void* owner, std::int32_t initial_count);
void AddObjectRef(ObjectHeader* header);
void ReleaseObjectRef(ObjectHeader* header);
std::int32_t GetObjectRefCount(const ObjectHeader* header);
std::uint32_t GetObjectUserData(const ObjectHeader* header);
void SetObjectUserData(ObjectHeader* header, std::uint32_t value);
// The owner given at initialisation (null for a null header).
void* GetObjectOwner(const ObjectHeader* header);

}  // namespace kuvo
