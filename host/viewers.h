// The viewers inside host/ (host/viewers.cpp); the program calls them
// through host/velkwin.h.
#pragma once

namespace kuvo::host {

// No help file named (tests).
void Reset_Help();

}  // namespace kuvo::host
