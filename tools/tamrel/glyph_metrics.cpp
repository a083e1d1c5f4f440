/*
 * Measures text by summing advances that are kept per scaled font and character. Text_Advance
 * walks the characters and asks Of for each; Of goes to Cairo through Look_Up only for a character
 * its font's table lacks. Whatever the tables cannot answer makes Text_Advance drop its partial
 * sum and have Cairo measure the whole text.
 */
#include "tools/tamrel/glyph_metrics.h"

#include "common/cp850.h"

namespace kuvo::tamrel {

// The reference answered holds until the tables are cleared, which a later call with a new font
// can do.
const Glyph_Metrics::Glyph& Glyph_Metrics::Of(cairo_scaled_font_t* font, char32_t cp) {
  if (font != last_font_) {
    auto it = tables_.find(font);
    if (it == tables_.end()) {
      if (tables_.size() >= kMaxFonts) Clear();
      it = tables_.emplace(cairo_scaled_font_reference(font), Table{}).first;
    }
    last_font_ = font;
    // The map keeps its elements in place when it grows, so this pointer stays good until Clear.
    last_table_ = &it->second;
  }
  Table& t = *last_table_;
  if (cp < 128) {
    Glyph& g = t.ascii[cp];
    // Marks the lookup as done, not as successful: a character Cairo could not map is kept too and
    // not asked for again.
    if (!t.ascii_known[cp]) {
      g = Look_Up(font, cp);
      t.ascii_known[cp] = true;
    }
    return g;
  }
  const auto it = t.others.find(cp);
  if (it != t.others.end()) return it->second;
  return t.others.emplace(cp, Look_Up(font, cp)).first->second;
}

// The glyph as Cairo maps a text of this one character, and its advance as
// Cairo measures that glyph set at the origin (0 + advance - 0 is the
// advance itself).
Glyph_Metrics::Glyph Glyph_Metrics::Look_Up(cairo_scaled_font_t* font, char32_t cp) {
  Glyph g;
  std::string utf8;
  Utf8_Append(utf8, cp);
  cairo_glyph_t* glyphs = nullptr;
  int n = 0;
  if (cairo_scaled_font_text_to_glyphs(font, 0, 0, utf8.data(), int(utf8.size()), &glyphs, &n,
                                       nullptr, nullptr, nullptr) == CAIRO_STATUS_SUCCESS &&
      n == 1) {
    cairo_text_extents_t e;
    cairo_scaled_font_glyph_extents(font, glyphs, 1, &e);
    g.index = glyphs[0].index;
    g.advance = e.x_advance;
    g.known = cairo_scaled_font_status(font) == CAIRO_STATUS_SUCCESS;
    constexpr double kClearInk = 1e-3;  // user units: far above Cairo's fixed point
    // A blank has an advance but no ink, so it is known and not inked.
    g.inked = e.width > kClearInk && e.height > kClearInk;
  }
  cairo_glyph_free(glyphs);
  return g;
}

void Glyph_Metrics::Clear() {
  // Gives back the reference taken when the font's table was made.
  for (auto& [font, table] : tables_) cairo_scaled_font_destroy(font);
  tables_.clear();
  last_font_ = nullptr;
  last_table_ = nullptr;
}

double Text_Advance(cairo_t* cr, Glyph_Metrics& metrics, const std::string& text) {
  auto by_cairo = [&] {
    cairo_text_extents_t e;
    cairo_text_extents(cr, text.c_str(), &e);
    return e.x_advance;
  };
  if (cairo_status(cr) != CAIRO_STATUS_SUCCESS) return 0;
  cairo_scaled_font_t* font = cairo_get_scaled_font(cr);
  if (cairo_scaled_font_status(font) != CAIRO_STATUS_SUCCESS) return by_cairo();
  double x0 = 0, y0 = 0;
  cairo_get_current_point(cr, &x0, &y0);
  double x = x0;
  bool any = false;
  std::size_t pos = 0;
  while (pos < text.size() && text[pos] != '\0') {
    const char32_t cp = Utf8_Next(text, pos);
    // A genuine U+FFFD in the text takes this way as well.
    if (cp == 0xFFFD) return by_cairo();  // or not UTF-8
    const Glyph_Metrics::Glyph& g = metrics.Of(font, cp);
    if (!g.known) return by_cairo();
    x += g.advance;
    any = true;
  }
  return any ? x - x0 : 0.0;
}

}  // namespace kuvo::tamrel
