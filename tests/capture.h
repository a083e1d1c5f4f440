// Collects what a writer puts into a FILE*, for the tests of the document
// writers.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

namespace kuvo::test {

class Capture {
 public:
  Capture() : f_(open_memstream(&buf_, &size_)) {}
  ~Capture() {
    if (f_) std::fclose(f_);
    std::free(buf_);
  }
  Capture(const Capture&) = delete;
  Capture& operator=(const Capture&) = delete;
  FILE* file() { return f_; }
  std::string text() {
    std::fflush(f_);
    return std::string(buf_, size_);
  }

 private:
  char* buf_ = nullptr;
  std::size_t size_ = 0;
  FILE* f_;
};

}  // namespace kuvo::test
