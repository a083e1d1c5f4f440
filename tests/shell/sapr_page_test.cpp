// Typing into the number fields of the sheet "Ermittlung der spektralen
// Antwortbeschleunigung" (tab 1, Erdbebenlasten "automatisch", the button
// "spektrale Antwortbeschleunigung ermitteln"): the place in degrees,
// minutes and seconds (method "Google-Earth-Koordinaten"), in decimal
// degrees (method "Direkteingabe (Koordinaten)") and S_aP,R itself (method
// "Direkteingabe (Ergebnis)"). A value outside the field's range
// (loads/eq_site_bereiche.h) is refused with a message and the old value
// kept; a value within is taken and saved; the saved file reads back
// identically.
//
// Screen points at 1280 × 1024 (checked against screenshots): the sheet's
// area has its origin at (335, 306); a field's base line is its place in the
// area, the click goes 4 points above it.
#include <gtest/gtest.h>

#include <string>

#include "tests/page_input_fixture.h"

namespace kuvo_test {
namespace {

int Count(const std::string &s, const std::string &what) {
  int n = 0;
  for (std::size_t at = s.find(what); at != std::string::npos;
       at = s.find(what, at + what.size()))
    ++n;
  return n;
}

std::string Type(int x, int y, const std::string &text) {
  return "mouse " + std::to_string(x) + " " + std::to_string(y) + " move\n" +
         Type_Into(x, y, text);
}

// Tab 1 "Erdbebenlasten", "automatisch", the button of the sheet.
const std::string kOpen =
    Click_At(80, 169) + Click_At(437, 199) + Click_At(447, 454);
// The list of methods (its entries 1 to 3 below the shown one).
std::string Methode(int k) {
  return Press(780, 419) + Press(731, 435 + 14 * k);
}
// "bestätigen und übernehmen".
const std::string kBestaetigen = Click_At(830, 722);

class SaPR_Page_Test : public Page_Input_Test {};

// Each field gets a value outside its range (and a text that is no plain
// number): every one is refused with one "Fehler" message naming the field's
// range; the last value typed, S_aP,R = 0.5 m/s² (within 0 to 50), is taken
// and saved with method 3 ("Direkteingabe (Ergebnis)").
TEST_F(SaPR_Page_Test, OutOfRangeValuesAreRefusedAndAValidOneIsSaved) {
  std::string events = kOpen;
  // Method 1: latitude 91° (0 to 90), 61' (0 to 60), -1″; longitude 181°
  // (-180 to 180), -1', 1e308″.
  events += Methode(1);
  events += Type(676, 448, "91") + Type(716, 448, "61") + Type(756, 448, "-1");
  events +=
      Type(676, 472, "181") + Type(716, 472, "-1") + Type(756, 472, "1e308");
  // Method 2: x 200° (-180 to 180), y -91° (-90 to 90).
  events += Methode(2);
  events += Type(696, 470, "200") + Type(806, 470, "-91");
  // Method 3: S_aP,R -1, 51, nan (refused), then 0.5 (taken).
  events += Methode(3);
  for (const char *v : {"-1", "51", "nan", "0.5"})
    events += Type(776, 448, v);
  events += kBestaetigen;
  const Page_Run run = Run_Example(events);
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_EQ(Count(run.transcript, "MESSAGE Fehler"), 11) << run.transcript;
  EXPECT_EQ(Count(run.transcript, "liegt au\u00dferhalb von"), 10)
      << run.transcript;
  for (const char *range :
       {"0 bis 90 \u00b0", "0 bis 60 '", "0 bis 60 \"", "-180 bis 180 \u00b0",
        "-90 bis 90 \u00b0", "0 bis 50 m/s\u00b2"})
    EXPECT_NE(run.transcript.find(range), std::string::npos) << range << "\n"
                                                             << run.transcript;
  EXPECT_FALSE(Has_Nonfinite_Number(run.project));
  EXPECT_FALSE(Has_Nonfinite_Number(run.document));
  // Method 3, the place left at 0, S_aP,R as typed.
  EXPECT_NE(run.project.find("#SAPR-VALUES\n3\n"), std::string::npos);
  EXPECT_NE(run.project.find("\n0.000000 0.000000 0.500000\n0\n"),
            std::string::npos);
  std::string why;
  EXPECT_TRUE(Reads_Back_Identically(run, &why)) << why;
}

// Degrees and minutes together are a place on earth (method 1): 0° 30' N
// is taken, then 90° with the 30' is refused naming the three fields; with
// 0' the pole, 90° 0' 0", is taken. 180° E is taken, then 1' more refused.
TEST_F(SaPR_Page_Test, DegreesWithMinutesBeyondThePoleAreRefused) {
  std::string events = kOpen + Methode(1);
  events += Type(716, 448, "30") + Type(676, 448, "90") + Type(716, 448, "0") + Type(676, 448, "90");
  events += Type(676, 472, "180") + Type(716, 472, "1");
  events += kBestaetigen;
  const Page_Run run = Run_Example(events);
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_EQ(Count(run.transcript, "MESSAGE Fehler"), 2) << run.transcript;
  for (const char *says :
       {"geographische Breite (Grad) + Bogenminuten + Bogensekunden = 90\u00b0 30' 0\" = 90.5\u00b0 darf "
        "h\u00f6chstens 90\u00b0 betragen; der bisherige Wert bleibt.",
        "geographische L\u00e4nge (Grad) + Bogenminuten + Bogensekunden = 180\u00b0 1' 0\" = 180.0166667\u00b0 "
        "darf h\u00f6chstens 180\u00b0 betragen; der bisherige Wert bleibt."})
    EXPECT_NE(run.transcript.find(says), std::string::npos) << says << "\n" << run.transcript;
  EXPECT_NE(run.project.find("#SAPR-VALUES\n1\n"), std::string::npos);
  EXPECT_NE(run.project.find("\n90.000000 0.000000 0.000000\n180.000000 0.000000 0.000000\n"), std::string::npos)
      << run.project.substr(run.project.find("#SAPR-VALUES"));
  std::string why;
  EXPECT_TRUE(Reads_Back_Identically(run, &why)) << why;
}

} // namespace
} // namespace kuvo_test
