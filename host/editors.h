// The small editors inside host/ (host/editors.cpp); the program and the
// sheets call them through host/velkwin.h.
#pragma once

namespace kuvo::host {

// No capacity set for the next text editor, no last key (tests).
void Reset_Editors();

}  // namespace kuvo::host
