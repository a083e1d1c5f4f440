// The stack of property sheets: one record for the process, since the
// program has one screen and one sheet waiting at a time.
#include "host/sheet_stack.h"

#include <algorithm>
#include <string>
#include <utility>

namespace kuvo::host {

Sheet_State& Sheet_Stack() {
  // Process state: the sheets open on the one screen.
  static Sheet_State state;
  return state;
}

Sheet* Top_Sheet() {
  auto& sheets = Sheet_Stack().sheets;
  return sheets.empty() ? nullptr : &sheets.back();
}

Element* Find_Element(int id) {
  for (auto& s : Sheet_Stack().sheets)
    for (auto& e : s.elements)
      if (e.id == id) return &e;
  return nullptr;
}

bool On_Waiting_Sheet(int id) {
  const Sheet* top = Top_Sheet();
  if (!top || !top->active) return false;
  for (const Element& e : top->elements)
    if (e.id == id) return true;
  return false;
}

bool Inside(const Element& e, int x, int y) {
  return x >= std::min(e.x1, e.x2) && x <= std::max(e.x1, e.x2) && y >= std::min(e.y1, e.y2) &&
         y <= std::max(e.y1, e.y2);
}

bool Is_Slider(const Element& e) { return e.kind == Element_Kind::VSlider || e.kind == Element_Kind::HSlider; }

int Add_Element(Element e) {
  Sheet* s = Top_Sheet();
  if (!s) return 0;
  e.id = Sheet_Stack().next_id++;
  s->elements.push_back(std::move(e));
  return s->elements.back().id;
}

std::string Top_Sheet_Title() { return Top_Sheet() ? Top_Sheet()->title : std::string(); }

void Reset_Sheets() { Sheet_Stack() = Sheet_State{}; }

}  // namespace kuvo::host
