// Collects what a writer puts into a FILE*, for the tests of the document
// writers. What was written as blocks of a document is read by the print
// tool's reader, and a damaged block fails the test (tests/document_check.h);
// a test of a piece of a block takes it with piece().
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

#include "tests/document_check.h"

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
  // What was written; blocks of a document must be ones the print tool
  // reads.
  std::string text() {
    std::string written = piece();
    Expect_Readable_If_Document(written, "the text a writer wrote");
    return written;
  }
  // What was written, a piece of a block as it may be.
  std::string piece() {
    std::fflush(f_);
    return std::string(buf_, size_);
  }

 private:
  char* buf_ = nullptr;
  std::size_t size_ = 0;
  FILE* f_;
};

}  // namespace kuvo::test
