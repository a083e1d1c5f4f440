// The pages of the timber walls and columns of the example and the fastener
// sheet "Verbindungsmittel", held to the look at the waiting sheet
// (`check-layout`): each item whole inside its area, none over another, no
// rule through an item, none half on a band or picture.
//
// Screen points (1280 × 1024; tests/shell/page_layout_fixture.h for the
// table and the sheet's pages): the rows of wall 15 (12th), 17 (13th), 18
// (14th); on the check page of wall 15 the back's button
// "Verbindungsmittel" (330, 505); on the material page of wall 18 the
// button (795, 470). On the fastener sheet the kinds at x 271:
// "Nagel" 284, "Klammer" 302, "Holzschraube" 321, "SPAX Senkkopf
// Teilgewinde" 340, "SPAX Tellerkopf Teilgewinde" 358, "SPAX Senkkopf
// Vollgewinde" 376, "ASSY-plus VG Zylinderkopf" 395, "ASSY-plus VG
// Senkfrästaschenkopf" 413, "Sondernagel" 432; cancel "click 9". The
// pages in states the example does not show are held to the same look in
// tests/walltypes/timber_page_layout_test.cpp.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "shell/page_layout_fixture.h"

namespace {

using kuvo_test::Looks_In;
using kuvo_test::Page_Click;
using Page_Layout_Run = kuvo_test::Page_Layout_Run;

std::string Row(int i) { return Page_Click(758, 106 + 20 * (i - 1)); }
const std::string kTable = "tab 2\n" + Page_Click(27, 107);
const std::string kMaterial = Page_Click(724, 266);
const std::string kNachweis = Page_Click(827, 266);

// The timber frame wall 15, the timber column 16 and the solid timber walls
// 17 (cross-laminated) and 18 (nail-laminated) as the example has them.
// Before, 15 "Material" had 36 faults (marks cut at the left edge, rules
// through "Nadelholz", the "/" of "b/h" under the depth field, ...), 15
// "Nachweis" 13, 17 and 18 "Material" 9 and 6 (the picture over "Wandtyp",
// lists half on it), their "Nachweis" one each (the "/" of "zul u = h /"
// under its field).
TEST_F(Page_Layout_Run, TimberPagesStandWhole) {
  Look_At_Every_Page();
  for (const char* row : {"15", "16", "17", "18"})
    for (const char* page : {"Material", "Nachweis"}) {
      const std::string name = std::string(row) + " " + page;
      const std::string look = Look(name);
      EXPECT_NE(look.find(": 0 Befunde\n"), std::string::npos) << name << ":\n" << look;
    }
}

// The fastener sheet of the frame wall 15 (from its check page) and of the
// nail-laminated wall 18 (from its material page), once for every kind,
// cancelled each time. Before, every look had 11 to 26 faults: the longest
// kind and "Vereinfachter Nachweis nach NAD" into the column "Dimension",
// the third list of diameters against the column "Optionen", the column
// bodies over the head of the result strip, the strip's picture 1 pixel
// below the page, the arrow of the rows' list under "- reihig", the field
// of l_ef over its label's index, the notes of the strip over "a4,t".
TEST_F(Page_Layout_Run, FastenerSheetStandsWholeForEveryKind) {
  kuvo_test::Write_Bytes(Work("HAUS1.INP"), example_);
  const int kinds[] = {284, 302, 321, 340, 358, 376, 395, 413, 432};
  const std::string open[2] = {kTable + Row(12) + kNachweis + Page_Click(330, 505),
                               kTable + Row(14) + kMaterial + Page_Click(795, 470)};
  std::string script;
  for (const std::string& o : open)
    for (int y : kinds) script += o + Page_Click(271, y) + "check-layout\nclick 9\nkey Esc\ntab 1\n";
  script += "close\nanswer yes\n";
  ASSERT_EQ(Run(script), 0) << transcript_;
  const std::vector<std::string> looks = Looks_In(transcript_);
  ASSERT_EQ(looks.size(), 18u) << transcript_;
  for (std::size_t k = 0; k < looks.size(); ++k) {
    EXPECT_NE(looks[k].find("LAYOUT Verbindungsmittel: 0 Befunde"), std::string::npos)
        << (k < 9 ? "Wand 15" : "Wand 18") << ", Art " << k % 9 << ":\n" << looks[k];
  }
}

}  // namespace
