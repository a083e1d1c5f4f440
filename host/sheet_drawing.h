// How sheets and their elements are drawn (host/sheet_drawing.cpp), for
// the sheet files, messages, menus and the ruler.
#pragma once

#include "host/raster.h"
#include "host/sheet_stack.h"
#include "host/velkwin.h"

namespace kuvo::host {

// Draws on the whole screen in its own colour and keeps the caller's
// foreground colour and viewport.
struct Pen_Keeper {
  int fg = Foreground();
  int vx1, vy1, vx2, vy2;
  Pen_Keeper() {
    pxQVwp_(&vx1, &vy1, &vx2, &vy2);
    pxView_(0, 0, _NPIXEL_X - 1, _NPIXEL_Y - 1);
  }
  ~Pen_Keeper() {
    pxFgc_(fg);
    pxView_(vx1, vy1, vx2, vy2);
  }
};

// A scrollable area: its drawing function with the area's offsets
// (nothing while the area is inactive).
void Draw_Area(Element& e);
// A slider beside its area, the thumb at the area's offset.
void Draw_Slider(const Element& s);
void Draw_Element(Element& e);
// Frame, title bar and close box of a sheet (the sheet colour alone for a
// frameless one).
void Draw_Sheet_Frame(const Sheet& s);
// A press or release on the close box of a framed sheet that has a break
// button (Set_Windows_Break_Button_).
bool On_Close_Box(const Sheet& s, int x, int y);

}  // namespace kuvo::host
