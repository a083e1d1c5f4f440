// Test helper: the delivered annex sets of the repository as the host's data
// folder and a test folder as the user folder, with the annex state forgotten
// before and after and the annex messages swallowed.
#pragma once

#include <stdlib.h>

#include <string>
#include <vector>

#include "codes/nad.h"
#include "codes/nadhost.h"

namespace kuvo_test {

inline void Ignore_Annex_Message(const char*, const std::vector<std::string>&) {}

inline void Use_Delivered_Annexes(const std::string& user_folder) {
  setenv("JZT_DRAM", user_folder.c_str(), 1);
  setenv("JZT_DATA", (std::string(KUVO_SOURCE_DIR) + "/data").c_str(), 1);
  kuvo::Set_NAD_Message_Sink(Ignore_Annex_Message);
  kuvo::Reset_NAD_State();
}

inline void Forget_Delivered_Annexes() {
  kuvo::Set_NAD_Message_Sink(nullptr);
  kuvo::Reset_NAD_State();
  unsetenv("JZT_DRAM");
  unsetenv("JZT_DATA");
}

}  // namespace kuvo_test
