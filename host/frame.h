// The program's frame (host/frame.cpp): what a resize or close request does
// at any wait, for the sheets, messages, editors and the waits for the mouse
// and keys.
#pragma once

#include "host/backend.h"

namespace kuvo::host {

// Handles a resize or close request (frame callbacks). Answers true when
// the event was one of them.
bool Handle_Frame_Event(const Host_Event& event);
// No callbacks, no size limits (tests).
void Reset_Frame();

}  // namespace kuvo::host
