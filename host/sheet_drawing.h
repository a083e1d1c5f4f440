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

// The scroll bar of a slider, or of a string list whose rows do not all
// fit (drawn at the list's right edge, inside its frame): the track on the
// screen and the part of the content it shows, in pixels.
struct Scroll_Bar {
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  bool vertical = true;
  int visible = 0, content = 0, offset = 0;
  int Range() const { return content > visible ? content - visible : 0; }
  int Track() const { return vertical ? y2 - y1 + 1 : x2 - x1 + 1; }
  int Start() const { return vertical ? y1 : x1; }
  bool Contains(int x, int y) const { return x >= x1 && x <= x2 && y >= y1 && y <= y2; }
};
// The bar of a slider (of an existing area) or of a string list with more
// rows than it shows; false for any other element and a list that fits.
bool Bar_of(const Element& e, Scroll_Bar& bar);
// The thumb: its start from the track's start and its length; its length
// is the visible part of the content, its place the offset.
void Thumb_of(const Scroll_Bar& bar, int& pos, int& len);
// Whole rows a string list shows at once (at least 1).
int List_Rows_Shown(const Element& list);
// The first row a string list shows.
inline int List_First_Row(const Element& list) { return list.scroll_y / kListRow; }

// A scrollable area: its drawing function with the area's offsets
// (nothing while the area is inactive).
void Draw_Area(Element& e);
// A slider beside its area, the thumb at the area's offset; an inactive
// one is not drawn.
void Draw_Slider(const Element& s);
// A slider that became inactive: its place in the sheet colour (the thumb
// it showed is gone).
void Clear_Slider(const Element& s);
void Draw_Element(Element& e);
// Frame, title bar and close box of a sheet (the sheet colour alone for a
// frameless one).
void Draw_Sheet_Frame(const Sheet& s);
// A press or release on the close box of a framed sheet that has a break
// button (Set_Windows_Break_Button_).
bool On_Close_Box(const Sheet& s, int x, int y);

}  // namespace kuvo::host
