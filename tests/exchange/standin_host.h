// Stand-in of the host's side of the job channel, for tests only: creates
// the public area as a shared memory object of its own name (handed to the
// program through JZT_PUBLIC_AREA), maps it separately like another process
// would, and answers a posted job by a script of answer words.
#pragma once

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "host/public_area.h"

namespace kuvo_test {

class Standin_Host {
 public:
  struct Step {
    int answer;      // value written into the answer word
    double seconds;  // how long it stands before the next step
  };

  // size 0: no area at all (the host is not running).
  explicit Standin_Host(std::size_t size = 4096) : size_(size) {
    static int counter = 0;
    name_ = "/kuvo-test-area-" + std::to_string(::getpid()) + "-" + std::to_string(++counter);
    ::setenv("JZT_PUBLIC_AREA", name_.c_str(), 1);
    Disconnect_Public_Area_();
    if (size_ > 0) Create();
  }
  ~Standin_Host() {
    Stop();
    if (view_ != nullptr) ::munmap(view_, size_);
    ::shm_unlink(name_.c_str());
    Disconnect_Public_Area_();
    ::unsetenv("JZT_PUBLIC_AREA");
  }
  Standin_Host(const Standin_Host&) = delete;
  Standin_Host& operator=(const Standin_Host&) = delete;

  // Creates the area (for a host that starts late).
  void Create() {
    if (size_ == 0) size_ = 4096;
    const int fd = ::shm_open(name_.c_str(), O_RDWR | O_CREAT | O_EXCL, 0600);
    if (fd < 0) return;
    if (::ftruncate(fd, static_cast<off_t>(size_)) == 0)
      view_ = static_cast<unsigned char*>(::mmap(nullptr, size_, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0));
    ::close(fd);
    if (view_ == MAP_FAILED) view_ = nullptr;
  }

  // Answers the next posted job (action word 3) by the steps; the text is put
  // into cdata[0] before an answer 2.
  void Answer(std::vector<Step> steps, std::string identification = "") {
    Set_Word(kPA_Action, 0);
    stop_ = false;
    thread_ = std::thread([this, steps, identification] {
      while (!stop_ && Word(kPA_Action) != 3) std::this_thread::sleep_for(std::chrono::microseconds(200));
      for (const Step& s : steps) {
        if (stop_) return;
        if (s.answer == 2) Set_Text(0, identification);
        Set_Word(kPA_Message, s.answer);
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(s.seconds);
        while (!stop_ && std::chrono::steady_clock::now() < end)
          std::this_thread::sleep_for(std::chrono::milliseconds(1));
      }
    });
  }
  void Stop() {
    stop_ = true;
    if (thread_.joinable()) thread_.join();
  }

  int32_t Word(int offset) const {
    return std::atomic_ref<int32_t>(*reinterpret_cast<int32_t*>(view_ + offset)).load();
  }
  void Set_Word(int offset, int32_t value) {
    std::atomic_ref<int32_t>(*reinterpret_cast<int32_t*>(view_ + offset)).store(value);
  }
  std::string Text(int i) const { return reinterpret_cast<const char*>(view_ + kPA_CData0 + kPA_Text_Size * i); }
  void Set_Text(int i, const std::string& text) {
    std::memcpy(view_ + kPA_CData0 + kPA_Text_Size * i, text.c_str(), text.size() + 1);
  }
  unsigned char* view() { return view_; }
  std::size_t size() const { return size_; }

 private:
  std::string name_;
  std::size_t size_;
  unsigned char* view_ = nullptr;
  std::thread thread_;
  std::atomic<bool> stop_{false};
};

}  // namespace kuvo_test
