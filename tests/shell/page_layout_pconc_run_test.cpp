// The pages of the concrete and masonry walls and columns of the example
// (walls 12, 13, 21, piers 14 and 22) held to the look at the waiting sheet
// (`check-layout`): their "Material" and "Nachweis" pages, and the rows the
// "Nachweis" pages open when the user switches them on.
//
// Screen points (1280 × 1024) besides those of page_layout_fixture.h: the
// view area of the sheet's pages begins at (264, 281), so an item at
// content (x, y) is clicked at (264 + x, 281 + y). Wall 21, "Nachweis":
// "Kriechen und Schwinden" (282, 331), then "┌(ý,t   ) berechnen"
// (615, 352). Column 22, "Nachweis": "Kriechen und Schwinden" (282, 326).
// Wall 12, "Nachweis": "Wandscheibe unter Windbelastung" (270, 761), then
// the option "Elastische Tragfähigkeitsnachweise" (281, 307).
#include <gtest/gtest.h>

#include <string>

#include "shell/page_layout_fixture.h"

namespace {

using kuvo_test::Page_Click;
using Page_Layout_Run = kuvo_test::Page_Layout_Run;

bool Whole(const std::string& look) { return look.find(": 0 Befunde\n") != std::string::npos; }

// Every look of a run's transcript ("LAYOUT …: n Befunde" and its fault
// lines) found no fault; answers the number of looks. `was` names the run
// in a failure.
std::size_t Expect_Every_Look_Whole(const std::string& transcript, const std::string& was) {
  std::size_t looks = 0;
  for (std::size_t at = transcript.find("LAYOUT "); at != std::string::npos; at = transcript.find("LAYOUT ", at + 1)) {
    ++looks;
    const std::size_t end = transcript.find('\n', at);
    EXPECT_NE(transcript.substr(at, end - at).find(": 0 Befunde"), std::string::npos)
        << was << transcript.substr(at, transcript.find("\nLAYOUT", end) - at);
  }
  return looks;
}

// Every page of the concrete and masonry elements stands whole, and no text
// of theirs is shortened to fit its area.
TEST_F(Page_Layout_Run, ConcreteAndMasonryPagesStandWhole) {
  Look_At_Every_Page();
  for (const char* row : {"12", "13", "14", "21", "22"})
    for (const char* page : {"Material", "Nachweis"}) {
      const std::string name = std::string(row) + " " + page;
      EXPECT_TRUE(Whole(Look(name))) << name << ":\n" << Look(name);
    }
  EXPECT_FALSE(Shown("Text gekürzt")) << transcript_;
}

// The rows that the check boxes of the "Nachweis" pages open: creep and
// shrinkage with the input panel of the creep coefficient (wall 21), creep
// with the buckling rows (column 22), the wind note and the elastic proofs
// of a masonry wall (wall 12).
TEST_F(Page_Layout_Run, OpenedRowsStandWhole) {
  kuvo_test::Write_Bytes(Work("HAUS1.INP"), example_);
  const std::string nachweis = Page_Click(827, 266);
  const std::string script = "tab 2\n" + Page_Click(27, 107) +
                             // Wall 21: creep on, then its coefficient computed.
                             Page_Click(758, 406) + nachweis + Page_Click(282, 331) + "check-layout\n" +
                             Page_Click(615, 352) + "check-layout\nkey Esc\n" +
                             // Column 22: creep on.
                             Page_Click(758, 526) + nachweis + Page_Click(282, 326) + "check-layout\nkey Esc\n" +
                             // Wall 12: wind on, then the elastic proofs.
                             Page_Click(758, 286) + nachweis + Page_Click(270, 761) + "check-layout\n" +
                             Page_Click(281, 307) + "check-layout\nkey Esc\nclose\nanswer yes\n";
  ASSERT_EQ(Run(script), 0) << transcript_;
  EXPECT_EQ(Expect_Every_Look_Whole(transcript_, ""), 5u) << transcript_;
  EXPECT_FALSE(Shown("Text gekürzt")) << transcript_;
}

// The masonry options pages of the other host applications: wall 12 and
// pier 14 under 873 and 785 as the example holds them, and wall 12 under 960
// with every check that opens rows switched on (partial-area compression,
// bending tension, basement wall, minimum load; the check boxes at (313,
// 572), (313, 549), (313, 503), (313, 480), taken from the lowest up). The
// fields stand 420 pixels before the boxes' end, so the longest descriptions
// ("Ausmitte der Platte (senkr. z. Wandlängsachse)", "Höhe der Anschüttung
// …") stand inside the area; the buckling length's ". h_w" stands after its
// field and before its description; "f_vk0" has its index right after the
// "f" and before "nicht ansetzen"; the two check boxes of "Berechnung" stand
// on its row, and the restraint fields in the blanks after "oben" and
// "unten". Before, each of these lay on another item or ran out of the area.
TEST_F(Page_Layout_Run, MasonryOptionsPagesOfOtherApplicationsStandWhole) {
  kuvo_test::Write_Bytes(Work("HAUS1.INP"), example_);
  const std::string nachweis = Page_Click(827, 266);
  const std::string wand = "tab 2\n" + Page_Click(27, 107) + Page_Click(758, 286) + nachweis;
  const std::string pfeiler = Page_Click(758, 466) + nachweis;
  const struct {
    const char* anwendung;
    std::string script;
    std::size_t looks;
  } faelle[] = {
      {"873", wand + "check-layout\nkey Esc\n" + pfeiler + "check-layout\nkey Esc\n", 2},
      {"785", wand + "check-layout\nkey Esc\n" + pfeiler + "check-layout\nkey Esc\n", 2},
      {"960",
       wand + Page_Click(313, 572) + Page_Click(313, 549) + Page_Click(313, 503) + Page_Click(313, 480) +
           "check-layout\nkey Esc\n",
       1},
  };
  for (const auto& f : faelle) {
    ASSERT_EQ(Run(f.script + "close\nanswer yes\n", {{"JZT_APPLICATION", f.anwendung}}), 0) << transcript_;
    EXPECT_EQ(Expect_Every_Look_Whole(transcript_, std::string(f.anwendung) + ": "), f.looks)
        << f.anwendung << transcript_;
    EXPECT_FALSE(Shown("Text gekürzt")) << f.anwendung << transcript_;
  }
}

}  // namespace
