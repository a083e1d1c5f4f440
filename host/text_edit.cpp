// A text edited in place with a caret, shared by the one-line fields and
// the multi-line text; and the limits of a typed text (host/text_limits.h):
// the characters the files keep and the length a field holds.
#include "host/text_edit.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <utility>

#include "host/cp850_table.h"
#include "host/env.h"
#include "host/font_symbols.h"
#include "host/fonts.h"
#include "host/text_limits.h"

namespace kuvo {
namespace {

std::string Utf8(char32_t cp) {
  std::string u;
  if (cp < 0x80) {
    u += static_cast<char>(cp);
  } else if (cp < 0x800) {
    u += static_cast<char>(0xC0 | cp >> 6);
    u += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    u += static_cast<char>(0xE0 | cp >> 12);
    u += static_cast<char>(0x80 | (cp >> 6 & 0x3F));
    u += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    u += static_cast<char>(0xF0 | cp >> 18);
    u += static_cast<char>(0x80 | (cp >> 12 & 0x3F));
    u += static_cast<char>(0x80 | (cp >> 6 & 0x3F));
    u += static_cast<char>(0x80 | (cp & 0x3F));
  }
  return u;
}

bool In_Cp850(char32_t cp) {
  if (cp < 0x80) return true;
  for (const char16_t u : kCp850_Upper)
    if (u == cp) return true;
  return false;
}

// Length of the UTF-8 character that starts with byte c.
int Char_Len(unsigned char c) {
  if (c < 0x80) return 1;
  if ((c & 0xE0) == 0xC0) return 2;
  if ((c & 0xF0) == 0xE0) return 3;
  if ((c & 0xF8) == 0xF0) return 4;
  return 1;
}

}  // namespace

// ---- The limits of a typed text ------------------------------------------

std::string Text_Field_Text(const std::string& typed) {
  std::string out;
  for (std::size_t pos = 0; pos < typed.size();) {
    const std::size_t at = pos;
    const char32_t cp = host::Next_Code_Point(typed, pos);
    std::string piece = typed.substr(at, pos - at);
    if (!In_Cp850(cp)) {
      for (const Font_Symbol& s : Font_Symbols()) {
        if (s.symbol != cp || s.after != 0) continue;
        piece = Utf8(kCp850_Upper[s.byte - 0x80]);
        break;
      }
    }
    out += piece;
  }
  return out;
}

int Text_Characters(const std::string& utf8) {
  int n = 0;
  for (std::size_t pos = 0; pos < utf8.size(); ++n) host::Next_Code_Point(utf8, pos);
  return n;
}

std::vector<std::string> Words_In_Lines(const std::string& text, std::size_t width) {
  std::vector<std::string> lines;
  std::string line;
  std::size_t count = 0;  // characters (UTF-8 sequences) in `line`
  std::size_t at = 0;
  while (at <= text.size()) {
    const std::size_t end = std::min(text.find(' ', at), text.size());
    const std::string word = text.substr(at, end - at);
    const auto n = static_cast<std::size_t>(Text_Characters(word));
    if (!line.empty() && count + 1 + n > width) {
      lines.push_back(line);
      line.clear();
      count = 0;
    }
    if (!line.empty()) {
      line += ' ';
      ++count;
    }
    line += word;
    count += n;
    at = end + 1;
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

std::string Text_Character_Refusal(const std::string& utf8) {
  for (std::size_t pos = 0; pos < utf8.size();) {
    const std::size_t at = pos;
    const char32_t cp = host::Next_Code_Point(utf8, pos);
    if (cp == U'\u256C')
      return "Das Zeichen »╬« kann nicht eingegeben werden (es ist das Steuerzeichen der Druckliste); der "
             "bisherige Text bleibt.";
    if (In_Cp850(cp)) continue;
    // A byte that begins no character is shown as "?".
    const bool whole = pos - at > 1 || static_cast<unsigned char>(utf8[at]) < 0x80;
    return "Das Zeichen »" + (whole ? utf8.substr(at, pos - at) : std::string("?")) +
           "« kann nicht gespeichert werden (die Dateien kennen nur die Zeichen der Codepage 850); der "
           "bisherige Text bleibt.";
  }
  return {};
}

std::string Text_Field_Refusal(const std::string& utf8, int capacity) {
  if (std::string why = Text_Character_Refusal(utf8); !why.empty()) return why;
  return Text_Length_Refusal(utf8, capacity);
}

std::string Text_Length_Refusal(const std::string& utf8, int capacity) {
  const int n = Text_Characters(utf8);
  if (n <= capacity) return {};
  return "Der Text ist zu lang: höchstens " + std::to_string(capacity) + " Zeichen (eingegeben " +
         std::to_string(n) + "); der bisherige Text bleibt.";
}

// ---- Editing with a caret -------------------------------------------------

int Text_Edit_Next(const char* text, int pos, int limit) {
  const int n = Char_Len(static_cast<unsigned char>(text[pos]));
  for (int k = 1; k < n; ++k) {
    if (pos + k >= limit || (static_cast<unsigned char>(text[pos + k]) & 0xC0) != 0x80) return pos + k;
  }
  return pos + n;
}

int Text_Edit_Prev(const char* text, int pos) {
  if (pos <= 0) return 0;
  --pos;
  while (pos > 0 && (static_cast<unsigned char>(text[pos]) & 0xC0) == 0x80) --pos;
  return pos;
}

int Text_Edit_Last(const Text_Edit& ed) {
  if (ed.length > 0 && ed.text[ed.length - 1] == '\n') return ed.length - 1;
  return ed.length;
}

bool Text_Edit_Has_Selection(const Text_Edit& ed) { return ed.selection_start != ed.selection_end; }

void Text_Edit_Clear_Selection(Text_Edit& ed) { ed.selection_start = ed.selection_end = ed.cursor; }

void Text_Edit_Delete_Selection(Text_Edit& ed) {
  if (!Text_Edit_Has_Selection(ed)) return;
  int a = ed.selection_start, b = ed.selection_end;
  if (a > b) std::swap(a, b);
  std::memmove(ed.text + a, ed.text + b, ed.length - b);
  std::memset(ed.text + ed.length - (b - a), 0, b - a);
  ed.length -= b - a;
  ed.cursor = a;
  Text_Edit_Clear_Selection(ed);
}

bool Text_Edit_Insert(Text_Edit& ed, const char* bytes, int n) {
  if (n <= 0) return true;
  // The text as it would be, held to the capacity before anything changes.
  const std::string piece = Text_Field_Text(std::string(bytes, n));
  n = static_cast<int>(piece.size());
  int a = ed.selection_start, b = ed.selection_end;
  if (a > b) std::swap(a, b);
  if (a == b) a = b = ed.cursor;
  const std::string after = std::string(ed.text, a) + piece + std::string(ed.text + b, ed.length - b);
  // The characters typed are checked, not the whole text: a text of an
  // older file that holds a sign no longer taken can still be edited.
  ed.refusal = Text_Character_Refusal(piece);
  if (ed.refusal.empty()) ed.refusal = Text_Length_Refusal(after, ed.capacity);
  if (!ed.refusal.empty()) return false;
  Text_Edit_Delete_Selection(ed);
  std::memmove(ed.text + ed.cursor + n, ed.text + ed.cursor, ed.length - ed.cursor);
  std::memcpy(ed.text + ed.cursor, piece.data(), n);
  ed.cursor += n;
  ed.length += n;
  ed.text[ed.length] = '\0';
  Text_Edit_Clear_Selection(ed);
  return true;
}

bool Is_Text_Character_Key(int key) { return key >= 32 && key < 0x110000 && !(key >= 256 && key < 512); }

bool Text_Edit_Insert_Key(Text_Edit& ed, int key) {
  if (key == 13) return Text_Edit_Insert(ed, "\n", 1);
  if (key < 32) return false;
  // Key codes are Unicode code points.
  const std::string utf8 = Utf8(static_cast<char32_t>(key));
  return Text_Edit_Insert(ed, utf8.data(), static_cast<int>(utf8.size()));
}

void Text_Edit_Backspace(Text_Edit& ed) {
  if (Text_Edit_Has_Selection(ed)) {
    Text_Edit_Delete_Selection(ed);
    return;
  }
  if (ed.cursor <= 0) return;
  ed.selection_start = Text_Edit_Prev(ed.text, ed.cursor);
  ed.selection_end = ed.cursor;
  Text_Edit_Delete_Selection(ed);
}

void Text_Edit_Delete(Text_Edit& ed) {
  if (Text_Edit_Has_Selection(ed)) {
    Text_Edit_Delete_Selection(ed);
    return;
  }
  if (ed.cursor >= Text_Edit_Last(ed)) return;  // never the closing line feed
  ed.selection_start = ed.cursor;
  ed.selection_end = Text_Edit_Next(ed.text, ed.cursor, ed.length);
  Text_Edit_Delete_Selection(ed);
}

void Text_Edit_Select_All(Text_Edit& ed) {
  ed.selection_start = 0;
  ed.selection_end = Text_Edit_Last(ed);
  ed.cursor = ed.selection_end;
}

std::string Text_Edit_Selected(const Text_Edit& ed) {
  int a = ed.selection_start, b = ed.selection_end;
  if (a > b) std::swap(a, b);
  return std::string(ed.text + a, ed.text + b);
}

void Text_Edit_Copy(const Text_Edit& ed) {
  if (!Text_Edit_Has_Selection(ed)) return;
  JZTSetClipboardText_(Text_Edit_Selected(ed).c_str());
}

void Text_Edit_Cut(Text_Edit& ed) {
  if (!Text_Edit_Has_Selection(ed)) return;
  Text_Edit_Copy(ed);
  Text_Edit_Delete_Selection(ed);
}

void Text_Edit_Paste(Text_Edit& ed) {
  std::unique_ptr<char[]> clip(new (std::nothrow) char[5001]);
  if (!clip) return;
  const int n = JZTGetClipboardText_(clip.get(), 5001);
  std::string text(clip.get(), n > 0 ? n : 0);
  for (char& c : text)
    if (c == '\r') c = '\n';
  if (text.empty()) {
    Text_Edit_Delete_Selection(ed);
    return;
  }
  Text_Edit_Insert(ed, text.data(), static_cast<int>(text.size()));
}

void Text_Edit_Move_Char(Text_Edit& ed, int direction) {
  if (direction < 0) {
    ed.cursor = Text_Edit_Prev(ed.text, ed.cursor);
  } else if (ed.cursor < Text_Edit_Last(ed)) {
    ed.cursor = Text_Edit_Next(ed.text, ed.cursor, ed.length);
  }
  Text_Edit_Clear_Selection(ed);
}

void Text_Edit_Home(Text_Edit& ed) {
  ed.cursor = 0;
  Text_Edit_Clear_Selection(ed);
}

void Text_Edit_End(Text_Edit& ed) {
  ed.cursor = Text_Edit_Last(ed);
  Text_Edit_Clear_Selection(ed);
}

Text_Edit_Result Text_Edit_Key(Text_Edit& ed, int key) {
  using R = Text_Edit_Result;
  switch (key) {
    case 3: Text_Edit_Copy(ed); return R::Moved;
    case 22: Text_Edit_Paste(ed); return R::Changed;
    case 24: Text_Edit_Cut(ed); return R::Changed;
    case 1: Text_Edit_Select_All(ed); return R::Moved;
    case 331: Text_Edit_Move_Char(ed, -1); return R::Moved;
    case 333: Text_Edit_Move_Char(ed, 1); return R::Moved;
    case 375: Text_Edit_Home(ed); return R::Moved;
    case 373: Text_Edit_End(ed); return R::Moved;
    case 339: Text_Edit_Delete(ed); return R::Changed;
    case 8: Text_Edit_Backspace(ed); return R::Changed;
    default:
      // Every character the keyboard hands over is inserted or refused
      // with its reason, never dropped.
      if (!Is_Text_Character_Key(key)) return R::Not_Taken;
      Text_Edit_Insert_Key(ed, key);
      return R::Changed;
  }
}

}  // namespace kuvo
