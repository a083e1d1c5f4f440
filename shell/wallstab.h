// Tab 2 of the main sheet, "Wandscheiben": the left list chooses between the
// walls page and the slab page and holds their settings and one-click
// operations; the top area carries the tool buttons of the plan; the
// graphic area shows the plan, the wall table or the slab.
#pragma once

namespace kuvo {

enum Walls_Page : int { WALLS_PAGE_WAENDE = 1, WALLS_PAGE_DECKE = 3 };

void Fill_Walls_Tab(int area);
void Fill_Walls_Page();
void Fill_Wall_Tools();
void Fill_Slab_Page();
// 1 when the walls page shows the walls as a plan (page 1, mode "grafisch").
int Is_Walls_Graphic();
void Show_Walls_Help();

int& Walls_Page_Number();
// The new-element length and width as the list repairs them: 0 or less
// becomes 0.35 m (length) and 0.05 m (width).
double Repaired_New_Length(double length);
double Repaired_New_Width(double width);
// Text of the kind of the next new element (Get_Default_Objekt_Kind).
const char* Default_Kind_Text(int kind);

}  // namespace kuvo
