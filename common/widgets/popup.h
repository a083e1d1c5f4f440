// Pop-ups of choice lists and picture choices.
//
// A click on a choice list or a picture choice of a view area opens a column
// of the entries' texts (or of the pictures of a bitmap strip) next to the
// field, drawn straight onto the screen over whatever lies there. The current
// entry is highlighted; a scroll bar appears when not all entries fit. The
// pick is stored into the item's index variable.
#pragma once

#include "common/widgets/viewarea.h"

namespace kuvo {

constexpr int kPopupRowHeight = 13;  // rows of a choice list pop-up
constexpr int kPopupScrollBar = 15;  // width of the scroll bar

// Place and size of an open pop-up.
struct Popup_Geometry {
  int left = 0, top = 0, width = 0, height = 0;
  int row_height = kPopupRowHeight;
  int rows = 0;  // rows shown
  int count = 0; // entries
};

// Scroll-bar state of a pop-up that shows fewer rows than entries.
struct Popup_Scroll {
  bool shown = false;
  int thumb_length = 0;
  double step = 0.0;  // pixels per entry
  int first = 0;      // first entry shown
  int Thumb_Offset() const;
};

// Geometry of a choice-list pop-up of `count` entries for a field whose text
// stands at (sx, sy) and whose pixel width is `field_width`.
Popup_Geometry Choice_Popup_Geometry(int field_width, int sx, int sy, int count,
                                     int screen_height);

// Geometry of a picture pop-up; Y1, Y2 are the area's top and bottom on the
// screen.
Popup_Geometry Picture_Popup_Geometry(int cell_width, int cell_height, int sx,
                                      int sy, int count, int Y1, int Y2,
                                      int screen_height);

// Scroll-bar state when the pop-up opens with `current` highlighted.
Popup_Scroll Popup_Scroll_State(const Popup_Geometry& g, int current);

// Answer 1 when the pick was made with Enter (the edit chain goes on to the
// next field), 0 otherwise.
int Pick_Choice(int X1, int Y1, int X2, int Y2, int sx, int sy,
                View_Area_Item* item);
int Pick_Picture_Choice(int X1, int Y1, int X2, int Y2, int sx, int sy,
                        View_Area_Item* item);

void Draw_Choice_Popup(const Popup_Geometry& g, const View_Area_Item& item,
                       int sx, int first, int highlighted,
                       const Popup_Scroll& scroll);
void Draw_Picture_Choice_Popup(const Popup_Geometry& g,
                               const View_Area_Item& item, int first,
                               int highlighted, const Popup_Scroll& scroll);

}  // namespace kuvo
