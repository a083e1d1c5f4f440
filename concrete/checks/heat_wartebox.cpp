// The wait box of the heat transport: three lines, a sand clock and one
// status line with the simulated fire time; Esc asks whether to cancel.
#include <cstring>

#include "common/widgets/progress.h"
#include "concrete/checks/heat.h"
#include "host/velkwin.h"

namespace kuvo {

namespace {

// The status area of the box, centred on the screen like the box itself:
// computed from the screen size wherever it is drawn.
struct Wartebox_Geometrie {
  int status_x1 = 0, status_y1 = 0, status_x2 = 0, status_y2 = 0;
  int text_x = 0, text_y = 0;
};

Wartebox_Geometrie Geometrie() {
  const int cx = _NPIXEL_X / 2;
  const int cy = _NPIXEL_Y / 2;
  return {cx - 149, cy + 20, cx - 19, cy + 32, cx - 22, cy + 28};
}

}  // namespace

void Open_Wartebox() {
  Init_Message_();
  const int cx = _NPIXEL_X / 2;
  const int cy = _NPIXEL_Y / 2;
  Set_Message_Position_(cx - 165, cy - 50);
  Set_Message_Font_(0x1000, 1);
  Set_Message_Symbol_(4);
  Fill_Message_("  Bitte       ");
  Fill_Message_("  etwas       ");
  Fill_Message_("  Geduld ....");
  Show_Message_();
  Init_Sand_Clock(cx - 150, cy - 45, GetJZTColor_(-1));
  Show_Wartebox_Text(nullptr);
}

void Show_Wartebox_Text(const char* text) {
  if (text != nullptr) {
    const Wartebox_Geometrie box = Geometrie();
    pxFgc_(GetJZTColor_(-1));
    pxRect_(box.status_x1, box.status_y1, box.status_x2, box.status_y2);
    pxFgc_(_BLACK_CI);
    pxSFnt_(0x1002);
    // Centred in the status area, its middle on the anchor's line.
    const int w = box.status_x2 - box.status_x1;
    pxBTxt_(box.status_x1, box.text_y, w, text, static_cast<int>(std::strlen(text)), 0x44);
  }
  pxFlsh_();
  Draw_Sand_Clock();
}

void Close_Wartebox() {
  Quit_Message_();
  pxFlsh_();
}

int Ask_Abbruch_Taste(const char* frage, int taste) {
  int result = -1;
  while (hitkey_() >= 0) {
    if (getkey_() != taste) continue;
    Init_Message_();
    Fill_Message_(frage);
    result = Answer_is_Yes_(0) != 0 ? 1 : 0;
  }
  return result;
}

}  // namespace kuvo
