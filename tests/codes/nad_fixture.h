// Shared fixture of the annex tests: temporary host folders and a clean
// process state.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdio>

#include <filesystem>
#include <string>
#include <vector>

#include "codes/appdef.h"
#include "codes/nad.h"
#include "codes/nadhost.h"
#include "common/files/kfile.h"

namespace kuvo::test {

namespace fs = std::filesystem;

struct Captured_Message {
  std::string title;
  std::vector<std::string> lines;
};

inline std::vector<Captured_Message>& Messages() {
  static std::vector<Captured_Message> messages;
  return messages;
}

inline void Capture_Message(const char* title, const std::vector<std::string>& lines) {
  Messages().push_back({title, lines});
}

// The body a block writer gives, and a block read from a body held in
// memory by its reader (extra arguments such as the set-file flag follow).
template <class Block, class Writer>
std::string Body_Of(const Block& block, Writer writer) {
  char* data = nullptr;
  std::size_t size = 0;
  FILE* f = open_memstream(&data, &size);
  EXPECT_EQ(writer(f, &block), 1);
  std::fclose(f);
  std::string text(data, size);
  free(data);
  return text;
}

template <class Block, class Reader, class... Args>
Block Block_From(std::string text, Reader reader, Args... args) {
  Block block;
  block.Variant = -7;  // every reader starts from the defaults
  FILE* f = fmemopen(text.data(), text.size(), "r");
  EXPECT_NE(f, nullptr);
  if (f == nullptr) return block;
  reader(f, &block, args...);
  std::fclose(f);
  return block;
}

// The delivered data folder of the repository (it holds "NAD/...").
inline std::string Repo_Data() { return std::string(KUVO_SOURCE_DIR) + "/data"; }

class NadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char templ[] = "/tmp/nadtestXXXXXX";
    ASSERT_NE(mkdtemp(templ), nullptr);
    root_ = templ;
    dram_ = root_ + "/DRAM";
    fs::create_directories(dram_);
    setenv("JZT_DRAM", dram_.c_str(), 1);
    setenv("JZT_DATA", Repo_Data().c_str(), 1);
    unsetenv("JZT_EXEC");
    unsetenv("JZT_APPLICATION");
    Messages().clear();
    Set_NAD_Message_Sink(Capture_Message);
    Reset_NAD_State();
    Reset_Application_Definitions();
  }
  // A data folder of its own with copies of the delivered annex sets and
  // zone tables, for tests that damage them; JZT_DATA names it.
  std::string Copy_Delivered_Data() {
    const std::string data = root_ + "/DATA";
    fs::create_directories(data + "/NAD");
    for (const char* name : {"Standard.NAD", "Deutschland.NAD", "ZIMP-Tabs.def", "ZIMP-Tabs.val"})
      fs::copy_file(Repo_Data() + "/NAD/" + name, data + "/NAD/" + name);
    setenv("JZT_DATA", data.c_str(), 1);
    return data;
  }
  void TearDown() override {
    Set_NAD_Message_Sink(nullptr);
    Reset_NAD_State();
    Reset_Application_Definitions();
    unsetenv("JZT_DRAM");
    unsetenv("JZT_DATA");
    unsetenv("JZT_EXEC");
    unsetenv("JZT_APPLICATION");
    fs::remove_all(root_);
  }

  // Writes a text file (UTF-8 here, code page 850 on disk).
  static void Write(const std::string& path, const std::string& utf8) {
    fs::create_directories(fs::path(path).parent_path());
    ASSERT_TRUE(Write_Text_File(path, utf8)) << path;
  }
  static std::string Read(const std::string& path) {
    std::string text;
    EXPECT_TRUE(Read_Text_File(path, text)) << path;
    return text;
  }

  // The six sections of a complete set file with the standard values, after
  // `change` was made to the record.
  template <class Change>
  static std::string Complete_Sections(Change change) {
    NAD_Record r;
    Init_NAD_EC0_Params(&r.EC0);
    Init_NAD_EC2_Params(&r.EC2);
    Init_NAD_EC3_Params(&r.EC3);
    Init_NAD_EC5_Params(&r.EC5);
    Init_NAD_EC6_Params(&r.EC6);
    Init_NAD_EC9_Params(&r.EC9);
    r.Name = "x";
    r.Variant = 0;
    change(r);
    char* data = nullptr;
    std::size_t size = 0;
    FILE* f = open_memstream(&data, &size);
    EXPECT_EQ(Write_NAD_File(f, &r), 1);
    std::fclose(f);
    std::string text(data, size);
    free(data);
    return text.substr(text.find('\n', text.find("»")) + 1);
  }
  static std::string Complete_Sections() {
    return Complete_Sections([](NAD_Record&) {});
  }

  // A user set file: header, name line and the given sections, or, without
  // sections, the complete standard sections.
  void Write_User_Set(int n, int set_number, const std::string& name, int variant = 0,
                      const std::string& sections = "") {
    Write(dram_ + "/NADS/" + std::to_string(n) + ".NAD",
          "NAD/Version 1\n\n " + std::to_string(set_number) + " «" + name + "» " +
              std::to_string(variant) + "\n" +
              (sections.empty() ? Complete_Sections() : sections));
  }

  std::string root_;
  std::string dram_;
};

}  // namespace kuvo::test
