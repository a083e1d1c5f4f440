// Start-up and reset of the host: the graphics mode chooses the back end
// (an event script or a window) and clears the frame; Reset_Host puts every
// part of the host back to its state after start-up (tests).
#include "host/backend.h"
#include "host/bitmap.h"
#include "host/editors.h"
#include "host/fonts.h"
#include "host/frame.h"
#include "host/messages.h"
#include "host/raster.h"
#include "host/sheet_stack.h"
#include "host/transcript.h"
#include "host/velkwin.h"
#include "host/viewers.h"
#include "host/window.h"

void Init_Grafik_Mode_() {
  kuvo::host::Init_Backend(&kuvo::host::Open_Window_Backend);
  kuvo::host::Reset_Raster(_NPIXEL_X, _NPIXEL_Y);
}

void Exit_Grafik_Mode_() { kuvo::host::Flush_Transcript(); }

namespace kuvo::host {

void Reset_Host(int width, int height) {
  Init_Headless_Backend();
  _NPIXEL_X = width;
  _NPIXEL_Y = height;
  Reset_Sheets();
  Reset_Frame();
  Reset_Editors();
  Reset_Input();
  Reset_Messages();
  Reset_Help();
  Reset_Raster(width, height);
  Reset_Fonts();
  Forget_Pictures();
  Set_Event_Script_Text("");
}

}  // namespace kuvo::host
