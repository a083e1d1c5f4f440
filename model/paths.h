// The paths of the run: the component and its document, the host folders and
// the program's data folder. Start-up fixes them once (Set_Program_Paths);
// every module reads them through the getters (empty before start-up).
#pragma once

#include <string>

namespace kuvo {

struct Program_Paths {
  std::string component;  // the command-line argument
  std::string document;   // component + "_DOC.QDL"
  std::string exec;
  std::string dram;
  std::string temp;
  std::string data;  // EXEC + "\\7R-KUVO\\DATA", native
};

void Set_Program_Paths(const Program_Paths& paths);

const std::string& Get_Component_Path();
const std::string& Get_Document_Path();
const std::string& Get_EXEC_Folder();
const std::string& Get_DRAM_Folder();
const std::string& Get_TEMP_Folder();
const std::string& Get_Data_Folder();

}  // namespace kuvo
