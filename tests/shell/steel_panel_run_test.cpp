// The result panel of the example's steel bracing 19 with valid results
// (tab 1 "nach DIN"; under the Eurocodes it shows only why it is not
// proved), on tab 5 "Stahlverbände", as saved (4 m long, 3.2 m high), then
// 1 m and 9 m high (tab 2, the element's material page, "Höhe"). The panel
// is drawn into the frame, so the view area's check (`check-layout`) sees
// only its rectangle; what it draws is looked at in the screenshots: each
// of its 13 value labels (5 utilisations, the largest moment, the two
// extreme shear forces, 5 normal forces) stands whole, its grey frame
// closed and nothing but its text inside, and nothing else touches it: the
// ring of pixels around its frame is the page's background.
//
// Screen points (1280 × 1024): tab 1 "nach DIN" (565, 743); tab 5
// "Stahlverbände" (95, 366); on tab 2 bracing 19 in the plan (1076, 300),
// the sheet's page "Material" (724, 266), its field "Höhe" (363, 546),
// "bestätigen" (994, 248).
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "shell/page_layout_fixture.h"
#include "tests/png_picture.h"

namespace {

using kuvo_test::Page_Click;

using Bild = kuvo_test::Png_Picture;


// The colours of the page and of a value label (Draw_Stahl_Label).
constexpr std::uint32_t kGrund = 0xFFFBF0, kFuellung = 0xFFFFF0, kRahmen = 0x969696, kSchrift = 0x000000;

// The value labels of a screenshot: a grey frame's upper left corner with
// the label's fill inside it. Each one found is described by what is wrong
// with it ("" when it stands whole and alone).
std::vector<std::string> Labels(const Bild& b) {
  std::vector<std::string> out;
  for (int y = 0; y + 1 < b.h; ++y)
    for (int x = 0; x + 1 < b.w; ++x) {
      if (b.At(x, y) != kRahmen || b.At(x + 1, y) != kRahmen || b.At(x, y + 1) != kRahmen ||
          b.At(x + 1, y + 1) != kFuellung)
        continue;
      int x2 = x, y2 = y;
      while (b.At(x2 + 1, y) == kRahmen) ++x2;
      while (b.At(x, y2 + 1) == kRahmen) ++y2;
      std::ostringstream was;
      was << "Label bei (" << x << ", " << y << "):";
      bool heil = y2 - y + 1 == 15;
      for (int i = x; i <= x2; ++i) heil = heil && b.At(i, y2) == kRahmen;
      for (int j = y; j <= y2; ++j) heil = heil && b.At(x2, j) == kRahmen;
      for (int j = y + 1; j < y2; ++j)
        for (int i = x + 1; i < x2; ++i) heil = heil && (b.At(i, j) == kFuellung || b.At(i, j) == kSchrift);
      if (!heil) was << " nicht ganz";
      bool frei = true;
      for (int i = x - 1; i <= x2 + 1; ++i) frei = frei && b.At(i, y - 1) == kGrund && b.At(i, y2 + 1) == kGrund;
      for (int j = y; j <= y2; ++j) frei = frei && b.At(x - 1, j) == kGrund && b.At(x2 + 1, j) == kGrund;
      if (!frei) was << " etwas liegt an ihm";
      out.push_back(heil && frei ? "" : was.str());
    }
  return out;
}

class Steel_Panel_Run : public kuvo_test::Kuvo_Run_Test {};

TEST_F(Steel_Panel_Run, EveryLabelOfTheBracingPanelStandsWholeAndAlone) {
  kuvo_test::Write_Bytes(Work("HAUS1.INP"), example_);
  const std::string stahlverbaende = "tab 5\n" + Page_Click(95, 366);
  std::string script = "tab 1\n" + Page_Click(565, 743) + stahlverbaende + "screenshot din.png\ncheck-layout\n";
  const char* const hoehen[] = {"1.0", "9.0"};
  for (const char* hoehe : hoehen) {
    script += "tab 2\ndblclick 1076 300\n" + Page_Click(724, 266) + Page_Click(363, 546) + "type \"" + hoehe +
              "\"\nkey Enter\n" + Page_Click(994, 248) + stahlverbaende + "screenshot hoehe-" + hoehe +
              ".png\ncheck-layout\n";
  }
  script += "close\nanswer yes\n";
  ASSERT_EQ(Run(script), 0) << transcript_;
  // The page's own items stand whole in each look.
  std::size_t ganz = 0;
  for (std::size_t at = transcript_.find(": 0 Befunde\n"); at != std::string::npos;
       at = transcript_.find(": 0 Befunde\n", at + 1))
    ++ganz;
  EXPECT_EQ(ganz, 3u) << transcript_;
  for (const std::string name : {"din.png", "hoehe-1.0.png", "hoehe-9.0.png"}) {
    const Bild b = kuvo_test::Read_Png(Work(name));
    ASSERT_EQ(b.w, 1280) << name;
    const std::vector<std::string> labels = Labels(b);
    EXPECT_EQ(labels.size(), 13u) << name;
    for (const std::string& l : labels) EXPECT_EQ(l, "") << name;
  }
}

}  // namespace
