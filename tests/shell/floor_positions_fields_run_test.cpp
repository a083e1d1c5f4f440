// The number fields of the timber floor diaphragm positions (Import/Export,
// "Deckentafeln") typed through the program: the export options' shares,
// the position's number and its frame. Each is held to its entry of
// exchange/deckentafel_bereiche.h on the sheet and by the reader of
// "#XK31-DATA", so that what a sheet takes a new start reads without a word.
//
// Before, the shares took 1500, -20 and 1e308 without a word and the next
// start refused the file ("Kapitel XK31-DATA, Zeile 683, Wert Anteil in
// Prozent: 1500 liegt außerhalb von 0 bis 999"); "Positions-Nr." typed 1e10
// was stored as -2147483648 (a double cast out of an integer's range), and
// the frame's fields took any number.
//
// Screen points (1280 × 1024): "Deckentafeln" of Import/Export (805, 110);
// in the editor "neue Position erzeugen" (272, 280); on "neue Position
// einrichten" the number field (576, 498); on "Optionale Einstellungen" the
// shares (704, 475 + 22 k); in the editor's list the frame xa … ye (366,
// 353 + 18 k).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/page_input_fixture.h"

namespace kuvo_test {
namespace {

const std::string kEditor = "click \"Import/Export\"\n" + Click_At(805, 110);
// A frame dragged in the editor's plan after the new position's sheet.
const std::string kFrame =
    "mouse 560 380 move\nmouse 560 380 down\nmouse 620 440 move\nmouse 700 500 move\nmouse 700 500 up\n";
// The editor and Import/Export closed.
const std::string kClose = "key Esc\nkey Esc\n";

// The chapter "#XK31-DATA" of a saved project, from its keyword on.
std::string Chapter(const std::string& project) {
  const std::size_t at = project.find("#XK31-DATA");
  return at == std::string::npos ? std::string() : project.substr(at);
}

struct Typed_Case {
  const char* typed;
  const char* says;  // the message (empty: taken without one)
  const char* kept;  // what the chapter holds afterwards
};

class FloorPositionFields : public Page_Input_Test {
 protected:
  // The events typed: the case's message shown (none for a value taken),
  // the chapter holding what the case keeps, the saved file read back
  // without a word. `kept_after` is what stands before the kept words.
  void Expect_Typed(const std::string& events, const Typed_Case& c, const std::string& kept_after = "\n") {
    SCOPED_TRACE(c.typed);
    const Page_Run run = Run_Example(events);
    EXPECT_EQ(run.exit_code, 0) << run.transcript;
    if (*c.says != '\0') {
      EXPECT_NE(run.transcript.find(c.says), std::string::npos) << run.transcript;
    } else {
      EXPECT_EQ(run.transcript.find("MESSAGE Fehler"), std::string::npos) << run.transcript;
    }
    EXPECT_NE(Chapter(run.project).find(kept_after + c.kept), std::string::npos) << Chapter(run.project);
    std::string why;
    EXPECT_TRUE(Reads_Back_Identically(run, &why)) << why;
  }
};

// The first share ("Windlasten"): a value outside 0 … 999 % is refused with
// the field and its range, one inside is kept as typed; either way the saved
// file reads back without a word.
TEST_F(FloorPositionFields, ExportSharesAreHeldToTheReadersRange) {
  const std::vector<Typed_Case> cases = {
      {"1500", "Anteil der Windlasten: 1500 liegt außerhalb von 0 bis 999 %; der bisherige Wert bleibt.",
       "100.000000 100.000000"},
      {"-20", "Anteil der Windlasten: -20 liegt außerhalb von 0 bis 999 %; der bisherige Wert bleibt.",
       "100.000000 100.000000"},
      {"1e308", "Anteil der Windlasten: 1e+308 liegt außerhalb von 0 bis 999 %; der bisherige Wert bleibt.",
       "100.000000 100.000000"},
      {"999", "", "999.000000 100.000000"},
      {"0", "", "0.000000 100.000000"},
      {"12.5", "", "12.500000 100.000000"},
  };
  for (const Typed_Case& c : cases)
    Expect_Typed(kEditor + "click \"optionale Exporteinstellungen\"\n" + Type_Into(704, 475, c.typed) +
                     "key Enter\n" + kClose,
                 c);
}

// "Positions-Nr.": a whole number of the field's three digits. 1e10 is
// refused (it was stored as -2147483648 and drawn across the frame), so are
// 0 and 1000; 12.6 becomes 13.
TEST_F(FloorPositionFields, PositionNumberIsAWholeNumberOfThreeDigits) {
  const std::vector<Typed_Case> cases = {
      {"1e10", "Positions-Nr.: 1e+10 liegt außerhalb von 1 bis 999; der bisherige Wert bleibt.", " 1 0 1 "},
      {"1000", "Positions-Nr.: 1000 liegt außerhalb von 1 bis 999; der bisherige Wert bleibt.", " 1 0 1 "},
      {"0", "Positions-Nr.: 0 liegt außerhalb von 1 bis 999; der bisherige Wert bleibt.", " 1 0 1 "},
      {"-5", "Positions-Nr.: -5 liegt außerhalb von 1 bis 999; der bisherige Wert bleibt.", " 1 0 1 "},
      {"999", "", " 999 0 1 "},
      {"12.6", "", " 13 0 1 "},
  };
  for (const Typed_Case& c : cases)
    Expect_Typed(kEditor + Click_At(272, 280) + Type_Into(576, 498, c.typed) + "key Enter\n" + kFrame + kClose, c);
}

// The frame's fields in the editor's list: a coordinate outside -1000 …
// 1000 m is refused, so is a frame without an extent (xa not below xe);
// one inside is kept with the chapter's three decimals.
TEST_F(FloorPositionFields, FrameFieldsAreHeldToTheirRangeAndTheFramesRule) {
  const std::vector<Typed_Case> cases = {
      {"5000", "Positionsrand xa: 5000 liegt außerhalb von -1000 bis 1000 m; der bisherige Wert bleibt.", " 1.253 "},
      {"1e308", "Positionsrand xa: 1e+308 liegt außerhalb von -1000 bis 1000 m; der bisherige Wert bleibt.",
       " 1.253 "},
      {"4.7", "Positionsrand xa = 4.7 m muss kleiner sein als Positionsrand xe = 4.627 m; der bisherige Wert bleibt.",
       " 1.253 "},
      {"2.5", "", " 2.500 "},
      {"-3.1234", "", " -3.123 "},
  };
  for (const Typed_Case& c : cases)
    Expect_Typed(kEditor + Click_At(272, 280) + "key Enter\n" + kFrame + Type_Into(366, 353, c.typed) + kClose, c,
                 "\xAE\xAF");
}

// The reader holds the chapter to the same entries: a share or a number
// outside is named with the field and its range (the number of a position
// stays its place, the options keep theirs), a frame outside is named and
// the position must be framed again.
TEST_F(FloorPositionFields, ReaderNamesWhatTheSheetsRefuse) {
  const std::string chapter =
      "\n#XK31-DATA 1\n %s 0 1 \xAE\xAF 1.253 1.120 %s 4.012 0.000 1 1 1\n0\n 0\n1 1 1 1 1\n"
      "%s 100.000000 100.000000 100.000000 100.000000 0\n\n";
  const std::string example = Page_Read(std::string(KUVO_SOURCE_DIR) + "/examples/haus1/HAUS1.INP");
  struct Reader_Case {
    const char* number;
    const char* xe;
    const char* wind;
    const char* says;
  };
  const std::vector<Reader_Case> cases = {
      {"1", "4.627", "1500.000000",
       "Kapitel XK31-DATA, Zeile 686, Wert Anteil der Windlasten: 1500 liegt außerhalb von 0 bis 999 %"},
      {"1000", "4.627", "100.000000", "Position 1: Positions-Nr. = 1000 liegt außerhalb von 1 bis 999"},
      {"-2147483648", "4.627", "100.000000", "Position 1: Positions-Nr. = -2147483648 liegt außerhalb von 1 bis 999"},
      {"1", "5000.000", "100.000000", "Position 1: Positionsrand xe = 5000 m liegt außerhalb von -1000 bis 1000 m"},
  };
  for (const Reader_Case& c : cases) {
    SCOPED_TRACE(c.says);
    char text[512];
    std::snprintf(text, sizeof text, chapter.c_str(), c.number, c.xe, c.wind);
    // The chapter in place of the example's empty one.
    std::string project = example;
    const std::size_t at = project.find("\n#XK31-DATA");
    ASSERT_NE(at, std::string::npos);
    const std::size_t end = project.find("\n\n", at + 1);
    project = project.substr(0, at) + text + project.substr(end + 2);
    const Page_Run run = Run_Example("", project + "");
    EXPECT_NE(run.transcript.find(c.says), std::string::npos) << run.transcript;
  }
}

}  // namespace
}  // namespace kuvo_test
