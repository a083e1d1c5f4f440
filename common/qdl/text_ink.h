// The room a text of a drawing block takes on paper as the print tool sets
// it: Liberation Sans in the size of its record "7 n" (2 in 5 pt, 3 in 6 pt,
// 5 in 8 pt, 7 in 7.5 pt, others in 7 pt), each character as wide as its
// advance in that font, the ink of a word reaching 0.72 of the size above
// the base line and 0.2 below it (the box the print tool grounds a text on).
// Blanks before the first and after the last word take room along the line
// but no ink. Markup ("╬" and its code) takes none.
#pragma once

#include <string>

namespace kuvo::qdl {

// The size in centimetres of the letters of size code n.
double Drawing_Text_Size_cm(int size_code);

// The advance of the text (UTF-8) in em, blanks and all; a character the
// table does not know counts a whole em.
double Drawing_Text_Advance_em(const std::string& text);

// The ink box of a text; y runs downwards.
struct Text_Ink_Box {
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool Empty() const { return !(x0 < x1); }
};

// How the text stands at its point: its line beginning there (records 2,
// 66 and 9 with the low digit 0), ending there (9 with 4) or centred on it
// (9 with 2).
enum class Text_Anchor { Start, End, Centre };

// The ink of `text` of size code n on the base line through (x, y).
Text_Ink_Box Drawing_Text_Ink(double x, double y, const std::string& text, int size_code,
                              Text_Anchor anchor = Text_Anchor::Start);

// The same for a text running upwards from (x, y) (the record 9 with the
// flag 0x100): its base line is the vertical through x, its letters stand
// left of it.
Text_Ink_Box Drawing_Text_Ink_Upright(double x, double y, const std::string& text, int size_code);

}  // namespace kuvo::qdl
