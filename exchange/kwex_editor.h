// The position editor: toolbar, position list and position plan, with the
// properties sheet of a position and the sheet of the export options.
#pragma once

#include "exchange/deckentafel.h"

namespace kuvo {

// The editor sheet; the shell's dispatcher of the same name (shell/modules.h)
// is handed this one at start-up.
namespace kwex {
void Edit_KWEX_Positions_Sheet();
}
void Fill_KWEX_Positions_Page(int area);
int Edit_Deckentafelposition_Properties(Deckentafelposition* pos, const char* title);
// What OK of the properties sheet stores: the number truncated toward zero
// and the name without its outer blanks (none when nothing is left).
void Apply_Deckentafelposition_Properties(Deckentafelposition& pos, double number, const char* name);
int New_Deckentafelposition();
// The frame of the current position spanned with the mouse in the plan
// area: the list shows the prompt while it is spanned and the position's
// values again afterwards; a frame beside the slab or without size keeps
// the old one and says so.
void Span_Position_Frame(int list_area, int plan_area);
int Delete_Deckentafelposition();
void Edit_KWEX_Export_Options();

void Init_Position_Symbol_Colors();
void Init_Plus_Box_Colors();
void Init_Minus_Box_Colors();

// 1 while the list shows the prompt to span the frame (tests).
int& Frame_Input_Active();
// The place (1 = first) of the position clicked last in the list; the next
// build of the list makes it current.
int& List_Clicked_Place();

}  // namespace kuvo
