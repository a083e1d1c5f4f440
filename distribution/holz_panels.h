// The result panels of the timber frame walls and timber columns on the
// result tab.
#pragma once

namespace kuvo {

// Enters the timber panels into Result_Panel_Functions (material code 0).
void Register_Holz_Result_Panels();

}  // namespace kuvo
