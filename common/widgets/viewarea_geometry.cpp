// View areas: sizes, screen position, scrolling (with its short animation),
// reshaping and activity.

#include <cmath>

#include "common/widgets/viewarea.h"
#include "host/velkwin.h"

namespace kuvo {

// Either pointer may be null when the caller needs one size only. With an unknown handle both
// outputs keep their old values, so callers should set them beforehand.
void Get_Area_Content_Size(int handle, int* width, int* height) {
  const Scrollable_View_Area* a = View_Area_Record(handle);
  if (a == nullptr) return;
  if (width) *width = a->content_width;
  if (height) *height = a->content_height;
}

void Get_Area_View_Size(int handle, int* width, int* height) {
  const Scrollable_View_Area* a = View_Area_Record(handle);
  if (a == nullptr) return;
  if (width) *width = a->x2 - a->x1;
  if (height) *height = a->y2 - a->y1;
}

// The record keeps the corners without the property sheet's displacement; adding it here gives
// screen coordinates, the reverse of the subtraction in Reshape_Scrollable_Area.
void Get_Area_Screen_Origin(int handle, int* x, int* y) {
  const Scrollable_View_Area* a = View_Area_Record(handle);
  if (a == nullptr) return;
  int dx = 0, dy = 0;
  Inquire_Prop_Sheet_Displacement_(&dx, &dy);
  if (x) *x = a->x1 + dx;
  if (y) *y = a->y1 + dy;
}

// The position comes from the host, not from the record's scroll_x and scroll_y, and the record is
// not updated.
void Inquire_Area_Scroll_Position(int handle, int* x, int* y) {
  const Scrollable_View_Area* a = View_Area_Record(handle);
  if (a == nullptr) return;
  int sx = 0, sy = 0;
  Inquire_Scrollable_Area_PS_(a->host_area, &sx, &sy);
  if (x) *x = sx;
  if (y) *y = sy;
}

namespace {

// Adds delta to offset within 0..max; delta is reduced to the amount applied.
void Scroll_One(int& offset, int& delta, int max) {
  // With offset 90, delta 30 and max 100, the sum 120 is 20 too far: delta becomes 10 and offset
  // 100. At the lower end, offset 5 and delta -20 give -15, so delta becomes -5 and offset 0.
  offset += delta;
  if (offset < 0) {
    delta -= offset;
    offset = 0;
  } else if (offset > max) {
    delta -= offset - max;
    offset = max;
  }
}

}  // namespace

void Scroll_Area_By(int handle, int* dx, int* dy) {
  Scrollable_View_Area* a = View_Area_Record(handle);
  if (a == nullptr) return;
  // The record is first brought level with the host, so the deltas apply to the current position.
  // An axis without a slider keeps its delta unreduced.
  Inquire_Scrollable_Area_PS_(a->host_area, &a->scroll_x, &a->scroll_y);
  if (a->horizontal_slider != 0 && dx != nullptr) {
    int max_x = a->content_width - (a->x2 - a->x1);
    // Content smaller than the view gives a negative range; zero pins the offset at the start.
    if (max_x < 0) max_x = 0;
    Scroll_One(a->scroll_x, *dx, max_x);
  }
  if (a->vertical_slider != 0 && dy != nullptr) {
    int max_y = a->content_height - (a->y2 - a->y1);
    if (max_y < 0) max_y = 0;
    Scroll_One(a->scroll_y, *dy, max_y);
  }
}

void Set_Area_Scroll_Fraction(int handle, double fx, double fy) {
  Scrollable_View_Area* a = View_Area_Record(handle);
  if (a == nullptr) return;
  auto apply = [](int& offset, double f, int range) {
    // A negative fraction leaves that axis where it is, so a caller can move one axis alone.
    if (f < 0.0) return;
    if (f > 1.0) f = 1.0;
    if (range < 0) range = 0;
    offset = static_cast<int>(std::floor(range * f + 0.5));
  };
  if (a->horizontal_slider != 0) apply(a->scroll_x, fx, a->content_width - (a->x2 - a->x1));
  if (a->vertical_slider != 0) apply(a->scroll_y, fy, a->content_height - (a->y2 - a->y1));
}

std::vector<int> Scroll_Animation_Steps(int start, int target) {
  std::vector<int> steps;
  // Multiplying before dividing keeps the integer steps even and makes the tenth exactly the
  // target: 0 to 25 gives 2, 5, 7, 10 and so on up to 25.
  for (int i = 1; i <= 10; ++i) steps.push_back(start + (target - start) * i / 10);
  return steps;
}

void Scroll_Area_to_Rect(int handle, int x1, int y1, int x2, int y2) {
  Scrollable_View_Area* a = View_Area_Record(handle);
  if (a == nullptr) return;
  const int w = a->x2 - a->x1;
  const int h = a->y2 - a->y1;
  if (x1 < 0) x1 = 0;
  if (y1 < 0) y1 = 0;
  if (x2 > a->content_width) x2 = a->content_width;
  if (y2 > a->content_height) y2 = a->content_height;
  if (x1 >= a->scroll_x && x2 <= a->scroll_x + w && y1 >= a->scroll_y &&
      y2 <= a->scroll_y + h)
    return;  // already visible
  // With view 100, content 500 and scroll 50, a span 180..200 gives 100, its far edge meeting the
  // view's. A span 20..40 starts before the scroll position and gives 20, its near edge. The last
  // check for a negative value covers content smaller than the view.
  auto target = [](int lo, int hi, int scroll, int view, int content) {
    int t = lo;
    if (hi - lo < view && lo >= scroll) t = hi - view;  // right or lower edge meets the view's
    if (t < 0) t = 0;
    if (t > content - view) t = content - view;
    if (t < 0) t = 0;
    return t;
  };
  const int tx = target(x1, x2, a->scroll_x, w, a->content_width);
  const int ty = target(y1, y2, a->scroll_y, h, a->content_height);
  const std::vector<int> steps_x = Scroll_Animation_Steps(a->scroll_x, tx);
  const std::vector<int> steps_y = Scroll_Animation_Steps(a->scroll_y, ty);
  // The animation runs inside the call: the caller waits through ten updates and sleeps.
  for (int i = 0; i < 10; ++i) {
    a->scroll_x = steps_x[i];
    a->scroll_y = steps_y[i];
    Update_Scrollable_Area(handle);
    JZTSleep_(30);
  }
  a->scroll_x = tx;
  a->scroll_y = ty;
}

void Set_Area_Activity(int handle, int state) {
  Scrollable_View_Area* a = View_Area_Record(handle);
  if (a == nullptr || a->activity == state) return;
  // Draw_Scrollable_Area draws only while this is 1, so any other state stops the area's drawing.
  a->activity = state;
  if (a->vertical_slider != 0) Change_Activity_PS_(a->vertical_slider, state);
  if (a->horizontal_slider != 0) Change_Activity_PS_(a->horizontal_slider, state);
  Change_Activity_PS_(a->host_area, state);
}

void Reshape_Scrollable_Area(int handle, int x1, int y1, int x2, int y2) {
  Scrollable_View_Area* a = View_Area_Record(handle);
  if (a == nullptr) return;
  Reshape_Scrollable_Area_PS_(a->host_area, x1, y1, x2, y2, 5, 10, 5, 10);
  int dx = 0, dy = 0;
  Inquire_Prop_Sheet_Displacement_(&dx, &dy);
  // The corners arrive in screen coordinates: x1 = 100 with a displacement of 40 is stored as 60,
  // and Redraw_Scrollable_Area adds the current displacement again.
  a->x1 = x1 - dx;
  a->y1 = y1 - dy;
  a->x2 = x2 - dx;
  a->y2 = y2 - dy;
}

}  // namespace kuvo
