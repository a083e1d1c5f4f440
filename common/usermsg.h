// Modal messages of the building model to the user: errors and yes/no
// questions, through the host's message calls. Tests can take the messages
// over with a hook.
#pragma once

#include <string>
#include <vector>

namespace kuvo {

// Shows a modal message (title, one call per line).
void Show_User_Message(const std::string& title, const std::vector<std::string>& lines);

// Asks a yes/no question; true for yes. An empty title is shown as
// "Nachfrage". symbol, when given, is the host's
// message symbol with its three values.
struct Message_Symbol {
  int symbol = 0, a = 0, b = 0, c = 0;
};
bool Ask_User_Yes_No(const std::string& title, const std::vector<std::string>& lines,
                     const Message_Symbol* symbol = nullptr);

// After a document or a file was written (`what`: "Die Druckliste", "Die
// Projektdatei"): when the writers noted numbers that they could not print
// since the count stood at `before` (Not_Printable_Count, host/numformat.h),
// one message says how many, what stands in their place and the last of
// them. Nothing when there were none.
void Report_Not_Printable_Since(long before, const std::string& what);

// Hook for tests: receives every message; for questions its answer counts.
using User_Message_Hook = bool (*)(const std::string& title, const std::vector<std::string>& lines,
                                   bool question);
void Set_User_Message_Hook(User_Message_Hook hook);
User_Message_Hook Get_User_Message_Hook();

// A message as it was shown (title and lines).
struct Gezeigte_Meldung {
  std::string title;
  std::vector<std::string> lines;
  bool operator==(const Gezeigte_Meldung&) const = default;
};
// While a list is given, every message shown (Show_User_Message) is also
// appended to it; null ends the recording. Answers the list given before.
std::vector<Gezeigte_Meldung>* Record_User_Messages(std::vector<Gezeigte_Meldung>* into);
// A message that is said once per run (an installation fault its caller
// names once): shown as Show_User_Message shows it, but not recorded, so
// that it is not shown again where a calculation's messages are repeated.
void Show_User_Message_Once(const std::string& title, const std::vector<std::string>& lines);

}  // namespace kuvo
