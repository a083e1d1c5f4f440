// The script's clicks on sheets: a click by event number or by label, and a
// "tab <n>", name an element (or register member) of the top sheet; the
// click becomes a move, press and release at its centre.
#include "host/script_targets.h"

#include <string>
#include <utility>
#include <vector>

#include "host/area_registry.h"
#include "host/backend.h"
#include "host/env_internal.h"
#include "host/sheet_drawing.h"
#include "host/sheet_stack.h"

namespace kuvo::host {
namespace {

bool Label_Match(const std::string& want, const std::string& have, bool exact) {
  if (have.empty()) return false;
  return exact ? want == have : Same_Name(want, have);
}

// The places the program registered, by the drawing function of its areas.
Area_Registry<Area_Click_Points>& Click_Point_Sources() {
  // Process state: registered once by the program's widget layer.
  static Area_Registry<Area_Click_Points> sources;
  return sources;
}

// An item of an area of the sheet named by its text: the first area in
// adding order, exact before without regard to case. `hidden` tells that
// an item of the text is there but scrolled out of sight.
bool Area_Item_Target(const Sheet& s, const std::string& text, int& x, int& y, bool& hidden) {
  for (int pass = 0; pass < 2; ++pass) {
    const bool exact = pass == 0;
    for (const Element& e : s.elements) {
      if (e.kind != Element_Kind::Area || !e.active) continue;
      if (const Area_Click_Points source = Click_Point_Sources().Find(e.draw)) {
        std::vector<Area_Click_Point> points;
        source(e.user, e.x1, e.y1, e.x2, e.y2, e.scroll_x, e.scroll_y, points);
        for (const Area_Click_Point& p : points) {
          if (!Label_Match(text, p.text, exact)) continue;
          if (!p.shown) {
            hidden = true;
            continue;
          }
          x = p.x;
          y = p.y;
          return true;
        }
      }
    }
  }
  return false;
}

// Where a click of the script lands: the centre of the element (or of the
// register member).
bool Target(const Host_Event& ev, int& x, int& y, std::string& problem) {
  Sheet* s = Top_Sheet();
  if (!s) {
    problem = "kein Blatt offen";
    return false;
  }
  if (ev.kind == Event_Kind::Tab) {
    for (auto& e : s->elements) {
      if (e.kind != Element_Kind::Register) continue;
      if (ev.a > static_cast<int>(e.members.size())) {
        problem = "das Register hat nur " + std::to_string(e.members.size()) + " Blätter";
        return false;
      }
      if (!e.active) {
        problem = "das Register ist inaktiv";
        return false;
      }
      const Member& m = e.members[static_cast<std::size_t>(ev.a - 1)];
      x = (m.x1 + m.x2) / 2;
      y = e.y1 + e.head_h / 2;
      return true;
    }
    problem = "kein Register auf dem Blatt \"" + s->title + "\"";
    return false;
  }
  const Element* inactive = nullptr;
  bool hidden = false;
  for (int pass = 0; pass < 2; ++pass) {
    const bool exact = pass == 0;
    for (auto& e : s->elements) {
      bool hit = false;
      if (ev.kind == Event_Kind::Click_Id) {
        hit = exact && (e.kind == Element_Kind::Button || e.kind == Element_Kind::Escape ||
                        e.kind == Element_Kind::Help || e.kind == Element_Kind::Check) &&
              e.event == ev.a;
      } else {
        hit = Label_Match(ev.text, e.label, exact) || Label_Match(ev.text, e.comment, exact) ||
              Label_Match(ev.text, e.raster, exact) ||
              (e.kind == Element_Kind::Help &&
               (Label_Match(ev.text, "Hilfe", exact) || Label_Match(ev.text, e.topic, exact)));
      }
      if (e.kind == Element_Kind::List && ev.kind == Event_Kind::Click_Label) {
        const int first = List_First_Row(e);
        for (std::size_t i = 0; i < e.items.size(); ++i) {
          if (!Label_Match(ev.text, e.items[i], exact)) continue;
          if (!e.active) {
            inactive = &e;
            continue;
          }
          const int row = static_cast<int>(i) - first;
          if (row < 0 || row >= List_Rows_Shown(e)) {
            hidden = true;
            continue;
          }
          Scroll_Bar bar;
          x = (e.x1 + (Bar_of(e, bar) ? bar.x1 - 1 : e.x2)) / 2;
          y = e.y1 + 2 + row * kListRow + kListRow / 2;
          return true;
        }
      }
      if (e.kind == Element_Kind::Register) {
        for (const Member& m : e.members) {
          bool mh = ev.kind == Event_Kind::Click_Id ? exact && m.event == ev.a
                                                     : Label_Match(ev.text, m.label, exact);
          if (!mh) continue;
          if (!e.active) {
            inactive = &e;
            continue;
          }
          x = (m.x1 + m.x2) / 2;
          y = e.y1 + e.head_h / 2;
          return true;
        }
        continue;
      }
      if (!hit) continue;
      if (!e.active) {
        inactive = &e;
        continue;
      }
      x = (e.x1 + e.x2) / 2;
      y = (e.y1 + e.y2) / 2;
      return true;
    }
  }
  if (ev.kind == Event_Kind::Click_Label && Area_Item_Target(*s, ev.text, x, y, hidden)) return true;
  problem = std::string(hidden     ? "es ist weggescrollt (nicht zu sehen)"
                        : inactive ? "das Element ist inaktiv"
                                   : "kein solches Element") +
            " auf dem Blatt \"" + s->title + "\"";
  return false;
}

}  // namespace

void Set_Area_Click_Points(PS_Area_Draw_Fct draw, Area_Click_Points points) {
  Click_Point_Sources().Set(draw, points);
}

bool Expand_Click(const Host_Event& ev) {
  if (ev.kind != Event_Kind::Click_Id && ev.kind != Event_Kind::Click_Label &&
      ev.kind != Event_Kind::Tab)
    return false;
  int x = 0, y = 0;
  std::string problem;
  if (!Target(ev, x, y, problem)) Input().Script_Error(ev, problem);
  Host_Event move{Event_Kind::Mouse_Move, x, y, "", ev.line, false};
  Host_Event down{Event_Kind::Mouse_Down, x, y, "", ev.line, false};
  Host_Event up{Event_Kind::Mouse_Up, x, y, "", ev.line, false};
  move.time_ms = down.time_ms = up.time_ms = ev.time_ms;
  Pop_Input();
  Input().Push_Front({move, down, up});
  return true;
}

}  // namespace kuvo::host
