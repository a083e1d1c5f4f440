// Multi-line text field: adding, layout, drawing and the in-place editor.

#include "host/input_peek.h"
#include "common/widgets/textfield.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "common/usermsg.h"
#include "common/widgets/viewarea_marks.h"
#include "host/velkwin.h"

namespace kuvo {

namespace {

// These three bits are tested in the answer of GetJZTMessage_, and all three are contained in the
// mask 0x1400a that the editor's loop passes to it.
constexpr int kMsgRight = 0x8;
constexpr int kMsgWheel = 0x4000;
constexpr int kMsgKey = 0x10000;

struct Field_Colours {
  bool ready = false;
  int caret = 0;      // RGB 0, 0, 255
  int selection = 0;  // RGB 153, 180, 209
  int fill_gauge = 0; // RGB 255, 140, 140
  int scroll_gauge = 0;  // RGB 88, 199, 143
  int black = 0, grey = 0;
};

const Field_Colours& Colours() {
  // Process state: the colours are taken once from the host's one palette.
  static Field_Colours c;
  // Only the first call asks the host for the colours, so the palette has to be in place before
  // any field is drawn.
  if (!c.ready) {
    c.ready = true;
    c.caret = Nearest_RGB_Color_(0, 0, 255);
    c.selection = Nearest_RGB_Color_(153, 180, 209);
    c.fill_gauge = Nearest_RGB_Color_(255, 140, 140);
    c.scroll_gauge = Nearest_RGB_Color_(88, 199, 143);
    c.black = Nearest_RGB_Color_(0, 0, 0);
    c.grey = Nearest_RGB_Color_(190, 190, 190);
  }
  return c;
}

int Measure(const char* text, int length) { return pxQTxX_(text, length); }

// Must stay equal to the wrap width in Layout_MultiLine_Text: MultiLine_Key rebuilds the line
// table with this one, and cursor lines would differ from the drawn lines otherwise. A field from
// x 100 to 400 wraps at 280 pixels.
int Wrap_Width(const MultiLine_Editor& ed) { return ed.x2 - ed.x1 - 20; }

// Halves go up, also below zero: 2.5 gives 3 and -2.5 gives -2.
int Round(double v) { return static_cast<int>(std::floor(v + 0.5)); }

// Sets the viewport to the intersection of the current one with the
// rectangle; answers the old one through the four variables.
void Intersect_Viewport(int x1, int y1, int x2, int y2, int* o) {
  pxQVwp_(&o[0], &o[1], &o[2], &o[3]);
  pxView_(std::max(o[0], x1), std::max(o[1], y1), std::min(o[2], x2), std::min(o[3], y2));
}

// The buffer belongs to the caller and may have changed since the last call, so the length is
// counted anew and cursor and selection are pulled back to it before anything indexes the text.
void Sync(MultiLine_Editor& ed, View_Area_Item& it) {
  ed.text = it.buffer;
  ed.item = &it;
  ed.length = static_cast<int>(std::strlen(it.buffer));
  if (ed.cursor > ed.length) ed.cursor = ed.length;
  ed.selection_start = std::min(ed.selection_start, ed.length);
  ed.selection_end = std::min(ed.selection_end, ed.length);
  ed.fill_colour = it.extra;
  ed.text_colour = it.colour;
}

int Baseline(const MultiLine_Editor& ed, int line) {
  return ed.y1 + 16 + (line - ed.first_line) * kMultiLineLineHeight;
}

// Erasing paints the fill colour over the place computed from the present cursor and first line,
// so it has to happen before either of them changes.
void Draw_Caret(MultiLine_Editor& ed, bool erase) {
  const int line = MultiLine_Cursor_Line(ed);
  // The line first_line + visible_lines is still on screen, because the layout draws one line more
  // than visible_lines says.
  if (line < ed.first_line || line > ed.first_line + ed.visible_lines) {
    ed.caret_x = 0;
    return;
  }
  const int start = ed.line_table[line];
  int x = ed.x1 + 7;
  if (ed.cursor > start) x += Measure(ed.text + start, ed.cursor - start) + 2;
  const int y = Baseline(ed, line);
  pxFgc_(erase ? ed.fill_colour : Colours().caret);
  pxLine_(x, y - 10, x, y + 4);
  pxFlsh_();
  ed.caret_x = erase ? 0 : x;
  ed.caret_y = y;
}

void Draw_Gauges(const MultiLine_Editor& ed) {
  const Field_Colours& c = Colours();
  // The gauge along the bottom edge shows characters used, not bytes. With x2 - x1 = 207 and 50 of
  // 200 characters used, it is 200 * 50 / 200 = 50 pixels long. A capacity of 0 is left out
  // because it is the divisor.
  if (ed.capacity > 0) {
    pxFgc_(ed.fill_colour);
    pxRect_(ed.x1 + 2, ed.y2 - 3, ed.x2 - 5, ed.y2 - 2);
    pxFgc_(c.fill_gauge);
    const int used = Text_Characters(std::string(ed.text, ed.length));
    pxRect_(ed.x1 + 2, ed.y2 - 3,
            ed.x1 + 2 + Round(static_cast<double>(ed.x2 - ed.x1 - 7) * used / ed.capacity), ed.y2 - 2);
  }
  // The table's last entry marks the end of the text, so the real lines are one fewer. With H =
  // 100, L = 20, five visible lines and first_line = 5, the bar runs from 25 to 55; scrolled fully
  // down, b equals H.
  const int L = ed.line_count - 1;
  if (L >= ed.visible_lines && L > 0) {
    const double H = ed.y2 - ed.y1 - 4;
    const int a = Round(ed.first_line * H / L);
    const int b = Round((ed.first_line + ed.visible_lines + 1) * H / L);
    pxFgc_(ed.fill_colour);
    pxRect_(ed.x2 - 3, ed.y1 + 2, ed.x2 - 2, ed.y2 - 4);
    pxFgc_(c.scroll_gauge);
    pxRect_(ed.x2 - 3, ed.y1 + 2 + a, ed.x2 - 2, ed.y1 + 2 + b);
  }
  pxFlsh_();
}

// Puts the cursor at the mouse position.
void Place_Cursor(MultiLine_Editor& ed, int mx, int my) {
  const int lines = std::max(1, static_cast<int>(ed.line_table.size()) - 1);
  // A line's row begins 9 pixels above its baseline. With y1 = 100, first_line = 2 and my = 135,
  // this gives 28 / 14 + 2 = 4. Positions above or below the text are caught by the clamp.
  int line = (my - ed.y1 - 7) / kMultiLineLineHeight + ed.first_line;
  line = std::clamp(line, 0, lines - 1);
  const int start = ed.line_table[line];
  int end = line + 1 < static_cast<int>(ed.line_table.size()) ? ed.line_table[line + 1] : ed.length;
  // Never past the line's last position (as End).
  const int last = MultiLine_Line_Last(ed, line);
  const int limit = mx - ed.x1 - 7;
  int prev = start, cur = start;
  while (cur < last) {
    // Steps over whole UTF-8 characters by skipping continuation bytes, so the cursor cannot land
    // inside a two-byte umlaut.
    int next = cur + 1;
    while (next < end && (static_cast<unsigned char>(ed.text[next]) & 0xC0) == 0x80) ++next;
    if (Measure(ed.text + start, next - start) + 2 > limit) {
      prev = cur;
      cur = next;
      break;
    }
    prev = cur;
    cur = next;
  }
  // The nearer of the last two character boundaries.
  const int wp = Measure(ed.text + start, prev - start) + 2;
  const int wc = Measure(ed.text + start, cur - start) + 2;
  // With limit = 50, wp = 44 and wc = 53 the distances are 6 and 3, so the cursor goes behind the
  // character; a tie goes to the left boundary.
  ed.cursor = (std::abs(limit - wp) <= std::abs(wc - limit)) ? prev : cur;
  if (ed.cursor > last) ed.cursor = last;
}

// Uses the rectangle stored in the editor, so that must be set first. It also refreshes the text
// length and the line table.
void Relayout(MultiLine_Editor& ed) {
  Layout_MultiLine_Text(ed.item, ed.x1, ed.y1, ed.x2, ed.y2);
}

// Tells the user why the last typing or paste was refused (once).
void Tell_Refusal(MultiLine_Editor& ed) {
  if (ed.refusal.empty()) return;
  Show_User_Message("Fehler", {ed.refusal});
  ed.refusal.clear();
}

}  // namespace

// An unknown handle or a null buffer adds nothing. The text is edited directly in the caller's
// buffer, which must already be zero-terminated here.
void Add_MultiLine_Text_to_Area(int handle, int x1, int y1, int x2, int y2, char* buffer,
                                int capacity, int text_colour, int fill_colour, int frame_flag,
                                int* active) {
  Scrollable_View_Area* a = View_Area_Record(handle);
  if (a == nullptr || buffer == nullptr) return;
  a->items.push_back(std::make_unique<View_Area_Item>());
  View_Area_Item& it = *a->items.back();
  it.kind = Item_Kind::MultiLine_Text;
  it.x1 = x1, it.y1 = y1, it.x2 = x2, it.y2 = y2;
  it.buffer = buffer;
  it.colour = text_colour;
  it.extra = fill_colour;
  it.parameter = frame_flag;
  it.active = active;
  it.editor = std::make_unique<MultiLine_Editor>();
  MultiLine_Editor& ed = *it.editor;
  ed.line_slots = 50;
  ed.font = kMultiLineFont;
  ed.capacity = capacity;
  ed.text = buffer;
  ed.length = static_cast<int>(std::strlen(buffer));
  ed.first_line = 0;
  // This pointer stays valid when the item list grows, since the list holds items through
  // unique_ptr and only moves those.
  ed.item = &it;
  a->content_width = std::max(a->content_width, x2 + 4);
  a->content_height = std::max(a->content_height, y2 + 4);
}

void Layout_MultiLine_Text(View_Area_Item* item, int x1, int y1, int x2, int y2) {
  if (item == nullptr || item->editor == nullptr) return;
  MultiLine_Editor& ed = *item->editor;
  Sync(ed, *item);
  ed.x1 = x1, ed.y1 = y1, ed.x2 = x2, ed.y2 = y2;
  int old[4];
  // One pixel inside the rectangle, so that filling the background leaves the dotted frame
  // standing.
  Intersect_Viewport(x1 + 1, y1 + 1, x2 - 1, y2 - 1, old);
  pxFgc_(ed.fill_colour);
  pxRect_(x1 + 1, y1 + 1, x2 - 1, y2 - 1);
  // A height of 92 gives 5, and the loop below then draws six lines, the last with its baseline at
  // y1 + 86.
  ed.visible_lines = (y2 - y1 - 22) / kMultiLineLineHeight;
  Pop_RFont_(ed.font);
  MultiLine_Lines(ed, x2 - x1 - 20, Measure);
  int a = std::min(ed.selection_start, ed.selection_end);
  int b = std::max(ed.selection_start, ed.selection_end);
  const int real = ed.line_count - 1;
  // Stopping before the end entry guarantees that line_table[line + 1] exists.
  for (int line = ed.first_line; line < real && line <= ed.first_line + ed.visible_lines; ++line) {
    const int ls = ed.line_table[line];
    int le = ed.line_table[line + 1];
    const int base = Baseline(ed, line);
    // The selection is cut to each line: bytes 5 to 20 on a line covering 10 to 30 mark 10 to 20.
    // It is painted before the text, which would be covered otherwise.
    if (a < b) {
      const int pa = std::max(a, ls), pb = std::min(b, le);
      if (pa < pb) {
        pxFgc_(Colours().selection);
        pxRect_(x1 + 7 + Measure(ed.text + ls, pa - ls) + 1, base - 10,
                x1 + 7 + Measure(ed.text + ls, pb - ls) + 1, base + 2);
      }
    }
    if (le > ls && ed.text[le - 1] == '\n') --le;  // without the closing line feed
    pxFgc_(ed.text_colour);
    pxText_(x1 + 7, base, ed.text + ls, le - ls);
  }
  Push_RFont_();
  pxView_(old[0], old[1], old[2], old[3]);
}

void Draw_MultiLine_Text(View_Area_Item* item, int dx, int dy) {
  if (item == nullptr) return;
  const int x1 = item->x1 + dx, y1 = item->y1 + dy, x2 = item->x2 + dx, y2 = item->y2 + dy;
  if (item->parameter) {
    pxFgc_(item->Is_Active() ? Colours().black : Colours().grey);
    Draw_Dotted_Frame(x1, y1, x2, y2);
  }
  Layout_MultiLine_Text(item, x1, y1, x2, y2);
}

// Runs its own event loop until the left button is pressed outside the field. Changes go straight
// into the buffer, so there is nothing to take back on leaving.
void Edit_MultiLine_Text(View_Area_Item* item, int dx, int dy) {
  if (item == nullptr || item->editor == nullptr) return;
  MultiLine_Editor& ed = *item->editor;
  Sync(ed, *item);
  ed.x1 = item->x1 + dx, ed.y1 = item->y1 + dy, ed.x2 = item->x2 + dx, ed.y2 = item->y2 + dy;
  int old[4];
  Intersect_Viewport(ed.x1, ed.y1, ed.x2, ed.y2, old);
  // Place_Cursor below reads the line table, which this layout fills.
  Relayout(ed);
  Pop_RFont_(ed.font);
  Place_Cursor(ed, _M_XPOS, _M_YPOS);
  ed.selection_start = ed.selection_end = ed.cursor;
  Draw_Caret(ed, false);
  Draw_Gauges(ed);

  auto inside = [&](int x, int y) { return x >= ed.x1 && x <= ed.x2 && y >= ed.y1 && y <= ed.y2; };
  auto refresh = [&]() {
    Draw_Caret(ed, true);
    Relayout(ed);
    // The cursor's line is known only after the new layout; a second one is needed just when the
    // first visible line had to move.
    if (MultiLine_Keep_Cursor_Visible(ed)) Relayout(ed);
    Pop_RFont_(ed.font);
    Draw_Caret(ed, false);
    Push_RFont_();
    Draw_Gauges(ed);
  };

  // Editing ended by a press beside the field: the caret hidden, the text
  // shown from its start, no selection.
  const auto leave = [&ed]() {
    Draw_Caret(ed, true);
    ed.first_line = 0;
    ed.selection_start = ed.selection_end = ed.cursor;
    Relayout(ed);
  };
  JZTMessage msg;
  InitJZTMessage_(&msg);
  int mask = 1;
  // The press that opened the editor is over before editing goes on.
  while (_M_LEFT) Get_Mouse_Event_();
  for (;;) {
    // A press beside the field ends the editing and stays waiting for the
    // sheet: a click on "bestätigen" while typing confirms at once (taken
    // here, it only ended the typing and a second click was needed).
    if (int px = 0, py = 0; Next_Is_Left_Press_(&px, &py) != 0 && !inside(px, py)) {
      leave();
      break;
    }
    const int kind = GetJZTMessage_(mask, &msg);
    mask = 0x1400a;
    if ((kind & kMsgWheel) && _M_SCROLL != 0) {
      // Scrolling down ends with the last line at the bottom: 20 lines make line_count 21, and
      // with five visible lines first_line stops at 14.
      if (_M_SCROLL > 0 && ed.first_line > 0) --ed.first_line;
      else if (_M_SCROLL < 0 && ed.first_line + ed.visible_lines < ed.line_count - 2) ++ed.first_line;
      // Cleared so that one turn of the wheel is not applied again on the next pass.
      _M_SCROLL = 0;
      Relayout(ed);
      Draw_Caret(ed, false);
      Draw_Gauges(ed);
      continue;
    }
    if (_M_LEFT && !inside(_M_XPOS, _M_YPOS)) {
      leave();
      break;
    }
    if (_M_LEFT) {
      Draw_Caret(ed, true);
      Place_Cursor(ed, _M_XPOS, _M_YPOS);
      const int anchor = ed.cursor;
      ed.selection_start = ed.selection_end = anchor;
      Draw_Caret(ed, false);
      const int px = _M_XPOS, py = _M_YPOS;
      bool moved = false;
      while (_M_LEFT) {
        GetJZTMessage_(0x40000021, &msg);
        // Movement under 6 pixels in both directions still counts as a click; once exceeded, the
        // drag stays a drag even back at the start.
        if (!moved && std::abs(_M_XPOS - px) < 6 && std::abs(_M_YPOS - py) < 6) continue;
        moved = true;
        if (_M_YPOS > ed.y2 && ed.first_line + ed.visible_lines < ed.line_count - 2) {
          ++ed.first_line;
          Relayout(ed);
          JZTSleep_(50);
        } else if (_M_YPOS <= ed.y1 && ed.first_line > 0) {
          --ed.first_line;
          Relayout(ed);
          JZTSleep_(50);
        }
        Pop_RFont_(ed.font);
        Place_Cursor(ed, _M_XPOS, _M_YPOS);
        Push_RFont_();
        // The selection is stored in ascending order, while the cursor stays at the end being
        // dragged.
        ed.selection_start = std::min(anchor, ed.cursor);
        ed.selection_end = std::max(anchor, ed.cursor);
        Relayout(ed);
        Pop_RFont_(ed.font);
        Draw_Caret(ed, false);
        Push_RFont_();
      }
      if (!moved || ed.selection_start == ed.selection_end) {
        ed.selection_start = ed.selection_end = ed.cursor;
        Relayout(ed);
        Pop_RFont_(ed.font);
        Draw_Caret(ed, false);
        Push_RFont_();
      }
      continue;
    }
    if ((kind & kMsgRight) && _M_RIGHT) {
      const Menue_Entry entries[1] = {{"Sonderzeichen", "_SPEC"}};
      while (_M_RIGHT) Get_Mouse_Event_();
      if (Menue_Manager_(entries, 1) == 0) {
        const int ch = Get_UserSelected_SpecialCharacter_();
        if (ch >= 0) {
          // Enter is passed on as 13, other codes below 32 become -1, and a negative answer from
          // the selection inserts nothing.
          Text_Edit_Insert_Key(ed, ch == 13 ? 13 : (ch < 32 ? -1 : ch));
          ed.length = static_cast<int>(std::strlen(ed.text));
        }
      }
      Tell_Refusal(ed);
      refresh();
      continue;
    }
    if (kind & kMsgKey) {
      const int key = getkey_();
      // The caret must go while cursor and line table still match what is drawn, since the key may
      // change both.
      Draw_Caret(ed, true);
      MultiLine_Key(ed, key, Wrap_Width(ed), Measure);
      Tell_Refusal(ed);
      refresh();
      continue;
    }
    Draw_Gauges(ed);
  }
  // Both ways out of the loop arrive here, so font and viewport are put back whichever press ended
  // the editing.
  Push_RFont_();
  pxView_(old[0], old[1], old[2], old[3]);
}

}  // namespace kuvo
