// The print tool measures texts from its own table of glyph advances and
// sends a table's lines in one face to Cairo as one text operation. Both
// must leave the PDF's bytes as they were: every width the same number to
// the last bit as cairo_text_extents gives, and one operation written into
// the page as the operations it replaces.
#include <gtest/gtest.h>

#include <cairo-pdf.h>
#include <cairo.h>

#include <cstring>
#include <string>
#include <vector>

#include "tools/tamrel/glyph_metrics.h"

namespace kuvo::tamrel {
namespace {

constexpr double kPointsPerCm = 72.0 / 2.54;

cairo_status_t Discard(void*, const unsigned char*, unsigned int) { return CAIRO_STATUS_SUCCESS; }

cairo_status_t Append(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

double Cairo_Width(cairo_t* cr, const std::string& text) {
  cairo_text_extents_t e;
  cairo_text_extents(cr, text.c_str(), &e);
  return e.x_advance;
}

// A drawing state of the layout: face, size, a narrowing of the face, and
// where the current point stands (none, set by a move, or left behind by a
// text shown before).
struct State {
  const char* family;
  bool bold;
  double size_pt;
  double squeeze;
  int point;  // 0 none, 1 moved to an odd place, 2 after a text shown there
};

void Apply(cairo_t* cr, const State& s) {
  cairo_new_path(cr);
  cairo_select_font_face(cr, s.family, CAIRO_FONT_SLANT_NORMAL,
                         s.bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, s.size_pt * 2.54 / 72.0);
  if (s.squeeze < 1) {
    cairo_matrix_t m;
    cairo_get_font_matrix(cr, &m);
    cairo_matrix_scale(&m, s.squeeze, 1.0);
    cairo_set_font_matrix(cr, &m);
  }
  if (s.point >= 1) cairo_move_to(cr, 7.123456789, 13.987654321);
  if (s.point == 2) cairo_show_text(cr, "Wand 17: σ = 1.23");
}

TEST(GlyphMetrics, EveryWidthIsCairosToTheLastBit) {
  cairo_surface_t* surface = cairo_pdf_surface_create_for_stream(Discard, nullptr, 595, 842);
  cairo_t* cr = cairo_create(surface);
  cairo_scale(cr, kPointsPerCm, kPointsPerCm);
  const std::vector<State> states = {
      {"Liberation Sans", false, 9.0, 1.0, 0},   {"Liberation Sans", true, 11.0, 1.0, 1},
      {"Liberation Sans", false, 6.3, 1.0, 2},   {"DejaVu Sans Mono", false, 8.5, 1.0, 0},
      {"DejaVu Sans Mono", false, 7.77, 0.83, 2}, {"DejaVu Sans", false, 5.0, 1.0, 1},
  };
  // Plain words, German and Greek letters, signs of the documents, a text
  // with a zero byte (measured up to it), and an empty text.
  const std::vector<std::string> texts = {
      "Wand",
      "R  Gesamt = 274.74 kN",
      "Höhe OK Fundament - Gelände h_F",
      "σ ε ‰ Σ Δ ∞ ⌀ ⊥ γcE = 1.50",
      std::string("vor\0nach", 8),
      "",
  };
  Glyph_Metrics metrics;
  for (const State& s : states) {
    for (const std::string& text : texts) {
      Apply(cr, s);
      const double cairo = Cairo_Width(cr, text);
      Apply(cr, s);
      const double ours = Text_Advance(cr, metrics, text);
      EXPECT_EQ(std::memcmp(&cairo, &ours, sizeof cairo), 0)
          << s.family << " " << s.size_pt << " pt, point " << s.point << ", \"" << text
          << "\": Cairo " << cairo << ", table " << ours;
    }
  }
  EXPECT_EQ(cairo_status(cr), CAIRO_STATUS_SUCCESS);
  cairo_destroy(cr);
  cairo_surface_destroy(surface);
}

TEST(GlyphMetrics, BytesThatAreNoUtf8GoToCairo) {
  // Cairo refuses them, measures nothing and sets its error; so does the
  // table's measure.
  double widths[2];
  for (int i = 0; i < 2; ++i) {
    cairo_surface_t* surface = cairo_pdf_surface_create_for_stream(Discard, nullptr, 595, 842);
    cairo_t* cr = cairo_create(surface);
    cairo_select_font_face(cr, "Liberation Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    Glyph_Metrics metrics;
    widths[i] = i == 0 ? Cairo_Width(cr, "ab\xC3(") : Text_Advance(cr, metrics, "ab\xC3(");
    EXPECT_EQ(cairo_status(cr), CAIRO_STATUS_INVALID_STRING);
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
  }
  EXPECT_EQ(widths[0], widths[1]);
}

// The PDF of two table lines in one face, drawn by `draw`, with a fixed
// date so that two PDFs compare byte for byte.
template <class Draw>
std::string Pdf_Of(Draw draw) {
  std::string pdf;
  cairo_surface_t* surface = cairo_pdf_surface_create_for_stream(Append, &pdf, 595, 842);
  cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_CREATE_DATE, "2024-01-01T00:00:00");
  cairo_t* cr = cairo_create(surface);
  cairo_scale(cr, kPointsPerCm, kPointsPerCm);
  cairo_select_font_face(cr, "DejaVu Sans Mono", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, 8.5 * 2.54 / 72.0);
  cairo_set_source_rgb(cr, 0, 0, 0);
  draw(cr);
  cairo_show_page(cr);
  cairo_destroy(cr);
  cairo_surface_finish(surface);
  cairo_surface_destroy(surface);
  return pdf;
}

struct Line_Glyphs {
  std::string utf8;
  std::vector<cairo_glyph_t> glyphs;
  std::vector<cairo_text_cluster_t> clusters;
};

Line_Glyphs Place(cairo_t* cr, const std::string& text, double x, double y) {
  Line_Glyphs l;
  cairo_glyph_t* glyphs = nullptr;
  cairo_text_cluster_t* clusters = nullptr;
  int n = 0, c = 0;
  cairo_text_cluster_flags_t flags;
  cairo_scaled_font_text_to_glyphs(cairo_get_scaled_font(cr), x, y, text.data(), int(text.size()),
                                   &glyphs, &n, &clusters, &c, &flags);
  l.utf8 = text;
  l.glyphs.assign(glyphs, glyphs + n);
  l.clusters.assign(clusters, clusters + c);
  cairo_glyph_free(glyphs);
  cairo_text_cluster_free(clusters);
  return l;
}

void Show(cairo_t* cr, const Line_Glyphs& l) {
  cairo_show_text_glyphs(cr, l.utf8.data(), int(l.utf8.size()), l.glyphs.data(),
                         int(l.glyphs.size()), l.clusters.data(), int(l.clusters.size()),
                         cairo_text_cluster_flags_t(0));
}

TEST(GlyphMetrics, OneTextOperationWritesThePageOfTheLinesItJoins) {
  const std::vector<std::string> lines = {"  1  Wand  24.0  kN/m²", "  2  Stütze σ 1.5",
                                          "Σ    274.74"};
  auto lines_of = [&](cairo_t* cr) {
    std::vector<Line_Glyphs> out;
    for (std::size_t i = 0; i < lines.size(); ++i)
      out.push_back(Place(cr, lines[i], 2.0 + 0.3 * double(i), 3.0 + 0.38 * double(i)));
    return out;
  };
  const std::string apart = Pdf_Of([&](cairo_t* cr) {
    for (const Line_Glyphs& l : lines_of(cr)) Show(cr, l);
  });
  const std::string joined = Pdf_Of([&](cairo_t* cr) {
    Line_Glyphs all;
    for (const Line_Glyphs& l : lines_of(cr)) {
      all.utf8 += l.utf8;
      all.glyphs.insert(all.glyphs.end(), l.glyphs.begin(), l.glyphs.end());
      all.clusters.insert(all.clusters.end(), l.clusters.begin(), l.clusters.end());
    }
    Show(cr, all);
  });
  ASSERT_FALSE(apart.empty());
  EXPECT_TRUE(apart == joined) << "the page written differs (" << apart.size() << " and "
                               << joined.size() << " bytes)";
}

}  // namespace
}  // namespace kuvo::tamrel
