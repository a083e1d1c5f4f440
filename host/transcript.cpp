// The transcript of a run: a text file (JZT_TRANSCRIPT, UTF-8, one block a
// message) that a scripted run and its tests read.
//   MESSAGE <title>      a message box (Draw_Message_)
//   QUESTION <title>     a yes/no question, followed by "ANSWER ja|nein"
//   WAIT <title>         a wait box (Show_Message_)
//   PRINT                a line of the message router (PrintMessage_)
//   | <line>             one line of the message each
//   END
// and single lines SHEET <title>, HELP <topic>, VIEW <document>, FRAME
// <title>, CLOSE <answer>, RESIZE <w> <h>. The file is flushed after every
// block, so it is complete also when a run ends early.
#include "host/transcript.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "host/env_internal.h"

namespace kuvo::host {
namespace {

struct File_Closer {
  void operator()(FILE* f) const {
    if (f) std::fclose(f);
  }
};

struct Transcript_State {
  std::unique_ptr<FILE, File_Closer> file;
  // Texts of the messages shown since the last expect-message.
  std::vector<std::string> seen;
};

Transcript_State& T() {
  // Process state: the one transcript of a run.
  static Transcript_State state;
  return state;
}

}  // namespace

void Set_Transcript_File(const std::string& path) {
  auto& t = T();
  t.file.reset();
  if (path.empty()) return;
  // Written at its end: a program this one starts (JZT_TRANSCRIPT_APPEND)
  // adds its own blocks to the same file while this one waits for it, and
  // this one goes on behind them. The program that begins the run empties it.
  const std::string file = Native_Host_Path(path);
  const char* append = std::getenv("JZT_TRANSCRIPT_APPEND");
  if (append == nullptr || *append == '\0') {
    if (FILE* empty = std::fopen(file.c_str(), "w")) std::fclose(empty);
  }
  FILE* f = std::fopen(file.c_str(), "a");
  if (!f) {
    std::fprintf(stderr, "kuvo: Protokolldatei nicht schreibbar: %s\n", path.c_str());
    return;
  }
  t.file.reset(f);
}

void Transcript_Line(const std::string& line) {
  FILE* f = T().file.get();
  if (!f) return;
  std::fprintf(f, "%s\n", line.c_str());
  std::fflush(f);
}

void Transcript_Block(const char* kind, const std::string& title,
                      const std::vector<std::string>& lines, const std::string& answer) {
  auto& t = T();
  t.seen.push_back(title);
  for (const auto& l : lines) t.seen.push_back(l);
  FILE* f = t.file.get();
  if (!f) return;
  std::fprintf(f, "%s%s%s\n", kind, title.empty() ? "" : " ", title.c_str());
  for (const auto& l : lines) std::fprintf(f, "| %s\n", l.c_str());
  if (!answer.empty()) std::fprintf(f, "ANSWER %s\n", answer.c_str());
  std::fprintf(f, "END\n");
  std::fflush(f);
}

void Flush_Transcript() {
  if (FILE* f = T().file.get()) std::fflush(f);
}

bool Message_Seen_Since_Check(const std::string& text) {
  auto& t = T();
  bool found = false;
  for (const auto& s : t.seen)
    if (s.find(text) != std::string::npos) found = true;
  t.seen.clear();
  return found;
}

void Forget_Seen_Messages() { T().seen.clear(); }

}  // namespace kuvo::host
