/*
 * Exercises the memory wrappers and the reference-counted object header through their visible
 * results. Blocks obtained from the realloc, calloc and strdup forms go back through Mem_Free,
 * each call passing KUVO_HERE. The header tests work on stack objects that share kNode, compared
 * by address, so they allocate nothing themselves.
 */
#include "common/mem.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <limits>

namespace kuvo {
namespace {

TEST(MemTest, CheckAnswersOneAndNullBlocksAreHandled) {
  EXPECT_EQ(Mem_Check(KUVO_HERE), 1);
  Mem_Free(KUVO_HERE, nullptr);  // does nothing

  // A null block allocates.
  auto* p = static_cast<char*>(Mem_Realloc(KUVO_HERE, nullptr, 16));
  ASSERT_NE(p, nullptr);
  // 15 letters and the terminator fill the 16 bytes exactly, so the grown block can be compared as
  // a string.
  std::memcpy(p, "abcdefghijklmno", 16);
  p = static_cast<char*>(Mem_Realloc(KUVO_HERE, p, 4096));
  ASSERT_NE(p, nullptr);
  EXPECT_STREQ(p, "abcdefghijklmno");  // contents kept
  Mem_Free(KUVO_HERE, p);
}

TEST(MemTest, CallocClearsAndExhaustionAnswersNull) {
  auto* q = static_cast<unsigned char*>(Mem_Calloc(KUVO_HERE, 100, 8));
  ASSERT_NE(q, nullptr);
  for (int i = 0; i < 800; ++i) ASSERT_EQ(q[i], 0) << i;
  Mem_Free(KUVO_HERE, q);

  // Half the size_t range is still a representable size, so Mem_Malloc has to fail on the amount
  // itself, not on a wrapped number.
  const std::size_t huge = std::numeric_limits<std::size_t>::max() / 2;
  EXPECT_EQ(Mem_Malloc(KUVO_HERE, huge), nullptr);
  EXPECT_EQ(Mem_Calloc(KUVO_HERE, huge, 4), nullptr);  // count * size overflows

  // A failed resize leaves the old block with the caller, unchanged.
  auto* keep = static_cast<char*>(Mem_Strdup(KUVO_HERE, "Wände"));
  ASSERT_NE(keep, nullptr);
  // The null result is not stored in keep, which would lose the only pointer to a block still to
  // be freed.
  EXPECT_EQ(Mem_Realloc(KUVO_HERE, keep, huge), nullptr);
  EXPECT_STREQ(keep, "Wände");
  Mem_Free(KUVO_HERE, keep);
}

TEST(MemTest, StrdupCopiesWithTerminator) {
  const char text[] = "Querschnitt";
  char* copy = Mem_Strdup(KUVO_HERE, text);
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy, text);
  EXPECT_STREQ(copy, text);
  Mem_Free(KUVO_HERE, copy);
  EXPECT_EQ(Mem_Strdup(KUVO_HERE, nullptr), nullptr);
}

const ObjectTypeInfo kNode = {"Querschnittsknoten", "N", 1};

TEST(ObjectHeaderTest, InitSetsFieldsAndUserWordZero) {
  ObjectHeader h;
  // Garbage first, so the zeros read below can only come from InitObjectHeader.
  std::memset(&h, 0xAB, sizeof h);
  int owner = 0;
  InitObjectHeader(&h, &kNode, &owner, 0);
  EXPECT_EQ(h.type, &kNode);
  EXPECT_EQ(GetObjectOwner(&h), &owner);
  EXPECT_EQ(GetObjectUserData(&h), 0u);
  EXPECT_EQ(GetObjectRefCount(&h), 0);

  SetObjectUserData(&h, 17u);
  EXPECT_EQ(GetObjectUserData(&h), 17u);
  AddObjectRef(&h);
  AddObjectRef(&h);
  EXPECT_EQ(GetObjectRefCount(&h), 2);
}

TEST(ObjectHeaderTest, ReleaseOnZeroGoesNegativeAndFreesNothing) {
  ObjectHeader h;
  InitObjectHeader(&h, &kNode, nullptr, 0);
  // The count goes from 0 to -1.
  ReleaseObjectRef(&h);
  EXPECT_EQ(GetObjectRefCount(&h), -1);
  EXPECT_EQ(h.type, &kNode);  // the object is untouched otherwise
}

TEST(ObjectHeaderTest, NullHeaderDoesNothing) {
  InitObjectHeader(nullptr, &kNode, nullptr, 3);
  AddObjectRef(nullptr);
  ReleaseObjectRef(nullptr);
  SetObjectUserData(nullptr, 5u);
  // Null reads like a header with count 0, user word 0 and no owner.
  EXPECT_EQ(GetObjectRefCount(nullptr), 0);
  EXPECT_EQ(GetObjectUserData(nullptr), 0u);
  EXPECT_EQ(GetObjectOwner(nullptr), nullptr);
}

}  // namespace
}  // namespace kuvo
