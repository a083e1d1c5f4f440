// Fixture of the tests that read and save whole project files through the
// reader the program uses at start-up: a temporary folder as the
// component's folder and the host's folders, the section readers of the
// other modules registered as start-up registers them, the messages taken
// instead of shown (a question is answered yes, so that the first save
// after an incomplete read goes on and keeps the file as ".bak").
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "codes/appdef.h"
#include "codes/nad.h"
#include "codes/nadhost.h"
#include "common/usermsg.h"
#include "distribution/extremes.h"
#include "document/document.h"
#include "document/printprops.h"
#include "loads/actions.h"
#include "loads/eq_site.h"
#include "loads/lastschema.h"
#include "model/model_fixture.h"
#include "model/objekt.h"
#include "model/project.h"
#include "shell/planraster.h"

namespace kuvo_test {

// The section keywords of the project file.
inline constexpr const char* kProject_Keywords[] = {
    "#BASICS",      "#EXTRALOADS",   "#QLISTS",       "#DEFAULTS",  "#OBJECTS",      "#MATERIAL",
    "#PLATESHEMES", "#LOADS",        "#PRINTPROPS",   "MAS-RASTER", "DXF-SAMPLES",   "ACTIV_NADNAME",
    "ACTIV_NAD_EC2", "#XK31-DATA",   "GLOBALUSERTEXT", "#SAPR-VALUES",
};

class Project_File_Test : public ::testing::Test {
 protected:
  void SetUp() override {
    char templ[] = "/tmp/kuvo_project_XXXXXX";
    ASSERT_NE(mkdtemp(templ), nullptr);
    dir_ = templ;
    std::filesystem::create_directories(dir_ + "/exec/7R-KUVO");
    std::filesystem::create_directories(dir_ + "/dram");
    std::filesystem::create_directories(dir_ + "/temp");
    std::filesystem::create_directory_symlink(std::string(KUVO_SOURCE_DIR) + "/data",
                                              dir_ + "/exec/7R-KUVO/DATA");
    for (const char* name : {"JZT_EXEC", "JZT_DRAM", "JZT_TEMP", "JZT_DATA"}) {
      const char* old = std::getenv(name);
      saved_env_.push_back({name, old != nullptr, old != nullptr ? old : ""});
    }
    setenv("JZT_EXEC", (dir_ + "/exec").c_str(), 1);
    setenv("JZT_DRAM", (dir_ + "/dram").c_str(), 1);
    setenv("JZT_TEMP", (dir_ + "/temp").c_str(), 1);
    setenv("JZT_DATA", (std::string(KUVO_SOURCE_DIR) + "/data").c_str(), 1);
    Taken() = {};
    kuvo::Set_User_Message_Hook(&Take_Message);
    saved_nad_sink_ = kuvo::Get_NAD_Message_Sink();
    kuvo::Set_NAD_Message_Sink(&Ignore_NAD_Message);
    // The section readers as start-up registers them.
    saved_chapters_ = kuvo::Document_Chapters();
    kuvo::Register_Project_Section("#PRINTPROPS", &kuvo::Read_PrintProps, &kuvo::Write_PrintProps);
    kuvo::Register_Project_Section("ACTIV_NADNAME", &kuvo::Read_Activ_NADName, &kuvo::Write_Activ_NADName);
    kuvo::Register_PlateShemes_Section();
    kuvo::Register_Actions_Module();
    kuvo::Register_EQ_SaPR_Section();
    kuvo::Register_Plan_Aid_Sections();
    kuvo::Set_Project_Component(dir_ + "/HAUS1");
    Reset_State();
  }
  void TearDown() override {
    Reset_State();
    kuvo::Reset_Application_Definitions();
    kuvo::Set_User_Message_Hook(nullptr);
    kuvo::Set_NAD_Message_Sink(saved_nad_sink_);
    // Back to a shell without registered sections, as the other tests expect.
    for (const char* k : {"#PRINTPROPS", "#QLISTS", "ACTIV_NADNAME", "#PLATESHEMES", "#LOADS", "#SAPR-VALUES",
                          "DXF-SAMPLES", "MAS-RASTER"})
      kuvo::Register_Project_Section(k, nullptr, nullptr);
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

  static void Reset_State() {
    kuvo::Reset_NAD_State();
    kuvo::Release_All_Extremes();
    kuvo::Reset_Loadstructure();
    kuvo::Delete_All_Objects();
    kuvo::Reset_Project_Data();
    kuvo::Reset_PrintProps();
    kuvo::Reset_Mas_Raster();
    kuvo::Init_Default_Eigenschaften();
  }

  std::string Project() const { return dir_ + "/HAUS1.INP"; }

  // What the messages asked and said since the last Clear_Messages.
  struct Taken_Messages {
    int questions = 0;
    std::vector<std::string> lines;
  };
  static Taken_Messages& Taken() {
    // Process state: the hook is a plain function.
    static Taken_Messages m;
    return m;
  }

  std::string dir_;

 private:
  static bool Take_Message(const std::string&, const std::vector<std::string>& lines, bool question) {
    if (question) ++Taken().questions;
    Taken().lines.insert(Taken().lines.end(), lines.begin(), lines.end());
    return question;
  }
  // A damaged annex name is answered by the warning of the annex module.
  static void Ignore_NAD_Message(const char*, const std::vector<std::string>&) {}

  struct Saved_Env {
    const char* name;
    bool present;
    std::string value;
  };
  std::vector<Saved_Env> saved_env_;
  kuvo::NAD_Message_Sink saved_nad_sink_ = nullptr;
  kuvo::Document_Chapter_Writers saved_chapters_;
};

}  // namespace kuvo_test
