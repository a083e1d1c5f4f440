// The number fields of a waiting sheet for `check-fields` (see
// host/field_list.h).
#include "host/field_list.h"

#include "host/area_registry.h"
#include "host/sheet_stack.h"

namespace kuvo::host {
namespace {

// The lists the program registered, by the drawing function of its areas.
Area_Registry<Area_Number_Fields>& Sources() {
  // Process state: registered once by the program's widget layer.
  static Area_Registry<Area_Number_Fields> sources;
  return sources;
}

}  // namespace

void Set_Area_Number_Fields(PS_Area_Draw_Fct draw, Area_Number_Fields fields) { Sources().Set(draw, fields); }

std::vector<Number_Field_Entry> Waiting_Sheet_Number_Fields() {
  std::vector<Number_Field_Entry> fields;
  const Sheet* s = Top_Sheet();
  if (s == nullptr) return fields;
  for (const Element& e : s->elements) {
    if (e.kind != Element_Kind::Float) continue;
    Number_Field_Entry f;
    f.site = e.site;
    f.x = (e.x1 + e.x2) / 2;
    f.y = (e.y1 + e.y2) / 2;
    f.shown = true;
    f.active = e.active;
    f.held = e.check_words;
    fields.push_back(f);
  }
  for (const Element& e : s->elements) {
    if (e.kind != Element_Kind::Area || !e.active) continue;
    if (const Area_Number_Fields source = Sources().Find(e.draw))
      source(e.user, e.x1, e.y1, e.x2, e.y2, e.scroll_x, e.scroll_y, fields);
  }
  return fields;
}

std::string Number_Field_Line(const Number_Field_Entry& f) {
  return "| " + f.site + " bei " + std::to_string(f.x) + " " + std::to_string(f.y) +
         (f.shown ? "" : " weggescrollt") + (f.active ? "" : " inaktiv") + ": " +
         (f.held.empty() ? std::string("ohne Bereich") : f.held);
}

}  // namespace kuvo::host
