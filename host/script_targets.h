// The script's clicks on elements of the top sheet (host/script_targets.cpp).
#pragma once

#include <string>
#include <vector>

#include "host/backend.h"
#include "host/velkwin.h"

namespace kuvo::host {

// A place in a scrollable area that a click of the script may name by a
// text: where a press acts on the item (its mark, the middle of its text or
// of its rectangle), in screen pixels, and whether the item is shown whole
// in the area's view as it is scrolled now.
struct Area_Click_Point {
  std::string text;
  int x = 0, y = 0;
  bool shown = false;
};
// The places of the items of an area drawn by `draw` (the drawing function
// handed to Add_Scrollable_Area_to_PS_), with the area's user data, its view
// on the screen and its scroll offsets.
using Area_Click_Points = void (*)(void* user, int X1, int Y1, int X2, int Y2, int scroll_x, int scroll_y,
                                   std::vector<Area_Click_Point>& points);
void Set_Area_Click_Points(PS_Area_Draw_Fct draw, Area_Click_Points points);

// Expands a click on an element of the top sheet into move, press and
// release at its centre. Answers false when the event is no click; a click
// on no (active) element ends the run (exit code 4). A click by text that
// names no element of the sheet names an item of one of its areas (through
// the places the program registered, Set_Area_Click_Points); a row of a
// list or an item of an area that is scrolled out of sight is not clicked
// (exit code 4): it must be scrolled into view first.
bool Expand_Click(const Host_Event& event);

}  // namespace kuvo::host
