// Result panels of steel bracings and steel columns on the result pages.
#pragma once

#include <string>

#include "model/objresult.h"
#include "model/stahl_daten.h"

namespace kuvo {

struct Stahlstuetze_Result;

// What a panel draws: the element's record, its result and the wall length
// (m, 0 for a column). A panel without record or result draws nothing.
struct Stahl_Panel_Daten {
  const Stahl_Daten* Daten = nullptr;
  const Objekt_Result* Result = nullptr;
  double Laenge = 0.0;
};

// Horizontal scale of the bracing panel: the length spans the 210 pixels
// from x + 60; the frame height h = round(H·s) is kept to 175 pixels by a
// smaller s. x1 the right end of the frame relative to x.
struct Stahlverband_Panel_Massstab {
  double s = 0.0;  // px/m
  int h = 0;       // px
  int x0 = 60, x1 = 270;
};
Stahlverband_Panel_Massstab Get_Stahlverband_Panel_Massstab(double L_m, double H_m);

// The text lines of the column panel beside its picture: the forces, the
// c/t result below the utilisation bar ("c/t = 21 %", "b/t" after DIN
// 18800, "c/t: kein Nachweis" when none was made) and, for a column that is
// not proved, the reason (empty otherwise).
struct Stahlstuetze_Panel_Text {
  std::string N_min, N_max, ct, grund;
};
Stahlstuetze_Panel_Text Get_Stahlstuetze_Panel_Text(const Stahl_Daten& rec, const Stahlstuetze_Result& r);

// Panels, the item's upper left corner at (x, y).
void Draw_Stahlverband_Panel(int x, int y, const Stahl_Panel_Daten* p);
void Draw_Stahlstuetze_Panel(int x, int y, const Stahl_Panel_Daten* p);
// A value label: a box 2 px wider than the text on both sides and 1 px
// taller at the top (fill RGB 255, 255, 240, frame RGB 150, 150, 150), the
// text's upper left corner at (x, y).
void Draw_Stahl_Label(int x, int y, const char* text, int colour);

}  // namespace kuvo
