// Dragging, docking and snapping of walls and columns in the plan: a ghost
// follows the mouse, a wall is stretched about its anchor corner, and where
// the mouse lets go the element docks to a corner of another element or is
// caught by a raster or DXF control point within 4 pixels, else it is placed
// where it was dropped.
#pragma once

#include "model/objekt.h"

namespace kuvo {

constexpr double PLAN_DOCK_TOLERANCE = 4.0;  // pixels, a candidate must lie strictly nearer

// Answers of Dock_Moved_Objekt.
enum Dock_Result : int { DOCK_FREI = 0, DOCK_WAND = 1, DOCK_RASTER = 2, DOCK_DXF = 3 };

void Move_Objekt_with_Mouse(Objekt* obj, int mode);
int Dock_Moved_Objekt(Objekt* obj, int mode);
void Stretch_Wandscheibe_with_Mouse(Objekt* wall, int grip);
void Dock_Stretched_Wandscheibe(Objekt* wall, int grip);
void Place_Objekt_by_Corner(Objekt* obj, int corner, double x, double y);

// The corners of a stretched wall's outline (plan, m) with the anchor corner
// at A, corner k at M and the width t. False when there is no rectangle
// (M at A, or a diagonal grip nearer to A than the width); the corners are
// then left as they are.
bool Calc_Stretched_Corners(int anchor, int grip, double t, double ax, double ay, double mx,
                            double my, double cx[4], double cy[4]);

// The ghost of an element at an offset (drawn twice it vanishes).
void Draw_Objekt_Ghost(const Objekt* obj, int dx, int dy);

}  // namespace kuvo
