// Collects the messages the program shows through the user-message hook
// (Set_User_Message_Hook of common/usermsg.h), for tests that read what a
// reader or a check names.
#pragma once

#include <string>
#include <vector>

namespace kuvo::test {

// Every message shown since the test last cleared the list, each as
// "title|line|line…".
inline std::vector<std::string>& Gezeigt() {
  static std::vector<std::string> shown;
  return shown;
}

// The hook: records the message and answers "no".
inline bool Merken(const std::string& title, const std::vector<std::string>& lines, bool) {
  std::string t = title;
  for (const std::string& l : lines) t += "|" + l;
  Gezeigt().push_back(t);
  return false;
}

}  // namespace kuvo::test
