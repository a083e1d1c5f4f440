// Word-wrapped text blocks in a view area: the panels of the timber walls and
// the fastener dialog write their messages with it.

#include <cstring>
#include <string>
#include <vector>

#include "common/widgets/progress.h"
#include "common/widgets/viewarea.h"
#include "common/textwidth.h"

namespace kuvo {

int Swap_RFont_Style(const char* text, int font) {
  // The bold flag 0x10000 only changes the drawing style; the measuring
  // font is the plain one.
  return Get_Font_Text_Width(text, font & 0xEFFFF) + 3;
}

int Add_Wrapped_Text_to_Area(int handle, int left, int top, int right, int bottom, int font, int colour,
                             const char* text, int line_height) {
  const std::vector<std::string> lines = Wrapped_Text_Lines(left, top, right, bottom, font, text, line_height);
  for (std::size_t k = 0; k < lines.size(); ++k)
    Add_Text_to_Area(handle, left + 5, top + static_cast<int>(k) * line_height, lines[k].c_str(), font, colour, 0);
  return static_cast<int>(lines.size());
}

std::vector<std::string> Wrapped_Text_Lines(int left, int top, int right, int bottom, int font, const char* text,
                                            int line_height) {
  std::vector<std::string> out;
  if (text == nullptr) return out;
  const int usable_width = right - left - 10;
  const int usable_height = bottom - top;
  const std::string all(text);
  const std::size_t n = all.size();
  std::size_t start = 0;
  while (start < n) {
    if (all[start] == ' ') ++start;  // a line never begins with the blank that ended the previous one
    if (start >= n) break;
    // Candidate ends: every blank after the start, and the end of the text.
    // The line takes the last candidate whose part still fits; a first word
    // that alone is too wide still forms a line of its own.
    std::size_t end = all.find(' ', start + 1);
    if (end == std::string::npos) end = n;
    for (;;) {
      if (end == n) break;
      std::size_t next = all.find(' ', end + 1);
      if (next == std::string::npos) next = n;
      const std::string candidate = all.substr(start, next - start);
      if (Swap_RFont_Style(candidate.c_str(), font) >= usable_width) break;
      end = next;
    }
    out.push_back(all.substr(start, end - start));
    start = end;
    if (static_cast<int>(out.size()) * line_height > usable_height) break;
  }
  return out;
}

}  // namespace kuvo
