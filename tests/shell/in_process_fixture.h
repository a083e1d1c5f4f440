// Fixture of the tests that read a project and calculate it in the test's
// own process, as the program does: a temporary folder with the host's
// folders (the national annexes and the application definitions from
// EXEC/7R-KUVO/DATA, as the example run lays them out), the environment
// that names them, every module registered, and the model's state at its
// start-up values before each reading. The calculation's hooks, the
// document's chapters and the environment are given back at the end.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "codes/appdef.h"
#include "codes/nad.h"
#include "common/usermsg.h"
#include "distribution/calc.h"
#include "distribution/extremes.h"
#include "document/document.h"
#include "document/printprops.h"
#include "loads/actions.h"
#include "model/objekt.h"
#include "model/project.h"
#include "shell/startup.h"

namespace kuvo_test {

// The messages shown while a test runs (title and lines joined by " | ");
// a question is answered no.
inline std::vector<std::string>& Shown_Texts() {
  // Process state: the message hook has no other place to put them.
  static std::vector<std::string> shown;
  return shown;
}
inline bool Capture_Shown(const std::string& title, const std::vector<std::string>& lines, bool) {
  std::string text = title;
  for (const std::string& l : lines) text += " | " + l;
  Shown_Texts().push_back(text);
  return false;
}

class In_Process_Test : public ::testing::Test {
 protected:
  // The folders and the modules; `hook` takes the messages shown.
  void Set_Up_Host(kuvo::User_Message_Hook hook) {
    saved_hooks_ = kuvo::Get_Calc_Hooks();
    saved_chapters_ = kuvo::Document_Chapters();
    char templ[] = "/tmp/kuvo_inprocess_XXXXXX";
    ASSERT_NE(mkdtemp(templ), nullptr);
    dir_ = templ;
    namespace fs = std::filesystem;
    fs::create_directories(dir_ + "/exec/7R-KUVO");
    fs::create_directories(dir_ + "/dram");
    fs::create_directories(dir_ + "/temp");
    fs::create_directory_symlink(std::string(KUVO_SOURCE_DIR) + "/data", dir_ + "/exec/7R-KUVO/DATA");
    for (const char* name : {"JZT_EXEC", "JZT_DRAM", "JZT_TEMP", "JZT_DATA"}) {
      const char* old = std::getenv(name);
      saved_env_.push_back({name, old != nullptr, old != nullptr ? old : ""});
    }
    setenv("JZT_EXEC", (dir_ + "/exec").c_str(), 1);
    setenv("JZT_DRAM", (dir_ + "/dram").c_str(), 1);
    setenv("JZT_TEMP", (dir_ + "/temp").c_str(), 1);
    setenv("JZT_DATA", (std::string(KUVO_SOURCE_DIR) + "/data").c_str(), 1);
    // The national annex and the application definitions are read afresh
    // from these folders.
    kuvo::Reset_Application_Definitions();
    kuvo::Reset_NAD_State();
    kuvo::Set_User_Message_Hook(hook);
    Reset_Model();
    kuvo::Register_Modules();
    kuvo::Set_Project_Component(dir_ + "/HAUS1");
  }
  void TearDown() override {
    kuvo::Set_User_Message_Hook(nullptr);
    Reset_Model();
    kuvo::Reset_Application_Definitions();
    kuvo::Reset_NAD_State();
    kuvo::Get_Calc_Hooks() = saved_hooks_;
    kuvo::Document_Chapters() = saved_chapters_;
    for (const Saved_Env& e : saved_env_) {
      if (e.present)
        setenv(e.name, e.value.c_str(), 1);
      else
        unsetenv(e.name);
    }
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }

  // The model, the loads, the project data and the results at their
  // start-up values.
  static void Reset_Model() {
    kuvo::Release_All_Extremes();
    kuvo::Reset_Loadstructure();
    kuvo::Delete_All_Objects();
    kuvo::Reset_Project_Data();
    kuvo::Reset_PrintProps();
    kuvo::Reset_Calc_Error();
    kuvo::Init_Default_Eigenschaften();
    kuvo::Sort_Mode() = 0;
    kuvo::Sort_Direction() = 1;
  }

  struct Saved_Env {
    const char* name;
    bool present;
    std::string value;
  };
  std::vector<Saved_Env> saved_env_;
  std::string dir_;
  kuvo::Calc_Hooks saved_hooks_;
  kuvo::Document_Chapter_Writers saved_chapters_;
};

}  // namespace kuvo_test
