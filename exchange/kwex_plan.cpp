/*
 * Shows the diaphragm positions and their walls in plan and turns mouse input into frames, a
 * current position and wall selections. Drawing and hit testing share one plan-to-screen transform
 * in g_plan, which a fill refits before it adds its items and which the draw callbacks only read.
 * A click is first stored as an int in g_plan and takes effect in the next fill, so a refill has
 * to follow it. A new frame runs from Define_Positionsrand through Store_Positionsrand to the
 * preselection of its walls. The wall picking sheet borrows the transform for its own view and
 * puts it back when it closes.
 */
#include "exchange/kwex_plan.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "common/cformat.h"
#include "common/widgets/progress.h"
#include "common/widgets/viewarea.h"
#include "exchange/deckentafel_bereiche.h"
#include "host/velkwin.h"
#include "model/project.h"

namespace kuvo {

namespace {

// State of the position plan and of the wall picking sheet.
struct Plan_State {
  // Plan-to-screen transform of the view filled last.
  Positionsplan_Transform_Werte transform;
  // Distance (pixels) within which a click picks a wall axis.
  int pick_tolerance = 3;
  // A click into the wall picking view since its last fill (1); the fill
  // takes it.
  int wall_pick_pending = 0;
  // The position clicked in the plan: the click area stores an int, the
  // place of the position in the list; the next fill makes it current.
  Deckentafelposition* picked = nullptr;
  // 0 means that no click is waiting, which is why the places count from 1.
  int picked_value = 0;
  // Kept between showings: where the wall picking sheet stood.
  KWEX_Sheet_Centre wall_sheet;
  // Set at start-up: the shell's writer of the plan status line.
  void (*show_plan_status)(const char*) = nullptr;
};
// Process state: the plan's items point into it, and its hook is set at start-up.
Plan_State g_plan;

struct Rgb {
  int r, g, b;
};
// Light shades by material index; kDunkel holds the darker shade under the same index, so both
// tables must keep the same order and length.
const Rgb kHell[6] = {{237, 220, 138}, {221, 170, 162}, {200, 200, 200},
                      {162, 191, 221}, {155, 208, 149}, {237, 174, 118}};
const Rgb kDunkel[6] = {{202, 175, 49}, {190, 94, 80},   {133, 133, 133},
                        {68, 128, 187},  {71, 143, 63},  {172, 107, 49}};
int Colour(const Rgb& c) { return Nearest_RGB_Color_(c.r, c.g, c.b); }
// An index outside 0 to 5 falls back to entry 1, so the tables are not read past their ends:
// material 9 is drawn like material 1.
int Material_Colour(int material, bool dark) {
  const int m = material >= 0 && material < 6 ? material : 1;
  return Colour(dark ? kDunkel[m] : kHell[m]);
}

const unsigned char kColumn_Dot[5] = {0x0E, 0x1F, 0x1F, 0x1F, 0x0E};
const std::uint32_t kHatch[16] = {0x8888, 0x4444, 0x2222, 0x1111, 0x8888, 0x4444, 0x2222, 0x1111,
                                  0x8888, 0x4444, 0x2222, 0x1111, 0x8888, 0x4444, 0x2222, 0x1111};

// The slab's edges in plan coordinates, whose origin lies ox, oy inside the slab corner: with Lx =
// 12 and ox = 2 the slab runs from x = -2 to x = 10.
double Slab_x0() { return -Basics().ox; }
double Slab_y0() { return -Basics().oy; }
double Slab_x1() { return Basics().Lx - Basics().ox; }
double Slab_y1() { return Basics().Ly - Basics().oy; }

// Both extents must be greater than zero, so a position whose frame was not spanned yet is neither
// drawn nor clickable in the position plan.
bool Frame_Valid(const Deckentafelposition& p) { return p.xa < p.xe && p.ya < p.ye; }

// Takes an outline of exactly four corners and packs them as x, y pairs for the polygon fill.
void Fill_Outline(const Objekt& o, int colour) {
  int xy[8];
  for (int k = 0; k < 4; ++k) {
    xy[2 * k] = Plan_to_Screen_X(o.Umriss_x[k]);
    xy[2 * k + 1] = Plan_to_Screen_Y(o.Umriss_y[k]);
  }
  pxFgc_(colour);
  pxFill_(4, xy);
}

// The dot keeps its size in pixels at every scale; only its place, the first outline point, goes
// through the transform.
void Draw_Column_Dot(const Objekt& o, int colour) {
  const int x = Plan_to_Screen_X(o.Umriss_x[0]);
  const int y = Plan_to_Screen_Y(o.Umriss_y[0]);
  pxFgc_(colour);
  pxMask_(x - 3, y - 2, x + 4, y + 2, kColumn_Dot, 1);
}

void Frame_Edges(int x1, int y1, int x2, int y2) {
  pxLine_(x1, y1, x1, y2);
  pxLine_(x2, y1, x2, y2);
  pxLine_(x1, y1, x2, y1);
  pxLine_(x1, y2, x2, y2);
}

}  // namespace

// Corners are inclusive, hence the - 1: a width of 620 around centre 960 gives 650 to 1269. The
// centre is worked out again after the screen check with the same halves, so a sheet that was not
// moved keeps its centre exactly, even for an odd width.
void Place_KWEX_Sheet(KWEX_Sheet_Centre& c, int w, int h, int& x1, int& y1, int& x2, int& y2) {
  if (!c.set) {
    c.x = _NPIXEL_X / 2;
    c.y = _NPIXEL_Y / 2;
    c.set = true;
  }
  x1 = c.x - w / 2;
  y1 = c.y - h / 2;
  x2 = x1 + w - 1;
  y2 = y1 + h - 1;
  Check_Prop_Sheet_Frames_(&x1, &y1, &x2, &y2);
  c.x = x1 + w / 2;
  c.y = y1 + h / 2;
}

Positionsplan_Transform_Werte& Positionsplan_Transform() { return g_plan.transform; }
Deckentafelposition*& Picked_Position() { return g_plan.picked; }
int& Wall_Pick_Pending() { return g_plan.wall_pick_pending; }
int Get_Pick_Tolerance() { return g_plan.pick_tolerance; }
void Set_Pick_Tolerance(int pixels) { g_plan.pick_tolerance = pixels; }

// Ties the middle of the plan extent to the middle of the rectangle and takes the smaller of the
// two scales, so that both directions fit. The result goes into the shared transform and replaces
// the one before.
void Fit_Positionsplan_Transform(const Deckentafelposition* pos, int x1, int y1, int x2, int y2) {
  Positionsplan_Transform_Werte& t = g_plan.transform;
  double xmin = Slab_x0(), ymin = Slab_y0(), W = Basics().Lx, H = Basics().Ly;
  int margin = 30;
  // A frame not yet spanned has no extent: the view then shows the slab.
  if (pos != nullptr && pos->xe - pos->xa > 0 && pos->ye - pos->ya > 0) {
    xmin = pos->xa;
    ymin = pos->ya;
    W = pos->xe - pos->xa;
    H = pos->ye - pos->ya;
    margin = 70;
  }
  t.screen_x = static_cast<int>((x1 + x2) * 0.5);
  t.screen_y = static_cast<int>((y1 + y2) * 0.5);
  t.plan_x = xmin + W * 0.5;
  t.plan_y = ymin + H * 0.5;
  // The scale must stay positive because Screen_to_Plan_X and Screen_to_Plan_Y divide by it; a
  // slab without extent therefore gets 1.
  if (!(W > 0) || !(H > 0)) {
    t.scale = 1.0;
    return;
  }
  // For a slab of 12 x 10 m in a view of 630 x 430 pixels and margin 30 this gives 600 / 12 = 50
  // and 400 / 10 = 40; the scale becomes 40.
  const double sx = static_cast<double>(x2 - x1 - margin) / W;
  const double sy = static_cast<double>(y2 - y1 - margin) / H;
  t.scale = sx <= sy ? sx : sy;
  // A rectangle no larger than the margin gives zero or a negative scale: 20 pixels less 30 are
  // -10.
  if (!(t.scale > 0)) t.scale = 1.0;
}

// The cast cuts off the fraction, so the way back is exact only to less than a pixel. With scale
// 40, plan_x 4 and screen_x 400, x = 5.51 gives 460.4, stored as 460, which Screen_to_Plan_X turns
// into 5.5.
int Plan_to_Screen_X(double x) {
  const Positionsplan_Transform_Werte& t = g_plan.transform;
  return static_cast<int>((x - t.plan_x) * t.scale + t.screen_x);
}
int Plan_to_Screen_Y(double y) {
  const Positionsplan_Transform_Werte& t = g_plan.transform;
  return static_cast<int>((y - t.plan_y) * t.scale + t.screen_y);
}
double Screen_to_Plan_X(int x) {
  const Positionsplan_Transform_Werte& t = g_plan.transform;
  return (x - t.screen_x) / t.scale + t.plan_x;
}
double Screen_to_Plan_Y(int y) {
  const Positionsplan_Transform_Werte& t = g_plan.transform;
  return (y - t.screen_y) / t.scale + t.plan_y;
}

// Looks the object up by address in the current position's wall list; a wall that is listed but
// not selected counts as 0, as does everything while no position is current.
int Is_Wall_in_Current_Position(const Objekt* obj) {
  const Deckentafelposition* cur = Deckentafel_List().current;
  if (cur == nullptr || obj == nullptr) return 0;
  for (const Deckentafel_Wand& w : cur->walls)
    if (w.object == obj && w.selected != 0) return 1;
  return 0;
}

// The click area's place number becomes the picked position .
static void Take_Picked_Place() {
  if (g_plan.picked_value <= 0) return;
  int place = 1;
  for (Deckentafelposition* p = Deckentafel_List().first; p != nullptr; p = p->next, ++place)
    if (place == g_plan.picked_value) g_plan.picked = p;
  // Cleared even when no position has that place, so that an outdated click cannot act on a later
  // fill.
  g_plan.picked_value = 0;
}

// The click is taken before the click areas are rebuilt, because its number refers to the list
// order of the last fill. The view shows the whole slab whichever position is current.
void Fill_Positionsplan_Area(int area) {
  Deckentafel_Liste& list = Deckentafel_List();
  Take_Picked_Place();
  // A position set from outside through Picked_Position() arrives here too. The pointer is cleared
  // after use, so later fills leave the current position alone.
  if (g_plan.picked != nullptr) {
    list.current = g_plan.picked;
    g_plan.picked = nullptr;
  }
  Clear_Area_Items(area);
  int w = 0, h = 0, x0 = 0, y0 = 0;
  Get_Area_View_Size(area, &w, &h);
  Get_Area_Screen_Origin(area, &x0, &y0);
  Fit_Positionsplan_Transform(nullptr, x0, y0, x0 + w, y0 + h);
  Set_Area_Background(area, Nearest_RGB_Color_(241, 244, 223));
  Add_Custom_Item_to_Area(area, 0, 0, w, h, nullptr, &Draw_Positionsplan_Area);
  // The click area stores the place of the position in the list (1 = the
  // first); the first area that contains a click takes it.
  int place = 1;
  // The place goes up in the loop head, so a position skipped for its invalid frame still counts.
  // Take_Picked_Place counts the same way; numbering just the visible frames would select the
  // wrong position.
  for (Deckentafelposition* p = list.first; p != nullptr; p = p->next, ++place) {
    if (!Frame_Valid(*p)) continue;
    const Positionsplan_Transform_Werte& t = g_plan.transform;
    // Click areas are given relative to the view, while the transform yields screen pixels, hence
    // the view's origin is subtracted.
    const auto ax = [&](double x) { return static_cast<int>((x - t.plan_x) * t.scale + t.screen_x - x0); };
    const auto ay = [&](double y) { return static_cast<int>((y - t.plan_y) * t.scale + t.screen_y - y0); };
    Add_Hotspot_to_Area(area, ax(p->xa), ay(p->ya), ax(p->xe), ay(p->ye), place, &g_plan.picked_value);
  }
  Update_Scrollable_Area(area);
}

// Paints from back to front: slab, walls and columns, then the frames with their numbers. The
// rectangle passed in is not used; the places come from the transform, which must still be the one
// of this view's fill.
void Draw_Positionsplan_Area(int, int, int, int, void*) {
  const int sx0 = Plan_to_Screen_X(Slab_x0()), sy0 = Plan_to_Screen_Y(Slab_y0());
  const int sx1 = Plan_to_Screen_X(Slab_x1()), sy1 = Plan_to_Screen_Y(Slab_y1());
  pxFgc_(Nearest_RGB_Color_(255, 251, 240));
  pxRect_(sx0, sy0, sx1, sy1);
  pxFgc_(Nearest_RGB_Color_(222, 226, 191));
  Frame_Edges(sx0, sy0, sx1, sy1);
  // The dark shade marks the walls selected in the current position; columns keep the light shade
  // whether selected or not.
  for (const Objekt* o = Objekt_List().Kopf; o != nullptr; o = o->next) {
    if (o->Eigenschaften.Stuetze == 0)
      Fill_Outline(*o, Material_Colour(o->Eigenschaften.Material, Is_Wall_in_Current_Position(o) != 0));
    else
      Draw_Column_Dot(*o, Material_Colour(o->Eigenschaften.Material, false));
  }
  const int blue = Nearest_RGB_Color_(64, 163, 191);
  const int paper = Nearest_RGB_Color_(255, 251, 240);
  pxFgc_(blue);
  Pop_RFont_(0);
  for (const Deckentafelposition* p = Deckentafel_List().first; p != nullptr; p = p->next) {
    if (!Frame_Valid(*p)) continue;
    const int x1 = Plan_to_Screen_X(p->xa), x2 = Plan_to_Screen_X(p->xe);
    const int y1 = Plan_to_Screen_Y(p->ya), y2 = Plan_to_Screen_Y(p->ye);
    pxFgc_(blue);
    if (p == Deckentafel_List().current) {
      // The hatch is meant for the current position's rectangle alone and is reset at once, as the
      // number's paper box is filled next. Other positions get a diagonal line instead.
      pxSUFA_(kHatch);
      pxRect_(x1, y1, x2, y2);
      pxSFA_(0);
    } else {
      pxLine_(x1, y1, x2, y2);
    }
    const std::string label = std::to_string(p->number);
    const double cx = (x1 + x2) * 0.5, cy = (y1 + y2) * 0.5;
    pxFgc_(paper);
    pxRect_(static_cast<int>(cx - 5), static_cast<int>(cy - 4), static_cast<int>(cx + 5),
            static_cast<int>(cy + 8));
    pxFgc_(blue);
    // Drawn twice, one pixel apart, which makes the number look bold.
    pxText_(static_cast<int>(cx - 4), static_cast<int>(cy + 6), label.c_str(), static_cast<int>(label.size()));
    pxText_(static_cast<int>(cx - 3), static_cast<int>(cy + 6), label.c_str(), static_cast<int>(label.size()));
    Frame_Edges(x1, y1, x2, y2);
  }
  Push_RFont_();
}

// Sets every wall of the current position anew, so choices made by hand in the wall picking sheet
// are lost. A stiffening wall is selected when both ends of its axis lie within the frame, edges
// included: in a frame from x = 0 to 5, a wall from 2 to 5 is taken and one from 2 to 6 is not.
void Select_Deckentafel_Walls_in_Frame() {
  Deckentafelposition* cur = Deckentafel_List().current;
  if (cur == nullptr) return;
  const auto inside = [cur](double x, double y) {
    return cur->xa <= x && x <= cur->xe && cur->ya <= y && y <= cur->ye;
  };
  for (Deckentafel_Wand& w : cur->walls) {
    const Objekt* o = w.object;
    w.selected = o != nullptr && o->Eigenschaften.Aussteifend != 0 && inside(o->xa, o->ya) &&
                         inside(o->xe, o->ye)
                     ? 1
                     : 0;
  }
}

int Store_Positionsrand(int sx1, int sy1, int sx2, int sy2) {
  Deckentafelposition* cur = Deckentafel_List().current;
  if (cur == nullptr) return 0;
  if (sx1 == sx2 || sy1 == sy2) return 0;
  // The transform has a positive scale and no mirror, so ordering the screen corners orders the
  // plan corners as well.
  if (sx1 > sx2) std::swap(sx1, sx2);
  if (sy1 > sy2) std::swap(sy1, sy2);
  // The frame as the project file keeps it (three decimals), so that the
  // session designs the frame a new start reads.
  const int d = deckentafel_bereich::kRand_Dezimalen;
  // Clamped first, then rounded: on a slab from 0 to 10, a drag from -0.4 to 3.14159 stores 0 and
  // 3.142. A drag from 11 to 12 leaves xa = 11 and xe = 10, which the test below refuses, as it
  // does a frame so narrow that rounding makes its edges equal.
  const double xa = Value_As_Written(std::max(Screen_to_Plan_X(sx1), Slab_x0()), d);
  const double ya = Value_As_Written(std::max(Screen_to_Plan_Y(sy1), Slab_y0()), d);
  const double xe = Value_As_Written(std::min(Screen_to_Plan_X(sx2), Slab_x1()), d);
  const double ye = Value_As_Written(std::min(Screen_to_Plan_Y(sy2), Slab_y1()), d);
  // A frame spanned beside the slab keeps nothing of it: refused like a
  // click without dragging.
  if (!(xa < xe) || !(ya < ye)) return 0;
  // Written only after all tests have passed, so a refused frame leaves the old one and its walls
  // untouched.
  cur->xa = xa;
  cur->ya = ya;
  cur->xe = xe;
  cur->ye = ye;
  Select_Deckentafel_Walls_in_Frame();
  return 1;
}

void Set_Positionsplan_Status_Hook(void (*show_status)(const char* text)) { g_plan.show_plan_status = show_status; }

// Blocks until the left button is pressed, then follows the rectangle from that point. The corners
// are converted with the transform as it stands, so the plan view must have been filled last; the
// new frame shows after the next fill.
int Define_Positionsrand(int area) {
  if (Deckentafel_List().current == nullptr) return 0;
  int w = 0, h = 0, x0 = 0, y0 = 0;
  Get_Area_View_Size(area, &w, &h);
  Get_Area_Screen_Origin(area, &x0, &y0);
  int vx1 = 0, vy1 = 0, vx2 = 0, vy2 = 0;
  // The viewport is saved here and put back before the frame is stored, since the tracking draws
  // in the plan view's own viewport.
  pxQVwp_(&vx1, &vy1, &vx2, &vy2);
  pxView_(x0, y0, x0 + w, y0 + h);
  SetCrossCursorRectangle_(x0, y0, x0 + w, y0 + h);
  SetCrossCursorColor_(2);
  SetCrossCursorActivity_(1);
  Pop_Mouse_Move_Restriction_(x0, y0, x0 + w, y0 + h);
  do Get_Mouse_Event_();
  while (_M_LEFT == 0);
  SetCrossCursorActivity_(0);
  // The press position is copied because the mouse globals change with further events. The end
  // point starts out equal to it, so corners left unchanged by the tracking are refused by
  // Store_Positionsrand.
  const int cx = _M_XPOS, cy = _M_YPOS;
  int ex = cx, ey = cy;
  Track_Rubber_Rectangle(cx, cy, &ex, &ey);
  Push_Mouse_Move_Restriction_();
  if (g_plan.show_plan_status != nullptr) g_plan.show_plan_status(nullptr);
  pxView_(vx1, vy1, vx2, vy2);
  return Store_Positionsrand(cx, cy, ex, ey);
}

// The box test, widened by the tolerance, limits the hit to the segment; the cross product divided
// by the length then gives the distance from the axis. For (0,0) to (30,40) and the point (20,20)
// that is |30 * 20 - 40 * 20| / 50 = 4: a miss at tolerance 3, a hit at 8.
int Is_Point_Near_Line(int x1, int y1, int x2, int y2, int px, int py) {
  const int T = g_plan.pick_tolerance;
  if (px < std::min(x1, x2) - T || px > std::max(x1, x2) + T || py < std::min(y1, y2) - T ||
      py > std::max(y1, y2) + T)
    return 0;
  const double dx = x2 - x1, dy = y2 - y1;
  const double l = std::sqrt(dx * dx + dy * dy);
  // An axis without length cannot be hit, and the division below needs a length.
  if (l == 0) return 0;
  const double d = std::fabs(dx * (py - y1) - dy * (px - x1)) / l;
  return d <= T ? 1 : 0;
}

// Changes at most one wall per click, the first in list order that is near enough. It may also
// select a wall that the preselection left out as not stiffening.
void Toggle_Deckentafel_Wall_at_Mouse() {
  Deckentafelposition* cur = Deckentafel_List().current;
  if (cur == nullptr) return;
  // Is_Point_Near_Line reads its tolerance from g_plan, so the wider value is set for this loop
  // and taken back afterwards. Leave the loop with break, not return, or the 8 pixels stay in
  // force.
  const int saved = g_plan.pick_tolerance;
  g_plan.pick_tolerance = 8;
  for (Deckentafel_Wand& w : cur->walls) {
    const Objekt* o = w.object;
    if (o == nullptr || o->Eigenschaften.Stuetze != 0) continue;
    // Only walls along an axis, within 3 degrees.
    const double a = o->Winkel;
    // Both drawing directions count: angles near 0, 180 and -180 are horizontal, those near 90 and
    // -90 vertical. A wall at 88 degrees can be picked, one at 45 cannot.
    if (!(std::fabs(a) < 3 || std::fabs(a - 90) < 3 || std::fabs(a - 180) < 3 ||
          std::fabs(a + 90) < 3 || std::fabs(a + 180) < 3))
      continue;
    if (Is_Point_Near_Line(Plan_to_Screen_X(o->xa), Plan_to_Screen_Y(o->ya), Plan_to_Screen_X(o->xe),
                           Plan_to_Screen_Y(o->ye), _M_XPOS, _M_YPOS) == 1) {
      w.selected = w.selected == 0 ? 1 : 0;
      break;
    }
  }
  g_plan.pick_tolerance = saved;
}

void Fill_Wandauswahl_Area(int area) {
  if (View_Area_Record(area) == nullptr) return;
  Clear_Area_Items(area);
  int w = 0, h = 0, x0 = 0, y0 = 0;
  Get_Area_View_Size(area, &w, &h);
  Get_Area_Screen_Origin(area, &x0, &y0);
  // The click is tested before the refit, against the transform the user saw when clicking, and
  // cleared so that it toggles just once.
  if (g_plan.wall_pick_pending != 0) {
    Toggle_Deckentafel_Wall_at_Mouse();
    g_plan.wall_pick_pending = 0;
  }
  Fit_Positionsplan_Transform(Deckentafel_List().current, x0, y0, x0 + w, y0 + h);
  Set_Area_Background(area, Nearest_RGB_Color_(241, 244, 223));
  Add_Custom_Item_to_Area(area, 0, 0, w, h, nullptr, &Draw_Wandauswahl_Area);
  // The whole view is one click area and reports only that a click happened; which wall was meant
  // is found from the mouse position in the next fill.
  Add_Hotspot_to_Area(area, 0, 0, w, h, 1, &g_plan.wall_pick_pending);
  Update_Scrollable_Area(area);
}

// Shows every wall in the position's list that has an object, including those outside the frame,
// so that they can be picked too. Grey stands for not selected; columns are grey in any case, as
// they cannot be picked.
void Draw_Wandauswahl_Area(int, int, int, int, void*) {
  const Deckentafelposition* cur = Deckentafel_List().current;
  if (cur == nullptr) return;
  const int x1 = Plan_to_Screen_X(cur->xa), y1 = Plan_to_Screen_Y(cur->ya);
  const int x2 = Plan_to_Screen_X(cur->xe), y2 = Plan_to_Screen_Y(cur->ye);
  pxFgc_(Nearest_RGB_Color_(255, 255, 255));
  pxRect_(x1, y1, x2, y2);
  pxFgc_(Nearest_RGB_Color_(64, 163, 191));
  Frame_Edges(x1, y1, x2, y2);
  const int grey = Nearest_RGB_Color_(220, 220, 220);
  for (const Deckentafel_Wand& w : cur->walls) {
    const Objekt* o = w.object;
    if (o == nullptr) continue;
    if (o->Eigenschaften.Stuetze != 0) {
      Draw_Column_Dot(*o, grey);
      continue;
    }
    Fill_Outline(*o, w.selected != 0 ? Material_Colour(o->Eigenschaften.Material, false) : grey);
    if (w.selected != 0) {
      pxFgc_(_BLACK_CI);
      for (int k = 0; k < 4; ++k) {
        // The modulo leads from corner 3 back to corner 0 and closes the outline.
        const int n = (k + 1) % 4;
        pxLine_(Plan_to_Screen_X(o->Umriss_x[k]), Plan_to_Screen_Y(o->Umriss_y[k]),
                Plan_to_Screen_X(o->Umriss_x[n]), Plan_to_Screen_Y(o->Umriss_y[n]));
      }
    }
  }
}

// Runs the sheet until OK. Clicks change the selection in the current position directly, so there
// is nothing to store at the end and no way to cancel.
void Edit_Wandauswahl_Sheet() {
  const Deckentafelposition* cur = Deckentafel_List().current;
  if (cur == nullptr) return;
  int left = 0, top = 0, right = 0, bottom = 0;
  // 620 pixels wide: the text column (x 15 to 125) holds its longest line
  // "beteiligt sind." whole, the plan right of it keeps its 482 pixels.
  Place_KWEX_Sheet(g_plan.wall_sheet, 620, 500, left, top, right, bottom);
  Define_Prop_Sheet_(left, top, right, bottom, 1, 0, "Wandauswahl", 20, 1);
  // Filling the picking view fits the shared transform to the position's frame; without this copy
  // the position plan behind would be drawn and clicked at the wrong scale afterwards.
  const Positionsplan_Transform_Werte saved = g_plan.transform;
  static const char* const kText[] = {
      "Bitte klicken", "Sie die Wände", "an, die an der ", "Aufnahme der", "horizontalen",
      "Lasten in",     nullptr,          "beteiligt sind.", "Es können nur", "vertikal oder",
      "horizontal",    "angeordnete",    "Wände ausge-",    "wählt werden.", "Es müssen",
      "mindestens",    "2 Wände pro",    "Richtung",        "ausgewählt",    "werden."};
  // One offset for each entry of kText; both arrays and the loop's 20 must change together. The
  // null entry is the place of the position's number, which is drawn twice to look bold.
  static const int kOffset[] = {60,  75,  90,  105, 120, 135, 150, 165, 190, 205,
                                220, 235, 250, 265, 290, 305, 320, 335, 350, 365};
  const std::string position = "Position " + std::to_string(cur->number);
  for (int k = 0; k < 20; ++k) {
    if (kText[k] == nullptr) {
      Draw_Funny_Text_to_PS_(left + 15, top + kOffset[k], position.c_str(), 0x1000, 2);
      Draw_Funny_Text_to_PS_(left + 16, top + kOffset[k], position.c_str(), 0x1000, 2);
    } else {
      Draw_Funny_Text_to_PS_(left + 15, top + kOffset[k], kText[k], 0x1000, 2);
    }
  }
  Add_Single_Button_to_PS_(left + 60, bottom - 50, 1, 2, 0, _SYMBOLIC_OK_RASTER, 0);
  Add_Help_to_PS_(left + 25, bottom - 50, 1, 0, 0, "ExportK31");
  const int vx1 = left + 130, vy1 = top + 38, vx2 = right - 8, vy2 = bottom - 8;
  const int escape = Add_Escape_Area_to_PS_(vx1, vy1, vx2, vy2, 1);
  Set_Escape_Area_to_MouseMoveEvent_(escape, 1);
  const int area = Create_Scrollable_Area(vx1, vy1, vx2, vy2, 0, 0);
  // One button: Enter, Esc and the close box give it.
  Set_Windows_Close_Button_(2);
  Activate_Prop_Sheet_();
  int dx = 0, dy = 0;
  Prop_Sheet_Displacement_(&dx, &dy);
  Fill_Wandauswahl_Area(area);
  for (;;) {
    // Event 2 is the OK button, event 1 the escape area over the plan. The view is refilled only
    // when the scrollable area reports a change, and that refill carries out the click.
    const int event = Edit_Prop_Sheet_();
    if (event == 2) break;
    if (event == 1 && Edit_Scrollable_Area(area) != 0) Fill_Wandauswahl_Area(area);
  }
  g_plan.transform = saved;
  // The displacement read after activation goes into the remembered centre, from which the next
  // showing is placed.
  g_plan.wall_sheet.x += dx;
  g_plan.wall_sheet.y += dy;
  Release_Scrollable_Area(area);
  Undefine_Prop_Sheet_();
}

}  // namespace kuvo
