// Selection, groups, clipboard and the context menus of the plan editor.
#pragma once

#include "model/objekt.h"
#include "shell/planmenus.h"  // the context menus (Show_Objekt_Menu, ...)

namespace kuvo {

constexpr int PASTE_GROUP = 99999;  // group value of elements being pasted

void Select_All_Objects(int value);
void Toggle_Group_Selection(int group);
void Group_Selected_Objects();
void Dissolve_Group(int group);
void Delete_Group(int group);
void Duplicate_Group(int group);
void Erase_Group_from_Plan(const Objekt* member);
void Drag_Group(int group, int mode);
void Place_Group(int group);
void Copy_to_Clipboard(Objekt* obj, int cut);
void Paste_Clipboard();

// Steps of the paste without the mouse: copies of the clipboard in group
// PASTE_GROUP at their old places (answers the number made), and the
// regrouping of the placed copies.
int Insert_Clipboard_Copies();
void Regroup_Pasted_Objects();

}  // namespace kuvo
