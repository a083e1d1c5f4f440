#include "common/umessage.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "common/cp850.h"
#include "common/mem.h"
#include "host/velkwin.h"

namespace kuvo {
namespace {

// Mode 0 goes to the host's message output. The router's messages end the
// program, so a copy goes to standard error as well: a headless run without
// a transcript still shows why it ended.
void Default_Host_Message(const char* text) {
  ::PrintMessage_(text);
  std::fprintf(stderr, "%s\n", text);
  std::fflush(stderr);
}

// The router's settings and whether the program is ending for want of memory.
struct Router_State {
  int mode = 0;
  Host_Message_Fn host_message = Default_Host_Message;
  bool ending = false;
};
// Process state: the program's one message router, set at start-up (or by a test).
Router_State g_router;

// Longest message handed out, in characters.
constexpr std::size_t kMessage_Max_Chars = 500;

// Byte length of the first max_chars characters of a UTF-8 text.
std::size_t Utf8_Prefix_Bytes(const char* text, std::size_t max_chars) {
  const std::string_view s(text);
  std::size_t pos = 0;
  for (std::size_t n = 0; n < max_chars && pos < s.size(); ++n) Utf8_Next(s, pos);
  return pos;
}

}  // namespace

void uMessageMode_(int mode) {
  g_router.mode = mode;
}

int uMessageMode() {
  return g_router.mode;
}

void Set_Host_Message_Output(Host_Message_Fn fn) {
  g_router.host_message = fn != nullptr ? fn : Default_Host_Message;
}

void uMessage_(const char* format, ...) {
  if (format == nullptr || format[0] == '\0') return;

  va_list args;
  va_start(args, format);
  va_list again;
  va_copy(again, args);
  const int needed = std::vsnprintf(nullptr, 0, format, args);
  va_end(args);
  if (needed < 0) {
    va_end(again);
    return;
  }
  auto* text = static_cast<char*>(uRealloc_(nullptr, static_cast<std::size_t>(needed) + 1, 1));
  std::vsnprintf(text, static_cast<std::size_t>(needed) + 1, format, again);
  va_end(again);
  // At most 500 characters; the cut never splits a character.
  text[Utf8_Prefix_Bytes(text, kMessage_Max_Chars)] = '\0';

  const int mode = g_router.mode;
  const bool to_host = mode == 0 || mode > 4;
  if (to_host || mode == 1) {
    // Leading style pairs ("^b", "^2", "^p") style window text only; a lone
    // "^" at the end ends the skipping.
    const char* rest = text;
    while (rest[0] == '^') {
      if (rest[1] == '\0') {
        ++rest;
        break;
      }
      rest += 2;
    }
    if (to_host) {
      g_router.host_message(rest);
    } else {
      std::printf("%s\n", rest);
      std::fflush(stdout);
    }
  }
  // Modes 2, 3 and 4: no list of collected lines and no message area exist,
  // so the message is dropped.
  uFreeN_(&text);
}

void* uRealloc_(void* block, std::size_t size, int clear) {
  if (size == 0) return nullptr;
  void* fresh = Mem_Realloc(KUVO_HERE, block, size);
  Check_Alloc(fresh);
  if (clear != 0) std::memset(fresh, 0, size);
  return fresh;
}

void uFreeN_(void** block) {
  if (block == nullptr || *block == nullptr) return;
  Mem_Free(KUVO_HERE, *block);
  *block = nullptr;
}

void Check_Alloc(const void* pointer) {
  if (pointer != nullptr) return;
  // The message itself needs memory; when that fails too, end without it.
  if (!g_router.ending) {
    g_router.ending = true;
    uMessage_("Speicher nicht ausreichend!");
  }
  // A failure must never look like success to the caller of the program.
  std::exit(kFatal_Exit_Code);
}

}  // namespace kuvo
