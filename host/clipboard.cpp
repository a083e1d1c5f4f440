// The clipboard (declared in host/env.h): in a window the desktop's, taken
// through the back end; headless the process keeps the text itself.
#include <cstring>
#include <string>

#include "host/backend.h"
#include "host/env.h"
#include "host/env_internal.h"

namespace {

std::string& Clipboard() {
  // Process state: the clipboard of a run without a desktop lives as long as
  // the process, like the desktop's own.
  static std::string text;
  return text;
}

}  // namespace

int JZTGetClipboardText_(char* buffer, int size) {
  if (buffer == nullptr || size < 1) return 0;
  std::string& clipboard = Clipboard();
  // A window takes the desktop's clipboard; headless the process keeps it.
  if (kuvo::host::Event_Source* source = kuvo::host::Current_Input()) {
    std::string desk;
    if (source->Clipboard_Get(desk)) clipboard = desk;
  }
  const std::size_t n = kuvo::host::Utf8_Prefix(clipboard, static_cast<std::size_t>(size - 1));
  std::memcpy(buffer, clipboard.data(), n);
  buffer[n] = '\0';
  return static_cast<int>(n);
}

int JZTSetClipboardText_(const char* text) {
  std::string& clipboard = Clipboard();
  clipboard = text != nullptr ? text : "";
  if (kuvo::host::Event_Source* source = kuvo::host::Current_Input())
    source->Clipboard_Set(clipboard);
  return 1;
}
