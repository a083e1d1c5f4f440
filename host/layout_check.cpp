// The look at a waiting sheet for `check-layout` (see host/layout_check.h).
#include "host/layout_check.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "host/area_registry.h"
#include "host/fonts.h"
#include "host/numformat.h"
#include "host/shortened_texts.h"
#include "host/sheet_stack.h"

namespace kuvo::host {
namespace {

// The checks the program registered, by the drawing function of its areas.
Area_Registry<Area_Layout_Check>& Checks() {
  // Process state: registered once by the program's widget layer.
  static Area_Registry<Area_Layout_Check> checks;
  return checks;
}

std::string Quoted(const std::string& kind, const std::string& text) {
  return text.empty() ? kind : kind + " „" + text + "“";
}

// What an element shows on the screen; false for what shows nothing of its
// own (escape areas, buttons whose picture the program draws, sliders of an
// inactive area).
bool Element_Box(const Element& e, Layout_Box& b) {
  b = Layout_Box{e.x1, e.y1, e.x2 + 1, e.y2 + 1, {}};
  switch (e.kind) {
    case Element_Kind::Button:
      if (!e.has_raster && e.label.empty()) return false;
      b.name = Quoted("Knopf", !e.label.empty() ? e.label : !e.comment.empty() ? e.comment : e.raster);
      return true;
    case Element_Kind::Help: b.name = "Hilfeknopf"; return true;
    case Element_Kind::Escape: return false;
    case Element_Kind::Register:
      b.y2 = e.y1 + e.head_h + 1;
      b.name = "Register";
      return true;
    case Element_Kind::Float: b.name = "Zahlenfeld"; return true;
    case Element_Kind::Text: b.name = "Textfeld"; return true;
    case Element_Kind::Check: {
      Pop_RFont_(0x1000);
      const int w = Text_Width(e.label);  // a count of cells: never negative
      Push_RFont_();
      b.x2 = e.x1 + 18 + w;
      b.y2 = e.y1 + 14;
      b.name = Quoted("Schalter", e.label);
      return true;
    }
    case Element_Kind::List:
      b.name = Quoted("Liste", e.items.empty() ? std::string() : e.items.front());
      return true;
    case Element_Kind::Area: b.name = "Fläche"; return true;
    case Element_Kind::VSlider:
    case Element_Kind::HSlider: {
      const Element* a = Find_Element(e.area);
      if (a == nullptr || !a->active || !e.active) return false;
      b.name = "Schieber";
      return true;
    }
  }
  return false;
}

// Whether two elements belong together: an area and its own sliders.
bool Own_Slider(const Element& a, const Element& b) {
  const bool slider_a = a.kind == Element_Kind::VSlider || a.kind == Element_Kind::HSlider;
  const bool slider_b = b.kind == Element_Kind::VSlider || b.kind == Element_Kind::HSlider;
  return (slider_a && a.area == b.id) || (slider_b && b.area == a.id) || (slider_a && slider_b && a.area == b.area);
}

// The check registered for areas drawn by `draw`; null for none (the
// program does not check the area's items).
Area_Layout_Check Find_Check(PS_Area_Draw_Fct draw) { return Checks().Find(draw); }

// Whether a text's ink in the sheets' normal font reaches beyond `room`
// pixels, by the rule the fonts shorten a text with.
bool Ink_Wider_Than(const std::string& text, int room) { return host::Ink_Wider_Than(text, 0x1000, room); }

// The texts of the host's elements that do not fit them: a field's text
// wider than its box (it is written from 3 pixels inside the box's left
// edge), a register member's label wider than its member.
void Check_Element_Texts(const Sheet& s, std::vector<std::string>& faults) {
  for (const Element& e : s.elements) {
    const Layout_Box box{e.x1, e.y1, e.x2 + 1, e.y2 + 1, {}};
    switch (e.kind) {
      case Element_Kind::Float:
      case Element_Kind::Text: {
        const std::string text = e.kind == Element_Kind::Float
                                     ? (e.value != nullptr ? Field_Number_Text(e.format.c_str(), *e.value) : "")
                                     : (e.buffer != nullptr ? e.buffer : "");
        if (Ink_Wider_Than(text, e.x2 - 1 - (e.x1 + 3)))
          faults.push_back(Quoted(e.kind == Element_Kind::Float ? "Zahlenfeld" : "Textfeld", text) + Where(box) +
                           ": der Text ist breiter als das Feld");
        break;
      }
      case Element_Kind::Register:
        for (const Member& m : e.members)
          if (Ink_Wider_Than(m.label, m.x2 - m.x1 - 1))
            faults.push_back(Quoted("Registerkarte", m.label) + Where({m.x1, e.y1, m.x2 + 1, e.y1 + e.head_h + 1, {}}) +
                             ": die Beschriftung ist breiter als die Karte");
        break;
      default: break;
    }
  }
}

// The buttons whose picture the program draws (no host picture, no
// caption): where their box shows one colour only on the screen, the
// program drew nothing there and the button cannot be seen.
void Check_Undrawn_Buttons(const Sheet& s, std::vector<std::string>& faults) {
  for (const Element& e : s.elements) {
    if (e.kind != Element_Kind::Button || e.has_raster || !e.label.empty()) continue;
    const int first = Frame_Pixel(e.x1, e.y1);
    bool plain = true;
    for (int y = e.y1; y <= e.y2 && plain; ++y)
      for (int x = e.x1; x <= e.x2 && plain; ++x) plain = Frame_Pixel(x, y) == first;
    if (plain)
      faults.push_back(Quoted("Knopf", e.comment) + Where({e.x1, e.y1, e.x2 + 1, e.y2 + 1, {}}) +
                       " ist nicht gezeichnet: das Programm malt kein Bild dorthin");
  }
}

// The texts the host shortened at the edge of what they are drawn into (a
// list's row, a text of the sheet), on the sheet and outside the program's
// checked areas, which name their own items that run out and cut a chosen
// entry of a closed list on purpose.
void Check_Shortened_Texts(const Sheet& s, const Layout_Box& sheet, std::vector<std::string>& faults) {
  for (const Shortened_Text& t : Shortened_Texts_Shown()) {
    const Layout_Box box{t.x1, t.y1, t.x2, t.y2, {}};
    if (!Inside(sheet, box)) continue;  // a sheet below
    const bool in_area = std::any_of(s.elements.begin(), s.elements.end(), [&](const Element& e) {
      return e.kind == Element_Kind::Area && Find_Check(e.draw) != nullptr &&
             Inside({e.x1, e.y1, e.x2 + 1, e.y2 + 1, {}}, box);
    });
    if (!in_area) faults.push_back("Text „" + t.text + "“" + Where(box) + " ist am Rand gekürzt");
  }
}

}  // namespace

std::string Where(const Layout_Box& b) {
  char text[80];
  std::snprintf(text, sizeof text, " (x %d…%d, y %d…%d)", b.x1, b.x2 - 1, b.y1, b.y2 - 1);
  return text;
}

void Set_Area_Layout_Check(PS_Area_Draw_Fct draw, Area_Layout_Check check) { Checks().Set(draw, check); }

std::vector<std::string> Waiting_Sheet_Layout_Faults() {
  std::vector<std::string> faults;
  const Sheet* s = Top_Sheet();
  if (s == nullptr) return faults;
  // The sheet's room for elements: below the title bar of a framed sheet.
  const Layout_Box sheet{s->x1, s->y1 + (s->frameless ? 0 : 21), s->x2 + 1, s->y2 + 1, {}};
  std::vector<std::pair<const Element*, Layout_Box>> shown;
  for (const Element& e : s->elements) {
    Layout_Box b;
    if (!Element_Box(e, b)) continue;
    if (b.x1 < sheet.x1 || b.y1 < sheet.y1 || b.x2 > sheet.x2 || b.y2 > sheet.y2)
      faults.push_back(b.name + Where(b) + " ragt aus dem Blatt" + Where(sheet));
    shown.emplace_back(&e, b);
  }
  for (std::size_t i = 0; i < shown.size(); ++i)
    for (std::size_t j = i + 1; j < shown.size(); ++j) {
      const Element& a = *shown[i].first;
      const Element& b = *shown[j].first;
      if (Own_Slider(a, b) || !Boxes_Overlap(shown[i].second, shown[j].second)) continue;
      // An area set into another whole (the main sheet's head over its
      // graphic area) is drawn over it on purpose.
      if (a.kind == Element_Kind::Area && b.kind == Element_Kind::Area &&
          (Inside(shown[i].second, shown[j].second) || Inside(shown[j].second, shown[i].second)))
        continue;
      // An element on an area the program checks itself: a fault only
      // where it lies over something the area shows (below). An element
      // added before the area lies under it: the area, drawn after it,
      // paints its view over it.
      if ((a.kind == Element_Kind::Area) != (b.kind == Element_Kind::Area) &&
          Find_Check((a.kind == Element_Kind::Area ? a : b).draw) != nullptr) {
        if (b.kind == Element_Kind::Area)
          faults.push_back(shown[j].second.name + Where(shown[j].second) + " verdeckt " + shown[i].second.name +
                           Where(shown[i].second));
        continue;
      }
      faults.push_back(shown[j].second.name + Where(shown[j].second) + " liegt über " + shown[i].second.name +
                       Where(shown[i].second));
    }
  Check_Element_Texts(*s, faults);
  Check_Undrawn_Buttons(*s, faults);
  Check_Shortened_Texts(*s, sheet, faults);
  // The areas of the program: their own faults, and what they show against
  // the sheet's other elements.
  for (const auto& [area, box] : shown) {
    if (area->kind != Element_Kind::Area || !area->active) continue;
    const Area_Layout_Check check = Find_Check(area->draw);
    if (check == nullptr) continue;
    std::vector<Layout_Box> items;
    check(area->user, area->x1, area->y1, area->x2, area->y2, items, faults);
    for (const Layout_Box& item : items)
      for (const auto& [other, other_box] : shown) {
        if (other == area || Own_Slider(*other, *area) || !Boxes_Overlap(item, other_box)) continue;
        if (other->kind == Element_Kind::Area) continue;  // named once as a pair of elements above
        faults.push_back(other_box.name + Where(other_box) + " liegt über " + item.name + Where(item));
      }
  }
  return faults;
}

}  // namespace kuvo::host
