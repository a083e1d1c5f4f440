// Multi-line text field: the text operations of the editor that know its
// lines (line breaking, movement by lines and pages, Home and End of a
// line); typing, deleting, movement by characters, selection and the
// clipboard are those of the one-line fields (host/text_edit.h). Drawing and
// the event loop are in textfield.cpp.

#include <algorithm>
#include <cstring>
#include <memory>
#include <utility>

#include "common/cp850.h"
#include "common/widgets/textfield.h"
#include "host/env.h"
#include "host/velkwin.h"

namespace kuvo {

namespace {

int Real_Lines(const MultiLine_Editor& ed) {
  // The line table ends with the entry of the text's end.
  const int n = static_cast<int>(ed.line_table.size()) - 1;
  return n < 1 ? 1 : n;
}

}  // namespace

int MultiLine_Line_Last(const MultiLine_Editor& ed, int line) {
  const int start = ed.line_table[line];
  int end = (line + 1 < static_cast<int>(ed.line_table.size())) ? ed.line_table[line + 1]
                                                                : ed.length;
  if (end <= start) return start;
  // The text's last line without a closing line feed ends behind its last
  // character: there the next typed character is appended.
  if (end >= ed.length && Text_Edit_Last(ed) == ed.length) return ed.length;
  // A line ended by a line feed stops before it; a wrapped line before its
  // last character (the position behind it is the next line's start).
  const int last = Text_Edit_Prev(ed.text, end);
  return last > Text_Edit_Last(ed) ? Text_Edit_Last(ed) : last;
}

char* Create_Text_Buffer(const char* text, int capacity) {
  if (capacity < 1) capacity = 1;
  const int bytes = Text_Field_Bytes(capacity);
  char* buffer = new (std::nothrow) char[bytes];
  if (buffer == nullptr) return nullptr;
  std::memset(buffer, 0, bytes);
  if (text == nullptr) {
    buffer[0] = '\n';
    return buffer;
  }
  // The first capacity characters, and no more bytes than the buffer holds.
  const int length = static_cast<int>(std::strlen(text));
  int n = 0;
  for (int chars = 0; n < length && chars < capacity; ++chars) {
    const int next = Text_Edit_Next(text, n, length);
    if (next > bytes - 1) break;
    n = next;
  }
  std::memcpy(buffer, text, n);
  return buffer;
}

std::vector<char> Text_Field_Buffer(const std::string& text, int capacity) {
  std::string filled = text;
  const int chars = Text_Characters(text);
  if (chars < capacity) filled.append(static_cast<std::size_t>(capacity - chars), ' ');
  std::vector<char> buffer(std::max<std::size_t>(Text_Field_Bytes(capacity), filled.size() + 1), '\0');
  std::memcpy(buffer.data(), filled.data(), filled.size());
  return buffer;
}

int MultiLine_Break(const char* text, int start, int width, Text_Measure measure) {
  if (text[start] == '\0') return 0;
  if (text[start] == '\n') return 1;
  int q = start;
  bool exceeded = false;
  while (text[q] != '\0' && text[q] != '\n') {
    const int next = Text_Edit_Next(text, q, q + 4);
    if (measure(text + start, next - start) > width) {
      exceeded = true;
      break;
    }
    q = next;
  }
  if (!exceeded) {
    if (text[q] == '\n') ++q;  // the closing line feed belongs to the line
    return q - start;
  }
  // Break after the last blank (a blank standing at the break point itself
  // may close the line); a line without a blank is cut at the break point.
  if (text[q] == ' ') return q + 1 - start;
  for (int b = q - 1; b >= start; --b)
    if (text[b] == ' ') return b + 1 - start;
  if (q == start) q = Text_Edit_Next(text, start, start + 4);  // at least one character
  return q - start;
}

int MultiLine_Lines(MultiLine_Editor& ed, int wrap_width, Text_Measure measure) {
  ed.line_table.clear();
  int p = 0;
  for (;;) {
    if (static_cast<int>(ed.line_table.size()) >= ed.line_slots) ed.line_slots *= 4;
    ed.line_table.push_back(p);
    const int n = MultiLine_Break(ed.text, p, wrap_width, measure);
    if (n == 0) break;
    p += n;
  }
  ed.line_count = static_cast<int>(ed.line_table.size());
  return ed.line_count;
}

int MultiLine_Cursor_Line(const MultiLine_Editor& ed) {
  const int n = Real_Lines(ed);
  for (int i = n - 1; i >= 0; --i)
    if (i < static_cast<int>(ed.line_table.size()) && ed.line_table[i] <= ed.cursor) return i;
  return 0;
}

void MultiLine_Move_Lines(MultiLine_Editor& ed, int lines, int wrap_width,
                          Text_Measure measure) {
  Text_Edit_Clear_Selection(ed);
  const int n = Real_Lines(ed);
  const int line = MultiLine_Cursor_Line(ed);
  if ((lines < 0 && line == 0) || (lines > 0 && line >= n - 1)) return;
  int target = line + lines;
  if (target < 0) target = 0;
  if (target > n - 1) target = n - 1;
  const int old_width = measure(ed.text + ed.line_table[line], ed.cursor - ed.line_table[line]);
  const int start = ed.line_table[target];
  const int last = MultiLine_Line_Last(ed, target);
  // The first character whose left edge + 3 lies beyond the old column.
  int c = start;
  while (c < last) {
    if (measure(ed.text + start, c - start) + 3 > old_width) break;
    c = Text_Edit_Next(ed.text, c, ed.length);
  }
  ed.cursor = c;
  Text_Edit_Clear_Selection(ed);
  (void)wrap_width;
}

void MultiLine_Line_Home(MultiLine_Editor& ed) {
  ed.cursor = ed.line_table[MultiLine_Cursor_Line(ed)];
  Text_Edit_Clear_Selection(ed);
}

void MultiLine_Line_End(MultiLine_Editor& ed) {
  ed.cursor = MultiLine_Line_Last(ed, MultiLine_Cursor_Line(ed));
  Text_Edit_Clear_Selection(ed);
}

bool MultiLine_Keep_Cursor_Visible(MultiLine_Editor& ed) {
  const int line = MultiLine_Cursor_Line(ed);
  if (line < ed.first_line) {
    ed.first_line = line;
    return true;
  }
  if (line - ed.first_line > ed.visible_lines) {
    ed.first_line = line - ed.visible_lines;
    return true;
  }
  return false;
}

bool MultiLine_Key(MultiLine_Editor& ed, int key, int wrap_width, Text_Measure measure) {
  const int page = ed.visible_lines > 0 ? ed.visible_lines : 1;
  bool edited = false;
  switch (key) {
    case 328: MultiLine_Move_Lines(ed, -1, wrap_width, measure); break;
    case 336: MultiLine_Move_Lines(ed, 1, wrap_width, measure); break;
    case 329: MultiLine_Move_Lines(ed, -page, wrap_width, measure); break;
    case 337: MultiLine_Move_Lines(ed, page, wrap_width, measure); break;
    case 327: MultiLine_Line_Home(ed); break;
    case 335: MultiLine_Line_End(ed); break;
    case 13:
      Text_Edit_Insert_Key(ed, 13);
      edited = true;
      break;
    default:
      switch (Text_Edit_Key(ed, key)) {
        case Text_Edit_Result::Not_Taken: return false;  // Esc, Tab, function keys: ignored
        case Text_Edit_Result::Moved: break;
        case Text_Edit_Result::Changed: edited = true; break;
      }
  }
  if (edited) MultiLine_Lines(ed, wrap_width, measure);
  MultiLine_Keep_Cursor_Visible(ed);
  return edited;
}

}  // namespace kuvo
