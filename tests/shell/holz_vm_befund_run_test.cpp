// The example's timber frame wall 15 given a fastener spacing its sheet
// refuses, the way a user does it, headless: the page "Nachweis" of wall
// 15, the back's button "Verbindungsmittel", a_v = 50 mm, OK, "bestätigen",
// then tab 5 and "Ende" (which writes the document).
//
// Screen points (1280 × 1024): wall 15 double click (470, 801), page
// "Nachweis" (828, 266), the back's button (330, 505), the sheet's field
// a_v (306, 556), OK "click 8", "bestätigen" (994, 248).
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "common/cp850.h"
#include "host/text_limits.h"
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
// the finding with its rule and values (20·2.8 = 56 mm; it named neither, so
// that 50 mm against EN 1995-1-1 Table 8.2's 11.9–35.7 mm could not be
// followed), and the summary marks the wall "??".
TEST_F(HolzVMBefundRunTest, TheSheetsFindingIsTheDocumentsReason) {
  const std::string events = "tab 2\ndblclick 470 801\n" + Click_At(828, 266) + Click_At(330, 505) +
                             Type_Into(306, 556, "50") + "click 8\n" + Click_At(994, 248);
  const Page_Run run = Run_Example(events);
  ASSERT_EQ(run.exit_code, 0) << run.transcript;
  const std::string doc = kuvo::Cp850_To_Utf8(run.document);
  const std::string befund =
      "Verbindungsmittel hinten und vorne: Mindestabstand a1 unterschritten: a_v = 50 mm < a1 = 20 d = 56 mm";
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
  // The reason in the summary's column at x 665: a line as long as the
  // page holds (the print tool cut the 117 characters at about 105, "reicht
  // über den Rand der Seite"), the rest in strips of their own below.
  std::string grund;
  int zeilen_grund = 0;
  const std::string kopf = " 2  665 16 «";
  for (std::size_t at = streifen.find(kopf); at != std::string::npos; at = streifen.find(kopf, at + 1)) {
    const std::size_t von_text = at + kopf.size();
    const std::string zeile = streifen.substr(von_text, streifen.find("»\n", von_text) - von_text);
    EXPECT_LE(kuvo::Text_Characters(zeile), 90) << zeile;
    grund += (grund.empty() ? "" : " ") + zeile;
    ++zeilen_grund;
  }
  EXPECT_EQ(grund, "nicht nachgewiesen: " + befund) << streifen;
  EXPECT_EQ(zeilen_grund, 2) << streifen;
}

// Wall 15 (OSB/3 on both sides, the front "wie hinten"): the back made a
// free board ("Beplankung hinten" → "Freies Mat." → "Parameter"), every
// value of its sheet 1 (the first k_mod field (419, 484), then Tab through
// the 42 fields), OK, and "bestätigen" of the wall's sheet. The front took
// the back's board on the page, but "bestätigen" held it to its own empty
// free board: "Fehler — Beplankung vorne: freies Material: kmod
// (Nutzungsklasse 1, ständig) = 0 muss größer als 0 und höchstens 1.1 sein", and
// the wall could be confirmed only with "wie hinten" unticked. Now it is
// confirmed; the saved file holds the board on both sides (kind 14, grade
// -999, type 8, ρ_k 1 and every value 1 under the name it had), and the check computes the front
// with the back's board: both sides' F_v,Rk in the diaphragm table alike.
TEST_F(HolzVMBefundRunTest, AFreeBackTakenByTheFrontIsConfirmed) {
  std::string events = "tab 2\ndblclick 470 801\n" + kuvo_test::kMaterial +
                       "click \"Freies Mat.\"\nclick \"Parameter\"\n" + Click_At(419, 484);
  for (int feld = 0; feld < 41; ++feld) events += "type \"1\"\nkey Tab\n";
  events += "type \"1\"\nkey Enter\nclick 8\n" + kuvo_test::kBestaetigen;
  const Page_Run run = Run_Example(events);
  ASSERT_EQ(run.exit_code, 0) << run.transcript;
  EXPECT_EQ(run.transcript.find("MESSAGE Fehler"), std::string::npos) << run.transcript;
  const std::string inp = kuvo::Cp850_To_Utf8(run.project);
  EXPECT_NE(inp.find("\n    14 14 -999 -999 1 0 0 1 1\n"), std::string::npos) << inp;
  const std::string platte =
      " 8  1.000000\n Frei\n"
      " 1.000000 1.000000 1.000000 0.000000 1.000000 1.000000\n"
      " 1.000000 1.000000 1.000000 0.000000 1.000000 1.000000\n"
      " 1.000000 1.000000 1.000000 1.000000 1.000000 1.000000\n"
      " 1.000000 1.000000 1.000000 1.000000 1.000000 1.000000\n";
  const std::size_t hinten = inp.find(platte);
  ASSERT_NE(hinten, std::string::npos) << inp;
  EXPECT_NE(inp.find(platte, hinten + 1), std::string::npos) << "the front's board: " << inp;
  // The diaphragm row of wall 15: "15  F_v,Rk,hi  F_v,Rk,vo ...".
  const std::string doc = kuvo::Cp850_To_Utf8(run.document);
  const std::size_t tafel = doc.find(" Wandtafel Scheibenbeanspruchung\n");
  ASSERT_NE(tafel, std::string::npos);
  const std::size_t zeile = doc.find("\n   15 ", tafel);
  ASSERT_NE(zeile, std::string::npos) << doc.substr(tafel, 2000);
  std::istringstream werte(doc.substr(zeile + 1, doc.find('\n', zeile + 1) - zeile - 1));
  int nr = 0;
  double rk_hinten = 0.0, rk_vorne = -1.0;
  werte >> nr >> rk_hinten >> rk_vorne;
  EXPECT_EQ(nr, 15);
  EXPECT_GT(rk_hinten, 0.0);
  EXPECT_EQ(rk_vorne, rk_hinten);
  EXPECT_EQ(doc.find("freies Material: kmod"), std::string::npos);
}

}  // namespace
