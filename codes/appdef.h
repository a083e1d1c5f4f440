// Application definitions: per host application number, which tables of the
// national-annex chapters of the document concern that application. Read
// once from the files "APP<number>.DEF" in the sub-folders of EXEC.
#pragma once

#include <string>
#include <vector>

namespace kuvo {

struct App_Definition {
  std::string Name;                 // "#NAME", else the folder name; upper case
  std::string Service;              // "#GROUP", else "#SERVICE", else "Bauteil"
  std::string Print_Items[10];      // per Eurocode EC0..EC9; empty when absent
  bool Has_Items[10] = {};          // whether a print-items string is present
  int Eurocode_Mask = 0;
  int Application_Number = 0;
  int Has_Print_Items = 0;          // 1 when "#NADS" was negative
};

constexpr int kApp_Definitions_Capacity = 300;

void Load_Application_Definitions();
void Read_Application_Definitions(const std::string& folder);
int Get_Current_Application();
int App_Has_Print_Items();
int App_Prints_Item(int eurocode, int item);

// 1 when the host's number is 0 or has no definition.
int App_Unknown();

// The definitions read (for the printouts and tests).
const std::vector<App_Definition>& App_Definitions();
// Forgets the definitions, so that the next call reads them again (tests).
void Reset_Application_Definitions();

}  // namespace kuvo
