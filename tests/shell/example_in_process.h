// An example building read in this process as the program reads it at
// start-up: the host's folders of In_Process_Test, the project file copied
// there and read, and calculated unless the test says otherwise.
#pragma once

#include <filesystem>
#include <string>

#include "common/usermsg.h"
#include "distribution/calc.h"
#include "model/project.h"
#include "tests/shell/in_process_fixture.h"

namespace kuvo_test {

class Example_In_Process : public In_Process_Test {
 protected:
  // The project file, below the source folder.
  virtual const char* Source_File() const = 0;
  // Takes every message shown (a question's answer is its answer).
  virtual kuvo::User_Message_Hook Message_Hook() const = 0;
  // Calculated once it is read.
  virtual bool Calculate() const { return true; }

  void SetUp() override {
    Set_Up_Host(Message_Hook());
    std::filesystem::copy_file(std::string(KUVO_SOURCE_DIR) + Source_File(), dir_ + "/HAUS1.INP");
    kuvo::Read_Project_File();
    if (Calculate()) kuvo::Start_Calculation();
  }
};

}  // namespace kuvo_test
