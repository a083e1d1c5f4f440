// Scrollable areas and string lists inside host/ (host/scroll_areas.cpp);
// the program adds them through host/velkwin.h. Whatever scrolls on a sheet
// scrolls the same way: by its bar (a press beside the thumb, a drag of the
// thumb), by the wheel over it and by the scroll keys.
#pragma once

#include "host/sheet_stack.h"

namespace kuvo::host {

// A press of the left button on a slider, or on the bar of a string list
// whose rows do not all fit: beside the thumb the content jumps there (the
// pressed point lies in the thumb afterwards), on the thumb nothing moves;
// either way the thumb is held and follows the mouse (Drag_Thumb) until the
// button is released (Release_Thumb).
void Press_Bar(Sheet& s, Element& e, int x, int y);
// A move of the mouse while a thumb is held: the content follows the
// thumb. False when no thumb is held.
bool Drag_Thumb(Sheet& s, int x, int y);
void Release_Thumb(Sheet& s);

// Whether (x, y) lies on a slider of an area, or on the bar of a string
// list, that is shown: such a bar lies above the escape areas of the sheet.
bool On_Bar(const Sheet& s, int x, int y);

enum class Scroll_Step { Wheel, Line_Up, Line_Down, Line_Left, Line_Right, Page_Up, Page_Down, Top, Bottom };

// The element that the wheel and the scroll keys move when the mouse is at
// (x, y): the area under it (or under one of its sliders) while one of its
// sliders is active, or the string list under it whose rows do not all fit;
// without one there, the sheet's only such element. Null for none.
Element* Scroll_Target(Sheet& s, int x, int y, bool only_under_mouse);
// Scrolls the area or list by a step (n wheel steps for Scroll_Step::Wheel,
// positive away from the user, i.e. up) and shows it with its thumb.
// False when it cannot scroll in that direction (no active slider of it).
bool Scroll_Element(Element& target, Scroll_Step step, int n);
// The step a key gives (PgUp, PgDn, the arrows, Home, End); false for any
// other key.
bool Scroll_Key_Step(int key, Scroll_Step& step);

// The area shows its content at its offsets with its sliders, when it lies
// on the waiting sheet (an area of a sheet below another one is drawn when
// its sheet is activated again).
void Show_Area(Element& area);

}  // namespace kuvo::host
