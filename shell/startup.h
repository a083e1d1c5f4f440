// Start-up of the program for one building component, and the paths that
// start-up fixes for the whole run.
//
// main() calls Startup_Begin and, when that lets the program go on,
// Startup_Continue. The paths are set once in Startup_Begin and read
// everywhere through the getters below.
#pragma once

#include <string>
#include <string_view>

#include "model/paths.h"

namespace kuvo {

// The longest component identifier, in characters.
inline constexpr int kMax_Component_Chars = 6;

// The first steps of start-up:
//  1. without an argument the usage line "usage: NAME Bauteilkennung" (NAME
//     the base name of argv[0]) is printed to standard output; exit code 0;
//     an identifier that is not a valid component identifier
//     (Is_Valid_Component_Id) is refused with the same line and one line on
//     standard error that names the rule broken; exit code 1;
//  2. the component path is the argument, the document path the component
//     path followed by "_DOC.QDL"; the host's current object is set to it;
//  3. the host folders EXEC, DRAM and TEMP are asked for in this order; when
//     one is missing the program ends at once with one line on standard
//     error that names the variable (JZT_EXEC, JZT_DRAM or JZT_TEMP),
//     without touching a file; exit code 1. The data folder is EXEC
//     followed by "\\7R-KUVO\\DATA", made native.
// Answers true when start-up goes on; otherwise false with the exit code in
// exit_code.
bool Startup_Begin(int argc, const char* const* argv, int& exit_code);

// The rest of start-up and the run of the program, after Startup_Begin
// answered true. Answers the exit code of the program.
int Startup_Continue();

// A component identifier: 1 to 6 characters, naming files in the working
// folder: not absolute ("/", "\\" or a drive "C:" at its start) and without
// a ".." element.
bool Is_Valid_Component_Id(std::string_view id);
// The rule of a component identifier that `id` breaks (German, for the
// line on standard error); empty for a valid one.
std::string Component_Id_Problem(std::string_view id);

// Hands the modules' project-file sections, document chapters, wall types
// and hooks to their registries; Startup_Continue calls it once.
void Register_Modules();

// The base name of the program path (argv[0]); "kuvo" when there is none.
std::string Program_Name(const char* argv0);


}  // namespace kuvo
