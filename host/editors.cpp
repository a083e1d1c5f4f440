// The small editors: a number or text field edited in place with typed
// text and keys, in a box drawn over the field with a caret. The editing
// itself is the multi-line text's (host/text_edit.h); this file draws the
// box and takes the events.
#include "host/editors.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <string>
#include <vector>

#include "host/backend.h"
#include "host/env_internal.h"
#include "host/fonts.h"
#include "host/frame.h"
#include "host/messages.h"
#include "host/numformat.h"
#include "host/sheet_drawing.h"
#include "host/text_edit.h"
#include "host/velkwin.h"

namespace kuvo::host {
namespace {

struct Editor_State {
  int text_capacity = 0;  // Set_Short_Edit_Text_Scrollmode_ for the next text editor
  int last_edit_key = 0;  // the key that ended the last small editor
  bool number_typed = false;  // the last number editor took a typed number
  bool arrows_end = false;  // Set_Short_Edit_Arrow_Keys_End_: Up and Down end the editing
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

// A number field has no capacity of its own: its text may be as long as a
// user types it (the number is read from it afterwards).
constexpr int kNumber_Capacity = 1000;

// Characters before the byte offset of a text.
int Chars_Before(const kuvo::Text_Edit& ed, int byte) {
  int n = 0;
  for (int at = 0; at < byte; ++n) at = kuvo::Text_Edit_Next(ed.text, at, ed.length);
  return n;
}

// The byte offset of the character with that index (the end of the text
// beyond its last character).
int Byte_Of_Char(const kuvo::Text_Edit& ed, int chars) {
  int at = 0;
  for (int n = 0; n < chars && at < ed.length; ++n) at = kuvo::Text_Edit_Next(ed.text, at, ed.length);
  return at;
}

// The box of a field being edited: its place, its width, and the first
// character it shows (a text wider than the box scrolls sideways so that
// the caret stays in sight).
struct Edit_Box {
  int x = 0, y = 0, w = 0;
  int first = 0;
  // Characters the box shows, in the editors' font.
  int Room() const { return std::max(1, (w - 8) / std::max(1, _RFONT_WIDTH)); }
};

// The box, the text's shown part with the selection set off and the caret
// (a blue line between two characters, as in the multi-line text).
void Draw_Edit_Box(Edit_Box& b, const kuvo::Text_Edit& ed) {
  Pen_Keeper keep;
  Pop_RFont_(0x1000);
  const int cell = std::max(1, _RFONT_WIDTH);
  const int room = b.Room();
  const int total = Chars_Before(ed, ed.length);
  const int caret = Chars_Before(ed, ed.cursor);
  if (caret < b.first) b.first = caret;
  if (caret > b.first + room) b.first = caret - room;
  b.first = std::max(0, std::min(b.first, std::max(0, total - room)));
  if (caret < b.first) b.first = caret;
  pxFgc_(_WHITE_CI);
  pxRect_(b.x, b.y, b.x + b.w, b.y + 18);
  pxFgc_(_BLACK_CI);
  pxLine_(b.x, b.y, b.x + b.w, b.y);
  pxLine_(b.x, b.y + 18, b.x + b.w, b.y + 18);
  pxLine_(b.x, b.y, b.x, b.y + 18);
  pxLine_(b.x + b.w, b.y, b.x + b.w, b.y + 18);
  const int tx = b.x + 4;
  if (kuvo::Text_Edit_Has_Selection(ed)) {
    const int s1 = std::clamp(Chars_Before(ed, std::min(ed.selection_start, ed.selection_end)) - b.first, 0, room);
    const int s2 = std::clamp(Chars_Before(ed, std::max(ed.selection_start, ed.selection_end)) - b.first, 0, room);
    if (s2 > s1) {
      pxFgc_(Nearest_RGB_Color_(153, 180, 209));
      pxRect_(tx + s1 * cell, b.y + 3, tx + s2 * cell, b.y + 16);
    }
  }
  const int from = Byte_Of_Char(ed, b.first), to = Byte_Of_Char(ed, b.first + room);
  pxFgc_(_BLACK_CI);
  const std::string shown(ed.text + from, ed.text + to);
  pxText_(tx, b.y + 14, shown.c_str(), -1);
  // In the column before the character at the caret: the fonts leave
  // their cells' first column blank.
  const int cx = tx + (caret - b.first) * cell;
  pxFgc_(Nearest_RGB_Color_(0, 0, 255));
  pxLine_(cx, b.y + 3, cx, b.y + 16);
  Push_RFont_();
}

// Takes typed text and keys for a field whose box is drawn: 0 Enter or
// another event ended it, 1 Tab asks for the next field, -1 Esc cancelled.
// The text starts selected whole, the caret at its end.
int Edit_Line(kuvo::Text_Edit& ed, Edit_Box& box, const char* where) {
  kuvo::Text_Edit_Select_All(ed);
  Draw_Edit_Box(box, ed);
  auto refused = [&ed]() {
    if (ed.refusal.empty()) return;
    Message_Line("Fehler", ed.refusal);
    ed.refusal.clear();
  };
  for (;;) {
    Host_Event& e = Wait_Input(where);
    if (Handle_Frame_Event(e)) {
      Draw_Edit_Box(box, ed);
      continue;
    }
    if (e.kind == Event_Kind::Mouse_Move || e.kind == Event_Kind::Mouse_Up) {
      Apply_Mouse_Event(e);
      Pop_Input();
      continue;
    }
    if (e.kind == Event_Kind::Mouse_Down && e.a >= box.x && e.a <= box.x + box.w && e.b >= box.y &&
        e.b <= box.y + 18) {
      // A press into the box puts the caret between the two characters
      // nearest to it.
      const int mx = e.a;
      Apply_Mouse_Event(e);
      Pop_Input();
      const int cell = std::max(1, _RFONT_WIDTH);
      const int k = box.first + std::max(0, (mx - box.x - 4 + cell / 2) / cell);
      ed.cursor = Byte_Of_Char(ed, k);
      kuvo::Text_Edit_Clear_Selection(ed);
      Draw_Edit_Box(box, ed);
      continue;
    }
    if (e.kind == Event_Kind::Type) {
      const std::string typed = e.text.substr(static_cast<std::size_t>(e.b));
      Pop_Input();
      kuvo::Text_Edit_Insert(ed, typed.data(), static_cast<int>(typed.size()));
      refused();
      Draw_Edit_Box(box, ed);
      continue;
    }
    if (e.kind == Event_Kind::Key) {
      const int k = e.a;
      const bool arrows_end = Editor().arrows_end && (k == 328 || k == 336);
      if (k == 13 || k == 9 || k == 27 || arrows_end) {
        Pop_Input();
        Editor().last_edit_key = k;
        return k == 9 ? 1 : k == 27 ? -1 : 0;
      }
      Pop_Input();
      if (k == 327) kuvo::Text_Edit_Home(ed);
      else if (k == 335) kuvo::Text_Edit_End(ed);
      else kuvo::Text_Edit_Key(ed, k);  // Up, Down and function keys: not taken
      refused();
      Draw_Edit_Box(box, ed);
      continue;
    }
    return 0;  // any other event ends the editing and stays for the sheet
  }
}

}  // namespace

void Reset_Editors() { Editor() = Editor_State{}; }

}  // namespace kuvo::host

int Short_Edit_Float_(int x, int y, const char* format, double* value) {
  kuvo::host::Editor().number_typed = false;
  if (!value) return 0;
  const std::string shown = Field_Number_Text(format, *value);
  std::vector<char> work(static_cast<std::size_t>(std::max<int>(kuvo::Text_Field_Bytes(kuvo::host::kNumber_Capacity),
                                                                 static_cast<int>(shown.size()) + 1)),
                         '\0');
  std::memcpy(work.data(), shown.c_str(), shown.size());
  kuvo::Text_Edit ed;
  ed.text = work.data();
  ed.length = static_cast<int>(shown.size());
  ed.capacity = kuvo::host::kNumber_Capacity;
  kuvo::host::Edit_Box box;
  box.x = x;
  box.y = y;
  box.w = std::max(60, kuvo::host::Text_Width(shown) + 10);
  const int r = kuvo::host::Edit_Line(ed, box, "Short_Edit_Float_");
  if (r < 0) return 0;
  const std::string text(ed.text, static_cast<std::size_t>(ed.length));
  // Nothing typed: the value stays exactly as it is (its shown text may be
  // rounded to the field's format).
  if (text == shown) return r == 1 ? 1 : 0;
  double v = 0.0;
  if (Parse_Plain_Number(text, &v)) {
    *value = v;
    kuvo::host::Editor().number_typed = true;
  } else {
    // Not a plain finite number: the value stays, and the user is told.
    const std::string cut = kuvo::host::Cut_Utf8(text, 40) + (text.size() > 40 ? "…" : "");
    const std::string line = text.find_first_not_of(" \t") == std::string::npos
                                 ? std::string("Kein Wert eingegeben; der bisherige Wert bleibt.")
                                 : "»" + cut + "« ist keine gültige Zahl; der bisherige Wert bleibt.";
    kuvo::host::Message_Line("Fehler", line);
  }
  return r == 1 ? 1 : 0;
}

int Short_Edit_Text_(int x, int y, char* buffer, int visible_length, int flag) {
  (void)flag;
  auto& h = kuvo::host::Editor();
  const int capacity = h.text_capacity > 0 ? h.text_capacity : visible_length;
  h.text_capacity = 0;
  if (!buffer || capacity <= 0) return 0;
  // The blanks that fill a field to its room (Text_Field_Buffer) are not
  // part of the text: the caret at the end stands after its last character.
  std::string before = buffer;
  before.erase(before.find_last_not_of(' ') + 1);
  std::vector<char> work(std::max<std::size_t>(kuvo::Text_Field_Bytes(capacity), before.size() + 1), '\0');
  std::memcpy(work.data(), before.data(), before.size());
  kuvo::Text_Edit ed;
  ed.text = work.data();
  ed.length = static_cast<int>(before.size());
  ed.capacity = capacity;
  kuvo::host::Edit_Box box;
  box.x = x;
  box.y = y;
  box.w = std::max(60, visible_length * _RFONT_WIDTH + 10);
  const int r = kuvo::host::Edit_Line(ed, box, "Short_Edit_Text_");
  const std::string text(ed.text, static_cast<std::size_t>(ed.length));
  if (r < 0 || text == before) return r == 1 ? 1 : 0;
  // A text the field cannot hold whole is refused, never cut (a text of a
  // file longer than the field, shortened but not enough).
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

void Set_Short_Edit_Arrow_Keys_End_(int on) { kuvo::host::Editor().arrows_end = on != 0; }

int Get_Last_Edit_Key_() { return kuvo::host::Editor().last_edit_key; }

int Short_Edit_Float_Typed_() { return kuvo::host::Editor().number_typed ? 1 : 0; }

void Clear_Last_Edit_Key_() { kuvo::host::Editor().last_edit_key = 0; }
