/*
 * Computes the rectangle a line of text covers on a drawing from a fixed table of character
 * advances, without asking a font. Measure walks the UTF-8 text once and notes, in em, where the
 * ink begins and ends and how far the whole text advances. The box functions scale these by the
 * letter size and place them from the anchor point. A text of blanks or markup alone gives the
 * empty box.
 */
#include "common/qdl/text_ink.h"

#include <cstdint>

namespace kuvo::qdl {

namespace {

// Advances of Liberation Sans in thousandths of an em, from the blank
// (32) to the tilde (126).
// clang-format off
constexpr std::uint16_t kAscii[95] = {
    278, 278, 355, 556, 556, 889, 667, 191, 333, 333, 389, 584, 278, 333, 278, 278,   // ' ' … '/'
    556, 556, 556, 556, 556, 556, 556, 556, 556, 556, 278, 278, 584, 584, 584, 556,   // '0' … '?'
    1015, 667, 667, 722, 722, 667, 611, 778, 722, 278, 500, 667, 556, 833, 722, 778,  // '@' … 'O'
    667, 778, 722, 667, 611, 722, 667, 944, 667, 667, 611, 278, 278, 278, 469, 556,   // 'P' … '_'
    333, 556, 556, 500, 556, 556, 278, 556, 556, 222, 222, 500, 222, 833, 556, 556,   // '`' … 'o'
    556, 556, 333, 500, 278, 556, 500, 722, 500, 500, 500, 334, 260, 334, 584,        // 'p' … '~'
};
// clang-format on

// Characters beyond ASCII the drawings write, with their advances.
struct Wide {
  char32_t cp;
  std::uint16_t advance;
};
// The order of entries is free, since Advance_em searches them one by one.
constexpr Wide kOthers[] = {
    {0x00A0, 278}, {0x00B0, 400}, {0x00B1, 549}, {0x00B2, 333}, {0x00B3, 333}, {0x00B5, 576}, {0x00B7, 333},
    {0x00BD, 834}, {0x00C4, 667}, {0x00D6, 778}, {0x00D7, 584}, {0x00DC, 722}, {0x00DF, 611}, {0x00E0, 556},
    {0x00E4, 556}, {0x00E8, 556}, {0x00E9, 556}, {0x00F6, 556}, {0x00FC, 556}, {0x0394, 668}, {0x03A3, 618},
    {0x03B1, 578}, {0x03B3, 500}, {0x03B5, 446}, {0x03C3, 617}, {0x03C8, 712},
};

// The next code point of a UTF-8 text from `pos` on; a broken sequence
// counts as its first byte.
char32_t Next(const std::string& s, std::size_t& pos) {
  const auto c = static_cast<unsigned char>(s[pos]);
  int more = 0;
  char32_t cp = c;
  if (c >= 0xF0) {
    more = 3;
    cp = c & 0x07;
  } else if (c >= 0xE0) {
    more = 2;
    cp = c & 0x0F;
  } else if (c >= 0xC0) {
    more = 1;
    cp = c & 0x1F;
  }
  // Too few bytes left for the sequence: one byte is taken, so the caller's loop still moves on.
  if (pos + static_cast<std::size_t>(more) >= s.size()) {
    ++pos;
    return c;
  }
  for (int k = 1; k <= more; ++k) {
    const auto n = static_cast<unsigned char>(s[pos + static_cast<std::size_t>(k)]);
    if ((n & 0xC0) != 0x80) {
      ++pos;
      return c;
    }
    // For "²" (C2 B2) the lead byte leaves 2, and (2 << 6) | 0x32 gives 0xB2.
    cp = (cp << 6) | (n & 0x3F);
  }
  pos += 1 + static_cast<std::size_t>(more);
  return cp;
}

double Advance_em(char32_t cp) {
  // 'A' is 65, so entry 33 gives 667, that is 0.667 em.
  if (cp >= 32 && cp <= 126) return kAscii[cp - 32] / 1000.0;
  for (const Wide& w : kOthers)
    if (w.cp == cp) return w.advance / 1000.0;
  return 1.0;
}

constexpr char32_t kMarkupSign = 0x256C;  // "╬"

// The advances where the first word begins, where the last one ends and of
// the whole text, in em.
struct Extent {
  double first = 0, last = 0, whole = 0;
  // Stays false when no visible character was met; first and last then say nothing.
  bool inked = false;
};

Extent Measure(const std::string& text) {
  Extent e;
  std::size_t pos = 0;
  bool skip_code = false;
  int object = 0;  // within "╬{ … }"
  while (pos < text.size()) {
    const char32_t cp = Next(text, pos);
    if (skip_code) {
      skip_code = false;
      // Markup is tested before the closing brace, so a nested "╬{" needs its own "}", while a
      // plain "{" inside an object is not counted.
      if (cp == '{') ++object;
      continue;
    }
    if (cp == kMarkupSign) {
      skip_code = true;
      continue;
    }
    if (object > 0) {
      if (cp == '}') --object;
      continue;
    }
    const double a = Advance_em(cp);
    // " A " gives first 0.278, last 0.945 and whole 1.223: the trailing blank moves whole but not
    // last.
    if (cp != ' ' && cp != 0x00A0) {
      if (!e.inked) e.first = e.whole;
      e.inked = true;
      e.last = e.whole + a;
    }
    e.whole += a;
  }
  return e;
}

}  // namespace

double Drawing_Text_Size_cm(int size_code) {
  double points = 7.0;
  switch (size_code) {
    case 2: points = 5.0; break;
    case 3: points = 6.0; break;
    case 5: points = 8.0; break;
    case 7: points = 7.5; break;
    default: break;
  }
  // Points to centimetres at 72 points an inch: 7 pt are about 0.247 cm.
  return points * 2.54 / 72.0;
}

double Drawing_Text_Advance_em(const std::string& text) { return Measure(text).whole; }

Text_Ink_Box Drawing_Text_Ink(double x, double y, const std::string& text, int size_code, Text_Anchor anchor) {
  const double size = Drawing_Text_Size_cm(size_code);
  const Extent e = Measure(text);
  Text_Ink_Box b;
  if (!e.inked) return b;
  double start = x;
  // The whole advance counts here, so a trailing blank keeps the ink short of x.
  if (anchor == Text_Anchor::End) start = x - e.whole * size;
  if (anchor == Text_Anchor::Centre) start = x - e.whole * size / 2.0;
  b.x0 = start + e.first * size;
  b.x1 = start + e.last * size;
  b.y0 = y - 0.72 * size;
  b.y1 = y + 0.2 * size;
  return b;
}

Text_Ink_Box Drawing_Text_Ink_Upright(double x, double y, const std::string& text, int size_code) {
  const double size = Drawing_Text_Size_cm(size_code);
  const Extent e = Measure(text);
  Text_Ink_Box b;
  if (!e.inked) return b;
  // The text is turned by a quarter: letter height extends to the left, and the line advances
  // towards smaller y, so the end of the last word gives the upper edge y0.
  b.x0 = x - 0.72 * size;
  b.x1 = x + 0.2 * size;
  b.y0 = y - e.last * size;
  b.y1 = y - e.first * size;
  return b;
}

}  // namespace kuvo::qdl
