// Records and texts as their writer meant them, through the program (the
// example run headless at 1280 × 1024, screen points checked against
// screenshots):
//
// - a project file written before ², ³ and ■ in one-word names stood behind
//   ESC holds the free board of wall 15 named "kg/m³" with the ³ raw (the
//   byte 0xFC): it read as a line end, the carriage return went into the
//   document and the print tool refused its block ("Steuerzeichen", the PDF
//   "UNVOLLSTÄNDIG"). Now the name reads as written, is saved behind ESC
//   and printed whole;
// - wall 15's front "wie hinten" with a front of its own (plywood, a file
//   edited by hand): the page showed the back's board, the document
//   calculated the front's, and "bestätigen" without a change switched the
//   results. Now the reading names it and takes the front as stored;
// - the document comment's editor: "Hallo Welt", Home, End, "+" is stored
//   "Hallo Welt+" (it was "Hallo Wel+t");
// - the sheet "Freies Material" of the cross-laminated wall 17: a press on
//   the box of "Schmalflächen verleimt" ticks it (it opened the name field's
//   editor), and after "Parameter" and Esc the maker and type lists are
//   active again (they stayed grey until "Freies Material" was ticked and
//   unticked once more).
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "common/cp850.h"
#include "tests/page_input_fixture.h"
#include "tests/png_picture.h"

namespace kuvo_test {
namespace {

std::string Cp850(const std::string& utf8) { return kuvo::Utf8_To_Cp850(utf8); }
std::string Utf8(const std::string& cp850) { return kuvo::Cp850_To_Utf8(cp850); }

// The example's project file with the record of wall 15 changed: `tafel` in
// place of its panel line (flags "wie hinten", ...), `arten` in place of its
// sheathing kinds and grades, `frei_hinten` in place of the back's free board.
std::string Wand_15(const std::string& tafel, const std::string& arten, const std::string& frei_hinten = "") {
  std::string inp = Page_Read(std::string(KUVO_SOURCE_DIR) + "/examples/haus1/HAUS1.INP");
  const std::size_t satz = inp.find("\n15 1 0 0\n    301\n");
  EXPECT_NE(satz, std::string::npos);
  const auto ersetzen = [&](const std::string& alt, const std::string& neu) {
    const std::size_t at = inp.find(alt, satz);
    EXPECT_NE(at, std::string::npos) << alt;
    if (at != std::string::npos) inp.replace(at, alt.size(), neu);
  };
  ersetzen("\n    1 0 1 5 2 0 0 5 5\n", "\n" + tafel + "\n");
  ersetzen("\n    4 4 1 1 1 0 0 1 1\n", "\n" + arten + "\n");
  if (!frei_hinten.empty()) {
    const std::string leer = " 0  0.000000\n Frei\n";
    const std::size_t at = inp.find(leer, satz);
    EXPECT_NE(at, std::string::npos);
    const std::size_t ende = inp.find(" 0  0.000000\n", at + leer.size());  // the front's board
    if (at != std::string::npos && ende != std::string::npos) inp.replace(at, ende - at, frei_hinten);
  }
  return inp;
}

// A free board like OSB (type 4, ρ_k 550 kg/m³, E 3800, G 1080, f_m 16,
// f_t = f_c 14.8, f_v 6.8 N/mm², k_mod 0.6, k_def 1.5, γ_M 1.3) named as
// given, in the record's lines (code page 850).
std::string Freie_Platte(const std::string& name_cp850) {
  std::string s = " 4  550.000000\n " + name_cp850 + "\n";
  for (int i = 0; i < 4; ++i) s += " 3800.000000 1080.000000 16.000000 14.800000 14.800000 6.800000\n";
  for (int i = 0; i < 3; ++i) s += " 0.600000 0.600000 0.600000 0.600000 0.600000\n";
  s += " 1.500000 1.500000 1.500000\n 1.300000 \n 0.000000 0.000000 0.000000 0.000000 0\n";
  return s;
}

using Older_Records_Run = Page_Input_Test;

TEST_F(Older_Records_Run, AnOlderFreeBoardNamedKgM3ReadsPrintsAndSavesAsWritten) {
  // The back a free board (kind 14, grade -999), the front OSB of its own.
  const std::string older = Wand_15("    0 0 1 5 2 0 0 5 5", "    14 4 -999 1 1 0 0 1 1", Freie_Platte("kg/m\xFC"));
  const Page_Run run = Run_Example("", older);
  ASSERT_EQ(run.exit_code, 0) << run.transcript;
  EXPECT_EQ(run.transcript.find("Holzdaten der Wand 15"), std::string::npos) << run.transcript;
  EXPECT_EQ(run.transcript.find("Steuerzeichen"), std::string::npos) << run.transcript;
  // No control character anywhere in the document, the name whole in it.
  for (const char ch : run.document) {
    const auto u = static_cast<unsigned char>(ch);
    ASSERT_FALSE((u < 0x20 && u != '\t' && u != '\n') || u == 0x7F) << int(u);
  }
  EXPECT_NE(run.document.find("kg/m\xFC"), std::string::npos);
  // Saved as the program writes it now: the sign behind ESC; read again, the
  // same.
  EXPECT_NE(run.project.find("\n kg/m\x1B\xFC\n"), std::string::npos) << Utf8(run.project);
  std::string why;
  EXPECT_TRUE(Reads_Back_Identically(run, &why)) << why;
  // The print tool takes every block.
  const std::string printed = Printed(run);
  EXPECT_EQ(printed.find("UNVOLLSTÄNDIG"), std::string::npos) << printed.substr(0, 3000);
  EXPECT_NE(printed.find("kg/m³"), std::string::npos) << printed.substr(0, 3000);
}

// F_v,Rk of the back and of the front in wall 15's row of the diaphragm
// table of a document.
std::pair<double, double> Rk_Wand_15(const std::string& document) {
  const std::string doc = Utf8(document);
  const std::size_t tafel = doc.find(" Wandtafel Scheibenbeanspruchung\n");
  if (tafel == std::string::npos) return {-1.0, -1.0};
  const std::size_t zeile = doc.find("\n   15 ", tafel);
  if (zeile == std::string::npos) return {-1.0, -1.0};
  std::istringstream werte(doc.substr(zeile + 1, doc.find('\n', zeile + 1) - zeile - 1));
  int nr = 0;
  double hinten = -1.0, vorne = -1.0;
  werte >> nr >> hinten >> vorne;
  return {hinten, vorne};
}

TEST_F(Older_Records_Run, AFrontLikeTheBackWithABoardOfItsOwnIsNamedAndCalculatedAsShown) {
  // "wie hinten" set, the front plywood (kind 6, grade 0), the back OSB/3.
  const std::string edited = Wand_15("    1 0 1 5 2 0 0 5 5", "    4 6 1 0 1 0 0 1 1");
  // The reading names the record, so the save asks before it overwrites.
  const std::string ende = "tab 5\nclick \"Ende\"\nanswer yes\n";
  const Page_Run read = Run_Example(ende, edited);
  ASSERT_EQ(read.exit_code, 0) << read.transcript;
  const std::size_t hinweis = read.transcript.find("Holzdaten der Wand 15: »Beplankung vorne wie hinten« ist gesetzt");
  EXPECT_NE(hinweis, std::string::npos) << read.transcript;
  EXPECT_NE(read.transcript.find("»wie hinten« ausgeschaltet", hinweis), std::string::npos) << read.transcript;
  EXPECT_EQ(read.transcript.find("Holzdaten der Wand 15 nicht unverändert lesbar"), std::string::npos)
      << read.transcript;
  // Saved with the front of its own; the front calculated as plywood, not
  // as the back's OSB.
  EXPECT_NE(read.project.find("\n    0 0 1 5 2 0 0 5 5\n    8.00 12.00"), std::string::npos) << Utf8(read.project);
  const auto [hinten, vorne] = Rk_Wand_15(read.document);
  EXPECT_GT(hinten, 0.0);
  EXPECT_GT(vorne, 0.0);
  EXPECT_NE(vorne, hinten);
  // The wall's sheet confirmed without a change: the same results, the
  // same record (before, the front became the back's OSB: F_v,Rk of the
  // front as of the back).
  const Page_Run bestaetigt = Run_Example("tab 2\ndblclick 470 801\n" + kMaterial + kBestaetigen + ende, edited);
  ASSERT_EQ(bestaetigt.exit_code, 0) << bestaetigt.transcript;
  EXPECT_EQ(bestaetigt.document, read.document);
  const auto satz_15 = [](const std::string& inp) {
    const std::size_t von = inp.find("\n15 1 0 0\n");
    return von == std::string::npos ? std::string() : inp.substr(von, inp.find("\n16 1 1 0\n", von) - von);
  };
  EXPECT_FALSE(satz_15(read.project).empty());
  EXPECT_EQ(satz_15(bestaetigt.project), satz_15(read.project));
}

// "drucken", "optionale Einstellungen", the building model's "Anmerkungen
// bearbeiten", in the comment editor its text field; then "bestätigen",
// the options' ✓ and the print menu left. The comment's text has no
// closing line feed.
const std::string kKommentar_oeffnen =
    "click \"drucken\"\nclick \"optionale Einstellungen\"\n" + Press(650, 267) + Press(640, 540);
const std::string kKommentar_schliessen = Press(878, 684) + Press(553, 180) + "key Esc\n";

TEST_F(Older_Records_Run, EndOfTheCommentStandsBehindItsLastCharacter) {
  struct Fall {
    const char* was;
    std::string tasten;  // after "Hallo Welt" typed
  } const faelle[] = {
      {"Home, End", "key Home\nkey End\n"},
      {"Home, Ctrl+End", "key Home\nkey Ctrl+End\n"},
      // The first line stands at y 430; "Hallo Welt" ends near x 430.
      {"Home, a press beyond the end of the line", "key Home\n" + Press(600, 430)},
  };
  for (const Fall& f : faelle) {
    const Page_Run run =
        Run_Example(kKommentar_oeffnen + "type \"Hallo Welt\"\n" + f.tasten + "type \"+\"\n" + kKommentar_schliessen);
    ASSERT_EQ(run.exit_code, 0) << f.was << "\n" << run.transcript;
    EXPECT_NE(run.project.find(Cp850("«Hallo Welt+»")), std::string::npos) << f.was << "\n" << Utf8(run.project);
    EXPECT_EQ(run.project.find(Cp850("Hallo Wel+t")), std::string::npos) << f.was;
  }
}

// The black pixels of a screenshot in a rectangle (edges included).
int Schwarz(const Png_Picture& p, int x1, int y1, int x2, int y2) {
  int n = 0;
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x) n += p.At(x, y) == 0x000000u ? 1 : 0;
  return n;
}

// Wall 17's sheet (row 17 of the table, "Material"), "Freies Material"
// (745, 405) and "Parameter" (800, 432): the sheet "Freies Material" with
// its area from (395, 284); the name field from x 471 on the line y 314,
// the box of "Schmalflächen verleimt" at (720, 314), its mark left of it.
const std::string kFreies_Material =
    "tab 2\n" + Press(27, 107) + Press(758, 346) + Press(724, 266) + Press(745, 405) + Press(800, 432);

TEST_F(Older_Records_Run, APressOnTheGluedNarrowFacesBoxTicksIt) {
  const Page_Run run = Run_Example(kFreies_Material + "screenshot vor.png\n" + Press(707, 309) +
                                   "screenshot nach.png\nkey Esc\nkey Esc\nclose\nanswer yes\n");
  ASSERT_EQ(run.exit_code, 0) << run.transcript;
  const Png_Picture vor = Read_Png(run.root + "/work/vor.png");
  const Png_Picture nach = Read_Png(run.root + "/work/nach.png");
  ASSERT_GT(vor.w, 0);
  ASSERT_GT(nach.w, 0);
  // The mark (700..716 × 301..317) gets its tick; the name field (460..690
  // × 296..318) stays as it was drawn, without the editor's frame.
  EXPECT_GT(Schwarz(nach, 700, 301, 716, 317), Schwarz(vor, 700, 301, 716, 317));
  EXPECT_EQ(Schwarz(nach, 460, 296, 690, 318), Schwarz(vor, 460, 296, 690, 318));
}

TEST_F(Older_Records_Run, AfterParameterAndEscTheMakerAndTypeAreActive) {
  // The sheet left with Esc without a valid build-up: the wall goes back to
  // the catalogue.
  const Page_Run run =
      Run_Example(kFreies_Material + "key Esc\nscreenshot seite.png\nkey Esc\nclose\nanswer yes\n");
  ASSERT_EQ(run.exit_code, 0) << run.transcript;
  const Png_Picture seite = Read_Png(run.root + "/work/seite.png");
  ASSERT_GT(seite.w, 0);
  // The labels "Hersteller" (from 744, 301) and "Typ" (from 744, 353) in
  // black, as the active lists under them (grey 0xBEBEBE while inactive).
  EXPECT_GT(Schwarz(seite, 744, 292, 800, 306), 20);
  EXPECT_GT(Schwarz(seite, 744, 344, 775, 358), 10);
}

}  // namespace
}  // namespace kuvo_test
