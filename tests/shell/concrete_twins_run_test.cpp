// The concrete options kept once per option set (the DIN 1045-1 set and the
// EC 2 set of the wall options and of the column options), in copies of the
// example's project file with one word changed: each twin of a field that
// holds a range is refused outside it by the reader, named with its element
// (the EC 2 twin with its set), and the element is not calculated. The
// page, which shows one field, fills both twins. With a valid factor the
// principal compressive stress check of wall 21 gives the utilisation worked
// by hand; and the material table of the columns prints the effective
// creep coefficient that the buckling check of column 22 takes.
#include <gtest/gtest.h>

#include <string>

#include "common/cp850.h"
#include "tests/page_input_fixture.h"
#include "tests/shell/project_words.h"

namespace {

using kuvo_test::Click_At;
using kuvo_test::Page_Run;
using kuvo_test::Example_Project;
using kuvo_test::Line_Of;
using kuvo_test::With_Word;
using kuvo_test::Type_Into;

class ConcreteTwinsRunTest : public kuvo_test::Page_Input_Test {};

// The lines of the example that hold the twins (record lines of the wall
// options, Faltwerk_BemeOps, 29 lines from "0 42"; of the column options,
// Stab_BemeOps, 48 lines from "0 58"):
//   wall 21, wall options from line 470: line 4 / 9 (473 / 478) the density,
//     line 5 / 10 (474 / 479) word 15 the transverse share, line 8 (477)
//     words 9 to 13 and line 13 (482) words 8 to 12 the crack width and the
//     four bar diameters, line 26 (495) the σRd,max factor of both sets;
//   wall 21, column options from line 499: line 29 (527) word 4 the crack
//     width of the EC 2 set;
//   column 22, wall options from line 553: line 26 (578) the σRd,max factor;
//   column 22, column options from line 582: line 26 / 29 (607 / 610) the
//     density, the crack width (word 4) and the four bar diameters (5 to 8);
//   the defaults, wall options from line 87 (σRd,max factor on line 112),
//     column options from line 116 (EC 2 crack width on line 144).
// The ranges (concrete/materials/bemeops_bereiche.h): density 400 to
// 3000 kg/m³, transverse share 0 to 1, σRd,max factor above 0 up to 1, bar
// diameter above 0 up to 50 mm, crack width 0.1 to 1.0 mm.
struct Twin {
  int line, word;
  const char* value;
  const char* says;
};

// Each twin outside its range, one program run each (a test of its own, so
// that each stays well under the time limit of a busy machine).
const Twin kTwins[] = {
  // Wall 21, its wall options: each field in the DIN 1045-1 set, then
  // in the EC 2 set.
  {473, 4, "5000.000000",
   "Stahlbetondaten der Wand 21: Rohdichte = 5000 kg/m³ liegt außerhalb von 800 bis 3000 kg/m³"},
  {478, 4, "5000.000000",
   "Stahlbetondaten der Wand 21: Rohdichte (EC 2) = 5000 kg/m³ liegt außerhalb von 800 bis 3000 kg/m³"},
  {474, 15, "1.500000",
   "Stahlbetondaten der Wand 21: Querbewehrung (Anteil an As,Hauptbewehrung) = 1.5 liegt außerhalb von 0 bis 1"},
  {479, 15, "1.500000",
   "Stahlbetondaten der Wand 21: Querbewehrung (Anteil an As,Hauptbewehrung) (EC 2) = 1.5 liegt außerhalb von 0 "
   "bis 1"},
  {495, 0, "2.000000", "Stahlbetondaten der Wand 21: Faktor von σRd,max = 2 muss größer als 0 und höchstens 1 sein"},
  {495, 1, "2.000000",
   "Stahlbetondaten der Wand 21: Faktor von σRd,max (EC 2) = 2 muss größer als 0 und höchstens 1 sein"},
  {477, 9, "0.050000", "Stahlbetondaten der Wand 21: Rissbreite wk = 0.05 mm liegt außerhalb von 0.1 bis 1 mm"},
  {482, 8, "0.050000",
   "Stahlbetondaten der Wand 21: Rissbreite wk (EC 2) = 0.05 mm liegt außerhalb von 0.1 bis 1 mm"},
  {477, 10, "60.000000",
   "Stahlbetondaten der Wand 21: Stabdurchmesser = 60 mm muss größer als 0 und höchstens 50 mm sein"},
  {482, 9, "60.000000",
   "Stahlbetondaten der Wand 21: Stabdurchmesser (EC 2) = 60 mm muss größer als 0 und höchstens 50 mm sein"},
  {477, 11, "0.000000", "Stahlbetondaten der Wand 21: Stabdurchmesser = 0 mm muss größer als 0 und höchstens 50 mm sein"},
  {482, 10, "0.000000",
   "Stahlbetondaten der Wand 21: Stabdurchmesser (EC 2) = 0 mm muss größer als 0 und höchstens 50 mm sein"},
  {477, 12, "60.000000",
   "Stahlbetondaten der Wand 21: Stabdurchmesser = 60 mm muss größer als 0 und höchstens 50 mm sein"},
  {482, 11, "60.000000",
   "Stahlbetondaten der Wand 21: Stabdurchmesser (EC 2) = 60 mm muss größer als 0 und höchstens 50 mm sein"},
  {477, 13, "60.000000",
   "Stahlbetondaten der Wand 21: Stabdurchmesser = 60 mm muss größer als 0 und höchstens 50 mm sein"},
  {482, 12, "60.000000",
   "Stahlbetondaten der Wand 21: Stabdurchmesser (EC 2) = 60 mm muss größer als 0 und höchstens 50 mm sein"},
  // Wall 21, its column options; column 22, its wall options.
  {527, 4, "2.000000", "Stahlbetondaten der Wand 21: Rissbreite wk (EC 2) = 2 mm liegt außerhalb von 0.1 bis 1 mm"},
  {578, 1, "2.000000",
   "Stahlbetondaten der Stütze 22: Faktor von σRd,max (EC 2) = 2 muss größer als 0 und höchstens 1 sein"},
  // Column 22, its column options.
  {607, 0, "300.000000",
   "Stahlbetondaten der Stütze 22: Rohdichte = 300 kg/m³ liegt außerhalb von 800 bis 3000 kg/m³"},
  {610, 0, "300.000000",
   "Stahlbetondaten der Stütze 22: Rohdichte (EC 2) = 300 kg/m³ liegt außerhalb von 800 bis 3000 kg/m³"},
  {607, 4, "2.000000", "Stahlbetondaten der Stütze 22: Rissbreite wk = 2 mm liegt außerhalb von 0.1 bis 1 mm"},
  {610, 4, "2.000000", "Stahlbetondaten der Stütze 22: Rissbreite wk (EC 2) = 2 mm liegt außerhalb von 0.1 bis 1 mm"},
  {607, 5, "0.000000", "Stahlbetondaten der Stütze 22: Stabdurchmesser = 0 mm muss größer als 0 und höchstens 50 mm sein"},
  {610, 5, "0.000000",
   "Stahlbetondaten der Stütze 22: Stabdurchmesser (EC 2) = 0 mm muss größer als 0 und höchstens 50 mm sein"},
  {607, 6, "60.000000",
   "Stahlbetondaten der Stütze 22: Stabdurchmesser = 60 mm muss größer als 0 und höchstens 50 mm sein"},
  {610, 6, "60.000000",
   "Stahlbetondaten der Stütze 22: Stabdurchmesser (EC 2) = 60 mm muss größer als 0 und höchstens 50 mm sein"},
  {607, 7, "60.000000",
   "Stahlbetondaten der Stütze 22: Stabdurchmesser = 60 mm muss größer als 0 und höchstens 50 mm sein"},
  {610, 7, "60.000000",
   "Stahlbetondaten der Stütze 22: Stabdurchmesser (EC 2) = 60 mm muss größer als 0 und höchstens 50 mm sein"},
  {607, 8, "60.000000",
   "Stahlbetondaten der Stütze 22: Stabdurchmesser = 60 mm muss größer als 0 und höchstens 50 mm sein"},
  {610, 8, "60.000000",
   "Stahlbetondaten der Stütze 22: Stabdurchmesser (EC 2) = 60 mm muss größer als 0 und höchstens 50 mm sein"},
  // The defaults: their wall options and their column options.
  {112, 1, "2.000000",
   "Stahlbetondaten der Voreinstellungen: Faktor von σRd,max (EC 2) = 2 muss größer als 0 und höchstens 1 sein"},
  {144, 4, "2.000000",
   "Stahlbetondaten der Voreinstellungen: Rissbreite wk (EC 2) = 2 mm liegt außerhalb von 0.1 bis 1 mm"},
};

// The example holds the twins where the cases change them.
void Expect_The_Twins_Of_The_Example(const std::string& example) {
  ASSERT_EQ(Line_Of(example, 470).substr(0, 5), "0 42 ");
  ASSERT_EQ(Line_Of(example, 473), "    8 2 2 1 2200.000000");
  ASSERT_EQ(Line_Of(example, 478), "    8 2 2 1 2200.000000");
  const auto holds = [&](int line, const std::string& words) {
    return Line_Of(example, line).find(words) != std::string::npos;
  };
  ASSERT_TRUE(holds(474, " 200000.000000 3 2 0.200000 1 0.000000"));
  ASSERT_TRUE(holds(479, " 200000.000000 3 2 0.200000 1 0.000000"));
  ASSERT_TRUE(holds(477, "    1 1 1 1 -1 0 85.000000 -12.000000 400.000000 0.300000 8.000000 8.000000 8.000000 "
                         "8.000000 "));
  ASSERT_TRUE(holds(482, "    1 1 1 1 0 85.000000 -12.000000 400.000000 0.300000 8.000000 8.000000 8.000000 "
                         "8.000000 "));
  for (const int line : {112, 495, 578}) ASSERT_EQ(Line_Of(example, line), "0.750000 0.750000 0 0 2.000000");
  for (const int line : {116, 499, 582}) ASSERT_EQ(Line_Of(example, line), "0 58");
  for (const int line : {144, 527, 607, 610})
    ASSERT_EQ(Line_Of(example, line),
              "2200.000000 175.000000 -12.000000 400.000000 0.300000 16.000000 16.000000 16.000000 16.000000");
}

class ConcreteTwinRangeTest : public kuvo_test::Page_Input_Test, public ::testing::WithParamInterface<int> {};

TEST_P(ConcreteTwinRangeTest, EachTwinOutsideItsRangeIsNamedAndItsElementNotCalculated) {
  const std::string example = Example_Project();
  Expect_The_Twins_Of_The_Example(example);
  if (HasFatalFailure()) return;
  const Twin& f = kTwins[GetParam()];
  const std::string project = With_Word(example, f.line, f.word, f.value);
  ASSERT_FALSE(project.empty()) << f.says;
  ASSERT_NE(project, example) << f.says;
  // "Ende" asks before it saves over a file read in part.
  const Page_Run run = Run_Example("tab 5\nclick \"Ende\"\nanswer yes\n", project);
  EXPECT_EQ(run.exit_code, 0) << f.says;
  EXPECT_NE(run.transcript.find("konnte nicht vollständig gelesen werden"), std::string::npos) << f.says;
  EXPECT_NE(run.transcript.find(std::string(f.says) + " - das Element wird nicht berechnet"), std::string::npos)
      << f.says << "\n"
      << run.transcript;
  // The element is not calculated; the file is saved as it was read.
  const std::string element = f.line < 198 ? "" : f.line < 550 ? "Wandscheibe 21: " : "Stütze 22: ";
  if (!element.empty()) {
    EXPECT_NE(run.transcript.find(element + "Steifigkeitskennwerte nicht ermittelbar (Materialdaten fehlerhaft"),
              std::string::npos)
        << f.says << "\n"
        << run.transcript;
  }
  EXPECT_TRUE(run.project == project) << f.says;
}

INSTANTIATE_TEST_SUITE_P(Twins, ConcreteTwinRangeTest,
                         ::testing::Range(0, static_cast<int>(sizeof kTwins / sizeof kTwins[0])));

// The check-options page of wall 21 shows one σRd,max factor and fills both
// twins with it: 2 typed is refused (neither twin takes it), 1 typed is
// taken by both (line 495 of the saved file).
//
// Wall 21 (C20/25, t = 24 cm) is designed after EN 1992-1-1 with the German
// annex (αcc = 0.85, γc = 1.5), with the factor of its EC 2 set:
//   fcd = αcc·fck/γc = 0.85·20/1.5 = 11.333 N/mm², σRd,max = fak·fcd.
// Its greatest principal compressive stress is at the point x = 3.50 m,
// z = 2.75 m, where nzz = −124.4 kN/m and nxz = 0: σ1d = 124.4/0.24 =
// 518.3 kN/m² = 0.518 N/mm² (printed 0.52).
//   fak 1.00 (the highest admissible): σRd,max = 11.333, U = 0.518/11.333
//     = 4.57 % → "5%";
//   fak 0.75 (the example's): σRd,max = 8.500, U = 0.518/8.5 = 6.10 % → "6%".
// A factor of 2 in the EC 2 set is refused and wall 21 not designed (it was
// designed with before: σRd,max = 22.67 N/mm², above fck, and U = 2.29 % →
// "2%").
// The EC 2 twin alone at 1.00 (line 495 "0.750000 1.000000") gives the same
// 5 %: the design and the option table take the EC 2 set.
TEST_F(ConcreteTwinsRunTest, TheSigmaRdFactorAtThePageAndTheUtilisationItGives) {
  const std::string seite = "tab 2\ndblclick 380 682\n" + Click_At(828, 266);
  const Page_Run page = Run_Example(seite + Type_Into(379, 461, "2") + Type_Into(379, 461, "1") + Click_At(994, 248));
  EXPECT_EQ(page.exit_code, 0);
  EXPECT_NE(page.transcript.find("Faktor von σRd,max: 2 muss größer als 0 und höchstens 1 sein; der bisherige Wert bleibt."),
            std::string::npos)
      << page.transcript;
  EXPECT_EQ(Line_Of(page.project, 495), "1.000000 1.000000 0 0 2.000000");

  const std::string example = Example_Project();
  const Page_Run ec2 = Run_Example("", With_Word(example, 495, 1, "1.000000"));
  const Page_Run beispiel = Run_Example("", example);
  struct Fall {
    const Page_Run* run;
    const char* factor_row;  // the option table of the walls after EC 2
    const char* U;
  } faelle[] = {
      {&page, "   21   C20/25    B500    B2  0.20  ja   1.00 ", "U╬\\╠╬r = 5%╬r"},
      {&ec2, "   21   C20/25    B500    B2  0.20  ja   1.00 ", "U╬\\╠╬r = 5%╬r"},
      {&beispiel, "   21   C20/25    B500    B2  0.20  ja   0.75 ", "U╬\\╠╬r = 6%╬r"},
  };
  for (const Page_Run* run : {&ec2, &beispiel})
    EXPECT_EQ(run->transcript.find("MESSAGE Fehler"), std::string::npos) << run->transcript;
  // The EC 2 twin at 2: refused, wall 21 is not designed with σRd,max = 2·fcd.
  const Page_Run zwei =
      Run_Example("tab 5\nclick \"Ende\"\nanswer yes\n", With_Word(example, 495, 1, "2.000000"));
  EXPECT_NE(zwei.transcript.find("Faktor von σRd,max (EC 2) = 2 muss größer als 0 und höchstens 1 sein"), std::string::npos)
      << zwei.transcript;
  EXPECT_EQ(kuvo::Cp850_To_Utf8(zwei.document).find("╠╬\\1d╬r╬H = 0.52 N/mm²╬r"), std::string::npos);
  for (const Fall& f : faelle) {
    const std::string document = kuvo::Cp850_To_Utf8(f.run->document);
    EXPECT_NE(document.find(f.factor_row), std::string::npos) << f.factor_row;
    EXPECT_NE(document.find("3.50  2.75  -124.4    ---   0.36  1.80    0.52"), std::string::npos);
    EXPECT_NE(document.find("maßgebende Hauptdruckspannung (ständig/vorübergehend):  ╬H╠╬\\1d╬r╬H = 0.52 N/mm²╬r  (" +
                            std::string(f.U) + "  ¾ 100%)"),
              std::string::npos)
        << f.U;
  }
}

// Column 22 (C30/37, EC 2 set: φ(∞,t0) = 2.5, M0Eqp/M0Ed = 0.6) with the
// switch "Kriechen und Schwinden" of its EC 2 set on (line 593, word 1) and
// off (the example): the material table of the columns prints the effective
// creep coefficient that the buckling check takes,
//   EN 1992-1-1 5.8.4 (2), Eq. (5.19): φef = φ(∞,t0)·M0Eqp/M0Ed
//     on: 2.5·0.6 = 1.500; off: none ("---", φef = 0).
// Before, the table printed "---" for φ and had no φef while the design took
// 1.5 with the switch off as well.
TEST_F(ConcreteTwinsRunTest, TheColumnTablePrintsTheCreepTheBucklingCheckTakes) {
  const std::string example = Example_Project();
  ASSERT_EQ(Line_Of(example, 593), "0 0 0 0 1 1");
  const std::string kopf =
      " Stab   Beton     ╦╬\\c╬r    f╬\\ck╬r   ║╬\\c╬r     ¥╬\\c2╬r   ¥╬\\c2u╬r  n╬\\c╬r    E╬\\cm╬r     "
      "f╬\\ctm╬r  ┌╬\\ý,t0╬r   ¥╬\\cs╬r    ┌╬\\eff╬r \n";
  struct Fall {
    std::string project;
    const char* row;
  } faelle[] = {
      {With_Word(example, 593, 1, "1"),
       "   22   C30/37   2200   30.0 s.NAD  -2.0  -3.5  2.00  32836.6  2.90  2.500    ---   1.500\n"},
      {example, "   22   C30/37   2200   30.0 s.NAD  -2.0  -3.5  2.00  32836.6  2.90   ---    ---    --- \n"},
  };
  for (const Fall& f : faelle) {
    const Page_Run run = Run_Example("", f.project);
    EXPECT_EQ(run.exit_code, 0);
    EXPECT_EQ(run.transcript.find("MESSAGE Fehler"), std::string::npos) << run.transcript;
    const std::string document = kuvo::Cp850_To_Utf8(run.document);
    const std::size_t at = document.find(kopf);
    ASSERT_NE(at, std::string::npos) << document;
    EXPECT_NE(document.find(f.row, at), std::string::npos) << f.row;
    EXPECT_TRUE(run.project == f.project);
  }
}

}  // namespace
