// Helpers of the chapter tests: a chapter written into memory, and golden
// files held in code page 850 as the document is written on disk. Every
// chapter written so is read by the print tool's reader, and a damaged
// block fails the test (tests/document_check.h).
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

#include "common/cp850.h"
#include "common/files/kfile.h"
#include "document/document.h"
#include "tests/document_check.h"

namespace kuvo_test {

// Runs a chapter writer on a memory file and answers its UTF-8 text. The
// chapter numbering starts afresh. A writer that needs more than the file
// (the splitting's values) is handed as a lambda that passes them. The
// print tool must read the chapter without a damaged block.
inline std::string Write_Chapter(const std::function<void(FILE*)>& writer) {
  char* buf = nullptr;
  size_t len = 0;
  FILE* f = open_memstream(&buf, &len);
  kuvo::Print_Chapter_Heading(f, nullptr, 0);
  writer(f);
  std::fclose(f);
  std::string text(buf, len);
  std::free(buf);
  kuvo::test::Expect_Readable_Document(text, "the chapter written");
  return text;
}

inline std::string Golden_Path(const std::string& name) {
  return std::string(KUVO_SOURCE_DIR) + "/tests/distribution/chapters/" + name;
}

// Compares with the golden file (CP850 on disk). With KUVO_WRITE_GOLDEN set
// the file is written instead, for a person to read against the chapter's
// definition before it is kept.
inline void Expect_Golden(const std::string& text, const std::string& name) {
  const std::string path = Golden_Path(name);
  if (std::getenv("KUVO_WRITE_GOLDEN") != nullptr) {
    ASSERT_TRUE(kuvo::Write_File_Atomic(path, kuvo::Utf8_To_Cp850(text)));
    return;
  }
  std::string bytes;
  ASSERT_TRUE(kuvo::Read_File_Bytes(path, bytes)) << path;
  EXPECT_EQ(kuvo::Cp850_To_Utf8(bytes), text) << "golden file " << name;
}

}  // namespace kuvo_test
