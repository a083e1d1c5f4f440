// Plan window of the walls page: the transform between plan metres and
// screen pixels, the plan extent with its zoom stack, scrolling of the plan
// canvas, the ruler, the status line, the building frame and the activity of
// the plan's tool buttons.
//
// Plan x grows to the right, plan y downwards on the screen; neither axis is
// mirrored. Pixels are screen pixels truncated toward zero from plan values.
#pragma once

#include <array>
#include <string>

namespace kuvo {

constexpr int PLAN_ZOOM_STACK = 10;
constexpr double PLAN_ZOOM_MAX = 100.0;
constexpr double PLAN_EXTENT_MARGIN = 0.4;  // m on each side of the outline

struct Plan_Zoom_State {
  double zoom = 1.0;
  double cx = 0.0, cy = 0.0;
};

struct Plan_View {
  double xmin = 0, xmax = 1, ymin = 0, ymax = 1;  // extent, m
  double base = 1.0;                              // pixels per m at zoom 1
  double zoom = 1.0;
  double cx = 0.5, cy = 0.5;                      // plan point at the screen centre, m
  int sx0 = 0, sy0 = 0;                           // screen centre, pixels
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;             // viewport of the plan area, pixels
  std::array<Plan_Zoom_State, PLAN_ZOOM_STACK> stack{};
  int depth = 0;
  // Scroll anchor of the plan canvas.
  bool anchor_valid = false;
  int anchor_x = 0, anchor_y = 0;
  double anchor_cx = 0, anchor_cy = 0;
};

Plan_View& Get_Plan_View();

void Plan_to_Pixel(double x, double y, int* px, int* py);
void Pixel_to_Plan(int px, int py, double* x, double* y);
void Get_Plan_Extent_Pixels(int* ax, int* ay, int* bx, int* by);

// Extent for a view area (handle of common/widgets/viewarea.h): takes its screen
// origin and visible size and calls Set_Plan_Extent_in_View.
void Set_Plan_Extent(int area, double x1, double y1, double x2, double y2);
// The same for a view of w x h pixels at the screen origin (ox, oy).
void Set_Plan_Extent_in_View(int ox, int oy, int w, int h, double x1, double y1, double x2,
                             double y2);

void Zoom_Plan_All();
void Zoom_Plan_Back();
void Push_Plan_Zoom();
// Interactive zoom rectangle (mouse); answers 1 when the view changed.
int Zoom_Plan_Rectangle();
// The zoom to the rectangle between two pixels (press and release point):
// 0 when they share a row or a column, else the state is pushed and the view
// zoomed; answers 1.
int Zoom_Plan_to_Pixel_Rectangle(int px1, int py1, int px2, int py2);

// The plan canvas item: its size and the scroll fractions of the area.
void Get_Plan_Canvas_Size(int* width, int* height);
void Get_Plan_Scroll_Fractions(double* fx, double* fy);
void Clear_Plan_Scroll_Anchor();
// Drawing callback of the canvas item at its current pixel position.
void Draw_Plan_Canvas(int x, int y);
// Moves the view centre for the canvas position (x, y) (the scroll part of
// Draw_Plan_Canvas, without drawing).
void Scroll_Plan_Canvas(int x, int y);
// Fills the plan area with the canvas item and the scroll position.
void Fill_Plan_Area(int area);

void Draw_Plan_Frame();
void Init_Plan_Ruler(int area);

void Init_Plan_Status_Line(int x1, int y1, int x2, int y2);
void Show_Plan_Status_Text(const char* text);
inline void Show_Plan_Status_Text(const std::string& text) { Show_Plan_Status_Text(text.c_str()); }
void Reset_Plan_Status_Line();
// The text last given to the status line ("" after clearing), kept also
// while the line is not ready (tests and the transcript).
const std::string& Get_Plan_Status_Text();

// Tool activity flags, one per tool button of the walls page.
enum Plan_Tool : int {
  TOOL_NEUE_WAND = 0,
  TOOL_RASTER,
  TOOL_DXF,
  TOOL_VERGROESSERN,
  TOOL_FOTO,
  TOOL_UNDO,
  TOOL_BEARBEITEN,
  TOOL_ABWAEHLEN,
  TOOL_LOESCHEN,
  TOOL_VERSCHIEBEN,
  TOOL_VERDREHEN,
  TOOL_GRUPPIEREN,
  TOOL_KOPIEREN,
  TOOL_AUSSCHNEIDEN,
  TOOL_EINFUEGEN,
  TOOL_VERKLEINERN,
  TOOL_ANPASSEN,
  PLAN_TOOL_COUNT
};
std::array<int, PLAN_TOOL_COUNT>& Plan_Tool_Activity();
void Refresh_Plan_Tool_Activity();
// The walls page hands over the update of its two button areas (called only
// when a flag changed).
void Set_Plan_Tool_Update_Fct(void (*fct)());
// The walls page's plan rebuild; null: only the
// screen corners are refreshed.
void Set_Plan_Rebuild_Fct(void (*fct)());
void Rebuild_Plan();

}  // namespace kuvo
