// The click field "Parameter" of the material pages.
#include "common/widgets/viewarea.h"
#include "host/velkwin.h"
#include "timber/holzlisten.h"

namespace kuvo::timber {

// The box reaches from 13 above y to 6 below it. Negative fill colours select the defaults, but
// rahmen is used as given. The text is centred with the width that Swap_RFont_Style returns: x
// 100, breite 80 and a text 40 wide put it at 119.
void Draw_Material_Auswahlfeld(int area, int x, int y, int breite, int flaeche,
                               int flaeche_inaktiv, const char* text, int font, int rahmen,
                               int aktiv, int wert, int* ziel) {
  const int grau = Nearest_RGB_Color_(170, 170, 170);
  if (flaeche < 0) flaeche = Nearest_RGB_Color_(212, 210, 204);
  if (flaeche_inaktiv < 0) flaeche_inaktiv = Nearest_RGB_Color_(230, 228, 222);
  if (text == nullptr) text = "";
  const int x_text = x + (breite - Swap_RFont_Style(text, font)) / 2 - 1;
  const int x2 = x + breite, y1 = y - 13, y2 = y + 6;
  const bool an = aktiv == 1;
  // Only the value 1 makes the field active; without it no hotspot is added and wert and ziel go
  // unused.
  if (an) {
    Add_Hotspot_to_Area(area, x, y1, x2, y2, wert, ziel);
    Set_Hotspot_State(area, 18);
  }
  const int kante = an ? rahmen : Nearest_RGB_Color_(188, 186, 180);
  // The filled box comes first, as it would cover the edge, the white inner line and the text.
  Add_Box_to_Area(area, x, y1, x2, y2, an ? flaeche : flaeche_inaktiv);
  Add_Line_to_Area(area, x, y1, x2, y1, kante);
  Add_Line_to_Area(area, x, y2, x2, y2, kante);
  Add_Line_to_Area(area, x, y1, x, y2, kante);
  Add_Line_to_Area(area, x2, y1, x2, y2, kante);
  const int weiss = Nearest_RGB_Color_(255, 255, 255);
  Add_Line_to_Area(area, x + 1, y1 + 1, x2 - 1, y1 + 1, weiss);
  Add_Line_to_Area(area, x + 1, y2 - 1, x2 - 1, y2 - 1, weiss);
  Add_Line_to_Area(area, x + 1, y1 + 1, x + 1, y2 - 1, weiss);
  Add_Line_to_Area(area, x2 - 1, y1 + 1, x2 - 1, y2 - 1, weiss);
  Add_Text_to_Area(area, x_text, y, text, font, an ? rahmen : grau, 0);
}

}  // namespace kuvo::timber
