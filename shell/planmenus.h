// The three context menus of the plan editor: the menu of one wall or
// column, of a group and of two walls that can be united. Each is a small
// frameless sheet near the mouse pointer; its answer is the key code of the
// chosen entry's shortcut, which the plan editor treats exactly like that key.
#pragma once

namespace kuvo {

// Runs the menu of element `number`; a column (column_flag != 0) shows the
// entries for walls only inactive. Answers the key code or 0.
int Show_Objekt_Menu(int number, int column_flag);
// Runs the menu of group `group`. Answers the key code or 0.
int Show_Group_Menu(int group);
// Runs the menu of two walls that can be united. Answers 11 or 0.
int Show_Unite_Menu();

// Size of every menu sheet in pixels, and of its rows and icon cells.
constexpr int PLAN_MENU_WIDTH = 194;
constexpr int PLAN_MENU_ROW = 26;
// The sheet's centre lies this far right of and below the mouse pointer.
constexpr int PLAN_MENU_OFFSET = 100;

struct Plan_Menu_Frame {
  int x1, y1, x2, y2;  // screen rectangle, both edges included
};
// Where a menu of the given height opens for the pointer at (mouse_x,
// mouse_y): centred 100 pixels right of and below it, then shifted into the
// screen base of the sheets.
Plan_Menu_Frame Place_Plan_Menu(int mouse_x, int mouse_y, int height);

}  // namespace kuvo
