// Property sheet of walls and columns: edits a working copy of the
// properties block of the defaults, of one element, of a group or of the
// selected elements, and writes it back on "bestätigen".
#pragma once

#include <string>

#include "model/objekt.h"

namespace kuvo {

// Modes: 0 defaults, 1 element (a group member stands for its group),
// 2 selected elements, 3 element alone.
void Edit_Object_Properties(Objekt* obj, int mode);

// Step after "bestätigen": writes the working copy back for the mode;
// stores an undo snapshot when the walls page shows the graphic editor.
void Apply_Object_Properties(Objekt* obj, int mode, const Objekt_Eigenschaften& copy);

// Title of the sheet for a mode and element.
std::string Properties_Sheet_Title(const Objekt* obj, int mode);
// Help topic of a working copy on a page of the sheet (1 "Lasten": the
// sheet's own topic; 2 "Material", 3 "Nachweis": the kind's and material's).
const char* Properties_Help_Topic(const Objekt_Eigenschaften& copy, int page = 2);

// Pages of the material modules: page 2 material, 3 check; the function
// fills the page area from the working copy's sub-record of its material.
// A column of code 5 is shown with the pages of code 0.
using Properties_Page_Fct = void (*)(int area, Objekt_Eigenschaften& copy);
Properties_Page_Fct Get_Properties_Page(int page, int column_flag, int material);

// Header of the sheet (kind, material, tabs, buttons): answers 0, or 1 for
// "bestätigen", 2 for "abbrechen" when such a button was clicked since the
// last call.
int Fill_Properties_Header(int area, Objekt_Eigenschaften& copy);
void Fill_Properties_Page(int area, Objekt_Eigenschaften& copy);
// Draws the three page tabs from "Props.bmp" with the current one raised
// into the screen rectangle of the header's tab item.
void Draw_Properties_Tabs(int x1, int y1, int x2, int y2);

// The masonry and concrete modules' preparation of the working copy before
// the sheet (their "Init ... Props") and its completion after "bestätigen"
// (their "Apply ... Props").
using Properties_Copy_Fct = void (*)(Objekt_Eigenschaften& copy);
void Set_Properties_Copy_Hooks(Properties_Copy_Fct prepare, Properties_Copy_Fct apply);
// The check before "bestätigen" takes the working copy: a value the
// project file's reader would refuse (empty: none). The sheet then names it
// and stays open.
using Properties_Check_Fct = std::string (*)(const Objekt_Eigenschaften& copy);
void Set_Properties_Check_Hook(Properties_Check_Fct check);

// Page index 1 horizontal loads, 2 material, 3 check (kept for the run).
int& Properties_Page_Index();

// Test hook: replaces the sheet; gets the working copy and answers true for
// "bestätigen".
using Properties_Sheet_Hook = bool (*)(Objekt_Eigenschaften& copy, int mode);
void Set_Properties_Sheet_Hook(Properties_Sheet_Hook hook);

}  // namespace kuvo
