// The script's clicks on elements of the top sheet (host/script_targets.cpp).
#pragma once

#include "host/backend.h"

namespace kuvo::host {

// Expands a click on an element of the top sheet into move, press and
// release at its centre. Answers false when the event is no click; a click
// on no (active) element ends the run (exit code 4).
bool Expand_Click(const Host_Event& event);

}  // namespace kuvo::host
