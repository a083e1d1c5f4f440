// Multi-line text field of the view areas: a word-wrapped text of several
// lines inside a rectangle, edited in place (typing, deleting, cursor keys,
// selection, clipboard, wheel scrolling, special characters).
//
// The text lives in a buffer of the caller with a fixed capacity in
// characters (Text_Field_Bytes(capacity) bytes, host/text_limits.h); it always
// ends with a line feed, which cannot be deleted. Typing or pasting that
// would make the text longer than the capacity, or bring in a character the
// files cannot keep, is refused whole and the editor says why. Texts are
// UTF-8 in memory: the cursor and the selection always stand on character
// boundaries.
#pragma once

#include <string>
#include <vector>

#include "common/widgets/viewarea.h"
#include "host/text_edit.h"

namespace kuvo {

constexpr int kMultiLineFont = 0x1003;
constexpr int kMultiLineLineHeight = 14;

// The editing state of the text (text, length, capacity, cursor, selection,
// refusal) is the one the one-line fields edit with (host/text_edit.h); the
// multi-line text adds its lines and what is shown of them.
struct MultiLine_Editor : Text_Edit {
  int line_slots = 50;   // capacity of the line table (grows by 4x)
  int line_count = 0;    // entries after the last layout
  int caret_x = 0, caret_y = 0;  // caret x 0: no caret drawn
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // screen rectangle while editing
  int font = kMultiLineFont;
  int fill_colour = 0;
  int text_colour = 0;
  int visible_lines = 0; // (field height - 22) / 14
  int first_line = 0;    // first visible line
  std::vector<int> line_table;  // start offset of every laid-out line
  View_Area_Item* item = nullptr;
};

// A buffer of Text_Field_Bytes(capacity) bytes, all zero, holding the first
// capacity characters of the text or, without a text, a single line feed.
// The caller frees it with delete[].
char* Create_Text_Buffer(const char* text, int capacity);

// The buffer of a one-line text field of `capacity` characters (Add_Text_
// Field_to_Area, Add_Text_to_PS_): room for Text_Field_Bytes(capacity)
// bytes, or for the whole text when it is longer (a text read from a file
// keeps every character until the user types another), holding the text
// filled with blanks to the capacity, so that the field shows its room.
std::vector<char> Text_Field_Buffer(const std::string& text, int capacity);

void Edit_MultiLine_Text(View_Area_Item* item, int dx, int dy);
void Draw_MultiLine_Text(View_Area_Item* item, int dx, int dy);
void Layout_MultiLine_Text(View_Area_Item* item, int x1, int y1, int x2, int y2);

// ---- Text operations of the editor (no drawing) --------------------------

// Measures a piece of text in pixels (the editor uses the raster font).
using Text_Measure = int (*)(const char* text, int length);

// Length in bytes of the line starting at `start` when wrapped at `width`
// pixels; 0 at the end of the text. A closing line feed belongs to the line.
int MultiLine_Break(const char* text, int start, int width, Text_Measure measure);

// Fills the line table from the start of the text; answers the line count.
int MultiLine_Lines(MultiLine_Editor& ed, int wrap_width, Text_Measure measure);

// Index of the line that holds the cursor.
int MultiLine_Cursor_Line(const MultiLine_Editor& ed);

// The last cursor position of a line, where End, a press beyond the line's
// end and the line movements stop: before the line feed that ends the line,
// before the last character of a wrapped line, behind the last character of
// the text's last line when the text has no closing line feed.
int MultiLine_Line_Last(const MultiLine_Editor& ed, int line);

// Typing, deleting, moving by characters, selecting and the clipboard are
// those of host/text_edit.h (Text_Edit_Insert, Text_Edit_Key, ...).
void MultiLine_Move_Lines(MultiLine_Editor& ed, int lines, int wrap_width,
                          Text_Measure measure);
void MultiLine_Line_Home(MultiLine_Editor& ed);
void MultiLine_Line_End(MultiLine_Editor& ed);
// Keeps the cursor's line inside the visible lines; answers true when the
// first line changed.
bool MultiLine_Keep_Cursor_Visible(MultiLine_Editor& ed);

// Applies one key code of the host: Up, Down, Page up and Page down by lines,
// Home and End to the ends of the cursor's line, Enter a line feed, the rest
// as the one-line fields take it (Text_Edit_Key: clipboard, Ctrl+A, Left,
// Right, Ctrl+Home, Ctrl+End, Delete, Backspace, characters). Answers true
// when the text changed.
bool MultiLine_Key(MultiLine_Editor& ed, int key, int wrap_width,
                   Text_Measure measure);

}  // namespace kuvo
