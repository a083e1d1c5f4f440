// Plan editor: follows the mouse over the plan, shows tooltips and grip
// markers, selects by click and rubber band, sets anchor corners, starts
// dragging and stretching, and carries out the commands of the context
// menus and keys.
#pragma once

#include "model/objekt.h"

namespace kuvo {

constexpr double PLAN_CORNER_RADIUS = 6.0;  // pixels
constexpr int PLAN_DRAG_THRESHOLD = 8;      // pixels
constexpr int PLAN_COLUMN_HIT = 10;         // pixels

// Handler; returns 0 when the mouse leaves the plan view or the wheel turns.
int Edit_Plan_with_Mouse();

Objekt* Find_Objekt_at_Pixel(int px, int py);
int Find_Grip_Corner(const Objekt* obj, int px, int py);
int Find_Anchor_Corner(const Objekt* obj, int px, int py);
void Show_Objekt_Tooltip(const Objekt* obj, int on);
void Show_Corner_Marker(const Objekt* obj, int corner, int on);
void Select_Objects_in_Rectangle(int x1, int y1, int x2, int y2);
void Deselect_All_Objects();

// The click on an element without a drag: a group toggles its selection, a
// wall takes a picked anchor corner or toggles its selection, a column
// toggles its selection.
void Click_on_Objekt(Objekt* obj, int px, int py);

// Carries out a command code (keys and context menus) for the element under
// the cursor (or null).
void Execute_Plan_Command(int code, Objekt* obj);

// Entry for the main loop: the walls page hands the events of the plan area
// to this function.
inline int Plan_Editor_Event() { return Edit_Plan_with_Mouse(); }

}  // namespace kuvo
