// Two walls on one place in the project file: the example with wall 4 given
// wall 3's coordinates, length and thickness. It was read and calculated
// without a word (wall 3 25 %, wall 4 12 %), the storey taking the
// stiffness of two walls where one can stand.
#include <gtest/gtest.h>

#include <string>

#include "shell/kuvo_run_fixture.h"

namespace {

using kuvo_test::Read_Bytes;
using kuvo_test::Write_Bytes;

class Same_Place_Run : public kuvo_test::Kuvo_Run_Test {};

// The reading names both walls with their lines (the example's lines 201
// and 202) and counts the file as read whole; the calculation stops with a panel that names both and where to
// mend it, and "Ende" says so and writes no document. Both walls are kept
// and saved as they were read.
TEST_F(Same_Place_Run, AWallOnAnotherWallsPlaceIsReportedAndNotCalculated) {
  const std::string wall_4 = " 4 -1 0 0 0 4.000000 0.240000 0.000000 8.000000 9.880000 12.000000 9.880000 1 0 4 0\n";
  const std::string on_wall_3 =
      " 4 -1 0 0 0 5.000000 0.240000 0.000000 0.000000 9.880000 5.000000 9.880000 1 0 4 0\n";
  std::string project = example_;
  const std::size_t at = project.find(wall_4);
  ASSERT_NE(at, std::string::npos);
  project.replace(at, wall_4.size(), on_wall_3);
  Write_Bytes(Work("HAUS1.INP"), project);

  // The file was read whole: the start names the pair without calling the
  // file read in part, and the save asks nothing.
  EXPECT_EQ(Run("tab 5\nclick \"Ende\"\n"), 0);
  EXPECT_TRUE(Shown("| enthält Elemente, die so nicht berechnet werden:\n"
                    "|  \n"
                    "| Kapitel OBJECTS, Zeile 202: Wand 4 steht am selben Ort wie Wand 3 (Zeile 201) - die "
                    "Berechnung unterbleibt, bis eines verschoben oder gelöscht ist\n"))
      << transcript_;
  EXPECT_FALSE(Shown("konnte nicht vollständig gelesen werden")) << transcript_;
  EXPECT_EQ(Questions(), 0) << transcript_;
  EXPECT_TRUE(Shown("MESSAGE Fehler\n"
                    "| Zwei Elemente stehen am selben Ort\n"
                    "| Wand 4 steht am selben Ort wie Wand 3.\n"
                    "| Bereinigen Sie den Missstand unter Register: Wandscheiben - Seite: Wandscheiben.\n"
                    "| Die Berechnung ist nicht möglich; es wurde kein Dokument geschrieben.\n"))
      << transcript_;
  EXPECT_TRUE(Read_Bytes(Work("HAUS1_DOC.QDL")).empty());
  EXPECT_NE(Read_Bytes(Work("HAUS1.INP")).find(on_wall_3), std::string::npos);
}

}  // namespace
