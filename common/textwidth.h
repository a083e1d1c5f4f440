// Widths of texts in the raster fonts of the screen (pixels): used by the
// pages that centre or wrap texts and by the document's user comment, which
// breaks its lines as the screen shows them.
#pragma once

namespace kuvo {

// Width in pixels of a text in the current raster font (0 for null).
int Get_Text_Width(const char* text);
// The same in the given raster font; the current font is restored.
int Get_Font_Text_Width(const char* text, int font);

}  // namespace kuvo
