/*
 * Paints a box with a centred caption on the sheet, then adds a host button over the same
 * rectangle.
 */
#include "common/widgets/captioned_button.h"

#include "common/textwidth.h"
#include "host/velkwin.h"

namespace kuvo {

int Add_Captioned_Button_to_PS(int x, int y, int w, int h, int event, const char* caption, int baseline,
                               const char* comment) {
  // Corner coordinates are inclusive: x = 10 and w = 92 end at 101.
  Draw_Prop_Sheet_Box_(x, y, x + w - 1, y + h - 1);
  Draw_Funny_Text_to_PS_(x + (w - Get_Font_Text_Width(caption, 0x1000)) / 2, y + baseline, caption, 0x1000, 2);
  return Add_Button_to_PS_(x, y, w, h, event, comment);
}

}  // namespace kuvo
