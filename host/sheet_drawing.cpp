// How a sheet and its elements look: frame and title bar, buttons, fields,
// registers, lists, check boxes, sliders, and the raised boxes and frames
// that messages and menus draw as well.
#include "host/sheet_drawing.h"

#include <algorithm>
#include <string>

#include "host/bitmap.h"
#include "host/fonts.h"
#include "host/numformat.h"
#include "host/raster.h"
#include "host/sheet_stack.h"
#include "host/velkwin.h"

namespace kuvo::host {
namespace {

// The second pair of lines overwrites the corners (x2, y1) and (x1, y2), so these belong to the
// lower right edge. The foreground stays on the second colour afterwards: a caller must set its
// own before it draws on.
void Bevel(int x1, int y1, int x2, int y2, bool raised) {
  const int light = Nearest_RGB_Color_(255, 255, 255), dark = Nearest_RGB_Color_(128, 128, 128);
  pxFgc_(raised ? light : dark);
  pxLine_(x1, y1, x2, y1);
  pxLine_(x1, y1, x1, y2);
  pxFgc_(raised ? dark : light);
  pxLine_(x2, y1, x2, y2);
  pxLine_(x1, y2, x2, y2);
}

// The value or buffer is read through its pointer at each drawing, so a redraw shows what the
// program holds now. Without a pointer the text stays empty and only the sunken box appears.
void Draw_Field_Text(const Element& e) {
  Pen_Keeper keep;
  pxFgc_(e.active ? _WHITE_CI : GetJZTColor_(-1));
  pxRect_(e.x1, e.y1, e.x2, e.y2);
  Bevel(e.x1, e.y1, e.x2, e.y2, false);
  std::string text;
  if (e.kind == Element_Kind::Float && e.value) {
    text = Field_Number_Text(e.format.c_str(), *e.value);
  } else if (e.kind == Element_Kind::Text && e.buffer) {
    text = e.buffer;
  }
  // Text is drawn between Pop_RFont_, which takes the font number, and Push_RFont_; keep the two
  // paired on every path.
  Pop_RFont_(0x1000);
  pxFgc_(e.active ? _BLACK_CI : Nearest_RGB_Color_(128, 128, 128));
  pxText_(e.x1 + 3, e.y2 - 4, text.c_str(), -1);
  Push_RFont_();
}

void Draw_Register(const Element& e) {
  Pen_Keeper keep;
  const int head_bottom = e.y1 + e.head_h;
  pxFgc_(Nearest_RGB_Color_(128, 128, 128));
  pxLine_(e.x1, head_bottom, e.x2, head_bottom);
  pxLine_(e.x1, head_bottom, e.x1, e.y2);
  pxLine_(e.x2, head_bottom, e.x2, e.y2);
  pxLine_(e.x1, e.y2, e.x2, e.y2);
  Pop_RFont_(0x1000);
  for (std::size_t i = 0; i < e.members.size(); ++i) {
    const Member& m = e.members[i];
    // A selected index outside the members marks none of them.
    const bool sel = static_cast<int>(i) == e.selected;
    if (!m.label.empty()) {
      pxFgc_(sel ? GetJZTColor_(-1) : Nearest_RGB_Color_(190, 190, 190));
      // The chosen member starts at the top of the head, the others 3 pixels lower. Its lower edge
      // goes one pixel below the head line, while theirs lies on that line.
      pxRect_(m.x1 + 1, e.y1 + (sel ? 0 : 3), m.x2 - 1, head_bottom - 1);
      Bevel(m.x1 + 1, e.y1 + (sel ? 0 : 3), m.x2 - 1, head_bottom + (sel ? 1 : 0), true);
      pxFgc_(_BLACK_CI);
      pxBTxt_(m.x1, (e.y1 + head_bottom) / 2, m.x2 - m.x1, m.label.c_str(), -1, 0x44);
    }
    if (sel) {
      // The chosen member is underlined, also when a picture shows the
      // members' names.
      pxFgc_(Nearest_RGB_Color_(0, 0, 160));
      pxRect_(m.x1 + 4, head_bottom - 3, m.x2 - 4, head_bottom - 2);
    }
  }
  Push_RFont_();
}

// Top left corner of a framed sheet's close box (14 x 13 pixels).
void Close_Box(const Sheet& s, int& x, int& y) {
  // Draw_Sheet_Frame and On_Close_Box both take the corner from here, so the box drawn and the box
  // that answers a press stay the same.
  x = s.x2 - 19;
  y = s.y1 + 5;
}

}  // namespace

// The content is the program's own work: its function gets the scroll offsets first, then the
// area's rectangle on the screen. An inactive area, or one without a function, draws nothing.
void Draw_Area(Element& e) {
  if (e.draw && e.active) {
    Pen_Keeper keep;
    e.draw(e.scroll_x, e.scroll_y, e.x1, e.y1, e.x2, e.y2, e.user);
  }
}

// Fills the bar only when it answers true; after false it must not be used. It doesn't look at
// whether the element is active, which Draw_Slider and On_Bar check themselves.
bool Bar_of(const Element& e, Scroll_Bar& bar) {
  if (e.kind == Element_Kind::List) {
    const int rows = static_cast<int>(e.items.size());
    if (rows <= List_Rows_Shown(e)) return false;
    // A list's sizes are turned from rows into pixels, the unit of scroll_y, so that lists and
    // areas share the same thumb arithmetic.
    bar = Scroll_Bar{e.x2 - 17, e.y1 + 1, e.x2 - 1, e.y2 - 1, true,
                     List_Rows_Shown(e) * kListRow, rows * kListRow, e.scroll_y};
    return true;
  }
  if (e.kind != Element_Kind::VSlider && e.kind != Element_Kind::HSlider) return false;
  const Element* a = Find_Element(e.area);
  if (!a) return false;
  const bool vertical = e.kind == Element_Kind::VSlider;
  // A slider gives only its place; sizes and offset come from its area. Both edge pixels count,
  // hence the + 1: an area from 10 to 109 shows 100 pixels.
  bar = Scroll_Bar{e.x1, e.y1, e.x2, e.y2, vertical,
                   vertical ? a->y2 - a->y1 + 1 : a->x2 - a->x1 + 1,
                   vertical ? a->content_h : a->content_w, vertical ? a->scroll_y : a->scroll_x};
  return true;
}

// Position and length are in pixels from the start of the track. With a track of 100, 50 visible
// of 200 and offset 75, the length is 100 * 50 / 200 = 25 and the position 75 * 75 / 150 = 37; at
// offset 150 the position is 75 and the thumb ends with the track. Press_Bar and Drag_Thumb
// measure with this too, so a change here moves what the mouse grips.
void Thumb_of(const Scroll_Bar& bar, int& pos, int& len) {
  const int track = bar.Track();
  const int content = std::max(bar.visible, bar.content);
  // Long content would shrink the thumb to nothing, so it keeps 8 pixels, or the whole track if
  // that is shorter.
  len = std::min(track, std::max(8, track * bar.visible / std::max(1, content)));
  // Content that fits gives a thumb as long as the track and position 0; the lower bound of 1
  // avoids a division by zero.
  pos = (track - len) * bar.offset / std::max(1, content - bar.visible);
}

// Counts whole rows only, below the 2 pixels left free at the top, and at least one even in a very
// low list. Draw_Element may show a further, cut row that isn't counted here.
int List_Rows_Shown(const Element& list) { return std::max(1, (list.y2 - list.y1 - 2) / kListRow); }

namespace {

// Track and thumb of a scroll bar.
void Draw_Bar(const Scroll_Bar& b) {
  pxFgc_(Nearest_RGB_Color_(230, 230, 230));
  pxRect_(b.x1, b.y1, b.x2, b.y2);
  Bevel(b.x1, b.y1, b.x2, b.y2, false);
  int pos = 0, len = 0;
  Thumb_of(b, pos, len);
  pxFgc_(GetJZTColor_(-1));
  if (b.vertical) {
    // The ends of a rectangle are inclusive, hence pos + len - 1 for a thumb of len pixels.
    pxRect_(b.x1 + 1, b.y1 + pos, b.x2 - 1, b.y1 + pos + len - 1);
    Bevel(b.x1 + 1, b.y1 + pos, b.x2 - 1, b.y1 + pos + len - 1, true);
  } else {
    pxRect_(b.x1 + pos, b.y1 + 1, b.x1 + pos + len - 1, b.y2 - 1);
    Bevel(b.x1 + pos, b.y1 + 1, b.x1 + pos + len - 1, b.y2 - 1, true);
  }
}

}  // namespace

void Draw_Slider(const Element& s) {
  Scroll_Bar bar;
  if (!s.active || !Bar_of(s, bar)) return;
  Pen_Keeper keep;
  Draw_Bar(bar);
  // The area's frame (2 pixels around it, drawn with the area) lies over
  // the slider's edge, whichever of the two was drawn last.
  const Element* a = Find_Element(s.area);
  if (a && a->frame) {
    // The view is narrowed to the slider so that of the area's whole frame only the part crossing
    // the slider is painted. A vertical slider begins at a->x2 + 1, so its first two columns carry
    // the frame's right edge.
    pxView_(s.x1, s.y1, s.x2, s.y2);
    Bevel(a->x1 - 2, a->y1 - 2, a->x2 + 2, a->y2 + 2, false);
    Bevel(a->x1 - 1, a->y1 - 1, a->x2 + 1, a->y2 + 1, false);
  }
}

// Unlike Draw_Slider this doesn't ask whether the slider is active, so it can wipe one that has
// been switched off.
void Clear_Slider(const Element& s) {
  Pen_Keeper keep;
  pxFgc_(GetJZTColor_(-1));
  pxRect_(s.x1, s.y1, s.x2, s.y2);
}

void Draw_Element(Element& e) {
  Pen_Keeper keep;
  switch (e.kind) {
    case Element_Kind::Button:
      if (!e.has_raster && e.label.empty()) break;  // the program's picture shows it
      pxFgc_(GetJZTColor_(-1));
      pxRect_(e.x1, e.y1, e.x2, e.y2);
      Bevel(e.x1, e.y1, e.x2, e.y2, true);
      if (e.marked) {
        pxFgc_(Nearest_RGB_Color_(0, 120, 215));
        pxLine_(e.x1 + 1, e.y2 - 1, e.x2 - 1, e.y2 - 1);
      }
      if (e.has_raster) Draw_Symbolic_Raster(e.raster.c_str(), e.x1, e.y1);
      // A raster takes the place of the label, but the script can still find the button by that
      // label.
      if (!e.label.empty() && !e.has_raster) {
        pxFgc_(e.active ? _BLACK_CI : Nearest_RGB_Color_(128, 128, 128));
        pxBTxt_(e.x1, (e.y1 + e.y2) / 2, e.x2 - e.x1, e.label.c_str(), -1, 0x44);
      }
      break;
    case Element_Kind::Help:
      pxFgc_(GetJZTColor_(-1));
      pxRect_(e.x1, e.y1, e.x2, e.y2);
      Bevel(e.x1, e.y1, e.x2, e.y2, true);
      Pop_RFont_(0x1004);
      pxFgc_(Nearest_RGB_Color_(0, 0, 160));
      pxBTxt_(e.x1, (e.y1 + e.y2) / 2, e.x2 - e.x1, "?", -1, 0x44);
      Push_RFont_();
      break;
    case Element_Kind::Register: Draw_Register(e); break;
    case Element_Kind::Float:
    case Element_Kind::Text: Draw_Field_Text(e); break;
    case Element_Kind::Check: {
      pxFgc_(_WHITE_CI);
      pxRect_(e.x1, e.y1, e.x1 + 12, e.y1 + 12);
      Bevel(e.x1, e.y1, e.x1 + 12, e.y1 + 12, false);
      if (e.check && *e.check) {
        pxFgc_(_BLACK_CI);
        pxLine_(e.x1 + 3, e.y1 + 6, e.x1 + 5, e.y1 + 9);
        pxLine_(e.x1 + 5, e.y1 + 9, e.x1 + 10, e.y1 + 3);
      }
      Pop_RFont_(0x1000);
      pxFgc_(_BLACK_CI);
      pxText_(e.x1 + 18, e.y1 + 11, e.label.c_str(), -1);
      Push_RFont_();
      break;
    }
    case Element_Kind::List: {
      pxFgc_(_WHITE_CI);
      pxRect_(e.x1, e.y1, e.x2, e.y2);
      Bevel(e.x1, e.y1, e.x2, e.y2, false);
      // The rows from the first one shown; with a bar, left of it.
      Scroll_Bar bar;
      const bool scrolls = Bar_of(e, bar);
      // The bar is filled only when the list scrolls; otherwise the rows reach to the border.
      const int right = scrolls ? bar.x1 - 1 : e.x2 - 1;
      int vx1, vy1, vx2, vy2;
      // The rows need a narrower view so that long texts and a cut last row stay inside the list;
      // the caller's view is kept to be set again.
      pxQVwp_(&vx1, &vy1, &vx2, &vy2);
      pxView_(e.x1 + 1, e.y1 + 1, right, e.y2 - 1);
      Pop_RFont_(0x1000);
      const int first = List_First_Row(e);
      for (std::size_t i = static_cast<std::size_t>(first); i < e.items.size(); ++i) {
        const int top = e.y1 + 2 + (static_cast<int>(i) - first) * kListRow;
        if (top > e.y2) break;
        // The selection is an index into all items, not into the rows shown, so the mark scrolls
        // with its row.
        const bool sel = e.list_selected && *e.list_selected == static_cast<int>(i);
        if (sel) {
          pxFgc_(Nearest_RGB_Color_(0, 0, 128));
          pxRect_(e.x1 + 2, top, right - 1, top + kListRow - 1);
        }
        pxFgc_(sel ? _WHITE_CI : _BLACK_CI);
        pxText_(e.x1 + 5, top + 12, e.items[i].c_str(), -1);
      }
      Push_RFont_();
      // The old view must be back before the bar is drawn, since the bar lies right of the rows'
      // view.
      pxView_(vx1, vy1, vx2, vy2);
      if (scrolls) Draw_Bar(bar);
      break;
    }
    case Element_Kind::Area: Draw_Area(e); break;
    case Element_Kind::VSlider:
    case Element_Kind::HSlider: Draw_Slider(e); break;
    // An escape area has no picture of its own.
    case Element_Kind::Escape: break;
  }
}

// A press or release on the close box of a framed sheet that has a break
// button (Set_Windows_Break_Button_).
bool On_Close_Box(const Sheet& s, int x, int y) {
  if (s.frameless || s.break_event < 0) return false;
  int cx, cy;
  Close_Box(s, cx, cy);
  // Both ends are inclusive, matching the rectangle that Draw_Sheet_Frame paints.
  return x >= cx && x <= cx + 13 && y >= cy && y <= cy + 12;
}

// Fills the whole sheet first, so elements have to be drawn after it. A frameless sheet gets the
// plain ground only.
void Draw_Sheet_Frame(const Sheet& s) {
  Pen_Keeper keep;
  pxFgc_(GetJZTColor_(-1));
  pxRect_(s.x1, s.y1, s.x2, s.y2);
  if (s.frameless) return;
  Bevel(s.x1, s.y1, s.x2, s.y2, true);
  pxFgc_(_BLACK_CI);
  // Black replaces the dark lower and right lines that Bevel has just drawn, so this has to follow
  // it.
  pxLine_(s.x1, s.y2, s.x2, s.y2);
  pxLine_(s.x2, s.y1, s.x2, s.y2);
  pxFgc_(Nearest_RGB_Color_(0, 0, 128));
  pxRect_(s.x1 + 3, s.y1 + 3, s.x2 - 3, s.y1 + 20);
  Pop_RFont_(0x1000);
  pxFgc_(_WHITE_CI);
  pxText_(s.x1 + 8, s.y1 + 16, s.title.c_str(), -1);
  Push_RFont_();
  // The window's close box.
  int cx, cy;
  Close_Box(s, cx, cy);
  pxFgc_(GetJZTColor_(-1));
  pxRect_(cx, cy, cx + 13, cy + 12);
  pxFgc_(_BLACK_CI);
  pxLine_(cx + 3, cy + 3, cx + 10, cy + 9);
  pxLine_(cx + 10, cy + 3, cx + 3, cy + 9);
}

}  // namespace kuvo::host

void Draw_Funny_Text_to_PS_(int x, int y, const char* text, int font, int mode) {
  (void)mode;
  kuvo::host::Pen_Keeper keep;
  Pop_RFont_(font);
  pxFgc_(_BLACK_CI);
  pxText_(x, y, text, -1);
  Push_RFont_();
}

// Style 4 draws just a sunken double edge and leaves the inside as it is; any other style fills
// the rectangle and covers what was there.
void Draw_Funny_Area_to_PS_(int style, int x1, int y1, int x2, int y2, int flag) {
  (void)flag;
  kuvo::host::Pen_Keeper keep;
  if (style == 4) {
    kuvo::host::Bevel(x1, y1, x2, y2, false);
    kuvo::host::Bevel(x1 + 1, y1 + 1, x2 - 1, y2 - 1, false);
  } else {
    pxFgc_(GetJZTColor_(-1));
    pxRect_(x1, y1, x2, y2);
    kuvo::host::Bevel(x1, y1, x2, y2, true);
  }
}

void Draw_Prop_Sheet_Box_(int x1, int y1, int x2, int y2) {
  kuvo::host::Pen_Keeper keep;
  pxFgc_(GetJZTColor_(-1));
  pxRect_(x1, y1, x2, y2);
  // The raised edge sits one pixel inside, leaving the outermost pixels for the black outline.
  kuvo::host::Bevel(x1 + 1, y1 + 1, x2 - 1, y2 - 1, true);
  pxFgc_(_BLACK_CI);
  pxLine_(x1, y1, x2, y1);
  pxLine_(x1, y2, x2, y2);
  pxLine_(x1, y1, x1, y2);
  pxLine_(x2, y1, x2, y2);
}
