// The number fields of the waiting sheet that the event script's
// `check-fields` lists (host/field_list.cpp): the sheet's own fields
// (Add_Float_to_PS_) and, through what the program registers for its view
// areas, the number fields of those areas. Each is named by the call that
// added it, where a press edits it and what it is held to, so that a test
// that walks the pages finds every field a user can type into and the
// range it belongs to.
#pragma once

#include <string>
#include <vector>

#include "host/velkwin.h"

namespace kuvo::host {

struct Number_Field_Entry {
  std::string site;    // "file:line" of the call that added the field
  int x = 0, y = 0;    // where a press edits the field, screen pixels
  bool shown = false;  // whole in its view as it is scrolled now
  bool active = true;  // takes a press (an inactive field shows a value only)
  std::string held;    // what a typed value is held to, in words; empty: nothing
};

// The number fields of an area drawn by `draw` (the drawing function handed
// to Add_Scrollable_Area_to_PS_), with the area's user data, its view on the
// screen and its scroll offsets.
using Area_Number_Fields = void (*)(void* user, int X1, int Y1, int X2, int Y2, int scroll_x, int scroll_y,
                                    std::vector<Number_Field_Entry>& fields);
void Set_Area_Number_Fields(PS_Area_Draw_Fct draw, Area_Number_Fields fields);

// The number fields of the waiting (top) sheet, the sheet's own first, then
// its areas' in adding order.
std::vector<Number_Field_Entry> Waiting_Sheet_Number_Fields();

// The line `check-fields` writes for one field.
std::string Number_Field_Line(const Number_Field_Entry& f);

}  // namespace kuvo::host
