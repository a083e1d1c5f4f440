#include "loads/zimp.h"

#include <unistd.h>

#include "common/kfile.h"
#include "host/env.h"
#include "host/velkwin.h"

namespace kuvo {
namespace {
constexpr const char* kZIMP_Title = "Wind- und Schneelasten";
}  // namespace

std::string ZIMP_Program_Path() {
  const char* exec = JZTGetEnv_("EXEC");
  if (exec == nullptr) return std::string();
  return Native_Path(std::string(exec) + "\\7R-ZIMP\\ZIMP.EXE");
}

void Start_ZIMP() {
  if (FindJZTWindow_(kZIMP_Title, 22) != 0) {
    ShowJZTWindow_(4);
    return;
  }
  const std::string path = ZIMP_Program_Path();
  if (!path.empty() && ::access(path.c_str(), F_OK) == 0) {
    const char* const argv[] = {path.c_str(), nullptr};
    const int process = JZTSpawnv_(1, path.c_str(), argv);
    if (process >= 0) {
      // So that the next call finds the running program instead of
      // starting a second one.
      JZTSetProcessWindowTitle_(process, kZIMP_Title);
      return;
    }
  }
  Init_Message_();
  Set_Message_Title_("7R-ZIMP ist nicht korrekt installiert");
  Fill_Message_("Die Anwendung kann nicht gestartet werden");
  Draw_Message_();
}

}  // namespace kuvo
