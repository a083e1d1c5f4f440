// Memory for the large arrays of a calculation (megabytes per array for a
// storey of a thousand elements): mapped on its own, aligned to and rounded
// up to 2 MB, and offered to the kernel for huge pages. Memory touched for
// the first time costs a fault per 4 KB page (on a virtual machine a second
// one in the host); a huge page takes one fault for 2 MB. Smaller requests
// take the ordinary heap.
#pragma once

#include <cstddef>
#include <memory>
#include <new>

namespace kuvo {

// From this size on a request is mapped on its own.
inline constexpr std::size_t kLarge_Block_Min = std::size_t{1} << 20;

// Null when the system gives no memory.
void* Alloc_Large_Block(std::size_t bytes);
// `bytes` as requested.
void Free_Large_Block(void* block, std::size_t bytes);
// A block of `bytes` grown to `grown` bytes with its contents, without
// copying them; null (the block unchanged) when the system gives no memory.
void* Grow_Large_Block(void* block, std::size_t bytes, std::size_t grown);

// Storage for many records of one size (the elements of a storey, about
// 20 KB each) in large blocks; a freed record's storage is taken by the next
// one. The blocks live as long as the program. Under the address sanitizer
// every record comes from the ordinary heap, so that a use after free is
// still found.
class Record_Pool {
 public:
  explicit Record_Pool(std::size_t record_bytes);
  Record_Pool(const Record_Pool&) = delete;
  Record_Pool& operator=(const Record_Pool&) = delete;
  // Null when the system gives no memory.
  void* Take() noexcept;
  void Give(void* record) noexcept;

 private:
  std::size_t bytes_;
  void* free_ = nullptr;
  char* next_ = nullptr;
  char* end_ = nullptr;
};

template <typename T>
struct Large_Block_Allocator {
  using value_type = T;
  Large_Block_Allocator() = default;
  template <typename U>
  Large_Block_Allocator(const Large_Block_Allocator<U>&) noexcept {}

  T* allocate(std::size_t n) {
    if (n > static_cast<std::size_t>(-1) / sizeof(T)) throw std::bad_array_new_length();
    const std::size_t bytes = n * sizeof(T);
    if (bytes < kLarge_Block_Min) return std::allocator<T>().allocate(n);
    void* p = Alloc_Large_Block(bytes);
    if (p == nullptr) throw std::bad_alloc();
    return static_cast<T*>(p);
  }
  void deallocate(T* p, std::size_t n) noexcept {
    const std::size_t bytes = n * sizeof(T);
    if (bytes < kLarge_Block_Min) std::allocator<T>().deallocate(p, n);
    else Free_Large_Block(p, bytes);
  }
  template <typename U>
  bool operator==(const Large_Block_Allocator<U>&) const noexcept { return true; }
};

}  // namespace kuvo
