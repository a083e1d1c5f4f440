#include "common/tool_start.h"

#include "common/usermsg.h"
#include "host/env.h"

namespace kuvo {
namespace {

// Reports a start that failed; answers whether it did.
bool Report(const std::string& name, const JZT_Start_Report& report, Tool_Message show) {
  if (report.failure == JZT_START_OK) return false;
  const std::vector<std::string> lines = JZTStartFailureLines_(name, report);
  if (show != nullptr)
    show("Fehler", lines);
  else
    Show_User_Message("Fehler", lines);
  return true;
}

}  // namespace

int Start_Tool(const std::string& name, int mode, const std::string& path, const char* const* argv,
               Tool_Message show) {
  const int answer = JZTSpawnv_(mode, path.c_str(), argv);
  Report(name, JZTLastStartReport_(), show);
  return answer;
}

int Start_Tool_Output(const std::string& name, const std::string& path, const char* const* argv,
                      const std::string& output, Tool_Message show) {
  const int answer = JZTSpawnv_Output_(path.c_str(), argv, output.c_str());
  Report(name, JZTLastStartReport_(), show);
  return answer;
}

bool Tool_Startable(const std::string& name, const std::string& path, Tool_Message show) {
  return !Report(name, JZTCheckTool_(path.c_str()), show);
}

}  // namespace kuvo
