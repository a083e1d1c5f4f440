// The context menu at the mouse and the choice of a special character.
//
// The menu is drawn at the mouse and removed again. An entry is chosen by
// pressing and releasing the left button on it, by Enter on the entry the
// arrow keys (or the mouse) marked, or by the script's click "<text>". Esc,
// a press outside the menu (which stays for the caller) or any other event
// chooses none.
#include <algorithm>

#include "host/backend.h"
#include "host/fonts.h"
#include "host/sheet_drawing.h"
#include "host/velkwin.h"

using kuvo::host::Event_Kind;
using kuvo::host::Host_Event;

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
