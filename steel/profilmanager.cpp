// The profile manager link: installed test, default profile, and the run of
// the manager with its wait box and animation; the answer file TEMP\PROFIL.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "common/files/kfile.h"
#include "common/tool_start.h"
#include "common/ttool.h"
#include "host/env.h"
#include "host/velkwin.h"
#include "steel/profil.h"
#include "steel/profilmanager.h"

namespace kuvo {
namespace {

// The manager as the user knows it.
constexpr const char* kName = "Profilmanager";
// The argument by which the older program (the profile program) is told to
// offer the older profile file, the file of the checks without the manager.
constexpr const char* kDatei_Profil = "DATEI=PROFIL";

bool File_Exists(const std::string& path) {
  FILE* f = KFile_Open(path, "rb");
  if (f == nullptr) return false;
  std::fclose(f);
  return true;
}

// The frames of the animation: 18 squares of 63 pixels side by side.
void Draw_Animation_Frame(int frame, int x0, int y0) {
  pxDrawPartialTransparentDIB_("Anima1.bmp", 63 * frame, 0, 63 * frame + 62, 62, x0 + 20, y0 + 15, x0 + 20 + 62,
                               y0 + 15 + 62, 201, -1, -1, -1, -1);
  pxFlsh_();
}

}  // namespace

int Find_Profilmanager() {
  const char* exec = JZTGetEnv_("EXEC");
  return (exec != nullptr && File_Exists(std::string(exec) + "\\Dorvank.exe")) ? 1 : 0;
}

void Profilmanager_Dialog::Set_Takt(int test_ms, int frame_ms) {
  test_ms_ = test_ms > 0 ? test_ms : 100;
  frame_ms_ = frame_ms > 0 ? frame_ms : 60;
}

void Profilmanager_Dialog::Set_Default(const char* name) {
  has_default_ = name != nullptr;
  default_ = name != nullptr ? name : "";
  for (char& c : default_) {
    if (c == ' ') c = '~';
  }
}

const char* Profilmanager_Dialog::Default() const { return has_default_ ? default_.c_str() : nullptr; }

const char* Profilmanager_Dialog::Run(Profil_Bibliothek& library, int mode) {
  const char* exec = JZTGetEnv_("EXEC");
  if (exec == nullptr) return nullptr;
  // The answer the checks of this run keep: a manager installed since then
  // is not started, its catalogue is not the file the checks read.
  const bool installed = library.Profilmanager_Installiert() == 1;
  const char* title = installed ? "JZT - Profilmanager 2.0" : "JZT - Profilmanager";
  const int title_length = installed ? 23 : 19;
  if (FindJZTWindow_(title, title_length)) {
    Init_Message_();
    Fill_Message_("Der Profilmanager ist bereits aktiv.");
    Fill_Message_("Bitte schließen Sie das Fenster");
    Fill_Message_("und versuchen es erneut.");
    Draw_Message_();
    return nullptr;
  }
  if (mode == 0) {
    const std::string program = std::string(exec) + "\\PROFILE";
    const char* argv[] = {program.c_str(), kDatei_Profil, nullptr};
    JZTSetProcessWindowTitle_(Start_Tool(kName, 1, program, argv), title);
    return nullptr;
  }
  const char* temp = JZTGetEnv_("TEMP");
  const std::string answer_file = temp != nullptr ? std::string(temp) + "\\PROFIL" : std::string();
  // An answer left from an earlier run must not pass for this one.
  if (!answer_file.empty()) std::remove(Native_Path(answer_file).c_str());

  const std::string program = std::string(exec) + (installed ? "\\Dorvank" : "\\PROFILE");
  std::string default_argument;
  std::vector<const char*> argv = {program.c_str(), "TRANSFER"};
  // Both programs show the default first (the project's own PROFILE takes
  // it as the installed manager does), so that OK without a choice answers
  // the element's own profile.
  if (has_default_) {
    default_argument = "DEFAULT=" + default_;
    argv.push_back(default_argument.c_str());
  }
  // The older program offers the file the checks read: PROFIL, whatever
  // it finds installed itself.
  if (!installed) argv.push_back(kDatei_Profil);
  argv.push_back(nullptr);
  // A manager that cannot be started is named; there is no answer to wait for.
  const int process = Start_Tool(kName, 1, program, argv.data());
  if (process < 0) return nullptr;
  JZTSetProcessWindowTitle_(process, title);

  const int cx = _NPIXEL_X / 2, cy = _NPIXEL_Y / 2;
  const int x0 = cx - 120, y0 = cy - 45, x1 = cx + 120, y1 = cy + 45;
  Save_Screen_Rectangle_(x0, y0, x1 + 10, y1 + 10);
  Draw_Prop_Sheet_Box_(x0, y0, x1, y1);
  pxFgc_(Nearest_Color_Index_(192, 192, 192));
  pxRect_(x0 + 2, y0 + 2, x1 - 2, y1 - 2);
  pxFgc_(_BLACK_CI);
  Pop_RFont_(4096);
  pxText_(x0 + 95, y0 + 40, "Warte auf Antwort", 17);
  pxText_(x0 + 95, y0 + 58, "des Profilmanagers", 18);
  Push_RFont_();
  pxFlsh_();

  // The manager is watched by its window and by its process: the host may
  // not see the windows of other programs, and the answer file is complete
  // only once the manager has ended. Up to 30 tests for the window to show
  // (a manager that has ended, or never started, ends them at once), then
  // the animation as long as the window is open or the manager still runs,
  // however long the engineer takes to choose.
  const auto window = [&] { return FindJZTWindow_(title, title_length) != 0; };
  const auto running = [process] { return process > 0 && CheckJZTProcess_(process) != 0; };
  for (int i = 0; i < 30 && !window() && running(); ++i) JZTSleep_(test_ms_);
  for (int frame = 0; window() || running(); frame = (frame + 1) % 18) {
    Draw_Animation_Frame(frame, x0, y0);
    JZTSleep_(frame_ms_);
  }
  Restore_Screen_Rectangle_(x0, y0, x1 + 10, y1 + 10);

  if (answer_file.empty()) return nullptr;
  FILE* file = KFile_Open(answer_file, "r");
  if (file == nullptr) return nullptr;
  // The whole answer, however long: what follows the name (blanks and more
  // text on its line, further lines) belongs to the answer and is not cut
  // off, so that an answer that is no profile name is not taken for one.
  std::string text;
  char chunk[256];
  for (std::size_t n; (n = std::fread(chunk, 1, sizeof chunk, file)) > 0;) text.append(chunk, n);
  std::fclose(file);
  std::remove(Native_Path(answer_file).c_str());
  const std::size_t first = text.find_first_not_of(" \t\r\n");
  const std::size_t last = text.find_last_not_of(" \t\r\n");
  answer_ = first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
  return answer_.c_str();
}

}  // namespace kuvo
