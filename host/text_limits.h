// Text fields take as many characters as their record holds, whatever the
// letters. The files keep texts in code page 850, one byte a character; in
// memory they are UTF-8, at most three bytes a character of that code page.
// Records and field buffers are sized for their characters with
// Text_Field_Bytes; the editors (host/editors.cpp, the multi-line text of
// common/widgets/textfield.h) count characters and refuse a text they
// cannot take whole, with a message naming the limit.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace kuvo {

// Bytes of a buffer for `characters` characters and the terminating zero.
constexpr int Text_Field_Bytes(int characters) { return 3 * characters + 1; }

// A typed text as the files keep it: a Greek letter or sign that the fonts
// draw for a byte of code page 850 (α for the byte 0xE0, "Ó") becomes that
// byte's character, as the program's own texts hold it; the rest stays.
std::string Text_Field_Text(const std::string& typed);

// Characters (code points) of a UTF-8 text.
int Text_Characters(const std::string& utf8);

// A text broken at its blanks into lines of at most `width` characters; a
// word longer than a line stands on a line of its own.
std::vector<std::string> Words_In_Lines(const std::string& text, std::size_t width);

// Why a typed text is refused for one of its characters, as the message
// says it: a character that code page 850 has not, or "╬", the document's
// sign of the inline markup (a typed "Zone ╬bNord" would print as
// "Zone Nord"); empty when every character can be kept as typed.
std::string Text_Character_Refusal(const std::string& utf8);

// Why a text of more than `capacity` characters is refused, as the message
// says it ("Der Text ist zu lang: ..."); empty when it is not too long.
std::string Text_Length_Refusal(const std::string& utf8, int capacity);

// Why a text field of `capacity` characters refuses a typed text, as the
// message says it ("Der Text ist zu lang: höchstens 20 Zeichen ..."), or
// for one of its characters (Text_Character_Refusal); empty when it takes it.
std::string Text_Field_Refusal(const std::string& utf8, int capacity);

}  // namespace kuvo
