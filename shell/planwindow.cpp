// Plan window: transform, extent, zoom, canvas scrolling, ruler, status line,
// building frame and tool activity of the walls page's plan.
#include "shell/planwindow.h"

#include <algorithm>
#include <cmath>

#include "common/progress.h"
#include "common/viewarea.h"
#include "host/velkwin.h"
#include "model/objekt.h"
#include "shell/plandraw.h"
#include "shell/plandxf.h"
#include "shell/planraster.h"
#include "shell/planselect_ops.h"
#include "model/project.h"
#include "model/undo.h"

namespace kuvo {

namespace {

Plan_View g_view;

struct Status_Line {
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  bool ready = false;
  bool colours = false;
  int background = 0, frame = 0, text = 0;
  std::string last;
} g_status;

std::array<int, PLAN_TOOL_COUNT> g_activity = [] {
  std::array<int, PLAN_TOOL_COUNT> a{};
  a[TOOL_NEUE_WAND] = 1;
  a[TOOL_RASTER] = 1;
  a[TOOL_DXF] = 1;
  a[TOOL_VERGROESSERN] = 1;
  a[TOOL_FOTO] = 1;
  return a;
}();
std::array<int, PLAN_TOOL_COUNT> g_activity_shown = g_activity;
void (*g_tool_update)() = nullptr;
void (*g_rebuild)() = nullptr;

void Plan_to_Pixel_Fct_for_Model(double x, double y, int32_t* px, int32_t* py) {
  int ix = 0, iy = 0;
  Plan_to_Pixel(x, y, &ix, &iy);
  *px = ix;
  *py = iy;
}

// Ruler callbacks: the same formulas with single-precision plan values.
int Ruler_X_to_Pixel(float x) {
  return static_cast<int>((x - g_view.cx) * g_view.zoom * g_view.base + g_view.sx0);
}
int Ruler_Y_to_Pixel(float y) {
  return static_cast<int>((y - g_view.cy) * g_view.zoom * g_view.base + g_view.sy0);
}
float Ruler_Pixel_to_X(int px) {
  return static_cast<float>((px - g_view.sx0) / (g_view.base * g_view.zoom) + g_view.cx);
}
float Ruler_Pixel_to_Y(int py) {
  return static_cast<float>((py - g_view.sy0) / (g_view.base * g_view.zoom) + g_view.cy);
}
void Ruler_Call_Allways() { Lineal_Cursor_(1); }

}  // namespace

Plan_View& Get_Plan_View() { return g_view; }

void Plan_to_Pixel(double x, double y, int* px, int* py) {
  // static_cast truncates toward zero.
  *px = static_cast<int>((x - g_view.cx) * g_view.zoom * g_view.base + g_view.sx0);
  *py = static_cast<int>((y - g_view.cy) * g_view.zoom * g_view.base + g_view.sy0);
}

void Pixel_to_Plan(int px, int py, double* x, double* y) {
  *x = (px - g_view.sx0) / (g_view.base * g_view.zoom) + g_view.cx;
  *y = (py - g_view.sy0) / (g_view.base * g_view.zoom) + g_view.cy;
}

void Get_Plan_Extent_Pixels(int* ax, int* ay, int* bx, int* by) {
  Plan_to_Pixel(g_view.xmin, g_view.ymin, ax, ay);
  Plan_to_Pixel(g_view.xmax, g_view.ymax, bx, by);
}

void Set_Plan_Extent_in_View(int ox, int oy, int w, int h, double x1, double y1, double x2,
                             double y2) {
  g_view.xmin = x1 - PLAN_EXTENT_MARGIN;
  g_view.xmax = x2 + PLAN_EXTENT_MARGIN;
  g_view.ymin = y1 - PLAN_EXTENT_MARGIN;
  g_view.ymax = y2 + PLAN_EXTENT_MARGIN;
  double W = g_view.xmax - g_view.xmin;
  double H = g_view.ymax - g_view.ymin;
  if (W <= 0.0) W = 0.1;
  if (H <= 0.0) H = 0.1;
  // A widened extent stays centred on the given rectangle.
  const double mx = 0.5 * (g_view.xmin + g_view.xmax), my = 0.5 * (g_view.ymin + g_view.ymax);
  g_view.xmin = mx - 0.5 * W;
  g_view.xmax = mx + 0.5 * W;
  g_view.ymin = my - 0.5 * H;
  g_view.ymax = my + 0.5 * H;
  g_view.x1 = ox;
  g_view.y1 = oy;
  g_view.x2 = ox + w;
  g_view.y2 = oy + h;
  g_view.sx0 = ox + w / 2;
  g_view.sy0 = oy + h / 2;
  // The whole extent fits into the view less 5 pixels on each side. A view
  // too small for that still gets a positive scale.
  const double wu = std::max(1, w - 10), hu = std::max(1, h - 10);
  g_view.base = (W / H > wu / hu) ? wu / W : hu / H;
  Set_Plan_to_Pixel_Fct(Plan_to_Pixel_Fct_for_Model);
  Zoom_Plan_All();
}

void Set_Plan_Extent(int area, double x1, double y1, double x2, double y2) {
  int ox = 0, oy = 0, w = 0, h = 0;
  Get_Area_Screen_Origin(area, &ox, &oy);
  Get_Area_View_Size(area, &w, &h);
  Set_Plan_Extent_in_View(ox, oy, w, h, x1, y1, x2, y2);
}

void Zoom_Plan_All() {
  g_view.cx = 0.5 * (g_view.xmin + g_view.xmax);
  g_view.cy = 0.5 * (g_view.ymin + g_view.ymax);
  g_view.zoom = 1.0;
  g_view.depth = 0;
  Refresh_Plan_Tool_Activity();
}

void Push_Plan_Zoom() {
  if (g_view.depth < PLAN_ZOOM_STACK) {
    g_view.stack[g_view.depth] = {g_view.zoom, g_view.cx, g_view.cy};
    ++g_view.depth;
  }
  Refresh_Plan_Tool_Activity();
}

void Zoom_Plan_Back() {
  if (g_view.depth <= 0) return;
  --g_view.depth;
  g_view.zoom = g_view.stack[g_view.depth].zoom;
  g_view.cx = g_view.stack[g_view.depth].cx;
  g_view.cy = g_view.stack[g_view.depth].cy;
  Refresh_Plan_Tool_Activity();
}

int Zoom_Plan_to_Pixel_Rectangle(int px1, int py1, int px2, int py2) {
  if (px1 == px2 || py1 == py2) return 0;
  Push_Plan_Zoom();
  double ax, ay, bx, by;
  Pixel_to_Plan(px1, py1, &ax, &ay);
  Pixel_to_Plan(px2, py2, &bx, &by);
  const double x0 = std::min(ax, bx), x1 = std::max(ax, bx);
  const double y0 = std::min(ay, by), y1 = std::max(ay, by);
  double zoom = std::min((g_view.xmax - g_view.xmin) / (x1 - x0), (g_view.ymax - g_view.ymin) / (y1 - y0));
  if (zoom > PLAN_ZOOM_MAX) zoom = PLAN_ZOOM_MAX;
  g_view.zoom = zoom;
  g_view.cx = 0.5 * (x0 + x1);
  g_view.cy = 0.5 * (y0 + y1);
  return 1;
}

int Zoom_Plan_Rectangle() {
  Show_Plan_Status_Text("Bitte Zoom-Rechteck aufspannen");
  SetCrossCursorRectangle_(g_view.x1, g_view.y1, g_view.x2, g_view.y2);
  SetCrossCursorColor_(1);
  SetCrossCursorActivity_(1);
  Pop_Mouse_Move_Restriction_(g_view.x1, g_view.y1, g_view.x2, g_view.y2);
  JZTMessage m;
  InitJZTMessage_(&m);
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

void Get_Plan_Canvas_Size(int* width, int* height) {
  int ax, ay, bx, by;
  Get_Plan_Extent_Pixels(&ax, &ay, &bx, &by);
  *width = bx - ax - 10;
  *height = by - ay - 10;
}

void Get_Plan_Scroll_Fractions(double* fx, double* fy) {
  int ax, ay, bx, by;
  Get_Plan_Extent_Pixels(&ax, &ay, &bx, &by);
  const int w = g_view.x2 - g_view.x1, h = g_view.y2 - g_view.y1;
  const double nx = g_view.x1 - ax, dx = bx - ax - w;
  const double ny = g_view.y1 - ay, dy = by - ay - h;
  *fx = (nx > 0 && dx > 0) ? nx / dx : 0.0;
  *fy = (ny > 0 && dy > 0) ? ny / dy : 0.0;
}

void Clear_Plan_Scroll_Anchor() { g_view.anchor_valid = false; }

void Scroll_Plan_Canvas(int x, int y) {
  if (!g_view.anchor_valid) {
    g_view.anchor_x = x;
    g_view.anchor_y = y;
    g_view.anchor_cx = g_view.cx;
    g_view.anchor_cy = g_view.cy;
    g_view.anchor_valid = true;
  }
  g_view.cx = g_view.anchor_cx + (g_view.anchor_x - x) / (g_view.base * g_view.zoom);
  g_view.cy = g_view.anchor_cy + (g_view.anchor_y - y) / (g_view.base * g_view.zoom);
}

void Draw_Plan_Canvas(int x, int y) {
  Scroll_Plan_Canvas(x, y);
  Draw_Lineal_();
  Draw_Plan_Frame();
  Draw_DXF_Sample();
  Draw_Mas_Raster();
  Refresh_All_Screen_Corners();
  Draw_Other_Objects(nullptr);
}

void Fill_Plan_Area(int area) {
  Clear_Area_Items(area);
  int w = 0, h = 0;
  Get_Plan_Canvas_Size(&w, &h);
  Add_Custom_Item_to_Area(area, 0, 0, std::max(1, w), std::max(1, h), nullptr,
                          [](int x1, int y1, int, int, void*) { Draw_Plan_Canvas(x1, y1); });
  double fx, fy;
  Get_Plan_Scroll_Fractions(&fx, &fy);
  Set_Area_Scroll_Fraction(area, fx, fy);
  Clear_Plan_Scroll_Anchor();
  Update_Scrollable_Area(area);
}

void Draw_Plan_Frame() {
  static bool colours = false;
  static int fill = 0, edge = 0;
  if (!colours) {
    fill = Nearest_RGB_Color_(241, 244, 223);
    edge = Nearest_RGB_Color_(196, 203, 150);
    colours = true;
  }
  const Basics_Daten& b = Basics();
  int fl, ft, fr, fb;
  Plan_to_Pixel(-b.ox, -b.oy, &fl, &ft);
  Plan_to_Pixel(b.Lx - b.ox, b.Ly - b.oy, &fr, &fb);
  const int vx = g_view.x1, vy = g_view.y1;
  const int w = g_view.x2 - g_view.x1, h = g_view.y2 - g_view.y1;
  pxFgc_(fill);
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
  static bool colours = false;
  static int background = 0, marks = 0;
  if (!colours) {
    background = Nearest_RGB_Color_(241, 244, 223);
    marks = Nearest_RGB_Color_(107, 119, 40);
    colours = true;
  }
  int ox = 0, oy = 0, w = 0, h = 0;
  Get_Area_Screen_Origin(area, &ox, &oy);
  Get_Area_View_Size(area, &w, &h);
  Set_Lineal_Type_(5);
  Set_Lineal_Color_(background, marks, 2);
  Set_Lineal_Viewport_(17, ox - 17, oy - 17, ox + w, oy + h);
  Set_Lineal_Transform_(Ruler_X_to_Pixel, Ruler_Y_to_Pixel, Ruler_Pixel_to_X, Ruler_Pixel_to_Y);
  Draw_Lineal_();
  Define_Call_Allways_Function_(Ruler_Call_Allways);
  Activate_Call_Allways_Function_(1);
}

void Init_Plan_Status_Line(int x1, int y1, int x2, int y2) {
  g_status.x1 = x1;
  g_status.y1 = y1;
  g_status.x2 = x2;
  g_status.y2 = y2;
  if (!g_status.colours) {
    g_status.background = Nearest_RGB_Color_(255, 244, 217);
    g_status.frame = Nearest_RGB_Color_(196, 203, 150);
    g_status.text = Nearest_RGB_Color_(117, 82, 0);
    g_status.colours = true;
  }
  int v1, v2, v3, v4;
  pxQVwp_(&v1, &v2, &v3, &v4);
  pxView_(x1, y1, x2, y2);
  pxFgc_(g_status.background);
  pxRect_(x1, y1, x2, y2);
  pxFgc_(g_status.frame);
  pxRect_(x1, y1, x2, y1);
  pxRect_(x1, y2, x2, y2);
  pxRect_(x1, y1, x1, y2);
  pxRect_(x2, y1, x2, y2);
  pxView_(v1, v2, v3, v4);
  g_status.ready = true;
}

void Show_Plan_Status_Text(const char* text) {
  g_status.last = text != nullptr ? text : "";
  if (!g_status.ready) return;
  int v1, v2, v3, v4;
  pxQVwp_(&v1, &v2, &v3, &v4);
  pxView_(g_status.x1, g_status.y1, g_status.x2, g_status.y2);
  pxFgc_(g_status.background);
  pxRect_(g_status.x1 + 1, g_status.y1 + 1, g_status.x2 - 1, g_status.y2 - 1);
  if (text != nullptr) {
    Pop_RFont_(0x1000);
    pxFgc_(g_status.text);
    pxText_(g_status.x1 + 5, g_status.y1 + 13, text, static_cast<int>(g_status.last.size()));
    Push_RFont_();
  }
  pxView_(v1, v2, v3, v4);
}

void Reset_Plan_Status_Line() { g_status.ready = false; }

const std::string& Get_Plan_Status_Text() { return g_status.last; }

std::array<int, PLAN_TOOL_COUNT>& Plan_Tool_Activity() { return g_activity; }

void Set_Plan_Tool_Update_Fct(void (*fct)()) { g_tool_update = fct; }
void Set_Plan_Rebuild_Fct(void (*fct)()) { g_rebuild = fct; }

void Rebuild_Plan() {
  if (g_rebuild != nullptr)
    g_rebuild();
  else
    Refresh_All_Screen_Corners();
}

void Refresh_Plan_Tool_Activity() {
  const int s = Count_Selected_Objects();
  const int u = Is_Undo_Redo_Possible() != 0 ? 1 : 0;
  const int c = Get_Clipboard_Count();
  const int d = g_view.depth;
  g_activity[TOOL_UNDO] = u;
  for (Plan_Tool t : {TOOL_BEARBEITEN, TOOL_ABWAEHLEN, TOOL_LOESCHEN, TOOL_VERSCHIEBEN, TOOL_VERDREHEN})
    g_activity[t] = s > 0 ? 1 : 0;
  for (Plan_Tool t : {TOOL_GRUPPIEREN, TOOL_KOPIEREN, TOOL_AUSSCHNEIDEN}) g_activity[t] = s > 1 ? 1 : 0;
  g_activity[TOOL_EINFUEGEN] = c > 0 ? 1 : 0;
  g_activity[TOOL_VERKLEINERN] = d > 0 ? 1 : 0;
  g_activity[TOOL_ANPASSEN] = d > 0 ? 1 : 0;
  if (g_activity != g_activity_shown) {
    if (g_tool_update != nullptr) g_tool_update();
    g_activity_shown = g_activity;
  }
}

}  // namespace kuvo
