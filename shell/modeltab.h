// Tab 1 of the main sheet, "Gebäudemodell": the tree of pages in the left
// list, the page dispatch, the building model page with its roof-shape
// picker and design-code switch, and the colour palettes of the tree
// symbols shared by the lists of tabs 1 to 3.
#pragma once

#include "common/widgets/pagecolors.h"

namespace kuvo {

// Pages of tab 1.
enum Model_Page : int {
  MODEL_PAGE_GEBAEUDE = 1,
  MODEL_PAGE_WIND = 2,
  MODEL_PAGE_BREMS = 3,
  MODEL_PAGE_ERDBEBEN = 4,
  MODEL_PAGE_IMPERFEKTION = 5,
  MODEL_PAGE_STEIFIGKEIT = 6,
  MODEL_PAGE_ERDDRUCK = 7,
};

void Fill_Model_Tab(int area);
// The design code switched from `alte_norm` to `neue_norm` (0 DIN, 1
// Eurocode) on the building model page: every element's and the defaults'
// choices whose lists depend on the code keep their entry by its name or
// take the new list's first, and one message names each one put in place
// of another ("Wand 15, Rippen außen: Die Güteklasse „D18“ gibt es nach der
// gewählten Norm nicht; die Güteklasse „D30“ wurde eingesetzt.").
void Normwechsel(int alte_norm, int neue_norm);
void Fill_Model_Page();
void Fill_Model_Data_Page();
void Edit_Roof_Shape();
void Show_Model_Help();

// The three palettes of five colour indices each, fixed on first use.

// Page state (kept within 1 to 7 and 0 to 5 when the list is filled).
int& Model_Page_Number();
int& Wind_Sub_Page();

// Roof orientation: shape 5 becomes 6 when Lx > Ly, 6 becomes 5 when
// Ly > Lx; any shape is held to 0 to 10.
int Oriented_Roof_Shape(int shape, double Lx, double Ly);
// The roof shape whose click area of "Dachformen.bmp" holds the picture
// pixel (x, y); -1 outside every area.
int Roof_Shape_at(int x, int y);
// The wind sub-entries that the list shows (1 links, 2 rechts, 3 vorne,
// 4 hinten, 5 "Zusammenfassung"), by the wind-direction switches of
// "#BASICS" (links, rechts, hinten, vorne).
int Visible_Wind_Sub_Entries(int out[5]);

}  // namespace kuvo
