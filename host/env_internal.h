// What the environment (host/env.cpp) offers the other files of host/:
// the host's path rule, names compared without case, tools on PATH and the
// window of a started tool. The program itself uses host/env.h.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace kuvo::host {

// A host path as the system writes it: "\\" becomes "/". The host layer
// links nothing, so it keeps this one-line rule itself (the same as
// Native_Path of the file boundary).
std::string Native_Host_Path(const std::string& path);

// Largest prefix of text no longer than limit bytes that does not cut a
// UTF-8 sequence.
std::size_t Utf8_Prefix(const std::string& text, std::size_t limit);

// Two names equal but for the case of ASCII letters (tool and key names,
// settings keys).
bool Same_Name(std::string_view a, std::string_view b);

// A tool's file name without folder and extension: "ZIMP.EXE" and "zimp"
// name the same tool (compared with Same_Name).
std::string Tool_Stem(const std::string& path);

// The full path of an executable found in PATH ("" when none).
std::string Find_On_Path(const std::string& name);

// The process of the tool whose window FindJZTWindow_ found last, 0 when
// none or when it has ended.
int Found_Window_Process();

// Variables ("NAME=value") that a tool started by JZTSpawnv_ gets in its
// environment over this process's own, asked with the tool's path at each
// start. The headless back end (host/events.cpp) sets it: a started program
// of the host gets its part of the event script (docs/event-script.md).
using Tool_Environment_Fct = std::vector<std::string> (*)(const std::string& tool_path);
void Set_Tool_Environment(Tool_Environment_Fct fct);

}  // namespace kuvo::host
