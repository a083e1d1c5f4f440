// Progress windows, sand clock, image viewer start, button marker, rubber
// rectangle and text widths.

#include "common/widgets/progress.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <memory>
#include <new>
#include <cmath>
#include <string>

#include "common/files/kfile.h"
#include "common/widgets/textfield.h"
#include "common/tool_start.h"
#include "common/widgets/viewarea.h"
#include "host/velkwin.h"
#include "common/textwidth.h"

namespace kuvo {

namespace {

// The one screen rectangle that a framed progress window saves.
struct Saved_Rect {
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

struct Progress_Colours {
  int rows[8];  // bar rows 0 to 7
  int black;    // end line, upper and left edge of the groove
  int light;    // lower and right edge of the groove
  int empty;    // empty groove
};

// Taken anew at every opening.
Progress_Colours Take_Colours() {
  Progress_Colours c{};
  const int r0 = Nearest_RGB_Color_(32, 96, 192);
  const int r1 = Nearest_RGB_Color_(0, 127, 207);
  const int r2 = Nearest_RGB_Color_(113, 175, 229);
  const int r3 = Nearest_RGB_Color_(166, 202, 240);
  const int r7 = Nearest_RGB_Color_(32, 64, 128);
  // Rows 0 to 6 mirror around the lightest row 3; row 7 is the dark lower edge.
  const int rows[8] = {r0, r1, r2, r3, r2, r1, r0, r7};
  for (int i = 0; i < 8; ++i) c.rows[i] = rows[i];
  c.black = Nearest_RGB_Color_(0, 0, 0);
  c.light = Nearest_RGB_Color_(255, 251, 240);
  c.empty = Nearest_RGB_Color_(235, 245, 225);
  return c;
}

// Counts from its first call, in steps of a millisecond, on a steady clock that a change of the
// system time does not disturb.
double Process_Seconds() {
  static const auto start = std::chrono::steady_clock::now();
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                      std::chrono::steady_clock::now() - start)
                      .count();
  return static_cast<double>(ms) * 0.001;
}

// The progress windows by handle with the rectangle a framed one saved and
// the colours of the last opening, the sand clock and the clock it reads,
// the image viewer started last and where the comment sheet stood last.
struct Progress_State {
  Progress_Window slots[kMaxProgressWindows];
  Saved_Rect saved;
  Progress_Colours colours{};
  Sand_Clock_State clock;
  double (*clock_source)() = Process_Seconds;
  int viewer_process = 0;
  // Negative until a comment sheet has been closed once; the sheet is then centred.
  int comment_x = -1, comment_y = -1;
};
// Process state: the windows, the clock and the viewer belong to the one
// screen and outlive the page that opened them.
Progress_State g_progress;

// Null for a handle out of range or not in use, so setting or closing with the -1 of a failed
// opening does nothing.
Progress_Window* Slot(int slot) {
  if (slot < 0 || slot >= kMaxProgressWindows || !g_progress.slots[slot].in_use) return nullptr;
  return &g_progress.slots[slot];
}

void Show_Lines(const char* title, std::initializer_list<const char*> lines) {
  Init_Message_();
  Set_Message_Title_(title);
  for (const char* l : lines) Fill_Message_(l);
  Draw_Message_();
}

}  // namespace

const Progress_Window* Progress_Record(int slot) { return Slot(slot); }

// Width 200 gives 100 at 0.5 and stays at 200 for 1.2.
int Progress_Length(int width, double fraction) {
  if (!(fraction > 0.0)) return 0;  // also NaN
  long l = std::lround(width * fraction);
  if (l < 0) l = 0;
  if (l > width) l = width;
  return static_cast<int>(l);
}

// Answers the lowest free handle, or -1 when all are taken.
int Open_Progress_Window(int x, int y, int width, int framed) {
  int slot = -1;
  for (int i = 0; i < kMaxProgressWindows; ++i) {
    if (!g_progress.slots[i].in_use) {
      slot = i;
      break;
    }
  }
  if (slot < 0) return -1;
  if (width < 0) width = 0;
  g_progress.slots[slot] = {1, x, y, width, framed ? 1 : 0, 0};
  if (framed) {
    Saved_Rect& r = g_progress.saved;
    // Reaches 10 pixels further right and down than the box drawn below, and is both cleared and
    // saved in full. The saving has to come before the clearing.
    r = {x - 10, y - 10, x + width + 20, y + 28};
    Save_Screen_Rectangle_(r.x1, r.y1, r.x2, r.y2);
    pxFgc_(GetJZTColor_(-1));
    pxRect_(r.x1, r.y1, r.x2, r.y2);
    Draw_Prop_Sheet_Box_(x - 10, y - 10, x + width + 10, y + 18);
  }
  g_progress.colours = Take_Colours();
  pxFgc_(g_progress.colours.empty);
  pxRect_(x, y, x + width, y + 7);
  // Dark above and left, light below and right, so the groove looks sunken. These edges lie one
  // pixel outside the groove, which is why closing an unframed window clears one pixel more on
  // each side.
  pxFgc_(g_progress.colours.black);
  pxLine_(x - 1, y - 1, x + width, y - 1);
  pxLine_(x - 1, y - 1, x - 1, y + 7);
  pxFgc_(g_progress.colours.light);
  pxLine_(x, y + 8, x + width + 1, y + 8);
  pxLine_(x + width + 1, y, x + width + 1, y + 7);
  pxFlsh_();
  return slot;
}

// Draws just the difference to the last length. Going from 0.25 to 0.5 at width 200 paints from x
// + 50 to x + 100, which also covers the old end line; a call that leaves the length unchanged
// draws nothing.
void Set_Progress_Window(int slot, double fraction) {
  Progress_Window* p = Slot(slot);
  if (p == nullptr) return;
  const int L = Progress_Length(p->width, fraction);
  if (L == p->length) return;
  if (L > p->length) {
    for (int row = 0; row < 8; ++row) {
      pxFgc_(g_progress.colours.rows[row]);
      pxLine_(p->x + p->length, p->y + row, p->x + L, p->y + row);
    }
  } else {
    pxFgc_(g_progress.colours.empty);
    // Going back, the piece from the new to the old end is emptied, old end line included.
    pxRect_(p->x + L, p->y, p->x + p->length, p->y + 7);
  }
  pxFgc_(g_progress.colours.black);
  pxLine_(p->x + L, p->y, p->x + L, p->y + 7);
  p->length = L;
  pxFlsh_();
}

void Close_Progress_Window(int slot) {
  Progress_Window* p = Slot(slot);
  if (p == nullptr) return;
  if (p->framed) {
    const Saved_Rect& r = g_progress.saved;
    Restore_Screen_Rectangle_(r.x1, r.y1, r.x2, r.y2);
  } else {
    pxFgc_(GetJZTColor_(-1));
    pxRect_(p->x - 1, p->y - 1, p->x + p->width + 1, p->y + 8);
  }
  pxFlsh_();
  *p = Progress_Window();
}

const Sand_Clock_State& Sand_Clock() { return g_progress.clock; }

// Null brings back the process clock. Set the source before Init_Sand_Clock, as the due time is
// kept in seconds of the source in use.
void Set_Sand_Clock_Time_Source(double (*seconds)()) {
  g_progress.clock_source = seconds != nullptr ? seconds : Process_Seconds;
}

void Init_Sand_Clock(int x, int y, int background) {
  g_progress.clock.x = x;
  g_progress.clock.y = y;
  g_progress.clock.background = background;
  g_progress.clock.frame = 0;
  g_progress.clock.due = g_progress.clock_source();  // the first frame is due at once
}

// May be called as often as a loop likes: until the next frame is due it returns without drawing.
void Draw_Sand_Clock() {
  const double t = g_progress.clock_source();
  if (t < g_progress.clock.due) return;
  const int x = g_progress.clock.x, y = g_progress.clock.y, n = g_progress.clock.frame;
  pxFgc_(g_progress.clock.background);
  // Cleared first, because the frame is drawn with transparent parts that would let the last one
  // show through.
  pxRect_(x, y, x + 31, y + 61);
  // Frames stand side by side, 31 pixels wide: frame 11, the last, takes columns 341 to 371.
  pxDrawPartialTransparentDIB_("animsandclock.bmp", 31 * n, 0, 31 * n + 30, 61, x, y, x + 30,
                               y + 61, 201, -1, 192, 192, 192);
  pxFlsh_();
  g_progress.clock.frame = (n + 1) % 12;
  // Counted from now and not from the old due time, so a late call does not set off a run of
  // frames to catch up.
  g_progress.clock.due = t + 0.05;
}

void Start_Image_Viewer(const char* argument) {
  // A viewer still running gets its window shown instead of a second one being started.
  if (g_progress.viewer_process > 0 && CheckJZTProcess_(g_progress.viewer_process)) {
    ShowJZTProcessWindow_(g_progress.viewer_process, 4);
    return;
  }
  const char* exec = JZTGetEnv_("EXEC");
  if (exec == nullptr) {
    Show_Lines("Installationsfehler", {"Das EXEC-Verzeichnis", "ist nicht ermittelbar!"});
    return;
  }
  const std::string path = std::string(exec) + "\\LUMVIS.EXE";
  // Started with an argument vector: the argument reaches the tool
  // unchanged. A viewer that cannot be started is named with its path.
  const char* argv[3] = {path.c_str(), argument != nullptr ? argument : "", nullptr};
  const int process = Start_Tool("LUMVIS (3D-Betrachter)", 2, path, argv);
  if (process <= 0) return;
  g_progress.viewer_process = process;
}

// The layout is set back to 0 first and raised to 1 just for a marked button; a null comment
// leaves the comment as it is.
void Set_Button_State(int button, int marked, const char* comment) {
  Set_Button_Layout_PS_(button, 0);
  Change_Activity_PS_(button, 1);
  if (marked) Set_Button_Layout_PS_(button, 1);
  if (comment != nullptr) Set_Comment_PS_(button, comment);
}

void Track_Rubber_Rectangle(int x0, int y0, int* out_x, int* out_y) {
  Get_Mouse_Event_();
  if (!_M_LEFT) return;  // the out positions stay unchanged
  msVisi_(-1);
  pxSBop_(3);
  pxFgc_(2);
  // Draws the four sides from the fixed corner to the given one; a second call with the same
  // corner removes them.
  auto draw = [x0, y0](int x, int y) {
    pxLine_(x0, y0, x, y0);
    pxLine_(x, y0, x, y);
    pxLine_(x, y, x0, y);
    pxLine_(x0, y, x0, y0);
    pxFlsh_();
  };
  int x = _M_XPOS, y = _M_YPOS;
  if (out_x) *out_x = x;
  if (out_y) *out_y = y;
  draw(x, y);
  while (_M_LEFT) {
    Get_Mouse_Event_();
    // Without a move nothing is redrawn, which avoids flicker.
    if (_M_XPOS == x && _M_YPOS == y) continue;
    draw(x, y);  // exclusive or: drawing again erases
    x = _M_XPOS;
    y = _M_YPOS;
    if (out_x) *out_x = x;
    if (out_y) *out_y = y;
    draw(x, y);
  }
  // Erases the last rectangle, so it has to come before the drawing mode is set back.
  draw(x, y);
  pxSBop_(0);
  msVisi_(0);
}

// Answers true and changes the comment only when the sheet was confirmed. The text is edited in a
// buffer of its own, so a cancel leaves the comment as it was.
bool Edit_User_Comment(std::string& comment, const char* title) {
  int w = 600;
  if (w > _NPIXEL_X - 50) w = _NPIXEL_X - 50;
  const int h = 400;
  int x1 = g_progress.comment_x, y1 = g_progress.comment_y;
  if (x1 < 0 || y1 < 0) {
    x1 = (_NPIXEL_X - w) / 2;
    y1 = (_NPIXEL_Y - h) / 2;
  }
  int x2 = x1 + w, y2 = y1 + h;
  // May move the corners through the pointers, so everything below is measured from x1 to y2 as
  // they stand after it.
  Check_Prop_Sheet_Frames_(&x1, &y1, &x2, &y2);
  Define_Prop_Sheet_(x1, y1, x2, y2, 1, 0, title != nullptr ? title : "", 0);
  int dx = 0, dy = 0;
  Prop_Sheet_Displacement_(&dx, &dy);

  // Room to grow: 1000 bytes get 5000, 2000 bytes get 8000.
  const int capacity = std::max(5000, 4 * static_cast<int>(comment.size()));
  std::unique_ptr<char[]> buffer(Create_Text_Buffer(comment.c_str(), capacity));
  if (!buffer) {
    // The sheet is already defined here and has to be undone on this way out as well.
    Undefine_Prop_Sheet_();
    return false;
  }
  const int black = Nearest_RGB_Color_(0, 0, 0);
  const int white = Nearest_RGB_Color_(255, 255, 255);
  const int area = Create_Scrollable_Area(x1 + 8, y1 + 26, x2 - 8, y2 - 8, 0, 0);
  // The size of the area inside its margins: 8 + 8 across, 26 + 8 down. A sheet of 600 by 400
  // gives 584 by 366.
  const int aw = x2 - x1 - 16, ah = y2 - y1 - 34;
  // The area keeps this address for its buttons, which put their codes here, so it has to live
  // until the area is released.
  int pressed = 0;
  Add_Picture_to_Area(area, "UComment.bmp", 6, 6, 70, 70, Get_Area_Background(area));
  Add_Text_to_Area(area, 84, 22, "Geben Sie hier Ihre Anmerkungen ein.", 0x1000, black, 0);
  Add_Text_to_Area(area, 84, 40, "Diese werden an geeigneter Stelle", 0x1000, black, 0);
  Add_Text_to_Area(area, 84, 58, "in der Druckliste ausgegeben.", 0x1000, black, 0);
  struct Button {
    const char* label;
    // Codes 1 and 3 are also the events for Esc and Enter, so both ways end in the same result.
    int code;
  } const buttons[3] = {{"abbrechen", 1}, {"Hilfe", 2}, {"bestätigen", 3}};
  for (int i = 0; i < 3; ++i) {
    // Right-aligned in steps of 100: at width 584 the buttons start at 284, 384 and 484.
    const int bx = aw - 3 * 100 + i * 100, by = ah - 32;
    Add_Button_to_Area(area, bx, by, 92, 24, "Glory3.bmp", 0, white, 0, buttons[i].label,
                       buttons[i].code, &pressed, nullptr);
    const int tw = Get_Font_Text_Width(buttons[i].label, 0x1000);
    Add_Text_to_Area(area, bx + (92 - tw) / 2, by + 16, buttons[i].label, 0x1000, black, 0);
  }
  Add_MultiLine_Text_to_Area(area, 6, 80, aw - 6, ah - 40, buffer.get(), capacity, black, white,
                             1, nullptr);
  Add_Escape_Area_to_PS_(x1 + 8, y1 + 26, x2 - 8, y2 - 8, 100);
  // Esc cancels, Enter confirms (the text field takes its own Enter while
  // it is being edited).
  Set_Windows_Break_Button_(1);
  Set_Windows_OK_Button_(3);
  // F1 as the button "Hilfe" of the area.
  Set_Prop_Sheet_Help_Topic_("USER_COMMENT");
  Update_Scrollable_Area(area);
  Activate_Prop_Sheet_();
  int result = 0;
  while (result == 0) {
    const int event = Edit_Prop_Sheet_();
    if (event == 1) {
      result = 1;  // closed or cancelled
    } else if (event == 3) {
      result = 3;  // Enter: confirmed
    } else if (event == 100) {
      // Reset before each round, so an earlier press of the help button is not taken again.
      pressed = 0;
      Edit_Scrollable_Area(area);
      if (pressed == 2) Helpview_("USER_COMMENT");
      else if (pressed == 1 || pressed == 3) result = pressed;
    }
  }
  // Asked while the sheet still exists; the place is remembered after a cancel too.
  Inquire_Prop_Sheet_Displacement_(&dx, &dy);
  g_progress.comment_x = x1 + dx;
  g_progress.comment_y = y1 + dy;
  Release_Scrollable_Area(area);
  Undefine_Prop_Sheet_();
  if (result != 3) return false;
  comment = buffer.get();
  return true;
}

// The comment must be null or come from new[], as it is freed here once the copy is complete. The
// caller goes on with the answer: a new array after confirming, the old pointer on a cancel or
// when memory runs out.
char* Edit_User_Comment(char* comment, const char* title) {
  std::string text = comment != nullptr ? comment : "";
  if (!Edit_User_Comment(text, title)) return comment;
  char* copy = new (std::nothrow) char[text.size() + 1];
  if (copy == nullptr) return comment;
  std::memcpy(copy, text.c_str(), text.size() + 1);
  delete[] comment;
  return copy;
}

}  // namespace kuvo
