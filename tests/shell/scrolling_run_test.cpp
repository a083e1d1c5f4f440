// The example building run headless, scrolled as a user scrolls: the print
// options by their slider, the main sheet's graphic area by the wheel and
// the keys (the cards of tab 5, the zoomed plan of tab 2), each thumb drawn
// where its content stands.
//
// Places on the 1280 × 1024 screen: the options sheet (500 × 760) is
// centred, its list x 400…845, y 208…881, its slider x 846…862. The main
// graphic area shows x 181…1249, y 47…994; its horizontal slider is
// x 181…1249, y 995…1011, its vertical one x 1250…1266.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "document/printprops.h"
#include "tests/png_picture.h"
#include "tests/shell/kuvo_run_fixture.h"

namespace {

using kuvo_test::Png_Picture;
using kuvo_test::Read_Png;

class ScrollingRunTest : public kuvo_test::Kuvo_Run_Test {
 protected:
  void SetUp() override {
    Kuvo_Run_Test::SetUp();
    kuvo_test::Write_Bytes(Work("HAUS1.INP"), example_);
  }
  Png_Picture Screen(const std::string& name) const { return Read_Png(Work(name)); }
  // Whether two screenshots agree in a rectangle (edges included).
  static bool Same(const Png_Picture& a, const Png_Picture& b, int x1, int y1, int x2, int y2) {
    for (int y = y1; y <= y2; ++y)
      for (int x = x1; x <= x2; ++x)
        if (a.At(x, y) != b.At(x, y)) return false;
    return true;
  }
};

constexpr std::uint32_t kThumb = 0xD4D0C8;  // the sheet colour
constexpr std::uint32_t kTrack = 0xE6E6E6;

// The slider of the print options sheet pressed on its thumb and dragged to
// the end of its track: "Zusammenfassung" comes into sight, is switched off,
// and the saved project holds the switch off (the example's others as they
// were).
TEST_F(ScrollingRunTest, DragOnTheOptionsSliderReachesZusammenfassung) {
  ASSERT_EQ(Run("click \"drucken\"\n"
                "click \"optionale Einstellungen\"\n"
                "mouse 854 300 move\n"
                "mouse 854 230 down\n"
                "mouse 854 600 move\n"
                "mouse 854 880 move\n"
                "mouse 854 880 up\n"
                "screenshot gezogen.png\n"
                "click \"Zusammenfassung\"\n"
                "key Enter\n"
                "key Esc\n"
                "click \"speichern\"\n"
                "expect-message \"gesichert\"\n"
                "click \"Ende\"\n"),
            0)
      << transcript_;
  // The thumb at the end of the track.
  const Png_Picture p = Screen("gezogen.png");
  EXPECT_EQ(p.At(854, 878), kThumb);
  EXPECT_EQ(p.At(854, 212), kTrack);
  kuvo::Reset_PrintProps();
  FILE* f = std::fopen(Work("HAUS1.INP").c_str(), "r");
  ASSERT_NE(f, nullptr);
  kuvo::Read_PrintProps(f);
  std::fclose(f);
  EXPECT_EQ(kuvo::Get_Print_Switch(77), 0);
  EXPECT_EQ(kuvo::Get_Print_Switch(78), 1);
  EXPECT_EQ(kuvo::Get_Print_Switch(76), 2);
  EXPECT_EQ(kuvo::Get_Print_Switch(89), 1);
}

// Tab 5, "Tragfähigkeit": the cards of the walls stand side by side, wider
// than the area, which scrolls only sideways. The wheel over the area, End
// and Home move the cards and the horizontal thumb; the wheel back and Home
// show the first cards again as they were.
TEST_F(ScrollingRunTest, TheCardsOfTabFiveScrollByWheelAndKeys) {
  ASSERT_EQ(Run("tab 5\n"
                "click \"Tragfähigkeit\"\n"
                "mouse 700 500 move\n"
                "screenshot a.png\n"
                "wheel -3\n"
                "screenshot b.png\n"
                "wheel 3\n"
                "screenshot c.png\n"
                "key End\n"
                "screenshot d.png\n"
                "key Home\n"
                "screenshot e.png\n"
                "click \"Ende\"\n"),
            0)
      << transcript_;
  const Png_Picture a = Screen("a.png"), b = Screen("b.png"), c = Screen("c.png"), d = Screen("d.png"),
                    e = Screen("e.png");
  EXPECT_FALSE(Same(a, b, 181, 47, 1249, 994));
  EXPECT_TRUE(Same(a, c, 181, 47, 1266, 1011));
  EXPECT_FALSE(Same(a, d, 181, 47, 1249, 994));
  EXPECT_TRUE(Same(a, e, 181, 47, 1266, 1011));
  // The thumb at the left end, then at the right end of the track.
  EXPECT_EQ(a.At(186, 1003), kThumb);
  EXPECT_EQ(a.At(1244, 1003), kTrack);
  EXPECT_EQ(d.At(186, 1003), kTrack);
  EXPECT_EQ(d.At(1244, 1003), kThumb);
}

// Tab 2: the plan zoomed in ("Ansicht vergrößern", a rectangle dragged)
// is larger than the area; PgDn and the wheel over it move it, PgUp and the
// wheel back show it as it was.
TEST_F(ScrollingRunTest, TheZoomedPlanScrollsByKeysAndWheel) {
  ASSERT_EQ(Run("tab 2\n"
                "click \"Ansicht vergrößern\"\n"
                "mouse 500 400 down\n"
                "mouse 800 600 move\n"
                "mouse 800 600 up\n"
                "mouse 700 500 move\n"
                "screenshot p0.png\n"
                "key PgDn\n"
                "screenshot p1.png\n"
                "key PgUp\n"
                "screenshot p2.png\n"
                "wheel -2\n"
                "screenshot p3.png\n"
                "wheel 2\n"
                "screenshot p4.png\n"
                "click \"Ende\"\n"),
            0)
      << transcript_;
  const Png_Picture p0 = Screen("p0.png"), p1 = Screen("p1.png"), p2 = Screen("p2.png"),
                    p3 = Screen("p3.png"), p4 = Screen("p4.png");
  // The plan below the ruler, left of the vertical slider.
  EXPECT_FALSE(Same(p0, p1, 200, 160, 1240, 990));
  EXPECT_TRUE(Same(p0, p2, 200, 160, 1240, 990));
  EXPECT_FALSE(Same(p0, p3, 200, 160, 1240, 990));
  EXPECT_TRUE(Same(p0, p4, 200, 160, 1240, 990));
}

// Tab 2 zoomed, scrolled down a page: the y ruler's number at a mark near
// the plan's foot ran past the ruler onto the corner below it (x 182…186,
// y 995…999, the left end of the horizontal slider), where nothing drew
// over it again, and its lower half stayed there through every later
// scroll. The ruler's numbers are clipped to the ruler: the corner looks
// after each scroll as it did before the first.
// The zoom rectangle's foot at 604 brings, after PgDn, a metre mark of the
// y ruler to y 992 (its number down to 1000); the mouse moved over the
// plan after each scroll draws the ruler again (with its cursor).
TEST_F(ScrollingRunTest, NoRulerNumberIsLeftOnTheCornerBelowTheRuler) {
  ASSERT_EQ(Run("tab 2\n"
                "click \"Ansicht vergrößern\"\n"
                "mouse 500 400 down\n"
                "mouse 800 604 move\n"
                "mouse 800 604 up\n"
                "mouse 700 500 move\n"
                "screenshot r0.png\n"
                "key PgDn\n"
                "mouse 701 500 move\n"
                "screenshot r1.png\n"
                "wheel -1\n"
                "mouse 700 501 move\n"
                "screenshot r2.png\n"
                "key PgDn\n"
                "mouse 701 501 move\n"
                "screenshot r3.png\n"
                "key PgUp\n"
                "mouse 700 500 move\n"
                "screenshot r4.png\n"
                "click \"Ende\"\n"),
            0)
      << transcript_;
  const Png_Picture r0 = Screen("r0.png");
  for (const char* name : {"r1.png", "r2.png", "r3.png", "r4.png"}) {
    SCOPED_TRACE(name);
    const Png_Picture r = Screen(name);
    // The plan moved: the scroll took place.
    EXPECT_FALSE(Same(r0, r, 200, 160, 1240, 990));
    for (int y = 995; y <= 999; ++y)
      for (int x = 182; x <= 186; ++x) EXPECT_EQ(r.At(x, y), r0.At(x, y)) << "x " << x << ", y " << y;
  }
}

}  // namespace
