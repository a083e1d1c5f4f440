// Masonry records of the example's project file with one word changed, run
// through the whole program: the factor k_A outside the rules is refused
// with its line, a proof switched on that this program does not make is
// named as switched off (not as a damaged value), so are the switches that
// the element's kind sets, a wall of a catalogue unit prints the f_k its
// check uses, and a pier below the minimum section is "nicht nachgewiesen"
// in the document.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "common/field_range.h"
#include "tests/page_input_fixture.h"
#include "tests/shell/project_words.h"

namespace {

using kuvo_test::Example_Project;
using kuvo_test::Line_Of;
using kuvo_test::Page_Run;
using kuvo_test::With_Word;

int Count(const std::string& text, const std::string& what) {
  int n = 0;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

constexpr const char* kEnde = "tab 5\nclick \"Ende\"\nanswer yes\n";

class MasonryReadRunTest : public kuvo_test::Page_Input_Test {};

// Pier 14 at 30 × 30 cm (900 cm², a section whose γ_M takes k_A) with the
// factor k_A of its options (line 5 of its record, line 303 of the file)
// outside 0 and the rules' 1 to 1.25: refused with the line, the pier not
// calculated, the file saved as read. 0.5 was taken without a word (in a
// DIN project f_d × 2.5), -1 as "by the code", 1e6 as it stood.
TEST_F(MasonryReadRunTest, KAOutsideTheRulesIsRefusedWithItsLine) {
  const std::string example = Example_Project();
  ASSERT_EQ(Line_Of(example, 298), "14 1 1 1");
  ASSERT_EQ(Line_Of(example, 300), " 24.000000 36.500000 30.000000 1");
  ASSERT_EQ(Line_Of(example, 303).substr(0, 9), " 0.000000");
  const std::string pier30 = With_Word(example, 300, 1, "30.000000");
  for (const char* k_A : {"0.5", "-1.000000", "1000000.000000", "1.300000"}) {
    const std::string project = With_Word(pier30, 303, 0, k_A);
    const Page_Run run = Run_Example(kEnde, project);
    const std::string says = "Mauerwerksdaten der Stütze 14: Zeile 5, Wert Faktor kA für kleine Querschnitte: " +
                             kuvo::Range_Number_Text(std::stod(k_A)) +
                             " liegt außerhalb von 1 bis 1.25 (0: nach Norm) - das Element wird nicht berechnet, "
                             "bis der Wert berichtigt ist";
    EXPECT_EQ(run.exit_code, 0) << k_A;
    EXPECT_NE(run.transcript.find(says), std::string::npos) << says << "\n" << run.transcript;
    EXPECT_NE(run.transcript.find("Stütze 14: Steifigkeitskennwerte nicht ermittelbar (Materialdaten fehlerhaft: "
                                  "Zeile 5, Wert Faktor kA"),
              std::string::npos)
        << run.transcript;
    std::string why;
    EXPECT_TRUE(Refused_Again(run, says.c_str(), &why)) << k_A << ": " << why;
    EXPECT_TRUE(run.project == project) << k_A;
  }
  // The rules' ends are taken without a word; under EC 6, the example's
  // code, the options leave k_A to the annex's formula (saved as 0).
  for (const char* k_A : {"1.000000", "1.250000"}) {
    const Page_Run run = Run_Example(kEnde, With_Word(pier30, 303, 0, k_A));
    EXPECT_EQ(run.transcript.find("Faktor kA"), std::string::npos) << k_A << "\n" << run.transcript;
    EXPECT_EQ(Line_Of(run.project, 303).substr(0, 9), " 0.000000") << k_A;
  }
}

// Wall 12 with a proof switched on that this program does not make (the
// partial-area compression, line 275 word 5; the basement wall, word 4;
// tension and flexural tension, line 274 word 3): valid values, which the
// reading switches off. They were named "nicht unverändert lesbar - ein
// Wert ist beschädigt"; now the proof is named with why it is switched
// off, the wall is calculated as before (the document is the example's) and
// the saved file holds the switch off, read again without a word. A value
// that is damaged beside it is still named as such.
TEST_F(MasonryReadRunTest, SwitchedOffProofsAreNamedNotCalledDamaged) {
  const std::string example = Example_Project();
  ASSERT_EQ(Line_Of(example, 274), " 0 0 1 0 1 1");
  ASSERT_EQ(Line_Of(example, 275), " 2 0.000000 -1.000000 0 0 0 1 0 0");
  const Page_Run plain = Run_Example(kEnde);
  ASSERT_FALSE(plain.document.empty());
  struct Fall {
    int line, word;
    const char* says;
  };
  const Fall faelle[] = {
      {275, 5, "Mauerwerksdaten der Wand 12: Nachweis der Teilflächenpressung wird von diesem Programm nicht geführt - "
               "ausgeschaltet"},
      {275, 4, "Mauerwerksdaten der Wand 12: Nachweis der Grenzlast für Kellerwände wird von diesem Programm nicht "
               "geführt - ausgeschaltet"},
      {274, 3, "Mauerwerksdaten der Wand 12: Nachweis bei Zug- und Biegezugbeanspruchung wird von diesem Programm "
               "nicht geführt - ausgeschaltet"},
  };
  for (const Fall& f : faelle) {
    const Page_Run run = Run_Example(kEnde, With_Word(example, f.line, f.word, "1"));
    EXPECT_EQ(run.exit_code, 0) << f.says;
    EXPECT_NE(run.transcript.find(f.says), std::string::npos) << f.says << "\n" << run.transcript;
    EXPECT_EQ(run.transcript.find("nicht unverändert lesbar"), std::string::npos) << run.transcript;
    EXPECT_TRUE(run.document == plain.document) << f.says;
    EXPECT_TRUE(run.project == example) << f.says;  // saved with the switch off
  }
  // Both switches on, and Reserve_2 (line 274 word 0, which the reading
  // sets to 0) damaged beside them: each is named.
  std::string project = With_Word(example, 275, 4, "1");
  project = With_Word(project, 275, 5, "1");
  project = With_Word(project, 274, 0, "5");
  const Page_Run run = Run_Example(kEnde, project);
  EXPECT_NE(run.transcript.find(faelle[0].says), std::string::npos) << run.transcript;
  EXPECT_NE(run.transcript.find(faelle[1].says), std::string::npos) << run.transcript;
  EXPECT_NE(run.transcript.find("Mauerwerksdaten der Wand 12 nicht unverändert lesbar"), std::string::npos)
      << run.transcript;
}

// The switches of biaxial bending and of combined bending and buckling
// (line 9 of a record's options, words 0 and 1: wall 12 line 279, pier 14
// line 309, the defaults line 80) follow the element's kind: a wall's check makes the combined
// one, a pier's the biaxial one. The file holds them as this program writes
// them for every element, "0 1". Other values 0 and 1 were named "nicht
// unverändert lesbar - ein Wert ist beschädigt" (the pier's own "1 0" too);
// now a value the kind turns is named with what it sets and why, one that
// is the kind's or this program's own form is taken without a word. The
// element is calculated as before (the document is the example's) and the
// file saved in this program's form, read again without a word. A value
// other than 0 and 1 is still damaged.
TEST_F(MasonryReadRunTest, KindSwitchesOfTheFileAreNamedNotCalledDamaged) {
  const std::string example = Example_Project();
  ASSERT_EQ(Line_Of(example, 268), "12 1 0 1");
  ASSERT_EQ(Line_Of(example, 279).substr(0, 5), " 0 1 ");
  ASSERT_EQ(Line_Of(example, 298), "14 1 1 1");
  ASSERT_EQ(Line_Of(example, 309).substr(0, 5), " 0 1 ");
  ASSERT_EQ(Line_Of(example, 80).substr(0, 5), " 0 1 ");
  const Page_Run plain = Run_Example(kEnde);
  ASSERT_FALSE(plain.document.empty());
  const std::string schief =
      "Mauerwerksdaten der Wand 12: Nachweis der schiefen Biegung bei zweiachsiger Beanspruchung gilt nur für "
      "Pfeiler - ausgeschaltet";
  const std::string kombiniert =
      "Mauerwerksdaten der Wand 12: Nachweis bei kombinierter Beanspruchung von Biegung und Knicken gilt für jede "
      "Wand - eingeschaltet";
  struct Fall {
    int line;
    const char *schief, *kombiniert;  // the file's words
    bool names_schief, names_kombiniert, damaged;
  };
  const Fall faelle[] = {
      {279, "1", "0", true, true, false},   // wall with a pier's switches
      {279, "1", "1", true, false, false},
      {279, "0", "0", false, true, false},
      {309, "1", "0", false, false, false},  // the pier's own
      {309, "0", "0", false, false, false},
      {309, "1", "1", false, false, false},
      {80, "1", "0", false, false, false},   // the defaults: walls and piers alike
      {279, "5", "1", false, false, true},   // no switch: damaged
      {309, "0", "2", false, false, true},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(std::to_string(f.line) + ": " + f.schief + " " + f.kombiniert);
    const std::string project = With_Word(With_Word(example, f.line, 0, f.schief), f.line, 1, f.kombiniert);
    const Page_Run run = Run_Example(kEnde, project);
    EXPECT_EQ(run.exit_code, 0);
    EXPECT_EQ(run.transcript.find(schief) != std::string::npos, f.names_schief) << run.transcript;
    EXPECT_EQ(run.transcript.find(kombiniert) != std::string::npos, f.names_kombiniert) << run.transcript;
    EXPECT_EQ(run.transcript.find("eingeschaltet") != std::string::npos ||
                  run.transcript.find("ausgeschaltet") != std::string::npos,
              f.names_schief || f.names_kombiniert)
        << run.transcript;
    EXPECT_EQ(run.transcript.find("nicht unverändert lesbar") != std::string::npos, f.damaged) << run.transcript;
    EXPECT_TRUE(run.document == plain.document);
    if (f.damaged) continue;
    EXPECT_TRUE(run.project == example);  // saved in this program's form
    std::string why;
    EXPECT_TRUE(Reads_Back_Identically(run, &why)) << why;
  }
}

// Wall 12 built of a catalogue unit (the first word of line 277 is its
// place; -1 in the example). The material table printed f_k, E and G of the
// unit's classification as if no unit were named, while the check took the
// unit; the check of a unit with approval strengths took the printed value.
// Now the row shows the f_k the check uses (worked by hand in
// tests/walltypes/masonry_doc_test.cpp, MasonryCatalogueUnitTest):
//   place 5 "Leichthochlochziegel W mit Lochung B" (unit 4), perforated
//     (line 275 word 0: 1), IIIa, class "16":  f_k = 0.63 · 15^0.585 · 20^0.162
//     = 4.99, E = 1100 · f_k = 5489.3, G = E / 2.2 = 2495.1 (printed 7.40,
//     8145.0, 3702.3)
//   place 19 "Poroton-Planhochlochziegel-T" (unit 17), perforated, thin-bed
//     mortar (line 272 word 2: 5), class "6" (word 1: 2):  the approval's
//     f_k = 3.10, E = 3410.0, G = 1550.0 (printed and checked with 3.66)
TEST_F(MasonryReadRunTest, CatalogueUnitPrintsTheFkTheCheckUses) {
  const std::string example = Example_Project();
  ASSERT_EQ(Line_Of(example, 272), " 1 6 4 0");
  ASSERT_EQ(Line_Of(example, 275).substr(0, 2), " 2");
  ASSERT_EQ(Line_Of(example, 277).substr(0, 4), " -1 ");
  ASSERT_NE(Run_Example(kEnde).document.find("   12      8.90  9794.6  4452.1   20.00"), std::string::npos);
  const std::string gelocht = With_Word(example, 275, 0, "1");
  struct Fall {
    std::string project;
    const char* row;
    const char* saved;  // line 273: k_A, f_k, ζ, E, φ as saved
  };
  const Fall faelle[] = {
      {With_Word(gelocht, 277, 0, "5"), "   12      4.99  5489.3  2495.1   20.00",
       " 0.000000 4.990233 0.850000 5489.255939 1.000000"},
      {With_Word(With_Word(With_Word(gelocht, 277, 0, "19"), 272, 2, "5"), 272, 1, "2"),
       "   12      3.10  3410.0  1550.0    7.50", " 0.000000 3.100000 0.850000 3410.000000 1.000000"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.row);
    const Page_Run run = Run_Example(kEnde, f.project);
    EXPECT_EQ(run.exit_code, 0);
    EXPECT_EQ(run.transcript.find("MESSAGE Fehler"), std::string::npos) << run.transcript;
    EXPECT_NE(run.document.find(f.row), std::string::npos);
    // The file keeps the unit and holds the values derived from it.
    EXPECT_EQ(Line_Of(run.project, 277).substr(0, 4), Line_Of(f.project, 277).substr(0, 4));
    EXPECT_EQ(Line_Of(run.project, 273), f.saved);
    std::string why;
    EXPECT_TRUE(Reads_Back_Identically(run, &why)) << why;
  }
}

// Pier 14 at 15 × 24 cm: A = 15 · 24 = 360 cm² < 400 cm², the smallest
// load-bearing pier. It was printed with a utilisation like any other pier
// (with k_A 1.0 below 400 cm²); now its row in the pier results and its
// line in the summary say "nicht nachgewiesen" with the minimum, and the
// pier table has no maximum "erfüllt".
TEST_F(MasonryReadRunTest, PierBelowTheMinimumSectionIsNotProved) {
  const std::string example = Example_Project();
  std::string project = With_Word(example, 300, 1, "15.000000");
  project = With_Word(project, 300, 2, "24.000000");
  const Page_Run run = Run_Example(kEnde, project);
  EXPECT_EQ(run.exit_code, 0);
  const std::string grund = "nicht nachgewiesen: Querschnitt A = 360 cm";
  EXPECT_EQ(Count(run.document, grund), 2) << run.document;  // pier results and summary
  const std::size_t piers = run.document.find("Mauerwerkspfeilerergebnisse");
  ASSERT_NE(piers, std::string::npos);
  const std::size_t next = run.document.find("#SHOWTABLE", run.document.find("#END_OF_TEXT", piers));
  EXPECT_EQ(run.document.substr(piers, next - piers).find("Nachweis erfüllt"), std::string::npos);
}

// The creep values of a masonry record: φ∞ (the record's line 6, word 4)
// and λc (line 13, word 2); wall 12 (typed masonry) at lines 273 and 280,
// wall 13 (free parameters) at lines 288 and 295. This program's pages do
// not show them, but a file holds them and the buckling check takes them.
// A file's own values were replaced without a word: typed masonry took
// those of its unit and mortar when read (φ∞ 3 calculated and saved as 1,
// no creep (0) saved as 1, λc 25 as 15), free parameters kept them when
// read and lost them to the general ones at the calculation (saved as -1).
// Now a value other than the code's is calculated and saved as the file
// holds it, and a new start calculates the same; the code's own values
// follow the unit, the mortar and the code as before (the example reads
// back unchanged). Both walls at 11.5 cm, slender enough (λ above λc) for
// the creep eccentricity e_mk = 0.002 · φ∞ · h_ef · √(e0 / t) to count:
// φ∞ 3 instead of the code's 1 (wall 12) or the general 1.5 (wall 13)
// changes the buckling check. A value outside its field's range is
// refused with the field named.
TEST_F(MasonryReadRunTest, CreepValuesOfTheFileAreCalculatedAndSaved) {
  const std::string example = Example_Project();
  ASSERT_EQ(Line_Of(example, 273), " 0.000000 8.904161 0.850000 9794.577280 1.000000");
  ASSERT_EQ(Line_Of(example, 280).substr(0, 14), " 0 1 15.000000");
  ASSERT_EQ(Line_Of(example, 283), "13 1 0 1");
  ASSERT_EQ(Line_Of(example, 288), " 0.000000 4.000000 0.850000 4000.000000 -1.000000");
  ASSERT_EQ(Line_Of(example, 295).substr(0, 14), " 0 1 -1.000000");
  const std::string schlank = With_Word(With_Word(example, 270, 0, "11.500000"), 285, 0, "11.500000");
  const Page_Run basis = Run_Example(kEnde, schlank);
  ASSERT_EQ(basis.transcript.find("MESSAGE"), std::string::npos) << basis.transcript;
  ASSERT_TRUE(basis.project == schlank);
  struct Fall {
    const char* was;
    std::string project;
    bool rechnet_anders;  // the document differs from the code's values'
  };
  const Fall faelle[] = {
      {"Wand 12, phi 3", With_Word(schlank, 273, 4, "3.000000"), true},
      {"Wand 12, phi 3, lambda 12", With_Word(With_Word(schlank, 273, 4, "3.000000"), 280, 2, "12.000000"), true},
      {"Wand 12, kein Kriechen", With_Word(schlank, 273, 4, "0.000000"), false},
      {"Wand 12, lambda 25", With_Word(schlank, 280, 2, "25.000000"), false},
      {"Wand 13, phi 3, lambda 10", With_Word(With_Word(schlank, 288, 4, "3.000000"), 295, 2, "10.000000"), true},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.was);
    const Page_Run run = Run_Example(kEnde, f.project);
    EXPECT_EQ(run.exit_code, 0);
    EXPECT_EQ(run.transcript.find("MESSAGE"), std::string::npos) << run.transcript;
    EXPECT_TRUE(run.project == f.project) << "saved as\n" << Line_Of(run.project, 273) << "\n"
                                          << Line_Of(run.project, 280) << "\n" << Line_Of(run.project, 288) << "\n"
                                          << Line_Of(run.project, 295);
    ASSERT_FALSE(run.document.empty());
    EXPECT_EQ(run.document != basis.document, f.rechnet_anders);
    const Page_Run again = Run_Example(kEnde, run.project);
    EXPECT_TRUE(again.project == run.project);
    EXPECT_TRUE(again.document == run.document);
  }
  // Outside the fields' ranges (φ∞ 0 to 10, λc 10 to 100): refused, the
  // wall not calculated, the file kept as read.
  const struct {
    std::string project;
    const char* says;
  } falsch[] = {
      {With_Word(example, 273, 4, "12.000000"),
       "Mauerwerksdaten der Wand 12: Endkriechzahl φ∞ = 12 liegt außerhalb von 0 bis 10"},
      {With_Word(With_Word(example, 273, 4, "2.000000"), 280, 2, "5.000000"),
       "Mauerwerksdaten der Wand 12: Grenzschlankheit λc = 5 liegt außerhalb von 10 bis 100"},
  };
  for (const auto& f : falsch) {
    const Page_Run run = Run_Example(kEnde, f.project);
    EXPECT_NE(run.transcript.find(f.says), std::string::npos) << f.says << "\n" << run.transcript;
    EXPECT_TRUE(run.project == f.project) << f.says;
  }
}

// Where the check page shows the creep values (the masonry pages as the
// application 960 has them; this program's own, 851, does not show them):
// φ∞ 3 typed on wall 12's page ("Knicksicherheitsnachweis", "Kriechen",
// the field of φ∞ after the page is scrolled down) was calculated with the
// code's 1 (every calculation derived it anew) and saved as 1. Now the
// page shows the code's value as "nach Norm" (0), the typed 3 is what the
// document is calculated with and what the file holds, and a new start,
// which calculates with the 3 it reads (CreepValuesOfTheFileAreCalculated-
// AndSaved), prints the same document.
TEST_F(MasonryReadRunTest, CreepValueTypedOnThePageIsCalculatedAndSaved) {
  const std::vector<std::pair<std::string, std::string>> anwendung = {{"JZT_APPLICATION", "960"}};
  const std::string ende = "tab 5\nclick \"Ende\"\nanswer yes\n";
  const std::string tippen = "tab 2\ndblclick 958 752\n" + kuvo_test::kNachweis + "mouse 600 600 move\nwheel -20\n" +
                             kuvo_test::Type_Into(601, 698, "3") + kuvo_test::kBestaetigen + ende;
  const Page_Run run = Run_Example(tippen, Example_Project(), "", {}, anwendung);
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_EQ(Line_Of(run.project, 273), " 0.000000 8.904161 0.850000 9794.577280 3.000000");
  EXPECT_EQ(Line_Of(run.project, 280).substr(0, 14), " 0 1 15.000000");
  ASSERT_FALSE(run.document.empty());
  const Page_Run again = Run_Example(ende, run.project, "", {}, anwendung);
  EXPECT_TRUE(again.project == run.project);
  EXPECT_TRUE(again.document == run.document);
}

}  // namespace
