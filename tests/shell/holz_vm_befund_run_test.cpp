// The example's timber frame wall 15 given a fastener spacing its sheet
// refuses, the way a user does it, headless: the page "Nachweis" of wall
// 15, the back's button "Verbindungsmittel", a_v = 50 mm, OK, "bestätigen",
// then tab 5 and "Ende" (which writes the document).
//
// Screen points (1280 × 1024): wall 15 double click (470, 801), page
// "Nachweis" (828, 266), the back's button (330, 505), the sheet's field
// a_v (306, 556), OK "click 8", "bestätigen" (994, 248).
#include <gtest/gtest.h>

#include <string>

#include "common/cp850.h"
#include "tests/page_input_fixture.h"

namespace {

using kuvo_test::Click_At;
using kuvo_test::Page_Run;
using kuvo_test::Type_Into;

class HolzVMBefundRunTest : public kuvo_test::Page_Input_Test {};

// Wall 15: OSB/3 15 mm on both sides (the front like the back), studs C24
// 8/12 cm, nails 2.8 × 65 mm in one row, under the Eurocodes. The sheet asks
// a1 = 20·d = 56 mm of the sheathing's nails along the edge; a_v = 50 mm is
// refused ("Mindestabstand a1 unterschritten"). The wall's checks took a1
// of the tables (0.85·15·2.8 = 35.7 mm for the OSB) and the document printed
// wall 15 proved at 48 %. Now each of its tables and the summary's row name
// the finding, without values, and the summary marks the wall "??".
TEST_F(HolzVMBefundRunTest, TheSheetsFindingIsTheDocumentsReason) {
  const std::string events = "tab 2\ndblclick 470 801\n" + Click_At(828, 266) + Click_At(330, 505) +
                             Type_Into(306, 556, "50") + "click 8\n" + Click_At(994, 248);
  const Page_Run run = Run_Example(events);
  ASSERT_EQ(run.exit_code, 0) << run.transcript;
  const std::string doc = kuvo::Cp850_To_Utf8(run.document);
  const std::string befund = "Verbindungsmittel hinten und vorne: Mindestabstand a1 unterschritten";
  const std::size_t von = doc.find("13.1. Holztafeln\n");
  ASSERT_NE(von, std::string::npos);
  const std::string kapitel = doc.substr(von, doc.find("13.2. ", von) - von);
  const std::string zeile = "\n   15 ╬{╬Z}nicht nachgewiesen: " + befund + "\n";
  int zeilen = 0;
  for (std::size_t at = kapitel.find(zeile); at != std::string::npos; at = kapitel.find(zeile, at + 1)) ++zeilen;
  // Diaphragm, sill, chord, studs, deformation, support forces.
  EXPECT_EQ(zeilen, 6) << kapitel;
  EXPECT_EQ(kapitel.find("\n   15 "), kapitel.find(zeile)) << "a row of wall 15 with values: " << kapitel;
  EXPECT_EQ(kapitel.find("erfüllt"), std::string::npos) << kapitel;
  const std::size_t nr = doc.find("2  0 16 « 15»");
  ASSERT_NE(nr, std::string::npos);
  const std::string streifen = doc.substr(nr, doc.find("2  0 16 «", nr + 1) - nr);
  EXPECT_NE(streifen.find("«  ??»"), std::string::npos) << streifen;
  EXPECT_EQ(streifen.find("48%"), std::string::npos) << streifen;
  EXPECT_NE(streifen.find("«nicht nachgewiesen: " + befund + "»"), std::string::npos) << streifen;
}

}  // namespace
