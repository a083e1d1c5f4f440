// Host environment: folders, current object, tool start, sleep, clipboard,
// user settings and temporary file names.
//
// The host gives the program its folders through environment variables: the
// folder NAME is the variable JZT_NAME (EXEC, DRAM, TEMP, DATA, HOME, ROOT,
// VELKOBJ, ...). Every place that needs a host folder asks JZTGetEnv_; no
// other code reads the process environment for it.
//
// The host functions keep the host's names and live in the global namespace,
// like the rest of the interface library (host/velkwin.h).
#pragma once

#include <string>
#include <vector>

// ---------------------------------------------------------------------------
// Folders and values

// The value of the environment variable "JZT_" + name, or null when it is not
// set or empty (an empty folder would turn "EXEC\\x" into the root "/x"). The
// text is the process environment's own; it stays valid until the variable
// is changed. "DATA" without its variable is the installation's data folder,
// EXEC followed by "/7R-KUVO/DATA" (null without EXEC).
const char* JZTGetEnv_(const char* name);

// ---------------------------------------------------------------------------
// Current object (the component the program was started for)

// Called once at start-up with the component path (the command-line
// argument); the base name and the identification are taken from it.
void CurOb_Set_Component_(const char* component_path);

// Host application number of the current component: 851, or the integer in
// JZT_APPLICATION when that variable holds one.
int CurOb_Application_Number_();

// Base name of the component path: the text after the last "\\" or "/".
const char* CurOb_Basicname_();

// Identification of the component in its project: JZT_IDENTIFICATION when
// set, else the base name.
const char* CurOb_Identification_();

// Root folder of the component's project: JZT_ROOT when set, else the
// working folder of the process.
const char* CurOb_Rootpath_();

// Program string of this program among the host's programs: "7R-KUVO".
const char* CurOb_Programstring_();

// Program folder: EXEC followed by "/7R-KUVO" ("." without EXEC).
const char* CurOb_Programpath_();

// Private data folder of the program: EXEC followed by "/7R-KUVO/DATA"
// ("." without EXEC). Callers append file names that begin with "\\".
const char* CurOb_Privat_Datapath_();

// ---------------------------------------------------------------------------
// Tools

// Starts the program at path with the argument vector argv (argv[0] first,
// ended by null), without a shell: the arguments reach the tool byte for byte,
// blanks, quotes and ";" included. "\\" in path becomes "/"; a path without
// extension that does not exist is also tried with ".exe" and ".EXE".
//   mode 0: waits for the tool and answers its exit status (0 to 255);
//   mode 1, 2: returns at once and answers the tool's process number.
// Answers -1 when the tool cannot be started (missing, not executable), when
// a waited tool was ended by a signal, for a null path or argv, and for any
// other mode. Tools started with mode 1 or 2 are reaped by later calls of
// JZTSpawnv_ and CheckJZTProcess_.
int JZTSpawnv_(int mode, const char* path, const char* const* argv);

// Starts the tool like JZTSpawnv_ with mode 2, its standard error going
// into the file at error_path (created or emptied; "\\" becomes "/"), so
// that what it says when it fails can be shown. Answers the process number,
// or -1 when it could not be started (JZTLastStartReport_ says why; an
// error file that cannot be made refuses the start).
int JZTSpawnv_Errors_(const char* path, const char* const* argv, const char* error_path);

// How a tool started with mode 1 or 2 ended, answered once: 1 when it has
// ended, its exit status (0 to 255) in *exit_code and 0 in *signal, or -1
// in *exit_code and the signal in *signal when a signal ended it; 0 while it
// runs; -1 when no tool of this program runs or ended under the number, or
// its end was answered before (a tool that is no child of this program any
// more counts as ended with exit status -1 and signal 0).
int JZTToolEnd_(int process, int* exit_code, int* signal);

// Starts the tool with the argument vector like JZTSpawnv_ with mode 0 and
// waits for it, its standard output and error going into the file at
// output_path (created or emptied; "\\" becomes "/"). A path without a
// folder is looked up in the system's PATH. Answers the exit status (0 to
// 255), or -1 when the tool or the output file cannot be opened, or the tool
// was ended by a signal.
int JZTSpawnv_Output_(const char* path, const char* const* argv, const char* output_path);

// Why a tool could not be started. JZTSpawnv_ and JZTSpawnv_Output_ note it
// for their last call (JZTLastStartReport_); JZTCheckTool_ answers it
// without starting anything.
enum JZT_Start_Failure : int {
  JZT_START_OK = 0,              // started (or the call's arguments were refused)
  JZT_START_MISSING = 1,         // no file at the path (nor with ".exe"/".EXE", nor in PATH)
  JZT_START_NOT_A_FILE = 2,      // a folder (or another non-file) at the path
  JZT_START_NOT_EXECUTABLE = 3,  // the file may not be run
  JZT_START_REFUSED = 4,         // the system refused the start (error)
};
struct JZT_Start_Report {
  int failure = JZT_START_OK;
  std::string path;  // the file looked for, as the system names it
  int error = 0;     // JZT_START_REFUSED: the system's error number
};
const JZT_Start_Report& JZTLastStartReport_();
JZT_Start_Report JZTCheckTool_(const char* path);

// The lines of the message that a tool could not be started: its name as
// the user knows it, the path looked for and why (German).
std::vector<std::string> JZTStartFailureLines_(const std::string& name, const JZT_Start_Report& report);

// 1 while the tool started with mode 1 or 2 under this process number still
// runs, 0 when it ended or is not known.
int CheckJZTProcess_(int process);

// The table of tools started with mode 1 or 2. Each lookup first drops the
// tools that have ended (waitpid; a process that is no longer a child counts
// while kill(pid, 0) reaches it).
//
// The process number of a running tool started under this name (the file
// name of its path; case and extension do not matter: "zimp" finds
// ".../ZIMP.EXE"), 0 when none runs.
int JZTFindStartedTool_(const char* name);
// The file name the running tool was started under, or null.
const char* JZTStartedToolName_(int process);
// Names the title of the running tool's window, so that FindJZTWindow_
// finds it. Answers 0 when no tool of this program runs under the number.
int JZTSetProcessWindowTitle_(int process, const char* title);
// Ends the tool started with mode 1 or 2 under this process number: asks
// it to end (SIGTERM) and, when it still runs after grace_ms, ends it
// (SIGKILL). Answers 1 when it has ended (or none of this program runs
// under the number), 0 when it still runs.
int JZTEndStartedTool_(int process, int grace_ms);

// Pauses the program for the given milliseconds (nothing for 0 or less).
void JZTSleep_(int milliseconds);

// ---------------------------------------------------------------------------
// Clipboard
//
// In a window the clipboard is the desktop's. The headless host keeps it in
// the memory of the process: a text set with JZTSetClipboardText_ is
// answered by JZTGetClipboardText_ until the next set. Texts are UTF-8 like
// every text in memory.

// Copies the clipboard text into buffer (at most size - 1 bytes, never cutting
// a UTF-8 character, always terminated) and answers the number of bytes
// copied; 0 for an empty clipboard, a null buffer or size < 1.
int JZTGetClipboardText_(char* buffer, int size);

// Sets the clipboard text (null empties it); answers 1.
int JZTSetClipboardText_(const char* text);

// ---------------------------------------------------------------------------
// User settings
//
// The user's host settings are the file "JZTUSER.INI" in the DRAM folder, one
// setting a line as "Name=Value"; names are matched without regard to case,
// blanks around name and value are dropped, lines beginning with "#" or ";"
// and lines without "=" are ignored, CRLF line ends are accepted. The first
// line with the name counts. The bytes are handed out as they stand in the
// file (the settings the program asks for are ASCII names and numbers).

// Copies the value of the setting into buffer (at most size - 1 bytes,
// terminated) and answers non-zero when the setting exists; answers 0 and
// leaves buffer unchanged otherwise (no DRAM, no file, no such name).
int JZTGetUserString_(const char* name, char* buffer, int size);

// ---------------------------------------------------------------------------
// Temporary files

// Creates a new empty file in the TEMP folder named prefix + six unique
// characters + suffix and answers its path ("" without TEMP or when it cannot
// be created). The file exists, so no other caller gets the same name; the
// caller writes it (KFile_Open replaces it) and deletes it when done.
std::string JZTUniqueTempFile_(const char* prefix, const char* suffix);

namespace kuvo::host {
// A system error number in words for the user ("keine Berechtigung", ...).
std::string Error_Words(int error);
}  // namespace kuvo::host
