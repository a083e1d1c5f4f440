/*
 * Runs a FILE* reader over an in-memory string; the stream is closed before returning.
 */
#include "common/files/record_text.h"

namespace kuvo {

bool Read_Record_Text(const std::string& text, const std::function<bool(FILE*)>& read,
                      const std::function<void()>& nothing) {
  // fmemopen takes a non-const buffer, which must outlive the stream.
  std::string buffer = text;
  FILE* f = buffer.empty() ? nullptr : fmemopen(buffer.data(), buffer.size(), "r");
  if (f == nullptr) {
    if (nothing) nothing();
    return false;
  }
  const bool ok = read(f);
  std::fclose(f);
  return ok;
}

}  // namespace kuvo
