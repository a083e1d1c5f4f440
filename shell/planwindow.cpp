// Plan window: transform, extent, zoom, canvas scrolling, ruler, status line,
// building frame and tool activity of the walls page's plan.
#include "shell/planwindow.h"

#include <algorithm>
#include <cmath>

#include "common/widgets/progress.h"
#include "common/widgets/viewarea.h"
#include "host/velkwin.h"
#include "model/objekt.h"
#include "shell/plandraw.h"
#include "shell/plandxf.h"
#include "shell/planraster.h"
#include "shell/pagestate.h"
#include "shell/planselect_ops.h"
#include "model/project.h"
#include "model/undo.h"

namespace kuvo {

namespace {

// Converts between plan metres and screen pixels and keeps the view state that drawing, ruler,
// zoom and scrolling share in g_window. Setting an extent fixes viewport, screen centre and base
// scale and resets the zoom; zooming and scrolling then change only the zoom factor and the view
// centre. Fill_Plan_Area places a canvas item whose callback turns its pixel position into a view
// centre before it draws. Status texts are stored even while the status line cannot be drawn. Tool
// flags are derived from selection, undo state, clipboard and zoom depth, and the update hook runs
// only when they differ from those last shown.
struct Status_Line {
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  bool ready = false;
  Page_Colours<3> colours;  // in the order of kStatus_Rgb
  std::string last;
};
// These values index kStatus_Rgb and the colours taken from it, so both orders must agree.
enum { kStatus_Background, kStatus_Frame, kStatus_Text };
constexpr std::array<std::array<int, 3>, 3> kStatus_Rgb = {{{255, 244, 217}, {196, 203, 150}, {117, 82, 0}}};

// The tools that can be used before anything is chosen.
constexpr std::array<int, PLAN_TOOL_COUNT> Initial_Tool_Activity() {
  std::array<int, PLAN_TOOL_COUNT> a{};
  a[TOOL_NEUE_WAND] = 1;
  a[TOOL_RASTER] = 1;
  a[TOOL_DXF] = 1;
  a[TOOL_VERGROESSERN] = 1;
  a[TOOL_FOTO] = 1;
  return a;
}

// State of the plan window; it lives as long as the walls page's plan.
struct Window_State {
  // Transform, extent, zoom stack and scroll anchor of the plan.
  Plan_View view;
  // The status line under the plan and the text it shows.
  Status_Line status;
  // Activity of the plan's tool buttons (the buttons point to it) and the
  // activity the buttons were last built with.
  std::array<int, PLAN_TOOL_COUNT> activity = Initial_Tool_Activity();
  std::array<int, PLAN_TOOL_COUNT> activity_shown = Initial_Tool_Activity();
  // Set at start-up: the rebuild of the tool buttons and of the whole plan.
  void (*tool_update)() = nullptr;
  void (*rebuild)() = nullptr;
  // Colours of the building frame (fill, edge) and of the ruler
  // (background, marks).
  Page_Colours<2> frame_colours;
  Page_Colours<2> ruler_colours;
};
// Process state: the one plan window, whose hooks are set at start-up.
Window_State g_window;

void Plan_to_Pixel_Fct_for_Model(double x, double y, int32_t* px, int32_t* py) {
  int ix = 0, iy = 0;
  Plan_to_Pixel(x, y, &ix, &iy);
  *px = ix;
  *py = iy;
}

// Ruler callbacks: the same formulas with single-precision plan values.
int Ruler_X_to_Pixel(float x) {
  const Plan_View& v = g_window.view;
  return static_cast<int>((x - v.cx) * v.zoom * v.base + v.sx0);
}
int Ruler_Y_to_Pixel(float y) {
  const Plan_View& v = g_window.view;
  return static_cast<int>((y - v.cy) * v.zoom * v.base + v.sy0);
}
float Ruler_Pixel_to_X(int px) {
  const Plan_View& v = g_window.view;
  return static_cast<float>((px - v.sx0) / (v.base * v.zoom) + v.cx);
}
float Ruler_Pixel_to_Y(int py) {
  const Plan_View& v = g_window.view;
  return static_cast<float>((py - v.sy0) / (v.base * v.zoom) + v.cy);
}
void Ruler_Call_Allways() { Lineal_Cursor_(1); }

}  // namespace

Plan_View& Get_Plan_View() { return g_window.view; }

void Plan_to_Pixel(double x, double y, int* px, int* py) {
  const Plan_View& v = g_window.view;
  // static_cast truncates toward zero.
  *px = static_cast<int>((x - v.cx) * v.zoom * v.base + v.sx0);
  *py = static_cast<int>((y - v.cy) * v.zoom * v.base + v.sy0);
}

// Inverse of Plan_to_Pixel, except for the fraction of a pixel lost there by truncation. It needs
// base and zoom other than 0. With sx0 = 405, cx = 5, base = 75 and zoom = 1, pixel 480 gives 5 +
// 75 / 75 = 6 m.
void Pixel_to_Plan(int px, int py, double* x, double* y) {
  const Plan_View& v = g_window.view;
  *x = (px - v.sx0) / (v.base * v.zoom) + v.cx;
  *y = (py - v.sy0) / (v.base * v.zoom) + v.cy;
}

// The corners follow the current zoom and centre, so they can lie far outside the viewport.
void Get_Plan_Extent_Pixels(int* ax, int* ay, int* bx, int* by) {
  const Plan_View& v = g_window.view;
  Plan_to_Pixel(v.xmin, v.ymin, ax, ay);
  Plan_to_Pixel(v.xmax, v.ymax, bx, by);
}

void Set_Plan_Extent_in_View(int ox, int oy, int w, int h, double x1, double y1, double x2,
                             double y2) {
  Plan_View& v = g_window.view;
  v.xmin = x1 - PLAN_EXTENT_MARGIN;
  v.xmax = x2 + PLAN_EXTENT_MARGIN;
  v.ymin = y1 - PLAN_EXTENT_MARGIN;
  v.ymax = y2 + PLAN_EXTENT_MARGIN;
  double W = v.xmax - v.xmin;
  double H = v.ymax - v.ymin;
  // With the margins added, this happens only when x2 lies 0.8 m or more below x1. The small
  // positive size keeps the divisions for the scale finite.
  if (W <= 0.0) W = 0.1;
  if (H <= 0.0) H = 0.1;
  // A widened extent stays centred on the given rectangle.
  const double mx = 0.5 * (v.xmin + v.xmax), my = 0.5 * (v.ymin + v.ymax);
  v.xmin = mx - 0.5 * W;
  v.xmax = mx + 0.5 * W;
  v.ymin = my - 0.5 * H;
  v.ymax = my + 0.5 * H;
  v.x1 = ox;
  v.y1 = oy;
  v.x2 = ox + w;
  v.y2 = oy + h;
  v.sx0 = ox + w / 2;
  v.sy0 = oy + h / 2;
  // The whole extent fits into the view less 5 pixels on each side. A view
  // too small for that still gets a positive scale.
  const double wu = std::max(1, w - 10), hu = std::max(1, h - 10);
  // The tighter direction decides the scale. An extent of 10 x 8 m in a view of 810 x 610 pixels
  // compares 1.25 with 800 / 600, so the height rules: 600 / 8 = 75 pixels per m, and the width
  // takes 750 of 800 pixels.
  v.base = (W / H > wu / hu) ? wu / W : hu / H;
  Set_Plan_to_Pixel_Fct(Plan_to_Pixel_Fct_for_Model);
  // Comes last because it centres the view on the extent just stored. It also drops the saved zoom
  // steps, which belonged to the former extent.
  Zoom_Plan_All();
}

void Set_Plan_Extent(int area, double x1, double y1, double x2, double y2) {
  int ox = 0, oy = 0, w = 0, h = 0;
  Get_Area_Screen_Origin(area, &ox, &oy);
  Get_Area_View_Size(area, &w, &h);
  Set_Plan_Extent_in_View(ox, oy, w, h, x1, y1, x2, y2);
}

void Zoom_Plan_All() {
  Plan_View& v = g_window.view;
  v.cx = 0.5 * (v.xmin + v.xmax);
  v.cy = 0.5 * (v.ymin + v.ymax);
  v.zoom = 1.0;
  v.depth = 0;
  Refresh_Plan_Tool_Activity();
}

void Push_Plan_Zoom() {
  Plan_View& v = g_window.view;
  // With the stack full the current state is not saved and depth stays, so the next step back
  // leads to the last state that found room.
  if (v.depth < PLAN_ZOOM_STACK) {
    v.stack[v.depth] = {v.zoom, v.cx, v.cy};
    ++v.depth;
  }
  Refresh_Plan_Tool_Activity();
}

void Zoom_Plan_Back() {
  Plan_View& v = g_window.view;
  if (v.depth <= 0) return;
  // depth is the index of the next free slot, so it is lowered before the read.
  --v.depth;
  v.zoom = v.stack[v.depth].zoom;
  v.cx = v.stack[v.depth].cx;
  v.cy = v.stack[v.depth].cy;
  Refresh_Plan_Tool_Activity();
}

int Zoom_Plan_to_Pixel_Rectangle(int px1, int py1, int px2, int py2) {
  Plan_View& v = g_window.view;
  // Leaving before the push keeps the stack unchanged, and it keeps the divisions by the
  // rectangle's sides below away from 0.
  if (px1 == px2 || py1 == py2) return 0;
  // The state is saved while the view is still the old one, and both corners are converted with
  // that same view.
  Push_Plan_Zoom();
  double ax, ay, bx, by;
  Pixel_to_Plan(px1, py1, &ax, &ay);
  Pixel_to_Plan(px2, py2, &bx, &by);
  const double x0 = std::min(ax, bx), x1 = std::max(ax, bx);
  const double y0 = std::min(ay, by), y1 = std::max(ay, by);
  // The zoom is relative to the base scale, so it follows from the whole extent and not from the
  // current zoom. The smaller ratio keeps all of the rectangle visible: for an extent of 10 x 8 m
  // and a rectangle of 2 x 1 m it is min(5, 8) = 5.
  double zoom = std::min((v.xmax - v.xmin) / (x1 - x0), (v.ymax - v.ymin) / (y1 - y0));
  if (zoom > PLAN_ZOOM_MAX) zoom = PLAN_ZOOM_MAX;
  v.zoom = zoom;
  v.cx = 0.5 * (x0 + x1);
  v.cy = 0.5 * (y0 + y1);
  return 1;
}

int Zoom_Plan_Rectangle() {
  const Plan_View& v = g_window.view;
  Show_Plan_Status_Text("Bitte Zoom-Rechteck aufspannen");
  SetCrossCursorRectangle_(v.x1, v.y1, v.x2, v.y2);
  SetCrossCursorColor_(1);
  SetCrossCursorActivity_(1);
  Pop_Mouse_Move_Restriction_(v.x1, v.y1, v.x2, v.y2);
  JZTMessage m;
  InitJZTMessage_(&m);
  // Waits for the first message with the left button down; its position becomes the fixed corner
  // of the rectangle.
  do {
    GetJZTMessage_(0xFFFF, &m);
  } while (!m.left);
  SetCrossCursorActivity_(0);
  const int px = m.x, py = m.y;
  int qx = px, qy = py;
  Track_Rubber_Rectangle(px, py, &qx, &qy);
  Push_Mouse_Move_Restriction_();
  Show_Plan_Status_Text(nullptr);
  return Zoom_Plan_to_Pixel_Rectangle(px, py, qx, qy);
}

// The size grows with the zoom because the extent's corners do. An extent of 750 x 600 pixels
// gives a canvas of 740 x 590.
void Get_Plan_Canvas_Size(int* width, int* height) {
  int ax, ay, bx, by;
  Get_Plan_Extent_Pixels(&ax, &ay, &bx, &by);
  *width = bx - ax - 10;
  *height = by - ay - 10;
}

// Each fraction is the part of the extent hidden before the viewport, divided by all that does not
// fit. An extent from pixel -200 to 1400 in a viewport from 0 to 800 gives 200 / 800 = 0.25. If
// the extent fits or nothing is hidden on that side, the fraction is 0.
void Get_Plan_Scroll_Fractions(double* fx, double* fy) {
  const Plan_View& v = g_window.view;
  int ax, ay, bx, by;
  Get_Plan_Extent_Pixels(&ax, &ay, &bx, &by);
  const int w = v.x2 - v.x1, h = v.y2 - v.y1;
  const double nx = v.x1 - ax, dx = bx - ax - w;
  const double ny = v.y1 - ay, dy = by - ay - h;
  *fx = (nx > 0 && dx > 0) ? nx / dx : 0.0;
  *fy = (ny > 0 && dy > 0) ? ny / dy : 0.0;
}

// The next Scroll_Plan_Canvas call then takes its position and the current centre as the new
// reference.
void Clear_Plan_Scroll_Anchor() { g_window.view.anchor_valid = false; }

void Scroll_Plan_Canvas(int x, int y) {
  Plan_View& v = g_window.view;
  // The first position after a reset belongs to the current centre and moves nothing. Later
  // centres are computed from this anchor and not from the previous step, so errors do not add up.
  // At base 75 and zoom 2, a canvas 150 pixels further left moves cx by 1 m.
  if (!v.anchor_valid) {
    v.anchor_x = x;
    v.anchor_y = y;
    v.anchor_cx = v.cx;
    v.anchor_cy = v.cy;
    v.anchor_valid = true;
  }
  v.cx = v.anchor_cx + (v.anchor_x - x) / (v.base * v.zoom);
  v.cy = v.anchor_cy + (v.anchor_y - y) / (v.base * v.zoom);
}

void Draw_Plan_Canvas(int x, int y) {
  // The centre must be moved before anything is drawn, because the drawing below uses the
  // transform.
  Scroll_Plan_Canvas(x, y);
  Draw_Lineal_();
  Draw_Plan_Frame();
  Draw_DXF_Sample();
  Draw_Mas_Raster();
  // The stored screen corners depend on the view centre, so they are renewed after scrolling and
  // before the elements are drawn.
  Refresh_All_Screen_Corners();
  Draw_Other_Objects(nullptr);
}

void Fill_Plan_Area(int area) {
  Clear_Area_Items(area);
  int w = 0, h = 0;
  Get_Plan_Canvas_Size(&w, &h);
  // A size that comes out as 0 or negative is raised to one pixel.
  Add_Custom_Item_to_Area(area, 0, 0, std::max(1, w), std::max(1, h), nullptr,
                          [](int x1, int y1, int, int, void*) { Draw_Plan_Canvas(x1, y1); });
  double fx, fy;
  Get_Plan_Scroll_Fractions(&fx, &fy);
  Set_Area_Scroll_Fraction(area, fx, fy);
  // Without this, the new item's position would be measured against an anchor from an earlier
  // view.
  Clear_Plan_Scroll_Anchor();
  Update_Scrollable_Area(area);
}

void Draw_Plan_Frame() {
  const Plan_View& v = g_window.view;
  const auto [fill, edge] = g_window.frame_colours.Take({{{241, 244, 223}, {196, 203, 150}}});
  const Basics_Daten& b = Basics();
  int fl, ft, fr, fb;
  // Plan coordinates start at the building's origin point, so with Lx = 12 and ox = 5 the frame
  // runs from x = -5 to 7.
  Plan_to_Pixel(-b.ox, -b.oy, &fl, &ft);
  Plan_to_Pixel(b.Lx - b.ox, b.Ly - b.oy, &fr, &fb);
  const int vx = v.x1, vy = v.y1;
  const int w = v.x2 - v.x1, h = v.y2 - v.y1;
  pxFgc_(fill);
  // Up to four strips cover the part of the viewport outside the building; an edge is drawn below
  // only where its strip shows.
  if (fl > vx) pxRect_(vx, vy, fl, vy + h);
  if (ft > vy) pxRect_(vx, vy, vx + w, ft);
  if (fr < vx + w) pxRect_(fr, vy, vx + w, vy + h);
  if (fb < vy + h) pxRect_(vx, fb, vx + w, vy + h);
  pxFgc_(edge);
  if (fl > vx) pxLine_(fl, ft, fl, fb);
  if (ft > vy) pxLine_(fl, ft, fr, ft);
  if (fr < vx + w) pxLine_(fr, ft, fr, fb);
  if (fb < vy + h) pxLine_(fl, fb, fr, fb);
}

void Init_Plan_Ruler(int area) {
  const auto [background, marks] = g_window.ruler_colours.Take({{{241, 244, 223}, {107, 119, 40}}});
  int ox = 0, oy = 0, w = 0, h = 0;
  Get_Area_Screen_Origin(area, &ox, &oy);
  Get_Area_View_Size(area, &w, &h);
  Set_Lineal_Type_(5);
  Set_Lineal_Color_(background, marks, 2);
  // The ruler's viewport starts 17 pixels to the left of and above the plan, so its bands lie
  // outside the drawing.
  Set_Lineal_Viewport_(17, ox - 17, oy - 17, ox + w, oy + h);
  // These functions read the view at each call, so the ruler follows zoom and scrolling without
  // being set up again.
  Set_Lineal_Transform_(Ruler_X_to_Pixel, Ruler_Y_to_Pixel, Ruler_Pixel_to_X, Ruler_Pixel_to_Y);
  Draw_Lineal_();
  Define_Call_Allways_Function_(Ruler_Call_Allways);
  Activate_Call_Allways_Function_(1);
}

void Init_Plan_Status_Line(int x1, int y1, int x2, int y2) {
  Status_Line& st = g_window.status;
  st.x1 = x1;
  st.y1 = y1;
  st.x2 = x2;
  st.y2 = y2;
  const std::array<int, 3>& colour = st.colours.Take(kStatus_Rgb);
  int v1, v2, v3, v4;
  // The current pixel viewport is saved here and put back at the end, so other drawing is not
  // clipped to the status line.
  pxQVwp_(&v1, &v2, &v3, &v4);
  pxView_(x1, y1, x2, y2);
  pxFgc_(colour[kStatus_Background]);
  pxRect_(x1, y1, x2, y2);
  pxFgc_(colour[kStatus_Frame]);
  pxRect_(x1, y1, x2, y1);
  pxRect_(x1, y2, x2, y2);
  pxRect_(x1, y1, x1, y2);
  pxRect_(x2, y1, x2, y2);
  pxView_(v1, v2, v3, v4);
  st.ready = true;
}

void Show_Plan_Status_Text(const char* text) {
  Status_Line& st = g_window.status;
  st.last = text != nullptr ? text : "";
  if (!st.ready) return;
  int v1, v2, v3, v4;
  pxQVwp_(&v1, &v2, &v3, &v4);
  pxView_(st.x1, st.y1, st.x2, st.y2);
  pxFgc_(st.colours.index[kStatus_Background]);
  // Clearing one pixel inside the rectangle leaves the frame standing.
  pxRect_(st.x1 + 1, st.y1 + 1, st.x2 - 1, st.y2 - 1);
  if (text != nullptr) {
    Pop_RFont_(0x1000);
    pxFgc_(st.colours.index[kStatus_Text]);
    pxText_(st.x1 + 5, st.y1 + 13, text, static_cast<int>(st.last.size()));
    Push_RFont_();
  }
  pxView_(v1, v2, v3, v4);
}

// Until Init_Plan_Status_Line runs again, texts are stored but not drawn.
void Reset_Plan_Status_Line() { g_window.status.ready = false; }

const std::string& Get_Plan_Status_Text() { return g_window.status.last; }

std::array<int, PLAN_TOOL_COUNT>& Plan_Tool_Activity() { return g_window.activity; }

void Set_Plan_Tool_Update_Fct(void (*fct)()) { g_window.tool_update = fct; }
void Set_Plan_Rebuild_Fct(void (*fct)()) { g_window.rebuild = fct; }

void Rebuild_Plan() {
  if (g_window.rebuild != nullptr)
    g_window.rebuild();
  else
    Refresh_All_Screen_Corners();
}

void Refresh_Plan_Tool_Activity() {
  const int s = Count_Selected_Objects();
  const int u = Is_Undo_Redo_Possible() != 0 ? 1 : 0;
  const int c = Get_Clipboard_Count();
  const int d = g_window.view.depth;
  std::array<int, PLAN_TOOL_COUNT>& act = g_window.activity;
  act[TOOL_UNDO] = u;
  for (Plan_Tool t : {TOOL_BEARBEITEN, TOOL_ABWAEHLEN, TOOL_LOESCHEN, TOOL_VERSCHIEBEN, TOOL_VERDREHEN})
    act[t] = s > 0 ? 1 : 0;
  // These tools need at least two selected elements, while the group above is already active with
  // one.
  for (Plan_Tool t : {TOOL_GRUPPIEREN, TOOL_KOPIEREN, TOOL_AUSSCHNEIDEN}) act[t] = s > 1 ? 1 : 0;
  act[TOOL_EINFUEGEN] = c > 0 ? 1 : 0;
  act[TOOL_VERKLEINERN] = d > 0 ? 1 : 0;
  act[TOOL_ANPASSEN] = d > 0 ? 1 : 0;
  if (act != g_window.activity_shown) {
    if (g_window.tool_update != nullptr) g_window.tool_update();
    // While the hook runs, activity_shown still holds the former flags.
    g_window.activity_shown = act;
  }
}

}  // namespace kuvo
