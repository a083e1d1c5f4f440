// The look at a waiting sheet that the event script's `check-layout` asks
// for (host/layout_check.cpp): every element whole inside its sheet, no
// element over another, every field's and register member's text inside
// it, every button whose picture the program draws drawn, no text of the
// sheet shortened at an edge, and, through the check the program's view
// areas register, every item of an area whole inside it, none over another
// or over an element of the sheet, no text run out of its field's frame or
// set so close after another text that the two read as one. The faults go
// to the transcript, one line each, so that a test can hold a page to them.
#pragma once

#include <string>
#include <vector>

#include "host/velkwin.h"

namespace kuvo::host {

// A rectangle on the screen, [x1, x2) x [y1, y2), with the words that name
// what stands there in a fault.
struct Layout_Box {
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  std::string name;
};

// The check of an area drawn by `draw` (the drawing function handed to
// Add_Scrollable_Area_to_PS_): with the area's user data and its view on the
// screen it adds its own faults in words and the boxes of what it shows
// there (clipped to the view), which the sheet holds against its elements.
using Area_Layout_Check = void (*)(void* user, int X1, int Y1, int X2, int Y2, std::vector<Layout_Box>& boxes,
                                   std::vector<std::string>& faults);
void Set_Area_Layout_Check(PS_Area_Draw_Fct draw, Area_Layout_Check check);

// The faults of the waiting (top) sheet, each a line of words; empty when
// all is whole.
std::vector<std::string> Waiting_Sheet_Layout_Faults();

// The line of a text in a raster font: pixels above its base line (the
// ascent) and below it (the rest of the line height).
void Font_Line_Box(int font, int* above, int* below);

// Whether two boxes share a pixel.
inline bool Boxes_Overlap(const Layout_Box& a, const Layout_Box& b) {
  return a.x1 < b.x2 && b.x1 < a.x2 && a.y1 < b.y2 && b.y1 < a.y2;
}

// Whether a box lies whole inside another.
inline bool Inside(const Layout_Box& outer, const Layout_Box& inner) {
  return inner.x1 >= outer.x1 && inner.x2 <= outer.x2 && inner.y1 >= outer.y1 && inner.y2 <= outer.y2;
}

// Where a box stands in a fault's words: " (x 10…19, y 5…8)", its first and
// last pixels.
std::string Where(const Layout_Box& b);

}  // namespace kuvo::host
