/*
 * Maps memory from the kernel in whole 2 MB units and cuts such units into equal records for the
 * pool. Allocating, growing and freeing put the size through the same rounding, so the caller
 * keeps only the requested byte count and passes it back. The pool serves a freed record first,
 * then the unused end of its current block, then a new block.
 */
#include "common/large_block.h"

#include <sys/mman.h>

#include <algorithm>
#include <cstdint>
#include <new>

namespace kuvo {

namespace {

constexpr std::size_t kHuge_Page = std::size_t{2} << 20;

std::size_t Rounded(std::size_t bytes) { return (bytes + kHuge_Page - 1) / kHuge_Page * kHuge_Page; }

}  // namespace

void* Alloc_Large_Block(std::size_t bytes) {
  // The upper bound keeps the rounding and the added slack from wrapping around.
  if (bytes == 0 || bytes > static_cast<std::size_t>(-1) / 2 - kHuge_Page) return nullptr;
  const std::size_t size = Rounded(bytes);
  // Mapped with a huge page of slack, the unaligned ends given back.
  void* raw = mmap(nullptr, size + kHuge_Page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (raw == MAP_FAILED) return nullptr;
  const auto start = reinterpret_cast<std::uintptr_t>(raw);
  // For example, 2 MB mapped at 5 MB spans 5 to 9; the block becomes 6 to 8, and both outer
  // megabytes go back.
  const std::uintptr_t aligned = (start + kHuge_Page - 1) / kHuge_Page * kHuge_Page;
  if (aligned > start) munmap(raw, aligned - start);
  const std::uintptr_t end = start + size + kHuge_Page;
  if (end > aligned + size) munmap(reinterpret_cast<void*>(aligned + size), end - (aligned + size));
  void* block = reinterpret_cast<void*>(aligned);
  // Only advice: without huge pages the block is used as it is.
  madvise(block, size, MADV_HUGEPAGE);
  return block;
}

void* Grow_Large_Block(void* block, std::size_t bytes, std::size_t grown) {
  if (block == nullptr || grown <= bytes) return nullptr;
  // Both sizes fill the same pages, as 3 MB and 4 MB do, so the address stays.
  if (Rounded(grown) == Rounded(bytes)) return block;
  void* to = Alloc_Large_Block(grown);
  if (to == nullptr) return nullptr;
  // The pages move into the new block's start (page tables only, huge
  // pages stay whole on the 2 MB boundaries); the rest stays untouched.
  if (mremap(block, Rounded(bytes), Rounded(bytes), MREMAP_MAYMOVE | MREMAP_FIXED, to) == MAP_FAILED) {
    Free_Large_Block(to, grown);
    return nullptr;
  }
  return to;
}

void Free_Large_Block(void* block, std::size_t bytes) {
  if (block != nullptr && bytes != 0) munmap(block, Rounded(bytes));
}

#if defined(__SANITIZE_ADDRESS__)
#define KUVO_RECORD_POOL_HEAP 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KUVO_RECORD_POOL_HEAP 1
#endif
#endif

Record_Pool::Record_Pool(std::size_t record_bytes)
    : bytes_((std::max(record_bytes, sizeof(void*)) + 63) / 64 * 64) {}

void* Record_Pool::Take() noexcept {
#ifdef KUVO_RECORD_POOL_HEAP
  return ::operator new(bytes_, std::nothrow);
#else
  if (free_ != nullptr) {
    void* record = free_;
    // The first bytes of a freed record hold the next free one.
    free_ = *static_cast<void**>(record);
    return record;
  }
  if (next_ == nullptr || static_cast<std::size_t>(end_ - next_) < bytes_) {
    const std::size_t block = std::max(kHuge_Page, Rounded(bytes_));
    void* p = Alloc_Large_Block(block);
    if (p == nullptr) return nullptr;
    next_ = static_cast<char*>(p);
    end_ = next_ + block;
  }
  void* record = next_;
  next_ += bytes_;
  return record;
#endif
}

void Record_Pool::Give(void* record) noexcept {
  if (record == nullptr) return;
#ifdef KUVO_RECORD_POOL_HEAP
  ::operator delete(record);
#else
  *static_cast<void**>(record) = free_;
  free_ = record;
#endif
}

}  // namespace kuvo
