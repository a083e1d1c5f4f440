// Inner helpers of the view-area layer shared by its drawing, input, pop-up
// and text-field files: the built-in marks and small drawing steps.
#pragma once

#include "common/widgets/viewarea.h"

namespace kuvo {

// Built-in monochrome marks (two bytes per row).
const Mask_Record& Check_Box_Off_Mark();  // 13 x 13 square frame, 2 px
const Mask_Record& Check_Box_On_Mark();   // the same with a check mark
const Mask_Record& Option_Off_Mark();     // 12 x 12 circle, 2 px
const Mask_Record& Option_On_Mark();      // the same with a 4 x 4 dot
const Mask_Record& Drop_Down_Mark();      // 13 x 13 frame with a triangle
const Mask_Record& Arrow_Up_Mark();       // 13 x 13 frame with an up triangle
const Mask_Record& Arrow_Down_Mark();     // 13 x 13 frame with a down triangle
const Mask_Record& Open_Dot_Mark();       // 11 x 11 with a disc 9 across

// A rectangle's edges in the dotted line pattern 0xAAAAAAAA; the line style
// is solid again afterwards.
void Draw_Dotted_Frame(int x1, int y1, int x2, int y2);
// A tree-view picture centred at (cx, cy).
void Draw_Tree_Image(int image, int cx, int cy, int colour);
// One item of an area, with the area's screen rectangle and scroll offsets.
void Draw_Item(Scrollable_View_Area& a, View_Area_Item& it, int scroll_x, int scroll_y, int X1,
               int Y1, int X2, int Y2);
// One cell of a bitmap button (0 inactive, 1 normal, 2 mouse over, 3 pressed).
void Draw_Button_Cell(const View_Area_Item& it, int sx1, int sy1, int sx2, int sy2, int column);

}  // namespace kuvo
