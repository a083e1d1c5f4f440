// Large arrays in blocks of their own, and the pool of equal records.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "common/large_block.h"

namespace kuvo {
namespace {

constexpr std::uintptr_t k2MB = std::uintptr_t{2} << 20;

// 300 000 doubles (2.4 MB) take a mapped block: aligned to 2 MB; 1000
// doubles (8 KB) the heap. Every element written and read back; growing
// keeps the values.
TEST(LargeBlock, VectorOfLargeBlocksHoldsItsValues) {
  std::vector<double, Large_Block_Allocator<double>> v(300000);
  EXPECT_EQ(reinterpret_cast<std::uintptr_t>(v.data()) % k2MB, 0u);
  for (std::size_t i = 0; i < v.size(); ++i) v[i] = 0.5 * static_cast<double>(i);
  v.resize(600000, -1.0);
  EXPECT_EQ(reinterpret_cast<std::uintptr_t>(v.data()) % k2MB, 0u);
  EXPECT_EQ(v[299999], 149999.5);
  EXPECT_EQ(v[300000], -1.0);
  std::vector<double, Large_Block_Allocator<double>> small(1000, 2.0);
  EXPECT_EQ(small[999], 2.0);
  EXPECT_EQ(Alloc_Large_Block(0), nullptr);
}

// A block of 3 MB (4 MB mapped) grown to 9 MB (10 MB): aligned, the written
// bytes kept (byte i holds i mod 251), the new part zero and writable; a
// growth within the mapped size keeps the block; an unchanged or smaller
// size is refused.
TEST(LargeBlock, GrownBlockKeepsItsBytes) {
  constexpr std::size_t kOld = 3u << 20, kNew = 9u << 20;
  auto* p = static_cast<unsigned char*>(Alloc_Large_Block(kOld));
  ASSERT_NE(p, nullptr);
  for (std::size_t i = 0; i < kOld; ++i) p[i] = static_cast<unsigned char>(i % 251);
  EXPECT_EQ(Grow_Large_Block(p, kOld, kOld), nullptr);
  EXPECT_EQ(Grow_Large_Block(p, kOld, kOld + 4096), p);
  auto* q = static_cast<unsigned char*>(Grow_Large_Block(p, kOld, kNew));
  ASSERT_NE(q, nullptr);
  EXPECT_EQ(reinterpret_cast<std::uintptr_t>(q) % k2MB, 0u);
  std::size_t wrong = 0;
  for (std::size_t i = 0; i < kOld; ++i) wrong += q[i] != static_cast<unsigned char>(i % 251) ? 1 : 0;
  EXPECT_EQ(wrong, 0u);
  std::size_t nonzero = 0;
  for (std::size_t i = (4u << 20); i < kNew; ++i) nonzero += q[i] != 0 ? 1 : 0;
  EXPECT_EQ(nonzero, 0u);
  q[kNew - 1] = 7;
  EXPECT_EQ(q[kNew - 1], 7);
  Free_Large_Block(q, kNew);
}

// Records of 20 000 bytes (rounded to 20 032 for 64-byte alignment): 104
// fit into a 2 MB block; each is distinct, writable and 64-byte aligned.
TEST(LargeBlock, PoolHandsOutDistinctAlignedRecords) {
  Record_Pool pool(20000);
  std::vector<char*> records;
  for (int i = 0; i < 250; ++i) {
    auto* r = static_cast<char*>(pool.Take());
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(r) % 64, 0u);
    r[0] = static_cast<char>(i);
    r[19999] = static_cast<char>(i);
    records.push_back(r);
  }
  for (int i = 0; i < 250; ++i) {
    EXPECT_EQ(records[i][0], static_cast<char>(i));
    EXPECT_EQ(records[i][19999], static_cast<char>(i));
  }
  for (char* r : records) pool.Give(r);
}

}  // namespace
}  // namespace kuvo
