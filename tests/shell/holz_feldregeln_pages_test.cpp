// The timber walls of the example against the rules between their fields:
// values typed into the pages of the solid-timber walls 17 (cross-laminated,
// 2.5 m long, boards 100 / 100 mm) and 18 (dowel-laminated, 100 mm thick,
// e = 0), and changed copies of the project file (also the timber frame
// wall 15, OSB 15 mm on both sides). The page refuses a value that another
// field makes impossible, with a message naming both; the reader names such
// values and a sheathing thickness its board does not come in (the file is
// read in part, "Ende" asks before it saves and keeps the file as .bak),
// and never changes a value silently.
//
// Screen points (1280 × 1024): wall 17 double click (407, 350), wall 18
// (919, 265); page "Material" (725, 266), "Nachweis" (828, 266); on the
// check page of wall 17 "Breite der Bretter" (855, 457), "Achsabstand der
// Bretter" (855, 482), the anchor's a (870, 617); of wall 18
// "Lastausmitte e" (790, 382); on the material page of wall 18 the
// "Wanddicke" (293, 659); "bestätigen" (994, 248).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/page_input_fixture.h"

namespace {

using kuvo_test::Click_At;
using kuvo_test::kBestaetigen;
using kuvo_test::kMaterial;
using kuvo_test::Page_Run;
using kuvo_test::Type_Into;

std::string Open(int x, int y, int tab_x) {
  return "tab 2\ndblclick " + std::to_string(x) + " " + std::to_string(y) + "\n" + Click_At(tab_x, 266);
}
const std::string kWand17 = Open(407, 350, 828);
const std::string kWand18 = Open(919, 265, 828);

std::string Example_Project() {
  return kuvo_test::Page_Read(std::string(KUVO_SOURCE_DIR) + "/examples/haus1/HAUS1.INP");
}

// The project with the first line after the line starting with `after` that
// equals `old` replaced by `line`; empty when there is none.
std::string Replaced(const std::string& project, const std::string& after, const std::string& old,
                     const std::string& line) {
  std::size_t at = project.find("\n" + after);
  if (at == std::string::npos) return std::string();
  at = project.find("\n" + old + "\n", at + 1);
  if (at == std::string::npos) return std::string();
  return project.substr(0, at + 1) + line + project.substr(at + 1 + old.size());
}

class HolzFeldregelnPagesTest : public kuvo_test::Page_Input_Test {};

// Typed values: each refused with its message (the value before stays, the
// saved project reads back identically), or taken.
struct Feldregel_Fall {
  std::string events;
  const char* says;  // empty: taken without a message
};

std::vector<Feldregel_Fall> Feldregel_Faelle() {
  return {
      // Boards of 100 mm at 100 mm: wider boards overlap, a smaller
      // spacing too (it was raised to the width without a word).
      {kWand17 + Type_Into(855, 457, "150") + kBestaetigen,
       "Achsabstand der Bretter = 100 mm darf nicht kleiner sein als die Breite der Bretter = 150 mm; der "
       "bisherige Wert bleibt."},
      {kWand17 + Type_Into(855, 482, "90") + kBestaetigen,
       "Achsabstand der Bretter = 90 mm darf nicht kleiner sein als die Breite der Bretter = 100 mm; der "
       "bisherige Wert bleibt."},
      {kWand17 + Type_Into(855, 482, "150") + Type_Into(855, 457, "150") + kBestaetigen, ""},
      // Wall 17 is 2500 mm long: 2 · a < 2500 mm.
      {kWand17 + Type_Into(870, 617, "1250") + kBestaetigen,
       "2 · Abstand a des Zugankers = 2 · 1250 = 2500 mm muss kleiner sein als die Wandlänge l = 2500 mm; der "
       "bisherige Wert bleibt."},
      {kWand17 + Type_Into(870, 617, "1200") + kBestaetigen, ""},
      // Wall 18, 100 mm thick: |e| ≤ 50 mm; with e = 50 mm the wall not
      // thinner than 100 mm.
      {kWand18 + Type_Into(790, 382, "60") + kBestaetigen,
       "Lastausmitte e = 60 mm darf dem Betrag nach höchstens die halbe Wanddicke 100 / 2 = 50 mm betragen; der "
       "bisherige Wert bleibt."},
      {kWand18 + Type_Into(790, 382, "-50") + kMaterial + Type_Into(293, 659, "90") + kBestaetigen,
       "Lastausmitte e = -50 mm darf dem Betrag nach höchstens die halbe Wanddicke 90 / 2 = 45 mm betragen; der "
       "bisherige Wert bleibt."},
      {kWand18 + Type_Into(790, 382, "50") + kBestaetigen, ""},
  };
}

// One ctest entry per case: each run of the program stays well under the
// time limit of a busy machine.
class HolzFeldregelnPagesCase : public HolzFeldregelnPagesTest, public ::testing::WithParamInterface<int> {};

TEST_P(HolzFeldregelnPagesCase, PagesRefuseWhatTwoFieldsMakeImpossible) {
  const Feldregel_Fall f = Feldregel_Faelle()[static_cast<std::size_t>(GetParam())];
  Expect_Refused_Or_Taken(f.events, f.says, true);
}

INSTANTIATE_TEST_SUITE_P(Typed, HolzFeldregelnPagesCase,
                         ::testing::Range(0, static_cast<int>(Feldregel_Faelle().size())));

// Values of the file that the pages never let through: named with the
// element and the fields, not taken, the element not calculated.
TEST_F(HolzFeldregelnPagesTest, ImpossibleValuesOfTheFileAreNamed) {
  const std::string example = Example_Project();
  struct Fall {
    std::string project;
    const char* says;
  };
  const Fall faelle[] = {
      // Wall 18: e = 70 mm in its 100 mm (line 10 of its record).
      {Replaced(example, "18 1 0 5", "0 0 5 60.000000 0.000000", "0 0 5 60.000000 70.000000"),
       "Vollholzdaten der Wand 18: Lastausmitte e = 70 mm darf dem Betrag nach höchstens die halbe Wanddicke "
       "100 / 2 = 50 mm betragen"},
      // Wall 17: boards of 100 mm at 90 mm (line 1 of its record).
      {Replaced(example, "17 1 0 5", "8 0 8 0 1 1 120.000000 100.000000 100.000000",
                "8 0 8 0 1 1 120.000000 100.000000 90.000000"),
       "Vollholzdaten der Wand 17: Achsabstand der Bretter = 90 mm darf nicht kleiner sein als die Breite der "
       "Bretter = 100 mm"},
      // Wall 17, 2.5 m long: anchors 1300 mm from either end.
      {Replaced(example, "17 1 0 5", "1 50.000000 0.250000", "1 1300.000000 0.250000"),
       "Vollholzdaten der Wand 17: 2 · Abstand a des Zugankers = 2 · 1300 = 2600 mm muss kleiner sein als die "
       "Wandlänge l = 2500 mm"},
      // Wall 15: OSB of 30 mm at the back (the page clamps to 25 mm).
      {Replaced(example, "15 1 0 0", "    15.00 100.00 2.80 7.00 65.00 65.00 0.00 0.00",
                "    30.00 100.00 2.80 7.00 65.00 65.00 0.00 0.00"),
       "Holzdaten der Wand 15: Beplankung hinten: Beplankungsdicke t = 30 mm muss größer als 6 und höchstens 25 mm sein "
       "(Dickenbereich von OSB"},
      // Wall 15: a negative count of horizontal joints.
      {Replaced(example, "15 1 0 0", "    15.00 100.00 2.80 7.00 65.00 65.00 0.00 0.00",
                "    15.00 100.00 2.80 7.00 65.00 65.00 0.00 -1.00"),
       "Wert Stöße horizontal: -1 liegt außerhalb von 0 bis 9"},
  };
  for (const Fall& f : faelle) {
    ASSERT_FALSE(f.project.empty()) << f.says;
    const Page_Run run = Run_Example("tab 5\nclick \"Ende\"\nanswer yes\n", f.project);
    EXPECT_NE(run.transcript.find("konnte nicht vollständig gelesen werden"), std::string::npos) << f.says;
    EXPECT_NE(run.transcript.find(f.says), std::string::npos) << f.says << "\n" << run.transcript;
    EXPECT_TRUE(kuvo_test::Page_Read(run.root + "/work/HAUS1.INP.bak") == f.project) << f.says;
    // What was saved keeps the value as it was read: the next start names
    // it again.
    std::string why;
    EXPECT_TRUE(Refused_Again(run, f.says, &why)) << f.says << ": " << why;
  }
}

}  // namespace
