// View areas: mouse and key input (clicks, field editing chains, hover
// pictures, cursors and tooltips).

#include <cstring>
#include <string>
#include <vector>

#include "common/cformat.h"
#include "common/widgets/popup.h"
#include "common/widgets/progress.h"
#include "common/widgets/textfield.h"
#include "common/usermsg.h"
#include "common/widgets/viewarea.h"
#include "common/widgets/viewarea_marks.h"
#include "host/input_peek.h"
#include "host/script_targets.h"
#include "host/velkwin.h"

namespace kuvo {

namespace {

constexpr int kMsgButton = 0x20;
constexpr int kMsgRightButton = 0x8;
constexpr int kMsgWheel = 0x4000;

struct Tooltip_State {
  bool shown = false;
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  bool colours_ready = false;
  int white = 0, black = 0;
};
// Process state: one tooltip at a time on the one screen.
Tooltip_State g_tooltip;

struct Screen_Rect {
  int X1, Y1, X2, Y2;
};

Screen_Rect Area_Screen_Rect(const Scrollable_View_Area& a) {
  int dx = 0, dy = 0;
  Inquire_Prop_Sheet_Displacement_(&dx, &dy);
  return {a.x1 + dx, a.y1 + dy, a.x2 + dx, a.y2 + dy};
}

bool Inside(int x, int y, int x1, int y1, int x2, int y2) {
  return x >= x1 && x <= x2 && y >= y1 && y <= y2;
}

void Wait_Button_Release() {
  while (_M_LEFT) Get_Mouse_Event_();
}

bool Is_Field_Kind(Item_Kind k) {
  return k == Item_Kind::Number_Field || k == Item_Kind::Text_Field || k == Item_Kind::Choice ||
         k == Item_Kind::Picture_Choice;
}

// A short key whose setting is on and which waits for the sheet.
bool Short_Key_Pending() {
  const Sheet_ShortKeys& k = Sheet_ShortKey_Settings();
  const int key = hitkey_();
  if (key < 0) return false;
  return (key == 27 && k.break_key) || (key == 13 && k.ok_key) || (key == 315 && k.help_key);
}

int Text_Field_Width(const View_Area_Item& it) {
  Pop_RFont_(it.font);
  const int w = (pxQTxX_("X", -1) + 1) * it.y2;
  Push_RFont_();
  return w;
}

int Number_Field_Text_Width(const View_Area_Item& it) {
  Pop_RFont_(it.font);
  const int w = pxQTxX_(Format_Number_Field(it).c_str(), -1);
  Push_RFont_();
  return w;
}

int Label_Width(const View_Area_Item& it) {
  Pop_RFont_(it.font);
  const int w = pxQTxX_(it.text.c_str(), -1);
  Push_RFont_();
  return w;
}

// Width of a field for scrolling it into view.
int Scroll_Field_Width(const View_Area_Item& it) {
  switch (it.kind) {
    case Item_Kind::Choice: return it.parameter + 18;
    case Item_Kind::Picture_Choice: return it.x2 + 20;
    case Item_Kind::Text_Field: return Text_Field_Width(it);
    case Item_Kind::Number_Field: {
      int w = Number_Field_Text_Width(it) + 2;
      if (w % 2 != 0) ++w;
      return w;
    }
    default: return 0;
  }
}

// Runs the editor of one field; answers the editor's answer (non-zero: go on
// to the next field).
int Edit_Field(Scrollable_View_Area& a, View_Area_Item& it, const Screen_Rect& r, int sx, int sy) {
  int answer = 0;
  switch (it.kind) {
    case Item_Kind::Picture_Choice:
      answer = Pick_Picture_Choice(r.X1, r.Y1, r.X2, r.Y2, sx, sy, &it);
      break;
    case Item_Kind::Choice:
      answer = Pick_Choice(r.X1, r.Y1, r.X2, r.Y2, sx, sy, &it);
      break;
    case Item_Kind::Number_Field:
      if (it.number != nullptr) {
        const double before = *it.number;
        answer = Short_Edit_Float_(sx - 8, sy - 14, it.text.c_str(), it.number);
        const double typed = *it.number;
        const bool changed = std::memcmp(&typed, &before, sizeof typed) != 0;
        // A number typed is held to the range even where it equals the value
        // the field holds (a 0 typed over the 0 of a field "über 0"), as one
        // that differs; a field left as it was is not.
        const bool getippt = changed || Short_Edit_Float_Typed_() != 0;
        // A typed value (not one left as it was) is taken as its file keeps
        // it (the range entry says what that is), then held to the range.
        Range_Result bereich = Range_Result::Taken;
        if (changed || (getippt && it.range != nullptr)) {
          Field_Range r = it.range != nullptr ? *it.range : Field_Range{};
          if (it.file_decimals >= 0) r.keep = Keep_Decimals(it.file_decimals);
          *it.number = before;
          if (it.range == nullptr) {
            *it.number = Kept_Value(r.keep, typed);
          } else {
            std::string message;
            bereich = Accept_Typed(r, typed, it.number, &message);
            if (bereich != Range_Result::Taken) Show_User_Message("Fehler", {message});
            // What the entry took, held to the range other fields narrow it
            // to (a value beyond the entry is refused by the entry itself).
            if (bereich != Range_Result::Refused && it.bounds) {
              Field_Range eng = it.bounds(*it.range);
              eng.keep = r.keep;
              const double genommen = *it.number;
              *it.number = before;
              const Range_Result enger = Accept_Typed(eng, genommen, it.number, &message);
              if (enger != Range_Result::Taken) {
                Show_User_Message("Fehler", {message});
                bereich = enger;
              }
            }
          }
        }
        // The value the range took (or clamped), held to the rule with the
        // record's other fields: refused, the old value stays. A value typed
        // over the same held value is held to the rule as well (a switch of
        // the section can make the held value impossible): it is named, and
        // stays only until it is changed.
        if (getippt && bereich != Range_Result::Refused && it.rule) {
          const std::string message = it.rule();
          if (!message.empty()) {
            const bool gehalten = std::memcmp(it.number, &before, sizeof before) == 0;
            *it.number = before;
            const char* ende = gehalten ? "; der Wert muss geändert werden." : "; der bisherige Wert bleibt.";
            Show_User_Message("Fehler", {message + ende});
          }
        }
      }
      break;
    case Item_Kind::Text_Field: {
      // A working copy of the caller's whole text: the editor puts a typed
      // text into it only when the field holds it whole (its capacity counts
      // characters).
      const int capacity = it.parameter;
      const std::size_t held = std::strlen(it.buffer) + 1;
      std::vector<char> work(std::max<std::size_t>(Text_Field_Bytes(capacity), held), '\0');
      std::memcpy(work.data(), it.buffer, held);
      if (it.y2 < capacity) Set_Short_Edit_Text_Scrollmode_(capacity);
      answer = Short_Edit_Text_(sx - 8, sy - 14, work.data(), it.y2, 0);
      std::memcpy(it.buffer, work.data(), std::strlen(work.data()) + 1);
      break;
    }
    default:
      break;
  }
  switch (it.kind) {
    case Item_Kind::Number_Field:
      if (it.change_callback) it.change_callback(0, it.number);
      break;
    case Item_Kind::Choice:
    case Item_Kind::Picture_Choice:
      if (it.change_callback) it.change_callback(it.value != nullptr ? *it.value : 0, nullptr);
      break;
    default:
      break;
  }
  msStCu_(sx, sy - 8);
  (void)a;
  return answer;
}

void Send_Scroll_To_Host(Scrollable_View_Area& a) {
  Set_Scrollable_Area_PS_(a.host_area, a.scroll_x, a.scroll_y);
  if (a.vertical_slider != 0)
    Change_Activity_PS_(a.vertical_slider, (a.y2 - a.y1) < a.content_height ? 1 : -1);
  if (a.horizontal_slider != 0)
    Change_Activity_PS_(a.horizontal_slider, (a.x2 - a.x1) < a.content_width ? 1 : -1);
}

void Draw_Area_Now(Scrollable_View_Area& a, const Screen_Rect& r) {
  Draw_Scrollable_Area(a.scroll_x, a.scroll_y, r.X1, r.Y1, r.X2, r.Y2, &a);
}

// Scrolls the field into view; the area is drawn.
void Scroll_Field_Into_View(Scrollable_View_Area& a, const View_Area_Item& it,
                            const Screen_Rect& r) {
  const int w = Scroll_Field_Width(it);
  int nx = a.scroll_x, ny = a.scroll_y;
  if (it.x1 - nx - 9 < 0) nx = it.x1 - 9;
  if (it.y1 - ny - 13 < 0) ny = it.y1 - 13;
  if (r.X1 + it.x1 - nx + w + 6 > r.X2) nx = r.X1 + it.x1 + w + 6 - r.X2;
  if (r.Y1 + it.y1 - ny + 5 > r.Y2) ny = r.Y1 + it.y1 + 5 - r.Y2;
  if (nx < 0) nx = 0;
  if (ny < 0) ny = 0;
  if (nx != a.scroll_x || ny != a.scroll_y) {
    a.scroll_x = nx;
    a.scroll_y = ny;
    Send_Scroll_To_Host(a);
    Inquire_Scrollable_Area_PS_(a.host_area, &a.scroll_x, &a.scroll_y);
  }
  Draw_Area_Now(a, r);
}

// Hover tracking: hover pictures, cursors and tooltips of buttons and click
// areas while the mouse moves over the area with the button up. Answers
// the kind of the message that ended it (0: the mouse was not over the area).
int Hover_Until_Ending(Scrollable_View_Area& a) {
  JZTMessage msg;
  InitJZTMessage_(&msg);
  const Sheet_ShortKeys& k = Sheet_ShortKey_Settings();
  const bool any_short = k.break_key || k.ok_key || k.help_key || k.jump_key;
  const int mask = any_short ? 0x94022 : 0x84022;
  auto ending = [&](const Screen_Rect& r, int kind) {
    return _M_LEFT != 0 || !Inside(_M_XPOS, _M_YPOS, r.X1, r.Y1, r.X2, r.Y2) ||
           (kind & kMsgWheel) != 0 || getkeymask_() == 1 || Short_Key_Pending();
  };
  // A press beside the area (on a button of the sheet, the mouse moved
  // there with it in one event) belongs to the sheet: it stays waiting for
  // the sheet's wait. Taken here, the sheet's first click after the mouse
  // was over its area was lost.
  auto press_beside = [](const Screen_Rect& r) {
    int px = 0, py = 0;
    return Next_Is_Left_Press_(&px, &py) != 0 && !Inside(px, py, r.X1, r.Y1, r.X2, r.Y2);
  };
  // A mouse that is not over the area (it came to the sheet's escape area
  // beside it, or onto its slider) is not waited on here: its next press
  // belongs to the sheet.
  if (const Screen_Rect r = Area_Screen_Rect(a); !Inside(_M_XPOS, _M_YPOS, r.X1, r.Y1, r.X2, r.Y2))
    return 0;
  for (;;) {
    const Screen_Rect r = Area_Screen_Rect(a);
    if (press_beside(r)) return kMsgButton;
    const int kind = GetJZTMessage_(mask, &msg);
    if (ending(r, kind)) return kind;
    int scroll_x = a.scroll_x, scroll_y = a.scroll_y;
    Inquire_Scrollable_Area_PS_(a.host_area, &scroll_x, &scroll_y);
    for (std::size_t i = 0; i < a.items.size(); ++i) {
      View_Area_Item& it = *a.items[i];
      const int sx1 = r.X1 + it.x1 - scroll_x, sy1 = r.Y1 + it.y1 - scroll_y;
      const int sx2 = r.X1 + it.x2 - scroll_x, sy2 = r.Y1 + it.y2 - scroll_y;
      const bool button = it.kind == Item_Kind::Button && it.Is_Active();
      const bool hotspot = it.kind == Item_Kind::Hotspot && (it.parameter != 0 || !it.text.empty());
      if (!button && !hotspot) continue;
      if (!Inside(_M_XPOS, _M_YPOS, sx1, sy1, sx2, sy2)) continue;
      bool cursor_set = false;
      int vx1, vy1, vx2, vy2;
      if (button) {
        pxQVwp_(&vx1, &vy1, &vx2, &vy2);
        pxView_(r.X1, r.Y1, r.X2, r.Y2);
        Draw_Button_Cell(it, sx1, sy1, sx2, sy2, 2);
        pxView_(vx1, vy1, vx2, vy2);
        pxFlsh_();
        if (it.colour != 0) {
          setMouseCursor_(it.colour);
          cursor_set = true;
        }
        if (it.has_second_text) Show_Tooltip(it.second_text.c_str(), 1);
      } else {
        if (it.parameter != 0) {
          setMouseCursor_(it.parameter);
          cursor_set = true;
        }
        if (!it.text.empty()) Show_Tooltip(it.text.c_str(), 1);
      }
      int last_kind = 0;
      bool beside = false;  // a press beside the area waits for the sheet
      for (;;) {
        if (press_beside(r)) {
          beside = true;
          break;
        }
        last_kind = GetJZTMessage_(mask, &msg);
        if (ending(r, last_kind) || !Inside(_M_XPOS, _M_YPOS, sx1, sy1, sx2, sy2)) break;
      }
      Show_Tooltip(nullptr, 0);
      if (button) {
        pxQVwp_(&vx1, &vy1, &vx2, &vy2);
        pxView_(r.X1, r.Y1, r.X2, r.Y2);
        Draw_Button_Cell(it, sx1, sy1, sx2, sy2, 1);
        pxView_(vx1, vy1, vx2, vy2);
        pxFlsh_();
      }
      if (cursor_set) setMouseCursor_(0);
      if (beside) return kMsgButton;
      if (ending(r, last_kind)) return last_kind;
    }
  }
}

void Track_Area_Hover(Scrollable_View_Area& a) {
  // A turn of the wheel that ended the tracking scrolls the area under the
  // mouse at once.
  if ((Hover_Until_Ending(a) & kMsgWheel) != 0) Take_Mouse_Wheel_();
}

// Where the script's click by text acts on the items of an area: the mark
// of a labelled check box or option, the middle of a text or selectable
// text, of a button or click area with a tooltip; shown when the place the
// press tests lies whole in the view as the host has scrolled it.
void Area_Click_Points(void* user, int X1, int Y1, int X2, int Y2, int scroll_x, int scroll_y,
                       std::vector<host::Area_Click_Point>& points) {
  const auto* a = static_cast<const Scrollable_View_Area*>(user);
  if (a == nullptr || a->activity != 1) return;
  for (const auto& item : a->items) {
    const View_Area_Item& it = *item;
    const int sx = X1 + it.x1 - scroll_x, sy = Y1 + it.y1 - scroll_y;
    const int sx2 = X1 + it.x2 - scroll_x, sy2 = Y1 + it.y2 - scroll_y;
    host::Area_Click_Point p;
    int left = 0, top = 0, right = 0, bottom = 0;  // what the press tests
    switch (it.kind) {
      case Item_Kind::Check_Box:
      case Item_Kind::Option:
        if (!it.Is_Active() || it.text.empty()) continue;
        p = {it.text, sx - 14, sy - 4, false};
        left = sx - 20, top = sy - 10, right = sx + Label_Width(it), bottom = sy + 2;
        break;
      case Item_Kind::Text:
      case Item_Kind::Selectable_Text: {
        const int w = Label_Width(it);
        p = {it.text, sx + w / 2, sy - 4, false};
        left = sx, top = sy - 10, right = sx + w, bottom = sy + 2;
        break;
      }
      case Item_Kind::Button:
        if (!it.Is_Active() || !it.has_second_text) continue;
        p = {it.second_text, (sx + sx2) / 2, (sy + sy2) / 2, false};
        left = sx, top = sy, right = sx2, bottom = sy2;
        break;
      case Item_Kind::Hotspot:
        if (it.text.empty()) continue;
        p = {it.text, (sx + sx2) / 2, (sy + sy2) / 2, false};
        left = sx, top = sy, right = sx2, bottom = sy2;
        break;
      default:
        continue;
    }
    p.shown = left >= X1 && right <= X2 && top >= Y1 && bottom <= Y2;
    points.push_back(p);
  }
}

}  // namespace

void Register_View_Area_Click_Points() { host::Set_Area_Click_Points(Draw_Scrollable_Area, Area_Click_Points); }

int Item_Field_Width(const View_Area_Item& it) {
  switch (it.kind) {
    case Item_Kind::Choice: return it.parameter + 18;
    case Item_Kind::Text_Field: return Text_Field_Width(it);
    case Item_Kind::Number_Field: return Number_Field_Text_Width(it);
    case Item_Kind::Picture_Choice: return it.x2 + 20;
    default: return 0;
  }
}

void Show_Tooltip(const char* text, int show) {
  if (!show) {
    if (g_tooltip.shown) {
      Restore_Screen_Rectangle_(g_tooltip.x1, g_tooltip.y1, g_tooltip.x2, g_tooltip.y2);
      pxFlsh_();
      g_tooltip.shown = false;
    }
    return;
  }
  if (text == nullptr) return;
  if (g_tooltip.shown) Show_Tooltip(nullptr, 0);
  if (!g_tooltip.colours_ready) {
    g_tooltip.colours_ready = true;
    g_tooltip.white = Nearest_RGB_Color_(255, 255, 255);
    g_tooltip.black = Nearest_RGB_Color_(0, 0, 0);
  }
  Pop_RFont_(0x1000);
  std::vector<std::string> lines;
  const std::string all = text;
  std::size_t pos = 0;
  for (;;) {
    const std::size_t lf = all.find('\n', pos);
    lines.push_back(all.substr(pos, lf == std::string::npos ? std::string::npos : lf - pos));
    if (lf == std::string::npos) break;
    pos = lf + 1;
  }
  int widest = 0;
  for (const auto& l : lines) widest = std::max(widest, pxQTxX_(l.c_str(), -1));
  const int w = widest + 10;
  const int h = _RFONT_HEIGHT * static_cast<int>(lines.size()) + 5;
  int x = _M_XPOS, y = _M_YPOS + 20;
  if (x + w > _NPIXEL_X - 9) x = _NPIXEL_X - 9 - w;
  if (y + h > _NPIXEL_Y - 9) y = _NPIXEL_Y - 9 - h;
  g_tooltip = {true, x, y, x + w, y + h, true, g_tooltip.white, g_tooltip.black};
  int vx1, vy1, vx2, vy2;
  pxQVwp_(&vx1, &vy1, &vx2, &vy2);
  pxView_(0, 0, _NPIXEL_X - 1, _NPIXEL_Y - 1);
  Save_Screen_Rectangle_(x, y, x + w, y + h);
  pxFgc_(g_tooltip.white);
  pxRect_(x, y, x + w, y + h);
  pxFgc_(g_tooltip.black);
  pxLine_(x, y, x + w, y);
  pxLine_(x + w, y, x + w, y + h);
  pxLine_(x + w, y + h, x, y + h);
  pxLine_(x, y + h, x, y);
  for (std::size_t i = 0; i < lines.size(); ++i)
    pxText_(x + 5, y + _RFONT_HEIGHT * static_cast<int>(i + 1), lines[i].c_str(), -1);
  pxView_(vx1, vy1, vx2, vy2);
  pxFlsh_();
  Push_RFont_();
}

void Set_Area_Viewport(int handle) {
  Scrollable_View_Area* a = View_Area_Record(handle);
  if (a == nullptr) return;
  const Screen_Rect r = Area_Screen_Rect(*a);
  pxView_(r.X1, r.Y1, r.X2, r.Y2);
}

void Hover_Scrollable_Area(int handle) {
  Scrollable_View_Area* a = View_Area_Record(handle);
  if (a == nullptr) return;
  Track_Area_Hover(*a);
}

int Edit_Scrollable_Area(int handle) {
  Scrollable_View_Area* a = View_Area_Record(handle);
  if (a == nullptr) return 0;
  if (!_M_LEFT) Track_Area_Hover(*a);
  if (getkeymask_() == 1) return 0;
  if (!_M_LEFT) return 0;  // a key that ended the hover stays for the sheet

  const Screen_Rect r = Area_Screen_Rect(*a);
  Inquire_Scrollable_Area_PS_(a->host_area, &a->scroll_x, &a->scroll_y);
  int state = 0;
  // A click anywhere clears the list selection before it is tested.
  for (auto& item : a->items) {
    if (item->kind == Item_Kind::Selectable_Text && item->target != nullptr &&
        *item->target != 0) {
      *item->target = 0;
      state = 1;
    }
  }
  const int mx = _M_XPOS, my = _M_YPOS;
  View_Area_Item* field = nullptr;
  std::size_t field_index = 0;
  for (std::size_t i = 0; i < a->items.size() && field == nullptr; ++i) {
    View_Area_Item& it = *a->items[i];
    const int sx = r.X1 + it.x1 - a->scroll_x, sy = r.Y1 + it.y1 - a->scroll_y;
    const int sx2 = r.X1 + it.x2 - a->scroll_x, sy2 = r.Y1 + it.y2 - a->scroll_y;
    bool hit = false;
    switch (it.kind) {
      case Item_Kind::Check_Box:
      case Item_Kind::Option: {
        if (!it.Is_Active()) break;
        const bool labelled = !it.text.empty();
        const int right = labelled ? sx + Label_Width(it) : sx - 9;
        if (mx >= sx - 20 && my >= sy - 10 && my <= sy + 2 && mx <= right) {
          hit = true;
          if (it.value != nullptr) {
            if (it.kind == Item_Kind::Check_Box) *it.value = (*it.value == 0) ? 1 : 0;
            else *it.value = it.parameter;
            if (it.change_callback) it.change_callback(*it.value, nullptr);
          }
          state = 1;
        }
        break;
      }
      case Item_Kind::Button: {
        if (!it.Is_Active() || !Inside(mx, my, sx, sy, sx2, sy2)) break;
        hit = true;
        int vx1, vy1, vx2, vy2;
        pxQVwp_(&vx1, &vy1, &vx2, &vy2);
        pxView_(r.X1, r.Y1, r.X2, r.Y2);
        Draw_Button_Cell(it, sx, sy, sx2, sy2, 3);
        pxFlsh_();
        Wait_Button_Release();  // the code is stored wherever the button is released
        Draw_Button_Cell(it, sx, sy, sx2, sy2, 1);
        pxView_(vx1, vy1, vx2, vy2);
        pxFlsh_();
        if (it.value != nullptr) *it.value = it.font;
        state = 1;
        break;
      }
      case Item_Kind::Selectable_Text: {
        const int w = Label_Width(it);
        if (mx >= sx - 2 && mx <= sx + w + 2 && my >= sy - 9 && my <= sy + 2) {
          hit = true;
          if (it.target != nullptr) *it.target = it.own_value;
          state = 1;
        }
        break;
      }
      case Item_Kind::Hotspot:
        if (Inside(mx, my, sx, sy, sx2, sy2)) {
          hit = true;
          if (it.target != nullptr) *it.target = it.own_value;
          state = 1;
        }
        break;
      case Item_Kind::MultiLine_Text:
        if (Inside(mx, my, sx, sy, sx2, sy2)) {
          int vx1, vy1, vx2, vy2;
          pxQVwp_(&vx1, &vy1, &vx2, &vy2);
          pxView_(r.X1, r.Y1, r.X2, r.Y2);
          Edit_MultiLine_Text(&it, r.X1 - a->scroll_x, r.Y1 - a->scroll_y);
          pxView_(vx1, vy1, vx2, vy2);
          return 0;
        }
        break;
      case Item_Kind::Picture_Choice:
        if (it.Is_Active() && mx >= sx && mx <= sx + it.x2 + 20 && my >= sy &&
            my <= sy + it.y2 + 5)
          hit = true;
        break;
      case Item_Kind::Number_Field:
      case Item_Kind::Text_Field:
      case Item_Kind::Choice:
        if (it.Is_Active() && mx >= sx - 6 && my >= sy - 13 && my <= sy + 5 &&
            it.y1 - a->scroll_y - 12 >= 0 && sy + 3 <= r.Y2 && mx <= sx + Item_Field_Width(it) + 6)
          hit = true;
        break;
      default:
        break;
    }
    if (hit && Is_Field_Kind(it.kind)) {
      field = &it;
      field_index = i;
    }
    if (hit && field == nullptr) break;
  }

  if (field != nullptr) {
    // Keys typed before the click are stale; then wait for the release.
    while (getkeymask_() == 1) getkey_();
    Wait_Button_Release();
    int sx = r.X1 + field->x1 - a->scroll_x, sy = r.Y1 + field->y1 - a->scroll_y;
    int answer = Edit_Field(*a, *field, r, sx, sy);
    state = 2;
    while (answer != 0) {
      Draw_Area_Now(*a, r);
      View_Area_Item* next = nullptr;
      for (std::size_t j = field_index + 1; j < a->items.size(); ++j) {
        View_Area_Item& it = *a->items[j];
        if (Is_Field_Kind(it.kind) && it.Is_Active()) {
          next = &it;
          field_index = j;
          break;
        }
      }
      if (next == nullptr) break;
      Scroll_Field_Into_View(*a, *next, r);
      sx = r.X1 + next->x1 - a->scroll_x;
      sy = r.Y1 + next->y1 - a->scroll_y;
      answer = Edit_Field(*a, *next, r, sx, sy);
    }
  }
  if (state != 0) Draw_Area_Now(*a, r);
  if (state < 2) Wait_Button_Release();
  return state != 0 ? 1 : 0;
}

}  // namespace kuvo
