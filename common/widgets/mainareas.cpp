#include "common/widgets/mainareas.h"

namespace kuvo {
namespace {
// Process state: the program has one main sheet, whose access the shell sets at start-up.
Main_Sheet_Access g_access;
}  // namespace

void Set_Main_Sheet_Access(const Main_Sheet_Access& access) { g_access = access; }

int Get_Main_Graphic_Area() { return g_access.Graphic_Area ? g_access.Graphic_Area() : -1; }
int Get_Main_Left_Area() { return g_access.Left_Area ? g_access.Left_Area() : -1; }
int Get_Main_Top_Area() { return g_access.Top_Area ? g_access.Top_Area() : -1; }
void Draw_Tab_Graphic(int tab) {
  if (g_access.Draw_Tab_Graphic) g_access.Draw_Tab_Graphic(tab);
}

}  // namespace kuvo
