// Floor diaphragm positions in plan: the position plan of the editor, the
// frame spanned with the mouse with its preselected walls, the wall picking
// view and the hit test of a click against a wall axis.
#pragma once

#include "exchange/deckentafel.h"

namespace kuvo {

// Where a sheet of the positions editor stood: its centre, kept between
// showings (the middle of the screen before the first).
struct KWEX_Sheet_Centre {
  int x = 0, y = 0;
  bool set = false;
};
// The corners of a w x h sheet around its remembered centre, moved onto the
// screen where they would leave it; the centre follows the sheet.
void Place_KWEX_Sheet(KWEX_Sheet_Centre& c, int w, int h, int& x1, int& y1, int& x2, int& y2);

// Plan (m) to screen (pixels): one positive scale, y downwards, no mirror.
struct Positionsplan_Transform_Werte {
  double scale = 1.0;  // pixels per m
  double plan_x = 0.0, plan_y = 0.0;
  int screen_x = 0, screen_y = 0;
};
Positionsplan_Transform_Werte& Positionsplan_Transform();

// Fits the position's frame (margin 70 px) or, without a position or for a
// frame without width or height, the slab (margin 30 px) into the rectangle.
void Fit_Positionsplan_Transform(const Deckentafelposition* pos, int x1, int y1, int x2, int y2);
int Plan_to_Screen_X(double x);
int Plan_to_Screen_Y(double y);
double Screen_to_Plan_X(int x);
double Screen_to_Plan_Y(int y);

void Fill_Positionsplan_Area(int area);
void Draw_Positionsplan_Area(int x1, int y1, int x2, int y2, void* user_data);
// The position whose frame was clicked last in the plan (null none); the
// next fill makes it current.
Deckentafelposition*& Picked_Position();

int Is_Wall_in_Current_Position(const Objekt* obj);

// Spans the current position's frame with the mouse in the plan view; at
// the end the plan's status line is cleared through the hook the shell sets.
int Define_Positionsrand(int area);
// The shell's writer of the plan status line (null text clears it); none
// set: nothing is cleared.
void Set_Positionsplan_Status_Hook(void (*show_status)(const char* text));
// Stores the frame from two screen corners (any order) clamped to the slab
// and preselects its walls. 0, leaving the position alone, without a current
// position, for corners of equal x or y, and for a frame that the clamp to
// the slab leaves without width or height.
int Store_Positionsrand(int sx1, int sy1, int sx2, int sy2);
void Select_Deckentafel_Walls_in_Frame();

void Edit_Wandauswahl_Sheet();
void Fill_Wandauswahl_Area(int area);
void Draw_Wandauswahl_Area(int x1, int y1, int x2, int y2, void* user_data);
int& Wall_Pick_Pending();
// Toggles the first wall of the current position whose axis lies within
// 8 pixels of the host's mouse position; only walls within 3 degrees of an
// axis count.
void Toggle_Deckentafel_Wall_at_Mouse();

int Is_Point_Near_Line(int x1, int y1, int x2, int y2, int px, int py);
int Get_Pick_Tolerance();
void Set_Pick_Tolerance(int pixels);

}  // namespace kuvo
