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

}  // namespace

void Scroll_By_Slider(Element& slider, int x, int y) {
  Element* a = Find_Element(slider.area);
  if (!a) return;
  if (slider.kind == Element_Kind::VSlider) {
    const int visible = a->y2 - a->y1 + 1;
    const int range = std::max(0, a->content_h - visible);
    const int track = std::max(1, slider.y2 - slider.y1);
    a->scroll_y = std::clamp(range * (y - slider.y1) / track, 0, range);
  } else {
    const int visible = a->x2 - a->x1 + 1;
    const int range = std::max(0, a->content_w - visible);
    const int track = std::max(1, slider.x2 - slider.x1);
    a->scroll_x = std::clamp(range * (x - slider.x1) / track, 0, range);
  }
  Draw_Area(*a);
  Draw_Slider(slider);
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

void Set_VSlider_Speed_(int, double, double) {}
void Set_HSlider_Speed_(int, double, double) {}

void Resize_Origin_of_Scrollable_Area_PS_(int area, int content_w, int content_h) {
  Element* a = kuvo::host::Find_Element(area);
  if (!a) return;
  a->content_w = std::max(0, content_w);
  a->content_h = std::max(0, content_h);
  kuvo::host::Clamp_Scroll(*a);
}

// The area shows its content at the new offsets at once when it lies on
// the waiting (top, activated) sheet; an area of a sheet below another one
// is drawn when its sheet is activated again.
void Set_Scrollable_Area_PS_(int area, int scroll_x, int scroll_y) {
  Element* a = kuvo::host::Find_Element(area);
  if (!a) return;
  a->scroll_x = scroll_x;
  a->scroll_y = scroll_y;
  kuvo::host::Clamp_Scroll(*a);
  Sheet* top = kuvo::host::Top_Sheet();
  if (a->kind != Element_Kind::Area || !a->active || !top || !top->active) return;
  for (const Element& e : top->elements)
    if (e.id == area) {
      kuvo::host::Draw_Element(*a);
      break;
    }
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

void Set_Scrollable_Area_PS_Frameflag_(int area, int flag) {
  if (Element* a = kuvo::host::Find_Element(area)) a->frame = flag != 0;
}
