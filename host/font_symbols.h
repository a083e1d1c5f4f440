// The engineering symbols of the host's fonts. The screen fonts and the
// printed document draw some bytes of code page 850 as Greek letters and
// engineering signs; the program's texts hold the code page character (as
// UTF-8) and every place that shows a text — the raster fonts of the screen,
// the print tool and its document viewer — looks the symbol up here.
#pragma once

#include <span>

namespace kuvo {

struct Font_Symbol {
  unsigned char byte;   // the code page 850 byte the writers put into the text
  char32_t symbol;      // what the fonts draw for it
  const char* use;      // where the writers use it (for the reader of the table)
  char32_t after = 0;   // the symbol only after this character (0: always)
};

// Every byte that a writer of the program uses as a symbol, in byte order.
// Bytes that stand for themselves (², ³, °) are listed as well, so that the
// table names every sign of the document's formulas and units.
std::span<const Font_Symbol> Font_Symbols();

// The symbol for the character cp that follows the character `previous`
// (the characters as the program's texts hold them, 0 at the start of a
// text). The byte 0xFA is the superscript three after "m" (the units
// "kN/m·", "kg/m·" of the writers) and the product dot elsewhere (the
// formulas of the picture folder).
char32_t Host_Font_Symbol_After(char32_t previous, char32_t cp);

}  // namespace kuvo
