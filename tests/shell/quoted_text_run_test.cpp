// Texts with the quotes of the files (» «) and characters code page 850 has
// not, typed through the program the way a user types them:
//
// - a load case named Zone»A«B, an action named Verkehr »Nord« and the
//   comment of the building model Kommentar »zitiert« Ende are saved so that
//   they read back as typed (the project file quotes its texts with « »: a »
//   of the text stands doubled), the saved file is saved again byte for
//   byte, and the document shows them whole, also in the print tool's PDF;
// - a comment typed with € and the typographic quotes and dashes („ “ – —)
//   names every one of them in the message of the one-line fields, and
//   keeps the rest as typed: nothing is dropped without a word.
//
// Screen points at 1280 × 1024, checked against screenshots of the pages.
#include <gtest/gtest.h>

#include <string>

#include "common/cp850.h"
#include "tests/page_input_fixture.h"

namespace kuvo_test {
namespace {

std::string Cp850(const std::string& utf8) { return kuvo::Utf8_To_Cp850(utf8); }

// Tab 4: load case 2 "Verkehr", action 2 "Verkehrslasten" and the name field
// of the selected record.
const std::string kLastfall_2 = "tab 4\n" + Press(303, 145);
const std::string kEinwirkung_2 = "tab 4\n" + Press(293, 126);
const std::string kName_Tab4 = Press(675, 217);

// "drucken", "optionale Einstellungen" (the example prints the comments
// already), the building model's button "Anmerkungen bearbeiten", in the
// comment editor its text field; a click beside the field ends the typing,
// then "bestätigen", the options' ✓ and the print menu left.
const std::string kKommentar_oeffnen =
    "click \"drucken\"\nclick \"optionale Einstellungen\"\n" + Press(650, 267) + Press(640, 540);
const std::string kKommentar_bestaetigen = Press(700, 380) + Press(878, 684);
const std::string kOptionen_schliessen = Press(553, 180) + "key Esc\n";

std::string Typed_Comment(const std::string& text) {
  return kKommentar_oeffnen + "type \"" + text + "\"\n" + kKommentar_bestaetigen + kOptionen_schliessen;
}

using Quoted_Text_Run = Page_Input_Test;

TEST_F(Quoted_Text_Run, TextsWithTheFilesQuotesAreSavedAndPrintedAsTyped) {
  const Page_Run run = Run_Example(kLastfall_2 + kName_Tab4 + "type \"Zone»A«B\"\nkey Enter\n" + kEinwirkung_2 +
                                   kName_Tab4 + "type \"Verkehr »Nord«\"\nkey Enter\n" +
                                   Typed_Comment("Kommentar »zitiert« Ende"));
  ASSERT_EQ(run.exit_code, 0) << run.transcript;
  EXPECT_EQ(run.transcript.find("MESSAGE Fehler"), std::string::npos) << run.transcript;

  // The project file: each » of a text doubled inside the quotes (the names
  // padded with blanks to 44 characters, the comment a block of its own).
  EXPECT_NE(run.project.find(Cp850("«Zone»»A«B" + std::string(36, ' ') + "»")), std::string::npos);
  EXPECT_NE(run.project.find(Cp850("«Verkehr »»Nord«" + std::string(30, ' ') + "»")), std::string::npos);
  EXPECT_NE(run.project.find(Cp850("TXB24\n«Kommentar »»zitiert« Ende»\n")), std::string::npos);
  EXPECT_EQ(run.project.find(Cp850("Zone>A")), std::string::npos);

  // Read again, the texts are those typed: saved again byte for byte, and
  // the document of that run shows them as the first run's does.
  const Page_Run again = Run_Example("", run.project);
  EXPECT_EQ(again.exit_code, 0) << again.transcript;
  EXPECT_EQ(again.project, run.project);
  for (const Page_Run* r : {&run, &again}) {
    EXPECT_NE(r->document.find(Cp850(" 2 135 16 «2: Zone»»A«B ")), std::string::npos);
    EXPECT_NE(r->document.find(Cp850(" 2 90 16 «2: Verkehr »»Nord« ")), std::string::npos);
    EXPECT_NE(r->document.find(Cp850("Kommentar »zitiert« Ende")), std::string::npos);
  }

  // The print tool shows them whole.
  const std::string printed = Printed(run);
  EXPECT_NE(printed.find("2: Zone»A«B"), std::string::npos) << printed.substr(0, 2000);
  EXPECT_NE(printed.find("2: Verkehr »Nord«"), std::string::npos);
  EXPECT_NE(printed.find("Kommentar »zitiert« Ende"), std::string::npos);
}

// Every character the comment editor cannot keep is named in the message
// the one-line fields show; the others stay as typed.
TEST_F(Quoted_Text_Run, ACommentCharacterTheFilesCannotKeepIsRefusedWithTheMessage) {
  const Page_Run run = Run_Example(Typed_Comment("Kommentar 5 € netto „a“ b – c — d"));
  ASSERT_EQ(run.exit_code, 0) << run.transcript;
  for (const char* sign : {"€", "„", "“", "–", "—"}) {
    EXPECT_NE(run.transcript.find(std::string("Das Zeichen »") + sign +
                                  "« kann nicht gespeichert werden (die Dateien kennen nur die Zeichen der Codepage 850)"),
              std::string::npos)
        << sign << "\n" << run.transcript;
  }
  EXPECT_NE(run.project.find(Cp850("TXB28\n«Kommentar 5  netto a b  c  d»\n")), std::string::npos)
      << kuvo::Cp850_To_Utf8(run.project);
  EXPECT_NE(run.document.find(Cp850("Kommentar 5  netto a b  c  d")), std::string::npos);
  std::string why;
  EXPECT_TRUE(Reads_Back_Identically(run, &why)) << why;
}

// "bestätigen" pressed once while the comment is being typed confirms it:
// the press ends the typing and reaches the button (it only ended the
// typing, the sheet stayed open and a second press was needed). A "╬" typed
// (the document's markup sign, "╬b" printed nothing of itself) is refused
// with its message.
TEST_F(Quoted_Text_Run, OnePressOnBestaetigenWhileTypingConfirmsTheComment) {
  const Page_Run run = Run_Example(kKommentar_oeffnen + "type \"Kommentar ╬bfett Ende\"\n" + Press(878, 684) +
                                   kOptionen_schliessen);
  ASSERT_EQ(run.exit_code, 0) << run.transcript;
  EXPECT_NE(run.transcript.find("Das Zeichen »╬« kann nicht eingegeben werden"), std::string::npos) << run.transcript;
  EXPECT_NE(run.project.find(Cp850("TXB20\n«Kommentar bfett Ende»\n")), std::string::npos)
      << kuvo::Cp850_To_Utf8(run.project);
  EXPECT_NE(run.document.find(Cp850("Kommentar bfett Ende")), std::string::npos);
}

}  // namespace
}  // namespace kuvo_test
