// Helpers of the document writer tests: capture a writer's output as UTF-8
// text, or write it through the file boundary and compare the code page 850
// bytes with a golden file.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "capture.h"
#include "common/cp850.h"
#include "common/files/kfile.h"

namespace kuvo::test {

inline std::string Golden_Path(const std::string& relative) {
  return std::string(KUVO_SOURCE_DIR) + "/tests/" + relative;
}

inline std::string Scratch_Path(const std::string& name) {
  const auto dir = std::filesystem::path(KUVO_BINARY_DIR) / "test-scratch";
  std::filesystem::create_directories(dir);
  return (dir / name).string();
}

// Writes through KFile_Open (code page 850 on disk) with `write` and
// compares the file's bytes with the golden file; blocks of a document must
// be ones the print tool reads.
template <class Writer>
void Expect_Golden(const std::string& golden, Writer write) {
  const std::string path = Scratch_Path(std::filesystem::path(golden).filename().string());
  FILE* f = KFile_Open(path, "w");
  ASSERT_NE(f, nullptr);
  write(f);
  ASSERT_EQ(std::fclose(f), 0);
  std::string actual, expected;
  ASSERT_TRUE(Read_File_Bytes(path, actual));
  // Blocks of a document are ones the print tool reads.
  Expect_Readable_If_Document(Cp850_To_Utf8(actual), "golden " + golden);
  ASSERT_TRUE(Read_File_Bytes(Golden_Path(golden), expected)) << golden;
  EXPECT_EQ(actual, expected) << "golden " << golden;
}

}  // namespace kuvo::test
