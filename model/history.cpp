/*
 * Looks up the project's component at each call and logs to it.
 */
#include "model/history.h"

#include "common/files/component_files.h"
#include "model/project.h"

namespace kuvo {

void Write_History(const std::string& text) { Append_History_Line(Get_Project_Component(), text); }

}  // namespace kuvo
