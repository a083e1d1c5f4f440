// Floor diaphragm positions in the document (last chapter
// "Deckentafelpositionen") and on the result page of main tab 5.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>

#include "exchange/deckentafel.h"

namespace kuvo {

// Print switches of the chapter.
constexpr int kDruck_Deckentafel_Positionen = 87;     // "Positionen der Deckentafeln"
constexpr int kDruck_Deckentafel_Nachweise = 88;      // "Einzelnachweise der Deckentafeln"
constexpr int kDruck_Deckentafel_Anhang = 89;         // "Anhang: Deckentafeln"

void Print_Deckentafelpositionen(FILE* doc);
// Copies the timber program's output protocol into the document: a line
// "#CONTENTS..." becomes "#ACTIONSTRING", and the chapter number text goes
// behind the first markup pair "╬@" of every other line. Lines of any length.
void Copy_KWEX_Protokoll(const std::string& protocol_path, const std::string& chapter_number,
                         FILE* doc);
// Moves the tail of the zero-terminated text from `position` on, terminator
// included, `count` bytes to the right. Answers 0 and leaves the text alone
// when the result would not fit in `capacity` bytes or position lies beyond
// the text's end.
int Make_Room_in_String(char* text, std::size_t capacity, std::size_t position, std::size_t count);

// State text of a position in the document's second table.
std::string Deckentafel_Document_State(const Deckentafelposition& pos);
// State text of a position on the result page.
std::string Deckentafel_Page_State(const Deckentafelposition& pos);

// The result page in the view area of main tab 5; acts first on the page
// button pressed last (1 run all positions, 2 the position editor).
void Fill_Deckentafel_Result_Page(int area);
// Draw callback of a position's bar; user data is the position.
void Draw_Deckentafel_Ausnutzung(int x1, int y1, int x2, int y2, void* user_data);
// Button code of the page (0 none, 1 run all, 2 edit positions).
int& Deckentafel_Page_Button();
// The position editor the page's second button opens (set by the shell).
void Set_KWEX_Editor_Fct(void (*editor)());

// Padlock masks of the result page (9 pixels wide).
struct Mask_Record;
const Mask_Record& Deckentafel_Lock_Closed_Mask();
const Mask_Record& Deckentafel_Lock_Open_Mask();

}  // namespace kuvo
