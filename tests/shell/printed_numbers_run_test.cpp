// The reported numbers that were no numbers and the stops without their
// reason, each typed through the pages of the program as a user types it
// (the example building, 1280 × 1024), calculated and ended with "Ende"
// (which writes the document) or printed first: the document holds no
// "nan", "inf", "ungültig" or row of digits no cell holds, the reason is
// named in German with the element, the value and the rule, and the
// program never had to say that a number could not be printed.
#include <gtest/gtest.h>

#include <cstdlib>
#include <regex>
#include <string>
#include <vector>

#include "common/cp850.h"
#include "tests/shell/kuvo_run_fixture.h"
#include "tests/shell/project_words.h"
#include "tests/shell/sequence_moves.h"

namespace kuvo_test {
namespace {

std::string Click(int x, int y) {
  const std::string at = std::to_string(x) + " " + std::to_string(y);
  return "mouse " + at + " move\nmouse " + at + " down\nmouse " + at + " up\n";
}

// A value typed into a field of an open sheet.
std::string Type(int x, int y, const std::string& value) {
  return Click(x, y) + "type \"" + value + "\"\nkey Enter\n";
}

// Tab 4, "Lasten", load case "1: Eigengewicht", "bearbeiten": a field of
// the sheet at (745, y), "bestätigen und anwenden" (845, 724). The fields:
// walls' extra load 319, walls' multiplier 343, columns' extra load 459,
// slab's extra load 625, slab's multiplier 649.
Sequence_Move Dead_Load_Field(const char* name, int y, const std::string& value) {
  return {std::string("Lasten, 1: Eigengewicht, bearbeiten: ") + name + " = " + value,
          "tab 4\n" + Click(60, 87) + Click(300, 85) + Click(94, 159) + Type(745, y, value) + Click(845, 724)};
}
Sequence_Move Wall_Extra_Load(const std::string& value) {
  return Dead_Load_Field("aus Wänden, zusätzlich", 319, value);
}

// User-defined wall 1 (its sheet opened by a double click on the plan),
// "Nachweis": the limit field at (562, y), confirmed. H max,d 367, qa max,d
// 427, qe max,d 487.
Sequence_Move Wall_1_Limit(const char* name, int y, const std::string& value) {
  return {std::string("freie Wand 1, Nachweis: ") + name + " = " + value + "; bestätigt",
          "tab 2\n" + Click(76, 67) + Click(26, 89) + "dblclick 426 180\n" + Click(828, 266) + Type(562, y, value) +
              Click(994, 248)};
}

// Tab 1, page "Gebäudemodell": a field typed.
Sequence_Move Model_Field(const char* name, int x, int y, const std::string& value) {
  return {std::string("Gebäudemodell: ") + name + " = " + value, "tab 1\n" + Click(80, 67) + Type(x, y, value)};
}

class Printed_Numbers_Run : public Kuvo_Run_Test {
 protected:
  // The moves on the example, a print, "Ende"; the document of the print
  // (UTF-8).
  std::string Play(const std::vector<Sequence_Move>& moves) {
    std::vector<Sequence_Move> all = moves;
    all.push_back(Calculation_Move(0));
    Write_Bytes(Work("HAUS1.INP"), example_);
    EXPECT_EQ(Run(Fixed_Sequence(all).script), 0) << transcript_;
    return kuvo::Cp850_To_Utf8(Read_Bytes(Work("HAUS1_DOC.QDL")));
  }
  // No number in the document that is not one, none left to the writer.
  void Expect_Numbers_Only(const std::string& document) {
    static const std::regex not_a_number(R"((^|[^A-Za-z\\])-?(nan|inf)([^A-Za-z]|$))");
    static const std::regex too_wide(R"((^|[^0-9.])[0-9]{16,})");
    std::size_t line_start = 0;
    while (line_start < document.size()) {
      std::size_t end = document.find('\n', line_start);
      if (end == std::string::npos) end = document.size();
      const std::string line = document.substr(line_start, end - line_start);
      EXPECT_FALSE(std::regex_search(line, not_a_number)) << line;
      EXPECT_FALSE(std::regex_search(line, too_wide)) << line;
      EXPECT_EQ(line.find("ungültig"), std::string::npos) << line;
      line_start = end + 1;
    }
    EXPECT_FALSE(Shown("keine druckbare")) << transcript_;
  }
};

// Tab 4, "aus Wänden, zusätzlich" −30 kN/m (inside its range): the loads of
// the storey lift. Before, the non-sway check printed «-nan» (the root of
// Σ F·r² = −17.31 MNm²) and named "keine lotrechten Lasten".
TEST_F(Printed_Numbers_Run, LoadsThatLiftNameTheSumInTheNonSwayCheck) {
  const std::string document = Play({Wall_Extra_Load("-30")});
  Expect_Numbers_Only(document);
  EXPECT_NE(document.find("«Nachweis nicht möglich (▓ F·r² = -17.3"), std::string::npos) << document;
  EXPECT_NE(document.find("«Nachweis nicht möglich (▓V = -0.341 MN ¾ 0)»"), std::string::npos);
  EXPECT_EQ(document.find("keine lotrechten Lasten"), std::string::npos);
}

// The other fields of the dead load that lift the storey within their
// ranges: each printed «-nan» and "keine lotrechten Lasten" before; now the
// sums are named with their sign.
TEST_F(Printed_Numbers_Run, EveryLiftingDeadLoadNamesItsSums) {
  const Sequence_Move moves[] = {
      Dead_Load_Field("aus Wänden, Multiplikator", 343, "-100"),
      Dead_Load_Field("aus Stützen, zusätzlich", 459, "-100000"),
      Dead_Load_Field("aus Deckenplatten, zusätzlich", 625, "-10000"),
      Dead_Load_Field("aus Deckenplatten, Multiplikator", 649, "-100"),
  };
  for (const Sequence_Move& m : moves) {
    SCOPED_TRACE(m.name);
    const std::string document = Play({m});
    Expect_Numbers_Only(document);
    EXPECT_NE(document.find("«Nachweis nicht möglich (▓V = -"), std::string::npos);
    EXPECT_NE(document.find("«Nachweis nicht möglich (▓ F·r² = -"), std::string::npos);
    EXPECT_EQ(document.find("keine lotrechten Lasten"), std::string::npos);
  }
}

// User-defined wall 1, "Nachweis", a limit typed 1e-300 and 1e-320: a limit
// below the record's smallest load (0.0001 kN) admits nothing, as 0 does;
// 1e-320 the file keeps as 0, and the page takes it so. Before, the table
// "max. Ausnutzungsgrade" printed "inf" (1e-320) or a row of 300 digits
// (1e-300), for H max,d, qa max,d and qe max,d alike.
TEST_F(Printed_Numbers_Run, ALimitBelowWhatTheRecordHoldsAdmitsNothing) {
  struct Case {
    const char* field;
    const char* name;  // in the reason
    int y;
    const char* unit;
  };
  const Case cases[] = {{"H max,d", "H_max,d", 367, "kN"}, {"qa max,d", "qa_max,d", 427, "kN/m"},
                        {"qe max,d", "qe_max,d", 487, "kN/m"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field);
    const std::string row = std::string("    1  ╬{╬Z}nicht nachgewiesen: zulässige Bemessungslast ") + c.name;
    const std::string document = Play({Wall_1_Limit(c.field, c.y, "1e-300")});
    Expect_Numbers_Only(document);
    EXPECT_NE(document.find(row + " = 1e-300 " + c.unit + " (unter 0.0001 " + c.unit + ", wie 0)\n"),
              std::string::npos);
    const std::string zero = Play({Wall_1_Limit(c.field, c.y, "1e-320")});
    Expect_Numbers_Only(zero);
    EXPECT_NE(zero.find(row + " = 0\n"), std::string::npos);
  }
}

// Tab 4, "Lasten", load case "2: Verkehr", "bearbeiten": "Lastordinate"
// typed, "bestätigen und anwenden". 1e-12 was saved as "0.00" and 1e-320
// taken while the file keeps 0, so that the running program's document and
// a new start's on the saved file differed in about 600 lines; the run's
// comparison with a new start (tests/headless_run.h) fails on any
// difference.
TEST_F(Printed_Numbers_Run, ALoadOrdinateIsSavedAsTheRunCalculatesWithIt) {
  struct Case {
    const char* typed;
    const char* saved;  // the record line of the load case as saved
  };
  const Case cases[] = {{"1e-12", "   0.00 0.00 1e-12 1.00 0.00 0.00 0\n"},
                        {"1e-320", "   0.00 0.00 0.00 1.00 0.00 0.00 0\n"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    const Sequence_Move edit = {std::string("Lasten, 2: Verkehr, bearbeiten: Lastordinate = ") + c.typed,
                                "tab 4\n" + Click(60, 87) + Click(300, 124) + Click(94, 159) + Type(745, 457, c.typed) +
                                    Click(845, 566)};
    Write_Bytes(Work("HAUS1.INP"), example_);
    EXPECT_EQ(Run(Fixed_Sequence({edit, Calculation_Move(5), Calculation_Move(0)}).script), 0) << transcript_;
    EXPECT_NE(Read_Bytes(Work("HAUS1.INP")).find(c.saved), std::string::npos);
  }
}

// A value of the project file outside its field's range, read at the start
// and calculated at "Ende": named with its element, field and range when
// read, and again in the stop of the calculation. Before, a_v = 0 of wall
// 15 was read without a word and the stop named the wall alone
// ("Steifigkeitskennwerte nicht ermittelbar."); c_vD = 1e30 of wall 21
// was named "nicht unverändert lesbar - ein Wert ist beschädigt …" without
// its field.
TEST_F(Printed_Numbers_Run, AFileValueOutsideItsRangeIsNamedWithItsField) {
  struct Case {
    int line, word;  // of the example's project file (from 1, from 0)
    const char* value;
    const char* read;  // the reader's message
    const char* stop;  // the stop's line
  };
  const Case cases[] = {
      {318, 1, "0.00", "| Holzdaten der Wand 15: Zeile 5, Wert Abstand av: 0 liegt außerhalb von 10 bis 1000 mm",
       "| Wandscheibe 15: Steifigkeitskennwerte nicht ermittelbar (Materialdaten fehlerhaft: "},
      {495, 4, "1e30",
       "| Stahlbetondaten der Wand 21: Randabstand der Druckbewehrung c_vD (EC 2) = 1e+30 cm liegt außerhalb von 0 "
       "bis 50 cm",
       "| Wandscheibe 21: Steifigkeitskennwerte nicht ermittelbar (Materialdaten fehlerhaft: Randabstand der "
       "Druckbewehrung c_vD"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.read);
    std::string project = With_Word(example_, c.line, c.word, c.value);
    // Both sides of the timber frame's sheathing alike (line 7 holds the
    // front's), so that the front is not named for differing from the back.
    if (c.line == 318) project = With_Word(project, 320, 1, c.value);
    ASSERT_FALSE(project.empty());
    Write_Bytes(Work("HAUS1.INP"), project);
    Run("click \"Ende\"\nanswer yes\n");  // the file is saved as read
    EXPECT_TRUE(Shown(c.read)) << transcript_;
    EXPECT_TRUE(Shown(c.stop)) << transcript_;
    EXPECT_FALSE(Shown("nicht unverändert lesbar")) << transcript_;
  }
}

// Tab 1, Lx typed 1e-300: the wind names the length ("h/d = inf > 5" and
// 12 m walls proved on the slab before).
TEST_F(Printed_Numbers_Run, APlanShorterThanAMillimetreIsNamed) {
  for (const char* value : {"1e-300", "1e-320"}) {
    SCOPED_TRACE(value);
    const std::string document = Play({Model_Field("Lx", 711, 548, value)});
    Expect_Numbers_Only(document);
    if (std::string(value) == "1e-300") {
      EXPECT_TRUE(Shown("die Gebäudelänge Lx = 1e-300 m ist kleiner als 1 mm")) << transcript_;
      EXPECT_EQ(document.find("h/d = "), std::string::npos);
      EXPECT_EQ(document.find("Nachweis erfüllt"), std::string::npos);
    } else {
      // A value the file keeps as 0 is refused like 0: Lx stays 12 m.
      EXPECT_TRUE(Shown("Gebäudelänge Lx: 1e-320 (gespeichert: 0)")) << transcript_;
      EXPECT_NE(document.find("h/d = "), std::string::npos);
    }
  }
}

// Stops with their reasons: wall 15 with "Rippen außen h" 3.9 cm (its page
// shows "Seitenholz 2 zu dünn, Spaltgefahr …" in red; the stop named the
// wall alone), a stud b of 1e-320 cm (the stop said "mindestens 3
// Wandscheiben"), the wall height 1e-300 m (it named wall 21).
TEST_F(Printed_Numbers_Run, EveryStopNamesElementValueAndRule) {
  struct Case {
    Sequence_Move move;
    std::vector<const char*> shown;  // none: the page may refuse the value itself
  };
  const Case cases[] = {
      {Sheet_Value_Move(15, "Material", "Rippen außen h", "3.9"),
       {"| Wandscheibe 15: Steifigkeitskennwerte nicht ermittelbar (Verbindungsmittel", "Spaltgefahr"}},
      {Sheet_Value_Move(15, "Material", "Rippen außen b", "1e-320"), {}},
      {Model_Field("h Wandscheiben", 475, 465, "1e-300"),
       {"| Die Höhe der Wandscheiben h = 1e-300 m ist kleiner als 1 mm."}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.move.name);
    Expect_Numbers_Only(Play({c.move}));
    for (const char* text : c.shown) EXPECT_TRUE(Shown(text)) << text << "\n" << transcript_;
    EXPECT_FALSE(Shown("mindestens 3 Wandscheiben")) << transcript_;
    EXPECT_FALSE(Shown("Steifigkeitskennwerte nicht ermittelbar.")) << transcript_;
    EXPECT_FALSE(Shown("Wandscheibe 21")) << transcript_;
  }
}

// The generator's runs through the pages: a seed draws edits of every
// number field of the element sheets (and the wall loads of tab 4) with the
// values the in-process generator takes (printed_numbers_generator_test.cpp)
// and the values only a page can give (a typed 1e-320, −0, a value of one
// digit more than the file keeps); the run prints, saves and ends. CI plays
// the seeds 1 and 2 with kEdits edits, one ctest entry a seed;
// KUVO_NUMBERS_RUN_SEED=n replays seed n.
constexpr int kEdits = 8;

class Printed_Numbers_Run_Seed : public Printed_Numbers_Run, public ::testing::WithParamInterface<int> {};

TEST_P(Printed_Numbers_Run_Seed, TypedValuesNeverPrintANumberThatIsNotOne) {
  // KUVO_NUMBERS_RUN_SEED=n plays seed n instead (a developer's run).
  const char* other = std::getenv("KUVO_NUMBERS_RUN_SEED");
  const int seed = other != nullptr && *other != '\0' ? std::atoi(other) : GetParam();
  Move_Random r(static_cast<std::uint32_t>(seed) * 7919u);
  const std::vector<Sheet_Number_Field> fields = Sheet_Number_Fields();
  const std::vector<std::string> values = {"1e-320", "-1e-320", "1e-300", "-0",    "0",       "0.004",
                                           "-30",    "-100",    "-100000", "1e5",  "99999.99", "1e-12"};
  std::vector<Sequence_Move> moves;
  for (int k = 0; k < kEdits; ++k) {
    const std::string value = r.Pick(values);
    if (r.Chance(15)) {
      moves.push_back(Wall_Extra_Load(value));
      continue;
    }
    const Sheet_Number_Field& f = r.Pick(fields);
    moves.push_back(Sheet_Value_Move(f.element, f.page, f.field, value));
  }
  std::string names;
  for (const Sequence_Move& m : moves) names += "  " + m.name + "\n";
  SCOPED_TRACE("Startwert " + std::to_string(seed) + ":\n" + names);
  Expect_Numbers_Only(Play(moves));
  EXPECT_FALSE(Shown("Steifigkeitskennwerte nicht ermittelbar.")) << transcript_;
}

INSTANTIATE_TEST_SUITE_P(CI, Printed_Numbers_Run_Seed, ::testing::Range(1, 3),
                         [](const ::testing::TestParamInfo<int>& info) { return "seed_" + std::to_string(info.param); });

}  // namespace
}  // namespace kuvo_test
