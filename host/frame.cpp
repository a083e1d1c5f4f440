// The program's frame: its title, its size limits, the close and size
// callbacks, and what a resize or close of the frame does at any wait.
#include "host/frame.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "host/backend.h"
#include "host/raster.h"
#include "host/sheet_stack.h"
#include "host/transcript.h"
#include "host/velkwin.h"

namespace kuvo::host {
namespace {

struct Frame_State {
  JZT_Close_Fct close_fct = nullptr;
  JZT_Size_Fct size_fct = nullptr;
  int min_w = 1, min_h = 1, max_w = 10000, max_h = 10000;
};

Frame_State& Frame() {
  // Process state: the program has one frame.
  static Frame_State state;
  return state;
}

}  // namespace

bool Handle_Frame_Event(const Host_Event& ev) {
  auto& h = Frame();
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
    // Over a dialog sheet the close button ends the dialog as Esc does.
    auto& stack = Sheet_Stack();
    Sheet* s = Top_Sheet();
    if (s && stack.sheets.size() > 1 && s->break_event >= 0) {
      stack.pending = true;
      stack.pending_event = s->break_event;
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

void Reset_Frame() { Frame() = Frame_State{}; }

}  // namespace kuvo::host

void JZTSetCloseFct_(JZT_Close_Fct fct) { kuvo::host::Frame().close_fct = fct; }
void JZTSetSizeFct_(JZT_Size_Fct fct) { kuvo::host::Frame().size_fct = fct; }

void JZTSetMinMaxSize_(int min_w, int min_h, int max_w, int max_h) {
  auto& h = kuvo::host::Frame();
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
