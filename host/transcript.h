// The transcript of a run (JZT_TRANSCRIPT): every message, question and
// sheet written as text, and the texts shown since the script last asked
// (expect-message). Defined in host/transcript.cpp.
#pragma once

#include <string>
#include <vector>

namespace kuvo::host {

// Sets the transcript file ("" for none); also declared in host/velkwin.h
// for tests.
void Set_Transcript_File(const std::string& path);
// One line of its own ("SHEET <title>", "HELP <topic>", ...).
void Transcript_Line(const std::string& line);
// A block of a message: kind and title, a line "| <line>" each, the answer
// where there is one, "END". Title and lines count as shown.
void Transcript_Block(const char* kind, const std::string& title,
                      const std::vector<std::string>& lines, const std::string& answer);
// Whether a text shown since the last check holds text; the check starts
// the next count anew.
bool Message_Seen_Since_Check(const std::string& text);
// Forgets the texts shown so far.
void Forget_Seen_Messages();
void Flush_Transcript();

}  // namespace kuvo::host
