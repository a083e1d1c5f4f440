// The small editors: a number or text field edited in place with typed
// text and keys, in a box drawn over the field.
#include "host/editors.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "host/backend.h"
#include "host/cp850_table.h"
#include "host/env_internal.h"
#include "host/font_symbols.h"
#include "host/fonts.h"
#include "host/frame.h"
#include "host/messages.h"
#include "host/numformat.h"
#include "host/sheet_drawing.h"
#include "host/velkwin.h"

namespace kuvo::host {
namespace {

struct Editor_State {
  int text_capacity = 0;  // Set_Short_Edit_Text_Scrollmode_ for the next text editor
  int last_edit_key = 0;  // the key that ended the last small editor
  bool number_typed = false;  // the last number editor took a typed number
};

Editor_State& Editor() {
  // Process state: one editor at a time.
  static Editor_State state;
  return state;
}

// At most max_bytes of s, without cutting a UTF-8 sequence.
std::string Cut_Utf8(const std::string& s, std::size_t max_bytes) {
  return s.substr(0, Utf8_Prefix(s, max_bytes));
}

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
  for (const char16_t u : kuvo::kCp850_Upper)
    if (u == cp) return true;
  return false;
}

void Pop_Last_Char(std::string& s) {
  while (!s.empty()) {
    unsigned char c = static_cast<unsigned char>(s.back());
    s.pop_back();
    if ((c & 0xC0) != 0x80) break;
  }
}

// Takes typed text and keys for a field: 0 Enter or another event ended
// it, 1 Tab asks for the next field, -1 Esc cancelled.
int Edit_Line(std::string& text, const char* where) {
  bool replaced = false;
  for (;;) {
    Host_Event& e = Wait_Input(where);
    if (Handle_Frame_Event(e)) continue;
    if (e.kind == Event_Kind::Mouse_Move || e.kind == Event_Kind::Mouse_Up) {
      Apply_Mouse_Event(e);
      Pop_Input();
      continue;
    }
    if (e.kind == Event_Kind::Type) {
      if (!replaced) text.clear();
      replaced = true;
      text += e.text.substr(static_cast<std::size_t>(e.b));
      Pop_Input();
      continue;
    }
    if (e.kind == Event_Kind::Key) {
      const int k = e.a;
      Pop_Input();
      if (k == 13 || k == 9 || k == 27 || k == 328 || k == 336) Editor().last_edit_key = k;
      if (k == 13) return 0;
      if (k == 9) return 1;
      if (k == 27) return -1;
      // Up and down end the editing like Enter; the caller may go on in the
      // row above or below (input grids).
      if (k == 328 || k == 336) return 0;
      if (k == 8) {
        Pop_Last_Char(text);
        replaced = true;
      } else if (k >= 32 && k < 0x110000 && !(k >= 256 && k < 512)) {
        if (!replaced) text.clear();
        replaced = true;
        text += Utf8(static_cast<char32_t>(k));
      }
      continue;
    }
    return 0;  // any other event ends the editing and stays for the sheet
  }
}

void Edit_Box(int x, int y, int w, const std::string& text) {
  Pen_Keeper keep;
  pxFgc_(_WHITE_CI);
  pxRect_(x, y, x + w, y + 18);
  pxFgc_(_BLACK_CI);
  pxLine_(x, y, x + w, y);
  pxLine_(x, y + 18, x + w, y + 18);
  pxLine_(x, y, x, y + 18);
  pxLine_(x + w, y, x + w, y + 18);
  Pop_RFont_(0x1000);
  pxText_(x + 4, y + 14, text.c_str(), -1);
  Push_RFont_();
}

}  // namespace

void Reset_Editors() { Editor() = Editor_State{}; }

}  // namespace kuvo::host

int Short_Edit_Float_(int x, int y, const char* format, double* value) {
  kuvo::host::Editor().number_typed = false;
  if (!value) return 0;
  const std::string shown = Field_Number_Text(format, *value);
  std::string text = shown;
  kuvo::host::Edit_Box(x, y, std::max(60, kuvo::host::Text_Width(text) + 10), text);
  const int r = kuvo::host::Edit_Line(text, "Short_Edit_Float_");
  if (r < 0) return 0;
  // Nothing typed: the value stays exactly as it is (its shown text may be
  // rounded to the field's format).
  if (text == shown) return r == 1 ? 1 : 0;
  double v = 0.0;
  if (Parse_Plain_Number(text, &v)) {
    *value = v;
    kuvo::host::Editor().number_typed = true;
  } else {
    // Not a plain finite number: the value stays, and the user is told.
    const std::string shown = kuvo::host::Cut_Utf8(text, 40) + (text.size() > 40 ? "…" : "");
    const std::string line = text.find_first_not_of(" \t") == std::string::npos
                                 ? std::string("Kein Wert eingegeben; der bisherige Wert bleibt.")
                                 : "»" + shown + "« ist keine gültige Zahl; der bisherige Wert bleibt.";
    kuvo::host::Message_Line("Fehler", line);
  }
  return r == 1 ? 1 : 0;
}

std::string kuvo::Text_Field_Text(const std::string& typed) {
  std::string out;
  for (std::size_t pos = 0; pos < typed.size();) {
    const std::size_t at = pos;
    const char32_t cp = host::Next_Code_Point(typed, pos);
    std::string piece = typed.substr(at, pos - at);
    if (!host::In_Cp850(cp)) {
      for (const Font_Symbol& s : Font_Symbols()) {
        if (s.symbol != cp || s.after != 0) continue;
        piece = host::Utf8(kCp850_Upper[s.byte - 0x80]);
        break;
      }
    }
    out += piece;
  }
  return out;
}

int kuvo::Text_Characters(const std::string& utf8) {
  int n = 0;
  for (std::size_t pos = 0; pos < utf8.size(); ++n) host::Next_Code_Point(utf8, pos);
  return n;
}

std::string kuvo::Text_Character_Refusal(const std::string& utf8) {
  for (std::size_t pos = 0; pos < utf8.size();) {
    const std::size_t at = pos;
    const char32_t cp = host::Next_Code_Point(utf8, pos);
    if (cp == U'\u256C')
      return "Das Zeichen »╬« kann nicht eingegeben werden (es ist das Steuerzeichen der Druckliste); der "
             "bisherige Text bleibt.";
    if (host::In_Cp850(cp)) continue;
    // A byte that begins no character is shown as "?".
    const bool whole = pos - at > 1 || static_cast<unsigned char>(utf8[at]) < 0x80;
    return "Das Zeichen »" + (whole ? utf8.substr(at, pos - at) : std::string("?")) +
           "« kann nicht gespeichert werden (die Dateien kennen nur die Zeichen der Codepage 850); der "
           "bisherige Text bleibt.";
  }
  return {};
}

std::string kuvo::Text_Field_Refusal(const std::string& utf8, int capacity) {
  if (std::string why = Text_Character_Refusal(utf8); !why.empty()) return why;
  return Text_Length_Refusal(utf8, capacity);
}

std::string kuvo::Text_Length_Refusal(const std::string& utf8, int capacity) {
  const int n = Text_Characters(utf8);
  if (n <= capacity) return {};
  return "Der Text ist zu lang: höchstens " + std::to_string(capacity) + " Zeichen (eingegeben " +
         std::to_string(n) + "); der bisherige Text bleibt.";
}

int Short_Edit_Text_(int x, int y, char* buffer, int visible_length, int flag) {
  (void)flag;
  auto& h = kuvo::host::Editor();
  const int capacity = h.text_capacity > 0 ? h.text_capacity : visible_length;
  h.text_capacity = 0;
  if (!buffer || capacity <= 0) return 0;
  const std::string before = buffer;
  std::string text = before;
  kuvo::host::Edit_Box(x, y, std::max(60, visible_length * _RFONT_WIDTH + 10), text);
  const int r = kuvo::host::Edit_Line(text, "Short_Edit_Text_");
  if (r < 0 || text == before) return r == 1 ? 1 : 0;
  // A text the field cannot hold whole is refused, never cut.
  text = kuvo::Text_Field_Text(text);
  const std::string refusal = kuvo::Text_Field_Refusal(text, capacity);
  if (refusal.empty())
    std::memcpy(buffer, text.c_str(), text.size() + 1);
  else
    kuvo::host::Message_Line("Fehler", refusal);
  return r == 1 ? 1 : 0;
}

void Set_Short_Edit_Text_Scrollmode_(int capacity) {
  kuvo::host::Editor().text_capacity = capacity;
}

int Get_Last_Edit_Key_() { return kuvo::host::Editor().last_edit_key; }

int Short_Edit_Float_Typed_() { return kuvo::host::Editor().number_typed ? 1 : 0; }

void Clear_Last_Edit_Key_() { kuvo::host::Editor().last_edit_key = 0; }
