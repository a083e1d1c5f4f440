#include "model/paths.h"

namespace kuvo {
namespace {
// Process state: start-up fixes the folders and the component once for the run.
Program_Paths g_paths;
}  // namespace

void Set_Program_Paths(const Program_Paths& paths) { g_paths = paths; }

const std::string& Get_Component_Path() { return g_paths.component; }
const std::string& Get_Document_Path() { return g_paths.document; }
const std::string& Get_EXEC_Folder() { return g_paths.exec; }
const std::string& Get_DRAM_Folder() { return g_paths.dram; }
const std::string& Get_TEMP_Folder() { return g_paths.temp; }
const std::string& Get_Data_Folder() { return g_paths.data; }

}  // namespace kuvo
