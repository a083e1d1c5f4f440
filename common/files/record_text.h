// Reading a material record from the text the project file keeps for it.
#pragma once

#include <cstdio>
#include <functional>
#include <string>

namespace kuvo {

// Opens the record's text as a stream and hands it to the material's
// stream reader; answers what the reader answers. An empty text, or one the
// stream cannot be opened on, reads nothing: `nothing` runs (when given,
// e.g. the material's defaults) and the answer is false.
bool Read_Record_Text(const std::string& text, const std::function<bool(FILE*)>& read,
                      const std::function<void()>& nothing = {});

}  // namespace kuvo
