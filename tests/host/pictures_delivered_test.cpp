// Every picture the program names is delivered: each string literal of the
// program's sources that names a ".bmp" file is found in data/ the way the
// host looks a picture up (host/bitmap.cpp: the name's backslashes are
// folders, the file name matched without regard to case in the data folder).
// A missing picture shows as a red-crossed box where a page wanted its
// labels and sketch.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "host/bitmap.h"

namespace fs = std::filesystem;

namespace {

struct Literal {
  std::string text;
  int line;
};

// The string literals of a C++ source, comments left out, escapes read
// ("\\" is one backslash).
std::vector<Literal> String_Literals(const std::string& s) {
  std::vector<Literal> found;
  int line = 1;
  for (std::size_t i = 0; i < s.size(); ++i) {
    const char c = s[i];
    if (c == '\n') {
      ++line;
    } else if (c == '/' && i + 1 < s.size() && s[i + 1] == '/') {
      while (i < s.size() && s[i] != '\n') ++i;
      ++line;
    } else if (c == '/' && i + 1 < s.size() && s[i + 1] == '*') {
      for (i += 2; i + 1 < s.size() && !(s[i] == '*' && s[i + 1] == '/'); ++i)
        if (s[i] == '\n') ++line;
      ++i;
    } else if (c == '\'') {
      for (++i; i < s.size() && s[i] != '\''; ++i)
        if (s[i] == '\\') ++i;
    } else if (c == '"') {
      Literal l{{}, line};
      for (++i; i < s.size() && s[i] != '"'; ++i) {
        if (s[i] == '\\' && i + 1 < s.size()) ++i;
        l.text += s[i];
      }
      found.push_back(l);
    }
  }
  return found;
}

bool Names_A_Picture(const std::string& text) {
  if (text.size() < 4) return false;
  std::string end = text.substr(text.size() - 4);
  std::transform(end.begin(), end.end(), end.begin(), [](unsigned char c) { return std::tolower(c); });
  return end == ".bmp";
}

TEST(Pictures, EveryPictureTheSourcesNameIsInData) {
  const fs::path root = KUVO_SOURCE_DIR;
  const std::string data = (root / "data").string();
  const char* const folders[] = {"host",   "common",     "codes",    "model", "document",     "timber",
                                 "clt",    "masonry",    "steel",    "thinwalled", "concrete", "loads",
                                 "walltypes", "distribution", "exchange", "shell"};
  bool register_seen = false;  // the main sheet's "Register.bmp": the scan reads the sources at all
  std::string missing;
  for (const char* folder : folders) {
    for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
      const std::string ext = entry.path().extension().string();
      if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
      std::ifstream in(entry.path(), std::ios::binary);
      std::ostringstream text;
      text << in.rdbuf();
      for (const Literal& l : String_Literals(text.str())) {
        if (!Names_A_Picture(l.text)) continue;
        register_seen = register_seen || l.text == "Register.bmp";
        const std::string where = fs::relative(entry.path(), root).string() + ":" + std::to_string(l.line);
        // A name put together while the program runs cannot be looked up
        // here: the sources name every picture whole.
        if (l.text.find('%') != std::string::npos) {
          missing += where + ": \"" + l.text + "\" (Name erst zur Laufzeit gebildet)\n";
          continue;
        }
        std::string name = l.text;
        std::replace(name.begin(), name.end(), '\\', '/');
        while (!name.empty() && name.front() == '/') name.erase(name.begin());
        if (kuvo::host::Find_In(data, name).empty()) missing += where + ": \"" + l.text + "\"\n";
      }
    }
  }
  EXPECT_TRUE(register_seen);
  EXPECT_EQ(missing, "") << "Bilder, die das Programm nennt, fehlen in data/";
}

}  // namespace
