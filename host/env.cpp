#include "host/env.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <map>
#include <cerrno>
#include <cctype>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <string>
#include <vector>

#include "host/env_internal.h"

extern char** environ;

using kuvo::host::Native_Host_Path;
using kuvo::host::Tool_Stem;
using kuvo::host::Utf8_Prefix;

namespace {

std::string Base_Name(const std::string& path) {
  const std::size_t cut = path.find_last_of("/\\");
  return cut == std::string::npos ? path : path.substr(cut + 1);
}

bool Is_File(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// The component this process was started for, and the texts the folder
// answers hand out (callers keep the pointers, so the texts live as long as
// the process). One run of the program serves one component.
struct Object_State {
  std::string component_path;
  std::string basicname;
  std::string data_folder;   // JZTGetEnv_("DATA") without its own variable
  std::string root;          // CurOb_Rootpath_ without JZT_ROOT
  std::string program_path;  // CurOb_Programpath_
  std::string private_data;  // CurOb_Privat_Datapath_
};

// A folder under EXEC of this program, or "." without EXEC.
const char* Exec_Subfolder(std::string& store, const char* sub) {
  const char* exec = JZTGetEnv_("EXEC");
  if (exec == nullptr) {
    store = ".";
  } else {
    store = std::string(exec) + sub;
  }
  return store.c_str();
}

// The tools this program started without waiting: process number, tool
// name (the file name of its path, as started) and the title its window
// carries when the caller named one. An entry goes when its tool has ended.
struct Started_Tool {
  pid_t pid = 0;
  std::string name;
  std::string title;
};
// The tools this process started, the one whose window FindJZTWindow_
// found last, and the report of the last start.
struct Tool_Table {
  std::vector<Started_Tool> running;
  // How the tools of `running` ended, by process number (the wait status;
  // -1 for one that was no child of this program any more), until
  // JZTToolEnd_ answers it.
  std::map<pid_t, int> ended;
  pid_t found_window = 0;
  JZT_Start_Report last_start;
  kuvo::host::Tool_Environment_Fct environment = nullptr;
};

// The environment's state: the component of this run and the tools it
// started.
struct Env_State {
  Object_State object;
  Tool_Table tools;
};

Env_State& Env() {
  // Process state: one run serves one component, and the started tools are
  // children of this process.
  static Env_State state;
  return state;
}

Object_State& Object() { return Env().object; }
Tool_Table& Tools() { return Env().tools; }

// True while the process still runs. A child that ended is reaped here
// (its wait status in `status`); a process that is no longer this program's
// child (reaped elsewhere) counts as running while a signal 0 still reaches
// it (-1 in `status` when it no longer does).
bool Still_Running(pid_t pid, int& status) {
  status = -1;
  const pid_t r = ::waitpid(pid, &status, WNOHANG);
  if (r == 0) return true;
  if (r == pid) return false;
  status = -1;
  return errno == ECHILD && ::kill(pid, 0) == 0;
}

bool Still_Running(pid_t pid) {
  int status = 0;
  return Still_Running(pid, status);
}

void Reap_Finished_Tools() {
  std::erase_if(Tools().running, [](const Started_Tool& t) {
    int status = 0;
    if (Still_Running(t.pid, status)) return false;
    Tools().ended[t.pid] = status;
    return true;
  });
}

Started_Tool* Running_Tool(pid_t pid) {
  Reap_Finished_Tools();
  for (Started_Tool& t : Tools().running)
    if (t.pid == pid) return &t;
  return nullptr;
}

std::string Trim_Blanks(const std::string& s) {
  const char* ws = " \t\r\n";
  const std::size_t a = s.find_first_not_of(ws);
  if (a == std::string::npos) return {};
  const std::size_t b = s.find_last_not_of(ws);
  return s.substr(a, b - a + 1);
}

}  // namespace

// ---------------------------------------------------------------------------

const char* JZTGetEnv_(const char* name) {
  if (name == nullptr || *name == '\0') return nullptr;
  const std::string var = std::string("JZT_") + name;
  const char* value = std::getenv(var.c_str());
  if (value != nullptr && *value != '\0') return value;
  // Without its own variable the data folder is the installation's: the
  // program's folder under EXEC (the annex sets, pictures and help lie there).
  if (std::strcmp(name, "DATA") == 0) {
    const char* exec = JZTGetEnv_("EXEC");
    if (exec == nullptr) return nullptr;
    std::string& installed = Object().data_folder;
    const std::string folder = std::string(exec) + "/7R-KUVO/DATA";
    if (installed != folder) installed = folder;
    return installed.c_str();
  }
  return nullptr;
}

// ---------------------------------------------------------------------------

void CurOb_Set_Component_(const char* component_path) {
  Object().component_path = component_path != nullptr ? component_path : "";
  Object().basicname = Base_Name(Object().component_path);
}

int CurOb_Application_Number_() {
  constexpr int kThisApplication = 851;
  const char* text = JZTGetEnv_("APPLICATION");
  if (text == nullptr) return kThisApplication;
  errno = 0;
  char* end = nullptr;
  const long value = std::strtol(text, &end, 10);
  while (end != nullptr && (*end == ' ' || *end == '\t')) ++end;
  if (errno != 0 || end == text || *end != '\0' || value < INT_MIN || value > INT_MAX)
    return kThisApplication;
  return static_cast<int>(value);
}

const char* CurOb_Basicname_() { return Object().basicname.c_str(); }

const char* CurOb_Identification_() {
  const char* id = JZTGetEnv_("IDENTIFICATION");
  return id != nullptr ? id : Object().basicname.c_str();
}

const char* CurOb_Rootpath_() {
  const char* env = JZTGetEnv_("ROOT");
  if (env != nullptr) return env;
  char buf[4096];
  std::string& root = Object().root;
  root = ::getcwd(buf, sizeof buf) != nullptr ? buf : ".";
  return root.c_str();
}

const char* CurOb_Programstring_() { return "7R-KUVO"; }

const char* CurOb_Programpath_() {
  return Exec_Subfolder(Object().program_path, "/7R-KUVO");
}

const char* CurOb_Privat_Datapath_() {
  return Exec_Subfolder(Object().private_data, "/7R-KUVO/DATA");
}

// ---------------------------------------------------------------------------

namespace {

// Waits for the tool; its exit status, or -1 when it ended by a signal (or
// failed to start: posix_spawn then reports exit status 127).
int Wait_for_Tool(pid_t pid) {
  int status = 0;
  pid_t r;
  do {
    r = ::waitpid(pid, &status, 0);
  } while (r < 0 && errno == EINTR);
  if (r != pid) return -1;
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  return -1;  // ended by a signal: no exit status to answer
}

}  // namespace

namespace {

// The file a tool path names, and whether it can be run. Windows finds
// "TAMREL" as "TAMREL.exe"; the same for tools installed under their
// extension.
JZT_Start_Report Check_Tool(const std::string& path) {
  JZT_Start_Report r;
  std::string file = Native_Host_Path(path);
  if (!Is_File(file) && Base_Name(file).find('.') == std::string::npos) {
    for (const char* ext : {".exe", ".EXE"}) {
      if (Is_File(file + ext)) {
        file += ext;
        break;
      }
    }
  }
  r.path = file;
  struct stat st;
  if (::stat(file.c_str(), &st) != 0)
    r.failure = JZT_START_MISSING;
  else if (!S_ISREG(st.st_mode))
    r.failure = JZT_START_NOT_A_FILE;
  else if (::access(file.c_str(), X_OK) != 0)
    r.failure = JZT_START_NOT_EXECUTABLE;
  return r;
}

// The report of a start that posix_spawn refused with rc.
JZT_Start_Report Refused(const std::string& path, int rc) {
  JZT_Start_Report r;
  r.path = path;
  r.error = rc;
  r.failure = rc == ENOENT ? JZT_START_MISSING : rc == EACCES ? JZT_START_NOT_EXECUTABLE : JZT_START_REFUSED;
  return r;
}

}  // namespace

const JZT_Start_Report& JZTLastStartReport_() { return Tools().last_start; }

JZT_Start_Report JZTCheckTool_(const char* path) {
  if (path == nullptr) return Refused("", ENOENT);
  return Check_Tool(path);
}

std::vector<std::string> JZTStartFailureLines_(const std::string& name, const JZT_Start_Report& r) {
  std::string why;
  switch (r.failure) {
    case JZT_START_MISSING: why = "Die Datei ist nicht vorhanden."; break;
    case JZT_START_NOT_A_FILE: why = "An dieser Stelle steht keine Programmdatei, sondern ein Ordner."; break;
    case JZT_START_NOT_EXECUTABLE: why = "Die Datei darf nicht ausgeführt werden (kein Ausführungsrecht)."; break;
    case JZT_START_REFUSED: why = "Der Start wurde abgelehnt: " + kuvo::host::Error_Words(r.error) + "."; break;
    default: return {};
  }
  return {"Das Programm " + name + " kann nicht gestartet werden:", r.path, why,
          "Bitte prüfen Sie die Installation."};
}

namespace {

// JZTSpawnv_, with error_path (not null) the file the tool's standard error
// goes into.
int Spawn(int mode, const char* path, const char* const* argv, const char* error_path) {
  Tools().last_start = JZT_Start_Report{};
  if (path == nullptr || argv == nullptr || argv[0] == nullptr) return -1;
  if (mode != 0 && mode != 1 && mode != 2) return -1;
  Reap_Finished_Tools();

  // A missing or non-executable tool is a failure, whatever posix_spawn
  // would report for it.
  const JZT_Start_Report check = Check_Tool(path);
  if (check.failure != JZT_START_OK) {
    Tools().last_start = check;
    return -1;
  }
  const std::string& file = check.path;

  // What the program printed so far stands before anything the tool prints.
  std::fflush(stdout);
  std::fflush(stderr);

  // The tool's environment: this process's, with the variables the back end
  // hands the tool in place of its own.
  std::vector<std::string> own;
  if (Tools().environment != nullptr) own = Tools().environment(file);
  std::vector<char*> env;
  for (char** v = environ; *v != nullptr; ++v) {
    const std::string_view entry(*v);
    const std::string_view name = entry.substr(0, entry.find('='));
    const bool replaced = std::any_of(own.begin(), own.end(), [&](const std::string& o) {
      return o.compare(0, name.size() + 1, std::string(name) + "=") == 0;
    });
    if (!replaced) env.push_back(*v);
  }
  for (std::string& o : own) env.push_back(o.data());
  env.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  const bool redirected = error_path != nullptr;
  if (redirected && ::posix_spawn_file_actions_init(&actions) != 0) return -1;
  int rc = redirected ? ::posix_spawn_file_actions_addopen(&actions, STDERR_FILENO,
                                                           Native_Host_Path(error_path).c_str(),
                                                           O_WRONLY | O_CREAT | O_TRUNC, 0644)
                      : 0;
  pid_t pid = 0;
  if (rc == 0)
    rc = ::posix_spawn(&pid, file.c_str(), redirected ? &actions : nullptr, nullptr,
                       const_cast<char* const*>(argv), env.data());
  if (redirected) ::posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) {
    Tools().last_start = Refused(file, rc);
    return -1;
  }

  if (mode != 0) {
    Tools().ended.erase(pid);
    Tools().running.push_back({pid, Base_Name(file), std::string()});
    return static_cast<int>(pid);
  }
  return Wait_for_Tool(pid);
}

}  // namespace

int JZTSpawnv_(int mode, const char* path, const char* const* argv) { return Spawn(mode, path, argv, nullptr); }

int JZTSpawnv_Errors_(const char* path, const char* const* argv, const char* error_path) {
  if (error_path == nullptr) return -1;
  return Spawn(2, path, argv, error_path);
}

int JZTToolEnd_(int process, int* exit_code, int* signal) {
  if (process <= 0) return -1;
  Reap_Finished_Tools();
  const pid_t pid = static_cast<pid_t>(process);
  const auto it = Tools().ended.find(pid);
  if (it == Tools().ended.end()) {
    for (const Started_Tool& t : Tools().running)
      if (t.pid == pid) return 0;
    return -1;
  }
  const int status = it->second;
  Tools().ended.erase(it);
  int code = -1, sig = 0;
  if (status != -1 && WIFEXITED(status)) code = WEXITSTATUS(status);
  if (status != -1 && WIFSIGNALED(status)) sig = WTERMSIG(status);
  if (exit_code != nullptr) *exit_code = code;
  if (signal != nullptr) *signal = sig;
  return 1;
}

int JZTSpawnv_Output_(const char* path, const char* const* argv, const char* output_path) {
  Tools().last_start = JZT_Start_Report{};
  if (path == nullptr || argv == nullptr || argv[0] == nullptr || output_path == nullptr) return -1;
  Reap_Finished_Tools();
  std::string file = Native_Host_Path(path);
  const std::string output = Native_Host_Path(output_path);
  // The tool is looked for first, so that a failure names the tool and not
  // the output file: with a folder in the path as it stands, else in PATH.
  const bool searched = file.find('/') == std::string::npos;
  if (searched && kuvo::host::Find_On_Path(file).empty()) {
    Tools().last_start.failure = JZT_START_MISSING;
    Tools().last_start.path = file + " (im Suchpfad PATH)";
    return -1;
  }
  if (!searched) {
    const JZT_Start_Report check = Check_Tool(file);
    if (check.failure != JZT_START_OK) {
      Tools().last_start = check;
      return -1;
    }
    file = check.path;
  }
  std::fflush(stdout);
  std::fflush(stderr);

  posix_spawn_file_actions_t actions;
  if (::posix_spawn_file_actions_init(&actions) != 0) return -1;
  int rc = ::posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(),
                                              O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (rc == 0) rc = ::posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
  pid_t pid = 0;
  if (rc == 0) {
    rc = searched ? ::posix_spawnp(&pid, file.c_str(), &actions, nullptr, const_cast<char* const*>(argv), environ)
                  : ::posix_spawn(&pid, file.c_str(), &actions, nullptr, const_cast<char* const*>(argv), environ);
  }
  ::posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) {
    // Found, but not started (or its output file could not be opened).
    Tools().last_start.failure = JZT_START_REFUSED;
    Tools().last_start.path = file;
    Tools().last_start.error = rc;
    return -1;
  }
  return Wait_for_Tool(pid);
}

int CheckJZTProcess_(int process) {
  if (process <= 0) return 0;
  return Running_Tool(static_cast<pid_t>(process)) != nullptr ? 1 : 0;
}

int JZTFindStartedTool_(const char* name) {
  if (name == nullptr || *name == '\0') return 0;
  Reap_Finished_Tools();
  const std::string wanted = Tool_Stem(Native_Host_Path(name));
  for (const Started_Tool& t : Tools().running)
    if (kuvo::host::Same_Name(Tool_Stem(t.name), wanted)) return static_cast<int>(t.pid);
  return 0;
}

const char* JZTStartedToolName_(int process) {
  const Started_Tool* t = process > 0 ? Running_Tool(static_cast<pid_t>(process)) : nullptr;
  return t != nullptr ? t->name.c_str() : nullptr;
}

int JZTSetProcessWindowTitle_(int process, const char* title) {
  Started_Tool* t = process > 0 ? Running_Tool(static_cast<pid_t>(process)) : nullptr;
  if (t == nullptr) return 0;
  t->title = title != nullptr ? title : "";
  return 1;
}

int JZTEndStartedTool_(int process, int grace_ms) {
  if (process <= 0 || Running_Tool(static_cast<pid_t>(process)) == nullptr) return 1;
  const pid_t pid = static_cast<pid_t>(process);
  // Polled every 10 ms: the tool usually ends at once on the request.
  const auto ended_within = [pid](int ms) {
    for (int waited = 0; Still_Running(pid); waited += 10) {
      if (waited >= ms) return false;
      JZTSleep_(10);
    }
    return true;
  };
  ::kill(pid, SIGTERM);
  if (!ended_within(grace_ms)) {
    ::kill(pid, SIGKILL);
    ended_within(1000);
  }
  return Running_Tool(pid) == nullptr ? 1 : 0;
}

void kuvo::host::Set_Tool_Environment(Tool_Environment_Fct fct) { Tools().environment = fct; }

int FindJZTWindow_(const char* title, int length) {
  Tools().found_window = 0;
  if (title == nullptr || length <= 0) return 0;
  const std::string wanted(title, ::strnlen(title, static_cast<std::size_t>(length)));
  Reap_Finished_Tools();
  for (const Started_Tool& t : Tools().running) {
    if (t.title.empty() || t.title.compare(0, wanted.size(), wanted) != 0) continue;
    Tools().found_window = t.pid;
    return static_cast<int>(t.pid);
  }
  return 0;
}

namespace kuvo::host {

std::string Find_On_Path(const std::string& name) {
  if (name.empty() || name.find('/') != std::string::npos) return {};
  const char* path = std::getenv("PATH");
  std::string dirs = path != nullptr ? path : "";
  std::size_t start = 0;
  while (start <= dirs.size()) {
    const std::size_t end = std::min(dirs.find(':', start), dirs.size());
    const std::string dir = dirs.substr(start, end - start);
    if (!dir.empty()) {
      const std::string file = dir + "/" + name;
      if (Is_File(file) && ::access(file.c_str(), X_OK) == 0) return file;
    }
    start = end + 1;
  }
  return {};
}

std::string Error_Words(int error) {
  switch (error) {
    case EACCES:
    case EPERM: return "keine Berechtigung";
    case EROFS: return "der Datenträger ist schreibgeschützt";
    case ENOSPC:
    case EDQUOT: return "der Datenträger ist voll";
    case ENOENT: return "nicht vorhanden";
    case ENOTDIR: return "ein Teil des Pfades ist kein Ordner";
    case ENOEXEC: return "keine ausführbare Programmdatei";
    case ENOMEM: return "zu wenig Speicher";
    case EIO: return "Ein-/Ausgabefehler des Datenträgers";
    default: return "Systemfehler " + std::to_string(error);
  }
}

bool Same_Name(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
           return std::tolower(x) == std::tolower(y);
         });
}

std::string Native_Host_Path(const std::string& path) {
  std::string out = path;
  std::replace(out.begin(), out.end(), '\\', '/');
  return out;
}

std::string Tool_Stem(const std::string& path) {
  std::string name = Base_Name(path);
  const std::size_t dot = name.rfind('.');
  if (dot != std::string::npos && dot > 0) name.erase(dot);
  return name;
}

std::size_t Utf8_Prefix(const std::string& text, std::size_t limit) {
  if (text.size() <= limit) return text.size();
  std::size_t n = limit;
  while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) --n;
  return n;
}

int Found_Window_Process() {
  pid_t& found = Tools().found_window;
  if (found > 0 && Running_Tool(found) == nullptr) found = 0;
  return static_cast<int>(found);
}
}  // namespace kuvo::host

void JZTSleep_(int milliseconds) {
  if (milliseconds <= 0) return;
  struct timespec ts;
  ts.tv_sec = milliseconds / 1000;
  ts.tv_nsec = static_cast<long>(milliseconds % 1000) * 1000000L;
  while (::nanosleep(&ts, &ts) != 0 && errno == EINTR) {
  }
}

// ---------------------------------------------------------------------------

int JZTGetUserString_(const char* name, char* buffer, int size) {
  if (name == nullptr || buffer == nullptr || size < 1) return 0;
  const char* dram = JZTGetEnv_("DRAM");
  if (dram == nullptr) return 0;
  std::ifstream in(Native_Host_Path(std::string(dram) + "/JZTUSER.INI"));
  if (!in) return 0;
  const std::string wanted = Trim_Blanks(name);
  std::string line;
  while (std::getline(in, line)) {
    const std::string t = Trim_Blanks(line);
    if (t.empty() || t[0] == '#' || t[0] == ';') continue;
    const std::size_t eq = t.find('=');
    if (eq == std::string::npos) continue;
    if (!kuvo::host::Same_Name(Trim_Blanks(t.substr(0, eq)), wanted)) continue;
    const std::string value = Trim_Blanks(t.substr(eq + 1));
    const std::size_t n = Utf8_Prefix(value, static_cast<std::size_t>(size - 1));
    std::memcpy(buffer, value.data(), n);
    buffer[n] = '\0';
    return 1;
  }
  return 0;
}

// ---------------------------------------------------------------------------

std::string JZTUniqueTempFile_(const char* prefix, const char* suffix) {
  const char* temp = JZTGetEnv_("TEMP");
  if (temp == nullptr) return {};
  const std::string pre = prefix != nullptr ? prefix : "";
  const std::string suf = suffix != nullptr ? suffix : "";
  // The prefix and suffix are names, not paths: a separator in them would
  // place the file outside TEMP.
  if (pre.find_first_of("/\\") != std::string::npos ||
      suf.find_first_of("/\\") != std::string::npos)
    return {};
  std::string templ = Native_Host_Path(std::string(temp) + "/" + pre + "XXXXXX" + suf);
  std::vector<char> name(templ.begin(), templ.end());
  name.push_back('\0');
  const int fd = ::mkstemps(name.data(), static_cast<int>(suf.size()));
  if (fd < 0) return {};
  ::fchmod(fd, 0644);
  ::close(fd);
  return std::string(name.data());
}
