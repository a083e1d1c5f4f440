// Pop-ups of choice lists and picture choices: drawing and picking.

#include "common/widgets/popup.h"

#include <algorithm>
#include <cmath>

#include "common/widgets/viewarea_marks.h"
#include "host/velkwin.h"

namespace kuvo {

namespace {

// Opens a choice list or a picture choice over the screen and lets the user pick one entry by
// mouse or keyboard. Both Pick functions check the item, work out geometry and then scroll state,
// and hand a Picker to Run_Picker. Its loop turns messages into changes of the current entry and
// the first entry shown, and redraws the pop-up after them. The item's value is written once,
// after the loop and not on a cancel; then the screen, the view and the mouse are put back.
constexpr int kMsgKey = 0x10000;
constexpr int kMsgWheel = 0x4000;
constexpr int kKeyUp = 328;
constexpr int kKeyDown = 336;
constexpr int kKeyEnter = 13;

struct Popup_Colours {
  bool ready = false;
  int frame = 0;       // black
  int background = 0;  // RGB 235, 255, 255
  int highlight = 0;   // RGB 0, 80, 150
  int cell = 0;        // white behind a highlighted picture
  int track = 0;       // RGB 201, 237, 237
  int dot = 0;         // red open dot
};

const Popup_Colours& Colours() {
  // Process state: the colours are taken once from the host's one palette.
  static Popup_Colours c;
  if (!c.ready) {
    c.ready = true;
    c.frame = Nearest_RGB_Color_(0, 0, 0);
    c.background = Nearest_RGB_Color_(235, 255, 255);
    c.highlight = Nearest_RGB_Color_(0, 80, 150);
    c.cell = Nearest_RGB_Color_(255, 255, 255);
    c.track = Nearest_RGB_Color_(201, 237, 237);
    c.dot = Nearest_RGB_Color_(255, 0, 0);
  }
  return c;
}

int Right(const Popup_Geometry& g) { return g.left + g.width; }
int Bottom(const Popup_Geometry& g) { return g.top + g.height; }

// The thumb runs between top + 16 and bottom - 16; the 32 pixels left out are the same 32 that
// Popup_Scroll_State subtracts from the height. Change both together, and the hit test in
// Run_Picker too.
void Draw_Scroll_Bar(const Popup_Geometry& g, const Popup_Scroll& s) {
  if (!s.shown) return;
  const Popup_Colours& c = Colours();
  const int x1 = Right(g) - kPopupScrollBar, x2 = Right(g);
  pxFgc_(c.track);
  pxRect_(x1, g.top + 15, x2, Bottom(g) - 15);
  pxFgc_(c.frame);
  const Mask_Record& up = Arrow_Up_Mark();
  const Mask_Record& down = Arrow_Down_Mark();
  pxMask_(x1 + 1, g.top + 1, x1 + up.width, g.top + up.height, up.bits, up.bytes_per_row);
  pxMask_(x1 + 1, Bottom(g) - down.height - 1, x1 + down.width, Bottom(g) - 2, down.bits,
          down.bytes_per_row);
  const int t1 = g.top + 16 + s.Thumb_Offset();
  const int t2 = t1 + s.thumb_length;
  pxFgc_(c.background);
  pxRect_(x1 + 1, t1, x2 - 2, t2);
  pxFgc_(c.frame);
  pxLine_(x1 + 1, t1, x2 - 2, t1);
  pxLine_(x2 - 2, t1, x2 - 2, t2);
  pxLine_(x2 - 2, t2, x1 + 1, t2);
  pxLine_(x1 + 1, t2, x1 + 1, t1);
}

// Fills the whole pop-up and so wipes the rows and highlight of the last drawing; it has to come
// before entries and scroll bar.
void Draw_Popup_Frame(const Popup_Geometry& g) {
  const Popup_Colours& c = Colours();
  pxFgc_(c.background);
  pxRect_(g.left, g.top, Right(g), Bottom(g));
  pxFgc_(c.frame);
  Draw_Dotted_Frame(g.left, g.top, Right(g), Bottom(g));
}

// The interactive part shared by both pop-ups.
struct Picker {
  Popup_Geometry g;
  Popup_Scroll s;
  // Index into all entries, not into the rows shown; the row on the screen is current - s.first.
  int current = 0;
  bool picture = false;
  View_Area_Item* item = nullptr;
  int sx = 0;

  void Draw() {
    const int old = pxBuff_(-1);
    if (picture) Draw_Picture_Choice_Popup(g, *item, s.first, current, s);
    else Draw_Choice_Popup(g, *item, sx, s.first, current, s);
    pxBuff_(old);
    pxFlsh_();
  }
  // Keeps the last page full: with 20 entries and 8 rows, first stays within 0 to 12.
  void Clamp_First() {
    const int max_first = std::max(0, g.count - g.rows);
    s.first = std::clamp(s.first, 0, max_first);
  }
  // Scrolls just far enough to show the current entry: with 8 rows from entry 0, moving to entry 8
  // makes entry 1 the first.
  void Follow_Current() {
    if (current < s.first) s.first = current;
    if (current >= s.first + g.rows) s.first = current - g.rows + 1;
    Clamp_First();
  }
  // The highlight moves by what the list really scrolled, so it keeps its row on the screen. With
  // 20 entries, 8 rows, first 10 and current 12, a step of 5 is cut to 2: first 12, current 14.
  void Scroll_By(int d) {
    const int before = s.first;
    s.first += d;
    Clamp_First();
    current = std::clamp(current + (s.first - before), 0, g.count - 1);
  }
  // Tests x alone; callers combine it with Inside.
  bool Over_Bar(int x) const { return s.shown && x >= Right(g) - kPopupScrollBar; }
  bool Inside(int x, int y) const {
    return x >= g.left && x <= Right(g) && y >= g.top && y <= Bottom(g);
  }
};

// Runs the pop-up; answers 1 when the pick was made with Enter.
int Run_Picker(Picker& p, int dot_x, int dot_y) {
  const Popup_Colours& c = Colours();
  int vx1, vy1, vx2, vy2;
  // The caller's view, put back at the end.
  pxQVwp_(&vx1, &vy1, &vx2, &vy2);
  // The red open dot over the field's drop-down mark.
  pxView_(0, 0, _NPIXEL_X - 1, _NPIXEL_Y - 1);
  pxFgc_(c.dot);
  const Mask_Record& dot = Open_Dot_Mark();
  pxMask_(dot_x, dot_y, dot_x + dot.width - 1, dot_y + dot.height - 1, dot.bits, dot.bytes_per_row);
  pxView_(p.g.left, p.g.top, Right(p.g), Bottom(p.g));
  // Has to precede the first drawing, as this is what the closing restore brings back.
  Save_Screen_Rectangle_(p.g.left, p.g.top, Right(p.g), Bottom(p.g));
  Save_Mouse_Position_();
  Pop_Mouse_Move_Restriction_(p.g.left, p.g.top, Right(p.g), Bottom(p.g));
  // Puts the mouse on the middle of the current row, so that the hover test below finds the same
  // entry. With row height 13, first 3 and current 5 it lies 32 pixels below top + 2, and 32 / 13
  // + 3 is 5 again.
  msStCu_(p.g.left + p.g.width / 2,
          p.g.top + 2 + (p.current - p.s.first) * p.g.row_height + p.g.row_height / 2);
  p.Draw();

  int answer = 0;
  bool store = false;
  JZTMessage msg;
  InitJZTMessage_(&msg);
  for (;;) {
    // The argument includes the bits kMsgKey and kMsgWheel, which are tested in the answer.
    const int kind = GetJZTMessage_(0x14022, &msg);
    if (kind & kMsgKey) {
      const int key = getkey_();
      if (key == kKeyUp || key == kKeyDown) {
        p.current = std::clamp(p.current + (key == kKeyUp ? -1 : 1), 0, p.g.count - 1);
        p.Follow_Current();
        p.Draw();
        // Skips the mouse part; otherwise a resting mouse would at once take the highlight back to
        // its own row.
        continue;
      }
      if (key == kKeyEnter) {
        store = true;
        answer = 1;
      }
      break;  // any other key cancels
    }
    const int mx = _M_XPOS, my = _M_YPOS;
    if (_M_LEFT) {
      if (p.Inside(mx, my) && p.Over_Bar(mx) && mx < Right(p.g) - 3) {
        const int t1 = p.g.top + 16 + p.s.Thumb_Offset();
        const int t2 = t1 + p.s.thumb_length;
        if (my < p.g.top + 15 || my > Bottom(p.g) - 15) {
          const int d = my < p.g.top + 15 ? -1 : 1;
          // One entry every 100 ms while the button is held.
          while (_M_LEFT) {
            p.Scroll_By(d);
            p.Draw();
            JZTSleep_(100);
            Get_Mouse_Event_();
          }
        } else if (my < t1) {
          // A step of the full count is cut by Clamp_First, so a click above the thumb goes to the
          // start of the list, and one below it to the end.
          p.Scroll_By(-p.g.count);
          p.Draw();
          while (_M_LEFT) Get_Mouse_Event_();
        } else if (my > t2) {
          p.Scroll_By(p.g.count);
          p.Draw();
          while (_M_LEFT) Get_Mouse_Event_();
        } else {
          // The list follows the thumb.
          const int grab = my - t1;
          while (_M_LEFT) {
            Get_Mouse_Event_();
            // Where the top of the thumb should stand, from the start of its track; the next line
            // inverts Thumb_Offset. With a step of 2.5, offset 11 gives 4.4 and thus entry 4.
            // Values past either end are cut in Scroll_By.
            const int offset = _M_YPOS - grab - (p.g.top + 16);
            const int first = p.s.step > 0 ? static_cast<int>(std::floor(offset / p.s.step + 0.5)) : 0;
            p.Scroll_By(first - p.s.first);
            p.Draw();
          }
        }
        continue;
      }
      // What gets stored is the highlighted entry, which hovering or the keys have set; the click
      // itself chooses no row.
      store = p.Inside(mx, my);  // a click outside cancels
      while (_M_LEFT) Get_Mouse_Event_();
      break;
    }
    if ((kind & kMsgWheel) && p.s.shown && _M_SCROLL != 0) {
      p.Scroll_By(_M_SCROLL > 0 ? -1 : 1);
      // Cleared so that the same turn of the wheel is not counted again.
      _M_SCROLL = 0;
      p.Draw();
      continue;
    }
    if (p.Inside(mx, my) && !p.Over_Bar(mx)) {
      // Inverse of the drawing: rows start 2 pixels below the top, and the clamp catches the
      // border pixels at both ends.
      const int row = std::clamp((my - p.g.top - 2) / p.g.row_height + p.s.first, 0, p.g.count - 1);
      if (row != p.current) {
        p.current = row;
        p.Draw();
      }
    }
  }
  if (store && p.item->value != nullptr) *p.item->value = p.current;
  Restore_Screen_Rectangle_(p.g.left, p.g.top, Right(p.g), Bottom(p.g));
  pxFlsh_();
  pxView_(vx1, vy1, vx2, vy2);
  // Lifted before the mouse position is restored, since the old position may lie outside the
  // pop-up.
  Push_Mouse_Move_Restriction_();
  Restore_Mouse_Position_();
  return answer;
}

}  // namespace

void Draw_Choice_Popup(const Popup_Geometry& g, const View_Area_Item& item, int sx, int first,
                       int highlighted, const Popup_Scroll& scroll) {
  const Popup_Colours& c = Colours();
  Draw_Popup_Frame(g);
  Pop_RFont_(item.font);
  for (int r = 0; r < g.rows && first + r < g.count; ++r) {
    const int e = first + r;
    // With 13-pixel rows, base - 11 is top + 2 + 13 * r, the same row start that the hover test
    // uses.
    const int base = g.top + g.row_height * (r + 1);
    const char* text = item.entries[e].text != nullptr ? item.entries[e].text : "";
    if (e == highlighted) {
      pxFgc_(c.highlight);
      pxRect_(g.left + 1, base - 11, Right(g) - (scroll.shown ? kPopupScrollBar : 0) - 1, base + 3);
      pxFgc_(c.background);
    } else {
      pxFgc_(item.entries[e].colour);
    }
    pxText_(sx, base, text, -1);
  }
  Push_RFont_();
  Draw_Scroll_Bar(g, scroll);
}

// The item's x2 and y2 are the width and height of one picture here, and its text names the
// bitmap.
void Draw_Picture_Choice_Popup(const Popup_Geometry& g, const View_Area_Item& item, int first,
                               int highlighted, const Popup_Scroll& scroll) {
  const Popup_Colours& c = Colours();
  Draw_Popup_Frame(g);
  const int cw = item.x2, ch = item.y2;
  for (int r = 0; r < g.rows && first + r < g.count; ++r) {
    const int e = first + r;
    const int top = g.top + 2 + r * g.row_height;
    const int x = g.left + 3, y = top + 3;
    if (e == highlighted) {
      pxFgc_(c.cell);
      pxRect_(x - 1, y - 1, x + cw, y + ch);
      pxFgc_(c.highlight);
      // Two nested frames reach 3 pixels beyond the picture; rows are 4 pixels higher than a
      // picture, so the neighbours stay uncovered.
      pxLine_(x - 2, y - 2, x + cw + 1, y - 2);
      pxLine_(x + cw + 1, y - 2, x + cw + 1, y + ch + 1);
      pxLine_(x + cw + 1, y + ch + 1, x - 2, y + ch + 1);
      pxLine_(x - 2, y + ch + 1, x - 2, y - 2);
      pxLine_(x - 3, y - 3, x + cw + 2, y - 3);
      pxLine_(x + cw + 2, y - 3, x + cw + 2, y + ch + 2);
      pxLine_(x + cw + 2, y + ch + 2, x - 3, y + ch + 2);
      pxLine_(x - 3, y + ch + 2, x - 3, y - 3);
    }
    pxDrawPartialTransparentDIB_(item.text.c_str(), 0, e * ch, cw - 1, e * ch + ch - 1, x, y,
                                 x + cw - 1, y + ch - 1, 201, -1, 255, 255, 255);
  }
  Draw_Scroll_Bar(g, scroll);
}

int Pick_Choice(int X1, int Y1, int X2, int Y2, int sx, int sy, View_Area_Item* item) {
  (void)X1, (void)Y1, (void)X2, (void)Y2;
  // At least one entry is required, as the clamps to count - 1 in the picker need a valid range.
  if (item == nullptr || item->entries == nullptr || item->extra < 1) return 0;
  Picker p;
  p.item = item;
  p.sx = sx;
  p.current = Chosen_Entry_Index(*item);
  p.g = Choice_Popup_Geometry(item->parameter, sx, sy, item->extra, _NPIXEL_Y);
  p.s = Popup_Scroll_State(p.g, p.current);
  // Rounded like the width in Choice_Popup_Geometry: a field 101 wide counts as 102, which puts
  // the dot at sx + 113.
  int w = item->parameter;
  if (w % 2 != 0) ++w;
  return Run_Picker(p, sx + w + 11, sy - 9);
}

int Pick_Picture_Choice(int X1, int Y1, int X2, int Y2, int sx, int sy, View_Area_Item* item) {
  (void)X1, (void)X2;
  if (item == nullptr || item->extra < 1) return 0;
  Picker p;
  p.item = item;
  p.picture = true;
  p.sx = sx;
  p.current = Chosen_Entry_Index(*item);
  p.g = Picture_Popup_Geometry(item->x2, item->y2, sx, sy, item->extra, Y1, Y2, _NPIXEL_Y);
  p.s = Popup_Scroll_State(p.g, p.current);
  int W = item->x2 + 20;
  if (W % 2 != 0) ++W;
  return Run_Picker(p, sx + W - 14, sy + 4);
}

}  // namespace kuvo
