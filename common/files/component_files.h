// The files of a component on disk, as the program and its print tool share
// them: the naming rule of temporary files and the clean-up of those that an
// interrupted run left, the lock that keeps a second copy of the program off
// a component that is open, the stamp by which a save finds out that another
// program changed a file since it was read, write protection and links, and
// the history lines.
//
// Every file of a component is the component path followed by a suffix
// (Is_Component_File_Suffix). Every file the program replaces is first
// written to a temporary file beside it, named after it by one rule (the
// target followed by ".tmp" and six letters or digits), and renamed over it
// when complete (common/files/kfile.h). While a temporary file is written, its
// writer holds an exclusive flock on it: the clean-up removes only those
// nobody holds, so a running copy's files are never touched, whatever
// component they belong to.
#pragma once

#include <cstdint>
#include <ctime>
#include <string>
#include <string_view>
#include <vector>

#include "common/files/kfile.h"

namespace kuvo {

// --- temporary files -------------------------------------------------------

// Whether `suffix` (what follows the component path in a file name) names a
// file of the component that is written through a temporary file: the
// project file, its undo snapshots and redo state with their cross-section
// files and their ".bak" copies, document and its PDF, plan picture,
// history, 3D scene, steel section file, section exchange file.
bool Is_Component_File_Suffix(std::string_view suffix);

// Temporary files of the component's files (component path + suffix +
// ".tmp" + six letters or digits) in the component's folder, and beside the
// target of any of the component's files that is a symbolic link, that no
// running process is writing: removed. Answers their names (with the
// component's folder as the component path gives it).
std::vector<std::string> Remove_Leftover_Temporaries(const std::string& component);

// The same for the temporary files of one file (`target` + ".tmp" + six
// letters or digits beside it).
std::vector<std::string> Remove_Leftover_Temporaries_Of(const std::string& target);

// --- the document and its PDF ---------------------------------------------

// Whether the path ends in ".QDL" (any case): a document, not a component.
bool Is_Document_Path(const std::string& path);
// The PDF the print tool writes for a document: its path with ".pdf" in
// place of ".QDL" (any case), else with ".pdf" added.
std::string Document_Pdf_Path(const std::string& document);

// --- the state of a file ---------------------------------------------------

// What a file held when the program last read or wrote it.
struct File_Stamp {
  bool exists = false;
  std::uint64_t size = 0;
  std::int64_t mtime_ns = 0;
  std::uint64_t checksum = 0;  // FNV-1a 64 of the bytes
};

// The stamp of the file as it is now (reads it whole).
File_Stamp Take_File_Stamp(const std::string& path);
// The stamp of a file whose bytes were just read.
File_Stamp Stamp_Of_Bytes(const std::string& path, std::string_view bytes);
// Whether the content is the same: both absent, or the same size and the
// same checksum (a file touched or copied over with the same bytes loses
// nothing when it is overwritten; its time alone is not compared).
bool Same_Content(const File_Stamp& a, const File_Stamp& b);

// --- the lock of a component -----------------------------------------------

// Who holds, or held, a component's lock.
struct Lock_Holder {
  long pid = 0;
  std::string host;
  std::string since;  // "07.12.2026 14:05", local time of the start
  bool elsewhere = false;  // on another host (its process cannot be asked)
  bool Known() const { return pid > 0; }
};

enum class Lock_State {
  Taken,        // the component was free
  Taken_Over,   // the lock of a process that no longer runs on this host
  Held,         // another running copy (or one on another host) holds it
  Unavailable,  // no lock can be read or made (problem says why)
};

// Why a lock is unavailable.
enum class Lock_Problem {
  None,
  Not_A_File,     // the lock's path holds a folder, a link or another non-file
  Cannot_Read,    // the lock file is there but cannot be opened (no permission, ...)
  Cannot_Create,  // no lock file can be made in the component's folder
  Cannot_Write,   // the lock file was made or taken over but cannot be written
};

struct Lock_Result {
  Lock_State state = Lock_State::Unavailable;
  // Held: who holds it; Taken_Over: whose lock it was (unknown for a lock
  // file that was empty or held nothing readable).
  Lock_Holder holder;
  Lock_Problem problem = Lock_Problem::None;  // Unavailable: why
  int error = 0;                              // Unavailable: the system's error number
};

// The lock file beside the component: component path + ".LCK".
std::string Component_Lock_Path(const std::string& component);

// Takes the lock of the component for this process: the lock file is
// created exclusively and holds the process id, the host name and the start
// time; the process keeps it open with an exclusive flock until
// Unlock_Component or its end (the lock file is then removed by an exit
// handler). A lock file whose holder no longer runs (its flock is free and,
// on this host, its process is gone) is taken over. A lock file of another
// host whose flock cannot tell is taken as held.
Lock_Result Lock_Component(const std::string& component);

// Removes the lock file this process holds (nothing when it holds none, or
// when the file at the lock's path is no longer its own).
void Unlock_Component();

// What is wrong with an unavailable lock, and what to do about it, as lines
// of a message (German; `lock_name` the lock file as the user knows it).
// Empty for a lock that is not unavailable.
struct Lock_Problem_Text {
  std::vector<std::string> what;  // "Die Sperrdatei HAUS1.LCK kann nicht gelesen werden: ..."
  std::vector<std::string> todo;  // "Entfernen Sie ..."
};
Lock_Problem_Text Describe_Lock_Problem(const Lock_Result& result, const std::string& lock_name);

// The history line of a lock taken over: its holder, or that it named none.
std::string Lock_Taken_Over_History_Text(const Lock_Holder& holder);

// --- history ---------------------------------------------------------------

// The line for a given local time: "Mo 07.12.2026 (14:05) - text\n".
std::string Format_History_Line(const std::tm& local, const std::string& text);

// Appends one line with the local time to component + ".HIS"; nothing when
// the file cannot be written.
void Append_History_Line(const std::string& component, const std::string& text);

// The text of the history line that names a removed temporary file.
std::string Leftover_History_Text(const std::string& name);

}  // namespace kuvo
