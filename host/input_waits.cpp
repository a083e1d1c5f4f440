// The program's own waits for the mouse and a key, outside any sheet. Like
// a sheet's wait they first serve a resize or close of the frame and turn
// the script's clicks on elements of the top sheet into mouse events.
#include <string>

#include "host/backend.h"
#include "host/frame.h"
#include "host/input_peek.h"
#include "host/script_targets.h"
#include "host/velkwin.h"

using kuvo::host::Event_Kind;

// ---------------------------------------------------------------------------
// Mouse

int Get_Mouse_Event_() {
  for (;;) {
    // A reference to the waiting event: use it before Pop_Input, not after.
    kuvo::host::Host_Event& e = kuvo::host::Wait_Input("Get_Mouse_Event_");
    if (kuvo::host::Handle_Frame_Event(e)) continue;
    if (kuvo::host::Expand_Click(e)) continue;
    if (kuvo::host::Is_Mouse_Event(e)) {
      kuvo::host::Apply_Mouse_Event(e);
      kuvo::host::Pop_Input();
      kuvo::host::Clear_Stall();
      return 1;
    }
    // No mouse event waits: the buttons are as the script left them.
    if (kuvo::host::Restore_Input_Buttons()) return 1;
    // The event, a key for instance, is not taken here and stays for another wait.
    kuvo::host::Note_Stall("Get_Mouse_Event_");
    return 0;
  }
}

// Starts a message from the present mouse state without waiting; key -1 means no key.
void InitJZTMessage_(JZTMessage* m) {
  if (!m) return;
  *m = JZTMessage{};
  m->x = _M_XPOS;
  m->y = _M_YPOS;
  m->left = _M_LEFT;
  m->right = _M_RIGHT;
  m->key = -1;
}

// Returns the kind that is also stored in m, which may be null; 0 stands for an event that is
// neither mouse nor key. Mouse events are taken, keys are only reported and left for getkey_.
int GetJZTMessage_(int mask, JZTMessage* m) {
  (void)mask;
  for (;;) {
    kuvo::host::Host_Event& e = kuvo::host::Wait_Input("GetJZTMessage_");
    if (kuvo::host::Handle_Frame_Event(e)) continue;
    if (kuvo::host::Expand_Click(e)) continue;
    int kind = 0;
    int wheel = 0;
    int key = -1;
    int double_click = 0;
    if (kuvo::host::Is_Mouse_Event(e)) {
      // Kept now because the event is gone once it is popped; a release therefore reports no
      // double click.
      const bool press = e.kind == Event_Kind::Mouse_Down;
      switch (e.kind) {
        case Event_Kind::Mouse_Move: kind = 0x2; break;
        case Event_Kind::Mouse_Down: case Event_Kind::Mouse_Up: kind = 0x20; break;
        case Event_Kind::Right_Down: case Event_Kind::Right_Up: kind = 0x8; break;
        case Event_Kind::Wheel: kind = 0x4000; wheel = e.a; break;
        default: break;
      }
      kuvo::host::Apply_Mouse_Event(e);
      kuvo::host::Pop_Input();
      kuvo::host::Clear_Stall();
      if (press) double_click = _M_DOUBLE;
    } else if (e.kind == Event_Kind::Key || e.kind == Event_Kind::Type) {
      kind = 0x10000;
      key = e.kind == Event_Kind::Key ? e.a : kuvo::host::Take_Typed_Char(e, false);
      // Without this pop the loop would meet the same empty text forever.
      if (e.kind == Event_Kind::Type && key < 0) {  // an empty text
        kuvo::host::Pop_Input();
        continue;
      }
      // The key still waits, so a caller that only repeats this call gets no further; hence a
      // stall is noted, not cleared.
      kuvo::host::Note_Stall("GetJZTMessage_");
    } else {
      kuvo::host::Note_Stall("GetJZTMessage_");
    }
    if (m) {
      m->kind = kind;
      m->x = _M_XPOS;
      m->y = _M_YPOS;
      m->left = _M_LEFT;
      m->right = _M_RIGHT;
      m->wheel = wheel;
      m->key = key;
      m->double_click = double_click;
    }
    return kind;
  }
}

int Next_Is_Left_Press_(int* x, int* y) {
  for (;;) {
    kuvo::host::Host_Event& e = kuvo::host::Wait_Input("GetJZTMessage_");
    if (kuvo::host::Handle_Frame_Event(e)) continue;
    if (kuvo::host::Expand_Click(e)) continue;
    // Any other event answers 0 and leaves *x and *y untouched.
    if (e.kind != Event_Kind::Mouse_Down) return 0;
    // The place comes from the event itself, since the press has not been applied to _M_XPOS and
    // _M_YPOS.
    if (x) *x = e.a;
    if (y) *y = e.b;
    return 1;
  }
}

// ---------------------------------------------------------------------------
// Keys

int getkey_() {
  for (;;) {
    kuvo::host::Host_Event& e = kuvo::host::Wait_Input("getkey_");
    if (kuvo::host::Handle_Frame_Event(e)) continue;
    if (e.kind == Event_Kind::Key) {
      int code = e.a;
      kuvo::host::Pop_Input();
      kuvo::host::Clear_Stall();
      return code;
    }
    if (e.kind == Event_Kind::Type) {
      int c = kuvo::host::Take_Typed_Char(e, true);
      // e.b is the position reached in the text. With "ab" the first call returns 'a' and leaves
      // the event waiting, the second returns 'b' and removes it. An empty text is removed here
      // too, before the negative result restarts the loop.
      if (static_cast<std::size_t>(e.b) >= e.text.size()) kuvo::host::Pop_Input();
      if (c < 0) continue;
      kuvo::host::Clear_Stall();
      return c;
    }
    if (kuvo::host::Expand_Click(e)) continue;
    if (kuvo::host::Is_Mouse_Event(e)) {
      // Mouse events met while waiting for a key are used up, but applied first so that position
      // and buttons stay current.
      kuvo::host::Apply_Mouse_Event(e);
      kuvo::host::Pop_Input();
      continue;
    }
    // Reached by an event that is no key, text, mouse event or frame request; it is not popped,
    // and the message names its script line.
    kuvo::host::Input().Exhausted("getkey_ (Zeile " + std::to_string(e.line) +
                                  " ist keine Taste)");
  }
}
