// Drawing of walls and columns in the plan from their cached screen corners:
// walls as filled quadrilaterals in their material's colour with a direction
// arrow and an oval number label, columns as a disc with a cross-hair circle,
// selected elements white with a red outline, the anchor corner as a pin.
#pragma once

#include "model/objekt.h"

namespace kuvo {

struct Plan_Material_Colours {
  int fill_r, fill_g, fill_b;
  int label_r, label_g, label_b;
  int frame_r, frame_g, frame_b;
};
// RGB of material codes 0 to 5 (other codes take those of code 1).
const Plan_Material_Colours& Get_Plan_Material_Colours(int material);

// Mode 1 draws, mode 0 paints the element over in the background colour.
void Draw_Objekt(const Objekt* obj, int mode);
// Draws every element but obj (or obj's group) that shows in the plan's view.
void Draw_Other_Objects(const Objekt* obj);
// Whether any pixel the element draws can lie in the plan's view (its
// screen corners with room for its number, disc and anchor pin).
bool Objekt_Meets_Plan_View(const Objekt* obj);
void Draw_Anchor_Pin(const Objekt* wall);

// Arrow of a wall from its screen corners: false when the wall is 40 pixels
// long or shorter on the screen; else the tail, the tip and the head.
struct Plan_Arrow {
  int x1, y1, tx, ty;          // tail and tip
  int hx1, hy1, hx2, hy2;      // the two other corners of the head
};
bool Calc_Plan_Arrow(const Objekt* wall, Plan_Arrow* arrow);
// Upper left pixel of the anchor pin, false without an anchor corner.
bool Calc_Anchor_Pin_Position(const Objekt* wall, int* x, int* y);

// The oval under a wall's number: this wide for a number text_width pixels
// wide (at least 23), kLabelOvalHeight high.
int Label_Oval_Width(int text_width);
constexpr int kLabelOvalHeight = 17;

// Background colour of the plan's view area (set by the walls page).
void Set_Plan_Background_Colour(int colour);

}  // namespace kuvo
