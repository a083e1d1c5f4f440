/*
 * Checks the display text of design standards, looked up by number, against a table of expected
 * strings. Each row first sets the edition switch, then asks for the text with or without the
 * edition date and in long or short form. The switch outlives a single test, so the fixture sets
 * it back to 1 after each row, and the last test relies on finding that value.
 */
#include "codes/codenames.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace kuvo {
namespace {

struct Name_Case {
  int number;
  int edition_switch;  // 0 newer editions, 1 older
  // Nonzero asks for the date in the text: number 4 in short form gives "EC 2 (1.11)" with 1 and
  // "EC 2" with 0.
  int with_edition;
  int short_form;
  const char* expected;
};

// A case as the test's name and listing show it (its values, no bytes).
void PrintTo(const Name_Case& c, std::ostream* os) {
  *os << "Norm " << c.number << ", Ausgabe " << c.edition_switch << ", mit Ausgabe " << c.with_edition
      << ", Kurzform " << c.short_form;
}

class NormNameTest : public ::testing::TestWithParam<Name_Case> {
 protected:
  // Runs after a failed row too, so a row with switch 0 cannot change what later tests read.
  void TearDown() override { Set_Norm_Ausgabe(1); }
};

TEST_P(NormNameTest, TextAfterTheTable) {
  const Name_Case& c = GetParam();
  Set_Norm_Ausgabe(c.edition_switch);
  // The std::string makes this a comparison of characters; two plain char pointers would be
  // compared by address.
  EXPECT_EQ(std::string(Get_Norm_Name(c.number, c.with_edition, c.short_form)), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, NormNameTest,
    ::testing::Values(
        // DIN 1045-1: the older edition is cited with its correction in running text only.
        Name_Case{1, 1, 1, 0, "DIN 1045-1 (7.01) mit Ber.2 (6.05)"},
        Name_Case{1, 1, 1, 1, "DIN 1045-1 (7.01)"},
        Name_Case{1, 0, 1, 0, "DIN 1045-1 (8.08)"},
        Name_Case{1, 0, 1, 1, "DIN 1045-1 (8.08)"},
        Name_Case{2, 0, 0, 1, "DIN-Fb 102"},
        Name_Case{2, 0, 1, 0, "DIN-Fachbericht 102 (3.09)"},
        Name_Case{2, 1, 1, 0, "DIN-Fachbericht 102 (3.03)"},
        Name_Case{24, 0, 1, 1, "EC 3-1-5 (10.19)"},
        Name_Case{24, 0, 1, 0, "EN 1993-1-5 (EC 3, Plattenbeulen, 10.19)"},
        // Eurocode long forms are closed whether or not the edition is asked for.
        Name_Case{4, 1, 1, 0, "EN 1992-1-1 (EC 2, Hochbau, 1.11)"},
        Name_Case{4, 1, 1, 1, "EC 2 (1.11)"},
        Name_Case{4, 1, 0, 0, "EN 1992-1-1 (EC 2, Hochbau)"},
        Name_Case{4, 1, 0, 1, "EC 2"},
        Name_Case{0, 1, 0, 0, "DIN 1045"},
        Name_Case{0, 1, 0, 1, "DIN 1045"},
        Name_Case{0, 0, 1, 1, "DIN 1045 (7.88)"},
        Name_Case{3, 1, 1, 0, "ÖNORM B 4700 (6.01)"},
        Name_Case{3, 1, 0, 1, "ÖN B 4700"},
        Name_Case{13, 1, 1, 0, "EN 1993-1-8 (EC 3, Anschlüsse, 12.10)"},
        Name_Case{22, 1, 1, 1, "EC 6 (2.13)"},
        Name_Case{29, 1, 1, 0, "EN 1999-1-1 (EC 9, 3.14)"},
        Name_Case{16, 1, 1, 1, "DIN 18800 (11.08)"},
        Name_Case{25, 1, 1, 1, "DIN 18800 (11.08)"},
        Name_Case{9, 0, 1, 0, "DIN 1053-100 (9.07)"},
        Name_Case{32, 1, 1, 0, "EN 1991-1-2 (EC 1, Brandfall, 12.10)"},
        // Numbers without a text.
        Name_Case{14, 1, 1, 0, ""}, Name_Case{-1, 1, 1, 1, ""}, Name_Case{28, 0, 0, 0, ""},
        Name_Case{33, 0, 1, 0, ""}),
    [](const ::testing::TestParamInfo<Name_Case>& info) {
      const Name_Case& c = info.param;
      // GoogleTest accepts only letters, digits and underscores here, so −1 becomes "Norm_minus1".
      // Names must also be unique, hence all four inputs go in; a row repeating them would clash.
      return (c.number < 0 ? "Norm_minus" + std::to_string(-c.number) : "Norm" + std::to_string(c.number)) + (c.edition_switch != 0 ? "_aeltere" : "_neuere") +
             (c.with_edition != 0 ? "_mit_Ausgabe" : "_ohne_Ausgabe") + (c.short_form != 0 ? "_kurz" : "_lang");
    });

TEST(NormAusgabe, StartsWithTheOlderEditionsAndKeepsWhatIsSet) {
  EXPECT_EQ(Get_Norm_Ausgabe(), 1);
  Set_Norm_Ausgabe(0);
  EXPECT_EQ(Get_Norm_Ausgabe(), 0);
  // There is no fixture here to restore the switch, so the test does it itself.
  Set_Norm_Ausgabe(1);
}

}  // namespace
}  // namespace kuvo
