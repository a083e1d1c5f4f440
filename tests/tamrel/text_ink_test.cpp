// The program places the labels of its drawings by the room their texts
// take as the print tool sets them (common/qdl/text_ink.h): its table of
// advances must be Cairo's for Liberation Sans, the face the print tool
// sets the drawings in, character by character, and a text as wide as the
// sum of its characters.
#include "common/qdl/text_ink.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using kuvo::qdl::Drawing_Text_Advance_em;

// Cairo's advance of the text in Liberation Sans at 1000 units the em.
double Cairo_Advance_em(cairo_t* cr, const std::string& text) {
  cairo_text_extents_t e;
  cairo_text_extents(cr, text.c_str(), &e);
  return e.x_advance / 1000.0;
}

TEST(Text_Ink, AdvancesAreThoseOfThePrintToolsFace) {
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_A8, 4, 4);
  cairo_t* cr = cairo_create(s);
  cairo_select_font_face(cr, "Liberation Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, 1000.0);
  std::vector<std::string> signs;
  for (char c = ' '; c <= '~'; ++c) signs.emplace_back(1, c);
  for (const char* u : {"°", "±", "²", "³", "µ", "·", "½", "Ä", "Ö", "×", "Ü", "ß", "à",
                        "ä", "è", "é", "ö", "ü", "Δ", "Σ", "α", "γ", "ε", "σ", "ψ"})
    signs.emplace_back(u);
  for (const std::string& c : signs) EXPECT_NEAR(Drawing_Text_Advance_em(c), Cairo_Advance_em(cr, c), 0.0015) << c;
  // The texts of the plans and of the wind load cases' plan.
  for (const char* t : {"Außenhaut des Gebäudemodells", " LF 12 ", "72.66 kN", "M = 126.91 kNm", "   (87.86 kNm)",
                        "alle Maße in m", "0.82", "1017"})
    EXPECT_NEAR(Drawing_Text_Advance_em(t), Cairo_Advance_em(cr, t), 0.005) << t;
  cairo_destroy(cr);
  cairo_surface_destroy(s);
}

// The ink: from the first letter to the end of the last, 0.72 of the size
// above the base line and 0.2 below; 6 pt ("7 3") is 0.2117 cm.
TEST(Text_Ink, InkOfATextAtItsPoint) {
  const double size = 6.0 * 2.54 / 72.0;
  const kuvo::qdl::Text_Ink_Box b = kuvo::qdl::Drawing_Text_Ink(1.0, 2.0, " LF 3 ", 3);
  const double blank = 0.278 * size, text = (0.556 + 0.611 + 0.278 + 0.556) * size;
  EXPECT_NEAR(b.x0, 1.0 + blank, 1e-9);
  EXPECT_NEAR(b.x1, 1.0 + blank + text, 1e-9);
  EXPECT_NEAR(b.y0, 2.0 - 0.72 * size, 1e-9);
  EXPECT_NEAR(b.y1, 2.0 + 0.2 * size, 1e-9);
  // Centred ("9 … 210"), ending at its point ("9 … 68"), upright (0x100).
  const kuvo::qdl::Text_Ink_Box c = kuvo::qdl::Drawing_Text_Ink(5.0, 2.0, "10", 3, kuvo::qdl::Text_Anchor::Centre);
  EXPECT_NEAR(c.x0, 5.0 - 0.556 * size, 1e-9);
  EXPECT_NEAR(c.x1, 5.0 + 0.556 * size, 1e-9);
  const kuvo::qdl::Text_Ink_Box e = kuvo::qdl::Drawing_Text_Ink(5.0, 2.0, "10", 3, kuvo::qdl::Text_Anchor::End);
  EXPECT_NEAR(e.x1, 5.0, 1e-9);
  const kuvo::qdl::Text_Ink_Box u = kuvo::qdl::Drawing_Text_Ink_Upright(5.0, 2.0, "10", 3);
  EXPECT_NEAR(u.y0, 2.0 - 2 * 0.556 * size, 1e-9);
  EXPECT_NEAR(u.y1, 2.0, 1e-9);
  EXPECT_NEAR(u.x0, 5.0 - 0.72 * size, 1e-9);
  // Markup takes no room; a text of blanks has no ink.
  EXPECT_NEAR(Drawing_Text_Advance_em("╬bA╬r"), Drawing_Text_Advance_em("A"), 1e-12);
  EXPECT_TRUE(kuvo::qdl::Drawing_Text_Ink(0, 0, "   ", 3).Empty());
}

}  // namespace
