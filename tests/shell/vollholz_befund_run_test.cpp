// The example's wall 17 made a nail-laminated wall the way a user does it,
// headless: the material page of wall 17, "Brettstapelholz", lamellae of
// 42 mm, the fastener sheet, the nail 6.0 mm chosen and "Mindestdicke t
// nach Gleichung (8.18)" ticked, OK, "bestätigen", then tab 5 and "Ende"
// (which writes the document).
//
// Screen points (1280 × 1024): wall 17 double click (407, 350), page
// "Material" (725, 266), "Lamellendicke" (863, 411), the fastener button
// (796, 470), "bestätigen" (994, 248).
#include <gtest/gtest.h>

#include <string>

#include "common/cp850.h"
#include "tests/page_input_fixture.h"

namespace {

using kuvo_test::Click_At;
using kuvo_test::Page_Run;
using kuvo_test::Type_Into;

class VollholzBefundRunTest : public kuvo_test::Page_Input_Test {};

// Wall 17: 120 mm thick, the catalogue's nail 6 × 180 chosen on the sheet
// (the wall stores the nail 2.8 × 65), not pre-drilled, a_v 50 mm, two
// rows; C24 lamellae 42 mm.
//   (8.18): t ≥ max(7·6, (13·6 − 30)·350/400) = max(42, 42) = 42 mm: kept.
//   With (8.18) the edge distances become a4 = 10·6 = 60 mm; the two rows
//   need 60 + 5·6 + 60 = 150 mm > 120 mm: "Horizontale Rippe/Lamelle zu
//   schmal", as the sheet and the material page say.
// The document does not print the shear flow of wall 17 as checked (before:
// F -0.25, R_d 1.3835 kN, u 0.004): its row and the summary's row name the
// finding, the summary marks the wall "??". The other checks of the wall
// keep their values.
TEST_F(VollholzBefundRunTest, TheSheetsFindingIsTheDocumentsReason) {
  const std::string events = "tab 2\ndblclick 407 350\n" + Click_At(725, 266) + "click \"Brettstapelholz\"\n" +
                             Type_Into(863, 411, "42") + Click_At(796, 470) + "click \"6.0 mm\"\n" +
                             "click \"Mindestdicke t nach Gleichung (8.18)\"\nclick \"OK\"\n" + Click_At(994, 248);
  const Page_Run run = Run_Example(events);
  ASSERT_EQ(run.exit_code, 0) << run.transcript;
  const std::string doc = kuvo::Cp850_To_Utf8(run.document);
  const std::string befund = "Horizontale Rippe/Lamelle zu schmal";
  const std::size_t von = doc.find(" Brettstapelholzwand Schubfluss (Verbindungsmittel)\n");
  ASSERT_NE(von, std::string::npos);
  const std::string tabelle = doc.substr(von, doc.find("#END_OF_TEXT", von) - von);
  EXPECT_NE(tabelle.find("\n   17 ╬{╬Z}nicht nachgewiesen: " + befund + "\n"), std::string::npos) << tabelle;
  EXPECT_EQ(tabelle.find("1.3835"), std::string::npos) << tabelle;
  // The deformation of the wall does not need the fastener.
  EXPECT_NE(doc.find("\n   17   -0.25  -0.100  66.000   11000     0.0    27.5   0.001\n"), std::string::npos);
  const std::size_t nr = doc.find("2  0 16 « 17»");
  ASSERT_NE(nr, std::string::npos);
  const std::string streifen = doc.substr(nr, doc.find("2  0 16 «", nr + 1) - nr);
  EXPECT_NE(streifen.find("«  ??»"), std::string::npos) << streifen;
  EXPECT_NE(streifen.find("«nicht nachgewiesen: " + befund + "»"), std::string::npos) << streifen;
}

}  // namespace
