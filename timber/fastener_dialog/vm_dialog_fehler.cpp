// The error display of the fastener dialog: a picture and the text of the
// code inside the page, or a host message when the dialog has no view area.
#include <string>

#include "common/widgets/viewarea.h"
#include "host/velkwin.h"
#include "timber/fastener_dialog/vm_dialog.h"
#include "timber/fasteners/vm_meldungen.h"

namespace kuvo::timber {

void Add_VM_Fehlertext(int area, int x, int y, const char* text, int font) {
  Add_Text_to_Area(area, x, y, text != nullptr ? text : "unbekannter Fehler", font, _BLACK_CI, 0);
}

int Show_VM_Fehler(const Holz_Regeln& regeln, int area, int x1, int /*y1*/, int x2, int y2, int code) {
  if (code == 0) return y2 - 157;
  const std::string text = Get_VM_Fehlermeldung(regeln, code);
  if (area >= 0) {
    // Its frame ends on the page's last visible line, 68 pixels above the
    // foot; a long text takes more lines inside the frame.
    Add_Picture_to_Area(area, "Errors.bmp", x1, y2 - 191, x2 - 32, y2 - 68,
                        Get_Area_Background(area));
    if (text.empty()) {
      Add_VM_Fehlertext(area, x1 + 110, y2 - 157, nullptr, 0x11000);
      return y2 - 139;
    }
    const int zeilen =
        Add_Wrapped_Text_to_Area(area, x1 + 105, y2 - 157, x2 - 45, y2 - 121, 0x11000, _BLACK_CI, text.c_str(), 18);
    return y2 - 157 + 18 * zeilen;
  }
  Init_Message_();
  Set_Message_Title_("Fehler");
  Fill_Message_(text.c_str());
  Draw_Message_();
  return y2 - 157;
}

}  // namespace kuvo::timber
