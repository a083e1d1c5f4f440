/*
 * Maps a POSIX shared memory object into the process and gives raw and atomic access to it. One
 * static mapping carries the state between calls: connecting fills it, disconnecting clears it,
 * and a null view means unmapped. The word functions do not test for that, so a successful connect
 * must come first.
 */
#include "host/public_area.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>

namespace {

// The host's area mapped into this process: its first byte and its size
// (null and 0 while not connected).
struct Mapping {
  unsigned char* view = nullptr;
  size_t size = 0;
};

Mapping& Area() {
  // Process state: one mapping a process, until disconnected.
  static Mapping mapping;
  return mapping;
}

std::atomic_ref<int32_t> Word(int offset) {
  return std::atomic_ref<int32_t>(*reinterpret_cast<int32_t*>(Area().view + offset));
}

}  // namespace

std::string Public_Area_Name_() {
  const char* name = std::getenv("JZT_PUBLIC_AREA");
  // An empty value counts as unset; "jobs" becomes "/jobs".
  if (name != nullptr && name[0] != '\0') return name[0] == '/' ? name : std::string("/") + name;
  return "/Windows_Global_Data_Storage";
}

void Connect_Public_Area() {
  if (Area().view != nullptr) return;
  // Opened, never created: without the host there is no area.
  const int fd = ::shm_open(Public_Area_Name_().c_str(), O_RDWR, 0);
  if (fd < 0) {
    std::fputs("Can't access MapFile\n", stdout);
    std::fflush(stdout);
    return;
  }
  struct stat st {};
  void* view = MAP_FAILED;
  // The size is tested first because touching mapped pages beyond the object's end raises SIGBUS.
  if (::fstat(fd, &st) == 0 && st.st_size >= kPA_Size)
    view = ::mmap(nullptr, static_cast<size_t>(st.st_size), PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
  ::close(fd);
  if (view == MAP_FAILED) {
    std::fputs("Can't address MapFile\n", stdout);
    std::fflush(stdout);
    return;
  }
  Area().view = static_cast<unsigned char*>(view);
  Area().size = static_cast<size_t>(st.st_size);
}

unsigned char* Public_Area_View() { return Area().view; }

void Flush_Public_Area() {
  if (Area().view != nullptr) ::msync(Area().view, kPA_Size, MS_SYNC);
}

int32_t Public_Area_Load(int offset) { return Word(offset).load(std::memory_order_acquire); }

// Release pairs with the acquire load: a reader that sees this value also sees the plain writes
// made before it.
void Public_Area_Store(int offset, int32_t value) { Word(offset).store(value, std::memory_order_release); }

// window_id must not be 0, or the taken slot would still read as free.
bool Public_Area_Take_Lock(int32_t window_id) {
  int32_t expected = 0;
  return Word(kPA_Lock).compare_exchange_strong(expected, window_id, std::memory_order_acq_rel);
}

void Disconnect_Public_Area_() {
  Mapping& area = Area();
  // Unmaps the whole object's size, which may exceed kPA_Size.
  if (area.view != nullptr) ::munmap(area.view, area.size);
  area = Mapping{};
}
