/*
 * Starts other programs through the host's spawn functions and turns a failed start into a
 * message. The host's answer is passed on unchanged; whether to report is decided by the start
 * report, because -1 can also come from a tool that did start. The waiting functions poll for a
 * running tool, and Wait_For_Earlier_Run ends one that outlasts the limit.
 */
#include "common/tool_start.h"

#include "common/usermsg.h"
#include "host/env.h"
#include "host/velkwin.h"

namespace kuvo {
namespace {

// The message through the caller's receiver, else to the user.
void Tell(Tool_Message show, const std::string& title, const std::vector<std::string>& lines) {
  if (show != nullptr)
    show(title, lines);
  else
    Show_User_Message(title, lines);
}

// Reports a start that failed; answers whether it did.
bool Report(const std::string& name, const JZT_Start_Report& report, Tool_Message show) {
  if (report.failure == JZT_START_OK) return false;
  Tell(show, "Fehler", JZTStartFailureLines_(name, report));
  return true;
}

}  // namespace

int Start_Tool(const std::string& name, int mode, const std::string& path, const char* const* argv,
               Tool_Message show) {
  const int answer = JZTSpawnv_(mode, path.c_str(), argv);
  // The report is fetched directly after the spawn, before another start can take its place.
  Report(name, JZTLastStartReport_(), show);
  return answer;
}

int Start_Tool_Errors(const std::string& name, const std::string& path, const char* const* argv,
                      const std::string& error_path, Tool_Message show) {
  const int answer = JZTSpawnv_Errors_(path.c_str(), argv, error_path.c_str());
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
  // The report comes from the check itself, as nothing has been started.
  return !Report(name, JZTCheckTool_(path.c_str()), show);
}

bool Wait_For_Tool_End(const std::string& path, int limit_ms) {
  constexpr int kStep_ms = 50;
  // With a limit of 100 ms it looks at 0, 50 and 100 ms and gives up at the third look; a limit of
  // 0 looks once. Only the sleeps are counted, not the time the looks take.
  for (int waited = 0; JZTFindStartedTool_(path.c_str()) != 0; waited += kStep_ms) {
    if (waited >= limit_ms) return false;
    JZTSleep_(kStep_ms);
  }
  return true;
}

bool Wait_For_Earlier_Run(const std::string& name, const std::string& path, int limit_ms, Tool_Message show) {
  if (JZTFindStartedTool_(path.c_str()) == 0) return true;
  Init_Message_();
  Fill_Message_("    Warte auf das Ende des vorigen Laufs");
  Fill_Message_(("    von " + name).c_str());
  Fill_Message_(" ");
  Set_Message_Symbol_(4, 1, 10, 10);
  Show_Message_();
  const bool ended = Wait_For_Tool_End(path, limit_ms);
  // The wait box is closed on either outcome, before a warning can appear.
  Quit_Message_();
  if (ended) return true;
  // The earlier run may be stuck: the program does not wait for ever, and
  // the run it ends would only have been overtaken by the next one.
  const int process = JZTFindStartedTool_(path.c_str());
  if (process == 0) return true;  // it ended in the instant after the last look
  // The outcome only selects the wording below; the answer is false either way.
  const bool stopped = JZTEndStartedTool_(process, 2000) != 0;
  // Whole seconds only: 2500 ms are shown as 2 s.
  const std::string waited = "Der vorige Lauf von " + name + " war nach " + std::to_string(limit_ms / 1000) +
                             " s Wartezeit nicht beendet;";
  Tell(show, "Warnung",
       stopped ? std::vector<std::string>{waited, "er wurde abgebrochen, damit er das Ergebnis des neuen Laufs",
                                          "nicht ersetzt."}
               : std::vector<std::string>{waited, "er lässt sich nicht beenden und kann das Ergebnis des",
                                          "neuen Laufs noch ersetzen."});
  return false;
}

}  // namespace kuvo
