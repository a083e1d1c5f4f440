// What the annex module asks of the host: folders, messages and the search
// of folders and files.
#pragma once

#include <string>
#include <vector>

namespace kuvo {

// The host folder of that name ("EXEC", "DRAM", "DATA"), "" when the host
// gives none.
std::string NAD_Host_Folder(const char* name);

// A modal host message: a title and one call per text line.
void NAD_Message(const char* title, const std::vector<std::string>& lines);

// Receiver of the messages (null restores the host message). Tests install
// one to see what the user would be told.
using NAD_Message_Sink = void (*)(const char* title, const std::vector<std::string>& lines);
void Set_NAD_Message_Sink(NAD_Message_Sink sink);
NAD_Message_Sink Get_NAD_Message_Sink();

// Names of the sub-folders of a folder, in name order.
std::vector<std::string> NAD_Find_Directories(const std::string& folder);
// Names of the files of a folder that begin with prefix and end with suffix
// (letters compared without regard to case, as on the host), in name order.
std::vector<std::string> NAD_Find_Files(const std::string& folder, const std::string& prefix,
                                        const std::string& suffix);

}  // namespace kuvo
