#include "loads/zimp.h"

#include "common/files/kfile.h"
#include "common/tool_start.h"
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
  // A program that cannot be started is named with the path it was looked
  // for at.
  const char* exec = JZTGetEnv_("EXEC");
  const std::string path =
      exec != nullptr ? ZIMP_Program_Path() : Native_Path("$JZT_EXEC\\7R-ZIMP\\ZIMP.EXE");
  const char* const argv[] = {path.c_str(), nullptr};
  const int process = Start_Tool("7R-ZIMP (Wind- und Schneelastzonen)", 1, path, argv);
  // So that the next call finds the running program instead of starting a
  // second one.
  if (process >= 0) JZTSetProcessWindowTitle_(process, kZIMP_Title);
}

}  // namespace kuvo
