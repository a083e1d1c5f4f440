// The stack of property sheets: one record for the process, since the
// program has one screen and one sheet waiting at a time.
#include "host/sheet_stack.h"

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
