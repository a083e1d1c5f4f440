// Files at the boundary of the program.
//
// Every file the program shares with the host or a sibling program is code
// page 850 on disk. KFile_Open answers an ordinary FILE* whose text is UTF-8,
// so the formatted reading and writing of the program works unchanged while
// the bytes on disk stay code page 850:
//   - text modes ("r", "w", "a", "r+", "w+", "a+") convert on the way in and
//     out; on reading a CR before LF is dropped, so files with CRLF line ends
//     read like the program's own;
//   - binary modes (a "b" in the mode) pass the bytes unchanged;
//   - every writing mode collects the content in memory and replaces the file
//     at fclose in one step: a temporary file beside the target is written,
//     flushed and renamed over it (common/files/component_files.h names it). A
//     failed write leaves the old file as it was and makes fclose answer EOF.
//     The replaced file keeps its mode; a symbolic link stays and the file
//     it names is replaced, in its own folder; a write-protected file
//     (Is_Write_Protected) is never replaced (errno EACCES).
// Paths may use "\\" as separator; it becomes "/".
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace kuvo {

// "\\" separators become "/".
std::string Native_Path(std::string_view path);

// True when the path names an existing regular file.
bool Is_Regular_File(const std::string& path);

// True when the path names an existing folder.
bool Is_Directory(const std::string& path);

// Opens like fopen (answers null and sets errno when the file cannot be opened
// for reading, or when its folder does not accept a new file for writing).
FILE* KFile_Open(const std::string& path, const char* mode);

// Opens for reading, as KFile_Open(path, "r") does, the text of a file whose
// bytes were read already (Read_File_Bytes), without reading it again.
// Answers null (errno ENOMEM) when the text does not fit in memory.
FILE* KFile_Open_Read_Bytes(std::string_view bytes);

// Reads one whitespace-separated word of any length and drops it (records
// with words that carry nothing any more); false at the end of the file
// before a word.
bool Skip_File_Word(FILE* file);

// Reads the whole file unchanged; false (errno the cause) when it cannot be
// read.
bool Read_File_Bytes(const std::string& path, std::string& bytes);

// Writes the bytes to a temporary file beside the target and renames it over
// the target; false (target untouched, errno the cause: ENOSPC for a full
// disk) when any step fails.
bool Write_File_Atomic(const std::string& path, std::string_view bytes);

// Writes all bytes to a descriptor, going on after an interrupted or partial
// write; false on an error.
bool Write_All(int fd, std::string_view bytes);

// Whole text files: code page 850 on disk, UTF-8 in memory.
bool Read_Text_File(const std::string& path, std::string& utf8);
bool Write_Text_File(const std::string& path, std::string_view utf8);

// --- temporary files and the file a write replaces --------------------------

// A temporary file beside its target is the target's name followed by this
// mark and six letters or digits (the XXXXXX of mkstemp).
inline constexpr char kTemporary_Mark[] = ".tmp";
inline constexpr std::size_t kTemporary_Random = 6;

// The mkstemp template of a temporary file beside `target`: target + ".tmpXXXXXX".
std::string Temporary_Path_Template(const std::string& target);

// --- links and write protection --------------------------------------------

// The file a path finally names: symbolic links followed (also a link whose
// target does not exist yet); the path itself when it is no link. A
// relative link is taken from the link's folder. Empty when the links run
// in a circle or deeper than 40.
std::string Resolve_Link_Target(const std::string& path);

// Whether an existing file may not be replaced: no write permission for
// anybody in its mode (a user who can override modes, as root can, still
// keeps a file marked read-only), or none for the real user of the process.
// False when the file does not exist.
bool Is_Write_Protected(const std::string& path);

// The file a write to path replaces: the file a link names (the link stays),
// and none that is write-protected (false, errno EACCES).
bool Writable_Target(const std::string& path, std::string& target);


}  // namespace kuvo
