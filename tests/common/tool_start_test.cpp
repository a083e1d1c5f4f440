// The wait for an earlier run of a tool before the next one starts (two
// prints of one document must not overlap). The tools are small shell
// scripts started through JZTSpawnv_ with an argument vector.
#include "common/tool_start.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "host/env.h"
#include "host/velkwin.h"

namespace kuvo {
namespace {

namespace fs = std::filesystem;

struct Shown {
  std::string title;
  std::vector<std::string> lines;
};
std::vector<Shown>& Messages() {
  static std::vector<Shown> m;
  return m;
}
void Capture(const std::string& title, const std::vector<std::string>& lines) { Messages().push_back({title, lines}); }

class Earlier_Run : public ::testing::Test {
 protected:
  void SetUp() override {
    kuvo::host::Reset_Host(1280, 1024);
    dir_ = fs::temp_directory_path() / ("kuvo_tool_start_" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    transcript_ = (dir_ / "transcript.txt").string();
    kuvo::host::Set_Transcript_File(transcript_);
    Messages().clear();
  }
  void TearDown() override {
    kuvo::host::Set_Transcript_File("");
    // A tool a failed test left running is ended with the test.
    for (int pid = JZTFindStartedTool_(tool_.c_str()); pid != 0; pid = JZTFindStartedTool_(tool_.c_str()))
      JZTEndStartedTool_(pid, 0);
    fs::remove_all(dir_);
  }
  // Starts the tool PRINT with the script's body; answers its process.
  int Start(const std::string& body) {
    tool_ = (dir_ / "PRINT").string();
    std::ofstream(tool_) << "#!/bin/sh\n" << body;
    ::chmod(tool_.c_str(), 0755);
    const char* argv[] = {tool_.c_str(), nullptr};
    return JZTSpawnv_(2, tool_.c_str(), argv);
  }
  std::string Transcript() const {
    std::ifstream in(transcript_);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  fs::path dir_;
  std::string transcript_, tool_;
};

// No earlier run: nothing is shown, nothing waited for.
TEST_F(Earlier_Run, NoneRunningShowsNothing) {
  tool_ = (dir_ / "PRINT").string();
  Wait_For_Earlier_Run("PRINT (Druckprogramm)", tool_, 1000, &Capture);
  EXPECT_EQ(Transcript(), "");
  EXPECT_TRUE(Messages().empty());
}

// A run that ends on its own within the limit: the wait box stands until
// it has ended, and no message follows.
TEST_F(Earlier_Run, WaitsUnderAWaitBoxUntilTheRunHasEnded) {
  const int pid = Start("sleep 0.4\n");
  ASSERT_GT(pid, 0);
  const auto start = std::chrono::steady_clock::now();
  Wait_For_Earlier_Run("PRINT (Druckprogramm)", tool_, 20000, &Capture);
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(300));
  EXPECT_EQ(CheckJZTProcess_(pid), 0);
  EXPECT_EQ(Transcript(),
            "WAIT\n"
            "|     Warte auf das Ende des vorigen Laufs\n"
            "|     von PRINT (Druckprogramm)\n"
            "|  \n"
            "END\n");
  EXPECT_TRUE(Messages().empty());
}

// A run that does not end, even when asked to (it ignores SIGTERM): after
// the limit it is ended, and the user is told.
TEST_F(Earlier_Run, ARunThatDoesNotEndIsEndedAfterTheLimit) {
  const int pid = Start("trap '' TERM\nwhile :; do sleep 0.05; done\n");
  ASSERT_GT(pid, 0);
  // (The shell must have set its trap before it is asked to end.)
  JZTSleep_(200);
  Wait_For_Earlier_Run("PRINT (Druckprogramm)", tool_, 1000, &Capture);
  EXPECT_EQ(CheckJZTProcess_(pid), 0);
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0].title, "Warnung");
  EXPECT_EQ(Messages()[0].lines,
            (std::vector<std::string>{"Der vorige Lauf von PRINT (Druckprogramm) war nach 1 s Wartezeit nicht beendet;",
                                      "er wurde abgebrochen, damit er das Ergebnis des neuen Laufs",
                                      "nicht ersetzt."}));
}

}  // namespace
}  // namespace kuvo
