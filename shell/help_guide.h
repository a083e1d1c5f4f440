// The user guide that the help button and F1 point into: the guide's file
// in the data folder and, for every help topic the pages pass to the help
// viewer, the heading of the guide's section that describes that page.
#pragma once

#include <string>
#include <vector>

namespace kuvo {

// The guide's file name in the data folder (docs/user-guide.md of the
// sources, delivered as data/user-guide.md).
extern const char* const kHelp_Guide_File;

struct Help_Guide_Entry {
  const char* topic;    // as the pages pass it to Helpview_
  const char* section;  // heading of the guide, without the leading "#"s
};

// Every help topic of the program with its section, in the guide's order.
const std::vector<Help_Guide_Entry>& Help_Guide_Entries();

// The section of a topic; null for a topic the guide does not know.
const char* Help_Guide_Section(const char* topic);

// Hands the guide and its sections to the host's help viewer.
void Init_Help_Guide();

}  // namespace kuvo
