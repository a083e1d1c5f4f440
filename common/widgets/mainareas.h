// The areas of the main sheet that the pages of the modules draw into.
//
// The shell builds the main sheet and hands its areas over through
// Set_Main_Sheet_Access at start-up; the pages of the load structure and the
// load distribution reach them here without knowing the shell. Before the
// shell has handed them over (and in tests without a main sheet) the areas
// answer -1 and Draw_Tab_Graphic does nothing.
#pragma once

namespace kuvo {

struct Main_Sheet_Access {
  int (*Graphic_Area)() = nullptr;  // the graphic area (event 102)
  int (*Left_Area)() = nullptr;     // the left list (101)
  int (*Top_Area)() = nullptr;      // the top area (103)
  // Prepares the graphic area for a tab (wall plan, load-structure graphic
  // or the plain area).
  void (*Draw_Tab_Graphic)(int tab) = nullptr;
};
void Set_Main_Sheet_Access(const Main_Sheet_Access& access);

int Get_Main_Graphic_Area();
int Get_Main_Left_Area();
int Get_Main_Top_Area();
void Draw_Tab_Graphic(int tab);

}  // namespace kuvo
