// A text edited in place with a caret (host/text_edit.cpp): the one
// implementation of typing, deleting, moving the caret by characters and to
// the ends, selecting and the clipboard, which the one-line fields of the
// sheets and the view areas (host/editors.cpp) and the multi-line text of
// the view areas (common/widgets/textfield.h) share. The multi-line text
// adds the movements by lines and pages on top.
//
// The text is UTF-8 in a buffer of the caller; the caret and the selection
// are byte offsets that always stand on character boundaries. A text that
// ends with a line feed (the multi-line text's closing one) keeps it: it
// cannot be deleted, and the caret stands on it last. Typing or pasting that
// would make the text longer than its capacity in characters, or bring in a
// character the files cannot keep, is refused whole (Text_Field_Refusal,
// host/text_limits.h), and `refusal` says why.
#pragma once

#include <string>

namespace kuvo {

struct Text_Edit {
  char* text = nullptr;  // the caller's buffer, zero-terminated
  int length = 0;        // bytes of the text
  int capacity = 0;      // the most characters the text may hold
  int cursor = 0;        // the caret (insertion point)
  int selection_start = 0, selection_end = 0;  // equal: nothing selected
  std::string refusal;   // why the last typing or paste was refused
};

// The boundary of the character after (before) the one at `pos`; `limit`
// is the end of the text.
int Text_Edit_Next(const char* text, int pos, int limit);
int Text_Edit_Prev(const char* text, int pos);
// Where the caret stands last: before a closing line feed, else at the end.
int Text_Edit_Last(const Text_Edit& ed);
bool Text_Edit_Has_Selection(const Text_Edit& ed);
void Text_Edit_Clear_Selection(Text_Edit& ed);

// Puts the bytes in place of the selection at the caret (a symbol the fonts
// draw for a code page byte as that byte's character, Text_Field_Text) when
// the text then stays within the capacity and the files can keep every
// character; otherwise nothing changes, `refusal` says why and the answer
// is false.
bool Text_Edit_Insert(Text_Edit& ed, const char* bytes, int n);
// A key code that is a character (a Unicode code point; 256 to 511 are the
// cursor and function keys).
bool Is_Text_Character_Key(int key);
bool Text_Edit_Insert_Key(Text_Edit& ed, int key);
void Text_Edit_Delete_Selection(Text_Edit& ed);
// Backspace: the selection, else the character before the caret.
void Text_Edit_Backspace(Text_Edit& ed);
// Delete: the selection, else the character at the caret (never a closing
// line feed).
void Text_Edit_Delete(Text_Edit& ed);
// The whole text selected (without a closing line feed), the caret at its
// end.
void Text_Edit_Select_All(Text_Edit& ed);
std::string Text_Edit_Selected(const Text_Edit& ed);
void Text_Edit_Copy(const Text_Edit& ed);
void Text_Edit_Cut(Text_Edit& ed);
// The clipboard's text (a carriage return becomes a line feed), whole or
// not at all (Text_Edit_Insert).
void Text_Edit_Paste(Text_Edit& ed);
// One character to the left (direction < 0) or to the right; the
// selection goes.
void Text_Edit_Move_Char(Text_Edit& ed, int direction);
void Text_Edit_Home(Text_Edit& ed);
void Text_Edit_End(Text_Edit& ed);

// What a key did to the text.
enum class Text_Edit_Result { Not_Taken, Moved, Changed };

// The keys the one-line fields and the multi-line text treat alike: Ctrl+C
// (3) copies, Ctrl+V (22) pastes, Ctrl+X (24) cuts, Ctrl+A (1) selects all,
// Left (331) and Right (333) move by a character, Ctrl+Home (375) and
// Ctrl+End (373) to the ends of the text, Delete (339) and Backspace (8)
// delete, a character is inserted. Any other key is not taken.
Text_Edit_Result Text_Edit_Key(Text_Edit& ed, int key);

}  // namespace kuvo
