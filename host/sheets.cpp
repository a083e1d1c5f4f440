// Property sheets: the stack of sheets with their elements, the wait for
// the next event, the frame callbacks, the small editors and the context
// menu. Events come through the back-end seam (host/backend.h).
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "host/backend.h"
#include "host/env.h"
#include "host/numformat.h"
#include "host/velkwin.h"

namespace kuvo::host {
namespace {

enum class Element_Kind { Button, Help, Escape, Register, Float, Text, Check, List, Area, VSlider, HSlider };

constexpr int kListRow = 16;  // pixels a row of a string list

struct Member {
  int x1, x2, event;
  std::string label;
};

struct Element {
  int id = 0;
  Element_Kind kind = Element_Kind::Button;
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  int event = 0;
  bool active = true;
  bool move_event = false;
  bool marked = false;
  std::string label;    // text shown on the element
  std::string comment;  // tool tip
  std::string raster;   // host picture of a button
  bool has_raster = false;
  std::string topic;    // help topic
  // Register
  int head_h = 0;
  std::vector<Member> members;
  int selected = -1;
  // Fields
  std::string format;
  double* value = nullptr;
  char* buffer = nullptr;
  int length = 0;
  int* check = nullptr;
  // String list
  std::vector<std::string> items;
  int* list_selected = nullptr;
  // Scrollable area and sliders
  PS_Area_Draw_Fct draw = nullptr;
  void* user = nullptr;
  int content_w = 0, content_h = 0, scroll_x = 0, scroll_y = 0;
  int step_x = 10, step_y = 10;
  bool frame = true;
  int area = 0;  // slider: its area
};

struct Sheet {
  int number = 0;
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  std::string title;
  bool frameless = false;
  bool active = false;
  std::vector<Element> elements;
  int ok_event = -1;
  int break_event = -1;
  int* disp_x = nullptr;
  int* disp_y = nullptr;
  int pressed = 0;  // id of the button held down
};

struct Sheet_State {
  std::vector<Sheet> sheets;
  int next_id = 1;
  int next_number = 1;
  bool no_frame_next = false;
  const int* return_flag = nullptr;
  bool pending = false;
  int pending_event = 0;
  JZT_Close_Fct close_fct = nullptr;
  JZT_Size_Fct size_fct = nullptr;
  int min_w = 1, min_h = 1, max_w = 10000, max_h = 10000;
  int base_x1 = 0, base_y1 = 0, base_x2 = -1, base_y2 = -1;
  void (*call_always)() = nullptr;
  bool call_always_on = false;
  int text_capacity = 0;
  int last_edit_key = 0;  // the key that ended the last small editor
};

Sheet_State& H() {
  static Sheet_State state;
  return state;
}

Sheet* Top() { return H().sheets.empty() ? nullptr : &H().sheets.back(); }

Element* Find(int id) {
  for (auto& s : H().sheets)
    for (auto& e : s.elements)
      if (e.id == id) return &e;
  return nullptr;
}

int Add(Element e) {
  Sheet* s = Top();
  if (!s) return 0;
  e.id = H().next_id++;
  s->elements.push_back(std::move(e));
  return s->elements.back().id;
}

bool Inside(const Element& e, int x, int y) {
  return x >= std::min(e.x1, e.x2) && x <= std::max(e.x1, e.x2) && y >= std::min(e.y1, e.y2) &&
         y <= std::max(e.y1, e.y2);
}

// --- Drawing -------------------------------------------------------------

struct Pen_Keeper {
  int fg = Foreground();
  int vx1, vy1, vx2, vy2;
  Pen_Keeper() {
    pxQVwp_(&vx1, &vy1, &vx2, &vy2);
    pxView_(0, 0, _NPIXEL_X - 1, _NPIXEL_Y - 1);
  }
  ~Pen_Keeper() {
    pxFgc_(fg);
    pxView_(vx1, vy1, vx2, vy2);
  }
};

void Bevel(int x1, int y1, int x2, int y2, bool raised) {
  const int light = Nearest_RGB_Color_(255, 255, 255), dark = Nearest_RGB_Color_(128, 128, 128);
  pxFgc_(raised ? light : dark);
  pxLine_(x1, y1, x2, y1);
  pxLine_(x1, y1, x1, y2);
  pxFgc_(raised ? dark : light);
  pxLine_(x2, y1, x2, y2);
  pxLine_(x1, y2, x2, y2);
}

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
  Pop_RFont_(0x1000);
  pxFgc_(e.active ? _BLACK_CI : Nearest_RGB_Color_(128, 128, 128));
  pxText_(e.x1 + 3, e.y2 - 4, text.c_str(), -1);
  Push_RFont_();
}

void Draw_Area(Element& e) {
  if (e.draw && e.active) {
    Pen_Keeper keep;
    e.draw(e.scroll_x, e.scroll_y, e.x1, e.y1, e.x2, e.y2, e.user);
  }
}

void Draw_Slider(const Element& s) {
  const Element* a = Find(s.area);
  if (!a || !s.active) return;
  Pen_Keeper keep;
  pxFgc_(Nearest_RGB_Color_(230, 230, 230));
  pxRect_(s.x1, s.y1, s.x2, s.y2);
  Bevel(s.x1, s.y1, s.x2, s.y2, false);
  // Thumb: its length is the visible part of the content.
  const bool vertical = s.kind == Element_Kind::VSlider;
  const int track = vertical ? s.y2 - s.y1 + 1 : s.x2 - s.x1 + 1;
  const int visible = vertical ? a->y2 - a->y1 + 1 : a->x2 - a->x1 + 1;
  const int content = std::max(visible, vertical ? a->content_h : a->content_w);
  const int len = std::max(8, track * visible / content);
  const int pos = (track - len) * (vertical ? a->scroll_y : a->scroll_x) / std::max(1, content - visible);
  pxFgc_(GetJZTColor_(-1));
  if (vertical) {
    pxRect_(s.x1 + 1, s.y1 + pos, s.x2 - 1, s.y1 + pos + len - 1);
    Bevel(s.x1 + 1, s.y1 + pos, s.x2 - 1, s.y1 + pos + len - 1, true);
  } else {
    pxRect_(s.x1 + pos, s.y1 + 1, s.x1 + pos + len - 1, s.y2 - 1);
    Bevel(s.x1 + pos, s.y1 + 1, s.x1 + pos + len - 1, s.y2 - 1, true);
  }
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
    const bool sel = static_cast<int>(i) == e.selected;
    if (!m.label.empty()) {
      pxFgc_(sel ? GetJZTColor_(-1) : Nearest_RGB_Color_(190, 190, 190));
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
      int vx1, vy1, vx2, vy2;
      pxQVwp_(&vx1, &vy1, &vx2, &vy2);
      pxView_(e.x1 + 1, e.y1 + 1, e.x2 - 1, e.y2 - 1);
      Pop_RFont_(0x1000);
      for (std::size_t i = 0; i < e.items.size(); ++i) {
        const int top = e.y1 + 2 + static_cast<int>(i) * kListRow;
        const bool sel = e.list_selected && *e.list_selected == static_cast<int>(i);
        if (sel) {
          pxFgc_(Nearest_RGB_Color_(0, 0, 128));
          pxRect_(e.x1 + 2, top, e.x2 - 2, top + kListRow - 1);
        }
        pxFgc_(sel ? _WHITE_CI : _BLACK_CI);
        pxText_(e.x1 + 5, top + 12, e.items[i].c_str(), -1);
      }
      Push_RFont_();
      pxView_(vx1, vy1, vx2, vy2);
      break;
    }
    case Element_Kind::Area: Draw_Area(e); break;
    case Element_Kind::VSlider:
    case Element_Kind::HSlider: Draw_Slider(e); break;
    case Element_Kind::Escape: break;
  }
}

// Top left corner of a framed sheet's close box (14 x 13 pixels).
void Close_Box(const Sheet& s, int& x, int& y) {
  x = s.x2 - 19;
  y = s.y1 + 5;
}

// A press or release on the close box of a framed sheet that has a break
// button (Set_Windows_Break_Button_).
bool On_Close_Box(const Sheet& s, int x, int y) {
  if (s.frameless || s.break_event < 0) return false;
  int cx, cy;
  Close_Box(s, cx, cy);
  return x >= cx && x <= cx + 13 && y >= cy && y <= cy + 12;
}

// Sheet::pressed while the left button is held on the close box.
constexpr int kCloseBoxPressed = -1;

void Draw_Sheet_Frame(const Sheet& s) {
  Pen_Keeper keep;
  pxFgc_(GetJZTColor_(-1));
  pxRect_(s.x1, s.y1, s.x2, s.y2);
  if (s.frameless) return;
  Bevel(s.x1, s.y1, s.x2, s.y2, true);
  pxFgc_(_BLACK_CI);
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

// --- Script targets --------------------------------------------------------

bool Label_Match(const std::string& want, const std::string& have, bool exact) {
  if (have.empty()) return false;
  return exact ? want == have : Same_Name(want, have);
}

// Where a click of the script lands: the centre of the element (or of the
// register member).
bool Target(const Host_Event& ev, int& x, int& y, std::string& problem) {
  Sheet* s = Top();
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
        for (std::size_t i = 0; i < e.items.size(); ++i) {
          if (!Label_Match(ev.text, e.items[i], exact)) continue;
          if (!e.active) {
            inactive = &e;
            continue;
          }
          x = (e.x1 + e.x2) / 2;
          y = e.y1 + 2 + static_cast<int>(i) * kListRow + kListRow / 2;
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
  problem = std::string(inactive ? "das Element ist inaktiv" : "kein solches Element") +
            " auf dem Blatt \"" + s->title + "\"";
  return false;
}

// --- Editing -----------------------------------------------------------

std::string Cut_Utf8(const std::string& s, std::size_t max_bytes) {
  if (s.size() <= max_bytes) return s;
  std::size_t n = max_bytes;
  while (n > 0 && (static_cast<unsigned char>(s[n]) & 0xC0) == 0x80) --n;
  return s.substr(0, n);
}

void Pop_Last_Char(std::string& s) {
  while (!s.empty()) {
    unsigned char c = static_cast<unsigned char>(s.back());
    s.pop_back();
    if ((c & 0xC0) != 0x80) break;
  }
}

// Takes typed text and keys for a field: 0 Enter or another event ended
// it, 1 Tab asks for the next field, -1 Esc cancelled.
int Edit_Line(std::string& text, const char* where) {
  bool replaced = false;
  for (;;) {
    Host_Event& e = Wait_Input(where);
    if (Handle_Frame_Event(e)) continue;
    if (e.kind == Event_Kind::Mouse_Move || e.kind == Event_Kind::Mouse_Up) {
      Apply_Mouse_Event(e);
      Pop_Input();
      continue;
    }
    if (e.kind == Event_Kind::Type) {
      if (!replaced) text.clear();
      replaced = true;
      text += e.text.substr(static_cast<std::size_t>(e.b));
      Pop_Input();
      continue;
    }
    if (e.kind == Event_Kind::Key) {
      const int k = e.a;
      Pop_Input();
      if (k == 13 || k == 9 || k == 27 || k == 328 || k == 336) H().last_edit_key = k;
      if (k == 13) return 0;
      if (k == 9) return 1;
      if (k == 27) return -1;
      // Up and down end the editing like Enter; the caller may go on in the
      // row above or below (input grids).
      if (k == 328 || k == 336) return 0;
      if (k == 8) {
        Pop_Last_Char(text);
        replaced = true;
      } else if (k >= 32 && k < 0x110000 && !(k >= 256 && k < 512)) {
        if (!replaced) text.clear();
        replaced = true;
        char32_t cp = static_cast<char32_t>(k);
        std::string u;
        if (cp < 0x80) u += static_cast<char>(cp);
        else if (cp < 0x800) { u += static_cast<char>(0xC0 | cp >> 6); u += static_cast<char>(0x80 | (cp & 0x3F)); }
        else if (cp < 0x10000) { u += static_cast<char>(0xE0 | cp >> 12); u += static_cast<char>(0x80 | (cp >> 6 & 0x3F)); u += static_cast<char>(0x80 | (cp & 0x3F)); }
        text += u;
      }
      continue;
    }
    return 0;  // any other event ends the editing and stays for the sheet
  }
}

void Edit_Box(int x, int y, int w, const std::string& text) {
  Pen_Keeper keep;
  pxFgc_(_WHITE_CI);
  pxRect_(x, y, x + w, y + 18);
  pxFgc_(_BLACK_CI);
  pxLine_(x, y, x + w, y);
  pxLine_(x, y + 18, x + w, y + 18);
  pxLine_(x, y, x, y + 18);
  pxLine_(x + w, y, x + w, y + 18);
  Pop_RFont_(0x1000);
  pxText_(x + 4, y + 14, text.c_str(), -1);
  Push_RFont_();
}

// The element under (x, y): the first in adding order; a register lies
// below everything else on the sheet and is hit only on one of its members.
Element* Element_At(Sheet& s, int x, int y, bool escape_only) {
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

void Scroll_By_Slider(Element& slider, int x, int y) {
  Element* a = Find(slider.area);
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

void Clamp_Scroll(Element& a) {
  a.scroll_x = std::clamp(a.scroll_x, 0, std::max(0, a.content_w - (a.x2 - a.x1 + 1)));
  a.scroll_y = std::clamp(a.scroll_y, 0, std::max(0, a.content_h - (a.y2 - a.y1 + 1)));
}

void Place_Sliders(Element& a) {
  for (auto& s : H().sheets)
    for (auto& e : s.elements) {
      if (e.area != a.id) continue;
      if (e.kind == Element_Kind::VSlider) {
        e.x1 = a.x2 + 1; e.x2 = a.x2 + 17; e.y1 = a.y1; e.y2 = a.y2;
      } else if (e.kind == Element_Kind::HSlider) {
        e.x1 = a.x1; e.x2 = a.x2; e.y1 = a.y2 + 1; e.y2 = a.y2 + 17;
      }
    }
}

std::string Where(const Sheet* s) {
  return std::string("Edit_Prop_Sheet_ (Blatt \"") + (s ? s->title : "") + "\")";
}

}  // namespace

// --- Seam functions used by the other waits ---------------------------------

bool Handle_Frame_Event(const Host_Event& ev) {
  auto& h = H();
  if (ev.kind == Event_Kind::Resize) {
    const int w = std::clamp(ev.a, h.min_w, std::max(h.min_w, h.max_w));
    const int hh = std::clamp(ev.b, h.min_h, std::max(h.min_h, h.max_h));
    const bool clamped = w != ev.a || hh != ev.b;
    Pop_Input();
    // A window the user dragged beyond the limits goes back to them (a
    // desktop without window manager does not keep the limits itself).
    if (clamped) Input().Frame_Size(w, hh);
    Transcript_Line("RESIZE " + std::to_string(w) + " " + std::to_string(hh));
    if (w == _NPIXEL_X && hh == _NPIXEL_Y) return true;
    const int old_w = _NPIXEL_X, old_h = _NPIXEL_Y;
    Resize_Frame(w, hh);
    _NPIXEL_X = w;
    _NPIXEL_Y = hh;
    Frame_Resized(old_w, old_h, w, hh);
    if (h.size_fct) h.size_fct(w, hh);
    return true;
  }
  if (ev.kind == Event_Kind::Close) {
    Pop_Input();
    Sheet* s = Top();
    if (s && h.sheets.size() > 1 && s->break_event >= 0) {
      h.pending = true;
      h.pending_event = s->break_event;
      return true;
    }
    if (!h.close_fct) {
      Transcript_Line("CLOSE");
      Flush_Transcript();
      std::exit(0);
    }
    const int answer = h.close_fct();
    Transcript_Line(answer == 0x8000 ? "CLOSE" : "CLOSE abgelehnt");
    if (answer == 0x8000) {
      Flush_Transcript();
      std::exit(0);
    }
    return true;
  }
  return false;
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

std::string Top_Sheet_Title() { return Top() ? Top()->title : std::string(); }

void Reset_Sheets() {
  H() = Sheet_State{};
}

void Reset_Host(int width, int height) {
  Init_Headless_Backend();
  _NPIXEL_X = width;
  _NPIXEL_Y = height;
  Reset_Sheets();
  Reset_Input();
  Reset_Messages();
  Reset_Raster(width, height);
  Reset_Fonts();
  Set_Event_Script_Text("");
}

}  // namespace kuvo::host

using kuvo::host::Element;
using kuvo::host::Element_Kind;
using kuvo::host::Event_Kind;
using kuvo::host::H;
using kuvo::host::Host_Event;
using kuvo::host::Sheet;

// ---------------------------------------------------------------------------
// Start-up, frame

void Init_Prop_Sheets_() {}
void Exit_Prop_Sheets_() {
  while (!H().sheets.empty()) Undefine_Prop_Sheet_();
}
void Set_Prop_Sheet_Shadow_(int, int, int, int) {}

void Set_Prop_Sheet_Screen_Base_(int x1, int y1, int x2, int y2) {
  auto& h = H();
  h.base_x1 = x1;
  h.base_y1 = y1;
  h.base_x2 = x2;
  h.base_y2 = y2;
}

void JZTSetCloseFct_(JZT_Close_Fct fct) { H().close_fct = fct; }
void JZTSetSizeFct_(JZT_Size_Fct fct) { H().size_fct = fct; }

void JZTSetMinMaxSize_(int min_w, int min_h, int max_w, int max_h) {
  auto& h = H();
  h.min_w = std::max(1, min_w);
  h.min_h = std::max(1, min_h);
  h.max_w = std::max(h.min_w, max_w);
  h.max_h = std::max(h.min_h, max_h);
  if (kuvo::host::Event_Source* source = kuvo::host::Current_Input())
    source->Frame_Limits(h.min_w, h.min_h, h.max_w, h.max_h);
}

void JZTSetFrameTitle_(const char* title) {
  kuvo::host::Transcript_Line(std::string("FRAME ") + (title ? title : ""));
  if (kuvo::host::Event_Source* source = kuvo::host::Current_Input())
    source->Frame_Title(title ? title : "");
}

long JZTFrameHandle_() { return 1; }
// The windows this host finds are those of the tools the program started
// (FindJZTWindow_ in host/env.cpp).
int ShowJZTProcessWindow_(int process, int) {
  const char* name = JZTStartedToolName_(process);
  if (name == nullptr) return 0;  // not running (any more): nothing to show
  const std::string tool = name;
  if (kuvo::host::Event_Source* source = kuvo::host::Current_Input())
    if (source->Raise_Process_Window(process)) return 1;
  kuvo::host::Message_Line("Warnung", tool + " läuft bereits; sein Fenster lässt sich hier nicht nach vorn holen.");
  return 0;
}

int ShowJZTWindow_(int mode) { return ShowJZTProcessWindow_(kuvo::host::Found_Window_Process(), mode); }

void Define_Call_Allways_Function_(void (*fct)()) { H().call_always = fct; }
void Activate_Call_Allways_Function_(int on) { H().call_always_on = on != 0; }

// ---------------------------------------------------------------------------
// Sheets

void Check_Prop_Sheet_Frames_(int* x1, int* y1, int* x2, int* y2) {
  if (!x1 || !y1 || !x2 || !y2) return;
  auto& h = H();
  const int bx1 = h.base_x1, by1 = h.base_y1;
  const int bx2 = h.base_x2 >= 0 ? h.base_x2 : _NPIXEL_X - 1;
  const int by2 = h.base_y2 >= 0 ? h.base_y2 : _NPIXEL_Y - 1;
  if (*x2 > bx2) { *x1 -= *x2 - bx2; *x2 = bx2; }
  if (*x1 < bx1) { *x2 += bx1 - *x1; *x1 = bx1; }
  if (*y2 > by2) { *y1 -= *y2 - by2; *y2 = by2; }
  if (*y1 < by1) { *y2 += by1 - *y1; *y1 = by1; }
}

void Set_NoFrameFlag_to_Next_PropSheet_() { H().no_frame_next = true; }

int Define_Prop_Sheet_(int x1, int y1, int x2, int y2, int, int, const char* title, int, int) {
  auto& h = H();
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
  Sheet* s = kuvo::host::Top();
  if (!s) return;
  s->active = true;
  kuvo::host::Transcript_Line("SHEET " + s->title);
  for (auto& e : s->elements) kuvo::host::Draw_Element(e);
}

void Undefine_Prop_Sheet_() {
  auto& h = H();
  if (h.sheets.empty()) return;
  Sheet& s = h.sheets.back();
  if (s.disp_x) *s.disp_x = 0;
  if (s.disp_y) *s.disp_y = 0;
  Restore_Screen_Rectangle_(s.x1, s.y1, s.x2, s.y2);
  h.sheets.pop_back();
  h.pending = false;
}

void Prop_Sheet_Displacement_(int* dx, int* dy) {
  Sheet* s = kuvo::host::Top();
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

void Set_Prop_Sheet_ReturnFlag_(const int* flag) { H().return_flag = flag; }

void Set_Windows_OK_Button_(int event) {
  if (Sheet* s = kuvo::host::Top()) s->ok_event = event;
}

void Set_Windows_Break_Button_(int event) {
  if (Sheet* s = kuvo::host::Top()) s->break_event = event;
}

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
      if (Element* again = Find(id)) Draw_Element(*again);
      break;
    }
    case Element_Kind::Text: {
      const int id = e->id;
      Short_Edit_Text_(e->x1, e->y1, e->buffer, e->length, 0);
      if (Element* again = Find(id)) Draw_Element(*again);
      break;
    }
    case Element_Kind::Check:
      if (e->check) *e->check = *e->check ? 0 : 1;
      Draw_Element(*e);
      break;
    case Element_Kind::List: {
      const int row = (_M_YPOS - e->y1 - 2) / kListRow;
      if (_M_YPOS - e->y1 - 2 < 0 || row >= static_cast<int>(e->items.size())) break;
      if (e->list_selected) *e->list_selected = row;
      Draw_Element(*e);
      return e->event;
    }
    case Element_Kind::VSlider:
    case Element_Kind::HSlider: Scroll_By_Slider(*e, _M_XPOS, _M_YPOS); break;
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
  if (s.pressed == kCloseBoxPressed) {
    s.pressed = 0;
    if (On_Close_Box(s, _M_XPOS, _M_YPOS)) return s.break_event;
    return std::nullopt;
  }
  Element* e = Find(s.pressed);
  s.pressed = 0;
  if (e && e->active && Inside(*e, _M_XPOS, _M_YPOS)) {
    if (e->kind == Element_Kind::Help) Helpview_(e->topic.c_str());
    else return e->event;
  }
  return std::nullopt;
}

// F1 (key 315): the sheet's help topic, or the event of a button "Hilfe" as
// a click on it would answer. Answers whether the key was taken; event
// holds the button's event where there is one.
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
  return false;
}

// A key or typed text: Enter and Esc answer the sheet's OK and break
// events, F1 its help; other keys go to the escape area under the mouse,
// which takes them with getkey_; a key it leaves is dropped at the next wait.
Sheet_Answer Key(Sheet& s, Host_Event& ev) {
  const int key = ev.kind == Event_Kind::Key ? ev.a : -1;
  if (key == 13 && s.ok_event >= 0) {
    Pop_Input();
    return s.ok_event;
  }
  if (key == 27 && s.break_event >= 0) {
    Pop_Input();
    return s.break_event;
  }
  if (key == 315) {
    Sheet_Answer event;
    if (Help_Key(s, event)) return event;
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

// One event of the input on the top sheet s.
Sheet_Answer Sheet_Event(Sheet& s, Host_Event& ev) {
  switch (ev.kind) {
    case Event_Kind::Mouse_Move: {
      Apply_Mouse_Event(ev);
      Pop_Input();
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
      Apply_Mouse_Event(ev);
      Pop_Input();  // ev is gone from here on
      if (release) return std::nullopt;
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

// Waits on the top sheet until an event answers: a pending return flag or
// event first, then the input's events one by one.
int Edit_Prop_Sheet_() {
  auto& h = H();
  using namespace kuvo::host;
  for (;;) {
    Sheet* s = Top();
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
    Host_Event& ev = Wait_Input(Where(s));
    if (Handle_Frame_Event(ev)) continue;
    if (Expand_Click(ev)) continue;
    if (const Sheet_Answer answer = Sheet_Event(*s, ev)) return *answer;
  }
}

// ---------------------------------------------------------------------------
// Elements

int Add_Single_Button_to_PS_(int x, int y, int style, int event, int flag, const char* raster,
                             int flag2) {
  (void)style;
  (void)flag;
  (void)flag2;
  Element e;
  e.kind = Element_Kind::Button;
  e.x1 = x;
  e.y1 = y;
  e.x2 = x + 25;
  e.y2 = y + 23;
  e.event = event;
  e.has_raster = raster != nullptr;  // without a raster the program draws the picture
  e.raster = raster ? raster : "";
  return kuvo::host::Add(std::move(e));
}

int Add_Button_to_PS_(int x, int y, int w, int h, int event, const char* comment) {
  Element e;
  e.kind = Element_Kind::Button;
  e.x1 = x;
  e.y1 = y;
  e.x2 = x + std::max(1, w) - 1;
  e.y2 = y + std::max(1, h) - 1;
  e.event = event;
  e.comment = comment ? comment : "";
  return kuvo::host::Add(std::move(e));
}

int Add_Help_to_PS_(int x, int y, int, int, int, const char* topic) {
  Element e;
  e.kind = Element_Kind::Help;
  e.x1 = x;
  e.y1 = y;
  e.x2 = x + 25;
  e.y2 = y + 23;
  e.event = 0;
  e.topic = topic ? topic : "";
  e.comment = "Hilfe";
  return kuvo::host::Add(std::move(e));
}

int Add_Escape_Area_to_PS_(int x1, int y1, int x2, int y2, int event) {
  Element e;
  e.kind = Element_Kind::Escape;
  e.x1 = std::min(x1, x2);
  e.y1 = std::min(y1, y2);
  e.x2 = std::max(x1, x2);
  e.y2 = std::max(y1, y2);
  e.event = event;
  return kuvo::host::Add(std::move(e));
}

void Set_Escape_Area_to_MouseMoveEvent_(int id, int on) {
  if (Element* e = kuvo::host::Find(id)) e->move_event = on != 0;
}

int Add_Register_to_PS_(int x1, int y1, int x2, int y2, int head_h) {
  Element e;
  e.kind = Element_Kind::Register;
  e.x1 = x1;
  e.y1 = y1;
  e.x2 = x2;
  e.y2 = y2;
  e.head_h = head_h;
  return kuvo::host::Add(std::move(e));
}

int Add_Register_Member_PS_(int reg, int x1, int x2, int event, const char* label) {
  Element* e = kuvo::host::Find(reg);
  if (!e || e->kind != Element_Kind::Register) return 0;
  e->members.push_back({x1, x2, event, label ? label : ""});
  if (e->selected < 0) e->selected = 0;
  return static_cast<int>(e->members.size());
}

void Select_Register_Member_PS_(int reg, int event) {
  Element* e = kuvo::host::Find(reg);
  if (!e || e->kind != Element_Kind::Register) return;
  for (std::size_t i = 0; i < e->members.size(); ++i)
    if (e->members[i].event == event) e->selected = static_cast<int>(i);
  Sheet* s = kuvo::host::Top();
  if (s && s->active) kuvo::host::Draw_Element(*e);
}

int Add_Float_to_PS_(int x, int y, int width, const char* format, int, int, double* value) {
  Element e;
  e.kind = Element_Kind::Float;
  e.x1 = x;
  e.y1 = y;
  e.x2 = x + std::max(1, width) * 7 + 8;
  e.y2 = y + 18;
  e.format = format ? format : "%g";
  e.value = value;
  return kuvo::host::Add(std::move(e));
}

int Add_Text_to_PS_(int x, int y, int length, int, int, char* buffer) {
  Element e;
  e.kind = Element_Kind::Text;
  e.x1 = x;
  e.y1 = y;
  e.x2 = x + std::max(1, length) * 7 + 8;
  e.y2 = y + 18;
  e.buffer = buffer;
  e.length = length;
  return kuvo::host::Add(std::move(e));
}

int Add_String_List_to_PS_(int x1, int y1, int x2, int y2, const char* const* items, int count,
                           int* selected, int event) {
  Element e;
  e.kind = Element_Kind::List;
  e.x1 = std::min(x1, x2);
  e.y1 = std::min(y1, y2);
  e.x2 = std::max(x1, x2);
  e.y2 = std::max(y1, y2);
  for (int i = 0; items && i < count; ++i) e.items.emplace_back(items[i] ? items[i] : "");
  e.list_selected = selected;
  e.event = event;
  return kuvo::host::Add(std::move(e));
}

int Add_Check_Button_to_PS_(int x, int y, const char* label, int* value) {
  Element e;
  e.kind = Element_Kind::Check;
  e.x1 = x;
  e.y1 = y;
  e.label = label ? label : "";
  e.x2 = x + 18 + 7 * static_cast<int>(e.label.size());
  e.y2 = y + 12;
  e.check = value;
  return kuvo::host::Add(std::move(e));
}

void Draw_Funny_Text_to_PS_(int x, int y, const char* text, int font, int mode) {
  (void)mode;
  kuvo::host::Pen_Keeper keep;
  Pop_RFont_(font);
  pxFgc_(_BLACK_CI);
  pxText_(x, y, text, -1);
  Push_RFont_();
}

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
  kuvo::host::Bevel(x1 + 1, y1 + 1, x2 - 1, y2 - 1, true);
  pxFgc_(_BLACK_CI);
  pxLine_(x1, y1, x2, y1);
  pxLine_(x1, y2, x2, y2);
  pxLine_(x1, y1, x1, y2);
  pxLine_(x2, y1, x2, y2);
}

void Change_Activity_PS_(int id, int state) {
  Element* e = kuvo::host::Find(id);
  if (!e) return;
  const bool was = e->active;
  e->active = state == 1;
  Sheet* s = kuvo::host::Top();
  if (!was && e->active && s && s->active &&
      (e->kind == Element_Kind::Area || e->kind == Element_Kind::VSlider ||
       e->kind == Element_Kind::HSlider || e->kind == Element_Kind::Button))
    kuvo::host::Draw_Element(*e);
}

void Change_Position_PS_(int id, int x, int y) {
  Element* e = kuvo::host::Find(id);
  if (!e) return;
  e->x2 += x - e->x1;
  e->y2 += y - e->y1;
  e->x1 = x;
  e->y1 = y;
  Sheet* s = kuvo::host::Top();
  if (s && s->active) kuvo::host::Draw_Element(*e);
}

void Set_Comment_PS_(int id, const char* comment) {
  if (Element* e = kuvo::host::Find(id)) e->comment = comment ? comment : "";
}

void Set_Button_Layout_PS_(int id, int marked) {
  if (Element* e = kuvo::host::Find(id)) e->marked = marked != 0;
}

void Move_Mouse_Cursor_to_Button_of_PS_(int id, int dx, int dy) {
  if (Element* e = kuvo::host::Find(id)) msStCu_((e->x1 + e->x2) / 2 + dx, (e->y1 + e->y2) / 2 + dy);
}

// ---------------------------------------------------------------------------
// Scrollable areas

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
  return kuvo::host::Add(std::move(e));
}

static int Add_Slider(int area, Element_Kind kind) {
  Element* a = kuvo::host::Find(area);
  if (!a || a->kind != Element_Kind::Area) return 0;
  Element e;
  e.kind = kind;
  e.area = area;
  const int id = kuvo::host::Add(std::move(e));
  if (Element* again = kuvo::host::Find(area)) kuvo::host::Place_Sliders(*again);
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
  Element* a = kuvo::host::Find(area);
  if (!a) return;
  a->content_w = std::max(0, content_w);
  a->content_h = std::max(0, content_h);
  kuvo::host::Clamp_Scroll(*a);
}

// The area shows its content at the new offsets at once when it lies on
// the waiting (top, activated) sheet; an area of a sheet below another one
// is drawn when its sheet is activated again.
void Set_Scrollable_Area_PS_(int area, int scroll_x, int scroll_y) {
  Element* a = kuvo::host::Find(area);
  if (!a) return;
  a->scroll_x = scroll_x;
  a->scroll_y = scroll_y;
  kuvo::host::Clamp_Scroll(*a);
  Sheet* top = kuvo::host::Top();
  if (a->kind != Element_Kind::Area || !a->active || !top || !top->active) return;
  for (const Element& e : top->elements)
    if (e.id == area) {
      kuvo::host::Draw_Element(*a);
      break;
    }
}

void Inquire_Scrollable_Area_PS_(int area, int* scroll_x, int* scroll_y) {
  Element* a = kuvo::host::Find(area);
  if (scroll_x) *scroll_x = a ? a->scroll_x : 0;
  if (scroll_y) *scroll_y = a ? a->scroll_y : 0;
}

void Reshape_Scrollable_Area_PS_(int area, int x1, int y1, int x2, int y2, int, int, int, int) {
  Element* a = kuvo::host::Find(area);
  if (!a) return;
  a->x1 = std::min(x1, x2);
  a->y1 = std::min(y1, y2);
  a->x2 = std::max(x1, x2);
  a->y2 = std::max(y1, y2);
  kuvo::host::Clamp_Scroll(*a);
  kuvo::host::Place_Sliders(*a);
}

void Set_Scrollable_Area_PS_Frameflag_(int area, int flag) {
  if (Element* a = kuvo::host::Find(area)) a->frame = flag != 0;
}

// ---------------------------------------------------------------------------
// Small editors and menus

int Short_Edit_Float_(int x, int y, const char* format, double* value) {
  if (!value) return 0;
  const std::string shown = Field_Number_Text(format, *value);
  std::string text = shown;
  kuvo::host::Edit_Box(x, y, std::max(60, kuvo::host::Text_Width(text) + 10), text);
  const int r = kuvo::host::Edit_Line(text, "Short_Edit_Float_");
  if (r < 0) return 0;
  // Nothing typed: the value stays exactly as it is (its shown text may be
  // rounded to the field's format).
  if (text == shown) return r == 1 ? 1 : 0;
  double v = 0.0;
  if (Parse_Plain_Number(text, &v)) {
    *value = v;
  } else {
    // Not a plain finite number: the value stays, and the user is told.
    const std::string shown = kuvo::host::Cut_Utf8(text, 40) + (text.size() > 40 ? "…" : "");
    const std::string line = text.find_first_not_of(" \t") == std::string::npos
                                 ? std::string("Kein Wert eingegeben; der bisherige Wert bleibt.")
                                 : "»" + shown + "« ist keine gültige Zahl; der bisherige Wert bleibt.";
    kuvo::host::Message_Line("Fehler", line);
  }
  return r == 1 ? 1 : 0;
}

int Short_Edit_Text_(int x, int y, char* buffer, int visible_length, int flag) {
  (void)flag;
  auto& h = H();
  const int capacity = h.text_capacity > 0 ? h.text_capacity : visible_length;
  h.text_capacity = 0;
  if (!buffer || capacity <= 0) return 0;
  std::string text = buffer;
  kuvo::host::Edit_Box(x, y, std::max(60, visible_length * _RFONT_WIDTH + 10), text);
  const int r = kuvo::host::Edit_Line(text, "Short_Edit_Text_");
  if (r < 0) return 0;
  text = kuvo::host::Cut_Utf8(text, static_cast<std::size_t>(capacity));
  std::memcpy(buffer, text.c_str(), text.size() + 1);
  return r == 1 ? 1 : 0;
}

void Set_Short_Edit_Text_Scrollmode_(int capacity) { H().text_capacity = capacity; }

int Get_Last_Edit_Key_() { return H().last_edit_key; }

void Clear_Last_Edit_Key_() { H().last_edit_key = 0; }

// The menu is drawn at the mouse and removed again. An entry is chosen by
// pressing and releasing the left button on it, by Enter on the entry the
// arrow keys (or the mouse) marked, or by the script's click "<text>". Esc,
// a press outside the menu (which stays for the caller) or any other event
// chooses none.
namespace kuvo::host {
namespace {

constexpr int kMenuRow = 18;  // pixels a menu entry

void Draw_Menu(const Menue_Entry* entries, int count, int x1, int y1, int x2, int y2, int marked) {
  Pen_Keeper keep;
  Draw_Prop_Sheet_Box_(x1, y1, x2, y2);
  Pop_RFont_(0x1000);
  for (int i = 0; i < count; ++i) {
    const int top = y1 + 2 + kMenuRow * i;
    if (i == marked) {
      pxFgc_(Nearest_RGB_Color_(0, 0, 128));
      pxRect_(x1 + 3, top, x2 - 3, top + kMenuRow - 1);
    }
    pxFgc_(i == marked ? _WHITE_CI : _BLACK_CI);
    pxText_(x1 + 10, y1 + 16 + kMenuRow * i, entries[i].text ? entries[i].text : "", -1);
  }
  Push_RFont_();
}

}  // namespace
}  // namespace kuvo::host

int Menue_Manager_(const Menue_Entry* entries, int count) {
  if (!entries || count <= 0) return -1;
  int w = 0;
  for (int i = 0; i < count; ++i)
    w = std::max(w, kuvo::host::Text_Width(entries[i].text ? entries[i].text : ""));
  const int x1 = _M_XPOS, y1 = _M_YPOS, x2 = x1 + w + 20, y2 = y1 + kuvo::host::kMenuRow * count + 4;
  const auto entry_at = [&](int x, int y) {
    if (x < x1 || x > x2 || y < y1 + 2 || y > y2) return -1;
    const int i = (y - y1 - 2) / kuvo::host::kMenuRow;
    return i < count ? i : -1;
  };
  Save_Screen_Rectangle_(x1, y1, x2, y2);
  int marked = -1, drawn = -2, pressed = -1, chosen = -1;
  for (;;) {
    if (marked != drawn) {
      kuvo::host::Draw_Menu(entries, count, x1, y1, x2, y2, marked);
      drawn = marked;
    }
    Host_Event& ev = kuvo::host::Wait_Input("Menue_Manager_");
    if (ev.kind == Event_Kind::Mouse_Move || ev.kind == Event_Kind::Mouse_Up ||
        ev.kind == Event_Kind::Right_Up) {
      const Event_Kind kind = ev.kind;
      kuvo::host::Apply_Mouse_Event(ev);
      kuvo::host::Pop_Input();
      const int at = entry_at(_M_XPOS, _M_YPOS);
      if (kind == Event_Kind::Mouse_Move && at >= 0) marked = at;
      if (kind == Event_Kind::Mouse_Up && pressed >= 0 && at == pressed) {
        chosen = at;
        break;
      }
      if (kind == Event_Kind::Mouse_Up) pressed = -1;
      continue;
    }
    if (ev.kind == Event_Kind::Mouse_Down && entry_at(ev.a, ev.b) >= 0) {
      kuvo::host::Apply_Mouse_Event(ev);
      kuvo::host::Pop_Input();
      pressed = marked = entry_at(_M_XPOS, _M_YPOS);
      continue;
    }
    if (ev.kind == Event_Kind::Key && (ev.a == 328 || ev.a == 336)) {
      const int step = ev.a == 336 ? 1 : -1;
      kuvo::host::Pop_Input();
      marked = marked < 0 ? (step > 0 ? 0 : count - 1) : (marked + step + count) % count;
      continue;
    }
    if (ev.kind == Event_Kind::Key && ev.a == 13 && marked >= 0) {
      kuvo::host::Pop_Input();
      chosen = marked;
      break;
    }
    if (ev.kind == Event_Kind::Click_Label) {
      for (int i = 0; i < count; ++i)
        if (entries[i].text && ev.text == entries[i].text) chosen = i;
      if (chosen >= 0) kuvo::host::Pop_Input();
    } else if (ev.kind == Event_Kind::Key && ev.a == 27) {
      kuvo::host::Pop_Input();
    }
    break;
  }
  Restore_Screen_Rectangle_(x1, y1, x2, y2);
  return chosen;
}

int Get_UserSelected_SpecialCharacter_() {
  Host_Event& ev = kuvo::host::Wait_Input("Get_UserSelected_SpecialCharacter_");
  if (ev.kind == Event_Kind::Type) {
    const int c = kuvo::host::Take_Typed_Char(ev, true);
    kuvo::host::Pop_Input();
    return c;
  }
  // A window types a character as a key with its code point.
  if (ev.kind == Event_Kind::Key && ev.a >= 32 && !(ev.a >= 256 && ev.a < 512)) {
    const int c = ev.a;
    kuvo::host::Pop_Input();
    return c;
  }
  if (ev.kind == Event_Kind::Key && ev.a == 27) kuvo::host::Pop_Input();
  return -1;
}

// ---------------------------------------------------------------------------
// Ruler (headless: the strips are drawn, marks follow the transform)

namespace {
struct Lineal_State {
  int type = 0, background = 15, marks = 0, width = 17, x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  int (*px)(float) = nullptr;
  int (*py)(float) = nullptr;
  float (*qx)(int) = nullptr;
  float (*qy)(int) = nullptr;
};
Lineal_State& L() {
  static Lineal_State s;
  return s;
}
}  // namespace

void Set_Lineal_Type_(int type) { L().type = type; }
void Set_Lineal_Color_(int background, int marks, int) {
  L().background = background;
  L().marks = marks;
}
void Set_Lineal_Viewport_(int width, int x1, int y1, int x2, int y2) {
  auto& l = L();
  l.width = width;
  l.x1 = x1;
  l.y1 = y1;
  l.x2 = x2;
  l.y2 = y2;
}
void Set_Lineal_Transform_(int (*px)(float), int (*py)(float), float (*qx)(int), float (*qy)(int)) {
  auto& l = L();
  l.px = px;
  l.py = py;
  l.qx = qx;
  l.qy = qy;
}

namespace {

// Step in metres between two numbered marks: the smallest of 1, 2, 5, 10,
// 20, 50, ... whose marks stand at least 40 pixels apart.
int Lineal_Label_Step(double pixels_per_metre) {
  static const int steps[] = {1, 2, 5};
  for (int scale = 1; scale <= 100000; scale *= 10)
    for (int s : steps)
      if (s * scale * pixels_per_metre >= 40.0) return s * scale;
  return 1000000;
}

// Marks of one strip. along(m) is the pixel of plan metre m along the strip,
// [lo, hi] the pixels the strip shows, qlo/qhi the plan values at its ends.
// Every metre gets a short mark while metres stand at least 5 pixels apart;
// every step-th metre gets a long mark and its number.
template <class Along, class Mark, class Label>
void Lineal_Marks(float qlo, float qhi, int lo, int hi, Along along, Mark mark, Label label) {
  const int m0 = static_cast<int>(std::floor(std::min(qlo, qhi))) - 1;
  const int m1 = static_cast<int>(std::ceil(std::max(qlo, qhi))) + 1;
  if (m1 - m0 > 100000) return;  // a degenerate transform: draw nothing
  const double ppm = std::abs(along(1.0f) - along(0.0f));
  const int step = Lineal_Label_Step(ppm);
  for (int m = m0; m <= m1; ++m) {
    const bool numbered = m % step == 0;
    if (!numbered && ppm < 5.0) continue;
    const int p = along(static_cast<float>(m));
    if (p < lo || p > hi) continue;
    mark(p, numbered);
    if (numbered) label(p, m);
  }
}

}  // namespace

// The upper strip (x1..x2, y1..y1 + width - 1) and the left strip with the
// plan metres: marks at every metre and numbers at every label step.
void Draw_Lineal_() {
  auto& l = L();
  kuvo::host::Pen_Keeper keep;
  pxFgc_(l.background);
  pxRect_(l.x1, l.y1, l.x2, l.y1 + l.width - 1);
  pxRect_(l.x1, l.y1, l.x1 + l.width - 1, l.y2);
  if (!l.px || !l.py || !l.qx || !l.qy) return;
  pxFgc_(l.marks);
  Pop_RFont_(0x1006);
  const int w = l.width;
  Lineal_Marks(
      l.qx(l.x1 + w), l.qx(l.x2), l.x1 + w, l.x2, l.px,
      [&](int x, bool numbered) { pxLine_(x, l.y1 + (numbered ? w / 4 : w * 2 / 3), x, l.y1 + w - 1); },
      [&](int x, int m) {
        const std::string t = std::to_string(m);
        pxText_(x + 2, l.y1 + w / 2 + 1, t.c_str(), static_cast<int>(t.size()));
      });
  Lineal_Marks(
      l.qy(l.y1 + w), l.qy(l.y2), l.y1 + w, l.y2, l.py,
      [&](int y, bool numbered) { pxLine_(l.x1 + (numbered ? w / 4 : w * 2 / 3), y, l.x1 + w - 1, y); },
      [&](int y, int m) {
        const std::string t = std::to_string(m);
        pxText_(l.x1 + 1, y + _RFONT_HEIGHT - 2, t.c_str(), static_cast<int>(t.size()));
      });
  Push_RFont_();
}

// The ruler cursor: the strips are drawn again and the mouse position is
// marked on both while the pointer is over the plan.
void Lineal_Cursor_(int on) {
  auto& l = L();
  if (!on || l.x2 <= l.x1 || l.y2 <= l.y1) return;
  Draw_Lineal_();
  const int x = _M_XPOS, y = _M_YPOS;
  if (x < l.x1 + l.width || x > l.x2 || y < l.y1 + l.width || y > l.y2) return;
  kuvo::host::Pen_Keeper keep;
  pxFgc_(l.marks);
  pxLine_(x, l.y1, x, l.y1 + l.width - 1);
  pxLine_(l.x1, y, l.x1 + l.width - 1, y);
}
