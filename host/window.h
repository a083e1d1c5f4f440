// The window back end (host/window.cpp), chosen at start-up when no event
// script is given.
#pragma once

#include <string>

namespace kuvo::host {

// Opens the window on the display, sets _NPIXEL_X and _NPIXEL_Y to its size
// and installs its event source and frame presenter. Answers false with the
// reason when no display can be opened.
bool Open_Window_Backend(std::string& why);

}  // namespace kuvo::host
