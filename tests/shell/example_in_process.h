// An example building read in this process as the program reads it at
// start-up: a fresh host folder laid out as the example run lays it out
// (the national annexes and the application definitions from
// EXEC/7R-KUVO/DATA), the modules registered as start-up registers them,
// the project file read; the model, the project data and the environment
// put back afterwards.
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

class Example_In_Process : public ::testing::Test {
 protected:
  // The project file, below the source folder.
  virtual const char* Source_File() const = 0;
  // Takes every message shown (a question's answer is its answer).
  virtual kuvo::User_Message_Hook Message_Hook() const = 0;
  // Calculated once it is read.
  virtual bool Calculate() const { return true; }

  void SetUp() override {
    using namespace kuvo;
    saved_hooks_ = Get_Calc_Hooks();
    saved_chapters_ = Document_Chapters();
    char templ[] = "/tmp/kuvo_haus1_XXXXXX";
    ASSERT_NE(mkdtemp(templ), nullptr);
    dir_ = templ;
    std::filesystem::copy_file(std::string(KUVO_SOURCE_DIR) + Source_File(), dir_ + "/HAUS1.INP");
    std::filesystem::create_directories(dir_ + "/exec/7R-KUVO");
    std::filesystem::create_directories(dir_ + "/dram");
    std::filesystem::create_directories(dir_ + "/temp");
    std::filesystem::create_directory_symlink(std::string(KUVO_SOURCE_DIR) + "/data", dir_ + "/exec/7R-KUVO/DATA");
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
    Reset_Application_Definitions();
    Reset_NAD_State();
    Set_User_Message_Hook(Message_Hook());
    Release_All_Extremes();
    Reset_Loadstructure();
    Delete_All_Objects();
    Reset_Project_Data();
    Reset_PrintProps();
    Reset_Calc_Error();
    Init_Default_Eigenschaften();
    Sort_Mode() = 0;
    Sort_Direction() = 1;
    Register_Modules();
    Set_Project_Component(dir_ + "/HAUS1");
    Read_Project_File();
    if (Calculate()) Start_Calculation();
  }
  void TearDown() override {
    using namespace kuvo;
    Set_User_Message_Hook(nullptr);
    Release_All_Extremes();
    Reset_Loadstructure();
    Delete_All_Objects();
    Reset_Project_Data();
    Reset_PrintProps();
    Reset_Application_Definitions();
    Reset_NAD_State();
    Get_Calc_Hooks() = saved_hooks_;
    Document_Chapters() = saved_chapters_;
    for (const Saved_Env& e : saved_env_) {
      if (e.present)
        setenv(e.name, e.value.c_str(), 1);
      else
        unsetenv(e.name);
    }
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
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
