// Through the program, as a user does it on the example:
//
// - the outer studs of the timber frame wall 15 switched to Steico LVL
//   ("Material", the option at (282, 462)): the softwood grade C24 is no
//   LVL grade, the message says which grade stands in its place, and the
//   wall is calculated and printed with it. Before, the record was saved as
//   kind 19 grade 5 without a word and the storey stopped ("Wandscheibe 15:
//   Steifigkeitskennwerte nicht ermittelbar"), at every start again.
// - column 11, masonry wall 13 and wall 1 selected (clicks on the plan, the
//   toolbar's third button "Eigenschaften der ausgewählten Objekte") and
//   confirmed unchanged: nothing changes. Before, column 11 was saved as a
//   wall of length 0 and wall 13 as a user-defined wall without its record.
// - a column at (14.6, 2) and a wall at x 30 … 34.5 outside the 12 × 10 m
//   slab: the calculation stops and names them. Before, both were
//   calculated and printed without a word.
#include <gtest/gtest.h>

#include <string>

#include "shell/kuvo_run_fixture.h"
#include "tests/page_input_fixture.h"

namespace {

using kuvo_test::Click_At;
using kuvo_test::kBestaetigen;
using kuvo_test::kMaterial;
using kuvo_test::Read_Bytes;
using kuvo_test::Write_Bytes;

class Issue_Switches_Run : public kuvo_test::Kuvo_Run_Test {};

std::string Replaced(std::string text, const std::string& alt, const std::string& neu) {
  const std::size_t at = text.find(alt);
  if (at == std::string::npos) return std::string();
  return text.replace(at, alt.size(), neu);
}

TEST_F(Issue_Switches_Run, StudsSwitchedToLVLTakeAnLVLGradeNamedAndTheWallIsCalculated) {
  const std::string script = "tab 2\ndblclick 470 801\n" + kMaterial + Click_At(282, 462) + kBestaetigen +
                             "tab 1\nclick \"speichern\"\ntab 5\nclick \"Ende\"\n";
  Write_Bytes(Work("HAUS1.INP"), example_);
  EXPECT_EQ(Run(script), 0) << transcript_;
  EXPECT_TRUE(Shown("MESSAGE Hinweis\n| Die Güteklasse „C24“ gibt es für die gewählte Holzart nicht; die Güteklasse "
                    "„R“ wurde eingesetzt.\n"))
      << transcript_;
  EXPECT_FALSE(Shown("MESSAGE Fehler")) << transcript_;
  const std::string projekt = Read_Bytes(Work("HAUS1.INP"));
  // The outer studs: kind 19, grade 0 (line "    1 0 1 5 2 19 0 0 5").
  EXPECT_NE(projekt.find("\n    1 0 1 5 2 19 0 0 5\n"), std::string::npos);
  const std::string dokument = Read_Bytes(Work("HAUS1_DOC.QDL"));
  EXPECT_NE(dokument.find("Steico LVL R, 80/120, liegend"), std::string::npos);
  // A new start reads it without a word and saves it byte for byte.
  Write_Bytes(Work("HAUS1_DOC.QDL"), "");
  EXPECT_EQ(Run("tab 5\nclick \"Ende\"\n"), 0);
  EXPECT_FALSE(Shown("MESSAGE")) << transcript_;
  EXPECT_TRUE(Read_Bytes(Work("HAUS1.INP")) == projekt);
  EXPECT_TRUE(Read_Bytes(Work("HAUS1_DOC.QDL")) == dokument);
}

TEST_F(Issue_Switches_Run, ASelectionConfirmedUnchangedChangesNothing) {
  const std::string script = "tab 2\n" + Click_At(76, 67) + Click_At(26, 89) + "mouse 560 460 move\nkey Ctrl+O\n" +
                             Click_At(486, 761) + Click_At(940, 406) + Click_At(426, 180) +
                             "mouse 293 70 move\n" + Click_At(293, 70) + kBestaetigen +
                             "mouse 560 460 move\nkey Ctrl+O\ntab 5\nclick \"Ende\"\n";
  Write_Bytes(Work("HAUS1.INP"), example_);
  EXPECT_EQ(Run(script), 0) << transcript_;
  EXPECT_TRUE(Shown("SHEET Eigenschaften der ausgewählten Objekte")) << transcript_;
  EXPECT_FALSE(Shown("MESSAGE Fehler")) << transcript_;
  EXPECT_FALSE(Shown("Nachfrage")) << transcript_;
  EXPECT_TRUE(Read_Bytes(Work("HAUS1.INP")) == example_) << "the confirmation changed the project";
}

TEST_F(Issue_Switches_Run, AnElementOutsideTheSlabIsNamed) {
  const struct {
    const char* alt;
    const char* neu;
    const char* zeile;
  } faelle[] = {
      {" 11 -1 0 0 0 0.000000 0.250000 0.000000 3.000000 7.500000 0.000000 0.000000 1 1 4 0\n",
       " 11 -1 0 0 0 0.000000 0.250000 0.000000 14.600000 2.000000 0.000000 0.000000 1 1 4 0\n",
       "| Stütze 11 bei x = 14.600 m, y = 2.000 m liegt außerhalb der Decke.\n"},
      {" 9 -1 0 0 0 4.260000 0.240000 0.000000 0.240000 5.000000 4.500000 5.000000 1 0 4 0\n",
       " 9 -1 0 0 0 4.260000 0.240000 0.000000 30.240000 5.000000 34.500000 5.000000 1 0 4 0\n",
       "| Wand 9 von x = 30.240 m, y = 5.000 m bis x = 34.500 m, y = 5.000 m liegt außerhalb der Decke.\n"},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.zeile);
    const std::string projekt = Replaced(example_, f.alt, f.neu);
    ASSERT_FALSE(projekt.empty());
    Write_Bytes(Work("HAUS1.INP"), projekt);
    Write_Bytes(Work("HAUS1_DOC.QDL"), "");
    EXPECT_EQ(Run("tab 5\nclick \"Ende\"\n"), 0);
    EXPECT_TRUE(Shown(std::string("MESSAGE Fehler\n| Ein Element liegt außerhalb der Decke\n") + f.zeile +
                      "| Die Decke reicht von x = 0.000 bis 12.000 m und von y = 0.000 bis 10.000 m.\n"
                      "| Verschieben Sie es unter Register: Wandscheiben oder ändern Sie die Decke unter Register: "
                      "Gebäudemodell.\n"
                      "| Die Berechnung ist nicht möglich; es wurde kein Dokument geschrieben.\n"))
        << transcript_;
    EXPECT_TRUE(Read_Bytes(Work("HAUS1_DOC.QDL")).empty());
    EXPECT_FALSE(Shown("Text gekürzt")) << transcript_;
  }
}

}  // namespace
