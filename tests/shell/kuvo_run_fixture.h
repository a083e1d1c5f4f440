// Fixture of the tests that run the built program headless on the example
// building in a folder of their own: host folders, the example's project
// file, a run with an event script, the transcript and its questions.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "model/model_fixture.h"
#include "tests/headless_run.h"

namespace kuvo_test {

class Kuvo_Run_Test : public Model_Test {
 protected:
  void SetUp() override {
    namespace fs = std::filesystem;
    Model_Test::SetUp();
    for (const char* d : {"exec/7R-KUVO", "dram", "temp", "work"}) fs::create_directories(fs::path(dir_) / d);
    fs::create_directory_symlink(std::string(KUVO_SOURCE_DIR) + "/data", dir_ + "/exec/7R-KUVO/DATA");
    example_ = Read_Bytes(std::string(KUVO_SOURCE_DIR) + "/examples/haus1/HAUS1.INP");
    ASSERT_FALSE(example_.empty());
  }
  // Runs kuvo HAUS1 in dir_/work with the events; answers the exit code.
  // With `differences` the results comparison's report goes there (see
  // Run_Kuvo_Headless).
  int Run(const std::string& script, std::vector<std::pair<std::string, std::string>> extra = {},
          std::string* differences = nullptr) {
    std::filesystem::remove(Work("transcript.txt"));
    Write_Bytes(Work("run.script"), script);
    extra.emplace_back("JZT_DATA", data_);
    const int code = kuvo::test::Run_Kuvo_Headless(dir_, "HAUS1", extra, differences);
    transcript_ = Read_Bytes(Work("transcript.txt"));
    return code;
  }
  std::string Work(const std::string& name) const { return dir_ + "/work/" + name; }
  // The print tool the program starts (EXEC/TAMREL): the built one, or a
  // stand-in shell script with the given body.
  void Install_Print_Tool(const std::string& script = "") {
    namespace fs = std::filesystem;
    const fs::path tool = fs::path(dir_) / "exec" / "TAMREL";
    fs::remove(tool);
    if (script.empty()) {
      fs::create_symlink(KUVO_BINARY_DIR "/tamrel", tool);
      return;
    }
    Write_Bytes(tool.string(), "#!/bin/sh\n" + script);
    fs::permissions(tool, fs::perms::owner_all);
  }
  // The text of a PDF (poppler's pdftotext; a page ends with a form feed),
  // empty when it cannot be read.
  std::string Pdf_Text(const std::string& pdf) const {
    const std::string text = pdf + ".txt";
    std::filesystem::remove(text);
    if (kuvo::test::Run_Program({"pdftotext", "-q", "-enc", "UTF-8", pdf, text}) != 0) return {};
    return Read_Bytes(text);
  }
  bool Shown(const std::string& text) const { return transcript_.find(text) != std::string::npos; }
  int Questions() const {
    int n = 0;
    for (std::size_t at = transcript_.find("QUESTION Nachfrage"); at != std::string::npos;
         at = transcript_.find("QUESTION Nachfrage", at + 1))
      ++n;
    return n;
  }

  std::string example_;
  std::string transcript_;
  // The host's data folder of the runs (JZT_DATA): the delivered one.
  std::string data_ = std::string(KUVO_SOURCE_DIR) + "/data";
};

}  // namespace kuvo_test
