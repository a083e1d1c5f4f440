// Application definitions "APP*.DEF" below the host's EXEC folder.
#include "codes/appdef.h"

#include <cstdio>
#include <memory>

#include "codes/nad.h"
#include "codes/nadhost.h"
#include "common/files/kfile.h"
#include "common/ttool.h"
#include "host/env.h"

namespace kuvo {

namespace {

struct File_Closer {
  void operator()(FILE* f) const { if (f) std::fclose(f); }
};
using File_Ptr = std::unique_ptr<FILE, File_Closer>;

// The definitions read and the host's application among them;
// Reset_Application_Definitions starts it afresh.
struct App_State {
  std::vector<App_Definition> definitions;
  bool loaded = false;
  int current_number = -1;
  int current_index = -1;
  int unknown = 1;  // the host's number is 0 or has no definition
};
// Process state: the host names one application for the whole run, and its
// definitions are read once.
App_State g_apps;

// The «» text after the keyword's line; "" when the keyword is missing or no
// « follows. Answers whether the keyword was found.
bool Read_Keyword_Text(FILE* file, const char* keyword, std::string& text) {
  text.clear();
  if (!Find_Section(file, keyword, nullptr)) return false;
  Read_Quoted_Name(file, text);
  return true;
}

void To_Upper_Ascii(std::string& text) {
  for (char& c : text)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
}

const App_Definition* Current_Definition() {
  Get_Current_Application();
  const int i = g_apps.current_index;
  if (i < 0 || i >= static_cast<int>(g_apps.definitions.size())) return nullptr;
  return &g_apps.definitions[static_cast<std::size_t>(i)];
}

}  // namespace

const std::vector<App_Definition>& App_Definitions() { return g_apps.definitions; }
int App_Unknown() { return g_apps.unknown; }

void Reset_Application_Definitions() {
  g_apps = App_State{};
}

void Load_Application_Definitions() {
  if (g_apps.loaded) return;
  // The definitions are looked for once: a host without EXEC or without
  // definitions is not searched again on every getter call.
  g_apps.loaded = true;
  const std::string exec = NAD_Host_Folder("EXEC");
  if (!exec.empty())
    for (const std::string& folder : NAD_Find_Directories(exec)) Read_Application_Definitions(folder);
  g_apps.current_number = -1;
  Get_Current_Application();
}

void Read_Application_Definitions(const std::string& folder) {
  const std::string exec = NAD_Host_Folder("EXEC");
  if (exec.empty()) return;
  const std::string dir = exec + "\\" + folder;
  for (const std::string& file_name : NAD_Find_Files(dir, "APP", ".DEF")) {
    if (g_apps.definitions.size() >= static_cast<std::size_t>(kApp_Definitions_Capacity)) return;
    int number = 0;
    if (std::sscanf(file_name.c_str() + 3, "%4d", &number) != 1 || number <= 0) continue;
    File_Ptr file(KFile_Open(dir + "\\" + file_name, "r"));
    if (!file) continue;

    int nads = 0;
    if (!Find_Section(file.get(), "#NADS", &nads) || nads == 0) continue;

    App_Definition def;
    if (nads < 0) {
      // Ten tokens, one per Eurocode EC0 to EC9: two or more characters, or
      // the single "1", are the print items of that Eurocode.
      for (int n = 0; n < 10; ++n) {
        char token[256];
        if (std::fscanf(file.get(), "%255s", token) != 1) break;
        const std::string t = token;
        if (t.size() >= 2 || t == "1") {
          def.Print_Items[n] = t;
          def.Has_Items[n] = true;
          def.Eurocode_Mask |= 1 << n;
        }
      }
      def.Has_Print_Items = 1;
    } else {
      def.Eurocode_Mask = nads;
      def.Has_Print_Items = 0;
    }

    if (!Read_Keyword_Text(file.get(), "#NAME", def.Name)) def.Name = folder;
    if (!Read_Keyword_Text(file.get(), "#SERVICE", def.Service)) def.Service = "Bauteil";
    if (Find_Section(file.get(), "#GROUP", nullptr)) {
      char skipped[512];
      if (std::fgets(skipped, sizeof skipped, file.get())) {
        std::string group;
        if (Read_Quoted_Name(file.get(), group) > 0) def.Service = group;
      }
    }
    def.Application_Number = number;
    To_Upper_Ascii(def.Name);
    g_apps.definitions.push_back(std::move(def));
  }
}

int Get_Current_Application() {
  if (g_apps.current_number >= 0) return g_apps.current_number;
  const int number = CurOb_Application_Number_();
  g_apps.current_index = -1;
  g_apps.unknown = 1;
  g_apps.current_number = 0;
  if (number == 0) return 0;
  for (std::size_t i = 0; i < g_apps.definitions.size(); ++i) {
    if (g_apps.definitions[i].Application_Number == number) {
      g_apps.current_index = static_cast<int>(i);
      g_apps.unknown = 0;
      g_apps.current_number = number;
      break;
    }
  }
  return g_apps.current_number;
}

int App_Has_Print_Items() {
  const App_Definition* def = Current_Definition();
  return def ? def->Has_Print_Items : 1;
}

int App_Prints_Item(int eurocode, int item) {
  const App_Definition* def = Current_Definition();
  if (def == nullptr || eurocode < 0 || eurocode > 9 || !def->Has_Items[eurocode]) return 1;
  const std::string& items = def->Print_Items[eurocode];
  return item >= 0 && item < static_cast<int>(items.size()) && items[static_cast<std::size_t>(item)] != '0'
             ? 1 : 0;
}

}  // namespace kuvo
