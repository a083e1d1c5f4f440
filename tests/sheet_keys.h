// The keys of a sheet run headless in a test: the script gives the key,
// then a line that closes the sheet another way (a click on one of its
// buttons). When the key alone closed the sheet, that line is left unread.
#pragma once

#include <string>

#include "host/backend.h"
#include "host/velkwin.h"

namespace kuvo::test {

// "key <key>" followed by the line that closes the sheet without the key.
inline std::string Key_Then(const std::string& key, const std::string& otherwise) {
  return "key " + key + "\n" + otherwise;
}

// After the sheet's function returned: true when the key alone closed the
// sheet (the line after it was not needed).
inline bool Key_Closed_It() { return kuvo::host::Peek_Input() != nullptr; }

}  // namespace kuvo::test
