// The raster fonts inside host/ (host/fonts.cpp); the program chooses its
// fonts and draws texts through host/velkwin.h.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace kuvo::host {

// The character (code point) of a UTF-8 text at s[i]; i moves past it. A
// byte that begins no well-formed sequence is U+FFFD and one byte long.
char32_t Next_Code_Point(const std::string& s, std::size_t& i);

int Current_Font();
// Width of a text in the current font (its characters times the cell width).
int Text_Width(const std::string& utf8);
// Whether the letters of a text in the font (up to its last one that is
// not a blank) reach beyond `room` pixels from where it starts; its last
// cell may end in blank pixels, a third of a cell. A text drawn into an
// area is shortened where they do (Draw_Text).
bool Ink_Wider_Than(const std::string& utf8, int font, int room);
// Draws a text in the current font, shortened to the viewport it begins in
// (see pxText_).
void Draw_Text(int x, int baseline, const std::string& utf8, std::uint32_t rgb);
// The tool tip of a shortened text: shown (and written to the transcript as
// "TOOLTIP <text>") while the mouse stands on the text, taken away when it
// leaves; called with every mouse position.
void Short_Text_Tip(int mouse_x, int mouse_y);
// Font 0x1000 current, no tip, no shortened texts (tests).
void Reset_Fonts();

}  // namespace kuvo::host
