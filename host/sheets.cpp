// Property sheets: the sheets of the stack defined, activated and closed,
// and the wait of the top sheet for its next event. Events come through the
// back-end seam (host/backend.h). The other concerns of sheets have files of
// their own: the stack itself (host/sheet_stack.cpp), adding and changing
// elements (host/elements.cpp), scrollable areas (host/scroll_areas.cpp),
// drawing (host/sheet_drawing.cpp), the frame (host/frame.cpp), the script's
// clicks (host/script_targets.cpp), the small editors (host/editors.cpp),
// the menu (host/menu.cpp) and the ruler (host/ruler.cpp).
#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "host/backend.h"
#include "host/frame.h"
#include "host/scroll_areas.h"
#include "host/script_targets.h"
#include "host/sheet_drawing.h"
#include "host/sheet_stack.h"
#include "host/transcript.h"
#include "host/velkwin.h"

namespace kuvo::host {
namespace {

// The element under (x, y): the first in adding order; a register lies
// below everything else on the sheet and is hit only on one of its members.
// A slider (and a list's bar) that is shown lies above everything: a
// press there is its own, whatever was added before it, and an escape area
// under it does not answer there.
Element* Element_At(Sheet& s, int x, int y, bool escape_only) {
  if (On_Bar(s, x, y)) {
    if (escape_only) return nullptr;
    for (auto& e : s.elements) {
      Scroll_Bar bar;
      if (e.active && Bar_of(e, bar) && bar.Contains(x, y)) return &e;
    }
  }
  for (auto& e : s.elements) {
    if (!e.active || !Inside(e, x, y)) continue;
    if (escape_only && e.kind != Element_Kind::Escape) continue;
    if (e.kind == Element_Kind::Area) continue;  // reached through escape areas
    if (e.kind == Element_Kind::Register) continue;
    return &e;
  }
  if (escape_only) return nullptr;
  for (auto& e : s.elements) {
    if (!e.active || e.kind != Element_Kind::Register || y < e.y1 || y > e.y1 + e.head_h) continue;
    for (const Member& m : e.members)
      if (x >= m.x1 && x <= m.x2) return &e;
  }
  return nullptr;
}

std::string Where(const Sheet* s) {
  return std::string("Edit_Prop_Sheet_ (Blatt \"") + (s ? s->title : "") + "\")";
}

// Sheet::pressed while the left button is held on the close box.
constexpr int kCloseBoxPressed = -1;
constexpr int kHelpKey = 315;  // F1

}  // namespace
}  // namespace kuvo::host

using kuvo::host::Element;
using kuvo::host::Element_Kind;
using kuvo::host::Event_Kind;
using kuvo::host::Host_Event;
using kuvo::host::Sheet;
using kuvo::host::Sheet_Stack;

// ---------------------------------------------------------------------------
// Start-up

void Init_Prop_Sheets_() {}
void Exit_Prop_Sheets_() {
  while (!Sheet_Stack().sheets.empty()) Undefine_Prop_Sheet_();
}
void Set_Prop_Sheet_Shadow_(int, int, int, int) {}

void Set_Prop_Sheet_Screen_Base_(int x1, int y1, int x2, int y2) {
  auto& h = Sheet_Stack();
  h.base_x1 = x1;
  h.base_y1 = y1;
  h.base_x2 = x2;
  h.base_y2 = y2;
}

void Define_Call_Allways_Function_(void (*fct)()) { Sheet_Stack().call_always = fct; }
void Activate_Call_Allways_Function_(int on) { Sheet_Stack().call_always_on = on != 0; }

// ---------------------------------------------------------------------------
// Sheets

void Check_Prop_Sheet_Frames_(int* x1, int* y1, int* x2, int* y2) {
  if (!x1 || !y1 || !x2 || !y2) return;
  auto& h = Sheet_Stack();
  const int bx1 = h.base_x1, by1 = h.base_y1;
  const int bx2 = h.base_x2 >= 0 ? h.base_x2 : _NPIXEL_X - 1;
  const int by2 = h.base_y2 >= 0 ? h.base_y2 : _NPIXEL_Y - 1;
  if (*x2 > bx2) { *x1 -= *x2 - bx2; *x2 = bx2; }
  if (*x1 < bx1) { *x2 += bx1 - *x1; *x1 = bx1; }
  if (*y2 > by2) { *y1 -= *y2 - by2; *y2 = by2; }
  if (*y1 < by1) { *y2 += by1 - *y1; *y1 = by1; }
}

void Set_NoFrameFlag_to_Next_PropSheet_() { Sheet_Stack().no_frame_next = true; }

int Define_Prop_Sheet_(int x1, int y1, int x2, int y2, int, int, const char* title, int, int) {
  auto& h = Sheet_Stack();
  Sheet s;
  s.number = h.next_number++;
  s.x1 = std::min(x1, x2);
  s.y1 = std::min(y1, y2);
  s.x2 = std::max(x1, x2);
  s.y2 = std::max(y1, y2);
  s.title = title ? title : "";
  s.frameless = h.no_frame_next;
  h.no_frame_next = false;
  Save_Screen_Rectangle_(s.x1, s.y1, s.x2, s.y2);
  kuvo::host::Draw_Sheet_Frame(s);
  h.sheets.push_back(std::move(s));
  return h.sheets.back().number;
}

void Activate_Prop_Sheet_() {
  Sheet* s = kuvo::host::Top_Sheet();
  if (!s) return;
  s->active = true;
  kuvo::host::Transcript_Line("SHEET " + s->title);
  for (auto& e : s->elements) kuvo::host::Draw_Element(e);
}

void Undefine_Prop_Sheet_() {
  auto& h = Sheet_Stack();
  if (h.sheets.empty()) return;
  Sheet& s = h.sheets.back();
  if (s.disp_x) *s.disp_x = 0;
  if (s.disp_y) *s.disp_y = 0;
  Restore_Screen_Rectangle_(s.x1, s.y1, s.x2, s.y2);
  h.sheets.pop_back();
  h.pending = false;
}

void Prop_Sheet_Displacement_(int* dx, int* dy) {
  Sheet* s = kuvo::host::Top_Sheet();
  if (dx) *dx = 0;
  if (dy) *dy = 0;
  if (!s) return;
  s->disp_x = dx;
  s->disp_y = dy;
}

void Inquire_Prop_Sheet_Displacement_(int* dx, int* dy) {
  if (dx) *dx = 0;
  if (dy) *dy = 0;
}

void Set_Prop_Sheet_ReturnFlag_(const int* flag) { Sheet_Stack().return_flag = flag; }

void Set_Windows_OK_Button_(int event) {
  if (Sheet* s = kuvo::host::Top_Sheet()) s->ok_event = event;
}

void Set_Windows_Break_Button_(int event) {
  if (Sheet* s = kuvo::host::Top_Sheet()) s->break_event = event;
}

void Set_Windows_Close_Button_(int event) {
  Set_Windows_Break_Button_(event);
  Set_Windows_OK_Button_(event);
}

void Set_Prop_Sheet_Help_Topic_(const char* topic) {
  if (Sheet* s = kuvo::host::Top_Sheet()) s->help_topic = topic != nullptr ? topic : "";
}

std::vector<std::string> kuvo::host::Sheets_Without_Keys() { return Sheet_Stack().without_keys; }

namespace kuvo::host {
namespace {

// The answer of one event to Edit_Prop_Sheet_: an event number, or none
// (the wait goes on).
using Sheet_Answer = std::optional<int>;

// A press on an element: escape areas answer at once, buttons wait for the
// release, register heads switch the tab, fields are edited in place, check
// boxes toggle, list rows are selected, sliders scroll.
Sheet_Answer Press_Element(Sheet& s, Element* e) {
  switch (e->kind) {
    case Element_Kind::Escape: return e->event;
    case Element_Kind::Button:
    case Element_Kind::Help: s.pressed = e->id; break;
    case Element_Kind::Register:
      for (std::size_t i = 0; i < e->members.size(); ++i) {
        const auto& m = e->members[i];
        if (_M_XPOS >= m.x1 && _M_XPOS <= m.x2 && _M_YPOS <= e->y1 + e->head_h) {
          e->selected = static_cast<int>(i);
          Draw_Element(*e);
          return m.event;
        }
      }
      break;
    case Element_Kind::Float: {
      const int id = e->id;
      Short_Edit_Float_(e->x1, e->y1, e->format.c_str(), e->value);
      if (Element* again = Find_Element(id)) Draw_Element(*again);
      break;
    }
    case Element_Kind::Text: {
      const int id = e->id;
      Short_Edit_Text_(e->x1, e->y1, e->buffer, e->length, 0);
      if (Element* again = Find_Element(id)) Draw_Element(*again);
      break;
    }
    case Element_Kind::Check:
      if (e->check) *e->check = *e->check ? 0 : 1;
      Draw_Element(*e);
      break;
    case Element_Kind::List: {
      Scroll_Bar bar;
      if (Bar_of(*e, bar) && _M_XPOS >= bar.x1) {
        Press_Bar(s, *e, _M_XPOS, _M_YPOS);
        break;
      }
      const int row = (_M_YPOS - e->y1 - 2) / kListRow + List_First_Row(*e);
      if (_M_YPOS - e->y1 - 2 < 0 || row >= static_cast<int>(e->items.size())) break;
      if (e->list_selected) *e->list_selected = row;
      Draw_Element(*e);
      return e->event;
    }
    case Element_Kind::VSlider:
    case Element_Kind::HSlider: Press_Bar(s, *e, _M_XPOS, _M_YPOS); break;
    case Element_Kind::Area: break;
  }
  return std::nullopt;
}

// Mouse down: on an element it is pressed; elsewhere only the close box is
// noted as pressed.
Sheet_Answer Mouse_Down(Sheet& s, const Host_Event& ev) {
  Apply_Mouse_Event(ev);
  Pop_Input();
  Element* e = Element_At(s, _M_XPOS, _M_YPOS, false);
  if (e) return Press_Element(s, e);
  if (On_Close_Box(s, _M_XPOS, _M_YPOS)) s.pressed = kCloseBoxPressed;
  return std::nullopt;
}

// Mouse up: a button released over itself answers its event (a help button
// shows its topic); the close box closes the sheet as Esc does when released
// on it.
Sheet_Answer Mouse_Up(Sheet& s, const Host_Event& ev) {
  Apply_Mouse_Event(ev);
  Pop_Input();
  Release_Thumb(s);
  if (s.pressed == kCloseBoxPressed) {
    s.pressed = 0;
    if (On_Close_Box(s, _M_XPOS, _M_YPOS)) return s.break_event;
    return std::nullopt;
  }
  Element* e = Find_Element(s.pressed);
  s.pressed = 0;
  if (e && e->active && Inside(*e, _M_XPOS, _M_YPOS)) {
    if (e->kind == Element_Kind::Help) Helpview_(e->topic.c_str());
    else return e->event;
  }
  return std::nullopt;
}

// F1 (kHelpKey): the sheet's help topic, or the event of a button "Hilfe" as
// a click on it would answer, or the topic the sheet named for its help
// button in a view area. Answers whether the key was taken; event holds the
// button's event where there is one.
bool Help_Key(Sheet& s, Sheet_Answer& event) {
  for (auto& e : s.elements)
    if (e.kind == Element_Kind::Help && e.active) {
      Pop_Input();
      Helpview_(e.topic.c_str());
      return true;
    }
  // A sheet whose help is an ordinary button (the main sheet's "Hilfe")
  // answers that button's event, as a click on it would.
  for (auto& e : s.elements)
    if (e.kind == Element_Kind::Button && e.active && (e.comment == "Hilfe" || e.label == "Hilfe")) {
      Pop_Input();
      event = e.event;
      return true;
    }
  if (!s.help_topic.empty()) {
    Pop_Input();
    Helpview_(s.help_topic.c_str());
    return true;
  }
  return false;
}

// Whether the event of the sheet's default or cancel key may be answered: a
// key stands for its button and gives nothing while that button is
// inactive (the OK of a choice not yet made, UNDO with nothing to undo).
bool Key_Button_Active(const Sheet& s, int event) {
  bool has_button = false;
  for (const auto& e : s.elements) {
    if (e.kind != Element_Kind::Button || e.event != event) continue;
    if (e.active) return true;
    has_button = true;
  }
  return !has_button;
}

// A key or typed text: Enter and Esc answer the sheet's OK and break
// events (nothing while their button is inactive), F1 its help; other keys
// go to the escape area under the mouse, which takes them with getkey_; a
// key it leaves is dropped at the next wait.
Sheet_Answer Key(Sheet& s, Host_Event& ev) {
  const int key = ev.kind == Event_Kind::Key ? ev.a : -1;
  const int key_event = key == 13 ? s.ok_event : key == 27 ? s.break_event : -1;
  if (key_event >= 0) {
    Pop_Input();
    if (Key_Button_Active(s, key_event)) return key_event;
    return std::nullopt;
  }
  if (key == kHelpKey) {
    Sheet_Answer event;
    if (Help_Key(s, event)) return event;
  }
  // The scroll keys move the area or list under the mouse, or the sheet's
  // only one that scrolls.
  Scroll_Step step;
  if (ev.kind == Event_Kind::Key && Scroll_Key_Step(key, step)) {
    Element* target = Scroll_Target(s, _M_XPOS, _M_YPOS, false);
    if (target && Scroll_Element(*target, step, 0)) {
      Pop_Input();
      return std::nullopt;
    }
  }
  if (!ev.reported) {
    if (Element* e = Element_At(s, _M_XPOS, _M_YPOS, true)) {
      ev.reported = true;
      return e->event;
    }
  }
  Pop_Input();
  return std::nullopt;
}

// A framed sheet that waits answers Enter with its default button and Esc
// with its cancel (or close) button; a sheet without one of the two keys,
// or whose OK or cancel button gives another event than its key, is noted
// once by its title with what it lacks (Sheets_Without_Keys). Frameless
// sheets (the main sheet, the plan's menus) are the program's own frame.
void Note_Sheet_Keys(const Sheet& s) {
  if (s.frameless) return;
  std::string lacks;
  if (s.ok_event < 0) lacks += " Enter";
  if (s.break_event < 0) lacks += " Esc";
  for (const auto& e : s.elements) {
    if (e.kind != Element_Kind::Button || !e.has_raster) continue;
    if (e.raster == _SYMBOLIC_OK_RASTER && e.event != s.ok_event) lacks += " Enter/OK";
    if (e.raster == _SYMBOLIC_BREAK_RASTER && e.event != s.break_event) lacks += " Esc/Abbrechen";
  }
  if (lacks.empty()) return;
  auto& noted = Sheet_Stack().without_keys;
  const std::string note = s.title + ":" + lacks;
  if (std::find(noted.begin(), noted.end(), note) == noted.end()) noted.push_back(note);
}

// Wheel steps not yet used (_M_SCROLL: a turn at this wait, or one that
// ended a loop of the program over an area, such as its hover tracking,
// which hands them over at once with Take_Mouse_Wheel_) scroll the area or
// list under the mouse. Answers whether they did; a turn that scrolls
// nothing stays for the escape area under the mouse (drop: it is dropped,
// as at the next wait).
bool Use_Wheel(Sheet& s, bool drop) {
  if (_M_SCROLL == 0) return false;
  Element* target = Scroll_Target(s, _M_XPOS, _M_YPOS, true);
  const bool used = target && Scroll_Element(*target, Scroll_Step::Wheel, _M_SCROLL);
  if (used || drop) _M_SCROLL = 0;
  return used;
}

// One event of the input on the top sheet s.
Sheet_Answer Sheet_Event(Sheet& s, Host_Event& ev) {
  switch (ev.kind) {
    case Event_Kind::Mouse_Move: {
      Apply_Mouse_Event(ev);
      Pop_Input();
      if (_M_LEFT && Drag_Thumb(s, _M_XPOS, _M_YPOS)) return std::nullopt;
      Element* e = Element_At(s, _M_XPOS, _M_YPOS, true);
      if (e && e->move_event) return e->event;
      return std::nullopt;
    }
    case Event_Kind::Mouse_Down:
      return Mouse_Down(s, ev);
    case Event_Kind::Mouse_Up:
      return Mouse_Up(s, ev);
    case Event_Kind::Right_Down:
    case Event_Kind::Right_Up:
    case Event_Kind::Wheel: {
      const bool release = ev.kind == Event_Kind::Right_Up;
      const bool wheel = ev.kind == Event_Kind::Wheel;
      Apply_Mouse_Event(ev);
      Pop_Input();  // ev is gone from here on
      if (release) return std::nullopt;
      if (wheel && Use_Wheel(s, false)) return std::nullopt;
      if (Element* e = Element_At(s, _M_XPOS, _M_YPOS, true)) return e->event;
      return std::nullopt;
    }
    case Event_Kind::Key:
    case Event_Kind::Type:
      return Key(s, ev);
    case Event_Kind::Answer:
      Input().Script_Error(ev, "Antwort ohne Frage");
      return std::nullopt;
    default:
      Pop_Input();
      return std::nullopt;
  }
}

}  // namespace
}  // namespace kuvo::host

int Is_Sheet_Key_(int key) { return key == kuvo::host::kHelpKey || Is_Scroll_Key_(key) != 0 ? 1 : 0; }

int Take_Mouse_Wheel_() {
  kuvo::host::Sheet* s = kuvo::host::Top_Sheet();
  return s && s->active && kuvo::host::Use_Wheel(*s, false) ? 1 : 0;
}

// Waits on the top sheet until an event answers: a pending return flag or
// event first, then the input's events one by one.
int Edit_Prop_Sheet_() {
  auto& h = Sheet_Stack();
  using namespace kuvo::host;
  // The sheet's keys and buttons are set before it waits.
  if (const Sheet* s = Top_Sheet()) Note_Sheet_Keys(*s);
  for (;;) {
    Sheet* s = Top_Sheet();
    if (!s) {
      // No sheet to wait on: a caller that loops on this would spin.
      Note_Stall("Edit_Prop_Sheet_ (kein Blatt offen)");
      return 0;
    }
    if (h.return_flag) {
      const int v = *h.return_flag;
      h.return_flag = nullptr;
      return v;
    }
    if (h.pending) {
      h.pending = false;
      return h.pending_event;
    }
    if (h.call_always_on && h.call_always) h.call_always();
    Use_Wheel(*s, true);
    Host_Event& ev = Wait_Input(Where(s));
    if (Handle_Frame_Event(ev)) continue;
    if (Expand_Click(ev)) continue;
    if (const Sheet_Answer answer = Sheet_Event(*s, ev)) return *answer;
  }
}
