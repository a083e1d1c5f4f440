// Host services of the annex module.
#include "codes/nadhost.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

#include "common/files/kfile.h"
#include "host/env.h"
#include "host/velkwin.h"

namespace kuvo {

namespace {

// Process state: where the annex module's messages go, set at start-up or by
// a test (null: to the host's message box).
NAD_Message_Sink Message_Sink = nullptr;

bool Ends_With_NoCase(const std::string& text, const std::string& end) {
  if (text.size() < end.size()) return false;
  return std::equal(end.begin(), end.end(), text.end() - static_cast<long>(end.size()),
                    [](char a, char b) { return std::toupper(static_cast<unsigned char>(a)) ==
                                                std::toupper(static_cast<unsigned char>(b)); });
}

bool Begins_With_NoCase(const std::string& text, const std::string& begin) {
  if (text.size() < begin.size()) return false;
  return std::equal(begin.begin(), begin.end(), text.begin(),
                    [](char a, char b) { return std::toupper(static_cast<unsigned char>(a)) ==
                                                std::toupper(static_cast<unsigned char>(b)); });
}

}  // namespace

std::string NAD_Host_Folder(const char* name) {
  const char* folder = JZTGetEnv_(name);
  return folder ? std::string(folder) : std::string();
}

void Set_NAD_Message_Sink(NAD_Message_Sink sink) { Message_Sink = sink; }
NAD_Message_Sink Get_NAD_Message_Sink() { return Message_Sink; }

void NAD_Message(const char* title, const std::vector<std::string>& given) {
  // A text of several faults (one a line) becomes lines of the message.
  std::vector<std::string> lines;
  for (const std::string& text : given) {
    for (std::size_t from = 0;;) {
      const std::size_t to = text.find('\n', from);
      lines.push_back(text.substr(from, to == std::string::npos ? std::string::npos : to - from));
      if (to == std::string::npos) break;
      from = to + 1;
    }
  }
  if (Message_Sink) {
    Message_Sink(title, lines);
    return;
  }
  Init_Message_();
  Set_Message_Title_(title);
  for (const std::string& line : lines) Fill_Message_(line.c_str());
  Draw_Message_();
}

// The host's file search is not offered by the host layer of this program;
// the standard library's directory listing does the same, sorted by name so
// that "the first definition found" does not depend on the file system.
std::vector<std::string> NAD_Find_Directories(const std::string& folder) {
  std::vector<std::string> names;
  std::error_code ec;
  std::filesystem::directory_iterator it(Native_Path(folder), ec), end;
  for (; !ec && it != end; it.increment(ec)) {
    std::error_code ec2;
    if (it->is_directory(ec2)) names.push_back(it->path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

std::vector<std::string> NAD_Find_Files(const std::string& folder, const std::string& prefix,
                                        const std::string& suffix) {
  std::vector<std::string> names;
  std::error_code ec;
  std::filesystem::directory_iterator it(Native_Path(folder), ec), end;
  for (; !ec && it != end; it.increment(ec)) {
    std::error_code ec2;
    if (!it->is_regular_file(ec2)) continue;
    std::string name = it->path().filename().string();
    if (Begins_With_NoCase(name, prefix) && Ends_With_NoCase(name, suffix)) names.push_back(name);
  }
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace kuvo
