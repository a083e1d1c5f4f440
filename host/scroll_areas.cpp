// Scrollable areas and their sliders: the program draws an area's content
// through its drawing function, at the offsets kept in 0..content - visible.
#include "host/scroll_areas.h"

#include <algorithm>
#include <utility>

#include "host/sheet_drawing.h"
#include "host/sheet_stack.h"
#include "host/velkwin.h"

namespace kuvo::host {
namespace {

void Clamp_Scroll(Element& a) {
  a.scroll_x = std::clamp(a.scroll_x, 0, std::max(0, a.content_w - (a.x2 - a.x1 + 1)));
  a.scroll_y = std::clamp(a.scroll_y, 0, std::max(0, a.content_h - (a.y2 - a.y1 + 1)));
}

void Place_Sliders(Element& a) {
  for (auto& s : Sheet_Stack().sheets)
    for (auto& e : s.elements) {
      if (e.area != a.id) continue;
      if (e.kind == Element_Kind::VSlider) {
        e.x1 = a.x2 + 1; e.x2 = a.x2 + 17; e.y1 = a.y1; e.y2 = a.y2;
      } else if (e.kind == Element_Kind::HSlider) {
        e.x1 = a.x1; e.x2 = a.x2; e.y1 = a.y2 + 1; e.y2 = a.y2 + 17;
      }
    }
}

// The slider of an area in one direction, null when it has none.
Element* Slider_of(const Element& area, bool vertical) {
  for (auto& s : Sheet_Stack().sheets)
    for (auto& e : s.elements)
      if (e.area == area.id && e.kind == (vertical ? Element_Kind::VSlider : Element_Kind::HSlider))
        return &e;
  return nullptr;
}

// The offset the content of a bar's owner gets: an area's offset in that
// direction, or a list's first row (whole rows).
void Set_Offset(Element& owner, bool vertical, int offset) {
  if (owner.kind == Element_Kind::List) {
    Scroll_Bar bar;
    if (!Bar_of(owner, bar)) return;
    const int row = (std::clamp(offset, 0, bar.Range()) + kListRow / 2) / kListRow;
    owner.scroll_y = row * kListRow;
    if (On_Waiting_Sheet(owner.id)) Draw_Element(owner);
    return;
  }
  (vertical ? owner.scroll_y : owner.scroll_x) = offset;
  Clamp_Scroll(owner);
  Show_Area(owner);
}

// The element whose content a bar scrolls: a slider's area, or the list.
Element* Owner_of(Element& e) { return Is_Slider(e) ? Find_Element(e.area) : &e; }

// Whether an area scrolls in a direction now: it is active and its slider
// of that direction is there and active.
bool Area_Scrolls(const Element& area, bool vertical) {
  const Element* s = Slider_of(area, vertical);
  return area.active && s && s->active;
}

// The area or list under (x, y) that scrolls: an area counts with its
// sliders, a list when its rows do not all fit.
bool Scrolls_At(const Sheet& s, const Element& e, int x, int y) {
  if (!e.active) return false;
  if (e.kind == Element_Kind::List) {
    Scroll_Bar bar;
    return Bar_of(e, bar) && (x < 0 || Inside(e, x, y));
  }
  if (e.kind != Element_Kind::Area) return false;
  if (!Area_Scrolls(e, true) && !Area_Scrolls(e, false)) return false;
  if (x < 0) return true;
  if (Inside(e, x, y)) return true;
  for (const Element& o : s.elements)
    if (Is_Slider(o) && o.area == e.id && Inside(o, x, y)) return true;
  return false;
}

}  // namespace

bool On_Bar(const Sheet& s, int x, int y) {
  for (const Element& e : s.elements) {
    if (!e.active) continue;
    Scroll_Bar bar;
    if (!Bar_of(e, bar) || !bar.Contains(x, y)) continue;
    if (Is_Slider(e)) {
      const Element* a = Find_Element(e.area);
      if (!a || !a->active) continue;
    }
    return true;
  }
  return false;
}

void Show_Area(Element& a) {
  if (a.kind != Element_Kind::Area || !a.active || !On_Waiting_Sheet(a.id)) return;
  Draw_Element(a);
  for (bool vertical : {true, false})
    if (Element* s = Slider_of(a, vertical); s && s->active) Draw_Slider(*s);
}

void Press_Bar(Sheet& s, Element& e, int x, int y) {
  Scroll_Bar bar;
  Element* owner = Owner_of(e);
  if (!owner || !Bar_of(e, bar)) return;
  const int p = bar.vertical ? y : x;
  int pos = 0, len = 0;
  Thumb_of(bar, pos, len);
  const int at = p - bar.Start();
  if (at < pos || at >= pos + len) {
    // Beside the thumb: the content jumps to the place pressed, in
    // proportion to the track, so that the pressed point lies in the thumb.
    const int track = std::max(1, (bar.vertical ? bar.y2 - bar.y1 : bar.x2 - bar.x1));
    Set_Offset(*owner, bar.vertical, bar.Range() * std::clamp(at, 0, track) / track);
    if (!Bar_of(e, bar)) return;
    Thumb_of(bar, pos, len);
  }
  s.dragging = e.id;
  s.grab = std::clamp(at - pos, 0, std::max(0, len - 1));
}

bool Drag_Thumb(Sheet& s, int x, int y) {
  if (s.dragging == 0) return false;
  Element* e = Find_Element(s.dragging);
  Scroll_Bar bar;
  Element* owner = e ? Owner_of(*e) : nullptr;
  if (!owner || !Bar_of(*e, bar)) {
    s.dragging = 0;
    return false;
  }
  int pos = 0, len = 0;
  Thumb_of(bar, pos, len);
  const int start = (bar.vertical ? y : x) - bar.Start() - s.grab;
  const int free = bar.Track() - len;
  const int offset = free > 0 ? bar.Range() * std::clamp(start, 0, free) / free : 0;
  if (offset != bar.offset) Set_Offset(*owner, bar.vertical, offset);
  return true;
}

void Release_Thumb(Sheet& s) { s.dragging = 0; }

Element* Scroll_Target(Sheet& s, int x, int y, bool only_under_mouse) {
  for (Element& e : s.elements)
    if (Scrolls_At(s, e, x, y)) return &e;
  if (only_under_mouse) return nullptr;
  Element* only = nullptr;
  for (Element& e : s.elements) {
    if (!Scrolls_At(s, e, -1, -1)) continue;
    if (only) return nullptr;
    only = &e;
  }
  return only;
}

bool Scroll_Key_Step(int key, Scroll_Step& step) {
  switch (key) {
    case 329: step = Scroll_Step::Page_Up; return true;
    case 337: step = Scroll_Step::Page_Down; return true;
    case 328: step = Scroll_Step::Line_Up; return true;
    case 336: step = Scroll_Step::Line_Down; return true;
    case 331: step = Scroll_Step::Line_Left; return true;
    case 333: step = Scroll_Step::Line_Right; return true;
    case 327: step = Scroll_Step::Top; return true;
    case 335: step = Scroll_Step::Bottom; return true;
    default: return false;
  }
}

bool Scroll_Element(Element& target, Scroll_Step step, int n) {
  const bool horizontal_key = step == Scroll_Step::Line_Left || step == Scroll_Step::Line_Right;
  // The bar that moves: a list's own; an area's vertical slider, its
  // horizontal one for the left and right keys, and for the wheel, the
  // page keys, Home and End over an area that scrolls only sideways (a row
  // of result cards).
  Element* bar_element = &target;
  if (target.kind == Element_Kind::Area) {
    bool vertical = !horizontal_key;
    const bool line_key = step == Scroll_Step::Line_Up || step == Scroll_Step::Line_Down;
    if (vertical && !line_key && !Area_Scrolls(target, true)) vertical = false;
    if (!Area_Scrolls(target, vertical)) return false;
    bar_element = Slider_of(target, vertical);
  } else if (horizontal_key) {
    return false;
  }
  Scroll_Bar bar;
  if (!Bar_of(*bar_element, bar)) return false;
  // A line: a row of a list, two steps of an area; a page: what is shown
  // less a line; a wheel step: three rows of a list, the slider's share of
  // what an area shows.
  const bool list = target.kind == Element_Kind::List;
  const int step_px = bar.vertical ? target.step_y : target.step_x;
  const int line = list ? kListRow : std::max(1, 2 * step_px);
  const int page = std::max(line, bar.visible - line);
  const int wheel = list ? std::min(3, std::max(1, bar.visible / kListRow - 1)) * kListRow
                         : std::max(std::max(1, step_px),
                                    static_cast<int>(bar_element->speed * bar.visible + 0.5));
  int offset = bar.offset;
  switch (step) {
    case Scroll_Step::Wheel: offset -= n * wheel; break;
    case Scroll_Step::Line_Up: case Scroll_Step::Line_Left: offset -= line; break;
    case Scroll_Step::Line_Down: case Scroll_Step::Line_Right: offset += line; break;
    case Scroll_Step::Page_Up: offset -= page; break;
    case Scroll_Step::Page_Down: offset += page; break;
    case Scroll_Step::Top: offset = 0; break;
    case Scroll_Step::Bottom: offset = bar.Range(); break;
  }
  offset = std::clamp(offset, 0, bar.Range());
  if (offset != bar.offset) Set_Offset(target, bar.vertical, offset);
  return true;
}

}  // namespace kuvo::host

using kuvo::host::Element;
using kuvo::host::Element_Kind;
using kuvo::host::Sheet;

int Add_Scrollable_Area_to_PS_(int x1, int y1, int x2, int y2, int, int, int step_x, int step_y,
                               PS_Area_Draw_Fct fct, void* user, int) {
  Element e;
  e.kind = Element_Kind::Area;
  e.x1 = std::min(x1, x2);
  e.y1 = std::min(y1, y2);
  e.x2 = std::max(x1, x2);
  e.y2 = std::max(y1, y2);
  e.step_x = step_x;
  e.step_y = step_y;
  e.draw = fct;
  e.user = user;
  return kuvo::host::Add_Element(std::move(e));
}

static int Add_Slider(int area, Element_Kind kind) {
  Element* a = kuvo::host::Find_Element(area);
  if (!a || a->kind != Element_Kind::Area) return 0;
  Element e;
  e.kind = kind;
  e.area = area;
  const int id = kuvo::host::Add_Element(std::move(e));
  if (Element* again = kuvo::host::Find_Element(area)) kuvo::host::Place_Sliders(*again);
  return id;
}

int Add_VSlider_to_Scrollable_Area_(int area, int, int, int, int) {
  return Add_Slider(area, Element_Kind::VSlider);
}

int Add_HSlider_to_Scrollable_Area_(int area, int, int, int, int) {
  return Add_Slider(area, Element_Kind::HSlider);
}

// A wheel step scrolls the area by this part of what it shows (at least by
// the area's step).
void Set_VSlider_Speed_(int slider, double speed, double) {
  if (Element* s = kuvo::host::Find_Element(slider); s && speed > 0.0) s->speed = speed;
}
void Set_HSlider_Speed_(int slider, double speed, double) { Set_VSlider_Speed_(slider, speed, 0.0); }

void Resize_Origin_of_Scrollable_Area_PS_(int area, int content_w, int content_h) {
  Element* a = kuvo::host::Find_Element(area);
  if (!a) return;
  a->content_w = std::max(0, content_w);
  a->content_h = std::max(0, content_h);
  kuvo::host::Clamp_Scroll(*a);
}

// The area shows its content at the new offsets at once, with its sliders'
// thumbs, when it lies on the waiting (top, activated) sheet; an area of a
// sheet below another one is drawn when its sheet is activated again.
void Set_Scrollable_Area_PS_(int area, int scroll_x, int scroll_y) {
  Element* a = kuvo::host::Find_Element(area);
  if (!a) return;
  a->scroll_x = scroll_x;
  a->scroll_y = scroll_y;
  kuvo::host::Clamp_Scroll(*a);
  kuvo::host::Show_Area(*a);
}

void Inquire_Scrollable_Area_PS_(int area, int* scroll_x, int* scroll_y) {
  Element* a = kuvo::host::Find_Element(area);
  if (scroll_x) *scroll_x = a ? a->scroll_x : 0;
  if (scroll_y) *scroll_y = a ? a->scroll_y : 0;
}

void Reshape_Scrollable_Area_PS_(int area, int x1, int y1, int x2, int y2, int, int, int, int) {
  Element* a = kuvo::host::Find_Element(area);
  if (!a) return;
  a->x1 = std::min(x1, x2);
  a->y1 = std::min(y1, y2);
  a->x2 = std::max(x1, x2);
  a->y2 = std::max(y1, y2);
  kuvo::host::Clamp_Scroll(*a);
  kuvo::host::Place_Sliders(*a);
}

int Is_Scroll_Key_(int key) {
  kuvo::host::Scroll_Step step;
  return kuvo::host::Scroll_Key_Step(key, step) ? 1 : 0;
}

void Set_Scrollable_Area_PS_Frameflag_(int area, int flag) {
  if (Element* a = kuvo::host::Find_Element(area)) a->frame = flag != 0;
}
