// Scrollable areas inside host/ (host/scroll_areas.cpp); the program adds
// them through host/velkwin.h.
#pragma once

#include "host/sheet_stack.h"

namespace kuvo::host {

// A press on a slider at (x, y): its area scrolls there and is drawn again.
void Scroll_By_Slider(Element& slider, int x, int y);

}  // namespace kuvo::host
