// The example with steel column 20 on an imported section whose conversion
// file HAUS1.KXQ announces "LINES 2" with three lines following: the
// program names the file and its line when it reads the project, and the
// calculation does not take the column (it names the column, the file and
// the line) instead of checking it with two of its three lines. The file
// stays as it was for the section to be put right. With "LINES 3" the
// example is calculated as usual.
#include <gtest/gtest.h>

#include <string>

#include "common/cp850.h"
#include "tests/page_input_fixture.h"

namespace {

using kuvo_test::Page_Run;

// A T of three lines as the cross-section program answers it; `lines` is
// the count its "LINES" line announces (three lines follow).
std::string T_Text(int lines) {
  return "PLAV-EXPORT V.2\nOBJECT 1 0 0 «T-Profil 100x100x10     »\nVALUES\n"
         ".A__ 25.0\n.IMM 208.33\n.INN 83.33\n.HZ_ 10.5\n.BY_ 10.0\n.EY_ 0.0\n.EZ_ 3.0\n.IT_ 6.667\n"
         "NODES 4\n 1 -5.0 0.0\n 2 5.0 0.0\n 3 0.0 0.0\n 4 0.0 10.0\n"
         "LINES " +
         std::to_string(lines) + "\n 1 1 3 1.0\n 2 3 2 1.0\n 3 3 4 1.5\n";
}

// The conversion file of one section (code page 850 on disk); its size
// counts the text's characters and 1.
std::string KXQ(const std::string& text) {
  int characters = 0;
  for (unsigned char c : text) characters += (c & 0xC0) != 0x80;
  return kuvo::Utf8_To_Cp850("KASPO-PLAV-ConversionFile V.1\n@SYNC1@\n1 " + std::to_string(characters + 1) +
                             " «T-Profil 100x100x10     »" + text + "\n");
}

// The example with the section as entry 1 of the cross-section list and
// column 20 on it (its record's fifth word, the column's profile).
std::string Project() {
  std::string p = kuvo_test::Page_Read(std::string(KUVO_SOURCE_DIR) + "/examples/haus1/HAUS1.INP");
  const std::string column = "20 1 1 3\n    0 3 3 3 0 0 0 ";
  const std::size_t at = p.find(column);
  if (at == std::string::npos) return std::string();
  p.replace(at, column.size(), "20 1 1 3\n    0 3 3 3 1 0 0 ");
  const std::string entry = kuvo::Utf8_To_Cp850(" «IPE400» 1 1 ");
  const std::size_t list = p.find(entry);
  if (list == std::string::npos) return std::string();
  const std::size_t eol = p.find('\n', list) + 1;
  p.insert(eol, kuvo::Utf8_To_Cp850(" «T-Profil 100x100x10» 2 0 25.000000 208.330000 83.330000 10.500000 "
                                    "10.000000 0.000000 0.000000\n 1\n"));
  return p;
}

class ImportedSectionRunTest : public kuvo_test::Page_Input_Test {};

// The text's first line stands on line 3 of the file ("1 <size> «name»"),
// its "LINES" line (its 17th) on line 19.
TEST_F(ImportedSectionRunTest, ASectionFileWithAWrongCountIsNamedAndItsColumnNotCalculated) {
  const std::string project = Project();
  ASSERT_FALSE(project.empty());
  const std::string befund = "HAUS1.KXQ, Zeile 19: LINES 2, es folgen aber 3 Zeilen";
  const std::string falsch = KXQ(T_Text(2));
  const Page_Run run = Run_Example("", project, "", {{"HAUS1.KXQ", falsch}});
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_NE(run.transcript.find("Die Datei der importierten Querschnitte HAUS1.KXQ"), std::string::npos)
      << run.transcript;
  EXPECT_NE(run.transcript.find("«T-Profil 100x100x10»: " + befund), std::string::npos) << run.transcript;
  EXPECT_NE(run.transcript.find("Stütze 20: Steifigkeitskennwerte nicht ermittelbar (Querschnitt "
                                "«T-Profil 100x100x10»: " +
                                befund + ")"),
            std::string::npos)
      << run.transcript;
  EXPECT_EQ(kuvo_test::Page_Read(run.root + "/work/HAUS1.KXQ"), falsch);

  const Page_Run sound = Run_Example("", project, "", {{"HAUS1.KXQ", KXQ(T_Text(3))}});
  EXPECT_EQ(sound.exit_code, 0);
  EXPECT_EQ(sound.transcript.find("HAUS1.KXQ"), std::string::npos) << sound.transcript;
  EXPECT_EQ(sound.transcript.find("Steifigkeitskennwerte nicht ermittelbar"), std::string::npos) << sound.transcript;
}

// After an edit is undone and redone the sections come from the snapshot's
// copies of HAUS1.KXQ (HAUS1_000.KXQ, HAUS1_RDO.KXQ): the calculation
// still names the project's file and its line 19. The edit:
// wall 9 deleted on the plan (Del over it); Ctrl+Z undoes it, the second
// Ctrl+Z asks "UNDO oder REDO", and REDO deletes it again. (Before, they
// named "HAUS1_RDO.KXQ, Zeile 19".)
TEST_F(ImportedSectionRunTest, AfterUndoAndRedoTheFindingNamesTheProjectsFile) {
  const std::string project = Project();
  ASSERT_FALSE(project.empty());
  const std::string befund = "HAUS1.KXQ, Zeile 19: LINES 2, es folgen aber 3 Zeilen";
  const std::string plan = "tab 2\nmouse 76 67 down\nmouse 76 67 up\nmouse 26 89 down\nmouse 26 89 up\n";
  const Page_Run run = Run_Example(plan + "mouse 437 564 move\nkey Del\nmouse 560 460 move\nkey Ctrl+Z\n"
                                          "key Ctrl+Z\nclick \"REDO\"\n",
                                   project, "", {{"HAUS1.KXQ", KXQ(T_Text(2))}});
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_NE(run.transcript.find("SHEET UNDO oder REDO"), std::string::npos) << run.transcript;
  EXPECT_NE(run.transcript.find("(Querschnitt «T-Profil 100x100x10»: " + befund + ")"), std::string::npos)
      << run.transcript;
  for (const std::string& text : {run.transcript, run.document})
    for (const char* copy : {"_000.KXQ", "_RDO.KXQ"}) EXPECT_EQ(text.find(copy), std::string::npos) << copy;
}

}  // namespace
