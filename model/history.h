// History log of the component ("COMPONENT.HIS", one line per start and end
// of an edit). The line format and the appending write are in
// common/files/component_files.cpp (Format_History_Line,
// Append_History_Line); this is the entry point for the project's component.
#pragma once

#include <string>

namespace kuvo {

// Appends one line with the local time (Format_History_Line) to the history
// of the current component; nothing when the file cannot be opened.
void Write_History(const std::string& text);

}  // namespace kuvo
