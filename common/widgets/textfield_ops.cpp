// Multi-line text field: the text operations of the editor (line breaking,
// cursor movement, insertion, deletion, selection, clipboard). Drawing and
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

// Length of the UTF-8 character that starts with byte c.
int Char_Len(unsigned char c) {
  if (c < 0x80) return 1;
  if ((c & 0xE0) == 0xC0) return 2;
  if ((c & 0xF0) == 0xE0) return 3;
  if ((c & 0xF8) == 0xF0) return 4;
  return 1;
}

int Next_Boundary(const char* text, int pos, int limit) {
  int n = Char_Len(static_cast<unsigned char>(text[pos]));
  for (int k = 1; k < n; ++k) {
    if (pos + k >= limit || (static_cast<unsigned char>(text[pos + k]) & 0xC0) != 0x80)
      return pos + k;
  }
  return pos + n;
}

int Prev_Boundary(const char* text, int pos) {
  if (pos <= 0) return 0;
  --pos;
  while (pos > 0 && (static_cast<unsigned char>(text[pos]) & 0xC0) == 0x80) --pos;
  return pos;
}

// Offset of the closing line feed (where the cursor may stand last).
int Closing(const MultiLine_Editor& ed) {
  if (ed.length > 0 && ed.text[ed.length - 1] == '\n') return ed.length - 1;
  return ed.length;
}

void Clear_Selection(MultiLine_Editor& ed) { ed.selection_start = ed.selection_end = ed.cursor; }

bool Has_Selection(const MultiLine_Editor& ed) { return ed.selection_start != ed.selection_end; }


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
  if (end >= ed.length && Closing(ed) == ed.length) return ed.length;
  // A line ended by a line feed stops before it; a wrapped line before its
  // last character (the position behind it is the next line's start).
  const int last = Prev_Boundary(ed.text, end);
  return last > Closing(ed) ? Closing(ed) : last;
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
    const int next = Next_Boundary(text, n, length);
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
    const int next = Next_Boundary(text, q, q + 4);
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
  if (q == start) q = Next_Boundary(text, start, start + 4);  // at least one character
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

void MultiLine_Delete_Selection(MultiLine_Editor& ed) {
  if (!Has_Selection(ed)) return;
  int a = ed.selection_start, b = ed.selection_end;
  if (a > b) std::swap(a, b);
  std::memmove(ed.text + a, ed.text + b, ed.length - b);
  std::memset(ed.text + ed.length - (b - a), 0, b - a);
  ed.length -= b - a;
  ed.cursor = a;
  Clear_Selection(ed);
}

bool MultiLine_Insert(MultiLine_Editor& ed, const char* bytes, int n) {
  if (n <= 0) return true;
  // The text as it would be, held to the capacity before anything changes.
  const std::string piece = Text_Field_Text(std::string(bytes, n));
  n = static_cast<int>(piece.size());
  int a = ed.selection_start, b = ed.selection_end;
  if (a > b) std::swap(a, b);
  if (a == b) a = b = ed.cursor;
  const std::string after = std::string(ed.text, a) + piece + std::string(ed.text + b, ed.length - b);
  // The characters typed are checked, not the whole text: a comment of an
  // older file that holds a sign no longer taken can still be edited.
  ed.refusal = Text_Character_Refusal(piece);
  if (ed.refusal.empty()) ed.refusal = Text_Length_Refusal(after, ed.capacity);
  if (!ed.refusal.empty()) return false;
  MultiLine_Delete_Selection(ed);
  std::memmove(ed.text + ed.cursor + n, ed.text + ed.cursor, ed.length - ed.cursor);
  std::memcpy(ed.text + ed.cursor, piece.data(), n);
  ed.cursor += n;
  ed.length += n;
  ed.text[ed.length] = '\0';
  Clear_Selection(ed);
  return true;
}

bool MultiLine_Insert_Key(MultiLine_Editor& ed, int key) {
  if (key == 13) return MultiLine_Insert(ed, "\n", 1);
  if (key < 32) return false;
  // Key codes are Unicode code points.
  std::string utf8;
  Utf8_Append(utf8, static_cast<char32_t>(key));
  return MultiLine_Insert(ed, utf8.data(), static_cast<int>(utf8.size()));
}

void MultiLine_Backspace(MultiLine_Editor& ed) {
  if (Has_Selection(ed)) {
    MultiLine_Delete_Selection(ed);
    return;
  }
  if (ed.cursor <= 0) return;
  ed.selection_start = Prev_Boundary(ed.text, ed.cursor);
  ed.selection_end = ed.cursor;
  MultiLine_Delete_Selection(ed);
}

void MultiLine_Delete(MultiLine_Editor& ed) {
  if (Has_Selection(ed)) {
    MultiLine_Delete_Selection(ed);
    return;
  }
  if (ed.cursor >= Closing(ed)) return;  // never the closing line feed
  ed.selection_start = ed.cursor;
  ed.selection_end = Next_Boundary(ed.text, ed.cursor, ed.length);
  MultiLine_Delete_Selection(ed);
}

void MultiLine_Select_All(MultiLine_Editor& ed) {
  ed.selection_start = 0;
  ed.selection_end = Closing(ed);
  ed.cursor = ed.selection_end;
}

std::string MultiLine_Selected_Text(const MultiLine_Editor& ed) {
  int a = ed.selection_start, b = ed.selection_end;
  if (a > b) std::swap(a, b);
  return std::string(ed.text + a, ed.text + b);
}

void MultiLine_Copy(MultiLine_Editor& ed) {
  if (!Has_Selection(ed)) return;
  JZTSetClipboardText_(MultiLine_Selected_Text(ed).c_str());
}

void MultiLine_Cut(MultiLine_Editor& ed) {
  if (!Has_Selection(ed)) return;
  MultiLine_Copy(ed);
  MultiLine_Delete_Selection(ed);
}

void MultiLine_Paste(MultiLine_Editor& ed) {
  std::unique_ptr<char[]> clip(new (std::nothrow) char[5001]);
  if (!clip) return;
  const int n = JZTGetClipboardText_(clip.get(), 5001);
  std::string text(clip.get(), n > 0 ? n : 0);
  for (char& c : text)
    if (c == '\r') c = '\n';
  if (text.empty()) {
    MultiLine_Delete_Selection(ed);
    return;
  }
  MultiLine_Insert(ed, text.data(), static_cast<int>(text.size()));
}

void MultiLine_Move_Char(MultiLine_Editor& ed, int direction) {
  if (direction < 0) {
    ed.cursor = Prev_Boundary(ed.text, ed.cursor);
  } else if (ed.cursor < Closing(ed)) {
    ed.cursor = Next_Boundary(ed.text, ed.cursor, ed.length);
  }
  Clear_Selection(ed);
}

void MultiLine_Move_Lines(MultiLine_Editor& ed, int lines, int wrap_width,
                          Text_Measure measure) {
  Clear_Selection(ed);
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
    c = Next_Boundary(ed.text, c, ed.length);
  }
  ed.cursor = c;
  Clear_Selection(ed);
  (void)wrap_width;
}

void MultiLine_Line_Home(MultiLine_Editor& ed) {
  ed.cursor = ed.line_table[MultiLine_Cursor_Line(ed)];
  Clear_Selection(ed);
}

void MultiLine_Line_End(MultiLine_Editor& ed) {
  ed.cursor = MultiLine_Line_Last(ed, MultiLine_Cursor_Line(ed));
  Clear_Selection(ed);
}

void MultiLine_Text_Home(MultiLine_Editor& ed) {
  ed.cursor = 0;
  Clear_Selection(ed);
}

void MultiLine_Text_End(MultiLine_Editor& ed) {
  ed.cursor = Closing(ed);
  Clear_Selection(ed);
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
  bool edited = true;
  switch (key) {
    case 3: MultiLine_Copy(ed); return false;
    case 22: MultiLine_Paste(ed); break;
    case 24: MultiLine_Cut(ed); break;
    case 1: MultiLine_Select_All(ed); edited = false; break;
    case 331: MultiLine_Move_Char(ed, -1); edited = false; break;
    case 333: MultiLine_Move_Char(ed, 1); edited = false; break;
    case 328: MultiLine_Move_Lines(ed, -1, wrap_width, measure); edited = false; break;
    case 336: MultiLine_Move_Lines(ed, 1, wrap_width, measure); edited = false; break;
    case 329: MultiLine_Move_Lines(ed, -page, wrap_width, measure); edited = false; break;
    case 337: MultiLine_Move_Lines(ed, page, wrap_width, measure); edited = false; break;
    case 327: MultiLine_Line_Home(ed); edited = false; break;
    case 335: MultiLine_Line_End(ed); edited = false; break;
    case 375: MultiLine_Text_Home(ed); edited = false; break;
    case 373: MultiLine_Text_End(ed); edited = false; break;
    case 339: MultiLine_Delete(ed); break;
    case 8: MultiLine_Backspace(ed); break;
    default:
      // Every character the keyboard hands over is inserted or refused with
      // the message of the one-line fields (Text_Field_Refusal), never
      // dropped; key codes 256 to 511 are the cursor and function keys.
      if (key == 13 || (key >= 32 && key < 0x110000 && !(key >= 256 && key < 512))) {
        MultiLine_Insert_Key(ed, key);
        break;
      }
      return false;  // Esc, Tab, function keys: ignored
  }
  if (edited) MultiLine_Lines(ed, wrap_width, measure);
  MultiLine_Keep_Cursor_Visible(ed);
  return edited;
}

}  // namespace kuvo
