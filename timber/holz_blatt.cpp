// The frame of the modal sheets of the timber library.
#include "timber/holz_blatt.h"

#include "common/widgets/viewarea.h"
#include "host/velkwin.h"

namespace kuvo::timber {

// Builds and tears down the frame that modal sheets share. Opening places the rectangle, lets the
// host shift it into the screen, and only then positions buttons and areas from the corrected
// corners. Closing adds the user's displacement to the caller's centre, so the next opening
// appears where the sheet was left. Each opening needs one matching close with the same record.
void Open_Holz_Blatt(Holz_Blatt& b, int* cx, int* cy, int halb_x, int halb_y, int spann_x,
                     int spann_y, const char* titel, int hilfe_dx, const char* hilfe_thema,
                     int extra_event, int extra_dx) {
  if (*cx < 0) {
    *cx = _NPIXEL_X / 2;
    *cy = _NPIXEL_Y / 2;
  }
  b.x1 = *cx - halb_x;
  b.y1 = *cy - halb_y;
  b.x2 = b.x1 + spann_x;
  b.y2 = b.y1 + spann_y;
  Check_Prop_Sheet_Frames_(&b.x1, &b.y1, &b.x2, &b.y2);
  *cx = b.x1 + halb_x;
  *cy = b.y1 + halb_y;

  Define_Prop_Sheet_(b.x1, b.y1, b.x2, b.y2, 1, 1, titel, 50, 1);
  Add_Single_Button_to_PS_(b.x1 + 14, b.y2 - 29, 1, kHolz_Blatt_Abbruch, 0,
                           _SYMBOLIC_BREAK_RASTER, 0);
  if (extra_event >= 0)
    Add_Single_Button_to_PS_(b.x1 + extra_dx, b.y2 - 29, 1, extra_event, 0, _SYMBOLIC_COPY_RASTER,
                             0);
  const int hilfe = Add_Help_to_PS_(b.x1 + hilfe_dx, b.y2 - 29, 1, 0, 0, hilfe_thema);
  Add_Single_Button_to_PS_(b.x2 - 40, b.y2 - 29, 1, kHolz_Blatt_OK, 0, _SYMBOLIC_OK_RASTER, 0);
  Set_Windows_OK_Button_(kHolz_Blatt_OK);
  Set_Windows_Break_Button_(kHolz_Blatt_Abbruch);
  // Ends 20 pixels left of the view area's right edge.
  const int flucht = Add_Escape_Area_to_PS_(b.x1 + 10, b.y1 + 42, b.x2 - 30, b.y2 - 45,
                                            kHolz_Blatt_Bereich);
  Set_Escape_Area_to_MouseMoveEvent_(flucht, 1);
  b.area = Create_Scrollable_Area(b.x1 + 10, b.y1 + 42, b.x2 - 10, b.y2 - 45, 0, 0);
  Move_Mouse_Cursor_to_Button_of_PS_(hilfe, 0, 0);
  Activate_Prop_Sheet_();
  Prop_Sheet_Displacement_(&b.dx, &b.dy);
}

void Close_Holz_Blatt(Holz_Blatt& b, int* cx, int* cy) {
  // Must be read while the sheet still exists, hence before it is undefined.
  Inquire_Prop_Sheet_Displacement_(&b.dx, &b.dy);
  *cx += b.dx;
  *cy += b.dy;
  // A negative handle means no view area was obtained.
  if (b.area >= 0) Release_Scrollable_Area(b.area);
  // Resetting the handle prevents a second release.
  b.area = -1;
  Undefine_Prop_Sheet_();
}

}  // namespace kuvo::timber
