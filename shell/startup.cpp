#include "shell/startup.h"

#include <cstdio>

#include "common/kfile.h"
#include "host/env.h"

namespace kuvo {
namespace {

struct Startup_Paths {
  std::string component;  // the command-line argument
  std::string document;   // component + "_DOC.QDL"
  std::string exec;
  std::string dram;
  std::string temp;
  std::string data;  // EXEC + "\\7R-KUVO\\DATA", native
};

Startup_Paths g_paths;

void Print_Usage(const char* argv0) {
  std::printf("usage: %s Bauteilkennung\n", Program_Name(argv0).c_str());
  std::fflush(stdout);
}

// Characters of a UTF-8 text: bytes that do not continue a sequence.
int Utf8_Chars(std::string_view text) {
  int n = 0;
  for (unsigned char c : text)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

}  // namespace

std::string Program_Name(const char* argv0) {
  if (argv0 == nullptr || *argv0 == '\0') return "kuvo";
  const std::string path(argv0);
  const std::size_t cut = path.find_last_of("/\\");
  const std::string base = cut == std::string::npos ? path : path.substr(cut + 1);
  return base.empty() ? "kuvo" : base;
}

bool Is_Valid_Component_Id(std::string_view id) {
  if (id.empty() || Utf8_Chars(id) > kMax_Component_Chars) return false;
  if (id.front() == '/' || id.front() == '\\') return false;
  if (id.size() >= 2 && id[1] == ':') return false;  // "C:..." names another drive
  std::size_t start = 0;
  while (start <= id.size()) {
    std::size_t end = id.find_first_of("/\\", start);
    if (end == std::string_view::npos) end = id.size();
    if (id.substr(start, end - start) == "..") return false;
    start = end + 1;
  }
  return true;
}

bool Startup_Begin(int argc, const char* const* argv, int& exit_code) {
  const char* argv0 = argc > 0 ? argv[0] : nullptr;

  // Step 1: the component identifier.
  if (argc < 2) {
    Print_Usage(argv0);
    exit_code = 0;
    return false;
  }
  if (argv[1] == nullptr || !Is_Valid_Component_Id(argv[1])) {
    Print_Usage(argv0);
    exit_code = 1;
    return false;
  }

  // Step 2: component and document path.
  g_paths.component = argv[1];
  g_paths.document = g_paths.component + "_DOC.QDL";
  CurOb_Set_Component_(g_paths.component.c_str());

  // Step 3: the host folders, in this order; a missing one ends the program
  // silently before anything is opened.
  const char* exec = JZTGetEnv_("EXEC");
  if (exec == nullptr) {
    exit_code = 1;
    return false;
  }
  const char* dram = JZTGetEnv_("DRAM");
  if (dram == nullptr) {
    exit_code = 1;
    return false;
  }
  const char* temp = JZTGetEnv_("TEMP");
  if (temp == nullptr) {
    exit_code = 1;
    return false;
  }
  g_paths.exec = exec;
  g_paths.dram = dram;
  g_paths.temp = temp;
  g_paths.data = Native_Path(g_paths.exec + "\\7R-KUVO\\DATA");
  exit_code = 0;
  return true;
}

int Startup_Continue() {
  // Graphics, host glue, fonts and sheets, the frame callbacks, the options,
  // the history log, the defaults, crash recovery, the project file and the
  // main loop follow here, in this order.
  return 0;
}

const std::string& Get_Component_Path() { return g_paths.component; }
const std::string& Get_Document_Path() { return g_paths.document; }
const std::string& Get_EXEC_Folder() { return g_paths.exec; }
const std::string& Get_DRAM_Folder() { return g_paths.dram; }
const std::string& Get_TEMP_Folder() { return g_paths.temp; }
const std::string& Get_Data_Folder() { return g_paths.data; }

}  // namespace kuvo
