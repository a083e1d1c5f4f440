// The seam between the interface library and its back end (defined in
// host/events.cpp).
//
// The sheet model, the messages and the frame buffer take user events only
// through Wait_Input/Peek_Input/Pop_Input and never ask where they come from.
// The headless back end (host/events.cpp) reads them from the event script;
// the window back end (host/window.cpp) implements Event_Source over a real
// window and presents the frame buffer there (host/raster.h), and both write
// the transcript (host/transcript.h). Internal to host/ and its tests.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "host/raster.h"
#include "host/transcript.h"

namespace kuvo::host {

enum class Event_Kind {
  Click_Id,     // a: event number
  Click_Label,  // text: label or comment of an element
  Tab,          // a: register member, counted from 1
  Mouse_Move,   // a, b: position
  Mouse_Down,   // left button
  Mouse_Up,
  Right_Down,
  Right_Up,
  Wheel,        // a: steps
  Key,          // a: key code
  Type,         // text: typed characters (UTF-8)
  Answer,       // a: 1 yes, 0 no
  Resize,       // a, b: new frame size
  Close,        // the frame's (or dialog window's) close button
  Screenshot,   // text: PNG file
  Expect_Message,  // text: part of a message shown since the last check
  Check_Layout,    // the waiting sheet's items checked, the faults written to the transcript
  List_Areas,      // the waiting sheet's active elements written to the transcript
  Await,        // the following events reach only a call that waits
  Tool_Script,  // text: the started program's name, a line end, its part of the script
};

struct Host_Event {
  Event_Kind kind = Event_Kind::Mouse_Move;
  int a = 0;
  int b = 0;
  std::string text;
  int line = 0;      // line of the script (0: made by the host)
  bool reported = false;  // a key already offered once to a sheet
  // Time of the event in milliseconds on the back end's clock. Headless, the
  // script lines are one second apart and the events of one line (a click,
  // a double click) happen at the same instant.
  long time_ms = 0;
};

// Double click: a second left press counts as a double click when it comes
// at most this long after the first one and at most this far from it in x
// and in y (the usual desktop defaults: 500 ms, a 4 x 4 pixel box centred on
// the first press). The press after a double click begins a new pair.
constexpr long kDoubleClickTimeMs = 500;
constexpr int kDoubleClickDistance = 2;
bool Is_Double_Click(long first_ms, int first_x, int first_y, long second_ms, int second_x,
                     int second_y);

// Source of user events. Peek answers the next event without taking it, or
// null when no further event will come; Pop takes it; Push_Front puts
// events before the next one (a click becomes move, press and release).
class Event_Source {
 public:
  virtual ~Event_Source() = default;
  virtual Host_Event* Peek() = 0;
  virtual void Pop() = 0;
  virtual void Push_Front(std::vector<Host_Event> events) = 0;
  // The program waits but no event will come: the headless back end ends
  // the process with exit code 3 and a line on standard error.
  [[noreturn]] virtual void Exhausted(const std::string& where) = 0;
  // A script line cannot be carried out: exit code 4.
  [[noreturn]] virtual void Script_Error(const Host_Event& event, const std::string& what) = 0;

  // A real window: a wait lasts until the user acts, input is never
  // exhausted, and messages and questions are answered by mouse and keys.
  // The script answers false and keeps every default below.
  virtual bool Interactive() const { return false; }
  // Blocks until Peek has an event (the script has them all at once).
  virtual void Wait() {}
  // What the program sets of its frame: the window shows the title, keeps
  // the size limits and takes a size the host clamped a resize to.
  virtual void Frame_Title(const std::string& title) {}
  virtual void Frame_Limits(int min_w, int min_h, int max_w, int max_h) {}
  virtual void Frame_Size(int width, int height) {}
  // The pointer: its shape (setMouseCursor_ numbers, kCrossPointer) and a
  // position the program moves it to (msStCu_).
  virtual void Pointer_Shape(int shape) {}
  virtual void Warp_Pointer(int x, int y) {}
  // The desktop's clipboard; false: the back end has none (the host keeps
  // the text in memory).
  virtual bool Clipboard_Get(std::string& text) { return false; }
  virtual bool Clipboard_Set(const std::string& text) { return false; }
  // Brings the window of a tool this program started to the front; false:
  // the back end cannot (no windows, no way to raise them, none found).
  virtual bool Raise_Process_Window(int process) { return false; }
  // Shows a file (the help) to the user; false: the back end cannot.
  virtual bool Show_File(const std::string& path) { return false; }
};

// Shape of the pointer over the plan's cross-cursor rectangle.
constexpr int kCrossPointer = 1000;

void Set_Event_Source(std::unique_ptr<Event_Source> source);
Event_Source& Input();
// The source in use, null before any back end was chosen.
Event_Source* Current_Input();
bool Interactive_Input();

// Chooses the back end at start-up (Init_Grafik_Mode_): the headless one
// when JZT_SCRIPT names an event script, else the window that open_window
// opens (it answers false with the reason when there is no display); with
// neither a script nor a display the run ends with exit code 5 and a line
// on standard error. A back end already chosen (tests) stays.
void Init_Backend(bool (*open_window)(std::string& why));
// The frame took a new size: a mouse restriction that covered the whole
// old frame covers the new one.
void Frame_Resized(int old_width, int old_height, int width, int height);

// Next input event; screenshots and message checks on the way are carried
// out here. Null when the input is exhausted.
// The next event, or null. A look without waiting (a pending key, the key
// mask) stops at an "await" line; a waiting call passes it.
Host_Event* Peek_Input(bool waiting = false);
void Pop_Input();
// Like Peek_Input, but ends the run (exit code 3) when nothing will come.
Host_Event& Wait_Input(const std::string& where);
// Counts waits that took nothing; a polling loop that waits for something
// the script does not give ends the run instead of spinning forever.
void Note_Stall(const std::string& where, long limit = 10000);
void Clear_Stall();
void Reset_Input();
// Reads JZT_SCRIPT, JZT_TRANSCRIPT and JZT_SCREEN again (tests).
void Reinit_Headless_Backend();

// Applies a mouse event to _M_XPOS, _M_YPOS, _M_LEFT, _M_RIGHT, _M_SCROLL
// (positions are kept inside the mouse restriction).
void Apply_Mouse_Event(const Host_Event& event);
bool Is_Mouse_Event(const Host_Event& event);
// The next character of a typed text as a key code (-1 at its end);
// take advances past it.
int Take_Typed_Char(Host_Event& event, bool take);
// No mouse event waits: the buttons go back to how the input last pressed
// or released them (the program may have set _M_LEFT itself to act as if
// the button were down). Answers whether they changed.
bool Restore_Input_Buttons();

}  // namespace kuvo::host
