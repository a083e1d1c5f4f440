// Text widths as Cairo measures them, without Cairo laying the text out
// into glyphs each time: the glyph index and advance of each character are
// looked up in Cairo once per scaled font and kept here, and a width is
// summed from them with Cairo's own arithmetic, so that every width and
// glyph position is the same number to the last bit as Cairo's.
#pragma once

#include <cairo.h>

#include <cstddef>
#include <string>
#include <unordered_map>

namespace kuvo::tamrel {

class Glyph_Metrics {
 public:
  struct Glyph {
    unsigned long index = 0;
    double advance = 0;  // in user space, as Cairo adds it up
    bool known = false;  // false: Cairo could not map the character
    bool inked = false;  // its ink is clearly wider and taller than nothing
  };

  Glyph_Metrics() = default;
  Glyph_Metrics(const Glyph_Metrics&) = delete;
  Glyph_Metrics& operator=(const Glyph_Metrics&) = delete;
  ~Glyph_Metrics() { Clear(); }

  // The glyph of the character in the scaled font. The table holds a
  // reference to each font it knows, so that a font's address names that
  // font as long as its glyphs are kept.
  const Glyph& Of(cairo_scaled_font_t* font, char32_t cp);

 private:
  // The tables are dropped all together when this many fonts are held (the
  // print tool sizes a table's font to the table's width, so a long
  // document uses many).
  static constexpr std::size_t kMaxFonts = 256;

  struct Table {
    Glyph ascii[128];
    bool ascii_known[128] = {};
    std::unordered_map<char32_t, Glyph> others;
  };

  static Glyph Look_Up(cairo_scaled_font_t* font, char32_t cp);
  void Clear();

  std::unordered_map<cairo_scaled_font_t*, Table> tables_;
  cairo_scaled_font_t* last_font_ = nullptr;
  Table* last_table_ = nullptr;
};

// The x_advance cairo_text_extents gives for the text (up to a zero byte)
// in the current face of cr. Cairo sets the glyphs from the current point
// (0, 0 without one), adds their advances one by one, and takes the start
// off the end, so that the last bit depends on where the point stands; so
// does this sum. A text Cairo would refuse (not UTF-8), a character it
// cannot map, and a font in error go to cairo_text_extents itself.
double Text_Advance(cairo_t* cr, Glyph_Metrics& metrics, const std::string& text);

}  // namespace kuvo::tamrel
