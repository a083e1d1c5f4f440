// A value typed with more digits than the project file writes for its field:
// the running program calculates with what the saved file gives a new start,
// never with a value the project does not hold. Either the file keeps the
// value as typed (its writer adds the digits the fixed ones would lose), or
// the page rounds it to the file's digits before anything uses it, and
// refuses it when the rounded value leaves the field's range.
//
// Every run is compared, after each event at which its results count as
// current, with a new process started on the project as saved at that
// moment (tests/headless_run.h): a difference fails the case.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/page_input_fixture.h"
#include "tests/shell/kuvo_run_fixture.h"
#include "tests/shell/sequence_moves.h"

namespace kuvo_test {
namespace {

struct Typed_Case {
  const char* title;
  int element;
  const char* page;
  const char* field;
  const char* typed;
  // A word the saved project holds afterwards (the typed value as the file
  // writes it), and one it must no longer hold as the field's value; empty
  // where the case checks the message instead.
  const char* saved;
  // A message the page shows (empty: none expected).
  const char* message;
};

// Worked by hand from the formats of the records:
// - user-defined wall 1, "%.4f": 1e-6 would be "0.0000" (and a new start
//   refuses H max,d = 0); kept as "1e-06".
// - steel bracing 19, "%.2f": 3.004 would be "3.00" (χ 0.5317 instead of
//   0.5308 in the run), kept "3.004"; 0.004 would be "0.00", which a new
//   start refuses ("Höhe = 0 m muss größer als 0 …"), kept "0.004"; -0.004
//   lies outside "über 0 bis 100 m": refused, the old value stays.
// - timber frame wall 15, "%.2f": rib width 10.004 would be "10.00"
//   (stiffness 5052.00 instead of 5052.57), kept "10.004".
// - timber column 16, "%.2f": 12.004 kept "12.004".
// - dowel-laminated wall 18, "%lf": lamella 40.0000004 would be
//   "40.000000", kept "40.0000004".
// - masonry wall 13 (free parameters): its record holds derived values
//   beside the typed ones with six decimals, so the page rounds:
//   fk 4.2500004 is taken as 4.25 ("4.250000"); its thickness 0.0099994
//   rounds to 0.009999, below 0.01 cm: refused; 200.0000004 rounds to the
//   bound 200 and is taken.
// - concrete wall 21, "%lf" beside derived values: crack width 0.2200004 is
//   taken as 0.22 ("0.220000").
const std::vector<Typed_Case>& Cases() {
  static const std::vector<Typed_Case> cases = {
      {"H max,d 1e-6", 1, "Nachweis", "H max,d", "1e-6", "1e-06", ""},
      {"Stahlverband Höhe 3.004", 19, "Material", "Höhe", "3.004", "3.004", ""},
      {"Stahlverband Höhe 0.004", 19, "Material", "Höhe", "0.004", "0.004", ""},
      {"Stahlverband Höhe -0.004", 19, "Material", "Höhe", "-0.004", "", "Höhe: -0.004 muss größer als 0 und höchstens 100 m sein"},
      {"Holztafel Rippenbreite 10.004", 15, "Material", "Rippen außen b", "10.004", "10.004", ""},
      {"Holzstütze b 12.004", 16, "Material", "b", "12.004", "12.004", ""},
      {"Vollholzwand Lamellendicke 40.0000004", 18, "Material", "Lamellendicke", "40.0000004", "40.0000004", ""},
      {"Mauerwerk fk 4.2500004", 13, "Material", "fk", "4.2500004", "4.250000", ""},
      {"Mauerwerk Wanddicke 0.0099994", 13, "Material", "Wanddicke", "0.0099994", "",
       "Wanddicke t: 0.0099994 (gespeichert: 0.009999) liegt außerhalb von 0.01 bis 200 cm"},
      {"Mauerwerk Wanddicke 200.0000004", 13, "Material", "Wanddicke", "200.0000004", "200.000000", ""},
      {"Stahlbeton Rissbreite 0.2200004", 21, "Nachweis", "Rissbreite", "0.2200004", "0.220000", ""},
      // A value the file keeps as 0 (a subnormal: every written form
      // underflows) is refused like 0 in a field "über 0"; it was taken and
      // the calculation stopped with another reason.
      {"Holztafel Rippenbreite 1e-320", 15, "Material", "Rippen außen b", "1e-320", "",
       "Breite b: 1e-320 (gespeichert: 0) muss größer als 0 und höchstens 100 cm sein"},
      {"Holztafel Rippenhöhe 1e-320", 15, "Material", "Rippen außen h", "1e-320", "",
       "Höhe h: 1e-320 (gespeichert: 0) muss größer als 0 und höchstens 100 cm sein"},
      {"Holzstütze b 1e-320", 16, "Material", "b", "1e-320", "",
       "Stützenbreite b: 1e-320 (gespeichert: 0) muss größer als 0 und höchstens 200 cm sein"},
      {"Vollholzwand Wanddicke 1e-320", 18, "Material", "Wanddicke", "1e-320", "",
       "Wanddicke: 1e-320 (gespeichert: 0) muss größer als 0 und höchstens 1000 mm sein"},
      {"Stahlverband Rundstahl 1e-320", 19, "Material", "Rundstahl d", "1e-320", "",
       "Durchmesser: 1e-320 (gespeichert: 0) muss größer als 0 und höchstens 200 mm sein"},
      // A thickness beyond the board's range (OSB: above 6 up to 25 mm) and
      // a board spacing beyond twice the board width are set to the bound
      // with the range's message; they were set without a word.
      {"Holztafel OSB 25.01", 15, "Material", "Beplankung hinten t", "25.01", "25.00",
       "Beplankungsdicke t (OSB): 25.01 muss größer als 6 und höchstens 25 mm sein; 25 mm eingesetzt."},
      {"Brettsperrholz Achsabstand 200.01", 17, "Nachweis", "Achsabstand der Bretter", "200.01", "200.000000",
       "Achsabstand der Bretter: 200.01 muss größer als 0 und höchstens 200 mm sein; 200 mm eingesetzt."},
  };
  return cases;
}

// Whether the text holds the word (blank-separated) somewhere.
bool Has_Word(const std::string& text, const std::string& word) {
  for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) {
    const std::size_t end = at + word.size();
    const bool starts = at == 0 || text[at - 1] == ' ' || text[at - 1] == '\n';
    const bool ends = end == text.size() || text[end] == ' ' || text[end] == '\n' || text[end] == '\r';
    if (starts && ends) return true;
  }
  return false;
}

class Typed_Digits : public Kuvo_Run_Test {};

TEST_F(Typed_Digits, TheRunCalculatesWithWhatTheSavedFileGivesANewStart) {
  for (const Typed_Case& c : Cases()) {
    SCOPED_TRACE(c.title);
    const Sequence_Move edit = Sheet_Value_Move(c.element, c.page, c.field, c.typed);
    ASSERT_FALSE(edit.events.empty()) << edit.name;
    // Typed, calculated (tab 5), printed, and "Ende", which saves: each a
    // point where the comparison with a new start is made.
    const Edit_Sequence s = Fixed_Sequence({edit, Calculation_Move(5), Calculation_Move(0)});
    Write_Bytes(Work("HAUS1.INP"), example_);
    EXPECT_EQ(Run(s.script), 0) << transcript_;
    const std::string saved = Read_Bytes(Work("HAUS1.INP"));
    if (*c.saved != '\0') {
      EXPECT_TRUE(Has_Word(saved, c.saved)) << "the saved project does not hold " << c.saved;
    }
    if (*c.message != '\0') {
      EXPECT_TRUE(Shown(c.message)) << transcript_;
    } else {
      // No range refused it: neither a closed range ("liegt außerhalb von
      // …") nor one open below ("muss größer als … und höchstens … sein").
      EXPECT_FALSE(Shown("liegt außerhalb")) << transcript_;
      EXPECT_FALSE(Shown(" muss größer als ")) << transcript_;
    }
  }
}

// The factors of an action keep two decimals only where they lie within a
// relative 1e-12 of them: ψ0 of action 2 ("automatisch festlegen" off)
// typed 1e-12 was saved "0.00" (the writer's 1e-12 was absolute below 1)
// while the run calculated with 1e-12, so that its document and a new
// start's differed ("+0.00*1.50*[2]" terms, extreme rows). Now the file
// keeps 1e-12 and the comparison with a new start holds.
TEST_F(Typed_Digits, AnActionsFactorIsSavedAsTheRunCalculatesWithIt) {
  const Sequence_Move edit = {"Einwirkung 2: psi0 = 1e-12", "tab 4\n" + Click_At(293, 126) + Click_At(727, 455) +
                                                                 Type_Into(785, 501, "1e-12")};
  const Edit_Sequence s = Fixed_Sequence({edit, Calculation_Move(5), Calculation_Move(0)});
  Write_Bytes(Work("HAUS1.INP"), example_);
  EXPECT_EQ(Run(s.script), 0) << transcript_;
  EXPECT_TRUE(Has_Word(Read_Bytes(Work("HAUS1.INP")), "1e-12")) << "the saved project does not hold 1e-12";
}

// Typed where no element sheet stands: the building's length and width on
// tab 1 and the slab load ordinate of load case 2 on tab 4. A subnormal is
// kept as 0 by every written form: in Lx and Ly ("über 0") it is refused
// like 0 (it was taken, and the wind chapter printed "h/d = inf > 5"); in
// the ordinate, whose range holds 0, it is taken as the 0 the file keeps.
// 1e-300 lies within Lx's range and is kept with its digits: the
// calculation stops at the plan itself, naming the length below a
// millimetre for each wind direction (it calculated 12 m walls on a slab
// of 1e-300 m and printed "erfüllt"); 1e-12 in the
// ordinate is kept as "1e-12" (the writer's two decimals hold only within a
// relative 1e-12): the running program and a new start on the saved file
// print the same document.
TEST_F(Typed_Digits, TheStoreysPlanAndASlabLoadAreSavedAsTheRunCalculatesWithThem) {
  const std::string lastfall_2 = "tab 4\n" + Click_At(63, 88) + Click_At(290, 125) + "click \"bearbeiten\"\n";
  const std::string bestaetigen = Click_At(845, 566);
  const struct {
    const char* title;
    std::string events;
    const char* saved;    // a word the saved project holds (empty: none checked)
    const char* message;  // a message shown (empty: no range message)
  } cases[] = {
      {"Lx 1e-320", "tab 1\n" + Click_At(80, 67) + Type_Into(711, 548, "1e-320"), "",
       "Gebäudelänge Lx: 1e-320 (gespeichert: 0) muss größer als 0 und höchstens 1000 m sein"},
      {"Ly 1e-320", "tab 1\n" + Click_At(80, 67) + Type_Into(917, 601, "1e-320"), "",
       "Gebäudebreite Ly: 1e-320 (gespeichert: 0) muss größer als 0 und höchstens 1000 m sein"},
      {"Lx 1e-300", "tab 1\n" + Click_At(80, 67) + Type_Into(711, 548, "1e-300"), "1e-300",
       "Wind von links: die Gebäudelänge Lx = 1e-300 m ist kleiner als 1 mm"},
      {"Ly 1e-300", "tab 1\n" + Click_At(80, 67) + Type_Into(917, 601, "1e-300"), "1e-300",
       "Wind von links: die Gebäudelänge Ly = 1e-300 m ist kleiner als 1 mm"},
      {"Lastordinate 1e-320", lastfall_2 + Type_Into(746, 457, "1e-320") + bestaetigen, "", ""},
      {"Lastordinate 1e-12", lastfall_2 + Type_Into(746, 457, "1e-12") + bestaetigen, "1e-12", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title);
    const Edit_Sequence s = Fixed_Sequence({{c.title, c.events}, Calculation_Move(5), Calculation_Move(0)});
    Write_Bytes(Work("HAUS1.INP"), example_);
    EXPECT_EQ(Run(s.script), 0) << transcript_;
    if (*c.saved != '\0') {
      EXPECT_TRUE(Has_Word(Read_Bytes(Work("HAUS1.INP")), c.saved)) << "the saved project does not hold " << c.saved;
    }
    if (*c.message != '\0') {
      EXPECT_TRUE(Shown(c.message)) << transcript_;
    } else {
      EXPECT_FALSE(Shown("liegt außerhalb von")) << transcript_;
      EXPECT_FALSE(Shown(" muss größer als ")) << transcript_;
    }
    // No "inf" or "nan" reaches the document (the wind chapter's h/d).
    const std::string doc = Read_Bytes(Work("HAUS1_DOC.QDL"));
    EXPECT_FALSE(Has_Word(doc, "inf") || doc.find("= inf") != std::string::npos || Has_Word(doc, "nan"));
  }
}

// The concrete column options' cover c_vD given as 1e30 in the project
// file: the start names the element, the field and its range, the element
// is not calculated, and a save keeps the record as it was read (it wrote a
// 37-character number that no field of the page can hold).
TEST_F(Typed_Digits, ACoverOutsideItsRangeInTheFileIsNamedAndSavedAsRead) {
  // Wall 21's record: its column options' c_vD of the DIN set, the first
  // word of the line "3.000000 2.500000 0.000000 2.500000 0.000000".
  std::string project = example_;
  const std::string zeile = "\n3.000000 2.500000 0.000000 2.500000 0.000000\n";
  const std::size_t at = project.find(zeile, project.find("\n21 1 0 2\n"));
  ASSERT_NE(at, std::string::npos);
  project.replace(at + 1, 8, "1e30");
  Write_Bytes(Work("HAUS1.INP"), project);
  EXPECT_EQ(Run("click \"Ende\"\nanswer yes\n"), 0) << transcript_;
  EXPECT_TRUE(Shown("Stahlbetondaten der Wand 21: Randabstand der Druckbewehrung c_vD = 1e+30 cm liegt "
                    "außerhalb von 0 bis 50 cm"))
      << transcript_;
  const std::string saved = Read_Bytes(Work("HAUS1.INP"));
  EXPECT_TRUE(saved.find("\n1e30 2.500000 0.000000 2.500000 0.000000\n") != std::string::npos);
  EXPECT_EQ(saved.find("1000000000000000019884624838656"), std::string::npos);
}

// A value of a field without a range of its own (a fire-design value of the
// column options) given as 1e30: its page shows a fixed-point number, and
// one of 31 digits before the point is no number a field shows (the record
// writes it "1e+30", which reads back, so that it was taken without a word).
// The start names its place in the record; the element is not calculated,
// and a save keeps the record as read.
TEST_F(Typed_Digits, AValueWiderThanAFieldInTheFileIsNamedAndSavedAsRead) {
  std::string project = example_;
  const std::string zeile = "\n0.000000 0.000000 0.000000 0.000000 16.000000 16.000000 16.000000 16.000000 ";
  const std::size_t at = project.find(zeile, project.find("\n21 1 0 2\n"));
  ASSERT_NE(at, std::string::npos);
  project.replace(at + 1, 8, "1e30");
  Write_Bytes(Work("HAUS1.INP"), project);
  EXPECT_EQ(Run("click \"Ende\"\nanswer yes\n"), 0) << transcript_;
  EXPECT_TRUE(Shown("Stahlbetondaten der Wand 21: Zeile 56, Wert 1: »1e30« hat mehr als 15 Stellen vor dem "
                    "Komma, mehr als ein Zahlenfeld zeigt - das Element wird nicht berechnet"))
      << transcript_;
  const std::string saved = Read_Bytes(Work("HAUS1.INP"));
  EXPECT_NE(saved.find("\n1e30 0.000000 0.000000 0.000000 16.000000"), std::string::npos);
  EXPECT_EQ(saved.find("1000000000000000019884624838656"), std::string::npos);
  EXPECT_EQ(saved.find("1e+30"), std::string::npos);
}

}  // namespace
}  // namespace kuvo_test
