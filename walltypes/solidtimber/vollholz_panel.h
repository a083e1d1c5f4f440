// Rows of the solid timber result panel, as the panel draws them from top
// to bottom (for the panel and its tests).
#pragma once

#include <string>
#include <vector>

#include "walltypes/solidtimber/vollholz.h"

namespace kuvo {

struct Vollholz_Panel_Zeile {
  std::string Text;
  bool Balken = false;  // a utilisation bar at x + 170
  double U = 0.0;
  bool Rot = false;     // the h/d hint
};

// The rows below the title of a wall without error; a check switched off
// (utilisation -1.0) leaves no row.
std::vector<Vollholz_Panel_Zeile> Vollholz_Panel_Zeilen(const Vollholz_Daten& rec,
                                                        const Vollholzwand_Result& res);

// A text broken into lines narrower than `breite_px` in the font.
std::vector<std::string> Vollholz_Umbruch(const char* text, int breite_px, int font);

}  // namespace kuvo
