#include "tools/tamrel/markup.h"

#include <cstdlib>

#include "common/cp850.h"
#include "host/font_symbols.h"
#include "host/velkwin.h"

namespace kuvo::tamrel {

std::string Document_Signs(std::string_view utf8) {
  std::string out;
  std::size_t pos = 0;
  char32_t previous = 0;
  while (pos < utf8.size()) {
    const char32_t cp = Utf8_Next(utf8, pos);
    Utf8_Append(out, Host_Font_Symbol_After(previous, cp));
    previous = cp;
  }
  return out;
}

namespace {

constexpr char32_t kMarkupSign = 0x256C;  // ╬ 0xCE

// The object "╬{╬Z}" (the ╬ before Z already removed): the rest of the
// row is one line over the columns.
bool Is_Row_Text_Object(const std::string& body) {
  const std::size_t a = body.find_first_not_of(' ');
  const std::size_t b = body.find_last_not_of(' ');
  return a != std::string::npos && a == b && body[a] == 'Z';
}

// "L 0 -1 -1 a b" or "L" inside "╬{ … }" (the ╬ before L already removed).
void Parse_Inline_Object(const std::string& body, Marked_Text& out) {
  std::size_t i = 0;
  while (i < body.size() && body[i] == ' ') ++i;
  if (i >= body.size() || body[i] != 'L') return;  // numbered marks print nothing
  Inline_Rule rule;
  const char* p = body.c_str() + i + 1;
  double v[5];
  int n = 0;
  for (; n < 5; ++n) {
    char* end = nullptr;
    v[n] = std::strtod(p, &end);
    if (end == p) break;
    p = end;
  }
  if (n == 5) {
    rule.across = true;
    rule.top = v[3];
    rule.bottom = v[4];
  }
  out.rules.push_back(rule);
}

}  // namespace

Marked_Text Parse_Markup(std::string_view utf8, Text_Style base) {
  Marked_Text out;
  Text_Style style = base;
  std::string current;
  // The blanks that follow T: the writers keep the index's place in the
  // character grid with them; the index is set right after its letter and
  // the blanks after the index.
  bool index_open = false;
  std::string held_blanks;
  bool over_columns = false;  // after "╬{╬Z}"
  auto flush = [&] {
    if (index_open) {
      current += held_blanks;
      held_blanks.clear();
      index_open = false;
    }
    if (current.empty()) return;
    if (!out.spans.empty() && out.spans.back().style == style && out.spans.back().over_columns == over_columns)
      out.spans.back().text += current;
    else
      out.spans.push_back(Text_Span{current, style, over_columns});
    current.clear();
  };
  std::size_t pos = 0;
  char32_t previous = 0;  // the last character of the text (markup codes left out)
  while (pos < utf8.size()) {
    const char32_t cp = Utf8_Next(utf8, pos);
    if (cp != kMarkupSign) {
      if (index_open && current.empty() && cp == U' ') {
        held_blanks += ' ';
        previous = cp;
        continue;
      }
      Utf8_Append(current, Host_Font_Symbol_After(previous, cp));
      previous = cp;
      continue;
    }
    if (pos >= utf8.size()) break;  // a sign at the very end shows nothing
    const char32_t code = Utf8_Next(utf8, pos);
    if (code == U'{') {
      // Inline object up to the closing brace; the markup signs inside it
      // are part of the object.
      const std::size_t close = utf8.find('}', pos);
      std::string body(utf8.substr(pos, close == std::string_view::npos ? utf8.size() - pos
                                                                         : close - pos));
      pos = close == std::string_view::npos ? utf8.size() : close + 1;
      std::string plain;
      std::size_t q = 0;
      while (q < body.size()) {
        const char32_t c = Utf8_Next(body, q);
        if (c != kMarkupSign) Utf8_Append(plain, c);
      }
      if (Is_Row_Text_Object(plain)) {
        // The text before it keeps its columns; the rest of the row,
        // whatever its styles, is one line over the columns.
        flush();
        over_columns = true;
        continue;
      }
      Parse_Inline_Object(plain, out);
      continue;
    }
    flush();
    switch (code) {
      case U'r': style = base; break;
      case U'b': style.bold = true; break;
      case U'u': style.underline = true; break;
      case U'/': style.script = Script::Super; break;
      case U'\\': style.script = Script::Sub; break;
      case U'H': style.bold = true; break;
      case U'N': style.italic = true; break;  // the symbol letter
      case U'T':  // its index, until r
        style.italic = base.italic;
        style.script = Script::Sub;
        index_open = true;
        break;
      default: break;  // _, s, S, D, @: no change in the printout
    }
  }
  flush();
  return out;
}

std::string Plain_Text(std::string_view utf8) {
  std::string out;
  for (const Text_Span& s : Parse_Markup(utf8).spans) out += s.text;
  // Trim the blanks at both ends.
  const std::size_t a = out.find_first_not_of(' ');
  if (a == std::string::npos) return "";
  const std::size_t b = out.find_last_not_of(' ');
  return out.substr(a, b - a + 1);
}

}  // namespace kuvo::tamrel
