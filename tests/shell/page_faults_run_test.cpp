// Small faults of the pages, seen as a user sees them: the example run
// headless, `check-layout` at each page and screenshots read back
// (tests/png_picture.h).
//
// Screen points (1280 × 1024): tab 2 "Deckenplatte" (76, 133) and its
// button "aktuelles Lastschema umbenennen" (92, 132); tab 4 "Lasten" (60,
// 87), the load case "1: Eigengewicht" (300, 85), "bearbeiten" (94, 159);
// the main sheet's "Import/Export" (1100, 17), its "Import ESKO" (904,
// 110); tab 2 "tabellarisch" (27, 107), the row of wall 21 (758, 406), of
// wall 17 (758, 346), the sheet's page "Material" (724, 266); tab 1
// "Erdbebenlasten" (60, 167) and its option "automatisch" (437, 198).
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "shell/page_layout_fixture.h"
#include "tests/png_picture.h"

namespace {

using Page_Faults_Run = kuvo_test::Kuvo_Run_Test;

using kuvo_test::Page_Click;

// The five pages each stand whole. Before, check-layout found on them:
// - "Bezeichnung": Knopf „OK“ (x 227…266, y 232…253) ist nicht gezeichnet
//   (a button without picture that the sheet never drew);
// - "Zusammenstellung der lotrechten Eigengewichtslasten …": Zahlenfeld
//   „individuell“ (x 380…456) ist breiter als sein Rahmen (x 373…437),
//   for the walls and for the columns;
// - the ESKO import: Text „Wenn Sie wissen wollen, … schauen Sie …“ ragt
//   rechts aus der Fläche (shortened to "… im Hilfedokument nac…");
// - wall 21 "Material": Text „= B500A“ (x 509…557) steht 2 px nach der
//   Schrift des Bildes „Beton-Props.bmp“ ("Achsabstand der Bewehrung");
// - the automatic earthquake loads: the four fields' „automatisch“ (x
//   250…326) ran out of their frames (x 243…321).
TEST_F(Page_Faults_Run, ThePagesOfTheFaultsStandWhole) {
  kuvo_test::Write_Bytes(Work("HAUS1.INP"), example_);
  const std::string script = "tab 2\n" + Page_Click(76, 133) + Page_Click(92, 132) + "check-layout\nkey Esc\n" +  //
                             "tab 4\n" + Page_Click(60, 87) + Page_Click(300, 85) + Page_Click(94, 159) +
                             "check-layout\nkey Esc\n" + Page_Click(1100, 17) + Page_Click(904, 110) +
                             "check-layout\nkey Esc\n" +  //
                             "tab 2\n" + Page_Click(60, 67) + Page_Click(27, 107) + Page_Click(758, 406) +
                             Page_Click(724, 266) + "check-layout\nkey Esc\n" +                           //
                             "tab 1\n" + Page_Click(60, 167) + Page_Click(437, 198) + "check-layout\n" +  //
                             "close\nanswer yes\n";
  ASSERT_EQ(Run(script), 0) << transcript_;
  const std::vector<std::string> looks = kuvo_test::Looks_In(transcript_);
  const char* const sheets[] = {
      "LAYOUT Bezeichnung: ",
      "LAYOUT Zusammenstellung der lotrechten Eigengewichtslasten in Lastfall 1: Eigengewicht: ",
      "LAYOUT 7R-ESKO - Import von Wänden und Lastschemata: ", "LAYOUT individuelle Eigenschaften (Objekt 21): ",
      "LAYOUT : "};
  ASSERT_EQ(looks.size(), std::size(sheets)) << transcript_;
  for (std::size_t i = 0; i < looks.size(); ++i) {
    EXPECT_EQ(looks[i].rfind(sheets[i], 0), 0u) << looks[i];
    EXPECT_NE(looks[i].find(": 0 Befunde\n"), std::string::npos) << looks[i];
  }
  EXPECT_EQ(transcript_.find("Text gekürzt"), std::string::npos) << transcript_;
}

// The sheet "Bezeichnung" shows its OK button (the host's green tick in
// the box x 237…262, y 232…255 at the sheet's right) and "OK" takes the
// typed name: the scheme "standard" renamed "Erdgeschoss" is saved so.
TEST_F(Page_Faults_Run, TheSchemeNameSheetShowsItsOkButton) {
  kuvo_test::Write_Bytes(Work("HAUS1.INP"), example_);
  const std::string script = "tab 2\n" + Page_Click(76, 133) + Page_Click(92, 132) + "screenshot name.png\n" +
                             Page_Click(100, 243) +
                             "type \"Erdgeschoss\"\nkey Enter\nclick \"OK\"\nclick \"speichern\"\n"
                             "expect-message \"Der aktuelle Datenzustand wurde gesichert.\"\nclose\nanswer yes\n";
  ASSERT_EQ(Run(script), 0) << transcript_;
  const kuvo_test::Png_Picture shot = kuvo_test::Read_Png(Work("name.png"));
  ASSERT_GT(shot.w, 0);
  int tick = 0;
  for (int y = 232; y <= 255; ++y)
    for (int x = 237; x <= 262; ++x) tick += shot.At(x, y) == 0x008000u ? 1 : 0;
  EXPECT_GE(tick, 20);
  EXPECT_NE(kuvo_test::Read_Bytes(Work("HAUS1.INP")).find("Erdgeschoss"), std::string::npos);
}

// The cross-laminated wall 17 draws its cover layer as the option says:
// the joints between its boards (RGB 170, 128, 75) run upright with
// "Decklagen in Z-Richtung" (as the example has it) and horizontal after
// a click on "Decklagen in X-Richtung" (744, 459). Across the uncut part
// of the elevation (page x 180…320, y 130…230; the page's picture stands
// at the screen point 265, 282), a row crosses the
// upright joints every 22 pixels and a column the horizontal ones every
// 18. Before, the boards were horizontal either way.
TEST_F(Page_Faults_Run, TheCrossLaminatedPictureFollowsTheCoverLayers) {
  kuvo_test::Write_Bytes(Work("HAUS1.INP"), example_);
  const std::string script = "tab 2\n" + Page_Click(27, 107) + Page_Click(758, 346) + Page_Click(724, 266) +
                             "screenshot z.png\n" + Page_Click(744, 459) +
                             "screenshot x.png\nkey Esc\nclose\nanswer yes\n";
  ASSERT_EQ(Run(script), 0) << transcript_;
  // Joint pixels met along a row and along a column of the elevation.
  const auto joints = [](const kuvo_test::Png_Picture& p, bool along_row) {
    int n = 0;
    for (int k = 0; k < 140; ++k) {
      const std::uint32_t c = along_row ? p.At(265 + 180 + k, 282 + 170) : p.At(265 + 250, 282 + 110 + k);
      n += c == 0xAA804Bu ? 1 : 0;
    }
    return n;
  };
  const kuvo_test::Png_Picture z = kuvo_test::Read_Png(Work("z.png"));
  const kuvo_test::Png_Picture x = kuvo_test::Read_Png(Work("x.png"));
  ASSERT_GT(z.w, 0);
  ASSERT_GT(x.w, 0);
  EXPECT_GE(joints(z, true), 5);   // upright joints across a row
  EXPECT_LE(joints(z, false), 1);  // none down a column
  EXPECT_LE(joints(x, true), 1);
  EXPECT_GE(joints(x, false), 5);
}

// The sheet "Freies Material" of the cross-laminated wall 17 ("Freies
// Material" (745, 405), then "Parameter" (800, 432)), empty and after the
// mark "neue Zeile anfügen" (427, 471; then 427, 492 and 513) gave it one
// and three layers: the grid's marks and cells each stand on their row's
// band, the bands leave the column header free. Before, the empty grid's
// mark stood 2 pixels above its band, and with rows every cell below the
// first lay half on the band of the row above and the first band covered
// the header's last line.
TEST_F(Page_Faults_Run, TheLayersOfAFreeBuildUpStandOnTheirBands) {
  kuvo_test::Write_Bytes(Work("HAUS1.INP"), example_);
  const std::string script = "tab 2\n" + Page_Click(27, 107) + Page_Click(758, 346) + Page_Click(724, 266) +
                             Page_Click(745, 405) + Page_Click(800, 432) + "check-layout\n" + Page_Click(427, 471) +
                             "check-layout\n" + Page_Click(427, 492) + Page_Click(427, 513) +
                             "check-layout\nkey Esc\nkey Esc\nclose\nanswer yes\n";
  ASSERT_EQ(Run(script), 0) << transcript_;
  const std::vector<std::string> looks = kuvo_test::Looks_In(transcript_);
  ASSERT_EQ(looks.size(), 3u) << transcript_;
  for (const std::string& look : looks) EXPECT_EQ(look, "LAYOUT Freies Material: 0 Befunde\n");
}

}  // namespace
