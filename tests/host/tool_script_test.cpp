// A program started while the event script runs gets its part of the
// script: the lines of the `tool NAME` block that follows the line which
// started it, with their own line numbers, and the transcript to write at
// its end; the run goes on behind the block. A block no program takes, a
// block without its end, and an end without a block are script faults
// (exit code 4).
//
// The started program here is a shell script that writes what it got
// (JZT_SCRIPT_TEXT, JZT_TRANSCRIPT_APPEND) into a file and a line into the
// transcript.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "host/backend.h"
#include "host/env.h"
#include "host/transcript.h"
#include "host/velkwin.h"

namespace fs = std::filesystem;

namespace {

using kuvo::host::Event_Kind;

std::string Read_Text(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

class Tool_Script : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string templ = (fs::temp_directory_path() / "kuvo-toolscript-XXXXXX").string();
    ASSERT_NE(::mkdtemp(templ.data()), nullptr);
    dir_ = templ;
    transcript_ = dir_ + "/transcript.txt";
    kuvo::host::Reset_Host(800, 600);
    unsetenv("JZT_TRANSCRIPT_APPEND");
    setenv("JZT_TRANSCRIPT", transcript_.c_str(), 1);
    kuvo::host::Set_Transcript_File(transcript_);
  }
  void TearDown() override {
    kuvo::host::Set_Transcript_File("");
    unsetenv("JZT_TRANSCRIPT");
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  // A program NAME that notes its script and adds a line to the transcript.
  std::string Tool(const std::string& name) {
    const std::string tool = dir_ + "/" + name;
    std::ofstream(tool) << "#!/bin/sh\nprintf '%s|%s' \"$JZT_SCRIPT_TEXT\" \"$JZT_TRANSCRIPT_APPEND\" > \"$0.got\"\n"
                           "echo \"SHEET $1\" >> \"$JZT_TRANSCRIPT\"\n";
    ::chmod(tool.c_str(), 0755);
    return tool;
  }
  int Start(const std::string& tool, const char* label) {
    const char* argv[] = {tool.c_str(), label, nullptr};
    return JZTSpawnv_(0, tool.c_str(), argv);
  }
  std::string dir_, transcript_;
};

TEST_F(Tool_Script, TheStartedProgramGetsItsBlockAndTheRunGoesOnBehindIt) {
  kuvo::host::Set_Event_Script_Text(
      "key Tab\n"
      "tool PROFILE\n"
      "click \"HEB\"\n"
      "tool INNER   # a program it starts gets this one\n"
      "key Esc\n"
      "end-tool\n"
      "click \"OK\"\n"
      "end-tool\n"
      "key Enter\n");
  kuvo::host::Transcript_Line("SHEET vorher");
  ASSERT_EQ(kuvo::host::Wait_Input("test").kind, Event_Kind::Key);
  kuvo::host::Pop_Input();
  const std::string tool = Tool("profile.exe");
  ASSERT_EQ(Start(tool, "Werkzeug"), 0);
  // Lines 3 to 7 on their own numbers (two empty lines before them).
  EXPECT_EQ(Read_Text(tool + ".got"),
            "\n\nclick \"HEB\"\ntool INNER   # a program it starts gets this one\nkey Esc\nend-tool\n"
            "click \"OK\"\n|1");
  kuvo::host::Transcript_Line("SHEET nachher");
  EXPECT_EQ(Read_Text(transcript_), "SHEET vorher\nSHEET Werkzeug\nSHEET nachher\n");
  const kuvo::host::Host_Event& next = kuvo::host::Wait_Input("test");
  EXPECT_EQ(next.kind, Event_Kind::Key);
  EXPECT_EQ(next.a, 13);
  EXPECT_EQ(next.line, 9);
}

// A program the next line has no block for gets an empty script (it ends
// at its first wait); the block stays for its own program.
TEST_F(Tool_Script, AProgramWithoutABlockGetsAnEmptyScript) {
  kuvo::host::Set_Event_Script_Text("tool PROFILE\nkey Esc\nend-tool\n");
  const std::string other = Tool("TAMREL");
  ASSERT_EQ(Start(other, "x"), 0);
  EXPECT_EQ(Read_Text(other + ".got"), "|1");
  const std::string profile = Tool("PROFILE");
  ASSERT_EQ(Start(profile, "x"), 0);
  EXPECT_EQ(Read_Text(profile + ".got"), "\nkey Esc\n|1");
}

using Tool_Script_Death = Tool_Script;

TEST_F(Tool_Script_Death, ABlockNoProgramTakesAndUnendedBlocksAreScriptFaults) {
  EXPECT_EXIT(
      {
        kuvo::host::Set_Event_Script_Text("tool PROFILE\nkey Esc\nend-tool\n");
        kuvo::host::Wait_Input("test");
      },
      ::testing::ExitedWithCode(4), "Zeile 1 \\(tool\\): das Programm PROFILE wurde an dieser Stelle nicht gestartet");
  EXPECT_EXIT(kuvo::host::Set_Event_Script_Text("key Tab\ntool PROFILE\nkey Esc\n"), ::testing::ExitedWithCode(4),
              "Zeile 2: kein end-tool zu diesem tool");
  EXPECT_EXIT(kuvo::host::Set_Event_Script_Text("key Tab\nend-tool\n"), ::testing::ExitedWithCode(4),
              "Zeile 2: end-tool ohne tool");
}

}  // namespace
