// Starting the programs of the environment (profile manager, DXF
// converter, cross-section program, calculator, ...) and the print tool:
// always with an argument vector, never through a shell, and never failing
// without a word. A tool that cannot be started is named in a "Fehler"
// message with the path it was looked for at and why.
#pragma once

#include <string>
#include <vector>

namespace kuvo {

// How the message reaches the user: Show_User_Message unless a module has
// its own receiver.
using Tool_Message = void (*)(const std::string& title, const std::vector<std::string>& lines);

// JZTSpawnv_ (host/env.h) with the message: mode 0 waits and answers the
// exit status, 1 and 2 answer the process number; -1 when the tool could
// not be started (reported) or a waited tool was ended by a signal.
int Start_Tool(const std::string& name, int mode, const std::string& path, const char* const* argv,
               Tool_Message show = nullptr);
// JZTSpawnv_Errors_ with the message: the process number, or -1.
int Start_Tool_Errors(const std::string& name, const std::string& path, const char* const* argv,
                      const std::string& error_path, Tool_Message show = nullptr);
// JZTSpawnv_Output_ with the message: the exit status, or -1.
int Start_Tool_Output(const std::string& name, const std::string& path, const char* const* argv,
                      const std::string& output, Tool_Message show = nullptr);
// Whether the tool can be started, without starting it; when not, the same
// message. For callers that write the tool's input files first.
bool Tool_Startable(const std::string& name, const std::string& path, Tool_Message show = nullptr);

// Waits until no tool started from `path` with mode 1 or 2 runs any more
// (the file name decides, JZTFindStartedTool_), polling at most limit_ms;
// answers true when none runs.
bool Wait_For_Tool_End(const std::string& path, int limit_ms);
// For a tool whose runs must not overlap (two prints of one document: the
// earlier run, ending last, would put the older PDF beside the document):
// waits for the run started before, under a wait box, before the next is
// started. After limit_ms that run is ended and a message "Warnung" says
// so. Answers at once, showing nothing, when none runs. True when no run
// is left that this call did not let end on its own (none ran, or it
// ended); false when it had to be ended (or could not be).
bool Wait_For_Earlier_Run(const std::string& name, const std::string& path, int limit_ms,
                          Tool_Message show = nullptr);

}  // namespace kuvo
