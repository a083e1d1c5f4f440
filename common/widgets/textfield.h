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

namespace kuvo {

constexpr int kMultiLineFont = 0x1003;
constexpr int kMultiLineLineHeight = 14;

struct MultiLine_Editor {
  int line_slots = 50;   // capacity of the line table (grows by 4x)
  int line_count = 0;    // entries after the last layout
  int caret_x = 0, caret_y = 0;  // caret x 0: no caret drawn
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // screen rectangle while editing
  int font = kMultiLineFont;
  int fill_colour = 0;
  int text_colour = 0;
  int capacity = 0;      // largest text length in characters
  int length = 0;        // current text length in bytes
  int visible_lines = 0; // (field height - 22) / 14
  int first_line = 0;    // first visible line
  std::vector<int> line_table;  // start offset of every laid-out line
  int cursor = 0;        // insertion point (byte offset)
  char* text = nullptr;  // the caller's buffer
  int selection_start = 0, selection_end = 0;  // equal: nothing selected
  View_Area_Item* item = nullptr;
  std::string refusal;   // why the last typing or paste was refused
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

// Puts the bytes in place of the selection at the cursor (a symbol the
// fonts draw for a code page byte as that byte's character, Text_Field_Text)
// when the text then stays within the capacity and the files can keep every
// character; otherwise nothing changes, `refusal` says why and the answer
// is false.
bool MultiLine_Insert(MultiLine_Editor& ed, const char* bytes, int n);
bool MultiLine_Insert_Key(MultiLine_Editor& ed, int key);
void MultiLine_Backspace(MultiLine_Editor& ed);
void MultiLine_Delete(MultiLine_Editor& ed);
void MultiLine_Delete_Selection(MultiLine_Editor& ed);
void MultiLine_Select_All(MultiLine_Editor& ed);
std::string MultiLine_Selected_Text(const MultiLine_Editor& ed);
void MultiLine_Copy(MultiLine_Editor& ed);
void MultiLine_Cut(MultiLine_Editor& ed);
// The clipboard's text (a carriage return becomes a line feed), whole or
// not at all (MultiLine_Insert).
void MultiLine_Paste(MultiLine_Editor& ed);
void MultiLine_Move_Char(MultiLine_Editor& ed, int direction);
void MultiLine_Move_Lines(MultiLine_Editor& ed, int lines, int wrap_width,
                          Text_Measure measure);
void MultiLine_Line_Home(MultiLine_Editor& ed);
void MultiLine_Line_End(MultiLine_Editor& ed);
void MultiLine_Text_Home(MultiLine_Editor& ed);
void MultiLine_Text_End(MultiLine_Editor& ed);
// Keeps the cursor's line inside the visible lines; answers true when the
// first line changed.
bool MultiLine_Keep_Cursor_Visible(MultiLine_Editor& ed);

// Applies one key code of the host (Ctrl+c 3, Ctrl+v 22, Ctrl+x 24, Ctrl+a 1,
// arrows, Home/End, Page up/down, Enter, Delete, Backspace, characters).
// Answers true when the text changed.
bool MultiLine_Key(MultiLine_Editor& ed, int key, int wrap_width,
                   Text_Measure measure);

}  // namespace kuvo
