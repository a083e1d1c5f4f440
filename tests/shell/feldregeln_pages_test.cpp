// Values that the range of each field admits but that together with another
// field are impossible, and impossible values in a project file: typed into
// the pages of the example by event script and read from changed copies of
// its project file. The page refuses them with a message naming both fields;
// the reader names them (the file is read in part, "Ende" asks before it
// saves and keeps the file as .bak) and never changes a value silently; the
// element is not calculated.
//
// Field positions (1280 × 1024): tab 2, page "Deckenplatte" (80, 133) with
// "Rand oben" (97, 245) and "Rand unten" (97, 337); column 22 (double click
// 881 643), page "Material" (725, 266), d1 (432, 501), A_s0 (433, 556),
// "bestätigen" (994, 248); masonry wall 13 (940, 406), page "Nachweis"
// (828, 266), üst (604, 711), page "Material" (725, 266), Wanddicke t
// (332, 582).
#include <gtest/gtest.h>

#include <string>

#include "tests/page_input_fixture.h"

namespace {

using kuvo_test::Click_At;
using kuvo_test::Page_Run;
using kuvo_test::Type_Into;

const std::string kDeckenplatte = "tab 2\n" + Click_At(80, 133);
const std::string kBestaetigen = Click_At(994, 248);
// Tab 4, action 2 with "automatisch festlegen" switched off.
const std::string kEinwirkung_2 = "tab 4\n" + Click_At(293, 126) + Click_At(727, 455);
// Tab 1, page "Gebäudemodell" (Ly at 917, 601).
const std::string kGebaeudemodell = "tab 1\n" + Click_At(80, 67);

std::string Open(int x, int y, int tab_x) {
  return "tab 2\ndblclick " + std::to_string(x) + " " + std::to_string(y) + "\n" + Click_At(tab_x, 266);
}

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

// The project with word `word` (from 0) of line `line` (from 1) replaced;
// the line's blanks stay as they are.
std::string With_Word(const std::string& project, int line, int word, const std::string& text) {
  std::size_t at = 0;
  for (int k = 1; k < line && at != std::string::npos; ++k) {
    at = project.find('\n', at);
    if (at != std::string::npos) ++at;
  }
  if (at == std::string::npos) return std::string();
  for (int w = 0;; ++w) {
    at = project.find_first_not_of(' ', at);
    const std::size_t end = project.find_first_of(" \n", at);
    if (w == word) return project.substr(0, at) + text + project.substr(end);
    at = end;
  }
}

class FeldregelnPagesTest : public kuvo_test::Page_Input_Test {};

// Typed values of the pages: each refused with its message (the value before
// stays, the saved project is the example's but for the marks of confirmed
// sheets and reads back identically), or taken. One test per case, so that
// each stays well under the time limit of a busy machine.
struct Getippt {
  std::string events;
  const char* says;  // empty: taken without a message
};

const Getippt kGetippt[] = {
  // A negative edge moves the slab's edge outwards (a slab projecting
  // past the outer skin): taken, as long as the pair leaves an area.
  {kDeckenplatte + Type_Into(97, 337, "-1"), ""},
  {kDeckenplatte + Type_Into(97, 245, "-2") + Type_Into(97, 337, "12"),
   "Rand oben + Rand unten = -2 + 12 = 10 m muss kleiner sein als die Gebäudebreite Ly = 10 m"},
  // The two edges of one direction less than Ly = 10 m.
  {kDeckenplatte + Type_Into(97, 245, "10"),
   "Rand oben + Rand unten = 10 + 0 = 10 m muss kleiner sein als die Gebäudebreite Ly = 10 m; der bisherige "
   "Wert bleibt."},
  {kDeckenplatte + Type_Into(97, 245, "6") + Type_Into(97, 337, "4"),
   "Rand oben + Rand unten = 6 + 4 = 10 m muss kleiner sein als die Gebäudebreite Ly = 10 m"},
  {kDeckenplatte + Type_Into(97, 245, "6") + Type_Into(97, 337, "3.9"), ""},
  // Column 22, 30 × 30 cm: 2 · d1 < 30 cm, A_s0 < 900 cm².
  {Open(881, 643, 725) + Type_Into(432, 501, "20") + kBestaetigen,
   "2 · Achsabstand d1 der Stütze = 2 · 20 = 40 cm muss kleiner sein als die Stützendicke d = 30 cm; der "
   "bisherige Wert bleibt."},
  {Open(881, 643, 725) + Type_Into(433, 556, "900") + kBestaetigen,
   "Grundbewehrung As0 der Stütze = 900 cm² muss kleiner sein als die Betonfläche Ac = Stützenbreite b · "
   "Stützendicke d = 900 cm²"},
  {Open(881, 643, 725) + Type_Into(432, 501, "14.5") + kBestaetigen, ""},
  // Masonry wall 13, units 498 mm long: üst ≤ 249 mm.
  {Open(940, 406, 828) + Type_Into(604, 711, "250") + kBestaetigen,
   "Überbindemaß üst = 250 mm darf höchstens die halbe Steinlänge lst / 2 = 249 mm betragen; der bisherige "
   "Wert bleibt."},
  {Open(940, 406, 828) + Type_Into(604, 711, "249") + kBestaetigen, ""},
  // Action 2 "Verkehrslasten", its factors no longer automatic (sup 1.5,
  // inf 0): the favourable factor at most the unfavourable one.
  {kEinwirkung_2 + Type_Into(885, 477, "1.6"),
   "Teilsicherheitsfaktor inf = 1.6 darf nicht größer sein als der Teilsicherheitsfaktor sup = 1.5; der "
   "bisherige Wert bleibt."},
  {kEinwirkung_2 + Type_Into(885, 477, "1.5"), ""},
  // Ly (10 m) made smaller than the edges of the scheme "standard"
  // leave: Rand oben 9.5 m needs Ly > 9.5 m (the outer walls at y = 9.88 m
  // stay under a slab of 9.9 m).
  {kDeckenplatte + Type_Into(97, 245, "9.5") + kGebaeudemodell + Type_Into(917, 601, "9.5"),
   "Lastschema \"standard\": Rand oben + Rand unten = 9.5 + 0 = 9.5 m muss kleiner sein als die Gebäudebreite "
   "Ly = 9.5 m; der bisherige Wert bleibt."},
  {kDeckenplatte + Type_Into(97, 245, "9.5") + kGebaeudemodell + Type_Into(917, 601, "9.9"), ""},
};

class FeldregelnTypedTest : public kuvo_test::Page_Input_Test, public ::testing::WithParamInterface<int> {};

// Neither a refused nor a taken value makes the next start complain.
TEST_P(FeldregelnTypedTest, PagesRefuseWhatTwoFieldsMakeImpossible) {
  const Getippt& f = kGetippt[GetParam()];
  Expect_Refused_Or_Taken(f.events, f.says);
}

INSTANTIATE_TEST_SUITE_P(Cases, FeldregelnTypedTest,
                         ::testing::Range(0, static_cast<int>(sizeof kGetippt / sizeof kGetippt[0])));

// Impossible values in the project file: named with the element and the
// field, nothing repaired silently, the element not calculated; no nan or
// inf reaches the document.
TEST_F(FeldregelnPagesTest, ImpossibleValuesOfTheFileAreNamed) {
  const std::string example = Example_Project();
  struct Fall {
    std::string project;
    const char* says;
    // A refused element record is saved as it was read; a slab load scheme
    // section stops at its refused value and is saved as far as it was read.
    bool element = true;
  };
  const Fall faelle[] = {
      // Edges: "oben" as large as Ly (10 m), the pair, also with a negative
      // (outward) edge.
      {Replaced(example, "#PLATESHEMES", " 0 0.000000 0.000000 0.000000 0.000000 1 0 0 0",
                " 0 0.000000 10.000000 0.000000 0.000000 1 0 0 0"),
       "Rand oben + Rand unten = 10 + 0 = 10 m muss kleiner sein als die Gebäudebreite Ly = 10 m", false},
      {Replaced(example, "#PLATESHEMES", " 0 0.000000 0.000000 0.000000 0.000000 1 0 0 0",
                " 0 0.000000 -1.000000 0.000000 11.000000 1 0 0 0"),
       "Rand oben + Rand unten = -1 + 11 = 10 m muss kleiner sein als die Gebäudebreite Ly = 10 m", false},
      // Column 22: d1 = 20 cm in its 30 cm section (the page once saved it;
      // the reader made it 15 without a word).
      {Replaced(example, "22 1 1 2", " 5.000000 0.000000 0.000000", " 20.000000 0.000000 0.000000"),
       "Stahlbetondaten der Stütze 22: 2 · Achsabstand d1 der Stütze = 2 · 20 = 40 cm muss kleiner sein als die "
       "Stützendicke d = 30 cm"},
      // Wall 18 with a negative width.
      {Replaced(example, "#OBJECTS",
                " 18 -1 0 0 0 3.000000 0.100000 0.000000 7.000000 1.200000 10.000000 1.200000 1 0 5 0",
                " 18 -1 0 0 0 3.000000 -0.100000 0.000000 7.000000 1.200000 10.000000 1.200000 1 0 5 0"),
       "Wand 18: Breite = -0.1 m liegt außerhalb von 0 bis 10 m"},
      // Wall 21: the yield strength of its reinforcement 0 (line 479, the
      // sixth value: f_yk of the Eurocode set, named with its set).
      {With_Word(example, 479, 5, "0.000000"),
       "Stahlbetondaten der Wand 21: Streckgrenze fyk des Betonstahls (EC 2) = 0 N/mm² muss größer als 0 "
       "und höchstens 1000 N/mm² sein"},
      // Wall 13: 1.0E+308 as its shear factor c (the document printed " inf%").
      {With_Word(example, 290, 2, "1.0E+308"),
       "Mauerwerksdaten der Wand 13: Schubspannungsfaktor c = 1e+308 liegt außerhalb von -1 bis 1.5"},
      // Wall 13, 24 cm thick: its wall foot 13 cm off the axis (line 294,
      // word 12), beyond t / 2 = 12 cm.
      {With_Word(example, 294, 12, "13.000000"),
       "Mauerwerksdaten der Wand 13: Exzentrizität des Wandfußes = 13 cm darf dem Betrag nach höchstens die halbe "
       "Wanddicke t / 2 = 12 cm betragen"},
      // Wall 13: a1 is stored in cm (line 291, first word) and held in the
      // page's m: 10001 cm = 100.01 m.
      {With_Word(example, 291, 0, "10001.000000"),
       "Mauerwerksdaten der Wand 13: Abstand a1 = 100.01 m liegt außerhalb von 0 bis 100 m"},
  };
  // The words replaced are the ones the cases name.
  ASSERT_NE(With_Word(example, 479, 5, "X").find("\n    20.000000 0.000000 -2.000000 -3.500000 2.000000 X 525"),
            std::string::npos);
  ASSERT_NE(With_Word(example, 290, 2, "X").find("\n 2 0.000000 X 1 0 0 1 0 0"), std::string::npos);
  for (const Fall& f : faelle) {
    ASSERT_FALSE(f.project.empty()) << f.says;
    const Page_Run run = Run_Example("tab 5\nclick \"Ende\"\nanswer yes\n", f.project);
    EXPECT_NE(run.transcript.find("konnte nicht vollständig gelesen werden"), std::string::npos) << f.says;
    EXPECT_NE(run.transcript.find(f.says), std::string::npos) << f.says << "\n" << run.transcript;
    EXPECT_TRUE(kuvo_test::Page_Read(run.root + "/work/HAUS1.INP.bak") == f.project) << f.says;
    EXPECT_FALSE(kuvo_test::Has_Nonfinite_Number(run.document)) << f.says;
    // What was saved keeps the value as it was read: the next start names
    // it again (the element calculated with values nobody entered would be
    // a guess).
    std::string why;
    EXPECT_TRUE(f.element ? Refused_Again(run, f.says, &why) : Reads_Back_Identically(run, &why))
        << f.says << ": " << why;
  }
}

// The thickness of a masonry element bounds options of its record, for the
// element's kind: pier 14 (depth d = 30 cm) takes a wall foot 13 cm off its
// axis (13 ≤ d / 2 = 15), where wall 13 (t = 24 cm) does not. Wall 13 with a
// slab bearing depth of 20 cm: its thickness on the material page (332,
// 582) is refused at 19 cm with both fields named, taken at 20 cm.
TEST_F(FeldregelnPagesTest, TheThicknessOfAMasonryElementBoundsItsOptions) {
  const std::string example = Example_Project();
  ASSERT_NE(With_Word(example, 309, 12, "X").find("\n 0 1 0 0 0 0 0 0 0 0 0 0 X 0.000000 0.000000\n 0 1 12.000000"),
            std::string::npos);
  const std::string pier = With_Word(example, 309, 12, "13.000000");
  const Page_Run run = Run_Example("", pier);
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_EQ(run.transcript.find("MESSAGE"), std::string::npos) << run.transcript;
  EXPECT_TRUE(run.project.find(" 0 1 0 0 0 0 0 0 0 0 0 0 13.000000 0.000000 0.000000\n 0 1 12.000000") !=
              std::string::npos);
  std::string kept;
  EXPECT_TRUE(Reads_Back_Identically(run, &kept)) << kept;

  const std::string a20 = With_Word(example, 295, 13, "20.000000");
  struct Fall {
    const char* typed;
    const char* says;  // empty: taken without a message
    const char* saved;
  };
  const Fall faelle[] = {
      {"19",
       "Deckenauflagertiefe a = 20 cm darf höchstens die Wanddicke t = 19 cm betragen; der bisherige Wert bleibt.",
       " 24.000000 36.000000 36.000000 1\n"},
      {"20", "", " 20.000000 36.000000 36.000000 1\n"},
  };
  for (const Fall& f : faelle) {
    const Page_Run typed = Run_Example(Open(940, 406, 725) + Type_Into(332, 582, f.typed) + kBestaetigen, a20);
    EXPECT_EQ(typed.exit_code, 0);
    if (*f.says != '\0') {
      EXPECT_NE(typed.transcript.find(f.says), std::string::npos) << typed.transcript;
    } else {
      EXPECT_EQ(typed.transcript.find("MESSAGE Fehler"), std::string::npos) << typed.transcript;
    }
    EXPECT_TRUE(typed.project.find("\n13 1 0 1\n 3\n" + std::string(f.saved)) != std::string::npos) << f.typed;
    std::string why;
    EXPECT_TRUE(Reads_Back_Identically(typed, &why)) << f.typed << ": " << why;
  }
}

}  // namespace

namespace {

// A wall made in a session (tool "neue Wand erzeugen", placed with the
// mouse, then moved by a typed dx of more digits than the file holds): the
// document printed in the session and the one a fresh start prints from the
// saved project are the same byte for byte (the position was held with more
// digits than the file's six decimals: drawing coordinates of chapter 3.1
// differed in their sixth decimal).
TEST_F(FeldregelnPagesTest, ANewWallPrintsTheSameDocumentAfterSaving) {
  const std::string neue_wand = "tab 2\n" + Click_At(205, 69) + "mouse 640 560 move\nmouse 641 561 move\n" +
                                Click_At(641, 561);
  const std::string verschoben = neue_wand + Type_Into(145, 415, "0.1234567") + Click_At(93, 465);
  for (const std::string& events : {neue_wand, verschoben}) {
    const Page_Run run = Run_Example(events);
    ASSERT_EQ(run.exit_code, 0);
    ASSERT_NE(run.project.find("\n 23 "), std::string::npos) << "no wall 23 made";
    const Page_Run again = Run_Example("", run.project);
    EXPECT_EQ(again.project, run.project);
    EXPECT_TRUE(again.document == run.document) << "the documents differ";
  }
}

}  // namespace

namespace {

// The defaults of a user-defined hinged column ("99 1 4 1 0": column,
// material 4) with a weight of 20000 kN: within the column's range (up to
// 100000 kN), so the file reads without a message and saves it back as it
// was (it was held to a wall's 10000 kN/m, and saving put the old 4 kN back).
TEST_F(FeldregelnPagesTest, ColumnDefaultsAreHeldToTheColumnsRange) {
  std::string project = Example_Project();
  const std::size_t defaults = project.find("#DEFAULTS");
  const std::size_t kennung = project.find("\n99 0 1 1 0\n", defaults);
  ASSERT_NE(kennung, std::string::npos);
  const std::size_t gewicht = project.rfind(" 4.0000 0\n", kennung);
  ASSERT_NE(gewicht, std::string::npos);
  project.replace(kennung, 12, "\n99 1 4 1 0\n");
  project.replace(gewicht, 10, " 20000.0000 0\n");
  const Page_Run run = Run_Example("", project);
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_EQ(run.transcript.find("MESSAGE Fehler"), std::string::npos) << run.transcript;
  EXPECT_NE(run.project.find(" 20000.0000 0\n99 1 4 1 0\n"), std::string::npos);
  std::string why;
  EXPECT_TRUE(Reads_Back_Identically(run, &why)) << why;
}

}  // namespace

namespace {

// Earthquake loads "automatisch" switched on in a session (Eurocode, the
// site 50° 46' N, 6° 5' E typed in degrees and minutes, S_aP,R taken from
// the map's grid when the sheet is confirmed, the proof carried out): the
// site's value and the rows the calculation puts into the record are held
// as the file holds them, so a fresh start from the saved project saves the
// same file and prints the same document byte for byte (S_aP,R was held
// with more digits than the file's six decimals, and every row differed).
TEST_F(FeldregelnPagesTest, AutomaticEarthquakeRowsPrintTheSameDocumentAfterSaving) {
  std::string project = Example_Project();
  const std::string sapr_alt =
      "#SAPR-VALUES\n0\n\xAE\xAF\n0.000000 0.000000 0.000000\n0.000000 0.000000 0.000000\n0.000000 0.000000 "
      "0.000000\n0\n";
  const std::size_t at = project.find(sapr_alt);
  ASSERT_NE(at, std::string::npos);
  project.replace(at, sapr_alt.size(),
                  "#SAPR-VALUES\n1\n\xAE\xAF\n50.000000 46.000000 0.000000\n6.000000 5.000000 0.000000\n0.000000 "
                  "0.000000 0.000000\n0\n");
  // "Erdbebennachweis trotzdem führen" (the last but one word of line 11).
  project = With_Word(project, 11, 29, "1");
  ASSERT_NE(project.find(" 0.000 0.000 0.000 0.000 0.000 1 1 0\n"), std::string::npos);
  // Tab 1 "Erdbebenlasten", "automatisch", the sheet of S_aP,R confirmed.
  const Page_Run run =
      Run_Example("tab 1\n" + Click_At(80, 169) + Click_At(437, 199) + Click_At(447, 454) + Click_At(830, 722), project);
  ASSERT_EQ(run.exit_code, 0);
  // The rows were computed (not all 0) and saved.
  ASSERT_NE(run.project.find("\n 4 0 0 "), std::string::npos) << "no earthquake rows";
  ASSERT_EQ(run.project.find("\n6.083333 50.766667 0.000000\n"), std::string::npos) << "no S_aP,R of the site";
  const Page_Run again = Run_Example("", run.project);
  EXPECT_EQ(again.project, run.project);
  EXPECT_TRUE(again.document == run.document) << "the documents differ";
}

}  // namespace
