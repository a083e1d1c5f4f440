// Place, size and scroll-bar state of the choice pop-ups.

#include <cmath>

#include "common/widgets/popup.h"

namespace kuvo {

// Works out where a pop-up opens, how many rows it shows and how its scroll bar stands. Each
// geometry function tries to fit all entries below the field, then above it, and otherwise takes
// the side with more room and fewer rows. Popup_Scroll_State needs the finished geometry and
// centres the current entry. Thumb_Offset turns the first entry into pixels, rounded to the
// nearest.
int Popup_Scroll::Thumb_Offset() const {
  return static_cast<int>(std::floor(first * step + 0.5));
}

Popup_Geometry Choice_Popup_Geometry(int field_width, int sx, int sy, int count,
                                     int screen_height) {
  Popup_Geometry g;
  g.count = count;
  g.row_height = kPopupRowHeight;
  g.width = Round_Up_Even(field_width) + 32;
  g.left = sx - 7;
  const int full = count * kPopupRowHeight + 6;
  const int below = screen_height - sy;  // room below
  const int above = sy;                  // room above
  bool open_below;
  if (below - 30 > full) {
    g.rows = count;
    open_below = true;
  } else if (above - 30 > full) {
    g.rows = count;
    open_below = false;
  } else if (below - 30 >= above - 30) {
    g.rows = (below - 48) / kPopupRowHeight;
    open_below = true;
  } else {
    // For 40 entries, sy 400 and a screen height of 600, this side wins with 352 / 13 = 27 rows.
    g.rows = (sy - 48) / kPopupRowHeight;
    open_below = false;
  }
  if (g.rows < 1) g.rows = 1;
  if (g.rows > count) g.rows = count;
  g.height = g.rows * kPopupRowHeight + 6;
  g.top = open_below ? sy + 5 : sy - g.height - 13;
  return g;
}

Popup_Geometry Picture_Popup_Geometry(int cell_width, int cell_height, int sx, int sy,
                                      int count, int Y1, int Y2, int screen_height) {
  Popup_Geometry g;
  g.count = count;
  const int rh = cell_height + 4;
  g.row_height = rh;
  g.width = Round_Up_Even(cell_width + 20);
  g.left = sx;
  const int field = Round_Up_Even(cell_height + 5);
  const int full = count * rh + 6;
  // Measured to the edge of the view area, not of the screen.
  const int below = Y2 - sy - field;  // room below the field inside the area
  const int above = sy - Y1;          // room above inside the area
  bool open_below;
  if (below - 7 > full) {
    g.rows = count;
    open_below = true;
  } else if (above - 15 > full) {
    g.rows = count;
    open_below = false;
  } else if (below - 7 >= above - 15) {
    g.rows = (below - 25) / rh;
    open_below = true;
  } else {
    g.rows = (above - 33) / rh;
    open_below = false;
  }
  // Fewer than a third of the pictures: open downwards past the area when
  // the screen has more room there, with at most half of the pictures.
  if (g.rows * 3 < count) {
    const int screen_rows = (screen_height - sy - rh - 10) / rh;
    if (screen_rows > g.rows) {
      // With 12 pictures, 3 rows in the area and 10 on the screen, 6 are shown. For a single
      // picture the half is 0, which the minimum below raises to 1.
      g.rows = screen_rows < count / 2 ? screen_rows : count / 2;
      open_below = true;
    }
  }
  if (g.rows < 1) g.rows = 1;
  if (g.rows > count) g.rows = count;
  g.height = g.rows * rh + 6;
  g.top = open_below ? sy + field : sy - g.height;
  return g;
}

Popup_Scroll Popup_Scroll_State(const Popup_Geometry& g, int current) {
  Popup_Scroll s;
  // Leaves first at 0 and also keeps the divisions below from a zero divisor.
  if (g.rows >= g.count) return s;
  s.shown = true;
  // Ten of 40 rows at height 136 give a thumb of 104 * 10 / 40 = 26 pixels and a step of 78 / 30 =
  // 2.6, so the last position ends exactly at the end of the track.
  s.thumb_length = (g.height - 32) * g.rows / g.count;
  if (s.thumb_length < 6) s.thumb_length = 6;
  s.step = static_cast<double>(g.height - 32 - s.thumb_length) / (g.count - g.rows);
  // Current 20 with 10 rows starts at entry 15; near the ends the limits below win.
  int first = current - g.rows / 2;
  if (first > g.count - g.rows) first = g.count - g.rows;
  if (first < 0) first = 0;
  s.first = first;
  return s;
}

}  // namespace kuvo
