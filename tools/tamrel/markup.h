// Inline markup of the document texts and the signs of the document font.
//
// Inside a text the sign "╬" (byte 0xCE of code page 850) opens a code: r
// back to regular, b bold, u underlined, / superscript, \ subscript, H a
// heading or lead word (bold), S an explanatory line, N a symbol letter
// (italic) and T its index (a subscript until r; the blanks right after T
// are set after the index),
// "{ … }" an inline object (the rules of table rows, and "╬{╬Z}": the rest
// of a table row is one line over the columns). The other codes (_, s, D,
// @) change nothing in the printout.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kuvo::tamrel {

enum class Script { Normal, Super, Sub };

struct Text_Style {
  bool bold = false;
  bool underline = false;
  bool italic = false;
  Script script = Script::Normal;
  bool operator==(const Text_Style&) const = default;
};

// A piece of text in one style (UTF-8, signs already replaced).
// `over_columns`: the piece follows "╬{╬Z}" in a table row, whose text from
// there on is one line across the columns after it (the reason of an
// element that was not proved, in place of its values): set as written,
// with no vertical rule through it.
struct Text_Span {
  std::string text;
  Text_Style style;
  bool over_columns = false;
};

// An inline rule "╬{╬L}" (with the row) or "╬{╬L 0 -1 -1 a b }" (across the
// row at the relative heights a and b, 0 top, 1 bottom).
struct Inline_Rule {
  bool across = false;
  double top = 0.0, bottom = 0.0;
};

struct Marked_Text {
  std::vector<Text_Span> spans;
  std::vector<Inline_Rule> rules;
};

// Replaces every character of a code page 850 text held in UTF-8 by the
// sign the document font shows for it ("╠" σ, "¥" ε, "ë" ‰, "▓" Σ, "î" ⌀,
// "ý" ∞, "ú" Δ, ...), by the character before it where the sign depends on
// it (Host_Font_Symbol_After).
std::string Document_Signs(std::string_view utf8);

// Splits a document text into styled spans; `base` is the style of the
// block (bold for chapter headings).
Marked_Text Parse_Markup(std::string_view utf8, Text_Style base = {});

// The visible text without markup (for bookmarks and page headers).
std::string Plain_Text(std::string_view utf8);

}  // namespace kuvo::tamrel
