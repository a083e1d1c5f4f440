// The material and check-option pages of masonry and reinforced-concrete
// elements, typed into by event script as a user would: every number field
// with every bad kind of text, a valid value in every field, and the sheets
// opened and confirmed unchanged.
//
// Field positions (1280 × 1024): the property sheet's page area starts at
// about (282, 277); a field is clicked a little inside its left end. Tabs of
// the sheet: "Material" (725, 266), "Nachweis" (828, 266); "bestätigen" at
// (994, 248). Elements of the example: masonry wall 13 (free parameters),
// masonry pier 14 (typed), concrete wall 21, concrete column 22.
#include <gtest/gtest.h>

#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "common/field_range.h"
#include "concrete/materials/bemeops_bereiche.h"
#include "host/numformat.h"
#include "masonry/mwbemop_bereiche.h"
#include "model/mauerwerk_bereiche.h"
#include "model/stahlbeton_bereiche.h"
#include "tests/page_input_fixture.h"

namespace {

using kuvo::Field_Range;
using kuvo_test::Click_At;
using kuvo_test::Page_Run;
using kuvo_test::Type_Into;

struct Feld {
  int x, y;
  const Field_Range* range;
  double value;       // what the example holds
  const char* valid;  // a valid value that must reach the document
};

struct Seite {
  const char* name;
  std::string open;  // from the main sheet to the page
  std::vector<Feld> felder;
  std::vector<std::string> valid_rows;  // document lines the valid values give (code page 850 free)
};

const std::string kBestaetigen = Click_At(994, 248);

std::string Open(int x, int y, int tab_x) {
  return "tab 2\ndblclick " + std::to_string(x) + " " + std::to_string(y) + "\n" + Click_At(tab_x, 266);
}

const std::vector<Seite>& Seiten() {
  using namespace kuvo;
  static const std::vector<Seite> seiten = {
      {"Mauerwerkswand 13, Material (freie Parameter)",
       Open(940, 406, 725),
       {{632, 376, &kMwk_fk, 4.0, "4.5"},
        {632, 416, &kMwk_E, 4000.0, "4500"},
        {632, 456, &kMwk_G_Modul, 1600.0, "1800"},
        {632, 495, &kMwk_fb, 10.0, "12"},
        {632, 536, &kMwk_fbt, 0.33, "0.4"},
        {632, 576, &kMwk_fvk0, 0.2, "0.22"},
        {632, 640, &kMwk_Wichte, 16.0, "17"},
        {332, 582, &kMwk_Dicke, 24.0, "25"}},
       {"   13      4.50  4500.0  1800.0   12.00    0.40    0.22 unvermörtelt   17.00",
        "   13   2.500 2.750  25.0 ------ frei, s. Materialparameter ------"}},
      {"Mauerwerkspfeiler 14, Material",
       Open(486, 368, 725),
       {{418, 336, &kMwk_Pfeiler_b, 36.5, "40"}, {418, 362, &kMwk_Pfeiler_d, 30.0, "32"}},
       {"   14   40.0  32.0 2.750 Kalksandstein"}},
      {"Mauerwerkswand 13, Nachweis (Abmessungen der Mauersteine)",
       Open(940, 406, 828),
       {{604, 669, &kMwk_Steinlaenge, 498.0, "500"},
        {604, 690, &kMwk_Steinhoehe, 248.0, "250"},
        {604, 711, &kMwk_Ueberbindemass, 100.0, "120"}},
       {}},
      {"Stahlbetonwand 21, Material",
       Open(380, 682, 725),
       {{315, 587, &kStb_Dicke, 24.0, "25"},
        {847, 556, &kStb_Achsabstand_horizontal, 3.0, "3.5"},
        {847, 577, &kStb_Achsabstand_vertikal, 4.0, "4.5"},
        {847, 625, &kStb_Grundbewehrung_horizontal, 0.0, "1.5"},
        {847, 646, &kStb_Grundbewehrung_vertikal, 0.0, "2"},
        {847, 694, &kStb_Max_Bewehrungsgrad, 8.0, "6"}},
       {"   21    3.500 2.750  25.0     3.5       4.5      1.50      2.00    6.0    nein "}},
      {"Stahlbetonstütze 22, Material",
       Open(880, 643, 725),
       {{433, 397, &kStb_Stuetze_b, 30.0, "35"},
        {433, 418, &kStb_Stuetze_d, 30.0, "32"},
        {433, 500, &kStb_Stuetze_Achsabstand, 5.0, "4.5"},
        {433, 556, &kStb_Stuetze_Grundbewehrung, 0.0, "2.5"},
        {433, 612, &kStb_Max_Bewehrungsgrad, 8.0, "5"}},
       {"   22  Rechteck  35.0   32.0  2.750    4.5      2.50    5.0"}},
      {"Stahlbetonwand 21, Nachweis",
       Open(380, 682, 828),
       {{420, 419, &kStb_Querbew_Anteil, 0.2, "0.25"},
        {379, 461, &kStb_sigma_Rdmax_Faktor, 0.75, "0.7"},
        {326, 518, &kStb_Stabdurchmesser, 8.0, "10"},
        {426, 518, &kStb_Stabdurchmesser, 8.0, "12"},
        {399, 590, &kStb_wk, 0.3, "0.25"}},
       {"   21   C20/25    B500    B2  0.25  ja   0.70 ", "   21     10      12       gut       0.25"}},
      {"Stahlbetonstütze 22, Nachweis",
       Open(880, 643, 828),
       {{376, 480, &kStb_Stabdurchmesser, 16.0, "20"}, {395, 500, &kStb_wk, 0.3, "0.2"}},
       {}},
  };
  return seiten;
}

int Count(const std::string& text, const std::string& what) {
  int n = 0;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Code page 850 to UTF-8 for the few letters the compared lines hold.
std::string From_850(const std::string& text) {
  std::string out;
  for (unsigned char c : text) {
    switch (c) {
      case 0x81: out += "ü"; break;
      case 0x84: out += "ä"; break;
      case 0x94: out += "ö"; break;
      case 0xE1: out += "ß"; break;
      default: out += static_cast<char>(c);
    }
  }
  return out;
}

// The saved project equals the example's but for what confirming any sheet
// changes outside the material records: the wind results of the building
// (line 7, filled by the calculation after an edit) and, in the element lines
// of the confirmed elements, the "individual properties" mark (third number).
// Everything else stays as read, the width of a column too (seventh number:
// the example holds 0.24 for pier 14, which the sheet once saved as 0).
::testing::AssertionResult Same_But_Marks(const std::string& saved, const std::string& example) {
  const std::vector<std::string> a = Lines(saved), b = Lines(example);
  if (a.size() != b.size())
    return ::testing::AssertionFailure() << a.size() << " lines saved, " << b.size() << " in the example";
  for (std::size_t k = 0; k < a.size(); ++k) {
    if (a[k] == b[k] || k == 6) continue;
    std::istringstream sa(a[k]), sb(b[k]);
    std::vector<std::string> wa, wb;
    for (std::string w; sa >> w;) wa.push_back(w);
    for (std::string w; sb >> w;) wb.push_back(w);
    bool mark_only = wa.size() == wb.size() && wa.size() > 13 && wb[2] == "0" && wa[2] == "1";
    for (std::size_t i = 0; mark_only && i < wa.size(); ++i)
      if (i != 2 && wa[i] != wb[i]) mark_only = false;
    if (!mark_only)
      return ::testing::AssertionFailure() << "line " << k + 1 << " saved as «" << a[k] << "», example «" << b[k]
                                           << "»";
  }
  return ::testing::AssertionSuccess();
}

class MasonryConcretePagesTest : public kuvo_test::Page_Input_Test {
 protected:
  std::string Example_Project() {
    return kuvo_test::Page_Read(std::string(KUVO_SOURCE_DIR) + "/examples/haus1/HAUS1.INP");
  }
};

// Every bad kind of text into every number field of every page, one run per
// kind (the pages one after the other, each confirmed): each text that is not
// a plain number, and each number outside the field's range, is refused (or
// clamped) with one message; a number within the range that differs from the
// value is taken. No nan or inf reaches the document or the file; a run in
// which every value was refused saves the example's records and writes the
// example's document, a run in which a value was taken saves a file that
// reads back identically. One test per kind, so that each stays well under
// the time limit of a busy machine.
std::vector<std::string> Bad_Kinds() {
  std::vector<std::string> kinds = kuvo_test::Bad_Number_Texts();
  kinds.push_back("");  // the emptied field
  return kinds;
}

class MasonryConcreteBadTextTest : public MasonryConcretePagesTest,
                                   public ::testing::WithParamInterface<int> {};

TEST_P(MasonryConcreteBadTextTest, BadTextsIntoEveryNumberField) {
  const Page_Run example = Run_Example("");
  ASSERT_EQ(example.exit_code, 0);
  const std::string kind = Bad_Kinds()[static_cast<std::size_t>(GetParam())];
  std::string events;
  int messages = 0;
  bool taken = false;
  for (const Seite& seite : Seiten()) {
    events += seite.open;
    for (const Feld& f : seite.felder) {
      events += kind.empty() ? kuvo_test::Empty_Field(f.x, f.y) : Type_Into(f.x, f.y, kind);
      double v = 0.0;
      if (kind.empty() || !Parse_Plain_Number(kind, &v)) {
        ++messages;
      } else if (std::memcmp(&v, &f.value, sizeof v) != 0) {
        if (!kuvo::In_Range(*f.range, v)) ++messages;
        if (kuvo::In_Range(*f.range, v) || f.range->rule == kuvo::Range_Rule::Clamp) taken = true;
      }
    }
    events += kBestaetigen;
  }
  const Page_Run run = Run_Example(events);
  const std::string what = "«" + kind.substr(0, 12) + "»";
  EXPECT_EQ(run.exit_code, 0) << what;
  // A value clamped into the range can still break a rule with another
  // field (üst clamped to 2000 mm in units of 498 mm): its message follows.
  const int regeln = Count(run.transcript, "darf höchstens die halbe Steinlänge");
  EXPECT_EQ(Count(run.transcript, "MESSAGE Fehler"), messages + regeln) << what << "\n" << run.transcript;
  EXPECT_FALSE(kuvo_test::Has_Nonfinite_Number(run.document)) << what;
  EXPECT_FALSE(kuvo_test::Has_Nonfinite_Number(run.project)) << what;
  if (!taken) {
    EXPECT_TRUE(Same_But_Marks(run.project, example.project)) << what;
    EXPECT_TRUE(run.document == example.document) << what << ": the document differs from the example's";
  } else {
    std::string why;
    EXPECT_TRUE(Reads_Back_Identically(run, &why)) << what << ": " << why;
  }
}

INSTANTIATE_TEST_SUITE_P(Kinds, MasonryConcreteBadTextTest,
                         ::testing::Range(0, static_cast<int>(Bad_Kinds().size())));

// A valid value in every field reaches the document (the rows of the
// element's description and material tables) and the saved file reads back
// identically.
TEST_F(MasonryConcretePagesTest, ValidValuesReachTheDocument) {
  std::string events;
  for (const Seite& seite : Seiten()) {
    events += seite.open;
    for (const Feld& f : seite.felder) events += Type_Into(f.x, f.y, f.valid);
    events += kBestaetigen;
  }
  const Page_Run run = Run_Example(events);
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_EQ(Count(run.transcript, "MESSAGE"), 0) << run.transcript;
  const std::string document = From_850(run.document);
  for (const Seite& seite : Seiten())
    for (const std::string& row : seite.valid_rows)
      EXPECT_NE(document.find(row), std::string::npos) << seite.name << ": " << row;
  // The unit dimensions are options of the check: they are saved with the
  // wall's options (unit length, width, height on one line; overlap length).
  EXPECT_NE(run.project.find(" 500.000000 240.000000 250.000000 1 4\n"), std::string::npos);
  EXPECT_NE(run.project.find(" 0 120.000000 0 1.500000 0\n"), std::string::npos);
  std::string why;
  EXPECT_TRUE(Reads_Back_Identically(run, &why)) << why;
}

// Opening the sheet of an element and confirming it with nothing typed saves
// its record unchanged. (The concrete wall saved the group mask of the options
// copy, 1464320 where 0 stood, and a joint surface of 0 where 2 stood; the
// masonry wall saved the code's limit slenderness 15 where the reader leaves
// -1 and its flexural strengths derived anew, 0 where 0.1 and 0.2 stood.)
TEST_F(MasonryConcretePagesTest, OpenAndConfirmSavesTheRecordsUnchanged) {
  std::string events = "tab 2\n";
  for (const char* element : {"940 406", "486 368", "380 682", "880 643"})
    events += "dblclick " + std::string(element) + "\n" + Click_At(828, 266) + Click_At(725, 266) + kBestaetigen;
  const Page_Run run = Run_Example(events);
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_EQ(Count(run.transcript, "MESSAGE"), 0) << run.transcript;
  EXPECT_TRUE(Same_But_Marks(run.project, Example_Project()));
  std::string why;
  EXPECT_TRUE(Reads_Back_Identically(run, &why)) << why;
}

// The example's project file with one line replaced (1-based line number).
std::string With_Line(const std::string& project, int line, const std::string& text) {
  std::size_t begin = 0;
  for (int k = 1; k < line; ++k) begin = project.find('\n', begin) + 1;
  const std::size_t end = project.find('\n', begin);
  return project.substr(0, begin) + text + project.substr(end);
}

// Impossible values in the project file (an older file, an edit by hand): the
// reader names the element and the field; the element is not calculated
// until it is put right, "Ende" asks before it saves and keeps the file as it
// was as .bak. Nothing is repaired silently (a thickness of -1 became 30 cm)
// and nothing is calculated with a weightless wall or a strength of 0. Line 285 holds wall 13's thickness and
// pier section, 297 its unit weight and shear modulus, 288 its fk and E;
// 469 wall 21's thickness and column section.
TEST_F(MasonryConcretePagesTest, ImpossibleValuesInTheProjectFileAreNamed) {
  const std::string example = Example_Project();
  struct Case {
    int line;
    const char* text;
    const char* says;
  };
  const Case cases[] = {
      {285, " -1.000000 36.000000 36.000000 1",
       "Mauerwerksdaten der Wand 13: Wanddicke t = -1 cm liegt außerhalb von 0.01 bis 200 cm"},
      {297, " 0.000000 1600.000000",
       "Mauerwerksdaten der Wand 13: Wichte γ = 0 kN/m³ muss größer als 0 und höchstens 40 kN/m³ sein"},
      // The shear modulus was only found missing by the stiffness of the
      // building ("Steifigkeitskennwerte nicht ermittelbar"), the field unnamed.
      {297, " 16.000000 0.000000",
       "Mauerwerksdaten der Wand 13: Schubmodul G = 0 MN/m² muss größer als 0 und höchstens 100000 MN/m² sein"},
      {288, " 0.000000 0.000000 0.850000 4000.000000 -1.000000",
       "Mauerwerksdaten der Wand 13: Mauerwerksdruckfestigkeit fk = 0 MN/m² liegt außerhalb von 0.01 bis 100 MN/m²"},
      {469, " -24.000000 0 30.000000 30.000000",
       "Stahlbetondaten der Wand 21: Wanddicke t = -24 cm liegt außerhalb von 0.01 bis 200 cm"},
  };
  // The lines replaced are the ones the cases name.
  ASSERT_EQ(Lines(example)[284], " 24.000000 36.000000 36.000000 1");
  ASSERT_EQ(Lines(example)[296], " 16.000000 1600.000000");
  ASSERT_EQ(Lines(example)[287], " 0.000000 4.000000 0.850000 4000.000000 -1.000000");
  ASSERT_EQ(Lines(example)[468], " 24.000000 0 30.000000 30.000000");
  for (const Case& c : cases) {
    const std::string project = With_Line(example, c.line, c.text);
    // "Ende" asks before it overwrites a file that was not read completely.
    const Page_Run run = Run_Example("tab 5\nclick \"Ende\"\nanswer yes\n", project);
    EXPECT_NE(run.transcript.find(c.says), std::string::npos) << c.says << "\n" << run.transcript;
    // The file as it was is kept.
    EXPECT_TRUE(kuvo_test::Page_Read(run.root + "/work/HAUS1.INP.bak") == project) << c.says;
    EXPECT_NE(run.transcript.find("ANSWER ja"), std::string::npos) << c.says;
    EXPECT_EQ(run.document.find("alle geforderten Nachweise wurden erfolgreich"), std::string::npos) << c.says;
    EXPECT_FALSE(kuvo_test::Has_Nonfinite_Number(run.document)) << c.says;
  }
}

}  // namespace
