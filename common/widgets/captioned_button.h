// A button without picture on a sheet, drawn by the page: the host draws
// nothing for such a button, so it stands on a box of its size with its
// caption written in the middle.
#pragma once

namespace kuvo {

// Draws the box [x, x + w) x [y, y + h) and the caption centred on it, its
// base line `baseline` pixels below the box's top, in the sheets' normal
// font; then adds the button of `event` with the host's `comment` on the
// box. Answers the button's element number.
int Add_Captioned_Button_to_PS(int x, int y, int w, int h, int event, const char* caption, int baseline,
                               const char* comment);

}  // namespace kuvo
