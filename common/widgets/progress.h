// Progress windows, sand clock and small dialogs shared by several parts of
// the program: horizontal progress bars drawn straight onto the screen while a
// long computation runs, an animated sand clock, the user comment sheet, the
// start of the host's image viewer, a button marker, a rubber-band rectangle
// and text widths.
#pragma once

#include <string>

namespace kuvo {

constexpr int kMaxProgressWindows = 6;

struct Progress_Window {
  int in_use = 0;
  int x = 0, y = 0;  // top left corner of the bar (screen pixels)
  int width = 0;     // bar width in pixels
  int framed = 0;    // the screen below is saved and a box drawn around the bar
  int length = 0;    // length drawn so far
};

// The slot record; null outside 0..5 or for a free slot.
const Progress_Window* Progress_Record(int slot);

int Open_Progress_Window(int x, int y, int width, int framed);
void Set_Progress_Window(int slot, double fraction);
void Close_Progress_Window(int slot);

// Bar length for a fraction: width x fraction rounded, limited to 0..width.
int Progress_Length(int width, double fraction);

// Sand clock: 12 frames a turn, at most 20 frames a second.
struct Sand_Clock_State {
  int x = 0, y = 0;
  int background = 0;
  int frame = 0;       // next frame to draw, 0..11
  double due = 0.0;    // seconds of the process clock
};
const Sand_Clock_State& Sand_Clock();
void Init_Sand_Clock(int x, int y, int background);
// The clock the sand clock reads, in seconds (null: the process clock).
void Set_Sand_Clock_Time_Source(double (*seconds)());
void Draw_Sand_Clock();

// The comment sheet: answers a new text on confirmation (the old one is freed
// with delete[]), else the very pointer passed in. Comments are allocated
// with new[].
char* Edit_User_Comment(char* comment, const char* title);
// The same on a std::string: answers true and replaces the text when the
// user confirmed, false (text unchanged) when he cancelled.
bool Edit_User_Comment(std::string& comment, const char* title);

// Starts LUMVIS with one argument, or brings the viewer started before to the
// front.
void Start_Image_Viewer(const char* argument);

void Set_Button_State(int button, int marked, const char* comment);

// While the left button is held, shows a rectangle from (x0, y0) to the mouse
// and reports the mouse position.
void Track_Rubber_Rectangle(int x0, int y0, int* out_x, int* out_y);


}  // namespace kuvo
