// What the program shows through other programs' windows: the help file in
// the desktop's viewer (without one, the section of the user guide), the document through the print tool, and the window
// of a tool it started, brought to the front. Where that cannot be done a
// message "Warnung" says so.
#include "host/viewers.h"

#include <algorithm>
#include <string>
#include <vector>

#include "host/backend.h"
#include "host/bitmap.h"
#include "host/env.h"
#include "host/env_internal.h"
#include "host/messages.h"
#include "host/transcript.h"
#include "host/velkwin.h"

namespace kuvo::host {
namespace {

// The help file as Init_Helpview_ named it: its folder and file name; the
// user guide as Init_Helpguide_ named it: its file name in the same folder
// and the heading of its section for a topic.
struct Help_File {
  std::string folder, file;
  std::string guide;
  const char* (*section)(const char* topic) = nullptr;
};

Help_File& Help() {
  // Process state: the program names its help once.
  static Help_File help;
  return help;
}

}  // namespace

void Reset_Help() { Help() = Help_File{}; }

}  // namespace kuvo::host

namespace {

// A file of the help folder, its name matched without regard to case (the
// installation may have written "kuvo.hlp"). "" when missing.
std::string Installed_Help_File(const std::string& wanted) {
  if (wanted.empty()) return {};
  std::string folder = kuvo::host::Help().folder.empty() ? "." : kuvo::host::Help().folder;
  std::replace(folder.begin(), folder.end(), '\\', '/');
  return kuvo::host::Find_In(folder, wanted);
}

// Without a help file the user guide answers: a message "Hilfe" names the
// section of the topic and the guide's path. False when no guide is there.
bool Name_Guide_Section(const std::string& topic) {
  const std::string guide = Installed_Help_File(kuvo::host::Help().guide);
  if (guide.empty()) return false;
  const char* section = kuvo::host::Help().section != nullptr ? kuvo::host::Help().section(topic.c_str()) : nullptr;
  const std::string see = section != nullptr && *section != '\0'
                            ? "Siehe Benutzerhandbuch, Abschnitt „" + std::string(section) + "“:"
                            : "Siehe Benutzerhandbuch:";
  kuvo::host::Message_Lines("Hilfe", {see, guide});
  return true;
}

}  // namespace

void Init_Helpview_(const char* folder, const char* file) {
  kuvo::host::Help().folder = folder != nullptr ? folder : "";
  kuvo::host::Help().file = file != nullptr ? file : "";
  kuvo::host::Transcript_Line("HELPFILE " + kuvo::host::Help().file);
}

void Init_Helpguide_(const char* file, const char* (*section)(const char* topic)) {
  kuvo::host::Help().guide = file != nullptr ? file : "";
  kuvo::host::Help().section = section;
}

void Helpview_(const char* topic) {
  const std::string t = topic != nullptr ? topic : "";
  kuvo::host::Transcript_Line("HELP " + t);
  const std::string file = Installed_Help_File(kuvo::host::Help().file);
  if (file.empty()) {
    if (Name_Guide_Section(t)) return;
    const std::string& name = kuvo::host::Help().file;
    const std::string first = "Hilfe zum Thema „" + t + "“: Es ist keine Hilfe installiert.";
    if (name.empty()) {
      kuvo::host::Message_Line("Warnung", first);
      return;
    }
    // The program is delivered without its help file: the message says so,
    // rather than suggesting an installation that went wrong.
    kuvo::host::Message_Lines("Warnung", {first, "Das Programm wird ohne Hilfedatei (" + name + ") ausgeliefert."});
    return;
  }
  kuvo::host::Event_Source* source = kuvo::host::Current_Input();
  if (source != nullptr && source->Show_File(file)) return;
  kuvo::host::Message_Line("Warnung", "Hilfe zum Thema „" + t + "“: Die Hilfedatei " + file +
               " kann hier nicht angezeigt werden (kein Anzeigeprogramm).");
}

int Quick_QDL_View_Errors_(const char* component, const char* document, const char* error_path) {
  (void)component;
  kuvo::host::Transcript_Line(std::string("VIEW ") + (document ? document : ""));
  // The document is shown as the PDF that the print tool writes beside it;
  // the tool is started with an argument vector and runs on its own.
  const char* exec = JZTGetEnv_("EXEC");
  if (document == nullptr || exec == nullptr) return 0;
  const std::string tool = std::string(exec) + "/TAMREL";
  const char* argv[] = {tool.c_str(), document, nullptr};
  const int process =
      error_path != nullptr ? JZTSpawnv_Errors_(tool.c_str(), argv, error_path) : JZTSpawnv_(2, tool.c_str(), argv);
  if (process > 0) return process;
  // A print tool that cannot be started is named with its path.
  const std::vector<std::string> lines = JZTStartFailureLines_("TAMREL (Druckprogramm)", JZTLastStartReport_());
  if (!lines.empty()) kuvo::host::Message_Lines("Fehler", lines);
  return 0;
}

int Quick_QDL_View_(const char* component, const char* document) {
  return Quick_QDL_View_Errors_(component, document, nullptr) > 0 ? 1 : 0;
}

// ---------------------------------------------------------------------------
// Windows of started tools

// The windows this host finds are those of the tools the program started
// (FindJZTWindow_ in host/env.cpp).
int ShowJZTProcessWindow_(int process, int) {
  const char* name = JZTStartedToolName_(process);
  if (name == nullptr) return 0;  // not running (any more): nothing to show
  const std::string tool = name;
  if (kuvo::host::Event_Source* source = kuvo::host::Current_Input())
    if (source->Raise_Process_Window(process)) return 1;
  kuvo::host::Message_Line("Warnung", tool + " läuft bereits; sein Fenster lässt sich hier nicht nach vorn holen.");
  return 0;
}

int ShowJZTWindow_(int mode) { return ShowJZTProcessWindow_(kuvo::host::Found_Window_Process(), mode); }
